// A cheque sent through every document of the family and back, driven by the kind table.
#include "CekFixture.h"
#include "core/tests/DegisiklikNo.h"
#include "cheques/BordroForm.h"
#include "cheques/BordroKayit.h"
#include "cheques/ChequeScreens.h"
#include "platform/Database.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "platform/Settings.h"
#include "platform/testing/FirebirdServer.h"
#include "shell/Screens.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <thread>

using namespace talvo;
using talvo::testing::CekFixture;

namespace {

// Holds the builders for bordros that go straight to BordroKayit without a form, and the two
// checks used on the way. durum takes a snapshot that a delete must bring back, and dogrula tests
// rules that must hold after any step.
class CekYolculukTest : public CekFixture {
protected:
    void SetUp() override
    {
        CekFixture::SetUp();
        for (const auto& [no, unvan] : {std::pair{"102.01.00003", "TEMİNAT BANKA"}, {"102.02.00001", "VADESİZ BANKA"},
                                        {"320.01.00031", "ALICI TEDARİK"}})
            exec("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values (:h, :u, 1, 1)",
                 {{"h", no}, {"u", QString::fromUtf8(unvan)}});
        kart("320", "0031", "320.01.00031", "TL", "ALICI TEDARİK");
        // Counters hold the last number given out, so the first cheque received becomes M7 and the
        // first one issued becomes K61. The travel below relies on both serials.
        sayac("BordroNo", 700);
        sayac("M_BelgeNo", 6);
        sayac("K_BelgeNo", 60);
    }
    // Fills a header shared by all kinds. bordroNo stays 0 and the caller uses the number that
    // kaydet returns. kur1, kur2 and kur3 are the USD, EUR and GBP rates, in that order.
    Bordro bordro(int tip, const char* geldigi, const char* gittigi, const char* cari = "")
    {
        Bordro b;
        b.tip = tip;
        b.bordroNo = 0;
        b.geldigi = QLatin1String(geldigi);
        b.gittigi = QLatin1String(gittigi);
        b.cariNo = QLatin1String(cari);
        b.tarih = b.dtarih = TDm::GetSqlDate();
        b.dsaat = QTime(11, 0);
        b.drm = QStringLiteral("1");
        b.aciklama = QStringLiteral("yolculuk");
        b.kur1 = 32;
        b.kur2 = 36;
        b.kur3 = 41;
        return b;
    }
    // The line has no belgeNo, since the serial is drawn at the save. siraNo is fixed at 1, so a
    // caller that adds several cheques has to renumber them.
    static BordroSatiri yeniCek(const char* cekNo, double tutar)
    {
        BordroSatiri l;
        l.siraNo = 1;
        l.cekNo = QLatin1String(cekNo);
        l.bk = QStringLiteral("B01");
        l.sk = QStringLiteral("S1");
        l.vade = TDm::GetSqlDate().addDays(60);
        l.tutar = tutar;
        l.cariPb = QStringLiteral("TL");
        l.cariKur = 1;
        return l;
    }
    // A moving bordro of the kind taking `belge` at its source account.
    qint64 tasi(int tip, const char* geldigi, const char* gittigi, const char* belge, const char* cari = "")
    {
        const BordroTuru& t = *cekTuru(tip);
        Bordro b = bordro(tip, geldigi, gittigi, cari);
        CekFiltre f;
        // A kind with a cari field looks for the cheque at that account, the others at geldigi.
        // For the payment the cheque is thus sought at S0031, although geldigi is the bank account
        // 102.02.00001.
        f.hesap = *t.cari.edit ? b.cariNo : b.geldigi;
        f.drm = b.drm;
        f.paraBirimi = b.paraBirimi;
        BordroService servis(*dm, t);
        std::optional<BordroSatiri> l = servis.guncelCek(QLatin1String(belge), f);
        // EXPECT does not leave the function, so the 0 returned below is needed to keep the empty
        // optional from being read. The caller's check for a number above 0 then stops the step.
        EXPECT_TRUE(l) << t.baslik << " finds no " << belge;
        if (!l)
            return 0;
        l->siraNo = 1;
        b.satirlar << *l;
        return BordroKayit(*dm, t).kaydet(b, true);
    }
    // Rows of live bordros, live ledger rows, vouchers and exit rows: what a delete must give back.
    QStringList durum()
    {
        QStringList out;
        for (const char* sql :
             {"select d.bordrono || ' ' || d.belgeno || ' ' || d.sondurum || ' ' || coalesce(d.sonyerno, '') || ' ' || "
              "coalesce(d.sonyerhesapno, '') || ' ' || coalesce(d.sonbordrono, '') || ' ' || "
              // a restore writes "0" where nothing was written before: both mean no later ledger row
              "coalesce(nullif(d.sonlink_carihareketno, '0'), '') || ' ' || d.cirobordrono || d.nakilbordrono || d.iadebordrono || "
              "d.kasabordrono || d.bankayavermebordrono || d.bankatahsilbordrono || d.bankaiadebordrono || "
              "d.cariiadebordrono || d.bankaodemebordrono from om_hr_detcekgiris d join om_hr_bascek b on "
              "b.bordrono = d.bordrono where b.silindi = 0 order by d.bordrono, d.belgeno",
              "select hareketno from om_hr_carihareket where silindi = 0 order by hareketno",
              "select hareketno from om_hr_basfis order by hareketno",
              "select bordrono || belgeno from om_hr_detcekcikis order by bordrono"}) {
            SqlQuery q = dm->DbBaglanti.query(QString::fromLatin1(sql));
            q.exec();
            while (q.next())
                out << q.value(0).toString();
            // The separator keeps the four result lists apart, so a row missing from one cannot be
            // made up for by a row in the next.
            out << QStringLiteral("--");
        }
        return out;
    }
    void dogrula(const char* adim)
    {
        // A cheque gets a new row in each bordro it passes through, and sondurum is 1 on the
        // latest and 0 on the others. The sum per serial over live bordros is then exactly 1: a 0
        // means the cheque is lost, a 2 that it is in two places.
        EXPECT_EQ(scalar("select count(*) from (select d.belgeno from om_hr_detcekgiris d join om_hr_bascek b on "
                         "b.bordrono = d.bordrono where b.silindi = 0 group by d.belgeno having sum(d.sondurum) <> 1)")
                      .toInt(),
                  0)
            << adim << ": every cheque has one current row";
        // Each name is completed with borc and alacak, so tutartl compares borctutartl with
        // alacaktutartl. Balance is asked for in every currency column, since rounding each side
        // on its own could upset one while the others agree.
        for (const char* c : {"tutar", "tutartl", "tutarusd", "tutareur", "tutargbp"})
            EXPECT_EQ(scalar(QStringLiteral("select count(*) from (select hareketno from om_hr_detfis group by hareketno "
                                            "having abs(sum(borc%1) - sum(alacak%1)) > 0.000001)")
                                 .arg(QLatin1String(c))
                                 .toUtf8()
                                 .constData())
                          .toInt(),
                      0)
                << adim << ": vouchers balance in " << c;
    }
    // M7 through every moving document and K61 issued and paid; then every step deleted in reverse.
    void yolculuk()
    {
    QList<std::pair<qint64, QStringList>> adimlar;   // each bordro with the state before it
    // Runs one step and records it. The snapshot and the bordro holding the current row must be
    // read before yap, because the save changes both. Afterwards the row left behind has to name
    // the new bordro in kolonAdi. That name is empty for the receipt and the issue, where the
    // cheque has no earlier row.
    const auto adim = [&](const char* ad, const std::function<qint64()>& yap, const char* kolonAdi, const char* belge) {
        const QStringList once = durum();
        const qint64 onceki = scalar("select max(d.bordrono) from om_hr_detcekgiris d join om_hr_bascek b on "
                                     "b.bordrono = d.bordrono where b.silindi = 0 and d.sondurum = 1 and d.belgeno = :e",
                                     {{"e", QLatin1String(belge)}})
                                  .toLongLong();
        const qint64 no = yap();
        // A failed ASSERT leaves only this lambda, so yolculuk would carry on with the step
        // missing from adimlar.
        ASSERT_GT(no, 0) << ad;
        dogrula(ad);
        if (*kolonAdi) {
            EXPECT_EQ(kolon(kolonAdi, onceki, belge), QString::number(no)) << ad;
        }
        adimlar.append({no, once});
    };

    adim("receipt", [&] {
        Bordro b = bordro(0, "M0005", "101.01.00001");
        b.satirlar << yeniCek("7001", 1500);
        return BordroKayit(*dm, *cekTuru(0)).kaydet(b, true);
    }, "", "M7");
    // From here each step takes M7 from the account where the step before it put it, so the order
    // cannot be changed: 101.01.00001, 101.01.00002, 102.01.00003, 101.01.00001, S0031 and at last
    // 101.01.00002.
    adim("transfer", [&] { return tasi(2, "101.01.00001", "101.01.00002", "M7"); }, "nakilbordrono", "M7");
    adim("to bank", [&] { return tasi(5, "101.01.00002", "102.01.00003", "M7"); }, "bankayavermebordrono", "M7");
    adim("bank return", [&] { return tasi(7, "102.01.00003", "101.01.00001", "M7"); }, "bankaiadebordrono", "M7");
    adim("endorsement", [&] { return tasi(1, "101.01.00001", "S0031", "M7"); }, "cirobordrono", "M7");
    adim("return from account", [&] { return tasi(8, "S0031", "101.01.00002", "M7"); }, "cariiadebordrono", "M7");
    adim("issue", [&] {
        Bordro b = bordro(9, "103.01.00002", "S0031");
        b.satirlar << yeniCek("0079", 800);
        return BordroKayit(*dm, *cekTuru(9)).kaydet(b, true);
    }, "", "K61");
    // K61 lies with the payee after the issue, so S0031 is passed as the fifth argument for the
    // lookup.
    adim("payment", [&] { return tasi(10, "102.02.00001", "103.01.00002", "K61", "S0031"); }, "bankaodemebordrono", "K61");
    // Catches a step that gave up inside adim; the loops below index adimlar by position and need
    // all eight entries.
    ASSERT_EQ(adimlar.size(), 8);

    // an earlier step under a later one cannot be deleted
    const auto silinemez = [&](int i, int tip) {
        try {
            BordroKayit(*dm, *cekTuru(tip)).sil(adimlar[i].first, talvo::testing::degisiklikNo(dm->DbBaglanti, "om_hr_bascek", adimlar[i].first, "bordrono"));
            ADD_FAILURE() << "step " << i << " deleted under a later one";
        } catch (const BordroRed& r) {
            EXPECT_TRUE(r.message().startsWith(QStringLiteral("Hareket Görmüş Çekler Var"))) << r.message().toStdString();
        }
    };
    silinemez(0, 0);
    silinemez(3, 7);

    // The kinds stand in the order of adimlar, because each delete needs the row of the kind that
    // wrote the bordro. A step added above needs its kind here and a new start index in the loop.
    const int turler[] = {0, 2, 5, 7, 1, 8, 9, 10};
    // Goes from the last step to the first, since a bordro can only be deleted while its cheque
    // has not moved on. After step 7 is deleted, for example, the rows must equal the snapshot
    // taken just before the payment.
    for (int i = 7; i >= 0; --i) {
        BordroKayit(*dm, *cekTuru(turler[i])).sil(adimlar[i].first, talvo::testing::degisiklikNo(dm->DbBaglanti, "om_hr_bascek", adimlar[i].first, "bordrono"));
        EXPECT_EQ(durum().join(u'|').toStdString(), adimlar[i].second.join(u'|').toStdString())
            << "deleting step " << i << " gives back the rows before it";
        dogrula("delete");
    }
}
    QString kolon(const char* kolonAdi, qint64 bordro, const char* belge)
    {
        // A column name cannot be a bound parameter, so it is put into the text; the bordro and
        // the serial are bound. The temporary UTF-8 copy lives until the end of the full
        // expression, which is long enough for the call.
        return scalar(QStringLiteral("select %1 from om_hr_detcekgiris where bordrono = :b and belgeno = :e")
                          .arg(QLatin1String(kolonAdi))
                          .toUtf8()
                          .constData(),
                      {{"b", bordro}, {"e", belge}})
            .toString();
    }
};

} // namespace

