// E-documents of the general invoice against a loopback SOAP stub: the record sent, the
// recipient and number, the sending mark, the draft preview and the view.
#include "invoicing/tests/SSSFaturaFixture.h"

#include "invoicing/EBelgeGonderimi.h"
#include "invoicing/FaturaDeposu.h"
#include "invoicing/SerbestFatura.h"
#include "platform/Dialogs.h"
#include "platform/IniFile.h"
#include "platform/Settings.h"
#include "platform/testing/HttpFake.h"
#include "platform/testing/HttpsFake.h"
#include "shell/LoginService.h"
#include "shell/Onizleme.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QUrl>
#include <mutex>

using namespace talvo;
using talvo::testing::FakeHttp;
using talvo::testing::FakeHttps;

namespace {

// The invoice row is stored with the braced form; the messages and the ETTN column carry the same
// value without braces, as in kUuid.
const QString kGuid = QStringLiteral("{6F9619FF-8B86-D011-B42D-00C04FC964FF}");
const QString kUuid = QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF");
const QString kParola = QStringLiteral("ft-gizli-123");
// The control bytes at the end make sure the file is compared as bytes and has not passed through
// a text conversion.
const QByteArray kPdf = QByteArrayLiteral("%PDF-1.7 taslak \x01\x02");

// Wraps `ic` in the Response and Result elements of the operation. `ic` goes in as raw XML, so its
// elements need the prefix `a` and its text must already be escaped.
QByteArray zarf(const QByteArray& islem, const QByteArray& ic)
{
    return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><" + islem +
           "Response xmlns=\"http://tempuri.org/\"><" + islem + "Result xmlns:a=\"urn:veri\">" + ic + "</" + islem +
           "Result></" + islem + "Response></s:Body></s:Envelope>";
}

// The success flag and message that the stub's answers begin with; they are siblings without a
// common parent, so the caller puts them into the element that should carry them.
QByteArray basari(bool b, const QByteArray& mesaj = {})
{
    return "<a:IsSucceeded>" + QByteArray(b ? "true" : "false") + "</a:IsSucceeded><a:Message>" + mesaj + "</a:Message>";
}

// The n-th value of an element of the message; null when it is not there.
QString xmlAlan(const QByteArray& govde, const QString& ad, int n = 0)
{
    // Matches `<ns:X />`, `<ns:X/>` and `<ns:X>text</ns:X>`, but not an opening tag with
    // attributes. The text is returned as it stands on the wire, with its entities still escaped.
    const QRegularExpression re(QStringLiteral("<ns:%1(?: /|/|>(.*?)</ns:%1)>").arg(ad));
    auto it = re.globalMatch(QString::fromUtf8(govde));
    for (int i = 0; it.hasNext(); ++i) {
        const auto m = it.next();
        // Without a captured text the element was self-closing and gives an empty string, not a
        // null one. Qt compares the two as equal, so a test for a missing element has to use
        // isNull.
        if (i == n)
            return m.captured(1).isNull() ? QStringLiteral("") : m.captured(1);
    }
    return QString();
}

// Runs the real form and sender against an HTTPS stub on this machine. A test changes the answer
// fields, presses a button and then looks at three places: the requests the stub received, the
// messages shown and the stored invoice row.
class EBelgeGonderimiTest : public talvo::testing::SSSFaturaFixture {
protected:
    void SetUp() override
    {
        SSSFaturaFixture::SetUp();
        const QString ini = company.folder() + QStringLiteral("/Kurulum.ini");
        // The installation file is written in full before InstallSettings is pointed at it. The
        // port comes from the running stub, so it cannot be fixed in advance.
        IniFile k(ini);
        k.writeString(QStringLiteral("EBelge"), QStringLiteral("ServisAdresi"),
                      QStringLiteral("https://127.0.0.1:%1/Services/HizliService.svc").arg(stub.port()));
        // The stub's certificate is signed by its own authority; without this file the connection
        // would be refused as untrusted.
        k.writeString(QStringLiteral("EBelge"), QStringLiteral("CaDosyasi"), stub.caFile());
        k.writeString(QStringLiteral("EBelge"), QStringLiteral("Namespace"), QStringLiteral("http://tempuri.org/"));
        k.writeString(QStringLiteral("EBelge"), QStringLiteral("SayfaAdresi"), QStringLiteral("portal.entegrator.test"));
        InstallSettings::setFileForTests(ini);
        // The session settings are global, so they are copied before the first change and put back
        // in TearDown; otherwise the account and series would leak into other tests.
        eskiOturum = glbOturum;
        glbOturum.glbFtUsername = QStringLiteral("ftkul");
        glbOturum.glbFtPassword = kParola;
        glbOturum.glbFtpkAdres = QStringLiteral("urn:mail:defaultgb@firma.com.tr");
        glbOturum.glbFtFaturaSeri = QStringLiteral("XYZ2025");
        glbOturum.glbFtFaturaTip = QStringLiteral("TICARIFATURA");
        glbOturum.glbFtArsivSeri = QStringLiteral("ARS2025");
        glbOturum.glbFtNot = QStringLiteral("Tesekkurler");
        dm->glbFirmavergino = QStringLiteral("1112223334");
        dm->MusteriRoot = 1;
        dm->SaticiRoot = 1;
        // These are the form numbers that the tests pass to form() as `Tag`: goods receipt, sale
        // and return.
        for (int no : {161100, 161200, 161300})
            exec(QStringLiteral("insert into yetkiler (kullaniciadi, formno, yetki, ekleme, silme, duzeltme) values "
                                "('ayse', :f, '1', '1', '1', '1')"),
                 {{QStringLiteral("f"), no}});
        // Has to follow the inserts, so that the rights just written are among those read.
        dm->FillYetki();
        // The customer gets a tax number of 10 digits, the supplier below one of 11. The length
        // decides whether the record carries a person's first and family name.
        exec(QStringLiteral("update om_kr_mskart set vergino = '4445556667', vergidaire = 'Kadıköy', adres = 'Moda Cd. 5', "
                            "il = 'İstanbul', semt = 'Kadıköy', ulke = 'Türkiye', email = 'muhasebe@moda.com.tr', "
                            "yetkili = 'Ayşe Nur Kaya', telno = '2160000000' where kebir = '120' and kartno = '001'"));
        exec(QStringLiteral("update om_kr_mskart set vergino = '12345678901', email = 'ali@kaya.com.tr', "
                            "yetkili = 'Ali Veli Kaya' where kebir = '320' and kartno = '001'"));
        acilan.clear();
        eskiAcici = TFOnizleme::dosyaAcici();
        // Both ways of opening something, the file opener here and the browser below, only add to
        // one list, so nothing is launched and the list shows what would have been.
        TFOnizleme::dosyaAcici() = [this](const QString& p) { acilan << p; };
        eskiTarayici = ebelgeTarayici();
        ebelgeTarayici() = [this](const QString& p) { acilan << p; };
    }
    void TearDown() override
    {
        // The replaced openers point at this object and must not outlive it. The base goes last,
        // after all of the test's own settings are undone.
        TFOnizleme::dosyaAcici() = eskiAcici;
        ebelgeTarayici() = eskiTarayici;
        glbOturum = eskiOturum;
        InstallSettings::setFileForTests({});
        SSSFaturaFixture::TearDown();
    }

