/*
 * Fills the production statement from the movement view, grouped by model, by model and colour, or
 * not at all for stock codes. Before the main query it asks for missing exchange rates, because
 * amounts without a rate are null in the view. The same conditions and card join serve both
 * queries, so the rates asked for belong to the rows that will be shown. Rows are read completely,
 * then completed with names, remainders and raw material figures, and the table is replaced only
 * at the end.
 */
#include "production/UretimEkstreService.h"

#include "core/Dm.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/MemTable.h"

#include <QHash>
#include <QRegularExpression>

namespace talvo {

// The order matches the values hazirla appends to each row. ModelKod carries the grouping's code,
// so it holds a stock code or a model and colour pair when the grouping is not by model.
QStringList UretimEkstreService::alanlar()
{
    return {QStringLiteral("SiraNo"),      QStringLiteral("Tip"),        QStringLiteral("Tarih"),
            QStringLiteral("TabloAdi"),    QStringLiteral("HareketNo"),  QStringLiteral("IstasyonKod"),
            QStringLiteral("FasoncuKod"),  QStringLiteral("ModelKod"),   QStringLiteral("ModelUnvan"),
            QStringLiteral("Miktar"),      QStringLiteral("BitenMiktar"), QStringLiteral("FireMiktar"),
            QStringLiteral("Tutar"),       QStringLiteral("SonucMiktar"), QStringLiteral("Bf"),
            QStringLiteral("BirimMetraj"), QStringLiteral("ToplamMetraj"), QStringLiteral("BirimUnvan")};
}

// Returns the condition text and puts its values into b, so the caller must bind that same map to
// the query using the text.
QString UretimEkstreService::kosullar(const UretimEkstreFiltresi& f, QVariantMap& b)
{
    // the panel's conditions, but for the stations: the receipts are the view's "URETIM" rows
    UretimRaporKosulu ortak = f;
    // The station list is taken out of the shared conditions and added below with the receipt code
    // translated; left in, it would look for "UMG", which the view does not use as a station.
    ortak.istasyonlar.reset();
    QString k = uretim::gorunumKosullari(ortak, QStringLiteral("v.cinskod"), b);
    if (f.istasyonlar) {
        QStringList kodlar = *f.istasyonlar;
        // The anchors limit the change to an entry that is exactly "UMG"; a station code merely
        // containing those letters stays as it is.
        kodlar.replaceInStrings(QRegularExpression(QStringLiteral("^UMG$")), QStringLiteral("URETIM"));
        k += uretim::listeKosulu(QStringLiteral("v.istasyonkod"), kodlar, b);
    }
    return k;
}

// Returns false when a rate stays undefined or the user stops, and hazirla then ends before its
// main query. Days and currencies are distinct, so the user is asked once for each pair.
bool UretimEkstreService::kurlariSor(const UretimEkstreFiltresi& f)
{
    // the foreign lines of days without a selling rate: the user defines the rate or stops
    QVariantMap b;
    const QString k = kosullar(f, b);
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("Select Distinct v.tarih, v.parabirimi From tek_v_uretimekstre v %1 Where v.cikantutarytl Is Null and "
                       "v.tabloadi in ('IST', 'ISTN', 'FR')%2 "
                       "Order By 1, 2")
            .arg(kartBaglantisi(f.grup), k));
    q.bindAll(b).exec();
    QList<QPair<QDate, QString>> eksikler;
    // The pairs are collected before the first question, so the query is read to its end before
    // GetKurList is called.
    while (q.next())
        eksikler.append({q.value(0).toDate(), q.value(1).toString().trimmed()});
    try {
        for (const auto& [tarih, pb] : eksikler)
            if (!(m_dm.GetKurList(fmt::dateToStr(tarih) + QLatin1Char('@') + pb) > 0))
                return false;
    } catch (const Abort&) {
        return false;   // the user left the rate undefined
    }
    return true;
}

