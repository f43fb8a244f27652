/*
 * Builds the rows of a detailed account statement from the ledger table and looks up what lies
 * behind each posting. A run first gathers the carry-over per account, then reads the ledger
 * sorted by account and time. After each ledger row it may query that row's cheques, notes or
 * goods, chosen by the row's origin text, and append them below it. Detail rows never change the
 * running balance; they feed the separate totals. Rows and totals go to objects the caller owns,
 * while unit lookups are kept in the service between runs.
 */
#include "accounts/CariHareketDetayService.h"

#include "accounts/OzelCariService.h"
#include "platform/Database.h"
#include "platform/Format.h"
#include "platform/MemTable.h"
#include "platform/MemTableFields.h"

namespace talvo {

namespace {

// These lists are compared exactly, case included, with the trimmed origintablo value, and the
// matching text is also the key under which the totals are kept.
const QStringList kCekler{QStringLiteral("CEKCIRO"), QStringLiteral("CEKALIM"), QStringLiteral("CEKKESIM"),
                          QStringLiteral("CEKCARIIADE"), QStringLiteral("CEKIADE")};
const QStringList kSenetler{QStringLiteral("SENETCIRO"), QStringLiteral("SENETALIM"), QStringLiteral("SENETKESIM"),
                            QStringLiteral("SENETCARIIADE"), QStringLiteral("SENETIADE")};
const QStringList kMallar{QStringLiteral("Istasyon"), QStringLiteral("Uretim"), QStringLiteral("Fire"),
                          QStringLiteral("MalGiris"), QStringLiteral("AlisIade"), QStringLiteral("Sevk"),
                          QStringLiteral("SevkIade")};
// Cheque and note sums are kept only for these currencies; an amount in another one still gets its
// row but enters no total.
const QStringList kPB{QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR"), QStringLiteral("GBP")};

QString tarihMetni(const QDate& d)
{
    // An undated cheque yields an empty text here, so its code simply ends after "-Vade:".
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

} // namespace

bool CariHareketDetayService::cekTuru(const QString& t)
{
    return kCekler.contains(t);
}

bool CariHareketDetayService::senetTuru(const QString& t)
{
    return kSenetler.contains(t);
}

bool CariHareketDetayService::malTuru(const QString& t)
{
    return kMallar.contains(t);
}

void CariHareketDetayService::alanlar(MemTable& mt)
{
    // A table that already has fields is left as it is, which lets topla run again on the same
    // table without adding the columns twice.
    if (mt.fieldCount() > 0)
        return;
    constexpr auto S = QMetaType::QString, D = QMetaType::Double, I = QMetaType::Int, T = QMetaType::QDate;
    const char* const para = "###,##0.00";
    // Detail rows reuse the money columns: a cheque or note puts its amount in Borc, while a goods
    // row puts quantity in Borc, unit price in Alacak and their product in DBorc. Read Tip first:
    // it is empty on ledger rows.
    addFields(mt, {{"Id", I}, {"CariNo", S}, {"Tarih", T}, {"Aciklama", S}, {"Borc", D, para}, {"Alacak", D, para},
                   {"PB", S}, {"DBorc", D, para}, {"DAlacak", D, para}, {"DBakiye", D, para}, {"Tip", S}, {"Kod", S},
                   {"Unvan", S},
                   {"Vade", T},   // cheque and note rows (the workbook's date cell)
                   {"BelgeNo", S},
                   {"No", S},   // cheque or note number
                   {"Ad", S}});   // goods rows: the name in full (the workbook)
}

QString CariHareketDetayService::OlcuBirim(const QString& pKod)
{
    // Found units and empty answers alike are remembered as long as the service lives, so a stock
    // card changed meanwhile shows its old unit until a new service is made.
    const auto it = m_birimler.constFind(pKod);
    if (it != m_birimler.cend())
        return *it;
    QVariant b = m_dm.DbBaglanti.scalar(QStringLiteral("select olcu_birimi from sss_kr_stokkart where stokkod = :k"),
                                        {{QStringLiteral("k"), pKod}});
    // The added dash keeps the prefix from reaching neighbouring codes: AB1 finds AB1-RED but not
    // AB12-RED. Ordering by stokkod makes the pick repeatable when several cards match.
    if (!b.isValid())
        b = m_dm.DbBaglanti.scalar(QStringLiteral("select first 1 olcu_birimi from sss_kr_stokkart "
                                                  "where stokkod starting with :k order by stokkod"),
                                   {{QStringLiteral("k"), pKod + QLatin1Char('-')}});
    const QString s = b.toString().trimmed();
    m_birimler.insert(pKod, s);
    return s;
}

bool CariHareketDetayService::topla(const CariEkstreFiltre& f, MemTable& mt, CariHareketDetayToplam& toplam,
                                    const std::function<bool(int)>& devam)
{
    CariEkstreFiltreService::denetle(f);
    const QString sn = CariEkstreFiltreService::sonek(f);
    const QString pb = OzelCariService::gecerliPB(f.dokumPB);
    toplam = {};

    // each account's carry-over, so its balance starts from its own earlier rows
    QHash<QString, double> devirler;
    // Two views of the same sums: totals over all accounts for the opening row, and a net figure
    // per account for the balances. With A at 500/200 and B at 100/0 the opening row shows 600/200
    // and 400, while A starts from 300 and B from 100.
    double devirBorc = 0, devirAlacak = 0;
    const auto sumlar = m_filtre.devirler(m_dm.DbBaglanti, f);
    for (auto it = sumlar.cbegin(); it != sumlar.cend(); ++it) {
        devirBorc += it->dborc;
        devirAlacak += it->dalacak;
        devirler.insert(it.key(), it->dborc - it->dalacak);
    }
    const SqlKosul k = m_filtre.kosul(f, true);
    // Sorting by carino first is required, because the loop detects a new account only by
    // comparing neighbouring rows. The column suffix and the condition are put in by one arg call,
    // so a percent sign inside the condition is not taken for a placeholder.
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select carino, origintablo, originid, hareketno, cast(aciklama as varchar(500)), tarih, "
                       "cast(coalesce(borc, 0) as double precision), cast(coalesce(alacak, 0) as double precision), "
                       "cast(coalesce(dborc_%1, 0) as double precision), cast(coalesce(dalacak_%1, 0) as double precision), "
                       "parabirimi from om_hr_carihareket where silindi = 0%2 order by carino, tarih, saat, hareketno")
            .arg(sn, k.sql));
    q.bindAll(k.params).exec();

