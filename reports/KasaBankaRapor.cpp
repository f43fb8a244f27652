/*
 * Builds the filter form of the cash and bank reports and hands its contents to KasaRaporService,
 * which fills the table that the print layout reads. What differs between the two reports comes
 * from the KasaRaporTuru given to the constructor: titles, labels, form number and document kinds.
 * A run goes from topla() through filtre() to the service. The layout relies on the service's
 * field names and on its row order.
 */
#include "reports/KasaBankaRapor.h"

#include "core/Dm.h"
#include "platform/CheckCombo.h"
#include "platform/Guard.h"
#include "platform/report/ListeSablonu.h"
#include "shell/FormAraclari.h"
#include "shell/Screens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace talvo {

// m_tur is kept as a reference, so `tur` must outlive the dialog; kasaRaporu() and bankaRaporu()
// return objects that live as long as the program.
TFKasaBankaRapor::TFKasaBankaRapor(const KasaRaporTuru& tur, QWidget* parent)
    : TFFinansRaporDialog(QString::fromLatin1(tur.bolum), parent), m_tur(tur)
{
    ekranKimligi(*this, QString::fromLatin1(tur.formAdi), tur.baslik, tur.formNo);
    KasaRaporService::alanlar(mt);
    FiltreAlanlari& a = alanlar();

    tarihSatiri(cb_Tarih, "cb_Tarih", QStringLiteral("TARİH"), EdtTarih1, "EdtTarih1", EdtTarih2, "EdtTarih2");

    EdtKasaNo = metinSatiri(cb_KasaNo, "cb_KasaNo", QString::fromUtf8(tur.kasaEtiketi), "EdtKasaNo");
    connectGuarded(aramaDugmesi(EdtKasaNo, "EdtKasaNoButton"), &QAction::triggered, this,
                   [this] { EdtKasaNoPropertiesButtonClick(); });

    EdtHesapNo = metinSatiri(cb_HesapNo, "cb_HesapNo", QStringLiteral("HESAP NO"), "EdtHesapNo");
    connectGuarded(aramaDugmesi(EdtHesapNo, "EdtHesapNoButton"), &QAction::triggered, this,
                   [this] { EdtHesapNoPropertiesButtonClick(); });

    durumSatiri(cb_DRM, "cb_DRM", QStringLiteral("DRM"), chb_Drm, "chb_Drm");

    cb_Tip = a.kutu("cb_Tip", QStringLiteral("TİP"));
    chb_Tip = a.liste("chb_Tip", {QStringLiteral("Tahsil"), QStringLiteral("Tediye")});
    filtreKutusu(cb_Tip, {chb_Tip});

    // these two reports tick nothing else with "Hepsi"
    cb_FiltrePB = filtrePbSatiri("cb_FiltrePB", QStringLiteral("Filtre PB"), false);
    cb_DokumPB = dokumPbSatiri("cb_DokumPB", QStringLiteral("Döküm PB"), QStringList{QStringLiteral("Hepsi")} + kDortParaBirimi, 1);
    // rowCount() is the index of the row after the last one; giving that empty row the stretch
    // keeps the filters together at the top.
    a.izgara()->setRowStretch(a.izgara()->rowCount(), 1);
}

TFKasaBankaRapor::~TFKasaBankaRapor()
{
    // The class name comes from m_tur because the derived part is already gone here: metaObject()
    // would name TFKasaBankaRapor for both reports.
    Screens::releaseInstance(QString::fromLatin1(m_tur.sinif), this);
}

KasaRaporFiltre TFKasaBankaRapor::filtre() const
{
    KasaRaporFiltre f;
    f.tarihli = girilenTarihler(cb_Tarih, EdtTarih1, EdtTarih2, f.ilk, f.son);
    f.kasaVar = girilenMetin(cb_KasaNo, EdtKasaNo, f.kasa);
    f.hesapVar = girilenMetin(cb_HesapNo, EdtHesapNo, f.hesap);
    f.drmVar = cb_DRM->isChecked();
    f.drm = durumOgeleri(chb_Drm);
    f.tipVar = cb_Tip->isChecked();
    // Index 1 is "Tediye", so the order of the entries in the constructor matters. The value
    // counts only when tipVar is set; otherwise both kinds are reported.
    f.tediye = chb_Tip->currentIndex() == 1;
    f.filtrePB = cb_FiltrePB->checkedCodes();
    f.dokumPB = cb_DokumPB->currentText();
    return f;
}

