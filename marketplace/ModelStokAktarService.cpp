// Card transfer between company databases (see the header).
#include "marketplace/ModelStokAktarService.h"

#include "core/Dm.h"
#include "marketplace/KartYazici.h"
#include "platform/Format.h"
#include "platform/MemTable.h"
#include "platform/RemoteReader.h"
#include "platform/Settings.h"
#include "platform/SqlStatement.h"
#include "products/BarkodNumaralama.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace talvo {

namespace {

// Keys of two sispar2 rows: the last EAN item number and the company code that goes into EAN
// barcodes. YeniBarkodlar reads and stores them as a pair, because an item number counts within
// its company code.
const QString kEanSayac = QStringLiteral("EANSONBARKOD");
const QString kFirmaKodu = QStringLiteral("COMPANY_CODE");
// kaynagiOku asks for the cost elements type by type in this order, which is therefore also the
// order in which maliyetYaz inserts the lines.
const char* const kMaliyetTipleri[] = {"H", "Y", "A", "G"};

// Copied column by column from the source model (insert and update alike).
const QStringList& modelSutunlari()
{
    // Built at the first call and kept. The same names form the select at the source and the
    // insert or update here, so a column added to the list must exist in both databases. The loops
    // add mal_toptutar_0 to mal_toptutar_9 and four groups of five, such as alisfiyat1 to
    // alisfiyat5.
    static const QStringList l = [] {
        QStringList s{QStringLiteral("unvan"), QStringLiteral("resim"), QStringLiteral("resim2"), QStringLiteral("resim3"),
                      QStringLiteral("resim4")};
        for (int i = 0; i <= 9; ++i)
            s << QStringLiteral("mal_toptutar_%1").arg(i);
        s << QStringLiteral("tasarimtarihi") << QStringLiteral("aciklama") << QStringLiteral("asortibarkod")
          << QStringLiteral("asortikalipno") << QStringLiteral("yikamatalimati") << QStringLiteral("mmohammadde")
          << QStringLiteral("mmohammaddeeng") << QStringLiteral("olcu_birimi") << QStringLiteral("rafomru");
        for (const char* f : {"alisfiyat", "satisfiyat", "taksitfiyat", "pb"})
            for (int i = 1; i <= 5; ++i)
                s << QStringLiteral("%1%2").arg(QLatin1String(f)).arg(i);
        s << QStringLiteral("alishesapno") << QStringLiteral("alisiskontohesapno") << QStringLiteral("satishesapno")
          << QStringLiteral("satisiskontohesapno") << QStringLiteral("seriadet") << QStringLiteral("tema")
          << QStringLiteral("sezon") << QStringLiteral("kategori");
        return s;
    }();
    return l;
}

// Copied from the source stock card; its design date and other barcodes are not.
const QStringList& stokSutunlari()
{
    // nitelikveri1 to nitelikveri5 come from the source for a stock card, whereas aktar empties
    // them on a model. The codes, the barcode, ok1 to ok5 and the user, date and time columns are
    // not in the list because aktar sets them itself.
    static const QStringList l = [] {
        QStringList s{QStringLiteral("unvan"), QStringLiteral("olcu_birimi"), QStringLiteral("satishesapno"),
                      QStringLiteral("satisiskontohesapno"), QStringLiteral("alishesapno"),
                      QStringLiteral("alisiskontohesapno")};
        for (int i = 1; i <= 5; ++i)
            s << QStringLiteral("nitelikveri%1").arg(i);
        for (const char* f : {"alisfiyat", "satisfiyat", "taksitfiyat"})
            for (int i = 1; i <= 5; ++i)
                s << QStringLiteral("%1%2").arg(QLatin1String(f)).arg(i);
        s << QStringLiteral("resim") << QStringLiteral("resim2") << QStringLiteral("resim3") << QStringLiteral("resim4")
          << QStringLiteral("rafomru") << QStringLiteral("asortikalipno") << QStringLiteral("seriadet")
          << QStringLiteral("yikamatalimati") << QStringLiteral("mmohammadde") << QStringLiteral("mmohammaddeeng")
          << QStringLiteral("tema") << QStringLiteral("sezon") << QStringLiteral("kategori");
        return s;
    }();
    return l;
}

// Turns SQL NULL and a missing map key into an empty text, so hash keys and comparisons need not
// tell NULL from ''.
QString metin(const QVariant& v)
{
    return v.isValid() && !v.isNull() ? v.toString() : QString();
}

// NULL or a missing key counts as 0, which gives maliyetYaz its zeros for a cost element the card
// lacks.
double sayi(const QVariant& v)
{
    return v.isValid() && !v.isNull() ? v.toDouble() : 0.0;
}

// A counter kept as text: empty is 0.
qint64 sayacDegeri(const QString& veri)
{
    return veri.trimmed().isEmpty() ? 0 : fmt::strToInt64(veri);
}

// The new barcodes of one run: proposals from the counters as they stand (listing), or
// numbers drawn inside the copy's transaction; both pass over barcodes already in use.
// An EAN item number never passes 9999: the company code moves on instead.
class YeniBarkodlar {
public:
    // ciz decides the mode: false proposes barcodes and stores nothing, true takes them for good
    // inside the transaction of db. The constructor reads no counter, so a run that needs no new
    // barcode leaves the counter rows unread and unlocked. The objects passed in are kept by
    // reference and must outlive this one.
    YeniBarkodlar(TDm& dm, DbConnection& db, kartkodu::BarkodSorgusu& kullanilan, const QString& cinsKod, bool ciz)
        : m_dm(dm), m_db(db), m_kullanilan(kullanilan), m_cins(cinsKod), m_ciz(ciz)
    {
        m_tip = dm.glbBarkodTipi == QLatin1String("EAN13")     ? Tip::Ean
                : dm.glbBarkodTipi == QLatin1String("CODE128") ? Tip::Code128
                                                               : Tip::Yok;
    }

