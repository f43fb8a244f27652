// The marketplace sales document: loading within the warehouse rights, the receipts and the
// amounts still due, the rates of a stored 0, navigation and the number lookup, and the
// cancellation with a reason that re-checks inside its transaction.
#include "core/Dm.h"
#include "finance/KasaBelgesiArayuz.h"
#include "marketplace/PazarYeri.h"
#include "marketplace/PazarYeriBelgesi.h"
#include "marketplace/PazarYeriFoy.h"
#include "marketplace/PazarYeriSilmeNedeni.h"
#include "marketplace/tests/PazarYeriOrtami.h"
#include "platform/Dialogs.h"
#include "platform/MemTable.h"
#include "platform/testing/TestDb.h"
#include "platform/IniFile.h"
#include "platform/Settings.h"
#include "platform/report/Report.h"
#include "platform/testing/SmtpFake.h"
#include "shell/BaseForm.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Onizleme.h"
#include "shell/Screens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace talvo;

namespace {

// Stands in for the search window. It opens nothing, keeps the SQL and column widths it was given,
// and returns the rows a test put into secilen.
struct SahteArama : TDm::ArabulPencere {
    QWidget w;
    QString sql, genislik;
    QStringList secilen;
    GridView* aramaIzgarasi() override { return nullptr; }
    QWidget* pencere() override { return &w; }
    void AramaHazirla(int, const QString&, bool) override {}
    TDm::ArabulSonuc Goster(const QString& s, const QStringList&, const QString& g, const QString&) override
    {
        sql = s;
        genislik = g;
        // The first value reports a choice, so an empty secilen acts like a search closed without
        // picking.
        return {!secilen.isEmpty(), 0, secilen};
    }
};

// The bank-transfer receipt as the opener sees it: its presets and balance labels.
struct SahteHavale : QDialog, KasaBelgesiArayuz {
    // Static because the opener creates a new form for each opening, and the test has to read the
    // records after that form is gone. They outlive a test too, so a test clears them before use.
    static inline QList<KasaOnAyar> acilan;
    static inline QStringList bakiyeler;
    QLabel* EdCariBakiye = new QLabel(this);
    QLabel* EdTL = new QLabel(this);
    SahteHavale()
    {
        // The labels get object names because the opener knows this form by its interface and can
        // reach the labels by name alone.
        EdCariBakiye->setObjectName(QStringLiteral("EdCariBakiye"));
        EdTL->setObjectName(QStringLiteral("EdTL"));
    }
    void onAyarla(const KasaOnAyar& a) override { acilan << a; }
    int exec() override
    {
        // The texts are taken at exec time, so they show what the opener had filled in before it
        // ran the dialog. Returning at once keeps the test from waiting for a user.
        bakiyeler << EdCariBakiye->text() + QLatin1Char('|') + EdTL->text();
        return 0;
    }
};

// Adds to the base fixture one account, two warehouses, a document counter and the fake search
// window. The helpers below insert sales and receipts directly by SQL, as data that reached the
// database without the form.
class PazarYeriBelgesiTest : public pazaryeritest::PazarYeriOrtami {
protected:
    void SetUp() override
    {
        PazarYeriOrtami::SetUp();
        // The hook is static and captures this fixture, so TearDown must clear it before the
        // fixture is destroyed.
        TDm::onArabulPenceresi = [this](int) -> TDm::ArabulPencere* { return &arama; };
        // The forms show this account as M000050, the number that the documents below carry in
        // carino.
        exec("insert into om_kr_mskart (kebir, kartno, unvan, defaultpb) values ('120', '000050', 'MODA LTD', 'TL')");
        // Works whether or not the base fixture already made the counter row. The next document
        // number drawn is 901.
        exec("update or insert into referanslar (tabloadi, referans, aciklama) values ('SevkHareketNo', 900, '') "
             "matching (tabloadi)");
        for (const char* d : {"D01", "D02"})
            exec("insert into sss_kr_depo (depokod, unvan, flgaktif) values (:d, :d, 1)", {{"d", d}});
    }
    void TearDown() override
    {
        TDm::onArabulPenceresi = nullptr;
        // Puts back a runner that really executes the dialog, because a test may have installed
        // one that captures its own local variables.
        TFPazarYeriSilmeNedeni::calistirici() = [](TFPazarYeriSilmeNedeni& d) { return d.exec(); };
        PazarYeriOrtami::TearDown();
    }
    QVariant scalar(const char* sql) { return dm.DbBaglanti.scalar(QString::fromUtf8(sql)); }
    // A document as the outside source writes it: two lines with the given gross amounts.
    void belge(qint64 no, const char* pb, double k1, double k2, double k3, double t1, double t2,
               const char* depo = "D01", const QDate& tarih = QDate(2026, 12, 10), int silindi = 0)
    {
        // kur1 is the USD rate and kur2 the EUR rate in the amounts checked below. An invoice link
        // of 0 means the sale is not invoiced.
        exec("insert into sss_hr_baspazaryeri (hareketno, id, carino, depokod, magaza_kod, parabirimi, tarih, saat, "
             "kur1, kur2, kur3, ulke, syskullanici, fb_musteri, fb_adres, silindi, link_faturasistemno) values "
             "(:n, :id, 'M000050', :d, '001', :pb, :t, '14:25:31', :k1, :k2, :k3, 'TÜRKİYE', 'ENTEGRASYON', "
             "'AYŞE YILMAZ', 'Bağdat Cd. 5', :s, 0)",
             {{"n", no}, {"id", QStringLiteral("{PY-%1}").arg(no)}, {"d", depo}, {"pb", pb}, {"t", tarih}, {"k1", k1},
              {"k2", k2}, {"k3", k3}, {"s", silindi}});
        int sira = 0;
        // The amounts are gross with 20 percent VAT: 300 becomes 250 net and 50 tax. A zero amount
        // still makes a line, so each document has two.
        for (double t : {t1, t2})
            exec("insert into sss_hr_detpazaryeri (hareketno, sirano, stokkod, miktar, birimfiyat, bcode, parabirimi, "
                 "tutar, kdvoran, kdvtutar, toptutar) values (:n, :s, 'KZ7-SYH-M', 1, :bf, 0.5, :pb, :tutar, 20, :kdv, :t)",
                 {{"n", no}, {"s", ++sira}, {"bf", t / 1.2}, {"pb", pb}, {"tutar", t / 1.2}, {"kdv", t - t / 1.2},
                  {"t", t}});
    }
    void kartTahsilat(qint64 shn, const char* no, const char* pb, double tutar)
    {
        // A receipt is a header and its detail amounts; shn in the header ties it to the sale. The
        // card kind is keyed by a text number, the cheque kind by an integer.
        exec("insert into om_hr_baskkodeme (islemno, parabirimi, tarih, ht, shn) values (:i, :pb, current_date, 1, :shn)",
             {{"i", no}, {"pb", pb}, {"shn", shn}});
        exec("insert into om_hr_detkkodeme (islemno, tutar) values (:i, :t)", {{"i", no}, {"t", tutar}});
    }
    void cekTahsilat(qint64 shn, qint64 bordro, const char* pb, double tutar)
    {
        exec("insert into om_hr_bascek (bordrono, parabirimi, tarih, silindi, ht, shn) values (:b, :pb, current_date, 0, "
             "1, :shn)",
             {{"b", bordro}, {"pb", pb}, {"shn", shn}});
        exec("insert into om_hr_detcekgiris (bordrono, sirano, tutar) values (:b, 1, :t)", {{"b", bordro}, {"t", tutar}});
    }
    // The pointer is used unchecked, so the name must be that of a label the form really has.
    static QString metin(TFrmPazarYeri& f, const char* ad) { return f.findChild<QLabel*>(QLatin1String(ad))->text(); }
    QStringList paneller(TFrmPazarYeri& f)
    {
        // The order is the total in TL, USD and EUR, then the amount still due in the same three
        // currencies.
        QStringList out;
        for (const char* ad : {"lb_TL", "lb_USD", "lb_EUR", "lb_KalanTL", "lb_KalanUsd", "lb_KalanEur"})
            out << metin(f, ad);
        return out;
    }

