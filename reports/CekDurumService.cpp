/*
 * Builds the rows, group figures and totals of the cheque status report. One entry of the grouping
 * table decides everything about a grouping: the key, the detail key, the sort order and the
 * bands. topla() runs the query from sql() into memory, works out the figures of each run of equal
 * keys, then writes the rows to the table with their group's figures repeated on each. Groups are
 * runs of neighbouring rows, so they depend on the query's order. kitap() only rereads the filled
 * table, so it needs topla() to have run first.
 */
#include "reports/CekDurumService.h"

#include "cheques/BordroService.h"
#include "core/RaporKosulu.h"
#include "platform/Database.h"
#include "platform/MemTable.h"
#include "platform/MemTableFields.h"
#include "reports/CekSenetPortfoyService.h"
#include "reports/CekSenetTarihceService.h"
#include "reports/FinansRaporu.h"

#include <cmath>
#include <vector>

namespace talvo {

namespace {

// The values a row can be grouped or detailed by; anahtar() turns one into the text for a given
// row.
enum class Anahtar { Geldigi, SonYerHesap, Ay, SonYer };

// One grouping. `sira` goes into the "order by" as it stands and has to bring rows with the same
// `grup` key together, because topla() starts a new group at each change of key.
struct Gruplama {
    const char* ad;
    Anahtar grup, detay;
    const char* sira;
    bool grupBandi, detayBandi;
};

const char* const kSonYerSirasi = "k.sonyerno, k.sonyerhesapno, k.vade, k.belgeno";
const char* const kGeldigiSirasi = "bc.geldigikartno, k.vade, k.belgeno";
// Also serves the monthly groupings: with ascending due dates the cheques of one month lie next to
// each other.
const char* const kVadeSirasi = "k.vade, k.belgeno";
const char* const kYerSirasi = "k.sonyerno, k.vade, k.belgeno";

// The position in this array is the grouping number used by the combo and the filter, so new
// entries belong at the end. Entry 0 still has a group key, and its rows still carry group
// figures, but its group band is off and they are not printed.
const Gruplama kGruplamalar[] = {
    {"Hiçbirşey", Anahtar::Geldigi, Anahtar::SonYerHesap, kVadeSirasi, false, true},
    {"Son Durum Hesap No", Anahtar::SonYerHesap, Anahtar::Geldigi, kSonYerSirasi, true, true},
    {"Alındığı Hesap No", Anahtar::Geldigi, Anahtar::SonYerHesap, kGeldigiSirasi, true, true},
    {"Son Durum Hesap No (Özet)", Anahtar::SonYerHesap, Anahtar::Geldigi, kSonYerSirasi, true, false},
    {"Alındığı Hesap No (Özet)", Anahtar::Geldigi, Anahtar::SonYerHesap, kGeldigiSirasi, true, false},
    {"Aylık", Anahtar::Ay, Anahtar::SonYerHesap, kVadeSirasi, true, true},
    {"Aylık (Özet)", Anahtar::Ay, Anahtar::SonYerHesap, kVadeSirasi, true, false},
    {"Son Durum ", Anahtar::SonYer, Anahtar::SonYerHesap, kYerSirasi, true, true},
    {"Son Durum (Özet)", Anahtar::SonYer, Anahtar::SonYerHesap, kYerSirasi, true, false},
};

// A number outside the table falls back to entry 0: -1, which a combo without a selection reports,
// and 9, one past the end, both give "Hiçbirşey".
const Gruplama& gruplama(int i)
{
    return kGruplamalar[i >= 0 && i < int(std::size(kGruplamalar)) ? i : 0];
}

// One query row, kept for the second pass.
struct Satir {
    // `geldigi` is the source account of the document behind this row, `alindigi` that of the
    // cheque's first document; the two differ once a later document has another source.
    QString sonYer, sonYerHesap, geldigi, belgeNo, cekNo, pb, bk, sk, kesideci, alindigi;
    QDate tarih, vade;
    double kur1 = 0, kur2 = 0, kur3 = 0, tutar = 0;
    // Empty when the document's rates give no conversion, which must stay distinct from an amount
    // of 0.
    std::optional<double> dTutar;
    QString grup;
};

QString anahtar(const Satir& s, Anahtar a)
{
    switch (a) {
    case Anahtar::Geldigi:
        return s.geldigi;
    case Anahtar::SonYerHesap:
        return s.sonYerHesap;
    case Anahtar::SonYer:
        return s.sonYer;
    case Anahtar::Ay:
        // The month is not padded: a due date of 15.03.2024 gives "2024-3". topla() takes the
        // month back from behind the dash, so the two formats must change together. Cheques
        // without a valid due date share the empty key.
        return s.vade.isValid() ? QStringLiteral("%1-%2").arg(s.vade.year()).arg(s.vade.month()) : QString();
    }
    return {};
}

} // namespace

const QStringList& cekDurumGruplamalari()
{
    // Built on the first call and kept, so the returned reference stays valid. The names hold
    // Turkish letters and are decoded as UTF-8; Latin-1 would garble them.
    static const QStringList l = [] {
        QStringList r;
        for (const Gruplama& g : kGruplamalar)
            r << QString::fromUtf8(g.ad);
        return r;
    }();
    return l;
}

CekDurumBantlari cekDurumBantlari(int i)
{
    return {gruplama(i).grupBandi, gruplama(i).detayBandi};
}

void CekDurumService::alanlar(MemTable& mt)
{
    // Both the screen's constructor and topla() call this; a table that already has fields is left
    // alone.
    if (mt.fieldCount() > 0)
        return;
    constexpr auto S = QMetaType::QString, D = QMetaType::Double, T = QMetaType::QDate, I = QMetaType::Int;
    const char *const gun = "dd.mm.yyyy", *const para = "###,##0.00";
    // The order is binding: topla() appends its values by position, so a field added or moved here
    // needs the same change there. GrupTutar and GrupDTutar are texts because they take ready
    // formatted figures, not numbers.
    addFields(mt, {{"SiraNo", I}, {"SonYerNo", S}, {"SonYerHesapNo", S}, {"SonYerHesapUnvan", S}, {"GeldigiKartNo", S},
                   {"GeldigiKartUnvan", S}, {"DetayAdi", S}, {"DetayUnvan", S}, {"BelgeNo", S}, {"CekNo", S},
                   {"Tarih", T, gun}, {"GrupAdi", S}, {"GrupUnvan", S}, {"GrupCekAdeti", I}, {"GrupOrtVade", T, gun},
                   {"GrupTutar", S}, {"GrupDTutar", S}, {"ParaBirimi", S}, {"Kur1", D}, {"Kur2", D}, {"Kur3", D},
                   {"BK", S}, {"SK", S}, {"BKUnvan", S}, {"SKUnvan", S}, {"Vade", T, gun}, {"Tutar", D, para},
                   {"Kesideci", S}, {"DTutar", D, para}, {"DPB", S}, {"AlindigiHesapNo", S}});
}

QString CekDurumService::geldigiListesi() const
{
    // The first condition applies to every card. Those starting with M, S or P need nothing more,
    // the rest must also pass the second condition; without the inner brackets the "or" would let
    // cards past the first.
    return QStringLiteral("select kartno, unvan from v_tumhesaplar where %1 and (substring(kartno from 1 for 1) in "
                          "('M', 'S', 'P') or %2)")
        .arg(cariKartYetkisi(m_dm, QStringLiteral("kartno")), m_dm.GetMahsupKartFiltre(QStringLiteral("kartno")));
}

QString CekDurumService::sql(const CekDurumFiltresi& f, QVariantMap& params) const
{
    RaporKosulu k(QString(), QStringLiteral("cd"));
    durumKosullari(m_dm, f, k, params);
    const BordroAraci& a = cekAraci();
    // with a source account every row its documents created, current or not
    const QString konumlar = f.geldigiVar ? QLatin1String(a.detTablo)
                                          : QLatin1Char('(') + BordroService::guncelKonumSql(a) + QLatin1Char(')');
    // the source of the cheque's first document, deleted ones included
    const QString ilk = QStringLiteral("(select first 1 b2.geldigikartno from %1 d2 join %2 b2 on b2.bordrono = d2.bordrono "
                                       "where d2.belgeno = k.belgeno order by d2.bordrono)")
                            .arg(QLatin1String(a.detTablo), QLatin1String(a.basTablo));
    // topla() reads these columns by index, 0 to 15, with the first document's source last.
    // Deleted documents are excluded here but not in that subquery. The extra conditions follow "=
    // 0" directly, so they must bring their own " and". The closing k.bordrono settles ties, such
    // as several rows of one cheque, in document order.
    return QStringLiteral("select k.sonyerno, k.sonyerhesapno, bc.geldigikartno, k.belgeno, bc.tarih, k.cekno, bc.parabirimi, "
                          "bc.kur1, bc.kur2, bc.kur3, k.bk, k.sk, k.vade, k.tutar, k.kesideci, %1 "
                          "from %2 k join %3 bc on bc.bordrono = k.bordrono where bc.silindi = 0%4 order by %5, k.bordrono")
        .arg(ilk, konumlar, QLatin1String(a.basTablo), k.kosullar(), QLatin1String(gruplama(f.gruplama).sira));
}

bool CekDurumService::topla(const CekDurumFiltresi& f, MemTable& mt, KurEksigi& eksik, Toplam& genel,
                            const std::function<bool(int)>& devam) const
{
    alanlar(mt);
    const Gruplama& g = gruplama(f.gruplama);
    QVariantMap p;
    const QString s = sql(f, p);
    std::vector<Satir> satirlar;
    {
        // The query lives in its own block and is closed before the title lookups of the second
        // pass begin.
        SqlQuery q = m_dm.DbBaglanti.query(s);
        q.bindAll(p).exec();
        while (q.next()) {
            Satir r;
            r.sonYer = q.value(0).toString().trimmed();
            r.sonYerHesap = q.value(1).toString().trimmed();
            r.geldigi = q.value(2).toString().trimmed();
            r.belgeNo = q.value(3).toString().trimmed();
            r.tarih = q.value(4).toDate();
            r.cekNo = q.value(5).toString().trimmed();
            r.pb = q.value(6).toString().trimmed();
            r.kur1 = q.value(7).toDouble();
            r.kur2 = q.value(8).toDouble();
            r.kur3 = q.value(9).toDouble();
            r.bk = q.value(10).toString().trimmed();
            r.sk = q.value(11).toString().trimmed();
            r.vade = q.value(12).toDate();
            r.tutar = q.value(13).toDouble();
            r.kesideci = q.value(14).toString().trimmed();
            r.alindigi = q.value(15).toString().trimmed();
            // Converted with the document's own rates and rounded to two decimals at once, so
            // 1234.567 becomes 1234.57. The sums below receive the rounded value, which lets the
            // printed rows add up to their totals.
            if (const auto d = kendiKuruyla(r.tutar, r.pb, f.dokumPB, r.kur1, r.kur2, r.kur3))
                r.dTutar = std::round(*d * 100) / 100;
            r.grup = anahtar(r, g.grup);
            satirlar.push_back(std::move(r));
            // Progress is reported every 500 rows, so 1200 rows ask twice, at 500 and 1000. A
            // false answer empties the table and leaves `eksik` and `genel` untouched; the later
            // passes cannot be cancelled.
            if (devam && satirlar.size() % 500 == 0 && !devam(int(satirlar.size()))) {
                mt.clear();
                return false;
            }
        }
    }

    // first pass: the figures of each run of equal group values
    std::vector<DurumGrubu> gruplar;
    // For each row, the index of its group, so the second pass need not compare keys again.
    std::vector<int> grubu(satirlar.size());
    DurumGrubu hepsi;
    // Sums Julian day numbers, each around 2.46 million; a 32-bit int would overflow after fewer
    // than 900 cheques.
    qint64 vadeToplami = 0;
    int vadeAdedi = 0;
    for (size_t i = 0; i < satirlar.size(); ++i) {
        const Satir& r = satirlar[i];
        // The test on i comes first because row 0 has no predecessor. Keys A, A, B, A make three
        // groups, with the indexes 0, 0, 1, 2: a key that returns later is a new group.
        if (i == 0 || r.grup != satirlar[i - 1].grup)
            gruplar.emplace_back();
        grubu[i] = int(gruplar.size()) - 1;
        const bool dVar = r.dTutar.has_value();
        if (!dVar)
            eksik.ekle();
        // Where dVar is false the 0 is only a filler for the missing conversion, not an amount.
        // The same figures go to the group and to the report total, so both follow the same rules.
        gruplar.back().ekle(r.pb, r.tutar, dVar, r.dTutar.value_or(0), r.vade);
        hepsi.ekle(r.pb, r.tutar, dVar, r.dTutar.value_or(0), r.vade);
        // Cheques without a valid due date are left out of both the sum and the divisor, so they
        // do not shift the average.
        if (r.vade.isValid()) {
            vadeToplami += r.vade.toJulianDay();
            ++vadeAdedi;
        }
    }

    // the group texts once per group
    struct GrupMetni {
        QVariant ortVade;
        QString tutar, dTutar;
    };
    std::vector<GrupMetni> metinler;
    metinler.reserve(gruplar.size());
    for (const DurumGrubu& gr : gruplar) {
        const QDate v = gr.ortVade();
        // An invalid average becomes a null value, which leaves the cell empty.
        metinler.push_back({v.isValid() ? QVariant(v) : QVariant(), gr.tutarMetni(), gr.dTutarMetni()});
    }

    // second pass: the result rows, in the fields' order
    BelgeUnvanlari unvan(m_dm);
    const QVariant dpb(f.dokumPB);
    // Every way out of the block below must reach endUpdate(): the normal one after the loop, the
    // failing one in the catch.
    mt.beginUpdate();
    mt.clear();
    try {
        for (size_t i = 0; i < satirlar.size(); ++i) {
            const Satir& r = satirlar[i];
            const DurumGrubu& gr = gruplar[size_t(grubu[i])];
            const GrupMetni& gm = metinler[size_t(grubu[i])];
            const QString detay = anahtar(r, g.detay);
            // In the monthly groupings the title is a month name, found from the part after the
            // dash: "2024-3" passes 3, and the empty key passes 0. Any other key is looked up as
            // an account.
            const QString grupUnvan =
                g.grup == Anahtar::Ay ? TDm::getayUnvan(r.grup.section(u'-', 1).toInt()) : unvan.hesap(r.grup);
            // The values stand in the exact order of alanlar(), starting with a row number that
            // counts from 1. Missing due dates and conversions go in as null values, not as an
            // invalid date or 0.
            mt.appendRow(QVariantList{int(i) + 1,
                                      r.sonYer,
                                      r.sonYerHesap,
                                      unvan.hesap(r.sonYerHesap),
                                      r.geldigi,
                                      unvan.hesap(r.geldigi),
                                      detay,
                                      unvan.hesap(detay),
                                      r.belgeNo,
                                      r.cekNo,
                                      r.tarih,
                                      r.grup,
                                      grupUnvan,
                                      gr.adet,
                                      gm.ortVade,
                                      gm.tutar,
                                      gm.dTutar,
                                      r.pb,
                                      r.kur1,
                                      r.kur2,
                                      r.kur3,
                                      r.bk,
                                      r.sk,
                                      unvan.banka(r.bk),
                                      unvan.sube(r.bk, r.sk),
                                      r.vade.isValid() ? QVariant(r.vade) : QVariant(),
                                      r.tutar,
                                      r.kesideci,
                                      r.dTutar ? QVariant(*r.dTutar) : QVariant(),
                                      dpb,
                                      unvan.hesap(r.alindigi)});
        }
    } catch (...) {
        // A lookup may throw halfway through; the table is emptied so that nobody sees part of a
        // result, and the update is closed before the error goes on.
        mt.clear();
        mt.endUpdate();
        throw;
    }
    mt.endUpdate();
    // The totals are written only once all rows are in place, so a cancelled or failed run does
    // not change them.
    genel.tutar = hepsi.tutarMetni();
    genel.dTutar = hepsi.dTutarMetni();
    // The whole-number division drops the fraction of a day: due dates of 1 and 4 March average to
    // 2 March. With no due dates the test avoids dividing by zero.
    genel.ortVade = vadeAdedi ? QDate::fromJulianDay(vadeToplami / vadeAdedi) : QDate();
    genel.adet = int(satirlar.size());
    return true;
}

RaporKitabi CekDurumService::kitap(const MemTable& mt)
{
    using T = RaporKitabi::Tur;
    RaporKitabi k;
    k.baslik = QStringLiteral("ÇEK DURUM");
    // Counted from 0, so this is the thirteenth cell, above the last column.
    k.baslikSutunu = 12;
    // Some headings differ from the field they show: "BankaUnvan" is filled from BKUnvan and
    // "IlkHesap" from AlindigiHesapNo, which holds an account title despite its name.
    const std::pair<const char*, T> sutunlar[] = {
        {"Tarih", T::Tarih},     {"BelgeNo", T::Metin},   {"GeldigiKartUnvan", T::Metin}, {"SonYerHesapUnvan", T::Metin},
        {"CekNo", T::Metin},     {"BankaUnvan", T::Metin}, {"SubeUnvan", T::Metin},       {"IlkHesap", T::Metin},
        {"Vade", T::Tarih},      {"Tutar", T::Sayi},      {"Pb", T::Metin},               {"DTutar", T::Sayi},
        {"DPb", T::Metin}};
    for (const auto& [baslik, tur] : sutunlar)
        k.sutunlar << RaporKitabi::Sutun{QLatin1String(baslik), tur, {}};
    // Matched to the headings above by position alone; both lists have thirteen entries and must
    // be changed together.
    static const char* const alanlar[] = {"Tarih",   "BelgeNo",         "GeldigiKartUnvan", "SonYerHesapUnvan", "CekNo",
                                          "BKUnvan", "SKUnvan",         "AlindigiHesapNo",  "Vade",             "Tutar",
                                          "ParaBirimi", "DTutar",       "DPB"};
    for (int r = 0; r < mt.rowCount(); ++r) {
        QVariantList satir;
        for (const char* a : alanlar)
            satir << mt.value(r, QLatin1String(a));
        k.satirlar << satir;
    }
    return k;
}

} // namespace talvo
