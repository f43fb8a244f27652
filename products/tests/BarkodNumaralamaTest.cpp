// Barcode numbering: the two forms and the check digit, counters drawn inside the save,
// refusals that leave the counter, and two workstations drawing at once.
#include "products/BarkodNumaralama.h"
#include "products/tests/BarkodFixture.h"

#include <QSet>
#include <thread>

using namespace talvo;
using namespace talvo::testing;

TEST(BarkodBicimi, Code128AndEan13FormsFitTheirParts)
{
    struct Vaka {
        QString sonuc, beklenen;
    };
    // The CODE128 form is a leading digit, the company in 3 places, the separator in 2 and the
    // number in 6, padded with zeros on the left: 9, 015, 02 and 000119 make 901502000119. The
    // EAN-13 form is the country in 3 places, the company in 5, the number in 4 and a check digit.
    // For 869543210077 the digits in odd places add up to 30 and those in even places to 22; 30 +
    // 3 * 22 = 96, and 4 more reach 100.
    const Vaka vakalar[] = {
        {barkod::Code128BarkodOlustur(u'9', QStringLiteral("015"), 2, 119), QStringLiteral("901502000119")},
        {barkod::Code128BarkodOlustur(u'9', QStringLiteral("7"), 3, 42), QStringLiteral("900703000042")},
        // a longer company or separator keeps its leftmost characters
        {barkod::Code128BarkodOlustur(u'6', QStringLiteral("123456"), 123, 1), QStringLiteral("612312000001")},
        {barkod::Code128BarkodOlustur(u'5', QStringLiteral("015"), 0, 999999), QStringLiteral("501500999999")},
        {barkod::Ean13BarkodOlustur(QStringLiteral("869"), QStringLiteral("54321"), 77), QStringLiteral("8695432100774")},
        {barkod::Ean13BarkodOlustur(QStringLiteral("169"), QStringLiteral("54321"), 21), QStringLiteral("1695432100214")},
        {barkod::Ean13BarkodOlustur(QStringLiteral("569"), QStringLiteral("54321"), 21), QStringLiteral("5695432100210")},
        {barkod::Ean13BarkodOlustur(QStringLiteral("869"), QStringLiteral("12345"), 42), QStringLiteral("8691234500422")},
        {barkod::Ean13BarkodOlustur(QStringLiteral("169"), QStringLiteral("12345"), 7), QStringLiteral("1691234500078")},
        {barkod::Ean13BarkodOlustur(QStringLiteral("086"), QStringLiteral("1"), 5), QStringLiteral("0860000100052")},
    };
    for (const Vaka& v : vakalar)
        EXPECT_EQ(v.sonuc, v.beklenen);
    // a weighted sum that is a multiple of 10 gives 0, never 10
    EXPECT_EQ(barkod::EanKontrolHanesi(QStringLiteral("000000000000")), 0);
    // 20 + 3 * 23 = 89, so 1 is needed to reach 90.
    EXPECT_EQ(barkod::EanKontrolHanesi(QStringLiteral("400638133393")), 1);
    EXPECT_THROW(barkod::EanKontrolHanesi(QStringLiteral("86912A450042")), ConvertError);
    // The value -1234 fills the five company places exactly, so its length fits and it is the sign
    // that has to be refused.
    EXPECT_THROW(barkod::Ean13BarkodOlustur(QStringLiteral("869"), QStringLiteral("-1234"), 1), ConvertError);
}

TEST_F(BarkodTest, StockBarcodeDrawsTheKindCounterInsideTheSave)
{
    BarkodNumaralama n(dm);
    QString b;
    // The draw runs inside the write transaction, so the raised counter is committed together with
    // whatever the same save writes.
    dm.writeTransaction([&] { b = n.yeniStokBarkodu(QStringLiteral("GOMLEK")); });
    EXPECT_EQ(b, QStringLiteral("901502000119"));
    EXPECT_EQ(sayac("sonbarkod"), 119);

    // The same numbering object goes on under the new type, so the settings are read at the draw
    // and not when the object is built.
    ayarlar(QStringLiteral("EAN13"), QStringLiteral("869"), QStringLiteral("54321"));
    sayaclar(2, 76, 20, 20);
    dm.writeTransaction([&] { b = n.yeniStokBarkodu(QStringLiteral("GOMLEK")); });
    EXPECT_EQ(b, QStringLiteral("8695432100774"));
    QStringList asorti, seri;
    // Both counters start from 20 and the first number taken is 21. Two assortment codes use 21
    // and 22 and leave 23; one serial code uses 21 and leaves 22. The first digit of the country
    // gives way to 1 or 5, so the same number drawn for both kinds still makes two different
    // barcodes.
    dm.writeTransaction([&] {
        asorti = n.yeniBarkodlar(barkod::Tur::Asorti, QStringLiteral("GOMLEK"), 2);
        seri = n.yeniBarkodlar(barkod::Tur::Seri, QStringLiteral("GOMLEK"), 1);
    });
    EXPECT_EQ(asorti, (QStringList{QStringLiteral("1695432100214"), QStringLiteral("1695432100221")}));
    EXPECT_EQ(seri, QStringList{QStringLiteral("5695432100210")});
    // assortment and serial counters keep one past the last number used
    EXPECT_EQ(sayac("sonasortibarkod"), 23);
    EXPECT_EQ(sayac("sonseribarkod"), 22);
}

