/*
 * Runs the account statement report: it checks the filter, collects the rows into the form's
 * table, shows them in a preview and can then mail that report. The preview object outlives its
 * modal display, because the mail step exports from it. The layout comes from a template file or
 * from the XML built here, and both address the rows as frxDBDataset1. Filter, progress display
 * and mailing come from the base class.
 */
#include "accounts/CariEkstre.h"

#include "accounts/CariEkstreService.h"
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "platform/report/ListeSablonu.h"
#include "platform/report/Report.h"
#include "shell/Onizleme.h"
#include "shell/Screens.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QProgressDialog>
#include <QPushButton>
#include <QSet>

namespace talvo {

// The base class gets the two static functions as pointers, so it can ask for this report's
// template without knowing this class.
TFCariEkstre::TFCariEkstre(QWidget* parent)
    : TFCariEkstreTaban(QStringLiteral("CariEkstre"), false, &sablonDosyasi, &yerlesikSablon, parent)
{
    setObjectName(QStringLiteral("FCariEkstre"));
    setWindowTitle(QStringLiteral("CARI EKSTRE"));
    Tag = 182200;
    CariEkstreService::alanlar(mt);
}

// Clears the registered instance only if it is this form; otherwise another form registered under
// the name would be lost, and without it a dangling pointer would remain.
TFCariEkstre::~TFCariEkstre()
{
    if (Screens::instance(QStringLiteral("TFCariEkstre")) == this)
        Screens::setInstance(QStringLiteral("TFCariEkstre"), nullptr);
}

// Works without the data module too: the program folder is then passed as an empty string.
QString TFCariEkstre::sablonDosyasi()
{
    return report::templateFile(QStringLiteral("CariEkstre"), Dm ? Dm->ExeYolu : QString());
}

QString TFCariEkstre::yerlesikSablon()
{
    // The field names must match those of the table given to the report. The widths add up to 174,
    // which stays inside the 190 left on an A4 page of 210 after margins of 10 on both sides.
    static const report::ListeKolonu kolonlar[] = {
        {"Tarih", "Tarih", 15, false},      {"Açıklama", "Aciklama", 30, false}, {"Drm", "Drm", 8, false},
        {"Karşılıksız", "Karsiliksiz", 8, false}, {"PB", "ParaBirimi", 8, false}, {"Borc", "Borc", 16, true},
        {"Alacak", "Alacak", 16, true},     {"Bakiye", "Bakiye", 16, true},      {"DPB", "DParaBirimi", 8, false},
        {"DBorc", "DBorc", 16, true},       {"DAlacak", "DAlacak", 16, true},    {"DBakiye", "DBakiye", 17, true},
    };
    const report::ListeSablonu liste = report::listeSablonu(kolonlar);
    // Makes the sums for both the account footer and the report's end; the prefix tells the two
    // sets apart. The balance columns are left out, since only debits and credits are summed.
    const auto toplamlar = [&](const QString& ad) {
        return liste.toplamlar(ad, {QStringLiteral("Borc"), QStringLiteral("Alacak"), QStringLiteral("DBorc"), QStringLiteral("DAlacak")},
                               QStringLiteral(" color=\"#ff0000\""));
    };
    // The four placeholders take the column headings, the data row, the account sums and the grand
    // sums, in that order.
    return QStringLiteral(
               "<report><page size=\"A4\" orientation=\"portrait\" margins=\"10\" font=\"Arial\" font-size=\"7\">"
               "<band type=\"reportTitle\" height=\"10\"><text name=\"Baslik\" left=\"0\" top=\"0\" width=\"190\" "
               "height=\"8\" align=\"center\" bold=\"true\" size=\"12\">CARİ EKSTRE</text></band>"
               "<band type=\"pageHeader\" height=\"6\">%1</band>"
               "<band type=\"groupHeader\" condition=\"frxDBDataset1.CariNo\" height=\"6\">"
               "<text name=\"GrupBaslik\" left=\"0\" top=\"0\" width=\"190\" height=\"5\" bold=\"true\" color=\"#ff0000\">"
               "[frxDBDataset1.CariNo] - [frxDBDataset1.CariUnvan]</text></band>"
               "<band type=\"masterData\" dataset=\"frxDBDataset1\" height=\"4.5\">%2</band>"
               "<band type=\"groupFooter\" height=\"6\"><text name=\"CariToplam\" left=\"0\" top=\"0\" width=\"60\" "
               "height=\"5\" bold=\"true\" color=\"#ff0000\">CARİ TOPLAM</text>%3</band>"
               "<band type=\"reportSummary\" height=\"6\"><text name=\"GenelToplam\" left=\"0\" top=\"0\" width=\"60\" "
               "height=\"5\" bold=\"true\">GENEL TOPLAM</text>%4</band>"
               "</page></report>")
        .arg(liste.basliklar, liste.satir, toplamlar(QStringLiteral("Grup")), toplamlar(QStringLiteral("Genel")));
}

// Any other value leaves the current layout in place, so an unset preset does no harm to the
// default "1".
void TFCariEkstre::onAyarUygula(const CariEkstreOnAyar& o)
{
    if (o.bicim == QLatin1String("1") || o.bicim == QLatin1String("2"))
        Bicim = o.bicim;
}

// Returns false when the filter is refused or the collecting run reports false; in both cases no
// new preview is built. The template is loaded and the table attached before prepare, which needs
// both to lay out the pages.
bool TFCariEkstre::calistir(int)
{
    const CariEkstreFiltre f = filtre();
    if (!filtreGecerli(f))
        return false;
    const CariEkstreFiltreService fs(kartyetkim);
    CariEkstreService s(*Dm, fs);

    if (!ilerlemeyle([&](const std::function<bool(int)>& devam) { return s.topla(f, Bicim, mt, devam); }))
        return false;

    // Kept in a member and not in a local, so that mailAdimi can export this report after the
    // modal preview has closed. Assigning it destroys the preview of an earlier run.
    m_onizleme = std::make_unique<TFOnizleme>(this);
    report::Report& r = m_onizleme->frxReport1;
    sablonYukle(r, sablonDosyasi(), yerlesikSablon(), QStringLiteral("CariEkstre"));
    r.setDataset(QStringLiteral("frxDBDataset1"), mt);
    r.prepare();
    m_onizleme->Tip = QStringLiteral("CariEkstre");
    modal(*m_onizleme);
    return true;
}

// Does nothing unless mailing is ticked and a preview exists, so calistir must have come that far
// first.
void TFCariEkstre::mailAdimi(int)
{
    if (!chbMail->isChecked() || !m_onizleme)
        return;
    // one account proposes its address; a statement of several proposes none
    QSet<QString> cariler;
    for (int i = 0; i < mt.rowCount(); ++i)
        cariler.insert(mt.value(i, QStringLiteral("CariNo")).toString());
    // With no rows the set is empty and the account stays empty too, just as with several
    // accounts.
    const QString cari = cariler.size() == 1 ? *cariler.cbegin() : QString();
    report::Report& r = m_onizleme->frxReport1;
    const bool excel = cbMail->currentText() == QLatin1String("Excel");
    // Exports in the chosen format to the path it is given and returns the path of the file.
    // Anything but "Excel" in the box means PDF, and the extension passed to mailGonder follows
    // the same flag, so name and content agree.
    const auto yaz = [&](const QString& yol) {
        if (excel)
            return r.exportXlsx(yol);
        r.exportPdf(yol);
        return yol;
    };
    mailGonder(QStringLiteral("CariEkstre"), excel ? QStringLiteral("xlsx") : QStringLiteral("pdf"), cari, yaz);
}


} // namespace talvo
