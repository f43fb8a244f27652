// The sales return offscreen: opening from the registry, a new return's presets, the
// scanning path with its quantity key, the barcode column's readings, the list pricing of the
// return, and loading, moving and the change mode's refusals.
#include "platform/Database.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "products/EskiFiyatMessageBox.h"
#include "products/FiyatListesiSecim.h"
#include "products/NitelikOrtak.h"
#include "shell/BaseForm.h"
#include "stock/movements/StokSatirAlicisi.h"
#include "store_terminal/Ekranlar.h"
#include "store_terminal/SatisEkranlari.h"
#include "store_terminal/SatisFiyatListesi.h"
#include "store_terminal/SatisSatirGirisi.h"
#include "store_terminal/TFG.h"
#include "store_terminal/tests/BelgeVerisi.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QToolButton>
#include <functional>

using namespace kaspo;
using namespace kaspo::testing;

namespace {

// The expected messages and some texts hold Turkish letters outside Latin-1, so the literals are
// decoded as UTF-8.
QString L(const char* s)
{
    return QString::fromUtf8(s);
}

// Fixture for the return's tests. The base class supplies kurulum, which runs SQL directly, dm,
// the data module the screens use, and dialogs, which records the messages shown. The helpers
// write stored returns, start a new one and press the quantity key.
class SatisIadeTest : public TerminalTest {
protected:
    void SetUp() override
    {
        TerminalTest::SetUp();
        belgeVerisiEkle(*kurulum);
        kurulum->calistir(L("insert into yetkiler (kullaniciadi, formno, yetki, ekleme, duzeltme) values "
                            "('ayse', 230500, '1', '1', '1')"));
        // W3 is left out on purpose: returns stored there must stay out of reach when moving or
        // loading, and typing it as the warehouse must refuse the save.
        for (const char* depo : {"W1", "W2"})
            kurulum->calistir(L("insert into kartyetkileri (tip, kartno, kullaniciadi, yetki) values ('DEPO', :d, 'ayse', 1)"),
                              {{L("d"), L(depo)}});
        // RED S gets 2 pieces per series, so the quantity key turns 3 into 6 pieces for it. RED M
        // is left as it is and gives 1 piece for 1, which lets the tests tell the two cards apart
        // by quantity.
        kurulum->calistir(L("update sss_kr_stokkart set seriadet = 2 where stokkod = 'KZK-RED-S'"));
        ac();
        dm->glbKullaniciAdi = L("ayse");
        dm->AcilisTarih = talvo::fmt::dateToStr(TDm::GetSqlDate());
        // Differs from the 2 of RED S, so a quantity of 4 shows that a line was filled from this
        // general setting and not from a card's own.
        dm->SeriAdet = 4;
        dm->DefaultKdvOran = 18;
        // The new return's account comes from here. The tests that save never type one, and the
        // stored header is still expected to carry M0001.
        dm->varsayilanmusteri = L("M0001");
        dm->varsayilanpb = 0;
        // "Ekle" takes the warehouse from this setting; the save later writes warehouse and
        // currency back under the same section.
        talvo::IniFile(talvo::formsIniPath()).writeString(L("SatisIade"), L("DepoKod"), L("W1"));
    }
    // A return as another program, another screen or this one wrote it.
    void iade(qint64 no, const char* depo, int kayitForm = kSatisIadeYazarIsareti, qint64 link = 0, int silindi = 0)
    {
        // The id is the same for every return written here, so when several are stored only
        // hareketno tells their lines apart.
        kurulum->calistir(L("insert into sss_hr_bassevkiade (id, hareketno, depokod, carino, tarih, saat, parabirimi, "
                            "kayit_form, silindi, link_faturasistemno, kur1, kur2, magaza_kod, musteritemsilci) values "
                            "('{ID-9}', :n, :d, 'M0001', current_date, '10:20:30', 'TL', :k, :s, :l, 30, 33, 'MG1', 'Ali')"),
                          {{L("n"), no}, {L("d"), L(depo)}, {L("k"), kayitForm}, {L("s"), silindi}, {L("l"), link}});
        // The figures agree with each other: (15 + 60) × 2 = 150, VAT on the invoiced part 2 × 60
        // × 18 % = 21.6, together 171.6. Line number 3 instead of 1 lets a test see that new lines
        // go on from the highest stored number.
        kurulum->calistir(L("insert into sss_hr_detsevkiade (id, hareketno, sirano, stokkod, barkodno, miktar, listefiyat, "
                            "bcode, birimfiyat, tutar, kdvoran, kdvtutar, toptutar, parabirimi) values ('{ID-9}', :n, 3, "
                            "'KZK-RED-M', :b, 2, 80, 15, 60, 150, 18, 21.6, 171.6, 'TL')"),
                          {{L("n"), no}, {L("b"), kartBarkodu("RED", "M")}});
    }
    // "Ekle" on the shown return, in the currency of the box's item `pb`.
    static void ekle(TFSatisIade& f, int pb)
    {
        f.show();
        f.BtnEkleClick();
        // Index 0 is TL and 2 is EUR. No popup is opened here, so the handler that normally runs
        // when it closes is called by hand.
        f.CbParaBirimi->setCurrentIndex(pb);
        f.CbParaBirimiPropertiesCloseUp();
    }
    // today's buying rates as the data module reads them again at the save
    void alisKurlari(double usd, double eur)
    {
        // This is a plain update: it changes today's rows where they exist and adds none, so the
        // base data must already hold a rate for today. Table and data module get the same values,
        // so reading the rates again changes nothing.
        for (const auto& [pb, kur] : {std::pair{"USD", usd}, std::pair{"EUR", eur}})
            kurulum->calistir(L("update kurlar set aliskur = :k where parabirimi = :p and tarih = current_date"),
                              {{L("k"), kur}, {L("p"), L(pb)}});
        dm->KurAlisUsd = usd;
        dm->KurAlisEur = eur;
    }
    // The code has to be set before the quantity, because a complete code puts "1" into the
    // quantity box and would overwrite a value written earlier. sendEvent delivers the key at
    // once, so lines and messages can be checked as soon as this returns.
    void miktarTusu(TFSatisIade& f, const QString& kod, const QString& miktar, Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        f.EdtBarkodNo->setText(kod);
        f.EdtMiktar->setText(miktar);
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Down, mod);
        QApplication::sendEvent(f.EdtMiktar, &e);
    }
    QString satir(const TFSatisIade& f, int r, const char* alan) const { return f.mtSatis->value(r, L(alan)).toString(); }
    // An unset field also reads as 0 here, so an expected 0 does not tell an empty value from a
    // stored zero.
    double sayi(const TFSatisIade& f, int r, const char* alan) const { return f.mtSatis->value(r, L(alan)).toDouble(); }
};

} // namespace

