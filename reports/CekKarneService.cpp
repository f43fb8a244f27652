/*
 * Reads, checks and writes the cheque book cards in om_pr_cekkarne. Both ekle() and degistir()
 * first pass the card through denetle(), which also normalises it, and then write inside a
 * transaction with values prepared by degerler(). The last issued number gets separate treatment
 * on a change, because other work may advance it while a card is open. The account picker and the
 * check on save share one query, so they accept the same accounts.
 */
#include "reports/CekKarneService.h"

#include "core/Dm.h"
#include "products/TanimKartOrtak.h"

namespace talvo {

namespace {

// How "no linked account" is stored: the dots of the account number with blanks between them.
const QString kBosHesap = QStringLiteral("   .  .     ");

// isDigit() also accepts the digits of other scripts, so the code is limited to ASCII as well. An
// empty text passes, which leaves the cheque numbers optional.
bool rakamlar(const QString& s)
{
    for (QChar c : s)
        if (!c.isDigit() || c.unicode() > 127)
            return false;
    return true;
}

// The card's values for the insert (all columns) or the change (all but the last issued number).
QVariantMap degerler(const CekKarne& k, bool aktifCekNo = true)
{
    // The linked account is the one text not trimmed here apart from the numbers, since blanks are
    // part of its stored form.
    QVariantMap m{{QStringLiteral("karneno"), k.karneNo},
                  {QStringLiteral("unvan"), k.unvan.trimmed()},
                  {QStringLiteral("bk"), k.bk.trimmed()},
                  {QStringLiteral("sk"), k.sk.trimmed()},
                  {QStringLiteral("hesapno"), k.hesapNo.trimmed()},
                  {QStringLiteral("kesideci"), k.kesideci.trimmed()},
                  {QStringLiteral("baglihesap"), k.bagliHesap},
                  {QStringLiteral("ilkcekno"), k.ilkCekNo},
                  {QStringLiteral("adet"), k.cekDefterAdedi},
                  {QStringLiteral("aktif"), k.aktif ? 1 : 0}};
    // The update statement has no placeholder for this value; degistir() writes it with a
    // statement of its own.
    if (aktifCekNo)
        m.insert(QStringLiteral("aktifcekno"), k.aktifCekNo);
    return m;
}

} // namespace

QStringList CekKarneService::numaralar() const
{
    return anahtarListesiOku(m_dm.DbBaglanti, QStringLiteral("select karneno from om_pr_cekkarne order by karneno"));
}

std::optional<CekKarne> CekKarneService::oku(const QString& karneNo) const
{
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "select karneno, unvan, bk, sk, hesapno, kesideci, baglihesap, ilkcekno, cekdefteradedi, aktifcekno, aktif "
        "from om_pr_cekkarne where karneno = :k"));
    q.bind(QStringLiteral("k"), karneNo).exec();
    if (!q.next())
        return std::nullopt;
    const auto s = [&](int i) { return q.value(i).toString().trimmed(); };
    CekKarne k;
    k.karneNo = s(0);
    k.unvan = s(1);
    k.bk = s(2);
    k.sk = s(3);
    k.hesapNo = s(4);
    k.kesideci = s(5);
    // Read without trimming, unlike the other texts, so its blanks survive a load and save.
    k.bagliHesap = q.value(6).toString();
    k.ilkCekNo = s(7);
    k.cekDefterAdedi = q.value(8).toInt();
    k.aktifCekNo = s(9);
    // Only 1 means active; a null reads as 0 and so as inactive.
    k.aktif = q.value(10).toInt() == 1;
    return k;
}

QString CekKarneService::onerilenNo() const
{
    // Only reads the counter. ekle() draws the number itself when saving, so the saved one can
    // differ from the one shown.
    return m_dm.HareketNoOku(QStringLiteral("CekKarneNo"));
}

QString CekKarneService::bagliHesapSql() const
{
    // With no root accounts configured, "1=1" keeps the statement valid and lifts that limit.
    const QString kok = m_dm.CekKaynak.trimmed().isEmpty() ? QStringLiteral("1=1")
                                                           : TDm::GetLikeHazirlama(QStringLiteral("hesapno"), m_dm.CekKaynak);
    return QStringLiteral("select hesapno, Unvan from om_kr_hesapplani where flgalt = 1 and aktif = 1 and %1 and %2")
        .arg(kok, m_dm.GetCekKartFiltre(QStringLiteral("hesapno")));
}

bool CekKarneService::bagliHesapGecerli(const QString& hesapNo) const
{
    // Adds one more condition to the picker's query, which works only as long as that query ends
    // within its "where" part.
    return m_dm.DbBaglanti.scalar(bagliHesapSql() + QStringLiteral(" and hesapno = :h"), {{QStringLiteral("h"), hesapNo.trimmed()}})
        .isValid();
}

