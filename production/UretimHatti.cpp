/*
 * Keeps the books between production lines: it turns line references into text and back, checks
 * quantities, and moves amounts in and out of source lines with conditional SQL updates. al,
 * geriVer, kaynakArtir and degistir all end in tasi, which picks one of four statements, runs it,
 * and lets neden explain the refusal when no row matched. The statements and the set of touched
 * headers belong to one write transaction and are dropped when tasi sees another. Numbering,
 * claiming and soft deletion of document headers work on the same DbWrite connection.
 */
#include "production/UretimHatti.h"

#include "core/Dm.h"
#include "core/Sorgu.h"
#include "platform/Format.h"
#include "stock/movements/StokBelgesi.h"

#include <QHash>
#include <cmath>

namespace talvo {

QString UretimHatti::referans(QChar tur, qint64 belgeNo, int satirNo)
{
    // The padding below fills but does not cut: 100000000 would come out with nine digits, make
    // the text 16 characters long and shift the line number away from where coz reads it.
    if (belgeNo < 0 || belgeNo > 99999999 || satirNo < 0 || satirNo > 9999)
        throw UretimRed(QStringLiteral("Belge No %1, Satır %2 üretim referansına sığmıyor!").arg(belgeNo).arg(satirNo));
    return QStringLiteral("%1-%2-%3")
        .arg(tur)
        .arg(belgeNo, 8, 10, QLatin1Char('0'))
        .arg(satirNo, 4, 10, QLatin1Char('0'));
}

// Surrounding blanks and a lower-case letter are accepted, so " u-00000012-0003 " gives U, 12 and
// 3. The letter itself is not judged here; tasi and uretimEmriNo test `tur` themselves.
std::optional<HatReferansi> UretimHatti::coz(const QString& referans)
{
    const QString r = referans.trimmed();
    // One letter, a dash, eight digits, a dash and four digits make 15, with the dashes at indexes
    // 1 and 10. The size is tested first so that at() stays inside the text.
    if (r.size() != 15 || r.at(1) != u'-' || r.at(10) != u'-')
        return std::nullopt;
    bool ok1 = false, ok2 = false;
    HatReferansi h;
    h.tur = r.at(0).toUpper();
    h.belgeNo = r.mid(2, 8).toLongLong(&ok1);
    h.satirNo = r.mid(11, 4).toInt(&ok2);
    if (!ok1 || !ok2)
        return std::nullopt;
    return h;
}

QString UretimHatti::uretimEmriNo(const QString& referans)
{
    const auto h = coz(referans);
    // The digits are cut from the text and not printed from `belgeNo`, which keeps the leading
    // zeros: "U-00000012-0003" gives "00000012", not "12".
    return h && h->tur == u'U' ? referans.trimmed().mid(2, 8) : QString();
}

QString UretimHatti::miktarYazi(double miktar)
{
    return fmt::formatFloat(QStringLiteral("###,##0.###"), miktar);
}

void UretimHatti::miktarKontrol(double miktar, const QString& alan)
{
    if (miktar < -kPay)
        throw UretimRed(QStringLiteral("Miktar Alanı 0 dan Küçük Olamaz!"), alan);
    // The negated comparison also refuses NaN, which would slip through `miktar <= kPay`. Amounts
    // from -0.0005 to 0.0005 count as empty.
    if (!(miktar > kPay))
        throw UretimRed(QStringLiteral("Miktar Boş Olamaz"), alan);
}

void UretimHatti::tutulanKontrol(const QString& referans, double miktar, double tutulan)
{
    if (az(miktar, tutulan))
        throw UretimRed(kTutulan.arg(referans.trimmed()), QStringLiteral("dbgTV"));
}

void UretimHatti::al(const QString& kaynak, double bmiktar, double firemiktar)
{
    tasi(kaynak, true, bmiktar, firemiktar);
}

void UretimHatti::geriVer(const QString& kaynak, double bmiktar, double firemiktar)
{
    tasi(kaynak, false, bmiktar, firemiktar);
}

void UretimHatti::kaynakArtir(const QString& kaynak, double bmiktar, double firemiktar)
{
    // Giving back first frees room for the take. On a line of 10 that is fully passed on, -2 and 3
    // fail but -2 and 2 work: 2 go back from `bmiktar`, then 2 are taken as waste. Two zeros do
    // nothing, and the reference is then not checked either.
    if (bmiktar < 0 || firemiktar < 0)
        geriVer(kaynak, std::max(0.0, -bmiktar), std::max(0.0, -firemiktar));
    if (bmiktar > 0 || firemiktar > 0)
        al(kaynak, std::max(0.0, bmiktar), std::max(0.0, firemiktar));
}

QList<UretimHatti::Alinan> UretimHatti::farklar(const QList<Alinan>& eski, const QList<Alinan>& yeni)
{
    QList<Alinan> out;   // the sources in the order first named
    QHash<QString, qsizetype> yer;
    const auto ekle = [&](const QList<Alinan>& satirlar, double isaret) {
        for (const Alinan& a : satirlar) {
            // Trimmed, so that one source written with and without blanks is summed as one; lines
            // that name no source take no part.
            const QString k = a.kaynak.trimmed();
            if (k.isEmpty())
                continue;
            // `yer` holds positions in `out`, not pointers, because append may move the elements.
            auto it = yer.constFind(k);
            if (it == yer.cend()) {
                it = yer.insert(k, out.size());
                out.append({k, 0});
            }
            out[*it].miktar += isaret * a.miktar;
        }
    };
    ekle(eski, -1);
    ekle(yeni, 1);
    // Sums of doubles can leave a tiny remainder where nothing changed, so the test is against
    // kPay and not against 0.
    out.removeIf([](const Alinan& a) { return std::abs(a.miktar) <= kPay; });
    return out;
}

void UretimHatti::degistir(const QList<Alinan>& eski, const QList<Alinan>& yeni, bool fire,
                           const std::function<void()>& arada)
{
    // The sign decides the direction: with A 5 and B 2 before and A 3 and B 4 now, A is -2 and is
    // given back in the first loop, B is +2 and is taken in the second.
    const QList<Alinan> fark = farklar(eski, yeni);
    for (const Alinan& f : fark)
        if (f.miktar < 0)
            tasi(f.kaynak, false, fire ? 0 : -f.miktar, fire ? -f.miktar : 0);
    if (arada)
        arada();
    for (const Alinan& f : fark)
        if (f.miktar > 0)
            tasi(f.kaynak, true, fire ? 0 : f.miktar, fire ? f.miktar : 0);
}

void UretimHatti::tasi(const QString& kaynak, bool alma, double bmiktar, double firemiktar)
{
    const auto h = coz(kaynak);
    if (!h || (h->tur != u'U' && h->tur != u'I'))
        throw UretimRed(kBulunamadi.arg(kaynak.trimmed()));
    const bool emir = h->tur == u'U';
    // The order line's statements have no waste parameter, so a waste amount let through here
    // would be lost without a message.
    if (emir && firemiktar != 0)
        throw UretimRed(QStringLiteral("%1 Üretim Emri Satırına Fire Yazılamaz!").arg(kaynak.trimmed()));
    // A negative take would lower `bmiktar` through the statement that only checks the upper
    // limit, and so get past the floor that a give-back has to respect.
    if (bmiktar < 0 || firemiktar < 0)
        throw Error(QStringLiteral("Kaynak satırına eksi miktar taşınamaz: %1").arg(kaynak.trimmed()));
    // A header counts as touched only while its lock lasts, so the set must be emptied with the
    // transaction; a leftover entry would make tasi skip the header update in the next one.
    if (m_islem != m_dm.DbWrite.activeTransaction()) {
        m_islem = m_dm.DbWrite.activeTransaction();
        for (auto& tur : m_satir)
            for (auto& q : tur)
                q.reset();
        for (auto& q : m_baslik)
            q.reset();
        m_dokunulan.clear();
    }
    // A take leaves the line's `miktar` covering what it passed on and wasted, and counts only
    // on a live document; a give-back leaves neither quantity below 0, whatever the document.
    std::optional<SqlQuery>& satir = m_satir[emir ? 0 : 1][alma ? 0 : 1];
    if (!satir) {
        // QString::number writes a decimal point whatever the user's locale, as SQL needs. With
        // kPay in the condition, a line of 10 with 7 passed on lets 3 through (0 > -0.0005) and
        // refuses 3.001 (-0.001).
        const QString pay = QString::number(kPay);
        QString sql;
        if (emir && alma)
            sql = QStringLiteral("Update tek_hr_deturetimemri d Set bmiktar=coalesce(bmiktar, 0)+:bm Where "
                                 "d.uretimemrino=:no and d.sirano=:sira and coalesce(d.miktar, 0)-coalesce(d.bmiktar, "
                                 "0)-:bm>-%1 and exists (Select 1 From tek_hr_basuretimemri b Where "
                                 "b.uretimemrino=d.uretimemrino and coalesce(b.silindi, 0)=0)")
                      .arg(pay);
        else if (emir)
            sql = QStringLiteral("Update tek_hr_deturetimemri Set bmiktar=coalesce(bmiktar, 0)-:bm Where "
                                 "uretimemrino=:no and sirano=:sira and coalesce(bmiktar, 0)-:bm>-%1")
                      .arg(pay);
        else if (alma)
            sql = QStringLiteral("Update tek_hr_detistasyonhareket d Set bmiktar=coalesce(bmiktar, 0)+:bm, "
                                 "firemiktar=coalesce(firemiktar, 0)+:fm Where d.hareketno=:no and d.sirano=:sira and "
                                 "coalesce(d.miktar, 0)-coalesce(d.bmiktar, 0)-coalesce(d.firemiktar, 0)-:bm-:fm>-%1 "
                                 "and exists (Select 1 From tek_hr_basistasyonhareket b Where b.hareketno=d.hareketno "
                                 "and coalesce(b.silindi, 0)=0)")
                      .arg(pay);
        else
            sql = QStringLiteral("Update tek_hr_detistasyonhareket Set bmiktar=coalesce(bmiktar, 0)-:bm, "
                                 "firemiktar=coalesce(firemiktar, 0)-:fm Where hareketno=:no and sirano=:sira and "
                                 "coalesce(bmiktar, 0)-:bm>-%1 and coalesce(firemiktar, 0)-:fm>-%1")
                      .arg(pay);
        satir.emplace(m_dm.DbWrite.query(sql));
    }
    // The statement is reused by later calls in the transaction, so the values of the previous
    // line are cleared before the new ones are bound.
    satir->clearBinds();
    satir->bind(QStringLiteral("no"), h->belgeNo).bind(QStringLiteral("sira"), h->satirNo).bind(QStringLiteral("bm"), bmiktar);
    if (!emir)
        satir->bind(QStringLiteral("fm"), firemiktar);
    // No row updated means that the line is not there or its condition did not hold. neden finds
    // out which and throws, so the header below is reached only after a successful move.
    if (satir->exec().rowsAffected() != 1)
        neden(kaynak, *h, alma, bmiktar);
    // the header once per transaction: its row stays locked to the end of it
    const QString anahtar = QString(h->tur) + QString::number(h->belgeNo);
    if (m_dokunulan.contains(anahtar))
        return;
    m_dokunulan.insert(anahtar);
    std::optional<SqlQuery>& bas = m_baslik[emir ? 0 : 1];
    if (!bas)
        bas.emplace(m_dm.DbWrite.query(
            emir ? QStringLiteral("Update tek_hr_basuretimemri Set aciklama=aciklama Where uretimemrino=:no")
                 : QStringLiteral("Update tek_hr_basistasyonhareket Set aciklama=aciklama Where hareketno=:no")));
    bas->clearBinds();
    bas->bind(QStringLiteral("no"), h->belgeNo).exec();
}

// Reads the line again and turns the refusal into a message. For a give-back of 3 from a line with
// `bmiktar` 2 it names 2; if `bmiktar` covers the amount, the waste was what fell short and `fm`
// is named.
void UretimHatti::neden(const QString& kaynak, const HatReferansi& h, bool alma, double bmiktar)
{
    // read in the same transaction: what the refused statement saw
    const bool emir = h.tur == u'U';
    SqlQuery q = sorgula(
        m_dm.DbWrite,
        emir ? QStringLiteral("Select coalesce(d.miktar, 0), coalesce(d.bmiktar, 0), 0, coalesce(b.silindi, 0) From "
                              "tek_hr_deturetimemri d Left Join tek_hr_basuretimemri b On "
                              "b.uretimemrino=d.uretimemrino Where d.uretimemrino=:no and d.sirano=:sira")
             : QStringLiteral("Select coalesce(d.miktar, 0), coalesce(d.bmiktar, 0), coalesce(d.firemiktar, 0), "
                              "coalesce(b.silindi, 0) From tek_hr_detistasyonhareket d Left Join "
                              "tek_hr_basistasyonhareket b On b.hareketno=d.hareketno Where d.hareketno=:no and "
                              "d.sirano=:sira"),
        {{QStringLiteral("no"), h.belgeNo}, {QStringLiteral("sira"), h.satirNo}});
    const QString r = kaynak.trimmed();
    // A deleted document is reported as not found for a take only; the give-back statements do not
    // look at `silindi`.
    if (!q.next() || (alma && q.value(3).toInt() != 0))
        throw UretimRed(kBulunamadi.arg(r));
    const double miktar = q.value(0).toDouble(), bm = q.value(1).toDouble(), fm = q.value(2).toDouble();
    if (alma)
        throw UretimRed(kYetersiz.arg(r, miktarYazi(miktar - bm - fm)));
    // the quantity that would have gone below 0
    throw UretimRed(kGeriVerilemez.arg(r, miktarYazi(az(bm, bmiktar) ? bm : fm)));
}

// Asks the counter first and searches the tables only if that number is taken. With 5 from the
// counter and 5, 6 and 8 in use, the candidates are 7 (after 6) and 9 (after 8), and Min picks 7.
qint64 UretimHatti::bosNumaraAl(const QString& sayac, std::initializer_list<NumaraKolonu> tablolar)
{
    const qint64 no = m_dm.HareketNoAl(sayac);
    QStringList parcalar;
    // Table and column names cannot be bound as parameters, so they are written into the text; the
    // number itself is bound as :no.
    for (const NumaraKolonu& t : tablolar)
        parcalar << QStringLiteral("Select %1 As n From %2").arg(QLatin1String(t.kolon), QLatin1String(t.tablo));
    const QString kullanilan = parcalar.join(QStringLiteral(" Union "));
    const QVariantMap b{{QStringLiteral("no"), no}};
    if (!m_dm.DbWrite.scalar(QStringLiteral("Select First 1 1 From (%1) u Where u.n=:no").arg(kullanilan), b).isValid())
        return no;
    // the first number after a run of taken ones
    const qint64 bos = m_dm.DbWrite
                           .scalar(QStringLiteral("With u As (%1) Select Min(a.n + 1) From u a Where a.n >= :no "
                                                  "and not exists (Select 1 From u x Where x.n = a.n + 1)")
                                       .arg(kullanilan),
                                   b)
                           .toLongLong();
    m_dm.HareketNoGuncelle(sayac, bos);
    return bos;
}

void UretimHatti::sahiplen(const QString& basTablo, const QString& noKolonu, qint64 no, qint64 degisiklikNo,
                           BelgeTalebi t)
{
    // A refusal handler supplied by the caller is kept; this one fills in only when there is none.
    if (!t.red)
        t.red = [](const QString& m) { throw UretimRed(m); };
    belgeyiSahiplen(m_dm.DbWrite,
                    {basTablo, QStringLiteral("%1=:no").arg(noKolonu), {{QStringLiteral("no"), no}},
                     QStringLiteral("coalesce(silindi, 0)=0")},
                    degisiklikNo, t);
}

void UretimHatti::yumusakSil(const QString& basTablo, const QString& noKolonu, qint64 no, qint64 degisiklikNo,
                             const QString& logTablo, BelgeTalebi t)
{
    // Date and time are read once, so the header row and the deletion log carry the same moment.
    const QDate bugun = TDm::GetSqlDate();
    const QTime simdi = TDm::GetSqlTime();
    t.set = QStringLiteral("silindi=1, deluser=:deluser, deldate=:deldate, deltime=:deltime");
    t.degerler.insert(QStringLiteral("deluser"), m_dm.glbKullaniciAdi);
    t.degerler.insert(QStringLiteral("deldate"), bugun);
    t.degerler.insert(QStringLiteral("deltime"), simdi);
    // The claim comes before the log, so a claim that throws leaves no log entry behind.
    sahiplen(basTablo, noKolonu, no, degisiklikNo, t);
    m_dm.SilinenKayitlar(logTablo, m_dm.glbKullaniciAdi, no, bugun, simdi);
}

bool UretimHatti::entegreGecti(const QDate& tarih, int gun, const QDate& bugun)
{
    return StokBelgesiService::entegreGecti(tarih, gun, bugun);
}

} // namespace talvo
