/*
 * Sends an invoice as an electronic document through a SOAP service and records the outcome in
 * om_hr_basfatura. gonder and onizle share hazirla, which checks the invoice, finds the recipient,
 * picks the e-invoice or e-archive channel and the number, and builds the message with kayit.
 * gonder sets a mark in the database before sending and clears it when the invoice is stored or
 * known to be refused; while the mark stands, hazirla rejects the invoice. onizle sends a draft
 * and fetches its PDF, and goruntule shows that PDF or builds a page address.
 */
#include "invoicing/EBelgeGonderimi.h"

#include "invoicing/FaturaLinki.h"
#include "invoicing/FaturaMetinleri.h"
#include "invoicing/FormOrtak.h"
#include "core/Dm.h"
#include "platform/Errors.h"
#include "platform/Settings.h"
#include "shell/LoginService.h"

#include <QDesktopServices>
#include <QSaveFile>
#include <QUrl>

namespace talvo {

namespace {

const QString kRed = QStringLiteral("Ettn Dolu Olan Hareketler Onaylanamaz!");

// One counter per series prefix; reading, taking and updating a number must all go through this
// name.
QString sayacAdi(const QString& onek)
{
    return QStringLiteral("EBelgeSeri_") + onek;
}

// Pads month and day to two digits, so 5 March 2024 gives "2024-03-05". A null date gives
// "0-00-00" and no error.
QString gunMetni(const QDate& d)
{
    return QStringLiteral("%1-%2-%3")
        .arg(d.year())
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.day(), 2, 10, QLatin1Char('0'));
}

} // namespace

// Returns a reference to the stored function, so a caller can replace how addresses are opened;
// the default hands them to the desktop.
std::function<void(const QString&)>& ebelgeTarayici()
{
    static std::function<void(const QString&)> f = [](const QString& adres) { QDesktopServices::openUrl(QUrl(adres)); };
    return f;
}

// Collects the session's account and series values and the installation's addresses in one object,
// so the sending code below does not read those globals itself.
EBelgeAyarlari EBelgeAyarlari::oturumdan(const TDm& dm)
{
    const InstallSettings& k = InstallSettings::instance();
    EBelgeAyarlari a;
    a.kullanici = glbOturum.glbFtUsername;
    a.parola = glbOturum.glbFtPassword;
    a.pkAdres = glbOturum.glbFtpkAdres;
    a.faturaSeri = glbOturum.glbFtFaturaSeri;
    a.faturaTip = glbOturum.glbFtFaturaTip;
    a.arsivSeri = glbOturum.glbFtArsivSeri;
    a.notMetni = glbOturum.glbFtNot;
    a.servisAdresi = k.eDocumentServiceUrl();
    a.ns = k.eDocumentNamespace();
    a.sayfaAdresi = k.eDocumentPageUrl();
    a.caDosyasi = k.eDocumentCaFile();
    a.firmaVergiNo = dm.glbFirmavergino;
    return a;
}

// tasima is borrowed and must outlive this object; null means servis() builds and owns its own
// transport.
EBelgeGonderimi::EBelgeGonderimi(TDm& dm, EBelgeAyarlari ayarlar, SoapTasima* tasima)
    : m_dm(dm), m_a(std::move(ayarlar)), m_tasima(tasima)
{
}

// Defined here, where the types behind the unique_ptr members are complete.
EBelgeGonderimi::~EBelgeGonderimi() = default;

HizliServis& EBelgeGonderimi::servis()
{
    // Transport and service are created on first use, so an object that never contacts the service
    // needs no address. After a throw m_servis is still empty and the next call tries again.
    if (!m_servis) {
        if (!m_tasima) {
            // This plain Error is not caught by the HizliServisHatasi handlers in gonder and
            // onizle, so it reaches their caller.
            if (m_a.servisAdresi.isEmpty())
                throw Error(QStringLiteral("E-fatura servis adresi tanımlı değil (Kurulum.ini [EBelge] ServisAdresi)."));
            m_kendiTasima = std::make_unique<CurlSoapTasima>(m_a.servisAdresi, m_a.kullanici, m_a.parola, m_a.caDosyasi);
            m_tasima = m_kendiTasima.get();
        }
        m_servis = std::make_unique<HizliServis>(*m_tasima, m_a.ns);
    }
    return *m_servis;
}

