// The model card's further actions' reads and writes (see the header).
#include "products/ModelKartIslemService.h"

#include "core/Dm.h"
#include "core/StokHareketTurleri.h"
#include "core/SqlText.h"
#include "platform/Errors.h"
#include "platform/MemTable.h"
#include "products/MaliyetSayfasi.h"

namespace talvo {

// Builds one like condition per comma-separated value. "A,B" first gives "( col like ('A')) or
// (col like ('B')) or ", with the last opening bracket written without its space. An empty pDeger
// still splits into one empty value, so the loop runs at least once and the result is a complete
// condition.
QString ModelKartIslemService::GetLikeHazirlama(const QString& pTabloAdi, const QString& pDeger)
{
    const QString kolon = sqlIdentifier(pTabloAdi);   // only a column name reaches the SQL
    const QStringList degerler = pDeger.split(u',');
    QString s;
    for (int i = 0; i < degerler.size(); ++i) {
        const bool son = i == degerler.size() - 1;
        s += (son ? QStringLiteral("(") : QStringLiteral("( ")) + kolon + QStringLiteral(" like (")
             + sqlQuote(degerler[i]) + QStringLiteral(")) or ");
    }
    // Drops the final "or " but keeps the space before it, which is why the finished text has two
    // spaces ahead of the closing bracket.
    s.chop(3);
    return QStringLiteral("( ") + s + QStringLiteral(" )");
}

// max yields null when no row matches, and toLongLong turns that into 0.
qint64 ModelKartIslemService::sonDikimNo(const QString& modelKod)
{
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("select max(hareketno) from tek_kr_dikim where modelkod = :model"),
                {{QStringLiteral("model"), modelKod}})
        .toLongLong();
}

qint64 ModelKartIslemService::ilkDikimNo(const QString& modelKod)
{
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("select first 1 hareketno from tek_kr_dikim where modelkod = :model"),
                {{QStringLiteral("model"), modelKod}})
        .toLongLong();
}

const QStringList& ModelKartIslemService::dikimTablolari()
{
    // Built once and returned by reference. These fixed names are placed straight into the SQL of
    // dikimBagla, since a table name cannot be bound as a parameter.
    static const QStringList t{QStringLiteral("sss_kr_dikimasorti"),    QStringLiteral("sss_kr_dikimbeden"),
                               QStringLiteral("sss_kr_dikimbedenadet"), QStringLiteral("sss_kr_dikimolcu"),
                               QStringLiteral("sss_kr_dikimvaryant"),   QStringLiteral("sss_kr_dikimvaryantdeger")};
    return t;
}

// Sets the number on every row of the model, whatever dikimid the row had before. The six updates
// are separate statements, so the caller's transaction is what keeps the tables in agreement.
void ModelKartIslemService::dikimBagla(const QString& modelKod, qint64 dikimId)
{
    for (const QString& tablo : dikimTablolari())
        m_dm.DbWrite.exec(QStringLiteral("update %1 set dikimid = :id where modelkod = :model").arg(tablo),
                          {{QStringLiteral("id"), dikimId}, {QStringLiteral("model"), modelKod}});
}

void ModelKartIslemService::ekYaz(const QString& modelKod, const QString& sutun, const QString& ad)
{
    // The column name goes into the statement as text, so it must be on this list; any other name
    // throws before either table is touched. A new attachment column has to be added here as well.
    static const QStringList izinli{QStringLiteral("epastal1"), QStringLiteral("epastal2"), QStringLiteral("edikim")};
    if (!izinli.contains(sutun))
        throw Error(QStringLiteral("Bilinmeyen ek: ") + sutun);
    // Both updates share these bindings because they differ only in the table name.
    const QVariantMap b{{QStringLiteral("ad"), ad}, {QStringLiteral("model"), modelKod}};
    for (const char* tablo : {"sss_kr_modelkart", "sss_kr_stokkart"})
        m_dm.DbWrite.exec(QStringLiteral("update %1 set %2 = :ad where modelkod = :model").arg(QString::fromLatin1(tablo), sutun), b);
}

// Four independent sums over one model. A sum without rows comes back null and is read as 0, so a
// new model shows zeros and not an error.
ModelSayilari ModelKartIslemService::sayilar(const QString& modelKod, const QString& kesimIstasyon)
{
    const QVariantMap m{{QStringLiteral("model"), modelKod}};
    const auto toplam = [&](const QString& sql, const QVariantMap& b) {
        return m_dm.DbBaglanti.scalar(sql, b).toDouble();
    };
    ModelSayilari s;
    s.uretim = toplam(QStringLiteral("select sum(d.bmiktar) from tek_hr_deturetimemri d join tek_hr_basuretimemri b "
                                     "on b.uretimemrino = d.uretimemrino where d.modelkod = :model and b.silindi = 0"),
                      m);
    // The station is bound on a copy because the other three statements have no :ist parameter.
    QVariantMap k = m;
    k.insert(QStringLiteral("ist"), kesimIstasyon);
    s.kesim = kesimIstasyon.isEmpty()
                  ? 0
                  : toplam(QStringLiteral("select sum(d.bmiktar) from tek_hr_detistasyonhareket d "
                                          "join tek_hr_basistasyonhareket b on b.hareketno = d.hareketno "
                                          "where d.modelkod = :model and b.silindi = 0 and b.istasyonno = :ist"),
                           k);
    // every receipt of the model from outside: from production, goods receipts and purchases,
    // less purchase returns (a goods receipt alone once showed 0 here beside its sale)
    s.giris = toplam(QStringLiteral("select sum(girenmiktar - cikanmiktar) from sss_v_stokhareket where modelkod = :model and")
                         + stokGrupKosulu(StokGrup::Alislar, QStringLiteral("tabloadi")),
                     m);
    // The signs are the reverse of the receipts above: 50 out and 3 back in count as 47 sold.
    s.satis = toplam(QStringLiteral("select sum(cikanmiktar - girenmiktar) from sss_v_stokhareket where modelkod = :model and")
                         + stokGrupKosulu(StokGrup::Satislar, QStringLiteral("tabloadi")),
                     m);
    return s;
}

