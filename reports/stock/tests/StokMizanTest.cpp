// The stock trial balance screen as its user meets it: both modes from the menu, the filters
// kept in the report filter file between openings, the warehouse rights, the card type that
// moves the first level, runs that stop before any query, and a lookup picked by keyboard.
#include "platform/CheckCombo.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/IniFile.h"
#include "platform/RadioGroup.h"
#include "platform/Settings.h"
#include "reports/stock/StokFiltreSecimi.h"
#include "reports/stock/StokMizan.h"
#include "reports/stock/StokRaporEkranlari.h"
#include "reports/stock/tests/StokMizanOrtami.h"
#include "shell/ArabulDev.h"
#include "shell/BaseForm.h"
#include "shell/MenuEntries.h"
#include "shell/MenuService.h"
#include "shell/Onizleme.h"
#include "shell/ProgramStart.h"
#include "shell/Screens.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <cstddef>
#include <new>

using namespace talvo;

namespace {

QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

const QString kBolum = QStringLiteral("Stok Mizan");

// Tests here share one piece of state outside the database: the filter file at raporIniPath(). A
// screen opened with ac() reads it and writes it again on closing, and ini() then looks at what
// was written. The file is therefore cleared before and after each test, or the ticks of one test
// would turn up in the next.
class StokMizanTest : public talvo::testing::StokMizanOrtami {
protected:
    void SetUp() override
    {
        StokMizanOrtami::SetUp();
        // A fatal assertion inside the base SetUp only leaves that function, so it has to be asked
        // for here before rows are inserted into a database that may not be ready.
        if (HasFatalFailure())
            return;
        // These five values are what CbOk[1] offers in the tests below. Their order gives the
        // positions stored in the filter file: A is 0, B is 1, E is 4.
        for (const char* d : {"A", "B", "C", "D", "E"})
            ekle("sss_pr_ozelkod", {{"cinskod", "TRIKO"}, {"okno", 2}, {"deger", d}});
        QFile::remove(raporIniPath());
    }
    void TearDown() override
    {
        // This removes an ordinary file but fails on a folder, which is why the recursive removal
        // follows.
        QFile::remove(raporIniPath());
        QDir(raporIniPath()).removeRecursively();   // a folder put in the file's place
        StokMizanOrtami::TearDown();
    }
    // A shown screen in the given mode; closing it saves its filters.
    std::unique_ptr<TFStokMizanYeni> ac(int fiyatli = 0)
    {
        auto f = std::make_unique<TFStokMizanYeni>();
        // The mode is set before show(), so the screen already knows it when it appears.
        f->setProperty("glbFiyatli", QString::number(fiyatli));   // as the menu's preset arrives
        f->show();
        return f;
    }
    // The default "<yok>" keeps a key that was never written apart from one written with an empty
    // value.
    QString ini(const char* anahtar, const QString& bolum = kBolum)
    {
        return IniFile(raporIniPath()).readString(bolum, QLatin1String(anahtar), QStringLiteral("<yok>"));
    }
};

} // namespace

