/*
 * Loads carry-over ledger rows into a memory table and later writes the ticked ones back with new
 * amounts, or marks them deleted. oku fills the table the user edits; kaydet and sil read that
 * table again, pick rows by Onay and address each by CariNo and HareketNo. Both collect and check
 * the ticked rows before they open the write transaction, so a refused row leaves the ledger
 * untouched. The rights condition in CariYetkim filters the reading and is tested again for each
 * account about to be changed.
 */
#include "accounts/DevirDuzeltmeService.h"

#include "core/Dm.h"
#include "core/MuhasebeKaydi.h"
#include "platform/Errors.h"
#include "platform/MemTable.h"

#include <QDateTime>

namespace talvo {

namespace {

// The position is the currency's index in the rate array of cevir and in the four-column results,
// so this order must stay in step with both.
const QStringList kPb{QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR"), QStringLiteral("GBP")};

bool isaretli(const MemTable& mt, int r)
{
    return mt.value(r, QStringLiteral("Onay")).toBool();
}

} // namespace

// Does nothing on a table that already has fields, so the screen can prepare its table early and
// oku can call this again without doubling the columns.
void DevirDuzeltmeService::alanlar(MemTable& mt)
{
    if (mt.fieldCount() > 0)
        return;
    mt.addField(QStringLiteral("Onay"), QMetaType(QMetaType::Bool));
    mt.addField(QStringLiteral("Tarih"), QMetaType(QMetaType::QDate), QStringLiteral("dd.mm.yyyy"));
    mt.addField(QStringLiteral("HareketNo"), QMetaType(QMetaType::LongLong));
    mt.addField(QStringLiteral("CariNo"));
    mt.addField(QStringLiteral("CariUnvan"));
    mt.addField(QStringLiteral("ParaBirimi"));
    for (const char* a : {"Borc", "Alacak"})
        mt.addField(QString::fromLatin1(a), QMetaType(QMetaType::Double), QStringLiteral("###,##0.00"));
    for (const char* a : {"KurUsd", "KurEur", "KurGbp"})
        mt.addField(QString::fromLatin1(a), QMetaType(QMetaType::Double), QStringLiteral("###,##0.0000"));
}

// The first letter of the account number chooses the ledger group and the rest is the card number:
// "M1001" looks for card 1001 under 120, "S1001" under 320. The left join keeps a ledger row whose
// card is not found, with an empty name. The rights condition is put around the whole select
// because kartno exists there only as an alias. The values are read by position, so the select
// list and the field order of alanlar must change together.
void DevirDuzeltmeService::oku(const QString& cariNo, const QString& aciklama, MemTable& mt)
{
    // the name straight from the card by its key: the view's account number has no index
    QString sql = QStringLiteral(
        "select ch.tarih, ch.hareketno, ch.carino as kartno, k.unvan, ch.parabirimi, ch.borc, ch.alacak, ch.kur1, "
        "ch.kur2, ch.kur3 from om_hr_carihareket ch left join om_kr_mskart k on k.kebir = "
        "iif(ch.carino starting with 'M', '120', iif(ch.carino starting with 'S', '320', '')) and "
        "k.kartno = substring(ch.carino from 2) where ch.silindi = 0 ");
    QVariantMap p;
    // The description alone decides: when it is empty, cariNo is ignored and the text is built
    // from the open period, "2024" giving "2024 DEVRİ".
    if (aciklama.isEmpty()) {
        sql += QStringLiteral("and ch.aciklama = :aciklama");
        p.insert(QStringLiteral("aciklama"), m_dm.glbFirmadonem + QStringLiteral(" DEVRİ"));
    } else {
        sql += QStringLiteral("and ch.carino = :cari and ch.aciklama = :aciklama");
        p.insert(QStringLiteral("cari"), cariNo);
        p.insert(QStringLiteral("aciklama"), aciklama);
    }
    // the session's rights condition is written on "kartno"
    if (const QString yetki = m_dm.CariYetkim.trimmed(); !yetki.isEmpty())
        sql = QStringLiteral("select * from (") + sql + QStringLiteral(") where (") + yetki + u')';
    SqlQuery q = m_dm.DbBaglanti.query(sql);
    q.bindAll(p).exec();
    QList<QVariantList> satirlar;
    while (q.next())
        satirlar.append({false, q.value(0).toDate(), q.value(1).toLongLong(), q.value(2).toString(),
                         q.value(3).toString(), q.value(4).toString().trimmed(), q.value(5).toDouble(),
                         q.value(6).toDouble(), q.value(7).toDouble(), q.value(8).toDouble(), q.value(9).toDouble()});
    alanlar(mt);
    mt.replaceRows(satirlar);
}

// With rates USD 30, EUR 40 and GBP 50, 100 USD has index 1 and gives 100*30/1 = 3000 TL, 100 USD,
// 100*30/40 = 75 EUR and 100*30/50 = 60 GBP.
std::array<double, 4> DevirDuzeltmeService::cevir(const QString& pb, double a, double usd, double eur, double gbp)
{
    const qsizetype i = kPb.indexOf(pb);
    if (i < 0)
        throw Error(QStringLiteral("Para birimi TL, USD, EUR veya GBP olmalıdır: \"%1\"").arg(pb));
    // All three rates are divisors whatever the row's currency, so even a TL row needs every one
    // of them.
    if (usd == 0 || eur == 0 || gbp == 0)
        throw Error(QStringLiteral("Kurlar sıfır olamaz (USD %1, EUR %2, GBP %3).").arg(usd).arg(eur).arg(gbp));
    // TL per unit of each currency; a column is the amount times its rate over the column's
    const double kur[4] = {1, usd, eur, gbp};
    std::array<double, 4> s{};
    // The row's own currency takes the amount as it is, which keeps rounding of the multiply and
    // divide out of it.
    for (int c = 0; c < 4; ++c)
        s[c] = c == i ? a : a * kur[i] / kur[c];
    return s;
}

// Tests the rights condition on one account number without reading a card: rdb$database has a
// single row, so the inner select yields just this number as kartno and the count is 1 or 0. An
// empty condition means no restriction.
void DevirDuzeltmeService::yetkiDenetle(const QString& cariNo)
{
    const QString yetki = m_dm.CariYetkim.trimmed();
    if (yetki.isEmpty())
        return;
    const QVariant n = m_dm.DbBaglanti.scalar(
        QStringLiteral("select count(*) from (select cast(:k as varchar(30)) as kartno from rdb$database) where (") +
            yetki + u')',
        {{QStringLiteral("k"), cariNo}});
    if (n.toInt() == 0)
        throw Error(QStringLiteral("%1 hesabına yetkiniz bulunmamaktadır.").arg(cariNo));
}

// Converts and checks all ticked rows in a first pass and writes in a second. With three ticked
// rows and a zero rate on the third, the first two are not written either.
int DevirDuzeltmeService::kaydet(const MemTable& mt)
{
    struct Satir {
        QString cari;
        qint64 no;
        double borc, alacak, u, e, g;
        std::array<double, 4> db, da;
    };
    QList<Satir> liste;
    for (int r = 0; r < mt.rowCount(); ++r) {
        if (!isaretli(mt, r))
            continue;
        Satir s{mt.value(r, QStringLiteral("CariNo")).toString(), mt.value(r, QStringLiteral("HareketNo")).toLongLong(),
                mt.value(r, QStringLiteral("Borc")).toDouble(), mt.value(r, QStringLiteral("Alacak")).toDouble(),
                mt.value(r, QStringLiteral("KurUsd")).toDouble(), mt.value(r, QStringLiteral("KurEur")).toDouble(),
                mt.value(r, QStringLiteral("KurGbp")).toDouble(), {}, {}};
        const QString pb = mt.value(r, QStringLiteral("ParaBirimi")).toString();
        try {
            s.db = cevir(pb, s.borc, s.u, s.e, s.g);
            s.da = cevir(pb, s.alacak, s.u, s.e, s.g);
        } catch (const Error& e) {
            // cevir knows only the amount and rates, so the account and row number are added here
            // for the user to find the row.
            throw Error(QStringLiteral("%1 / %2: %3").arg(s.cari).arg(s.no).arg(e.message()));
        }
        yetkiDenetle(s.cari);
        liste << s;
    }
    if (liste.isEmpty())
        return 0;
    m_dm.writeTransaction([&] {
        for (const Satir& s : liste) {
            DevirDuzeltmesi d;
            d.cariNo = s.cari;
            d.hareketNo = s.no;
            d.borc = s.borc;
            d.alacak = s.alacak;
            d.kurUsd = s.u;
            d.kurEur = s.e;
            d.kurGbp = s.g;
            // Debit and credit are handed over in the column order of cevir: TL, USD, EUR, GBP.
            for (int c = 0; c < 4; ++c) {
                d.dBorc[c] = s.db[c];
                d.dAlacak[c] = s.da[c];
            }
            devirDuzelt(m_dm, d);
        }
    });
    return int(liste.size());
}

// The result counts the ticked rows; which of them are still valid is told only through hala,
// which is appended to and not cleared.
int DevirDuzeltmeService::sil(const MemTable& mt, QStringList* hala)
{
    QList<std::pair<QString, qint64>> liste;
    for (int r = 0; r < mt.rowCount(); ++r)
        if (isaretli(mt, r)) {
            liste.append({mt.value(r, QStringLiteral("CariNo")).toString(),
                          mt.value(r, QStringLiteral("HareketNo")).toLongLong()});
            yetkiDenetle(liste.last().first);
        }
    if (liste.isEmpty())
        return 0;
    // Taken once, so all rows of one deletion carry the same time.
    const QDateTime simdi = QDateTime::currentDateTime();
    m_dm.writeTransaction([&] {
        for (const auto& [cari, no] : liste)
            defterSatirlariniSil(m_dm, {no}, cari, true, simdi);
    });
    // Looks again after the transaction has ended, since the deletion itself reports nothing back
    // here for a row that stayed.
    if (hala)
        for (const auto& [cari, no] : liste)
            if (m_dm.DbBaglanti
                    .scalar(QStringLiteral("select count(*) from om_hr_carihareket where carino = :cari and "
                                           "hareketno = :no and silindi = 0"),
                            {{QStringLiteral("cari"), cari}, {QStringLiteral("no"), no}})
                    .toInt() > 0)
                *hala << QStringLiteral("%1 / %2").arg(cari).arg(no);
    return int(liste.size());
}

} // namespace talvo
