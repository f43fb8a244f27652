/*
 * Keeps a station movement as one header row and its lines, tied together by hareketno. Loading,
 * checks and lookups read through DbBaglanti, while the save does its reading and writing through
 * DbWrite in a single transaction. A save runs kontrol first. A change then claims the header,
 * takes the stored quantities off their source lines and deletes the old rows; from there new and
 * changed movements share the same path, in which satirlariYaz inserts the lines and books them.
 * Refusals travel as StokRed exceptions, with the name of a control when one field is to blame.
 */
#include "store_terminal/IstasyonBelgesi.h"

#include "core/BelgeGezinti.h"
#include "core/DegisiklikDenetimi.h"
#include "core/KolonHaritasi.h"
#include "platform/Database.h"
#include "stock/movements/StokBelgesi.h"
#include "stock/movements/UretimBaglantisi.h"
#include "store_terminal/Dm.h"

#include <QHash>
#include <QUuid>

namespace kaspo {

namespace {

// Names the table for the claim in kaydet; the SQL texts below spell the same name out, so a
// rename has to touch both.
const QString kBas = QStringLiteral("tek_hr_basistasyonhareket");

using S = IstasyonBelgeSatiri;
// The columns a station line is saved in and read back from by the same rows.
constexpr talvo::Kolon<S> kSatirKolonlari[] = {
    {"sirano", &S::siraNo},
    {"modelkod", &S::modelKod},
    {"stokkod", &S::stokKod},
    {"miktar", &S::miktar},
    {"bmiktar", &S::bMiktar},
    {"kaynakhareketno", &S::kaynakHareketNo},
    {"okaynakhareketno", &S::oKaynakHareketNo},
    {"partino", &S::partiNo},
    {"kokueno", &S::uId},
    {"kokuesirano", &S::uSiraNo},
    {"parabirimi", &S::pb},
    {"firemiktar", &S::fireMiktar},
};

// Returns the first column of every row, trimmed. No rows give an empty list, but a null value
// still adds an empty string.
QStringList sutun(TDm& dm, const QString& sql, const QVariantMap& b = {})
{
    talvo::SqlQuery q = dm.DbBaglanti.query(sql);
    q.bindAll(b).exec();
    QStringList out;
    while (q.next())
        out << q.value(0).toString().trimmed();
    return out;
}

} // namespace

// A deleted movement is returned as well, with silindi set, so the caller has to look at that
// flag. The degisiklikNo read here is the one kaydet later hands to the claim, which is how a
// change is tied to the state that was loaded.
std::optional<IstasyonBelgesiVerisi> IstasyonBelgesi::oku(qint64 no)
{
    talvo::SqlQuery b = m_dm.DbBaglanti.query(QStringLiteral("Select * From tek_hr_basistasyonhareket Where hareketno=:no"));
    b.bind(QStringLiteral("no"), no).exec();
    if (!b.next())
        return std::nullopt;
    IstasyonBelgesiVerisi h;
    h.hareketNo = no;
    h.id = b.str(QStringLiteral("id")).trimmed();
    h.cinsKod = b.str(QStringLiteral("stokcinsi")).trimmed();
    h.aciklama = b.str(QStringLiteral("aciklama"));
    h.istasyonNo = b.str(QStringLiteral("istasyonno")).trimmed();
    h.fasoncuKod = b.str(QStringLiteral("fasoncukod")).trimmed();
    h.cariNo = b.str(QStringLiteral("carino")).trimmed();
    h.basSarf = b.str(QStringLiteral("bassarf")).trimmed();
    h.tarih = b.value(QStringLiteral("tarih")).toDate();
    h.saat = b.value(QStringLiteral("saat")).toTime();
    h.planlananTarih = b.value(QStringLiteral("planlanantarih")).toDate();
    h.linkFatura = b.value(QStringLiteral("link_faturasistemno")).toLongLong();
    h.kayitForm = b.value(QStringLiteral("kayit_form")).toInt();
    h.silindi = b.value(QStringLiteral("silindi")).toInt() != 0;
    h.degisiklikNo = b.value(QStringLiteral("degisiklikno")).toLongLong();
    talvo::SqlQuery d = m_dm.DbBaglanti.query(
        QStringLiteral("Select * From tek_hr_detistasyonhareket Where hareketno=:no Order By sirano"));
    d.bind(QStringLiteral("no"), no).exec();
    while (d.next()) {
        IstasyonBelgeSatiri s;
        talvo::kolonlariOku<S>(d, s, kSatirKolonlari);
        // The title is not stored with the line; it is looked up from the stock code on each load
        // and is absent from the insert in satirlariYaz.
        s.unvan = m_dm.GetStokKodUnvanList(s.stokKod);
        h.satirlar << s;
    }
    return h;
}

QList<qint64> IstasyonBelgesi::numaralar()
{
    return talvo::belgeNumaralari(
        m_dm.DbBaglanti,
        QStringLiteral("select hareketno from tek_hr_basistasyonhareket where coalesce(silindi, 0)=0 order by hareketno"));
}

// Text that is not a whole number, an empty box included, goes on as -1, because a failed
// conversion would otherwise leave 0.
std::optional<qint64> IstasyonBelgesi::gezin(int yon, const QString& gosterilen)
{
    bool ok = false;
    const qint64 no = gosterilen.trimmed().toLongLong(&ok);
    return talvo::belgeGezinti(numaralar(), yon, ok ? no : qint64(-1));
}

// For display: kaydet does not take this value but draws its own from the same counter, so the
// number finally saved can differ.
QString IstasyonBelgesi::sonrakiNo()
{
    return m_dm.HareketNoOku(kSayac);
}

// Read from the database at each call instead of from the loaded record, since an invoice may have
// been made after loading. A missing row or a null link counts as 0, meaning not invoiced.
qint64 IstasyonBelgesi::faturaNo(qint64 no)
{
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("Select link_faturasistemno From tek_hr_basistasyonhareket Where hareketno=:no"),
                {{QStringLiteral("no"), no}})
        .toLongLong();
}