// An inner join: movements whose code has no card do not appear in the statement. Both variants
// name the card k, and the main query relies on its modelkod and cinskod.
QString UretimEkstreService::kartBaglantisi(EkstreGrubu grup)
{
    return grup == EkstreGrubu::Model ? QStringLiteral("Join sss_kr_modelkart k On k.modelkod=v.modelkod")
                                      : QStringLiteral("Join sss_kr_stokkart k On k.stokkod=v.stokkod");
}

// Fills mt with one row for each group or movement and returns true. False means that a rate was
// missing or the run was cancelled, and the table is then untouched.
bool UretimEkstreService::hazirla(const UretimEkstreFiltresi& f, MemTable& mt, const Ilerleme& ilerleme)
{
    if (!kurlariSor(f))
        return false;
    QVariantMap b;
    const QString k = kosullar(f, b);
    const bool model = f.grup == EkstreGrubu::Model, renk = f.grup == EkstreGrubu::Renk;
    const QString kart = kartBaglantisi(f.grup);
    // Grouping by model merges movements of different days and numbers, so a fixed date and a null
    // number stand in for them. The casts keep the column types, and ordering by date has no
    // effect in this grouping.
    const QString tarih = model ? QStringLiteral("Cast('2000-01-01' As Date)") : QStringLiteral("v.tarih");
    const QString no = model ? QStringLiteral("Cast(Null As BigInt)") : QStringLiteral("v.hareketno");
    // Model M10 in colour RED becomes "M10-RED". Without a colour it becomes "M10-"; the coalesce
    // is needed because joining a null would make the whole code null.
    const QString kod = model  ? QStringLiteral("k.modelkod")
                        : renk ? QStringLiteral("k.modelkod || '-' || coalesce(k.nitelikveri1, '')")
                               : QStringLiteral("v.stokkod");
    const bool topla = model || renk;
    const QString miktarlar = topla ? QStringLiteral("sum(v.girenmiktar), sum(v.cikanmiktar), sum(v.firemiktar), "
                                                     "sum(v.cikantutarytl)")
                                    : QStringLiteral("v.girenmiktar, v.cikanmiktar, v.firemiktar, v.cikantutarytl");
    // the orders' rows (type 0), the stations' rows by the station's number and the receipts (20)
    // in one pass over the view: a station joins only a station's row, which without one is
    // left out as before
    const QString tip = QStringLiteral("Case When v.tabloadi='UE' Then 0 When v.tabloadi in ('UMG', 'DMG') Then 20 "
                                       "Else i.istasyonno End");
    // The columns are used by position from here on: Order By counts them from 1, the rows below
    // from 0. The station test sits in the join and again in the Where, so rows of orders and
    // receipts survive without a station.
    QString sql = QStringLiteral("Select %1 as tip, %2 as tarih, v.tabloadi, %3 as hareketno, v.istasyonkod, "
                                 "v.fasoncukod, %4 as kod, k.modelkod, %5 From tek_v_uretimekstre v %6 "
                                 "Left Join tek_pr_istasyon i On i.istasyon=v.istasyonkod and i.cinskod=k.cinskod and "
                                 "v.tabloadi not in ('UE', 'UMG', 'DMG') "
                                 "Where (v.tabloadi in ('UE', 'UMG', 'DMG') or i.istasyon is not null)%7")
                      .arg(tip, tarih, no, kod, miktarlar, kart, k);
    // The colour grouping still separates days and movement numbers, while the model grouping
    // keeps only table, station, subcontractor, model and type. The type expression is repeated
    // because it is selected without an aggregate.
    if (topla)
        sql += QStringLiteral(" Group By %1v.tabloadi, v.istasyonkod, v.fasoncukod, k.modelkod, %2")
                   .arg(renk ? QStringLiteral("v.tarih, v.hareketno, k.nitelikveri1, ") : QString(), tip);
    sql += QStringLiteral(" Order By ") + (f.sira == EkstreSirasi::Tarih      ? QStringLiteral("2")
                                           : f.sira == EkstreSirasi::Istasyon ? QStringLiteral("5")
                                           : f.sira == EkstreSirasi::Fasoncu  ? QStringLiteral("6")
                                                                              : QStringLiteral("7"));
    SqlQuery q = m_dm.DbBaglanti.query(sql);
    q.bindAll(b).exec();
    QList<QVariantList> satirlar;
    // All twelve columns are copied out first, since the loop below runs further queries on the
    // same connection.
    while (q.next()) {
        QVariantList r;
        for (int i = 0; i < 12; ++i)
            r << q.value(i);
        satirlar << r;
    }
    QHash<QString, QPair<double, QString>> hammadde;   // per model, read once
    QList<QVariantList> sonuc;
    sonuc.reserve(satirlar.size());
    int sira = 0;
    for (const QVariantList& r : std::as_const(satirlar)) {
        // Progress is reported at rows 0, 200, 400 and so on. An empty callback means the run
        // can't be cancelled.
        if (ilerleme && sira % 200 == 0 && !ilerleme(sira, int(satirlar.size())))
            return false;
        const QString kodu = r[6].toString().trimmed(), modelKod = r[7].toString().trimmed();
        const double giren = r[8].toDouble(), cikan = r[9].toDouble(), fire = r[10].toDouble();
        const QVariant tutar = r[11];
        // Each model costs two queries, so the result is kept even when it is 0 and an empty name;
        // contains tells such an entry from one not read yet.
        if (!hammadde.contains(modelKod))
            hammadde.insert(modelKod, {ModelBirim(modelKod), ModelBirimKod(modelKod)});
        const auto& [birim, birimUnvan] = hammadde.value(modelKod);
        // With 100 in, 60 out, 5 scrap and an amount of 150, the remainder is 35 and the unit
        // price 2.5; a raw material need of 1.2 gives 120 in total. With nothing out or a null
        // amount the price is 0, which avoids the division, while the amount itself stays null.
        sonuc.append(QVariantList{++sira,
                                  r[0].toInt(),
                                  r[1].toDate(),
                                  r[2].toString().trimmed(),
                                  r[3],
                                  r[4].toString().trimmed(),
                                  r[5].toString().trimmed(),
                                  kodu,
                                  f.grup == EkstreGrubu::Stok ? m_dm.GetStokKodUnvanList(kodu)
                                                              : m_dm.GetModelKodUnvanList(modelKod),
                                  giren,
                                  cikan,
                                  fire,
                                  tutar,
                                  giren - cikan - fire,
                                  cikan > 0 && !tutar.isNull() ? tutar.toDouble() / cikan : 0.0,
                                  birim,
                                  birim * giren,
                                  birimUnvan});
    }
    // a cancelled run keeps the previous statement
    mt.replaceRows(sonuc);
    return true;
}

// Gives 0 when the model has no cost line with oncelik 1, which makes its total need 0 too. If
// there are several such lines the last one read counts, and the query sets no order among them.
double UretimEkstreService::ModelBirim(const QString& modelKod)
{
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("Select miktar From sss_kr_modelmaliyet Where modelkod=:m and oncelik=1"));
    q.bind(QStringLiteral("m"), modelKod).exec();
    double son = 0;
    while (q.next())
        son = q.value(0).toDouble();
    return son;
}

// The cost line's kod is looked up in the model cards, so the text is the material's name and
// unit, such as "Fabric KG". It is empty when there is no such line or no card for it.
QString UretimEkstreService::ModelBirimKod(const QString& modelKod)
{
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "Select k.unvan, k.olcu_birimi From sss_kr_modelmaliyet c Join sss_kr_modelkart k On k.modelkod=c.kod Where "
        "c.modelkod=:m and c.oncelik=1"));
    q.bind(QStringLiteral("m"), modelKod).exec();
    QString son;
    while (q.next())
        son = q.value(0).toString().trimmed() + QLatin1Char(' ') + q.value(1).toString().trimmed();
    return son;
}

} // namespace talvo