    SahteArama arama;
};

// Checks how receipts of different kinds and currencies are converted at the document's own rates,
// and that the next load leaves nothing of them behind.
TEST_F(PazarYeriBelgesiTest, ReceiptsMakeThePaymentLineAndTheAmountsStillDue)
{
    // The sale is 300 + 200 = 500 USD. The receipts are 3.200 TL by card and 90 EUR by cheque.
    belge(501, "USD", 32, 36, 40, 300, 200);
    kartTahsilat(501, "K1", "TL", 3200);
    cekTahsilat(501, 71, "EUR", 90);
    DialogScript script;
    TFrmPazarYeri f;
    f.show();
    EXPECT_EQ(f.windowTitle(), "Pazar Yeri");
    EXPECT_TRUE(f.BtnKaydet->isHidden());
    EXPECT_TRUE(f.BtnDegistir->isHidden());
    ASSERT_TRUE(f.KayitOku(501));
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    // Without cash, the heading runs straight into the first amount with no blank between; the
    // blank at the end belongs to the text as well.
    EXPECT_EQ(f.lb_NakitOdeme->text(), "ÖDEME BİLGİSİ3.200,00 TL KREDİ KARTI 90,00 EUR ÇEK ");
    EXPECT_TRUE(f.lb_NakitOdeme->styleSheet().contains(QStringLiteral("blue")));
    // In TL the sale is 500 × 32 = 16.000 and the receipts 3.200 + 90 × 36 = 6.440, which leaves
    // 9.560. Divided by 32 and 36, that is 298,75 USD and 265,56 EUR.
    EXPECT_EQ(paneller(f), (QStringList{"16.000,00", "500,00", "444,44", "9.560,00", "298,75", "265,56"}));
    // The load keeps the numbers of the receipts it found; a kind without a receipt, here cash,
    // stays at 0.
    EXPECT_EQ(f.KKIslemNo, "K1");
    EXPECT_EQ(f.CekBordroNo, 71);
    EXPECT_EQ(f.NakitHareketNo, 0);
    EXPECT_EQ(f.EdtcariUnvan->text(), "MODA LTD");
    // Stored as 14:25:31; the field shows the time with its seconds set to zero.
    EXPECT_EQ(f.DSaat->text(), "14:25:00");
    EXPECT_EQ(f.ed_musteri->text(), "AYŞE YILMAZ");
    EXPECT_EQ(f.EdtKullanici->text(), "ENTEGRASYON");
    ASSERT_EQ(f.mtSatis->rowCount(), 2);
    // The stored unit price 300 / 1.2 = 250 plus the stored bcode 0.5. The tolerance is there
    // because 1.2 has no exact binary value.
    EXPECT_NEAR(f.mtSatis->value(0, QStringLiteral("BCode")).toDouble(), 250.5, 1e-9);
    EXPECT_EQ(f.SonSiraNo, 2);
    // a document with a cash receipt starts its line with the amounts
    belge(502, "TL", 30, 35, 41, 100, 50);
    exec("insert into om_hr_baskasatahsil (hareketno, parabirimi, tarih, silindi, ht, shn) values (77, 'TL', "
         "current_date, 0, 1, 502)");
    exec("insert into om_hr_detkasatahsil (hareketno, sirano, tutar) values (77, 1, 100)");
    ASSERT_TRUE(f.KayitOku(502));
    // The heading is absent here, and the card and cheque texts of document 501 must be gone.
    EXPECT_EQ(f.lb_NakitOdeme->text(), "100,00 TL NAKİT ");
    // 100 + 50 sold and 100 received leave 50.
    EXPECT_EQ(metin(f, "lb_KalanTL"), "50,00");
}

// Separates three cases: a rate stored in the document, a stored 0 filled from the day's table,
// and a 0 for which the table has nothing either.
TEST_F(PazarYeriBelgesiTest, AStoredZeroRateTakesTheDaysRateAndAMissingOneLeavesItsPanelsEmpty)
{
    const QDate gun(2026, 11, 3);
    exec("insert into kurlar (tarih, parabirimi, aliskur, satiskur) values (:t, 'USD', 29, 29)", {{"t", gun}});
    // Loaded first so that its rates 32 and 36 stand in the form; if they survived the next load,
    // 602 would show a EUR amount.
    belge(601, "USD", 32, 36, 40, 300, 200);
    belge(602, "TL", 0, 0, 0, 290, 0, "D01", gun);
    cekTahsilat(602, 72, "USD", 5);
    DialogScript script;
    TFrmPazarYeri f;
    f.show();
    ASSERT_TRUE(f.KayitOku(601));
    // Queued before the load because KayitOku itself asks whether to define a missing rate. No
    // leaves the rate unknown.
    script.answer(DlgButton::No);
    script.answer(DlgButton::No);
    ASSERT_TRUE(f.KayitOku(602));
    EXPECT_TRUE(script.shown().contains(QStringLiteral("03.11.2026 Tarihli EUR Kuru Tanımlı Değil. Tanımlamak İstermisiniz?")))
        << script.shown().join(u'|').toStdString();
    EXPECT_DOUBLE_EQ(f.IslemKurUsd, 29);
    EXPECT_DOUBLE_EQ(f.IslemKurEur, 0);
    // At 29 TL, the 290 TL are 10 USD. The cheque of 5 USD is 145 TL, so 145 TL or 5 USD remain.
    // The EUR panels stay empty because there is no rate to divide by.
    EXPECT_EQ(paneller(f), (QStringList{"290,00", "10,00", "", "145,00", "5,00", ""}));

    // a receipt in a currency without a rate leaves the paid total and what is due unknown
    cekTahsilat(602, 73, "EUR", 1);
    script.answer(DlgButton::No);
    script.answer(DlgButton::No);
    ASSERT_TRUE(f.KayitOku(602));
    // The totals come from the document and stay as they were. The EUR cheque cannot be turned
    // into TL, so even the TL amount due is left empty rather than shown without it.
    EXPECT_EQ(paneller(f), (QStringList{"290,00", "10,00", "", "", "", ""}));
}

// The same two rules, the user's warehouses and the deleted mark, are tried on every way into a
// document: stepping, typing a number and searching.
TEST_F(PazarYeriBelgesiTest, WarehouseRightsHoldForTypedNumbersNavigationAndTheLookup)
{
    // 11 and 13 are open to the user, 12 lies in the other warehouse and 14 is deleted.
    belge(11, "TL", 30, 35, 41, 10, 0);
    belge(12, "TL", 30, 35, 41, 20, 0, "D02");
    belge(13, "TL", 30, 35, 41, 30, 0);
    belge(14, "TL", 30, 35, 41, 40, 0, "D01", QDate(2026, 12, 10), 1);
    exec("insert into kullanici (kullaniciadi) values ('AYSE')");
    exec("insert into kartyetkileri (tip, kartno, kullaniciadi, yetki) values ('DEPO', 'D01', 'AYSE', 1)");
    dm.glbKullaniciAdi = QStringLiteral("AYSE");
    // A root flag of 1 lifts the check for its kind of card. Warehouses are set to 0 so that the
    // rights row for D01 counts, while accounts stay open.
    dm.DepoRoot = 0;
    dm.MusteriRoot = dm.SaticiRoot = 1;
    // The list has to be filled again after the rights row is inserted and the user switched, or
    // the form would work with the earlier rights.
    dm.FillKartYetkiList(QStringLiteral("AYSE"));

    DialogScript script;
    TFrmPazarYeri f;
    f.show();
    // Directions as the results show them: 0 first, 1 previous, 2 next, 3 last. From 11 the next
    // is 13 because 12 is skipped, and a step past either end stays where it is.
    struct {
        int yon;
        const char* sonra;
    } gez[] = {{0, "11"}, {2, "13"}, {2, "13"}, {1, "11"}, {1, "11"}, {3, "13"}};
    for (const auto& g : gez) {
        f.Gez(g.yon);
        EXPECT_EQ(f.Edthareketno->text(), QLatin1String(g.sonra)) << g.yon;
    }
    f.BtnEkleClick();
    EXPECT_EQ(f.Edthareketno->text(), "901");
    f.Edthareketno->setText(QStringLiteral("12"));
    // The exit handler is called directly, so the test does not depend on the window getting
    // keyboard focus.
    f.EdthareketnoExit();
    // A number outside the rights does not disturb the document being added: the mode stays and
    // the drawn number 901 comes back into the field.
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    EXPECT_EQ(f.Edthareketno->text(), "901");
    EXPECT_EQ(f.mtSatis->rowCount(), 0);
    // a deleted one: the empty mode, without a word
    f.Edthareketno->setText(QStringLiteral("14"));
    script.clearShown();
    f.EdthareketnoExit();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Bos);
    EXPECT_TRUE(script.shown().isEmpty());

