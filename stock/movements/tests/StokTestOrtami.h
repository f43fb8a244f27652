/*
 * Gives the stock-document tests a temporary company database with fixed master data and helpers
 * to add to it. StokOrtami opens the database, inserts warehouses, kinds and cards, fills the data
 * module's lists from them and publishes the module through the global Dm for the length of one
 * test. Tests then build up stock with hareket, add cards with kart or narrow the user's rights
 * with depoYetkisi. SahteArabul can be placed beside it to answer the lookup dialog without a
 * user.
 */
#pragma once
// A company with two warehouses, kinds, cards and an account for the stock-document tests.
#include "core/Dm.h"
#include "platform/GridView.h"
#include "platform/testing/TestDb.h"
#include "stock/movements/StokBelgeTurleri.h"
#include "stock/movements/StokBelgesi.h"

#include <QWidget>
#include <functional>

#include <gtest/gtest.h>
#include <memory>

namespace talvo::stoktest {

// The lookup dialog as the data module sees it: answers with `degerler` (left when empty),
// keeps the queries and calls `sorulunca` as it is asked. Installed while it lives.
class SahteArabul : public TDm::ArabulPencere {
public:
    SahteArabul()
    {
        grid = new GridView(&form, QStringLiteral("dbg"));
        grid->addColumn(QStringLiteral("c1"), QStringLiteral("Kod"));
        // The hook is a single static slot and holds this object's address. Whatever number it is
        // asked for, the same object answers.
        TDm::onArabulPenceresi = [this](int) -> TDm::ArabulPencere* { return this; };
    }
    // Clears the slot so that the data module cannot call a destroyed object. It does not restore
    // an earlier hook, so only one instance should live at a time.
    ~SahteArabul() override { TDm::onArabulPenceresi = nullptr; }
    GridView* aramaIzgarasi() override { return grid; }
    QWidget* pencere() override { return &form; }
    void AramaHazirla(int, const QString&, bool) override {}
    TDm::ArabulSonuc Goster(const QString& s, const QStringList&, const QString&, const QString&) override
    {
        // The query is logged and `sorulunca` run before `degerler` is read, so the callback may
        // look at the query or still change the answer. Empty `degerler` gives AraOk false, as if
        // nothing had been chosen.
        sorgular << s;
        if (sorulunca)
            sorulunca();
        TDm::ArabulSonuc r;
        r.AraOk = !degerler.isEmpty();
        r.degerler = degerler;
        return r;
    }
    QWidget form;
    GridView* grid;
    QStringList degerler, sorgular;
    std::function<void()> sorulunca;
};

class StokOrtami : public ::testing::Test {
protected:
    void SetUp() override
    {
        dm = std::make_unique<TDm>();
        // The path has to be set before Acilis, which opens the database that the inserts below
        // write to.
        dm->DbYolu = company.path();
        dm->Acilis();
        dm->glbKullaniciAdi = QStringLiteral("Talvo");
        // Code under test reaches the data module through this global pointer; `dm` stays the
        // owner.
        Dm = dm.get();
        exec("insert into om_kr_mskart (kebir, kartno, unvan, defaultpb) values ('320', '0001', 'Ege Örme', 'TL')");
        exec("insert into om_kr_mskart (kebir, kartno, unvan, defaultpb) values ('120', '0007', 'Moda Butik', 'TL')");
        for (const char* d : {"D1", "D2"})
            exec("insert into sss_kr_depo (depokod, unvan, flgaktif) values (:d, :u, 1)",
                 {{"d", d}, {"u", QStringLiteral("Depo %1").arg(QLatin1String(d))}});
        // TRIKO is bought and sold, IPLIK only bought (and not held in D1)
        exec("insert into sss_kr_cins (cinskod, unvan, flg_alinabilir, flg_satilabilir, flg_uretilebilir) "
             "values ('TRIKO', 'Triko', 1, 1, 1)");
        exec("insert into sss_kr_cins (cinskod, unvan, flg_alinabilir, flg_satilabilir, flg_uretilebilir) "
             "values ('IPLIK', 'İplik', 1, 0, 0)");
        exec("insert into sss_pr_depocinsleri (depokod, cinskod) values ('D1', 'TRIKO')");
        exec("insert into sss_pr_depocinsleri (depokod, cinskod) values ('D2', 'TRIKO')");
        exec("insert into sss_pr_depocinsleri (depokod, cinskod) values ('D2', 'IPLIK')");
        exec("insert into sss_kr_modelkart (modelkod, unvan) values ('KZK', 'Kazak')");
        kart("X", "KZK", "Kazak Lacivert M", "8690000000011", "TRIKO", 1);
        kart("Y", "KZK", "Kazak Ekru M", "8690000000028", "TRIKO", 1);
        // Inactive, so tests can check that such a card is left out even when it has stock.
        kart("Z", "KZK", "Kazak Eski", "8690000000035", "TRIKO", 0);
        kart("W", "IPL", "Yün İplik", "8690000000042", "IPLIK", 1);
        // Filled last so that the lists take in the rows inserted above. kart does not refill
        // them, so a card added later in a test is in the database but not put into these lists.
        dm->FillCinsList();
        dm->FillStokKodList();
        dm->FillCariList();
        dm->FillDepoList();
    }
    // A derived fixture that overrides this has to call it last, after its own clean-up, or Dm
    // would keep pointing at a module that is about to be destroyed.
    void TearDown() override { Dm = nullptr; }

