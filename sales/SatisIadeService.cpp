/*
 * Reads stored sales returns for the form: the whole document by number, the lists to browse and
 * pick from, the next number, links to invoices and the lines of a purchase return to copy. It
 * writes nothing and works on the read connection or through TDm. oku is the counterpart of
 * SatisIadeKayitService::kaydet: it undoes the price split made there and brings the GUID and
 * change number that a later change needs. Lines are filled through the two column tables, whose
 * names must match the columns of the selects.
 */
#include "sales/SatisIadeService.h"

#include "core/BelgeGezinti.h"
#include "core/Dm.h"
#include "core/KolonHaritasi.h"
#include "core/Sorgu.h"
#include "sales/SatisBelgesi.h"

#include <QHash>

namespace talvo {

namespace {

// A stored return line as the form shows it, by its column
const Kolon<IadeSatiri> kIadeSatirKolonlari[] = {
    {"sirano", &IadeSatiri::siraNo},
    {"modelkod", &IadeSatiri::modelKod},
    {"siparisno", &IadeSatiri::siparisNo},
    {"partino", &IadeSatiri::partiNo},
    {"barkodno", &IadeSatiri::barkodNo},
    {"stokkod", &IadeSatiri::stokKod},
    {"unvan", &IadeSatiri::unvan},
    {"miktar", &IadeSatiri::miktar},
    {"listefiyat", &IadeSatiri::listeFiyat},
    {"iskonto", &IadeSatiri::iskonto},
    {"iskontotutar", &IadeSatiri::iskTutar},
    {"birimfiyat", &IadeSatiri::birimFiyat},
    {"bcode", &IadeSatiri::bcode},
    {"parabirimi", &IadeSatiri::paraBirimi},
    {"tutar", &IadeSatiri::tutar},
    {"kdvoran", &IadeSatiri::kdvOran},
    {"kdvtutar", &IadeSatiri::kdvTutar},
    {"toptutar", &IadeSatiri::topTutar},
};

// "Satın Alma İade Aktar": what a purchase return's line gives the return, by its column
const Kolon<AlisIadeSatiri> kAlisIadeKolonlari[] = {
    {"barkodno", &AlisIadeSatiri::barkodNo},
    {"stokkod", &AlisIadeSatiri::stokKod},
    {"unvan", &AlisIadeSatiri::unvan},
    {"modelkod", &AlisIadeSatiri::modelKod},
    {"partino", &AlisIadeSatiri::partiNo},
    {"parabirimi", &AlisIadeSatiri::paraBirimi},
    {"miktar", &AlisIadeSatiri::miktar},
    {"listefiyat", &AlisIadeSatiri::listeFiyat},
    {"bcode", &AlisIadeSatiri::bcode},
    {"birimfiyat", &AlisIadeSatiri::birimFiyat},
    {"siparisno", &AlisIadeSatiri::siparisNo},
};

} // namespace

// An unknown number and a return in a depot outside the user's filter both give nullopt. A deleted
// return is still loaded, with silindi set, so the caller has to look at that flag.
std::optional<IadeBelgesi> SatisIadeService::oku(qint64 hareketNo)
{
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select * from sss_hr_bassevkiade where hareketno=:h and %1")
            .arg(m_dm.GetDepoKartFiltre(QStringLiteral("depokod"))));
    q.bind(QStringLiteral("h"), hareketNo).exec();
    if (!q.next())
        return std::nullopt;
    IadeBelgesi b;
    const auto s = [&](const char* k) { return q.str(QLatin1String(k)).trimmed(); };
    const auto f = [&](const char* k) { return q.value(QLatin1String(k)).toDouble(); };
    // Marks the document as a stored one, so that saving it takes the change path instead of
    // drawing a new number.
    b.ekle = false;
    b.hareketNo = hareketNo;
    b.id = s("id");
    b.magazaKod = s("magaza_kod");
    b.cariNo = s("carino");
    b.depoKod = s("depokod");
    // The description alone among the header texts is not trimmed, so it returns as it was typed.
    b.aciklama = q.str(QStringLiteral("aciklama"));
    b.paraBirimi = s("parabirimi");
    b.musteriTemsilci = s("musteritemsilci");
    b.tarih = q.value(QStringLiteral("tarih")).toDate();
    b.saat = q.value(QStringLiteral("saat")).toTime();
    b.irsaliyeNo = q.value(QStringLiteral("irsaliyeno")).toLongLong();
    // The order is USD, EUR, GBP, as kaydet writes kur1 to kur3.
    b.kur = {f("kur1"), f("kur2"), f("kur3")};
    b.linkFatura = q.value(QStringLiteral("link_faturasistemno")).toLongLong();
    b.kayitForm = q.value(QStringLiteral("kayit_form")).toInt();
    // Must be kept unchanged until the save or delete, which claims the header with it.
    b.degisiklikNo = q.value(QStringLiteral("degisiklikno")).toLongLong();
    b.silindi = q.value(QStringLiteral("silindi")).toInt() != 0;

