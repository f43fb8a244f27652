/*
 * Runs the messenger's SQL. Reads go through DbBaglanti and fill plain structs; both writes first
 * renew the connections and then run inside writeTransaction on DbWrite. The goruldu column ties
 * the methods together: gonder stores 1, konusma returns it as Isaret, gorulduIsaretle sets it to
 * 0, and ozetler sums it as the unread count.
 */
#include "messenger/MesajService.h"

#include "core/KolonHaritasi.h"
#include "messenger/Dm.h"
#include "platform/Settings.h"

namespace mesaj {

namespace {

using talvo::Kolon;
using talvo::KolonBicimi;

// The columns of the two lists, texts as stored.
constexpr Kolon<KullaniciOzeti> kOzetKolonlari[] = {
    {"kullaniciadi", &KullaniciOzeti::Gonderen, KolonBicimi::Ham},
    {"unvan", &KullaniciOzeti::Unvan, KolonBicimi::Ham},
    {"okunmayan", &KullaniciOzeti::YeniMesaj},
    {"toplammesaj", &KullaniciOzeti::ToplamMesaj},
};

constexpr Kolon<KonusmaSatiri> kKonusmaKolonlari[] = {
    {"bs", &KonusmaSatiri::BS},         {"tarih", &KonusmaSatiri::Tarih},
    {"saat", &KonusmaSatiri::Saat},     {"mesaj", &KonusmaSatiri::Mesaj, KolonBicimi::Ham},
    {"goruldu", &KonusmaSatiri::Isaret}, {"id", &KonusmaSatiri::Id},
};

} // namespace

// The administrator is answered before the database is asked, so he needs no kullanici row; for
// others a missing row or a null mesajroot gives 0.
int MesajService::mesajroot(const QString& kullanici)
{
    if (kullanici == talvo::InstallSettings::instance().administrator())
        return 1;
    const QVariant v = m_dm.DbBaglanti.scalar(
        QStringLiteral("select mesajroot from kullanici where kullaniciadi=:kullaniciadi"),
        {{QStringLiteral("kullaniciadi"), kullanici}});
    return v.isValid() ? v.toInt() : 0;
}

// The recipient test stands in the join condition; in the where clause it would drop users who
// sent nothing. Their sums are null, which coalesce turns into 0. As goruldu is 1 for unseen,
// three messages with 1, 1 and 0 give 2 unread, and 3 in total when each sayi is 1.
QList<KullaniciOzeti> MesajService::ozetler(const QString& kullanici)
{
    talvo::SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "select k.kullaniciadi, k.unvan, coalesce(sum(m.goruldu), 0) as okunmayan,"
        " coalesce(sum(m.sayi), 0) as toplammesaj"
        " from kullanici k"
        " left join mesaj m on m.gonderen = k.kullaniciadi and m.gonderilen = :kullanici"
        " where k.kullaniciadi <> :kullanici"
        " group by k.kullaniciadi, k.unvan order by k.kullaniciadi"));
    q.bind(QStringLiteral("kullanici"), kullanici).exec();
    QList<KullaniciOzeti> out;
    while (q.next()) {
        KullaniciOzeti o;
        talvo::kolonlariOku<KullaniciOzeti>(q, o, kOzetKolonlari);
        out << o;
    }
    return out;
}

QList<KonusmaSatiri> MesajService::konusma(const QString& partner, const QString& kullanici)
{
    // The union is ordered by column position: 2 is tarih, 3 is saat and 6 is id, so two messages
    // of the same second keep the order of their numbers.
    talvo::SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        " select 1 as bs,tarih,saat,mesaj,goruldu,id from mesaj where gizle=0 and gonderen=:partner"
        " and gonderilen=:kullanici"
        " union all "
        " select 2 as bs,tarih,saat,mesaj,goruldu,id from mesaj where gizle=0 and gonderilen=:partner"
        " and gonderen=:kullanici"
        " order by 2,3,6 "));
    q.bind(QStringLiteral("partner"), partner).bind(QStringLiteral("kullanici"), kullanici).exec();
    QList<KonusmaSatiri> out;
    while (q.next()) {
        KonusmaSatiri s;
        talvo::kolonlariOku<KonusmaSatiri>(q, s, kKonusmaKolonlari);
        out << s;
    }
    return out;
}

void MesajService::gorulduIsaretle(const QList<KonusmaSatiri>& satirlar, const QString& kullanici)
{
    if (satirlar.isEmpty())
        return;
    m_dm.ReConn_to_DB();
    m_dm.writeTransaction([&] {
        talvo::SqlQuery u = m_dm.DbWrite.query(
            QStringLiteral("update mesaj set goruldu=0 where id=:id and gonderen<>:kullanici and goruldu<>0"));
        // Only ids that were loaded are touched, so a message arriving after the read stays
        // unseen.
        for (const KonusmaSatiri& s : satirlar) {
            if (s.BS != 1 || s.Isaret == 0)
                continue;
            u.bind(QStringLiteral("id"), s.Id).bind(QStringLiteral("kullanici"), kullanici).exec();
        }
    });
}

qint64 MesajService::gonder(const QString& gonderen, const QString& gonderilen, const QString& metin)
{
    m_dm.ReConn_to_DB();
    qint64 id = 0;
    // a conflict on the counter runs the whole send again, so the row goes in once
    m_dm.writeTransaction([&] {
        // Drawn inside the transaction, so a failed insert takes the counter step back with it,
        // and assigned afresh on each run, so the returned id is that of the stored row.
        id = m_dm.HareketNoAl(QStringLiteral("MesajId"));
        m_dm.DbWrite.exec(
            QStringLiteral(" insert into mesaj(id,tarih,saat,gonderen,gonderilen,mesaj,goruldu,sayi,gizle) "
                           " values(:id,:tarih,:saat,:gonderen,:gonderilen,:mesaj,1,1,0) "),
            {{QStringLiteral("id"), id},
             {QStringLiteral("tarih"), TDm::GetSqlDate()},
             {QStringLiteral("saat"), TDm::GetSqlTime()},
             {QStringLiteral("gonderen"), gonderen},
             {QStringLiteral("gonderilen"), gonderilen},
             {QStringLiteral("mesaj"), metin}});
    });
    return id;
}

} // namespace mesaj
