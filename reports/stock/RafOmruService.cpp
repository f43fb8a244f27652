/*
 * Builds the shelf-life report from a few whole reads and works out the figures in memory. One
 * query gives the rows, a second the movements by depot, model, kind and day, a third the special
 * codes, and each row then finds its movements and codes through hashes. The small helpers reduce
 * a row's movement list to nets, daily totals and averages. Rows are filled and the workbook is
 * read by field name, so the field set-up has to come first and its names tie these steps
 * together. Column visibility is a separate concern that shares only the database object.
 */
#include "reports/stock/RafOmruService.h"

#include "core/Bicimler.h"
#include "core/Dm.h"
#include "core/SqlText.h"
#include "platform/Format.h"
#include "platform/MemTable.h"
#include "reports/stock/StokHareketKaynagi.h"
#include "shell/RaporKitabi.h"

#include <QHash>
#include <QSet>
#include <cmath>

namespace talvo {

namespace {


// The kinds each figure sums.
const QSet<QString> kGirisler{QStringLiteral("MG"), QStringLiteral("UMG"), QStringLiteral("NG"), QStringLiteral("NFG"),
                              QStringLiteral("SFG")};
// MG and UMG are also in kGirisler: there they only date and weigh the entries, here they go into
// a net figure.
const QSet<QString> kUmg{QStringLiteral("UMG"), QStringLiteral("MG"), QStringLiteral("AI")};
// A net is in minus out, so the kinds that bring goods in and those that take them out have to
// stand in the same set.
const QSet<QString> kNakil{QStringLiteral("NG"), QStringLiteral("NC"), QStringLiteral("NFG"), QStringLiteral("NFC")};
const QSet<QString> kSayim{QStringLiteral("SFG"), QStringLiteral("SFC")};
// The detail query names these two kinds as literals in its SQL, so a change here has to be made
// there too.
const QString kSatis = QStringLiteral("SV");
const QString kSatisIade = QStringLiteral("SI");

// One day of one kind of a model in a depot.
struct Hareket {
    // Stored trimmed, because the sets and the sale comparison match the code exactly and a padded
    // "SV " would count nowhere.
    QString tur;
    QDate gun;
    double giren = 0, cikan = 0;
};

// The days of a list of movements in date order, each with its summed value.
QList<std::pair<QDate, double>> gunluk(const QList<Hareket>& l, const std::function<bool(const Hareket&)>& al,
                                       const std::function<double(const Hareket&)>& deger)
{
    // The map keeps its keys in date order, which lets callers take first() and last() as the
    // earliest and latest day. Several kinds on one day merge: 10 of MG and 5 of NG on 3 March
    // become one entry of 15. A day whose values cancel out stays in the list with 0.
    QMap<QDate, double> gunler;
    for (const Hareket& h : l)
        if (al(h))
            gunler[h.gun] += deger(h);
    QList<std::pair<QDate, double>> sonuc;
    for (auto it = gunler.cbegin(); it != gunler.cend(); ++it)
        sonuc.append({it.key(), it.value()});
    return sonuc;
}

// Kinds outside the set are ignored and an empty list gives 0. Kinds that only take goods out come
// back negative, which is why the sales total negates the result.
double net(const QList<Hareket>& l, const QSet<QString>& turler)
{
    double t = 0;
    for (const Hareket& h : l)
        if (turler.contains(h.tur))
            t += h.giren - h.cikan;
    return t;
}

// A missing day count becomes a null value, so its cell stays empty; a 0 would read as "on the
// same day".
QVariant gun(const std::optional<int>& g)
{
    return g ? QVariant(*g) : QVariant();
}

QVariant tarih(const QDate& d)
{
    return d.isValid() ? QVariant(d) : QVariant();
}

// The depots of the box and the user's warehouse rights on a depot column.
QString depoKosullari(const TDm& dm, const QString& kolon, const QString& depoMetni)
{
    // The text begins with "and", so it can only follow an existing condition; a query without one
    // of its own needs a "where 1=1" in front. The brackets keep an "or" inside the rights filter
    // from widening the rest of the where clause.
    return QStringLiteral(" and ") + TDm::GetFilter(kolon, depoMetni) + QStringLiteral(" and (") +
           dm.GetDepoKartFiltre(kolon) + QStringLiteral(") ");
}

} // namespace

void RafOmruService::alanlar(MemTable& mt)
{
    // The fields are made once per table. Later refreshes find them in place and replace only the
    // rows.
    if (mt.fieldCount() > 0)
        return;
    const QMetaType metin(QMetaType::QString), tarihT(QMetaType::QDate), sayi(QMetaType::Double), tam(QMetaType::Int);
    mt.addField(QStringLiteral("RecId"), tam);
    for (const char* f : {"DepoKod", "ModelKod", "ModelUnvan"})
        mt.addField(QLatin1String(f), metin);
    mt.addField(QStringLiteral("IlkGirisTarih"), tarihT);
    mt.addField(QStringLiteral("GirenMiktar"), sayi, bicim::kIkiHane);
    mt.addField(QStringLiteral("IlkCikisTarih"), tarihT);
    mt.addField(QStringLiteral("CikanMiktar"), sayi, bicim::kIkiHane);
    mt.addField(QStringLiteral("GirdigiDepo"), metin);
    mt.addField(QStringLiteral("CiktigiDepo"), metin);
    mt.addField(QStringLiteral("SatisSuresi"), tam);
    mt.addField(QStringLiteral("RafOmru"), sayi, QStringLiteral("###,##0"));
    mt.addField(QStringLiteral("ToplamGiren"), sayi, bicim::kIkiHane);
    mt.addField(QStringLiteral("ToplamCikan"), sayi, bicim::kIkiHane);
    mt.addField(QStringLiteral("KalanSure"), tam);
    mt.addField(QStringLiteral("SonCikisTarih"), tarihT);
    mt.addField(QStringLiteral("KaldigiSure"), tam);
    mt.addField(QStringLiteral("SonSatisSuresi"), tam);
    for (const char* f : {"KalanMiktar", "UMG", "NAKIL", "SAYIM", "IADE"})
        mt.addField(QLatin1String(f), sayi, bicim::kIkiHane);
    mt.addField(QStringLiteral("OrtGirisTarih"), tarihT);
    mt.addField(QStringLiteral("OrtCikisTarih"), tarihT);
    for (int i = 1; i <= 5; ++i)
        mt.addField(QStringLiteral("OK%1").arg(i), metin);
    mt.addField(QStringLiteral("SonGirisTarih"), tarihT);
    mt.addField(QStringLiteral("SonGirenMiktar"), sayi, bicim::kIkiHane);
}

QString RafOmruService::anaSorgu(const QString& depoMetni) const
{
    // The join to the cards drops those without a movement in the chosen depots, and rafomru>0
    // drops null shelf lives as well as 0. As the shelf life is part of the grouping, a model with
    // cards of 30 and of 60 gets two rows per depot. The refresh states the same conditions in its
    // own query, so the two have to be changed together.
    return QStringLiteral(" select sk.modelkod,sk.rafomru,se.depokod,sum(se.girenmiktar-se.cikanmiktar) as kalanmiktar "
                          " from ") +
           stokMiktarKaynagi() +
           QStringLiteral(" se,sss_kr_stokkart sk  where se.stokkod=sk.stokkod and sk.rafomru>0 ") +
           depoKosullari(m_dm, QStringLiteral("se.DepoKod"), depoMetni) +
           QStringLiteral(" group by sk.modelkod,sk.rafomru,se.depokod  order by sk.modelkod ");
}

std::optional<int> RafOmruService::gunFarki(const QDate& a, const QDate& b)
{
    if (!a.isValid() || !b.isValid())
        return std::nullopt;
    // The sign is dropped, so a sale dated before the entry also counts as positive: from 10 March
    // back to 7 March gives 3.
    return static_cast<int>(std::llabs(a.daysTo(b)));
}

QDate RafOmruService::agirlikliOrtalama(const QList<std::pair<QDate, double>>& gunler)
{
    if (gunler.isEmpty())
        return {};
    // With the days in date order this base lies on or before each of them, so no offset is
    // negative. Example: 10 pieces on 5 March and 30 on 9 March have offsets 4 and 8, (40 + 240) /
    // 40 = 7, and the result is 8 March. One piece each on 5 and 6 March gives 4.5, rounded to 5,
    // hence the later day.
    const QDate taban(gunler.first().first.year(), gunler.first().first.month(), 1);
    double q = 0, w = 0;
    for (const auto& [g, miktar] : gunler) {
        q += miktar;
        w += miktar * static_cast<double>(taban.daysTo(g));
    }
    // Guards the division below; quantities that cancel out have no average day.
    if (q == 0)
        return {};
    // std::round takes halves away from zero
    return taban.addDays(static_cast<qint64>(std::round(w / q)));
}

bool RafOmruService::yenile(const QString& depoMetni, const QDate& bugun, MemTable& mt,
                            const std::function<bool(int, int)>& ilerleme)
{
    alanlar(mt);
    struct Ana {
        QString model, depo;
        double rafOmru, kalan;
    };
    // The rows are collected before the other reads start, and their order here is the order of
    // the finished table.
    QList<Ana> satirlar;
    {
        // the main query's figures with the movements summed per depot and card first, so the
        // cards are joined to a few sums rather than to every line
        SqlQuery q = m_dm.DbBaglanti.query(
            QStringLiteral(" select sk.modelkod,sk.rafomru,se.depokod,sum(se.kalan) as kalanmiktar from (select "
                           "se.depokod,se.stokkod,sum(se.girenmiktar-se.cikanmiktar) as kalan from ") +
            stokMiktarKaynagi() + QStringLiteral(" se where 1=1 ") +
            depoKosullari(m_dm, QStringLiteral("se.DepoKod"), depoMetni) +
            QStringLiteral(" group by se.depokod,se.stokkod) se,sss_kr_stokkart sk where se.stokkod=sk.stokkod and "
                           "sk.rafomru>0 group by sk.modelkod,sk.rafomru,se.depokod  order by sk.modelkod "));
        q.exec();
        // The query returns model, shelf life, depot and sum, while Ana holds model, depot, shelf
        // life and quantity; hence the indexes 0, 2, 1, 3.
        while (q.next())
            satirlar.append({q.value(0).toString(), q.value(2).toString(), q.value(1).toDouble(), q.value(3).toDouble()});
    }
    // Every figure of the rows in one read of the movements, by depot and model; the same
    // sums the per-row queries would give.
    QHash<QPair<QString, QString>, QList<Hareket>> hareketler;
    {
        // The filter works by model, not by card: one card with a shelf life brings in the
        // movements of its whole model. The depot conditions repeat those of the main query, so
        // that the two reads cover the same depots.
        SqlQuery q = m_dm.DbBaglanti.query(
            QStringLiteral("select se.depokod,se.modelkod,se.tabloadi,se.tarih,sum(se.girenmiktar),sum(se.cikanmiktar) "
                           "from ") +
            stokHareketMiktarKaynagi() +
            QStringLiteral(" se where se.modelkod in (select sk.modelkod from sss_kr_stokkart sk where sk.rafomru>0) ") +
            depoKosullari(m_dm, QStringLiteral("se.DepoKod"), depoMetni) +
            QStringLiteral(" group by se.depokod,se.modelkod,se.tabloadi,se.tarih"));
        q.exec();
        // The key is depot first, then model. Both parts are strings, so a swapped order in the
        // lookup would still compile but find no movements.
        while (q.next())
            hareketler[{q.value(0).toString(), q.value(1).toString()}].append(
                {q.value(2).toString().trimmed(), q.value(3).toDate(), q.value(4).toDouble(), q.value(5).toDouble()});
    }
    // the models' special codes in one read
    QHash<QString, QStringList> ozelKodlar;
    {
        SqlQuery q = m_dm.DbBaglanti.query(
            QStringLiteral("select modelkod,ok1,ok2,ok3,ok4,ok5 from sss_kr_modelkart where modelkod in (select "
                           "sk.modelkod from sss_kr_stokkart sk where sk.rafomru>0)"));
        q.exec();
        while (q.next()) {
            QStringList ok;
            for (int k = 1; k <= 5; ++k)
                ok << q.value(k).toString();
            // Each stored list has five entries, which the loop over the rows relies on when it
            // reads them by index.
            ozelKodlar.insert(q.value(0).toString(), ok);
        }
    }
    // The table is emptied only now, after the three reads: if one of them throws, the previous
    // rows are still there.
    mt.beginUpdate();
    mt.clear();
    bool tamam = true;
    for (int i = 0; i < satirlar.size(); ++i) {
        // Asked before each row with the number already made, so the calls run from 0 to total -
        // 1. An empty callback means no cancelling, and with no rows the method returns true
        // without a call.
        if (ilerleme && !ilerleme(i, static_cast<int>(satirlar.size()))) {
            tamam = false;
            // Leaves the loop rather than the method, so that endUpdate still closes the
            // beginUpdate above.
            break;
        }
        const Ana& a = satirlar.at(i);
        // A row without movements gets an empty list; its nets then become 0 and its dates and day
        // counts stay empty.
        const QList<Hareket> l = hareketler.value({a.depo, a.model});
        QVariantMap r;
        r.insert(QStringLiteral("RecId"), i + 1);
        r.insert(QStringLiteral("DepoKod"), a.depo);
        r.insert(QStringLiteral("ModelKod"), a.model);
        r.insert(QStringLiteral("ModelUnvan"), m_dm.GetModelKodUnvanList(a.model));
        // The default of five empty strings keeps at(k) within range for a model that has no row
        // in the model cards.
        const QStringList ok = ozelKodlar.value(a.model, QStringList(5, QString()));
        for (int k = 0; k < 5; ++k)
            r.insert(QStringLiteral("OK%1").arg(k + 1), ok.at(k));
        r.insert(QStringLiteral("KalanMiktar"), a.kalan);
        r.insert(QStringLiteral("UMG"), net(l, kUmg));
        r.insert(QStringLiteral("NAKIL"), net(l, kNakil));
        r.insert(QStringLiteral("SAYIM"), net(l, kSayim));
        r.insert(QStringLiteral("IADE"), 0.0);
        // Returns reduce the sales. With 30 sold and 5 returned the net is -30 + 5 = -25, so the
        // total out is 25.
        const double toplamCikan = -net(l, {kSatis, kSatisIade});
        r.insert(QStringLiteral("ToplamCikan"), toplamCikan);
        // Derived from the balance rather than summed from entries, so that in minus out equals
        // what remains: 40 left and 25 out give 65. Transfers and counts are therefore contained
        // in it as net amounts.
        r.insert(QStringLiteral("ToplamGiren"), a.kalan + toplamCikan);
        r.insert(QStringLiteral("RafOmru"), a.rafOmru);

        const auto giris = [](const Hareket& h) { return kGirisler.contains(h.tur); };
        const auto satis = [](const Hareket& h) { return h.tur == kSatis; };
        const auto girenDeger = [](const Hareket& h) { return h.giren; };
        const QList<std::pair<QDate, double>> girisGunleri = gunluk(l, giris, girenDeger);
        // Only the SV kind counts here, each day as out minus in. Returns of kind SI do not shift
        // the first or last sale day, though they do lower ToplamCikan.
        const QList<std::pair<QDate, double>> satisGunleri =
            gunluk(l, satis, [](const Hareket& h) { return h.cikan - h.giren; });
        // These stay invalid when there are no entries or no sales, and tarih() and gunFarki()
        // turn that into empty cells.
        QDate ilkGiris, sonGiris, ilkCikis, sonCikis;
        double girenMiktar = 0, sonGiren = 0, cikanMiktar = 0;
        // With a single entry day the first and the last are the same, and both quantities show
        // that day's total.
        if (!girisGunleri.isEmpty()) {
            ilkGiris = girisGunleri.first().first;
            girenMiktar = girisGunleri.first().second;
            sonGiris = girisGunleri.last().first;
            sonGiren = girisGunleri.last().second;
        }
        if (!satisGunleri.isEmpty()) {
            ilkCikis = satisGunleri.first().first;
            cikanMiktar = satisGunleri.first().second;
            sonCikis = satisGunleri.last().first;
        }
        const QDate ortGiris = agirlikliOrtalama(girisGunleri);
        // The weights here are the quantities that went out, without subtracting the in side as
        // the daily sales list above does.
        const QDate ortCikis =
            agirlikliOrtalama(gunluk(l, satis, [](const Hareket& h) { return h.cikan; }));
        r.insert(QStringLiteral("IlkGirisTarih"), tarih(ilkGiris));
        r.insert(QStringLiteral("GirenMiktar"), girenMiktar);
        r.insert(QStringLiteral("SonGirisTarih"), tarih(sonGiris));
        r.insert(QStringLiteral("SonGirenMiktar"), sonGiren);
        r.insert(QStringLiteral("IlkCikisTarih"), tarih(ilkCikis));
        r.insert(QStringLiteral("CikanMiktar"), cikanMiktar);
        r.insert(QStringLiteral("SonCikisTarih"), tarih(sonCikis));
        // Example for the three counts: first entry 1 March, first sale 11 March, last sale 31
        // March and today 10 April give SatisSuresi 10, SonSatisSuresi 30 and KalanSure 10.
        r.insert(QStringLiteral("SatisSuresi"), gun(gunFarki(ilkGiris, ilkCikis)));
        // Counts from the last sale to the given day; the shelf life of the card plays no part in
        // it.
        r.insert(QStringLiteral("KalanSure"), gun(gunFarki(sonCikis, bugun)));
        r.insert(QStringLiteral("SonSatisSuresi"), gun(gunFarki(ilkGiris, sonCikis)));
        r.insert(QStringLiteral("OrtGirisTarih"), tarih(ortGiris));
        r.insert(QStringLiteral("OrtCikisTarih"), tarih(ortCikis));
        // The distance between the average entry day and the average sale day, each weighted by
        // quantity; empty when either average is missing.
        r.insert(QStringLiteral("KaldigiSure"), gun(gunFarki(ortGiris, ortCikis)));
        mt.appendRow(r);
    }
    mt.endUpdate();
    return tamam;
}

void RafOmruService::detayAlanlari(MemTable& mt)
{
    if (mt.fieldCount() > 0)
        return;
    // The detail rows are handed over as plain value lists, so this field order has to match the
    // order of the values there.
    mt.addField(QStringLiteral("TabloAdi"));
    mt.addField(QStringLiteral("Tarih"), QMetaType(QMetaType::QDate));
    mt.addField(QStringLiteral("Miktar"), QMetaType(QMetaType::Double), bicim::kIkiHane);
}

void RafOmruService::detay(const QString& depoKod, const QString& modelKod, MemTable& mt)
{
    detayAlanlari(mt);
    // In minus out per day and kind, so goods leaving the depot show as negative quantities. A day
    // whose movements cancel out is still listed with 0.
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral(" Select TabloAdi,Tarih,sum(girenmiktar-cikanmiktar) as miktar  From ") +
        stokHareketMiktarKaynagi() +
        QStringLiteral("  Where DepoKod=:depo and modelkod=:model and ( (tabloadi <> 'SV') and (tabloadi <> 'SI') )"
                       " Group By Tarih,TabloAdi  Order By Tarih,TabloAdi "));
    q.bind(QStringLiteral("depo"), depoKod).bind(QStringLiteral("model"), modelKod).exec();
    QList<QVariantList> satirlar;
    while (q.next())
        satirlar.append({q.value(0).toString().trimmed(), q.value(1).toDate(), q.value(2).toDouble()});
    // only a read that succeeded replaces what the window shows
    mt.replaceRows(satirlar);
}