bool EBelgeGonderimi::onekli(const QString& faturaNo, const EBelgeAyarlari& a)
{
    // The first seven characters are the series, the same split siradakiNumara uses. A number in
    // either series shows that the invoice already has its electronic number.
    const QString on = faturaNo.left(7);
    return on == a.arsivSeri || on == a.faturaSeri;
}

bool EBelgeGonderimi::gonderilebilir(const EBelgeFaturasi& f) const
{
    // After a successful gonder the new number starts with the series, so the same invoice is
    // turned down here the next time.
    return !onekli(f.faturaNo, m_a) && (f.faturaTip == QLatin1String("Sevk") || f.faturaTip == QLatin1String("AlisIade"));
}

// Gives the number and ETTN of a send whose outcome is still open. A missing invoice and a flag
// other than 1 both mean no mark.
std::optional<EBelgeGonderimi::Isaret> EBelgeGonderimi::isaret(qint64 sistemNo) const
{
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "select ftgonderim, ftgonderimno, ftgonderimettn from om_hr_basfatura where sistemno = :n"));
    q.bind(QStringLiteral("n"), sistemNo).exec();
    if (!q.next() || q.value(0).toInt() != 1)
        return std::nullopt;
    return Isaret{q.str(QStringLiteral("ftgonderimno")), q.str(QStringLiteral("ftgonderimettn"))};
}

// Reopens the invoice for sending, so gonder calls it only after a refusal, a definite error or an
// empty answer, never while the outcome is uncertain.
void EBelgeGonderimi::isaretKaldir(qint64 sistemNo)
{
    m_dm.writeTransaction([&] {
        m_dm.DbWrite.exec(QStringLiteral("update om_hr_basfatura set ftgonderim = 0, ftgonderimno = null, "
                                         "ftgonderimettn = null where sistemno = :n"),
                          {{QStringLiteral("n"), sistemNo}});
    });
}

QString EBelgeGonderimi::isaretMesaji(const Isaret& i)
{
    // Both values go into one arg call, so a percent sign in the first is not taken for the
    // second's place.
    return QStringLiteral("Bu fatura %1 numarası ve %2 ETTN'si ile entegratöre gönderilirken sonucu alınamadı; "
                          "tekrar gönderilemez. Sonuç entegratörde kontrol edilmeli, işareti yalnız yönetici kaldırabilir.")
        .arg(i.faturaNo, i.ettn);
}

EBelgeAlici EBelgeGonderimi::alici(const EBelgeFaturasi& f) const
{
    EBelgeAlici a;
    // For this account the recipient's details come from the invoice itself; for others they come
    // from the account card. The values are listed by position, with web address and fax left
    // empty, so a new field in EBelgeAlici must be added in both lists.
    if (f.cariNo == QLatin1String("MKAPALI")) {
        a = {f.musteri, f.adres, f.vergiNo, f.vergiDairesi, f.semt, f.il, f.ulke, f.eposta, {}, f.telefon, {}, f.yetkili};
        return a;
    }
    if (const auto q = cariKarti(m_dm.DbBaglanti, f.cariNo,
                                 QStringLiteral("unvan, adres, vergino, vergidaire, semt, il, ulke, email, webadresi, "
                                                "telno, faxno, yetkili"))) {
        const auto t = [&](const char* c) { return q->str(QLatin1String(c)).trimmed(); };
        a = {t("unvan"), t("adres"), t("vergino"), t("vergidaire"), t("semt"), t("il"),
             t("ulke"),  t("email"), t("webadresi"), t("telno"), t("faxno"), t("yetkili")};
    }
    // Without an account card all fields stay empty.
    return a;
}

