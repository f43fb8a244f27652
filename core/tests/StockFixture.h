#pragma once
// Stock documents written straight into their tables, for the tests of the movement view
// and the services that read it.
#include "core/tests/DmFixture.h"

#include <QDate>
#include <QStringList>

namespace talvo::testing {

// Column values by name; the column names are the test's own fixed texts.
using Satir = QVariantMap;

class StockTest : public DmTest {
protected:
    void insert(const QString& table, const Satir& row)
    {
        QStringList cols, params;
        QVariantMap binds;
        int i = 0;
        for (auto it = row.cbegin(); it != row.cend(); ++it, ++i) {
            cols << it.key();
            params << QStringLiteral(":p%1").arg(i);
            binds.insert(QStringLiteral("p%1").arg(i), it.value());
        }
        exec(QStringLiteral("insert into %1 (%2) values (%3)").arg(table, cols.join(u','), params.join(u',')), binds);
    }
    // A header and its lines; every line gets hareketno and a running sirano from 1.
    void belge(const QString& bas, const QString& det, qint64 no, Satir baslik, const QList<Satir>& satirlar)
    {
        baslik.insert(QStringLiteral("hareketno"), no);
        if (!baslik.contains(QStringLiteral("tarih")))
            baslik.insert(QStringLiteral("tarih"), QDate(2026, 3, 10));
        insert(bas, baslik);
        int sira = 0;
        for (Satir s : satirlar) {
            s.insert(QStringLiteral("hareketno"), no);
            if (!s.contains(QStringLiteral("sirano")))
                s.insert(QStringLiteral("sirano"), ++sira);
            insert(det, s);
        }
    }
    // A goods receipt into `depo`: one line per (stock code, quantity).
    void malGiris(qint64 no, const QString& depo, const QList<std::pair<QString, double>>& satirlar)
    {
        QList<Satir> l;
        for (const auto& [stok, miktar] : satirlar)
            l << Satir{{QStringLiteral("stokkod"), stok}, {QStringLiteral("miktar"), miktar}};
        belge(QStringLiteral("sss_hr_basmalgiris"), QStringLiteral("sss_hr_detmalgiris"), no,
              {{QStringLiteral("depokod"), depo}}, l);
    }
    double bakiye(const QString& where, const QVariantMap& binds = {})
    {
        return deger(QStringLiteral("select coalesce(sum(girenmiktar - cikanmiktar), 0) from sss_v_stokekstre where ") +
                         where,
                     binds)
            .toDouble();
    }
};

} // namespace talvo::testing
