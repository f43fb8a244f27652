/*
 * Shows the price matrix in a grid beside the shared filter panel and a currency choice.
 * BtnGosterClick passes filter and currency to FiyatListeService::matris and then swaps in a new
 * grid, because the number of columns depends on the lists the service returns. The screen fills
 * itself once on opening and again at each click of the show button. Closing stores the filter and
 * the grid layout.
 */
#include "products/FiyatListeOzelEkran.h"

#include "core/Dm.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "products/FiyatListe.h"
#include "products/FiyatListeFiltre.h"
#include "shell/GridYazdir.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace talvo {

namespace {
// Key for both the filter's ini section and the stored grid layout; a changed text loses touch
// with what users have saved.
const QString kBolum = QStringLiteral("FiyatListeOzel");
} // namespace

TFFiyatListeOzelEkran::TFFiyatListeOzelEkran(QWidget* parent) : TFBaseRaporDialog(parent)
{
    setObjectName(QStringLiteral("FFiyatListeOzelEkran"));
    setWindowTitle(QStringLiteral("Fiyat Listesi Özel Ekranı"));
    BtnYazdir->setText(QStringLiteral("Yazdır"));
    BtnCikis->setText(QStringLiteral("Çıkış"));
    BtnDuzenle->hide();
    auto* h = new QHBoxLayout(cxGroupBox2);
    auto* sol = new QVBoxLayout;
    // False leaves out the list number field and the lookup buttons, so the filter restricts
    // products but not the price lists.
    filtre = new FiyatListeFiltrePaneli(false, cxGroupBox2);
    sol->addWidget(filtre);
    cb_DokumPB = new QComboBox(cxGroupBox2);
    cb_DokumPB->setObjectName(QStringLiteral("cb_DokumPB"));
    cb_DokumPB->addItems({QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR")});
    sol->addWidget(cb_DokumPB);
    BtnGoster = new QPushButton(QStringLiteral("GÖSTER"), cxGroupBox2);
    BtnGoster->setObjectName(QStringLiteral("BtnGoster"));
    sol->addWidget(BtnGoster);
    sol->addStretch();
    h->addLayout(sol);
    m_izgaraYeri = new QVBoxLayout;
    // The stretch factor of 1 gives the spare width to the grid, not to the filter column.
    h->addLayout(m_izgaraYeri, 1);
    dbgTV = new GridView(cxGroupBox2, QStringLiteral("dbgTV"));
    m_izgaraYeri->addWidget(dbgTV);

    connectGuarded(BtnGoster, &QPushButton::clicked, this, [this] { BtnGosterClick(); });
    connectGuarded(BtnYazdir, &QPushButton::clicked, this, [this] { BtnYazdirClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
}

void TFFiyatListeOzelEkran::FormShow()
{
    TFBaseRaporDialog::FormShow();
    filtre->yukle(kBolum);
    filtre->listeleriDoldur(true);
    BtnGosterClick();
}

void TFFiyatListeOzelEkran::FormClose()
{
    filtre->kaydet(kBolum);
    Dm->SaveGrid(QString(), kBolum, dbgTV);
    TFBaseRaporDialog::FormClose();
}

void TFFiyatListeOzelEkran::BtnGosterClick()
{
    // the columns follow the lists: the grid is made again for every showing
    dbgTV->setTable(nullptr);
    // Holds the progress object for as long as the callback may be used. If matris throws Abort on
    // cancel, the lines below are skipped and the old grid stays, without a table.
    std::unique_ptr<QObject> tutucu;
    FiyatListeService(*Dm).matris(mt_Kritik, filtre->filtre(), cb_DokumPB->currentText(),
                                  fiyatIlerlemesi(this, QStringLiteral("Fiyatlar okunuyor..."), tutucu));
    auto* yeni = new GridView(cxGroupBox2, QStringLiteral("dbgTV"));
    yeni->setTable(&mt_Kritik);
    yeni->setEditable(false);
    for (int i = 0; i < mt_Kritik.fieldCount(); ++i) {
        const QString ad = mt_Kritik.field(i).name;
        // The first two fields are Kod and Unvan; from index 2 on each field is a price list and
        // gets the amount format. The first list is therefore dbgTVColumn3.
        auto* c = yeni->addColumn(QStringLiteral("dbgTVColumn%1").arg(i + 1), ad, ad, i < 2 ? 100 : 70);
        if (i >= 2)
            c->setDisplayFormat(QStringLiteral("###,##0.00"));
    }
    m_izgaraYeri->replaceWidget(dbgTV, yeni);
    delete dbgTV;
    dbgTV = yeni;
    // Comes last because a saved layout can only be applied to columns that exist, and dbgTV must
    // already point to the new grid.
    Dm->LoadGrid(QString(), kBolum, this, dbgTV);
}

void TFFiyatListeOzelEkran::BtnYazdirClick()
{
    gridYazdir(*dbgTV, windowTitle(), this);
}

} // namespace talvo
