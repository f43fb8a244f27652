// The rights of a document's work hold whatever starts it: a form opened for an account by
// its opener starts adding only with the add right, and the save and delete handlers of every
// document and card form ask their own right before they write, also when called directly.
#include "accounts/OzelCariEkrani.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "program/tests/ProgramFixture.h"
#include "shell/BaseHareket.h"
#include "shell/MenuEntries.h"
#include "shell/MenuEntries1.h"
#include "shell/MenuService.h"
#include "shell/Screens.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace talvo;

namespace {

const QString kKisitli = QStringLiteral("kisitli");
// Compared as exact text throughout these tests. If the program's wording changes, a refusal is no
// longer recognised as one.
const QString kRed = QStringLiteral("Yetkiniz Yoktur!");
const QString kCari = QStringLiteral("M001");

// Logs in a user who is no administrator and gives the tests their tools: hak() sets the rights of
// one form, durum() and farklar() show what was written, modalda() works on a form while it is
// open modally, and cagir() lets a handler end with an Error.
class FormRightsTest : public talvo::testing::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so the failure has to
        // be looked up here before going on.
        if (HasFatalFailure())
            return;
        dm.glbKullaniciAdi = kKisitli;
        // The tests stand on rights stored per form for this user, so he must not count as an
        // administrator.
        ASSERT_FALSE(dm.IsAdmin(kKisitli));
        // every card of every kind: only the form rights are under test
        dm.CekDuzPortfoy = QStringLiteral("101.01");
        for (int* root : {&dm.DepoRoot, &dm.KasaRoot, &dm.BankaRoot, &dm.CekRoot, &dm.MusteriRoot, &dm.SaticiRoot,
                          &dm.KebirRoot, &dm.FiyatListesiRoot, &dm.PosCihaziRoot})
            *root = 1;
        // The same root values as set on dm above, stored in the user's own row so that the two
        // agree.
        exec(QStringLiteral("insert into kullanici (kullaniciadi, deporoot, kasaroot, bankaroot, cekroot, kebirroot, "
                            "musteriroot, saticiroot, fiyatlistesiroot, poscihaziroot) values (:k, 1, 1, 1, 1, 1, 1, 1, "
                            "1, 1)"),
             {{QStringLiteral("k"), kKisitli}});
        // The accounts the documents below refer to: a cash desk, a cheque portfolio, a bank and
        // the customer's account.
        for (const auto& [no, unvan] : {std::pair{"100.01.00001", "MERKEZ KASA"}, {"101.01.00001", "PORTFÖY"},
                                        {"102.01.00001", "BANKA"}, {"120.01.00001", "ALICI 1"}})
            exec(QStringLiteral("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values (:h, :u, 1, 1)"),
                 {{QStringLiteral("h"), QString::fromLatin1(no)}, {QStringLiteral("u"), QString::fromUtf8(unvan)}});
        // The customer card is tied through onmhshesapno to the account 120.01.00001 inserted
        // above.
        exec(QStringLiteral("insert into om_kr_mskart (kebir, kartno, unvan, onmhshesapno, defaultpb, aktif) values "
                            "('120', '001', 'ALICI 1', '120.01.00001', 'TL', 1)"));
        exec(QStringLiteral("insert into om_kr_bankalar (bankano, unvan) values ('B01', 'ZİRAAT')"));
        exec(QStringLiteral("insert into om_kr_subeler (bankano, subeno, unvan) values ('B01', 'S1', 'MERKEZ')"));
        // Rates for today, with the same value for buying and selling.
        for (const auto& [pb, kur] : {std::pair{"USD", 32.0}, {"EUR", 36.0}, {"GBP", 41.0}})
            exec(QStringLiteral("insert into kurlar (tarih, parabirimi, aliskur, satiskur) values (:t, :p, :k, :k)"),
                 {{QStringLiteral("t"), TDm::GetSqlDate()}, {QStringLiteral("p"), QString::fromLatin1(pb)},
                  {QStringLiteral("k"), kur}});
        // Lists the user tables: the system flag leaves out Firebird's own, and a view is known by
        // its rdb$view_blr. The trim is needed because relation names can come padded with blanks.
        tablolar = firstColumn(QStringLiteral("select trim(rdb$relation_name) from rdb$relations where "
                                              "coalesce(rdb$system_flag, 0) = 0 and rdb$view_blr is null"));
        // With too short a list durum() would miss writes and the tests would pass for the wrong
        // reason.
        ASSERT_GT(tablolar.size(), 100);
    }
    void TearDown() override
    {
        // The menu session is shared by the whole process, so it is emptied for the next test.
        menuSession() = {};
        ProgramTest::TearDown();
    }

    // The user's row of one form: opening right, and the three rights as given.
    void hak(int formNo, bool ekleme, bool silme = false, bool duzeltme = false)
    {
        const auto b = [](bool v) { return v ? QStringLiteral("1") : QStringLiteral("0"); };
        dm.ReConn_to_DB();   // a save's end drops the writing attachment, as in the program
        // "matching" keeps one row for each user and form, so a later call replaces the rights an
        // earlier one gave. The opening right is '1' each time.
        exec(QStringLiteral("update or insert into yetkiler (kullaniciadi, formno, yetki, ekleme, silme, duzeltme) "
                            "values (:k, :f, '1', :e, :s, :d) matching (kullaniciadi, formno)"),
             {{QStringLiteral("k"), kKisitli}, {QStringLiteral("f"), formNo}, {QStringLiteral("e"), b(ekleme)},
              {QStringLiteral("s"), b(silme)}, {QStringLiteral("d"), b(duzeltme)}});
    }
    QStringList firstColumn(const QString& sql) { return talvo::testing::firstColumnSorted(dm.DbBaglanti, sql); }
    // What any write would change: the rows of every table and every counter.
    QStringList durum()
    {
        QStringList out;
        // Counts 50 tables per query, joined with union all: 120 tables would take three queries.
        // Each table becomes one line, its name followed by its row count.
        for (qsizetype i = 0; i < tablolar.size(); i += 50) {
            QStringList parca;
            for (const QString& t : tablolar.mid(i, 50))
                parca << QStringLiteral("select '%1' || ' ' || count(*) from \"%1\"").arg(t);
            out << firstColumn(parca.join(QStringLiteral(" union all ")));
        }
        // The counters are included so that a number drawn for a document shows even when no row
        // was saved.
        out << firstColumn(QStringLiteral("select tabloadi || ' ' || coalesce(referans, '') from referanslar order by 1"));
        return out;
    }
    // Returns the lines of `sonra` that `once` lacks. When a table grows from 3 rows to 4, the
    // result holds its name with the new count 4, which is what the failure text prints.
    static QStringList farklar(const QStringList& once, const QStringList& sonra)
    {
        QStringList d;
        for (const QString& s : sonra)
            if (!once.contains(s))
                d << s;
        return d;
    }
    // Runs `acan` (a door that shows a form modally) and `icinde` on the form while it is
    // open; a window the form opens meanwhile is closed and named in `acilanlar`.
    bool modalda(const std::function<void()>& acan, const std::function<void(TFBaseHareket&)>& icinde)
    {
        bool acildi = false;
        // A QPointer turns null when the form is deleted, so the code below can tell whether it is
        // still there.
        QPointer<QWidget> form;
        QTimer bekci;
        bekci.setInterval(50);
        // Fires inside the form's own event loop, while a handler may be waiting in a second
        // window. Closing that window lets the handler go on; otherwise the test would hang.
        QObject::connect(&bekci, &QTimer::timeout, [&] {
            if (QWidget* p = QApplication::activePopupWidget())
                p->close();
            QWidget* m = QApplication::activeModalWidget();
            // Acts only on a modal window other than the form itself, and only while the form
            // still exists.
            if (m && m != form && form) {
                acilanlar << QString::fromLatin1(m->metaObject()->className());
                if (auto* d = qobject_cast<QDialog*>(m))
                    d->reject();
                else
                    m->close();
            }
        });
        QObject baglam;   // a door that opened nothing leaves no call behind
        // Queued before acan() because acan() does not return until the form closes. The call runs
        // as soon as the form's event loop starts, when the form is the active modal window.
        QTimer::singleShot(0, &baglam, [&] {
            auto* f = qobject_cast<TFBaseHareket*>(QApplication::activeModalWidget());
            // If another kind of window is on top, `acildi` stays false and the caller reports
            // that the form did not open.
            if (!f)
                return;
            acildi = true;
            form = f;
            bekci.start();
            try {
                icinde(*f);
            } catch (const Error& e) {
                ADD_FAILURE() << f->metaObject()->className() << ": " << e.message().toStdString();
            }
            bekci.stop();
            // `icinde` may already have closed the form. If it is still there, reject() ends its
            // event loop and lets acan() return.
            if (form)
                f->reject();
        });
        acan();
        return acildi;
    }
    // Calls one handler the way a test or another screen would, past any question it asks.
    static void cagir(const std::function<void()>& h)
    {
        try {
            h();
        } catch (const Error&) {
            // an unanswered question or a refused input ends the handler; what it wrote counts
        }
    }

    QStringList tablolar;
    // Class names of the windows closed by the timer. They add up over all calls of modalda() in a
    // test, which expects the list to be empty at the end.
    QStringList acilanlar;
};

