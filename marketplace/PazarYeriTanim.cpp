/*
 * Loads the marketplace names into an editable grid and stores the whole grid back in one go.
 * `FormShow` fills `mt`, the user adds, changes or deletes rows there, and `BtnKaydetClick` hands
 * the names to `PazarYeriTanimService`. Nothing reaches the database before the save.
 */
#include "marketplace/PazarYeriTanim.h"

#include "core/Dm.h"
#include "marketplace/KartEkrani.h"
#include "marketplace/PazarYeriTanimService.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "products/ModelKartService.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvo {

TFPazarYeriTanim::TFPazarYeriTanim(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FPazarYeriTanim"));
    setWindowTitle(QStringLiteral("Pazar Yeri Tanım"));
    resize(360, 420);
    auto* layout = new QVBoxLayout(cxGroupBox1);
    mt.addField(QStringLiteral("Unvan"));
    dbgTV = new GridView(cxGroupBox1, QStringLiteral("dbgTV"));
    dbgTV->addColumn(QStringLiteral("dbgTVUnvan"), QStringLiteral("Unvan"), QStringLiteral("Unvan"), 280);
    dbgTV->setTable(&mt);
    dbgTV->setEditable(true);
    dbgTV->setInsertAllowed(true);
    dbgTV->setDeleteAllowed(true);
    layout->addWidget(dbgTV, 1);
    auto* alt = new QHBoxLayout;
    alt->addStretch(1);
    BtnKaydet = new QPushButton(QStringLiteral("&Kaydet"), cxGroupBox1);
    BtnKaydet->setObjectName(QStringLiteral("BtnKaydet"));
    BtnCikis = new QPushButton(QStringLiteral("Çıkış"), cxGroupBox1);
    BtnCikis->setObjectName(QStringLiteral("BtnCikis"));
    for (QPushButton* b : {BtnKaydet, BtnCikis}) {
        // Keeps Enter, pressed while typing in the grid, from triggering a button.
        b->setAutoDefault(false);
        alt->addWidget(b);
    }
    layout->addLayout(alt);
    connectGuarded(BtnKaydet, &QPushButton::clicked, this, [this] { BtnKaydetClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { BtnCikisClick(); });
}

// The rows are read afresh at each show, so edits left unsaved from an earlier one are dropped.
void TFPazarYeriTanim::FormShow()
{
    TFBaseForm::FormShow();
    mt.clear();
    mt.beginUpdate();
    for (const QString& p : ModelKartService(*Dm).pazarYerleri())
        mt.appendRow({p});
    mt.endUpdate();
    dbgTV->setFocus();
}

void TFPazarYeriTanim::BtnKaydetClick()
{
    Dm->ReConn_to_DB();
    // The row still being edited must reach `mt` first, or its last name would be missing from the
    // list; when it cannot be posted, the save stops.
    if (!dbgTV->postRow())
        return;
    if (mt.rowCount() == 0) {
        // an empty grid would drop every marketplace: nothing is stored
        Dialogs::showMessage(QStringLiteral("Liste boş, hiçbir pazar yeri kaydedilmedi."));
        return;
    }
    QStringList adlar;
    for (int r = 0; r < mt.rowCount(); ++r)
        adlar << mt.value(r, 0).toString();
    // The form closes only after a successful save; otherwise it stays open with the typed names
    // still in the grid.
    if (kartIslemi(QStringLiteral("Kayıt Tamamlanamadı!"), [&] { PazarYeriTanimService(*Dm).tanimlariKaydet(adlar); }))
        accept();
}

void TFPazarYeriTanim::BtnCikisClick()
{
    reject();
}

} // namespace talvo
