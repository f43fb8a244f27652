// Saving a despatch and closing the sale: the worked sale, the refusals before any write,
// the change of a stored despatch, a failure inside the transaction and parallel saves.
#include "platform/Dialogs.h"
#include "platform/MemTable.h"
#include "platform/Settings.h"
#include "platform/testing/FirebirdServer.h"
#include "schema/SchemaUpdater.h"
#include "sales/SatisKayit.h"
#include "sales/tests/SatisOrtami.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QSet>
#include <thread>

using namespace talvo;
using talvo::satistest::SatisFormOrtami;
using talvo::satistest::SatisOrtami;

namespace {

const QDate kGun(2025, 6, 10);

// The company of the worked sale: its counters, the customer, the cash account and the
// sales accounts of the two stock cards.
void satisSirketi(SatisOrtami& o)
{
    o.sayac("SevkHareketNo", 40);
    o.sayac("FaturaSistemNo", 70);
    o.sayac("SatisFaturasi", 30);
    o.sayac("CariHareket", 200);
    o.sayac("OnMhsFis", 90);
    o.sayac("KasaIslemNo", 15);
    o.exec("insert into om_kr_mskart (kebir, kartno, unvan, defaultpb, onmhshesapno, bakiyelimiti) values ('120', "
           "'000050', 'Yıldız Tekstil', 'TL', '120.01.00050', 0)");
    o.exec("insert into om_kr_mskart (kebir, kartno, unvan, defaultpb, onmhshesapno, bakiyelimiti) values ('120', "
           "'000060', 'Deniz Moda', 'USD', '120.01.00060', 1000)");
    o.exec("insert into om_kr_mskart (kebir, kartno, unvan, defaultpb, onmhshesapno, bakiyelimiti) values ('120', "
           "'000070', 'Hesapsız', 'TL', '', 0)");
    o.exec("update or insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values ('100.01.00003', 'ŞUBE KASA', 1, "
           "1) matching (hesapno)");
    o.exec("update sss_kr_stokkart set satishesapno='600.01.00001'");
    o.hesaplariAc();
}

SatisSatiri kalem(int sira, const char* stok, double miktar, double bcode, double bf, double kdvOran)
{
    SatisSatiri s;
    s.siraNo = sira;
    s.stokKod = QString::fromLatin1(stok);
    s.modelKod = QStringLiteral("KZK");
    s.miktar = miktar;
    s.birimFiyat = bf;
    s.bcode = bcode - bf;
    s.tutar = miktar * bcode;
    s.kdvOran = kdvOran;
    s.kdvTutar = miktar * bf * kdvOran / 100;
    s.topTutar = s.tutar + s.kdvTutar;
    return s;
}

// The worked sale: TL, two lines, a discount of 10, closed into cash account 100.01.00003.
SatisKaydi calisilmisSatis()
{
    SatisKaydi k;
    k.b.cariNo = QStringLiteral("M000050");
    k.b.depoKod = QStringLiteral("D01");
    k.b.paraBirimi = QStringLiteral("TL");
    k.b.tarih = kGun;
    k.b.saat = QTime(14, 30);
    k.b.kur1 = 32;
    k.b.kur2 = 36;
    k.b.kur3 = 40;
    k.b.indirilenIskonto = 10;
    k.b.magazaKod = QStringLiteral("001");
    k.b.aciklama = QStringLiteral("Haziran");
    k.b.satirlar = {kalem(1, "S1", 3, 50, 40, 20), kalem(2, "S2", 2, 25, 25, 10)};
    k.kapat = true;
    k.kasaNo = QStringLiteral("100.01.00003");
    k.kasaPb = QStringLiteral("TL");
    k.cariUnvan = QStringLiteral("Yıldız Tekstil");
    return k;
}

class SatisKayitTest : public SatisOrtami {
protected:
    void SetUp() override
    {
        SatisOrtami::SetUp();
        satisSirketi(*this);
    }
    qint64 sayacDegeri(const char* ad)
    {
        return scalar("select referans from referanslar where tabloadi=:t", {{"t", ad}}).toLongLong();
    }
    int say(const char* sql) { return scalar(sql).toInt(); }
    // The rows of a query: columns joined by "/", rows by " ", numbers as written by hand.
    QString satirlar(const char* sql)
    {
        SqlQuery q = dm->DbBaglanti.query(QString::fromUtf8(sql));
        q.exec();
        QStringList rows;
        while (q.next()) {
            QStringList cols;
            for (int i = 0; i < q.columnNames().size(); ++i) {
                const QVariant v = q.value(i);
                cols << (v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'g', 12) : v.toString().trimmed());
            }
            rows << cols.join(u'/');
        }
        return rows.join(u' ');
    }
};

} // namespace

