#pragma once
// Screens are opened by class name through one registry: a screen that is not built yet
// opens nothing and says so, it never crashes its caller.
#include <QString>
#include <QVariantMap>
#include <QWidget>
#include <functional>

namespace talvo {

using ScreenFactory = std::function<QWidget*(QWidget* parent)>;

class Screens {
public:
    static void add(const QString& className, ScreenFactory factory);
    // A screen class made with `new T(parent)`.
    template <class T>
    static void add(const QString& className)
    {
        add(className, [](QWidget* parent) -> QWidget* { return new T(parent); });
    }
    static bool has(const QString& className);
    // A new instance, or nullptr when the class is not registered.
    static QWidget* create(const QString& className, QWidget* parent = nullptr);
    // Creates, shows modally and frees a short dialog; says so, under the caption the user
    // knows it by, when it is not available.
    static void showModal(const QString& className, QWidget* parent = nullptr, const QString& caption = {});
    // Creates a screen as the open instance of its class, lets `hazirla` give it its presets,
    // runs it modally and frees it; says so, under `caption`, when it is not available.
    static void execInstance(const QString& className, QWidget* parent, const QString& caption,
                             const std::function<void(QWidget*)>& hazirla);
    // "Bu ekran henüz hazır değil: <caption>": the user's caption, never a class name.
    static QString notAvailableText(const QString& caption);
    // Drops a registration (tests that install stand-in screens).
    static void remove(const QString& className);

    // The open instance of a screen that is opened once (its form variable): set by the
    // opener, emptied when the instance is destroyed.
    static QWidget* instance(const QString& className);
    static void setInstance(const QString& className, QWidget* w);
    // Empties it when it is still w (a destroyed instance; a newer one stays).
    static void releaseInstance(const QString& className, const QWidget* w);

    // Commands run by name (data-module services the menus call, charts); a command that is
    // not registered runs nothing: runAction returns false.
    using Action = std::function<void(const QVariantMap& args)>;
    static void addAction(const QString& name, Action action);
    static bool hasAction(const QString& name);
    static void removeAction(const QString& name);
    static bool runAction(const QString& name, const QVariantMap& args = {});
};

} // namespace talvo
