#pragma once
// Screens are opened by class name through one registry: a screen that is not built yet
// opens nothing and says so, it never crashes its caller.
#include <QString>
#include <QWidget>
#include <functional>

namespace talvo {

using ScreenFactory = std::function<QWidget*(QWidget* parent)>;

class Screens {
public:
    static void add(const QString& className, ScreenFactory factory);
    static bool has(const QString& className);
    // A new instance, or nullptr when the class is not registered.
    static QWidget* create(const QString& className, QWidget* parent = nullptr);
    // Creates, shows modally and frees a short dialog; says so when it is not available.
    static void showModal(const QString& className, QWidget* parent = nullptr);
    static QString notAvailableText(const QString& className);
};

} // namespace talvo
