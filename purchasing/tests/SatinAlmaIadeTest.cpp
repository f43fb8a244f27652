/*
 * Runs the purchase forms against a test database and checks what they store, which invoice form
 * they open and what they take over from a sales document. The invoice forms are replaced by a
 * fake dialog that, when run, notes its class, settings, number and title in a shared list instead
 * of showing anything. The tests fill a form through the fixture's helpers, press its buttons and
 * read the tables back. Questions are answered by a script, so an answer has to be queued before
 * the call that asks for it.
 */
#include "core/Dm.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "purchasing/SatinAlmaFatura.h"
#include "purchasing/SatinAlmaIade.h"
#include "purchasing/SatinAlmaService.h"
#include "shell/BaseForm.h"
#include "shell/Screens.h"
#include "stock/movements/tests/StokTestOrtami.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QToolButton>

using namespace talvo;
using talvo::stoktest::StokOrtami;

namespace {

// An invoice form as the purchase documents see it: what it was given when it ran.
struct Acilan {
    QString sinif;
    // Holds only the properties that were set, so a surplus one shows up as an extra key.
    QVariantMap ayarlar;
    int tag = 0;
    QString baslik;
};
// Shared by the fakes and the tests, and therefore cleared before a step whose openings are
// counted.
QList<Acilan> g_acilanlar;

// Stands in for both invoice classes; the class name given at registration tells the openings
// apart.
class SahteFatura : public QDialog {
public:
    SahteFatura(QString sinif, QWidget* parent) : QDialog(parent), m_sinif(std::move(sinif)) {}
    // Replaces the modal loop, so the calling form gets its answer at once and goes on as after a
    // real dialog.
    int exec() override
    {
        Acilan a{m_sinif, {}, tagOf(this), windowTitle()};
        for (const char* p : {"Fatura_Tip", "Tip", "TipHesapNo", "DefaultSistemNo", "DefaultCariNo", "irs", "oc",
                              "glbFaturaHareketTip"})
            if (property(p).isValid())
                a.ayarlar.insert(QLatin1String(p), property(p));
        // Recorded before the hook runs, so the entry shows the dialog as it was opened.
        g_acilanlar << a;
        if (sonra)
            sonra();
        return Accepted;
    }
    // Plays the user's work in the open dialog. It is static because the dialog is created through
    // the registered factory and the test holds no pointer to it.
    inline static std::function<void()> sonra;

private:
    QString m_sinif;
};

class SatinAlmaIadeTest : public StokOrtami {
protected:
    void SetUp() override
    {
        StokOrtami::SetUp();
        // Removed so that nothing an earlier run left in the file can reach these forms.
        QFile::remove(formsIniPath());
        // The counters hold the last number used: the next return is shown as 500.
        sayac("SevkHareketNo", 499);
        sayac("MalGirisHareketNo", 100);
        // Buying and selling rate are equal, so the results do not depend on which of them is
        // read.
        for (const auto& [pb, k] : {std::pair{"USD", 30.0}, std::pair{"EUR", 33.0}, std::pair{"GBP", 39.0}})
            exec("insert into kurlar (tarih, parabirimi, aliskur, satiskur) values (current_date, :p, :k, :k)",
                 {{"p", pb}, {"k", k}});
        g_acilanlar.clear();
        for (const char* s : {"TFrmSerbestFatura", "TFrmSSSFatura"}) {
            const QString sinif = QLatin1String(s);
            // The name is captured by value, since the factory is called long after this loop has
            // ended.
            Screens::add(sinif, [sinif](QWidget* parent) -> QWidget* { return new SahteFatura(sinif, parent); });
        }
    }
    void TearDown() override
    {
        Screens::remove(QStringLiteral("TFrmSerbestFatura"));
        Screens::remove(QStringLiteral("TFrmSSSFatura"));
        // The hook may capture a test's locals by reference, so it must not outlive that test.
        SahteFatura::sonra = nullptr;
        StokOrtami::TearDown();
    }
    // Brings a form to a new document for account S0001 and warehouse D1. A failed ASSERT leaves
    // only this helper, not the calling test.
    void yeni(TFrmSatinAlma& f, const char* pb = "TL")
    {
        f.show();
        f.BtnEkleClick();
        ASSERT_EQ(f.TFBaseHareket::glbDurum, TFBaseHareket::Ekle);
        f.EdtCariNo->setText(QStringLiteral("S0001"));
        ASSERT_TRUE(f.EdtCariNoExit());
        f.EdtDepoNo->setText(QStringLiteral("D1"));
        // Setting the text from code closes no drop-down list, so the close-up handler is called
        // by hand afterwards.
        f.chb_ParaBirimi->setCurrentText(QLatin1String(pb));
        f.chb_ParaBirimiPropertiesCloseUp();
    }
    // Fills a line directly in the table and leaves it unposted; the caller posts it or goes
    // straight to saving.
    int satir(TFrmSatinAlma& f, const char* barkod, double miktar, double net)
    {
        // If the grid already has a new row open, that one is filled instead of inserting another.
        const int row = f.dbgTV->isNewRow() ? f.dbgTV->currentRow() : f.dbgTV->insertRow();
        f.mt->setValue(row, QStringLiteral("BarkodNo"), QLatin1String(barkod));
        f.mt->setValue(row, QStringLiteral("Miktar"), miktar);
        f.mt->setValue(row, QStringLiteral("BCode"), net);
        return row;
    }
    double hucre(TFrmSatinAlma& f, int row, const char* alan) { return f.mt->value(row, QLatin1String(alan)).toDouble(); }
};

// Follows one return from entry through saving to deletion. The document number shown while adding
// is provisional, as saving draws the real one, whereas the waybill number keeps its first value.
TEST_F(SatinAlmaIadeTest, GbpReturnIsStoredWithItsWaybillNumberAndOnlyItsHeaderIsDeleted)
{
    DialogScript d;
    TFrmSatinAlmaIade f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("SATIN ALMA IADE"));
    EXPECT_EQ(f.Tag, 242000);
    yeni(f, "GBP");
    EXPECT_EQ(f.Edthareketno->text(), QStringLiteral("500"));
    EXPECT_EQ(f.EdtIrsaliyeNo->text(), QStringLiteral("500"));
    EXPECT_FALSE(f.EdtIrsaliyeNo->isReadOnly());
    satir(f, "8690000000011", 2, 10);
    EXPECT_DOUBLE_EQ(hucre(f, 0, "Tutar"), 20);
    f.dbgTV->postRow();
    satir(f, "8690000000028", 1, 0);
    f.dbgTV->postRow();
    sayac("SevkHareketNo", 500);   // another outgoing document drew 500 meanwhile
    // Saving finds the counter at 500 and moves on to 501; the waybill number stays 500, as the
    // stored header shows.
    f.BtnKaydetClick();
    ASSERT_EQ(f.TFBaseHareket::glbDurum, TFBaseHareket::Gozat) << d.lastShown().toStdString();
    EXPECT_EQ(f.Edthareketno->text(), QStringLiteral("501"));
    SqlQuery h = dm->DbBaglanti.query(
        QStringLiteral("select irsaliyeno, kayit_form, parabirimi from sss_hr_basalisiade where hareketno=501"));
    h.exec();
    ASSERT_TRUE(h.next());
    EXPECT_EQ(h.value(0).toString().trimmed(), QStringLiteral("500"));
    EXPECT_EQ(h.value(1).toInt(), 242000);
    EXPECT_EQ(h.value(2).toString().trimmed(), QStringLiteral("GBP"));
    SqlQuery q = dm->DbBaglanti.query(QStringLiteral(
        "select tl_tutar, usd_tutar, eur_tutar, gbp_tutar, parabirimi, siparisno, tutar from sss_hr_detalisiade "
        "where hareketno=501 order by sirano"));
    q.exec();
    ASSERT_TRUE(q.next());
    // 20 GBP at 39 are 780 TL; divided by 30 that makes 26 USD, and by 33 it makes 23.64 EUR.
    EXPECT_DOUBLE_EQ(q.value(0).toDouble(), 780);
    EXPECT_DOUBLE_EQ(q.value(1).toDouble(), 26);
    EXPECT_DOUBLE_EQ(q.value(2).toDouble(), 23.64);
    EXPECT_DOUBLE_EQ(q.value(3).toDouble(), 20);
    EXPECT_EQ(q.value(4).toString().trimmed(), QStringLiteral("GBP"));
    EXPECT_EQ(q.value(5).toInt(), 0);
    ASSERT_TRUE(q.next());
    EXPECT_DOUBLE_EQ(q.value(6).toDouble(), 0) << "a line priced 0 is stored";
    EXPECT_EQ(q.value(5).toInt(), 0);

