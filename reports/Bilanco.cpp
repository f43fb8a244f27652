/*
 * Dialog for the balance reports, with the variant taken from a BilancoTuru: title, form number,
 * class name and report name all come from it. The constructor builds the filter controls, filtre
 * turns their state into a BilancoFiltresi, and topla hands that to BilancoService, which fills
 * the shared table mt. kitap works on the same table, so it needs a finished topla, and
 * yerlesikSablon supplies the layout for printing.
 */
#include "reports/Bilanco.h"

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
#include <QPushButton>

namespace talvo {

TFBilancoDialog::TFBilancoDialog(const BilancoTuru& tur, QWidget* parent)
    : TFFinansRaporDialog(QLatin1String(tur.bolum), parent), m_tur(tur)
{
    // The identity uses the class name without its first character, while the destructor releases
    // the instance under the full name.
    ekranKimligi(*this, QLatin1String(tur.sinif).mid(1), tur.baslik, tur.formNo);
    BilancoService::alanlar(mt);
    BtnExcel = excelDugmesi();
    // The inherited filter area, not to be confused with BilancoService::alanlar above, which sets
    // up the fields of mt.
    FiltreAlanlari& a = alanlar();

    tarihSatiri(chb_Tarih, "chb_Tarih", QStringLiteral("TARİH"), Ed_Tarih1, "Ed_Tarih1", Ed_Tarih2, "Ed_Tarih2");

    ed_KartNo = metinSatiri(chb_KartNo, "chb_KartNo", QStringLiteral("HESAP NO"), "ed_KartNo");
    // The search button is attached to ed_KartNo, so the line edit has to be created first.
    connectGuarded(aramaDugmesi(ed_KartNo, "ed_KartNoButton"), &QAction::triggered, this,
                   [this] { ed_KartNoPropertiesButtonClick(); });

    durumSatiri(chb_DRM, "chb_DRM", QStringLiteral("DRM"), ccb_Drm, "ccb_Drm");

    chb_Duzey = a.kutu("chb_Duzey", QStringLiteral("DUZEY"));
    ccb_Duzey = a.isaretListesi("ccb_Duzey", {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                                              QStringLiteral("5")});
    filtreKutusu(chb_Duzey, {ccb_Duzey});

    chb_DevirEtkilesin = a.kutu("chb_DevirEtkilesin", QStringLiteral("Devir Tutarları Toplamı Etkilesin"));
    a.satir(chb_DevirEtkilesin, {});

    ccb_FiltreParaBirimi = filtrePbSatiri("ccb_FiltreParaBirimi", QStringLiteral("Filtre Para Birimi"));
    cb_DokumParaBirimi = dokumPbSatiri("cb_DokumParaBirimi", QStringLiteral("Döküm Para Birimi"),
                                       QStringList{QStringLiteral("Hepsi")} + kDortParaBirimi, 1);
    // Must stay last: rowCount is then one past the final filter row, and the spare height gathers
    // below the filters instead of spreading between them.
    a.izgara()->setRowStretch(a.izgara()->rowCount(), 1);
}

TFBilancoDialog::~TFBilancoDialog()
{
    Screens::releaseInstance(QLatin1String(m_tur.sinif), this);
}

void TFBilancoDialog::ed_KartNoPropertiesButtonClick()
{
    cokluSecim(ed_KartNo, QStringLiteral("select HesapNo, Unvan, DUZEY, FLGALT from om_kr_hesapplani"), QStringLiteral("HesapNo"),
               QStringLiteral("100,140,60,60"));
}

// The status, level and currency lists are read whether or not their boxes are ticked, so drm and
// duzeyler mean something only together with drmVar and duzeyVar.
BilancoFiltresi TFBilancoDialog::filtre() const
{
    BilancoFiltresi f;
    f.tarihVar = girilenTarihler(chb_Tarih, Ed_Tarih1, Ed_Tarih2, f.ilk, f.son);
    f.hesapVar = girilenMetin(chb_KartNo, ed_KartNo, f.hesap);
    f.drmVar = chb_DRM->isChecked();
    f.drm = durumOgeleri(ccb_Drm);
    f.duzeyVar = chb_Duzey->isChecked();
    for (const QString& d : ccb_Duzey->checkedCodes())
        f.duzeyler << d.toInt();
    f.devirEtkilesin = chb_DevirEtkilesin->isChecked();
    f.filtrePB = ccb_FiltreParaBirimi->checkedCodes();
    f.dokumPB = cb_DokumParaBirimi->currentText();
    return f;
}

// The filter is read once before the work starts, so changes to the controls during a run do not
// affect it.
bool TFBilancoDialog::topla(const std::function<bool(int)>& devam)
{
    const BilancoFiltresi f = filtre();
    return BilancoService(*Dm, m_tur).topla(f, mt, devam);
}

// The ticked levels are passed through toplamDuzeyi, which reduces them to the one value the
// workbook is built with.
std::optional<RaporKitabi> TFBilancoDialog::kitap() const
{
    QList<int> duzeyler;
    for (const QString& d : ccb_Duzey->checkedCodes())
        duzeyler << d.toInt();
    return BilancoService(*Dm, m_tur).kitap(mt, BilancoService::toplamDuzeyi(duzeyler));
}

QString TFBilancoDialog::yerlesikSablon() const
{
    // The field names must exist in mt. The widths 40, 90, 30 and 30 fill 190, the same right edge
    // at which the page number box ends (170 plus 20).
    static const report::ListeKolonu kolonlar[] = {
        {"HesapNo", "HesapNo", 40, false},
        {"Unvan", "Unvan", 90, false},
        {"OncekiDonem", "Devir", 30, true},
        {"SonrakiDonem", "Bakiye", 30, true},
    };
    const report::ListeSablonu liste = report::listeSablonu(kolonlar);
    // Currency is the outer group and AP the inner one, so the rows have to arrive ordered by
    // ParaBirimi and then AP for each heading to stand once.
    return dikeyListeSablonu(
        8, 14, QString::fromUtf8(m_tur.rapor), kKurEksikMetni, liste.basliklar,
        QStringLiteral("<band type=\"groupHeader\" condition=\"frxDBDataset1.ParaBirimi\" height=\"6\">"
                       "<text name=\"GrupPB\" left=\"0\" top=\"0\" width=\"60\" height=\"5\" bold=\"true\" color=\"#FF0000\">"
                       "[frxDBDataset1.ParaBirimi]</text></band>"
                       "<band type=\"groupHeader\" condition=\"frxDBDataset1.AP\" height=\"6\">"
                       "<text name=\"GrupAP\" left=\"0\" top=\"0\" width=\"60\" height=\"5\" bold=\"true\" color=\"#0000FF\">"
                       "[frxDBDataset1.AP]</text></band>"
                       "<band type=\"masterData\" dataset=\"frxDBDataset1\" height=\"4.5\">%1</band>"
                       "<band type=\"pageFooter\" height=\"6\"><text name=\"Sayfa\" left=\"170\" top=\"0\" width=\"20\" height=\"5\" "
                       "align=\"right\">[Page]</text></band>")
            .arg(liste.satir));
}

} // namespace talvo
