/*
 * Seeds a temporary company database and opens a TDm on it, so that despatch tests run against
 * real tables. SetUp publishes the module through the global Dm and inserts the day's rates, one
 * account, two warehouses and two stock cards. The helpers then add the rows a test needs, writing
 * through DbWrite and reading back through DbBaglanti. SatisFormOrtami builds on this and shows a
 * TFrmSatis, which has to be created after Dm is set and destroyed before Dm is cleared.
 */
#pragma once
// A company with two warehouses, a customer and the few rows each despatch test needs.
#include "core/tests/HesapPlaniOrtami.h"
#include "core/Dm.h"
#include "sales/Satis.h"
#include "platform/testing/TestDb.h"

#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <memory>

namespace talvo::satistest {

// The lookup dialog answering with `degerler` (cancelled when empty); `sql` is what it ran.
class SahteArabul : public TDm::ArabulPencere {
public:
    // The constructor puts this object into TDm's static hook, so a lookup opened through the hook
    // is answered here without a window. The destructor empties the hook instead of putting an
    // earlier one back, so keep one instance alive at a time, and keep it alive until the lookup
    // under test has returned.
    SahteArabul() { TDm::onArabulPenceresi = [this](int) -> TDm::ArabulPencere* { return this; }; }
    ~SahteArabul() override { TDm::onArabulPenceresi = nullptr; }
    GridView* aramaIzgarasi() override { return nullptr; }
    QWidget* pencere() override { return &w; }
    void AramaHazirla(int, const QString&, bool) override {}
    TDm::ArabulSonuc Goster(const QString& s, const QStringList&, const QString&, const QString&) override
    {
        // The query is recorded before the answer is made, so sql is filled for a cancelled lookup
        // too.
        sql = s;
        return {!degerler.isEmpty(), 0, degerler};
    }
    QWidget w;
    QString sql;
    QStringList degerler;
};

// The data module is a raw global for the code under test, but the fixture owns it through dm.
// Tests that add cards of their own do so after this SetUp and refill the module's lists when they
// need them.
class SatisOrtami : public ::testing::Test {
protected:
    void SetUp() override
    {
        dm = std::make_unique<TDm>();
        dm->DbYolu = company.path();
        dm->Acilis();
        dm->glbKullaniciAdi = QStringLiteral("Talvo");
        dm->KurSatisUsd = 32;
        dm->KurSatisEur = 36;
        dm->KurSatisGbp = 40;
        // Set after Acilis, so code that reaches the global finds an opened module. It is a plain
        // pointer to what dm owns.
        Dm = dm.get();
        // today's selling rates, which every document form reloads when it is shown
        for (const auto& [pb, kur] : {std::pair{"USD", 32.0}, {"EUR", 36.0}, {"GBP", 40.0}})
            exec("insert into kurlar (tarih, parabirimi, aliskur, satiskur) values (:t, :p, :k, :k)",
                 {{"t", TDm::GetSqlDate()}, {"p", pb}, {"k", kur}});
        // The card number here is 0007, while the despatch and order rows refer to the same
        // account as M0007.
        exec("insert into om_kr_mskart (kebir, kartno, unvan, defaultpb) values ('120', '0007', 'Moda Butik', 'TL')");
        for (const char* d : {"D01", "D02"})
            exec("insert into sss_kr_depo (depokod, unvan, flgaktif) values (:d, :u, 1)",
                 {{"d", d}, {"u", QStringLiteral("Depo %1").arg(QLatin1String(d))}});
        exec("insert into sss_kr_stokkart (stokkod, modelkod, unvan, barkod, aktif) values ('S1', 'KZK', 'Kazak S', "
             "'8690000000011', 1)");
        exec("insert into sss_kr_stokkart (stokkod, modelkod, unvan, barkod, aktif) values ('S2', 'KZK', 'Kazak M', "
             "'8690000000028', 1)");
    }
    // Only the global is cleared here. The module itself goes later with the fixture's members,
    // and dm is declared after company, so it is destroyed first, while the temporary database
    // still exists.
    void TearDown() override { Dm = nullptr; }

public:
    int exec(const char* sql, const QVariantMap& b = {}) { return dm->DbWrite.exec(QString::fromUtf8(sql), b); }
    // the chart accounts the cards and stock cards name
    void hesaplariAc(const QStringList& ek = {}) { talvo::testing::hesaplariAc(dm->DbWrite, ek); }
    QVariant scalar(const char* sql, const QVariantMap& b = {})
    {
        return dm->DbBaglanti.scalar(QString::fromUtf8(sql), b);
    }
    // Sets the last number used, so sayac("SevkHareketNo", 40) makes the next saved despatch 41.
    // MATCHING on the table name overwrites a counter that is already there instead of adding a
    // second one.
    void sayac(const char* ad, qint64 v)
    {
        exec("update or insert into referanslar (tabloadi, referans, aciklama) values (:t, :r, '') matching (tabloadi)",
             {{"t", ad}, {"r", v}});
    }
    // A despatch header; its lines with satir().
    void irsaliye(qint64 no, const char* depo = "D01", const char* pb = "TL", int silindi = 0, double k1 = 32,
                  double k2 = 36, double k3 = 40, int kayitForm = 230100, qint64 link = 0)
    {
        // One number serves as both hareketno and irsaliyeno, and the account is fixed to M0007.
        // The default rates 32, 36 and 40 equal the selling rates seeded in SetUp, so pass others
        // to tell stored rates from today's.
        exec("insert into sss_hr_bassevk (id, hareketno, carino, depokod, parabirimi, tarih, saat, irsaliyeno, kur1, "
             "kur2, kur3, silindi, kayit_form, link_faturasistemno, syskullanici) values ('{G}', :n, 'M0007', :d, :pb, "
             "current_date, '10:30:00', :n, :k1, :k2, :k3, :s, :kf, :l, 'Talvo')",
             {{"n", no}, {"d", depo}, {"pb", pb}, {"k1", k1}, {"k2", k2}, {"k3", k3}, {"s", silindi}, {"kf", kayitForm},
              {"l", link}});
    }
    void satir(qint64 no, int sira, const char* stok, double miktar, double topTutar, qint64 sip = 0, int sipSNo = 0,
               const char* pb = "TL")
    {
        // topTutar goes unchanged into bcode, tutar and toptutar, whatever the quantity, with VAT
        // and birimfiyat at 0. For example 3 pieces with 90 are stored with a unit price of 90, so
        // a test that depends on unit price or VAT must update the row afterwards.
        exec("insert into sss_hr_detsevk (hareketno, sirano, modelkod, stokkod, barkodno, miktar, birimfiyat, bcode, "
             "tutar, kdvoran, kdvtutar, toptutar, parabirimi, siparisno, sipsno) values (:n, :s, 'KZK', :k, '', :m, "
             ":t, 0, :t, 0, 0, :t, :pb, :sip, :sno)",
             {{"n", no}, {"s", sira}, {"k", stok}, {"m", miktar}, {"t", topTutar}, {"pb", pb}, {"sip", sip}, {"sno", sipSNo}});
    }
    // A live sales invoice from despatches naming `originidler`.
    void fatura(qint64 sistemNo, const char* originidler, int silindi = 0)
    {
        exec("insert into om_hr_basfatura (sistemno, tip, origintablo, originidler, silindi) values (:s, 'SF', 'SEVK', "
             ":o, :d)",
             {{"s", sistemNo}, {"o", originidler}, {"d", silindi}});
    }
    void siparisSatiri(qint64 sip, int sno, const char* stok, double miktar, double bmiktar, int durum = 0)
    {
        // The header is written with UPDATE OR INSERT because each line of an order calls this
        // again with the same order number.
        exec("update or insert into sss_hr_bassatissiparis (hareketno, carino, tarih, vade) values (:h, 'M0007', "
             "current_date, 30) matching (hareketno)",
             {{"h", sip}});
        exec("insert into sss_hr_detsatissiparis (hareketno, sirano, stokkod, miktar, bmiktar, sipdurum, tutar) values "
             "(:h, :s, :k, :m, :b, :d, 0)",
             {{"h", sip}, {"s", sno}, {"k", stok}, {"m", miktar}, {"b", bmiktar}, {"d", durum}});
    }
    double bmiktar(qint64 sip, int sno)
    {
        return scalar("select bmiktar from sss_hr_detsatissiparis where hareketno=:h and sirano=:s", {{"h", sip}, {"s", sno}})
            .toDouble();
    }
    int sipdurum(qint64 sip, int sno)
    {
        return scalar("select sipdurum from sss_hr_detsatissiparis where hareketno=:h and sirano=:s", {{"h", sip}, {"s", sno}})
            .toInt();
    }
    // A user who may see only the given warehouses (and every account).
    void depoYetkisi(const QStringList& depolar)
    {
        // Changes the running module, so insert the rows first and call this just before the
        // action to be checked. With only D01 in the list, a despatch from D02 counts as out of
        // bounds.
        dm->glbKullaniciAdi = QStringLiteral("ayse");
        dm->DepoRoot = 0;
        dm->MusteriRoot = 1;
        dm->SLDepoKartYetki = depolar;
    }

