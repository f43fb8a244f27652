/*
 * Shows a filtered production list in a grid and offers exports, printed reports and related
 * screens for its rows. BtnYenileClick is the centre: it builds a filter from the panel, lets
 * UretimOzelService fill `mt`, and on success records the filter in `devir` and sets `yenilendi`.
 * The printed report takes its filter from `devir`, so it follows the last completed refresh and
 * not whatever the controls say now. The row actions share satir() for a valid row, and most of
 * them open their screen through kartAc. Filters, column choice and layout are restored in
 * FormShow.
 */
#include "production/UretimOzel.h"

#include "accounts/SutunSecici.h"
#include "core/Dm.h"
#include "platform/CheckCombo.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "platform/IniFile.h"
#include "platform/report/Report.h"
#include "production/Fasoncu.h"
#include "production/IstasyonHareketForm.h"
#include "production/UretimBelgesi.h"
#include "production/UretimEkstre.h"
#include "production/UretimEmri.h"
#include "production/UretimOzelRapor.h"
#include "shell/BaseForm.h"
#include "shell/GridYazdir.h"
#include "shell/IslemIlerleme.h"
#include "shell/FormAraclari.h"
#include "shell/Onizleme.h"
#include "shell/RaporAyarlari.h"
#include "shell/Screens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace talvo {

namespace {
// One name serves as the section for the two check boxes, the report settings and the grid layout,
// so changing it loses touch with all three as saved.
const QString kBolum = QStringLiteral("UretimOzel");
}