// ---- the forms opened for an account -------------------------------------------------------

enum class Kapi { Hub, Cek, Senet };

// One way to open a form with an account. `formNo` serves twice: hak() stores the rights under it,
// and the opened form must carry it as its Tag.
struct HesapKapisi {
    Kapi kapi;
    const char* ad;   // the hub's "YENİ" item, or the bordro class the action opens
    int formNo;
};

// Every form an opener hands an account to: the account hub's "YENİ" items and the cheque
// and note actions, which take an account for every bordro kind.
const HesapKapisi kHesapKapilari[] = {
    {Kapi::Hub, "MetaSatis1", 230100},
    {Kapi::Hub, "MetaSatisIadesi1", 230500},
    {Kapi::Hub, "MetaSatinAlma1", 241000},
    {Kapi::Hub, "MetaSatinAlmaIadesi1", 242000},
    {Kapi::Hub, "FaturaSatis1", 161200},
    {Kapi::Hub, "FaturaSatisIadesi1", 161400},
    {Kapi::Hub, "FaturaSatinAlma1", 161100},
    {Kapi::Hub, "FaturaSatinAlmaIadesi1", 161300},
    {Kapi::Hub, "IrsaliyeSatis1", 161500},
    {Kapi::Hub, "IrsaliyeSatisIade1", 161510},
    {Kapi::Hub, "IrsaliyeSatinAlma1", 161520},
    {Kapi::Hub, "IrsaliyeSatinAlmaIade1", 161530},
    {Kapi::Hub, "NakitTahsil1", 172110},
    {Kapi::Hub, "NakitTediye1", 172120},
    {Kapi::Hub, "HavaleTahsil1", 172410},
    {Kapi::Hub, "HavaleTediye1", 172420},
    {Kapi::Hub, "KKCekim1", 172510},
    {Kapi::Hub, "SerbestFis1", 172800},
    {Kapi::Hub, "CekAlim1", 172211},
    {Kapi::Hub, "CekKesim1", 172212},
    {Kapi::Hub, "CekCiro1", 172221},
    {Kapi::Hub, "CekIade1", 172223},
    {Kapi::Hub, "CekCaridenIade1", 172251},
    {Kapi::Cek, "TFrmPortfoyNakil", 172222},
    {Kapi::Cek, "TFrmCekBankayaVerme", 172224},
    {Kapi::Cek, "TFrmCekKasaya", 172225},
    {Kapi::Cek, "TFrmCekBankaIade", 172231},
    {Kapi::Cek, "TFrmCekBankaTahsil", 172233},
    {Kapi::Cek, "TFCekOdeme", 172234},
    {Kapi::Hub, "SenetAlim1", 172311},
    {Kapi::Hub, "SenetKesim1", 172312},
    {Kapi::Hub, "SenetCiro1", 172321},
    {Kapi::Hub, "SenetIade1", 172323},
    {Kapi::Hub, "SenetCaridenIade1", 172351},
    {Kapi::Senet, "TFrmSenetPortfoyNakil", 172322},
    {Kapi::Senet, "TFrmSenetBankayaVerme", 172324},
    {Kapi::Senet, "TFrmDirekKasaya", 172325},
    {Kapi::Senet, "TFrmBankaTahsil", 172332},
    {Kapi::Senet, "TFrmSenetBankaIade", 172333},
    {Kapi::Senet, "TFSenetOdeme", 172334},
};