    // A stored invoice: 2 "Kg" at list 50 for 45 (VAT 20 %), 1 "Adet" at 30 (VAT 10 %).
    void fatura(qint64 no, const char* cari, const char* tip = "SF", const char* pb = "EUR", const QString& guid = kGuid)
    {
        // Line one is 2 x 45 = 90 plus 18 VAT, line two 30 plus 3, so the invoice comes to 120 net
        // and 141 with VAT. Pass a `guid` of its own for a second invoice within one test.
        FaturaBaslik b;
        b.sistemno = no;
        b.id = guid;
        b.tip = QString::fromLatin1(tip);
        b.faturano = QStringLiteral("A-%1").arg(no);
        b.tarih = b.dtarih = QDate(2025, 3, 7);
        b.carino = QString::fromLatin1(cari);
        b.aciklama = QStringLiteral("Mart");
        b.paraBirimi = QString::fromLatin1(pb);
        // The rates stand in the order USD, EUR, GBP; the currency cases further down expect 32,
        // 35.5 and 41 for them.
        b.kur[0] = 32;
        b.kur[1] = 35.5;
        b.kur[2] = 41;
        FaturaSatiri s1;
        s1.siraNo = 1;
        s1.hesapNo = QStringLiteral("600.01");
        // The ampersand and the angle brackets are there to check that text is escaped in the
        // message.
        s1.aciklama = QStringLiteral("Gömlek & <kumaş>");
        s1.birim = QStringLiteral("Kg");
        s1.miktar = 2;
        s1.listeFiyat = 50;
        s1.birimFiyat = 45;
        s1.tutar = 90;
        s1.kdvOran = 20;
        s1.kdvTutar = 18;
        s1.topTutar = 108;
        FaturaSatiri s2;
        s2.siraNo = 2;
        s2.hesapNo = QStringLiteral("600.01");
        s2.birim = QStringLiteral("Adet");
        s2.miktar = 1;
        s2.birimFiyat = 30;
        s2.tutar = 30;
        s2.kdvOran = 10;
        s2.kdvTutar = 3;
        s2.topTutar = 33;
        FaturaDeposu depo(*dm);
        // Header and lines are written in one transaction, so the form cannot read an invoice
        // without its lines.
        dm->writeTransaction([&] {
            depo.baslikEkle(b);
            depo.satirlariYaz(no, b.id, {s1, s2});
        });
    }
    std::unique_ptr<TFrmSerbestFatura> form(const char* faturaTip, int tag, qint64 no)
    {
        auto f = std::make_unique<TFrmSerbestFatura>();
        // Kind and tag are set before the form is shown, and the invoice is read into it only
        // afterwards.
        f->Fatura_Tip = QString::fromLatin1(faturaTip);
        f->Tag = tag;
        f->show();
        f->KayitOku(no);
        return f;
    }
    // Picks requests by their SOAPAction header. The closing quote is part of the comparison, so
    // an operation whose name merely begins with `islem` is not counted.
    QList<FakeHttp::Request> istekler(const char* islem) const
    {
        QList<FakeHttp::Request> r;
        for (const FakeHttp::Request& q : stub.requests())
            for (const QByteArray& h : q.headers)
                if (h.startsWith("SOAPAction:") && h.contains(QByteArray("IHizliService/") + islem + '"'))
                    r << q;
        return r;
    }
    // Reads the row afresh from the database, not from the form. When the row does not exist the
    // map stays empty, and its values then read as 0 or an empty text.
    QVariantMap satir(qint64 no)
    {
        SqlQuery q = dm->DbBaglanti.query(QStringLiteral(
            "select faturano, senaryo, ettn, fttaslak, ftgonderim from om_hr_basfatura where sistemno = :n"));
        q.bind(QStringLiteral("n"), no).exec();
        QVariantMap m;
        if (q.next())
            for (const char* c : {"faturano", "senaryo", "ettn", "fttaslak", "ftgonderim"})
                m.insert(QLatin1String(c), q.value(QLatin1String(c)));
        return m;
    }

