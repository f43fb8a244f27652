/*
 * Stores the SMS account and past sends, and speaks to the gateway. For a send, gonderimNumarasi
 * turns card numbers into dialling form, gonderXml builds the request and post delivers it;
 * gonderimKaydet then keeps the answer lines. For a report, OzelKodTemizle recovers the key from a
 * list row, raporXml asks with it, and MusteriUnvan matches the numbers in the answer to
 * customers. Database methods use m_dm, while the static ones work on their arguments alone, apart
 * from post, which reads the gateway address from the settings.
 */
#include "administration/TopluSmsService.h"

#include "core/Dm.h"
#include "invoicing/EBelgeHttp.h"
#include "platform/Errors.h"
#include "platform/Settings.h"

#include <QUrl>

namespace talvo {

TopluSmsService::Hesap TopluSmsService::oku(const QString& firma)
{
    SqlQuery q(m_dm.DbBaglanti,
               QStringLiteral("select kno, kadi, ksifre, baslik, mesaj from toplusms where firma = :f"));
    q.bindAll({{QStringLiteral("f"), firma}}).exec();
    Hesap h;
    while (q.next())
        h = {q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
             q.value(4).toString()};
    h.ksifre = SecretBox::decrypt(h.ksifre);
    return h;
}

void TopluSmsService::yaz(const QString& firma, const Hesap& h)
{
    // Done ahead of the transaction, so that a failing encryption cannot cost the company its
    // existing row.
    const QString sifre = SecretBox::encrypt(h.ksifre);
    m_dm.writeTransaction([&] {
        m_dm.DbWrite.exec(QStringLiteral("delete from toplusms where firma = :f"), {{QStringLiteral("f"), firma}});
        m_dm.DbWrite.exec(QStringLiteral("insert into toplusms (firma, kno, kadi, ksifre, baslik, mesaj) "
                                         "values (:f, :kno, :kadi, :ksifre, :baslik, :mesaj)"),
                          {{QStringLiteral("f"), firma},
                           {QStringLiteral("kno"), h.kno},
                           {QStringLiteral("kadi"), h.kadi},
                           {QStringLiteral("ksifre"), sifre},
                           {QStringLiteral("baslik"), h.baslik},
                           {QStringLiteral("mesaj"), h.mesaj}});
    });
}

std::vector<TopluSmsService::Musteri> TopluSmsService::musteriler()
{
    std::vector<Musteri> out;
    // Numbers are returned as the card holds them, empty or not; choosing a usable one is left to
    // gonderimNumarasi.
    SqlQuery q(m_dm.DbBaglanti,
               QStringLiteral("select unvan, cep, tel2 from om_kr_mskart where kebir = '120' order by kartno"));
    q.exec();
    while (q.next())
        out.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2).toString()});
    return out;
}

void TopluSmsService::gonderimKaydet(const QStringList& satirlar, const QDate& tarih)
{
    // All lines share one transaction, so an answer is not kept in part when one insert fails.
    m_dm.writeTransaction([&] {
        for (const QString& s : satirlar)
            m_dm.DbWrite.exec(QStringLiteral("insert into toplusmsgonderim (tarih, ozelkod) values (:t, :o)"),
                              {{QStringLiteral("t"), tarih}, {QStringLiteral("o"), s}});
    });
}

std::vector<TopluSmsService::Gonderim> TopluSmsService::gonderimler(const QDate& tarih)
{
    std::vector<Gonderim> out;
    SqlQuery q(m_dm.DbBaglanti,
               QStringLiteral("select ozelkod, tarih from toplusmsgonderim where tarih >= :t order by tarih"));
    q.bindAll({{QStringLiteral("t"), tarih}}).exec();
    while (q.next())
        out.push_back({q.value(0).toString(), q.value(1).toDate()});
    return out;
}

QStringList TopluSmsService::MusteriUnvan(const QString& rapor)
{
    QStringList out;
    // The query compares whole strings, which is why raporNumaralari rebuilds the card's mask
    // first. A number without a matching card still gives a line, with the name left blank.
    for (const QString& no : raporNumaralari(rapor)) {
        SqlQuery q(m_dm.DbBaglanti,
                   QStringLiteral("select ad, soyad from om_kr_mskart where cep1 = :n or cep2 = :n"));
        q.bindAll({{QStringLiteral("n"), no}}).exec();
        QString ad, soyad;
        while (q.next()) {   // the last match counts
            ad = q.value(0).toString();
            soyad = q.value(1).toString();
        }
        out << ad + u' ' + soyad + u' ' + no;
    }
    return out;
}

QString TopluSmsService::NoTemizle(const QString& maskeli)
{
    QString s;
    for (const QChar c : maskeli) {
        if (c == u'+')
            s += QStringLiteral("00");
        else if (c != u'(' && c != u')' && c != u'.')
            s += c;
    }
    // With the mask's country code, "+90(555)111.22.33" has become "00905551112233" here; dropping
    // "009" leaves "05551112233".
    return s.mid(3);
}

