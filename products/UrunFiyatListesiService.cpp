/*
 * Reads and writes one product's prices as a grid of one row per price list, for a whole model or
 * a single stock code depending on m_tur. yukle shapes the table through tabloKur and fills it;
 * kaydet later gets the edited table together with a table of the loaded state and finds the
 * changes by comparing the two. Prices are matched by position, so the two name lists, the selects
 * and the appended rows must keep one order. kaydet does its checks and reads before it opens the
 * write transaction.
 */
#include "products/UrunFiyatListesiService.h"

#include "core/NitelikSirasi.h"
#include "core/SqlText.h"
#include "platform/SqlStatement.h"

#include <QHash>

namespace talvo {

namespace {

// Null counts as 0 both when loading and when comparing, so an empty cell and a typed 0 are equal
// and cause no write.
double sayi(const QVariant& v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}

} // namespace

// Entry i pairs with entry i of fiyatKolonlari: TL2 at index 1 is written to column tl2. yukle
// selects the prices in the same order, so a new or moved name also means changing the other list,
// both selects with their count of 6, and the insert in kaydet.
const QStringList& UrunFiyatListesiService::fiyatAlanlari()
{
    static const QStringList a{"TL1", "TL2", "USD", "EUR", "KdvOran", "IskontoOran"};
    return a;
}

const QStringList& UrunFiyatListesiService::fiyatKolonlari()
{
    static const QStringList a{"tl1", "tl2", "usd", "eur", "kdvoran", "iskontooran"};
    return a;
}

// The field order is the order in which yukle appends its values. Maliyet comes last because only
// the model form has it.
void UrunFiyatListesiService::tabloKur(MemTable& mt) const
{
    mt.clearAll();
    mt.addField(QStringLiteral("ListeNo"));
    mt.addField(QStringLiteral("Aciklama"));
    for (const QString& a : fiyatAlanlari())
        mt.addField(a, QMetaType(QMetaType::Double), QStringLiteral("###,##0.00"));
    if (m_tur == Tur::Model)
        mt.addField(QStringLiteral("Maliyet"), QMetaType(QMetaType::Double), QStringLiteral("###,##0.00"));
}

QStringList UrunFiyatListesiService::gezinmeListesi()
{
    // With no kind condition the whole "where" is dropped, since the keyword alone would break the
    // statement.
    const QString cins = FiyatListesiService(m_dm).cinsKosulu(QStringLiteral("k"));
    const QString where = cins.isEmpty() ? QString() : QStringLiteral(" where ") + cins;
    const QString sql = m_tur == Tur::Model
        ? QStringLiteral("select k.modelkod from sss_kr_modelkart k%1 order by k.modelkod").arg(where)
        : QStringLiteral("select k.stokkod from sss_kr_stokkart k%1 order by k.stokkod").arg(where);
    return firstColumn(m_dm.DbBaglanti, sql);
}

QStringList UrunFiyatListesiService::modelStoklari(const QString& modelKod)
{
    QStringList r;
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select s.stokkod from sss_kr_stokkart s where s.modelkod = :modelkod order by ") + stokSirasi());
    q.bind(QStringLiteral("modelkod"), modelKod).exec();
    while (q.next())
        r << q.value(0).toString();
    return r;
}

QString UrunFiyatListesiService::modelResim(const QString& modelKod)
{
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("select resim from sss_kr_modelkart where modelkod = :modelkod"),
                {{QStringLiteral("modelkod"), modelKod}})
        .toString();
}

// Returns nothing when the model has no card, while a card with null amounts gives 0. yukle shows
// both as 0.
std::optional<double> UrunFiyatListesiService::modelMaliyet(const QString& modelKod)
{
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "select mal_toptutar_0, mal_toptutar_1, mal_toptutar_2 from sss_kr_modelkart where modelkod = :modelkod"));
    q.bind(QStringLiteral("modelkod"), modelKod).exec();
    if (!q.next())
        return std::nullopt;
    // With 100 TL, 10 USD and 0 EUR at a USD rate of 30 the sum is 100 + 300 + 0 = 400, and no EUR
    // rate is looked up.
    const double tl = sayi(q.value(0)), usd = sayi(q.value(1)), eur = sayi(q.value(2));
    const QDate bugun = TDm::GetSqlDate();
    // a foreign part is never priced at a rate of 0: the rate lookup asks for it
    const double rUsd = usd != 0 ? m_dm.KurBul(bugun, QStringLiteral("USD")) : 0;
    const double rEur = eur != 0 ? m_dm.KurBul(bugun, QStringLiteral("EUR")) : 0;
    return TDm::Round5(tl + usd * rUsd + eur * rEur);
}

