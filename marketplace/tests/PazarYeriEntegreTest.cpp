// Marketplace import: the four sheet layouts read into the row table, the computations and
// look-ups on the way, the row-count answers, errors that keep the earlier rows, the kept
// settings, the exemption choice, the save checks and the matching of one row.
#include "marketplace/PazarYeriAktarimService.h"
#include "marketplace/PazarYeriEntegre.h"
#include "marketplace/PazarYeriEslestir.h"
#include "marketplace/PazarYeriEslestirService.h"
#include "platform/CheckCombo.h"
#include "platform/GridView.h"
#include "platform/IniFile.h"
#include "platform/Dialogs.h"
#include "platform/testing/Workbooks.h"
#include "shell/MenuServicePrefs.h"
#include "shell/ArabulDev.h"
#include "shell/tests/DialogTestSupport.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

namespace talvo::testing {
namespace {

// A sheet row with values at 1-based columns; the header row comes first in every sheet.
QVariantList satir(std::initializer_list<std::pair<int, QVariant>> hucreler)
{
    // The list grows up to the highest column named, with invalid QVariants in the gaps, so {{8,
    // 5001}} gives eight entries with the value at index 7. Columns may come in any order, but
    // must be 1 or more, since the index is the column less one.
    QVariantList r;
    for (const auto& [sutun, deger] : hucreler) {
        while (r.size() < sutun)
            r << QVariant();
        r[sutun - 1] = deger;
    }
    return r;
}

QString s(const char* t)
{
    return QString::fromUtf8(t);
}

// Fixture for the import and its screen: a company database with a few stock cards and one
// supplier, an open session and a temporary folder for the sheets. Tests either call the service
// through oku or drive the form made by ekran; DialogScript and whenShown answer the windows that
// a click opens.
class PazarYeriTest : public DialogFixture {
protected:
    void SetUp() override
    {
        DbConnection db(QStringLiteral("setup"));
        db.open(company.params());
        const auto exec = [&](const QString& sql, const QVariantMap& b = {}) { db.exec(sql, b); };
        // KZ7 has a card with a barcode, one without and an inactive one, so each look-up rule
        // picks a different card. AKZ71 contains the text KZ7, which separates a "contains" search
        // from an exact one. The single card of TS1 has a barcode, so a search for a card without
        // one finds nothing.
        for (const auto& [model, stok, barkod, aktif] :
             std::initializer_list<std::tuple<const char*, const char*, const char*, int>>{
                 {"KZ7", "KZ7-SYH-M", "8690001", 1},  {"KZ7", "KZ7-BEJ-S", "", 1},
                 {"AKZ71", "AKZ71-LAC-L", "", 1},     {"KZ7", "KZ7-ESKI", "8690002", 0},
                 {"TS1", "TS1-KRM-M", "8690009", 1}, {"BK2", "BK2-SYH-S", "8690100", 1}})
            exec(QStringLiteral("insert into sss_kr_stokkart (stokkod, modelkod, barkod, aktif) values (:s, :m, :b, :a)"),
                 {{QStringLiteral("s"), s(stok)}, {QStringLiteral("m"), s(model)}, {QStringLiteral("b"), s(barkod)},
                  {QStringLiteral("a"), aktif}});
        // The e-invoice test looks this supplier up by its tax number and expects the account back
        // as S000031.
        exec(QStringLiteral("insert into om_kr_mskart (kebir, kartno, unvan, vergino) values "
                            "('320', '000031', 'TEKSTIL TEDARIK AS', '1234567890')"));
        openSession();
        dm->ExeYolu = dir.path() + QLatin1Char('/');
        // Settings kept from an earlier run would fill the form's fields, so each test starts
        // without the file.
        QFile::remove(formsIniPath());
    }
    void TearDown() override
    {
        // dosyaSec is static and userPrefs() is shared by the whole program, so a value left in
        // either would reach the next test.
        TFPazarYeriEntegre::dosyaSec = nullptr;
        QFile::remove(formsIniPath());
        userPrefs() = {};
        DialogFixture::TearDown();
    }
    QString yol(const char* ad) const { return dir.filePath(QString::fromLatin1(ad)); }
    static QList<QVariantList> baslikli(QList<QVariantList> rows)
    {
        // The header takes sheet row 1, so the first data row is row 2. Row counts and the row
        // numbers in error messages follow from that: two data rows are read with n = 3.
        rows.prepend({QStringLiteral("Başlık")});
        return rows;
    }
    // Reads a sheet through the service as the screen does.
    std::unique_ptr<MemTable> oku(const QString& tip, const QString& dosya, int n, int kdv = 8, const QString& hesap = {})
    {
        // n counts the header row as well. An Error from the service passes through to the test,
        // and the half-filled table is then lost; the test for bad cells calls the service itself
        // to keep it.
        auto mt = std::make_unique<MemTable>();
        PazarYeriAktarimService(*dm).oku(dosya, n, {tip, kdv, hesap}, *mt);
        return mt;
    }
    std::unique_ptr<TFPazarYeriEntegre> ekran(const QString& tip)
    {
        auto f = std::make_unique<TFPazarYeriEntegre>();
        // Tip is set before show(), so the form already knows its mode when it appears; the tests
        // look at enabled parts and columns right after this.
        f->Tip = tip;
        f->Tag = 168100;
        f->show();
        return f;
    }

