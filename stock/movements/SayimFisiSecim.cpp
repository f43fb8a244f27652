/*
 * Lets the user tick count slips to be merged into the one the caller holds. The caller sets the
 * warehouse and the kept slip's number, runs the dialog, then checks okmu before asking for the
 * ticked numbers. Showing the dialog fills the list from the service, and later ticks change a
 * running total. No merging happens here: confirming only sets the flag and closes.
 */
#include "stock/movements/SayimFisiSecim.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "stock/movements/SayimFisiService.h"

#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace talvo {

TFSayimFisiSecim::TFSayimFisiSecim(QWidget* parent) : TFBaseRaporDialog(parent), mt(new MemTable(this))
{
    setObjectName(QStringLiteral("FSayimFisiSecim"));
    setWindowTitle(QStringLiteral("Sayım Fişi Seçim"));
    // The base dialog's print button serves as the confirm button here.
    BtnYazdir->setText(QStringLiteral("TAMAM"));
    BtnDuzenle->hide();
    mt->addField(QStringLiteral("Onay"), QMetaType(QMetaType::Bool));
    mt->addField(QStringLiteral("HareketNo"), QMetaType(QMetaType::LongLong));
    mt->addField(QStringLiteral("Aciklama"));
    mt->addField(QStringLiteral("Tarih"), QMetaType(QMetaType::QDateTime));
    mt->addField(QStringLiteral("DepoKod"));
    mt->addField(QStringLiteral("TopMiktar"), QMetaType(QMetaType::Double));
    auto* kok = new QVBoxLayout(cxGroupBox2);
    grid = new GridView(cxGroupBox2, QStringLiteral("dbgTV"));
    // The tick is the only column left editable; the others are set read-only.
    grid->addColumn(QStringLiteral("dbgTVOnay"), QStringLiteral("Onay"), QStringLiteral("Onay"), 40);
    grid->addColumn(QStringLiteral("dbgTVHareketNo"), QStringLiteral("HareketNo"), QStringLiteral("HareketNo"), 80)
        ->setReadOnly(true);
    grid->addColumn(QStringLiteral("dbgTVAciklama"), QStringLiteral("Aciklama"), QStringLiteral("Açıklama"), 160)
        ->setReadOnly(true);
    grid->addColumn(QStringLiteral("dbgTVTarih"), QStringLiteral("Tarih"), QStringLiteral("Tarih"), 90)->setReadOnly(true);
    grid->addColumn(QStringLiteral("dbgTVDepoKod"), QStringLiteral("DepoKod"), QStringLiteral("DepoKod"), 80)
        ->setReadOnly(true);
    grid->addColumn(QStringLiteral("dbgTVTopMiktar"), QStringLiteral("TopMiktar"), QStringLiteral("TopMiktar"), 80)
        ->setReadOnly(true);
    grid->setInsertAllowed(false);
    grid->setDeleteAllowed(false);
    grid->setTable(mt);
    lblSecilen = new QLabel(cxGroupBox2);
    lblSecilen->setObjectName(QStringLiteral("lblSecilen"));
    kok->addWidget(grid, 1);
    kok->addWidget(lblSecilen);
    // The signal reports the field as an index, so the tick's index is looked up once and other
    // fields are ignored. Fields must be added above this line, not inserted ahead of the tick
    // later.
    const int onay = mt->fieldIndex(QStringLiteral("Onay"));
    connectGuarded(mt, &MemTable::valueChanged, this, [this, onay](int row, int field) {
        if (field == onay)
            mtOnayValidate(row);
    });
    connectGuarded(BtnYazdir, &QPushButton::clicked, this, [this] { BtnYazdirClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { BtnCikisClick(); });
}

TFSayimFisiSecim::~TFSayimFisiSecim()
{
    // The table belongs to the dialog and the grid to the group box. Detaching them first means
    // neither depends on which is destroyed before the other.
    grid->setTable(nullptr);
}

// Relies on DepoKod and gonderenhareketno being set before exec. Total and label are reset
// together with the list, since new rows start unticked.
void TFSayimFisiSecim::FormShow()
{
    TFBaseRaporDialog::FormShow();
    topMiktar = 0;
    lblSecilen->clear();
    // Mutes mtOnayValidate during the fill; otherwise a change reported for an unticked new row
    // would subtract its quantity from the total.
    const QScopedValueRollback sessiz(autoedit, true);
    mt->clear();
    for (const SayimSecimSatiri& s :
         SayimFisiService(*Dm).birlestirilecekler(DepoKod, gonderenhareketno.toLongLong()))
        mt->appendRow(QVariantMap{{QStringLiteral("Onay"), false},
                       {QStringLiteral("HareketNo"), s.hareketNo},
                       {QStringLiteral("Aciklama"), s.aciklama},
                       {QStringLiteral("Tarih"), QDateTime(s.tarih, QTime(0, 0))},
                       {QStringLiteral("DepoKod"), s.depoKod},
                       {QStringLiteral("TopMiktar"), s.topMiktar}});
}

// Adds on a tick and subtracts on an untick: ticking 12.5 and 7.5 shows 20, and unticking the
// first leaves 7.5. This holds only while each call stands for a real change of the tick.
void TFSayimFisiSecim::mtOnayValidate(int row)
{
    if (autoedit)
        return;
    const double m = mt->value(row, QStringLiteral("TopMiktar")).toDouble();
    topMiktar += mt->value(row, QStringLiteral("Onay")).toBool() ? m : -m;
    lblSecilen->setText(QStringLiteral("Seçilen : ") + fmt::floatToStr(topMiktar));
}

// Reads the ticks themselves, not the running total, so a ticked slip with quantity 0 is included
// too.
QList<qint64> TFSayimFisiSecim::secilenler() const
{
    QList<qint64> out;
    for (int r = 0; r < mt->rowCount(); ++r)
        if (mt->value(r, QStringLiteral("Onay")).toBool())
            out << mt->value(r, QStringLiteral("HareketNo")).toLongLong();
    return out;
}

void TFSayimFisiSecim::BtnYazdirClick()
{
    // Any answer but Yes leaves the dialog open with its ticks and okmu unchanged. As okmu starts
    // false, closing the window without confirming counts as a cancel.
    if (Dialogs::messageDlg(QStringLiteral("Seçtiğiniz sayım fişleri birleşmeden sonra silinecek. \n"
                                           "Devam etmek istiyor musunuz?"),
                            DlgType::Confirmation, {DlgButton::Yes, DlgButton::No}) != DlgButton::Yes)
        return;
    okmu = true;
    close();
}

void TFSayimFisiSecim::BtnCikisClick()
{
    okmu = false;
    close();
}

} // namespace talvo
