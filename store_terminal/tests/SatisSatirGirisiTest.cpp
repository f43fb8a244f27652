// The sales slip's readers: plain, serial and assortment codes into lines, the series prompt,
// the order link, the warehouse label and the older screen's warehouse per line.
#include "platform/MemTable.h"
#include "stock/movements/StokKartSecim.h"
#include "store_terminal/SatisSatirGirisi.h"
#include "store_terminal/SecimEkranlari.h"
#include "store_terminal/tests/TerminalFixture.h"

#include <QScopeGuard>

using namespace kaspo;
using namespace kaspo::testing;

namespace {

// Runs the slip reader against seeded database rows and scripted dialog answers, then checks the
// lines it leaves in an in-memory table. A test seeds cards, patterns, orders or stock first,
// calls hazirla() to build the reader over mt, and then feeds it barcodes or lets a picker hand
// lines over. Results are read back from mt, while the dialogs double records which prompts and
// messages appeared. The table is declared before the reader, so the reader is destroyed first and
// does not outlive the rows it works on.
class SatisSatirGirisiTest : public TerminalTest {
protected:
    // Seeds one active card. Its only sale price is satisfiyat3 = 7, so a line priced 7 proves
    // that the third list was used, and the name is "Ad " plus the stock code.
    void kart(const char* stok, const char* model, const char* barkod, int seriAdet = 1, const char* renk = "",
              const char* beden = "")
    {
        kurulum->calistir(QStringLiteral("insert into sss_kr_stokkart (stokkod, modelkod, unvan, barkod, seriadet, aktif, "
                                         "nitelikveri1, nitelikveri2, satisfiyat3) values (:s, :m, :u, :b, :sa, 1, :r, :bd, 7)"),
                          {{QStringLiteral("s"), QString::fromLatin1(stok)}, {QStringLiteral("m"), QString::fromLatin1(model)},
                           {QStringLiteral("u"), QStringLiteral("Ad ") + QString::fromLatin1(stok)},
                           {QStringLiteral("b"), QString::fromLatin1(barkod)}, {QStringLiteral("sa"), seriAdet},
                           {QStringLiteral("r"), QString::fromLatin1(renk)}, {QStringLiteral("bd"), QString::fromLatin1(beden)}});
    }
    // Adds one size with its count to a pattern. The same table serves serial codes (T3 below) and
    // assortments (A1 below).
    void kalip(const char* kalip, const char* beden, int adet)
    {
        kurulum->calistir(QStringLiteral("insert into sss_kr_asortibarkodveri (kalipkod, beden, adet) values (:k, :b, :a)"),
                          {{QStringLiteral("k"), QString::fromLatin1(kalip)}, {QStringLiteral("b"), QString::fromLatin1(beden)},
                           {QStringLiteral("a"), adet}});
    }
    // The columns must exist in mt before a reader writes lines into it.
    void SetUp() override
    {
        TerminalTest::SetUp();
        satisSatirAlanlari(mt);
    }
    // Kept out of SetUp() because the tests insert their rows first. The list preference "3" set
    // here is what leads pricing to satisfiyat3.
    void hazirla()
    {
        ac();
        dm->DefaultKdvOran = 18;
        dm->SatisFiyat = 0;
        dm->SatisFiyatListe = QStringLiteral("3");
        dm->SeriAdet = 1;
        giris = std::make_unique<SatisSatirGirisi>(*dm, mt, SatisEkrani::Satis);
        giris->DepoKod = QStringLiteral("D1");
    }
    QVariant d(int r, const char* alan) const { return mt.value(r, QLatin1String(alan)); }
    // Quantities in row order, so one comparison checks how many lines there are, their order and
    // their amounts.
    QList<double> miktarlar() const
    {
        QList<double> m;
        for (int r = 0; r < mt.rowCount(); ++r)
            m << d(r, "Miktar").toDouble();
        return m;
    }

    talvo::MemTable mt;
    std::unique_ptr<SatisSatirGirisi> giris;
};

} // namespace