// The return opens from the registry under its own number with its controls and without the
// sales slip's country, order, added VAT, discount and check boxes; it asks nothing.
TEST_F(SatisIadeTest, TheReturnOpensFromTheRegistryAndCloses)
{
    // The registry has to be filled first, since ekranAc finds the screen by its class name.
    ekranlariKaydet();
    QString ad;
    int tag = 0;
    bool buyuk = false;
    QStringList eksik, fazla;
    // The window is examined while it is open and the findings are copied into locals, so the
    // checks further down do not touch a form that has already been closed.
    acilinca([&](QWidget* w) {
        ad = w->objectName();
        tag = talvo::tagOf(w);
        buyuk = w->windowState().testFlag(Qt::WindowMaximized);
        for (const char* c : {"EdtHareketNo", "EdtTarih", "EdtSaat", "CbParaBirimi", "EdtDepoKod", "EdtAciklama", "EdtCariNo",
                              "EdtCariUnvan", "EdtMT", "EdtBarkodNo", "EdtMiktar", "lbMiktar", "lbTutar", "lbKdvTutar",
                              "lbTopTutar", "cxButton1", "TopluFiyatGirisi", "BtnUrunEkle", "BtnEskiFiyat", "pmUrunEkle",
                              "StokKartndan1", "DepoMevcutundan1", "dbgTVSatis"})
            if (!w->findChild<QObject*>(L(c)))
                eksik << L(c);
        for (const char* c : {"cbUlke", "EdtSipNo", "Ed_EklenecekKdv", "EdtIskonto", "ChbModel", "ChbSeriAdet", "chbDepo",
                              "BtnBirlestir", "PageControl1"})
            if (w->findChild<QObject*>(L(c)))
                fazla << L(c);
        // Closing from inside the callback puts the closing under test too: the check for an empty
        // dialog list at the end covers both opening and closing without a question.
        w->close();
    });
    ekranAc(L("kaspo::TFSatisIade"), kSatisIadeFormNo);
    EXPECT_EQ(ad, L("FSatisIade"));
    EXPECT_EQ(tag, kSatisIadeFormNo);
    EXPECT_TRUE(buyuk);
    EXPECT_TRUE(eksik.isEmpty()) << eksik.join(u',').toStdString();
    EXPECT_TRUE(fazla.isEmpty()) << fazla.join(u',').toStdString();
    EXPECT_TRUE(dialogs->shown().isEmpty()) << dialogs->shown().join(u'|').toStdString();
}

// "Ekle": the next number of the receipts' counter, the return's warehouse, the currency by
// varsayilanpb and then the account's; the barcode box moves on at a complete code only (a
// "868" code at its 13th character); the quantity key's paths and its bad input.
TEST_F(SatisIadeTest, TheScanningPathAndItsQuantityKey)
{
    // The two counters stand at different values, so 42 proves that the receipts' counter was
    // used; the other one would have given 8.
    for (const auto& [ad, no] : {std::pair{"MalGirisHareketNo", 41}, std::pair{"SevkHareketNo", 7}})
        kurulum->calistir(L("update or insert into referanslar (tabloadi, referans) values (:a, :n) matching (tabloadi)"),
                          {{L("a"), L(ad)}, {L("n"), no}});
    TFSatisIade f;
    f.show();
    f.BtnEkleClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    EXPECT_EQ(f.EdtHareketNo->text(), L("42"));
    EXPECT_EQ(f.EdtDepoKod->text(), L("W1"));
    EXPECT_EQ(f.CbParaBirimi->currentText(), L("EUR")) << "the account's currency after varsayilanpb";
    EXPECT_FALSE(f.giris().TamKdv);
    ASSERT_EQ(f.mtSatis->rowCount(), 1) << "one empty line";
    // Posting an untouched line succeeds and yet removes it. Other tests call postRow right after
    // "Ekle" for the same reason, to start from an empty table.
    EXPECT_TRUE(f.dbgTVSatis->postRow());
    EXPECT_EQ(f.mtSatis->rowCount(), 0) << "left untouched it goes";
    // Back from the account's EUR to TL, which the lines scanned below are expected to carry.
    f.CbParaBirimi->setCurrentIndex(0);

    struct Tamam {
        QString kod;
        bool tamam;
    } const tamamlar[] = {
        {kartBarkodu("BLUE", "L").left(12), false},   // "868", 12 characters
        {kartBarkodu("BLUE", "L"), true},
        {kartBarkodu("RED", "S").left(11), false},
        {kartBarkodu("RED", "S"), true},
    };
    // The "1" appearing in the quantity box is the visible sign that the code counted as complete.
    // The box is cleared each time, otherwise the "1" of one code would make the next incomplete
    // one look accepted.
    for (const Tamam& t : tamamlar) {
        f.EdtMiktar->clear();
        f.EdtBarkodNo->setText(t.kod);
        EXPECT_EQ(f.EdtMiktar->text(), t.tamam ? L("1") : QString()) << t.kod.toStdString();
    }

    // The cases run on one screen without clearing the table, so satirlar is a running count and
    // the order matters: the refused entries leave it at 0, the card makes it 1 and the assortment
    // code adds two more.
    struct Tus {
        const char* ad;
        QString kod, miktar;
        Qt::KeyboardModifiers mod;
        int satirlar;          // lines afterwards
        QString mesaj;
    } const tuslar[] = {
        {"letters", kartBarkodu("RED", "S"), L("2a"), Qt::NoModifier, 0, L("Miktar Geçerli Değil!")},
        {"a point", kartBarkodu("RED", "S"), L("2.5"), Qt::NoModifier, 0, L("Miktar Geçerli Değil!")},
        {"zero", kartBarkodu("RED", "S"), L("0"), Qt::NoModifier, 0, {}},
        {"Alt alone", kartBarkodu("RED", "S"), L("3"), Qt::AltModifier, 0, {}},
        {"no card", L("2999999999999"), L("1"), Qt::NoModifier, 0, L("Girilen Kod Geçerli Değil!")},
        {"a card, 3 series of 2", kartBarkodu("RED", "S"), L("3"), Qt::NoModifier, 1, {}},
        {"a card assortment code of two cards", kKartAsortisi, L("2"), Qt::NoModifier, 3, {}},
    };
    // A bad quantity and an unknown code each give one message, while zero and the key with Alt do
    // nothing and stay silent. The recorded messages are cleared before each key so that they can
    // be compared as a whole.
    for (const Tus& t : tuslar) {
        dialogs->clearShown();
        miktarTusu(f, t.kod, t.miktar, t.mod);
        EXPECT_EQ(f.mtSatis->rowCount(), t.satirlar) << t.ad;
        EXPECT_EQ(dialogs->shown(), t.mesaj.isEmpty() ? QStringList{} : QStringList{t.mesaj}) << t.ad;
    }
    ASSERT_EQ(f.mtSatis->rowCount(), 3);
    // After a successful entry both boxes are empty again, ready for the next scan.
    EXPECT_TRUE(f.EdtBarkodNo->text().isEmpty());
    EXPECT_TRUE(f.EdtMiktar->text().isEmpty());
    EXPECT_EQ(satir(f, 0, "StokKod"), kartKodu("RED", "S"));
    EXPECT_DOUBLE_EQ(sayi(f, 0, "Miktar"), 6);
    EXPECT_EQ(satir(f, 1, "StokKod"), kartKodu("BLUE", "M"));
    EXPECT_EQ(satir(f, 2, "StokKod"), kartKodu("BLUE", "S"));
    // The numbers run 1, 2, 3 although an untouched line was dropped and several entries were
    // refused before, so none of those used up a number.
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(f.mtSatis->value(r, L("SiraNo")).toInt(), r + 1);
        EXPECT_EQ(satir(f, r, "ParaBirimi"), L("TL"));
        EXPECT_DOUBLE_EQ(sayi(f, r, "BCode"), 0) << "a return's line is priced by hand or from a list";
        EXPECT_DOUBLE_EQ(sayi(f, r, "KdvOran"), 18);
    }
    EXPECT_DOUBLE_EQ(sayi(f, 1, "Miktar"), 2) << "the card's pieces per series × the quantity";
    // 3 series of 2 for RED S make 6, and the assortment code at quantity 2 adds 2 for each of its
    // two cards: 6 + 2 + 2 = 10.
    EXPECT_EQ(f.lbMiktar->text(), L("10"));

    // a hand-typed price: quantity × price, VAT on the invoice part, discount against a list price
    f.mtSatis->setValue(0, L("BCode"), 75.0);
    // BCode is the full price and BirimFiyat the part of it that is invoiced. The amount uses the
    // full 75, 6 × 75 = 450, and the VAT only the 60, 6 × 60 × 18 % = 64.8. The empty list price
    // was filled with 75 by the first entry.
    f.mtSatis->setValue(0, L("BirimFiyat"), 60.0);
    EXPECT_DOUBLE_EQ(sayi(f, 0, "Tutar"), 450);
    EXPECT_DOUBLE_EQ(sayi(f, 0, "ListeFiyat"), 75);
    EXPECT_NEAR(sayi(f, 0, "KdvTutar"), 6 * 60 * 0.18, 1e-9);
    // Against a list price of 100 the 75 is a discount of 25, which is also 25 %. The label still
    // shows 450 because the other two lines have no price yet.
    f.mtSatis->setValue(0, L("ListeFiyat"), 100.0);
    EXPECT_DOUBLE_EQ(sayi(f, 0, "IskTutar"), 25);
    EXPECT_DOUBLE_EQ(sayi(f, 0, "Iskonto"), 25);
    EXPECT_DOUBLE_EQ(sayi(f, 0, "Tutar"), 450) << "a list price moves only the discount";
    EXPECT_EQ(f.lbTutar->text(), L("450,00"));
}

