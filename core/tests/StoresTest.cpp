// Deletion log, reconciliation date, user stores and the retail-customer export.
#include "core/tests/DmFixture.h"
#include "platform/Errors.h"
#include "platform/GridView.h"
#include "platform/Settings.h"
#include "platform/testing/EnvVar.h"
#include "platform/testing/Workbooks.h"

#include <QFile>
#include <QTemporaryDir>

using namespace talvo;

namespace {

// These tests drive the data module against the test database and check what it returns, what it
// stores and, for the export, what it writes to disk. Where a user has several stores the module
// asks through a lookup window; a static hook is pointed at a test object that answers at once and
// records the question. The hook is set before each fixture test and cleared after it. Log rows
// can be written only inside a write transaction, so that they are kept or lost together with the
// save they belong to.
QString u8(const char* s) { return QString::fromUtf8(s); }

// The store lookup: answers from the test and records the statement it was given.
class MagazaSecimi : public TDm::ArabulPencere {
public:
    MagazaSecimi() : grid(new GridView(&form, QStringLiteral("dbg"))) { grid->addColumn(QStringLiteral("c1"), QStringLiteral("Magazakod")); }
    GridView* aramaIzgarasi() override { return grid; }
    QWidget* pencere() override { return &form; }
    void AramaHazirla(int, const QString&, bool) override {}
    // Returns the prepared answer without opening a window, so the test never waits for input. The
    // counter lets a test show that no question was asked.
    TDm::ArabulSonuc Goster(const QString& sql, const QStringList& alanlar, const QString& genislik, const QString&) override
    {
        askedSql = sql;
        askedFields = alanlar;
        askedWidths = genislik;
        ++shown;
        return answer;
    }
    // Has to stay declared before grid: members are initialised in this order, and the grid's
    // constructor is given the form's address.
    QWidget form;
    GridView* grid;
    // Set by the test before the call that leads to Goster; it stays in force until it is
    // replaced.
    TDm::ArabulSonuc answer;
    QString askedSql, askedWidths;
    QStringList askedFields;
    int shown = 0;
};

class StoresTest : public talvo::testing::DmTest {
protected:
    // The hook gives out this fixture's own secim whatever number it is called with, so the test
    // and the module work on the same object.
    void SetUp() override
    {
        DmTest::SetUp();
        TDm::onArabulPenceresi = [this](int) -> TDm::ArabulPencere* { return &secim; };
    }
    // The hook is static and its lambda holds this fixture's address. Left in place, it would
    // point to a destroyed object once the test is over.
    void TearDown() override { TDm::onArabulPenceresi = nullptr; }
    // Each call adds one store to a user; calling it twice for a name makes the user choose.
    void magaza(const QString& kullanici, const QString& kod)
    {
        exec(QStringLiteral("insert into sss_pr_magazakritik (kullaniciadi, magazakod) values (:k, :m)"),
             {{QStringLiteral("k"), kullanici}, {QStringLiteral("m"), kod}});
    }
    MagazaSecimi secim;
};

} // namespace

TEST_F(StoresTest, DeletionLogNumbersAreDrawnInTheSave)
{
    const QDate gun(2026, 3, 10);
    const QTime saat(14, 5, 0);
    QList<qint64> nolar;
    // Both rows are drawn in one transaction, and the second number must follow the first
    // directly.
    dm.writeTransaction([&] {
        nolar << dm.SilinenKayitlar(QStringLiteral("SSS_HR_BASPERAKENDEDEGISIM"), QStringLiteral("ayse"), 12, gun, saat);
        nolar << dm.SilinenKayitlar(QStringLiteral("SSS_HR_BASPERAKENDEIADE"), QStringLiteral("ayse"), 12, gun, saat);
    });
    ASSERT_EQ(nolar.size(), 2);
    EXPECT_EQ(nolar[1], nolar[0] + 1);
    // a save that fails takes its log row with it
    EXPECT_THROW(dm.writeTransaction([&] {
        dm.SilinenKayitlar(QStringLiteral("SSS_HR_BASSARF"), QStringLiteral("ayse"), 3, gun, saat);
        throw Error(QStringLiteral("silme tamamlanamadı"));
    }),
                 Error);
    // The same call outside a transaction is refused, since its row could then outlive a failed
    // save.
    EXPECT_THROW(dm.SilinenKayitlar(QStringLiteral("SSS_HR_BASSARF"), QStringLiteral("ayse"), 3, gun, saat), Error);
    SqlQuery q = dm.DbBaglanti.query(QStringLiteral(
        "select zhareketno, tablo, kullaniciadi, hareketno, tarih, saat from silinenkayitlar order by zhareketno"));
    q.exec();
    // Numbers are shown relative to the first one drawn, so the test does not depend on where the
    // numbering starts. Exactly two rows also proves that neither refused call left one behind.
    QStringList rows;
    while (q.next())
        rows << QStringLiteral("%1 %2 %3 %4 %5 %6")
                    .arg(q.value(0).toLongLong() - nolar[0])
                    .arg(q.str(QStringLiteral("tablo")), q.str(QStringLiteral("kullaniciadi")), q.str(QStringLiteral("hareketno")),
                         q.value(4).toDate().toString(Qt::ISODate), q.value(5).toTime().toString(Qt::ISODate));
    EXPECT_EQ(rows, (QStringList{QStringLiteral("0 SSS_HR_BASPERAKENDEDEGISIM ayse 12 2026-03-10 14:05:00"),
                                 QStringLiteral("1 SSS_HR_BASPERAKENDEIADE ayse 12 2026-03-10 14:05:00")}));
}

