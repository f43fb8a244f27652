#include "reports/CekDurum.h"

#include "core/Dm.h"
#include "core/SqlText.h"
#include "platform/CheckCombo.h"
#include "platform/Database.h"
#include "platform/Format.h"
#include "platform/Guard.h"
#include "platform/report/ListeSablonu.h"
#include "platform/report/Report.h"
#include "reports/CekSenetPortfoyService.h"
#include "reports/CekSenetTarihceService.h"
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

TFCekDurum::TFCekDurum(QWidget* parent) : TFFinansRaporDialog(QStringLiteral("CekDurum"), parent)
{
    setObjectName(QStringLiteral("FCekDurum"));
    setWindowTitle(QStringLiteral("CEK DURUM"));
    Tag = 174230;
    hafiza().maskeliGeriYukle = false;
    CekDurumService::alanlar(mt);
    BtnExcel = excelDugmesi();
    FiltreAlanlari& a = alanlar();
    const auto dugme = [this](QLineEdit* e, const char* ad, void (TFCekDurum::*f)()) {
        connectGuarded(aramaDugmesi(e, ad), &QAction::triggered, this, [this, f] { (this->*f)(); });
    };

    cb_IslemTarihi = a.kutu("cb_IslemTarihi", QStringLiteral("İŞLEM TARİHİ"));
    EdtIslemTarih1 = a.tarih("EdtIslemTarih1");
    EdtIslemTarih2 = a.tarih("EdtIslemTarih2");
    filtreKutusu(cb_IslemTarihi, {EdtIslemTarih1, EdtIslemTarih2});
    tarihKutusu(cb_IslemTarihi, EdtIslemTarih1, EdtIslemTarih2);

    cb_AlindigiCari = a.kutu("cb_AlindigiCari", QStringLiteral("GELDİĞİ HESAP NO"));
    EdtAlindigiCari = a.metin("EdtAlindigiCari");
    filtreKutusu(cb_AlindigiCari, {EdtAlindigiCari});
    dugme(EdtAlindigiCari, "EdtAlindigiCariButton", &TFCekDurum::EdtAlindigiCariPropertiesButtonClick);

    cb_vade = a.kutu("cb_vade", QStringLiteral("VADE"));
    EdtVadeTarih1 = a.tarih("EdtVadeTarih1");
    EdtVadeTarih2 = a.tarih("EdtVadeTarih2");
    filtreKutusu(cb_vade, {EdtVadeTarih1, EdtVadeTarih2});

    cb_Drm = a.kutu("cb_Drm", QStringLiteral("DRM"));
    chb_Drm = a.isaretListesi("chb_Drm", {QStringLiteral("Hepsi"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    filtreKutusu(cb_Drm, {chb_Drm});
    hepsiKurali(chb_Drm);

    cb_SonDurum = a.kutu("cb_SonDurum", QStringLiteral("SON DURUM"));
    chb_SonDurum = a.isaretListesi("chb_SonDurum", {QStringLiteral("HEPSI"), QStringLiteral("PORTFOY"), QStringLiteral("BANKA"),
                                                    QStringLiteral("CARI"), QStringLiteral("KASA"), QStringLiteral("IADE"),
                                                    QStringLiteral("TAHSIL"), QStringLiteral("ODEME")});
    filtreKutusu(cb_SonDurum, {chb_SonDurum});
    hepsiKurali(chb_SonDurum);

    cb_SonDurumHesapNo = a.kutu("cb_SonDurumHesapNo", QStringLiteral("SON DURUM HESAP NO"));
    EdtSonDurum = a.metin("EdtSonDurum");
    filtreKutusu(cb_SonDurumHesapNo, {EdtSonDurum});
    dugme(EdtSonDurum, "EdtSonDurumButton", &TFCekDurum::EdtSonDurumPropertiesButtonClick);

    cb_Banka = a.kutu("cb_Banka", QStringLiteral("BANKA"));
    EdtBanka = a.metin("EdtBanka");
    filtreKutusu(cb_Banka, {EdtBanka});
    dugme(EdtBanka, "EdtBankaButton", &TFCekDurum::EdtBankaPropertiesButtonClick);

    cb_Sube = a.kutu("cb_Sube", QStringLiteral("ŞUBE"));
    EdtSube = a.metin("EdtSube");
    filtreKutusu(cb_Sube, {EdtSube});
    dugme(EdtSube, "EdtSubeButton", &TFCekDurum::EdtSubePropertiesButtonClick);

    cb_Tutar = a.kutu("cb_Tutar", QStringLiteral("TUTAR"));
    EdtTutar1 = a.metin("EdtTutar1");
    EdtTutar2 = a.metin("EdtTutar2");
    filtreKutusu(cb_Tutar, {EdtTutar1, EdtTutar2});

    cb_FiltrePB = a.isaretListesi("cb_FiltrePB", QStringList{QStringLiteral("Hepsi")} + kDortParaBirimi);
    hepsiKurali(cb_FiltrePB);
    a.satir(new QLabel(QStringLiteral("Filtre Para Birimi"), cxGroupBox2), {cb_FiltrePB});
    cb_DokumPB = a.liste("cb_DokumPB", kDortParaBirimi, 0);
    a.satir(new QLabel(QStringLiteral("Döküm PB"), cxGroupBox2), {cb_DokumPB});
    cbGruplama = a.liste("cbGruplama", cekDurumGruplamalari(), 0);
    a.satir(new QLabel(QStringLiteral("Gruplama"), cxGroupBox2), {cbGruplama});
    a.izgara()->setRowStretch(a.izgara()->rowCount(), 1);
}

TFCekDurum::~TFCekDurum()
{
    Screens::releaseInstance(QStringLiteral("TFCekDurum"), this);
}

void TFCekDurum::EdtAlindigiCariPropertiesButtonClick()
{
    cokluSecim(EdtAlindigiCari, CekDurumService(*Dm).geldigiListesi(), QStringLiteral("kartno"), QStringLiteral("100,200"));
}

void TFCekDurum::EdtSonDurumPropertiesButtonClick()
{
    cokluSecim(EdtSonDurum, QStringLiteral("select kartno, unvan from v_tumhesaplar"), QStringLiteral("kartno"),
               QStringLiteral("100,200"));
}

void TFCekDurum::EdtBankaPropertiesButtonClick()
{
    tekSecim(EdtBanka, QStringLiteral("select BankaNo, Unvan from om_kr_bankalar"), QStringLiteral("BankaNo"),
             QStringLiteral("100,200"));
}

void TFCekDurum::EdtSubePropertiesButtonClick()
{
    const QString banka = EdtBanka->text().trimmed();
    if (banka.isEmpty())
        return;
    tekSecim(EdtSube, QStringLiteral("select SubeNo, Unvan from om_kr_subeler where bankano = %1").arg(sqlQuote(banka)),
             QStringLiteral("SubeNo"), QStringLiteral("100,120"));
}

CekDurumFiltresi TFCekDurum::filtre() const
{
    CekDurumFiltresi f;
    f.islemVar = cb_IslemTarihi->isChecked();
    if (f.islemVar) {
        f.islem1 = girilenTarih(EdtIslemTarih1->text());
        f.islem2 = girilenTarih(EdtIslemTarih2->text());
    }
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
    f.bankaVar = cb_Banka->isChecked();
    f.banka = EdtBanka->text().trimmed();
    f.subeVar = cb_Sube->isChecked();
    f.sube = EdtSube->text().trimmed();
    f.tutarVar = cb_Tutar->isChecked();
    if (f.tutarVar) {
        f.tutar1 = girilenTutar(EdtTutar1->text());
        f.tutar2 = girilenTutar(EdtTutar2->text());
    }
    f.filtrePB = cb_FiltrePB->checkedCodes();
    f.geldigiVar = cb_AlindigiCari->isChecked();
    f.geldigi = EdtAlindigiCari->text().trimmed();
    if (f.geldigiVar)
        CekSenetTarihceService(*Dm, true).cariDenetle(f.geldigi);
    f.dokumPB = cb_DokumPB->currentText();
    f.gruplama = cbGruplama->currentIndex();
    return f;
}

bool TFCekDurum::topla(const std::function<bool(int)>& devam)
{
    const CekDurumFiltresi f = filtre();
    return CekDurumService(*Dm).topla(f, mt, kurEksigi, genel, devam);
}

void TFCekDurum::raporuHazirla(report::Report& r)
{
    TFFinansRaporDialog::raporuHazirla(r);
    const CekDurumBantlari b = cekDurumBantlari(cbGruplama->currentIndex());
    r.setVisible(QStringLiteral("GroupHeader1"), b.grup);
    r.setVisible(QStringLiteral("MasterData1"), b.detay);
    r.setText(QStringLiteral("TopCekAdet"), QString::number(genel.adet));
    r.setVariable(QStringLiteral("GenelTutar"), genel.tutar);
    r.setVariable(QStringLiteral("GenelDTutar"), genel.dTutar);
    r.setVariable(QStringLiteral("GenelOrtVade"), genel.ortVade.isValid() ? fmt::dateToStr(genel.ortVade) : QString());
}

QString TFCekDurum::yerlesikSablon() const
{
    static const report::ListeKolonu kolonlar[] = {
        {"TARİH", "Tarih", 16, false},          {"BELGENO", "BelgeNo", 16, false},   {"GELDİĞİKARTUNVAN", "GeldigiKartUnvan", 36, false},
        {"SONYERHESAPUNVAN", "SonYerHesapUnvan", 36, false}, {"ÇEK NO", "CekNo", 16, false}, {"BANKAUNVAN", "BKUnvan", 26, false},
        {"ŞUBEUNVAN", "SKUnvan", 22, false},    {"KESİDECİ", "Kesideci", 30, false}, {"VADE", "Vade", 16, false},
        {"TUTAR", "Tutar", 20, true},           {"PB", "ParaBirimi", 8, false},       {"DTUTAR", "DTutar", 20, true},
        {"DPB", "DPB", 8, false},
    };
    const report::ListeSablonu liste = report::listeSablonu(kolonlar);
    const auto t = [](const char* ad, int x, int w, const QString& metin, const char* ek = "") {
        return QStringLiteral("<text name=\"%1\" left=\"%2\" top=\"0\" width=\"%3\" height=\"5\" bold=\"true\"%4>%5</text>")
            .arg(QLatin1String(ad))
            .arg(x)
            .arg(w)
            .arg(QLatin1String(ek), metin);
    };
    // under the detail columns: the due date under "VADE" (198), the converted total under "DTUTAR"
    const QString grup = t("GrupAdi", 0, 30, QStringLiteral("[frxDBDataset1.GrupAdi]")) +
                         t("GrupUnvan", 30, 46, QStringLiteral("[frxDBDataset1.GrupUnvan]")) +
                         t("lbGrupAdet", 78, 16, QStringLiteral("ÇEK ADEDİ")) +
                         t("GrupCekAdeti", 94, 10, QStringLiteral("[frxDBDataset1.GrupCekAdeti]")) +
                         t("lbGrupToplam", 106, 14, QStringLiteral("TOPLAM :")) +
                         t("GrupTutar", 120, 76, QStringLiteral("[frxDBDataset1.GrupTutar]"), " align=\"right\"") +
                         t("GrupOrtVade", 198, 16, QStringLiteral("[frxDBDataset1.GrupOrtVade]")) +
                         t("GrupDTutar", 234, 28, QStringLiteral("[frxDBDataset1.GrupDTutar]"), " align=\"right\"");
    const QString ozet = t("lbToplam", 0, 40, QStringLiteral("RAPOR TOPLAMI :")) + t("lbAdet", 78, 16, QStringLiteral("ÇEK ADEDİ")) +
                         t("TopCekAdet", 94, 10, QString()) +
                         t("GenelTutar", 106, 90, QStringLiteral("[GenelTutar]"), " align=\"right\"") +
                         t("GenelVade", 198, 16, QStringLiteral("[GenelOrtVade]")) +
                         t("GenelDTutar", 234, 28, QStringLiteral("[GenelDTutar]"), " align=\"right\"");
    return QStringLiteral(
               "<report><page size=\"A4\" orientation=\"landscape\" margins=\"10\" font=\"Arial\" font-size=\"7\">"
               "<band type=\"reportTitle\" height=\"14\"><text name=\"Baslik\" left=\"0\" top=\"0\" width=\"277\" "
               "height=\"8\" align=\"center\" bold=\"true\" size=\"12\">ÇEK DURUM</text>"
               "<text name=\"KurEksik\" left=\"0\" top=\"8\" width=\"160\" height=\"5\">[KurEksik]</text></band>"
               "<band type=\"pageHeader\" height=\"6\">%1</band>"
               "<band type=\"groupHeader\" name=\"GroupHeader1\" condition=\"frxDBDataset1.GrupAdi\" height=\"6\">%2</band>"
               "<band type=\"masterData\" name=\"MasterData1\" dataset=\"frxDBDataset1\" height=\"4.5\">%3</band>"
               "<band type=\"reportSummary\" height=\"6\">%4</band></page></report>")
        .arg(liste.basliklar, grup, liste.satir, ozet);
}

} // namespace talvo
