#include "sales/SatisSiparis.h"

#include "platform/GridView.h"
#include "sales/SatisSiparisEkranlari.h"
#include "shell/Screens.h"
#include "stock/movements/StokSatirAlicisi.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "stock/movements/SiparisMalzemeler.h"

#include <QAction>
#include <QLineEdit>

namespace talvo {

TFSatisSiparis::TFSatisSiparis(QWidget* parent) : TFSatinAlmaSiparis(satisSiparisTuru(), parent)
{
    Malzemeler1 = new QAction(QStringLiteral("Malzemeler"), dbgTV);
    Malzemeler1->setObjectName(QStringLiteral("Malzemeler1"));
    dbgTV->addAction(Malzemeler1);
    dbgTV->setContextMenuPolicy(Qt::ActionsContextMenu);
    malzemeleriAc = [this](qint64 no, const QString& model) { siparisMalzemeleriAc(this, no, model); };
    connectGuarded(Malzemeler1, &QAction::triggered, this, [this] { Malzemeler1Click(); });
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
