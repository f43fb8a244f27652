/*
 * Works out which materials a model's order rows need and stores the result for the order. The
 * calculation reads the order rows, then the cost sheet of each stock code, and only then asks for
 * stock and prices, in bulk for all codes collected. The single-code queries use the same bulk
 * lookups with a list of one. Codes are trimmed when they become map keys, so a lookup must use a
 * trimmed code too. Reading goes through one connection, while saving uses the write connection
 * inside a transaction.
 */
#include "stock/movements/SiparisMalzemelerService.h"

#include "core/Dm.h"

#include <functional>

namespace talvo {

namespace {

// The codes as bound parameters ":k0, :k1, ..." (at most kParca a statement).
constexpr int kParca = 500;

// For the codes A and B the text is ":k0, :k1" and the map holds k0=A, k1=B. Numbering starts at 0
// on each call, so every statement needs a map of its own.
QString parametreler(const QStringList& kodlar, QVariantMap& b)
{
    QStringList p;
    for (int i = 0; i < kodlar.size(); ++i) {
        p << QStringLiteral(":k%1").arg(i);
        b.insert(QStringLiteral("k%1").arg(i), kodlar.at(i));
    }
    return p.join(QStringLiteral(", "));
}

// Runs `sql` (with %1 for the parameter list) over the codes in parts; rows of code, values.
void parcaParca(DbConnection& db, const QString& sql, const QStringList& kodlar,
                const std::function<void(const SqlQuery&)>& satir)
{
    // 1200 codes run as statements of 500, 500 and 200. An empty list runs none, so the invalid
    // "in ()" is never sent.
    for (qsizetype i = 0; i < kodlar.size(); i += kParca) {
        QVariantMap b;
        SqlQuery q = db.query(sql.arg(parametreler(kodlar.mid(i, kParca), b)));
        q.bindAll(b).exec();
        while (q.next())
            satir(q);
    }
}

} // namespace

// Codes without a row in the view are missing from the result, and callers read them as 0 through
// QHash::value.
QHash<QString, double> SiparisMalzemelerService::mevcutlar(const QString& kolon, const QStringList& kodlar)
{
    // one pass over the stock view for all codes: the model code of a movement row is not an
    // indexed column, so a statement per code would read every row again
    QHash<QString, double> out;
    // The column name becomes part of the SQL text and cannot be bound, so it is narrowed to two
    // fixed names; anything but "stokkod" counts as the model code.
    const QString k = kolon == QLatin1String("stokkod") ? QStringLiteral("stokkod") : QStringLiteral("modelkod");
    // The third argument puts a literal "%1" where the code list belongs, which parcaParca fills
    // later. This works because arg with several arguments replaces all markers in one pass and
    // does not look at inserted text again.
    parcaParca(m_dm.DbBaglanti,
               QStringLiteral("Select %1, sum(girenmiktar-cikanmiktar) From %2 Where %1 in (%3) Group By %1")
                   .arg(k, k == QLatin1String("stokkod") ? QStringLiteral("sss_v_stokmiktar") : QStringLiteral("sss_v_stokhareket"),
                        QStringLiteral("%1")),
               kodlar, [&](const SqlQuery& q) { out.insert(q.value(0).toString().trimmed(), q.value(1).toDouble()); });
    return out;
}

QHash<QString, double> SiparisMalzemelerService::ortalamaFiyatlar(const QStringList& modelKodlari)
{
    // deleted receipts count for nothing
    QHash<QString, double> out;
    // The average is weighted by quantity: 10 units for 100 and 30 units for 180 give 280 / 40 =
    // 7, not the mean of the two unit prices, 8.
    parcaParca(m_dm.DbBaglanti,
               QStringLiteral("Select d.modelkod, sum(d.miktar), sum(d.tl_tutar) From sss_hr_detmalgiris d "
                              "join sss_hr_basmalgiris b on b.hareketno=d.hareketno "
                              "Where d.modelkod in (%1) and coalesce(b.silindi, 0)=0 Group By d.modelkod"),
               modelKodlari, [&](const SqlQuery& q) {
                   // A total quantity of zero or below yields the price 0 instead of a division by
                   // zero or a negative price.
                   const double miktar = q.value(1).toDouble();
                   out.insert(q.value(0).toString().trimmed(), miktar > 0 ? q.value(2).toDouble() / miktar : 0.0);
               });
    return out;
}

double SiparisMalzemelerService::hmdMevcut(const QString& modelKod)
{
    // The code is sent as given but looked up trimmed, as the keys are. A code without movements
    // gives 0.
    return mevcutlar(QStringLiteral("modelkod"), {modelKod}).value(modelKod.trimmed());
}

double SiparisMalzemelerService::stokMevcut(const QString& stokKod)
{
    return mevcutlar(QStringLiteral("stokkod"), {stokKod}).value(stokKod.trimmed());
}

double SiparisMalzemelerService::hmdBf(const QString& modelKod)
{
    return ortalamaFiyatlar({modelKod}).value(modelKod.trimmed());
}

QList<SiparisMalzemesi> SiparisMalzemelerService::hesapla(qint64 siparisNo, const QString& modelKod, int flgOzelIcMal)
{
    struct Siparis {
        QString stok;
        double miktar;
    };
    QList<Siparis> siparisler;
    // Order rows (A, 5), (A, 5) and (A, 8) come back as two rows, which makes n below 2.
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select distinct stokkod, miktar from sss_hr_detsatissiparis "
                       "where hareketno=:hareketno and modelkod=:modelkod"));
    q.bind(QStringLiteral("hareketno"), siparisNo).bind(QStringLiteral("modelkod"), modelKod).exec();
    while (q.next())
        siparisler << Siparis{q.str(QStringLiteral("stokkod")).trimmed(), q.value(1).toDouble()};
    const double n = double(siparisler.size());

    QList<SiparisMalzemesi> out;
    QList<double> birimFiyatlar;
    // Prepared once and run again for each order row with a new binding.
    SqlQuery maliyet = m_dm.DbBaglanti.query(
        QStringLiteral("select kod, miktar, bf from sss_kr_stokmaliyet where stokkod=:stokkod"));
    QStringList stoklar, malzemeler;
    for (const Siparis& s : siparisler) {
        // A code ordered in two quantities yields two sets of result rows but is asked for only
        // once in the stock query.
        if (!stoklar.contains(s.stok))
            stoklar << s.stok;
        maliyet.clearBinds();
        maliyet.bind(QStringLiteral("stokkod"), s.stok).exec();
        while (maliyet.next()) {
            const QString kod = maliyet.str(QStringLiteral("kod")).trimmed();
            // A cost line without a material code has nothing to look up and gives no row.
            if (kod.isEmpty())
                continue;
            if (!malzemeler.contains(kod))
                malzemeler << kod;
            SiparisMalzemesi m;
            m.modelKod = s.stok;
            m.hamMadde = kod;
            // 5 ordered at 2.5 per unit need 12.5.
            m.ihtiyac = s.miktar * maliyet.value(1).toDouble();
            out << m;
            // Runs parallel to `out`: index i in both lists is the same cost line, so the two must
            // always be appended together.
            birimFiyatlar << maliyet.value(2).toDouble();
        }
    }
    // Past this point at least one order row exists, so the division by n below cannot be by zero.
    if (out.isEmpty())
        return out;
    const QHash<QString, double> stokMevcutlari = mevcutlar(QStringLiteral("stokkod"), stoklar);
    const QHash<QString, double> malzemeMevcutlari = mevcutlar(QStringLiteral("modelkod"), malzemeler);
    const QHash<QString, double> fiyatlar = flgOzelIcMal == 0 ? ortalamaFiyatlar(malzemeler) : QHash<QString, double>{};
    for (int i = 0; i < out.size(); ++i) {
        SiparisMalzemesi& m = out[i];
        m.mevcut = stokMevcutlari.value(m.modelKod);
        // A material stock of 300 with n = 2 shows as 150 on each of its rows.
        m.hMevcut = malzemeMevcutlari.value(m.hamMadde) / n;
        m.bf = flgOzelIcMal == 0 ? fiyatlar.value(m.hamMadde) : flgOzelIcMal == 1 ? birimFiyatlar.at(i) : 0.0;
    }
    return out;
}

