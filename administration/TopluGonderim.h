#pragma once
// What the bulk mail and bulk SMS screens build alike: their named buttons and fields, the
// message limit, the send list's texts and the account save with its failure message.
#include "platform/Dialogs.h"
#include "platform/Errors.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>

namespace talvo::toplu {

inline QPushButton* dugme(QWidget* p, const char* ad, const QString& metin)
{
    auto* b = new QPushButton(metin, p);
    b->setObjectName(QLatin1String(ad));
    return b;
}

inline QLineEdit* kutu(QWidget* p, const char* ad)
{
    auto* e = new QLineEdit(p);
    e->setObjectName(QLatin1String(ad));
    return e;
}

// A message memo of at most `azami` characters.
inline QPlainTextEdit* mesajKutusu(QWidget* p, int azami)
{
    auto* m = new QPlainTextEdit(p);
    m->setObjectName(QStringLiteral("EdtMesaj"));
    QObject::connect(m, &QPlainTextEdit::textChanged, m, [m, azami] {
        if (m->toPlainText().size() > azami)
            m->setPlainText(m->toPlainText().left(azami));
    });
    return m;
}

inline QStringList metinler(const QListWidget* l)
{
    QStringList out;
    for (int i = 0; i < l->count(); ++i)
        out << l->item(i)->text();
    return out;
}

// The account's save; a failure says "İşlem başarısız." with its class and text.
inline bool hesapKaydet(const std::function<void()>& yaz)
{
    try {
        yaz();
    } catch (const Error& e) {
        Dialogs::showError(QStringLiteral("İşlem başarısız."), e);
        return false;
    }
    return true;
}

} // namespace talvo::toplu
