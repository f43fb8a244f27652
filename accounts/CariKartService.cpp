/*
 * Reads, numbers, saves and deletes the om_kr_mskart rows of one ledger class and keeps the
 * matching om_kr_hesapplani row in step. A save runs denetle first, then one write transaction
 * that settles the number, refuses a sub-account held by another card, writes the card, then its
 * chart row, and last calls KartYetkilendirme. The lookups that go through okuma change connection
 * while that transaction is open, so the same method serves a form and a save. Refusals are thrown
 * as TanimRet, which skips the steps still to come.
 */
#include "accounts/CariKartService.h"

#include "accounts/CariKartAlanlari.h"
#include "core/Dm.h"
#include "core/SqlText.h"
#include "platform/Format.h"
#include "products/HesapPlaniService.h"

namespace talvo {

namespace {

// siradakiNo, altHesapVar and hareketVar read through here, so what they see depends on whether a
// write transaction is open; oku, numaralar and crmSayilari stay on the read connection.
DbConnection& okuma(TDm& dm)
{
    // inside a save the write transaction sees what this save and the others committed
    return dm.DbWrite.inTransaction() ? dm.DbWrite : dm.DbBaglanti;
}

// The parse covers the signed 64-bit range, so 99999999999999999999 fails just as "12a" does.
bool tamsayiMi(const QString& s)
{
    bool ok = false;
    s.toLongLong(&ok);
    return ok && !s.isEmpty();
}

// An empty entry becomes a null that still carries the date type, so the column receives a null
// and not empty text.
QVariant tarihDegeri(const QVariant& v)
{
    if (v.metaType().id() == QMetaType::QDate)
        return v;
    QString s = v.toString().trimmed();
    // an untouched date mask is no date
    if (s.isEmpty() || TDm::BosHesapNo(s.remove(u'/')))
        return QVariant(QMetaType(QMetaType::QDate));
    // remove() above stripped the slashes from s itself, so the text is taken from v again and
    // strToDate gets it with its separators.
    return fmt::strToDate(v.toString().trimmed());
}

// A key the card map lacks arrives as an invalid QVariant and becomes 0 for the number and tick
// kinds, empty text for the text kinds and a null date for Tarih. In the number kinds, text that
// cannot be parsed becomes 0 as well.
QVariant kolonDegeri(const CariKartAlani& a, const QVariant& v)
{
    using Alan = CariKartAlani::Alan;
    switch (a.tur) {
    case Alan::Ondalik:
        return v.toDouble();
    case Alan::Tamsayi:
    case Alan::Onay:
        return v.toInt();
    case Alan::Tarih:
        return tarihDegeri(v);
    default:
        return v.toString();
    }
}

} // namespace

QString CariKartService::onek(const QString& kebir)
{
    if (kebir == QLatin1String("120"))
        return QStringLiteral("M");
    if (kebir == QLatin1String("320"))
        return QStringLiteral("S");
    return {};
}

// 901 gives "000901", while 1234567 already has six digits or more and skips the padding.
QString CariKartService::kartNoMetni(qint64 no)
{
    const QString s = QString::number(no);
    return s.size() >= 6 ? s : TDm::SifirliYasla(s, 6, u'R');
}

// Card "000901" of class "120" gives "120.01.00901". A number with the same last five characters,
// such as "1000901", gives the same proposal, and kaydet refuses the second card that asks for
// that account.
QString CariKartService::altHesapOnerisi(const QString& kebir, const QString& kartNo)
{
    return kebir + QStringLiteral(".01.") + TDm::SifirliYasla(kartNo.right(5), 5, u'R');
}

// The administrator test comes before the class test, so "(1=1)" comes back whatever the class. A
// customer user whose single right is "M000901" gets, for the column kartno, a condition amounting
// to ((kartno='000901' or kartno='' or kartno='KAPALI')).
QString CariKartService::kartFiltresi(const TDm& dm, const QString& kebir, const QString& kolon)
{
    // A column name cannot be a bound parameter, so it enters the text through sqlIdentifier.
    const QString k = sqlIdentifier(kolon);
    if (dm.IsAdmin(dm.glbKullaniciAdi))
        return QStringLiteral("(1=1)");
    const bool satici = kebir == QLatin1String("320");
    if (!satici && kebir != QLatin1String("120"))
        return {};
    // like '%%' holds for any text but not for null, so unlike "(1=1)" a root right leaves out
    // rows whose column is null.
    const QString hepsi = k + QStringLiteral(" like ") + sqlQuote(QStringLiteral("%%"));
    QString govde;
    if (satici && dm.SaticiRoot == 1) {
        govde = hepsi;
    } else if (!satici && dm.MusteriRoot == 1) {
        govde = hepsi + QStringLiteral(" or ") + k + QLatin1Char('=') + sqlQuote(QStringLiteral("KAPALI"))
                + QStringLiteral(" or ") + hepsi;
    } else {
        QStringList terimler;
        // the rights list account codes; the card column holds the number without its letter
        for (const QString& kod : satici ? dm.SLSaticiKartYetki : dm.SLMusteriKartYetki)
            terimler << k + QLatin1Char('=') + sqlQuote(kod.mid(1));
        // These two terms do not depend on the rights list, so a user without a single right still
        // gets a valid condition and not empty brackets.
        terimler << k + QLatin1Char('=') + sqlQuote(QString()) << k + QLatin1Char('=') + sqlQuote(QStringLiteral("KAPALI"));
        govde = terimler.join(QStringLiteral(" or "));
    }
    return QStringLiteral("((") + govde + QStringLiteral("))");
}

qint64 CariKartService::siradakiNo()
{
    // The numerically greatest number: cards numbered in other widths ("0900" beside
    // "000901") would make the textually greatest one a number already taken. Text numbers
    // of special cards are passed over.
    const QVariant enBuyuk = okuma(m_dm).scalar(
        QStringLiteral("select max(cast(trim(kartno) as bigint)) from om_kr_mskart where kebir=:kebir "
                       "and kartno not like '%KAPALI%' and kartno not like '%MAGAZA%' "
                       "and trim(kartno) similar to '[0-9]{1,18}'"),
        {{QStringLiteral("kebir"), m_kebir}});
    // max() over no rows is null, which starts an empty class at 1; with "0900" and "000901"
    // stored the result is 902. The limit of 18 digits in the pattern keeps the cast inside the
    // range of bigint.
    return enBuyuk.isNull() ? 1 : enBuyuk.toLongLong() + 1;
}

// filtre is joined in as SQL, so it must be a complete condition like the one kartFiltresi builds.
// A card the filter shuts out gives the same nullopt as a number that does not exist.
std::optional<QVariantMap> CariKartService::oku(const QString& kartNo, const QString& filtre)
{
    QString sql = QStringLiteral("select * from om_kr_mskart where kebir=:kebir and kartno=:kartno");
    if (!filtre.isEmpty())
        sql += QStringLiteral(" and ") + filtre;
    SqlQuery q = m_dm.DbBaglanti.query(sql);
    q.bind(QStringLiteral("kebir"), m_kebir).bind(QStringLiteral("kartno"), kartNo).exec();
    if (!q.next())
        return std::nullopt;
    // Keys are lower-cased to match the kolon names of cariKartAlanlari, whatever case the driver
    // reports; kaydet looks values up under those names.
    QVariantMap out;
    for (const QString& c : q.columnNames())
        out.insert(c.toLower(), q.value(c));
    return out;
}

QStringList CariKartService::numaralar(const QString& filtre)
{
    QString sql = QStringLiteral("select kartno from om_kr_mskart where kebir = :kebir");
    if (!filtre.isEmpty())
        sql += QStringLiteral(" and ") + filtre;
    sql += QStringLiteral(" order by kartno");
    SqlQuery q = m_dm.DbBaglanti.query(sql);
    q.bind(QStringLiteral("kebir"), m_kebir).exec();
    QStringList out;
    while (q.next())
        out << q.value(0).toString();
    return out;
}

CrmSayilari CariKartService::crmSayilari(const QString& kartNo)
{
    const QVariantMap b{{QStringLiteral("kebir"), m_kebir}, {QStringLiteral("kartno"), kartNo}};
    const auto say = [&](const char* tablo) {
        return m_dm.DbBaglanti
            .scalar(QStringLiteral(" select count(*) as adet from %1 where kebir=:kebir and kartno=:kartno ")
                        .arg(QLatin1String(tablo)),
                    b)
            .toInt();
    };
    // The counts fill CrmSayilari by position: magaza, firma, distributor. Reordering either side
    // alone would swap them without a compile error.
    return {say("crm_kr_magazadetay"), say("crm_kr_calisilanfirma"), say("crm_kr_distributor")};
}

// An inactive account, or one whose flgAlt is not 1, counts as missing, which makes kaydet write
// the row afresh for a new card.
bool CariKartService::altHesapVar(const QString& hesapNo)
{
    return okuma(m_dm)
        .scalar(QStringLiteral("Select count(*) From OM_KR_HesapPlani Where flgAlt=1 and HesapNo=:HesapNo and aktif=1"),
                {{QStringLiteral("HesapNo"), hesapNo}})
        .toInt()
        > 0;
}

// Ledger rows carry the account code with the class letter: card "000901" of class "120" is looked
// up as "M000901".
bool CariKartService::hareketVar(const QString& kartNo)
{
    return okuma(m_dm)
        .scalar(QStringLiteral("select count(*) from om_hr_carihareket where silindi=0 and carino=:carino"),
                {{QStringLiteral("carino"), hesapKodu(m_kebir, kartNo)}})
        .toInt()
        > 0;
}

// Stops at the first failure. The empty test precedes the format test so that a blank number gets
// its own message. Trimming here serves the tests alone; kaydet trims the number again for
// storing.
void CariKartService::denetle(const QVariantMap& kart)
{
    const QString no = kart.value(QStringLiteral("kartno")).toString().trimmed();
    if (no.isEmpty())
        throw TanimRet(QStringLiteral("KartNo Giriniz!"), QStringLiteral("EdtKartNo"));
    if (kart.value(QStringLiteral("unvan")).toString().trimmed().isEmpty())
        throw TanimRet(QStringLiteral("Unvan Giriniz!"), QStringLiteral("EdtUnvan"));
    if (kart.value(QStringLiteral("mstip")).toString().trimmed().isEmpty())
        throw TanimRet(QStringLiteral("KartTipi Giriniz!"), QStringLiteral("CbKartTipi"));
    if (no != QLatin1String("KAPALI") && !tamsayiMi(no))
        throw TanimRet(QStringLiteral("Kart No Geçerli Değil!"), QStringLiteral("EdtKartNo"));
}

// Delete and insert serve a missing and an existing account alike, but columns of the old row
// outside the five inserted here are not carried over. Call it inside the write transaction, or a
// failed insert would leave the account deleted.
void CariKartService::altHesapYaz(const QString& hesapNo, const QString& unvan)
{
    m_dm.DbWrite.exec(QStringLiteral("Delete from om_kr_hesapplani where hesapno=:hesapno"),
                      {{QStringLiteral("hesapno"), hesapNo}});
    // the chart's own level rule
    const std::optional<int> d = HesapPlaniService::Duzey(hesapNo);
    // An account without a level gets a null of integer type, not 0.
    m_dm.DbWrite.exec(QStringLiteral("insert into om_kr_hesapplani (HesapNo, Unvan, Duzey, FLGALT, aktif) "
                                     "values (:hesapno, :unvan, :duzey, :flgalt, 1)"),
                      {{QStringLiteral("hesapno"), hesapNo},
                       {QStringLiteral("unvan"), unvan},
                       {QStringLiteral("duzey"), d ? QVariant(*d) : QVariant(QMetaType(QMetaType::Int))},
                       {QStringLiteral("flgalt"), HesapPlaniService::FlgAlt(hesapNo)}});
}

CariKartService::Sonuc CariKartService::kaydet(const Kayit& k)
{
    denetle(k.kart);
    Sonuc sonuc;
    m_dm.writeTransaction([&] {
        QVariantMap kart = k.kart;
        QString no = kart.value(QStringLiteral("kartno")).toString().trimmed();
        QString hesap = kart.value(QStringLiteral("onmhshesapno")).toString().trimmed();
        // A blank account counts as no sub-account: the ownership check and the chart row are both
        // skipped.
        if (TDm::BosHesapNo(hesap))
            hesap.clear();
        const auto kartVar = [&](const QString& n) {
            return m_dm.DbWrite
                       .scalar(QStringLiteral("select count(*) from om_kr_mskart where kebir=:kebir and kartno=:kartno"),
                               {{QStringLiteral("kebir"), m_kebir}, {QStringLiteral("kartno"), n}})
                       .toInt()
                   > 0;
        };
        if (k.yeni) {
            if (k.oneriKorundu) {
                // the number shown was a proposal: drawn again now, with its sub-account
                const QString yeniNo = kartNoMetni(siradakiNo());
                // Say "000901" was proposed and another user saved it meanwhile: the redraw gives
                // "000902", and the untouched proposal "120.01.00901" becomes "120.01.00902". An
                // account the user typed over the proposal differs from onerilenAltHesap and is
                // kept.
                if (yeniNo != no && hesap == k.onerilenAltHesap)
                    hesap = altHesapOnerisi(m_kebir, yeniNo);
                no = yeniNo;
            } else if (kartVar(no)) {
                throw TanimRet(QStringLiteral("%1 Numaralı Kart Başka Bir Kayıtta Kullanılıyor! Kayıt Yapılmadı.").arg(no),
                                  QStringLiteral("EdtKartNo"));
            }
        }
        // Runs once the number is final, because the first query leaves out the card itself by
        // that number. The second needs no such exception: a card of another class is a different
        // card even when it bears the same number.
        if (!hesap.isEmpty()) {
            const QString sahibi = m_dm.DbWrite
                                       .scalar(QStringLiteral("select first 1 kartno from om_kr_mskart where onmhshesapno=:h "
                                                              "and kebir=:kebir and kartno<>:kartno"),
                                               {{QStringLiteral("h"), hesap}, {QStringLiteral("kebir"), m_kebir},
                                                {QStringLiteral("kartno"), no}})
                                       .toString();
            const QString baskaSinif = m_dm.DbWrite
                                           .scalar(QStringLiteral("select first 1 kartno from om_kr_mskart where onmhshesapno=:h "
                                                                  "and kebir<>:kebir"),
                                                   {{QStringLiteral("h"), hesap}, {QStringLiteral("kebir"), m_kebir}})
                                           .toString();
            if (!sahibi.isEmpty() || !baskaSinif.isEmpty())
                throw TanimRet(QStringLiteral("%1 Ön Muhasebe Hesabı Başka Bir Cari Kartta (%2) Kullanılıyor!")
                                      .arg(hesap, !sahibi.isEmpty() ? sahibi : baskaSinif),
                                  QStringLiteral("EdtHesapNo"));
        }
        // The loop below reads from the map, so the settled number and account must be put back
        // first.
        kart.insert(QStringLiteral("kartno"), no);
        kart.insert(QStringLiteral("onmhshesapno"), hesap);

        QStringList kolonlar, parametreler;
        QVariantMap binds;
        // Keeps column, placeholder and bind in step, using the column name for all three. The
        // name becomes SQL text, so it must come from the code and not from user input.
        const auto ekle = [&](const QString& kolon, const QVariant& v) {
            kolonlar << kolon;
            parametreler << QLatin1Char(':') + kolon;
            binds.insert(kolon, v);
        };
        // The whole table is written, on an update too, so the map must be complete: a column it
        // lacks overwrites the stored value with 0, empty text or a null date.
        for (const CariKartAlani& a : cariKartAlanlari())
            ekle(QString::fromLatin1(a.kolon), kolonDegeri(a, kart.value(QString::fromLatin1(a.kolon))));
        ekle(QStringLiteral("resimyolu"), kart.value(QStringLiteral("resimyolu")).toString());
        // the ledger's mobile number follows the card's
        ekle(QStringLiteral("cepno"), kart.value(QStringLiteral("cep")).toString());
        ekle(QStringLiteral("syskullanici"), m_dm.glbKullaniciAdi);
        // kebir, systarih and syssaat are set at insert alone; an update keeps both stamps while
        // syskullanici moves to the saving user.
        if (k.yeni) {
            ekle(QStringLiteral("kebir"), m_kebir);
            ekle(QStringLiteral("systarih"), TDm::GetSqlDate());
            ekle(QStringLiteral("syssaat"), TDm::GetSqlTime());
            m_dm.DbWrite.exec(QStringLiteral("insert into om_kr_mskart (%1) values (%2)")
                                  .arg(kolonlar.join(u','), parametreler.join(u',')),
                              binds);
        } else {
            // kartno and kebir form the key of the where clause, so they are bound but not
            // assigned, and an edit cannot renumber a card. The other columns become pairs such as
            // cepno=:cepno.
            QStringList atamalar;
            for (const QString& c : kolonlar)
                if (c != QLatin1String("kartno"))
                    atamalar << c + QStringLiteral("=:") + c;
            binds.insert(QStringLiteral("kebir"), m_kebir);
            const int n = m_dm.DbWrite.exec(
                QStringLiteral("update om_kr_mskart set %1 where kebir=:kebir and kartno=:kartno").arg(atamalar.join(u',')),
                binds);
            // No row hit means the card is gone since it was opened. Throwing here comes before
            // the chart row, so no account is written for a missing card.
            if (n == 0)
                throw TanimRet(QStringLiteral("%1 Numaralı Kart Artık Kayıtlı Değil! Kayıt Yapılmadı.").arg(no));
        }
        // An edit rewrites the chart row so that its title follows the card's. A new card leaves
        // an existing active posting account alone unless altHesapAc is set, and opens a missing
        // one even without it.
        if (!hesap.isEmpty() && (!k.yeni || k.altHesapAc || !altHesapVar(hesap)))
            altHesapYaz(hesap, kart.value(QStringLiteral("unvan")).toString());
        m_dm.KartYetkilendirme(m_kebir == QLatin1String("120") ? QStringLiteral("MUSTERI") : QStringLiteral("SATICI"),
                               hesapKodu(m_kebir, no));
        // The caller must take the number and account from here, since a redrawn proposal can
        // differ from what the form showed.
        sonuc = {no, hesap};
    });
    return sonuc;
}

// The first check refuses before a transaction is opened. The same call inside the transaction is
// no repetition: okuma then answers from the write connection.
void CariKartService::sil(const QString& kartNo, const QString& hesapNo)
{
    const QString hata = QStringLiteral("CariNo ile İşlemler Var!Silemezsiniz!");
    if (hareketVar(kartNo))
        throw TanimRet(hata);
    m_dm.writeTransaction([&] {
        // a ledger row posted meanwhile still stops the deletion
        if (hareketVar(kartNo))
            throw TanimRet(hata);
        m_dm.DbWrite.exec(QStringLiteral("delete from om_kr_mskart where kebir=:kebir and kartno=:kartno"),
                          {{QStringLiteral("kebir"), m_kebir}, {QStringLiteral("kartno"), kartNo}});
        // The return below leaves the lambda alone, so a card without a sub-account is still
        // deleted and just the chart step is skipped.
        const QString h = hesapNo.trimmed();
        if (TDm::BosHesapNo(h))
            return;
        // vouchers posting to the sub-account keep it in the chart of accounts
        const bool fisVar =
            m_dm.DbWrite.scalar(QStringLiteral("select count(*) from om_hr_detfis where hesapno=:h"), {{QStringLiteral("h"), h}})
                .toInt()
            > 0;
        if (!fisVar)
            m_dm.DbWrite.exec(QStringLiteral("Delete from om_kr_hesapplani where hesapno=:h"), {{QStringLiteral("h"), h}});
    });
}

} // namespace talvo
