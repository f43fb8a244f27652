/*
 * Turns a family row and a hook into the SQL that loads, lists, saves and deletes one stock
 * document with its lines. Reads go over DbBaglanti under the user's warehouse condition; changes
 * go over DbWrite inside a single write transaction. kaydet() runs kontrol() first, then either
 * inserts a new document or claims the stored header through sahiplen() and replaces its lines;
 * sil() makes the same claim before it removes or marks anything. The hook's steps run between
 * these statements, so their order is part of what a member relies on.
 */
#include "stock/movements/StokBelgesi.h"

#include "core/BelgeGezinti.h"
#include "core/DegisiklikDenetimi.h"
#include "core/Dm.h"
#include "core/KolonHaritasi.h"
#include "core/SqlText.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"

#include <QUuid>

namespace talvo {

namespace {

using S = StokSatiri;

// Every member's line columns; a member's own ones come from its kind (StokBelgeTuru::satirKolonlari).
constexpr Kolon<S> kSatirKolonlari[] = {
    {"sirano", &S::siraNo},   {"modelkod", &S::modelKod}, {"barkodno", &S::barkodNo},
    {"stokkod", &S::stokKod}, {"miktar", &S::miktar},     {"partino", &S::partiNo},
};

} // namespace

// The row and the hook are kept by reference and pointer, so both must outlive the service.
// Without a hook m_kanca points at this object's own m_bos, which has the default behaviour. A
// yazanForm of 0 means the row's form number.
StokBelgesiService::StokBelgesiService(TDm& dm, const StokBelgeTuru& tur, StokBelgeKancasi* kanca, int yazanForm)
    : m_dm(dm), m_tur(tur), m_kanca(kanca ? kanca : &m_bos), m_yazan(yazanForm ? yazanForm : tur.formNo)
{
}

// Returns a bare condition without a leading "and"; the callers join it themselves, so a
// kartKosulu handler must always return something valid after "and".
QString StokBelgesiService::depoFiltresi(const QString& kolon) const
{
    const QString k = kolon.isEmpty() ? QString::fromLatin1(m_tur.depoKolonu) : kolon;
    return kartKosulu ? kartKosulu(QStringLiteral("DEPO"), k) : m_dm.GetDepoKartFiltre(k);
}

// The parentheses keep an "or" inside a hook's condition from widening the whole Where clause.
// With no condition the result is empty and can be appended as it is.
QString StokBelgesiService::ekKosul(bool yazma) const
{
    QString k;
    if (!m_kanca->basKosulu().isEmpty())
        k += QStringLiteral(" and (%1)").arg(m_kanca->basKosulu());
    if (yazma && !m_kanca->yazmaKosulu().isEmpty())
        k += QStringLiteral(" and (%1)").arg(m_kanca->yazmaKosulu());
    return k;
}

// For the goods receipt with the default hook this gives "b.silindi=0 and " followed by the
// warehouse condition on b.depokod. The hook's own condition is added as written, without the
// alias.
QString StokBelgesiService::listeKosulu() const
{
    return QStringLiteral("%1%2%3")
        .arg(m_kanca->silindiVar() ? QStringLiteral("b.silindi=0 and ") : QString(),
             depoFiltresi(QStringLiteral("b.") + QLatin1String(m_tur.depoKolonu)), ekKosul(false));
}

// A document outside the user's warehouses gives nullopt just like a number that does not exist,
// so the caller cannot tell the two apart.
std::optional<StokBelgesi> StokBelgesiService::oku(qint64 hareketNo)
{
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("Select * From %1 Where hareketno=:hareketno and %2%3").arg(bas(), depoFiltresi(), ekKosul(false)));
    q.bind(QStringLiteral("hareketno"), hareketNo).exec();
    if (!q.next())
        return std::nullopt;
    StokBelgesi b;
    b.hareketNo = hareketNo;
    b.id = q.str(QStringLiteral("id")).trimmed();
    // Columns that only some members have are read only when the row or hook says the table
    // carries them; an empty column name means there is none.
    if (*m_tur.hesapKolonu)
        b.hesapNo = q.str(QLatin1String(m_tur.hesapKolonu)).trimmed();
    b.depoKod = q.str(QLatin1String(m_tur.depoKolonu)).trimmed();
    b.aciklama = q.str(QStringLiteral("aciklama"));
    b.tarih = q.value(QStringLiteral("tarih")).toDate();
    b.saat = q.value(QStringLiteral("saat")).toTime();
    if (m_kanca->irsaliyeVar())
        b.irsaliyeNo = q.str(QStringLiteral("irsaliyeno")).trimmed();
    if (m_tur.kurlar) {
        b.paraBirimi = q.str(QStringLiteral("parabirimi")).trimmed();
        b.kur1 = q.value(QStringLiteral("kur1"));
        b.kur2 = q.value(QStringLiteral("kur2"));
        b.kur3 = q.value(QStringLiteral("kur3"));
    }
    if (m_tur.faturaKilidi)
        b.linkFatura = q.value(QStringLiteral("link_faturasistemno")).toLongLong();
    b.kayitForm = q.value(QStringLiteral("kayit_form")).toInt();
    // The hook is asked first, so a table without `silindi` is never asked for that column.
    b.silindi = m_kanca->silindiVar() && q.value(QStringLiteral("silindi")).toInt() != 0;
    b.degisiklikNo = q.value(QStringLiteral("degisiklikno")).toLongLong();
    for (const QString& k : m_kanca->ekBaslikKolonlari())
        b.ekBaslik.insert(k, q.value(k));