TFUretimOzel::TFUretimOzel(QWidget* parent) : TFBaseRaporDialog(parent), mt(new MemTable(this))
{
    setObjectName(UretimOzelService::kForm);
    setWindowTitle(QStringLiteral("URETIM OZEL"));
    BtnYazdir->hide();
    BtnDuzenle->hide();
    BtnCikis->hide();
    auto* root = new QVBoxLayout(cxGroupBox2);
    auto* filtreler = new QGroupBox(QStringLiteral("FİLTRELER"), cxGroupBox2);
    root->addWidget(filtreler);
    Filtre = new TUretimRaporFiltresi(filtreler, {.listeler = true, .planTarih = true});
    (new QVBoxLayout(filtreler))->addWidget(Filtre);
    // Copies the panel's UretimRaporKontrolleri part into the form's own. An assignment copies
    // what is there at that moment, so it has to come after the panel has been built.
    static_cast<UretimRaporKontrolleri&>(*this) = *Filtre;
    const int satir = Filtre->izgara->rowCount();
    chbModelBazli = adliOnay(Filtre, "chbModelBazli", QStringLiteral("Model Bazlı"));
    chb_DegerAlanlari = adliOnay(Filtre, "chb_DegerAlanlari", QStringLiteral("Fiyat Alanlarını Göster"));
    Filtre->izgara->addWidget(chbModelBazli, satir, 0);
    Filtre->izgara->addWidget(chb_DegerAlanlari, satir, 1);

    auto* dugmeler = new QHBoxLayout;
    dugmeleriEkle(dugmeler, cxGroupBox2,
                  {{&BtnYenile, "BtnYenile", "Yenile"},
                   {&btn1, "btn1", "Excel"},
                   {&BtnPrint, "BtnPrint", "Yazdır"},
                   {&BtnClose, "BtnClose", "Çıkış"}});
    auto* yazdirMenu = new QMenu(BtnPrint);
    // Every menu entry is made here so that its action runs through connectGuarded. The action is
    // returned because the statement entries get their object name afterwards.
    const auto menuOgesi = [this](QMenu* m, const char* ad, const QString& baslik, auto islem) {
        QAction* a = m->addAction(baslik);
        a->setObjectName(QLatin1String(ad));
        connectGuarded(a, &QAction::triggered, this, islem);
        return a;
    };
    menuOgesi(yazdirMenu, "MnYazdir", QStringLiteral("Yazdır"), [this] { YazdirClick(); });
    menuOgesi(yazdirMenu, "MnDuzenle", QStringLiteral("Düzenle"), [this] { DuzenleClick(); });
    menuOgesi(yazdirMenu, "MnGridYazdir", QStringLiteral("Grid Yazdır"), [this] { GridYazdirClick(); });
    BtnPrint->setMenu(yazdirMenu);
    cbGorunen = new QComboBox(cxGroupBox2);
    cbGorunen->setObjectName(QStringLiteral("cbGorunen"));
    cbGorunmeyen = new QComboBox(cxGroupBox2);
    cbGorunmeyen->setObjectName(QStringLiteral("cbGorunmeyen"));
    dugmeler->addWidget(cbGorunen);
    dugmeleriEkle(dugmeler, cxGroupBox2, {{&cxButton1, "cxButton1", ">>>"}, {&cxButton2, "cxButton2", "<<<"}});
    dugmeler->addWidget(cbGorunmeyen);
    root->addLayout(dugmeler);
    // The fields come from the service's own list, so the table has what yenile fills in. They are
    // added before the grid is attached to the table.
    for (const QString& f : UretimOzelService::alanlar())
        mt->addField(f, QMetaType(QMetaType::QVariant));
    dbgTW = new GridView(cxGroupBox2, QStringLiteral("dbgTW"));
    const QList<QPair<const char*, const char*>> kolonlar{
        {"Tarih", "Tarih"},           {"PlanlananTarih", "Planlanan Tarih"}, {"KokuENo", "KokuENo"},
        {"UETarih", "UETarih"},       {"FasoncuKod", "Fasoncu"},            {"IstasyonNo", "IstasyonKod"},
        {"Aciklama", "Açıklama"},     {"HareketNo", "HareketNo"},           {"SiraNo", "SiraNo"},
        {"CinsKod", "CinsKod"},       {"ModelKod", "ModelKod"},             {"StokKod", "StokKod"},
        {"StokUnvan", "StokUnvan"},   {"Istasyon2", "Istasyon2"},           {"Miktar", "Miktar"},
        {"NitelikVeri1", "NitelikVeri1"}, {"NitelikVeri2", "NitelikVeri2"}, {"NitelikVeri3", "NitelikVeri3"},
        {"NitelikVeri4", "NitelikVeri4"}, {"NitelikVeri5", "NitelikVeri5"}, {"Ok1", "Ok1"},
        {"Ok2", "Ok2"},               {"Ok3", "Ok3"},                       {"Ok4", "Ok4"},
        {"Ok5", "Ok5"},               {"Rpt", "Rpt"},                       {"Tema", "Tema"},
        {"Sezon", "Sezon"},           {"Kategori", "Kategori"},             {"Bf", "Bf"},
        {"Pb", "Pb"},                 {"Tutar", "Tutar"},                   {"Resim", "Resim"}};
    // The object name is "dbgTW" plus the field name. FormShow hands these names to the column
    // chooser, so renaming a field also changes the key of the user's choice for it.
    for (const auto& [alan, baslik] : kolonlar)
        dbgTW->addColumn(QStringLiteral("dbgTW") + QLatin1String(alan), QLatin1String(alan), QString::fromUtf8(baslik), 80);
    // These loops use columnByField without a null check, so each field named here must be in the
    // list above.
    for (const char* f : {"Miktar", "Bf", "Tutar"})
        dbgTW->columnByField(QLatin1String(f))->setDisplayFormat(QStringLiteral("###,##0.00"));
    for (const char* f : {"Tarih", "PlanlananTarih", "UETarih"})
        dbgTW->columnByField(QLatin1String(f))->setDisplayFormat(QStringLiteral("dd.mm.yyyy"));
    dbgTW->columnByField(QStringLiteral("Resim"))->setVisible(false);
    dbgTW->columnByField(QStringLiteral("Miktar"))->setFooterSum(true);
    // amounts of different currencies are never added as they stand
    dbgTW->columnByField(QStringLiteral("Tutar"))->setFooterSum(true);
    dbgTW->columnByField(QStringLiteral("Tutar"))->setFooterSumPer(QStringLiteral("Pb"));
    dbgTW->setTable(mt);
    dbgTW->setEditable(false);
    dbgTW->setInsertAllowed(false);
    dbgTW->setDeleteAllowed(false);
    root->addWidget(dbgTW, 1);
    // the row menu: the statement and the cards behind the row
    auto* satirMenu = new QMenu(dbgTW);
    satirMenu->setObjectName(QStringLiteral("pmSatir"));
    QMenu* ekstre = satirMenu->addMenu(QStringLiteral("Ekstre"));
    ekstre->setObjectName(QStringLiteral("pmEkstre"));
    // The visible text doubles as the selector: EkstreClick compares `oge` with these strings. A
    // text changed here but not there would drop into its last branch, the one for the production
    // order.
    for (const char* oge : {"Fasoncu", "İstasyon", "ModelKod", "StokKod", "Üretim Emri"}) {
        const QString ad = QString::fromUtf8(oge);
        menuOgesi(ekstre, "", ad, [this, ad] { EkstreClick(ad); })->setObjectName(QStringLiteral("Ekstre") + ad);
    }
    QMenu* kartMenu = satirMenu->addMenu(QStringLiteral("Kartlar"));
    kartMenu->setObjectName(QStringLiteral("pmKartlar"));
    menuOgesi(kartMenu, "KartUretimEmri", QStringLiteral("Üretim Emri"), [this] { UretimEmriAc(); });
    menuOgesi(kartMenu, "KartKesim", QStringLiteral("Kesim"), [this] { KesimAc(); });
    menuOgesi(kartMenu, "KartIstasyon", QStringLiteral("İstasyon"), [this] { IstasyonAc(); });
    menuOgesi(kartMenu, "KartModelKart", QStringLiteral("ModelKart"), [this] { ModelKartAc(); });
    menuOgesi(kartMenu, "KartStokKart", QStringLiteral("StokKart"), [this] { StokKartAc(); });
    menuOgesi(kartMenu, "KartFasoncu", QStringLiteral("Fasoncu"), [this] { FasoncuAc(); });
    menuOgesi(kartMenu, "KartFire", QStringLiteral("Fire"), [this] { FireClick(); });
    dbgTW->setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal gives a position relative to the grid, while popup expects screen coordinates.
    // The menu is the context object, so the connection ends when the menu is deleted.
    connect(dbgTW, &QWidget::customContextMenuRequested, satirMenu,
            [this, satirMenu](const QPoint& p) { satirMenu->popup(dbgTW->mapToGlobal(p)); });
    // a double click offers the product picture at the mouse
    auto* resimMenu = new QMenu(dbgTW);
    menuOgesi(resimMenu, "MnUrunResmi", QStringLiteral("Ürün Resmi"), [this] { UrunResmiClick(); });
    connect(dbgTW, &GridView::rowDoubleClicked, resimMenu, [resimMenu] { resimMenu->popup(QCursor::pos()); });

    // `clicked` is not emitted by setChecked, so restoring the box in FormShow does not run this.
    // That is why DegerAlanlari is also called by hand there.
    connectGuarded(chb_DegerAlanlari, &QCheckBox::clicked, this, [this] { DegerAlanlari(); });
    connectGuarded(BtnYenile, &QPushButton::clicked, this, [this] { BtnYenileClick(); });
    connectGuarded(btn1, &QPushButton::clicked, this, [this] {
        // An empty name means that there was no list to export, and btn1Click has already told the
        // user so.
        const QString dosya = btn1Click();
        if (!dosya.isEmpty())
            TFOnizleme::dosyaAcici()(dosya);
    });
    connectGuarded(BtnPrint, &QPushButton::clicked, this, [this] { YazdirClick(); });
    connectGuarded(BtnClose, &QPushButton::clicked, this, [this] { close(); });
    connectGuarded(cxButton1, &QPushButton::clicked, this, [this] {
        sutunTasi(dbgTW, cbGorunen, cbGorunmeyen, UretimOzelService::kForm, false, QStringLiteral("Kayıt Tamamlanamadı!"));
    });
    connectGuarded(cxButton2, &QPushButton::clicked, this, [this] {
        sutunTasi(dbgTW, cbGorunen, cbGorunmeyen, UretimOzelService::kForm, true, QStringLiteral("Kayıt Tamamlanamadı!"));
    });
    DegerAlanlari();
    izgaraDuzeni(dbgTW, kBolum);
}

