/*
 * Sets up a company database, opens a data module on it and publishes that module through the
 * global Dm until TearDown. The helpers write rows by SQL without passing through the document
 * services, so a test can start from states such as a header marked deleted or one stored by
 * another form. baslikYaz and satirYaz take a KasaTuru that names the tables and the desk column,
 * and they share an id built from the document number. kisitliKullanici replaces the user set in
 * SetUp with a restricted one.
 */
#pragma once
// A company with two banks, two cash desks, a few ledger accounts and account cards, today's
// rates and the counters the bank-transfer and cash documents draw from.
#include "core/Dm.h"
#include "finance/KasaBelgesi.h"
#include "platform/Database.h"
#include "platform/testing/TestDb.h"

#include <QDate>
#include <gtest/gtest.h>
#include <memory>

namespace talvo::testing {

inline const QString kBanka3 = QStringLiteral("102.01.00003");
inline const QString kBanka5 = QStringLiteral("102.01.00005");
inline const QString kKasa4 = QStringLiteral("100.01.00004");
inline const QString kKasa6 = QStringLiteral("100.01.00006");
// Both a row of the account plan and the module's transferler value; SetUp has to supply the two
// together.
inline const QString kTransferHesabi = QStringLiteral("102.01.00009");

class HavaleFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        dm = std::make_unique<TDm>();
        // The path has to be set before Acilis, which opens the database.
        dm->DbYolu = company.path();
        dm->Acilis();
        dm->glbKullaniciAdi = QStringLiteral("Talvo");
        dm->transferler = kTransferHesabi;
        // The same three rates are stored for today at the end of SetUp; change them together, or
        // the module and the rates table disagree.
        dm->KurSatisUsd = 30;
        dm->KurSatisEur = 36;
        dm->KurSatisGbp = 40;
        Dm = dm.get();
        for (const auto& [no, unvan] :
             {std::pair{kBanka3, "ZİRAAT TL"}, {kBanka5, "GARANTİ TL"}, {kKasa4, "MERKEZ KASA"}, {kKasa6, "ŞUBE KASA"},
              {QStringLiteral("760.01.002"), "PAZARLAMA GİDERİ"}, {QStringLiteral("600.01.001"), "YURTİÇİ SATIŞLAR"},
              {QStringLiteral("120.01.031"), "ALICI 31"}, {QStringLiteral("320.01.010"), "SATICI 10"},
              {kTransferHesabi, "TRANSFER"}})
            exec("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values (:h, :u, 1, 1)",
                 {{"h", no}, {"u", QString::fromUtf8(unvan)}});
        kart("120", "031", "120.01.031", "EUR");
        kart("320", "010", "320.01.010", "TL");
        kart("320", "077", "", "TL");   // no pre-accounting account
        // Shares ledger account 120.01.031 with card 031 but has another default currency, so the
        // account alone does not identify a card.
        kart("120", "032", "120.01.031", "USD");
        sayac("CariHareket", 1000);
        sayac("OnMhsFis", 40);
        sayac("HavaleIslemNo", 20);
        sayac("KasaIslemNo", 10);
        kurlar(TDm::GetSqlDate(), 30, 36, 40);
    }
    // Cleared while dm still lives: the fixture's members are destroyed after TearDown, and Dm
    // would then point to a deleted module.
    void TearDown() override { Dm = nullptr; }

    int exec(const char* sql, const QVariantMap& b = {}) { return dm->DbWrite.exec(QString::fromUtf8(sql), b); }
    QVariant scalar(const QString& sql, const QVariantMap& b = {}) { return dm->DbBaglanti.scalar(sql, b); }
    // A null result counts as 0, since toInt gives 0 for it.
    int say(const QString& sql, const QVariantMap& b = {}) { return scalar(sql, b).toInt(); }
    void kart(const char* kebir, const char* no, const char* onmhs, const char* pb)
    {
        exec("insert into om_kr_mskart (kebir, kartno, unvan, onmhshesapno, defaultpb) values (:k, :n, :u, :o, :p)",
             {{"k", kebir}, {"n", no}, {"u", QStringLiteral("Kart %1").arg(QLatin1String(no))}, {"o", onmhs}, {"p", pb}});
    }
    void sayac(const char* ad, qint64 v)
    {
        exec("update or insert into referanslar (tabloadi, referans, aciklama) values (:t, :r, '') matching (tabloadi)",
             {{"t", ad}, {"r", v}});
    }
    qint64 sayacDegeri(const char* ad)
    {
        return scalar(QStringLiteral("select referans from referanslar where tabloadi=:t"), {{"t", ad}}).toLongLong();
    }
    // Unlike sayac this is a plain insert with no matching clause, and SetUp has already stored
    // today, so call it for other days. A rate of 0 leaves that currency out.
    void kurlar(const QDate& gun, double usd, double eur, double gbp)
    {
        for (const auto& [pb, kur] : {std::pair{"USD", usd}, {"EUR", eur}, {"GBP", gbp}})
            if (kur > 0)
                exec("insert into kurlar (tarih, parabirimi, aliskur, satiskur) values (:t, :p, :k, :k)",
                     {{"t", gun}, {"p", pb}, {"k", kur}});
    }
    // A stored header (and no lines) written straight into the member's table.
    void baslikYaz(const KasaTuru& tur, qint64 no, const QString& kasa, const QDate& tarih, int silindi = 0,
                   qint64 shn = -1, int kayitForm = 0)
    {
        // Table and column names cannot be bound as parameters, so they go into the text from tur,
        // while the values are bound. shn -1 stores ht 0 and an shn from 0 up stores ht 1; a
        // kayitForm of 0 falls back to tur.formNo. The counters are not moved, so choose a number
        // that a later save will not draw.
        dm->DbWrite.exec(QStringLiteral("insert into %1 (id, hareketno, %2, tarih, saat, parabirimi, aciklama, "
                                        "link_onmhsfisno, shn, ht, drm, kur1, kur2, kur3, transfer, carino, silindi, "
                                        "kayit_form) values (:id, :no, :kasa, :t, '10:00:00', 'TL', 'yazılan', '0', "
                                        ":shn, :ht, '1', 30, 36, 40, 0, '', :sil, :form)")
                             .arg(QLatin1String(tur.basTablo), QLatin1String(tur.kasaKolonu)),
                         {{QStringLiteral("id"), QStringLiteral("{B-%1}").arg(no)},
                          {QStringLiteral("no"), no},
                          {QStringLiteral("kasa"), kasa},
                          {QStringLiteral("t"), tarih},
                          {QStringLiteral("shn"), shn},
                          {QStringLiteral("ht"), shn >= 0 ? 1 : 0},
                          {QStringLiteral("sil"), silindi},
                          {QStringLiteral("form"), kayitForm ? kayitForm : tur.formNo}});
    }
    void satirYaz(const KasaTuru& tur, qint64 no, int sira, const QString& hesap, double tutar)
    {
        // The id is built as in baslikYaz, "{B-12}" for document 12, so header and line match when
        // both get the same number.
        dm->DbWrite.exec(QStringLiteral("insert into %1 (id, hareketno, sirano, hesapno, tutar, detaciklama, "
                                        "karsiliksiz, link_carihareketno, cari_pb) values (:id, :no, :s, :h, :t, 'a', "
                                        "'0', '0', 'TL')")
                             .arg(QLatin1String(tur.detTablo)),
                         {{QStringLiteral("id"), QStringLiteral("{B-%1}").arg(no)},
                          {QStringLiteral("no"), no},
                          {QStringLiteral("s"), sira},
                          {QStringLiteral("h"), hesap},
                          {QStringLiteral("t"), tutar}});
    }
    // A user who may see only bank 3 and desk 4 (and every customer and ledger account).
    void kisitliKullanici()
    {
        exec("insert into kullanici (kullaniciadi) values ('AYSE')");
        exec("insert into kartyetkileri (tip, kartno, kullaniciadi, yetki) values ('BANKA', :b, 'AYSE', 1)",
             {{"b", kBanka3}});
        exec("insert into kartyetkileri (tip, kartno, kullaniciadi, yetki) values ('KASA', :k, 'AYSE', 1)",
             {{"k", kKasa4}});
        dm->glbKullaniciAdi = QStringLiteral("AYSE");
        // With these flags at 0, banks and desks depend on the two rows above; the kinds set to 1
        // need no rows.
        dm->BankaRoot = dm->KasaRoot = 0;
        dm->MusteriRoot = dm->SaticiRoot = dm->KebirRoot = 1;
        // Comes last because it loads the permissions of this user, whose rows have to be stored
        // by then.
        dm->FillKartYetkiList(QStringLiteral("AYSE"));
    }

    // Declared before dm and so destroyed after it: the data module is gone before its database
    // is.
    TempCompanyDb company;
    std::unique_ptr<TDm> dm;
};

} // namespace talvo::testing