    QTemporaryDir dir;
};

TEST_F(PazarYeriTest, TrendyolRowsComputeAmountsAndFindTheUnbarcodedStockCard)
{
    const QString dosya = yol("trendyol.xlsx");
    // The amounts come both as Turkish text and as numeric cells, and the last row has a model
    // code of 60 letters.
    writeXlsxCells(dosya, baslikli({
        satir({{8, QStringLiteral("5001")}, {9, s("Ayşe Kaya")}, {11, s("Keten Gömlek")}, {12, s("Cad. No:12/4 Kat-3")},
               {14, QStringLiteral("a@b.com")}, {17, QStringLiteral("KZ7")}, {18, QStringLiteral("3")},
               {22, QStringLiteral("1.080,00")}}),
        satir({{8, 5002.0}, {17, QStringLiteral("TS1")}, {18, 1.0}, {22, 54.0}}),
        satir({{8, 5003.0}, {17, QString(60, QLatin1Char('Z'))}, {18, 1.0}, {22, 10.0}}),
    }));
    const auto mt = oku(PazarYeriAktarimService::kTrendyol, dosya, 4);
    EXPECT_EQ(mt->fieldNames(), (QStringList{"SiparisNo", "Alici", "FaturaAdres", "EPosta", "UrunAdi", "ModelKod",
                                            "StokKod", "Adet", "Bf", "Tutar", "Kdv", "Toplam"}));
    // An ASSERT, since the checks below read rows 0 to 2.
    ASSERT_EQ(mt->rowCount(), 3);
    EXPECT_EQ(mt->value(2, "StokKod").toString(), QString()) << "a model code longer than the column names no card";
    EXPECT_EQ(mt->value(0, "SiparisNo").toInt(), 5001);
    // The full stop, colon, slash and hyphen each turn into a blank, so "Cad. No" ends up with two
    // blanks.
    EXPECT_EQ(mt->value(0, "FaturaAdres").toString(), QStringLiteral("Cad  No 12 4 Kat 3"));
    // The text 1.080,00 is 1080 with VAT at 8: 1080 / 1.08 = 1000, which leaves 80 VAT and 1000 /
    // 3 = 333.3333 for a piece.
    EXPECT_DOUBLE_EQ(mt->value(0, "Tutar").toDouble(), 1000.0);
    EXPECT_NEAR(mt->value(0, "Kdv").toDouble(), 80.0, 1e-9) << "unrounded";
    EXPECT_NEAR(mt->value(0, "Bf").toDouble(), 333.3333, 1e-4);
    EXPECT_EQ(mt->value(0, "StokKod").toString(), QStringLiteral("KZ7-BEJ-S")) << "the card without a barcode";
    // 54 / 1.08 = 50, from a cell that holds a number instead of text.
    EXPECT_DOUBLE_EQ(mt->value(1, "Tutar").toDouble(), 50.0) << "numeric cells read as they are";
    EXPECT_EQ(mt->value(1, "StokKod").toString(), QString()) << "every card of TS1 carries a barcode";
}

TEST_F(PazarYeriTest, TicimaxJoinsTheAddressAndMatchesTheBarcodeAndRate)
{
    QList<QVariantList> rows;
    // Column 35 stays empty between the address and the district. The model code KZ7 alone could
    // also name the card without a barcode, so the barcode in column 53 decides which card is
    // expected.
    rows << satir({{1, 7001.0}, {3, s("Ali Veli")}, {4, QStringLiteral("ali@x.com")}, {34, QStringLiteral("Cad. 5/1")},
                   {36, s("Kadıköy")}, {49, s("Triko Kazak")}, {50, QStringLiteral("KZ7")}, {53, QStringLiteral("8690001")},
                   {55, 2.0}, {57, 240.0}, {59, 20.0}});
    const QString dosya = yol("ticimax.xlsx");
    writeXlsxCells(dosya, baslikli(rows));
    const auto mt = oku(PazarYeriAktarimService::kTicimax, dosya, 2);
    ASSERT_EQ(mt->rowCount(), 1);
    EXPECT_EQ(mt->value(0, "FaturaAdres").toString(), s("Cad  5 1  Kadıköy"));
    EXPECT_EQ(mt->value(0, "StokKod").toString(), QStringLiteral("KZ7-SYH-M"));
    // 240 / 1.20 = 200, and 200 / 2 pieces = 100. The rate of 8 handed to the service would have
    // given 222.22.
    EXPECT_DOUBLE_EQ(mt->value(0, "Tutar").toDouble(), 200.0) << "rate 20 from column 59";
    EXPECT_DOUBLE_EQ(mt->value(0, "Bf").toDouble(), 100.0);
}

TEST_F(PazarYeriTest, FaturaAndEFaturaLayoutsReadTheSameFromXlsxAndXls)
{
    QList<QVariantList> fatura;
    // One data row, though the test asks for rows 2 and 3: the missing row 3 becomes a row of
    // zeros in this layout.
    fatura << satir({{1, 41.0}, {2, QStringLiteral("M000050")}, {3, QStringLiteral("MODA AS")}, {4, QStringLiteral("10.06.2025")},
                     {6, QStringLiteral("KZ7")}, {8, QStringLiteral("KZ7-SYH-M")}, {9, QStringLiteral("600.01")},
                     {11, QStringLiteral("TL")}, {12, 3.0}, {13, 40.0}, {14, 120.0}, {15, 20.0}, {16, 24.0}, {17, 144.0}});
    QList<QVariantList> efatura;
    // The first row gives 4 x 12.5 = 50, VAT at 20 makes 10 and the total 60; its TRY is expected
    // as TL. The second has a tax number no account carries.
    efatura << satir({{1, QStringLiteral("ABC2025000000001")}, {2, QStringLiteral("10.06.2025")}, {3, QStringLiteral("TRY")},
                      {8, 4.0}, {9, 12.5}, {12, 20.0}, {19, QStringLiteral("1234567890")}, {27, 1.0}, {28, QStringLiteral("Kumaş")}})
            << satir({{1, QStringLiteral("X2")}, {3, QStringLiteral("USD")}, {8, 1.0}, {9, 10.0}, {19, QStringLiteral("999")}});
    // The same cells go through both writers, so the old and the new workbook format have to give
    // equal tables.
    for (const bool eski : {false, true}) {
        SCOPED_TRACE(eski ? "xls" : "xlsx");
        const QString f1 = yol(eski ? "fatura.xls" : "fatura.xlsx"), f2 = yol(eski ? "efatura.xls" : "efatura.xlsx");
        (eski ? writeXlsCells : writeXlsxCells)(f1, baslikli(fatura));
        (eski ? writeXlsCells : writeXlsxCells)(f2, baslikli(efatura));

        const auto a = oku(PazarYeriAktarimService::kFatura, f1, 3);
        ASSERT_EQ(a->rowCount(), 2) << "an empty row comes in with zeros";
        // sorted on the first column: the empty row first
        EXPECT_EQ(a->value(0, "SiparisNo").toInt(), 0);
        EXPECT_EQ(a->value(0, "CariNo").toString(), QString());
        // The filled row is sheet row 2 but table row 1, as order number 0 sorts before 41.
        EXPECT_EQ(a->value(1, "SiparisNo").toInt(), 41);
        EXPECT_EQ(a->value(1, "HesapNo").toString(), QStringLiteral("600.01"));
        EXPECT_EQ(a->value(1, "Oran").toInt(), 20);
        EXPECT_DOUBLE_EQ(a->value(1, "Toplam").toDouble(), 144.0);

        // The last argument is the account chosen on the screen; it comes back in HesapNo below.
        const auto b = oku(PazarYeriAktarimService::kEFatura, f2, 3, 8, QStringLiteral("320.01.001"));
        ASSERT_EQ(b->rowCount(), 2);
        EXPECT_EQ(b->value(0, "Pb").toString(), QStringLiteral("TL"));
        EXPECT_DOUBLE_EQ(b->value(0, "Tutar").toDouble(), 50.0);
        EXPECT_DOUBLE_EQ(b->value(0, "Kdv").toDouble(), 10.0);
        EXPECT_DOUBLE_EQ(b->value(0, "Toplam").toDouble(), 60.0);
        EXPECT_EQ(b->value(0, "FaturaNo").toString(), b->value(0, "Aciklama").toString());
        // The prefix S goes with ledger account 320; the rest is the card number 000031.
        EXPECT_EQ(b->value(0, "CariNo").toString(), QStringLiteral("S000031"));
        EXPECT_EQ(b->value(0, "CariUnvan").toString(), QStringLiteral("TEKSTIL TEDARIK AS"));
        EXPECT_EQ(b->value(0, "HesapNo").toString(), QStringLiteral("320.01.001"));
        EXPECT_EQ(b->value(1, "Pb").toString(), QStringLiteral("USD"));
        EXPECT_EQ(b->value(1, "CariNo").toString(), QString()) << "no account carries that tax number";
        EXPECT_EQ(b->value(1, "CariUnvan").toString(), QString());
    }
}

TEST_F(PazarYeriTest, BadCellsEndTheImportAtTheirRowKeepingTheRowsBefore)
{
    // kalan is the number of rows left after the error. yer is the start of the message, so the
    // wording after the place is not pinned here.
    struct Durum {
        const char* ad;
        QString tip;
        QList<QVariantList> rows;
        int kalan;
        QString yer;
    };
    // The three cells that can fail are the parameters; the model code stays good.
    const auto trendyol = [](QVariant siparis, QVariant adet, QVariant toplam) {
        return satir({{8, siparis}, {17, QStringLiteral("KZ7")}, {18, adet}, {22, toplam}});
    };
    // Sheet rows run one ahead of the data rows, so the fourth order is reported as row 5. In text
    // the full stop groups thousands, so 12.5 is refused where the numeric cell 10.0 is read. A
    // quantity of 0 is reported without a column, as the price of a piece has nothing to be
    // divided by. A blank row stops this layout at its order number, while the invoice layout
    // takes it as zeros.
    const QList<Durum> durumlar = {
        {"order number 12A", PazarYeriAktarimService::kTrendyol,
         {trendyol(1.0, 1.0, 10.0), trendyol(2.0, 1.0, 10.0), trendyol(3.0, 1.0, 10.0), trendyol(QStringLiteral("12A"), 1.0, 10.0)},
         3, QStringLiteral("Excel satır 5, sütun H")},
        {"amount text 12.5", PazarYeriAktarimService::kTrendyol,
         {trendyol(1.0, 1.0, 10.0), trendyol(2.0, 1.0, QStringLiteral("12.5"))}, 1, QStringLiteral("Excel satır 3, sütun V")},
        {"quantity 0", PazarYeriAktarimService::kTrendyol, {trendyol(1.0, 0.0, 10.0)}, 0, QStringLiteral("Excel satır 2:")},
        {"empty row past the end", PazarYeriAktarimService::kTrendyol, {trendyol(1.0, 2.0, 10.0)}, 1,
         QStringLiteral("Excel satır 3, sütun H")},
        {"number cell holding text", PazarYeriAktarimService::kFatura, {satir({{1, 1.0}, {12, QStringLiteral("üç")}})}, 0,
         QStringLiteral("Excel satır 2, sütun L")},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QString dosya = yol("hatali.xlsx");
        // Every case writes to the same name.
        QFile::remove(dosya);
        writeXlsxCells(dosya, baslikli(d.rows));
        MemTable mt;
        try {
            // Six rows reach past the data in every case, the longest having four orders in rows 2
            // to 5, so the faulty row is always among those asked for.
            PazarYeriAktarimService(*dm).oku(dosya, 6, {d.tip, 8, {}}, mt);
            // Reached only when the import returns without an error; the row check below still
            // runs after it.
            ADD_FAILURE() << "no error";
        } catch (const Error& e) {
            EXPECT_TRUE(e.message().startsWith(d.yer)) << e.message().toStdString();
        }
        EXPECT_EQ(mt.rowCount(), d.kalan);
        // A row with a quantity of 0 must not leave an infinite price behind.
        for (int i = 0; i < mt.rowCount(); ++i)
            EXPECT_TRUE(std::isfinite(mt.value(i, "Bf").toDouble()));
    }
}

TEST_F(PazarYeriTest, RowCountAnswersAndCancelsLeaveTheGridAsItWas)
{
    // In metin, nullopt is Cancel and an empty string is OK with nothing typed; in n, nullopt
    // means that nothing is to be read.
    struct Cevap {
        std::optional<QString> metin;
        std::optional<int> n;
    };
    // Empty text and a word both fall back to 10, blanks around a number are dropped, and 1 is
    // accepted although it covers just the header.
    for (const Cevap& c : QList<Cevap>{{std::nullopt, std::nullopt}, {QString(), 10}, {QStringLiteral("kelime"), 10},
                                       {QStringLiteral(" 25 "), 25}, {QStringLiteral("1"), 1}})
        EXPECT_EQ(PazarYeriAktarimService::satirSayisi(c.metin), c.n);

    QList<QVariantList> rows;
    // Twelve orders fill rows 2 to 13, more than the default of 10 takes in, so the default shows
    // up as 9 rows.
    for (int i = 1; i <= 12; ++i)
        rows << satir({{1, double(i)}, {2, QStringLiteral("M%1").arg(i)}});
    const QString dosya = yol("liste.xlsx");
    writeXlsxCells(dosya, baslikli(rows));
    auto f = ekran(PazarYeriAktarimService::kFatura);
    f->EdtExcel->setText(dosya);
    DialogScript script;
    // The answer is queued before the click, because the question is asked while click() is still
    // running.
    script.answerText(QString());
    f->BtnGoster->click();
    ASSERT_EQ(f->mt_Kritik.rowCount(), 9) << "an empty answer reads rows 2 to 10";
    EXPECT_TRUE(f->dbgTV->columnByName(QStringLiteral("dbgTVColumn1"))->isVisible());
    // The invoice layout has 17 fields, so Toplam sits in column 17 and column 18 has nothing to
    // show.
    EXPECT_EQ(f->dbgTV->columnByName(QStringLiteral("dbgTVColumn17"))->fieldName(), QStringLiteral("Toplam"));
    EXPECT_FALSE(f->dbgTV->columnByName(QStringLiteral("dbgTVColumn18"))->isVisible());

    // Cancel has to end the click before the table is touched, unlike the answer 1 further down,
    // which empties it.
    script.answerText(std::nullopt);
    f->BtnGoster->click();
    EXPECT_EQ(f->mt_Kritik.rowCount(), 9) << "Cancel keeps the rows";
    script.answerText(QStringLiteral("1"));
    f->BtnGoster->click();
    EXPECT_EQ(f->mt_Kritik.rowCount(), 0);
    // The field list is set up even when no row is read, so the grid's columns stay bound.
    EXPECT_EQ(f->mt_Kritik.fieldCount(), 17) << "no row, but the mode's fields";

    // A missing file ends as a message on the screen; the error does not leave the click.
    f->EdtExcel->setText(yol("yok.xlsx"));
    script.answerText(QStringLiteral("5"));
    f->BtnGoster->click();
    EXPECT_TRUE(script.lastShown().contains(QStringLiteral("yok.xlsx"))) << script.lastShown().toStdString();
    EXPECT_EQ(f->mt_Kritik.fieldCount(), 17);
}

TEST_F(PazarYeriTest, SettingsSurviveAndOnlyExactlyOneTicksABox)
{
    {
        auto f = ekran(PazarYeriAktarimService::kTrendyol);
        EXPECT_EQ(f->cbKdv->count(), 5);
        // A rate other than 8, so that the reopened form can show that this value is not taken
        // over.
        f->cbKdv->setCurrentText(QStringLiteral("18"));
        f->EdtSatisHesap->setText(QStringLiteral("600.01.001"));
        f->EdtVergiNo->setText(QStringLiteral("1111111111"));
        f->EdtIrsSoyad->setText(QStringLiteral("Yılmaz"));
        f->chbSatisKaydi->setChecked(true);
        // Closing is what writes the settings; the block then destroys the form before the file is
        // read.
        f->close();
    }
    {
        IniFile ini(formsIniPath());
        // The key's name differs from the field's: EdtIrsSoyad is kept under IrsTasiyiciUnvan, and
        // renaming the key would lose the users' saved value.
        EXPECT_EQ(ini.readString(QStringLiteral("PazarYeriEntegre"), QStringLiteral("IrsTasiyiciUnvan")), s("Yılmaz"));
        // A setting added to or dropped from the saved ones changes this count.
        EXPECT_EQ(ini.readSection(QStringLiteral("PazarYeriEntegre")).size(), 13);
        // Puts in a value the form has to read as unticked: only the text 1 ticks the box. The
        // block ends the IniFile before the second form opens.
        ini.writeString(QStringLiteral("PazarYeriEntegre"), QStringLiteral("InternetSatis"), QStringLiteral("true"));
    }
    auto f = ekran(PazarYeriAktarimService::kTrendyol);
    EXPECT_EQ(f->cbKdv->currentText(), QStringLiteral("8")) << "the rate always starts at 8";
    EXPECT_EQ(f->EdtSatisHesap->text(), QStringLiteral("600.01.001"));
    EXPECT_EQ(f->EdtIrsSoyad->text(), s("Yılmaz"));
    EXPECT_TRUE(f->chbSatisKaydi->isChecked());
    EXPECT_FALSE(f->ChbInternetSatis->isChecked()) << "\"true\" is not \"1\"";
}

TEST_F(PazarYeriTest, ModesEnableTheirPartsAndTheSaveChecksComeInOrder)
{
    // An e-invoice is a purchase, so the page of sale settings and the despatch button are off in
    // this mode.
    auto e = ekran(PazarYeriAktarimService::kEFatura);
    EXPECT_FALSE(e->cxPageControl1->isEnabled());
    EXPECT_FALSE(e->BtnIrsaliye->isEnabled());

    auto f = ekran(PazarYeriAktarimService::kTrendyol);
    EXPECT_TRUE(f->BtnIrsaliye->isEnabled());
    DialogScript script;
    // The checks run account, tax number, default customer, and stop at the first one that is
    // missing. Filling in one field at a time brings up the next message.
    f->BtnOnayla->click();
    EXPECT_EQ(script.lastShown(), s("Hesap No Seçiniz!"));
    // Without an active window there is no focus widget at all; the second half accepts that.
    EXPECT_TRUE(f->EdtSatisHesap->hasFocus() || QApplication::focusWidget() == nullptr);
    f->EdtSatisHesap->setText(QStringLiteral("600.01.001"));
    f->BtnOnayla->click();
    EXPECT_EQ(script.lastShown(), s("Vergi No Giriniz!"));
    f->EdtVergiNo->setText(QStringLiteral("1111111111"));
    f->BtnOnayla->click();
    // The customer comes from userPrefs(), which this test leaves empty, so the third check fails
    // as well.
    EXPECT_EQ(script.lastShown(), s("Varsayılan Müşteri Seçili Değil!"));

    auto g = ekran(PazarYeriAktarimService::kFatura);
    // Without this, lastShown() could still return the last message of the form before.
    script.clearShown();
    g->BtnOnayla->click();
    EXPECT_FALSE(script.lastShown().contains(QStringLiteral("Seçiniz!"))) << "the despatch list runs no check";

    // two exemption codes: the message, and no code chosen
    f->chbIhracat->click();
    EXPECT_FALSE(f->chcIhracat->isHidden());
    f->chcIhracat->setChecked(QStringLiteral("301"), true);
    // The popup is not opened here, so its close handler is called by hand; that handler takes the
    // ticked code over into IstisnaKod and IstisnaUnvan.
    f->chcIhracatPropertiesCloseUp();
    EXPECT_EQ(f->IstisnaKod, QStringLiteral("301"));
    // The leading blank is part of the stored text.
    EXPECT_EQ(f->IstisnaUnvan, s(" 11/1-a Mal İhracatı"));
    f->chcIhracat->setChecked(QStringLiteral("302"), true);
    f->chcIhracatPropertiesCloseUp();
    EXPECT_EQ(script.lastShown(), s("Aynı Anda Birden Fazla İstisna Kod Seçilemez!"));
    // Both codes are dropped, also the 301 that was valid a moment ago, so the user has to choose
    // again.
    EXPECT_TRUE(f->IstisnaKod.isEmpty());
    EXPECT_TRUE(f->chcIhracat->checkedCodes().isEmpty());
}

TEST_F(PazarYeriTest, MatchingWritesThePickIntoTheCurrentRowOnly)
{
    const QString dosya = yol("eslestir.xlsx");
    // Both orders have the same model and get the same card at import, so a pick that reached the
    // wrong row would be visible.
    writeXlsxCells(dosya, baslikli({
        satir({{8, 1.0}, {17, QStringLiteral("KZ7")}, {18, 1.0}, {22, 10.0}}),
        satir({{8, 2.0}, {17, QStringLiteral("KZ7")}, {18, 1.0}, {22, 10.0}}),
    }));
    auto f = ekran(PazarYeriAktarimService::kTrendyol);
    // Called before any whenShown handler is in place, so nothing would answer a window if one
    // opened.
    f->StokKodEletir1Click();   // an empty grid opens nothing

    f->EdtExcel->setText(dosya);
    DialogScript script;
    script.answerText(QStringLiteral("3"));
    f->BtnGoster->click();
    ASSERT_EQ(f->mt_Kritik.rowCount(), 2);
    f->dbgTV->setCurrentRow(1);
    QStringList listelenen;
    // Registered before the call, as the matching window is open only while StokKodEletir1Click
    // runs. An ASSERT inside ends just this handler, not the test.
    whenShown([&](QWidget* w) {
        auto* d = qobject_cast<TFPazarYeriEslestir*>(w);
        ASSERT_NE(d, nullptr);
        // The candidates are copied out now; the window and its table are not to be used after the
        // pick.
        for (int i = 0; i < d->mt.rowCount(); ++i)
            listelenen << d->mt.value(i, 0).toString();
        // The first candidate is AKZ71-LAC-L, which differs from the code the row already has, so
        // the write can be seen.
        d->dbgTV->setCurrentRow(0);
        d->dbgDblClick();
    });
    f->StokKodEletir1Click();
    // KZ7-ESKI is missing because it is inactive, and AKZ71-LAC-L is listed because its model
    // contains KZ7.
    EXPECT_EQ(listelenen, (QStringList{"AKZ71-LAC-L", "KZ7-BEJ-S", "KZ7-SYH-M"})) << "contains, active only";
    EXPECT_EQ(f->mt_Kritik.value(1, "StokKod").toString(), QStringLiteral("AKZ71-LAC-L"));
    EXPECT_EQ(f->mt_Kritik.value(0, "StokKod").toString(), QStringLiteral("KZ7-BEJ-S")) << "the other row keeps its code";

    // Leaving by the button must not be taken for a pick, although the grid has a list to pick
    // from.
    whenShown([](QWidget* w) { qobject_cast<TFPazarYeriEslestir*>(w)->BtnCikis->click(); });
    f->StokKodEletir1Click();
    EXPECT_EQ(f->mt_Kritik.value(1, "StokKod").toString(), QStringLiteral("AKZ71-LAC-L")) << "ÇIKIŞ picks nothing";
}

TEST_F(PazarYeriTest, EFaturaMatchingFillsTheAccountAndTheEllipsisListsTheExactModel)
{
    DbConnection db(QStringLiteral("hesap"));
    db.open(company.params());
    db.exec(QStringLiteral("insert into om_kr_hesapplani (hesapno, unvan, aktif) values ('770.01.005', 'GENEL GIDER', 1)"));
    db.close();
    // With the last argument true the model must be equal, so AKZ71 drops out of the list that the
    // double click above had.
    EXPECT_EQ(PazarYeriEslestirService::adaylar(*dm, QStringLiteral("Stok"), QStringLiteral("KZ7"), true),
              (QStringList{"KZ7-BEJ-S", "KZ7-SYH-M"}))
        << "the exact model only";
    // The text is compared as one model code; a comma does not split it into two.
    EXPECT_TRUE(PazarYeriEslestirService::adaylar(*dm, QStringLiteral("Stok"), QStringLiteral("KZ7,TS1"), true).isEmpty());

    const QString dosya = yol("ef.xlsx");
    writeXlsxCells(dosya, baslikli({satir({{1, QStringLiteral("F1")}, {8, 1.0}, {9, 5.0}})}));
    auto f = ekran(PazarYeriAktarimService::kEFatura);
    // A shorter code than that of the account card: 770.01 against 770.01.005. The window has to
    // offer the longer one for the pick below to land in the row.
    f->EdtSatisHesap->setText(QStringLiteral("770.01"));
    f->EdtExcel->setText(dosya);
    DialogScript script;
    script.answerText(QStringLiteral("2"));
    f->BtnGoster->click();
    ASSERT_EQ(f->mt_Kritik.rowCount(), 1);
    f->dbgTV->setCurrentRow(0);
    whenShown([](QWidget* w) {
        auto* d = qobject_cast<TFPazarYeriEslestir*>(w);
        // The same window serves both uses; its label tells that it is listing accounts and not
        // stock cards.
        EXPECT_EQ(d->cxLabel1->text(), QStringLiteral("Hesap"));
        d->dbgTV->setCurrentRow(0);
        d->dbgDblClick();
    });
    f->StokKodEletir1Click();
    EXPECT_EQ(f->mt_Kritik.value(0, "HesapNo").toString(), QStringLiteral("770.01.005"));
    // This layout has no stock code field at all, so the pick has to go to HesapNo.
    EXPECT_EQ(f->mt_Kritik.fieldIndex(QStringLiteral("StokKod")), -1);
}

} // namespace
} // namespace talvo::testing
