// The slip of a despatch: its values for the template, the collections sentence, the walk-in
// accounts, and the server printing (a loopback fake).
#include "platform/Dialogs.h"
#include "platform/testing/HttpFake.h"
#include "sales/SatisFoy.h"
#include "sales/tests/SatisOrtami.h"
#include "shell/LoginService.h"

#include <QLineEdit>
#include <QScopeGuard>
#include <QUrl>

using namespace talvo;
using talvo::satistest::SatisFormOrtami;
using talvo::satistest::SatisOrtami;
using talvo::testing::FakeHttp;

namespace {

// Tests the printed slip at two levels. The first fixture hands SatisFoyService a despatch
// described in memory and compares the formatted values, the collections sentence and the walk-in
// decision. The second saves a despatch, loads it into the form, presses print and reads the
// arguments back out of the request that reached a loopback server. The return, ledger and
// collection rows must be in the database before the call, because the service looks them up
// itself. The girdi helper inserts such rows besides returning the input, so a test calls it once
// and then alters the returned copy.
class SatisFoyTest : public SatisOrtami {
protected:
    // The worked USD despatch: Σ Tutar 400, VAT 40, with VAT 440; extra VAT 5, discount 20,
    // a TL return of 640 at 32 TL per USD; the account owes 100 USD.
    FoyGirdisi girdi()
    {
        exec("insert into sss_hr_bassevkiade (hareketno, silindi) values (5, 0)");
        exec("insert into sss_hr_detsevkiade (hareketno, sirano, parabirimi, toptutar, miktar) values (5, 1, 'TL', 640, 1)");
        // The 100 USD debt is stored in four currencies at the rates used below: 100 x 32 = 3200
        // TL, 3200 / 36 = 88.89 EUR and 3200 / 40 = 80 GBP.
        exec("insert into om_hr_carihareket (hareketno, carino, tarih, drm, karsiliksiz, parabirimi, dparabirimi, borc, "
             "alacak, dborc_tl, dborc_usd, dborc_eur, dborc_gbp, dalacak_tl, dalacak_usd, dalacak_eur, dalacak_gbp, "
             "silindi) values (1, 'M0007', current_date - 1, '1', '0', 'USD', 'USD', 100, 0, 3200, 100, 88.89, 80, 0, 0, "
             "0, 0, 0)");
        FoyGirdisi g;
        g.hareketNo = 30;
        g.cariNo = QStringLiteral("M0007");
        g.cariUnvan = QStringLiteral("Moda Butik");
        g.paraBirimi = QStringLiteral("USD");
        g.iadeNo = QStringLiteral("5");
        g.iskonto = 20;
        g.ekKdv = 5;
        g.toplamTutar = 400;
        g.toplamKdv = 40;
        g.toplamTop = 440;
        // TL per USD, EUR and GBP, in that order. With the first two swapped, the 640 TL return
        // would come out as 17.78 USD instead of 20.
        g.kur = {32, 36, 40};
        g.tarih = TDm::GetSqlDate();
        g.eskiYeniBakiye = 1;
        return g;
    }
};

} // namespace

TEST_F(SatisFoyTest, TheSlipCarriesTotalsBalancesAndCurrencies)
{
    FoyGirdisi g = girdi();
    SatisFoyService sv(*dm);
    FoyDegerleri d = sv.degerler(g);
    // Net 400 - 20 = 380, return 640 / 32 = 20, VAT 40 + 5 = 45, slip total 380 + 45 - 20 = 405.
    // The debt goes from 100 to 505, and the total is restated as 405 x 32 = 12.960 TL and 12.960
    // / 36 = 360 EUR.
    EXPECT_EQ(QStringList({d.tutar, d.iadeTutar, d.kdvTutar, d.topTutar, d.eskiBakiye, d.yeniBakiye, d.tl, d.usd, d.eur})
                  .join(u'|'),
              QStringLiteral("380,00|20,00|45,00|405,00|100,00|505,00|12.960,00|405,00|360,00"));
    EXPECT_EQ(d.bakiyeler, std::optional<bool>(true));
    EXPECT_TRUE(d.odeme.isEmpty());

    // invoiced: the ledger holds the sale, so the old balance is it less the slip total
    g.faturali = true;
    d = sv.degerler(g);
    // 100 - 405 = -305 before the sale; adding the slip total gives back the 100 in the ledger.
    EXPECT_EQ(d.eskiBakiye + u'|' + d.yeniBakiye, QStringLiteral("-305,00|100,00"));

    // no return: nothing is read and ",00" prints
    for (const char* yok : {"0", "", " "}) {
        g.iadeNo = QLatin1String(yok);
        EXPECT_EQ(sv.degerler(g).iadeTutar, QStringLiteral(",00")) << yok;
    }
}

