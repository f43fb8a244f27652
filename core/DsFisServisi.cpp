/*
 * Sends one slip or one slip SMS to the application server over a connection the caller owns.
 * SetPrint drops a connection that is already open and opens it anew for its slip, while SmsGonder
 * reuses one that is still open. Both put a short-lived client on that connection and tell the
 * user themselves when connecting fails. Without usable settings neither calls the server.
 */
#include "core/DsFisServisi.h"

#include "core/ServerMethods1Client.h"
#include "platform/Dialogs.h"

#include <cmath>

namespace talvo {

namespace {

// To 2 decimals, half away from zero on the decimal value (10.555 gives 10.56 although
// its binary value lies just below).
double kurus(double v)
{
    // The inner round removes the binary error first: 10.555 becomes 10555000, then 1055.5, then
    // 1056 and 10.56.
    return std::round(std::round(v * 1e6) / 1e4) / 100.0;
}

} // namespace

DsFisServisi::DsFisServisi(DsTransport& connection, DsAyarlari ayarlar)
    : m_conn(connection), m_ayarlar(std::move(ayarlar))
{
}

DsFisServisi::Yazdirma DsFisServisi::SetPrint(const DsFisBelgesi& belge, int eskiYeniBakiye, bool* kabul)
{
    if (!m_ayarlar.kullanilir())
        return Yazdirma::Yerel;
    // an open connection is opened again: the server may have restarted since
    if (m_conn.connected())
        m_conn.close();
    try {
        m_conn.open(m_ayarlar.sunucu.trimmed());
    } catch (const Error&) {
        m_conn.close();
        Dialogs::showMessage(baglantiBasarisizText());
        return Yazdirma::Baglanamadi;
    }
    const bool iade = belge.Tip.compare(QLatin1String("SatisIade"), Qt::CaseInsensitive) == 0;
    TServerMethods1Client client(m_conn);
    // A return sends its amount and its total, with the other three amounts as 0.
    const bool sonuc = client.SetPrint(belge.Tip, belge.HareketNo, belge.Tarih, belge.CariNo, belge.Pb, belge.Aciklama,
                    kurus(belge.Tutar), iade ? 0.0 : kurus(belge.IadeTutar),
                    iade ? 0.0 : kurus(belge.Iskonto), iade ? 0.0 : kurus(belge.KdvTutar),
                    kurus(belge.TopTutar), belge.FaturaKayit, eskiYeniBakiye);
    // kabul is written only here, so it keeps the caller's value when nothing was sent. Gonderildi
    // alone does not say that the server answered true.
    if (kabul)
        *kabul = sonuc;
    return Yazdirma::Gonderildi;
}

std::optional<QString> DsFisServisi::SmsGonder(int pHareket, const QString& pNo, const QString& pToken,
                                               const DsSmsAyarlari& sms)
{
    if (m_ayarlar.kullanilir()) {
        if (!m_conn.connected()) {
            try {
                m_conn.open(m_ayarlar.sunucu.trimmed());
                Dialogs::showMessage(baglantiBasariliText());
            } catch (const Error&) {
                m_conn.close();
            }
        }
    } else {
        // Closing here makes the connected check below fail, so an open connection is not used
        // without usable settings.
        m_conn.close();
    }
    if (!m_conn.connected()) {
        Dialogs::showMessage(sunucuYokText());
        return std::nullopt;
    }
    TServerMethods1Client client(m_conn);
    const QString cevap = client.SmsGonder(pHareket, pNo, pToken, sms.glbWebResimYolu, sms.glbSmsKno,
                                           sms.glbSmsKadi, sms.glbSmsKsifre, sms.glbSmsBaslik);
    Dialogs::showMessage(cevap);
    return cevap;
}

} // namespace talvo
