/*
 * Shows two report windows over a chosen period, realised production and station waste, on a
 * common frame with the date boxes, the buttons and a column chooser. A click on the show button
 * reads the two dates and hands them to a service object, which fills a MemTable that a read-only
 * grid displays. In the production window a double click on a summary row fills a second grid with
 * that kind's rows per model. The windows own their tables while Qt owns the grids, so the two
 * must be separated before a window goes. On showing, the grid layouts are loaded before the
 * column chooser is filled.
 */
#include "production/GerceklesenUretim.h"

#include "accounts/OzelMahsupService.h"
#include "accounts/SutunSecici.h"
#include "core/Bicimler.h"
#include "core/Dm.h"
#include "core/KurEksigi.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "shell/FormAraclari.h"
#include "shell/GridYazdir.h"
#include "shell/Screens.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSplitter>
#include <QVBoxLayout>
#include <tuple>

namespace talvo {

namespace {
const QString kDetayBolum = QStringLiteral("GerceklesenUretimDetay");
const QString kOzetBolum = QStringLiteral("GerceklesenUretim");
const QString kFireBolum = QStringLiteral("UretimFire");

// Makes the grid display-only and then attaches the table. The grid gets a plain pointer and no
// ownership, so the table must outlive it or be detached first, as the window destructors do.
void saltOkunur(GridView* g, MemTable* mt)
{
    g->setEditable(false);
    g->setInsertAllowed(false);
    g->setDeleteAllowed(false);
    g->setTable(mt);
}
} // namespace

// ---- period choice --------------------------------------------------------------------

UretimDonemi::UretimDonemi(QWidget* parent) : QObject(parent)
{
    kutu = new QWidget(parent);
    kutu->setObjectName(QStringLiteral("grpTarih"));
    auto* l = new QHBoxLayout(kutu);
    l->setContentsMargins(0, 0, 0, 0);
    // Connected to clicked, which Qt does not emit for setChecked; code that selects a button
    // itself has to call cb_tarihClick afterwards, as varsayilan does. The three buttons share one
    // parent and so exclude each other.
    const auto radyo = [&](const char* ad, const QString& t) {
        auto* r = new QRadioButton(t, kutu);
        r->setObjectName(QLatin1String(ad));
        connectGuarded(r, &QRadioButton::clicked, this, [this] { cb_tarihClick(); });
        return r;
    };
    cb_tarih = radyo("cb_tarih", QStringLiteral("Tarih"));
    EdtTarih1 = tarihEdit(kutu, "EdtTarih1");
    EdtTarih2 = tarihEdit(kutu, "EdtTarih2");
    rb_gun = radyo("rb_gun", QStringLiteral("Son"));
    ed_gun = new QSpinBox(kutu);
    ed_gun->setObjectName(QStringLiteral("ed_gun"));
    ed_gun->setRange(0, 36500);
    rb_ay = radyo("rb_ay", QStringLiteral("Son Ay"));
    BtnGoster = adliButon(kutu, "BtnGoster", QStringLiteral("Göster"));
    for (QWidget* w : std::initializer_list<QWidget*>{cb_tarih, EdtTarih1, EdtTarih2, rb_gun, ed_gun})
        l->addWidget(w);
    l->addWidget(new QLabel(QStringLiteral("Gün"), kutu));
    l->addWidget(rb_ay);
    l->addWidget(BtnGoster);
    l->addStretch(1);
    connectGuarded(ed_gun, &QSpinBox::valueChanged, this, [this] { ed_gunPropertiesChange(); });
}

void UretimDonemi::cb_tarihClick()
{
    tarihSecimiUygula(*this);
}

void UretimDonemi::ed_gunPropertiesChange()
{
    sonGunleriYaz(*this);
}

// Ends with a direct call of the click handler because setChecked emits no clicked signal, so the
// date choice would otherwise not be applied. Both boxes get the text of one GetSqlDate call and
// cannot differ around midnight.
void UretimDonemi::varsayilan()
{
    cb_tarih->setChecked(true);
    const QString bugun = fmt::dateToStr(TDm::GetSqlDate());
    EdtTarih1->setText(bugun);
    EdtTarih2->setText(bugun);
    cb_tarihClick();
}

QDate UretimDonemi::ilk() const
{
    return fmt::strToDate(EdtTarih1->text());
}

QDate UretimDonemi::son() const
{
    return fmt::strToDate(EdtTarih2->text());
}

// ---- column chooser -------------------------------------------------------------------

UretimSutunSecici::UretimSutunSecici(QWidget* parent, GridView* grid, QString form, QString hataMetni)
    : QObject(parent), m_grid(grid), m_form(std::move(form)), m_hata(std::move(hataMetni))
{
    // The lists and buttons are still null here; sutunSeciciSatiri sets all four pointers, so it
    // has to run before the buttons are connected.
    kutu = new QWidget(parent);
    QHBoxLayout* l = sutunSeciciSatiri(kutu, cbGorunen, cbGorunmeyen, cxButton1, cxButton2, false);
    l->setContentsMargins(0, 0, 0, 0);
    kutu->setLayout(l);
    connectGuarded(cxButton1, &QPushButton::clicked, this, [this] { cxButton1Click(); });
    connectGuarded(cxButton2, &QPushButton::clicked, this, [this] { cxButton2Click(); });
}

void UretimSutunSecici::secimsiz()
{
    cbGorunen->setCurrentIndex(-1);
    cbGorunmeyen->setCurrentIndex(-1);
}

// The windows call this from FormShow after loading the layouts, so the lists start from the
// loaded columns and not from the constructor's.
void UretimSutunSecici::doldur()
{
    sutunSeciciDoldur(m_grid, cbGorunen, cbGorunmeyen, m_form);
    secimsiz();
}

void UretimSutunSecici::cxButton1Click()
{
    sutunTasi(m_grid, cbGorunen, cbGorunmeyen, m_form, false, m_hata);
    secimsiz();
}

void UretimSutunSecici::cxButton2Click()
{
    sutunTasi(m_grid, cbGorunen, cbGorunmeyen, m_form, true, m_hata);
    secimsiz();
}

// ---- the overviews' frame --------------------------------------------------------------

TFUretimDonemRaporu::TFUretimDonemRaporu(QWidget* parent, const char* ad, const QString& baslik)
    : TFBaseRaporDialog(parent)
{
    setObjectName(QLatin1String(ad));
    setWindowTitle(baslik);
    BtnDuzenle->hide();
    BtnYazdir->setText(QStringLiteral("Yazdır"));
    BtnCikis->setText(QStringLiteral("Çıkış"));
    m_govde = new QVBoxLayout(cxGroupBox2);
    donem = new UretimDonemi(cxGroupBox2);
    m_govde->addWidget(donem->kutu);
    // BtnGosterClick is pure virtual in this class. The lambda reaches the derived window's query
    // at click time; a direct call from this constructor would fail, because the derived part does
    // not exist yet.
    connectGuarded(donem->BtnGoster, &QPushButton::clicked, this, [this] { BtnGosterClick(); });
    connectGuarded(BtnYazdir, &QPushButton::clicked, this, [this] { BtnYazdirClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
}

void TFUretimDonemRaporu::BtnYazdirClick()
{
    gridYazdir(*dbgTV, windowTitle(), this);
}

// ---- realised production --------------------------------------------------------------

TFGerceklesenUretim::TFGerceklesenUretim(QWidget* parent)
    : TFUretimDonemRaporu(parent, "FGerceklesenUretim", QStringLiteral("Gerçekleşen Üretim")),
      m_mt(std::make_unique<MemTable>()), m_mtDetay(std::make_unique<MemTable>())
{

    mt = m_mt.get();
    mtDetay = m_mtDetay.get();
    GerceklesenUretimService::ozetAlanlari(*mt);
    GerceklesenUretimService::detayAlanlari(*mtDetay);
    auto* bolme = new QSplitter(cxGroupBox2);
    dbgTV = new GridView(bolme, QStringLiteral("dbgTV"));
    for (const char* f : {"TabloAdi", "Kod", "CinsKod", "Miktar"})
        dbgTV->addColumn(QStringLiteral("dbgTV") + QLatin1String(f), QLatin1String(f),
                         qstrcmp(f, "TabloAdi") == 0 ? QStringLiteral("TabloAdı") : QLatin1String(f), 90);
    dbgTV->columnByField(QStringLiteral("Miktar"))->setFooterSum(true);
    saltOkunur(dbgTV, mt);
    dbgTV->setGroupColumns({dbgTV->columnByField(QStringLiteral("TabloAdi"))});
    dbgDetayTV = new GridView(bolme, QStringLiteral("dbgDetayTV"));
    for (const char* f : {"TabloAdi", "Kod", "CinsKod", "ModelKod", "Miktar"})
        dbgDetayTV->addColumn(QStringLiteral("dbgDetayTV") + QLatin1String(f), QLatin1String(f), QLatin1String(f), 90);
    // A drill-down holds a single kind, so this column would repeat one value in each row; the
    // rows are grouped by model instead.
    dbgDetayTV->columnByField(QStringLiteral("TabloAdi"))->setVisible(false);
    dbgDetayTV->columnByField(QStringLiteral("Miktar"))->setFooterSum(true);
    saltOkunur(dbgDetayTV, mtDetay);
    dbgDetayTV->setGroupColumns({dbgDetayTV->columnByField(QStringLiteral("ModelKod"))});
    m_govde->addWidget(bolme, 1);

    auto* rakamlar = new QFormLayout;
    // Each entry holds the address of a member pointer, so the loop below creates the box and
    // stores it in its member. Toplamlar writes to all seven without a null check; a new figure
    // needs an entry here and a line there.
    const std::tuple<QLineEdit**, const char*, const char*> rakamSatirlari[] = {
        {&EdtKesilenModel, "EdtKesilenModel", "Kesilen Model Adedi"},
        {&EdtHareketGorenModel, "EdtHareketGorenModel", "Hareket Gören Model Adedi"},
        {&EdtTamamlananModel, "EdtTamamlananModel", "Tamamlanan Model Adedi"},
        {&EdtUretimAdedi, "EdtUretimAdedi", "Toplam Üretim Adedi"},
        {&EdtFireAdedi, "EdtFireAdedi", "Toplam Fire Adedi"},
        {&EdtSatilanAdet, "EdtSatilanAdet", "Toplam Satılan Adet"},
        {&EdtIstasyonHareketTutar, "EdtIstasyonHareketTutar", "Toplam İstasyon Hareket Tutarı"}};
    for (const auto& [alan, ad, baslik] : rakamSatirlari) {
        auto* e = new QLineEdit(cxGroupBox2);
        e->setObjectName(QLatin1String(ad));
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight);
        rakamlar->addRow(QString::fromUtf8(baslik), e);
        *alan = e;
    }
    lbKurEksik = new QLabel(cxGroupBox2);
    lbKurEksik->setObjectName(QStringLiteral("lbKurEksik"));
    rakamlar->addRow(lbKurEksik);
    m_govde->addLayout(rakamlar);

    secici = new UretimSutunSecici(cxGroupBox2, dbgTV, GerceklesenUretimService::kForm,
                                   QStringLiteral("Kayıt Tamamlanamadı!"));
    m_govde->addWidget(secici->kutu);

    connectGuarded(dbgTV, &GridView::rowDoubleClicked, this, [this](int row) { dbgTVCellDblClick(row); });
    izgaraDuzeni(dbgTV, kOzetBolum);
    izgaraDuzeni(dbgDetayTV, kDetayBolum);
}

// The table members are destroyed before the QWidget base deletes its child grids, so without
// detaching, the grids would point at freed tables for a while. The registration is cleared only
// if it still names this window, which leaves a newer instance registered.
TFGerceklesenUretim::~TFGerceklesenUretim()
{
    dbgTV->setTable(nullptr);
    dbgDetayTV->setTable(nullptr);
    if (Screens::instance(kSinif) == this)
        Screens::setInstance(kSinif, nullptr);
}

// The chooser is filled after the layouts are read, and the default period is set last. No query
// runs here; the user starts it with the show button, unlike in TFUretimFire.
void TFGerceklesenUretim::FormShow()
{
    TFBaseRaporDialog::FormShow();
    Screens::setInstance(kSinif, this);
    izgaraDuzenleriniOku();
    secici->doldur();
    donem->varsayilan();
}

void TFGerceklesenUretim::BtnGosterClick()
{
    // an invalid date throws here, before anything changes
    const QDate bas = donem->ilk(), bit = donem->son();
    GerceklesenUretimService(*Dm).ozet(bas, bit, *mt);
    Toplamlar(bas, bit);
}

void TFGerceklesenUretim::Toplamlar(const QDate& bas, const QDate& bit)
{
    const UretimRakamlari r = GerceklesenUretimService(*Dm).rakamlar(bas, bit);
    EdtKesilenModel->setText(QString::number(r.kesilenModel));
    EdtHareketGorenModel->setText(QString::number(r.hareketGorenModel));
    EdtTamamlananModel->setText(QString::number(r.tamamlananModel));
    EdtUretimAdedi->setText(fmt::formatFloat(bicim::kIkiHane, r.uretimAdedi));
    EdtFireAdedi->setText(fmt::formatFloat(bicim::kIkiHane, r.fireAdedi));
    EdtSatilanAdet->setText(fmt::formatFloat(bicim::kIkiHane, r.satilanAdet));
    EdtIstasyonHareketTutar->setText(fmt::formatFloat(bicim::kIkiHane, r.istasyonTutari));
    KurEksigi eksik;
    eksik.ekle(r.kurEksik);
    lbKurEksik->setText(eksik.metin());
}

// A row outside the table or a blank kind ends here without a query. The kind is passed on as the
// summary holds it, including HGM, a label that ozet itself sets and detay turns back into the
// matching query part.
void TFGerceklesenUretim::dbgTVCellDblClick(int row)
{
    if (row < 0 || row >= mt->rowCount())
        return;
    const QString tur = mt->value(row, QStringLiteral("TabloAdi")).toString().trimmed();
    if (tur.isEmpty())
        return;
    GerceklesenUretimService(*Dm).detay(donem->ilk(), donem->son(), tur, *mtDetay);
}

// ---- production waste -----------------------------------------------------------------

TFUretimFire::TFUretimFire(QWidget* parent)
    : TFUretimDonemRaporu(parent, "FUretimFire", QStringLiteral("Üretim Fire Hareketleri")),
      m_mt(std::make_unique<MemTable>())
{
    mt = m_mt.get();
    UretimFireService::alanlar(*mt);
    dbgTV = new GridView(cxGroupBox2, QStringLiteral("dbgTV"));
    // Pairs of field name and caption. The field names must match UretimFireService::alanlar
    // letter for letter, including FiraOrani, whose caption is spelled differently.
    const QList<QPair<const char*, const char*>> kolonlar{
        {"Tarih", "Tarih"},       {"HareketNo", "HNo"},        {"IstasyonKod", "IstasyonKod"},
        {"FasoncuKod", "Fasoncu"}, {"ModelKod", "ModelKod"},    {"Unvan", "Unvan"},
        {"FireMiktar", "FireMiktar"}, {"FiraOrani", "FireOranı"}, {"DefoMiktar", "DefoMiktar"},
        {"DefoOrani", "DefoOranı"}};
    for (const auto& [f, b] : kolonlar)
        dbgTV->addColumn(QStringLiteral("dbgTV") + QLatin1String(f), QLatin1String(f), QString::fromUtf8(b), 80);
    dbgTV->columnByField(QStringLiteral("DefoMiktar"))->setFooterSum(true);
    saltOkunur(dbgTV, mt);
    m_govde->addWidget(dbgTV, 1);
    secici = new UretimSutunSecici(cxGroupBox2, dbgTV, UretimFireService::kForm, QStringLiteral("İşlem başarısız."));
    m_govde->addWidget(secici->kutu);
    izgaraDuzeni(dbgTV, kFireBolum);
}

TFUretimFire::~TFUretimFire()
{
    dbgTV->setTable(nullptr);
    if (Screens::instance(kSinif) == this)
        Screens::setInstance(kSinif, nullptr);
}

// Runs the query at once, for today. varsayilan has to come first because the query reads the date
// boxes, and guarded wraps this direct call as connectGuarded wraps the one from the button.
void TFUretimFire::FormShow()
{
    TFBaseRaporDialog::FormShow();
    Screens::setInstance(kSinif, this);
    izgaraDuzenleriniOku();
    secici->doldur();
    donem->varsayilan();
    guarded([this] { BtnGosterClick(); });
}

// Both dates are parsed as arguments before liste is entered, so an invalid text throws while the
// grid still holds its old rows.
void TFUretimFire::BtnGosterClick()
{
    UretimFireService(*Dm).liste(donem->ilk(), donem->son(), *mt);
}

} // namespace talvo
