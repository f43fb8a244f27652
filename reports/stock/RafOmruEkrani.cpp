/*
 * Shows how long stock stays in a chosen warehouse, model by model, and opens a detail window for
 * a row. RafOmruService reads the rows into mt, on which the grid, the printout and the workbook
 * draw. Which columns show is stored per user: FormShow loads that choice before the grid layouts,
 * and the two arrow buttons change it in the database first and on the screen afterwards. The
 * detail window takes its two codes from the double-clicked row and reads its own table when it
 * shows.
 */
#include "reports/stock/RafOmruEkrani.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/Settings.h"
#include "reports/stock/RafOmruService.h"
#include "shell/FormAraclari.h"
#include "shell/GridYazdir.h"
#include "shell/IslemIlerleme.h"
#include "shell/ListeleDev.h"
#include "shell/Onizleme.h"
#include "shell/RaporKitabi.h"
#include "shell/Screens.h"
#include "shell/SutunListeleri.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>

namespace talvo {

namespace {

// kFormAdi is also the key of the stored column choice, and kBolum that of the grid layout;
// renaming either loses sight of what users have saved.
const QString kSinif = QStringLiteral("TFRafOmruEkrani");
const QString kFormAdi = QStringLiteral("FRafOmruEkrani");
const QString kBolum = QStringLiteral("RafOmruEkrani");
const QString kHata = QStringLiteral("Kayıt Tamamlanamadı!");
const QString kKitap = QStringLiteral("RafOmru.xlsx");

// Falls back to the general data folder when there is no data module or it names no path. Callers
// join the file name on directly, so the folder must end with a separator.
QString veriKlasoru()
{
    return Dm && !Dm->VeriYolu.isEmpty() ? Dm->VeriYolu : Paths::dataFolder();
}

} // namespace

TFRafOmruEkrani::TFRafOmruEkrani(QWidget* parent) : TFBaseRaporDialog(parent)
{
    setObjectName(kFormAdi);
    setWindowTitle(QStringLiteral("Raf Ömrü Ekranı"));
    resize(1100, 640);
    BtnYazdir->setText(QStringLiteral("Yazdır"));
    BtnCikis->setText(QStringLiteral("Çıkış"));
    BtnDuzenle->hide();
    BtnExcel = new QPushButton(QStringLiteral("Excel"), cxGroupBox3);
    BtnExcel->setObjectName(QStringLiteral("BtnExcel"));
    BtnExcel->setToolTip(QStringLiteral("excel"));
    // Relies on the base dialog having given cxGroupBox3 a QHBoxLayout; the cast does not check
    // it.
    auto* ust = static_cast<QHBoxLayout*>(cxGroupBox3->layout());
    ust->insertWidget(ust->indexOf(BtnYazdir) + 1, BtnExcel);

    auto* govde = new QVBoxLayout(cxGroupBox2);
    auto* satir = new QHBoxLayout;
    chb_DepoKod = new QCheckBox(QStringLiteral("DepoKod"), cxGroupBox2);
    chb_DepoKod->setObjectName(QStringLiteral("chb_DepoKod"));
    EdtDepoNo = adliEdit(cxGroupBox2, "EdtDepoNo");
    EdtDepoNo->setReadOnly(true);
    QAction* ara = aramaDugmesi(EdtDepoNo, "EdtDepoNoDugme");
    ara->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    BtnGoster = new QPushButton(cxGroupBox2);
    BtnGoster->setObjectName(QStringLiteral("BtnGoster"));
    BtnGoster->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    BtnGoster->setToolTip(QStringLiteral("Göster"));
    satir->addWidget(chb_DepoKod);
    satir->addWidget(EdtDepoNo, 1);
    satir->addWidget(BtnGoster);
    auto* l1 = new QLabel(QStringLiteral("Görünen Alanlar"), cxGroupBox2);
    l1->setObjectName(QStringLiteral("cxLabel1"));
    cbGorunen = new QComboBox(cxGroupBox2);
    cbGorunen->setObjectName(QStringLiteral("cbGorunen"));
    cxButton1 = new QPushButton(QStringLiteral(">>>"), cxGroupBox2);
    cxButton1->setObjectName(QStringLiteral("cxButton1"));
    cxButton2 = new QPushButton(QStringLiteral("<<<"), cxGroupBox2);
    cxButton2->setObjectName(QStringLiteral("cxButton2"));
    auto* l2 = new QLabel(QStringLiteral("Görünmeyen Alanlar"), cxGroupBox2);
    l2->setObjectName(QStringLiteral("cxLabel2"));
    cbGorunmeyen = new QComboBox(cxGroupBox2);
    cbGorunmeyen->setObjectName(QStringLiteral("cbGorunmeyen"));
    // Only the two combos stretch; labels and buttons keep their natural width.
    for (QWidget* w : std::initializer_list<QWidget*>{l1, cbGorunen, cxButton1, cxButton2, l2, cbGorunmeyen})
        satir->addWidget(w, qobject_cast<QComboBox*>(w) ? 1 : 0);
    govde->addLayout(satir);

    // Must run before the column loop, which looks up each field's display format in mt.
    RafOmruService::alanlar(mt);
    dbgTV = new GridView(cxGroupBox2, QStringLiteral("dbgTV"));
    dbgTV->setObjectName(QStringLiteral("dbgTV"));
    dbgTV->setTable(&mt);
    // A null title means the column is headed by its field name.
    struct Sutun {
        const char* alan;
        const char* baslik;
    };
    static const Sutun sutunlar[] = {
        {"RecId", nullptr},         {"DepoKod", nullptr},        {"ModelKod", nullptr},
        {"ModelUnvan", "Unvan"},    {"IlkGirisTarih", nullptr},  {"GirenMiktar", "IlkGirenMiktar"},
        {"IlkCikisTarih", nullptr}, {"CikanMiktar", "IlkCikanMiktar"}, {"RafOmru", "RafOmruSuresi"},
        {"SatisSuresi", "IlkSatisSuresi"}, {"ToplamGiren", nullptr}, {"ToplamCikan", nullptr},
        {"SonCikisTarih", "SonHareketTarihi"}, {"KalanSure", "SonHareketSuresi"},
        {"KaldigiSure", "DepodaKaldığıSure"}, {"SonSatisSuresi", "SatisSuresi"}, {"KalanMiktar", nullptr},
        {"UMG", nullptr},           {"NAKIL", nullptr},          {"SAYIM", nullptr},
        {"OrtGirisTarih", nullptr}, {"OrtCikisTarih", nullptr},  {"OK1", nullptr},
        {"OK2", nullptr},           {"OK3", nullptr},            {"OK4", nullptr},
        {"OK5", nullptr},           {"SonGirisTarih", nullptr},  {"SonGirenMiktar", nullptr}};
    for (const Sutun& s : sutunlar) {
        const QString alan = QLatin1String(s.alan);
        // The object name is "dbgTV" plus the field, such as "dbgTVDepoKod". The stored column
        // choice refers to columns by this name, so renaming a field here leaves its stored row
        // without a column.
        GridColumn* c = dbgTV->addColumn(QStringLiteral("dbgTV") + alan, alan,
                                         s.baslik ? QString::fromUtf8(s.baslik) : alan, 90);
        // A field mt does not know still gets its column, just without a format.
        const int i = mt.fieldIndex(alan);
        if (i >= 0 && !mt.field(i).displayFormat.isEmpty())
            c->setDisplayFormat(mt.field(i).displayFormat);
    }
    // Hidden only to begin with: once FormShow has read the stored choice, a row for this column
    // decides.
    dbgTV->columnByName(QStringLiteral("dbgTVRecId"))->setVisible(false);
    for (const char* f : {"GirenMiktar", "CikanMiktar", "ToplamGiren", "ToplamCikan", "KalanMiktar"}) {
        GridColumn* c = dbgTV->columnByField(QLatin1String(f));
        c->setFooterSum(true);
        c->setFooterFormat(QStringLiteral("###,##0.00"));
    }
    QFont baslik(QStringLiteral("Arial"));
    baslik.setBold(true);
    dbgTV->view()->header()->setFont(baslik);
    govde->addWidget(dbgTV, 1);

    connectGuarded(chb_DepoKod, &QCheckBox::toggled, this, [this] { chb_DepoKodClick(); });
    connectGuarded(ara, &QAction::triggered, this, [this] { EdtDepoNoPropertiesButtonClick(); });
    connectGuarded(BtnGoster, &QPushButton::clicked, this, [this] { Yenile(); });
    connectGuarded(cxButton1, &QPushButton::clicked, this, [this] { sutunTasi(false); });
    connectGuarded(cxButton2, &QPushButton::clicked, this, [this] { sutunTasi(true); });
    connectGuarded(BtnYazdir, &QPushButton::clicked, this, [this] { BtnYazdirClick(); });
    connectGuarded(BtnExcel, &QPushButton::clicked, this, [this] { BtnExcelClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
    connectGuarded(dbgTV, &GridView::rowDoubleClicked, this, [this](int) { dbgTVCellDblClick(); });
    // The box starts unticked and has sent no signal yet, so the field is disabled by hand once.
    chb_DepoKodClick();
    izgaraDuzeni(dbgTV, kBolum);
}

TFRafOmruEkrani::~TFRafOmruEkrani()
{
    Screens::releaseInstance(kSinif, this);
}

// The layouts are read only after the column choice has loaded. If that fails, m_duzenYuklendi
// stays false and marks that the grid still has its built-in layout.
void TFRafOmruEkrani::FormShow()
{
    TFBaseRaporDialog::FormShow();
    Screens::setInstance(kSinif, this);
    if (gorunurlukHazirla() && Dm) {
        izgaraDuzenleriniOku();
        m_duzenYuklendi = true;
    }
}

void TFRafOmruEkrani::FormClose()
{
    // a layout never loaded is not written over the stored one
    if (m_duzenYuklendi)
    TFBaseRaporDialog::FormClose();
}

// Fills both combos and sets the columns from the user's stored choice. The combos are emptied
// first, so a failed read leaves them empty and returns false after a message; without Dm nothing
// is touched.
bool TFRafOmruEkrani::gorunurlukHazirla()
{
    if (!Dm)
        return false;
    cbGorunen->clear();
    cbGorunmeyen->clear();
    RafOmruService servis(*Dm);
    QList<std::pair<QString, int>> satirlar;
    try {
        satirlar = servis.gorunurluk(kFormAdi, Dm->glbKullaniciAdi);
        // A user without stored rows gets one for each grid column. They are then read back, so
        // the combos show what the database really holds.
        if (satirlar.isEmpty()) {
            QStringList adlar;
            for (GridColumn* c : dbgTV->columns())
                adlar << c->objectName();
            servis.tohumla(kFormAdi, adlar, Dm->glbKullaniciAdi);
            satirlar = servis.gorunurluk(kFormAdi, Dm->glbKullaniciAdi);
        }
    } catch (const Abort&) {
        // An Abort goes on to the caller without a message; other errors are shown below.
        throw;
    } catch (const Error& e) {
        Dialogs::showMessage(failureText(kHata, e));
        return false;
    }
    for (const auto& [ad, gorunur] : satirlar) {
        // Any value but 0 and 1 is passed over: the column keeps its present state and appears in
        // neither combo.
        if (gorunur != 0 && gorunur != 1)
            continue;
        // A stored name that matches no column, for example one since removed from the grid, is
        // ignored.
        for (GridColumn* c : dbgTV->columns()) {
            if (c->objectName() != ad)
                continue;
            (gorunur == 1 ? cbGorunen : cbGorunmeyen)->addItem(ad);
            c->setVisible(gorunur == 1);
        }
    }
    ilkSutunlariSec(cbGorunen, cbGorunmeyen);
    return true;
}

// Moves the selected column from one combo to the other. The database is changed first, so if that
// fails the combos and the grid stay as they were and still agree with the stored choice.
void TFRafOmruEkrani::sutunTasi(bool goster)
{
    QComboBox* kaynak = goster ? cbGorunmeyen : cbGorunen;
    QComboBox* hedef = goster ? cbGorunen : cbGorunmeyen;
    const QString sutun = kaynak->currentText();
    try {
        // An empty source combo is raised as an error so that it ends in the same message as a
        // failed write.
        if (sutun.isEmpty())
            throw Error(QStringLiteral("Seçili alan yok."), QStringLiteral("EDatabaseError"));
        RafOmruService(*Dm).tasi(kFormAdi, sutun, goster, Dm->glbKullaniciAdi);
    } catch (const Abort&) {
        throw;
    } catch (const Error& e) {
        Dialogs::showMessage(failureText(kHata, e));
        return;
    }
    hedef->addItem(sutun);
    // Only the target combo has changed so far, so the current index still points to the moved
    // column.
    kaynak->removeItem(kaynak->currentIndex());
    for (GridColumn* c : dbgTV->columns())
        if (c->objectName() == sutun)
            c->setVisible(goster);
    // Run again because the removal may have left the source combo on another entry, or on none.
    ilkSutunlariSec(cbGorunen, cbGorunmeyen);
}

void TFRafOmruEkrani::chb_DepoKodClick()
{
    EdtDepoNo->setEnabled(chb_DepoKod->isChecked());
}

// The filter follows "and ", so GetDepoKartFiltre has to return a complete condition for the
// statement to be valid.
void TFRafOmruEkrani::EdtDepoNoPropertiesButtonClick()
{
    if (!Dm)
        return;
    ListeleDevAlana(EdtDepoNo,
                    QStringLiteral("select DepoKod From sss_kr_depo where 1=1 and ") +
                        Dm->GetDepoKartFiltre(QStringLiteral("DepoKod")),
                    QStringLiteral("DepoKod"), QStringLiteral("100"));
}

// Without a warehouse code nothing is calculated and the rows already shown stay; the user is led
// to the field instead.
void TFRafOmruEkrani::Yenile()
{
    if (EdtDepoNo->text().isEmpty()) {
        Dialogs::showMessage(QStringLiteral("DepoKod Seçiniz!"));
        // Ticking comes before the focus: the toggled signal runs chb_DepoKodClick at once and
        // enables the field, and a disabled field could not take the focus.
        if (!chb_DepoKod->isChecked())
            chb_DepoKod->setChecked(true);
        EdtDepoNo->setFocus();
        return;
    }
    if (!Dm)
        throw Error(QStringLiteral("Veritabanı açık değil."));
    IslemIlerleme ilerleme(QStringLiteral("Raf ömrü hesaplanıyor..."), this);
    // The date comes from GetSqlDate rather than from the form. The progress object's answer is
    // handed back for each step, which is how a cancel reaches the service.
    RafOmruService(*Dm).yenile(EdtDepoNo->text(), TDm::GetSqlDate(), mt,
                               [&ilerleme](int i, int n) { return ilerleme(i, n); });
    ilerleme.kapat();
}

void TFRafOmruEkrani::BtnYazdirClick()
{
    gridYazdir(*dbgTV, windowTitle(), this);
}

void TFRafOmruEkrani::BtnExcelClick()
{
    // The same path is written and then opened, so the viewer gets the file just made from the
    // rows in mt.
    const QString yol = veriKlasoru() + kKitap;
    kitabiYerineYaz(RafOmruService::kitap(mt), yol);
    TFOnizleme::dosyaAcici()(yol);
}

// Works on the grid's current row and not on the number sent with the signal. The bounds test
// covers an empty list and a double click with no row selected.
void TFRafOmruEkrani::dbgTVCellDblClick()
{
    const int r = dbgTV->currentRow();
    if (r < 0 || r >= mt.rowCount())
        return;
    TFRafOmruDetay d(this);
    // Both codes must be set before exec(), because the detail window reads as soon as it shows.
    d.DepoKod = mt.value(r, QStringLiteral("DepoKod")).toString();
    d.ModelKod = mt.value(r, QStringLiteral("ModelKod")).toString();
    d.exec();
}

TFRafOmruDetay::TFRafOmruDetay(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FRafOmruDetay"));
    setWindowTitle(QStringLiteral("Raf Ömrü Detay"));
    resize(420, 420);
    // As in the main window, the table gets its fields before the grid is bound to it.
    RafOmruService::detayAlanlari(mt);
    auto* l = new QVBoxLayout(cxGroupBox1);
    dbgDBTV = new GridView(cxGroupBox1, QStringLiteral("dbgDBTV"));
    dbgDBTV->setObjectName(QStringLiteral("dbg"));
    dbgDBTV->setTable(&mt);
    dbgDBTV->addColumn(QStringLiteral("dbgDBTVTabloAdi"), QStringLiteral("TabloAdi"), QStringLiteral("TabloAdi"), 100);
    dbgDBTV->addColumn(QStringLiteral("dbgDBTVTarih"), QStringLiteral("Tarih"), QStringLiteral("Tarih"), 120);
    GridColumn* m = dbgDBTV->addColumn(QStringLiteral("dbgDBTVMiktar"), QStringLiteral("Miktar"), QStringLiteral("Miktar"), 120);
    m->setDisplayFormat(QStringLiteral("###,##0.00"));
    // The footer adds up Miktar over all the rows shown for the model in this warehouse.
    m->setFooterSum(true);
    m->setFooterFormat(QStringLiteral("###,##0.00"));
    QFont f = dbgDBTV->font();
    f.setFamily(QStringLiteral("Tahoma"));
    f.setBold(true);
    dbgDBTV->setFont(f);
    l->addWidget(dbgDBTV);
}

// The read belongs here and not in the constructor, where DepoKod and ModelKod are still empty.
// Without Dm the window opens with no rows.
void TFRafOmruDetay::FormShow()
{
    TFBaseForm::FormShow();
    // a failing read is shown; the window stays and closes as always
    if (Dm)
        guarded([this] { RafOmruService(*Dm).detay(DepoKod, ModelKod, mt); });
}

} // namespace talvo