    f.BtnEkleClick();
    arama.secilen = {QStringLiteral("13")};
    f.EdthareketnoButtonClick();
    EXPECT_EQ(arama.genislik, "50,50,100,150,150,150,150,150");
    EXPECT_EQ(f.Edthareketno->text(), "13");
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    // The fake window never ran the SQL, so it is run here. This proves that the list itself
    // leaves out 12 and 14, not just the opening of a chosen row.
    SqlQuery q = dm.DbBaglanti.query(arama.sql);
    q.exec();
    QStringList nolar;
    while (q.next())
        nolar << q.value(0).toString();
    EXPECT_EQ(nolar, (QStringList{"11", "13"}));

    // the account typed in add mode
    f.BtnEkleClick();
    f.EdtcariNo->setText(QStringLiteral("M999"));
    EXPECT_FALSE(f.EdtcariNoExit());
    EXPECT_EQ(script.lastShown(), "CariNo Bulunamadı!");
    // An unknown account is cleared from the field, so it cannot remain there as if it were
    // accepted.
    EXPECT_EQ(f.EdtcariNo->text(), "");
    f.EdtcariNo->setText(QStringLiteral("M000050"));
    EXPECT_TRUE(f.EdtcariNoExit());
    EXPECT_EQ(f.EdtcariUnvan->text(), "MODA LTD");
    // D02 exists, but the user has no right to it, and it gets the same message as a code that is
    // not valid.
    f.EdtDepoNo->setText(QStringLiteral("D02"));
    EXPECT_FALSE(f.EdtDepoNoExit());
    EXPECT_EQ(script.lastShown(), "Girilen Kod Geçerli Değil!");
}