    // The next free barcode; empty for a barcode type that makes none (listing only: the
    // copy refuses it).
    QString sonraki(const QSet<QString>& ayrilan)
    {
        if (m_tip == Tip::Yok) {
            if (m_ciz)
                BarkodNumaralama(m_dm).tipKontrol();
            return {};
        }
        if (!m_basladi)
            basla();
        // Goes on until a barcode is neither in ayrilan nor used here. If the counter stands at
        // 41, the barcode of 42 is in ayrilan and that of 43 is on a card, the result is the one
        // of 44. An EAN run ends at the latest with the exception of firmaDenetle, once the
        // company code has outgrown five digits.
        for (;;) {
            const QString b = m_tip == Tip::Ean ? eanSonraki() : code128Sonraki();
            if (!ayrilan.contains(b) && !m_kullanilan.kullaniliyor(b)) {
                ++m_verilen;
                return b;
            }
        }
    }
    // After the last draw of a copy: the EAN counter and company code, inside the transaction.
    void sakla()
    {
        // Code128 numbers come from numaraAyir, so there is nothing to store for them here. When
        // no barcode was given out, m_son and m_firma may not have been read at all, and storing
        // them would replace the counter by 0 and the company code by an empty text.
        if (!m_ciz || m_tip != Tip::Ean || m_verilen == 0)
            return;
        const QString yaz = QStringLiteral("update sispar2 set veri = :v where nitelik = :n");
        // m_son is the last number given out, because the loop in sonraki stops there. Both
        // updates find their rows, as oku has inserted a missing one.
        m_db.exec(yaz, {{QStringLiteral("n"), kEanSayac}, {QStringLiteral("v"), QString::number(m_son)}});
        m_db.exec(yaz, {{QStringLiteral("n"), kFirmaKodu}, {QStringLiteral("v"), m_firma}});
    }
    bool ean() const { return m_tip == Tip::Ean; }
    int verilen() const { return m_verilen; }
    qint64 son() const { return m_son; }
    const QString& firma() const { return m_firma; }

private:
    enum class Tip { Yok, Code128, Ean };