// Rebuilds the table before querying, so the previous product's rows do not mix with the new ones.
void UrunFiyatListesiService::yukle(MemTable& mt, const QString& kod)
{
    tabloKur(mt);
    // the rights compare texts (an empty card stands for "no list"): the number as text
    const QString yetki = m_dm.GetFiyatListesiKartFiltre(QStringLiteral("b.listenometin"));
    const QString basliklar = QStringLiteral("(select listeno, aciklama, cast(listeno as varchar(20)) as listenometin "
                                             "from sss_pr_basfiyatliste) b");
    QString sql;
    // For a model the stock card condition sits in the join, not in the where, so a list without
    // lines still gives a row, whose null prices become 0. Cards without a line do not pull the
    // average down: two cards at 10 and 20 and a third without a line show 15. For a stock code
    // the inner join leaves out lists that lack the code.
    if (m_tur == Tur::Model)
        sql = QStringLiteral(
                  "select b.listeno, b.aciklama, avg(d.tl1), avg(d.tl2), avg(d.usd), avg(d.eur), max(d.kdvoran), "
                  "max(d.iskontooran) from %2 "
                  "left join sss_pr_detfiyatliste d on d.listeno = b.listeno "
                  "and d.kod in (select s.stokkod from sss_kr_stokkart s where s.modelkod = :kod) "
                  "where %1 group by b.listeno, b.aciklama order by b.listeno")
                  .arg(yetki, basliklar);
    else
        sql = QStringLiteral("select b.listeno, b.aciklama, d.tl1, d.tl2, d.usd, d.eur, d.kdvoran, d.iskontooran "
                             "from %2 join sss_pr_detfiyatliste d on d.listeno = b.listeno "
                             "where d.kod = :kod and %1 order by b.listeno")
                  .arg(yetki, basliklar);
    // Read once ahead of the price query, because the cost belongs to the model and is repeated on
    // each list row.
    std::optional<double> maliyet;
    if (m_tur == Tur::Model)
        maliyet = modelMaliyet(kod);
    SqlQuery q = m_dm.DbBaglanti.query(sql);
    q.bind(QStringLiteral("kod"), kod).exec();
    mt.beginUpdate();
    while (q.next()) {
        QVariantList row{q.value(0).toString(), q.value(1).toString()};
        // Columns 0 and 1 are the list number and description, so price i is column 2 + i.
        for (int i = 0; i < 6; ++i)
            row << sayi(q.value(2 + i));
        if (m_tur == Tur::Model)
            row << maliyet.value_or(0.0);
        mt.appendRow(row);
    }
    mt.endUpdate();
}