TEST_F(SatisKayitTest, WorkedSaleWritesEverythingInOneCommit)
{
    SatisKayitService sv(*dm);
    const SatisKaydi k = calisilmisSatis();
    ASSERT_FALSE(sv.denetle(k).has_value());
    const SatisKayitSonucu s = sv.kaydet(k);
    EXPECT_EQ(s.hareketNo, 41);
    EXPECT_EQ(s.sistemNo, 72);
    EXPECT_EQ(s.kasaIslemNo, 16);

    for (const auto& [ad, deger] : {std::pair{"SevkHareketNo", 41}, {"FaturaSistemNo", 72}, {"SatisFaturasi", 41},
                                    {"CariHareket", 208}, {"OnMhsFis", 93}, {"KasaIslemNo", 16}})
        EXPECT_EQ(sayacDegeri(ad), deger) << ad;

    // the despatch, linked to its invoice and its discount row
    EXPECT_EQ(scalar("select link_faturasistemno from sss_hr_bassevk where hareketno=41").toLongLong(), 72);
    EXPECT_EQ(scalar("select indirileniskontohareket from sss_hr_bassevk where hareketno=41").toLongLong(), 204);
    EXPECT_EQ(scalar("select kayit_form from sss_hr_bassevk where hareketno=41").toInt(), 230100);
    EXPECT_DOUBLE_EQ(scalar("select ilktut from sss_hr_bassevk where hareketno=41").toDouble(), 229);
    EXPECT_DOUBLE_EQ(scalar("select bcode from sss_hr_detsevk where hareketno=41 and sirano=1").toDouble(), 10);
    EXPECT_EQ(scalar("select tur from whois where hareketno=41").toString().trimmed(), QStringLiteral("Ekle"));

    // the invoice
    EXPECT_EQ(scalar("select link_carihareketnolar from om_hr_basfatura where sistemno=72").toString(),
              QStringLiteral("202,203,"));
    EXPECT_EQ(scalar("select link_onmhsfisno from om_hr_basfatura where sistemno=72").toString(), QStringLiteral("91,92"));
    EXPECT_EQ(scalar("select originidler from om_hr_basfatura where sistemno=72").toString(), QStringLiteral("41,"));
    EXPECT_EQ(scalar("select faturano from om_hr_basfatura where sistemno=72").toString().trimmed(), QStringLiteral("41"));
    EXPECT_EQ(satirlar("select tutar, tcode from om_hr_detfatura where sistemno=72 order by sirano"),
              QStringLiteral("120/30 50/0"));

    // the ledger
    struct Defter {
        int no;
        const char* drm;
        double borc, alacak;
        QDate vade;
    };
    for (const Defter& d : {Defter{202, "2", 30, 0, QDate(2025, 6, 11)}, Defter{203, "1", 199, 0, QDate(2025, 7, 10)},
                            Defter{204, "2", 0, 10, kGun}, Defter{207, "1", 0, 219, kGun}}) {
        SqlQuery q = dm->DbBaglanti.query(
            QStringLiteral("select drm, borc, alacak, vade from om_hr_carihareket where hareketno=:h and silindi=0"));
        q.bind(QStringLiteral("h"), d.no).exec();
        ASSERT_TRUE(q.next()) << d.no;
        EXPECT_EQ(q.value(0).toString().trimmed(), QLatin1String(d.drm)) << d.no;
        EXPECT_DOUBLE_EQ(q.value(1).toDouble(), d.borc) << d.no;
        EXPECT_DOUBLE_EQ(q.value(2).toDouble(), d.alacak) << d.no;
        EXPECT_EQ(q.value(3).toDate(), d.vade) << d.no;
    }
    EXPECT_EQ(say("select count(*) from om_hr_carihareket"), 4);
    EXPECT_DOUBLE_EQ(scalar("select tutar from om_hr_detcarihareket where borchareketno=203").toDouble(), 199);
    EXPECT_NEAR(dm->GetCariBakiye(QStringLiteral("M000050"), kGun, QStringLiteral("0"), QStringLiteral("TL"),
                                  QStringLiteral("F")),
                0, 1e-9);

    // the vouchers, each balanced
    EXPECT_EQ(satirlar("select borctutar, alacaktutar, hesapno from om_hr_detfis where hareketno=91 order by "
                       "alacaktutar desc, hesapno"),
              QStringLiteral("0/120/600.01.00001 0/50/600.01.00001 0/24/391.01.00020 0/5/391.01.00010 "
                             "199/0/120.01.00050"));
    EXPECT_EQ(satirlar("select sum(borctutar), sum(alacaktutar) from om_hr_detfis where hareketno=92"),
              QStringLiteral("30/30"));
    // the invoice carries no Kur4..Kur9: its voucher stores no rate there, never 0
    EXPECT_EQ(satirlar("select kurgbp, kur3, coalesce(kur4, -1), coalesce(kur9, -1) from om_hr_basfis where hareketno=91"),
              QStringLiteral("40/40/-1/-1"));
    EXPECT_EQ(scalar("select ttm from om_hr_basfis where hareketno=93").toString().trimmed(), QStringLiteral("TAHSIL"));
    EXPECT_EQ(satirlar("select hesapno, borctutar, alacaktutar from om_hr_detfis where hareketno=93 order by sirano"),
              QStringLiteral("100.01.00003/219/0 120.01.00050/0/219"));

    // the closing receipt
    EXPECT_EQ(scalar("select shn || '/' || ht || '/' || kayit_form || '/' || link_onmhsfisno from om_hr_baskasatahsil "
                     "where hareketno=16")
                  .toString(),
              QStringLiteral("41/1/230100/93"));
    EXPECT_DOUBLE_EQ(scalar("select sum(tutar) from om_hr_detkasatahsil where hareketno=16").toDouble(), 219);
}

