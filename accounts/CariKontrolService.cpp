/*
 * Compares the ledger rows of om_hr_carihareket with the documents they came from, one kind of
 * document at a time. turler() describes the kinds, and the helpers build their queries from that
 * description, so both checks share the same code. cariToFis scans live rows first and then marks
 * the orphans in one write transaction; fisToCari starts from deleted rows and only reads. A
 * cancel travels as an Abort thrown by the helper ilerle.
 */
#include "accounts/CariKontrolService.h"

#include "core/Dm.h"
#include "core/MuhasebeKaydi.h"
#include "platform/Errors.h"

#include <QDateTime>

namespace talvo {

namespace {

QString s(const char* t)
{
    return QString::fromUtf8(t);
}

CariKontrolTuru tur(const char* silinen, const char* silinmeyen, QStringList kelimeler, QStringList tablolar,
                    const char* noKolonu, const char* sonuc, const char* noEtiketi, const char* etiket)
{
    // Fills the texts, words and tables; the flags that make a kind special are set afterwards in
    // turler().
    CariKontrolTuru t;
    t.silinenMetni = s(silinen);
    t.silinmeyenMetni = s(silinmeyen);
    t.kelimeler = std::move(kelimeler);
    t.tablolar = std::move(tablolar);
    t.noKolonu = s(noKolonu);
    t.sonucKelimesi = s(sonuc);
    t.noEtiketi = s(noEtiketi);
    t.etiketMetni = s(etiket);
    return t;
}

// The ledger rows of a kind: live or deleted, the kind's words, a source number.
QString taramaSql(const CariKontrolTuru& t, int silindi)
{
    QStringList kelimeler;
    // The words go into the statement as quoted text, giving for example in
    // ('KASATAHSIL','KASATEDIYE'), so a word in turler() must not contain an apostrophe. A null
    // originid fails the <> test and stays out just like '0'.
    for (const QString& k : t.kelimeler)
        kelimeler << QLatin1Char('\'') + k + QLatin1Char('\'');
    QString sql = QStringLiteral("select hareketno, originid, origintablo from om_hr_carihareket where silindi=%1 "
                                 "and origintablo in (%2) and originid<>'0'")
                      .arg(silindi)
                      .arg(kelimeler.join(QLatin1Char(',')));
    // Without coalesce a null carino or aciklama would make the "not like" unknown, and the row
    // would drop out of the scan.
    if (t.faturaIstisnalari)
        sql += QStringLiteral(" and coalesce(carino,'') not like '%KAPALI%' and coalesce(aciklama,'') not like "
                              "'%Satis Eklentisi%'");
    return sql + QStringLiteral(" order by hareketno");
}

// "select 1 from A where no=:no [and silindi=:s] union all select 1 from B ..."
QString kaynakSql(const CariKontrolTuru& t, bool silindiSarti)
{
    // A kind with two tables gets one branch for each, and a hit in either is enough. The branches
    // use the same parameter names, so the caller supplies one value for each name.
    QStringList parcalar;
    for (const QString& tablo : t.tablolar)
        parcalar << QStringLiteral("select 1 from %1 where %2=:no%3")
                        .arg(tablo, t.noKolonu, silindiSarti ? QStringLiteral(" and silindi=:silindi") : QString());
    return parcalar.join(QStringLiteral(" union all "));
}

struct Satir {
    qint64 hareketNo = 0;
    QString originId, originTablo;
};

QList<Satir> tara(DbConnection& db, const CariKontrolTuru& t, int silindi)
{
    // Reads the whole result before anything is checked: the total for the progress bar is then
    // known, and this query is finished when the lookups for the single rows start.
    QList<Satir> satirlar;
    SqlQuery q = db.query(taramaSql(t, silindi));
    q.exec();
    while (q.next())
        satirlar.append({q.value(0).toLongLong(), q.value(1).toString().trimmed(), q.value(2).toString()});
    return satirlar;
}

// Whether the source document of the kind with this number is there in the asked state
// (for card collections: there at all).
bool kaynakVar(DbConnection& db, const CariKontrolTuru& t, const QString& originId, int silindi)
{
    QVariant no = originId;
    // Kinds with numeric document numbers get the text converted before binding. An originid such
    // as "A17" cannot be converted and counts as not found; the other kinds bind the text as it
    // is.
    if (t.sayisalNo) {
        bool ok = false;
        const qint64 n = originId.toLongLong(&ok);
        if (!ok)
            return false;   // no document can carry that number
        no = n;
    }
    QVariantMap b{{QStringLiteral("no"), no}};
    // Must go with the second argument of kaynakSql below: the parameter is bound exactly when the
    // statement contains it.
    if (!t.silmeIsaretsiz)
        b.insert(QStringLiteral("silindi"), silindi);
    return db.scalar(kaynakSql(t, !t.silmeIsaretsiz), b).isValid();
}

// A live ledger row of the kind whose document is deleted (card collections: gone).
bool yetim(DbConnection& db, const CariKontrolTuru& t, const QString& originId)
{
    // For most kinds the document must be there and marked deleted. If number 500 is in none of
    // the tables, the answer is false and the ledger row is left alone. For card collections the
    // missing document itself is the sign, and the 0 passed along is not used.
    return t.silmeIsaretsiz ? !kaynakVar(db, t, originId, 0) : kaynakVar(db, t, originId, 1);
}

void ilerle(const CariKontrolService::Ilerleme& i, int konum, int toplam)
{
    // Leaves through all loops of the caller at once. Without a callback the run cannot be
    // cancelled.
    if (i.adim && !i.adim(konum, toplam))
        throw Abort();
}

} // namespace

const QList<CariKontrolTuru>& CariKontrolService::turler()
{
    // Built on the first call and kept, so references to its entries stay valid. The position of a
    // kind is its row in the form's list, its value in secili and the number in the result lines;
    // putting a new kind in between would shift them all.
    static const QList<CariKontrolTuru> t = [] {
        QList<CariKontrolTuru> l;
        l << tur("Fatura İşlemlerinde Silinen Var Mı?", "Fatura İşlemlerinde Silinmeyen Var Mı?",
                 {QStringLiteral("AlisIade"), QStringLiteral("Istasyon"), QStringLiteral("MalGiris"),
                  QStringLiteral("SATIS"), QStringLiteral("SevkIade"), QStringLiteral("Uretim"), QStringLiteral("Sevk"),
                  QStringLiteral("Fire"), QStringLiteral("Nakil"), QStringLiteral("NakilIade")},
                 {QStringLiteral("om_hr_basfatura")}, "sistemno", "Fatura Fiş ", " - FaturaSistemNo : ",
                 ". Cari - Fatura Kontrolleri Yapılıyor...");
        // Flags go to l.last(), so they have to be set before the next kind is added.
        l.last().faturaIstisnalari = true;
        l << tur("Kredi Kartı İşlemlerinde Silinen Var Mı?", "Kredi Kartı İşlemlerinde Silinmeyen Var Mı?",
                 {QStringLiteral("KREDIKARTI")}, {QStringLiteral("om_hr_baskkodeme")}, "islemno", "KrediKartı Fiş ",
                 " - KKİşlemNo : ", ". Cari - KrediKartı Kontrolleri Yapılıyor...");
        // The table of this kind is queried without a silindi condition, and its number is bound
        // as text.
        l.last().silmeIsaretsiz = true;
        l.last().sayisalNo = false;
        l << tur("Kasa İşlemlerinde Silinen Var Mı?", "Kasa İşlemlerinde Silinmeyen Var Mı?",
                 {QStringLiteral("KASATAHSIL"), QStringLiteral("KASATEDIYE")},
                 {QStringLiteral("om_hr_baskasatahsil"), QStringLiteral("om_hr_baskasatediye")}, "hareketno",
                 "Kasa Fiş ", " - KasaHareketNo : ", ". Cari - Kasa Kontrolleri Yapılıyor...");
        l << tur("Banka İşlemlerinde Silinen Var Mı?", "Banka İşlemlerinde Silinmeyen Var Mı?",
                 {QStringLiteral("HAVALETAHSIL"), QStringLiteral("HAVALETEDIYE")},
                 {QStringLiteral("om_hr_bashavaletahsil"), QStringLiteral("om_hr_bashavaletediye")}, "hareketno",
                 "Banka Fiş ", " - HavaleHareketNo : ", ". Cari - Banka Kontrolleri Yapılıyor...");
        l << tur("Çek İşlemlerinde Silinen Var Mı?", "Çek İşlemlerinde Silinmeyen Var Mı?",
                 {QStringLiteral("CEKALIM"), QStringLiteral("CEKKESIM"), QStringLiteral("CEKCIRO"),
                  QStringLiteral("CEKIADE"), QStringLiteral("CEKCARIIADE")},
                 {QStringLiteral("om_hr_bascek")}, "bordrono", "Çek Fiş ", " - ÇekBordroNo : ",
                 ". Cari - Çek Kontrolleri Yapılıyor...");
        l << tur("Senet İşlemlerinde Silinen Var Mı?", "Senet İşlemlerinde Silinmeyen Var Mı?",
                 {QStringLiteral("SENETALIM"), QStringLiteral("SENETKESIM"), QStringLiteral("SENETCIRO"),
                  QStringLiteral("SENETIADE"), QStringLiteral("SENETCARIIADE")},
                 {QStringLiteral("om_hr_bassenet")}, "bordrono", "Senet Fiş ", " - SenetBordroNo : ",
                 ". Cari - Senet Kontrolleri Yapılıyor...");
        l << tur("Mahsup İşlemlerinde Silinen Var Mı?", "Mahsup İşlemlerinde Silinmeyen Var Mı?",
                 {QStringLiteral("SERBEST")}, {QStringLiteral("om_hr_basmahsup")}, "hareketno", "Mahsup Fiş ",
                 " - MahsupHareketNo : ", ". Cari - Mahsup Kontrolleri Yapılıyor...");
        return l;
    }();
    return t;
}

QStringList CariKontrolService::cariToFis(const QList<int>& secili, const Ilerleme& ilerleme)
{
    // The scan reads outside any write: other workstations' saves are not held up by it, and
    // a cancel during it leaves nothing to undo. Only the few orphans are marked, together.
    QList<QPair<int, QList<Satir>>> yetimler;
    for (int i : secili) {
        // The values of secili must be positions in turler(), 0 to 6.
        const CariKontrolTuru& t = turler().at(i);
        // For position 2 the label reads "2. Cari - Kasa Kontrolleri Yapılıyor...".
        if (ilerleme.etiket)
            ilerleme.etiket(QString::number(i) + t.etiketMetni);
        const QList<Satir> tarananlar = tara(m_dm.DbBaglanti, t, 0);
        QList<Satir> bulunan;
        for (int k = 0; k < tarananlar.size(); ++k) {
            ilerle(ilerleme, k, static_cast<int>(tarananlar.size()));
            if (yetim(m_dm.DbBaglanti, t, tarananlar.at(k).originId))
                bulunan << tarananlar.at(k);
        }
        // Fills the bar and gives a last chance to cancel. After the last kind no further progress
        // call follows, so the marking below is not interrupted by a cancel.
        ilerle(ilerleme, static_cast<int>(tarananlar.size()), static_cast<int>(tarananlar.size()));
        yetimler.append({i, bulunan});
    }
    QStringList satirlar;
    m_dm.writeTransaction([&] {
        satirlar.clear();   // a retried run starts over
        const QDate gun = TDm::GetSqlDate();
        // Taken once per transaction run, so all rows marked together carry the same time.
        const QDateTime an(gun, TDm::GetSqlTime());
        for (const auto& [i, bulunan] : std::as_const(yetimler)) {
            const CariKontrolTuru& t = turler().at(i);
            int sayi = 0;
            for (const Satir& r : bulunan) {
                // the document may have come back since the scan
                if (!yetim(m_dm.DbWrite, t, r.originId))
                    continue;
                // Lines and count grow only after a row has really been marked, so the report
                // agrees with what was written.
                const int n = defterSatirlariniSil(m_dm, {r.hareketNo}, QString(), false, an);
                if (n == 0)
                    continue;   // marked by another workstation meanwhile
                satirlar << t.sonucKelimesi + QString::number(i) + QStringLiteral(" - CariHareketNo : ")
                                + QString::number(r.hareketNo);
                ++sayi;
            }
            // Closes a kind that had hits: three marked rows at position 2 give "Kasa Fiş 2.
            // Kontrolün Hata Sayısı := 3". A kind without hits adds no line.
            if (sayi > 0)
                satirlar << t.sonucKelimesi + QString::number(i) + QStringLiteral(". Kontrolün Hata Sayısı := ")
                                + QString::number(sayi);
        }
    });
    return satirlar;
}

QStringList CariKontrolService::fisToCari(const QList<int>& secili, const Ilerleme& ilerleme)
{
    QStringList satirlar;
    DbConnection& db = m_dm.DbBaglanti;
    for (int i : secili) {
        const CariKontrolTuru& t = turler().at(i);
        if (ilerleme.etiket)
            ilerleme.etiket(QString::number(i) + t.etiketMetni);
        // Starts from deleted ledger rows; the two tests below keep those whose document is live
        // and has no live ledger row.
        const QList<Satir> tarananlar = tara(db, t, 1);
        int sayi = 0;
        for (int k = 0; k < tarananlar.size(); ++k) {
            ilerle(ilerleme, k, static_cast<int>(tarananlar.size()));
            const Satir& r = tarananlar.at(k);
            if (!kaynakVar(db, t, r.originId, 0))
                continue;
            // A deleted row may have a live one beside it for the same document, and then nothing
            // is missing. The document is identified by origintablo and originid together, since a
            // number alone may occur in several kinds.
            const bool canliSatir =
                db.scalar(QStringLiteral("select 1 From OM_HR_carihareket Where origintablo=:origintablo and "
                                         "originid=:id and silindi=0"),
                          {{QStringLiteral("origintablo"), r.originTablo}, {QStringLiteral("id"), r.originId}})
                    .isValid();
            if (canliSatir)
                continue;
            // Counts ledger rows, not documents, and starts again at 1 for the next kind. A line
            // reads "1 / CariHareketNo : 812 - KasaHareketNo : 45 - Hareket : KASATAHSIL".
            ++sayi;
            satirlar << QString::number(sayi) + QStringLiteral(" / CariHareketNo : ") + QString::number(r.hareketNo)
                            + t.noEtiketi + r.originId + QStringLiteral(" - Hareket : ") + r.originTablo;
        }
        // Also reached when the scan found no rows; a cancel here discards the lines gathered so
        // far, because the exception leaves before they are returned.
        ilerle(ilerleme, static_cast<int>(tarananlar.size()), static_cast<int>(tarananlar.size()));
        if (sayi > 0)
            satirlar << t.sonucKelimesi + QString::number(i) + QStringLiteral(". Kontrolün Hata Sayısı := ")
                            + QString::number(sayi);
    }
    return satirlar;
}

} // namespace talvo
