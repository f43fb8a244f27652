/*
 * Moves the kinds, their attributes and their stations between the database and three grid tables,
 * checks edited rows and deletes single entries. Reads go through DbBaglanti, writes through
 * DbWrite inside writeTransaction. Each of the three saves first runs its own check and throws the
 * returned message, so a refused grid leaves the tables untouched. The kinds save only adds rows,
 * while the attribute and station saves empty their table and write the grid back. Adding or
 * deleting a kind also refills the shared kind list of TDm, which later checks consult.
 */
#include "products/CinsService.h"

#include "core/Dm.h"
#include "platform/MemTable.h"
#include "platform/SqlStatement.h"
#include "products/NitelikOrtak.h"

#include <QSet>

namespace talvo {

using namespace nitelik;

namespace {

const QString kCinsKod = QStringLiteral("CinsKod");
// Holds the kind's code, not its title: the attribute and station queries put cinskod into this
// field and the saves write it back as cinskod.
const QString kCinsAdi = QStringLiteral("CinsAdi");
// the code a row was read with: a stored kind keeps its code
const QString kKayitliKod = QStringLiteral("KayitliKod");

// Key for the duplicate checks, blind to letter case. The separator keeps the two parts apart:
// without it "AB" with "C" and "A" with "BC" would give the same key.
QString anahtar(const QString& a, const QString& b = {})
{
    return a.toUpper() + QChar(0x1f) + b.toUpper();
}

} // namespace

void CinsService::cinsTablosu(MemTable& mtcins)
{
    // The field order must match the column order of the select in cinsleriOku, since the rows are
    // filled by position. The same holds for the other two tables and their queries.
    alanlariKur(mtcins, {{kCinsKod, QMetaType::QString},
                         {QStringLiteral("Unvan"), QMetaType::QString},
                         {QStringLiteral("barkodayrac"), QMetaType::Int},
                         {kKayitliKod, QMetaType::QString}});
}

void CinsService::nitelikTablosu(MemTable& mtNitelik)
{
    alanlariKur(mtNitelik, {{kCinsAdi, QMetaType::QString},
                            {QStringLiteral("NitelikNo"), QMetaType::Int},
                            {QStringLiteral("NitelikAdi"), QMetaType::QString},
                            {QStringLiteral("NitelikUnvan"), QMetaType::QString}});
}

void CinsService::istasyonTablosu(MemTable& mtIstasyon)
{
    alanlariKur(mtIstasyon, {{kCinsAdi, QMetaType::QString},
                             {QStringLiteral("IstasyonNo"), QMetaType::Int},
                             {QStringLiteral("IstasyonAdi"), QMetaType::QString}});
}

void CinsService::cinsleriOku(MemTable& mtcins)
{
    cinsTablosu(mtcins);
    // cinskod is selected twice: the first copy is the editable code, the last one fills
    // KayitliKod, against which cinsKontrol detects a changed code.
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral("select cinskod, unvan, barkodayrac, cinskod from sss_kr_cins"));
    q.exec();
    satirlariEkle(mtcins, q);
}

void CinsService::nitelikleriOku(MemTable& mtNitelik)
{
    nitelikTablosu(mtNitelik);
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select cinskod, nitelikno, nitelikkod, unvan from sss_kr_cinsnitelik"));
    q.exec();
    satirlariEkle(mtNitelik, q);
}

void CinsService::istasyonlariOku(MemTable& mtIstasyon)
{
    istasyonTablosu(mtIstasyon);
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral("select cinskod, istasyonno, istasyon from tek_pr_istasyon"));
    q.exec();
    satirlariEkle(mtIstasyon, q);
}

QStringList CinsService::cinsKodlari()
{
    return firstColumn(m_dm.DbBaglanti, QStringLiteral("select cinskod from sss_kr_cins"));
}

bool CinsService::cinsKayitli(const QString& kod)
{
    // The list in memory answers first and saves a query. A code not found there may still have
    // been stored elsewhere since the list was filled, so the database has the last word.
    for (const QString& k : m_dm.SLCinsList_Kod)
        if (k.compare(kod, Qt::CaseInsensitive) == 0)
            return true;
    return m_dm.DbBaglanti
               .scalar(QStringLiteral("select count(*) from sss_kr_cins where upper(cinskod) = upper(:kod)"),
                       {{QStringLiteral("kod"), kod}})
               .toInt() > 0;
}

