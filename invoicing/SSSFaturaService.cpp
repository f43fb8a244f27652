/*
 * Reads what is needed to build an invoice from movements: the accounts with something to invoice,
 * an account's free movements, the lines made from the ticked ones, and the header defaults. The
 * SQL is assembled from the table names, conditions and price expressions of the kind, so one set
 * of methods serves kinds with one or two header tables. A movement travels with the name of its
 * table, and each query takes only the numbers belonging to the table it reads. Nothing is written
 * here; a movement found free can be taken before the save, which tests it again.
 */
#include "invoicing/SSSFaturaService.h"

#include "core/Dm.h"
#include "invoicing/FaturaDeposu.h"
#include "invoicing/FormOrtak.h"
#include "platform/Errors.h"
#include "platform/Format.h"

#include <QMap>
#include <QSet>

namespace talvo {

namespace {

QString L(const char* s)
{
    return QString::fromLatin1(s);
}

// Makes a stored right usable after an "and". Empty text becomes a condition that is always true;
// anything else is bracketed, so that an "or" inside it, as in a=1 or a=2, cannot loosen the
// conditions around it.
QString kosulVeya(const QString& k)
{
    const QString t = k.trimmed();
    return t.isEmpty() ? QStringLiteral("(1=1)") : QStringLiteral("(") + t + QLatin1Char(')');
}


// Numbers 3, 7 and 9 become "3,7,9". An empty list gives an empty string, which the callers catch
// through `bos()` before they run a query.
QString sayiListesi(const QList<qint64>& sayilar)
{
    QStringList p;
    for (qint64 n : sayilar)
        p << QString::number(n);
    return p.join(QLatin1Char(','));
}

// A blank currency and "YTL" both count as TL, so their amounts fall under one key when receipts
// are summed.
QString bosaTL(const QString& pb)
{
    const QString t = pb.trimmed();
    return t.isEmpty() || t == QLatin1String("YTL") ? QStringLiteral("TL") : t;
}

} // namespace

// Picks the ticked numbers that came from one header table, as a comma-separated list in ticking
// order. It is empty when none came from that table, and callers then skip the table.
QString tablonunHareketleri(const QList<BekleyenHareket>& secili, const QString& tablo)
{
    QStringList p;
    for (const BekleyenHareket& h : secili)
        if (h.tablo == tablo)
            p << QString::number(h.hareketNo);
    return p.join(QLatin1Char(','));
}

// The `talvo::` qualifier is required: without it the name would resolve to this member, which
// hides the free function.
double SSSFaturaService::kurVeyaSifir(const QDate& tarih, const QString& pb)
{
    return talvo::kurVeyaSifir(m_dm, tarih, pb);
}

QString SSSFaturaService::cariKosulu() const
{
    return kosulVeya(m_dm.CariYetkim);
}

// Builds the "not yet invoiced" condition for the header table under the given alias. The extra
// condition of the kind is put directly behind "alias.", so it has to begin with a column name.
// For despatches the commas around both sides of `position` compare whole numbers: ,5, is not
// found in ,15,25, but is in ,5,15,.
QString SSSFaturaService::faturalanmamisKosulu(const char* alias) const
{
    const QString a = L(alias);
    QString k = QStringLiteral("%1.link_faturasistemno = 0 and %1.silindi = 0").arg(a);
    if (*m_tur.ekKosul)
        k += QStringLiteral(" and %1.").arg(a) + L(m_tur.ekKosul);
    // a despatch that a live invoice already names is invoiced, whatever its link says
    if (QLatin1String(m_tur.faturaTip) == QLatin1String("Sevk"))
        k += QStringLiteral(" and not exists (select 1 from om_hr_basfatura f where f.carino = %1.carino "
                            "and f.silindi = 0 and f.origintablo = 'SEVK' "
                            "and position(',' || %1.hareketno || ',' in ',' || f.originidler || ',') > 0)")
                 .arg(a);
    return k;
}

// Accounts that have at least one uninvoiced movement of this kind and that the user's account
// right lets through. A kind that does not invoice movements gives an empty list.
QList<CariSecenek> SSSFaturaService::cariler()
{
    QList<CariSecenek> r;
    if (!hareketFaturaTuru(m_tur))
        return r;
    for (const char* bas : {m_tur.basTablo, m_tur.basTablo2}) {
        if (!*bas)
            continue;
        // The inner join drops movements whose account is not in the account view, so each entry
        // has a row there to take its title from.
        SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral("select distinct h.carino, c.unvan from ") + L(bas) +
                                           QStringLiteral(" h join v_carihesaplar c on c.kartno = h.carino where ") +
                                           faturalanmamisKosulu("h") + QStringLiteral(" and ") + cariKosulu());
        q.exec();
        while (q.next())
            r.append({q.str(QStringLiteral("carino")).trimmed(), q.str(QStringLiteral("unvan")).trimmed()});
    }
    return r;
}

