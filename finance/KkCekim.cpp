/*
 * Reads, checks, saves and deletes card collections, and builds the SQL the form uses to browse
 * and search them. kaydet runs kontrol first; then, in one write transaction, it draws the
 * numbers, inserts the instalments while building their voucher lines, adds a ledger row if the
 * account is a ledger account, posts the accounting and inserts the header. sil follows the stored
 * links back and undoes that work. Header and instalments are tied by islemno, and the header
 * keeps the voucher and ledger numbers sil needs. Statements inside a transaction go through
 * DbWrite, lookups outside it through DbBaglanti.
 */
#include "finance/KkCekim.h"

#include "core/CariHareketBasi.h"
#include "core/DegisiklikDenetimi.h"
#include "core/Dm.h"
#include "finance/OnMuhasebeFisi.h"
#include "finance/ParaCevrim.h"
#include "platform/Database.h"

#include <QUuid>
#include <cmath>

namespace talvo {

namespace {

// The mark of a collection's instalments that are still open.
const QString kAcik = QStringLiteral("0");

} // namespace

// A plain sum in the collection's currency, unrounded; an empty list gives 0. kontrol rounds it to
// hundredths for its zero test, while kaydet converts it as it stands for the ledger row.
double KkCekimService::toplam(const QList<Taksit>& t)
{
    double s = 0;
    for (const Taksit& x : t)
        s += x.tutar;
    return s;
}

// Averages the due dates as Julian day numbers, each instalment weighing the same whatever its
// amount. The division is between whole numbers and drops the fraction: days 100 and 131 give 231
// / 2 = 115. The empty check also prevents a division by zero. An invalid date has no usable day
// number, so kaydet calls this after kontrol has refused such dates.
QDate KkCekimService::ortalamaVade(const QList<Taksit>& t)
{
    if (t.isEmpty())
        return {};
    qint64 gun = 0;
    for (const Taksit& x : t)
        gun += x.vade.toJulianDay();
    return QDate::fromJulianDay(gun / t.size());
}

// Returns an SQL condition, not a value; callers place it right after an "and". A blank CariYetkim
// therefore has to be replaced by the filter on kartno, or the statement would end in a bare
// "and".
QString KkCekimService::cariYetkisi() const
{
    return m_dm.CariYetkim.trimmed().isEmpty() ? m_dm.GetCariKartFiltre(QStringLiteral("kartno")) : m_dm.CariYetkim;
}

// 1 is the one answer of KartYetkiVarMi that counts as permission here; any other result refuses
// the device.
bool KkCekimService::posYetkili(const QString& posNo)
{
    return m_dm.KartYetkiVarMi(m_dm.glbKullaniciAdi, QStringLiteral("POSCIHAZI"), posNo.trimmed()) == 1;
}

// One query answers both questions: an unknown code and a code outside the user's filter give no
// row, so the caller can't tell them apart. The code is bound as a value, but the filter has to be
// spliced in as text because it is a condition.
bool KkCekimService::cariYetkili(const QString& cariNo)
{
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("Select First 1 1 From v_carihesaplar Where kartno=:kartno and %1").arg(cariYetkisi()),
                {{QStringLiteral("kartno"), cariNo.trimmed()}})
        .isValid();
}

int KkCekimService::KKVade(const QString& posNo)
{
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("Select vadegun From om_kr_kkcihaztanim Where kartno=:kartno"),
                {{QStringLiteral("kartno"), posNo.trimmed()}})
        .toInt();
}

