/*
 * Reads the end-of-day figures from the database for the printed report and for the short summary.
 * Typed codes first pass through yetkiliKodlar, which holds them against the same queries the
 * pickers use; the results become bound conditions in the statements. For the report, topla joins
 * the brought-forward cash, one large union over all sections, the payments of each sale and, on
 * request, the sales totals, and writes them to a memory table and a result structure. For the
 * summary, ozet runs eight smaller statements and adds them up per currency. Both read under a
 * snapshot, convert with the rates in the filter and count missing rates instead of guessing them.
 */
#include "reports/GunSonuService.h"

#include "core/Dm.h"
#include "core/SqlText.h"
#include "platform/Format.h"
#include "platform/MemTable.h"
#include "platform/SnapshotRead.h"
#include "reports/FinansRaporTaban.h"
#include "reports/FinansRaporu.h"

#include <QScopeGuard>
#include <QSet>

namespace talvo {

namespace {

int pbIndeksi(const QString& pb)
{
    // Gives -1 for a currency outside the four, and callers must test for that before indexing.
    // The position is also the index into the rate arrays and the totals, so the order of the list
    // has to stay TL, USD, EUR, GBP as in those arrays.
    return int(kDortParaBirimi.indexOf(pb));
}

// Bound values under names of their own, so the parts of one union never share one.
class Baglayici {
public:
    // Holds a reference to the caller's map, which must outlive the binder and be the one bound to
    // the finished statement.
    explicit Baglayici(QVariantMap& p) : m_p(p) {}
    QString operator()(const QVariant& v)
    {
        // The name comes from the number of values already held: g0 in an empty map, then g1. This
        // stays unique as long as values are only added to the map and never removed.
        const QString ad = QStringLiteral("g%1").arg(m_p.size());
        m_p.insert(ad, v);
        return u':' + ad;
    }
    // "col in (:a,:b)"; no code at all matches nothing.
    QString icinde(const QString& kolon, const QStringList& kodlar)
    {
        // An empty "in ()" is not valid SQL, and leaving the condition out would select
        // everything. So a filter whose codes all fell away yields no rows.
        if (kodlar.isEmpty())
            return QStringLiteral("1=0");
        QStringList adlar;
        for (const QString& k : kodlar)
            adlar << (*this)(k);
        return kolon + QStringLiteral(" in (") + adlar.join(u',') + u')';
    }

private:
    QVariantMap& m_p;
};

// The whole days of a range: [ilk, son + 1).
QString gunler(Baglayici& b, const QString& kolon, const QDate& ilk, const QDate& son)
{
    // The upper bound is the day after the last one, exclusive, so entries with a time of day on
    // the last day still count: 1 to 3 March becomes >= 1 March and < 4 March. Each placeholder
    // carries the name its own value was stored under, so it doesn't matter which argument is
    // evaluated first.
    return QStringLiteral(" and (%1 >= %2 and %1 < %3)").arg(kolon, b(ilk), b(son.addDays(1)));
}

// Tells anaSorgu which filter narrows a part. It is separate from the section number, as sections
// 5 and 6 both take the depot filter.
enum Parcasi { Yok, Kasa, Cek, Banka, Kart, Depo };

// One part of the main statement.
struct Parca {
    // Indexes kBolumler, and for sections 1 to 4 also kTurler, so a new section needs its entry
    // there.
    int bolum;
    const char* grup2;
    const char* hareketno;
    const char* detkod;
    const char* miktar;
    const char* tutar;
    const char* kaynak;       // tables and join
    bool satirdan;            // aciklama and parabirimi of the lines (vouchers)
    const char* once;         // before the fragments
    // The filter conditions are inserted between the two texts `once` and `sonra`, so both must be
    // empty or begin with " and ".
    Parcasi parca;
    const char* sonra;        // after the fragments
};

// Each source text already ends inside its where clause, on the join condition, so that further
// conditions can simply be appended with " and ". Header and lines always carry the aliases bs and
// ds, which the shared conditions rely on.
const char* const kFis = " From om_hr_basfis bs,om_hr_detfis ds  Where bs.hareketno=ds.hareketno ";
const char* const kCek = " From om_hr_bascek bs,om_hr_detcekgiris ds  Where bs.bordrono=ds.bordrono ";
const char* const kSenet = " From om_hr_bassenet bs,om_hr_detsenetgiris ds  Where bs.bordrono=ds.bordrono ";
const char* const kDrm = " and (bs.drm=1 or bs.drm=2) ";

// A cash or bank part: its vouchers' lines, debits and credits apart.
Parca fisParcasi(int bolum, Parcasi parca, bool borc)
{
    // Credits are negated here, and the sign is all that later tells them apart: topla books
    // positive amounts as collections and negative ones as payments. The account serves as both
    // group and detail code.
    return {bolum, "ds.hesapno", "bs.originid", "ds.hesapno", "0", borc ? "sum(ds.borctutar)" : "0-sum(ds.alacaktutar)",
            kFis, true, "", parca,
            borc ? " and (bs.drm=1 or bs.drm=2) and ds.borctutar > 0 "
                 : " and (bs.drm=1 or bs.drm=2) and ds.alacaktutar > 0 "};
}

// A cheque or note part of the bordros of one kind (`tip`): one into the portfolio counts for
// the card it went to, one out of it, negative, for the card it came from.
Parca bordroParcasi(const char* kaynak, const char* tip, bool giris)
{
    // Direction swaps the two card columns and the sign together. A bordro of 250 coming in is
    // listed under the card it went to with 250; one going out is listed under the card it came
    // from with -250.
    return {2, giris ? "bs.gittigikartno" : "bs.geldigikartno", "bs.bordrono", giris ? "bs.geldigikartno" : "bs.gittigikartno",
            "0", giris ? "sum(ds.tutar)" : "0-sum(ds.tutar)", kaynak, false, tip, Cek, kDrm};
}

// Fifteen selects with the same columns in the same order, as the union needs. Their sequence here
// has no effect on the report, because the joined statement has its own Order By. Returns in
// section 6 carry negative quantities and amounts.
const Parca kParcalar[] = {
    fisParcasi(1, Kasa, true),
    fisParcasi(1, Kasa, false),
    bordroParcasi(kCek, " and (bs.cektip = 4) and bs.silindi=0 ", true),
    bordroParcasi(kSenet, " and (bs.senettip = 4) and bs.silindi=0 ", true),
    bordroParcasi(kCek, " and (bs.cektip = 0) and bs.silindi=0 ", true),
    bordroParcasi(kCek, " and (bs.cektip = 9) and bs.silindi=0 ", false),
    bordroParcasi(kCek, " and (bs.cektip = 1) and bs.silindi=0 ", false),
    bordroParcasi(kSenet, " and (bs.senettip = 0) and bs.silindi=0 ", true),
    bordroParcasi(kSenet, " and (bs.senettip = 9) and bs.silindi=0 ", false),
    bordroParcasi(kSenet, " and (bs.senettip = 1) and bs.silindi=0 ", false),
    fisParcasi(3, Banka, true),
    fisParcasi(3, Banka, false),
    // card collections carry no deleted-row condition: a removed one goes with its instalments
    {4, "bs.kkportfoyno", "bs.islemno", "bs.carino", "0", "sum(ds.tutar)",
     " From om_hr_baskkodeme bs,om_hr_detkkodeme ds  Where bs.islemno=ds.islemno ", false, "", Kart, kDrm},
    {5, "bs.depokod", "bs.hareketno", "bs.carino", "sum(ds.miktar)", "sum(ds.toptutar)",
     " From sss_hr_bassevk bs,sss_hr_detsevk ds  Where bs.hareketno=ds.hareketno ", false, " and bs.silindi=0 ", Depo, ""},
    {6, "bs.depokod", "bs.hareketno", "bs.carino", "0-sum(ds.miktar)", "0-sum(ds.toptutar)",
     " From sss_hr_bassevkiade bs,sss_hr_detsevkiade ds  Where bs.hareketno=ds.hareketno ", false, " and bs.silindi=0 ", Depo,
     ""},
};

// Both arrays are indexed by section number, hence the empty first entry. The words in kTurler are
// also parts of field names, so they must match the ones used in alanlar.
const char* const kBolumler[] = {"", "1-KASA", "2-ÇEK", "3-BANKA", "4-KREDİ KARTI", "5-SATIŞ", "6-SATIŞ İADE"};
const char* const kTurler[] = {"", "Nakit", "Cek", "Havale", "KK"};

QString kes(const QString& s, int en)
{
    return s.left(en);
}

QString magazaKosulu(Baglayici& b, const QStringList& magazalar)
{
    // No stores means no condition, the opposite of icinde, where an empty list matches nothing.
    // The alternatives are bracketed because "or" binds more weakly than the "and" conditions
    // around them.
    if (magazalar.isEmpty())
        return {};
    QStringList k;
    for (const QString& m : magazalar)
        k << QStringLiteral("bs.magaza_kod = ") + b(m);
    return QStringLiteral(" and (") + k.join(QStringLiteral(" or ")) + u')';
}

} // namespace

QString gunSonuKasaMetni(double v)
{
    return fmt::formatFloat(QStringLiteral("###,###.00"), v);
}

// ---- pickers and rights ------------------------------------------------------------------

QString GunSonuService::secimKolonu(GunSonuSecim s)
{
    // The name has to be a column selected by secimSorgusu for the same kind, since yetkiliKodlar
    // uses it to filter that query as a derived table.
    return s == GunSonuSecim::Depo ? QStringLiteral("DepoKod") : QStringLiteral("HesapNo");
}

QString GunSonuService::secimSorgusu(GunSonuSecim s) const
{
    // The user's rights are part of the query itself. As this text feeds both the picker and the
    // check in yetkiliKodlar, a typed code can never reach further than a picked one.
    const auto hesap = [](const char* desen, const QString& yetki) {
        return QStringLiteral("select hesapno,Unvan From om_kr_hesapplani where hesapno like (") +
               sqlQuote(QLatin1String(desen)) + QStringLiteral(") and flgalt=1 and ") + yetki + QStringLiteral(" and aktif=1");
    };
    switch (s) {
    case GunSonuSecim::Depo:
        return QStringLiteral("select DepoKod From sss_kr_depo where 1=1 and ") + m_dm.DepoYetkim;
    case GunSonuSecim::Kasa:
        return hesap("100%", m_dm.GetKasaKartFiltre(QStringLiteral("hesapno")));
    case GunSonuSecim::Banka:
        return hesap("102%", m_dm.GetBankaKartFiltre(QStringLiteral("hesapno")));
    case GunSonuSecim::KrediKarti:
        return hesap("%108.%", m_dm.KartYetkim(m_dm.glbKullaniciAdi, QStringLiteral("POSCIHAZI")));
    case GunSonuSecim::Cek:
        // Cheque and note portfolios are offered together, as the cheque section of the report
        // covers both kinds of document.
        return QStringLiteral("select hesapno,Unvan From om_kr_hesapplani where ") +
               TDm::GetLikeHazirlama(QStringLiteral("hesapno"), m_dm.CekDuzPortfoy + u',' + m_dm.SenetDuzPortfoy) +
               QStringLiteral(" and flgalt=1 and ") + m_dm.GetCekKartFiltre(QStringLiteral("hesapno")) +
               QStringLiteral(" and aktif=1");
    }
    return {};
}

QStringList GunSonuService::yetkiliKodlar(GunSonuSecim s, const QString& metin, bool reddet) const
{
    static const QString kArasinda = QStringLiteral("arasında");
    // Takes three forms of input: nothing, a range written with the word "arasında", and a
    // comma-separated list. Empty text gives an empty list; what that means is left to the caller.
    const QString f = metin.trimmed();
    if (f.isEmpty())
        return {};
    const QString kolon = QStringLiteral("x.") + secimKolonu(s);
    const QString tablo = QStringLiteral("select %1 from (%2) x").arg(kolon, secimSorgusu(s));
    const qsizetype at = f.indexOf(kArasinda);
    QStringList sonuc;
    if (at >= 0) {
        // a range stands for the picker's codes inside it
        SqlQuery q = m_dm.DbBaglanti.query(tablo + QStringLiteral(" where %1 between :a and :b order by 1").arg(kolon));
        // One character on either side of the word is dropped as its separator, so the spaces have
        // to be there. In "K1 arasında K5" the word starts at 3: left(2) gives K1 and mid(12)
        // gives K5. The max keeps the length from going negative when the text begins with the
        // word.
        q.bind(QStringLiteral("a"), f.left(std::max<qsizetype>(0, at - 1)).trimmed())
            .bind(QStringLiteral("b"), f.mid(at + kArasinda.size() + 1).trimmed())
            .exec();
        while (q.next())
            sonuc << q.value(0).toString();
        // Codes in the range without rights simply don't appear; unlike a listed code, they raise
        // no error.
        return sonuc;
    }
    for (const QString& parca : f.split(u',')) {
        // Blank pieces, as in "A,,B" or after a trailing comma, are skipped and not treated as
        // codes.
        const QString kod = parca.trimmed();
        if (kod.isEmpty())
            continue;
        // A valid value means the picker's query contains the code. An unknown code and one
        // without rights look the same here and lead to the same message.
        const bool var = m_dm.DbBaglanti.scalar(tablo + QStringLiteral(" where %1 = :k").arg(kolon), {{QStringLiteral("k"), kod}})
                             .isValid();
        if (var)
            sonuc << kod;
        else if (reddet)
            throw GirdiHatasi(QStringLiteral("%1 kartına yetkiniz bulunmamaktadır.").arg(kod));
    }
    return sonuc;
}

GunSonuService::Kodlar GunSonuService::kodlar(const GunSonuFiltre& f) const
{
    // Only filters in use are resolved. A list left empty because its filter is off must not reach
    // icinde, so the users of this result test the matching flag first.
    Kodlar k;
    if (f.depoVar)
        k.depo = yetkiliKodlar(GunSonuSecim::Depo, f.depo);
    if (f.kasaVar)
        k.kasa = yetkiliKodlar(GunSonuSecim::Kasa, f.kasa);
    if (f.bankaVar)
        k.banka = yetkiliKodlar(GunSonuSecim::Banka, f.banka);
    if (f.kkVar)
        k.kk = yetkiliKodlar(GunSonuSecim::KrediKarti, f.kk);
    if (f.cekVar)
        k.cek = yetkiliKodlar(GunSonuSecim::Cek, f.cek);
    return k;
}

// ---- the report --------------------------------------------------------------------------

void GunSonuService::alanlar(MemTable& mt)
{
    // Makes repeated calls harmless: the screen sets up the table when it is made, and topla calls
    // this again at each print.
    if (mt.fieldCount() > 0)
        return;
    const QMetaType metin(QMetaType::QString), tam(QMetaType::Int), sayi(QMetaType::Double);
    const QString para = QStringLiteral("###,##0.00");
    // The first eleven fields, GrupNo1 to DetKodUnvan, are written by topla with the fixed indexes
    // 0 to 10. A field inserted or moved among them would put values into the wrong columns; later
    // fields are looked up by name.
    mt.addField(QStringLiteral("GrupNo1"), tam);
    for (const char* ad : {"GrupUnvan1", "GrupNo2", "GrupUnvan2", "DetNo", "DetUnvan"})
        mt.addField(QLatin1String(ad), metin);
    mt.addField(QStringLiteral("Tarih"), QMetaType(QMetaType::QDate), QStringLiteral("dd.mm.yyyy"));
    mt.addField(QStringLiteral("Aciklama"), metin);
    mt.addField(QStringLiteral("HareketNo"), QMetaType(QMetaType::LongLong));
    mt.addField(QStringLiteral("DetKod"), metin);
    mt.addField(QStringLiteral("DetKodUnvan"), metin);
    mt.addField(QStringLiteral("Tutar"), sayi, para);
    mt.addField(QStringLiteral("TLTutar"), sayi, para);
    // The names are built from direction, kind and currency, such as OdemeCekUSD. topla joins the
    // same pieces to find the cell, and the built-in template does so for its sums.
    for (const char* yon : {"Tahsil", "Odeme"})
        for (const char* tur : {"Nakit", "Cek", "Havale", "KK"})
            for (const char* pb : {"TL", "USD", "EUR"})
                mt.addField(QLatin1String(yon) + QLatin1String(tur) + QLatin1String(pb), sayi, para);
    for (const char* ad : {"SatisTahsilTur", "SatisTahsilPB", "SatisTahsilTutar"})
        mt.addField(QLatin1String(ad), metin);
    mt.addField(QStringLiteral("Miktar"), sayi, QStringLiteral("###,##0"));
    for (const char* yon : {"Tahsil", "Odeme"})
        for (const char* tur : {"Nakit", "Cek", "Havale", "KK"})
            mt.addField(QLatin1String(yon) + QLatin1String(tur) + QStringLiteral("GBP"), sayi, para);
}

QStringList GunSonuService::filtreSatirlari(const GunSonuFiltre& f, const QString& magazaMetni)
{
    QStringList s;
    // Lines appear only for filters in use, while the store line is added without a condition. The
    // result goes into the report's FiltreMemo, one entry per line.
    if (f.tarihli)
        s << f.tarih1 + QStringLiteral(" - ") + f.tarih2;
    const std::pair<bool, QString> satirlar[] = {{f.depoVar, QStringLiteral("DepoKod :") + f.depo},
                                                 {f.kasaVar, QStringLiteral("KasaNo :") + f.kasa},
                                                 {f.bankaVar, QStringLiteral("BankaNo :") + f.banka},
                                                 {f.kkVar, QStringLiteral("KKPortFoyNo :") + f.kk},
                                                 {f.cekVar, QStringLiteral("ÇekPortFoyNo :") + f.cek}};
    for (const auto& [var, metin] : satirlar)
        if (var)
            s << metin;
    s << QStringLiteral("Magaza :") + magazaMetni;
    return s;
}

QString GunSonuService::anaSorgu(const GunSonuFiltre& f, QVariantMap& params) const
{
    // For callers that have not resolved the codes yet. topla uses the other overload, as it needs
    // the codes for the brought-forward value too and so resolves them once.
    return anaSorgu(f, kodlar(f), params);
}

QString GunSonuService::anaSorgu(const GunSonuFiltre& f, const Kodlar& k, QVariantMap& params) const
{
    // One binder runs through all the parts, so the same date or code gets a new name each time it
    // appears in the union.
    Baglayici b(params);
    QDate ilk, son;
    // Without the date filter both dates stay invalid, and the loop below adds no date condition.
    if (f.tarihli) {
        ilk = girilenTarih(f.tarih1);
        son = girilenTarih(f.tarih2);
    }
    QStringList parcalar;
    for (const Parca& p : kParcalar) {
        // Voucher lines carry their own currency and text; for the other parts both come from the
        // header.
        const QString pb = QLatin1String(p.satirdan ? "ds.parabirimi" : "bs.parabirimi");
        const QString aciklama = QLatin1String(p.satirdan ? "ds.aciklama" : "bs.aciklama");
        QString s = QStringLiteral(" Select %1 as GrupNo1,%2 as GrupNo2,%3 as DetNo,bs.tarih,%4 as aciklama,%5 as hareketno,"
                                   "%6 as detkod,%7 as miktar,%8 as tutar ")
                        .arg(QString::number(p.bolum), QLatin1String(p.grup2), pb, aciklama, QLatin1String(p.hareketno),
                             QLatin1String(p.detkod), QLatin1String(p.miktar), QLatin1String(p.tutar)) +
                    QLatin1String(p.kaynak) + QLatin1String(p.once);
        if (f.tarihli)
            s += gunler(b, QStringLiteral("bs.tarih"), ilk, son);
        // Each part is narrowed only by its own filter, so ticking a cash box does not thin out
        // the bank or sales sections. The store condition likewise reaches sales and returns only.
        switch (p.parca) {
        case Kasa:
            if (f.kasaVar)
                s += QStringLiteral(" and ") + b.icinde(QStringLiteral("ds.hesapno"), k.kasa);
            break;
        case Banka:
            if (f.bankaVar)
                s += QStringLiteral(" and ") + b.icinde(QStringLiteral("ds.hesapno"), k.banka);
            break;
        case Kart:
            if (f.kkVar)
                s += QStringLiteral(" and ") + b.icinde(QStringLiteral("bs.kkportfoyno"), k.kk);
            break;
        case Cek:
            // A bordro counts when either of its two cards is in the list, so both incoming and
            // outgoing ones are found. The codes are bound twice, under separate names.
            if (f.cekVar)
                s += QStringLiteral(" and (") + b.icinde(QStringLiteral("bs.gittigikartno"), k.cek) + QStringLiteral(" or ") +
                     b.icinde(QStringLiteral("bs.geldigikartno"), k.cek) + u')';
            break;
        case Depo:
            if (f.depoVar)
                s += QStringLiteral(" and ") + b.icinde(QStringLiteral("bs.depokod"), k.depo);
            s += magazaKosulu(b, f.magazalar);
            break;
        case Yok:
            break;
        }
        s += QLatin1String(p.sonra);
        // In voucher parts the group and the detail code are the same column, so duplicates are
        // left out to name it once. The constant "0" of the quantity column needs no grouping.
        QStringList grup;
        for (const QString& c : QStringList{QLatin1String(p.grup2), pb, QStringLiteral("bs.tarih"), aciklama,
                                            QLatin1String(p.hareketno), QLatin1String(p.detkod)})
            if (!grup.contains(c))
                grup << c;
        parcalar << s + QStringLiteral(" Group By ") + grup.join(u',') + u' ';
    }
    // Sorted by section, group, currency, date and document number. The first three are the break
    // conditions of the report's groups; without this order a group would be split into pieces,
    // each with its own total.
    return parcalar.join(QStringLiteral(" union all ")) + QStringLiteral(" Order By 1,2,3,4,6 ");
}

void GunSonuService::devir(const QStringList& kasalar, const QDate& ilk, double out[4]) const
{
    // The totals are zeroed before the early return, so without a cash box the caller gets zeros
    // and not leftover values.
    for (int i = 0; i < 4; ++i)
        out[i] = 0;
    if (kasalar.isEmpty())
        return;
    // Adds up everything booked before the first day, with that day itself excluded, because the
    // main statement already counts it. The lower-case currency also picks the amount columns, for
    // example borctutarusd. The coalesce is needed since a null on one side would make the
    // difference null, and the sum would skip the line.
    for (int i = 0; i < 4; ++i) {
        QVariantMap p;
        Baglayici b(p);
        const QString pb = kDortParaBirimi[i].toLower();
        // "YTL" is the old name of TL: its lines count as TL
        const QString pbKosulu = i == 0 ? QStringLiteral("d.parabirimi in ('TL','YTL')") : QStringLiteral("d.parabirimi = ") + b(kDortParaBirimi[i]);
        const QString sql = QStringLiteral("select sum(coalesce(d.borctutar%1,0) - coalesce(d.alacaktutar%1,0)) from om_hr_basfis b, "
                                           "om_hr_detfis d where b.hareketno = d.hareketno and %2 and b.tarih < %3 and %4 "
                                           "and (b.drm = 1 or b.drm = 2)")
                                .arg(pb, b.icinde(QStringLiteral("d.hesapno"), kasalar), b(ilk), pbKosulu);
        out[i] = m_dm.DbBaglanti.scalar(sql, p).toDouble();
    }
}

SatisOdemesi GunSonuService::odemeDetaylari(qint64 hareketNo) const
{
    // A sale without payments has no entry in the hash, and value() then returns an empty
    // SatisOdemesi.
    return odemeDetaylari(QList<qint64>{hareketNo}).value(hareketNo);
}

QHash<qint64, SatisOdemesi> GunSonuService::odemeDetaylari(const QList<qint64>& satislar,
                                                           const std::function<bool(int, int)>& devam) const
{
    // the payment documents of a sale: ht 1 and its number in shn; card collections carry no
    // deleted-row condition
    static const std::pair<const char*, const char*> kOdemeler[] = {
        {"NAKİT#", " From om_hr_baskasatahsil bs,om_hr_detkasatahsil ds  where bs.hareketno=ds.hareketno and bs.silindi=0 "
                   "and bs.ht=1 "},
        {"ÇEK#", " From om_hr_bascek bs,om_hr_detcekgiris ds  where bs.bordrono=ds.bordrono and bs.ht=1 and bs.silindi=0 "},
        {"SENET#", " From om_hr_bassenet bs,om_hr_detsenetgiris ds  where bs.bordrono=ds.bordrono and bs.ht=1 and "
                   "bs.silindi=0 "},
        {"HAVALE#", " From om_hr_bashavaletahsil bs,om_hr_dethavaletahsil ds  where bs.hareketno=ds.hareketno and bs.ht=1 "
                    "and bs.silindi=0 "},
        {"KK#", " From om_hr_baskkodeme bs,om_hr_detkkodeme ds  where bs.islemno=ds.islemno and bs.ht=1 "},
    };
    // the sales in bound chunks, kind by kind: each sale's kinds keep the order above and its
    // currencies their order within a kind
    constexpr int kParca = 500;
    QHash<qint64, SatisOdemesi> sonuc;
    // Total for the progress callback: the number of chunks, rounded up, times the kinds of
    // payment. For 1200 sales that is 3 chunks times 5 kinds, 15 steps. With no sales it is 0 and
    // neither a query nor a callback runs.
    const int adim = int((satislar.size() + kParca - 1) / kParca) * int(std::size(kOdemeler));
    int n = 0;
    for (int t = 0; t < int(std::size(kOdemeler)); ++t) {
        const QString tur = QString::fromUtf8(kOdemeler[t].first);
        // Remembers which sales already carry this kind's label. A sale paid by card in two
        // currencies returns two rows but gets "KK#" once. The set starts afresh for each kind.
        QSet<qint64> turuVar;
        for (qsizetype i = 0; i < satislar.size(); i += kParca) {
            // Cancelling returns an empty hash, which looks just like "no payments", so the caller
            // must remember for itself that it said stop.
            if (devam && !devam(n++, adim))
                return {};
            QVariantMap p;
            Baglayici b(p);
            QStringList adlar;
            for (qsizetype j = i; j < std::min<qsizetype>(satislar.size(), i + kParca); ++j)
                adlar << b(satislar[j]);
            SqlQuery q = m_dm.DbBaglanti.query(
                QStringLiteral(" Select bs.shn,bs.parabirimi,sum(ds.tutar) as tutar ") + QLatin1String(kOdemeler[t].second) +
                QStringLiteral(" and bs.shn in (%1) group by bs.shn,bs.parabirimi order by bs.shn,bs.parabirimi ")
                    .arg(adlar.join(u',')));
            q.bindAll(p).exec();
            while (q.next()) {
                const qint64 shn = q.value(0).toLongLong();
                SatisOdemesi& o = sonuc[shn];
                if (!turuVar.contains(shn)) {
                    turuVar.insert(shn);
                    o.tur += tur;
                }
                // Currency and amount are appended in step, so the nth currency belongs to the nth
                // amount. Cash of 100 TL and 50 USD with 200 TL by card gives "NAKİT#KK#", the
                // currencies " TL USD TL" and the three amounts in that order.
                o.pb += u' ' + q.value(1).toString().trimmed();
                o.tutar += u' ' + fmt::formatFloat(QStringLiteral("###,##0.00"), q.value(2).toDouble());
            }
        }
    }
    return sonuc;
}

SatisOzeti GunSonuService::satisOzeti(const GunSonuFiltre& f) const
{
    const Kodlar k = kodlar(f);
    SatisOzeti o;
    QDate ilk, son;
    if (f.tarihli) {
        ilk = girilenTarih(f.tarih1);
        son = girilenTarih(f.tarih2);
    }
    // Builds the same conditions for each of the statements below, with fresh values in the given
    // binder. It works for all of them because each one, the stock view included, uses the alias
    // bs.
    const auto kosullar = [&](Baglayici& b) {
        QString s;
        if (f.tarihli)
            s += gunler(b, QStringLiteral("bs.tarih"), ilk, son);
        if (f.depoVar)
            s += QStringLiteral(" and ") + b.icinde(QStringLiteral("bs.depokod"), k.depo);
        return s + magazaKosulu(b, f.magazalar);
    };
    {
        QVariantMap p;
        Baglayici b(p);
        const QString sql = QStringLiteral(" Select sum(bs.cikanmiktar-bs.girenmiktar) as adet from sss_v_stokekstre bs  where "
                                           "bs.tabloadi in ('SV','SI') ") +
                            kosullar(b);
        o.adet = m_dm.DbBaglanti.scalar(sql, p).toDouble();
    }
    // Each expression is paired with the array it fills; the pointers lead straight into o, which
    // is returned at the end.
    const std::pair<const char*, double*> toplamlar[] = {{"ds.miktar*ds.listefiyat", o.brut}, {"ds.tutar", o.net},
                                                         {"ds.toptutar", o.top}};
    for (const auto& [ifade, hedef] : toplamlar) {
        QVariantMap p;
        Baglayici b(p);
        const QString e = QLatin1String(ifade);
        QString sql = QStringLiteral(" Select bs.parabirimi,sum(%1) as deger From sss_hr_bassevk bs,sss_hr_detsevk ds  where "
                                     "bs.hareketno=ds.hareketno and bs.silindi=0 ")
                          .arg(e) +
                      kosullar(b) + QStringLiteral(" group by bs.parabirimi ");
        // Returns are subtracted by a negated second select, bound through the same binder. Three
        // pieces sold at 100 and one returned give rows of 300 and -100, and the loop below adds
        // them up to 200 gross.
        sql += QStringLiteral(" union all  Select bs.parabirimi,0-sum(%1) as deger From sss_hr_bassevkiade bs,sss_hr_detsevkiade ds "
                              " where bs.hareketno=ds.hareketno and bs.silindi=0 ")
                   .arg(e) +
               kosullar(b) + QStringLiteral(" group by bs.parabirimi  order by 1 ");
        SqlQuery q = m_dm.DbBaglanti.query(sql);
        q.bindAll(p).exec();
        while (q.next()) {
            const int i = pbIndeksi(q.value(0).toString().trimmed());
            // A currency outside the four is left out of the sales totals.
            if (i >= 0)
                hedef[i] += q.value(1).toDouble();
        }
    }
    return o;
}

bool GunSonuService::topla(const GunSonuFiltre& f, MemTable& mt, GunSonuSonucu& sonuc, KurEksigi& eksik,
                           const std::function<bool(int, int)>& devam)
{
    // Table and result are emptied first, so a print that fails later does not leave the previous
    // figures behind.
    alanlar(mt);
    mt.clear();
    sonuc = GunSonuSonucu{};
    // checked before any statement: the brought-forward value needs the first date
    const QDate devirTarihi = girilenTarih(f.tarih1);
    const Kodlar k = kodlar(f);
    // With the cash filter off, the codes still standing in its text decide the brought-forward
    // value. They are resolved with false, so a code without rights drops out quietly instead of
    // stopping a print that doesn't filter by it.
    const QStringList devirKasalari = f.kasaVar ? k.kasa : yetkiliKodlar(GunSonuSecim::Kasa, f.kasa, false);
    QVariantMap params;
    const QString sql = anaSorgu(f, k, params);

    // every statement of one print reads the same state: a sale saved meanwhile comes with
    // its payments or not at all
    const SnapshotRead anlik(m_dm.DbBaglanti);

    devir(devirKasalari, devirTarihi, sonuc.devir);
    SqlQuery q = m_dm.DbBaglanti.query(sql);
    q.bindAll(params).exec();
    struct Satir {
        int bolum;
        QString grup2, pb, aciklama, detkod;
        QDate tarih;
        qint64 hareketNo;
        double miktar, tutar;
    };
    QList<Satir> satirlar;
    while (q.next()) {
        // The values follow the order of the struct's members, not of the columns: the description
        // is column 4 and the detail code column 6, while the date is column 3 and the document
        // number column 5. A change to either order has to be carried over here.
        Satir s{q.value(0).toInt(),        q.value(1).toString().trimmed(), q.value(2).toString().trimmed(),
                q.value(4).toString(),     q.value(6).toString().trimmed(), q.value(3).toDate(),
                q.value(5).toLongLong(),   q.value(7).toDouble(),           q.value(8).toDouble()};
        satirlar << s;
    }
    // TL has the fixed rate 1; the order is that of kDortParaBirimi. A rate of 0 means it is
    // missing.
    const double kurlar[4] = {1, f.kurUSD, f.kurEUR, f.kurGBP};
    const auto alan = [&mt](const QString& ad) { return mt.fieldIndex(ad); };
    const int fTutar = alan(QStringLiteral("Tutar")), fTL = alan(QStringLiteral("TLTutar"));
    QHash<QString, QString> adlar;
    // Looks up each title once per print and reuses it for later rows. The prefix keeps the three
    // lookups apart, since one code may have different titles depending on where it is looked up.
    const auto ad = [&](const QString& onek, const QString& kod, const std::function<QString()>& bul) {
        const QString anahtar = onek + kod;
        auto it = adlar.find(anahtar);
        if (it == adlar.end())
            it = adlar.insert(anahtar, bul());
        return *it;
    };
    mt.beginUpdate();
    // The guard calls endUpdate on every way out, including the cancelled return and an exception.
    const auto bitir = qScopeGuard([&mt] { mt.endUpdate(); });
    QList<qint64> satisNolari;
    QSet<qint64> gorulen;
    // Collects each sale once. A number listed twice could land in two chunks of odemeDetaylari,
    // and its payments would then be written twice.
    for (const Satir& s : satirlar)
        if (s.bolum == 5 && !gorulen.contains(s.hareketNo)) {
            gorulen.insert(s.hareketNo);
            satisNolari << s.hareketNo;
        }
    bool vazgecildi = false;
    // Wraps the callback to keep its answer, so that a cancelled read can be told from sales
    // without payments. Once set, the flag stays set.
    const auto izle = [&](int i, int n) {
        if (devam && !devam(i, n))
            vazgecildi = true;
        return !vazgecildi;
    };
    const QHash<qint64, SatisOdemesi> odemeler = odemeDetaylari(satisNolari, izle);
    if (vazgecildi) {
        mt.clear();
        return false;
    }
    for (const Satir& s : satirlar) {
        const int r = mt.appendRow();
        mt.setValue(r, 0, s.bolum);
        mt.setValue(r, 1, QString::fromUtf8(kBolumler[s.bolum]));
        mt.setValue(r, 2, kes(s.grup2, 50));
        QString unvan2;
        // Cash accounts take their title from GetHesapPlani, sections 2 to 4 from
        // GetTumHesapPlani, and the depot sections show the depot code itself.
        if (s.bolum == 1)
            unvan2 = ad(QStringLiteral("h"), s.grup2, [&] { return m_dm.GetHesapPlani(s.grup2); });
        else if (s.bolum <= 4)
            unvan2 = ad(QStringLiteral("t"), s.grup2, [&] { return m_dm.GetTumHesapPlani(s.grup2); });
        else
            unvan2 = s.grup2;
        mt.setValue(r, 3, kes(unvan2, 100));
        mt.setValue(r, 4, kes(s.pb, 50));
        mt.setValue(r, 5, kes(s.pb, 100));
        mt.setValue(r, 6, s.tarih);
        mt.setValue(r, 7, kes(s.aciklama, 100));
        mt.setValue(r, 8, s.hareketNo);
        mt.setValue(r, 9, kes(s.detkod, 50));
        const QString detUnvan = s.bolum <= 4 ? ad(QStringLiteral("t"), s.detkod, [&] { return m_dm.GetTumHesapPlani(s.detkod); })
                                              : ad(QStringLiteral("c"), s.detkod, [&] { return m_dm.GetCariUnvanList(s.detkod); });
        mt.setValue(r, 10, kes(detUnvan, 100));
        mt.setValue(r, fTutar, s.tutar);
        const int i = pbIndeksi(s.pb);
        if (i >= 0) {
            // With a rate of 30, an amount of 50 USD gives 1500 in TLTutar. Writing 0 for a
            // missing rate would make the total look complete, so the shortfall is counted in
            // eksik instead.
            if (kurlar[i] != 0)
                mt.setValue(r, fTL, s.tutar * kurlar[i]);
            else
                eksik.ekle();   // no rate for it today: the cell stays empty and adds nothing
        } else {
            mt.setValue(r, fTL, 0.0);   // "YTL" and the like are not converted
        }
        mt.setValue(r, alan(QStringLiteral("Miktar")), s.miktar);
        // Spreads the amount over the columns the summary band adds up. In sections 1 to 3 the
        // sign decides: -250 USD in section 2 goes to OdemeCekUSD. Section 4 always counts as a
        // collection, whatever its sign. The test on i makes sure that a field with this currency
        // in its name exists.
        if (i >= 0 && s.bolum <= 4 && (s.tutar != 0 || s.bolum == 4)) {
            const bool tahsil = s.bolum == 4 || s.tutar > 0;
            mt.setValue(r, alan(QLatin1String(tahsil ? "Tahsil" : "Odeme") + QLatin1String(kTurler[s.bolum]) + s.pb), s.tutar);
        }
        // Only section 1 moves the cash boxes. The sums keep their sign and are later added to the
        // brought-forward value for the remaining cash.
        if (s.bolum == 1 && i >= 0)
            sonuc.kasa[i] += s.tutar;
        if (s.bolum == 5) {
            const SatisOdemesi o = odemeler.value(s.hareketNo);
            // never cut: a cut amount would print another number
            mt.setValue(r, alan(QStringLiteral("SatisTahsilTur")), o.tur);
            mt.setValue(r, alan(QStringLiteral("SatisTahsilPB")), o.pb);
            mt.setValue(r, alan(QStringLiteral("SatisTahsilTutar")), o.tutar);
        }
    }
    // Runs while the snapshot is still held, so the sales block agrees with the rows above it.
    // Without the option sonuc.ozet stays empty, and raporuHazirla then neither needs nor fills
    // the sales objects.
    if (f.toplamAdet)
        sonuc.ozet = satisOzeti(f);
    return true;
}

QList<std::pair<QString, QString>> GunSonuService::magazalar() const
{
    // The left join keeps a store the user is assigned to even when it has no card; its title is
    // then empty.
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "select mk.magazakod, m.unvan from sss_pr_magazakritik mk left join sss_kr_magaza m on m.magazakod = mk.magazakod "
        "where mk.kullaniciadi = :k order by mk.magazakod"));
    q.bind(QStringLiteral("k"), m_dm.glbKullaniciAdi).exec();
    QList<std::pair<QString, QString>> s;
    while (q.next())
        s.append({q.value(0).toString().trimmed(), q.value(1).toString().trimmed()});
    return s;
}