// The account shows in the form: a field or a line of the document holds it.
bool hesapGorunur(const QWidget& f)
{
    // The comparison is exact apart from blanks at the ends, so a field that holds more than the
    // account number does not count.
    for (const QLineEdit* e : f.findChildren<QLineEdit*>())
        if (e->text().trimmed() == kCari)
            return true;
    // A grid may show a table that is not a child of the form, so tables are taken from both
    // sources. One found twice is merely searched twice.
    QList<const MemTable*> tablolar;
    for (const MemTable* t : f.findChildren<MemTable*>())
        tablolar << t;
    for (const GridView* g : f.findChildren<GridView*>())
        if (g->table())
            tablolar << g->table();
    for (const MemTable* t : tablolar)
        for (int r = 0; r < t->rowCount(); ++r)
            for (const QString& alan : t->fieldNames())
                if (t->value(r, alan).toString().trimmed() == kCari)
                    return true;
    return false;
}

// Opens each form once without and once with the add right. Without it the form must say kRed
// exactly once, stay out of Ekle and write nothing by any way of saving; with it the form must be
// adding and not refuse the save.
TEST_F(FormRightsTest, AFormOpenedForAnAccountAddsOnlyWithTheAddRight)
{
    TFOzelCariEkrani hub;
    hub.show();
    hub.EdtCariNo->setText(kCari);
    // Called by hand because setting the text in code does not move the focus out of the field.
    hub.EdtCariNoExit();
    // Problems are collected instead of asserted, so one run reports every form that fails.
    QStringList yanlis;
    for (const HesapKapisi& k : kHesapKapilari) {
        for (const bool ekleme : {false, true}) {
            const QString ad = QStringLiteral("%1 (%2)%3")
                                   .arg(QLatin1String(k.ad), QString::number(k.formNo),
                                        ekleme ? QStringLiteral(" with the add right") : QString());
            hak(k.formNo, ekleme);
            DialogScript script;
            // Taken before the form opens, so anything written by the opening itself is noticed
            // too.
            const QStringList once = durum();
            // The hub's forms are opened through the menu item, which takes the account from the
            // hub. The other bordro forms go through the registered action, which gets the class
            // and the account as parameters.
            const auto ac = [&] {
                if (k.kapi == Kapi::Hub) {
                    QAction* a = hub.pmYeni->findChild<QAction*>(QLatin1String(k.ad));
                    if (a)
                        a->trigger();
                    else
                        yanlis << ad + QStringLiteral(": no such item");
                    return;
                }
                Screens::runAction(k.kapi == Kapi::Cek ? QStringLiteral("CekBordroAc") : QStringLiteral("SenetBordroAc"),
                                   {{QStringLiteral("Sinif"), QLatin1String(k.ad)}, {QStringLiteral("CariNo"), kCari}});
            };
            bool acildi = false;
            try {
            acildi = modalda(ac, [&](TFBaseHareket& f) {
                // Copied now, because the save attempts below add messages of their own.
                const QStringList acilista = script.shown();
                // With another Tag the form would belong to a different row of rights than the one
                // hak() has just written.
                if (f.Tag != k.formNo)
                    yanlis << ad + QStringLiteral(": form number %1").arg(f.Tag);
                if (!ekleme) {
                    if (f.glbDurum == TFBaseHareket::Ekle)
                        yanlis << ad + QStringLiteral(": adding without the add right");
                    // Comparing the whole list catches a missing refusal as well as a repeated one
                    // or any other message.
                    if (acilista != QStringList{kRed})
                        yanlis << ad + QStringLiteral(": said [") + acilista.join(u'|') + u']';
                    // every way to save
                    cagir([&] { f.BtnKaydetClick(); });
                    // After the direct call, the same save is tried through the F5 key and through
                    // the button.
                    f.pressFunctionKey(Qt::Key_F5);
                    f.BtnKaydet->click();
                    const QStringList yazilan = farklar(once, durum());
                    if (!yazilan.isEmpty())
                        yanlis << ad + QStringLiteral(": wrote ") + yazilan.join(u',');
                } else {
                    if (f.glbDurum != TFBaseHareket::Ekle)
                        yanlis << ad + QStringLiteral(": not adding");
                    // the bordro kinds without an account field take it for nothing
                    if (k.kapi == Kapi::Hub && !hesapGorunur(f))
                        yanlis << ad + QStringLiteral(": the account is not shown");
                    // The document is still empty, so the save may well end with a complaint about
                    // missing input. Only a refusal for lack of the right counts as wrong.
                    cagir([&] { f.BtnKaydetClick(); });
                    if (script.shown().contains(kRed))
                        yanlis << ad + QStringLiteral(": refused [") + script.shown().join(u'|') + u']';
                }
            });
            } catch (const Error& e) {
                yanlis << ad + QStringLiteral(": ") + e.message();
                // The error is already noted, so the "not opened" line below is skipped.
                continue;
            }
            if (!acildi)
                yanlis << ad + QStringLiteral(": not opened [") + script.shown().join(u'|') + u']';
        }
    }
    EXPECT_TRUE(acilanlar.isEmpty()) << acilanlar.join(u',').toStdString();
    EXPECT_TRUE(yanlis.isEmpty()) << yanlis.join(u'\n').toStdString();
}

