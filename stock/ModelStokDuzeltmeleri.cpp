/*
 * Shows model or stock cards in an editable grid and hands the work on them to
 * ModelStokDuzeltmeService. Everything meets in mt: listing and sheet import fill it, the grid
 * edits it, and the write and delete buttons pass it back to the service. The constructor builds
 * the controls and connects them, while FormShow loads the choices from the database on every
 * showing. cbSecenek decides through stok whether the codes in mt are treated as stock or model
 * codes. A service object is made for each action and keeps nothing between them.
 */
#include "stock/ModelStokDuzeltmeleri.h"

#include "core/Dm.h"
#include "platform/CheckCombo.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/LookupButton.h"
#include "platform/SqlStatement.h"
#include "products/UrunResmi.h"
#include "shell/FormAraclari.h"
#include "shell/IslemIlerleme.h"
#include "shell/ListeleDev.h"
#include "stock/ModelStokDuzeltmeService.h"
#include "stock/OzelKodlar.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace talvo {

namespace {

const QString kBolum = QStringLiteral("ModelStokDuzeltmeleri");

// The empty first entry lets the user clear a code that is already set.
QStringList secenekler(TDm& dm, const QString& sql)
{
    return QStringList{QString()} + firstColumn(dm.DbBaglanti, sql);
}

} // namespace

