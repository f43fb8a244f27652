/*
 * Reads the open work of station movements and production orders into a memory table, offers
 * distinct values of the same result for pick lists, and writes a result out as a workbook. A
 * refresh goes from the filter through kosullar and govde to the query text, with the bound values
 * gathered in one map that has to be complete before the query runs. Fetched rows get three
 * looked-up values from per-refresh caches, and the table is replaced only once all rows are in.
 * The fixed column order of alanlar ties the SQL, the row positions and the table together.
 */
#include "production/UretimOzelService.h"

#include "core/Dm.h"
#include "core/SqlText.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/MemTable.h"
#include "platform/report/XlsxKitap.h"

#include <QMap>

#include <QHash>

namespace talvo {

namespace {

} // namespace

// Order rows carry the fixed station "Uretim Emri" and the fixed subcontractor "YONETIM", so these
// two filters are answered here and not in SQL. Either one naming its fixed value is enough:
// stations {PAKET} with subcontractors "A01, YONETIM" still bring the order rows in, while
// stations {PAKET} alone leave them out. Both comparisons are case-sensitive.
bool UretimOzelService::emirlerKatilir(const UretimOzelFiltresi& f)
{
    if (!f.istasyonlar && !f.fasoncu)
        return true;
    const bool istasyonda = f.istasyonlar && f.istasyonlar->contains(QStringLiteral("Uretim Emri"));
    bool yonetim = false;
    if (f.fasoncu)
        for (const QString& p : f.fasoncu->split(u','))
            yonetim = yonetim || p.trimmed() == QLatin1String("YONETIM");
    return istasyonda || yonetim;
}

// The first thirty names match the select lists in govde one by one and become the column names of
// its union; yenile appends the last three. Moving a name also affects those select lists, the row
// positions read in yenile, the count 30 and the Order By numbers in sorgu.
QStringList UretimOzelService::alanlar()
{
    return {QStringLiteral("FasoncuKod"), QStringLiteral("Tarih"),     QStringLiteral("PlanlananTarih"),
            QStringLiteral("HareketNo"),  QStringLiteral("Bf"),        QStringLiteral("Pb"),
            QStringLiteral("SiraNo"),     QStringLiteral("Miktar"),    QStringLiteral("StokKod"),
            QStringLiteral("ModelKod"),   QStringLiteral("IstasyonNo"), QStringLiteral("KokuENo"),
            QStringLiteral("NitelikVeri1"), QStringLiteral("NitelikVeri2"), QStringLiteral("NitelikVeri3"),
            QStringLiteral("NitelikVeri4"), QStringLiteral("NitelikVeri5"), QStringLiteral("CinsKod"),
            QStringLiteral("StokUnvan"),  QStringLiteral("Tutar"),     QStringLiteral("Ok1"),
            QStringLiteral("Ok2"),        QStringLiteral("Ok3"),       QStringLiteral("Ok4"),
            QStringLiteral("Ok5"),        QStringLiteral("Resim"),     QStringLiteral("Aciklama"),
            QStringLiteral("Tema"),       QStringLiteral("Sezon"),     QStringLiteral("Kategori"),
            QStringLiteral("Istasyon2"),  QStringLiteral("Rpt"),       QStringLiteral("UETarih")};
}

// The text is appended to an existing Where part, so each piece starts with " and". govde calls
// this for both halves of the union with the same map: t1, t2, p1 and p2 are then inserted twice
// with equal values, and one binding serves both halves.
QString UretimOzelService::kosullar(const UretimOzelFiltresi& f, bool istasyon, const QString& kart,
                                    QVariantMap& b) const
{
    // header `b`, line `d`; dates as parameters, typed codes by the GetFilter rule
    QString k;
    if (f.tarih) {
        k += QStringLiteral(" and b.tarih between :t1 and :t2");
        b.insert(QStringLiteral("t1"), f.tarih->first);
        b.insert(QStringLiteral("t2"), f.tarih->second);
    }
    if (f.planlanan) {
        k += QStringLiteral(" and b.planlanantarih between :p1 and :p2");
        b.insert(QStringLiteral("p1"), f.planlanan->first);
        b.insert(QStringLiteral("p2"), f.planlanan->second);
    }
    if (f.cins)
        k += QStringLiteral(" and") + TDm::GetFilter(kart + QStringLiteral(".cinskod"), *f.cins);
    // Subcontractor and station narrow the station half only; for the order half emirlerKatilir
    // has already decided.
    if (istasyon && f.fasoncu)
        k += QStringLiteral(" and") + TDm::GetFilter(QStringLiteral("b.fasoncukod"), *f.fasoncu);
    // An absent station list sets no condition, but a list that is present and empty has to match
    // nothing, hence the false condition.
    if (istasyon && f.istasyonlar)
        k += f.istasyonlar->isEmpty() ? QStringLiteral(" and 1=0") : sqlAndIn(QStringLiteral("b.istasyonno"), *f.istasyonlar);
    if (f.model)
        k += QStringLiteral(" and") + TDm::GetFilter(QStringLiteral("d.modelkod"), *f.model);
    if (f.stok)
        k += QStringLiteral(" and") + TDm::GetFilter(QStringLiteral("d.stokkod"), *f.stok);
    // Here an empty list means no restriction, unlike the station list above. value(i) also gives
    // an empty list for a slot that was not filled.
    for (int i = 0; i < 5; ++i)
        if (!f.ozelKodlar.value(i).isEmpty())
            k += sqlAndIn(QStringLiteral("%1.ok%2").arg(kart).arg(i + 1), f.ozelKodlar.value(i));
    const QList<QPair<const char*, const QStringList*>> digerleri{{"tema", &f.tema}, {"sezon", &f.sezon}, {"kategori", &f.kategori}};
    for (const auto& [kolon, degerler] : digerleri)
        if (!degerler->isEmpty())
            k += sqlAndIn(kart + QLatin1Char('.') + QLatin1String(kolon), *degerler);
    return k;
}

// Both halves of the union must deliver the same thirty columns in the same order, since they are
// named by position afterwards. The station half inner-joins sss_kr_stokistasyon for the price, so
// a line whose stock code has no entry for its station yields no row. The order half has no such
// join and puts 0 and 'TL' in the price columns.
QString UretimOzelService::govde(const UretimOzelFiltresi& f, QVariantMap& b) const
{
    const QString kart = f.modelBazli ? QStringLiteral("m") : QStringLiteral("s");
    // With miktar 100, bmiktar 60 and firemiktar 5, acik is 35 and kalan is 40. Station rows show
    // and test acik but multiply the price by kalan, so a price of 2 gives quantity 35 and amount
    // 80. Order rows show and test kalan.
    const QString acik = QStringLiteral("(d.miktar-(coalesce(d.bmiktar, 0)+coalesce(d.firemiktar, 0)))");
    const QString kalan = QStringLiteral("(d.miktar-coalesce(d.bmiktar, 0))");
    QString sql;
    if (!f.modelBazli) {
        // One arg call with several values replaces the markers in a single pass; chained calls
        // would also replace a %1 that came in with a filter value. The test keeps quantities of
        // at least 1 in either direction: 0.5 drops out, -3 stays.
        sql = QStringLiteral(
                  "Select b.fasoncukod, b.tarih, b.planlanantarih, b.hareketno, si.tutar, si.pb, d.sirano, %1, d.stokkod, "
                  "s.modelkod, b.istasyonno, d.kokueno, s.nitelikveri1, s.nitelikveri2, s.nitelikveri3, s.nitelikveri4, "
                  "s.nitelikveri5, s.cinskod, s.unvan, %2*si.tutar, s.ok1, s.ok2, s.ok3, s.ok4, s.ok5, s.resim, "
                  "b.aciklama, s.tema, s.sezon, s.kategori From tek_hr_basistasyonhareket b Join "
                  "tek_hr_detistasyonhareket d On d.hareketno=b.hareketno Join sss_kr_stokkart s On s.stokkod=d.stokkod "
                  "Join sss_kr_stokistasyon si On si.stokkod=d.stokkod and si.istasyonkod=b.istasyonno Where "
                  "coalesce(b.silindi, 0)=0 and (%1>=1 or %1<=-1)%3")
                  .arg(acik, kalan, kosullar(f, true, kart, b));
        // Unlike the station half, this one keeps only positive remainders, from 1 upwards.
        if (emirlerKatilir(f))
            sql += QStringLiteral(
                       " Union All Select 'YONETIM', b.tarih, b.planlanantarih, b.uretimemrino, 0, 'TL', d.sirano, %1, "
                       "d.stokkod, s.modelkod, 'Uretim Emri', b.uretimemrino, s.nitelikveri1, s.nitelikveri2, "
                       "s.nitelikveri3, s.nitelikveri4, s.nitelikveri5, s.cinskod, s.unvan, 0, s.ok1, s.ok2, s.ok3, "
                       "s.ok4, s.ok5, s.resim, b.aciklama, s.tema, s.sezon, s.kategori From tek_hr_basuretimemri b Join "
                       "tek_hr_deturetimemri d On d.uretimemrino=b.uretimemrino Join sss_kr_stokkart s On "
                       "s.stokkod=d.stokkod Where coalesce(b.silindi, 0)=0 and %1>=1%2")
                       .arg(kalan, kosullar(f, false, kart, b));
    } else {
        const QString mKolonlar = QStringLiteral("m.cinskod, m.unvan, m.ok1, m.ok2, m.ok3, m.ok4, m.ok5, m.resim");
        // The open test applies to each line before summing, so lines of 0.5, 3 and 4 at one price
        // give 7. Price and currency are group keys: a model whose stock codes cost 5 and 6 at the
        // station yields two rows for the same document. The blanks only hold the places of stock
        // code and attributes, which have no single value at this level.
        sql = QStringLiteral(
                  "Select b.fasoncukod, b.tarih, b.planlanantarih, b.hareketno, si.tutar, si.pb, 0, sum(%1), ' ', "
                  "m.modelkod, b.istasyonno, d.kokueno, ' ', ' ', ' ', ' ', ' ', m.cinskod, m.unvan, sum(%2*si.tutar), "
                  "m.ok1, m.ok2, m.ok3, m.ok4, m.ok5, m.resim, b.aciklama, s.tema, s.sezon, s.kategori From "
                  "tek_hr_basistasyonhareket b Join tek_hr_detistasyonhareket d On d.hareketno=b.hareketno Join "
                  "sss_kr_stokkart s On s.stokkod=d.stokkod Join sss_kr_modelkart m On m.modelkod=s.modelkod Join "
                  "sss_kr_stokistasyon si On si.stokkod=d.stokkod and si.istasyonkod=b.istasyonno Where "
                  "coalesce(b.silindi, 0)=0 and (%1>=1 or %1<=-1)%3 Group By b.fasoncukod, b.tarih, b.planlanantarih, "
                  "b.hareketno, si.tutar, si.pb, m.modelkod, b.istasyonno, d.kokueno, %4, b.aciklama, s.tema, s.sezon, "
                  "s.kategori")
                  .arg(acik, kalan, kosullar(f, true, kart, b), mKolonlar);
        if (emirlerKatilir(f))
            sql += QStringLiteral(
                       " Union All Select 'YONETIM', b.tarih, b.planlanantarih, b.uretimemrino, 0, 'TL', 0, sum(%1), ' ', "
                       "m.modelkod, 'Uretim Emri', b.uretimemrino, ' ', ' ', ' ', ' ', ' ', m.cinskod, m.unvan, 0, m.ok1, "
                       "m.ok2, m.ok3, m.ok4, m.ok5, m.resim, b.aciklama, s.tema, s.sezon, s.kategori From "
                       "tek_hr_basuretimemri b Join tek_hr_deturetimemri d On d.uretimemrino=b.uretimemrino Join "
                       "sss_kr_stokkart s On s.stokkod=d.stokkod Join sss_kr_modelkart m On m.modelkod=s.modelkod Where "
                       "coalesce(b.silindi, 0)=0 and %1>=1%2 Group By b.tarih, b.planlanantarih, b.uretimemrino, "
                       "m.modelkod, %3, b.aciklama, s.tema, s.sezon, s.kategori")
                       .arg(kalan, kosullar(f, false, kart, b), mKolonlar);
    }
    return sql;
}

QString UretimOzelService::sorgu(const UretimOzelFiltresi& f, QVariantMap& b) const
{
    // The sort numbers are column positions: 11 is IstasyonNo, 1 FasoncuKod, 10 ModelKod and 9
    // StokKod.
    return QStringLiteral("Select * From (%1) x (%2) Order By 11, 1, 10, 9").arg(govde(f, b), alanlar().mid(0, 30).join(u','));
}

// Wraps the same union as the refresh, so a list offers only values from rows that pass the
// filter. By model the stock code is a blank that trims to nothing, so a StokKod list comes back
// empty unless the filter is by line.
QStringList UretimOzelService::listeDegerleri(const UretimOzelFiltresi& f, const QString& alan) const
{
    // the names of the result's columns are a fixed list
    static const QStringList izinli{QStringLiteral("IstasyonNo"), QStringLiteral("FasoncuKod"),
                                    QStringLiteral("ModelKod"), QStringLiteral("StokKod")};
    // The column name goes into the SQL as text because a name can't be bound, so anything but
    // these four exact spellings is refused before a query is made.
    if (!izinli.contains(alan))
        throw Error(QStringLiteral("Bilinmeyen alan: %1").arg(alan));
    QVariantMap b;
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral("Select Distinct Trim(x.%1) From (%2) x (%3) Where Trim(x.%1)<>'' "
                                                      "Order By 1")
                                           .arg(alan, govde(f, b), alanlar().mid(0, 30).join(u',')));
    q.bindAll(b).exec();
    QStringList l;
    while (q.next())
        l << q.value(0).toString();
    return l;
}