    SqlQuery d = m_dm.DbBaglanti.query(
        QStringLiteral("Select * From %1 Where hareketno=:hareketno Order By sirano").arg(det()));
    d.bind(QStringLiteral("hareketno"), hareketNo).exec();
    while (d.next()) {
        StokSatiri s;
        kolonlariOku<S>(d, s, kSatirKolonlari);
        s.unvan = m_dm.GetStokKodUnvanList(s.stokKod);
        // A null in a member column becomes the row's default here, so code reading `ek` finds
        // every column of the member with a usable value.
        for (auto it = m_tur.satirKolonlari.cbegin(); it != m_tur.satirKolonlari.cend(); ++it)
            s.ek.insert(it.key(), d.value(it.key()).isNull() ? it.value() : d.value(it.key()));
        b.satirlar << s;
    }
    return b;
}

// Uses the same conditions as oku() except that deleted documents are left out, so each listed
// number can also be opened.
QList<qint64> StokBelgesiService::numaralar()
{
    QList<qint64> out;
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("Select hareketno From %1 Where %2%3%4 Order By hareketno")
            .arg(bas(), m_kanca->silindiVar() ? QStringLiteral("silindi=0 and ") : QString(), depoFiltresi(),
                 ekKosul(false)));
    q.exec();
    while (q.next())
        out << q.value(0).toLongLong();
    return out;
}

// The list is read afresh at each step, so documents saved or deleted by others in the meantime
// are taken into account.
std::optional<qint64> StokBelgesiService::gezin(int yon, qint64 gosterilen)
{
    return belgeGezinti(numaralar(), yon, gosterilen);
}

// Reads the counter without drawing from it. Another save, also one of a member sharing the
// counter, may take this number first; kaydet() draws the real one.
QString StokBelgesiService::sonrakiNo()
{
    return m_dm.HareketNoOku(QString::fromLatin1(m_tur.sayac));
}

// A look outside any transaction, so the answer may be out of date by the time of a save.
// sahiplen() tests the link again inside the transaction.
qint64 StokBelgesiService::faturaNo(qint64 hareketNo)
{
    if (!m_tur.faturaKilidi)
        return 0;
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("Select link_faturasistemno From %1 Where hareketno=:hareketno").arg(bas()),
                {{QStringLiteral("hareketno"), hareketNo}})
        .toLongLong();
}

bool StokBelgesiService::entegreGecti(const QDate& tarih, int gun, const QDate& bugun)
{
    // With a limit of 7, a document dated 6 days ago is still open and one dated 7 days ago is
    // past it; one dated 7 days ahead is past it too, because the sign is dropped. An invalid date
    // never counts as past.
    return gun > 0 && tarih.isValid() && qAbs(tarih.daysTo(bugun)) >= gun;
}