TEST_F(SatisKayitTest, RefusalsComeBeforeAnyWrite)
{
    struct Durum {
        const char* ad;
        std::function<void(SatisKaydi&)> bozan;
        QString mesaj;
        SatisOdak odak;
    };
    const QList<Durum> durumlar{
        {"depo", [](SatisKaydi& k) { k.b.depoKod.clear(); }, QStringLiteral("DepoKod Seçiniz!"), SatisOdak::DepoNo},
        {"cari", [](SatisKaydi& k) { k.b.cariNo.clear(); }, QStringLiteral("CariNo Seçiniz!"), SatisOdak::CariNo},
        {"pb", [](SatisKaydi& k) { k.b.paraBirimi.clear(); }, QStringLiteral("ParaBirimi Seçiniz!"), SatisOdak::ParaBirimi},
        {"satırsız", [](SatisKaydi& k) { k.b.satirlar.clear(); },
         QStringLiteral("Ürün Eklemeden İşleme Devam Edemezsiniz"), SatisOdak::Yok},
        {"kur", [](SatisKaydi& k) { k.b.kur3 = 0; }, QStringLiteral("Seçilen tarihteki kur tanımlı değil!"),
         SatisOdak::Tarih},
        {"eksi miktar", [](SatisKaydi& k) { k.b.satirlar[1].miktar = -1; },
         QStringLiteral("Miktar Alanı 0 dan Küçük Olamaz!"), SatisOdak::Satir},
        {"yabancı depo", [](SatisKaydi& k) { k.b.depoKod = QStringLiteral("D99"); },
         QStringLiteral("Girilen Kod Geçerli Değil!"), SatisOdak::DepoNo},
        {"kasa maskesi", [](SatisKaydi& k) { k.kasaNo = QStringLiteral("   .  .     "); }, QStringLiteral("KasaNo Giriniz!"),
         SatisOdak::KasaNo},
        {"kasa pb", [](SatisKaydi& k) { k.kasaPb.clear(); }, QStringLiteral("ParaBirimi Giriniz!"), SatisOdak::KasaPb},
        {"fiyatsız",
         [](SatisKaydi& k) {
             for (SatisSatiri& s : k.b.satirlar)
                 s = kalem(s.siraNo, "S1", 1, 0, 0, 0);
         },
         QStringLiteral("Fiyat Girilmedi!"), SatisOdak::Yok},
        {"ön muhasebe hesabı yok", [](SatisKaydi& k) { k.b.cariNo = QStringLiteral("M000070"); },
         QStringLiteral("Cari Kartın Ön Muhasebe Hesap No'su Tanımlı Değil!Kayıt Yapılamaz!"), SatisOdak::CariNo},
    };
    SatisKayitService sv(*dm);
    for (const Durum& d : durumlar) {
        SatisKaydi k = calisilmisSatis();
        d.bozan(k);
        const auto red = sv.denetle(k);
        ASSERT_TRUE(red.has_value()) << d.ad;
        EXPECT_EQ(red->mesaj, d.mesaj) << d.ad;
        EXPECT_EQ(red->odak, d.odak) << d.ad;
    }
    exec("update sss_kr_stokkart set satishesapno='   .  .     ' where stokkod='S2'");
    const auto red = sv.denetle(calisilmisSatis());
    ASSERT_TRUE(red.has_value());
    EXPECT_EQ(red->mesaj, QStringLiteral("HesapNo Seçili Olmayan Modeller Mevcut!Kayıt Yapılamaz!Model/Stok : S2"));
    EXPECT_EQ(red->satir, 1);
    EXPECT_EQ(say("select count(*) from sss_hr_bassevk"), 0);
    EXPECT_EQ(sayacDegeri("SevkHareketNo"), 40);
}

