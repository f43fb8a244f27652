/*
 * Lets the user pick one offer line from a list and passes its two key numbers to an object
 * supplied by the caller. The constructor runs the query once and loads the result into an
 * in-memory table, which the grid shows read-only and from which the choice is read. TAMAM and a
 * double click share one path, which calls the recipient before the dialog closes; ÇIKIŞ closes it
 * without that call.
 */
#include "purchasing/SatinAlmaTeklifSecim.h"

#include "core/Dm.h"
#include "platform/Database.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "purchasing/SatinAlmaSiparisService.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvo {

// The recipient is kept as a reference, so it has to outlive the dialog.
TFSatinAlmaTeklifSecim::TFSatinAlmaTeklifSecim(TDm& dm, const QString& tip, const QString& cariNo,
                                               TeklifSecimAlicisi& alici, QWidget* parent)
    : QDialog(parent), mt(new MemTable(this)), m_alici(alici)
{
    setObjectName(QStringLiteral("FSatinAlmaTeklifSecim"));
    setWindowTitle(QStringLiteral("Teklif Seçim"));
    SqlQuery q = dm.DbBaglanti.query(SatinAlmaSiparisService::teklifSecimSql(tip));
    q.bind(QStringLiteral("carino"), cariNo.trimmed()).exec();
    mt->loadFrom(q);
    auto* root = new QVBoxLayout(this);
    dbgTV = new GridView(this, QStringLiteral("dbgTV"));
    // TARİH has a letter outside ASCII, so the names are decoded as UTF-8.
    for (const char* alan : {"HNO", "SNO", "TARİH", "MODELKOD", "UNVAN"}) {
        const QString a = QString::fromUtf8(alan);
        dbgTV->addColumn(QStringLiteral("dbgTV") + a, a, a, a == QLatin1String("UNVAN") ? 200 : 80)->setReadOnly(true);
    }
    dbgTV->setEditable(false);
    dbgTV->setTable(mt);
    root->addWidget(dbgTV, 1);
    auto* alt = new QHBoxLayout;
    BtnTamam = new QPushButton(QStringLiteral("TAMAM"), this);
    BtnTamam->setObjectName(QStringLiteral("BtnTamam"));
    BtnCikis = new QPushButton(QStringLiteral("ÇIKIŞ"), this);
    BtnCikis->setObjectName(QStringLiteral("BtnCikis"));
    alt->addStretch();
    alt->addWidget(BtnTamam);
    alt->addWidget(BtnCikis);
    root->addLayout(alt);
    connectGuarded(BtnTamam, &QPushButton::clicked, this, [this] { BtnTamamClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { BtnCikisClick(); });
    connectGuarded(dbgTV, &GridView::rowDoubleClicked, this, [this](int) { BtnTamamClick(); });
}

TFSatinAlmaTeklifSecim::~TFSatinAlmaTeklifSecim()
{
    // Grid and table are both children of the dialog and die with its base class, so the grid lets
    // go of the table while both still exist.
    dbgTV->setTable(nullptr);
}

void TFSatinAlmaTeklifSecim::BtnTamamClick()
{
    const int row = dbgTV->currentRow();
    // Without a current row, as in an empty list, the dialog still closes as accepted but the
    // recipient is not called: Accepted alone does not prove a choice.
    if (row >= 0 && row < mt->rowCount())
        m_alici.teklifSecildi(mt->value(row, QStringLiteral("HNO")).toLongLong(),
                              mt->value(row, QStringLiteral("SNO")).toInt());
    accept();
}

void TFSatinAlmaTeklifSecim::BtnCikisClick()
{
    reject();
}

} // namespace talvo