    // what the stub answers
    std::mutex kilit;
    bool listede = true;
    // Has an effect only while `listede` is true: the answer then reports success but carries no
    // user.
    bool bosListe = false;   // listed, but without an entry
    QByteArray sonNo = "XYZ2025000004567";
    int gonderDurum = 200;
    QByteArray gonderCevap = zarf("SendInvoiceModel", "<a:OutputInvoiceModel>" + basari(true, "Fatura alındı") +
                                                          "</a:OutputInvoiceModel>");
    bool belgeVar = true;
    // Declared after the lock and the answers it reads, so it is destroyed before them and no late
    // request can find them gone. It chooses the answer by the operation's name in the body and
    // gives 404 for an unknown one.
    FakeHttps stub{[this](const FakeHttp::Request& r) -> FakeHttp::Response {
        std::lock_guard<std::mutex> g(kilit);
        const QByteArray b = r.body;
        if (b.contains("GetGibUserList>") || b.contains("<ns:GetGibUserList "))
            return {200, zarf("GetGibUserList", basari(listede) +
                                                    (listede && !bosListe ? QByteArray("<a:gibUserLists><a:GibUser><a:Alias>urn:mail:defaultpk@alici.com.tr"
                                                                          "</a:Alias><a:Identifier>4445556667</a:Identifier></a:GibUser>"
                                                                          "<a:GibUser><a:Alias>urn:mail:ikinci@alici.com.tr</a:Alias>"
                                                                          "</a:GibUser></a:gibUserLists>")
                                                             : QByteArray()))};
        // This is the last number already in use, so the sender is expected to add one to it.
        if (b.contains("<ns:GetLastInvoiceIdAndDate"))
            return {200, zarf("GetLastInvoiceIdAndDate", basari(true) + "<a:InvoiceId>" + sonNo + "</a:InvoiceId>")};
        if (b.contains("<ns:SendInvoiceModel"))
            return {gonderDurum, gonderCevap};
        // The file is part of the answer even when `belgeVar` is false, so the caller has to go by
        // the success flag and not by the presence of content.
        if (b.contains("<ns:GetDocumentFile"))
            return {200, zarf("GetDocumentFile", basari(belgeVar, belgeVar ? "" : "Belge yok") + "<a:DocumentFile>" +
                                                     kPdf.toBase64() + "</a:DocumentFile>")};
        return {404, {}};
    }};
    QStringList acilan;
    TFOnizleme::DosyaAcici eskiAcici;
    std::function<void(const QString&)> eskiTarayici;
    OturumAyarlari eskiOturum;
};

TEST_F(EBelgeGonderimiTest, SendOfAListedBuyerNumbersStoresAndKeepsThePasswordOut)
{
    fatura(7, "M001");
    auto f = form("Sevk", 161200, 7);
    DialogScript ds;
    // Found by object name and clicked, which also covers the connection of the button; later
    // steps call the slot directly.
    f->findChild<QPushButton*>(QStringLiteral("BtnGibeGonder"))->click();
    EXPECT_EQ(ds.shown(), QStringList{QStringLiteral("Fatura alındı")});

    // One send makes three calls: the buyer is looked up in the user list, the last number of the
    // series is asked for, and the invoice is sent.
    ASSERT_EQ(istekler("GetGibUserList").size(), 1);
    const QByteArray liste = istekler("GetGibUserList").first().body;
    EXPECT_EQ(xmlAlan(liste, QStringLiteral("AppType")), QStringLiteral("1"));
    EXPECT_EQ(xmlAlan(liste, QStringLiteral("Type_")), QStringLiteral("PK"));
    EXPECT_EQ(xmlAlan(liste, QStringLiteral("Identifier")), QStringLiteral("4445556667"));
    EXPECT_EQ(xmlAlan(istekler("GetLastInvoiceIdAndDate").value(0).body, QStringLiteral("Seri")), QStringLiteral("XYZ2025"));
    ASSERT_EQ(istekler("SendInvoiceModel").size(), 1);
    const FakeHttp::Request gonderim = istekler("SendInvoiceModel").first();
    const QByteArray& g = gonderim.body;
    EXPECT_TRUE(g.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>"));
    EXPECT_EQ(xmlAlan(g, QStringLiteral("AppType")), QStringLiteral("1"));
    // The stub lists two aliases for the buyer and the first one is taken.
    EXPECT_EQ(xmlAlan(g, QStringLiteral("DestinationUrn")), QStringLiteral("urn:mail:defaultpk@alici.com.tr"));
    EXPECT_EQ(xmlAlan(g, QStringLiteral("ElectronicMail")), QStringLiteral("urn:mail:defaultpk@alici.com.tr"));
    EXPECT_EQ(xmlAlan(g, QStringLiteral("SourceUrn")), QStringLiteral("urn:mail:defaultgb@firma.com.tr"));
    // The series is followed by nine digits with leading zeros: 000004567 plus one gives
    // 000004568.
    EXPECT_EQ(xmlAlan(g, QStringLiteral("Invoice_ID")), QStringLiteral("XYZ2025000004568"));
    EXPECT_EQ(xmlAlan(g, QStringLiteral("UUID")), kUuid);
    EXPECT_EQ(xmlAlan(g, QStringLiteral("IssueDate")), QStringLiteral("2025-03-07"));
    EXPECT_EQ(xmlAlan(g, QStringLiteral("IssueTime")), QStringLiteral("2025-03-07 00:00:00"));
    EXPECT_EQ(xmlAlan(g, QStringLiteral("ProfileID")), QStringLiteral("TICARIFATURA"));
    EXPECT_EQ(xmlAlan(g, QStringLiteral("InvoiceTypeCode")), QStringLiteral("SATIS"));
    EXPECT_EQ(xmlAlan(g, QStringLiteral("IsDraft")), QStringLiteral("false"));
    EXPECT_EQ(xmlAlan(g, QStringLiteral("IsDraftSend")), QStringLiteral("false"));
    // The invoice's own description and the note of the session settings, joined by a space.
    EXPECT_EQ(xmlAlan(g, QStringLiteral("Note")), QStringLiteral("Mart Tesekkurler"));
    EXPECT_EQ(xmlAlan(g, QStringLiteral("LocalId")), QStringLiteral(""));
    // The member is left out of the message altogether, unlike LocalId above, which is expected as
    // an empty text.
    EXPECT_TRUE(xmlAlan(g, QStringLiteral("IsPreview")).isNull());
    // Escaped exactly once; a second pass would show up here as "&amp;amp;".
    EXPECT_EQ(xmlAlan(g, QStringLiteral("Item_Description")), QStringLiteral("Gömlek &amp; &lt;kumaş&gt;"));
    EXPECT_TRUE(gonderim.headers.contains(
        "SOAPAction: \"http://tempuri.org/IHizliService/SendInvoiceModel\""));
    // The account travels in the HTTP header as Basic authentication.
    EXPECT_TRUE(gonderim.headers.contains("Authorization: Basic " + QByteArray("ftkul:" + kParola.toUtf8()).toBase64()));
    EXPECT_EQ(gonderim.path, QByteArray("/Services/HizliService.svc"));

    const QVariantMap s = satir(7);
    // The service's number replaces the user's "A-7", and the sending mark is back at 0 once the
    // row is complete.
    EXPECT_EQ(s.value(QStringLiteral("faturano")).toString(), QStringLiteral("XYZ2025000004568"));
    EXPECT_EQ(s.value(QStringLiteral("senaryo")).toString(), QStringLiteral("TICARIFATURA"));
    EXPECT_EQ(s.value(QStringLiteral("ettn")).toString(), kUuid);
    EXPECT_EQ(s.value(QStringLiteral("fttaslak")).toInt(), 0);
    EXPECT_EQ(s.value(QStringLiteral("ftgonderim")).toInt(), 0);
    // the form shows the stored number
    EXPECT_EQ(f->EdtFaturaNo->text(), QStringLiteral("XYZ2025000004568"));
    EXPECT_EQ(f->LbEttn->text(), kUuid);

    // sent now: the buttons refuse it, and the change too
    ds.clearShown();
    // The row now has an ETTN and is no draft, so both buttons refuse with the same text and the
    // count of sends stays at one.
    f->BtnGibeGonderClick();
    f->BtnFtOnizlemeClick();
    EXPECT_EQ(ds.shown(), QStringList(2, QStringLiteral("Ettn Dolu Olan Hareketler Onaylanamaz!")));
    EXPECT_EQ(istekler("SendInvoiceModel").size(), 1);

    // two sends in one series at once never build the same number
    EBelgeGonderimi a(*dm, EBelgeAyarlari::oturumdan(*dm)), b(*dm, EBelgeAyarlari::oturumdan(*dm));
    // The service still reports 4567, but the send above used 4568, so the next is 4569. The
    // second object goes on with 4570, which shows that the last number given out is shared
    // between them.
    EXPECT_EQ(a.siradakiNumara(QStringLiteral("XYZ2025"), QStringLiteral("XYZ2025000004567"), true),
              QStringLiteral("XYZ2025000004569"));
    EXPECT_EQ(b.siradakiNumara(QStringLiteral("XYZ2025"), QStringLiteral("XYZ2025000004567"), true),
              QStringLiteral("XYZ2025000004570"));
    // When the service is ahead its number wins: 9000 leads to 9001 although the shared one stood
    // at 4570.
    EXPECT_EQ(b.siradakiNumara(QStringLiteral("XYZ2025"), QStringLiteral("XYZ2025000009000"), true),
              QStringLiteral("XYZ2025000009001"));
    // An empty last number cannot be counted on from, so it throws instead of starting the series
    // at one.
    EXPECT_THROW(b.siradakiNumara(QStringLiteral("XYZ2025"), QString(), true), ConvertError);
}

TEST_F(EBelgeGonderimiTest, RecordTotalsLinesAndCurrency)
{
    fatura(8, "M001");
    auto f = form("Sevk", 161200, 8);
    EBelgeGonderimi g(*dm, EBelgeAyarlari::oturumdan(*dm));
    const EBelgeFaturasi ef = f->eBelgeFaturasi();
    // Builds the record without sending it, so its members can be looked at before they become
    // XML.
    const soap::Nesne m = g.kayit(ef, g.alici(ef), 1, QStringLiteral("urn:x"), QStringLiteral("XYZ2025000000001"),
                                  QStringLiteral("TICARIFATURA"), false);
    const soap::Nesne& h = *m.altKayit("InvoiceModel")->altKayit("invoiceheader");
    // The invoice is in EUR, so the second of its three rates is used.
    EXPECT_EQ(h.deger("CalculationRate"), QStringLiteral("35.5"));
    EXPECT_EQ(h.deger("DocumentCurrencyCode"), QStringLiteral("EUR"));
    // The net amount is 90 + 30 = 120; the VAT of 18 and 3 brings the total to 141.
    EXPECT_EQ(h.deger("LineExtensionAmount"), QStringLiteral("120"));
    EXPECT_EQ(h.deger("TaxInclusiveAmount"), QStringLiteral("141"));
    EXPECT_EQ(h.deger("PayableAmount"), QStringLiteral("141"));
    // The reduction from the list price 50 to 45 is already in the unit price, so it is not
    // reported as an allowance.
    EXPECT_EQ(h.deger("AllowanceTotalAmount"), QStringLiteral("0"));
    const std::vector<soap::Nesne>& satirlar = *m.altKayit("InvoiceModel")->dizi("invoiceLines");
    ASSERT_EQ(satirlar.size(), 2u);
    EXPECT_EQ(satirlar[0].deger("Price_Total"), QStringLiteral("108"));
    EXPECT_EQ(satirlar[0].deger("Price_Amount"), QStringLiteral("45"));
    // Units are translated into codes: "Kg" becomes KGM and "Adet" becomes C62.
    EXPECT_EQ(satirlar[0].deger("Quantity_Unit_User"), QStringLiteral("KGM"));
    EXPECT_EQ(satirlar[1].deger("Quantity_Unit_User"), QStringLiteral("C62"));
    const std::vector<soap::Nesne>& vergi = *satirlar[0].dizi("lineTaxes");
    ASSERT_EQ(vergi.size(), 1u);
    // The line has a single tax entry: 20 % of the base 90 is 18.
    EXPECT_EQ(vergi[0].deger("Tax_Amnt"), QStringLiteral("18"));
    EXPECT_EQ(vergi[0].deger("Tax_Base"), QStringLiteral("90"));
    EXPECT_EQ(vergi[0].deger("Tax_Code"), QStringLiteral("0015"));
    EXPECT_EQ(vergi[0].deger("Tax_Perc"), QStringLiteral("20"));
    // a 10-character tax number is no person
    const soap::Nesne& c = *m.altKayit("InvoiceModel")->altKayit("customer");
    EXPECT_EQ(c.deger("Person_FirstName"), QStringLiteral(""));
    EXPECT_EQ(c.deger("PartyName"), QStringLiteral("MODA BUTİK"));

    // currencies: TL 1 and "TRY", a typed one empty in a draft and unchanged in a send
    const struct {
        const char* pb;
        bool taslak;
        const char *kod, *kur;
    } durumlar[] = {{"TL", false, "TRY", "1"}, {"USD", false, "USD", "32"}, {"GBP", true, "GBP", "41"},
                    {"CHF", true, "", ""},     {"CHF", false, "CHF", ""}};
    for (const auto& d : durumlar) {
        // Each case changes a copy, so the currency of one does not carry over into the next.
        EBelgeFaturasi e = ef;
        e.paraBirimi = QString::fromLatin1(d.pb);
        const soap::Nesne k = g.kayit(e, g.alici(e), 1, QString(), QString(), QString(), d.taslak);
        const soap::Nesne& b = *k.altKayit("InvoiceModel")->altKayit("invoiceheader");
        EXPECT_EQ(b.deger("DocumentCurrencyCode"), QString::fromLatin1(d.kod)) << d.pb << d.taslak;
        EXPECT_EQ(b.deger("CalculationRate"), QString::fromLatin1(d.kur)) << d.pb << d.taslak;
    }
    // decimals on the wire
    for (const auto& [v, s] : {std::pair{0.1 + 0.2, "0.3"}, {1234567.891, "1234567.891"}, {1e-7, "0.0000001"},
                               {-2.5, "-2.5"}, {123456789012.5, "123456789012.5"}})
        EXPECT_EQ(soap::ondalik(v), QString::fromLatin1(s)) << s;

    // the message: an empty member written empty, a not-sent one left out
    fatura(9, "M001", "SF", "EUR", QStringLiteral("{11111111-2222-3333-4444-555555555555}"));
    // Goes through the form and the stub, since the difference between an empty and an absent
    // member can only be seen in the XML itself.
    auto f2 = form("Sevk", 161200, 9);
    DialogScript ds;
    f2->BtnGibeGonderClick();
    const QByteArray govde = istekler("SendInvoiceModel").value(0).body;
    EXPECT_EQ(xmlAlan(govde, QStringLiteral("Tax_Exem")), QStringLiteral(""));
    EXPECT_EQ(xmlAlan(govde, QStringLiteral("Tax_Exem_Code")), QStringLiteral(""));
    EXPECT_TRUE(xmlAlan(govde, QStringLiteral("PostalZone")).isNull());
    EXPECT_TRUE(xmlAlan(govde, QStringLiteral("paymentMeans")).isNull());
    // Index 1 is the second invoice line, the one counted in "Adet".
    EXPECT_EQ(xmlAlan(govde, QStringLiteral("Quantity_Unit_User"), 1), QStringLiteral("C62"));
    // The members stand in ordinal order of their names, where a capital L sorts before a small h;
    // that is why the lines come before the header.
    EXPECT_TRUE(govde.indexOf("<ns:customer>") < govde.indexOf("<ns:invoiceLines>"));
    EXPECT_TRUE(govde.indexOf("<ns:invoiceLines>") < govde.indexOf("<ns:invoiceheader>"));
}

TEST_F(EBelgeGonderimiTest, ArchiveReturnRefusalsAndTheSendingMark)
{
    // A buyer missing from the user list turns the send into an e-archive invoice, with that
    // kind's own series, so the last number has to be one of ARS2025.
    listede = false;
    sonNo = "ARS2025000000041";
    fatura(10, "S001", "AI");
    auto f = form("AlisIade", 161300, 10);
    DialogScript ds;
    f->BtnGibeGonderClick();
    const QByteArray g = istekler("SendInvoiceModel").value(0).body;
    EXPECT_EQ(xmlAlan(g, QStringLiteral("AppType")), QStringLiteral("3"));
    // Without an alias the destination is the e-mail address of the account card.
    EXPECT_EQ(xmlAlan(g, QStringLiteral("DestinationUrn")), QStringLiteral("ali@kaya.com.tr"));
    EXPECT_EQ(xmlAlan(g, QStringLiteral("Invoice_ID")), QStringLiteral("ARS2025000000042"));
    EXPECT_EQ(xmlAlan(g, QStringLiteral("ProfileID")), QStringLiteral("EARSIVFATURA"));
    // The return kind "AI" changes the type code from SATIS to IADE, independently of the archive
    // profile above.
    EXPECT_EQ(xmlAlan(g, QStringLiteral("InvoiceTypeCode")), QStringLiteral("IADE"));
    // The 11-digit tax number marks a person. "Ali Veli Kaya" is split at the first space, so the
    // rest becomes the family name.
    EXPECT_EQ(xmlAlan(g, QStringLiteral("Person_FirstName")), QStringLiteral("Ali"));
    EXPECT_EQ(xmlAlan(g, QStringLiteral("Person_FamilyName")), QStringLiteral("Veli Kaya"));
    EXPECT_EQ(xmlAlan(istekler("GetLastInvoiceIdAndDate").value(0).body, QStringLiteral("AppType")), QStringLiteral("3"));

    // a kind that is not sent: no call
    fatura(11, "S001", "AF", "EUR", QStringLiteral("{22222222-2222-3333-4444-555555555555}"));
    // The goods receipt is turned away before the buyer is even looked up, so the total number of
    // requests does not change.
    auto mg = form("MalGiris", 161100, 11);
    const int once = stub.requests().size();
    ds.clearShown();
    mg->BtnGibeGonderClick();
    EXPECT_EQ(ds.shown(), QStringList{QStringLiteral("Ettn Dolu Olan Hareketler Onaylanamaz!")});
    EXPECT_EQ(stub.requests().size(), once);

    // refused: its message, the mark cleared, nothing stored
    listede = true;
    sonNo = "XYZ2025000000010";
    // A refusal arrives with HTTP 200 and is only told by the success flag inside the answer.
    gonderCevap = zarf("SendInvoiceModel", "<a:OutputInvoiceModel>" + basari(false, "Hata X") + "</a:OutputInvoiceModel>");
    fatura(12, "M001", "SF", "EUR", QStringLiteral("{33333333-2222-3333-4444-555555555555}"));
    auto r = form("Sevk", 161200, 12);
    ds.clearShown();
    r->BtnGibeGonderClick();
    EXPECT_EQ(ds.shown(), QStringList{QStringLiteral("Hata X")});
    // The service did not take the invoice, so the mark is cleared and the user's number stays;
    // the same form can send again, as the next steps do.
    EXPECT_EQ(satir(12).value(QStringLiteral("ftgonderim")).toInt(), 0);
    EXPECT_EQ(satir(12).value(QStringLiteral("faturano")).toString(), QStringLiteral("A-12"));

    // a fault and a refused account: their messages, the mark cleared
    for (const auto& [durum, cevap, parca] :
         {std::tuple{500, QByteArray("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><s:Fault>"
                                     "<faultcode>s:Client</faultcode><faultstring>Seri tanımsız</faultstring></s:Fault>"
                                     "</s:Body></s:Envelope>"),
                     "Seri tanımsız"},
          std::tuple{401, QByteArray(), "HTTP 401"}}) {
        // The fault comes with an envelope whose faultstring is shown, while the 401 has no body
        // and the message names the status. In both cases the outcome is known to be a failure, so
        // the mark is cleared.
        gonderDurum = durum;
        gonderCevap = cevap;
        ds.clearShown();
        r->BtnGibeGonderClick();
        ASSERT_EQ(ds.shown().size(), 1);
        EXPECT_TRUE(ds.shown().first().contains(QString::fromUtf8(parca))) << ds.shown().first().toStdString();
        EXPECT_FALSE(ds.shown().first().contains(kParola));
        EXPECT_EQ(satir(12).value(QStringLiteral("ftgonderim")).toInt(), 0);
    }

    // accepted but the final update fails: number and ETTN named, the row stays marked
    gonderDurum = 200;
    gonderCevap = zarf("SendInvoiceModel", "<a:OutputInvoiceModel>" + basari(true, "Fatura alındı") + "</a:OutputInvoiceModel>");
    // The trigger fails only an update that changes the number. Setting the mark before the send
    // therefore passes, and the failure strikes after the service has accepted the invoice.
    exec(QStringLiteral("create exception e_test 'disk dolu'"));
    exec(QStringLiteral("create trigger t_test for om_hr_basfatura before update as begin "
                        "if (new.faturano is distinct from old.faturano) then exception e_test; end"));
    ds.clearShown();
    r->BtnGibeGonderClick();
    // First the service's acceptance, then the failed storing. The second message has to name
    // number and ETTN, as the row itself does not show the number.
    ASSERT_EQ(ds.shown().size(), 2);
    EXPECT_EQ(ds.shown().first(), QStringLiteral("Fatura alındı"));
    const QString numara = xmlAlan(istekler("SendInvoiceModel").last().body, QStringLiteral("Invoice_ID"));
    const QString uuid = QStringLiteral("33333333-2222-3333-4444-555555555555");
    EXPECT_TRUE(ds.shown().last().contains(numara) && ds.shown().last().contains(uuid)) << ds.shown().last().toStdString();
    // The mark stays because the service now holds an invoice that the row knows nothing of;
    // clearing it would allow the same invoice to be sent twice.
    EXPECT_EQ(satir(12).value(QStringLiteral("ftgonderim")).toInt(), 1);
    const int gonderimler = istekler("SendInvoiceModel").size();
    ds.clearShown();
    // A marked row is stopped before the send, and the message can still name the number although
    // faturano was never changed.
    r->BtnGibeGonderClick();
    EXPECT_EQ(istekler("SendInvoiceModel").size(), gonderimler);
    ASSERT_EQ(ds.shown().size(), 1);
    EXPECT_TRUE(ds.shown().first().contains(numara) && ds.shown().first().contains(uuid));

    // only the administrator clears the mark, after naming number and ETTN
    dm->glbKullaniciAdi = InstallSettings::instance().administrator();
    ds.clearShown();
    // Answers are queued before the click that asks for them. With No the mark stays, and the
    // preview button asks just as the send button does.
    ds.answer(DlgButton::No);
    r->BtnFtOnizlemeClick();
    EXPECT_TRUE(ds.shown().value(0).contains(numara) && ds.shown().value(0).contains(uuid));
    EXPECT_EQ(satir(12).value(QStringLiteral("ftgonderim")).toInt(), 1);
    // The trigger has to go first, otherwise the send that follows the Yes would fail at the same
    // update again.
    exec(QStringLiteral("drop trigger t_test"));
    ds.answer(DlgButton::Yes);
    r->BtnGibeGonderClick();
    // One click clears the old mark and goes on to send, so the row ends up unmarked and with a
    // number of the series.
    EXPECT_EQ(satir(12).value(QStringLiteral("ftgonderim")).toInt(), 0);
    EXPECT_TRUE(satir(12).value(QStringLiteral("faturano")).toString().startsWith(QStringLiteral("XYZ2025")));
}

// A transport whose send of the invoice times out after the service took it.
class ZamanAsimi : public SoapTasima {
public:
    // Keeps only a reference, so the wrapped transport must outlive this one.
    explicit ZamanAsimi(SoapTasima& asil) : m_asil(asil) {}
    Cevap gonder(const QString& action, const QByteArray& zarf) override
    {
        // The real call is made first, so the stub has truly received the invoice. Only the answer
        // is then replaced, and other operations pass through unchanged.
        Cevap c = m_asil.gonder(action, zarf);
        if (action.endsWith(QLatin1String("/SendInvoiceModel"))) {
            // Starting from an empty answer drops the status and body that came back, so the
            // sender has nothing but the timeout to go by.
            c = Cevap{};
            c.hata = QStringLiteral("Operation timed out");
            c.zamanAsimi = true;
        }
        return c;
    }

private:
    SoapTasima& m_asil;
};

TEST_F(EBelgeGonderimiTest, AnUntrustedCertificateOrPlainAddressStopsBeforeTheAccountGoesOut)
{
    fatura(17, "M001");
    auto f = form("Sevk", 161200, 17);
    EBelgeAyarlari a = EBelgeAyarlari::oturumdan(*dm);
    // The first case leaves out the authority file, so the stub's certificate cannot be verified;
    // the second is refused for its scheme alone.
    const struct {
        const char* ad;
        QString adres, ca, parca;
    } durumlar[] = {
        {"untrusted", a.servisAdresi, QString(), QStringLiteral("E-fatura servisine ulaşılamadı: ")},
        {"plain http", QStringLiteral("http://entegrator.example/Services/HizliService.svc"), QString(),
         QStringLiteral("E-fatura servis adresi HTTPS olmalıdır: http://entegrator.example/")},
    };
    for (const auto& d : durumlar) {
        // A fresh copy for each case, as address and authority file are both overwritten.
        EBelgeAyarlari b = a;
        b.servisAdresi = d.adres;
        b.caDosyasi = d.ca;
        const int once = stub.requests().size();
        const EBelgeGonderimi::Sonuc r = EBelgeGonderimi(*dm, b).gonder(f->eBelgeFaturasi());
        ASSERT_EQ(r.mesajlar.size(), 1) << d.ad;
        EXPECT_TRUE(r.mesajlar.first().contains(d.parca)) << d.ad << r.mesajlar.first().toStdString();
        EXPECT_FALSE(r.mesajlar.first().contains(kParola)) << d.ad;
        // The request count is unchanged: the send ended before an HTTP request, and with it the
        // account header, reached the stub.
        EXPECT_EQ(stub.requests().size(), once) << d.ad;
    }
}

TEST_F(EBelgeGonderimiTest, AnUnknownOutcomeKeepsTheMark)
{
    fatura(13, "M001");
    auto f = form("Sevk", 161200, 13);
    const EBelgeAyarlari a = EBelgeAyarlari::oturumdan(*dm);
    CurlSoapTasima asil(a.servisAdresi, a.kullanici, a.parola, a.caDosyasi);
    ZamanAsimi t(asil);
    // The transport is handed in by address and stays owned by the test; it is declared before the
    // sender so that it outlives it.
    EBelgeGonderimi g(*dm, a, &t);
    const EBelgeGonderimi::Sonuc r = g.gonder(f->eBelgeFaturasi());
    EXPECT_FALSE(r.basarili);
    // The transport's error comes first, then a message with the number, so that the user can look
    // the invoice up at the service.
    ASSERT_EQ(r.mesajlar.size(), 2);
    EXPECT_TRUE(r.mesajlar.first().contains(QStringLiteral("timed out")));
    EXPECT_TRUE(r.mesajlar.last().contains(QStringLiteral("XYZ2025000004568")));
    // Unlike after a refusal or a fault, nobody knows here whether the invoice was taken. The mark
    // therefore stays to block a second send, and the row keeps its own number.
    EXPECT_EQ(satir(13).value(QStringLiteral("ftgonderim")).toInt(), 1);
    EXPECT_EQ(satir(13).value(QStringLiteral("faturano")).toString(), QStringLiteral("A-13"));
}

TEST_F(EBelgeGonderimiTest, EmptyAnswersStopWithAMessageAndStoreNothing)
{
    fatura(16, "M001");
    auto f = form("Sevk", 161200, 16);
    DialogScript ds;
    // a listed buyer without an alias: no number drawn, nothing sent
    {
        // The stub's handler reads this field under the same lock, and the block releases it
        // before the click below makes the stub answer.
        std::lock_guard<std::mutex> g(kilit);
        bosListe = true;
    }
    f->BtnGibeGonderClick();
    ASSERT_EQ(ds.shown().size(), 1);
    EXPECT_TRUE(ds.shown().first().contains(QStringLiteral("alias"))) << ds.shown().first().toStdString();
    // The buyer counts as listed, so the send does not fall back to an archive invoice; it stops
    // before a number is even asked for.
    EXPECT_TRUE(istekler("SendInvoiceModel").isEmpty());
    EXPECT_TRUE(istekler("GetLastInvoiceIdAndDate").isEmpty());

    // an answer array without an entry: the mark cleared, the row as it was
    {
        std::lock_guard<std::mutex> g(kilit);
        bosListe = false;
        // The envelope is valid and the status is 200, but there is no entry that says whether the
        // invoice was accepted. This is treated as not sent, so the row can be tried again.
        gonderCevap = zarf("SendInvoiceModel", "");
    }
    ds.clearShown();
    f->BtnGibeGonderClick();
    EXPECT_EQ(ds.shown(), QStringList{QStringLiteral("E-fatura servisi gönderime cevap vermedi; fatura kaydedilmedi.")});
    EXPECT_EQ(satir(16).value(QStringLiteral("ftgonderim")).toInt(), 0);
    EXPECT_EQ(satir(16).value(QStringLiteral("faturano")).toString(), QStringLiteral("A-16"));
}

TEST_F(EBelgeGonderimiTest, DraftPreviewThenSendAndTheView)
{
    fatura(14, "M001");
    auto f = form("Sevk", 161200, 14);
    DialogScript ds;
    f->findChild<QPushButton*>(QStringLiteral("BtnFtOnizleme"))->click();
    EXPECT_EQ(ds.shown(), QStringList{QStringLiteral("Fatura alındı")});
    const QByteArray taslak = istekler("SendInvoiceModel").value(0).body;
    // The preview uses the same operation as a send and differs by the draft flag.
    EXPECT_EQ(xmlAlan(taslak, QStringLiteral("IsDraft")), QStringLiteral("true"));
    EXPECT_EQ(xmlAlan(taslak, QStringLiteral("IsDraftSend")), QStringLiteral("false"));
    QVariantMap s = satir(14);
    EXPECT_EQ(s.value(QStringLiteral("fttaslak")).toInt(), 1);
    // A draft stores its ETTN and scenario but leaves the user's number alone. A filled ETTN
    // together with the draft flag still allows the send further down.
    EXPECT_EQ(s.value(QStringLiteral("faturano")).toString(), QStringLiteral("A-14"));
    EXPECT_EQ(s.value(QStringLiteral("ettn")).toString(), kUuid);
    EXPECT_EQ(s.value(QStringLiteral("senaryo")).toString(), QStringLiteral("TICARIFATURA"));
    // The file is named after the invoice's system number, so a later preview of the same invoice
    // has the same path.
    const QString yol = Paths::dataFolder() + QStringLiteral("Taslak(14).pdf");
    EXPECT_EQ(acilan, QStringList{yol});
    QFile pdf(yol);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_EQ(pdf.readAll(), kPdf);
    const QByteArray belge = istekler("GetDocumentFile").value(0).body;
    EXPECT_EQ(xmlAlan(belge, QStringLiteral("AppType")), QStringLiteral("1"));
    EXPECT_EQ(xmlAlan(belge, QStringLiteral("Uuid")), kUuid);
    // The document is asked for as a draft, by the same UUID that was sent.
    EXPECT_EQ(xmlAlan(belge, QStringLiteral("IsDraft")), QStringLiteral("true"));
    // the draft's number was not used up
    EXPECT_EQ(xmlAlan(taslak, QStringLiteral("Invoice_ID")), QStringLiteral("XYZ2025000004568"));

    // "Görüntüle" of the stored draft fetches it again; an unsuccessful fetch says why
    belgeVar = false;
    ds.clearShown();
    acilan.clear();
    f->BtnFtGoruntuleClick();
    EXPECT_EQ(ds.shown(), QStringList{QStringLiteral("Belge yok")});
    EXPECT_TRUE(acilan.isEmpty());
    EXPECT_EQ(satir(14).value(QStringLiteral("fttaslak")).toInt(), 1);

    // the send after the draft
    ds.clearShown();
    f->BtnGibeGonderClick();
    const QByteArray gonderim = istekler("SendInvoiceModel").last().body;
    EXPECT_EQ(xmlAlan(gonderim, QStringLiteral("IsDraft")), QStringLiteral("false"));
    // IsDraft is off and IsDraftSend on: this combination tells a send that follows a draft from a
    // direct one, which has both off.
    EXPECT_EQ(xmlAlan(gonderim, QStringLiteral("IsDraftSend")), QStringLiteral("true"));
    // The same number as in the draft, since a preview does not count the series on.
    EXPECT_EQ(xmlAlan(gonderim, QStringLiteral("Invoice_ID")), QStringLiteral("XYZ2025000004568"));
    EXPECT_EQ(satir(14).value(QStringLiteral("fttaslak")).toInt(), 0);

    // "Görüntüle" of the sent invoice opens the integrator's page
    acilan.clear();
    // Showing a sent invoice only opens a page, so the number of requests to the stub must stay as
    // it is.
    const int once = stub.requests().size();
    f->BtnFtGoruntuleClick();
    ASSERT_EQ(acilan.size(), 1);
    EXPECT_EQ(stub.requests().size(), once);
    const QString adres = acilan.first();
    ASSERT_TRUE(adres.startsWith(QStringLiteral("http://portal.entegrator.test/SmsFile.aspx?Key=")));
    // The offset 4 skips "Key=" itself. The rest is the base64 of a parameter list with the firm's
    // tax number and the invoice's UUID.
    EXPECT_EQ(QString::fromUtf8(QByteArray::fromBase64(adres.mid(adres.indexOf(QStringLiteral("Key=")) + 4).toLatin1())),
              QStringLiteral("SenderIdentifier=1112223334&Entegrator=4&AppType=2&Uuid=") + kUuid + QStringLiteral("&Tur=PDF"));

    // without a tax number the preview stops before any call
    exec(QStringLiteral("update om_kr_mskart set vergino = '' where kebir = '120' and kartno = '001'"));
    fatura(15, "M001", "SF", "EUR", QStringLiteral("{44444444-2222-3333-4444-555555555555}"));
    auto b = form("Sevk", 161200, 15);
    const int sonra = stub.requests().size();
    ds.clearShown();
    b->BtnFtOnizlemeClick();
    EXPECT_EQ(ds.shown(), QStringList{QStringLiteral("Vergi No Bulunamadı!")});
    // Without a number there is nothing to look the buyer up by, so even the user list is not
    // asked for.
    EXPECT_EQ(stub.requests().size(), sonra);
}

} // namespace