    // the stock names come with the lines: one read instead of one per line
    const QString satirSql = QStringLiteral(
        "select d.sirano, d.modelkod, d.siparisno, d.partino, d.barkodno, d.stokkod, s.unvan, d.miktar, d.listefiyat, "
        "d.iskonto, d.iskontotutar, d.birimfiyat, d.bcode, d.parabirimi, d.tutar, d.kdvoran, d.kdvtutar, d.toptutar "
        "from sss_hr_detsevkiade d left join sss_kr_stokkart s on s.stokkod=d.stokkod where d.hareketno=:h "
        "order by d.sirano");
    const QVariantMap no{{QStringLiteral("h"), hareketNo}};
    // After this read bcode holds only the rest of the price. The loop below makes it the net
    // price, 40 plus an invoiced 60 giving 100, and must run just once.
    b.satirlar = kayitlariOku<IadeSatiri>(sorgula(m_dm.DbBaglanti, satirSql, no), kIadeSatirKolonlari);
    // stored split: the net price "BF" is the invoiced part plus the rest
    for (IadeSatiri& l : b.satirlar)
        l.bcode += l.birimFiyat;
    return b;
}

QList<qint64> SatisIadeService::numaralar()
{
    // Live returns are narrowed by depot and by the user's store, while oku filters by depot only.
    // kayit_form is not tested, so returns from other screens are listed too; engel refuses to
    // change them.
    return belgeNumaralari(
        m_dm.DbBaglanti,
        QStringLiteral("select hareketno from sss_hr_bassevkiade where coalesce(silindi, 0)=0 and %1 and %2 "
                       "order by hareketno")
            .arg(m_dm.GetDepoKartFiltre(QStringLiteral("depokod")),
                 TDm::MagazaKodLike(m_dm.KayitMagaza(m_dm.glbKullaniciAdi))));
}

QString SatisIadeService::numaraSecimSql() const
{
    // Returns the statement, not its rows. The inner join drops a return whose account is not in
    // v_carihesaplar.
    return QStringLiteral(
               "select bs.HareketNo, bs.Tarih, bs.carino, v.unvan, v.adres, v.semt, v.il, bs.Aciklama from "
               "sss_hr_bassevkiade bs, v_carihesaplar v where bs.carino=v.kartno and coalesce(bs.silindi, 0)=0 and %1 "
               "order by bs.hareketno")
        .arg(m_dm.GetDepoKartFiltre(QStringLiteral("bs.depokod")));
}

QString SatisIadeService::sonrakiNo()
{
    // For display only: kaydet draws its own number, which may differ.
    return m_dm.HareketNoOku(QStringLiteral("MalGirisHareketNo"));
}

qint64 SatisIadeService::faturaKayitliMi(qint64 hareketNo)
{
    // Gives the link itself, not a yes or no; 0 stands for no invoice and also for an unknown
    // return.
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("select coalesce(link_faturasistemno, 0) from sss_hr_bassevkiade where hareketno=:h"),
                {{QStringLiteral("h"), hareketNo}})
        .toLongLong();
}

QString SatisIadeService::irsaliyeKayitliMi(qint64 hareketNo)
{
    // The origin is stored as a list with a closing comma, so return 57 is sought as "57,". The
    // comparison is exact: a note with "57,58," does not match. max picks the highest number among
    // several and gives null when there is none, which becomes an empty text.
    const QVariant v = m_dm.DbBaglanti.scalar(
        QStringLiteral("select max(sistemno) from om_hr_basfatura where tip='IRS' and origintablo='IRSALIYE' and "
                       "originidler=:o and coalesce(silindi, 0)=0"),
        {{QStringLiteral("o"), QString::number(hareketNo) + QLatin1Char(',')}});
    return v.isNull() ? QString() : QString::number(v.toLongLong());
}

QList<AlisIadeSatiri> SatisIadeService::alisIadeSatirlari(qint64 hareketNo, QString& paraBirimi)
{
    // The currency comes from the header into the caller's variable, and is empty when the
    // purchase return does not exist. Each line also carries its own.
    paraBirimi = m_dm.DbBaglanti
                     .scalar(QStringLiteral("select parabirimi from sss_hr_basalisiade where hareketno=:h"),
                             {{QStringLiteral("h"), hareketNo}})
                     .toString()
                     .trimmed();
    const QString sql = QStringLiteral(
        "select d.barkodno, d.stokkod, s.unvan, d.modelkod, d.partino, d.parabirimi, d.miktar, d.listefiyat, d.bcode, "
        "d.birimfiyat, d.siparisno from sss_hr_detalisiade d left join sss_kr_stokkart s on s.stokkod=d.stokkod "
        "where d.hareketno=:h order by d.sirano");
    // Prices are handed over as stored: bcode does not get birimFiyat added here, unlike in oku.
    return kayitlariOku<AlisIadeSatiri>(sorgula(m_dm.DbBaglanti, sql, {{QStringLiteral("h"), hareketNo}}),
                                        kAlisIadeKolonlari);
}

} // namespace talvo
