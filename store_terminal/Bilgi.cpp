/*
 * Shows three read-only information screens: one account's addresses, monthly balance and sales;
 * one model's or stock code's picture, prices, stock, movements and production; and the customers
 * of the logged-in representative. An entered, scanned or picked code goes through BilgiService,
 * whose rows are copied into in-memory tables that the grids display. Each form owns its tables
 * while Qt owns the grids, so the destructors detach the grids first. The entry fields are emptied
 * after a successful lookup, ready for the next code, and the labels keep showing what was found.
 */
#include "store_terminal/Bilgi.h"

#include "core/Arabul.h"
#include "core/Bicimler.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/LookupButton.h"
#include "platform/MemTable.h"
#include "shell/Screens.h"
#include "store_terminal/BilgiService.h"
#include "store_terminal/Dm.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kaspo {

namespace {


// Builds a grid for display only. `kolonlar` pairs each field with a flag: true gives the column
// the two-decimal format, false leaves the format to the table's field. Fields of the table that
// are not listed get no column here. The grid does not own `mt`, so the caller has to detach it
// before the table dies.
talvo::GridView* izgara(QWidget* ust, const char* ad, talvo::MemTable* mt,
                        const QList<std::pair<const char*, bool>>& kolonlar)
{
    auto* g = new talvo::GridView(ust, QString::fromLatin1(ad));
    for (const auto& [alan, tutar] : kolonlar) {
        // The column's name is the grid's name plus the field, so "dbgBakiye" and "AY" give
        // "dbgBakiyeAY"; the field name also serves as the caption.
        talvo::GridColumn* c = g->addColumn(QString::fromLatin1(ad) + QLatin1String(alan), QLatin1String(alan),
                                            QLatin1String(alan), 80);
        c->setReadOnly(true);
        if (tutar)
            c->setDisplayFormat(talvo::bicim::kIkiHane);
    }
    g->setEditable(false);
    g->setInsertAllowed(false);
    g->setDeleteAllowed(false);
    g->setTable(mt);
    return g;
}

} // namespace

