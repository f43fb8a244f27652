/*
 * Shows every marketplace with a tick box for one model and saves the ticked ones. `FormShow` has
 * `PazarYeriTanimService` fill `mt`, and the save passes the same table back to it. The opener has
 * to set `ModelKod` before the form is shown, since both steps use it.
 */
#include "marketplace/PazarYerleri.h"

#include "core/Dm.h"
#include "marketplace/KartEkrani.h"
#include "marketplace/PazarYeriTanimService.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvo {

TFPazarYerleri::TFPazarYerleri(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FPazarYerleri"));
    setWindowTitle(QStringLiteral("Pazar Yerleri"));
    resize(360, 420);
    auto* layout = new QVBoxLayout(cxGroupBox1);
    // The order matters: `modelListesi` finds these fields in place and writes the tick to column
    // 0.
    mt.addField(QStringLiteral("Onay"), QMetaType(QMetaType::Bool));
    mt.addField(QStringLiteral("PazarYeri"));
    dbgTV = new GridView(cxGroupBox1, QStringLiteral("dbgTV"));
    dbgTV->addColumn(QStringLiteral("dbgTVOnay"), QStringLiteral("Onay"), QStringLiteral("Onay"), 60)->setCheckBox(true);
    dbgTV->addColumn(QStringLiteral("dbgTVPazarYeri"), QStringLiteral("PazarYeri"), QStringLiteral("Pazar Yeri"), 220);
    dbgTV->setTable(&mt);
    dbgTV->setEditable(true);
    layout->addWidget(dbgTV, 1);
    auto* alt = new QHBoxLayout;
    alt->addStretch(1);
    BtnKaydet = new QPushButton(QStringLiteral("&KAYDET"), cxGroupBox1);
    BtnKaydet->setObjectName(QStringLiteral("BtnKaydet"));
    BtnKaydet->setAutoDefault(false);
    alt->addWidget(BtnKaydet);
    layout->addLayout(alt);
    connectGuarded(BtnKaydet, &QPushButton::clicked, this, [this] { BtnKaydetClick(); });
}

void TFPazarYerleri::FormShow()
{
    TFBaseForm::FormShow();
    PazarYeriTanimService(*Dm).modelListesi(ModelKod, mt);
    dbgTV->setFocus();
}

void TFPazarYerleri::BtnKaydetClick()
{
    // Moves a tick still being edited into `mt`; without it the last click could be left out of
    // the save.
    if (!dbgTV->postRow())
        return;
    // The result is not used: the form stays open whether or not the save worked.
    kartIslemi(QStringLiteral("Kayıt Tamamlanamadı!"), [&] { PazarYeriTanimService(*Dm).modelKaydet(ModelKod, mt); });
}

} // namespace talvo
