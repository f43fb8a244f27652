/*
 * Values the stock per model: quantities come from one union query over the movements, costs from
 * the model cards and the daily rates. topla() drives the run: filtre() turns the selection into
 * SQL conditions, anaSorgu() builds the statement, and its rows are gathered in memory by model
 * code. Only then does birimMaliyetler() price the models with receipts, and the finished rows go
 * into the table together. The conditions use the aliases se and sk, so a query that takes them
 * has to define both.
 */
#include "reports/stock/EnvanterService.h"

#include "core/Dm.h"
#include "core/SqlText.h"
#include "core/StokHareketTurleri.h"
#include "platform/Format.h"
#include "platform/MemTable.h"
#include "reports/FinansRaporTaban.h"
#include "reports/stock/StokHareketKaynagi.h"

#include <map>

namespace talvo {

namespace {

const QString kSecilmedi = QStringLiteral("Seçiniz");

QString kaynak()
{
    return QStringLiteral(" from ") + stokHareketKaynagi() + QStringLiteral(" se,sss_kr_stokkart sk ");
}

// A ticked date of the period, read before any query.
QString gunLiterali(const QString& metin)
{
    return sqlQuote(fmt::dateToStr(girilenTarih(metin)));
}

} // namespace

void GunlukKurlar::ekle(const QDate& gun, const QString& pb, double kur)
{
    // A rate of 0 or less is not stored, so tl() treats that day as having no rate instead of
    // pricing a part at nothing. A second rate for the same day and currency replaces the first.
    if (kur <= 0)
        return;
    if (pb == QLatin1String("USD"))
        m_usd.insert(gun, kur);
    else if (pb == QLatin1String("EUR"))
        m_eur.insert(gun, kur);
}

std::optional<double> GunlukKurlar::tl(const ModelMaliyeti& m, const QDate& gun) const
{
    // With tl 100, usd 10 and eur 0, a dollar rate of 30 gives 100 + 10 * 30 = 400, and no euro
    // rate is asked for. Only the exact day counts; there is no step back to an earlier one.
    double tutar = m.tl;
    if (m.usd != 0) {
        const auto it = m_usd.constFind(gun);
        if (it == m_usd.cend())
            return std::nullopt;
        tutar += m.usd * it.value();
    }
    if (m.eur != 0) {
        const auto it = m_eur.constFind(gun);
        if (it == m_eur.cend())
            return std::nullopt;
        tutar += m.eur * it.value();
    }
    return tutar;
}

void EnvanterService::alanlar(MemTable& mt)
{
    mt.clearAll();
    const QMetaType sayi(QMetaType::Double);
    mt.addField(QStringLiteral("ModelKod"));
    mt.addField(QStringLiteral("Unvan"));
    const QString adet = QStringLiteral("###,##0"), tutar = QStringLiteral("###,##0.00");
    // topla() appends its values by position, so this order and the row built there must change
    // together. The first element names std::pair and gives its type to the others.
    for (const auto& [ad, bicim] : {std::pair{"GirenMiktar", adet}, {"GirenBf", tutar}, {"GirenTutar", tutar},
                                    {"CikanMiktar", adet}, {"CikanBf", tutar}, {"CikanTutar", tutar},
                                    {"DigerGiris", adet}, {"KalanMiktar", adet}, {"Devir", adet}})
        mt.addField(QLatin1String(ad), sayi, bicim);
}

EnvanterFiltresi EnvanterService::filtre(const EnvanterSecimi& s) const
{
    EnvanterFiltresi f;
    if (s.tarih) {
        // The first day is also kept by itself, because the carry-over part needs it for its own
        // condition, the movements before that day.
        f.ilkGun = gunLiterali(s.tarih1);
        f.Filter += QStringLiteral(" And (se.tarih between ") + f.ilkGun + QStringLiteral(" and ") +
                    gunLiterali(s.tarih2) + QStringLiteral(")");
    }
    const std::pair<const std::optional<QString>*, const char*> kodlar[] = {
        {&s.modelKod, "se.ModelKod"}, {&s.stokKod, "se.StokKod"}, {&s.partiNo, "se.PartiNo"},
        {&s.barkodNo, "se.BarkodNo"}, {&s.depoKod, "se.DepoKod"}};
    for (const auto& [deger, kolon] : kodlar) {
        if (!*deger)
            continue;
        const QString k = QStringLiteral(" And ") + TDm::GetFilter(QLatin1String(kolon), **deger);
        f.Filter += k;
        f.GirFilter += k;
    }
    if (s.cariNo)
        f.Filter += QStringLiteral(" and ") + TDm::GetFilter(QStringLiteral("se.CariNo"), *s.cariNo);
    if (s.cins) {
        QString parca;
        // Ticked kinds A and B give " or Se.CinsKod = 'A' or Se.CinsKod = 'B'", and mid(3) drops
        // the leading " or". The brackets added below keep the alternatives from bypassing the
        // other conditions. A ticked box with no kind chosen adds nothing.
        for (const QString& kod : *s.cins)
            parca += QStringLiteral(" or Se.CinsKod = ") + sqlQuote(kod);
        parca = parca.mid(3);
        if (!parca.isEmpty()) {
            f.Filter += QStringLiteral(" and (") + parca + QStringLiteral(")");
            f.GirFilter += QStringLiteral(" and (") + parca + QStringLiteral(")");
        }
    }
    for (int i = 0; i < 5; ++i) {
        const std::optional<StokMizanListesi>& ok = s.ok[size_t(i)];
        if (!ok || ok->metin == kSecilmedi || ok->kodlar.isEmpty())
            continue;
        // sk is the stock card in the main statement but the model card in the unit cost query, so
        // OK1 to OK5 are taken from whichever table stands behind the alias.
        const QString k = QStringLiteral(" and sk.OK%1 in (").arg(i + 1) + sqlListesi(ok->kodlar) + QStringLiteral(" ) ");
        f.Filter += k;
        f.GirFilter += k;
    }
    // the user's warehouses, also for a code typed by hand
    const QString haklar = QStringLiteral(" and ") + m_dm.GetDepoKartFiltre(QStringLiteral("se.DepoKod"));
    f.Filter += haklar;
    f.GirFilter += haklar;
    return f;
}

QString EnvanterService::anaSorgu(const EnvanterFiltresi& f, bool tarih)
{
    // Each part yields one row per model, told apart by tip: 1 receipts, 2 despatches less what
    // came back, 3 balance, 4 carry-over. Parts 1 and 2 are limited to their movement groups; 3
    // and 4 name no movement type.
    const QString alislar = sqlListesi(stokGrupKodlari(StokGrup::Alislar));
    const QString satislar = sqlListesi(stokGrupKodlari(StokGrup::Satislar));
    QString sql = QStringLiteral(" select 1 as tip,se.modelkod,sum(se.girenmiktar) as miktar,0 as tutar ") + kaynak() +
                  QStringLiteral(" where se.stokkod=sk.stokkod and (se.tabloadi in (") + alislar + QStringLiteral(")) ") +
                  f.Filter + QStringLiteral(" Group by se.modelkod ");
    sql += QStringLiteral(" union all  select 2 as tip,se.modelkod,sum(se.cikanmiktar-se.girenmiktar) as miktar,"
                          "sum(se.cikantutarytl-se.girentutarytl) as tutar ") +
           kaynak() + QStringLiteral(" where se.stokkod=sk.stokkod and (se.tabloadi in (") + satislar +
           QStringLiteral(")) ") + f.Filter + QStringLiteral(" Group by se.modelkod ");
    sql += QStringLiteral(" union all  select 3 as tip,se.modelkod,sum(se.girenmiktar-se.cikanmiktar) as miktar,0 as tutar ") +
           kaynak() + QStringLiteral(" where se.stokkod=sk.stokkod ") + f.GirFilter + QStringLiteral(" Group by se.modelkod ");
    // Needs f.ilkGun, which filtre() sets only for a ticked period, so tarih has to be the flag
    // that built f.
    if (tarih)
        sql += QStringLiteral(" union all  select 4 as tip,se.modelkod,sum(se.girenmiktar-se.cikanmiktar) as miktar,0 as tutar ") +
               kaynak() + QStringLiteral(" where se.stokkod=sk.stokkod ") + f.GirFilter + QStringLiteral(" and se.tarih<") +
               f.ilkGun + QStringLiteral(" Group by se.modelkod ");
    return sql + QStringLiteral(" Order By 1,2 ");
}

QHash<QString, ModelMaliyeti> EnvanterService::modelKartlari()
{
    QHash<QString, ModelMaliyeti> kartlar;
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select modelkod, unvan, mal_toptutar_0, mal_toptutar_1, mal_toptutar_2 from sss_kr_modelkart"));
    q.exec();
    while (q.next())
        kartlar.insert(q.value(0).toString(),
                       {q.value(1).toString(), q.value(2).toDouble(), q.value(3).toDouble(), q.value(4).toDouble()});
    return kartlar;
}

GunlukKurlar EnvanterService::kurlar()
{
    GunlukKurlar k;
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select tarih, parabirimi, satiskur from kurlar where parabirimi in ('USD','EUR')"));
    q.exec();
    while (q.next())
        k.ekle(q.value(0).toDate(), q.value(1).toString(), q.value(2).toDouble());
    return k;
}

QHash<QString, std::optional<double>> EnvanterService::birimMaliyetler(const EnvanterFiltresi& f,
                                                                       const QHash<QString, ModelMaliyeti>& kartlar,
                                                                       const QStringList& modeller, const QDate& bugun,
                                                                       KurEksigi& eksik)
{
    // A card cost of 10 USD with three lines on a day at 30 and one on a day at 34 gives (3 * 300
    // + 340) / 4 = 310, whatever quantities the lines carry.
    QHash<QString, std::optional<double>> sonuc;
    if (modeller.isEmpty())
        return sonuc;
    const GunlukKurlar gunluk = kurlar();
    // the receipts that price a model, by day: the average weighs every movement line alike
    struct Ortalama {
        double toplam = 0;
        qint64 adet = 0;
    };
    QHash<QString, Ortalama> ortalama;
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral(" select se.modelkod, se.tarih, count(*) from ") + stokHareketKaynagi() +
        QStringLiteral(" se, sss_kr_modelkart sk where sk.modelkod=se.modelkod and (se.tabloadi in (") +
        sqlListesi({QStringLiteral("UMG"), QStringLiteral("MG")}) + QStringLiteral(")) ") + f.GirFilter +
        QStringLiteral(" group by se.modelkod, se.tarih"));
    q.exec();
    while (q.next()) {
        const QString model = q.value(0).toString();
        const auto kart = kartlar.constFind(model);
        if (kart == kartlar.cend())
            continue;
        const qint64 adet = q.value(2).toLongLong();
        const std::optional<double> tl = gunluk.tl(*kart, q.value(1).toDate());
        // These lines stay out of both sum and count, so the average rests on the days with a
        // rate; eksik grows by the number of lines, not by one.
        if (!tl) {
            eksik.ekle(int(adet));
            continue;
        }
        Ortalama& o = ortalama[model];
        o.toplam += *tl * double(adet);
        o.adet += adet;
    }
    const QDate ocak(bugun.year(), 1, 1);
    for (const QString& model : modeller) {
        // value() gives 0 lines for a model without priced receipts. An average of 0 is not
        // accepted either, so both cases go on to the rate of 1 January.
        const Ortalama o = ortalama.value(model);
        if (o.adet > 0 && o.toplam / double(o.adet) > 0) {
            sonuc.insert(model, o.toplam / double(o.adet));
            continue;
        }
        const auto kart = kartlar.constFind(model);
        if (kart == kartlar.cend()) {
            sonuc.insert(model, 0.0);   // no card: no cost
            continue;
        }
        const std::optional<double> ilk = gunluk.tl(*kart, ocak);
        if (!ilk)
            eksik.ekle();
        // Without a rate the entry is stored empty, which topla() passes on as a null cost, unlike
        // the 0.0 of a model with no card.
        sonuc.insert(model, ilk);
    }
    return sonuc;
}

