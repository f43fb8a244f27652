/*
 * Edits the standard colour list in a one-column grid. FormShow loads it, Tamam replaces the
 * stored list with the grid's rows and closes, and Çıkış rejects. The delete shortcut takes a
 * different path from typing: it goes through RenkSil to the service for that one colour.
 */
#include "products/StandartRenkler.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "products/NitelikOrtak.h"
#include "products/NitelikVeriService.h"

#include <QVBoxLayout>

namespace talvo {

using namespace nitelik;

TFStandartRenkler::TFStandartRenkler(QWidget* parent) : TFBaseForm(parent), mt(new MemTable(this))
{
    setObjectName(QStringLiteral("FStandartRenkler"));
    setWindowTitle(QStringLiteral("STANDART RENKLER"));
    resize(360, 440);
    // The field must exist before the grid column below is bound to it by name; renkleriOku sets
    // up the same field again when loading.
    alanlariKur(*mt, {{QStringLiteral("KOD"), QMetaType::QString}});
    auto* l = new QVBoxLayout(cxGroupBox1);
    dbgRenk = girisIzgarasi(cxGroupBox1, QStringLiteral("dbgRenk"), mt);
    dbgRenk->addColumn(QStringLiteral("dbgRenkKod"), QStringLiteral("KOD"), QStringLiteral("Kod"), 240);
    l->addWidget(dbgRenk, 1);
    BtnTamam = dugme(cxGroupBox1, "BtnTamam", QStringLiteral("Tamam"));
    BtnExit = dugme(cxGroupBox1, "BtnExit", QStringLiteral("Çıkış"));
    l->addLayout(dugmeSatiri({BtnTamam, BtnExit}));
    connectGuarded(BtnTamam, &QPushButton::clicked, this, [this] { BtnTamamClick(); }, kTamamlanamadi);
    connectGuarded(BtnExit, &QPushButton::clicked, this, [this] { reject(); });
    silmeKisayolu(dbgRenk, [this](int row) { RenkSil(row); });
}

void TFStandartRenkler::FormShow()
{
    TFBaseForm::FormShow();
    NitelikVeriService(*Dm).renkleriOku(*mt);
}

void TFStandartRenkler::BtnTamamClick()
{
    NitelikVeriService(*Dm).renkleriKaydet(*mt);
    Dialogs::showMessage(kBasarili);
    accept();
}

// renkSil works in its own transaction, so a colour deleted this way does not wait for Tamam and
// stays deleted after Çıkış.
bool TFStandartRenkler::RenkSil(int row)
{
    return satirSil(*mt, row, [&] { NitelikVeriService(*Dm).renkSil(mt->value(row, QStringLiteral("KOD")).toString()); });
}

} // namespace talvo