// Uses the fake transfer form to see with which presets it is opened, depending on whether the
// sale already has a receipt and on the answer to the question.
TEST_F(PazarYeriBelgesiTest, TheTransferButtonOpensANewTransferOrTheOneMadeAndReloads)
{
    Screens::add(QStringLiteral("TFrmBankaEftTahsil"), [](QWidget*) { return new SahteHavale; });
    // The guard unregisters the fake form even when an ASSERT leaves the test early; otherwise
    // later tests would open it.
    const auto geri = qScopeGuard([] { Screens::remove(QStringLiteral("TFrmBankaEftTahsil")); });
    SahteHavale::acilan.clear();
    SahteHavale::bakiyeler.clear();
    belge(31, "TL", 30, 35, 41, 250, 0);
    belge(32, "TL", 30, 35, 41, 10, 0);
    // A debit of 1.000 TL dated before the sales, which gives the account a balance to show.
    exec("insert into om_hr_carihareket (hareketno, carino, tarih, tip, drm, karsiliksiz, parabirimi, dparabirimi, kur, "
         "borc, alacak, dborc_tl, dalacak_tl, silindi) values (9001, 'M000050', '2026-12-01', '1', '1', '0', 'TL', 'TL', "
         "1, 1000, 0, 1000, 0, 0)");
    DialogScript script;
    TFrmPazarYeri f;
    f.show();
    // without receipts: no question, a new transfer for this sale
    ASSERT_TRUE(f.KayitOku(32));
    f.BtnHavaleClick();
    EXPECT_TRUE(script.shown().isEmpty());
    ASSERT_EQ(SahteHavale::acilan.size(), 1);
    EXPECT_EQ(SahteHavale::acilan.last().DefaultCariNo, "M000050");
    // SatisHesapNo carries the number of the sale here, not an account.
    EXPECT_EQ(SahteHavale::acilan.last().SatisHesapNo, "32");
    EXPECT_EQ(SahteHavale::acilan.last().DurumTip, "Satis");

    // Sale 31 gets transfer 61 of 50 TL, so from its next load the button has to ask first.
    exec("insert into om_hr_bashavaletahsil (hareketno, parabirimi, tarih, silindi, ht, shn) values (61, 'TL', "
         "current_date, 0, 1, 31)");
    exec("insert into om_hr_dethavaletahsil (hareketno, sirano, tutar) values (61, 1, 50)");
    ASSERT_TRUE(f.KayitOku(31));
    // acilan is the running total of openings, starting from the 1 made above. Yes opens a new
    // transfer without a number, No opens the existing 61, and Cancel opens nothing.
    struct {
        DlgButton cevap;
        int acilan;
        const char* belgeNo;
    } cases[] = {{DlgButton::Yes, 2, ""}, {DlgButton::No, 3, "61"}, {DlgButton::Cancel, 3, nullptr}};
    for (const auto& c : cases) {
        script.answer(c.cevap);
        f.BtnHavaleClick();
        EXPECT_TRUE(script.lastShown().startsWith(QStringLiteral("Bu Satışa Dair Tahsilat Yapılmıştır.\r")));
        ASSERT_EQ(SahteHavale::acilan.size(), c.acilan);
        // After Cancel the last record still belongs to the case before it, so there is no number
        // to compare.
        if (c.belgeNo) {
            EXPECT_EQ(SahteHavale::acilan.last().DefaultHareketNo, QLatin1String(c.belgeNo));
        }
        // The sale is loaded again after each press, so the form stays on document 31 in browse
        // mode.
        EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
        EXPECT_EQ(f.Edthareketno->text(), "31");
    }
    // The first value is the account's balance, the second the full amount of the sale; the 50
    // already received is not taken off it.
    EXPECT_EQ(SahteHavale::bakiyeler.last(), "1.000,00|250,00");

    // without the right nothing opens
    exec("insert into kullanici (kullaniciadi) values ('AYSE')");
    dm.glbKullaniciAdi = QStringLiteral("AYSE");
    // The card rights are all lifted, so the refusals below can come from the missing screen
    // rights alone.
    dm.DepoRoot = dm.MusteriRoot = dm.SaticiRoot = 1;
    f.BtnHavaleClick();
    EXPECT_EQ(script.lastShown(), "Havale Tahsil Ekranına Yetkiniz Bulunmamaktadır.");
    f.BtnFaturaClick();
    EXPECT_EQ(script.lastShown(), "Fatura Satış Ekranına Yetkiniz Bulunmamaktadır.");
    EXPECT_EQ(SahteHavale::acilan.size(), 3);
}

