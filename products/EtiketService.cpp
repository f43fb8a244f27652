/*
 * Turns the stock rows of a model into label records. gridDoldur lays out a grid and fills it from
 * the database; etiketler and yikamaEtiketleri then walk that grid through satirlar and append as
 * many copies of a record as the row's "Miktar" asks for. The lookups of the service (prices,
 * barcodes, washing symbols, template lines) supply what the grid does not carry, while the free
 * functions in etiket work without the database. The grid has to be filled first, because the
 * label builders read its cells by field name. A cancel from the progress callback ends the walk
 * and leaves the records built so far.
 */
#include "products/EtiketService.h"

#include "core/Dm.h"
#include "platform/Errors.h"
#include "platform/MemTable.h"
#include "shell/MenuServicePrefs.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace talvo {

namespace etiket {

// Only `tip` is trimmed, so `tur` has to come without blanks; it is read as Latin-1.
bool tipMi(const QString& tip, const char* tur)
{
    return tip.trimmed().compare(QLatin1String(tur), Qt::CaseInsensitive) == 0;
}

// Takes out the space character wherever it stands, also between letters; tabs and other white
// space stay.
QString BoslukTemizle(const QString& PKelime)
{
    QString s = PKelime;
    s.remove(u' ');
    return s;
}

QStringList ListFileDir(const QString& path)
{
    // QDir takes an empty path as the working directory, so without this return a blank setting
    // would list the program's own files.
    if (path.trimmed().isEmpty())
        return {};
    const QDir d(path.trimmed());
    if (!d.exists())
        return {};
    // Hidden files are listed too; subfolders are not.
    return d.entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QString sablonYolu(const QString& klasor, const QString& dosya)
{
    // The checks run on the trimmed name, which is also the one joined, so " a.xml " gives "a.xml"
    // in the folder. The colon is refused because "C:a.xml" names a drive on Windows. Two dots
    // inside a longer name, as in "a..b", pass. Whether the file exists is not checked here.
    const QString ad = dosya.trimmed();
    if (ad.isEmpty() || ad == u'.' || ad == QLatin1String("..") || ad.contains(u'/') || ad.contains(u'\\')
        || ad.contains(u':'))
        throw Error(QStringLiteral("Şablon dosyasının adı geçersiz: %1").arg(dosya));
    return QDir(klasor.trimmed()).filePath(ad);
}

QString kareKod(const QString& secenek, const QString& onEk, const QString& modelKod, const QString& stokKod,
                const QString& metin)
{
    const QString s = secenek.trimmed();
    if (s == u'0')
        return onEk + modelKod;
    if (s == u'1') {
        // Worked on a copy, so the stock code itself keeps its separators. With prefix "P/" and
        // stock code "A/1\2" the result is "P/A-1-2": the prefix is not converted.
        QString k = stokKod;
        k.replace(u'/', u'-').replace(u'\\', u'-');
        return onEk + k;
    }
    return metin;
}

namespace {

// Clears the table before adding the fields, so the same table can be laid out again for each run;
// whatever it held is gone.
void alanlar(MemTable& t, std::initializer_list<std::pair<const char*, QMetaType::Type>> list)
{
    t.clearAll();
    for (const auto& [ad, tur] : list)
        t.addField(QString::fromLatin1(ad), QMetaType(tur));
}

} // namespace

// The order of the fields is binding: gridDoldur appends its values by position. A field added or
// moved here has to be added or moved there too; note that "YikTal" stands between "Ok3" and
// "Ok4".
void gridAlanlari(MemTable& t)
{
    using M = QMetaType;
    alanlar(t, {{"ModelKod", M::QString}, {"StokKod", M::QString}, {"Unvan", M::QString},
                {"NitelikVeri1", M::QString}, {"NitelikVeri2", M::QString}, {"BarkodNo", M::QString},
                {"Miktar", M::Int}, {"Ok1", M::QString}, {"Ok2", M::QString}, {"Ok3", M::QString},
                {"YikTal", M::QString}, {"Ok4", M::QString}, {"Ok5", M::QString}, {"AsortiKod", M::QString}});
}

// etiketler fills these fields by name, so their order does not matter to it. "Miktar" is a Double
// here but an Int in the grid.
void etiketAlanlari(MemTable& t)
{
    using M = QMetaType;
    alanlar(t, {{"ModelKod", M::QString}, {"StokKod", M::QString}, {"Unvan", M::QString},
                {"NitelikVeri1", M::QString}, {"NitelikVeri2", M::QString}, {"BarkodNo", M::QString},
                {"Miktar", M::Double}, {"Ok1", M::QString}, {"Ok2", M::QString}, {"Ok3", M::QString},
                {"FiyatTL", M::Double}, {"FiyatUSD", M::Double}, {"FiyatEUR", M::Double}, {"Ok4", M::QString},
                {"Ok5", M::QString}, {"MBeden", M::QString}, {"MAdet", M::QString}, {"MTotal", M::Int},
                {"MEkKarakter", M::QString}, {"KareKod", M::QString}, {"Tema", M::QString}, {"Sezon", M::QString},
                {"Kategori", M::QString}, {"AsortiBarkod", M::QString}, {"SeriBarkod", M::QString},
                {"NumuneKod", M::QString}});
    // The format concerns display only, for instance 1234.5 with a thousands separator and two
    // decimals; the stored value stays a plain double.
    for (const char* f : {"FiyatTL", "FiyatUSD", "FiyatEUR"})
        t.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("###,##0.00"));
}

// yikamaEtiketleri names the grid's "NitelikVeri1" and "NitelikVeri2" "Renk" and "Beden" here, so
// the two layouts cannot be swapped for each other.
void yikamaAlanlari(MemTable& t)
{
    using M = QMetaType;
    alanlar(t, {{"BarkodNo", M::QString}, {"Karisim", M::QString}, {"FasoncuKod", M::QString},
                {"ModelKod", M::QString}, {"StokKod", M::QString}, {"Renk", M::QString}, {"Beden", M::QString},
                {"HamMadde", M::QString}, {"Image", M::QString}, {"ModelUnvan", M::QString},
                {"HamMaddeEng", M::QString}});
}

int adet(const MemTable& t, int r)
{
    const QVariant v = t.value(r, QStringLiteral("Miktar"));
    // gridDoldur leaves "Miktar" null when no order supplies it, so such a row makes no labels
    // until it gets a quantity.
    if (v.isNull() || v.toString().trimmed().isEmpty())
        return 0;
    // Rounds to the nearest whole number: 2.4 gives 2, 2.5 gives 3, 0.4 gives 0 and -3 is raised
    // to 0. Text that is no number converts to 0 as well.
    return std::max(0, qRound(v.toDouble()));
}

bool satirlar(const MemTable& t, bool onayli, const Ilerleme& ilerleme, const std::function<void(int r, int adet)>& satir)
{
    // The row count is read once, so `satir` must not add or remove rows of `t` while the walk
    // runs.
    const int toplam = t.rowCount();
    for (int r = 0; r < toplam; ++r) {
        // Asked before every row, also before those that make no labels, with `r` as the number of
        // rows already passed. An empty callback means no progress and no cancel.
        if (ilerleme && !ilerleme(r, toplam))
            return false;
        const int n = adet(t, r);
        if (n > 0 && (!onayli || t.value(r, QStringLiteral("Onay")).toBool()))
            satir(r, n);
    }
    // The closing call reports all rows done. Its answer counts too: a cancel at this point
    // returns false although every row was handled.
    return !ilerleme || ilerleme(toplam, toplam);
}

// Every entry is followed by four spaces, the last one included, so the sizes and quantities form
// two parallel texts. S with 1 and M with 2 give "S    M    ", "1    2    " and total 3. An empty
// list gives empty texts and 0.
Ozet ozet(const QList<KalipSatiri>& satirlar)
{
    Ozet o;
    for (const KalipSatiri& s : satirlar) {
        o.beden += s.beden + QStringLiteral("    ");
        o.adet += QString::number(s.adet) + QStringLiteral("    ");
        o.total += s.adet;
    }
    return o;
}

} // namespace etiket

