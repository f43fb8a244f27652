// The kinds dialog: names shown, codes stored, drops between the lists, the message for a
// drop on its own list, the save as a whole.
#include "stock/CinsSecimi.h"
#include "stock/tests/StockFixture.h"

#include <QListWidget>

using namespace talvo;
using namespace talvo::testing;

namespace {

// The kinds are created as Kumaş, Aksesuar, Triko, which is neither the order of their names nor
// of their codes. The left list is expected in exactly this order.
class CinsSecimiTest : public StockTest {
protected:
    void SetUp() override
    {
        StockTest::SetUp();
        depo("D1");
        cins("K1", "Kumaş");
        cins("A1", "Aksesuar");
        cins("T1", "Triko");
    }
    static QStringList metinler(QListWidget* l)
    {
        QStringList out;
        for (int i = 0; i < l->count(); ++i)
            out << l->item(i)->text();
        return out;
    }
    // Picks the entry and drops it on `hedef`, as a drag from `kaynak` does.
    static void surukle(TFrmCinsSecimi& f, QListWidget* kaynak, const QString& metin, QListWidget* hedef)
    {
        // The text must match one entry exactly. ASSERT only leaves this helper, so after a
        // failure the calling test goes on without the drop.
        const QList<QListWidgetItem*> bulunan = kaynak->findItems(metin, Qt::MatchExactly);
        ASSERT_EQ(bulunan.size(), 1) << qPrintable(metin);
        // Birak moves the current entry of the source list, so the entry has to be selected before
        // the drop.
        kaynak->setCurrentItem(bulunan.first());
        f.Birak(hedef, kaynak);
    }
    // Sorted by code, so the result does not depend on the order of the drops: K1 dropped before
    // A1 still reads A1, K1.
    QStringList kayitlar()
    {
        SqlQuery q = dm->DbBaglanti.query(QStringLiteral("select cinskod from sss_pr_depocinsleri where depokod = 'D1' order by cinskod"));
        q.exec();
        QStringList out;
        while (q.next())
            out << q.value(0).toString();
        return out;
    }
};

} // namespace

TEST_F(CinsSecimiTest, KindsMovedRightAreStoredByCodeAndTheWarehousesStockOfThemReadsBack)
{
    DialogScript script;
    TFrmCinsSecimi f;
    // Set before show, because the lists are expected to be filled for this warehouse as soon as
    // the dialog is visible.
    f.DepoKod = QStringLiteral("D1");
    f.show();
    EXPECT_EQ(f.windowTitle(), u8("Cins Seçimi"));
    EXPECT_EQ(metinler(f.lbCinsler), (QStringList{u8("Kumaş"), u8("Aksesuar"), u8("Triko")}));
    surukle(f, f.lbCinsler, u8("Kumaş"), f.lbDepoCinsleri);
    surukle(f, f.lbCinsler, u8("Aksesuar"), f.lbDepoCinsleri);
    EXPECT_EQ(metinler(f.lbDepoCinsleri), (QStringList{u8("Kumaş"), u8("Aksesuar")}));
    // The list shows names while the codes behind them are what gets stored. They come in the
    // order of the drops, K1 before A1.
    EXPECT_EQ(f.depoCinsKodlari(), (QStringList{QStringLiteral("K1"), QStringLiteral("A1")}));
    f.BtnTamam->click();
    EXPECT_EQ(script.shown(), QStringList{u8("Kayıt Tamamlandı!")});
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(kayitlar(), (QStringList{QStringLiteral("A1"), QStringLiteral("K1")}));

    // what the warehouse-stock picker reads: the warehouse's stock of its kinds
    for (const char* s : {"KUM-1:K1", "AKS-1:A1", "TRK-1:T1"}) {
        const QStringList p = QString::fromLatin1(s).split(':');
        exec(QStringLiteral("insert into sss_kr_stokkart (stokkod, modelkod, cinskod) values (:s, :s, :c)"),
             {{QStringLiteral("s"), p[0]}, {QStringLiteral("c"), p[1]}});
        // giris writes a line with stock code X-01, and the update below gives it the card's code.
        // As this happens in every round, X-01 only ever matches the line just written.
        giris(p[0] == QLatin1String("KUM-1") ? 1 : p[0] == QLatin1String("AKS-1") ? 2 : 3, "D1", "X", 1);
        exec(QStringLiteral("update sss_hr_detmalgiris set stokkod = :s where stokkod = 'X-01'"), {{QStringLiteral("s"), p[0]}});
    }
    // The three stock codes each have one piece in D1. TRK-1 is missing from the result because
    // its kind T1 was not moved to the right, so the inner select does not return it.
    SqlQuery q = dm->DbBaglanti.query(QStringLiteral(
        "select e.stokkod, sum(e.girenmiktar - e.cikanmiktar) from sss_v_stokekstre e"
        " join sss_kr_stokkart s on s.stokkod = e.stokkod"
        " where e.depokod = 'D1' and s.cinskod in (select c.cinskod from sss_pr_depocinsleri c where c.depokod = 'D1')"
        " group by e.stokkod order by e.stokkod"));
    q.exec();
    QStringList stok;
    while (q.next())
        stok << q.value(0).toString() + '=' + QString::number(q.value(1).toDouble());
    EXPECT_EQ(stok, (QStringList{QStringLiteral("AKS-1=1"), QStringLiteral("KUM-1=1")}));

    // opened again: the stored kinds on the right by name, gone from the left
    TFrmCinsSecimi g;
    g.DepoKod = QStringLiteral("D1");
    g.show();
    EXPECT_EQ(metinler(g.lbCinsler), QStringList{u8("Triko")});
    EXPECT_EQ(metinler(g.lbDepoCinsleri).size(), 2);
}

