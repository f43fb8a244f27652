/*
 * Edits the task templates as one in-memory list. Each show refills the pick lists and the table
 * through GorevTanimService; edits in the grid stay in the table until the save button hands over
 * all rows at once. The save replaces the stored list, so the table must hold the complete set,
 * not just the changed rows.
 */
#include "administration/GorevTanim.h"

#include "administration/GorevTanimService.h"
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTableFields.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvo {

TFGorevTanim::TFGorevTanim(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FGorevTanim"));
    setWindowTitle(QStringLiteral("Görev Tanım Listesi"));
    // BtnKaydetClick reads these fields by position 0 to 3 and FormShow appends them in the same
    // order, so a new or moved field must be changed in all three places.
    addFields(mt, {{"Unsur"}, {"Istasyon"}, {"Kullanici"}, {"Otomatik", QMetaType::Bool}});
    auto* l = new QVBoxLayout(cxGroupBox1);
    dbg = new GridView(cxGroupBox1, QStringLiteral("dbg"));
    dbg->addColumn(QStringLiteral("dbgUnsur"), QStringLiteral("Unsur"), QStringLiteral("Unsur"), 200);
    dbg->addColumn(QStringLiteral("dbgIstasyon"), QStringLiteral("Istasyon"), QStringLiteral("IstasyonKod"), 120);
    dbg->addColumn(QStringLiteral("dbgKullanici"), QStringLiteral("Kullanici"), QStringLiteral("Kullanıcı"), 120);
    dbg->addColumn(QStringLiteral("dbgOtomatik"), QStringLiteral("Otomatik"), QStringLiteral("Otomatik"), 70);
    dbg->setTable(&mt);
    dbg->setEditable(true);
    dbg->setInsertAllowed(true);
    dbg->setDeleteAllowed(true);
    // a new template is offered only until "Otomatik" is ticked
    dbg->setNewRowDefaults([] { return QVariantMap{{QStringLiteral("Otomatik"), false}}; });
    l->addWidget(dbg, 1);
    auto* d = new QHBoxLayout;
    d->addStretch(1);
    BtnKaydet = new QPushButton(QStringLiteral("Kaydet"), cxGroupBox1);
    BtnKaydet->setObjectName(QStringLiteral("BtnKaydet"));
    d->addWidget(BtnKaydet);
    l->addLayout(d);
    connectGuarded(BtnKaydet, &QPushButton::clicked, this, [this] { BtnKaydetClick(); });
    resize(600, 420);
}

TFGorevTanim::~TFGorevTanim()
{
    // mt is a member and dies before the base class deletes the child widgets, so the grid must
    // let go of it here.
    dbg->setTable(nullptr);
}

void TFGorevTanim::FormShow()
{
    TFBaseForm::FormShow();
    if (!Dm)
        return;
    guarded([this] {
        GorevTanimService sv(*Dm);
        dbg->columnByName(QStringLiteral("dbgIstasyon"))->setPickList(sv.istasyonlar());
        dbg->columnByName(QStringLiteral("dbgKullanici"))->setPickList(sv.kullanicilar());
        mt.beginUpdate();
        mt.clear();
        for (const auto& s : sv.oku())
            mt.appendRow(QVariantList{s.unsur, s.istasyon, s.kullanici, s.otomatik});
        mt.endUpdate();
    });
}

void TFGorevTanim::BtnKaydetClick()
{
    // A row still being edited must be posted to mt before the loop reads it; a refusal ends the
    // save.
    if (!dbg->postRow())
        return;
    std::vector<GorevTanimService::Satir> satirlar;
    for (int i = 0; i < mt.rowCount(); ++i)
        satirlar.push_back({mt.value(i, 0).toString(), mt.value(i, 1).toString(), mt.value(i, 2).toString(),
                            mt.value(i, 3).toBool()});
    try {
        GorevTanimService(*Dm).yaz(satirlar);
    } catch (const Error& e) {
        // The grid keeps its rows after a failed save, so the user can correct them and save
        // again.
        Dialogs::showError(QString(), e);
    }
}

} // namespace talvo