namespace {

// Names of the bound parameters; they have to match the ":c", ":m", ":r" and ":k" written in the
// queries.
const QString kC = QStringLiteral("c"), kM = QStringLiteral("m"), kR = QStringLiteral("r"), kK = QStringLiteral("k");

// The last row's value of a one-column query; empty without rows.
QVariant sonDeger(DbConnection& db, const QString& sql, const QVariantMap& p)
{
    SqlQuery q = db.query(sql);
    q.bindAll(p).exec();
    QVariant v;
    // Each row overwrites the one before. The queries passed in carry no "order by", so with
    // several matches the database decides which value comes last.
    while (q.next())
        v = q.value(0);
    return v;
}

// "satisfiyat1" ... "satisfiyat5" for the preference, empty for anything else.
QString fiyatKolonu(const QString& tercih)
{
    // "3" gives "satisfiyat3"; "0", "6" and "abc" give an empty text. The result goes into the SQL
    // text itself, so the range check must stay.
    bool ok = false;
    const int n = tercih.trimmed().toInt(&ok);
    return ok && n >= 1 && n <= 5 ? QStringLiteral("satisfiyat%1").arg(n) : QString();
}

} // namespace

EtiketService::Fiyatlar EtiketService::StokKodFiyat(const QString& pStokKod)
{
    Fiyatlar f;
    const UserPrefs& p = userPrefs();
    // 0 takes the prices from columns of the stock card, 1 from a price list; any other preference
    // leaves all three at 0.
    if (p.SatisFiyat == 0) {
        const std::array<QString, 3> kolon{fiyatKolonu(p.SatisFiyatListe), fiyatKolonu(p.SatisFiyatListeUSD),
                                           fiyatKolonu(p.SatisFiyatListeEUR)};
        // Column names cannot be bound as parameters, so they are joined into the query. A missing
        // one becomes the constant 0, which keeps three columns in the order TL, USD, EUR:
        // preferences "1", "" and "3" give "select satisfiyat1, 0, satisfiyat3".
        QStringList secim;
        for (const QString& k : kolon)
            secim << (k.isEmpty() ? QStringLiteral("0") : k);   // names come from the whitelist above
        SqlQuery q = m_dm.DbBaglanti.query(
            QStringLiteral("select %1 from sss_kr_stokkart where stokkod = :s").arg(secim.join(QStringLiteral(", "))));
        q.bindAll({{QStringLiteral("s"), pStokKod}}).exec();
        while (q.next()) {
            f.tl = q.value(0).toDouble();
            f.usd = q.value(1).toDouble();
            f.eur = q.value(2).toDouble();
        }
    } else if (p.SatisFiyat == 1) {
        bool ok = false;
        // Here the preference is a list number, not a column number, and a text that is no number
        // returns zeros without a query. The one list number serves all three currencies.
        const int liste = p.SatisFiyatListe.trimmed().toInt(&ok);
        if (!ok)
            return f;
        // The TL price is the sum of two columns, a null counting as 0: 100 and null give 100.
        // Without coalesce the whole sum would be null.
        SqlQuery q = m_dm.DbBaglanti.query(
            QStringLiteral("select coalesce(tl1, 0) + coalesce(tl2, 0), usd, eur from sss_pr_detfiyatliste "
                           "where listeno = :l and kod = :s"));
        q.bindAll({{QStringLiteral("l"), liste}, {QStringLiteral("s"), pStokKod}}).exec();
        while (q.next()) {
            f.tl = q.value(0).toDouble();
            f.usd = q.value(1).toDouble();
            f.eur = q.value(2).toDouble();
        }
    }
    return f;
}

