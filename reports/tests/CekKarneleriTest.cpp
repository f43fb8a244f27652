// The cheque books: a number drawn at the save (two cards opened together get different
// numbers), the first number as the last issued, the last issued number written only when
// changed, never lower and never over the issue document's, digits only, the linked
// account's conditions, and the delete question.
#include "platform/Dialogs.h"
#include "reports/CekKarneService.h"
#include "reports/CekKarneleri.h"
#include "reports/tests/RaporFixture.h"

#include <QCheckBox>
#include <QSpinBox>

using namespace talvo;
using namespace talvo::testing;

namespace {

class CekKarneleriTest : public RaporFixture {
protected:
    void SetUp() override
    {
        RaporFixture::SetUp();
        dm->CekKaynak = QStringLiteral("103.01");
        for (const auto& [no, aktif] : {std::pair{"103.01.00001", 1}, {"103.01.00002", 0}})
            exec("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values (:h, 'KESILEN CEKLER', 1, :a)",
                 {{"h", no}, {"a", aktif}});
        dm->FillHesapPlani();
    }
    QVariant sutun(const char* kolon, const QString& karne)
    {
        return dm->DbBaglanti.scalar(QStringLiteral("select %1 from om_pr_cekkarne where karneno = :k").arg(QLatin1String(kolon)),
                                     {{QStringLiteral("k"), karne}});
    }
};

TEST_F(CekKarneleriTest, NewBooksDrawTheirNumberAtTheSaveAndTakeTheFirstChequeNumber)
{
    DialogScript script;
    TFCekKarneleri a, b;
    a.show();
    b.show();
    a.BtnEkleClick();
    b.BtnEkleClick();
    // both show the same proposal, nothing is reserved
    EXPECT_EQ(a.EdtKartNo->text(), b.EdtKartNo->text());
    EXPECT_EQ(a.EdtSon->value(), 10);
    EXPECT_TRUE(a.CbAktif->isChecked());

    a.EdtUnvan->setText(QStringLiteral("ZİRAAT KARNE"));
    a.EdtIlkCekNo->setText(QStringLiteral("000201"));
    a.EdtBagliHesap->setText(QStringLiteral("103.01.00001"));
    a.BtnKaydetClick();
    b.EdtUnvan->setText(QStringLiteral("İŞ KARNE"));
    b.BtnKaydetClick();
    ASSERT_EQ(a.glbDurum, TFBaseHareket::Gozat) << script.lastShown().toStdString();
    ASSERT_EQ(b.glbDurum, TFBaseHareket::Gozat) << script.lastShown().toStdString();
    EXPECT_NE(a.EdtKartNo->text(), b.EdtKartNo->text());
    EXPECT_EQ(sutun("aktifcekno", a.EdtKartNo->text()).toString(), QStringLiteral("000201"));
    EXPECT_EQ(sutun("cekdefteradedi", b.EdtKartNo->text()).toInt(), 10);
    EXPECT_EQ(sutun("aktif", b.EdtKartNo->text()).toInt(), 1);
    EXPECT_EQ(a.EdtBagliHesapUnvan->text(), QStringLiteral("KESILEN CEKLER"));

    // the checks before anything is written
    script.clearShown();
    TFCekKarneleri c;
    c.show();
    c.BtnEkleClick();
    c.BtnKaydetClick();
    EXPECT_EQ(script.lastShown(), QStringLiteral("Ünvan Boş Olamaz!"));
    c.EdtUnvan->setText(QStringLiteral("X"));
    c.EdtIlkCekNo->setText(QStringLiteral("00A1"));
    c.BtnKaydetClick();
    EXPECT_EQ(c.glbDurum, TFBaseHareket::Ekle);
    EXPECT_EQ(script.lastShown(), QStringLiteral("İlk Çek No Yalnız Rakam Olmalıdır!"));
    // an inactive account is outside the lookup's conditions
    c.EdtIlkCekNo->setText(QStringLiteral("1"));
    c.EdtBagliHesap->setText(QStringLiteral("103.01.00002"));
    c.BtnKaydetClick();
    EXPECT_EQ(c.glbDurum, TFBaseHareket::Ekle);
    EXPECT_EQ(CekKarneService(*dm).numaralar().size(), 2);
}

TEST_F(CekKarneleriTest, AChangeKeepsTheNumberTheIssueMovedOnAndNeverLowersIt)
{
    CekKarne k;
    k.unvan = QStringLiteral("ZİRAAT KARNE");
    k.ilkCekNo = QStringLiteral("000201");
    const QString no = CekKarneService(*dm).ekle(k);
    DialogScript script;
    TFCekKarneleri e;
    e.show();
    ASSERT_TRUE(e.KayitOku(no));
    // the issue document moves the book on while the card is open
    exec("update om_pr_cekkarne set aktifcekno = '000203' where karneno = :k", {{"k", no}});
    e.BtnDegistirClick();
    e.EdtUnvan->setText(QStringLiteral("ZİRAAT ESKİ"));
    e.BtnKaydetClick();
    EXPECT_EQ(e.glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(sutun("aktifcekno", no).toString(), QStringLiteral("000203"));
    EXPECT_EQ(sutun("unvan", no).toString(), QStringLiteral("ZİRAAT ESKİ"));

    // typing a number under the stored one is refused, nothing written
    e.BtnDegistirClick();
    e.EdtAktifCekNo->setText(QStringLiteral("000202"));
    e.EdtUnvan->setText(QStringLiteral("YENİ"));
    e.BtnKaydetClick();
    EXPECT_EQ(e.glbDurum, TFBaseHareket::Degistir);
    EXPECT_TRUE(script.lastShown().startsWith(QStringLiteral("Aktif Çek No"))) << script.lastShown().toStdString();
    EXPECT_EQ(sutun("aktifcekno", no).toString(), QStringLiteral("000203"));
    EXPECT_EQ(sutun("unvan", no).toString(), QStringLiteral("ZİRAAT ESKİ"));

    // a higher number over a stale one: the write is refused, rolled back
    e.EdtAktifCekNo->setText(QStringLiteral("000210"));
    exec("update om_pr_cekkarne set aktifcekno = '000205' where karneno = :k", {{"k", no}});
    e.BtnKaydetClick();
    EXPECT_TRUE(script.lastShown().startsWith(QStringLiteral("Kayıt Tamamlanamadı!\n"))) << script.lastShown().toStdString();
    EXPECT_EQ(sutun("aktifcekno", no).toString(), QStringLiteral("000205"));
    EXPECT_EQ(sutun("unvan", no).toString(), QStringLiteral("ZİRAAT ESKİ"));

    // letters: refused
    e.EdtAktifCekNo->setText(QStringLiteral("0002X0"));
    e.BtnKaydetClick();
    EXPECT_EQ(script.lastShown(), QStringLiteral("Aktif Çek No Yalnız Rakam Olmalıdır!"));
}

TEST_F(CekKarneleriTest, DeleteAsksAndNavigationWalksTheBooks)
{
    CekKarneService s(*dm);
    CekKarne k;
    k.unvan = QStringLiteral("A");
    const QString n1 = s.ekle(k);
    const QString n2 = s.ekle(k);
    DialogScript script;
    TFCekKarneleri e;
    e.show();
    e.Gez(TFTanimKart::Son);
    EXPECT_EQ(e.EdtKartNo->text(), n2);
    e.Gez(TFTanimKart::Sonraki);
    EXPECT_EQ(e.EdtKartNo->text(), n2);
    e.Gez(TFTanimKart::Ilk);
    EXPECT_EQ(e.EdtKartNo->text(), n1);
    script.answer(DlgButton::No);
    e.BtnSilClick();
    EXPECT_EQ(s.numaralar().size(), 2);
    script.answer(DlgButton::Yes);
    e.BtnSilClick();
    EXPECT_EQ(s.numaralar(), QStringList{n2});
    EXPECT_EQ(e.glbDurum, TFBaseHareket::Bos);
}

} // namespace
