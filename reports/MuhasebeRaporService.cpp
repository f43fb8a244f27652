/*
 * Computes five accounting reports along two paths and lays the result out as a sheet. Ba and Bs
 * read invoice lines, convert them to the print currency, gather them per taxpayer and keep those
 * that reach the limit. The other three sum ledger lines per account and put subtotal rows for the
 * three- and six-character prefixes above the accounts. topla sets the fields through alanlar
 * before filling them, and kitap must be given the same report kind as the table was filled with,
 * since it reads the fields by name.
 */
#include "reports/MuhasebeRaporService.h"

#include "core/Bicimler.h"
#include "core/RaporKosulu.h"
#include "platform/Database.h"
#include "platform/Format.h"
#include "platform/MemTable.h"
#include "reports/FinansRaporu.h"
#include "reports/FisRaporService.h"

#include <QMap>
#include <QSet>
#include <cmath>

namespace talvo {

namespace {


bool babs(MuhasebeRaporu r)
{
    return r == MuhasebeRaporu::Ba || r == MuhasebeRaporu::Bs;
}

double sayi(const QVariant& v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}

// The running sums of one group while the lines are read. The query returns a row per invoice
// line, so the invoice numbers are kept as a set: an invoice with three lines counts once in
// FaturaAdedi.
struct Mukellef {
    QString cari;   // the lowest account of the taxpayer
    QString vergiNo;
    double tutar = 0, kdv = 0, toplam = 0;
    QSet<qint64> faturalar;
};

} // namespace

QString muhasebeRaporAdi(MuhasebeRaporu r)
{
    switch (r) {
    case MuhasebeRaporu::Ba:
        return QStringLiteral("Ba");
    case MuhasebeRaporu::Bs:
        return QStringLiteral("Bs");
    case MuhasebeRaporu::Kdv:
        return QStringLiteral("Kdv");
    case MuhasebeRaporu::Bilanco:
        return QStringLiteral("Bilanço");
    case MuhasebeRaporu::GelirTablosu:
        return QStringLiteral("Gelir Tablosu");
    }
    return {};
}

// The two layouts are tied to topla, which appends values in this order, and to kitap, which asks
// for the same names.
void MuhasebeRaporService::alanlar(MemTable& mt, MuhasebeRaporu r)
{
    mt.clearAll();
    const QMetaType metin(QMetaType::QString), ondalik(QMetaType::Double);
    if (babs(r)) {
        for (const char* ad : {"CariNo", "CariUnvan", "VergiNo"})
            mt.addField(QLatin1String(ad), metin);
        mt.addField(QStringLiteral("FaturaAdedi"), QMetaType(QMetaType::Int));
        for (const char* ad : {"Tutar", "Kdv", "Toplam"})
            mt.addField(QLatin1String(ad), ondalik, bicim::kIkiHane);
        return;
    }
    mt.addField(QStringLiteral("Hesap"), metin);
    mt.addField(QStringLiteral("Unvan"), metin);
    for (const char* ad : {"BorcTutar", "AlacakTutar", "Fark"})
        mt.addField(QLatin1String(ad), ondalik, bicim::kIkiHane);
}

// The setting is stored as text and may use a decimal comma: "7500,50" is read as 7500.5. A
// missing, empty or unreadable value gives 5000.
double MuhasebeRaporService::limit() const
{
    bool ok = false;
    const double v = m_dm.DbBaglanti.scalar(QStringLiteral("select first 1 veri from sispar2 where nitelik = 'BABSLIMIT'"))
                         .toString()
                         .trimmed()
                         .replace(u',', u'.')
                         .toDouble(&ok);
    return ok ? v : 5000.0;
}

void MuhasebeRaporService::topla(const MuhasebeFiltresi& f, MemTable& mt, KurEksigi& eksik) const
{
    alanlar(mt, f.rapor);
    if (babs(f.rapor)) {
        // The rate comes as an SQL expression with its own bound values, so those go into the map
        // first and the dates and types are added to them. The expression multiplies each line
        // before rounding, so totals are sums of rounded lines: three lines of 1.00 at a rate of
        // 0.333 give 0.99, not 1.00.
        const DokumKurSecimi kur = dokumKurSecimi(m_dm, QStringLiteral("df.parabirimi"), QStringLiteral("fb.tarih"),
                                                  QStringLiteral("fb.kur"), f.dokumPB);
        QVariantMap p = kur.params;
        p.insert(QStringLiteral("mr1"), f.ilk);
        p.insert(QStringLiteral("mr2"), f.son);
        // Ba takes the types AF and SI, Bs takes SF and AI. Both types of a report are added with
        // the same sign.
        p.insert(QStringLiteral("mt1"), f.rapor == MuhasebeRaporu::Ba ? QStringLiteral("AF") : QStringLiteral("SF"));
        p.insert(QStringLiteral("mt2"), f.rapor == MuhasebeRaporu::Ba ? QStringLiteral("SI") : QStringLiteral("AI"));
        SqlQuery q = m_dm.DbBaglanti.query(
            QStringLiteral("select fb.carino, fb.sistemno, round(df.tutar * %1, 2), round(coalesce(df.kdvtutar, 0) * %1, 2) "
                           "from om_hr_basfatura fb join om_hr_detfatura df on df.sistemno = fb.sistemno where fb.silindi = 0 "
                           "and fb.tarih between :mr1 and :mr2 and fb.tip in (:mt1, :mt2) and df.tutar > 0")
                .arg(kur.sql));
        q.bindAll(p).exec();
        // one taxpayer one row: by the card's tax number, an account without one on its own
        QMap<QString, Mukellef> gruplar;
        while (q.next()) {
            // The statement lets through only amounts above zero, so a null here means the line
            // had no rate. It is counted and skipped before grouping, and adds neither to the sums
            // nor to the invoice count.
            if (q.value(2).isNull()) {
                eksik.ekle();
                continue;
            }
            const QString cari = q.value(0).toString().trimmed();
            const QString vergiNo = m_dm.GetCariVergiNoList(cari).trimmed();
            // The C and V marks keep the two kinds of key apart, so an account number that happens
            // to equal another card's tax number does not join its group.
            Mukellef& m = gruplar[vergiNo.isEmpty() ? QStringLiteral("C\x1f") + cari : QStringLiteral("V\x1f") + vergiNo];
            // The lowest account stands for the group and gives the row its title. The comparison
            // is by text, so "120 10" comes before "120 9".
            if (m.cari.isEmpty() || cari < m.cari)
                m.cari = cari;
            m.vergiNo = vergiNo;
            const double t = q.value(2).toDouble(), k = sayi(q.value(3));
            m.tutar += t;
            m.kdv += k;
            m.toplam += t + k;
            m.faturalar.insert(q.value(1).toLongLong());
        }
        const double sinir = limit();
        // Sorts the rows by that lowest account. The values are pointers into gruplar, which must
        // not change until the rows are written.
        QMap<QString, const Mukellef*> sirali;
        // The limit applies to the amount without tax and is compared in whole hundredths, because
        // a sum of doubles may end at 4999.9999999 when the lines add up to 5000.00. Both sides
        // then give 500000 and the taxpayer is kept, while 4999.99 gives 499999 and is left out.
        for (const Mukellef& m : gruplar)
            if (std::llround(m.tutar * 100) >= std::llround(sinir * 100))
                sirali.insert(m.cari, &m);
        mt.beginUpdate();
        for (const Mukellef* m : sirali)
            mt.appendRow(QVariantList{m->cari, m_dm.GetCariUnvanList(m->cari), m->vergiNo, int(m->faturalar.size()), m->tutar,
                                      m->kdv, m->toplam});
        mt.endUpdate();
        return;
    }

    // the accounts of the kind with their sums, and the subtotals over states 1 and 3
    const QString ek = FisRaporService::kolonEki(f.dokumPB).isEmpty() ? QStringLiteral("tl")
                                                                     : FisRaporService::kolonEki(f.dokumPB);
    // The beginnings of the account numbers each report covers. An account under 191 appears in
    // both the Kdv report and the Bilanco one, and numbers starting with 8 or 9 appear in none.
    const QStringList onekler = f.rapor == MuhasebeRaporu::Kdv       ? QStringList{QStringLiteral("191"), QStringLiteral("391")}
                                : f.rapor == MuhasebeRaporu::Bilanco ? QStringList{"1", "2", "3", "4", "5"}
                                                                     : QStringList{"6", "7"};
    // Builds the filter for both ledger queries. The subtotals take the user's filters and also
    // require state 1 or 3, so a subtotal can differ from the sum of the accounts listed under it
    // when other states are shown.
    const auto kosul = [&](bool altToplam) {
        RaporKosulu k(QString(), altToplam ? QStringLiteral("ma") : QStringLiteral("mk"));
        k.tarihAraligi(QStringLiteral("bf.tarih"), f.ilk, f.son);
        if (f.hesapVar)
            k.secimBagli(QStringLiteral("df.hesapno"), f.hesap);
        if (f.drmVar)
            k.durum(QStringLiteral("bf.drm"), f.drm);
        if (altToplam)
            k.ekle(QStringLiteral("bf.drm in ('1', '3')"));
        QStringList o;
        for (const QString& s : onekler)
            o << QStringLiteral("df.hesapno starting with '%1'").arg(s);
        k.ekle(QLatin1Char('(') + o.join(QStringLiteral(" or ")) + QLatin1Char(')'));
        return k;
    };
    // The currency is chosen by column name, for example df.borctutartl, so no rate is looked up
    // on this path and eksik stays as it came.
    const QString toplamlar = QStringLiteral("sum(df.borctutar%1), sum(df.alacaktutar%1)").arg(ek);
    const QString kaynak = QStringLiteral(" from om_hr_basfis bf join om_hr_detfis df on df.hareketno = bf.hareketno");
    OnekToplamlari alt;
    {
        const RaporKosulu k = kosul(true);
        SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral("select df.hesapno, ") + toplamlar + kaynak + k.where()
                                           + QStringLiteral(" group by df.hesapno"));
        q.bindAll(k.params()).exec();
        while (q.next())
            alt.ekle(q.value(0).toString().trimmed(), QString(), sayi(q.value(1)), sayi(q.value(2)));
        // Sorted once, after the last sum is added and before altSatir asks for the first prefix.
        alt.sirala();
    }
    const RaporKosulu k = kosul(false);
    // Grouping is by account number alone, so the title needs an aggregate. The left join keeps
    // accounts that are not in the plan, with an empty title. The loop below relies on the order
    // by: it compares each account only with the one before, and unsorted rows would repeat the
    // subtotals.
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral("select df.hesapno, max(hp.unvan), ") + toplamlar + kaynak
                                       + QStringLiteral(" left join om_kr_hesapplani hp on hp.hesapno = df.hesapno") + k.where()
                                       + QStringLiteral(" group by df.hesapno order by df.hesapno"));
    q.bindAll(k.params()).exec();
    QString son3, son6;
    mt.beginUpdate();
    const auto altSatir = [&](const QString& onek) {
        const OnekToplamlari::Toplam t = alt.topla(onek).value(QString());
        mt.appendRow(QVariantList{onek, m_dm.GetHesapPlani(onek), t.borc, t.alacak, t.borc - t.alacak});
    };
    while (q.next()) {
        const QString hesap = q.value(0).toString().trimmed();
        // A new prefix writes its subtotal row ahead of the account. The accounts "120 01 001",
        // "120 01 002" and "120 02 001" give the rows 120, 120 01, the first two accounts, 120 02
        // and the third.
        if (hesap.left(3) != son3) {
            son3 = hesap.left(3);
            altSatir(son3);
        }
        if (hesap.left(6) != son6) {
            son6 = hesap.left(6);
            altSatir(son6);
        }
        const double b = sayi(q.value(2)), a = sayi(q.value(3));
        mt.appendRow(QVariantList{hesap, q.value(1).toString().trimmed(), b, a, b - a});
    }
    mt.endUpdate();
}

