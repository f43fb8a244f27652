// The model card's reads and writes (see the header).
#include "products/ModelKartService.h"

#include "core/NitelikSirasi.h"
#include "core/Dm.h"
#include "core/KartNumarasi.h"
#include "core/Sorgu.h"
#include "core/SqlText.h"
#include "platform/Errors.h"
#include "platform/MemTable.h"
#include "platform/SqlStatement.h"

namespace talvo {

namespace {

// The currency given to rows whose own is blank, and the one hafizaOku takes over without a rate.
const QString kTL = QStringLiteral("TL");

QString metin(const MemTable* t, int r, const char* alan)
{
    return t->value(r, QString::fromLatin1(alan)).toString();
}

// A null or non-numeric cell comes back as 0, so callers cannot tell it from a real zero.
double sayi(const MemTable* t, int r, const char* alan)
{
    return t->value(r, QString::fromLatin1(alan)).toDouble();
}

// The writes a text column of the model row goes with.
enum class Yazim {
    Hepsi,    // the change and the insert
    Ekleme,   // the insert only: the key and the sample it came from
    Yok,      // read only: other screens write it
};

// The model row's text columns, each in the member of its own name.
struct MetinKolonu {
    const char* ad;
    // A pointer to member lets one table drive both directions: modelOku assigns through it and
    // metinleriEkle reads through it.
    QString ModelKartVerisi::*alan;
    Yazim yazim = Yazim::Hepsi;
};

// Rows without a third entry go into both the insert and the update. A new text column of the
// model needs just a row here to be read and written, but IstasyonTanim has its own list of what
// is passed on to the stock cards.
const MetinKolonu kMetinKolonlari[] = {
    {"modelkod", &ModelKartVerisi::modelkod, Yazim::Ekleme},
    {"cinskod", &ModelKartVerisi::cinskod, Yazim::Ekleme},
    {"unvan", &ModelKartVerisi::unvan},
    {"olcu_birimi", &ModelKartVerisi::olcu_birimi},
    {"aciklama", &ModelKartVerisi::aciklama},
    {"seriadet", &ModelKartVerisi::seriadet},
    {"asortikalipno", &ModelKartVerisi::asortikalipno},
    {"yikamatalimati", &ModelKartVerisi::yikamatalimati},
    {"mmohammadde", &ModelKartVerisi::mmohammadde},
    {"mmohammaddeeng", &ModelKartVerisi::mmohammaddeeng},
    {"numunekod", &ModelKartVerisi::numunekod, Yazim::Ekleme},
    {"okaynakhareketno", &ModelKartVerisi::okaynakhareketno, Yazim::Ekleme},
    {"sezon", &ModelKartVerisi::sezon},
    {"kategori", &ModelKartVerisi::kategori},
    {"tema", &ModelKartVerisi::tema},
    {"urunaciklamasi", &ModelKartVerisi::urunaciklamasi},
    {"marka", &ModelKartVerisi::marka},
    {"cinsiyet", &ModelKartVerisi::cinsiyet},
    {"yasgrubu", &ModelKartVerisi::yasgrubu},
    {"tedarikci", &ModelKartVerisi::tedarikci},
    {"onyazi", &ModelKartVerisi::onyazi},
    {"kalitekalip", &ModelKartVerisi::kalitekalip},
    {"epastal1", &ModelKartVerisi::epastal1, Yazim::Yok},
    {"epastal2", &ModelKartVerisi::epastal2, Yazim::Yok},
    {"edikim", &ModelKartVerisi::edikim, Yazim::Yok},
};

// The text columns of one kind of write, by name.
void metinleriEkle(QVariantMap& m, const ModelKartVerisi& v, Yazim yazim)
{
    // The match is exact, so an insert needs two passes: Hepsi through kolonlar and Ekleme from
    // modelEkle. Columns marked Yok are asked for by neither.
    for (const MetinKolonu& k : kMetinKolonlari)
        if (k.yazim == yazim)
            m.insert(QLatin1String(k.ad), v.*k.alan);
}

// The model row's columns the card writes, by name; the key and the sample columns are
// added by the insert only.
QVariantMap kolonlar(const ModelKartVerisi& v)
{
    // The keys serve twice, as column names in the statement and as names of the bound values. The
    // asortibarkod and nitelikveri columns are blanked on each write, whatever the row held
    // before.
    QVariantMap m{
        {QStringLiteral("tasarimtarihi"), v.tasarimtarihi},
        {QStringLiteral("resim"), v.resim[0]},
        {QStringLiteral("resim2"), v.resim[1]},
        {QStringLiteral("resim3"), v.resim[2]},
        {QStringLiteral("resim4"), v.resim[3]},
        {QStringLiteral("aktif"), v.aktif},
        {QStringLiteral("dikimtalimati"), v.dikimtalimati},
        {QStringLiteral("rafomru"), v.rafomru},
        {QStringLiteral("asortibarkod"), QString()},
        {QStringLiteral("alishesapno"), v.hesap[0]},
        {QStringLiteral("alisiskontohesapno"), v.hesap[1]},
        {QStringLiteral("satishesapno"), v.hesap[2]},
        {QStringLiteral("satisiskontohesapno"), v.hesap[3]},
        {QStringLiteral("desi"), v.desi},
        {QStringLiteral("kdv"), v.kdv},
        {QStringLiteral("garantisuresi"), v.garantisuresi},
        {QStringLiteral("internetsatis"), v.internetsatis},
        {QStringLiteral("vitrin"), v.vitrin},
    };
    metinleriEkle(m, v, Yazim::Hepsi);
    // These columns count from 1 while the arrays count from 0: i = 0 fills ok1, alisfiyat1 and
    // pb1, i = 4 fills ok5, alisfiyat5 and pb5.
    for (int i = 0; i < 5; ++i) {
        const QString n = QString::number(i + 1);
        m.insert(QStringLiteral("ok") + n, v.ok[i]);
        m.insert(QStringLiteral("nitelikveri") + n, QString());
        m.insert(QStringLiteral("alisfiyat") + n, v.alisfiyat[i]);
        m.insert(QStringLiteral("satisfiyat") + n, v.satisfiyat[i]);
        m.insert(QStringLiteral("taksitfiyat") + n, v.taksitfiyat[i]);
        m.insert(QStringLiteral("pb") + n, v.pb[i]);
    }
    // Here column and array both count from 0, from mal_toptutar_0 to mal_toptutar_9.
    for (int i = 0; i < 10; ++i)
        m.insert(QStringLiteral("mal_toptutar_%1").arg(i), v.mal_toptutar[i]);
    return m;
}

} // namespace

// The writes below go through DbWrite. No method starts or commits a transaction itself, so a
// delete followed by its inserts is one unit only when the caller has made it one.
ModelKartService::ModelKartService(TDm& dm) : m_dm(dm) {}

// ---- kind choice ---------------------------------------------------------------------

QString ModelKartService::kodOneki(const QString& enBuyukKod)
{
    // Digits 1 to 9 are dropped but zeros stay, and then the last remaining character is cut.
    // ABC125 leaves ABC and gives AB, T10 leaves T0 and gives T, and T5 leaves T and gives an
    // empty prefix. An empty code stays empty.
    QString alinan;
    for (const QChar c : enBuyukKod)
        if (!(c >= u'1' && c <= u'9'))
            alinan += c;
    alinan.chop(1);
    return alinan;
}

// Proposes the code for a new model of the kind, first from the kind's counter and, when that
// yields no number, from the greatest existing code. The result is only a suggestion; nothing is
// reserved in the model table here.
QString ModelKartService::kodOner(const QString& cinsKod)
{
    const QString enBuyuk =
        m_dm.DbBaglanti
            .scalar(QStringLiteral("select max(modelkod) from sss_kr_modelkart where cinskod = :cins"),
                    {{QStringLiteral("cins"), cinsKod}})
            .toString();
    // An empty prefix falls back to the first character of the kind code: for kind TS with
    // greatest code T5, kodOneki gives nothing and the prefix becomes T.
    const QString onek = kodOneki(enBuyuk).isEmpty() ? cinsKod.left(1) : kodOneki(enBuyuk);
    // a code typed in by hand with the counter's next number is passed over
    const qint64 sayac = ilkBosNumara(m_dm, cinsKod, [&](qint64 no) {
        // Tells the search whether a number is taken: the select returns a row, and so a valid
        // value, only when a model already has this code.
        return m_dm.DbBaglanti
            .scalar(QStringLiteral("select 1 from sss_kr_modelkart where modelkod = :k"),
                    {{QStringLiteral("k"), onek + QString::number(no)}})
            .isValid();
    });
    if (sayac > 0)
        return onek + QString::number(sayac);
    // without a counter number: the greatest code's number plus one
    for (int bas = 1; bas <= 2; ++bas) {
        // Tries a one-character prefix, then a two-character one. T125 parses at once and gives
        // T126; TS125 fails on S125 in the first round and gives TS126 in the second.
        bool ok = false;
        const qint64 n = enBuyuk.mid(bas).toLongLong(&ok);
        if (ok && enBuyuk.size() > bas)
            return enBuyuk.left(bas) + QString::number(n + 1);
    }
    // Reached when the kind has no model yet or its greatest code has no number after one or two
    // characters; the caller then gets an empty suggestion.
    return {};
}

QList<MaliyetSablonSatiri> ModelKartService::maliyetSablonu(const QString& cinsKod)
{
    QList<MaliyetSablonSatiri> l;
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select unsur, unsurtip, mcinskod, default_kod, default_miktar, default_bf, default_pb "
                       "from sss_kr_cinsmaliyet where cinskod = :cins order by unsur"));
    q.bind(QStringLiteral("cins"), cinsKod).exec();
    while (q.next()) {
        MaliyetSablonSatiri s;
        s.unsur = q.value(0).toString();
        // Trimmed and upper-cased, so that padding or lower case in the table does not matter when
        // the type is compared.
        s.unsurtip = q.value(1).toString().trimmed().toUpper();
        s.mcinskod = q.value(2).toString();
        s.kod = q.value(3).toString();
        s.miktar = q.value(4).toDouble();
        s.bf = q.value(5).toDouble();
        s.pb = q.value(6).toString().trimmed();
        // A template line without a currency counts as TL, the same rule modelOku applies to the
        // price currencies.
        if (s.pb.isEmpty())
            s.pb = kTL;
        l << s;
    }
    return l;
}

