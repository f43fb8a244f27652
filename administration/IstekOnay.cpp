/*
 * Lists the requests of all users and writes an answer to the selected one. IstekListesi supplies
 * the dates, button, grid and memory table, and this form adds the columns and the answer row
 * beneath. Showing the form lists at once; a row click enables BtnCevapla, which sends the chosen
 * answer through IstekService and lists again.
 */
#include "administration/IstekOnay.h"

#include "administration/IstekListesi.h"
#include "administration/IstekService.h"
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace talvo {

TFIstekOnay::TFIstekOnay(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FIstekOnay"));
    setWindowTitle(QStringLiteral("İstek Onay"));
    Tag = 59;
    // Comes first, as the pointers below alias its widgets. The true adds the Kullanici field,
    // which the first column shows and BtnCevaplaClick() reads.
    m_liste = new IstekListesi(this, QStringLiteral("IstekCevap"), true);
    dtTarih1 = m_liste->dtTarih1;
    dtTarih2 = m_liste->dtTarih2;
    BtnGoster = m_liste->BtnGoster;
    dbgTV = m_liste->dbgTV;

    auto* root = new QVBoxLayout(cxGroupBox1);
    root->addLayout(m_liste->tarihSatiri);
    dbgTV->addColumn(QStringLiteral("dbgTVKullanici"), QStringLiteral("Kullanici"), QStringLiteral("Kullanıcı"), 100);
    dbgTV->addColumn(QStringLiteral("dbgTVTarih"), QStringLiteral("Tarih"), QStringLiteral("Tarih"), 120);
    dbgTV->addColumn(QStringLiteral("dbgTVTabloAdi"), QStringLiteral("TabloAdi"), QStringLiteral("Tablo"), 120);
    dbgTV->addColumn(QStringLiteral("dbgTVAciklama"), QStringLiteral("Aciklama"), QStringLiteral("Açıklama"), 250);
    dbgTV->addColumn(QStringLiteral("dbgTVIslem"), QStringLiteral("Islem"), QStringLiteral("İşlem"), 80);
    dbgTV->addColumn(QStringLiteral("dbgTVOnay"), QStringLiteral("Onay"), QStringLiteral("Onay"), 80);
    dbgTV->addColumn(QStringLiteral("dbgTVId"), QStringLiteral("Id"), QStringLiteral("Id"), 60)->setVisible(false);
    dbgTV->addColumn(QStringLiteral("dbgTVHareketNo"), QStringLiteral("HareketNo"), QStringLiteral("Hareket No"), 80)
        ->setVisible(false);
    root->addWidget(dbgTV, 1);
    auto* alt = new QHBoxLayout;
    cbCevap = new QComboBox(cxGroupBox1);
    cbCevap->setObjectName(QStringLiteral("cbCevap"));
    // The index is the stored answer: 1 for Onaylandı, 2 for Reddedildi, and 0 for none chosen.
    cbCevap->addItems({QString(), QStringLiteral("Onaylandı"), QStringLiteral("Reddedildi")});
    BtnCevapla = new QPushButton(QStringLiteral("Cevapla"), cxGroupBox1);
    BtnCevapla->setObjectName(QStringLiteral("BtnCevapla"));
    BtnCevapla->setEnabled(false);
    alt->addWidget(cbCevap);
    alt->addWidget(BtnCevapla);
    alt->addStretch(1);
    root->addLayout(alt);

    connectGuarded(BtnGoster, &QPushButton::clicked, this, [this] { BtnGosterClick(); });
    connectGuarded(BtnCevapla, &QPushButton::clicked, this, [this] { BtnCevaplaClick(); });
    m_liste->tiklandi = [this](int row) { dbgTVCellClick(row); };
}

TFIstekOnay::~TFIstekOnay() = default;

MemTable* TFIstekOnay::mt() const
{
    return m_liste->mt();
}

void TFIstekOnay::FormShow()
{
    TFBaseForm::FormShow();
    // The dates must be set before the listing below reads them.
    m_liste->ac();
    BtnGosterClick();
}

void TFIstekOnay::FormClose()
{
    m_liste->kapat();
    TFBaseForm::FormClose();
}

void TFIstekOnay::BtnGosterClick()
{
    // An empty user name leaves out the user condition, so everybody's requests come.
    m_liste->listele(QString());
}

void TFIstekOnay::dbgTVCellClick(int row)
{
    if (row >= 0 && mt()->rowCount() > 0)
        BtnCevapla->setEnabled(true);
}

void TFIstekOnay::BtnCevaplaClick()
{
    // Refuses both the empty item at 0 and no selection at -1.
    if (cbCevap->currentIndex() <= 0) {
        Dialogs::showMessage(QStringLiteral("Cevap Tercihini Seçiniz!"));
        cbCevap->setFocus();
        return;
    }
    // The grid may have no current row, and the table must hold that row before its values are
    // read.
    const int row = dbgTV->currentRow();
    if (row < 0 || row >= mt()->rowCount())
        return;
    IstekService(*Dm).cevapla(mt()->value(row, QStringLiteral("Id")).toLongLong(),
                              mt()->value(row, QStringLiteral("Kullanici")).toString(), cbCevap->currentIndex());
    // Switched off after an answer, so that the next one needs a new row click.
    BtnCevapla->setEnabled(false);
    BtnGosterClick();
}

} // namespace talvo
