/*
 * Prints the slip of a sale or return by one of three routes: handed to the application server,
 * sent to the printer, or exported as PDF files. foyuYazdir is the way in for a screen; it runs
 * yazdir, which picks the screen's row of kTurler, reads the sale's receipts and then chooses the
 * route from the module's settings. For printer and PDF, hazirla loads and checks the template,
 * fetches balance and data, and writes in the texts that metinler works out. Failures travel as
 * talvo::Error up to foyuYazdir, which shows them.
 */
#include "store_terminal/SatisFoyYazici.h"

#include "core/SatisFoyVerisi.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/MemTable.h"
#include "platform/report/Report.h"
#include "store_terminal/Dm.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

namespace kaspo {

namespace {

// The two sale rows differ only in genelToplamlar, which picks the sums sent to the server. The
// first row is also what satisFoyTuru falls back to, so its place matters.
const SatisFoyTuru kTurler[] = {
    {FoyEkrani::Satis, "Satis", false, false, "satisfoy", "satisfoymodel"},
    {FoyEkrani::S, "Satis", false, true, "satisfoy", "satisfoymodel"},
    {FoyEkrani::SatisIade, "SatisIade", true, false, "satisiadefoy", "satisiadefoymodel"},
};

// The receipts of a sale in the order of the note: header, lines, their key, whether a
// deleted receipt is left out (card collections carry no deletion mark), the label.
struct OdemeTuru {
    const char* baslik;
    const char* satir;
    const char* anahtar;
    bool silinmemis;
    const char* etiket;
    // The OdemeNotu member that collects this kind's text; through it one loop in odemeNotu fills
    // all four.
    QString OdemeNotu::*metin;
};
const OdemeTuru kOdemeler[] = {
    {"OM_HR_BASKASAtahsil", "OM_HR_detKASAtahsil", "hareketno", true, " NAKİT ", &OdemeNotu::nakit},
    {"OM_HR_BASKkodeme", "OM_HR_detKkodeme", "islemno", false, " KREDİ KARTI ", &OdemeNotu::kart},
    {"OM_HR_BASCEK", "OM_HR_detCEKGIRIS", "bordrono", true, " ÇEK ", &OdemeNotu::cek},
    {"OM_HR_BAShavaletahsil", "OM_HR_dethavaletahsil", "hareketno", true, " HAVALE/EFT ", &OdemeNotu::havale},
};

// Two decimals, halves to even.
double yuvarla(double v)
{
    // nearbyint follows the current rounding mode, to even by default: 0.125 becomes 12.5, then
    // 12, so 0.12, while 0.375 becomes 37.5, then 38, so 0.38.
    return std::nearbyint(v * 100) / 100;
}

QString tutarMetni(double v)
{
    return talvo::fmt::formatFloat(QStringLiteral("###,###.00"), v);
}

// TL for one unit of the currency; nullopt for another code.
std::optional<double> kur(const QString& pb, const FoyDegerleri& d)
{
    // The match is exact: a code in lower case or with spaces around it counts as another
    // currency, and metinler then writes none of the three currency texts.
    if (pb == QLatin1String("TL"))
        return 1.0;
    if (pb == QLatin1String("USD"))
        return d.IslemKurUsd;
    if (pb == QLatin1String("EUR"))
        return d.IslemKurEur;
    return std::nullopt;
}

} // namespace

// The reference points into the static table, so it stays valid for the whole run. A screen
// without a row gets the TFSatis one.
const SatisFoyTuru& satisFoyTuru(FoyEkrani e)
{
    for (const SatisFoyTuru& t : kTurler)
        if (t.ekran == e)
            return t;
    return kTurler[0];
}

QString OdemeNotu::cumle() const
{
    // The separating spaces are added even for a kind without receipts, so a sale paid only in
    // cash has a run of spaces before the closing words.
    return QStringLiteral("BU SATIŞA DAİR ") + nakit + u' ' + kart + u' ' + cek + u' ' + havale +
           QStringLiteral(" TAHSİLATI YAPILMIŞTIR.");
}

// Runs one query per kind and strings the sums together. Two cash receipts of 100 and 50 TL give
// two sums in receipt order and then a single cash label. Amounts in different currencies are
// never added up, because the currency is part of the grouping.
OdemeNotu SatisFoyYazici::odemeNotu(qint64 hareketNo)
{
    OdemeNotu n;
    for (const OdemeTuru& o : kOdemeler) {
        // fixed fragments from the table above
        talvo::SqlQuery q = m_dm.DbBaglanti.query(
            QStringLiteral("select bs.%3, bs.parabirimi, sum(ds.tutar) as tutar from %1 bs join %2 ds on ds.%3 = bs.%3 "
                           "where bs.ht = 1 and bs.shn = :shn%4 group by bs.%3, bs.parabirimi order by bs.%3, bs.parabirimi")
                .arg(QLatin1String(o.baslik), QLatin1String(o.satir), QLatin1String(o.anahtar),
                     o.silinmemis ? QStringLiteral(" and bs.silindi = 0") : QString()));
        // The inner join drops a receipt header that has no detail lines, so such a receipt adds
        // no text and does not set var.
        q.bind(QStringLiteral("shn"), hareketNo).exec();
        QString& metin = n.*o.metin;
        while (q.next()) {
            n.var = true;
            metin += talvo::fmt::formatFloat(QStringLiteral("###,##0.00"), yuvarla(q.value(2).toDouble())) + u' ' +
                     q.value(1).toString().trimmed() + u' ';
        }
        // The label goes in once, after the last sum; a kind that found no row stays empty.
        if (!metin.isEmpty())
            metin += QString::fromUtf8(o.etiket);
    }
    return n;
}

bool SatisFoyYazici::sunucudan() const
{
    // The setting alone is not enough: with "1" but a blank server name the slip is printed
    // locally.
    return m_dm.glbDataSnap == QLatin1String("1") && !m_dm.glbDataSnapSunucu.trimmed().isEmpty();
}

talvo::DsFisBelgesi SatisFoyYazici::sunucuBelgesi(const SatisFoyTuru& t, const FoyDegerleri& d)
{
    talvo::DsFisBelgesi b;
    b.Tip = QLatin1String(t.tip);
    b.HareketNo = d.HareketNo;
    b.Tarih = d.Tarih;
    b.CariNo = d.CariNo;
    b.Pb = d.ParaBirimi;
    b.Aciklama = d.Aciklama;
    // A return sends its line sums as they are; Iskonto and KdvTutar keep the record's defaults.
    if (t.iade) {
        b.Tutar = d.Tutar;
        b.TopTutar = d.TopTutar;
    } else {
        const bool genel = t.genelToplamlar;
        // Tutar goes out before the discount, unlike the "tutar" text of the printed slip; only
        // TopTutar below has it taken off.
        b.Tutar = genel ? d.GenelTutar : d.Tutar;
        b.Iskonto = d.Iskonto;
        b.KdvTutar = (genel ? d.GenelKdvTutar : 0) + d.EklenecekKdv;
        // With a total of 120, a discount of 10 and 5 of added VAT the server gets 115.
        b.TopTutar = (genel ? d.GenelTopTutar : d.TopTutar) - d.Iskonto + d.EklenecekKdv;
    }
    b.FaturaKayit = d.LinkFaturaSistemNo >= 1;
    return b;
}

// Works out texts and visibilities without touching a report; the one module setting it reads is
// EskiYeniBakiye. Each object named here must also be in nesneler for the same kind of slip,
// because that is the list hazirla checks the template against.
FoyMetinleri SatisFoyYazici::metinler(const SatisFoyTuru& t, const FoyDegerleri& d, double bakiye,
                                      const OdemeNotu& odeme) const
{
    FoyMetinleri m;
    const auto yaz = [&](const char* ad, const QString& metin) { m.metinler.append({QLatin1String(ad), metin}); };
    // the sale's amounts are rounded first, the return's are not
    const auto para = [&](double v) { return tutarMetni(t.iade ? v : yuvarla(v)); };
    double toplam = 0;
    yaz("cariunvan", d.CariUnvan);
    if (t.iade) {
        toplam = d.TopTutar;
        yaz("tutar", para(d.Tutar));
        yaz("kdvtutar", para(d.KdvTutar));
        yaz("toptutar", para(toplam));
        // a return lowers the balance whether or not it has been invoiced
        yaz("EdEskiBakiye", para(bakiye));
        yaz("EdYeniBakiye", para(bakiye - toplam));
    } else {
        toplam = d.TopTutar + d.EklenecekKdv - d.Iskonto;
        yaz("tutar", para(d.Tutar - d.Iskonto));
        yaz("iadetutar", para(0));
        yaz("kdvtutar", para(d.KdvTutar + d.EklenecekKdv));
        yaz("toptutar", para(toplam));
        yaz("LsnNo", d.SecilenListeNo);
        // an invoiced sale is in the balance already
        const double eski = d.LinkFaturaSistemNo >= 1 ? bakiye - toplam : bakiye;
        // For a balance of 1000 and a slip of 115, an invoiced sale shows 885 and 1000, one not
        // yet invoiced 1000 and 1115.
        yaz("EdEskiBakiye", para(eski));
        yaz("EdYeniBakiye", para(eski + toplam));
    }
    // another currency keeps the template's three texts; a rate of 0 leaves one empty
    if (const std::optional<double> belgeKuru = kur(d.ParaBirimi, d)) {
        // Converts through TL: 100 USD with USD at 30 and EUR at 33 gives 3000 TL and 100 * 30 /
        // 33 = 90.91 EUR.
        for (const char* hedef : {"TL", "USD", "EUR"}) {
            const double hedefKuru = *kur(QLatin1String(hedef), d);
            QString metin;
            // The slip's own currency takes the total directly, so it is filled even when its rate
            // is 0; the others need both rates above 0, which also keeps the division from a zero.
            if (d.ParaBirimi == QLatin1String(hedef))
                metin = para(toplam);
            else if (*belgeKuru > 0 && hedefKuru > 0)
                metin = para(toplam * *belgeKuru / hedefKuru);
            // hedef is a plain pointer, so it is compared through QLatin1String; two bare literals
            // would compare addresses.
            yaz(hedef == QLatin1String("TL") ? "EdTL" : hedef == QLatin1String("USD") ? "EdUSD" : "EdEUR", metin);
        }
    }
    // The order decides: foyKapaliHesap hides the balances ahead of any setting, a return
    // otherwise shows them, and a sale follows EskiYeniBakiye, where a value other than 0 or 1
    // leaves the template's visibility alone.
    if (talvo::foyKapaliHesap(d.CariNo, d.CariUnvan, !t.iade))
        m.bakiyeler = false;
    else if (t.iade)
        m.bakiyeler = true;
    else if (m_dm.EskiYeniBakiye == 0 || m_dm.EskiYeniBakiye == 1)
        m.bakiyeler = m_dm.EskiYeniBakiye == 1;
    if (!t.iade) {
        m.odeme = odeme.var;
        if (odeme.var)
            yaz("LbOdeme", odeme.cumle());
    }
    return m;
}

// The same SVFoyKalem test picks the data's breakdown in hazirla, so template and rows must be
// changed together.
QString SatisFoyYazici::sablon(const SatisFoyTuru& t) const
{
    return talvo::report::templateFile(QLatin1String(m_dm.SVFoyKalem != 0 ? t.sablonKalem : t.sablonModel), m_dm.ExeYolu);
}

// Both lists are built once, on the first call. They also hold LbEskiBakiye and LbYeniBakiye,
// which get no text but are shown or hidden.
const QStringList& SatisFoyYazici::nesneler(bool iade)
{
    static const QStringList ortak{QStringLiteral("cariunvan"),    QStringLiteral("tutar"),        QStringLiteral("kdvtutar"),
                                   QStringLiteral("toptutar"),     QStringLiteral("EdEskiBakiye"), QStringLiteral("EdYeniBakiye"),
                                   QStringLiteral("LbEskiBakiye"), QStringLiteral("LbYeniBakiye"), QStringLiteral("EdTL"),
                                   QStringLiteral("EdUSD"),        QStringLiteral("EdEUR")};
    static const QStringList satis =
        ortak + QStringList{QStringLiteral("iadetutar"), QStringLiteral("LsnNo"), QStringLiteral("LbOdeme")};
    return iade ? ortak : satis;
}

std::unique_ptr<talvo::report::Report> SatisFoyYazici::hazirla(const SatisFoyTuru& t, const FoyDegerleri& d, qint64 no,
                                                               const OdemeNotu& odeme)
{
    const QString dosya = sablon(t);
    const QString ad = QDir::toNativeSeparators(dosya);
    if (!QFileInfo(dosya).isFile())
        throw talvo::Error(QStringLiteral("Föy şablonu bulunamadı: %1").arg(ad));
    auto rapor = std::make_unique<talvo::report::Report>();
    talvo::report::Report& r = *rapor;
    r.load(dosya);
    // Checked before the balance and the slip's rows are read, so an incomplete template fails
    // early and names the first object it lacks.
    for (const QString& n : nesneler(t.iade))
        if (!r.hasObject(n))
            throw talvo::Error(QStringLiteral("Föy şablonunda \"%1\" nesnesi yok: %2").arg(n, ad));
    QDate tarih;
    try {
        tarih = talvo::fmt::strToDate(d.Tarih.trimmed());
    } catch (const talvo::ConvertError&) {
        throw talvo::Error(QStringLiteral("Föyün tarihi okunamadı: \"%1\"").arg(d.Tarih));
    }
    // Asked for in the slip's own currency, since metinler adds and subtracts the slip total
    // without converting.
    const double bakiye = m_dm.GetCariBakiye(d.CariNo.trimmed(), tarih, QStringLiteral("0"), d.ParaBirimi, QStringLiteral("F"));

    // Both tables live only inside this function, so prepare has to run before it returns.
    talvo::MemTable satis, firma;
    if (t.iade)
        talvo::satisIadeFoyVerisi(m_dm.core(), no, m_dm.SVFoyKalem != 0, satis);
    else
        talvo::satisFoyVerisi(m_dm.core(), no, m_dm.SVFoyKalem != 0 ? talvo::FoyKirilim::Stok : talvo::FoyKirilim::Model,
                              satis);
    talvo::foyFirmaVerisi(m_dm.core(), firma);
    r.setDataset(QStringLiteral("satis"), satis);
    r.setDataset(QStringLiteral("firma"), firma);
    r.setVariable(QStringLiteral("pbsimge"), talvo::foyParaSimgesi(d.ParaBirimi));

    const FoyMetinleri m = metinler(t, d, bakiye, odeme);
    for (const auto& [nesne, metin] : m.metinler)
        r.setText(nesne, metin);
    if (m.bakiyeler)
        for (const char* n : {"LbEskiBakiye", "LbYeniBakiye", "EdEskiBakiye", "EdYeniBakiye"})
            r.setVisible(QLatin1String(n), *m.bakiyeler);
    if (m.odeme)
        r.setVisible(QStringLiteral("LbOdeme"), *m.odeme);
    // Data, variable, texts and visibilities are all set by now; yazdir only prints or exports the
    // result.
    r.prepare();
    return rapor;
}

// Builds the file names without writing anything. Slip 17 with a count of 3 gives
// SatisFoy17(1).pdf to SatisFoy17(3).pdf.
QStringList SatisFoyYazici::pdfDosyalari(const SatisFoyTuru& t, qint64 no) const
{
    const QString klasor = m_dm.DosyaYolu.trimmed();
    if (!QFileInfo(klasor).isDir())
        throw talvo::Error(QStringLiteral("PDF klasörü bulunamadı: %1").arg(QDir::toNativeSeparators(klasor)));
    const QDir dizin(klasor);
    // A return is one file without a copy number, and YazdirmaAdedi is not even parsed for it.
    if (t.iade)
        return {dizin.filePath(QStringLiteral("SatisIadeFoy%1.pdf").arg(no))};
    // A blank count means one copy; a count of 0 or less gives an empty list, on which yazdir
    // stops before preparing a report.
    const QString adetMetni = m_dm.YazdirmaAdedi.trimmed().isEmpty() ? QStringLiteral("1") : m_dm.YazdirmaAdedi.trimmed();
    int adet = 0;
    try {
        adet = talvo::fmt::strToInt(adetMetni);
    } catch (const talvo::ConvertError&) {
        throw talvo::Error(QStringLiteral("Yazdırma adedi bir tam sayı değil: \"%1\"").arg(m_dm.YazdirmaAdedi));
    }
    QStringList l;
    for (int kopya = 1; kopya <= adet; ++kopya)
        l << dizin.filePath(QStringLiteral("SatisFoy%1(%2).pdf").arg(no).arg(kopya));
    return l;
}

SatisFoyYazici::Sonuc SatisFoyYazici::yazdir(FoyEkrani e, const FoyDegerleri& d)
{
    const SatisFoyTuru& t = satisFoyTuru(e);
    qint64 no = 0;
    // Checked for the server route too, although that route sends the number as text.
    try {
        no = talvo::fmt::strToInt64(d.HareketNo.trimmed());
    } catch (const talvo::ConvertError&) {
        throw talvo::Error(QStringLiteral("Fiş numarası bir tam sayı değil: \"%1\"").arg(d.HareketNo));
    }
    // the receipts are read before the route, so a failing query stops every print
    const OdemeNotu odeme = t.iade ? OdemeNotu{} : odemeNotu(no);

    Sonuc s;
    // This route ends here whatever the outcome; there is no fall back to the local printer.
    if (sunucudan()) {
        s.yol = Yol::Sunucu;
        // Starts as false, so a document that was sent but not confirmed as accepted is reported
        // as refused.
        bool kabul = false;
        const talvo::DsAyarlari ayar{m_dm.glbDataSnapSunucu, 1};
        if (talvo::DsFisServisi(m_dm.SQLConnection1(), ayar).SetPrint(sunucuBelgesi(t, d), m_dm.EskiYeniBakiye, &kabul) ==
                talvo::DsFisServisi::Yazdirma::Gonderildi &&
            !kabul)
            talvo::Dialogs::showMessage(sunucuReddiText());
        return s;
    }

    const bool pdf = !m_dm.DosyaYolu.trimmed().isEmpty();
    if (pdf) {
        s.yol = Yol::Pdf;
        // The names come before hazirla, so a missing folder or an unreadable count stops the
        // print before the template is loaded.
        s.dosyalar = pdfDosyalari(t, no);
        if (s.dosyalar.isEmpty())
            return s;
    }
    const std::unique_ptr<talvo::report::Report> r = hazirla(t, d, no, odeme);
    if (!pdf) {
        if (!r->print(m_dm.DefaultPrinter, false))
            throw talvo::Error(QStringLiteral("Yazıcıya gönderilemedi: %1").arg(m_dm.DefaultPrinter));
        return s;
    }
    // One prepared report serves every copy; only the file name changes.
    for (const QString& f : s.dosyalar)
        r->exportPdf(f);
    return s;
}

void foyuYazdir(FoyEkrani e, const FoyDegerleri& d)
{
    try {
        // Dm is dereferenced here, so the module must exist before a screen can print.
        SatisFoyYazici(*Dm).yazdir(e, d);
    } catch (const talvo::Abort&) {
        // Caught apart from the errors, so an abort reaches the caller without a failure message.
        throw;
    } catch (const talvo::Error& hata) {
        talvo::Dialogs::showMessage(talvo::failureText(QStringLiteral("Yazdırılamadı!"), hata));
    }
}

} // namespace kaspo