// Loads the header, then its instalments. The device filter is part of the header query, so a
// collection of a device the user may not see looks the same as one that doesn't exist: both give
// nullopt, before any instalment is read.
std::optional<KkCekimBelgesi> KkCekimService::oku(qint64 islemNo)
{
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral("Select * From om_hr_baskkodeme Where islemno=:n and %1")
                                           .arg(m_dm.GetPosCihaziKartFiltre(QStringLiteral("pos_no"))));
    // The number is bound as text, like in the other statements on islemno; where order matters,
    // the SQL casts it to BigInt.
    q.bind(QStringLiteral("n"), QString::number(islemNo)).exec();
    if (!q.next())
        return std::nullopt;
    KkCekimBelgesi b;
    b.islemNo = islemNo;
    b.id = q.str(QStringLiteral("id"));
    b.cariNo = q.str(QStringLiteral("carino")).trimmed();
    b.posNo = q.str(QStringLiteral("pos_no")).trimmed();
    b.portfoyNo = q.str(QStringLiteral("kkportfoyno")).trimmed();
    b.tahsilHesapNo = q.str(QStringLiteral("tahsilhesapno")).trimmed();
    b.aciklama = q.str(QStringLiteral("aciklama"));
    b.tarih = q.value(QStringLiteral("tarih")).toDate();
    b.paraBirimi = q.str(QStringLiteral("parabirimi")).trimmed();
    b.karsiliksiz = q.str(QStringLiteral("karsiliksiz")).trimmed().toInt();
    b.cariPb = q.str(QStringLiteral("cari_pb")).trimmed();
    b.ht = q.value(QStringLiteral("ht")).toInt();
    // kaydet stores -1 in shn for a collection without a sale, so the value is a sale number only
    // while ht is 1.
    const qint64 shn = q.value(QStringLiteral("shn")).toLongLong();
    b.satisNo = b.ht == 1 ? QString::number(shn) : QString();
    b.drm = q.str(QStringLiteral("drm")).trimmed();
    b.linkOnMhsFisNo = q.str(QStringLiteral("link_onmhsfisno")).trimmed();
    b.degisiklikNo = q.value(QStringLiteral("degisiklikno")).toLongLong();
    b.linkCariHareketNo = q.str(QStringLiteral("link_carihareketno")).trimmed();
    // A blank link is turned into "0", leaving one mark for "no ledger row".
    if (b.linkCariHareketNo.isEmpty())
        b.linkCariHareketNo = kAcik;
    // The rate columns are positional: kur1 is USD, kur2 EUR, kur3 GBP. kaydet writes them in the
    // same order.
    b.kurUsd = q.value(QStringLiteral("kur1")).toDouble();
    b.kurEur = q.value(QStringLiteral("kur2")).toDouble();
    b.kurGbp = q.value(QStringLiteral("kur3")).toDouble();
    SqlQuery d = m_dm.DbBaglanti.query(QStringLiteral(
        "Select taksitno, vade, tutar, link_onmhsfisno From om_hr_detkkodeme Where islemno=:n Order By taksitno, id"));
    d.bind(QStringLiteral("n"), QString::number(islemNo)).exec();
    // taksitler and taksitLinkleri grow in step, so index i in both means the same instalment.
    while (d.next()) {
        b.taksitler.append({d.value(0).toInt(), d.value(1).toDate(), d.value(2).toDouble()});
        b.taksitLinkleri << d.value(3).toString().trimmed();
    }
    return b;
}

