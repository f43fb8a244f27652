/*
 * Reads the voucher list into a MemTable and keeps the per-user column visibility in grid_visible.
 * Reads go through DbBaglanti, writes through DbWrite inside writeTransaction. Visibility can be
 * saved in two ways: sutunGorunurlugu replaces the row, while sutunGorunurluguGuncelle changes a
 * row that must already be there, such as one written by sutunlariTohumla. The object holds
 * nothing but the TDm reference, so a temporary one will do for a call.
 */
#include "accounts/OzelMahsupService.h"

#include "core/Bicimler.h"
#include "core/Dm.h"
#include "platform/Errors.h"
#include "platform/MemTable.h"

namespace talvo {

namespace {


// Drops surrounding spaces, then insists on a real date: 31.02.2024 has the right shape but throws
// all the same.
QDate tarihOku(const QString& metin)
{
    const QDate d = QDate::fromString(metin.trimmed(), bicim::kTarih);
    if (!d.isValid())
        throw ConvertError::notDate(metin.trimmed());
    return d;
}

} // namespace

// On 15.03.2024 SonGun with gun 7 gives 08.03.2024 to 15.03.2024, eight days as listele counts
// both ends. SonAy gives 01.03.2024 to 15.03.2024: the current month so far, not the last thirty
// days.
std::optional<std::pair<QString, QString>> OzelMahsupService::tarihAraligi(TarihSecimi secim, int gun,
                                                                           const QDate& bugun)
{
    const QString son = bugun.toString(bicim::kTarih);
    switch (secim) {
    case TarihSecimi::SonGun:
        return std::make_pair(bugun.addDays(-gun).toString(bicim::kTarih), son);
    case TarihSecimi::SonAy:
        return std::make_pair((bugun.month() < 10 ? QStringLiteral("01.0") : QStringLiteral("01."))
                                  + QString::number(bugun.month()) + QLatin1Char('.') + QString::number(bugun.year()),
                              son);
    case TarihSecimi::Tarih:
        break;
    }
    return std::nullopt;
}

// The order of the fields is the order in which listele appends its values; change both together.
// A table that already has fields is left as it is, so the screen and listele can both call this.
void OzelMahsupService::alanlar(MemTable& mt)
{
    if (mt.fieldCount() > 0)
        return;
    mt.addField(QStringLiteral("HareketNo"), QMetaType(QMetaType::LongLong));
    mt.addField(QStringLiteral("Tarih"), QMetaType(QMetaType::QDate));
    for (const char* a : {"Aciklama", "Drm", "ParaBirimi", "HesapNo", "HesapUnvan", "DetAciklama"})
        mt.addField(QString::fromLatin1(a));
    mt.addField(QStringLiteral("Borc"), QMetaType(QMetaType::Double));
    mt.addField(QStringLiteral("Alacak"), QMetaType(QMetaType::Double));
    mt.setDisplayFormat(QStringLiteral("Borc"), QStringLiteral("###,##0.00"));
    mt.setDisplayFormat(QStringLiteral("Alacak"), QStringLiteral("###,##0.00"));
    mt.setDisplayFormat(QStringLiteral("Tarih"), QStringLiteral("dd.mm.yyyy"));
}

void OzelMahsupService::listele(const QString& tarih1, const QString& tarih2, MemTable& mt)
{
    // Parsed first, so a wrong date throws before the table or the database is touched.
    const QDate t1 = tarihOku(tarih1), t2 = tarihOku(tarih2);
    alanlar(mt);
    // Lines of a voucher with the same account and description fall into one row: borctutar of 100
    // and 50 gives 150. The inner join leaves out a voucher without lines.
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "select bs.hareketno, bs.tarih, bs.aciklama, bs.drm, bs.parabirimi, ds.hesapno, ds.aciklama, "
        "sum(ds.borctutar), sum(ds.alacaktutar) from om_hr_basmahsup bs "
        "join om_hr_detmahsup ds on ds.hareketno = bs.hareketno "
        "where bs.tarih between :t1 and :t2 and bs.silindi = 0 "
        "group by bs.hareketno, bs.aciklama, bs.tarih, bs.drm, bs.parabirimi, ds.hesapno, ds.aciklama "
        "order by bs.hareketno, bs.tarih, bs.drm, ds.hesapno, ds.aciklama"));
    q.bind(QStringLiteral("t1"), t1).bind(QStringLiteral("t2"), t2).exec();
    // Cleared after the query has run, so a failed one leaves the old rows for the caller to deal
    // with.
    mt.clear();
    while (q.next()) {
        const QString hesap = q.value(5).toString().trimmed();
        // The values do not follow the query's order: the title looked up from the account goes in
        // before column 6, the line description.
        mt.appendRow(QVariantList{q.value(0).toLongLong(), q.value(1).toDate(), q.value(2).toString(),
                                  q.value(3).toString(), q.value(4).toString(), hesap,
                                  hesap.isEmpty() ? QString() : m_dm.GetTumHesapPlani(hesap), q.value(6).toString(),
                                  q.value(7).toDouble(), q.value(8).toDouble()});
    }
}