// Pieces per series times the answer; every scan its own line, priced and numbered; a
// prompt answer that is no number adds nothing; "5" and "6" codes never reach the plain reader.
TEST_F(SatisSatirGirisiTest, PlainAndSerialCodes)
{
    kart("K1", "M1", "900000000001", 4);
    kart("K9", "M9", "600000000009");
    kurulum->calistir(QStringLiteral("insert into sss_kr_seribarkod (stokkod, seri, barkod) values ('K1', 'T3', '500000000001')"));
    // Three sizes of 2 pieces make 6, the quantity expected from one scan of the serial code.
    for (const char* beden : {"S", "M", "L"})
        kalip("T3", beden, 2);
    hazirla();

    giris->ChbSeriAdet = true;
    // The answer has to be queued before the scan, because the prompt is answered while YeniUrun()
    // runs.
    dialogs->answerText(QStringLiteral("2"));
    giris->YeniUrun(QStringLiteral("900000000001"));
    ASSERT_EQ(mt.rowCount(), 1);
    EXPECT_EQ(dialogs->lastShown(), QStringLiteral("Adet"));
    EXPECT_EQ(d(0, "SiraNo").toInt(), 1);
    EXPECT_EQ(d(0, "StokKod").toString(), QStringLiteral("K1"));
    EXPECT_EQ(d(0, "Unvan").toString(), QStringLiteral("Ad K1"));
    EXPECT_EQ(d(0, "BarkodNo").toString(), QStringLiteral("900000000001"));
    EXPECT_EQ(d(0, "ParaBirimi").toString(), QStringLiteral("TL"));
    EXPECT_EQ(d(0, "DepoKod").toString(), QStringLiteral("D1"));
    // The answer 2 times the card's 4 pieces per series gives 8, and 8 at a price of 7 gives the
    // 56 checked below.
    EXPECT_DOUBLE_EQ(d(0, "Miktar").toDouble(), 8);
    EXPECT_DOUBLE_EQ(d(0, "BCode").toDouble(), 7);   // satisfiyat3 by the list preference
    EXPECT_DOUBLE_EQ(d(0, "Tutar").toDouble(), 56);
    EXPECT_DOUBLE_EQ(d(0, "TopTutar").toDouble(), 56);
    EXPECT_DOUBLE_EQ(d(0, "KdvOran").toDouble(), 18);
    EXPECT_FALSE(giris->AutoEdit);

    dialogs->clearShown();
    dialogs->answerText(QStringLiteral("iki"));
    giris->YeniUrun(QStringLiteral("900000000001"));
    EXPECT_EQ(mt.rowCount(), 1);
    EXPECT_EQ(dialogs->shown().size(), 2) << dialogs->shown().join(u'|').toStdString();   // the prompt, the message
    EXPECT_FALSE(giris->AutoEdit);

    // Without the prompt the card's series count is used once, so the next plain scan gives 4.
    giris->ChbSeriAdet = false;
    giris->YeniUrun(QStringLiteral("900000000001"));
    giris->YeniUrun(QStringLiteral("500000000001"));
    // No serial row carries this code, so the scan leaves no line.
    giris->YeniUrun(QStringLiteral("500000000009"));
    // K9 does hold this barcode as a plain one, but the leading 6 sends it to the assortment
    // reader, which finds nothing.
    giris->YeniUrun(QStringLiteral("600000000009"));
    // While AutoEdit is set a scan is ignored; otherwise this one would add another line of 4.
    giris->AutoEdit = true;
    giris->YeniUrun(QStringLiteral("900000000001"));
    giris->AutoEdit = false;
    // Five scans add only two lines: 4 from the plain code and 6 from the serial code.
    EXPECT_EQ(miktarlar(), (QList<double>{8, 4, 6}));
    // The line made from the serial code stores the card's own barcode, not the scanned
    // 500000000001.
    EXPECT_EQ(d(2, "BarkodNo").toString(), QStringLiteral("900000000001"));
    EXPECT_EQ(d(2, "SiraNo").toInt(), 3);
    EXPECT_EQ(giris->SonSiraNo, 3);
}

