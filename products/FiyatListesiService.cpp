/*
 * Moves whole price lists between the database and a grid table. adaylar and satirlar build a
 * query that differs for stock codes and models but keeps a fixed column order, which doldur turns
 * into rows. The grid comes back through kaydet, which compares it with the copy taken at loading
 * and writes the changed columns. fiyatAlanlari and fiyatKolonlari tie grid fields to table
 * columns by position, so loading and saving both depend on their order. Saving and deleting check
 * the user's right to an existing list themselves.
 */
#include "products/FiyatListesiService.h"

#include "core/KolonHaritasi.h"
#include "core/Sorgu.h"
#include "core/SqlText.h"
#include "platform/Format.h"

#include <QHash>
#include <QSet>
#include <cmath>

namespace talvo {

namespace {

const QString kTip = QStringLiteral("FIYATLISTESI");

QVariantList okuSatir(SqlQuery& q, int n)
{
    QVariantList v;
    v.reserve(n);
    for (int i = 0; i < n; ++i)
        v << q.value(i);
    return v;
}

// The header as read; the texts as stored.
using B = FiyatListesiBaslik;
const Kolon<B> kBaslikKolonlari[] = {
    {"listeno", &B::listeNo},
    {"aciklama", &B::aciklama, KolonBicimi::Ham},
    {"tarih", &B::tarih},
    {"saat", &B::saat},
    {"bastarih", &B::basTarih},
    {"bittarih", &B::bitTarih},
    {"parabirimi", &B::paraBirimi, KolonBicimi::Ham},
};

// NULL reads as 0, so kaydet sees no difference between an empty price and 0 and leaves such a
// column alone.
double sayi(const QVariant& v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}

} // namespace

// Paired with fiyatKolonlari by index: entry 1 is TL2 here and tl2 there. A new price needs an
// entry at the same place in both, and doldur and its queries count on seven.
const QStringList& FiyatListesiService::fiyatAlanlari()
{
    static const QStringList a{"TL1", "TL2", "USD", "EUR", "GBP", "KdvOran", "IskontoOran"};
    return a;
}

const QStringList& FiyatListesiService::fiyatKolonlari()
{
    static const QStringList a{"tl1", "tl2", "usd", "eur", "gbp", "kdvoran", "iskontooran"};
    return a;
}

void FiyatListesiService::tabloKur(MemTable& mt)
{
    mt.clearAll();
    mt.addField(QStringLiteral("Kod"));
    mt.addField(QStringLiteral("Unvan"));
    for (const QString& a : fiyatAlanlari())
        mt.addField(a, QMetaType(QMetaType::Double), QStringLiteral("###,##0.00"));
    for (int i = 1; i <= 5; ++i)
        mt.addField(QStringLiteral("Ok%1").arg(i));
}

QString FiyatListesiService::cinsKosulu(const QString& alias) const
{
    QStringList kodlar;
    // The two lists run in parallel; the shorter one sets the end, so a kind without a flag is
    // left out.
    for (qsizetype i = 0; i < m_dm.SLCinsList_Kod.size() && i < m_dm.SLCinsList_FlgSatilabilir.size(); ++i)
        if (m_dm.SLCinsList_FlgSatilabilir.at(i).trimmed() == QLatin1String("1"))
            kodlar << sqlQuote(m_dm.SLCinsList_Kod.at(i));
    // On an empty text adaylar and satirlar leave the condition out, so rows of every kind come
    // through.
    if (kodlar.isEmpty())
        return {};
    return QStringLiteral("(%1.cinskod in (%2))").arg(sqlIdentifier(alias), kodlar.join(u','));
}

int FiyatListesiService::listeNoOku(const QString& metin)
{
    if (metin.trimmed().isEmpty())
        throw FiyatListesiRet(QStringLiteral("ListeNo Giriniz!"), QStringLiteral("EdtListeNo"));
    return fmt::strToInt(metin.trimmed());
}

void FiyatListesiService::yetkiKontrol(int listeNo, const QString& alan)
{
    if (m_dm.KartYetkiVarMi(m_dm.glbKullaniciAdi, kTip, QString::number(listeNo)) != 1)
        throw FiyatListesiRet(QStringLiteral("%1 numaralı fiyat listesine yetkiniz yok.").arg(listeNo), alan);
}

std::optional<FiyatListesiBaslik> FiyatListesiService::baslik(int listeNo)
{
    SqlQuery q = sorgula(m_dm.DbBaglanti,
                         QStringLiteral("select listeno, aciklama, tarih, saat, bastarih, bittarih, parabirimi from sss_pr_basfiyatliste "
                                        "where listeno = :listeno"),
                         {{QStringLiteral("listeno"), listeNo}});
    if (!q.next())
        return std::nullopt;
    FiyatListesiBaslik b;
    kolonlariOku<FiyatListesiBaslik>(q, b, kBaslikKolonlari);
    return b;
}

QList<int> FiyatListesiService::listeNolari()
{
    QList<int> r;
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral("select listeno from sss_pr_basfiyatliste order by listeno"));
    q.exec();
    while (q.next())
        r << q.value(0).toInt();
    return r;
}