TEST_F(SatisFoyTest, CollectionsSentenceAndWalkInAccounts)
{
    SatisFoyService sv(*dm);
    // Without collections the result is empty, not a sentence with its amounts left out.
    EXPECT_TRUE(sv.odemeCumlesi(30, true).isEmpty());
    exec("insert into om_hr_baskasatahsil (hareketno, parabirimi, tarih, silindi, ht, shn) values (501, 'TL', "
         "current_date, 0, 1, 30)");
    exec("insert into om_hr_detkasatahsil (hareketno, sirano, tutar) values (501, 1, 120)");
    exec("insert into om_hr_bascek (bordrono, parabirimi, tarih, silindi, ht, shn) values (77, 'USD', current_date, 0, 1, "
         "30)");
    exec("insert into om_hr_detcekgiris (bordrono, sirano, tutar) values (77, 1, 80)");
    // Both collections point to the sale through shn 30. They keep their own currencies and are
    // not summed, and the comparison is exact, so the runs of spaces count too.
    EXPECT_EQ(sv.odemeCumlesi(30, true),
              QStringLiteral("BU SATIŞA DAİR 120,00 TL  NAKİT   80,00 USD  ÇEK   TAHSİLATI YAPILMIŞTIR."));
    // the stock layout has no transfer part
    EXPECT_EQ(sv.odemeCumlesi(30, false),
              QStringLiteral("BU SATIŞA DAİR 120,00 TL  NAKİT   80,00 USD  ÇEK  TAHSİLATI YAPILMIŞTIR."));

    struct Durum {
        const char *no, *unvan;
        bool satis, stok;
    };
    // Each account is asked for both layouts, true for sales and false for stock. They differ for
    // ŞİŞLİ MAGAZA, while a plain "Magaza" is a walk-in account in neither.
    for (const Durum& d : {Durum{"M0007", "Moda Butik", false, false}, Durum{"PERAKENDE", "Nakit", true, true},
                           Durum{"M0008", "KAPALI HESAP", true, true}, Durum{"M0009", "ŞİŞLİ MAGAZA", true, false},
                           Durum{"M0010", "Magaza", false, false}})
        EXPECT_EQ(std::pair(SatisFoyService::kapaliHesap(QLatin1String(d.no), QString::fromUtf8(d.unvan), true),
                            SatisFoyService::kapaliHesap(QLatin1String(d.no), QString::fromUtf8(d.unvan), false)),
                  std::pair(d.satis, d.stok))
            << d.unvan;
}

namespace {

class SatisFoyFormTest : public SatisFormOrtami {};

} // namespace

TEST_F(SatisFoyFormTest, WithTheServerConfiguredTheSlipGoesThereWithItsThirteenArguments)
{
    irsaliye(30, "D01", "USD");
    satir(30, 1, "S1", 4, 440, 0, 0, "USD");
    exec("update sss_hr_detsevk set tutar=400, kdvtutar=40 where hareketno=30");
    // Must precede yukle, which fills the form from these tables.
    exec("update sss_hr_bassevk set indirileniskonto=20, eklenecekkdv=5, aciklama='Numune', kur1=32, kur2=36 where "
         "hareketno=30");
    exec("insert into sss_hr_bassevkiade (hareketno, silindi) values (5, 0)");
    exec("insert into sss_hr_detsevkiade (hareketno, sirano, parabirimi, toptutar, miktar) values (5, 1, 'TL', 640, 1)");
    yukle(30);
    form->EdtIade->setText(QStringLiteral("5"));
    dm->EskiYeniBakiye = 1;

    FakeHttp http([](const FakeHttp::Request&) { return FakeHttp::Response{200, R"({"result":[true]})"}; });
    const OturumAyarlari eski = glbOturum;
    // The session settings are global; the guard puts them back even when an ASSERT below leaves
    // the test early.
    const auto geri = qScopeGuard([&] { glbOturum = eski; });
    glbOturum.glbDsSunucu = QStringLiteral("127.0.0.1:%1").arg(http.port());
    glbOturum.glbDsAktif = 1;
    DialogScript ds;
    form->BtnYazdirClick();
    ASSERT_EQ(http.requests().size(), 1);
    const QByteArray onEk = "/datasnap/rest/TServerMethods1/SetPrint/";
    const QByteArray yol = http.requests().at(0).path;
    ASSERT_TRUE(yol.startsWith(onEk)) << yol.constData();
    QStringList args;
    // Split first and decode afterwards, so that an encoded slash inside an argument cannot be
    // taken for a separator.
    for (const QByteArray& s : yol.mid(onEk.size()).split('/'))
        args << QUrl::fromPercentEncoding(s);
    // The total sent is 440 - 20 + 5 = 425: the return of 640 / 32 = 20 USD is not taken off it,
    // unlike the 405 of the slip values.
    EXPECT_EQ(args, (QStringList{"Satis", "30", form->DTarih->text(), "M0007", "USD", "Numune", "400", "20", "20", "5",
                                 "425", "false", "1"}));
    EXPECT_TRUE(ds.shown().isEmpty()) << ds.shown().join(u'|').toStdString();
}
