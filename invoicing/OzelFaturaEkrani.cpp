/*
 * Collects the filter, has the service list the invoices into the table `mt` and shows them in a
 * read-only grid. filtre() passes the widgets' raw texts and ticked codes on, and the service
 * parses them and fills `mt`. The double click and the Excel export then work from that same
 * table, without asking the database for the rows again. The constructor adds the table's fields
 * before it binds the grid, and FormShow() sets up the column lists and the dates once the form is
 * displayed.
 */
#include "invoicing/OzelFaturaEkrani.h"

#include "accounts/SutunSecici.h"
#include "core/Dm.h"
#include "invoicing/KontrolAdi.h"
#include "platform/CheckCombo.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "shell/GridYazdir.h"
#include "shell/IslemIlerleme.h"
#include "shell/ListeleDev.h"
#include "shell/MenuService.h"
#include "shell/Onizleme.h"
#include "shell/Screens.h"
#include "shell/TarihSecimi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace talvo {

namespace {

// Key given to izgaraDuzeni() for the grid; the column lists use formAdi() instead.
const QString kIzgara = QStringLiteral("OzelFaturaEkrani");

// What a double click needs for one kind: the Tip code of the row, the form number for the right
// check, the refusal text and the Fatura_Tip for the action. "FSN", "USN" and "FRN" have no entry,
// so rows of those kinds open nothing.
struct GenelFaturaTuru {
    const char* tip;
    int formNo;
    const char* mesaj;
    const char* faturaTip;
};

// The four kinds the general invoice opens from this screen.
const GenelFaturaTuru kGenelTurler[] = {
    {"SF", 161200, "Fatura Satış Ekranına Yetkiniz Bulunmamaktadır.", "Sevk"},
    {"SI", 161400, "Fatura Satış İade Ekranına Yetkiniz Bulunmamaktadır.", "SevkIade"},
    {"AF", 161100, "Fatura Alış Ekranına Yetkiniz Bulunmamaktadır.", "MalGiris"},
    {"AI", 161300, "Fatura Alış İade Ekranına Yetkiniz Bulunmamaktadır.", "AlisIade"},
};

} // namespace

