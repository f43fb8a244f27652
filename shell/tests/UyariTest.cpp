// The main menu's warnings: the sixteen steps' conditions, the icons the user may see, and
// what a click on each opens or runs.
#include "core/UyariKosullari.h"
#include "platform/Format.h"
#include "platform/Settings.h"
#include "shell/AnaMenu.h"
#include "shell/tests/MainMenuFixture.h"

#include <QLabel>
#include <QLayout>
#include <QTemporaryDir>

using namespace talvo;
using namespace talvo::testing;

namespace {

// Checks the menu's warnings at two levels: UyariKosullari, which answers from the database
// whether a step has pending work, and TFrmAnaMenu, which turns such answers into icons and clicks
// into screens. The helpers insert rows whose dates count from today, so a case can sit exactly on
// a limit. myMsnPopup walks the steps by the counter msnsayac and adds an icon where work is
// pending and the user holds the right. UyariPanelClick goes by the widget's object name, so a
// plain widget with that name works as well. Screens are registered before the click that should
// open them.
class UyariTest : public MainMenuFixture {
public:
    QDate today = QDate::currentDate();
    // Gives a complete SQL date literal with its own quotes, so the placeholders it fills stand
    // without quotes, unlike those for text values.
    QString d(int days) const { return QStringLiteral("DATE '%1'").arg(today.addDays(days).toString(Qt::ISODate)); }
    void sql(const QString& s) { write(s); }
    // Writes a header and one line tied together by bordro. vadeGun counts days from today,
    // negative for the past. silindi goes on the header, so a deleted cheque here is a deleted
    // bordro whose line is still present.
    void cheque(int bordro, int vadeGun, const char* yer, int silindi = 0)
    {
        sql(QStringLiteral("insert into om_hr_bascek (bordrono, silindi) values (%1, %2)").arg(bordro).arg(silindi));
        sql(QStringLiteral("insert into om_hr_detcekgiris (bordrono, sirano, vade, sonyerno) values (%1, 1, %2, '%3')")
                .arg(bordro)
                .arg(d(vadeGun), QLatin1String(yer)));
    }
    // An uninvoiced document header with the account, link and deletion given.
    void header(const char* table, int no, const QString& carino, int link = 0, int silindi = 0)
    {
        // An empty carino goes in as an empty text between the quotes, which the cases without an
        // account rely on. link 0 means not yet invoiced; the invoiced case passes 5.
        sql(QStringLiteral("insert into %1 (hareketno, carino, link_faturasistemno, silindi) values (%2, '%3', %4, %5)")
                .arg(QLatin1String(table))
                .arg(no)
                .arg(carino)
                .arg(link)
                .arg(silindi));
    }
    // Goods received into a warehouse (a balance of the stock view).
    void receipt(int no, const char* depo, const char* stok, double miktar)
    {
        // link_faturasistemno is 1, so the receipt reads as invoiced: it is here for its stock
        // balance, not as pending work.
        sql(QStringLiteral("insert into sss_hr_basmalgiris (hareketno, depokod, tarih, carino, silindi, link_faturasistemno) "
                           "values (%1, '%2', %3, 'S001', 0, 1)")
                .arg(no)
                .arg(QLatin1String(depo), d(-3)));
        sql(QStringLiteral("insert into sss_hr_detmalgiris (hareketno, sirano, stokkod, miktar) values (%1, 1, '%2', %3)")
                .arg(no)
                .arg(QLatin1String(stok))
                .arg(miktar));
    }
    // Returns the labels' object names in layout order. A row without a layout gives an empty
    // list, and layout items that hold no widget, such as spacers, are passed over.
    QStringList iconsIn(QWidget* row) const
    {
        QStringList out;
        if (!row->layout())
            return out;
        for (int i = 0; i < row->layout()->count(); ++i)
            if (QWidget* w = row->layout()->itemAt(i)->widget(); w && qobject_cast<QLabel*>(w))
                out << w->objectName();
        return out;
    }
};

} // namespace