QList<int> FiyatListesiService::yetkiliListeNolari()
{
    // the rights compare texts (an empty card stands for "no list"): the number as text
    QList<int> r;
    // The inner select offers the number twice: as text for the rights filter and as stored for
    // the order, so that 9 still comes before 10.
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select b.listeno from (select listeno, cast(listeno as varchar(20)) as listenometin from "
                       "sss_pr_basfiyatliste) b where ") +
        m_dm.GetFiyatListesiKartFiltre(QStringLiteral("b.listenometin")) + QStringLiteral(" order by b.listeno"));
    q.exec();
    while (q.next())
        r << q.value(0).toInt();
    return r;
}

// Expects a query already executed. The rows are read to the end before mt is touched, so a read
// that fails leaves the old grid in place, and the total for the progress call is known from the
// start.
void FiyatListesiService::doldur(MemTable& mt, SqlQuery& q, bool fiyatli, const FiyatIlerleme& ilerleme)
{
    // columns: kod, unvan, [7 prices], ok1..ok5
    const int n = fiyatli ? 14 : 7;
    std::vector<QVariantList> okunan;
    while (q.next())
        okunan.push_back(okuSatir(q, n));
    tabloKur(mt);
    const int toplam = static_cast<int>(okunan.size());
    mt.beginUpdate();
    try {
        for (int i = 0; i < toplam; ++i) {
            const QVariantList& s = okunan[size_t(i)];
            QVariantList row{s[0].toString(), s[1].toString()};
            for (int f = 0; f < 7; ++f)
                row << (fiyatli ? sayi(s[2 + f]) : 0.0);
            // The ok fields follow the prices at index 9, or the name at index 2 when the query
            // has no prices.
            for (int k = 0; k < 5; ++k)
                row << s[(fiyatli ? 9 : 2) + k].toString();
            mt.appendRow(row);
            if (ilerleme && !ilerleme(i + 1, toplam))
                throw Abort();
        }
    } catch (...) {
        // Empties the table before endUpdate, so the bracket opened above is closed on the error
        // path too and no part of the run remains.
        mt.clear();
        mt.endUpdate();
        throw;
    }
    mt.endUpdate();
}

void FiyatListesiService::adaylar(MemTable& mt, bool model, const FiyatIlerleme& ilerleme)
{
    const QString cins = cinsKosulu(QStringLiteral("s"));
    const QString ve = cins.isEmpty() ? QString() : QStringLiteral(" and ") + cins;
    QString sql;
    // A model qualifies when at least one of its stock cards is of a sellable kind; exists keeps
    // it to one row however many cards match.
    if (model)
        sql = QStringLiteral("select m.modelkod, m.unvan, m.ok1, m.ok2, m.ok3, m.ok4, m.ok5 from sss_kr_modelkart m "
                             "where exists (select 1 from sss_kr_stokkart s where s.modelkod = m.modelkod%1) "
                             "order by m.modelkod")
                  .arg(ve);
    else
        sql = QStringLiteral("select s.stokkod, s.unvan, s.ok1, s.ok2, s.ok3, s.ok4, s.ok5 from sss_kr_stokkart s "
                             "where (1=1)%1 order by s.stokkod")
                  .arg(ve);
    SqlQuery q = m_dm.DbBaglanti.query(sql);
    q.exec();
    doldur(mt, q, false, ilerleme);
}

