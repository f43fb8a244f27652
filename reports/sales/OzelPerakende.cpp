/*
 * Lists the retail lines of a period with their amounts, and beside them the card takings, the
 * cash takings and the quantities sold per stock code. The document queries are written as one
 * branch for each of three kinds, joined with union all, with the sums of returns negated. The
 * service reads inside a transaction that ends in a rollback, keeps the four results in memory and
 * appends them at the very end, so a failed run shows none of them. The screen lists when it
 * opens, on its button and when a currency is chosen.
 */
#include "reports/sales/OzelPerakende.h"

#include "accounts/SutunSecici.h"
#include "core/Bicimler.h"
#include "core/DepoYetkisi.h"
#include "core/Dm.h"
#include "platform/Database.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "reports/RaporIzgarasi.h"
#include "reports/sales/AdBellegi.h"
#include "reports/sales/Karlilik.h"
#include "shell/IslemIlerleme.h"
#include "shell/Screens.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace talvo {

namespace {

const QString kSinif = QStringLiteral("TFOzelPerakendeEkrani");
const QString kBolum = QStringLiteral("OzelPerakendeEkrani");
const QString kGrupBicimi = QStringLiteral("###,###.00");

// The three retail kinds: their literal, header and line tables; a return counts negative.
struct PerakendeTuru {
    const char* tip;
    const char* bas;
    const char* det;
    bool iade;
};
// This table drives the queries: a further row adds a branch to each statement built by ucTur, and
// its two tables need the column names used in those statements.
const PerakendeTuru kTurler[] = {
    {"PR", "sss_hr_basperakende", "sss_hr_detperakende", false},
    {"PD", "sss_hr_basperakendedegisim", "sss_hr_detperakendedegisim", false},
    {"PI", "sss_hr_basperakendeiade", "sss_hr_detperakendeiade", true},
};

// One statement of the three kinds: `parca` writes a kind's branch from its header and line
// tables and the sign of its sums ("" or "0 - ").
QString ucTur(const std::function<QString(const PerakendeTuru&, const QString& eksi)>& parca)
{
    QStringList l;
    // A return of 3 pieces is selected as 0 - sum(dp.miktar) and yields -3. The branches must
    // select the same columns in the same order, as union all requires.
    for (const PerakendeTuru& t : kTurler)
        l << parca(t, t.iade ? QStringLiteral("0 - ") : QString());
    return l.join(QStringLiteral(" union all "));
}

// The headers of the period: not deleted, within the warehouse condition.
QString basKosulu(const QString& depoKosulu)
{
    // A null silindi counts as not deleted. Callers add their group by after this text. Each
    // branch repeats the names trh1 and trh2, which are bound once for the whole statement.
    return QStringLiteral(" where bp.tarih between :trh1 and :trh2 and coalesce(bp.silindi, 0) = 0 and ") + depoKosulu;
}

// The lines' stock-card fields, read once per code and run.
struct StokKarti {
    QString unvan, modelKod, ok[5], cinsKod;
};

// Positions in a row of the main list. The first 14 follow the columns selected by sorgu, and
// kAnaAlanlar names the fields in the same order, so the three must change together. aOk1 + 5
// leaves room for Ok2 to Ok5, which have no enumerators of their own.
enum Ana {
    aTip, aHareketNo, aStokKod, aMiktar, aListeFiyat, aBCode, aBCode2, aOdemeTuru, aParaBirimi, aDepoKod, aTarih,
    aIskonto, aPlasiyer, aKasiyer, aBirimFiyat, aTutar, aGenelTutar, aIskontoTutar, aToplamTutar, aUnvan, aModelKod,
    aOk1, aCinsKod = aOk1 + 5, aPlasiyerUnvan, aKasiyerUnvan, aSay
};
// With the size fixed to aSay, one name too many does not compile, but one too few leaves a null
// pointer at the end.
const char* const kAnaAlanlar[aSay] = {
    "Tip",        "HareketNo",  "StokKod",  "Miktar",       "ListeFiyat",  "BCode",       "BCode2",
    "OdemeTuru",  "ParaBirimi", "DepoKod",  "Tarih",        "Iskonto",     "Plasiyer",    "Kasiyer",
    "BirimFiyat", "Tutar",      "GenelTutar", "IskontoTutar", "ToplamTutar", "Unvan",     "ModelKod",
    "Ok1",        "Ok2",        "Ok3",      "Ok4",          "Ok5",         "CinsKod",     "PlasiyerUnvan",
    "KasiyerUnvan"};

QHash<QString, QString> adlar(DbConnection& db, const char* tablo)
{
    QHash<QString, QString> h;
    SqlQuery q = db.query(QStringLiteral("select id, unvan from %1").arg(QLatin1String(tablo)));
    q.exec();
    // Keys are trimmed here, and listele trims the ids of the lines too, so padding on either side
    // cannot break the match. If an id occurs twice, the later name stays.
    while (q.next())
        h.insert(q.value(0).toString().trimmed(), q.value(1).toString());
    return h;
}

} // namespace