void TFKasaBankaRapor::EdtKasaNoPropertiesButtonClick()
{
    tekSecim(EdtKasaNo, KasaRaporService(*Dm, m_tur).kasaListesi(), QStringLiteral("hesapno"), QStringLiteral("60,120"));
}

void TFKasaBankaRapor::EdtHesapNoPropertiesButtonClick()
{
    // "hesapno" has to be a column that hesapListesi() selects.
    cokluSecim(EdtHesapNo, KasaRaporService(*Dm, m_tur).hesapListesi(), QStringLiteral("hesapno"),
               QStringLiteral("100,200"));
}

bool TFKasaBankaRapor::topla(const std::function<bool(int)>& devam)
{
    // The filters are read first, so a date that is refused ends the run before the service has
    // emptied the rows of the last one.
    const KasaRaporFiltre f = filtre();
    return KasaRaporService(*Dm, m_tur).topla(f, mt, kurEksigi, devam);
}

QString TFKasaBankaRapor::yerlesikSablon() const
{
    // The second entry of each line must be a field name from KasaRaporService::alanlar(). Two
    // columns share the heading "AÇIKLAMA": the counter account's title and the document's own
    // text.
    static const report::ListeKolonu kolonlar[] = {
        {"Tarih", "Tarih", 18, false},         {"H.No", "HareketNo", 14, false}, {"DRM", "Drm", 8, false},
        {"AÇIKLAMA", "HesapUnvan", 40, false}, {"AÇIKLAMA", "Aciklama", 40, false}, {"PB", "ParaBirimi", 8, false},
        {"Tutar", "Tutar", 22, true},          {"DPB", "DParaBirimi", 10, false},  {"DTutar", "DTutar", 22, true},
    };
    const report::ListeSablonu liste = report::listeSablonu(kolonlar);
    // A group breaks when KasaUnvan changes. The service writes the currency into that field, so
    // one account with TL and USD rows gets two groups, and "HESAP TOPLAM" does not mix currencies
    // in Tutar. This needs rows sorted by account and then currency, as sorgu() orders them. The
    // grand total band is laid out but not visible.
    return dikeyListeSablonu(
        7, 16, QString::fromUtf8(m_tur.raporBasligi),
        QStringLiteral("<text name=\"Zaman\" left=\"130\" top=\"8\" width=\"60\" height=\"5\" align=\"right\">[Date]</text>")
            + kKurEksikMetni,
        liste.basliklar,
        QStringLiteral(
            "<band type=\"groupHeader\" condition=\"frxDBDataset1.KasaUnvan\" height=\"6\">"
            "<text name=\"GrupBaslik\" left=\"0\" top=\"0\" width=\"190\" height=\"5\" bold=\"true\">"
            "[frxDBDataset1.KasaUnvan]  [frxDBDataset1.KasaNo]</text></band>"
            "<band type=\"masterData\" dataset=\"frxDBDataset1\" height=\"4.5\">%1</band>"
            "<band type=\"groupFooter\" height=\"6\"><text name=\"HesapToplam\" left=\"0\" top=\"0\" width=\"60\" "
            "height=\"5\" bold=\"true\">HESAP TOPLAM</text>%2</band>"
            "<band type=\"reportSummary\" name=\"GenelToplamBandi\" height=\"6\" visible=\"false\">"
            "<text name=\"GenelToplam\" left=\"0\" top=\"0\" width=\"60\" height=\"5\" bold=\"true\">GENEL TOPLAM</text>%3"
            "</band>")
            .arg(liste.satir, liste.toplamlar(QStringLiteral("Hesap")), liste.toplamlar(QStringLiteral("Genel"))));
}

} // namespace talvo
