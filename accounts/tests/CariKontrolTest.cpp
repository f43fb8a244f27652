// The ledger consistency checks: the seven kinds as a table, the marking with its user and
// time in one transaction, a second run and a cancel, and the listing side.
#include "accounts/CariKontrol.h"
#include "accounts/CariKontrolService.h"
#include "accounts/tests/CariKartFixture.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace talvo::testing {
namespace {

// A ledger row points to its source document through origintablo, a word for the kind of movement,
// and originid, the document's number. The tests build both sides and check which rows change
// their silindi flag.
class CariKontrolTest : public CariKartTest {
protected:
    // By default the row is live, belongs to M000001 and has no description, so a test names only
    // what it wants to differ.
    void ledger(qint64 no, const char* tablo, const QString& originid, int silindi = 0,
                const QString& carino = QStringLiteral("M000001"), const QString& aciklama = {})
    {
        exec(QStringLiteral("insert into om_hr_carihareket (hareketno, carino, origintablo, originid, silindi, "
                            "aciklama, borc, alacak) values (:n, :c, :t, :o, :s, :a, 10, 0)"),
             {{QStringLiteral("n"), no}, {QStringLiteral("c"), carino}, {QStringLiteral("t"), QString::fromLatin1(tablo)},
              {QStringLiteral("o"), originid}, {QStringLiteral("s"), silindi}, {QStringLiteral("a"), aciklama}});
    }
    // A source header of the kind, live or deleted (card collections: present).
    void kaynak(int tur, qint64 no, int silindi)
    {
        // The position in the array is the kind number, so the order must not change and tur must
        // lie between 0 and 6. Kinds 2 and 3 have a second table, which the tests fill themselves.
        static const char* sql[] = {
            "insert into om_hr_basfatura (sistemno, silindi) values (:n, :s)",
            "insert into om_hr_baskkodeme (islemno) values (:n)",
            "insert into om_hr_baskasatahsil (hareketno, silindi) values (:n, :s)",
            "insert into om_hr_bashavaletediye (hareketno, silindi) values (:n, :s)",
            "insert into om_hr_bascek (bordrono, silindi) values (:n, :s)",
            "insert into om_hr_bassenet (bordrono, silindi) values (:n, :s)",
            "insert into om_hr_basmahsup (hareketno, silindi) values (:n, :s)",
        };
        // Card collections differ twice: islemno is bound as text, and their statement has no :s,
        // so the flag is bound only for the other kinds.
        QVariantMap b{{QStringLiteral("n"), tur == 1 ? QVariant(QString::number(no)) : QVariant(no)}};
        if (tur != 1)
            b.insert(QStringLiteral("s"), silindi);
        exec(QString::fromLatin1(sql[tur]), b);
    }
    int silindi(qint64 no)
    {
        return sayi(QStringLiteral("select silindi from om_hr_carihareket where hareketno=:n"), {{QStringLiteral("n"), no}});
    }
};

// tur selects both the header table in kaynak and the check to run; sonuc is the text that opens
// the report lines of that kind.
struct TurDurumu {
    int tur;
    const char* kelime;
    const char* sonuc;
};

TEST_F(CariKontrolTest, EachKindMarksTheRowsOfDeletedDocumentsOnly)
{
    // For kinds 2 and 3 the word and the table filled by kaynak are opposites: KASATEDIYE meets a
    // header in om_hr_baskasatahsil, HAVALETAHSIL one in om_hr_bashavaletediye. The expected marks
    // therefore need both tables of the kind to be searched.
    const TurDurumu turler[] = {{0, "SATIS", "Fatura Fiş 0"},      {1, "KREDIKARTI", "KrediKartı Fiş 1"},
                                {2, "KASATEDIYE", "Kasa Fiş 2"},   {3, "HAVALETAHSIL", "Banka Fiş 3"},
                                {4, "CEKCIRO", "Çek Fiş 4"},       {5, "SENETALIM", "Senet Fiş 5"},
                                {6, "SERBEST", "Mahsup Fiş 6"}};
    for (const TurDurumu& t : turler) {
        SCOPED_TRACE(t.kelime);
        // Rows of earlier kinds stay in the database during the loop, so each kind has its own
        // range: kind 0 uses headers 1001 and 1002 with ledger rows 1011 to 1013, kind 6 starts at
        // 7000.
        const qint64 taban = 1000 * (t.tur + 1);
        // the orphan: a deleted header (card collections: no row at all); the live one stays
        if (t.tur != 1)
            kaynak(t.tur, taban + 1, 1);
        kaynak(t.tur, taban + 2, 0);
        ledger(taban + 11, t.kelime, QString::number(taban + 1));
        ledger(taban + 12, t.kelime, QString::number(taban + 2));
        // An originid of 0 stands for no document, so the row stays live although no header 0
        // exists.
        ledger(taban + 13, t.kelime, QStringLiteral("0"));
        const QStringList satirlar = CariKontrolService(*dm).cariToFis({t.tur});
        EXPECT_EQ(satirlar, (QStringList{u8(t.sonuc) + QStringLiteral(" - CariHareketNo : ") + QString::number(taban + 11),
                                         u8(t.sonuc) + u8(". Kontrolün Hata Sayısı := 1")}));
        EXPECT_EQ(silindi(taban + 11), 1);
        EXPECT_EQ(silindi(taban + 12), 0);
        EXPECT_EQ(silindi(taban + 13), 0);
    }
}

TEST_F(CariKontrolTest, CashReceiptOfADeletedHeaderIsMarkedWithUserAndTimeOnceAndACancelMarksNothing)
{
    kaynak(2, 5, 1);   // deleted receipt
    exec(QStringLiteral("insert into om_hr_baskasatediye (hareketno, silindi) values (6, 0)"));
    ledger(70, "KASATAHSIL", QStringLiteral("5"));
    ledger(71, "KASATEDIYE", QStringLiteral("6"));
    ledger(72, "KASATAHSIL", QStringLiteral("0"));

    // a cancel during the scan rolls the run back
    CariKontrolService::Ilerleme iptal{{}, [](int k, int) { return k < 1; }};
    // The callback returns true at 0 and false from 1 on; the false ends the run with an Abort
    // that reaches the caller.
    EXPECT_THROW(CariKontrolService(*dm).cariToFis({2}, iptal), Abort);
    EXPECT_EQ(silindi(70), 0);

    DialogScript script;
    TFCariToFis f;
    f.show();
    // nothing ticked: the memo and the label are cleared, nothing else
    f.memo->setPlainText(QStringLiteral("eski"));
    f.lb_kontrolno->setText(QStringLiteral("eski"));
    f.BtnTamam->click();
    EXPECT_EQ(f.memo->toPlainText(), QString());
    EXPECT_EQ(f.lb_kontrolno->text(), QString());
    EXPECT_TRUE(script.shown().isEmpty());

    // The row in the list box is the kind number, here 2 for cash.
    f.clb_HavuzFis->item(2)->setCheckState(Qt::Checked);
    f.BtnTamam->click();
    EXPECT_EQ(f.memo->toPlainText(), u8("Kasa Fiş 2 - CariHareketNo : 70\nKasa Fiş 2. Kontrolün Hata Sayısı := 1"));
    EXPECT_EQ(f.lb_kontrolno->text(), u8("2. Cari - Kasa Kontrolleri Yapılıyor..."));
    EXPECT_EQ(silindi(70), 1);
    EXPECT_EQ(deger(QStringLiteral("select deluser from om_hr_carihareket where hareketno=70")).toString(),
              QStringLiteral("ayse"));
    EXPECT_TRUE(deger(QStringLiteral("select deldate from om_hr_carihareket where hareketno=70")).toDate().isValid());
    EXPECT_TRUE(deger(QStringLiteral("select deltime from om_hr_carihareket where hareketno=70")).isValid());
    EXPECT_EQ(silindi(71), 0);
    EXPECT_EQ(silindi(72), 0);

    // a second run finds nothing to add
    f.BtnTamam->click();
    // Row 70 is already marked and is not picked again. A kind without findings adds no line at
    // all, not even a total of 0.
    EXPECT_EQ(f.memo->toPlainText(), QString());
}

// Rows 1 to 3 point to the same deleted invoice. Row 1 is spared for its account MKAPALI and row 2
// for the words "Satis Eklentisi" in its description; row 3 is marked, as "Sevk" also counts as an
// invoice word.
TEST_F(CariKontrolTest, InvoiceExclusionsAndAFailureRollsTheWholeRunBack)
{
    kaynak(0, 1, 1);
    ledger(1, "SATIS", QStringLiteral("1"), 0, QStringLiteral("MKAPALI"));
    ledger(2, "SATIS", QStringLiteral("1"), 0, QStringLiteral("M000001"), QStringLiteral("x Satis Eklentisi y"));
    ledger(3, "Sevk", QStringLiteral("1"));
    kaynak(6, 9, 1);
    ledger(4, "SERBEST", QStringLiteral("9"));
    // Comes after the inserts, since from here an UPDATE of the ledger table fails until the
    // trigger is dropped.
    bozuk(QStringLiteral("om_hr_carihareket"), "UPDATE");
    // the invoice row would be marked first; the failure of the run undoes everything
    DialogScript script;
    TFCariToFis f;
    f.show();
    f.clb_HavuzFis->item(0)->setCheckState(Qt::Checked);
    f.clb_HavuzFis->item(6)->setCheckState(Qt::Checked);
    f.BtnTamam->click();
    EXPECT_TRUE(script.lastShown().startsWith(u8("İşlem başarısız.\n"))) << script.lastShown().toStdString();
    EXPECT_EQ(silindi(3), 0);
    EXPECT_EQ(silindi(4), 0);

    // without the failure only the row outside the two exclusions is marked
    exec(QStringLiteral("drop trigger t_zorla1"));
    CariKontrolService(*dm).cariToFis({0});
    EXPECT_EQ(silindi(1), 0);
    EXPECT_EQ(silindi(2), 0);
    EXPECT_EQ(silindi(3), 1);
}

// The reverse direction: the document is live but its ledger rows are all deleted. Document 41 has
// two such rows and both are listed; one live row, 84, is enough to keep document 40 out.
TEST_F(CariKontrolTest, ListingSideListsEachDeletedRowOfALiveDocumentWithoutALiveRow)
{
    kaynak(3, 40, 0);   // live bank receipt ... (payment table searched together)
    exec(QStringLiteral("insert into om_hr_bashavaletahsil (hareketno, silindi) values (41, 0)"));
    ledger(81, "HAVALETAHSIL", QStringLiteral("41"), 1);
    ledger(82, "HAVALETAHSIL", QStringLiteral("41"), 1);
    // a document with one live row is not listed
    ledger(83, "HAVALETEDIYE", QStringLiteral("40"), 1);
    ledger(84, "HAVALETEDIYE", QStringLiteral("40"), 0);
    // a card collection that is gone is not listed
    ledger(85, "KREDIKARTI", QStringLiteral("77"), 1);

    DialogScript script;
    TFFisToCari f;
    f.show();
    // Unlike the marking form, this one reports completion even when nothing is ticked.
    f.BtnTamam->click();   // nothing ticked
    EXPECT_EQ(f.memo->toPlainText(), QString());
    EXPECT_EQ(script.lastShown(), u8("Kontrol Tamamlandı!"));

    // Kind 1 finds nothing and leaves no trace in the memo, so the numbering and the total belong
    // to kind 3 alone.
    f.clb_HavuzFis->item(1)->setCheckState(Qt::Checked);
    f.clb_HavuzFis->item(3)->setCheckState(Qt::Checked);
    f.BtnTamam->click();
    EXPECT_EQ(f.memo->toPlainText(),
              u8("1 / CariHareketNo : 81 - HavaleHareketNo : 41 - Hareket : HAVALETAHSIL\n"
                 "2 / CariHareketNo : 82 - HavaleHareketNo : 41 - Hareket : HAVALETAHSIL\n"
                 "Banka Fiş 3. Kontrolün Hata Sayısı := 2"));
    EXPECT_EQ(script.lastShown(), u8("Kontrol Tamamlandı!"));
    // Still the four rows inserted as deleted, 81, 82, 83 and 85: listing changes no flag.
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from om_hr_carihareket where silindi=1")), 4);
}

} // namespace
} // namespace talvo::testing
