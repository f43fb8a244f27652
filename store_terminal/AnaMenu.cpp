/*
 * Builds the store terminal's main menu from a table of buttons and opens the screen behind each
 * one. The constructor makes one button per table row in the same order, so an index names both
 * the row and its button in dugmeler. Showing the form fills the shared TDm with printer choice,
 * preferences and caches, then hides the buttons the user has no right to and closes the gaps. A
 * click checks the right again before it reaches its own handler or ekranAc. Dm has to be set
 * before the form is shown, or none of this loading happens.
 */
#include "store_terminal/AnaMenu.h"

#include "core/GirisBellegi.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "store_terminal/Dm.h"
#include "store_terminal/Ekranlar.h"
#include "store_terminal/YaziciSecimiService.h"

#include <QAction>
#include <QButtonGroup>
#include <QGridLayout>
#include <QMenu>
#include <QPushButton>

namespace kaspo {

// Each row gives object name, form number for the right, caption, screen class and the buyut flag
// handed to ekranAc. Row order is the order on screen. A row without a screen class needs its own
// branch in dugmeClick, as BtnSatis, cxButton1 and cxButton4 have. The list is built once, so
// references into it stay valid.
const QList<MenuDugmesi>& menuDugmeleri()
{
    static const QList<MenuDugmesi> dugmeler = {
        {"BtnSatis", 230100, "SATIŞ", nullptr, false},
        {"BtnSatisIade", 230500, "SATIŞ İADE", "kaspo::TFSatisIade", false},
        {"BtnSatinAlma", 241000, "SATIN ALMA", "kaspo::TFSatinAlma", false},
        {"BtnSatinAlmaIade", 242000, "ALIŞ İADE", "kaspo::TFSatinAlmaIade", false},
        {"BtnSevk", 152400, "SEVK", "kaspo::TFSevk", false},
        {"btnSevkIade", 152900, "SEVK İADE", "kaspo::TFSevkIadesi", false},
        {"BtnMalGiris", 152300, "MAL GİRİŞ", "kaspo::TFMalGiris", false},
        {"BtnAlisIade", 152800, "ALIŞ İADE", "kaspo::TFAlisIadesi", false},
        {"BtnNakil", 152500, "NAKİL", "kaspo::TFNakil", false},
        {"BtnNakilFiyatli", 152920, "NAKİL(FİYATLI)", "kaspo::TFNakilFiyatli", false},
        {"BtnUmg", 152200, "UMG", "kaspo::TFUretimdenMalGiris", false},
        {"BtnIstasyon", 132300, "İSTASYON", "kaspo::TFIstasyon", true},
        {"BtnSayimFisi", 152610, "SAYIM FİŞİ", "kaspo::TFSayimFisi", false},
        {"cxButton1", kHerkeseAcik, "BİLGİ", nullptr, false},
        {"cxButton3", kHerkeseAcik, "YAZICI", "kaspo::TFYaziciSecimi", false},
        {"cxButton4", kHerkeseAcik, "ÇIKIŞ", nullptr, false},
    };
    return dugmeler;
}

namespace {

// Ties an ini key to a TDm field. Exactly one of the two member pointers is set, and it decides
// whether the value is stored as text or converted to a number.
struct KisiselTercih {
    const char* anahtar;
    QString TDm::*metin;
    int TDm::*sayi;
};

const KisiselTercih kKisiselTercihler[] = {
    {"ResimYolu", &TDm::glbResimYolu, nullptr},
    {"SatisFiyat", nullptr, &TDm::SatisFiyat},
    {"SatisFiyatListe", &TDm::SatisFiyatListe, nullptr},
    {"SatisFiyatListeUSD", &TDm::SatisFiyatListeUSD, nullptr},
    {"SatisFiyatListeEUR", &TDm::SatisFiyatListeEUR, nullptr},
    {"SatinAlmaFiyatListe", &TDm::SatinAlmaFiyatListe, nullptr},
    {"SatinAlmaFiyatListeUSD", &TDm::SatinAlmaFiyatListeUSD, nullptr},
    {"SatinAlmaFiyatListeEUR", &TDm::SatinAlmaFiyatListeEUR, nullptr},
    {"MGFoyKalem", nullptr, &TDm::MGFoyKalem},
    {"SVFoyKalem", nullptr, &TDm::SVFoyKalem},
    {"NGCFoyKalem", nullptr, &TDm::NGCFoyKalem},
};

// The information menu: its items open the information screens for everybody.
struct BilgiOgesi {
    // The tag is put on the menu action, but opening the screen does not check it against the
    // user's rights.
    const char* ad;
    int tag;
    const char* baslik;
    const char* ekran;
};
// The constructor picks these entries by position, so their order has to match BilgiModel1,
// BilgiCari1 and BilgiMt1.
const BilgiOgesi kBilgiOgeleri[] = {
    {"BilgiModel1", 192000, "Bilgi Model", "kaspo::TFBilgiModel"},
    {"BilgiCari1", 184100, "Bilgi Cari", "kaspo::TFBilgiCari"},
    {"BilgiMt1", kHerkeseAcik, "Bilgi Mt", "kaspo::TFBilgiMt"},
};

} // namespace

// Copies the personal preferences from the user's own ini file into dm; the file is found by
// glbKullaniciAdi, so the user name must be set beforehand.
void kisiselTercihleriOku(TDm& dm)
{
    const talvo::IniFile ini(talvo::GirisBellegi::userIni(dm.glbKullaniciAdi));
    const QString bolum = QStringLiteral("KisiselTercihler");
    for (const KisiselTercih& t : kKisiselTercihler) {
        const QString v = ini.readString(bolum, QLatin1String(t.anahtar));
        if (t.metin) {
            dm.*t.metin = v;
            continue;
        }
        try {
            // An empty or blank value counts as 0, and spaces around a number are dropped.
            dm.*t.sayi = v.trimmed().isEmpty() ? 0 : talvo::fmt::strToInt(v.trimmed());
        } catch (const talvo::ConvertError&) {
            // A value that is no number ends the whole read, so table order matters. With a bad
            // MGFoyKalem, the eight entries before it are already set, while it and the two after
            // it keep their former values.
            return;
        }
    }
}

TFrmAnaMenu::TFrmAnaMenu(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FrmAnaMenu"));
    setWindowTitle(QStringLiteral("kaspo.v2"));
    resize(240, 320);
    auto* izgara = new QGridLayout(cxGroupBox1);
    // arrow keys move between the buttons as they lie, Enter presses the one in focus
    auto* grup = new QButtonGroup(this);
    grup->setExclusive(false);
    const QList<MenuDugmesi>& tablo = menuDugmeleri();
    for (int i = 0; i < tablo.size(); ++i) {
        auto* b = new QPushButton(QString::fromUtf8(tablo[i].baslik), cxGroupBox1);
        b->setObjectName(QLatin1String(tablo[i].ad));
        b->setMinimumHeight(40);
        b->setAutoDefault(true);
        talvo::setTag(b, tablo[i].tag);
        // Two columns, filled row by row: index 5 goes to row 2, column 1.
        izgara->addWidget(b, i / 2, i % 2);
        grup->addButton(b);
        dugmeler << b;
        talvo::connectGuarded(b, &QPushButton::clicked, this, [this, i] { dugmeClick(i); });
    }
    // These lookups go by the object names in the table. Renaming one there leaves its pointer
    // null, and dugmeClick would no longer recognise the button.
    BtnSatis = findChild<QPushButton*>(QStringLiteral("BtnSatis"));
    cxButton1 = findChild<QPushButton*>(QStringLiteral("cxButton1"));
    cxButton3 = findChild<QPushButton*>(QStringLiteral("cxButton3"));
    cxButton4 = findChild<QPushButton*>(QStringLiteral("cxButton4"));

    pm1 = new QMenu(this);
    pm1->setObjectName(QStringLiteral("pm1"));
    for (const BilgiOgesi& o : kBilgiOgeleri) {
        QAction* a = pm1->addAction(QString::fromUtf8(o.baslik));
        a->setObjectName(QLatin1String(o.ad));
        talvo::setTag(a, o.tag);
        const QString ekran = QLatin1String(o.ekran);
        talvo::connectGuarded(a, &QAction::triggered, this, [ekran] { ekranAc(ekran); });
    }
    BilgiModel1 = pm1->actions().value(0);
    BilgiCari1 = pm1->actions().value(1);
    BilgiMt1 = pm1->actions().value(2);
}

void TFrmAnaMenu::FormShow()
{
    TFBaseForm::FormShow();
    move(0, 0);
    // Without Dm the buttons all stay visible, but dugmeClick still refuses those that need a
    // right.
    if (!Dm)
        return;
    TDm& dm = *Dm;
    YaziciSecimiService(dm).dataModuleYukle();
    kisiselTercihleriOku(dm);
    setWindowTitle(QStringLiteral("kaspo.v2 ") + dm.glbFirmaAdi + QLatin1Char('-') + dm.glbFirmaDonem);
    dm.OnbellekleriDoldur();
    // the sales screens refuse a new slip on a later day
    dm.AcilisTarih = talvo::fmt::dateToStr(TDm::GetSqlDate());

    // the visible buttons close up in two columns
    auto* izgara = static_cast<QGridLayout*>(cxGroupBox1->layout());
    const QList<MenuDugmesi>& tablo = menuDugmeleri();
    int yer = 0;
    QPushButton* ilk = nullptr;
    for (int i = 0; i < tablo.size(); ++i) {
        const int tag = tablo[i].tag;
        // A tag of 0 that is not the open-to-all value hides the button without asking for a
        // right.
        const bool gorunur = tag == kHerkeseAcik || (tag != 0 && dm.GetYetkiList(tag));
        dugmeler[i]->setVisible(gorunur);
        // Hidden buttons leave the grid too, so no cell stays reserved for them and a repeated
        // show starts from a clear layout.
        izgara->removeWidget(dugmeler[i]);
        if (!gorunur)
            continue;
        // yer counts visible buttons only: if the second button is hidden, the third takes row 0,
        // column 1.
        izgara->addWidget(dugmeler[i], yer / 2, yer % 2);
        ++yer;
        if (!ilk)
            ilk = dugmeler[i];
    }
    setWindowState(windowState() | Qt::WindowMaximized);
    if (ilk)
        ilk->setFocus();
}

// Compares the pressed button with the known special ones; the rest open the screen named in their
// table row, with its tag and buyut flag.
void TFrmAnaMenu::dugmeClick(int i)
{
    const MenuDugmesi& d = menuDugmeleri().at(i);
    // the rights loaded at show decide again: a hidden button never opens its screen
    if (d.tag != kHerkeseAcik && !(Dm && Dm->GetYetkiList(d.tag)))
        return;
    if (dugmeler[i] == BtnSatis)
        BtnSatisClick();
    else if (dugmeler[i] == cxButton1)
        cxButton1Click();
    else if (dugmeler[i] == cxButton4)
        cxButton4Click();
    else if (dugmeler[i] == cxButton3)
        cxButton3Click();
    else
        ekranAc(QLatin1String(d.ekran), d.tag, d.buyut);
}

// The setting glbYeniSatis chooses between two screens: exactly "1" opens kaspo::TFSatis, any
// other value or a missing Dm opens kaspo::TFS. Both get the form number this button has in the
// table.
void TFrmAnaMenu::BtnSatisClick()
{
    const bool yeni = Dm && Dm->glbYeniSatis == QLatin1String("1");
    ekranAc(yeni ? QStringLiteral("kaspo::TFSatis") : QStringLiteral("kaspo::TFS"), 230100);
}

void TFrmAnaMenu::cxButton1Click()
{
    // a fixed place on the screen, not at the mouse
    pm1->popup(QPoint(50, 200));
}

// Passes no form number, in keeping with a button that is open to everybody.
void TFrmAnaMenu::cxButton3Click()
{
    ekranAc(QStringLiteral("kaspo::TFYaziciSecimi"));
}

void TFrmAnaMenu::cxButton4Click()
{
    accept();
}

} // namespace kaspo