// The barcode column: a card's barcode fills the line at SeriAdet pieces with prices 0 and
// the default VAT rate; an assortment and a serial code replace it by their lines (VAT rate
// the default one); an unknown serial code removes it silently, another unknown code with
// the message; a line whose code names no card is not posted.
TEST_F(SatisIadeTest, TheBarcodeColumnReadsWhereTheCodeWasTyped)
{
    TFSatisIade f;
    f.show();
    f.BtnEkleClick();
    // Drops the empty line that "Ekle" put in, so each case below works with exactly the line it
    // inserts.
    f.dbgTVSatis->postRow();
    struct Sutun {
        const char* ad;
        QString kod;
        QStringList stoklar;
        QList<double> miktarlar;
        bool mesaj;
    } const sutunlar[] = {
        {"a card", kartBarkodu("RED", "L"), {kartKodu("RED", "L")}, {4}, false},
        {"an assortment", kAsortiBarkodu, {kartKodu("RED", "L"), kartKodu("RED", "S")}, {1, 2}, false},
        {"a serial code", kSeriBarkodu, {kartKodu("RED", "M")}, {8}, false},
        {"an unknown serial code", L("599999999999"), {}, {}, false},
        {"a card assortment code", kKartAsortisi, {kartKodu("BLUE", "M"), kartKodu("BLUE", "S")}, {1, 1}, false},
        {"no card", L("2999999999999"), {}, {}, true},
    };
    for (const Sutun& s : sutunlar) {
        SCOPED_TRACE(s.ad);
        f.mtSatis->clear();
        // Clearing the table does not by itself put the numbering back to its start, so the last
        // number is reset as well and the next line is expected to get 1 again.
        f.giris().SonSiraNo = 0;
        dialogs->clearShown();
        const int r = f.dbgTVSatis->insertRow();
        ASSERT_EQ(r, 0);
        EXPECT_EQ(f.mtSatis->value(r, L("SiraNo")).toInt(), 1);
        f.mtSatis->setValue(r, L("BarkodNo"), s.kod);
        // Lets work posted to the event loop finish before the table is read, since one typed code
        // can lead to its own line being replaced by several.
        QApplication::processEvents();
        QStringList stoklar;
        QList<double> miktarlar;
        // Sorting by stock code makes the comparison independent of the order in which an
        // assortment's sizes were written; the expected lists are in that same order.
        f.mtSatis->sort(L("StokKod"));
        for (int i = 0; i < f.mtSatis->rowCount(); ++i) {
            stoklar << satir(f, i, "StokKod");
            miktarlar << sayi(f, i, "Miktar");
            // For the two unknown codes the table is empty and this loop does not run, so those
            // cases rest on the empty lists and the message.
            EXPECT_DOUBLE_EQ(sayi(f, i, "KdvOran"), 18);
            EXPECT_DOUBLE_EQ(sayi(f, i, "BCode"), 0);
        }
        EXPECT_EQ(stoklar, s.stoklar);
        EXPECT_EQ(miktarlar, s.miktarlar);
        EXPECT_EQ(dialogs->shown(), s.mesaj ? QStringList{L("Girilen Kod Geçerli Değil!")} : QStringList{});
    }

    f.mtSatis->clear();
    const int r = f.dbgTVSatis->insertRow();
    ASSERT_GE(r, 0);
    f.mtSatis->setValue(r, L("StokKod"), L("YOK-KART"));
    // With a stock code and a quantity the line no longer counts as untouched. Posting therefore
    // refuses it and keeps it, instead of dropping it without a word.
    f.mtSatis->setValue(r, L("Miktar"), 2.0);
    dialogs->clearShown();
    EXPECT_FALSE(f.dbgTVSatis->postRow());
    EXPECT_EQ(dialogs->shown(), QStringList{L("Girilen Kod Geçerli Değil!")});
    EXPECT_EQ(f.mtSatis->rowCount(), 1) << "the line stays in edit";
}

