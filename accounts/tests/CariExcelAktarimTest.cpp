// Account import: numbering after the class's most recent card, the fifteen columns, the
// save with its sub-accounts from .xlsx and .xls alike, the refusal of an existing number,
// the row-count entry and a missing workbook.
#include "accounts/CariExcelAktarim.h"
#include "accounts/CariExcelAktarimService.h"
#include "accounts/tests/CariKartFixture.h"
#include "platform/MemTable.h"
#include "platform/testing/PeakMemory.h"
#include "platform/testing/Workbooks.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <functional>

namespace talvo::testing {
namespace {

// The numbering follows the date, not the highest number: 000021 is higher but older, so the
// imports count on from 000020. The first data row gets the third number after it, 000023, and the
// next rows follow one by one. Tests write a workbook into klasor, which serves as the program
// folder, and read it through the form or the service.
class CariExcelAktarimTest : public CariKartTest {
protected:
    void SetUp() override
    {
        CariKartTest::SetUp();
        dm->ExeYolu = klasor.path() + QLatin1Char('/');
        // the most recent supplier card is 000020; 000021 is older
        kartTarihli("000021", "2020-01-01");
        kartTarihli("000020", "2024-05-01");
    }
    void kartTarihli(const char* no, const char* tarih)
    {
        exec(QStringLiteral("insert into om_kr_mskart (kebir, kartno, unvan, mstip, systarih, syssaat) values "
                            "('320', :n, 'ESKI', 'TOP', :t, '10:00:00')"),
             {{QStringLiteral("n"), QString::fromLatin1(no)}, {QStringLiteral("t"), QDate::fromString(QString::fromLatin1(tarih), Qt::ISODate)}});
    }
    // A title row and four rows of fifteen columns. The titles name three columns only, since
    // reading goes by position; the tax numbers end in 1 to 4 so that a mixed-up row shows.
    static QList<QStringList> sayfa()
    {
        QList<QStringList> rows{{QStringLiteral("Unvan"), QStringLiteral("Ad"), QStringLiteral("Soyad")}};
        for (int i = 1; i <= 4; ++i)
            rows << QStringList{QStringLiteral("TEDARIKCI %1").arg(i), QStringLiteral("Ali"), QStringLiteral("Kaya"),
                                QStringLiteral("Kadıköy"), QStringLiteral("İstanbul"), QStringLiteral("2161234567"),
                                QStringLiteral("5321112233"), QStringLiteral("Moda Cad."), QStringLiteral("Kadıköy VD"),
                                QStringLiteral("123456789%1").arg(i), QStringLiteral("2169998877"), QStringLiteral("Türkiye"),
                                QStringLiteral("not"), QStringLiteral("a@b.com"), QStringLiteral("No:5")};
        return rows;
    }
    // Puts supplier ledger 320 in the session before the form is built. The form is returned
    // visible, so a test can tell whether a save closed it.
    std::unique_ptr<TFCariExcelAktarim> ac()
    {
        menuSession().glbKebir = QStringLiteral("320");
        auto f = std::make_unique<TFCariExcelAktarim>();
        f->show();
        return f;
    }
    QTemporaryDir klasor;
};

TEST_F(CariExcelAktarimTest, FourRowsBecomeCardsAfterTheMostRecentOneFromXlsxAndXls)
{
    for (const bool eski : {false, true}) {
        SCOPED_TRACE(eski ? "xls" : "xlsx");
        // Both files are removed in each round; otherwise the .xls round could read the .xlsx left
        // by the first.
        QFile::remove(dm->ExeYolu + QStringLiteral("CariExcel.xlsx"));
        QFile::remove(dm->ExeYolu + QStringLiteral("CariExcel.xls"));
        if (eski)
            writeXls(dm->ExeYolu + QStringLiteral("CariExcel.xls"), sayfa());
        else
            writeXlsx(dm->ExeYolu + QStringLiteral("CariExcel.xlsx"), sayfa());
        // Clears the first round's cards and sub-accounts, so that the numbering starts from
        // 000020 again and the same numbers are free.
        exec(QStringLiteral("delete from om_kr_mskart where unvan like 'TEDARIKCI%'"));
        exec(QStringLiteral("delete from om_kr_hesapplani where hesapno like '320.01.%'"));

        DialogScript script;
        // The entry is the last sheet row to read, title row included: 5 covers rows 2 to 5, four
        // cards.
        script.answerText(QStringLiteral("5"));
        auto f = ac();
        f->BtnExcel->click();
        ASSERT_EQ(f->mt_CariKayit.rowCount(), 4) << script.shown().join(u'|').toStdString();
        EXPECT_EQ(f->mt_CariKayit.value(0, QStringLiteral("KartNo")).toString(), QStringLiteral("000023"));
        EXPECT_EQ(f->mt_CariKayit.value(3, QStringLiteral("KartNo")).toString(), QStringLiteral("000026"));
        // The second and third columns are joined with a space; the address below joins the eighth
        // and fifteenth likewise.
        EXPECT_EQ(f->mt_CariKayit.value(0, QStringLiteral("Yetkili")).toString(), QStringLiteral("Ali Kaya"));
        EXPECT_EQ(f->mt_CariKayit.value(0, QStringLiteral("Adres")).toString(), QStringLiteral("Moda Cad. No:5"));
        EXPECT_EQ(f->mt_CariKayit.value(1, QStringLiteral("VergiNo")).toString(), QStringLiteral("1234567892"));
        EXPECT_EQ(f->mt_CariKayit.value(0, QStringLiteral("EMail")).toString(), QStringLiteral("a@b.com"));
        f->BtnKaydet->click();
        EXPECT_EQ(script.lastShown(), u8("4 Adet Cari Kaydı Tamamlandı..."));
        EXPECT_FALSE(f->isVisible());
        // Card numbers are texts of six digits, so between compares them in numeric order. The
        // type and the representative are not in the sheet; the save fills them in.
        EXPECT_EQ(sayi(QStringLiteral("select count(*) from om_kr_mskart where kebir='320' and kartno between "
                                      "'000023' and '000026' and mstip='STD_SATICI_TIPI' and aktif=1 and "
                                      "musteritemsilcisi='ayse'")),
                  4);
        // The sub-account takes the last five digits of the card number: 000026 becomes
        // 320.01.00026.
        EXPECT_EQ(deger(QStringLiteral("select onmhshesapno from om_kr_mskart where kebir='320' and kartno='000026'"))
                      .toString(),
                  QStringLiteral("320.01.00026"));
        EXPECT_EQ(sayi(QStringLiteral("select count(*) from om_kr_hesapplani where hesapno between '320.01.00023' and "
                                      "'320.01.00026' and duzey=1 and flgalt=1")),
                  4);
        EXPECT_EQ(deger(QStringLiteral("select il from om_kr_mskart where kebir='320' and kartno='000024'")).toString(),
                  u8("İstanbul"));
    }
}

TEST_F(CariExcelAktarimTest, AnExistingNumberRefusesTheWholeListNamingItsRow)
{
    writeXlsx(dm->ExeYolu + QStringLiteral("CariExcel.xlsx"), sayfa());
    // The old date keeps 000020 the most recent card, so the list still starts at 000023 and its
    // second row runs into 000024.
    kartTarihli("000024", "2019-01-01");
    DialogScript script;
    script.answerText(QStringLiteral("5"));
    auto f = ac();
    f->BtnExcel->click();
    ASSERT_EQ(f->mt_CariKayit.rowCount(), 4);
    f->BtnKaydet->click();
    EXPECT_EQ(script.lastShown(), u8("2. satır: 000024 numaralı cari kart zaten kayıtlı. Hiçbir kayıt yapılmadı."));
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->mt_CariKayit.rowCount(), 4);
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from om_kr_mskart where unvan like 'TEDARIKCI%'")), 0);
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from om_kr_hesapplani where hesapno like '320.01.%'")), 0);

