/*
 * Builds the rate, warning and personal-menu rows of the main menu from the session's data module,
 * and saves changes to the personal menu. Rates come from values the session already holds; agenda
 * notes and menu entries are queried through DbBaglanti, while inserts and deletes go through
 * DbWrite inside a write transaction. The warning loop joins three sources: the step table for
 * right and wording, UyariKosullari for whether a matter is pending, and the agenda count for the
 * one step without a table row.
 */
#include "shell/AnaMenu1Service.h"

#include "core/Dm.h"
#include "core/UyariKosullari.h"

namespace talvo {

// The parity divides one selling rate by the other: with USD selling at 30 and EUR at 33 the rows
// get 30 / 33 = 0.9091 and 33 / 30 = 1.1.
std::array<KurSatiri, 2> kurIzgaraSatirlari(const TDm& dm)
{
    // a rate of 0 (none for the day) gives no parity rather than a division by 0
    const auto parite = [](double a, double b) { return b == 0 ? 0.0 : a / b; };
    return {KurSatiri{QStringLiteral("USD"), dm.KurAlisUsd, dm.KurSatisUsd, parite(dm.KurSatisUsd, dm.KurSatisEur)},
            KurSatiri{QStringLiteral("EUR"), dm.KurAlisEur, dm.KurSatisEur, parite(dm.KurSatisEur, dm.KurSatisUsd)}};
}

namespace {

// the agenda's step has no icon and no row in the warnings' table
constexpr int kAjandaAdimi = 10;
constexpr int kAjandaYetkisi = 50;

} // namespace

QString uyariTipi(int adim)
{
    // Tested before the table lookup, which would leave the agenda's rows with an empty kind.
    if (adim == kAjandaAdimi)
        return QStringLiteral("Ajanda");
    const UyariTanimi* t = uyariTanimi(adim);
    return t ? QString::fromUtf8(t->tip) : QString();
}

QString uyariMetni(int adim)
{
    const UyariTanimi* t = uyariTanimi(adim);
    return t ? QString::fromUtf8(t->metin) : QString();
}

int ajandaNotSayisi(TDm& dm, const QString& user, const QDate& bugun)
{
    return dm.DbBaglanti
        .scalar(QStringLiteral(" select count(*) from ajanda where syskullanici=:kullanici and tarih=:tarih "),
                {{QStringLiteral("kullanici"), user}, {QStringLiteral("tarih"), bugun}})
        .toInt();
}

void uyariSatirlariEkle(TDm& dm, const QString& user, const QDate& bugun, QList<UyariGridSatiri>& rows)
{
    if (user.isEmpty())
        return;
    UyariKosullari kosullar(dm.DbBaglanti);
    for (int adim = 1; adim <= kUyariAdimSayisi; ++adim) {
        if (adim == kAjandaAdimi) {
            // the right first: a warning the user may not see costs no query
            if (!dm.GetYetkiList(kAjandaYetkisi))
                continue;
            const int n = ajandaNotSayisi(dm, user, bugun);
            if (n > 0)
                rows.append({uyariTipi(adim), QStringLiteral("Ajandanızda Bugün %1 Adet Notunuz Var!").arg(n), {}});
            continue;
        }
        const UyariTanimi* t = uyariTanimi(adim);
        if (!t || !dm.GetYetkiList(t->yetki))
            continue;
        // Fresh for each step, so warehouses found by one step cannot reach the row of a later
        // one.
        QStringList depolar;
        if (!kosullar.var(adim, bugun, user, &depolar))
            continue;
        if (adim == kKritikStokAdimi)
            // every short warehouse in the text; the first one is opened by the double click
            rows.append({uyariTipi(adim), UyariKosullari::kritikIpucu(depolar), depolar.value(0)});
        else
            rows.append({uyariTipi(adim), uyariMetni(adim), {}});
    }
}

QList<MiniMenuTreeRow> kisiselMenu(TDm& dm, const QString& user)
{
    // The join leaves out personal entries whose id has no row in menu. The order by menuid is the
    // one KisiselEkle keeps when it inserts into the tree.
    SqlQuery q = dm.DbBaglanti.query(
        QStringLiteral("select m.menuid, m.formno, m.text from menu m ,kisisel_menu km where km.menuid=m.menuid and "
                       "km.kullaniciadi=:ka order by m.menuid"));
    q.bind(QStringLiteral("ka"), user).exec();
    QList<MiniMenuTreeRow> out;
    while (q.next())
        out.append({q.value(0).toInt(), 1, q.value(1).toInt(), 8, q.value(2).toString()});
    return out;
}

void kisiselMenuEkle(TDm& dm, const QString& user, int menuId)
{
    dm.writeTransaction([&] {
        dm.DbWrite.exec(QStringLiteral("insert into kisisel_menu (kullaniciadi, menuid) values (:ka, :id)"),
                        {{QStringLiteral("ka"), user}, {QStringLiteral("id"), menuId}});
    });
}

// Both columns are in the condition, so the same entry in other users' menus stays.
void kisiselMenuCikart(TDm& dm, const QString& user, int menuId)
{
    dm.writeTransaction([&] {
        dm.DbWrite.exec(QStringLiteral("Delete from kisisel_menu where kullaniciadi=:uname and menuid=:id"),
                        {{QStringLiteral("uname"), user}, {QStringLiteral("id"), menuId}});
    });
}

} // namespace talvo
