/*
 * Compares each counter in referanslar with the highest number stored in its documents, and writes
 * back the counters the user changed. sayaclar maps a counter name to one or two source columns;
 * listele turns that map into a single query for the one-source counters and separate queries for
 * the paired ones. kaydet relies on the ReferansEski value that listele stored in each row. The
 * expected number is for display only and is not saved.
 */
#include "administration/ReferansGuncelleService.h"

#include "core/Dm.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/MemTable.h"

#include <QSet>

#include <algorithm>

namespace talvo {

namespace {

// The number in a stored document number: "K000123" and "123" both give 123; none gives 0.
qint64 numara(const QVariant& v)
{
    if (v.isNull())
        return 0;
    // Numeric columns need no parsing; only text goes through the prefix removal below.
    if (v.typeId() != QMetaType::QString)
        return v.toLongLong();
    QString t = v.toString().trimmed();
    // Strips everything before the first digit, so a text without digits ends up empty and gives
    // 0.
    while (!t.isEmpty() && !t.front().isDigit())
        t.remove(0, 1);
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    // The whole remainder must be a number: "K12" gives 12, but "K12A" leaves "12A", which does
    // not convert and gives 0.
    return ok ? n : 0;
}

// Builds, for instance, select max(faturano) from om_hr_basfatura where tip in ('AF', 'AI'). A
// null kosul means the whole table counts. The parts are pasted in as text, which works because
// they come from the constant table below and not from input.
QString maxSorgusu(const ReferansGuncelleService::Kaynak& k)
{
    QString sql = QStringLiteral("select max(%1) from %2").arg(QLatin1String(k.kolon), QLatin1String(k.tablo));
    if (k.kosul)
        sql += QStringLiteral(" where ") + QLatin1String(k.kosul);
    return sql;
}

} // namespace

// The list is built on the first call and shared afterwards. An empty second source leaves its
// tablo null, which is how listele tells single counters from paired ones. Several counters may
// read the same table: the invoice counters split om_hr_basfatura by tip, while FaturaSistemNo
// takes another column over all its rows. A name must match tabloadi in referanslar exactly, or
// its maximum is not shown.
const std::vector<ReferansGuncelleService::Sayac>& ReferansGuncelleService::sayaclar()
{
    static const std::vector<Sayac> t{
        {"AlisFaturasi", {"om_hr_basfatura", "faturano", "tip in ('AF', 'AI')"}, {}},
        {"BasMahsup", {"om_hr_basmahsup", "hareketno", nullptr}, {}},
        {"BordroNo", {"om_hr_bascek", "bordrono", nullptr}, {}},
        {"CariHareket", {"om_hr_CariHareket", "hareketno", nullptr}, {}},
        {"DikimTalimatiHareketNo", {"tek_kr_dikim", "hareketno", nullptr}, {}},
        {"DovizCevirimHareketNo", {"om_hr_DovizCevirim", "hareketno", nullptr}, {}},
        {"FarkFisHareketNo", {"SSS_hr_BasSayimFark", "hareketno", nullptr}, {}},
        {"FasonFaturasi", {"om_hr_basfatura", "faturano", "tip in ('FSN', 'USN', 'FRN')"}, {}},
        {"FaturaSistemNo", {"om_hr_BasFatura", "Sistemno", nullptr}, {}},
        {"FireHareketNo", {"TEK_HR_BasFireHareket", "hareketno", nullptr}, {}},
        {"K_BelgeNo", {"OM_HR_DETCEKGIRIS", "belgeno", "belgeno starting with 'K'"}, {}},
        {"K_SenetBelgeNo", {"OM_HR_DETSenetGIRIS", "belgeno", "belgeno starting with 'K'"}, {}},
        {"KesimHareketNo", {"tek_hr_baskesim", "hareketno", nullptr}, {}},
        {"KurFarkiSistemNo", {"OM_HR_KURFARKI", "SistemNo", nullptr}, {}},
        {"M_BelgeNo", {"OM_HR_DETCEKGIRIS", "belgeno", "belgeno starting with 'M'"}, {}},
        {"M_SenetBelgeNo", {"OM_HR_DETSenetGIRIS", "belgeno", "belgeno starting with 'M'"}, {}},
        {"MesajId", {"mesaj", "id", nullptr}, {}},
        {"NakilFaturasi", {"om_hr_basfatura", "faturano", "tip in ('NS', 'NI')"}, {}},
        {"NakilFiyatliHareketNo", {"SSS_HR_BASNakilFiyatli", "HareketNo", nullptr}, {}},
        {"NakilHareketNo", {"SSS_HR_BASNakil", "HareketNo", nullptr}, {}},
        {"OnMhsFis", {"om_HR_BASFis", "HareketNo", nullptr}, {}},
        {"PerakendeKaparoHareketNo", {"SSS_HR_BASPerakendeKaparo", "HareketNo", nullptr}, {}},
        {"SarfHareketNo", {"SSS_HR_BASSarf", "HareketNo", nullptr}, {}},
        {"SatinAlmaSiparisNo", {"SSS_HR_BASSatinAlmaSiparis", "HareketNo", nullptr}, {}},
        {"SatisFaturasi", {"om_hr_basfatura", "faturano", "tip in ('SF', 'SI')"}, {}},
        {"SatisSiparisNo", {"SSS_HR_BASSatisSiparis", "HareketNo", nullptr}, {}},
        {"SayimFisiHareketNo", {"SSS_HR_BASSAYIMFISI", "HareketNo", nullptr}, {}},
        {"SenetBordroNo", {"om_hr_bassenet", "bordrono", nullptr}, {}},
        {"UretimEmriNo", {"TEK_HR_BASURETIMEMRI", "URETIMEMRINO", nullptr}, {}},
        {"UretimdenMalGirisHareketNo", {"SSS_HR_BASURETIMDENMALGIRIS", "hareketno", nullptr}, {}},
        {"ZHareketNo", {"silinenkayitlar", "zhareketno", nullptr}, {}},
        // one sequence numbers two document tables
        {"HavaleIslemNo", {"OM_HR_BASHAVALEtahsil", "hareketno", nullptr}, {"OM_HR_BASHAVALEtediye", "hareketno", nullptr}},
        {"IstasyonHareketNo", {"TEK_HR_BASISTASYONHAREKET", "hareketno", nullptr},
         {"TEK_HR_BASISTASYONNAKIL", "hareketno", nullptr}},
        {"KasaIslemNo", {"OM_HR_BASKASAtahsil", "hareketno", nullptr}, {"OM_HR_BASKASAtediye", "hareketno", nullptr}},
        {"MalGirisHareketNo", {"SSS_HR_BASMALGIRIS", "HareketNo", nullptr}, {"SSS_HR_BASsevkiade", "HareketNo", nullptr}},
        {"PerakendeHareketNo", {"SSS_HR_BASPERAKENDE", "HareketNo", nullptr},
         {"SSS_HR_BASPERAKENDEDEGISIM", "HareketNo", nullptr}},
        {"SevkHareketNo", {"SSS_HR_BASSEVK", "HareketNo", nullptr}, {"SSS_HR_BASalisiade", "HareketNo", nullptr}},
    };
    return t;
}

void ReferansGuncelleService::listele(MemTable& mt)
{
    // A caller may pass a bare table; the form's table already has its fields and is left as it
    // is. Both must use this field order, since the rows are appended by position.
    if (mt.fieldCount() == 0) {
        for (const char* f : {"TabloAdi", "Referans", "OReferans", "ReferansEski"})
            mt.addField(QLatin1String(f));
    }
    // sources the database has (a module not installed has no table)
    QSet<QString> var;
    {
        // The names are trimmed because the system tables pad them with blanks, and an untrimmed
        // name would not match the keys built in bulunur.
        SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
            "select trim(rdb$relation_name), trim(rdb$field_name) from rdb$relation_fields "
            "where coalesce(rdb$system_flag, 0) = 0"));
        q.exec();
        while (q.next())
            var.insert(q.value(0).toString() + QLatin1Char('.') + q.value(1).toString());
    }
    // Unquoted names are stored in upper case, so the mixed-case names of sayaclar are raised
    // before the lookup: "mesaj" and "id" become "MESAJ.ID". A source without a table gives false.
    auto bulunur = [&](const Kaynak& k) {
        return k.tablo &&
               var.contains(QString::fromLatin1(k.tablo).toUpper() + QLatin1Char('.') + QString::fromLatin1(k.kolon).toUpper());
    };

    // one query: every counter with the expected value of the single-source ones
    QString durum;
    // Sources that are not in the database are left out, because one unknown table would make the
    // whole statement fail. The cast gives every branch the same type, as some maxima are numbers
    // and others text such as "K000123". One branch reads: when 'MesajId' then cast((select
    // max(id) from mesaj) as varchar(40)).
    for (const Sayac& s : sayaclar())
        if (!s.ikinci.tablo && bulunur(s.birinci))
            durum += QStringLiteral(" when '%1' then cast((%2) as varchar(40))").arg(QLatin1String(s.ad), maxSorgusu(s.birinci));
    // A case without any when branch is not valid SQL, so with no usable source the expected value
    // is a constant '0'. The else branch gives the same 0 to counters that have no entry in
    // sayaclar.
    const QString sql = durum.isEmpty()
                            ? QStringLiteral("select tabloadi, referans, '0' from referanslar order by tabloadi")
                            : QStringLiteral("select tabloadi, referans, case tabloadi%1 else '0' end from referanslar "
                                             "order by tabloadi")
                                  .arg(durum);
    mt.beginUpdate();
    mt.clear();
    SqlQuery q = m_dm.DbBaglanti.query(sql);
    q.exec();
    while (q.next()) {
        const QString ad = q.value(0).toString();
        const QString referans = QString::number(q.value(1).toLongLong());
        // The same text goes into Referans and ReferansEski, so an untouched row compares equal in
        // kaydet. An empty source table gives a null maximum, shown as 0.
        mt.appendRow(QVariantList{ad, referans, QString::number(numara(q.value(2))), referans});
    }
    // the paired counters: the larger of the two tables' maxima
    for (const Sayac& s : sayaclar()) {
        if (!s.ikinci.tablo)
            continue;
        // Every row is already loaded at this point, and a pair whose counter is not in
        // referanslar is skipped.
        const int row = mt.locate(QStringLiteral("TabloAdi"), QString::fromLatin1(s.ad));
        if (row < 0)
            continue;
        // Each maximum is reduced to a number before the comparison, and a missing table counts as
        // 0. With 120 in one table and 135 in the other, the expected value is 135.
        const qint64 a = bulunur(s.birinci) ? enBuyukTekTek(s.birinci) : 0;
        const qint64 b = bulunur(s.ikinci) ? enBuyukTekTek(s.ikinci) : 0;
        mt.setValue(row, QStringLiteral("OReferans"), QString::number(std::max(a, b)));
    }
    mt.sort(QStringLiteral("TabloAdi"));
    mt.endUpdate();
}