// Free movements of one account, those of the first header table before those of the second, each
// by date and then number. The table name is kept with each number because every later step needs
// it to find the row.
QList<BekleyenHareket> SSSFaturaService::hareketler(const QString& cariNo)
{
    QList<BekleyenHareket> r;
    if (!hareketFaturaTuru(m_tur) || cariNo.trimmed().isEmpty())
        return r;
    const QString cari = cariNo.trimmed();
    // despatches the account's live invoices already name (read once, not per despatch)
    QSet<qint64> faturali;
    // Same rule as the despatch part of `faturalanmamisKosulu`, but checked against a set in
    // memory. The two have to change together, or an account could be offered whose movements are
    // then not listed.
    const bool sevk = QLatin1String(m_tur.faturaTip) == QLatin1String("Sevk");
    if (sevk) {
        SqlQuery f = m_dm.DbBaglanti.query(QStringLiteral(
            "select originidler from om_hr_basfatura where carino = :c and silindi = 0 and origintablo = 'SEVK'"));
        f.bind(QStringLiteral("c"), cari).exec();
        // Empty parts are skipped, so a list with a trailing comma such as "12,15," yields just 12
        // and 15.
        while (f.next())
            for (const QString& p : f.value(0).toString().split(QLatin1Char(','), Qt::SkipEmptyParts))
                faturali.insert(p.trimmed().toLongLong());
    }
    for (const char* bas : {m_tur.basTablo, m_tur.basTablo2}) {
        if (!*bas)
            continue;
        QString sql = QStringLiteral("select h.hareketno from ") + L(bas) +
                      QStringLiteral(" h where h.carino = :c and h.link_faturasistemno = 0 and h.silindi = 0");
        if (*m_tur.ekKosul)
            sql += QStringLiteral(" and h.") + L(m_tur.ekKosul);
        // Only some kinds are limited by the warehouse right; an empty right lets every row
        // through.
        if (m_tur.depoYetki)
            sql += QStringLiteral(" and ") + kosulVeya(m_dm.DepoYetkim);
        sql += QStringLiteral(" order by h.tarih, h.hareketno");
        SqlQuery q = m_dm.DbBaglanti.query(sql);
        q.bind(QStringLiteral("c"), cari).exec();
        while (q.next()) {
            const qint64 no = q.value(0).toLongLong();
            // The set is filled for despatches only; for other kinds it is empty and each row is
            // kept.
            if (!faturali.contains(no))
                r.append({no, L(bas)});
        }
    }
    return r;
}