    alanlar(mt);
    mt.beginUpdate();
    mt.clear();
    int id = 0;
    double bakiye = 0;
    // This balance spans all accounts and is replaced at the first ledger row; it reaches
    // toplam.bakiye only when the ledger query returns nothing.
    if (f.devirli()) {
        bakiye = OzelCariService::yuvarla2(devirBorc - devirAlacak);
        mt.appendRow(QVariantMap{{QStringLiteral("Id"), 0}, {QStringLiteral("Tarih"), f.ilkTarih()},
                                 {QStringLiteral("Aciklama"), f.tarih1.trimmed() + QStringLiteral(" den öncesi")},
                                 {QStringLiteral("Borc"), 0.0}, {QStringLiteral("Alacak"), 0.0}, {QStringLiteral("PB"), pb},
                                 {QStringLiteral("DBorc"), devirBorc}, {QStringLiteral("DAlacak"), devirAlacak},
                                 {QStringLiteral("DBakiye"), bakiye}, {QStringLiteral("Tip"), QString()}});
    }
    QString onceki;
    bool ilk = true, kesildi = false;
    int hareketSayisi = 0;
    // Ledger and detail rows share this one counter, so ledger Ids have gaps wherever details
    // follow.
    const auto ekle = [&](QVariantMap v) {
        v.insert(QStringLiteral("Id"), ++id);
        mt.appendRow(v);
    };
    while (q.next()) {
        // Asked at every 200th ledger row, before that row is added, and given the count of rows
        // so far: 199 ledger rows with 50 details pass 249. Leaving by break keeps endUpdate
        // reachable.
        if (devam && ++hareketSayisi % 200 == 0 && !devam(id)) {
            kesildi = true;
            break;
        }
        const QString cari = q.value(0).toString();
        // The ilk flag is needed because onceki starts as a null string, which Qt treats as equal
        // to an empty account number; without it such an account would keep the combined opening
        // balance.
        if (ilk || cari != onceki) {
            ilk = false;
            onceki = cari;
            bakiye = OzelCariService::yuvarla2(devirler.value(cari, 0));
        }
        const QString origin = q.value(1).toString().trimmed();
        const QString originId = q.value(2).toString().trimmed();
        const qint64 hareketNo = q.value(3).toLongLong();
        const QString aciklama = q.value(4).toString();
        const double dborc = q.value(8).toDouble(), dalacak = q.value(9).toDouble();
        // The rounded result is carried into the next row, so each printed balance follows from
        // the one printed above it.
        bakiye = OzelCariService::yuvarla2(bakiye + dborc - dalacak);
        ekle({{QStringLiteral("CariNo"), cari}, {QStringLiteral("Tarih"), q.value(5).toDate()},
              {QStringLiteral("Aciklama"), aciklama}, {QStringLiteral("Borc"), q.value(6).toDouble()},
              {QStringLiteral("Alacak"), q.value(7).toDouble()}, {QStringLiteral("PB"), q.value(10).toString().trimmed()},
              {QStringLiteral("DBorc"), dborc}, {QStringLiteral("DAlacak"), dalacak}, {QStringLiteral("DBakiye"), bakiye},
              {QStringLiteral("Tip"), QString()}});

        bool sayi = false;
        const qint64 belge = originId.toLongLong(&sayi);
        if (cekTuru(origin) || senetTuru(origin)) {
            // The ledger row is already in the table; an origin id that is not a number only means
            // no details are looked up.
            if (!sayi)
                continue;
            const bool cek = cekTuru(origin);
            // Both queries return their columns in the same order, so one loop reads either. The
            // link to hareketNo narrows the slip to the papers tied to this ledger row.
            SqlQuery d = m_dm.DbBaglanti.query(
                cek ? QStringLiteral("select dc.belgeno, dc.cekno, dc.vade, dc.tutar, bc.parabirimi from om_hr_bascek bc, "
                                     "om_hr_detcekgiris dc where bc.bordrono = dc.bordrono and bc.bordrono = :bordrono "
                                     "and dc.link_carihareketno = :carihareketno order by dc.id")
                    : QStringLiteral("select dc.belgeno, dc.senetno, dc.vade, dc.tutar, bc.parabirimi from om_hr_bassenet bc, "
                                     "om_hr_detsenetgiris dc where bc.bordrono = dc.bordrono and bc.bordrono = :bordrono "
                                     "and dc.link_carihareketno = :carihareketno order by dc.id"));
            d.bind(QStringLiteral("bordrono"), belge).bind(QStringLiteral("carihareketno"), hareketNo).exec();
            while (d.next()) {
                const QString belgeNo = d.value(0).toString().trimmed();
                const QDate vade = d.value(2).toDate();
                const double tutar = d.value(3).toDouble();
                const QString dpb = d.value(4).toString().trimmed();
                // Notes carry the Tip "CEK" too; in the row only the "Bel:" prefix of Kod tells
                // them from cheques.
                ekle({{QStringLiteral("CariNo"), cari}, {QStringLiteral("Tip"), QStringLiteral("CEK")},
                      {QStringLiteral("Kod"), (cek ? QString() : QStringLiteral("Bel:")) + belgeNo + QStringLiteral("-Vade:") + tarihMetni(vade)},
                      {QStringLiteral("Borc"), tutar}, {QStringLiteral("PB"), dpb}, {QStringLiteral("Vade"), vade},
                      {QStringLiteral("BelgeNo"), belgeNo}, {QStringLiteral("No"), d.value(1).toString().trimmed()}});
                if (kPB.contains(dpb))
                    (cek ? toplam.cek : toplam.senet)[origin][dpb] += tutar;
            }
        } else if (malTuru(origin)) {
            if (origin == QLatin1String("Sevk")) {
                // the VAT and discount rows an invoice posts beside its main row end with a blank
                const QString govde = aciklama.left(aciklama.size() - 1);
                if (govde.endsWith(QStringLiteral("Kdv Eklentisi")) || govde.endsWith(QStringLiteral("Satis İskontosu")))
                    continue;
            }
            if (!sayi)
                continue;
            // Lines are merged only when code, price and bcode all agree: 10 + 2 and 11 + 1 both
            // show 12 but stay two rows.
            SqlQuery d = m_dm.DbBaglanti.query(
                QStringLiteral("select dc.stokkod, cast(dc.birimfiyat + dc.bcode as double precision), "
                               "cast(sum(dc.miktar) as double precision) from om_hr_detfatura dc where dc.sistemno = :s "
                               "group by dc.stokkod, dc.birimfiyat, dc.bcode order by 1, 2"));
            d.bind(QStringLiteral("s"), belge).exec();
            // Production, station and waste rows count as 0 in the net. Sevk 100, SevkIade 10 and
            // Fire 5 give a net of 90, while toplam.miktar keeps each figure unsigned under its
            // own kind.
            const double isaret = origin == QLatin1String("Sevk") || origin == QLatin1String("MalGiris") ? 1
                                  : origin == QLatin1String("SevkIade") || origin == QLatin1String("AlisIade") ? -1
                                                                                                              : 0;
            while (d.next()) {
                const QString kod = d.value(0).toString().trimmed();
                const double fiyat = d.value(1).toDouble(), miktar = d.value(2).toDouble();
                QString ad = m_dm.GetModelKodUnvanList(kod);
                if (ad.isEmpty())
                    ad = m_dm.GetStokKodUnvanList(kod);
                ekle({{QStringLiteral("CariNo"), cari}, {QStringLiteral("Tip"), QStringLiteral("HAREKET")},
                      {QStringLiteral("Kod"), kod}, {QStringLiteral("Unvan"), ad.left(40) + QStringLiteral(" - ") + OlcuBirim(kod)},
                      {QStringLiteral("Borc"), miktar}, {QStringLiteral("Alacak"), fiyat},
                      {QStringLiteral("DBorc"), miktar * fiyat}, {QStringLiteral("Ad"), ad}});
                toplam.miktar[origin] += miktar;
                toplam.netMiktar += isaret * miktar;
            }
        }
    }
    // With several accounts this is the closing balance of the last one, not a sum over them.
    toplam.bakiye = bakiye;
    // Only the rows are emptied on cancel; toplam keeps its partial sums, so callers must go by
    // the returned false.
    if (kesildi)
        mt.clear();
    mt.endUpdate();
    return !kesildi;
}

} // namespace talvo
