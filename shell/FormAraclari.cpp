#include "shell/FormAraclari.h"

#include "platform/Dialogs.h"
#include "shell/BaseForm.h"

#include <QAction>
#include <QComboBox>
#include <QIcon>
#include <QLineEdit>
#include <QTime>
#include <QToolButton>

namespace talvo {

QLineEdit* adliEdit(QWidget* parent, const char* name, int tag)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    if (tag)
        setTag(e, tag);
    return e;
}

QToolButton* adliDugme(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(text);
    return b;
}

QComboBox* adliSecim(QWidget* parent, const char* name, const QStringList& items)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->addItems(items);
    return c;
}

QAction* aramaDugmesi(QLineEdit* e, const char* name)
{
    QAction* a = e->addAction(QIcon(), QLineEdit::TrailingPosition);
    a->setText(QStringLiteral("..."));
    a->setObjectName(QLatin1String(name));
    return a;
}

QString saatMetni(const QTime& t)
{
    return t.toString(QStringLiteral("HH:mm")) + QStringLiteral(":00");
}

bool silmeOnaylandi()
{
    return Dialogs::messageDlg(QStringLiteral("Kayıtı Silmek İstediğinize Emin misiniz?"), DlgType::Confirmation,
                               {DlgButton::Yes, DlgButton::No}, QStringLiteral("Uyarı Mesajı"))
           == DlgButton::Yes;
}

} // namespace talvo