// Null from an empty table becomes 0 through numara.
qint64 ReferansGuncelleService::enBuyukTekTek(const Kaynak& k)
{
    return numara(m_dm.DbBaglanti.scalar(maxSorgusu(k)));
}

int ReferansGuncelleService::kaydet(const MemTable& mt)
{
    // All changed rows are converted before the transaction starts, so one bad entry stops the
    // save with nothing written.
    QList<QPair<QString, qint64>> degisen;
    for (int r = 0; r < mt.rowCount(); ++r) {
        const QString t = mt.value(r, QStringLiteral("Referans")).toString().trimmed();
        // The comparison is between texts, not numbers: "0120" against "120" counts as a change
        // and is then written as 120. Blanks around the entry are ignored.
        if (t == mt.value(r, QStringLiteral("ReferansEski")).toString())
            continue;
        const QString ad = mt.value(r, QStringLiteral("TabloAdi")).toString();
        try {
            degisen.append({ad, fmt::strToInt64(t)});
        } catch (const ConvertError&) {
            // Thrown again with the counter's name and the text entered, since the form shows only
            // this message.
            throw ConvertError(QStringLiteral("%1 için girilen '%2' bir tam sayı değil.").arg(ad, t));
        }
    }
    // Nothing changed, so no transaction is opened.
    if (degisen.isEmpty())
        return 0;
    // in key order, as every save takes the counters it draws: no circle of waits with one
    std::sort(degisen.begin(), degisen.end());
    m_dm.writeTransaction([&] {
        // Sets the value as entered, whether higher or lower than before. All updates share one
        // transaction.
        for (const auto& [ad, deger] : degisen)
            m_dm.DbWrite.exec(QStringLiteral("update referanslar set referans = :r where tabloadi = :t"),
                              {{QStringLiteral("r"), deger}, {QStringLiteral("t"), ad}});
    });
    // The number of counters submitted for update, not the number of rows listed.
    return static_cast<int>(degisen.size());
}

} // namespace talvo