TFUretimOzel::~TFUretimOzel()
{
    // The table and the grid are deleted later as Qt children, so the link between them is cut
    // while both still exist.
    dbgTW->setTable(nullptr);
    // The registration is removed just when it is this form's own; a newer instance keeps its
    // entry.
    if (Screens::instance(QStringLiteral("TFUretimOzel")) == this)
        Screens::setInstance(QStringLiteral("TFUretimOzel"), nullptr);
}

namespace {

// The column chooser's lists are not filters.
const QStringList& ayarDisi()
{
    // Reading in FormShow and writing in FormClose pass this same list, so both leave out the same
    // controls.
    static const QStringList l{QStringLiteral("cbGorunen"), QStringLiteral("cbGorunmeyen")};
    return l;
}

} // namespace

void TFUretimOzel::FormShow()
{
    TFBaseRaporDialog::FormShow();
    Screens::setInstance(QStringLiteral("TFUretimOzel"), this);
    {
        const IniFile forms(formsIniPath());
        // A box is ticked for the value 1 alone; an empty entry or other text leaves it unticked.
        chbModelBazli->setChecked(forms.readString(kBolum, QStringLiteral("ModelBazli")).trimmed() == QLatin1String("1"));
        chb_DegerAlanlari->setChecked(forms.readString(kBolum, QStringLiteral("DegerAlanlari")).trimmed()
                                      == QLatin1String("1"));
    }
    // the stations in their sequence, each name once
    CIstasyonKod->clearEntries();
    CIstasyonKod->addEntry(QStringLiteral("Uretim Emri"), QStringLiteral("Üretim Emri"));
    // One name may belong to several station numbers, and the smallest decides its place: a name
    // on numbers 10 and 40 comes before one on 20. Equal numbers fall back to the name.
    SqlQuery q = Dm->DbBaglanti.query(QStringLiteral(
        "Select istasyon From tek_pr_istasyon Where coalesce(istasyon, '')<>'' Group By istasyon Order By "
        "min(istasyonno), istasyon"));
    q.exec();
    while (q.next())
        CIstasyonKod->addEntry(q.value(0).toString().trimmed(), q.value(0).toString().trimmed());
    Filtre->ozellikleriDoldur(*Dm);
    // The settings are read after the station and property lists have been filled, so that saved
    // choices meet the entries they refer to.
    raporAyarlariniOku(this, kBolum, ayarDisi());
    QStringList sutunlar;
    for (GridColumn* c : dbgTW->columns())
        sutunlar << c->objectName();
    // The column records are prepared before the chooser reads them. The outcome is not tested
    // here, and the form goes on to fill the chooser either way.
    guarded([&] { uretim::sutunlariHazirla(*Dm, UretimOzelService::kForm, sutunlar, Dm->glbKullaniciAdi); });
    sutunSeciciDoldur(dbgTW, cbGorunen, cbGorunmeyen, UretimOzelService::kForm);
    izgaraDuzenleriniOku();
    // This comes last because the chooser and the saved layout also deal with the columns; the
    // price check box has the final word on Bf, Pb and Tutar.
    DegerAlanlari();
}