// Text that is not a dd.MM.yyyy date, an empty field included, parses to an invalid date and is
// allowed. It can open a message box, so it belongs before a save and not inside its transaction.
bool StokBelgesiService::entegreDegisebilir(const QString& tarih)
{
    if (!entegreGecti(QDate::fromString(tarih, QStringLiteral("dd.MM.yyyy")), Dm->FlgEntegreGun, TDm::GetSqlDate()))
        return true;
    Dialogs::showMessage(kEntegreMesaj);
    return false;
}

// With the default hook, a goods receipt marked 0 or 152300 passes on its own screen, while one
// marked 1152300 is refused with that number in the text. `islem` is the closing verb, such as
// "silinemez".
QString StokBelgesiService::yazanBaskaMesaji(int kayitForm, const QString& islem) const
{
    // 0: written before documents carried the mark; the table's own screen keeps it
    if ((kayitForm == 0 && m_kanca->isaretsizBizim()) || kayitForm == m_yazan)
        return QString();
    if (kayitForm == 0)
        return QStringLiteral("Bu belge başka bir ekrandan kaydedilmiş; buradan %1.").arg(islem);
    return QStringLiteral("Bu belge başka bir ekrandan (%1) kaydedilmiş; buradan %2.").arg(kayitForm).arg(islem);
}

// Three sources in order: the program's own policy, the session's CariYetkim, and the card list
// when CariYetkim is blank. CariYetkim goes into the query as it stands, so it must be a complete
// condition.
QString StokBelgesiService::cariFiltresi() const
{
    if (kartKosulu)
        return kartKosulu(QStringLiteral("MUSTERI"), QStringLiteral("kartno"));
    return m_dm.CariYetkim.trimmed().isEmpty() ? m_dm.GetCariKartFiltre(QStringLiteral("kartno")) : m_dm.CariYetkim;
}

// An account found with an empty title still gives a valid, empty value, so callers must test
// isValid() and not the text.
QVariant StokBelgesiService::cariUnvani(const QString& hesapNo)
{
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("Select unvan From v_carihesaplar Where kartno=:kartno and %1").arg(cariFiltresi()));
    q.bind(QStringLiteral("kartno"), hesapNo.trimmed()).exec();
    return q.next() ? QVariant(q.value(0).toString()) : QVariant();
}

bool StokBelgesiService::depoGecerli(const QString& depoKod)
{
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("Select First 1 1 From sss_kr_depo Where depokod=:depokod and %1")
                    .arg(depoFiltresi(QStringLiteral("depokod"))),
                {{QStringLiteral("depokod"), depoKod.trimmed()}})
        .isValid();
}

