#pragma once
// What the bulk mail and bulk SMS screens build alike: their boxes, the message limit, the
// send list's texts and the account save with its failure message; and the screen base
// holding their tick list, send list and account handling.
#include "core/IleriBildirimler.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/MemTable.h"
#include "shell/BaseForm.h"
#include "shell/FormAraclari.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>
#include <initializer_list>

class QFormLayout;

namespace talvo {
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

namespace talvo {

// The bulk send screens: the tick list of customers, the send list built from it, the
// progress memo and the account fields saved with "Kaydet" and "Temizle". A screen adds its
// account fields and its own send steps; `gridAdi` names its saved grid layout.
class TFTopluGonderim : public TFBaseForm {
    Q_OBJECT
public:
    MemTable mt;
    GridView* dbgTV = nullptr;
    QLineEdit* EdtBaslik = nullptr;
    QPlainTextEdit *EdtMesaj = nullptr, *EdtDurum = nullptr;
    QListWidget* LbListe = nullptr;
    QPushButton *BtnKaydet = nullptr, *BtnTemizle = nullptr;

    void BtnKaydetClick();
    // Empties the title and message (and what `mesajiTemizle` adds), saves the account and
    // on success empties both lists.
    void BtnTemizleClick();

    QStringList gonderimListesi() const;

protected:
    // Starts the tick list with Onay and Unvan and the "Bilgiler" box.
    TFTopluGonderim(QWidget* parent, const QString& gridAdi);

    // An account field in "Bilgiler" with its caption; the message memo, its row last.
    QLineEdit* hesapAlani(const char* ad, const QString& etiket);
    void mesajKur();
    // "Kaydet" and "Temizle" under the screen's account fields.
    void kaydetTemizleKur();
    // The tick list and the send list beside "Bilgiler", the screen's buttons under the latter.
    void listelerKur(int onayGenislik, int unvanGenislik, std::initializer_list<DugmeSatiri> dugmeler);

    void FormShow() override;
    void FormClose() override;

    // The account as the fields show it: read into them on show, written by `kaydet`.
    virtual void hesapOku() = 0;
    virtual void hesapYaz() = 0;
    virtual void mesajiTemizle();
    bool kaydet();
    void listeleriTemizle();
    // The tick list refilled with these rows, none ticked.
    void onayListesi(const QList<QVariantList>& satirlar);

    toplu::Bilgiler bilgiler;

private:
    QString m_gridAdi;
    QHBoxLayout* m_satir = nullptr;
};

} // namespace talvo
