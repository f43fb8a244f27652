#pragma once
// The invoice link's outside calls: the PDF from the integrator's page, the upload to the
// company's web host, the stored link, and the mail or SMS that carries it. No widgets: the
// form asks the questions and shows the outcome.
#include "core/IleriBildirimler.h"

#include <QString>

namespace talvo {

struct FaturaLinkAyarlari {
    QString sayfaAdresi;    // the integrator's document page, scheme included
    QString goruntuleme;    // public address of the uploaded invoice folder
    QString webHost, webKullanici, webParola;   // the password only in memory
    bool ftpTls = false;
    QString caDosyasi;      // the certificate authority the installation trusts besides the system's
    QString firmaWeb, firmaVergiNo, firmaEfaturaId, firmaAdi, firmaUnvan, firmaResim, firmaImg;
    QString smsAdresi, smsKno, smsKadi, smsSifre, smsBaslik, smsIptalLink;

    // From the session, the company, and the installation settings.
    static FaturaLinkAyarlari oturumdan(const TDm& dm);
};

class FaturaLinkiServisi {
public:
    FaturaLinkiServisi(TDm& dm, FaturaLinkAyarlari ayarlar);

    struct Sonuc {
        QString link;   // the address to send; empty when nothing was made
        QString hata;   // what failed; empty with an empty link: no PDF came
        QString dosyaAdi;
    };
    // Makes the link of an issued invoice: the token in a transaction of its own, the PDF,
    // the upload, then the link row and the invoice's address in one transaction. A company
    // code not beginning with two digits throws before anything is drawn.
    Sonuc olustur(qint64 sistemNo, const QString& senaryo, const QString& ettn);

    // The integrator's address of the invoice's PDF.
    QString pdfAdresi(const QString& senaryo, const QString& ettn) const;
    // Downloads the address into the file; empty on success, else what failed.
    QString pdfIndir(const QString& url, const QString& yol) const;
    // Whether the web host already serves the file; *hata set when the check itself failed.
    bool sunucudaVar(const QString& dosyaAdi, QString* hata) const;
    // The existence check, the delete of a served file and the put into "public_html/efatura";
    // empty on success, else what failed.
    QString yukle(const QString& yerelDosya, const QString& dosyaAdi) const;

    // The HTML body of the link mail; every value escaped.
    static QString mailGovdesi(const FaturaLinkAyarlari& a, const QString& senaryo, const QString& link);
    // Through the user's account; false with *hata when it did not go out.
    bool mailGonder(const QString& senaryo, const QString& adres, const QString& link, QString* hata) const;

    // The gateway's message and its form body ("data=" and the URL-encoded XML).
    static QString smsMesaji(const FaturaLinkAyarlari& a, const QString& senaryo, const QString& link);
    static QByteArray smsGovdesi(const FaturaLinkAyarlari& a, const QString& senaryo, const QString& no,
                                 const QString& link);
    // The gateway's answer; *hata set when the request failed.
    QString smsGonder(const QString& senaryo, const QString& no, const QString& link, QString* hata) const;

private:
    TDm& m_dm;
    FaturaLinkAyarlari m_a;
};

} // namespace talvo