// Both forms of the query return the same column names, which `satirlar` reads by name; only the
// ungrouped one adds `hn`. A column renamed in one must be renamed in the other.
QString SSSFaturaService::satirSorgusu(Gruplama mod, const char* bas, const char* det, const QString& kosul) const
{
    Q_UNUSED(bas);
    const QString hesap = L(m_tur.satirHesapKolonu);
    const QString mt = m_tur.temsilci ? QStringLiteral("coalesce(sa.musteritemsilci, '')") : QStringLiteral("''");
    const QString pb = L(m_tur.pb);
    // The stock card is joined from the left, so a movement line whose card is missing still
    // reaches the invoice, with an empty account that the save then refuses.
    const QString kaynak = QStringLiteral(" from ") + L(det) +
                           QStringLiteral(" sa left join sss_kr_stokkart k on k.stokkod = sa.stokkod ");
    // One row per movement line, in the order of the movement. The account column is taken from
    // the stock card here, but from the model card in the grouped query.
    if (mod == Gruplama::Stok) {
        return QStringLiteral("select sa.hareketno as hn, sa.stokkod as kod, coalesce(nullif(sa.modelkod, ''), k.modelkod) as model, ") +
               mt + QStringLiteral(" as mt, coalesce(sa.miktar, 0) as net, ") + pb + QStringLiteral(" as pb, ") +
               L(m_tur.listeFiyat) + QStringLiteral(" as listefiyat, ") + L(m_tur.bcode) + QStringLiteral(" as bcode, ") +
               L(m_tur.birimFiyat) + QStringLiteral(" as birimfiyat, ") + L(m_tur.kdvOran) + QStringLiteral(" as kdvoran, ") +
               L(m_tur.kdvTutar) + QStringLiteral(" as kdvtutar, k.") + hesap +
               QStringLiteral(" as hesapno, m.olcu_birimi as birim") + kaynak +
               QStringLiteral("left join sss_kr_modelkart m on m.modelkod = k.modelkod where ") + kosul +
               QStringLiteral(" order by sa.hareketno, sa.sirano");
    }
    // grouped: prices weighted by quantity, so the amounts equal the delivered lines' sums
    const QString model = QStringLiteral("coalesce(nullif(sa.modelkod, ''), k.modelkod)");
    // The trim removes the blank that is left at the end when the card has no colour text.
    const QString kod = mod == Gruplama::Renk
                            ? QStringLiteral("trim(") + model + QStringLiteral(" || ' ' || coalesce(k.nitelikveri1, ''))")
                            : model;
    // Quantity-weighted average: 10 at 5 and 30 at 9 give (50 + 270) / 40 = 8, and 40 x 8 is again
    // 320, where a plain average of 7 would give 280. If the quantities add up to 0, `nullif`
    // turns the divisor into null and the plain average is used instead of a division by zero.
    const auto ortalama = [](const char* ifade) {
        const QString e = QStringLiteral("coalesce(") + L(ifade) + QStringLiteral(", 0)");
        return QStringLiteral("coalesce(sum(coalesce(sa.miktar, 0) * ") + e +
               QStringLiteral(") / nullif(sum(coalesce(sa.miktar, 0)), 0), avg(") + e + QStringLiteral("))");
    };
    // The numbers in "group by" and "order by" are column positions: 1 code, 2 model, 3
    // representative, 5 currency. A column inserted before them shifts these. As currency is part
    // of the group, one model sold in TL and USD gives two lines and no amounts of different
    // currencies are added.
    return QStringLiteral("select ") + kod + QStringLiteral(" as kod, ") + model + QStringLiteral(" as model, ") + mt +
           QStringLiteral(" as mt, sum(coalesce(sa.miktar, 0)) as net, ") + pb + QStringLiteral(" as pb, ") +
           ortalama(m_tur.listeFiyat) + QStringLiteral(" as listefiyat, ") + ortalama(m_tur.bcode) +
           QStringLiteral(" as bcode, ") + ortalama(m_tur.birimFiyat) + QStringLiteral(" as birimfiyat, avg(coalesce(") +
           L(m_tur.kdvOran) + QStringLiteral(", 0)) as kdvoran, sum(coalesce(") + L(m_tur.kdvTutar) +
           QStringLiteral(", 0)) as kdvtutar, m.") + hesap + QStringLiteral(" as hesapno, m.olcu_birimi as birim") +
           kaynak + QStringLiteral("left join sss_kr_modelkart m on m.modelkod = ") + model + QStringLiteral(" where ") +
           kosul + QStringLiteral(" group by 1, 2, 3, 5, m.") + hesap + QStringLiteral(", m.olcu_birimi order by 1, 3, 5");
}

