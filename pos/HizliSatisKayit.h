#pragma once
// The save of a retail sale: its header and lines in four currencies, the card instalments,
// the sale and collection vouchers and the cash receipt, all in one write transaction; a
// change rewrites all of it under the sale's own number. Also the card payment numbers and
// the instalment schedule. No widgets: the till calls it, and so do the tests.
#include "core/DegisiklikDenetimi.h"
#include "core/IleriBildirimler.h"
#include "finance/ParaCevrim.h"
#include "pos/HizliSatisFisi.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "pos/HizliSatisTuru.h"

#include <QDate>
#include <QString>
#include <functional>

namespace talvo {

class HizliSatisKayitService {
public:
    explicit HizliSatisKayitService(TDm& dm, const HizliSatisTuru& tur = satisTuru());

    // The checks before the transaction, in order; the first refusal is shown and stops
    // silently (Abort). Fills DepoKod and KasaNo when the screen left them empty, and asks
    // for a missing rate of the receipt date.
    void kontrol(HizliSatisFisi& fis);
    // Writes the sale (`degistir`: the stored one under its own number, claimed first with
    // its loaded change number) in one write transaction and returns its number; HareketNo
    // and GuidStr are set only after the commit. A sale changed or deleted meanwhile stops a
    // change with the stale-copy refusal; nothing is written.
    qint64 kaydet(HizliSatisFisi& fis, bool degistir);
    // The stored header of a sale of the kind as a change or delete claims it.
    static SaklananBelge saklanan(const HizliSatisTuru& tur, qint64 hareketNo);
    // [Perakende] of the user's settings, after the commit.
    void ayarlariYaz(const HizliSatisFisi& fis);

    // The exchange writer: called inside the save's transaction before the header with the
    // sale's number and id; returns the number of the return it wrote (0 for none).
    std::function<qint64(TDm&, const HizliSatisFisi&, qint64 satisNo, qint64 eskiNo, const QString& satisId)> degisimYazici;
    // Called inside the save's transaction before the header (the exchange's customer card).
    std::function<void(TDm&, const HizliSatisFisi&)> musteriKartiYazici;

    // A card payment number from "PerakendeKKIslemNo", drawn in a short transaction of its own.
    QString kartIslemNoAl();
    // `n` instalments of `tutar`: each rounded to cents, the last taking the remainder; the first due on
    // `ilkVade`, each next on the 28th of the following month.
    static QList<KartTaksiti> taksitlendir(const QString& islemNo, double tutar, int n, const QDate& ilkVade);

    // The customer's account both vouchers post to: the retail card's, or for the default
    // customer of a sale its own pre-accounting account.
    QString musteriHesabi(const HizliSatisFisi& fis);
    static IslemKurlari kurlar(const HizliSatisFisi& fis) { return {fis.IslemKurUsd, fis.IslemKurEur, fis.IslemKurGbp}; }

private:
    TDm& m_dm;
    const HizliSatisTuru& m_tur;
    QString tablo(const char* ad) const { return QLatin1String(ad); }
    void satirlariYaz(const HizliSatisFisi& fis, const QString& guid, qint64 no);
    void taksitleriYaz(const HizliSatisFisi& fis);
    QStringList fisleriYaz(const HizliSatisFisi& fis, qint64 no, const QString& musteri);
    qint64 kasaTahsilYaz(const HizliSatisFisi& fis, const QString& guid, bool degistir);
    void basligiYaz(const HizliSatisFisi& fis, bool degistir, qint64 no, const QString& guid, const QString& fisNo,
                    const QString& kasaNo, qint64 degisimNo, const QString& musteri);
};

// A till's save from its screen on `kayit` (the sale's or the exchange's engine): the checks,
// the one write transaction (a failure is shown as "Kayıt Tamalanamadı!" and stops silently),
// then the user's settings, whose failure is only shown. The number saved.
template <class Kayit>
qint64 fisiKaydet(Kayit& kayit, HizliSatisFisi& fis, bool degistir)
{
    kayit.kontrol(fis);
    qint64 no = 0;
    try {
        no = kayit.kaydet(fis, degistir);
    } catch (const Abort&) {
        throw;
    } catch (const Error& e) {
        Dialogs::showError(QStringLiteral("Kayıt Tamalanamadı!"), e);
        throw Abort();
    }
    try {
        kayit.ayarlariYaz(fis);
    } catch (const Error& e) {
        Dialogs::showError(QStringLiteral("Ayarlar yazılamadı."), e);
    }
    return no;
}

} // namespace talvo