QString CinsService::cinsKontrol(const MemTable& mtcins)
{
    QSet<QString> yeni;
    for (int r = 0; r < mtcins.rowCount(); ++r) {
        const QString kod = metin(mtcins, r, kCinsKod);
        const QString kayitli = metin(mtcins, r, kKayitliKod);
        // Compared with letter case, so changing "Abc" to "ABC" on a stored kind is refused too.
        // The test stands before the skip of empty codes, otherwise clearing the code of a stored
        // kind would pass unnoticed.
        if (!kayitli.isEmpty() && kod != kayitli)
            return QStringLiteral("Kayıtlı cinsin kodu değiştirilemez: \"%1\"").arg(kayitli);
        if (kod.isEmpty() || cinsKayitli(kod))
            continue;
        // Only codes that are not stored yet get this far. With "abc" in one new row and "ABC" in
        // a later one, the second finds the key "ABC" already in the set and is refused.
        if (yeni.contains(kod.toUpper()))
            return QStringLiteral("\"%1\" cins kodu birden fazla satırda var! Cinsler kaydedilmedi.").arg(kod);
        yeni.insert(kod.toUpper());
        // The result is dropped on purpose: the save converts the same field again for its insert,
        // and a conversion that throws does so here, before the transaction begins.
        tamSayi(mtcins, r, QStringLiteral("barkodayrac"));
    }
    return {};
}

int CinsService::cinsleriKaydet(const MemTable& mtcins)
{
    const QString hata = cinsKontrol(mtcins);
    if (!hata.isEmpty())
        throw Error(hata);
    int eklenen = 0;
    m_dm.writeTransaction([&] {
        // The count restarts with the body, so a body run a second time would not add to the count
        // of the first.
        eklenen = 0;
        for (int r = 0; r < mtcins.rowCount(); ++r) {
            const QString kod = metin(mtcins, r, kCinsKod);
            if (kod.isEmpty())
                continue;
            // written only when no kind has the code, also one stored meanwhile elsewhere
            const int n = m_dm.DbWrite.exec(
                QStringLiteral("insert into sss_kr_cins (cinskod, unvan, barkodayrac, flg_barkod, sonbarkod) "
                               "select :kod, :unvan, :ayrac, 0, 0 from rdb$database where not exists "
                               "(select 1 from sss_kr_cins c where upper(c.cinskod) = upper(:kod))"),
                {{QStringLiteral("kod"), kod},
                 {QStringLiteral("unvan"), metin(mtcins, r, QStringLiteral("Unvan"))},
                 {QStringLiteral("ayrac"), tamSayi(mtcins, r, QStringLiteral("barkodayrac"))}});
            // No row was inserted because the code already exists. Stored kinds shown in the grid
            // end here as well, so changes to their title or barkodayrac are not written by this
            // save.
            if (n == 0)
                continue;
            ++eklenen;
            // The counter row carries the kind's code in tabloadi and starts at 0. It shares the
            // transaction with the kind's own insert.
            m_dm.DbWrite.exec(QStringLiteral("insert into referanslar (tabloadi, referans, aciklama) "
                                             "select :kod, 0, '' from rdb$database where not exists "
                                             "(select 1 from referanslar r where r.tabloadi = :kod)"),
                              {{QStringLiteral("kod"), kod}});
        }
    });
    // Runs after the transaction, so that the refilled list holds the new kinds, and is skipped
    // when nothing was added.
    if (eklenen > 0)
        m_dm.FillCinsList();
    return eklenen;
}