TEST_F(SatisKayitTest, BalanceLimitIsKeptInTheAccountsCurrency)
{
    exec("insert into om_hr_carihareket (hareketno, carino, tarih, drm, karsiliksiz, parabirimi, dparabirimi, borc, "
         "alacak, dborc_tl, dborc_usd, dborc_eur, dborc_gbp, dalacak_tl, dalacak_usd, dalacak_eur, dalacak_gbp, "
         "silindi) values (1, 'M000060', :t, '1', '0', 'USD', 'USD', 950, 0, 30400, 950, 844.44, 760, 0, 0, 0, 0, 0)",
         {{"t", kGun}});
    SatisKayitService sv(*dm);
    SatisKaydi k = calisilmisSatis();
    k.kapat = false;
    k.b.cariNo = QStringLiteral("M000060");
    k.b.indirilenIskonto = 0;
    k.b.satirlar = {kalem(1, "S1", 1, 1600, 1600, 0)};
    EXPECT_FALSE(sv.denetle(k).has_value());
    k.b.satirlar = {kalem(1, "S1", 1, 1600.32, 1600.32, 0)};
    const auto red = sv.denetle(k);
    ASSERT_TRUE(red.has_value());
    EXPECT_EQ(red->mesaj, QStringLiteral("Cari Bakiye Limit Aşımı!Kayıt Yapılamaz!"));
}

TEST_F(SatisKayitTest, NegativeStockIsCheckedPerKeyBeforeTheTransaction)
{
    exec("insert into sss_hr_basmalgiris (hareketno, depokod, tarih) values (1, 'D01', :t)", {{"t", kGun}});
    exec("insert into sss_hr_detmalgiris (hareketno, sirano, stokkod, miktar) values (1, 1, 'S1', 9)");
    SatisKayitService sv(*dm);
    SatisKaydi k = calisilmisSatis();
    k.b.satirlar = {kalem(1, "S1", 5, 50, 40, 20), kalem(2, "S1", 5, 50, 40, 20)};
    dm->FLGSTOKEKSIDEPO = 2;
    {
        DialogScript ds;
        EXPECT_THROW(sv.stokKontrol(k), Abort);
        EXPECT_EQ(ds.shown(), QStringList{QStringLiteral("Depo Stok Miktarı (S1) Eksiye Düşemez!")});
    }
    dm->FLGSTOKEKSIDEPO = 1;
    DialogScript ds;
    ds.answer(DlgButton::Yes);
    EXPECT_NO_THROW(sv.stokKontrol(k));
    ASSERT_EQ(ds.shown().size(), 1);
    EXPECT_TRUE(ds.shown().first().contains(QStringLiteral(": 9\n"))) << ds.shown().first().toStdString();
    EXPECT_TRUE(ds.shown().first().contains(QStringLiteral(": 10\n")));
    EXPECT_TRUE(ds.shown().first().contains(QStringLiteral(": -1\n")));
    EXPECT_FALSE(dm->DbWrite.inTransaction());
    sv.kaydet(k);
    EXPECT_EQ(say("select count(*) from sss_hr_detsevk where hareketno=41"), 2);
}