TEST_F(StokMizanTest, BothModesFromTheMenuWithTheirControlsAndLists)
{
    DialogScript script;
    registerStockReportScreens();
    dm.glbKullaniciAdi = InstallSettings::instance().administrator();
    // The form number serves twice: it finds the menu entry through its check field, and the
    // opened screen must carry it as its Tag.
    struct Mod {
        int form;
        const char* baslik;
        bool fiyatli;
    } const modlar[] = {{154200, "Stok Mizanı", false}, {154820, "Fiyatlı Stok Mizanı", true}};
    for (const Mod& m : modlar) {
        SCOPED_TRACE(m.form);
        // Written again in every pass, because the screen closed in the pass before has saved its
        // own filters to this section.
        IniFile(raporIniPath()).writeString(kBolum, QStringLiteral("chbDrm"), QStringLiteral("1"));
        const MenuEntry* giris = nullptr;
        for (const MenuEntry& e : menuEntries())
            if (e.check == m.form)
                giris = &e;
        // Without an entry the run below would dereference null, so a missing one ends the test
        // here.
        ASSERT_TRUE(giris);
        bool goruldu = false;
        // run() does not return while the modal screen is open. The checks are therefore queued
        // beforehand and run from the screen's own event loop.
        QTimer::singleShot(0, [&] {
            auto* f = qobject_cast<TFStokMizanYeni*>(QApplication::activeModalWidget());
            if (!f) {
                ADD_FAILURE() << "no trial balance";
                return;
            }
            goruldu = true;
            EXPECT_EQ(f->windowTitle(), u8(m.baslik));
            EXPECT_EQ(f->Tag, m.form);
            EXPECT_EQ(Screens::instance(QStringLiteral("TFStokMizanYeni")), f);
            // The price controls exist in both modes and are only hidden in the plain one, so they
            // can be looked up by name either way.
            for (const char* ad : {"chbDrm", "cbDrm", "cb_FiltrePB", "cb_DokumPB", "lbFiltrePb", "lbDokumPb"})
                EXPECT_EQ(f->findChild<QWidget*>(QLatin1String(ad))->isVisible(), m.fiyatli) << ad;
            // the stored tick stays only where the box is shown, and enables its list
            EXPECT_EQ(f->chbDrm->isChecked(), m.fiyatli);
            EXPECT_EQ(f->cbDrm->isEnabled(), m.fiyatli);
            EXPECT_EQ(f->cbGrup1->count(), 25);
            EXPECT_EQ(f->cbGrup1->currentText(), u8("Periyot"));
            EXPECT_EQ(f->cbGrup2->count(), 22);
            EXPECT_EQ(f->cbGrup3->itemText(21), u8("Hiçbirşey"));
            EXPECT_EQ(f->cbSiralama1->currentText(), u8("Kod/No"));
            EXPECT_FALSE(f->cbSiralama2->isVisible());
            EXPECT_FALSE(f->chbResimli3->isVisible());
            EXPECT_EQ(f->cb_DokumPB->currentText(), u8("TL"));
            EXPECT_EQ(f->rg_gs->itemIndex(), -1);
            EXPECT_EQ(f->cbHareketTip->entryCount(), 15);
            EXPECT_EQ(f->cbHareketTip->entryCode(0), u8("UMG"));
            EXPECT_EQ(f->cbHareketTip->entryText(14), u8("Perakende Iade"));
            EXPECT_EQ(f->cbCins->entryCount(), 2);
            // The array counts from zero while okno and the stored key count from one: CbOk[1]
            // shows the okno 2 values and is saved as CbOk2.
            EXPECT_EQ(f->CbOk[1]->entryCount(), 5);
            EXPECT_EQ(f->CbTema->entryCount(), 0);
            EXPECT_FALSE(f->cxLabel6->isVisible());
            EXPECT_TRUE(f->EdtDepoKod->isVisible());
            // Caption, tag and tooltip are joined so that one comparison covers all five buttons.
            // "Harita 3 " ends in a blank because that button has no tooltip.
            QStringList dugmeler;
            for (const char* ad : {"BtnYazdir", "cxButton1", "cxButton2", "BtnExcel", "BtnXml"}) {
                auto* b = f->findChild<QPushButton*>(QLatin1String(ad));
                dugmeler << QStringLiteral("%1 %2 %3").arg(b->text()).arg(tagOf(b)).arg(b->toolTip());
            }
            EXPECT_EQ(dugmeler, (QStringList{u8("Yazdır 1 yazdir"), u8("Grafik 2 grafik"), u8("Harita 3 "),
                                             u8("Excel 1 excel"), u8("Xml 4 excel")}));
            // Closing the screen ends the modal loop; without it run() would never come back.
            f->BtnCikis->click();
        });
        MenuRunner().run(*giris);
        // Had the queued checks not reached the screen, none of their expectations would have
        // counted; this flag makes that a failure.
        EXPECT_TRUE(goruldu);
        EXPECT_EQ(Screens::instance(QStringLiteral("TFStokMizanYeni")), nullptr);
    }
    EXPECT_TRUE(script.shown().isEmpty()) << script.shown().join(u'|').toStdString();
}