void TFUretimOzel::FormClose()
{
    TFBaseRaporDialog::FormClose();
    // The two check boxes are saved under their own keys as 1 or 0, the form FormShow compares
    // with. The report settings follow in a separate guarded call.
    guarded([this] {
        const auto bir = [](const QCheckBox* c) { return c->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); };
        IniFile(formsIniPath())
            .writeStrings(kBolum, {{QStringLiteral("ModelBazli"), bir(chbModelBazli)},
                                   {QStringLiteral("DegerAlanlari"), bir(chb_DegerAlanlari)}});
    });
    guarded([this] { raporAyarlariniYaz(this, kBolum, ayarDisi()); });
}

void TFUretimOzel::DegerAlanlari()
{
    // Bf, Pb and Tutar are shown or hidden together, so an amount is not left standing without its
    // currency. It is called again after each step that may have changed the columns.
    for (const char* f : {"Bf", "Pb", "Tutar"})
        if (GridColumn* c = dbgTW->columnByField(QLatin1String(f)))
            c->setVisible(chb_DegerAlanlari->isChecked());
}

// Gathers the filter from the panel and the form's own controls. Text that cannot be converted
// ends in a message and an empty result, which callers must test before use.
std::optional<UretimOzelFiltresi> TFUretimOzel::filtre()
{
    UretimOzelFiltresi f;
    try {
        static_cast<UretimRaporKosulu&>(f) = Filtre->kosul();
        // The plan dates are parsed when their box is ticked. Otherwise `planlanan` keeps its
        // initial value and bad text in those two edits does no harm.
        if (chbPlanTarih->isChecked())
            f.planlanan = qMakePair(fmt::strToDate(EdtPlan1->text()), fmt::strToDate(EdtPlan2->text()));
    } catch (const ConvertError& e) {
        Dialogs::showMessage(e.message());
        return std::nullopt;
    }
    f.modelBazli = chbModelBazli->isChecked();
    return f;
}

