// The priced warehouse transfer: the transfer with a currency, an optional account ("NAKIL"
// when none), line prices and amounts, the price list's pass, the invoice lock and the slip
// with the account's balance before and after.
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "platform/report/Report.h"
#include "products/FiyatListesiSecim.h"
#include "store_terminal/Belgeler.h"
#include "store_terminal/SatirGirisi.h"
#include "store_terminal/TFG.h"
#include "store_terminal/tests/BelgeTesti.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace kaspo;
using namespace kaspo::testing;

namespace {

// Checks the priced transfer at two levels: through the document controller alone, and through the
// TFNakilFiyatli form driven by its own button handlers. Documents built by transfer() and
// fiyatli() are saved with kaydet() or expected to be refused with red(), and the result is then
// read back by SQL, by reopening the form or from the printed slip. The controller comes from the
// registry entry of the form's class name, so saves made without a form follow that entry's rules.
// Values that depend on dm must be set before the form or slip that uses them is created.
class NakilFiyatliTest : public BelgeTest {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, because the controller is built on the dm it leaves
        // ready.
        BelgeTest::SetUp();
        // the saves of the fixture go through this member's controller
        belge = std::make_unique<TerminalBelgesi>(*dm, *terminalBelgeTuru(QStringLiteral("kaspo::TFNakilFiyatli")));
        // Borrowed from belge, which stays the owner; the pointer is valid only as long as belge
        // is not replaced.
        nakil = belge.get();
    }
    // The price travels in the extra fields under its column name. No amount is given, so a stored
    // tutar can only come from the save itself.
    static talvo::StokSatiri fiyatli(int sira, const char* renk, const char* beden, double miktar, double fiyat)
    {
        talvo::StokSatiri s = satir(sira, renk, beden, miktar);
        s.ek.insert(QStringLiteral("birimfiyat"), fiyat);
        return s;
    }
    // Goes from W1 to W2, with the target warehouse in the extra header fields. An empty hesap
    // means a transfer without an account; passing an empty pb replaces the USD default and
    // provokes the currency refusal.
    static talvo::StokBelgesi transfer(QList<talvo::StokSatiri> satirlar, const QString& hesap = {},
                                       const QString& pb = QStringLiteral("USD"))
    {
        talvo::StokBelgesi b;
        b.depoKod = QStringLiteral("W1");
        b.hesapNo = hesap;
        b.paraBirimi = pb;
        b.ekBaslik.insert(QStringLiteral("gittigidepokod"), QStringLiteral("W2"));
        b.satirlar = std::move(satirlar);
        return b;
    }

    TerminalBelgesi* nakil = nullptr;
};

} // namespace