// Prints through a small template and reads the prepared page, then goes through the template
// choice, the mail path and a template that does not exist. The steps share one form and one set
// of preferences, so their order matters.
TEST_F(PazarYeriBelgesiTest, TheSlipPrintsTotalsBalancesAndTheReceiptsSentence)
{
    QTemporaryDir dir;
    const QString sablon = dir.filePath(QStringLiteral("SatisFoyModel.trp"));
    {
        QFile f(sablon);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QString adlar;
        // Every field starts as "-". A text that the code fills, leaves or removes can therefore
        // be told apart on the prepared page.
        for (const char* ad : {"cariunvan", "tutar", "iadetutar", "kdvtutar", "toptutar", "LsnNo", "EdEskiBakiye",
                               "EdYeniBakiye", "EdTL", "EdUSD", "EdEUR", "LbEskiBakiye", "LbYeniBakiye", "LbOdeme"})
            adlar += QStringLiteral("<text name=\"%1\" left=\"0\" top=\"0\" width=\"50\" height=\"5\">-</text>")
                         .arg(QLatin1String(ad));
        f.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><report><page size=\"A4\" margins=\"10\">"
                               "<band type=\"reportTitle\" height=\"20\">%1</band><band type=\"masterData\" "
                               "dataset=\"satis\" height=\"6\"><text left=\"0\" width=\"40\">[satis.stokkod]</text>"
                               "</band></page></report>")
                    .arg(adlar)
                    .toUtf8());
    }
    userPrefs().glbSatisFoyModel = sablon;
    userPrefs().SVFoyKalem = 0;
    // Preferences and the preview hook are global, so they are reset when the test ends, also
    // after a failed ASSERT.
    const auto geri = qScopeGuard([] {
        userPrefs() = {};
        pazarYeriFoyGosterici() = [](TFOnizleme& o) { o.exec(); };
    });
    QHash<QString, QString> metinler;
    QString tip;
    int satirlar = 0;
    // Takes the place of the preview window: it prepares the report and collects the first page.
    // Named texts go into the map, and unnamed ones holding the stock code are counted as printed
    // sale lines.
    pazarYeriFoyGosterici() = [&](TFOnizleme& o) {
        tip = o.Tip;
        metinler.clear();
        satirlar = 0;
        o.frxReport1.prepare();
        for (const report::PageItem& i : o.frxReport1.page(0).items)
            if (!i.name.isEmpty())
                metinler.insert(i.name, i.text);
            else if (i.text == QLatin1String("KZ7-SYH-M"))
                ++satirlar;
    };
    // an invoiced TL sale of 250; the account's balance up to its date 1000
    belge(41, "TL", 30, 35, 41, 250, 0);
    exec("update sss_hr_baspazaryeri set link_faturasistemno=7 where hareketno=41");
    exec("insert into om_hr_carihareket (hareketno, carino, tarih, tip, drm, karsiliksiz, parabirimi, dparabirimi, kur, "
         "borc, alacak, dborc_tl, dalacak_tl, silindi) values (9001, 'M000050', '2026-12-01', '1', '1', '0', 'TL', 'TL', "
         "1, 1000, 0, 1000, 0, 0)");
    // Switches the balance lines on; the "KAPI" case further down needs it on to show that the
    // account's name overrules it.
    dm.EskiYeniBakiye = 1;
    DialogScript script;
    TFrmPazarYeri f;
    f.show();
    ASSERT_TRUE(f.KayitOku(41));
    f.BtnYazdirClick();
    ASSERT_EQ(tip, "PazarYeri") << script.shown().join(u'|').toStdString();
    // The line with amount 0 is printed too.
    EXPECT_EQ(satirlar, 2);
    // The balance of 1.000 is printed as the new one, and the old one is 1.000 - 250 = 750. The
    // USD amount is 250 / 30 = 8,33.
    const QHash<QString, QString> beklenen{{"EdEskiBakiye", "750,00"}, {"EdYeniBakiye", "1.000,00"},
                                           {"toptutar", "250,00"},     {"EdTL", "250,00"},
                                           {"EdUSD", "8,33"},          {"cariunvan", "MODA LTD"}};
    for (auto it = beklenen.begin(); it != beklenen.end(); ++it)
        EXPECT_EQ(metinler.value(it.key()), it.value()) << it.key().toStdString();
    // The name itself must be missing from the page, so the text is removed rather than left
    // blank.
    EXPECT_FALSE(metinler.contains(QStringLiteral("LbOdeme"))) << "no receipts: no sentence";

    // one transfer of 50 USD keeps the blanks of the empty kinds
    exec("insert into om_hr_bashavaletahsil (hareketno, parabirimi, tarih, silindi, ht, shn) values (62, 'USD', "
         "current_date, 0, 1, 41)");
    exec("insert into om_hr_dethavaletahsil (hareketno, sirano, tutar) values (62, 1, 50)");
    ASSERT_TRUE(f.KayitOku(41));
    f.BtnYazdirClick();
    EXPECT_EQ(metinler.value("LbOdeme"), "BU SATIŞA DAİR    50,00 USD  HAVALE/EFT  TAHSİLATI YAPILMIŞTIR.");
    // an account holding "KAPI" prints no balance lines whatever the preference says
    exec("update om_kr_mskart set unvan='KAPI SATIŞ' where kartno='000050'");
    // The form takes the account's name from a list held in dm, so the list is refilled and the
    // document loaded again before the new name counts.
    dm.FillCariList();
    ASSERT_TRUE(f.KayitOku(41));
    f.BtnYazdirClick();
    for (const char* ad : {"LbEskiBakiye", "LbYeniBakiye", "EdEskiBakiye", "EdYeniBakiye"})
        EXPECT_FALSE(metinler.contains(QLatin1String(ad))) << ad;

    // "Rpr Dzn" opens the same template; with SVFoyKalem 1 the stock-code one
    QString acilan;
    // A copy of the current editor hook is kept and put back below, because the replacement refers
    // to a local variable of this test.
    const auto eskiDuzenleyici = TFOnizleme::duzenleyici();
    TFOnizleme::duzenleyici() = [&](report::Report& r, QWidget*) { acilan = r.fileName(); };
    f.btn1Click();
    EXPECT_EQ(acilan, sablon);
    userPrefs().SVFoyKalem = 1;
    userPrefs().glbSatisFoyStok = dir.filePath(QStringLiteral("SatisFoyStok.trp"));
    // The preference is read at the press, so the same form switches to the other template without
    // being reopened.
    f.btn1Click();
    EXPECT_EQ(QFileInfo(acilan).fileName(), "SatisFoyStok.trp");
    userPrefs().SVFoyKalem = 0;
    TFOnizleme::duzenleyici() = eskiDuzenleyici;

    // mailed as PDF through a loopback server: the prepared slip, removed once sent
    talvo::testing::FakeSmtp smtp;
    ASSERT_GT(smtp.port(), 0);
    const QString ini = dir.filePath(QStringLiteral("Kurulum.ini"));
    // The entry name must match glbEmailSunucu below: the server's address is looked up under it,
    // which leads the mail to the fake server's port.
    IniFile(ini).writeString(QStringLiteral("Mail"), QStringLiteral("gmail"),
                             QStringLiteral("smtp://127.0.0.1:%1").arg(smtp.port()));
    InstallSettings::setFileForTests(ini);
    // The slip is looked for in this directory after sending, so it must be the test's own.
    dm.VeriYolu = dir.path() + u'/';
    dm.glbEmail = QStringLiteral("satis@firma.com.tr");
    // The setting holds the password in encrypted form, so the plain text cannot be stored here.
    dm.glbEmailSifre = SecretBox::encrypt(QStringLiteral("parola"));
    dm.glbEmailSunucu = QStringLiteral("gmail");
    f.chbMail->setChecked(true);
    EXPECT_TRUE(f.cbMailTur->isEnabled());
    // With the mail box ticked, printing asks first. No prints without sending; Yes goes on to ask
    // for the address.
    script.answer(DlgButton::No);
    f.BtnYazdirClick();
    EXPECT_TRUE(smtp.mails().isEmpty()) << "declined: nothing sent";
    script.answer(DlgButton::Yes);
    script.answerText(QStringLiteral("alici@ornek.com.tr"));
    f.BtnYazdirClick();
    ASSERT_EQ(smtp.mails().size(), 1) << script.shown().join(u'|').toStdString();
    // The attachment's name carries the document number 41.
    EXPECT_TRUE(smtp.mails().first().data.contains("SatisFoy-41-"));
    EXPECT_TRUE(smtp.mails().first().data.contains(".pdf"));
    EXPECT_EQ(script.lastShown(), "Mail Gönderildi!");
    EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("SatisFoy-*")}).isEmpty()) << "a sent slip is removed";
    // an address that is none: said, nothing sent
    script.answer(DlgButton::Yes);
    script.answerText(QStringLiteral("alici ornek"));
    f.BtnYazdirClick();
    // Still the one mail from before.
    EXPECT_EQ(smtp.mails().size(), 1);
    EXPECT_TRUE(script.lastShown().contains(QStringLiteral("geçerli bir mail adresi değil")));

    // a template that is not there: said, nothing shown and nothing mailed
    userPrefs().glbSatisFoyModel = dir.filePath(QStringLiteral("yok.trp"));
    tip.clear();
    script.clearShown();
    f.BtnYazdirClick();
    EXPECT_TRUE(tip.isEmpty());
    EXPECT_EQ(smtp.mails().size(), 1);
    // Exactly one message although the mail box is still ticked, so the missing template stops the
    // run before the mail question is asked.
    EXPECT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.lastShown().contains(QStringLiteral("yok.trp"))) << script.lastShown().toStdString();
    InstallSettings::setFileForTests(QString());
}