    testing::TempCompanyDb company;
    std::unique_ptr<TDm> dm;
};

// The company with an open despatch form shown offscreen.
class SatisFormOrtami : public SatisOrtami {
protected:
    // The base must run first, because the form works through Dm and reloads the day's rates when
    // shown.
    void SetUp() override
    {
        SatisOrtami::SetUp();
        form = std::make_unique<TFrmSatis>();
        form->show();
    }
    // The form goes first, while Dm still points to a live module that its destructor can use.
    void TearDown() override
    {
        form.reset();
        SatisOrtami::TearDown();
    }
    // A label's or a field's text by its name.
    QString metin(const char* ad) const
    {
        // Labels are searched first, so a label wins over a field with the same name. The name
        // must belong to one of the two, since the second result is used as it is.
        if (auto* l = form->findChild<QLabel*>(QLatin1String(ad)))
            return l->text();
        return form->findChild<QLineEdit*>(QLatin1String(ad))->text();
    }
    // As navigation loads a despatch: Ekle with the guard raised, then KayitOku.
    void yukle(qint64 no)
    {
        // The guard covers just the switch to Ekle and is down again before KayitOku runs.
        form->AutoEdit = true;
        form->BtnEkleClick();
        form->AutoEdit = false;
        form->KayitOku(no);
    }

public:
    std::unique_ptr<TFrmSatis> form;
};

} // namespace talvo::satistest
