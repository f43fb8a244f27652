/*
 * Runs the note status report from the dialog's filters to the printed page. topla reads the
 * filters into a SenetDurumFiltresi and lets SenetDurumService fill the shared table mt and the
 * totals in genel; raporuHazirla then hands genel to the report as variables, and yerlesikSablon
 * supplies the layout that prints both. The totals exist only after a completed topla, so it has
 * to run before raporuHazirla.
 */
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

TFSenetDurum::TFSenetDurum(QWidget* parent) : TFDurumRaporu(QStringLiteral("SenetDurum"), false, kPortfoyYerleri, parent)
{
    setObjectName(QStringLiteral("FSenetDurum"));
    setWindowTitle(QStringLiteral("SENET DURUM"));
    Tag = 174330;
    // The table gets its fields here, before any data is read. topla asks for them again through
    // the service, which leaves a table that already has fields alone.
    SenetDurumService::alanlar(mt);
    connectGuarded(aramaDugmesi(EdtAlindigiCari, "EdtAlindigiCariButton"), &QAction::triggered, this, [this] {
        cokluSecim(EdtAlindigiCari, QStringLiteral("select distinct geldigikartno from om_hr_bassenet"),
                   QStringLiteral("geldigikartno"), QStringLiteral("100"));
    });
    // the current-account edit is typed: no picker
    alanlar().izgara()->setRowStretch(alanlar().izgara()->rowCount(), 1);
    BtnCikis->setVisible(false);
}

TFSenetDurum::~TFSenetDurum()
{
    // Passing this along with the key tells the registry which instance is going away. The key has
    // to match the one the screen was registered under.
    Screens::releaseInstance(QStringLiteral("TFSenetDurum"), this);
}

SenetDurumFiltresi TFSenetDurum::filtre() const
{
    SenetDurumFiltresi f;
    filtreyiOku(f);
    return f;
}

// False means the reading was stopped; genel then still holds what it had before the call, because
// the service writes the totals last.
bool TFSenetDurum::topla(const std::function<bool(int)>& devam)
{
    const SenetDurumFiltresi f = filtre();
    return SenetDurumService(*Dm).topla(f, mt, kurEksigi, [](const QString& pb) { return bugununKuru(*Dm, pb); }, genel, devam);
}

void TFSenetDurum::raporuHazirla(report::Report& r)
{
    TFFinansRaporDialog::raporuHazirla(r);
    // The amounts are ready-made text, since a total may hold several currencies, as in "100,00
    // EUR  200,00 TL", which no single number could carry. The variable names have to match the
    // bracketed ones in yerlesikSablon.
    r.setVariable(QStringLiteral("GenelTutar"), genel.tutar);
    r.setVariable(QStringLiteral("GenelDTutar"), genel.dTutar);
    r.setVariable(QStringLiteral("GenelOrtVade"), genel.ortVade.isValid() ? fmt::dateToStr(genel.ortVade) : QString());
}

QString TFSenetDurum::yerlesikSablon() const
{
    // The second text of each entry has to be a field made by SenetDurumService::alanlar. The
    // widths add up to 188, which is also the right edge of GrupDTutar below (160 + 28), so a
    // wider column has to be paid for by another.
    static const report::ListeKolonu kolonlar[] = {
        {"Gel.Tarih", "Tarih", 16, false},   {"Bel.No", "BelgeNo", 14, false},   {"GeldiğiKartUnvan", "GeldigiKartUnvan", 38, false},
        {"SenetNo", "SenetNo", 16, false},   {"Kesideci", "Kesideci", 32, false}, {"Vade", "Vade", 16, false},
        {"PB", "ParaBirimi", 8, false},      {"Tutar", "Tutar", 20, true},       {"DPB", "DParaBirimi", 8, false},
        {"DTutar", "DTutar", 20, true},
    };
    const report::ListeSablonu liste = report::listeSablonu(kolonlar);
    // The group header breaks whenever SonYerHesapNo changes, so it relies on the query being
    // sorted by that account. Group figures come from fields repeated on each row and aren't
    // summed by the report. The %1 in the masterData band receives the row cells through arg, so
    // another numbered percent mark in this text would be taken for a place marker.
    return dikeyListeSablonu(
        7, 14, QStringLiteral("SENET DURUM"), kKurEksikMetni, liste.basliklar,
        QStringLiteral("<band type=\"groupHeader\" condition=\"frxDBDataset1.SonYerHesapNo\" height=\"6\">"
                       "<text name=\"GrupBaslik\" left=\"0\" top=\"0\" width=\"190\" height=\"5\" bold=\"true\">"
                       "Son Yer Hesap No : [frxDBDataset1.SonYerHesapNo]  [frxDBDataset1.SonYerHesapUnvan]</text></band>"
                       "<band type=\"masterData\" dataset=\"frxDBDataset1\" height=\"4.5\">%1</band>"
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
                       "[GenelDTutar]</text></band>")
            .arg(liste.satir));
}

} // namespace talvo