// The form decides by what it loaded, so another user's change can slip in between the load and
// the press. The cases make such a change by SQL and expect the check at the time of writing to
// catch it.
TEST_F(PazarYeriBelgesiTest, TheCancellationAsksTheReasonAndRefusesWhatChangedSinceTheLoad)
{
    belge(21, "TL", 30, 35, 41, 10, 0);
    belge(22, "TL", 30, 35, 41, 10, 0);
    // Mark, user and status in one text. The coalesce calls are needed because a single NULL would
    // turn the whole text into NULL.
    const QString once = QStringLiteral("select silindi || '|' || coalesce(deluser, '') || '|' || coalesce(pazaryeridurum, 0) "
                                        "from sss_hr_baspazaryeri where hareketno=21");
    int neden = 0;
    // Fills and closes the reason dialog without showing it. neden is captured by reference, so
    // changing it later steers the next run: 0 presses BtnCikis, any other value BtnTamam.
    TFPazarYeriSilmeNedeni::calistirici() = [&](TFPazarYeriSilmeNedeni& d) {
        d.CbNeden->setCurrentText(neden == 3 ? QStringLiteral("İptal") : QStringLiteral("İade"));
        if (neden)
            d.BtnTamam->click();
        else
            d.BtnCikis->click();
        return d.result();
    };
    DialogScript script;
    TFrmPazarYeri f;
    f.show();

    // made elsewhere after the load: a receipt, then an invoice link
    struct {
        const char* degisiklik;
        const char* mesaj;
    } cases[] = {{"insert into om_hr_bashavaletahsil (hareketno, parabirimi, tarih, silindi, ht, shn) values (5, 'TL', "
                  "current_date, 0, 1, 21)",
                  "Tahsilat Yapılmış Hareketler Silinemez!"},
                 {"update sss_hr_baspazaryeri set link_faturasistemno=44 where hareketno=21",
                  "Faturalandırılmış Hareketler Silinemez!"}};
    neden = 3;
    for (const auto& c : cases) {
        // Undoes the change of the case before, so that the document is clean when it is loaded
        // and each case tests one obstacle.
        exec("delete from om_hr_bashavaletahsil");
        exec("update sss_hr_baspazaryeri set link_faturasistemno=0 where hareketno=21");
        ASSERT_TRUE(f.KayitOku(21));
        // Comes after the load on purpose: the form still takes the sale for free, asks its
        // question and gets as far as the transaction.
        exec(c.degisiklik);
        script.answer(DlgButton::Yes);
        f.BtnSilClick();
        EXPECT_EQ(script.lastShown(), QString::fromUtf8(c.mesaj));
        // Not deleted, no user, no status: a refusal leaves no part of the cancellation behind.
        EXPECT_EQ(dm.DbBaglanti.scalar(once).toString(), "0||0");
        EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    }
    // both known at the load: the invoice is named first, nothing is asked
    ASSERT_TRUE(f.KayitOku(21));
    script.clearShown();
    // The link 44 of the last case is still stored, so this load has already seen it. The list of
    // messages holds the refusal alone, with no question before it.
    f.BtnSilClick();
    EXPECT_EQ(script.shown(), QStringList{"Faturalandırılmış Hareketler Silinemez!"});

    // "ÇIKIŞ" in the reason dialog changes nothing
    ASSERT_TRUE(f.KayitOku(22));
    neden = 0;
    // Yes answers the first question; the reason dialog comes after it and is the one that is
    // left.
    script.answer(DlgButton::Yes);
    f.BtnSilClick();
    EXPECT_EQ(scalar("select silindi from sss_hr_baspazaryeri where hareketno=22").toInt(), 0);
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    // "İptal": only the deletion columns change
    const QString satir = QStringLiteral("select carino || '|' || parabirimi || '|' || tarih || '|' || kur1 || '|' || "
                                         "link_faturasistemno || '|' || (select count(*) from sss_hr_detpazaryeri d where "
                                         "d.hareketno=h.hareketno) from sss_hr_baspazaryeri h where hareketno=22");
    const QString oncekiSatir = dm.DbBaglanti.scalar(satir).toString();
    neden = 3;
    script.answer(DlgButton::Yes);
    f.BtnSilClick();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Bos);
    EXPECT_EQ(dm.DbBaglanti.scalar(satir).toString(), oncekiSatir);
    // The status 3 is the code of the chosen reason "İptal". The date and time change from run to
    // run, so they are only tested for being filled.
    EXPECT_EQ(scalar("select silindi || '|' || deluser || '|' || pazaryeridurum || '|' || "
                     "iif(deldate is null or deltime is null, 'x', 'ok') from sss_hr_baspazaryeri where hareketno=22")
                  .toString(),
              "1|Talvo|3|ok");
    EXPECT_EQ(TFPazarYeriSilmeNedeni::neden(QStringLiteral("İade")), 2);
    // A text that is not among the known reasons falls back to 1.
    EXPECT_EQ(TFPazarYeriSilmeNedeni::neden(QStringLiteral("başka")), 1);
}

} // namespace