const QStringList& RafOmruService::kitapBasliklari()
{
    // Parallel to the column table in kitap(): the header at index n belongs to the field at index
    // n. A new column has to be inserted at the same place in both lists, or the headers shift
    // against the data.
    static const QStringList b{
        QStringLiteral("ModelKod"),      QStringLiteral("Unvan"),         QStringLiteral("İlkGirisTarih"),
        QStringLiteral("GirenMiktar"),   QStringLiteral("İlkÇıkışTarih"), QStringLiteral("ÇıkanMiktar"),
        QStringLiteral("GirdiğiDepo"),   QStringLiteral("ÇıktığıDepo"),   QStringLiteral("SatışSüresi"),
        QStringLiteral("RafÖmrü"),       QStringLiteral("ToplamGiren"),   QStringLiteral("ToplamÇıkan"),
        QStringLiteral("KalanSüre"),     QStringLiteral("SonÇıkışTarih"), QStringLiteral("DepoKod"),
        QStringLiteral("KaldığıSüre"),   QStringLiteral("SonSatışSüresi"), QStringLiteral("KalanMiktar"),
        QStringLiteral("UMG"),           QStringLiteral("NAKİL"),         QStringLiteral("SAYIM"),
        QStringLiteral("İADE"),          QStringLiteral("OrtGirişTarih"), QStringLiteral("OrtÇıkışTarih"),
        QStringLiteral("OK1"),           QStringLiteral("OK2"),           QStringLiteral("OK3"),
        QStringLiteral("OK4"),           QStringLiteral("OK5"),           QStringLiteral("SonGirişTarih"),
        QStringLiteral("SonGirenMiktar")};
    return b;
}

