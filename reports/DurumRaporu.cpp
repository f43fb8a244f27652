/*
 * Lays out the filter rows shared by the cheque and note status reports and reads them back into a
 * SenetDurumFiltresi. The constructor builds the editors through the base class's helpers, and
 * filtreyiOku() later copies their state field by field. The cheque flag is not stored: whether
 * the bank and branch editors exist is what tells the two kinds apart afterwards.
 */
#include "reports/DurumRaporu.h"

#include "platform/CheckCombo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace talvo {

TFDurumRaporu::TFDurumRaporu(const QString& bolum, bool cek, const QStringList& yerler, QWidget* parent)
    : TFFinansRaporDialog(bolum, parent)
{
    hafiza().maskeliGeriYukle = false;
    FiltreAlanlari& a = alanlar();

    tarihSatiri(cb_IslemTarihi, "cb_IslemTarihi", QStringLiteral("İŞLEM TARİHİ"),
                EdtIslemTarih1, "EdtIslemTarih1", EdtIslemTarih2, "EdtIslemTarih2");

    EdtAlindigiCari = metinSatiri(cb_AlindigiCari, "cb_AlindigiCari", QStringLiteral("GELDİĞİ HESAP NO"),
                                  "EdtAlindigiCari");

    aralikSatiri(cb_vade, "cb_vade", QStringLiteral("VADE"), EdtVadeTarih1, "EdtVadeTarih1", EdtVadeTarih2,
                 "EdtVadeTarih2", true);

    durumSatiri(cb_Drm, "cb_Drm", QStringLiteral("DRM"), chb_Drm, "chb_Drm");
    hepsiKurali(chb_Drm);

    cb_SonDurum = a.kutu("cb_SonDurum", QStringLiteral("SON DURUM"));
    chb_SonDurum = a.isaretListesi("chb_SonDurum", yerler);
    filtreKutusu(cb_SonDurum, {chb_SonDurum});
    hepsiKurali(chb_SonDurum);

    EdtSonDurum = metinSatiri(cb_SonDurumHesapNo, "cb_SonDurumHesapNo", QStringLiteral("SON DURUM HESAP NO"),
                              "EdtSonDurum");

    // For notes these four pointers stay null, which filtreyiOku() relies on.
    if (cek) {
        EdtBanka = metinSatiri(cb_Banka, "cb_Banka", QStringLiteral("BANKA"), "EdtBanka");
        EdtSube = metinSatiri(cb_Sube, "cb_Sube", QStringLiteral("ŞUBE"), "EdtSube");
    }

    aralikSatiri(cb_Tutar, "cb_Tutar", QStringLiteral("TUTAR"), EdtTutar1, "EdtTutar1", EdtTutar2, "EdtTutar2", false);

    cb_FiltrePB = filtrePbSatiri("cb_FiltrePB", QStringLiteral("Filtre Para Birimi"));
    cb_DokumPB = dokumPbSatiri("cb_DokumPB", QStringLiteral("Döküm PB"), kDortParaBirimi);
}

// The fields are written one after another, so when a typed value is refused `f` is left partly
// filled and should be dropped by the caller.
void TFDurumRaporu::filtreyiOku(SenetDurumFiltresi& f) const
{
    f.islemVar = girilenTarihler(cb_IslemTarihi, EdtIslemTarih1, EdtIslemTarih2, f.islem1, f.islem2);
    f.geldigiVar = girilenMetin(cb_AlindigiCari, EdtAlindigiCari, f.geldigi);
    f.vadeVar = girilenTarihler(cb_vade, EdtVadeTarih1, EdtVadeTarih2, f.vade1, f.vade2);
    f.drmVar = cb_Drm->isChecked();
    // The list is read even when its box is clear; drmVar tells whether it applies, and sonDurum
    // works the same way.
    f.drm = durumOgeleri(chb_Drm);
    f.sonDurumVar = cb_SonDurum->isChecked();
    f.sonDurum = chb_SonDurum->checkedCodes();
    f.sonHesapVar = girilenMetin(cb_SonDurumHesapNo, EdtSonDurum, f.sonHesap);
    // One null test covers both rows, as they are created together. For notes the bank and branch
    // fields keep what the caller put in them.
    if (cb_Banka) {
        f.bankaVar = girilenMetin(cb_Banka, EdtBanka, f.banka);
        f.subeVar = girilenMetin(cb_Sube, EdtSube, f.sube);
    }
    f.tutarVar = girilenTutarlar(cb_Tutar, EdtTutar1, EdtTutar2, f.tutar1, f.tutar2);
    // The currencies have no box of their own, so they are read on each call.
    f.filtrePB = cb_FiltrePB->checkedCodes();
    f.dokumPB = cb_DokumPB->currentText();
}

} // namespace talvo
