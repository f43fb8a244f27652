/*
 * Gives each test its own temporary company database, fills it with the reference rows the
 * document services look up, and points the global Dm at the data module opened on it. SetUp works
 * in a fixed order: open, session values, rates, cards, chart accounts, and last the lists read
 * from those cards. The builder methods then return filled documents in memory; saving them
 * through a service is left to the test. Documents and the kurlar rows share one date, bugun, and
 * the three rate constants, so a rate looked up by date agrees with the rate written on a
 * document.
 */
#pragma once
// A company for the tests across the document kinds: rates of today with enough decimals that
// every conversion rounds, account cards in TL, USD and EUR, one model with two stock cards,
// a warehouse, a POS device and the chart accounts the money documents post to.
#include "core/Dm.h"
#include "cheques/BordroService.h"
#include "core/tests/HesapPlaniOrtami.h"
#include "finance/DovizCevirim.h"
#include "finance/KasaBelgesi.h"
#include "finance/KkCekim.h"
#include "finance/ParaCevrim.h"
#include "invoicing/SerbestFisService.h"
#include "pos/HizliSatisFisi.h"
#include "platform/testing/TestDb.h"

#include <gtest/gtest.h>
#include <memory>

namespace talvo::belgetest {

// Rates with enough decimals that every conversion rounds.
constexpr double kUsd = 32.1234, kEur = 35.4321, kGbp = 41.9876;

// Chart account codes shared by the cards, the builders and the tests. kSatis, kAlis and
// kPosPortfoy are not in the list SetUp passes to hesaplariAc; they enter through the model, stock
// and POS cards instead.
const QString kKasa = QStringLiteral("100.01.00001");
const QString kBanka = QStringLiteral("102.01.00001");
const QString kBankaUsd = QStringLiteral("102.01.00002");
const QString kTransfer = QStringLiteral("102.01.00009");
const QString kSatis = QStringLiteral("600.01.00001");
const QString kAlis = QStringLiteral("153.01.00001");
const QString kIskonto = QStringLiteral("611.01.00001");
const QString kGider = QStringLiteral("770.01.00001");
const QString kCekPortfoy = QStringLiteral("101.01.00001");
const QString kSenetPortfoy = QStringLiteral("121.01.00001");
const QString kPosPortfoy = QStringLiteral("108.01.00001");
const QString kCekVerilen = QStringLiteral("103.01.00001");
const QString kSenetVerilen = QStringLiteral("321.01.00001");
const QString kPerakendeMusteri = QStringLiteral("120.01.00050");

class BelgeOrtami : public ::testing::Test {
protected:
    // A failed ASSERT leaves SetUp at once, and GoogleTest then skips the test body but still runs
    // TearDown.
    void SetUp() override
    {
        dm = std::make_unique<TDm>();
        // The path has to be set before Acilis, which opens the database found there.
        dm->DbYolu = company.path();
        dm->Acilis();
        ASSERT_TRUE(dm->Acik());
        // ikinciIstasyon sets the same session values on its own data module, so a value added
        // here has to be added there too.
        dm->glbKullaniciAdi = QStringLiteral("Talvo");
        dm->MusteriRoot = dm->SaticiRoot = dm->KebirRoot = dm->KasaRoot = dm->BankaRoot = dm->CekRoot = 1;
        dm->PosCihaziRoot = dm->DepoRoot = 1;
        dm->transferler = kTransfer;
        dm->KurSatisUsd = kUsd;
        dm->KurSatisEur = kEur;
        dm->KurSatisGbp = kGbp;
        dm->DefaultKdvOran = 20;
        Dm = dm.get();
        // Only the first element spells out std::pair, since the list takes its element type from
        // it. Buying and selling rate get the same number, so a posting comes out the same
        // whichever of the two a service reads.
        for (const auto& [pb, k] : {std::pair{"USD", kUsd}, {"EUR", kEur}, {"GBP", kGbp}})
            exec("insert into kurlar (tarih, parabirimi, aliskur, satiskur) values (:t, :p, :k, :k)",
                 {{"t", bugun}, {"p", pb}, {"k", k}});
        // Two cards under each kebir, one in TL and one in a foreign currency, each with its own
        // chart account. The distinct accounts matter: a check that goes from card to account can
        // then tell which card a voucher line belongs to.
        kart("120", "0001", "120.01.00001", "TL", "MODA BUTİK");
        kart("120", "0002", "120.01.00002", "USD", "EURO MODA");
        kart("320", "0001", "320.01.00001", "TL", "KUMAŞÇI LTD");
        kart("320", "0002", "320.01.00002", "EUR", "İPLİKÇİ AŞ");
        exec("insert into sss_kr_modelkart (modelkod, unvan, olcu_birimi, satishesapno, alishesapno) values ('KZK', "
             "'Kazak', 'Adet', :s, :a)",
             {{"s", kSatis}, {"a", kAlis}});
        // Both stock cards share the model and its accounts. The barcode is 869 plus the code, so
        // S1 gets 869S1; tilFisi builds its barcodes by the same pattern.
        for (const char* s : {"S1", "S2"})
            exec("insert into sss_kr_stokkart (stokkod, modelkod, unvan, barkod, satishesapno, alishesapno, aktif) "
                 "values (:k, 'KZK', :k, :b, :s, :a, 1)",
                 {{"k", s}, {"b", QStringLiteral("869%1").arg(QLatin1String(s))}, {"s", kSatis}, {"a", kAlis}});
        exec("insert into sss_kr_depo (depokod, unvan, flgaktif) values ('D01', 'Merkez', 1)");
        // kkCekim names this POS card as 001 and repeats its two accounts, so a change here has to
        // be made there as well.
        exec("insert into om_kr_kkcihaztanim (kartno, unvan, portfoyno, tahsilhesapno, vadegun) values ('001', "
             "'GARANTİ POS', :p, :b, 30)",
             {{"p", kPosPortfoy}, {"b", kBanka}});
        talvo::testing::hesaplariAc(dm->DbWrite, {kKasa, kBanka, kBankaUsd, kTransfer, kIskonto, kGider, kCekPortfoy,
                                                  kSenetPortfoy, kPerakendeMusteri, kCekVerilen, kSenetVerilen});
        // Filled last, because lists read before the inserts above would lack these cards.
        dm->FillStokKodList();
        dm->FillCariList();
    }
    // Runs before the fixture's members are destroyed, so the global pointer is cleared while dm
    // still exists and never dangles between tests.
    void TearDown() override { Dm = nullptr; }

