// The despatch's account lookup (every account with its balance in its own currency) on the
// demo company grown to a year of data, against reading the same accounts without balances
// (the short lookup) and against the ledger grouped per account at each opening, as the
// lookup read it before its balances were kept. Exits non-zero when a balance differs from
// the ledger's. Run: build/bin/bench_yil_cari_arama [scale = 1] [grown company]
#include "bench/BenchOrtak.h"
#include "bench/YilSirketi.h"
#include "bench/YilVerisi.h"
#include "core/Dm.h"
#include "sales/SatisBelgesi.h"

#include <QCoreApplication>
#include <QHash>
#include <cmath>

using namespace talvo;

namespace {

// The same lookup with its balances grouped from the ledger at each opening.
QString gruplanmis(const QString& filtre)
{
    const auto bakiye = [](const char* k) {
        return QStringLiteral("iif(coalesce(sum(coalesce(h.dborc_%1,0)-coalesce(h.dalacak_%1,0)),0) >= 1, "
                              "sum(coalesce(h.dborc_%1,0)-coalesce(h.dalacak_%1,0)), 0)")
            .arg(QLatin1String(k));
    };
    return QStringLiteral("select v.KartNo, v.Unvan, v.Yetkili, v.Adres, v.il, v.semt, v.mstip, v.defaultpb, "
                          "case when v.defaultpb = 'TL' or v.defaultpb = ' ' then %1 when v.defaultpb = 'USD' then %2 "
                          "when v.defaultpb = 'EUR' then %3 else 0 end from v_carihesaplar v left join om_hr_carihareket "
                          "h on h.carino = v.kartno and h.silindi = 0 and h.drm in ('1', '2') and h.karsiliksiz = '0' "
                          "where v.aktif = 1 and %4 group by v.KartNo, v.Unvan, v.Yetkili, v.Adres, v.il, v.semt, "
                          "v.mstip, v.defaultpb")
        .arg(bakiye("tl"), bakiye("usd"), bakiye("eur"), filtre);
}

// Every row read to its end, `sutun` columns each: the account -> its balance (the column
// after the others where `bakiyeli`).
QHash<QString, double> oku(DbConnection& db, const QString& sql, int sutun, bool bakiyeli)
{
    QHash<QString, double> out;
    SqlQuery q = db.query(sql);
    q.exec();
    while (q.next()) {
        for (int c = 1; c < sutun; ++c)
            (void)q.value(c);
        out.insert(q.value(0).toString().trimmed(), bakiyeli ? q.value(sutun).toDouble() : 0);
    }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bench::YilSirketi sirket(argc, argv);
    TDm& dm = sirket.dm;
    dm.glbKullaniciAdi = QStringLiteral("Talvo");

    SatisService sv(dm);
    const QString filtre = dm.GetCariKartFiltre(QStringLiteral("v.kartno"));
    QHash<QString, double> lookup, plain, grouped;
    const auto liste = [&] { lookup = oku(dm.DbBaglanti, sv.cariAramaSql(), 8, true); };
    const auto duz = [&] { plain = oku(dm.DbBaglanti, sv.kisaCariSql(), 7, false); };
    const auto eski = [&] { grouped = oku(dm.DbBaglanti, gruplanmis(filtre), 8, true); };
    liste();
    duz();
    eski();
    const auto [l, d] = bench::bestOf(3, liste, duz);
    const auto [e, d2] = bench::bestOf(3, eski, duz);
    int farkli = 0;
    for (auto it = grouped.cbegin(); it != grouped.cend(); ++it)
        if (!lookup.contains(it.key()) || std::fabs(lookup.value(it.key()) - it.value()) > 0.005)
            ++farkli;
    std::printf("account lookup with balances, %lld accounts: lookup %8.1f ms  without balances %8.1f ms  ratio %.2f\n",
                static_cast<long long>(lookup.size()), l, d, l / d);
    std::printf("the ledger grouped at each opening (before): %8.1f ms  ratio %.2f;  balances differing from the "
                "ledger: %d\n",
                e, e / d2, farkli);
    return farkli == 0 && lookup.size() == plain.size() && lookup.size() == grouped.size() ? 0 : 1;
}