// Changes the card as well as checking it, so the writers must use k as it stands after this call.
void CekKarneService::denetle(CekKarne& k) const
{
    if (k.unvan.trimmed().isEmpty())
        throw TanimRet(QStringLiteral("Ünvan Boş Olamaz!"), QStringLiteral("EdtUnvan"));
    k.ilkCekNo = k.ilkCekNo.trimmed();
    k.aktifCekNo = k.aktifCekNo.trimmed();
    // A book without a last number starts from its first: "1001" and a blank give "1001" for both.
    // The trimming above has to come first, or a text of blanks would not count as empty.
    if (k.aktifCekNo.isEmpty())
        k.aktifCekNo = k.ilkCekNo;
    if (!rakamlar(k.ilkCekNo))
        throw TanimRet(QStringLiteral("İlk Çek No Yalnız Rakam Olmalıdır!"), QStringLiteral("EdtIlkCekNo"));
    if (!rakamlar(k.aktifCekNo))
        throw TanimRet(QStringLiteral("Aktif Çek No Yalnız Rakam Olmalıdır!"), QStringLiteral("EdtAktifCekNo"));
    // A blank account skips the lookup and is brought to the one stored form, however it was
    // typed.
    if (TDm::BosHesapNo(k.bagliHesap)) {
        k.bagliHesap = kBosHesap;
    } else if (!bagliHesapGecerli(k.bagliHesap)) {
        throw TanimRet(QStringLiteral("%1 Numaralı Hesap Çek Karnesine Bağlanamaz!").arg(k.bagliHesap.trimmed()),
                       QStringLiteral("EdtBagliHesap"));
    }
}

QString CekKarneService::ekle(CekKarne k)
{
    denetle(k);
    m_dm.writeTransaction([&] {
        // The number is drawn only after the checks have passed, so a refused card uses none up. k
        // is a copy; the caller learns the number from the return value.
        k.karneNo = QString::number(m_dm.HareketNoAl(QStringLiteral("CekKarneNo")));
        m_dm.DbWrite.exec(QStringLiteral("insert into om_pr_cekkarne (karneno, unvan, bk, sk, hesapno, kesideci, baglihesap, "
                                         "ilkcekno, cekdefteradedi, aktifcekno, aktif) values (:karneno, :unvan, :bk, :sk, "
                                         ":hesapno, :kesideci, :baglihesap, :ilkcekno, :adet, :aktifcekno, :aktif)"),
                          degerler(k));
    });
    return k.karneNo;
}

void CekKarneService::degistir(CekKarne k, const QString& yuklenenAktif)
{
    denetle(k);
    // Trimmed to match denetle() and the trim in the update below. The comparison is numeric:
    // "1000" may follow "999", though as text it would sort lower, and a blank counts as 0.
    const QString yuklenen = yuklenenAktif.trimmed();
    // book numbers never go down
    if (k.aktifCekNo != yuklenen && k.aktifCekNo.toLongLong() < yuklenen.toLongLong())
        throw TanimRet(QStringLiteral("Aktif Çek No %1 Numarasından Küçük Olamaz!").arg(yuklenen),
                       QStringLiteral("EdtAktifCekNo"));
    m_dm.writeTransaction([&] {
        const int n = m_dm.DbWrite.exec(
            QStringLiteral("update om_pr_cekkarne set unvan = :unvan, bk = :bk, sk = :sk, hesapno = :hesapno, kesideci = "
                           ":kesideci, baglihesap = :baglihesap, ilkcekno = :ilkcekno, cekdefteradedi = :adet, aktif = :aktif "
                           "where karneno = :karneno"),
            degerler(k, false));
        // No row changed means that the card no longer exists.
        if (n != 1)
            throw Error(QStringLiteral("%1 Numaralı Çek Karnesi Bulunamadı!").arg(k.karneNo));
        // An untouched number is not written. If 105 was loaded and the book has since moved on to
        // 108, saving another field leaves 108 in place.
        if (k.aktifCekNo == yuklenen)
            return;
        // the issue document may have moved the book on since it was loaded
        const int m = m_dm.DbWrite.exec(QStringLiteral("update om_pr_cekkarne set aktifcekno = :yeni where karneno = :karneno "
                                                       "and coalesce(trim(aktifcekno), '') = :eski"),
                                        {{QStringLiteral("karneno"), k.karneNo},
                                         {QStringLiteral("yeni"), k.aktifCekNo},
                                         {QStringLiteral("eski"), yuklenen}});
        // The update matches only while the stored number is still the loaded one, with null
        // treated as blank. If 105 was loaded, 110 typed and 108 is stored by now, no row matches
        // and the save ends in this error.
        if (m != 1)
            throw Error(QStringLiteral("%1 Numaralı Çek Karnesinin Aktif Çek Numarası Başka Bir İşlemle Değişti!").arg(k.karneNo));
    });
}

void CekKarneService::sil(const QString& karneNo)
{
    // The row count is not looked at, so deleting a number that does not exist passes without an
    // error.
    m_dm.writeTransaction([&] {
        m_dm.DbWrite.exec(QStringLiteral("delete from om_pr_cekkarne where karneno = :k"), {{QStringLiteral("k"), karneNo}});
    });
}

} // namespace talvo