// The aggregate returns one row even when no line has this root order; its minimum is then null,
// which coalesce turns into 0.
qint64 UretimOzelService::KesimHareketNo(qint64 kokuENo) const
{
    // the lines alone: a deleted movement counts too
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("Select coalesce(min(hareketno), 0) From tek_hr_detistasyonhareket Where kokueno=:k"),
                {{QStringLiteral("k"), kokuENo}})
        .toLongLong();
}

bool UretimOzelService::yenile(const UretimOzelFiltresi& f, MemTable& mt, const Ilerleme& ilerleme)
{
    QVariantMap b;
    const QString sql = sorgu(f, b);
    // Emptying the caches lets this refresh see stations, orders and dates changed since the last
    // one; they fill again as rows come in.
    m_istasyon.clear();
    m_rpt.clear();
    m_ueTarih.clear();
    SqlQuery q = m_dm.DbBaglanti.query(sql);
    q.bindAll(b).exec();
    QList<QVariantList> satirlar;
    while (q.next()) {
        // Asked when 0, 500, 1000 and so on rows are in, so a cancel takes effect at the next
        // multiple of 500. Until the loop ends the rows exist only in satirlar.
        if (ilerleme && satirlar.size() % 500 == 0 && !ilerleme(int(satirlar.size()), 0))
            return false;   // a cancel keeps the previous result
        QVariantList satir;
        for (int i = 0; i < 30; ++i) {
            const QVariant v = q.value(i);
            // Text is trimmed before it serves as a look-up key below, so a padded code and its
            // plain form share one cache entry.
            satir << (v.typeId() == QMetaType::QString ? QVariant(v.toString().trimmed()) : v);
        }
        const QString cins = satir.at(17).toString(), istasyon = satir.at(10).toString();
        // The values must follow in the order Istasyon2, Rpt, UETarih, because the row is appended
        // by position.
        satir << IstasyonSiraNo(cins, istasyon) << RptSayi(satir.at(9).toString()) << UETarih(satir.at(11).toLongLong());
        satirlar << satir;
    }
    mt.beginUpdate();
    mt.clear();
    for (const QVariantList& satir : std::as_const(satirlar))
        mt.appendRow(satir);
    mt.endUpdate();
    return true;
}

