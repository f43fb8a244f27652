#pragma once
// The note status report without widgets: the current notes with the document that last moved
// them, grouped on the current account, every amount also in the report currency at today's
// selling rates (a declined rate leaves the cell empty, out of the sums, counted). The group
// and report totals are computed here, one figure per currency.
#include "core/Dm.h"
#include "core/KurEksigi.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

namespace talvo {

class MemTable;

struct SenetDurumFiltresi {
    bool islemVar = false;
    QDate islem1, islem2;
    bool geldigiVar = false;
    QString geldigi;
    bool vadeVar = false;
    QDate vade1, vade2;
    bool drmVar = false;
    QList<TDm::CheckItem> drm;
    bool sonDurumVar = false;
    QStringList sonDurum;
    bool sonHesapVar = false;
    QString sonHesap;
    bool tutarVar = false;
    double tutar1 = 0, tutar2 = 0;
    QStringList filtrePB;
    QString dokumPB = QStringLiteral("TL");
};

// "100,00 EUR  200,00 TL": sums of different currencies are never added; one figure when only
// one currency is there, empty when there is none.
QString paraBirimiToplami(const QMap<QString, double>& toplamlar);

class SenetDurumService {
public:
    explicit SenetDurumService(TDm& dm) : m_dm(dm) {}

    static void alanlar(MemTable& mt);
    QString sql(const SenetDurumFiltresi& f, QVariantMap& params) const;
    // `kur`: today's rate of a currency (asked once per currency; 0 when declined). Fills the
    // group fields of every row and the report's totals.
    struct Toplam {
        QString tutar, dTutar;
        QDate ortVade;
        int adet = 0;
    };
    bool topla(const SenetDurumFiltresi& f, MemTable& mt, KurEksigi& eksik, const std::function<double(const QString&)>& kur,
               Toplam& genel, const std::function<bool(int)>& devam = {}) const;

private:
    TDm& m_dm;
};

} // namespace talvo