// The service and both tables are owned by the form through unique_ptr; FDQuery1 and FDQuery2
// below are plain pointers to the same tables and must not be deleted.
TFBilgiCari::TFBilgiCari(QWidget* parent)
    : TFBaseForm(parent), m_servis(std::make_unique<BilgiService>(*Dm)), m_bakiye(std::make_unique<talvo::MemTable>()),
      m_satis(std::make_unique<talvo::MemTable>())
{
    // The first half of the key under which the account lookup is remembered,
    // "FBilgiCari.EdtCari", repeats this name.
    setObjectName(QStringLiteral("FBilgiCari"));
    setWindowTitle(QStringLiteral("Bilgi Cari"));
    auto* lay = new QVBoxLayout(cxGroupBox1);
    EdtCari = new QLineEdit(cxGroupBox1);
    EdtCari->setObjectName(QStringLiteral("EdtCari"));
    QAction* ara = talvo::addLookupButton(EdtCari);
    ara->setObjectName(QStringLiteral("EdtCariButton"));
    LbCariUnvan = new QLabel(cxGroupBox1);
    LbCariUnvan->setObjectName(QStringLiteral("LbCariUnvan"));
    PageControl1 = new QTabWidget(cxGroupBox1);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    LstAdres = new QListWidget(PageControl1);
    LstAdres->setObjectName(QStringLiteral("LstAdres"));

    FDQuery1 = m_bakiye.get();
    FDQuery1->addField(QStringLiteral("AY"), QMetaType(QMetaType::Int));
    for (const char* f : {"BORC", "ALACAK", "SONUC"})
        FDQuery1->addField(QLatin1String(f), QMetaType(QMetaType::Double), talvo::bicim::kIkiHane);
    // Not a queried value: EdtCariExit fills it from AY with BilgiService::ayUnvani.
    FDQuery1->addField(QStringLiteral("clc_AyUnvan"));
    FDQuery1->addField(QStringLiteral("YIL"), QMetaType(QMetaType::Int));
    dbgBakiye = izgara(PageControl1, "dbgBakiye", FDQuery1,
                       {{"AY", false}, {"BORC", true}, {"ALACAK", true}, {"SONUC", true}, {"clc_AyUnvan", false}, {"YIL", false}});

    FDQuery2 = m_satis.get();
    FDQuery2->addField(QStringLiteral("TABLOADI"));
    FDQuery2->addField(QStringLiteral("TARIH"), QMetaType(QMetaType::QDate));
    FDQuery2->addField(QStringLiteral("MODELKOD"));
    for (const char* f : {"MIKTAR", "TUTAR"})
        FDQuery2->addField(QLatin1String(f), QMetaType(QMetaType::Double), talvo::bicim::kIkiHane);
    dbgSatis = izgara(PageControl1, "dbgSatis", FDQuery2,
                      {{"TABLOADI", false}, {"TARIH", false}, {"MODELKOD", false}, {"MIKTAR", true}, {"TUTAR", true}});
    // The two summed columns are the same two that FormShow hides from users without the view
    // right, so their totals belong to that right as well.
    for (const char* f : {"MIKTAR", "TUTAR"}) {
        dbgSatis->columnByField(QLatin1String(f))->setFooterSum(true);
        dbgSatis->columnByField(QLatin1String(f))->setFooterFormat(talvo::bicim::kIkiHane);
    }
    PageControl1->addTab(LstAdres, QStringLiteral("ADRES"));
    PageControl1->addTab(dbgBakiye, QStringLiteral("BAKİYE"));
    PageControl1->addTab(dbgSatis, QStringLiteral("SATIŞLAR"));
    lay->addWidget(EdtCari);
    lay->addWidget(LbCariUnvan);
    lay->addWidget(PageControl1, 1);

    // Enter on an empty field is ignored. This matters because EdtCariExit empties the field after
    // a lookup, and a second Enter would otherwise clear the address list just shown.
    talvo::connectGuarded(EdtCari, &QLineEdit::returnPressed, this, [this] {
        if (!EdtCari->text().trimmed().isEmpty())
            EdtCariExit();
    });
    talvo::connectGuarded(ara, &QAction::triggered, this, [this] { EdtCariPropertiesButtonClick(); });
}

// Members are destroyed before the base class deletes its child widgets, so without this the grids
// would for a moment outlive the tables they point to.
TFBilgiCari::~TFBilgiCari()
{
    dbgBakiye->setTable(nullptr);
    dbgSatis->setTable(nullptr);
}

// The base runs first, then the screen returns to the address tab with the cursor in the account
// field, whichever tab was open before.
void TFBilgiCari::FormShow()
{
    TFBaseForm::FormShow();
    PageControl1->setCurrentIndex(0);
    EdtCari->setFocus();
    // the sales amounts only with the view right
    const bool gorur = Dm->GetYetkiList(184100);
    // Set on each show in both directions, so a right granted or withdrawn takes effect the next
    // time the screen is shown.
    dbgSatis->columnByField(QStringLiteral("MIKTAR"))->setVisible(gorur);
    dbgSatis->columnByField(QStringLiteral("TUTAR"))->setVisible(gorur);
    // OR keeps the other window state flags and adds only the maximized one.
    setWindowState(windowState() | Qt::WindowMaximized);
}