// Payment type 0, and likewise null or blank, takes the unit price from bcode, and type 1 from
// bcode2; other types leave all figures empty. 2 pieces at list price 100 and bcode 80 give an
// amount of 160, a list amount of 200 and a discount of 40. With -2 pieces, as for a return, the
// same three figures come out negative.
PerakendeTutarlari perakendeTutarlari(const QVariant& odemeTuru, double miktar, double listeFiyat, double bcode,
                                      double bcode2)
{
    PerakendeTutarlari t;
    const int tur = odemeTuru.isNull() || odemeTuru.toString().trimmed().isEmpty() ? 0 : odemeTuru.toInt();
    if (tur != 0 && tur != 1)
        return t;
    const double bf = tur == 0 ? bcode : bcode2;
    t.birimFiyat = bf;
    // Adding 0.0 turns a negative zero into a plain one: -2 pieces at price 0 give -0.0, which
    // could be shown with a minus sign.
    t.tutar = miktar * bf + 0.0;
    t.genelTutar = miktar * listeFiyat + 0.0;
    t.iskontoTutar = *t.genelTutar - *t.tutar + 0.0;
    t.toplamTutar = t.tutar;
    return t;
}

void OzelPerakendeService::alanlar(const Tablolar& t)
{
    const QMetaType metin(QMetaType::QString), ondalik(QMetaType::Double);
    t.ana.clearAll();
    // Going through the name table keeps the fields in the order of Ana, by which listele fills
    // its rows. The range test for the calculated amounts relies on aBirimFiyat to aToplamTutar
    // being neighbours in that enum.
    for (int i = 0; i < aSay; ++i) {
        const QLatin1String a(kAnaAlanlar[i]);
        if (i == aHareketNo)
            t.ana.addField(a, QMetaType(QMetaType::LongLong));
        else if (i == aOdemeTuru)
            t.ana.addField(a, QMetaType(QMetaType::Int));
        else if (i == aTarih)
            t.ana.addField(a, QMetaType(QMetaType::QDate), QStringLiteral("dd.mm.yyyy"));
        else if (i == aMiktar || i == aListeFiyat || i == aBCode || i == aBCode2 || i == aIskonto ||
                 (i >= aBirimFiyat && i <= aToplamTutar))
            t.ana.addField(a, ondalik, bicim::kIkiHane);
        else
            t.ana.addField(a, metin);
    }
    t.nakit.clearAll();
    t.nakit.addField(QStringLiteral("KasaNo"), metin);
    t.nakit.addField(QStringLiteral("Tutar"), ondalik, bicim::kIkiHane);
    t.kk.clearAll();
    t.kk.addField(QStringLiteral("BankaNo"), metin);
    t.kk.addField(QStringLiteral("Tutar"), ondalik, bicim::kIkiHane);
    t.kk.addField(QStringLiteral("DepoKod"), metin);
    t.model.clearAll();
    t.model.addField(QStringLiteral("ModelKod"), metin);
    t.model.addField(QStringLiteral("ModelUnvan"), metin);
    t.model.addField(QStringLiteral("Miktar"), ondalik, QStringLiteral("###,##0"));
}

