/*
 * Reads price lines joined with stock cards and turns them into the report table, the matrix or a
 * workbook. rapor and matris build their SQL the same way: a base statement ending in "where 1=1",
 * then the rights condition from haklar, then the product conditions from kosul. Both fill the
 * caller's MemTable between beginUpdate and endUpdate, and on cancel they empty it and throw
 * Abort. raporAlanlari has to set up the fields before rapor runs, while matris makes its own.
 * excelYaz works from the table rapor has filled and needs no database.
 */
#include "products/FiyatListeService.h"

#include "core/Dm.h"
#include "core/SqlText.h"
#include "platform/Errors.h"
#include "platform/MemTable.h"

#include <QRegularExpression>
#include <xlsxwriter.h>

namespace talvo {

namespace {

// the lines with their list number as text, for the card-rights condition
const QString kSatirlar = QStringLiteral(
    "(select listeno, kod, tl1, tl2, usd, eur, cast(listeno as varchar(20)) as listenometin "
    "from sss_pr_detfiyatliste)");

} // namespace

// Starts with " and ", so it can only follow an existing condition. `alan` must name the list
// number as text.
QString FiyatListeService::haklar(const QString& alan) const
{
    return QStringLiteral(" and ") + m_dm.GetFiyatListesiKartFiltre(alan);
}

// Every piece starts with " and ", and with no active filter the result is empty. The statement it
// is added to must provide the aliases sk and d, with d taken from kSatirlar so that
// d.listenometin exists.
QString FiyatListeService::kosul(const FiyatListeFiltre& f)
{
    QString k;
    if (f.cinsler && !f.cinsler->isEmpty()) {
        QStringList ya;
        for (const QString& c : *f.cinsler)
            ya << QStringLiteral("sk.cinskod = ") + sqlQuote(c);
        // The brackets keep the "or" chain together; without them a second kind would get round
        // the conditions before it, the list rights included.
        k += QStringLiteral(" and (") + ya.join(QStringLiteral(" or ")) + QLatin1Char(')');
    }
    if (f.modelKod && !f.modelKod->trimmed().isEmpty())
        k += QStringLiteral(" and ") + TDm::GetFilter(QStringLiteral("sk.modelkod"), *f.modelKod);
    if (f.stokKod && !f.stokKod->trimmed().isEmpty())
        k += QStringLiteral(" and ") + TDm::GetFilter(QStringLiteral("sk.stokkod"), *f.stokKod);
    for (int i = 0; i < 5; ++i)
        if (f.ozelKod[i] && !f.ozelKod[i]->isEmpty())
            k += sqlAndIn(QStringLiteral("sk.ok%1").arg(i + 1), *f.ozelKod[i]);
    if (f.tema && !f.tema->isEmpty())
        k += sqlAndIn(QStringLiteral("sk.tema"), *f.tema);
    if (f.sezon && !f.sezon->isEmpty())
        k += sqlAndIn(QStringLiteral("sk.sezon"), *f.sezon);
    if (f.kategori && !f.kategori->isEmpty())
        k += sqlAndIn(QStringLiteral("sk.kategori"), *f.kategori);
    if (f.listeNo && !f.listeNo->trimmed().isEmpty()) {
        // numbers compare as numbers (ranges too); anything else as text, where it finds
        // nothing instead of failing the conversion
        bool sayilar = true;
        // Splits at commas and at the range word only to test the parts; GetFilter still gets the
        // whole text. "100 arasında 200" gives two numbers and uses d.listeno, while "12,A" has a
        // part that is no number and uses d.listenometin. Empty parts count as numbers, so a
        // trailing comma does no harm.
        for (const QString& p : f.listeNo->split(QRegularExpression(QStringLiteral(",| arasında ")))) {
            bool ok = p.trimmed().isEmpty();
            if (!ok)
                p.trimmed().toLongLong(&ok);
            sayilar = sayilar && ok;
        }
        k += QStringLiteral(" and ") +
             TDm::GetFilter(sayilar ? QStringLiteral("d.listeno") : QStringLiteral("d.listenometin"), *f.listeNo);
    }
    return k;
}

// rapor appends its ten values by position, so a field added or moved here needs the same change
// in its appendRow call.
void FiyatListeService::raporAlanlari(MemTable& mt)
{
    mt.clearAll();
    mt.addField(QStringLiteral("SiraNo"), QMetaType(QMetaType::Int));
    for (const char* a : {"Grup", "GrupUnvan", "DetKod", "DetUnvan"})
        mt.addField(QString::fromLatin1(a));
    for (const char* a : {"Maliyet", "TL1", "TL2", "USd", "EUR"})
        mt.addField(QString::fromLatin1(a), QMetaType(QMetaType::Double), QStringLiteral("###,##0.00"));
}

void FiyatListeService::rapor(MemTable& mt, const FiyatListeFiltre& f, bool sifirsiz, const QDate& bugun,
                              const FiyatIlerleme& ilerleme)
{
    // In model mode the code, name and cost parts come from the model card; otherwise they come
    // from the stock card.
    const QString kart = f.modelBazli ? QStringLiteral("mk") : QStringLiteral("sk");
    const QString kod = f.modelBazli ? QStringLiteral("mk.modelkod") : QStringLiteral("sk.stokkod");
    // A code has a line in several lists, and the grouping folds them into one row. Each of the
    // four prices is the maximum on its own, so they may come from different lists. The result is
    // read by position: 0 code, 1 name, 2 to 4 cost parts, 5 to 8 prices.
    const QString sql =
        QStringLiteral("select %1, %2.unvan, %2.mal_toptutar_0, %2.mal_toptutar_1, %2.mal_toptutar_2, "
                       "max(d.tl1), max(d.tl2), max(d.usd), max(d.eur) from %3 d "
                       "join sss_kr_stokkart sk on sk.stokkod = d.kod ")
            .arg(kod, kart, kSatirlar) +
        (f.modelBazli ? QStringLiteral("join sss_kr_modelkart mk on mk.modelkod = sk.modelkod ") : QString()) +
        QStringLiteral("where 1=1") + haklar(QStringLiteral("listenometin")) + kosul(f) +
        QStringLiteral(" group by %1, %2.unvan, %2.mal_toptutar_0, %2.mal_toptutar_1, %2.mal_toptutar_2 "
                       "order by %1, %2.unvan")
            .arg(kod, kart);
    struct Satir {
        QString grup, detKod;
        double mal[3], fiyat[4];
    };
    QList<Satir> satirlar;
    {
        // All rows are read first and the query ends with this block, before KurBul may have to
        // ask for a rate. The full list also gives the progress display its total.
        SqlQuery q = m_dm.DbBaglanti.query(sql);
        q.exec();
        while (q.next()) {
            Satir s{q.value(0).toString(), q.value(1).toString(), {}, {}};
            for (int i = 0; i < 3; ++i)
                s.mal[i] = q.value(2 + i).toDouble();
            for (int i = 0; i < 4; ++i)
                s.fiyat[i] = q.value(5 + i).toDouble();
            satirlar << s;
        }
    }
    // today's rates only when a cost needs them; a missing one is asked for, never 0
    std::optional<double> usd, eur;
    mt.beginUpdate();
    mt.clear();
    int sira = 0, n = 0;
    for (const Satir& s : satirlar) {
        // The callback gets the count of rows already handled, starting at 0, and returns false to
        // stop. endUpdate has to run before the throw to close the beginUpdate above.
        if (ilerleme && !ilerleme(n++, int(satirlar.size()))) {
            mt.clear();
            mt.endUpdate();
            throw Abort();
        }
        // Skipped before `sira` is raised, so the row numbers stay without gaps.
        if (sifirsiz && s.fiyat[0] == 0 && s.fiyat[1] == 0 && s.fiyat[2] == 0 && s.fiyat[3] == 0)
            continue;
        // The first cost part is added as it stands, the other two through the rates. Parts of 10,
        // 2 and 0 with a USD rate of 30 give 10 + 2 * 30 = 70, and EUR is never looked up. Each
        // rate is fetched at most once per report.
        double maliyet = s.mal[0];
        if (s.mal[1] != 0) {
            if (!usd)
                usd = m_dm.KurBul(bugun, QStringLiteral("USD"));
            maliyet += s.mal[1] * *usd;
        }
        if (s.mal[2] != 0) {
            if (!eur)
                eur = m_dm.KurBul(bugun, QStringLiteral("EUR"));
            maliyet += s.mal[2] * *eur;
        }
        mt.appendRow(QVariantList{++sira, s.grup, QString(), s.detKod, QString(), maliyet, s.fiyat[0], s.fiyat[1],
                                  s.fiyat[2], s.fiyat[3]});
    }
    mt.endUpdate();
}

QList<int> FiyatListeService::gorunenListeler()
{
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select listeno from (select listeno, cast(listeno as varchar(20)) as listenometin from "
                       "sss_pr_basfiyatliste) where 1=1") +
        haklar(QStringLiteral("listenometin")) + QStringLiteral(" order by listeno"));
    q.exec();
    QList<int> r;
    while (q.next())
        r << q.value(0).toInt();
    return r;
}