// The newline in the key keeps pairs apart that would otherwise run together, such as A with BC
// and AB with C. A station without a number is cached under its plain name too, so a miss isn't
// queried again.
QString UretimOzelService::IstasyonSiraNo(const QString& cinsKod, const QString& istasyon)
{
    const QString anahtar = cinsKod + QLatin1Char('\n') + istasyon;
    if (const auto it = m_istasyon.constFind(anahtar); it != m_istasyon.cend())
        return *it;
    const QVariant no = m_dm.DbBaglanti.scalar(
        QStringLiteral("Select istasyonno From tek_pr_istasyon Where cinskod=:c and istasyon=:i"),
        {{QStringLiteral("c"), cinsKod}, {QStringLiteral("i"), istasyon}});
    const QString etiket =
        no.isValid() ? QStringLiteral("%1-%2").arg(no.toInt(), 2, 10, QLatin1Char('0')).arg(istasyon) : istasyon;
    m_istasyon.insert(anahtar, etiket);
    return etiket;
}

// Counts orders, not lines: a model on three lines of one order and one line of another gives 2.
// Only the line table is read, so the header's silindi flag plays no part.
int UretimOzelService::RptSayi(const QString& modelKod)
{
    if (const auto it = m_rpt.constFind(modelKod); it != m_rpt.cend())
        return *it;
    const int n = m_dm.DbBaglanti
                      .scalar(QStringLiteral("Select count(Distinct uretimemrino) From tek_hr_deturetimemri Where "
                                             "modelkod=:m"),
                              {{QStringLiteral("m"), modelKod}})
                      .toInt();
    m_rpt.insert(modelKod, n);
    return n;
}

