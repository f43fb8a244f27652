// The Nebim stock sheet: cards of the kind "PENYE" (a model once, a card per colour), the
// sales account and brand found by text, and the goods receipt that draws its number only
// when it writes and never takes a row without a card or below zero.
#include "marketplace/NebimAktarim.h"
#include "marketplace/NebimAktarimService.h"
#include "marketplace/tests/PazarYeriOrtami.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/testing/Workbooks.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace talvo;

namespace {

QString s(const char* t)
{
    return QString::fromUtf8(t);
}

// Combines the seeded database of the base fixture with a temporary directory that plays the
// program folder. A test writes a sheet there with sayfa(), clicks the form's own buttons and then
// compares the tables through tablo().
class NebimAktarimTest : public pazaryeritest::PazarYeriOrtami {
protected:
    void SetUp() override
    {
        PazarYeriOrtami::SetUp();
        // A fatal failure inside the base SetUp returns from that function alone, so it has to be
        // checked here before the inserts below use the database.
        if (HasFatalFailure())
            return;
        // The forms look for stok.xls or stok.xlsx under this path, so it must point at the test's
        // directory and end with a slash.
        dm.ExeYolu = dir.path() + QLatin1Char('/');
        // The first element names std::pair and so fixes the type of the braced ones after it. The
        // texts matter: "C" occurs in 600.01 and 600.02 but not in 600.03, whose letter is "Ç".
        for (const auto& [no, unvan] : {std::pair{"600.01", "TİŞÖRT CİRO"}, {"600.02", "İHRACAT SATIŞ"},
                                        {"600.03", "YURT İÇİ"}, {"391.01", "HESAPLANAN KDV"}})
            exec("insert into om_kr_hesapplani (hesapno, unvan, aktif) values (:h, :u, 1)",
                 {{QStringLiteral("h"), s(no)}, {QStringLiteral("u"), s(unvan)}});
        // The sheets say just "TALVO", so the first value can be found by part of its text, while
        // the second must not be picked.
        for (const char* d : {"TALVO BASIC", "DIGER"})
            exec("insert into sss_pr_ozelkod (cinskod, okno, deger) values ('PENYE', 1, :d)", {{QStringLiteral("d"), s(d)}});
    }
    // The sheet as Nebim saves it: a header, then model, name, colour, text, barcode, brand, quantity.
    void sayfa(const QList<QStringList>& satirlar, const char* ad = "stok.xls")
    {
        // The header names three columns although the data rows carry seven cells. The data
        // therefore starts at sheet row 2, and the row numbers typed in the tests count from
        // there.
        QList<QStringList> rows{{QStringLiteral("Model"), QStringLiteral("Ad"), QStringLiteral("Renk")}};
        rows += satirlar;
        const QString yol = dir.filePath(QString::fromLatin1(ad));
        // The name chooses the format. "stok.xlsx" does not end with ".xls", so the two never mix,
        // and both files can lie in the directory together.
        if (QString::fromLatin1(ad).endsWith(QLatin1String(".xls")))
            talvo::testing::writeXls(yol, rows);
        else
            talvo::testing::writeXlsx(yol, rows);
    }
    // Gives the last number drawn for receipts. value(0) yields an empty string when the row is
    // missing, so a comparison fails instead of crashing.
    QString sayac() { return tablo("select referans from referanslar where tabloadi = 'UretimdenMalGirisHareketNo'").value(0); }

    QTemporaryDir dir;
};

// Seven cells in sheet order; index 0 is the model and index 6 the quantity, which the receipt
// test overwrites in its copies.
const QStringList kSiyah{QStringLiteral("KZ7781"), s("Tişört"), QStringLiteral("04"), s("Kırmızı"), QStringLiteral("8690000000101"),
                         QStringLiteral("TALVO"), QStringLiteral("12")};
const QStringList kLaci{QStringLiteral("KZ7781"), s("Tişört"), QStringLiteral("05"), QStringLiteral("Lacivert"),
                        QStringLiteral("8690000000102"), QStringLiteral("TALVO"), QStringLiteral("3")};

} // namespace