    // a negative quantity is refused, nothing written
    SatinAlmaService s(*dm, satinAlmaIadesi());
    // Dereferenced without a check: this relies on 501 having been stored above.
    StokBelgesi b = *s.oku(501);
    b.satirlar[0].miktar = -1;
    EXPECT_THROW(s.kaydet(b, true), StokRed);
    // The refused save uses up no number, so the counter still reads 501.
    EXPECT_EQ(sayacDegeri("SevkHareketNo"), 501);

    // delete: the header only
    d.answer(DlgButton::Yes);
    f.BtnSilClick();
    // Deleting sets the silindi flag; the header row itself stays, and so do both lines.
    EXPECT_EQ(scalar("select silindi from sss_hr_basalisiade where hareketno=501").toInt(), 1);
    EXPECT_EQ(scalar("select count(*) from sss_hr_detalisiade where hareketno=501").toInt(), 2);

    // the unpriced purchase return's document is not changed here
    const int fiyatsiz = hareket("D1", "X", "", -2);
    // The kayit_form differs from this form's own 242000, which makes the document one of another
    // form.
    exec("update sss_hr_basalisiade set kayit_form=152800 where hareketno=:n", {{"n", fiyatsiz}});
    // Reading such a document is allowed; changing and deleting it are turned down.
    ASSERT_TRUE(f.KayitOku(fiyatsiz));
    d.clearShown();
    f.BtnDegistirClick();
    f.BtnSilClick();
    // One message for each of the two buttons.
    EXPECT_EQ(d.shown().size(), 2);
    EXPECT_EQ(f.TFBaseHareket::glbDurum, TFBaseHareket::Gozat);
}

