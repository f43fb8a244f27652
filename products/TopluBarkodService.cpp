/*
 * Reads and writes the data behind bulk label printing and turns ticked list rows into printable
 * records. The eight names from filtreKolonlari tie it together: they are map keys, SQL column
 * names and, in guncelle, bind names. goster fills mtT by column position in the order
 * listeAlanlari lays down, while etiketler and yikamaEtiketleri read it back by field name, so
 * these change together. The queries written here read through DbBaglanti; guncelle writes through
 * DbWrite inside a transaction.
 */
#include "products/TopluBarkodService.h"

#include "core/NitelikSirasi.h"
#include "core/Dm.h"
#include "core/ResimServisi.h"
#include "platform/Errors.h"
#include "platform/MemTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace talvo {

namespace {

// Bind name of the model code in modelOku and guncelle. Their SQL texts spell out :m themselves,
// so a new name has to be changed there too.
const QString kM = QStringLiteral("m");

// Caption of a filter column in messages.
QString filtreBasligi(const QString& kolon)
{
    if (kolon == QLatin1String("tema"))
        return QStringLiteral("Tema");
    if (kolon == QLatin1String("sezon"))
        return QStringLiteral("Sezon");
    if (kolon == QLatin1String("kategori"))
        return QStringLiteral("Kategori");
    // Meant for ok1 to ok5: the last character is the number, so "ok3" gives "Özel Kod 3". A new
    // filter column needs its own case above or it would end up here.
    return QStringLiteral("Özel Kod %1").arg(kolon.right(1));
}

// A null cell value becomes an empty string, so the label code tests with isEmpty and not for
// null.
QString metin(const MemTable& t, int r, const QString& alan)
{
    return t.value(r, alan).toString();
}

} // namespace

const QStringList& TopluBarkodService::filtreKolonlari()
{
    // Built once on the first call. The order also decides which column tekDegerHatasi reports
    // first.
    static const QStringList k{QStringLiteral("tema"), QStringLiteral("sezon"), QStringLiteral("kategori"),
                               QStringLiteral("ok1"),  QStringLiteral("ok2"),   QStringLiteral("ok3"),
                               QStringLiteral("ok4"),  QStringLiteral("ok5")};
    return k;
}

QMap<QString, QStringList> TopluBarkodService::filtreDegerleri(const QString& cinsKod)
{
    QMap<QString, QStringList> d;
    // Creates an empty list under each filter column, so a column without values is still a key in
    // the result.
    for (const QString& k : filtreKolonlari())
        d[k];
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select distinct deger, okno from sss_pr_ozelkod where cinskod = :c order by okno, deger"));
    q.bindAll({{QStringLiteral("c"), cinsKod}}).exec();
    while (q.next()) {
        const int no = q.value(1).toInt();
        // The slot number picks the key, so okno 3 goes under "ok3"; numbers outside 1 to 5 have
        // no filter column and are dropped. The query's order keeps the values sorted within each
        // slot.
        if (no >= 1 && no <= 5)
            d[QStringLiteral("ok%1").arg(no)] << q.value(0).toString();
    }
    // These three lists do not depend on cinsKod. A table name cannot be a bind parameter, so it
    // is built into the text, and the same word serves as the map key.
    for (const char* tablo : {"tema", "sezon", "kategori"}) {
        // fixed table names
        SqlQuery t = m_dm.DbBaglanti.query(QStringLiteral("select unvan from sss_pr_%1").arg(QLatin1String(tablo)));
        t.exec();
        while (t.next())
            d[QString::fromLatin1(tablo)] << t.value(0).toString();
    }
    return d;
}