void FiyatListeService::matris(MemTable& mt, const FiyatListeFiltre& f, const QString& pb,
                               const FiyatIlerleme& ilerleme)
{
    const QString pbu = pb.trimmed().toUpper();
    // Anything other than USD or EUR, an empty text included, falls back to the sum of the two TL
    // prices.
    const QString fiyat = pbu == QLatin1String("USD")   ? QStringLiteral("d.usd")
                          : pbu == QLatin1String("EUR") ? QStringLiteral("d.eur")
                                                        : QStringLiteral("d.tl1 + d.tl2");
    // The lists are read first because each becomes a field; the field name is the plain number,
    // so list 12 is field "12", the name setValue uses below.
    const QList<int> listeler = gorunenListeler();
    mt.clearAll();
    mt.addField(QStringLiteral("Kod"));
    mt.addField(QStringLiteral("Unvan"));
    for (int l : listeler)
        mt.addField(QString::number(l), QMetaType(QMetaType::Double), QStringLiteral("###,##0.00"));
    const QString kod = f.modelBazli ? QStringLiteral("sk.modelkod") : QStringLiteral("sk.stokkod");
    // In model mode several stock codes share a model, and "distinct" drops their repeated equal
    // prices. Sorting by column 2, the code, keeps all lines of a code together, which the row
    // change test in the loop relies on.
    const QString sql = QStringLiteral("select %1 d.listeno, %2, %3 from %4 d "
                                       "join sss_kr_stokkart sk on sk.stokkod = d.kod and sk.aktif = 1 "
                                       "where 1=1")
                            .arg(f.modelBazli ? QStringLiteral("distinct") : QString(), kod, fiyat, kSatirlar) +
                        haklar(QStringLiteral("d.listenometin")) + kosul(f) +
                        QStringLiteral(" order by 2, 1");
    SqlQuery q = m_dm.DbBaglanti.query(sql);
    q.exec();
    mt.beginUpdate();
    int satir = -1, n = 0;
    QString onceki;
    while (q.next()) {
        // Reports once per 200 lines, with 0 as the total because the number of lines is not known
        // while reading.
        if (ilerleme && (++n % 200) == 0 && !ilerleme(n, 0)) {
            mt.clear();
            mt.endUpdate();
            throw Abort();
        }
        const QString k = q.value(1).toString();
        // `satir < 0` catches the first line even when its code is empty and so equal to the
        // initial `onceki`. Lines (1, A), (2, A), (1, B) make two rows, and B gets no price in
        // field "2". The name is looked up once per row, not per line.
        if (satir < 0 || k != onceki) {
            onceki = k;
            satir = mt.appendRow(QVariantList{
                k, f.modelBazli ? m_dm.GetModelKodUnvanList(k) : m_dm.GetStokKodUnvanList(k)});
        }
        mt.setValue(satir, QString::number(q.value(0).toInt()), q.value(2).toDouble());
    }
    mt.endUpdate();
}

