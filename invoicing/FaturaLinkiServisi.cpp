/*
 * Takes an issued invoice from the integrator's PDF to a link the customer can open, and sends
 * that link by mail or SMS. The settings are gathered once from the session, the company and the
 * installation, and the service works on its own copy of them. Making a link runs strictly in
 * order: code, token, download, upload, database; each failure ends the run with a message, so no
 * row is stored for a file that was not uploaded. Sending is separate and takes the finished link
 * as an argument. Expected failures come back as text, where an empty text means success.
 */
#include "invoicing/FaturaLinkiServisi.h"

#include "invoicing/EBelgeHttp.h"
#include "invoicing/FaturaLinki.h"
#include "core/Dm.h"
#include "core/FtpHedef.h"
#include "platform/Errors.h"
#include "platform/Settings.h"
#include "shell/LoginService.h"

#include <QDate>
#include <QFile>
#include <QSaveFile>
#include <QUrl>

namespace talvo {

namespace {

const QString kKlasor = QStringLiteral("public_html/efatura");

QString kacis(const QString& s)
{
    return s.toHtmlEscaped();
}

// Letters a to z upper-cased, every other character as it is.
QString asciiBuyuk(const QString& s)
{
    QString r = s;
    // Working on the code units leaves letters such as "ş" or "ı" alone: "Işık a.ş." becomes "IşıK
    // A.ş.".
    for (QChar& c : r)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    return r;
}

} // namespace

FaturaLinkAyarlari FaturaLinkAyarlari::oturumdan(const TDm& dm)
{
    // the values taken as they are, each beside the session's or the company's field
    using Alan = QString FaturaLinkAyarlari::*;
    // Pairs of member pointers drive the two copy loops below. A new setting that is copied
    // unchanged needs only a row here; one that is trimmed or comes from the installation is set
    // by hand.
    static const std::pair<Alan, QString OturumAyarlari::*> oturumAlanlari[] = {
        {&FaturaLinkAyarlari::webHost, &OturumAyarlari::glbWebHost},
        {&FaturaLinkAyarlari::webKullanici, &OturumAyarlari::glbWebUsername},
        {&FaturaLinkAyarlari::webParola, &OturumAyarlari::glbWebPassword},
        {&FaturaLinkAyarlari::smsKno, &OturumAyarlari::glbSmsKno},
        {&FaturaLinkAyarlari::smsKadi, &OturumAyarlari::glbSmsKadi},
        {&FaturaLinkAyarlari::smsSifre, &OturumAyarlari::glbSmsKsifre},
        {&FaturaLinkAyarlari::smsBaslik, &OturumAyarlari::glbSmsBaslik},
        {&FaturaLinkAyarlari::smsIptalLink, &OturumAyarlari::glbSmsIptalLink},
    };
    static const std::pair<Alan, QString TDm::*> firmaAlanlari[] = {
        {&FaturaLinkAyarlari::firmaWeb, &TDm::glbFirmaweb},
        {&FaturaLinkAyarlari::firmaVergiNo, &TDm::glbFirmavergino},
        {&FaturaLinkAyarlari::firmaEfaturaId, &TDm::glbFirmaefaturaid},
        {&FaturaLinkAyarlari::firmaAdi, &TDm::glbFirmaadi},
        {&FaturaLinkAyarlari::firmaUnvan, &TDm::glbFirmaunvan},
        {&FaturaLinkAyarlari::firmaResim, &TDm::glbFirmaefaturaresim},
        {&FaturaLinkAyarlari::firmaImg, &TDm::glbFirmaefaturaimg},
    };
    const InstallSettings& kurulum = InstallSettings::instance();
    FaturaLinkAyarlari a;
    a.sayfaAdresi = kurulum.eDocumentPageUrl();
    // Trailing slashes are cut because the users of this address add their own: "host/efatura//"
    // becomes "host/efatura", and the file name then follows exactly one slash.
    a.goruntuleme = dm.glbEFaturaGoruntuleme.trimmed();
    while (a.goruntuleme.endsWith(u'/'))
        a.goruntuleme.chop(1);
    a.ftpTls = kurulum.webFtpTls();
    a.caDosyasi = kurulum.eDocumentCaFile();
    a.smsAdresi = kurulum.smsGatewayUrl();
    for (const auto& [alan, oturum] : oturumAlanlari)
        a.*alan = glbOturum.*oturum;
    for (const auto& [alan, firma] : firmaAlanlari)
        a.*alan = dm.*firma;
    return a;
}

FaturaLinkiServisi::FaturaLinkiServisi(TDm& dm, FaturaLinkAyarlari ayarlar) : m_dm(dm), m_a(std::move(ayarlar)) {}

QString FaturaLinkiServisi::pdfAdresi(const QString& senaryo, const QString& ettn) const
{
    return m_a.sayfaAdresi + QStringLiteral("/SmsFile.aspx?Key=") +
           faturaLinkAnahtari(faturaLinkSorgusu(m_a.firmaVergiNo, senaryo, ettn));
}

QString FaturaLinkiServisi::pdfIndir(const QString& url, const QString& yol) const
{
    HttpIstegi ist;
    ist.url = url;
    const HttpCevabi c = httpGonder(ist);
    if (!c.basarili())
        return QStringLiteral("Fatura PDF'i alınamadı: %1").arg(c.neden());
    if (c.govde.isEmpty())
        return QStringLiteral("Fatura PDF'i alınamadı: boş cevap");
    // QSaveFile writes to a temporary file and puts it in place only on commit. A short write or a
    // failed commit therefore leaves no partial PDF under the final name, which matters because
    // olustur decides by the file's existence whether the download worked.
    QSaveFile f(yol);
    if (!f.open(QIODevice::WriteOnly) || f.write(c.govde) != c.govde.size() || !f.commit())
        return QStringLiteral("%1 yazılamadı: %2").arg(yol, f.errorString());
    return {};
}

bool FaturaLinkiServisi::sunucudaVar(const QString& dosyaAdi, QString* hata) const
{
    HttpIstegi ist;
    ist.url = m_a.goruntuleme + u'/' + dosyaAdi;
    const HttpCevabi c = httpGonder(ist);
    // Only a real answer of 404 or 410 proves that the file is absent. A transport error or any
    // other failing status leaves the question open and is reported through *hata instead.
    if (c.hata.isEmpty() && (c.durum == 404 || c.durum == 410))
        return false;
    if (!c.basarili()) {
        if (hata)
            *hata = QStringLiteral("Sunucudaki dosya denetlenemedi: %1").arg(c.neden());
        return false;
    }
    // An empty answer counts as not served, so yukle puts the file without a delete first.
    return !c.govde.isEmpty();
}

QString FaturaLinkiServisi::yukle(const QString& yerelDosya, const QString& dosyaAdi) const
{
    FtpHedef h = FtpHedef::adresten(m_a.webHost);
    // The setting can only switch TLS on; when it is off, whatever the address itself brought
    // stays in force.
    if (m_a.ftpTls)
        h.tls = true;
    h.klasor = kKlasor;
    h.kullanici = m_a.webKullanici;
    h.parola = m_a.webParola;
    h.caDosyasi = m_a.caDosyasi;
    if (h.host.isEmpty())
        return QStringLiteral("Web sunucusu tanımlı değil.");
    QString hata;
    // False means either "not there" or "could not tell", so the message has to be looked at
    // before the result. Going on after a failed check could put the file without having removed
    // an old one.
    const bool var = sunucudaVar(dosyaAdi, &hata);
    if (!hata.isEmpty())
        return hata;
    if (var) {
        // the served file goes first, then the new one is put
        CurlEasy c;
        c.setUrl(h.url(QString()), 10000, 30000);
        h.ayarla(c);
        // Nothing is to be transferred here: the request only opens the session, and the DELE runs
        // as a command after the empty transfer. The command carries the bare file name, so it
        // depends on the directory the URL leads to.
        curl_easy_setopt(c.get(), CURLOPT_NOBODY, 1L);
        const QByteArray komut = "DELE " + dosyaAdi.toUtf8();
        curl_slist* liste = curl_slist_append(nullptr, komut.constData());
        curl_easy_setopt(c.get(), CURLOPT_POSTQUOTE, liste);
        const QString sonuc = c.perform();
        // libcurl keeps the pointer to the list and does not copy it, so it may be freed only
        // after perform has returned.
        curl_slist_free_all(liste);
        if (!sonuc.isEmpty())
            return QStringLiteral("Sunucudaki eski dosya silinemedi: %1").arg(sonuc);
    }
    const QString sonuc = h.gonder(yerelDosya, dosyaAdi);
    if (!sonuc.isEmpty())
        return QStringLiteral("Dosya sunucuya yüklenemedi: %1").arg(sonuc);
    return {};
}

FaturaLinkiServisi::Sonuc FaturaLinkiServisi::olustur(qint64 sistemNo, const QString& senaryo, const QString& ettn)
{
    Sonuc s;
    const QString rastgele = faturaLinkRastgele();
    const QString kod = faturaLinkKodu(m_a.firmaEfaturaId, rastgele);   // throws before anything is drawn
    const QString adres = pdfAdresi(senaryo, ettn);
    // the token is used up even when the download or the upload fails
    qint64 token = 0;
    m_dm.writeTransaction([&] { token = m_dm.HareketNoAl(QStringLiteral("EFaturaToken")); });
    s.dosyaAdi = faturaLinkDosyaAdi(kod, token);
    const QString yerel = Paths::dataFolder() + s.dosyaAdi;
    if (!QFile::exists(yerel)) {
        const QString hata = pdfIndir(adres, yerel);
        // The file on disk decides, not the message. When it is missing the caller gets the
        // download's message and the file name, but no link.
        if (!QFile::exists(yerel)) {
            s.hata = hata;
            return s;
        }
    }
    // The upload comes before any database write. If it fails, the local PDF stays in the data
    // folder, while neither the link row nor the invoice's address is written.
    s.hata = yukle(yerel, s.dosyaAdi);
    if (!s.hata.isEmpty())
        return s;
    const QString sendlink = m_a.firmaWeb + QStringLiteral("/efatura/") + s.dosyaAdi;
    // Both statements share a transaction, so an invoice cannot point to a link whose row is
    // absent. The row keeps the integrator's address and the random part by itself; the invoice
    // gets the address under the company's web site.
    m_dm.writeTransaction([&] {
        m_dm.DbWrite.exec(QStringLiteral("insert into efaturalink (token, orjlink, sayi) values (:t, :o, :s)"),
                          {{QStringLiteral("t"), QString::number(token)},
                           {QStringLiteral("o"), adres},
                           {QStringLiteral("s"), rastgele}});
        m_dm.DbWrite.exec(QStringLiteral("update om_hr_basfatura set sendlink = :l where sistemno = :n"),
                          {{QStringLiteral("l"), sendlink}, {QStringLiteral("n"), sistemNo}});
    });
    // The link is filled in last, so a caller that finds it non-empty knows that the upload and
    // the database writes are done.
    s.link = m_a.goruntuleme + u'/' + s.dosyaAdi;
    return s;
}

QString FaturaLinkiServisi::mailGovdesi(const FaturaLinkAyarlari& a, const QString& senaryo, const QString& link)
{
    const QString alt = QStringLiteral("Talvo E-Fatura Bilgilendirme Sistemi");
    const auto satir = [](const QString& icerik) {
        // The content is inserted as finished HTML. Escaping belongs to the callers, since doing
        // it here would destroy the anchors and images they pass in.
        return QStringLiteral("<tr><td><center>") + icerik + QStringLiteral("</center></td></tr>");
    };
    const auto resim = [&](const QString& src, int en, int boy) {
        // Height is the first place and width the second, although the lambda takes the width
        // first: 400, 243 gives width 400 and height 243. The two texts are filled in together, so
        // a "%4" within an image address stays as it is.
        return QStringLiteral("<img style=\"border:0px\" height=\"%1\" width=\"%2\" src=\"%3\" alt=\"%4\" title=\"%4\">")
            .arg(boy)
            .arg(en)
            .arg(kacis(src), kacis(alt));
    };
    QString h = QStringLiteral("<table>");
    h += satir(QStringLiteral(" ") + kacis(asciiBuyuk(a.firmaAdi)) + QStringLiteral(" ") + kacis(asciiBuyuk(a.firmaUnvan)));
    h += satir(QStringLiteral("<a href=\"%1\">").arg(kacis(a.firmaWeb)) + resim(a.firmaResim, 400, 243) +
               QStringLiteral("</a>"));
    h += satir(kacis(senaryo) + QStringLiteral(" <a href=\"%1\">").arg(kacis(link)) + resim(a.firmaImg, 50, 50) +
               QStringLiteral("</a> iyi gunler dileriz."));
    h += satir(QStringLiteral("Talvo <a href=\"https://www.talvo.com.tr\">www.talvo.com.tr</a>"));
    h += QStringLiteral("</table>");
    return h;
}

bool FaturaLinkiServisi::mailGonder(const QString& senaryo, const QString& adres, const QString& link,
                                    QString* hata) const
{
    TDm::MailIleti ileti;
    ileti.konu = senaryo;
    ileti.govdeHtml = mailGovdesi(m_a, senaryo, link);
    ileti.alici = adres.trimmed();
    return m_dm.MailIletiGonder(ileti, hata);
}

QString FaturaLinkiServisi::smsMesaji(const FaturaLinkAyarlari& a, const QString& senaryo, const QString& link)
{
    // The message stays plain text here. smsGovdesi escapes it once as a whole, and escaping the
    // parts here as well would show the recipient entities instead of characters.
    return senaryo + QStringLiteral(" olusturulmustur. ") + link +
           QStringLiteral(" Bildirimleri almak istemiyorsanız geri bildirim linki : ") + a.smsIptalLink +
           QStringLiteral(" Iyi gunler dileriz.");
}

QByteArray FaturaLinkiServisi::smsGovdesi(const FaturaLinkAyarlari& a, const QString& senaryo, const QString& no,
                                          const QString& link)
{
    const auto e = [](const char* ad, const QString& v) {
        // The first place occurs twice, so one name serves for the opening and the closing
        // element.
        return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(ad), kacis(v));
    };
    const QString xml = QStringLiteral("<sms>") + e("kno", a.smsKno) + e("kulad", a.smsKadi) + e("sifre", a.smsSifre) +
                        e("gonderen", a.smsBaslik) + e("mesaj", smsMesaji(a, senaryo, link)) + e("numaralar", no) +
                        e("tur", QStringLiteral("Normal")) + QStringLiteral("</sms>");
    // Two encodings are stacked: the values were escaped for XML, and now the whole document is
    // escaped for the form. A value "A&B" travels as "A%26amp%3BB"; without the second step its
    // "&" would end the form field.
    return "data=" + QUrl::toPercentEncoding(xml);
}

