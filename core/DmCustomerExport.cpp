// The retail customers as a workbook for the user: the export the retail definitions menu
// runs. Written beside the other per-user files and opened by the caller.
#include "core/Dm.h"
#include "platform/Errors.h"
#include "platform/Settings.h"
#include "platform/report/Report.h"

#include <QFile>
#include <xlsxwriter.h>

namespace talvo {

namespace {

// Writes the retail customers to an Excel workbook and returns its path. The rows are read into
// memory first, then written through Kitap to a temporary file, which replaces the previous export
// only after it has closed without error. A cancel gives an empty path and a failure throws; in
// both cases the temporary file is removed. These titles stand in the same order as the fields of
// the select, because both are matched by position.
const char* const kBasliklar[] = {"UNVAN", "İL", "ADRES", "TEL", "CEP", "VERGİNO", "VERGİDAİRE", "SEMT", "ULKE", "YETKİLİ"};
// Must equal the number of titles and of selected fields, since the loops index both with it.
constexpr int kSutun = 10;

// Closes the workbook on every path; a cancelled or failed export removes its file.
class Kitap {
public:
    explicit Kitap(const QString& yol) : m_yol(yol), m_utf8(yol.toUtf8())
    {
        m_wb = workbook_new(m_utf8.constData());
        if (!m_wb)
            throw Error(QStringLiteral("Excel dosyası oluşturulamadı: ") + yol);
    }
    // m_wb is still set only if kapat was not reached, through a cancel or an exception. Closing
    // frees the workbook but also writes the file, so the removal comes after it.
    ~Kitap()
    {
        if (m_wb) {
            workbook_close(m_wb);
            QFile::remove(m_yol);
        }
    }
    lxw_workbook* wb() { return m_wb; }
    void kapat()
    {
        const lxw_error rc = workbook_close(m_wb);
        // workbook_close frees the workbook even when it fails, so the pointer is cleared before
        // the throw; otherwise the destructor would close it again.
        m_wb = nullptr;
        if (rc != LXW_NO_ERROR) {
            QFile::remove(m_yol);
            throw Error(QStringLiteral("Excel dosyası yazılamadı: %1 (%2)").arg(m_yol, QString::fromUtf8(lxw_strerror(rc))));
        }
    }

private:
    QString m_yol;
    QByteArray m_utf8;
    lxw_workbook* m_wb = nullptr;
};

void yaz(lxw_worksheet* ws, int satir, int sutun, const QString& metin, lxw_format* f)
{
    const QByteArray u = metin.toUtf8();
    worksheet_write_string(ws, lxw_row_t(satir), lxw_col_t(sutun), u.constData(), f);
}

} // namespace

QString TDm::PerakendeMusterilerExcel(const std::function<bool(int yazilan, int toplam)>& ilerleme)
{
    // read everything first: no query stays open while the file is written
    QList<QStringList> musteriler;
    {
        // distinct merges customers that are equal in all ten fields.
        SqlQuery q = DbBaglanti.query(QStringLiteral(
            "select distinct Unvan, iL, Adres, Tel1, Cep1, VergiNo, VergiDairesi, semt, ulke, yetkili from om_kr_musteri"));
        q.exec();
        while (q.next()) {
            QStringList satir;
            for (int c = 0; c < kSutun; ++c)
                satir << q.value(c).toString();
            musteriler << satir;
        }
    }

    const QString hedef = report::xlsxPath(Paths::dataFolder() + QStringLiteral("CariKartListe.xls"));
    const QString gecici = hedef + QStringLiteral(".yaziliyor");
    {
        // The inner block ends the workbook's life before the file is renamed.
        Kitap kitap(gecici);
        lxw_worksheet* ws = workbook_add_worksheet(kitap.wb(), "Sayfa1");
        lxw_format* baslik = workbook_add_format(kitap.wb());
        format_set_bold(baslik);
        format_set_font_size(baslik, 10);
        format_set_align(baslik, LXW_ALIGN_CENTER);
        lxw_format* kalin = workbook_add_format(kitap.wb());
        format_set_bold(kalin);
        lxw_format* satirFormat = workbook_add_format(kitap.wb());
        format_set_font_size(satirFormat, 8);

        worksheet_set_column(ws, 0, kSutun - 1, 10, nullptr);
        worksheet_set_row(ws, 0, 10, nullptr);
        // the title stands over the whole table, A1:L1
        worksheet_merge_range(ws, 0, 0, 0, 11, "MUSTERILER", baslik);
        // Rows count from 0: the title is in Excel row 1, row 2 stays empty, the headings are in
        // row 3 and the first customer is in row 4.
        worksheet_set_row(ws, 2, LXW_DEF_ROW_HEIGHT, kalin);
        for (int c = 0; c < kSutun; ++c)
            yaz(ws, 2, c, QString::fromUtf8(kBasliklar[c]), kalin);

        const int toplam = int(musteriler.size());
        for (int r = 0; r < toplam; ++r) {
            worksheet_set_row(ws, lxw_row_t(3 + r), LXW_DEF_ROW_HEIGHT, satirFormat);
            for (int c = 0; c < kSutun; ++c)
                yaz(ws, 3 + r, c, musteriler[r][c], satirFormat);
            // Returning here runs Kitap's destructor, which removes the temporary file; the
            // previous export is untouched.
            if (ilerleme && !ilerleme(r + 1, toplam))
                return {};
        }
        // Without customers the loop never reports, so one call with 0 of 0 still gives the chance
        // to cancel.
        if (ilerleme && toplam == 0 && !ilerleme(0, 0))
            return {};
        kitap.kapat();
    }
    // QFile::rename does not overwrite, so the old export has to go first. If it cannot be
    // removed, the new file is dropped and the old one stays.
    if (QFile::exists(hedef) && !QFile::remove(hedef)) {
        QFile::remove(gecici);
        throw Error(QStringLiteral("%1 yazılamadı: dosya başka bir programda açık olabilir.").arg(hedef));
    }
    if (!QFile::rename(gecici, hedef)) {
        QFile::remove(gecici);
        throw Error(QStringLiteral("%1 yazılamadı.").arg(hedef));
    }
    return hedef;
}

} // namespace talvo