// Trims and completes `b` while checking it, so a refusal halfway leaves the earlier changes in
// place. Running it again on the same document is harmless. The first failed check decides the
// message and the focused control.
void StokBelgesiService::kontrol(StokBelgesi& b)
{
    b.hesapNo = b.hesapNo.trimmed();
    b.depoKod = b.depoKod.trimmed();
    // the stored stand-in of no account is no account, also when the checks run again
    if (*m_tur.hesapKolonu && !m_kanca->bosHesap().isEmpty() && (b.hesapNo.isEmpty() || b.hesapNo == m_kanca->bosHesap())) {
        b.hesapNo = m_kanca->bosHesap();
    } else if (*m_tur.hesapKolonu && (m_kanca->cariZorunlu() || !b.hesapNo.isEmpty())) {
        // An optional account that was left empty skips this branch; one that was typed must exist
        // within the user's accounts even when it is optional.
        if (b.hesapNo.isEmpty())
            throw StokRed(m_kanca->cariBosMesaji(), QStringLiteral("EdtCariNo"));
        if (!cariUnvani(b.hesapNo).isValid())
            throw StokRed(QStringLiteral("CariNo Bulunamadı!"), QStringLiteral("EdtCariNo"));
    }
    if (b.depoKod.isEmpty())
        throw StokRed(m_kanca->depoBosMesaji(), m_kanca->depoAlani());
    if (!depoGecerli(b.depoKod))
        throw StokRed(QStringLiteral("Girilen Kod Geçerli Değil!"), m_kanca->depoAlani());
    if (b.satirlar.isEmpty())
        throw StokRed(m_kanca->satirsizMesaj(), QStringLiteral("dbgTV"));
    // Decided by the row and not by the line, so a stray `depokod` in `ek` has no effect for other
    // members.
    const bool satirDeposu = m_tur.satirKolonlari.contains(QStringLiteral("depokod"));
    for (StokSatiri& s : b.satirlar) {
        if (const QString m = m_kanca->miktarMesaji(s.miktar); !m.isEmpty())
            throw StokRed(m, QStringLiteral("dbgTV"));
        // a line without a warehouse of its own leaves the header's
        if (satirDeposu && s.ek.value(QStringLiteral("depokod")).toString().trimmed().isEmpty())
            s.ek.insert(QStringLiteral("depokod"), b.depoKod);
        s.stokKod = s.stokKod.trimmed();
        // The title is looked up again rather than taken from the screen, and an empty result
        // refuses the line. An unknown stock code is therefore caught here along with a blank one.
        s.unvan = s.stokKod.isEmpty() ? QString() : m_dm.GetStokKodUnvanList(s.stokKod);
        if (s.unvan.isEmpty())
            throw StokRed(QStringLiteral("StokKod Girişi Zorunludur!"), QStringLiteral("dbgTV"));
        // Fills missing and null columns only; an entered 0 or empty text is kept.
        for (auto it = m_tur.satirKolonlari.cbegin(); it != m_tur.satirKolonlari.cend(); ++it)
            if (!s.ek.contains(it.key()) || s.ek.value(it.key()).isNull())
                s.ek.insert(it.key(), it.value());
    }
    // Runs last so that the member's checks see trimmed codes, filled warehouses and defaults. It
    // receives the document as const and can only refuse it.
    m_kanca->kontrol(m_dm, b);
}

// Needs `id` and `hareketNo` already set in `b`, since each line is stored under both. The
// statement is built once from the common and the member's columns and then executed for each
// line.
void StokBelgesiService::satirlariYaz(const StokBelgesi& b)
{
    QString kolonlar = QStringLiteral("id, hareketno");
    QString degerler = QStringLiteral(":id, :hareketno");
    const auto ekle = [&](const QString& kolon) {
        // The column name passes through sqlIdentifier while the parameter keeps the plain name,
        // which must equal the key bound below.
        kolonlar += QStringLiteral(", ") + sqlIdentifier(kolon);
        degerler += QStringLiteral(", :") + kolon;
    };
    for (const Kolon<S>& k : kSatirKolonlari)
        ekle(QLatin1String(k.ad));
    for (auto it = m_tur.satirKolonlari.cbegin(); it != m_tur.satirKolonlari.cend(); ++it)
        ekle(it.key());
    SqlQuery ins = m_dm.DbWrite.query(
        QStringLiteral("Insert Into %1 (%2) Values (%3)").arg(det(), kolonlar, degerler));
    for (const StokSatiri& s : b.satirlar) {
        QVariantMap v{{QStringLiteral("id"), b.id}, {QStringLiteral("hareketno"), b.hareketNo}};
        kolonDegerleri<S>(s, kSatirKolonlari, v);
        // Must walk the same columns as the statement above, or a parameter would be left without
        // a value. The row's default covers a key missing from `ek`.
        for (auto it = m_tur.satirKolonlari.cbegin(); it != m_tur.satirKolonlari.cend(); ++it)
            v.insert(it.key(), s.ek.value(it.key(), it.value()));
        // Clears the previous line's values before the statement is used again.
        ins.clearBinds();
        ins.bindAll(v).exec();
        // Called after each insert, so a hook can rely on the line being stored, but not yet on
        // the lines that follow it.
        m_kanca->satirYazildi(m_dm, b, s);
    }
}

