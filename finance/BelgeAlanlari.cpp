#include "finance/BelgeAlanlari.h"

#include "shell/BaseForm.h"

#include <QComboBox>
#include <QLineEdit>

namespace talvo {

QLineEdit* belgeEdit(QWidget* parent, const char* name, int tag)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    if (tag)
        setTag(e, tag);
    return e;
}

QComboBox* belgeListe(QWidget* parent, const char* name, const QStringList& items)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->addItems(items);
    return c;
}

} // namespace talvo
