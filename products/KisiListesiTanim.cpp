/*
 * One dialog class serves three lists of people, with the differences kept in a small table of
 * names and sizes. The constructor builds the grid over the memory table, FormShow fills it
 * through KisiListesiService, and BtnTamamClick hands the same table back for storing. Edits stay
 * in memory until then, so ÇIKIŞ drops them.
 */
#include "products/KisiListesiTanim.h"

#include "core/Dm.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "products/NitelikOrtak.h"

#include <QVBoxLayout>

namespace talvo {

namespace {

// What differs between the three lists.
struct KisiEkrani {
    // These point to string literals, which live as long as the program, so the struct can be
    // returned by value. They are read with fromLatin1 and must stay within that character set.
    const char* formAdi;
    const char* baslik;
    const char* grid;
    // True pins the dialog at 420 x 460; otherwise that is only the starting size.
    bool sabitBoyut;
};

KisiEkrani ekran(KisiListesi liste)
{
    switch (liste) {
    case KisiListesi::Plasiyer:
        return {"FPlasiyerTanim", "PLASIYER TANIM", "dbgPlasiyer", false};
    case KisiListesi::Kasiyer:
        return {"FKasiyerTanim", "KASIYER TANIM", "dbgKasiyer", false};
    case KisiListesi::MusteriTemsilci:
        break;
    }
    return {"FMusteriTemsilcisi", "MUSTERI TEMSILCISI", "dbgMusteriTemsilci", true};
}

} // namespace

// The memory table is a child of the dialog and is destroyed with it.
TFKisiListesiTanim::TFKisiListesiTanim(KisiListesi liste, QWidget* parent)
    : TFBaseForm(parent), mt(new MemTable(this)), m_liste(liste)
{
    const KisiEkrani e = ekran(liste);
    setObjectName(QString::fromLatin1(e.formAdi));
    setWindowTitle(QString::fromLatin1(e.baslik));
    resize(420, 460);
    if (e.sabitBoyut)
        setFixedSize(420, 460);
    // Set up before the grid, so that the fields its columns name already exist.
    KisiListesiService::alanlar(liste, *mt);
    auto* l = new QVBoxLayout(cxGroupBox1);
    Grid = nitelik::girisIzgarasi(cxGroupBox1, QString::fromLatin1(e.grid), mt, true);
    // The customer representatives have no Kod field, so they get no such column.
    if (KisiListesiService::kodlu(liste))
        Grid->addColumn(QStringLiteral("Kod"), QStringLiteral("Kod"), QStringLiteral("Kod"), 100);
    Grid->addColumn(QStringLiteral("Unvan"), QStringLiteral("Unvan"), QStringLiteral("Unvan"), 260);
    l->addWidget(Grid, 1);
    BtnTamam = nitelik::dugme(cxGroupBox1, "BtnTamam", QStringLiteral("TAMAM"));
    BtnCikis = nitelik::dugme(cxGroupBox1, "BtnCikis", QStringLiteral("ÇIKIŞ"));
    l->addLayout(nitelik::dugmeSatiri({BtnTamam, BtnCikis}));
    connectGuarded(BtnTamam, &QPushButton::clicked, this, [this] { BtnTamamClick(); },
                   QStringLiteral("İşlem başarısız."));
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { reject(); });
}

// The rows are read when the form is shown, not when it is built. Only the lists with codes are
// sorted here; the other keeps the name order of its query.
void TFKisiListesiTanim::FormShow()
{
    TFBaseForm::FormShow();
    KisiListesiService(*Dm).oku(m_liste, *mt);
    if (KisiListesiService::kodlu(m_liste))
        mt->sort(QStringLiteral("Kod"));
}

// An exception from the save skips accept, so the dialog stays open with the typed rows.
void TFKisiListesiTanim::BtnTamamClick()
{
    KisiListesiService(*Dm).kaydet(m_liste, *mt);
    accept();
}

TFPlasiyerTanim::TFPlasiyerTanim(QWidget* parent) : TFKisiListesiTanim(KisiListesi::Plasiyer, parent) {}
TFKasiyerTanim::TFKasiyerTanim(QWidget* parent) : TFKisiListesiTanim(KisiListesi::Kasiyer, parent) {}
TFMusteriTemsilcisi::TFMusteriTemsilcisi(QWidget* parent) : TFKisiListesiTanim(KisiListesi::MusteriTemsilci, parent) {}

} // namespace talvo