QStringList ModelKartService::istasyonlar(const QString& cinsKod)
{
    // The station name settles the order of stations that share a number.
    return firstColumn(m_dm.DbBaglanti,
                    QStringLiteral("select istasyon from tek_pr_istasyon where cinskod = :cins order by istasyonno, istasyon"),
                    {{QStringLiteral("cins"), cinsKod}});
}

OzelKodlar ModelKartService::ozelKodlar(const QString& cinsKod)
{
    OzelKodlar o;
    {
        // Only the row with the smallest oksayisi is used. The inner block ends this query before
        // the value lists are read.
        SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
            "select first 1 oksayisi, ok1, ok2, ok3, ok4, ok5 from ozel_kod where cinskod = :cins order by oksayisi"));
        q.bind(QStringLiteral("cins"), cinsKod).exec();
        if (!q.next())
            return o;
        const int n = q.value(0).toInt();
        // There are five title columns, so a count outside 1 to 5 is treated as no special codes
        // at all and the result stays at its defaults. A count of 3 reads ok1 to ok3 and ignores
        // the rest.
        if (n < 1 || n > 5)
            return o;
        o.sayi = n;
        for (int i = 0; i < n; ++i)
            o.baslik[i] = q.value(i + 1).toString();
    }
    // The table numbers the codes from 1, so the values of title i are stored under okno i + 1.
    for (int i = 0; i < o.sayi; ++i)
        o.degerler[i] = firstColumn(
            m_dm.DbBaglanti,
            QStringLiteral("select deger from sss_pr_ozelkod where cinskod = :cins and okno = :no order by deger"),
            {{QStringLiteral("cins"), cinsKod}, {QStringLiteral("no"), i + 1}});
    return o;
}

