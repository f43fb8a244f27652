#pragma once
// The save of the invoice from movements, without widgets: the checks before anything is
// written, then in one write transaction the system number, the ledger postings, the lines
// converted into the invoice currency, the header, the counters, the despatch batch
// write-back, the marking of the ticked movements and the voucher. A waybill stores header
// and lines only. Returns what it wrote; the form shows messages and refreshes.
#include "core/IleriBildirimler.h"
#include "invoicing/FaturaTurleri.h"
#include "invoicing/SSSFaturaService.h"

#include "platform/Errors.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>
#include <optional>

namespace talvo {

// One grid line as the form holds it (amounts in the line currency `pb`).
struct SSSKayitSatiri {
    QString stokKod, aciklama, birim, pb, mt, hesapNo;
    double miktar = 0, birimFiyat = 0, bcode = 0, tutar = 0, tcode = 0, kdvOran = 0, kdvTutar = 0, topTutar = 0;
    QString teslimSarti, gtipNo, esyaGonderimSekli, ulke, il, ilce;
};

struct SSSFaturaGirdi {
    const FaturaTuru* tur = nullptr;
    bool irs = false;
    QString cariNo, faturaNo, aciklama, magaza, ettn;
    QString paraBirimi = QStringLiteral("TL");
    QDate tarih, vade;
    QTime saat;
    double kurUsd = 0, kurEur = 0, kurGbp = 0;
    double ekKdv = 0, ekIskonto = 0;
    QString istisnaKod, istisnaUnvan;
    bool ihracat = false, kendiArac = false, internetSatis = false;
    QString tasiyiciAd, tasiyiciSoyad, tasiyiciVkn, tasiyiciPlaka;
    Gruplama grup = Gruplama::Yok;
    QList<BekleyenHareket> secili;
    QString originIdler;
    QList<SSSKayitSatiri> satirlar;
};

struct SSSFaturaSonuc {
    qint64 sistemNo = 0;
    QString cariListesi;              // link_carihareketnolar
    qint64 ekKdvHareket = 0, ekIskontoHareket = 0;
};

// A check that stops the save before anything is written: its message and the control to focus.
struct SSSFaturaRed {
    QString mesaj;
    QString odak;
};

// Thrown when a ticked movement was invoiced meanwhile: the form reads its list again.
class HareketFaturalandi : public Error {
public:
    explicit HareketFaturalandi(QString m) : Error(std::move(m), QStringLiteral("EHareketFaturalandi")) {}
};

class SSSFaturaKayit {
public:
    explicit SSSFaturaKayit(TDm& dm) : m_dm(dm) {}

    // The checks in their order; nullopt when the save may go on.
    std::optional<SSSFaturaRed> kontrol(const SSSFaturaGirdi& g) const;
    // The whole save in one write transaction (retried as a whole on a conflict); any error
    // rolls all of it back and reaches the caller.
    SSSFaturaSonuc kaydet(const SSSFaturaGirdi& g);

    static double resmiToplam(const SSSFaturaGirdi& g);
    static double ikinciToplam(const SSSFaturaGirdi& g);

private:
    SSSFaturaSonuc yaz(const SSSFaturaGirdi& g);
    TDm& m_dm;
};

} // namespace talvo
