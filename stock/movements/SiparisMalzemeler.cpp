/*
 * Shows the material needs of one order's model in a grid over an in-memory table and passes the
 * rows back for saving. The opener sets the order number and model code before running the dialog,
 * because showing the form triggers the calculation that reads them. That table is the only state
 * between calculating and saving: the calculation fills it, the user edits prices in it through
 * the grid, and saving reads it back by the same field names. A changed price therefore lives only
 * as long as the dialog unless it is saved.
 */
#include "stock/movements/SiparisMalzemeler.h"

#include "core/Bicimler.h"
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "shell/FormAraclari.h"
#include "shell/Screens.h"
#include "stock/movements/SiparisMalzemelerService.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvo {

namespace {

// One name serves both the search for an open screen and the opening of a new one; if the two
// differed, a running purchase order would not be found.
const QString kSatinAlmaSiparis = QStringLiteral("TFSatinAlmaSiparis");
constexpr int kSatinAlmaSiparisFormNo = 245100;

} // namespace

TFSiparisMalzemeler::TFSiparisMalzemeler(QWidget* parent) : TFBaseForm(parent), mt(new MemTable(this))
{
    setObjectName(QStringLiteral("FSiparisMalzemeler"));
    setWindowTitle(QStringLiteral("Sipariş Malzemeler"));
    // Hesapla and BtnKaydetClick address the cells by these names, so a renamed field must change
    // in all three places.
    mt->addField(QStringLiteral("ModelKod"));
    mt->addField(QStringLiteral("Mevcut"), QMetaType(QMetaType::Double), bicim::kIkiHane);
    mt->addField(QStringLiteral("HamMadde"));
    mt->addField(QStringLiteral("HMevcut"), QMetaType(QMetaType::Double), bicim::kIkiHane);
    mt->addField(QStringLiteral("Bf"), QMetaType(QMetaType::Double), bicim::kIkiHane);
    mt->addField(QStringLiteral("Ihtiyac"), QMetaType(QMetaType::Double), bicim::kIkiHane);

    auto* root = new QVBoxLayout(cxGroupBox1);
    dbgTv = new GridView(cxGroupBox1, QStringLiteral("dbgTv"));
    const struct {
        const char *ad, *alan, *baslik;
        bool sayi;
    } kolonlar[] = {{"dbgTvModelKod", "ModelKod", "HMadde", false}, {"dbgTvMevcut", "Mevcut", "HMevcut", true},
                    {"dbgTvHamMadde", "HamMadde", "YMamul", false}, {"dbgTvHMevcut", "HMevcut", "YMevcut", true},
                    {"dbgTvIhtiyac", "Ihtiyac", "Ihtiyac", true},   {"dbgTvBf", "Bf", "Bf", true}};
    for (const auto& k : kolonlar) {
        GridColumn* c = dbgTv->addColumn(QLatin1String(k.ad), QLatin1String(k.alan), QLatin1String(k.baslik), 100);
        if (k.sayi)
            c->setDisplayFormat(bicim::kIkiHane);
        // qstrcmp gives 0 for equal strings, so the price column alone gets false here and stays
        // editable.
        c->setReadOnly(qstrcmp(k.alan, "Bf") != 0);
    }
    dbgTv->setTable(mt);
    dbgTv->setEditable(true);
    // The rows mirror the calculation, so the user may change one but not add or remove any.
    dbgTv->setInsertAllowed(false);
    dbgTv->setDeleteAllowed(false);
    root->addWidget(dbgTv, 1);

    auto* dugmeler = new QHBoxLayout;
    const auto dugme = [&](const char* ad, const QString& text) {
        auto* b = new QPushButton(text, cxGroupBox1);
        b->setObjectName(QLatin1String(ad));
        dugmeler->addWidget(b);
        return b;
    };
    dugmeler->addStretch();
    BtnKaydet = dugme("BtnKaydet", QStringLiteral("Kaydet"));
    BtnSatinAlma = dugme("BtnSatinAlma", QStringLiteral("Satın Alma"));
    BtnCikis = dugme("BtnCikis", QStringLiteral("Çıkış"));
    root->addLayout(dugmeler);

    connectGuarded(BtnKaydet, &QPushButton::clicked, this, [this] { BtnKaydetClick(); });
    connectGuarded(BtnSatinAlma, &QPushButton::clicked, this, [this] { BtnSatinAlmaClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { BtnCikisClick(); });
}

TFSiparisMalzemeler::~TFSiparisMalzemeler()
{
    // Qt deletes the child objects after this body has run. Detaching now, while both still exist,
    // means the grid never refers to a table that is already gone.
    dbgTv->setTable(nullptr);
}

void TFSiparisMalzemeler::FormShow()
{
    TFBaseForm::FormShow();
    // Without the data module there is nothing to calculate from, and the grid stays empty.
    if (Dm)
        Hesapla();
}

void TFSiparisMalzemeler::Hesapla()
{
    const QList<SiparisMalzemesi> satirlar =
        SiparisMalzemelerService(*Dm).hesapla(pHareketNo, pKod.trimmed(), Dm->FLGOZELICMAL);
    // Clearing first makes a repeated calculation replace the rows instead of doubling them;
    // prices typed but not saved are lost with it.
    mt->beginUpdate();
    mt->clear();
    for (const SiparisMalzemesi& m : satirlar)
        mt->appendRow({{QStringLiteral("ModelKod"), m.modelKod},
                       {QStringLiteral("Mevcut"), m.mevcut},
                       {QStringLiteral("HamMadde"), m.hamMadde},
                       {QStringLiteral("HMevcut"), m.hMevcut},
                       {QStringLiteral("Bf"), m.bf},
                       {QStringLiteral("Ihtiyac"), m.ihtiyac}});
    mt->endUpdate();
}

void TFSiparisMalzemeler::BtnKaydetClick()
{
    // An edit still open in the grid has to reach the table before the loop below reads it. If it
    // cannot be posted, nothing is saved and the dialog stays open.
    if (!dbgTv->postRow())
        return;
    QList<SiparisMalzemesi> satirlar;
    // Every row is collected, not just those with a changed price, because kaydet deletes what the
    // order had before inserting. An empty table thus leaves the order with no saved rows.
    for (int r = 0; r < mt->rowCount(); ++r) {
        SiparisMalzemesi m;
        m.modelKod = mt->value(r, QStringLiteral("ModelKod")).toString();
        m.mevcut = mt->value(r, QStringLiteral("Mevcut")).toDouble();
        m.hamMadde = mt->value(r, QStringLiteral("HamMadde")).toString();
        m.hMevcut = mt->value(r, QStringLiteral("HMevcut")).toDouble();
        m.bf = mt->value(r, QStringLiteral("Bf")).toDouble();
        m.ihtiyac = mt->value(r, QStringLiteral("Ihtiyac")).toDouble();
        satirlar << m;
    }
    // When the save fails the dialog stays open with the user's prices still in the table.
    if (!kayitYap([&] { SiparisMalzemelerService(*Dm).kaydet(pHareketNo, satirlar); }))
        return;
    accept();
}

// Neither saves the rows nor closes this dialog; prices changed so far stay in the table.
void TFSiparisMalzemeler::BtnSatinAlmaClick()
{
    if (!Dm->YetkisiVarmi(Dm->glbKullaniciAdi, kSatinAlmaSiparisFormNo)) {
        Dialogs::showMessage(QStringLiteral("Yetkiniz Yoktur!"));
        return;
    }
    if (QWidget* acik = Screens::instance(kSatinAlmaSiparis)) {
        acik->raise();
        acik->activateWindow();
        return;
    }
    // The callback hands the order number over as a Qt property, matched by its text name: a
    // misspelt one would compile and the target would not receive the number.
    Screens::execInstance(kSatinAlmaSiparis, nullptr, QStringLiteral("Satın Alma Siparişi"),
                          [this](QWidget* w) { w->setProperty("SSHNo", pHareketNo); });
}

void TFSiparisMalzemeler::BtnCikisClick()
{
    reject();
}

void siparisMalzemeleriAc(QWidget* parent, qint64 siparisNo, const QString& modelKod)
{
    TFSiparisMalzemeler f(parent);
    f.pHareketNo = siparisNo;
    f.pKod = modelKod;
    f.exec();
}

} // namespace talvo