    // Decoded as UTF-8 because some statements carry Turkish letters, such as the name of the POS
    // device.
    int exec(const char* sql, const QVariantMap& b = {}) { return dm->DbWrite.exec(QString::fromUtf8(sql), b); }
    QVariant deger(const QString& sql, const QVariantMap& b = {}) { return dm->DbBaglanti.scalar(sql, b); }
    void kart(const char* kebir, const char* no, const char* onMhs, const char* pb, const char* unvan)
    {
        exec("insert into om_kr_mskart (kebir, kartno, unvan, onmhshesapno, defaultpb) values (:k, :n, :u, :o, :p)",
             {{"k", kebir}, {"n", no}, {"u", QString::fromUtf8(unvan)}, {"o", onMhs}, {"p", pb}});
    }
    // In the order USD, EUR, GBP, the same order as the kur[0] to kur[2] and kur1 to kur3 fields
    // of the documents.
    IslemKurlari kurlar() const { return {kUsd, kEur, kGbp}; }

    // ---- documents as the screens hand them over -------------------------------------------
    // A cash or bank document of today at noon on `kasa` in `pb`, without lines.
    KasaBelgesi kasaBelgesi(const QString& kasa, const char* pb) const
    {
        KasaBelgesi b;
        b.kasaNo = kasa;
        b.tarih = bugun;
        b.saat = QTime(12, 0);
        // The same moment a second time, as text. Code that changes tarih or saat has to rebuild
        // these two as well.
        b.tarihMetni = bugun.toString(QStringLiteral("dd.MM.yyyy"));
        b.saatMetni = QStringLiteral("12:00");
        b.paraBirimi = QLatin1String(pb);
        b.aciklama = QStringLiteral("Haziran");
        b.drm = QStringLiteral("1");
        b.kurUsd = kUsd;
        b.kurEur = kEur;
        b.kurGbp = kGbp;
        return b;
    }
    // `pb` becomes the currency of the line's account, which may differ from the currency of the
    // document that holds the line.
    static KasaSatiri kasaSatiri(int sira, const QString& hesap, double tutar, const char* pb)
    {
        KasaSatiri s;
        s.siraNo = sira;
        s.hesapNo = hesap;
        s.tutar = tutar;
        s.karsiliksiz = QStringLiteral("Cari");
        s.cariPb = QLatin1String(pb);
        s.aciklama = QStringLiteral("satır %1").arg(sira);
        return s;
    }
    // A journal voucher of today in TL: 250 on M0001's debit against `hesap`'s credit.
    MahsupFisi mahsupFisi(const QString& hesap) const
    {
        // Debit and credit are both 250, so the voucher balances and `hesap` alone decides whether
        // it can be saved. A test passes an unknown code here to provoke the refusal.
        MahsupFisi f;
        f.tarih = bugun;
        f.saat = QTime(11, 0);
        f.paraBirimi = QStringLiteral("TL");
        f.drm = QStringLiteral("1");
        f.kurUsd = kUsd;
        f.kurEur = kEur;
        f.kurGbp = kGbp;
        MahsupSatiri a, b;
        a.siraNo = 1;
        a.hesapNo = QStringLiteral("M0001");
        a.borc = 250;
        a.cariPb = QStringLiteral("TL");
        b.siraNo = 2;
        b.hesapNo = hesap;
        b.alacak = 250;
        f.satirlar = {a, b};
        return f;
    }
    // A currency conversion of today: 1,000 TL off the bank into 31.07 USD on the USD bank.
    DovizCevirimBelgesi dovizCevirimi() const
    {
        DovizCevirimBelgesi b;
        b.kaynakHesap = kBanka;
        b.hedefHesap = kBankaUsd;
        b.tarih = b.dTarih = bugun;
        b.dSaat = QTime(13, 0);
        // 1,000 TL for 31.07 USD is a rate of 32.1854, not kUsd, at which it would be 31.13 USD.
        // The conversion thus carries a rate of its own.
        b.tutar = 1000;
        b.hedefTutar = 31.07;
        b.kaynakPb = QStringLiteral("TL");
        b.hedefPb = QStringLiteral("USD");
        b.aciklama = QStringLiteral("Döviz alımı");
        b.kurlar = kurlar();
        return b;
    }
    // A card collection of today through POS 001 from `cari`, without instalments.
    KkCekimBelgesi kkCekim(const char* cari, const char* pb, const char* cariPb) const
    {
        // The caller appends the instalments, which hold the amounts. `pb` is the currency of the
        // collection and `cariPb` that of the customer's account.
        KkCekimBelgesi b;
        b.cariNo = QLatin1String(cari);
        b.posNo = QStringLiteral("001");
        b.portfoyNo = kPosPortfoy;
        b.tahsilHesapNo = kBanka;
        b.tarih = bugun;
        b.tarihMetni = bugun.toString(QStringLiteral("dd.MM.yyyy"));
        b.paraBirimi = QLatin1String(pb);
        b.cariPb = QLatin1String(cariPb);
        b.drm = QStringLiteral("1");
        b.kurUsd = kUsd;
        b.kurEur = kEur;
        b.kurGbp = kGbp;
        return b;
    }
    // A bordro header of kind `t` of today, without lines.
    Bordro bordroBasligi(const BordroTuru& t, const char* geldigi, const QString& gittigi, const char* pb) const
    {
        // `geldigi` is plain Latin-1 text. A caller that has the source as a QString passes "" and
        // assigns the field afterwards.
        Bordro b;
        b.tip = t.tip;
        b.geldigi = QLatin1String(geldigi);
        b.gittigi = gittigi;
        b.tarih = b.dtarih = bugun;
        b.dsaat = QTime(15, 0);
        b.paraBirimi = QLatin1String(pb);
        b.drm = QStringLiteral("1");
        b.aciklama = QStringLiteral("Bordro");
        b.kur1 = kUsd;
        b.kur2 = kEur;
        b.kur3 = kGbp;
        return b;
    }
    // The store till's receipt of today in warehouse D01, the lines (stock, quantity, price)
    // entered as the till enters them, paid in cash on the main desk.
    struct TilSatiri {
        const char* stok;
        double miktar, fiyat;
    };
    // The steps depend on each other: start the receipt, fill its header, enter the lines, choose
    // the plan, compute the total, and only then take the cash amount from it.
    void tilFisi(HizliSatisFisi& fis, bool pesin, std::initializer_list<TilSatiri> satirlar) const
    {
        fis.yeniFis(bugun, QTime(16, 0));
        fis.DepoKod = QStringLiteral("D01");
        fis.ParaBirimi = QStringLiteral("TL");
        fis.IslemKurUsd = kUsd;
        fis.IslemKurEur = kEur;
        fis.IslemKurGbp = kGbp;
        fis.OnMhsHesapNo = kPerakendeMusteri;
        for (const TilSatiri& s : satirlar) {
            const int r = fis.satirEkle();
            fis.mtSatis.setValue(r, QStringLiteral("StokKod"), QLatin1String(s.stok));
            fis.mtSatis.setValue(r, QStringLiteral("ModelKod"), QStringLiteral("KZK"));
            fis.mtSatis.setValue(r, QStringLiteral("BarkodNo"), QStringLiteral("869%1").arg(QLatin1String(s.stok)));
            fis.miktarYaz(r, s.miktar);
            // The cash price and the instalment price are equal, so `pesin` selects a plan without
            // changing a price.
            fis.pesinFiyatYaz(r, s.fiyat);
            fis.taksitFiyatYaz(r, s.fiyat);
            fis.satirKaydedildi(r);
        }
        fis.planYaz(pesin);
        // Has to run before KasaTutar is copied from SatisTutar below. A caller that adds to the
        // receipt afterwards must repeat both steps, or the cash amount stays at the earlier
        // total.
        fis.TutarHesapla();
        fis.KasaNo = kKasa;
        fis.KasaTutar = fis.SatisTutar;
    }

