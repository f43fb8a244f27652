/*
 * Turns the typed filter into one grouped query, derives unit prices and totals per group and
 * writes the listed rows to a workbook. listele() collects conditions and bound values side by
 * side: filters on lines go into `where`, filters on sums into `having`, and the stock flag
 * decides the group columns. The select list, the fields of alanlar() and the values returned per
 * record depend on each other's order, so they have to be changed together. excelYaz() needs no
 * database and reads the filled table by field name.
 */
#include "invoicing/OzelFaturaEkraniService.h"

#include "core/Dm.h"
#include "invoicing/FormOrtak.h"
#include "shell/RaporKitabi.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/MemTable.h"
#include "platform/report/XlsxKitap.h"

namespace talvo {

namespace {

// Parses one end of the amount range. Text that is no number throws before the query is built, and
// the message quotes it.
double tutarOku(const QString& metin)
{
    double v = 0;
    if (!fmt::tryStrToFloat(metin.trimmed(), &v))
        throw Error(QStringLiteral("Tutar aralığı geçerli bir sayı değil: \"%1\"").arg(metin.trimmed()));
    return v;
}

} // namespace

// The code, not the text, is compared with bf.tip. "HEPSI" is the exception: ticked, it drops the
// kind condition altogether.
const QList<std::pair<QString, QString>>& OzelFaturaEkraniService::turler()
{
    static const QList<std::pair<QString, QString>> l{
        {QStringLiteral("HEPSI"), QStringLiteral("HEPSI")},    {QStringLiteral("Satis"), QStringLiteral("SF")},
        {QStringLiteral("SatisIade"), QStringLiteral("SI")},   {QStringLiteral("Alis"), QStringLiteral("AF")},
        {QStringLiteral("AlisIade"), QStringLiteral("AI")},    {QStringLiteral("İstasyon"), QStringLiteral("FSN")},
        {QStringLiteral("Üretim"), QStringLiteral("USN")},     {QStringLiteral("Fire"), QStringLiteral("FRN")}};
    return l;
}

// "Hepsi" has to stay first, because listele() leaves it out by position with mid(1).
const QStringList& OzelFaturaEkraniService::paraBirimleri()
{
    static const QStringList l{QStringLiteral("Hepsi"), QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR")};
    return l;
}

const QStringList& OzelFaturaEkraniService::drmler()
{
    static const QStringList l{QStringLiteral("Hepsi"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    return l;
}

void OzelFaturaEkraniService::alanlar(MemTable& mt)
{
    // The screen's constructor and each listing call this, so a table that already has fields is
    // left alone.
    if (mt.fieldCount() > 0)
        return;
    const QMetaType sayi(QMetaType::Double);
    const QString para = QStringLiteral("###,##0.00");
    const QString fiyat = QStringLiteral("###,##0.00000");
    mt.addField(QStringLiteral("SistemNo"), QMetaType(QMetaType::LongLong));
    mt.addField(QStringLiteral("FaturaNo"));
    mt.addField(QStringLiteral("Tip"));
    mt.addField(QStringLiteral("Tarih"), QMetaType(QMetaType::QDate), QStringLiteral("dd.mm.yyyy"));
    mt.addField(QStringLiteral("CariNo"));
    mt.addField(QStringLiteral("CariUnvan"));
    mt.addField(QStringLiteral("Miktar"), sayi, para);
    mt.addField(QStringLiteral("PB"));
    mt.addField(QStringLiteral("Bf1"), sayi, fiyat);
    mt.addField(QStringLiteral("Bf2"), sayi, fiyat);
    mt.addField(QStringLiteral("T1"), sayi, para);
    mt.addField(QStringLiteral("T2"), sayi, para);
    mt.addField(QStringLiteral("KdvOran"), sayi, para);
    mt.addField(QStringLiteral("KdvTutar"), sayi, para);
    mt.addField(QStringLiteral("TopTutar"), sayi, para);
    mt.addField(QStringLiteral("StokKod"));
    mt.addField(QStringLiteral("HesapNo"));
    mt.addField(QStringLiteral("HesapUnvan"));
    mt.addField(QStringLiteral("T1TopTutar"), sayi, para);
}

bool OzelFaturaEkraniService::listele(const OzelFaturaFiltre& f, MemTable& mt, const Adim& adim) const
{
    QVariantMap p;
    p.insert(QStringLiteral("trh1"), filtreTarihi(f.tarih1));
    p.insert(QStringLiteral("trh2"), filtreTarihi(f.tarih2));
    // The account condition follows a bare " and ", so GetCariKartFiltre() has to return a
    // complete condition, also for a user without limits.
    QString kosul = QStringLiteral(" and ") + m_dm.GetCariKartFiltre(QStringLiteral("bf.carino"));
    // Adds one bracket of alternatives with bound values. Codes SF and AF give " and (bf.tip =
    // :tip0 or bf.tip = :tip1)"; the number is the list size before the append, which keeps the
    // names distinct. An empty list adds nothing and so sets no limit.
    const auto veya = [&](const QString& kolon, const QStringList& degerler, const char* onek) {
        QStringList l;
        for (const QString& d : degerler) {
            const QString ad = QString::fromLatin1(onek) + QString::number(l.size());
            l << kolon + QStringLiteral(" = :") + ad;
            p.insert(ad, d);
        }
        if (!l.isEmpty())
            kosul += QStringLiteral(" and (") + l.join(QStringLiteral(" or ")) + u')';
    };
    if (!f.tipler.contains(QLatin1String("HEPSI"))) {
        // Going through turler() lets known codes in only. With nothing ticked the list stays
        // empty and all kinds are listed.
        QStringList kodlar;
        for (const auto& [ad, kod] : turler())
            if (f.tipler.contains(kod))
                kodlar << kod;
        veya(QStringLiteral("bf.tip"), kodlar, "tip");
    }
    // "Hepsi" does not lift the other ticks: together with "USD" it still lists USD lines alone.
    QStringList pbler;
    for (const QString& pb : paraBirimleri().mid(1))
        if (f.pbler.contains(pb))
            pbler << pb;
    veya(QStringLiteral("df.parabirimi"), pbler, "pb");
    if (f.stokVar) {
        // every piece is one prefix, taken as typed
        QStringList l;
        // "AB,CD" becomes two conditions with the values "AB%" and "CD%". An empty text still
        // yields one piece, whose value "%" fits any stock code that is not null.
        for (const QString& parca : f.modelKod.split(u',')) {
            const QString ad = QStringLiteral("model%1").arg(l.size());
            l << QStringLiteral("df.stokkod like :") + ad;
            p.insert(ad, parca + QLatin1Char('%'));
        }
        kosul += QStringLiteral(" and (") + l.join(QStringLiteral(" or ")) + u')';
    }

    // A condition that is true for each group, so the ones below can be appended with " and "
    // whether or not another came before.
    QString having = QStringLiteral("1=1");
    const auto var = [&](const char* d) { return f.drm.contains(QLatin1String(d)); };
    // 1 or 3 without 2 asks for sum(df.tutar) of at least 1, and 2 alone asks for sum(df.tcode) of
    // at least 1. 2 together with 1 or 3, or no tick at all, sets no limit.
    if (!var("Hepsi")) {
        if ((var("1") || var("3")) && !var("2"))
            having += QStringLiteral(" and sum(df.tutar) >= 1");
        else if (var("2") && !var("1") && !var("3"))
            having += QStringLiteral(" and sum(df.tcode) >= 1");
    }
    // The range is tested on the sums of a group, not on single lines, and includes both ends. One
    // of the two sums inside it is enough.
    if (f.tutarVar) {
        p.insert(QStringLiteral("tutar1"), tutarOku(f.tutar1));
        p.insert(QStringLiteral("tutar2"), tutarOku(f.tutar2));
        having += QStringLiteral(" and (sum(df.tutar) between :tutar1 and :tutar2 or sum(df.tcode) between :tutar1 and "
                                 ":tutar2)");
    }
    // The two placeholders keep the later columns at the same positions in both forms, so the
    // reading code below needs no second version. It recognises "---" as no account.
    const QString kirilim = f.stokVar ? QStringLiteral("df.stokkod, df.hesapno")
                                      : QStringLiteral("cast('---' as varchar(100)), cast('---' as varchar(50))");
    // Used for both `group by` and `order by`, so it has to name each selected column that is
    // neither summed nor a placeholder. An invoice with lines at two VAT rates gives two rows, one
    // below the other.
    QString grup = QStringLiteral("bf.sistemno, bf.faturano, bf.tip, bf.tarih, bf.carino, bf.fb_musteri, df.parabirimi, "
                                  "df.kdvoran");
    if (f.stokVar)
        grup += QStringLiteral(", df.stokkod, df.hesapno");
    const QString sql =
        QStringLiteral("select bf.sistemno, bf.faturano, bf.tip, bf.tarih, bf.carino, bf.fb_musteri, df.parabirimi, ") +
        kirilim +
        QStringLiteral(", sum(df.miktar), sum(df.tutar), sum(df.tcode), df.kdvoran, sum(df.kdvtutar), sum(df.toptutar) "
                       "from om_hr_basfatura bf join om_hr_detfatura df on df.sistemno = bf.sistemno "
                       "where bf.tarih between :trh1 and :trh2 and bf.silindi = 0") +
        kosul + QStringLiteral(" group by ") + grup + QStringLiteral(" having ") + having + QStringLiteral(" order by ") +
        grup;
    SqlQuery q = m_dm.DbBaglanti.query(sql);
    q.bindAll(p).exec();
    alanlar(mt);
    // Called per record. With a quantity of 4, sums of 100 and 20 and a VAT of 18, Bf1 is 25, Bf2
    // is 5 and T1TopTutar is 118. The unit prices are thus averages over the group.
    return listeyeOku(q, mt, adim, [&]() -> QVariantList {
        const double miktar = q.value(9).toDouble(), t1 = q.value(10).toDouble(), t2 = q.value(11).toDouble();
        const double kdv = q.value(13).toDouble();
        const QString cari = q.value(4).toString().trimmed();
        QString unvan = q.value(5).toString().trimmed();
        // The name written on the invoice comes first, and the account's name is looked up only
        // when that is blank.
        if (unvan.isEmpty())
            unvan = m_dm.GetCariUnvanList(cari);
        const QString hesap = q.value(8).toString();
        // a group without quantity has no unit prices
        return {q.value(0), q.value(1), q.value(2), q.value(3).toDate(), cari, unvan.left(50), miktar,
                q.value(6).toString().trimmed(), miktar != 0 ? t1 / miktar : 0.0, miktar != 0 ? t2 / miktar : 0.0,
                t1, t2, q.value(12).toDouble(), kdv, q.value(14).toDouble(), q.value(7).toString(), hesap,
                hesap == QLatin1String("---") ? QString() : m_dm.GetTumHesapPlani(hesap), t1 + kdv};
    });
}

QString OzelFaturaEkraniService::excelYolu(const QString& veriYolu)
{
    // Joined without a separator, so `veriYolu` has to end with one.
    return veriYolu + QStringLiteral("OzelFaturaEkrani.xlsx");
}

bool OzelFaturaEkraniService::excelYaz(const MemTable& mt, const QString& yol, const Adim& adim)
{
    const QString tutar = QStringLiteral("#,##0.00");
    report::XlsxKitap k;
    kitapCercevesi(k, QStringLiteral("OZEL FATURA EKRANI"), 3, 18, 18, 10);
    k.kalin(2, 0, 2, 18);
    k.yaziBoyu(0, 0, 0, 18, 10);
    // The order here is the column order of the sheet. The index tests in the loop (0, 3, 6, 8 to
    // 14, 17) and kToplamlar rely on it, so a field put in between shifts them all.
    static const char* const kAlanlar[] = {"SistemNo", "FaturaNo", "Tip",      "Tarih",    "CariNo",   "CariUnvan",
                                           "Miktar",   "PB",       "Bf1",      "Bf2",      "T1",       "T2",
                                           "KdvOran",  "KdvTutar", "TopTutar", "StokKod",  "HesapUnvan", "T1TopTutar"};
    for (int c = 0; c < 18; ++c)
        k.metin(2, c, c == 7 ? QStringLiteral("Pb") : QString::fromLatin1(kAlanlar[c]));
    // 0-based columns of the six totals: G, K, L, N, O, R
    static const int kToplamlar[] = {6, 10, 11, 13, 14, 17};
    double toplam[6] = {0, 0, 0, 0, 0, 0};
    // After the loop `s` is the row below the last record, where the totals go; without records
    // they stand directly under the headers.
    int s = 3;
    for (int i = 0; i < mt.visibleCount(); ++i, ++s) {
        if (adim && !adim(i, mt.visibleCount()))
            return false;
        // Turns the visible position into the table row, so the sheet follows the visible rows and
        // their order.
        const int r = mt.visibleRow(i);
        k.yaziBoyu(s, 0, s, 18, 8);
        for (int c = 0; c < 18; ++c) {
            const QVariant v = mt.value(r, QString::fromLatin1(kAlanlar[c]));
            if (c == 0)
                k.sayi(s, c, v.toLongLong(), QStringLiteral("0"));
            else if (c == 3) {
                // An invalid date leaves the cell empty.
                if (v.toDate().isValid())
                    k.tarih(s, c, v.toDate());
            } else if (c == 12)
                k.sayi(s, c, v.toDouble(), QStringLiteral("#,##0"));
            else if (c == 6 || (c >= 8 && c <= 14 && c != 12) || c == 17)
                k.sayi(s, c, v.toDouble(), tutar);
            else
                k.metin(s, c, v.toString());
        }
        // Added up here, so the totals row holds plain numbers and not formulas.
        for (int t = 0; t < 6; ++t)
            toplam[t] += mt.value(r, QString::fromLatin1(kAlanlar[kToplamlar[t]])).toDouble();
    }
    k.yaziBoyu(s, 0, s, 18, 10);
    k.kalin(s, 0, s, 18);
    for (int t = 0; t < 6; ++t)
        k.sayi(s, kToplamlar[t], toplam[t], tutar);
    kitabiYerineYaz(k, yol);
    return true;
}

} // namespace talvo
