/*
 * Shows performance settings in a grid and writes each changed row when the user leaves it. An
 * edit only marks its row in `m_bekleyen`; moving to another row or pressing BtnYazdir hands that
 * row to PerformansAyarlariService. At most one row is waiting at a time, and -1 means none.
 */
#include "administration/PerformansAyarlari.h"

#include "administration/PerformansAyarlariService.h"
#include "administration/TercihOrtak.h"
#include "core/Dm.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"

#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace talvo {

TFPerformansAyarlari::TFPerformansAyarlari(QWidget* parent)
    : TFBaseRaporDialog(parent), mt(std::make_unique<MemTable>())
{
    setObjectName(QStringLiteral("FPerformansAyarlari"));
    setWindowTitle(QStringLiteral("Performans Ayarları"));
    BtnYazdir->setText(QStringLiteral("TAMAM"));
    BtnDuzenle->hide();
    PerformansAyarlariService::alanlar(*mt);
    auto* lay = new QVBoxLayout(cxGroupBox2);
    dbgTV = new GridView(cxGroupBox2, QStringLiteral("dbgTV"));
    dbgTV->addColumn(QStringLiteral("dbgTVSIRA"), QStringLiteral("SIRA"), QStringLiteral("SIRA"), 50)->setVisible(false);
    // the level and the limit name the row: only its value is edited
    dbgTV->addColumn(QStringLiteral("dbgTVBASLIK"), QStringLiteral("BASLIK"), QStringLiteral("BASLIK"), 160)->setReadOnly(true);
    dbgTV->addColumn(QStringLiteral("dbgTVNITELIK"), QStringLiteral("NITELIK"), QStringLiteral("NITELIK"), 220)->setReadOnly(true);
    dbgTV->addColumn(QStringLiteral("dbgTVVERI"), QStringLiteral("VERI"), QStringLiteral("VERI"), 90);
    dbgTV->setTable(mt.get());
    dbgTV->setEditable(true);
    lay->addWidget(dbgTV);

    // Loading fills the same table, so `m_yukleniyor` keeps the loaded values from counting as
    // edits.
    connectGuarded(mt.get(), &MemTable::valueChanged, this, [this](int row) {
        if (!m_yukleniyor)
            m_bekleyen = row;
    });
    // An edit in row 2 sets `m_bekleyen` to 2; moving to row 3 writes row 2, while a signal for
    // row 2 itself writes nothing.
    connectGuarded(dbgTV, &GridView::currentRowChanged, this, [this](int row) {
        if (m_bekleyen >= 0 && row != m_bekleyen)
            bekleyeniYaz();
    });
    connectGuarded(BtnYazdir, &QPushButton::clicked, this, [this] { BtnYazdirClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { BtnCikisClick(); });
}

TFPerformansAyarlari::~TFPerformansAyarlari() = default;

void TFPerformansAyarlari::FormShow()
{
    TFBaseRaporDialog::FormShow();
    guarded([this] {
        // The rollback object restores the flag even when oku throws; otherwise later edits would
        // go unnoticed.
        const QScopedValueRollback<bool> y(m_yukleniyor, true);
        PerformansAyarlariService(*Dm).oku(*mt);
        m_bekleyen = -1;
    });
    formsIniYerOku(this, QStringLiteral("ReferansGuncelle"));
}

void TFPerformansAyarlari::FormClose()
{
    TFBaseRaporDialog::FormClose();
    formsIniYerYaz(this, QStringLiteral("ReferansGuncelle"));
}

// The mark is cleared before the write, so a throw from yaz does not make the next row change send
// the same row again. A mark outside the table is ignored.
void TFPerformansAyarlari::bekleyeniYaz()
{
    const int row = m_bekleyen;
    if (row < 0 || row >= mt->rowCount())
        return;
    m_bekleyen = -1;
    PerformansAyarlariService(*Dm).yaz(mt->value(row, QStringLiteral("BASLIK")).toString(),
                                       mt->value(row, QStringLiteral("NITELIK")).toString(),
                                       mt->value(row, QStringLiteral("VERI")));
}

// The row edited last may have had no row change after it, so it is written here. If that throws,
// accept is not reached and the dialog stays open.
void TFPerformansAyarlari::BtnYazdirClick()
{
    bekleyeniYaz();
    accept();
}

// Leaves without writing the row still waiting; rows already handed over by a row change are not
// taken back.
void TFPerformansAyarlari::BtnCikisClick()
{
    reject();
}

} // namespace talvo
