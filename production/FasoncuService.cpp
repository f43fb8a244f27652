/*
 * Loads, saves and deletes subcontractor cards together with their attribute and station rows, and
 * derives the current year's figures from station and waste movements. Reads go through
 * m_dm.DbBaglanti, while changes go through m_dm.DbWrite inside writeTransaction. Saving first
 * passes the card to kontrol, which reuses oku and cariUnvani for its lookups, and then rewrites
 * the card and its attributes together. A refusal leaves as an UretimRed exception, so nothing
 * after the throw runs. CikisTarih and rakamlar share one SQL subquery for the exit date, so a
 * change to it moves both results.
 */
#include "production/FasoncuService.h"

#include "core/Dm.h"
#include "core/Sorgu.h"
#include "platform/Database.h"
#include "production/UretimBelgesi.h"

namespace talvo {

namespace {
// The exit date of a line: the earliest movement of the same root order taking from it.
const QString kCikisAlti = QStringLiteral(
    "(Select First 1 h2.tarih From tek_hr_detistasyonhareket d2 Join tek_hr_basistasyonhareket h2 On "
    "h2.hareketno=d2.hareketno Where d2.kokueno=%1 and d2.okaynakhareketno starting with 'I-' || "
    "lpad(cast(%2 as varchar(20)), 8, '0') || '-' Order By h2.tarih, h2.hareketno)");
}

// Gives nullopt when no row has the trimmed code, which kontrol relies on to tell a free code from
// a taken one.
std::optional<FasoncuKart> FasoncuService::oku(const QString& kod)
{
    SqlQuery q = sorgula(m_dm.DbBaglanti, QStringLiteral("Select * From sss_kr_paketci Where paketcikod=:k"),
                         {{QStringLiteral("k"), kod.trimmed()}});
    if (!q.next())
        return std::nullopt;
    FasoncuKart k;
    k.kod = q.str(QStringLiteral("paketcikod")).trimmed();
    k.unvan = q.str(QStringLiteral("unvan"));
    k.cariNo = q.str(QStringLiteral("carino")).trimmed();
    k.tarih = q.value(QStringLiteral("tarih")).toDate();
    k.saat = q.value(QStringLiteral("saat")).toTime();
    // A null or any value other than 1 reads as false, so the struct's default of an active card
    // does not survive loading.
    k.aktif = q.value(QStringLiteral("aktif")).toInt() == 1;
    k.onay = q.value(QStringLiteral("onay")).toInt() == 1;
    k.calisanSayisi = q.str(QStringLiteral("calisansayisi"));
    k.semtIl = q.str(QStringLiteral("semtil"));
    k.resimYolu = q.str(QStringLiteral("resimyolu")).trimmed();
    // The attributes are looked up with the code from the row just read, not with the argument as
    // it was typed.
    SqlQuery o =
        sorgula(m_dm.DbBaglanti, QStringLiteral("Select veri, unvan From sss_kr_paketciozellik Where paketcikod=:k"),
                {{QStringLiteral("k"), k.kod}});
    while (o.next())
        k.ozellikler << qMakePair(o.value(0).toString(), o.value(1).toString());
    return k;
}

QStringList FasoncuService::kodlar()
{
    return uretim::ilkSutun(m_dm, QStringLiteral("select paketcikod from sss_kr_paketci order by paketcikod"));
}

QVariant FasoncuService::cariUnvani(const QString& cariNo)
{
    return uretim::cariUnvani(m_dm, cariNo);
}

// Trims the code and account number in the caller's card itself, so kaydet writes the trimmed
// values. The title is trimmed only for the emptiness test and is stored as entered. The first
// failing rule ends the method.
void FasoncuService::kontrol(FasoncuKart& k, bool yeni)
{
    k.kod = k.kod.trimmed();
    k.cariNo = k.cariNo.trimmed();
    if (k.unvan.trimmed().isEmpty())
        throw UretimRed(QStringLiteral("Unvan Boş olamaz!"), QStringLiteral("EdtUnvan"));
    if (yeni && k.kod.isEmpty())
        throw UretimRed(QStringLiteral("FasoncuKod Boş Olamaz!"), QStringLiteral("EdtPaketciKodu"));
    // Runs before the transaction opens, so it only gives an early, readable refusal. An existing
    // card skips it, because its own code is bound to be found.
    if (yeni && oku(k.kod))
        throw UretimRed(QStringLiteral("%1 Kodlu Fasoncu Zaten Var!").arg(k.kod), QStringLiteral("EdtPaketciKodu"));
    // The account is optional: an empty number passes, while a filled one must yield a valid
    // title.
    if (!k.cariNo.isEmpty() && !cariUnvani(k.cariNo).isValid())
        throw UretimRed(QStringLiteral("CariNo Bulunamadı!"), QStringLiteral("EdtCariNo"));
    // Exactly 50 characters pass and 51 are refused, in either column. Testing every row here
    // stops a long text before kaydet has deleted the stored attributes.
    for (auto& o : k.ozellikler)
        if (o.first.size() > 50 || o.second.size() > 50)
            throw UretimRed(QStringLiteral("Özellik Alanları En Fazla 50 Karakter Olabilir!"), QStringLiteral("dbg"));
}

void FasoncuService::kaydet(FasoncuKart& k, bool yeni)
{
    kontrol(k, yeni);
    m_dm.writeTransaction([&] {
        // One map feeds both the insert and the update, whose texts use the same thirteen names. A
        // new column therefore needs an entry here and a place in both statements.
        const QVariantMap v{{QStringLiteral("k"), k.kod},
                            {QStringLiteral("unvan"), k.unvan},
                            {QStringLiteral("tarih"), k.tarih},
                            {QStringLiteral("saat"), k.saat},
                            {QStringLiteral("aktif"), k.aktif ? 1 : 0},
                            {QStringLiteral("cari"), k.cariNo},
                            {QStringLiteral("calisan"), k.calisanSayisi},
                            {QStringLiteral("semtil"), k.semtIl},
                            {QStringLiteral("resim"), k.resimYolu},
                            {QStringLiteral("onay"), k.onay ? 1 : 0},
                            {QStringLiteral("kullanici"), m_dm.glbKullaniciAdi},
                            {QStringLiteral("gun"), TDm::GetSqlDate()},
                            {QStringLiteral("an"), TDm::GetSqlTime()}};
        if (yeni) {
            // the key refuses a code another workstation added meanwhile
            m_dm.DbWrite.exec(QStringLiteral("Insert Into sss_kr_paketci (paketcikod, unvan, tarih, saat, aktif, carino, "
                                             "calisansayisi, semtil, resimyolu, onay, syskullanici, systarih, syssaat) "
                                             "Values (:k, :unvan, :tarih, :saat, :aktif, :cari, :calisan, :semtil, "
                                             ":resim, :onay, :kullanici, :gun, :an)"),
                              v);
            // No value is taken from this call, since the row is already keyed by the code in
            // k.kod. It stands after the insert so that a save that fails there does not reach the
            // counter.
            m_dm.HareketNoAl(kSayac);
        } else {
            const int n = m_dm.DbWrite.exec(
                QStringLiteral("Update sss_kr_paketci Set unvan=:unvan, tarih=:tarih, saat=:saat, aktif=:aktif, "
                               "carino=:cari, calisansayisi=:calisan, semtil=:semtil, resimyolu=:resim, onay=:onay, "
                               "syskullanici=:kullanici, systarih=:gun, syssaat=:an Where paketcikod=:k"),
                v);
            // No matching row means the card went away after it was loaded. Throwing here also
            // keeps the attribute inserts below from leaving rows that belong to no card.
            if (n != 1)
                throw UretimRed(QStringLiteral("%1 Kodlu Fasoncu Silinmiş!").arg(k.kod));
        }
        // Attributes are replaced as a whole, so a row missing from the list disappears and an
        // empty list leaves none. For a new card this also clears rows still stored under the same
        // code.
        m_dm.DbWrite.exec(QStringLiteral("Delete From sss_kr_paketciozellik Where paketcikod=:k"),
                          {{QStringLiteral("k"), k.kod}});
        SqlQuery ins = m_dm.DbWrite.query(
            QStringLiteral("Insert Into sss_kr_paketciozellik (paketcikod, veri, unvan) Values (:k, :v, :u)"));
        // One statement serves all rows; the binds are cleared before each so that no value
        // carries over from the previous row.
        for (const auto& o : k.ozellikler) {
            ins.clearBinds();
            ins.bind(QStringLiteral("k"), k.kod).bind(QStringLiteral("v"), o.first).bind(QStringLiteral("u"), o.second).exec();
        }
    });
}

// A null silindi counts as live and blocks deletion just as 0 does. An empty result means there is
// no obstacle at that moment; sil repeats the test because a movement can be added in between.
QString FasoncuService::silmeEngeli(const QString& kod)
{
    const bool var = m_dm.DbBaglanti
                         .scalar(QStringLiteral("Select First 1 1 From tek_hr_basistasyonhareket Where fasoncukod=:k "
                                                "and coalesce(silindi, 0)=0"),
                                 {{QStringLiteral("k"), kod}})
                         .isValid();
    return var ? QStringLiteral("Fasoncu ile Yapılmış İşlemler Var!Silinemez!") : QString();
}

void FasoncuService::sil(const QString& kod)
{
    m_dm.writeTransaction([&] {
        // Guard and delete are one statement, so the row count tells whether the card really went.
        // The code is bound under two names because it stands in two places.
        const int n = m_dm.DbWrite.exec(
            QStringLiteral("Delete From sss_kr_paketci Where paketcikod=:k and not exists (Select 1 From "
                           "tek_hr_basistasyonhareket h Where h.fasoncukod=:k2 and coalesce(h.silindi, 0)=0)"),
            {{QStringLiteral("k"), kod}, {QStringLiteral("k2"), kod}});
        if (n != 1)
            throw UretimRed(QStringLiteral("Fasoncu ile Yapılmış İşlemler Var!Silinemez!"));
        // The child rows follow only after the card itself was deleted. Table names cannot be
        // bound as parameters, so they are put into the text from this fixed list.
        for (const char* t : {"sss_kr_paketciozellik", "sss_pr_paketcistasyon"})
            m_dm.DbWrite.exec(QStringLiteral("Delete From %1 Where paketcikod=:k").arg(QLatin1String(t)),
                              {{QStringLiteral("k"), kod}});
    });
}

// A line took from the movement when its source key starts with the movement's number padded to
// eight digits: for 45 that is 'I-00000045-'. The closing dash ends the number, so the match is on
// the whole movement number, whichever line follows. Selecting from rdb$database, which has one
// row, yields null when nothing matches, and that becomes bugun.
QDate FasoncuService::CikisTarih(qint64 hareketNo, qint64 kokuENo, const QDate& bugun)
{
    const QVariant t = m_dm.DbBaglanti.scalar(QStringLiteral("Select ") + kCikisAlti.arg(QStringLiteral(":u"),
                                                                                         QStringLiteral(":h"))
                                                  + QStringLiteral(" From rdb$database"),
                                              {{QStringLiteral("u"), kokuENo}, {QStringLiteral("h"), hareketNo}});
    return t.isNull() || !t.toDate().isValid() ? bugun : t.toDate();
}

FasoncuRakamlari FasoncuService::rakamlar(const QString& kod, const QDate& bugun)
{
    FasoncuRakamlari r;
    // For a bugun of 15 May 2024 the period starts on 1 January 2024. There is no upper limit, so
    // movements dated later count too.
    const QDate yilBasi(bugun.year(), 1, 1);
    const QVariantMap b{{QStringLiteral("k"), kod}, {QStringLiteral("t"), yilBasi}};
    r.fire = m_dm.DbBaglanti
                 .scalar(QStringLiteral("Select coalesce(sum(d.miktar), 0) From tek_hr_detfirehareket d Join "
                                        "tek_hr_basfirehareket h On h.hareketno=d.hareketno Where h.fasoncukod=:k and "
                                        "h.tarih>=:t"),
                         b)
                 .toDouble();
    SqlQuery q = sorgula(
        m_dm.DbBaglanti,
        QStringLiteral("Select h.hareketno, h.tarih, d.modelkod, d.bmiktar, d.tutar, %1 as cikis From "
                       "tek_hr_detistasyonhareket d Join tek_hr_basistasyonhareket h On h.hareketno=d.hareketno "
                       "Where h.fasoncukod=:k and h.tarih>=:t")
            .arg(kCikisAlti.arg(QStringLiteral("d.kokueno"), QStringLiteral("h.hareketno"))),
        b);
    // Sets, because the query returns one row per line: a movement with three lines, or a model
    // met in several movements, must count once.
    QSet<qint64> hareketler;
    QSet<QString> modeller;
    double gun = 0, bitti = 0, tutar = 0;
    while (q.next()) {
        hareketler.insert(q.value(0).toLongLong());
        modeller.insert(q.value(2).toString().trimmed());
        const QDate tarih = q.value(1).toDate();
        // Work that has not moved on is counted as staying until bugun, so the figure of open work
        // grows from day to day.
        const QDate cikis = q.value(5).isNull() ? bugun : q.value(5).toDate();
        gun += qAbs(tarih.daysTo(cikis));
        bitti += q.value(3).toDouble();
        tutar += q.value(4).toDouble();
    }
    r.modelSayisi = int(modeller.size());
    r.toplamUrun = bitti;
    // Two movements of one line each, staying 3 and 5 days, give 8 / 2 = 4. With no days at all
    // the figure stays empty instead of showing 0.
    if (gun > 0 && !hareketler.isEmpty())
        r.calismaHizi = gun / double(hareketler.size());
    // The average is weighted by quantity: 10 pieces for 50 and 30 pieces for 210 give 260 / 40 =
    // 6.5, not the mean of the two unit prices. The test also prevents a division by zero.
    if (bitti > 0)
        r.fiyatOrtalamasi = tutar / bitti;
    return r;
}

QStringList FasoncuService::cinsler()
{
    return uretim::ilkSutun(m_dm, QStringLiteral("Select cinskod From sss_kr_cins Order By cinskod"));
}

// Starts with the kind's full station list and moves out those linked to the subcontractor. With
// A, B, C defined and B linked, the result is (A, C) and (B). Both sides are trimmed so that the
// texts can match.
QPair<QStringList, QStringList> FasoncuService::istasyonlar(const QString& kod, const QString& cinsKod)
{
    QStringList tum, bagli;
    SqlQuery q =
        sorgula(m_dm.DbBaglanti,
                QStringLiteral("Select istasyon From tek_pr_istasyon Where cinskod=:c Order By istasyonno, istasyon"),
                {{QStringLiteral("c"), cinsKod}});
    while (q.next())
        tum << q.value(0).toString().trimmed();
    SqlQuery b =
        sorgula(m_dm.DbBaglanti,
                QStringLiteral("Select istasyonkod From sss_pr_paketcistasyon Where paketcikod=:k and cinskod=:c"),
                {{QStringLiteral("k"), kod}, {QStringLiteral("c"), cinsKod}});
    while (b.next()) {
        const QString s = b.value(0).toString().trimmed();
        bagli << s;
        // Does nothing when the linked station is no longer defined for the kind; it then still
        // appears among the linked ones.
        tum.removeOne(s);
    }
    return {tum, bagli};
}

// Only the rows of this subcontractor and this kind are replaced; links under other kinds stay. An
// empty secilen removes the kind's links.
void FasoncuService::istasyonlariKaydet(const QString& kod, const QString& cinsKod, const QStringList& secilen)
{
    m_dm.writeTransaction([&] {
        m_dm.DbWrite.exec(QStringLiteral("Delete From sss_pr_paketcistasyon Where paketcikod=:k and cinskod=:c"),
                          {{QStringLiteral("k"), kod}, {QStringLiteral("c"), cinsKod}});
        SqlQuery ins = m_dm.DbWrite.query(QStringLiteral(
            "Insert Into sss_pr_paketcistasyon (paketcikod, istasyonkod, cinskod) Values (:k, :i, :c)"));
        // Remembers what was written so that a repeated station is inserted once: A, B, A stores A
        // and B. The comparison is exact, including case and spaces.
        QStringList yazilan;
        for (const QString& s : secilen) {
            if (yazilan.contains(s))
                continue;
            yazilan << s;
            ins.clearBinds();
            ins.bind(QStringLiteral("k"), kod).bind(QStringLiteral("i"), s).bind(QStringLiteral("c"), cinsKod).exec();
        }
    });
}

} // namespace talvo