// Looks up the typed account and fills the three tabs. cariRed() decides between three outcomes:
// an empty answer loads the data, kGecersiz rejects the code, and other text refuses an account
// that still has its title shown.
void TFBilgiCari::EdtCariExit()
{
    LstAdres->clear();
    const QString cari = EdtCari->text().trimmed();
    // These two codes are never looked up; they fall through to the last line, which just empties
    // the field. The comparison is case sensitive.
    if (!cari.isEmpty() && cari != QLatin1String("MKAPALI") && cari != QLatin1String("KAPALI")) {
        const QString red = m_servis->cariRed(cari);
        // For an invalid code the title is emptied but the typed text stays, so the user can
        // correct it.
        if (red == BilgiService::kGecersiz) {
            LbCariUnvan->clear();
            talvo::Dialogs::showMessage(red);
            EdtCari->setFocus();
            return;
        }
        // Set before the refusal is tested, so that the title of a refused account is visible
        // beside the message.
        LbCariUnvan->setText(Dm->GetCariUnvanList(cari));
        // Unlike the invalid code above, a refused one is removed from the field, since correcting
        // it would not help.
        if (!red.isEmpty()) {
            talvo::Dialogs::showMessage(red);
            EdtCari->clear();
            EdtCari->setFocus();
            return;
        }
        LstAdres->addItems(m_servis->adres(cari));
        // The old rows go and the new ones come within one update bracket, so each beginUpdate
        // needs its endUpdate after the loop.
        FDQuery1->beginUpdate();
        FDQuery1->clear();
        for (const BilgiAySatiri& s : m_servis->bakiye(cari))
            FDQuery1->appendRow(QVariantMap{{QStringLiteral("AY"), s.ay},
                                            {QStringLiteral("BORC"), s.borc},
                                            {QStringLiteral("ALACAK"), s.alacak},
                                            {QStringLiteral("SONUC"), s.sonuc},
                                            {QStringLiteral("clc_AyUnvan"), BilgiService::ayUnvani(s.ay)},
                                            {QStringLiteral("YIL"), s.yil}});
        FDQuery1->endUpdate();
        FDQuery2->beginUpdate();
        FDQuery2->clear();
        for (const BilgiSatisSatiri& s : m_servis->satislar(cari))
            FDQuery2->appendRow(QVariantMap{{QStringLiteral("TABLOADI"), s.tabloAdi},
                                            {QStringLiteral("TARIH"), s.tarih},
                                            {QStringLiteral("MODELKOD"), s.modelKod},
                                            {QStringLiteral("MIKTAR"), s.miktar},
                                            {QStringLiteral("TUTAR"), s.tutar}});
        FDQuery2->endUpdate();
    }
    // Also reached for an empty field and for the two skipped codes. After a successful lookup
    // LbCariUnvan alone still tells whose data is on screen.
    EdtCari->clear();
}

// The dialog opens with the text already typed. It returns true when a row was picked, whose first
// field is then in Dm->gvListeleReturn1; on cancel nothing changes.
void TFBilgiCari::EdtCariPropertiesButtonClick()
{
    if (talvo::arabulKayitli(Dm->core(), QStringLiteral("FBilgiCari.EdtCari"), m_servis->cariAramaSql(),
                             QStringLiteral("KartNo"), QStringLiteral("120,200,80"), EdtCari->text())) {
        EdtCari->setText(Dm->gvListeleReturn1);
        // Called directly because setText does not emit returnPressed, so the picked code would
        // otherwise sit in the field without being looked up.
        EdtCariExit();
    }
}