soap::Nesne EBelgeGonderimi::kayit(const EBelgeFaturasi& f, const EBelgeAlici& a, int appType, const QString& urn,
                                   const QString& faturaId, const QString& profil, bool taslak) const
{
    // the header's totals agree with the lines: the discount is already in the prices
    double satirToplami = 0, kdvToplami = 0;
    // Lines of 100 and 50 with VAT of 20 and 10 give a line total of 150 and a payable amount of
    // 180.
    for (const EBelgeSatiri& s : f.satirlar) {
        satirToplami += s.tutar;
        kdvToplami += s.kdvTutar;
    }
    satirToplami = ikiHane(satirToplami);
    const double vergili = ikiHane(satirToplami + kdvToplami);
    // Cuts the first and last character, the braces around the GUID, and uses capitals: "{ab12}"
    // becomes "AB12". hazirla derives the ETTN to be stored in the same way, and the two must stay
    // equal.
    const QString uuid = f.guid.mid(1, f.guid.size() - 2).toUpper();

    soap::Nesne m(soap::InputInvoiceModel);
    m.tamsayi("AppType", appType)
        .metin("DestinationIdentifier", a.vergiNo)
        .metin("DestinationUrn", urn)
        .mantik("IsDraft", taslak)
        .mantik("IsDraftSend", !taslak && f.ftTaslak == 1)
        .metin("SourceUrn", m_a.pkAdres)
        .mantik("UpdateDocument", false);
    soap::Nesne& model = m.kayit("InvoiceModel");

    soap::Nesne& h = model.kayit("invoiceheader");
    h.ondalikDeger("AllowanceTotalAmount", 0);
    const QString& pb = f.paraBirimi;
    // The program's "TL" goes out as the ISO code TRY with rate 1; the three foreign currencies
    // keep their text and take the matching rate from the invoice.
    if (pb == QLatin1String("TL")) {
        h.ondalikDeger("CalculationRate", 1).metin("DocumentCurrencyCode", QStringLiteral("TRY"));
    } else if (pb == QLatin1String("USD") || pb == QLatin1String("EUR") || pb == QLatin1String("GBP")) {
        h.ondalikDeger("CalculationRate", pb == QLatin1String("USD") ? f.kurUsd : pb == QLatin1String("EUR") ? f.kurEur : f.kurGbp)
            .metin("DocumentCurrencyCode", pb);
    } else {
        // an unknown currency: the draft gets no code, the send passes the text unchanged
        h.metin("CalculationRate", QString()).metin("DocumentCurrencyCode", taslak ? QString() : pb);
    }
    const QString gun = gunMetni(f.tarih);
    h.metin("InvoiceTypeCode", f.faturaTip == QLatin1String("AlisIade") ? QStringLiteral("IADE") : QStringLiteral("SATIS"))
        .metin("Invoice_ID", faturaId)
        .metin("IssueDate", gun)
        .metin("IssueTime", gun + QStringLiteral(" 00:00:00"))
        .ondalikDeger("LineExtensionAmount", satirToplami)
        .metin("Note", f.aciklama + u' ' + m_a.notMetni)
        .metin("OrderReferenceDate", gun)
        .metin("OrderReferenceId", QString::number(f.sistemNo))
        .ondalikDeger("PayableAmount", vergili)
        .metin("ProfileID", profil)
        .ondalikDeger("TaxInclusiveAmount", vergili)
        .metin("UUID", uuid)
        .metin("XSLT_Adi", QStringLiteral("general"));

    soap::Nesne& c = model.kayit("customer");
    // In Turkey a personal identity number has 11 digits and a company tax number 10. Only a
    // person gets first and family name, split from the contact's name; for a company both stay
    // empty.
    const bool kisi = a.vergiNo.size() == 11;
    const QString ad = kisi ? YetkiliAd(a.yetkili) : QString();
    c.metin("CityName", a.il)
        .metin("CitySubdivisionName", a.semt)
        .metin("CountryName", a.ulke)
        .metin("ElectronicMail", urn)
        .metin("IdentificationID", a.vergiNo)
        .metin("PartyName", a.unvan)
        .metin("Person_FamilyName", kisi ? YetkiliSoyad(a.yetkili, ad) : QString())
        .metin("Person_FirstName", ad)
        .metin("StreetName", a.adres)
        .metin("TaxSchemeName", a.vergiDaire)
        .metin("Telefax", a.fax)
        .metin("Telephone", a.tel)
        .metin("WebsiteURI", a.web);

    for (const EBelgeSatiri& s : f.satirlar) {
        soap::Nesne& l = model.ekle("invoiceLines");
        // The line's base is taken from quantity and price: 3 at 2.50 gives 7.50, and with 1.50
        // VAT a Price_Total of 9.00.
        const double matrah = s.miktar * s.birimFiyat;
        l.ondalikDeger("Allowance_Amount", 0)
            .ondalikDeger("Allowance_Percent", 0)
            .tamsayi("ID", s.siraNo)
            .metin("Item_Description", s.aciklama)
            .metin("Item_Name", s.hesapUnvan)
            .ondalikDeger("Price_Amount", s.birimFiyat)
            .ondalikDeger("Price_Total", matrah + s.kdvTutar)
            .ondalikDeger("Quantity_Amount", s.miktar)
            .metin("Quantity_Unit_User", BirimKod(s.birim));
        l.ekle("lineTaxes")
            .ondalikDeger("Tax_Amnt", s.kdvTutar)
            .ondalikDeger("Tax_Base", matrah)
            .metin("Tax_Code", QStringLiteral("0015"))
            .metin("Tax_Name", QStringLiteral("KDV"))
            .ondalikDeger("Tax_Perc", s.kdvOran);
    }
    return m;
}

