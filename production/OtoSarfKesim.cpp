/*
 * Shows cutting records in a grid, either those without a consumption slip or those made with one,
 * as chosen by two radio buttons. Nothing is loaded on opening: the button handler checks the
 * choice, lets KesimListeService fill the table and then sorts it. The grid stays bound to the
 * same MemTable throughout, while the service sets up that table's fields again on each load.
 */
#include "production/OtoSarfKesim.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "production/KesimListeService.h"
#include "shell/FormAraclari.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace talvo {

TFOtoSarfKesim::TFOtoSarfKesim(QWidget* parent) : TFBaseForm(parent), mt(new MemTable(this))
{
    setObjectName(QStringLiteral("FOtoSarfKesim"));
    setWindowTitle(QStringLiteral("Oto Sarf Kesim"));
    Tag = 134600;
    auto* root = new QVBoxLayout(cxGroupBox1);
    auto* ust = new QHBoxLayout;
    root->addLayout(ust);
    rbOlmayan = new QRadioButton(QStringLiteral("Oto Sarf Olmayanlar"), cxGroupBox1);
    rbOlmayan->setObjectName(QStringLiteral("rbOlmayan"));
    rbOlan = new QRadioButton(QStringLiteral("Oto Sarf Olanlar"), cxGroupBox1);
    rbOlan->setObjectName(QStringLiteral("rbOlan"));
    BtnGetir = adliButon(cxGroupBox1, "BtnGetir", QStringLiteral("Getir"));
    ust->addWidget(rbOlmayan);
    ust->addWidget(rbOlan);
    ust->addWidget(BtnGetir);
    ust->addStretch(1);
    dbgTV = new GridView(cxGroupBox1, QStringLiteral("dbgTV"));
    // Each entry holds the column's object name, the table field it shows and its caption, in that
    // order. Fields are matched by name, so the texts in the middle must equal those added in
    // otoSarf. The Tip field has no column here.
    const QList<std::array<const char*, 3>> kolonlar{
        {"dbgTVHareketNo", "HareketNo", "HareketNo"}, {"dbgTVTarih", "Tarih", "Tarih"},
        {"dbgTVIstasyonNo", "IstasyonNo", "IstasyonKod"}, {"dbgTVFasoncuKod", "FasoncuKod", "Fasoncu"},
        {"dbgTVModelKod", "ModelKod", "ModelKod"},    {"dbgTVModelUnvan", "ModelUnvan", "Unvan"},
        {"dbgTVSModelKod", "SModelKod", "SModelKod"}, {"dbgTVSModelUnvan", "SModelUnvan", "SUnvan"},
        {"dbgTVMiktar", "Miktar", "Miktar"}};
    for (const auto& k : kolonlar)
        dbgTV->addColumn(QLatin1String(k[0]), QLatin1String(k[1]), QLatin1String(k[2]), 100);
    dbgTV->columnByName(QStringLiteral("dbgTVMiktar"))->setFooterSum(true);
    dbgTV->setTable(mt);
    root->addWidget(dbgTV, 1);
    connectGuarded(BtnGetir, &QPushButton::clicked, this, [this] { BtnGetirClick(); });
    izgaraDuzeni(dbgTV, QStringLiteral("OtoSarfKesim"));
}

TFOtoSarfKesim::~TFOtoSarfKesim()
{
    // The grid must let go of the table before the child objects are destroyed, since their order
    // of destruction is not under this class's control.
    dbgTV->setTable(nullptr);
}

void TFOtoSarfKesim::BtnGetirClick()
{
    // Neither button is preselected by the constructor, so a first click without a choice ends
    // here with the message and the grid keeps its content.
    if (!rbOlmayan->isChecked() && !rbOlan->isChecked()) {
        Dialogs::showMessage(QStringLiteral("Oto Sarf Olmayanlar veya Oto Sarf Olanlar Seçiniz!"));
        return;
    }
    // Only rbOlan has to be passed on: after the check above, false means that rbOlmayan is
    // chosen.
    KesimListeService(*Dm).otoSarf(rbOlan->isChecked(), *mt);
    mt->sort(QStringLiteral("HareketNo"));
}

} // namespace talvo
