/*
 * Loads, checks, saves and deletes warehouse cards and works out the figures shown beside them.
 * Reads for display go through DbBaglanti; kaydet and sil write through DbWrite inside
 * writeTransaction, so a card's row and the rows that depend on it change together. A refusal is
 * thrown as TanimRet, with the name of the input field where one field is the cause. Listing and
 * opening cards share the filter of GetDepoKartFiltre, so after a save the code is also added to
 * the session's list of permitted warehouses.
 */
#include "stock/DepoKartService.h"

#include "core/Dm.h"
#include "platform/Format.h"
#include "products/TanimKartOrtak.h"

namespace talvo {

namespace {

QString metin(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString();
}

// Optional texts are stored as null when empty, and metin turns null back into an empty string, so
// the form never has to tell the two apart.
QVariant bosIseNull(const QString& s)
{
    return s.isEmpty() ? QVariant() : QVariant(s);
}

// What the delete takes along: every table that names the warehouse and means nothing
// without it.
const char* const kDepoyaAit[] = {
    "delete from sss_kr_depoozellik where depokod = :depokod",
    "delete from sss_pr_depocinsleri where depokod = :depokod",
    "delete from sss_pr_depokritik where depokod = :depokod",
    "delete from sss_pr_deponakil where depokod = :depokod",
    "delete from kartyetkileri where tip = 'DEPO' and kartno = :depokod",
    "delete from sss_pr_kritik where depokod = :depokod",
    "delete from sss_pr_uyaridepolari where depokod = :depokod",
};

} // namespace

QString DepoRakamlari::sarfDepoMetni() const
{
    return fmt::formatFloat(QStringLiteral("###,##0.00"), sarf) + QStringLiteral(" / ")
        + fmt::formatFloat(QStringLiteral("###,##0.00"), bakiye);
}

QString DepoRakamlari::modelSayisiMetni() const
{
    return fmt::formatFloat(QStringLiteral("###,##0"), double(modelSayisi));
}

QString DepoRakamlari::toplamUrunMetni() const
{
    // The pattern has no decimals, so a fractional total is shown as a whole number.
    return fmt::formatFloat(QStringLiteral("###,##0"), toplamUrun);
}

QStringList DepoKartService::anahtarlar()
{
    return anahtarListesiOku(m_dm.DbBaglanti, QStringLiteral("select depokod from sss_kr_depo where ")
                                                  + m_dm.GetDepoKartFiltre(QStringLiteral("depokod"))
                                                  + QStringLiteral(" order by depokod"));
}

std::optional<DepoKaydi> DepoKartService::oku(const QString& depokod)
{
    // With the filter in the condition, a card outside the user's rights gives the same empty
    // result as a code that does not exist.
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select depokod, unvan, tarih, saat, flgaktif, calisansayisi, semtil, resimyolu, carino"
                       " from sss_kr_depo where depokod = :depokod and ")
        + m_dm.GetDepoKartFiltre(QStringLiteral("depokod")));
    q.bind(QStringLiteral("depokod"), depokod).exec();
    if (!q.next())
        return std::nullopt;
    DepoKaydi k;
    k.depokod = metin(q.value(0));
    k.unvan = metin(q.value(1));
    k.tarih = q.value(2).toDate();
    k.saat = q.value(3).toTime();
    // Only 1 means active; null and every other number read as inactive.
    k.aktif = q.value(4).toInt() == 1;
    k.calisansayisi = metin(q.value(5));
    k.semtil = metin(q.value(6));
    k.resimyolu = metin(q.value(7));
    k.carino = metin(q.value(8));
    SqlQuery o = m_dm.DbBaglanti.query(
        QStringLiteral("select veri, unvan from sss_kr_depoozellik where depokod = :depokod order by sirano"));
    // The order by sirano brings the rows back in the order in which kaydet numbered them.
    o.bind(QStringLiteral("depokod"), k.depokod).exec();
    while (o.next())
        k.ozellikler.append({metin(o.value(0)), metin(o.value(1))});
    return k;
}

