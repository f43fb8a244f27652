/*
 * Builds a fresh temporary company database for each test, opens a TDm on it and seeds the cards,
 * counters and rates that the cheque forms look up. Tests derive from CekFixture, add their own
 * rows through exec, kart, sayac and alim, and check results through scalar, satirlar and
 * sayacDegeri. SecenPencere takes the place of the lookup dialog once a test returns it from
 * TDm::onArabulPenceresi. Forms reach the data module through the global Dm, so they can only be
 * created between SetUp and TearDown.
 */
#pragma once
// A company with the few cards the cheque documents need: portfolio accounts, customers and
// suppliers with their currencies, banks and branches, counters and today's rates.
#include "core/Dm.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/testing/TestDb.h"
#include "shell/BaseForm.h"

#include <QFile>
#include <gtest/gtest.h>

namespace talvo::testing {

// The lookup dialog of the tests: records each query and picks one value.
class SecenPencere : public TDm::ArabulPencere {
public:
    // In call order, so a test can check the filter of each lookup by its index.
    QStringList sorgular;
    QString secilen;
    QStringList satir;   // every requested value of the chosen row, when the test gives them
    GridView* aramaIzgarasi() override { return nullptr; }
    QWidget* pencere() override { return nullptr; }
    void AramaHazirla(int, const QString&, bool) override {}
    TDm::ArabulSonuc Goster(const QString& sql, const QStringList& alanlar, const QString&, const QString&) override
    {
        sorgular << sql;
        TDm::ArabulSonuc s;
        // With neither secilen nor satir set, the lookup counts as cancelled.
        s.AraOk = !secilen.isEmpty() || !satir.isEmpty();
        // Returns exactly one value per requested field. With secilen "M0006" and three fields the
        // result is "M0006", "", ""; when satir is given it takes precedence, and fields beyond
        // its end are empty.
        for (qsizetype i = 0; i < alanlar.size(); ++i)
            s.degerler << (i < satir.size() ? satir.at(i) : i == 0 ? secilen : QString());
        return s;
    }
};

class CekFixture : public ::testing::Test {
protected:
    // The path must be set before Acilis opens the database, and the seeding below needs the open
    // connection. A derived SetUp has to call this one first, because dm is null until then.
    void SetUp() override
    {
        dm = std::make_unique<TDm>();
        dm->DbYolu = company.path();
        dm->Acilis();
        dm->glbKullaniciAdi = QStringLiteral("Talvo");
        // The same three rates are stored for today in kurlar at the end of SetUp; keep both
        // places in step, since tests expect one set of values.
        dm->KurSatisUsd = 32;
        dm->KurSatisEur = 36;
        dm->KurSatisGbp = 41;
        dm->CekDuzPortfoy = QStringLiteral("101.01");
        dm->CekKaynak = QStringLiteral("103.01");
        // The global points at the object owned by dm and is cleared again in TearDown.
        Dm = dm.get();
        for (const auto& [no, unvan] :
             {std::pair{"101.01.00001", "PORTFÖY MERKEZ"}, {"101.01.00002", "PORTFÖY ŞUBE"},
              {"103.01.00002", "VERİLEN ÇEKLER"}, {"120.01.00005", "ALICI 5"}, {"320.01.00007", "SATICI 7"}})
            exec("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values (:h, :u, 1, 1)",
                 {{"h", no}, {"u", QString::fromUtf8(unvan)}});
        // Forms address a card by a letter and its number: 120/0005 is M0005 and 320/0007 is
        // S0007. M0006 is left without a default currency.
        kart("120", "0005", "120.01.00005", "EUR", "MODA BUTİK");
        kart("120", "0006", "120.01.00006", "", "ÖRNEK GİYİM");
        kart("320", "0007", "320.01.00007", "TL", "İPLİK A.Ş.");
        exec("insert into om_kr_bankalar (bankano, unvan) values ('B01', 'ZİRAAT')");
        exec("insert into om_kr_bankalar (bankano, unvan) values ('B02', 'GARANTİ')");
        exec("insert into om_kr_subeler (bankano, subeno, unvan) values ('B01', 'S1', 'MERKEZ')");
        exec("insert into om_kr_subeler (bankano, subeno, unvan) values ('B02', 'S9', 'KADIKÖY')");
        // A counter holds the last number used, so the first new bordro is 212 and the first
        // serial M341.
        sayac("BordroNo", 211);
        sayac("M_BelgeNo", 340);
        for (const auto& [pb, kur] : {std::pair{"USD", 32.0}, {"EUR", 36.0}, {"GBP", 41.0}})
            exec("insert into kurlar (tarih, parabirimi, aliskur, satiskur) values (:t, :p, :k, :k)",
                 {{"t", TDm::GetSqlDate()}, {"p", pb}, {"k", kur}});
        // The forms' ini file lies outside the temporary database, so choices remembered by an
        // earlier test would otherwise leak into this one.
        QFile::remove(formsIniPath());
    }
    void TearDown() override
    {
        // The hook is static and usually refers to a local of the finished test, so it must not
        // survive it.
        TDm::onArabulPenceresi = nullptr;
        QFile::remove(formsIniPath());
        // Needs dm for the path, hence before the object goes away.
        QFile::remove(dm->GridIniYolu());
        Dm = nullptr;
    }