TFModelStokDuzeltmeleri::TFModelStokDuzeltmeleri(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FModelStokDuzeltmeleri"));
    setWindowTitle(QStringLiteral("Model/Stok Duzeltmeleri"));
    resize(1150, 640);
    auto* root = new QVBoxLayout(cxGroupBox1);
    auto* g = new QGridLayout;
    cbSecenek = new QComboBox(cxGroupBox1);
    cbSecenek->setObjectName(QStringLiteral("cbSecenek"));
    cbSecenek->addItems({QStringLiteral("ModelKod"), QStringLiteral("StokKod")});
    cbCins = new CheckCombo(cxGroupBox1);
    cbCins->setObjectName(QStringLiteral("cbCins"));
    rbModelKod = new QRadioButton(QStringLiteral("ModelKod"), cxGroupBox1);
    rbModelKod->setObjectName(QStringLiteral("rbModelKod"));
    rbExcel = new QRadioButton(QStringLiteral("Excel"), cxGroupBox1);
    rbExcel->setObjectName(QStringLiteral("rbExcel"));
    EdtModelKod = new QLineEdit(cxGroupBox1);
    EdtModelKod->setObjectName(QStringLiteral("EdtModelKod"));
    EdtExcel = new QLineEdit(cxGroupBox1);
    EdtExcel->setObjectName(QStringLiteral("EdtExcel"));
    // Neither source is chosen at the start, so both fields stay disabled until rbClick enables
    // the one that fits.
    EdtModelKod->setEnabled(false);
    EdtExcel->setEnabled(false);
    g->addWidget(new QLabel(QStringLiteral("Gösterim"), cxGroupBox1), 0, 0);
    g->addWidget(cbSecenek, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("CinsKod"), cxGroupBox1), 0, 2);
    g->addWidget(cbCins, 0, 3);
    g->addWidget(rbModelKod, 1, 0);
    g->addWidget(EdtModelKod, 1, 1);
    g->addWidget(rbExcel, 1, 2);
    g->addWidget(EdtExcel, 1, 3);
    // Box and list of one code get the same position in chbOk and CbOk, so code i is found at
    // index i - 1 in both. The other methods rely on this pairing.
    for (int i = 1; i <= 5; ++i) {
        auto* c = new QCheckBox(QStringLiteral("Özel Kod %1").arg(i), cxGroupBox1);
        c->setObjectName(QStringLiteral("chbOk%1").arg(i));
        auto* l = new CheckCombo(cxGroupBox1);
        l->setObjectName(QStringLiteral("CbOk%1").arg(i));
        l->setEnabled(false);
        g->addWidget(c, 2, i - 1);
        g->addWidget(l, 3, i - 1);
        chbOk << c;
        CbOk << l;
        connectGuarded(c, &QCheckBox::clicked, this, [this] { chbOk1Click(); });
    }
    root->addLayout(g);
    auto* dugmeler = new QHBoxLayout;
    // Takes the member pointer by reference and sets it, so each call both creates a button and
    // fills its member. The buttons appear in the order of the calls.
    const auto dugme = [&](QPushButton*& b, const char* ad, const QString& metin) {
        b = new QPushButton(metin, cxGroupBox1);
        b->setObjectName(QString::fromLatin1(ad));
        dugmeler->addWidget(b);
    };
    dugme(BtnGoster, "BtnGoster", QStringLiteral("Göster"));
    dugme(BtnDuzenle, "BtnDuzenle", QStringLiteral("Düzenle"));
    dugme(BtnSil, "BtnSil", QStringLiteral("Sil"));
    dugmeler->addStretch();
    dugme(BtnCikis, "BtnCikis", QStringLiteral("Çıkış"));
    root->addLayout(dugmeler);

    // The fields must exist before the loop below, which makes one grid column for each of them.
    ModelStokDuzeltmeService::alanlar(mt);
    dbg = new GridView(cxGroupBox1, QStringLiteral("dbg"));
    for (int i = 0; i < mt.fieldCount(); ++i) {
        const QString ad = mt.field(i).name;
        QString baslik = ad;
        if (ad == QLatin1String("DigerBarkod"))
            baslik = QStringLiteral("Diğer Barkod");
        else if (ad == QLatin1String("AsortiBarkod"))
            baslik = QStringLiteral("Asorti Barkod");
        // Index 2 is Unvan, which gets the wider column. Kod is read-only because the updates and
        // deletes find their card by it; an edited code would hit another card or none.
        dbg->addColumn(QStringLiteral("dbg") + ad, ad, baslik, i == 2 ? 200 : 90)->setReadOnly(ad == QLatin1String("Kod"));
    }
    // The grid works on the member itself, so what the service puts into mt is what the grid shows
    // and edits.
    dbg->setTable(&mt);
    dbg->setEditable(true);
    root->addWidget(dbg, 1);
    pmResim = new QMenu(this);
    pmResim->setObjectName(QStringLiteral("pmResim"));
    QAction* resim = pmResim->addAction(QStringLiteral("Ürün Resmi"));
    resim->setObjectName(QStringLiteral("ResmiGster1"));

    connectGuarded(rbModelKod, &QRadioButton::clicked, this, [this] { rbClick(); });
    connectGuarded(rbExcel, &QRadioButton::clicked, this, [this] { rbClick(); });
    QAction* modelAra = addLookupButton(EdtModelKod);
    modelAra->setObjectName(QStringLiteral("EdtModelKodButton"));
    QAction* dosya = EdtExcel->addAction(QIcon::fromTheme(QStringLiteral("document-open")), QLineEdit::TrailingPosition);
    dosya->setObjectName(QStringLiteral("EdtExcelButton"));
    connectGuarded(modelAra, &QAction::triggered, this, [this] { EdtModelKodPropertiesButtonClick(); });
    connectGuarded(dosya, &QAction::triggered, this, [this] { EdtExcelPropertiesButtonClick(); });
    connectGuarded(BtnGoster, &QPushButton::clicked, this, [this] { BtnGosterClick(); });
    connectGuarded(BtnDuzenle, &QPushButton::clicked, this, [this] { BtnDuzenleClick(); });
    connectGuarded(BtnSil, &QPushButton::clicked, this, [this] { BtnSilClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
    // The menu opens at the mouse and the row number is dropped; ResmiGster1Click asks the grid
    // for its current row instead.
    connectGuarded(dbg, &GridView::rowDoubleClicked, this, [this](int) { pmResim->popup(QCursor::pos()); });
    connectGuarded(resim, &QAction::triggered, this, [this] { ResmiGster1Click(); });
    // Called last, when all columns have been added.
    izgaraDuzeni(dbg, kBolum);
}

// Depends on the order in which the constructor fills cbSecenek: 0 is ModelKod, 1 is StokKod.
bool TFModelStokDuzeltmeleri::stok() const
{
    return cbSecenek->currentIndex() == 1;
}

void TFModelStokDuzeltmeleri::FormShow()
{
    TFBaseForm::FormShow();
    // Emptied before filling, so that showing the form again does not double the entries.
    cbCins->clearEntries();
    // The names are read with value, which gives an empty text if that list is shorter than the
    // list of codes.
    for (int i = 0; i < Dm->SLCinsList_Kod.size(); ++i)
        cbCins->addEntry(Dm->SLCinsList_Kod.at(i), Dm->SLCinsList_Unvan.value(i));
    dbg->columnByField(QStringLiteral("Tema"))->setPickList(secenekler(*Dm, QStringLiteral("Select unvan From sss_pr_tema")));
    dbg->columnByField(QStringLiteral("Sezon"))->setPickList(secenekler(*Dm, QStringLiteral("Select unvan From sss_pr_sezon")));
    dbg->columnByField(QStringLiteral("Kategori"))
        ->setPickList(secenekler(*Dm, QStringLiteral("Select unvan From sss_pr_kategori")));
    for (int i = 1; i <= 5; ++i) {
        // The number in the field name is also the okno of its values: Ok3 offers those with okno
        // = 3.
        dbg->columnByField(QStringLiteral("Ok%1").arg(i))
            ->setPickList(secenekler(*Dm, QStringLiteral("Select Distinct deger From sss_pr_ozelkod Where okno = %1").arg(i)));
        CbOk[i - 1]->clearEntries();
    }
    ozelKodListeleri(*Dm, CbOk);
}

// A sheet import yields stock codes, so choosing Excel also switches the display to StokKod; stok
// then returns true when the rows are written or deleted. Choosing ModelKod leaves the display as
// it is.
void TFModelStokDuzeltmeleri::rbClick()
{
    EdtModelKod->setEnabled(rbModelKod->isChecked());
    EdtExcel->setEnabled(rbExcel->isChecked());
    if (rbExcel->isChecked())
        cbSecenek->setCurrentIndex(1);
}

// One handler serves all five boxes and sets every list afresh. Unticking a box only disables its
// list; the entries ticked in it remain but BtnGosterClick ignores them.
void TFModelStokDuzeltmeleri::chbOk1Click()
{
    for (int i = 0; i < chbOk.size(); ++i)
        CbOk[i]->setEnabled(chbOk[i]->isChecked());
}

void TFModelStokDuzeltmeleri::EdtModelKodPropertiesButtonClick()
{
    ListeleDevAlana(EdtModelKod, QStringLiteral("Select Distinct modelkod, unvan From sss_kr_modelkart"), QStringLiteral("modelkod"),
                    QStringLiteral("100,200"));
}

void TFModelStokDuzeltmeleri::EdtExcelPropertiesButtonClick()
{
    // The import starts straight after a file has been chosen; there is no separate button for it.
    if (excelDosyasiSec(this, EdtExcel, dosyaSec))
        ExcelImport();
}

void TFModelStokDuzeltmeleri::ExcelImport()
{
    const std::optional<QString> cevap =
        Dialogs::inputQuery(QStringLiteral("Lütfen Aktarılacak Satır Sayısını Giriniz"), QStringLiteral("Seçim Onay : "));
    bool ok = false;
    // The number is the last sheet row to read, not a count of cards: "25" reads rows 2 to 25.
    // Without a usable number ok stays false and 10 is passed, which reads rows 2 to 10.
    const int n = cevap ? cevap->trimmed().toInt(&ok) : 0;
    IslemIlerleme ilerleme(QStringLiteral("Excel okunuyor..."), this);
    try {
        // The result is not needed: after a cancel the service has left mt as it was, and the grid
        // goes on showing the old rows.
        ModelStokDuzeltmeService(*Dm).excelOku(EdtExcel->text().trimmed(), ok ? n : 10, mt,
                                               [&](int k, int t) { return ilerleme(k, t); });
    } catch (const Abort&) {
        // An Abort is passed on, so it does not bring up the error message below.
        throw;
    } catch (const Error& e) {
        // The progress display is closed before the message opens, so the two do not stand on the
        // screen together.
        ilerleme.kapat();
        Dialogs::showError(QStringLiteral("Excel okunamadı."), e);
    }
}

void TFModelStokDuzeltmeleri::BtnGosterClick()
{
    QList<QStringList> okler;
    // Always hands over five lists, with an empty one for each box not ticked, so that the
    // position still tells which code a list belongs to.
    for (int i = 0; i < 5; ++i)
        okler << (chbOk[i]->isChecked() ? CbOk[i]->checkedCodes() : QStringList());
    // The model text counts only while its radio button is chosen; otherwise an empty filter is
    // passed, even if text is left in the field.
    ModelStokDuzeltmeService(*Dm).listele(stok(), cbCins->checkedCodes(),
                                          rbModelKod->isChecked() ? EdtModelKod->text() : QString(), okler, mt);
}

void TFModelStokDuzeltmeleri::BtnDuzenleClick()
{
    // Comes first because duzenle reads mt and not the grid; a change still open in the current
    // row would otherwise be missing from the write.
    dbg->postRow();
    Dm->ReConn_to_DB();
    IslemIlerleme ilerleme(QStringLiteral("Kartlar yazılıyor..."), this);
    // The callback passes on the answer of the progress display. When it is false, duzenle throws
    // Abort and none of the rows is written.
    kayitYap([&] { ModelStokDuzeltmeService(*Dm).duzenle(stok(), mt, [&](int k, int t) { return ilerleme(k, t); }); },
             [&] { ilerleme.kapat(); });
}

void TFModelStokDuzeltmeleri::BtnSilClick()
{
    // A tick just set in the current row must be in mt before sil looks for ticked rows.
    dbg->postRow();
    Dm->ReConn_to_DB();
    IslemIlerleme ilerleme(QStringLiteral("Kartlar siliniyor..."), this);
    // sil itself takes the rows of deleted cards out of mt, so no new listing is needed. Rows that
    // stay although ticked belong to cards with movements.
    kayitYap([&] { ModelStokDuzeltmeService(*Dm).sil(stok(), mt, [&](int k, int t) { return ilerleme(k, t); }); },
             [&] { ilerleme.kapat(); });
}

void TFModelStokDuzeltmeleri::ResmiGster1Click()
{
    const int row = dbg->currentRow();
    // Without a current row the index is negative and the code stays empty, so no picture window
    // opens.
    const QString kod = row >= 0 ? mt.value(row, QStringLiteral("Kod")).toString() : QString();
    if (kod.isEmpty())
        return;
    TFUrunResmi f(this);
    f.ModelKod = kod;
    f.exec();
}

} // namespace talvo
