// The purchase order's and offer's extras: the offer's workbook import, the model picture
// and printing.
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "platform/SheetReader.h"
#include "platform/report/Report.h"
#include "purchasing/SatinAlmaFoy.h"
#include "purchasing/SatinAlmaSiparis.h"
#include "shell/DesktopPrograms.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Onizleme.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QScopedValueRollback>

namespace talvo {

void TFSatinAlmaSiparis::ExcelImport()
{
    if (!m_tur.teklif || (glbDurum != Ekle && glbDurum != Degistir))
        return;
    const std::optional<QString> cevap = Dialogs::inputQuery(QStringLiteral("Lütfen Aktarılacak Satır Sayısını Giriniz"),
                                                             QStringLiteral("Seçim Onay."), QString());
    bool ok = false;
    int n = cevap ? cevap->trimmed().toInt(&ok) : 0;
    if (!ok)
        n = 10;   // empty, not a number or cancelled
    const QDir klasor(Dm->ExeYolu);
    QString dosya = klasor.filePath(QStringLiteral("SiparisExcel.xls"));
    if (!QFileInfo::exists(dosya) && QFileInfo::exists(klasor.filePath(QStringLiteral("SiparisExcel.xlsx"))))
        dosya = klasor.filePath(QStringLiteral("SiparisExcel.xlsx"));
    if (!QFileInfo::exists(dosya)) {
        Dialogs::showMessage(QStringLiteral("Aktarılacak çalışma kitabı bulunamadı: %1").arg(dosya));
        return;
    }
    // read in one pass: nothing stays open while the lines are filled
    const std::unique_ptr<SheetReader> sayfa = SheetReader::open(dosya);
    if (!dbgTV->postRow())
        return;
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
        AutoEdit = true;
        const QString stok = hucre(2);
        const QVariantMap v{{QStringLiteral("ModelKod"), hucre(0)},  {QStringLiteral("BarkodNo"), hucre(1)},
                            {QStringLiteral("StokKod"), stok},       {QStringLiteral("StokUnvan"), Dm->GetStokKodUnvanList(stok)},
                            {QStringLiteral("PB"), hucre(3)},        {QStringLiteral("Miktar"), miktar},
                            {QStringLiteral("BirimFiyat"), fiyat},   {QStringLiteral("Tutar"), tutar},
                            {QStringLiteral("KdvOran"), 0},          {QStringLiteral("KdvTutar"), 0.0},
                            {QStringLiteral("TopTutar"), tutar},     {QStringLiteral("Durum"), m_tur.durumlar.first()}};
        for (auto it = v.cbegin(); it != v.cend(); ++it)
            mtSatis->setValue(row, it.key(), it.value());
        if (!dbgTV->postRow())
            return;
        AutoEdit = false;
    }
    ilerleme.setValue(ilerleme.maximum());
}

void TFSatinAlmaSiparis::dbgTVDblClick()
{
    const int row = dbgTV->currentRow();
    if (row < 0 || mtSatis->rowCount() == 0 || m_tur.teklif)
        return;
    const QString model = mtSatis->value(row, QStringLiteral("ModelKod")).toString().trimmed();
    const QString ad = Dm->DbBaglanti
                           .scalar(QStringLiteral("Select resim From sss_kr_modelkart Where modelkod=:m"),
                                   {{QStringLiteral("m"), model}})
                           .toString()
                           .trimmed();
    const QString bos = QDir(Dm->ExeYolu).filePath(QStringLiteral("resimler/bos.jpg"));
    const auto bosGoster = [&] {
        ModelResmi.clear();
        if (QFileInfo::exists(bos))
            ImgResim->setPixmap(QPixmap(bos));
    };
    const QString klasor = userPrefs().glbResimYolu.trimmed();
    // only a plain file name of the picture folder: a path or ".." in it is not followed
    if (klasor.isEmpty() || ad.isEmpty() || ad.contains(u'/') || ad.contains(u'\\') || ad.contains(QLatin1String(".."))) {
        bosGoster();
        return;
    }
    if (klasor.startsWith(QLatin1String("http"), Qt::CaseInsensitive)) {
        bosGoster();
        return;
    }
    const QString dosya = QDir(klasor).filePath(ad);
    if (!QFileInfo::exists(dosya)) {
        bosGoster();
        return;
    }
    ModelResmi = dosya;
    ImgResim->setPixmap(QPixmap(dosya));
}

void TFSatinAlmaSiparis::ImgResimDblClick()
{
    if (glbDurum != Gozat || ModelResmi.isEmpty())
        return;
    static const QStringList kResimler{QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                       QStringLiteral("bmp"), QStringLiteral("gif")};
    // only a picture file of the picture folder opens, with the desktop's program
    const QFileInfo f(ModelResmi);
    if (!kResimler.contains(f.suffix().toLower())
        || QFileInfo(f.absolutePath()).canonicalFilePath() != QFileInfo(userPrefs().glbResimYolu).canonicalFilePath())
        return;
    DesktopPrograms::openFile(ModelResmi);
}

void TFSatinAlmaSiparis::BtnYazdirClick()
{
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
    o.frxReport1.setParam(QStringLiteral("satis"), QStringLiteral("hareketno"), Edthareketno->text().trimmed().toLongLong());
    o.frxReport1.setParam(QStringLiteral("cari"), QStringLiteral("carino"), EdtcariNo->text().trimmed());
    o.frxReport1.setText(QStringLiteral("EdtYetkili"), EdtYetkili->text());
    o.frxReport1.setText(QStringLiteral("EdtTelefon"), EdtTelefon->text());
    o.frxReport1.setText(QStringLiteral("EdtEPosta"), EdtEPosta->text());
    o.frxReport1.prepare();
    o.Tip = !m_tur.satis ? QStringLiteral("SatinAlmaSiparis")
            : m_tur.teklif ? QStringLiteral("SatisTeklif")
                           : QStringLiteral("SatisSiparis");
    o.CariUnvan = EdtcariUnvan->text();
    o.HareketNo = Edthareketno->text().trimmed().toInt();
    SatinAlmaFoy::onizleyici()(o);
}

} // namespace talvo