TEST_F(StokMizanTest, FiltersComeBackFromTheirSectionAtTheNextOpening)
{
    // The same key in another report's section. Saving this screen must leave it alone, which is
    // checked after the close.
    IniFile(raporIniPath()).writeString(QStringLiteral("Stok Ekstre"), QStringLiteral("chbModelKod"), QStringLiteral("1"));
    {
        auto f = ac();
        f->chbOk[1]->setChecked(true);
        f->CbOk[1]->setChecked(QStringLiteral("B"), true);
        f->CbOk[1]->setChecked(QStringLiteral("E"), true);
        f->chbModelKod->setChecked(true);
        f->EdtModelKod->setText(u8("M1 arasında M9"));
        f->cbGrup1->setCurrentText(QStringLiteral("Depo"));
        f->ed_periyot->setValue(7);
        f->rg_gs->setItemIndex(2);
        // The filters are written by the close, so the file can only be read for them after this.
        f->close();
    }
    // A check list is stored as zero-based positions, each led by a comma: B and E out of A to E
    // become ",1,4".
    EXPECT_EQ(ini("CbOk2"), QStringLiteral(",1,4"));
    EXPECT_EQ(ini("EdtModelKod"), u8("M1 arasında M9"));
    EXPECT_EQ(ini("chbModelKod"), QStringLiteral("1"));
    // A plain combo is also kept by position and not by its text: "Depo" is stored as 3.
    EXPECT_EQ(ini("cbGrup1"), QStringLiteral("3"));
    EXPECT_EQ(ini("Tarih"), QStringLiteral("0"));
    // A list with nothing ticked is written as an empty value; its key is not left out.
    EXPECT_EQ(ini("cbHareketTip"), QString());
    // Spin boxes, the chart choice, buttons and labels are not saved at all. That is why the 7 set
    // in ed_periyot above is back at 0 in the next screen.
    for (const char* yok : {"ed_periyot", "rg_gs", "BtnYazdir", "cxLabel6"})
        EXPECT_EQ(ini(yok), QStringLiteral("<yok>")) << yok;
    EXPECT_EQ(ini("chbModelKod", QStringLiteral("Stok Ekstre")), QStringLiteral("1")) << "another screen's section";

    auto g = ac();
    EXPECT_EQ(g->CbOk[1]->checkedCodes(), (QStringList{QStringLiteral("B"), QStringLiteral("E")}));
    EXPECT_TRUE(g->chbModelKod->isChecked());
    EXPECT_TRUE(g->EdtModelKod->isEnabled()) << "a restored box enables its edit at once";
    EXPECT_EQ(g->EdtModelKod->text(), u8("M1 arasında M9"));
    EXPECT_EQ(g->cbGrup1->currentText(), QStringLiteral("Depo"));
    EXPECT_EQ(g->rg_gs->itemIndex(), -1) << "the chart choice opens unchosen";
    EXPECT_EQ(g->ed_periyot->value(), 0);
    g->close();

    // values that do not fit the lists: indexes beyond a list, letters, another screen's keys
    IniFile f(raporIniPath());
    // Each position is judged by itself: 9 lies beyond the five entries and x is no number, so
    // both are dropped, while 2 still ticks C.
    f.writeString(kBolum, QStringLiteral("CbOk2"), QStringLiteral(",9,x,2"));
    // An unreadable position leaves the combo on its default, "Periyot".
    f.writeString(kBolum, QStringLiteral("cbGrup1"), QStringLiteral("abc"));
    f.writeString(kBolum, QStringLiteral("chbTarih"), QStringLiteral("evet"));
    f.writeString(kBolum, QStringLiteral("BaskaEkraninKutusu"), QStringLiteral("1"));
    auto h = ac();
    EXPECT_EQ(h->CbOk[1]->checkedCodes(), QStringList{QStringLiteral("C")});
    EXPECT_EQ(h->cbGrup1->currentText(), u8("Periyot"));
    EXPECT_FALSE(h->chbTarih->isChecked());
    h->close();
    EXPECT_EQ(ini("BaskaEkraninKutusu"), QStringLiteral("1")) << "keys of controls the screen has not stay";
}

