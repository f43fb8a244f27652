#include "reports/SenetDurum.h"

#include "core/Dm.h"
#include "platform/CheckCombo.h"
#include "platform/Format.h"
#include "platform/Guard.h"
#include "platform/report/ListeSablonu.h"
#include "platform/report/Report.h"
#include "reports/CekSenetPortfoyService.h"
#include "shell/FormAraclari.h"
#include "shell/Screens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace talvo {

TFSenetDurum::TFSenetDurum(QWidget* parent) : TFFinansRaporDialog(QStringLiteral("SenetDurum"), parent)
{
    setObjectName(QStringLiteral("FSenetDurum"));
    setWindowTitle(QStringLiteral("SENET DURUM"));
    Tag = 174330;
    hafiza().maskeliGeriYukle = false;
    SenetDurumService::alanlar(mt);
    FiltreAlanlari& a = alanlar();

    cb_IslemTarihi = a.kutu("cb_IslemTarihi", QStringLiteral("İŞLEM TARİHİ"));
    EdtIslemTarih1 = a.tarih("EdtIslemTarih1");
    EdtIslemTarih2 = a.tarih("EdtIslemTarih2");
    filtreKutusu(cb_IslemTarihi, {EdtIslemTarih1, EdtIslemTarih2});
    tarihKutusu(cb_IslemTarihi, EdtIslemTarih1, EdtIslemTarih2);

    cb_AlindigiCari = a.kutu("cb_AlindigiCari", QStringLiteral("GELDİĞİ HESAP NO"));
    EdtAlindigiCari = a.metin("EdtAlindigiCari");
    filtreKutusu(cb_AlindigiCari, {EdtAlindigiCari});
    connectGuarded(aramaDugmesi(EdtAlindigiCari, "EdtAlindigiCariButton"), &QAction::triggered, this, [this] {
        cokluSecim(EdtAlindigiCari, QStringLiteral("select distinct geldigikartno from om_hr_bassenet"),
                   QStringLiteral("geldigikartno"), QStringLiteral("100"));
    });

    cb_vade = a.kutu("cb_vade", QStringLiteral("VADE"));
    EdtVadeTarih1 = a.tarih("EdtVadeTarih1");
    EdtVadeTarih2 = a.tarih("EdtVadeTarih2");
    filtreKutusu(cb_vade, {EdtVadeTarih1, EdtVadeTarih2});

    cb_Drm = a.kutu("cb_Drm", QStringLiteral("DRM"));
    chb_Drm = a.isaretListesi("chb_Drm", {QStringLiteral("Hepsi"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    filtreKutusu(cb_Drm, {chb_Drm});
    hepsiKurali(chb_Drm);

    cb_SonDurum = a.kutu("cb_SonDurum", QStringLiteral("SON DURUM"));
    chb_SonDurum = a.isaretListesi("chb_SonDurum", kPortfoyYerleri);
    filtreKutusu(cb_SonDurum, {chb_SonDurum});
    hepsiKurali(chb_SonDurum);

    cb_SonDurumHesapNo = a.kutu("cb_SonDurumHesapNo", QStringLiteral("SON DURUM HESAP NO"));
    EdtSonDurum = a.metin("EdtSonDurum");   // typed: its button opens nothing
    filtreKutusu(cb_SonDurumHesapNo, {EdtSonDurum});

    cb_Tutar = a.kutu("cb_Tutar", QStringLiteral("TUTAR"));
    EdtTutar1 = a.metin("EdtTutar1");
    EdtTutar2 = a.metin("EdtTutar2");
    filtreKutusu(cb_Tutar, {EdtTutar1, EdtTutar2});

    cb_FiltrePB = a.isaretListesi("cb_FiltrePB", QStringList{QStringLiteral("Hepsi")} + kDortParaBirimi);
    hepsiKurali(cb_FiltrePB);
    a.satir(new QLabel(QStringLiteral("Filtre Para Birimi"), cxGroupBox2), {cb_FiltrePB});
    cb_DokumPB = a.liste("cb_DokumPB", kDortParaBirimi, 0);
    a.satir(new QLabel(QStringLiteral("Döküm PB"), cxGroupBox2), {cb_DokumPB});
    a.izgara()->setRowStretch(a.izgara()->rowCount(), 1);
    BtnCikis->setVisible(false);
}

TFSenetDurum::~TFSenetDurum()
{
    Screens::releaseInstance(QStringLiteral("TFSenetDurum"), this);
}

SenetDurumFiltresi TFSenetDurum::filtre() const
{
    SenetDurumFiltresi f;
    f.islemVar = cb_IslemTarihi->isChecked();
    if (f.islemVar) {
        f.islem1 = girilenTarih(EdtIslemTarih1->text());
        f.islem2 = girilenTarih(EdtIslemTarih2->text());
    }
    f.geldigiVar = cb_AlindigiCari->isChecked();
    f.geldigi = EdtAlindigiCari->text().trimmed();
    f.vadeVar = cb_vade->isChecked();
    if (f.vadeVar) {
        f.vade1 = girilenTarih(EdtVadeTarih1->text());
        f.vade2 = girilenTarih(EdtVadeTarih2->text());
    }
    f.drmVar = cb_Drm->isChecked();
    for (int i = 0; i < chb_Drm->entryCount(); ++i)
        f.drm << TDm::CheckItem{chb_Drm->entryCode(i), chb_Drm->isChecked(chb_Drm->entryCode(i))};
    f.sonDurumVar = cb_SonDurum->isChecked();
    f.sonDurum = chb_SonDurum->checkedCodes();
    f.sonHesapVar = cb_SonDurumHesapNo->isChecked();
    f.sonHesap = EdtSonDurum->text().trimmed();
    f.tutarVar = cb_Tutar->isChecked();
    if (f.tutarVar) {
        f.tutar1 = girilenTutar(EdtTutar1->text());
        f.tutar2 = girilenTutar(EdtTutar2->text());
    }
    f.filtrePB = cb_FiltrePB->checkedCodes();
    f.dokumPB = cb_DokumPB->currentText();
    return f;
}

bool TFSenetDurum::topla(const std::function<bool(int)>& devam)
{
    const SenetDurumFiltresi f = filtre();
    return SenetDurumService(*Dm).topla(f, mt, kurEksigi, [](const QString& pb) { return bugununKuru(*Dm, pb); }, genel, devam);
}

void TFSenetDurum::raporuHazirla(report::Report& r)
{
    TFFinansRaporDialog::raporuHazirla(r);
    r.setVariable(QStringLiteral("GenelTutar"), genel.tutar);
    r.setVariable(QStringLiteral("GenelDTutar"), genel.dTutar);
    r.setVariable(QStringLiteral("GenelOrtVade"), genel.ortVade.isValid() ? fmt::dateToStr(genel.ortVade) : QString());
}

QString TFSenetDurum::yerlesikSablon() const
{
    static const report::ListeKolonu kolonlar[] = {
        {"Gel.Tarih", "Tarih", 16, false},   {"Bel.No", "BelgeNo", 14, false},   {"GeldiğiKartUnvan", "GeldigiKartUnvan", 38, false},
        {"SenetNo", "SenetNo", 16, false},   {"Kesideci", "Kesideci", 32, false}, {"Vade", "Vade", 16, false},
        {"PB", "ParaBirimi", 8, false},      {"Tutar", "Tutar", 20, true},       {"DPB", "DParaBirimi", 8, false},
        {"DTutar", "DTutar", 20, true},
    };
    const report::ListeSablonu liste = report::listeSablonu(kolonlar);
    return QStringLiteral(
               "<report><page size=\"A4\" orientation=\"portrait\" margins=\"10\" font=\"Arial\" font-size=\"7\">"
               "<band type=\"reportTitle\" height=\"14\"><text name=\"Baslik\" left=\"0\" top=\"0\" width=\"190\" "
               "height=\"8\" align=\"center\" bold=\"true\" size=\"12\">SENET DURUM</text>"
               "<text name=\"KurEksik\" left=\"0\" top=\"8\" width=\"120\" height=\"5\">[KurEksik]</text></band>"
               "<band type=\"pageHeader\" height=\"6\">%1</band>"
               "<band type=\"groupHeader\" condition=\"frxDBDataset1.SonYerHesapNo\" height=\"6\">"
               "<text name=\"GrupBaslik\" left=\"0\" top=\"0\" width=\"190\" height=\"5\" bold=\"true\">"
               "Son Yer Hesap No : [frxDBDataset1.SonYerHesapNo]  [frxDBDataset1.SonYerHesapUnvan]</text></band>"
               "<band type=\"masterData\" dataset=\"frxDBDataset1\" height=\"4.5\">%2</band>"
               "<band type=\"groupFooter\" height=\"6\">"
               "<text name=\"GrupVade\" left=\"80\" top=\"0\" width=\"36\" height=\"5\" bold=\"true\">[frxDBDataset1.GrupOrtVade]</text>"
               "<text name=\"GrupTutar\" left=\"100\" top=\"0\" width=\"52\" height=\"5\" align=\"right\" bold=\"true\">"
               "[frxDBDataset1.GrupTutar]</text>"
               "<text name=\"GrupDTutar\" left=\"160\" top=\"0\" width=\"28\" height=\"5\" align=\"right\" bold=\"true\">"
               "[frxDBDataset1.GrupDTutar]</text></band>"
               "<band type=\"reportSummary\" height=\"6\">"
               "<text name=\"Genel\" left=\"0\" top=\"0\" width=\"40\" height=\"5\" bold=\"true\">GENEL TOPLAM</text>"
               "<text name=\"GenelVade\" left=\"80\" top=\"0\" width=\"36\" height=\"5\" bold=\"true\">[GenelOrtVade]</text>"
               "<text name=\"GenelTutar\" left=\"100\" top=\"0\" width=\"52\" height=\"5\" align=\"right\" bold=\"true\">"
               "[GenelTutar]</text>"
               "<text name=\"GenelDTutar\" left=\"160\" top=\"0\" width=\"28\" height=\"5\" align=\"right\" bold=\"true\">"
               "[GenelDTutar]</text></band></page></report>")
        .arg(liste.basliklar, liste.satir);
}

} // namespace talvo