// The return's list pricing: the column of its currency unconverted, the default VAT rate, the
// discounts cascaded; a discount below the invoice part zeroes that line and stops the pass.
TEST_F(SatisIadeTest, TheReturnsListPricing)
{
    kurulum->calistir(L("insert into sss_pr_basfiyatliste (listeno, aciklama, parabirimi) values (1, 'Mağaza', 'USD')"));
    // The TL price is held in two parts: tl1 70 is the invoice part and 70 + 30 = 100 the list
    // price. The list's VAT rate of 8 differs from the default 18, so the result shows which of
    // them was taken.
    for (const char* kod : {"KZK-RED-S", "KZK-RED-M"})
        kurulum->calistir(L("insert into sss_pr_detfiyatliste (listeno, kod, tl1, tl2, usd, eur, kdvoran) values "
                            "(1, :k, 70, 30, 5, 4, 8)"),
                          {{L("k"), L(kod)}});
    // The rates are applied one after the other: 10 and 10 turn 100 into 90 and then 81, a
    // discount of 19 and not 20. At 35 the price would be 65, below the invoice part of 70, so the
    // line falls to zeros. The USD column has no invoice part, hence 5 less 20 % = 4 with
    // BirimFiyat and VAT at 0.
    struct Fiyat {
        const char* ad;
        const char* pb;
        IskontoOranlari oranlar;
        double liste, bcode, birim, iskonto;
        bool red;
        bool tamKdv;
    } const fiyatlar[] = {
        {"TL at 20", "TL", {20, 0, 0, 0}, 100, 80, 70, 20, false, false},
        {"TL at 10 and 10", "TL", {10, 10, 0, 0}, 100, 81, 70, 19, false, false},
        {"TL at 35: below the invoice part", "TL", {35, 0, 0, 0}, 0, 0, 0, 0, true, false},
        {"USD unconverted, no VAT", "USD", {20, 0, 0, 0}, 5, 4, 0, 20, false, false},
    };
    for (const Fiyat& p : fiyatlar) {
        SCOPED_TRACE(p.ad);
        talvo::MemTable mt;
        satisSatirAlanlari(mt);
        for (const char* kod : {"KZK-RED-M", "KZK-RED-S"}) {
            const int r = mt.appendRow(QVariantList{});
            // Row 0 gets number 2 and row 1 number 1, so the rows lie in reverse order and the
            // pass has to sort them before it prices.
            mt.setValue(r, L("SiraNo"), 2 - r);
            mt.setValue(r, L("StokKod"), L(kod));
            mt.setValue(r, L("Miktar"), 2.0);
            // An earlier price of 9 marks a line the pass did not reach: after the refusal the
            // second line must still show it, while the refused line itself goes to 0.
            mt.setValue(r, L("BCode"), 9.0);
        }
        dialogs->clearShown();
        // tamKdv goes in as true and must come back false. The call returns true in the refused
        // case as well, so its result does not tell whether every line was priced.
        bool autoEdit = false, tamKdv = true;
        FiyatListesiSecimi secim;
        secim.ListeNo = 1;
        secim.Oranlar = p.oranlar;
        EXPECT_TRUE(iadeFiyatListesi(*dm, mt, secim, L(p.pb), autoEdit, tamKdv));
        EXPECT_FALSE(autoEdit);
        EXPECT_EQ(mt.value(0, L("StokKod")).toString(), L("KZK-RED-S")) << "sorted by SiraNo";
        const SatirTutari s = satirOku(mt, 0);
        EXPECT_DOUBLE_EQ(s.ListeFiyat, p.liste);
        EXPECT_NEAR(s.BCode, p.bcode, 1e-9);
        EXPECT_DOUBLE_EQ(s.BirimFiyat, p.birim);
        EXPECT_NEAR(s.Iskonto, p.iskonto, 1e-9);
        EXPECT_DOUBLE_EQ(s.KdvOran, 18) << "the default rate, not the list's";
        // For the first case this is 2 × 80 = 160 and a VAT of 2 × 70 × 18 % = 25.2.
        EXPECT_NEAR(s.Tutar, 2 * p.bcode, 1e-9);
        EXPECT_NEAR(s.KdvTutar, 2 * p.birim * 0.18, 1e-9);
        EXPECT_EQ(tamKdv, p.tamKdv);
        const SatirTutari sonraki = satirOku(mt, 1);
        EXPECT_DOUBLE_EQ(sonraki.BCode, p.red ? 9 : p.bcode) << "after a refusal later lines stay unpriced";
        EXPECT_EQ(dialogs->shown(), p.red ? QStringList{L("Yapılan İskonto Fatura BirimFiyatından Fazla Devam Edilemez!")}
                                          : QStringList{});
    }

    // on the screen: the picker starts without the account's rates
    kurulum->calistir(L("update om_kr_mskart set iskontooran = 15 where kartno = '0001'"));
    // The picker works with the user's own rights, so ayse is given list 1 before the screen opens
    // it.
    kurulum->calistir(L("insert into kartyetkileri (tip, kartno, kullaniciadi, yetki) values ('FIYATLISTESI', '1', 'ayse', 1)"));
    TFSatisIade f;
    ekle(f, 0);
    miktarTusu(f, kartBarkodu("RED", "M"), L("1"));
    ASSERT_EQ(f.mtSatis->rowCount(), 1);
    // Starts at a value no discount rate has, so a picker that did not open cannot pass for one
    // that opened with 0.
    double oran = -1;
    // The callback has to be in place before cxButton1Click, which opens the picker. It reads the
    // preset rate first and then accepts with the list as offered.
    acilinca([&](QWidget* w) {
        auto* secim = qobject_cast<talvo::TFrmFiyatListesiSecim*>(w);
        ASSERT_NE(secim, nullptr);
        oran = secim->ed_IskontoOran->value();
        secim->BtnYazdirClick();
    });
    f.cxButton1Click();
    EXPECT_DOUBLE_EQ(oran, 0);
    EXPECT_DOUBLE_EQ(sayi(f, 0, "ListeFiyat"), 100);
    // One piece at the full list price: 100 plus 70 × 18 % = 12.6. The account's 15 % would have
    // brought the price down to 85.
    EXPECT_EQ(f.lbTopTutar->text(), L("112,60"));
    EXPECT_EQ(f.SecilenListeNo, L("1"));
}