QString EtiketService::DigerBarkod(const etiket::Cagiran& c, int pTip, const QString& pRenk)
{
    if (!etiket::tipMi(c.tip, "Stok") && !etiket::tipMi(c.tip, "Asorti"))
        return {};
    // Both queries use the same three parameters. A colour usually covers several stock rows, one
    // per size, and sonDeger then keeps the last barcode read.
    const QVariantMap p{{kC, c.cinskod}, {kM, c.modelkod}, {kR, pRenk}};
    if (pTip == 0)
        return sonDeger(m_dm.DbBaglanti,
                        QStringLiteral("select asortibarkod from sss_kr_stokkart where cinskod = :c and modelkod = :m "
                                       "and nitelikveri1 = :r"),
                        p)
            .toString();
    if (pTip == 1)
        return sonDeger(m_dm.DbBaglanti,
                        QStringLiteral("select b.barkod from sss_kr_seribarkod b join sss_kr_stokkart s "
                                       "on s.stokkod = b.stokkod where s.cinskod = :c and s.modelkod = :m "
                                       "and s.nitelikveri1 = :r"),
                        p)
            .toString();
    return {};
}

// A missing row gives 0, because the empty value of sonDeger converts to 0; fractions are rounded.
int EtiketService::UeMiktar(int pNo, const QString& pStok)
{
    return qRound(sonDeger(m_dm.DbBaglanti,
                           QStringLiteral("select miktar from tek_hr_deturetimemri where uretimemrino = :n "
                                          "and stokkod = :s"),
                           {{QStringLiteral("n"), pNo}, {QStringLiteral("s"), pStok}})
                      .toDouble());
}

