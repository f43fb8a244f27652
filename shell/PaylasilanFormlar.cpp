/*
 * Keeps one widget per class name in a map, and a list of names that sets the order of creation. A
 * program with its own list must set it before createSharedForms.
 */
#include "shell/PaylasilanFormlar.h"

#include "shell/Screens.h"

#include <QHash>

namespace talvo {

namespace {

QHash<QString, QWidget*>& shared()
{
    static QHash<QString, QWidget*> forms;
    return forms;
}

QStringList& classes()
{
    static QStringList list = {QStringLiteral("TFYukleniyor"),       QStringLiteral("TFListeleDev"),
                               QStringLiteral("TFFisToCari"),        QStringLiteral("TFHizliSatisEkran2"),
                               QStringLiteral("TFArabulDevUnit"),    QStringLiteral("TFArabulDevUnit2"),
                               QStringLiteral("TFOnizleme")};
    return list;
}

} // namespace

QStringList sharedFormClasses()
{
    return classes();
}

void setSharedFormClasses(const QStringList& list)
{
    classes() = list;
}

QWidget* sharedForm(const QString& className)
{
    return shared().value(className);
}

void createSharedForms()
{
    // Names already in the map are skipped, so a second call makes only what is absent. The forms
    // get no parent and live until destroySharedForms.
    for (const QString& cls : sharedFormClasses())
        if (!shared().contains(cls))
            if (QWidget* w = Screens::create(cls, nullptr))
                shared().insert(cls, w);
}

void destroySharedForms()
{
    const QStringList order = sharedFormClasses();
    // Last made goes first. take() removes the entry before the delete and gives nullptr for a
    // form never made.
    for (auto it = order.crbegin(); it != order.crend(); ++it)
        delete shared().take(*it);
}

} // namespace talvo