// Loading and moving: a deleted return is skipped and empties the screen, a stored line shows
// BCode = bcode + birimfiyat; "Değiştir" refuses another program's return, an invoiced one and
// one past the integration days, and changes the terminal's own without writing.
TEST_F(SatisIadeTest, LoadingMovingAndTheChangeModesRefusals)
{
    iade(1, "W1", 230500);                       // the main program's priced return
    iade(2, "W1", kSatisIadeYazarIsareti, 9);    // invoiced
    iade(3, "W1", kSatisIadeYazarIsareti, 0, 1); // deleted
    iade(4, "W3");                               // outside ayse's warehouses
    iade(5, "W2");
    TFSatisIade f;
    f.show();
    // The last return ayse may see is number 5 in W2.
    f.Gezin(Yon::Son);
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(f.EdtHareketNo->text(), L("5"));
    ASSERT_EQ(f.mtSatis->rowCount(), 1);
    // Stored apart as 15 and 60, the price shows as their sum 75, while BirimFiyat keeps the 60.
    EXPECT_DOUBLE_EQ(sayi(f, 0, "BCode"), 75);
    EXPECT_DOUBLE_EQ(sayi(f, 0, "BirimFiyat"), 60);
    EXPECT_EQ(f.EdtMT->text(), L("Ali"));
    EXPECT_EQ(f.GuidStr, L("{ID-9}"));
    EXPECT_DOUBLE_EQ(f.IslemKurEur, 33);
    EXPECT_EQ(f.lbTopTutar->text(), L("171,60"));
    // Going back from 5 passes over two returns, 4 because of its warehouse W3 and 3 because it is
    // deleted, and stops at 2.
    f.Gezin(Yon::Onceki);
    EXPECT_EQ(f.EdtHareketNo->text(), L("2")) << "the deleted return is skipped";

    struct Red {
        qint64 no;
        QString mesaj;
    } const redler[] = {
        {1, L("Bu iade satış iade ekranında yazılmadı; değiştirilemez.")},
        {2, L("Faturalanmış Hareketlerde İşlem Yapılamaz!")},
    };
    for (const Red& r : redler) {
        // The invoiced return and the foreign one can both be loaded and looked at; only the step
        // into change mode is refused, and the screen stays in browsing.
        f.KayitOku(r.no);
        ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat);
        dialogs->clearShown();
        f.BtnDegistirClick();
        EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat) << r.no;
        EXPECT_EQ(dialogs->shown(), QStringList{r.mesaj}) << r.no;
    }
    f.KayitOku(3);
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Bos) << "a deleted return is not shown";

    f.KayitOku(5);
    dm->FlgEntegreGun = 1;
    // The return is moved to yesterday with the limit at one day and then loaded again, so that
    // the screen holds the new date when "Değiştir" tests it.
    kurulum->calistir(L("update sss_hr_bassevkiade set tarih = dateadd(-1 day to current_date) where hareketno = 5"));
    f.KayitOku(5);
    dialogs->clearShown();
    f.BtnDegistirClick();
    EXPECT_EQ(dialogs->shown(), QStringList{L("Entegre Tarihi Geçmiş Kayıtlarda Değişiklik Yapılamaz!")});
    // With the setting at 0 the same return of yesterday can be changed, so the refusal came from
    // the day limit and nothing else.
    dm->FlgEntegreGun = 0;
    f.BtnDegistirClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Degistir);
    // Change mode holds no transaction while the user types, so other connections can alter the
    // same return in the meantime.
    EXPECT_FALSE(dm->DbWrite.inTransaction());
    const int r = f.dbgTVSatis->insertRow();
    ASSERT_GE(r, 0);
    EXPECT_EQ(f.mtSatis->value(r, L("SiraNo")).toInt(), 4) << "after the highest number loaded";

    f.BtnEkleClick();
    f.EdtHareketNo->setText(L("4"));
    f.EdtHareketNoExit();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle) << "outside the user's warehouses: not found";
    // The failed lookup puts the new return's own number back. It is 1 although numbers up to 5
    // are stored, because it comes from the counter, which the directly inserted returns did not
    // move.
    EXPECT_EQ(f.EdtHareketNo->text(), L("1"));
}

// "TFG" of the kind "SatisIade" writes the model's price into every line of the model, and
// "Eski Fiyatlar" offers the account's earlier sale prices of the line's stock code in the
// return's currency only.
TEST_F(SatisIadeTest, BulkPricesAndOldPricesOnTheReturn)
{
    // The last value is the full price. It is stored as birimfiyat 10 plus the rest in bcode, so
    // the TL sale holds 10 + 2 and the EUR one 10 + 89.
    for (const auto& [no, pb, bcode] : {std::tuple{1, "TL", 12.0}, std::tuple{2, "EUR", 99.0}}) {
        kurulum->calistir(L("insert into sss_hr_bassevk (id, hareketno, tarih, carino, parabirimi, silindi) "
                            "values (:id, :n, current_date, 'M0001', :p, 0)"),
                          {{L("id"), QString::number(no)}, {L("n"), no}, {L("p"), L(pb)}});
        kurulum->calistir(L("insert into sss_hr_detsevk (id, hareketno, sirano, stokkod, miktar, birimfiyat, bcode) "
                            "values (:id, :n, 1, 'KZK-RED-M', 1, 10, :b)"),
                          {{L("id"), QString::number(no)}, {L("n"), no}, {L("b"), bcode - 10}});
    }
    TFSatisIade f;
    ekle(f, 0);
    miktarTusu(f, kartBarkodu("RED", "M"), L("1"));
    miktarTusu(f, kartBarkodu("RED", "S"), L("1"));
    ASSERT_EQ(f.mtSatis->rowCount(), 2);

    QString tip;
    {
        // The hook that shows modal dialogs is replaced, so nothing blocks: the replacement types
        // 25 into the first model row and presses OK itself. The 0 it returns does not cancel
        // anything, since the prices are expected in the lines afterwards.
        const auto eski = talvo::nitelik::modalGoster;
        talvo::nitelik::modalGoster = [&](QDialog* w) {
            if (auto* t = qobject_cast<TFTFG*>(w)) {
                tip = t->Tip;
                t->mt->setValue(0, L("BCode"), 25.0);
                t->BtnOkClick();
            }
            return 0;
        };
        // The hook is shared by everything that opens dialogs through it, so the guard puts the
        // old one back when this block ends, before the next dialog opens.
        const auto geri = qScopeGuard([&] { talvo::nitelik::modalGoster = eski; });
        f.TopluFiyatGirisiClick();
    }
    EXPECT_EQ(tip, L("SatisIade"));
    // Row 0 is RED M with 1 piece and row 1 RED S with 2, so one price of 25 gives 25 and 50,
    // together 75.
    for (int r = 0; r < 2; ++r) {
        EXPECT_DOUBLE_EQ(sayi(f, r, "BCode"), 25) << r;
        EXPECT_DOUBLE_EQ(sayi(f, r, "Tutar"), r == 0 ? 25 : 50) << r;
    }
    EXPECT_EQ(f.lbTutar->text(), L("75,00"));

    // The first row of the old prices is taken by a double click. With both currencies on offer it
    // could have been the 99.
    acilinca([&](QWidget* w) {
        auto* kutu = qobject_cast<talvo::TFMessageBox*>(w);
        ASSERT_NE(kutu, nullptr);
        kutu->dbgTVCellDblClick(0);
    });
    // The current cell decides which line's stock code is looked up and which line receives the
    // price.
    f.dbgTVSatis->setCurrentCell(0, f.dbgTVSatis->columnByField(L("BCode")));
    f.BtnEskiFiyatClick();
    EXPECT_DOUBLE_EQ(sayi(f, 0, "BCode"), 12) << "the TL sale's price, not the EUR one";
    EXPECT_DOUBLE_EQ(sayi(f, 0, "Tutar"), 12);
}