// The fallback covers both an order that isn't found and one whose date is empty, and it is cached
// like a real date.
QDate UretimOzelService::UETarih(qint64 kokuENo)
{
    if (const auto it = m_ueTarih.constFind(kokuENo); it != m_ueTarih.cend())
        return *it;
    const QVariant t = m_dm.DbBaglanti.scalar(
        QStringLiteral("Select tarih From tek_hr_basuretimemri Where uretimemrino=:u"), {{QStringLiteral("u"), kokuENo}});
    const QDate d = t.isValid() && t.toDate().isValid() ? t.toDate() : QDate(2019, 1, 1);
    m_ueTarih.insert(kokuENo, d);
    return d;
}

QString UretimOzelService::excel(const MemTable& mt, const QString& dosya)
{
    report::XlsxKitap k;
    const QString bicim = QStringLiteral("#,##0.00");
    k.metin(0, 3, QStringLiteral("URETIM OZEL"));
    k.birlestir(0, 0, 0, 15);
    k.kalin(0, 0, 0, 15);
    k.yaziBoyu(0, 0, 0, 15, 10);
    k.ortala(0, 3);
    k.ortala(1, 1);
    k.satirYuksekligi(0, 10);
    for (int c = 0; c < 15; ++c)
        k.sutunGenisligi(c, 10);
    const QStringList basliklar{QStringLiteral("TARIH"),     QStringLiteral("PLANLANAN TARIH"), QStringLiteral("ÜRETİM EMRİ TARIH"),
                                QStringLiteral("ISTASYON"),  QStringLiteral("FASONCU"),         QStringLiteral("MODELKOD"),
                                QStringLiteral("STOKKOD"),   QStringLiteral("STOKUNVAN"),       QStringLiteral("MIKTAR"),
                                QStringLiteral("OK1"),       QStringLiteral("OK2"),             QStringLiteral("OK3"),
                                QStringLiteral("OK4"),       QStringLiteral("BF"),              QStringLiteral("TUTAR"),
                                QStringLiteral("AÇIKLAMA")};
    for (int c = 0; c < basliklar.size(); ++c)
        k.metin(2, c, basliklar.at(c));
    k.kalin(2, 0, 2, 15);
    const auto tarih = [](const QVariant& v) { return v.toDate().toString(QStringLiteral("dd.MM.yyyy")); };
    double miktar = 0;
    QMap<QString, double> tutarlar;   // per currency: amounts of different currencies are never added
    // Results start in row 3, below the title in row 0 and the headers in row 2.
    int satir = 3;
    for (int r = 0; r < mt.rowCount(); ++r, ++satir) {
        const auto v = [&](const char* f) { return mt.value(r, QLatin1String(f)); };
        k.metin(satir, 0, tarih(v("Tarih")));
        k.metin(satir, 1, tarih(v("PlanlananTarih")));
        k.metin(satir, 2, tarih(v("UETarih")));
        const char* metinler[] = {"IstasyonNo", "FasoncuKod", "ModelKod", "StokKod", "StokUnvan"};
        for (int i = 0; i < 5; ++i)
            k.metin(satir, 3 + i, v(metinler[i]).toString());
        k.sayi(satir, 8, v("Miktar").toDouble(), bicim);
        // The temporary made by toLatin1 lives until the statement ends, so the pointer stays
        // valid while v reads it.
        for (int i = 0; i < 4; ++i)
            k.metin(satir, 9 + i, v(QStringLiteral("Ok%1").arg(i + 1).toLatin1().constData()).toString());
        k.sayi(satir, 13, v("Bf").toDouble(), bicim);
        k.sayi(satir, 14, v("Tutar").toDouble(), bicim);
        k.metin(satir, 15, v("Aciklama").toString());
        k.yaziBoyu(satir, 0, satir, 15, 8);
        miktar += v("Miktar").toDouble();
        // An empty currency counts as TL and so joins the total that the order rows feed with
        // their zero amounts.
        const QString pb = v("Pb").toString().isEmpty() ? QStringLiteral("TL") : v("Pb").toString();
        tutarlar[pb] += v("Tutar").toDouble();
    }
    // satir now stands one past the last result: two results fill rows 3 and 4, and the totals
    // start in row 5.
    k.sayi(satir, 8, miktar, bicim);
    if (tutarlar.size() <= 1) {
        k.sayi(satir, 14, tutarlar.isEmpty() ? 0.0 : tutarlar.first(), bicim);
        k.kalin(satir, 0, satir, 15);
        k.yaziBoyu(satir, 0, satir, 15, 10);
    } else {
        // The map iterates in key order, and the first currency shares the row of the quantity
        // total. EUR and TL after two results land in rows 5 and 6, each with its code in the last
        // column.
        for (auto it = tutarlar.cbegin(); it != tutarlar.cend(); ++it, ++satir) {
            k.sayi(satir, 14, it.value(), bicim);
            k.metin(satir, 15, it.key());
            k.kalin(satir, 0, satir, 15);
            k.yaziBoyu(satir, 0, satir, 15, 10);
        }
    }
    return k.kaydet(dosya);
}

} // namespace talvo