// Finds the next number of a series from the service's last one and the local counter, whichever
// is further. With prefix "ABC2024", a last id of "ABC2024000000041" gives 41, so the candidate is
// 42.
QString EBelgeGonderimi::siradakiNumara(const QString& onek, const QString& sonFaturaId, bool cek)
{
    bool ok = false;
    const QString parca = sonFaturaId.mid(7).trimmed();
    const qint64 son = parca.toLongLong(&ok);
    // An id with nothing numeric after the prefix throws before the counter is touched, so no
    // number is guessed.
    if (!ok)
        throw ConvertError::notInteger(parca);
    qint64 n = son + 1;
    if (cek) {
        // two workstations in one series: the counter row's lock orders them
        m_dm.writeTransaction([&] {
            const qint64 sayac = m_dm.HareketNoAl(sayacAdi(onek));
            // The counter's value is itself a candidate: with 41 at the service, a counter at 45
            // gives 45, while one at 40 gives 42 and is raised to 42 so the next caller starts
            // from there.
            n = std::max(son + 1, sayac);
            if (n > sayac)
                m_dm.HareketNoGuncelle(sayacAdi(onek), n);
        });
    } else {
        // A draft only looks at the counter, so previews use up no numbers.
        n = std::max(n, m_dm.HareketNoOku(sayacAdi(onek)).toLongLong());
    }
    return onek + TDm::SifirliYasla(QString::number(n), 9, u'R');
}

// Returns the message, or nothing with the reason added to r; service errors are thrown to the
// caller. alim, uuid and numara are filled on the way and are complete only when a message is
// returned.
std::optional<soap::Nesne> EBelgeGonderimi::hazirla(const EBelgeFaturasi& f, bool taslak, Alim& alim, QString& uuid,
                                                    QString& numara, Sonuc& r)
{
    if (!gonderilebilir(f)) {
        r.mesajlar << kRed;
        return std::nullopt;
    }
    // Local checks come before the network calls. A marked invoice is refused for previews as
    // well.
    if (const auto i = isaret(f.sistemNo)) {
        r.mesajlar << isaretMesaji(*i);
        return std::nullopt;
    }
    const EBelgeAlici a = alici(f);
    if (taslak && a.vergiNo.isEmpty()) {
        r.mesajlar << QStringLiteral("Vergi No Bulunamadı!");
        return std::nullopt;
    }
    HizliServis& s = servis();
    // The lookup decides the channel: a registered recipient gets an e-invoice (type 1) at the
    // alias, anyone else an e-archive invoice (type 3) at the e-mail address.
    const HizliServis::GibKullanicilari g = s.GetGibUserList(1, QStringLiteral("PK"), a.vergiNo);
    if (g.IsSucceeded) {
        // A registered recipient without an alias stops the run instead of falling through to the
        // e-archive channel.
        if (g.aliaslar.isEmpty() || g.aliaslar.first().isEmpty()) {
            r.mesajlar << QStringLiteral("Alıcı e-fatura kullanıcısı görünüyor ama entegratör etiketini (alias) vermedi; fatura gönderilmedi.");
            return std::nullopt;
        }
        alim = {1, g.aliaslar.first(), m_a.faturaSeri, m_a.faturaTip};
    } else {
        alim = {3, a.eposta, m_a.arsivSeri, QStringLiteral("EARSIVFATURA")};
    }
    const HizliServis::SonFatura son = s.GetLastInvoiceIdAndDate(alim.appType, alim.onek);
    // A real send takes its number from the counter in a transaction of its own, finished before
    // the message is built.
    numara = siradakiNumara(alim.onek, son.InvoiceId, !taslak);
    uuid = f.guid.mid(1, f.guid.size() - 2).toUpper();
    return kayit(f, a, alim.appType, alim.urn, numara, alim.profil, taslak);
}

