// The collections and payments view over hand-made cash, transfer and cheque documents: one
// row per day, account and currencies, the balances after and before (a foreign document at
// its own rates), only customer and supplier accounts, the workbook and the hub's right.
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "platform/SheetReader.h"
#include "reports/CariMizanOzel.h"
#include "reports/tests/RaporFixture.h"

#include <QComboBox>
#include <QLineEdit>

using namespace talvo;
using namespace talvo::testing;

namespace {

// Feeds hand-made documents into a service and its screen and compares the resulting rows,
// flattened to text. SetUp leaves two account cards, written M010 (kebir 120) and S020 (kebir 320)
// in the documents. The helpers insert straight into the tables, so each test builds its day first
// and only then runs CariMizanOzelService or opens TFCariMizanOzel. Ledger rows and documents are
// independent here: a payment document does not move the balance, so a test that needs a closing
// balance has to add it with bakiye.
class CariMizanOzelTest : public RaporFixture {
protected:
    void SetUp() override
    {
        RaporFixture::SetUp();
        // Only the first element names std::tuple; that fixes the list's element type, and the
        // later ones can then be bare braces. The title goes through fromUtf8 because its Turkish
        // letters would be garbled as Latin-1.
        for (const auto& [kebir, kart, unvan] : {std::tuple{"120", "010", "MODA BUTİK"}, {"320", "020", "EGE ÖRME"}})
            exec("insert into om_kr_mskart (kebir, kartno, unvan, defaultpb) values (:k, :n, :u, 'TL')",
                 {{"k", QLatin1String(kebir)}, {"n", QLatin1String(kart)}, {"u", QString::fromUtf8(unvan)}});
    }
    // A cash or transfer document of one line.
    void belge(const char* bas, const char* det, qint64 no, const QString& hesap, const QDate& t, const char* pb,
               double tutar, double kur1 = 0, const char* cariPb = "TL")
    {
        // Table names cannot be bound as parameters, so they are put into the text while the
        // values are bound. The header holds the document's currency and rate; a kur1 of 0 stands
        // for a document without a rate.
        dm->DbWrite.exec(QStringLiteral("insert into %1 (hareketno, tarih, parabirimi, kur1, drm, silindi) "
                                        "values (:n, :t, :pb, :k1, '1', 0)")
                             .arg(QLatin1String(bas)),
                         {{QStringLiteral("n"), no}, {QStringLiteral("t"), t}, {QStringLiteral("pb"), QLatin1String(pb)},
                          {QStringLiteral("k1"), kur1}});
        // cari_pb is the account's currency and may differ from the header's parabirimi, which is
        // how a USD document paid to a TL account comes out as "USD/TL".
        dm->DbWrite.exec(QStringLiteral("insert into %1 (hareketno, sirano, hesapno, tutar, cari_pb) values (:n, 1, :h, :t, :c)")
                             .arg(QLatin1String(det)),
                         {{QStringLiteral("n"), no}, {QStringLiteral("h"), hesap}, {QStringLiteral("t"), tutar},
                          {QStringLiteral("c"), QLatin1String(cariPb)}});
    }
    void cek(qint64 bordro, int tip, const QString& hesap, const QDate& t, double tutar)
    {
        // The account goes into both geldigikartno and gittigikartno, so the one helper serves
        // cheques received (tip 0) and given (tip 1).
        exec("insert into om_hr_bascek (bordrono, cektip, geldigikartno, gittigikartno, tarih, parabirimi, silindi) "
             "values (:b, :tip, :g, :g, :t, 'TL', 0)",
             {{"b", bordro}, {"tip", tip}, {"g", hesap}, {"t", t}});
        exec("insert into om_hr_detcekgiris (bordrono, sirano, tutar, cari_pb) values (:b, 1, :t, 'TL')", {{"b", bordro}, {"t", tutar}});
    }
    void bakiye(const QString& hesap, const QDate& t, double borc, double alacak)
    {
        // The row is in TL, so the same bound amounts also fill dborc_tl and dalacak_tl.
        exec("insert into om_hr_carihareket (carino, tarih, drm, parabirimi, borc, alacak, dborc_tl, dalacak_tl, karsiliksiz, "
             "silindi) values (:c, :t, '1', 'TL', :b, :a, :b, :a, '0', 0)",
             {{"c", hesap}, {"t", t}, {"b", borc}, {"a", alacak}});
    }
    static QStringList satirlar(const MemTable& mt)
    {
        QStringList l;
        for (int r = 0; r < mt.rowCount(); ++r) {
            // A null balance is written as "-" so that an unknown figure cannot pass for a real 0.
            const QVariant onceki = mt.value(r, QStringLiteral("OncekiBakiye"));
            l << QStringLiteral("%1 %2 %3 %4/%5 %6 %7 %8")
                     .arg(mt.value(r, QStringLiteral("Id")).toInt())
                     .arg(mt.value(r, QStringLiteral("Tip")).toString(), mt.value(r, QStringLiteral("CariNo")).toString(),
                          mt.value(r, QStringLiteral("PB")).toString(), mt.value(r, QStringLiteral("CariPB")).toString(),
                          onceki.isNull() ? QStringLiteral("-") : QString::number(onceki.toDouble()))
                     .arg(mt.value(r, QStringLiteral("Odeme")).toDouble())
                     .arg(mt.value(r, QStringLiteral("KalanBakiye")).toDouble());
        }
        return l;
    }

};

TEST_F(CariMizanOzelTest, EachKindListsItsThreeSourcesWithTheBalancesBeforeAndAfter)
{
    const QDate gun(2025, 9, 10);
    bakiye(QStringLiteral("M010"), gun, 600, 200);   // 400 left at the end of the day
    belge("om_hr_baskasatahsil", "om_hr_detkasatahsil", 1, QStringLiteral("M010"), gun, "TL", 60);
    // Same day, account and currencies as the 60 above, so the two fold into one KASA row of 100.
    belge("om_hr_baskasatahsil", "om_hr_detkasatahsil", 2, QStringLiteral("M010"), gun, "TL", 40);
    belge("om_hr_baskasatahsil", "om_hr_detkasatahsil", 3, QStringLiteral("P001"), gun, "TL", 70);   // neither M nor S
    // One day before the range, so its 5 must not reach the 100.
    belge("om_hr_baskasatahsil", "om_hr_detkasatahsil", 4, QStringLiteral("M010"), gun.addDays(-1), "TL", 5);
    belge("om_hr_bashavaletahsil", "om_hr_dethavaletahsil", 5, QStringLiteral("M010"), gun, "TL", 30);
    cek(6, 0, QStringLiteral("M010"), gun, 25);
    cek(7, 1, QStringLiteral("S020"), gun, 80);   // a cheque given: a payment
    // 100 USD at the document's 32 paid to a TL account with 1.000,00 left
    bakiye(QStringLiteral("S020"), gun, 1000, 0);
    belge("om_hr_baskasatediye", "om_hr_detkasatediye", 8, QStringLiteral("S020"), gun, "USD", 100, 32);
    belge("om_hr_bashavaletediye", "om_hr_dethavaletediye", 9, QStringLiteral("S020"), gun, "USD", 10, 0);   // no rate

    CariMizanOzelService s(*dm);
    MemTable mt;
    KurEksigi eksik;
    // For collections the balance before is the day's closing 400 plus the row's own amount: 500,
    // 430 and 425. The rows do not chain; each starts from the same 400.
    s.topla(true, gun, gun, mt, eksik);
    EXPECT_EQ(satirlar(mt), (QStringList{"1 KASA M010 TL/TL 500 100 400", "2 HAVALE M010 TL/TL 430 30 400",
                                         "3 CEK M010 TL/TL 425 25 400"}));
    // For payments the amount is taken off: 1000 - 80 = 920 for the cheque, and 1000 - 100 × 32 =
    // -2200 for the USD cash document. Without a rate the transfer keeps its 10 and its closing
    // balance but gets no balance before. The same mt is passed again and ends up with the
    // payments alone.
    s.topla(false, gun, gun, mt, eksik);
    EXPECT_EQ(satirlar(mt), (QStringList{"1 KASA S020 USD/TL -2200 100 1000", "2 HAVALE S020 USD/TL - 10 1000",
                                         "3 CEK S020 TL/TL 920 80 1000"}));
    EXPECT_EQ(eksik.sayi(), 1) << "the transfer without its rate";
}

TEST_F(CariMizanOzelTest, TheScreenListsAtShowWritesItsSheetAndAsksTheHubsRight)
{
    // The screen lists today's documents when shown, so the rows have to carry today's date.
    const QDate bugun = TDm::GetSqlDate();
    bakiye(QStringLiteral("M010"), bugun, 400, 0);
    belge("om_hr_baskasatahsil", "om_hr_detkasatahsil", 1, QStringLiteral("M010"), bugun, "TL", 100);
    TFCariMizanOzel ekran;
    ekran.show();   // lists today's collections at once
    ASSERT_EQ(ekran.mt.rowCount(), 1);
    // The closing 400 plus the 100 collected.
    EXPECT_DOUBLE_EQ(ekran.mt.value(0, QStringLiteral("OncekiBakiye")).toDouble(), 500);

    ekran.BtnExcelClick();
    ASSERT_EQ(acilan.size(), 1);
    EXPECT_TRUE(acilan.first().endsWith(QStringLiteral("CariMizanOzel.xlsx")));
    const auto s = SheetReader::open(acilan.first());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->cell(0, 3), QStringLiteral("CARİ MİZAN ÖZEL"));
    EXPECT_EQ(s->cell(2, 6), QStringLiteral("KALAN BAKIYE"));
    // Row 2 holds the headings and row 3 the only record; its day must be a real date cell, not
    // text.
    EXPECT_EQ(s->kind(3, 0), SheetReader::Kind::Date);
    EXPECT_DOUBLE_EQ(s->number(3, 4), 500);
    EXPECT_EQ(s->rowCount(), 4) << "no totals row";

    // a date that does not read keeps the listing
    ekran.EdtTarih1->setText(QStringLiteral("31.02.2025"));
    // February has no 31st, so the text cannot become a date. The script is set up before the
    // click so that it catches the message.
    DialogScript script;
    ekran.BtnGosterClick();
    EXPECT_EQ(ekran.mt.rowCount(), 1);
    EXPECT_FALSE(script.lastShown().isEmpty());

    // AYSE gets a user row but no right; the rights are reloaded after the name is switched, while
    // the screen stays open.
    exec("insert into kullanici (kullaniciadi) values ('AYSE')");
    dm->glbKullaniciAdi = QStringLiteral("AYSE");
    dm->FillYetki();
    // The handler takes no row argument, so a current row is chosen first; the refusal is then due
    // to the missing right and not to an empty selection.
    ekran.dbgTV->setCurrentRow(0);
    ekran.dbgTVCellDblClick();
    EXPECT_EQ(script.lastShown(), QStringLiteral("Özel Cari Ekranına Yetkiniz Bulunmamaktadır."));
    ekran.close();
}

} // namespace
