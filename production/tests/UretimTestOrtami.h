/*
 * Builds a fresh company database for each test and gives derived fixtures short helpers to fill
 * and query it. SetUp opens the data module, publishes it through the global Dm, inserts the cards
 * and then loads the module's lists from them. Derived fixtures must call this SetUp before using
 * a helper, since the helpers all go through dm. TearDown clears the global before the module
 * itself is destroyed.
 */
#pragma once
// A company for the production tests: kind TRIKO with the models M and N, their stock cards,
// a customer account and a company name beginning with K.
#include "core/Dm.h"
#include "platform/testing/TestDb.h"

#include <gtest/gtest.h>
#include <memory>

namespace talvo::uretimtest {

class UretimOrtami : public ::testing::Test {
protected:
    void SetUp() override
    {
        dm = std::make_unique<TDm>();
        // The path has to be set before Acilis, which opens the database.
        dm->DbYolu = company.path();
        dm->Acilis();
        dm->glbKullaniciAdi = QStringLiteral("Talvo");
        Dm = dm.get();
        exec("update or insert into sispar2 (nitelik, veri) values ('FIRMAADI', 'Kartal Tekstil') matching (nitelik)");
        exec("insert into om_kr_mskart (kebir, kartno, unvan, defaultpb) values ('120', '0007', 'Moda Butik', 'TL')");
        exec("insert into sss_kr_cins (cinskod, unvan, flg_alinabilir, flg_satilabilir, flg_uretilebilir) "
             "values ('TRIKO', 'Triko', 1, 1, 1)");
        exec("insert into sss_kr_modelkart (modelkod, unvan, cinskod) values ('M', 'Kazak M', 'TRIKO')");
        exec("insert into sss_kr_modelkart (modelkod, unvan, cinskod) values ('N', 'Hırka N', 'TRIKO')");
        kart("M-KIR-S", "M", "KIRMIZI");
        kart("M-KIR-M", "M", "KIRMIZI");
        kart("M-LAC-S", "M", "LACIVERT");
        kart("M-EKR-S", "M", "EKRU");
        kart("M-EKR-M", "M", "EKRU");
        kart("M-SYH-S", "M", "SIYAH");
        kart("N-KIR-S", "N", "KIRMIZI");
        // The lists are filled after the inserts so that they contain the cards; a test that adds
        // cards later has to fill them again to see them there.
        dm->FillCinsList();
        dm->FillStokKodList();
        dm->FillCariList();
    }
    // GoogleTest destroys the fixture after TearDown, so Dm is reset while dm still exists and
    // never points at a destroyed module.
    void TearDown() override { Dm = nullptr; }

    // The SQL is decoded as UTF-8 because some statements hold Turkish letters, such as 'Hırka N'.
    // Writes go through DbWrite, while scalar reads through DbBaglanti.
    int exec(const char* sql, const QVariantMap& b = {}) { return dm->DbWrite.exec(QString::fromUtf8(sql), b); }
    QVariant scalar(const char* sql, const QVariantMap& b = {})
    {
        return dm->DbBaglanti.scalar(QString::fromUtf8(sql), b);
    }
    // The colour goes into nitelikveri1, the column from which AsortiBarkodService reads a model's
    // colours.
    void kart(const char* stok, const char* model, const char* renk)
    {
        exec("insert into sss_kr_stokkart (stokkod, modelkod, unvan, cinskod, aktif, nitelikveri1) "
             "values (:s, :m, :u, 'TRIKO', 1, :r)",
             {{"s", stok}, {"m", model}, {"u", QStringLiteral("Kart %1").arg(QLatin1String(stok))}, {"r", renk}});
    }
    // A sales order of account M0007 valid around today, with its lines (model, stock, status).
    struct SiparisSatiri {
        const char* model;
        const char* stok;
        double miktar;
        int durum;
    };
    void siparis(qint64 no, const QList<SiparisSatiri>& satirlar, const char* pono = "PO-77")
    {
        exec("insert into sss_hr_bassatissiparis (hareketno, carino, tarih, sip_durum, pono, bastarih, bittarih) "
             "values (:n, 'M0007', current_date, 0, :p, current_date - 5, current_date + 30)",
             {{"n", no}, {"p", pono}});
        int sira = 0;
        // Lines are numbered from 1 in list order. Braced initializers are evaluated left to
        // right, so ++sira takes effect before the urunid is built: the first line gets sirano 1
        // and U1. Moving the "s" entry below "u" would break that match.
        for (const SiparisSatiri& s : satirlar)
            exec("insert into sss_hr_detsatissiparis (hareketno, sirano, modelkod, stokkod, urunid, miktar, sipdurum) "
                 "values (:n, :s, :m, :k, :u, :q, :d)",
                 {{"n", no},
                  {"s", ++sira},
                  {"m", s.model},
                  {"k", s.stok},
                  {"u", QStringLiteral("U%1").arg(sira)},
                  {"q", s.miktar},
                  {"d", s.durum}});
    }
    // A null status also reads as 0, because QVariant::toInt returns 0 for null.
    int sipDurum(qint64 no, int sira)
    {
        return scalar("select sipdurum from sss_hr_detsatissiparis where hareketno=:n and sirano=:s",
                      {{"n", no}, {"s", sira}})
            .toInt();
    }
    // Overwrites the counter if its row exists and creates it otherwise, so a test can call it for
    // the same name repeatedly.
    void sayac(const char* ad, qint64 v)
    {
        exec("update or insert into referanslar (tabloadi, referans, aciklama) values (:t, :r, '') matching (tabloadi)",
             {{"t", ad}, {"r", v}});
    }

    // Declared before dm on purpose of order: members are destroyed in reverse, so the module goes
    // first and the database it uses goes after it.
    testing::TempCompanyDb company;
    std::unique_ptr<TDm> dm;
};

} // namespace talvo::uretimtest