QString CinsService::nitelikKontrol(const MemTable& mtNitelik)
{
    const QStringList kodlar = cinsKodlari();
    // Both sets use keys that begin with the kind, so a number or name may recur in another kind.
    // Rows (A, 1, X) and (B, 1, X) pass together; a further row (A, 1, Y) is refused for its
    // number.
    QSet<QString> numaralar, adlar;
    for (int r = 0; r < mtNitelik.rowCount(); ++r) {
        const QString ad = metin(mtNitelik, r, QStringLiteral("NitelikAdi"));
        if (ad.isEmpty())
            continue;
        const QString cins = metin(mtNitelik, r, kCinsAdi);
        // This lookup respects letter case, unlike the duplicate keys: a row naming "abc" is
        // refused when the kind is stored as "ABC".
        if (!kodlar.contains(cins))
            return QStringLiteral("\"%1\" niteliğinin cinsi \"%2\" tanımlı değil!").arg(ad, cins);
        const int no = tamSayi(mtNitelik, r, QStringLiteral("NitelikNo"));
        // The range follows the five attribute columns of the stock card that nitelikKolonu names.
        if (no < 1 || no > 5)
            return QStringLiteral("%1 cinsinin \"%2\" niteliğinin numarası 1 ile 5 arasında olmalıdır!").arg(cins, ad);
        if (numaralar.contains(anahtar(cins, QString::number(no))))
            return QStringLiteral("%1 cinsinde %2 numaralı nitelik birden fazla!").arg(cins).arg(no);
        if (adlar.contains(anahtar(cins, ad)))
            return QStringLiteral("%1 cinsinde \"%2\" niteliği birden fazla!").arg(cins, ad);
        numaralar.insert(anahtar(cins, QString::number(no)));
        adlar.insert(anahtar(cins, ad));
    }
    return {};
}

void CinsService::nitelikleriKaydet(const MemTable& mtNitelik)
{
    const QString hata = nitelikKontrol(mtNitelik);
    if (!hata.isEmpty())
        throw Error(hata);
    m_dm.writeTransaction([&] {
        // Clears the attributes of all kinds, not just the edited ones, so the caller must pass
        // the complete list. Rows left out or without a name are gone afterwards, and an empty
        // table removes every attribute. Delete and inserts share one transaction.
        m_dm.DbWrite.exec(QStringLiteral("delete from sss_kr_cinsnitelik"));
        for (int r = 0; r < mtNitelik.rowCount(); ++r) {
            const QString ad = metin(mtNitelik, r, QStringLiteral("NitelikAdi"));
            if (ad.isEmpty())
                continue;
            m_dm.DbWrite.exec(QStringLiteral("insert into sss_kr_cinsnitelik (cinskod, nitelikkod, unvan, nitelikno) "
                                             "values (:cins, :kod, :unvan, :no)"),
                              {{QStringLiteral("cins"), metin(mtNitelik, r, kCinsAdi)},
                               {QStringLiteral("kod"), ad},
                               {QStringLiteral("unvan"), metin(mtNitelik, r, QStringLiteral("NitelikUnvan"))},
                               {QStringLiteral("no"), tamSayi(mtNitelik, r, QStringLiteral("NitelikNo"))}});
        }
    });
}

QString CinsService::istasyonKontrol(const MemTable& mtIstasyon)
{
    const QStringList kodlar = cinsKodlari();
    QSet<QString> adlar;
    for (int r = 0; r < mtIstasyon.rowCount(); ++r) {
        const QString ad = metin(mtIstasyon, r, QStringLiteral("IstasyonAdi"));
        if (ad.isEmpty())
            continue;
        const QString cins = metin(mtIstasyon, r, kCinsAdi);
        if (!kodlar.contains(cins))
            return QStringLiteral("\"%1\" istasyonunun cinsi \"%2\" tanımlı değil!").arg(ad, cins);
        // Only the name has to be unique within a kind; station numbers are checked neither for
        // range nor for repeats.
        if (adlar.contains(anahtar(cins, ad)))
            return QStringLiteral("%1 cinsinde \"%2\" istasyonu birden fazla!").arg(cins, ad);
        adlar.insert(anahtar(cins, ad));
        // Converted only to let a failing conversion surface before istasyonlariKaydet starts
        // deleting.
        tamSayi(mtIstasyon, r, QStringLiteral("IstasyonNo"));
    }
    return {};
}

