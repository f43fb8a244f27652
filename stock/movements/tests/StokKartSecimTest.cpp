/*
 * Drives the two stock-picking dialogs and the line transfer behind them against a database that
 * is filled anew for each test. A test records movements or cards, opens a dialog for a caller
 * code and a warehouse, types quantities and presses BtnYazdir, and the lines go to the receiver
 * registered under that code. One test transfers into a real goods-receipt form; elsewhere
 * SahteAlici stands in as the receiver and logs what is written to it. Such a receiver has to be
 * registered before the transfer, and TearDown removes it because the registration refers to a
 * local variable of the test.
 */
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "shell/Screens.h"
#include "stock/movements/MalGiris.h"
#include "stock/movements/StokHareketScreens.h"
#include "stock/movements/StokKartSecim.h"
#include "stock/movements/StokKartSecimFromKart.h"
#include "stock/movements/StokSatirAktarimi.h"
#include "stock/movements/tests/StokTestOrtami.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

using namespace talvo;
using talvo::stoktest::StokOrtami;

namespace {

// A caller's line table as the dialogs see it: records every write with the AutoEdit state.
class SahteAlici : public StokSatirAlicisi {
public:
    MemTable tablo;
    bool ae = false;
    // True from satirBaslat until a post succeeds. A refused post leaves it true, so the next
    // satirBaslat goes on with the same line.
    bool ekleniyor = false;
    int son = 0;
    // Counts attempts to post, refused ones included, so it can run ahead of satirlar.size().
    int kayitlar = 0;
    // With 3, calls 1 and 2 pass, call 3 fails and call 4 passes again. The default of -1 refuses
    // nothing, because the count is raised before the comparison and so starts at 1.
    int reddet = -1;   // the post with this count is refused once
    QVariantMap satir;
    QList<QVariantMap> satirlar;
    // Runs on over all lines of one receiver and is not cleared between them, so first() is the
    // first write of the first line.
    QList<QPair<QString, bool>> yazilanlar;   // field, AutoEdit while written
    QList<bool> baslarkenAe;