// Follows one form from a missing sheet through a good reading and a save to a second save of the
// same rows, which must be refused as a whole.
TEST_F(NebimAktarimTest, TwoColoursOfAModelGiveOneModelAndTwoCards)
{
    const NebimAktarimService srv(dm);
    EXPECT_EQ(NebimAktarimService(dm).SatisHesapNo(QStringLiteral("KZ7781")), QStringLiteral("600.03"))
        << "characters 3 to 5 all digits: every 600 account qualifies, the last is taken";
    // Characters 3 to 5 are "12C". Two 600 accounts hold a "C" in their text, 600.01 and 600.02,
    // and the later one is expected.
    EXPECT_EQ(NebimAktarimService(dm).SatisHesapNo(QStringLiteral("AB12C45")), QStringLiteral("600.02")) << "'C'";

    TFNebimAktarimStok f;
    f.show();
    DialogScript script;
    // The answer is queued before the click, because the click runs the whole reading and asks for
    // the last row on its way.
    script.answerText(QStringLiteral("3"));
    f.BtnExcel->click();   // no sheet yet
    // Two entries: the question for the row number and then the error.
    ASSERT_EQ(script.shown().size(), 2);
    EXPECT_TRUE(script.lastShown().startsWith(s("Excel okunamadı.\n"))) << qPrintable(script.lastShown());
    EXPECT_TRUE(script.lastShown().contains(QStringLiteral("stok.xls"))) << qPrintable(script.lastShown());
    EXPECT_EQ(f.mt.rowCount(), 0);

    sayfa({kSiyah, kLaci});
    script.clearShown();
    script.answerText(QString());   // empty: rows 2 to 10, the sheet ends at 3
    f.BtnExcel->click();
    ASSERT_EQ(f.mt.rowCount(), 2);
    // The code is model, colour and size joined by dashes. The sheet has no size column, so "STD"
    // fills that place.
    EXPECT_EQ(f.mt.value(0, QStringLiteral("StokKod")).toString(), QStringLiteral("KZ7781-04-STD"));
    EXPECT_EQ(f.mt.value(0, QStringLiteral("StokUnvan")).toString(), s("Tişört-Kırmızı-STD"));
    EXPECT_EQ(f.mt.value(0, QStringLiteral("Beden")).toString(), QStringLiteral("STD"));
    EXPECT_EQ(f.mt.value(0, QStringLiteral("MarkaUnvan")).toString(), QStringLiteral("TALVO BASIC"));
    EXPECT_EQ(f.mt.value(1, QStringLiteral("SatisHesapNo")).toString(), QStringLiteral("600.03"));

    script.clearShown();
    f.BtnKaydet->click();
    EXPECT_TRUE(script.shown().isEmpty()) << qPrintable(script.shown().join(QLatin1Char('|')));
    // Joining with || gives NULL as soon as one column is NULL, so a single comparison also proves
    // that every listed column was filled. Two sheet rows of one model must leave one row here.
    EXPECT_EQ(tablo("select modelkod || '|' || unvan || '|' || cinskod || '|' || ok1 || '|' || satishesapno || '|' || "
                    "alisiskontohesapno || '|' || olcu_birimi || '|' || pb1 from sss_kr_modelkart"),
              QStringList{s("KZ7781|Tişört|PENYE|TALVO BASIC|600.03|2|Adet|TL")});
    // coalesce would print "-" for a NULL; the expected text ends in "|", so the stock card stores
    // an empty discount account where the model card stores 2.
    EXPECT_EQ(tablo("select stokkod || '|' || unvan || '|' || nitelikveri1 || '|' || nitelikveri2 || '|' || barkod || '|' || "
                    "coalesce(alisiskontohesapno, '-') from sss_kr_stokkart order by stokkod"),
              (QStringList{s("KZ7781-04-STD|Tişört-Kırmızı-STD|04|STD|8690000000101|"),
                           s("KZ7781-05-STD|Tişört-Lacivert-STD|05|STD|8690000000102|")}));

    // the rows once more: refused by the first code, nothing added
    script.clearShown();
    script.answerText(QStringLiteral("3"));
    f.BtnExcel->click();
    // The saved rows stay in the table, so 2 old and 2 new ones make 4.
    ASSERT_EQ(f.mt.rowCount(), 4) << "the cards' reading appends";
    script.clearShown();
    f.BtnKaydet->click();
    EXPECT_EQ(script.shown(), QStringList{s("KZ7781-04-STD Stok Kodu Zaten Kayıtlı! Hiçbir kart kaydedilmedi.")});
    EXPECT_EQ(tablo("select count(*) from sss_kr_stokkart"), QStringList{QStringLiteral("2")});
}