// Trims and upper-cases fields of the caller's document in place, so kaydet works on the cleaned
// values. The first failed check throws, which makes the order of the checks the order in which
// the user meets the messages. Each refusal also carries the name of the field concerned; those
// texts match the names the form gives its widgets and must change together with them.
void KkCekimService::kontrol(KkCekimBelgesi& b)
{
    const auto red = [](const QString& m, const char* alan) { throw KasaRed(m, QString::fromLatin1(alan)); };
    b.cariNo = b.cariNo.trimmed();
    b.posNo = b.posNo.trimmed();
    b.paraBirimi = b.paraBirimi.trimmed().toUpper();
    b.cariPb = b.cariPb.trimmed().toUpper();
    b.drm = b.drm.trimmed();
    if (b.cariNo.isEmpty())
        red(QStringLiteral("CariNo Boş Olamaz!"), "EdtCariNo");
    if (b.posNo.isEmpty())
        red(QStringLiteral("PosNo Boş Olamaz!"), "EdtPosNo");
    if (b.paraBirimi.isEmpty())
        red(QStringLiteral("ParaBirimi Boş Olamaz!"), "CbParaBirimi");
    if (b.drm.isEmpty())
        red(QStringLiteral("Drm Boş Olamaz!"), "cb_Drm");
    // All three rates are required even for a collection in TL, because the voucher and ledger
    // amounts are worked out in four currencies.
    if (b.kurUsd == 0 || b.kurEur == 0 || b.kurGbp == 0)
        red(QStringLiteral("Seçilen tarihteki kur tanımlı değil!"), "DTarih");
    if (!paraBirimleri().contains(b.paraBirimi))
        red(QStringLiteral("\"%1\" para birimi tanımlı değil.").arg(b.paraBirimi), "CbParaBirimi");
    if (b.taksitler.isEmpty())
        red(QStringLiteral("Taksit yok; taksitsiz çekim kaydedilmez."), "KKTaksit");
    // Rounded to hundredths before the test, so remainders of double arithmetic don't count as an
    // amount: 0.004 * 100 = 0.4 rounds to 0 and is refused, 0.01 gives 1 and passes.
    if (std::llround(toplam(b.taksitler) * 100.0) == 0)
        red(QStringLiteral("Taksitlerin toplamı 0; tutarı olmayan çekim kaydedilmez."), "KKTaksit");
    for (const Taksit& t : b.taksitler)
        if (!t.vade.isValid())
            red(QStringLiteral("%1. taksitin vadesi geçerli bir tarih değil.").arg(t.taksitNo), "KKTaksit");
    // Two kinds of account are accepted. A ledger account needs a known currency, the user's right
    // and an account of its own to post to; any other code must exist in the chart of accounts.
    // cariPb isn't checked for the second kind, as no ledger row is written for it.
    const bool cari = KasaBelgesiService::cariSatiri(b.cariNo);
    if (cari) {
        if (!paraBirimleri().contains(b.cariPb))
            red(QStringLiteral("(%1) carisinin para birimi TL, USD, EUR ya da GBP olmalı.").arg(b.cariNo), "CbCariPb");
        if (!cariYetkili(b.cariNo))
            red(QStringLiteral("(%1) carisini kullanma yetkiniz yok.").arg(b.cariNo), "EdtCariNo");
        if (TDm::BosHesapNo(m_dm.GetCariOnMhsHesapNo(b.cariNo)))
            red(QStringLiteral("(%1) carisinin ön muhasebe hesabı tanımlı değil.").arg(b.cariNo), "EdtCariNo");
    } else if (m_dm.GetTumHesapPlani(b.cariNo).isEmpty()) {
        red(QStringLiteral("Girilen Kod Geçerli Değil! (%1)").arg(b.cariNo), "EdtCariNo");
    }
    if (!posYetkili(b.posNo))
        red(QStringLiteral("(%1) POS cihazını kullanma yetkiniz yok.").arg(b.posNo), "EdtPosNo");
    // The portfolio account takes the debit side of each voucher line pair, so a save can't do
    // without it.
    if (TDm::BosHesapNo(b.portfoyNo))
        red(QStringLiteral("POS cihazının portföy hesabı tanımlı değil."), "EdtPortfoyNo");
    // The bank account is optional; the right is asked for only when one is given.
    if (!TDm::BosHesapNo(b.tahsilHesapNo)
        && m_dm.KartYetkiVarMi(m_dm.glbKullaniciAdi, QStringLiteral("BANKA"), b.tahsilHesapNo.trimmed()) != 1)
        red(QStringLiteral("(") + b.tahsilHesapNo.trimmed() + QStringLiteral(") Banka İle Yapılan İşlemi Görme Yetkiniz Yoktur!"),
            "EdtTahsilHesapNo");
    // The value comes from a combo box index, so -1 means nothing is selected.
    if (b.karsiliksiz < 0 || b.karsiliksiz > 2)
        red(QStringLiteral("Cari / Karşılıksız seçiniz."), "Cbkarsiliksiz");
    // The date no longer exists as a QDate here, so the message quotes the text as typed.
    if (!b.tarih.isValid())
        throw KasaRed::donusum(QStringLiteral("'%1' geçerli bir tarih değil.").arg(b.tarihMetni.trimmed()),
                               QStringLiteral("DTarih"));
    // Checked here because kaydet converts the same text without looking at the result, and a
    // failed toLongLong would store 0.
    if (b.ht == 1) {
        bool ok = false;
        b.satisNo.trimmed().toLongLong(&ok);
        if (!ok)
            throw KasaRed::donusum(QStringLiteral("'%1' geçerli bir tamsayı değil.").arg(b.satisNo.trimmed()),
                                   QStringLiteral("EdtSatisNo"));
    }
}