    // A second workstation on the same company: its own data module and connections, the
    // same user and session values.
    std::unique_ptr<TDm> ikinciIstasyon() const
    {
        // The caller owns the result. The global Dm is left alone and still points at the first
        // workstation, so code that reads Dm does not work on this one.
        auto b = std::make_unique<TDm>();
        b->DbYolu = company.path();
        b->Acilis();
        b->glbKullaniciAdi = dm->glbKullaniciAdi;
        b->MusteriRoot = b->SaticiRoot = b->KebirRoot = b->KasaRoot = b->BankaRoot = b->CekRoot = 1;
        b->PosCihaziRoot = b->DepoRoot = 1;
        b->transferler = dm->transferler;
        b->KurSatisUsd = kUsd;
        b->KurSatisEur = kEur;
        b->KurSatisGbp = kGbp;
        b->DefaultKdvOran = dm->DefaultKdvOran;
        b->FillStokKodList();
        b->FillCariList();
        return b;
    }

    // Read once per test, so the rates and the documents built here carry one date even if the
    // test runs past midnight.
    const QDate bugun = TDm::GetSqlDate();
    talvo::testing::TempCompanyDb company;
    // Declared after company and therefore destroyed before it, so the data module is gone before
    // the database it has open.
    std::unique_ptr<TDm> dm;
};

} // namespace talvo::belgetest
