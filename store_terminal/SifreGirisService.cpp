/*
 * Keeps the login memory in an INI file and answers the login's questions from the period
 * database. oku and yaz are static and touch only the one INI section, so they need no database
 * connection. The other methods work through m_dm.DbBaglanti, bind the user's name or the date as
 * a parameter, and catch no error, so the caller has to handle a failing query.
 */
#include "store_terminal/SifreGirisService.h"

#include "core/GirisBellegi.h"
#include "platform/IniFile.h"
#include "store_terminal/Dm.h"

namespace kaspo {

namespace {

const QString kSifreGiris = QStringLiteral("ŞifreGiriş");

} // namespace

GirisBellegiKaydi SifreGirisService::oku()
{
    const talvo::IniFile ini(talvo::GirisBellegi::workstationIni());
    GirisBellegiKaydi k;
    k.Kullanici = ini.readString(kSifreGiris, QStringLiteral("Kullanici"));
    // Anything but the exact text "1" counts as not remembered, and the stored password is then
    // not even read.
    k.Hatirla = ini.readString(kSifreGiris, QStringLiteral("Hatirla")) == QLatin1String("1");
    if (k.Hatirla)
        k.Parola = talvo::GirisBellegi::coz(ini.readString(kSifreGiris, QStringLiteral("Parola")));
    return k;
}

void SifreGirisService::yaz(const GirisBellegiKaydi& k)
{
    talvo::IniFile ini(talvo::GirisBellegi::workstationIni());
    ini.writeStrings(kSifreGiris,
                     {{QStringLiteral("Kullanici"), k.Kullanici},
                      {QStringLiteral("Hatirla"), k.Hatirla ? QStringLiteral("1") : QStringLiteral("0")},
                      {QStringLiteral("Parola"), k.Hatirla ? talvo::GirisBellegi::sifrele(k.Parola) : QString()}});
}

bool SifreGirisService::kimlikDogru(const QString& kullanici, const QString& parola)
{
    return talvo::kimlikDogru(m_dm.DbBaglanti, kullanici, parola);
}

int SifreGirisService::bugunkuKurSayisi()
{
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("Select count(*) From Kurlar Where tarih = :tarih"),
                {{QStringLiteral("tarih"), TDm::GetSqlDate()}})
        .toInt();
}

double SifreGirisService::iskontoOrani(const QString& kullanici)
{
    talvo::SqlQuery q =
        m_dm.DbBaglanti.query(QStringLiteral("select iskontooran from kullanici where kullaniciadi=:kullaniciadi"));
    q.bind(QStringLiteral("kullaniciadi"), kullanici).exec();
    double oran = 0;
    // Each row overwrites the one before: rows 10 and NULL give 0, not 10.
    while (q.next())
        oran = q.value(0).isNull() ? 0.0 : q.value(0).toDouble();
    return oran;
}

} // namespace kaspo