// Writes the collection and fills its new keys into b. Both sides of the entry come from here: the
// device's portfolio account is debited and the payer's account credited, instalment by
// instalment, while the ledger gets one row for the total.
qint64 KkCekimService::kaydet(KkCekimBelgesi& b)
{
    kontrol(b);
    const bool cari = KasaBelgesiService::cariSatiri(b.cariNo);
    // read before the transaction: a retried save depends on nothing else
    const QString alacakHesap = cari ? m_dm.GetCariOnMhsHesapNo(b.cariNo) : b.cariNo;
    // The debit line names the other side: up to 16 characters of the credited account's name,
    // then the description.
    const QString borcAciklama = m_dm.GetHesapPlani(alacakHesap).left(16) + QLatin1Char(' ') + b.aciklama;
    const IslemKurlari k{b.kurUsd, b.kurEur, b.kurGbp};
    const double T = toplam(b.taksitler);
    const QDate ortalama = ortalamaVade(b.taksitler);
    const QString id = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
    const QString P = b.paraBirimi, C = b.cariPb;

    qint64 N = 0, V = 0;
    QString link = kAcik;
    // What the block builds up (posting, the line counter) is local to it, and N, V and link are
    // assigned afresh, so a repeated run starts clean.
    m_dm.writeTransaction([&] {
        N = m_dm.HareketNoAl(QStringLiteral("KKIslemNo"));
        V = m_dm.HareketNoAl(QStringLiteral("OnMhsFis"));
        const QString n = QString::number(N);
        MuhasebeKaydi posting;
        posting.belge = QStringLiteral("%1 numaralı kredi kartı çekimi").arg(n);
        posting.fisler << onMuhasebeFisi(m_dm, {V, b.tarih, b.drm, QStringLiteral("KREDIKARTI"),
                                                QStringLiteral("KKCEKIM"), n, QStringLiteral("TAHSIL"), k});
        // the ledger row takes the stored counter + 2; without one the counter moves by one
        qint64 L = m_dm.HareketNoAl(QStringLiteral("CariHareket"));
        if (cari)
            L = m_dm.HareketNoAl(QStringLiteral("CariHareket"));
        link = cari ? QString::number(L) : kAcik;

        // One prepared insert serves all instalments; the binds are cleared before each round.
        SqlQuery ins = m_dm.DbWrite.query(QStringLiteral(
            "Insert Into om_hr_detkkodeme (belge_id, islemno, taksitno, vade, tutar, link_carihareketno) "
            "Values (:id, :n, :taksitno, :vade, :tutar, '0')"));
        int S = 0;
        for (const Taksit& t : b.taksitler) {
            ins.clearBinds();
            ins.bind(QStringLiteral("id"), id)
                .bind(QStringLiteral("n"), n)
                .bind(QStringLiteral("taksitno"), t.taksitNo)
                .bind(QStringLiteral("vade"), t.vade)
                .bind(QStringLiteral("tutar"), t.tutar)
                .exec();
            // Converted once per instalment and used for both lines, so each pair balances
            // exactly, whatever the rounding.
            const DortParaTutari d = cevrim::fisTutarlari(k, t.tutar, P);
            // Debit first, then credit. The ledger account's code goes only on the credit line,
            // and only if there is a ledger account.
            for (const bool borc : {true, false})
                posting.fisler.first().ekle(
                    onMuhasebeSatiri(++S, borc ? b.portfoyNo : alacakHesap, borc ? borcAciklama : b.aciklama, P, borc, d),
                    !borc && cari ? b.cariNo : QString());
        }
        if (cari) {
            // The ledger amount is the whole total, converted from the collection's currency P to
            // the account's own currency C.
            const DortParaTutari d = cevrim::defterTutarlari(k, T, P, C);
            const CariHareketBasi defterBasi{QStringLiteral("1"), b.tarih, TDm::GetSqlTime(), b.drm,
                                             QStringLiteral("KREDIKARTI"), n, {k.usd, k.eur, k.gbp}};
            // The row is due on the mean date, and its text is built from the new number: number
            // 57 with three instalments reads `57 no"lu KK 3 taksit. `.
            TDm::CariHareketRow h = defterBasi.satir(
                m_dm, L, b.cariNo, C, cevrim::kur(k, C), ortalama,
                n + kKkEki + QString::number(b.taksitler.size()) + QStringLiteral(" taksit. "));
            h.Karsiliksiz = QString::number(b.karsiliksiz);
            defterAlacagi(h, d.tutar, d.tl, d.usd, d.eur, d.gbp);
            // the matching row carries the ledger row's own amount and currency
            posting.ekle(h).sifirdaBorc = false;
        }
        // Called once the voucher lines and the ledger row are complete, and still inside the
        // transaction, so the instalments don't stay behind if the posting fails.
        muhasebeYaz(m_dm, posting);
        // The header's description is rebuilt from the number just drawn, since the one the form
        // proposed may differ; the text in b.aciklama goes to the voucher lines. shn gets -1
        // without a sale.
        m_dm.DbWrite.exec(
            QStringLiteral("Insert Into om_hr_baskkodeme (id, islemno, carino, kkportfoyno, tahsilhesapno, tarih, "
                           "parabirimi, aciklama, karsiliksiz, cari_pb, ht, pos_no, shn, link_onmhsfisno, "
                           "link_carihareketno, drm, kur1, kur2, kur3) Values (:id, :n, :carino, :portfoy, :tahsil, "
                           ":tarih, :pb, :aciklama, :karsiliksiz, :caripb, :ht, :pos, :shn, :fis, :link, :drm, :kur1, "
                           ":kur2, :kur3)"),
            {{QStringLiteral("id"), id},
             {QStringLiteral("n"), n},
             {QStringLiteral("carino"), b.cariNo},
             {QStringLiteral("portfoy"), b.portfoyNo.trimmed()},
             {QStringLiteral("tahsil"), b.tahsilHesapNo.trimmed()},
             {QStringLiteral("tarih"), b.tarih},
             {QStringLiteral("pb"), P},
             {QStringLiteral("aciklama"), n + kKkEki},
             {QStringLiteral("karsiliksiz"), QString::number(b.karsiliksiz)},
             {QStringLiteral("caripb"), C},
             {QStringLiteral("ht"), b.ht},
             {QStringLiteral("pos"), b.posNo},
             {QStringLiteral("shn"), b.ht == 1 ? b.satisNo.trimmed().toLongLong() : qint64(-1)},
             {QStringLiteral("fis"), QString::number(V)},
             {QStringLiteral("link"), link},
             {QStringLiteral("drm"), b.drm},
             {QStringLiteral("kur1"), k.usd},
             {QStringLiteral("kur2"), k.eur},
             {QStringLiteral("kur3"), k.gbp}});
    });
    // b takes the new keys only after the transaction has returned; after a failed save it still
    // carries the old ones.
    b.islemNo = N;
    b.id = id;
    b.linkOnMhsFisNo = QString::number(V);
    b.linkCariHareketNo = link;
    return N;
}