// Runs one query per header table and appends the results, so the same model from both tables
// stays on two lines. No grouping, no ticked movement or an unsuitable kind gives no lines.
QList<SSSFaturaSatiri> SSSFaturaService::satirlar(Gruplama mod, const QList<BekleyenHareket>& secili)
{
    QList<SSSFaturaSatiri> r;
    if (mod == Gruplama::Yok || secili.isEmpty() || !hareketFaturaTuru(m_tur))
        return r;
    const std::pair<const char*, const char*> kaynaklar[2] = {{m_tur.basTablo, m_tur.detTablo},
                                                              {m_tur.basTablo2, m_tur.detTablo2}};
    // Declared outside the loop so that grouped lines are numbered on through both tables and no
    // two share an id. Ungrouped lines carry the movement number instead, which several lines of
    // one movement share.
    qint64 sira = 0;
    for (const auto& [bas, det] : kaynaklar) {
        if (!*bas)
            continue;
        const ListeKosulu k = sayiListesiKosulu(QStringLiteral("sa.hareketno"), tablonunHareketleri(secili, L(bas)));
        if (k.bos())
            continue;
        SqlQuery q = m_dm.DbBaglanti.query(satirSorgusu(mod, bas, det, k.sql));
        q.bindAll(k.binds).exec();
        while (q.next()) {
            SSSFaturaSatiri s;
            const QString kod = q.str(QStringLiteral("kod")).trimmed();
            s.modelKod = q.str(QStringLiteral("model")).trimmed();
            // Holds whatever the grouping produced: a stock code, a model code, or model and
            // colour. The save relies on this when it matches lines to despatch rows.
            s.stokKod = kod;
            s.id = mod == Gruplama::Stok ? q.value(QStringLiteral("hn")).toLongLong() : ++sira;
            s.stokUnvan = mod == Gruplama::Stok ? m_dm.GetStokKodUnvanList(kod) : m_dm.GetModelKodUnvanList(s.modelKod);
            s.pb = bosaTL(q.str(QStringLiteral("pb")));
            s.miktar = q.value(QStringLiteral("net")).toDouble();
            const QString birim = q.str(QStringLiteral("birim")).trimmed();
            s.birim = birim.isEmpty() ? QStringLiteral("Adet") : birim;
            s.listeFiyat = q.value(QStringLiteral("listefiyat")).toDouble();
            s.bcode = q.value(QStringLiteral("bcode")).toDouble();
            s.birimFiyat = q.value(QStringLiteral("birimfiyat")).toDouble();
            // Amounts are recomputed from quantity and price, while VAT is taken as the query
            // gives it. With 40 pieces at 8, a `bcode` of 1 and 64 VAT: 320 + 40 + 64 = 424 in
            // `topTutar`.
            s.tutar = s.miktar * s.birimFiyat;
            s.tcode = s.miktar * s.bcode;
            s.kdvOran = q.value(QStringLiteral("kdvoran")).toDouble();
            s.kdvTutar = q.value(QStringLiteral("kdvtutar")).toDouble();
            s.topTutar = s.tutar + s.tcode + s.kdvTutar;
            s.mt = q.str(QStringLiteral("mt")).trimmed();
            s.hesapNo = q.str(QStringLiteral("hesapno")).trimmed();
            r.append(s);
        }
    }
    return r;
}