void TFUretimOzel::BtnYenileClick()
{
    const std::optional<UretimOzelFiltresi> f = filtre();
    if (!f) {
        // With an unusable filter the list is emptied, so old rows do not stand beside filter
        // values they do not belong to. A cancelled run is treated differently and keeps its rows.
        mt->clear();
        return;
    }
    // In the model-based list the stock code column is hidden and the StokUnvan field is captioned
    // as the model name, so one field serves both kinds of list.
    dbgTW->columnByField(QStringLiteral("StokKod"))->setVisible(!f->modelBazli);
    dbgTW->columnByField(QStringLiteral("StokUnvan"))->setCaption(f->modelBazli ? QStringLiteral("ModelUnvan")
                                                                                  : QStringLiteral("StokUnvan"));
    DegerAlanlari();
    IslemIlerleme ilerleme(QStringLiteral("Üretim listesi hazırlanıyor..."), this);
    // The callback returns the progress window's answer to the service, which is how a cancel
    // reaches the running work. yenile then returns false.
    if (!UretimOzelService(*Dm).yenile(*f, *mt, [&](int konum, int toplam) { return ilerleme(konum, toplam); }))
        return;   // cancelled: the previous result stays
    // From here on the refresh has succeeded. Setting these values earlier would let a cancelled
    // run pair the new filter with the old rows in the printed report.
    yenilendi = true;
    devir.filtre = *f;
    devir.sqlid = f->modelBazli ? 3 : 1;
    // The last stock-level filter is kept apart. After a stock-level run followed by a model-based
    // one, `filtre` holds the second and `stokFiltresi` still the first.
    if (!f->modelBazli)
        devir.stokFiltresi = *f;
}

QString TFUretimOzel::btn1Click()
{
    if (!yenilendi || mt->rowCount() == 0) {
        Dialogs::showMessage(QStringLiteral("Önce Yenile ile listeyi alınız."));
        return QString();
    }
    // The file name is fixed, so each export uses the same path in the data folder.
    return UretimOzelService::excel(*mt, Dm->VeriYolu + QStringLiteral("UretimOzel.xlsx"));
}

