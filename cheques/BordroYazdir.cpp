/*
 * Turns a stored bordro into a filled report, shows it in the preview and, on request, passes it
 * to the mail step. Both print routines go through onizlemeyleYazdir and differ in the template
 * name and the fill function they give it. The template must be loaded before the fill function
 * runs, because the texts are checked by name against what the template contains. The mail step
 * comes after the preview and uses the same report object, so the bordro is neither read nor
 * filled a second time.
 */
#include "cheques/BordroYazdir.h"

#include "core/Dm.h"
#include "finance/Makbuz.h"
#include "finance/ParaCevrim.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/MemTable.h"
#include "platform/report/Report.h"
#include "shell/Onizleme.h"
#include "shell/RaporMaili.h"

#include <QFile>
#include <cmath>
#include <memory>

namespace talvo {

namespace {

// Picks the account whose title and mail address belong to the print. The kind's own account field
// wins, then gittigi, then geldigi, so a kind with Cari on both sides takes gittigi. An empty
// result means no account, and the callers then clear the title and propose no address.
QString cariAlan(const BordroTuru& t, const Bordro& b)
{
    // Only the first character is tested: an empty name means the kind has no such field, and the
    // pointer itself must not be null.
    if (*t.cari.edit)
        return b.cariNo;
    if (t.gittigi.yetki == KartYetkisi::Cari)
        return b.gittigi;
    if (t.geldigi.yetki == KartYetkisi::Cari)
        return b.geldigi;
    return QString();
}

// A total in words is the total to the kuruş.
double kurusa(double t)
{
    // Sums of doubles drift: 0.1 + 0.2 gives 0.30000000000000004, which becomes 30 after scaling
    // and rounding and comes back as 0.3.
    return std::round(t * 100) / 100;
}

// Every object a print fills must be in the template: a missing one stops the print naming it.
void nesneVar(const report::Report& r, const QString& ad)
{
    // Either form satisfies the check, since a template may carry the name as an object or as a
    // variable.
    if (!r.hasObject(ad) && !r.hasVariable(ad))
        throw Error(QStringLiteral("Rapor şablonunda \"%1\" nesnesi yok: %2").arg(ad, r.fileName()));
}

void metinYaz(report::Report& r, const QString& ad, const QString& metin)
{
    nesneVar(r, ad);
    r.setText(ad, metin);
}

} // namespace

BordroOnizleyici& bordroOnizleyici()
{
    // Created on the first call and returned by reference, so assigning through it replaces the
    // preview step for later prints too.
    static BordroOnizleyici f = [](TFOnizleme& o) { o.exec(); };
    return f;
}

QString bordroYaziIle(const BordroTuru& tur, int adet, double toplam, const QString& paraBirimi)
{
    // Trimming and upper-casing make " usd " select the USD wording; a currency other than the
    // three named, or an empty one, falls to rakyazf.
    const QString pb = paraBirimi.trimmed().toUpper();
    const QString ondalik = QStringLiteral(",");
    const double t = kurusa(toplam);
    const QString yazi = pb == QLatin1String("USD")   ? TDm::rakyazfUSD(ondalik, t, 0)
                         : pb == QLatin1String("EUR") ? TDm::rakyazfEUR(ondalik, t, 0)
                         : pb == QLatin1String("GBP") ? TDm::rakyazfGBP(ondalik, t, 0)
                                                      : TDm::rakyazf(ondalik, t, 0);
    // No separator is added around the kind's wording, so its two strings must bring their own
    // spaces: three lines start the text with "Toplam 3" and the wording follows at once.
    return QStringLiteral("Toplam ") + QString::number(adet) + QString::fromUtf8(tur.yaziBaslangic) + yazi +
           QString::fromUtf8(tur.yaziSonu);
}

// Builds a one-row header table and a table with one row per line, then attaches both to the
// report. The line total is summed on the way, for the text in words.
void bordroRaporuDoldur(TDm& dm, const BordroTuru& tur, const Bordro& b, report::Report& r)
{
    MemTable bas;
    for (const char* a : {"BordroNo", "Tarih", "GeldigiKartNo", "GittigiKartNo", "CariNo", "Aciklama", "ParaBirimi", "Drm",
                          "Karsiliksiz"})
        bas.addField(QLatin1String(a), QLatin1String(a) == QLatin1String("Tarih") ? QMetaType(QMetaType::QDate)
                                                                                   : QMetaType(QMetaType::QString));
    bas.appendRow(QVariantMap{{QStringLiteral("BordroNo"), QString::number(b.bordroNo)},
                              {QStringLiteral("Tarih"), b.tarih},
                              {QStringLiteral("GeldigiKartNo"), b.geldigi},
                              {QStringLiteral("GittigiKartNo"), b.gittigi},
                              {QStringLiteral("CariNo"), b.cariNo},
                              {QStringLiteral("Aciklama"), b.aciklama},
                              {QStringLiteral("ParaBirimi"), b.paraBirimi},
                              {QStringLiteral("Drm"), b.drm},
                              {QStringLiteral("Karsiliksiz"), b.karsiliksiz}});
    MemTable satirlar;
    for (const char* a : {"BelgeNo", "CekNo", "BK", "SK", "Kesideci", "BankaUnvan", "SubeUnvan", "CekHesapNo"})
        satirlar.addField(QLatin1String(a));
    // the instrument's own number (the notes' "SenetNo") beside the cheque fields
    const QString no = QLatin1String(araciOf(tur).noAlan);
    // Where the instrument's number field is CekNo itself, it is already declared above and must
    // not be added twice.
    if (no != QLatin1String("CekNo"))
        satirlar.addField(no);
    satirlar.addField(QStringLiteral("Vade"), QMetaType(QMetaType::QDate));
    satirlar.addField(QStringLiteral("Tutar"), QMetaType(QMetaType::Double));
    double toplam = 0;
    for (const BordroSatiri& l : b.satirlar) {
        // When no equals CekNo the map names that key twice, but both entries hold l.cekNo, so the
        // row is the same whichever one is kept.
        satirlar.appendRow(QVariantMap{{QStringLiteral("BelgeNo"), l.belgeNo},
                                       {QStringLiteral("CekNo"), l.cekNo},
                                       {no, l.cekNo},
                                       {QStringLiteral("BK"), l.bk},
                                       {QStringLiteral("SK"), l.sk},
                                       {QStringLiteral("Kesideci"), l.kesideci},
                                       {QStringLiteral("BankaUnvan"), dm.GetBankaUnvanList(l.bk)},
                                       {QStringLiteral("SubeUnvan"), dm.GetSubeUnvan(l.bk, l.sk)},
                                       {QStringLiteral("CekHesapNo"), l.hesapNo},
                                       {QStringLiteral("Vade"), l.vade},
                                       {QStringLiteral("Tutar"), l.tutar}});
        // Left unrounded here; bordroYaziIle rounds once at the end, so rounding errors do not add
        // up line by line.
        toplam += l.tutar;
    }
    r.setDataset(QString::fromLatin1(tur.baslikVeri), bas);
    r.setDataset(QStringLiteral("frxDBDataset1"), satirlar);
    // One flag sets both sides, so they stay opposite: when it is true gittigi is the credit
    // account and geldigi the debit account, otherwise the reverse.
    const QString alacak = tur.alacakGittigi ? b.gittigi : b.geldigi;
    const QString borc = tur.alacakGittigi ? b.geldigi : b.gittigi;
    // the texts go to the template's named objects, or to its variables of the same names
    const std::pair<const char*, QString> metinler[] = {
        {"AlacakHesapUnvan", hesapAdi(dm, alacak)},
        {"BorcHesapUnvan", hesapAdi(dm, borc)},
        {"YaziIle", bordroYaziIle(tur, int(b.satirlar.size()), toplam, b.paraBirimi)}};
    for (const auto& [ad, metin] : metinler) {
        // Passes when the name exists as an object or a variable. The variable is then set in both
        // cases, while the text is written only if there is an object to take it.
        nesneVar(r, QLatin1String(ad));
        r.setVariable(QLatin1String(ad), metin);
        if (r.hasObject(QLatin1String(ad)))
            r.setText(QLatin1String(ad), metin);
    }
}

namespace {

void mailGonder(TDm& dm, const QString& ad, qint64 bordroNo, const QString& cari, report::Report& r,
                const QString& mailTuru)
{
    // Only "Excel", in any letter case, selects xlsx; other values, an empty one included, give
    // pdf.
    const bool excel = mailTuru.compare(QLatin1String("Excel"), Qt::CaseInsensitive) == 0;
    RaporMaili m;
    m.ad = ad;
    m.uzanti = excel ? QStringLiteral("xlsx") : QStringLiteral("pdf");
    // Without an account there is nothing to look up, so the proposed address stays empty.
    m.oneri = cari.isEmpty() ? QString() : dm.CariMail(cari, QStringLiteral("Mail"));
    m.belgeNo = bordroNo;
    raporMailiGonder(dm, m, r);
}

} // namespace

namespace {

// Frames an amount in # signs; bosluk decides whether a space parts the closing sign from the
// currency, as in "# TL" against "#TL".
QString isaretli(double tutar, const QString& pb, bool bosluk)
{
    return QStringLiteral("# ") + fmt::formatFloat(QStringLiteral("###,##0.00"), tutar) +
           (bosluk ? QStringLiteral(" # ") : QStringLiteral(" #")) + pb;
}

} // namespace

// Fills a form that has no datasets: single values go to labels, and each column goes to one memo
// as text with a line break between entries.
void bordroMatbuDoldur(TDm& dm, const BordroTuru& tur, const Bordro& b, report::Report& r)
{
    const QString D = b.paraBirimi;
    const IslemKurlari k{b.kur1, b.kur2, b.kur3};
    double toplam = 0;
    QStringList hesap, cek, banka, sube, vade, doviz, tutar, belgeler;
    // Each pass adds exactly one entry to every list. Row n of one memo belongs to row n of the
    // others, so skipping an empty value would shift that column.
    for (const BordroSatiri& l : b.satirlar) {
        toplam += l.tutar;
        // notes have no account number: the receipt's account column lists their document numbers
        hesap << (araciOf(tur).bankali ? l.hesapNo : l.belgeNo);
        cek << l.cekNo;
        banka << dm.GetBankaUnvanList(l.bk);
        sube << dm.GetSubeUnvan(l.bk, l.sk);
        vade << fmt::dateToStr(l.vade);
        doviz << D;
        tutar << isaretli(l.tutar, D, true);
        belgeler << l.belgeNo + QLatin1Char(',');
    }
    const QString toplamMetni = isaretli(toplam, D, true);
    for (const char* ad : {"LbCek", "LbToplam", "LbToplam2"})
        metinYaz(r, QLatin1String(ad), toplamMetni);
    // the last line's account currency, every line converted with the bordro's rates
    const QString sonPb = b.satirlar.isEmpty() ? D : b.satirlar.last().cariPb.trimmed().toUpper();
    // Each line is converted to sonPb before it is added, so this sum is in one currency even when
    // the lines' accounts keep different ones.
    double hesapToplami = 0;
    for (const BordroSatiri& l : b.satirlar)
        hesapToplami += cevrim::cevir(k, l.tutar, D, sonPb);
    // Kinds with toplam3Belgede repeat the total in the bordro's currency; the others show the
    // converted sum.
    metinYaz(r, QStringLiteral("LbToplam3"), araciOf(tur).toplam3Belgede ? isaretli(toplam, D, false)
                                                                         : isaretli(hesapToplami, sonPb, tur.matbuBelgeListesi));
    const QString pb = D.toUpper();
    const QString ondalik = QStringLiteral(",");
    // Holds the amount in words alone, without the count and wording that bordroYaziIle puts
    // around it.
    metinYaz(r, QStringLiteral("LbYaziyla"), pb == QLatin1String("USD")   ? TDm::rakyazfUSD(ondalik, kurusa(toplam), 0)
                                           : pb == QLatin1String("EUR") ? TDm::rakyazfEUR(ondalik, kurusa(toplam), 0)
                                           : pb == QLatin1String("GBP") ? TDm::rakyazfGBP(ondalik, kurusa(toplam), 0)
                                                                        : TDm::rakyazf(ondalik, kurusa(toplam), 0));
    // Kinds marked matbuKursuz skip the rates, so their templates need no LbKur; for the others a
    // missing one stops the print.
    if (!tur.matbuKursuz)
        metinYaz(r, QStringLiteral("LbKur"), kurlarMetni({b.kur1, b.kur2, b.kur3}));
    // These get fixed dashes whatever the bordro holds, yet the template must still contain all
    // three, because metinYaz throws for a missing name.
    for (const char* ad : {"LbNakit", "LbKrediKarti", "LbHavale"})
        metinYaz(r, QLatin1String(ad), QStringLiteral("-------"));
    metinYaz(r, QStringLiteral("LbTip"), QString::fromUtf8(araciOf(tur).matbuTip));
    metinYaz(r, QStringLiteral("LbTarih"), fmt::dateToStr(b.tarih));
    metinYaz(r, QStringLiteral("LbSiraNo"), QString::number(b.bordroNo));
    const std::pair<const char*, const QStringList*> memolar[] = {{"MmBanka", &banka}, {"MmSube", &sube},
                                                                  {"MmHesapNo", &hesap}, {"MmCekNo", &cek},
                                                                  {"MmVade", &vade},   {"MmDovizCinsi", &doviz},
                                                                  {"MmTutar", &tutar}};
    for (const auto& [ad, liste] : memolar)
        metinYaz(r, QLatin1String(ad), liste->join(u'\n'));
    const QString cari = cariAlan(tur, b);
    // Written even when there is no account, so that the label does not keep the text it has in
    // the template.
    metinYaz(r, QStringLiteral("LbUnvan"), cari.isEmpty() ? QString() : hesapAdi(dm, cari));
    // Each document number already ends in a comma, so A1 and A2 with the description X print as
    // "A1,A2, X". Kinds with neither a document list nor a seri leave LbAciklama untouched.
    if (tur.matbuBelgeListesi)
        metinYaz(r, QStringLiteral("LbAciklama"), belgeler.join(QString()) + QLatin1Char(' ') + b.aciklama);
    else if (*tur.seri)
        metinYaz(r, QStringLiteral("LbAciklama"), b.aciklama);
    // the entries print the account's tax data and balance; the returns print neither
    if (*tur.seri && (cari.startsWith(u'M') || cari.startsWith(u'S'))) {
        SqlQuery q = dm.DbBaglanti.query(QStringLiteral("select vergino, vergidaire from v_carihesaplar where kartno = :k"));
        q.bind(QStringLiteral("k"), cari).exec();
        // An account the view does not return prints blank tax fields instead of stopping the
        // print.
        const bool var = q.next();
        metinYaz(r, QStringLiteral("LbVergiNo"), var ? q.value(0).toString().trimmed() : QString());
        metinYaz(r, QStringLiteral("LbVergiDairesi"), var ? q.value(1).toString().trimmed() : QString());
        // The balance is asked for as of the bordro's own date, not today's, and in sonPb only
        // when paraBirimleri lists it; otherwise the bordro's currency is used.
        const double bakiye = dm.GetCariBakiye(cari, b.tarih, QStringLiteral("0"), paraBirimleri().contains(sonPb) ? sonPb
                                                                                                                  : D,
                                               b.drm == QLatin1String("3") ? QStringLiteral("R") : QStringLiteral("F"));
        metinYaz(r, QStringLiteral("KalanBakiye"), isaretli(bakiye, sonPb, true));
        // Amounts within half a kuruş of zero count as settled: 0.004 writes neither text and
        // leaves BakiyeDurum as the template has it.
        if (bakiye > 0.005)
            metinYaz(r, QStringLiteral("BakiyeDurum"), QStringLiteral("Borçlusunuz!"));
        else if (bakiye < -0.005)
            metinYaz(r, QStringLiteral("BakiyeDurum"), QStringLiteral("Alacaklısınız!"));
    }
}

namespace {

// The one print routine: the template checked, the bordro read, the preview with the kind's
// `Tip` and the account title set or cleared, then the mail step on request.
bool onizlemeyleYazdir(TDm& dm, const BordroTuru& tur, qint64 bordroNo, const QString& sablon, const QString& mailAdi,
                       void (*doldur)(TDm&, const BordroTuru&, const Bordro&, report::Report&), QWidget* parent,
                       bool mail, const QString& mailTuru)
{
    const QString dosya = report::templateFile(sablon, dm.ExeYolu);
    // Checked before the bordro is read, so a missing template is reported with its path and no
    // preview is built.
    if (!QFile::exists(dosya)) {
        Dialogs::showMessage(QStringLiteral("Rapor şablonu bulunamadı: %1").arg(dosya));
        return false;
    }
    try {
        const std::optional<Bordro> b = BordroService(dm, tur).oku(bordroNo);
        // A bordro that oku does not return ends the print without a message; the caller only sees
        // false.
        if (!b)
            return false;
        // The preview form owns the report, so it must stay alive until the mail step is over; the
        // pointer frees it on every way out, exceptions included.
        auto o = std::make_unique<TFOnizleme>(parent);
        o->Tip = QString::fromLatin1(tur.onizlemeTip);
        // every print sets or clears the title, so the preview's mail never proposes another account's address
        const QString cari = cariAlan(tur, *b);
        o->CariUnvan = cari.isEmpty() ? QString() : hesapAdi(dm, cari);
        o->frxReport1.load(dosya);
        doldur(dm, tur, *b, o->frxReport1);
        bordroOnizleyici()(*o);
        // Both are needed: the user's request and a kind that allows mail.
        if (mail && tur.mail)
            mailGonder(dm, mailAdi, bordroNo, cari, o->frxReport1, mailTuru);
        return true;
    } catch (const Abort&) {
        // Caught ahead of Error and passed on, so a cancelled step is not shown as a failed print.
        throw;
    } catch (const Error& e) {
        Dialogs::showError(QStringLiteral("%1 nolu bordro yazdırılamadı (%2).").arg(bordroNo).arg(dosya), e);
        return false;
    }
}

} // namespace

bool bordroYazdir(TDm& dm, const BordroTuru& tur, qint64 bordroNo, QWidget* parent, bool mail, const QString& mailTuru)
{
    // A kind without a mail name of its own uses its template name for the mail.
    return onizlemeyleYazdir(dm, tur, bordroNo, QString::fromLatin1(tur.sablon),
                             QString::fromLatin1(*tur.mailAdi ? tur.mailAdi : tur.sablon), &bordroRaporuDoldur, parent,
                             mail, mailTuru);
}

bool bordroMatbuYazdir(TDm& dm, const BordroTuru& tur, qint64 bordroNo, bool kucuk, QWidget* parent, bool mail,
                       const QString& mailTuru)
{
    // An empty name means the kind has no pre-printed form; this returns false without a message.
    if (!*tur.matbu)
        return false;
    // The small form is a separate template with "Kucuk" added to the name, while the mail name is
    // the same for both sizes.
    return onizlemeyleYazdir(dm, tur, bordroNo, QString::fromLatin1(tur.matbu) + (kucuk ? QStringLiteral("Kucuk") : QString()),
                             QString::fromLatin1(tur.matbu), &bordroMatbuDoldur, parent, mail, mailTuru);
}

void bordroSablonDuzenle(TDm& dm, const BordroTuru& tur, QWidget* parent)
{
    Q_UNUSED(dm);
    // Opens the template named by sablon; the pre-printed forms named by matbu are not reached
    // from here.
    TFOnizleme::sablonuDuzenle(QString::fromLatin1(tur.sablon), parent);
}

} // namespace talvo
