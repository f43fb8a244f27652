#include "finance/Kurlar.h"

#include "core/Dm.h"
#include "finance/IslemKuruTanimla.h"
#include "finance/KurlarService.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "shell/Screens.h"
#include "shell/Yukleniyor.h"

#include <QHBoxLayout>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace talvo {

TFrmKurlar::TFrmKurlar(QWidget* parent)
    : TFBaseForm(parent), m_kurlar(std::make_unique<MemTable>()), m_feed(std::make_unique<RateFeed>(*Dm))
{
    setObjectName(QStringLiteral("FrmKurlar"));
    setWindowTitle(QStringLiteral("Kurlar"));
    Tag = 173100;
    ParaBirimleri = RateFeed::paraBirimleri();
    resize(560, 420);

    auto* layout = new QVBoxLayout(cxGroupBox1);
    dbgTV = new GridView(cxGroupBox1, QStringLiteral("dbgTV"));
    dbgTV->addColumn(QStringLiteral("dbgTVTarih"), QStringLiteral("tarih"), QStringLiteral("Tarih"), 90);
    dbgTV->addColumn(QStringLiteral("dbgTVPb"), QStringLiteral("parabirimi"), QStringLiteral("Pb"), 50);
    dbgTV->addColumn(QStringLiteral("dbgTVAlisKur"), QStringLiteral("aliskur"), QStringLiteral("Alış Kur"), 110)
        ->setDisplayFormat(QStringLiteral("###,##0.0000"));
    dbgTV->addColumn(QStringLiteral("dbgTVSatisKur"), QStringLiteral("satiskur"), QStringLiteral("Satış Kur"), 110)
        ->setDisplayFormat(QStringLiteral("###,##0.0000"));
    for (const char* name : {"ealiskur", "esatiskur"}) {
        GridColumn* c = dbgTV->addColumn(QStringLiteral("dbgTV") + QString::fromLatin1(name), QString::fromLatin1(name),
                                         QString::fromLatin1(name), 110);
        c->setDisplayFormat(QStringLiteral("###,##0.0000"));
        c->setVisible(false);
    }
    dbgTV->setTable(m_kurlar.get());
    dbgTV->setEditable(true);
    dbgTV->setInsertAllowed(true);
    layout->addWidget(dbgTV, 1);

    auto* buttons = new QHBoxLayout;
    BtnInternettenOku = new QPushButton(QStringLiteral("İnternetten Oku"), cxGroupBox1);
    BtnInternettenOku->setObjectName(QStringLiteral("BtnInternettenOku"));
    BtnKaydet = new QPushButton(QStringLiteral("Kaydet"), cxGroupBox1);
    BtnKaydet->setObjectName(QStringLiteral("BtnKaydet"));
    BtnCikis = new QPushButton(QStringLiteral("Çıkış"), cxGroupBox1);
    BtnCikis->setObjectName(QStringLiteral("BtnCikis"));
    buttons->addStretch(1);
    for (QPushButton* b : {BtnInternettenOku, BtnKaydet, BtnCikis})
        buttons->addWidget(b);
    layout->addLayout(buttons);

    connectGuarded(BtnInternettenOku, &QPushButton::clicked, this, [this] { BtnInternettenOkuClick(); });
    connectGuarded(BtnKaydet, &QPushButton::clicked, this, [this] { BtnKaydetClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { BtnCikisClick(); });
    // a hand edit is written as soon as the row has what it needs
    connectGuarded(m_kurlar.get(), &MemTable::valueChanged, this, [this](int row, int) {
        if (!m_loading)
            postRow(row);
    });
}

TFrmKurlar::~TFrmKurlar() = default;

void TFrmKurlar::reload()
{
    {
        const QScopedValueRollback<bool> loading(m_loading, true);
        KurlarService(*Dm).load(*m_kurlar);
    }
    if (m_kurlar->rowCount() > 0)
        dbgTV->setCurrentRow(m_kurlar->rowCount() - 1);
}

void TFrmKurlar::GoruntuYok()
{
    m_feed->prepare();
    reload();
    Dm->LoadGrid(QString(), QStringLiteral("Kurlar"), this, dbgTV);
}

void TFrmKurlar::FormShow()
{
    TFBaseForm::FormShow();
    guarded([this] { GoruntuYok(); });
}

void TFrmKurlar::FormClose()
{
    TFBaseForm::FormClose();
    guarded([this] { Dm->SaveGrid(QString(), QStringLiteral("Kurlar"), dbgTV); });
}

void TFrmKurlar::postRow(int row)
{
    const MemTable& t = *m_kurlar;
    const QVariant tarih = t.value(row, QStringLiteral("tarih"));
    const QString pb = t.value(row, QStringLiteral("parabirimi")).toString();
    const double alis = t.value(row, QStringLiteral("aliskur")).toDouble();
    const double satis = t.value(row, QStringLiteral("satiskur")).toDouble();
    // a row is written once it names its day and currency and has both rates
    if (!tarih.isValid() || tarih.isNull() || pb.isEmpty() || alis == 0 || satis == 0)
        return;
    const QDate d = tarih.typeId() == QMetaType::QDateTime ? tarih.toDateTime().date() : tarih.toDate();
    KurlarService(*Dm).saveRow(d, pb, alis, satis, t.value(row, QStringLiteral("ealiskur")).toDouble(),
                               t.value(row, QStringLiteral("esatiskur")).toDouble());
}

void TFrmKurlar::BtnInternettenOkuClick()
{
    if (splash)
        splash(RateFeed::yukleniyorText(), 0, true);
    m_feed->onProgress = [](int position) {
        if (splash)
            splash(RateFeed::yukleniyorText(), position, true);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    // the splash goes away however the run ends; a failed run ends quietly: what was
    // stored stays, the screen stays open
    const auto hideSplash = qScopeGuard([] {
        if (splash)
            splash(QString(), 0, false);
    });
    m_last = m_feed->run();
    Dm->GunlukKurlar();
    reload();
    if (m_last.completed()) {
        if (splash)
            splash(RateFeed::yukleniyorText(), 100, true);
        BtnKaydetClick();
    }
}

void TFrmKurlar::BtnKaydetClick()
{
    // hand edits are already written as each value changes
    if (splash)
        splash(QString(), 0, false);
    if (isVisible())
        close();
}

void TFrmKurlar::BtnCikisClick()
{
    close();
}

void registerFinanceScreens()
{
    Screens::add(QStringLiteral("TFrmKurlar"), [](QWidget* parent) { return new TFrmKurlar(parent); });
    Screens::add<TFIslemKuruTanimla>(QStringLiteral("TFIslemKuruTanimla"));
    TDm::onKurlarEkrani = [] { Screens::showModal(QStringLiteral("TFrmKurlar")); };
    TFrmKurlar::splash = [](const QString& text, int position, bool visible) {
        TFYukleniyor* s = FYukleniyor();
        if (!s)
            return;
        if (!visible)
            s->hide();
        else if (position == 0)
            s->basla(text);
        else
            s->ilerle(position);
    };
}

} // namespace talvo