QString FaturaLinkiServisi::smsGonder(const QString& senaryo, const QString& no, const QString& link,
                                      QString* hata) const
{
    if (m_a.smsAdresi.isEmpty()) {
        if (hata)
            *hata = QStringLiteral("SMS servis adresi tanımlı değil.");
        return {};
    }
    // the gateway's password travels in the body: only over TLS, plain HTTP only to this machine
    if (!gizliIcinUygun(m_a.smsAdresi)) {
        // Any user name and password inside the address are removed before it appears in the
        // message.
        if (hata)
            *hata = QStringLiteral("SMS servis adresi HTTPS olmalıdır: %1").arg(QUrl(m_a.smsAdresi).toString(QUrl::RemoveUserInfo));
        return {};
    }
    HttpIstegi ist;
    ist.url = m_a.smsAdresi + QStringLiteral("/panel/smsgonder1Npost.php");
    ist.govde = smsGovdesi(m_a, senaryo, no, link);
    ist.basliklar = {QByteArrayLiteral("Accept: */*"),
                     QByteArrayLiteral("Content-Type: application/x-www-form-urlencoded")};
    const HttpCevabi c = httpGonder(ist);
    if (!c.basarili()) {
        if (hata)
            *hata = QStringLiteral("SMS gönderilemedi: %1").arg(c.neden());
        return {};
    }
    // Success here means only that the HTTP request succeeded. The gateway's own verdict is in the
    // returned text, which is passed on uninterpreted and may be empty without *hata being set.
    return QString::fromUtf8(c.govde);
}

} // namespace talvo
