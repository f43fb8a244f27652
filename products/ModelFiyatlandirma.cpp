/*
 * Drives the bulk price screen: BtnYukle has the service fill the table mt, the user ticks and
 * edits rows, and BtnAktar checks the barcodes and has the service write the ticked rows. Column
 * visibility lives in the database, in the grid columns and in two combo boxes that list column
 * object names. FormShow brings the three into step, and sutunTasi keeps them so by writing the
 * database first. Abort is passed on without a message, while other errors are shown here.
 */
#include "products/ModelFiyatlandirma.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "products/FiyatListe.h"
#include "products/NitelikOrtak.h"

#include <QGridLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace talvo {

namespace {
// Also the key of the visibility rows in grid_visible: under another name the stored choices would
// not be found and a fresh set would be written.
const QString kFormAdi = QStringLiteral("FModelFiyatlandirma");
const QString kBolum = QStringLiteral("ModelFiyatlandirma");
} // namespace

TFModelFiyatlandirma::TFModelFiyatlandirma(QWidget* parent) : TFBaseForm(parent), m_servis(*Dm)
{
    setObjectName(kFormAdi);
    setWindowTitle(QStringLiteral("Model Fiyatlandırma"));
    mt = new MemTable(this);
    // The field names come from the service, so the names given to addColumn below have to match
    // those in alanlar.
    ModelFiyatlandirmaService::alanlar(*mt);

    auto* v = new QVBoxLayout(cxGroupBox1);
    auto* ust = new QGridLayout;
    ust->addWidget(new QLabel(QStringLiteral("CinsKod"), cxGroupBox1), 0, 0);
    cbCinsKod = new QComboBox(cxGroupBox1);
    cbCinsKod->setObjectName(QStringLiteral("cbCinsKod"));
    ust->addWidget(cbCinsKod, 0, 1);
    chbKod = new QCheckBox(QStringLiteral("ModelKod"), cxGroupBox1);
    chbKod->setObjectName(QStringLiteral("chbKod"));
    chbKod->setChecked(true);
    ust->addWidget(chbKod, 0, 2);
    BtnYukle = new QPushButton(QStringLiteral("Yükle"), cxGroupBox1);
    BtnYukle->setObjectName(QStringLiteral("BtnYukle"));
    ust->addWidget(BtnYukle, 0, 3);
    BtnAktar = new QPushButton(QStringLiteral("Aktar"), cxGroupBox1);
    BtnAktar->setObjectName(QStringLiteral("BtnAktar"));
    ust->addWidget(BtnAktar, 0, 4);
    ust->addWidget(new QLabel(QStringLiteral("Görünen Alanlar"), cxGroupBox1), 1, 0);
    cbGorunen = new QComboBox(cxGroupBox1);
    cbGorunen->setObjectName(QStringLiteral("cbGorunen"));
    ust->addWidget(cbGorunen, 1, 1);
    cxButton1 = new QPushButton(QStringLiteral(">>>"), cxGroupBox1);
    cxButton1->setObjectName(QStringLiteral("cxButton1"));
    ust->addWidget(cxButton1, 1, 2);
    cxButton2 = new QPushButton(QStringLiteral("<<<"), cxGroupBox1);
    cxButton2->setObjectName(QStringLiteral("cxButton2"));
    ust->addWidget(cxButton2, 1, 3);
    ust->addWidget(new QLabel(QStringLiteral("Görünmeyen Alanlar"), cxGroupBox1), 1, 4);
    cbGorunmeyen = new QComboBox(cxGroupBox1);
    cbGorunmeyen->setObjectName(QStringLiteral("cbGorunmeyen"));
    ust->addWidget(cbGorunmeyen, 1, 5);
    v->addLayout(ust);

    dbgTV = new GridView(cxGroupBox1, QStringLiteral("dbgTV"));
    dbgTV->setTable(mt);
    dbgTV->addColumn(QStringLiteral("dbgTVOnay"), QStringLiteral("Onay"), QStringLiteral("Onay"), 40);
    dbgTV->addColumn(QStringLiteral("dbgTVModelKod"), QStringLiteral("ModelKod"), QStringLiteral("Kod"), 90)->setReadOnly(true);
    dbgTV->addColumn(QStringLiteral("dbgTVModelUnvan"), QStringLiteral("ModelUnvan"), QStringLiteral("Unvan"), 150)
        ->setReadOnly(true);
    dbgTV->addColumn(QStringLiteral("dbgTVBarkodNo"), QStringLiteral("BarkodNo"), QStringLiteral("BarkodNo"), 100);
    for (const QString& a : ModelFiyatlandirmaService::fiyatAlanlari()) {
        // The last character is the price number, so AlisFiyat3 gets the caption "Aliş Fiyat 3".
        // This holds while the numbers have one digit. A name starting with neither Alis nor Satis
        // is taken as a Taksit price.
        const QString no = a.right(1);
        const QString baslik = a.startsWith(QLatin1String("Alis"))    ? QStringLiteral("Aliş Fiyat ")
                               : a.startsWith(QLatin1String("Satis")) ? QStringLiteral("Satiş Fiyat ")
                                                                      : QStringLiteral("Taksit Fiyat ");
        dbgTV->addColumn(QStringLiteral("dbgTV") + a, a, baslik + no, 80)->setDisplayFormat(QStringLiteral("###,##0.00"));
    }
    // These three are for reading only; aktar does not write them back.
    for (int i = 1; i <= 3; ++i)
        dbgTV->addColumn(QStringLiteral("dbgTVOK%1").arg(i), QStringLiteral("OK%1").arg(i), QStringLiteral("Ok%1").arg(i), 70)
            ->setReadOnly(true);
    dbgTV->setEditable(true);
    // Rows stand for stored cards and aktar only updates, so a row added or deleted in the grid
    // would have no counterpart in the database.
    dbgTV->setInsertAllowed(false);
    dbgTV->setDeleteAllowed(false);
    v->addWidget(dbgTV, 1);

    connectGuarded(BtnYukle, &QPushButton::clicked, this, [this] { BtnYukleClick(); });
    connectGuarded(BtnAktar, &QPushButton::clicked, this, [this] { BtnAktarClick(); });
    connectGuarded(cxButton1, &QPushButton::clicked, this, [this] { cxButton1Click(); });
    connectGuarded(cxButton2, &QPushButton::clicked, this, [this] { cxButton2Click(); });
    izgaraDuzeni(dbgTV, kBolum);
}

