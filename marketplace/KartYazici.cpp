/*
 * Writes card rows from maps of column name to value and keeps the statements it has prepared,
 * keyed by their SQL text. The kartkodu functions work around that writer: denetle checks a whole
 * list of cards against itself and the database, and the card builders return maps with defaults
 * for ekle to insert. denetle has to run before the first insert, since its refusals say that no
 * card was saved.
 */
#include "marketplace/KartYazici.h"

#include "platform/MemTable.h"

namespace talvo {

// The text is the key, so values must be bound and not written into it; otherwise each value would
// prepare and keep another statement. The reference points into the map and is shared by later
// calls with the same text.
SqlQuery& KartYazici::hazir(const QString& sql)
{
    auto it = m_hazir.find(sql);
    if (it == m_hazir.end())
        it = m_hazir.emplace(sql, m_db.query(sql)).first;
    return it->second;
}

// Table and column names go into the statement as they are, and only the values are bound. Columns
// b and a give "(a,b) values (:a,:b)" whichever was added first.
void KartYazici::ekle(const QString& tablo, const QVariantMap& sutunlar)
{
    // QVariantMap keeps its keys sorted: one column set gives one statement text
    const QStringList adlar = sutunlar.keys();
    QStringList yerler;
    for (const QString& a : adlar)
        yerler << QLatin1Char(':') + a;
    calistir(QStringLiteral("insert into %1 (%2) values (%3)").arg(tablo, adlar.join(QLatin1Char(',')), yerler.join(QLatin1Char(','))),
             sutunlar);
}

int KartYazici::calistir(const QString& sql, const QVariantMap& degerler)
{
    SqlQuery& q = hazir(sql);
    // The statement is reused, so values from the previous row must not linger.
    q.clearBinds();
    for (auto it = degerler.cbegin(); it != degerler.cend(); ++it) {
        // the driver binds a null QString as NULL: an empty text of a card stays empty
        if (it->typeId() == QMetaType::QString && it->toString().isNull())
            q.bind(it.key(), QStringLiteral(""));
        else
            q.bind(it.key(), *it);
    }
    q.exec();
    return q.rowsAffected();
}

// Returns an invalid QVariant when there is no row, which is how modelVar and stokVar tell a
// missing card from an existing one.
QVariant KartYazici::deger(const QString& sql, const QVariantMap& degerler)
{
    SqlQuery& q = hazir(sql);
    q.clearBinds();
    q.bindAll(degerler).exec();
    return q.next() ? q.value(0) : QVariant();
}

bool KartYazici::modelVar(const QString& modelKod)
{
    return deger(QStringLiteral("select 1 from sss_kr_modelkart where modelkod = :m"), {{QStringLiteral("m"), modelKod}})
        .isValid();
}

bool KartYazici::stokVar(const QString& stokKod)
{
    return deger(QStringLiteral("select 1 from sss_kr_stokkart where stokkod = :s"), {{QStringLiteral("s"), stokKod}})
        .isValid();
}

// Makes sure the model card exists, at the cost of one lookup per code however many stock lines
// share it. The kart function is called only when the card is missing, and modelkod is set here,
// overriding any value in its map.
void KartYazici::modelBirKez(const QString& modelKod, const std::function<QVariantMap()>& kart)
{
    if (modelKod.isEmpty() || m_modeller.contains(modelKod))
        return;
    m_modeller.insert(modelKod);
    if (!modelVar(modelKod)) {
        QVariantMap m = kart();
        m.insert(QStringLiteral("modelkod"), modelKod);
        ekle(QStringLiteral("sss_kr_modelkart"), m);
    }
}

namespace kartkodu {

namespace {

// rdb$database is Firebird's table with a single row, so the query gives one row if the barcode is
// used in any of the four places and none otherwise.
const QString kBarkodVar = QStringLiteral(
    "select 1 from rdb$database where "
    "exists (select 1 from sss_kr_stokkart where barkod = :b) "
    "or exists (select 1 from sss_kr_stokkart where alternatifbarkod = :b) "
    "or exists (select 1 from sss_kr_stokasorti where asortibarkod = :b) "
    "or exists (select 1 from sss_kr_seribarkod where barkod = :b)");

const QString kHicbiri = QStringLiteral(" Hiçbir kart kaydedilmedi.");

} // namespace

BarkodSorgusu::BarkodSorgusu(DbConnection& db) : m_q(db.query(kBarkodVar)) {}

bool BarkodSorgusu::kullaniliyor(const QString& barkod)
{
    m_q.bind(QStringLiteral("b"), barkod).exec();
    return m_q.next();
}

// Stops at the first refusal. Codes and barcodes are remembered over the whole list, because two
// new cards that clash with each other are not in the database yet.
void denetle(DbConnection& db, const QList<Kart>& kartlar)
{
    QSet<QString> kodlar, barkodlar;
    SqlQuery stok = db.query(QStringLiteral("select 1 from sss_kr_stokkart where stokkod = :s"));
    BarkodSorgusu barkod(db);
    for (int i = 0; i < kartlar.size(); ++i) {
        const Kart& k = kartlar[i];
        if (k.stokKod.trimmed().isEmpty())
            throw KartReddi(QStringLiteral("Stok Kodu Boş Olamaz! (%1. satır)").arg(i + 1) + kHicbiri);
        if (kodlar.contains(k.stokKod))
            throw KartReddi(QStringLiteral("%1 Stok Kodu Listede Birden Fazla Var!").arg(k.stokKod) + kHicbiri);
        kodlar.insert(k.stokKod);
        stok.bind(QStringLiteral("s"), k.stokKod).exec();
        if (stok.next())
            throw KartReddi(QStringLiteral("%1 Stok Kodu Zaten Kayıtlı!").arg(k.stokKod) + kHicbiri);
        // Blank barcodes are skipped, so several cards may have none. A barcode repeated within
        // one card is refused like one repeated across two.
        for (const QString& b : k.barkodlar) {
            if (b.trimmed().isEmpty())
                continue;
            if (barkodlar.contains(b))
                throw KartReddi(QStringLiteral("%1 Barkodu Listede Birden Fazla Var! (%2)").arg(b, k.stokKod) + kHicbiri);
            barkodlar.insert(b);
            if (barkod.kullaniliyor(b))
                throw KartReddi(QStringLiteral("%1 Barkodu Başka Bir Kartta Kayıtlı! (%2)").arg(b, k.stokKod) + kHicbiri);
        }
    }
}

namespace {

// Defaults for columns that stock and model cards share. The null QStrings become empty text, not
// NULL, when calistir binds them.
QVariantMap ortakKart()
{
    QVariantMap m{{QStringLiteral("aktif"), 1},
                  {QStringLiteral("olcu_birimi"), QStringLiteral("Adet")},
                  {QStringLiteral("seriadet"), 1},
                  {QStringLiteral("rafomru"), 0},
                  {QStringLiteral("resim"), QString()},
                  {QStringLiteral("asortikalipno"), QString()},
                  {QStringLiteral("yikamatalimati"), QString()},
                  {QStringLiteral("mmohammadde"), QString()}};
    for (int k = 2; k <= 4; ++k)
        m.insert(QStringLiteral("resim%1").arg(k), QString());
    for (int k = 1; k <= 5; ++k) {
        m.insert(QStringLiteral("ok%1").arg(k), QString());
        for (const char* f : {"alisfiyat", "satisfiyat", "taksitfiyat"})
            m.insert(QStringLiteral("%1%2").arg(QLatin1String(f)).arg(k), 0);
    }
    // Starts at 3 because a stock card takes 1 and 2 from Renk and Beden; yeniModelKarti fills all
    // five itself.
    for (int k = 3; k <= 5; ++k)
        m.insert(QStringLiteral("nitelikveri%1").arg(k), QString());
    return m;
}

} // namespace

QVariantMap yeniStokKarti(const QString& kullanici, const QDate& gun, const QTime& saat)
{
    QVariantMap m = ortakKart();
    m.insert(QStringLiteral("syskullanici"), kullanici);
    m.insert(QStringLiteral("tarih"), gun);
    m.insert(QStringLiteral("systarih"), gun);
    m.insert(QStringLiteral("saat"), saat);
    m.insert(QStringLiteral("syssaat"), saat);
    return m;
}

QVariantMap sayfaStokKarti(const QString& kullanici, const QDate& gun, const QTime& saat, const QVariantMap& ortak,
                           const MemTable& mt, int r)
{
    const auto v = [&](const char* f) { return mt.value(r, QString::fromLatin1(f)).toString(); };
    QVariantMap s = yeniStokKarti(kullanici, gun, saat);
    // Later inserts win: values in ortak replace the defaults, and the row's own columns below
    // replace both. A seriadet of 6 in ortak overrides the default 1, but a barkod there gives way
    // to the row's.
    s.insert(ortak);
    s.insert(QStringLiteral("stokkod"), v("StokKod"));
    s.insert(QStringLiteral("unvan"), v("StokUnvan"));
    s.insert(QStringLiteral("modelkod"), v("ModelKod"));
    s.insert(QStringLiteral("nitelikveri1"), v("Renk"));
    s.insert(QStringLiteral("nitelikveri2"), v("Beden"));
    s.insert(QStringLiteral("barkod"), v("Barkod"));
    return s;
}

// Leaves out modelkod, which modelBirKez adds before it inserts the card.
QVariantMap yeniModelKarti(const QDate& gun)
{
    QVariantMap m = ortakKart();
    for (int k = 0; k <= 9; ++k)
        m.insert(QStringLiteral("mal_toptutar_%1").arg(k), 0);
    for (int k = 1; k <= 5; ++k) {
        m.insert(QStringLiteral("pb%1").arg(k), QStringLiteral("TL"));
        m.insert(QStringLiteral("nitelikveri%1").arg(k), QString());
    }
    m.insert(QStringLiteral("tasarimtarihi"), gun);
    m.insert(QStringLiteral("dikimtalimati"), 0);
    m.insert(QStringLiteral("aciklama"), QString());
    m.insert(QStringLiteral("asortibarkod"), QString());
    return m;
}

} // namespace kartkodu

} // namespace talvo