void FiyatListesiService::satirlar(MemTable& mt, int listeNo, bool model, const FiyatIlerleme& ilerleme)
{
    const QString cins = cinsKosulu(QStringLiteral("s"));
    const QString ve = cins.isEmpty() ? QString() : QStringLiteral(" and ") + cins;
    QString sql;
    // One row per model: each price takes the highest value among the model's cards in the list,
    // so cards at 10 and 12 show 12. The left join keeps a model code that has no model card, with
    // an empty name.
    if (model)
        sql = QStringLiteral(
                  "select s.modelkod, max(m.unvan), max(d.tl1), max(d.tl2), max(d.usd), max(d.eur), max(d.gbp), "
                  "max(d.kdvoran), max(d.iskontooran), max(m.ok1), max(m.ok2), max(m.ok3), max(m.ok4), max(m.ok5) "
                  "from sss_pr_detfiyatliste d join sss_kr_stokkart s on s.stokkod = d.kod "
                  "left join sss_kr_modelkart m on m.modelkod = s.modelkod "
                  "where d.listeno = :listeno and s.modelkod is not null%1 group by s.modelkod order by s.modelkod")
                  .arg(ve);
    else
        sql = QStringLiteral("select d.kod, s.unvan, d.tl1, d.tl2, d.usd, d.eur, d.gbp, d.kdvoran, d.iskontooran, "
                             "s.ok1, s.ok2, s.ok3, s.ok4, s.ok5 "
                             "from sss_pr_detfiyatliste d join sss_kr_stokkart s on s.stokkod = d.kod "
                             "where d.listeno = :listeno%1 order by d.kod")
                  .arg(ve);
    SqlQuery q = m_dm.DbBaglanti.query(sql);
    q.bind(QStringLiteral("listeno"), listeNo).exec();
    doldur(mt, q, true, ilerleme);
}