    // Runs once, at the first barcode needed. It refuses codes too long for the barcode type and
    // then loads the point to count from; for a Code128 copy there is nothing to load.
    void basla()
    {
        m_basladi = true;
        if (m_tip == Tip::Code128) {
            if (m_dm.glbFirmaKodu.size() > 3)
                throw BarkodHatasi(QStringLiteral("Firma Kodu 3 Haneden Uzun Olamaz! (%1)").arg(m_dm.glbFirmaKodu));
            // A listing counts on from the last number of the kind and needs its separator; a copy
            // gets both from numaraAyir, number by number.
            if (!m_ciz) {
                SqlQuery q = m_db.query(QStringLiteral("select sonbarkod, barkodayrac from sss_kr_cins where cinskod = :c"));
                q.bind(QStringLiteral("c"), m_cins).exec();
                if (!q.next())
                    throw BarkodHatasi(QStringLiteral("%1 Cinsi Bulunamadı!").arg(m_cins));
                m_son = q.value(0).toLongLong();
                m_ayrac = q.value(1).toInt();
            }
            return;
        }
        if (m_dm.glbUlkeKodu.size() > 3)
            throw BarkodHatasi(QStringLiteral("Ülke Kodu 3 Haneden Uzun Olamaz! (%1)").arg(m_dm.glbUlkeKodu));
        // the stored counter and company code, not the session's: another workstation may
        // have moved them; the copy locks both rows until its commit
        const auto oku = [this](const QString& anahtar, const QString& yoksa) {
            if (!m_ciz) {
                const QVariant v = m_db.scalar(QStringLiteral("select veri from sispar2 where nitelik = :n"),
                                               {{QStringLiteral("n"), anahtar}});
                return v.isValid() ? v.toString() : yoksa;
            }
            // Setting veri to itself changes no value but takes the row's write lock and returns
            // the text in one step, so a second copy cannot start from the same counter while this
            // one is running.
            SqlQuery q = m_db.query(QStringLiteral("update sispar2 set veri = veri where nitelik = :n returning veri"));
            q.bind(QStringLiteral("n"), anahtar).exec();
            if (q.next())
                return q.value(0).toString();
            // A missing row is created with the default value, so that the update in sakla has a
            // row to change.
            m_db.exec(QStringLiteral("insert into sispar2 (nitelik, veri) values (:n, :v)"),
                      {{QStringLiteral("n"), anahtar}, {QStringLiteral("v"), yoksa}});
            return yoksa;
        };
        // Counter first, company code second: with this fixed order two copies cannot end up
        // waiting for each other on these two rows.
        m_son = sayacDegeri(oku(kEanSayac, QStringLiteral("0")));
        m_firma = oku(kFirmaKodu, m_dm.glbFirmaKodu).trimmed();
        firmaDenetle();
    }
    // Called for the stored code at the start and again after each step up in eanSonraki: 99999
    // plus 1 is 100000, six digits, and is refused instead of going into a barcode.
    void firmaDenetle() const
    {
        if (m_firma.size() > 5)
            throw BarkodHatasi(QStringLiteral("Firma Kodu %1 Barkoda Sığmıyor! Barkod Ayarlarını Kontrol Ediniz.").arg(m_firma));
    }
    // A copy takes one number at a time from numaraAyir, which also fills m_ayrac; a listing
    // counts on from the number basla read. Both build the text with olustur, so a proposal looks
    // like the barcode a copy would draw.
    QString code128Sonraki()
    {
        BarkodNumaralama n(m_dm);
        if (m_ciz)
            m_son = n.numaraAyir(barkod::Tur::Stok, m_cins, 1, &m_ayrac);
        else
            ++m_son;
        return n.olustur(barkod::Tur::Stok, m_ayrac, m_son);
    }
    // With company code 123 and the counter at 9998, the next numbers are 9999 under 123 and then
    // 1 under 124. m_firma keeps the new code, so later barcodes use it and sakla stores it with
    // the counter.
    QString eanSonraki()
    {
        if (++m_son > 9999) {
            m_firma = QString::number(sayacDegeri(m_firma) + 1);
            firmaDenetle();
            m_son = 1;
        }
        return barkod::Ean13BarkodOlustur(m_dm.glbUlkeKodu, m_firma, m_son);
    }