// Must run inside a write transaction. `set` and `degerler` may not use the parameter names
// `yazan`, `isaretsiz` or `hareketno`, which the claim fills itself.
void StokBelgesiService::sahiplen(qint64 hareketNo, qint64 degisiklikNo, const QString& islem, const QString& set,
                                  const QVariantMap& degerler)
{
    const SaklananBelge belge{bas(), QStringLiteral("hareketno=:hareketno") + ekKosul(false),
                              {{QStringLiteral("hareketno"), hareketNo}},
                              m_kanca->silindiVar() ? QStringLiteral("silindi=0") : QString()};
    BelgeTalebi t;
    // With the default hook the goods receipt accepts the marks 0 and 152300. When unmarked
    // headers belong to another screen, isaretsiz() returns the member's own mark, so both
    // parameters are equal and a header marked 0 no longer matches.
    t.kosul = QStringLiteral("coalesce(kayit_form, 0) in (:isaretsiz, :yazan)");
    if (m_tur.faturaKilidi)
        t.kosul += QStringLiteral(" and coalesce(link_faturasistemno, 0)=0");
    if (!m_kanca->yazmaKosulu().isEmpty())
        t.kosul += QStringLiteral(" and (%1)").arg(m_kanca->yazmaKosulu());
    t.set = set;
    t.degerler = degerler;
    t.degerler.insert(QStringLiteral("yazan"), m_yazan);
    t.degerler.insert(QStringLiteral("isaretsiz"), isaretsiz());
    // Finds the exact reason for a refusal. It reads over DbWrite and so sees the row as this
    // transaction does. The lambda holds references to locals and may be used only during this
    // call.
    t.kilitler = [&] {
        SqlQuery q = m_dm.DbWrite.query(
            QStringLiteral("Select kayit_form, case when %1 then 1 else 0 end%2 From %3 Where hareketno=:hareketno%4")
                .arg(m_kanca->yazmaKosulu().isEmpty() ? QStringLiteral("1=1") : m_kanca->yazmaKosulu(),
                     m_tur.faturaKilidi ? QStringLiteral(", link_faturasistemno") : QString(), bas(), ekKosul(false)));
        q.bind(QStringLiteral("hareketno"), hareketNo).exec();
        // With no row there is no lock to name, so the refusal is left to belgeyiSahiplen().
        if (!q.next())
            return;
        // Column 2 exists only for members with the invoiced lock, so the flag must be tested
        // first. An invoiced document is reported as such even when another screen also wrote it.
        if (m_tur.faturaKilidi && q.value(2).toLongLong() != 0)
            throw StokRed(kFaturaliMesaj);
        // The case expression turns a false or null condition into 0, so an undecided condition
        // also refuses.
        if (q.value(1).toInt() == 0)
            throw StokRed(m_kanca->kilitMesaji());
        const QString baska = yazanBaskaMesaji(q.value(0).toInt(), islem);
        if (!baska.isEmpty())
            throw StokRed(baska);
    };
    t.red = [](const QString& m) { throw StokRed(m); };
    belgeyiSahiplen(m_dm.DbWrite, belge, degisiklikNo, t);
}