// Lines of one document with the same code, prices, currency and discount become one row with
// their quantities summed. The period condition is added after arg(), so a percent sign in it is
// not taken for a place marker.
QString OzelPerakendeService::sorgu(const QString& depoKosulu)
{
    return ucTur([&](const PerakendeTuru& t, const QString& eksi) {
        return QStringLiteral("select '%1' as tip, dp.hareketno, dp.stokkod, %2sum(dp.miktar) as miktar, dp.listefiyat, "
                              "dp.bcode, dp.bcode2, bp.odemeturu, dp.parabirimi, bp.depokod, bp.tarih, dp.iskonto, "
                              "bp.plasiyerid as plasiyer, bp.kasiyerid as kasiyer from %3 bp join %4 dp on dp.hareketno "
                              "= bp.hareketno")
                   .arg(QLatin1String(t.tip), eksi, QLatin1String(t.bas), QLatin1String(t.det)) +
               basKosulu(depoKosulu) +
               QStringLiteral(" group by dp.hareketno, dp.stokkod, dp.listefiyat, dp.bcode, dp.parabirimi, bp.depokod, "
                              "bp.tarih, dp.iskonto, bp.plasiyerid, bp.kasiyerid, dp.bcode2, bp.odemeturu");
    });
}

void OzelPerakendeService::listele(const QDate& ilk, const QDate& son, const Tablolar& t,
                                   const std::function<bool(int, int)>& devam)
{
    // Looks for the last field of two tables to see whether alanlar has run. As alanlar sets up
    // all four together, these two stand for the rest.
    if (t.model.fieldIndex(QStringLiteral("Miktar")) < 0 || t.ana.fieldIndex(QStringLiteral("KasiyerUnvan")) < 0)
        alanlar(t);
    for (MemTable* m : {&t.ana, &t.nakit, &t.kk, &t.model})
        m->clear();
    // bp is the alias of the header table in each document query, so one condition serves them
    // all.
    const QString depo = depoYetkisiOku(m_dm, QStringLiteral("bp.depokod"));
    DbConnection& db = m_dm.DbBaglanti;
    db.startTransaction();
    // Runs on each way out, Abort included. The statements prepared here only select, so the
    // rollback discards nothing.
    const auto bitir = qScopeGuard([&db] { db.rollback(); });
    const QVariantMap tarihler{{QStringLiteral("trh1"), ilk}, {QStringLiteral("trh2"), son}};

    // the names of the run: representatives and cashiers whole, stock cards and models by code
    const QHash<QString, QString> plasiyerler = adlar(db, "om_kr_plasiyer");
    const QHash<QString, QString> kasiyerler = adlar(db, "om_kr_kasiyer");
    // One statement, bound anew for each code that has to be read. It is declared before kartlar,
    // whose function refers to it, and therefore outlives it.
    SqlQuery kart = db.query(QStringLiteral(
        "select first 1 unvan, modelkod, ok1, ok2, ok3, ok4, ok5, cinskod from sss_kr_stokkart where stokkod = :s"));
    AdBellegi<StokKarti> kartlar([&kart](const QString& kod) {
        StokKarti k;
        kart.bind(QStringLiteral("s"), kod).exec();
        // A code without a card yields an empty StokKarti, so its line still appears, with blank
        // name, model and kind.
        if (kart.next()) {
            k.unvan = kart.value(0).toString();
            k.modelKod = kart.value(1).toString();
            for (int i = 0; i < 5; ++i)
                k.ok[i] = kart.value(2 + i).toString();
            k.cinsKod = kart.value(7).toString();
        }
        return k;
    });
    AdBellegi<> modeller([this](const QString& k) { return m_dm.GetModelKodUnvanList(k); });

    QList<QVariantList> satirlar;
    {
        SqlQuery q = db.query(sorgu(depo));
        q.bindAll(tarihler).exec();
        const auto sayi = [&q](int i) { return q.value(i).toDouble(); };
        while (q.next()) {
            QVariantList v(aSay);
            v[aTip] = q.value(0).toString().trimmed();
            v[aHareketNo] = q.value(1).toLongLong();
            const QString kod = q.value(2).toString();
            v[aStokKod] = kod;
            v[aMiktar] = sayi(3);
            v[aListeFiyat] = sayi(4);
            v[aBCode] = sayi(5);
            v[aBCode2] = sayi(6);
            // Null stays null in the list, although the calculation of the amounts treats it as
            // type 0.
            v[aOdemeTuru] = q.value(7).isNull() ? QVariant() : QVariant(q.value(7).toInt());
            v[aParaBirimi] = q.value(8).toString().trimmed();
            v[aDepoKod] = q.value(9).toString();
            v[aTarih] = q.value(10).toDate();
            v[aIskonto] = sayi(11);
            const QString plasiyer = q.value(12).toString().trimmed(), kasiyer = q.value(13).toString().trimmed();
            v[aPlasiyer] = plasiyer;
            v[aKasiyer] = kasiyer;
            // The quantity already carries the sign of its kind, so the amounts of a return come
            // out negative without a special case here.
            const PerakendeTutarlari p = perakendeTutarlari(q.value(7), sayi(3), sayi(4), sayi(5), sayi(6));
            v[aBirimFiyat] = hucre(p.birimFiyat);
            v[aTutar] = hucre(p.tutar);
            v[aGenelTutar] = hucre(p.genelTutar);
            v[aIskontoTutar] = hucre(p.iskontoTutar);
            v[aToplamTutar] = hucre(p.toplamTutar);
            const StokKarti k = kartlar(kod);
            v[aUnvan] = k.unvan;
            v[aModelKod] = k.modelKod;
            for (int i = 0; i < 5; ++i)
                v[aOk1 + i] = k.ok[i];
            v[aCinsKod] = k.cinsKod;
            // An id that is not in the name table gives an empty name; the id itself remains in
            // its own field.
            v[aPlasiyerUnvan] = plasiyerler.value(plasiyer);
            v[aKasiyerUnvan] = kasiyerler.value(kasiyer);
            satirlar << v;
            // Asked at 1024, 2048 and so on rather than at each row. The total is not known while
            // reading, so 0 is passed for it.
            if (devam && (satirlar.size() & 1023) == 0 && !devam(int(satirlar.size()), 0))
                throw Abort();
        }
    }

    // the cards: each of the three slots of every kind, rows as they come, never merged
    QList<QVariantList> kartSatirlari;
    // The suffix picks a pair of header columns: kk_islemno with pos_no, then kk_islemno2 with
    // pos_no2, then kk_islemno3 with pos_no3. A terminal found in two slots therefore gives two
    // rows.
    for (const char* slot : {"", "2", "3"}) {
        const QString s = QLatin1String(slot);
        SqlQuery q = db.query(ucTur([&](const PerakendeTuru& t, const QString& eksi) {
            return QStringLiteral("select kk.unvan, %1sum(dk.tutar) as tutar, bp.depokod from %2 bp join "
                                  "om_hr_detkkodemeperakende dk on bp.kk_islemno%3 = dk.islemno join om_kr_kkcihaztanim kk "
                                  "on bp.pos_no%3 = kk.kartno")
                       .arg(eksi, QLatin1String(t.bas), s) +
                   basKosulu(depo) + QStringLiteral(" group by kk.unvan, bp.depokod");
        }));
        q.bindAll(tarihler).exec();
        while (q.next())
            kartSatirlari << QVariantList{q.value(0).toString(), q.value(1).toDouble(), q.value(2).toString()};
    }

    // the cash: per cash account and kind the groups above 0; then the live deposits on the
    // user's cash desks
    QList<QVariantList> nakitSatirlari;
    {
        // The having clause tests the sum before the sign is applied, so a return group of 50
        // passes and is listed as -50. Testing the signed sum would drop the returns from the cash
        // list.
        SqlQuery q = db.query(ucTur([&](const PerakendeTuru& t, const QString& eksi) {
            return QStringLiteral("select hp.unvan, %1sum(bp.nakit_tutar) as tutar from %2 bp join om_kr_hesapplani hp on "
                                  "bp.nakit_kasano = hp.hesapno")
                       .arg(eksi, QLatin1String(t.bas)) +
                   basKosulu(depo) + QStringLiteral(" group by hp.unvan having sum(bp.nakit_tutar) > 0");
        }));
        q.bindAll(tarihler).exec();
        // The suffix tells the two sources apart, since takings and deposits can belong to the
        // same account name.
        while (q.next())
            nakitSatirlari << QVariantList{q.value(0).toString() + QStringLiteral("--->NAKİT"), q.value(1).toDouble()};
        // Deposits come from cash desk records and not from retail documents, so the user's cash
        // desk filter takes the place of the warehouse condition. The period and the rule for
        // deleted records are the same.
        SqlQuery d = db.query(QStringLiteral("select hp.unvan, sum(ds.tutar) from om_hr_baskasatahsil bs join "
                                             "om_hr_detkasatahsil ds on ds.hareketno = bs.hareketno join om_kr_hesapplani "
                                             "hp on bs.kasano = hp.hesapno where bs.ht = 2 and coalesce(bs.silindi, 0) = 0 "
                                             "and bs.tarih between :trh1 and :trh2 and ") +
                              m_dm.GetKasaKartFiltre(QStringLiteral("bs.kasano")) + QStringLiteral(" group by hp.unvan"));
        d.bindAll(tarihler).exec();
        while (d.next())
            nakitSatirlari << QVariantList{d.value(0).toString() + QStringLiteral("--->KAPARO"), d.value(1).toDouble()};
    }

    // the codes sold: per code and kind, every quantity above 0; summed from the lines read
    QList<QVariantList> modelSatirlari;
    {
        // A QHash has no order of its own, so sira keeps the keys as they first occur and the
        // result follows the main list.
        QList<std::pair<QString, QString>> sira;
        QHash<std::pair<QString, QString>, double> miktarlar;
        for (const QVariantList& v : satirlar) {
            // The kind is part of the key, so returns do not reduce the sales: 5 pieces sold and 2
            // returned give 5 and -2, and the -2 is dropped below.
            const std::pair<QString, QString> anahtar{v[aTip].toString(), v[aStokKod].toString()};
            auto it = miktarlar.find(anahtar);
            if (it == miktarlar.end()) {
                sira << anahtar;
                it = miktarlar.insert(anahtar, 0.0);
            }
            *it += v[aMiktar].toDouble();
        }
        for (const auto& anahtar : sira) {
            const double miktar = miktarlar.value(anahtar);
            if (miktar <= 0)
                continue;
            // The code was already looked up for its line, so the card comes from memory. Two
            // stock codes of one model stay two rows.
            const QString model = kartlar(anahtar.second).modelKod;
            modelSatirlari << QVariantList{model, modeller(model), miktar};
        }
    }

    // Reading is finished at this point. Appending any list earlier would leave the tables partly
    // filled if a later query failed.
    t.ana.appendRows(satirlar);
    t.kk.appendRows(kartSatirlari);
    t.nakit.appendRows(nakitSatirlari);
    t.model.appendRows(modelSatirlari);
}