    // A line of model KZK with a barcode of its own.
    static StokSatiri satir(int sira, const char* stok, double miktar, const char* parti = "")
    {
        StokSatiri s;
        s.siraNo = sira;
        s.stokKod = QLatin1String(stok);
        s.modelKod = QStringLiteral("KZK");
        s.barkodNo = QStringLiteral("869000000%1").arg(sira);
        s.miktar = miktar;
        s.partiNo = QLatin1String(parti);
        return s;
    }

    // Writes go through DbWrite and reads in scalar through DbBaglanti. The SQL is decoded as
    // UTF-8 because some literals contain Turkish letters.
    int exec(const char* sql, const QVariantMap& b = {}) { return dm->DbWrite.exec(QString::fromUtf8(sql), b); }
    QVariant scalar(const char* sql, const QVariantMap& b = {})
    {
        return dm->DbBaglanti.scalar(QString::fromUtf8(sql), b);
    }
    void kart(const char* stok, const char* model, const char* unvan, const char* barkod, const char* cins, int aktif)
    {
        exec("insert into sss_kr_stokkart (stokkod, modelkod, unvan, barkod, cinskod, aktif) "
             "values (:s, :m, :u, :b, :c, :a)",
             {{"s", stok}, {"m", model}, {"u", QString::fromUtf8(unvan)}, {"b", barkod}, {"c", cins}, {"a", aktif}});
    }
    // A goods receipt (entry) or purchase return (exit, negative quantity) of one line.
    // Returns its number (from 901 on).
    int hareket(const char* depo, const char* stok, const char* parti, double miktar)
    {
        const int no = ++m_hareketNo;
        // The sign chooses the document and the tables, while the stored quantity is positive
        // either way: 3 becomes a receipt of 3 and -3 a return of 3, which cancel out. Zero counts
        // as a receipt.
        const bool giris = miktar >= 0;
        const QVariantMap b{{"n", no}, {"d", depo}, {"s", stok}, {"p", parti}, {"m", qAbs(miktar)}};
        if (giris) {
            exec("insert into sss_hr_basmalgiris (hareketno, carino, depokod, tarih, silindi) "
                 "values (:n, 'S0001', :d, current_date, 0)",
                 {{"n", no}, {"d", depo}});
            exec("insert into sss_hr_detmalgiris (hareketno, sirano, stokkod, modelkod, partino, miktar) "
                 "values (:n, 1, :s, 'KZK', :p, :m)",
                 {{"n", no}, {"s", stok}, {"p", parti}, {"m", qAbs(miktar)}});
        } else {
            exec("insert into sss_hr_basalisiade (hareketno, carino, depokod, tarih, silindi) "
                 "values (:n, 'S0001', :d, current_date, 0)",
                 {{"n", no}, {"d", depo}});
            exec("insert into sss_hr_detalisiade (hareketno, sirano, stokkod, partino, miktar) "
                 "values (:n, 1, :s, :p, :m)",
                 {{"n", no}, {"s", stok}, {"p", parti}, {"m", qAbs(miktar)}});
        }
        Q_UNUSED(b);
        return no;
    }
    void sayac(const char* ad, qint64 v)
    {
        // Matches on the table name, so setting the same counter twice overwrites it instead of
        // adding a second row.
        exec("update or insert into referanslar (tabloadi, referans, aciklama) values (:t, :r, '') matching (tabloadi)",
             {{"t", ad}, {"r", v}});
    }
    qint64 sayacDegeri(const char* ad)
    {
        return scalar("select referans from referanslar where tabloadi=:t", {{"t", ad}}).toLongLong();
    }
    // A user who may see only the given warehouses.
    void depoYetkisi(const QStringList& depolar)
    {
        dm->glbKullaniciAdi = QStringLiteral("ayse");
        // Only the warehouse root right is taken away; sellers and customers stay unrestricted, so
        // a refusal in a test can be put down to the warehouse list.
        dm->DepoRoot = 0;
        dm->SaticiRoot = 1;
        dm->MusteriRoot = 1;
        dm->SLDepoKartYetki = depolar;
        // the documents' own rights are whole: only the warehouses are limited
        for (const StokBelgeTuru* t : stokBelgeTurleri())
            exec("update or insert into yetkiler (kullaniciadi, formno, yetki, ekleme, silme, duzeltme) "
                 "values ('ayse', :f, '1', '1', '1', '1') matching (kullaniciadi, formno)",
                 {{"f", t->formNo}});
    }

    // Declared before `dm` because members are destroyed in reverse order: the data module goes
    // first, while its database still exists.
    testing::TempCompanyDb company;
    // Raised before use, so the first movement of each test is 901; gtest builds a new fixture for
    // each test and the count starts over.
    int m_hareketNo = 900;
    std::unique_ptr<TDm> dm;
};

} // namespace talvo::stoktest
