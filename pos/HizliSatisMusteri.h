#pragma once
// The retail customer card: a new store customer or a correction of one. A save hands the
// card number back to the till that opened it.
#include "core/IleriBildirimler.h"
#include "pos/HizliSatisMusteriService.h"
#include "pos/HizliSatisPenceresi.h"

#include <functional>

namespace talvo {

class HizliSatisArayuz;

class TFHizliSatisMusteri : public HizliSatisPenceresi {
    Q_OBJECT
public:
    // `kayitId`: "P" + the card number to show, empty for a new customer.
    TFHizliSatisMusteri(HizliSatisArayuz* hedef, const QString& kayitId, QWidget* parent = nullptr);

    QString Tip, KayitId, ResimYolu, OnMhsHesapNo;
    QLineEdit *EdtId = nullptr, *EdtKayitTarih = nullptr, *EdtAd = nullptr, *EdtSoyad = nullptr, *EdtTcNo = nullptr,
              *EdtVNo = nullptr, *EdtVergiDairesi = nullptr, *EdtCep = nullptr, *EdtTel = nullptr, *EdtEMail = nullptr;
    QPlainTextEdit* EdtEvAdres = nullptr;
    QComboBox *cbEvSehir = nullptr, *cbEvSemt = nullptr, *cbUlke = nullptr;
    QLabel* imgresim = nullptr;
    QPushButton *BtnKaydet = nullptr, *BtnCikis = nullptr, *BtnResimYukle = nullptr;

    void FormShow();
    void KayitOku(const QString& kartNo);
    void ilceleriDoldur();
    void BtnKaydetClick();
    void ResimYkle1Click();

    // The picture file the user picked ("Resim Yükle"); tests answer it.
    static inline std::function<QString(QWidget*)> resimSec;

protected:
    // Centred on the forms' monitor rather than at its corner.
    void yerlestir() override;

private:
    HizliSatisMusteriService m_servis;
    MusteriKarti kartiTopla() const;
    void resimGoster(const QString& ad);
};

} // namespace talvo