QStringList IstasyonBelgesi::cinsler()
{
    return sutun(m_dm, QStringLiteral("Select cinskod From sss_kr_cins Order By cinskod"));
}

QStringList IstasyonBelgesi::istasyonlar(const QString& cinsKod)
{
    return sutun(m_dm,
                 QStringLiteral("Select istasyon From tek_pr_istasyon Where cinskod=:c Order By istasyonno, istasyon"),
                 {{QStringLiteral("c"), cinsKod}});
}

QString IstasyonBelgesi::numaraAramaSql() const
{
    return QStringLiteral("Select HareketNo, Tarih, Aciklama From tek_hr_basistasyonhareket Where coalesce(silindi, 0)=0 "
                          "Order By hareketno");
}

QString IstasyonBelgesi::fasoncuAramaSql(const QString& cinsKod, const QString& istasyon) const
{
    // The lookup receives finished SQL text without binds, so values are quoted here and inner
    // quotes doubled: A'B becomes 'A''B'.
    const auto metin = [](QString s) { return QLatin1Char('\'') + s.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\''); };
    // Both values go into one arg call, which replaces the places in a single pass; with two
    // chained calls a station name containing %2 would itself be filled in.
    return QStringLiteral("Select paketcikod, unvan From sss_kr_paketci Where aktif=1 and PaketciKod in (Select PaketciKod "
                          "From sss_PR_PAKETCISTASYON Where IstasyonKod=%1 and CinsKod=%2)")
        .arg(metin(istasyon), metin(cinsKod));
}

// Lists active accounts whose number begins with S and which the current user may use. kontrol
// applies the same KartYetkim condition again, as the number on the form need not come from this
// list.
QString IstasyonBelgesi::cariAramaSql() const
{
    return QStringLiteral("Select KartNo, Unvan From v_carihesaplar Where KartNo Like 'S%' and Aktif=1 and %1")
        .arg(m_dm.KartYetkim(m_dm.glbKullaniciAdi, QStringLiteral("SATICI"), QStringLiteral("kartno")));
}

QString IstasyonBelgesi::fasoncuCarisi(const QString& fasoncu)
{
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("Select carino From sss_kr_paketci Where paketcikod=:k"), {{QStringLiteral("k"), fasoncu}})
        .toString()
        .trimmed();
}

