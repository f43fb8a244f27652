// The cheque status report: group figures by grouping (weighted due date, totals per
// currency, converted totals by the document's own rates), the source-account listing and its
// rights, the bands a grouping prints, and the warnings panel's unshown run into the workbook.
#include "platform/CheckCombo.h"
#include "platform/Dialogs.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "platform/SheetReader.h"
#include "platform/report/Report.h"
#include "reports/CekDurum.h"
#include "reports/tests/RaporFixture.h"
#include "shell/Screens.h"
#include "shell/UyariEylemleri.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

using namespace talvo;
using namespace talvo::testing;

namespace {

// Seeds cheque documents and their position rows straight into the database, drives the TFCekDurum
// form as a user would, and checks what comes out. A test first writes a document with bordro(),
// then hangs cheques on it with cek(), sets the form's filters and calls BtnYazdirClick(). Results
// are read from three places: the form's mt table, the inherited preview counter and page text,
// and acilan, which collects the paths handed to the file opener. The last test takes another
// path, registering the screen and letting uyariCekDurumu() run it without a preview.
class CekDurumTest : public RaporFixture {
protected:
    void SetUp() override
    {
        RaporFixture::SetUp();
        // The opener is reached through a reference that outlives the fixture, so the present one
        // is kept for TearDown to put back.
        eskiAcici = TFOnizleme::dosyaAcici();
        // Only the path is recorded, so no spreadsheet program starts during the tests. The lambda
        // captures this, so it must be uninstalled before the fixture object goes away.
        TFOnizleme::dosyaAcici() = [this](const QString& p) { acilan << p; };
        exec("insert into om_kr_mskart (kebir, kartno, unvan) values ('120', '010', 'MODA BUTİK')");
        exec("insert into om_kr_mskart (kebir, kartno, unvan) values ('320', '020', 'EGE ÖRME')");
        // Runs after both inserts, so that the account list it fills can include the new cards.
        // The tests expect M010 to show as MODA BUTİK.
        dm->FillTumHesapPlani();
    }
    void TearDown() override
    {
        TFOnizleme::dosyaAcici() = eskiAcici;
        // Only the warning test registers this screen, but the removal runs after each test of the
        // fixture, also when an ASSERT has left that test early.
        Screens::remove(QStringLiteral("TFCekDurum"));
        RaporFixture::TearDown();
    }
    // One document header, filled by position in the calls, so the field order matters. {3,
    // "M010", "USD"} takes the default rates, while {5, "M010", "TL", 32, 35, 40, 0, 1} has to
    // spell out all the fields before silindi to reach it.
    struct Bordro {
        qint64 no;
        const char* geldigi;
        const char* pb = "TL";
        // Rates into TL held by the document itself. The expected figures use kur1 for USD (10 USD
        // at 32 gives 320 TL) and kur2 for EUR, where 0 means that no rate was entered.
        double kur1 = 32, kur2 = 35, kur3 = 40;
        int tip = 0;
        int silindi = 0;
    };
    // The document date is 1 May 2025 plus the number, so a higher number is also a later
    // document: 1 falls on 2 May, 31 on 1 June.
    void bordro(const Bordro& b)
    {
        exec("insert into om_hr_bascek (bordrono, tarih, cektip, silindi, drm, parabirimi, karsiliksiz, geldigikartno, "
             "gittigikartno, kur1, kur2, kur3) values (:n, :t, :tip, :s, '1', :pb, '0', :g, '101.01.00001', :k1, :k2, :k3)",
             {{"n", b.no},
              {"t", QDate(2025, 5, 1).addDays(int(b.no))},
              {"tip", b.tip},
              {"s", b.silindi},
              {"pb", QLatin1String(b.pb)},
              {"g", QLatin1String(b.geldigi)},
              {"k1", b.kur1},
              {"k2", b.kur2},
              {"k3", b.kur3}});
    }
    // Adds a cheque row to a document. The row number is the count of rows already on that
    // document plus one, so C1, C2 and C3 on document 1 get 1, 2 and 3. The same text serves as
    // document and cheque number, and sondurum defaults to 1; the test of the source accounts
    // passes 0 for a row that a later document has superseded.
    void cek(qint64 bordroNo, const char* belge, double tutar, const QDate& vade, const char* yer, const QString& hesap,
             int sondurum = 1)
    {
        exec("insert into om_hr_detcekgiris (bordrono, sirano, belgeno, cekno, bk, sk, tutar, vade, sondurum, sonyerno, "
             "sonyerhesapno, sonbordrono, kesideci) values (:n, (select count(*) + 1 from om_hr_detcekgiris where bordrono "
             "= :n), :b, :b, '62', '401', :t, :v, :sd, :y, :h, :n, 'Ayşe Kaya')",
             {{"n", bordroNo}, {"b", QLatin1String(belge)}, {"t", tutar}, {"v", vade}, {"sd", sondurum},
              {"y", QLatin1String(yer)}, {"h", hesap}});
    }
    // The index holds only until the next run refills the table, so the row has to be looked up
    // again after each BtnYazdirClick().
    static int satiri(const MemTable& mt, const char* belge)
    {
        return mt.locate(QStringLiteral("BelgeNo"), QLatin1String(belge));
    }
    // Serials in table order, so that one comparison checks both which rows were selected and how
    // they were sorted.
    static QStringList belgeler(const MemTable& mt)
    {
        QStringList l;
        for (int r = 0; r < mt.rowCount(); ++r)
            l << mt.value(r, QStringLiteral("BelgeNo")).toString();
        return l;
    }

