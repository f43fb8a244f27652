/*
 * Lists the accessories of one model with two quantities side by side, in a read-only grid. The
 * caller sets the ModelKod and Miktar properties before showing the form, since FormShow goes
 * straight to Yukle and that reads both. Yukle asks UretimEmriService for the rows and copies them
 * into `mt`, which the grid displays.
 */
#include "production/UretimMevcutAksesuar.h"

#include "core/Dm.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "production/UretimEmriService.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace talvo {

namespace {
const QString kBolum = QStringLiteral("MevcutAksesuar");
}

TFUretimMevcutAksesuar::TFUretimMevcutAksesuar(QWidget* parent)
    : TFBaseForm(parent), mt(new MemTable(this))
{
    setObjectName(QStringLiteral("FUretimMevcutAksesuar"));
    setWindowTitle(QStringLiteral("Mevcut Aksesuar"));
    // The order of these fields matters: Yukle appends its rows as plain lists, so the first value
    // lands in ModelKod and the fifth in MMiktar. A field added in the middle needs a value at the
    // same place there.
    mt->addField(QStringLiteral("ModelKod"));
    mt->addField(QStringLiteral("AKod"));
    mt->addField(QStringLiteral("AUnvan"));
    mt->addField(QStringLiteral("OMiktar"), QMetaType(QMetaType::Double), QStringLiteral("###,##0.00"));
    mt->addField(QStringLiteral("MMiktar"), QMetaType(QMetaType::Double), QStringLiteral("###,##0.00"));
    auto* l = new QVBoxLayout(this);
    dbgTV = new GridView(this, QStringLiteral("dbgTV"));
    dbgTV->addColumn(QStringLiteral("dbgTVModelKod"), QStringLiteral("ModelKod"), QStringLiteral("ModelKod"), 100);
    dbgTV->addColumn(QStringLiteral("dbgTVAKod"), QStringLiteral("AKod"), QStringLiteral("AKod"), 100);
    dbgTV->addColumn(QStringLiteral("dbgTVAUnvan"), QStringLiteral("AUnvan"), QStringLiteral("AUnvan"), 200);
    dbgTV->addColumn(QStringLiteral("dbgTVOMiktar"), QStringLiteral("OMiktar"), QStringLiteral("ÖMiktar"), 80)
        ->setDisplayFormat(QStringLiteral("###,##0.00"));
    dbgTV->addColumn(QStringLiteral("dbgTVMMiktar"), QStringLiteral("MMiktar"), QStringLiteral("MMiktar"), 80)
        ->setDisplayFormat(QStringLiteral("###,##0.00"));
    dbgTV->setTable(mt);
    dbgTV->setEditable(false);
    dbgTV->setInsertAllowed(false);
    dbgTV->setDeleteAllowed(false);
    l->addWidget(dbgTV);
    BtnCikis = new QPushButton(QStringLiteral("Çıkış"), this);
    BtnCikis->setObjectName(QStringLiteral("BtnCikis"));
    l->addWidget(BtnCikis);
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
    izgaraDuzeni(dbgTV, kBolum);
}

TFUretimMevcutAksesuar::~TFUretimMevcutAksesuar()
{
    // Both grid and table are children of the form and are deleted after this body; the link is
    // cut first so that neither is left pointing at the other.
    dbgTV->setTable(nullptr);
}

void TFUretimMevcutAksesuar::FormShow()
{
    TFBaseForm::FormShow();
    izgaraDuzenleriniOku();
    Yukle();
}

void TFUretimMevcutAksesuar::Yukle()
{
    // The service is asked before the table is touched, so an exception from it leaves the earlier
    // rows in place. Calling Yukle again replaces the rows, it does not add to them.
    const QList<MevcutAksesuar> liste = UretimEmriService(*Dm).aksesuarlar(ModelKod, Miktar);
    // Clearing and refilling sit inside one update bracket, so they count as a single change of
    // the table.
    mt->beginUpdate();
    mt->clear();
    for (const MevcutAksesuar& a : liste)
        mt->appendRow(QVariantList{a.modelKod, a.aKod, a.aUnvan, a.oMiktar, a.mMiktar});
    mt->endUpdate();
}

} // namespace talvo
