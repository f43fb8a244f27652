#pragma once
// The save of the terminal's sales slips without widgets, in three steps: `hazirla` makes
// every check and asks every question with no transaction open; `yaz` writes the slip in one
// write transaction (the number drawn inside it, the stored lines' order quantities given
// back from that transaction's own reading, the status pass and the access log before the
// commit); the screen then does what follows the commit. What differs between the slip kinds
// saved this way is one row of SatisKayitTuru.
#include "core/IleriBildirimler.h"
#include "platform/Errors.h"
#include "store_terminal/SatisFisi.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>
#include <functional>

namespace talvo {
}

namespace kaspo {

class TDm;

// A refused check: the message, the page brought forward and the control focused (object
// names, empty for none) and the line the cursor goes to (-1: none).
class SatisKayitRed : public talvo::Error {
public:
    explicit SatisKayitRed(QString mesaj, QString sayfa = {}, QString odak = {}, int satir = -1)
        : Error(std::move(mesaj), QStringLiteral("ESatisKayitRed")), sayfa(std::move(sayfa)), odak(std::move(odak)),
          satir(satir)
    {
    }
    QString sayfa, odak;
    int satir;
};

struct SatisKayitSatiri {
    int satir = -1;   // row of the screen's table
    int SiraNo = 0;
    QString BarkodNo, StokKod, ModelKod, DepoKod;
    double Miktar = 0, ListeFiyat = 0, Iskonto = 0, IskTutar = 0, BCode = 0, BirimFiyat = 0, Tutar = 0, KdvOran = 0,
           KdvTutar = 0, TopTutar = 0;
    bool miktarVar = true, fiyatVar = true;   // false: the cell was empty or no number
    qint64 SiparisNo = 0;
    int SipSNo = 0;
    qint64 TekHNo = 0;
    int TekSNo = 0;
};
// The lines of the screen's table in its present order.
QList<SatisKayitSatiri> kayitSatirlari(const talvo::MemTable& mt);

// The slip as the screen holds it.
struct SatisKaydiGirdisi {
    SatisEkrani ekran = SatisEkrani::Satis;
    bool yeni = true;
    SatisBasligi baslik;   // a change: the loaded HareketNo, GuidStr, KayitForm, DegisiklikNo
    QString tarihMetni, saatMetni, ekKdvMetni, iskontoMetni;
    QList<SatisKayitSatiri> satirlar;
};

// What the checks settled, for the write.
struct SatisKaydiHazir {
    SatisKaydiGirdisi g;
    QDate tarih;
    QTime saat;
    double ekKdv = 0, iskonto = 0;
    QString magaza;
    double kurUsd = 0, kurEur = 0;   // today's buying rates, both above 0
    QString id;                      // a new slip's braced GUID
};

struct SatisKaydiSonucu {
    qint64 hareketNo = 0;
    QString id;
    double miktar = 0, tutar = 0;
    QStringList asilanStoklar;   // order lines closed past their quantity, for the message after the commit
};

// The five amounts of a line in TL, USD and EUR with today's buying rates u and e (both
// above 0), from the slip's currency; nothing rounded. Order: listefiyat, birimfiyat (from
// BCode), tutar, kdvtutar, toptutar.
struct CevrilmisTutarlar {
    double tl[5] = {}, usd[5] = {}, eur[5] = {};
};
CevrilmisTutarlar cevir(const SatisKayitSatiri& s, const QString& paraBirimi, double u, double e);

class SatisKaydi {
public:
    SatisKaydi(TDm& dm, const SatisKayitTuru& tur = kSatisKaydi);

    // The checks in order, with no transaction open: SatisKayitRed for a refusal, Abort after
    // a question declined or a message of the data module, ConvertError for a date, time or
    // amount that does not read.
    SatisKaydiHazir hazirla(const SatisKaydiGirdisi& g);
    // The one write transaction (retried whole on an update conflict). A refusal found inside
    // it rolls everything back and throws SatisRed.
    SatisKaydiSonucu yaz(const SatisKaydiHazir& h);

    // Called at named points of the write ("satir<n>" after line n, "siparis<n>" before its
    // booking, "durum", "whois"): a test's way to fail there or to look from outside.
    std::function<void(const QString&)> kanca;

    static inline const QString kFaturali = QStringLiteral("Faturalanmış Hareketlerde İşlem Yapılamaz!");

private:
    void basliklariDenetle(const SatisKaydiGirdisi& g);
    void satirlariDenetle(const SatisKaydiGirdisi& g);
    void bakiyeDenetle(const SatisKaydiGirdisi& g, const QDate& tarih, double ekKdv, double iskonto);
    void kurlariHazirla(SatisKaydiHazir& h);

    TDm& m_dm;
    const SatisKayitTuru& m_tur;
};

} // namespace kaspo
