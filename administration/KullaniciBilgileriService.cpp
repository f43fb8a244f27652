/*
 * Moves the user's account settings between the session, a KullaniciBilgileri record and the
 * database. oturumdan() builds the record from the session. kaydet() checks and encrypts it,
 * replaces the user's kullanicibilgileri row and updates the shared ayarlar rows in one
 * transaction. oturumaYaz() then copies the record back into the session and needs the encrypted
 * mail password kaydet() returned, so it must follow a successful save.
 */
#include "administration/KullaniciBilgileriService.h"

#include "core/Dm.h"
#include "platform/Errors.h"
#include "platform/Settings.h"
#include "shell/LoginService.h"

#include <utility>
#include <vector>

namespace talvo {

namespace {

QString acik(const QString& stored)
{
    return SecretBox::decrypt(stored);
}

// The twelve keys in their save order, with the value of each.
std::vector<std::pair<QString, QString>> anahtarlar(const KullaniciBilgileri& b)
{
    // Three of the values below go through this: sms.ksifre, web.password and web.vtpassword. The
    // rest are stored as typed.
    const auto gizli = [](const QString& v) { return SecretBox::encrypt(v); };
    return {{QStringLiteral("sms.kno"), b.smsKno},
            {QStringLiteral("sms.kadi"), b.smsKadi},
            {QStringLiteral("sms.ksifre"), gizli(b.smsKsifre)},
            {QStringLiteral("sms.baslik"), b.smsBaslik},
            {QStringLiteral("sms.iptallink"), b.smsIptalLink},
            {QStringLiteral("web.host"), b.webHost},
            {QStringLiteral("web.username"), b.webUsername},
            {QStringLiteral("web.password"), gizli(b.webPassword)},
            {QStringLiteral("web.vtname"), b.webVtName},
            {QStringLiteral("web.vtpassword"), gizli(b.webVtPassword)},
            {QStringLiteral("ds.sunucu"), b.dsSunucu},
            {QStringLiteral("ds.aktif"), b.dsAktif ? QStringLiteral("1") : QStringLiteral("0")}};
}

// The values the session keeps as they are, each beside its session field.
const std::pair<QString KullaniciBilgileri::*, QString OturumAyarlari::*> kOturumAlanlari[] = {
    {&KullaniciBilgileri::ftusername, &OturumAyarlari::glbFtUsername},
    {&KullaniciBilgileri::ftpassword, &OturumAyarlari::glbFtPassword},
    {&KullaniciBilgileri::ftpkadres, &OturumAyarlari::glbFtpkAdres},
    {&KullaniciBilgileri::ftfaturaseri, &OturumAyarlari::glbFtFaturaSeri},
    {&KullaniciBilgileri::ftfaturatip, &OturumAyarlari::glbFtFaturaTip},
    {&KullaniciBilgileri::ftarsivseri, &OturumAyarlari::glbFtArsivSeri},
    {&KullaniciBilgileri::ftirsaliyeseri, &OturumAyarlari::glbFtIrsaliyeSeri},
    {&KullaniciBilgileri::ftihracatseri, &OturumAyarlari::glbFtIhracatSeri},
    {&KullaniciBilgileri::ftnot, &OturumAyarlari::glbFtNot},
    {&KullaniciBilgileri::smsKno, &OturumAyarlari::glbSmsKno},
    {&KullaniciBilgileri::smsKadi, &OturumAyarlari::glbSmsKadi},
    {&KullaniciBilgileri::smsKsifre, &OturumAyarlari::glbSmsKsifre},
    {&KullaniciBilgileri::smsBaslik, &OturumAyarlari::glbSmsBaslik},
    {&KullaniciBilgileri::smsIptalLink, &OturumAyarlari::glbSmsIptalLink},
    {&KullaniciBilgileri::webHost, &OturumAyarlari::glbWebHost},
    {&KullaniciBilgileri::webUsername, &OturumAyarlari::glbWebUsername},
    {&KullaniciBilgileri::webPassword, &OturumAyarlari::glbWebPassword},
    {&KullaniciBilgileri::webVtName, &OturumAyarlari::glbWebVtName},
    {&KullaniciBilgileri::webVtPassword, &OturumAyarlari::glbWebVtPassword},
    {&KullaniciBilgileri::dsSunucu, &OturumAyarlari::glbDsSunucu},
};

} // namespace

KullaniciBilgileriService::KullaniciBilgileriService(TDm& dm) : m_dm(dm) {}

KullaniciBilgileri KullaniciBilgileriService::oturumdan() const
{
    const OturumAyarlari& o = glbOturum;
    KullaniciBilgileri b;
    b.kullanici = m_dm.glbKullaniciAdi;
    b.email = m_dm.glbEmail;
    // The session holds the mail password encrypted, unlike the fields in kOturumAlanlari, so it
    // alone is decrypted here.
    b.emailsifre = acik(m_dm.glbEmailSifre);
    b.emailsunucu = m_dm.glbEmailSunucu;
    for (const auto& [bilgi, oturum] : kOturumAlanlari)
        b.*bilgi = o.*oturum;
    // Only 1 counts as active; any other number shows the box unchecked.
    b.dsAktif = o.glbDsAktif == 1;
    return b;
}

KullaniciBilgileriService::Kontrol KullaniciBilgileriService::kontrol(const KullaniciBilgileri& b)
{
    // Stops at the first empty field, so with both empty the mail address is the one named.
    if (b.email.isEmpty())
        return {QStringLiteral("eMail Boş Olamaz!"), Alan::Email};
    if (b.emailsifre.isEmpty())
        return {QStringLiteral("eMailŞifre Boş Olamaz!"), Alan::EmailSifre};
    return {};
}

QString KullaniciBilgileriService::kaydet(const KullaniciBilgileri& b)
{
    // Repeated for callers that did not run kontrol() themselves; without it, an empty mail
    // account could replace the stored row.
    if (const Kontrol c = kontrol(b); !c.mesaj.isEmpty())
        throw Error(c.mesaj);
    // encryption before the transaction: a missing key file fails with nothing written
    const QString emailsifre = SecretBox::encrypt(b.emailsifre);
    const QString ftpassword = SecretBox::encrypt(b.ftpassword);
    // Also outside the transaction, because building this list encrypts three more passwords and
    // may fail in the same way.
    const auto ayarlar = anahtarlar(b);
    m_dm.writeTransaction([&] {
        // Delete and insert replace the row whether or not one existed. Columns missing from the
        // insert do not keep their old values, so a new column has to be added to it.
        m_dm.DbWrite.exec(QStringLiteral("delete from kullanicibilgileri where kullaniciadi = :kullaniciadi"),
                          {{QStringLiteral("kullaniciadi"), b.kullanici}});
        m_dm.DbWrite.exec(
            QStringLiteral("insert into kullanicibilgileri (kullaniciadi, email, emailsifre, emailsunucu, ftusername, "
                           "ftpassword, ftpkadres, ftfaturaseri, ftfaturatip, ftarsivseri, ftirsaliyeseri, ftihracatseri, "
                           "ftnot) values (:kullaniciadi, :email, :emailsifre, :emailsunucu, :ftusername, :ftpassword, "
                           ":ftpkadres, :ftfaturaseri, :ftfaturatip, :ftarsivseri, :ftirsaliyeseri, :ftihracatseri, "
                           ":ftnot)"),
            {{QStringLiteral("kullaniciadi"), b.kullanici},
             {QStringLiteral("email"), b.email},
             {QStringLiteral("emailsifre"), emailsifre},
             {QStringLiteral("emailsunucu"), b.emailsunucu},
             {QStringLiteral("ftusername"), b.ftusername},
             {QStringLiteral("ftpassword"), ftpassword},
             {QStringLiteral("ftpkadres"), b.ftpkadres},
             {QStringLiteral("ftfaturaseri"), b.ftfaturaseri},
             {QStringLiteral("ftfaturatip"), b.ftfaturatip},
             {QStringLiteral("ftarsivseri"), b.ftarsivseri},
             {QStringLiteral("ftirsaliyeseri"), b.ftirsaliyeseri},
             {QStringLiteral("ftihracatseri"), b.ftihracatseri},
             {QStringLiteral("ftnot"), b.ftnot}});
        // The condition names only the key, so these values are shared by all users, unlike the
        // row above.
        SqlQuery up = m_dm.DbWrite.query(QStringLiteral("update ayarlar set deger = :deger where ayar = :ayar"));
        for (const auto& [ayar, deger] : ayarlar) {
            // Both values are bound anew for each key. Should ds.sunucu have no row, ten updates
            // have already run when the count comes out 0 and AyarEksik is thrown, which is why
            // the loop belongs inside the transaction.
            up.bind(QStringLiteral("deger"), deger).bind(QStringLiteral("ayar"), ayar).exec();
            // rows are never inserted here: a missing one stops the whole save
            if (up.rowsAffected() != 1)
                throw AyarEksik(ayar);
        }
    });
    // Returned so the session gets the very text stored, without encrypting a second time.
    return emailsifre;
}

void KullaniciBilgileriService::oturumaYaz(const KullaniciBilgileri& b, const QString& saklananEmailSifre)
{
    // Same pairs as oturumdan(), copied the other way; glbKullaniciAdi stays as it is.
    OturumAyarlari& o = glbOturum;
    m_dm.glbEmail = b.email;
    m_dm.glbEmailSifre = saklananEmailSifre;
    m_dm.glbEmailSunucu = b.emailsunucu;
    for (const auto& [bilgi, oturum] : kOturumAlanlari)
        o.*oturum = b.*bilgi;
    // Kept as 1 or 0, the form oturumdan() tests.
    o.glbDsAktif = b.dsAktif ? 1 : 0;
}

} // namespace talvo
