/*
 * Builds the currency and cost-basis lists of a profitability screen and carries their state, the
 * grid layout and the default dates through its opening and closing. karlilikSecenekleri only
 * creates the lists, so the stored choices come in later, when karlilikAcilisi runs. Choices
 * travel as item positions, so reordering the items changes what a stored value selects.
 */
#include "reports/sales/KarlilikEkrani.h"

#include "accounts/SutunSecici.h"
#include "core/Dm.h"
#include "platform/Guard.h"
#include "reports/FinansRaporu.h"
#include "reports/RaporCercevesi.h"
#include "reports/sales/Karlilik.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>

namespace talvo {

namespace {
// The position of a key here is the position of its value in both the read and the write below, so
// the two must keep one order.
const QStringList kAnahtarlar{QStringLiteral("DPB"), QStringLiteral("Secenek")};
}

KarlilikSecenekleri karlilikSecenekleri(QWidget* parent, QBoxLayout* lay)
{
    KarlilikSecenekleri s;
    auto* etiket = new QLabel(QStringLiteral("DPB"), parent);
    etiket->setObjectName(QStringLiteral("lbDokumPB"));
    lay->addWidget(etiket);
    s.dokumPB = new QComboBox(parent);
    s.dokumPB->setObjectName(QStringLiteral("cb_DokumPB"));
    s.dokumPB->addItems(kKarlilikParaBirimleri);
    lay->addWidget(s.dokumPB);
    s.secenek = new QComboBox(parent);
    s.secenek->setObjectName(QStringLiteral("chb_Secenek"));
    s.secenek->addItems({QStringLiteral("Stok Maliyetine Göre"), QStringLiteral("Alış Fiyatına Göre"),
                         QStringLiteral("Stok Fiyatına Göre")});
    lay->addWidget(s.secenek);
    return s;
}

void karlilikSecenekleriOku(const QString& bolum, QComboBox* dokumPB, QComboBox* secenek)
{
    const QList<int> d = formSecenekleriOku(bolum, kAnahtarlar);
    QComboBox* const listeler[] = {dokumPB, secenek};
    // A stored position outside the list is skipped and the current item stays: a 3 for the
    // three-item list would otherwise clear the selection.
    for (qsizetype i = 0; i < d.size() && i < 2; ++i)
        if (d[i] >= 0 && d[i] < listeler[i]->count())
            listeler[i]->setCurrentIndex(d[i]);
}

void karlilikSecenekleriYaz(const QString& bolum, const QComboBox* dokumPB, const QComboBox* secenek)
{
    formSecenekleriYaz(bolum, kAnahtarlar, {dokumPB->currentIndex(), secenek->currentIndex()});
}

void karlilikAcilisi(QWidget* ekran, const QString& sinif, const QString& bolum, GridView* grid, QComboBox* gorunen,
                     QComboBox* gorunmeyen, const DonemGrubu& donem, QComboBox* dokumPB, QComboBox* secenek)
{
    // sinif has to name a known report frame, since the result is dereferenced at once.
    const RaporCercevesi& uye = *raporCercevesi(sinif);
    Dm->LoadGrid(QString(), bolum, ekran, grid);
    karlilikSecenekleriOku(bolum, dokumPB, secenek);
    guarded([&] { sutunSeciciDoldur(grid, gorunen, gorunmeyen, QLatin1String(uye.formAdi)); });
    donemVarsayilani(donem, uye, TDm::GetSqlDate());
}

void karlilikKapanisi(const QString& bolum, GridView* grid, const QComboBox* dokumPB, const QComboBox* secenek)
{
    // The layout is saved under its own guard, apart from the options written after it.
    guarded([&] { Dm->SaveGrid(QString(), bolum, grid); });
    karlilikSecenekleriYaz(bolum, dokumPB, secenek);
}

} // namespace talvo
