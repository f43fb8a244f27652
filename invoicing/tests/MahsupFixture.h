/*
 * Sets up a temporary company in which one user may write, change and delete journal vouchers,
 * with accounts, cards and counters at known values. SetUp opens the TDm on that database and
 * publishes it through the global Dm before the rows go in; TearDown clears the global again.
 * Tests build their input with satir and eurFisi, then compare stored rows and counters through
 * deger and sayacDegeri. Seeding writes through DbWrite, while those checks read through
 * DbBaglanti.
 */
#pragma once
// A company with the accounts, counters and vouchers the journal-voucher tests post on.
#include "core/Dm.h"
#include "invoicing/SerbestFisService.h"
#include "platform/testing/TestDb.h"

#include <gtest/gtest.h>
#include <memory>

namespace talvo::testing {

class MahsupFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        dm = std::make_unique<TDm>();
        // The path must be set before Acilis, which opens the company.
        dm->DbYolu = company.path();
        dm->Acilis();
        dm->glbKullaniciAdi = QStringLiteral("ayse");
        dm->KebirRoot = 1;
        Dm = dm.get();
        // the vouchers' own rights: the user writes, changes and deletes them
        for (int form : {172800, 172802})
            exec("insert into yetkiler (kullaniciadi, formno, yetki, ekleme, silme, duzeltme) values "
                 "('ayse', :f, '1', '1', '1', '1')",
                 {{QStringLiteral("f"), form}});
        for (const auto& [no, unvan] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"100.01.001", "MERKEZ KASA"},
                 {"194.01.00001", "KUR FARKLARI"},
                 {"600.01.001", "YURT İÇİ SATIŞ"},
                 {"320.01.00007", "SATICI ÖN MUHASEBE"},
                 {"120.01.00003", "ALICI ÖN MUHASEBE"},
                 {"335.01.00004", "PERSONEL ALİ"}})
            exec("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values (:h, :u, 1, 1)",
                 {{QStringLiteral("h"), QString::fromUtf8(no)}, {QStringLiteral("u"), QString::fromUtf8(unvan)}});
        kart("320", "00007", "KUMAŞÇI LTD", "320.01.00007");
        kart("120", "00003", "MODA BUTİK", "120.01.00003");
        // This card has no account of its own, unlike the two above, so tests can reach the case
        // of a missing account.
        kart("120", "00009", "YENİ MÜŞTERİ", "");
        // Counters start at known values, so a test can tell how far a posting moved them.
        sayac("BasMahsup", 40);
        sayac("OnMhsFis", 90);
        sayac("CariHareket", 200);
        // earlier "MAHSUP" vouchers of the day
        for (int g : {4, 7})
            exec("insert into om_hr_basfis (hareketno, tarih, ttm, gunlukfisno) values (:n, :t, 'MAHSUP', :g)",
                 {{QStringLiteral("n"), 10 + g}, {QStringLiteral("t"), gun}, {QStringLiteral("g"), g}});
    }
    // The TDm itself goes later, with the fixture's members; clearing the global first keeps it
    // from pointing to a destroyed object.
    void TearDown() override { Dm = nullptr; }

    void exec(const char* sql, const QVariantMap& b = {}) { dm->DbWrite.exec(QString::fromUtf8(sql), b); }
    QVariant deger(const char* sql, const QVariantMap& b = {})
    {
        return dm->DbBaglanti.scalar(QString::fromUtf8(sql), b);
    }
    void kart(const char* kebir, const char* no, const char* unvan, const char* onMhs)
    {
        exec("insert into om_kr_mskart (kebir, kartno, unvan, onmhshesapno) values (:k, :n, :u, :o)",
             {{QStringLiteral("k"), QString::fromLatin1(kebir)},
              {QStringLiteral("n"), QString::fromLatin1(no)},
              {QStringLiteral("u"), QString::fromUtf8(unvan)},
              {QStringLiteral("o"), QString::fromLatin1(onMhs)}});
    }
    void sayac(const char* ad, qint64 deger)
    {
        // Matching on the table name sets an existing counter anew instead of adding a second row
        // for it. The parameter deger hides the method of the same name here.
        exec("update or insert into referanslar (tabloadi, referans, aciklama) values (:t, :r, '') matching (tabloadi)",
             {{QStringLiteral("t"), QString::fromLatin1(ad)}, {QStringLiteral("r"), deger}});
    }
    qint64 sayacDegeri(const char* ad)
    {
        return deger("select referans from referanslar where tabloadi=:t", {{QStringLiteral("t"), QString::fromLatin1(ad)}})
            .toLongLong();
    }
    static MahsupSatiri satir(int sira, const char* hesap, double borc, double alacak, const char* pb,
                              const char* aciklama = "Açılış")
    {
        MahsupSatiri s;
        s.siraNo = sira;
        s.hesapNo = QString::fromUtf8(hesap);
        s.borc = borc;
        s.alacak = alacak;
        s.cariPb = QString::fromLatin1(pb);
        s.aciklama = QString::fromUtf8(aciklama);
        return s;
    }
    // The Done-when voucher: EUR, state 3, rates 32/35/40, 70 on supplier S00007 in TL
    // against the cash desk.
    MahsupFisi eurFisi(double tutar = 70) const
    {
        MahsupFisi f;
        f.tarih = gun;
        f.saat = QTime(10, 15);
        f.paraBirimi = QStringLiteral("EUR");
        f.drm = QStringLiteral("3");
        f.aciklama = QStringLiteral("41 no\"lu Serbest Fiş ");
        f.kurUsd = 32;
        f.kurEur = 35;
        f.kurGbp = 40;
        // The same amount is debit on the first line and credit on the second, so the voucher
        // balances for every tutar passed in.
        f.satirlar << satir(1, "S00007", tutar, 0, "TL") << satir(2, "100.01.001", 0, tutar, "EUR");
        return f;
    }

    // Declared before dm and so destroyed after it: the database outlives the TDm that works on
    // it.
    TempCompanyDb company;
    std::unique_ptr<TDm> dm;
    // A fixed day shared by the seeded vouchers and eurFisi, so a new voucher meets the daily
    // numbers 4 and 7 already taken.
    const QDate gun{2026, 12, 15};
};

} // namespace talvo::testing
