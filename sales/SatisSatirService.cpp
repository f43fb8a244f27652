/*
 * Answers what a despatch line asks of the database: prices, VAT and discount rates, the contents
 * of barcodes, earlier prices, order lines and stored lines to copy. The methods that read run
 * their own statement on m_dm.DbBaglanti and return plain values, so no call has to come before
 * another; the one state kept between calls is the table of known price columns in
 * kartFiyatKolonu. The methods ending in Sql run nothing: they return a statement for a look-up,
 * with their values quoted into the text, while the reading methods bind the codes they are given.
 * A missing row comes back as 0, nullopt or empty strings, depending on the method.
 */
#include "sales/SatisSatirService.h"

#include "core/Dm.h"
#include "core/SiparisTakip.h"
#include "core/Sorgu.h"
#include "core/SqlText.h"
#include "shell/MenuServicePrefs.h"

#include <QHash>

namespace talvo {

namespace {

// "SatisFiyat1" .. "SatisFiyat5": the only columns a preference may name.
std::optional<QString> fiyatKolonu(const QString& no, bool tl)
{
    // The column name is built from the number kartFiyatSutunu returns, so the text of the
    // preference itself does not reach a statement: 3 gives "satisfiyat3", and 0 means there is no
    // column to read.
    const int n = kartFiyatSutunu(no, tl);
    if (n == 0)
        return std::nullopt;
    return QStringLiteral("satisfiyat%1").arg(n);
}

} // namespace

// The source picks the path: 1 reads the price list, 0 reads a price column of the stock card, and
// another value gives 0. The currency is compared trimmed and in upper case, so "usd " counts as
// USD. An Error on either path becomes 0, so a caller can't tell a failed read from a missing
// price.
double SatisSatirService::stokKodFiyat(const QString& stokKod, const QString& pb, const FiyatKaynagi& k)
{
    try {
        const QString p = pb.trimmed().toUpper();
        if (k.satisFiyat == 1) {
            // The TL price of a list is stored in two parts: tl1 = 100 and tl2 = 20 give 120.
            // listeSatiri returns the same two parts unadded.
            SqlQuery q = m_dm.DbBaglanti.query(
                QStringLiteral("select tl1+tl2 as tl,usd,eur from sss_pr_detfiyatliste where listeno=:l and kod=:k"));
            // The preference holds the list number as text; text that is not a number becomes 0
            // and looks for list 0.
            q.bind(QStringLiteral("l"), k.liste.trimmed().toInt()).bind(QStringLiteral("k"), stokKod).exec();
            // Stays 0 when the list has no row for the code or the currency is not TL, USD or EUR;
            // with several rows the last one read decides.
            double r = 0;
            while (q.next())
                r = p == QLatin1String("TL") ? q.value(0).toDouble()
                  : p == QLatin1String("USD") ? q.value(1).toDouble()
                  : p == QLatin1String("EUR") ? q.value(2).toDouble()
                                              : 0;
            return r;
        }
        if (k.satisFiyat != 0)
            return 0;
        // On this path the three preferences name price columns of the stock card, one for each
        // currency, and not price lists.
        const QString no = p == QLatin1String("TL") ? k.liste : p == QLatin1String("USD") ? k.listeUsd
                         : p == QLatin1String("EUR") ? k.listeEur : QString();
        const std::optional<QString> kolon = fiyatKolonu(no, p == QLatin1String("TL"));
        if (!kolon)
            return 0;
        // A column name can't be a bound parameter, so it is put into the text; that is acceptable
        // because it comes from fiyatKolonu. The stock code stays bound.
        const double bf = m_dm.DbBaglanti
                              .scalar(QStringLiteral("select %1 from sss_kr_stokkart where stokkod=:s").arg(*kolon),
                                      {{QStringLiteral("s"), stokKod}})
                              .toDouble();
        return bf > 0 ? bf : 0;
    } catch (const Error&) {
        return 0;
    }
}

// Source 0 answers with the default rate without a read. Source 1 takes the list's rate and falls
// back to the default when the row is missing or its rate is not positive: with a default of 10, a
// stored 20 gives 20 and a stored 0 gives 10.
double SatisSatirService::stokKodKdv(const QString& stokKod, const FiyatKaynagi& k)
{
    try {
        if (k.satisFiyat == 0)
            return m_dm.DefaultKdvOran;
        if (k.satisFiyat != 1)
            return 0;
        const double r = m_dm.DbBaglanti
                             .scalar(QStringLiteral("select kdvoran from sss_pr_detfiyatliste where listeno=:l and kod=:k"),
                                     {{QStringLiteral("l"), k.liste.trimmed().toInt()}, {QStringLiteral("k"), stokKod}})
                             .toDouble();
        return r > 0 ? r : m_dm.DefaultKdvOran;
    } catch (const Error&) {
        // A failed read gives 0 and not the default rate, unlike a missing row.
        return 0;
    }
}

// A list that stores 0 for the code and a list that lacks it look the same: neither adds a row,
// and without rows the answer is nullopt. Errors reach the caller here, unlike in the two methods
// above.
std::optional<double> SatisSatirService::listeIskontosu(const QString& stokKod)
{
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "select distinct iskontooran as oran from sss_pr_detfiyatliste where kod=:k and iskontooran <> 0"));
    q.bind(QStringLiteral("k"), stokKod).exec();
    std::optional<double> r;
    while (q.next())
        r = q.value(0).toDouble();
    return r;
}