QStringList ModelKartService::kaliteKaliplari(const QString& cinsKod)
{
    // A template has one row per criterion, so without distinct its code would be listed once for
    // each of them.
    return firstColumn(m_dm.DbBaglanti,
                    QStringLiteral("select distinct kalipkod from sss_kr_cinskalitekalip where cinskod = :cins "
                                   "order by kalipkod"),
                    {{QStringLiteral("cins"), cinsKod}});
}

// Fills the table with the model's own criteria for the template and, when it has none, with the
// kind's defaults. Returns false when neither exists, and then the table keeps the rows it had.
bool ModelKartService::kaliteDoldur(const QString& modelKod, const QString& cinsKod, const QString& kalipKod,
                                    MemTable& mtKK)
{
    const auto doldur = [&](const QString& sql, const QVariantMap& binds) {
        SqlQuery q = m_dm.DbBaglanti.query(sql);
        q.bindAll(binds).exec();
        bool ilk = true;
        while (q.next()) {
            // The old rows are cleared only when the first new one arrives; clearing before the
            // query would empty the table even when nothing is found.
            if (ilk) {
                mtKK.beginUpdate();
                mtKK.clear();
                ilk = false;
            }
            // The row is filled by position, so the order of the selected columns in both queries
            // has to match the column order of mtKK.
            mtKK.appendRow(QVariantList{q.value(0), q.value(1).toInt(), q.value(2), q.value(3).toInt() != 0,
                                        q.value(4).toInt(), q.value(5).toInt()});
        }
        // endUpdate is called only if a first row led to beginUpdate, which keeps the pair
        // balanced.
        if (!ilk)
            mtKK.endUpdate();
        return !ilk;
    };
    if (doldur(QStringLiteral("select unsur, default_deger, birim, zorunlu, default_min, default_max "
                              "from sss_kr_modelkalite where modelkod = :model and kalipkod = :kalip"),
               {{QStringLiteral("model"), modelKod}, {QStringLiteral("kalip"), kalipKod}}))
        return true;
    return doldur(QStringLiteral("select unsur, default_deger, birim, zorunlu, default_min, default_max "
                                 "from sss_kr_cinskalitekalip where cinskod = :cins and kalipkod = :kalip order by sirano"),
                  {{QStringLiteral("cins"), cinsKod}, {QStringLiteral("kalip"), kalipKod}});
}

// ---- choice lists --------------------------------------------------------------------

QStringList ModelKartService::secimListesi(const QString& tablo)
{
    // A table name cannot be a bound value and is pasted into the statement, so only the names
    // listed here are accepted. A new choice list has to be added here, otherwise the call throws.
    static const QStringList izinli{QStringLiteral("sss_pr_tema"), QStringLiteral("sss_pr_sezon"),
                                    QStringLiteral("sss_pr_kategori"), QStringLiteral("sss_pr_marka"),
                                    QStringLiteral("sss_pr_tedarikci")};
    if (!izinli.contains(tablo))
        throw Error(QStringLiteral("Bilinmeyen liste: ") + tablo);
    return firstColumn(m_dm.DbBaglanti, QStringLiteral("select unvan from %1").arg(tablo));
}

QStringList ModelKartService::pazarYerleri()
{
    return firstColumn(m_dm.DbBaglanti, QStringLiteral("select unvan from sss_kr_py order by unvan"));
}

QList<std::pair<QString, QString>> ModelKartService::asortiKaliplari()
{
    QList<std::pair<QString, QString>> l;
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral("select kalipkod, unvan from sss_kr_asortibarkod order by kalipkod"));
    q.exec();
    while (q.next())
        l.append({q.value(0).toString(), q.value(1).toString()});
    return l;
}

// ---- lookups -------------------------------------------------------------------------

QString ModelKartService::malzemeAramaSql(const QString& cinsKod, const QString& unsur) const
{
    // Returns statement text with no bound values, so both codes are quoted into it. They are
    // passed in a single arg call, which replaces both places at once; with two chained calls a
    // code containing %2 would itself be taken for a placeholder.
    return QStringLiteral("select modelkod, unvan from sss_kr_modelkart where cinskod in "
                          "(select mcinskod from sss_kr_cinsmaliyet where cinskod = %1 and unsur = %2)")
        .arg(sqlQuote(cinsKod), sqlQuote(unsur));
}

// Lists only active contractors that are assigned to this station for this kind. The station fills
// the first placeholder and the kind the second, the reverse of the argument order in
// malzemeAramaSql.
QString ModelKartService::fasoncuAramaSql(const QString& istasyon, const QString& cinsKod) const
{
    return QStringLiteral("select paketcikod, unvan from sss_kr_paketci where aktif = 1 and paketcikod in "
                          "(select paketcikod from sss_pr_paketcistasyon where istasyonkod = %1 and cinskod = %2)")
        .arg(sqlQuote(istasyon), sqlQuote(cinsKod));
}

// ---- reads ---------------------------------------------------------------------------

bool ModelKartService::modelVarMi(const QString& modelKod)
{
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("select 1 from sss_kr_modelkart where modelkod = :kod"), {{QStringLiteral("kod"), modelKod}})
        .isValid();
}

// Looks up the selling rate of exactly this day, with no fallback to an earlier one. A missing
// row, a null and a negative rate all come back as 0, so 0 means that there is no rate.
double ModelKartService::kayitliKur(const QDate& tarih, const QString& pb)
{
    const double r = m_dm.DbBaglanti
                         .scalar(QStringLiteral("select satiskur from kurlar where tarih = :t and parabirimi = :pb"),
                                 {{QStringLiteral("t"), tarih}, {QStringLiteral("pb"), pb}})
                         .toDouble();
    return r > 0 ? r : 0;
}