void SiparisMalzemelerService::kaydet(qint64 siparisNo, const QList<SiparisMalzemesi>& satirlar)
{
    // Delete and inserts belong together: a failure between them must not leave the order with its
    // old rows gone and only part of the new ones written. An empty list just removes the old
    // rows.
    m_dm.writeTransaction([&] {
        m_dm.DbWrite.exec(QStringLiteral("delete from sss_pr_satissiparismalz where siparisno=:siparisno"),
                          {{QStringLiteral("siparisno"), siparisNo}});
        SqlQuery ins = m_dm.DbWrite.query(
            QStringLiteral("insert into sss_pr_satissiparismalz (siparisno, modelkod, mevcut, hammadde, hmevcut, ihtiyac,"
                           " birimfiyat) values (:siparisno, :modelkod, :mevcut, :hammadde, :hmevcut, :ihtiyac,"
                           " :birimfiyat)"));
        for (const SiparisMalzemesi& m : satirlar) {
            ins.clearBinds();
            ins.bind(QStringLiteral("siparisno"), siparisNo)
                .bind(QStringLiteral("modelkod"), m.modelKod)
                .bind(QStringLiteral("mevcut"), m.mevcut)
                .bind(QStringLiteral("hammadde"), m.hamMadde)
                .bind(QStringLiteral("hmevcut"), m.hMevcut)
                .bind(QStringLiteral("ihtiyac"), m.ihtiyac)
                .bind(QStringLiteral("birimfiyat"), m.bf)
                .exec();
        }
    });
}

} // namespace talvo