// ---- the screen -----------------------------------------------------------------------------

TFOzelPerakendeEkrani::TFOzelPerakendeEkrani(QWidget* parent) : TFBaseRaporDialog(parent)
{
    setObjectName(QStringLiteral("FOzelPerakendeEkrani"));
    setWindowTitle(QStringLiteral("OZEL PERAKENDE EKRANI"));
    Tag = 265100;
    resize(1200, 720);
    // The button is inherited from the base dialog and serves here to start the listing.
    BtnYazdir->setText(QStringLiteral("GÖSTER"));
    BtnDuzenle->hide();
    BtnCikis->setText(QStringLiteral("ÇIKIŞ"));
    // kSinif needs an entry there, since the pointer is dereferenced in this constructor and again
    // in FormShow.
    const RaporCercevesi* uye = raporCercevesi(kSinif);

    auto* lay = new QVBoxLayout(cxGroupBox2);
    auto* ust = new QHBoxLayout;
    auto* etiket = new QLabel(QStringLiteral("DPB"), cxGroupBox2);
    etiket->setObjectName(QStringLiteral("lbDokumPB"));
    ust->addWidget(etiket);
    cb_DokumPB = new QComboBox(cxGroupBox2);
    cb_DokumPB->setObjectName(QStringLiteral("cb_DokumPB"));
    cb_DokumPB->addItems({QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR"), QStringLiteral("GBP")});
    ust->addWidget(cb_DokumPB);
    donem = donemGrubu(cxGroupBox2, *uye);
    ust->addWidget(donem.kutu, 1);
    lay->addLayout(ust);
    lay->addLayout(sutunSeciciSatiri(cxGroupBox2, cbGorunen, cbGorunmeyen, cxButton2, cxButton3));
    cxButton2->setObjectName(QStringLiteral("cxButton2"));
    cxButton3->setObjectName(QStringLiteral("cxButton3"));

    // The braces are filled by position: main list, cash, cards, models. The four have the same
    // type, so swapped arguments would compile and give the tables each other's fields. The same
    // order is used in BtnYazdirClick.
    OzelPerakendeService::alanlar({AnaSorgu, mtNakit, mtKK, mtModel});
    dbgTV = raporIzgarasi(cxGroupBox2, &AnaSorgu);
    // The order of the columns on screen, which is independent of the field order in Ana. The
    // names must match those in kAnaAlanlar.
    const char* const sira[] = {"Miktar",   "BirimFiyat", "Tutar",      "ToplamTutar", "HareketNo",    "ListeFiyat",
                                "Iskonto",  "GenelTutar", "IskontoTutar", "BCode2",    "BCode",        "StokKod",
                                "Unvan",    "ParaBirimi", "DepoKod",    "Tarih",       "ModelKod",     "Ok1",
                                "Ok2",      "Ok3",        "Ok4",        "Ok5",         "CinsKod",      "Tip",
                                "Plasiyer", "Kasiyer",    "PlasiyerUnvan", "KasiyerUnvan", "OdemeTuru"};
    const QStringList gizli{"Plasiyer", "Kasiyer", "OdemeTuru"};
    // Both lists get a footer sum, and grupToplami gets its own footer format as well. Miktar is a
    // quantity and keeps one total, while the amounts are split by currency.
    const QStringList altToplam{"Miktar", "IskontoTutar", "ToplamTutar"};
    const QStringList grupToplami{"Tutar", "GenelTutar"};
    for (const char* a : sira) {
        const QLatin1String f(a);
        GridColumn* c = dbgTV->addColumn(QStringLiteral("dbgTV") + f, f, f, 80);
        c->setReadOnly(true);
        c->setVisible(!gizli.contains(f));
        // the group rows sum these too, so the grid's footer shows them as well
        if (altToplam.contains(f) || grupToplami.contains(f))
            c->setFooterSum(true);
        if (grupToplami.contains(f))
            c->setFooterFormat(kGrupBicimi);
        // list footers never add currencies
        if (f != QLatin1String("Miktar") && (altToplam.contains(f) || grupToplami.contains(f)))
            c->setFooterSumPer(QStringLiteral("ParaBirimi"));
    }
    lay->addWidget(dbgTV, 1);

    auto* alt = new QHBoxLayout;
    const auto kutu = [&](const char* ad, const char* baslik, int pay) {
        auto* k = new QGroupBox(QString::fromUtf8(baslik), cxGroupBox2);
        k->setObjectName(QLatin1String(ad));
        // Created with k as its parent, the layout becomes that of the box; the grids are added
        // later through k->layout().
        new QVBoxLayout(k);
        alt->addWidget(k, pay);
        return k;
    };
    QGroupBox* nakitKutusu = kutu("grpNakit", "Nakit Tahsilat", 1);
    QGroupBox* kkKutusu = kutu("grpKK", "Kredi Kartı Tahsilat", 1);
    QGroupBox* modelKutusu = kutu("grpModel", "Satılan Modeller", 2);
    dbgNakit = raporIzgarasi(nakitKutusu, &mtNakit, QStringLiteral("dbgNakit"));
    dbgKK = raporIzgarasi(kkKutusu, &mtKK, QStringLiteral("dbgKK"));
    dbgModel = raporIzgarasi(modelKutusu, &mtModel, QStringLiteral("dbgModel"));
    const struct {
        GridView* g;
        const char* alan;
        const char* baslik;
        int en;
    } alanlar[] = {
        {dbgNakit, "KasaNo", "Kasa", 180},    {dbgNakit, "Tutar", "Tutar", 90},       {dbgKK, "BankaNo", "Banka", 160},
        {dbgKK, "Tutar", "Tutar", 90},        {dbgKK, "DepoKod", "DepoKod", 80},      {dbgModel, "ModelKod", "ModelKod", 100},
        {dbgModel, "ModelUnvan", "ModelUnvan", 220}, {dbgModel, "Miktar", "Miktar", 70},
    };
    for (const auto& a : alanlar) {
        const QLatin1String f(a.alan);
        GridColumn* c = a.g->addColumn(a.g->objectName() + f, f, QString::fromUtf8(a.baslik), a.en);
        c->setReadOnly(true);
        // Amounts are summed under cash and cards, quantities under the models.
        c->setFooterSum(f == QLatin1String("Tutar") || (a.g == dbgModel && f == QLatin1String("Miktar")));
    }
    // Grouping needs a column object, so DepoKod is added like the others and then hidden.
    GridColumn* depo = dbgKK->columnByField(QStringLiteral("DepoKod"));
    depo->setVisible(false);
    dbgKK->setGroupColumns({depo});
    for (auto [k, g] : {std::pair{nakitKutusu, dbgNakit}, {kkKutusu, dbgKK}, {modelKutusu, dbgModel}})
        k->layout()->addWidget(g);
    lay->addLayout(alt, 1);

    connectGuarded(BtnYazdir, &QPushButton::clicked, this, [this] { BtnYazdirClick(); });
    connectGuarded(cb_DokumPB, &QComboBox::activated, this, [this] { cb_DokumPBPropertiesCloseUp(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
    sutunSeciciBagla(this, dbgTV, cbGorunen, cbGorunmeyen, cxButton2, cxButton3, *uye);
    izgaraDuzeni(dbgTV, kBolum);
}

TFOzelPerakendeEkrani::~TFOzelPerakendeEkrani()
{
    // Child widgets are deleted in the QWidget destructor, after the members of the derived
    // classes are gone, so each grid has to let go of its table first.
    for (GridView* g : {dbgTV, dbgNakit, dbgKK, dbgModel})
        g->setTable(nullptr);
    Screens::releaseInstance(kSinif, this);
}

void TFOzelPerakendeEkrani::FormShow()
{
    TFBaseRaporDialog::FormShow();
    Screens::setInstance(kSinif, this);
    const RaporCercevesi& uye = *raporCercevesi(kSinif);
    sutunSeciciTohumla(dbgTV, cbGorunen, cbGorunmeyen, QLatin1String(uye.formAdi), QLatin1String(uye.seciciHatasi));
    izgaraDuzenleriniOku();
    // The period has to be set before BtnYazdirClick, which reads the two date boxes; the other
    // way round, the first listing would run without the default dates.
    donemVarsayilani(donem, uye, TDm::GetSqlDate());
    BtnYazdirClick();
}

void TFOzelPerakendeEkrani::FormClose()
{
    TFBaseRaporDialog::FormClose();
    // The destructor releases the instance too, for a form that goes away without being closed.
    Screens::releaseInstance(kSinif, this);
}

void TFOzelPerakendeEkrani::BtnYazdirClick()
{
    // a failed or cancelled run leaves all four lists empty
    for (MemTable* m : {&AnaSorgu, &mtNakit, &mtKK, &mtModel})
        m->clear();
    // listeyiDoldur is given AnaSorgu alone, so the loop above has to empty the other three. The
    // dates are read inside the callback, so an exception from reading them passes through
    // listeyiDoldur as well.
    listeyiDoldur(AnaSorgu, QStringLiteral("Perakende Satışlar Listelenemedi!"), [&] {
        const QDate ilk = tarihOku(donem.EdtTarih1, QStringLiteral("Başlangıç tarihi"));
        const QDate son = tarihOku(donem.EdtTarih2, QStringLiteral("Bitiş tarihi"));
        IslemIlerleme ilerleme(QStringLiteral("Perakende satışlar hazırlanıyor..."), this);
        OzelPerakendeService(*Dm).listele(ilk, son, {AnaSorgu, mtNakit, mtKK, mtModel},
                                          [&](int i, int n) { return ilerleme(i, n); });
    });
}

void TFOzelPerakendeEkrani::cb_DokumPBPropertiesCloseUp()
{
    // amounts stay in their line's currency: the choice only lists again
    BtnYazdirClick();
}

} // namespace talvo