// Gives the row actions a checked index. Without a completed refresh or a current row inside the
// table it shows a message and returns -1, so callers simply stop and need no message of their
// own.
int TFUretimOzel::satir()
{
    const int row = dbgTW->currentRow();
    if (!yenilendi || row < 0 || row >= mt->rowCount()) {
        Dialogs::showMessage(QStringLiteral("Önce Yenile ile listeyi alınız."));
        return -1;
    }
    return row;
}

void TFUretimOzel::kartAc(const QString& sinif, int formNo, const QString& yetkisiz, const char* ozellik,
                          const QVariant& deger, const std::function<void(QWidget*)>& acikIse)
{
    // Passes everything on to the shared helper. `ozellik` and `deger` name the record through a
    // property, and `acikIse` is a callback that loads the same record into a widget it is given.
    uretim::kartAc(sinif, formNo, yetkisiz, ozellik, deger, acikIse);
}

// Opens the statement filtered by the row. An instance that is already registered is reused and
// brought to the front; otherwise a temporary one is created, used for its report and destroyed on
// return.
void TFUretimOzel::EkstreClick(const QString& oge)
{
    const int row = satir();
    if (row < 0)
        return;
    if (!Dm->YetkisiVarmi(Dm->glbKullaniciAdi, 134100)) {
        Dialogs::showMessage(QStringLiteral("Üretim Ekstre Ekranına Yetkiniz Bulunmamaktadır."));
        return;
    }
    const auto v = [&](const char* f) { return mt->value(row, QLatin1String(f)).toString().trimmed(); };
    auto* acik = qobject_cast<TFrmUretimEkstre*>(Screens::instance(QStringLiteral("TFrmUretimEkstre")));
    // This pointer owns a newly made statement and stays empty when an open one is reused, so the
    // user's own window is not deleted here. It must live until BtnYazdirClick has returned.
    std::unique_ptr<TFrmUretimEkstre> yeni;
    TFrmUretimEkstre* e = acik;
    if (!e) {
        yeni = std::make_unique<TFrmUretimEkstre>();
        e = yeni.get();
        e->Tag = 134100;
    }
    // The helper ticks and fills but does not untick anything, so a filter already set in an open
    // statement stays in force beside the new one.
    const auto ayarla = [](QCheckBox* kutu, QLineEdit* edit, const QString& deger) {
        kutu->setChecked(true);
        edit->setText(deger);
    };
    // The view is by stock unless the model entry was chosen, the one branch that changes it.
    QString tip = QStringLiteral("Stok");
    if (oge == QLatin1String("Fasoncu")) {
        ayarla(e->ChFasoncu, e->EdtFasoncu, v("FasoncuKod"));
        ayarla(e->ChModelKod, e->EdtModelKod, v("ModelKod"));
    } else if (oge == QStringLiteral("İstasyon")) {
        e->ChIstasyon->setChecked(true);
        e->istasyonIsaretle(v("IstasyonNo"));
        ayarla(e->ChModelKod, e->EdtModelKod, v("ModelKod"));
    } else if (oge == QLatin1String("ModelKod")) {
        ayarla(e->ChModelKod, e->EdtModelKod, v("ModelKod"));
        tip = QStringLiteral("Model");
    } else if (oge == QLatin1String("StokKod")) {
        ayarla(e->ChStokKod, e->EdtStokKod, v("StokKod"));
    } else {
        ayarla(e->ChModelKod, e->EdtModelKod, v("ModelKod"));
        ayarla(e->ChUretimEmri, e->EdtUretimEmri, v("KokuENo"));
    }
    // An open statement is also set to the row's production order, whichever entry was chosen. For
    // a temporary one this happens in the production order branch alone.
    if (acik)
        ayarla(e->ChUretimEmri, e->EdtUretimEmri, v("KokuENo"));
    e->cbTip->setCurrentText(tip);
    e->BtnYazdirClick();
    if (acik) {
        acik->raise();
        acik->activateWindow();
    }
}