// With the add right the form opened for the account saves the document as it always did:
// the cash receipt, the bank receipt and the cheque receipt, each filled as a user would.
TEST_F(FormRightsTest, WithTheAddRightTheOpenedFormSavesAsBefore)
{
    // Leaves a single BordroNo counter standing at 40, whether or not the row was there before.
    exec(QStringLiteral("update or insert into referanslar (tabloadi, referans, aciklama) values ('BordroNo', 40, '') "
                        "matching (tabloadi)"));
    TFOzelCariEkrani hub;
    hub.show();
    hub.EdtCariNo->setText(kCari);
    hub.EdtCariNoExit();
    // One document to save: the hub's menu item, the form number for hak(), the table that must
    // gain a row, and the function that fills in the form.
    struct Durum {
        const char* oge;
        int formNo;
        const char* tablo;
        std::function<void(TFBaseHareket&)> doldur;
    };
    // Writes to row 0 of the first grid found, which is enough for the cash and bank receipts. The
    // cheque receipt looks its grid up by name instead.
    const auto satir = [](TFBaseHareket& f, const char* alan, const QVariant& v) {
        MemTable* t = f.findChild<GridView*>()->table();
        t->setValue(0, QString::fromLatin1(alan), v);
    };
    // A failed ASSERT inside a lambda leaves only the lambda. The missing field is reported and
    // the test goes on.
    const auto yaz = [](TFBaseHareket& f, const char* ad, const QString& metin) {
        auto* e = f.findChild<QLineEdit*>(QLatin1String(ad));
        ASSERT_NE(e, nullptr) << ad;
        e->setText(metin);
    };
    const Durum durumlar[] = {
        {"NakitTahsil1", 172110, "om_hr_baskasatahsil",
         [&](TFBaseHareket& f) {
             yaz(f, "EdtKasaNo", QStringLiteral("100.01.00001"));
             f.findChild<QComboBox*>(QStringLiteral("cb_Drm"))->setCurrentText(QStringLiteral("1"));
             satir(f, "Tutar", 20.0);
         }},
        {"HavaleTahsil1", 172410, "om_hr_bashavaletahsil",
         [&](TFBaseHareket& f) {
             yaz(f, "EdtBankaNo", QStringLiteral("102.01.00001"));
             f.findChild<QComboBox*>(QStringLiteral("cb_Drm"))->setCurrentText(QStringLiteral("1"));
             satir(f, "Tutar", 30.0);
         }},
        {"CekAlim1", 172211, "om_hr_bascek",
         [&](TFBaseHareket& f) {
             yaz(f, "EdtPortfoyNo", QStringLiteral("101.01.00001"));
             f.findChild<QComboBox*>(QStringLiteral("cb_Drm"))->setCurrentText(QStringLiteral("1"));
             MemTable* t = f.findChild<GridView*>(QStringLiteral("dbgTV"))->table();
             // The grid may open without a line, and setValue() below needs row 0.
             if (t->rowCount() == 0)
                 f.findChild<GridView*>(QStringLiteral("dbgTV"))->insertRow();
             t->setValue(0, QStringLiteral("CekNo"), QStringLiteral("C1"));
             // The bank B01 and branch S1 are those inserted in SetUp().
             t->setValue(0, QStringLiteral("BK"), QStringLiteral("B01"));
             t->setValue(0, QStringLiteral("SK"), QStringLiteral("S1"));
             t->setValue(0, QStringLiteral("HesapNo"), QStringLiteral("TR11"));
             t->setValue(0, QStringLiteral("Vade"), TDm::GetSqlDate().addDays(30));
             t->setValue(0, QStringLiteral("Tutar"), 400.0);
         }},
    };
    for (const Durum& d : durumlar) {
        // Grants adding alone: deleting and changing stay at their default of false.
        hak(d.formNo, true);
        DialogScript script;
        const int once = deger(QStringLiteral("select count(*) from %1").arg(QLatin1String(d.tablo))).toInt();
        const bool acildi = modalda([&] { hub.pmYeni->findChild<QAction*>(QLatin1String(d.oge))->trigger(); },
                                    [&](TFBaseHareket& f) {
                                        // A failure here ends only this function. modalda() then
                                        // closes the form and the checks after it still run.
                                        ASSERT_EQ(f.glbDurum, TFBaseHareket::Ekle) << d.oge;
                                        d.doldur(f);
                                        f.BtnKaydetClick();
                                        EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat)
                                            << d.oge << ": " << script.shown().join(u'|').toStdString();
                                    });
        ASSERT_TRUE(acildi) << d.oge;
        // Exactly one more header row: neither a save that wrote nothing nor one that wrote twice
        // passes.
        EXPECT_EQ(deger(QStringLiteral("select count(*) from %1").arg(QLatin1String(d.tablo))).toInt(), once + 1)
            << d.oge << ": " << script.shown().join(u'|').toStdString();
        EXPECT_FALSE(script.shown().contains(kRed)) << d.oge;
    }
}

