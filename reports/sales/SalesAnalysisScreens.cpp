/*
 * Enters the sales analysis screens and three open commands into the Screens registry, so that
 * other code can reach them by name without including their headers. Each command takes a
 * QVariantMap, unpacks a code and the calling window from it and passes both to a free function.
 * Registration has to run before anything asks Screens for one of these names.
 */
#include "reports/sales/SalesAnalysisScreens.h"

#include "reports/sales/CariAnalizEkraniSatis.h"
#include "reports/sales/KarlilikMizan.h"
#include "reports/sales/ModelAnalizDetay.h"
#include "reports/sales/ModelAnalizEkrani.h"
#include "reports/sales/ModelAnalizEkraniSatis.h"
#include "reports/sales/OzelKarlilik.h"
#include "reports/sales/OzelPerakende.h"
#include "reports/sales/OzelPerakendeKarlilik.h"
#include "reports/sales/OzelSatisEkrani.h"
#include "reports/sales/SatisAnaliz.h"
#include "reports/sales/SatisAnaliz2.h"
#include "reports/sales/SatisAnaliz3.h"
#include "reports/sales/SatisAnaliz4.h"
#include "reports/sales/SatisAnaliz5.h"
#include "reports/sales/SatisRaporlariAylik.h"
#include "reports/sales/SatisSonuclari.h"
#include "reports/sales/OzelSatisKarlilik.h"
#include "shell/Screens.h"

#include <QWidget>

namespace talvo {

void registerSalesAnalysisScreens()
{
    // The names are lookup keys, not titles. TFSatisAnaliz, for one, is repeated as kSinif in
    // SatisAnaliz.cpp for setInstance and releaseInstance, so a changed spelling has to change in
    // both places.
    Screens::add<TFModelAnalizEkrani>(kModelAnalizEkrani);
    Screens::add<TFModelAnalizEkraniDetay>(QStringLiteral("TFModelAnalizEkraniDetay"));
    Screens::add<TFModelAnalizEkraniSatis>(kModelAnalizEkraniSatis);
    Screens::add<TFCariAnalizEkraniSatis>(kCariAnalizEkraniSatis);
    Screens::add<TFOzelSatisKarlilikEkrani>(QStringLiteral("TFOzelSatisKarlilikEkrani"));
    Screens::add<TFOzelKarlilikEkrani>(QStringLiteral("TFOzelKarlilikEkrani"));
    Screens::add<TFOzelSatisEkrani>(QStringLiteral("TFOzelSatisEkrani"));
    Screens::add<TFSatisAnaliz>(QStringLiteral("TFSatisAnaliz"));
    Screens::add<TFSatisAnaliz2>(QStringLiteral("TFSatisAnaliz2"));
    Screens::add<TFSatisAnaliz3>(QStringLiteral("TFSatisAnaliz3"));
    Screens::add<TFSatisAnaliz4>(QStringLiteral("TFSatisAnaliz4"));
    Screens::add<TFKarlilikMizan>(QStringLiteral("TFKarlilikMizan"));
    Screens::add<TFOzelPerakendeEkrani>(QStringLiteral("TFOzelPerakendeEkrani"));
    Screens::add<TFOzelPerakendeKarlilikEkrani>(QStringLiteral("TFOzelPerakendeKarlilikEkrani"));
    Screens::add<TFSatisRaporlariAylik>(QStringLiteral("TFSatisRaporlariAylik"));
    Screens::add<TFSatisSonuclari>(QStringLiteral("TFSatisSonuclari"));
    Screens::add<TFSatisAnaliz5>(QStringLiteral("TFSatisAnaliz5"));
    // other folders open the analysis by name: the model code and the window it opens from
    Screens::addAction(kModelAnaliziAc, [](const QVariantMap& a) {
        // A missing key does not fail here: ModelKod becomes an empty string and Acan a null
        // window. An Acan object that is not a QWidget also ends up as null.
        modelAnaliziAc(a.value(QStringLiteral("ModelKod")).toString(),
                       qobject_cast<QWidget*>(a.value(QStringLiteral("Acan")).value<QObject*>()));
    });
    Screens::addAction(kModelSatisAnaliziAc, [](const QVariantMap& a) {
        modelSatisAnaliziAc(a.value(QStringLiteral("ModelKod")).toString(),
                            qobject_cast<QWidget*>(a.value(QStringLiteral("Acan")).value<QObject*>()));
    });
    // the account card opens the customer analysis by account number
    Screens::addAction(kCariSatisAnaliziAc, [](const QVariantMap& a) {
        // CariNo is read as text, so a number a caller puts into the map arrives converted to a
        // string.
        cariSatisAnaliziAc(a.value(QStringLiteral("CariNo")).toString(),
                           qobject_cast<QWidget*>(a.value(QStringLiteral("Acan")).value<QObject*>()));
    });
}

} // namespace talvo