TFOzelFaturaEkrani::TFOzelFaturaEkrani(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(formAdi());
    setWindowTitle(QStringLiteral("Özel Fatura Ekranı"));
    Tag = 167100;
    resize(1100, 620);
    // The fields have to exist before the grid is bound to `mt`. listele() calls alanlar() again,
    // which does nothing once there are fields.
    OzelFaturaEkraniService::alanlar(mt);
    auto* l = new QVBoxLayout(cxGroupBox1);

    auto* ust = new QHBoxLayout;
    tarihSecimiSatiri(cxGroupBox1, ust, *this);
    // Takes the member by reference, so after liste(chb_tip, ...) the pointer is set and entries
    // can be added to it.
    const auto liste = [&](CheckCombo*& c, const char* ad, const QString& etiket) {
        c = adli(new CheckCombo(cxGroupBox1), ad);
        ust->addWidget(new QLabel(etiket, cxGroupBox1));
        ust->addWidget(c);
    };
    liste(chb_tip, "chb_tip", QStringLiteral("Fatura Tip"));
    for (const auto& [ad, kod] : OzelFaturaEkraniService::turler())
        chb_tip->addEntry(kod, ad);
    liste(cb_FiltrePB, "cb_FiltrePB", QStringLiteral("Filtre PB"));
    for (const QString& pb : OzelFaturaEkraniService::paraBirimleri())
        cb_FiltrePB->addEntry(pb, pb);
    liste(cbDrm, "cbDrm", QStringLiteral("Drm"));
    for (const QString& d : OzelFaturaEkraniService::drmler())
        cbDrm->addEntry(d, d);
    ust->addStretch();
    l->addLayout(ust);

    auto* orta = new QHBoxLayout;
    cb_Bakiye = adli(new QCheckBox(QStringLiteral("TUTAR"), cxGroupBox1), "cb_Bakiye");
    edtBakiye1 = adli(new QLineEdit(cxGroupBox1), "edtBakiye1");
    EdtBakiye2 = adli(new QLineEdit(cxGroupBox1), "EdtBakiye2");
    chbStokKod = adli(new QCheckBox(QStringLiteral("ModelKod"), cxGroupBox1), "chbStokKod");
    EdtStokKod = adli(new QLineEdit(cxGroupBox1), "EdtStokKod");
    auto* secici = adli(new QToolButton(cxGroupBox1), "BtnStokKod");
    secici->setText(QStringLiteral("..."));
    BtnYazdir = adli(new QPushButton(QStringLiteral("GÖSTER"), cxGroupBox1), "BtnYazdir");
    BtnDokum = adli(new QPushButton(QStringLiteral("YAZDIR"), cxGroupBox1), "BtnDokum");
    BtnExcel = adli(new QPushButton(QStringLiteral("EXCEL"), cxGroupBox1), "BtnExcel");
    BtnDuzenle = adli(new QPushButton(QStringLiteral("DÜZENLE"), cxGroupBox1), "BtnDuzenle");
    BtnDuzenle->hide();
    BtnCikis = adli(new QPushButton(QStringLiteral("ÇIKIŞ"), cxGroupBox1), "BtnCikis");
    for (QWidget* w : std::initializer_list<QWidget*>{cb_Bakiye, edtBakiye1, EdtBakiye2, chbStokKod, EdtStokKod, secici,
                                                      BtnYazdir, BtnDokum, BtnExcel, BtnDuzenle, BtnCikis})
        orta->addWidget(w);
    // Position 6 lies behind the six filter widgets, so the stretch pushes the buttons to the
    // right. A widget added to the front part of the list above moves this number.
    orta->insertStretch(6);
    l->addLayout(orta);

    l->addLayout(sutunSeciciSatiri(cxGroupBox1, cbGorunen, cbGorunmeyen, cxButton1, cxButton2));

    dbgTV = new GridView(cxGroupBox1, QStringLiteral("dbgTV"));
    // The column name is "dbgTV" plus the field, and the caption is the field name itself.
    // `toplam` gives the column a footer sum and two decimals. HesapNo is a field of `mt` without
    // a column here.
    const struct {
        const char* alan;
        int genislik;
        bool toplam;
    } kolonlar[] = {{"SistemNo", 70, false},  {"FaturaNo", 90, false}, {"Tip", 40, false},     {"Tarih", 80, false},
                    {"CariNo", 80, false},    {"CariUnvan", 180, false}, {"Miktar", 80, true}, {"PB", 40, false},
                    {"Bf1", 90, false},       {"Bf2", 90, false},      {"T1", 90, true},       {"T2", 90, true},
                    {"KdvOran", 60, false},   {"KdvTutar", 90, true},  {"TopTutar", 100, true}, {"StokKod", 120, false},
                    {"HesapUnvan", 150, false}, {"T1TopTutar", 100, true}};
    for (const auto& k : kolonlar) {
        GridColumn* c = dbgTV->addColumn(QStringLiteral("dbgTV") + QString::fromLatin1(k.alan), QString::fromLatin1(k.alan),
                                         QString::fromLatin1(k.alan), k.genislik);
        c->setReadOnly(true);
        if (k.toplam) {
            c->setFooterSum(true);
            c->setDisplayFormat(QStringLiteral("###,##0.00"));
        }
    }
    dbgTV->setTable(&mt);
    dbgTV->setEditable(false);
    l->addWidget(dbgTV, 1);

    for (QRadioButton* rb : {cb_tarih, rb_gun, rb_ay})
        connectGuarded(rb, &QRadioButton::clicked, this, [this] { cb_tarihClick(); });
    connectGuarded(chb_tip, &CheckCombo::checksChanged, this, [this] { chb_tipPropertiesChange(); });
    connectGuarded(cb_Bakiye, &QCheckBox::clicked, this, [this] { cb_BakiyeClick(); });
    connectGuarded(chbStokKod, &QCheckBox::clicked, this, [this] { chbStokKodClick(); });
    connectGuarded(secici, &QToolButton::clicked, this, [this] { EdtStokKodPropertiesButtonClick(); });
    connectGuarded(BtnYazdir, &QPushButton::clicked, this, [this] { BtnYazdirClick(); });
    connectGuarded(BtnDokum, &QPushButton::clicked, this, [this] { BtnDokumClick(); });
    connectGuarded(BtnExcel, &QPushButton::clicked, this, [this] { BtnExcelClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
    connectGuarded(cxButton1, &QPushButton::clicked, this, [this] { cxButton1Click(); });
    connectGuarded(cxButton2, &QPushButton::clicked, this, [this] { cxButton2Click(); });
    connectGuarded(dbgTV, &GridView::rowDoubleClicked, this, [this](int row) { dbgTVCellDblClick(row); });
    // Both boxes start unticked, and their signal comes with a click only, so the handlers run
    // once here to disable the amount and stock edits.
    cb_BakiyeClick();
    chbStokKodClick();
    izgaraDuzeni(dbgTV, kIzgara);
}

TFOzelFaturaEkrani::~TFOzelFaturaEkrani()
{
    // `mt` is a value member and dies right after this body, while the grid is a child widget that
    // the base class deletes later. Unbinding keeps the grid from pointing at a dead table in
    // between.
    dbgTV->setTable(nullptr);
}

void TFOzelFaturaEkrani::FormShow()
{
    TFBaseForm::FormShow();
    izgaraDuzenleriniOku();
    sutunSeciciDoldur(dbgTV, cbGorunen, cbGorunmeyen, formAdi());
    cb_tarih->setChecked(true);
    // setChecked() does not emit clicked, so the handler is called by hand.
    cb_tarihClick();
    // Both ends get the same day, so the first listing covers one day unless the user changes it.
    const QString bugun = TDm::GetSqlDate().toString(QStringLiteral("dd.MM.yyyy"));
    EdtTarih1->setText(bugun);
    EdtTarih2->setText(bugun);
}

void TFOzelFaturaEkrani::cb_tarihClick()
{
    tarihSecimiUygula(*this);
}

void TFOzelFaturaEkrani::chb_tipPropertiesChange()
{
    // "HEPSI" ticks every kind; unticking it leaves the others
    if (!chb_tip->isChecked(QStringLiteral("HEPSI")))
        return;
    // "HEPSI" is still ticked during the loop, so a checksChanged sent by setChecked() would start
    // this handler again.
    const QSignalBlocker b(chb_tip);
    for (int i = 0; i < chb_tip->entryCount(); ++i)
        chb_tip->setChecked(chb_tip->entryCode(i), true);
}

void TFOzelFaturaEkrani::cb_BakiyeClick()
{
    edtBakiye1->setEnabled(cb_Bakiye->isChecked());
    EdtBakiye2->setEnabled(cb_Bakiye->isChecked());
}

void TFOzelFaturaEkrani::chbStokKodClick()
{
    EdtStokKod->setEnabled(chbStokKod->isChecked());
}

void TFOzelFaturaEkrani::EdtStokKodPropertiesButtonClick()
{
    ListeleDevAlana(EdtStokKod, QStringLiteral("select Distinct(modelkod) as modelkod,Unvan From sss_kr_modelkart"),
                    QStringLiteral("modelkod"), QStringLiteral("50,150"));
}

// Copies the widgets without judging them. Dates and amounts stay text here, and listele() throws
// when one cannot be read. The amounts and the model codes count only with their flag set, so text
// left in a disabled edit has no effect.
OzelFaturaFiltre TFOzelFaturaEkrani::filtre() const
{
    OzelFaturaFiltre f;
    f.tarih1 = EdtTarih1->text();
    f.tarih2 = EdtTarih2->text();
    f.tipler = chb_tip->checkedCodes();
    f.pbler = cb_FiltrePB->checkedCodes();
    f.drm = cbDrm->checkedCodes();
    f.tutarVar = cb_Bakiye->isChecked();
    f.tutar1 = edtBakiye1->text();
    f.tutar2 = EdtBakiye2->text();
    f.stokVar = chbStokKod->isChecked();
    f.modelKod = EdtStokKod->text();
    return f;
}

void TFOzelFaturaEkrani::BtnYazdirClick()
{
    IslemIlerleme ilerleme(QStringLiteral("Fatura listesi hazırlanıyor..."), this);
    // The service object lives for this one call. The lambda passes the position and the total on
    // to `ilerleme` and hands back its answer, where false stops the listing.
    OzelFaturaEkraniService(*Dm).listele(filtre(), mt, [&](int k, int t) { return ilerleme(k, t); });
}

void TFOzelFaturaEkrani::sutunTasi(bool goster)
{
    // Gets the same combos and the same formAdi() as sutunSeciciDoldur() in FormShow(), so the two
    // calls have to be changed together.
    sutunTasiKayitli(dbgTV, cbGorunen, cbGorunmeyen, formAdi(), goster);
}

// Opens the general invoice for a grid row. The row's Tip picks the entry: "SF" asks for the right
// 161200 and opens with Fatura_Tip "Sevk", "AI" asks for 161300 and opens with "AlisIade". A Tip
// without an entry runs through the loop and does nothing.
void TFOzelFaturaEkrani::dbgTVCellDblClick(int row)
{
    if (row < 0 || row >= mt.rowCount())
        return;
    const QString tip = mt.value(row, QStringLiteral("Tip")).toString().trimmed();
    for (const GenelFaturaTuru& t : kGenelTurler) {
        if (tip != QLatin1String(t.tip))
            continue;
        if (!Dm->YetkisiVarmi(Dm->glbKullaniciAdi, t.formNo)) {
            Dialogs::showMessage(QString::fromUtf8(t.mesaj));
            return;
        }
        // While a general invoice is registered as open, the double click ends here without a
        // message and before the session value below changes.
        if (Screens::instance(QStringLiteral("TFrmSerbestFatura")))
            return;
        // Set before the action runs, so that the invoice form finds the kind of this row in the
        // session.
        menuSession().glbFaturaHareketTip = tip;
        Screens::runAction(QStringLiteral("SerbestFaturaAc"),
                           {{QStringLiteral("Fatura_Tip"), QString::fromLatin1(t.faturaTip)},
                            {QStringLiteral("Tip"), tip},
                            {QStringLiteral("DefaultSistemNo"), mt.value(row, QStringLiteral("SistemNo")).toString()},
                            {QStringLiteral("FormNo"), t.formNo}});
        return;
    }
}

void TFOzelFaturaEkrani::BtnDokumClick()
{
    gridYazdir(*dbgTV, windowTitle(), this);
}

void TFOzelFaturaEkrani::BtnExcelClick()
{
    const QString yol = OzelFaturaEkraniService::excelYolu(Dm->VeriYolu);
    IslemIlerleme ilerleme(QStringLiteral("Excel dosyası hazırlanıyor..."), this);
    // Writes the rows that `mt` holds now. A filter changed after the last "GÖSTER" has no effect
    // on the workbook.
    const bool yazildi = OzelFaturaEkraniService::excelYaz(mt, yol, [&](int k, int t) { return ilerleme(k, t); });
    // The progress display is closed before the finished file is opened. After a cancel `yazildi`
    // is false and no file is opened.
    ilerleme.kapat();
    if (yazildi)
        TFOnizleme::dosyaAcici()(yol);
}

} // namespace talvo