// Gives the first reason that applies: invoiced, date already covered by the integration limit, or
// written by another screen. This is the early answer before editing starts; kaydet tests the
// invoice and the writer again inside its transaction, because the header can change in between.
QString IstasyonBelgesi::degistirmeRed(const IstasyonBelgesiVerisi& yuklu)
{
    if (faturaNo(yuklu.hareketNo) > 0)
        return kFaturaliDegismez;
    if (talvo::StokBelgesiService::entegreGecti(yuklu.tarih, m_dm.FlgEntegreGun, TDm::GetSqlDate()))
        return talvo::kEntegreMesaj;
    return yazanBaskaMesaji(yuklu.kayitForm);
}

QString IstasyonBelgesi::yazanBaskaMesaji(int kayitForm)
{
    // 0: written before movements carried the mark
    if (kayitForm == 0 || kayitForm == kYazan)
        return {};
    // The remainder drops the leading million, so 132500 and 1132500 both name the priced screen
    // and other marks name the plain one. This screen's own mark is 1132300; a plain 132300 is
    // neither that nor 0, so it is refused with "İstasyon".
    return QStringLiteral("Bu hareket ana programın %1 ekranından kaydedilmiş; buradan değiştirilemez.")
        .arg(kayitForm % 1000000 == 132500 ? QStringLiteral("İstasyon Fiyatlı") : QStringLiteral("İstasyon"));
}

// Stops at the first failure, so the order decides which message the user sees. It also changes h:
// stock codes and the account number are trimmed in place, and these trimmed values are what gets
// saved.
void IstasyonBelgesi::kontrol(IstasyonBelgesiVerisi& h)
{
    if (h.satirlar.isEmpty())
        throw talvo::StokRed(QStringLiteral("Ürün Eklemeden İşleme Devam Edemezsiniz"), QStringLiteral("dbgTVSatis"));
    if (h.istasyonNo.trimmed().isEmpty())
        throw talvo::StokRed(QStringLiteral("İstasyon Alanı Boş Olamaz"), QStringLiteral("CbIstasyon"));
    if (h.fasoncuKod.trimmed().isEmpty())
        throw talvo::StokRed(QStringLiteral("Fasoncu Alanı Boş Olamaz"), QStringLiteral("EdtFasoncu"));
    if (h.cinsKod.trimmed().isEmpty())
        throw talvo::StokRed(QStringLiteral("Cins Alanı Boş Olamaz"), QStringLiteral("cbCins"));
    for (IstasyonBelgeSatiri& s : h.satirlar) {
        // Zero passes; a line may be saved without a quantity.
        if (s.miktar < 0)
            throw talvo::StokRed(QStringLiteral("Miktar Alanı 0 dan Küçük Olamaz!"), QStringLiteral("dbgTVSatis"));
        s.stokKod = s.stokKod.trimmed();
        // A code for which no title is found is treated like an empty one, so unknown stock cannot
        // enter a movement.
        if (s.stokKod.isEmpty() || m_dm.GetStokKodUnvanList(s.stokKod).isEmpty())
            throw talvo::StokRed(QStringLiteral("StokKod Girişi Zorunludur!"), QStringLiteral("dbgTVSatis"));
    }
    // an account the user may not use is no account; empty stays allowed
    h.cariNo = h.cariNo.trimmed();
    // The query selects the constant 1, so a valid result means that a row exists, whatever its
    // columns hold.
    if (!h.cariNo.isEmpty()
        && !m_dm.DbBaglanti
                .scalar(QStringLiteral("Select First 1 1 From v_carihesaplar Where kartno=:k and %1")
                            .arg(m_dm.KartYetkim(m_dm.glbKullaniciAdi, QStringLiteral("SATICI"), QStringLiteral("kartno"))),
                        {{QStringLiteral("k"), h.cariNo}})
                .isValid())
        throw talvo::StokRed(QStringLiteral("CariNo Bulunamadı!"), QStringLiteral("EdtCariNo"));
}