// ---- every document and card form's own handlers ----------------------------------------

struct BelgeFormu {
    // Points into the menu's own list and is not owned. Its `check` is the form number used for
    // the rights.
    const MenuEntry* giris;
    QString sinif;
};

// The document and card forms the menus open with their number, one entry each.
QList<BelgeFormu> belgeFormlari()
{
    QList<BelgeFormu> out;
    QSet<QString> gorulen;
    for (std::span<const MenuEntry> l : {menuEntries(), menuEntries1()})
        for (const MenuEntry& e : l) {
            const QString sinif = QString::fromUtf8(e.screen);
            // Leaves out entries that open in another way, are flagged NoTag, have no form number
            // or name a screen that is not registered.
            if (e.way != MenuWay::A || (e.flags & MenuFlag::NoTag) || e.check == 0 || !Screens::has(sinif))
                continue;
            // The key is class plus presets: one class opened with two presets gives two entries,
            // while the same pair found in both menus gives one.
            const QString anahtar = sinif + u'|' + QString::fromUtf8(e.presets);
            if (gorulen.contains(anahtar))
                continue;
            gorulen << anahtar;
            // The form is created only to learn whether it is a TFBaseHareket, and is deleted at
            // the end of this turn.
            std::unique_ptr<QWidget> w(Screens::create(sinif));
            if (qobject_cast<TFBaseHareket*>(w.get()))
                out << BelgeFormu{&e, sinif};
            // Clears the registered instance of the class, so that the registry keeps no pointer
            // to the form about to be deleted.
            Screens::setInstance(sinif, nullptr);
        }
    return out;
}

