/*
 * Shows the lines of one transfer in a grid that cannot be edited. The constructor builds the
 * in-memory table and the grid columns over the same five field names, so a renamed field must
 * change in both lists. The caller sets Tip and HareketNo before showing, since FormShow reads
 * them to fetch the lines from NakilOnayService.
 */
#include "stock/movements/NakilOnayDetay.h"

#include "core/Dm.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "stock/movements/NakilOnayService.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvo {

TFNakilOnayDetay::TFNakilOnayDetay(QWidget* parent) : TFBaseRaporDialog(parent), mt(new MemTable(this))
{
    setObjectName(QStringLiteral("FNakilOnayDetay"));
    setWindowTitle(QStringLiteral("Nakil Onay Detay"));
    // The base dialog's print button becomes the OK button here: its click accepts the dialog and
    // prints nothing.
    BtnYazdir->setText(QStringLiteral("TAMAM"));
    BtnDuzenle->hide();
    const QString bicim = QStringLiteral("###,##0.00");
    mt->addField(QStringLiteral("StokKod"));
    mt->addField(QStringLiteral("Unvan"));
    for (const char* f : {"Miktar", "BirimFiyat", "Tutar"})
        mt->addField(QLatin1String(f), QMetaType(QMetaType::Double), bicim);
    auto* lay = new QVBoxLayout(cxGroupBox2);
    dbgTV = new GridView(cxGroupBox2, QStringLiteral("dbgTV"));
    for (const char* f : {"StokKod", "Unvan", "Miktar", "BirimFiyat", "Tutar"}) {
        const QString alan = QLatin1String(f);
        GridColumn* c = dbgTV->addColumn(QStringLiteral("dbgTV") + alan, alan, alan,
                                         alan == QLatin1String("Unvan") ? 200 : 100);
        c->setReadOnly(true);
        // Quantity and amount get a footer total; a sum of unit prices would mean nothing.
        if (alan == QLatin1String("Miktar") || alan == QLatin1String("Tutar"))
            c->setFooterSum(true);
    }
    dbgTV->setTable(mt);
    lay->addWidget(dbgTV);
    connectGuarded(BtnYazdir, &QPushButton::clicked, this, [this] { accept(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { reject(); });
    izgaraDuzeni(dbgTV, QStringLiteral("NakilOnayDetay"));
}

TFNakilOnayDetay::~TFNakilOnayDetay() = default;

void TFNakilOnayDetay::FormShow()
{
    TFBaseRaporDialog::FormShow();
    izgaraDuzenleriniOku();
    guarded([this] {
        // Emptied first, so showing the dialog again does not add the lines a second time.
        mt->clear();
        // The service returns just the stock code, so the name is looked up for each line.
        for (const NakilOnayDetay& d : NakilOnayService(*Dm).satirlar(Tip, HareketNo))
            mt->appendRow(QVariantMap{{QStringLiteral("StokKod"), d.stokKod},
                                      {QStringLiteral("Unvan"), Dm->GetStokKodUnvanList(d.stokKod)},
                                      {QStringLiteral("Miktar"), d.miktar},
                                      {QStringLiteral("BirimFiyat"), d.birimFiyat},
                                      {QStringLiteral("Tutar"), d.tutar}});
    });
}

} // namespace talvo
