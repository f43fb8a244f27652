// The accounting reports: Ba/Bs by taxpayer against the company's limit (lines converted and
// rounded before adding, only the four invoice kinds, positive lines, live invoices), the
// account kinds with their 3- and 6-character subtotals over states 1 and 3, and the
// workbook named after the kind of the last run.
#include "platform/CheckCombo.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "platform/SheetReader.h"
#include "reports/BaBsBelgeleri.h"
#include "reports/MuhasebeRaporlar.h"
#include "reports/tests/RaporFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace talvo;
using namespace talvo::testing;

namespace {

// Runs the accounting report form against a test database and checks the rows it lists, the
// workbook it writes and the documents it prints or mails. A test adds invoices or vouchers first,
// lets calistir set the November 2025 range, the kind and the run, then compares the flattened
// rows of the form's table. The file opener is shared static state: SetUp swaps in a recorder, so
// an export leaves its path in acilan, and TearDown puts the former opener back. The tax form and
// letter builders are also checked without the form, from hand-made identities and rows.
class MuhasebeRaporlarTest : public RaporFixture {
protected:
    void SetUp() override
    {
        RaporFixture::SetUp();
        // The opener is static and outlives the test. The lambda captures this, so the old one
        // must be kept here and restored before the fixture is destroyed.
        eskiAcici = TFOnizleme::dosyaAcici();
        TFOnizleme::dosyaAcici() = [this](const QString& p) { acilan << p; };
        // 010 and 011 share a tax number and must fall into one row; 020 has none and still gets
        // its own row. Invoices name these cards with an M in front, as M010.
        for (const auto& [kartno, unvan, vergi] : {std::tuple{"010", "MODA BUTİK", "1111111111"}, {"011", "MODA BUTİK 2", "1111111111"},
                                                   {"020", "EGE ÖRME", ""}})
            exec("insert into om_kr_mskart (kebir, kartno, unvan, vergino) values ('120', :k, :u, :v)",
                 {{"k", QLatin1String(kartno)}, {"u", QString::fromUtf8(unvan)}, {"v", QLatin1String(vergi)}});
    }
    void TearDown() override
    {
        TFOnizleme::dosyaAcici() = eskiAcici;
        RaporFixture::TearDown();
    }
    // Writes one invoice head and one TL detail line per amount, all dated 5 November 2025, inside
    // the range calistir types. The VAT is a fifth of the amount, so 3000 carries 600 and totals
    // 3600. The number serves as both sistemno and faturano and has to differ between calls within
    // a test.
    void fatura(qint64 no, const char* tip, const char* cari, const QList<double>& tutarlar, int silindi = 0)
    {
        exec("insert into om_hr_basfatura (sistemno, tip, faturano, tarih, carino, kur1, kur2, kur3, silindi) "
             "values (:n, :t, :n, :d, :c, 32, 35, 40, :s)",
             {{"n", no}, {"t", QLatin1String(tip)}, {"d", QDate(2025, 11, 5)}, {"c", QLatin1String(cari)}, {"s", silindi}});
        for (double t : tutarlar)
            exec("insert into om_hr_detfatura (sistemno, parabirimi, tutar, kdvtutar) values (:n, 'TL', :t, :k)",
                 {{"n", no}, {"t", t}, {"k", t / 5}});
    }
    // Drives the form through its handlers without showing it. The range and the kind must be set
    // before BtnGosterClick, which does the run. It can be called again on the same form to switch
    // kinds.
    void calistir(TFMuhasebeRaporlar& e, QRadioButton* tur)
    {
        e.cb_tarih->setChecked(true);
        e.rb_AralikClick();
        e.EdtTarih1->setText(QStringLiteral("01.11.2025"));
        e.EdtTarih2->setText(QStringLiteral("30.11.2025"));
        tur->click();
        e.BtnGosterClick();
    }
    // Joins the fields of each row in table order, so the expectations also fix the number and
    // order of the columns. An empty field leaves two bars side by side, as in "EGE ÖRME||2".
    static QStringList satirlar(const MemTable& mt)
    {
        QStringList l;
        for (int r = 0; r < mt.rowCount(); ++r) {
            QStringList s;
            for (int c = 0; c < mt.fieldCount(); ++c)
                s << mt.value(r, c).toString();
            l << s.join(u'|');
        }
        return l;
    }