// The values are also used as numbers: they index kIslemAdi and are compared with `izinli`, which
// runs from -1 to 2. The order here and in kIslemAdi must stay the same.
enum Islem { EkleIslemi, DegistirIslemi, SilIslemi };
const char* const kIslemAdi[] = {"add", "change", "delete"};

// The handler of one action called directly, in the mode it belongs to.
void islemYap(TFBaseHareket& f, Islem i)
{
    switch (i) {
    case EkleIslemi:
        f.BtnEkleClick();
        // Without the add right the form does not enter Ekle. It is then put into that mode by
        // force, so that BtnKaydetClick() is reached and has to ask for the right itself.
        if (f.glbDurum != TFBaseHareket::Ekle) {
            f.DurumDegistir(QStringLiteral("Ekle"));
            f.Temizle(&f);
        }
        f.BtnKaydetClick();
        return;
    case DegistirIslemi:
        // The mode is set directly, without the button that normally leads to it, so only the save
        // handler can refuse.
        f.DurumDegistir(QStringLiteral("Degistir"));
        f.Temizle(&f);
        f.BtnKaydetClick();
        return;
    case SilIslemi:
        // Deleting belongs to Gozat, so the form is put into that mode first.
        f.DurumDegistir(QStringLiteral("Gozat"));
        f.Temizle(&f);
        f.BtnSilClick();
        return;
    }
}