// Covers the combinations of receipt or return, invoice or waybill, and already recorded or not. A
// recorded one opens TFrmSerbestFatura with its system number, a missing one opens TFrmSSSFatura
// with the account.
TEST_F(SatinAlmaIadeTest, EightOpeningsOfTheInvoiceForms)
{
    struct Beklenen {
        bool iade, irsaliye, kayitli;
        const char* form;
        int no;
        QVariantMap ayarlar;
        const char* baslik;
    };
    const QString ac = QStringLiteral("AlisHesapNo");
    // glbFaturaHareketTip follows receipt or return alone, AF or AI. Tip is IRS for waybills and
    // is absent for a new invoice; oc goes with the invoices, irs with a new waybill.
    const Beklenen tablo[] = {
        {false, false, true, "TFrmSerbestFatura", 161100,
         {{"Fatura_Tip", "MalGiris"}, {"Tip", "AF"}, {"TipHesapNo", ac}, {"DefaultSistemNo", "77"}, {"oc", 1},
          {"glbFaturaHareketTip", "AF"}}, ""},
        {false, false, false, "TFrmSSSFatura", 162100,
         {{"Fatura_Tip", "MalGiris"}, {"TipHesapNo", ac}, {"DefaultCariNo", "S0001"}, {"oc", 1},
          {"glbFaturaHareketTip", "AF"}}, "STOK FATURA"},
        {false, true, true, "TFrmSerbestFatura", 161520,
         {{"Fatura_Tip", "MalGiris"}, {"Tip", "IRS"}, {"TipHesapNo", ac}, {"DefaultSistemNo", "77"},
          {"glbFaturaHareketTip", "AF"}}, ""},
        {false, true, false, "TFrmSSSFatura", 162100,
         {{"Fatura_Tip", "MalGiris"}, {"Tip", "IRS"}, {"TipHesapNo", ac}, {"DefaultCariNo", "S0001"}, {"irs", 1},
          {"glbFaturaHareketTip", "AF"}}, "STOK FATURA"},
        {true, false, true, "TFrmSerbestFatura", 161300,
         {{"Fatura_Tip", "AlisIade"}, {"Tip", "AI"}, {"TipHesapNo", ac}, {"DefaultSistemNo", "77"}, {"oc", 1},
          {"glbFaturaHareketTip", "AI"}}, ""},
        {true, false, false, "TFrmSSSFatura", 162300,
         {{"Fatura_Tip", "AlisIade"}, {"TipHesapNo", ac}, {"DefaultCariNo", "S0001"}, {"oc", 1},
          {"glbFaturaHareketTip", "AI"}}, "STOK FATURA"},
        {true, true, true, "TFrmSerbestFatura", 161530,
         {{"Fatura_Tip", "AlisIade"}, {"Tip", "IRS"}, {"TipHesapNo", ac}, {"DefaultSistemNo", "77"},
          {"glbFaturaHareketTip", "AI"}}, ""},
        {true, true, false, "TFrmSSSFatura", 162300,
         {{"Fatura_Tip", "AlisIade"}, {"Tip", "IRS"}, {"TipHesapNo", ac}, {"DefaultCariNo", "S0001"}, {"irs", 1},
          {"glbFaturaHareketTip", "AI"}}, "STOK FATURA"},
    };
    DialogScript d;
    for (const Beklenen& b : tablo) {
        // Names the table row in a failure, as the checks below are the same for all of them.
        SCOPED_TRACE(::testing::Message() << b.iade << b.irsaliye << b.kayitli);
        std::unique_ptr<TFrmSatinAlma> f(b.iade ? new TFrmSatinAlmaIade : new TFrmSatinAlma);
        yeni(*f);
        satir(*f, "8690000000011", 1, 10);
        f->BtnKaydetClick();
        ASSERT_EQ(f->TFBaseHareket::glbDurum, TFBaseHareket::Gozat) << d.lastShown().toStdString();
        const qint64 no = f->Edthareketno->text().toLongLong();
        const char* bas = b.iade ? "sss_hr_basalisiade" : "sss_hr_basmalgiris";
        // Waybills are recorded in this table, so the rows of the previous turn must go: they
        // would also clash with the 77 and 78 used again here.
        exec("delete from om_hr_basfatura");
        // An invoice is recorded as a link in the document's own header, while a waybill is a row
        // of om_hr_basfatura that lists the document's number in originidler, followed by a comma.
        if (b.kayitli && !b.irsaliye)
            dm->DbWrite.exec(QStringLiteral("update %1 set link_faturasistemno=77 where hareketno=:n").arg(QLatin1String(bas)),
                             {{QStringLiteral("n"), no}});
        if (b.kayitli && b.irsaliye)
            exec("insert into om_hr_basfatura (sistemno, tip, origintablo, originidler, silindi) "
                 "values (77, 'IRS', 'IRSALIYE', :o, 0)",
                 {{"o", QString::number(no) + u','}});
        // a deleted waybill is none
        if (!b.kayitli && b.irsaliye)
            exec("insert into om_hr_basfatura (sistemno, tip, origintablo, originidler, silindi) "
                 "values (78, 'IRS', 'IRSALIYE', :o, 1)",
                 {{"o", QString::number(no) + u','}});
        // Emptied right before the click, so that the count of 1 below belongs to this click.
        g_acilanlar.clear();
        // the invoicing form invoices the document while it is open: the reload shows it
        SahteFatura::sonra = [&] {
            // Only the turns that open a new invoice write a link. The form cannot know 91 before
            // the dialog runs, so finding it afterwards proves that the document was read again.
            if (!b.kayitli && !b.irsaliye)
                dm->DbWrite.exec(QStringLiteral("update %1 set link_faturasistemno=91 where hareketno=:n").arg(QLatin1String(bas)),
                                 {{QStringLiteral("n"), no}});
        };
        (b.irsaliye ? f->BtnIrsaliye : f->BtnFatura)->click();
        ASSERT_EQ(g_acilanlar.size(), 1);
        EXPECT_EQ(g_acilanlar[0].sinif, QLatin1String(b.form));
        EXPECT_EQ(g_acilanlar[0].tag, b.no);
        EXPECT_EQ(g_acilanlar[0].baslik, QString::fromUtf8(b.baslik));
        QVariantMap beklenen = b.ayarlar;
        // Compared as text, since a number such as 77 may arrive as an integer or as a string.
        for (auto it = beklenen.begin(); it != beklenen.end(); ++it)
            EXPECT_EQ(g_acilanlar[0].ayarlar.value(it.key()).toString(), it.value().toString()) << it.key().toStdString();
        // Equal key lists mean that nothing beyond the table was set; the map keeps its keys
        // sorted, so the order in which they were set does not matter.
        EXPECT_EQ(g_acilanlar[0].ayarlar.keys(), beklenen.keys());
        EXPECT_EQ(f->TFBaseHareket::glbDurum, TFBaseHareket::Gozat);
        EXPECT_EQ(f->Edthareketno->text().toLongLong(), no);
        if (!b.kayitli && !b.irsaliye) {
            EXPECT_EQ(f->Link_FaturaSistemNo, 91);
        }

        // while adding, neither button does anything
        f->BtnEkleClick();
        // Drops the opening noted above, so an entry found after the two calls could only come
        // from them.
        g_acilanlar.clear();
        f->BtnFaturaClick();
        f->BtnIrsaliyeClick();
        EXPECT_TRUE(g_acilanlar.isEmpty());
    }

    // without the invoicing form's right: its message, nothing opens, nothing is read again
    depoYetkisi({QStringLiteral("D1")});
    TFrmSatinAlmaIade f;
    f.show();
    // The waybill turns of the loop left returns without an invoice link, so there is one to find;
    // coalesce treats a NULL link like 0.
    ASSERT_TRUE(f.KayitOku(scalar("select max(hareketno) from sss_hr_basalisiade where coalesce(link_faturasistemno, 0)=0")
                               .toLongLong()));
    d.clearShown();
    f.BtnFaturaClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("Fatura Satın Alma İadesi Ekranına Yetkiniz Bulunmamaktadır."));
    // The list was emptied in the last turn of the loop, so an entry here could only come from
    // this click.
    EXPECT_TRUE(g_acilanlar.isEmpty());
}