void CinsService::istasyonlariKaydet(const MemTable& mtIstasyon)
{
    const QString hata = istasyonKontrol(mtIstasyon);
    if (!hata.isEmpty())
        throw Error(hata);
    m_dm.writeTransaction([&] {
        // As with the attributes, the whole table is replaced, so mtIstasyon must hold the
        // stations of every kind and not a filtered part.
        m_dm.DbWrite.exec(QStringLiteral("delete from tek_pr_istasyon"));
        for (int r = 0; r < mtIstasyon.rowCount(); ++r) {
            const QString ad = metin(mtIstasyon, r, QStringLiteral("IstasyonAdi"));
            if (ad.isEmpty())
                continue;
            m_dm.DbWrite.exec(QStringLiteral("insert into tek_pr_istasyon (cinskod, istasyon, istasyonno) "
                                             "values (:cins, :ad, :no)"),
                              {{QStringLiteral("cins"), metin(mtIstasyon, r, kCinsAdi)},
                               {QStringLiteral("ad"), ad},
                               {QStringLiteral("no"), tamSayi(mtIstasyon, r, QStringLiteral("IstasyonNo"))}});
        }
    });
}

bool CinsService::cinsHareketli(const QString& cinskod)
{
    // the view takes a line's kind from its stock card: asking by the kind's cards lets
    // each branch of the view use its stock-code index
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("select first 1 1 from sss_kr_stokkart sk where sk.cinskod = :cins and exists "
                               "(select 1 from sss_v_stokmiktar v where v.stokkod = sk.stokkod)"),
                {{QStringLiteral("cins"), cinskod}})
        .isValid();
}

QString CinsService::nitelikKolonu(int nitelikNo)
{
    static const QStringList kolonlar{QStringLiteral("nitelikveri1"), QStringLiteral("nitelikveri2"),
                                      QStringLiteral("nitelikveri3"), QStringLiteral("nitelikveri4"),
                                      QStringLiteral("nitelikveri5")};
    // Numbers count from 1 and the list from 0: number 3 takes index 2 and gives "nitelikveri3",
    // while 0 and 6 throw.
    if (nitelikNo < 1 || nitelikNo > kolonlar.size())
        throw Error(QStringLiteral("Nitelik numarası 1 ile 5 arasında olmalıdır: %1").arg(nitelikNo));
    return kolonlar.at(nitelikNo - 1);
}

bool CinsService::nitelikKullanimda(const QString& cinskod, int nitelikNo)
{
    // Tested before the query is built, because nitelikKolonu would throw for such a number and
    // this question is to be answered with false.
    if (nitelikNo < 1 || nitelikNo > 5)
        return false;
    // A column name cannot be a bound parameter, so it is placed in the text; it can only be one
    // of nitelikKolonu's five fixed names. A null column does not count as use, since comparing
    // null is never true in SQL.
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("select first 1 1 from sss_kr_stokkart where cinskod = :cins and %1 <> ''")
                    .arg(nitelikKolonu(nitelikNo)),
                {{QStringLiteral("cins"), cinskod}})
        .isValid();
}

// Does not ask cinsHareketli itself; a caller that must keep kinds with movements asks before
// calling. The code has to match with its letter case.
void CinsService::cinsSil(const QString& cinskod)
{
    m_dm.writeTransaction([&] {
        m_dm.DbWrite.exec(QStringLiteral("delete from sss_kr_cins where cinskod = :cins"),
                          {{QStringLiteral("cins"), cinskod}});
    });
    // Refilled after the deletion, otherwise cinsKayitli would still find the code in the list and
    // cinsKontrol would treat a new row with it as stored.
    m_dm.FillCinsList();
}

// Finds the attribute by its code, not its number, and leaves the values in the stock cards alone.
// nitelikKullanimda has to be asked beforehand if those matter.
void CinsService::nitelikSil(const QString& cinskod, const QString& nitelikkod)
{
    m_dm.writeTransaction([&] {
        m_dm.DbWrite.exec(QStringLiteral("delete from sss_kr_cinsnitelik where cinskod = :cins and nitelikkod = :kod"),
                          {{QStringLiteral("cins"), cinskod}, {QStringLiteral("kod"), nitelikkod}});
    });
}

// Both the kind and the station name are needed, as the same name may exist in several kinds.
void CinsService::istasyonSil(const QString& cinskod, const QString& istasyon)
{
    m_dm.writeTransaction([&] {
        m_dm.DbWrite.exec(QStringLiteral("delete from tek_pr_istasyon where cinskod = :cins and istasyon = :ad"),
                          {{QStringLiteral("cins"), cinskod}, {QStringLiteral("ad"), istasyon}});
    });
}

} // namespace talvo
