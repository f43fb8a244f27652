#pragma once
// What the invoice save benches share: the voucher of a saved invoice built again alone, and
// the vouchers of a saved invoice as plain rows for the plain side of a bench.
#include "bench/BenchOrtak.h"
#include "core/Dm.h"

#include <QStringList>
#include <QVariantMap>

namespace talvo::bench {

// `kez` times the vouchers of the first saved invoice, each rebuild in its own write
// transaction: the total time in ms.
inline double fisYenidenKurmaSuresi(TDm& dm, int kez)
{
    const qint64 ilk = dm.DbBaglanti.scalar(QStringLiteral("select min(sistemno) from om_hr_basfatura")).toLongLong();
    return timeIt([&] {
        for (int i = 0; i < kez; ++i)
            dm.writeTransaction([&] { dm.CreateFisFromFatura(ilk); });
    });
}

// The voucher headers and lines a saved invoice wrote, every column as stored: written again
// under other numbers they are the plain twin of the save's vouchers.
class FisKopyasi {
public:
    void oku(DbConnection& db, qint64 sistemNo)
    {
        oku(db, QStringLiteral("origintablo = 'FATURA' and originid = :o"), {{QStringLiteral("o"), QString::number(sistemNo)}});
    }
    // The vouchers whose header meets `kosul`.
    void oku(DbConnection& db, const QString& kosul, const QVariantMap& binds = {})
    {
        m_basliklar = satirlar(db, QStringLiteral("select * from om_hr_basfis where %1 order by hareketno").arg(kosul), binds);
        m_satirlar.clear();
        for (const QVariantMap& b : std::as_const(m_basliklar))
            m_satirlar << satirlar(db, QStringLiteral("select * from om_hr_detfis where hareketno = :h order by sirano"),
                                   {{QStringLiteral("h"), b.value(QStringLiteral("HAREKETNO"))}});
    }
    int satirSayisi() const { return int(m_satirlar.size()); }
    // In the caller's transaction, numbered from `ilkNo`; each statement prepared once.
    void yaz(DbConnection& w, qint64 ilkNo) const
    {
        if (m_basliklar.isEmpty())
            return;
        SqlQuery bas = w.query(insertSql(QStringLiteral("om_hr_basfis"), m_basliklar.first()));
        SqlQuery det = w.query(insertSql(QStringLiteral("om_hr_detfis"), m_satirlar.value(0)));
        QHash<qint64, qint64> yeni;
        qint64 no = ilkNo;
        for (QVariantMap b : m_basliklar) {
            yeni.insert(b.value(QStringLiteral("HAREKETNO")).toLongLong(), no);
            b.insert(QStringLiteral("HAREKETNO"), no++);
            bas.bindAll(b).exec();
        }
        for (QVariantMap s : m_satirlar) {
            s.insert(QStringLiteral("HAREKETNO"), yeni.value(s.value(QStringLiteral("HAREKETNO")).toLongLong()));
            det.bindAll(s).exec();
        }
    }

private:
    static QList<QVariantMap> satirlar(DbConnection& db, const QString& sql, const QVariantMap& binds)
    {
        QList<QVariantMap> out;
        SqlQuery q = db.query(sql);
        q.bindAll(binds).exec();
        const QStringList kolonlar = q.columnNames();
        while (q.next()) {
            QVariantMap r;
            for (int i = 0; i < kolonlar.size(); ++i)
                if (kolonlar.at(i) != QLatin1String("ID"))   // the line key is drawn anew
                    r.insert(kolonlar.at(i), q.value(i));
            out << r;
        }
        return out;
    }
    static QString insertSql(const QString& tablo, const QVariantMap& ornek)
    {
        QStringList ad, yer;
        for (auto it = ornek.cbegin(); it != ornek.cend(); ++it) {
            ad << it.key();
            yer << QLatin1Char(':') + it.key();
        }
        return QStringLiteral("insert into %1 (%2) values (%3)").arg(tablo, ad.join(u','), yer.join(u','));
    }

    QList<QVariantMap> m_basliklar, m_satirlar;
};

// The invoice list (DRM "F", print currency TL, the invoice's own USD rate inline) as one
// plain grouped statement, `kosul` added to its conditions: the plain side of the list benches.
inline QString faturaListesiDuz(const QString& kosul = {})
{
    return QStringLiteral(
               "select bf.tip, bf.tarih, bf.faturano, bf.carino, bf.aciklama, bf.fb_musteri, "
               "sum(round((df.tutar + df.tcode) * iif(df.parabirimi = 'USD', bf.kur1, 1), 2)), "
               "sum(round(df.kdvtutar * iif(df.parabirimi = 'USD', bf.kur1, 1), 2)), "
               "sum(round((df.tutar + df.tcode + df.kdvtutar) * iif(df.parabirimi = 'USD', bf.kur1, 1), 2)), vc.unvan, "
               "vc.vergino, vc.vergidaire from om_hr_basfatura bf join om_hr_detfatura df on df.sistemno = bf.sistemno "
               "join v_carihesaplar vc on vc.kartno = bf.carino where bf.silindi = 0 and bf.flgonmhsetkilemesin = '0'%1 "
               "group by bf.tip, bf.tarih, bf.faturano, bf.carino, bf.fb_musteri, bf.aciklama, vc.unvan, vc.vergino, "
               "vc.vergidaire order by bf.faturano")
        .arg(kosul);
}

} // namespace talvo::bench