TEST_F(SatisKayitTest, ForeignCurrencyLinesKeepBatchAndFourCurrencyColumns)
{
    SatisKayitService sv(*dm);
    SatisKaydi k = calisilmisSatis();
    k.kapat = false;
    k.b.paraBirimi = QStringLiteral("EUR");
    k.b.indirilenIskonto = 0;
    SatisSatiri s = kalem(1, "S1", 2, 10, 10, 20);
    s.listeFiyat = 12;
    s.partiNo = QStringLiteral("P-7");
    k.b.satirlar = {s};
    sv.kaydet(k);
    EXPECT_EQ(satirlar("select partino, toptutar, tl_tutar, usd_tutar, eur_tutar, gbp_tutar, listefiyat from "
                       "sss_hr_detsevk where hareketno=41"),
              QStringLiteral("P-7/24/720/22.5/20/18/12"));
}

TEST_F(SatisKayitTest, ChangeGivesOrderQuantitiesBackAndNeverInvoices)
{
    siparisSatiri(61, 2, "S2", 20, 4);
    exec("update sss_hr_bassatissiparis set carino='M000050' where hareketno=61");
    SatisKayitService sv(*dm);
    SatisKaydi k = calisilmisSatis();
    k.kapat = false;
    SatisSatiri s = kalem(1, "S2", 8, 25, 25, 10);
    s.siparisNo = 61;
    s.sipSNo = 2;
    k.b.satirlar = {s};
    sv.kaydet(k);
    EXPECT_DOUBLE_EQ(bmiktar(61, 2), 12);
    const QString id = scalar("select id from sss_hr_bassevk where hareketno=41").toString();
    const QString ilk = scalar("select ilkmik || '/' || ilktut || '/' || systarih || syssaat from sss_hr_bassevk where "
                               "hareketno=41")
                            .toString();

    SatisKaydi d = k;
    d.ekle = false;
    d.kapat = true;   // no effect on a change
    d.b.hareketNo = 41;
    d.b.id = id;
    d.b.satirlar[0].miktar = 11;
    d.oSiraNo = {QStringLiteral("1")};
    d.oStokKod = {QStringLiteral("S2")};
    d.oMiktar = {QStringLiteral("8")};
    dm->FLGSTOKEKSIDEPO = 1;
    DialogScript ds;
    ds.answer(DlgButton::Yes);
    sv.stokKontrol(d);
    ASSERT_EQ(ds.shown().size(), 1);
    EXPECT_TRUE(ds.shown().first().contains(QStringLiteral(": 3\n"))) << ds.shown().first().toStdString();
    ASSERT_FALSE(sv.denetle(d).has_value());
    sv.kaydet(d);
    EXPECT_DOUBLE_EQ(bmiktar(61, 2), 15);
    EXPECT_EQ(sipdurum(61, 2), 2);
    EXPECT_EQ(scalar("select id from sss_hr_bassevk where hareketno=41").toString(), id);
    EXPECT_EQ(scalar("select ilkmik || '/' || ilktut || '/' || systarih || syssaat from sss_hr_bassevk where hareketno=41")
                  .toString(),
              ilk);
    EXPECT_DOUBLE_EQ(scalar("select miktar from sss_hr_detsevk where hareketno=41").toDouble(), 11);
    EXPECT_EQ(scalar("select list(trim(tur)) from (select tur from whois where hareketno=41 order by tur)").toString(),
              QStringLiteral("Değiştir,Ekle"));
    EXPECT_EQ(say("select count(*) from om_hr_basfatura"), 0);
    EXPECT_EQ(sayacDegeri("SevkHareketNo"), 41);

    // invoiced from elsewhere after Değiştir: the change writes nothing
    fatura(900, "41,");
    d.b.satirlar[0].miktar = 12;
    EXPECT_THROW(sv.kaydet(d), SatisRed);
    EXPECT_DOUBLE_EQ(bmiktar(61, 2), 15);
    EXPECT_DOUBLE_EQ(scalar("select miktar from sss_hr_detsevk where hareketno=41").toDouble(), 11);
}

