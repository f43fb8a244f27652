/*
 * Lets the user enter one number per size for a sewing instruction, either a measurement or a
 * count of pieces. The base class builds the grid, loads it at show and saves it on confirmation,
 * and the two subclasses differ in the flag they pass and the key they return. BedenGirisService
 * does the reading and writing with that key, so the caller has to fill the public key fields
 * before the form is shown.
 */
#include "products/BedenGiris.h"

#include "core/Dm.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "products/DikimTalimatiArayuzu.h"
#include "products/NitelikOrtak.h"

#include <QVBoxLayout>

namespace talvo {

// anahtar() is still pure virtual while this constructor runs, so the rows are loaded in FormShow.
// The instruction is kept by reference and must outlive the form.
TFBedenGiris::TFBedenGiris(bool adet, DikimTalimatiArayuzu& talimat, QWidget* parent)
    : TFBaseForm(parent), mt(new MemTable(this)), m_talimat(talimat), m_adet(adet)
{
    setObjectName(adet ? QStringLiteral("FVaryantBedenAdet") : QStringLiteral("FOlcuBedenGiris"));
    setWindowTitle(adet ? QStringLiteral("VARYANT BEDEN ADET") : QString());
    resize(360, 420);
    BedenGirisService::alanlar(adet, *mt);
    auto* l = new QVBoxLayout(cxGroupBox1);
    dbgTV = nitelik::girisIzgarasi(cxGroupBox1, QStringLiteral("dbgTV"), mt, adet);
    dbgTV->addColumn(QStringLiteral("dbgTVNo"), QStringLiteral("No"), QStringLiteral("NO"), 50)->setReadOnly(true);
    dbgTV->addColumn(QStringLiteral("dbgTVBeden"), QStringLiteral("Beden"), QStringLiteral("BEDEN"), 120)->setReadOnly(true);
    GridColumn* deger = adet ? dbgTV->addColumn(QStringLiteral("dbgTVAdet"), QStringLiteral("Adet"), QStringLiteral("ADET"), 100)
                             : dbgTV->addColumn(QStringLiteral("dbgTVMiktar"), QStringLiteral("Miktar"), QStringLiteral("MIKTAR"), 100);
    deger->setDisplayFormat(QStringLiteral("###,##0.00"));
    if (adet)
        deger->setFooterSum(true);
    // Only the form for pieces lets rows be added or deleted; the measurement form keeps the
    // listed sizes.
    dbgTV->setInsertAllowed(adet);
    dbgTV->setDeleteAllowed(adet);
    l->addWidget(dbgTV, 1);
    BtnTamam = nitelik::dugme(cxGroupBox1, "BtnTamam", QStringLiteral("TAMAM"));
    BtnExit = nitelik::dugme(cxGroupBox1, "BtnExit", QStringLiteral("ÇIKIŞ"));
    l->addLayout(nitelik::dugmeSatiri({BtnTamam, BtnExit}));
    connectGuarded(BtnTamam, &QPushButton::clicked, this, [this] { BtnTamamClick(); },
                   QStringLiteral("İşlem başarısız."));
    connectGuarded(BtnExit, &QPushButton::clicked, this, [this] { reject(); });
}

void TFBedenGiris::FormShow()
{
    TFBaseForm::FormShow();
    guarded([this] { BedenGirisService(*Dm).oku(m_talimat, anahtar(), *mt); });
}

void TFBedenGiris::BtnTamamClick()
{
    // A row the grid cannot take keeps the form open with nothing written.
    if (!dbgTV->postRow())
        return;
    BedenGirisService(*Dm).kaydet(m_talimat, anahtar(), *mt);
    // Set after the save, so an exception there leaves the flag alone and the form open. Only
    // measurements report it.
    if (!m_adet)
        m_talimat.setKayitVar(true);
    accept();
}

TFOlcuBedenGiris::TFOlcuBedenGiris(DikimTalimatiArayuzu& talimat, QWidget* parent) : TFBedenGiris(false, talimat, parent) {}

BedenGirisAnahtari TFOlcuBedenGiris::anahtar() const
{
    // Filled by position, so the order must follow the struct: the flag, cinsKod, modelKod, olcu,
    // varyant, renk. The last two stay empty for measurements.
    return {false, CinsKod, ModelKod, Olcu, {}, {}};
}

TFVaryantBedenAdet::TFVaryantBedenAdet(DikimTalimatiArayuzu& talimat, QWidget* parent) : TFBedenGiris(true, talimat, parent) {}

BedenGirisAnahtari TFVaryantBedenAdet::anahtar() const
{
    return {true, CinsKod, ModelKod, {}, Varyant, Renk};
}

} // namespace talvo