report::XlsxKitap RafOmruService::kitap(const MemTable& mt)
{
    // Sayi writes a numeric cell, whereas DuzMetin writes a number as text, so such a column
    // cannot be summed as numbers in the sheet.
    enum Tur { Metin, Tarih, Sayi, DuzMetin };
    struct Sutun {
        const char* alan;
        Tur tur;
    };
    // The names have to match those made in alanlar(), as the values are fetched by name.
    static const Sutun sutunlar[] = {
        {"ModelKod", Metin},      {"ModelUnvan", Metin},   {"IlkGirisTarih", Tarih}, {"GirenMiktar", Sayi},
        {"IlkCikisTarih", Tarih}, {"CikanMiktar", Sayi},   {"GirdigiDepo", Metin},   {"CiktigiDepo", Metin},
        {"SatisSuresi", Sayi},    {"RafOmru", Sayi},       {"ToplamGiren", Sayi},    {"ToplamCikan", Sayi},
        {"KalanSure", Sayi},      {"SonCikisTarih", Tarih}, {"DepoKod", Metin},      {"KaldigiSure", Sayi},
        {"SonSatisSuresi", Sayi}, {"KalanMiktar", Sayi},   {"UMG", Sayi},            {"NAKIL", DuzMetin},
        {"SAYIM", Sayi},          {"IADE", DuzMetin},      {"OrtGirisTarih", Tarih}, {"OrtCikisTarih", Tarih},
        {"OK1", Metin},           {"OK2", Metin},          {"OK3", Metin},           {"OK4", Metin},
        {"OK5", Metin},           {"SonGirisTarih", Tarih}, {"SonGirenMiktar", Sayi}};
    // The index of the last column, counted from zero: 31 entries give 30.
    const int son = static_cast<int>(std::size(sutunlar)) - 1;
    report::XlsxKitap k(QStringLiteral("Sayfa1"));
    kitapCercevesi(k, QStringLiteral("ENVANTER"), 3, son + 1, son, 10);
    k.yaziBoyu(0, 0, 0, son, 10);
    k.kalin(2, 0, 2, son);
    const QStringList& basliklar = kitapBasliklari();
    for (int c = 0; c <= son; ++c)
        k.metin(2, c, basliklar.at(c));
    for (int r = 0; r < mt.rowCount(); ++r) {
        // Rows count from zero here, so the headers at index 2 are sheet row 3 and record 0 lands
        // at index 3, sheet row 4.
        const int satir = r + 3;
        k.yaziBoyu(satir, 0, satir, son, 8);
        for (int c = 0; c <= son; ++c) {
            const QVariant v = mt.value(r, QLatin1String(sutunlar[c].alan));
            if (v.isNull() || !v.isValid())
                continue;   // an empty value leaves its cell empty
            switch (sutunlar[c].tur) {
            case Metin: k.metin(satir, c, v.toString()); break;
            case Tarih: k.tarih(satir, c, v.toDate()); break;
            // The value is passed with its decimals; only the format hides them, so 12.6 is
            // displayed as 13.
            case Sayi: k.sayi(satir, c, v.toDouble(), QStringLiteral("#,##0")); break;
            case DuzMetin: k.metin(satir, c, fmt::floatToStr(v.toDouble())); break;
            }
        }
    }
    return k;
}