// The suffix "2" gives SATISFIYAT2. Upper case is needed because the system table holds ordinary
// names that way and the comparison is exact. Both answers are remembered until the program ends,
// so a column added after it was first asked for is not noticed before a restart.
QString SatisSatirService::kartFiyatKolonu(const QString& sonek)
{
    // the column name is taken only from the stock card's own columns
    const QString kolon = (QStringLiteral("SATISFIYAT") + sonek.trimmed()).toUpper();
    // asked once per database: every scanned line prices itself through here
    static QHash<QString, bool> bilinen;
    // The database path is part of the key because one database can have a price column that
    // another lacks.
    const QString anahtar = m_dm.DbYolu + QLatin1Char('|') + kolon;
    auto it = bilinen.constFind(anahtar);
    if (it == bilinen.cend())
        // a name longer than any column names none (TDm::kodDegeri gives nothing then)
        it = bilinen.insert(anahtar, TDm::kodDegeri(m_dm.DbBaglanti,
                                                    QStringLiteral("select count(*) from rdb$relation_fields where "
                                                                   "rdb$relation_name='SSS_KR_STOKKART' and "
                                                                   "trim(rdb$field_name)=:k"),
                                                    {{QStringLiteral("k"), kolon}})
                                         .toInt() == 1);
    return *it ? kolon : QString();
}

// When the column is unknown, a literal 0 takes its place in the statement, so the title is still
// read. The column check stands outside the try, so its errors reach the caller whatever their
// kind; below, a too-long code leaves k at its defaults.
SatisSatirService::KartOzeti SatisSatirService::kartOzeti(const QString& stokKod, const QString& sonek)
{
    const QString kolon = kartFiyatKolonu(sonek);
    KartOzeti k;
    try {
        SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral("select unvan, %1 from sss_kr_stokkart where stokkod=:s")
                                               .arg(kolon.isEmpty() ? QStringLiteral("0") : kolon));
        q.bind(QStringLiteral("s"), stokKod).exec();
        if (q.next()) {
            k.var = true;
            k.unvan = q.value(0).toString();
            k.fiyat = q.value(1).toDouble();
        }
    } catch (const DbError& e) {
        // a typed code longer than its column names no card
        if (e.kind() != DbErrorKind::TooLong)
            throw;
    }
    return k;
}

// The code and flag lists run in parallel by index. value(i) gives an empty flag where the second
// list is shorter, and such a kind counts as not sellable. Kinds A, B, C with flags 1, 0, 1 give
// "(CINSKOD = 'A') or (CINSKOD = 'C')". Callers must put the result in parentheses, or an "and"
// beside it would bind to one part alone.
QString SatisSatirService::satilabilirKosul() const
{
    QStringList parca;
    for (qsizetype i = 0; i < m_dm.SLCinsList_Kod.size(); ++i)
        if (m_dm.SLCinsList_FlgSatilabilir.value(i).trimmed() == QLatin1String("1"))
            parca << QStringLiteral("(CINSKOD = %1)").arg(sqlQuote(m_dm.SLCinsList_Kod.at(i)));
    return parca.isEmpty() ? QStringLiteral("1=0") : parca.join(QStringLiteral(" or "));
}

// Unlike the two statements below, this one has no aktif condition, so a passive card can still be
// found by its barcode.
QString SatisSatirService::barkodAramaSql() const
{
    return QStringLiteral("Select Barkod,StokKod,Unvan from SSS_KR_STOKKART Where 1=1 and (%1)").arg(satilabilirKosul());
}

