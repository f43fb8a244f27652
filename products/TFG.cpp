/*
 * Reprices an open document one model at a time. TFGAc sorts the lines by model, has TFGService
 * condense them into the dialog's own table and runs the dialog modally. Typed prices, picked old
 * prices and discounts change only that table until OK hands it back to TFGService. Tip chooses
 * the document kind at each step, so it must be set before the dialog is shown.
 */
#include "products/TFG.h"

#include "core/Dm.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "products/DocumentLines.h"
#include "products/EskiFiyatMessageBox.h"
#include "products/IskontoYap.h"
#include "products/NitelikOrtak.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace talvo {

using namespace belgeSatiri;

namespace {
const QString kSatisSiparis = QStringLiteral("SatisSiparis");
const QString kTerminalTFG = QStringLiteral("TerminalTFG");
} // namespace

TFTFG::TFTFG(DocumentLines& doc, QWidget* parent) : TFBaseForm(parent), m_doc(doc)
{
    setObjectName(QStringLiteral("FTFG"));
    setWindowTitle(QStringLiteral("Toplu Fiyat Girişi"));
    resize(320, 296);
    mt = new MemTable(this);
    mt->addField(kModelKod);
    mt->addField(QStringLiteral("Unvan"));
    mt->addField(kMiktar, QMetaType(QMetaType::Double));
    mt->addField(kListeFiyat, QMetaType(QMetaType::Double), QStringLiteral("###,###.00"));
    mt->addField(kBCode, QMetaType(QMetaType::Double), QStringLiteral("###,###.00"));
    mt->addField(kBirimFiyat, QMetaType(QMetaType::Double));

    auto* v = new QVBoxLayout(cxGroupBox1);
    dbgTV = new GridView(cxGroupBox1, QStringLiteral("dbgTV"));
    dbgTV->setTable(mt);
    dbgTV->addColumn(QStringLiteral("dbgTVModelKod"), kModelKod, QStringLiteral("ModelKod"), 70)
        ->setReadOnly(true);
    dbgTV->addColumn(QStringLiteral("dbgTVUnvan"), QStringLiteral("Unvan"), QStringLiteral("Unvan"), 100)->setReadOnly(true);
    auto* miktar = dbgTV->addColumn(QStringLiteral("dbgTVMiktar"), kMiktar, QStringLiteral("Miktar"), 45);
    miktar->setReadOnly(true);
    miktar->setDisplayFormat(QStringLiteral("###,###"));
    miktar->setFooterSum(true);
    dbgTV->addColumn(QStringLiteral("dbgTVListeFiyat"), kListeFiyat, QStringLiteral("LF"), 50);
    dbgTV->addColumn(QStringLiteral("dbgTVBCode"), kBCode, QStringLiteral("BF"), 50);
    dbgTV->addColumn(QStringLiteral("dbgTVBirimFiyat"), kBirimFiyat, QStringLiteral("BirimFiyat"), 50)
        ->setVisible(false);
    dbgTV->setEditable(true);
    // A row stands for a whole model and geriYaz finds it by model code, so the user may change
    // prices but not add or remove rows.
    dbgTV->setInsertAllowed(false);
    dbgTV->setDeleteAllowed(false);
    v->addWidget(dbgTV, 1);

    pmSag = new QMenu(this);
    pmSag->setObjectName(QStringLiteral("pmSag"));
    EskiFiyatlar1 = pmSag->addAction(QStringLiteral("EskiFiyatlar"));
    EskiFiyatlar1->setObjectName(QStringLiteral("EskiFiyatlar1"));
    QMenu* iskonto = pmSag->addMenu(QStringLiteral("İskontoYap"));
    Seilirn1 = iskonto->addAction(QStringLiteral("Seçili Ürün"));
    Seilirn1->setObjectName(QStringLiteral("Seilirn1"));
    mrnler1 = iskonto->addAction(QStringLiteral("Tüm Ürünler"));
    mrnler1->setObjectName(QStringLiteral("mrnler1"));

    auto* dugmeler = new QHBoxLayout;
    BtnSag = new QPushButton(QStringLiteral("SAĞ"), cxGroupBox1);
    BtnSag->setObjectName(QStringLiteral("BtnSag"));
    BtnOk = new QPushButton(QStringLiteral("OK"), cxGroupBox1);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    dugmeler->addWidget(BtnSag);
    dugmeler->addStretch();
    dugmeler->addWidget(BtnOk);
    v->addLayout(dugmeler);

    connectGuarded(BtnSag, &QPushButton::clicked, this, [this] { BtnSagClick(); });
    connectGuarded(BtnOk, &QPushButton::clicked, this, [this] { BtnOkClick(); });
    connectGuarded(EskiFiyatlar1, &QAction::triggered, this, [this] { EskiFiyatlar1Click(); });
    connectGuarded(Seilirn1, &QAction::triggered, this, [this] { IskontoYap(false); });
    connectGuarded(mrnler1, &QAction::triggered, this, [this] { IskontoYap(true); });
    izgaraDuzeni(dbgTV, kTerminalTFG);
}

