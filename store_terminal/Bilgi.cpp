#include "store_terminal/Bilgi.h"

#include "core/Arabul.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/LookupButton.h"
#include "platform/MemTable.h"
#include "shell/Screens.h"
#include "store_terminal/BilgiService.h"
#include "store_terminal/Dm.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kaspo {

namespace {

const QString kTutarBicimi = QStringLiteral("###,##0.00");

talvo::GridView* izgara(QWidget* ust, const char* ad, talvo::MemTable* mt,
                        const QList<std::pair<const char*, bool>>& kolonlar)
{
    auto* g = new talvo::GridView(ust, QString::fromLatin1(ad));
    for (const auto& [alan, tutar] : kolonlar) {
        talvo::GridColumn* c = g->addColumn(QString::fromLatin1(ad) + QLatin1String(alan), QLatin1String(alan),
                                            QLatin1String(alan), 80);
        c->setReadOnly(true);
        if (tutar)
            c->setDisplayFormat(kTutarBicimi);
    }
    g->setEditable(false);
    g->setInsertAllowed(false);
    g->setDeleteAllowed(false);
    g->setTable(mt);
    return g;
}

} // namespace

TFBilgiCari::TFBilgiCari(QWidget* parent)
    : TFBaseForm(parent), m_servis(std::make_unique<BilgiService>(*Dm)), m_bakiye(std::make_unique<talvo::MemTable>()),
      m_satis(std::make_unique<talvo::MemTable>())
{
    setObjectName(QStringLiteral("FBilgiCari"));
    setWindowTitle(QStringLiteral("Bilgi Cari"));
    auto* lay = new QVBoxLayout(cxGroupBox1);
    EdtCari = new QLineEdit(cxGroupBox1);
    EdtCari->setObjectName(QStringLiteral("EdtCari"));
    QAction* ara = talvo::addLookupButton(EdtCari);
    ara->setObjectName(QStringLiteral("EdtCariButton"));
    LbCariUnvan = new QLabel(cxGroupBox1);
    LbCariUnvan->setObjectName(QStringLiteral("LbCariUnvan"));
    PageControl1 = new QTabWidget(cxGroupBox1);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    LstAdres = new QListWidget(PageControl1);
    LstAdres->setObjectName(QStringLiteral("LstAdres"));

    FDQuery1 = m_bakiye.get();
    FDQuery1->addField(QStringLiteral("AY"), QMetaType(QMetaType::Int));
    for (const char* f : {"BORC", "ALACAK", "SONUC"})
        FDQuery1->addField(QLatin1String(f), QMetaType(QMetaType::Double), kTutarBicimi);
    FDQuery1->addField(QStringLiteral("clc_AyUnvan"));
    FDQuery1->addField(QStringLiteral("YIL"), QMetaType(QMetaType::Int));
    dbgBakiye = izgara(PageControl1, "dbgBakiye", FDQuery1,
                       {{"AY", false}, {"BORC", true}, {"ALACAK", true}, {"SONUC", true}, {"clc_AyUnvan", false}, {"YIL", false}});

    FDQuery2 = m_satis.get();
    FDQuery2->addField(QStringLiteral("TABLOADI"));
    FDQuery2->addField(QStringLiteral("TARIH"), QMetaType(QMetaType::QDate));
    FDQuery2->addField(QStringLiteral("MODELKOD"));
    for (const char* f : {"MIKTAR", "TUTAR"})
        FDQuery2->addField(QLatin1String(f), QMetaType(QMetaType::Double), kTutarBicimi);
    dbgSatis = izgara(PageControl1, "dbgSatis", FDQuery2,
                      {{"TABLOADI", false}, {"TARIH", false}, {"MODELKOD", false}, {"MIKTAR", true}, {"TUTAR", true}});
    for (const char* f : {"MIKTAR", "TUTAR"}) {
        dbgSatis->columnByField(QLatin1String(f))->setFooterSum(true);
        dbgSatis->columnByField(QLatin1String(f))->setFooterFormat(kTutarBicimi);
    }
    PageControl1->addTab(LstAdres, QStringLiteral("ADRES"));
    PageControl1->addTab(dbgBakiye, QStringLiteral("BAKİYE"));
    PageControl1->addTab(dbgSatis, QStringLiteral("SATIŞLAR"));
    lay->addWidget(EdtCari);
    lay->addWidget(LbCariUnvan);
    lay->addWidget(PageControl1, 1);

    talvo::connectGuarded(EdtCari, &QLineEdit::returnPressed, this, [this] {
        if (!EdtCari->text().trimmed().isEmpty())
            EdtCariExit();
    });
    talvo::connectGuarded(ara, &QAction::triggered, this, [this] { EdtCariPropertiesButtonClick(); });
}

TFBilgiCari::~TFBilgiCari()
{
    dbgBakiye->setTable(nullptr);
    dbgSatis->setTable(nullptr);
}