// Must run inside the write transaction, after kaydet has set the movement number, the line keys
// and the kept quantities. Inserting and booking go together per line, so a rollback undoes both.
void IstasyonBelgesi::satirlariYaz(const IstasyonBelgesiVerisi& h)
{
    talvo::SqlQuery ins = m_dm.DbWrite.query(QStringLiteral(
        "Insert Into tek_hr_detistasyonhareket (id, hareketno, sirano, modelkod, stokkod, miktar, bmiktar, "
        "kaynakhareketno, okaynakhareketno, partino, kokueno, kokuesirano, parabirimi, firemiktar) Values (:id, :no, "
        ":sirano, :modelkod, :stokkod, :miktar, :bmiktar, :kaynakhareketno, :okaynakhareketno, :partino, :kokueno, "
        ":kokuesirano, :parabirimi, :firemiktar)"));
    for (const IstasyonBelgeSatiri& s : h.satirlar) {
        QVariantMap v{{QStringLiteral("id"), h.id}, {QStringLiteral("no"), h.hareketNo}};
        // The binds are named after the columns in kSatirKolonlari, so a new column needs an entry
        // there and a matching placeholder in the statement above.
        talvo::kolonDegerleri<S>(s, kSatirKolonlari, v);
        // The statement is reused for every line; the previous line's values are dropped first.
        ins.clearBinds();
        ins.bindAll(v).exec();
        talvo::UretimBaglantisi::kaynakGuncelle(m_dm.core(), s.oKaynakHareketNo, s.miktar, +1);
    }
}