bool EnvanterService::topla(const EnvanterSecimi& s, MemTable& mt, KurEksigi& eksik,
                            const std::function<bool(int)>& devam, const QDate& bugun)
{
    // This comes before the clearing: an unreadable date throws here, while the table still holds
    // its former rows.
    const EnvanterFiltresi f = filtre(s);
    mt.clear();
    struct Satir {
        double giren = 0, cikan = 0, cikanTutar = 0, kalan = 0, devir = 0;
        std::optional<double> cikanBf;
        bool alis = false;
    };
    std::map<QString, Satir> satirlar;   // by the exact code
    SqlQuery q = m_dm.DbBaglanti.query(anaSorgu(f, s.tarih));
    q.exec();
    int okunan = 0;
    while (q.next()) {
        // Rows reach mt only at the end, so a stop here or after the costs leaves it empty. An
        // empty devam never stops the run.
        if (devam && !devam(++okunan))
            return false;
        // A code found in one part alone still gets its row, with 0 for the other quantities.
        Satir& r = satirlar[q.value(1).toString()];
        const double miktar = q.value(2).toDouble();
        switch (q.value(0).toInt()) {
        case 1:
            r.giren = miktar;
            r.alis = true;
            break;
        case 2:
            r.cikan = miktar;
            r.cikanTutar = q.value(3).toDouble();
            // When returns equal or exceed despatches the unit price stays unset and is written as
            // 0; the test also avoids dividing by 0.
            if (r.cikan > 0)
                r.cikanBf = r.cikanTutar / r.cikan;
            break;
        case 3:
            r.kalan = miktar;
            break;
        case 4:
            r.devir = miktar;
            break;
        default:
            break;
        }
    }
    const QHash<QString, ModelMaliyeti> kartlar = modelKartlari();
    QStringList alinanlar;
    for (const auto& [model, r] : satirlar)
        if (r.alis)
            alinanlar << model;
    const QHash<QString, std::optional<double>> maliyet = birimMaliyetler(f, kartlar, alinanlar, bugun, eksik);
    if (devam && !devam(okunan))
        return false;
    mt.beginUpdate();
    for (const auto& [model, r] : satirlar) {
        // No receipts gives 0, receipts with a cost give quantity times cost, and receipts without
        // a rate give null, so an unknown cost is not taken for 0.
        QVariant bf(0.0), tutar(0.0);
        if (r.alis) {
            const std::optional<double> m = maliyet.value(model);
            bf = m ? QVariant(*m) : QVariant();
            tutar = m ? QVariant(r.giren * *m) : QVariant();
        }
        // DigerGiris is what the other figures leave unexplained: 10 carried over + 50 in - 30 out
        // - 25 remaining = 5. Without a period the carry-over is 0.
        mt.appendRow(QVariantList{model, kartlar.value(model).unvan, r.giren, bf, tutar, r.cikan, r.cikanBf.value_or(0),
                                  r.cikanTutar, r.devir + r.giren - r.cikan - r.kalan, r.kalan, r.devir});
    }
    mt.endUpdate();
    return true;
}

} // namespace talvo
