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

class QFormLayout;
class QGroupBox;
class QHBoxLayout;
class QVBoxLayout;

namespace talvo {
class GridView;
class MemTable;
}

namespace talvo::toplu {

// The boxes both screens show side by side, built in their tab order: "Bilgiler" (its form
// first, then the screen's own rows), then "Onay Listesi" with the tick-and-name grid and
// "Gönderim Listesi" with the send list and the screen's buttons under it.
struct Bilgiler {
    QGroupBox* kutu = nullptr;
    QVBoxLayout* satirlar = nullptr;
    QFormLayout* form = nullptr;
};
Bilgiler bilgilerKutusu(QWidget* govde, QHBoxLayout* satir);
// The row of "Kaydet" and "Temizle".
void kaydetTemizle(const Bilgiler& b, QPushButton*& kaydet, QPushButton*& temizle);
// The read-only progress memo.
QPlainTextEdit* durumKutusu(const Bilgiler& b);
struct Listeler {
    GridView* onay = nullptr;
    QGroupBox* kutu = nullptr;
    QListWidget* liste = nullptr;
    QVBoxLayout* satirlar = nullptr;
};
Listeler listeler(QWidget* govde, QHBoxLayout* satir, MemTable* mt, int onayGenislik, int unvanGenislik);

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
