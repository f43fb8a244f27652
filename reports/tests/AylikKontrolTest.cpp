// The monthly control: which documents are listed for a kind, what the two checks say of
// them, the approval and the screen's opening from the menu.
#include "reports/AylikKontrol.h"
#include "reports/AylikKontrolService.h"
#include "reports/ReportsScreens.h"
#include "reports/tests/RaporFixture.h"

#include "platform/GridView.h"
#include "platform/SheetReader.h"
#include "shell/MenuEntries.h"
#include "shell/MenuService.h"
#include "shell/Screens.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace talvo::testing {
namespace {

QString u8(const char* t)
{
    return QString::fromUtf8(t);
}

// The helpers put in the three things the check connects: ledger rows, voucher headers, and the
// cash documents or invoices that link to them by number. listele() then asks the service for May
// 2025 and reduces its table to a number and two flags, so a test can compare whole lists.
class AylikKontrolTest : public RaporFixture {
protected:
    // The default date of all documents, inside the month listele() asks for.
    const QDate gun{2025, 5, 12};

    // The row's id and its hareketno get the same number; silindi 1 marks the row as deleted.
    void cari(qint64 no, int silindi = 0)
    {
        exec("insert into om_hr_carihareket (id, hareketno, carino, tarih, silindi) values (:id, :n, '120.01.00001', :t, :s)",
             {{"id", no}, {"n", no}, {"t", gun}, {"s", silindi}});
    }
    void fisBasligi(qint64 no) { exec("insert into om_hr_basfis (hareketno, tarih) values (:n, :t)", {{"n", no}, {"t", gun}}); }
    // A cash document with one line per ledger link.
    void kasa(const char* tur, qint64 no, const QStringList& linkler, const char* fisNo, int silindi = 0,
              const QDate& tarih = {})
    {
        // The kind is part of the table name, which cannot be a bound value, so it is put into the
        // text: "tediye" gives om_hr_baskasatediye. Without a date of its own the document gets
        // gun.
        exec(QStringLiteral("insert into om_hr_baskasa%1 (hareketno, tarih, link_onmhsfisno, silindi) values (:n, :t, :f, :s)")
                 .arg(QLatin1String(tur))
                 .toUtf8()
                 .constData(),
             {{"n", no}, {"t", tarih.isValid() ? tarih : gun}, {"f", fisNo}, {"s", silindi}});
        // Braced values are evaluated from left to right, so pk uses the counter before ++sira
        // raises it. Document 4 with two links gets the keys 401 and 402 and the line numbers 1
        // and 2.
        int sira = 0;
        for (const QString& l : linkler)
            exec(QStringLiteral("insert into om_hr_detkasa%1 (pk, hareketno, sirano, hesapno, link_carihareketno) "
                                "values (:pk, :n, :s, '120.01.00001', :l)")
                     .arg(QLatin1String(tur))
                     .toUtf8()
                     .constData(),
                 {{"pk", no * 100 + sira + 1}, {"n", no}, {"s", ++sira}, {"l", l}});
    }
    // An invoice keeps its ledger links in its header as one comma-separated text, while a cash
    // document has one link per line.
    void fatura(qint64 sistemNo, const char* tip, const char* linkler, const char* fisNo)
    {
        exec("insert into om_hr_basfatura (sistemno, tip, faturano, tarih, carino, link_carihareketnolar, link_onmhsfisno, "
             "silindi) values (:n, :tip, :fn, :t, '120.01.00001', :l, :f, 0)",
             {{"n", sistemNo}, {"tip", tip}, {"fn", QStringLiteral("F%1").arg(sistemNo)}, {"t", gun}, {"l", linkler}, {"f", fisNo}});
    }
    // The defaulted comparison lets whole lists be checked at once, including their order.
    struct Bayrak {
        qint64 no;
        bool cari, fis;
        bool operator==(const Bayrak&) const = default;
    };
    QList<Bayrak> listele(const char* hareket, const char* tip, bool silinenler = false)
    {
        MemTable mt;
        AylikKontrolSecimi s{u8(hareket), u8(tip), QDate(2025, 5, 1), QDate(2025, 5, 31), silinenler};
        EXPECT_TRUE(AylikKontrolService(*dm).listele(s, mt));
        QList<Bayrak> l;
        for (int r = 0; r < mt.rowCount(); ++r)
            l << Bayrak{mt.value(r, 0).toLongLong(), mt.value(r, QStringLiteral("CariKaydi")).toBool(),
                        mt.value(r, QStringLiteral("FisKaydi")).toBool()};
        return l;
    }
};

TEST_F(AylikKontrolTest, CashPaymentsShowWhatTheirLedgerRowsAndVouchersStillFind)
{
    cari(101);
    cari(102, 1);   // deleted ledger row
    cari(103);
    cari(104);
    cari(105);
    // 203 is left out on purpose: payment 3 names a voucher that has no header.
    for (qint64 f : {201, 202, 204, 205})
        fisBasligi(f);
    kasa("tediye", 1, {QStringLiteral("101")}, "201");
    kasa("tediye", 2, {QStringLiteral("102")}, "202");
    kasa("tediye", 3, {QStringLiteral("103")}, "203");   // voucher header gone
    // Links of 0 point to no ledger row, and a payment with nothing else is missing from the
    // expected lists altogether.
    kasa("tediye", 4, {QStringLiteral("0"), QStringLiteral("0")}, "204");
    kasa("tediye", 5, {QStringLiteral("105")}, "205", 1);
    kasa("tediye", 6, {QStringLiteral("101")}, "201", 0, QDate(2025, 6, 1));   // outside the range
    kasa("tahsil", 7, {QStringLiteral("104")}, "204");

    // Payment 2 loses the first flag through its deleted ledger row 102, payment 3 the second
    // through the missing header 203.
    EXPECT_EQ(listele("Kasa", "TEDIYE"),
              (QList<Bayrak>{{1, true, true}, {2, false, true}, {3, true, false}}));
    EXPECT_EQ(listele("Kasa", "TEDIYE", true), (QList<Bayrak>{{5, true, true}})) << "only deleted payments";
    EXPECT_EQ(listele("Kasa", "TAHSIL"), (QList<Bayrak>{{7, true, true}}));
    EXPECT_EQ(listele("Kasa", ""), (QList<Bayrak>{{7, true, true}})) << "the blank Tip lists collections";
    // Without a kind of document the listing still succeeds but is empty.
    EXPECT_TRUE(listele("", "").isEmpty());
}

TEST_F(AylikKontrolTest, AnInvoiceFindsItsLedgerRowsOnlyWhenEveryNumberOfItsListIsLive)
{
    cari(12);
    cari(15);
    fisBasligi(301);
    fatura(1, "SF", "12,15,", "301");
    fatura(2, "SF", "12,", "302");
    fatura(3, "", "12,", "301");
    fatura(4, "AF", "abc,", "x");
    EXPECT_EQ(listele("Fatura", "SF"), (QList<Bayrak>{{1, true, true}, {2, true, false}}));
    // Invoice 1 links to 12 and 15 and loses its flag although 12 is still live; invoice 2 needs
    // only 12 and keeps its own.
    exec("update om_hr_carihareket set silindi = 1 where hareketno = 15");
    EXPECT_EQ(listele("Fatura", "SF"), (QList<Bayrak>{{1, false, true}, {2, true, false}}));
    EXPECT_EQ(listele("Fatura", ""), (QList<Bayrak>{{3, true, true}})) << "the blank Tip: invoices without a kind";
    EXPECT_EQ(listele("Fatura", "AF"), (QList<Bayrak>{{4, false, false}})) << "a link that is no number finds nothing";

    // a month of consecutive numbers is read by ranges: the same answers
    for (qint64 n = 1000; n < 1200; ++n) {
        // Of the 200 ledger rows only 1077 is deleted, and of the voucher headers only 1150 is
        // missing.
        cari(n, n == 1077 ? 1 : 0);
        if (n != 1150)
            fisBasligi(n);
        // Each even number gets an invoice linked to itself and the next one, so the deleted row
        // 1077 shows up at invoice 1076.
        if (n % 2 == 0)
            fatura(n, "FSN", QStringLiteral("%1,%2,").arg(n).arg(n + 1).toUtf8().constData(), QByteArray::number(n).constData());
    }
    QList<Bayrak> beklenen;
    for (qint64 n = 1000; n < 1200; n += 2)
        beklenen << Bayrak{n, n != 1076, n != 1150};
    EXPECT_EQ(listele("Fatura", "FSN"), beklenen);

    // One link text and the numbers it must yield. A part that is no number empties the whole
    // result, so "12,x," gives nothing rather than 12; blanks and a missing last comma do no harm.
    struct Case {
        const char* link;
        QList<qint64> numaralar;
    };
    for (const Case& c : {Case{"12,15,", {12, 15}}, Case{"7", {7}}, Case{"", {}}, Case{"12,x,", {}}, Case{" 3 ,", {3}}})
        EXPECT_EQ(AylikKontrolService::numaralar(u8(c.link)), c.numaralar) << c.link;
}

TEST_F(AylikKontrolTest, ApprovalDatesTheControlRowTodayAndCreatesAMissingOne)
{
    // Reads every matching row and not just one, so a second approval that added a row would show
    // as two dates.
    const auto tarihler = [&] {
        QList<QDate> l;
        SqlQuery q = dm->DbBaglanti.query(QStringLiteral("select tarih from kontroller where nitelik = 'AYLIKKONTROL'"));
        q.exec();
        while (q.next())
            l << q.value(0).toDate();
        return l;
    };
    AylikKontrolService(*dm).onayla(QDate(2025, 6, 14));
    EXPECT_EQ(tarihler(), QList<QDate>{QDate(2025, 6, 14)});
    AylikKontrolService(*dm).onayla(QDate(2025, 7, 2));
    EXPECT_EQ(tarihler(), QList<QDate>{QDate(2025, 7, 2)}) << "moved, not added";
}

TEST_F(AylikKontrolTest, TheMenuOpensTheScreenOnThePreviousMonthAndItListsApprovesAndExports)
{
    registerReportsScreens();
    cari(101);
    fisBasligi(201);
    kasa("tediye", 1, {QStringLiteral("101")}, "201");
    QString xlsx;
    // The opener is shared by the program. It is replaced to catch the path of the exported file
    // instead of opening it, and put back after the run.
    const auto eskiAcici = TFOnizleme::dosyaAcici();
    TFOnizleme::dosyaAcici() = [&](const QString& yol) { xlsx = yol; };
    const int i = findMenuEntry(u8("13 - Sistem › 3 - Sistem Servisleri › 2 - Ön Muhasebe"), u8("3 - Aylık Kontrol"));
    // The index is used on menuEntries() below, so a missing entry must end the test here.
    ASSERT_GE(i, 0);
    QString bas, bit, mesaj;
    int satir = -1, tag = 0, gorunen = 0;
    // Queued first, because the menu run holds the test until the modal screen is closed.
    QTimer::singleShot(0, [&] {
        auto* f = qobject_cast<TFAylikKontrol*>(QApplication::activeModalWidget());
        if (!f) {
            ADD_FAILURE() << "no monthly control";
            return;
        }
        bas = f->EdtBasTarih->text();
        bit = f->EdtBitTarih->text();
        tag = f->Tag;
        f->cbHareket->setCurrentIndex(f->cbHareket->findText(u8("Kasa")));
        // setCurrentIndex() does not emit activated(), which Qt sends only for a user's choice, so
        // the signal is emitted by hand.
        emit f->cbHareket->activated(f->cbHareket->currentIndex());
        f->cbTip->setCurrentIndex(f->cbTip->findText(u8("TEDIYE")));
        emit f->cbTip->activated(f->cbTip->currentIndex());   // a chosen Tip runs the listing
        satir = f->mt_Kritik.rowCount();
        for (GridColumn* c : f->dbgTV->columns())
            gorunen += c->isVisible() ? 1 : 0;
        f->BtnExcel->click();
        {
            DialogScript script;
            // Neither day 32 nor month 13 exists, so the listing must be refused with a message.
            f->EdtBasTarih->setText(QStringLiteral("32.13.2025"));
            f->BtnGoster->click();
            mesaj = script.lastShown();
        }
        EXPECT_EQ(f->mt_Kritik.rowCount(), 1) << "an invalid date keeps the grid";
        f->BtnOnayla->click();
        f->BtnCikis->click();
    });
    MenuRunner m;
    // The opening range comes from this date: 14 June 2025 gives 1 to 31 May.
    m.today = [] { return QDate(2025, 6, 14); };
    m.run(menuEntries()[i]);
    TFOnizleme::dosyaAcici() = eskiAcici;
    EXPECT_EQ(bas, QStringLiteral("01.05.2025"));
    EXPECT_EQ(bit, QStringLiteral("31.05.2025"));
    EXPECT_EQ(tag, 61);
    EXPECT_EQ(satir, 1);
    EXPECT_EQ(gorunen, 7) << "HareketNo and the six common fields";
    EXPECT_FALSE(mesaj.isEmpty());
    // Without the exported path there would be no sheet to read below.
    ASSERT_TRUE(xlsx.endsWith(QStringLiteral("AylikKontrol.xlsx"))) << xlsx.toStdString();
    const auto s = SheetReader::open(xlsx);
    // Row 2 holds the column titles and row 3 the only document.
    EXPECT_EQ(s->cell(2, 0), QStringLiteral("HareketNo"));
    EXPECT_EQ(s->cell(3, 0), QStringLiteral("1"));
    EXPECT_EQ(s->cell(3, 3), QStringLiteral("Evet"));
    // The approval carries the system's date and not the 14 June given to the menu runner, which
    // only set the range.
    EXPECT_EQ(dm->DbBaglanti.scalar(QStringLiteral("select tarih from kontroller where nitelik = 'AYLIKKONTROL'")).toDate(),
              QDate::currentDate());
    EXPECT_EQ(Screens::instance(QStringLiteral("TFAylikKontrol")), nullptr);
}

} // namespace
} // namespace talvo::testing