TopluBarkodService::Model TopluBarkodService::modelOku(const QString& modelKod)
{
    // For an unknown code this goes back with var still false and the other fields at their
    // defaults, so callers have to look at var before using them.
    Model m;
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "select cinskod, unvan, resim, resim2, resim3, resim4, asortikalipno, yikamatalimati, satishesapno, "
        "satisiskontohesapno, alishesapno, alisiskontohesapno, ok1, ok2, ok3, ok4, ok5, olcu_birimi, aktif, rafomru, "
        "mmohammadde, mmohammaddeeng, tema, sezon, kategori from sss_kr_modelkart where modelkod = :m"));
    q.bindAll({{kM, modelKod}}).exec();
    if (!q.next())
        return m;
    m.var = true;
    m.cinskod = q.str(QStringLiteral("cinskod"));
    m.unvan = q.str(QStringLiteral("unvan"));
    m.resim = {q.str(QStringLiteral("resim")), q.str(QStringLiteral("resim2")), q.str(QStringLiteral("resim3")),
               q.str(QStringLiteral("resim4"))};
    m.asorti = q.str(QStringLiteral("asortikalipno"));
    m.yikama = q.str(QStringLiteral("yikamatalimati"));
    m.hesap = {q.str(QStringLiteral("satishesapno")), q.str(QStringLiteral("satisiskontohesapno")),
               q.str(QStringLiteral("alishesapno")), q.str(QStringLiteral("alisiskontohesapno"))};
    m.olcubirimi = q.str(QStringLiteral("olcu_birimi"));
    m.aktif = q.value(QStringLiteral("aktif")).toInt();
    m.rafomru = q.str(QStringLiteral("rafomru"));
    m.mmohmd = q.str(QStringLiteral("mmohammadde"));
    m.mmohmdeng = q.str(QStringLiteral("mmohammaddeeng"));
    // Reads by column name, so a column added to filtreKolonlari must also be added to the select
    // above.
    for (const QString& k : filtreKolonlari())
        m.degerler.insert(k, q.str(k));
    return m;
}

// The coalesce turns the null sum of no rows into 0, so an unknown template gives the same answer
// as one without pieces.
int TopluBarkodService::asortiAdet(const QString& kalipKod)
{
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("select coalesce(sum(adet), 0) from sss_kr_asortibarkodveri where kalipkod = :k"),
                {{QStringLiteral("k"), kalipKod}})
        .toInt();
}

void TopluBarkodService::listeAlanlari(MemTable& t)
{
    // The order of the fields is the contract with goster: Onay is 0, ModelKod to BarkodNo are 1
    // to 6, Miktar is 7, AsortiKalip 8, YikTal 9, Ok1 to Ok5 are 10 to 14, and the two material
    // texts are 15 and 16.
    t.clearAll();
    t.addField(QStringLiteral("Onay"), QMetaType(QMetaType::Bool));
    for (const char* f : {"ModelKod", "ModelUnvan", "StokKod", "Renk", "Beden", "BarkodNo"})
        t.addField(QString::fromLatin1(f));
    t.addField(QStringLiteral("Miktar"), QMetaType(QMetaType::Int));
    for (const char* f : {"AsortiKalip", "YikTal", "Ok1", "Ok2", "Ok3", "Ok4", "Ok5", "MmoHmd", "MmoHmdEng"})
        t.addField(QString::fromLatin1(f));
}

void TopluBarkodService::goster(const QMap<QString, QStringList>& filtreler, const QString& modelFiltre,
                                const QString& asorti, const QString& yikama, MemTable& mtT)
{
    // The result is read by position below, so a column inserted here shifts the indexes in the
    // row loop.
    QString sql = QStringLiteral("select modelkod, stokkod, nitelikveri1, nitelikveri2, barkod, ok1, ok2, ok3, ok4, ok5, "
                                 "mmohammadde, mmohammaddeeng from sss_kr_stokkart where aktif = 1");
    QVariantMap p;
    for (const QString& kolon : filtreKolonlari()) {   // column names from the fixed list only
        const QStringList degerler = filtreler.value(kolon);
        if (degerler.isEmpty())
            continue;
        // One placeholder per ticked value, with the value itself bound: two values for tema give
        // " and tema in (:tema_0, :tema_1)". Values of one column are alternatives, while
        // different columns must all match.
        QStringList yer;
        for (int i = 0; i < degerler.size(); ++i) {
            const QString ad = QStringLiteral("%1_%2").arg(kolon).arg(i);
            yer << u':' + ad;
            p.insert(ad, degerler.at(i));
        }
        sql += QStringLiteral(" and %1 in (%2)").arg(kolon, yer.join(QStringLiteral(", ")));
    }
    // No space follows "and" here, so the text from GetFilter has to bring its own separator.
    if (!modelFiltre.trimmed().isEmpty())
        sql += QStringLiteral(" and") + TDm::GetFilter(QStringLiteral("modelkod"), modelFiltre.trimmed());
    sql += QStringLiteral(" order by ") + stokSirasi(QStringLiteral("sss_kr_stokkart"));

    // Must come before satir is created, because satir takes its size from the field count.
    listeAlanlari(mtT);
    SqlQuery q = m_dm.DbBaglanti.query(sql);
    q.bindAll(p).exec();
    // Model names are looked up once per model: forty stock cards of one model cost a single
    // lookup.
    QHash<QString, QString> unvanlar;
    QVariantList satir(mtT.fieldCount());
    while (q.next()) {
        const QString model = q.value(0).toString();
        auto u = unvanlar.find(model);
        if (u == unvanlar.end())
            u = unvanlar.insert(model, m_dm.GetModelKodUnvanList(model));
        // satir is reused for each card, and each position is assigned again so nothing carries
        // over from the card before. Rows start unticked and without a quantity; the template and
        // washing code are the caller's, the same on all rows.
        satir[0] = false;
        satir[1] = model;
        satir[2] = *u;
        satir[3] = q.value(1);
        satir[4] = q.value(2);
        satir[5] = q.value(3);
        satir[6] = q.value(4);
        satir[7] = QVariant();
        satir[8] = asorti;
        satir[9] = yikama;
        // Result columns 5 to 11 (ok1 to ok5 and the two material texts) go to positions 10 to 16.
        for (int i = 0; i < 7; ++i)
            satir[10 + i] = q.value(5 + i);
        mtT.appendRow(satir);
    }
}

