/*
 * Shows the offers or the orders of one account in a grid and has no save path. The constructor
 * declares the fields of mt and derives the grid columns from them; FormShow then fills mt through
 * CrmService::belgeler. Kebir and KartNo must be set before FormShow runs, while m_tur is fixed by
 * the subclass.
 */
#include "accounts/CrmBelgeListesi.h"

#include "accounts/CariKartService.h"
#include "accounts/CrmService.h"
#include "core/Dm.h"
#include "platform/GridView.h"
#include "platform/Guard.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace talvo {

TFCrmCariBelgeListesi::TFCrmCariBelgeListesi(const QString& tur, const QString& baslik, QWidget* parent)
    : TFBaseForm(parent), m_tur(tur)
{
    setObjectName(QStringLiteral("FCrmCari") + (tur == QLatin1String("Teklif") ? QStringLiteral("Teklifler") : QStringLiteral("Siparis")));
    setWindowTitle(baslik);
    resize(640, 420);
    auto* lay = new QVBoxLayout(cxGroupBox1);
    auto* bar = new QHBoxLayout;
    BtnCikis = new QPushButton(QStringLiteral("Çıkış"), cxGroupBox1);
    BtnCikis->setObjectName(QStringLiteral("BtnCikis"));
    bar->addWidget(BtnCikis);
    bar->addStretch(1);
    lay->addLayout(bar);
    dbgTV = new GridView(cxGroupBox1, QStringLiteral("dbgTV"));
    lay->addWidget(dbgTV, 1);
    mt.addField(QStringLiteral("HareketNo"), QMetaType(QMetaType::LongLong));
    mt.addField(QStringLiteral("Tarih"), QMetaType(QMetaType::QDate));
    mt.addField(QStringLiteral("PB"));
    mt.addField(QStringLiteral("Miktar"), QMetaType(QMetaType::Double), QStringLiteral("###,##0"));
    mt.addField(QStringLiteral("Tutar"), QMetaType(QMetaType::Double), QStringLiteral("###,##0.00"));
    // A field added above gets its column here without further work, captioned with its own name.
    // Only Miktar and Tutar take over the field's number format and a footer sum.
    for (const QString& f : mt.fieldNames()) {
        GridColumn* c = dbgTV->addColumn(QStringLiteral("dbgTV") + f, f, f, f == QLatin1String("PB") ? 50 : 110);
        if (f == QLatin1String("Miktar") || f == QLatin1String("Tutar")) {
            c->setDisplayFormat(mt.field(mt.fieldIndex(f)).displayFormat);
            c->setFooterSum(true);
        }
    }
    dbgTV->setTable(&mt);
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
}

void TFCrmCariBelgeListesi::FormShow()
{
    TFBaseForm::FormShow();
    Unvan = CariKartService::hesapKodu(Kebir, KartNo);
    // Cleared before filling, so a second FormShow does not list the documents twice.
    mt.clear();
    mt.beginUpdate();
    for (const QVariantMap& r : CrmService(*Dm, Kebir, KartNo).belgeler(m_tur))
        mt.appendRow(r);
    mt.endUpdate();
}

} // namespace talvo
