/*
 * Builds the SQL text of the stock trial balance from up to three chosen levels. The captions
 * become levels and are checked against the permitted combinations; planla then lays out columns,
 * joins, grouping, order and report bands by a general rule, replacing parts of it where an
 * exception table matches. The plan is written out as sums of the source's amount columns or, for
 * some stock code reports, as prices converted per movement. The chart has a simpler statement of
 * its own. The result column names are a contract, because the reader finds its columns by them.
 */
#include "reports/stock/StokMizanSorgu.h"

#include "core/SqlText.h"
#include "platform/Format.h"
#include "reports/stock/StokHareketKaynagi.h"

#include <QRegularExpression>
#include <QSet>

#include <cstdint>
#include <iterator>

namespace talvo {

namespace {

using enum MizanSeviye;

// Caption, column, joined table and join condition of each level. tanim uses the level's enum
// value as the index, so an entry must stand at exactly that position. Where a table is given its
// condition must be too, as planla adds both together.
constexpr MizanSeviyeTanimi kSeviyeler[] = {
    {Periyot, "Periyot", nullptr, nullptr, nullptr},
    {Cins, "Cins", "SK.CinsKod", nullptr, nullptr},
    {HareketTipi, "Hareket Tipi", "D.TabloAdi", nullptr, nullptr},
    {Depo, "Depo", "D.DepoKod", nullptr, nullptr},
    {Magaza, "Magaza", "D.magaza_kod", "sss_kr_magaza mk", "d.magaza_kod=mk.magazakod"},
    {ModelKod, "Model Kod", "SK.ModelKod", nullptr, nullptr},
    {StokKod, "Stok Kod", "D.StokKod", nullptr, nullptr},
    {CariNo, "Cari No", "D.CariNo", nullptr, nullptr},
    {CariTipi, "Cari Tipi", "cari.mstip", "V_CariHesaplar cari", "cari.kartno=d.carino"},
    {PartiNo, "Parti No", "D.PartiNo", nullptr, nullptr},
    {IL, "IL", "vc.il", "v_carihesaplar vc", "d.carino=vc.kartno"},
    {Bolge, "Bolge", "D.Bolge", nullptr, nullptr},
    {Ulke, "Ulke", "D.Ulke", nullptr, nullptr},
    {MT, "MT", "D.MusteriTemsilci", nullptr, nullptr},
    {Renk, "Renk", "sk.nitelikveri1", nullptr, nullptr},
    {OK1, "OK1", "SK.OK1", nullptr, nullptr},
    {OK2, "OK2", "SK.OK2", nullptr, nullptr},
    {OK3, "OK3", "SK.OK3", nullptr, nullptr},
    {OK4, "OK4", "SK.OK4", nullptr, nullptr},
    {OK5, "OK5", "SK.OK5", nullptr, nullptr},
    {Plasiyer, "Plasiyer", "D.Plasiyer", nullptr, nullptr},
    {Kasiyer, "Kasiyer", "D.Kasiyer", nullptr, nullptr},
    {Tema, "Tema", "sk.tema", nullptr, nullptr},
    {Kategori, "Kategori", "sk.kategori", nullptr, nullptr},
    {Sezon, "Sezon", "sk.sezon", nullptr, nullptr},
    {Hicbirsey, "Hiçbirşey", nullptr, nullptr, nullptr},
};

// Valid for the levels of kSeviyeler. Herhangi has no entry there, so callers must keep it out.
const MizanSeviyeTanimi& tanim(MizanSeviye s)
{
    return kSeviyeler[static_cast<int>(s)];
}

// Sets of levels, one bit each; an exception names the choices it covers by three sets.
using Kume = std::uint32_t;
constexpr Kume kHepsi = ~Kume(0);

// Folds levels into a set by setting the bit of each one's enum value. The 26 levels of the table
// fit the 32 bits; a level with a value of 32 or more would not.
constexpr Kume kume(std::initializer_list<MizanSeviye> l)
{
    Kume k = 0;
    for (MizanSeviye s : l)
        k |= Kume(1) << static_cast<int>(s);
    return k;
}

constexpr Kume kOzelKodlar = kume({OK1, OK2, OK3, OK4, OK5});
// Matches a second or third level that is not in use, whereas kHepsi matches used and unused
// alike.
constexpr Kume kYok = kume({Hicbirsey});

// The choice as the statement uses it: the third level is Hicbirsey unless three are in use.
struct Secim {
    MizanSeviye g1, g2, g3;
    int seviyeSayisi;
};

struct Desen {
    Kume g1, g2, g3;
    // All three levels must lie in their sets. The pattern {Cins}, {StokKod}, kHepsi covers Cins
    // over StokKod with whatever third level.
    bool uyar(const Secim& s) const
    {
        const auto icinde = [](Kume k, MizanSeviye v) { return (k >> static_cast<int>(v)) & 1; };
        return icinde(g1, s.g1) && icinde(g2, s.g2) && icinde(g3, s.g3);
    }
};

// The first level's column where it is not the level's own.
struct IlkSutun {
    Desen desen;
    const char* kolon;
    const char* tablo;
    const char* kosul;
};
// planla swaps in the whole entry, join included. IL over CariNo reads D.il and needs no account
// view, while IL alone keeps vc.il and its join. Ulke over IL repeats the table text of IL
// exactly, so the view is joined once.
constexpr IlkSutun kIlkSutunlar[] = {
    // a province with a second level is the movement's own
    {{kume({IL}), kume({CariNo, ModelKod, StokKod}), kHepsi}, "D.il", nullptr, nullptr},
    // the country above a province is the account's
    {{kume({Ulke}), kume({IL}), kHepsi}, "vc.Ulke", "v_carihesaplar vc", "d.carino=vc.kartno"},
};

// Result columns other than the rule's: a null column keeps the rule's.
constexpr const char* kBos = "'BOS'";
struct SonucSutunu {
    Desen desen;
    const char* grupNo2;
    const char* detNo;
};
// A constant such as 'BOS' or 0 fills a key column the choice does not use and needs no place in
// the grouping. A real column named here must be grouped on, which is why CariNo over StokKod,
// ModelKod over HareketTipi and the period's regional forms appear in kGruplamalar too.
constexpr SonucSutunu kSonucSutunlari[] = {
    {{kume({Cins}), kYok, kHepsi}, kBos, kBos},
    {{kume({Depo, Magaza, Tema, Kategori, Sezon}), kYok, kHepsi}, nullptr, kBos},
    {{kume({Periyot, CariNo, Depo, Magaza, Tema, Kategori, Sezon}), kume({Cins}), kYok}, nullptr, kBos},
    {{kume({Periyot, Cins, ModelKod}), kume({Depo}), kYok}, nullptr, kBos},
    {{kume({Magaza, Cins, Tema, Kategori, Sezon}), kume({CariNo}), kYok}, nullptr, kBos},
    {{kOzelKodlar, kume({ModelKod}), kYok}, nullptr, kBos},
    {{kume({Ulke, MT, Bolge, IL}), kume({CariNo}), kYok}, nullptr, "0"},
    {{kume({StokKod}), kume({Depo}), kYok}, nullptr, "0"},
    {{kume({CariTipi}), kYok, kYok}, "0", "0"},
    {{kume({CariNo, Cins, MT, Bolge, IL}), kume({StokKod}), kHepsi}, "SK.ModelKod", "D.StokKod"},
    {{kume({ModelKod}), kume({HareketTipi}), kYok}, nullptr, "D.StokKod"},
    // the period's own forms: the region "BOS" when empty
    {{kume({Periyot}), kume({Ulke}), kYok}, "d.ulke", "d.ulke"},
    {{kume({Periyot}), kume({Bolge}), kYok}, "case when d.bolge <> '' then d.bolge else 'BOS' end", "D.Bolge"},
};

// Column lists other than the rule's, comma-separated; "#1" … "#3" are the level columns.
struct Liste {
    Desen desen;
    const char* kolonlar;
};
// Replaces the columns after Group By. For IL over StokKod the first level's column is D.il, so
// the list becomes D.il, SK.ModelKod, D.StokKod. The unit of measure is not listed because kural
// adds it.
constexpr Liste kGruplamalar[] = {
    {{kume({CariNo, Cins, MT, Bolge, IL}), kume({StokKod}), kHepsi}, "#1,SK.ModelKod,D.StokKod"},
    {{kume({ModelKod}), kume({HareketTipi}), kYok}, "SK.ModelKod,D.TabloAdi,D.StokKod"},
    // one row per stock code, each carrying its model
    {{kume({Cins}), kume({Periyot}), kume({ModelKod})}, "SK.CinsKod,SK.ModelKod,D.StokKod"},
    {{kume({Depo}), kume({Cins}), kume({CariNo})}, "D.CariNo,SK.CinsKod,D.DepoKod"},
    {{kume({Depo}), kume({Periyot}), kume({CariNo})}, "D.CariNo,D.DepoKod"},
    {{kume({Periyot}), kume({Ulke}), kYok}, "d.Ulke"},
    {{kume({Periyot}), kume({Bolge}), kYok}, "D.Bolge"},
};
// Replaces the columns after Order By. With Cins, Depo and ModelKod, "#1,#3,#2" becomes
// SK.CinsKod, SK.ModelKod, D.DepoKod, so the models come before the warehouses. A column named
// here must also be in the grouping.
constexpr Liste kSiralamalar[] = {
    {{kume({Ulke, Bolge, IL}), kHepsi, kHepsi}, "#1"},
    {{kume({MT}), kume({CariNo, ModelKod, StokKod}), kHepsi}, "#1"},
    {{kume({ModelKod, StokKod}), kume({Bolge, Ulke, MT, IL}), kHepsi}, "#1"},
    {{kume({HareketTipi}), kOzelKodlar, kHepsi}, "#1"},
    {{kume({Cins}), kume({CariNo}), kume({ModelKod, Depo})}, "#1,#3,#2"},
    {{kume({Cins}), kume({Depo}), kume({ModelKod, CariNo})}, "#1,#3,#2"},
    {{kume({CariNo, Cins}), kume({StokKod}), kHepsi}, "#1,D.StokKod"},
    {{kume({ModelKod}), kume({StokKod}), kume({Depo})}, "SK.ModelKod,D.DepoKod"},
    {{kume({ModelKod}), kume({HareketTipi}), kYok}, "SK.ModelKod,D.StokKod,D.TabloAdi"},
    {{kume({Depo}), kume({Cins}), kume({CariNo})}, "D.CariNo,SK.CinsKod,D.DepoKod"},
    {{kume({Depo}), kume({Periyot}), kume({CariNo})}, "D.CariNo,D.DepoKod"},
    {{kume({Periyot}), kume({Ulke}), kYok}, "d.Ulke"},
    {{kume({Periyot}), kume({Bolge}), kYok}, "D.Bolge"},
};

// Values for GrupHeader1, GrupHeader2 and MasterData1 that replace the ones the number of levels
// would give.
struct Bantlar {
    Desen desen;
    bool h1, h2, m1;
};
// By the rule Ulke over MT, two levels, would show both group headers; here it shows the first
// header and the detail band. StokKod over CariNo shows the detail band alone.
constexpr Bantlar kBantlar[] = {
    {{kume({Ulke, MT, Bolge, IL}), kume({StokKod}), kYok}, true, false, true},
    {{kume({Cins}), kume({StokKod}), kHepsi}, true, false, true},
    {{kume({Ulke}), kume({MT}), kYok}, true, false, true},
    {{kume({StokKod}), kume({CariNo}), kHepsi}, false, false, true},
};

// Amounts converted from each movement's own price rather than read from the view.
constexpr Desen kDonusturulen{kume({StokKod}), kume({Hicbirsey, Bolge, Ulke, MT, IL}), kYok};
// The period's regional forms: no unit of measure, the unit column "BOS".
constexpr Desen kBirimsiz{kume({Periyot}), kume({Ulke, Bolge}), kYok};

// Returns the first entry whose pattern fits, or nullptr, which planla takes as keeping the rule.
// Where two entries fit the same choice, the upper one wins.
template <typename T, std::size_t N>
const T* bul(const T (&tablo)[N], const Secim& s)
{
    for (const T& t : tablo)
        if (t.desen.uyar(s))
            return &t;
    return nullptr;
}

// One level as SQL: a column or the quoted period label, with the join the column needs. tablo and
// kosul are null when it needs none.
struct Kolon {
    QString metin;
    const char* tablo = nullptr;
    const char* kosul = nullptr;
    bool periyot = false;
};

// The statement before it becomes text.
struct Plan {
    Secim secim;
    QList<Kolon> kolonlar;   // one per level in use
    QString grupNo1, grupNo2, detNo;
    QStringList grup, sira;
    // Parallel lists: each table is joined by the condition at the same position.
    QStringList tablolar, kosullar;
    bool birimsiz = false, donusturulen = false;
    MizanSorgusu bantlar;
};

// "#n" stands for the n-th level's column, counted from 1. A number beyond the levels in use would
// give an empty text, so a list may name just the levels its pattern guarantees.
QStringList liste(const char* kolonlar, const QList<Kolon>& seviyeler)
{
    QStringList l;
    for (const QString& k : QString::fromLatin1(kolonlar).split(u',')) {
        if (k.startsWith(u'#'))
            l << seviyeler.value(k.mid(1).toInt() - 1).metin;
        else
            l << k;
    }
    return l;
}

std::optional<Secim> secim(const MizanSorguGirdisi& g)
{
    const auto s1 = mizanSeviyesi(g.grup1), s2 = mizanSeviyesi(g.grup2);
    // An unused second level must be chosen as Hicbirsey. An empty caption matches no level and
    // gives no statement.
    if (!s1 || !s2 || *s1 == Hicbirsey)
        return std::nullopt;
    const auto s3 = mizanSeviyesi(g.grup3);
    // Herhangi in a combination accepts whatever stands in the third box, even an unknown caption.
    // The statement then ignores it, as g3 becomes Hicbirsey.
    for (const MizanKombinasyonu& k : mizanKombinasyonlari()) {
        if (k.grup1 != *s1 || k.grup2 != *s2)
            continue;
        if (k.grup3 != Herhangi && (!s3 || k.grup3 != *s3))
            continue;
        const MizanSeviye g3 = k.grup3 == Herhangi ? Hicbirsey : *s3;
        // Depo with Hicbirsey counts as 1 level, Depo over Cins as 2, and Depo, Cins and CariNo as
        // 3.
        return Secim{*s1, *s2, g3, *s2 == Hicbirsey ? 1 : g3 == Hicbirsey ? 2 : 3};
    }
    return std::nullopt;
}

// The order of steps matters: the first column may be replaced before the joins are collected, and
// the exception tables are applied after the rule has filled in its own values.
Plan planla(const Secim& s, const MizanSorguGirdisi& g)
{
    Plan p;
    p.secim = s;
    const MizanSeviye seviyeler[] = {s.g1, s.g2, s.g3};
    // Stops at the levels in use, because Hicbirsey has no column text.
    for (int i = 0; i < s.seviyeSayisi; ++i) {
        const MizanSeviyeTanimi& t = tanim(seviyeler[i]);
        Kolon k;
        if (t.seviye == Periyot) {
            // The period is a constant in the select list, one label for the whole statement; the
            // date range itself comes from g.PeriyotFilter.
            k.metin = sqlQuote(g.PeriyotString);
            k.periyot = true;
        } else {
            k = Kolon{QString::fromLatin1(t.kolon), t.tablo, t.kosul};
        }
        p.kolonlar << k;
    }
    if (const IlkSutun* i = bul(kIlkSutunlar, s))
        p.kolonlar[0] = Kolon{QString::fromLatin1(i->kolon), i->tablo, i->kosul};
    for (const Kolon& k : std::as_const(p.kolonlar)) {
        // Two levels may need the same view under the same alias, which SQL does not accept twice
        // in one From list. The comparison is by exact text, so shared joins must be spelled alike
        // in the tables above.
        if (k.tablo && !p.tablolar.contains(QLatin1String(k.tablo))) {
            p.tablolar << QString::fromLatin1(k.tablo);
            p.kosullar << QString::fromLatin1(k.kosul);
        }
        // the period label is never grouped or ordered
        if (!k.periyot)
            p.grup << k.metin;
    }
    // Copied before kGruplamalar may replace grup, so a different grouping does not carry over to
    // the order.
    p.sira = p.grup;
    p.grupNo1 = p.kolonlar.at(0).metin;
    // A missing second level repeats the first and a missing third repeats the second: CariNo
    // alone puts D.CariNo into all three key columns. detNo takes the rule's grupNo2, not the one
    // an exception sets below.
    p.grupNo2 = p.kolonlar.value(1, p.kolonlar.at(0)).metin;
    p.detNo = s.seviyeSayisi == 3 ? p.kolonlar.at(2).metin : p.grupNo2;
    if (const SonucSutunu* c = bul(kSonucSutunlari, s)) {
        if (c->grupNo2)
            p.grupNo2 = QString::fromLatin1(c->grupNo2);
        if (c->detNo)
            p.detNo = QString::fromLatin1(c->detNo);
    }
    if (const Liste* l = bul(kGruplamalar, s))
        p.grup = liste(l->kolonlar, p.kolonlar);
    if (const Liste* l = bul(kSiralamalar, s))
        p.sira = liste(l->kolonlar, p.kolonlar);
    // One level shows the first header, two add the second and three add the detail band; a
    // matching entry of kBantlar overrides all three flags.
    p.bantlar.GrupHeader1 = true;
    p.bantlar.GrupHeader2 = s.seviyeSayisi >= 2;
    p.bantlar.MasterData1 = s.seviyeSayisi == 3;
    if (const Bantlar* b = bul(kBantlar, s)) {
        p.bantlar.GrupHeader1 = b->h1;
        p.bantlar.GrupHeader2 = b->h2;
        p.bantlar.MasterData1 = b->m1;
    }
    p.birimsiz = kBirimsiz.uyar(s);
    p.donusturulen = kDonusturulen.uyar(s);
    return p;
}

// The entry amount in TL gives D.GirenTUTARYTL, the T1 exit amount in EUR gives D.CikanT1EUR.
// tutarlardanOkunur lists these names in lower case, so a name that is new here has to be added
// there to use the amounts view.
QString tutarKolonu(MizanTutar t, bool giren, MizanParaBirimi pb)
{
    return QStringLiteral("D.") + (giren ? mizanFieldGirenTutar(t) : mizanFieldCikanTutar(t)) + mizanDokumParaBirimi(pb);
}

// The unit price the stem's amounts are made of.
QString birimFiyati(MizanTutar t)
{
    return t == MizanTutar::T1 ? QStringLiteral("(D.BirimFiyat)") : QStringLiteral("(D.BirimFiyat+D.BirimFiyat2)");
}

// Shared by the rule, the converted form and the chart; it needs the alias D on whatever it reads
// from.
const QString kMiktarlar = QStringLiteral(
    " Sum(D.GirenMiktar) as GirenMiktar, Sum(D.CikanMiktar) as CikanMiktar,Sum(D.GirenMiktar-D.CikanMiktar) as SonucMiktar,");

// Where opens with the stock card join, so the join conditions, the filters and the period can all
// follow with "and". The listed tables are inner joins: a movement without a matching account is
// left out when a level needs that view.
QString kaynaklar(const Plan& p)
{
    QString s = QStringLiteral(" From ") + stokHareketKaynagi() + QStringLiteral(" D, SSS_KR_STOKKART SK");
    for (const QString& t : p.tablolar)
        s += QStringLiteral(", ") + t;
    s += QStringLiteral(" Where (D.StokKod = SK.StokKod)");
    for (const QString& k : p.kosullar)
        s += QStringLiteral(" and ") + k;
    return s;
}

// g.Aralik lands between Group By and Order By, the place of a Having clause, so it must be one or
// be empty. grup must not be empty, and both callers see to that. sira may be: with the period as
// the sole level there is nothing to order by.
QString sonu(const QStringList& grup, const QStringList& sira, const MizanSorguGirdisi& g)
{
    QString s = QStringLiteral(" Group By ") + grup.join(QStringLiteral(", ")) + QLatin1Char(' ') + g.Aralik;
    if (!sira.isEmpty())
        s += QStringLiteral(" Order By ") + sira.join(QStringLiteral(", "));
    return s;
}

// The view's amount is NULL where it knows no rate: such a line adds nothing and is counted.
QString kursuzSayisi(const MizanSorguGirdisi& g)
{
    // The same two columns that the sums use, so the count fits what the sums leave out. A
    // movement with both amounts missing counts once.
    const QString giren = tutarKolonu(g.tutar, true, g.dokumPB), cikan = tutarKolonu(g.tutar, false, g.dokumPB);
    return QStringLiteral(", Sum(iif(%1 is null or %2 is null, 1, 0)) as KursuzSayisi").arg(giren, cikan);
}

// The rule: the view's amount columns of the print currency summed by the levels.
QString kural(const Plan& p, const MizanSorguGirdisi& g)
{
    const QString giren = tutarKolonu(g.tutar, true, g.dokumPB), cikan = tutarKolonu(g.tutar, false, g.dokumPB);
    QString s = QStringLiteral(" Select %1 as GrupNo1, %2 as GrupNo2, %3 as DetNo,").arg(p.grupNo1, p.grupNo2, p.detNo);
    s += kMiktarlar;
    s += QStringLiteral(" Sum(%1) as GirenTutar,  Sum(%2) as CikanTutar,").arg(giren, cikan);
    // The unit is selected and grouped on together. A group with stock in two units gives two
    // rows, so quantities of different units are not added up in one. The unitless forms show a
    // constant and leave the unit out of the grouping.
    s += p.birimsiz ? QStringLiteral("'BOS' as olcu_birimi") : QStringLiteral("SK.Olcu_Birimi");
    s += QStringLiteral(",Count(distinct(d.modelkod)) as modelsayisi,Count(distinct(d.carino)) as carisayisi ");
    s += kursuzSayisi(g);
    s += kaynaklar(p) + g.myFilter + g.PeriyotFilter;
    QStringList grup = p.grup;
    if (!p.birimsiz)
        grup << QStringLiteral("SK.Olcu_Birimi");
    return s + sonu(grup, p.sira, g);
}

// The stock code's converted amounts: each movement's price times its quantity times the
// factor from its currency into the print currency, rounded to 2 decimals before the sum.
// The factor is read once per movement in an inner select; a movement without one adds
// nothing and is counted, one without a price needs none.
QString donusturulen(const Plan& p, const MizanSorguGirdisi& g)
{
    // kDonusturulen admits no third level, so there are one or two level columns here.
    const bool ikinci = p.secim.seviyeSayisi == 2;
    const QString bf = birimFiyati(g.tutar);
    // The currency goes in by its plain name, so TL stays TL here; YTL belongs to the names of the
    // amount columns.
    const QString kur = QStringLiteral("(Select kur From GetDokumKur(%1,D.ParaBirimi,%2,D.Tarih,D.kur1,D.kur2,D.kur3,D.kur4,"
                                       "D.kur5,D.kur6,D.kur7,D.kur8,D.kur9,%3))")
                            .arg(QString::number(g.kurTipi), sqlQuote(mizanParaBirimiMetni(g.dokumPB)),
                                 sqlQuote(fmt::dateToStr(g.bugun)));
    QString ic = QStringLiteral("Select %1 as Seviye1, ").arg(p.kolonlar.at(0).metin);
    if (ikinci)
        ic += QStringLiteral("%1 as Seviye2, ").arg(p.kolonlar.at(1).metin);
    // Whatever the outer select sums, counts or groups by has to be listed here, because it sees
    // nothing else of the movement.
    ic += QStringLiteral("D.GirenMiktar, D.CikanMiktar, D.ModelKod, D.CariNo, SK.Olcu_Birimi, %1 as BirimFiyati, "
                         "case when %1 = 0 then 1 else %2 end as Faktor")
              .arg(bf, kur);
    // The period condition names D.Tarih, which exists in the inner select and not in the outer
    // one, so the filters belong here. g.Aralik goes to the outer statement.
    ic += kaynaklar(p) + g.myFilter + g.PeriyotFilter;
    const QString ust = ikinci ? QStringLiteral("D.Seviye2") : QStringLiteral("D.Seviye1");
    QString s = QStringLiteral(" Select D.Seviye1 as GrupNo1, %1 as GrupNo2, %1 as DetNo,").arg(ust);
    s += kMiktarlar;
    // Price 0.35, quantity 3 and factor 1.07 make 1.1235, rounded to 1.12. Two such movements add
    // up to 2.24, whereas rounding their sum would give 2.25.
    s += QStringLiteral(" Sum(Round(D.BirimFiyati*D.GirenMiktar*D.Faktor,2)) as GirenTutar,"
                        " Sum(Round(D.BirimFiyati*D.CikanMiktar*D.Faktor,2)) as CikanTutar,"
                        "D.Olcu_Birimi,Count(distinct(D.ModelKod)) as modelsayisi,Count(distinct(D.CariNo)) as carisayisi"
                        ", Sum(iif(D.Faktor is null, 1, 0)) as KursuzSayisi");
    // The inner select is named D again, which lets kMiktarlar serve here unchanged.
    s += QStringLiteral(" From (") + ic + QStringLiteral(") D");
    QStringList grup{QStringLiteral("D.Seviye1")};
    if (ikinci)
        grup << QStringLiteral("D.Seviye2");
    grup << QStringLiteral("D.Olcu_Birimi");
    // This form brings its own grouping and order; p.grup and p.sira are not used.
    return s + sonu(grup, {QStringLiteral("D.Seviye1")}, g);
}

// Whether every movement column the statement names is one of the amounts view's, which
// then serves it at a fraction of the full view's cost.
bool tutarlardanOkunur(const QString& sql)
{
    static const QSet<QString> kolonlar{
        QStringLiteral("tabloadi"),      QStringLiteral("hareketno"),     QStringLiteral("tarih"),
        QStringLiteral("depokod"),       QStringLiteral("stokkod"),       QStringLiteral("modelkod"),
        QStringLiteral("carino"),        QStringLiteral("girenmiktar"),   QStringLiteral("cikanmiktar"),
        QStringLiteral("parabirimi"),    QStringLiteral("birimfiyat"),    QStringLiteral("birimfiyat2"),
        QStringLiteral("kur"),           QStringLiteral("girentutarytl"), QStringLiteral("girentutarusd"),
        QStringLiteral("girentutareur"), QStringLiteral("girentutargbp"), QStringLiteral("cikantutarytl"),
        QStringLiteral("cikantutarusd"), QStringLiteral("cikantutareur"), QStringLiteral("cikantutargbp"),
        QStringLiteral("girent1ytl"),    QStringLiteral("girent1usd"),    QStringLiteral("girent1eur"),
        QStringLiteral("girent1gbp"),    QStringLiteral("cikant1ytl"),    QStringLiteral("cikant1usd"),
        QStringLiteral("cikant1eur"),    QStringLiteral("cikant1gbp")};
    // Finds the names written after the alias D, in either case. Quoted values are searched as
    // well: a filter value such as 'D.5' makes the answer false, and the statement then stays on
    // the full source.
    static const QRegularExpression ref(QStringLiteral("\\b[dD]\\.(\\w+)"));
    for (auto it = ref.globalMatch(sql); it.hasNext();)
        if (!kolonlar.contains(it.next().captured(1).toLower()))
            return false;
    return true;
}

} // namespace

std::span<const MizanSeviyeTanimi> mizanSeviyeleri()
{
    return kSeviyeler;
}

// The comparison is exact, letter case included; an empty or unknown caption gives no level.
std::optional<MizanSeviye> mizanSeviyesi(const QString& baslik)
{
    for (const MizanSeviyeTanimi& t : kSeviyeler)
        if (baslik == QString::fromUtf8(t.baslik))
            return t.seviye;
    return std::nullopt;
}

QString mizanSeviyeBasligi(MizanSeviye s)
{
    // Herhangi must not reach tanim, so its caption is empty.
    return s == Herhangi ? QString() : QString::fromUtf8(tanim(s).baslik);
}

QStringList mizanGrup1Ogeleri()
{
    QStringList l;
    // Hicbirsey is left out because secim refuses it as the first level.
    for (const MizanSeviyeTanimi& t : kSeviyeler)
        if (t.seviye != Hicbirsey)
            l << QString::fromUtf8(t.baslik);
    return l;
}

QStringList mizanGrup23Ogeleri()
{
    QStringList l;
    // These four are offered as a first level and not below it. Hicbirsey stays in the list, as
    // the second and third levels may be unused.
    for (const MizanSeviyeTanimi& t : kSeviyeler)
        if (!(kume({Magaza, Tema, Kategori, Sezon}) & kume({t.seviye})))
            l << QString::fromUtf8(t.baslik);
    return l;
}

QString mizanFieldGirenTutar(MizanTutar t)
{
    return t == MizanTutar::T1 ? QStringLiteral("GirenT1") : QStringLiteral("GirenTUTAR");
}

QString mizanFieldCikanTutar(MizanTutar t)
{
    return t == MizanTutar::T1 ? QStringLiteral("CikanT1") : QStringLiteral("CikanTUTAR");
}

QString mizanFieldBF(MizanTutar t)
{
    // The prices of birimFiyati without the alias D, with a blank on each side.
    return t == MizanTutar::T1 ? QStringLiteral(" (BirimFiyat) ") : QStringLiteral(" (BirimFiyat+BirimFiyat2) ");
}

QString mizanDokumParaBirimi(MizanParaBirimi p)
{
    // The amount columns carry the lira as YTL; the other currencies keep their plain names.
    return p == MizanParaBirimi::TL ? QStringLiteral("YTL") : mizanParaBirimiMetni(p);
}

QString mizanParaBirimiMetni(MizanParaBirimi p)
{
    switch (p) {
    case MizanParaBirimi::USD:
        return QStringLiteral("USD");
    case MizanParaBirimi::EUR:
        return QStringLiteral("EUR");
    case MizanParaBirimi::GBP:
        return QStringLiteral("GBP");
    case MizanParaBirimi::TL:
        break;
    }
    return QStringLiteral("TL");
}

std::optional<MizanParaBirimi> mizanParaBirimi(const QString& metin)
{
    // The reverse of mizanParaBirimiMetni, so "TL" is recognised and the column suffix "YTL" is
    // not.
    for (MizanParaBirimi p : {MizanParaBirimi::TL, MizanParaBirimi::USD, MizanParaBirimi::EUR, MizanParaBirimi::GBP})
        if (metin == mizanParaBirimiMetni(p))
            return p;
    return std::nullopt;
}

// Whether there is a result depends on the three captions alone, never on the period or the
// filters. olustur relies on this when it checks the levels once and then reads period after
// period.
std::optional<MizanSorgusu> mizanSorgusu(const MizanSorguGirdisi& g)
{
    const std::optional<Secim> s = secim(g);
    if (!s)
        return std::nullopt;
    const Plan p = planla(*s, g);
    MizanSorgusu q = p.bantlar;
    q.sql = p.donusturulen ? donusturulen(p, g) : kural(p, g);
    // The test runs on the finished text because the filters may name movement columns too. The
    // search text must match what kaynaklar writes, the trailing " D," included, or nothing is
    // replaced. The converted form reads rate columns such as D.kur1 and stays on the full source.
    if (!p.donusturulen && tutarlardanOkunur(q.sql))
        q.sql.replace(QStringLiteral(" From ") + stokHareketKaynagi() + QStringLiteral(" D,"),
                      QStringLiteral(" From ") + stokTutarKaynagi() + QStringLiteral(" D,"));
    return q;
}

// The chart's statement gives one row per code of the first level. The second and third levels and
// g.Aralik have no effect on it.
std::optional<MizanSorgusu> mizanGrafikSorgusu(const MizanSorguGirdisi& g)
{
    struct Grafik {
        MizanSeviye seviye;
        const char* kolon;
        const char* tablo;
        const char* kosul;
    };
    // The levels that can be charted, with their columns and joins; for a level not listed here
    // the caller gets no statement.
    static constexpr Grafik kGrafikler[] = {
        {CariTipi, "cari.mstip", "v_carihesaplar cari", "cari.kartno = d.carino"},
        {CariNo, "D.carino", nullptr, nullptr},
        {Depo, "D.DepoKod", nullptr, nullptr},
        {ModelKod, "SK.ModelKod", nullptr, nullptr},
        {Cins, "SK.CinsKod", nullptr, nullptr},
        {Ulke, "d.Ulke", nullptr, nullptr},
        {MT, "D.MusteriTemsilci", nullptr, nullptr},
        {Bolge, "D.Bolge", nullptr, nullptr},
        {IL, "vc.il", "v_carihesaplar vc", "d.carino = vc.kartno"},
        {Renk, "sk.nitelikveri1", nullptr, nullptr},
    };
    const auto s1 = mizanSeviyesi(g.grup1);
    const Grafik* gr = nullptr;
    for (const Grafik& x : kGrafikler)
        if (s1 && x.seviye == *s1)
            gr = &x;
    if (!gr)
        return std::nullopt;
    const QString kolon = QString::fromLatin1(gr->kolon);
    // GrupNo2 and DetNo repeat the code, except for Cins, because the reader expects both columns.
    const QString alt = gr->seviye == Cins ? QStringLiteral("'BOS'") : kolon;
    QString s = QStringLiteral(" Select %1 as GrupNo1, %2 as GrupNo2, %2 as DetNo, %3 as StokUnvan,")
                    .arg(kolon, alt, gr->seviye == CariTipi ? QStringLiteral("0") : QStringLiteral("'BOS'"));
    s += kMiktarlar;
    // The unit is a fixed text and is not grouped on, so a code gives one row even when its stock
    // is kept in several units.
    s += QStringLiteral(" Sum(%1) as GirenTutar, Sum(%2) as CikanTutar, 'Adet' as Olcu_Birimi,"
                        "Count(distinct(d.modelkod)) as modelsayisi,Count(distinct(d.carino)) as carisayisi ")
             .arg(tutarKolonu(g.tutar, true, g.dokumPB), tutarKolonu(g.tutar, false, g.dokumPB));
    s += kursuzSayisi(g);
    s += QStringLiteral(" From ") + stokHareketKaynagi() + QStringLiteral(" D, SSS_KR_STOKKART SK");
    if (gr->tablo)
        s += QStringLiteral(", ") + QLatin1String(gr->tablo);
    s += QStringLiteral(" Where (D.StokKod = SK.StokKod)");
    if (gr->kosul)
        s += QStringLiteral(" and ") + QLatin1String(gr->kosul);
    // SonucMiktar is the net quantity named in kMiktarlar. The order is ascending, so negative
    // nets come first.
    s += g.myFilter + g.PeriyotFilter + QStringLiteral(" Group By ") + kolon + QStringLiteral(" Order By SonucMiktar");
    MizanSorgusu q;
    q.sql = s;
    q.GrupHeader1 = true;
    return q;
}

// The text of the ordinary statement when the first level is one of OK1 to OK5. Another first
// level or a combination that is not permitted gives an empty string.
QString OKSorguSql(const MizanSorguGirdisi& g)
{
    const auto s1 = mizanSeviyesi(g.grup1);
    if (!s1 || !(kOzelKodlar & kume({*s1})))
        return {};
    const auto q = mizanSorgusu(g);
    return q ? q->sql : QString();
}

// Both days are included. The text begins with " and" because it is appended to a Where clause
// that already holds a condition.
QString mizanPeriyotFiltresi(const QDate& ilk, const QDate& son)
{
    return QStringLiteral(" and (D.Tarih Between %1 And %2)")
        .arg(sqlQuote(fmt::dateToStr(ilk)), sqlQuote(fmt::dateToStr(son)));
}

} // namespace talvo