QString ModelKartIslemService::hesapAramaSql(const QString& kokHesaplar)
{
    // Uses TDm's condition builder, not the one of the same name in this class, which matches
    // whole values only. The condition is inserted by a single arg call, so percent signs inside
    // it are not taken for placeholders.
    return QStringLiteral("select hesapno, unvan from om_kr_hesapplani where flgalt = 1 and aktif = 1 and %1")
        .arg(TDm::GetLikeHazirlama(QStringLiteral("hesapno"), kokHesaplar));
}

// Only an empty kind together with tariheGore gives all models by design date. An empty kind
// without it gives the models that have no kind, since coalesce makes null equal to ''. With a
// kind given, the order is by code whichever flag is passed.
QStringList ModelKartIslemService::modelKodlari(const QString& cinsKod, bool tariheGore)
{
    QStringList l;
    SqlQuery q = m_dm.DbBaglanti.query(
        tariheGore && cinsKod.isEmpty()
            ? QStringLiteral("select modelkod from sss_kr_modelkart order by tasarimtarihi")
            : QStringLiteral("select modelkod from sss_kr_modelkart where coalesce(cinskod, '') = :cins order by modelkod"));
    // Repeats the condition that chose the statement, because only the second one has :cins to
    // bind. The two must change together.
    if (!(tariheGore && cinsKod.isEmpty()))
        q.bind(QStringLiteral("cins"), cinsKod);
    q.exec();
    while (q.next())
        l << q.value(0).toString();
    return l;
}

// ---- copying -------------------------------------------------------------------------------

bool ModelKartIslemService::numuneOku(const QString& numuneKod, NumuneKart& n)
{
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select unvan, resim, resim2, resim3, resim4, mal_toptutar_0, mal_toptutar_1, mal_toptutar_2 "
                       "from sss_kr_numunekart where modelkod = :kod"));
    // Without a matching card the method returns false before writing to n, so the caller's values
    // stay as they were.
    q.bind(QStringLiteral("kod"), numuneKod).exec();
    if (!q.next())
        return false;
    n.unvan = q.value(0).toString();
    // Values are read by position: column 0 is the name, 1 to 4 the pictures and 5 to 7 the
    // totals. A column added to the select shifts these offsets.
    for (int i = 0; i < 4; ++i)
        n.resim[i] = q.value(1 + i).toString();
    for (int i = 0; i < 3; ++i)
        n.toptutar[i] = q.value(5 + i).toDouble();
    return true;
}

// An empty sample code leaves the page untouched. Otherwise the line groups are read first, then
// the stations in sirano order.
void ModelKartIslemService::KayitOkuMaliyetNumune(const QString& pKalemKod, const QString& cinsKod, MaliyetSayfasi& m)
{
    if (pKalemKod.isEmpty())
        return;
    // The callback adds the name from column 5 of the query that gruplariOku runs; lines of type G
    // are left without that step.
    m.gruplariOku(m_dm.DbBaglanti, QStringLiteral("sss_kr_numunemaliyet"), QString(), pKalemKod, cinsKod,
                  [](const QString& tip, MemTable* t, int r, const SqlQuery& q) {
                      if (tip != QLatin1String("G"))
                          t->setValue(r, QStringLiteral("Unvan"), q.value(5).toString());
                  });
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "select sirano, istasyonkod, pb, tutar, vfason from sss_kr_numuneistasyon where modelkod = :kod order by sirano"));
    q.bind(QStringLiteral("kod"), pKalemKod).exec();
    m.istasyonlariDoldur(q);
}

// Adds up the amounts per currency over the four groups and the stations, then writes each sum and
// its value at the given rate. With 100 TL and 10 USD at 30, the rows become 100 and 100, 10 and
// 300, 0 and 0.
void ModelKartIslemService::toplamAlisKuruyla(MaliyetSayfasi& m, double alisUsd, double alisEur)
{
    // The position in this list is also the index into toplam and kur and the row in the totals
    // grid, so all four must keep the same order.
    const QStringList pbler{QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR")};
    double toplam[3] = {0, 0, 0};
    const auto ekle = [&](const MemTable* t) {
        for (int r = 0; r < t->rowCount(); ++r) {
            const int i = pbler.indexOf(t->value(r, QStringLiteral("PB")).toString().trimmed());
            // A currency outside the list, or an empty one, gives -1 and its amount is left out of
            // the totals.
            if (i >= 0)
                toplam[i] += t->value(r, QStringLiteral("Tutar")).toDouble();
        }
    };
    for (int g = 0; g < 4; ++g)
        ekle(m.grupAt(g));
    ekle(m.mtIstasyon);
    const double kur[3] = {1, alisUsd, alisEur};
    MemTable* t = m.mtToplam;
    t->beginUpdate();
    // Three existing rows are taken to be in the TL, USD, EUR order and only their amounts change;
    // any other count rebuilds the grid.
    if (t->rowCount() != 3) {
        t->clear();
        for (const QString& pb : pbler)
            t->appendRow(QVariantList{pb, 0.0, 0.0});
    }
    for (int i = 0; i < 3; ++i) {
        t->setValue(i, QStringLiteral("Tutar"), toplam[i]);
        t->setValue(i, QStringLiteral("DTutar"), toplam[i] * kur[i]);
    }
    t->endUpdate();
}

} // namespace talvo