// Both texts go into a single arg call, which fills the placeholders in one pass; with two chained
// calls a "%2" inside a quoted kind code would be taken for a placeholder.
QString SatisSatirService::stokAramaSql(const QString& modelKod) const
{
    return QStringLiteral("Select StokKod,Unvan,Barkod from SSS_KR_STOKKART Where aktif=1 and (%1)%2")
        .arg(satilabilirKosul(),
             modelKod.isEmpty() ? QString() : QStringLiteral(" and ModelKod=") + sqlQuote(modelKod));
}

QString SatisSatirService::modelAramaSql() const
{
    return QStringLiteral("Select ModelKod,Unvan from SSS_KR_MODELKART Where aktif=1 and (%1)").arg(satilabilirKosul());
}

// A row of sss_kr_stokasorti names a model and a colour, and the join brings the cards that match
// both. AsortiSatiri is filled by position, so the select list and the struct must keep the same
// order; nitelikveri2 becomes beden, which AsortiBarkodOkuma passes with asortiKod to kalipAdedi.
QList<AsortiSatiri> SatisSatirService::asortiSatirlari(const QString& asortiBarkod)
{
    const QString sql = QStringLiteral(
        "select sk.modelkod, sk.stokkod, sk.barkod, sk.nitelikveri1, sk.nitelikveri2, sa.asortikod from sss_kr_stokkart "
        "sk join sss_kr_stokasorti sa on sk.modelkod = sa.modelkod and sk.nitelikveri1 = sa.renk where sa.asortibarkod "
        "= :b order by sk.stokkod");
    return satirSatir(sorgula(m_dm.DbBaglanti, sql, {{QStringLiteral("b"), asortiBarkod}}), [](const SqlQuery& q) {
        const auto s = [&](int i) { return q.value(i).toString().trimmed(); };
        return AsortiSatiri{s(0), s(1), s(2), s(3), s(4), s(5)};
    });
}

// nullopt and 0 mean different things to AsortiBarkodOkuma: a size without a row is skipped, while
// a row with 0 still makes a line.
std::optional<int> SatisSatirService::kalipAdedi(const QString& kalip, const QString& beden)
{
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select adet from sss_kr_asortibarkodveri where kalipkod=:k and beden=:b"));
    q.bind(QStringLiteral("k"), kalip).bind(QStringLiteral("b"), beden).exec();
    std::optional<int> r;
    while (q.next())
        r = q.value(0).toInt();
    return r;
}

// barkod in the result is the stock card's own barcode, not the serial one that was asked for. A
// serial barcode whose stock code has no card gives nullopt, since the join drops it.
std::optional<SeriSatiri> SatisSatirService::seriSatiri(const QString& seriBarkod)
{
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "select sk.stokkod, sk.modelkod, sk.barkod, sb.seri from sss_kr_stokkart sk join sss_kr_seribarkod sb on "
        "sb.stokkod = sk.stokkod where sb.barkod = :b"));
    q.bind(QStringLiteral("b"), seriBarkod).exec();
    std::optional<SeriSatiri> r;
    while (q.next())
        r = SeriSatiri{q.value(0).toString().trimmed(), q.value(1).toString().trimmed(), q.value(2).toString().trimmed(),
                       q.value(3).toString().trimmed()};
    return r;
}

// Adds the pieces of the sizes in the template named by seri: 1, 2, 2 and 1 give 6. A template
// without rows sums to NULL, which reads as 0.
int SatisSatirService::seriToplami(const QString& seri)
{
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("select sum(adet) from sss_kr_asortibarkodveri where kalipkod=:k"), {{QStringLiteral("k"), seri}})
        .toInt();
}

// The list has three entries even when the model has no card, so callers may index it without
// checking its size.
QStringList SatisSatirService::modelinIlkKarti(const QString& modelKod)
{
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select first 1 Barkod, StokKod, Unvan from SSS_KR_STOKKART where ModelKod=:m order by stokkod"));
    q.bind(QStringLiteral("m"), modelKod).exec();
    if (!q.next())
        return {QString(), QString(), QString()};
    return {q.value(0).toString().trimmed(), q.value(1).toString().trimmed(), q.value(2).toString().trimmed()};
}