// link lives outside the block because the check after the transaction needs it, when the header
// it came from is gone.
bool KkCekimService::sil(qint64 islemNo, qint64 degisiklikNo)
{
    const QString n = QString::number(islemNo);
    QString link;
    m_dm.writeTransaction([&] {
        const SaklananBelge cekim{QStringLiteral("om_hr_baskkodeme"), QStringLiteral("islemno=:n"),
                                  {{QStringLiteral("n"), n}}, QString()};
        // The claim comes before any read or delete, so the rest works on the state the user had
        // loaded.
        belgeyiSahiplen(m_dm.DbWrite, cekim, degisiklikNo);
        SqlQuery q = m_dm.DbWrite.query(QStringLiteral(
            "Select link_onmhsfisno, link_carihareketno, carino From om_hr_baskkodeme Where islemno=:n"));
        q.bind(QStringLiteral("n"), n).exec();
        q.next();
        link = q.value(1).toString().trimmed();
        // only while no instalment was collected into the bank (or marked so)
        const int hepsi = m_dm.DbWrite
                              .scalar(QStringLiteral("Select count(*) From om_hr_detkkodeme Where islemno=:n"),
                                      {{QStringLiteral("n"), n}})
                              .toInt();
        // Deletes the open instalments and compares the count with the total. With three
        // instalments and one collected, two are deleted, 2 differs from 3, and the throw undoes
        // those two as well. Coalesce is needed because kaydet doesn't name link_onmhsfisno in its
        // insert, so a null there counts as open.
        const int silinen = m_dm.DbWrite.exec(
            QStringLiteral("Delete From om_hr_detkkodeme Where islemno=:n and Coalesce(link_onmhsfisno, '0')='0'"),
            {{QStringLiteral("n"), n}});
        if (silinen != hepsi)
            throw Error(QStringLiteral("Bu çekimin bankaya tahsil edilmiş taksitleri var; önce \"KK COZUM\" ekranında "
                                       "tahsilatı geri alınız."));
        m_dm.DbWrite.exec(QStringLiteral("Delete From om_hr_baskkodeme Where islemno=:n"), {{QStringLiteral("n"), n}});
        onMuhasebeFisiSil(m_dm, q.value(0).toString().trimmed().toLongLong());
        if (!link.isEmpty() && link != kAcik)
            m_dm.DelCariHareket(link);
    });
    // Without a ledger row there is nothing that could have stayed live.
    if (link.isEmpty() || link == kAcik)
        return false;
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("Select First 1 1 From om_hr_carihareket Where hareketno=:h and silindi=0"),
                {{QStringLiteral("h"), link.toLongLong()}})
        .isValid();
}