// ---- the save -------------------------------------------------------------------------------

namespace {

// A return of four lines on the screen: a card by the quantity key, an assortment code in the
// barcode column (two sizes) and a line handed in as the pickers do.
void dortSatir(TFSatisIade& f, const std::function<void(TFSatisIade&, const QString&, const QString&)>& tus)
{
    f.BtnEkleClick();
    f.CbParaBirimi->setCurrentIndex(0);
    f.CbParaBirimiPropertiesCloseUp();
    f.EdtMT->setText(QStringLiteral("Ali Temsilci"));
    f.EdtAciklama->setText(QStringLiteral("geri geldi"));
    // miktarTusu belongs to the fixture and this is a free function, so the caller hands it in.
    tus(f, kartBarkodu("RED", "S"), QStringLiteral("1"));
    // The assortment code turns this one line into two, which take the numbers 2 and 3.
    const int r = f.dbgTVSatis->insertRow();
    f.mtSatis->setValue(r, QStringLiteral("BarkodNo"), kAsortiBarkodu);
    QApplication::processEvents();
    talvo::StokSatirAlicisi& alici = f.giris();
    // The order is fixed: satirBaslat opens the line, alanYaz fills it and satirKaydet stores it.
    // No VAT rate is given here, so this fourth line keeps 0 while the others have the default.
    alici.satirBaslat();
    alici.alanYaz(QStringLiteral("StokKod"), kartKodu("BLUE", "M"));
    alici.alanYaz(QStringLiteral("BarkodNo"), kartBarkodu("BLUE", "M"));
    alici.alanYaz(QStringLiteral("Miktar"), 3.0);
    alici.alanYaz(QStringLiteral("BCode"), 10.0);
    alici.satirKaydet();
    // Sorting puts line number 1 into row 0 again, the row the two prices below are meant for.
    f.mtSatis->sort(QStringLiteral("SiraNo"));
    f.mtSatis->setValue(0, QStringLiteral("BCode"), 75.0);
    f.mtSatis->setValue(0, QStringLiteral("BirimFiyat"), 60.0);
}

} // namespace