DepoRakamlari DepoKartService::rakamlar(const QString& depokod)
{
    DepoRakamlari r;
    const QVariantMap b{{QStringLiteral("depokod"), depokod}};
    // "is distinct from 1" also keeps headers whose silindi is null, which "<> 1" would drop.
    // Without matching rows the sum is null and becomes 0.
    r.sarf = m_dm.DbBaglanti
                 .scalar(QStringLiteral("select sum(d.miktar) from sss_hr_detsarf d"
                                        " join sss_hr_bassarf h on h.hareketno = d.hareketno"
                                        " where h.depokod = :depokod and h.silindi is distinct from 1"),
                         b)
                 .toDouble();
    // one pass over the warehouse's movements for the three figures
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select sum(girenmiktar - cikanmiktar), count(distinct modelkod), sum(girenmiktar)"
                       " from sss_v_stokhareket where depokod = :depokod"));
    // For example, 10 in of model A, 5 in of model B and 3 out of model A, with the opposite
    // column 0 each time, give a balance of 12, 2 models and a total of 15. A select of bare
    // aggregates returns one row even without movements; its null sums then read as 0.
    q.bindAll(b).exec();
    if (q.next()) {
        r.bakiye = q.value(0).toDouble();
        r.modelSayisi = q.value(1).toLongLong();
        r.toplamUrun = q.value(2).toDouble();
    }
    return r;
}

bool DepoKartService::hareketVar(const QString& depokod)
{
    return hareketVar(depokod, false);
}

bool DepoKartService::hareketVar(const QString& depokod, bool yazma)
{
    // The check made before the user is asked reads through DbBaglanti. The one inside sil has to
    // use the write connection, so that it belongs to the same transaction as the delete it
    // protects.
    DbConnection& db = yazma ? m_dm.DbWrite : m_dm.DbBaglanti;
    // One row is enough, so the search stops at the first match; the answer lies in whether a
    // value came back, not in the value.
    return db.scalar(QStringLiteral("select first 1 1 from sss_v_stokmiktar where depokod = :depokod"),
                     {{QStringLiteral("depokod"), depokod}})
        .isValid();
}

QString DepoKartService::cariAramaSql() const
{
    // The lookup offers active accounts only, narrowed by the user's account rights.
    return QStringLiteral("select kartno, Unvan from v_carihesaplar where Aktif=1 and ")
        + m_dm.GetCariKartFiltre(QStringLiteral("kartno"));
}