TEST_F(UyariTest, EachStepTellsWhetherItsPendingWorkExists)
{
    struct Case {
        const char* what;
        int adim;
        std::function<void(UyariTest&)> rows;
        bool var;
    };
    // Where a step has a limit, cases stand on both sides of it. For step 1, +15 and -15 days are
    // pending while +16 and -16 are not, and a cheque at PORTFOY or CARI counts but one at BANKA
    // does not. The retail accounts P000001 and P1 stay out of steps 4 and 7.
    const std::vector<Case> cases = {
        {"cheque due in 15 days", 1, [](UyariTest& t) { t.cheque(1, 15, "PORTFOY"); }, true},
        {"cheque due 15 days ago at an account", 1, [](UyariTest& t) { t.cheque(1, -15, "CARI"); }, true},
        {"cheque due in 16 days", 1, [](UyariTest& t) { t.cheque(1, 16, "PORTFOY"); }, false},
        {"cheque due 16 days ago", 1, [](UyariTest& t) { t.cheque(1, -16, "PORTFOY"); }, false},
        {"cheque at the bank", 1, [](UyariTest& t) { t.cheque(1, 3, "BANKA"); }, false},
        {"cheque of a deleted bordro", 1, [](UyariTest& t) { t.cheque(1, 3, "PORTFOY", 1); }, false},
        {"despatch", 4, [](UyariTest& t) { t.header("sss_hr_bassevk", 1, QStringLiteral("M001")); }, true},
        {"despatch to a retail account", 4, [](UyariTest& t) { t.header("sss_hr_bassevk", 1, QStringLiteral("P000001")); }, false},
        {"invoiced despatch", 4, [](UyariTest& t) { t.header("sss_hr_bassevk", 1, QStringLiteral("M001"), 5); }, false},
        {"deleted despatch", 4, [](UyariTest& t) { t.header("sss_hr_bassevk", 1, QStringLiteral("M001"), 0, 1); }, false},
        {"goods receipt", 5, [](UyariTest& t) { t.header("sss_hr_basmalgiris", 1, QStringLiteral("S001")); }, true},
        {"despatch return", 6, [](UyariTest& t) { t.header("sss_hr_bassevkiade", 1, QStringLiteral("M001")); }, true},
        {"purchase return", 7, [](UyariTest& t) { t.header("sss_hr_basalisiade", 1, QStringLiteral("S001")); }, true},
        {"purchase return of a retail account", 7, [](UyariTest& t) { t.header("sss_hr_basalisiade", 1, QStringLiteral("P1")); }, false},
        {"station movement", 11, [](UyariTest& t) { t.header("tek_hr_basistasyonhareket", 1, QStringLiteral("S001")); }, true},
        {"station movement without an account", 11, [](UyariTest& t) { t.header("tek_hr_basistasyonhareket", 1, QString()); }, false},
        {"receipt from production", 12, [](UyariTest& t) { t.header("sss_hr_basuretimdenmalgiris", 1, QStringLiteral("S001")); }, true},
        {"defective goods receipt", 12, [](UyariTest& t) { t.header("tek_hr_basdefolugiris", 1, QStringLiteral("S001")); }, true},
        {"defective goods receipt without an account", 12, [](UyariTest& t) { t.header("tek_hr_basdefolugiris", 1, QString()); }, false},
        {"waste", 13, [](UyariTest& t) { t.header("tek_hr_basfirehareket", 1, QStringLiteral("S001")); }, true},
        {"station line planned yesterday, open", 14,
         [](UyariTest& t) {
             // Planned yesterday, with miktar 5 and bmiktar 2, leaves 3 open, so the step warns.
             // The next two cases change one thing each: the date to today, or bmiktar to 5, and
             // either is enough to silence it.
             t.sql(QStringLiteral("insert into tek_hr_basistasyonhareket (hareketno, planlanantarih, silindi) values (1, %1, 0)").arg(t.d(-1)));
             t.sql(QStringLiteral("insert into tek_hr_detistasyonhareket (hareketno, sirano, miktar, bmiktar) values (1, 1, 5, 2)"));
         },
         true},
        {"station line planned today", 14,
         [](UyariTest& t) {
             t.sql(QStringLiteral("insert into tek_hr_basistasyonhareket (hareketno, planlanantarih, silindi) values (1, %1, 0)").arg(t.d(0)));
             t.sql(QStringLiteral("insert into tek_hr_detistasyonhareket (hareketno, sirano, miktar, bmiktar) values (1, 1, 5, 2)"));
         },
         false},
        {"station line planned yesterday, passed on", 14,
         [](UyariTest& t) {
             t.sql(QStringLiteral("insert into tek_hr_basistasyonhareket (hareketno, planlanantarih, silindi) values (1, %1, 0)").arg(t.d(-1)));
             t.sql(QStringLiteral("insert into tek_hr_detistasyonhareket (hareketno, sirano, miktar, bmiktar) values (1, 1, 5, 5)"));
         },
         false},
        {"priced transfer", 15,
         [](UyariTest& t) {
             // iade decides between two steps for the same kind of row: 0 belongs to step 15, 1 to
             // step 16.
             t.sql(QStringLiteral("insert into sss_hr_basnakilfiyatli (hareketno, carino, iade, silindi) values (1, 'M001', 0, 0)"));
             t.sql(QStringLiteral("insert into sss_hr_detnakilfiyatli (hareketno, sirano) values (1, 1)"));
         },
         true},
        {"priced transfer to NAKIL", 15,
         [](UyariTest& t) {
             t.sql(QStringLiteral("insert into sss_hr_basnakilfiyatli (hareketno, carino, iade, silindi) values (1, 'NAKIL', 0, 0)"));
             t.sql(QStringLiteral("insert into sss_hr_detnakilfiyatli (hareketno, sirano) values (1, 1)"));
         },
         false},
        {"priced transfer is no return", 16,
         [](UyariTest& t) {
             t.sql(QStringLiteral("insert into sss_hr_basnakilfiyatli (hareketno, carino, iade, silindi) values (1, 'M001', 0, 0)"));
             t.sql(QStringLiteral("insert into sss_hr_detnakilfiyatli (hareketno, sirano) values (1, 1)"));
         },
         false},
        {"priced transfer return", 16,
         [](UyariTest& t) {
             t.sql(QStringLiteral("insert into sss_hr_basnakilfiyatli (hareketno, carino, iade, silindi) values (1, 'M001', 1, 0)"));
             t.sql(QStringLiteral("insert into sss_hr_detnakilfiyatli (hareketno, sirano) values (1, 1)"));
         },
         true},
        {"step 2 never", 2, [](UyariTest& t) { t.header("sss_hr_bassevk", 1, QStringLiteral("M001")); }, false},
        {"step 10 never", 10, [](UyariTest& t) { t.header("sss_hr_bassevk", 1, QStringLiteral("M001")); }, false},
    };
    // Lines come before their headers, so no delete leaves a line without its header. A table that
    // a new case fills has to be added here, or its rows stay for the cases after it.
    const char* const tables[] = {"om_hr_detcekgiris", "om_hr_bascek", "sss_hr_bassevk", "sss_hr_basmalgiris",
                                  "sss_hr_bassevkiade", "sss_hr_basalisiade", "tek_hr_detistasyonhareket",
                                  "tek_hr_basistasyonhareket", "sss_hr_basuretimdenmalgiris", "tek_hr_basdefolugiris",
                                  "tek_hr_basfirehareket", "sss_hr_detnakilfiyatli", "sss_hr_basnakilfiyatli"};
    UyariKosullari kosullar(dm->DbBaglanti);
    for (const Case& c : cases) {
        for (const char* t : tables)
            sql(QStringLiteral("delete from %1").arg(QLatin1String(t)));
        c.rows(*this);
        EXPECT_EQ(kosullar.var(c.adim, today, QStringLiteral("ayse")), c.var) << c.what;
    }
}

