/*
 * Edits one of the personnel choice lists as a whole. FormShow copies the table chosen by
 * m_secenek into mt, the grid changes only that copy, and BtnTamamClick hands all its rows back to
 * PersonelService to replace the stored ones. Leaving with ÇIKIŞ therefore discards everything.
 * The two derived dialogs differ only in the list, the object name and the title they pass in.
 */
#include "administration/PersonelSecenek.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/GridView.h"
#include "platform/Guard.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvo {

TFPersonelSecenek::TFPersonelSecenek(QWidget* parent, PersonelService::Secenek secenek, const QString& ad,
                                     const QString& baslik)
    : TFBaseRaporDialog(parent), m_secenek(secenek)
{
    setObjectName(ad);
    setWindowTitle(baslik);
    // The buttons inherited from the report dialog are hidden, as this dialog places its own pair
    // below the grid.
    for (QPushButton* b : {BtnYazdir, BtnDuzenle, BtnCikis})
        b->hide();
    mt.addField(QStringLiteral("Kod"));
    mt.addField(QStringLiteral("Unvan"));
    auto* l = new QVBoxLayout(cxGroupBox2);
    dbg = new GridView(cxGroupBox2, QStringLiteral("dbg"));
    dbg->addColumn(QStringLiteral("dbgTVKod"), QStringLiteral("Kod"), QStringLiteral("Kod"), 80);
    dbg->addColumn(QStringLiteral("dbgTVUnvan"), QStringLiteral("Unvan"), QStringLiteral("Unvan"), 220);
    dbg->setTable(&mt);
    dbg->setEditable(true);
    dbg->setInsertAllowed(true);
    dbg->setDeleteAllowed(true);
    l->addWidget(dbg, 1);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    BtnTamam = new QPushButton(QStringLiteral("TAMAM"), cxGroupBox2);
    BtnTamam->setObjectName(QStringLiteral("BtnTamam"));
    BtnExit = new QPushButton(QStringLiteral("ÇIKIŞ"), cxGroupBox2);
    BtnExit->setObjectName(QStringLiteral("BtnExit"));
    dugmeler->addWidget(BtnTamam);
    dugmeler->addWidget(BtnExit);
    l->addLayout(dugmeler);
    connectGuarded(BtnTamam, &QPushButton::clicked, this, [this] { BtnTamamClick(); });
    connectGuarded(BtnExit, &QPushButton::clicked, this, [this] { BtnExitClick(); });
    resize(360, 400);
}

TFPersonelSecenek::~TFPersonelSecenek()
{
    // The grid outlives mt, which goes with this class's members before the base deletes the
    // widgets, so it is detached first.
    dbg->setTable(nullptr);
}

void TFPersonelSecenek::FormShow()
{
    TFBaseRaporDialog::FormShow();
    if (!Dm)
        return;
    mt.beginUpdate();
    mt.clear();
    // The stored id appears as Kod, in the order secenekler returns.
    for (const auto& [kod, unvan] : PersonelService(*Dm).secenekler(m_secenek))
        mt.appendRow(QVariantList{kod, unvan});
    mt.endUpdate();
}

void TFPersonelSecenek::BtnTamamClick()
{
    // A row still being typed is not in mt until it is posted. If posting fails, the dialog stays
    // open and nothing is saved.
    if (!dbg->postRow())
        return;
    // All rows are collected, not just the changed ones, because secenekleriYaz empties the table
    // first: a row left out here would be deleted. Columns 0 and 1 are Kod and Unvan in the order
    // of the addField calls.
    std::vector<PersonelService::SecenekSatiri> satirlar;
    for (int i = 0; i < mt.rowCount(); ++i)
        satirlar.emplace_back(mt.value(i, 0).toString(), mt.value(i, 1).toString());
    try {
        PersonelService(*Dm).secenekleriYaz(m_secenek, satirlar);
    } catch (const Error& e) {
        // After a failed save the dialog stays open with the edited rows, so the user can correct
        // them and try again.
        Dialogs::showError(QStringLiteral("İşlem başarısız."), e);
        return;
    }
    accept();
}

void TFPersonelSecenek::BtnExitClick()
{
    reject();
}

TFPersonelKartTipi::TFPersonelKartTipi(QWidget* parent)
    : TFPersonelSecenek(parent, PersonelService::Secenek::KartTipi, QStringLiteral("FPersonelKartTipi"),
                        QStringLiteral("Personel Kart Tipi"))
{
}

TFPersonelGorev::TFPersonelGorev(QWidget* parent)
    : TFPersonelSecenek(parent, PersonelService::Secenek::Gorev, QStringLiteral("FPersonelGorev"),
                        QStringLiteral("Personel Görev"))
{
}

} // namespace talvo