QString EtiketService::FillYikamatal(const QString& pStokkod)
{
    const QVariant v = sonDeger(m_dm.DbBaglanti,
                                QStringLiteral("select simge from urt_kr_kalipyikamatal where kalipkod = :k"),
                                {{kK, pStokkod}});
    // The cut comes before the blanks are removed, so the result can be shorter than six: "ab
    // cdefg" is cut to "ab cde" and becomes "abcde".
    return etiket::BoslukTemizle(v.toString().left(6));
}

// The "sira" order decides the order of the sizes in the summary and of the single-size labels. An
// empty code returns no lines without asking the database.
QList<etiket::KalipSatiri> EtiketService::kalipSatirlari(const QString& kalipKod)
{
    QList<etiket::KalipSatiri> s;
    if (kalipKod.isEmpty())
        return s;
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select beden, adet from sss_kr_asortibarkodveri where kalipkod = :k order by sira"));
    q.bindAll({{kK, kalipKod}}).exec();
    while (q.next())
        s.append({q.value(0).toString(), q.value(1).toInt()});
    return s;
}

void EtiketService::gridDoldur(const etiket::Cagiran& c, MemTable& grid)
{
    // Laid out before the kind is checked, so an unknown kind still leaves a table with its fields
    // and no rows.
    etiket::gridAlanlari(grid);
    const bool stok = etiket::tipMi(c.tip, "Stok"), seri = etiket::tipMi(c.tip, "Seri"),
               asorti = etiket::tipMi(c.tip, "Asorti");
    if (!stok && !seri && !asorti)
        return;
    const QString kaynak = QStringLiteral("from sss_kr_stokkart s join sss_kr_modelkart m on m.modelkod = s.modelkod "
                                          "and m.cinskod = s.cinskod ");
    const QString kosul = QStringLiteral("where m.cinskod = :c and m.modelkod = :m ");
    // The three queries return the same eight columns in the same order, since the loop below
    // reads them by number. Where a kind has no value of its own, a placeholder holds the
    // position: the null cast for the template, the empty texts for the assortment's stock code
    // and size.
    QString sql;
    if (stok)
        sql = QStringLiteral("select s.modelkod, s.stokkod, m.unvan, s.nitelikveri1, s.nitelikveri2, s.barkod, "
                             "s.yikamatalimati, cast(null as varchar(200)) ")
              + kaynak + kosul;
    else if (seri)
        sql = QStringLiteral("select s.modelkod, b.stokkod, m.unvan, s.nitelikveri1, b.seri, b.barkod, "
                             "s.yikamatalimati, cast(null as varchar(200)) ")
              + kaynak + QStringLiteral("join sss_kr_seribarkod b on b.stokkod = s.stokkod ") + kosul
              + QStringLiteral("order by s.modelkod, s.nitelikveri1");
    else
        // ordered by template too, so that one colour's rows of a template follow each other
        sql = QStringLiteral("select s.modelkod, '', m.unvan, s.nitelikveri1, '', a.asortibarkod, "
                             "s.yikamatalimati, a.asortikod ")
              + kaynak + QStringLiteral("join sss_kr_stokasorti a on a.modelkod = s.modelkod and a.renk = s.nitelikveri1 ")
              + kosul + QStringLiteral("order by s.modelkod, s.nitelikveri1, a.asortikod");

    // the order's quantities in one read
    QHash<QString, int> emir;
    // Only the "Stok" kind takes quantities from an order, and only with an order number above 0.
    // One query fills the hash, which saves a UeMiktar call for each row.
    if (stok && c.kokueno > 0) {
        SqlQuery q = m_dm.DbBaglanti.query(
            QStringLiteral("select stokkod, miktar from tek_hr_deturetimemri where uretimemrino = :n"));
        q.bindAll({{QStringLiteral("n"), c.kokueno}}).exec();
        while (q.next())
            emir.insert(q.value(0).toString(), qRound(q.value(1).toDouble()));
    }

    SqlQuery q = m_dm.DbBaglanti.query(sql);
    q.bindAll({{kC, c.cinskod}, {kM, c.modelkod}}).exec();
    QString oncekiRenk, oncekiKalip;
    bool ilk = true;
    while (q.next()) {
        const QString renk = q.value(3).toString(), kalip = q.value(7).toString();
        // The join repeats a template for every stock row of its colour; only the first of a run
        // is kept. A colour with three sizes and templates A1 and A2 is read as A1 A1 A1 A2 A2 A2
        // and gives two rows. This relies on the "order by" of the query. `ilk` keeps a first row
        // whose colour and template are both empty from being taken for a repeat.
        if (asorti) {
            if (!ilk && renk == oncekiRenk && kalip == oncekiKalip)
                continue;
            ilk = false;
            oncekiRenk = renk;
            oncekiKalip = kalip;
        }
        const QString stokKod = q.value(1).toString();
        // Stays null without an order, which leaves the cell empty. With an order, a stock code
        // the order does not contain gets 0.
        QVariant miktar;
        if (stok && c.kokueno > 0)
            miktar = emir.value(stokKod, 0);
        // Positions follow gridAlanlari. The template code is the row's own for "Asorti" and the
        // caller's for the other kinds.
        grid.appendRow(QVariantList{q.value(0).toString(), stokKod, q.value(2).toString(), renk, q.value(4).toString(),
                                    q.value(5).toString(), miktar, c.ok[0], c.ok[1], c.ok[2], q.value(6).toString(),
                                    c.ok[3], c.ok[4], asorti ? kalip : c.asortikalip});
    }
}