TEST_F(UyariTest, CriticalStockNamesOnlyTheShortWarehouses)
{
    // These rows say which warehouses ayse watches; sss_pr_kritik holds the limit per stock and
    // warehouse. D1 has 5 of S1 against 10 and is short, D2 has 20 and is not. D3 has a limit for
    // S9 but no movement, and is not named.
    sql(QStringLiteral("insert into sss_pr_depokritik (depokod, kullaniciadi) values ('D1', 'ayse')"));
    sql(QStringLiteral("insert into sss_pr_depokritik (depokod, kullaniciadi) values ('D2', 'ayse')"));
    sql(QStringLiteral("insert into sss_pr_depokritik (depokod, kullaniciadi) values ('D3', 'ayse')"));
    sql(QStringLiteral("insert into sss_pr_kritik (stokkod, depokod, miktar) values ('S1', 'D1', 10)"));
    sql(QStringLiteral("insert into sss_pr_kritik (stokkod, depokod, miktar) values ('S1', 'D2', 10)"));
    sql(QStringLiteral("insert into sss_pr_kritik (stokkod, depokod, miktar) values ('S9', 'D3', 10)"));   // no movement
    receipt(1, "D1", "S1", 5);
    receipt(2, "D2", "S1", 20);
    UyariKosullari kosullar(dm->DbBaglanti);
    EXPECT_EQ(kosullar.kritikDepolar(QStringLiteral("ayse")), QStringList{QStringLiteral("D1")});
    EXPECT_TRUE(kosullar.kritikDepolar(QStringLiteral("mehmet")).isEmpty());
    // The names are joined by commas and the fixed text follows after one more comma and a space,
    // hence the "D1,D2, " at the start.
    EXPECT_EQ(UyariKosullari::kritikIpucu({QStringLiteral("D1"), QStringLiteral("D2")}),
              QStringLiteral("D1,D2, Depolarında Kritik Seviyeye Düşen Stoklar Mevcut!"));

    // the icon's hint names that warehouse; a click runs the report for it
    grant(48);
    TFrmAnaMenu w;
    // The walk goes on from wherever the counter stands, so it is put at 0 to begin with the first
    // step.
    w.msnsayac = 0;
    w.myMsnPopup();
    auto* icon = w.findChild<QLabel*>(QStringLiteral("pnlUyariKritik"));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->toolTip(), QStringLiteral("D1, Depolarında Kritik Seviyeye Düşen Stoklar Mevcut!"));
    EXPECT_EQ(icon->parentWidget(), w.pnlUyariAlt);
    standInReport(QStringLiteral("TFKritikStokRaporlari"));
    w.UyariPanelClick(icon);
    ASSERT_EQ(openedScreens().size(), size_t(1));
    EXPECT_EQ(openedScreens()[0].props.value(QStringLiteral("cb_HedefDepo")).toString(), QStringLiteral("D1"));
    EXPECT_EQ(openedScreens()[0].props.value(QStringLiteral("cb_Baraj")).toString(), QStringLiteral("1"));
    EXPECT_EQ(Screens::instance(QStringLiteral("TFKritikStokRaporlari")), nullptr);
}

