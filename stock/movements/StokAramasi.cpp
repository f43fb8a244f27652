/*
 * Builds the pickers' search row, narrows their in-memory list to the matching rows and keeps the
 * grid layout and chosen search column between uses.
 */
#include "stock/movements/StokAramasi.h"

#include "core/Dm.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>

namespace talvo {

QHBoxLayout* stokAramaSatiri(QWidget* parent, QComboBox*& cbTip, QLineEdit*& EdDeger, const char* tipAdi)
{
    cbTip = new QComboBox(parent);
    cbTip->setObjectName(QLatin1String(tipAdi));
    // The saved choice is the position in this list, not the text, so reordering the items would
    // change what stored settings mean.
    cbTip->addItems({QStringLiteral("BarkodNo"), QStringLiteral("StokKod"), QStringLiteral("StokUnvan")});
    EdDeger = new QLineEdit(parent);
    EdDeger->setObjectName(QStringLiteral("EdDeger"));
    auto* satir = new QHBoxLayout;
    satir->addWidget(cbTip);
    satir->addWidget(EdDeger, 1);
    return satir;
}

void aramaSuz(MemTable& mt, const QString& alan, const QString& aranan, Qt::CaseSensitivity harf)
{
    const int i = mt.fieldIndex(alan);
    // The filter is kept by the table after this call returns, so it captures its values by copy.
    // An empty search text matches every cell that is not null.
    mt.setFilter([i, aranan, harf](const MemTable& t, int row) {
        const QVariant v = t.value(row, i);
        return !v.isNull() && v.toString().contains(aranan, harf);
    });
}

void secimDuzeniYukle(TDm& dm, const QString& bolum, QWidget* form, GridView* grid, QComboBox* cbTip,
                      const QString& iniYolu, const QString& anahtar)
{
    dm.LoadGrid(QString(), bolum, form, grid);
    // With three items a stored 7 becomes 2 and a stored -1 becomes 0.
    cbTip->setCurrentIndex(qBound(0, IniFile(iniYolu).readInteger(bolum, anahtar, 0), cbTip->count() - 1));
}

void secimDuzeniKaydet(TDm& dm, const QString& bolum, GridView* grid, const QComboBox* cbTip, const QString& iniYolu,
                       const QString& anahtar)
{
    dm.SaveGrid(QString(), bolum, grid);
    // A box with nothing selected reports -1, which is stored as 0.
    IniFile(iniYolu).writeInteger(bolum, anahtar, qMax(0, cbTip->currentIndex()));
}

} // namespace talvo