    // Writes go through DbWrite, while scalar and satirlar read through DbBaglanti. fromUtf8 keeps
    // the Turkish letters in the literals intact.
    int exec(const char* sql, const QVariantMap& b = {}) { return dm->DbWrite.exec(QString::fromUtf8(sql), b); }
    QVariant scalar(const char* sql, const QVariantMap& b = {})
    {
        return dm->DbBaglanti.scalar(QString::fromUtf8(sql), b);
    }
    void kart(const char* kebir, const char* no, const char* onmhs, const char* pb, const char* unvan)
    {
        exec("insert into om_kr_mskart (kebir, kartno, unvan, onmhshesapno, defaultpb, aktif) values (:k, :n, :u, :o, :p, 1)",
             {{"k", kebir}, {"n", no}, {"u", QString::fromUtf8(unvan)}, {"o", onmhs}, {"p", pb}});
    }
    // Matches on tabloadi, so calling it again for the same name overwrites the value instead of
    // adding a second row.
    void sayac(const char* ad, qint64 v)
    {
        exec("update or insert into referanslar (tabloadi, referans, aciklama) values (:t, :r, '') matching (tabloadi)",
             {{"t", ad}, {"r", v}});
    }
    // Each row of a query as its values joined by blanks.
    QStringList satirlar(const char* sql, const QVariantMap& b = {})
    {
        QStringList out;
        SqlQuery q = dm->DbBaglanti.query(QString::fromUtf8(sql));
        q.bindAll(b).exec();
        while (q.next()) {
            QStringList r;
            // Trimming removes the padding of fixed-width columns. An empty value still adds its
            // separator, so it shows up as two blanks in a row.
            for (int i = 0; i < q.columnNames().size(); ++i)
                r << q.value(i).toString().trimmed();
            out << r.join(u' ');
        }
        return out;
    }
    qint64 sayacDegeri(const char* ad)
    {
        return scalar("select referans from referanslar where tabloadi = :t", {{"t", ad}}).toLongLong();
    }
    // A stored receipt header and its rows "belgeno:sondurum".
    void alim(qint64 no, const char* portfoy, const char* cari, const char* pb, QList<std::pair<const char*, int>> satirlar,
              double kur1 = 30, double kur2 = 33, double kur3 = 39, int silindi = 0, const char* drm = "1")
    {
        // Every receipt gets the same id {A}, so tests that store several must tell them apart by
        // bordrono. The account goes into geldigikartno and the portfolio into gittigikartno.
        exec("insert into om_hr_bascek (id, bordrono, cektip, geldigikartno, gittigikartno, tarih, dtarih, dsaat, "
             "parabirimi, karsiliksiz, ht, shn, flg_devir, aciklama, drm, link_onmhsfisno, kur1, kur2, kur3, silindi) "
             "values ('{A}', :no, 0, :cari, :portfoy, :t, :t, '10:15:00', :pb, '0', 0, 0, 0, 'kayıtlı', :drm, '0', :k1, :k2, "
             ":k3, :sil)",
             {{"no", no}, {"cari", cari}, {"portfoy", portfoy}, {"t", QDate(2026, 12, 1)}, {"pb", pb}, {"k1", kur1},
              {"k2", kur2}, {"k3", kur3}, {"sil", silindi}, {"drm", drm}});
        // Numbers the rows from 1 in list order: {"M11", 1}, {"M12", 1} become sirano 1 and 2,
        // both current.
        int sira = 0;
        // Each cheque is 100 at rate 1 whatever the currency; a test that needs another amount or
        // rate updates the row afterwards.
        for (const auto& [belge, durum] : satirlar)
            exec("insert into om_hr_detcekgiris (id, bordrono, sirano, belgeno, cekno, bk, sk, vade, tutar, kesideci, "
                 "cekhesapno, cari_pb, cari_kur, sonyerno, sonyerhesapno, sonbordrono, link_carihareketno, "
                 "sonlink_carihareketno, ilkyerhesapno, obordrono, sondurum) values ('{A}', :no, :sira, :belge, '1001', "
                 "'B01', 'S1', :vade, 100, 'KEŞİDECİ', 'TR01', :pb, 1, 'PORTFOY', :portfoy, :no, '0', '', :portfoy, 0, :durum)",
                 {{"no", no}, {"sira", ++sira}, {"belge", belge}, {"vade", QDate(2027, 2, 1)}, {"pb", pb},
                  {"portfoy", portfoy}, {"durum", durum}});
    }

    // Declared before dm so that it is destroyed after it: the data module lets go of the database
    // before the temporary company disappears.
    TempCompanyDb company;
    std::unique_ptr<TDm> dm;
};

} // namespace talvo::testing