namespace {

class SatisKaydetFormTest : public SatisFormOrtami {
protected:
    void SetUp() override
    {
        SatisFormOrtami::SetUp();
        satisSirketi(*this);
    }
    // The worked sale typed into the form in add mode.
    void doldur()
    {
        form->BtnEkleClick();
        form->EdtcariNo->setText(QStringLiteral("M000050"));
        form->EdtcariUnvan->setText(QStringLiteral("Yıldız Tekstil"));
        form->EdtDepoNo->setText(QStringLiteral("D01"));
        form->chb_ParaBirimi->setCurrentText(QStringLiteral("TL"));
        form->DTarih->setText(QStringLiteral("10.06.2025"));
        form->EdtIskonto->setText(QStringLiteral("10"));
        form->IslemKurUsd = 32;
        form->IslemKurEur = 36;
        form->IslemKurGbp = 40;
        form->AutoEdit = true;
        for (const SatisSatiri& s : calisilmisSatis().b.satirlar)
            form->mtSatis->appendRow(QVariantMap{{QStringLiteral("SiraNo"), s.siraNo},
                                                 {QStringLiteral("StokKod"), s.stokKod},
                                                 {QStringLiteral("ModelKod"), s.modelKod},
                                                 {QStringLiteral("Miktar"), s.miktar},
                                                 {QStringLiteral("BirimFiyat"), s.birimFiyat},
                                                 {QStringLiteral("BCode"), s.birimFiyat + s.bcode},
                                                 {QStringLiteral("Tutar"), s.tutar},
                                                 {QStringLiteral("KdvOran"), s.kdvOran},
                                                 {QStringLiteral("KdvTutar"), s.kdvTutar},
                                                 {QStringLiteral("TopTutar"), s.topTutar}});
        form->AutoEdit = false;
        form->cbKapat->setChecked(true);
        form->Ed_KasaNo->setText(QStringLiteral("100.01.00003"));
        form->cb_KasaPb->setCurrentText(QStringLiteral("TL"));
    }
    qint64 sayacDegeri(const char* ad)
    {
        return scalar("select referans from referanslar where tabloadi=:t", {{"t", ad}}).toLongLong();
    }
};

} // namespace