namespace {

QString metin(const MemTable& grid, int r, const char* alan)
{
    return grid.value(r, QString::fromLatin1(alan)).toString();
}

} // namespace

// Walks the grid and builds one record per row, then appends it in copies. Two shapes are
// possible: single-size labels, with each size of the template in "MEkKarakter", or summary
// labels, with all sizes together in "MBeden", "MAdet" and "MTotal".
bool EtiketService::etiketler(const etiket::Cagiran& c, const MemTable& grid, const Secenek& s, MemTable& mt,
                              etiket::Ozet& ozet, const etiket::Ilerleme& ilerleme)
{
    etiket::etiketAlanlari(mt);
    ozet = {};
    const bool stokAsorti = etiket::tipMi(c.tip, "Stok") || etiket::tipMi(c.tip, "Asorti");
    const bool seri = etiket::tipMi(c.tip, "Seri");
    QHash<QString, QList<etiket::KalipSatiri>> kaliplar;
    // An unknown kind still walks the rows with an empty callback, so progress and cancel behave
    // as usual while `mt` stays without records.
    if (!stokAsorti && !seri)
        return etiket::satirlar(grid, false, ilerleme, [](int, int) {});
    return etiket::satirlar(grid, false, ilerleme, [&](int r, int n) {
        // read once per row, shared by all its labels
        const QString stokKod = metin(grid, r, "StokKod"), renk = metin(grid, r, "NitelikVeri1");
        const QString kalipKod = metin(grid, r, "AsortiKod");
        // Rows often share a template, so its lines are read once per code and run. The empty code
        // is stored too, with an empty list.
        if (!kaliplar.contains(kalipKod))
            kaliplar.insert(kalipKod, kalipSatirlari(kalipKod));
        const QList<etiket::KalipSatiri>& satirlar = kaliplar[kalipKod];
        const Fiyatlar f = StokKodFiyat(stokKod);
        QString asortiBarkod, seriBarkod;
        if (stokAsorti) {
            asortiBarkod = DigerBarkod(c, 0, renk);
            seriBarkod = DigerBarkod(c, 1, renk);
        } else {
            // A "Seri" row carries its own barcode, which goes into both fields; DigerBarkod would
            // return nothing for this kind.
            asortiBarkod = seriBarkod = metin(grid, r, "BarkodNo");
        }
        QVariantMap kayit{
            {QStringLiteral("ModelKod"), metin(grid, r, "ModelKod")},
            {QStringLiteral("StokKod"), stokKod},
            {QStringLiteral("Unvan"), metin(grid, r, "Unvan")},
            {QStringLiteral("NitelikVeri1"), renk},
            {QStringLiteral("NitelikVeri2"), metin(grid, r, "NitelikVeri2")},
            {QStringLiteral("BarkodNo"), metin(grid, r, "BarkodNo")},
            {QStringLiteral("Miktar"), double(n)},
            {QStringLiteral("Ok1"), metin(grid, r, "Ok1")},
            {QStringLiteral("Ok2"), metin(grid, r, "Ok2")},
            {QStringLiteral("Ok3"), metin(grid, r, "Ok3")},
            {QStringLiteral("Ok4"), metin(grid, r, "Ok4")},
            {QStringLiteral("Ok5"), metin(grid, r, "Ok5")},
            {QStringLiteral("FiyatTL"), f.tl},
            {QStringLiteral("FiyatUSD"), f.usd},
            {QStringLiteral("FiyatEUR"), f.eur},
            {QStringLiteral("KareKod"), etiket::kareKod(s.kareKodSecenek, s.kareKodDeger, metin(grid, r, "ModelKod"),
                                                        stokKod, s.kareKodMetin)},
            {QStringLiteral("Tema"), c.Tema},
            {QStringLiteral("Sezon"), c.Sezon},
            {QStringLiteral("Kategori"), c.Kategori},
            {QStringLiteral("AsortiBarkod"), asortiBarkod},
            {QStringLiteral("SeriBarkod"), seriBarkod},
            {QStringLiteral("NumuneKod"), c.NumuneKod},
        };
        // Every size of the template gets `n` labels: quantity 2 with sizes S, M, L gives S S M M
        // L L, six records. The quantity stored with a size is not used, and a template without
        // lines gives no labels. The caller's template only switches this on; the lines come from
        // the row's "AsortiKod". `ozet` is left as it was.
        if (stokAsorti && s.tekleme && !c.asortikalip.isEmpty()) {
            for (const etiket::KalipSatiri& satir : satirlar) {
                kayit.insert(QStringLiteral("MEkKarakter"), satir.beden);
                for (int i = 0; i < n; ++i)
                    mt.appendRow(kayit);
            }
            return;
        }
        // The parameter `ozet` hides the function of the same name, hence the full qualifier.
        ozet = etiket::ozet(satirlar);
        kayit.insert(QStringLiteral("MBeden"), ozet.beden);
        kayit.insert(QStringLiteral("MAdet"), ozet.adet);
        kayit.insert(QStringLiteral("MTotal"), ozet.total);
        for (int i = 0; i < n; ++i)
            mt.appendRow(kayit);
    });
}