// Returns false and leaves v untouched when the code is unknown. Otherwise v is reset before it is
// filled, so nothing of a previously loaded model survives.
bool ModelKartService::modelOku(const QString& modelKod, ModelKartVerisi& v)
{
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral("select * from sss_kr_modelkart where modelkod = :kod"));
    q.bind(QStringLiteral("kod"), modelKod).exec();
    if (!q.next())
        return false;
    const auto s = [&](const char* c) { return q.value(QString::fromLatin1(c)).toString(); };
    const auto d = [&](const char* c) { return q.value(QString::fromLatin1(c)).toDouble(); };
    v = ModelKartVerisi{};
    for (const MetinKolonu& k : kMetinKolonlari)
        v.*k.alan = s(k.ad);
    v.tasarimtarihi = q.value(QStringLiteral("tasarimtarihi")).toDate();
    v.saat = q.value(QStringLiteral("saat")).toTime();
    v.resim = {s("resim"), s("resim2"), s("resim3"), s("resim4")};
    v.aktif = q.value(QStringLiteral("aktif")).toInt();
    v.dikimtalimati = q.value(QStringLiteral("dikimtalimati")).toInt();
    v.rafomru = d("rafomru");
    v.hesap = {s("alishesapno"), s("alisiskontohesapno"), s("satishesapno"), s("satisiskontohesapno")};
    v.desi = d("desi");
    v.kdv = d("kdv");
    v.garantisuresi = q.value(QStringLiteral("garantisuresi")).toInt();
    v.internetsatis = q.value(QStringLiteral("internetsatis")).toInt();
    // Null is kept apart from a stored 0 by reading it as -1.
    v.vitrin = q.value(QStringLiteral("vitrin")).isNull() ? -1 : q.value(QStringLiteral("vitrin")).toInt();
    for (int i = 0; i < 5; ++i) {
        // The joined names are temporaries that live until the end of their statement, so the
        // pointers handed to s and d stay valid for the call. They must not be stored in a
        // variable of their own.
        const QByteArray n = QByteArray::number(i + 1);
        v.ok[i] = s(("ok" + n).constData());
        v.alisfiyat[i] = d(("alisfiyat" + n).constData());
        v.satisfiyat[i] = d(("satisfiyat" + n).constData());
        v.taksitfiyat[i] = d(("taksitfiyat" + n).constData());
        v.pb[i] = s(("pb" + n).constData());
        // An empty price currency is read as TL, and the next save of the card writes that TL back
        // to the row.
        if (v.pb[i].isEmpty())
            v.pb[i] = kTL;
    }
    for (int i = 0; i < 10; ++i)
        v.mal_toptutar[i] = d(QStringLiteral("mal_toptutar_%1").arg(i).toLatin1().constData());
    return true;
}

// Loads the cost lines group by group, then the stations, and works the totals out last, once both
// are in place. An empty model code leaves the page as it is.
void ModelKartService::KayitOkuMaliyet(const QString& modelKod, const QString& cinsKod, MaliyetSayfasi& m)
{
    if (modelKod.isEmpty())
        return;
    m.gruplariOku(m_dm.DbBaglanti, QStringLiteral("sss_kr_modelmaliyet"), QStringLiteral(", l.istasyon, l.oncelik"),
                  modelKod, cinsKod, [&](const QString& tip, MemTable* t, int r, const SqlQuery& q) {
                      // Rows of type G get neither a title nor a station here; MaliyetTanim
                      // likewise writes both as empty for its last group.
                      if (tip != QLatin1String("G")) {
                          const QString kod = q.value(1).toString();
                          // The current title of the material wins. The title stored with the line
                          // is used only when the line has no code or the lookup finds nothing,
                          // which keeps free-text lines readable.
                          QString unvan = kod.isEmpty() ? QString() : m_dm.GetModelKodUnvanList(kod);
                          if (unvan.isEmpty())
                              unvan = q.value(5).toString();
                          t->setValue(r, QStringLiteral("Unvan"), unvan);
                          t->setValue(r, QStringLiteral("Istasyon"), q.value(7).toString());
                      }
                      // Only H rows carry the priority mark, and only a stored 1 sets it; null or
                      // another number reads as false.
                      if (tip == QLatin1String("H"))
                          t->setValue(r, QStringLiteral("Oncelik"), q.value(8).toInt() == 1);
                  });

    // stations: the prepared rows in turn, further ones appended
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "select sirano, istasyonkod, pb, tutar, vfason from sss_kr_modelistasyon where modelkod = :model order by sirano"));
    q.bind(QStringLiteral("model"), modelKod).exec();
    m.istasyonlariDoldur(q);
    m.hafizaAl();
    m.ToplamDoldur();
}

// ---- writes --------------------------------------------------------------------------

void ModelKartService::modelEkle(const ModelKartVerisi& v)
{
    // The shared columns come first, then those that are fixed at creation: the model and kind
    // codes and the two sample columns.
    QVariantMap m = kolonlar(v);
    metinleriEkle(m, v, Yazim::Ekleme);
    // Statement and values are built from the same map, so the column list and the bound names
    // cannot drift apart.
    m_dm.DbWrite.exec(insertStatement(QStringLiteral("sss_kr_modelkart"), m), m);
}

// Updates the row found by model and kind code together. Neither code is among the assigned
// columns, so a card cannot be renamed or moved to another kind through this method.
void ModelKartService::modelGuncelle(const ModelKartVerisi& v)
{
    QVariantMap m = kolonlar(v);
    // The assignments are taken before the two key values join the map; in the other order k_model
    // and k_cins would turn up in the set list as columns.
    const QString set = assignments(m);
    m.insert(QStringLiteral("k_model"), v.modelkod);
    m.insert(QStringLiteral("k_cins"), v.cinskod);
    const int n = m_dm.DbWrite.exec(QStringLiteral("update sss_kr_modelkart set %1 where modelkod = :k_model and "
                                                   "cinskod = :k_cins")
                                        .arg(set),
                                    m);
    // No matching row means the card is gone or belongs to another kind. The throw keeps the
    // caller from going on as if the save had worked.
    if (n != 1)
        throw Error(QStringLiteral("Model kartı bulunamadı: ") + v.modelkod);
}