TEST_F(CekYolculukTest, AChequeTravelsThroughEveryDocumentAndEveryDeleteTakesItsStepBack)
{
    yolculuk();
}

TEST_F(CekYolculukTest, TheSameTravelOnTheLoopbackServer)
{
    TALVO_REQUIRE_FIREBIRD_SERVER();
    talvo::testing::FirebirdServer* server = talvo::testing::FirebirdServer::shared();
    ASSERT_NE(server, nullptr) << qPrintable(talvo::testing::FirebirdServer::sharedError());
    const ConnectionParams p = server->paramsFor(company.path());
    // The directory removes itself with its content at the end of the test, so the settings must
    // stop pointing at the file before then.
    QTemporaryDir ayar;
    const QString ini = ayar.path() + QStringLiteral("/Kurulum.ini");
    IniFile(ini).writeString(QStringLiteral("Veritabani"), QStringLiteral("Kullanici"), p.user);
    IniFile(ini).writeString(QStringLiteral("Veritabani"), QStringLiteral("Parola"), p.password);
    InstallSettings::setFileForTests(ini);
    // Both direct connections are closed before the server session opens the same database, and
    // they are reopened only after that session is gone.
    dm->DbBaglanti.close();
    dm->DbWrite.close();
    // the same session values on a connection through the server
    auto sunucu = std::make_unique<TDm>();
    sunucu->DbYolu = p.database;
    sunucu->DbServerYolu = p.server;
    sunucu->Acilis();
    sunucu->glbKullaniciAdi = QStringLiteral("Talvo");
    // The fixture's helpers work on the member session, so swapping it sends every query of
    // yolculuk through the server. The global Dm is a plain pointer and has to be set again after
    // each swap.
    std::swap(dm, sunucu);
    Dm = dm.get();
    yolculuk();
    // A fatal assertion inside yolculuk returns only from yolculuk, so the session and settings
    // are put back even when the travel fails.
    std::swap(dm, sunucu);
    Dm = dm.get();
    sunucu.reset();
    InstallSettings::setFileForTests({});
    dm->DbBaglanti.open(dm->connectionParams());
    dm->DbWrite.open(dm->connectionParams());
}

