/*
 * Lists, per stock or model code, what came in valued at a chosen unit cost, what was sold with
 * its cost and profit, and what remains, and shows it in a grid that can be printed or saved as a
 * workbook. The screen packs its controls into a KarlilikAyari for the service, whose list queries
 * run inside a transaction that ends in a rollback. Rows and running totals are gathered in memory
 * first, because a row's share of the list average needs the final totals. The table is filled in
 * one step at the end, so a cancelled run leaves it empty.
 */
#include "reports/sales/OzelKarlilik.h"

#include "accounts/SutunSecici.h"
#include "core/Arabul.h"
#include "core/Bicimler.h"
#include "core/DepoYetkisi.h"
#include "core/Dm.h"
#include "core/KurEksigi.h"
#include "core/RaporKosulu.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "reports/FinansRaporTaban.h"
#include "reports/FinansRaporu.h"
#include "reports/RaporIzgarasi.h"
#include "reports/sales/Karlilik.h"
#include "reports/sales/KarlilikEkrani.h"
#include "shell/GridYazdir.h"
#include "shell/IslemIlerleme.h"
#include "shell/ListeleDev.h"
#include "shell/Onizleme.h"
#include "shell/RaporKitabi.h"
#include "shell/Screens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QVBoxLayout>
#include <tuple>