    TDm& m_dm;
    DbConnection& m_db;
    kartkodu::BarkodSorgusu& m_kullanilan;
    QString m_cins;
    bool m_ciz;
    Tip m_tip = Tip::Yok;
    bool m_basladi = false;
    // The last number used, raised before the next barcode is built: the item number for EAN, the
    // running number for Code128.
    qint64 m_son = 0;
    int m_ayrac = 0;
    QString m_firma;
    // Barcodes given out, not numbers tried; while it is 0, sakla stores nothing and aktar leaves
    // the session's counter alone.
    int m_verilen = 0;
};

// The cost and station lines of the model cards or of the stock cards, by card: both levels
// are read and written the same way, in their own tables under their own key.
struct KartEkleri {
    // These names go into the SQL text as they are, so they must stay fixed names from the code.
    // The hashes below are keyed by card code, and a card without lines has no entry.
    QString anahtar, maliyetTablosu, istasyonTablosu;
    QHash<QString, QList<QVariantMap>> maliyet, istasyon;
};

// What the copy reads of the source, all in one snapshot before it writes.
struct Kaynak {
    // Keyed by stokkod and by modelkod. They hold the cards of the whole date range, not just the
    // ticked ones.
    QHash<QString, QVariantMap> stoklar, modeller;
    QList<QVariantMap> unsurlar;   // the kind's cost elements, "H", "Y", "A", "G" in turn
    KartEkleri model{QStringLiteral("modelkod"), QStringLiteral("sss_kr_modelmaliyet"), QStringLiteral("sss_kr_modelistasyon")};
    KartEkleri stok{QStringLiteral("stokkod"), QStringLiteral("sss_kr_stokmaliyet"), QStringLiteral("sss_kr_stokistasyon")};
};

QHash<QString, QList<QVariantMap>> grupla(const QList<QVariantMap>& rows, const QString& anahtar)
{
    // Appending keeps the row order within a card, so the order by of a select survives the
    // grouping.
    QHash<QString, QList<QVariantMap>> h;
    for (const QVariantMap& r : rows)
        h[metin(r.value(anahtar))].append(r);
    return h;
}

// The lines of `tablo` (its columns `sutunlar`, in `sira` when given) of the cards `kodlar`
// selects, by card.
QHash<QString, QList<QVariantMap>> ekSatirlari(RemoteReader& r, const KartEkleri& e, const QString& tablo,
                                               const QString& sutunlar, const QString& kodlar, const QVariantList& t,
                                               const QString& sira = {})
{
    // The key column is selected with the others because grupla needs it. kodlar is a subselect
    // with one question mark, which is why t holds a single date; sira goes behind its closing
    // bracket.
    return grupla(r.select(QStringLiteral("select %1, %2 from %3 where %1 in %4").arg(e.anahtar, sutunlar, tablo, kodlar) + sira, t),
                  e.anahtar);
}

// Reads by the listing's date and not by the ticked codes, so the number of statements stays the
// same however many cards are ticked. cinsKod is the kind chosen for the copy but is looked up in
// the source's table of cost elements: if the source has none for it, unsurlar is empty and no
// cost lines are written.
Kaynak kaynagiOku(RemoteReader& r, const QString& cinsKod, const QDate& tarih)
{
    r.refresh();
    Kaynak k;
    const QVariantList t{tarih};
    // Two subselects over the same stock cards: their own codes and the codes of their models. The
    // model card's design date is not asked, so a model older than the date still comes along with
    // a newer stock card.
    const QString kartlar = QStringLiteral("(select stokkod from sss_kr_stokkart where tasarimtarihi >= ?)");
    const QString modeller = QStringLiteral("(select modelkod from sss_kr_stokkart where tasarimtarihi >= ?)");
    for (const QVariantMap& s :
         r.select(QStringLiteral("select stokkod, modelkod, %1 from sss_kr_stokkart where tasarimtarihi >= ?")
                      .arg(stokSutunlari().join(QStringLiteral(", "))),
                  t))
        k.stoklar.insert(metin(s.value(QStringLiteral("stokkod"))), s);
    for (const QVariantMap& m : r.select(QStringLiteral("select modelkod, numunekod, okaynakhareketno, %1 from "
                                                        "sss_kr_modelkart where modelkod in %2")
                                             .arg(modelSutunlari().join(QStringLiteral(", ")), modeller),
                                         t))
        k.modeller.insert(metin(m.value(QStringLiteral("modelkod"))), m);
    for (const char* tip : kMaliyetTipleri)
        k.unsurlar += r.select(QStringLiteral("select unsur from sss_kr_cinsmaliyet where cinskod = ? and unsurtip = ? "
                                              "order by unsur"),
                               {cinsKod, QString::fromLatin1(tip)});
    const QString maliyet = QStringLiteral("kod, unsur, miktar, bf, pb, unvan");
    k.model.maliyet = ekSatirlari(r, k.model, k.model.maliyetTablosu, maliyet, modeller, t);
    k.stok.maliyet = ekSatirlari(r, k.stok, k.stok.maliyetTablosu, maliyet, kartlar, t);
    const QString istasyon = QStringLiteral("sirano, istasyonkod, pb, tutar, vfason");
    k.model.istasyon = ekSatirlari(r, k.model, k.model.istasyonTablosu, istasyon, modeller, t,
                                   QStringLiteral(" order by modelkod, sirano"));
    k.stok.istasyon = ekSatirlari(r, k.stok, k.stok.istasyonTablosu, istasyon, kartlar, t,
                                  QStringLiteral(" order by stokkod, sirano"));
    return k;
}

// One line per cost element of the kind, with the card's line of that element (zeros and
// empty texts where it has none).
void maliyetYaz(KartYazici& y, const QString& tablo, const QString& anahtar, const QString& kod,
                const QList<QVariantMap>& unsurlar, const QList<QVariantMap>& satirlar)
{
    // The card's old lines go first, so copying a model again replaces them. With elements A and B
    // and a card that has two lines for A and none for B, three rows are written: two for A and
    // one for B with zeros. A card line whose element is not among the kind's is left out.
    y.calistir(QStringLiteral("delete from %1 where %2 = :k").arg(tablo, anahtar), {{QStringLiteral("k"), kod}});
    for (const QVariantMap& u : unsurlar) {
        const QString unsur = metin(u.value(QStringLiteral("unsur")));
        QList<QVariantMap> eslesen;
        for (const QVariantMap& s : satirlar)
            if (metin(s.value(QStringLiteral("unsur"))) == unsur)
                eslesen << s;
        // An empty map stands in for the missing line: metin and sayi turn its absent keys into
        // empty texts and zeros, so one insert serves both cases.
        if (eslesen.isEmpty())
            eslesen << QVariantMap();
        for (const QVariantMap& s : eslesen)
            y.ekle(tablo, {{anahtar, kod},
                           {QStringLiteral("kod"), metin(s.value(QStringLiteral("kod")))},
                           {QStringLiteral("unsur"), unsur},
                           {QStringLiteral("miktar"), sayi(s.value(QStringLiteral("miktar")))},
                           {QStringLiteral("bf"), sayi(s.value(QStringLiteral("bf")))},
                           {QStringLiteral("pb"), metin(s.value(QStringLiteral("pb")))},
                           {QStringLiteral("unvan"), metin(s.value(QStringLiteral("unvan")))}});
    }
}

void istasyonYaz(KartYazici& y, const QString& tablo, const QString& anahtar, const QString& kod,
                 const QList<QVariantMap>& satirlar)
{
    // Replaces the old lines as maliyetYaz does, but adds no filler lines: a card without stations
    // ends up with none. The values go through as read, without a zero or an empty text in place
    // of NULL.
    y.calistir(QStringLiteral("delete from %1 where %2 = :k").arg(tablo, anahtar), {{QStringLiteral("k"), kod}});
    for (const QVariantMap& s : satirlar) {
        const QString ist = metin(s.value(QStringLiteral("istasyonkod")));
        // A line without a station code is dropped; the others keep their sirano, so the numbers
        // may have a gap.
        if (ist.trimmed().isEmpty())
            continue;
        y.ekle(tablo, {{anahtar, kod},
                       {QStringLiteral("sirano"), s.value(QStringLiteral("sirano"))},
                       {QStringLiteral("istasyonkod"), ist},
                       {QStringLiteral("pb"), s.value(QStringLiteral("pb"))},
                       {QStringLiteral("tutar"), s.value(QStringLiteral("tutar"))},
                       {QStringLiteral("vfason"), s.value(QStringLiteral("vfason"))}});
    }
}

// The card's cost and station lines, as the source has them.
void ekleriYaz(KartYazici& y, const KartEkleri& e, const QString& kod, const QList<QVariantMap>& unsurlar)
{
    // value gives an empty list for a card without an entry. Its old lines are then still deleted,
    // and its cost lines are written with zeros.
    maliyetYaz(y, e.maliyetTablosu, e.anahtar, kod, unsurlar, e.maliyet.value(kod));
    istasyonYaz(y, e.istasyonTablosu, e.anahtar, kod, e.istasyon.value(kod));
}

} // namespace