void TFModelFiyatlandirma::FormShow()
{
    TFBaseForm::FormShow();
    cbCinsKod->clear();
    cbCinsKod->addItems(Dm->SLCinsList_Kod);
    if (cbCinsKod->count() > 0)
        cbCinsKod->setCurrentIndex(0);
    // The closing is queued so that reject runs after FormShow has returned, not in the middle of
    // showing the form.
    try {
        sutunlariHazirla();
    } catch (const Abort&) {
        throw;
    } catch (const Error& e) {
        Dialogs::showError(nitelik::kTamamlanamadi, e);
        // without its visibility rows the screen does not open
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return;
    }
}

void TFModelFiyatlandirma::sutunlariHazirla()
{
    // The names are collected first because the service writes one row per column when the user
    // has none yet.
    QStringList adlar;
    for (const GridColumn* c : dbgTV->columns())
        adlar << c->objectName();
    const QMap<QString, bool> g = m_servis.gorunurluk(kFormAdi, adlar);
    // Both lists are rebuilt from empty, so showing the form again does not double their entries.
    cbGorunen->clear();
    cbGorunmeyen->clear();
    for (GridColumn* c : dbgTV->columns()) {
        // A column without a stored row counts as visible.
        const bool gorunur = g.value(c->objectName(), true);
        c->setVisible(gorunur);
        (gorunur ? cbGorunen : cbGorunmeyen)->addItem(c->objectName());
    }
    cbGorunen->setCurrentIndex(cbGorunen->count() > 0 ? 0 : -1);
    cbGorunmeyen->setCurrentIndex(cbGorunmeyen->count() > 0 ? 0 : -1);
}