TEST_F(UyariTest, TheUserSeesTheIconsOfHisRightsOnTheSameCounter)
{
    cheque(1, 15, "PORTFOY");
    header("sss_hr_bassevk", 1, QStringLiteral("M001"));
    header("sss_hr_basalisiade", 1, QStringLiteral("S001"));
    // header() sets no iade, and the row still gets the step 15 icon below.
    header("sss_hr_basnakilfiyatli", 1, QStringLiteral("M001"));
    sql(QStringLiteral("insert into sss_hr_detnakilfiyatli (hareketno, sirano) values (1, 1)"));
    // The rights used here are 40 plus the step number, as 47 for step 7 and 56 for step 16.
    // Pending work exists for four steps but three are granted, so the missing icon is due to the
    // right and not to the data.
    grant(41);
    grant(44);
    grant(55);   // not 47: the purchase return stays hidden
    QTemporaryDir empty;   // no pictures at all: empty icons, all built
    dm->ExeYolu = empty.path() + QLatin1Char('/');
    TFrmAnaMenu w;
    w.msnsayac = 0;
    {
        DialogScript script;
        w.myMsnPopup();
        EXPECT_TRUE(script.shown().isEmpty()) << script.lastShown().toStdString();
    }
    // Step 4 adds its icon first and step 15 then puts its own to the left, so the row reads in
    // the reverse order of the steps.
    EXPECT_EQ(iconsIn(w.pnlUyariUst), (QStringList{QStringLiteral("pnlUyariNakil"), QStringLiteral("pnlUyariSatis")}))
        << "each new icon at the left end";
    EXPECT_EQ(iconsIn(w.pnlUyariAlt), QStringList{QStringLiteral("pnlUyariCek")});
    EXPECT_TRUE(w.findChild<QLabel*>(QStringLiteral("pnlUyariCek"))->pixmap().isNull());
    // After a step without an icon the counter has moved on, here from 16 to 17. That is past the
    // last step, so the second call below adds nothing.
    EXPECT_EQ(w.msnsayac, 17) << "step 16 showed nothing";
    w.myMsnPopup();
    EXPECT_EQ(iconsIn(w.pnlUyariUst).size(), 2) << "not reset: nothing again";

    // with the pictures there, step 16 showing its icon leaves the counter at 16
    sql(QStringLiteral("update sss_hr_basnakilfiyatli set iade = 1"));
    // The update has turned the same row into a return, so it leaves step 15 for step 16, and this
    // right makes pnlUyariNakilIade appear in place of pnlUyariNakil.
    grant(56);
    dm->ExeYolu = QStringLiteral(TALVO_SOURCE_DIR "/");
    TFrmAnaMenu w2;
    w2.myMsnPopup();
    EXPECT_EQ(w2.msnsayac, 16);
    EXPECT_EQ(iconsIn(w2.pnlUyariUst), (QStringList{QStringLiteral("pnlUyariNakilIade"), QStringLiteral("pnlUyariSatis")}));
    EXPECT_FALSE(w2.findChild<QLabel*>(QStringLiteral("pnlUyariCek"))->pixmap().isNull());

    // no user logged in: nothing
    dm->glbKullaniciAdi.clear();
    TFrmAnaMenu w3;
    w3.myMsnPopup();
    EXPECT_EQ(w3.msnsayac, 0);
    EXPECT_TRUE(iconsIn(w3.pnlUyariUst).isEmpty());
}