// An assortment: one line per size with a count above 0, the prompt asked once per read.
TEST_F(SatisSatirGirisiTest, AssortmentCodes)
{
    kart("KA36", "MA", "900000000036", 1, "KIRMIZI", "36");
    kart("KA38", "MA", "900000000038", 1, "KIRMIZI", "38");
    kart("KA40", "MA", "900000000040", 1, "KIRMIZI", "40");
    // Same model and size as KA36 but another colour. It must stay out, since the assortment is
    // tied to KIRMIZI.
    kart("KB36", "MA", "900000000136", 1, "MAVI", "36");
    kurulum->calistir(QStringLiteral("insert into sss_kr_stokasorti (modelkod, renk, asortikod, asortibarkod) "
                                     "values ('MA', 'KIRMIZI', 'A1', '600000000001')"));
    kalip("A1", "36", 1);
    kalip("A1", "38", 3);
    // Size 40 has a card, so its absence from the lines comes from the zero count alone.
    kalip("A1", "40", 0);
    hazirla();
    giris->YeniUrun(QStringLiteral("600000000001"));
    ASSERT_EQ(miktarlar(), (QList<double>{1, 3}));
    EXPECT_EQ(d(0, "StokKod").toString(), QStringLiteral("KA36"));
    EXPECT_EQ(d(1, "BarkodNo").toString(), QStringLiteral("900000000038"));

    giris->ChbSeriAdet = true;
    dialogs->answerText(QStringLiteral("2"));
    giris->YeniUrun(QStringLiteral("600000000001"));
    // One answer of 2 multiplies both sizes: 1 becomes 2 and 3 becomes 6, appended after the
    // earlier lines.
    EXPECT_EQ(miktarlar(), (QList<double>{1, 3, 2, 6}));
    // The list was not cleared after the first scan, so this also shows that the scan without
    // ChbSeriAdet asked nothing.
    EXPECT_EQ(dialogs->shown(), QStringList{QStringLiteral("Adet")});
    EXPECT_EQ(dialogs->pending(), 0);
}