    MemTable* satirTablosu() override { return &tablo; }
    bool& autoEdit() override { return ae; }
    // Opens a line with the next SiraNo unless one is still open. A retry after a refusal
    // therefore keeps its number and overwrites the fields already in the line, instead of leaving
    // a gap. The AutoEdit state is noted before anything else, so a test can tell whether the flag
    // was still down when the insert began.
    bool satirBaslat() override
    {
        baslarkenAe << ae;
        if (!ekleniyor) {
            ekleniyor = true;
            satir = {{QStringLiteral("SiraNo"), ++son}};
        }
        return true;
    }
    void alanYaz(const QString& alan, const QVariant& deger) override
    {
        satir.insert(alan, deger);
        yazilanlar.append({alan, ae});
    }
    // On refusal the line stays in `satir` and `ekleniyor` stays true; only a successful post
    // copies it to `satirlar` and closes it.
    bool satirKaydet() override
    {
        if (++kayitlar == reddet) {
            Dialogs::showMessage(QStringLiteral("Satır reddedildi"));
            return false;
        }
        satirlar << satir;
        ekleniyor = false;
        return true;
    }
    // The answers differ from one another so that a test can tell from a written value which
    // question was asked: 125 can only come from StokKodFiyat for card X, 110 only from Taksit. A
    // name not listed gives an invalid QVariant.
    QVariant cagiranDegeri(const QString& ad, const QString& stokKod) override
    {
        if (ad == QLatin1String("StokKodFiyat"))
            return stokKod == QLatin1String("X") ? 125.0 : 0.0;
        if (ad == QLatin1String("Pesin"))
            return 100.0;
        if (ad == QLatin1String("Taksit"))
            return 110.0;
        if (ad == QLatin1String("ModelKod"))
            return QStringLiteral("SARF-M");
        if (ad == QLatin1String("KokuENo"))
            return 7;
        if (ad == QLatin1String("ParaBirimi"))
            return QStringLiteral("EUR");
        return {};
    }
    bool yazildi(const char* alan) const
    {
        for (const auto& y : yazilanlar)
            if (y.first == QLatin1String(alan))
                return true;
        return false;
    }
};

class StokKartSecimTest : public StokOrtami {
protected:
    void SetUp() override
    {
        StokOrtami::SetUp();
        // The screens have to be registered before a test can create the goods-receipt form by
        // name through Screens::create.
        registerStokHareketScreens();
    }
    void TearDown() override
    {
        // The registered functions refer to locals of the test body, which are gone by now, so
        // each code is removed from both the main and the terminal registrations. A test that
        // registers under a further code must add it here, or the entry outlives its receiver.
        for (const char* k : {"STOKREZERVE", "FATURA", "SAS", "SAT", "SS", "SATIS", "SATIS_IADE", "MG"}) {
            stokSatirAlicisiKaldir(QLatin1String(k));
            stokSatirAlicisiKaldir(QLatin1String(k), true);
        }
        StokOrtami::TearDown();
    }
    // Registers by reference: `a` has to live until the last transfer of the test. With `terminal`
    // set, the receiver serves the terminal's codes instead of the main program's.
    void alici(const char* kod, SahteAlici& a, bool terminal = false)
    {
        stokSatirAlicisiEkle(QLatin1String(kod), [&a]() -> StokSatirAlicisi* { return &a; }, terminal);
    }
    // Joins two columns of each row as "a/b" in table order, so that one comparison checks
    // content, order and row count together.
    static QStringList satirlar(const MemTable& t, const char* a, const char* b)
    {
        QStringList out;
        for (int r = 0; r < t.rowCount(); ++r)
            out << t.value(r, QLatin1String(a)).toString() + QLatin1Char('/') + t.value(r, QLatin1String(b)).toString();
        return out;
    }
    // Types a quantity as the user would in the grid. A null `parti` matches every batch of the
    // card, so miktar(t, "X", nullptr, 2) fills both B1 and B2.
    static void miktar(MemTable& t, const char* stok, const char* parti, double m)
    {
        for (int r = 0; r < t.rowCount(); ++r)
            if (t.value(r, QStringLiteral("StokKod")).toString() == QLatin1String(stok) &&
                (!parti || t.value(r, QStringLiteral("PartiNo")).toString() == QLatin1String(parti)))
                t.setValue(r, QStringLiteral("Miktar"), m);
    }
    // X in two batches in D1, Y in and out again, an inactive card and a kind D1 does not hold.
    void stoklar()
    {
        // In D1 this leaves X/B1 with 4, X/B2 with 1 and Y/B1 with 3 - 3 = 0. Z has stock but its
        // card is inactive, and W is of kind IPLIK, which the fixture assigns to D2 alone. A list
        // for D1 therefore shows just the two X rows.
        hareket("D1", "X", "B1", 4);
        hareket("D1", "X", "B2", 1);
        hareket("D1", "Y", "B1", 3);
        hareket("D1", "Y", "B1", -3);
        hareket("D1", "Z", "B1", 5);
        hareket("D1", "W", "B1", 5);
        hareket("D2", "X", "R1", 7);
        hareket("D2", "W", "R1", 2);
    }
};

TEST_F(StokKartSecimTest, DepoMevcudundanMalGirisineTekSatir)
{
    stoklar();
    DialogScript d;
    auto* f = qobject_cast<TFrmMalGiris*>(Screens::create(QStringLiteral("TFrmMalGiris")));
    ASSERT_NE(f, nullptr);
    // Takes over the form for the rest of the test. It is declared before the dialog, so the form
    // is still there when the dialog is destroyed.
    std::unique_ptr<TFrmMalGiris> sil(f);
    f->show();
    // The form has to be in entry mode with its account and warehouse filled in before the dialog
    // transfers, since the line is added to this open document.
    f->BtnEkleClick();
    f->EdtCariNo->setText(QStringLiteral("S0001"));
    f->EdtDepoNo->setText(QStringLiteral("D1"));

    TFrmStokKartSecim s;
    // Lower case on purpose: the code is found whatever its case.
    s.gHT = QStringLiteral("mg");
    s.gDepoKod = s.pDepokod = QStringLiteral("D1");
    s.show();
    EXPECT_EQ(satirlar(*s.mt, "StokKod", "PartiNo"), (QStringList{"X/B1", "X/B2"}));
    EXPECT_DOUBLE_EQ(s.mt->value(0, QStringLiteral("Mevcut")).toDouble(), 4);
    // the search is case-sensitive; a hidden row is transferred all the same
    s.EdDeger->setText(QStringLiteral("x"));
    EXPECT_EQ(s.mt->visibleCount(), 0);
    s.EdDeger->setText(QStringLiteral("X"));
    EXPECT_EQ(s.mt->visibleCount(), 2);
    // Wildcard and quote characters in the search text must be taken literally and must not upset
    // the filter.
    s.EdDeger->setText(QStringLiteral("%'"));
    miktar(*s.mt, "X", "B1", 2);
    // 0.5 is below the minimum of 1, so this row is left out and the form gets a single line, for
    // B1 with 2.
    miktar(*s.mt, "X", "B2", 0.5);
    s.BtnYazdirClick();
    EXPECT_EQ(s.result(), QDialog::Accepted);
    // The joined messages are printed on failure, so an unexpected dialog shows its text in the
    // test log.
    EXPECT_TRUE(d.shown().isEmpty()) << d.shown().join(u'|').toStdString();
    ASSERT_EQ(f->mt->rowCount(), 1);
    EXPECT_EQ(f->mt->value(0, QStringLiteral("StokKod")).toString(), QStringLiteral("X"));
    EXPECT_EQ(f->mt->value(0, QStringLiteral("PartiNo")).toString(), QStringLiteral("B1"));
    EXPECT_DOUBLE_EQ(f->mt->value(0, QStringLiteral("Miktar")).toDouble(), 2);
    EXPECT_EQ(f->mt->value(0, QStringLiteral("SiparisNo")).toInt(), 0);
    EXPECT_EQ(f->mt->value(0, QStringLiteral("ParaBirimi")).toString(), QStringLiteral("TL"));
    EXPECT_EQ(f->mt->value(0, QStringLiteral("BarkodNo")).toString(), QStringLiteral("8690000000011"));
    EXPECT_EQ(f->mt->value(0, QStringLiteral("SiraNo")).toInt(), 1);
    // The transfer raises AutoEdit while it writes; left raised, it would affect what the user
    // types next in the form.
    EXPECT_FALSE(f->AutoEdit);
    // Saving proves that the transferred line is complete enough for the form's own checks;
    // returning to Gozat is the sign that the save went through.
    f->BtnKaydetClick();
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
}

TEST_F(StokKartSecimTest, StokRezerveBakiyeYedekDepodanCinslerBelgeninDeposundan)
{
    stoklar();
    SahteAlici a;
    alici("STOKREZERVE", a);
    TFrmStokKartSecim s;
    s.gHT = QStringLiteral("STOKREZERVE");
    // The two warehouses differ to show which one decides what. Balances come from gDepoKod, hence
    // batch R1, which exists in D2 alone. The kinds allowed come from pDepokod: W also has stock
    // in D2, but D1 does not hold IPLIK, so it is missing from the list.
    s.gDepoKod = QStringLiteral("D2");
    s.pDepokod = QStringLiteral("D1");
    s.show();
    EXPECT_EQ(satirlar(*s.mt, "StokKod", "PartiNo"), (QStringList{"X/R1"}));
    miktar(*s.mt, "X", "R1", 3);
    s.BtnYazdirClick();
    ASSERT_EQ(a.satirlar.size(), 1);
    EXPECT_EQ(a.satirlar[0].value(QStringLiteral("StokUnvan")).toString(), QStringLiteral("Kazak Lacivert M"));
    EXPECT_FALSE(a.satirlar[0].contains(QStringLiteral("PartiNo")));   // no batch for the reservation
}

TEST_F(StokKartSecimTest, KartlardanFaturaHesaplariVeCinsKurallari)
{
    // The sales account prefix decides which accounts are listed: 600.01.001 lies under 600.01,
    // while 600.02.001 does not and has to stay out.
    dm->Satis = QStringLiteral("600.01");
    exec("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values ('600.01.001', 'Yurt İçi Satışlar', 1, 1)");
    exec("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values ('600.02.001', 'Yurt Dışı Satışlar', 1, 1)");
    SahteAlici a;
    alici("FATURA", a);
    {
        TFrmStokKartSecim_FromKart s;
        s.gHT = QStringLiteral("FATURA");
        // For FATURA this field carries the kind of invoice, not a warehouse. The dialog then
        // lists accounts in the ModelKod and ModelUnvan columns, and the transfer writes them as
        // HesapNo and HesapUnvan.
        s.gDepoKod = QStringLiteral("SF");
        s.show();
        EXPECT_EQ(satirlar(*s.mt, "ModelKod", "ModelUnvan"), (QStringList{"600.01.001/Yurt İçi Satışlar"}));
        s.mt->setValue(0, QStringLiteral("Miktar"), 2.0);
        s.BtnYazdirClick();
        ASSERT_EQ(a.satirlar.size(), 1);
        const QVariantMap& l = a.satirlar[0];
        EXPECT_EQ(l.value(QStringLiteral("HesapNo")).toString(), QStringLiteral("600.01.001"));
        EXPECT_EQ(l.value(QStringLiteral("HesapUnvan")).toString(), QStringLiteral("Yurt İçi Satışlar"));
        EXPECT_DOUBLE_EQ(l.value(QStringLiteral("Miktar")).toDouble(), 2);
        for (const char* k : {"BCode", "BirimFiyat", "TCode", "Tutar", "KdvTutar", "TopTutar"})
            EXPECT_DOUBLE_EQ(l.value(QLatin1String(k)).toDouble(), 0) << k;
        EXPECT_FALSE(l.contains(QStringLiteral("StokKod")));
    }
    struct Durum {
        const char* kod;
        const char* depo;
        QStringList kartlar;
    };
    // Without a warehouse, SAS lists the active cards that can be bought (W, X, Y) and SAT those
    // that can be sold, which drops W because IPLIK is not sellable. D1 narrows SAS to its own
    // kind, TRIKO. D9 has no kinds assigned, so nothing is left.
    for (const Durum& d : {Durum{"SAS", "", {"W", "X", "Y"}}, Durum{"SAT", "", {"X", "Y"}},
                           Durum{"SAS", "D1", {"X", "Y"}}, Durum{"SAS", "D9", {}},
                           // an invoice kind is a warehouse code for every other caller
                           Durum{"SAS", "SF", {}}}) {
        TFrmStokKartSecim_FromKart s;
        s.gHT = QLatin1String(d.kod);
        s.gDepoKod = QLatin1String(d.depo);
        // Loads the list without showing the dialog; the rows depend on gHT and gDepoKod, so both
        // are set first.
        s.Yukle();
        QStringList kartlar;
        for (int r = 0; r < s.mt->rowCount(); ++r)
            kartlar << s.mt->value(r, QStringLiteral("StokKod")).toString();
        // Sorted because this test checks which cards are offered, not their order.
        kartlar.sort();
        EXPECT_EQ(kartlar, d.kartlar) << d.kod << " " << d.depo;
    }
}

TEST_F(StokKartSecimTest, CiftTiklamaDepoBakiyeleri)
{
    hareket("D1", "X", "B1", 5);
    // A return without an earlier receipt gives D2 a balance of -1, which shows that negative
    // balances are listed too.
    hareket("D2", "X", "B1", -1);
    TFrmStokKartSecim_FromKart s;
    s.gHT = QStringLiteral("SAT");
    s.show();
    const int row = s.mt->locate(QStringLiteral("StokKod"), QStringLiteral("X"));
    // The handler works on the current row, so the row has to be selected before the double click
    // is simulated.
    s.dbgTV->setCurrentRow(row);
    s.dbgTVCellDblClick();
    QStringList items;
    for (int i = 0; i < s.ListBox1->count(); ++i)
        items << s.ListBox1->item(i)->text();
    EXPECT_EQ(items, (QStringList{" { D1 Depo Adet : 5 } ", " { D2 Depo Adet : -1 } "}));
    // a card without movements leaves the list empty
    s.dbgTV->setCurrentRow(s.mt->locate(QStringLiteral("StokKod"), QStringLiteral("Y")));
    s.dbgTVCellDblClick();
    EXPECT_EQ(s.ListBox1->count(), 0);
}

TEST_F(StokKartSecimTest, RedUcuncuSatirdaDururTamamTekrarKalanlariEkler)
{
    kart("V1", "KZK", "Kazak V1", "8690000000059", "TRIKO", 1);
    kart("V2", "KZK", "Kazak V2", "8690000000066", "TRIKO", 1);
    SahteAlici a;
    // Posts 1 and 2 succeed and post 3 is refused, so the first press delivers two lines and
    // leaves the dialog open.
    a.reddet = 3;
    alici("SAS", a);
    DialogScript d;
    TFrmStokKartSecim_FromKart s;
    s.gHT = QStringLiteral("SAS");
    s.gDepoKod = QStringLiteral("D1");
    s.show();
    // X and Y from the fixture plus V1 and V2; W is not a kind of D1 and Z is inactive.
    ASSERT_EQ(s.mt->rowCount(), 4);
    s.mt->setValue(0, QStringLiteral("Miktar"), 1.0);
    s.mt->setValue(1, QStringLiteral("Miktar"), 2.0);
    s.mt->setValue(2, QStringLiteral("Miktar"), 3.0);
    s.mt->setValue(3, QStringLiteral("Miktar"), 4.0);
    kart("V3", "KZK", "Kazak V3", "8690000000073", "TRIKO", 1);
    s.Yukle();   // five rows now
    ASSERT_EQ(s.mt->rowCount(), 5);
    // Row r gets r + 1, so the quantities 1 to 5 identify the rows and their order at the
    // receiver. They are typed after the reload, which starts the list afresh.
    for (int r = 0; r < 5; ++r)
        s.mt->setValue(r, QStringLiteral("Miktar"), double(r + 1));
    s.BtnYazdirClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("Satır reddedildi"));
    EXPECT_NE(s.result(), QDialog::Accepted);
    EXPECT_EQ(a.satirlar.size(), 2);
    // The second press sends rows 3, 4 and 5 only. Sending the first two again would give seven
    // lines instead of five, and skipping the refused one would give four.
    s.BtnYazdirClick();
    EXPECT_EQ(s.result(), QDialog::Accepted);
    ASSERT_EQ(a.satirlar.size(), 5);
    QList<double> m;
    for (const QVariantMap& l : a.satirlar)
        m << l.value(QStringLiteral("Miktar")).toDouble();
    EXPECT_EQ(m, (QList<double>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(a.satirlar[0].value(QStringLiteral("StokUnvan")).isValid());
}

TEST_F(StokKartSecimTest, AliciOlmayanKodHicbirSeyYazmazPencereKapanir)
{
    stoklar();
    TFrmStokKartSecim s;
    s.gHT = QStringLiteral("SATIS");   // no despatch is open
    s.gDepoKod = s.pDepokod = QStringLiteral("D1");
    s.show();
    miktar(*s.mt, "X", nullptr, 2);
    // With no receiver for the code the dialog still closes as accepted and simply writes nothing.
    s.BtnYazdirClick();
    EXPECT_EQ(s.result(), QDialog::Accepted);
    // the warehouse-stock dialog does not serve the order codes
    SahteAlici a;
    // A receiver is registered here, so an empty result can only mean that this dialog passes SS
    // by, not that nobody was listening.
    alici("SS", a);
    TFrmStokKartSecim t;
    t.gHT = QStringLiteral("SS");
    t.gDepoKod = t.pDepokod = QStringLiteral("D1");
    t.show();
    miktar(*t.mt, "X", nullptr, 2);
    t.BtnYazdirClick();
    EXPECT_TRUE(a.satirlar.isEmpty());
}

// Every caller code's steps against a stand-in receiver, from both dialogs.
TEST_F(StokKartSecimTest, HerKodunAdimlari)
{
    // Sales and purchase rates differ so that the KdvOran of a line shows which of the two was
    // taken.
    dm->DefaultKdvOran = 20;
    dm->DefaultAlisKdvOran = 10;
    // Pins the size of the code table, so adding or dropping a code makes this test fail until the
    // number is updated.
    EXPECT_EQ(satirKodlari().size(), 24);
    SecilenSatir s;
    s.modelKod = QStringLiteral("KZK");
    s.modelUnvan = QStringLiteral("Kazak");
    s.stokKod = QStringLiteral("X");
    s.unvan = QStringLiteral("Kazak Lacivert M");
    s.barkod = QStringLiteral("8690000000011");
    s.partiNo = QStringLiteral("B1");
    s.miktar = 3;
    // Runs each code from both sources with a fresh receiver, so the logs hold the steps of a
    // single line.
    for (const SatirKodu& k : satirKodlari()) {
        for (const SecimKaynagi kaynak : {SecimKaynagi::DepoMevcudu, SecimKaynagi::StokKarti}) {
            const bool kart = kaynak == SecimKaynagi::StokKarti;
            SahteAlici a;
            ASSERT_TRUE(satirAktar(*dm, k, a, s, kaynak)) << k.kod;
            ASSERT_EQ(a.satirlar.size(), 1) << k.kod;
            const QVariantMap& l = a.satirlar[0];
            const std::string ad = std::string(k.kod) + (kart ? " kart" : " depo");
            EXPECT_FALSE(a.ae) << ad;                 // lowered at the end
            EXPECT_FALSE(a.baslarkenAe.first()) << ad;   // the caller's insert defaults ran
            EXPECT_DOUBLE_EQ(l.value(QStringLiteral("Miktar")).toDouble(), 3) << ad;
            EXPECT_TRUE(l.contains(QLatin1String(k.unvanAlani))) << ad;
            for (const auto& [alan, v] : k.sabitler)
                EXPECT_EQ(l.value(QLatin1String(alan)), v) << ad << " " << alan;
            // An invoice line is booked on an account and has no card, barcode or batch, so the
            // checks below do not apply to it.
            if (k.ozel == SatirOzel::Fatura)
                continue;
            EXPECT_EQ(l.value(QStringLiteral("StokKod")).toString(), QStringLiteral("X")) << ad;
            EXPECT_EQ(l.value(QStringLiteral("ModelKod")).toString(), QStringLiteral("KZK")) << ad;
            EXPECT_EQ(l.contains(QStringLiteral("PartiNo")), k.parti) << ad;
            if (k.parti) {
                // Cards have no batch: the field is still written but left empty, even though the
                // selection itself carries B1.
                EXPECT_EQ(l.value(QStringLiteral("PartiNo")).toString(), kart ? QString() : QStringLiteral("B1")) << ad;
            }
            // This code writes its whole line with AutoEdit down. It leaves the loop here because
            // the checks below expect a barcode and a raised flag.
            if (k.ozel == SatirOzel::UretimEmri) {
                for (const auto& y : a.yazilanlar)
                    EXPECT_FALSE(y.second) << ad << " " << y.first.toStdString();
                continue;
            }
            EXPECT_EQ(l.value(QStringLiteral("BarkodNo")).toString(), s.barkod) << ad;
            EXPECT_TRUE(a.yazilanlar.first().second) << ad;   // written with AutoEdit raised
        }
    }
    // the special steps
    const auto tek = [&](const char* kod, SecimKaynagi kaynak) {
        // Runs one code and hands back the receiver with its log. `kod` has to exist in the table,
        // because the pointer from satirKodu is dereferenced unchecked.
        auto a = std::make_unique<SahteAlici>();
        satirAktar(*dm, *satirKodu(QLatin1String(kod)), *a, s, kaynak);
        return a;
    };
    {
        const auto p = tek("SATIS", SecimKaynagi::DepoMevcudu);
        const SahteAlici& a = *p;
        EXPECT_DOUBLE_EQ(a.satirlar[0].value(QStringLiteral("BCode")).toDouble(), 125);   // the despatch's price
        EXPECT_DOUBLE_EQ(a.satirlar[0].value(QStringLiteral("KdvOran")).toDouble(), 20);
        EXPECT_TRUE(a.satirlar[0].value(QStringLiteral("Resim")).toString().endsWith(QStringLiteral("resimler/bos.jpg")));
        // Starts as false, so the check also fails if Miktar is never written; with several writes
        // the last one counts.
        bool miktarAeKapali = false;
        for (const auto& y : a.yazilanlar)
            if (y.first == QLatin1String("Miktar"))
                miktarAeKapali = !y.second;
        EXPECT_TRUE(miktarAeKapali);   // its own validator prices the line
    }
    EXPECT_DOUBLE_EQ(tek("SATIN_ALMA", SecimKaynagi::DepoMevcudu)->satirlar[0].value(QStringLiteral("KdvOran")).toDouble(), 10);
    EXPECT_DOUBLE_EQ(tek("SATIN_ALMA", SecimKaynagi::StokKarti)->satirlar[0].value(QStringLiteral("ListeFiyat")).toDouble(),
                     125);
    // The list price is taken for a line picked from the cards, but not for one picked from
    // warehouse stock.
    EXPECT_FALSE(tek("SATIN_ALMA", SecimKaynagi::DepoMevcudu)->yazildi("ListeFiyat"));
    EXPECT_DOUBLE_EQ(tek("PD", SecimKaynagi::StokKarti)->satirlar[0].value(QStringLiteral("BCode2")).toDouble(), 110);
    EXPECT_FALSE(tek("PDI", SecimKaynagi::DepoMevcudu)->yazildi("BCode"));
    // SModelKod comes from the caller's own ModelKod, SARF-M, and not from the selected card's
    // model KZK.
    EXPECT_EQ(tek("SR", SecimKaynagi::DepoMevcudu)->satirlar[0].value(QStringLiteral("SModelKod")).toString(),
              QStringLiteral("SARF-M"));
    EXPECT_DOUBLE_EQ(tek("SS", SecimKaynagi::StokKarti)->satirlar[0].value(QStringLiteral("KdvOran")).toDouble(), 20);
    // Both spellings have to give the same table entry; the comparison is of pointers, not of
    // contents.
    EXPECT_EQ(satirKodu(QStringLiteral("uretim emri")), satirKodu(QStringLiteral("Uretim Emri")));
    EXPECT_EQ(satirKodu(QStringLiteral("YOK")), nullptr);
}

} // namespace

namespace {

TEST_F(StokKartSecimTest, ModelKartYetkisizAcilmazListeYenilenir)
{
    stoklar();
    DialogScript d;
    TFrmStokKartSecim s;
    s.gHT = QStringLiteral("MG");
    s.gDepoKod = s.pDepokod = QStringLiteral("D1");
    s.show();
    miktar(*s.mt, "X", "B1", 2);
    // Switched after the list is loaded, to a user with no right to the model card screen. The
    // click must refuse with a message and still reload the list.
    dm->glbKullaniciAdi = QStringLiteral("ayse");
    s.MODELKARTI1Click();
    EXPECT_EQ(d.lastShown(), QStringLiteral("ModelKart Ekranına Yetkiniz Bulunmamaktadır."));
    // reloaded: the typed quantity is gone
    EXPECT_DOUBLE_EQ(s.mt->sum(QStringLiteral("Miktar")), 0);
    EXPECT_EQ(s.mt->rowCount(), 2);
}

} // namespace

// The terminal's profile: its own codes and receivers (a main-program screen of the same code
// gets nothing), every row of 1 or more also when the search hides it, no lot, the screen's
// currency, zero prices and the default VAT rate; its search column comes back from its file.
TEST_F(StokKartSecimTest, TerminalProfiliKendiKodlariVeAlicilari)
{
    stoklar();
    dm->DefaultKdvOran = 18;
    SahteAlici terminalSatis, terminalIade, anaSatis, anaMg;
    alici("SATIS", terminalSatis, true);
    alici("SATIS_IADE", terminalIade, true);
    alici("SATIS", anaSatis);
    alici("MG", anaMg);
    DialogScript d;
    struct Durum {
        const char* kod;
        SahteAlici* alan;
    };
    // The first code is in lower case and must still find its receiver. MG has a receiver in the
    // main program only, so the terminal gets none for it, and YOK is unknown to both.
    for (const Durum& k : {Durum{"satis_iade", &terminalIade}, Durum{"SATIS", &terminalSatis}, Durum{"MG", nullptr},
                           Durum{"YOK", nullptr}}) {
        TFrmStokKartSecim s;
        // The profile is applied before the dialog is shown, as it changes the codes, the
        // receivers and the layout in use.
        s.terminalProfili();
        s.gHT = QLatin1String(k.kod);
        s.gDepoKod = s.pDepokod = QStringLiteral("D1");
        s.show();
        ASSERT_EQ(satirlar(*s.mt, "StokKod", "PartiNo"), (QStringList{"X/B1", "X/B2"}));
        // 1.5 shows that any amount from 1 up is accepted and that fractions arrive unrounded.
        s.mt->setValue(0, QStringLiteral("Miktar"), 1.5);
        s.mt->setValue(1, QStringLiteral("Miktar"), 4.0);
        s.cbTip->setCurrentIndex(2);
        s.EdDeger->setText(QStringLiteral("%"));   // hides both rows
        EXPECT_EQ(s.mt->visibleCount(), 0);
        s.BtnYazdirClick();
        EXPECT_EQ(s.result(), QDialog::Accepted) << k.kod;
        if (!k.alan)
            continue;
        ASSERT_EQ(k.alan->satirlar.size(), 2) << k.kod;
        for (int i = 0; i < 2; ++i) {
            const QVariantMap& l = k.alan->satirlar[i];
            EXPECT_DOUBLE_EQ(l.value(QStringLiteral("Miktar")).toDouble(), i == 0 ? 1.5 : 4.0);
            EXPECT_FALSE(l.contains(QStringLiteral("PartiNo")));
            EXPECT_EQ(l.value(QStringLiteral("ParaBirimi")).toString(), QStringLiteral("EUR"));
            // The receiver would answer 125 for card X, so a zero here shows that the terminal
            // does not take over the caller's price.
            EXPECT_DOUBLE_EQ(l.value(QStringLiteral("BCode")).toDouble(), 0);
            EXPECT_DOUBLE_EQ(l.value(QStringLiteral("ListeFiyat")).toDouble(), 0);
            EXPECT_DOUBLE_EQ(l.value(QStringLiteral("KdvOran")).toDouble(), 18);
            EXPECT_EQ(l.value(QStringLiteral("StokKod")).toString(), QStringLiteral("X"));
        }
        // Emptied after each round so that the checks after the loop catch lines that a later code
        // sends to the wrong receiver.
        k.alan->satirlar.clear();
    }
    EXPECT_TRUE(anaSatis.satirlar.isEmpty());
    EXPECT_TRUE(anaMg.satirlar.isEmpty());
    EXPECT_TRUE(terminalSatis.satirlar.isEmpty());

    // the search column chosen last time comes back; the main picker's is apart
    TFrmStokKartSecim_FromKart t;
    t.terminalProfili();
    t.gDepoKod = QStringLiteral("D1");
    t.show();
    EXPECT_FALSE(t.ListBox1->isVisible());
    t.cbTip->setCurrentIndex(2);
    // The choice passes from this dialog to the next through what is stored, so this one has to be
    // closed before the second is opened.
    t.BtnCikisClick();
    TFrmStokKartSecim_FromKart u;
    u.terminalProfili();
    u.gDepoKod = QStringLiteral("D1");
    u.show();
    EXPECT_EQ(u.cbTip->currentText(), QStringLiteral("StokUnvan"));
    EXPECT_TRUE(d.shown().isEmpty()) << d.shown().join(u'|').toStdString();
}