// On success `b` is replaced by what was stored; on a throw it keeps its loaded change number. For
// a change, `b.id` must be the loaded one, because the new lines are written with it.
qint64 StokBelgesiService::kaydet(StokBelgesi& b, bool yeni)
{
    kontrol(b);
    // Made outside the transaction, so a retried save keeps the same GUID while the number is
    // drawn again.
    if (yeni)
        b.id = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
    const QStringList ekler = m_kanca->ekBaslikKolonlari();
    StokBelgesi yazilan;
    m_dm.writeTransaction([&] {
        // a retried save starts again from the entered document
        yazilan = b;
        const QDate bugun = TDm::GetSqlDate();
        const QTime simdi = TDm::GetSqlTime();
        if (yeni)
            yazilan.hareketNo = m_dm.HareketNoAl(QString::fromLatin1(m_tur.sayac));
        // The hook gets the entered document and the number separately, because in a new save `b`
        // does not hold the drawn number yet.
        if (m_kanca->irsaliyeVar())
            yazilan.irsaliyeNo = m_kanca->irsaliyeNo(b, yazilan.hareketNo);
        QVariantMap v{{QStringLiteral("hareketno"), yazilan.hareketNo},
                      {QStringLiteral("depo"), yazilan.depoKod},
                      {QStringLiteral("aciklama"), yazilan.aciklama},
                      {QStringLiteral("tarih"), yazilan.tarih},
                      {QStringLiteral("saat"), yazilan.saat},
                      {QStringLiteral("kullanici"), m_dm.glbKullaniciAdi},
                      {QStringLiteral("gun"), bugun},
                      {QStringLiteral("an"), simdi}};
        // `kolon` and `param` run in parallel: entry i of one belongs to entry i of the other, as
        // in `depokod` and `depo`. Anything added to one must be added to the other at the same
        // place.
        QStringList kolon{sqlIdentifier(QString::fromLatin1(m_tur.depoKolonu)), QStringLiteral("aciklama"),
                          QStringLiteral("tarih"), QStringLiteral("saat")};
        QStringList param{QStringLiteral("depo"), QStringLiteral("aciklama"), QStringLiteral("tarih"),
                          QStringLiteral("saat")};
        if (m_kanca->irsaliyeVar()) {
            kolon << QStringLiteral("irsaliyeno");
            param << QStringLiteral("irsaliyeno");
            v.insert(QStringLiteral("irsaliyeno"), yazilan.irsaliyeNo);
        }
        const auto ekle = [&](const QString& k, const QString& p, const QVariant& deger) {
            kolon << sqlIdentifier(k);
            param << p;
            v.insert(p, deger);
        };
        if (*m_tur.hesapKolonu)
            ekle(QString::fromLatin1(m_tur.hesapKolonu), QStringLiteral("hesap"), yazilan.hesapNo);
        if (m_tur.kurlar) {
            ekle(QStringLiteral("parabirimi"), QStringLiteral("parabirimi"), yazilan.paraBirimi);
            // When the hook says no, the rate columns are left out altogether, so a change keeps
            // whatever rates are stored.
            if (m_kanca->kurlarYazilir()) {
                ekle(QStringLiteral("kur1"), QStringLiteral("kur1"), yazilan.kur1);
                ekle(QStringLiteral("kur2"), QStringLiteral("kur2"), yazilan.kur2);
                ekle(QStringLiteral("kur3"), QStringLiteral("kur3"), yazilan.kur3);
            }
        }
        // Parameters are numbered ek0, ek1 and so on, so a hook's column name cannot collide with
        // a parameter already in use.
        for (int i = 0; i < ekler.size(); ++i)
            ekle(ekler.at(i), QStringLiteral("ek%1").arg(i), yazilan.ekBaslik.value(ekler.at(i)));

        // These columns are added only for a new document; a change leaves the creation user,
        // date, time and the writer mark as stored.
        if (yeni) {
            satirlariYaz(yazilan);
            QStringList k = kolon, p = param;
            k << QStringLiteral("id") << QStringLiteral("hareketno") << QStringLiteral("syskullanici")
              << QStringLiteral("systarih") << QStringLiteral("syssaat") << QStringLiteral("kayit_form");
            p << QStringLiteral("id") << QStringLiteral("hareketno") << QStringLiteral("kullanici")
              << QStringLiteral("gun") << QStringLiteral("an") << QStringLiteral("kayit_form");
            v.insert(QStringLiteral("id"), yazilan.id);
            if (m_kanca->silindiVar()) {
                k << QStringLiteral("silindi");
                p << QStringLiteral("silindi");
                v.insert(QStringLiteral("silindi"), 0);
            }
            v.insert(QStringLiteral("kayit_form"), m_yazan);
            if (m_tur.faturaKilidi) {
                k << QStringLiteral("link_faturasistemno");
                p << QStringLiteral("link");
                v.insert(QStringLiteral("link"), 0);
            }
            // The format supplies the first colon and the join the others: depo, aciklama becomes
            // (:depo, :aciklama).
            m_dm.DbWrite.exec(QStringLiteral("Insert Into %1 (%2) Values (:%3)")
                                  .arg(bas(), k.join(QStringLiteral(", ")), p.join(QStringLiteral(", :"))),
                              v);
            yazilan.kayitForm = m_yazan;
        } else {
            // the header first: the claim re-checks the change number, the invoiced lock, the
            // deletion and the writer inside this transaction, and its row stays locked until the end
            QStringList set;
            // Pairs the two lists into assignments such as depokod=:depo.
            for (int i = 0; i < kolon.size(); ++i)
                set << kolon.at(i) + QStringLiteral("=:") + param.at(i);
            set << QStringLiteral("sysupdkullanici=:kullanici") << QStringLiteral("sysupdtarih=:gun")
                << QStringLiteral("sysupdsaat=:an");
            // The claim brings its own `hareketno` value for its Where clause, and the number
            // itself is never changed by a save.
            v.remove(QStringLiteral("hareketno"));
            sahiplen(yazilan.hareketNo, b.degisiklikNo, QStringLiteral("değiştirilemez"), set.join(QStringLiteral(", ")),
                     v);
            // Keeps the document in step with the change number the claim leaves in the row, so a
            // second save from the same screen is not refused as stale.
            ++yazilan.degisiklikNo;
            // The hook must run before the delete below, while the old lines it takes back can
            // still be read.
            m_kanca->geriAl(m_dm, yazilan.hareketNo);
            m_dm.DbWrite.exec(QStringLiteral("Delete From %1 Where hareketno=:hareketno").arg(det()),
                              {{QStringLiteral("hareketno"), yazilan.hareketNo}});
            satirlariYaz(yazilan);
        }
        m_kanca->takip(m_dm, yazilan, false);
    });
    // Reached only after the transaction has returned, so a failed or repeated attempt never leaks
    // its number into the caller's document.
    b = yazilan;
    return b.hareketNo;
}