    TFOnizleme::DosyaAcici eskiAcici;
    QStringList acilan;
};

TEST_F(MuhasebeRaporlarTest, BaGroupsByTaxpayerFromTheCompanysLimit)
{
    fatura(1, "AF", "M010", {3000});
    fatura(2, "SI", "M010", {2000, 1000, -50});   // the negative line never counts
    fatura(3, "AF", "M011", {1500});               // the same taxpayer
    fatura(4, "AF", "M020", {2600});
    fatura(5, "AF", "M020", {2500});
    fatura(6, "SF", "M020", {9000});               // a sale: Bs
    fatura(7, "AF", "M020", {9000}, 1);            // deleted
    TFMuhasebeRaporlar e;
    calistir(e, e.RbBa);
    // M010 and M011 merge under the first card: 3000 + 2000 + 1000 + 1500 = 7500, VAT 1500, three
    // invoices. M020 has 2600 + 2500 = 5100 from two; its sale and its deleted purchase stay out.
    EXPECT_EQ(satirlar(e.mt), (QStringList{"M010|MODA BUTİK|1111111111|3|7500|1500|9000", "M020|EGE ÖRME||2|5100|1020|6120"}));

    // The limit is compared with the amount before VAT: M020 has 5100, under 6000, and drops out
    // although its total with VAT is 6120. The rerun on the same form shows that the setting is
    // read again.
    exec("insert into sispar2 (nitelik, veri) values ('BABSLIMIT', '6000')");
    e.BtnGosterClick();
    EXPECT_EQ(satirlar(e.mt), QStringList{"M010|MODA BUTİK|1111111111|3|7500|1500|9000"});

    calistir(e, e.RbBs);
    EXPECT_EQ(satirlar(e.mt), QStringList{"M020|EGE ÖRME||1|9000|1800|10800"});
    e.BtnExcelClick();
    ASSERT_EQ(acilan, QStringList{dm->VeriYolu + QStringLiteral("Bs.xlsx")});
    const auto s = SheetReader::open(acilan.first());
    // Rows and columns count from 0: the title is in row 1, the headings in row 3, the data start
    // at row 4 and the totals follow the last data row.
    EXPECT_EQ(s->cell(1, 6), QStringLiteral("Bs ( Dönem : 01.11.2025 - 30.11.2025 ) "));
    EXPECT_EQ(s->cell(3, 6), QStringLiteral("TOPTUTAR"));
    EXPECT_EQ(s->cell(4, 0), QStringLiteral("M020"));
    EXPECT_EQ(s->cell(5, 2), QStringLiteral("TOPLAMLAR"));
    EXPECT_DOUBLE_EQ(s->number(5, 6), 10800);
}

// The plan holds a 3-character, a 6-character and two full account numbers, so each voucher line
// could feed its own row and two prefix rows.
TEST_F(MuhasebeRaporlarTest, AccountKindsAddTheirPrefixSubtotalsOverStatesOneAndThree)
{
    for (const char* h : {"191", "191.01", "191.01.00001", "191.01.00002"})
        exec("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values (:h, :u, 1, 1)",
             {{"h", QLatin1String(h)}, {"u", QStringLiteral("KDV ") + QLatin1String(h)}});
    dm->FillHesapPlani();
    fis(QDate(2025, 11, 3), "1", "T", "X", "1", {{"191.01.00001", "TL", 180, 0}, {"320.01.00005", "TL", 0, 180}});
    fis(QDate(2025, 11, 4), "2", "T", "X", "2", {{"191.01.00002", "TL", 50, 0}, {"320.01.00005", "TL", 0, 50}});
    // The vouchers are in TL, so their TL amounts equal the entered ones and can be copied across.
    exec("update om_hr_detfis set borctutartl = borctutar, alacaktutartl = alacaktutar");
    TFMuhasebeRaporlar e;
    calistir(e, e.RbKdv);
    // the state-2 voucher counts in its account's row, not in the subtotals
    EXPECT_EQ(satirlar(e.mt), (QStringList{"191|KDV 191|180|0|180", "191.01|KDV 191.01|180|0|180",
                                           "191.01.00001|KDV 191.01.00001|180|0|180", "191.01.00002|KDV 191.01.00002|50|0|50"}));
    e.BtnExcelClick();
    ASSERT_EQ(acilan, QStringList{dm->VeriYolu + QStringLiteral("Kdv.xlsx")});
    const auto s = SheetReader::open(acilan.first());
    EXPECT_EQ(s->cell(3, 0), QStringLiteral("HESAPNO"));
    EXPECT_EQ(s->cell(8, 1), QStringLiteral("TOPLAMLAR"));
    // 180 + 180 + 180 + 50 = 590: the two prefix rows are added to the two accounts. Four data
    // rows from row 4 put the totals in row 8.
    EXPECT_DOUBLE_EQ(s->number(8, 2), 590) << "subtotal rows included";
    EXPECT_EQ(TFMuhasebeRaporlar::AyBul(11), QStringLiteral("KASIM"));
    // A month outside the year gives an empty name.
    EXPECT_EQ(TFMuhasebeRaporlar::AyBul(13), QString());
}

// A tax number of 10 characters selects the company fields, one of 11 the person's. The builders
// are called directly, so no form or database is needed.
TEST(BaBsBelgeleriTest, ThePersonOrCompanyObjectsFollowTheTaxNumbersLength)
{
    FirmaKimligi sirket{QStringLiteral("Ali Veli"), QStringLiteral("TALVO TEKSTİL A.Ş."), QStringLiteral("0212 555"),
                        QStringLiteral("0212 556"), QStringLiteral("info@talvo.com"), QStringLiteral("1234567890"),
                        QStringLiteral("ŞİŞLİ")};
    const QDate ilk(2025, 11, 1);
    const QMap<QString, QString> form = babsFormNesneleri(sirket, ilk);
    EXPECT_EQ(form.value("EdtVergiNo"), QStringLiteral("1234567890"));
    EXPECT_EQ(form.value("EdtUnvan"), QStringLiteral("TALVO TEKSTİL A.Ş."));
    EXPECT_FALSE(form.contains("EdtTcNo"));
    EXPECT_EQ(form.value("EdtAy"), QStringLiteral("11"));
    EXPECT_EQ(form.value("EdtYil"), QStringLiteral("2025"));
    // Only the tax number differs from the company's, so the switch from title to personal name
    // can come from nothing else.
    FirmaKimligi kisi = sirket;
    kisi.vergino = QStringLiteral("12345678901");
    const QMap<QString, QString> kisiFormu = babsFormNesneleri(kisi, QDate(2025, 3, 1));
    EXPECT_EQ(kisiFormu.value("EdtTcNo"), QStringLiteral("12345678901"));
    EXPECT_EQ(kisiFormu.value("EdtAd"), QStringLiteral("Ali Veli"));
    EXPECT_FALSE(kisiFormu.contains("EdtUnvan"));
    EXPECT_EQ(kisiFormu.value("EdtAy"), QStringLiteral("03"));

    MemTable liste;
    MuhasebeRaporService::alanlar(liste, MuhasebeRaporu::Bs);
    liste.appendRow(QVariantList{"M020", "EGE ÖRME", "12345678901", 2, 5100.5, 1020.1, 6120.6});
    liste.appendRow(QVariantList{"M010", "MODA BUTİK", "1111111111", 3, 7500, 1500, 9000});
    // Each case crosses the firm's own kind with the other party's. An 11-digit number of the
    // listed party goes after the slash and a 10-digit one before it, while the firm's number
    // decides between title and name. The struct keeps a reference, so both identities must
    // outlive the array.
    const struct {
        int satir;
        const FirmaKimligi& firma;
        const char* vergiNo;
        const char* firmaUnvan;
    } durumlar[] = {{0, sirket, " / 12345678901", "TALVO TEKSTİL A.Ş."}, {1, kisi, "1111111111 / ", "Ali Veli"}};
    for (const auto& d : durumlar) {
        const QMap<QString, QString> n = mutabakatNesneleri(d.firma, liste, d.satir, ilk);
        EXPECT_EQ(n.value("EdtVergiNo"), QString::fromUtf8(d.vergiNo));
        EXPECT_EQ(n.value("EdtFirmaUnvan"), QString::fromUtf8(d.firmaUnvan));
        EXPECT_EQ(n.value("EdtAyYil"), QStringLiteral("KASIM - 2025"));
        EXPECT_EQ(n.value("EdtTelFaks"), QStringLiteral("0212 555 / 0212 556"));
    }
    EXPECT_EQ(mutabakatNesneleri(sirket, liste, 0, ilk).value("EdtTutar"), QStringLiteral("5.100,50"));
    EXPECT_EQ(mutabakatNesneleri(sirket, liste, 1, ilk).value("EdtAdet"), QStringLiteral("3"));

    MemTable mtRapor;
    babsFormSatirlari(liste, mtRapor);
    ASSERT_EQ(mtRapor.rowCount(), 2);
    EXPECT_EQ(mtRapor.value(1, "SiraNo").toInt(), 2);
    EXPECT_EQ(mtRapor.value(1, "Unvan").toString(), QStringLiteral("MODA BUTİK"));
    // The country code has no column in the list; babsFormSatirlari supplies it. Row numbers start
    // at 1, so the second row carries 2.
    EXPECT_EQ(mtRapor.value(1, "UlkeKodu").toString(), QStringLiteral("052"));
    EXPECT_EQ(mtRapor.value(0, "BelgeSayisi").toInt(), 2);
}

// Follows the popup from an empty list to a mailed letter. The preview counter tells a refused
// document from a printed one, and sayfa holds the text that was printed.
TEST_F(MuhasebeRaporlarTest, ThePopupPrintsTheListedKindsDocumentsAndMailsTheLetter)
{
    exec("delete from firma");
    exec("insert into firma (firmakodu, firmaadi, firmaunvan, firmavergino, firmavergidairesi) "
         "values ('01', 'Ali Veli', 'TALVO TEKSTİL A.Ş.', '1234567890', 'ŞİŞLİ')");
    dm->glbFirmaKodu = QStringLiteral("01");
    // With 11 characters this number must appear after the slash in the letter.
    exec("update om_kr_mskart set vergino = '12345678901', email = 'ege@ornek.com' where kartno = '020'");
    fatura(1, "SF", "M020", {9000});
    FakeSmtp smtp;
    ASSERT_GT(smtp.port(), 0);
    mailSunucusu(smtp);

    TFMuhasebeRaporlar e;
    DialogScript script;
    e.BsFormu1Click();   // nothing listed yet
    calistir(e, e.RbBs);
    ASSERT_EQ(e.mt.rowCount(), 1);
    e.BaFormu1Click();
    e.BaMutabakt1Click();
    EXPECT_EQ(onizleme, 0) << "Ba documents over a Bs list do nothing";

    // Answers are queued before the click, because the dialogs open and close inside it.
    script.answer(DlgButton::No);
    e.BsFormu1Click();
    ASSERT_EQ(onizleme, 1);
    EXPECT_TRUE(sayfa.contains(QStringLiteral("1234567890")));
    EXPECT_TRUE(sayfa.contains(QStringLiteral("EGE ÖRME")));
    EXPECT_TRUE(sayfa.contains(QStringLiteral("052")));

    // The letter is written for the current row, so one has to be selected first.
    e.dbgTV->setCurrentRow(0);
    script.answer(DlgButton::Yes);
    script.answerText(std::nullopt);   // Cancel sends nothing
    e.BsMutabakat1Click();
    EXPECT_TRUE(smtp.mails().isEmpty());
    EXPECT_EQ(onizleme, 2);
    EXPECT_TRUE(sayfa.contains(QStringLiteral(" / 12345678901")));
    EXPECT_TRUE(sayfa.contains(QStringLiteral("KASIM - 2025")));
    EXPECT_TRUE(sayfa.contains(QStringLiteral("9.000,00")));

    script.answer(DlgButton::Yes);
    script.answerText(QStringLiteral("ege@ornek.com"));
    e.BsMutabakat1Click();
    // ASSERT_EQ leaves the test when it fails, so the settings file is reset before it. The size
    // check in turn guards the first() that follows.
    InstallSettings::setFileForTests({});
    ASSERT_EQ(smtp.mails().size(), 1);
    const MimeIleti ileti = mimeCoz(smtp.mails().first().data);
    EXPECT_EQ(ileti.attachments.keys(), QStringList{QStringLiteral("BsMutabakat.pdf")});
    EXPECT_EQ(ileti.subject, QStringLiteral("# BsMutabakat:0 #"));
}

} // namespace