// A filter file that cannot be read or written (here a folder in its place) neither keeps
// the screen from opening with its defaults nor from closing; the user is told.
TEST_F(StokMizanTest, AFilterFileThatCannotBeWrittenNeverHoldsTheScreen)
{
    ASSERT_TRUE(QDir().mkpath(raporIniPath()));
    DialogScript script;
    auto f = ac(1);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->cbGrup1->currentText(), u8("Periyot"));
    f->chbModelKod->setChecked(true);
    // close() must still return true: a failed save is reported but does not veto the closing.
    EXPECT_TRUE(f->close());
    EXPECT_FALSE(f->isVisible());
    // Exactly one message, the one about saving, so opening over the unreadable path stayed
    // silent. The assertion also guards first() below.
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.shown().first().startsWith(u8("Rapor filtreleri kaydedilemedi.")))
        << script.shown().first().toStdString();
}

TEST_F(StokMizanTest, TheWarehouseRightsHoldInEveryRun)
{
    DialogScript script;
    // With DepoRoot at 0 the user is held to the warehouses listed in SLDepoKartYetki.
    dm.DepoRoot = 0;
    dm.SLDepoKartYetki = {QStringLiteral("W1"), QStringLiteral("W2")};
    {
        auto f = ac();
        EXPECT_TRUE(f->EdtDepoKod->isVisible());
        // This prepares the run from the controls and hands back its filters, so they can be
        // compared without printing anything.
        const StokMizanCalistirma c = f->calistirmaHazirla();
        // No warehouse box was ticked, yet the condition is there. Its parentheses matter: without
        // them the "or" would let W2 rows past every condition joined before it.
        EXPECT_TRUE(c.myFilter.endsWith(QStringLiteral(" and (( D.DepoKod='W1' or D.DepoKod='W2')) ")))
            << c.myFilter.toStdString();
        // The lookup behind the edit is held to the same two warehouses, so the user cannot pick
        // one that the run would then exclude.
        EXPECT_EQ(talvo::testing::firstColumnSorted(dm.DbBaglanti, TFStokMizanYeni::arama(QStringLiteral("EdtDepoKod")).sql),
                  (QStringList{QStringLiteral("W1"), QStringLiteral("W2")}));
        f->close();
    }
    // one warehouse: the edit is hidden, holds it and filters every run
    IniFile(raporIniPath()).writeString(kBolum, QStringLiteral("EdtDepoKod"), QStringLiteral("W3"));
    dm.SLDepoKartYetki = {QStringLiteral("W2")};
    auto f = ac();
    EXPECT_FALSE(f->EdtDepoKod->isVisible());
    EXPECT_TRUE(f->chbDepoKod->isVisible());
    // The right wins over the stored filter: W3 was in the file, but the edit holds W2.
    EXPECT_EQ(f->EdtDepoKod->text(), QStringLiteral("W2"));
    const StokMizanCalistirma c = f->calistirmaHazirla();
    EXPECT_TRUE(c.STFiltre.contains(QStringLiteral("Depo Kodu :W2")));
    EXPECT_TRUE(c.myFilter.contains(QStringLiteral(" and  (d.DepoKod in ('W2'))"))) << c.myFilter.toStdString();
    EXPECT_TRUE(script.shown().isEmpty());
}

TEST_F(StokMizanTest, TheCardTypeMovesTheFirstLevelAndKeepsItsCondition)
{
    DialogScript script;
    // The three quantities add up to 8, so the 4 expected at the end shows that the card type
    // condition took part in the query.
    sevk(1, "W1", QDate(2026, 3, 5), "M0001", {{"S1", 3}});
    sevk(2, "W1", QDate(2026, 3, 6), "M0002", {{"S1", 4}});
    sevk(3, "W1", QDate(2026, 3, 7), "M0003", {{"S3", 1}});
    auto f = ac();
    f->cb_KartTipi->setChecked(true);
    f->EdtKartTipi->setText(QStringLiteral("T1"));
    // A level other than "Cari Tipi" is chosen on purpose, so that the preparation has something
    // to correct.
    f->cbGrup1->setCurrentText(QStringLiteral("Model Kod"));
    f->cbGrup2->setCurrentText(u8("Hiçbirşey"));
    f->cbGrup3->setCurrentText(u8("Hiçbirşey"));
    // Preparing the run can change the screen: it shows the message and moves cbGrup1. Unlike the
    // refusals in the next test, it still returns a run that can be queried.
    const StokMizanCalistirma c = f->calistirmaHazirla();
    EXPECT_EQ(script.shown(), QStringList{u8("KartTipi Filtresinde Grup1 -> CariTipi Seçilmelidir!")});
    EXPECT_EQ(f->cbGrup1->currentText(), u8("Cari Tipi"));
    const auto q = mizanSorgusu(c.donem(QStringLiteral("01"), mizanPeriyotFiltresi(c.ilkGun, c.sonGun)));
    // Some combinations of levels have no statement, so the result is checked before its sql is
    // used.
    ASSERT_TRUE(q);
    SqlQuery r(dm.DbBaglanti, q->sql);
    r.exec();
    // Each row becomes its group code and quantity. The code is trimmed, and the quantity goes
    // through a double so that a whole number prints as plain 4.
    QStringList satirlar;
    while (r.next())
        satirlar << QStringLiteral("%1 %2").arg(r.str(QStringLiteral("GrupNo1")).trimmed()).arg(r.value(QStringLiteral("CikanMiktar")).toDouble());
    EXPECT_EQ(satirlar, QStringList{QStringLiteral("T1 4")});
    f->close();
}

