#pragma once
// The user's production tasks: listing, completing the ticked ones in one transaction, the
// materials a task concerns with stock, need and what is already reserved or ordered, and the
// reservation or purchase order made from ticked materials for the task whose materials are shown.
#include "core/IleriBildirimler.h"
#include "production/UretimHatti.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

namespace talvo {

struct ListeGorevi {
    QString tip, modelKod, unsur, sysKullanici;
    qint64 kokuENo = 0, siparisNo = 0;
    QDateTime planlananTarih;
    QDate sysTarih;
    double miktar = 0;
};

struct GorevMalzemesi {
    QString uStokKod, istasyon, kStokKod;
    double miktar = 0, mevcut = 0, gereken = 0, deger = 0;
    bool rezerve = false, siparis = false;
};

// What the order dialog hands back.
struct SiparisBilgisi {
    QString cariNo, aciklama, ozelSartlar;
    QDate basTarih, bitTarih;
};

enum class GorevDurumu { Aktif, Pasif, Tum };

class GorevListesiService {
public:
    explicit GorevListesiService(TDm& dm) : m_dm(dm) {}

    static inline const QString kRezervSayac = QStringLiteral("RezervHareketNo");
    static inline const QString kSiparisSayac = QStringLiteral("SatinAlmaSiparisNo");

    QList<ListeGorevi> gorevler(const QString& kullanici, GorevDurumu durum);
    // One transaction: every task of those elements of those orders done, for every user.
    void tamamla(const QList<ListeGorevi>& gorevler);
    // The consumption rows of the model whose material belongs to a cost-sheet element of the
    // task's type (its element's first letter), with stock, need and cover marks.
    QList<GorevMalzemesi> malzemeler(const ListeGorevi& g);
    // One transaction: a reservation of the ticked materials less what the task's sales order
    // already holds of each; 0 and nothing written when no line remains.
    qint64 rezervEt(const ListeGorevi& g, const QList<GorevMalzemesi>& satirlar);
    // One transaction: a purchase order of the ticked materials less what is already ordered for
    // the task's sales order, today's buying rates (empty without one), the sales order set to
    // sip_durum 2; 0 and nothing written when no line remains.
    qint64 siparisVer(const ListeGorevi& g, const QList<GorevMalzemesi>& satirlar, const SiparisBilgisi& b);

private:
    TDm& m_dm;
};

} // namespace talvo