QSet<QString> OzelMahsupService::gizliSutunlar(const QString& form, const QString& kullanici)
{
    QSet<QString> s;
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "select sutun_adi from grid_visible where form_adi=:form and kullanici=:kullanici and visible=0"));
    q.bind(QStringLiteral("form"), form).bind(QStringLiteral("kullanici"), kullanici).exec();
    while (q.next())
        s.insert(q.value(0).toString().trimmed());
    return s;
}

void OzelMahsupService::sutunGorunurlugu(const QString& form, const QString& sutun, bool gorunur,
                                         const QString& kullanici)
{
    if (sutun.trimmed().isEmpty())
        throw Error(QStringLiteral("Seçili alan yok."));
    const QVariantMap b{
        {QStringLiteral("form"), form}, {QStringLiteral("sutun"), sutun}, {QStringLiteral("kullanici"), kullanici}};
    QVariantMap satir = b;
    satir.insert(QStringLiteral("visible"), gorunur ? 1 : 0);
    // Delete and insert share a transaction, so a failed insert does not lose the old row, and a
    // repeated save does not add a second one.
    m_dm.writeTransaction([&] {
        m_dm.DbWrite.exec(QStringLiteral("delete from grid_visible where form_adi=:form and sutun_adi=:sutun and "
                                         "kullanici=:kullanici"),
                          b);
        m_dm.DbWrite.exec(QStringLiteral("insert into grid_visible (form_adi, sutun_adi, visible, kullanici) values "
                                         "(:form, :sutun, :visible, :kullanici)"),
                          satir);
    });
}

QList<std::pair<QString, bool>> OzelMahsupService::sutunSatirlari(const QString& form, const QString& kullanici)
{
    QList<std::pair<QString, bool>> l;
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select sutun_adi, visible from grid_visible where form_adi=:form and kullanici=:kullanici"));
    q.bind(QStringLiteral("form"), form).bind(QStringLiteral("kullanici"), kullanici).exec();
    // A value other than 1 reads as hidden, null included; gizliSutunlar takes 0 alone as hidden.
    while (q.next())
        l.append({q.value(0).toString().trimmed(), q.value(1).toInt() == 1});
    return l;
}

int OzelMahsupService::sutunlariTohumla(const QString& form, const QStringList& sutunlar, const QString& kullanici)
{
    int n = 0;
    // An existing row is set back to visible, so this suits a user with no rows yet on the form;
    // sutunSeciciTohumla checks that first.
    m_dm.writeTransaction([&] {
        for (const QString& s : sutunlar)
            n += m_dm.DbWrite.exec(QStringLiteral("update or insert into grid_visible (form_adi, sutun_adi, visible, "
                                                  "kullanici) values (:form, :sutun, 1, :kullanici) matching (form_adi, "
                                                  "sutun_adi, kullanici)"),
                                   {{QStringLiteral("form"), form}, {QStringLiteral("sutun"), s}, {QStringLiteral("kullanici"), kullanici}});
    });
    return n;
}

void OzelMahsupService::sutunGorunurluguGuncelle(const QString& form, const QString& sutun, bool gorunur,
                                                 const QString& kullanici)
{
    if (sutun.trimmed().isEmpty())
        throw Error(QStringLiteral("Seçili alan yok."));
    // Finding no row is not an error: the update changes nothing and the caller is not told.
    m_dm.writeTransaction([&] {
        m_dm.DbWrite.exec(QStringLiteral("update grid_visible set visible=:visible where form_adi=:form and "
                                         "sutun_adi=:sutun and kullanici=:kullanici"),
                          {{QStringLiteral("form"), form}, {QStringLiteral("sutun"), sutun},
                           {QStringLiteral("kullanici"), kullanici}, {QStringLiteral("visible"), gorunur ? 1 : 0}});
    });
}

} // namespace talvo
