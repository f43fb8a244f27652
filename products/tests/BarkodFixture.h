/*
 * Puts the barcode tests on known ground in two places: the session fields in dm, set by plain
 * assignment, and the GOMLEK row of sss_kr_cins, set by SQL. A test may reset either one between
 * steps. With the starting values the next CODE128 stock barcode takes number 119 and reads
 * 901502000119. Further helpers read a counter back, store assortment patterns and collect the
 * first column of a query.
 */
#pragma once
// The barcode tests' start: the model card company with the shirt kind's separator and
// counters, and the settings in force for the session.
#include "products/tests/ModelKartFixture.h"

namespace talvo::testing {

class BarkodTest : public ModelKartTest {
protected:
    void SetUp() override
    {
        ModelKartTest::SetUp();
        // A failed ASSERT in the base set-up ends just that function, so the rest has to be
        // stopped here.
        if (HasFatalFailure())
            return;
        ayarlar(QStringLiteral("CODE128"), QStringLiteral("869"), QStringLiteral("015"));
        sayaclar(2, 118, 30, 20);
    }
    void ayarlar(const QString& tip, const QString& ulke, const QString& firma)
    {
        dm.glbBarkodTipi = tip;
        dm.glbUlkeKodu = ulke;
        dm.glbFirmaKodu = firma;
    }
    void sayaclar(int ayrac, qint64 stok, qint64 asorti, qint64 seri)
    {
        exec(QStringLiteral("update sss_kr_cins set barkodayrac = :a, sonbarkod = :s, sonasortibarkod = :as, "
                            "sonseribarkod = :se where cinskod = 'GOMLEK'"),
             {{QStringLiteral("a"), ayrac}, {QStringLiteral("s"), stok}, {QStringLiteral("as"), asorti},
              {QStringLiteral("se"), seri}});
    }
    qint64 sayac(const char* kolon)
    {
        // A column name cannot be a bind value, so it is put into the SQL text.
        return deger(QStringLiteral("select %1 from sss_kr_cins where cinskod = 'GOMLEK'").arg(QLatin1String(kolon)))
            .toLongLong();
    }
    void kalip(const QString& kod, const QList<std::pair<QString, int>>& satirlar = {})
    {
        insert(QStringLiteral("sss_kr_asortibarkod"), {{QStringLiteral("kalipkod"), kod}, {QStringLiteral("unvan"), kod}});
        // Raised before use, so the lines of a pattern count from 1.
        int sira = 0;
        for (const auto& [beden, adet] : satirlar)
            insert(QStringLiteral("sss_kr_asortibarkodveri"),
                   {{QStringLiteral("kalipkod"), kod}, {QStringLiteral("sira"), ++sira},
                    {QStringLiteral("beden"), beden}, {QStringLiteral("adet"), adet}});
    }
    QStringList sutun(const QString& sql, const QVariantMap& binds = {})
    {
        QStringList s;
        SqlQuery q = dm.DbBaglanti.query(sql);
        q.bindAll(binds).exec();
        while (q.next())
            s << q.value(0).toString();
        return s;
    }
};

} // namespace talvo::testing