// Forms without a handler of their own for an action: nothing to refuse, nothing written
// (the marketplace document has no Kaydet of its own; the two price forms and the special
// rights screen delete nothing).
bool islemiYok(const QString& sinif, Islem i)
{
    static const QSet<QString> kayitsiz{QStringLiteral("TFrmPazarYeri")};
    static const QSet<QString> silmesiz{QStringLiteral("TFGenelFiyatListesi_ModelBazli"),
                                        QStringLiteral("TFGenelFiyatListesi_StokBazli"),
                                        QStringLiteral("TFOzelYetkilendirme")};
    // Add and change both go through Kaydet, so they share one set. Being listed here excuses only
    // the missing refusal: herFormda() still reports anything written.
    return i == SilIslemi ? silmesiz.contains(sinif) : kayitsiz.contains(sinif);
}

class FormRightsHandlersTest : public FormRightsTest, public ::testing::WithParamInterface<int> {
public:
    static constexpr int kParcalar = 6;

protected:
    // With the opening right only, and with each right alone: the add, change and delete
    // handlers called directly refuse with the form's text and write nothing, except the one
    // the right allows. Each part takes every sixth form, to stay within the test time.
    QStringList herFormda(int parca)
    {
        QStringList yanlis;
        const QList<BelgeFormu> formlar = belgeFormlari();
        // Part 2, for example, takes forms 2, 8, 14 and so on. The parts from 0 to 5 together
        // cover each form once.
        for (qsizetype n = parca; n < formlar.size(); n += kParcalar) {
            const BelgeFormu& b = formlar.at(n);
            const QString ad = b.sinif + QStringLiteral(" (") + QString::number(b.giris->check) + u')';
            // -1: the opening right only; otherwise the right of that action alone
            for (int izinli = -1; izinli < 3; ++izinli) {
                // hak() takes its rights in the order add, delete, change, which differs from the
                // order of Islem.
                hak(b.giris->check, izinli == EkleIslemi, izinli == SilIslemi, izinli == DegistirIslemi);
                DialogScript script;
                // The form is opened anew for each set of rights, and all three actions then run
                // on the same open form.
                const bool acildi = modalda([&] { MenuRunner().run(*b.giris); }, [&](TFBaseHareket& f) {
                    for (Islem i : {EkleIslemi, DegistirIslemi, SilIslemi}) {
                        const QString islem =
                            ad + u' ' + QLatin1String(kIslemAdi[i]) +
                            (izinli < 0 ? QStringLiteral(", opening right only")
                                        : QStringLiteral(", only the %1 right").arg(QLatin1String(kIslemAdi[izinli])));
                        // Read again for each action, because the permitted one may have written
                        // something just before.
                        const QStringList once = durum();
                        script.clearShown();
                        cagir([&] { islemYap(f, i); });
                        // The refusal has to be the first message, ahead of any complaint about
                        // input. value(0) gives an empty text when nothing was shown.
                        const bool reddetti = script.shown().value(0) == kRed;
                        if (i == izinli) {
                            if (reddetti)
                                yanlis << islem + QStringLiteral(": refused with the right");
                            // The permitted action runs on a cleared form, so it may write or fail
                            // on its input. It just must not be refused.
                            continue;
                        }
                        const QStringList yazilan = farklar(once, durum());
                        if (!yazilan.isEmpty())
                            yanlis << islem + QStringLiteral(": wrote ") + yazilan.join(u',');
                        if (!reddetti && !islemiYok(b.sinif, i))
                            yanlis << islem + QStringLiteral(": not refused [") + script.shown().join(u'|') + u']';
                    }
                });
                if (!acildi)
                    yanlis << ad + QStringLiteral(": not opened [") + script.shown().join(u'|') + u']';
            }
        }
        return yanlis;
    }
};

