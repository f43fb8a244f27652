// The printed sewing sheet of TFDikimTalimati: the template "DikimTalimati" filled from the
// instruction shown (its dataset "dikim" and the named texts and pictures).
#include "production/DikimTalimati.h"

#include "core/Bicimler.h"
#include "core/Dm.h"
#include "core/ResimServisi.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/MemTable.h"
#include "products/BakimSimgeleri.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Onizleme.h"

#include <QDir>
#include <QFile>
#include <QPainter>

namespace talvo {

namespace {

// Objects the sheet cannot do without.
QStringList gerekliNesneler()
{
    // Names built by the loops below follow the numbering used when the sheet is filled: seven
    // picture boxes, the first without a number, and eight columns for each prefix. A new column
    // set belongs here too, so that a template lacking it is refused up front. imgYikTal is left
    // out on purpose of being optional; it is tested where it is drawn.
    QStringList out{QStringLiteral("imglogo"),    QStringLiteral("EdtIstasyon"), QStringLiteral("EdtFason"),
                    QStringLiteral("EdtYikTal"),  QStringLiteral("EdtHamMad"),   QStringLiteral("EdtOlcu"),
                    QStringLiteral("VBToplam"),   QStringLiteral("VBDipToplam")};
    for (const char* p : {"imgresim"})
        out << QLatin1String(p);
    for (int i = 2; i <= 7; ++i)
        out << QStringLiteral("imgresim%1").arg(i);
    for (const char* p : {"Beden", "Deger", "Varyant", "VDeger", "VBeden", "VBDeger", "ABeden", "ADeger"})
        for (int i = 1; i <= 8; ++i)
            out << QStringLiteral("%1%2").arg(QLatin1String(p)).arg(i);
    return out;
}

// Stands in for a picture that could not be loaded, so the template's own image does not show in
// its place.
QImage bos()
{
    return QImage(ResimServisi::bosResim(Dm->ExeYolu));
}

} // namespace

// Fills the template from two sources: rows stored under the shown number, read through the
// service, and the form's current fields and grids, which decide what is ticked. The work is
// therefore limited to the Gozat state. Any missing template file or object ends it before a page
// is shown.
void TFDikimTalimati::BtnYazdirClick()
{
    if (glbDurum != Gozat)
        return;
    try {
        const qint64 no = Edthareketno->text().trimmed().toLongLong();
        DikimTalimatiService sv = servis();
        const QString simgeler = sv.FillYikamatal(YikTal);
        const QString dosya = TFOnizleme::sablonDosyasi(QStringLiteral("DikimTalimati"));
        if (dosya.isEmpty())
            return;
        TFOnizleme onizleme(this);
        report::Report& r = onizleme.frxReport1;
        r.load(dosya);
        // The check runs before the first object is filled and stops at the first missing name,
        // which is reported together with the template file.
        for (const QString& ad : gerekliNesneler())
            if (!r.hasObject(ad)) {
                Dialogs::showMessage(QStringLiteral("Rapor şablonunda \"%1\" nesnesi yok: %2").arg(ad, dosya));
                return;
            }
        // Declared at the level of the whole try block, so the data stays alive through prepare
        // and the page display.
        MemTable dikim;
        sv.dikimVerisi(no, dikim);
        r.setDataset(QStringLiteral("dikim"), dikim);

        QImage logo(QDir(Dm->ExeYolu).filePath(QStringLiteral("Picture/sirket.png")));
        r.setPicture(QStringLiteral("imglogo"), logo.isNull() ? bos() : logo);
        const QString klasor = userPrefs().glbResimYolu;
        const QStringList kutular{QStringLiteral("imgresim"),  QStringLiteral("imgresim2"), QStringLiteral("imgresim3"),
                                  QStringLiteral("imgresim4"), QStringLiteral("imgresim5"), QStringLiteral("imgresim6"),
                                  QStringLiteral("imgresim7")};
        // Three cases follow from the picture folder: a local folder loads files, a web address
        // downloads, and a blank setting leaves the seven boxes as the template has them.
        if (!klasor.trimmed().isEmpty() && !ResimServisi::webAdresiMi(klasor)) {
            // The order must match kutular index by index: ResimYolu goes to imgresim and eresim2,
            // at index 4, to imgresim5.
            const QStringList adlar{ResimYolu, ResimYolu2, ResimYolu3, ResimYolu4, eresim2, eresim3, eresim4};
            for (int i = 0; i < kutular.size(); ++i) {
                QImage img;
                if (!adlar.at(i).trimmed().isEmpty())
                    img = QImage(ResimServisi::yol(klasor, adlar.at(i)));
                r.setPicture(kutular.at(i), img.isNull() ? bos() : img);
            }
        } else if (!klasor.trimmed().isEmpty()) {
            const QStringList web = sv.webResimleri(ModelKod);
            for (int i = 0; i < kutular.size(); ++i) {
                // With no web pictures at all, each box is blanked. Once there is at least one,
                // boxes past the end of the list and names that are not web pictures keep the
                // template's image.
                if (web.isEmpty()) {
                    r.setPicture(kutular.at(i), bos());
                    continue;
                }
                if (i >= web.size() || !ResimServisi::webResmiMi(web.at(i)))
                    continue;
                try {
                    const QImage img = ResimServisi::webdenOku(klasor, web.at(i));
                    if (!img.isNull())
                        r.setPicture(kutular.at(i), img);
                } catch (const Abort&) {
                    // Abort has to leave the loop and the print, so it is passed on, while another
                    // Error affects only the current box.
                    throw;
                } catch (const Error&) {
                    // an unreachable picture keeps the template's
                }
            }
        }
        r.setText(QStringLiteral("EdtIstasyon"), SLIstasyon.join(u'\n'));
        r.setText(QStringLiteral("EdtFason"), SLVFason.join(u'\n'));
        r.setText(QStringLiteral("EdtYikTal"), simgeler);
        r.setText(QStringLiteral("EdtHamMad"), HamMad);
        // Each symbol gets a 60 pixel square, so "ABCDE" makes an image of 300 by 60. The test for
        // empty text avoids painting on an image of zero width.
        if (r.hasObject(QStringLiteral("imgYikTal")) && !simgeler.isEmpty()) {
            QImage img(simgeler.size() * 60, 60, QImage::Format_ARGB32);
            img.fill(Qt::white);
            QPainter p(&img);
            bakimSimgeleriCiz(p, QRectF(0, 0, img.width(), img.height()), simgeler, 54);
            // Painting must be finished before the image is handed to the report.
            p.end();
            r.setPicture(QStringLiteral("imgYikTal"), img);
        }

        // size headers: the pattern's or the kind's, the first eight printed
        const QList<DikimBeden> bedenler = m_vAsorti ? sv.desenBedenleri(m_asorKal) : sv.cinsBedenleri(CinsKod);
        // Columns without a size receive an empty text, which replaces whatever the template holds
        // there; sizes after the eighth are not printed.
        for (int i = 0; i < 8; ++i) {
            const QString b = i < bedenler.size() ? bedenler.at(i).beden : QString();
            for (const char* p : {"Beden", "VBeden", "ABeden"})
                r.setText(QStringLiteral("%1%2").arg(QLatin1String(p)).arg(i + 1), b);
        }
        // An empty pattern switches off the size filter in bedenDegerleri and varyantToplami, so
        // the values follow the same choice of sizes as the headings.
        const QString desen = m_vAsorti ? m_asorKal : QString();

        // measurement chart: the ticked names with their values placed by order
        QStringList olcuSatirlari;
        // Holds one list of lines per size column, with a line for each ticked measurement. Joined
        // by line breaks, they stand beside the names in EdtOlcu.
        QList<QStringList> degerler(8);
        for (int row = 0; row < mt->rowCount(); ++row) {
            if (!mt->value(row, QStringLiteral("Deger")).toBool())
                continue;
            const QString ad = mt->value(row, QStringLiteral("Olcu")).toString();
            olcuSatirlari << ad;
            const QList<double> d = sv.bedenDegerleri(no, CinsKod, ModelKod, ad, desen);
            // A missing value still adds an empty line. If the second measurement has only five
            // values, columns 6 to 8 get a blank second line and the third measurement stays on
            // line three.
            for (int i = 0; i < 8; ++i)
                degerler[i] << (i < d.size() ? fmt::formatFloat(bicim::kBirHane, d.at(i)) : QString());
        }
        r.setText(QStringLiteral("EdtOlcu"), olcuSatirlari.join(u'\n'));
        for (int i = 0; i < 8; ++i)
            r.setText(QStringLiteral("Deger%1").arg(i + 1), degerler.at(i).join(u'\n'));

        // variants: names by position, values of the marked rows, the last variant's quantities
        const QList<DikimVaryant> varyantlar = sv.varyantlar(no, CinsKod, ModelKod);
        QString sonVaryant;
        for (int i = 0; i < 8; ++i)
            r.setText(QStringLiteral("Varyant%1").arg(i + 1), i < varyantlar.size() ? varyantlar.at(i).varyant : QString());
        if (!varyantlar.isEmpty())
            sonVaryant = varyantlar.last().varyant;
        QList<QStringList> vDegerler(8);
        for (int row = 0; row < mtVaryant->rowCount(); ++row) {
            const int vno = mtVaryant->value(row, QStringLiteral("No")).toInt();
            // The variant number selects the column, so only 1 to 8 can be printed: number 3 goes
            // to index 2, shown in VDeger3. Skipping others also keeps the index inside the list.
            if (!mtVaryant->value(row, QStringLiteral("Deger")).toBool() || vno < 1 || vno > 8)
                continue;
            vDegerler[vno - 1] << sv.varyantDegerleri(no, CinsKod, ModelKod,
                                                      mtVaryant->value(row, QStringLiteral("Varyant")).toString());
        }
        for (int i = 0; i < 8; ++i)
            r.setText(QStringLiteral("VDeger%1").arg(i + 1), vDegerler.at(i).join(u'\n'));

        const QList<DikimBeden> asorti = sv.asorti(no, CinsKod, ModelKod);
        for (int i = 0; i < 8; ++i)
            r.setText(QStringLiteral("ADeger%1").arg(i + 1),
                      i < asorti.size() ? fmt::formatFloat(bicim::kTam, asorti.at(i).adet) : QString());

        QStringList toplamlar;
        QList<QStringList> vbDegerler(8);
        // Each value of the last variant makes one line: its quantities across the size columns
        // and their sum in VBToplam. Quantities of 10, 20 and 5 give 35. The sum takes in sizes
        // after the eighth, though these have no column.
        for (const QString& deger : sv.varyantDegerleri(no, CinsKod, ModelKod, sonVaryant)) {
            const QList<double> adetler = sv.bedenAdetleri(no, CinsKod, ModelKod, sonVaryant, deger);
            double toplam = 0;
            for (double a : adetler)
                toplam += a;
            toplamlar << fmt::formatFloat(bicim::kTam, toplam);
            for (int i = 0; i < 8; ++i)
                vbDegerler[i] << (i < adetler.size() ? fmt::formatFloat(bicim::kTam, adetler.at(i)) : QString());
        }
        r.setText(QStringLiteral("VBToplam"), toplamlar.join(u'\n'));
        for (int i = 0; i < 8; ++i)
            r.setText(QStringLiteral("VBDeger%1").arg(i + 1), vbDegerler.at(i).join(u'\n'));
        // The grand total comes from its own query, limited to the pattern's sizes when there is
        // one. The line totals above have no such limit, so the two can differ.
        r.setText(QStringLiteral("VBDipToplam"),
                  fmt::formatFloat(bicim::kTam, sv.varyantToplami(no, CinsKod, ModelKod, sonVaryant, desen)));
        // The pages are built from the texts and pictures set so far, so anything to be printed
        // must be set above this line.
        r.prepare();
        onizleme.Tip = QStringLiteral("DikimTalimati");
        onizleme.HareketNo = int(no);
        onizleme.ModelKod = ModelKod;
        sayfaGosterici()(onizleme);
    } catch (const Abort&) {
        // Abort is passed on without a message; another Error is shown to the user and ends the
        // print.
        throw;
    } catch (const Error& e) {
        Dialogs::showError(QStringLiteral("Yazdırma Tamamlanamadı!"), e);
    }
}

} // namespace talvo