TEST_F(BarkodTest, RefusalsLeaveTheCounterAsItWas)
{
    BarkodNumaralama n(dm);
    // ad names the case in a failure, hazirla brings the settings and the counter into the state
    // to be refused, and mesaj is the start of the expected text.
    struct Vaka {
        const char* ad;
        std::function<void()> hazirla;
        const char* mesaj;
    };
    const Vaka vakalar[] = {
        {"lower-case type", [&] { ayarlar(QStringLiteral("code128"), QStringLiteral("869"), QStringLiteral("015")); },
         "Barkod Tipi Tanımsız"},
        {"EAN-13 numbers used up",
         [&] {
             ayarlar(QStringLiteral("EAN13"), QStringLiteral("869"), QStringLiteral("54321"));
             // 9999 is the last number that fits the four places of an EAN-13 code.
             sayaclar(2, 9999, 0, 0);
         },
         "Stok Barkod Numaraları Tükendi"},
        {"CODE128 numbers used up",
         [&] {
             ayarlar(QStringLiteral("CODE128"), QStringLiteral("869"), QStringLiteral("015"));
             // 999999 fills all six places; one more would make the barcode longer.
             sayaclar(2, 999999, 0, 0);
         },
         "Stok Barkod Numaraları Tükendi"},
        {"barcode stored on a card",
         [&] {
             ayarlar(QStringLiteral("CODE128"), QStringLiteral("869"), QStringLiteral("015"));
             // The next number is 119, whose barcode the card below already carries. The draw is
             // refused and does not move on to 120.
             sayaclar(2, 118, 0, 0);
             stokKart(QStringLiteral("ESKI"), QStringLiteral("GOMLEK"), {{QStringLiteral("barkod"), QStringLiteral("901502000119")}});
         },
         "901502000119 Barkodu Başka Bir Kayıtta Kullanılıyor"},
    };
    for (const Vaka& v : vakalar) {
        v.hazirla();
        // Read after hazirla, which may set the counter itself.
        const qint64 once = sayac("sonbarkod");
        try {
            dm.writeTransaction([&] { n.yeniStokBarkodu(QStringLiteral("GOMLEK")); });
            ADD_FAILURE() << v.ad << ": not refused";
        } catch (const BarkodHatasi& e) {
            EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(v.mesaj))) << v.ad << ": " << qPrintable(e.message());
        }
        EXPECT_EQ(sayac("sonbarkod"), once) << v.ad;
    }
    // A kind that is not in sss_kr_cins has no counter to draw from.
    EXPECT_THROW(dm.writeTransaction([&] { n.yeniStokBarkodu(QStringLiteral("YOKCINS")); }), BarkodHatasi);
}

TEST_F(BarkodTest, TwoConnectionsNeverDrawTheSameBarcode)
{
    constexpr int kAdet = 25;
    std::vector<QString> alinan[2];
    std::string hata[2];
    // Runs once in each thread, with a session of its own. It writes only to slot i of alinan and
    // hata, so the arrays need no lock. An exception leaving a thread function would end the
    // program, so an Error is kept as text and checked after the join.
    const auto isci = [&](int i) {
        try {
            TDm oturum;
            oturum.openConnections(company.params());
            // This session does not see what the fixture put into dm, so the settings the CODE128
            // form needs are given again.
            oturum.glbBarkodTipi = QStringLiteral("CODE128");
            oturum.glbFirmaKodu = QStringLiteral("015");
            BarkodNumaralama n(oturum);
            for (int k = 0; k < kAdet; ++k) {
                QString b;
                // Draw and insert share one transaction, so the raised counter and the card that
                // carries the barcode are committed together.
                oturum.writeTransaction([&] {
                    b = n.yeniStokBarkodu(QStringLiteral("GOMLEK"));
                    oturum.DbWrite.exec(QStringLiteral("insert into sss_kr_stokkart (stokkod, cinskod, barkod) "
                                                       "values (:s, 'GOMLEK', :b)"),
                                        {{QStringLiteral("s"), QStringLiteral("S%1-%2").arg(i).arg(k)}, {QStringLiteral("b"), b}});
                });
                // Reached only when the transaction has ended without an exception, so a failed
                // save adds nothing to the list.
                alinan[i].push_back(b);
            }
        } catch (const Error& e) {
            hata[i] = e.message().toStdString();
        }
    };
    std::thread t1(isci, 0), t2(isci, 1);
    // The lambda holds the locals by reference, so both threads must have ended before the results
    // are read.
    t1.join();
    t2.join();
    ASSERT_EQ(hata[0], "");
    ASSERT_EQ(hata[1], "");
    QSet<QString> hepsi;
    for (const auto& v : alinan)
        for (const QString& b : v)
            hepsi.insert(b);
    // The set drops duplicates, so 50 entries mean 50 different barcodes.
    EXPECT_EQ(hepsi.size(), 2 * kAdet);
    EXPECT_EQ(say(QStringLiteral("select count(distinct barkod) from sss_kr_stokkart where cinskod = 'GOMLEK'")), 2 * kAdet);
    // 118 + 50 = 168, so no number was skipped either.
    EXPECT_EQ(sayac("sonbarkod"), 118 + 2 * kAdet);
}