// Runs as one test for each part. A failure names the form, the action and the right that was
// given.
TEST_P(FormRightsHandlersTest, EachHandlerCalledDirectlyAsksItsOwnRight)
{
    const QStringList yanlis = herFormda(GetParam());
    EXPECT_TRUE(acilanlar.isEmpty()) << acilanlar.join(u',').toStdString();
    EXPECT_TRUE(yanlis.isEmpty()) << yanlis.join(u'\n').toStdString();
}

// The end of Range is exclusive: 0 to 5, one value for each part.
INSTANTIATE_TEST_SUITE_P(Parts, FormRightsHandlersTest, ::testing::Range(0, FormRightsHandlersTest::kParcalar));

// The handler tests loop over belgeFormlari() and would pass on an empty list. This test makes
// sure the filter still lets the expected forms through.
TEST_F(FormRightsTest, TheDocumentFormsOfBothMenusAreAllInTheTable)
{
    QStringList siniflar;
    for (const BelgeFormu& b : belgeFormlari())
        siniflar << b.sinif;
    // A class opened with several presets appears several times, so duplicates go before the count
    // below.
    siniflar.removeDuplicates();
    // the engines' families and the card forms, each with at least one member
    for (const char* s : {"TFrmSatis", "TFrmSatinAlma", "TFrmMalGiris", "TFrmSerbestFatura", "TFrmSerbestFis",
                          "TFrmKasaTahsil", "TFrmBankaEftTahsil", "TFrmKkCekim", "TFrmCekAlimi", "TFrmSenetAlim",
                          "TFrmDepoKart", "TFrmHesapPlani", "TFModelKart", "TFStokKart", "TFrmUretimEmri"})
        EXPECT_TRUE(siniflar.contains(QLatin1String(s))) << s;
    EXPECT_GT(siniflar.size(), 50);
}

} // namespace