TEST_F(StoresTest, ReconciliationDateOfCustomersAndSuppliers)
{
    // Supplier and customer share card number 0042, so the letter has to select the ledger: S
    // reads kebir 320, M reads 120. A lookup by card number alone could return the wrong date.
    exec(QStringLiteral("insert into om_kr_mskart (kebir, kartno, mutabakattarihi) values ('320', '0042', '2026-01-31')"));
    exec(QStringLiteral("insert into om_kr_mskart (kebir, kartno, mutabakattarihi) values ('120', '0042', '2025-12-31')"));
    exec(QStringLiteral("insert into om_kr_mskart (kebir, kartno) values ('120', '0007')"));
    EXPECT_EQ(dm.Mutabakat(QStringLiteral("S0042")), QDate(2026, 1, 31));
    EXPECT_EQ(dm.Mutabakat(QStringLiteral("M0042")), QDate(2025, 12, 31));
    // A card without a date, an unknown card, another letter and an empty code all give an invalid
    // date and no exception, so callers have to test isValid.
    EXPECT_FALSE(dm.Mutabakat(QStringLiteral("M0007")).isValid());
    EXPECT_FALSE(dm.Mutabakat(QStringLiteral("M9999")).isValid());
    EXPECT_FALSE(dm.Mutabakat(QStringLiteral("K0042")).isValid());
    EXPECT_FALSE(dm.Mutabakat(QString()).isValid());
}

TEST_F(StoresTest, StoresOfAUser)
{
    // A user without store rows gets store 001 as default, while the filter becomes 1=1, which
    // restricts nothing.
    EXPECT_EQ(dm.Magaza(QStringLiteral("ayse")), QStringLiteral("001"));
    EXPECT_EQ(dm.KayitMagaza(QStringLiteral("ayse")), QStringLiteral("1=1"));
    magaza(QStringLiteral("ayse"), QStringLiteral("003"));
    EXPECT_EQ(dm.Magaza(QStringLiteral("ayse")), QStringLiteral("003"));
    // With no store or a single one there is nothing to choose, so the window must not have been
    // opened.
    EXPECT_EQ(secim.shown, 0);

    // The quote in the name tests the statement text handed to the lookup, where it has to be
    // doubled.
    const QString kullanici = QStringLiteral("o'neil");
    magaza(kullanici, QStringLiteral("001"));
    magaza(kullanici, QStringLiteral("005"));
    // The stores come back joined by bare commas, the form MagazaKodLike takes apart again.
    EXPECT_EQ(dm.KayitMagaza(kullanici), QStringLiteral("001,005"));
    secim.answer = {true, 0, {QStringLiteral("005")}};
    EXPECT_EQ(dm.Magaza(kullanici), QStringLiteral("005"));
    EXPECT_TRUE(secim.askedSql.endsWith(QStringLiteral("where mk.kullaniciadi = 'o''neil'")));
    EXPECT_EQ(secim.askedFields.first(), QStringLiteral("Magazakod"));
    EXPECT_EQ(secim.askedWidths, QStringLiteral("50,50"));
    // The answer is declined but still carries a store; the result must be empty and not 001.
    secim.answer = {false, 0, {QStringLiteral("001")}};
    EXPECT_EQ(dm.Magaza(kullanici), QString());
}