// ---- sources --------------------------------------------------------------------------------

QStringList ModelStokAktarService::firmalar()
{
    // The names fill the company box, and the one chosen there is what firma searches by.
    QStringList l;
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral("select isim from firmalar"));
    q.exec();
    while (q.next())
        l << q.value(0).toString();
    return l;
}

// Returns nullopt for a name that is not there, and the first row found if the name occurs twice.
// Address and path are trimmed because listele puts them straight into the connection parameters;
// the name stays as stored.
std::optional<ModelStokAktarService::Firma> ModelStokAktarService::firma(const QString& isim)
{
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral("select isim, firmaip, firmavtyol from firmalar where isim = :i"));
    q.bind(QStringLiteral("i"), isim).exec();
    if (!q.next())
        return std::nullopt;
    return Firma{q.value(0).toString(), q.value(1).toString().trimmed(), q.value(2).toString().trimmed()};
}

void ModelStokAktarService::firmaEkle(const Firma& f)
{
    m_dm.writeTransaction([&] {
        m_dm.DbWrite.exec(QStringLiteral("insert into firmalar (isim, firmaip, firmavtyol) values (:i, :ip, :y)"),
                          {{QStringLiteral("i"), f.isim}, {QStringLiteral("ip"), f.ip}, {QStringLiteral("y"), f.yol}});
    });
}

// ---- special codes ----------------------------------------------------------------------------

QList<ModelStokAktarService::OzelKod> ModelStokAktarService::ozelKodlar(const QString& cinsKod)
{
    QList<OzelKod> l;
    // If the kind has several rows, the one with the lowest oksayisi counts.
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select first 1 oksayisi, ok1, ok2, ok3, ok4, ok5 from ozel_kod where cinskod = :c order by oksayisi"));
    q.bind(QStringLiteral("c"), cinsKod).exec();
    if (!q.next())
        return l;
    // Says how many of the five captions apply. A value outside 1 to 5, including NULL read as 0,
    // gives an empty list, and the screen then shows no special code boxes.
    const int n = q.value(0).toInt();
    if (n < 1 || n > 5)
        return l;
    // Column 0 is the count, so caption k sits in column k. The entries have to exist before the
    // values below are added to them by index.
    for (int k = 1; k <= n; ++k)
        l.append({q.value(k).toString(), {}});
    // The between clause keeps the index okno - 1 inside the list: with n = 3, a row with okno 4
    // is not read.
    SqlQuery d = m_dm.DbBaglanti.query(
        QStringLiteral("select okno, deger from sss_pr_ozelkod where cinskod = :c and okno between 1 and :n"));
    d.bind(QStringLiteral("c"), cinsKod).bind(QStringLiteral("n"), n).exec();
    while (d.next())
        l[d.value(0).toInt() - 1].degerler << d.value(1).toString();
    return l;
}

