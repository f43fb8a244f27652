#pragma once
// The two callers of the application server: the slip print of sales despatches, sales
// returns and the store terminal's documents, and the slip SMS of a despatch. They take
// the settings they need and the connection they work on, nothing from the main program.
#include "core/DsTransport.h"

#include <QString>

namespace talvo {

// Company settings "ds.sunucu" and "ds.aktif": the server is used only when both are set.
struct DsAyarlari {
    QString sunucu;
    int aktif = 0;
    bool kullanilir() const { return !sunucu.trimmed().isEmpty() && aktif == 1; }
};

// What SetPrint sends for one document, amounts before rounding.
struct DsFisBelgesi {
    QString Tip;         // "Satis" or "SatisIade"
    QString HareketNo;   // as shown
    QString Tarih;       // as shown, "dd.mm.yyyy"
    QString CariNo, Pb, Aciklama;
    double Tutar = 0, IadeTutar = 0, Iskonto = 0, KdvTutar = 0, TopTutar = 0;
    bool FaturaKayit = false;
};

struct DsSmsAyarlari {
    QString glbWebResimYolu;
    QString glbSmsKno, glbSmsKadi, glbSmsKsifre, glbSmsBaslik;
};

class DsFisServisi {
public:
    // `connection` belongs to the caller (the data module's or the terminal's) and outlives
    // the service.
    DsFisServisi(DsTransport& connection, DsAyarlari ayarlar);

    enum class Yazdirma {
        Yerel,         // not configured: the document prints from its own template
        Gonderildi,    // the server took the slip
        Baglanamadi,   // "Ds Baglantı Başarısız!" was shown
    };
    // The slip through the server. Errors of the call itself reach the caller.
    // `eskiYeniBakiye`: the company preference ESKIYENIBAKIYE. `kabul`, when given, gets the
    // server's answer of a sent slip.
    Yazdirma SetPrint(const DsFisBelgesi& belge, int eskiYeniBakiye, bool* kabul = nullptr);

    // The slip SMS after the user confirmed the number; `pToken` is already stored. The
    // server's answer is shown unchanged and returned; nothing when not connected.
    std::optional<QString> SmsGonder(int pHareket, const QString& pNo, const QString& pToken,
                                     const DsSmsAyarlari& sms);

    static QString baglantiBasarisizText() { return QStringLiteral("Ds Baglantı Başarısız!"); }
    static QString baglantiBasariliText() { return QStringLiteral("Ds Baglantı Başarılı"); }
    static QString sunucuYokText() { return QStringLiteral("Sunucu ile Bağlantı Kurulamadı!"); }

private:
    DsTransport& m_conn;
    DsAyarlari m_ayarlar;
};

} // namespace talvo