// A new return: one header and its lines under one braced id, numbered from the receipts'
// counter, the Part's columns (siparisno 0, the default VAT rate on the assortment lines, the
// price split into birimfiyat and bcode, the converted columns at today's buying rates), no
// access-log row; the return's settings; and a reload giving every line back as entered.
TEST_F(SatisIadeTest, ANewReturnIsStoredOnceAndReloadsAsEntered)
{
    alisKurlari(40, 50);
    kurulum->calistir(L("update or insert into referanslar (tabloadi, referans) values ('MalGirisHareketNo', 41) "
                        "matching (tabloadi)"));
    TFSatisIade f;
    f.show();
    dortSatir(f, [this](TFSatisIade& e, const QString& k, const QString& m) { miktarTusu(e, k, m); });
    ASSERT_EQ(f.mtSatis->rowCount(), 4);
    EXPECT_DOUBLE_EQ(sayi(f, 0, "Miktar"), 2);
    EXPECT_DOUBLE_EQ(sayi(f, 0, "Tutar"), 150);
    // The lines are copied before the save, because reloading replaces the screen's table.
    // satisSatirAlanlari gives the copy the same fields in the same order, which appending whole
    // rows by position depends on.
    talvo::MemTable once;
    satisSatirAlanlari(once);
    for (int r = 0; r < 4; ++r)
        once.appendRow(f.mtSatis->rowValues(r));
    // The header must store the rates the return was opened with, so they are read from the form
    // before the save.
    const double kur1 = f.IslemKurUsd, kur2 = f.IslemKurEur;

    dialogs->clearShown();
    f.BtnKaydetClick();
    EXPECT_TRUE(dialogs->shown().isEmpty()) << dialogs->shown().join(u'|').toStdString();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(f.EdtHareketNo->text(), L("42"));
    // The counter went from 41 to 42, the number the return now has, so the save drew exactly one.
    EXPECT_EQ(kurulum->deger(L("select referans from referanslar where tabloadi = 'MalGirisHareketNo'")).toInt(), 42);
    EXPECT_EQ(kurulum->deger(L("select count(*) from sss_hr_bassevkiade")).toInt(), 1);
    EXPECT_EQ(kurulum->deger(L("select count(*) from whois")).toInt(), 0);
    // A return must not leave a row in the header table of the sales.
    EXPECT_EQ(kurulum->deger(L("select count(*) from sss_hr_bassevk")).toInt(), 0);

    talvo::SqlQuery b = dm->DbBaglanti.query(L("select * from sss_hr_bassevkiade where hareketno = 42"));
    b.exec();
    ASSERT_TRUE(b.next());
    const QString id = b.str(L("id"));
    // 38 characters are a GUID's 32 hex digits, its 4 hyphens and the two braces.
    EXPECT_TRUE(id.startsWith(u'{') && id.endsWith(u'}') && id.size() == 38) << id.toStdString();
    const std::pair<const char*, QVariant> baslik[] = {
        {"carino", L("M0001")},    {"depokod", L("W1")},           {"aciklama", L("geri geldi")},
        {"parabirimi", L("TL")},   {"irsaliyeno", 42},             {"link_faturasistemno", 0},
        {"kayit_form", 1230500},   {"magaza_kod", L("MG1")},       {"musteritemsilci", L("Ali Temsilci")},
        {"syskullanici", L("ayse")}, {"kur1", kur1},               {"kur2", kur2},
    };
    // Both sides are compared as text, and trimmed because fixed-length columns come back padded
    // with blanks.
    for (const auto& [k, v] : baslik)
        EXPECT_EQ(b.value(L(k)).toString().trimmed(), v.toString()) << k;
    // The update columns stay empty on a first save; only a later change fills them.
    EXPECT_TRUE(b.value(L("sysupdkullanici")).isNull());

    talvo::SqlQuery d = dm->DbBaglanti.query(L("select * from sss_hr_detsevkiade where hareketno = 42 order by sirano"));
    d.exec();
    int n = 0;
    while (d.next()) {
        SCOPED_TRACE(n);
        // Every line carries the header's id, which ties the two tables together beside the
        // number.
        EXPECT_EQ(d.str(L("id")), id);
        EXPECT_EQ(d.value(L("sirano")).toInt(), once.value(n, L("SiraNo")).toInt());
        EXPECT_EQ(d.value(L("siparisno")).toInt(), 0);
        EXPECT_EQ(d.str(L("partino")), QString());
        EXPECT_EQ(d.str(L("vardiya_kod")), QString());
        EXPECT_EQ(d.str(L("personel_kods")), QString());
        EXPECT_EQ(d.str(L("musteritemsilci")), L("Ali Temsilci"));
        EXPECT_EQ(d.str(L("parabirimi")), L("TL"));
        EXPECT_EQ(d.str(L("stokkod")).trimmed(), once.value(n, L("StokKod")).toString());
        EXPECT_DOUBLE_EQ(d.value(L("kdvoran")).toDouble(), n == 3 ? 0 : 18) << "the default rate, the picker's own";
        ++n;
    }
    EXPECT_EQ(n, 4);
    const auto ilk = [&](const char* k) {
        return kurulum->deger(L("select %1 from sss_hr_detsevkiade where hareketno = 42 and sirano = 1").arg(L(k))).toDouble();
    };
    // The price of 75 is split into birimfiyat 60 and bcode 15, while tl_birimfiyat holds the
    // whole 75. At 40 the amount 150 is 3.75 USD, and at 50 the total 150 + 21.6 is 3.432 EUR.
    for (const auto& [k, v] : {std::pair{"birimfiyat", 60.0}, std::pair{"bcode", 15.0}, std::pair{"tl_birimfiyat", 75.0},
                               std::pair{"tutar", 150.0}, std::pair{"listefiyat", 75.0}, std::pair{"usd_tutar", 150.0 / 40},
                               std::pair{"eur_toptutar", (150.0 + 2 * 60 * 0.18) / 50}})
        EXPECT_NEAR(ilk(k), v, 1e-9) << k;
    talvo::IniFile ini(talvo::formsIniPath());
    EXPECT_EQ(ini.readString(L("SatisIade"), L("DepoKod")), L("W1"));
    EXPECT_EQ(ini.readString(L("SatisIade"), L("ParaBirimi")), L("TL"));

    // This reads the return from the database again, so the comparison covers the splitting of the
    // price at the save and its joining at the load together.
    f.KayitOku(42);
    ASSERT_EQ(f.mtSatis->rowCount(), 4);
    for (int r = 0; r < 4; ++r) {
        for (const char* alan : {"SiraNo", "BarkodNo", "StokKod", "ModelKod", "ParaBirimi"})
            EXPECT_EQ(satir(f, r, alan), once.value(r, L(alan)).toString()) << r << alan;
        for (const char* alan : {"Miktar", "ListeFiyat", "Iskonto", "IskTutar", "BCode", "BirimFiyat", "Tutar", "KdvOran",
                                 "KdvTutar", "TopTutar"})
            EXPECT_NEAR(sayi(f, r, alan), once.value(r, L(alan)).toDouble(), 1e-9) << r << alan;
    }
    EXPECT_DOUBLE_EQ(sayi(f, 0, "BCode"), 75) << "bcode + birimfiyat";
}

// An EUR line at buying rates USD 40, EUR 50 stores its amounts in all three currencies; an
// error forced on the header insert leaves nothing and the counter where it was, the return
// on screen in its mode with its lines; saved again it is stored once.
TEST_F(SatisIadeTest, AFailedSaveLeavesNothingAndTheEurosConvert)
{
    alisKurlari(40, 50);
    TFSatisIade f;
    ekle(f, 2);
    miktarTusu(f, kartBarkodu("RED", "M"), L("2"));
    miktarTusu(f, kartBarkodu("RED", "L"), L("1"));
    ASSERT_EQ(f.mtSatis->rowCount(), 2);
    // RED M has 2 pieces at 4 EUR, an amount of 8, the figure behind the conversions checked at
    // the end.
    f.mtSatis->setValue(0, L("BCode"), 4.0);
    f.mtSatis->setValue(1, L("BCode"), 1.0);
    // The error is raised inside the database, so it hits the save after its checks have passed,
    // at the moment the header is written.
    kurulum->calistir(L("create exception e_iade_dur 'durduruldu'"));
    kurulum->calistir(L("create trigger t_iade_dur for sss_hr_bassevkiade before insert as begin exception e_iade_dur; end"));
    // The counter's value is taken beforehand and may be null if it has no row yet; comparing the
    // two variants works in either case.
    const QVariant sayac = kurulum->deger(L("select max(referans) from referanslar where tabloadi = 'MalGirisHareketNo'"));
    dialogs->clearShown();
    f.BtnKaydetClick();
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_TRUE(dialogs->shown().first().startsWith(L("Kayıt Tamalanamadı!\n"))) << dialogs->shown().first().toStdString();
    EXPECT_TRUE(dialogs->shown().first().contains(L("durduruldu")));
    // The screen must stay in its entry mode with lines and numbers untouched, because the second
    // save below uses the same form without any entry being repeated.
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    EXPECT_EQ(f.mtSatis->rowCount(), 2);
    EXPECT_EQ(f.mtSatis->value(0, L("SiraNo")).toInt(), 1);
    EXPECT_EQ(kurulum->deger(L("select count(*) from sss_hr_detsevkiade")).toInt(), 0);
    EXPECT_EQ(kurulum->deger(L("select count(*) from sss_hr_bassevkiade")).toInt(), 0);
    EXPECT_EQ(kurulum->deger(L("select max(referans) from referanslar where tabloadi = 'MalGirisHareketNo'")), sayac);

    kurulum->calistir(L("drop trigger t_iade_dur"));
    dialogs->clearShown();
    f.BtnKaydetClick();
    EXPECT_TRUE(dialogs->shown().isEmpty()) << dialogs->shown().join(u'|').toStdString();
    EXPECT_EQ(kurulum->deger(L("select count(*) from sss_hr_bassevkiade")).toInt(), 1);
    const auto eur = [&](const char* k) {
        return kurulum->deger(L("select %1 from sss_hr_detsevkiade where sirano = 1").arg(L(k))).toDouble();
    };
    // 8 EUR × 50 = 400 TL, and 400 / 40 = 10 USD, so the dollar amount goes by way of TL.
    EXPECT_DOUBLE_EQ(eur("tutar"), 8);
    EXPECT_DOUBLE_EQ(eur("tl_tutar"), 400);
    EXPECT_DOUBLE_EQ(eur("usd_tutar"), 10);
    EXPECT_DOUBLE_EQ(eur("eur_tutar"), 8);
}