// ---- listing --------------------------------------------------------------------------------

void ModelStokAktarService::alanlar(MemTable& mt)
{
    // Called by the screen, for the temporary table of a listing and once more before that is
    // copied into mt; a table that has fields is left as it is.
    if (mt.fieldCount() > 0)
        return;
    mt.addField(QStringLiteral("Onay"), QMetaType(QMetaType::Bool));
    // BarkodNo may show a proposal, so KendiBarkod keeps the source's own barcode and YeniBarkod
    // marks the rows that need another one. aktar decides by these two and does not read BarkodNo.
    for (const char* f : {"CinsKod", "ModelKod", "StokKod", "Renk", "BarkodNo", "Ok1", "Ok2", "Ok3", "Ok4", "Ok5",
                          "KendiBarkod"})
        mt.addField(QString::fromLatin1(f));
    mt.addField(QStringLiteral("YeniBarkod"), QMetaType(QMetaType::Bool));
}

// Opens the source and splits its cards: codes already here go to olanlar, the rest become rows of
// mt. Both results are gathered in local variables and handed over at the end, so a stop or an
// error leaves mt and olanlar as they were. The source stays open, because aktar reads from the
// same connection.
void ModelStokAktarService::listele(RemoteReader& kaynak, const Firma& f, const QDate& tarih, const QString& cinsKod,
                                    MemTable& mt, QStringList& olanlar, const Adim& adim)
{
    ConnectionParams p;
    p.server = f.ip;
    p.database = f.yol;
    p.user = InstallSettings::instance().dbUser();
    p.password = InstallSettings::instance().dbPassword();
    // The reader may still be open on the company of an earlier listing.
    kaynak.close();
    kaynak.open(p);

    kartkodu::BarkodSorgusu kullanilan(m_dm.DbBaglanti);
    // With false as the last argument this object just proposes, so a listing moves no counter.
    // Another workstation may use a proposed number before the copy, which is why aktar draws its
    // own.
    YeniBarkodlar oneri(m_dm, m_dm.DbBaglanti, kullanilan, cinsKod, false);
    QSet<QString> verilen;
    const QList<QVariantMap> kartlar = kaynak.select(
        QStringLiteral("select cinskod, modelkod, stokkod, barkod, nitelikveri1, ok1, ok2, ok3, ok4, ok5 "
                       "from sss_kr_stokkart where tasarimtarihi >= ? order by modelkod, stokkod"),
        {tarih});
    MemTable yeni;
    alanlar(yeni);
    QStringList var;
    SqlQuery stokVar = m_dm.DbBaglanti.query(QStringLiteral("select 1 from sss_kr_stokkart where stokkod = :s"));
    yeni.beginUpdate();
    int adimNo = 0;
    for (const QVariantMap& k : kartlar) {
        // For three cards adim gets (0, 3), (1, 3) and (2, 3). When it returns false the listing
        // stops; an empty adim is passed over.
        if (adim && !adim(adimNo++, int(kartlar.size())))
            throw Abort();
        const QString stokKod = metin(k.value(QStringLiteral("stokkod")));
        stokVar.bind(QStringLiteral("s"), stokKod).exec();
        if (stokVar.next()) {
            var << stokKod;
            continue;
        }
        const QString kendi = metin(k.value(QStringLiteral("barkod")));
        // A card without a barcode does not count as taken: it is listed with a tick and an empty
        // BarkodNo, and aktar copies it without a barcode.
        const bool alinmis = !kendi.trimmed().isEmpty() && kullanilan.kullaniliyor(kendi);
        QString barkod = kendi;
        if (alinmis) {
            barkod = oneri.sonraki(verilen);
            verilen.insert(barkod);
        }
        // A card whose barcode is taken starts unticked, so it gets a different barcode here only
        // if the user ticks it.
        QVariantMap r{{QStringLiteral("Onay"), !alinmis},
                      {QStringLiteral("CinsKod"), metin(k.value(QStringLiteral("cinskod")))},
                      {QStringLiteral("ModelKod"), metin(k.value(QStringLiteral("modelkod")))},
                      {QStringLiteral("StokKod"), stokKod},
                      {QStringLiteral("Renk"), metin(k.value(QStringLiteral("nitelikveri1")))},
                      {QStringLiteral("BarkodNo"), barkod},
                      {QStringLiteral("KendiBarkod"), kendi},
                      {QStringLiteral("YeniBarkod"), alinmis}};
        for (int i = 1; i <= 5; ++i)
            r.insert(QStringLiteral("Ok%1").arg(i), metin(k.value(QStringLiteral("ok%1").arg(i))));
        yeni.appendRow(r);
    }
    yeni.endUpdate();
    alanlar(mt);
    mt.copyFrom(yeni);
    olanlar = var;
}

