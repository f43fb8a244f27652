#pragma once
// Sending the general invoice to the integrator as an e-invoice or e-archive invoice, its draft
// preview and its view. Works on the invoice as the form loaded it and a SOAP transport; the
// form asks, shows and reloads.
#include "core/IleriBildirimler.h"
#include "invoicing/HizliServis.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace talvo {

// How a page address is opened: the desktop's browser (tests keep it).
std::function<void(const QString&)>& ebelgeTarayici();

struct EBelgeSatiri {
    int siraNo = 0;
    QString hesapUnvan, aciklama, birim;
    double miktar = 0, listeFiyat = 0, birimFiyat = 0, tutar = 0, kdvOran = 0, kdvTutar = 0;
};

struct EBelgeFaturasi {
    qint64 sistemNo = 0;
    QString faturaNo, faturaTip, cariNo, aciklama, paraBirimi;
    QDate tarih;
    double kurUsd = 0, kurEur = 0, kurGbp = 0;
    QString guid;          // braced
    int ftTaslak = 0;
    QString senaryo, ettn;
    // the customer tab, for the walk-in account "MKAPALI"
    QString musteri, adres, vergiDairesi, vergiNo, semt, il, ulke, eposta, telefon, yetkili;
    QList<EBelgeSatiri> satirlar;
};

// The user's integrator account and series, the company's tax number and the addresses.
struct EBelgeAyarlari {
    QString kullanici, parola;   // the password only in memory
    QString pkAdres, faturaSeri, faturaTip, arsivSeri, notMetni;
    QString servisAdresi, ns, sayfaAdresi, caDosyasi;
    QString firmaVergiNo;
    static EBelgeAyarlari oturumdan(const TDm& dm);
};

struct EBelgeAlici {
    QString unvan, adres, vergiNo, vergiDaire, semt, il, ulke, eposta, web, tel, fax, yetkili;
};

class EBelgeGonderimi {
public:
    // Without a transport: libcurl to the service address of the settings.
    EBelgeGonderimi(TDm& dm, EBelgeAyarlari ayarlar, SoapTasima* tasima = nullptr);
    ~EBelgeGonderimi();

    struct Sonuc {
        bool basarili = false;
        QStringList mesajlar;   // shown in order
        QString dosya;          // a draft PDF written
        QString adres;          // a page to open
    };

    // "Gib e Gönder", "Önizleme", "Görüntüle".
    Sonuc gonder(const EBelgeFaturasi& f);
    Sonuc onizle(const EBelgeFaturasi& f);
    Sonuc goruntule(const EBelgeFaturasi& f);

    // The number's first 7 characters are one of the user's prefixes.
    static bool onekli(const QString& faturaNo, const EBelgeAyarlari& a);
    // The send refuses a prefixed number or a kind other than "Sevk" and "AlisIade".
    bool gonderilebilir(const EBelgeFaturasi& f) const;

    // An invoice marked "being sent": its number and ETTN.
    struct Isaret {
        QString faturaNo, ettn;
    };
    std::optional<Isaret> isaret(qint64 sistemNo) const;
    void isaretKaldir(qint64 sistemNo);
    static QString isaretMesaji(const Isaret& i);

    // The buyer: the account card, or the customer tab for "MKAPALI".
    EBelgeAlici alici(const EBelgeFaturasi& f) const;
    // The record sent.
    soap::Nesne kayit(const EBelgeFaturasi& f, const EBelgeAlici& a, int appType, const QString& urn,
                      const QString& faturaId, const QString& profil, bool taslak) const;
    // The series' next number: the larger of the integrator's last + 1 and the series' own
    // counter + 1, drawn in a committed transaction of its own (cek false: only read).
    QString siradakiNumara(const QString& onek, const QString& sonFaturaId, bool cek);

private:
    struct Alim {
        int appType = 3;
        QString urn, onek, profil;
    };
    // Steps shared by the send and the preview up to the record, the refusal and the mark
    // first; nullopt with the message in r stops.
    std::optional<soap::Nesne> hazirla(const EBelgeFaturasi& f, bool taslak, Alim& alim, QString& uuid,
                                       QString& numara, Sonuc& r);
    Sonuc belgeIndir(const EBelgeFaturasi& f, int appType, const QString& uuid);
    HizliServis& servis();

    TDm& m_dm;
    EBelgeAyarlari m_a;
    std::unique_ptr<SoapTasima> m_kendiTasima;
    SoapTasima* m_tasima = nullptr;
    std::unique_ptr<HizliServis> m_servis;
};

} // namespace talvo