    // the service refuses the same inside its own transaction
    EXPECT_THROW(CariExcelAktarimService(*dm).kaydet(QStringLiteral("320"), f->mt_CariKayit), Error);
}

// Every card of one save has the same date and time: two sheets imported right after each
// other, twice, each start after the highest number of the save before.
TEST_F(CariExcelAktarimTest, SheetsImportedRightAfterEachOtherNeverReuseANumber)
{
    const QString a = dm->ExeYolu + QStringLiteral("A.xlsx");
    const QString b = dm->ExeYolu + QStringLiteral("B.xlsx");
    writeXlsx(a, sayfa());
    // The title row and three data rows. The entry of 5 reaches past the end of this sheet, and
    // reading stops with the last row there is.
    writeXlsx(b, sayfa().mid(0, 4));
    CariExcelAktarimService s(*dm);
    QStringList numaralar;
    for (const QString& yol : {a, b, a, b}) {
        MemTable mt;
        s.oku(yol, 5, QStringLiteral("320"), mt);
        s.kaydet(QStringLiteral("320"), mt);
        for (int r = 0; r < mt.rowCount(); ++r)
            numaralar << mt.value(r, QStringLiteral("KartNo")).toString();
    }
    // Each start is three above the number before it: 20 to 23, 26 to 29, 31 to 34, 37 to 40. With
    // four, three, four and three rows that makes the 14 cards counted below.
    const QStringList beklenen{u8("000023"), u8("000024"), u8("000025"), u8("000026"), u8("000029"), u8("000030"),
                               u8("000031"), u8("000034"), u8("000035"), u8("000036"), u8("000037"), u8("000040"),
                               u8("000041"), u8("000042")};
    EXPECT_EQ(numaralar, beklenen);
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from om_kr_mskart where unvan like 'TEDARIKCI%'")), 14);
}

// Crafted workbooks: each is read in bounded memory and saved whole, or refused with its
// message with no card written and the list as it was.
TEST_F(CariExcelAktarimTest, CraftedWorkbooksImportWholeOrNotAtAll)
{
    constexpr qint64 kMB = 1 << 20;
    const QString dosya = dm->ExeYolu + QStringLiteral("Hazir.xlsx");
    // Builds three cells of row r: A as inline text, B as a formula with its stored result and J
    // as a number. They are the title, the first name and the tax number, so three ways of storing
    // a value are read.
    const auto kisi = [](int r, const QByteArray& unvan) {
        const QByteArray n = QByteArray::number(r);
        return "<c r=\"A" + n + "\" t=\"inlineStr\"><is><t>" + unvan + "</t></is></c><c r=\"B" + n +
               "\" t=\"str\"><f>\"Ali\"</f><v>Ali</v></c><c r=\"J" + n + "\"><v>1234567890</v></c>";
    };
    struct Durum {
        const char* ad;
        std::function<void()> yaz;
        QString okumaHatasi;   // the start of the reading's refusal
        bool kayitHatasi;      // the save refuses
        int kart;              // cards written
    };
    const QList<Durum> durumlar = {
        {"a cell at XFD on each of 200,000 rows, texts as typed",
         [&] {
             QByteArray rows;
             // XFD is the last column of an .xlsx sheet, so memory must grow neither with the
             // width nor with the 200,000 rows. Rows 2 and 3 hold the two people, and the reading
             // below is asked to go no further than row 3.
             for (int r = 1; r <= 200000; ++r)
                 rows += "<row r=\"" + QByteArray::number(r) + "\">" +
                         (r == 2   ? kisi(2, "A&amp;B TEKSTIL")
                          : r == 3 ? kisi(3, "x'); delete from om_kr_mskart; --")
                                   : QByteArray()) +
                         "<c r=\"XFD" + QByteArray::number(r) + "\"><v>1</v></c></row>";
             writeSheetXml(dosya, rows);
         },
         {}, false, 2},
        {"a 3 GiB zip bomb",
         [&] { writeZipBomb(dosya, "xl/worksheets/sheet1.xml", 3 * 1024 * kMB, "<row><c><v>1</v></c></row>"); },
         QStringLiteral("Dosya çok büyük veya bozuk: "), false, 0},
        {"a title too long for its column on the second row",
         [&] {
             // The first row alone could be saved; the 300 letters of the second make the save
             // fail, and 0 expected cards means that the first must not stay either.
             writeSheetXml(dosya, "<row r=\"2\">" + kisi(2, "KISA") + "</row><row r=\"3\">" + kisi(3, QByteArray(300, 'U')) +
                                      "</row>");
         },
         {}, true, 0},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Leaves 000020 and 000021 in place, so each case starts at 000023 again.
        exec(QStringLiteral("delete from om_kr_mskart where kartno >= '000023'"));
        exec(QStringLiteral("delete from om_kr_hesapplani where hesapno like '320.01.%'"));
        d.yaz();
        CariExcelAktarimService s(*dm);
        MemTable mt;
        CariExcelAktarimService::alanlar(mt);
        // A marker row: it must survive a refused reading and be gone after a successful one,
        // where two rows are expected.
        mt.appendRow(QVariantMap{{QStringLiteral("KartNo"), QStringLiteral("000099")}});
        // Measuring starts after the workbook is written, so making the large files is not part of
        // the growth.
        PeakMemory peak;
        try {
            s.oku(dosya, 3, QStringLiteral("320"), mt);
            EXPECT_TRUE(d.okumaHatasi.isEmpty()) << "read";
        } catch (const Error& e) {
            EXPECT_TRUE(!d.okumaHatasi.isEmpty() && e.message().startsWith(d.okumaHatasi)) << e.message().toStdString();
            EXPECT_EQ(mt.value(0, QStringLiteral("KartNo")).toString(), QStringLiteral("000099")) << "the list as it was";
        }
        EXPECT_LT(peak.growth(), 64 * kMB);
        if (d.okumaHatasi.isEmpty()) {
            ASSERT_EQ(mt.rowCount(), 2);
            // A ten-digit number cell arrives as plain digits, with no exponent or decimal part.
            EXPECT_EQ(mt.value(0, QStringLiteral("VergiNo")).toString(), QStringLiteral("1234567890"));
            EXPECT_EQ(mt.value(0, QStringLiteral("Yetkili")).toString(), QStringLiteral("Ali"));
            if (d.kayitHatasi)
                EXPECT_THROW(s.kaydet(QStringLiteral("320"), mt), Error);
            else
                s.kaydet(QStringLiteral("320"), mt);
        }
        if (d.kart > 0) {
            // The title stands in the card exactly as typed, quote and all, so it went to the
            // database as a value.
            EXPECT_EQ(deger(QStringLiteral("select unvan from om_kr_mskart where kartno = '000024'")).toString(),
                      QStringLiteral("x'); delete from om_kr_mskart; --"));
        }
        EXPECT_EQ(sayi(QStringLiteral("select count(*) from om_kr_mskart where kartno >= '000023'")), d.kart);
        EXPECT_EQ(sayi(QStringLiteral("select count(*) from om_kr_hesapplani where hesapno like '320.01.%'")), d.kart);
    }
}

TEST_F(CariExcelAktarimTest, RowCountEntryMissingWorkbookAndAFailingSave)
{
    // Text that is no number and a cancelled box both give 10; spaces around a number are ignored.
    EXPECT_EQ(CariExcelAktarimService::satirSayisi(QStringLiteral("abc")), 10);
    EXPECT_EQ(CariExcelAktarimService::satirSayisi(std::nullopt), 10);
    EXPECT_EQ(CariExcelAktarimService::satirSayisi(QStringLiteral(" 7 ")), 7);

    writeXlsx(dm->ExeYolu + QStringLiteral("CariExcel.xlsx"), sayfa());
    DialogScript script;
    auto f = ac();
    script.answerText(QStringLiteral("x"));   // reads 10: the four rows there are
    f->BtnExcel->click();
    EXPECT_EQ(f->mt_CariKayit.rowCount(), 4);
    script.answerText(QStringLiteral("1"));   // nothing to read: the list is replaced by none
    f->BtnExcel->click();
    EXPECT_EQ(f->mt_CariKayit.rowCount(), 0);
    script.answerText(QStringLiteral("3"));
    f->BtnExcel->click();
    EXPECT_EQ(f->mt_CariKayit.rowCount(), 2);

    // a missing workbook says so and keeps the list
    QFile::remove(dm->ExeYolu + QStringLiteral("CariExcel.xlsx"));
    script.answerText(QStringLiteral("5"));
    f->BtnExcel->click();
    EXPECT_TRUE(script.lastShown().startsWith(u8("Excel okunamadı."))) << script.lastShown().toStdString();
    EXPECT_EQ(f->mt_CariKayit.rowCount(), 2);

    // a failing save rolls back and keeps the list
    bozuk(QStringLiteral("om_kr_hesapplani"), "INSERT");
    f->BtnKaydet->click();
    EXPECT_TRUE(script.lastShown().startsWith(u8("İşlem başarısız.\n"))) << script.lastShown().toStdString();
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from om_kr_mskart where unvan like 'TEDARIKCI%'")), 0);
    EXPECT_EQ(f->mt_CariKayit.rowCount(), 2);
    EXPECT_TRUE(f->isVisible());
}

} // namespace
} // namespace talvo::testing