QString TopluBarkodService::tekDegerHatasi(const QMap<QString, QStringList>& degerler)
{
    // Stops at the first column with several values, so the message names one column even if more
    // are wrong. A column missing from the map counts as zero values.
    for (const QString& kolon : filtreKolonlari()) {
        const qsizetype n = degerler.value(kolon).size();
        if (n > 1)
            return QStringLiteral("%1 için yalnızca bir değer seçilebilir; %2 değer seçili. Kayıt yapılmadı.")
                .arg(filtreBasligi(kolon))
                .arg(n);
    }
    return {};
}

void TopluBarkodService::guncelle(const QString& modelKod, const Guncelleme& g)
{
    QVariantMap p{{kM, modelKod},
                  {QStringLiteral("asorti"), g.asorti},
                  {QStringLiteral("yikama"), g.yikama},
                  {QStringLiteral("resim"), g.resim[0]},
                  {QStringLiteral("resim2"), g.resim[1]},
                  {QStringLiteral("resim3"), g.resim[2]},
                  {QStringLiteral("resim4"), g.resim[3]}};
    // Checked ahead of the transaction, so a refusal leaves both tables untouched.
    const QString hata = tekDegerHatasi(g.degerler);
    if (!hata.isEmpty())
        throw Error(hata);
    QString atama;
    for (const QString& kolon : filtreKolonlari()) {
        const QStringList d = g.degerler.value(kolon);
        // A filter without a value is still part of the update and gets a null string: the stored
        // value is overwritten, not kept.
        p.insert(kolon, d.isEmpty() ? QString() : d.constFirst());
        atama += QStringLiteral(", %1 = :%1").arg(kolon);
    }
    // One set clause and one bind map serve both tables, so each column named here must exist in
    // both under the same name. The condition is the model code alone, so inactive stock cards are
    // updated as well.
    const QString set = QStringLiteral("set asortikalipno = :asorti, yikamatalimati = :yikama, resim = :resim, "
                                       "resim2 = :resim2, resim3 = :resim3, resim4 = :resim4")
                        + atama + QStringLiteral(" where modelkod = :m");
    m_dm.writeTransaction([&] {
        m_dm.DbWrite.exec(QStringLiteral("update sss_kr_modelkart ") + set, p);
        m_dm.DbWrite.exec(QStringLiteral("update sss_kr_stokkart ") + set, p);
    });
}

QString TopluBarkodService::resimKopyala(const QString& kaynak, const QString& klasor)
{
    // a different file under a taken name gets a free name; the same file is reused
    return ResimServisi::kopyala(kaynak, klasor.trimmed(), ResimServisi::Cakisma::YeniAd);
}

