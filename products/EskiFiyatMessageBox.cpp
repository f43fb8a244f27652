/*
 * Shows a read-only list of prices and returns the one the user double-clicks. The caller adds
 * rows with ekle before showing the dialog; the result travels through the shared Dm object, where
 * AraOk tells whether TFGBF holds a choice made in this showing.
 */
#include "products/EskiFiyatMessageBox.h"

#include "core/Dm.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"

#include <QVBoxLayout>

namespace talvo {

TFMessageBox::TFMessageBox(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FMessageBox"));
    setWindowTitle(QString());
    resize(236, 257);
    mt = new MemTable(this);
    // ekle appends its values by position, so these four fields must keep the order date, price,
    // currency, quantity.
    mt->addField(QStringLiteral("Tarih"), QMetaType(QMetaType::QDateTime), QStringLiteral("dd.mm.yyyy"));
    mt->addField(QStringLiteral("BirimFiyat"), QMetaType(QMetaType::Double), QStringLiteral("###,##0.00"));
    mt->addField(QStringLiteral("ParaBirimi"));
    mt->addField(QStringLiteral("Miktar"), QMetaType(QMetaType::Double));

    auto* v = new QVBoxLayout(cxGroupBox1);
    dbgTV = new GridView(cxGroupBox1, QStringLiteral("dbgTV"));
    dbgTV->setTable(mt);
    dbgTV->addColumn(QStringLiteral("dbgTVTarih"), QStringLiteral("Tarih"), QStringLiteral("Tarih"), 70);
    dbgTV->addColumn(QStringLiteral("dbgTVBirimFiyat"), QStringLiteral("BirimFiyat"), QStringLiteral("BirimFiyat"), 70);
    dbgTV->addColumn(QStringLiteral("dbgTVParaBirimi"), QStringLiteral("ParaBirimi"), QStringLiteral("PB"), 35);
    dbgTV->addColumn(QStringLiteral("dbgTVMiktar"), QStringLiteral("Miktar"), QStringLiteral("Miktar"), 50);
    dbgTV->setEditable(false);
    dbgTV->setInsertAllowed(false);
    dbgTV->setDeleteAllowed(false);
    v->addWidget(dbgTV);
    connectGuarded(dbgTV, &GridView::rowDoubleClicked, this, [this](int row) { dbgTVCellDblClick(row); });
}

void TFMessageBox::ekle(const QVariant& tarih, double birimFiyat, const QString& paraBirimi, double miktar)
{
    mt->appendRow(QVariantList{tarih, birimFiyat, paraBirimi, miktar});
}

void TFMessageBox::FormShow()
{
    TFBaseForm::FormShow();
    // Cleared at each showing, so closing without a choice does not leave the true of an earlier
    // use.
    Dm->AraOk = false;
}

void TFMessageBox::dbgTVCellDblClick(int row)
{
    // A row index outside the table selects nothing and leaves the dialog open.
    if (row < 0 || row >= mt->rowCount())
        return;
    Dm->AraOk = true;
    // Only the price is handed back, without its currency or quantity. It is set before accept,
    // because the caller reads it once the dialog has closed.
    Dm->TFGBF = mt->value(row, QStringLiteral("BirimFiyat")).toDouble();
    accept();
}

} // namespace talvo