TEST_F(UyariTest, AFailingQueryIsShownAndTheIconsBeforeItStay)
{
    // Work is pending before the broken step 13, on it and after it, so the icons that appear show
    // where the walk ended.
    header("sss_hr_bassevk", 1, QStringLiteral("M001"));
    header("tek_hr_basfirehareket", 1, QStringLiteral("S001"));
    sql(QStringLiteral("insert into sss_hr_basnakilfiyatli (hareketno, carino, iade, silindi) values (1, 'M001', 0, 0)"));
    sql(QStringLiteral("insert into sss_hr_detnakilfiyatli (hareketno, sirano) values (1, 1)"));
    dm->glbKullaniciAdi = InstallSettings::instance().administrator();
    // Loads the rights again for the changed user. No grant() is called in this test: the
    // administrator gets the step 4 icon without one.
    dm->FillYetki();
    // step 13's table without its invoice column (an older database): its query fails
    write(QStringLiteral("drop index ix_basfirehar_fatura"));
    // A column still used by an index cannot be dropped, so the index has to go first.
    write(QStringLiteral("alter table tek_hr_basfirehareket drop link_faturasistemno"));
    TFrmAnaMenu w;
    DialogScript script;
    w.myMsnPopup();
    ASSERT_EQ(script.shown().size(), 1);
    // The database reports unquoted names in capitals, so the column is looked for without regard
    // to case.
    EXPECT_TRUE(script.shown()[0].contains(QStringLiteral("LINK_FATURASISTEMNO"), Qt::CaseInsensitive))
        << script.shown()[0].toStdString();
    EXPECT_EQ(iconsIn(w.pnlUyariUst), QStringList{QStringLiteral("pnlUyariSatis")}) << "step 15 not reached";
}