QStringList ModelKartService::stokKodlari(const QString& modelKod)
{
    return firstColumn(m_dm.DbBaglanti,
                    QStringLiteral("select s.stokkod from sss_kr_stokkart s where s.modelkod = :model order by ") + stokSirasi(),
                    {{QStringLiteral("model"), modelKod}});
}

// Replaces the stored cost lines of the model and copies the same lines to each of its stock
// cards. With 10 lines and 3 stock cards that makes 4 deletes and 40 inserts. An empty model code
// writes nothing.
void ModelKartService::MaliyetTanim(const QString& modelKod, const MaliyetSayfasi& m)
{
    if (modelKod.isEmpty())
        return;
    // the lines once, then written for the model and for each of its stock cards
    QList<QVariantMap> satirlar;
    for (int g = 0; g < 4; ++g) {
        const MemTable* t = m.grupAt(g);
        // Group 0 is the only one with a priority mark, and group 3 the only one saved without
        // title and station.
        const bool hm = g == 0, genel = g == 3;
        for (int r = 0; r < t->rowCount(); ++r) {
            const QString unsur = metin(t, r, "Unsur");
            // Lines with a blank element name are dropped in the two middle groups only; groups 0
            // and 3 are written with all their rows.
            if ((g == 1 || g == 2) && unsur.trimmed().isEmpty())
                continue;
            satirlar << QVariantMap{{QStringLiteral("kod"), metin(t, r, "Kod")},
                                    {QStringLiteral("unsur"), unsur},
                                    {QStringLiteral("miktar"), sayi(t, r, "Miktar")},
                                    {QStringLiteral("bf"), sayi(t, r, "BF")},
                                    {QStringLiteral("pb"), metin(t, r, "PB")},
                                    {QStringLiteral("unvan"), genel ? QString() : metin(t, r, "Unvan")},
                                    {QStringLiteral("istasyon"), genel ? QString() : metin(t, r, "Istasyon")},
                                    {QStringLiteral("oncelik"), hm && t->value(r, QStringLiteral("Oncelik")).toBool() ? 1 : 0}};
        }
    }
    // Table and owner column are fixed names from the two calls below and are pasted in; the codes
    // themselves are bound.
    const auto yaz = [&](const QString& tablo, const QString& sahip, const QString& kod) {
        m_dm.DbWrite.exec(QStringLiteral("delete from %1 where %2 = :kod").arg(tablo, sahip), {{QStringLiteral("kod"), kod}});
        SqlQuery ins = m_dm.DbWrite.query(QStringLiteral("insert into %1 (%2, kod, unsur, miktar, bf, pb, unvan, istasyon, "
                                                         "oncelik) values (:sahip, :kod, :unsur, :miktar, :bf, :pb, :unvan, "
                                                         ":istasyon, :oncelik)")
                                              .arg(tablo, sahip));
        for (const QVariantMap& s : satirlar) {
            // In the insert, kod is the material code from the line, so the owner is bound under
            // the separate name sahip. In the delete above, kod is the owner.
            ins.bindAll(s).bind(QStringLiteral("sahip"), kod).exec();
        }
    };
    yaz(QStringLiteral("sss_kr_modelmaliyet"), QStringLiteral("modelkod"), modelKod);
    for (const QString& stok : stokKodlari(modelKod))
        yaz(QStringLiteral("sss_kr_stokmaliyet"), QStringLiteral("stokkod"), stok);
}

// ---- history snapshots, marketplaces, quality criteria --------------------------------

QList<QDate> ModelKartService::hafizaGunleri(const QString& modelKod)
{
    // A snapshot has one row per cost line, all with the same date, so distinct reduces each to a
    // single day.
    return satirlariOku<QDate>(
        m_dm.DbBaglanti,
        QStringLiteral("select distinct tarih from sss_kr_modelkarthafiza where modelkod = :model order by tarih"),
        {{QStringLiteral("model"), modelKod}}, [](const SqlQuery& q) { return q.value(0).toDate(); });
}

// Loads one day's snapshot and adds a column with the amount in TL, worked out with the rates the
// caller passes in. The old rows of hedef are cleared even when that day has no snapshot.
void ModelKartService::hafizaOku(const QString& modelKod, const QDate& tarih, double kurUsd, double kurEur,
                                 MemTable& hedef)
{
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "select id, baslik, unsur, kod, miktar, bf, pb, tutar, unvan from sss_kr_modelkarthafiza "
        "where modelkod = :model and tarih = :tarih order by id"));
    q.bind(QStringLiteral("model"), modelKod).bind(QStringLiteral("tarih"), tarih).exec();
    hedef.beginUpdate();
    hedef.clear();
    while (q.next()) {
        const QString pb = q.value(6).toString().trimmed();
        const double tutar = q.value(7).toDouble();
        // Stays null for a currency other than TL, USD and EUR, so the cell is empty and not a
        // misleading zero. An amount of 100 USD at a rate of 30 gives 3000; a rate of 0 gives 0.
        QVariant tl;
        if (pb == kTL)
            tl = tutar;
        else if (pb == QLatin1String("USD"))
            tl = tutar * kurUsd;
        else if (pb == QLatin1String("EUR"))
            tl = tutar * kurEur;
        hedef.appendRow(QVariantList{q.value(0).toInt(), q.value(1), q.value(2), q.value(3), q.value(4).toDouble(),
                                     q.value(5).toDouble(), pb, tutar, tl, q.value(8)});
    }
    hedef.endUpdate();
}

