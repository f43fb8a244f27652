/*
 * Tracks production orders in two grids: the upper one lists the orders found for a model, a stock
 * code or an order number, the lower one the movements behind the order double-clicked. The radio
 * buttons decide how the typed code is read, and mod() passes that choice to UretimTakipService,
 * which does the querying. Goster fills mt, dbgTVCellDblClick takes the key of the current row
 * from it and fills mt1, and dbg1TVCellDblClick opens the document of a lower row in its own
 * screen. The column chooser works on the upper grid alone.
 */
#include "production/UretimTakip.h"

#include "accounts/SutunSecici.h"
#include "core/Arabul.h"
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/LookupButton.h"
#include "platform/MemTable.h"
#include "production/UretimBelgesi.h"
#include "shell/Screens.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace talvo {

namespace {

// One grid column: `ad` names the column, `alan` is the table field it shows and `baslik` its
// caption, kept as UTF-8 bytes.
struct Kolon {
    const char* ad;
    const char* alan;
    const char* baslik;
};

// Builds a read-only grid over `mt`. The fields must already be on the table, since each column's
// format depends on the type of its field.
GridView* izgara(QWidget* parent, const char* ad, MemTable* mt, const QList<Kolon>& kolonlar)
{
    auto* g = new GridView(parent, QLatin1String(ad));
    for (const Kolon& k : kolonlar) {
        GridColumn* c = g->addColumn(QLatin1String(k.ad), QLatin1String(k.alan), QString::fromUtf8(k.baslik), 80);
        // Only Double fields get the two-decimal format; document and line numbers are integers
        // and stay without it.
        if (mt->field(mt->fieldIndex(QLatin1String(k.alan))).type.id() == QMetaType::Double)
            c->setDisplayFormat(QStringLiteral("###,##0.00"));
    }
    g->setTable(mt);
    g->setEditable(false);
    g->setInsertAllowed(false);
    g->setDeleteAllowed(false);
    return g;
}

} // namespace