TEST_F(StokMizanTest, RunsThatCannotGoOnSayWhyAndProduceNothing)
{
    // One refused run: a name for the trace, the settings that cause it, the message expected, and
    // the control that must get the focus, or null where the focus is not checked.
    struct Durum {
        const char* ad;
        std::function<void(TFStokMizanYeni&)> ayarla;
        const char* mesaj;
        const char* odak;
    } const durumlar[] = {
        {"period of no days", [](TFStokMizanYeni& f) {
             // Only the box is ticked; ed_periyot stays at its opening value of 0, which is the
             // period of no days.
             f.chbPeriyot->setChecked(true);
             f.EdtTarih2->setText(QStringLiteral("31.03.2026"));
         },
         "Periyot Giriniz!", "ed_periyot"},
        {"quantity with a stray dot", [](TFStokMizanYeni& f) {
             f.chbMiktar->setChecked(true);
             // Only the lower bound is malformed, so the message must quote "12.5" and not the
             // valid 20.
             f.edtMiktar1->setText(QStringLiteral("12.5"));
             f.EdtMiktar2->setText(QStringLiteral("20"));
         },
         "Miktar Aralığı geçerli bir sayı değil: \"12.5\"", nullptr},
        {"incomplete date", [](TFStokMizanYeni& f) {
             f.chbTarih->setChecked(true);
             // The edit fills an unfinished date with its mask, so "01.0" comes back in the
             // message as "01.0_.____".
             f.EdtTarih1->setText(QStringLiteral("01.0"));
             f.EdtTarih2->setText(QStringLiteral("31.03.2026"));
         },
         "Geçerli bir tarih giriniz (gg.aa.yyyy): \"01.0_.____\"", nullptr},
        {"no statement for the levels", [](TFStokMizanYeni& f) {
             f.cbGrup1->setCurrentText(QStringLiteral("Magaza"));
             f.cbGrup2->setCurrentText(QStringLiteral("Depo"));
             f.cbGrup3->setCurrentText(u8("Hiçbirşey"));
         },
         "Bu gruplama seçenekleri ile rapor oluşturulamaz", nullptr},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // The screen of the previous case saved its ticks when it closed. Left in place, they
        // would be restored here and could stop the run for the wrong reason.
        QFile::remove(raporIniPath());
        DialogScript script;
        auto f = ac();
        f->STFiltre = {QStringLiteral("önceki")};
        d.ayarla(*f);
        f->BtnExcel->click();
        EXPECT_EQ(script.shown(), QStringList{u8(d.mesaj)});
        if (d.odak) {
            // focusWidget() tells which child was given the focus even when the window itself is
            // not active, as can happen in a test run.
            EXPECT_EQ(f->focusWidget(), f->findChild<QWidget*>(QLatin1String(d.odak)));
        }
        f->close();
    }
}