TEST_F(CekYolculukTest, TheEndorsementPostsAtTheLineRateAndTheBordroRates)
{
    sayac("CariHareket", 640);
    Bordro alim = bordro(0, "M0005", "101.01.00001");
    alim.paraBirimi = QStringLiteral("USD");
    alim.satirlar << yeniCek("1", 250) << yeniCek("2", 750);
    alim.satirlar[1].siraNo = 2;
    for (BordroSatiri& l : alim.satirlar) {
        l.cariPb = QStringLiteral("USD");
        l.cariKur = 32;
    }
    BordroKayit(*dm, *cekTuru(0)).kaydet(alim, true);
    // The receipt draws ledger numbers too. Setting the counter back to 640 lets the numbers
    // expected below start from a known value, however many it took.
    sayac("CariHareket", 640);

    Bordro b = bordro(1, "101.01.00001", "S0031");
    b.paraBirimi = QStringLiteral("USD");
    b.kur1 = 33;
    b.kur2 = 36;
    b.kur3 = 42;
    BordroService servis(*dm, *cekTuru(1));
    CekFiltre f{QStringLiteral("101.01.00001"), QStringLiteral("1"), QStringLiteral("USD"), false, {}};
    for (const BordroSatiri& kaynak : servis.guncelCekler(f)) {
        BordroSatiri l = kaynak;
        // The number is taken from the size before the append, which gives 1 and 2. The copied
        // line then gets EUR at 36 in place of the USD at 32 it was received with.
        l.siraNo = b.satirlar.size() + 1;
        l.cariPb = QStringLiteral("EUR");
        l.cariKur = 36;
        b.satirlar << l;
    }
    ASSERT_EQ(b.satirlar.size(), 2);
    const qint64 no = BordroKayit(*dm, *cekTuru(1)).kaydet(b, true);
    SqlQuery h = dm->DbBaglanti.query(QStringLiteral("select hareketno, parabirimi, kur, kur1, kur2, kur3, borc, dborc_tl, "
                                                     "dborc_usd, dborc_gbp, origintablo from om_hr_carihareket "
                                                     "where origintablo = 'CEKCIRO' order by hareketno"));
    h.exec();
    // The first cheque is 250 USD at the bordro's rate of 33, which makes 8250 TL; divided by 36
    // this is 229.166667 EUR and by 42 it is 196.428571 GBP. The second is 750 * 33 = 24750 TL,
    // 687.5 EUR and 589.285714 GBP. The receipt's rate of 32 would have given 8000 TL for the
    // first.
    const double borc[] = {229.166667, 687.5}, tl[] = {8250, 24750}, usd[] = {250, 750}, gbp[] = {196.428571, 589.285714};
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(h.next());
        // The two ledger rows get 642 and 644, not neighbouring numbers, and the counter ends at
        // 645. A change in the order in which numbers are drawn shows up here.
        EXPECT_EQ(h.value(0).toLongLong(), 642 + 2 * i);
        EXPECT_EQ(h.value(1).toString().trimmed(), "EUR");
        EXPECT_DOUBLE_EQ(h.value(2).toDouble(), 36);
        EXPECT_DOUBLE_EQ(h.value(3).toDouble(), 33);
        EXPECT_DOUBLE_EQ(h.value(5).toDouble(), 42);
        EXPECT_NEAR(h.value(6).toDouble(), borc[i], 1e-6);
        EXPECT_NEAR(h.value(7).toDouble(), tl[i], 1e-6);
        EXPECT_NEAR(h.value(8).toDouble(), usd[i], 1e-6);
        EXPECT_NEAR(h.value(9).toDouble(), gbp[i], 1e-6);
    }
    EXPECT_EQ(sayacDegeri("CariHareket"), 645);
    EXPECT_NEAR(scalar("select sum(tutar) from om_hr_detcarihareket where borchareketno in (642, 644)").toDouble(),
                229.166667 + 687.5, 1e-5);
    // Each cheque row points to the ledger row of its own line. The inner select sorts by sirano
    // so that the joined list comes out in line order.
    EXPECT_EQ(scalar("select list(link_carihareketno) from (select link_carihareketno from om_hr_detcekgiris "
                     "where bordrono = :b order by sirano)",
                     {{"b", no}})
                  .toString(),
              "642,644");
    SqlQuery v = dm->DbBaglanti.query(QStringLiteral("select hesapno, borctutartl, borctutarusd, borctutareur, borctutargbp "
                                                     "from om_hr_detfis where sirano = 1 and hareketno = (select "
                                                     "link_onmhsfisno from om_hr_bascek where bordrono = :b)"));
    v.bind(QStringLiteral("b"), no).exec();
    ASSERT_TRUE(v.next());
    EXPECT_EQ(v.value(0).toString(), "320.01.00031");
    EXPECT_NEAR(v.value(1).toDouble(), 8250, 1e-6);
    EXPECT_NEAR(v.value(2).toDouble(), 250, 1e-6);
    EXPECT_NEAR(v.value(3).toDouble(), 229.166667, 1e-6);
    EXPECT_NEAR(v.value(4).toDouble(), 196.428571, 1e-6);
}

