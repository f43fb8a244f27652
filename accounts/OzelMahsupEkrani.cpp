/*
 * Builds a list screen for the vouchers of a date range and keeps its grid, column lists and date
 * boxes in step. The constructor makes the widgets, gives AnaSorgu its fields and binds the grid
 * to it; FormShow then hides the user's hidden columns, sets both dates to today and loads the
 * list. BtnGosterClick refills AnaSorgu from the two date texts through OzelMahsupService. A
 * column move goes to the database first and to the screen after that, so a failed store leaves
 * the screen as it was.
 */
#include "accounts/OzelMahsupEkrani.h"

#include "accounts/OzelMahsupService.h"
#include "accounts/SutunSecici.h"
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "shell/GridYazdir.h"
#include "shell/Screens.h"
#include "shell/TarihSecimi.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

namespace talvo {

namespace {

const QString kIzgara = QStringLiteral("OzelMahsupEkrani");
constexpr int kSerbestFisYetkisi = 172800;

} // namespace

TFOzelMahsupEkrani::TFOzelMahsupEkrani(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(formAdi());
    setWindowTitle(QStringLiteral("Özel Mahsup Ekranı"));
    Tag = 175600;
    resize(1000, 560);
    auto* layout = new QVBoxLayout(cxGroupBox1);
    auto* ust = new QHBoxLayout;
    tarihSecimiSatiri(cxGroupBox1, ust, *this);
    // Set before valueChanged is connected below, so ed_gunPropertiesChange does not run while the
    // form is still being built.
    ed_gun->setValue(7);
    // An empty masked field reads as "..", not as an empty string; listele refuses that text as no
    // date.
    for (QLineEdit* e : {EdtTarih1, EdtTarih2})
        e->setInputMask(QStringLiteral("99.99.9999;_"));
    BtnGoster = new QPushButton(cxGroupBox1);
    BtnGoster->setObjectName(QStringLiteral("BtnGoster"));
    BtnGoster->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    ust->addWidget(BtnGoster);
    ust->addStretch();
    layout->addLayout(ust);

    auto* sutunlar = new QHBoxLayout;
    cbGorunen = new QComboBox(cxGroupBox1);
    cbGorunen->setObjectName(QStringLiteral("cbGorunen"));
    cbGorunmeyen = new QComboBox(cxGroupBox1);
    cbGorunmeyen->setObjectName(QStringLiteral("cbGorunmeyen"));
    cxButton1 = new QPushButton(QStringLiteral(">>>"), cxGroupBox1);
    cxButton1->setObjectName(QStringLiteral("cxButton1"));
    cxButton2 = new QPushButton(QStringLiteral("<<<"), cxGroupBox1);
    cxButton2->setObjectName(QStringLiteral("cxButton2"));
    BtnYazdir = new QPushButton(QStringLiteral("Yazdır"), cxGroupBox1);
    BtnYazdir->setObjectName(QStringLiteral("BtnYazdir"));
    BtnCikis = new QPushButton(QStringLiteral("Çıkış"), cxGroupBox1);
    BtnCikis->setObjectName(QStringLiteral("BtnCikis"));
    sutunlar->addWidget(new QLabel(QStringLiteral("GÖRÜNEN ALANLAR"), cxGroupBox1));
    sutunlar->addWidget(cbGorunen, 1);
    sutunlar->addWidget(cxButton1);
    sutunlar->addWidget(cxButton2);
    sutunlar->addWidget(new QLabel(QStringLiteral("GÖRÜNMEYEN ALANLAR"), cxGroupBox1));
    sutunlar->addWidget(cbGorunmeyen, 1);
    sutunlar->addStretch();
    sutunlar->addWidget(BtnYazdir);
    sutunlar->addWidget(BtnCikis);
    layout->addLayout(sutunlar);

    OzelMahsupService::alanlar(AnaSorgu);
    dbgTV = new GridView(cxGroupBox1, QStringLiteral("dbgTV"));
    const struct {
        const char* alan;
        const char* baslik;
        int genislik;
    } kolonlar[] = {{"HareketNo", "Hareket No", 80}, {"Tarih", "Tarih", 80},         {"Aciklama", "Açıklama", 160},
                    {"Drm", "Drm", 40},              {"ParaBirimi", "Pb", 40},        {"HesapNo", "Hesap No", 100},
                    {"HesapUnvan", "Hesap Ünvan", 160}, {"DetAciklama", "Detay Açıklama", 160},
                    {"Borc", "Borç", 90},            {"Alacak", "Alacak", 90}};
    // A column's name joins the grid's name and the field's, such as dbgTVBorc. The titles hold
    // Turkish letters and are read as UTF-8.
    for (const auto& k : kolonlar)
        dbgTV->addColumn(QStringLiteral("dbgTV") + QString::fromLatin1(k.alan), QString::fromLatin1(k.alan),
                         QString::fromUtf8(k.baslik), k.genislik);
    dbgTV->setTable(&AnaSorgu);
    dbgTV->setEditable(false);
    layout->addWidget(dbgTV, 1);

    // One handler serves the three buttons because it reads their state itself. setChecked does
    // not emit clicked, so FormShow has to call the handler by hand.
    for (QRadioButton* rb : {cb_tarih, rb_gun, rb_ay})
        connectGuarded(rb, &QRadioButton::clicked, this, [this] { cb_tarihClick(); });
    connectGuarded(ed_gun, &QSpinBox::valueChanged, this, [this] { ed_gunPropertiesChange(); });
    connectGuarded(BtnGoster, &QPushButton::clicked, this, [this] { BtnGosterClick(); });
    connectGuarded(dbgTV, &GridView::rowDoubleClicked, this, [this](int row) { dbgTVCellDblClick(row); });
    connectGuarded(cxButton1, &QPushButton::clicked, this, [this] { cxButton1Click(); });
    connectGuarded(cxButton2, &QPushButton::clicked, this, [this] { cxButton2Click(); });
    connectGuarded(BtnYazdir, &QPushButton::clicked, this, [this] { BtnYazdirClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
    izgaraDuzeni(dbgTV, kIzgara);
}

TFOzelMahsupEkrani::~TFOzelMahsupEkrani()
{
    // AnaSorgu is a member and is destroyed before the base class deletes its child widgets, so
    // the grid would outlive its table. Unbinding it here keeps it from reaching a destroyed one.
    dbgTV->setTable(nullptr);
}

void TFOzelMahsupEkrani::FormShow()
{
    TFBaseForm::FormShow();
    izgaraDuzenleriniOku();
    cbGorunen->clear();
    cbGorunmeyen->clear();
    // The names all start in the visible list and the loop below moves the hidden ones over. It
    // goes through the grid's columns, so a stored name with no matching column is ignored.
    for (GridColumn* c : dbgTV->columns())
        cbGorunen->addItem(c->objectName());
    const QSet<QString> gizli = OzelMahsupService(*Dm).gizliSutunlar(formAdi(), Dm->glbKullaniciAdi);
    for (GridColumn* c : dbgTV->columns()) {
        if (!gizli.contains(c->objectName()))
            continue;
        cbGorunen->removeItem(cbGorunen->findText(c->objectName()));
        cbGorunmeyen->addItem(c->objectName());
        c->setVisible(false);
    }
    cbGorunen->setCurrentIndex(cbGorunen->count() > 0 ? 0 : -1);
    cbGorunmeyen->setCurrentIndex(cbGorunmeyen->count() > 0 ? 0 : -1);
    cb_tarih->setChecked(true);
    cb_tarihClick();
    // The choice set above leaves the date texts alone, so both are filled here and the first
    // listing covers today.
    const QString bugun = TDm::GetSqlDate().toString(QStringLiteral("dd.MM.yyyy"));
    EdtTarih1->setText(bugun);
    EdtTarih2->setText(bugun);
    BtnGosterClick();
}

void TFOzelMahsupEkrani::BtnGosterClick()
{
    try {
        OzelMahsupService(*Dm).listele(EdtTarih1->text(), EdtTarih2->text(), AnaSorgu);
    } catch (const Abort&) {
        throw;
    } catch (const Error& e) {
        // listele reads the dates before it touches the table, so after a wrong date the former
        // rows would still stand under dates they do not belong to.
        AnaSorgu.clear();
        Dialogs::showMessage(failureText(QStringLiteral("Liste alınamadı."), e));
    }
}

void TFOzelMahsupEkrani::cb_tarihClick()
{
    tarihSecimiUygula(*this);
}

void TFOzelMahsupEkrani::ed_gunPropertiesChange()
{
    sonGunleriYaz(*this);
}

void TFOzelMahsupEkrani::dbgTVCellDblClick(int row)
{
    if (row < 0 || row >= AnaSorgu.rowCount())
        return;
    // without the voucher's right nothing happens, silently
    if (!Dm->YetkisiVarmi(Dm->glbKullaniciAdi, kSerbestFisYetkisi))
        return;
    // With a voucher form already open the action is not run, yet the list is still read again.
    // The number is taken before that, since a reload may put another voucher at this index.
    if (!Screens::instance(QStringLiteral("TFrmSerbestFis")))
        Screens::runAction(QStringLiteral("SerbestFisAc"),
                           {{QStringLiteral("HareketNo"), AnaSorgu.value(row, QStringLiteral("HareketNo")).toString()}});
    // the voucher may have changed or gone
    BtnGosterClick();
}

void TFOzelMahsupEkrani::sutunTasi(bool goster)
{
    QComboBox* kaynak = goster ? cbGorunmeyen : cbGorunen;
    QComboBox* hedef = goster ? cbGorunen : cbGorunmeyen;
    // Kept as a copy, because removeItem below changes the current text. With an empty source list
    // it is empty, the store throws, and the method returns before removing anything.
    const QString sutun = kaynak->currentText();
    try {
        OzelMahsupService(*Dm).sutunGorunurlugu(formAdi(), sutun, goster, Dm->glbKullaniciAdi);
    } catch (const Abort&) {
        throw;
    } catch (const Error& e) {
        Dialogs::showMessage(failureText(QStringLiteral("Kayıt Tamamlanamadı!"), e));
        return;
    }
    kaynak->removeItem(kaynak->currentIndex());
    // addItem appends, so a moved name stands last until FormShow fills the lists again in grid
    // order.
    hedef->addItem(sutun);
    if (GridColumn* c = dbgTV->columnByName(sutun))
        c->setVisible(goster);
    cbGorunen->setCurrentIndex(cbGorunen->count() > 0 ? 0 : -1);
    cbGorunmeyen->setCurrentIndex(cbGorunmeyen->count() > 0 ? 0 : -1);
}

void TFOzelMahsupEkrani::BtnYazdirClick()
{
    gridYazdir(*dbgTV, windowTitle(), this);
}

} // namespace talvo
