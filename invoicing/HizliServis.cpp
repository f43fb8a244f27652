/*
 * Builds SOAP requests from table-described records, posts them and reads the answers. A caller
 * fills a Nesne by member name; yaz later walks the record's table, so the order of the setter
 * calls has no effect on the XML. The four operations share cagir, which wraps the arguments in an
 * envelope, sends it through the given SoapTasima and throws HizliServisHatasi on a transport,
 * fault or HTTP failure. The operation then parses the returned body and picks its result by local
 * element name. A refusal by the service itself does not throw: it arrives as IsSucceeded and
 * Message.
 */
#include "invoicing/HizliServis.h"

#include "invoicing/EBelgeHttp.h"
#include "platform/Errors.h"

#include <QUrl>
#include <cmath>
#include <pugixml.hpp>
#include <sstream>

namespace talvo {

namespace soap {

namespace {

using G = Gonderim;
using T = Tur;

// Transcribed from the service description, in its element order.
const Uye kLineTax[] = {
    {"Tax_Amnt", T::Ondalik, G::Gonder},     {"Tax_Base", T::Ondalik, G::Gonder},
    {"Tax_Code", T::Metin, G::Gonder},       {"Tax_Exem", T::Metin, G::Bos},
    {"Tax_Exem_Code", T::Metin, G::Bos},     {"Tax_Name", T::Metin, G::Gonder},
    {"Tax_Perc", T::Ondalik, G::Gonder},
};
// A nested member that is sent must name its record in the last column, as lineTaxes does; those
// marked Gonderme leave it null. The records are defined further down, which is fine because only
// their addresses are taken here.
const Uye kInvoiceLine[] = {
    {"Allowance_Amount", T::Ondalik, G::Gonder},
    {"Allowance_Percent", T::Ondalik, G::Gonder},
    {"Allowance_Reason", T::Metin, G::Gonderme},
    {"ID", T::Tamsayi, G::Gonder},
    {"Item_Brand", T::Metin, G::Gonderme},
    {"Item_Classification", T::Metin, G::Gonderme},
    {"Item_Description", T::Metin, G::Gonder},
    {"Item_ID_Buyer", T::Metin, G::Gonderme},
    {"Item_ID_Seller", T::Metin, G::Gonderme},
    {"Item_Model", T::Metin, G::Gonderme},
    {"Item_Name", T::Metin, G::Gonder},
    {"LineCurrencyCode", T::Metin, G::Gonderme},
    {"LineNote", T::Metin, G::Gonderme},
    {"Manufacturers_ItemIdentification", T::Metin, G::Gonderme},
    {"Price_Amount", T::Ondalik, G::Gonder},
    {"Price_Total", T::Ondalik, G::Gonder},
    {"Quantity_Amount", T::Ondalik, G::Gonder},
    {"Quantity_Unit_User", T::Metin, G::Gonder},
    {"exportLine", T::Kayit, G::Gonderme},
    {"lineAllowanceCharges", T::Dizi, G::Gonderme},
    {"lineTaxes", T::Dizi, G::Gonder, &LineTax},
};
// A member marked Gonderme, such as PostalZone, can still be set on a record without an error, but
// its value never reaches the XML.
const Uye kCustomer[] = {
    {"CityName", T::Metin, G::Gonder},
    {"CitySubdivisionName", T::Metin, G::Gonder},
    {"CountryName", T::Metin, G::Gonder},
    {"ElectronicMail", T::Metin, G::Gonder},
    {"IdentificationID", T::Metin, G::Gonder},
    {"PartyName", T::Metin, G::Gonder},
    {"Person_FamilyName", T::Metin, G::Gonder},
    {"Person_FirstName", T::Metin, G::Gonder},
    {"PostalZone", T::Metin, G::Gonderme},
    {"StreetName", T::Metin, G::Gonder},
    {"TaxSchemeName", T::Metin, G::Gonder},
    {"Telefax", T::Metin, G::Gonder},
    {"Telephone", T::Metin, G::Gonder},
    {"WebsiteURI", T::Metin, G::Gonder},
    {"customerIdentificationsOther", T::Dizi, G::Gonderme},
};
// The nine IsInternet_ and six Sgk_ members are never sent either.
const Uye kInvoiceHeader[] = {
    {"AllowanceTotalAmount", T::Ondalik, G::Gonder},
    {"CalculationRate", T::Ondalik, G::Gonder},
    {"DocumentCurrencyCode", T::Metin, G::Gonder},
    {"InvoiceTypeCode", T::Metin, G::Gonder},
    {"Invoice_ID", T::Metin, G::Gonder},
    {"IsInternetSale", T::Mantik, G::Gonderme},
    {"IssueDate", T::Metin, G::Gonder},
    {"IssueTime", T::Metin, G::Gonder},
    {"LineExtensionAmount", T::Ondalik, G::Gonder},
    {"Note", T::Metin, G::Gonder},
    {"Notes", T::Dizi, G::Gonderme},
    {"OrderReferenceDate", T::Metin, G::Gonder},
    {"OrderReferenceId", T::Metin, G::Gonder},
    {"PayableAmount", T::Ondalik, G::Gonder},
    {"ProfileID", T::Metin, G::Gonder},
    {"TaxInclusiveAmount", T::Ondalik, G::Gonder},
    {"UUID", T::Metin, G::Gonder},
    {"XSLT_Adi", T::Metin, G::Gonder},
    {"XSLT_Doc", T::Metin, G::Gonderme},
};
// The rows stand in byte order, upper case before lower, which is why "invoiceLines" comes before
// "invoiceheader". yaz writes them as they stand, so a new member has to go in at its place.
const Uye kInvoiceModel[] = {
    {"additionalDocumentReferences", T::Dizi, G::Gonderme},
    {"buyerCustomer", T::Kayit, G::Gonderme},
    {"customer", T::Kayit, G::Gonder, &Customer},
    {"customerAgent", T::Kayit, G::Gonderme},
    {"despatchs", T::Dizi, G::Gonderme},
    {"invoiceLines", T::Dizi, G::Gonder, &InvoiceLine},
    {"invoiceheader", T::Kayit, G::Gonder, &InvoiceHeader},
    {"paymentMeans", T::Kayit, G::Gonderme},
    {"supplier", T::Kayit, G::Gonderme},
    {"supplierAgent", T::Kayit, G::Gonderme},
};
const Uye kInputInvoiceModel[] = {
    {"AppType", T::Tamsayi, G::Gonder},
    {"DestinationIdentifier", T::Metin, G::Gonder},
    {"DestinationUrn", T::Metin, G::Gonder},
    {"InvoiceModel", T::Kayit, G::Gonder, &InvoiceModel},
    {"IsDraft", T::Mantik, G::Gonder},
    {"IsDraftSend", T::Mantik, G::Gonder},
    {"IsPreview", T::Mantik, G::Gonderme},
    {"LocalId", T::Metin, G::Bos},
    {"SourceUrn", T::Metin, G::Gonder},
    {"UpdateDocument", T::Mantik, G::Gonder},
};

} // namespace

// The name given here is also the element name of an array's items: each entry of lineTaxes is
// written as ns:LineTax.
const KayitTanimi LineTax{"LineTax", kLineTax};
const KayitTanimi InvoiceLine{"InvoiceLine", kInvoiceLine};
const KayitTanimi Customer{"Customer", kCustomer};
const KayitTanimi InvoiceHeader{"InvoiceHeader", kInvoiceHeader};
const KayitTanimi InvoiceModel{"InvoiceModel", kInvoiceModel};
const KayitTanimi InputInvoiceModel{"InputInvoiceModel", kInputInvoiceModel};

QString ondalik(double v)
{
    // NaN and infinity stop the record here instead of going out as text that is no decimal.
    if (!std::isfinite(v))
        throw Error(QStringLiteral("Geçersiz tutar: %1").arg(v));
    // Also catches negative zero, which would otherwise be written as "-0", and keeps zero away
    // from the logarithm below.
    if (v == 0)
        return QStringLiteral("0");
    QString s = QString::number(v, 'g', 15);
    if (s.contains(u'e') || s.contains(u'E')) {
        // xs:decimal has no exponent: the same 15 digits written out
        const int basamak = std::max(0, 14 - int(std::floor(std::log10(std::fabs(v)))));
        // Example: 0.00002 comes out of the general format as "2e-05"; its logarithm rounds down
        // to -5, so 19 decimals are written and the trailing zeros cut, leaving "0.00002".
        s = QString::number(v, 'f', basamak);
        // Zeros are cut only after a decimal point: 2e15 is written with no decimals as
        // "2000000000000000", and its zeros are part of the number.
        if (s.contains(u'.')) {
            while (s.endsWith(u'0'))
                s.chop(1);
            if (s.endsWith(u'.'))
                s.chop(1);
        }
    }
    return s;
}

// Finds the table row by exact, case-sensitive name. The setters go through it, so a misspelled
// member throws when it is set instead of silently missing from the message. The member's type is
// not compared with the setter used.
const Uye& Nesne::uye(const char* ad) const
{
    for (const Uye& u : m_tanim->uyeler)
        if (qstrcmp(u.ad, ad) == 0)
            return u;
    throw Error(QStringLiteral("%1 kaydında %2 üyesi yok").arg(QLatin1String(m_tanim->ad), QLatin1String(ad)));
}

Nesne& Nesne::metin(const char* ad, const QString& v)
{
    uye(ad);
    // A null string is stored as an empty one, so that a null from deger() keeps meaning "not
    // set". Setting a member again replaces its value.
    m_degerler[QLatin1String(ad)] = v.isNull() ? QStringLiteral("") : v;
    return *this;
}

Nesne& Nesne::tamsayi(const char* ad, qint64 v)
{
    return metin(ad, QString::number(v));
}

Nesne& Nesne::ondalikDeger(const char* ad, double v)
{
    return metin(ad, ondalik(v));
}

Nesne& Nesne::mantik(const char* ad, bool v)
{
    return metin(ad, v ? QStringLiteral("true") : QStringLiteral("false"));
}

// Repeated calls return the same record, so its members can be filled in several steps. The
// member's table row must name a record, since u.alt is dereferenced.
Nesne& Nesne::kayit(const char* ad)
{
    const Uye& u = uye(ad);
    auto& v = m_altlar[QLatin1String(ad)];
    if (v.empty())
        v.emplace_back(*u.alt);
    return v.front();
}

// The reference points into a vector: the next ekle on the same member may move the items and
// leave it dangling, so finish one item before adding another. As with kayit, the table row must
// name a record.
Nesne& Nesne::ekle(const char* ad)
{
    const Uye& u = uye(ad);
    auto& v = m_altlar[QLatin1String(ad)];
    v.emplace_back(*u.alt);
    return v.back();
}

// Unlike the setters, the three readers do not consult the table: an unknown name gives null, just
// like a member that was not set.
QString Nesne::deger(const char* ad) const
{
    const auto it = m_degerler.find(QLatin1String(ad));
    return it == m_degerler.end() ? QString() : it->second;
}

const Nesne* Nesne::altKayit(const char* ad) const
{
    const auto it = m_altlar.find(QLatin1String(ad));
    return it == m_altlar.end() || it->second.empty() ? nullptr : &it->second.front();
}

const std::vector<Nesne>* Nesne::dizi(const char* ad) const
{
    const auto it = m_altlar.find(QLatin1String(ad));
    return it == m_altlar.end() ? nullptr : &it->second;
}

} // namespace soap

namespace {

// The SOAP 1.1 envelope namespace; it belongs together with the text/xml content type and the
// SOAPAction header that CurlSoapTasima sends.
const char* const kSoapNs = "http://schemas.xmlsoap.org/soap/envelope/";

// Callers take c_str() of the returned temporary within one expression; that holds because pugixml
// copies names and values into its document.
std::string u8(const QString& s)
{
    return s.toStdString();
}

// Writes a record by its member table: not-sent members are left out, empty ones written empty.
void yaz(pugi::xml_node ust, const soap::Nesne& n)
{
    using soap::Gonderim;
    using soap::Tur;
    for (const soap::Uye& u : n.tanim().uyeler) {
        if (u.gonderim == Gonderim::Gonderme)
            continue;
        const std::string ad = std::string("ns:") + u.ad;
        // Written empty even when the record holds a value for it.
        if (u.gonderim == Gonderim::Bos) {
            ust.append_child(ad.c_str());
            continue;
        }
        // A nested record that was never made is left out altogether, while an array without
        // items, below, still gets its empty element.
        if (u.tur == Tur::Kayit) {
            if (const soap::Nesne* alt = n.altKayit(u.ad))
                yaz(ust.append_child(ad.c_str()), *alt);
            continue;
        }
        if (u.tur == Tur::Dizi) {
            pugi::xml_node d = ust.append_child(ad.c_str());
            if (const auto* ogeler = n.dizi(u.ad))
                for (const soap::Nesne& o : *ogeler)
                    yaz(d.append_child((std::string("ns:") + u.alt->ad).c_str()), o);
            continue;
        }
        const QString v = n.deger(u.ad);
        pugi::xml_node e = ust.append_child(ad.c_str());
        // A scalar that was not set keeps its empty element, so the service sees the member as
        // empty rather than absent.
        if (!v.isEmpty())
            e.text().set(u8(v).c_str());
    }
}

// Returns the first descendant in document order whose name matches after the prefix, since the
// answering side chooses its own prefixes: "s:Fault" is found as "Fault". ust itself is not
// tested, and an empty node gives an empty node.
pugi::xml_node yerelAd(pugi::xml_node ust, const char* ad)
{
    return ust.find_node([ad](pugi::xml_node x) {
        const char* n = x.name();
        const char* iki = std::strchr(n, ':');
        return std::strcmp(iki ? iki + 1 : n, ad) == 0;
    });
}

QString metinOf(pugi::xml_node n)
{
    return QString::fromUtf8(n.text().get());
}

// A missing element reads as empty text, so an answer without IsSucceeded, or an empty kok, counts
// as not succeeded.
void yanitOku(pugi::xml_node kok, HizliServis::Yanit& y)
{
    y.IsSucceeded = metinOf(yerelAd(kok, "IsSucceeded")).trimmed() == QLatin1String("true");
    y.Message = metinOf(yerelAd(kok, "Message"));
}

} // namespace

CurlSoapTasima::CurlSoapTasima(QString adres, QString kullanici, QString parola, QString caDosyasi)
    : m_adres(std::move(adres)), m_kullanici(std::move(kullanici)), m_parola(std::move(parola)), m_ca(std::move(caDosyasi))
{
}

SoapTasima::Cevap CurlSoapTasima::gonder(const QString& action, const QByteArray& zarf)
{
    Cevap c;
    // the account travels only over TLS; plain HTTP only to this machine
    if (!gizliIcinUygun(m_adres)) {
        // Nothing has been sent at this point, and zamanAsimi stays false, so cagir reports a
        // failure with a certain outcome. The user part is cut from the address before it enters
        // the message.
        c.hata = QStringLiteral("E-fatura servis adresi HTTPS olmalıdır: %1").arg(QUrl(m_adres).toString(QUrl::RemoveUserInfo));
        return c;
    }
    HttpIstegi ist;
    ist.url = m_adres;
    ist.govde = zarf;
    ist.kullanici = m_kullanici;
    ist.parola = m_parola;
    ist.caDosyasi = m_ca;
    ist.toplamMs = 60000;
    // SOAP 1.1 wants the action as a quoted string in its own header.
    ist.basliklar = {QByteArrayLiteral("Content-Type: text/xml; charset=utf-8"),
                     "SOAPAction: \"" + action.toUtf8() + '"'};
    // The HTTP status is passed on without judgement, because an error status can carry a SOAP
    // fault that cagir still wants to read.
    const HttpCevabi h = httpGonder(ist);
    c.durum = h.durum;
    c.govde = h.govde;
    c.hata = h.hata;
    c.zamanAsimi = h.zamanAsimi;
    return c;
}

// Only a reference to the transport is kept, so it must outlive this object.
HizliServis::HizliServis(SoapTasima& tasima, QString ns) : m_tasima(tasima), m_ns(std::move(ns)) {}

// Gives back the whole response body, and only after it has parsed as XML, held no Fault and come
// with a 2xx status; the operations rely on this when they parse it again.
QByteArray HizliServis::cagir(const QString& islem, const QList<Arguman>& argumanlar, const QList<soap::Nesne>* dizi)
{
    pugi::xml_document doc;
    pugi::xml_node bildirim = doc.append_child(pugi::node_declaration);
    bildirim.append_attribute("version") = "1.0";
    bildirim.append_attribute("encoding") = "utf-8";
    pugi::xml_node zarf = doc.append_child("s:Envelope");
    zarf.append_attribute("xmlns:s") = kSoapNs;
    pugi::xml_node op = zarf.append_child("s:Body").append_child(("ns:" + u8(islem)).c_str());
    // The prefix is declared on the operation element, so everything written below it, including
    // the records from yaz, can use ns: without declaring it again.
    op.append_attribute("xmlns:ns") = u8(m_ns).c_str();
    for (const Arguman& a : argumanlar)
        op.append_child((std::string("ns:") + a.ad).c_str()).text().set(u8(a.deger).c_str());
    // An empty list still writes inputDocument, without items; only a null pointer leaves it out.
    if (dizi) {
        pugi::xml_node d = op.append_child("ns:inputDocument");
        for (const soap::Nesne& n : *dizi)
            yaz(d.append_child((std::string("ns:") + n.tanim().ad).c_str()), n);
    }
    std::ostringstream os;
    // Raw format adds no indentation or line breaks, and the default output is UTF-8, matching the
    // declaration and the content type.
    doc.save(os, "", pugi::format_raw);
    const QByteArray govde = QByteArray::fromStdString(os.str());

    // No separator is put between m_ns and the interface name, so m_ns has to end with its own.
    // The same string is the XML namespace of the request.
    const SoapTasima::Cevap c = m_tasima.gonder(m_ns + QStringLiteral("IHizliService/") + islem, govde);
    if (!c.hata.isEmpty())
        throw HizliServisHatasi(QStringLiteral("E-fatura servisine ulaşılamadı: %1").arg(c.hata), c.zamanAsimi);
    pugi::xml_document cevap;
    const bool xml = !c.govde.isEmpty() && cevap.load_buffer(c.govde.constData(), size_t(c.govde.size()));
    if (xml) {
        // Tested before the status, because SOAP 1.1 faults travel with HTTP 500; the other way
        // round the service's own reason would be lost behind the general message.
        if (pugi::xml_node f = yerelAd(cevap, "Fault")) {
            const QString neden = metinOf(yerelAd(f, "faultstring"));
            throw HizliServisHatasi(QStringLiteral("E-fatura servisi hata verdi: %1").arg(neden), false);
        }
    }
    if (c.durum == 401 || c.durum == 403)
        throw HizliServisHatasi(QStringLiteral("E-fatura servisi kullanıcı adını veya şifreyi kabul etmedi (HTTP %1).").arg(c.durum), false);
    // A 2xx answer that is not XML, such as an HTML page, is refused here too.
    if (c.durum < 200 || c.durum >= 300 || !xml)
        throw HizliServisHatasi(QStringLiteral("E-fatura servisi beklenmeyen bir cevap verdi (HTTP %1).").arg(c.durum), false);
    return c.govde;
}

namespace {

// The returned node points into doc, which is why the caller supplies the document and must keep
// it while reading. The parse result can be ignored, as cagir has already parsed the same bytes.
pugi::xml_node sonuc(pugi::xml_document& doc, const QByteArray& govde, const char* ad)
{
    doc.load_buffer(govde.constData(), size_t(govde.size()));
    return yerelAd(doc, ad);
}

} // namespace

HizliServis::GibKullanicilari HizliServis::GetGibUserList(int appType, const QString& type, const QString& identifier)
{
    const QByteArray g = cagir(QStringLiteral("GetGibUserList"), {{"AppType", QString::number(appType)},
                                                                   {"Type_", type},
                                                                   {"Identifier", identifier}});
    pugi::xml_document doc;
    GibKullanicilari y;
    pugi::xml_node r = sonuc(doc, g, "GetGibUserListResult");
    yanitOku(r, y);
    // Each child adds one entry, an empty one if it has no Alias. Without the list element
    // aliaslar stays empty, so look at IsSucceeded to tell a refusal from a user without aliases.
    if (pugi::xml_node liste = yerelAd(r, "gibUserLists"))
        for (pugi::xml_node k : liste.children())
            y.aliaslar << metinOf(yerelAd(k, "Alias"));
    return y;
}

HizliServis::SonFatura HizliServis::GetLastInvoiceIdAndDate(int appType, const QString& seri)
{
    const QByteArray g = cagir(QStringLiteral("GetLastInvoiceIdAndDate"),
                               {{"AppType", QString::number(appType)}, {"Seri", seri}});
    pugi::xml_document doc;
    SonFatura y;
    pugi::xml_node r = sonuc(doc, g, "GetLastInvoiceIdAndDateResult");
    yanitOku(r, y);
    // Stays empty when the answer has no such element.
    y.InvoiceId = metinOf(yerelAd(r, "InvoiceId"));
    return y;
}

QList<HizliServis::Yanit> HizliServis::SendInvoiceModel(const QList<soap::Nesne>& inputDocument)
{
    const QByteArray g = cagir(QStringLiteral("SendInvoiceModel"), {}, &inputDocument);
    pugi::xml_document doc;
    QList<Yanit> r;
    // One Yanit is made per child of the result, whatever the child's name. A missing result
    // element gives an empty list, so compare its size with the array sent before pairing answers
    // to invoices by position.
    if (pugi::xml_node s = sonuc(doc, g, "SendInvoiceModelResult"))
        for (pugi::xml_node k : s.children()) {
            Yanit y;
            yanitOku(k, y);
            r << y;
        }
    return r;
}

HizliServis::Belge HizliServis::GetDocumentFile(int appType, const QString& uuid, const QString& tur, bool isDraft)
{
    const QByteArray g = cagir(QStringLiteral("GetDocumentFile"),
                               {{"AppType", QString::number(appType)},
                                {"Uuid", uuid},
                                {"Tur", tur},
                                {"IsDraft", isDraft ? QStringLiteral("true") : QStringLiteral("false")}});
    pugi::xml_document doc;
    Belge y;
    pugi::xml_node r = sonuc(doc, g, "GetDocumentFileResult");
    yanitOku(r, y);
    // Base64 decoding skips characters outside its alphabet, so line breaks in the text do no
    // harm. A missing element gives an empty file rather than an error.
    y.DocumentFile = QByteArray::fromBase64(metinOf(yerelAd(r, "DocumentFile")).toLatin1());
    return y;
}

} // namespace talvo
