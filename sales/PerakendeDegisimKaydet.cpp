// The retail exchange screen's save and delete: the receipt filled from the form, the checks,
// the save of a new or changed exchange and the reload, and the delete.
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "pos/HizliSatisBelge.h"
#include "pos/HizliSatisKayit.h"
#include "pos/HizliSatisTuru.h"
#include "sales/PerakendeDegisim.h"
#include "sales/PerakendeDegisimKayit.h"
#include "sales/PerakendeDegisimSatirlari.h"
#include "shell/FormAraclari.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScopedValueRollback>

namespace talvo {

namespace {

QString F(const char* s)
{
    return QLatin1String(s);
}

} // namespace

// Takes the receipt from the screen alone and refuses nothing itself, though an amount that is no
// number stops it with the conversion error. The number and id of a stored exchange are not set
// here. BtnKaydetClick adds them when it changes one, so the receipt of a new exchange goes on
// without them.
void TFPerakendeDegisim::fisDoldur(HizliSatisFisi& fis)
{
    fis.mtSatis.clear();
    for (int r = 0; r < mtSatis->rowCount(); ++r) {
        if (perakendeDegisim::bosSatir(*mtSatis, r))
            continue;
        QVariantMap v;
        // Only the fields named here reach the receipt. A new column of the sale table must be
        // added to this list, or its value is left behind on the screen.
        for (const char* f : {"SiraNo", "BarkodNo", "StokKod", "Unvan", "ModelKod", "Miktar", "ListeFiyat", "BCode",
                              "BCode2", "IskTutar", "Iskonto", "Tutar", "Tutar2", "ParaBirimi"})
            v.insert(F(f), mtSatis->value(r, F(f)));
        fis.mtSatis.appendRow(v);
    }
    QList<DegisimSatiri> geri;
    for (int r = 0; r < mtDegisim->rowCount(); ++r) {
        if (perakendeDegisim::bosSatir(*mtDegisim, r))
            continue;
        const auto d = [&](const char* f) { return mtDegisim->value(r, F(f)).toDouble(); };
        const auto s = [&](const char* f) { return mtDegisim->value(r, F(f)).toString(); };
        // The values are matched to DegisimSatiri by position. The last five are all doubles, so
        // two swapped amounts would still compile and be saved in each other's place.
        geri << DegisimSatiri{mtDegisim->value(r, F("SiraNo")).toInt(), s("StokKod"), s("ModelKod"), s("BarkodNo"),
                              s("ParaBirimi"), d("BCode"), d("BCode2"), d("Tutar"), d("Tutar2"), d("Miktar")};
    }
    fis.degisim = geri;
    fis.DepoKod = EdtDepoNo->text().trimmed();
    fis.ParaBirimi = chb_ParaBirimi->currentText();
    fis.Aciklama = EdtAciklama->toPlainText();
    fis.Plasiyer = EdtPlasiyer->text().trimmed();
    fis.Kasiyer = EdtKasiyer->text().trimmed();
    fis.DTarih = fmt::strToDate(DTarih->text());
    fis.DSaat = QTime::fromString(DSaat->text(), QStringLiteral("HH:mm:ss"));
    fis.CariNo = ed_musterii->text().trimmed();
    fis.CariUnvan = ed_musteri->text();
    fis.Adres = ed_adres->text();
    fis.VergiDairesi = ed_vergidairesi->text();
    fis.VergiNo = ed_vergino->text();
    fis.Semt = ed_semt->text();
    fis.iL = ed_il->text();
    fis.Ulke = ed_ulke->text();
    fis.Telefon = ed_telefon->text();
    fis.Yetkili = ed_yetkili->text();
    fis.Cep = ed_cep->text();
    fis.TcNo = ed_tcno->text();
    fis.Ilce = ed_ilce->text();
    fis.Mail = ed_mail->text();
    // This is the account for a new exchange; BtnKaydetClick replaces it with the stored one when
    // it changes an exchange.
    fis.OnMhsHesapNo = MusteriHesapNo;
    fis.Pesin = RbPesin->isChecked() ? 1 : 0;
    fis.Taksit = RbTaksit->isChecked() ? 1 : 0;
    fis.KasaNo = Ed_KasaNo->text().trimmed();
    fis.KasaPb = ed_KasaParaBirimi->currentText();
    // An empty field is taken as 0 before the conversion, because strToFloat raises an error on
    // text that is no number.
    fis.KasaTutar = ed_KasaTutar->text().trimmed().isEmpty() ? 0 : fmt::strToFloat(ed_KasaTutar->text().trimmed());
    for (int i = 0; i < 3; ++i) {
        KartOdemesi& k = fis.kart[i];
        // a card payment counts only with its transaction number
        k.islemNo = Ed_KKIslemNo[i]->text().trimmed();
        k.paraBirimi = ed_KKParaBirimi[i]->currentText();
        k.posNo = Ed_PosNo[i]->text().trimmed();
        k.portfoyNo = Ed_KKPortFoyNo[i]->text().trimmed();
        k.tahsilHesapNo = Ed_KKTahsilHesapNo[i]->text().trimmed();
        k.tutar = k.islemNo.isEmpty() || Ed_KKTutar[i]->text().trimmed().isEmpty()
                      ? 0
                      : fmt::strToFloat(Ed_KKTutar[i]->text().trimmed());
    }
    fis.taksitler.clear();
    // IslemNo ties an instalment to its card payment: imgClick writes the same number into the
    // card slot and into the instalment rows.
    for (int r = 0; r < mt_DetKKOdeme->rowCount(); ++r)
        fis.taksitler << KartTaksiti{mt_DetKKOdeme->value(r, F("IslemNo")).toString(),
                                     mt_DetKKOdeme->value(r, F("TaksitNo")).toInt(),
                                     mt_DetKKOdeme->value(r, F("Vade")).toDate(),
                                     mt_DetKKOdeme->value(r, F("Tutar")).toDouble(), QString()};
    fis.IslemKurUsd = IslemKurUsd;
    fis.IslemKurEur = IslemKurEur;
    fis.IslemKurGbp = IslemKurGbp;
}

// Besides the button, the payment box calls this once nothing is left to take, so the guards on
// permission and edit state stand here and not with the callers.
void TFPerakendeDegisim::BtnKaydetClick()
{
    if (!kayitYetkisi())
        return;
    if (!duzenleniyor())
        return;
    TFBaseHareket::BtnKaydetClick();
    Dm->ReConn_to_DB();
    // Both grids are posted before fisDoldur reads their tables, so that a row still being edited
    // is part of the receipt.
    dbgTV->postRow();
    dbgTVDegisim->postRow();
    HizliSatisFisi fis;
    fisDoldur(fis);
    const bool degistir = TFBaseHareket::glbDurum == Degistir;
    if (degistir) {
        // rebuilt under its number and id; the stored customer account stays
        fis.HareketNo = Edthareketno->text().trimmed();
        fis.GuidStr = GuidStr;
        fis.DegisiklikNo = DegisiklikNo;
        // This must come after fisDoldur, which has put the form's account in the same field.
        fis.OnMhsHesapNo = OnMhsHesapNo;
        // The earlier card numbers travel beside those in fis.kart, since the cards on the form
        // may have changed since the exchange was read.
        fis.old_IslemNo = {old_IslemNo, old_IslemNo2, old_IslemNo3};
    }
    PerakendeDegisimKayitService kayit(*Dm);
    const qint64 no = fisiKaydet(kayit, fis, degistir);
    sessizEkle(AutoEdit);
    // The reload goes by the number the save returned, as a new exchange had none in its receipt.
    // It is captured by value and so does not depend on this method's locals.
    kayitSonrasiOku(no, [this, no] { KayitOku(no); });
}

// Fills only the keys and links that the delete needs and leaves fisDoldur out, so prices and
// customer fields edited on the form play no part. The work goes straight to the till's document
// service, set to the exchange kind.
void TFPerakendeDegisim::BtnSilClick()
{
    if (!silinebilir())
        return;
    if (Dialogs::messageDlg(QStringLiteral("Kayıtı Silmek İstediğinize Emin misiniz?"), DlgType::Confirmation,
                            {DlgButton::Yes, DlgButton::No}, QStringLiteral("Uyarı Mesajı"))
        != DlgButton::Yes)
        return;
    // both headers marked deleted, the instalments, cash receipt and vouchers removed, the lines kept
    HizliSatisFisi fis;
    fis.HareketNo = Edthareketno->text().trimmed();
    // The return shares the exchange's number: with rows in mtDegisim, exchange 125 gives 125
    // here, and with none it gives 0.
    fis.DegisimHareketNo = mtDegisim->rowCount() > 0 ? fis.HareketNo.toLongLong() : 0;
    // The numbers come from the kept values and not from the card fields, which the user may have
    // changed since.
    const QString eski[] = {old_IslemNo, old_IslemNo2, old_IslemNo3};
    for (int i = 0; i < 3; ++i)
        fis.kart[i].islemNo = eski[i];
    fis.OnMhsKasaNo = OnMhsKasaNo;
    fis.OnMhsFisNo = OnMhsFisNo;
    fis.DegisiklikNo = DegisiklikNo;
    // The screen is emptied only after kayitYap reports success; otherwise the record stays on it.
    if (!kayitYap([&] { HizliSatisBelgeService(*Dm, perakendeDegisimTuru()).sil(fis); }))
        return;
    durumaGec(QStringLiteral("Bos"));
}

} // namespace talvo