bool EtiketService::yikamaEtiketleri(const etiket::Cagiran& c, const MemTable& grid, MemTable& mt,
                                     const etiket::Ilerleme& ilerleme)
{
    etiket::yikamaAlanlari(mt);
    QString hamMadde = c.hamMadde, hamMaddeEng = c.hamMaddeEng;
    // Read once, since all rows belong to the caller's model. If the model has no stored row, the
    // caller's texts remain.
    if (!c.hamMaddeVar) {
        SqlQuery q = m_dm.DbBaglanti.query(
            QStringLiteral("select mmohammadde, mmohammaddeeng from sss_kr_modelkart where modelkod = :m"));
        q.bindAll({{kM, c.modelkod}}).exec();
        if (q.next()) {
            hamMadde = q.value(0).toString();
            hamMaddeEng = q.value(1).toString();
        }
    }
    // Symbols and model titles repeat from row to row; each distinct code is looked up once per
    // run.
    QHash<QString, QString> simgeler, unvanlar;
    return etiket::satirlar(grid, false, ilerleme, [&](int r, int n) {
        const QString yikTal = metin(grid, r, "YikTal"), model = metin(grid, r, "ModelKod");
        if (!simgeler.contains(yikTal))
            simgeler.insert(yikTal, FillYikamatal(yikTal));
        if (!unvanlar.contains(model))
            unvanlar.insert(model, m_dm.ModelUnvan(model));
        const QVariantMap kayit{
            {QStringLiteral("BarkodNo"), metin(grid, r, "BarkodNo")},
            {QStringLiteral("ModelKod"), model},
            {QStringLiteral("StokKod"), metin(grid, r, "StokKod")},
            {QStringLiteral("Renk"), metin(grid, r, "NitelikVeri1")},
            {QStringLiteral("Beden"), metin(grid, r, "NitelikVeri2")},
            {QStringLiteral("ModelUnvan"), unvanlar.value(model)},
            {QStringLiteral("HamMadde"), hamMadde},
            {QStringLiteral("HamMaddeEng"), hamMaddeEng},
            {QStringLiteral("Image"), simgeler.value(yikTal)},
        };
        // The quantity shows only in the number of identical records; the washing layout has no
        // field for it.
        for (int i = 0; i < n; ++i)
            mt.appendRow(kayit);
    });
}

} // namespace talvo