TEST_F(SatisKaydetFormTest, FailureInsideTheSaveLeavesNothingAndTheFormAsItWas)
{
    dm->DbWrite.exec(QStringLiteral("create exception e_test_tahsil 'tahsil yazılamadı'"));
    dm->DbWrite.exec(QStringLiteral(
        "create trigger t_test_tahsil for om_hr_baskasatahsil before insert as begin exception e_test_tahsil; end"));
    doldur();
    {
        DialogScript ds;
        form->BtnKaydetClick();
        ASSERT_EQ(ds.shown().size(), 1);
        EXPECT_TRUE(ds.shown().first().startsWith(QStringLiteral("Kayıt Tamamlanamadı!\n"))) << ds.shown().first().toStdString();
        EXPECT_TRUE(ds.shown().first().contains(QStringLiteral(" ... ")));
    }
    EXPECT_EQ(form->TFBaseHareket::glbDurum, TFBaseHareket::Ekle);
    EXPECT_EQ(form->mtSatis->rowCount(), 2);
    for (const char* t : {"sss_hr_bassevk", "sss_hr_detsevk", "om_hr_basfatura", "om_hr_carihareket", "om_hr_basfis",
                          "om_hr_detkasatahsil", "whois"})
        EXPECT_EQ(scalar((QByteArray("select count(*) from ") + t).constData()).toInt(), 0) << t;
    for (const auto& [ad, deger] : {std::pair{"SevkHareketNo", 40}, {"FaturaSistemNo", 70}, {"SatisFaturasi", 30},
                                    {"CariHareket", 200}, {"OnMhsFis", 90}, {"KasaIslemNo", 15}})
        EXPECT_EQ(sayacDegeri(ad), deger) << ad;

    dm->DbWrite.exec(QStringLiteral("drop trigger t_test_tahsil"));
    DialogScript ds;
    form->BtnKaydetClick();
    EXPECT_TRUE(ds.shown().isEmpty()) << ds.shown().join(u'|').toStdString();
    EXPECT_EQ(form->TFBaseHareket::glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(metin("Edthareketno"), QStringLiteral("41"));
    EXPECT_EQ(scalar("select count(*) from sss_hr_bassevk").toInt(), 1);
    EXPECT_EQ(scalar("select count(*) from om_hr_baskasatahsil").toInt(), 1);
    for (const char* l : {"lb_KalanTL", "lb_KalanUsd", "lb_KalanEur", "lb_KalanGBP"})
        EXPECT_EQ(metin(l), QStringLiteral("0,00")) << l;
}

TEST_F(SatisKaydetFormTest, CashAccountLeftAtItsMaskStopsBeforeAnyWrite)
{
    doldur();
    form->Ed_KasaNo->setText(QStringLiteral(".."));
    DialogScript ds;
    form->BtnKaydetClick();
    EXPECT_EQ(ds.shown(), QStringList{QStringLiteral("KasaNo Giriniz!")});
    EXPECT_EQ(form->TFBaseHareket::glbDurum, TFBaseHareket::Ekle);
    EXPECT_EQ(scalar("select count(*) from sss_hr_bassevk").toInt(), 0);
    EXPECT_EQ(sayacDegeri("SevkHareketNo"), 40);
}

namespace {

// Two workstations each saving closed sales at once on one database.
void paralelSatislar(const ConnectionParams& p, SatisOrtami& o)
{
    constexpr int kSatis = 25;
    std::string hata[2];
    const auto isYeri = [&](int i) {
        try {
            TDm oturum;
            oturum.DbYolu = p.database;
            oturum.DbServerYolu = p.server;
            oturum.Acilis();
            oturum.glbKullaniciAdi = QStringLiteral("Talvo");
            SatisKayitService sv(oturum);
            for (int n = 0; n < kSatis; ++n)
                sv.kaydet(calisilmisSatis());
        } catch (const Error& e) {
            hata[i] = e.message().toStdString();
        }
    };
    std::thread a(isYeri, 0), b(isYeri, 1);
    a.join();
    b.join();
    ASSERT_EQ(hata[0], "");
    ASSERT_EQ(hata[1], "");
    for (const char* sql : {"select count(distinct hareketno) from sss_hr_bassevk",
                            "select count(distinct sistemno) from om_hr_basfatura",
                            "select count(distinct hareketno) from om_hr_baskasatahsil",
                            "select count(distinct hareketno) from om_hr_basfis where ttm='TAHSIL'"})
        EXPECT_EQ(o.scalar(sql).toInt(), 2 * kSatis) << sql;
    EXPECT_EQ(o.scalar("select count(*) from (select hareketno from om_hr_carihareket group by hareketno having "
                       "count(*) > 1)")
                  .toInt(),
              0);
    EXPECT_EQ(o.scalar("select count(*) from (select hareketno from om_hr_detfis group by hareketno having "
                       "abs(sum(borctutar) - sum(alacaktutar)) > 0.005)")
                  .toInt(),
              0);
    EXPECT_EQ(o.scalar("select count(*) from sss_hr_bassevk where coalesce(link_faturasistemno,0)=0").toInt(), 0);
    EXPECT_NEAR(o.dm->GetCariBakiye(QStringLiteral("M000050"), kGun, QStringLiteral("0"), QStringLiteral("TL"),
                                    QStringLiteral("F")),
                0, 1e-6);
}

} // namespace

TEST_F(SatisKayitTest, TwoWorkstationsSaveClosedSalesAtOnceEmbedded)
{
    paralelSatislar(company.params(), *this);
}

TEST_F(SatisKayitTest, TwoWorkstationsSaveClosedSalesAtOnceOverLoopback)
{
    TALVO_REQUIRE_FIREBIRD_SERVER();
    talvo::testing::FirebirdServer* server = talvo::testing::FirebirdServer::shared();
    ASSERT_NE(server, nullptr) << talvo::testing::FirebirdServer::sharedError().toStdString();
    const ConnectionParams p = server->paramsFor(company.path());
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("Kurulum.ini"));
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Veritabani]\nKullanici=SYSDBA\nParola=" + p.password.toUtf8() + '\n');
    }
    InstallSettings::setFileForTests(ini);
    const auto geri = qScopeGuard([] { InstallSettings::setFileForTests(QString()); });
    paralelSatislar(p, *this);
}