void DepoKartService::kaydet(const DepoKaydi& k, bool yeni)
{
    // a code of blanks names no warehouse any picker could show
    if (k.depokod.trimmed().isEmpty())
        throw TanimRet(QStringLiteral("Depo No Alanı Boş Olamaz"), QStringLiteral("EdtDepoNo"));
    // The checks up to here and the account check below run before the transaction opens, so a
    // refusal by them has written nothing.
    if (k.unvan.trimmed().isEmpty())
        throw TanimRet(QStringLiteral("Ünvan Alanı Boş Olamaz"), QStringLiteral("EdtUnvan"));
    // The filter is written for a column named kartno, so the typed number is dressed up as a
    // one-row table with that column, using Firebird's single-row rdb$database. A row comes back
    // if the filter lets the number through; whether such an account exists is not asked. An empty
    // number skips the test, since the account is optional.
    if (!k.carino.isEmpty()
        && !m_dm.DbBaglanti
                .scalar(QStringLiteral("select 1 from (select cast(:kartno as varchar(50)) as kartno from rdb$database) t"
                                       " where ")
                            + m_dm.GetCariKartFiltre(QStringLiteral("kartno")),
                        {{QStringLiteral("kartno"), k.carino}})
                .isValid())
        throw TanimRet(QStringLiteral("%1 Cari Hesabına Yetkiniz Bulunmamaktadır.").arg(k.carino),
                       QStringLiteral("EdtCariNo"));

    const QVariantMap anahtar{{QStringLiteral("depokod"), k.depokod}};
    const QString simdiKullanici = m_dm.glbKullaniciAdi;
    m_dm.writeTransaction([&] {
        const QDate bugun = TDm::GetSqlDate();
        const QTime simdi = TDm::GetSqlTime();
        // One set of values serves both branches: t, s and u fill the columns of the creating user
        // on insert and those of the last change on update.
        QVariantMap b{{QStringLiteral("depokod"), k.depokod},
                      {QStringLiteral("unvan"), k.unvan},
                      {QStringLiteral("flgaktif"), k.aktif ? 1 : 0},
                      {QStringLiteral("calisansayisi"), bosIseNull(k.calisansayisi)},
                      {QStringLiteral("semtil"), bosIseNull(k.semtil)},
                      {QStringLiteral("resimyolu"), bosIseNull(k.resimyolu)},
                      {QStringLiteral("carino"), bosIseNull(k.carino)},
                      {QStringLiteral("t"), bugun},
                      {QStringLiteral("s"), simdi},
                      {QStringLiteral("u"), simdiKullanici}};
        if (yeni) {
            // the code is the key every other table uses: never a second card under it
            if (m_dm.DbWrite.scalar(QStringLiteral("select 1 from sss_kr_depo where depokod = :depokod"), anahtar)
                    .isValid())
                throw TanimRet(QStringLiteral("%1 Kodlu Depo Zaten Kayıtlı! Kayıt Yapılmadı.").arg(k.depokod),
                               QStringLiteral("EdtDepoNo"));
            // The creation date and time are bound for a new card only; the update never names
            // them, so a later save cannot move them.
            b.insert(QStringLiteral("tarih"), k.tarih.isValid() ? QVariant(k.tarih) : QVariant(bugun));
            // The fallback time drops the seconds: 14:37:52 is stored as 14:37:00.
            b.insert(QStringLiteral("saat"), k.saat.isValid() ? QVariant(k.saat) : QVariant(QTime(simdi.hour(), simdi.minute())));
            try {
                m_dm.DbWrite.exec(QStringLiteral("insert into sss_kr_depo (depokod, unvan, tarih, saat, flgaktif,"
                                                 " calisansayisi, semtil, resimyolu, carino, systarih, syssaat,"
                                                 " syskullanici) values (:depokod, :unvan, :tarih, :saat, :flgaktif,"
                                                 " :calisansayisi, :semtil, :resimyolu, :carino, :t, :s, :u)"),
                                  b);
            } catch (const DbError& e) {
                // another workstation saved the same code after our check
                if (e.kind() == DbErrorKind::DuplicateKey)
                    throw TanimRet(QStringLiteral("%1 Kodlu Depo Zaten Kayıtlı! Kayıt Yapılmadı.").arg(k.depokod),
                                   QStringLiteral("EdtDepoNo"));
                // Any other database error goes on to the caller unchanged.
                throw;
            }
        } else {
            const int n = m_dm.DbWrite.exec(
                QStringLiteral("update sss_kr_depo set unvan = :unvan, flgaktif = :flgaktif,"
                               " calisansayisi = :calisansayisi, semtil = :semtil, resimyolu = :resimyolu,"
                               " carino = :carino, sysupdtarih = :t, sysupdsaat = :s, sysupdkullanici = :u"
                               " where depokod = :depokod"),
                b);
            // No row updated means the card is gone. Throwing here stops the save before property
            // rows are written for a warehouse that no longer exists.
            if (n == 0)
                throw TanimRet(QStringLiteral("%1 Kodlu Depo Bulunamadı! Başka Bir Kullanıcı Silmiş Olabilir.")
                                   .arg(k.depokod));
        }
        // The property rows are replaced as a whole, so rows removed on the form vanish and the
        // numbering has no gaps.
        m_dm.DbWrite.exec(QStringLiteral("delete from sss_kr_depoozellik where depokod = :depokod"), anahtar);
        // It is raised before use, so the first row gets 1.
        int sira = 0;
        for (const auto& [veri, unvan] : k.ozellikler)
            m_dm.DbWrite.exec(QStringLiteral("insert into sss_kr_depoozellik (depokod, sirano, veri, unvan)"
                                             " values (:depokod, :sirano, :veri, :unvan)"),
                              {{QStringLiteral("depokod"), k.depokod},
                               {QStringLiteral("sirano"), ++sira},
                               {QStringLiteral("veri"), veri},
                               {QStringLiteral("unvan"), unvan}});
        // Runs for new and changed cards alike, within the same transaction as the card's row.
        m_dm.KartYetkilendirme(QStringLiteral("DEPO"), k.depokod);
    });
    // the right just given holds for the rest of the session too
    if (!m_dm.SLDepoKartYetki.contains(k.depokod))
        m_dm.SLDepoKartYetki.append(k.depokod);
}

void DepoKartService::sil(const QString& depokod)
{
    m_dm.writeTransaction([&] {
        // a movement saved since the question still stops the delete
        if (hareketVar(depokod, true))
            throw TanimRet(hareketVarMesaji());
        const QVariantMap b{{QStringLiteral("depokod"), depokod}};
        // The number of deleted rows is not looked at, so a card that is already gone raises no
        // error here.
        m_dm.DbWrite.exec(QStringLiteral("delete from sss_kr_depo where depokod = :depokod"), b);
        // The same parameter map is bound to every statement, so one added to kDepoyaAit must use
        // :depokod and no other parameter.
        for (const char* sql : kDepoyaAit)
            m_dm.DbWrite.exec(QString::fromLatin1(sql), b);
    });
}

} // namespace talvo
