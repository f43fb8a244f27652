/*
 * Checks a bordro and stores, changes or deletes it together with its cheque lines, voucher and
 * account ledger rows. A save first runs every check outside the transaction, then in one write
 * transaction claims the stored bordro, takes back its earlier effects and writes the new ones.
 * Deleting follows the same path without the new writes. Refusals are thrown as BordroRed with the
 * field to go to, which also rolls the transaction back. The transaction body can run again after
 * a conflict, so each run starts from fresh copies.
 */
#include "cheques/BordroKayit.h"

#include "core/CariHareketBasi.h"
#include "core/DegisiklikDenetimi.h"
#include "core/Dm.h"
#include "finance/OnMuhasebeFisi.h"
#include "finance/ParaCevrim.h"
#include "platform/Database.h"
#include "platform/Format.h"

#include <QRegularExpression>
#include <algorithm>

namespace talvo {

namespace {

QString s(const char* t)
{
    return QString::fromUtf8(t);
}

IslemKurlari kurlar(const Bordro& b)
{
    return {b.kur1, b.kur2, b.kur3};
}


} // namespace

// A customer account is replaced by the voucher account tied to it; any other code is already an
// account of the plan and is used as it is.
QString BordroKayit::fisHesabi(const QString& kod) const
{
    return cariHesap(kod) ? m_dm.GetCariOnMhsHesapNo(kod) : kod;
}

// Gives the column of the header field that holds a customer card, looking at geldigi before
// gittigi, or an empty text when neither does. The limit check and the ledger part of the save
// rely on that same precedence.
QString BordroKayit::cariAlan() const
{
    for (const BaslikAlani* a : {&m_tur.geldigi, &m_tur.gittigi})
        if (a->yetki == KartYetkisi::Cari)
            return s(a->kolon);
    return QString();
}

// Turns a field description into the matching value of the bordro by its column name. Any column
// other than the two named here gives cariNo.
QString BordroKayit::hesapOf(const Bordro& b, const BaslikAlani& a) const
{
    const QString k = s(a.kolon);
    return k == QLatin1String("geldigikartno") ? b.geldigi : k == QLatin1String("gittigikartno") ? b.gittigi : b.cariNo;
}

QString BordroKayit::kaynakHesap(const Bordro& b) const
{
    // the payment takes its cheques at the payee, the others at the header's source account
    return *m_tur.cari.edit ? b.cariNo : b.geldigi;
}

// Returns the refusal text, or an empty text when the change is allowed. A limit of 0 switches the
// rule off and an invalid date passes. With a limit of 30, a date 29 days away is allowed and one
// 30 days away is refused, in the past and in the future alike.
QString BordroKayit::gunSiniri(const QDate& dtarih) const
{
    if (m_dm.FlgEntegreGun != 0 && dtarih.isValid() && qAbs(dtarih.daysTo(TDm::GetSqlDate())) >= m_dm.FlgEntegreGun)
        return QStringLiteral("Entegre Tarihi Geçmiş Kayıtlarda Değişiklik Yapılamaz!");
    return QString();
}

// Judges only the lines it is given, so its answer is as old as the read they came from. A cheque
// has moved on when its state is 0 or, for kinds that test it, when a later ledger link other than
// "0" is set. serbestKosulu expresses the rule in SQL for the check inside the transaction.
QString BordroKayit::hareketGormus(const Bordro& b, bool silme) const
{
    for (const BordroSatiri& l : b.satirlar) {
        const bool link = m_tur.hareketLinkTesti && !l.sonLink.isEmpty() && l.sonLink != QLatin1String("0");
        if (l.sonDurum == 0 || link)
            return s(silme ? m_tur.silRed : m_tur.degistirRed);
    }
    return QString();
}

// Trims and uppercases header values in b as it goes, and throws at the first rule broken, so the
// order of the checks decides which message the user sees. Nothing is written here.
void BordroKayit::kontrol(Bordro& b, bool yeni)
{
    const auto red = [](const QString& m, const QString& alan) { throw BordroRed(m, alan); };
    // A code needs at least one letter or digit: "-" or "." counts as empty just like blanks do.
    const auto bos = [](const QString& t) {
        for (QChar c : t)
            if (c.isLetterOrNumber())
                return false;
        return true;
    };
    b.geldigi = b.geldigi.trimmed();
    b.gittigi = b.gittigi.trimmed();
    b.cariNo = b.cariNo.trimmed();
    // The header accounts are checked in the order the kind asks for. The same array serves the
    // validity check further down, so both report in the same order.
    const BaslikAlani* sira[] = {&m_tur.gittigi, &m_tur.geldigi, &m_tur.cari};
    if (!m_tur.gittigiOnce)
        std::swap(sira[0], sira[1]);
    for (const BaslikAlani* a : sira)
        if (*a->edit && bos(hesapOf(b, *a)))
            red(s(a->bosMesaj), s(a->edit));
    b.paraBirimi = b.paraBirimi.trimmed().toUpper();
    if (b.paraBirimi.isEmpty())
        red(QStringLiteral("ParaBirimi Giriniz!"), QStringLiteral("CbParaBirimi"));
    if (!paraBirimleri().contains(b.paraBirimi))
        red(QStringLiteral("\"%1\" para birimi tanımlı değil.").arg(b.paraBirimi), QStringLiteral("CbParaBirimi"));
    b.drm = b.drm.trimmed();
    if (b.drm.isEmpty())
        red(QStringLiteral("Drm Giriniz!"), QStringLiteral("cb_Drm"));
    if (b.satirlar.isEmpty())
        red(s(m_arac.ad) + QStringLiteral(" Eklemeden Devam Edemezsiniz!"), QStringLiteral("dbgTV"));
    // Written as "not greater than zero" so that a rate that is not a number is refused along with
    // zero and negative ones.
    if (!(b.kur1 > 0) || !(b.kur2 > 0) || !(b.kur3 > 0))
        red(QStringLiteral("Seçilen tarihteki kur tanımlı değil!"), QStringLiteral("Tarih"));
    if (!b.tarih.isValid())
        red(QStringLiteral("Tarih Giriniz!"), QStringLiteral("Tarih"));

    if (*m_tur.seri) {
        const auto zorunlu = [&] {
            for (const BordroSatiri& l : b.satirlar) {
                if (l.cekNo.trimmed().isEmpty())
                    red(s(m_arac.noAlan) + QStringLiteral(" Girilmeyen Kalemler Mevcut!"), QStringLiteral("dbgTV"));
                // Instruments without a bank need the drawer's name instead; the bank and branch
                // tests below are skipped for them.
                if (!m_arac.bankali) {
                    if (l.kesideci.trimmed().isEmpty())
                        red(QStringLiteral("Kesideci Girilmeyen Kalemler Mevcut!"), QStringLiteral("dbgTV"));
                    continue;
                }
                if (l.bk.trimmed().isEmpty())
                    red(QStringLiteral("Banka Girilmeyen Kalemler Mevcut!"), QStringLiteral("dbgTV"));
                if (l.sk.trimmed().isEmpty())
                    red(QStringLiteral("Sube Girilmeyen Kalemler Mevcut!"), QStringLiteral("dbgTV"));
            }
        };
        const auto vadeler = [&] {
            QString m;
            // a cheque without a due date counts as due before the bordro
            for (const BordroSatiri& l : b.satirlar)
                if (!l.vade.isValid() || (b.dtarih.isValid() && l.vade < b.dtarih))
                    m += QLatin1Char('\n') + l.belgeNo;
            if (!m.isEmpty())
                red(m + QStringLiteral("\n Numaralı %1 Vade Tarihleri %2 Tarihlerinden Küçük").arg(s(m_arac.cogulAd), s(m_arac.ad)),
                    QStringLiteral("dbgTV"));
        };
        // own cheques and every note are checked for their dates first
        if (*m_tur.seri == 'K' || !m_arac.bankali) {
            vadeler();
            zorunlu();
        } else {
            zorunlu();
            vadeler();
        }
        // An early answer for the user, read on the ordinary connection. yaz repeats the check
        // inside the transaction, where it decides.
        for (const BordroSatiri& l : b.satirlar)
            if (l.belgeElle)
                elleSeriKontrol(l, b.bordroNo, m_dm.DbBaglanti);
    }

    // the accounts of the header: existing and within the rights of their lookups
    BordroService servis(m_dm, m_tur, m_arac);
    for (const BaslikAlani* a : sira) {
        if (!*a->edit)
            continue;
        const QString kod = hesapOf(b, *a);
        if (!servis.hesapGecerli(*a, kod))
            red(QStringLiteral("Girilen Kod Geçerli Değil!"), s(a->edit));
        // Voucher lines are posted to the account tied to the customer, so a missing one has to
        // stop the save here. Carried-over bordros get no voucher and are let through.
        if (cariHesap(kod) && m_tur.defter && !b.devir && TDm::BosHesapNo(m_dm.GetCariOnMhsHesapNo(kod)))
            red(QStringLiteral("(%1) carisinin ön muhasebe hesabı tanımlı değil.").arg(kod), s(a->edit));
    }
    QStringList belgeler;
    for (const BordroSatiri& l : b.satirlar) {
        const QString sira = QStringLiteral("%1. satır: ").arg(l.siraNo);
        if (!(l.tutar > 0))
            red(sira + QStringLiteral("Tutar sıfırdan büyük olmalı."), QStringLiteral("dbgTV"));
        const QString pb = l.cariPb.trimmed().toUpper();
        if (!paraBirimleri().contains(pb))
            red(sira + QStringLiteral("\"%1\" para birimi tanımlı değil.").arg(l.cariPb), QStringLiteral("dbgTV"));
        // A line in TL needs no rate because yaz sets it to 1. Any other currency must bring a
        // positive one.
        if (pb != QLatin1String("TL") && !(l.cariKur > 0))
            red(sira + QStringLiteral("%1 kuru tanımlı değil.").arg(pb), QStringLiteral("dbgTV"));
        // Lines without a serial are not compared with each other: several new lines may still be
        // waiting for theirs, which yaz draws later.
        if (!l.belgeNo.isEmpty() && belgeler.contains(l.belgeNo))
            red(sira + QStringLiteral("%1 numaralı %2 bu bordroda iki kez var.").arg(l.belgeNo, s(m_arac.kucukAd)),
                QStringLiteral("dbgTV"));
        belgeler << l.belgeNo;
    }

    // the cheque limit of the account, in its own currency
    const QString cari = cariAlan().isEmpty() ? QString() : hesapOf(b, m_tur.geldigi.yetki == KartYetkisi::Cari ? m_tur.geldigi : m_tur.gittigi);
    if (m_arac.limitli && m_tur.tip == 0 && cariHesap(cari)) {
        const double limit = m_dm.GetCariCekLimitList(cari);
        // A limit of 0 means the account has none, so neither the total nor the balance is worked
        // out.
        if (limit != 0) {
            QString pb = m_dm.GetCariDefaultPBList(cari).trimmed().toUpper();
            // The currency becomes part of the column names in the query below, so it has to be
            // one of the known ones; anything else falls back to TL.
            if (!paraBirimleri().contains(pb))
                pb = QStringLiteral("TL");
            double toplam = 0;
            for (const BordroSatiri& l : b.satirlar)
                toplam += cevrim::cevir(kurlar(b), l.tutar, b.paraBirimi, pb);
            double bakiye = m_dm.GetCariCekBakiye(cari, b.tarih, QStringLiteral("0"), pb, QStringLiteral("F"));
            // Take a limit of 1000, a balance of 700 that includes 300 from this bordro, and a new
            // total of 500. Taking out the 300 leaves 400, and 900 passes; without this step 1200
            // would be refused. The filters restrict the sum to live, undishonoured rows not yet
            // due. Reaching the limit exactly is allowed.
            if (!yeni) {
                // the bordro's own stored cheques are in the balance: a change counts them once
                bakiye -= m_dm.DbBaglanti
                              .scalar(QStringLiteral("select coalesce(sum(dalacak_%1 - dborc_%1), 0) from om_hr_carihareket "
                                                     "where carino = :cari and origintablo = :tip and originid = :no and "
                                                     "silindi = 0 and karsiliksiz = '0' and (drm = '1' or drm = '2') and "
                                                     "tarih <= :tarih and vade > :bugun")
                                          .arg(pb),
                                      {{QStringLiteral("cari"), cari},
                                       {QStringLiteral("tip"), QLatin1String(m_tur.originTip)},
                                       {QStringLiteral("no"), QString::number(b.bordroNo)},
                                       {QStringLiteral("tarih"), b.tarih},
                                       {QStringLiteral("bugun"), TDm::GetSqlDate()}})
                              .toDouble();
            }
            if (limit < bakiye + toplam)
                red(QStringLiteral("Cek Bakiye Limit Aşımı!Kayıt Yapılamaz!"), QStringLiteral("dbgTV"));
        }
    }
}

// Returns the number of the stored bordro. The sort comes before the transaction because serials,
// ledger numbers and voucher lines are all handed out in line order.
qint64 BordroKayit::kaydet(Bordro& b, bool yeni)
{
    kontrol(b, yeni);
    std::sort(b.satirlar.begin(), b.satirlar.end(),
              [](const BordroSatiri& x, const BordroSatiri& y) { return x.siraNo < y.siraNo; });
    Bordro yazilan = b;
    m_dm.writeTransaction([&] {
        // Each run begins with the bordro as checked. Numbers drawn or a version raised by a run
        // that was rolled back must not carry over into the next one.
        yazilan = b;
        // a change decides from the stored bordro as the claim found it, never from a copy
        std::optional<Bordro> eski;
        if (!yeni) {
            sahiplen(b.bordroNo, b.degisiklikNo, false);
            eski = BordroService(m_dm, m_tur, m_arac).oku(b.bordroNo, m_dm.DbWrite);
            if (!eski)
                throw BordroRed(kBelgeSilindi, QString());
            // The id is taken from the stored bordro and not from the form. The version goes up by
            // one, so a form still holding the earlier version can be told apart at its next
            // claim.
            yazilan.id = eski->id;
            ++yazilan.degisiklikNo;
        }
        yaz(yazilan, yeni, eski ? &*eski : nullptr);
    });
    // The caller's bordro receives the numbers only after the commit; a failed save leaves it
    // without any that do not exist in the database.
    b = yazilan;
    return b.bordroNo;
}

// Hands the checks and the way to refuse to belgeyiSahiplen, which saving and deleting share. It
// runs on the write connection as the first step of the transaction, ahead of anything that alters
// data.
void BordroKayit::sahiplen(qint64 bordroNo, qint64 degisiklikNo, bool silme)
{
    BelgeTalebi t;
    // the bordro's own locks come first: the day limit, then cheques moved on
    t.kilitler = [&] {
        // The day limit is tested on the stored date, since the date on the form may already have
        // been changed.
        const QString gun = gunSiniri(
            m_dm.DbWrite
                .scalar(QStringLiteral("select dtarih from %1 where bordrono = :no").arg(QLatin1String(m_arac.basTablo)),
                        {{QStringLiteral("no"), bordroNo}})
                .toDate());
        if (!gun.isEmpty())
            throw BordroRed(gun, QString());
        const int tasinmis = m_dm.DbWrite
                                 .scalar(QStringLiteral("select count(*) from %1 where bordrono = :no and not (%2)")
                                             .arg(QLatin1String(m_arac.detTablo), serbestKosulu()),
                                         {{QStringLiteral("no"), bordroNo}})
                                 .toInt();
        if (tasinmis > 0)
            throw BordroRed(s(silme ? m_tur.silRed : m_tur.degistirRed), QStringLiteral("dbgTV"));
    };
    t.red = [](const QString& m) { throw BordroRed(m, QString()); };
    belgeyiSahiplen(m_dm.DbWrite, BordroService(m_dm, m_tur, m_arac).saklanan(bordroNo), degisiklikNo, t);
}

// The SQL condition for a cheque that has not moved on. A null, blank or '0' link all mean no
// later ledger row, hence the coalesce and trim. sahiplen negates the condition and
// hareketsizKilitle uses it as it is.
QString BordroKayit::serbestKosulu() const
{
    QString kosul = QStringLiteral("sondurum = 1");
    if (m_tur.hareketLinkTesti)
        kosul += QStringLiteral(" and coalesce(trim(sonlink_carihareketno), '') in ('', '0')");
    return kosul;
}

void BordroKayit::hareketsizKilitle(qint64 bordroNo, bool silme)
{
    const QString det = QString::fromLatin1(m_arac.detTablo);
    const int tum = m_dm.DbWrite
                        .scalar(QStringLiteral("select count(*) from %1 where bordrono = :no").arg(det),
                                {{QStringLiteral("no"), bordroNo}})
                        .toInt();
    const QString kosul = serbestKosulu();
    // a write on every free row: a cheque moved by another workstation meanwhile is counted
    // out here, and one being moved right now makes the save conflict and run again
    const int serbest = m_dm.DbWrite.exec(
        QStringLiteral("update %1 set sondurum = sondurum where bordrono = :no and %2").arg(det, kosul),
        {{QStringLiteral("no"), bordroNo}});
    // Both figures must agree: with 5 lines stored and 4 touched by the update, one cheque has
    // moved on and the whole bordro is refused.
    if (serbest != tum)
        throw BordroRed(s(silme ? m_tur.silRed : m_tur.degistirRed), QStringLiteral("dbgTV"));
}

// Finds vouchers by their origin (table, kind and bordro number) rather than by a stored voucher
// number, so it returns as many as carry that origin. The list is complete before the caller
// starts to delete.
QList<qint64> BordroKayit::eskiFisler(qint64 bordroNo)
{
    QList<qint64> out;
    SqlQuery q = m_dm.DbWrite.query(QStringLiteral("select hareketno from om_hr_basfis where origintablo = :t and "
                                                   "origintip = :tip and originid = :id"));
    q.bind(QStringLiteral("t"), QLatin1String(m_arac.originTablo))
        .bind(QStringLiteral("tip"), QLatin1String(m_tur.originTip))
        .bind(QStringLiteral("id"), QString::number(bordroNo))
        .exec();
    while (q.next())
        out << q.value(0).toLongLong();
    return out;
}

// Runs inside the transaction of kaydet. eski is null exactly when yeni is true; for a change it
// is the bordro as stored, and whatever has to be taken back is worked out from it, not from the
// new values.
void BordroKayit::yaz(Bordro& b, bool yeni, const Bordro* eski)
{
    BordroService servis(m_dm, m_tur, m_arac);
    const QDate bugun = TDm::GetSqlDate();
    const QTime simdi = TDm::GetSqlTime();
    const IslemKurlari k = kurlar(b);
    const QString D = b.paraBirimi;

    QList<qint64> eskiFisNolari;
    QStringList eskiLinkler;
    if (yeni) {
        b.id = BordroService::yeniGuid();
        // The proposed description contains the number shown before the save, while the counter
        // may give another one. An untouched proposal is therefore rebuilt with the real number; a
        // text the user changed stays as it is.
        const QString onerilen = bordroAciklamasi(m_tur, b.bordroNo);
        b.bordroNo = m_dm.HareketNoAl(QLatin1String(m_arac.bordroSayac));
        if (b.aciklama == onerilen)
            b.aciklama = bordroAciklamasi(m_tur, b.bordroNo);
    } else {
        // The free lines are locked before anything is undone, so a cheque that has moved on stops
        // the change while the stored data are still whole.
        hareketsizKilitle(b.bordroNo, false);
        eskiFisNolari = eskiFisler(b.bordroNo);
        // the cheques the bordro took go back to their source first; the new lines take them again
        if (*m_tur.kaynakYer) {
            // The source account comes from the stored header, as the user may have entered
            // another one in this change.
            for (const BordroSatiri& l : eski->satirlar)
                servis.kaynagiGeriAl(l.oBordroNo, l.belgeNo, QLatin1String(m_tur.kaynakYer), kaynakHesap(*eski),
                                     b.bordroNo);
            servis.cikislariSil(b.bordroNo);
        }
        for (const BordroSatiri& l : eski->satirlar)
            if (!l.link.isEmpty() && l.link != QLatin1String("0"))
                eskiLinkler << l.link;
        // a changed cheque bordro is dated by its own date (kept as it always was)
        if (m_arac.degisimGirisTarihli)
            b.tarih = b.dtarih.isValid() ? b.dtarih : b.tarih;
    }

    // serials of lines the bordro did not store yet, drawn in line order
    if (*m_tur.seri) {
        QStringList kayitli;
        if (eski)
            for (const BordroSatiri& l : eski->satirlar)
                kayitli << l.belgeNo;
        const QString sayac = QLatin1String(*m_tur.seri == 'K' ? m_arac.kSayac : m_arac.mSayac);
        qint64 enBuyuk = 0;
        for (BordroSatiri& l : b.satirlar) {
            // A serial the bordro already stored is kept and draws no new number. Only lines added
            // in this change go on to the counter or the manual check.
            if (kayitli.contains(l.belgeNo))
                continue;
            if (l.belgeElle) {
                // a serial typed by hand stays when no live cheque carries it
                elleSeriKontrol(l, b.bordroNo, m_dm.DbWrite);
                // The leading letter is cut off: K250 counts as 250. The highest such number goes
                // to the counter after the loop, so that numbering can go on from it.
                enBuyuk = qMax(enBuyuk, l.belgeNo.mid(1).toLongLong());
            } else {
                l.belgeNo = QLatin1String(m_tur.seri) + QString::number(m_dm.HareketNoAl(sayac));
            }
        }
        if (enBuyuk > 0)
            m_dm.HareketNoGuncelle(sayac, enBuyuk);
    }

    // a sale number that is no number fails the save with the conversion's text
    if (m_tur.ilkYerPortfoy)
        b.shn = b.ht == 1 ? fmt::strToInt64(b.satisNo) : 0;

    const QString cariKolon = cariAlan();
    const QString cari = cariKolon.isEmpty() ? QString()
                         : cariKolon == QLatin1String("geldigikartno") ? b.geldigi
                                                                         : b.gittigi;
    const bool defter = m_tur.defter && !b.devir && cariHesap(cari);
    const bool fisli = !b.devir;

    // the voucher: its daily number is read while the earlier one still counts
    qint64 F = 0;
    MuhasebeKaydi posting;
    posting.belge = QStringLiteral("%1 numaralı bordro").arg(b.bordroNo);
    if (fisli) {
        F = m_dm.HareketNoAl(QStringLiteral("OnMhsFis"));
        posting.fisler << onMuhasebeFisi(m_dm, {F, b.tarih, b.drm, QLatin1String(m_arac.originTablo),
                                                QLatin1String(m_tur.originTip), QString::number(b.bordroNo),
                                                QStringLiteral("MAHSUP"), k});
        TDm::BasFisRow& h = posting.fisler.first().baslik;
        // A negative daily number means none was given yet. It becomes the highest of that day
        // plus one, so the first voucher after number 7 gets 8.
        if (h.GunlukFisNo < 0)
            h.GunlukFisNo = m_dm.GetMaxGunlukFisNo(h.TTM, h.Tarih) + 1;
    }
    // The earlier voucher, ledger rows and line positions go before the new ones are written,
    // because the loop below inserts every line afresh.
    for (qint64 no : std::as_const(eskiFisNolari))
        onMuhasebeFisiSil(m_dm, no);
    if (!eskiLinkler.isEmpty())
        m_dm.DelCariHareket(eskiLinkler.join(u','));
    if (!yeni)
        servis.konumlariSil(b.bordroNo);
    b.linkOnMhsFisNo = fisli ? QString::number(F) : QStringLiteral("0");

    // ledger numbers: one block from the counter, rows at + 2, + 4, ...
    qint64 C = 0;
    if (m_tur.defter && !b.devir)
        C = m_dm.HareketNoAl(QStringLiteral("CariHareket"));

    // The debit side of the voucher is the account the cheques go to, the credit side the one they
    // come from.
    const QString borcHesap = fisHesabi(b.gittigi), alacakHesap = fisHesabi(b.geldigi);
    // Makes the text of a voucher line from the counter account's name, the line's own account
    // name, a blank or nothing, followed by the description. Names are cut to 16 characters.
    const auto aciklama = [&](FisAciklama f, const QString& kendi, const QString& karsi) {
        switch (f) {
        case FisAciklama::KarsiAdi:
            return m_dm.GetHesapPlani(karsi).left(16) + QLatin1Char(' ') + b.aciklama;
        case FisAciklama::KendiAdi:
            return m_dm.GetHesapPlani(kendi).left(16) + QLatin1Char(' ') + b.aciklama;
        case FisAciklama::Bosluk:
            return QLatin1Char(' ') + b.aciklama;
        case FisAciklama::Sade:
            break;
        }
        return b.aciklama;
    };
    QString borcAciklama = aciklama(m_tur.fisBorc, borcHesap, alacakHesap);
    if (!yeni && *m_tur.degisimFisEki && m_tur.fisBorc == FisAciklama::KendiAdi)
        borcAciklama = m_dm.GetHesapPlani(borcHesap).left(16) + QLatin1Char(' ') + QString::number(b.bordroNo) +
                       QLatin1String(m_tur.degisimFisEki) + QLatin1Char(' ') + b.aciklama;
    const QString alacakAciklama = aciklama(m_tur.fisAlacak, alacakHesap, borcHesap);
    const bool cariBorclu = m_tur.defterTarafi == Taraf::Borc;
    const CariHareketBasi defterBasi{QStringLiteral("1"), b.tarih, b.dsaat, b.drm, QLatin1String(m_tur.originTip),
                                     QString::number(b.bordroNo), {b.kur1, b.kur2, b.kur3}, bugun, simdi};

    int S = 0;
    for (BordroSatiri& l : b.satirlar) {
        l.cariPb = l.cariPb.trimmed().toUpper();
        if (l.cariPb == QLatin1String("TL"))
            l.cariKur = 1;
        // Two steps are taken for each line, here and at the end of the loop. If the counter gave
        // 100, the rows get 101 and 103, and after two lines C is 104, which is what the counter
        // receives below.
        if (defter)
            ++C;
        // The link is set before the position is inserted, so the stored line already names the
        // ledger row that is posted later in this pass. "0" stands for no ledger row.
        l.link = defter ? QString::number(C) : QStringLiteral("0");
        l.sonYerNo = QLatin1String(m_tur.yeniYer);
        l.sonYerHesapNo = b.gittigi;
        l.sonDurum = 1;
        if (m_tur.ilkYerPortfoy)
            l.ilkYerHesapNo = yeni ? (m_tur.gittigi.yetki == KartYetkisi::Cari ? b.geldigi : b.gittigi) : QString();
        else
            l.ilkYerHesapNo = QLatin1String(m_tur.kaynakYer);
        servis.konumEkle(b, l);
        // Cheques taken from an earlier place are closed there and get an exit row, at the line's
        // own currency and rate or in the bordro's currency at rate 1, as the kind demands. eski's
        // lines were released above, so a cheque kept in a change is taken again here.
        if (*m_tur.kaynakYer) {
            servis.kaynagiEmekliEt(l.oBordroNo, l.belgeNo, kaynakHesap(b), b.drm, b.paraBirimi, b, l.link);
            if (m_tur.cikisKuru == CikisKuru::Satir)
                servis.cikisEkle(b, l, l.cariPb, l.cariKur);
            else if (m_tur.cikisKuru == CikisKuru::BordroPb)
                servis.cikisEkle(b, l, b.paraBirimi, 1);
        }
        // A carried-over bordro ends here for each line: its position is stored, but neither
        // voucher nor ledger is touched.
        if (!fisli)
            continue;
        DortParaTutari f = cevrim::kontrolluFisTutarlari(k, l.tutar, D);
        // a cheque carries its own rate of the account's currency: the ledger row and both
        // voucher lines of the cheque take its value at that rate
        const DortParaTutari d =
            defter ? cevrim::satirKurluDefterTutarlari(k, l.tutar, D, l.cariPb, l.cariKur) : DortParaTutari{};
        // The currency values come from the line's own rate, but tutar stays the amount in the
        // bordro's currency, since the voucher line is posted in D. The ledger row below uses
        // d.tutar together with the line's account currency.
        if (defter) {
            const double tutar = f.tutar;
            f = d;
            f.tutar = tutar;
        }
        // Each cheque gives a debit line and then a credit line with the same amounts, so the
        // voucher stays balanced. S runs on across cheques: 1 and 2 for the first, 3 and 4 for the
        // second. Only the line on the customer's side names the customer.
        for (const bool borc : {true, false})
            posting.fisler.first().ekle(
                onMuhasebeSatiri(++S, borc ? borcHesap : alacakHesap, borc ? borcAciklama : alacakAciklama, D, borc, f),
                defter && borc == cariBorclu ? cari : QString());
        if (!defter)
            continue;
        TDm::CariHareketRow h = defterBasi.satir(m_dm, C, cari, l.cariPb, l.cariKur, l.vade, b.aciklama);
        h.Karsiliksiz = b.karsiliksiz;
        (cariBorclu ? defterBorcu : defterAlacagi)(h, d.tutar, d.tl, d.usd, d.eur, d.gbp);
        DefterSatiri& satir = posting.ekle(h);
        satir.sifirdaBorc = cariBorclu;
        satir.eslesmeTutariKoy(d.tutar);
        ++C;
    }
    // The loop only collected the postings; voucher and ledger rows are written together here, and
    // the ledger counter is moved on after them.
    muhasebeYaz(m_dm, posting);
    if (C > 0)
        m_dm.HareketNoGuncelle(QStringLiteral("CariHareket"), C);
    for (const BordroSatiri& l : b.satirlar)
        if (!l.karneNo.trimmed().isEmpty())
            karneIlerlet(l.karneNo.trimmed(), l.cekNo.trimmed());

    // the ledger rows carry the time entered; this kind's header keeps the clock of the save
    if (m_tur.saatKayittan)
        b.dsaat = simdi;
    // The header is written last, when its number, voucher number, dates and times have their
    // final values.
    if (yeni)
        servis.basEkle(b);
    else
        servis.basGuncelle(b, m_tur.saatKayittan);
}

// Accepts a hand-typed serial only if it starts with this kind's letter followed by one to nine
// digits: for K, K12 passes, while k12 and K followed by ten digits are refused. It must also not
// occur in another live bordro; the bordro's own lines and deleted bordros do not count.
void BordroKayit::elleSeriKontrol(const BordroSatiri& l, qint64 bordroNo, DbConnection& db) const
{
    static const QRegularExpression seri(QStringLiteral("^[A-Z]\\d{1,9}$"));
    const QString harf = QLatin1String(m_tur.seri);
    bool kullanilmis = false;
    if (l.belgeNo.startsWith(harf) && seri.match(l.belgeNo).hasMatch())
        kullanilmis = db.scalar(QStringLiteral("select first 1 1 from %1 d join %2 b on b.bordrono = d.bordrono "
                                               "where d.belgeno = :belge and b.silindi = 0 and d.bordrono <> :no")
                                    .arg(QLatin1String(m_arac.detTablo), QLatin1String(m_arac.basTablo)),
                                {{QStringLiteral("belge"), l.belgeNo}, {QStringLiteral("no"), bordroNo}})
                          .isValid();
    else
        throw BordroRed(QStringLiteral("%1. satır: \"%2\" bir %3 numarası değil (%4 ve rakamlar).")
                            .arg(l.siraNo)
                            .arg(l.belgeNo, QString::fromUtf8(m_arac.kucukAd), harf),
                        QStringLiteral("dbgTV"));
    if (kullanilmis)
        throw BordroRed(QStringLiteral("%1. satır: %2 numaralı %3 zaten kayıtlı.")
                            .arg(l.siraNo)
                            .arg(l.belgeNo, QString::fromUtf8(m_arac.kucukAd)),
                        QStringLiteral("dbgTV"));
}

// Moves a cheque book's last used number forward to the given cheque. An unknown book or a cheque
// number that is not numeric changes nothing.
void BordroKayit::karneIlerlet(const QString& karneNo, const QString& cekNo)
{
    SqlQuery q = m_dm.DbWrite.query(QStringLiteral("select aktifcekno from om_pr_cekkarne where karneno = :k"));
    q.bind(QStringLiteral("k"), karneNo).exec();
    if (!q.next())
        return;
    const QString eski = q.value(0).toString().trimmed();
    bool okYeni = false, okEski = false;
    const qint64 yeni = cekNo.toLongLong(&okYeni);
    const qint64 onceki = eski.toLongLong(&okEski);
    // a book's last number never goes down; it keeps its width
    if (!okYeni || (okEski && yeni <= onceki))
        return;
    // The new number is padded with zeros to the width of the old text: after 000120, cheque 121
    // is stored as 000121.
    m_dm.DbWrite.exec(QStringLiteral("update om_pr_cekkarne set aktifcekno = :n where karneno = :k"),
                      {{QStringLiteral("n"), QString::number(yeni).rightJustified(eski.size(), u'0')},
                       {QStringLiteral("k"), karneNo}});
}

// Deletes the bordro and undoes its effects in one transaction, then returns the line numbers
// whose ledger row is still live. An empty list means that all of them are gone.
QList<int> BordroKayit::sil(qint64 bordroNo, qint64 degisiklikNo)
{
    QList<QPair<int, QString>> baglar;
    m_dm.writeTransaction([&] {
        // The transaction body may run more than once, so links gathered by a run that was rolled
        // back are dropped first.
        baglar.clear();
        BordroService servis(m_dm, m_tur, m_arac);
        sahiplen(bordroNo, degisiklikNo, true);
        // what to take back, from the stored bordro as the claim found it
        const std::optional<Bordro> eski = servis.oku(bordroNo, m_dm.DbWrite);
        if (!eski)   // outside the user's cards now
            throw BordroRed(kBelgeSilindi, QString());
        // As in a change, the lines are locked as free before the first write that undoes
        // something; a cheque that has moved on ends the deletion with nothing altered.
        hareketsizKilitle(bordroNo, true);
        m_dm.SilinenKayitlar(QLatin1String(m_arac.silinenTablo), m_dm.glbKullaniciAdi, bordroNo, TDm::GetSqlDate(),
                             TDm::GetSqlTime());
        if (*m_tur.kaynakYer)
            for (const BordroSatiri& l : eski->satirlar)
                servis.kaynagiGeriAl(l.oBordroNo, l.belgeNo, QLatin1String(m_tur.kaynakYer), kaynakHesap(*eski),
                                     bordroNo);
        servis.basSil(bordroNo);
        servis.cikislariSil(bordroNo);
        for (qint64 no : eskiFisler(bordroNo))
            onMuhasebeFisiSil(m_dm, no);
        QStringList linkler;
        SqlQuery d = m_dm.DbWrite.query(QStringLiteral("select sirano, link_carihareketno from %1 where bordrono = :no "
                                                       "order by sirano")
                                            .arg(QLatin1String(m_arac.detTablo)));
        d.bind(QStringLiteral("no"), bordroNo).exec();
        while (d.next()) {
            const QString l = d.value(1).toString().trimmed();
            if (!l.isEmpty() && l != QLatin1String("0")) {
                linkler << l;
                // The line number is kept beside its link, so that a ledger row left behind can be
                // reported by its line. The query's order puts the report in line order.
                baglar.append({d.value(0).toInt(), l});
            }
        }
        m_dm.DelCariHareket(linkler.join(u','));
    });
    QList<int> kalan;
    // Checked after the commit: a row found here is only reported, and the deletion stands.
    for (const auto& [sira, no] : baglar)
        if (m_dm.DbBaglanti
                .scalar(QStringLiteral("select first 1 1 from om_hr_carihareket where hareketno = :h and silindi = 0"),
                        {{QStringLiteral("h"), no.toLongLong()}})
                .isValid())
            kalan << sira;
    return kalan;
}

} // namespace talvo
