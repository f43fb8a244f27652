#pragma once
// The note status report without widgets: the current notes with the document that last moved
// them, grouped on the current account, every amount also in the report currency at today's
// selling rates (a declined rate leaves the cell empty, out of the sums, counted). The group
// and report totals are computed here, one figure per currency.
#include "core/Dm.h"
#include "core/IleriBildirimler.h"
#include "core/KurEksigi.h"

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

namespace talvo {

class RaporKosulu;

// The filters of the note and cheque status reports (bank and branch: cheques only).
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
    bool bankaVar = false;
    QString banka;
    bool subeVar = false;
    QString sube;
    bool tutarVar = false;
    double tutar1 = 0, tutar2 = 0;
    QStringList filtrePB;
    QString dokumPB = QStringLiteral("TL");
};

// The conditions of both status reports on positions `k` and headers `bc`, every value bound,
// the source accounts always within the account-card rights.
void durumKosullari(const TDm& dm, const SenetDurumFiltresi& f, RaporKosulu& k, QVariantMap& params);

// "100,00 EUR  200,00 TL": sums of different currencies are never added; one figure when only
// one currency is there, empty when there is none.
QString paraBirimiToplami(const QMap<QString, double>& toplamlar);

// One group of a status report: count, totals per currency, the converted total and the
// average due date, weighted by the amounts in one currency and by the converted amounts in
// several; none when the weights sum to 0.
struct DurumGrubu {
    QMap<QString, double> tutar;
    double dTutar = 0;
    int adet = 0;
    // `d` the converted amount, when there is one
    void ekle(const QString& pb, double t, bool dVar, double d, const QDate& vade);
    QDate ortVade() const;
    QString tutarMetni() const { return paraBirimiToplami(tutar); }
    QString dTutarMetni() const;

private:
    double m_agirlik = 0, m_vadeAgirlik = 0, m_tutarAgirlik = 0, m_tutarVade = 0;
};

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