TEST_F(UyariTest, InvoiceIconsOpenTheStockInvoicingOfTheirEntryOnce)
{
    standInWindow(QStringLiteral("TFrmSSSFatura"));
    TFrmAnaMenu w;
    QWidget fire, satis, istasyon;
    fire.setObjectName(QStringLiteral("pnlUyariFire"));
    satis.setObjectName(QStringLiteral("pnlUyariSatis"));
    istasyon.setObjectName(QStringLiteral("pnlUyariIstasyon"));
    // Covers pnlUyariSatis but not the other two, so their clicks are refused before a screen
    // opens, each with a message that names its kind.
    grant(162200);
    {
        DialogScript script;
        w.UyariPanelClick(&fire);
        w.UyariPanelClick(&istasyon);
        EXPECT_EQ(script.shown(), (QStringList{QStringLiteral("Fatura Fire Ekranına Yetkiniz Bulunmamaktadır."),
                                               QStringLiteral("Fatura Istasyon Ekranına Yetkiniz Bulunmamaktadır.")}));
    }
    EXPECT_TRUE(openedScreens().empty());
    w.UyariPanelClick(&satis);
    ASSERT_EQ(openedScreens().size(), size_t(1));
    const OpenedScreen& o = openedScreens()[0];
    EXPECT_EQ(o.caption, QStringLiteral("STOK FATURA (SEVK)"));
    EXPECT_EQ(o.tag, 162200);
    EXPECT_EQ(o.props.value(QStringLiteral("Fatura_Tip")).toString(), QStringLiteral("Sevk"));
    EXPECT_EQ(o.props.value(QStringLiteral("TipHesapNo")).toString(), QStringLiteral("SatisHesapNo"));
    EXPECT_EQ(o.faturaHareketTip, QStringLiteral("SF"));
    // open: only focused, its kind unchanged
    grant(162910);
    // With the right added, the count staying at 1 is due to the window already being open:
    // another kind neither gets a window of its own nor changes the title from SEVK.
    w.UyariPanelClick(&fire);
    w.UyariPanelClick(&satis);
    EXPECT_EQ(openedScreens().size(), size_t(1));
    EXPECT_EQ(Screens::instance(QStringLiteral("TFrmSSSFatura"))->windowTitle(), QStringLiteral("STOK FATURA (SEVK)"));
}

TEST_F(UyariTest, ChequePlanningAndOtherIconsRunTheirScreens)
{
    TFrmAnaMenu w;
    QWidget cek, plan, ajanda;
    cek.setObjectName(QStringLiteral("pnlUyariCek"));
    plan.setObjectName(QStringLiteral("pnlUyariPlanlama"));
    ajanda.setObjectName(QStringLiteral("pnlUyariAjanda"));
    {
        DialogScript script;
        w.UyariPanelClick(&cek);
        w.UyariPanelClick(&ajanda);
        // TFCekDurum is not registered yet, so its click ends in the not available text. The list
        // holds that text alone, so the click on pnlUyariAjanda showed no message.
        EXPECT_EQ(script.shown(), QStringList{Screens::notAvailableText(QStringLiteral("Çek Durum"))});
    }
    standInReport(QStringLiteral("TFCekDurum"));
    w.UyariPanelClick(&cek);
    ASSERT_EQ(openedScreens().size(), size_t(1));
    const QVariantMap p = openedScreens()[0].props;
    EXPECT_TRUE(p.value(QStringLiteral("cb_vade")).toBool());
    // The same 15 days to either side that step 1 checks, so the report's range matches the one
    // that raises the icon.
    EXPECT_EQ(p.value(QStringLiteral("EdtVadeTarih1")).toString(), fmt::dateToStr(today.addDays(-15)));
    EXPECT_EQ(p.value(QStringLiteral("EdtVadeTarih2")).toString(), fmt::dateToStr(today.addDays(15)));
    EXPECT_EQ(p.value(QStringLiteral("cbGruplama")).toString(), QStringLiteral("1"));
    EXPECT_EQ(Screens::instance(QStringLiteral("TFCekDurum")), nullptr) << "run and freed";

    standInDialog(QStringLiteral("TFUretimOzel"));
    {
        DialogScript script;
        // The dialog is already registered, so this message comes from the missing right and not
        // from a missing screen.
        w.UyariPanelClick(&plan);
        EXPECT_EQ(script.lastShown(), QStringLiteral("Yetkiniz Yoktur!"));
    }
    grant(136100);
    w.UyariPanelClick(&plan);
    ASSERT_EQ(openedScreens().size(), size_t(2));
    EXPECT_EQ(openedScreens()[1].tag, 136100);
    EXPECT_EQ(openedScreens()[1].props.value(QStringLiteral("pTarih")).toString(), fmt::dateToStr(today));
}