void TFModelFiyatlandirma::sutunTasi(QComboBox* kaynak, bool gorunur)
{
    const QString ad = kaynak->currentText();
    GridColumn* c = dbgTV->columnByName(ad);
    // An empty combo gives an empty name, so pressing the button with nothing left to move does
    // nothing.
    if (ad.isEmpty() || !c)
        return;
    // Stored before anything on screen moves: if the write fails, Abort leaves the lists and the
    // column as they were, still matching the database.
    try {
        m_servis.gorunurlukYaz(kFormAdi, ad, gorunur);
    } catch (const Abort&) {
        throw;
    } catch (const Error& e) {
        Dialogs::showError(nitelik::kTamamlanamadi, e);
        throw Abort();
    }
    kaynak->removeItem(kaynak->currentIndex());
    (gorunur ? cbGorunen : cbGorunmeyen)->addItem(ad);
    c->setVisible(gorunur);
    cbGorunen->setCurrentIndex(cbGorunen->count() > 0 ? 0 : -1);
    cbGorunmeyen->setCurrentIndex(cbGorunmeyen->count() > 0 ? 0 : -1);
}

void TFModelFiyatlandirma::cxButton1Click()
{
    sutunTasi(cbGorunen, false);
}

void TFModelFiyatlandirma::cxButton2Click()
{
    sutunTasi(cbGorunmeyen, true);
}

void TFModelFiyatlandirma::BtnYukleClick()
{
    // The grid is detached while the rows are replaced. The scope guard gives the table back on
    // each way out, including a cancel that arrives as Abort.
    dbgTV->setTable(nullptr);
    const auto geri = qScopeGuard([this] { dbgTV->setTable(mt); });
    // Declared in this scope so that whatever fiyatIlerlemesi puts into it lives until the load
    // has ended.
    std::unique_ptr<QObject> tutucu;
    m_servis.yukle(*mt, cbCinsKod->currentText(), chbKod->isChecked(),
                   fiyatIlerlemesi(this, QStringLiteral("Kartlar okunuyor..."), tutucu));
}

void TFModelFiyatlandirma::BtnAktarClick()
{
    if (cbCinsKod->currentText().isEmpty()) {
        Dialogs::showMessage(QStringLiteral("Cins Seçiniz!"));
        cbCinsKod->setFocus();
        return;
    }
    // The barcode check and aktar read mt, not the grid's editor, so the row being edited is
    // posted first; a refused row ends the transfer.
    if (!dbgTV->postRow())
        return;
    const bool model = chbKod->isChecked();
    // barcodes are checked before the save: a barcode another card has is refused
    if (!model) {
        // Maps each barcode passed so far to its card, since the database cannot yet know of
        // barcodes typed in this run.
        QMap<QString, QString> yazilan;
        for (int r = 0; r < mt->rowCount(); ++r) {
            if (!mt->value(r, QStringLiteral("Onay")).toBool())
                continue;
            // With stock cards loaded, the field ModelKod holds the stock code.
            const QString kod = mt->value(r, QStringLiteral("ModelKod")).toString();
            const QString barkod = mt->value(r, QStringLiteral("BarkodNo")).toString();
            // Blank barcodes are not compared, so several cards may go without one.
            if (barkod.trimmed().isEmpty())
                continue;
            QString sahibi = m_servis.barkodSahibi(barkod, kod);
            // If ticked rows A and B both carry a new barcode 869, A passes and is remembered; B
            // then finds A as the owner and the transfer is refused. The same card code appearing
            // twice is no clash.
            if (sahibi.isEmpty() && yazilan.contains(barkod) && yazilan.value(barkod) != kod)
                sahibi = yazilan.value(barkod);
            if (!sahibi.isEmpty()) {
                Dialogs::showMessage(QStringLiteral("%1 Barkodu %2 Stok Kartında Kullanılıyor!").arg(barkod, sahibi));
                // One clash stops the whole transfer, and at this point nothing has been written.
                return;
            }
            yazilan.insert(barkod, kod);
        }
    }
    std::unique_ptr<QObject> tutucu;
    try {
        m_servis.aktar(*mt, cbCinsKod->currentText(), model,
                       fiyatIlerlemesi(this, QStringLiteral("Fiyatlar aktarılıyor..."), tutucu));
    } catch (const Abort&) {
        throw;
    } catch (const Error& e) {
        // Released before the message opens, so the progress object does not outlast the failed
        // transfer behind it.
        tutucu.reset();
        Dialogs::showError(nitelik::kTamamlanamadi, e);
    }
}

} // namespace talvo