// Same ownership as in TFBilgiCari: the unique_ptr members hold the four tables and the mt_
// pointers only refer to them.
TFBilgiModel::TFBilgiModel(QWidget* parent)
    : TFBaseForm(parent), m_servis(std::make_unique<BilgiService>(*Dm)), m_fiyat(std::make_unique<talvo::MemTable>()),
      m_mevcut(std::make_unique<talvo::MemTable>()), m_hareket(std::make_unique<talvo::MemTable>()),
      m_uretim(std::make_unique<talvo::MemTable>())
{
    setObjectName(QStringLiteral("FBilgiModel"));
    setWindowTitle(QStringLiteral("Bilgi Model"));
    auto* lay = new QVBoxLayout(cxGroupBox1);
    EdtBarkod = new QLineEdit(cxGroupBox1);
    EdtBarkod->setObjectName(QStringLiteral("EdtBarkod"));
    EdtModelKod = new QLineEdit(cxGroupBox1);
    EdtModelKod->setObjectName(QStringLiteral("EdtModelKod"));
    QAction* ara = talvo::addLookupButton(EdtModelKod);
    ara->setObjectName(QStringLiteral("EdtModelKodButton"));
    // Never shown; it holds the file name of the current picture, which Yenile writes and then
    // reads back to load it.
    resim = new QLineEdit(cxGroupBox1);
    resim->setObjectName(QStringLiteral("resim"));
    resim->setReadOnly(true);
    resim->hide();
    LbModelKod = new QLabel(cxGroupBox1);
    LbModelKod->setObjectName(QStringLiteral("LbModelKod"));
    LbUnvan = new QLabel(cxGroupBox1);
    LbUnvan->setObjectName(QStringLiteral("LbUnvan"));
    PageControl1 = new QTabWidget(cxGroupBox1);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    ImgResim = new QLabel(PageControl1);
    ImgResim->setObjectName(QStringLiteral("ImgResim"));
    // Stretches the picture to the label's size without keeping its proportions.
    ImgResim->setScaledContents(true);

    mt_Fiyat = m_fiyat.get();
    mt_Fiyat->addField(QStringLiteral("ListeNo"), QMetaType(QMetaType::Int));
    mt_Fiyat->addField(QStringLiteral("Aciklama"));
    for (const char* f : {"TL1", "TL2", "USD", "EUR"})
        mt_Fiyat->addField(QLatin1String(f), QMetaType(QMetaType::Double), QStringLiteral("###,###.00"));
    dbgFiyat = izgara(PageControl1, "dbgFiyat", mt_Fiyat,
                      {{"ListeNo", false}, {"Aciklama", false}, {"TL1", true}, {"TL2", true}, {"USD", true}, {"EUR", true}});
    mt_Mevcut = m_mevcut.get();
    mt_Mevcut->addField(QStringLiteral("DepoKod"));
    mt_Mevcut->addField(QStringLiteral("StokKod"));
    mt_Mevcut->addField(QStringLiteral("Miktar"), QMetaType(QMetaType::Double), QStringLiteral("###,###"));
    // The quantity is passed as false although it is a number: true would put the two-decimal
    // format on the column, in place of the whole-number format set on the field. The footer sum
    // does show two decimals.
    dbgMevcut = izgara(PageControl1, "dbgMevcut", mt_Mevcut, {{"DepoKod", false}, {"StokKod", false}, {"Miktar", false}});
    dbgMevcut->columnByField(QStringLiteral("Miktar"))->setFooterSum(true);
    dbgMevcut->columnByField(QStringLiteral("Miktar"))->setFooterFormat(talvo::bicim::kIkiHane);
    mt_Hareket = m_hareket.get();
    mt_Hareket->addField(QStringLiteral("Tarih"), QMetaType(QMetaType::QDate));
    for (const char* f : {"CariNo", "CariUnvan", "ParaBirimi"})
        mt_Hareket->addField(QLatin1String(f));
    mt_Hareket->addField(QStringLiteral("Miktar"), QMetaType(QMetaType::Double), QStringLiteral("###,###"));
    mt_Hareket->addField(QStringLiteral("Fiyat"), QMetaType(QMetaType::Double), QStringLiteral("###,###.00"));
    // CariNo and ParaBirimi are loaded into the table but have no column here.
    dbgHareket = izgara(PageControl1, "dbgHareket", mt_Hareket,
                        {{"Tarih", false}, {"CariUnvan", false}, {"Miktar", false}, {"Fiyat", true}});
    mt_Uretim = m_uretim.get();
    for (const char* f : {"Istasyon", "Fasoncu", "StokKod", "StokUnvan"})
        mt_Uretim->addField(QLatin1String(f));
    mt_Uretim->addField(QStringLiteral("Miktar"), QMetaType(QMetaType::Double), talvo::bicim::kIkiHane);
    dbgUretim = izgara(PageControl1, "dbgUretim", mt_Uretim,
                       {{"Istasyon", false}, {"Fasoncu", false}, {"StokKod", false}, {"StokUnvan", false}, {"Miktar", true}});
    dbgUretim->columnByField(QStringLiteral("Miktar"))->setFooterSum(true);
    dbgUretim->columnByField(QStringLiteral("Miktar"))->setFooterFormat(talvo::bicim::kIkiHane);
    PageControl1->addTab(ImgResim, QStringLiteral("RESİM"));
    PageControl1->addTab(dbgFiyat, QStringLiteral("FİYAT"));
    PageControl1->addTab(dbgMevcut, QStringLiteral("MEVCUT"));
    PageControl1->addTab(dbgHareket, QStringLiteral("HAREKET"));
    PageControl1->addTab(dbgUretim, QStringLiteral("ÜRETİM"));
    lay->addWidget(EdtBarkod);
    lay->addWidget(EdtModelKod);
    lay->addWidget(new QLabel(QStringLiteral("MODELKOD"), cxGroupBox1));
    lay->addWidget(LbModelKod);
    lay->addWidget(new QLabel(QStringLiteral("UNVAN"), cxGroupBox1));
    lay->addWidget(LbUnvan);
    lay->addWidget(PageControl1, 1);

    // No check for empty text here, unlike the model field below: EdtBarkodKeyPress asks
    // BilgiService::barkodGosterilir first.
    talvo::connectGuarded(EdtBarkod, &QLineEdit::returnPressed, this, [this] { EdtBarkodKeyPress(); });
    talvo::connectGuarded(EdtModelKod, &QLineEdit::returnPressed, this, [this] {
        if (!EdtModelKod->text().trimmed().isEmpty())
            EdtModelKodExit();
    });
    talvo::connectGuarded(ara, &QAction::triggered, this, [this] { EdtModelKodPropertiesButtonClick(); });
}