// Writes the cost page as the snapshot of the given day. An earlier snapshot of the same day is
// deleted first, so a model has at most one per date and saving again on that day replaces it.
void ModelKartService::hafizaYaz(const QString& modelKod, const QDate& tarih, const MaliyetSayfasi& m)
{
    m_dm.DbWrite.exec(QStringLiteral("delete from sss_kr_modelkarthafiza where modelkod = :model and tarih = :tarih"),
                      {{QStringLiteral("model"), modelKod}, {QStringLiteral("tarih"), tarih}});
    SqlQuery ins = m_dm.DbWrite.query(QStringLiteral(
        "insert into sss_kr_modelkarthafiza (modelkod, tarih, id, baslik, unsur, kod, miktar, bf, pb, tutar, unvan) "
        "values (:model, :tarih, :id, :baslik, :unsur, :kod, :miktar, :bf, :pb, :tutar, :unvan)"));
    // Runs on through all groups and the stations without restarting, so hafizaOku gets the rows
    // back in page order by sorting on it.
    int id = 0;
    const auto satir = [&](const QString& baslik, const QString& unsur, const QString& kod, double miktar, double bf,
                           const QString& pb, double tutar, const QString& unvan) {
        ins.bindAll({{QStringLiteral("model"), modelKod}, {QStringLiteral("tarih"), tarih}, {QStringLiteral("id"), ++id},
                     {QStringLiteral("baslik"), baslik}, {QStringLiteral("unsur"), unsur}, {QStringLiteral("kod"), kod},
                     {QStringLiteral("miktar"), miktar}, {QStringLiteral("bf"), bf}, {QStringLiteral("pb"), pb},
                     {QStringLiteral("tutar"), tutar}, {QStringLiteral("unvan"), unvan}})
            .exec();
    };
    // The order here is the order in which the groups appear in the snapshot, and the texts are
    // stored as their headings.
    const std::pair<const MemTable*, QString> gruplar[] = {{m.mtHM, QStringLiteral("Ham Madde")},
                                                           {m.mtYR, QStringLiteral("Yardımcı Malzemeler")},
                                                           {m.mtAA, QStringLiteral("Ambalaj")},
                                                           {m.mtGG, QStringLiteral("Genel Gider")}};
    for (const auto& [t, baslik] : gruplar) {
        // Only raw material lines keep their title; the other three groups are stored with an
        // empty one.
        const bool hm = t == m.mtHM;
        for (int r = 0; r < t->rowCount(); ++r)
            satir(baslik, metin(t, r, "Unsur"), metin(t, r, "Kod"), sayi(t, r, "Miktar"), sayi(t, r, "BF"),
                  metin(t, r, "PB"), sayi(t, r, "Tutar"), hm ? metin(t, r, "Unvan") : QString());
    }
    // Stations share the row layout of the materials: the station name goes into unsur and VFason
    // into unvan, while the code stays empty and quantity and unit price are 0.
    for (int r = 0; r < m.mtIS->rowCount(); ++r)
        satir(QStringLiteral("İstasyon"), metin(m.mtIS, r, "Istasyon"), QString(), 0, 0, metin(m.mtIS, r, "PB"),
              sayi(m.mtIS, r, "Tutar"), metin(m.mtIS, r, "VFason"));
}

QStringList ModelKartService::modelPazarYerleri(const QString& modelKod)
{
    return firstColumn(m_dm.DbBaglanti,
                    QStringLiteral("select pazaryeri from sss_kr_modelpy where modelkod = :model order by pazaryeri"),
                    {{QStringLiteral("model"), modelKod}});
}

void ModelKartService::pazarYerleriYaz(const QString& modelKod, const QStringList& pazarYerleri)
{
    // The list is replaced as a whole, so an empty list removes the model from its marketplaces.
    m_dm.DbWrite.exec(QStringLiteral("delete from sss_kr_modelpy where modelkod = :model"), {{QStringLiteral("model"), modelKod}});
    SqlQuery ins = m_dm.DbWrite.query(QStringLiteral("insert into sss_kr_modelpy (modelkod, pazaryeri) values (:model, :py)"));
    for (const QString& p : pazarYerleri)
        ins.bind(QStringLiteral("model"), modelKod).bind(QStringLiteral("py"), p).exec();
}

// The delete covers the criteria of all templates, so a model keeps those of one template at a
// time, the one saved last.
void ModelKartService::kaliteYaz(const QString& modelKod, const QString& kalipKod, const MemTable& mtKK)
{
    m_dm.DbWrite.exec(QStringLiteral("delete from sss_kr_modelkalite where modelkod = :model"),
                      {{QStringLiteral("model"), modelKod}});
    SqlQuery ins = m_dm.DbWrite.query(QStringLiteral(
        "insert into sss_kr_modelkalite (modelkod, kalipkod, unsur, default_deger, birim, zorunlu, default_min, default_max) "
        "values (:model, :kalip, :unsur, :deger, :birim, :zorunlu, :min, :max)"));
    for (int r = 0; r < mtKK.rowCount(); ++r) {
        const QString unsur = metin(&mtKK, r, "UnsurAdi");
        // Rows without a criterion name are not stored. If no row is left, the model has no
        // criteria of its own and kaliteDoldur goes back to the kind's defaults.
        if (unsur.trimmed().isEmpty())
            continue;
        ins.bindAll({{QStringLiteral("model"), modelKod}, {QStringLiteral("kalip"), kalipKod},
                     {QStringLiteral("unsur"), unsur},
                     {QStringLiteral("deger"), mtKK.value(r, QStringLiteral("Varsayilan")).toInt()},
                     {QStringLiteral("birim"), metin(&mtKK, r, "Birim")},
                     {QStringLiteral("zorunlu"), mtKK.value(r, QStringLiteral("Zorunlu")).toBool() ? 1 : 0},
                     {QStringLiteral("min"), mtKK.value(r, QStringLiteral("Minimum")).toInt()},
                     {QStringLiteral("max"), mtKK.value(r, QStringLiteral("Maximum")).toInt()}})
            .exec();
    }
}

// ---- counter, sample tracking and deletion ---------------------------------------------

bool ModelKartService::koddakiSayi(const QString& modelKod, qint64* sayi)
{
    // Counts the characters that are not digits and cuts that many from the front, which expects
    // them all to stand before the number. TS125 has two, leaving 125. A code without digits
    // leaves nothing and returns false. T10-5 also has two, leaving 0-5, which is not a number and
    // throws, as does a number too large for 64 bits.
    int onek = 0;
    for (const QChar c : modelKod)
        if (!(c >= u'0' && c <= u'9'))
            ++onek;
    const QString kalan = modelKod.mid(onek);
    if (kalan.isEmpty())
        return false;
    bool ok = false;
    *sayi = kalan.toLongLong(&ok);
    if (!ok)
        throw ConvertError::notInteger(kalan);
    return true;
}

