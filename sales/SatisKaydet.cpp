// "Kaydet" of the sales despatch: the form collects its state, asks what there is to ask,
// hands it to SatisKayitService and reloads what was saved.
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "sales/Satis.h"
#include "sales/SatisBelgeGorunumu.h"
#include "sales/SatisKayit.h"
#include "sales/SatisKayitAkisi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

namespace talvo {

namespace {

// Used both for texts that do not convert and for a failed transaction.
const QString kKayitHatasi = QStringLiteral("Kayıt Tamamlanamadı!");

} // namespace

SatisKaydi TFrmSatis::kayitDurumu()
{
    SatisKaydi k;
    k.ekle = TFBaseHareket::glbDurum == Ekle;
    SatisBelgesi& b = k.b;
    // A new sale goes out with number 0; kaydet draws the real number inside its transaction.
    b.hareketNo = k.ekle ? 0 : hareketNo();
    b.id = GuidStr;
    // The change number seen at loading travels with the document, so that the update can claim
    // the header only in the state the user saw.
    b.degisiklikNo = DegisiklikNo;
    b.cariNo = EdtcariNo->text().trimmed();
    b.depoKod = EdtDepoNo->text().trimmed();
    b.musteriTemsilci = EdtMt->text().trimmed();
    b.aciklama = EdtAciklama->text();
    b.paraBirimi = chb_ParaBirimi->currentText().trimmed();
    // texts that do not convert stop here, before any transaction
    b.tarih = fmt::strToDate(DTarih->text().trimmed());
    b.saat = fmt::strToTime(DSaat->text().trimmed());
    const QString iade = EdtIade->text().trimmed();
    // An empty return number means no linked return and is stored as 0.
    b.iadeHareketNo = iade.isEmpty() ? 0 : fmt::strToInt64(iade);
    b.ekKdv = tutarAlani(Ed_EklenecekKdv);
    b.indirilenIskonto = tutarAlani(EdtIskonto);
    islemKurlari(b.kur1, b.kur2, b.kur3);
    b.ulke = cbUlke->currentText();
    b.takim = cbTakim->isChecked() ? 1 : 0;
    b.durum = chbSevk->isChecked() ? 1 : 0;
    b.odemeDurum = cbOdemeDurum->currentIndex();
    b.sipVade = SipVade;
    b.fbCariNo = EdtCariNo2->text();
    b.fbMusteri = ed_musteri->text();
    b.fbYetkili = ed_yetkili->text();
    b.fbVergiNo = ed_vergino->text();
    b.fbVergiDairesi = ed_vergidairesi->text();
    b.fbTel = ed_telefon->text();
    b.fbSemt = ed_semt->text();
    b.fbIl = ed_il->text();
    b.fbUlke = ed_ulke->text();
    b.fbAdres = ed_adres->text();
    const auto deger = [this](int r, const char* alan) { return mtSatis->value(r, QLatin1String(alan)); };
    for (int r = 0; r < mtSatis->rowCount(); ++r) {
        SatisSatiri s;
        // The table holds the full net price in BCode, the document holds the remainder. A net
        // price of 100 with 60 invoiced leaves here as birimFiyat 60 and bcode 40, and the service
        // adds the two when it needs the whole price.
        ortakSatirOku(*mtSatis, r, s);
        // stored in two parts: the invoiced price and the rest of the net price
        s.bcode -= s.birimFiyat;
        s.depoKod = deger(r, "DepoKod").toString().trimmed();
        s.partiNo = deger(r, "PartiNo").toString().trimmed();
        s.siparisNo = deger(r, "SiparisNo").toLongLong();
        s.sipSNo = deger(r, "SipSNo").toInt();
        s.tekHNo = deger(r, "TekHNo").toLongLong();
        s.tekSNo = deger(r, "TekSNo").toInt();
        s.tkm = deger(r, "Tkm").toBool();
        s.tkmNo = deger(r, "TkmNo").toInt();
        b.satirlar << s;
    }
    k.kapat = cbKapat->isChecked();
    k.kasaNo = Ed_KasaNo->text().trimmed();
    k.kasaPb = cb_KasaPb->currentText().trimmed();
    k.cariUnvan = EdtcariUnvan->text();
    // The line numbers, codes and quantities as they were loaded let stokKontrol look at the
    // change alone when a saved sale is edited.
    k.oSiraNo = SL_OSiraNo;
    k.oStokKod = SL_OStokKod;
    k.oMiktar = SL_OMiktar;
    return k;
}

// Saves in a fixed order: finish the open edit, collect the form, check it, ask about stock,
// write, reload. Each step ends the save when it fails, so the form keeps its input until the
// write has succeeded.
void TFrmSatis::BtnKaydetClick()
{
    if (!kaydedilebilir())
        return;
    cxPageControl1->setCurrentIndex(0);
    Dm->setKartVisibleAndValue(EdtDepoNo, QStringLiteral("DEPO"), cxLabel3, cxLabel3);
    // Only a saved sale can already have an invoice. The same rule is tested again in denetle and
    // once more while the header is claimed, because an invoice can appear in between.
    if (TFBaseHareket::glbDurum == Degistir) {
        FaturaKayitliMi();
        if (Link_FaturaSistemNo > 0) {
            Dialogs::showMessage(SatisKayitService::kFaturali);
            return;
        }
    }
    // Taking the focus away ends the edit in the field that had it; the open line is then posted
    // before kayitDurumu reads the table.
    EdtAciklama->setFocus();
    postPendingLine();

    SatisKaydi k;
    try {
        k = kayitDurumu();
    } catch (const ConvertError& e) {
        Dialogs::showError(kKayitHatasi, e);
        return;
    }
    SatisKayitService sv(*Dm);
    if (const auto red = sv.denetle(k)) {
        // The cash fields are handed over so that a refusal aimed at one of them can be matched to
        // its widget.
        kayitReddiGoster(*red, {{SatisOdak::KasaNo, Ed_KasaNo}, {SatisOdak::KasaPb, cb_KasaPb}});
        return;
    }
    k.b.magazaKod = Dm->Magaza(Dm->glbKullaniciAdi);
    if (k.b.magazaKod.isEmpty())
        return;
    // every question before the transaction; a refusal or No ends the save here
    sv.stokKontrol(k);

    // Filled inside the transaction, so its numbers may be used only after satisYaz has returned
    // true.
    SatisKayitSonucu sonuc;
    if (!satisYaz([&] { sonuc = sv.kaydet(k); }, *mtSatis, kKayitHatasi))
        return;

    try {
        IniFile ini(formsIni());
        ini.writeString(QStringLiteral("Satis"), QStringLiteral("DepoKod"), EdtDepoNo->text());
        ini.writeString(QStringLiteral("Satis"), QStringLiteral("ParaBirimi"), chb_ParaBirimi->currentText());
        ini.writeString(QStringLiteral("Satis"), QStringLiteral("KasaNo"), Ed_KasaNo->text());
        ini.writeString(QStringLiteral("Satis"), QStringLiteral("KasaPB"), cb_KasaPb->currentText());
    } catch (const Error&) {
        // the remembered choices are a convenience; the sale is saved
    }
    // The form is first put back to a new document and then loads the sale by the number from the
    // result, as a new sale had no number before the write.
    AutoEdit = true;
    BtnEkleClick();
    AutoEdit = false;
    KayitOku(sonuc.hareketNo);
    TFBaseHareket::BtnKaydetClick();
}

} // namespace talvo
