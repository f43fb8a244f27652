// Pending invoices: the tabs by despatch state, the state change, the invoice opened for a
// row's account and the rights on accounts and warehouses.
#include "invoicing/tests/SSSFaturaFixture.h"

#include "invoicing/BekleyenFaturalar.h"
#include "invoicing/BekleyenFaturalarService.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "shell/MenuService.h"
#include "shell/Screens.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QScopeGuard>

using namespace talvo;

namespace {

// Starts with full rights on customers, suppliers and warehouses, so that a test sees each
// despatch it stores unless it narrows the rights itself.
class BekleyenFaturalarTest : public talvo::testing::SSSFaturaFixture {
protected:
    void SetUp() override
    {
        SSSFaturaFixture::SetUp();
        dm->MusteriRoot = 1;
        dm->SaticiRoot = 1;
        dm->DepoRoot = 1;
    }
    // `ek` is a copy that gains the common columns: the state comes from `durum` even if `ek`
    // names one, while a warehouse given in `ek` wins over the default D1.
    void sevk(qint64 no, const char* cari, int durum, QVariantMap ek = {})
    {
        ek.insert(QStringLiteral("odemedurum"), durum);
        if (!ek.contains(QStringLiteral("depokod")))
            ek.insert(QStringLiteral("depokod"), QStringLiteral("D1"));
        ek.insert(QStringLiteral("musteritemsilci"), QStringLiteral("Ayşe"));
        ek.insert(QStringLiteral("parabirimi"), QStringLiteral("TL"));
        bas("sss_hr_bassevk", no, cari, gun, ek);
    }
    // Keeps the row order, so comparing against its result checks the sorting as well as the
    // content.
    static QStringList nolar(const MemTable& mt)
    {
        QStringList l;
        for (int i = 0; i < mt.rowCount(); ++i)
            l << mt.value(i, QStringLiteral("HareketNo")).toString();
        return l;
    }
    // Despatches 1 to 3 in states 0, 1 and 2; 4 invoiced, 5 deleted, 6 in state 3, 7 of an
    // account without a card, 8 of another customer in another warehouse.
    void sevkler()
    {
        sevk(1, "M001", 0);
        sevk(2, "M001", 1);
        sevk(3, "M001", 2);
        sevk(4, "M001", 0, {{QStringLiteral("link_faturasistemno"), 9}});
        sevk(5, "M001", 0, {{QStringLiteral("silindi"), 1}});
        sevk(6, "M001", 3);
        sevk(7, "M999", 0);
        sevk(8, "M002", 0, {{QStringLiteral("depokod"), QStringLiteral("D2")}});
    }
};

TEST_F(BekleyenFaturalarTest, DespatchesSitOnTheTabOfTheirStateWithinTheRights)
{
    sevkler();
    bas("sss_hr_basmalgiris", 20, "S001", gun, {{QStringLiteral("depokod"), QStringLiteral("D1")}});
    BekleyenFaturalarService s(*dm);
    MemTable mt;
    // Only 1, 2, 3 and 8 of the eight despatches may appear: 4 already has an invoice, 5 is
    // deleted, state 3 of 6 belongs to none of the three tabs, and 7 has no account card to join.
    const QList<QStringList> sekmeler{{"1", "8"}, {"2"}, {"3"}};
    for (int i = 0; i < 3; ++i) {
        s.listele(0, i, mt);
        EXPECT_EQ(nolar(mt), sekmeler[i]) << i;
    }
    // The stored state 1 comes back as its display text.
    s.listele(0, 1, mt);
    EXPECT_EQ(mt.value(0, QStringLiteral("Durum")).toString(), QStringLiteral("Kargo Bekleniyor"));
    EXPECT_EQ(mt.value(0, QStringLiteral("MusteriTemsilci")).toString(), QStringLiteral("Ayşe"));
    EXPECT_EQ(mt.value(0, QStringLiteral("CariUnvan")).toString(), QStringLiteral("MODA BUTİK"));

    // goods receipts: no representative, always "Onaylandı", the other tabs empty
    s.listele(2, 0, mt);
    // The first argument picks the kind of document: 2 lists the receipt of supplier S001 and none
    // of the despatches.
    ASSERT_EQ(nolar(mt), QStringList{"20"});
    EXPECT_EQ(mt.value(0, QStringLiteral("MusteriTemsilci")).toString(), QString());
    EXPECT_EQ(mt.value(0, QStringLiteral("Durum")).toString(), QStringLiteral("Onaylandı"));
    s.listele(2, 1, mt);
    EXPECT_EQ(mt.rowCount(), 0);

    // a user limited to M001 and warehouse D1
    dm->glbKullaniciAdi = QStringLiteral("kisitli");
    // With the root flags at 0 the permission lists below decide what is seen.
    dm->MusteriRoot = 0;
    dm->SaticiRoot = 0;
    dm->DepoRoot = 0;
    // Both customers are allowed here, so the warehouse alone decides: 1 lies in D1 and stays, 8
    // lies in D2 and drops out.
    dm->SLMusteriKartYetki = {QStringLiteral("M001"), QStringLiteral("M002")};
    dm->SLSaticiKartYetki.clear();
    dm->SLDepoKartYetki = {QStringLiteral("D1")};
    // as the login computes them
    const auto yetkiler = [&] {
        // The filters are built from the lists at this moment, so this has to run again after each
        // change to the lists, or the next listing still uses the old rights.
        dm->CariYetkim = dm->GetCariKartFiltre(QStringLiteral("kartno"));
        dm->DepoYetkim = dm->GetDepoKartFiltre(QStringLiteral("depokod"));
    };
    yetkiler();
    s.listele(0, 0, mt);
    EXPECT_EQ(nolar(mt), QStringList{"1"});
    // Now the other way round: both warehouses are allowed and the account decides, which leaves 8
    // of M002.
    dm->SLMusteriKartYetki = {QStringLiteral("M002")};
    dm->SLDepoKartYetki = {QStringLiteral("D1"), QStringLiteral("D2")};
    yetkiler();
    s.listele(0, 0, mt);
    EXPECT_EQ(nolar(mt), QStringList{"8"});
}

TEST_F(BekleyenFaturalarTest, StateChangeAndInvoiceFromTheScreen)
{
    DialogScript ds;
    sevkler();
    QVariantMap acilan;
    // Takes the place of the invoice form. It keeps the arguments it was opened with and links
    // despatch 2 to an invoice, so a later check can tell whether the screen reread its lists
    // after the action returned.
    Screens::addAction(QStringLiteral("SSSFaturaAc"), [&](const QVariantMap& a) {
        acilan = a;
        // the invoice saved there takes the despatch
        exec(QStringLiteral("update sss_hr_bassevk set link_faturasistemno = 77 where hareketno = 2"));
    });
    // The action holds references to locals of this test. The guard is declared after `acilan` and
    // so removes the action before that variable is gone.
    const auto geri = qScopeGuard([] { Screens::removeAction(QStringLiteral("SSSFaturaAc")); });

    TFBekleyenFaturalar f;
    f.show();
    // the buttons on empty lists do nothing
    f.Gncelle1->trigger();
    // The lists are filled by BtnYazdir only, so at this point there is no current row to act on.
    f.Fatura1->trigger();
    EXPECT_TRUE(acilan.isEmpty());
    f.BtnYazdir->click();
    ASSERT_EQ(nolar(f.AnaSorgu), (QStringList{"1", "8"}));

    // a new state shown is stored by "Güncelle" and the despatch moves to its tab
    f.AnaSorgu.setValue(0, QStringLiteral("Durum"), QStringLiteral("Ödeme Bekleniyor"));
    // The update works on the current row. The text set above has to be turned back into its
    // number, "Ödeme Bekleniyor" into 2, which is what the third tab lists.
    f.dbgTV->setCurrentRow(0);
    f.Gncelle1->trigger();
    EXPECT_EQ(deger(QStringLiteral("select odemedurum from sss_hr_bassevk where hareketno = 1")).toInt(), 2);
    EXPECT_EQ(nolar(f.AnaSorgu), QStringList{"8"});
    EXPECT_EQ(nolar(f.AnaSorgu2), (QStringList{"1", "3"}));

    // the despatch itself needs the sales screen's right; with it the despatch opens
    f.Sat2->trigger();
    // The second tab holds only despatch 2, the one in state 1, and the right for 230100 has not
    // been granted yet.
    EXPECT_EQ(ds.lastShown(), QStringLiteral("Satış Ekranına Yetkiniz Bulunmamaktadır."));
    QString acilanSevk;
    struct SahteSatis : QDialog {
        QString* hedef = nullptr;
        // Returns at once, since a real modal loop would block the test. The caller must have set
        // the property before exec, as it is read here.
        int exec() override
        {
            *hedef = property("DefaultHareketNo").toString();
            return 0;
        }
    };
    Screens::add(QStringLiteral("TFrmSatis"), [&](QWidget* parent) {
        auto* d = new SahteSatis;
        // setParent without flags would turn the dialog into a child widget; Qt::Dialog keeps it a
        // window of its own.
        d->setParent(parent, Qt::Dialog);
        d->hedef = &acilanSevk;
        return d;
    });
    const auto satisGeri = qScopeGuard([] { Screens::remove(QStringLiteral("TFrmSatis")); });
    yetki(230100);
    f.Sat2->trigger();
    EXPECT_EQ(acilanSevk, QStringLiteral("2"));

    // "Fatura" without its right: the one message, lists refreshed, nothing opened
    f.dbgTV1->setCurrentRow(0);
    // Right 162200 is still missing, so the action must not run; `acilan` staying empty proves
    // that.
    f.Fatura2->trigger();
    EXPECT_EQ(ds.lastShown(), QStringLiteral("Fatura Satış Ekranına Yetkiniz Bulunmamaktadır."));
    EXPECT_TRUE(acilan.isEmpty());
    yetki(162200);
    f.Fatura2->trigger();
    // The arguments come from the row and the kind: account M001 of despatch 2, and the form
    // number whose right was just granted.
    EXPECT_EQ(acilan.value(QStringLiteral("Fatura_Tip")).toString(), QStringLiteral("Sevk"));
    EXPECT_EQ(acilan.value(QStringLiteral("DefaultCariNo")).toString(), QStringLiteral("M001"));
    EXPECT_EQ(acilan.value(QStringLiteral("TipHesapNo")).toString(), QStringLiteral("SatisHesapNo"));
    EXPECT_EQ(acilan.value(QStringLiteral("FormNo")).toInt(), 162200);
    EXPECT_EQ(acilan.value(QStringLiteral("Caption")).toString(), QStringLiteral("STOK FATURA"));
    EXPECT_EQ(menuSession().glbFaturaHareketTip, QStringLiteral("SF"));
    // invoiced meanwhile: gone from the refreshed lists
    EXPECT_EQ(f.AnaSorgu1.rowCount(), 0);

    // purchase returns by double click on an empty list: no account preset
    f.cbTip->setCurrentIndex(3);
    f.BtnYazdir->click();
    yetki(162300);
    acilan.clear();
    f.dbgTVDblClick(0);
    EXPECT_EQ(acilan.value(QStringLiteral("Fatura_Tip")).toString(), QStringLiteral("AlisIade"));
    EXPECT_EQ(acilan.value(QStringLiteral("DefaultCariNo")).toString(), QString());
    // "Güncelle" for another kind does nothing
    f.Gncelle1->trigger();
    EXPECT_EQ(deger(QStringLiteral("select odemedurum from sss_hr_bassevk where hareketno = 8")).toInt(), 0);
}

TEST_F(BekleyenFaturalarTest, ACancelledRunKeepsThePreviousRows)
{
    sevkler();
    BekleyenFaturalarService s(*dm);
    MemTable mt;
    ASSERT_TRUE(s.listele(0, 0, mt));
    ASSERT_EQ(nolar(mt), (QStringList{"1", "8"}));
    sevk(9, "M001", 0);
    // The callback returns true to go on. It stops the run once its first argument reaches 1, and
    // the table must then hold the old two rows, without the newly stored 9 and without a
    // half-filled result.
    EXPECT_FALSE(s.listele(0, 0, mt, [](int k, int) { return k < 1; }));
    EXPECT_EQ(nolar(mt), (QStringList{"1", "8"}));
    // The same listing run to its end does bring 9, so it was the cancelling that kept it out
    // before.
    EXPECT_TRUE(s.listele(0, 0, mt, [](int, int) { return true; }));
    EXPECT_EQ(nolar(mt), (QStringList{"1", "8", "9"}));
}

TEST_F(BekleyenFaturalarTest, AFailingUpdateRollsBackRefreshesAndSaysSo)
{
    DialogScript ds;
    sevkler();
    // The exception must exist before the trigger that names it. The trigger raises it only when
    // the state really changes, and "is distinct from" also compares nulls, so updates of other
    // columns still pass.
    exec(QStringLiteral("create exception e_test 'durum kilitli'"));
    exec(QStringLiteral("create trigger t_test for sss_hr_bassevk before update as begin "
                        "if (new.odemedurum is distinct from old.odemedurum) then exception e_test; end"));
    TFBekleyenFaturalar f;
    f.show();
    f.BtnYazdir->click();
    ASSERT_EQ(nolar(f.AnaSorgu), (QStringList{"1", "8"}));
    f.AnaSorgu.setValue(0, QStringLiteral("Durum"), QStringLiteral("Ödeme Bekleniyor"));
    f.dbgTV->setCurrentRow(0);
    f.Gncelle1->trigger();
    // The database wraps its own text around the exception's message, so only the beginning and
    // the contained reason are compared.
    EXPECT_TRUE(ds.lastShown().startsWith(QStringLiteral("Kayıt Tamamlanamadı!"))) << ds.lastShown().toStdString();
    EXPECT_TRUE(ds.lastShown().contains(QStringLiteral("durum kilitli"))) << ds.lastShown().toStdString();
    EXPECT_EQ(deger(QStringLiteral("select odemedurum from sss_hr_bassevk where hareketno = 1")).toInt(), 0);
    // the lists show what is stored again
    EXPECT_EQ(nolar(f.AnaSorgu), (QStringList{"1", "8"}));
    // The grid row still held the edited text when the update failed; seeing "Onaylandı" again
    // shows that the list was reread from the database.
    EXPECT_EQ(f.AnaSorgu.value(0, QStringLiteral("Durum")).toString(), QStringLiteral("Onaylandı"));
    EXPECT_EQ(nolar(f.AnaSorgu2), QStringList{"3"});
}

TEST_F(BekleyenFaturalarTest, TheColumnChooserOfTheFirstTabIsKeptPerUser)
{
    {
        // The first screen lives in its own block, so it is closed and destroyed before the second
        // is made and the setting can only come back from the database.
        TFBekleyenFaturalar f;
        f.show();
        f.cbGorunen->setCurrentText(QStringLiteral("dbgTVMusteriTemsilci"));
        f.cxButton1->click();
        // Column names carry their grid's name in front, so hiding the representative on the first
        // tab leaves the same column of the second tab visible.
        EXPECT_FALSE(f.dbgTV->columnByName(QStringLiteral("dbgTVMusteriTemsilci"))->isVisible());
        EXPECT_TRUE(f.dbgTV1->columnByName(QStringLiteral("dbgTV1MusteriTemsilci"))->isVisible());
        f.close();
    }
    EXPECT_EQ(deger(QStringLiteral("select count(*) from grid_visible where form_adi = 'FBekleyenFaturalar' and "
                                   "sutun_adi = 'dbgTVMusteriTemsilci' and visible = 0 and kullanici = 'ayse'"))
                  .toInt(),
              1);
    TFBekleyenFaturalar f;
    f.show();
    // A new screen applies the stored choice when shown and offers the column among the hidden
    // ones, from where it can be brought back.
    EXPECT_FALSE(f.dbgTV->columnByName(QStringLiteral("dbgTVMusteriTemsilci"))->isVisible());
    EXPECT_EQ(f.cbGorunmeyen->currentText(), QStringLiteral("dbgTVMusteriTemsilci"));
    f.cbGorunmeyen->setCurrentText(QStringLiteral("dbgTVMusteriTemsilci"));
    f.cxButton2->click();
    EXPECT_TRUE(f.dbgTV->columnByName(QStringLiteral("dbgTVMusteriTemsilci"))->isVisible());
}

} // namespace
