/*
 * Keeps a company's bulk mail account and sends single mails from it. The account passes through
 * m_dm, with the password decrypted on reading and encrypted on writing, so a Hesap in memory
 * holds it in clear. The static half needs no database: gonder builds the body with govde, finds
 * the server with sunucu and hands both to mailHesabindanGonder. One call serves one recipient, so
 * the loop over the customers and its pace belong to the caller.
 */
#include "administration/TopluMailService.h"

#include "core/MailHesabi.h"
#include "platform/Settings.h"

#include <QFileInfo>
#include <QUrl>

namespace talvo {

TopluMailService::Hesap TopluMailService::oku(const QString& firma)
{
    SqlQuery q(m_dm.DbBaglanti, QStringLiteral("select mailadres, mailsifre, baslik, ekdosya, mesaj from toplumail "
                                               "where firma = :f"));
    q.bindAll({{QStringLiteral("f"), firma}}).exec();
    Hesap h;
    while (q.next())
        h = {q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
             q.value(4).toString()};
    h.mailsifre = SecretBox::decrypt(h.mailsifre);
    return h;
}

void TopluMailService::yaz(const QString& firma, const Hesap& h)
{
    // Encrypted before the transaction begins, so a failure here leaves the stored row untouched.
    const QString sifre = SecretBox::encrypt(h.mailsifre);
    m_dm.writeTransaction([&] {
        m_dm.DbWrite.exec(QStringLiteral("delete from toplumail where firma = :f"), {{QStringLiteral("f"), firma}});
        m_dm.DbWrite.exec(QStringLiteral("insert into toplumail (firma, mailadres, mailsifre, baslik, ekdosya, mesaj) "
                                         "values (:f, :adres, :sifre, :baslik, :ek, :mesaj)"),
                          {{QStringLiteral("f"), firma},
                           {QStringLiteral("adres"), h.mailadres},
                           {QStringLiteral("sifre"), sifre},
                           {QStringLiteral("baslik"), h.baslik},
                           {QStringLiteral("ek"), h.ekdosya},
                           {QStringLiteral("mesaj"), h.mesaj}});
    });
}

std::vector<TopluMailService::Musteri> TopluMailService::musteriler()
{
    std::vector<Musteri> out;
    // The filter trims only for its comparison, so a selected address can still carry blanks and
    // is trimmed again when read.
    SqlQuery q(m_dm.DbBaglanti, QStringLiteral("select unvan, email from om_kr_mskart where kebir = '120' "
                                               "and coalesce(trim(email), '') <> '' order by kartno"));
    q.exec();
    while (q.next())
        out.push_back({q.value(0).toString(), q.value(1).toString().trimmed()});
    return out;
}

QString TopluMailService::govde(const QString& mesaj, const QString& alici, const QString& iptalAdresi)
{
    // The message is plain text: escaping makes a "<" or "&" typed by the user show as itself
    // instead of being taken for HTML.
    QString h = QStringLiteral("<br><br>") + mesaj.toHtmlEscaped();
    if (iptalAdresi.isEmpty())
        return h;
    // Percent-encoding keeps signs in the address from changing the query: "a+b@c" becomes
    // "a%2Bb%40c". Because "?mail=" is appended as it stands, the base address must not bring a
    // query of its own.
    const QString hedef = iptalAdresi + QStringLiteral("?mail=") + QString::fromLatin1(QUrl::toPercentEncoding(alici));
    return h + QStringLiteral("<br><br><a href=\"") + hedef.toHtmlEscaped()
           + QStringLiteral("\">Bu Maili Bir Daha Almak İstemiyorsanız Tıklayın.</a>");
}

TDm::SmtpSunucu TopluMailService::sunucu(const QString& adres)
{
    const QString alan = adres.section(u'@', -1).toLower();
    QString kelime;
    if (alan.contains(QLatin1String("gmail")))
        kelime = QStringLiteral("gmail");
    else if (alan.contains(QLatin1String("yandex")))
        kelime = QStringLiteral("yandex");
    else if (alan.contains(QLatin1String("hotmail")) || alan.contains(QLatin1String("outlook"))
             || alan.contains(QLatin1String("live.")))
        kelime = QStringLiteral("hotmail");
    TDm::SmtpSunucu s = TDm::SmtpSunucuBul(kelime);
    // bulk mail speaks implicit TLS on 465; only a setting with its own port or scheme differs
    const QString ayar = InstallSettings::instance().smtpHost(kelime);
    if (s.tanimli() && !ayar.contains(u':')) {
        s.port = 465;
        s.tls = TDm::SmtpSunucu::Tls::Implicit;
    }
    return s;
}

bool TopluMailService::gonder(const Hesap& h, const QString& alici, QString* hata)
{
    TDm::MailIleti ileti;
    ileti.konu = h.baslik;
    ileti.alici = alici;
    ileti.govdeHtml = govde(h.mesaj, alici, InstallSettings::instance().mailUnsubscribeUrl());
    const QFileInfo ek(h.ekdosya);
    if (!h.ekdosya.isEmpty() && ek.isFile() && ek.isReadable())
        ileti.ekler << h.ekdosya;
    const TDm::SmtpSunucu s = sunucu(h.mailadres);
    if (!s.tanimli()) {
        if (hata)
            *hata = QStringLiteral("Mail sunucusu tanımlı değil: %1").arg(h.mailadres.section(u'@', -1));
        return false;
    }
    // MailHesabi is given the password in encrypted form, so the clear text held in Hesap is
    // encrypted again here.
    return mailHesabindanGonder(ileti, MailHesabi{h.mailadres, SecretBox::encrypt(h.mailsifre), s}, hata);
}

} // namespace talvo
