// The purchase order's and offer's extras: the offer's workbook import, the model picture
// and printing.
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "platform/SheetReader.h"
#include "platform/report/Report.h"
#include "core/ResimServisi.h"
#include "purchasing/SatinAlmaFoy.h"
#include "purchasing/SatinAlmaSiparis.h"
#include "shell/DesktopPrograms.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Onizleme.h"

#include <QDir>
#include <QImage>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QScopedValueRollback>

namespace talvo {

// Fills offer lines from a workbook, finds and shows a model's picture, and hands the shown
// document to the report preview. The import goes through the same row calls as the stock-card
// picker, with AutoEdit raised while it writes cells. modelResmi is the one source of pictures,
// used by the grid's double click and by the print. ModelResmi carries the local path from the
// grid's double click to the one on the picture, so it has to be cleared before each lookup.
// Import needs an add or change mode, while printing and opening the picture need browse mode.
void TFSatinAlmaSiparis::ExcelImport()
{
    if (!m_tur.teklif || (glbDurum != Ekle && glbDurum != Degistir))
        return;
    const std::optional<QString> cevap = Dialogs::inputQuery(QStringLiteral("Lütfen Aktarılacak Satır Sayısını Giriniz"),
                                                             QStringLiteral("Seçim Onay."), QString());
    bool ok = false;
    int n = cevap ? cevap->trimmed().toInt(&ok) : 0;
    // The number counts sheet rows with the heading included: the default 10 gives r = 1 to 9, so
    // at most nine lines from sheet rows 2 to 10.
    if (!ok)
        n = 10;   // empty, not a number or cancelled
    const QDir klasor(Dm->ExeYolu);
    QString dosya = klasor.filePath(QStringLiteral("SiparisExcel.xls"));
    // The .xls wins when both exist. With neither, the path stays on .xls, and that is the name
    // the message shows.
    if (!QFileInfo::exists(dosya) && QFileInfo::exists(klasor.filePath(QStringLiteral("SiparisExcel.xlsx"))))
        dosya = klasor.filePath(QStringLiteral("SiparisExcel.xlsx"));
    if (!QFileInfo::exists(dosya)) {
        Dialogs::showMessage(QStringLiteral("Aktarılacak çalışma kitabı bulunamadı: %1").arg(dosya));
        return;
    }
    // read in one pass: nothing stays open while the lines are filled
    const std::unique_ptr<SheetReader> sayfa = SheetReader::open(dosya);
    // A line still being edited is posted first, and if it is refused the import ends before
    // adding anything.
    if (!dbgTV->postRow())
        return;
    // Capped by the rows the sheet really has: an answer of 50 on a sheet of 6 rows gives son = 6
    // and five lines. Zero or a negative answer gives no pass through the loop.
    const int son = qMin(n, sayfa->rowCount());
    QProgressDialog ilerleme(QStringLiteral("Teklif satırları aktarılıyor..."), QStringLiteral("Vazgeç"), 0,
                             qMax(0, son - 1), this);
    ilerleme.setMinimumDuration(500);
    // a failing row leaves the line rules on, with the rows taken before
    const auto kapat = qScopeGuard([this] { AutoEdit = false; });
    for (int r = 1; r < son; ++r) {
        ilerleme.setValue(r - 1);
        if (ilerleme.wasCanceled())
            break;
        const auto hucre = [&](int c) { return sayfa->cell(r, c).trimmed(); };
        const double miktar = fmt::strToFloat(hucre(4)), fiyat = fmt::strToFloat(hucre(5)),
                     tutar = fmt::strToFloat(hucre(6));
        if (!satirBaslat())
            return;
        const int row = dbgTV->currentRow();
        // Raised after the row is started and before its first cell is written, so that the rules
        // for a changed barcode or model do not put their defaults over the workbook's values.
        AutoEdit = true;
        const QString stok = hucre(2);
        // Tutar is taken from the sheet's seventh column, not worked out from quantity and price.
        // As the VAT rate is 0, TopTutar equals it. The title comes from the stock code, not from
        // the sheet.
        const QVariantMap v{{QStringLiteral("ModelKod"), hucre(0)},  {QStringLiteral("BarkodNo"), hucre(1)},
                            {QStringLiteral("StokKod"), stok},       {QStringLiteral("StokUnvan"), Dm->GetStokKodUnvanList(stok)},
                            {QStringLiteral("PB"), hucre(3)},        {QStringLiteral("Miktar"), miktar},
                            {QStringLiteral("BirimFiyat"), fiyat},   {QStringLiteral("Tutar"), tutar},
                            {QStringLiteral("KdvOran"), 0},          {QStringLiteral("KdvTutar"), 0.0},
                            {QStringLiteral("TopTutar"), tutar},     {QStringLiteral("Durum"), m_tur.durumlar.first()}};
        for (auto it = v.cbegin(); it != v.cend(); ++it)
            mtSatis->setValue(row, it.key(), it.value());
        // Posted with AutoEdit still on; it goes off only afterwards, before the next row is
        // started.
        if (!dbgTV->postRow())
            return;
        AutoEdit = false;
    }
    ilerleme.setValue(ilerleme.maximum());
    // the workbook was read and closed: the user sees it in the desktop's program
    DesktopPrograms::openFile(dosya);
}

// `dosya` is written only when a local picture file is found. On the placeholder, web and failure
// paths it keeps its old content, so a caller that reuses the variable must clear it first.
QImage TFSatinAlmaSiparis::modelResmi(const QString& model, QString* dosya)
{
    const QString klasor = userPrefs().glbResimYolu.trimmed();
    const QString bos = ResimServisi::bosResim(Dm->ExeYolu);
    const auto bosResim = [&] { return QFileInfo::exists(bos) ? QImage(bos) : QImage(); };
    if (klasor.isEmpty())
        return bosResim();
    if (!ResimServisi::webAdresiMi(klasor)) {
        // only the file-name part of the stored name, inside the picture folder
        const QString yol = ResimServisi::yol(klasor, Dm->GetModelResimList(model).trimmed());
        if (yol.isEmpty() || !QFileInfo::exists(yol))
            return bosResim();
        if (dosya)
            *dosya = yol;
        return QImage(yol);
    }
    // Web pictures are looked up by model in the kiosk table, lowest id first. No row and an empty
    // name both end in the placeholder.
    const QString ad = Dm->DbBaglanti
                           .scalar(QStringLiteral("Select First 1 resimadi From sss_kr_modelkioks Where modelkod=:m "
                                                  "Order By id"),
                                   {{QStringLiteral("m"), model}})
                           .toString()
                           .trimmed();
    if (ad.isEmpty())
        return bosResim();
    try {
        // a failed download leaves the picture empty
        return ResimServisi::webdenOku(klasor, ad);
    } catch (const Abort&) {
        // Abort travels on to the caller, while any other Error turns into a null image and not
        // into the placeholder, so callers have to test isNull.
        throw;
    } catch (const Error&) {
        return {};
    }
}

void TFSatinAlmaSiparis::dbgTVDblClick()
{
    const int row = dbgTV->currentRow();
    if (row < 0 || mtSatis->rowCount() == 0 || m_tur.teklif)
        return;
    // Without this, a model that has no local file would leave the previous model's path here, and
    // a double click on the picture would open the wrong file.
    ModelResmi.clear();
    const QImage resim = modelResmi(mtSatis->value(row, QStringLiteral("ModelKod")).toString().trimmed(), &ModelResmi);
    // A null image leaves the label as it was; the path is already empty by then, so
    // ImgResimDblClick opens nothing.
    if (!resim.isNull())
        ImgResim->setPixmap(QPixmap::fromImage(resim));
}

void TFSatinAlmaSiparis::ImgResimDblClick()
{
    if (glbDurum != Gozat || ModelResmi.isEmpty())
        return;
    static const QStringList kResimler{QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                       QStringLiteral("bmp"), QStringLiteral("gif")};
    // only a picture file of the picture folder opens, with the desktop's program
    const QFileInfo f(ModelResmi);
    // Both sides are resolved to canonical paths, so links and relative parts do not matter. The
    // file must lie directly in the folder: one in a subfolder has a different parent and is not
    // opened.
    if (!kResimler.contains(f.suffix().toLower())
        || QFileInfo(f.absolutePath()).canonicalFilePath() != QFileInfo(userPrefs().glbResimYolu).canonicalFilePath())
        return;
    DesktopPrograms::openFile(ModelResmi);
}

void TFSatinAlmaSiparis::BtnYazdirClick()
{
    // The template reads the document from the database by its number, so printing waits until
    // nothing is being entered.
    if (glbDurum != Gozat)
        return;
    const QString dosya = report::templateFile(QString::fromLatin1(m_tur.sablon), Dm->ExeYolu);
    if (!QFileInfo::exists(dosya)) {
        Dialogs::showMessage(QStringLiteral("Rapor şablonu bulunamadı: %1").arg(dosya));
        return;
    }
    TFOnizleme o(this);
    o.frxReport1.load(dosya);
    o.frxReport1.setConnection(&Dm->DbBaglanti);
    // Parameters, memos and picture must all be set before prepare builds the pages.
    o.frxReport1.setParam(QStringLiteral("satis"), QStringLiteral("hareketno"), Edthareketno->text().trimmed().toLongLong());
    o.frxReport1.setParam(QStringLiteral("cari"), QStringLiteral("carino"), EdtcariNo->text().trimmed());
    o.frxReport1.setText(QStringLiteral("EdtYetkili"), EdtYetkili->text());
    o.frxReport1.setText(QStringLiteral("EdtTelefon"), EdtTelefon->text());
    o.frxReport1.setText(QStringLiteral("EdtEPosta"), EdtEPosta->text());
    if (m_tur.satis && !m_tur.teklif && mtSatis->rowCount() > 0)
        o.frxReport1.setPicture(QStringLiteral("EdtResim"),
                                modelResmi(mtSatis->value(0, QStringLiteral("ModelKod")).toString().trimmed()));
    o.frxReport1.prepare();
    // Purchase is tested first, so a purchase offer gets the same Tip as a purchase order; only
    // sales tells offer and order apart.
    o.Tip = !m_tur.satis ? QStringLiteral("SatinAlmaSiparis")
            : m_tur.teklif ? QStringLiteral("SatisSiparisTeklif")
                           : QStringLiteral("SatisSiparis");
    o.CariUnvan = EdtcariUnvan->text();
    o.HareketNo = Edthareketno->text().trimmed().toInt();
    SatinAlmaFoy::onizleyici()(o);
}

void TFSatinAlmaSiparis::btn1Click()
{
    if (glbDurum == Bos)
        return;
    TFOnizleme::sablonuDuzenle(QString::fromLatin1(m_tur.sablon), this);
}

} // namespace talvo