TFUretimTakip::TFUretimTakip(QWidget* parent)
    : TFBaseForm(parent), m_mt(std::make_unique<MemTable>()), m_mt1(std::make_unique<MemTable>())
{
    setObjectName(UretimTakipService::kForm);
    setWindowTitle(QStringLiteral("Üretim Takip"));
    // the base form's client panel holds the controls (the form itself has its layout)
    auto* root = new QVBoxLayout(cxGroupBox1);
    auto* g = new QGridLayout;
    root->addLayout(g);
    EdtStokKod = new QLineEdit(this);
    EdtStokKod->setObjectName(QStringLiteral("EdtStokKod"));
    LbStokKod = new QLabel(this);
    LbStokKod->setObjectName(QStringLiteral("LbStokKod"));
    rbModel = new QRadioButton(QStringLiteral("ModelKod"), this);
    rbModel->setObjectName(QStringLiteral("rbModel"));
    // One button is checked from the start, and as siblings the three exclude each other, so mod()
    // has a definite answer before the user touches them.
    rbModel->setChecked(true);
    rbStok = new QRadioButton(QStringLiteral("StokKod"), this);
    rbStok->setObjectName(QStringLiteral("rbStok"));
    rbUe = new QRadioButton(QStringLiteral("Üretim Emri"), this);
    rbUe->setObjectName(QStringLiteral("rbUe"));
    const auto dugme = [&](const char* ad, const QString& t) {
        auto* b = new QPushButton(t, this);
        b->setObjectName(QLatin1String(ad));
        return b;
    };
    btnBtnPrintClick = dugme("btnBtnPrintClick", QStringLiteral("Göster"));
    BtnCikis = dugme("BtnCikis", QStringLiteral("Çıkış"));
    g->addWidget(EdtStokKod, 0, 0);
    g->addWidget(LbStokKod, 0, 1);
    g->addWidget(rbModel, 0, 2);
    g->addWidget(rbStok, 0, 3);
    g->addWidget(rbUe, 0, 4);
    g->addWidget(btnBtnPrintClick, 0, 5);
    g->addWidget(BtnCikis, 0, 6);
    // The chooser row spans the seven columns, 0 to 6, that the controls above take up.
    g->addLayout(sutunSeciciSatiri(this, cbGorunen, cbGorunmeyen, cxButton1, cxButton2, false), 1, 0, 1, 7);

    // The order of these fields is a contract with Goster, which appends its rows by position; a
    // field added or moved here must be added or moved there too. The grid columns below are bound
    // by name and may stand in another order.
    mt = m_mt.get();
    mt->addField(QStringLiteral("HareketNo"), QMetaType(QMetaType::LongLong));
    mt->addField(QStringLiteral("Tarih"), QMetaType(QMetaType::QDate), QStringLiteral("dd.mm.yyyy"));
    mt->addField(QStringLiteral("TabloAdi"));
    mt->addField(QStringLiteral("SiraNo"), QMetaType(QMetaType::Int));
    mt->addField(QStringLiteral("StokKod"));
    mt->addField(QStringLiteral("StokUnvan"));
    mt->addField(QStringLiteral("Miktar"), QMetaType(QMetaType::Double));
    mt->addField(QStringLiteral("BMiktar"), QMetaType(QMetaType::Double));
    mt->addField(QStringLiteral("SiparisNo"), QMetaType(QMetaType::LongLong));
    dbgTV = izgara(this, "dbgTV", mt,
                   {{"dbgTVHareketNo", "HareketNo", "HNo"}, {"dbgTVTarih", "Tarih", "Tarih"},
                    {"dbgTVTabloAdi", "TabloAdi", "Ta"},     {"dbgTVSiparisNo", "SiparisNo", "Sip.No"},
                    {"dbgTVSiraNo", "SiraNo", "SNo"},        {"dbgTVStokKod", "StokKod", "StokKod"},
                    {"dbgTVStokUnvan", "StokUnvan", "Unvan"}, {"dbgTVMiktar", "Miktar", "Miktar"},
                    {"dbgTVBMiktar", "BMiktar", "BMiktar"}});
    for (const char* f : {"Miktar", "BMiktar"})
        dbgTV->columnByField(QLatin1String(f))->setFooterSum(true);
    root->addWidget(dbgTV, 1);

    mt1 = m_mt1.get();
    mt1->addField(QStringLiteral("HareketNo"), QMetaType(QMetaType::LongLong));
    mt1->addField(QStringLiteral("Tarih"), QMetaType(QMetaType::QDate), QStringLiteral("dd.mm.yyyy"));
    for (const char* f : {"TabloAdi"})
        mt1->addField(QLatin1String(f));
    mt1->addField(QStringLiteral("SiraNo"), QMetaType(QMetaType::Int));
    for (const char* f : {"IstasyonKod", "FasoncuKod", "StokKod", "StokUnvan", "ParaBirimi"})
        mt1->addField(QLatin1String(f));
    // BitenToplam gets no column of its own; it is there to feed the footer of BMiktar.
    for (const char* f : {"Miktar", "BMiktar", "Bf", "Tutar", "BitenMiktar", "BitenToplam"})
        mt1->addField(QLatin1String(f), QMetaType(QMetaType::Double));
    dbg1TV = izgara(this, "dbg1TV", mt1,
                    {{"dbg1TVHareketNo", "HareketNo", "HNo"},    {"dbg1TVTarih", "Tarih", "Tarih"},
                     {"dbg1TVTabloAdi", "TabloAdi", "Ta"},       {"dbg1TVSiraNo", "SiraNo", "SNo"},
                     {"dbg1TVIstasyonKod", "IstasyonKod", "IstasyonKod"}, {"dbg1TVFasoncuKod", "FasoncuKod", "Fasoncu"},
                     {"dbg1TVStokKod", "StokKod", "StokKod"},    {"dbg1TVStokUnvan", "StokUnvan", "Unvan"},
                     {"dbg1TVMiktar", "Miktar", "Miktar"},       {"dbg1TVBMiktar", "BMiktar", "BMiktar"},
                     {"dbg1TVBf", "Bf", "Bf"},                   {"dbg1TVTutar", "Tutar", "Tutar"}});
    // under BMiktar the total received from production (the last running total)
    GridColumn* bitti = dbg1TV->columnByField(QStringLiteral("BMiktar"));
    bitti->setFooterSum(true);
    // The footer adds up BitenToplam instead of the column's own field. That works because
    // dbgTVCellDblClick leaves it at zero on all rows but one.
    bitti->setFooterField(QStringLiteral("BitenToplam"));
    // amounts of different currencies are never added as they stand
    GridColumn* tutar = dbg1TV->columnByField(QStringLiteral("Tutar"));
    tutar->setFooterSum(true);
    // With lines of 100 and 20 in one currency and 50 in another, the totals are 120 and 50, not
    // 170.
    tutar->setFooterSumPer(QStringLiteral("ParaBirimi"));
    root->addWidget(dbg1TV, 1);

    connectGuarded(btnBtnPrintClick, &QPushButton::clicked, this, [this] { Goster(); });
    connectGuarded(EdtStokKod, &QLineEdit::returnPressed, this, [this] { Goster(); });
    // Enter raises both returnPressed and editingFinished, so it loads the orders and refreshes
    // the title; leaving the field by Tab or mouse only refreshes the title.
    connectGuarded(EdtStokKod, &QLineEdit::editingFinished, this, [this] { EdtStokKodExit(); });
    QAction* ara = addLookupButton(EdtStokKod);
    ara->setText(QStringLiteral("..."));
    ara->setObjectName(QStringLiteral("EdtStokKodButton"));
    connectGuarded(ara, &QAction::triggered, this, [this] { EdtStokKodPropertiesButtonClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
    connectGuarded(cxButton1, &QPushButton::clicked, this, [this] { cxButton1Click(); });
    connectGuarded(cxButton2, &QPushButton::clicked, this, [this] { cxButton2Click(); });
    // The row number the signal carries is dropped, as both handlers ask their grid for the
    // current row.
    connectGuarded(dbgTV, &GridView::rowDoubleClicked, this, [this](int) { dbgTVCellDblClick(); });
    connectGuarded(dbg1TV, &GridView::rowDoubleClicked, this, [this](int) { dbg1TVCellDblClick(); });
}

TFUretimTakip::~TFUretimTakip()
{
    // The tables belong to members, which are destroyed before the base class deletes the child
    // widgets. Without this the grids would for a while point at tables already gone.
    dbgTV->setTable(nullptr);
    dbg1TV->setTable(nullptr);
    // The entry is cleared only while it still names this form, so that closing it does not
    // unregister another instance that has taken its place.
    if (Screens::instance(QStringLiteral("TFUretimTakip")) == this)
        Screens::setInstance(QStringLiteral("TFUretimTakip"), nullptr);
}

TakipModu TFUretimTakip::mod() const
{
    // Model is what remains when neither of the other two buttons is checked.
    return rbStok->isChecked() ? TakipModu::Stok : rbUe->isChecked() ? TakipModu::UretimEmri : TakipModu::Model;
}

void TFUretimTakip::FormShow()
{
    TFBaseForm::FormShow();
    Screens::setInstance(QStringLiteral("TFUretimTakip"), this);
    QStringList sutunlar;
    for (GridColumn* c : dbgTV->columns())
        sutunlar << c->objectName();
    try {
        // An Abort is passed on and ends the showing of the form, while another Error is reported
        // and the form carries on with the steps below.
        uretim::sutunlariHazirla(*Dm, UretimTakipService::kForm, sutunlar, Dm->glbKullaniciAdi);
    } catch (const Abort&) {
        throw;
    } catch (const Error& e) {
        Dialogs::showError(QStringLiteral("İşlem başarısız."), e);
    }
    sutunSeciciDoldur(dbgTV, cbGorunen, cbGorunmeyen, UretimTakipService::kForm);
    // An opener may set pModelKod before the form is shown. The model button is checked first,
    // because the title lookup and the search both ask mod() how to read the code.
    if (!pModelKod.trimmed().isEmpty()) {
        rbModel->setChecked(true);
        EdtStokKod->setText(pModelKod.trimmed());
        // setText does not raise editingFinished, so the title has to be refreshed by hand.
        EdtStokKodExit();
        Goster();
    }
}

void TFUretimTakip::Goster()
{
    // Both tables are emptied before anything can return, so an empty code or a failed search
    // leaves no rows of the previous one, and the lower grid never shows movements of an order no
    // longer listed.
    mt->clear();
    mt1->clear();
    const QString kod = EdtStokKod->text().trimmed();
    if (kod.isEmpty())
        return;
    QList<TakipUst> liste;
    try {
        // Text that cannot be converted for the chosen mode ends in a plain message; other
        // exceptions pass on to the caller.
        liste = UretimTakipService(*Dm).ust(mod(), kod);
    } catch (const ConvertError& e) {
        Dialogs::showMessage(e.message());
        return;
    }
    mt->beginUpdate();
    // The values follow the order of the addField calls on mt: the fourth, u.siraNo, lands in
    // SiraNo and the ninth, u.siparisNo, in SiparisNo. The third is the constant UE, as each row
    // here is an order.
    for (const TakipUst& u : liste)
        mt->appendRow(QVariantList{u.hareketNo, u.tarih, QStringLiteral("UE"), u.siraNo, u.kod, u.unvan, u.miktar,
                                   u.bMiktar, u.siparisNo});
    mt->endUpdate();
}

void TFUretimTakip::EdtStokKodExit()
{
    const QString kod = EdtStokKod->text().trimmed();
    // An empty code clears the title without a lookup.
    if (mod() == TakipModu::Model)
        LbStokKod->setText(kod.isEmpty() ? QString() : Dm->GetModelKodUnvanList(kod));
    else if (mod() == TakipModu::Stok)
        LbStokKod->setText(kod.isEmpty() ? QString() : Dm->GetStokKodUnvanList(kod));
}

void TFUretimTakip::EdtStokKodPropertiesButtonClick()
{
    const TakipModu m = mod();
    // Each query ends in a condition that is true for every row, so that further ones can be
    // appended with "and". The column named in `sonuc` below has to be among those selected here.
    const QString sql = m == TakipModu::Model  ? QStringLiteral("Select ModelKod,Unvan from SSS_KR_modelKART Where 1=1 ")
                        : m == TakipModu::Stok ? QStringLiteral("Select StokKod,Unvan from SSS_KR_STOKKART Where 1=1 ")
                                               : QStringLiteral("Select UretimEmriNo,Tarih from tek_hr_basuretimemri Where 1=1 ");
    const QString sonuc = m == TakipModu::Model  ? QStringLiteral("ModelKod")
                          : m == TakipModu::Stok ? QStringLiteral("StokKod")
                                                 : QStringLiteral("UretimEmriNo");
    const QString ad = QStringLiteral("FUretimTakip.EdtStokKod");
    if (!arabulKayitli(*Dm, ad, sql, sonuc, QStringLiteral("50,150"), EdtStokKod->text().trimmed()))
        return;
    // The choice comes back through a field of the shared data module, so it is read at once,
    // before another list can overwrite it. The title and the orders are then refreshed by hand,
    // since setText does not raise the signals that would do it.
    EdtStokKod->setText(Dm->gvListeleReturn1);
    EdtStokKodExit();
    Goster();
}

void TFUretimTakip::dbgTVCellDblClick()
{
    const int row = dbgTV->currentRow();
    // Cleared ahead of the row check, so a double-click with no current row leaves the lower grid
    // empty.
    mt1->clear();
    if (row < 0)
        return;
    // Only the document number, the line number and the code are carried over; the other members
    // of `u` keep their defaults, so alt() must not count on them.
    TakipUst u;
    u.hareketNo = mt->value(row, QStringLiteral("HareketNo")).toLongLong();
    u.siraNo = mt->value(row, QStringLiteral("SiraNo")).toInt();
    u.kod = mt->value(row, QStringLiteral("StokKod")).toString();
    const QList<TakipAlt> liste = UretimTakipService(*Dm).alt(mod(), u, EdtStokKod->text());
    // Finds the last receipt from production, the one row that will carry the running total. With
    // receipts whose bitenMiktar runs 10, 25, 40, BitenToplam becomes 0, 0, 40 and the footer
    // shows 40, where adding the running totals would give 75. Without a receipt the index stays
    // -1, no row matches and the footer sum is 0.
    int sonUmg = -1;
    for (int i = 0; i < liste.size(); ++i)
        if (liste[i].istasyon == QLatin1String("URETIM"))
            sonUmg = i;
    mt1->beginUpdate();
    for (int i = 0; i < liste.size(); ++i) {
        const TakipAlt& a = liste[i];
        // Filled by field name, unlike the upper table, so the order of the fields in mt1 does not
        // matter here.
        mt1->appendRow(QVariantMap{{QStringLiteral("HareketNo"), a.hareketNo},
                                   {QStringLiteral("Tarih"), a.tarih},
                                   {QStringLiteral("TabloAdi"), a.tabloAdi},
                                   {QStringLiteral("SiraNo"), a.siraNo},
                                   {QStringLiteral("IstasyonKod"), a.istasyon},
                                   {QStringLiteral("FasoncuKod"), a.fasoncu},
                                   {QStringLiteral("StokKod"), a.kod},
                                   {QStringLiteral("StokUnvan"), a.unvan},
                                   {QStringLiteral("ParaBirimi"), a.pb},
                                   {QStringLiteral("Miktar"), a.miktar},
                                   {QStringLiteral("BMiktar"), a.bMiktar},
                                   {QStringLiteral("Bf"), a.bf},
                                   {QStringLiteral("Tutar"), a.tutar()},
                                   {QStringLiteral("BitenMiktar"), a.bitenMiktar},
                                   {QStringLiteral("BitenToplam"), i == sonUmg ? a.bitenMiktar : 0.0}});
    }
    mt1->endUpdate();
}

void TFUretimTakip::dbg1TVCellDblClick()
{
    const int row = dbg1TV->currentRow();
    if (row < 0 || mt1->rowCount() == 0)
        return;
    // a receipt opens in the receipt from production, a station line in the priced movement
    const bool umg = mt1->value(row, QStringLiteral("TabloAdi")).toString() == QLatin1String("UMG");
    const QString sinif = umg ? QStringLiteral("TFrmUretimdenMalGiris") : QStringLiteral("TFrmIstasyonFiyatli");
    // The same number serves for the permission check and as the Tag given to the screen, so the
    // two cannot drift apart.
    const int form = umg ? 152200 : 132500;
    // While a screen of this class is registered as open, the double-click does nothing; no second
    // one is created.
    if (Screens::instance(sinif))
        return;
    // Permission is checked before the screen is created, so a user without it never causes one to
    // be built.
    if (!Dm->YetkisiVarmi(Dm->glbKullaniciAdi, form)) {
        Dialogs::showMessage(umg ? QStringLiteral("Üretimden Mal Giriş Ekranına Yetkiniz Bulunmamaktadır.")
                                 : QStringLiteral("İstasyon Fiyatlı Ekranına Yetkiniz Bulunmamaktadır."));
        return;
    }
    QWidget* w = Screens::create(sinif);
    if (!w) {
        Dialogs::showMessage(Screens::notAvailableText(umg ? QStringLiteral("Üretimden Mal Giriş")
                                                           : QStringLiteral("İstasyon Fiyatlı")));
        return;
    }
    // The screen is deleted on every way out of here, also when exec throws. As exec returns only
    // after the dialog is closed, it is not deleted while in use.
    const auto sil = qScopeGuard([w] { delete w; });
    // The properties must be set before exec, so that the screen can find the document number when
    // it is shown.
    w->setProperty("DefaultHareketNo", mt1->value(row, QStringLiteral("HareketNo")).toString());
    w->setProperty("Tag", form);
    if (auto* d = qobject_cast<QDialog*>(w))
        d->exec();
}

void TFUretimTakip::cxButton1Click()
{
    // This handler and the next differ only in the flag before the message. The grid, the two
    // combos and the form key must stay the same in both and match those FormShow fills the
    // chooser with.
    sutunTasi(dbgTV, cbGorunen, cbGorunmeyen, UretimTakipService::kForm, false, QStringLiteral("İşlem başarısız."));
}

void TFUretimTakip::cxButton2Click()
{
    sutunTasi(dbgTV, cbGorunen, cbGorunmeyen, UretimTakipService::kForm, true, QStringLiteral("İşlem başarısız."));
}

} // namespace talvo