// The claim comes first on both paths, so an invoiced, locked or meanwhile changed document is
// refused before anything is removed or logged.
void StokBelgesiService::sil(qint64 hareketNo, qint64 degisiklikNo)
{
    m_dm.writeTransaction([&] {
        const QDate bugun = TDm::GetSqlDate();
        const QTime simdi = TDm::GetSqlTime();
        if (!m_kanca->silindiVar()) {
            sahiplen(hareketNo, degisiklikNo, QStringLiteral("silinemez"));
            m_dm.DbWrite.exec(QStringLiteral("Delete From %1 Where hareketno=:hareketno").arg(bas()),
                              {{QStringLiteral("hareketno"), hareketNo}});
            // The header is already gone here but the lines are still stored, so on this path a
            // hook can work only from the lines.
            m_kanca->geriAl(m_dm, hareketNo);
            m_dm.DbWrite.exec(QStringLiteral("Delete From %1 Where hareketno=:hareketno").arg(det()),
                              {{QStringLiteral("hareketno"), hareketNo}});
            // The follow-up of a delete gets a document holding nothing but its number; a hook
            // needing more must read it itself.
            StokBelgesi b;
            b.hareketNo = hareketNo;
            m_kanca->takip(m_dm, b, true);
            return;
        }
        // Marks the header in the claim's own update, so the check and the deletion mark cannot
        // come apart. The lines stay in their table.
        sahiplen(hareketNo, degisiklikNo, QStringLiteral("silinemez"),
                 QStringLiteral("silindi=1, deluser=:deluser, deldate=:deldate, deltime=:deltime"),
                 {{QStringLiteral("deluser"), m_dm.glbKullaniciAdi},
                  {QStringLiteral("deldate"), bugun},
                  {QStringLiteral("deltime"), simdi}});
        m_kanca->geriAl(m_dm, hareketNo);
        const QString tablo = m_kanca->silmeKaydiTablosu();
        // The log entry carries the same user, date and time as the mark on the header, and rolls
        // back with it if a later step throws.
        m_dm.SilinenKayitlar(tablo.isEmpty() ? bas() : tablo, m_dm.glbKullaniciAdi, hareketNo, bugun, simdi);
        StokBelgesi b;
        b.hareketNo = hareketNo;
        m_kanca->takip(m_dm, b, true);
    });
}

} // namespace talvo
