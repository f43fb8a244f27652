#pragma once
// The integrator's SOAP service IHizliService: its records as member tables (order; sent, not
// sent, sent empty), a generic record that is written by those tables, the four operations
// and their answers. SOAP 1.1 document/literal, UTF-8; the transport is given.
#include <QByteArray>
#include <QList>
#include <QString>

#include <map>
#include <span>
#include <vector>

namespace talvo {

namespace soap {

enum class Tur { Metin, Tamsayi, Ondalik, Mantik, Kayit, Dizi };
enum class Gonderim { Gonder, Gonderme, Bos };

struct KayitTanimi;
struct Uye {
    const char* ad;
    Tur tur;
    Gonderim gonderim;
    const KayitTanimi* alt = nullptr;   // the record of a Kayit or of a Dizi's items
};
struct KayitTanimi {
    const char* ad;
    std::span<const Uye> uyeler;
};

extern const KayitTanimi InputInvoiceModel, InvoiceModel, InvoiceHeader, Customer, InvoiceLine, LineTax;

// A decimal on the wire: general format, at most 15 significant digits, "." and no exponent.
QString ondalik(double v);

// A record's values by member name; the member table decides what is written and in which order.
class Nesne {
public:
    explicit Nesne(const KayitTanimi& t) : m_tanim(&t) {}
    const KayitTanimi& tanim() const { return *m_tanim; }

    Nesne& metin(const char* ad, const QString& v);
    Nesne& tamsayi(const char* ad, qint64 v);
    Nesne& ondalikDeger(const char* ad, double v);
    Nesne& mantik(const char* ad, bool v);
    // The nested record of a Kayit member, made on first use.
    Nesne& kayit(const char* ad);
    // A new item of a Dizi member.
    Nesne& ekle(const char* ad);

    // The written value of a scalar member; null when it was not set.
    QString deger(const char* ad) const;
    const Nesne* altKayit(const char* ad) const;
    const std::vector<Nesne>* dizi(const char* ad) const;

private:
    const Uye& uye(const char* ad) const;
    const KayitTanimi* m_tanim;
    std::map<QString, QString> m_degerler;
    std::map<QString, std::vector<Nesne>> m_altlar;
};

} // namespace soap

// How a SOAP message travels: posted with its action, the answer's status and body.
class SoapTasima {
public:
    virtual ~SoapTasima() = default;
    struct Cevap {
        long durum = 0;
        QByteArray govde;
        QString hata;   // the transport's own failure; empty when an answer came
        bool zamanAsimi = false;
    };
    virtual Cevap gonder(const QString& action, const QByteArray& zarf) = 0;
};

// libcurl over HTTPS to the endpoint, basic authentication; the password only in memory.
class CurlSoapTasima : public SoapTasima {
public:
    // caDosyasi: the integrator's certificate authority when it is not the system's.
    CurlSoapTasima(QString adres, QString kullanici, QString parola, QString caDosyasi = {});
    Cevap gonder(const QString& action, const QByteArray& zarf) override;

private:
    QString m_adres, m_kullanici, m_parola, m_ca;
};

// A failed call: the transport's error, a SOAP fault, an HTTP status (401 ...). `belirsiz`
// when the outcome is unknown (time-out): the service may have acted.
class HizliServisHatasi : public std::exception {
public:
    HizliServisHatasi(QString mesaj, bool belirsiz) : m_mesaj(std::move(mesaj)), m_belirsiz(belirsiz), m_utf8(m_mesaj.toUtf8()) {}
    const QString& mesaj() const { return m_mesaj; }
    bool belirsiz() const { return m_belirsiz; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_mesaj;
    bool m_belirsiz;
    QByteArray m_utf8;
};

class HizliServis {
public:
    HizliServis(SoapTasima& tasima, QString ns);

    struct Yanit {
        bool IsSucceeded = false;
        QString Message;
    };
    struct GibKullanicilari : Yanit {
        QStringList aliaslar;
    };
    struct SonFatura : Yanit {
        QString InvoiceId;
    };
    struct Belge : Yanit {
        QByteArray DocumentFile;
    };

    GibKullanicilari GetGibUserList(int appType, const QString& type, const QString& identifier);
    SonFatura GetLastInvoiceIdAndDate(int appType, const QString& seri);
    // The answers of the array sent, in order.
    QList<Yanit> SendInvoiceModel(const QList<soap::Nesne>& inputDocument);
    Belge GetDocumentFile(int appType, const QString& uuid, const QString& tur, bool isDraft);

private:
    struct Arguman {
        const char* ad;
        QString deger;
    };
    // Posts the operation with its scalar arguments or its record array; the answer's result
    // element's text as XML, or throws HizliServisHatasi.
    QByteArray cagir(const QString& islem, const QList<Arguman>& argumanlar, const QList<soap::Nesne>* dizi = nullptr);
    SoapTasima& m_tasima;
    QString m_ns;
};

} // namespace talvo