bool TopluSmsService::numaraVar(const QString& maskeli)
{
    // One digit other than zero is enough: "(000)000.00.00" counts as empty, "(555)111.22.33" as a
    // number.
    for (const QChar c : maskeli)
        if (c.isDigit() && c != u'0')
            return true;
    return false;
}

QString TopluSmsService::gonderimNumarasi(const Musteri& m)
{
    // The second number is a fallback only, so a customer with two usable numbers gets one
    // message.
    if (numaraVar(m.cep1))
        return NoTemizle(m.cep1);
    if (numaraVar(m.cep2))
        return NoTemizle(m.cep2);
    return {};
}

QString TopluSmsService::xmlKacis(const QString& s)
{
    QString r;
    r.reserve(s.size());
    // A single pass over the source, so the ampersands written by the replacements are not escaped
    // a second time.
    for (const QChar c : s) {
        switch (c.unicode()) {
        case u'&': r += QStringLiteral("&amp;"); break;
        case u'<': r += QStringLiteral("&lt;"); break;
        case u'>': r += QStringLiteral("&gt;"); break;
        case u'"': r += QStringLiteral("&quot;"); break;
        case u'\'': r += QStringLiteral("&apos;"); break;
        default: r += c;
        }
    }
    return r;
}

namespace {
QString oge(const char* ad, const QString& v)
{
    // Both values go into one arg call on purpose: a "%1" inside the message is then left alone,
    // where chained calls would replace it. The element name is not escaped and must be valid XML.
    return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(ad), TopluSmsService::xmlKacis(v));
}
} // namespace

QString TopluSmsService::gonderXml(const Hesap& h, const QStringList& numaralar)
{
    // All recipients travel in one element, separated by commas, so a number must not contain a
    // comma itself.
    return QStringLiteral("<sms>") + oge("kno", h.kno) + oge("kulad", h.kadi) + oge("sifre", h.ksifre)
           + oge("gonderen", h.baslik) + oge("mesaj", h.mesaj) + oge("numaralar", numaralar.join(u','))
           + oge("tur", QStringLiteral("Normal")) + QStringLiteral("</sms>");
}

QString TopluSmsService::raporXml(const Hesap& h, const QString& ozelkod)
{
    return QStringLiteral("<smsrapor>") + oge("kulad", h.kadi) + oge("sifre", h.ksifre) + oge("ozelkod", ozelkod)
           + QStringLiteral("</smsrapor>");
}

QString TopluSmsService::OzelKodTemizle(const QString& satir)
{
    return satir.mid(2, 8);
}

QStringList TopluSmsService::raporNumaralari(const QString& rapor)
{
    // Cuts four characters from the front and three from the end; an answer of seven or fewer has
    // nothing between them and yields an empty list.
    QString s = rapor.size() > 7 ? rapor.mid(4, rapor.size() - 7) : QString();
    // Each delivered entry ends in " 1<br>", which becomes a comma: "5551112233 1<br>" turns into
    // "5551112233,", and the chop removes the last comma.
    s.replace(QStringLiteral(" 1<br>"), QStringLiteral(","), Qt::CaseInsensitive);
    s.chop(1);
    QStringList out;
    QString rakamlar;
    for (const QChar c : s) {
        if (c == u',')
            continue;
        rakamlar += c;
        // Ten characters make one number, so "5551112233" comes out as "+90(555)111.22.33". A
        // shorter rest at the end is dropped.
        if (rakamlar.size() == 10) {
            out << QStringLiteral("+90(%1)%2.%3.%4")
                       .arg(rakamlar.mid(0, 3), rakamlar.mid(3, 3), rakamlar.mid(6, 2), rakamlar.mid(8, 2));
            rakamlar.clear();
        }
    }
    return out;
}

// Waits for the answer before returning, so callers should hold no database transaction open
// around it.
QString TopluSmsService::post(const QString& yol, const QString& xml)
{
    const QString adres = InstallSettings::instance().smsGatewayUrl();
    if (adres.isEmpty())
        throw Error(QStringLiteral("SMS servis adresi tanımlı değil."), QStringLiteral("ESmsGateway"));
    // the gateway's password travels in the body: only over TLS, plain HTTP only to this machine
    if (!gizliIcinUygun(adres))
        throw Error(QStringLiteral("SMS servis adresi HTTPS olmalıdır: %1").arg(QUrl(adres).toString(QUrl::RemoveUserInfo)),
                    QStringLiteral("ESmsGateway"));
    HttpIstegi ist;
    ist.url = adres + yol;
    // The body is form-encoded, where "&" and "+" have meanings of their own; without the
    // encoding, an escaped sign in the XML would end the field early.
    ist.govde = "data=" + QUrl::toPercentEncoding(xml);
    ist.basliklar = {QByteArrayLiteral("Accept: */*"),
                     QByteArrayLiteral("Content-Type: application/x-www-form-urlencoded")};
    const HttpCevabi c = httpGonder(ist);
    // Failures leave as Error, so an empty string returned from here means that the gateway
    // answered with an empty body.
    if (!c.basarili())
        throw Error(QStringLiteral("SMS servisine ulaşılamadı: %1").arg(c.neden()), QStringLiteral("ESmsGateway"));
    return QString::fromUtf8(c.govde);
}

} // namespace talvo