// Marks the sample line that a model came from as completed by setting bmiktar to the full miktar.
// Does nothing when the model has no source line or the table is absent. Firebird stores unquoted
// names in upper case, which is why the table is looked up that way.
void ModelKartService::numuneTakipKapat(const QString& okaynakHareketNo)
{
    if (okaynakHareketNo.isEmpty())
        return;
    // the sample-tracking tables come with the production screens
    if (!m_dm.DbWrite.scalar(QStringLiteral("select 1 from rdb$relations where rdb$relation_name = 'TEK_HR_DETNUMUNETAKIP'"))
             .isValid())
        return;
    // The reference has fixed positions: two characters are skipped, eight are the movement
    // number, one is skipped and four are the line number. XX12345678-0001 gives 12345678 and
    // 0001.
    const QString hareket = okaynakHareketNo.mid(2, 8), sira = okaynakHareketNo.mid(11, 4);
    m_dm.DbWrite.exec(QStringLiteral("update tek_hr_detnumunetakip set bmiktar = miktar where hareketno = :h and sirano = :s"),
                      {{QStringLiteral("h"), hareket}, {QStringLiteral("s"), sira}});
    // Assigning the column to itself changes no value, but it is still an update of the row, so
    // any update triggers on the table run.
    m_dm.DbWrite.exec(QStringLiteral("update tek_hr_basnumunetakip set aciklama = aciklama where hareketno = :h"),
                      {{QStringLiteral("h"), hareket}});
}

bool ModelKartService::hareketVarMi(const QString& cinsKod, const QString& modelKod)
{
    // One row is enough for the answer, so the search stops at the first. The kind is taken from
    // the stock card and the model code from the movement view.
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("select first 1 1 from sss_v_stokhareket v join sss_kr_stokkart sk on sk.stokkod = v.stokkod "
                               "where sk.cinskod = :cins and v.modelkod = :model"),
                {{QStringLiteral("cins"), cinsKod}, {QStringLiteral("model"), modelKod}})
        .isValid();
}

// Deletes the model with its dependent rows and price list entries, and with stoklarDa its stock
// cards too. It does not check for movements; that is the question hareketVarMi answers.
void ModelKartService::modelSil(const QString& cinsKod, const QString& modelKod, bool stoklarDa)
{
    const QVariantMap model{{QStringLiteral("model"), modelKod}};
    const QVariantMap ikisi{{QStringLiteral("model"), modelKod}, {QStringLiteral("cins"), cinsKod}};
    // The stock codes are collected before anything is deleted, because both the price entries and
    // the stock tables below are cleared by them.
    const QStringList stoklar =
        firstColumn(m_dm.DbWrite, QStringLiteral("select stokkod from sss_kr_stokkart where cinskod = :cins and modelkod = :model"),
                 ikisi);
    // The card goes first as a check: if model and kind do not match a row, the throw comes before
    // any dependent row is touched.
    const int n = m_dm.DbWrite.exec(
        QStringLiteral("delete from sss_kr_modelkart where cinskod = :cins and modelkod = :model"), ikisi);
    if (n != 1)
        throw Error(QStringLiteral("Model kartı bulunamadı: ") + modelKod);
    // what belongs only to the model, so a later model of the same code inherits nothing
    for (const char* tablo : {"sss_kr_modelmaliyet", "sss_kr_modelistasyon", "sss_kr_modelkalite",
                              "sss_kr_modelkarthafiza", "sss_kr_modelpy", "sss_kr_modelkioks"})
        m_dm.DbWrite.exec(QStringLiteral("delete from %1 where modelkod = :model").arg(QString::fromLatin1(tablo)), model);
    // Prepared once and bound again for each code: first the model's own, then those of its stock
    // cards.
    SqlQuery fiyat = m_dm.DbWrite.query(QStringLiteral("delete from sss_pr_detfiyatliste where kod = :kod"));
    fiyat.bind(QStringLiteral("kod"), modelKod).exec();
    for (const QString& stok : stoklar) {
        // a stock code that merely begins like the model (T1 and T10-...) belongs to another model
        if (stok.startsWith(modelKod))
            fiyat.bind(QStringLiteral("kod"), stok).exec();
    }
    // Without the flag the stock cards stay, together with their cost and station rows.
    if (!stoklarDa)
        return;
    // The rows that hang on a stock card are removed before the cards themselves, which go last in
    // one statement.
    SqlQuery maliyet = m_dm.DbWrite.query(QStringLiteral("delete from sss_kr_stokmaliyet where stokkod = :kod"));
    SqlQuery istasyon = m_dm.DbWrite.query(QStringLiteral("delete from sss_kr_stokistasyon where stokkod = :kod"));
    for (const QString& stok : stoklar) {
        maliyet.bind(QStringLiteral("kod"), stok).exec();
        istasyon.bind(QStringLiteral("kod"), stok).exec();
    }
    m_dm.DbWrite.exec(QStringLiteral("delete from sss_kr_stokkart where cinskod = :cins and modelkod = :model"), ikisi);
}

// Joins the attributes with dashes up to the first empty one; whatever follows a gap is ignored.
// RED and M give RED-M, RED with an empty second and XL as third gives RED, and an empty first
// gives STD.
QString ModelKartService::varyantMetni(const std::array<QString, 5>& nitelik)
{
    if (nitelik[0].isEmpty())
        return QStringLiteral("STD");
    QString s = nitelik[0];
    for (int i = 1; i < 5 && !nitelik[i].isEmpty(); ++i)
        s += QLatin1Char('-') + nitelik[i];
    return s;
}

