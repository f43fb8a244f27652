/*
 * Writes test rows straight into the database through bound parameters, on top of the
 * definition-card fixture. SetUp runs the base first, and derived fixtures call this one before
 * adding their own rows. Each movement helper writes a header and a single line tied by hareketno,
 * so two documents of one kind need different numbers or their lines would mix.
 */
#pragma once
// What the warehouse and store tests share: the definition-card fixture with the rights of
// the two cards, every warehouse visible to the user, and helpers that write the few
// movement, kind and user rows a case needs.
#include "products/tests/TanimKartFixture.h"

namespace talvo::testing {

class StockTest : public TanimKartTest {
protected:
    void SetUp() override
    {
        TanimKartTest::SetUp();
        // User 'ayse' gets the full set of rights on both forms.
        for (int form : {151200, 151800})
            exec(QStringLiteral("insert into yetkiler (kullaniciadi, formno, yetki, ekleme, silme, duzeltme)"
                                " values ('ayse', :f, '1', '1', '1', '1')"),
                 {{QStringLiteral("f"), form}});
        // This setting is what opens every warehouse to the user.
        dm->DepoRoot = 1;
    }
    // Pass 0 as aktif for an inactive warehouse. The name follows from the code: D1 becomes "D1
    // DEPO".
    void depo(const char* kod, int aktif = 1)
    {
        exec(QStringLiteral("insert into sss_kr_depo (depokod, unvan, flgaktif) values (:k, :u, :a)"),
             {{QStringLiteral("k"), u8(kod)}, {QStringLiteral("u"), u8(kod) + QStringLiteral(" DEPO")},
              {QStringLiteral("a"), aktif}});
    }
    void cins(const char* kod, const char* unvan)
    {
        exec(QStringLiteral("insert into sss_kr_cins (cinskod, unvan) values (:k, :u)"),
             {{QStringLiteral("k"), u8(kod)}, {QStringLiteral("u"), u8(unvan)}});
    }
    void kullanici(const char* ad, const char* unvan)
    {
        exec(QStringLiteral("insert into kullanici (kullaniciadi, unvan) values (:k, :u)"),
             {{QStringLiteral("k"), u8(ad)}, {QStringLiteral("u"), u8(unvan)}});
    }
    // A goods receipt of one line into `depokod`.
    void giris(int no, const char* depokod, const char* model, double miktar)
    {
        exec(QStringLiteral("insert into sss_hr_basmalgiris (hareketno, depokod, tarih, silindi)"
                            " values (:n, :d, current_date, 0)"),
             {{QStringLiteral("n"), no}, {QStringLiteral("d"), u8(depokod)}});
        // The stock code is derived from the model: M1 gives M1-01.
        exec(QStringLiteral("insert into sss_hr_detmalgiris (hareketno, sirano, modelkod, stokkod, miktar)"
                            " values (:n, 1, :m, :s, :q)"),
             {{QStringLiteral("n"), no}, {QStringLiteral("m"), u8(model)},
              {QStringLiteral("s"), u8(model) + QStringLiteral("-01")}, {QStringLiteral("q"), miktar}});
    }
    // A consumption slip of one line from `depokod`.
    void sarf(int no, const char* depokod, double miktar, int silindi = 0)
    {
        // The deleted flag sits on the header only; the line looks the same for live and deleted
        // slips.
        exec(QStringLiteral("insert into sss_hr_bassarf (hareketno, depokod, tarih, silindi)"
                            " values (:n, :d, current_date, :x)"),
             {{QStringLiteral("n"), no}, {QStringLiteral("d"), u8(depokod)}, {QStringLiteral("x"), silindi}});
        exec(QStringLiteral("insert into sss_hr_detsarf (hareketno, sirano, modelkod, stokkod, miktar)"
                            " values (:n, 1, 'M1', 'M1-01', :q)"),
             {{QStringLiteral("n"), no}, {QStringLiteral("q"), miktar}});
    }
    // Table name and condition are pasted into the SQL text, since a table name cannot be bound.
    // The default condition counts all rows.
    int satir(const char* tablo, const QString& kosul = QStringLiteral("1=1"))
    {
        return sayi(QStringLiteral("select count(*) from %1 where %2").arg(QLatin1String(tablo), kosul));
    }
};

} // namespace talvo::testing