// Needed for the same reason as in ~TFBilgiCari, here for four grids.
TFBilgiModel::~TFBilgiModel()
{
    for (talvo::GridView* g : {dbgFiyat, dbgMevcut, dbgHareket, dbgUretim})
        g->setTable(nullptr);
}

// Pairs each grid with the name its layout is stored under. FormShow and FormClose both read this
// list, so loading and saving cannot drift apart; a renamed entry would no longer find the layout
// saved under the old name.
QList<std::pair<talvo::GridView*, QString>> TFBilgiModel::izgaralar() const
{
    return {{dbgFiyat, QStringLiteral("TerminalBilgiModelFiyat")},
            {dbgMevcut, QStringLiteral("TerminalBilgiModelMevcut")},
            {dbgHareket, QStringLiteral("TerminalBilgiModelHareket")},
            {dbgUretim, QStringLiteral("TerminalBilgiModelUretim")}};
}

// Layouts are loaded on each show, after the base's own work and before the first tab is selected.
void TFBilgiModel::FormShow()
{
    TFBaseForm::FormShow();
    for (const auto& [g, ad] : izgaralar())
        Dm->LoadGrid(QString(), ad, this, g);
    EdtBarkod->setFocus();
    PageControl1->setCurrentIndex(0);
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TFBilgiModel::FormClose()
{
    // a layout that cannot be written must not keep the screen open
    for (const auto& [g, ad] : izgaralar())
        talvo::guarded([&] { Dm->SaveGrid(QString(), ad, g); });
    TFBaseForm::FormClose();
}

void TFBilgiModel::EdtBarkodKeyPress()
{
    if (BilgiService::barkodGosterilir(EdtBarkod->text()))
        BtnGosterClick();
}

// Tests for empty text again because the lookup button calls it as well, without passing the Enter
// handler's check.
void TFBilgiModel::EdtModelKodExit()
{
    if (!EdtModelKod->text().trimmed().isEmpty())
        BtnGosterClick();
}

// Works like the account lookup: the picked ModelKod replaces the typed text and is shown at once,
// and a cancelled dialog leaves everything as it was.
void TFBilgiModel::EdtModelKodPropertiesButtonClick()
{
    if (talvo::arabulKayitli(Dm->core(), QStringLiteral("FBilgiModel.EdtModelKod"),
                             QStringLiteral("Select ModelKod,unvan From SSS_KR_ModelKart"), QStringLiteral("ModelKod"),
                             QStringLiteral("60,120"), EdtModelKod->text())) {
        EdtModelKod->setText(Dm->gvListeleReturn1);
        EdtModelKodExit();
    }
}

// Common end of all entry paths: scan, typed model and picked model. It decides which field
// counts, sets the two labels and lets Yenile load the tabs.
void TFBilgiModel::BtnGosterClick()
{
    Dm->ReConn_to_DB();
    // These two tables must be cleared here because Yenile only appends to them; without it a
    // second lookup would add its prices and stock below the first one's. The other two tables are
    // cleared in Yenile.
    mt_Fiyat->clear();
    mt_Mevcut->clear();
    const QString model = EdtModelKod->text().trimmed();
    const QString barkod = EdtBarkod->text().trimmed();
    // a model still in its field wins over a scanned code
    if (!model.isEmpty() || barkod.size() < 12) {
        LbModelKod->setText(model);
        LbUnvan->setText(Dm->GetModelKodUnvanList(model));
        Yenile(model, true);
    } else {
        const std::optional<QString> stok = m_servis->barkodStokKodu(barkod);
        // No value means the barcode belongs to no stock code. The field is emptied for the next
        // scan and the labels stay unchanged.
        if (!stok) {
            talvo::Dialogs::showMessage(BilgiService::kBarkodGecersiz);
            EdtBarkod->clear();
            return;
        }
        LbModelKod->setText(*stok);
        LbUnvan->setText(Dm->GetStokKodUnvanList(*stok));
        // False tells Yenile that the code is a stock code, so the queries are for that one item
        // and not for the whole model.
        Yenile(*stok, false);
    }
    // Emptying the model field is more than tidiness: a model left there would win over the next
    // scanned barcode.
    EdtModelKod->clear();
    EdtBarkod->clear();
}

// Loads the picture and the four tables for `kod`; `model` says whether it is a model code or a
// stock code and is passed on to each query. Call it through BtnGosterClick, which has emptied the
// price and stock tables.
void TFBilgiModel::Yenile(const QString& kod, bool model)
{
    resim->setText(m_servis->resim(kod, model));
    const QString klasor = Dm->glbResimYolu.trimmed();
    QPixmap p;
    // The tests run from left to right, so a file is tried only when both the folder and the name
    // are known. An empty folder would otherwise make QDir look in the current directory. If one
    // test fails or the file cannot be loaded, the placeholder is tried.
    if (klasor.isEmpty() || resim->text().isEmpty() || !p.load(QDir(klasor).filePath(resim->text())))
        p.load(Dm->ExeYolu + QStringLiteral("resimler/bos.jpg"));   // a missing placeholder leaves it empty
    // Set even when neither file could be loaded, so that the previous item's picture does not
    // stay beside the new data.
    ImgResim->setPixmap(p);
    // Only appends; the caller has already cleared this table and the stock table below.
    mt_Fiyat->beginUpdate();
    for (const BilgiFiyatSatiri& f : m_servis->fiyatlar(kod, model))
        mt_Fiyat->appendRow(QVariantMap{{QStringLiteral("ListeNo"), f.listeNo},
                                        {QStringLiteral("Aciklama"), f.aciklama},
                                        {QStringLiteral("TL1"), f.tl1},
                                        {QStringLiteral("TL2"), f.tl2},
                                        {QStringLiteral("USD"), f.usd},
                                        {QStringLiteral("EUR"), f.eur}});
    mt_Fiyat->endUpdate();
    mt_Mevcut->beginUpdate();
    for (const BilgiMevcutSatiri& m : m_servis->mevcut(kod, model))
        mt_Mevcut->appendRow(QVariantMap{{QStringLiteral("DepoKod"), m.depoKod},
                                         {QStringLiteral("StokKod"), m.stokKod},
                                         {QStringLiteral("Miktar"), m.miktar}});
    mt_Mevcut->endUpdate();
    mt_Hareket->beginUpdate();
    // Cleared here and not in BtnGosterClick, as is the production table below.
    mt_Hareket->clear();
    for (const BilgiHareketSatiri& h : m_servis->hareketler(kod, model))
        mt_Hareket->appendRow(QVariantMap{{QStringLiteral("Tarih"), h.tarih},
                                          {QStringLiteral("CariNo"), h.cariNo},
                                          {QStringLiteral("CariUnvan"), h.cariUnvan},
                                          {QStringLiteral("ParaBirimi"), h.paraBirimi},
                                          {QStringLiteral("Miktar"), h.miktar},
                                          {QStringLiteral("Fiyat"), h.fiyat}});
    mt_Hareket->endUpdate();
    mt_Uretim->beginUpdate();
    mt_Uretim->clear();
    for (const BilgiUretimSatiri& u : m_servis->uretim(kod, model))
        mt_Uretim->appendRow(QVariantMap{{QStringLiteral("Istasyon"), u.istasyon},
                                         {QStringLiteral("Fasoncu"), u.fasoncu},
                                         {QStringLiteral("StokKod"), u.stokKod},
                                         {QStringLiteral("StokUnvan"), u.stokUnvan},
                                         {QStringLiteral("Miktar"), u.miktar}});
    mt_Uretim->endUpdate();
}

// The one screen without an entry field: its single table is filled when the form is shown.
TFBilgiMt::TFBilgiMt(QWidget* parent) : TFBaseForm(parent), m_mt(std::make_unique<talvo::MemTable>())
{
    setObjectName(QStringLiteral("FBilgiMt"));
    setWindowTitle(QStringLiteral("Bilgi Mt"));
    auto* lay = new QVBoxLayout(cxGroupBox1);
    mt = m_mt.get();
    mt->addField(QStringLiteral("Unvan"));
    mt->addField(QStringLiteral("Limit"), QMetaType(QMetaType::Double), talvo::bicim::kIkiHane);
    mt->addField(QStringLiteral("Giden"), QMetaType(QMetaType::Double), talvo::bicim::kIkiHane);
    mt->addField(QStringLiteral("SonSevk"));
    dbgTV = izgara(cxGroupBox1, "dbgTV", mt, {{"Unvan", false}, {"Limit", true}, {"Giden", true}, {"SonSevk", false}});
    lay->addWidget(dbgTV, 1);
}

// Detaches the grid before m_mt goes, as in the other two forms.
TFBilgiMt::~TFBilgiMt()
{
    dbgTV->setTable(nullptr);
}

// Queries again on each show, so reopening the screen refreshes it; the clear keeps the rows of
// the previous show from piling up.
void TFBilgiMt::FormShow()
{
    TFBaseForm::FormShow();
    mt->beginUpdate();
    mt->clear();
    // The logged-in user's name selects the customers. The service is made for this one query, so
    // the form keeps none as a member.
    for (const BilgiMtSatiri& s : BilgiService(*Dm).temsilciMusterileri(Dm->glbKullaniciAdi))
        mt->appendRow(QVariantMap{{QStringLiteral("Unvan"), s.unvan},
                                  {QStringLiteral("Limit"), s.limit},
                                  {QStringLiteral("Giden"), s.giden},
                                  {QStringLiteral("SonSevk"), s.sonSevk}});
    mt->endUpdate();
    Dm->LoadGrid(QString(), QStringLiteral("TerminalBilgiMt"), this, dbgTV);
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TFBilgiMt::FormClose()
{
    // Guarded as in TFBilgiModel, under the same layout name FormShow loads, so a failed save does
    // not stop the base from closing.
    talvo::guarded([this] { Dm->SaveGrid(QString(), QStringLiteral("TerminalBilgiMt"), dbgTV); });
    TFBaseForm::FormClose();
}

// The names include the namespace and differ from the object names set in the constructors, such
// as "FBilgiModel". Call it before one of these screens is opened by name.
void bilgiEkranlariniKaydet()
{
    talvo::Screens::add<TFBilgiModel>(QStringLiteral("kaspo::TFBilgiModel"));
    talvo::Screens::add<TFBilgiCari>(QStringLiteral("kaspo::TFBilgiCari"));
    talvo::Screens::add<TFBilgiMt>(QStringLiteral("kaspo::TFBilgiMt"));
}

} // namespace kaspo
