/*
 * Maps the fixed lists of kinds and states to the database and back. A kind's index picks its
 * table and the way its invoice opens; a state's index is the number kept in odemedurum. listele
 * builds one select from kind, rights and state and reads it into a table whose fields alanlar
 * declares, while durumYaz turns a state's text back into its number. The list positions therefore
 * carry meaning and must not be reordered.
 */
#include "invoicing/BekleyenFaturalarService.h"

#include "core/Dm.h"
#include "invoicing/FormOrtak.h"
#include "platform/Errors.h"
#include "platform/MemTable.h"

namespace talvo {

namespace {

// Indexed by kind, in the order of turler() and of the entries in faturaAcilisi.
const char* const kTablolar[] = {"sss_hr_bassevk", "sss_hr_bassevkiade", "sss_hr_basmalgiris", "sss_hr_basalisiade"};

QString veya(const QString& k)
{
    const QString t = k.trimmed();
    // The brackets keep an "or" inside the filter from escaping the surrounding "and" chain: "a=1
    // or b=2" becomes "(a=1 or b=2)".
    return t.isEmpty() ? QStringLiteral("(1=1)") : QLatin1Char('(') + t + QLatin1Char(')');
}

} // namespace

const QStringList& BekleyenFaturalarService::turler()
{
    static const QStringList l{QStringLiteral("Satış"), QStringLiteral("Satış İade"), QStringLiteral("Alış"),
                               QStringLiteral("Alış İade")};
    return l;
}

const QStringList& BekleyenFaturalarService::durumlar()
{
    static const QStringList l{QStringLiteral("Onaylandı"), QStringLiteral("Kargo Bekleniyor"),
                               QStringLiteral("Ödeme Bekleniyor")};
    return l;
}

void BekleyenFaturalarService::alanlar(MemTable& mt)
{
    // listele calls this on each run, so a table that already has its fields is left alone. The
    // field order must match the values listele returns per row.
    if (mt.fieldCount() > 0)
        return;
    mt.addField(QStringLiteral("CariNo"));
    mt.addField(QStringLiteral("CariUnvan"));
    mt.addField(QStringLiteral("HareketNo"), QMetaType(QMetaType::LongLong));
    mt.addField(QStringLiteral("Tarih"), QMetaType(QMetaType::QDate), QStringLiteral("dd.mm.yyyy"));
    mt.addField(QStringLiteral("MusteriTemsilci"));
    mt.addField(QStringLiteral("ParaBirimi"));
    mt.addField(QStringLiteral("OdemeDurum"), QMetaType(QMetaType::Int));
    mt.addField(QStringLiteral("Durum"));
}

const BekleyenFaturalarService::FaturaAcilisi& BekleyenFaturalarService::faturaAcilisi(int tur)
{
    static const FaturaAcilisi l[] = {{162200, "Sevk", "SatisHesapNo", "SF"},
                                      {162400, "SevkIade", "SatisHesapNo", "SI"},
                                      {162100, "MalGiris", "AlisHesapNo", "AF"},
                                      {162300, "AlisIade", "AlisHesapNo", "AI"}};
    // Clamped, so a combo box with no selection (-1) gets the sales entry and an index above 3 the
    // last one.
    return l[std::clamp(tur, 0, 3)];
}

bool BekleyenFaturalarService::listele(int tur, int sekme, MemTable& mt, const Adim& adim) const
{
    alanlar(mt);
    // A combination without a list counts as success with an empty table, so the caller goes on
    // and clears that tab.
    if (tur < 0 || tur > 3 || sekme < 0 || sekme > 2 || (sekme > 0 && tur != 0)) {
        mt.clear();
        return true;
    }
    const bool satis = tur == 0;
    // the rights the login computed, else the user's own
    const QString cariYetki = m_dm.CariYetkim.trimmed().isEmpty() ? m_dm.GetCariKartFiltre(QStringLiteral("vc.kartno"))
                                                                  : veya(m_dm.CariYetkim);
    const QString depoYetki = m_dm.DepoYetkim.trimmed().isEmpty() ? m_dm.GetDepoKartFiltre(QStringLiteral("sa.depokod"))
                                                                  : veya(m_dm.DepoYetkim);
    // Kinds lacking a column get a constant in its place, so the select has the same seven
    // positions for all four kinds and one row reader serves them.
    const QString temsilci = tur <= 1 ? QStringLiteral("sa.musteritemsilci") : QStringLiteral("cast('' as varchar(200))");
    const QString durum = satis ? QStringLiteral("sa.odemedurum") : QStringLiteral("0");
    QString sql = QStringLiteral("select sa.carino, vc.unvan, sa.hareketno, sa.tarih, ") + temsilci +
                  QStringLiteral(", sa.parabirimi, ") + durum + QStringLiteral(" from ") +
                  QString::fromLatin1(kTablolar[tur]) +
                  QStringLiteral(" sa join v_carihesaplar vc on vc.kartno = sa.carino "
                                 "where sa.link_faturasistemno = 0 and sa.silindi = 0 and ") +
                  cariYetki + QStringLiteral(" and ") + depoYetki;
    QVariantMap p;
    // Name and value are added together: the other kinds have no :durum in their text to bind to.
    if (satis) {
        sql += QStringLiteral(" and sa.odemedurum = :durum");
        p.insert(QStringLiteral("durum"), sekme);
    }
    sql += QStringLiteral(" order by sa.tarih, sa.hareketno");
    SqlQuery q = m_dm.DbBaglanti.query(sql);
    q.bindAll(p).exec();
    return listeyeOku(q, mt, adim, [&]() -> QVariantList {
        // Seven columns become eight fields, the last being the text for the state number: 1 gives
        // "Kargo Bekleniyor". value() yields an empty text for a number outside the list instead
        // of failing.
        const int d = q.value(6).toInt();
        return {q.value(0).toString().trimmed(), q.value(1), q.value(2), q.value(3).toDate(), q.value(4),
                q.value(5).toString().trimmed(), d, durumlar().value(d)};
    });
}

void BekleyenFaturalarService::durumYaz(qint64 hareketNo, const QString& durum) const
{
    // The position found is the number stored, so "Ödeme Bekleniyor" is written as 2. The check
    // comes before the transaction, so an unknown text never opens one.
    const qsizetype d = durumlar().indexOf(durum.trimmed());
    if (d < 0)
        throw Error(QStringLiteral("Geçersiz durum: \"%1\"").arg(durum));
    // the state as shown, whatever another user stored meanwhile
    m_dm.writeTransaction([&] {
        m_dm.DbWrite.exec(QStringLiteral(" update sss_hr_bassevk set odemedurum=:durum where hareketno=:hareketno "),
                          {{QStringLiteral("durum"), int(d)}, {QStringLiteral("hareketno"), hareketNo}});
    });
}

} // namespace talvo