// EUR, the account's rates 15 and 50, list price 40, quantity 3: only the first rate applies,
// 34 a piece and 102 the line; a code missing from the list is priced 0; a typed price
// recomputes the amount; "Ekle" presets no currency and no account.
TEST_F(NakilFiyatliTest, ThePriceListAppliesTheFirstDiscountOnly)
{
    // Both rates are set so that the result tells them apart: 40 less 15% is 34, while taking a
    // further 50% off would give 17.
    kurulum->calistir(QStringLiteral("update om_kr_mskart set iskontooran=15, iskontooran2=50 where kebir='120' and kartno='0001'"));
    kurulum->calistir(QStringLiteral("insert into sss_pr_basfiyatliste (listeno, aciklama, parabirimi) values (1, 'Mağaza', 'EUR')"));
    // The USD and EUR columns differ (30 and 40), so a price of 34 also proves that the column of
    // the document's currency was read. KZK-BLUE-M is deliberately absent from the list.
    kurulum->calistir(QStringLiteral("insert into sss_pr_detfiyatliste (listeno, kod, tl1, tl2, usd, eur) values (1, 'KZK-RED-S', 0, 0, 30, 40)"));
    // Defaults are filled in before the form exists; without them the empty currency and account
    // after "Ekle" would prove nothing.
    dm->varsayilanmusteri = QStringLiteral("M0001");
    dm->varsayilanpb = 1;
    TFNakilFiyatli f;
    f.show();
    f.BtnEkleClick();
    EXPECT_EQ(f.CbParaBirimi->currentIndex(), -1);
    EXPECT_TRUE(f.EdtCariNo->text().isEmpty());
    f.EdtGeldigiDepoKod->setText(QStringLiteral("W1"));
    f.EdtGittigiDepoKod->setText(QStringLiteral("W2"));
    // The currency is chosen before the account, so that leaving the account field has something
    // it could overwrite.
    f.CbParaBirimi->setCurrentText(QStringLiteral("EUR"));
    f.EdtCariNo->setText(QStringLiteral("M0001"));
    ASSERT_TRUE(f.EdtCariNoExit());
    EXPECT_EQ(f.CbParaBirimi->currentText(), QStringLiteral("EUR")) << "the account sets no currency";
    for (const auto& [kod, miktar] : {std::pair{kartBarkodu("RED", "S"), "3"}, std::pair{kartBarkodu("BLUE", "M"), "2"}}) {
        f.EdtBarkodNo->setText(kod);
        f.EdtMiktar->setText(QLatin1String(miktar));
        // The Down key in the quantity field is what turns the typed barcode and quantity into a
        // line.
        f.EdtMiktarKeyDown(Qt::Key_Down, Qt::NoModifier);
    }
    ASSERT_EQ(f.mtSatis->rowCount(), 2);
    // A price typed before the pass: it must not survive, since the lines are expected at exactly
    // 34 and 0 afterwards.
    f.mtSatis->setValue(1, QStringLiteral("BirimFiyat"), 9.0);

    std::array<double, 4> gorulen{};
    // Registered before the click that opens the dialog. An ASSERT in here leaves only the lambda,
    // so a wrong window shows up later as rates still at zero.
    acilinca([&](QWidget* w) {
        auto* s = qobject_cast<talvo::TFrmFiyatListesiSecim*>(w);
        ASSERT_TRUE(s);
        gorulen = {s->ed_IskontoOran->value(), s->ed_IskontoOran2->value(), s->ed_IskontoOran3->value(), s->ed_IskontoOran4->value()};
        s->dbgTV->setCurrentRow(0);
        s->BtnYazdirClick();
    });
    f.BtnFytLstClick();
    // The second rate does reach the dialog, so its absence from the price is the pass's doing and
    // not a rate that was never loaded.
    EXPECT_EQ(gorulen, (std::array<double, 4>{15, 50, 0, 0}));
    // Finds a line by stock code, so the checks do not depend on the row order after the pass; -1
    // means no such line and is ruled out before any value is read.
    const auto satirOf = [&](const QString& stok) {
        for (int r = 0; r < f.mtSatis->rowCount(); ++r)
            if (f.mtSatis->value(r, QStringLiteral("StokKod")).toString() == stok)
                return r;
        return -1;
    };
    const int kirmizi = satirOf(QStringLiteral("KZK-RED-S")), mavi = satirOf(QStringLiteral("KZK-BLUE-M"));
    ASSERT_GE(kirmizi, 0);
    ASSERT_GE(mavi, 0);
    EXPECT_DOUBLE_EQ(f.mtSatis->value(kirmizi, QStringLiteral("BirimFiyat")).toDouble(), 34);
    EXPECT_DOUBLE_EQ(f.mtSatis->value(kirmizi, QStringLiteral("Tutar")).toDouble(), 102);
    EXPECT_DOUBLE_EQ(f.mtSatis->value(mavi, QStringLiteral("BirimFiyat")).toDouble(), 0);
    EXPECT_DOUBLE_EQ(f.mtSatis->value(mavi, QStringLiteral("Tutar")).toDouble(), 0) << "the amount goes with the price";
    EXPECT_EQ(f.dbgTVSatis->footerText(f.dbgTVSatis->columnByField(QStringLiteral("Tutar"))), QStringLiteral("102,00"));

    // Either factor recomputes the amount: 2 x 12.5 = 25, then 4 x 12.5 = 50.
    f.mtSatis->setValue(mavi, QStringLiteral("BirimFiyat"), 12.5);
    EXPECT_DOUBLE_EQ(f.mtSatis->value(mavi, QStringLiteral("Tutar")).toDouble(), 25);
    f.mtSatis->setValue(mavi, QStringLiteral("Miktar"), 4.0);
    EXPECT_DOUBLE_EQ(f.mtSatis->value(mavi, QStringLiteral("Tutar")).toDouble(), 50);
}