// Covers the refusals first, with the counter held at 122, and the successful receipt last, so a
// number used up by any refusal would show in the final 123.
TEST_F(NebimAktarimTest, TheReceiptDrawsItsNumberOnlyWhenItWritesAndRefusesRowsByName)
{
    exec("update referanslar set referans = 122 where tabloadi = 'UretimdenMalGirisHareketNo'");
    // These two codes are the ones that have cards; KZ9999-05-STD, built from the changed row
    // below, has none.
    for (const char* k : {"KZ7781-04-STD", "KZ7781-05-STD"})
        exec("insert into sss_kr_stokkart (stokkod, modelkod) values (:s, 'KZ7781')", {{QStringLiteral("s"), s(k)}});
    TFNebimAktarimGiris f;
    f.show();
    DialogScript script;
    f.BtnKaydet->click();
    EXPECT_EQ(script.shown(), QStringList{s("Aktarılacak satır yok, fiş kaydedilmedi.")});
    EXPECT_EQ(sayac(), QStringLiteral("122"));
    EXPECT_EQ(tablo("select count(*) from sss_hr_basuretimdenmalgiris"), QStringList{QStringLiteral("0")});

    // a row without a card, then one below zero: each named, nothing written, no number used
    QStringList yok = kLaci;
    yok[0] = QStringLiteral("KZ9999");
    QStringList eksi = kLaci;
    eksi[6] = QStringLiteral("-2");
    struct Red {
        QStringList satir;
        const char* mesaj;
    };
    // The good row comes first in both sheets, so a refusal at the second row also has to keep the
    // first from being written.
    for (const Red& r : {Red{yok, "KZ9999-05-STD Stok Kartı Bulunamadı! Fiş kaydedilmedi."},
                         Red{eksi, "KZ7781-05-STD Satırının Miktarı Sıfırdan Küçük Olamaz! (-2) Fiş kaydedilmedi."}}) {
        sayfa({kSiyah, r.satir}, "stok.xlsx");
        script.clearShown();
        script.answerText(QStringLiteral("3"));
        f.BtnExcel->click();
        // Two rows on the second pass as well, since this form empties its table before it reads.
        ASSERT_EQ(f.mt.rowCount(), 2) << r.mesaj;
        script.clearShown();
        f.BtnKaydet->click();
        EXPECT_EQ(script.shown(), QStringList{s(r.mesaj)});
        EXPECT_EQ(sayac(), QStringLiteral("122"));
        EXPECT_EQ(tablo("select count(*) from sss_hr_deturetimdenmalgiris"), QStringList{QStringLiteral("0")});
    }

    // a quantity that is not a number ends the reading at its row
    QStringList yazi = kLaci;
    yazi[6] = QStringLiteral("iki");
    // The header is sheet row 1, so the bad quantity stands in row 3. The valid row 4 behind it
    // must not be read, which leaves one row.
    sayfa({kSiyah, yazi, kLaci}, "stok.xlsx");
    script.clearShown();
    script.answerText(QStringLiteral("4"));
    f.BtnExcel->click();
    ASSERT_EQ(script.shown().size(), 2);
    EXPECT_TRUE(script.lastShown().contains(s("3. satır"))) << qPrintable(script.lastShown());
    EXPECT_EQ(f.mt.rowCount(), 1) << "the rows before it stay";

    // the legacy sheet wins over the new one
    sayfa({kSiyah, kLaci});
    script.clearShown();
    // The stok.xlsx with the bad row 3 is still on disk; reading it would give one row instead of
    // two.
    script.answerText(QStringLiteral("3"));
    f.BtnExcel->click();
    ASSERT_EQ(f.mt.rowCount(), 2) << "the table is replaced, not added to";
    // The footer sums the quantities: 12 + 3 = 15.
    EXPECT_EQ(f.dbgTV->footerText(f.dbgTV->columnByField(QStringLiteral("Miktar"))), QStringLiteral("15"));
    script.clearShown();
    f.BtnKaydet->click();
    EXPECT_TRUE(script.shown().isEmpty()) << qPrintable(script.shown().join(QLatin1Char('|')));
    EXPECT_EQ(sayac(), QStringLiteral("123"));
    EXPECT_EQ(tablo("select depokod || '|' || kayit_form || '|' || silindi || '|' || link_faturasistemno || '|' || "
                    "syskullanici from sss_hr_basuretimdenmalgiris where hareketno = 123"),
              QStringList{QStringLiteral("TOPTAN|203820|0|0|Talvo")});
    // The casts drop the decimals so that the text does not depend on the column's scale. The
    // source number is the receipt number padded to 8 digits and the line number padded to 4.
    EXPECT_EQ(tablo("select sirano || '|' || stokkod || '|' || cast(miktar as integer) || '|' || cast(birimfiyat as integer) || "
                    "'|' || kaynakhareketno || '|' || "
                    "barkodno from sss_hr_deturetimdenmalgiris where hareketno = 123 order by sirano"),
              (QStringList{QStringLiteral("1|KZ7781-04-STD|12|0|M-00000123-0001|8690000000101"),
                           QStringLiteral("2|KZ7781-05-STD|3|0|M-00000123-0002|8690000000102")}));
    EXPECT_EQ(f.mt.rowCount(), 0) << "emptied: a second press receives nothing twice";
    script.clearShown();
    // The table is empty now, so this press ends like the first one of the test and the counter
    // stays at 123.
    f.BtnKaydet->click();
    EXPECT_EQ(sayac(), QStringLiteral("123"));
}