// Collects the changed columns per list first, then writes them to each stock card concerned. The
// work fails before anything is written when there is nothing to save.
void UrunFiyatListesiService::kaydet(const Kayit& k, const MemTable& mt, const MemTable& ilk)
{
    const QStringList& alanlar = fiyatAlanlari();
    const QStringList& kolonlar = fiyatKolonlari();
    // Loaded rows are found by list number, so the two tables need not have the same row order.
    QHash<QString, int> ilkSira;
    for (int r = 0; r < ilk.rowCount(); ++r)
        ilkSira.insert(ilk.value(r, QStringLiteral("ListeNo")).toString(), r);

    // satir is the row in mt from which the values are read again while writing; kolonlar holds
    // only the changed database columns.
    struct Degisim {
        int liste;
        int satir;
        QStringList kolonlar;
    };
    QList<Degisim> degisimler;
    for (int r = 0; r < mt.rowCount(); ++r) {
        const QString no = mt.value(r, QStringLiteral("ListeNo")).toString();
        // -1 marks a list that is absent from the loaded table; its nonzero values then count as
        // changes.
        const int i = ilkSira.value(no, -1);
        Degisim d{no.toInt(), r, {}};
        // a list the grid did not load from (a copy onto another product) takes what it shows
        for (int f = 0; f < alanlar.size(); ++f)
            if (i < 0 ? sayi(mt.value(r, alanlar[f])) != 0 : sayi(mt.value(r, alanlar[f])) != sayi(ilk.value(i, alanlar[f])))
                d.kolonlar << kolonlar[f];
        // Dropping unchanged rows also keeps the update below from getting an empty set clause.
        if (!d.kolonlar.isEmpty())
            degisimler << d;
    }
    // A new cost alone is enough to save, even when no price changed.
    if (degisimler.isEmpty() && !k.maliyet)
        throw FiyatListesiRet(QStringLiteral("Herhangi Bir Giriş Yapmadınız.Kayıt Yapılamaz."));
    // The result is not used, so a refusal can stop the save only by throwing. Checking each list
    // before the transaction keeps a refused list from leaving the others half written.
    for (const Degisim& d : degisimler)
        FiyatListesiService(m_dm).yetkiKontrol(d.liste, QStringLiteral("dbgTV"));
    const QStringList stoklar = m_tur == Tur::Model ? modelStoklari(k.kod) : QStringList{k.kod};

    m_dm.writeTransaction([&] {
        DbConnection& w = m_dm.DbWrite;
        // The single bound :kod fills both kod and stokkod of the new line.
        SqlQuery ekle = w.query(QStringLiteral(
            "insert into sss_pr_detfiyatliste (listeno, kod, stokkod, tl1, tl2, usd, eur, kdvoran, iskontooran) "
            "values (:listeno, :kod, :kod, :tl1, :tl2, :usd, :eur, :kdvoran, :iskontooran)"));
        for (const Degisim& d : degisimler) {
            // Changes in TL1 and EUR give "tl1 = :tl1, eur = :eur"; the column name doubles as the
            // bind name.
            QStringList set;
            for (const QString& c : d.kolonlar)
                set << c + QStringLiteral(" = :") + c;
            SqlQuery g = w.query(QStringLiteral("update sss_pr_detfiyatliste set %1 where listeno = :listeno and kod = :kod")
                                     .arg(set.join(QStringLiteral(", "))));
            // Only changed columns go into existing lines, because a model row shows averages. If
            // two cards hold 4 and 6 USD, the grid shows 5; changing TL1 must leave them at 4 and
            // 6 rather than set both to 5.
            for (const QString& stok : stoklar) {
                g.bind(QStringLiteral("listeno"), d.liste).bind(QStringLiteral("kod"), stok);
                for (const QString& c : d.kolonlar)
                    g.bind(c, sayi(mt.value(d.satir, alanlar[kolonlar.indexOf(c)])));
                g.exec();
                // No affected row means the card has no line in this list, so one is inserted with
                // all six shown values, not just the changed ones.
                if (g.rowsAffected() > 0)
                    continue;
                ekle.bind(QStringLiteral("listeno"), d.liste).bind(QStringLiteral("kod"), stok);
                for (int f = 0; f < alanlar.size(); ++f)
                    ekle.bind(kolonlar[f], sayi(mt.value(d.satir, alanlar[f])));
                ekle.exec();
            }
        }
        // The model card and its stock cards get the same cost within the price transaction, so
        // they do not drift apart.
        if (m_tur == Tur::Model && k.maliyet) {
            // the typed cost is the whole cost in TL: the foreign parts go
            const QVariantMap p{{QStringLiteral("kod"), k.kod}, {QStringLiteral("maliyet"), *k.maliyet}};
            w.exec(QStringLiteral("update sss_kr_modelkart set mal_toptutar_0 = :maliyet, mal_toptutar_1 = 0, "
                                  "mal_toptutar_2 = 0 where modelkod = :kod"),
                   p);
            w.exec(QStringLiteral("update sss_kr_stokkart set mal_toptutar_0 = :maliyet, mal_toptutar_1 = 0, "
                                  "mal_toptutar_2 = 0 where modelkod = :kod"),
                   p);
        }
    });
}

} // namespace talvo
