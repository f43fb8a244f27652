/*
 * Checks, stores and deletes general invoices together with their ledger rows and vouchers. A save
 * passes kontrol first; then, in one write transaction, a changed invoice is claimed and its old
 * postings are taken back, the totals are computed, and lines, header and accounting are written
 * in that order. A delete claims the invoice in the same way, frees the documents tied to it and
 * removes the postings. After the transaction both look through the reading connection for rows
 * that should be gone and report them as a warning, not as an error.
 */
#include "invoicing/SerbestFaturaKayit.h"

#include "invoicing/FormOrtak.h"
#include "core/DegisiklikDenetimi.h"
#include "core/Dm.h"
#include "core/FaturaMuhasebesi.h"

#include <QSet>
#include <cmath>

namespace talvo {

namespace {

// Joins the number and the kind in a ledger description: invoice A12 of kind SATIS gives A12 no"lu
// SATIS, followed by the T mark and the note.
const QString kNoLu = QStringLiteral(" no\"lu ");

// Decides the side of the ledger row: these four kinds give true for borc, any other code gives
// false.
bool borcTipi(const QString& tip)
{
    return tip == QLatin1String("SF") || tip == QLatin1String("AI") || tip == QLatin1String("NS") ||
           tip == QLatin1String("FRN");
}

// Every header table whose rows an invoice may cover, despatches first.
const char* const kHareketTablolari[] = {"sss_hr_bassevk",          "sss_hr_bassevkiade",       "sss_hr_basmalgiris",
                                         "sss_hr_basalisiade",      "sss_hr_basnakilfiyatli",   "sss_hr_basuretimdenmalgiris",
                                         "tek_hr_basdefolugiris",   "tek_hr_basistasyonhareket", "tek_hr_basfirehareket",
                                         "sss_hr_baspazaryeri"};

} // namespace

// Rounds the four line amounts on a copy and leaves prices and quantities alone. toplamlar and
// kaydet both start from it, so the totals that are checked rest on the same rounded amounts as
// the stored lines.
QList<FaturaSatiri> SerbestFaturaKayit::yazilacakSatirlar(const SerbestFaturaGirdi& g)
{
    QList<FaturaSatiri> satirlar = g.satirlar;
    for (FaturaSatiri& s : satirlar) {
        s.tutar = ikiHane(s.tutar);
        s.tcode = ikiHane(s.tcode);
        s.kdvTutar = ikiHane(s.kdvTutar);
        s.topTutar = ikiHane(s.topTutar);
    }
    return satirlar;
}

// Shows the discount apart from the price. A line holds its price after discount and the discount
// per unit; accounting gets the price before discount and the discount of the whole line. With
// quantity 3, price 90, amount 270 and discount 10, the line becomes price 100, amount 300 and
// discount 30.
MhsFatura SerbestFaturaKayit::muhasebeGorunumu(TDm& dm, const FaturaBaslik& b, const QList<FaturaSatiri>& satirlar)
{
    MhsFatura f = muhasebeFaturasi(dm, b, satirlar);
    for (MhsFaturaSatiri& l : f.satirlar) {
        if (l.iskontoTutar == 0)
            continue;
        // Without a discount account there is nowhere to post the discount, so it is dropped and
        // the line stays at its reduced price.
        if (TDm::BosHesapNo(l.iskontoHesapNo)) {
            l.iskontoTutar = 0;
            continue;
        }
        const double iskonto = TDm::round2(l.iskontoTutar * l.miktar);
        // Needs the discount per unit, so it has to run before iskontoTutar is overwritten with
        // the line's total below.
        l.birimFiyat += l.iskontoTutar;
        l.tutar += iskonto;
        l.iskontoTutar = iskonto;
    }
    return f;
}

SerbestFaturaKayit::Toplamlar SerbestFaturaKayit::toplamlar(const SerbestFaturaGirdi& g)
{
    Toplamlar t;
    // The first line's currency stands for the whole invoice; without lines, or with an empty
    // currency, t.pb keeps its initial value.
    if (!g.satirlar.isEmpty() && !g.satirlar.first().paraBirimi.isEmpty())
        t.pb = g.satirlar.first().paraBirimi;
    MhsFatura f;
    for (int i = 0; i < 9; ++i)
        f.kur[i] = g.baslik.kur[i];
    for (const FaturaSatiri& s : yazilacakSatirlar(g)) {
        // the totals the form checks: the price with its VAT, whatever the line's discount
        MhsFaturaSatiri l = muhasebeSatiri(s);
        // A discount left here would enter faturaCariTutari, so it is cleared after the
        // conversion.
        l.iskontoTutar = 0;
        f.satirlar << l;
    }
    const FaturaCariTutari c = faturaCariTutari(f, t.pb);
    t.resmi = c.resmi;
    t.ikinci = c.ikinci;
    return t;
}

// Returns the first refusal found, or nothing when the invoice may be saved. The second string
// names the field concerned and is empty when there is none; kaydet uses only the message.
std::optional<SerbestFaturaRed> SerbestFaturaKayit::kontrol(const SerbestFaturaGirdi& g) const
{
    // Asked only of a new invoice, since a change keeps the kind stored with the record, whatever
    // the form sends.
    if (!g.degistir && (!g.tur || !hareketFaturaTuru(*g.tur)))
        return SerbestFaturaRed{QStringLiteral("Bu fatura türü kaydedilemez!"), QString()};
    if (g.baslik.carino.trimmed().isEmpty())
        return SerbestFaturaRed{QStringLiteral("Cari Seçiniz!"), QStringLiteral("EdtCariNo")};
    if (g.baslik.kur[0] == 0 || g.baslik.kur[1] == 0 || g.baslik.kur[2] == 0)
        return SerbestFaturaRed{QStringLiteral("Seçilen tarihteki kur tanımlı değil!"), QStringLiteral("EdtTarih")};
    // returns have documents of their own: a negative line would post against the invoice's side.
    // An invoice of movements (or of a closed sale) changed here keeps the lines it was made
    // of; its totals count them in the ledger and the vouchers alike.
    const bool hareketFaturasi = g.degistir && !g.baslik.originIdler.trimmed().isEmpty();
    for (int i = 0; i < g.satirlar.size() && !hareketFaturasi; ++i) {
        const FaturaSatiri& s = g.satirlar.at(i);
        if (s.miktar < 0 || s.birimFiyat < 0 || s.bcode < 0 || s.tutar < 0 || s.tcode < 0 || s.kdvTutar < 0)
            return SerbestFaturaRed{QStringLiteral("%1. satır (%2): miktar ve tutarlar eksi olamaz; iadeler iade "
                                                   "faturası ile yapılır.")
                                        .arg(s.siraNo > 0 ? s.siraNo : i + 1)
                                        .arg(s.stokKod.isEmpty() ? s.hesapNo : s.stokKod),
                                    QStringLiteral("dbgTV")};
    }
    // A price in either field is enough: birimFiyat 0 with bcode 5 passes, and both at 0 or below
    // is refused. Despatches may go without prices.
    if (!g.irs)
        for (const FaturaSatiri& s : g.satirlar)
            if (s.birimFiyat <= 0 && s.bcode <= 0)
                return SerbestFaturaRed{QStringLiteral("BirimFiyat Boş Olamaz!"), QString()};
    // Such an invoice gets its official total posted with drm 3, so that total has to be above 0.
    if (g.baslik.onMhsEtkilemesin && toplamlar(g).resmi <= 0)
        return SerbestFaturaRed{QStringLiteral("Resmi Değer Girilmedi!"), QString()};
    return std::nullopt;
}

// Claims the stored invoice by the change number the form read it with, then returns the header as
// it is stored. Call it inside the write transaction and before anything else is written.
YukluFatura SerbestFaturaKayit::sahiplen(const YukluFatura& y, bool silme)
{
    BelgeTalebi t;
    // A delete sets its flag, user and time in the claim itself; a change passes an empty request.
    if (silme) {
        t.set = QStringLiteral("silindi = 1, deluser = :u, deldate = :d, deltime = :t");
        t.degerler = {{QStringLiteral("u"), m_dm.glbKullaniciAdi},
                      {QStringLiteral("d"), TDm::GetSqlDate()},
                      {QStringLiteral("t"), TDm::GetSqlTime()}};
    }
    const SaklananBelge fatura{QStringLiteral("om_hr_basfatura"), QStringLiteral("sistemno = :s"),
                               {{QStringLiteral("s"), y.sistemno}}};
    belgeyiSahiplen(m_dm.DbWrite, fatura, y.degisiklikNo, t);
    SqlQuery q = m_dm.DbWrite.query(QStringLiteral(
        "select carino, tip, origintablo, id, link_carihareketnolar, link_onmhsfisno from om_hr_basfatura "
        "where sistemno = :s"));
    q.bind(QStringLiteral("s"), y.sistemno).exec();
    q.next();
    const auto m = [&](int i) { return q.value(i).toString().trimmed(); };
    // Filled by position: the order of the selected columns and the order of YukluFatura's fields
    // have to change together. The change number goes up by one to match the claim just made.
    return {y.sistemno, m(0), m(1), m(2), m(3), m(4), m(5), y.degisiklikNo + 1};
}

// Takes back the ledger rows in a stored list. Such a list ends in a comma, so "101,102," is cut
// to "101,102" first.
void SerbestFaturaKayit::geriAl(const QString& liste, const QString& cari)
{
    QString l = liste.trimmed();
    while (l.endsWith(QLatin1Char(',')))
        l.chop(1);
    if (l.isEmpty())
        return;   // nothing was posted: nothing to take back
    m_dm.DelCariHareket(l, cari);
    const ListeKosulu k = sayiListesiKosulu(QStringLiteral("hareketno"), l);
    // Counted on the writing connection, which sees the transaction's own deletions. No deleted
    // row under these numbers means the removal failed, and the exception breaks off the save.
    const QVariant silinen = m_dm.DbWrite.scalar(
        QStringLiteral("select count(*) from om_hr_carihareket where silindi = 1 and ") + k.sql, k.binds);
    if (silinen.toInt() == 0)
        throw CariKayitHatasi(QStringLiteral("Cari Silme Kaydı Başarısız. Tekrar Deneyiniz!!!"));
}

// The refusal is thrown before the transaction opens, so a rejected invoice uses up no numbers.
// The returned result holds the invoice number, the list of ledger numbers and the warning about
// old rows.
SerbestFaturaSonuc SerbestFaturaKayit::kaydet(const SerbestFaturaGirdi& g)
{
    if (const auto red = kontrol(g))
        throw Error(red->mesaj);
    SerbestFaturaSonuc sonuc;
    // Lives outside the lambda because the check after the transaction still needs the old list
    // and account.
    YukluFatura saklanan;   // the header as the change found it
    m_dm.writeTransaction([&] {
        // Starts empty on each run of the lambda, so cariListesi cannot collect numbers from an
        // earlier run.
        sonuc = {};
        FaturaBaslik b = g.baslik;
        // A despatch overrides the chosen kind, and the header's own values count only when there
        // is neither. A change replaces both with the stored ones below.
        QString tip = g.irs ? QString::fromLatin1(kIrsaliyeTip) : (g.tur ? g.tur->tipKodu() : b.tip);
        QString origin = g.irs ? QString::fromLatin1(kIrsaliyeOrigin) : (g.tur ? QString::fromLatin1(g.tur->originTablo) : b.originTablo);
        QString kindWord = g.tur ? g.tur->faturaTipi() : QString();
        if (g.degistir) {
            // the stored kind decides, and what was posted before is taken back first
            saklanan = sahiplen(g.yuklu, false);
            tip = saklanan.tip;
            origin = saklanan.originTablo;
            b.sistemno = saklanan.sistemno;
            b.id = saklanan.id;
            // Despatches post nothing to the ledger, so they have nothing to take back.
            if (!g.irs && tip != QLatin1String(kIrsaliyeTip))
                geriAl(saklanan.linkCariHareketNolar, saklanan.carino);
        } else {
            // Only a new invoice draws a number and an id; a change keeps both, so documents
            // linked to it still find it.
            b.sistemno = m_dm.HareketNoAl(QStringLiteral("FaturaSistemNo"));
            b.id = yeniFaturaGuid();
        }
        b.tip = tip;
        b.originTablo = origin;
        sonuc.sistemno = b.sistemno;

        // Covers a despatch chosen now and one stored earlier, because tip may just have come from
        // the record.
        const bool irsaliye = g.irs || tip == QLatin1String(kIrsaliyeTip);
        const QList<FaturaSatiri> satirlar = yazilacakSatirlar(g);
        MuhasebeKaydi posting;
        MhsFatura mf;
        if (!irsaliye) {
            // the ledger rows and the vouchers from the lines as they are written
            mf = muhasebeGorunumu(m_dm, b, satirlar);
            const QString pb = satirlar.isEmpty() || satirlar.first().paraBirimi.isEmpty()
                                   ? QStringLiteral("TL")
                                   : satirlar.first().paraBirimi;
            const FaturaCariTutari t = faturaCariTutari(mf, pb);
            // base: the counter plus one adding, plus two changing; the official posting after it
            qint64 n = m_dm.HareketNoAl(QStringLiteral("CariHareket"));
            if (g.degistir)
                n = m_dm.HareketNoAl(QStringLiteral("CariHareket"));
            CariKayit c;
            c.cariNo = b.carino;
            // Gives the side for a positive total; the amount keeps its sign.
            c.borc = borcTipi(tip);
            c.pb = pb;
            c.kur = {b.kur[0], b.kur[1], b.kur[2]};
            c.tarih = b.tarih;
            c.saat = b.dsaat;
            // Due one day after the invoice date: 31 May gives 1 June.
            c.vade = b.tarih.addDays(1);
            c.originTablo = kindWord.isEmpty() ? origin : kindWord;
            c.sistemNo = b.sistemno;
            const QString aciklama = b.faturano + kNoLu + c.originTablo;
            // a total below 0 (a changed invoice of movements) posts on the other side
            if (TDm::round2(t.ikinci) != 0) {
                c.hareketNo = n;
                // The same c serves both rows; number, amounts, drm and description are set again
                // for the official one, while account, rates and dates carry over.
                c.tutar = c.eslesmeTutari = t.ikinci;
                c.drm = QStringLiteral("2");
                c.aciklama = aciklama + QStringLiteral(" T2 ") + b.aciklama;
                posting.defter << faturaDefterSatiri(m_dm, c);
                sonuc.cariListesi += QString::number(n) + QLatin1Char(',');
            }
            // Tested after rounding, so a remainder such as 0.004 makes no row. The number is
            // drawn inside the branch and is not used up when there is no official amount.
            if (TDm::round2(t.resmi) != 0) {
                const qint64 resmiNo = m_dm.HareketNoAl(QStringLiteral("CariHareket"));
                c.hareketNo = resmiNo;
                c.tutar = c.eslesmeTutari = t.resmi;
                // drm and the T mark in the description go together: 3 with T3 when the invoice
                // must not affect the vouchers, otherwise 1 with T1. The second total uses 2 with
                // T2.
                c.drm = b.onMhsEtkilemesin ? QStringLiteral("3") : QStringLiteral("1");
                c.aciklama = aciklama + (b.onMhsEtkilemesin ? QStringLiteral(" T3 ") : QStringLiteral(" T1 ")) + b.aciklama;
                posting.defter << faturaDefterSatiri(m_dm, c);
                sonuc.cariListesi += QString::number(resmiNo) + QLatin1Char(',');
            }
        }
        // Has to be set before the header is written, since a later change or delete finds the
        // ledger rows through this list, for example "501,502,". It is empty when nothing was
        // posted.
        b.linkCariHareketNolar = sonuc.cariListesi;
        b.linkOnMhsFisNo = QStringLiteral("0");

        FaturaDeposu depo(m_dm);
        depo.satirlariYaz(b.sistemno, b.id, satirlar);
        if (g.degistir) {
            // False means there was no header left to update; throwing here breaks off the save
            // after the lines were already written.
            if (!depo.baslikGuncelle(b))
                throw Error(QStringLiteral("Fatura bu arada silinmiş. Lütfen faturayı yeniden okuyunuz."));
        } else {
            depo.baslikEkle(b);
            // The kind's invoice counter moves only for a new invoice that is not a despatch and
            // whose kind names a counter, and it moves within the same transaction as the header.
            if (!irsaliye && g.tur && *g.tur->sayac)
                faturaSayaciniIlerlet(m_dm, QString::fromLatin1(g.tur->sayac), b.faturano);
        }
        if (!irsaliye) {
            // Runs after the lines and the header are written, with the same mf from which the
            // totals were computed.
            faturaMuhasebesiYaz(m_dm, posting, mf);
            if (!sonuc.cariListesi.isEmpty()) {
                // read back by the exact numbers inside the save
                const ListeKosulu k = sayiListesiKosulu(QStringLiteral("hareketno"), sonuc.cariListesi);
                const QVariant canli = m_dm.DbWrite.scalar(
                    QStringLiteral("select count(*) from om_hr_carihareket where silindi = 0 and ") + k.sql, k.binds);
                if (canli.toInt() == 0)
                    throw CariKayitHatasi(QStringLiteral("Cari Kaydı Başarısız. Tekrar Deneyiniz!!!"));
            }
        }
    });
    // Looks for rows still live under the old numbers and the old account. It runs after the
    // transaction, so it can only set silmeUyarisi and no longer undo the save.
    if (g.degistir) {
        // only a warning once the save is in
        QString l = saklanan.linkCariHareketNolar;
        while (l.endsWith(QLatin1Char(',')))
            l.chop(1);
        const ListeKosulu k = sayiListesiKosulu(QStringLiteral("hareketno"), l);
        if (!k.bos()) {
            // A copy, because the account is added as one more value beside those of the number
            // list.
            QVariantMap b = k.binds;
            b.insert(QStringLiteral("c"), saklanan.carino);
            sonuc.silmeUyarisi = m_dm.DbBaglanti
                                     .scalar(QStringLiteral("select count(*) from om_hr_carihareket where silindi = 0 "
                                                            "and carino = :c and ") +
                                                 k.sql,
                                             b)
                                     .toInt() > 0;
        }
    }
    return sonuc;
}

// Returns an empty text when the surcharge postings are gone, otherwise the names of those still
// live, such as " - EkKdv - EkIskonto".
QString SerbestFaturaKayit::sil(const YukluFatura& y)
{
    QString ekKdv, ekIskonto;
    m_dm.writeTransaction([&] {
        // Cleared on each run of the lambda, as kaydet does with its result, so numbers are not
        // listed twice.
        ekKdv.clear();
        ekIskonto.clear();
        const YukluFatura saklanan = sahiplen(y, true);
        const QVariantMap s{{QStringLiteral("s"), y.sistemno}};
        // the despatches' added VAT and discount postings go with the invoice
        SqlQuery q = m_dm.DbWrite.query(QStringLiteral(
            "select eklenecekkdvhareket, indirileniskontohareket from sss_hr_bassevk where link_faturasistemno = :s"));
        q.bindAll(s).exec();
        QStringList ekler;
        while (q.next())
            for (int i = 0; i < 2; ++i)
                if (q.value(i).toLongLong() > 0) {
                    ekler << QString::number(q.value(i).toLongLong());
                    (i == 0 ? ekKdv : ekIskonto) += QString::number(q.value(i).toLongLong()) + QLatin1Char(',');
                }
        // Both kinds of surcharge are removed in one call, while ekKdv and ekIskonto keep them
        // apart for the check at the end.
        if (!ekler.isEmpty())
            m_dm.DelCariHareket(ekler.join(QLatin1Char(',')));
        // Sets to 0 the very columns the query above read, so the numbers have to be collected
        // before this runs.
        m_dm.DbWrite.exec(QStringLiteral("update sss_hr_bassevk set link_faturasistemno = 0, eklenecekkdvhareket = 0, "
                                         "indirileniskontohareket = 0 where link_faturasistemno = :s"),
                          s);
        // The despatch table was released above together with its posting columns; the others have
        // only the link to clear, which frees their rows from this invoice.
        for (const char* tablo : kHareketTablolari)
            if (QLatin1String(tablo) != QLatin1String("sss_hr_bassevk"))
                m_dm.DbWrite.exec(QStringLiteral("update ") + QLatin1String(tablo) +
                                      QStringLiteral(" set link_faturasistemno = 0 where link_faturasistemno = :s"),
                                  s);
        m_dm.DelFisFromFatura(y.sistemno);
        // Uses the list from the stored header, not the one the form holds. An invoice without
        // postings has an empty list, and the deletion is skipped.
        QString l = saklanan.linkCariHareketNolar;
        while (l.endsWith(QLatin1Char(',')))
            l.chop(1);
        if (!l.isEmpty())
            m_dm.DelCariHareket(l);
    });
    // after the commit: the surcharge postings must be gone
    QString uyari;
    // True when at least one row of the list is still live. An empty list gives an empty condition
    // and counts as gone, so no query runs for it.
    const auto canli = [&](const QString& liste) {
        const ListeKosulu k = sayiListesiKosulu(QStringLiteral("hareketno"), liste);
        return !k.bos() &&
               m_dm.DbBaglanti.scalar(QStringLiteral("select count(*) from om_hr_carihareket where silindi = 0 and ") + k.sql,
                                      k.binds)
                       .toInt() > 0;
    };
    if (canli(ekKdv))
        uyari += QStringLiteral(" - EkKdv");
    if (canli(ekIskonto))
        uyari += QStringLiteral(" - EkIskonto");
    return uyari;
}

} // namespace talvo
