#include "administration/IstekOnay.h"

#include "administration/Istek.h"
#include "administration/IstekService.h"
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"

#include <QHBoxLayout>
#include <QScopeGuard>
#include <QLabel>
#include <QVBoxLayout>

namespace talvo {

TFIstekOnay::TFIstekOnay(QWidget* parent) : TFBaseForm(parent), m_mt(std::make_unique<MemTable>())
{
    setObjectName(QStringLiteral("FIstekOnay"));
    setWindowTitle(QStringLiteral("İstek Onay"));
    Tag = 59;
    IstekService::alanlariKur(*m_mt, true);

    auto* root = new QVBoxLayout(cxGroupBox1);
    auto* tarih = new QHBoxLayout;
    dtTarih1 = istekTarihi(cxGroupBox1, "dtTarih1");
    dtTarih2 = istekTarihi(cxGroupBox1, "dtTarih2");
    BtnGoster = new QPushButton(QStringLiteral("Göster"), cxGroupBox1);
    BtnGoster->setObjectName(QStringLiteral("BtnGoster"));
    tarih->addWidget(new QLabel(QStringLiteral("Tarih"), cxGroupBox1));
    tarih->addWidget(dtTarih1);
    tarih->addWidget(dtTarih2);
    tarih->addWidget(BtnGoster);
    tarih->addStretch(1);
    root->addLayout(tarih);
    dbgTV = new GridView(cxGroupBox1, QStringLiteral("dbgTV"));
    dbgTV->addColumn(QStringLiteral("dbgTVKullanici"), QStringLiteral("Kullanici"), QStringLiteral("Kullanıcı"), 100);
    dbgTV->addColumn(QStringLiteral("dbgTVTarih"), QStringLiteral("Tarih"), QStringLiteral("Tarih"), 120);
    dbgTV->addColumn(QStringLiteral("dbgTVTabloAdi"), QStringLiteral("TabloAdi"), QStringLiteral("Tablo"), 120);
    dbgTV->addColumn(QStringLiteral("dbgTVAciklama"), QStringLiteral("Aciklama"), QStringLiteral("Açıklama"), 250);
    dbgTV->addColumn(QStringLiteral("dbgTVIslem"), QStringLiteral("Islem"), QStringLiteral("İşlem"), 80);
    dbgTV->addColumn(QStringLiteral("dbgTVOnay"), QStringLiteral("Onay"), QStringLiteral("Onay"), 80);
    dbgTV->addColumn(QStringLiteral("dbgTVId"), QStringLiteral("Id"), QStringLiteral("Id"), 60)->setVisible(false);
    dbgTV->addColumn(QStringLiteral("dbgTVHareketNo"), QStringLiteral("HareketNo"), QStringLiteral("Hareket No"), 80)
        ->setVisible(false);
    dbgTV->setTable(m_mt.get());
    root->addWidget(dbgTV, 1);
    auto* alt = new QHBoxLayout;
    cbCevap = new QComboBox(cxGroupBox1);
    cbCevap->setObjectName(QStringLiteral("cbCevap"));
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
    connectGuarded(dbgTV, &GridView::currentRowChanged, this, [this](int row) {
        if (!m_listeleniyor)
            dbgTVCellClick(row);
    });
}

TFIstekOnay::~TFIstekOnay() = default;

void TFIstekOnay::FormShow()
{
    TFBaseForm::FormShow();
    Dm->LoadGrid(QString(), QStringLiteral("IstekCevap"), this, dbgTV);
    dtTarih1->setDate(TDm::GetSqlDate());
    dtTarih2->setDate(TDm::GetSqlDate());
    BtnGosterClick();
}

void TFIstekOnay::FormClose()
{
    guarded([this] { Dm->SaveGrid(QString(), QStringLiteral("IstekCevap"), dbgTV); });
    TFBaseForm::FormClose();
}

void TFIstekOnay::BtnGosterClick()
{
    m_listeleniyor = true;
    const auto sonra = qScopeGuard([this] { m_listeleniyor = false; });
    IstekService(*Dm).listele(dtTarih1->date(), dtTarih2->date(), QString(), *m_mt);
}

void TFIstekOnay::dbgTVCellClick(int row)
{
    if (row >= 0 && m_mt->rowCount() > 0)
        BtnCevapla->setEnabled(true);
}

void TFIstekOnay::BtnCevaplaClick()
{
    if (cbCevap->currentIndex() <= 0) {
        Dialogs::showMessage(QStringLiteral("Cevap Tercihini Seçiniz!"));
        cbCevap->setFocus();
        return;
    }
    const int row = dbgTV->currentRow();
    if (row < 0 || row >= m_mt->rowCount())
        return;
    IstekService(*Dm).cevapla(m_mt->value(row, QStringLiteral("Id")).toLongLong(),
                              m_mt->value(row, QStringLiteral("Kullanici")).toString(), cbCevap->currentIndex());
    BtnCevapla->setEnabled(false);
    BtnGosterClick();
}

} // namespace talvo
