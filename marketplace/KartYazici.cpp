#include "marketplace/KartYazici.h"

namespace talvo {

SqlQuery& KartYazici::hazir(const QString& sql)
{
    auto it = m_hazir.find(sql);
    if (it == m_hazir.end())
        it = m_hazir.emplace(sql, m_db.query(sql)).first;
    return it->second;
}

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

namespace kartkodu {

namespace {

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

} // namespace kartkodu

} // namespace talvo