// The order link of the newer screen, the warehouse label, and the older screen's warehouse
// per line.
TEST_F(SatisSatirGirisiTest, OrderLinkWarehouseLabelAndWarehousePerLine)
{
    kart("K1", "M1", "900000000001");
    kart("K2", "M2", "900000000002");
    kurulum->calistir(QStringLiteral("insert into sss_hr_detsatissiparis (hareketno, sirano, stokkod, miktar, sipdurum, "
                                     "tekhno, teksno) values (77, 3, 'K1', 5, 2, 5, 6)"));
    for (const auto& [depo, miktar, no] : {std::tuple{"D1", 5.0, 9101}, std::tuple{"D2", 0.5, 9102}}) {
        kurulum->calistir(QStringLiteral("insert into sss_hr_basmalgiris (hareketno, depokod, tarih) values (:n, :d, current_date)"),
                          {{QStringLiteral("n"), no}, {QStringLiteral("d"), QString::fromLatin1(depo)}});
        kurulum->calistir(QStringLiteral("insert into sss_hr_detmalgiris (hareketno, sirano, stokkod, miktar) values (:n, 1, 'K1', :m)"),
                          {{QStringLiteral("n"), no}, {QStringLiteral("m"), miktar}});
    }
    hazirla();
    giris->SipNo = QStringLiteral("77");
    giris->YeniUrun(QStringLiteral("900000000001"));
    giris->YeniUrun(QStringLiteral("900000000002"));
    // An order number that is not numeric counts as no order: the line gets SiparisNo 0 and no
    // mismatch message.
    giris->SipNo = QStringLiteral("7a");
    giris->YeniUrun(QStringLiteral("900000000001"));
    ASSERT_EQ(mt.rowCount(), 3);
    EXPECT_EQ(d(0, "SiparisNo").toInt(), 77);
    EXPECT_EQ(d(0, "SipSNo").toInt(), 3);
    EXPECT_EQ(d(0, "TekHNo").toInt(), 5);
    EXPECT_EQ(d(0, "TekSNo").toInt(), 6);
    EXPECT_EQ(d(1, "SiparisNo").toInt(), 77);
    // A stock missing from the order still gets its line and the order number, but the order line
    // stays 0 and the message appears once.
    EXPECT_EQ(d(1, "SipSNo").toInt(), 0);
    EXPECT_EQ(d(2, "SiparisNo").toInt(), 0);
    EXPECT_EQ(dialogs->shown(), QStringList{QStringLiteral("Sipariş ile Uyumsuz Stok!")});

    // D2 holds 0.5 of K1 and is left out of the label; D1 with 5 is listed.
    EXPECT_EQ(giris->depoMevcutEtiketi(QStringLiteral("900000000001")), QStringLiteral("D1:5; "));
    EXPECT_EQ(giris->depoMevcutEtiketi(QStringLiteral("800000000001")), std::nullopt);

    talvo::MemTable eski;
    satisSatirAlanlari(eski);
    SatisSatirGirisi s(*dm, eski, SatisEkrani::S);
    s.DepoKod = QStringLiteral("D1");
    s.SipNo = QStringLiteral("77");
    dm->DepoMevcutBilgisi = 1;
    std::optional<QString> cevap;
    QStringList sorulan;
    // Captures cevap by reference, so assigning it later changes the reply to the next scan
    // without setting the callback again.
    s.depoSor = [&](const QString& stok) {
        sorulan << stok;
        return cevap;
    };
    dialogs->clearShown();
    s.YeniUrun(QStringLiteral("900000000001"));
    // An empty reply cancels the scan: no line is added and the cancel message is shown.
    EXPECT_EQ(eski.rowCount(), 0);
    EXPECT_EQ(dialogs->shown(), QStringList{QStringLiteral("Barkod İptal Edildi!")});
    cevap = QStringLiteral("D2");
    s.YeniUrun(QStringLiteral("900000000001"));
    ASSERT_EQ(eski.rowCount(), 1);
    // The warehouse given in the reply wins over the reader's own DepoKod, D1.
    EXPECT_EQ(eski.value(0, QStringLiteral("DepoKod")).toString(), QStringLiteral("D2"));
    // SipNo is 77 and that order contains K1, yet this screen leaves the line unlinked.
    EXPECT_EQ(eski.value(0, QStringLiteral("SiparisNo")).toInt(), 0);
    // The question is asked once per scan and receives the stock code, not the barcode.
    EXPECT_EQ(sorulan, (QStringList{"K1", "K1"}));
}

