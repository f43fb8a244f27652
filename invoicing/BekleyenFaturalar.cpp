/*
 * Builds a window with three tabs, where one index from 0 to 2 ties together a tab's grid, table,
 * menu and state, and routes the user's actions to BekleyenFaturalarService. Rows flow one way:
 * BtnYazdirClick has the service read them into temporary tables, then copies these into the
 * tables the grids show. Changing a state writes it through the service and lists again, so the
 * grids show what is stored. The sales and invoice screens open from the current row after a check
 * of the user's rights, and the invoice path lists again afterwards.
 */
#include "invoicing/BekleyenFaturalar.h"

#include "accounts/SutunSecici.h"
#include "core/Dm.h"
#include "invoicing/KontrolAdi.h"
#include "invoicing/BekleyenFaturalarService.h"
#include "invoicing/FormOrtak.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "shell/GridYazdir.h"
#include "shell/IslemIlerleme.h"
#include "shell/MenuService.h"
#include "shell/Screens.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

namespace talvo {

namespace {

// In tab order: the constructor hands entry i to izgaraDuzeni with the grid of tab i, so a swap
// would give a grid another one's name.
const QString kIzgaralar[] = {QStringLiteral("OzelBekleyenFaturalar"), QStringLiteral("OzelBekleyenFaturalar1"),
                              QStringLiteral("OzelBekleyenFaturalar2")};
// SatClick uses this number both for the rights check and for the screen it opens, so the two
// always agree.
constexpr int kSatisFormu = 230100;

} // namespace

TFBekleyenFaturalar::TFBekleyenFaturalar(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(formAdi());
    setWindowTitle(QStringLiteral("Bekleyen Faturalar"));
    Tag = 167200;
    resize(900, 560);
    auto* l = new QVBoxLayout(cxGroupBox1);
    auto* ust = new QHBoxLayout;
    cbTip = adli(new QComboBox(cxGroupBox1), "cbTip");
    cbTip->addItems(BekleyenFaturalarService::turler());
    BtnYazdir = adli(new QPushButton(QStringLiteral("GÖSTER"), cxGroupBox1), "BtnYazdir");
    BtnDokum = adli(new QPushButton(QStringLiteral("YAZDIR"), cxGroupBox1), "BtnDokum");
    BtnDuzenle = adli(new QPushButton(QStringLiteral("DÜZENLE"), cxGroupBox1), "BtnDuzenle");
    BtnDuzenle->hide();
    BtnCikis = adli(new QPushButton(QStringLiteral("ÇIKIŞ"), cxGroupBox1), "BtnCikis");
    ust->addWidget(cbTip);
    ust->addWidget(BtnYazdir);
    ust->addWidget(BtnDokum);
    ust->addWidget(BtnDuzenle);
    ust->addStretch();
    ust->addWidget(BtnCikis);
    l->addLayout(ust);

    l->addLayout(sutunSeciciSatiri(cxGroupBox1, cbGorunen, cbGorunmeyen, cxButton1, cxButton2));

    PageControl1 = adli(new QTabWidget(cxGroupBox1), "PageControl1");
    l->addWidget(PageControl1, 1);
    const char* const sekmeler[] = {"TabSheet1", "TabSheet2", "TabSheet3"};
    const char* const izgaralar[] = {"dbgTV", "dbgTV1", "dbgTV2"};
    const char* const menuler[] = {"PopupMenu1", "PopupMenu2", "PopupMenu3"};
    const char* const eylemler[3][3] = {
        {"Gncelle1", "Sat1", "Fatura1"}, {"MenuItem1", "Sat2", "Fatura2"}, {"MenuItem2", "Sat3", "Fatura3"}};
    // These arrays hold the addresses of the member pointers, so the loop fills the public fields
    // themselves. Position i must mean the same tab here and in the name arrays above.
    QWidget** sekme[] = {&TabSheet1, &TabSheet2, &TabSheet3};
    GridView** izgara[] = {&dbgTV, &dbgTV1, &dbgTV2};
    QMenu** menu[] = {&PopupMenu1, &PopupMenu2, &PopupMenu3};
    QAction** eylem[3][3] = {{&Gncelle1, &Sat1, &Fatura1}, {&MenuItem1, &Sat2, &Fatura2}, {&MenuItem2, &Sat3, &Fatura3}};
    for (int i = 0; i < 3; ++i) {
        *sekme[i] = adli(new QWidget(PageControl1), sekmeler[i]);
        // The title is the state text at the same index, and listele filters sales despatches by
        // that index: tab 1 is "Kargo Bekleniyor" and holds state 1.
        PageControl1->addTab(*sekme[i], BekleyenFaturalarService::durumlar().at(i));
        auto* sl = new QVBoxLayout(*sekme[i]);
        MemTable& t = tablo(i);
        // Declares the fields before the grid is attached, so the columns find them while no list
        // has been read yet.
        BekleyenFaturalarService::alanlar(t);
        GridView* g = new GridView(*sekme[i], QString::fromLatin1(izgaralar[i]));
        *izgara[i] = g;
        izgaraDuzeni(g, kIzgaralar[i]);
        const QString onek = QString::fromLatin1(izgaralar[i]);
        const struct {
            const char* alan;
            const char* baslik;
        } kolonlar[] = {{"CariNo", "CariNo"}, {"CariUnvan", "CariUnvan"}, {"HareketNo", "HareketNo"},
                        {"Tarih", "Tarih"},   {"MusteriTemsilci", "Mt"}, {"ParaBirimi", "Pb"},
                        {"OdemeDurum", "OdemeDurum"}, {"Durum", "Durum"}};
        for (const auto& k : kolonlar) {
            // The grid's name in front keeps column names distinct between tabs: CariNo becomes
            // "dbgTV1CariNo" on the second one.
            GridColumn* c = g->addColumn(onek + QString::fromLatin1(k.alan), QString::fromLatin1(k.alan),
                                         QString::fromLatin1(k.baslik));
            // only the state is edited, from its fixed list; it is stored by "Güncelle"
            const bool durum = QLatin1String(k.alan) == QLatin1String("Durum");
            c->setReadOnly(!durum);
            if (durum)
                c->setPickList(BekleyenFaturalarService::durumlar());
            if (QLatin1String(k.alan) == QLatin1String("OdemeDurum"))
                c->setVisible(false);
        }
        g->setTable(&t);
        g->setEditable(true);
        g->setInsertAllowed(false);
        g->setDeleteAllowed(false);
        sl->addWidget(g);
        *menu[i] = adli(new QMenu(g), menuler[i]);
        const QString adlar[] = {QStringLiteral("Güncelle"), QStringLiteral("Satış"), QStringLiteral("Fatura")};
        for (int j = 0; j < 3; ++j)
            *eylem[i][j] = adli((*menu[i])->addAction(adlar[j]), eylemler[i][j]);
        g->view()->setContextMenuPolicy(Qt::CustomContextMenu);
        QMenu* m = *menu[i];
        // Qt reports this position in viewport coordinates for an item view; mapping from the view
        // itself would shift the menu by the header's height.
        connectGuarded(g->view(), &QWidget::customContextMenuRequested, this,
                       [g, m](const QPoint& p) { m->popup(g->view()->viewport()->mapToGlobal(p)); });
        // The handlers capture i by value, because the loop variable is gone when a signal
        // arrives.
        connectGuarded(*eylem[i][0], &QAction::triggered, this, [this, i] { GuncelleClick(i); });
        connectGuarded(*eylem[i][1], &QAction::triggered, this, [this, i] { SatClick(i); });
        connectGuarded(*eylem[i][2], &QAction::triggered, this, [this, i] { Fatura1Click(i); });
        // The row in the signal is ignored; faturaAc asks gecerliSatir for it, as the menu path
        // does.
        connectGuarded(g, &GridView::rowDoubleClicked, this, [this, i](int) { dbgTVDblClick(i); });
    }

    connectGuarded(BtnYazdir, &QPushButton::clicked, this, [this] { BtnYazdirClick(); });
    connectGuarded(BtnDokum, &QPushButton::clicked, this, [this] { BtnDokumClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
    connectGuarded(cxButton1, &QPushButton::clicked, this, [this] { cxButton1Click(); });
    connectGuarded(cxButton2, &QPushButton::clicked, this, [this] { cxButton2Click(); });
}

TFBekleyenFaturalar::~TFBekleyenFaturalar()
{
    // The tables are members and die before the base class deletes the child grids, so the grids
    // must let go of them first.
    for (int i = 0; i < 3; ++i)
        izgara(i)->setTable(nullptr);
}

// Any index other than 1 or 2 falls back to the first tab; tablo does the same, so grid and table
// stay a pair.
GridView* TFBekleyenFaturalar::izgara(int sekme) const
{
    return sekme == 1 ? dbgTV1 : sekme == 2 ? dbgTV2 : dbgTV;
}

MemTable& TFBekleyenFaturalar::tablo(int sekme)
{
    return sekme == 1 ? AnaSorgu1 : sekme == 2 ? AnaSorgu2 : AnaSorgu;
}

void TFBekleyenFaturalar::FormShow()
{
    TFBaseForm::FormShow();
    // Runs before the column lists are filled, so these start from the layout it leaves on the
    // grid. The chooser works on the first tab's grid.
    izgaraDuzenleriniOku();
    sutunSeciciDoldur(dbgTV, cbGorunen, cbGorunmeyen, formAdi());
}

// Fills all three tabs for the kind chosen in cbTip; GuncelleClick and faturaAc also call it to
// refresh. For a kind other than sales, listele returns tabs 1 and 2 empty, which removes
// despatches left there by an earlier list.
void TFBekleyenFaturalar::BtnYazdirClick()
{
    const BekleyenFaturalarService s(*Dm);
    IslemIlerleme ilerleme(QStringLiteral("Bekleyen faturalar hazırlanıyor..."), this);
    const auto adim = [&](int k, int t) { return ilerleme(k, t); };
    // all three tabs read first: a cancel keeps every tab as it was
    MemTable yeni[3];
    for (int i = 0; i < 3; ++i)
        if (!s.listele(cbTip->currentIndex(), i, yeni[i], adim))
            return;
    for (int i = 0; i < 3; ++i)
        tablo(i).copyFrom(yeni[i]);
}

// Gives -1 when the grid has no current row and the table is empty, so callers must test it before
// reading a cell. With five rows and none current it gives 0.
int TFBekleyenFaturalar::gecerliSatir(int sekme)
{
    // a list with rows always has a current one: the first until the user moves
    const int row = izgara(sekme)->currentRow();
    return row >= 0 ? row : (tablo(sekme).rowCount() > 0 ? 0 : -1);
}

void TFBekleyenFaturalar::GuncelleClick(int sekme)
{
    MemTable& t = tablo(sekme);
    const int row = gecerliSatir(sekme);
    // States exist for sales despatches alone, kind 0, and durumYaz writes to that table; the
    // other kinds leave here silently.
    if (cbTip->currentIndex() != 0 || t.rowCount() == 0 || row < 0)
        return;
    // Posts the cell still being edited, since the state is read from the table just below;
    // without this the old text would be stored.
    izgara(sekme)->postRow();
    try {
        BekleyenFaturalarService(*Dm).durumYaz(t.value(row, QStringLiteral("HareketNo")).toLongLong(),
                                               t.value(row, QStringLiteral("Durum")).toString());
    } catch (const Abort&) {
        // Abort goes on to the caller with no refresh and no message from here.
        throw;
    } catch (const Error& e) {
        // Lists again before the message, so the rejected choice is already replaced by the stored
        // state when the user reads it.
        BtnYazdirClick();
        Dialogs::showMessage(failureText(QStringLiteral("Kayıt Tamamlanamadı!"), e));
        return;
    }
    // The row moves to the tab of its new state: one set from "Ödeme Bekleniyor" to "Onaylandı"
    // leaves tab 2 and appears on tab 0.
    BtnYazdirClick();
}

// Opens the sales screen on the row's HareketNo, passed as text under DefaultHareketNo. Unlike
// faturaAc, it does not list again afterwards.
void TFBekleyenFaturalar::SatClick(int sekme)
{
    MemTable& t = tablo(sekme);
    const int row = gecerliSatir(sekme);
    if (cbTip->currentIndex() != 0 || t.rowCount() == 0 || row < 0)
        return;
    if (!Dm->YetkisiVarmi(Dm->glbKullaniciAdi, kSatisFormu)) {
        Dialogs::showMessage(QStringLiteral("Satış Ekranına Yetkiniz Bulunmamaktadır."));
        return;
    }
    ekranAc(QStringLiteral("TFrmSatis"), kSatisFormu, "DefaultHareketNo", t.value(row, QStringLiteral("HareketNo")).toString(),
            QStringLiteral("Satış"), this);
}

void TFBekleyenFaturalar::Fatura1Click(int sekme)
{
    faturaAc(sekme, true);
}

void TFBekleyenFaturalar::dbgTVDblClick(int sekme)
{
    faturaAc(sekme, false);
}

// Shared by the menu, which needs a row, and the double click, which also works on an empty list
// and then passes an empty account. Nothing happens while a TFrmSSSFatura instance already exists.
void TFBekleyenFaturalar::faturaAc(int sekme, bool satirGerekli)
{
    MemTable& t = tablo(sekme);
    if ((satirGerekli && t.rowCount() == 0) || Screens::instance(QStringLiteral("TFrmSSSFatura")))
        return;
    // From here on every exit lists again, the one for missing rights included. The inner guarded
    // call matters because an exception leaving a scope guard's destructor would end the program.
    const auto yenile = qScopeGuard([this] { guarded([this] { BtnYazdirClick(); }); });
    const auto& a = BekleyenFaturalarService::faturaAcilisi(cbTip->currentIndex());
    if (!Dm->YetkisiVarmi(Dm->glbKullaniciAdi, a.formNo)) {
        Dialogs::showMessage(QStringLiteral("Fatura Satış Ekranına Yetkiniz Bulunmamaktadır."));
        return;
    }
    const int row = gecerliSatir(sekme);
    // The row is checked against the table as well, since the grid's current row alone does not
    // prove that the table holds it.
    const QString cari = row >= 0 && row < t.rowCount() ? t.value(row, QStringLiteral("CariNo")).toString() : QString();
    // Session and action arguments take the movement type from the same entry, so they cannot
    // differ. Kind 2, for example, gives "AF" with form 162100.
    menuSession().glbFaturaHareketTip = QString::fromLatin1(a.hareketTip);
    Screens::runAction(QStringLiteral("SSSFaturaAc"), {{QStringLiteral("Fatura_Tip"), QString::fromLatin1(a.faturaTip)},
                                                       {QStringLiteral("DefaultCariNo"), cari},
                                                       {QStringLiteral("TipHesapNo"), QString::fromLatin1(a.tipHesapNo)},
                                                       {QStringLiteral("glbFaturaHareketTip"), QString::fromLatin1(a.hareketTip)},
                                                       {QStringLiteral("FormNo"), a.formNo},
                                                       {QStringLiteral("Caption"), QStringLiteral("STOK FATURA")}});
}

// This handler and cxButton2Click differ only in the last flag; both change the first tab's grid.
void TFBekleyenFaturalar::cxButton1Click()
{
    sutunTasiKayitli(dbgTV, cbGorunen, cbGorunmeyen, formAdi(), false);
}

void TFBekleyenFaturalar::cxButton2Click()
{
    sutunTasiKayitli(dbgTV, cbGorunen, cbGorunmeyen, formAdi(), true);
}

void TFBekleyenFaturalar::BtnDokumClick()
{
    // Prints the first tab's grid, whichever tab is open.
    gridYazdir(*dbgTV, windowTitle(), this);
}

} // namespace talvo