TEST_F(CekYolculukTest, EveryKindHasItsScreenWithTheFieldsOfItsRow)
{
    registerChequeScreens();
    DialogScript d;
    // Taking the kinds from the table itself means a new kind is tested without touching this
    // code. One that has no registered screen fails at the cast.
    for (const BordroTuru& t : cekTurleri()) {
        std::unique_ptr<QWidget> w(Screens::create(QString::fromLatin1(t.sinif)));
        auto* f = dynamic_cast<TFBordroForm*>(w.get());
        ASSERT_NE(f, nullptr) << t.sinif;
        EXPECT_EQ(f->Tag, t.formNo);
        EXPECT_EQ(f->windowTitle(), QString::fromUtf8(t.baslik));
        // An empty edit name means the kind does not use that header field, so there is no widget
        // to look for.
        for (const BaslikAlani* a : {&t.geldigi, &t.gittigi, &t.cari})
            if (*a->edit) {
                EXPECT_NE(f->findChild<QLineEdit*>(QLatin1String(a->edit)), nullptr) << t.sinif << " " << a->edit;
            }
        // The serial field exists just on the kinds with a kaynakYer, which take cheques already
        // on hand.
        EXPECT_EQ(f->EdtBelgeNo != nullptr, *t.kaynakYer != 0) << t.sinif;
        f->show();
        f->BtnEkleClick();
        EXPECT_EQ(f->EdtAciklama->text(), bordroAciklamasi(t, f->EdtBordroNo->text().toLongLong())) << t.sinif;
    }
    EXPECT_TRUE(d.shown().isEmpty()) << d.shown().join(u'|').toStdString();
}

