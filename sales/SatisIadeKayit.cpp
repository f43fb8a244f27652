/*
 * Checks, stores, changes and deletes sales returns, each a header row with its detail lines.
 * denetle gives the form an early refusal from the read connection; kaydet and sil then work
 * inside a write transaction and test the stored header again, because it may have changed in
 * between. A change or delete first claims the header through belgeyiSahiplen with the change
 * number it was loaded with, and a refusal leaves as SatisRed. engel holds the reasons for refusal
 * and serves both the form and the transactions.
 */
#include "sales/SatisIadeKayit.h"

#include "core/DegisiklikDenetimi.h"
#include "core/Dm.h"
#include "invoicing/FaturaDeposu.h"
#include "platform/SqlStatement.h"
#include "sales/SatisBelgesi.h"
#include "sales/SatisPara.h"

namespace talvo {

// The line checks for stock code and quantity stand only here; kaydet does not repeat them, so
// callers must run this first. With several faults the first in this order is reported.
std::optional<SatisRet> SatisIadeKayitService::denetle(const IadeKaydi& k)
{
    if (!k.ekle) {
        // A null link or a missing row reads as 0 and passes here; a missing or deleted return is
        // caught by engel during the save.
        const QVariant link = m_dm.DbBaglanti.scalar(
            QStringLiteral("select link_faturasistemno from sss_hr_bassevkiade where hareketno=:h"),
            {{QStringLiteral("h"), k.hareketNo}});
        if (link.toLongLong() > 0)
            return SatisRet{SatisKayitService::kFaturali};
    }
    // A code of blanks counts as empty. The index goes back with the refusal so that the form can
    // point to the line.
    for (int i = 0; i < k.satirlar.size(); ++i)
        if (k.satirlar[i].stokKod.trimmed().isEmpty())
            return SatisRet{QStringLiteral("StokKod Girişi Zorunludur!"), SatisOdak::Satir, i};
    // An empty list passes both line loops, so the header check is told whether there are lines.
    if (auto r = baslikDenetimi(m_dm, k.depoKod, k.cariNo, k.paraBirimi, !k.satirlar.isEmpty(), k.kur.usd, k.kur.eur,
                                k.kur.gbp, k.musteriTemsilci))
        return r;
    // a return never takes a negative quantity back; 0 is accepted
    for (int i = 0; i < k.satirlar.size(); ++i)
        if (k.satirlar[i].miktar < 0)
            return SatisRet{QStringLiteral("Miktar Alanı 0 dan Küçük Olamaz!"), SatisOdak::Satir, i};
    return std::nullopt;
}

void SatisIadeKayitService::satirlariYaz(const IadeKaydi& k, qint64 no, const QString& id)
{
    // One statement is executed once per line on the write connection, so it must run inside the
    // caller's transaction. The placeholder suffixes 0 to 4 follow the order of the five amounts
    // given to dortKolonBagla below: list price, net price, amount, VAT, total. Changing one order
    // means changing the other.
    SqlQuery q = m_dm.DbWrite.query(QStringLiteral(
        "insert into sss_hr_detsevkiade (id, hareketno, sirano, modelkod, barkodno, stokkod, siparisno, partino, "
        "miktar, listefiyat, iskonto, iskontotutar, birimfiyat, bcode, parabirimi, tutar, kdvoran, kdvtutar, toptutar, "
        "musteritemsilci, tl_listefiyat, usd_listefiyat, eur_listefiyat, gbp_listefiyat, tl_birimfiyat, "
        "usd_birimfiyat, eur_birimfiyat, gbp_birimfiyat, tl_tutar, usd_tutar, eur_tutar, gbp_tutar, tl_kdvtutar, "
        "usd_kdvtutar, eur_kdvtutar, gbp_kdvtutar, tl_toptutar, usd_toptutar, eur_toptutar, gbp_toptutar) values "
        "(:id, :h, :sira, :model, :barkod, :stok, 0, '', :miktar, :lf, :isk, :iskt, :bf, :bcode, :pb, :tutar, "
        ":kdvoran, :kdv, :top, :mt, :tl0, :usd0, :eur0, :gbp0, :tl1, :usd1, :eur1, :gbp1, :tl2, :usd2, :eur2, "
        ":gbp2, :tl3, :usd3, :eur3, :gbp3, :tl4, :usd4, :eur4, :gbp4)"));
    for (const IadeSatiri& s : k.satirlar) {
        // A line without a positive list price stores its net price there: list 0 and net 80 give
        // 80.
        const double liste = s.listeFiyat > 0 ? s.listeFiyat : s.bcode;
        // A net price of 100 with an invoiced part of 60 stores bcode as 40, and
        // SatisIadeService::oku adds the 60 back on loading. Both sides must change together, or
        // the price shifts with each load and save. Negative discounts are stored as 0.
        QVariantMap v{{QStringLiteral("id"), id},
                      {QStringLiteral("h"), no},
                      {QStringLiteral("sira"), s.siraNo},
                      {QStringLiteral("model"), s.modelKod},
                      {QStringLiteral("barkod"), s.barkodNo},
                      {QStringLiteral("stok"), s.stokKod},
                      {QStringLiteral("miktar"), s.miktar},
                      {QStringLiteral("lf"), liste},
                      {QStringLiteral("isk"), s.iskonto > 0 ? s.iskonto : 0.0},
                      {QStringLiteral("iskt"), s.iskTutar > 0 ? s.iskTutar : 0.0},
                      {QStringLiteral("bf"), s.birimFiyat},
                      // the stored components: the invoiced part and the rest of the net price
                      {QStringLiteral("bcode"), s.bcode - s.birimFiyat},
                      {QStringLiteral("pb"), k.paraBirimi},
                      {QStringLiteral("tutar"), satispara::yuvarla2(s.tutar)},
                      {QStringLiteral("kdvoran"), s.kdvOran},
                      {QStringLiteral("kdv"), satispara::yuvarla2(s.kdvTutar)},
                      {QStringLiteral("top"), satispara::yuvarla2(s.topTutar)},
                      {QStringLiteral("mt"), k.musteriTemsilci}};
        // the four _birimfiyat columns carry the net price "BF"
        satispara::dortKolonBagla(v, k.kur, {s.listeFiyat, s.bcode, s.tutar, s.kdvTutar, s.topTutar}, k.paraBirimi);
        q.bindAll(v).exec();
    }
}

qint64 SatisIadeKayitService::kaydet(const IadeKaydi& k)
{
    qint64 sonuc = 0;
    m_dm.writeTransaction([&] {
        // The keys serve both as column names and as bind names, for the insert and for the
        // update. A key added here is therefore written in both modes and must be a real header
        // column.
        QVariantMap v{{QStringLiteral("magaza_kod"), k.magazaKod},
                      {QStringLiteral("carino"), k.cariNo},
                      {QStringLiteral("depokod"), k.depoKod},
                      {QStringLiteral("aciklama"), k.aciklama},
                      {QStringLiteral("parabirimi"), k.paraBirimi},
                      {QStringLiteral("tarih"), k.tarih},
                      {QStringLiteral("saat"), k.saat},
                      {QStringLiteral("irsaliyeno"), k.irsaliyeNo},
                      {QStringLiteral("kur1"), k.kur.usd},
                      {QStringLiteral("kur2"), k.kur.eur},
                      {QStringLiteral("kur3"), k.kur.gbp},
                      {QStringLiteral("musteritemsilci"), k.musteriTemsilci}};
        if (k.ekle) {
            // drawn inside the save: a receipt stored meanwhile moves the return to the next number
            const qint64 no = m_dm.HareketNoAl(QStringLiteral("MalGirisHareketNo"));
            // The same GUID goes to the header and to its lines.
            const QString id = yeniFaturaGuid();
            satirlariYaz(k, no, id);
            v.insert(QStringLiteral("id"), id);
            v.insert(QStringLiteral("hareketno"), no);
            v.insert(QStringLiteral("syskullanici"), m_dm.glbKullaniciAdi);
            v.insert(QStringLiteral("systarih"), TDm::GetSqlDate());
            v.insert(QStringLiteral("syssaat"), TDm::GetSqlTime());
            // A new return starts unlinked; the claims below and in sil accept only a link of 0 or
            // null.
            v.insert(QStringLiteral("link_faturasistemno"), 0);
            v.insert(QStringLiteral("kayit_form"), kKayitForm);
            m_dm.DbWrite.exec(insertStatement(QStringLiteral("sss_hr_bassevkiade"), v), v);
            sonuc = no;
            return;
        }
        // only a live, uninvoiced return of this form is changed; the link is never written
        v.insert(QStringLiteral("hareketno"), k.hareketNo);
        v.insert(QStringLiteral("sysupdkullanici"), m_dm.glbKullaniciAdi);
        v.insert(QStringLiteral("sysupdtarih"), TDm::GetSqlDate());
        v.insert(QStringLiteral("sysupdsaat"), TDm::GetSqlTime());
        v.insert(QStringLiteral("kf"), kKayitForm);
        // Builds pairs such as "tarih=:tarih" from the map. hareketno and kf are left out because
        // they serve only the conditions, and id is not in the map here, so the header keeps its
        // GUID and k.id must be that stored one.
        QStringList set;
        for (const QString& c : v.keys())
            if (c != QLatin1String("hareketno") && c != QLatin1String("kf"))
                set << c + QStringLiteral("=:") + c;
        BelgeTalebi t;
        t.kosul = QStringLiteral("coalesce(link_faturasistemno, 0)=0 and kayit_form=:kf");
        t.set = set.join(QStringLiteral(", "));
        t.degerler = v;
        t.kilitler = [&] {
            // Reads on the write connection, so it sees the state inside this transaction. An
            // invoiced return gets the same message that denetle gives.
            const QString neden = engel(m_dm.DbWrite, k.hareketNo, false);
            if (!neden.isEmpty())
                throw SatisRed(neden == kSatisFaturaliDegisme ? SatisKayitService::kFaturali : neden);
        };
        t.red = [](const QString& m) { throw SatisRed(m); };
        // The claim must come before the lines are touched: when it throws, the old lines are
        // still in place.
        belgeyiSahiplen(m_dm.DbWrite, saklanan(k.hareketNo), k.degisiklikNo, t);
        // Lines are replaced as a whole, not compared, so one removed in the form disappears and
        // the list in k must be complete.
        m_dm.DbWrite.exec(QStringLiteral("delete from sss_hr_detsevkiade where hareketno=:h"),
                          {{QStringLiteral("h"), k.hareketNo}});
        satirlariYaz(k, k.hareketNo, k.id);
        sonuc = k.hareketNo;
    });
    return sonuc;
}

QString SatisIadeKayitService::engel(qint64 hareketNo, bool silme)
{
    return engel(m_dm.DbBaglanti, hareketNo, silme);
}

// The order decides the message: a missing or deleted return first, then an invoiced one, then one
// from another screen. Nulls read as 0, so a null silindi counts as live, while a null kayit_form
// differs from kKayitForm and is refused.
QString SatisIadeKayitService::engel(DbConnection& c, qint64 hareketNo, bool silme)
{
    SqlQuery q = c.query(QStringLiteral(
        "select coalesce(silindi, 0), coalesce(link_faturasistemno, 0), coalesce(kayit_form, 0) from sss_hr_bassevkiade "
        "where hareketno=:h"));
    q.bind(QStringLiteral("h"), hareketNo).exec();
    if (!q.next() || q.value(0).toInt() != 0)
        return QStringLiteral("%1 numaralı iade bulunamadı ya da silinmiş.").arg(hareketNo);
    if (q.value(1).toLongLong() > 0)
        return silme ? kSatisFaturaliSilme : kSatisFaturaliDegisme;
    // one writer per return: the unpriced despatch return, the terminal and unmarked rows only load
    if (q.value(2).toInt() != kKayitForm)
        return QStringLiteral("Bu iade başka bir ekrandan (%1) kaydedilmiş; buradan %2.")
            .arg(q.value(2).toInt())
            .arg(silme ? QStringLiteral("silinemez") : QStringLiteral("değiştirilemez"));
    return QString();
}

// Change and delete share this key and live test, so a return already deleted can be claimed by
// neither.
SaklananBelge SatisIadeKayitService::saklanan(qint64 hareketNo)
{
    return {QStringLiteral("sss_hr_bassevkiade"), QStringLiteral("hareketno=:hareketno"),
            {{QStringLiteral("hareketno"), hareketNo}}, QStringLiteral("coalesce(silindi, 0)=0")};
}

void SatisIadeKayitService::sil(qint64 hareketNo, qint64 degisiklikNo)
{
    m_dm.writeTransaction([&] {
        // the header claims the delete only while nothing has changed it meanwhile
        BelgeTalebi t;
        // The condition repeats in SQL what engel tests, so the update itself cannot hit an
        // invoiced return or one from another screen; engel supplies the text for the user.
        t.kosul = QStringLiteral("coalesce(link_faturasistemno, 0)=0 and kayit_form=:kf");
        t.set = QStringLiteral("silindi=1, deluser=:u, deldate=:d, deltime=:t");
        t.degerler = {{QStringLiteral("u"), m_dm.glbKullaniciAdi},
                      {QStringLiteral("d"), TDm::GetSqlDate()},
                      {QStringLiteral("t"), TDm::GetSqlTime()},
                      {QStringLiteral("kf"), kKayitForm}};
        t.kilitler = [&] {
            const QString neden = engel(m_dm.DbWrite, hareketNo, true);
            if (!neden.isEmpty())
                throw SatisRed(neden);
        };
        t.red = [](const QString& m) { throw SatisRed(m); };
        belgeyiSahiplen(m_dm.DbWrite, saklanan(hareketNo), degisiklikNo, t);
    });
}

} // namespace talvo