namespace talvo {

namespace {

// Key of this form in the Screens registry and in the report frame lookup. kBolum below is handed
// to the opening and closing helpers and also names the Excel file.
const QString kSinif = QStringLiteral("TFOzelKarlilikEkrani");
const QString kBolum = QStringLiteral("OzelKarlilikEkrani");
// Put after a column name as it stands, or with " not" in front for the opposite set, so that in
// the full list entries and sales share no record type.
const QString kSatisTurleri = QStringLiteral(" in ('SV', 'SI')");

// One row of the list while it is built.
struct Satir {
    QString kod, unvan, ok[5];
    double giren = 0;
    // An empty value marks a figure that could not be worked out, for instance for want of a rate,
    // while 0 is a real figure. The default is 0.0, so a code that never gets an entry row is not
    // counted as incomplete.
    std::optional<double> girenBf = 0.0, girenMaliyet = 0.0;
    double cikan = 0;
    std::optional<double> cikanBf = 0.0, cikanTutar = 0.0, cikanMaliyet = 0.0, kar = 0.0;
    double kalan = 0;
};

// The running totals of the list, each row counted once with its current values; a figure
// without its rate counts in neither part of its average.
struct Toplamlar {
    double maliyet = 0, giren = 0, tutar = 0, cikan = 0;
    // isaret is 1 to add the row and -1 to take it out again with the same values. Rows of 10
    // pieces costing 100 and of 5 pieces without a cost give 100 and 10, so the average is 10 and
    // not 100 / 15.
    void ekle(const Satir& r, double isaret)
    {
        if (r.girenMaliyet) {
            maliyet += isaret * *r.girenMaliyet;
            giren += isaret * r.giren;
        }
        if (r.cikanTutar) {
            tutar += isaret * *r.cikanTutar;
            cikan += isaret * r.cikan;
        }
    }
};

} // namespace

// The order of the fields is a contract: listele appends its values by position, and the screen
// treats field index 8 and above as numbers. A new field needs a value at the same place in
// listele, and a new text field must come before GirenMiktar.
void OzelKarlilikService::alanlar(MemTable& mt)
{
    mt.clearAll();
    const QMetaType metin(QMetaType::QString), ondalik(QMetaType::Double);
    mt.addField(QStringLiteral("RecId"), QMetaType(QMetaType::Int));
    for (const char* a : {"ModelKod", "ModelUnvan", "Ok1", "Ok2", "Ok3", "Ok4", "Ok5"})
        mt.addField(QLatin1String(a), metin);
    for (const char* a : {"GirenMiktar", "GirenBF", "GirenMaliyet", "CikanMiktar", "CikanBF", "CikanTutar", "CikanMaliyet",
                          "KarTutar", "KalanMiktar", "KalanMaliyet", "KalanCiro"})
        mt.addField(QLatin1String(a), ondalik, bicim::kIkiHane);
    // Pay*: the row's share of the list's average (its cost ÷ the list's quantity), so that the
    // footer's sum under a unit price is that average
    for (const char* a : {"PayGirenBf", "PayCikanBf"})
        mt.addField(QLatin1String(a), ondalik);
}

// The full list reads the entries of all dates and the sales of the period with one union query.
// The sales-only list starts from the sales and looks the entries up by code. When devam returns
// false, Abort is thrown and unwinds through the rollback guard before mt has received a row.
OzelKarlilikService::Sonuc OzelKarlilikService::listele(const KarlilikAyari& a, MemTable& mt,
                                                        const std::function<bool(int, int)>& devam)
{
    // A table that has not been through alanlar lacks this last field and is set up here;
    // otherwise the structure stays and just the rows go.
    if (mt.fieldIndex(QStringLiteral("PayCikanBf")) < 0)
        alanlar(mt);
    mt.clear();
    using T = KarlilikCekirdegi::Taban;
    KarlilikCekirdegi c(m_dm, a.dokumPB, a.stok ? T::Stok : T::Model);
    const QString s = c.sonek();
    // Rates are prepared for the card cost alone, and not when the last entry price replaces it.
    // The call comes before startTransaction, so it is not part of what the guard rolls back.
    if (a.secenek == 0 && !a.enSonGiris)
        c.kurlariHazirla();
    DbConnection& db = m_dm.DbBaglanti;
    db.startTransaction();
    // The queries below only select, so a rollback is the right end for each way out, be it a
    // return, an Abort or a database error.
    const auto bitir = qScopeGuard([&db] { db.rollback(); });

    // the store is only in the full view; without a store filter the narrow one serves
    const QString gorunum = a.magaza ? QStringLiteral("sss_v_stokekstre") : QStringLiteral("sss_v_stoktutar");
    const QString kodKolonu = a.stok ? QStringLiteral("se.stokkod") : QStringLiteral("se.modelkod");
    // The inner join supplies ok1 to ok5 and drops movements whose code has no card. Both halves
    // of the union reuse this text, so the aliases se and mk are fixed.
    const QString kaynak = QStringLiteral(" from %1 se join %2 mk on %3 = mk.%4 ")
                               .arg(gorunum, a.stok ? QStringLiteral("sss_kr_stokkart") : QStringLiteral("sss_kr_modelkart"),
                                    kodKolonu, a.stok ? QStringLiteral("stokkod") : QStringLiteral("modelkod"));
    // Serves both as select list and as group by. It yields six columns with the code first, and
    // the column numbers read from the results below depend on that.
    const QString grup = kodKolonu + QStringLiteral(", mk.ok1, mk.ok2, mk.ok3, mk.ok4, mk.ok5");
    // Goes into the sales, the entries and the remaining stock alike; leaving it out of one query
    // would set figures of different warehouses side by side.
    const QString yetki = c.depoYetkisi(QStringLiteral("se.depokod"));
    QString satilabilir;
    {
        QStringList kodlar;
        // A flag list shorter than the code list gives an empty value here, so such a kind does
        // not count as sellable. If no kind is sellable the condition stays empty, and kosul
        // leaves it out instead of writing an empty in list.
        for (qsizetype i = 0; i < m_dm.SLCinsList_Kod.size(); ++i)
            if (m_dm.SLCinsList_FlgSatilabilir.value(i) == QLatin1String("1"))
                kodlar << m_dm.SLCinsList_Kod[i];
        if (!kodlar.isEmpty())
            satilabilir = QStringLiteral("mk.cinskod") + turListesi(kodlar);
    }
    // the warehouse-and-store filter and the rights; the sellable kinds where the listing asks
    const auto kosul = [&](const QString& turler, bool donem, bool cinsler, const QString& onek) {
        // onek keeps the parameter names of separate conditions apart. Parts a and b are merged
        // into one map for the union, where equal names would overwrite each other.
        RaporKosulu k(QStringLiteral("se.tabloadi") + turler, onek);
        if (donem)
            k.tarihAraligi(QStringLiteral("se.tarih"), a.ilk, a.son);
        k.ekle(yetki);
        depoFiltresi(k, a.depoKod, QStringLiteral("se.depokod"), a.depoNo);
        depoFiltresi(k, a.magaza, QStringLiteral("se.magaza_kod"), a.magazaNo);
        if (cinsler && !satilabilir.isEmpty())
            k.ekle(satilabilir);
        return k;
    };
    // SQL sum skips nulls, so a total over three movements of which one has no amount would look
    // complete. This counts such movements, and gorunumTutari receives the count next to the sum.
    const QString eksik = QStringLiteral("sum(case when se.girentutar%1 is null or se.cikantutar%1 is null then 1 else 0 "
                                         "end)")
                              .arg(s);

    // the remaining stock of every code within the filter and the rights, all kinds and dates
    QHash<QString, double> kalanlar;
    {
        // 1=1 gives the condition a first term, since neither record type nor date limits the
        // remaining stock. 120 pieces in and 45 out leave 75.
        RaporKosulu k(QStringLiteral("1=1"), QStringLiteral("k"));
        k.ekle(yetki);
        depoFiltresi(k, a.depoKod, QStringLiteral("se.depokod"), a.depoNo);
        depoFiltresi(k, a.magaza, QStringLiteral("se.magaza_kod"), a.magazaNo);
        SqlQuery q = db.query(QStringLiteral("select %1, sum(se.girenmiktar - se.cikanmiktar) from %2 se ")
                                  .arg(kodKolonu, a.magaza ? QStringLiteral("sss_v_stokekstre")
                                                           : QStringLiteral("sss_v_stokhareket")) +
                              k.where() + QStringLiteral(" group by 1"));
        q.bindAll(k.params()).exec();
        while (q.next())
            kalanlar.insert(q.value(0).toString(), q.value(1).toDouble());
    }

    QList<Satir> satirlar;
    // Position of each code in satirlar. An index stays valid while the list grows, where a
    // reference to a row might not.
    QHash<QString, qsizetype> sira;
    Toplamlar top;
    int eksikSayisi = 0;
    // Sets the unit cost and derives the entry cost from it, except for choice 1, where the amount
    // is given and the unit cost is derived: 500 over 20 pieces gives 25. It needs r.kod and
    // r.giren, and must run before satis, which multiplies by girenBf.
    const auto girisMaliyeti = [&](Satir& r, const std::optional<double>& tutar) {
        const double q = r.giren;
        // Tested ahead of the last entry price, so choice 1 with no net entry quantity gives cost
        // 0 either way, and the division below never meets a zero quantity.
        if (a.secenek == 1 && q == 0) {
            r.girenBf = 0.0;
            r.girenMaliyet = 0.0;
        } else if (a.enSonGiris) {
            r.girenBf = c.enSonGiris(r.kod);
            r.girenMaliyet = carpim(r.girenBf, q);
        } else if (a.secenek == 1) {
            r.girenMaliyet = tutar;
            r.girenBf = bolum(tutar, q);
        } else {
            // Choice 0 takes the card cost, the remaining choice the purchase price. Neither uses
            // tutar, the amount summed from the movements.
            r.girenBf = a.secenek == 0 ? c.stokMaliyet(r.kod)
                                       : c.stokFiyat(r.kod, KarlilikCekirdegi::FiyatTercihi::SatinAlma);
            r.girenMaliyet = carpim(r.girenBf, q);
        }
    };
    // Needs girenBf to be set already. With a unit cost of 25, 4 pieces sold for 130 cost 100 and
    // leave a profit of 30.
    const auto satis = [](Satir& r, double q, const std::optional<double>& t) {
        r.cikan = q;
        r.cikanTutar = t;
        // a sale netting to nothing or less has no average price
        r.cikanBf = satisFiyati(t, q);
        r.cikanMaliyet = carpim(r.girenBf, q);
        r.kar = fark(t, r.cikanMaliyet);
    };
    const auto kalan = [&](Satir& r) {
        // A code without movements inside the filter is not in the map and gets 0.
        r.kalan = kalanlar.value(r.kod);
        // the remaining stock at cost and at the average sales price
    };
    // ilk is the column of the code, and the five ok columns follow it. The returned reference
    // holds until the next new code is appended, because growing the list may move its rows, so
    // the caller fetches it anew for each record.
    const auto satirBul = [&](const SqlQuery& q, int ilk) -> Satir& {
        const QString kod = q.value(ilk).toString();
        auto i = sira.constFind(kod);
        if (i != sira.cend())
            return satirlar[i.value()];
        Satir r;
        r.kod = kod;
        // Looked up once, when the row is created; an empty code gets an empty name without a
        // lookup.
        r.unvan = kod.isEmpty() ? QString() : a.stok ? m_dm.GetStokKodUnvanList(kod) : m_dm.GetModelKodUnvanList(kod);
        for (int j = 0; j < 5; ++j)
            r.ok[j] = q.value(ilk + 1 + j).toString();
        sira.insert(kod, satirlar.size());
        satirlar << r;
        return satirlar.last();
    };

    // Sales-only list: a code appears when it has records of these types in the period. cinsler is
    // false here, so kinds that are not sellable are listed too.
    if (a.cikis) {
        QString turler = QStringLiteral(" in ('SV', 'SI'");
        if (a.merkez)
            turler += QStringLiteral(", 'NFG', 'NFC'");
        turler += u')';
        const RaporKosulu k = kosul(turler, true, false, QStringLiteral("a"));
        // Quantities are net: 10 out and 3 in give 7. The columns are the code at 0, ok at 1 to 5,
        // the quantity at 6, the amount at 7 and the count of movements without an amount at 8.
        SqlQuery q = db.query(QStringLiteral("select %1, sum(se.cikanmiktar - se.girenmiktar), sum(se.cikantutar%2 - "
                                             "se.girentutar%2), %3")
                                  .arg(grup, s, eksik) +
                              kaynak + k.where() + QStringLiteral(" group by ") + grup + QStringLiteral(" order by 1"));
        q.bindAll(k.params()).exec();
        struct Okunan {
            QString kod, ok[5];
            double miktar;
            std::optional<double> tutar;
        };
        // Read to the end first, so that the progress call below knows the number of rows before
        // the work on each code starts.
        QList<Okunan> okunan;
        while (q.next()) {
            if (q.value(0).toString().isEmpty())
                continue;
            Okunan o;
            o.kod = q.value(0).toString();
            for (int j = 0; j < 5; ++j)
                o.ok[j] = q.value(1 + j).toString();
            o.miktar = q.value(6).toDouble();
            o.tutar = gorunumTutari(q.value(7), q.value(8));
            okunan << o;
        }
        // the entries of the codes over all dates within the filter and the rights
        QHash<QString, std::pair<double, std::optional<double>>> girisler;
        {
            // The period is not applied, so an average entry price rests on all entries while the
            // sales above belong to the period. Without the type condition the sales would be
            // netted against the entries.
            RaporKosulu gk(QStringLiteral("se.tabloadi not") + kSatisTurleri, QStringLiteral("g"));
            gk.ekle(yetki);
            depoFiltresi(gk, a.depoKod, QStringLiteral("se.depokod"), a.depoNo);
            depoFiltresi(gk, a.magaza, QStringLiteral("se.magaza_kod"), a.magazaNo);
            SqlQuery g = db.query(QStringLiteral("select %1, sum(se.girenmiktar - se.cikanmiktar), sum(se.girentutar%2 - "
                                                 "se.cikantutar%2), %3 from %4 se ")
                                      .arg(kodKolonu, s, eksik, gorunum) +
                                  gk.where() + QStringLiteral(" group by 1"));
            g.bindAll(gk.params()).exec();
            while (g.next())
                girisler.insert(g.value(0).toString(),
                                {g.value(1).toDouble(),
                                 gorunumTutari(g.value(2), g.value(3))});
        }
        for (qsizetype i = 0; i < okunan.size(); ++i) {
            const Okunan& o = okunan[i];
            Satir r;
            r.kod = o.kod;
            r.unvan = a.stok ? m_dm.GetStokKodUnvanList(o.kod) : m_dm.GetModelKodUnvanList(o.kod);
            for (int j = 0; j < 5; ++j)
                r.ok[j] = o.ok[j];
            // A code without entries gets quantity 0 and amount 0.0; an empty amount would read as
            // a missing rate.
            const auto gi = girisler.value(o.kod, {0.0, 0.0});
            r.giren = gi.first;
            girisMaliyeti(r, gi.second);
            satis(r, o.miktar, o.tutar);
            kalan(r);
            top.ekle(r, 1);
            satirlar << r;
            if (devam && !devam(int(i + 1), int(okunan.size())))
                throw Abort();
        }
    } else {
        // donem is false for the entries and true for the sales, so sales of the period are set
        // against entries of all dates. Both halves keep to the sellable kinds.
        const RaporKosulu g = kosul(QStringLiteral(" not") + kSatisTurleri, false, true, QStringLiteral("a"));
        const RaporKosulu sk = kosul(kSatisTurleri, true, true, QStringLiteral("b"));
        QVariantMap p = g.params();
        p.insert(sk.params());
        // The leading '1' or '2' tells the halves apart. Sorting by it puts the entries before the
        // sales, so the unit cost of a code is known when its sales are valued; in the reverse
        // order they would be valued at the default cost of 0.
        SqlQuery q = db.query(
            QStringLiteral("select '1', %1, sum(se.girenmiktar - se.cikanmiktar), sum(se.girentutar%2 - se.cikantutar%2), %3")
                    .arg(grup, s, eksik) +
            kaynak + g.where() + QStringLiteral(" group by ") + grup +
            QStringLiteral(" union all select '2', %1, sum(se.cikanmiktar - se.girenmiktar), sum(se.cikantutar%2 - "
                           "se.girentutar%2), %3")
                .arg(grup, s, eksik) +
            kaynak + sk.where() + QStringLiteral(" group by ") + grup + QStringLiteral(" order by 1, 2"));
        q.bindAll(p).exec();
        int n = 0;
        while (q.next()) {
            Satir& r = satirBul(q, 1);
            // Takes the row out of the totals with its old values before anything changes; it goes
            // back in below. A code with 10 pieces in would otherwise count 20 once its sales
            // record arrives. For a new row this subtracts zeros.
            top.ekle(r, -1);
            const double miktar = q.value(7).toDouble();
            const std::optional<double> tutar =
                gorunumTutari(q.value(8), q.value(9));
            if (q.value(0).toString().trimmed() == QLatin1String("1")) {
                r.giren = miktar;
                girisMaliyeti(r, tutar);
                // Leaves the sales side at zero for now; a code with sales gets them from its
                // later '2' record.
                satis(r, 0, 0.0);
            } else {
                satis(r, miktar, tutar);
            }
            kalan(r);
            top.ekle(r, 1);
            ++n;
            // The number of records is not known while reading, so the total is given as one more
            // than the current count.
            if (devam && !devam(n, n + 1))
                throw Abort();
        }
    }

    Sonuc sonuc;
    QList<QVariantList> degerler;
    for (qsizetype i = 0; i < satirlar.size(); ++i) {
        const Satir& r = satirlar[i];
        // A row counts once, however many of its figures are empty.
        if (!r.girenBf || !r.girenMaliyet || !r.cikanTutar)
            ++eksikSayisi;
        const std::optional<double> kalanMaliyet = carpim(r.girenBf, r.kalan), kalanCiro = carpim(r.cikanBf, r.kalan);
        // Costs of 100 and 300 in a list of 20 pieces give shares of 5 and 15, and their sum 20 is
        // the average cost. This has to wait until the totals are final. If the total quantity is
        // not above 0, the row's amount is not used.
        const std::optional<double> payGiren = bolum(top.giren > 0 ? r.girenMaliyet : std::nullopt, top.giren);
        const std::optional<double> payCikan = bolum(top.cikan > 0 ? r.cikanTutar : std::nullopt, top.cikan);
        degerler << QVariantList{int(i + 1),        r.kod,           r.unvan,           r.ok[0],
                                 r.ok[1],           r.ok[2],         r.ok[3],           r.ok[4],
                                 r.giren,           hucre(r.girenBf), hucre(r.girenMaliyet), r.cikan,
                                 hucre(r.cikanBf),  hucre(r.cikanTutar), hucre(r.cikanMaliyet), hucre(r.kar),
                                 r.kalan,           hucre(kalanMaliyet), hucre(kalanCiro),  hucre(payGiren),
                                 hucre(payCikan)};
    }
    // Uses the same totals and the same limit as the shares, so the boxes agree with the footers
    // of the complete list.
    if (top.giren > 0)
        sonuc.ortMaliyet = top.maliyet / top.giren;
    if (top.cikan > 0)
        sonuc.ortBf = top.tutar / top.cikan;
    sonuc.eksik = eksikSayisi;
    mt.appendRows(degerler);
    return sonuc;
}

RaporKitabi OzelKarlilikService::kitap(const GridView& g)
{
    RaporKitabi k;
    k.baslik = QStringLiteral("ÖZEL KARLILIK EKRANI");
    const MemTable* t = g.table();
    QList<GridColumn*> kolonlar;
    for (GridColumn* c : g.columns())
        if (c->isVisible())
            kolonlar << c;
    bool toplam = false;
    for (GridColumn* c : kolonlar) {
        // The type comes from the table field and not from a cell, so a column stays numeric even
        // if some of its cells are empty.
        const bool sayi = t->field(t->fieldIndex(c->fieldName())).type.id() == QMetaType::Double;
        k.sutunlar << RaporKitabi::Sutun{c->caption(), sayi ? RaporKitabi::Tur::Sayi : RaporKitabi::Tur::Metin};
        toplam = toplam || c->hasFooterSum();
    }
    for (int row : g.displayedRows()) {
        QVariantList v;
        for (GridColumn* c : kolonlar) {
            const QVariant d = t->value(row, c->fieldName());
            // Null is passed on as it is, so an empty figure does not turn into a text cell inside
            // a number column.
            v << (d.typeId() == QMetaType::Double || d.isNull() ? d : QVariant(d.toString()));
        }
        k.satirlar << v;
    }
    // the footers as the grid shows them: the sums, under the unit prices the list's averages
    if (toplam) {
        QVariantList v;
        for (GridColumn* c : kolonlar) {
            if (!c->hasFooterSum()) {
                // A blank keeps the totals lined up with their columns.
                v << QString();
                continue;
            }
            // A footer may sum another field than its column shows: under GirenBF it is
            // PayGirenBf, whose shares add up to the average, while adding the unit prices
            // themselves would mean nothing. A null share adds 0.
            const QString alan = c->footerField().isEmpty() ? c->fieldName() : c->footerField();
            double toplamDeger = 0;
            for (int row : g.displayedRows())
                toplamDeger += t->value(row, alan).toDouble();
            v << toplamDeger;
        }
        k.hazirToplamlar << v;
    }
    return k;
}

// ---- the screen -----------------------------------------------------------------------------

TFOzelKarlilikEkrani::TFOzelKarlilikEkrani(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FOzelKarlilikEkrani"));
    setWindowTitle(QStringLiteral("Özel Karlılık Ekranı"));
    Tag = 230720;
    resize(1200, 680);
    // kSinif must have an entry there, as the result is dereferenced below.
    const RaporCercevesi* uye = raporCercevesi(kSinif);
    auto* lay = new QVBoxLayout(cxGroupBox1);
    auto* ust = new QHBoxLayout;
    const auto dugme = [&](const char* ad, const char* metin) {
        auto* b = new QPushButton(QString::fromUtf8(metin), cxGroupBox1);
        b->setObjectName(QLatin1String(ad));
        ust->addWidget(b);
        return b;
    };
    BtnGoster = dugme("BtnGoster", "");
    BtnGoster->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    BtnYazdir = dugme("BtnYazdir", "YAZDIR");
    BtnExcel = dugme("BtnExcel", "EXCEL");
    BtnExcel->setToolTip(QStringLiteral("excel"));
    BtnDuzenle = dugme("BtnDuzenle", "DÜZENLE");
    BtnDuzenle->hide();
    ust->addStretch();
    BtnCikis = dugme("BtnCikis", "ÇIKIŞ");
    lay->addLayout(ust);

    auto* donemSatiri = new QHBoxLayout;
    donem = donemGrubu(cxGroupBox1, *uye);
    donemSatiri->addWidget(donem.kutu, 1);
    const KarlilikSecenekleri sec = karlilikSecenekleri(cxGroupBox1, donemSatiri);
    cb_DokumPB = sec.dokumPB;
    chb_Secenek = sec.secenek;
    lay->addLayout(donemSatiri);

    auto* secim = new QHBoxLayout;
    m_filtreler = std::make_unique<FiltreAlanlari>(cxGroupBox1, false);
    FiltreAlanlari& panel = *m_filtreler;
    const auto kutu = [&](const char* ad, const char* metin) {
        QCheckBox* k = panel.kutu(ad, QString::fromUtf8(metin));
        secim->addWidget(k);
        return k;
    };
    const auto secici = [&](const char* ad, void (TFOzelKarlilikEkrani::*tik)()) {
        // tik is captured by value, because the click comes after the locals of this constructor
        // are gone.
        QLineEdit* e = panel.secici(ad, [this, tik](QLineEdit*) { (this->*tik)(); }, true);
        secim->addWidget(e, 1);
        return e;
    };
    const auto alan = [&](const char* ad, QHBoxLayout* l) {
        QLineEdit* e = panel.metin(ad);
        e->setReadOnly(true);
        l->addWidget(e, 1);
        return e;
    };
    chbStok = kutu("chbStok", "Stok Bazlı");
    chbCikis = kutu("chbCikis", "Sadece Satışı Olanlar");
    chbMerkez = kutu("chbMerkez", "Merkez Çıkışları");
    chbEnSonGiris = kutu("chbEnSonGiris", "Son Giriş Fiyatı Baz Alınsın");
    chb_DepoKod = kutu("chb_DepoKod", "DepoKod");
    EdtDepoNo = secici("EdtDepoNo", &TFOzelKarlilikEkrani::EdtDepoNoPropertiesButtonClick);
    chb_magaza = kutu("chb_magaza", "Mağaza");
    EdtMagaza = secici("EdtMagaza", &TFOzelKarlilikEkrani::EdtMagazaPropertiesButtonClick);
    // Both boxes share one handler, since etkinlestir takes no argument and does not need to know
    // which box was clicked.
    for (auto [k, e] : {std::pair{chb_DepoKod, EdtDepoNo}, {chb_magaza, EdtMagaza}})
        panel.bagla(k, {e}, this, [this] { chb_DepoKodClick(); });
    lay->addLayout(secim);

    auto* ortalama = new QHBoxLayout;
    for (auto [etiket, metin, ad, edit] : {std::tuple{"lbOrtMaliyet", "Ort Maliyet", "EdtOrtMaliyet", &EdtOrtMaliyet},
                                           {"lbOrtBf", "Ort Bf", "EdtOrtBf", &EdtOrtBf}}) {
        auto* l = new QLabel(QString::fromUtf8(metin), cxGroupBox1);
        l->setObjectName(QLatin1String(etiket));
        ortalama->addWidget(l);
        *edit = alan(ad, ortalama);
    }
    ortalama->addStretch(2);
    lay->addLayout(ortalama);
    lay->addLayout(sutunSeciciSatiri(cxGroupBox1, cbGorunen, cbGorunmeyen, cxButton1, cxButton2));

    // Must come before the column loop, which asks mt for field indexes to choose the number
    // format and the footer.
    OzelKarlilikService::alanlar(mt);
    dbgTV = raporIzgarasi(cxGroupBox1, &mt);
    const struct {
        const char* alan;
        const char* baslik;
    } kolonlar[] = {
        {"RecId", "RecId"},
        {"ModelKod", "ModelKod"},
        {"ModelUnvan", "ModelUnvan"},
        {"Ok1", "Ok1"},
        {"Ok2", "Ok2"},
        {"Ok3", "Ok3"},
        {"Ok4", "Ok4"},
        {"Ok5", "Ok5"},
        {"GirenMiktar", "GirenMiktar"},
        {"GirenBF", "GirenBF"},
        {"GirenMaliyet", "GirenMaliyet"},
        {"CikanMiktar", "ÇıkanMiktar"},
        {"CikanBF", "ÇıkanBF"},
        {"CikanTutar", "ÇıkanTutar"},
        {"CikanMaliyet", "ÇıkanMaliyet"},
        {"KarTutar", "KarTutar"},
        {"KalanMiktar", "KalanMiktar"},
        {"KalanMaliyet", "KalanMaliyet"},
        {"KalanCiro", "KalanCiro"},
    };
    for (const auto& k : kolonlar) {
        const QLatin1String f(k.alan);
        GridColumn* col = dbgTV->addColumn(QStringLiteral("dbgTV") + f, f, QString::fromUtf8(k.baslik), 80);
        col->setReadOnly(true);
        if (mt.fieldIndex(f) >= 8)
            col->setDisplayFormat(bicim::kIkiHane);
        // under the unit prices the list's averages, as the boxes below show them
        if (f == QLatin1String("GirenBF"))
            col->setFooterField(QStringLiteral("PayGirenBf"));
        else if (f == QLatin1String("CikanBF"))
            col->setFooterField(QStringLiteral("PayCikanBf"));
        if (mt.fieldIndex(f) >= 8)
            col->setFooterSum(true);
    }
    dbgTV->columnByField(QStringLiteral("RecId"))->setVisible(false);
    lay->addWidget(dbgTV, 1);
    lbKurEksik = new QLabel(cxGroupBox1);
    lbKurEksik->setObjectName(QStringLiteral("lbKurEksik"));
    lay->addWidget(lbKurEksik);

    connectGuarded(BtnGoster, &QPushButton::clicked, this, [this] { BtnGosterClick(); });
    connectGuarded(BtnYazdir, &QPushButton::clicked, this, [this] { BtnYazdirClick(); });
    connectGuarded(BtnExcel, &QPushButton::clicked, this, [this] { BtnExcelClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
    sutunSeciciBagla(this, dbgTV, cbGorunen, cbGorunmeyen, cxButton1, cxButton2, *uye);
}

TFOzelKarlilikEkrani::~TFOzelKarlilikEkrani()
{
    // mt is a member and is destroyed before the QWidget destructor deletes the child grid, so the
    // grid has to let go of it first.
    dbgTV->setTable(nullptr);
    // FormClose releases the instance as well; this call covers a form that is destroyed without
    // being closed.
    Screens::releaseInstance(kSinif, this);
}

void TFOzelKarlilikEkrani::FormShow()
{
    TFBaseForm::FormShow();
    Screens::setInstance(kSinif, this);
    karlilikAcilisi(this, kSinif, kBolum, dbgTV, cbGorunen, cbGorunmeyen, donem, cb_DokumPB, chb_Secenek);
}

void TFOzelKarlilikEkrani::FormClose()
{
    TFBaseForm::FormClose();
    // Counterpart of karlilikAcilisi in FormShow: both use kBolum with the same grid and choices,
    // so a change to one call affects the other.
    karlilikKapanisi(kBolum, dbgTV, cb_DokumPB, chb_Secenek);
    Screens::releaseInstance(kSinif, this);
}

KarlilikAyari TFOzelKarlilikEkrani::ayar() const
{
    KarlilikAyari a;
    a.ilk = tarihOku(donem.EdtTarih1, QStringLiteral("Başlangıç tarihi"));
    a.son = tarihOku(donem.EdtTarih2, QStringLiteral("Bitiş tarihi"));
    a.dokumPB = cb_DokumPB->currentText();
    // The index itself is the cost choice, so the items of this box must stay in the order card
    // cost, average entry price, purchase price.
    a.secenek = chb_Secenek->currentIndex();
    a.stok = chbStok->isChecked();
    a.cikis = chbCikis->isChecked();
    a.merkez = chbMerkez->isChecked();
    a.enSonGiris = chbEnSonGiris->isChecked();
    a.depoKod = chb_DepoKod->isChecked();
    a.depoNo = EdtDepoNo->text();
    a.magaza = chb_magaza->isChecked();
    a.magazaNo = EdtMagaza->text();
    return a;
}

void TFOzelKarlilikEkrani::BtnGosterClick()
{
    // Emptied before the run, so a failed one cannot leave rows of earlier settings under the
    // current filters.
    mt.clear();
    lbKurEksik->clear();
    // the averages belong to this run alone
    EdtOrtMaliyet->clear();
    EdtOrtBf->clear();
    KurEksigi eksik;
    OzelKarlilikService::Sonuc s;
    if (!listeyiDoldur(mt, QStringLiteral("Karlılık Listelenemedi!"), [&] {
            // Read inside the callback, so an exception raised while reading the dates reaches
            // listeyiDoldur like one from the listing.
            const KarlilikAyari a = ayar();
            IslemIlerleme ilerleme(QStringLiteral("Karlılık hazırlanıyor..."), this);
            // The answer of the progress object is passed on as devam's, so false makes listele
            // throw Abort.
            s = OzelKarlilikService(*Dm).listele(a, mt, [&](int i, int n) { return ilerleme(i, n); });
        }))
        return;
    // Absent when the net quantity is not above 0, and the box then stays cleared.
    if (s.ortMaliyet)
        EdtOrtMaliyet->setText(fmt::formatFloat(bicim::kIkiHane, *s.ortMaliyet));
    if (s.ortBf)
        EdtOrtBf->setText(fmt::formatFloat(bicim::kIkiHane, *s.ortBf));
    eksik.ekle(s.eksik);
    lbKurEksik->setText(eksik.metin());
}

void TFOzelKarlilikEkrani::BtnYazdirClick()
{
    gridYazdir(*dbgTV, windowTitle(), this);
}

void TFOzelKarlilikEkrani::BtnExcelClick()
{
    const RaporKitabi k = OzelKarlilikService::kitap(*dbgTV);
    // The workbook is written first, as the argument of the call, and the result goes to the
    // opener. The name is fixed, so each export uses the same path.
    TFOnizleme::dosyaAcici()(raporKitabiYaz(k, Dm->VeriYolu + kBolum + QStringLiteral(".xlsx")));
}

void TFOzelKarlilikEkrani::chb_DepoKodClick()
{
    m_filtreler->etkinlestir();
}

void TFOzelKarlilikEkrani::EdtDepoNoPropertiesButtonClick()
{
    // A field that is switched off opens no list.
    if (!EdtDepoNo->isEnabled())
        return;
    // Offers the active warehouses within the user's rights. The choice comes back through a
    // member of the shared Dm, so it is read right after the call, before another list can replace
    // it.
    if (arabulKayitli(*Dm, objectName() + u'.' + EdtDepoNo->objectName(),
                      QStringLiteral("Select DepoKod,Unvan From sss_kr_Depo Where flgAktif = 1 and ") +
                          depoYetkisiOku(*Dm, QStringLiteral("DepoKod")),
                      QStringLiteral("DepoKod"), QStringLiteral("60,120"), EdtDepoNo->text()))
        EdtDepoNo->setText(Dm->gvListeleReturn1);
}

void TFOzelKarlilikEkrani::EdtMagazaPropertiesButtonClick()
{
    if (!EdtMagaza->isEnabled())
        return;
    // The select text ends in "and", so MagazaKodLike3 has to deliver a complete condition for the
    // current user.
    ListeleDevAlana(EdtMagaza,
                    QStringLiteral("select magazakod,unvan From sss_kr_magaza where 1=1 and ") +
                        TDm::MagazaKodLike3(Dm->KayitMagaza(Dm->glbKullaniciAdi)),
                    QStringLiteral("magazakod"), QStringLiteral("20,50"));
}

} // namespace talvo
