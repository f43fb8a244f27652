/*
 * Lets a test assemble a despatch, save it through a document controller and read the outcome back
 * from the database. SetUp opens the data module on the prepared installation and builds the
 * controller in belge; satir and sevk make up the document, kaydet saves it, red turns a refusal
 * into its text, and deger and say query what was stored. The overloads without a controller use
 * belge, the others take one that the test has made.
 */
#pragma once
// The terminal documents' tests: the document fixture on the stock documents' installation
// (user ayse, no negative-stock checks), a document controller of the despatch, and a lookup
// dialog answering as told.
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "store_terminal/Dm.h"
#include "store_terminal/TerminalBelgesi.h"
#include "store_terminal/tests/BelgeVerisi.h"

#include <QDate>
#include <QWidget>
#include <memory>

namespace kaspo::testing {

// The lookup dialog answering with `degerler` (empty: closed without a pick).
struct SahteArama : talvo::TDm::ArabulPencere {
    QWidget w;
    talvo::GridView izgara;
    QStringList degerler;
    talvo::GridView* aramaIzgarasi() override { return &izgara; }
    QWidget* pencere() override { return &w; }
    void AramaHazirla(int, const QString&, bool) override {}
    talvo::TDm::ArabulSonuc Goster(const QString&, const QStringList&, const QString&, const QString&) override
    {
        return {!degerler.isEmpty(), 0, degerler};
    }
};

class BelgeTest : public TerminalTest {
protected:
    void SetUp() override
    {
        // The base fixture creates the installation, so it runs first. The rows go in before ac()
        // opens dm on them, and the user and the zeroed levels are in place before the controller
        // is built on dm.
        TerminalTest::SetUp();
        belgeVerisiEkle(*kurulum);
        ac();
        dm->glbKullaniciAdi = QStringLiteral("ayse");
        for (int* seviye : {&dm->FLGSTOKEKSIGENEL, &dm->FLGPARTIEKSIGENEL, &dm->FLGBARKODEKSIGENEL, &dm->FLGSTOKEKSIDEPO,
                            &dm->FLGPARTIEKSIDEPO, &dm->FLGBARKODEKSIDEPO})
            *seviye = 0;
        belge = std::make_unique<TerminalBelgesi>(*dm, sevkTuru());
    }
    void TearDown() override
    {
        // The controller was built on *dm, so it goes before the base fixture takes its own
        // objects down.
        belge.reset();
        TerminalTest::TearDown();
    }
    QVariant deger(const QString& sql) { return kurulum->deger(sql); }
    static talvo::StokSatiri satir(int sira, const char* renk, const char* beden, double miktar, const QString& depo = {})
    {
        talvo::StokSatiri s;
        s.siraNo = sira;
        s.stokKod = kartKodu(renk, beden);
        s.barkodNo = kartBarkodu(renk, beden);
        s.modelKod = QStringLiteral("KZK");
        s.miktar = miktar;
        // Without a warehouse argument the key is still inserted, with a null string; the header's
        // warehouse comes from sevk instead.
        s.ek.insert(QStringLiteral("depokod"), depo);
        return s;
    }
    static talvo::StokBelgesi sevk(QList<talvo::StokSatiri> satirlar, const QString& depo = QStringLiteral("W1"))
    {
        talvo::StokBelgesi b;
        b.hesapNo = QStringLiteral("M0001");
        b.depoKod = depo;
        b.paraBirimi = QStringLiteral("EUR");
        b.ekBaslik.insert(QStringLiteral("musteritemsilci"), QStringLiteral("Ali Temsilci"));
        b.satirlar = std::move(satirlar);
        return b;
    }
    // a save of the despatch's controller or of the one named, today at 10:20:30
    qint64 kaydet(talvo::StokBelgesi& b, bool yeni = true) { return kaydet(*belge, b, yeni); }
    qint64 kaydet(TerminalBelgesi& ile, talvo::StokBelgesi& b, bool yeni = true)
    {
        return ile.kaydet(b, yeni, talvo::fmt::dateToStr(QDate::currentDate()), QStringLiteral("10:20:30"));
    }
    // what a refused save said (empty: it went through)
    QString red(talvo::StokBelgesi b, bool yeni = true) { return red(*belge, std::move(b), yeni); }
    // The document is taken by value, so whatever a save writes into it stays out of the caller's
    // copy; kaydet takes a reference and lets the caller see it.
    QString red(TerminalBelgesi& ile, talvo::StokBelgesi b, bool yeni = true)
    {
        try {
            kaydet(ile, b, yeni);
            return {};
        } catch (const talvo::StokRed& r) {
            // A StokRed carries its own text. An Abort is silent, its message having gone to the
            // dialogs already, so that text is read from there.
            return r.message();
        } catch (const talvo::Abort&) {
            return dialogs->lastShown();
        }
    }
    QString say(const QString& sql) { return deger(sql).toString(); }
    void depoYetkisi(const char* kullanici, const char* depo)
    {
        kurulum->calistir(QStringLiteral("insert into kartyetkileri (tip, kartno, kullaniciadi, yetki) values ('DEPO', :d, :k, 1)"),
                          {{QStringLiteral("d"), QLatin1String(depo)}, {QStringLiteral("k"), QLatin1String(kullanici)}});
    }

    std::unique_ptr<TerminalBelgesi> belge;
};

} // namespace kaspo::testing