// The work is done on a copy, and h is replaced after the transaction has succeeded. If it throws,
// the caller still holds the movement as entered, apart from the trimming in kontrol and, for a
// new movement, the fresh id.
qint64 IstasyonBelgesi::kaydet(IstasyonBelgesiVerisi& h, bool yeni)
{
    kontrol(h);
    // Made outside the transaction, so repeated attempts of one save use the same id.
    if (yeni)
        h.id = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
    IstasyonBelgesiVerisi yazilan;
    m_dm.writeTransaction([&] {
        // a retried save starts again from the entered movement
        yazilan = h;
        const QVariantMap bas{{QStringLiteral("cins"), yazilan.cinsKod},
                              {QStringLiteral("aciklama"), yazilan.aciklama},
                              {QStringLiteral("istasyon"), yazilan.istasyonNo},
                              {QStringLiteral("fasoncu"), yazilan.fasoncuKod},
                              {QStringLiteral("tarih"), yazilan.tarih},
                              {QStringLiteral("saat"), yazilan.saat},
                              {QStringLiteral("plan"), yazilan.planlananTarih},
                              {QStringLiteral("cari"), yazilan.cariNo}};
        // Maps a stored line number to its bmiktar and firemiktar. It stays empty for a new
        // movement, whose lines therefore all start with 0 for both.
        QHash<int, QPair<double, double>> tutulan;
        if (yeni) {
            yazilan.hareketNo = m_dm.HareketNoAl(kSayac);
        } else {
            // the header first: still as loaded, live, uninvoiced and this screen's, locked to the end
            talvo::BelgeTalebi t;
            t.kosul = QStringLiteral("coalesce(link_faturasistemno, 0)=0 and coalesce(kayit_form, 0) in (0, :yazan)");
            t.set = QStringLiteral("stokcinsi=:cins, aciklama=:aciklama, istasyonno=:istasyon, fasoncukod=:fasoncu, "
                                   "tarih=:tarih, saat=:saat, planlanantarih=:plan, carino=:cari");
            t.degerler = bas;
            t.degerler.insert(QStringLiteral("yazan"), kYazan);
            // Reads the header on the write connection to give the exact reason for a refusal,
            // invoice before writer. With no header row it says nothing and leaves the outcome to
            // the claim.
            t.kilitler = [&] {
                talvo::SqlQuery k = m_dm.DbWrite.query(QStringLiteral(
                    "Select coalesce(link_faturasistemno, 0), coalesce(kayit_form, 0) From tek_hr_basistasyonhareket "
                    "Where hareketno=:no"));
                k.bind(QStringLiteral("no"), yazilan.hareketNo).exec();
                if (!k.next())
                    return;
                if (k.value(0).toLongLong() > 0)
                    throw talvo::StokRed(kFaturali);
                if (const QString m = yazanBaskaMesaji(k.value(1).toInt()); !m.isEmpty())
                    throw talvo::StokRed(m);
            };
            t.red = [](const QString& m) { throw talvo::StokRed(m); };
            // The number loaded with the movement goes in as the expected state, and the returned
            // one is kept in yazilan so that it reaches the caller with h.
            yazilan.degisiklikNo = talvo::belgeyiSahiplen(
                m_dm.DbWrite, {kBas, QStringLiteral("hareketno=:hareketno"), {{QStringLiteral("hareketno"), yazilan.hareketNo}}},
                h.degisiklikNo, t);
            // the stored lines as they are now: what later documents took of them stays theirs
            talvo::SqlQuery q = m_dm.DbWrite.query(QStringLiteral(
                "Select sirano, okaynakhareketno, miktar, coalesce(bmiktar, 0), coalesce(firemiktar, 0) From "
                "tek_hr_detistasyonhareket Where hareketno=:no Order By sirano"));
            q.bind(QStringLiteral("no"), yazilan.hareketNo).exec();
            // A separate list beside tutulan, because every stored row has to be taken off its
            // source, while tutulan holds one entry per line number.
            QList<QPair<QString, double>> eski;
            while (q.next()) {
                tutulan.insert(q.value(0).toInt(), {q.value(3).toDouble(), q.value(4).toDouble()});
                eski.append({q.value(1).toString().trimmed(), q.value(2).toDouble()});
            }
            for (auto it = tutulan.cbegin(); it != tutulan.cend(); ++it) {
                const bool kaldi = std::any_of(yazilan.satirlar.cbegin(), yazilan.satirlar.cend(),
                                               [&](const IstasyonBelgeSatiri& s) { return s.siraNo == it.key(); });
                if (!kaldi && (it->first > 0 || it->second > 0))
                    throw talvo::StokRed(
                        QStringLiteral("%1 Numaralı Satır Sonraki İstasyonlarda İşlem Görmüş! Silinemez!").arg(it.key()),
                        QStringLiteral("dbgTVSatis"));
            }
            // Uses the stored quantity, not the entered one. A line changed from 10 to 7 gives its
            // source -10 here and +7 in satirlariYaz, a net change of -3. This has to come from
            // rows read before the delete below.
            for (const auto& [kaynak, miktar] : eski)
                talvo::UretimBaglantisi::kaynakGuncelle(m_dm.core(), kaynak, miktar, -1);
            m_dm.DbWrite.exec(QStringLiteral("Delete From tek_hr_detistasyonhareket Where hareketno=:no"),
                              {{QStringLiteral("no"), yazilan.hareketNo}});
        }
        // The two kept quantities come from the database, not from the form: if a line was loaded
        // with bmiktar 2 and later documents have raised it to 5, 5 is written back. The line key
        // contains the movement number, so it cannot be built before a new movement has drawn one.
        for (IstasyonBelgeSatiri& s : yazilan.satirlar) {
            const QPair<double, double> t = tutulan.value(s.siraNo, {0.0, 0.0});
            s.bMiktar = t.first;
            s.fireMiktar = t.second;
            s.kaynakHareketNo = talvo::UretimBaglantisi::satirAnahtari(u'I', yazilan.hareketNo, s.siraNo);
        }
        satirlariYaz(yazilan);
        if (yeni) {
            QVariantMap v = bas;
            v.insert(QStringLiteral("id"), yazilan.id);
            v.insert(QStringLiteral("no"), yazilan.hareketNo);
            v.insert(QStringLiteral("kullanici"), m_dm.glbKullaniciAdi);
            v.insert(QStringLiteral("gun"), TDm::GetSqlDate());
            v.insert(QStringLiteral("an"), TDm::GetSqlTime());
            v.insert(QStringLiteral("yazan"), kYazan);
            m_dm.DbWrite.exec(
                QStringLiteral("Insert Into tek_hr_basistasyonhareket (id, hareketno, stokcinsi, aciklama, istasyonno, "
                               "fasoncukod, tarih, saat, planlanantarih, syskullanici, systarih, syssaat, carino, "
                               "link_faturasistemno, silindi, kayit_form) Values (:id, :no, :cins, :aciklama, :istasyon, "
                               ":fasoncu, :tarih, :saat, :plan, :kullanici, :gun, :an, :cari, 0, 0, :yazan)"),
                v);
            // Lets the returned record pass yazanBaskaMesaji just as it would after a reload.
            yazilan.kayitForm = kYazan;
        }
    });
    h = yazilan;
    return h.hareketNo;
}

} // namespace kaspo