void TFUretimOzel::UretimEmriAc()
{
    const int row = satir();
    if (row < 0)
        return;
    // toLongLong gives 0 when the field is empty or not a number, and that 0 is then passed on as
    // the record number.
    const qint64 no = mt->value(row, QStringLiteral("KokuENo")).toLongLong();
    // The number travels twice: as the DefaultHareketNo property and, copied into the callback,
    // for KayitOku. The cast makes the callback do nothing on a widget of another class.
    kartAc(TFrmUretimEmri::kSinif, 132200, QStringLiteral("Üretim Emri Ekranına Yetkiniz Bulunmamaktadır."),
           "DefaultHareketNo", QString::number(no), [no](QWidget* w) {
               if (auto* f = qobject_cast<TFrmUretimEmri*>(w))
                   f->KayitOku(no);
           });
}

void TFUretimOzel::KesimAc()
{
    const int row = satir();
    if (row < 0)
        return;
    // The row holds the order's number, not that of its cutting movement, so the service looks
    // that one up. The form opened is the same one IstasyonAc uses.
    const qint64 no = UretimOzelService(*Dm).KesimHareketNo(mt->value(row, QStringLiteral("KokuENo")).toLongLong());
    kartAc(TFrmIstasyonFiyatli::kSinif, 132500, QStringLiteral("İstasyon Fiyatlı Ekranına Yetkiniz Bulunmamaktadır."),
           "DefaultHareketNo", QString::number(no), [no](QWidget* w) {
               if (auto* f = qobject_cast<TFrmIstasyonFiyatli*>(w))
                   f->KayitOku(no);
           });
}

void TFUretimOzel::IstasyonAc()
{
    const int row = satir();
    if (row < 0)
        return;
    // an order row has no station movement behind it
    if (mt->value(row, QStringLiteral("FasoncuKod")).toString() == QLatin1String("YONETIM"))
        return;
    // Here the row's own HareketNo is the record to open, with no lookup as in KesimAc.
    const qint64 no = mt->value(row, QStringLiteral("HareketNo")).toLongLong();
    kartAc(TFrmIstasyonFiyatli::kSinif, 132500, QStringLiteral("İstasyon Fiyatlı Ekranına Yetkiniz Bulunmamaktadır."),
           "DefaultHareketNo", QString::number(no), [no](QWidget* w) {
               if (auto* f = qobject_cast<TFrmIstasyonFiyatli*>(w))
                   f->KayitOku(no);
           });
}

void TFUretimOzel::ModelKartAc()
{
    const int row = satir();
    // satir() has already shown its message when the index is negative. The empty braces pass an
    // empty callback, so the card is named through DefaultKartNo alone; StokKartAc does the same.
    if (row >= 0)
        kartAc(QStringLiteral("TFModelKart"), 151400, QStringLiteral("ModelKart Ekranına Yetkiniz Bulunmamaktadır."),
               "DefaultKartNo", mt->value(row, QStringLiteral("ModelKod")).toString(), {});
}

void TFUretimOzel::StokKartAc()
{
    const int row = satir();
    if (row >= 0)
        kartAc(QStringLiteral("TFStokKart"), 151500, QStringLiteral("Stok Kart Ekranına Yetkiniz Bulunmamaktadır."),
               "DefaultKartNo", mt->value(row, QStringLiteral("StokKod")).toString(), {});
}