EBelgeGonderimi::Sonuc EBelgeGonderimi::gonder(const EBelgeFaturasi& f)
{
    Sonuc r;
    Alim alim;
    QString uuid, numara;
    std::optional<soap::Nesne> m;
    try {
        // Nothing is marked yet at this point, so a service error needs no clean-up and is simply
        // reported.
        m = hazirla(f, false, alim, uuid, numara, r);
    } catch (const HizliServisHatasi& e) {
        r.mesajlar << e.mesaj();
        return r;
    }
    if (!m)
        return r;
    // out with a mark: an unknown outcome never lets the invoice go a second time
    m_dm.writeTransaction([&] {
        m_dm.DbWrite.exec(QStringLiteral("update om_hr_basfatura set ftgonderim = 1, ftgonderimno = :f, ftgonderimettn = :e "
                                         "where sistemno = :n"),
                          {{QStringLiteral("f"), numara}, {QStringLiteral("e"), uuid}, {QStringLiteral("n"), f.sistemNo}});
    });
    QList<HizliServis::Yanit> cevap;
    try {
        cevap = servis().SendInvoiceModel({*m});
    } catch (const HizliServisHatasi& e) {
        // A definite failure frees the invoice for another try. An uncertain one keeps the mark,
        // and the user is also told the number and ETTN to look up.
        if (!e.belirsiz())
            isaretKaldir(f.sistemNo);
        r.mesajlar << e.mesaj();
        if (e.belirsiz())
            r.mesajlar << isaretMesaji({numara, uuid});
        return r;
    }
    if (cevap.isEmpty()) {
        isaretKaldir(f.sistemNo);
        r.mesajlar << QStringLiteral("E-fatura servisi gönderime cevap vermedi; fatura kaydedilmedi.");
        return r;
    }
    r.mesajlar << cevap.first().Message;
    if (!cevap.first().IsSucceeded) {
        isaretKaldir(f.sistemNo);
        return r;
    }
    try {
        // Number, scenario and ETTN are stored and the mark is cleared in a single update. If it
        // fails, the mark stays too, so an invoice the service has accepted cannot go out again.
        m_dm.writeTransaction([&] {
            m_dm.DbWrite.exec(QStringLiteral("update om_hr_basfatura set faturano = :f, senaryo = :s, ettn = :e, fttaslak = 0, "
                                             "ftgonderim = 0, ftgonderimno = null, ftgonderimettn = null where sistemno = :n"),
                              {{QStringLiteral("f"), numara},
                               {QStringLiteral("s"), alim.profil},
                               {QStringLiteral("e"), uuid},
                               {QStringLiteral("n"), f.sistemNo}});
        });
    } catch (const Error& e) {
        r.mesajlar << QStringLiteral("Fatura %1 numarası ve %2 ETTN'si ile entegratöre gönderildi ancak kaydedilemedi: %3")
                          .arg(numara, uuid, e.message());
        return r;
    }
    r.basarili = true;
    return r;
}

