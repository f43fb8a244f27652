// Ledger account numbers of stock cards, VAT and account cards, daily voucher numbers,
// removal of ledger rows and the account-name caches.
#include "core/Dm.h"
#include "core/MuhasebeKaydi.h"

#include "platform/Dialogs.h"
#include "platform/Errors.h"

#include <QDateTime>

namespace talvo {

namespace {

// A message box, or inside a write transaction (no box may open there) the error the
// save shows after its rollback.
void uyar(TDm& dm, const QString& text)
{
    if (dm.DbWrite.inTransaction())
        throw Error(text);
    Dialogs::showMessage(text);
}

// A column name cannot be a bound parameter, so the requested name is matched against this fixed
// list and the list's own spelling goes into the SQL text. "satishesapno" comes back as
// "SatisHesapNo"; a name outside the list throws.
QString stokHesapKolonu(const QString& pTip)
{
    static const QStringList kolonlar{QStringLiteral("SatisHesapNo"), QStringLiteral("SatisIskontoHesapNo"),
                                      QStringLiteral("AlisHesapNo"), QStringLiteral("AlisIskontoHesapNo")};
    for (const QString& k : kolonlar)
        if (k.compare(pTip, Qt::CaseInsensitive) == 0)
            return k;
    throw Error(QStringLiteral("Stok kartında \"%1\" diye bir hesap alanı yok.").arg(pTip));
}

} // namespace

// A number made up of blanks, dots and underscores counts as empty: "___.__" and "" are empty,
// "120.__" is not. FisKurucu::kontrol relies on the same test.
bool TDm::BosHesapNo(const QString& pHesapNo)
{
    for (QChar c : pHesapNo)
        if (c != u' ' && c != u'.' && c != u'_')
            return false;
    return true;
}

// With pModel the code is a model code, and the card with the lowest stokkod of that model
// supplies the account. A missing card and a blank account end the same way, in an exception.
QString TDm::StokHesapNo(const QString& pTip, const QString& pStokKod, bool pModel)
{
    const QString kolon = stokHesapKolonu(pTip);
    const QString sql = pModel ? QStringLiteral("Select First 1 %1 From sss_kr_stokkart Where modelkod=:kod "
                                                "Order By stokkod")
                               : QStringLiteral("Select %1 From sss_kr_stokkart Where stokkod=:kod");
    const QString hesap =
        DbBaglanti.scalar(sql.arg(kolon), {{QStringLiteral("kod"), pStokKod}}).toString();
    if (!BosHesapNo(hesap))
        return hesap;
    uyar(*this, QStringLiteral("HesapNo Olmayan Kalemler Var!"));
    // Outside a transaction uyar returns once the box is shown, so this keeps a blank account from
    // reaching the caller. Inside one uyar has already thrown.
    throw Abort();
}

// Unlike StokHesapNo this gives no warning: a missing card yields an empty string, which the
// caller has to check.
QString TDm::StokSatisHesapNo(const QString& pStokKod)
{
    return DbBaglanti
        .scalar(QStringLiteral("Select SatisHesapNo From sss_kr_stokkart where stokkod=:stokkod "),
                {{QStringLiteral("stokkod"), pStokKod}})
        .toString();
}

// The key is a VAT group followed by the rate, as FisKurucu::ilkFis builds it, for example "SF18".
// An unknown key gives an empty string, which kontrol later reports with the voucher line it
// belongs to.
QString TDm::GetKdvHesapNo(const QString& pKdvOran)
{
    return DbWrite
        .scalar(QStringLiteral("Select VERI From om_pr_KDVROOTER Where NITELIK = :NITELIK "),
                {{QStringLiteral("NITELIK"), pKdvOran}})
        .toString();
}

// The first letter decides: O and P carry the ledger account itself, so "P100.01" gives "100.01",
// while M and S are card numbers looked up under Kebir 120 and 320.
QString TDm::GetCariOnMhsHesapNo(const QString& pCariNo)
{
    if (pCariNo.isEmpty())
        return QString();
    const QChar tur = pCariNo.front();
    if (tur == u'O' || tur == u'P')
        return pCariNo.mid(1);
    if (tur == u'M' || tur == u'S') {
        return DbWrite
            .scalar(QStringLiteral("Select OnMhsHesapNo From om_kr_mskart Where kartno = :KartNo and Kebir=:Kebir"),
                    {{QStringLiteral("KartNo"), pCariNo.mid(1)},
                     {QStringLiteral("Kebir"), tur == u'M' ? QStringLiteral("120") : QStringLiteral("320")}})
            .toString();
    }
    uyar(*this, QStringLiteral("Bu fonksyona uygun olmayan parametre. İlk karakter P,O,M veya S olmalı. "
                               "Cari KartNo = ") +
                    pCariNo);
    return QString();
}

qint64 TDm::GetMaxGunlukFisNo(const QString& pTTM, const QDate& pTarih)
{
    // Inside a write transaction the read must use the same connection, or vouchers written there
    // but not yet committed would be missed. A day without vouchers gives a null maximum, returned
    // as 0.
    DbConnection& db = DbWrite.inTransaction() ? DbWrite : DbBaglanti;
    return db
        .scalar(QStringLiteral("Select Max(GunlukFisNo) as GunlukFisNo From om_hr_basfis Where TTM=:TTM and "
                               "Tarih=:Tarih "),
                {{QStringLiteral("TTM"), pTTM}, {QStringLiteral("Tarih"), pTarih}})
        .toLongLong();
}

bool TDm::VarmiAltHesap(const QString& pHesapNo)
{
    return DbBaglanti
        .scalar(QStringLiteral("Select HesapNo From OM_KR_HesapPlani Where flgAlt=1 and HesapNo=:HesapNo and aktif=1"),
                {{QStringLiteral("HesapNo"), pHesapNo}})
        .isValid();
}

// Takes a comma-separated list such as "12, 15,". All parts are parsed before the first delete, so
// one bad number leaves every row in place.
void TDm::DelCariHareket(const QString& pHareketNo, const QString& /*pCariNo*/)
{
    QList<qint64> numaralar;
    for (const QString& parca : pHareketNo.split(u',')) {
        const QString s = parca.trimmed();
        if (s.isEmpty())
            continue;
        bool ok = false;
        const qint64 n = s.toLongLong(&ok);
        if (!ok)
            throw Error(QStringLiteral("Geçersiz cari hareket numarası: \"%1\"").arg(s));
        numaralar << n;
    }
    if (numaralar.isEmpty())
        return;
    // An open transaction is joined, so the removal is rolled back together with the caller's
    // other changes.
    if (DbWrite.inTransaction())
        defterSatirlariniSil(*this, numaralar);
    else
        writeTransaction([&] { defterSatirlariniSil(*this, numaralar); });
}

// The two lists are parallel, with the name at the same index as its number, so they must be
// cleared and filled together.
void TDm::FillTumHesapPlani()
{
    SLTumHesap_HesapNo.clear();
    SLTumHesap_Unvan.clear();
    SqlQuery q = DbBaglanti.query(QStringLiteral("Select KartNo,Unvan From V_TUMHESAPLAR "));
    q.exec();
    while (q.next()) {
        SLTumHesap_HesapNo << q.value(0).toString();
        SLTumHesap_Unvan << q.value(1).toString();
    }
}

void TDm::FillHesapPlani()
{
    SLHesapno_HesapNo.clear();
    SLHesapno_Unvan.clear();
    SqlQuery q = DbBaglanti.query(QStringLiteral("Select hesapno,Unvan From om_kr_Hesapplani where aktif=1"));
    q.exec();
    while (q.next()) {
        SLHesapno_HesapNo << q.value(0).toString();
        SLHesapno_Unvan << q.value(1).toString();
    }
}

namespace {

// Linear search without regard to case; the first match wins and -1 means not found.
qsizetype anahtarBul(const QStringList& anahtarlar, const QString& aranan)
{
    for (qsizetype i = 0; i < anahtarlar.size(); ++i)
        if (anahtarlar.at(i).compare(aranan, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace

// The cache is asked first, then the database, so a card added after the last fill is still found.
// A renamed card keeps its old name here until FillTumHesapPlani runs again.
QString TDm::GetTumHesapPlani(const QString& pkartno)
{
    const qsizetype i = anahtarBul(SLTumHesap_HesapNo, pkartno);
    if (i >= 0)
        return SLTumHesap_Unvan.value(i);
    return DbBaglanti
        .scalar(QStringLiteral(" Select Unvan From v_tumhesaplar Where kartno=:kartno"),
                {{QStringLiteral("kartno"), pkartno}})
        .toString();
}

// Same order as GetTumHesapPlani; the fallback query repeats the aktif=1 condition of
// FillHesapPlani, so both ways leave out inactive accounts.
QString TDm::GetHesapPlani(const QString& pkartno)
{
    const qsizetype i = anahtarBul(SLHesapno_HesapNo, pkartno);
    if (i >= 0)
        return SLHesapno_Unvan.value(i);
    return DbBaglanti
        .scalar(QStringLiteral(" Select Unvan From om_kr_Hesapplani Where hesapno=:hesapno and aktif=1"),
                {{QStringLiteral("hesapno"), pkartno}})
        .toString();
}

} // namespace talvo
