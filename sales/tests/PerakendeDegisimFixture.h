/*
 * Prepares a database and an open exchange screen for each test, on top of HizliSatisTest. SetUp()
 * inserts the cards first and creates the form last; TearDown() drops the form before the base
 * cleans up. Tests then add stored exchanges with degisim(), set counters with sayac(), enter
 * goods with tara(), and read the screen back through metin() and satir().
 */
#pragma once
// The retail exchange tests' start: the till's company copy with accounts, three stock cards
// of two VAT rates, a POS device, a retail customer, a salesperson and a cashier, and the
// exchange screen shown.
#include "pos/tests/HizliSatisFixture.h"

#include "platform/MemTable.h"
#include "sales/PerakendeDegisim.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <memory>

namespace talvo::testing {

// For plain Latin-1 literals only; Turkish text goes through QStringLiteral or fromUtf8, as its
// UTF-8 bytes would be misread here.
inline QString F(const char* s)
{
    return QLatin1String(s);
}

class DegisimTest : public HizliSatisTest {
protected:
    void SetUp() override
    {
        HizliSatisTest::SetUp();
        // A fatal assertion in the base only returns from the base's own SetUp(), so it has to be
        // asked for here before building on a failed start.
        if (HasFatalFailure())
            return;
        // The first element spells out std::pair, which fixes the list's type and lets the others
        // be bare braces.
        for (const auto& [no, ad] : {std::pair{"600.01.00001", "PERAKENDE SATIŞ"}, {"600.01.00002", "MAĞAZA SATIŞ"},
                                     {"100.01.00001", "MERKEZ KASA"}, {"108.01.00001", "GARANTİ POS PORTFÖY"},
                                     {"120.01.00050", "PERAKENDE MÜŞTERİLER"}})
            insert(F("om_kr_hesapplani"), {{F("hesapno"), QLatin1String(no)}, {F("unvan"), QString::fromUtf8(ad)},
                                           {F("flgalt"), 1}, {F("aktif"), 1}});
        // The VAT rate sits on the model card, so a stock card gets its 8 or 18 through the model
        // code passed to stok() below.
        for (const auto& [model, kdv] : {std::pair{"M8", 8.0}, {"M18", 18.0}})
            insert(F("sss_kr_modelkart"), {{F("modelkod"), QLatin1String(model)}, {F("kdv"), kdv}});
        stok(F("A8"), F("8690000000011"), 54, 60, F("M8"));
        stok(F("B8"), F("8690000000028"), 54, 60, F("M8"));
        stok(F("C18"), F("123456789012"), 59, 70, F("M18"));
        // Gives A8 two further prices, so that 49, 54, 60 and 65 all differ and a test can tell
        // which one was picked.
        exec(QStringLiteral("update sss_kr_stokkart set satisfiyat3 = 49, taksitfiyat2 = 65 where stokkod = 'A8'"));
        insert(F("om_kr_kkcihaztanim"), {{F("kartno"), F("001")}, {F("bankano"), 62}, {F("portfoyno"), F("108.01.00001")},
                                         {F("tahsilhesapno"), F("102.01.00001")}});
        insert(F("om_kr_bankalar"), {{F("bankano"), F("62")}, {F("unvan"), QStringLiteral("GARANTİ")}});
        insert(F("om_kr_musteri"), {{F("kartno"), F("000007")}, {F("unvan"), QStringLiteral("AYŞE YILMAZ")}, {F("adres"), QStringLiteral("YENİ ADRES")},
                                    {F("il"), QStringLiteral("İZMİR")}, {F("tcno"), F("11111111110")}});
        insert(F("om_kr_plasiyer"), {{F("id"), F("P1")}, {F("unvan"), QStringLiteral("ALİ SATICI")}});
        insert(F("om_kr_kasiyer"), {{F("id"), F("K1")}, {F("unvan"), QStringLiteral("VELİ KASİYER")}});
        // Set before the form is constructed, so it already holds when the screen opens. An
        // exchange stored for a warehouse other than D1 or D2 lies outside the list.
        dm.SLDepoKartYetki = {F("D1"), F("D2")};
        form = std::make_unique<TFPerakendeDegisim>();
        form->Tag = 261000;
        form->show();
    }
    void TearDown() override
    {
        // The form goes while the base's set-up still stands, since its destructor may still need
        // it.
        form.reset();
        // Shared by all forms of the class, so a replacement put in by one test would carry over
        // to the next unless the real exec() is restored.
        TFPerakendeDegisim::modalGoster = [](QDialog* d) { return d->exec(); };
        HizliSatisTest::TearDown();
    }
    // Matches on tabloadi, so a second call for the same counter overwrites its value instead of
    // adding a row.
    void sayac(const char* ad, qint64 deger)
    {
        exec(QStringLiteral("update or insert into referanslar (tabloadi, referans, aciklama) values (:t, :r, '') "
                            "matching (tabloadi)"),
             {{F("t"), QLatin1String(ad)}, {F("r"), deger}});
    }
    // A stored exchange of the warehouse with one given line of `pesin` and one taken-back line.
    void degisim(qint64 no, const char* depo, double pesin, int silindi = 0, const char* pb = "TL")
    {
        // The customer name and address differ from the card inserted in SetUp(), which shows
        // whether a screen took them from the stored exchange or from the card. Payments are fixed
        // and don't follow pesin.
        insert(F("sss_hr_basperakendedegisim"),
               {{F("id"), QStringLiteral("{G%1}").arg(no)}, {F("hareketno"), no}, {F("depokod"), QLatin1String(depo)},
                {F("tarih"), QDate(2025, 11, 30)}, {F("saat"), QTime(14, 25, 41)}, {F("parabirimi"), QLatin1String(pb)},
                {F("aciklama"), F("eski")}, {F("nakit_kasano"), F("100.01.00001")}, {F("nakit_parabirimi"), F("TL")},
                {F("nakit_tutar"), 2500.0}, {F("kk_islemno"), F("55")}, {F("pos_no"), F("001")}, {F("kktutar"), 200.0},
                {F("kk_islemno2"), F("-")}, {F("kktutar2"), 0.0}, {F("fb_musterikartno"), F("P000007")},
                {F("fb_musteri"), QStringLiteral("AYŞE ESKİ")}, {F("fb_adres"), QStringLiteral("ESKİ ADRES")}, {F("kur1"), 32.0}, {F("kur2"), 35.0},
                {F("kur3"), 40.0}, {F("plasiyerid"), F("P1")}, {F("odemeturu"), 1}, {F("silindi"), silindi}});
        // With pesin 49 the two pieces give tutar 98, beside tutar2 120 from the fixed price of
        // 60.
        insert(F("sss_hr_detperakendedegisim"),
               {{F("hareketno"), no}, {F("sirano"), 1}, {F("stokkod"), F("A8")}, {F("miktar"), 2.0},
                {F("bcode"), pesin}, {F("bcode2"), 60.0}, {F("tutar"), 2 * pesin}, {F("tutar2"), 120.0},
                {F("parabirimi"), QLatin1String(pb)}});
        // Stays in TL whatever pb says, and its sirano is 21 although it is the only line on this
        // side.
        insert(F("sss_hr_detperakendeiade"), {{F("id"), QStringLiteral("{G%1}").arg(no)}, {F("hareketno"), no},
                                              {F("sirano"), 21}, {F("stokkod"), F("C18")}, {F("miktar"), 1.0},
                                              {F("bcode"), 59.0}, {F("tutar"), 59.0}, {F("parabirimi"), F("TL")}});
    }
    // The label must exist under that object name, as the result of findChild is used unchecked.
    QString metin(const char* ad) { return form->findChild<QLabel*>(QLatin1String(ad))->text(); }
    QVariant satir(int taraf, int r, const char* alan) { return form->taraf(taraf).value(r, QLatin1String(alan)); }
    // Enter is sent to the quantity field, not the barcode field. sendEvent delivers it at once,
    // so the handlers have run when this returns and a test can check the result on its next line.
    void tara(QLineEdit* barkod, QLineEdit* miktar, const QString& kod)
    {
        barkod->setText(kod);
        miktar->setFocus();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(miktar, &enter);
    }

    std::unique_ptr<TFPerakendeDegisim> form;
};

} // namespace talvo::testing