RaporKitabi MuhasebeRaporService::kitap(const MemTable& mt, MuhasebeRaporu r, const QDate& ilk, const QDate& son) const
{
    using T = RaporKitabi::Tur;
    RaporKitabi k;
    const bool b = babs(r);
    k.baslik = m_dm.glbFirmaunvan;
    k.baslikSutunu = b ? 6 : 4;
    k.altBaslik = muhasebeRaporAdi(r) + QStringLiteral(" ( Dönem : ") + fmt::dateToStr(ilk) + QStringLiteral(" - ")
                  + fmt::dateToStr(son) + QStringLiteral(" ) ");
    // These names, the columns and the widths are parallel lists, seven long for Ba and Bs and
    // five otherwise. The loops below index the columns by position in this one, so all three must
    // change together.
    const QStringList alanlar = b ? QStringList{"CariNo", "CariUnvan", "VergiNo", "FaturaAdedi", "Tutar", "Kdv", "Toplam"}
                                  : QStringList{"Hesap", "Unvan", "BorcTutar", "AlacakTutar", "Fark"};
    if (b) {
        k.sutunlar = {{"CARINO", T::Metin, {}}, {"CARIUNVAN", T::Metin, {}}, {"VERGINO", T::Metin, {}},
                      {"ADET", T::Sayi, QStringLiteral("#,##0")}, {"TUTAR", T::Sayi, {}}, {"KDV", T::Sayi, {}},
                      {"TOPTUTAR", T::Sayi, {}}};
        k.genislikler = {10, 30, 10, 10, 15, 15, 15};
    } else {
        k.sutunlar = {{"HESAPNO", T::Metin, {}}, {"HESAPUNVAN", T::Metin, {}}, {"BORCTUTAR", T::Sayi, {}},
                      {"ALACAKTUTAR", T::Sayi, {}}, {"FARK", T::Sayi, {}}};
        k.genislikler = {10, 30, 10, 10, 10};
    }
    QList<double> toplam(alanlar.size(), 0.0);
    for (int i = 0; i < mt.rowCount(); ++i) {
        QVariantList satir;
        for (int c = 0; c < alanlar.size(); ++c) {
            const QVariant v = mt.value(i, alanlar[c]);
            satir << v;
            if (k.sutunlar[c].tur == T::Sayi)
                toplam[c] += v.toDouble();
        }
        k.satirlar << satir;
    }
    QVariantList t;
    for (int c = 0; c < alanlar.size(); ++c)
        t << (k.sutunlar[c].tur == T::Sayi ? QVariant(toplam[c]) : QVariant());
    // The label goes into a text column in both layouts, VergiNo or Unvan, where the loop above
    // left an empty cell, so it overwrites no sum.
    t[b ? 2 : 1] = QStringLiteral("TOPLAMLAR");
    k.hazirToplamlar << t;
    return k;
}

} // namespace talvo