// ---- copy -------------------------------------------------------------------------------------

ModelStokAktarService::Sonuc ModelStokAktarService::aktar(RemoteReader& kaynak, const Girdi& g, const MemTable& mt,
                                                          const Adim& adim)
{
    // Catches a copy without a listing, or one after the screen has closed its source.
    if (!kaynak.isOpen() || mt.fieldIndex(QStringLiteral("Onay")) < 0)
        throw KartReddi(QStringLiteral("Önce GETİR ile kartları listeleyiniz!"));
    if (g.cinsKod.trimmed().isEmpty())
        throw KartReddi(QStringLiteral("Cins Seçiniz!"));
    QList<int> satirlar;
    // satirlar holds row numbers, so the sort below leaves the table in the order the grid shows.
    for (int r = 0; r < mt.rowCount(); ++r)
        if (mt.value(r, QStringLiteral("Onay")).toBool())
            satirlar << r;
    if (satirlar.isEmpty())
        throw KartReddi(QStringLiteral("Aktarılacak kart seçilmedi!"));
    const auto v = [&mt](int r, const char* f) { return mt.value(r, QString::fromLatin1(f)).toString(); };
    // Brings the rows of one model together, which the model loop relies on: it compares a code
    // just with the one before it to write a model once. Within a model the stock codes decide,
    // and the sorted order is also the order in which new barcodes are drawn.
    std::stable_sort(satirlar.begin(), satirlar.end(), [&](int a, int b) {
        const int m = QString::compare(v(a, "ModelKod"), v(b, "ModelKod"));
        return m != 0 ? m < 0 : QString::compare(v(a, "StokKod"), v(b, "StokKod")) < 0;
    });

    // The source is read completely before the transaction opens, so no locks are held here while
    // waiting for the other database.
    const Kaynak k = kaynagiOku(kaynak, g.cinsKod, g.listeTarihi);
    // A card is missing from k if it was deleted at the source since the listing or its design
    // date was moved before listeTarihi. The refusal also ensures that the lookups by code below
    // find their cards; a missing one would give a card with empty columns.
    for (int r : satirlar) {
        if (!k.stoklar.contains(v(r, "StokKod")))
            throw KartReddi(QStringLiteral("%1 Stok Kartı Kaynak Firmada Bulunamadı! Listeyi Yenileyiniz.").arg(v(r, "StokKod")));
        if (!k.modeller.contains(v(r, "ModelKod")))
            throw KartReddi(QStringLiteral("%1 Model Kartı Kaynak Firmada Bulunamadı! Listeyi Yenileyiniz.").arg(v(r, "ModelKod")));
    }

    // Taken once, so the cards of one copy carry the same date and time.
    const QDate gun = TDm::GetSqlDate();
    const QTime saat = TDm::GetSqlTime();
    Sonuc sonuc;
    qint64 eanSon = 0;
    QString eanFirma;
    bool eanDegisti = false;
    m_dm.writeTransaction([&] {
        // The body runs again when the transaction is retried, so the counts start over. The
        // writer, the barcode object and verilen are created inside it for the same reason.
        sonuc = Sonuc();
        DbConnection& db = m_dm.DbWrite;
        KartYazici y(db);
        // codes first: a card copied here since the listing stops the copy before it writes
        for (int r : satirlar)
            if (y.stokVar(v(r, "StokKod")))
                throw KartReddi(QStringLiteral("%1 Stok Kodu Zaten Kayıtlı! Listeyi Yenileyiniz. Hiçbir kart aktarılmadı.")
                                    .arg(v(r, "StokKod")));

        // the models, once per code
        QString son;
        for (int r : satirlar) {
            const QString modelKod = v(r, "ModelKod");
            if (modelKod == son)
                continue;
            son = modelKod;
            // Three cases follow. No row: the model is inserted. The chosen kind: it is updated.
            // Another kind: it is left alone, while the stock cards further down are still filed
            // under its code.
            const QVariant buradaki = y.deger(QStringLiteral("select cinskod from sss_kr_modelkart where modelkod = :m"),
                                              {{QStringLiteral("m"), modelKod}});
            // a model of another kind here keeps its card and its lines
            if (buradaki.isValid() && buradaki.toString() != g.cinsKod)
                continue;
            // value returns a copy, which this reference keeps alive until the end of the loop
            // body.
            const QVariantMap& m = k.modeller.value(modelKod);
            QVariantMap s;
            for (const QString& c : modelSutunlari())
                s.insert(c, m.value(c));
            // g.ok counts from 0 and the columns from 1, so ok1 gets g.ok[0]. The codes chosen on
            // the screen apply, not those of the source.
            for (int i = 1; i <= 5; ++i) {
                s.insert(QStringLiteral("nitelikveri%1").arg(i), QString());
                s.insert(QStringLiteral("ok%1").arg(i), g.ok[size_t(i - 1)]);
            }
            s.insert(QStringLiteral("aktif"), 1);
            s.insert(QStringLiteral("dikimtalimati"), 0);
            if (buradaki.isValid()) {
                // Built before k_cins and k_model go into s: these two belong to the where clause
                // and would otherwise become assignments to columns of those names.
                const QString atama = assignments(s);
                s.insert(QStringLiteral("k_cins"), g.cinsKod);
                s.insert(QStringLiteral("k_model"), modelKod);
                y.calistir(QStringLiteral("update sss_kr_modelkart set %1 where cinskod = :k_cins and modelkod = :k_model")
                               .arg(atama),
                           s);
            } else {
                // Set on insert and not on update, so a model already here keeps its own numunekod
                // and okaynakhareketno.
                s.insert(QStringLiteral("modelkod"), modelKod);
                s.insert(QStringLiteral("numunekod"), m.value(QStringLiteral("numunekod")));
                s.insert(QStringLiteral("okaynakhareketno"), m.value(QStringLiteral("okaynakhareketno")));
                s.insert(QStringLiteral("cinskod"), g.cinsKod);
                y.ekle(QStringLiteral("sss_kr_modelkart"), s);
                // Counts inserted models; an updated one does not add to the result.
                ++sonuc.model;
            }
            ekleriYaz(y, k.model, modelKod, k.unsurlar);
        }

        // the stock cards, each with a barcode nobody here carries
        kartkodu::BarkodSorgusu kullanilan(db);
        // With true and the write connection, the EAN counter is locked and stored in the same
        // transaction as the cards, so a rollback takes both back.
        YeniBarkodlar barkodlar(m_dm, db, kullanilan, g.cinsKod, true);
        QSet<QString> verilen;
        int adimNo = 0;
        for (int r : satirlar) {
            if (adim && !adim(adimNo++, int(satirlar.size())))
                throw Abort();
            const QString stokKod = v(r, "StokKod");
            // Starts from the source's own barcode, as the proposal shown may be in use by now. A
            // new one is drawn if the listing marked the row, if an earlier row of this copy has
            // the same barcode, or if a card here has taken it since.
            QString barkod = v(r, "KendiBarkod");
            const bool yeni = mt.value(r, QStringLiteral("YeniBarkod")).toBool() ||
                              (!barkod.trimmed().isEmpty() &&
                               (verilen.contains(barkod) || kullanilan.kullaniliyor(barkod)));
            if (yeni) {
                barkod = barkodlar.sonraki(verilen);
                ++sonuc.yeniBarkod;
            }
            // Own and drawn barcodes are both remembered, so a later card whose own barcode equals
            // one just drawn gets a new one too.
            if (!barkod.trimmed().isEmpty())
                verilen.insert(barkod);
            const QVariantMap& kart = k.stoklar.value(stokKod);
            QVariantMap s;
            for (const QString& c : stokSutunlari())
                s.insert(c, kart.value(c));
            s.insert(QStringLiteral("stokkod"), stokKod);
            s.insert(QStringLiteral("modelkod"), v(r, "ModelKod"));
            s.insert(QStringLiteral("barkod"), barkod);
            s.insert(QStringLiteral("cinskod"), g.cinsKod);
            // As with the models, the special codes are those chosen on the screen, the same for
            // the whole copy.
            for (int i = 1; i <= 5; ++i)
                s.insert(QStringLiteral("ok%1").arg(i), g.ok[size_t(i - 1)]);
            s.insert(QStringLiteral("aktif"), 1);
            s.insert(QStringLiteral("syskullanici"), m_dm.glbKullaniciAdi);
            s.insert(QStringLiteral("tarih"), gun);
            s.insert(QStringLiteral("systarih"), gun);
            s.insert(QStringLiteral("saat"), saat);
            s.insert(QStringLiteral("syssaat"), saat);
            y.ekle(QStringLiteral("sss_kr_stokkart"), s);
            ++sonuc.stok;
            ekleriYaz(y, k.stok, stokKod, k.unsurlar);
        }
        // Has to follow the loop, when the last number is known, and stay inside the transaction,
        // so that counter and cards take effect together.
        barkodlar.sakla();
        eanDegisti = barkodlar.ean() && barkodlar.verilen() > 0;
        eanSon = barkodlar.son();
        eanFirma = barkodlar.firma();
    });
    // the session follows the stored counter only once it is committed
    if (eanDegisti) {
        // The cast loses nothing, since an EAN item number is at most 9999 here. The company code
        // is set with it because eanSonraki may have moved on to the next one.
        m_dm.EanSonBarkod = static_cast<int>(eanSon);
        m_dm.glbFirmaKodu = eanFirma;
    }
    return sonuc;
}

} // namespace talvo