// Header defaults for the invoice, taken from the newest of the ticked movements; with equal dates
// the higher number wins. `bulundu` stays false when no row is found, and the other fields are
// then unset.
HareketTarihi SSSFaturaService::hareketTarih(const QList<BekleyenHareket>& secili)
{
    HareketTarihi h;
    if (secili.isEmpty() || !hareketFaturaTuru(m_tur))
        return h;
    QString sql;
    QVariantMap binds;
    // This view is read without shop and currency columns, so constants stand in under the same
    // names and the reading below works for both queries.
    if (QLatin1String(m_tur.gorunum) == QLatin1String("Uretim")) {
        const ListeKosulu k = sayiListesiKosulu(QStringLiteral("hareketno"), tablonunHareketleri(secili, L(m_tur.basTablo)));
        if (k.bos())
            return h;
        sql = QStringLiteral("select first 1 tarih, aciklama, '' as magaza_kod, 'TL' as parabirimi, kur1, kur2, kur3 "
                             "from tek_v_uretimekstre where tabloadi = :kod and ") +
              k.sql + QStringLiteral(" order by tarih desc, hareketno desc");
        binds = k.binds;
        binds.insert(QStringLiteral("kod"), L(m_tur.gorunumKod));
    } else {
        // the second header table of "Uretim" is the defective-goods receipt, "DMG" in the view
        QStringList parcalar;
        const std::pair<const char*, const char*> kodlar[2] = {{m_tur.basTablo, m_tur.gorunumKod},
                                                               {m_tur.basTablo2, "DMG"}};
        int n = 0;
        for (const auto& [bas, kod] : kodlar) {
            if (!*bas)
                continue;
            // Both tables' lists end up in one statement, so each gets its own prefix, h0_ and
            // h1_; otherwise the second list's binds would overwrite the first's.
            const QString onEk = QStringLiteral("h%1_").arg(n);
            const ListeKosulu k =
                sayiListesiKosulu(QStringLiteral("hareketno"), tablonunHareketleri(secili, L(bas)), onEk);
            if (k.bos())
                continue;
            // The table code is tested together with the numbers, as the same number can occur
            // under another code in the view. The brackets keep each pair together once the parts
            // are joined with "or".
            parcalar << QStringLiteral("(tabloadi = :%1kod and ").arg(onEk) + k.sql + QLatin1Char(')');
            binds.insert(k.binds);
            binds.insert(onEk + QStringLiteral("kod"), L(kod));
            ++n;
        }
        if (parcalar.isEmpty())
            return h;
        sql = QStringLiteral("select first 1 tarih, aciklama, magaza_kod, parabirimi, kur1, kur2, kur3 "
                             "from sss_v_stokekstre where ") +
              parcalar.join(QStringLiteral(" or ")) + QStringLiteral(" order by tarih desc, hareketno desc");
    }
    SqlQuery q = m_dm.DbBaglanti.query(sql);
    q.bindAll(binds).exec();
    if (!q.next())
        return h;
    h.bulundu = true;
    const QDate hareketGunu = q.value(QStringLiteral("tarih")).toDate();
    // Depending on the setting, the invoice is dated today or on the movement's day. Set before
    // the rates and the due date, which are both worked out from it.
    h.faturaTarihi = m_dm.FaturaTarih ? TDm::GetSqlDate() : hareketGunu;
    h.paraBirimi = q.str(QStringLiteral("parabirimi")).trimmed();
    h.aciklama = q.str(QStringLiteral("aciklama"));
    h.magazaKod = q.str(QStringLiteral("magaza_kod")).trimmed();
    // This order matches kur1, kur2 and kur3 of the views and the order in which the save stores
    // the rates.
    const char* pbler[3] = {"USD", "EUR", "GBP"};
    for (int i = 0; i < 3; ++i) {
        h.kur[i] = q.value(QStringLiteral("kur%1").arg(i + 1)).toDouble();
        // a movement without its rate takes the invoice date's, never today's
        if (!(h.kur[i] > 0))
            h.kur[i] = kurVeyaSifir(h.faturaTarihi, L(pbler[i]));
    }
    if (QLatin1String(m_tur.faturaTip) == QLatin1String("Sevk")) {
        h.sevk = true;
        const ListeKosulu k = sayiListesiKosulu(QStringLiteral("hareketno"), tablonunHareketleri(secili, L(m_tur.basTablo)));
        // Several despatches become one invoice: the longest payment term counts, while extra VAT
        // and discounts are added up. Terms of 30 and 60 days give 60.
        SqlQuery s = m_dm.DbBaglanti.query(
            QStringLiteral("select max(coalesce(sipvade, 0)), sum(coalesce(eklenecekkdv, 0)), "
                           "sum(coalesce(indirileniskonto, 0)) from sss_hr_bassevk where ") +
            k.sql);
        s.bindAll(k.binds).exec();
        int vade = 0;
        if (s.next()) {
            vade = s.value(0).toInt();
            h.ekKdv = s.value(1).toDouble();
            h.ekIskonto = s.value(2).toDouble();
        }
        // 60 days on an invoice of 1 March fall due on 30 April; without a term it is due on the
        // invoice date. Kinds other than despatches do not get a due date here.
        h.vadeTarihi = vade != 0 ? h.faturaTarihi.addDays(vade) : h.faturaTarihi;
    }
    return h;
}