bool TopluBarkodService::etiketler(const MemTable& mtT, bool seri, bool tekleme, MemTable& mt,
                                   const etiket::Ilerleme& ilerleme)
{
    etiket::etiketAlanlari(mt);
    EtiketService e(m_dm);
    // Template lines are kept per template code for the whole run, since many rows usually share
    // one template.
    QHash<QString, QList<etiket::KalipSatiri>> kaliplar;
    return etiket::satirlar(mtT, true, ilerleme, [&](int r, int c) {
        // read once per row, shared by all its labels
        const QString kalip = metin(mtT, r, QStringLiteral("AsortiKalip"));
        if (!kaliplar.contains(kalip))
            kaliplar.insert(kalip, e.kalipSatirlari(kalip));
        // The reference stays good for the rest of this row because nothing more is inserted into
        // kaliplar until the next one.
        const QList<etiket::KalipSatiri>& satirlar = kaliplar[kalip];
        const QString stok = metin(mtT, r, QStringLiteral("StokKod"));
        const EtiketService::Fiyatlar f = e.StokKodFiyat(stok);
        QVariantMap kayit{
            {QStringLiteral("StokKod"), stok},
            {QStringLiteral("Unvan"), metin(mtT, r, QStringLiteral("ModelUnvan"))},
            {QStringLiteral("ModelKod"), metin(mtT, r, QStringLiteral("ModelKod"))},
            {QStringLiteral("BarkodNo"), metin(mtT, r, QStringLiteral("BarkodNo"))},
            {QStringLiteral("Miktar"), double(c)},
            {QStringLiteral("NitelikVeri1"), metin(mtT, r, QStringLiteral("Renk"))},
            {QStringLiteral("NitelikVeri2"), metin(mtT, r, QStringLiteral("Beden"))},
            {QStringLiteral("FiyatTL"), f.tl},
            {QStringLiteral("FiyatUSD"), f.usd},
            {QStringLiteral("FiyatEUR"), f.eur},
        };
        for (int i = 1; i <= 5; ++i) {
            const QString ok = QStringLiteral("Ok%1").arg(i);
            kayit.insert(ok, metin(mtT, r, ok));
        }
        // One label per template line and copy: three lines with c = 2 give six records, two for
        // the first size, then two for the next. A series label takes precedence over this, a row
        // without a template falls through to the summary, and a template without lines yields no
        // label here.
        if (!seri && tekleme && !kalip.isEmpty()) {
            for (const etiket::KalipSatiri& s : satirlar) {
                kayit.insert(QStringLiteral("MEkKarakter"), s.beden);
                for (int i = 0; i < c; ++i)
                    mt.appendRow(kayit);
            }
            // Leaves only the callback for this row; the summary fields below are not set on
            // single labels.
            return;
        }
        // Otherwise the whole template is condensed into one size text, one piece text and a
        // total, and the same record is written c times.
        const etiket::Ozet o = etiket::ozet(satirlar);
        kayit.insert(QStringLiteral("MBeden"), o.beden);
        kayit.insert(QStringLiteral("MAdet"), o.adet);
        kayit.insert(QStringLiteral("MTotal"), o.total);
        for (int i = 0; i < c; ++i)
            mt.appendRow(kayit);
    });
}

bool TopluBarkodService::yikamaEtiketleri(const MemTable& mtT, MemTable& mt, const etiket::Ilerleme& ilerleme)
{
    etiket::yikamaAlanlari(mt);
    EtiketService e(m_dm);
    // The symbols are built once per washing code and reused by the rows that share it.
    QHash<QString, QString> simgeler;
    return etiket::satirlar(mtT, true, ilerleme, [&](int r, int c) {
        const QString yik = metin(mtT, r, QStringLiteral("YikTal"));
        if (!simgeler.contains(yik))
            simgeler.insert(yik, e.FillYikamatal(yik));
        // Colour and size keep the names Renk and Beden here, unlike the NitelikVeri fields of the
        // barcode records, so report designs for the two kinds are not interchangeable.
        const QVariantMap kayit{
            {QStringLiteral("BarkodNo"), metin(mtT, r, QStringLiteral("BarkodNo"))},
            {QStringLiteral("ModelKod"), metin(mtT, r, QStringLiteral("ModelKod"))},
            {QStringLiteral("ModelUnvan"), metin(mtT, r, QStringLiteral("ModelUnvan"))},
            {QStringLiteral("StokKod"), metin(mtT, r, QStringLiteral("StokKod"))},
            {QStringLiteral("Renk"), metin(mtT, r, QStringLiteral("Renk"))},
            {QStringLiteral("Beden"), metin(mtT, r, QStringLiteral("Beden"))},
            {QStringLiteral("HamMadde"), metin(mtT, r, QStringLiteral("MmoHmd"))},
            {QStringLiteral("HamMaddeEng"), metin(mtT, r, QStringLiteral("MmoHmdEng"))},
            {QStringLiteral("Image"), simgeler.value(yik)},
        };
        for (int i = 0; i < c; ++i)
            mt.appendRow(kayit);
    });
}

} // namespace talvo