// Sorted by date, then by number; the cast makes 9 come before 10, which text order would reverse.
QList<qint64> KkCekimService::numaralar(const QString& satisNo)
{
    QString sql = QStringLiteral("Select islemno From om_hr_baskkodeme Where %1")
                      .arg(m_dm.GetPosCihaziKartFiltre(QStringLiteral("pos_no")));
    QVariantMap b;
    if (!satisNo.trimmed().isEmpty()) {
        bool ok = false;
        const qint64 shn = satisNo.trimmed().toLongLong(&ok);
        sql += QStringLiteral(" and shn=:shn");
        // A sale number that isn't a whole number searches for -2 instead of dropping the
        // condition, which would list all sales. -1 wouldn't do, as it marks collections without a
        // sale.
        b.insert(QStringLiteral("shn"), ok ? shn : qint64(-2));
    }
    SqlQuery q = m_dm.DbBaglanti.query(sql + QStringLiteral(" Order By tarih, Cast(islemno As BigInt)"));
    q.bindAll(b).exec();
    QList<qint64> out;
    while (q.next())
        out << q.value(0).toString().trimmed().toLongLong();
    return out;
}

// The first letter of carino picks the card group and the rest is the card number: M1001 looks for
// kebir 120, kartno 1001, and S1001 for kebir 320. Other codes match no card, but the left join
// keeps their rows with empty names.
QString KkCekimService::numaraAramaSql() const
{
    // only the user's POS devices; the names from the cards' own keys
    return QStringLiteral(
               "Select b.islemNo, b.Tarih, b.carino, m.unvan, m.adres, m.semt, m.iL, b.Aciklama From om_hr_baskkodeme b "
               "Left Join om_kr_mskart m On m.kebir=(Case Substring(b.carino From 1 For 1) When 'M' Then '120' "
               "When 'S' Then '320' End) and m.kartno=Substring(b.carino From 2) Where %1 "
               "Order By Cast(b.islemno As BigInt)")
        .arg(m_dm.GetPosCihaziKartFiltre(QStringLiteral("b.pos_no")));
}

// Narrower than cariYetkili: the list offers active M codes, while a typed code is checked against
// the user's filter alone.
QString KkCekimService::cariAramaSql() const
{
    return QStringLiteral("Select kartno, Unvan From v_carihesaplar Where kartno like 'M%' and Aktif=1 and %1")
        .arg(cariYetkisi());
}

QString KkCekimService::posAramaSql() const
{
    return QStringLiteral("Select kartno, Unvan From om_kr_kkcihaztanim Where %1")
        .arg(m_dm.GetPosCihaziKartFiltre(QStringLiteral("kartno")));
}

// QString::arg reads the `%10` in '%108.%' as place marker 10. That is harmless with a single arg
// call, which fills the lowest marker, %1; a second arg call would overwrite the account pattern.
QString KkCekimService::portfoyAramaSql() const
{
    // the portfolio accounts the user's devices name: posting accounts, as the device card
    // offers them (a group account takes no posting)
    return QStringLiteral("Select hesapno, Unvan From om_kr_hesapplani Where hesapno like '%108.%' and flgalt=1 and "
                          "aktif=1 and hesapno in (Select portfoyno From om_kr_kkcihaztanim Where %1)")
        .arg(m_dm.GetPosCihaziKartFiltre(QStringLiteral("kartno")));
}

// Limited by the user's bank filter; kontrol asks for the BANKA right again, because the account
// can also be typed.
QString KkCekimService::tahsilAramaSql() const
{
    return QStringLiteral("Select hesapno, Unvan From om_kr_hesapplani Where hesapno like '102%' and flgalt=1 and "
                          "aktif=1 and %1")
        .arg(m_dm.GetBankaKartFiltre(QStringLiteral("hesapno")));
}

} // namespace talvo