// Takes the lines of a sales document into a new receipt. The attempts that must change nothing
// come first, while the receipt is still empty, then the valid one, then a number that cannot be
// read.
TEST_F(SatinAlmaIadeTest, SalesLinesAreTakenOverInTheirPricesWithoutTheirOrder)
{
    exec("insert into sss_hr_bassevk (hareketno, carino, depokod, tarih, parabirimi) values (31, 'M0007', 'D1', "
         "current_date, 'TL')");
    exec("insert into sss_hr_bassevk (hareketno, carino, depokod, tarih, parabirimi) values (32, 'M0007', 'D1', "
         "current_date, 'USD')");
    // Order number 12 is written on each source line, so a 0 in the result shows that it is not
    // taken over.
    const auto sevk = [&](int no, int sira, const char* stok, const char* barkod, double miktar, const char* pb,
                          double liste, double bcode, double bf) {
        exec("insert into sss_hr_detsevk (hareketno, sirano, stokkod, barkodno, modelkod, miktar, siparisno, "
             "parabirimi, listefiyat, bcode, birimfiyat) values (:n, :s, :k, :b, 'KZK', :m, 12, :pb, :l, :bc, :bf)",
             {{"n", no}, {"s", sira}, {"k", stok}, {"b", barkod}, {"m", miktar}, {"pb", pb}, {"l", liste},
              {"bc", bcode}, {"bf", bf}});
    };
    // The first line has its whole price in birimfiyat, the second splits it into 5 and 40, and
    // the document in USD does not fit a TL receipt.
    sevk(31, 1, "X", "8690000000011", 2, "TL", 100, 0, 90);
    sevk(31, 2, "Y", "8690000000028", 3, "TL", 50, 5, 40);
    sevk(32, 1, "X", "8690000000011", 1, "USD", 10, 0, 9);
    DialogScript d;
    TFrmSatinAlma f;
    f.show();
    f.BtnSatisAktarClick();   // not adding: nothing asked
    yeni(f);
    // An answer without a value stands for a cancelled question.
    d.answerText(std::nullopt);
    f.BtnSatisAktarClick();
    d.answerText(QStringLiteral("32"));
    f.BtnSatisAktarClick();
    // Neither the cancelled question nor the USD document has filled the open line.
    EXPECT_EQ(f.mt->value(0, QStringLiteral("StokKod")).toString(), QString());
    d.answerText(QStringLiteral("31"));
    f.BtnSatisAktarClick();
    // Two rows, not three: the empty line that was open for entry does not remain.
    ASSERT_EQ(f.mt->rowCount(), 2) << d.shown().join(u'|').toStdString();
    EXPECT_EQ(f.mt->value(0, QStringLiteral("StokKod")).toString(), QStringLiteral("X"));
    EXPECT_EQ(f.mt->value(0, QStringLiteral("SiparisNo")).toInt(), 0);
    EXPECT_DOUBLE_EQ(hucre(f, 0, "ListeFiyat"), 100);
    // BCode is the sum of both source prices: 0 + 90 here and 5 + 40 = 45 in the second row.
    // BirimFiyat keeps its own part alone, and the amount is 2 x 90 = 180.
    EXPECT_DOUBLE_EQ(hucre(f, 0, "BCode"), 90);
    EXPECT_DOUBLE_EQ(hucre(f, 0, "BirimFiyat"), 90);
    EXPECT_DOUBLE_EQ(hucre(f, 0, "Tutar"), 180);
    EXPECT_DOUBLE_EQ(hucre(f, 1, "BCode"), 45);
    EXPECT_DOUBLE_EQ(hucre(f, 1, "BirimFiyat"), 40);
    EXPECT_DOUBLE_EQ(hucre(f, 1, "Miktar"), 3);
    EXPECT_EQ(f.mt->value(1, QStringLiteral("SiraNo")).toInt(), 2);
    d.answerText(QStringLiteral("3x"));
    // The button is clicked here rather than its method called, so the error takes the way through
    // the button's connection and ends as a message.
    f.BtnSatisAktar->click();
    EXPECT_TRUE(d.lastShown().contains(QStringLiteral("'3x' geçerli bir tam sayı değil.")));
    // The lines taken over before are still there after the failed attempt.
    EXPECT_EQ(f.mt->rowCount(), 2);
}

} // namespace