std::optional<QHash<QString, QString>> GunSonuService::magazaKarti(const QString& magazaKod) const
{
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "select depokod, kasa, banka, kredikarti, cek from sss_kr_magaza where magazakod = :m"));
    q.bind(QStringLiteral("m"), magazaKod).exec();
    // Stays without a value when no card exists, which TextDoldur tells apart from a card with
    // empty columns.
    std::optional<QHash<QString, QString>> sonuc;
    while (q.next()) {   // the last row counts
        QHash<QString, QString> h;
        // The names follow the order of the selected columns and are the keys TextDoldur asks for.
        // Semicolons become commas because yetkiliKodlar splits lists at commas: "K1;K2" arrives
        // in the filter as "K1,K2".
        const char* const adlar[] = {"DepoKod", "Kasa", "Banka", "KrediKarti", "Cek"};
        for (int i = 0; i < 5; ++i)
            h.insert(QLatin1String(adlar[i]), q.value(i).toString().trimmed().replace(u';', u','));
        sonuc = h;
    }
    return sonuc;
}

// ---- the summary ---------------------------------------------------------------------------

QList<GunSonuOzetSatiri> GunSonuService::ozet(const GunSonuOzetGirdisi& g, KurEksigi& eksik)
{
    // Both dates are required here, unlike in the report, where the second one matters only with
    // the date filter on.
    const QDate ilk = girilenTarih(g.tarih1);
    const QDate son = girilenTarih(g.tarih2);
    // an empty list means only documents without a code; a listed code is held against the rights
    const auto kodlari = [this](GunSonuSecim s, const QString& metin) {
        // Only an empty text adds the empty code. A range that contains no permitted code keeps
        // its empty list, and icinde then selects nothing.
        QStringList k = yetkiliKodlar(s, metin);
        if (metin.trimmed().isEmpty())
            k << QString();
        return k;
    };
    const QStringList depo = kodlari(GunSonuSecim::Depo, g.depokod), kasa = kodlari(GunSonuSecim::Kasa, g.kasa),
                      kk = kodlari(GunSonuSecim::KrediKarti, g.kk), cek = kodlari(GunSonuSecim::Cek, g.cek),
                      banka = kodlari(GunSonuSecim::Banka, g.banka);
    struct Sorgu {
        int id;
        const char* unvan;
        const char* secim;
        const char* kaynak;
        const char* kosul;
        // Points to the local lists above, so the array must not outlive this method.
        const QStringList* kodlar;
        const char* kolon;
        const char* grup;
        bool ht;   // two sub-selects: ht 1 and ht 0
    };
    // Sales and returns are grouped more finely than by currency, so one currency can come back in
    // several rows. The reading loop therefore adds to the cell and does not assign.
    const char* const kSatis = "ds.parabirimi,sum(ds.toptutar) as tutar";
    const char* const kPara = "bs.parabirimi,sum(ds.tutar) as tutar";
    const Sorgu sorgular[] = {
        // a despatch header here is always a sale (returns keep their own tables): no return flag
        {1, "SATIŞLAR", kSatis, "sss_hr_bassevk bs, sss_hr_detsevk ds where bs.hareketno = ds.hareketno",
         " and bs.silindi=0", &depo, "bs.depokod", "ds.parabirimi,ds.birimfiyat,ds.bcode", false},
        {2, "İADELER", kSatis, "sss_hr_bassevkiade bs, sss_hr_detsevkiade ds where bs.hareketno = ds.hareketno",
         " and bs.silindi=0", &depo, "bs.depokod", "ds.parabirimi,ds.birimfiyat,ds.bcode", false},
        {3, "NAKİT", kPara, "om_hr_baskasatahsil bs, om_hr_detkasatahsil ds where bs.hareketno = ds.hareketno",
         " and bs.silindi=0 and ds.hesapno not like '100%' and (bs.drm=1 or bs.drm=2)", &kasa, "bs.kasano", "bs.parabirimi",
         false},
        {4, "ÖDEMELER", kPara, "om_hr_baskasatediye bs, om_hr_detkasatediye ds where bs.hareketno = ds.hareketno",
         " and bs.silindi=0 and ds.hesapno not like '100%' and (bs.drm=1 or bs.drm=2)", &kasa, "bs.kasano", "bs.parabirimi",
         false},
        {5, "TRANSFERLER", kPara, "om_hr_baskasatediye bs, om_hr_detkasatediye ds where bs.hareketno = ds.hareketno",
         " and bs.silindi=0 and ds.hesapno like '100%' and (bs.drm=1 or bs.drm=2)", &kasa, "bs.kasano", "bs.parabirimi", false},
        {6, "KK", kPara, "om_hr_baskkodeme bs, om_hr_detkkodeme ds where bs.islemno = ds.islemno", " and (bs.drm=1 or bs.drm=2)",
         &kk, "bs.kkportfoyno", "bs.parabirimi", true},
        {7, "CEK", kPara, "om_hr_bascek bs, om_hr_detcekgiris ds where bs.bordrono = ds.bordrono",
         " and (bs.drm=1 or bs.drm=2) and bs.cektip=0 and bs.silindi=0", &cek, "bs.gittigikartno", "bs.parabirimi", true},
        {8, "HAVALE", kPara, "om_hr_bashavaletahsil bs, om_hr_dethavaletahsil ds where bs.hareketno = ds.hareketno",
         " and (bs.drm=1 or bs.drm=2) and bs.silindi=0", &banka, "bs.bankano", "bs.parabirimi", true},
    };
    const double kurlar[4] = {1, g.kurUSD, g.kurEUR, g.kurGBP};
    QList<GunSonuOzetSatiri> sonuc;
    const SnapshotRead anlik(m_dm.DbBaglanti);
    for (const Sorgu& s : sorgular) {
        QVariantMap p;
        Baglayici b(p);
        const auto altSorgu = [&](const QString& ek) {
            return QStringLiteral("select %1 from %2%3%4 and bs.tarih >= %5 and bs.tarih < %6 and %7 group by %8")
                .arg(QLatin1String(s.secim), QLatin1String(s.kaynak), QLatin1String(s.kosul), ek, b(ilk), b(son.addDays(1)),
                     b.icinde(QLatin1String(s.kolon), *s.kodlar), QLatin1String(s.grup));
        };
        // It has to be "union all": a plain union drops equal rows, so if both halves came to 100
        // TL, only 100 instead of 200 would be counted. Both halves share the binder, which gives
        // their dates and codes separate names.
        const QString sql = s.ht ? altSorgu(QStringLiteral(" and bs.ht=1")) + QStringLiteral(" union all ") +
                                       altSorgu(QStringLiteral(" and bs.ht=0"))
                                 : altSorgu(QString());
        SqlQuery q = m_dm.DbBaglanti.query(sql);
        q.bindAll(p).exec();
        GunSonuOzetSatiri r{s.id, QString::fromUtf8(s.unvan)};
        // Maps the currency index to the four members of the line, in the order of
        // kDortParaBirimi.
        double* hucre[4] = {&r.tl, &r.usd, &r.eur, &r.gbp};
        while (q.next()) {
            const int i = pbIndeksi(q.value(0).toString().trimmed());
            if (i >= 0)
                *hucre[i] += q.value(1).toDouble();
        }
        // A line with nothing in any currency is left out, so the summary can have fewer than
        // eight lines.
        if (r.tl == 0 && r.usd == 0 && r.eur == 0 && r.gbp == 0)
            continue;
        double dtl = 0;
        bool tam = true;
        for (int i = 0; i < 4; ++i) {
            // A currency without an amount is passed over before its rate is looked at, so a
            // missing rate matters only where there is something to convert.
            if (*hucre[i] == 0)
                continue;
            if (kurlar[i] == 0)
                tam = false;
            dtl += *hucre[i] * kurlar[i];
        }
        // The TL total is given only when all the rates it needs are there. With 100 TL and 10 USD
        // at 30 it is 400; without the USD rate it is not set, as 100 would pass for the full
        // amount, and the line is counted in eksik.
        if (tam)
            r.dtl = dtl;
        else
            eksik.ekle();
        sonuc << r;
    }
    return sonuc;
}

} // namespace talvo
