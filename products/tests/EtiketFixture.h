/*
 * Sets up the data that the label tests count on and gives them small helpers for building
 * requests and reading result columns. SetUp writes the model, four stock cards and the template
 * into the base fixture's company, then points the global user preferences at known prices and at
 * folders below a temporary directory. Because those preferences outlive a test, they are copied
 * before the first change and put back in TearDown. Expected prices and barcodes in the tests
 * follow from the order in which the cards are created here.
 */
#pragma once
// The label tests' start: the shirt model GM100 with two colours in sizes 36 and 38, their
// barcodes, the assortment template A1 (36 / 2, 38 / 3) and the user's price preferences.
#include "products/EtiketService.h"
#include "products/tests/BarkodFixture.h"
#include "shell/MenuServicePrefs.h"

#include <QTemporaryDir>

namespace talvo::testing {

class EtiketTest : public BarkodTest {
protected:
    void SetUp() override
    {
        BarkodTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(klasor.isValid());
        // Must come before the assignments to userPrefs() below, or TearDown would restore the
        // test's own values.
        eskiTercih = userPrefs();
        model(QStringLiteral("GM100"), QStringLiteral("GOMLEK"),
              {{QStringLiteral("unvan"), u8("Oxford Gömlek")}, {QStringLiteral("mmohammadde"), u8("%100 Pamuk")},
               {QStringLiteral("mmohammaddeeng"), QStringLiteral("100% Cotton")}});
        // Counts the cards across both loops: BEYAZ-36 is 1, BEYAZ-38 is 2, MAVI-36 is 3 and
        // MAVI-38 is 4.
        int no = 0;
        for (const char* renk : {"BEYAZ", "MAVI"})
            for (const char* beden : {"36", "38"}) {
                const QString stok = QStringLiteral("GM100-%1-%2").arg(QLatin1String(renk), QLatin1String(beden));
                // ++no stands in the barkod entry, and a braced list is evaluated from left to
                // right, so the prices after it use the new number: the first card gets 101 and
                // 201, the last 104 and 204. Moving a price above barkod would shift it by one.
                // The assortment barcode depends on the colour alone, so both sizes share it.
                stokKart(stok, QStringLiteral("GOMLEK"),
                         {{QStringLiteral("modelkod"), QStringLiteral("GM100")},
                          {QStringLiteral("nitelikveri1"), QString::fromLatin1(renk)},
                          {QStringLiteral("nitelikveri2"), QString::fromLatin1(beden)},
                          {QStringLiteral("barkod"), ean(QStringLiteral("86900001%1").arg(++no, 4, 10, QLatin1Char('0')))},
                          {QStringLiteral("asortibarkod"), QStringLiteral("ASR-%1").arg(QLatin1String(renk))},
                          {QStringLiteral("yikamatalimati"), QStringLiteral("YT1")},
                          {QStringLiteral("satisfiyat1"), 100.0 + no},
                          {QStringLiteral("satisfiyat2"), 200.0 + no}});
            }
        kalip(QStringLiteral("A1"), {{QStringLiteral("36"), 2}, {QStringLiteral("38"), 3}});
        // With SatisFiyat 0 and list "1", the lira price is the card's satisfiyat1, so
        // GM100-BEYAZ-36 costs 101. The cleared dollar and euro settings give 0.
        userPrefs().SatisFiyat = 0;
        userPrefs().SatisFiyatListe = QStringLiteral("1");
        userPrefs().SatisFiyatListeUSD.clear();
        userPrefs().SatisFiyatListeEUR.clear();
        userPrefs().glbBarkodYolu = klasor.filePath(QStringLiteral("barkod"));
        userPrefs().glbYikamaYolu = klasor.filePath(QStringLiteral("yikama"));
    }
    void TearDown() override
    {
        userPrefs() = eskiTercih;
        BarkodTest::TearDown();
    }
    // Builds the request a product card would send for GM100; a test varies the label kind and the
    // template. The five ok texts differ from each other so that a mixed-up column shows.
    static etiket::Cagiran cagiran(const QString& tip, const QString& asortikalip = {})
    {
        etiket::Cagiran c;
        c.cinskod = QStringLiteral("GOMLEK");
        c.modelkod = QStringLiteral("GM100");
        c.tip = tip;
        c.asortikalip = asortikalip;
        c.Tema = QStringLiteral("KLASIK");
        c.NumuneKod = QStringLiteral("NM-7");
        c.ok = {QStringLiteral("O1"), QStringLiteral("O2"), QStringLiteral("O3"), QStringLiteral("O4"),
                QStringLiteral("O5")};
        return c;
    }
    // 12 digits and their EAN-13 check digit
    static QString ean(const QString& on2)
    {
        // Digits at odd indexes count three times. For 869000010001 the sum is 17 + 3 * 8 = 41, so
        // the check digit is 9. The outer % 10 turns a sum ending in 0 into 0 instead of 10. on2
        // must have at least 12 digits.
        int t = 0;
        for (int i = 0; i < 12; ++i)
            t += on2.at(i).digitValue() * (i % 2 ? 3 : 1);
        return on2 + QString::number((10 - t % 10) % 10);
    }
    // Reads one column in the table's current row order, so a test sorts first where the order is
    // not part of what it checks. A null cell becomes an empty string here.
    static QStringList sutunu(const MemTable& t, const char* alan)
    {
        QStringList s;
        for (int r = 0; r < t.rowCount(); ++r)
            s << t.value(r, QString::fromLatin1(alan)).toString();
        return s;
    }

    QTemporaryDir klasor;
    UserPrefs eskiTercih;
};

} // namespace talvo::testing
