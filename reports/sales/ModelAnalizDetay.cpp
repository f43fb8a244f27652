/*
 * Shows the sales detail of one model in a single grid. The constructor prepares the table, the
 * grid and its layout key without touching the data; FormShow then reads the layouts and loads the
 * rows for ModelKod, which has to be set before the form is shown.
 */
#include "reports/sales/ModelAnalizDetay.h"

#include "core/Dm.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "reports/sales/ModelAnalizService.h"

#include <QVBoxLayout>

namespace talvo {

namespace {
const QString kDuzen = QStringLiteral("ModelAnalizEkraniDetay");
}

TFModelAnalizEkraniDetay::TFModelAnalizEkraniDetay(QWidget* parent)
    : TFBaseForm(parent), m_mt(std::make_unique<MemTable>())
{
    setObjectName(QStringLiteral("FModelAnalizEkraniDetay"));
    setWindowTitle(QStringLiteral("Model Analiz Ekranı Detay"));
    resize(900, 520);
    ModelAnalizService::detayAlanlari(*m_mt);
    auto* l = new QVBoxLayout(cxGroupBox1);
    dbgTV = new GridView(cxGroupBox1, QStringLiteral("dbgTV"));
    const QString bicim = QStringLiteral("###,##0.00");
    // Columns come from the table's field list, so detayAlanlari has to run first; a field added
    // there gets its column here.
    for (const QString& alan : m_mt->fieldNames()) {
        GridColumn* c = dbgTV->addColumn(QStringLiteral("dbgTV") + alan, alan, alan, 90);
        if (alan == QLatin1String("Tarih"))
            c->setDisplayFormat(QStringLiteral("dd.mm.yyyy"));
        if (alan == QLatin1String("Miktar") || alan == QLatin1String("Bf") || alan == QLatin1String("Tutar"))
            c->setDisplayFormat(bicim);
        // Bf shares the number format above but gets no footer sum.
        if (alan == QLatin1String("Miktar") || alan == QLatin1String("Tutar"))
            c->setFooterSum(true);
    }
    dbgTV->setTable(m_mt.get());
    l->addWidget(dbgTV);
    izgaraDuzeni(dbgTV, kDuzen);
}

TFModelAnalizEkraniDetay::~TFModelAnalizEkraniDetay() = default;

void TFModelAnalizEkraniDetay::FormShow()
{
    TFBaseForm::FormShow();
    izgaraDuzenleriniOku();
    ModelAnalizService(*Dm).detay(ModelKod, *m_mt);
}

} // namespace talvo
