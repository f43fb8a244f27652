#pragma once
// The ledger filters the two statements share: what the user ticked and typed, checked
// before any query and turned into one chain of bound conditions on om_hr_carihareket.
#include "core/Dm.h"
#include "core/IleriBildirimler.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace talvo {

struct CariEkstreFiltre {
    bool tarihli = false;
    QString tarih1, tarih2;              // "dd.mm.yyyy" as typed
    bool cariNoVar = false;
    QString cariNo;                      // "A,B" or "A arasında B"
    bool drmVar = false;
    QList<TDm::CheckItem> drm;           // "Hepsi", "1", "2", "3"
    bool msVar = false;
    bool musteri = false, satici = false;
    bool boyutVar = false;
    bool boyutCari = false, boyutKarsiliksiz = false;
    bool kartTipiVar = false;
    QString kartTipi;                    // the card types, same syntax as the accounts
    bool bakiyeVar = false;              // "BU BAKİYELER HARİÇ": accounts inside the band are left out
    QString bakiye1, bakiye2;
    QStringList filtrePB;                // ticked row currencies; "Hepsi" adds nothing
    QString dokumPB = QStringLiteral("TL");
    bool devir = false;

    bool devirli() const { return tarihli && devir; }
    QDate ilkTarih() const;
    QDate sonTarih() const;
};

// A chain of " and (...)" conditions with the values it binds.
struct SqlKosul {
    QString sql;
    QVariantMap params;
};

class CariEkstreFiltreService {
public:
    // kartYetkim: the rights condition on "carino", built once by the screen.
    explicit CariEkstreFiltreService(QString kartYetkim) : m_yetki(std::move(kartYetkim)) {}

    // What stops a run before any query, empty when it may go on.
    static QString hata(const CariEkstreFiltre& f);
    // The same as a failure: throws Error with that text, before a service's run.
    static void denetle(const CariEkstreFiltre& f);
    // The conditions 1-8 on the ledger row; without the date for the carry-over query.
    SqlKosul kosul(const CariEkstreFiltre& f, bool tarihDahil) const;
    // A list in the filter dialog's syntax ("A,B" or "A arasında B") on a column, every
    // value bound under names starting with `onek`.
    static SqlKosul listeKosulu(const QString& kolon, const QString& metin, const QString& onek);
    // The column ending of the display currency ("tl" ...).
    static QString sonek(const CariEkstreFiltre& f);

    // Carry-over sums per account in the display currency: the rows before the first date
    // under conditions 1 and 3-8. An account without earlier rows is not listed.
    struct Devir {
        double dborc = 0, dalacak = 0;
    };
    QHash<QString, Devir> devirler(DbConnection& db, const CariEkstreFiltre& f) const;

    const QString& kartYetkim() const { return m_yetki; }

private:
    QString m_yetki;
};

} // namespace talvo