    TFOnizleme::DosyaAcici eskiAcici;
    QStringList acilan;
};

TEST_F(CekDurumTest, GroupFiguresWeightTheDueDatesAndNeverAddCurrencies)
{
    bordro({1, "M010"});
    // The unequal amounts make a weighted mean differ from a plain one: the plain average of the
    // three due dates would be 11 June.
    cek(1, "C1", 200, QDate(2025, 6, 1), "PORTFOY", kKasa1);
    cek(1, "C2", 200, QDate(2025, 6, 11), "PORTFOY", kKasa1);
    cek(1, "C3", 600, QDate(2025, 6, 21), "PORTFOY", kKasa1);
    bordro({2, "M010"});
    cek(2, "B1", 100, QDate(2025, 7, 1), "BANKA", kBanka1);
    bordro({3, "M010", "USD"});
    cek(3, "B2", 10, QDate(2025, 7, 2), "BANKA", kBanka1);
    bordro({4, "M010", "EUR", 32, 0});   // no EUR rate on the document
    cek(4, "E1", 50, QDate(2026, 3, 9), "CARI", QStringLiteral("S020"));
    bordro({5, "M010", "TL", 32, 35, 40, 0, 1});   // deleted
    cek(5, "D1", 70, QDate(2025, 6, 1), "PORTFOY", kKasa1);

    DialogScript script;
    TFCekDurum e;
    e.cbGruplama->setCurrentText(QStringLiteral("Son Durum Hesap No"));
    // On a combo box that isn't editable, setCurrentText() leaves the selection alone when no item
    // matches. Without this check, a renamed grouping would let the test go on under the wrong
    // one.
    ASSERT_EQ(e.cbGruplama->currentIndex(), 1);
    e.BtnYazdirClick();
    // A reference and not a copy, so the later runs of the same form show through it.
    const MemTable& mt = e.mt;
    // The groups follow the position words BANKA, CARI, PORTFOY, not the order of insertion. D1 is
    // absent because its document is marked deleted.
    EXPECT_EQ(belgeler(mt), (QStringList{"B1", "B2", "E1", "C1", "C2", "C3"})) << "position word, account, due date";
    const int c1 = satiri(mt, "C1");
    EXPECT_EQ(mt.value(c1, QStringLiteral("GrupCekAdeti")).toInt(), 3);
    // Weighted by amount from 1 June: (200 x 0 + 200 x 10 + 600 x 20) / 1000 = 14 days, which
    // gives 15 June.
    EXPECT_EQ(mt.value(c1, QStringLiteral("GrupOrtVade")).toDate(), QDate(2025, 6, 15));
    EXPECT_EQ(mt.value(c1, QStringLiteral("GrupTutar")).toString(), QStringLiteral("1.000,00"));
    EXPECT_EQ(mt.value(c1, QStringLiteral("GrupUnvan")).toString(), QStringLiteral("MERKEZ KASA"));
    EXPECT_EQ(mt.value(c1, QStringLiteral("DetayUnvan")).toString(), QStringLiteral("MODA BUTİK"));
    EXPECT_EQ(mt.value(c1, QStringLiteral("AlindigiHesapNo")).toString(), QStringLiteral("MODA BUTİK"));
    const int b2 = satiri(mt, "B2");
    // 100 TL plus 10 USD at the document's rate of 32 is 420. The unconverted total keeps the
    // currencies side by side, since 110 would mean nothing.
    EXPECT_EQ(mt.value(b2, QStringLiteral("GrupDTutar")).toString(), QStringLiteral("420,00"));
    EXPECT_EQ(mt.value(b2, QStringLiteral("GrupTutar")).toString(), QStringLiteral("100,00 TL  10,00 USD"));
    EXPECT_DOUBLE_EQ(mt.value(b2, QStringLiteral("DTutar")).toDouble() + mt.value(satiri(mt, "B1"), QStringLiteral("DTutar")).toDouble(),
                     420);
    // a 0 rate: no converted amount, out of the sums, counted
    const int e1 = satiri(mt, "E1");
    // The cell is empty and not 0, so a missing rate can't be taken for a cheque without value.
    // The group sum still prints 0,00.
    EXPECT_FALSE(mt.value(e1, QStringLiteral("DTutar")).isValid());
    EXPECT_EQ(mt.value(e1, QStringLiteral("GrupDTutar")).toString(), QStringLiteral("0,00"));
    EXPECT_EQ(e.kurEksigi.sayi(), 1);
    // The original amounts keep E1's 50 EUR although it couldn't be converted; TL is 1.000 plus
    // 100. The converted total leaves E1 out: 1.000 + 420 = 1.420.
    EXPECT_EQ(e.genel.tutar, QStringLiteral("50,00 EUR  1.100,00 TL  10,00 USD"));
    EXPECT_EQ(e.genel.dTutar, QStringLiteral("1.420,00"));
    ASSERT_EQ(onizleme, 1);
    EXPECT_TRUE(sayfa.contains(QStringLiteral("RAPOR TOPLAMI :")));
    EXPECT_TRUE(sayfa.contains(QStringLiteral("ÇEK ADEDİ")));
    EXPECT_TRUE(sayfa.contains(QStringLiteral("C3")));

    // monthly: year-month without a leading zero, titled by the month
    e.cbGruplama->setCurrentText(QStringLiteral("Aylık"));
    e.BtnYazdirClick();
    EXPECT_EQ(mt.value(satiri(mt, "E1"), QStringLiteral("GrupAdi")).toString(), QStringLiteral("2026-3"));
    EXPECT_EQ(mt.value(satiri(mt, "E1"), QStringLiteral("GrupUnvan")).toString(), QStringLiteral("MART"));
    // B1 and B2 fall due on 1 and 2 July, so they share a month although their currencies differ.
    EXPECT_EQ(mt.value(satiri(mt, "B1"), QStringLiteral("GrupCekAdeti")).toInt(), 2);

    // a summary grouping prints the groups without their rows
    e.cbGruplama->setCurrentText(QStringLiteral("Son Durum (Özet)"));
    e.BtnYazdirClick();
    EXPECT_TRUE(sayfa.contains(QStringLiteral("PORTFOY")));
    // C3 was on the page of the first run, so its absence shows that the detail rows are gone,
    // while the group name PORTFOY still prints.
    EXPECT_FALSE(sayfa.contains(QStringLiteral("C3")));

    // a stored template without the group and detail bands or the count prints without them
    QDir(klasor.path()).mkpath(QStringLiteral("Rapor"));
    QFile sablon(report::templateFile(QStringLiteral("CekDurum"), dm->ExeYolu));
    ASSERT_TRUE(sablon.open(QIODevice::WriteOnly));
    sablon.write("<report><page size=\"A4\" orientation=\"landscape\"><band type=\"reportTitle\" height=\"10\">"
                 "<text name=\"Baslik\" left=\"0\" top=\"0\" width=\"100\" height=\"5\">KENDI DURUM</text></band>"
                 "</page></report>");
    // Closing flushes the buffered text to disk; the next run might otherwise read an empty or
    // partial template. The file stays in place for the remaining runs of this test.
    sablon.close();
    e.BtnYazdirClick();
    EXPECT_TRUE(sayfa.contains(QStringLiteral("KENDI DURUM")));

    // "HEPSI" ticks every position word
    e.cb_SonDurum->setChecked(true);
    e.chb_SonDurum->setChecked(QStringLiteral("HEPSI"), true);
    EXPECT_EQ(e.chb_SonDurum->checkedCodes().size(), 8);
    e.cbGruplama->setCurrentIndex(0);
    e.BtnYazdirClick();
    // Seven cheques were written and only D1 is left out, so ticking all the position words gives
    // the same six rows as no position filter.
    EXPECT_EQ(e.mt.rowCount(), 6);

    // a bad date in a ticked filter: a message, no query
    e.cb_vade->setChecked(true);
    // February has no 31st, so the text has the shape of a date but can't become one.
    e.EdtVadeTarih1->setText(QStringLiteral("31.02.2025"));
    // The preview count is compared with its value before the click, because the earlier runs have
    // already raised it.
    const int once = onizleme;
    script.clearShown();
    e.BtnYazdirClick();
    EXPECT_EQ(onizleme, once);
    EXPECT_FALSE(script.lastShown().isEmpty());
}

TEST_F(CekDurumTest, SourceAccountListsTheRowsItsDocumentsCreatedWithinTheRights)
{
    bordro({20, "M010"});
    // R1 exists twice: this row on the receipt from M010, with sondurum 0, and the row on document
    // 21 with sondurum 1. The filters below decide which of the two is listed.
    cek(20, "R1", 300, QDate(2025, 8, 1), "PORTFOY", kKasa1, 0);
    bordro({21, "101.01.00001", "TL", 32, 35, 40, 1});   // endorsed to the supplier
    cek(21, "R1", 300, QDate(2025, 8, 1), "CARI", QStringLiteral("S020"));
    bordro({22, "M010"});
    cek(22, "R2", 150, QDate(2025, 8, 5), "PORTFOY", kKasa1);
    bordro({23, "S020"});
    cek(23, "R3", 90, QDate(2025, 8, 9), "PORTFOY", kKasa1);

    DialogScript script;
    TFCekDurum e;
    e.cb_AlindigiCari->setChecked(true);
    e.EdtAlindigiCari->setText(QStringLiteral("M010"));
    e.BtnYazdirClick();
    // R3 is missing because its document came from S020. R1 appears once, through document 20, and
    // so still shows PORTFOY although the cheque has moved on to the supplier.
    ASSERT_EQ(belgeler(e.mt), (QStringList{"R1", "R2"}));
    EXPECT_EQ(e.mt.value(0, QStringLiteral("SonYerNo")).toString(), QStringLiteral("PORTFOY")) << "the receipt's row";

    e.cb_AlindigiCari->setChecked(false);
    // quotes in a typed code are a value like any other
    e.cb_SonDurumHesapNo->setChecked(true);
    // The field takes several codes separated by commas. The apostrophe would end a string literal
    // if the text were pasted into the SQL, and the run would fail instead of finding R1 by S020.
    e.EdtSonDurum->setText(QStringLiteral("S020,O'NEIL"));
    e.BtnYazdirClick();
    ASSERT_EQ(belgeler(e.mt), QStringList{"R1"});
    EXPECT_EQ(e.mt.value(0, QStringLiteral("SonYerNo")).toString(), QStringLiteral("CARI"));
    // Document 21 names the cash account as its source, yet the column shows M010's title: the
    // source is traced back to the document that first brought the cheque in.
    EXPECT_EQ(e.mt.value(0, QStringLiteral("AlindigiHesapNo")).toString(), QStringLiteral("MODA BUTİK")) << "its first source";

    // a user without rights on M010: none of its cheques, and a typed M010 is refused by name
    e.cb_SonDurumHesapNo->setChecked(false);
    exec("insert into kartyetkileri (tip, kartno, kullaniciadi, yetki) values ('SATICI', 'S020', 'AYSE', 1)");
    kisitliKullanici({174230});
    e.BtnYazdirClick();
    // R2 drops out, as its document came from M010. R1 stays: the row listed here belongs to
    // document 21, which came from the cash account and left the cheque with S020, the account
    // granted above.
    EXPECT_EQ(belgeler(e.mt), (QStringList{"R1", "R3"}));
    // M010 is still in the field from the first run, so ticking the box is enough to ask for the
    // refused account.
    e.cb_AlindigiCari->setChecked(true);
    script.clearShown();
    const int once = onizleme;
    e.BtnYazdirClick();
    EXPECT_EQ(script.lastShown(), QStringLiteral("M010 Numaralı Hesaba Yetkiniz Yoktur!"));
    EXPECT_EQ(onizleme, once);
}

TEST_F(CekDurumTest, WarningRunWritesTheWorkbookWithoutTouchingTheFilterMemory)
{
    const QDate bugun = QDate::currentDate();
    bordro({30, "M010"});
    // The due dates are set relative to today, and the same day is passed to the warning run, so
    // the outcome doesn't depend on the calendar. W1 lies 14 days ahead, W2 16 days back and W3 3
    // days back; W2 alone is expected to stay out.
    cek(30, "W1", 400, bugun.addDays(14), "PORTFOY", kKasa1);
    cek(30, "W2", 500, bugun.addDays(-16), "PORTFOY", kKasa1);
    bordro({31, "M010", "USD"});
    cek(31, "W3", 25, bugun.addDays(-3), "TAHSIL", kBanka1);
    // A remembered filter setting is planted first, so that the file has content which the hidden
    // run could overwrite.
    IniFile(raporIniPath()).writeString(QStringLiteral("CekDurum"), QStringLiteral("cb_Tutar"), QStringLiteral("1"));
    // The raw text is kept, not single keys, so an added, dropped or reordered entry would show up
    // too. If the file can't be opened, the result is an empty string.
    const QString once = QString::fromUtf8([] {
        QFile f(raporIniPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }());

    Screens::add<TFCekDurum>(QStringLiteral("TFCekDurum"));
    DialogScript script;
    uyariCekDurumu(bugun);
    // Nobody is there to answer during this run, so neither a message nor a preview may appear.
    EXPECT_EQ(script.shown(), QStringList());
    EXPECT_EQ(onizleme, 0);
    ASSERT_EQ(acilan, QStringList{dm->VeriYolu + QStringLiteral("CekDurum.xlsx")});
    // The run must not leave its form behind as the open instance of the screen.
    EXPECT_EQ(Screens::instance(QStringLiteral("TFCekDurum")), nullptr);
    const auto s = SheetReader::open(acilan.first());
    // Row and column indexes start at 0: the title stands in row 0 over the last of the 13
    // columns, the headings are in row 2 and the data starts in row 3.
    EXPECT_EQ(s->cell(0, 12), QStringLiteral("ÇEK DURUM"));
    const QStringList basliklar{"Tarih", "BelgeNo", "GeldigiKartUnvan", "SonYerHesapUnvan", "CekNo", "BankaUnvan", "SubeUnvan",
                                "IlkHesap", "Vade", "Tutar", "Pb", "DTutar", "DPb"};
    EXPECT_EQ(s->columnCount(), 13);
    for (int c = 0; c < basliklar.size(); ++c)
        EXPECT_EQ(s->cell(2, c), basliklar[c]);
    // grouped by the current position and account: the portfolio's, then the collected one
    ASSERT_EQ(s->rowCount(), 5);
    EXPECT_EQ(s->cell(3, 1), QStringLiteral("W1"));
    EXPECT_EQ(s->cell(3, 7), QStringLiteral("MODA BUTİK"));
    EXPECT_EQ(s->cell(4, 1), QStringLiteral("W3"));
    // 25 USD at the document's rate of 32 is 800 TL.
    EXPECT_DOUBLE_EQ(s->number(4, 11), 800);
    EXPECT_EQ(s->cell(4, 12), QStringLiteral("TL"));
    QFile f(raporIniPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), once);
}

} // namespace