// "TFG" over model KZK with lines at 30 and 34: one row of the summed quantity, the last
// line's price as "LF" and the highest as "BF"; after "OK" every line of the model carries the
// price chosen there, its amount with it.
TEST_F(NakilFiyatliTest, TheBulkPriceEntryProposesTheHighestPriceOfAModel)
{
    TFNakilFiyatli f;
    f.show();
    f.BtnEkleClick();
    f.EdtGeldigiDepoKod->setText(QStringLiteral("W1"));
    f.EdtGittigiDepoKod->setText(QStringLiteral("W2"));
    f.CbParaBirimi->setCurrentText(QStringLiteral("EUR"));
    for (const auto& [kod, miktar] : {std::pair{kartBarkodu("RED", "S"), "1"}, std::pair{kartBarkodu("RED", "M"), "2"}}) {
        f.EdtBarkodNo->setText(kod);
        f.EdtMiktar->setText(QLatin1String(miktar));
        f.EdtMiktarKeyDown(Qt::Key_Down, Qt::NoModifier);
    }
    ASSERT_EQ(f.mtSatis->rowCount(), 2);
    // The second line is both the last and the dearest, so "LF" and "BF" are both expected to be
    // 34.
    f.mtSatis->setValue(0, QStringLiteral("BirimFiyat"), 30.0);
    f.mtSatis->setValue(1, QStringLiteral("BirimFiyat"), 34.0);
    QVariantMap satir;
    int satirSayisi = 0;
    acilinca([&](QWidget* w) {
        auto* tfg = qobject_cast<kaspo::TFTFG*>(w);
        ASSERT_TRUE(tfg);
        EXPECT_EQ(tfg->Tip, QStringLiteral("NakilFiyatli"));
        satirSayisi = tfg->mt->rowCount();
        // The proposals are copied out before BCode is overwritten below, and compared once the
        // click has returned.
        for (const char* alan : {"Miktar", "ListeFiyat", "BCode"})
            satir.insert(QLatin1String(alan), tfg->mt->value(0, QLatin1String(alan)));
        // 36 differs from both line prices, so finding it on the lines shows that the dialog's
        // value was taken over.
        tfg->mt->setValue(0, QStringLiteral("BCode"), 36.0);
        tfg->BtnOkClick();
    });
    ASSERT_TRUE(f.BtnTfg);
    f.BtnTfgClick();
    EXPECT_EQ(satirSayisi, 1);
    EXPECT_DOUBLE_EQ(satir.value(QStringLiteral("Miktar")).toDouble(), 3);
    EXPECT_DOUBLE_EQ(satir.value(QStringLiteral("ListeFiyat")).toDouble(), 34) << "LF: the last line's price";
    EXPECT_DOUBLE_EQ(satir.value(QStringLiteral("BCode")).toDouble(), 34) << "BF: the highest";
    for (int r = 0; r < 2; ++r) {
        EXPECT_DOUBLE_EQ(f.mtSatis->value(r, QStringLiteral("BirimFiyat")).toDouble(), 36);
        EXPECT_DOUBLE_EQ(f.mtSatis->value(r, QStringLiteral("Tutar")).toDouble(), 36 * f.mtSatis->value(r, QStringLiteral("Miktar")).toDouble());
    }
    // 1 x 36 + 2 x 36 = 108.
    EXPECT_EQ(f.dbgTVSatis->footerText(f.dbgTVSatis->columnByField(QStringLiteral("Tutar"))), QStringLiteral("108,00"));
    EXPECT_EQ(f.mtSatis->value(0, QStringLiteral("SiraNo")).toInt(), 1) << "the lines in their order again";
}