// The slip is the pickers' receiver: after the checks, the lines a picker hands over are
// numbered after the last one; TFS drops a line whose stock code names no card.
TEST_F(SatisSatirGirisiTest, PickersFillTheSlipThroughItsReceiver)
{
    kart("K1", "M1", "900000000001");
    // Gives the card the cinskod that the next insert ties to D3; with the 5 pieces received
    // there, the picker lists exactly one row.
    kurulum->calistir(QStringLiteral("update sss_kr_stokkart set cinskod = 'CK'"));
    kurulum->calistir(QStringLiteral("insert into sss_pr_depocinsleri (depokod, cinskod) values ('D3', 'CK')"));
    kurulum->calistir(QStringLiteral("insert into sss_hr_basmalgiris (hareketno, depokod, tarih) values (9201, 'D3', current_date)"));
    kurulum->calistir(QStringLiteral("insert into sss_hr_detmalgiris (hareketno, sirano, stokkod, miktar) values (9201, 1, 'K1', 5)"));
    hazirla();
    giris->Duzenleniyor = true;
    giris->DepoKod = QStringLiteral("D3");
    giris->ParaBirimi = QStringLiteral("EUR");
    // Numbering continues from this value, not from the row count: mt is empty, yet the picked
    // line becomes 5.
    giris->SonSiraNo = 4;
    talvo::stokSatirAlicisiEkle(QStringLiteral("SATIS"), [this]() -> talvo::StokSatirAlicisi* { return giris.get(); }, true);
    // The registered callback holds this fixture, so it must be removed before the fixture goes.
    // The guard does that even when an ASSERT leaves the test early.
    const auto kaldir = qScopeGuard([] { talvo::stokSatirAlicisiKaldir(QStringLiteral("SATIS"), true); });

    struct Durum {
        const char* depo;
        // An optional holding an empty QString is refused as no cari chosen, as the third case
        // shows.
        std::optional<QString> cari;
        // Selects the wording: the case with true expects the warehouse message with an
        // exclamation mark.
        bool nakil;
        const char* mesaj;
    } const durumlar[] = {
        {"", QStringLiteral("M1"), false, "Depo Seçmeden İşleme Devam Edemezsiniz"},
        {" ", std::nullopt, true, "Depo Seçmeden İşleme Devam Edemezsiniz!"},
        {"D3", QString(), false, "Cari Seçmeden İşleme Devam Edemezsiniz"},
    };
    // Inside this loop d is the current case and hides the fixture's cell reader of the same name.
    for (const Durum& d : durumlar) {
        dialogs->clearShown();
        EXPECT_FALSE(stokSecimiAc(nullptr, {QStringLiteral("SATIS"), QString::fromLatin1(d.depo), d.cari, true, d.nakil}));
        EXPECT_EQ(dialogs->shown(), QStringList{QString::fromUtf8(d.mesaj)});
    }
    // Must be set before stokSecimiAc() opens the picker. It enters a quantity of 2 on the only
    // row and presses the button that hands the lines to the slip.
    acilinca([](QWidget* w) {
        auto* s = qobject_cast<talvo::TFrmStokKartSecim*>(w);
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(s->mt->rowCount(), 1);
        s->mt->setValue(0, QStringLiteral("Miktar"), 2.0);
        s->BtnYazdirClick();
    });
    EXPECT_TRUE(stokSecimiAc(nullptr, {QStringLiteral("SATIS"), QStringLiteral("D3"), QStringLiteral("M1"), true, false}));
    ASSERT_EQ(mt.rowCount(), 1);
    EXPECT_EQ(d(0, "SiraNo").toInt(), 5);
    EXPECT_EQ(d(0, "StokKod").toString(), QStringLiteral("K1"));
    // The currency comes from the reader's ParaBirimi; the first test, which leaves it unset, gets
    // TL.
    EXPECT_EQ(d(0, "ParaBirimi").toString(), QStringLiteral("EUR"));
    EXPECT_EQ(d(0, "DepoKod").toString(), QStringLiteral("D3"));
    EXPECT_DOUBLE_EQ(d(0, "Miktar").toDouble(), 2);
    EXPECT_FALSE(giris->AutoEdit);

    // a typed quantity recomputes; TFS keeps no line without a card; nothing outside editing
    talvo::MemTable eski;
    satisSatirAlanlari(eski);
    SatisSatirGirisi s(*dm, eski, SatisEkrani::S);
    // Duzenleniyor is still off, so no line can be started.
    EXPECT_FALSE(s.satirBaslat());
    s.Duzenleniyor = true;
    for (const char* stok : {"YOK", "K1"}) {
        ASSERT_TRUE(s.satirBaslat());
        s.alanYaz(QStringLiteral("StokKod"), QString::fromLatin1(stok));
        s.alanYaz(QStringLiteral("BCode"), 5.0);
        s.alanYaz(QStringLiteral("Miktar"), 3.0);
        // Saving reports success for YOK as well, although that line is not kept, so the return
        // value does not prove that a row exists.
        EXPECT_TRUE(s.satirKaydet());
    }
    ASSERT_EQ(eski.rowCount(), 1);
    EXPECT_EQ(eski.value(0, QStringLiteral("StokKod")).toString(), QStringLiteral("K1"));
    // The dropped line uses up no number, so K1 is still numbered 1.
    EXPECT_EQ(eski.value(0, QStringLiteral("SiraNo")).toInt(), 1);
    // 3 pieces at the typed price of 5 give 15; the list price also follows the typed 5, not the
    // card's 7.
    EXPECT_DOUBLE_EQ(eski.value(0, QStringLiteral("Tutar")).toDouble(), 15);
    EXPECT_DOUBLE_EQ(eski.value(0, QStringLiteral("ListeFiyat")).toDouble(), 5);
}
