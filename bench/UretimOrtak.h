#pragma once
// The production benches' common data: kind K with its model and stock cards, the stations
// and station movements of 20 lines each, made set-wise from bench_n.
#include "bench/BenchOrtak.h"
#include "platform/MemTable.h"

#include <QStringList>

namespace talvo::bench {

struct UretimVerisi {
    int modeller = 100;
    int stoklar = 1000;                                  // stock card i belongs to model i mod modeller
    QStringList istasyonlar{QStringLiteral("A")};        // numbered from 1 in this order
    QString hareketIstasyonu = QStringLiteral("'A'");    // SQL over the movement's index `{no}`
    int gunler = 60;                                     // the movements spread over this many days up to today
};

// Writes the cards and lines/20 movements (at least one) in one transaction; bench_n of 1000
// is made first. The statistics are the caller's, after its own rows.
inline void uretimDoldur(DbConnection& db, const UretimVerisi& v, int lines)
{
    numbersTable(db, 1000);
    db.startTransaction();
    db.exec(QStringLiteral("INSERT INTO sss_kr_cins (cinskod, unvan) VALUES ('K', 'K')"));
    db.exec(QStringLiteral("INSERT INTO sss_kr_modelkart (modelkod, unvan, cinskod) SELECT 'M' || i, 'Model ' || i, 'K' "
                           "FROM bench_n WHERE i < %1")
                .arg(v.modeller));
    db.exec(QStringLiteral("INSERT INTO sss_kr_stokkart (stokkod, modelkod, unvan, cinskod, nitelikveri1, barkod) SELECT "
                           "'S' || i, 'M' || MOD(i, %1), 'Stok ' || i, 'K', 'R' || MOD(i, 7), '869' || i FROM bench_n "
                           "WHERE i < %2")
                .arg(v.modeller)
                .arg(v.stoklar));
    for (int i = 0; i < v.istasyonlar.size(); ++i)
        db.exec(QStringLiteral("INSERT INTO tek_pr_istasyon (cinskod, istasyon, istasyonno) VALUES ('K', :i, :n)"),
                {{QStringLiteral("i"), v.istasyonlar[i]}, {QStringLiteral("n"), i + 1}});
    const QString sira = QStringLiteral("a.i * 1000 + b.i");
    db.exec(QStringLiteral("INSERT INTO tek_hr_basistasyonhareket (hareketno, tarih, istasyonno, fasoncukod, silindi, "
                           "fasononay) SELECT %1 + 1, CURRENT_DATE - MOD(b.i, %2), %3, 'F' || MOD(b.i, 30), 0, 0 FROM "
                           "bench_n a CROSS JOIN bench_n b WHERE %1 < %4")
                .arg(sira)
                .arg(v.gunler)
                .arg(QString(v.hareketIstasyonu).replace(QLatin1String("{no}"), sira))
                .arg(std::max(1, lines / 20)));
    // a line's model is its stock card's
    db.exec(QStringLiteral("INSERT INTO tek_hr_detistasyonhareket (hareketno, sirano, stokkod, modelkod, miktar, bmiktar, "
                           "firemiktar, birimfiyat, parabirimi, kokueno, kokuesirano) SELECT h.hareketno, n.i + 1, 'S' || "
                           "MOD(h.hareketno * 7 + n.i, %1), 'M' || MOD(MOD(h.hareketno * 7 + n.i, %1), %2), 10, 3, 1, "
                           "1.5, 'TL', MOD(h.hareketno, 200) + 1, 1 FROM tek_hr_basistasyonhareket h CROSS JOIN "
                           "bench_n n WHERE n.i < 20")
                .arg(v.stoklar)
                .arg(v.modeller));
    db.commit();
}

// The report table of a service: its fields, each holding any value.
inline void alanlarEkle(MemTable& mt, const QStringList& alanlar)
{
    for (const QString& f : alanlar)
        mt.addField(f, QMetaType(QMetaType::QVariant));
}

} // namespace talvo::bench