// The statement reads newest first, but prepend turns the order round: rows of 3, 2 and 1 March
// are returned as 1, 2 and 3 March. The grouping folds lines that agree in date, price, bcode and
// quantity into one, and the limit of ten counts those groups.
QList<EskiFiyat> SatisSatirService::eskiFiyatlar(const QString& stokKod, const QString& cariNo, const QString& pb)
{
    QList<EskiFiyat> r;
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "select first 10 b.Tarih, d.BirimFiyat, d.BCODE, b.ParaBirimi, d.Miktar from SSS_HR_BasSEVK B join "
        "SSS_HR_DetSEVK D on d.hareketno = b.hareketno where d.StokKod=:s and b.silindi=0 and b.CariNo=:c and "
        "b.ParaBirimi=:p group by b.Tarih, d.BirimFiyat, d.BCODE, b.ParaBirimi, d.Miktar order by b.Tarih desc"));
    q.bind(QStringLiteral("s"), stokKod).bind(QStringLiteral("c"), cariNo).bind(QStringLiteral("p"), pb).exec();
    while (q.next())
        r.prepend({q.value(0).toDate(), q.value(1).toDouble(), q.value(2).toDouble(), q.value(4).toDouble(),
                   q.value(3).toString().trimmed()});
    return r;
}

// The header row is checked first, and nothing is read from the lines when that check finds no
// row. An empty list therefore means a transfer that may be seen but has no lines, which differs
// from nullopt.
std::optional<QList<std::pair<QString, double>>> SatisSatirService::nakilSatirlari(qint64 no, bool fiyatli)
{
    const QString bas = fiyatli ? QStringLiteral("sss_hr_basnakilfiyatli") : QStringLiteral("sss_hr_basnakil");
    const QString det = fiyatli ? QStringLiteral("sss_hr_detnakilfiyatli") : QStringLiteral("sss_hr_detnakil");
    // the transfer counts as the user's when either of its warehouses is
    if (!m_dm.DbBaglanti
             .scalar(QStringLiteral("select first 1 1 from %1 where hareketno=:h and (%2 or %3)")
                         .arg(bas, m_dm.GetDepoKartFiltre(QStringLiteral("geldigidepokod")),
                              m_dm.GetDepoKartFiltre(QStringLiteral("gittigidepokod"))),
                     {{QStringLiteral("h"), no}})
             .isValid())
        return std::nullopt;
    QList<std::pair<QString, double>> r;
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral("select barkodno, miktar from %1 where hareketno=:h").arg(det));
    q.bind(QStringLiteral("h"), no).exec();
    while (q.next())
        r.append({q.value(0).toString().trimmed(), q.value(1).toDouble()});
    return r;
}

// Checks the header first, as nakilSatirlari does, but against the despatch's single warehouse.
// KopyaSatiri is filled by position: five trimmed texts, then three numbers.
std::optional<QList<KopyaSatiri>> SatisSatirService::kopyaSatirlari(qint64 no)
{
    if (!m_dm.DbBaglanti
             .scalar(QStringLiteral("select first 1 1 from sss_hr_bassevk where hareketno=:h and %1")
                         .arg(m_dm.GetDepoKartFiltre(QStringLiteral("depokod"))),
                     {{QStringLiteral("h"), no}})
             .isValid())
        return std::nullopt;
    const QString sql = QStringLiteral(
        "select barkodno, stokkod, modelkod, partino, parabirimi, miktar, birimfiyat, bcode from sss_hr_detsevk where "
        "hareketno=:h order by sirano");
    return satirSatir(sorgula(m_dm.DbBaglanti, sql, {{QStringLiteral("h"), no}}), [](const SqlQuery& q) {
        const auto s = [&](int i) { return q.value(i).toString().trimmed(); };
        const auto d = [&](int i) { return q.value(i).toDouble(); };
        return KopyaSatiri{s(0), s(1), s(2), s(3), s(4), d(5), d(6), d(7)};
    });
}