QList<std::pair<QString, int>> RafOmruService::gorunurluk(const QString& form, const QString& kullanici)
{
    QList<std::pair<QString, int>> l;
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral(" Select sutun_adi,visible From Grid_Visible Where Form_Adi = :form and Kullanici = :kullanici"));
    q.bind(QStringLiteral("form"), form).bind(QStringLiteral("kullanici"), kullanici).exec();
    // A column without a stored row is absent from the list, which keeps it distinct from a hidden
    // one, stored as 0.
    while (q.next())
        l.append({q.value(0).toString().trimmed(), q.value(1).toInt()});
    return l;
}

void RafOmruService::tohumla(const QString& form, const QStringList& sutunlar, const QString& kullanici)
{
    // another workstation of the user may have made some rows since the read: only the
    // missing ones are added, the others keep their choice
    m_dm.writeTransaction([&] {
        // rdb$database is Firebird's one-row system table, so each select yields exactly one new
        // row, or none when the column already has one.
        for (const QString& s : sutunlar)
            m_dm.DbWrite.exec(
                QStringLiteral("insert into grid_visible(form_adi,sutun_adi,visible,kullanici) select :form,:sutun,1,"
                               ":kullanici from rdb$database where not exists (select 1 from grid_visible where "
                               "form_adi=:form and sutun_adi=:sutun and kullanici=:kullanici)"),
                {{QStringLiteral("form"), form}, {QStringLiteral("sutun"), s}, {QStringLiteral("kullanici"), kullanici}});
    });
}

void RafOmruService::tasi(const QString& form, const QString& sutun, bool gorunur, const QString& kullanici)
{
    m_dm.writeTransaction([&] {
        // One map serves both statements, so the parameter names in the update and the insert have
        // to stay the same.
        const QVariantMap p{{QStringLiteral("form"), form},
                            {QStringLiteral("sutun"), sutun},
                            {QStringLiteral("kullanici"), kullanici},
                            {QStringLiteral("visible"), gorunur ? 1 : 0}};
        // The count of updated rows decides: 0 means that the user has no row for this column yet,
        // and the insert makes it with the same values.
        const int n = m_dm.DbWrite.exec(QStringLiteral(" Update Grid_Visible Set Visible = :visible Where Form_Adi = :form "
                                                       "and Sutun_Adi = :sutun and Kullanici = :kullanici"),
                                        p);
        if (n == 0)
            m_dm.DbWrite.exec(QStringLiteral("insert into grid_visible(form_adi,sutun_adi,visible,kullanici) "
                                             "values(:form,:sutun,:visible,:kullanici)"),
                              p);
    });
}

} // namespace talvo