// The save's refusals before anything is written, each with its text.
TEST_F(SatisIadeTest, TheChecksBeforeTheSave)
{
    alisKurlari(40, 50);
    // hazirla spoils one thing in a return that could otherwise be saved. The representative and
    // the price are demanded only when MtSec and SatisBirimFiyat are on, so those two cases switch
    // their setting on as well.
    struct Red {
        const char* ad;
        std::function<void(TFSatisIade&)> hazirla;
        QString mesaj;
    } const redler[] = {
        {"no account", [](TFSatisIade& f) { f.EdtCariNo->clear(); }, L("Cari Seçmeden İşleme Devam Edemezsiniz")},
        {"no line", [](TFSatisIade& f) { f.mtSatis->clear(); }, L("Ürün Eklemeden İşleme Devam Edemezsiniz")},
        {"no representative", [this](TFSatisIade& f) { dm->MtSec = 1; f.EdtMT->clear(); }, L("Satış Temsilcisi Seçilmedi!")},
        {"no price", [this](TFSatisIade& f) { dm->SatisBirimFiyat = 1; f.mtSatis->setValue(0, L("BCode"), 0.0); },
         L("BirimFiyat Boş Olamaz!")},
        {"no quantity", [](TFSatisIade& f) { f.mtSatis->setValue(0, L("Miktar"), 0.0); }, L("Miktar Boş Olamaz!")},
        {"no warehouse", [](TFSatisIade& f) { f.EdtDepoKod->clear(); }, L("Depo Seçmeden İşleme Devam Edemezsiniz")},
        {"a warehouse outside the user's", [](TFSatisIade& f) { f.EdtDepoKod->setText(L("W3")); },
         L("Girilen Kod Geçerli Değil!")},
    };
    for (const Red& r : redler) {
        SCOPED_TRACE(r.ad);
        // Both settings are reset and the form is new for each case; otherwise a setting switched
        // on by one case would change what a later one is refused for.
        dm->MtSec = 0;
        dm->SatisBirimFiyat = 0;
        TFSatisIade f;
        f.show();
        f.BtnEkleClick();
        miktarTusu(f, kartBarkodu("RED", "M"), L("1"));
        f.mtSatis->setValue(0, L("BCode"), 5.0);
        f.EdtMT->setText(L("Ali"));
        r.hazirla(f);
        dialogs->clearShown();
        f.BtnKaydetClick();
        // The whole list is compared: the first failed check ends the save with a single message,
        // and the return stays open in its mode.
        EXPECT_EQ(dialogs->shown(), QStringList{r.mesaj});
        EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
        EXPECT_EQ(kurulum->deger(L("select count(*) from sss_hr_bassevkiade")).toInt(), 0);
    }
}

// A change keeps the id and the sys columns, writes the sysupd ones and the lines anew; an
// invoice set on another connection between "Değiştir" and "Kaydet" refuses it, the link kept.
TEST_F(SatisIadeTest, AChangeKeepsItsIdAndAnInvoiceMeanwhileRefusesIt)
{
    alisKurlari(40, 50);
    TFSatisIade f;
    f.show();
    dortSatir(f, [this](TFSatisIade& e, const QString& k, const QString& m) { miktarTusu(e, k, m); });
    f.BtnKaydetClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    const qint64 no = f.EdtHareketNo->text().toLongLong();
    const QString id = kurulum->deger(L("select id from sss_hr_bassevkiade")).toString();
    // Dates from the past show whether the save writes these columns again; today's date could not
    // tell a kept value from a rewritten one.
    kurulum->calistir(L("update sss_hr_bassevkiade set systarih = '2020-01-02', syssaat = '01:02:03'"));
    f.KayitOku(no);
    f.BtnDegistirClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Degistir);
    // The fourth line goes and the first gets 5 pieces. Three lines under the old id show that the
    // stored set was replaced, as leftovers of the first save would raise the count.
    f.mtSatis->removeRow(3);
    f.mtSatis->setValue(0, L("Miktar"), 5.0);
    dialogs->clearShown();
    f.BtnKaydetClick();
    EXPECT_TRUE(dialogs->shown().isEmpty()) << dialogs->shown().join(u'|').toStdString();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(kurulum->deger(L("select id from sss_hr_bassevkiade")).toString(), id);
    EXPECT_EQ(kurulum->deger(L("select systarih from sss_hr_bassevkiade")).toDate(), QDate(2020, 1, 2));
    EXPECT_EQ(kurulum->deger(L("select sysupdkullanici from sss_hr_bassevkiade")).toString(), L("ayse"));
    EXPECT_EQ(kurulum->deger(L("select count(*) from sss_hr_detsevkiade where id = :i"), {{L("i"), id}}).toInt(), 3);
    EXPECT_DOUBLE_EQ(kurulum->deger(L("select miktar from sss_hr_detsevkiade where sirano = 1")).toDouble(), 5);

    f.BtnDegistirClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Degistir);
    // The update succeeds during the change because the form keeps no transaction open. The form
    // still believes the return has no invoice, so the save has to read the stored link again
    // before it writes.
    kurulum->calistir(L("update sss_hr_bassevkiade set link_faturasistemno = 9"));
    dialogs->clearShown();
    f.BtnKaydetClick();
    EXPECT_EQ(dialogs->shown(), QStringList{L("Faturalanmış Hareketlerde İşlem Yapılamaz!")});
    // After the refusal the screen stays in change mode, and the link of 9 shows that the save did
    // not put its own older value over it.
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Degistir);
    EXPECT_EQ(kurulum->deger(L("select link_faturasistemno from sss_hr_bassevkiade")).toInt(), 9);
}
