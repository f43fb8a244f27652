#pragma once
// Change requests: listing between two dates, the checks of a request, drawing its number
// and writing it, corrections and deletes only while unanswered, and the approver's answer.
#include "core/IleriBildirimler.h"
#include "core/KayitKontrolu.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace talvo {

struct IstekTuru;

struct IstekGirisi {
    QString tablo;        // kind word ("" or not one: none chosen)
    QString hareketNo;    // as typed
    int islem = 0;        // 1 change, 2 delete, 0 none chosen
    QString aciklama;
};

class IstekService {
public:
    explicit IstekService(TDm& dm);

    // The lists with their empty first item.
    static QStringList tablolar();
    static QStringList islemler();
    static QString islemMetni(int islem);
    static QString onayMetni(const QVariant& onay);

    // Id, Tarih, TabloAdi, HareketNo, Islem, Onay, Aciklama (and Kullanici when asked).
    static void alanlariKur(MemTable& mt, bool kullaniciIle);
    // Requests whose day lies between the two, both included; one user's or (empty) all.
    void listele(const QDate& t1, const QDate& t2, const QString& kullanici, MemTable& mt);

    enum class Alan { Yok, Tablo, HareketNo, Islem };
    using Kontrol = KayitKontrolu<Alan>;
    // The three choices in their order.
    static Kontrol kontrol(const IstekGirisi& g);
    // The number must be whole and one the kind's lookup offers the session's user.
    Kontrol belgeKontrol(const IstekGirisi& g);

    // Both checks above; throws Error with the first refusal.
    void denetle(const IstekGirisi& g);
    // Draws "IstekNo" and writes the request in one transaction, after the checks; returns
    // its number.
    qint64 olustur(const IstekGirisi& g);
    // Correct (after the checks) or delete the session user's request while it is
    // unanswered; false when it was answered (or is gone) meanwhile, with nothing written.
    bool duzelt(qint64 id, const IstekGirisi& g);
    bool sil(qint64 id);
    // The approver's answer (1 approved, 2 refused) on the request of that number and user.
    void cevapla(qint64 id, const QString& kullanici, int onay);

private:
    TDm& m_dm;
};

} // namespace talvo