// The demo company's closed sale is what the save writes: invoiced, its vouchers balanced,
// the account left where it was, its receipt tied to the despatch, the counters past it.
TEST(SatisKapanisDemoTest, TheDemoClosedSaleIsConsistentWithTheSave)
{
    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.DbYolu = company.path();
    dm.Acilis();
    dm.glbKullaniciAdi = QStringLiteral("Talvo");
    Dm = &dm;
    const auto temizle = qScopeGuard([] { Dm = nullptr; });
    SchemaUpdater::update(dm.DbWrite, SchemaKind::Demo);
    const auto deger = [&](const char* sql, const QVariantMap& b = {}) {
        return dm.DbBaglanti.scalar(QString::fromUtf8(sql), b);
    };
    const qint64 no =
        deger("select hareketno from sss_hr_bassevk where id='{3E8A1C55-0D7B-4C62-A1F9-5B2E7D40C348}'").toLongLong();
    ASSERT_GT(no, 0);
    SatisService sv(dm);
    ASSERT_TRUE(sv.oku(no).has_value());
    const qint64 sistemNo = sv.faturaKayitliMi(no);
    EXPECT_GT(sistemNo, 0);
    const QVariantMap bs{{QStringLiteral("s"), sistemNo}}, bn{{QStringLiteral("n"), no}};
    EXPECT_EQ(deger("select originidler from om_hr_basfatura where sistemno=:s", bs).toString(), QString::number(no) + u',');
    EXPECT_NEAR(deger("select abs(sum(borctutartl) - sum(alacaktutartl)) from om_hr_detfis where hareketno in (select "
                      "cast(link_onmhsfisno as integer) from om_hr_basfatura where sistemno=:s)",
                      bs)
                    .toDouble(),
                0, 1e-6);
    EXPECT_NEAR(deger("select abs(sum(borctutartl) - sum(alacaktutartl)) from om_hr_detfis where hareketno in (select "
                      "cast(link_onmhsfisno as integer) from om_hr_baskasatahsil where shn=:n)",
                      bn)
                    .toDouble(),
                0, 1e-6);
    EXPECT_NEAR(deger("select sum(borc) - sum(alacak) from om_hr_carihareket where (origintablo='Sevk' and "
                      "originid=:s) or (origintablo='KASATAHSIL' and originid=(select cast(hareketno as varchar(20)) "
                      "from om_hr_baskasatahsil where shn=:n))",
                      {{QStringLiteral("s"), QString::number(sistemNo)}, {QStringLiteral("n"), no}})
                    .toDouble(),
                0, 1e-6);
    EXPECT_EQ(sv.tahsilatlar(no).satirlar.size(), 1);
    for (const auto& [sayac, sql] :
         {std::pair{"SevkHareketNo", "select max(hareketno) from sss_hr_bassevk"},
          {"FaturaSistemNo", "select max(sistemno) from om_hr_basfatura"},
          {"OnMhsFis", "select max(hareketno) from om_hr_basfis"},
          {"CariHareket", "select max(hareketno) from om_hr_carihareket"},
          {"KasaIslemNo", "select max(hareketno) from om_hr_baskasatahsil"}})
        EXPECT_GE(deger("select referans from referanslar where tabloadi=:t", {{QStringLiteral("t"), QString::fromLatin1(sayac)}})
                      .toLongLong(),
                  deger(sql).toLongLong())
            << sayac;
}