EBelgeGonderimi::Sonuc EBelgeGonderimi::belgeIndir(const EBelgeFaturasi& f, int appType, const QString& uuid)
{
    Sonuc r;
    const HizliServis::Belge b = servis().GetDocumentFile(appType, uuid, QStringLiteral("PDF"), true);
    if (!b.IsSucceeded) {
        r.mesajlar << b.Message;
        return r;
    }
    const QString yol = Paths::dataFolder() + QStringLiteral("Taslak(%1).pdf").arg(f.sistemNo);
    // QSaveFile replaces the target only on commit, so a failed write leaves an earlier PDF
    // intact. The name depends on sistemNo alone, so each download overwrites the previous one for
    // that invoice.
    QSaveFile dosya(yol);
    if (!dosya.open(QIODevice::WriteOnly) || dosya.write(b.DocumentFile) != b.DocumentFile.size() || !dosya.commit()) {
        r.mesajlar << QStringLiteral("%1 yazılamadı: %2").arg(yol, dosya.errorString());
        return r;
    }
    r.basarili = true;
    r.dosya = yol;
    return r;
}

EBelgeGonderimi::Sonuc EBelgeGonderimi::onizle(const EBelgeFaturasi& f)
{
    Sonuc r;
    Alim alim;
    QString uuid, numara;
    try {
        const std::optional<soap::Nesne> m = hazirla(f, true, alim, uuid, numara, r);
        if (!m)
            return r;
        const QList<HizliServis::Yanit> cevap = servis().SendInvoiceModel({*m});
        if (cevap.isEmpty()) {
            r.mesajlar << QStringLiteral("E-fatura servisi taslağa cevap vermedi.");
            return r;
        }
        r.mesajlar << cevap.first().Message;
        if (!cevap.first().IsSucceeded)
            return r;
        // The stored ETTN lets goruntule fetch this draft later, and fttaslak tells the next real
        // send that a draft exists. The invoice number is left alone, as the draft's was not
        // reserved.
        m_dm.writeTransaction([&] {
            m_dm.DbWrite.exec(QStringLiteral("update om_hr_basfatura set fttaslak = 1, senaryo = :s, ettn = :e where sistemno = :n"),
                              {{QStringLiteral("s"), alim.profil}, {QStringLiteral("e"), uuid}, {QStringLiteral("n"), f.sistemNo}});
        });
        Sonuc b = belgeIndir(f, alim.appType, uuid);
        r.mesajlar << b.mesajlar;
        r.dosya = b.dosya;
        // The draft is stored by now, so a refused or unwritable PDF still counts as success; its
        // message is passed on and dosya stays empty.
        r.basarili = true;
    } catch (const HizliServisHatasi& e) {
        r.mesajlar << e.mesaj();
    }
    return r;
}

EBelgeGonderimi::Sonuc EBelgeGonderimi::goruntule(const EBelgeFaturasi& f)
{
    Sonuc r;
    const bool arsiv = f.senaryo == QLatin1String("EARSIVFATURA");
    if (f.ftTaslak == 1) {
        try {
            // Uses the same type numbers as hazirla, read back from the stored scenario: 3 for
            // e-archive, 1 otherwise.
            return belgeIndir(f, arsiv ? 3 : 1, f.ettn);
        } catch (const HizliServisHatasi& e) {
            r.mesajlar << e.mesaj();
            return r;
        }
    }
    if (m_a.sayfaAdresi.isEmpty()) {
        r.mesajlar << QStringLiteral("E-fatura görüntüleme adresi tanımlı değil (Kurulum.ini [EBelge] SayfaAdresi).");
        return r;
    }
    // An invoice that is not a draft is shown on a web page. The address is only returned here,
    // and opening it is left to the caller.
    r.adres = m_a.sayfaAdresi + QStringLiteral("/SmsFile.aspx?Key=") +
              faturaLinkAnahtari(faturaLinkSorgusu(m_a.firmaVergiNo, f.senaryo, f.ettn));
    r.basarili = true;
    return r;
}

} // namespace talvo