// Saves the stations of the model, then brings its stock cards into line with it: their stations,
// the columns they share with the model and their titles. Rows already stored are deleted first,
// so the page's station table is the sole source. An empty model code writes nothing.
void ModelKartService::IstasyonTanim(const ModelKartVerisi& v, const MaliyetSayfasi& m)
{
    if (v.modelkod.isEmpty())
        return;
    const MemTable* ist = m.mtIstasyon;
    // Holds the station values without an owner; each insert binds kod itself, once as the model
    // code and once as a stock code.
    const auto satir = [&](int r) {
        return QVariantMap{{QStringLiteral("sirano"), ist->value(r, QStringLiteral("SiraNo")).toInt()},
                           {QStringLiteral("istasyonkod"), metin(ist, r, "Istasyon")},
                           {QStringLiteral("pb"), metin(ist, r, "PB")},
                           {QStringLiteral("tutar"), sayi(ist, r, "Tutar")},
                           {QStringLiteral("vfason"), metin(ist, r, "VFason")}};
    };
    m_dm.DbWrite.exec(QStringLiteral("delete from sss_kr_modelistasyon where modelkod = :kod"),
                      {{QStringLiteral("kod"), v.modelkod}});
    {
        SqlQuery ins = m_dm.DbWrite.query(QStringLiteral("insert into sss_kr_modelistasyon (modelkod, sirano, istasyonkod, pb, "
                                                         "tutar, vfason) values (:kod, :sirano, :istasyonkod, :pb, :tutar, :vfason)"));
        // Rows whose station name is blank are passed over for the model, so the stored list can
        // be shorter than the table on the page.
        for (int r = 0; r < ist->rowCount(); ++r)
            if (!metin(ist, r, "Istasyon").trimmed().isEmpty())
                ins.bindAll(satir(r)).bind(QStringLiteral("kod"), v.modelkod).exec();
    }

    struct Stok {
        QString kod;
        std::array<QString, 5> nitelik;
    };
    QList<Stok> stoklar;
    {
        SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
            "select stokkod, nitelikveri1, nitelikveri2, nitelikveri3, nitelikveri4, nitelikveri5 from sss_kr_stokkart "
            "where modelkod = :model order by stokkod"));
        q.bind(QStringLiteral("model"), v.modelkod).exec();
        while (q.next()) {
            Stok s;
            s.kod = q.value(0).toString();
            // Trimmed because varyantMetni stops at an empty attribute; a value of nothing but
            // spaces would otherwise end up in the title.
            for (int i = 0; i < 5; ++i)
                s.nitelik[i] = q.value(i + 1).toString().trimmed();
            stoklar << s;
        }
    }
    // A model without stock cards is finished here, with only its own stations written.
    if (stoklar.isEmpty())
        return;

    // The statements are prepared once outside the loop and bound again for each stock card.
    SqlQuery sil = m_dm.DbWrite.query(QStringLiteral("delete from sss_kr_stokistasyon where stokkod = :kod"));
    SqlQuery ins = m_dm.DbWrite.query(QStringLiteral("insert into sss_kr_stokistasyon (stokkod, sirano, istasyonkod, pb, tutar, "
                                                     "vfason) values (:kod, :sirano, :istasyonkod, :pb, :tutar, :vfason)"));
    // the columns the stock cards take over from the model
    QVariantMap kart{
        {QStringLiteral("tasarimtarihi"), v.tasarimtarihi},
        {QStringLiteral("saat"), v.saat},
        {QStringLiteral("aktif"), v.aktif},
        {QStringLiteral("olcu_birimi"), v.olcu_birimi},
        {QStringLiteral("resim"), v.resim[0]},
        {QStringLiteral("resim2"), v.resim[1]},
        {QStringLiteral("resim3"), v.resim[2]},
        {QStringLiteral("resim4"), v.resim[3]},
        {QStringLiteral("rafomru"), v.rafomru},
        {QStringLiteral("alishesapno"), v.hesap[0]},
        {QStringLiteral("alisiskontohesapno"), v.hesap[1]},
        {QStringLiteral("satishesapno"), v.hesap[2]},
        {QStringLiteral("satisiskontohesapno"), v.hesap[3]},
        {QStringLiteral("asortikalipno"), v.asortikalipno},
        // stock cards count the pieces of a series as a number
        {QStringLiteral("seriadet"), v.seriadet.trimmed().toInt()},
        {QStringLiteral("yikamatalimati"), v.yikamatalimati},
        {QStringLiteral("mmohammadde"), v.mmohammadde},
        {QStringLiteral("sezon"), v.sezon},
        {QStringLiteral("kategori"), v.kategori},
        {QStringLiteral("tema"), v.tema},
    };
    // The first three totals come from the cost page, not from the model data in v, so the stock
    // cards get the figures of the page as passed in.
    for (int i = 0; i < 3; ++i)
        kart.insert(QStringLiteral("mal_toptutar_%1").arg(i), m.mal_toptutar[i]);
    for (int i = 0; i < 5; ++i) {
        const QString n = QString::number(i + 1);
        kart.insert(QStringLiteral("ok") + n, v.ok[i]);
        kart.insert(QStringLiteral("alisfiyat") + n, v.alisfiyat[i]);
        kart.insert(QStringLiteral("satisfiyat") + n, v.satisfiyat[i]);
        kart.insert(QStringLiteral("taksitfiyat") + n, v.taksitfiyat[i]);
    }
    // The set list is built from the finished map, so a shared column has to be added to kart
    // above this line. The title differs for each stock card and is therefore written out
    // separately.
    SqlQuery upd = m_dm.DbWrite.query(
        QStringLiteral("update sss_kr_stokkart set unvan = :unvan, %1 where stokkod = :stokkod").arg(assignments(kart)));

    // Each card loses its old stations, gets the current ones and then takes over the shared
    // columns. A model titled Shirt gives the stock card with RED and M the title Shirt-RED-M, and
    // one without attributes Shirt-STD.
    for (const Stok& s : stoklar) {
        sil.bind(QStringLiteral("kod"), s.kod).exec();
        for (int r = 0; r < ist->rowCount(); ++r)
            ins.bindAll(satir(r)).bind(QStringLiteral("kod"), s.kod).exec();
        upd.bindAll(kart)
            .bind(QStringLiteral("unvan"), v.unvan + QLatin1Char('-') + varyantMetni(s.nitelik))
            .bind(QStringLiteral("stokkod"), s.kod)
            .exec();
    }
}

} // namespace talvo