TEST(MagazaKodLike, Conditions)
{
    struct Case {
        QString (*f)(const QString&);
        const char* girdi;
        const char* kosul;
    };
    // A trailing comma adds nothing, but an empty entry in the middle becomes a comparison with
    // ''. 1=1 passes through unchanged, so the value for a user without stores works as a
    // condition. The three functions differ in the column they name.
    const Case cases[] = {
        {&TDm::MagazaKodLike, "001,005", "( magaza_kod='001' or magaza_kod='005')"},
        {&TDm::MagazaKodLike, "1=1", "1=1"},
        {&TDm::MagazaKodLike, "003", "( magaza_kod='003')"},
        {&TDm::MagazaKodLike, "001,005,", "( magaza_kod='001' or magaza_kod='005')"},
        {&TDm::MagazaKodLike, "001,,005", "( magaza_kod='001' or magaza_kod='' or magaza_kod='005')"},
        {&TDm::MagazaKodLike, "0'1", "( magaza_kod='0''1')"},
        {&TDm::MagazaKodLike2, "001,005", "( bs.magaza_kod='001' or bs.magaza_kod='005')"},
        {&TDm::MagazaKodLike3, "001", "( magazakod='001')"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.f(QString::fromUtf8(c.girdi)), QString::fromUtf8(c.kosul)) << c.girdi;
}

TEST_F(StoresTest, RetailCustomersExport)
{
    QTemporaryDir klasor;
    // Sends the export into the temporary folder. It is declared after klasor and so is destroyed
    // first, before the folder goes.
    talvo::testing::EnvVar veri("TALVO_DATA_DIR", klasor.path().toUtf8().constData());
    exec(u8("insert into om_kr_musteri (kartno, unvan, il, adres, tel1, cep1, vergino, vergidairesi, semt, ulke, yetkili)"
            " values ('000123', 'Elif Demir', 'Bursa', 'Çekirge Cd. 5', '2240000000', '5320000000', '11111111111', 'Nilüfer', 'Çekirge', 'Türkiye', '')"));
    // Leaves most columns unset, so the export also has to cope with missing values.
    exec(u8("insert into om_kr_musteri (kartno, unvan, il) values ('000124', 'Can Öz', 'İzmir')"));

    QList<std::pair<int, int>> adimlar;
    // cancelled: no file
    EXPECT_EQ(dm.PerakendeMusterilerExcel([&](int n, int t) {
        adimlar.append({n, t});
        return false;
    }),
              QString());
    EXPECT_TRUE(QDir(klasor.path()).entryList(QDir::Files).isEmpty());

    // The cancelled run has recorded steps too, and they would spoil the comparison below.
    adimlar.clear();
    const QString yol = dm.PerakendeMusterilerExcel([&](int n, int t) {
        adimlar.append({n, t});
        return true;
    });
    EXPECT_EQ(yol, QDir(klasor.path()).filePath(QStringLiteral("CariKartListe.xlsx")));
    // One step per customer, counted from 1, with the total as second number.
    EXPECT_EQ(adimlar, (QList<std::pair<int, int>>{{1, 2}, {2, 2}}));
    EXPECT_EQ(QDir(klasor.path()).entryList(QDir::Files), QStringList{QStringLiteral("CariKartListe.xlsx")});

    // Texts are looked up in the shared strings and cell positions in the sheet, because a cell
    // refers to its text by index.
    const QString sheet = talvo::testing::xlsxPart(yol, "xl/worksheets/sheet1.xml");
    const QString strings = talvo::testing::xlsxPart(yol, "xl/sharedStrings.xml");
    // The title spans A to L, 12 columns.
    EXPECT_TRUE(sheet.contains(QStringLiteral("<mergeCell ref=\"A1:L1\"/>")));
    // title in row 1, headers in row 3, customers from row 4
    EXPECT_TRUE(sheet.contains(QStringLiteral("<c r=\"A1\"")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("<c r=\"J3\"")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("<c r=\"J5\"")));
    // Two customers fill rows 4 and 5, so nothing may start in row 6.
    EXPECT_FALSE(sheet.contains(QStringLiteral("<c r=\"A6\"")));
    for (const char* t : {"MUSTERILER", "UNVAN", "VERGİDAİRE", "YETKİLİ", "Elif Demir", "Çekirge Cd. 5", "Can Öz", "İzmir"})
        EXPECT_TRUE(strings.contains(u8(t))) << t;
}