void FiyatListeService::excelYaz(const MemTable& mt, const QString& yol)
{
    const QByteArray ad = yol.toUtf8();
    lxw_workbook* wb = workbook_new(ad.constData());
    // workbook_new returns null on failure, and nothing below may run without a workbook.
    if (!wb)
        throw Error(QStringLiteral("Excel dosyası açılamadı: %1").arg(yol));
    lxw_worksheet* ws = workbook_add_worksheet(wb, "Sayfa1");
    lxw_format* baslik = workbook_add_format(wb);
    format_set_bold(baslik);
    format_set_font_size(baslik, 10);
    format_set_align(baslik, LXW_ALIGN_CENTER);
    lxw_format* metin = workbook_add_format(wb);
    format_set_font_size(metin, 8);
    lxw_format* sayi = workbook_add_format(wb);
    format_set_font_size(sayi, 8);
    format_set_num_format(sayi, "#,##0.00");
    worksheet_set_row(ws, 0, 10, nullptr);
    worksheet_set_column(ws, 0, 6, 10, nullptr);
    worksheet_merge_range(ws, 0, 0, 0, 7, "", baslik);
    worksheet_write_string(ws, 0, 3, "FIYAT LISTESI", baslik);
    const char* sayilar[] = {"Maliyet", "TL1", "TL2", "USd", "EUR"};
    for (int r = 0; r < mt.rowCount(); ++r) {
        const lxw_row_t satir = lxw_row_t(2 + r);
        worksheet_write_string(ws, satir, 0, mt.value(r, QStringLiteral("Grup")).toString().toUtf8().constData(), metin);
        worksheet_write_string(ws, satir, 1, mt.value(r, QStringLiteral("DetKod")).toString().toUtf8().constData(), metin);
        // The order of `sayilar` decides the columns: Maliyet goes to C and EUR to G. Values are
        // fetched by field name, so the order of fields in the table does not matter.
        for (int i = 0; i < 5; ++i)
            worksheet_write_number(ws, satir, lxw_col_t(2 + i),
                                   mt.value(r, QString::fromLatin1(sayilar[i])).toDouble(), sayi);
    }
    // libxlsxwriter writes the file only on closing, so a bad path or a full disk shows up here.
    // The call also frees the workbook with its sheet and formats, so none of them may be used
    // afterwards.
    const lxw_error rc = workbook_close(wb);
    if (rc != LXW_NO_ERROR)
        throw Error(QStringLiteral("Excel dosyası yazılamadı: %1 (%2)").arg(yol, QString::fromUtf8(lxw_strerror(rc))));
}

} // namespace talvo