void TFTFG::FormShow()
{
    TFBaseForm::FormShow();
    izgaraDuzenleriniOku();
    const IniFile ini(Dm->GridIniYolu());
    bool yOk = false, gOk = false;
    const int y = ini.readString(kSatisSiparis, QStringLiteral("Height")).trimmed().toInt(&yOk);
    const int g = ini.readString(kSatisSiparis, QStringLiteral("Width")).trimmed().toInt(&gOk);
    // When an entry is absent or not a number toInt reports failure and the size already set
    // stays; one valid number alone is not applied.
    if (yOk && gOk)
        resize(g, y);
    if (GridColumn* lf = dbgTV->columnByName(QStringLiteral("dbgTVListeFiyat")))
        lf->setReadOnly(Dm->SatisListeFiyat == 1);
    if (mt->rowCount() > 0)
        dbgTV->setCurrentRow(0);
}

void TFTFG::FormClose()
{
    TFBaseForm::FormClose();
    IniFile ini(Dm->GridIniYolu());
    ini.writeString(kSatisSiparis, QStringLiteral("Height"), QString::number(height()));
    ini.writeString(kSatisSiparis, QStringLiteral("Width"), QString::number(width()));
}

void TFTFG::BtnSagClick()
{
    pmSag->popup(QCursor::pos());
}

void TFTFG::BtnOkClick()
{
    // Commits a cell still being edited, since geriYaz reads the table and not the editor. If the
    // row is refused, the dialog stays open and the document is unchanged.
    if (!dbgTV->postRow())
        return;
    TFGService::geriYaz(*Dm, TFGService::turOf(Tip), m_doc, *mt);
    accept();
}

// Works from the list price, not from the current BCode, so a second run starts from the same base
// instead of stacking on the first.
void TFTFG::iskontoUygula(int row)
{
    double b = mt->value(row, kListeFiyat).toDouble();
    // a negative list price gives no base
    if (b < 0)
        return;
    // Without a list price the current BCode takes its place: LF 0 and BF 80 give LF 80. Storing
    // it keeps the base once BCode is overwritten below.
    if (b == 0) {
        b = mt->value(row, kBCode).toDouble();
        mt->setValue(row, kListeFiyat, b);
    }
    const double p = kademeliIskonto(b);
    const double bf = mt->value(row, kBirimFiyat).toDouble();
    // The unit price can only go down here: with 70 stored, a result of 75 leaves it and 60
    // replaces it. A unit price of 0 stays 0.
    if (bf > 0 && p < bf)
        mt->setValue(row, kBirimFiyat, p);
    mt->setValue(row, kBCode, p);
}

void TFTFG::IskontoYap(bool tumu)
{
    if (!dbgTV->postRow())
        return;
    const int cur = dbgTV->currentRow();
    // The current row decides for both modes: if its BCode is not above zero, nothing happens even
    // when all models were asked for.
    if (mt->rowCount() == 0 || cur < 0 || !(mt->value(cur, kBCode).toDouble() > 0))
        return;
    if (!iskontoSor(this))
        return;
    if (tumu) {
        for (int i = 0; i < mt->rowCount(); ++i)
            iskontoUygula(i);
    } else {
        iskontoUygula(cur);
    }
}

void TFTFG::EskiFiyatlar1Click()
{
    if (!dbgTV->postRow())
        return;
    const int cur = dbgTV->currentRow();
    if (cur < 0)
        return;
    // Only BCode takes the picked price. The optional keeps a picked price of 0 apart from no
    // pick, which changes nothing.
    if (const auto f = eskiFiyat(mt->value(cur, kModelKod).toString()))
        mt->setValue(cur, kBCode, *f);
}

std::optional<double> TFTFG::eskiFiyat(const QString& modelKod)
{
    const auto fiyatlar =
        TFGService::eskiFiyatlar(Dm->DbBaglanti, TFGService::turOf(Tip), modelKod, CariNo, ParaBirimi);
    // The box answers through these two fields, which outlive the call. Without the reset, an
    // earlier pick would count again when the user closes the box without choosing.
    Dm->TFGBF = 0;
    Dm->AraOk = false;
    TFMessageBox kutu(this);
    for (const auto& f : fiyatlar)
        kutu.ekle(f.tarih, f.birimFiyat, f.paraBirimi, f.miktar);
    nitelik::modalGoster(&kutu);
    if (!Dm->AraOk)
        return std::nullopt;
    return Dm->TFGBF;
}

void TFGAc(DocumentLines& doc, const QString& tip, QWidget* parent)
{
    const QString durum = doc.glbDurum();
    if (durum != QLatin1String("1") && durum != QLatin1String("3"))
        return;
    const TFGService::Tur tur = TFGService::turOf(tip);
    // For these two kinds a line still being entered is posted first, so that satirlariDoldur sees
    // its quantity and price.
    if (tur == TFGService::Tur::Satis || tur == TFGService::Tur::NakilFiyatli)
        doc.postPendingLine();
    TFTFG d(doc, parent);
    d.Tip = tip;
    if (TFGService::cariliMi(tur)) {
        d.CariNo = doc.cariNo();
        d.ParaBirimi = doc.paraBirimi();
    }
    MemTable& ln = doc.lines();
    // Sorting back in a destructor also covers an exception while the dialog is filled or shown.
    // OK runs before it, so geriYaz works on lines still sorted by model.
    struct SiraGeri {
        MemTable& t;
        ~SiraGeri() { t.sort(kSiraNo); }
    } geri{ln};
    ln.sort(kModelKod);
    TFGService::satirlariDoldur(*Dm, tur, ln, *d.mt);
    nitelik::modalGoster(&d);
}

} // namespace talvo