TEST_F(CinsSecimiTest, ADropOnItsOwnListOnlySaysHowAndADropBackMovesTheEntryBack)
{
    DialogScript script;
    TFrmCinsSecimi f;
    f.DepoKod = QStringLiteral("D1");
    f.show();
    // Source and target are the same list. The message is shown and the entry stays where it is,
    // so the count remains 3.
    surukle(f, f.lbCinsler, u8("Triko"), f.lbCinsler);
    EXPECT_EQ(script.shown(), QStringList{TFrmCinsSecimi::surukleMesaji()});
    EXPECT_EQ(metinler(f.lbCinsler).size(), 3);
    EXPECT_EQ(f.lbDepoCinsleri->count(), 0);

    surukle(f, f.lbCinsler, u8("Triko"), f.lbDepoCinsleri);
    surukle(f, f.lbDepoCinsleri, u8("Triko"), f.lbCinsler);
    // The entry returned is added at the end. Triko was last before, so the original order is
    // back.
    EXPECT_EQ(metinler(f.lbCinsler), (QStringList{u8("Kumaş"), u8("Aksesuar"), u8("Triko")}));
    // nothing selected on the other side: nothing moves
    f.lbCinsler->setCurrentItem(nullptr);
    // Without a current entry in the source there is nothing to move, and the call must cope with
    // that.
    f.Birak(f.lbDepoCinsleri, f.lbCinsler);
    EXPECT_EQ(f.lbDepoCinsleri->count(), 0);
}

TEST_F(CinsSecimiTest, AStoredCodeThatIsNoKindStaysAndAnEmptyRightListRemovesEveryKind)
{
    exec(QStringLiteral("insert into sss_pr_depocinsleri (depokod, cinskod) values ('D1', 'K1')"));
    exec(QStringLiteral("insert into sss_pr_depocinsleri (depokod, cinskod) values ('D1', 'ESKI')"));
    // A row of another warehouse. It has to survive when D1 is saved with no kinds at all.
    exec(QStringLiteral("insert into sss_pr_depocinsleri (depokod, cinskod) values ('D2', 'K1')"));
    DialogScript script;
    TFrmCinsSecimi f;
    f.DepoKod = QStringLiteral("D1");
    f.show();
    EXPECT_EQ(metinler(f.lbCinsler), (QStringList{u8("Aksesuar"), u8("Triko")}));
    // Sorted first, so the check does not depend on the order of the right list. ESKI has no kind
    // and therefore no name, so the code itself is shown.
    QStringList sag = metinler(f.lbDepoCinsleri);
    sag.sort();
    EXPECT_EQ(sag, (QStringList{QStringLiteral("ESKI"), u8("Kumaş")}));
    // "İptal" leaves the kinds
    while (f.lbDepoCinsleri->count() > 0) {
        // Each drop needs a current entry, so the first row is selected again every time. The loop
        // ends because every drop takes one entry away, ESKI included.
        f.lbDepoCinsleri->setCurrentRow(0);
        f.Birak(f.lbCinsler, f.lbDepoCinsleri);
    }
    f.BtnIptal->click();
    // K1 and ESKI are both still stored: moving entries changes only the lists, and the table is
    // written by BtnTamam.
    EXPECT_EQ(kayitlar().size(), 2);
    TFrmCinsSecimi g;
    g.DepoKod = QStringLiteral("D1");
    g.show();
    while (g.lbDepoCinsleri->count() > 0) {
        g.lbDepoCinsleri->setCurrentRow(0);
        g.Birak(g.lbCinsler, g.lbDepoCinsleri);
    }
    g.BtnTamam->click();
    EXPECT_TRUE(kayitlar().isEmpty());
    EXPECT_EQ(satir("sss_pr_depocinsleri", QStringLiteral("depokod = 'D2'")), 1);
}

TEST_F(CinsSecimiTest, AFailedSaveSaysWhyKeepsTheDialogOpenAndTheKindsAsTheyWere)
{
    exec(QStringLiteral("insert into sss_pr_depocinsleri (depokod, cinskod) values ('D1', 'T1')"));
    // From here on inserts into the table fail while deletes would still work. T1 being there at
    // the end shows that a save which removed the old rows first is taken back as a whole.
    bozuk(QStringLiteral("sss_pr_depocinsleri"), "INSERT");
    DialogScript script;
    TFrmCinsSecimi f;
    f.DepoKod = QStringLiteral("D1");
    f.show();
    surukle(f, f.lbCinsler, u8("Kumaş"), f.lbDepoCinsleri);
    f.BtnTamam->click();
    // Only the beginning is compared, since the rest is the database's own error text.
    EXPECT_TRUE(script.lastShown().startsWith(u8("Kayıt Tamamlanamadı!\nEDatabaseError ... "))) << qPrintable(script.lastShown());
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(kayitlar(), QStringList{QStringLiteral("T1")});
}
