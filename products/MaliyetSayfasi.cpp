// The cost sheet in memory: amounts, totals and conversions of the model card.
#include "products/MaliyetSayfasi.h"

#include "platform/Database.h"
#include "platform/MemTable.h"

#include <QSet>
#include <algorithm>

namespace talvo {

namespace {

const QString kTL = QStringLiteral("TL"), kUSD = QStringLiteral("USD"), kEUR = QStringLiteral("EUR");

// Position of a currency in mal_toptutar, in the rows of mtToplam and in the rate array of
// ToplamDoldur; the three must keep the same order. The match is exact, so "usd" gives -1 just as
// an unknown currency does.
int pbSira(const QString& pb)
{
    if (pb == kTL)
        return 0;
    if (pb == kUSD)
        return 1;
    if (pb == kEUR)
        return 2;
    return -1;   // counted nowhere
}

bool bos(const QVariant& v)
{
    return v.isNull() || v.toString().trimmed().isEmpty();
}

} // namespace

// Builds an empty line table: six common columns, then the optional ones a group needs. Code that
// copies or fills lines goes by field name, so a table without Unvan or Oncelik simply lacks that
// value.
MemTable* MaliyetSayfasi::satirTablosu(QObject* parent, bool unvan, bool istasyon, bool oncelik)
{
    auto* t = new MemTable(parent);
    t->addField(QStringLiteral("Unsur"));
    t->addField(QStringLiteral("Kod"));
    t->addField(QStringLiteral("Miktar"), QMetaType(QMetaType::Double), QStringLiteral("###,##0.000"));
    t->addField(QStringLiteral("BF"), QMetaType(QMetaType::Double), QStringLiteral("###,##0.00000"));
    t->addField(QStringLiteral("PB"));
    t->addField(QStringLiteral("Tutar"), QMetaType(QMetaType::Double), QStringLiteral("###,##0.00000"));
    if (unvan)
        t->addField(QStringLiteral("Unvan"));
    if (istasyon)
        t->addField(QStringLiteral("Istasyon"));
    if (oncelik)
        t->addField(QStringLiteral("Oncelik"), QMetaType(QMetaType::Bool));
    return t;
}

// The working tables and their loaded copies differ in columns: the copies carry no Istasyon or
// Oncelik, and overheads have no Unvan in either.
MaliyetSayfasi::MaliyetSayfasi(QObject* parent)
    : QObject(parent),
      mtHamMadde(satirTablosu(this, true, true, true)),
      mtYardimci(satirTablosu(this, true, true, false)),
      mtAmbalaj(satirTablosu(this, true, true, false)),
      mtGenelGider(satirTablosu(this, false, false, false)),
      mtIstasyon(new MemTable(this)),
      mtToplam(new MemTable(this)),
      mtHM(satirTablosu(this, true, false, false)),
      mtYR(satirTablosu(this, true, false, false)),
      mtAA(satirTablosu(this, true, false, false)),
      mtGG(satirTablosu(this, false, false, false)),
      mtIS(new MemTable(this))
{
    for (MemTable* t : {mtHamMadde, mtYardimci, mtAmbalaj, mtGenelGider, mtIstasyon, mtToplam, mtHM, mtYR, mtAA,
                        mtGG, mtIS})
        t->setParent(this);
    mtHamMadde->setObjectName(QStringLiteral("mtHamMadde"));
    mtYardimci->setObjectName(QStringLiteral("mtYardimci"));
    mtAmbalaj->setObjectName(QStringLiteral("mtAmbalaj"));
    mtGenelGider->setObjectName(QStringLiteral("mtGenelGider"));
    mtIstasyon->setObjectName(QStringLiteral("mtIstasyon"));
    // istasyonEkle appends its values by position, so a change to the order of these fields must
    // be made there too.
    for (MemTable* t : {mtIstasyon, mtIS}) {
        t->addField(QStringLiteral("SiraNo"), QMetaType(QMetaType::Int));
        t->addField(QStringLiteral("Istasyon"));
        t->addField(QStringLiteral("PB"));
        t->addField(QStringLiteral("Tutar"), QMetaType(QMetaType::Double), QStringLiteral("###,##0.00"));
        t->addField(QStringLiteral("VFason"));
    }
    mtToplam->setObjectName(QStringLiteral("mtToplam"));
    mtToplam->addField(QStringLiteral("PB"));
    mtToplam->addField(QStringLiteral("Tutar"), QMetaType(QMetaType::Double), QStringLiteral("###,##0.00000"));
    mtToplam->addField(QStringLiteral("DTutar"), QMetaType(QMetaType::Double), QStringLiteral("###,##0.00"));
    // Creates the three currency rows at once, so the totals grid has its rows before a card is
    // loaded. It needs the fields added just above.
    ToplamDoldur();
}

MemTable* MaliyetSayfasi::grupAt(int i) const
{
    switch (i) {
    case 0: return mtHamMadde;
    case 1: return mtYardimci;
    case 2: return mtAmbalaj;
    case 3: return mtGenelGider;
    default: return nullptr;
    }
}

MemTable* MaliyetSayfasi::grup(const QString& tip) const
{
    for (int i = 0; i < 4; ++i)
        if (grupTipi(i) == tip)
            return grupAt(i);
    return nullptr;
}

// Only tables are emptied: mal_toptutar, the rates and the hafiza values keep the previous card's
// figures until they are set again, the totals by Hesapla for instance.
void MaliyetSayfasi::temizle()
{
    for (MemTable* t : {mtHamMadde, mtYardimci, mtAmbalaj, mtGenelGider, mtIstasyon, mtHM, mtYR, mtAA, mtGG, mtIS})
        t->clear();
}

// Proposes the row count plus one and falls back to the greatest place plus one if that is taken.
// Places 1, 2 give 3; places 1, 3 propose 3, which is held, and so give 4.
int MaliyetSayfasi::yeniSiraNo() const
{
    int enBuyuk = 0;
    bool alinmis = false;
    const int aday = mtIstasyon->rowCount() + 1;
    for (int r = 0; r < mtIstasyon->rowCount(); ++r) {
        const int n = mtIstasyon->value(r, QStringLiteral("SiraNo")).toInt();
        enBuyuk = std::max(enBuyuk, n);
        alinmis = alinmis || n == aday;
    }
    return alinmis ? enBuyuk + 1 : aday;
}

int MaliyetSayfasi::istasyonEkle(const QString& istasyon)
{
    return mtIstasyon->appendRow(QVariantList{yeniSiraNo(), istasyon, kTL, 0.0, QString()});
}

// The first row with a place keeps it and later holders get new ones. Starting from the greatest
// place of the whole table means a new number cannot meet one further down: 1, 2, 2, 5 becomes 1,
// 2, 6, 5.
void MaliyetSayfasi::siraNolariAyir()
{
    QSet<int> gorulen;
    int enBuyuk = 0;
    for (int r = 0; r < mtIstasyon->rowCount(); ++r)
        enBuyuk = std::max(enBuyuk, mtIstasyon->value(r, QStringLiteral("SiraNo")).toInt());
    for (int r = 0; r < mtIstasyon->rowCount(); ++r) {
        const int n = mtIstasyon->value(r, QStringLiteral("SiraNo")).toInt();
        if (gorulen.contains(n))
            mtIstasyon->setValue(r, QStringLiteral("SiraNo"), ++enBuyuk);
        else
            gorulen.insert(n);
    }
}

// Sums into a local array and hands it over at the end, replacing whatever ToplamDuzenle took from
// the grid. A line with BF 2.5 and Miktar 4 in USD gets Tutar 10 and adds 10 to the USD total; a
// line in another currency still gets its Tutar but enters no total.
void MaliyetSayfasi::Hesapla()
{
    std::array<double, 3> toplam{};
    for (int g = 0; g < 4; ++g) {
        MemTable* t = grupAt(g);
        t->beginUpdate();
        for (int r = 0; r < t->rowCount(); ++r) {
            const double tutar = t->value(r, QStringLiteral("BF")).toDouble() * t->value(r, QStringLiteral("Miktar")).toDouble();
            t->setValue(r, QStringLiteral("Tutar"), tutar);
            const int i = pbSira(t->value(r, QStringLiteral("PB")).toString());
            if (i >= 0)
                toplam[i] += tutar;
        }
        t->endUpdate();
    }
    mtIstasyon->beginUpdate();
    for (int r = 0; r < mtIstasyon->rowCount(); ++r) {
        // Without a station the amount has no owner, so it is cleared and the row skipped before
        // the totals are touched.
        if (bos(mtIstasyon->value(r, QStringLiteral("Istasyon")))) {
            mtIstasyon->setValue(r, QStringLiteral("Tutar"), 0.0);
            mtIstasyon->setValue(r, QStringLiteral("VFason"), QString());
            continue;
        }
        const int i = pbSira(mtIstasyon->value(r, QStringLiteral("PB")).toString());
        if (i >= 0)
            toplam[i] += mtIstasyon->value(r, QStringLiteral("Tutar")).toDouble();
    }
    mtIstasyon->endUpdate();
    mal_toptutar = toplam;
    ToplamDoldur();
}

// Expects the columns in the order sirano, istasyonkod, pb, tutar, vfason. Prepared rows beyond
// the stored stations keep their contents, and an empty currency is read as TL.
void MaliyetSayfasi::istasyonlariDoldur(SqlQuery& q)
{
    MemTable* ist = mtIstasyon;
    ist->beginUpdate();
    for (int r = 0; q.next(); ++r) {
        if (r >= ist->rowCount())
            istasyonEkle();
        const QString pb = q.value(2).toString().trimmed();
        ist->setValue(r, QStringLiteral("SiraNo"), q.value(0).toInt());
        ist->setValue(r, QStringLiteral("Istasyon"), q.value(1).toString());
        ist->setValue(r, QStringLiteral("PB"), pb.isEmpty() ? kTL : pb);
        ist->setValue(r, QStringLiteral("Tutar"), q.value(3).toDouble());
        ist->setValue(r, QStringLiteral("VFason"), q.value(4).toString());
    }
    // Must wait until all rows are in: a stored place may equal that of a prepared row which was
    // not overwritten.
    siraNolariAyir();
    ist->endUpdate();
}

// Runs one query per group, starting from the kind's elements so that those without a stored line
// come back too, with nulls. ekKolonlar is placed directly after l.modelkod, so when not empty it
// must begin with a comma; its columns start at index 7. It and tablo become part of the SQL text,
// while the codes are bound.
void MaliyetSayfasi::gruplariOku(DbConnection& db, const QString& tablo, const QString& ekKolonlar, const QString& kod,
                                 const QString& cinsKod, const SatirEki& ekle)
{
    for (int g = 0; g < 4; ++g) {
        MemTable* t = grupAt(g);
        const QString tip = grupTipi(g);
        SqlQuery q = db.query(QStringLiteral("select s.unsur, l.kod, l.miktar, l.bf, l.pb, l.unvan, l.modelkod%1 "
                                             "from sss_kr_cinsmaliyet s left join %2 l on l.unsur = s.unsur and "
                                             "l.modelkod = :kod where s.cinskod = :cins and s.unsurtip = :tip "
                                             "order by s.unsur")
                                  .arg(ekKolonlar, tablo));
        q.bind(QStringLiteral("kod"), kod).bind(QStringLiteral("cins"), cinsKod).bind(QStringLiteral("tip"), tip).exec();
        t->beginUpdate();
        int sira = 0;   // next row of the auxiliary and packaging groups
        while (q.next()) {
            int r = -1;
            // These groups show one row per element, found by Unsur and added if absent. An
            // element without a stored line still gets its row, with amounts 0 and currency TL,
            // and ekle is called for it with null columns.
            if (tip == QLatin1String("H") || tip == QLatin1String("G")) {
                r = t->locate(QStringLiteral("Unsur"), q.value(0));
                if (r < 0)
                    r = t->appendRow(QVariantMap{{QStringLiteral("Unsur"), q.value(0)}});
            } else {
                // modelkod is part of the join condition, so null here means the card has no line
                // for this element, and no prepared row is used up.
                if (q.value(6).isNull())
                    continue;
                // more stored lines than the kind offers rows: they are appended, not lost
                r = sira < t->rowCount() ? sira : t->appendRow();
                ++sira;
                t->setValue(r, QStringLiteral("Unsur"), q.value(0));
            }
            const double miktar = q.value(2).toDouble(), bf = q.value(3).toDouble();
            const QString pb = q.value(4).toString().trimmed();
            t->setValue(r, QStringLiteral("Kod"), q.value(1).toString());
            t->setValue(r, QStringLiteral("Miktar"), miktar);
            t->setValue(r, QStringLiteral("BF"), bf);
            t->setValue(r, QStringLiteral("PB"), pb.isEmpty() ? kTL : pb);
            t->setValue(r, QStringLiteral("Tutar"), bf * miktar);
            ekle(tip, t, r, q);
        }
        t->endUpdate();
    }
}

// Rewrites both columns from mal_toptutar and the current rates, so it has to run again after a
// rate changes. With no USD rate, 100 USD leaves DTutar null, while 0 USD shows 0 because nothing
// needs converting.
void MaliyetSayfasi::ToplamDoldur()
{
    const double kur[3] = {1, KurSatisUsd, KurSatisEur};
    mtToplam->beginUpdate();
    // exactly the three rows TL, USD, EUR (a cleared grid empties them)
    if (mtToplam->rowCount() != 3) {
        mtToplam->clear();
        for (const QString& pb : {kTL, kUSD, kEUR})
            mtToplam->appendRow(QVariantList{pb, 0.0, 0.0});
    }
    for (int i = 0; i < 3; ++i) {
        mtToplam->setValue(i, QStringLiteral("Tutar"), mal_toptutar[i]);
        // a missing rate converts nothing: the row shows no TL value rather than 0
        const bool kurYok = !(kur[i] > 0) && mal_toptutar[i] != 0;
        mtToplam->setValue(i, QStringLiteral("DTutar"), kurYok ? QVariant() : QVariant(mal_toptutar[i] * kur[i]));
    }
    mtToplam->endUpdate();
}

// Takes the typed totals as they are, without looking at the lines; the next Hesapla replaces them
// with the line sums.
void MaliyetSayfasi::ToplamDuzenle()
{
    for (int i = 0; i < 3; ++i)
        mal_toptutar[i] = mtToplam->value(i, QStringLiteral("Tutar")).toDouble();
    ToplamDoldur();
}

double MaliyetSayfasi::toplamTL() const
{
    return mtToplam->sum(QStringLiteral("DTutar"));
}

// Belongs after the lines, rates and totals are set, since it takes a snapshot of all three. Later
// edits to the sheet do not reach the copies or the hafiza values until it is called again.
void MaliyetSayfasi::hafizaAl()
{
    const auto kopyala = [](MemTable* kaynak, MemTable* hedef, const QString& alan) {
        hedef->beginUpdate();
        hedef->clear();
        for (int r = 0; r < kaynak->rowCount(); ++r) {
            if (!(kaynak->value(r, alan).toDouble() > 0))
                continue;
            QVariantMap m;
            // The target's field list decides what is copied, so columns only the working table
            // has are dropped.
            for (const QString& f : hedef->fieldNames())
                m.insert(f, kaynak->value(r, f));
            hedef->appendRow(m);
        }
        hedef->endUpdate();
    };
    kopyala(mtHamMadde, mtHM, QStringLiteral("Miktar"));
    kopyala(mtYardimci, mtYR, QStringLiteral("Miktar"));
    kopyala(mtAmbalaj, mtAA, QStringLiteral("Miktar"));
    kopyala(mtGenelGider, mtGG, QStringLiteral("Miktar"));
    kopyala(mtIstasyon, mtIS, QStringLiteral("Tutar"));

    // Adds up all rows of the working table, not just the copied ones. A rate of 0 makes that
    // currency's lines count as 0, and an unknown currency is left out.
    const auto tl = [this](MemTable* t) {
        double s = 0;
        for (int r = 0; r < t->rowCount(); ++r) {
            const double tutar = t->value(r, QStringLiteral("Tutar")).toDouble();
            switch (pbSira(t->value(r, QStringLiteral("PB")).toString())) {
            case 0: s += tutar; break;
            case 1: s += tutar * KurSatisUsd; break;
            case 2: s += tutar * KurSatisEur; break;
            default: break;
            }
        }
        return s;
    };
    hafizaHamMaddeTL = tl(mtHamMadde);
    hafizaYardimciTL = tl(mtYardimci);
    hafizaAmbalajTL = tl(mtAmbalaj);
    hafizaGenelGiderTL = tl(mtGenelGider);
    hafizaIstasyonTL = tl(mtIstasyon);
    hafizaMamulTL = 0;   // the card has no finished-goods group
    // Built from the currency totals rather than the group values above, so after ToplamDuzenle it
    // need not equal their sum.
    hafizatutar = mal_toptutar[1] * KurSatisUsd + mal_toptutar[0] + mal_toptutar[2] * KurSatisEur;
}

// Compares each station with the rows below it, which finds each pair once. Blank rows are passed
// over first; otherwise two unused rows would count as a duplicate.
QString MaliyetSayfasi::mukerrerIstasyon() const
{
    for (int a = 0; a < mtIstasyon->rowCount(); ++a) {
        const QVariant x = mtIstasyon->value(a, QStringLiteral("Istasyon"));
        if (bos(x))
            continue;
        for (int b = a + 1; b < mtIstasyon->rowCount(); ++b)
            if (mtIstasyon->value(b, QStringLiteral("Istasyon")).toString() == x.toString())
                return x.toString();
    }
    return {};
}

// Equal or unknown currencies need no rate, so they give "". When a USD/EUR pair lacks both rates,
// USD is reported first and EUR only once USD is there.
QString MaliyetSayfasi::eksikKur(const QString& eski, const QString& yeni, double usd, double eur)
{
    const int a = pbSira(eski), b = pbSira(yeni);
    if (a < 0 || b < 0 || a == b)
        return {};
    if ((a == 1 || b == 1) && !(usd > 0))
        return kUSD;
    if ((a == 2 || b == 2) && !(eur > 0))
        return kEUR;
    return {};
}

// Returns the price unchanged when a rate is missing, which looks the same as a conversion that
// was not needed; eksikKur tells the two apart.
double MaliyetSayfasi::pbDonustur(double bf, const QString& eski, const QString& yeni, double usd, double eur)
{
    const int a = pbSira(eski), b = pbSira(yeni);
    if (a < 0 || b < 0 || a == b || !eksikKur(eski, yeni, usd, eur).isEmpty())
        return bf;
    if (a == 0 && b == 2)
        return bf / eur;
    // USD and EUR are converted through their cross rate. With usd 30 and eur 36 it is 1.2: 12 USD
    // become 10 EUR, and 10 EUR become 12 USD.
    if (a == 1 && b == 2)
        return bf / (eur / usd);
    if (a == 2 && b == 1)
        return bf * (eur / usd);
    if (a == 0 && b == 1)
        return bf / usd;
    if (a == 1 && b == 0)
        return bf * usd;
    return bf * eur;   // EUR -> TL
}

// Writes *bf only on success, so after false the caller's value is untouched. An amount already in
// pb needs no rate: a model with USD totals only can be priced in USD even when both rates are 0.
bool MaliyetSayfasi::modeldenBF(const std::array<double, 3>& t, const QString& pb, double alisUsd, double alisEur,
                              double* bf)
{
    const int i = pbSira(pb);
    if (i < 0)
        return false;
    // a rate is needed wherever an amount has to cross into or out of its currency
    const bool usdGerek = (i == 1) ? (t[0] != 0 || t[2] != 0) : t[1] != 0;
    const bool eurGerek = (i == 2) ? (t[0] != 0 || t[1] != 0) : t[2] != 0;
    if ((usdGerek && !(alisUsd > 0)) || (eurGerek && !(alisEur > 0)))
        return false;
    // With totals of 300 TL, 10 USD and 5 EUR and rates 30 and 36, a USD price is 10 + 300/30 + 5
    // x 1.2 = 26. The tests for 0 keep a rate that was not required, and may be 0, out of the
    // divisions.
    switch (i) {
    case 0: *bf = t[0] + t[1] * alisUsd + t[2] * alisEur; break;
    case 1: *bf = t[1] + (t[0] != 0 ? t[0] / alisUsd : 0) + (t[2] != 0 ? t[2] * (alisEur / alisUsd) : 0); break;
    default: *bf = t[2] + (t[0] != 0 ? t[0] / alisEur : 0) + (t[1] != 0 ? t[1] / (alisEur / alisUsd) : 0); break;
    }
    return true;
}

} // namespace talvo