// The user ticks the model box with the keyboard, opens its list with Ctrl+Enter, picks two
// models, confirms, and runs.
TEST_F(StokMizanTest, AModelFilterPickedByKeyboard)
{
    // The list opened with Ctrl+Enter below comes from these registrations, so they have to be
    // made first.
    registerLookupDialogs();
    ekle("sss_kr_modelkart", {{"modelkod", "M1"}, {"unvan", "Kazak"}});
    ekle("sss_kr_modelkart", {{"modelkod", "M2"}, {"unvan", "Pantolon"}});
    auto f = ac();
    QTest::keyClick(f->cbGrup2, Qt::Key_End);   // "Hiçbirşey": the period alone
    QTest::keyClick(f->chbModelKod, Qt::Key_Space);
    // A disabled edit would not take the Ctrl+Enter, and the list would never open.
    ASSERT_TRUE(f->EdtModelKod->isEnabled());
    QStringList listelenen;
    // Queued before the key press, because keyClick() returns only once the modal list has been
    // closed.
    QTimer::singleShot(0, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) {
            ADD_FAILURE() << "no list";
            return;
        }
        QTreeView* v = w->findChild<GridView*>(QStringLiteral("dbg"))->view();
        for (int r = 0; r < v->model()->rowCount(); ++r) {
            const QModelIndex i = v->model()->index(r, 0);
            listelenen << i.data().toString();
            // visualRect() is in viewport coordinates, so the mouse events go to the viewport and
            // not to the view.
            const QPoint at = v->visualRect(i).center();
            QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, at);
        }
        w->findChild<QPushButton*>(QStringLiteral("BtnTamam"))->click();
    });
    QTest::keyClick(f->EdtModelKod, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(listelenen, (QStringList{QStringLiteral("M1"), QStringLiteral("M2")}));
    // Both picks land in the one edit, joined by a comma, and this text goes on to the run as it
    // stands.
    EXPECT_EQ(f->EdtModelKod->text(), QStringLiteral("M1,M2"));
    DialogScript script;
    QString onizlenen;
    // The handler is shared by the whole program, so it is kept here and put back after the run.
    // The replacement only records the text of the first page.
    const auto eskiGosterici = TFOnizleme::gosterici();
    TFOnizleme::gosterici() = [&onizlenen](TFOnizleme& o) { onizlenen = o.frxReport1.pageText(0); };
    QTest::keyClick(f->BtnYazdir, Qt::Key_Space);
    TFOnizleme::gosterici() = eskiGosterici;
    EXPECT_TRUE(script.shown().isEmpty()) << script.shown().join(u'|').toStdString();
    EXPECT_EQ(f->STFiltre, QStringList{QStringLiteral("Model Kodu :M1,M2")});
    EXPECT_TRUE(onizlenen.contains(QStringLiteral("Model Kodu :M1,M2"))) << "the filter memo of the run";
    f->close();
    // Shared forms and the static hook outlive this test's screen, so both are cleared by hand
    // before the next test.
    destroySharedForms();
    TDm::onArabulPenceresi = nullptr;
}

// A lookup button still reaches its screen's lookup after the filter grid that made it is gone
// (the screens build theirs on the stack): the storage taken over by another grid changes nothing.
TEST(StokFiltreIzgarasiTest, ALookupButtonOutlivesTheGridThatMadeIt)
{
    QWidget kutu;
    QList<QLineEdit*> arananlar;
    // one place for both grids, so that the second stands where the first stood
    alignas(StokFiltreIzgarasi) std::byte yer[sizeof(StokFiltreIzgarasi)];
    // Built in the prepared storage. This first grid's callback records the edit it is given,
    // which tells it apart from the second grid's.
    auto* g = new (yer) StokFiltreIzgarasi(&kutu, [&arananlar](QLineEdit* e) { arananlar << e; });
    QLineEdit* edit = g->secici("EdtModelKod");
    // Fetched while the grid is still alive; afterwards the action can only be reached through
    // this pointer.
    QAction* dugme = g->sonArama;
    // Placement new has no matching delete, so the destructor is called directly. The edit and its
    // action must survive it.
    g->~StokFiltreIzgarasi();
    // If the button still went through its grid's address, it would now find this grid and run the
    // failing callback, instead of perhaps seeming to work on stale memory.
    g = new (yer) StokFiltreIzgarasi(&kutu, [](QLineEdit*) { ADD_FAILURE() << "another grid's lookup"; });
    dugme->trigger();
    g->~StokFiltreIzgarasi();
    // One call, with the very edit the first grid made.
    EXPECT_EQ(arananlar, QList<QLineEdit*>{edit});
}