// Saved without an account: "NAKIL", reopened with its lines and prices and an empty account
// field; without a currency refused; an account outside the customers unknown; invoiced
// during a change refused with the link kept; a main-program priced transfer read-only.
TEST_F(NakilFiyatliTest, TheAccountTheCurrencyAndTheInvoiceLock)
{
    EXPECT_EQ(red(transfer({fiyatli(1, "RED", "S", 1, 5)}, QString(), QString())), QStringLiteral("Para Birimi Seçmeden İşleme Devam Edemezsiniz"));
    kurulum->calistir(QStringLiteral("insert into kartyetkileri (tip, kartno, kullaniciadi, yetki) values ('MUSTERI', 'M0001', 'ayse', 1)"));
    EXPECT_EQ(red(transfer({fiyatli(1, "RED", "S", 1, 5)}, QStringLiteral("S0001"))), QStringLiteral("CariNo Bulunamadı!"));
    // Neither refusal may leave a header row behind.
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_hr_basnakilfiyatli")), QStringLiteral("0"));

    talvo::StokBelgesi b = transfer({fiyatli(1, "RED", "S", 2, 7.5), fiyatli(2, "BLUE", "M", 1, 4)});
    const qint64 no = kaydet(b);
    // Joined into one text so that a single comparison covers six columns; in SQL a null in any of
    // them makes the whole text null and fails the check.
    EXPECT_EQ(kurulum->deger(QStringLiteral("select carino || '/' || parabirimi || '/' || iade || '/' || link_faturasistemno || '/' || kayit_form || '/' || onay "
                                            "from sss_hr_basnakilfiyatli where hareketno=:n"),
                             {{QStringLiteral("n"), no}}).toString(),
              QStringLiteral("NAKIL/USD/0/0/1152920/1"));
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_hr_detnakilfiyatli where tutar = miktar * birimfiyat and parabirimi='USD' and tutar > 0")),
              QStringLiteral("2"));

    TFNakilFiyatli f;
    f.show();
    f.KayitOku(no);
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    // The stored "NAKIL" is a placeholder and must not appear as if it were an account number.
    EXPECT_TRUE(f.EdtCariNo->text().isEmpty());
    EXPECT_EQ(f.CbParaBirimi->currentText(), QStringLiteral("USD"));
    ASSERT_EQ(f.mtSatis->rowCount(), 2);
    EXPECT_DOUBLE_EQ(f.mtSatis->value(0, QStringLiteral("BirimFiyat")).toDouble(), 7.5);
    EXPECT_DOUBLE_EQ(f.mtSatis->value(0, QStringLiteral("Tutar")).toDouble(), 15);
    // changed and saved without an account again
    f.BtnDegistirClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Degistir);
    f.mtSatis->setValue(1, QStringLiteral("Miktar"), 3.0);
    f.BtnKaydetClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << dialogs->shown().join(QLatin1Char('|')).toStdString();
    // The empty field has to be turned back into "NAKIL" on every save, not just the first.
    EXPECT_EQ(kurulum->deger(QStringLiteral("select carino from sss_hr_basnakilfiyatli where hareketno=:n"), {{QStringLiteral("n"), no}}).toString(),
              QStringLiteral("NAKIL"));

    // invoiced while it is being changed
    f.BtnDegistirClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Degistir);
    // Written behind the form's back after editing has begun, so the check made on "Değiştir" has
    // already passed and only the save can notice the invoice.
    kurulum->calistir(QStringLiteral("update sss_hr_basnakilfiyatli set link_faturasistemno=77 where hareketno=:n"), {{QStringLiteral("n"), no}});
    f.mtSatis->setValue(0, QStringLiteral("Miktar"), 9.0);
    dialogs->clearShown();
    f.BtnKaydetClick();
    EXPECT_EQ(dialogs->shown(), QStringList{talvo::kFaturaliMesaj});
    // The same change is tried without the form, to show that the controller refuses it on its
    // own.
    std::optional<talvo::StokBelgesi> y = nakil->oku(no);
    ASSERT_TRUE(y);
    y->satirlar[0].miktar = 9;
    EXPECT_EQ(red(*y, false), talvo::kFaturaliMesaj) << "the lock is checked again inside the save";
    // The quantities are still 2 + 3 = 5, so neither attempt to store 9 got through, and the link
    // 77 is untouched.
    EXPECT_EQ(kurulum->deger(QStringLiteral("select link_faturasistemno || '/' || (select cast(sum(miktar) as integer) from sss_hr_detnakilfiyatli where hareketno=:n) "
                                            "from sss_hr_basnakilfiyatli where hareketno=:n"),
                             {{QStringLiteral("n"), no}}).toString(),
              QStringLiteral("77/5"));
    // Reloaded, the record is known to be invoiced, so the refusal now comes on "Değiştir", with a
    // different message.
    f.KayitOku(no);
    dialogs->clearShown();
    f.BtnDegistirClick();
    EXPECT_EQ(dialogs->shown(), QStringList{QStringLiteral("Faturalanmış Hareketler Değiştirilemez!")});

    // the main program's priced transfer
    kurulum->calistir(QStringLiteral("insert into sss_hr_basnakilfiyatli (id, hareketno, geldigidepokod, gittigidepokod, carino, parabirimi, tarih, silindi, kayit_form, onay, link_faturasistemno) "
                                     "values ('{A}', 60, 'W1', 'W3', 'M0001', 'EUR', current_date, 0, 152920, 1, 0)"));
    // Belongs to the header above through hareketno 60. That header carries kayit_form 152920,
    // where the terminal's own save stored 1152920.
    kurulum->calistir(QStringLiteral("insert into sss_hr_detnakilfiyatli (id, hareketno, sirano, stokkod, miktar, birimfiyat, tutar) values ('{A}', 60, 1, 'KZK-RED-M', 2, 10, 20)"));
    f.KayitOku(60);
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(f.EdtCariNo->text(), QStringLiteral("M0001"));
    dialogs->clearShown();
    f.BtnDegistirClick();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(dialogs->shown().size(), 1);
}

