#include "cheques/CekSecim.h"

#include "core/Dm.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvo {

TFCekSecim::TFCekSecim(BordroService& servis, CekFiltre filtre, std::function<bool(const QString&)> al, QWidget* parent)
    : TFBaseRaporDialog(parent), m_servis(servis), m_filtre(std::move(filtre)), m_al(std::move(al)),
      m_mt(std::make_unique<MemTable>())
{
    setObjectName(QStringLiteral("FCekSecim"));
    setWindowTitle(QStringLiteral("Çek Secim"));
    BtnYazdir->setText(QStringLiteral("TAMAM"));
    BtnDuzenle->hide();
    BtnCikis->setText(QStringLiteral("ÇIKIŞ"));
    mt = m_mt.get();
    mt->addField(QStringLiteral("Sira"), QMetaType(QMetaType::Int));
    mt->addField(QStringLiteral("Onay"), QMetaType(QMetaType::Bool));
    for (const char* a : {"BelgeNo", "CekNo", "BK", "BankaUnvan", "SK", "SubeUnvan"})
        mt->addField(QLatin1String(a));
    mt->addField(QStringLiteral("Vade"), QMetaType(QMetaType::QDate));
    mt->addField(QStringLiteral("PB"));
    mt->addField(QStringLiteral("Tutar"), QMetaType(QMetaType::Double), QStringLiteral("###,###.00"));
    auto* l = new QVBoxLayout(cxGroupBox2);
    dbgTV = new GridView(cxGroupBox2, QStringLiteral("dbgTV"));
    dbgTV->addColumn(QStringLiteral("dbgTVSira"), QStringLiteral("Sira"), QStringLiteral("Sira"), 10)->setVisible(false);
    for (const char* a : {"Onay", "BelgeNo", "CekNo", "BK", "BankaUnvan", "SK", "SubeUnvan", "Vade", "PB", "Tutar"}) {
        GridColumn* c = dbgTV->addColumn(QStringLiteral("dbgTV") + QLatin1String(a), QLatin1String(a), QLatin1String(a), 80);
        c->setReadOnly(QLatin1String(a) != QLatin1String("Onay"));
    }
    QFont f = dbgTV->font();
    f.setBold(true);
    dbgTV->setFont(f);
    dbgTV->setTable(mt);
    dbgTV->setEditable(true);
    dbgTV->setInsertAllowed(false);
    dbgTV->setDeleteAllowed(false);
    l->addWidget(dbgTV);
    connectGuarded(BtnYazdir, &QPushButton::clicked, this, [this] { BtnTamamClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { reject(); });
}

TFCekSecim::~TFCekSecim()
{
    dbgTV->setTable(nullptr);
}

void TFCekSecim::FormShow()
{
    TFBaseRaporDialog::FormShow();
    if (m_okundu)
        return;
    m_okundu = true;
    mt->beginUpdate();
    int sira = 0;
    for (const BordroSatiri& s : m_servis.guncelCekler(m_filtre))
        mt->appendRow(QVariantMap{{QStringLiteral("Sira"), sira++},
                                  {QStringLiteral("Onay"), false},
                                  {QStringLiteral("BelgeNo"), s.belgeNo},
                                  {QStringLiteral("CekNo"), s.cekNo},
                                  {QStringLiteral("BK"), s.bk},
                                  {QStringLiteral("BankaUnvan"), Dm ? Dm->GetBankaUnvanList(s.bk) : QString()},
                                  {QStringLiteral("SK"), s.sk},
                                  {QStringLiteral("SubeUnvan"), Dm ? Dm->GetSubeUnvan(s.bk, s.sk) : QString()},
                                  {QStringLiteral("Vade"), s.vade},
                                  {QStringLiteral("PB"), m_filtre.paraBirimi},
                                  {QStringLiteral("Tutar"), s.tutar}});
    mt->endUpdate();
}

void TFCekSecim::BtnTamamClick()
{
    dbgTV->postRow();
    QList<std::pair<int, QString>> secilen;
    for (int r = 0; r < mt->rowCount(); ++r)
        if (mt->value(r, QStringLiteral("Onay")).toBool())
            secilen.append({mt->value(r, QStringLiteral("Sira")).toInt(), mt->value(r, QStringLiteral("BelgeNo")).toString()});
    std::sort(secilen.begin(), secilen.end());
    for (const auto& [sira, belge] : secilen) {
        Q_UNUSED(sira);
        if (!m_al(belge))
            return;
        const int r = mt->locate(QStringLiteral("BelgeNo"), belge);
        if (r >= 0)
            mt->setValue(r, QStringLiteral("Onay"), false);
    }
    accept();
}

} // namespace talvo
