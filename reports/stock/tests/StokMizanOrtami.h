/*
 * Seeds fixed master data before each test and gives tests short calls for adding stock movements.
 * SetUp fills the card tables through ekle, which turns column and value pairs into one row, and
 * through kart, which adds the values shared by the stock cards. Tests then call giris or sevk,
 * and both turn their lines into rows with satir and hand header and rows to belge. SetUp itself
 * adds no movements, so a test writes the ones it needs. PrintTo stays in the global namespace
 * because GoogleTest finds it by argument-dependent lookup on QString.
 */
#pragma once
// A company for the stock trial balance tests: two kinds, stock cards of two models with
// their special codes, themes and units, three accounts of two card types, a store, and
// helpers that write receipts and despatches straight into their tables.
#include "core/tests/StockFixture.h"

#include <QDate>
#include <ostream>

// Failures show texts as texts.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace talvo::testing {

class StokMizanOrtami : public StockTest {
protected:
    // One document line as a test writes it: {"S1", 5} means five of S1 at price 0 in TL. Inside
    // this class the name hides talvo::testing::Satir, the row type given to insert and belge, so
    // that one is written in full.
    struct Satir {
        const char* stok;
        double miktar;
        double fiyat = 0;
        const char* pb = "TL";
    };

    void SetUp() override
    {
        // A fatal failure in the base set-up returns only from that function, so it has to be
        // checked here before rows are written.
        StockTest::SetUp();
        if (HasFatalFailure())
            return;
        Dm = &dm;
        dm.DepoRoot = 1;
        for (const char* c : {"TRIKO", "DENIM"})
            ekle("sss_kr_cins", {{"cinskod", c}, {"unvan", QString::fromLatin1(c).toLower()}});
        kart("S1", "M1", "TRIKO", "Adet", "KIRMIZI");
        kart("S2", "M1", "TRIKO", "Metre", "MAVI");
        kart("S3", "M2", "DENIM", "Adet", "SIYAH");
        // The first element names std::tuple so that the plain braces after it convert to the same
        // type. Accounts 0001 and 0003 share card type T1, while 0002 is alone in T2.
        for (const auto& [no, tip, il] : {std::tuple{"0001", "T1", "İzmir"}, {"0002", "T2", "Ankara"}, {"0003", "T1", "Bursa"}})
            ekle("om_kr_mskart", {{"kebir", "120"}, {"kartno", no}, {"unvan", QStringLiteral("Cari %1").arg(QLatin1String(no))},
                                  {"mstip", tip}, {"il", QString::fromUtf8(il)}, {"ulke", "Türkiye"}, {"bolge", "Ege"}});
        for (const auto& [tip, ad] : {std::pair{"T1", "Toptancı"}, {"T2", "Perakendeci"}})
            ekle("om_pr_mstip", {{"kebir", "120"}, {"mstip", tip}, {"unvan", QString::fromUtf8(ad)}, {"aktif", 1}});
        ekle("sss_kr_magaza", {{"magazakod", "001"}, {"unvan", "Merkez Mağaza"}, {"depokod", "W1"}});
        for (const char* d : {"W1", "W2", "W3"})
            ekle("sss_kr_depo", {{"depokod", d}, {"unvan", QStringLiteral("Depo %1").arg(QLatin1String(d))}});
        dm.FillCinsList();
    }
    void TearDown() override { Dm = nullptr; }

    void ekle(const char* tablo, std::initializer_list<std::pair<const char*, QVariant>> kolonlar)
    {
        talvo::testing::Satir r;
        for (const auto& [k, v] : kolonlar)
            r.insert(QLatin1String(k), v);
        insert(QLatin1String(tablo), r);
    }
    void kart(const char* stok, const char* model, const char* cins, const char* birim, const char* renk)
    {
        // The constant columns are equal on S1, S2 and S3, so a filter on them cannot tell the
        // cards apart. S1 and S2 also share model and kind and differ in unit and colour.
        ekle("sss_kr_stokkart", {{"stokkod", stok}, {"modelkod", model}, {"cinskod", cins}, {"unvan", stok},
                                 {"olcu_birimi", birim}, {"nitelikveri1", renk}, {"ok1", "BASIC"}, {"ok2", "POPLIN"},
                                 {"ok3", "A"}, {"ok4", "B"}, {"ok5", "C"}, {"tema", "SPOR"}, {"sezon", "2026 YAZ"},
                                 {"kategori", "ERKEK"}, {"aktif", 1}});
    }
    // A goods receipt: kur1 USD, kur2 EUR.
    void giris(qint64 no, const char* depo, const QDate& tarih, const QList<Satir>& satirlar, double kur1 = 0,
               double kur2 = 0, const char* cari = "S0009")
    {
        QList<talvo::testing::Satir> l;
        for (const Satir& s : satirlar)
            l << satir(s);
        belge(QStringLiteral("sss_hr_basmalgiris"), QStringLiteral("sss_hr_detmalgiris"), no,
              {{QStringLiteral("depokod"), depo}, {QStringLiteral("tarih"), tarih}, {QStringLiteral("carino"), cari},
               {QStringLiteral("kur1"), kur1}, {QStringLiteral("kur2"), kur2}, {QStringLiteral("silindi"), 0}},
              l);
    }
    // A sales despatch to an account, from a store, by a customer representative.
    void sevk(qint64 no, const char* depo, const QDate& tarih, const char* cari, const QList<Satir>& satirlar,
              const char* magaza = "001", const char* mt = "Deniz Aksoy")
    {
        QList<talvo::testing::Satir> l;
        for (const Satir& s : satirlar)
            l << satir(s);
        belge(QStringLiteral("sss_hr_bassevk"), QStringLiteral("sss_hr_detsevk"), no,
              {{QStringLiteral("depokod"), depo}, {QStringLiteral("tarih"), tarih}, {QStringLiteral("carino"), cari},
               {QStringLiteral("magaza_kod"), magaza}, {QStringLiteral("musteritemsilci"), mt},
               {QStringLiteral("silindi"), 0}},
              l);
    }

private:
    // QLatin1String reads stok and pb byte by byte, so both must stay plain ASCII; Turkish letters
    // in UTF-8 would come out garbled.
    static talvo::testing::Satir satir(const Satir& s)
    {
        return {{QStringLiteral("stokkod"), QLatin1String(s.stok)},
                {QStringLiteral("miktar"), s.miktar},
                {QStringLiteral("birimfiyat"), s.fiyat},
                {QStringLiteral("parabirimi"), QLatin1String(s.pb)}};
    }
};

} // namespace talvo::testing
