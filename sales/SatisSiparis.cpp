#include "sales/SatisSiparis.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "sales/SatisSiparisEkranlari.h"
#include "shell/Screens.h"
#include "stock/movements/StokSatirAlicisi.h"
#include "platform/Guard.h"
#include "shell/BaseForm.h"
#include "platform/MemTable.h"
#include "stock/movements/SiparisMalzemeler.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QScopeGuard>
#include <QToolButton>

namespace talvo {

TFSatisSiparis::TFSatisSiparis(QWidget* parent) : TFSatinAlmaSiparis(satisSiparisTuru(), parent)
{
    // the sales order's header states
    cbSipDurum->clear();
    cbSipDurum->addItems({QStringLiteral("Açık"), QStringLiteral("Satın Alma Açık"), QStringLiteral("Satın Alma Kapalı"),
                          QStringLiteral("Üretim"), QStringLiteral("Sevkiyata Hazır"), QStringLiteral("Kapalı")});
    Malzemeler1 = new QAction(QStringLiteral("Malzemeler"), dbgTV);
    Malzemeler1->setObjectName(QStringLiteral("Malzemeler1"));
    dbgTV->addAction(Malzemeler1);
    dbgTV->setContextMenuPolicy(Qt::ActionsContextMenu);
    malzemeleriAc = [this](qint64 no, const QString& model) { siparisMalzemeleriAc(this, no, model); };
    connectGuarded(Malzemeler1, &QAction::triggered, this, [this] { Malzemeler1Click(); });

    BtnSatinAlmaSiparis = new QToolButton(BtnUrunEkle->parentWidget());
    BtnSatinAlmaSiparis->setObjectName(QStringLiteral("BtnSatinAlmaSiparis"));
    BtnSatinAlmaSiparis->setText(QStringLiteral("Satın Alma Sipariş"));
    setTag(BtnSatinAlmaSiparis, 1);
    if (auto* g = qobject_cast<QGridLayout*>(BtnUrunEkle->parentWidget()->layout()))
        g->addWidget(BtnSatinAlmaSiparis, 1, 8, 1, 2);
    satinAlmaAc = [this](qint64 no) {
        const QString ad = QStringLiteral("TFSatinAlmaSiparis");
        if (QWidget* acik = Screens::instance(ad)) {
            acik->raise();
            return;
        }
        QWidget* w = Screens::create(ad, nullptr);
        if (!w) {
            Dialogs::showMessage(Screens::notAvailableText(QStringLiteral("Satın Alma Siparişi")));
            return;
        }
        const auto sil = qScopeGuard([w] { delete w; });
        w->setProperty("SSHNo", no);
        if (auto* d = qobject_cast<QDialog*>(w))
            d->exec();
    };
    connectGuarded(BtnSatinAlmaSiparis, &QToolButton::clicked, this, [this] { BtnSatinAlmaSiparisClick(); });
}

void TFSatisSiparis::BtnSatinAlmaSiparisClick()
{
    if (glbDurum != Gozat || cbSipDurum->currentIndex() != 0)
        return;
    if (!Dm->YetkisiVarmi(Dm->glbKullaniciAdi, 245100)) {
        Dialogs::showMessage(QStringLiteral("Yetkiniz Yoktur!"));
        return;
    }
    const qint64 no = Edthareketno->text().trimmed().toLongLong();
    satinAlmaAc(no);
    KayitOku(no);
}

void TFSatisSiparis::Malzemeler1Click()
{
    if (glbDurum != Gozat)
        return;
    const int row = dbgTV->currentRow();
    if (row < 0)
        return;
    malzemeleriAc(Edthareketno->text().trimmed().toLongLong(), mtSatis->value(row, QStringLiteral("ModelKod")).toString());
}

void registerSatisSiparisScreens()
{
    Screens::add<TFSatisSiparis>(QStringLiteral("TFSatisSiparis"));
    Screens::add<TFSatisSiparisTeklif>(QStringLiteral("TFSatisSiparisTeklif"));
    for (const SiparisTuru* t : {&satisSiparisTuru(), &satisTeklifTuru()}) {
        const QString sinif = QString::fromLatin1(t->sinif);
        stokSatirAlicisiEkle(QString::fromLatin1(t->gHT), [sinif]() -> StokSatirAlicisi* {
            return dynamic_cast<StokSatirAlicisi*>(Screens::instance(sinif));
        });
    }
}

} // namespace talvo
