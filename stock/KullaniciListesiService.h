#pragma once
// The three user lists of warehouses and stores: pairs of a code and a user name, each list
// rewritten as a whole for one code. The tables and their code columns are fixed here.
#include "core/IleriBildirimler.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace talvo {

enum class KullaniciListesi {
    DepoKritik,   // sss_pr_depokritik: warned of the warehouse's critical stock
    DepoNakil,    // sss_pr_deponakil: approve transfers into the warehouse
    Magaza,       // sss_pr_magazakritik: work for the store
};

struct Kullanici {
    QString kullaniciadi, unvan;
};

class KullaniciListesiService {
public:
    KullaniciListesiService(TDm& dm, KullaniciListesi liste) : m_dm(dm), m_liste(liste) {}

    QString tablo() const;
    QString kodAlani() const;

    // Every user of `kullanici`, in the order read.
    QList<Kullanici> tumKullanicilar();
    // The users of the code that still exist in `kullanici`, with their titles.
    QList<Kullanici> atananlar(const QString& kod);
    // One write transaction: the code's rows deleted, one row per user inserted.
    void kaydet(const QString& kod, const QStringList& kullanicilar);

private:
    TDm& m_dm;
    KullaniciListesi m_liste;
};

} // namespace talvo