TEST_F(CekYolculukTest, TheTransferRemembersBothPortfoliosUnderItsOwnKeys)
{
    alim(300, "101.01.00001", "M0005", "TL", {{"M51", 1}});
    registerChequeScreens();
    DialogScript d;
    std::unique_ptr<QWidget> w(Screens::create(QStringLiteral("TFrmPortfoyNakil")));
    auto* f = dynamic_cast<TFBordroForm*>(w.get());
    ASSERT_NE(f, nullptr);
    f->show();
    f->BtnEkleClick();
    f->alan(QStringLiteral("EdtKaynakPortfoy"))->setText(QStringLiteral("101.01.00001"));
    f->alan(QStringLiteral("EdtHedefPortfoy"))->setText(QStringLiteral("101.01.00002"));
    f->cb_Drm->setCurrentText(QStringLiteral("1"));
    f->EdtAciklama->setText(QStringLiteral("Şube devri"));
    f->EdtBelgeNo->setText(QStringLiteral("M51"));
    ASSERT_TRUE(f->EdtBelgeNoExit()) << d.lastShown().toStdString();
    f->BtnKaydetClick();
    ASSERT_EQ(f->glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
    // A transfer between two portfolios touches no current account, so the ledger stays empty.
    EXPECT_EQ(scalar("select count(*) from om_hr_carihareket").toInt(), 0);
    const IniFile ini(formsIniPath());
    EXPECT_EQ(ini.readString(QStringLiteral("CekPortfoyNakil"), QStringLiteral("KaynakPortfoyNo")), "101.01.00001");
    // The second add has to fill the header from the values kept at the save; only the source key
    // is read from the ini file directly.
    f->BtnEkleClick();
    EXPECT_EQ(f->alan(QStringLiteral("EdtKaynakPortfoy"))->text(), "101.01.00001");
    EXPECT_EQ(f->alan(QStringLiteral("EdtHedefPortfoy"))->text(), "101.01.00002");
    EXPECT_EQ(f->cb_Drm->currentText(), "1");
}

TEST_F(CekYolculukTest, TheCashDeskTakesATypedChequeOnEnterAndKeepsToTheDeskCards)
{
    exec("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values ('100.01.00001', 'MERKEZ KASA', 1, 1)");
    exec("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values ('100.01.00002', 'ŞUBE KASA', 1, 1)");
    alim(300, "101.01.00001", "M0005", "TL", {{"M118", 1}});
    registerChequeScreens();
    DialogScript d;
    std::unique_ptr<QWidget> w(Screens::create(QStringLiteral("TFrmCekKasaya")));
    auto* f = dynamic_cast<TFBordroForm*>(w.get());
    ASSERT_NE(f, nullptr);
    f->show();
    f->BtnEkleClick();
    f->alan(QStringLiteral("EdtPortfoyNo"))->setText(QStringLiteral("101.01.00001"));
    f->alan(QStringLiteral("EdtKasaNo"))->setText(QStringLiteral("100.01.00001"));
    f->cb_Drm->setCurrentText(QStringLiteral("1"));
    const QString no = f->EdtBordroNo->text();
    f->EdtBelgeNo->setText(QStringLiteral("M118"));
    // With a serial waiting in EdtBelgeNo, Enter takes that cheque as a line instead of loading
    // the bordro whose number is in the field. The unchanged number below confirms it.
    f->EdtBordroNoExit(true);
    EXPECT_EQ(f->mt->value(0, QStringLiteral("BelgeNo")).toString(), "M118");
    EXPECT_EQ(f->EdtBordroNo->text(), no) << "nothing loaded";
    f->BtnKaydetClick();
    ASSERT_EQ(f->glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
    EXPECT_EQ(scalar("select sonyerno || ' ' || sonyerhesapno || ' ' || kasabordrono from om_hr_detcekgiris "
                     "where bordrono = 300").toString(),
              QStringLiteral("KASA 100.01.00001 %1").arg(no));
    d.answer(DlgButton::Yes);
    f->BtnSilClick();
    // Deleting puts the cheque back in the portfolio: kasabordrono returns to 0 and sondurum to 1
    // on the row of bordro 300.
    EXPECT_EQ(scalar("select sonyerno || ' ' || kasabordrono || ' ' || sondurum from om_hr_detcekgiris "
                     "where bordrono = 300").toString(),
              "PORTFOY 0 1");

    // a desk outside the user's cash cards is neither offered nor taken typed
    dm->glbKullaniciAdi = QStringLiteral("ayse");
    dm->KasaRoot = 0;
    exec("insert into kartyetkileri (tip, kartno, kullaniciadi, yetki) values ('KASA', '100.01.00001', 'ayse', 1)");
    dm->FillKartYetkiList(QStringLiteral("ayse"));
    f->BtnEkleClick();
    for (const auto& [kasa, kabul] : {std::pair{"100.01.00001", true}, {"100.01.00002", false}}) {
        // Both desks exist in the chart of accounts, so the refusal of the second comes from the
        // card rights and not from an unknown number.
        f->alan(QStringLiteral("EdtKasaNo"))->setText(QLatin1String(kasa));
        EXPECT_EQ(f->alanCikis(QStringLiteral("EdtKasaNo")), kabul) << kasa;
    }
}

TEST_F(CekYolculukTest, TwoWorkstationsCollectingOneChequeStoreItOnce)
{
    alim(300, "102.01.00003", "M0005", "TL", {{"M77", 1}});
    std::string hata[2];
    // Each thread opens its own TDm, as two workstations would. The line is built by hand without
    // a lookup, so neither side can drop out early and the save itself must decide who gets the
    // cheque.
    const auto isci = [&](int i) {
        try {
            TDm oturum;
            oturum.DbYolu = company.path();
            oturum.Acilis();
            oturum.glbKullaniciAdi = QStringLiteral("Talvo");
            Bordro b = bordro(6, "102.01.00003", "102.02.00001");
            BordroSatiri l;
            l.siraNo = 1;
            l.belgeNo = QStringLiteral("M77");
            l.oBordroNo = 300;
            l.tutar = 100;
            l.cariPb = QStringLiteral("TL");
            l.cariKur = 1;
            b.satirlar << l;
            BordroKayit(oturum, *cekTuru(6)).kaydet(b, true);
        } catch (const Error& e) {
            // Each thread writes only its own slot, and both slots are read after the joins, so no
            // lock is needed.
            hata[i] = e.message().toStdString();
        }
    };
    std::thread t1(isci, 0), t2(isci, 1);
    t1.join();
    t2.join();
    // Exactly one slot may be empty. Two empty ones would mean the cheque was collected twice, two
    // filled ones that the sessions blocked each other and nothing was stored.
    EXPECT_EQ(int(hata[0].empty()) + int(hata[1].empty()), 1) << hata[0] << " / " << hata[1];
    EXPECT_NE((hata[0] + hata[1]).find("M77"), std::string::npos) << "the refusal names the cheque";
    EXPECT_EQ(scalar("select count(*) from om_hr_bascek where cektip = 6 and silindi = 0").toInt(), 1);
    EXPECT_EQ(scalar("select count(*) from om_hr_detcekgiris where belgeno = 'M77' and sondurum = 1").toInt(), 1);
}

TEST_F(CekYolculukTest, TheEndorsementLooksUpReceivingAccountsByTheCompanyFlag)
{
    dm->CekCiro = QStringLiteral("320.02");
    talvo::testing::SecenPencere p;
    TDm::onArabulPenceresi = [&](int) -> TDm::ArabulPencere* { return &p; };
    registerChequeScreens();
    DialogScript d;
    std::unique_ptr<QWidget> w(Screens::create(QStringLiteral("TFrmCekCiro")));
    auto* f = dynamic_cast<TFBordroForm*>(w.get());
    ASSERT_NE(f, nullptr);
    f->show();
    f->BtnEkleClick();
    // With the flag at 1 only accounts starting with S are searched, with 0 those starting with M
    // as well. The recorded queries are cleared on each pass so that index 0 belongs to the
    // current flag.
    for (const int flag : {1, 0}) {
        dm->FLGCEKSADECESATICIYAVERILSIN = flag;
        p.sorgular.clear();
        f->alanAra(QStringLiteral("EdtCariNo"));
        ASSERT_EQ(p.sorgular.size(), 1);
        EXPECT_EQ(p.sorgular[0].contains(QStringLiteral("'M%'")), flag == 0);
        EXPECT_TRUE(p.sorgular[0].contains(QStringLiteral("'S%'")));
        EXPECT_TRUE(p.sorgular[0].contains(QStringLiteral("320.02"))) << "the endorsement leaves";
    }
}