void TFUretimOzel::FasoncuAc()
{
    const int row = satir();
    if (row < 0)
        return;
    const QString kod = mt->value(row, QStringLiteral("FasoncuKod")).toString();
    // The code is a string key here, so it goes unchanged into both DefaultKartNo and KayitOku.
    kartAc(TFrmFasoncu::kSinif, 131100, QStringLiteral("Fasoncu Ekranına Yetkiniz Bulunmamaktadır."), "DefaultKartNo",
           kod, [kod](QWidget* w) {
               if (auto* f = qobject_cast<TFrmFasoncu*>(w))
                   f->KayitOku(kod);
           });
}

void TFUretimOzel::FireClick()
{
    const int row = satir();
    // For an order row, marked YONETIM in FasoncuKod, the method ends without a message, just as
    // IstasyonAc does.
    if (row < 0 || mt->value(row, QStringLiteral("FasoncuKod")).toString() == QLatin1String("YONETIM"))
        return;
    if (!Dm->YetkisiVarmi(Dm->glbKullaniciAdi, 132400)) {
        Dialogs::showMessage(QStringLiteral("Yetkiniz Yoktur!"));
        return;
    }
    QWidget* w = Screens::create(QStringLiteral("TFrmIstasyonFire"));
    if (!w) {
        Dialogs::showMessage(Screens::notAvailableText(QStringLiteral("İstasyon Fire")));
        return;
    }
    // The guard is set right after the null check, so the window is deleted on every way out, also
    // when exec throws. The properties below must be set before exec, which does not return until
    // the dialog closes.
    const auto sil = qScopeGuard([w] { delete w; });
    w->setProperty("Tag", 132400);
    w->setProperty("UOzelHn", mt->value(row, QStringLiteral("HareketNo")).toString());
    w->setProperty("UOzelTip", mt->value(row, QStringLiteral("FasoncuKod")).toString());
    w->setProperty("UOzelCins", mt->value(row, QStringLiteral("CinsKod")).toString());
    if (auto* d = qobject_cast<QDialog*>(w))
        d->exec();
}

void TFUretimOzel::UrunResmiClick()
{
    const int row = dbgTW->currentRow();
    // satir() is not used here, so a double click without a usable row or model code does nothing
    // instead of raising a message.
    const QString model = yenilendi && row >= 0 ? mt->value(row, QStringLiteral("ModelKod")).toString().trimmed() : QString();
    if (model.isEmpty())
        return;
    if (!Screens::runAction(QStringLiteral("UrunResmi"), {{QStringLiteral("ModelKod"), model}}))
        Dialogs::showMessage(Screens::notAvailableText(QStringLiteral("Ürün Resmi")));
}

void TFUretimOzel::YazdirClick()
{
    if (!yenilendi || mt->rowCount() == 0) {
        Dialogs::showMessage(QStringLiteral("Önce Yenile ile listeyi alınız."));
        return;
    }
    TFRUretimOzel r(this);
    // The report dialog gets a copy of `devir`, the state of the last completed refresh. Filter
    // controls changed since then do not affect the printout.
    r.devir = devir;
    r.exec();
}

void TFUretimOzel::DuzenleClick()
{
    // Editing needs no refreshed list, so there is no check on `yenilendi`. The table is still
    // registered, because its fields are set up in the constructor and exist even without rows.
    report::Report r;
    TFOnizleme::tasarimIcinYukle(r, report::templateFile(QStringLiteral("UretimOzel"), Dm->ExeYolu),
                                 UretimOzelRaporService::yerlesikSablon({.resimli = true}));
    r.setDataset(QStringLiteral("frxDBDataset1"), *mt);
    TFOnizleme::duzenleyici()(r, this);
}

void TFUretimOzel::GridYazdirClick()
{
    // Unlike YazdirClick, this tests for a completed refresh alone, so a list that came back empty
    // can still be printed as a grid.
    if (!yenilendi) {
        Dialogs::showMessage(QStringLiteral("Önce Yenile ile listeyi alınız."));
        return;
    }
    gridYazdir(*dbgTW, QStringLiteral("URETIM OZEL"), this);
}

} // namespace talvo