// Runs in three stages: checks that can refuse, one write transaction, and the refresh of the
// rights kept in memory. Within the transaction the header comes first, then for each row and
// stock card an optional copy of the stored line, an update of the changed columns, and an insert
// if that update met no line.
void FiyatListesiService::kaydet(const Kayit& k, const MemTable& mt, const MemTable* ilk,
                                 const FiyatIlerleme& ilerleme)
{
    const FiyatListesiBaslik& b = k.baslik;
    if (!b.basTarih.isValid())
        throw FiyatListesiRet(QStringLiteral("Başlangıç Tarihi Giriniz!"), QStringLiteral("DBasTarih"));
    if (!b.bitTarih.isValid())
        throw FiyatListesiRet(QStringLiteral("Bitiş Tarihi Giriniz!"), QStringLiteral("DBitTarih"));
    // Loaded from 5 and saved as 7 is a copy; a new list, with yuklenenListe 0, is not.
    const bool kopya = k.yuklenenListe != 0 && k.yuklenenListe != b.listeNo;
    // the target and, on a copy, the source are written or read only with the user's right
    if (baslik(b.listeNo))
        yetkiKontrol(b.listeNo);
    if (kopya)
        yetkiKontrol(k.yuklenenListe);

    // rows as loaded, by code: only what the user changed is written
    QHash<QString, int> ilkSira;
    if (ilk)
        for (int r = 0; r < ilk->rowCount(); ++r)
            ilkSira.insert(ilk->value(r, QStringLiteral("Kod")).toString(), r);
    const QStringList& alanlar = fiyatAlanlari();
    const QStringList& kolonlar = fiyatKolonlari();

    m_dm.writeTransaction([&] {
        DbConnection& w = m_dm.DbWrite;
        const QDate bugun = TDm::GetSqlDate();
        const QTime simdi = TDm::GetSqlTime();
        // Seconds are dropped: 14:35:48 is stored as 14:35.
        const QTime saat = QTime(b.saat.hour(), b.saat.minute(), 0);
        const QVariantMap ortak{{QStringLiteral("listeno"), b.listeNo},
                                {QStringLiteral("aciklama"), b.aciklama},
                                {QStringLiteral("tarih"), b.tarih},
                                {QStringLiteral("saat"), saat},
                                {QStringLiteral("bastarih"), b.basTarih},
                                {QStringLiteral("bittarih"), b.bitTarih},
                                {QStringLiteral("parabirimi"), b.paraBirimi},
                                {QStringLiteral("kullanici"), m_dm.glbKullaniciAdi},
                                {QStringLiteral("bugun"), bugun},
                                {QStringLiteral("simdi"), simdi}};
        // Update first, insert when no row was met: this serves new and existing lists alike and
        // leaves syskullanici, systarih and syssaat of an existing header as they were.
        const int guncellenen = w.exec(
            QStringLiteral("update sss_pr_basfiyatliste set aciklama = :aciklama, tarih = :tarih, saat = :saat, "
                           "bastarih = :bastarih, bittarih = :bittarih, parabirimi = :parabirimi, "
                           "sysupdkullanici = :kullanici, sysupdtarih = :bugun, sysupdsaat = :simdi "
                           "where listeno = :listeno"),
            ortak);
        if (guncellenen == 0)
            w.exec(QStringLiteral("insert into sss_pr_basfiyatliste (listeno, aciklama, tarih, saat, bastarih, bittarih, "
                                  "parabirimi, syskullanici, systarih, syssaat) values (:listeno, :aciklama, :tarih, "
                                  ":saat, :bastarih, :bittarih, :parabirimi, :kullanici, :bugun, :simdi)"),
                   ortak);

        // the stock cards of every model, read once
        QHash<QString, QStringList> modelStoklari;
        if (k.model) {
            SqlQuery s = w.query(QStringLiteral("select modelkod, stokkod from sss_kr_stokkart "
                                                "where modelkod is not null order by stokkod"));
            s.exec();
            while (s.next())
                modelStoklari[s.value(0).toString()] << s.value(1).toString();
        }
        SqlQuery ekle = w.query(QStringLiteral(
            "insert into sss_pr_detfiyatliste (listeno, kod, tl1, tl2, usd, eur, gbp, kdvoran, iskontooran) "
            "values (:listeno, :kod, :tl1, :tl2, :usd, :eur, :gbp, :kdvoran, :iskontooran)"));
        // Carries a stored line from the source list to the target. It is a merge because the
        // target may already hold the code; a code the source lacks yields no row and changes
        // nothing.
        SqlQuery tasi = w.query(QStringLiteral(
            "merge into sss_pr_detfiyatliste t using (select d.kod, d.stokkod, d.tl1, d.tl2, d.usd, d.eur, d.gbp, "
            "d.kdvoran, d.iskontooran from sss_pr_detfiyatliste d where d.listeno = :kaynak and d.kod = :kod) s "
            "on t.listeno = :hedef and t.kod = s.kod "
            "when matched then update set tl1 = s.tl1, tl2 = s.tl2, usd = s.usd, eur = s.eur, gbp = s.gbp, "
            "kdvoran = s.kdvoran, iskontooran = s.iskontooran "
            "when not matched then insert (listeno, kod, stokkod, tl1, tl2, usd, eur, gbp, kdvoran, iskontooran) "
            "values (:hedef, s.kod, s.stokkod, s.tl1, s.tl2, s.usd, s.eur, s.gbp, s.kdvoran, s.iskontooran)"));
        // one prepared update per set of changed columns
        QHash<QString, SqlQuery*> guncelle;
        // Owns the queries that the hash points to. Each sits behind its own unique_ptr, so its
        // address stays valid when the vector grows.
        std::vector<std::unique_ptr<SqlQuery>> sahip;
        const auto guncelleSorgusu = [&](const QStringList& degisen) -> SqlQuery& {
            const QString anahtar = degisen.join(u',');
            if (SqlQuery* q = guncelle.value(anahtar))
                return *q;
            QStringList set;
            for (const QString& c : degisen)
                set << c + QStringLiteral(" = :") + c;
            sahip.push_back(std::make_unique<SqlQuery>(w.query(
                QStringLiteral("update sss_pr_detfiyatliste set %1 where listeno = :listeno and kod = :kod")
                    .arg(set.join(QStringLiteral(", "))))));
            guncelle.insert(anahtar, sahip.back().get());
            return *sahip.back();
        };

        const int toplam = mt.rowCount();
        for (int r = 0; r < toplam; ++r) {
            const QString kod = mt.value(r, QStringLiteral("Kod")).toString();
            // A price changed for a model goes to each of its cards. A model without cards gives
            // an empty list, and nothing is written for it.
            const QStringList stoklar = k.model ? modelStoklari.value(kod) : QStringList{kod};
            const int ilkR = ilk ? ilkSira.value(kod, -1) : -1;
            QStringList degisen;
            // A row not found in ilk counts as changed in all seven columns. Otherwise the
            // comparison protects cards of one model that differ: with cards at 10 and 12 shown as
            // 12, editing to 15 sets both to 15, while leaving the 12 alone keeps 10 and 12.
            for (int f = 0; f < alanlar.size(); ++f) {
                const double yeni = sayi(mt.value(r, alanlar[f]));
                if (ilkR < 0 || yeni != sayi(ilk->value(ilkR, alanlar[f])))
                    degisen << kolonlar[f];
            }
            for (const QString& stok : stoklar) {
                // The copy has to come before the update below, which then replaces the changed
                // columns; the other way round the merge would overwrite the new prices with the
                // source's.
                if (kopya)
                    tasi.bind(QStringLiteral("hedef"), b.listeNo)
                        .bind(QStringLiteral("kaynak"), k.yuklenenListe)
                        .bind(QStringLiteral("kod"), stok)
                        .exec();
                if (degisen.isEmpty())
                    continue;
                SqlQuery& g = guncelleSorgusu(degisen);
                g.bind(QStringLiteral("listeno"), b.listeNo).bind(QStringLiteral("kod"), stok);
                for (const QString& c : degisen)
                    g.bind(c, sayi(mt.value(r, alanlar[kolonlar.indexOf(c)])));
                g.exec();
                // No line was met, so the code is new to this list: the insert then writes the
                // seven prices, unchanged ones included.
                if (g.rowsAffected() > 0)
                    continue;
                ekle.bind(QStringLiteral("listeno"), b.listeNo).bind(QStringLiteral("kod"), stok);
                for (int f = 0; f < alanlar.size(); ++f)
                    ekle.bind(kolonlar[f], sayi(mt.value(r, alanlar[f])));
                ekle.exec();
            }
            if (ilerleme && !ilerleme(r + 1, toplam))
                throw Abort();
        }
        m_dm.KartYetkilendirme(kTip, QString::number(b.listeNo));
    });
    const QString no = QString::number(b.listeNo);
    // Reached once the transaction has returned, so a failed save leaves the rights in memory
    // alone. The number is added if it is not there yet, and the filter text is built anew after
    // that.
    if (!m_dm.SLFiyatListesiYetki.contains(no))
        m_dm.SLFiyatListesiYetki << no;
    m_dm.FiyatListesiYetkim = m_dm.GetFiyatListesiKartFiltre(QStringLiteral("listeno"));
}

// The right is checked before anything is deleted; header and lines go in one transaction, so a
// failure between the two deletes does not leave lines without their header.
void FiyatListesiService::sil(int listeNo)
{
    yetkiKontrol(listeNo);
    m_dm.writeTransaction([&] {
        const QVariantMap p{{QStringLiteral("listeno"), listeNo}};
        m_dm.DbWrite.exec(QStringLiteral("delete from sss_pr_basfiyatliste where listeno = :listeno"), p);
        m_dm.DbWrite.exec(QStringLiteral("delete from sss_pr_detfiyatliste where listeno = :listeno"), p);
    });
}

} // namespace talvo