void TFBilgiCari::FormShow()
{
    TFBaseForm::FormShow();
    PageControl1->setCurrentIndex(0);
    EdtCari->setFocus();
    // the sales amounts only with the view right
    const bool gorur = Dm->GetYetkiList(184100);
    dbgSatis->columnByField(QStringLiteral("MIKTAR"))->setVisible(gorur);
    dbgSatis->columnByField(QStringLiteral("TUTAR"))->setVisible(gorur);
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TFBilgiCari::EdtCariExit()
{
    LstAdres->clear();
    const QString cari = EdtCari->text().trimmed();
    if (!cari.isEmpty() && cari != QLatin1String("MKAPALI") && cari != QLatin1String("KAPALI")) {
        const QString red = m_servis->cariRed(cari);
        if (red == BilgiService::kGecersiz) {
            LbCariUnvan->clear();
            talvo::Dialogs::showMessage(red);
            EdtCari->setFocus();
            return;
        }
        LbCariUnvan->setText(Dm->GetCariUnvanList(cari));
        if (!red.isEmpty()) {
            talvo::Dialogs::showMessage(red);
            EdtCari->clear();
            EdtCari->setFocus();
            return;
        }
        LstAdres->addItems(m_servis->adres(cari));
        FDQuery1->beginUpdate();
        FDQuery1->clear();
        for (const BilgiAySatiri& s : m_servis->bakiye(cari))
            FDQuery1->appendRow(QVariantMap{{QStringLiteral("AY"), s.ay},
                                            {QStringLiteral("BORC"), s.borc},
                                            {QStringLiteral("ALACAK"), s.alacak},
                                            {QStringLiteral("SONUC"), s.sonuc},
                                            {QStringLiteral("clc_AyUnvan"), BilgiService::ayUnvani(s.ay)},
                                            {QStringLiteral("YIL"), s.yil}});
        FDQuery1->endUpdate();
        FDQuery2->beginUpdate();
        FDQuery2->clear();
        for (const BilgiSatisSatiri& s : m_servis->satislar(cari))
            FDQuery2->appendRow(QVariantMap{{QStringLiteral("TABLOADI"), s.tabloAdi},
                                            {QStringLiteral("TARIH"), s.tarih},
                                            {QStringLiteral("MODELKOD"), s.modelKod},
                                            {QStringLiteral("MIKTAR"), s.miktar},
                                            {QStringLiteral("TUTAR"), s.tutar}});
        FDQuery2->endUpdate();
    }
    EdtCari->clear();
}

void TFBilgiCari::EdtCariPropertiesButtonClick()
{
    if (talvo::arabulKayitli(Dm->core(), QStringLiteral("FBilgiCari.EdtCari"), m_servis->cariAramaSql(),
                             QStringLiteral("KartNo"), QStringLiteral("120,200,80"), EdtCari->text())) {
        EdtCari->setText(Dm->gvListeleReturn1);
        EdtCariExit();
    }
}

TFBilgiMt::TFBilgiMt(QWidget* parent) : TFBaseForm(parent), m_mt(std::make_unique<talvo::MemTable>())
{
    setObjectName(QStringLiteral("FBilgiMt"));
    setWindowTitle(QStringLiteral("Bilgi Mt"));
    auto* lay = new QVBoxLayout(cxGroupBox1);
    mt = m_mt.get();
    mt->addField(QStringLiteral("Unvan"));
    mt->addField(QStringLiteral("Limit"), QMetaType(QMetaType::Double), kTutarBicimi);
    mt->addField(QStringLiteral("Giden"), QMetaType(QMetaType::Double), kTutarBicimi);
    mt->addField(QStringLiteral("SonSevk"));
    dbgTV = izgara(cxGroupBox1, "dbgTV", mt, {{"Unvan", false}, {"Limit", true}, {"Giden", true}, {"SonSevk", false}});
    lay->addWidget(dbgTV, 1);
}

TFBilgiMt::~TFBilgiMt()
{
    dbgTV->setTable(nullptr);
}

void TFBilgiMt::FormShow()
{
    TFBaseForm::FormShow();
    mt->beginUpdate();
    mt->clear();
    for (const BilgiMtSatiri& s : BilgiService(*Dm).temsilciMusterileri(Dm->glbKullaniciAdi))
        mt->appendRow(QVariantMap{{QStringLiteral("Unvan"), s.unvan},
                                  {QStringLiteral("Limit"), s.limit},
                                  {QStringLiteral("Giden"), s.giden},
                                  {QStringLiteral("SonSevk"), s.sonSevk}});
    mt->endUpdate();
    Dm->LoadGrid(QString(), QStringLiteral("TerminalBilgiMt"), this, dbgTV);
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TFBilgiMt::FormClose()
{
    talvo::guarded([this] { Dm->SaveGrid(QString(), QStringLiteral("TerminalBilgiMt"), dbgTV); });
    TFBaseForm::FormClose();
}

void bilgiEkranlariniKaydet()
{
    talvo::Screens::add<TFBilgiCari>(QStringLiteral("kaspo::TFBilgiCari"));
    talvo::Screens::add<TFBilgiMt>(QStringLiteral("kaspo::TFBilgiMt"));
}

} // namespace kaspo