// The slip of a USD transfer of 40 with a USD balance of 250: before and after, the invoiced
// one counted in the balance already; the preference picks the stock slip; the PDF under its
// name; a balance that cannot be read stops the slip with no file.
TEST_F(NakilFiyatliTest, TheSlipShowsTheBalanceBeforeAndAfter)
{
    // Debit 300 less credit 50 gives the USD balance of 250.
    kurulum->calistir(QStringLiteral("insert into om_hr_carihareket (hareketno, carino, tarih, silindi, drm, karsiliksiz, dborc_usd, dalacak_usd) "
                                     "values (1, 'M0001', current_date, 0, '1', '0', 300, 50)"));
    talvo::StokBelgesi b = transfer({fiyatli(1, "RED", "S", 4, 10)}, QStringLiteral("M0001"));
    const qint64 no = kaydet(b);
    using Cift = std::pair<QString, QString>;
    // Not invoiced yet, so the balance lacks this transfer: 250 before, 250 + 40 = 290 after.
    EXPECT_EQ(nakil->bakiyeler(no), (Cift{QStringLiteral("250,00"), QStringLiteral("290,00")}));
    // Only the link changes, not the account's movements. The 250 now counts as already including
    // the transfer, so the figure before it is 250 - 40 = 210.
    kurulum->calistir(QStringLiteral("update sss_hr_basnakilfiyatli set link_faturasistemno=5"));
    EXPECT_EQ(nakil->bakiyeler(no), (Cift{QStringLiteral("210,00"), QStringLiteral("250,00")}));

    dm->NGCFoyKalem = 1;
    EXPECT_EQ(QFileInfo(nakil->sablonYolu()).fileName(), QStringLiteral("nakilfiyatlistok.trp"));
    dm->NGCFoyKalem = 0;
    EXPECT_EQ(QFileInfo(nakil->sablonYolu()).fileName(), QStringLiteral("nakilfiyatli.trp"));

    QTemporaryDir klasor;
    // Sends the PDFs to a temporary folder, which also lets the last check look for stray files.
    dm->DosyaYolu = klasor.path();
    for (const int kalem : {0, 1}) {
        dm->NGCFoyKalem = kalem;
        QDir().mkpath(dm->ExeYolu + QStringLiteral("Rapor"));
        // QFile::copy does not overwrite, so an older template has to go first. sablonYolu()
        // follows NGCFoyKalem, which is why the preference is set at the top of the loop.
        QFile::remove(nakil->sablonYolu());
        ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/Rapor/") + QFileInfo(nakil->sablonYolu()).fileName(),
                                nakil->sablonYolu()));
        const QString dosya = nakil->yazdir(no, QStringLiteral("W1"), QStringLiteral("W2"));
        EXPECT_EQ(QFileInfo(dosya).fileName(), QStringLiteral("NakilFiyatliFoy%1.pdf").arg(no));
        EXPECT_GT(QFileInfo(dosya).size(), 100) << kalem;
        // Each PDF is removed again, otherwise the empty-folder check at the end would fail.
        QFile::remove(dosya);
        // The text is read from the report itself rather than the PDF. The slip must show
        // warehouse names, not codes, and the invoiced pair 210 and 250, as the link is still set.
        const QString metin = nakil->foy(no, QStringLiteral("W1"), QStringLiteral("W2"))->pageText(0);
        for (const QString& s : {QStringLiteral("Merkez Depo"), QStringLiteral("Mağaza Depo"), QStringLiteral("210,00"), QStringLiteral("250,00")})
            EXPECT_TRUE(metin.contains(s)) << kalem << " " << s.toStdString();
    }
    // A currency without a readable balance; the slip must fail before any file is written.
    kurulum->calistir(QStringLiteral("update sss_hr_basnakilfiyatli set parabirimi='XYZ'"));
    EXPECT_THROW(nakil->yazdir(no, QStringLiteral("W1"), QStringLiteral("W2")), talvo::Error);
    EXPECT_TRUE(QDir(klasor.path()).isEmpty(QDir::Files));
}