// Adds up by currency what was already received for the despatches and returns it as display text.
// An empty list runs no query and shows zeros.
QString SSSFaturaService::faturaTahsilat(const QList<qint64>& sevkler)
{
    QMap<QString, double> toplam;
    const ListeKosulu k = sayiListesiKosulu(QStringLiteral("h.shn"), sayiListesi(sevkler));
    if (!k.bos()) {
        // cash and bank-transfer receipts, card payments and received cheques linked to the despatches
        const QString sql =
            QStringLiteral("select h.parabirimi as pb, d.tutar from om_hr_baskasatahsil h join om_hr_detkasatahsil d "
                           "on d.hareketno = h.hareketno where h.silindi = 0 and h.ht = 1 and %1 "
                           "union all select h.parabirimi, d.tutar from om_hr_bashavaletahsil h join "
                           "om_hr_dethavaletahsil d on d.hareketno = h.hareketno where h.silindi = 0 and h.ht = 1 and %1 "
                           "union all select h.parabirimi, d.tutar from om_hr_baskkodeme h join om_hr_detkkodeme d "
                           "on d.islemno = h.islemno where h.ht = 1 and %1 "
                           "union all select h.parabirimi, d.tutar from om_hr_bascek h join om_hr_detcekgiris d "
                           "on d.bordrono = h.bordrono where h.silindi = 0 and h.ht = 1 and %1")
                .arg(k.sql);
        // The four selects share one condition and its binds. They are joined with "union all"
        // because a plain "union" would merge two receipts of the same currency and amount into
        // one.
        SqlQuery q = m_dm.DbBaglanti.query(sql);
        q.bindAll(k.binds).exec();
        while (q.next())
            toplam[bosaTL(q.str(QStringLiteral("pb")))] += q.value(1).toDouble();
    }
    const QString bicim = QStringLiteral("###,##0.00");
    // `value` returns 0 for a currency without receipts, so all three are printed each time.
    return fmt::formatFloat(bicim, toplam.value(QStringLiteral("TL"))) + QStringLiteral(" TL #") +
           fmt::formatFloat(bicim, toplam.value(QStringLiteral("USD"))) + QStringLiteral(" USD #") +
           fmt::formatFloat(bicim, toplam.value(QStringLiteral("EUR"))) + QStringLiteral(" EUR ");
}

// Buyer fields of the newest of the given despatches; they are not merged across despatches. The
// select's column order is the index order the save relies on. Without a match all ten strings
// stay empty.
std::array<QString, 10> SSSFaturaService::basSatisMusteri(const QList<qint64>& sevkler)
{
    std::array<QString, 10> r;
    const ListeKosulu k = sayiListesiKosulu(QStringLiteral("hareketno"), sayiListesi(sevkler));
    if (k.bos())
        return r;
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select first 1 fb_carino, fb_musteri, fb_yetkili, fb_vergino, fb_vergidairesi, fb_tel, fb_semt, "
                       "fb_il, fb_ulke, fb_adres from sss_hr_bassevk where ") +
        k.sql + QStringLiteral(" order by tarih desc, hareketno desc"));
    q.bindAll(k.binds).exec();
    if (q.next())
        for (int i = 0; i < 10; ++i)
            r[size_t(i)] = q.value(i).toString().trimmed();
    return r;
}

// With `pTip` 1 the code is a stock code and the unit is found through its model; any other value
// takes the code as a model code.
QString SSSFaturaService::kodBirim(int pTip, const QString& pKod)
{
    const QString sql = pTip == 1 ? QStringLiteral("select m.olcu_birimi from sss_kr_stokkart k join sss_kr_modelkart m "
                                                   "on m.modelkod = k.modelkod where k.stokkod = :k")
                                  : QStringLiteral("select olcu_birimi from sss_kr_modelkart where modelkod = :k");
    const QString birim = TDm::kodDegeri(m_dm.DbBaglanti, sql, {{QStringLiteral("k"), pKod}}).toString().trimmed();
    // Same fallback unit as in `satirlar`, so a code without a unit reads alike in both places.
    return birim.isEmpty() ? QStringLiteral("Adet") : birim;
}

} // namespace talvo
