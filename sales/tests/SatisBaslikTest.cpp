/*
 * Drives the sales despatch form through its exit and click handlers, then checks what the form
 * shows and what the database holds. The tests insert cards, rates or movements first and call the
 * handlers directly, without simulating focus or mouse events. Message boxes are answered by a
 * DialogScript, while the search window and the receipt screens are replaced through hooks that
 * scope guards take down again. Rights, rates and the connection sit in the shared dm object, so
 * they have to be set before the handler that reads them. The last test builds its own form, with
 * the opening of the account card overridden.
 */
#include "platform/Dialogs.h"
#include "core/tests/DegisiklikNo.h"
#include "platform/MemTable.h"
#include "sales/Satis.h"
#include "sales/tests/SatisOrtami.h"
#include "shell/Screens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTimer>

using namespace talvo;
using talvo::satistest::SatisFormOrtami;

namespace {

class SatisBaslikTest : public SatisFormOrtami {
protected:
    // Puts two lines in TL straight into the form's memory table, without touching the database,
    // so a later currency switch has rows to act on.
    void iki_satir()
    {
        for (int i = 1; i <= 2; ++i)
            form->mtSatis->appendRow(QVariantMap{{QStringLiteral("SiraNo"), i},
                                                 {QStringLiteral("StokKod"), QStringLiteral("S1")},
                                                 {QStringLiteral("ParaBirimi"), QStringLiteral("TL")}});
    }
};

TEST_F(SatisBaslikTest, AnAccountsDefaultCurrencySwitchesANewDespatchOnly)
{
    exec("insert into om_kr_mskart (kebir, kartno, unvan, defaultpb) values ('120', '0009', 'Euro Moda', 'EUR')");
    form->BtnEkleClick();
    form->chb_ParaBirimi->setCurrentText(QStringLiteral("TL"));
    iki_satir();
    // The card was stored as 0009, but the form knows it as M0009. Leaving the field fills in the
    // name and moves the header and both lines from TL to the card's EUR.
    form->EdtcariNo->setText(QStringLiteral("M0009"));
    EXPECT_TRUE(form->EdtcariNoExit());
    EXPECT_EQ(form->EdtcariUnvan->text(), QStringLiteral("Euro Moda"));
    EXPECT_EQ(form->paraBirimi(), QStringLiteral("EUR"));
    for (int r = 0; r < 2; ++r)
        EXPECT_EQ(form->mtSatis->value(r, QStringLiteral("ParaBirimi")).toString(), QStringLiteral("EUR"));

    irsaliye(20);
    yukle(20);
    form->BtnDegistirClick();
    ASSERT_EQ(form->TFBaseHareket::glbDurum, TFBaseHareket::Degistir);
    // The same account on a stored despatch opened for change: the exit still succeeds, but the
    // header keeps its TL although the card says EUR.
    form->EdtcariNo->setText(QStringLiteral("M0009"));
    EXPECT_TRUE(form->EdtcariNoExit());
    EXPECT_EQ(form->paraBirimi(), QStringLiteral("TL"));

    // unknown, or outside the user's accounts: as unknown
    DialogScript ds;
    form->EdtcariNo->setText(QStringLiteral("M4040"));
    EXPECT_FALSE(form->EdtcariNoExit());
    EXPECT_EQ(ds.lastShown(), QStringLiteral("CariNo Bulunamadı!"));
    EXPECT_EQ(form->EdtcariNo->text(), QString());
    dm->glbKullaniciAdi = QStringLiteral("ayse");
    dm->MusteriRoot = 0;
    dm->SLMusteriKartYetki = {QStringLiteral("M0007")};
    // CariYetkim holds a filter built from the list above, so it has to be rebuilt after the list
    // changes. M0009 exists in the table and is still refused, while M0007 passes.
    dm->CariYetkim = dm->GetCariKartFiltre(QStringLiteral("kartno"));
    form->EdtcariNo->setText(QStringLiteral("M0009"));
    EXPECT_FALSE(form->EdtcariNoExit());
    form->EdtcariNo->setText(QStringLiteral("M0007"));
    EXPECT_TRUE(form->EdtcariNoExit());
}

TEST_F(SatisBaslikTest, TheAccountListShowsTheDefaultCurrencyAndTheDebitBalance)
{
    // Card, card currency, debit, credit, then the balance and currency the list must give. 300 -
    // 50 gives 250; 1.4 - 1 leaves 0.4, which is listed as 0; 100 - 400 is a credit and is also
    // listed as 0. The GBP card is listed as EUR with 0, although 500 was booked in its GBP
    // columns.
    struct {
        const char *kart, *pb;
        double borc, alacak, beklenen;
        const char* beklenenPb;
    } const durumlar[] = {
        {"0101", "GBP", 500, 0, 0, "EUR"},
        {"0102", "USD", 300, 50, 250, "USD"},
        {"0103", "USD", 1.4, 1, 0, "USD"},
        {"0104", "TL", 100, 400, 0, "TL"},
    };
    int hno = 1;
    for (const auto& d : durumlar) {
        exec("insert into om_kr_mskart (kebir, kartno, unvan, defaultpb, aktif) values ('120', :k, :k, :p, 1)",
             {{"k", d.kart}, {"p", d.pb}});
        const QString col = QString::fromLatin1(d.pb).toLower() == QLatin1String("gbp") ? QStringLiteral("gbp")
                                                                                       : QString::fromLatin1(d.pb).toLower();
        // A column name can't be a bound value, so the currency suffix goes in through arg(),
        // which replaces both %1 marks at once. The temporary byte array behind constData() lives
        // until the whole exec call has ended.
        exec(QStringLiteral("insert into om_hr_carihareket (hareketno, carino, silindi, drm, karsiliksiz, dborc_%1, "
                            "dalacak_%1) values (:h, :c, 0, '1', '0', :b, :a)")
                 .arg(col)
                 .toUtf8()
                 .constData(),
             {{"h", hno++}, {"c", QStringLiteral("M%1").arg(QLatin1String(d.kart))}, {"b", d.borc}, {"a", d.alacak}});
    }
    // a deleted row and a row of state 3 do not count
    exec("insert into om_hr_carihareket (hareketno, carino, silindi, drm, karsiliksiz, dborc_usd) values (90, 'M0102', 1, '1', '0', 1000)");
    // Rows 90 and 91 each carry a debit of 1000 for M0102, so counting either one would turn the
    // expected 250 into 1250.
    exec("insert into om_hr_carihareket (hareketno, carino, silindi, drm, karsiliksiz, dborc_usd) values (91, 'M0102', 0, '3', '0', 1000)");
    SqlQuery q = dm->DbBaglanti.query(SatisService(*dm).cariAramaSql());
    q.exec();
    QHash<QString, QPair<QString, double>> satirlar;
    while (q.next())
        satirlar.insert(q.str(QStringLiteral("kartno")).trimmed(),
                        {q.str(QStringLiteral("defaultpb")).trimmed(), q.value(QStringLiteral("bakiye")).toDouble()});
    for (const auto& d : durumlar) {
        // A card missing from the list yields an empty currency and 0. Three of the cases expect a
        // balance of 0, so there it is the currency check that notices the missing row.
        const auto s = satirlar.value(QStringLiteral("M%1").arg(QLatin1String(d.kart)));
        EXPECT_EQ(s.first, QLatin1String(d.beklenenPb)) << d.kart;
        EXPECT_NEAR(s.second, d.beklenen, 1e-9) << d.kart;
    }
}

TEST_F(SatisBaslikTest, TheDateTakesEachRateAndADeclinedOneStaysZero)
{
    const QDate gun = QDate::currentDate().addDays(-7);
    // Only USD and EUR get a rate for that day, so GBP is the one the form has to ask about.
    for (const auto& [pb, kur] : {std::pair{"USD", 29.0}, {"EUR", 31.0}})
        exec("insert into kurlar (tarih, parabirimi, aliskur, satiskur) values (:t, :p, :k, :k)",
             {{"t", gun}, {"p", pb}, {"k", kur}});
    form->BtnEkleClick();
    form->DTarih->setText(gun.toString(QStringLiteral("dd.MM.yyyy")));
    DialogScript ds;
    // The answer must be queued before the exit handler runs, because the question comes up inside
    // that call.
    ds.answer(DlgButton::No);
    form->DTarihExit();
    EXPECT_EQ(ds.lastShown(), gun.toString(QStringLiteral("dd.MM.yyyy")) +
                                  QStringLiteral(" Tarihli GBP Kuru Tanımlı Değil. Tanımlamak İstermisiniz?"));
    EXPECT_EQ(form->IslemKurUsd, 29);
    EXPECT_EQ(form->IslemKurEur, 31);
    // Answering No leaves the GBP rate at 0, while the two rates found for the date are still
    // taken over.
    EXPECT_EQ(form->IslemKurGbp, 0);
}

TEST_F(SatisBaslikTest, TheReturnIsConvertedWithTodaysRatesAndGbpAddsNothing)
{
    dm->KurSatisUsd = 30;
    dm->KurSatisEur = 33;
    exec("insert into sss_hr_bassevkiade (hareketno, silindi) values (5, 0)");
    // In USD this comes to 50 EUR * 33 = 1650 TL, plus 300 TL = 1950 TL, divided by 30 = 65. The
    // 70 GBP add nothing to the sum.
    const char* const satirlar[][2] = {{"EUR", "50"}, {"TL", "300"}, {"GBP", "70"}};
    int i = 0;
    for (const auto& s : satirlar)
        exec("insert into sss_hr_detsevkiade (hareketno, sirano, parabirimi, toptutar, miktar) values (5, :s, :p, :t, 1)",
             {{"s", ++i}, {"p", s[0]}, {"t", QString::fromLatin1(s[1]).toDouble()}});
    form->BtnEkleClick();
    form->chb_ParaBirimi->setCurrentText(QStringLiteral("USD"));
    form->EdtIade->setText(QStringLiteral("5"));
    form->EdtIadeExit();
    EXPECT_EQ(form->LbIadeTutar->text(), QStringLiteral("65,00"));
    EXPECT_EQ(form->EdtIadePb->text(), QStringLiteral("USD"));
}

TEST_F(SatisBaslikTest, WarehouseAndCashAccountMustBeOnesTheUserMayUse)
{
    exec("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values ('100.01.001', 'MERKEZ KASA', 1, 1)");
    exec("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values ('100.01', 'KASALAR', 0, 1)");
    depoYetkisi({QStringLiteral("D01")});
    form->BtnEkleClick();
    DialogScript ds;
    struct {
        const char* depo;
        bool gecerli;
    } const depolar[] = {{"D01", true}, {"D02", false}, {"D99", false}};
    for (const auto& d : depolar) {
        // Forget the previous message first; otherwise the text left by D02 would satisfy the
        // check for D99 even if nothing were shown.
        ds.clearShown();
        form->EdtDepoNo->setText(QLatin1String(d.depo));
        EXPECT_EQ(form->EdtDepoNoExit(), d.gecerli) << d.depo;
        EXPECT_EQ(ds.lastShown(), d.gecerli ? QString() : QStringLiteral("Girilen Kod Geçerli Değil!")) << d.depo;
        EXPECT_EQ(form->EdtDepoNo->text(), QLatin1String(d.depo)) << d.depo;   // text kept
    }
    dm->KasaRoot = 1;
    form->Ed_KasaNo->setText(QStringLiteral("100.01.001"));
    EXPECT_TRUE(form->Ed_KasaNoExit());
    EXPECT_EQ(form->lb_KasaUnvan->text(), QStringLiteral("MERKEZ KASA"));
    // Unlike the warehouse code, which stays in its field when refused, a refused cash account is
    // cleared. This one has flgalt 0, the accepted one above has 1.
    form->Ed_KasaNo->setText(QStringLiteral("100.01"));   // not of the lowest level
    EXPECT_FALSE(form->Ed_KasaNoExit());
    EXPECT_EQ(form->Ed_KasaNo->text(), QString());
}

TEST_F(SatisBaslikTest, CariDuzenleChangesHeaderAndStockViewOnlyWhileNotInvoiced)
{
    exec("insert into om_kr_mskart (kebir, kartno, unvan, defaultpb) values ('120', '0009', 'Euro Moda', 'EUR')");
    irsaliye(70);
    satir(70, 1, "S1", 2, 20, 21, 1);
    exec("update sss_hr_bassevk set fb_carino='M0007' where hareketno=70");
    yukle(70);
    // Stands in for the search window: Goster returns at once with whatever degerler holds, as if
    // the user had picked that row.
    struct Sahte : TDm::ArabulPencere {
        QWidget w;
        QStringList degerler;
        GridView* aramaIzgarasi() override { return nullptr; }
        QWidget* pencere() override { return &w; }
        void AramaHazirla(int, const QString&, bool) override {}
        TDm::ArabulSonuc Goster(const QString&, const QStringList&, const QString&, const QString&) override
        {
            return {true, 0, degerler};
        }
    } sahte;
    sahte.degerler = {QStringLiteral("M0009")};
    TDm::onArabulPenceresi = [&](int) -> TDm::ArabulPencere* { return &sahte; };
    // The hook is static and refers to the local sahte, so it must not outlive this test. The
    // guard is declared after sahte and therefore runs before sahte is destroyed, also when a
    // check throws.
    const auto geri = qScopeGuard([] { TDm::onArabulPenceresi = nullptr; });
    form->BtnCariDuzenleClick();
    EXPECT_EQ(scalar("select carino from sss_hr_bassevk where hareketno=70").toString(), QStringLiteral("M0009"));
    // The change touches carino alone: the separate account in fb_carino and the order number 21
    // on the line stay as they were.
    EXPECT_EQ(scalar("select fb_carino from sss_hr_bassevk where hareketno=70").toString(), QStringLiteral("M0007"));
    EXPECT_EQ(scalar("select siparisno from sss_hr_detsevk where hareketno=70").toInt(), 21);
    // M0007 sorts before M0009, so min() would bring up the old account if any stock row of this
    // despatch still carried it.
    EXPECT_EQ(scalar("select min(carino) from sss_v_stokekstre where tabloadi='SV' and hareketno=70").toString(),
              QStringLiteral("M0009"));
    EXPECT_EQ(form->cariNo(), QStringLiteral("M0009"));
    EXPECT_EQ(form->TFBaseHareket::glbDurum, TFBaseHareket::Gozat);

    // invoiced on another workstation after it was loaded: nothing written
    fatura(8, "70,");
    sahte.degerler = {QStringLiteral("M0007")};
    DialogScript ds;
    // The change number is fetched for row 70 at the call itself, after the invoice was made, so
    // the refusal does not hang on a number read earlier. The header must still hold M0009
    // afterwards.
    EXPECT_THROW(SatisService(*dm).cariDegistir(70, talvo::testing::degisiklikNo(dm->DbBaglanti, "sss_hr_bassevk", 70), QStringLiteral("M0007")), SatisRed);
    EXPECT_EQ(scalar("select carino from sss_hr_bassevk where hareketno=70").toString(), QStringLiteral("M0009"));
}

TEST_F(SatisBaslikTest, CollectionButtonsOpenAStoredOrANewReceiptAndReload)
{
    irsaliye(80, "D01", "TL");
    satir(80, 1, "S1", 1, 1000);
    exec("insert into om_hr_bashavaletahsil (hareketno, parabirimi, tarih, silindi, ht, shn) values (601, 'TL', "
         "current_date, 0, 1, 80)");
    exec("insert into om_hr_dethavaletahsil (hareketno, sirano, tutar) values (601, 1, 400)");
    exec("insert into om_hr_carihareket (hareketno, carino, tarih, silindi, drm, karsiliksiz, dborc_tl, dalacak_tl) "
         "values (1, 'M0007', current_date, 0, '1', '0', 1500, 0)");
    // Load only after the receipt is stored: the form picks up number 601 here, through the
    // receipt's shn of 80, and the transfer button relies on it.
    yukle(80);
    ASSERT_EQ(form->HavaleHareketNo, 601);
    QMap<QString, QVariantMap> acilan;
    // Registers a fake screen under the given class name. It offers labels under the object names
    // the form fills in, and records in acilan what it was handed. The class name is captured by
    // value because the factory is called after this lambda has returned.
    const auto sahte = [&](const QString& sinif) {
        Screens::add(sinif, [&acilan, sinif](QWidget*) -> QWidget* {
            auto* d = new QDialog;
            for (const char* ad : {"EdCariBakiye", "EdTL", "EdUSD", "EdEUR", "EdGBP"}) {
                auto* l = new QLabel(d);
                l->setObjectName(QLatin1String(ad));
                l->hide();
            }
            // A zero timer fires only once the event loop runs, so the caller has had time to set
            // the properties and label texts. Reading them directly in the factory would find them
            // empty. The reject() then closes the dialog, so the test does not wait for a user.
            QTimer::singleShot(0, d, [d, &acilan, sinif] {
                QVariantMap m;
                for (const char* k : {"DefaultHareketNo", "DefaultCariNo", "DefaultPB", "SatisHesapNo", "DurumTip"})
                    m.insert(QLatin1String(k), d->property(k));
                for (const char* k : {"EdCariBakiye", "EdTL", "EdUSD"})
                    m.insert(QLatin1String(k), d->findChild<QLabel*>(QLatin1String(k))->text());
                acilan.insert(sinif, m);
                d->reject();
            });
            return d;
        });
    };
    sahte(QStringLiteral("TFrmBankaEftTahsil"));
    sahte(QStringLiteral("TFrmKasaTahsil"));
    // The registered factories refer to acilan, so they are removed before it goes out of scope.
    const auto kaldir = qScopeGuard([] {
        Screens::remove(QStringLiteral("TFrmBankaEftTahsil"));
        Screens::remove(QStringLiteral("TFrmKasaTahsil"));
    });
    DialogScript ds;
    ds.answer(DlgButton::No);
    form->BtnHavaleClick();
    // value(0) gives an empty text when no dialog was shown, so the check fails instead of reading
    // past the end of the list.
    EXPECT_TRUE(ds.shown().value(0).startsWith(QStringLiteral("Bu Satışa Dair Tahsilat Yapılmıştır.")));
    const QVariantMap h = acilan.value(QStringLiteral("TFrmBankaEftTahsil"));
    EXPECT_EQ(h.value(QStringLiteral("DefaultHareketNo")).toString(), QStringLiteral("601"));
    EXPECT_EQ(h.value(QStringLiteral("SatisHesapNo")).toString(), QStringLiteral("80"));

    ds.answer(DlgButton::No);   // no cash receipt exists: a new one
    form->BtnNakitClick();
    const QVariantMap n = acilan.value(QStringLiteral("TFrmKasaTahsil"));
    EXPECT_EQ(n.value(QStringLiteral("DefaultHareketNo")).toString(), QString());
    EXPECT_EQ(n.value(QStringLiteral("DefaultCariNo")).toString(), QStringLiteral("M0007"));
    EXPECT_EQ(n.value(QStringLiteral("DefaultPB")).toString(), QStringLiteral("TL"));
    EXPECT_EQ(n.value(QStringLiteral("SatisHesapNo")).toString(), QStringLiteral("80"));
    EXPECT_EQ(n.value(QStringLiteral("DurumTip")).toString(), QStringLiteral("Satis"));
    // The account balance comes from the 1500 debit in the movements. The open amount is the
    // despatch total less the stored transfer, 1000 - 400 = 600 TL, and 18,75 USD is that amount
    // at 32 TL to the dollar.
    EXPECT_EQ(n.value(QStringLiteral("EdCariBakiye")).toString(), QStringLiteral("1.500,00"));
    EXPECT_EQ(n.value(QStringLiteral("EdTL")).toString(), QStringLiteral("600,00"));
    EXPECT_EQ(n.value(QStringLiteral("EdUSD")).toString(), QStringLiteral("18,75"));
    // After the receipt screen closes, the form is back in browse state on the same despatch.
    EXPECT_EQ(form->TFBaseHareket::glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(form->hareketNo(), 80);

    ds.answer(DlgButton::Cancel);   // opens nothing
    // Drop the earlier recordings, so that an empty map proves this click opened no screen.
    acilan.clear();
    form->BtnNakitClick();
    EXPECT_TRUE(acilan.isEmpty());

    // a form not built yet says so; a missing right says which
    ds.answer(DlgButton::Yes);
    form->BtnCekClick();
    EXPECT_EQ(ds.lastShown(), Screens::notAvailableText(QStringLiteral("CEK ALIM (CAB)")));
    // Setting the rights anew here leaves the user without the transfer receipt screen, so the
    // button that worked above now answers with a message.
    depoYetkisi({QStringLiteral("D01")});
    form->BtnHavaleClick();
    EXPECT_EQ(ds.lastShown(), QStringLiteral("Havale Tahsil Ekranına Yetkiniz Bulunmamaktadır."));
}

} // namespace

namespace {

// The account card stands in: it "saves" a customer and hands its code back.
class YeniCariliSatis : public TFrmSatis {
public:
    // Must be set before the card button is clicked, since calling an empty std::function throws.
    std::function<void()> kart;
    void yeniCariKartiAc() override { kart(); }
};

// Uses the base without a ready form, because the test needs its own subclass of the form.
class SatisYeniCariTest : public satistest::SatisOrtami {};

TEST_F(SatisYeniCariTest, TheNewAccountComesBackAndTheUserMayUseItAtOnce)
{
    SatisYeniCariTest& o = *this;
    // a user restricted to one customer
    o.dm->glbKullaniciAdi = QStringLiteral("ayse");
    o.dm->MusteriRoot = 0;
    o.dm->SLMusteriKartYetki = {QStringLiteral("M0007")};
    // The restriction is complete before the form is built, and it names only M0007, so the new
    // card is outside the user's accounts at this point.
    o.dm->CariYetkim = o.dm->GetCariKartFiltre(QStringLiteral("kartno"));
    YeniCariliSatis form;
    form.show();
    // Plays the part of the card screen: it stores card 0321 and reports it to the form as M0321,
    // the form in which accounts are entered.
    form.kart = [&] {
        o.exec("insert into om_kr_mskart (kebir, kartno, unvan, defaultpb, aktif) values ('120', '0321', 'Yeni Butik', "
               "'TL', 1)");
        form.YeniCariKod(QStringLiteral("M0321"));
    };
    form.BtnEkleClick();
    form.EdtcariNo->clear();
    form.BtnCariKartClick();
    EXPECT_EQ(form.EdtcariNo->text(), QStringLiteral("M0321"));
    EXPECT_EQ(form.EdtcariUnvan->text(), QStringLiteral("Yeni Butik"));
    // The search list is run again under the same restricted user. Finding M0321 there shows that
    // the new account joined the user's rights without a new login.
    SqlQuery q = o.dm->DbBaglanti.query(SatisService(*o.dm).cariAramaSql());
    q.exec();
    QStringList kartlar;
    while (q.next())
        kartlar << q.value(0).toString().trimmed();
    EXPECT_TRUE(kartlar.contains(QStringLiteral("M0321")));
}

} // namespace