// The expression for what went out stands in the text twice, once as Giden and once inside Kalan:
// 10 ordered and 4 out leave 6. Lines with nothing left are not filtered out here; sipdurum alone
// decides.
QString SatisSatirService::siparisAramaSql(const QString& cariNo, const QString& pb)
{
    const QString giden = SiparisTakip::gidenIfadesi(false);
    return QStringLiteral(
               "select b.hareketno as HareketNo, b.vade as Vade, d.barkodno as BarkodNo, b.tarih as Tarih, d.stokkod as "
               "StokKod, s.unvan as StokUnvan, d.miktar as Miktar, %1 as Giden, d.miktar - %1 as Kalan, d.sirano as "
               "SiraNo, d.birimfiyat as BirimFiyat, d.parabirimi as ParaBirimi, d.kdvoran as KdvOran, d.tekhno as "
               "TekHNo, d.teksno as TekSNo from sss_hr_bassatissiparis b join sss_hr_detsatissiparis d on "
               "d.hareketno=b.hareketno join sss_kr_stokkart s on s.stokkod=d.stokkod where d.sipdurum=2 and "
               "b.carino=%2 and d.parabirimi=%3 order by b.hareketno, d.sirano")
        .arg(giden, sqlQuote(cariNo), sqlQuote(pb));
}

// The barcode supplies just its card's colour, nitelikveri1, which is compared with the colour of
// the card behind the order line. The model of the barcode's card takes no part in the comparison.
QList<SiparisSatiri> SatisSatirService::siparisSatirlari(qint64 siparisNo, const QString& renkBarkodu)
{
    QString sql = QStringLiteral(
        "select d.sirano, d.barkodno, d.miktar, d.birimfiyat, d.kdvoran, d.tekhno, d.teksno from "
        "sss_hr_detsatissiparis d where d.hareketno=:h and d.sipdurum=2");
    if (!renkBarkodu.isEmpty())
        sql += QStringLiteral(
            " and exists (select 1 from sss_kr_stokkart s where s.stokkod=d.stokkod and s.modelkod=d.modelkod and "
            "s.nitelikveri1=(select first 1 r.nitelikveri1 from sss_kr_stokkart r where r.barkod=:b))");
    sql += QStringLiteral(" order by d.stokkod");
    SqlQuery q = m_dm.DbBaglanti.query(sql);
    q.bind(QStringLiteral("h"), siparisNo);
    // :b stands only in the extended statement, so this condition must stay the same as the one
    // that adds the text.
    if (!renkBarkodu.isEmpty())
        q.bind(QStringLiteral("b"), renkBarkodu);
    q.exec();
    QList<SiparisSatiri> r;
    while (q.next())
        r.append({q.value(0).toInt(), q.value(1).toString().trimmed(), q.value(2).toDouble(), q.value(3).toDouble(),
                  q.value(4).toDouble(), q.value(5).toLongLong(), q.value(6).toInt()});
    return r;
}

// Has no sipdurum condition, so it answers for a line in whatever state; 0 can mean a missing line
// as well as a quantity of 0.
double SatisSatirService::siparisSatirMiktari(qint64 siparisNo, int siraNo)
{
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("select miktar from sss_hr_detsatissiparis where hareketno=:h and sirano=:s"),
                {{QStringLiteral("h"), siparisNo}, {QStringLiteral("s"), siraNo}})
        .toDouble();
}

// The result has four entries whether or not the card is found, so callers may index it directly.
// An account "M1234" is looked up as "1234".
QList<double> SatisSatirService::cariIskontolari(const QString& cariNo)
{
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "select IskontoOran, IskontoOran2, IskontoOran3, IskontoOran4 from OM_KR_MSKART where Kebir='120' and "
        "KartNo=:k"));
    // the card keeps the number without the class letter
    q.bind(QStringLiteral("k"), cariNo.mid(1)).exec();
    QList<double> r{0, 0, 0, 0};
    if (q.next())
        for (int i = 0; i < 4; ++i)
            r[i] = q.value(i).toDouble();
    return r;
}

// The six values keep the order of the select list: tl1, tl2, usd, eur, kdvoran, iskontooran. The
// join also requires the list's header row, so detail rows of a list without one are not found.
std::optional<QList<double>> SatisSatirService::listeSatiri(int listeNo, const QString& stokKod)
{
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        " Select d.tl1,d.tl2,d.usd,d.eur,d.kdvoran,d.iskontooran From sss_pr_detfiyatliste d,sss_pr_basfiyatliste b  "
        "Where b.listeno=d.listeno and b.ListeNo=:ListeNo and d.Kod=:StokKod "));
    q.bind(QStringLiteral("ListeNo"), listeNo).bind(QStringLiteral("StokKod"), stokKod).exec();
    if (!q.next())
        return std::nullopt;
    QList<double> r;
    for (int i = 0; i < 6; ++i)
        r << q.value(i).toDouble();
    return r;
}

} // namespace talvo
