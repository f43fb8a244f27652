// Card transfer from another company database on a loopback server: the listing (codes
// already here, taken barcodes with proposals), barcodes drawn only for the ticked cards,
// EAN numbers that move the company code on, the copy of models, cards and their lines in
// one transaction, and the screen's refusals.
#include "marketplace/FirmaYukle.h"
#include "marketplace/ModelStokAktar.h"
#include "marketplace/ModelStokAktarService.h"
#include "marketplace/tests/PazarYeriOrtami.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/IniFile.h"
#include "platform/RemoteReader.h"
#include "platform/Settings.h"
#include "platform/testing/FirebirdServer.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace talvo;
using talvo::testing::FirebirdServer;
using talvo::testing::TempCompanyDb;

namespace {

// Runs the card transfer between two real databases: the fixture's own company receives, and a
// temporary one that kaynakAc creates and registers as ŞUBE is the source. A test fills the source
// through k and kaynakKart, lists it, sets the ticks, starts the copy and reads the stored rows
// back with deger and say. The copy takes its cards from the rows the listing left, so the listing
// must come first. New barcodes count on from stored counters, so the expected numbers depend on
// those starting values and on which cards are ticked.
QString s(const char* t)
{
    return QString::fromUtf8(t);
}

// The inherited exec and dm reach the receiving company, while k and kaynak reach the source. Both
// accept the same SQL, so a statement sent through the wrong one fills the wrong database without
// an error.
class ModelStokAktarTest : public pazaryeritest::PazarYeriOrtami {
protected:
    void SetUp() override
    {
        PazarYeriOrtami::SetUp();
        // A fatal assertion inside the base SetUp only returns from that function, so without this
        // check the inserts below would run on a half-prepared fixture.
        if (HasFatalFailure())
            return;
        // The first element names std::tuple so that the plain braces after it convert to the same
        // type. K1 starts with last number 7 and separator 12, so the next barcode drawn for it
        // carries number 8.
        for (const auto& [cins, son, ayrac] : {std::tuple{"K1", 7, 12}, {"K2", 0, 3}})
            exec("update or insert into sss_kr_cins (cinskod, unvan, sonbarkod, barkodayrac) values (:c, :c, :s, :a) "
                 "matching (cinskod)",
                 {{QStringLiteral("c"), s(cins)}, {QStringLiteral("s"), son}, {QStringLiteral("a"), ayrac}});
        dm.SLCinsList_Kod = {QStringLiteral("K1"), QStringLiteral("K2")};
        dm.glbBarkodTipi = QStringLiteral("CODE128");
        dm.glbFirmaKodu = QStringLiteral("045");
        // cards here: two barcodes the source also uses, and one of the source's codes
        exec("insert into sss_kr_stokkart (stokkod, modelkod, barkod) values ('Y-1', 'Y', '8690000000011')");
        // Y-2 has 8690000000012 only as its alternative barcode, so the source card with that
        // number is found taken only when both barcode columns are searched.
        exec("insert into sss_kr_stokkart (stokkod, modelkod, barkod, alternatifbarkod) values ('Y-2', 'Y', '', "
             "'8690000000012')");
        // This card shares its code with a source card but not its barcode, so the code alone must
        // be what sets the source card aside.
        exec("insert into sss_kr_stokkart (stokkod, modelkod, barkod) values ('M1-BYZ-S', 'M1', '8690000000099')");
    }
    void TearDown() override
    {
        // The setting is made through a static call and outlives the fixture, while the ini file
        // lies in the fixture's temporary directory. Without the reset, a later test would be
        // pointed at a deleted file.
        InstallSettings::setFileForTests({});
        PazarYeriOrtami::TearDown();
    }

    // The source company on the loopback server, reached with the installation's account.
    bool kaynakAc()
    {
        FirebirdServer* server = FirebirdServer::shared();
        if (!server) {
            // ADD_FAILURE records the error without returning, and the ASSERT macros cannot be
            // used in a function that returns bool. The caller therefore wraps kaynakAc in
            // ASSERT_TRUE to stop the test.
            ADD_FAILURE() << qPrintable(FirebirdServer::sharedError());
            return false;
        }
        kaynakDb = std::make_unique<TempCompanyDb>();
        kp = server->paramsFor(kaynakDb->path());
        ini = ayar.filePath(QStringLiteral("Kurulum.ini"));
        // The row in firmalar below holds only a server and a path. The account comes from this
        // ini file, which is written in full before InstallSettings is pointed at it.
        IniFile(ini).writeString(QStringLiteral("Veritabani"), QStringLiteral("Kullanici"), kp.user);
        IniFile(ini).writeString(QStringLiteral("Veritabani"), QStringLiteral("Parola"), kp.password);
        InstallSettings::setFileForTests(ini);
        kaynak = std::make_unique<DbConnection>(QStringLiteral("kaynak"));
        kaynak->open(kp);
        exec("insert into firmalar (isim, firmaip, firmavtyol) values (:i, :ip, :y)",
             {{QStringLiteral("i"), s("ŞUBE")}, {QStringLiteral("ip"), kp.server}, {QStringLiteral("y"), kp.database}});
        return true;
    }
    void k(const char* sql, const QVariantMap& b = {}) { kaynak->exec(QString::fromUtf8(sql), b); }
    void kaynakKart(const char* stok, const char* model, const char* barkod, const char* renk, const char* tarih)
    {
        // KAYNAKCINS and ESKI are there to be replaced: a copied card must carry the kind and
        // special code chosen on the screen. The name is built from the stock code, so M1-SYH-S is
        // called "M1-SYH-S unvan", and the tests can tell that it was copied.
        k("insert into sss_kr_stokkart (stokkod, modelkod, cinskod, barkod, nitelikveri1, nitelikveri2, unvan, "
          "satisfiyat1, tasarimtarihi, ok1, olcu_birimi, seriadet, tema) values (:s, :m, 'KAYNAKCINS', :b, :r, 'S', "
          ":u, 99.5, :t, 'ESKI', 'Adet', 1, 'Yaz')",
          {{QStringLiteral("s"), s(stok)}, {QStringLiteral("m"), s(model)}, {QStringLiteral("b"), s(barkod)},
           {QStringLiteral("r"), s(renk)}, {QStringLiteral("u"), s(stok) + QStringLiteral(" unvan")},
           {QStringLiteral("t"), QDate::fromString(s(tarih), Qt::ISODate)}});
    }
    // Model M1 with its cost lines and stations, four cards of it designed in March and one
    // older; the kind's cost elements in the source.
    void kaynakM1()
    {
        // The elements are filed under K1, the kind picked on the screen, and not under the
        // KAYNAKCINS of the source's model and cards. The copied cost lines follow the chosen
        // kind, so K1 needs all three here.
        for (const auto& [unsur, tip] : {std::pair{"KUMAS", "H"}, {"ISCILIK", "G"}, {"DUGME", "Y"}})
            k("insert into sss_kr_cinsmaliyet (cinskod, unsur, unsurtip) values ('K1', :u, :t)",
              {{QStringLiteral("u"), s(unsur)}, {QStringLiteral("t"), s(tip)}});
        // The state 0 and dikimtalimati 1 are the opposite of what the copied model must hold, so
        // a plain copy of the whole row would show up in the checks.
        k("insert into sss_kr_modelkart (modelkod, cinskod, unvan, tasarimtarihi, satisfiyat1, pb1, tema, aktif, "
          "dikimtalimati, seriadet) values ('M1', 'KAYNAKCINS', 'Kaynak Gömlek', '2026-03-01', 150, 'USD', 'Yaz', 0, 1, '1')");
        k("insert into sss_kr_modelmaliyet (modelkod, kod, unsur, miktar, bf, pb, unvan) values "
          "('M1', 'KM-01', 'KUMAS', 1.5, 4, 'EUR', 'Poplin')");
        k("insert into sss_kr_modelistasyon (modelkod, sirano, istasyonkod, pb, tutar, vfason) values "
          "('M1', 1, 'KESIM', 'TL', 3, '0')");
        // A station row with an empty code, which the copy has to leave out.
        k("insert into sss_kr_modelistasyon (modelkod, sirano, istasyonkod, pb, tutar, vfason) values "
          "('M1', 2, '', 'TL', 0, '')");
        kaynakKart("M1-SYH-S", "M1", "8690000000011", "SIYAH", "2026-03-01");
        kaynakKart("M1-SYH-M", "M1", "8690000000012", "SIYAH", "2026-03-02");
        kaynakKart("M1-BYZ-S", "M1", "8690000000013", "BEYAZ", "2026-03-03");
        kaynakKart("M1-BYZ-M", "M1", "8690000000014", "BEYAZ", "2026-03-04");
        // One day before the year of the other cards, and so before the 01.02.2026 that listele
        // enters; this card must not be listed.
        kaynakKart("M1-ESKI", "M1", "8690000000015", "BEYAZ", "2025-12-31");
        k("insert into sss_kr_stokmaliyet (stokkod, kod, unsur, miktar, bf, pb, unvan) values "
          "('M1-SYH-S', 'KM-02', 'DUGME', 8, 0.25, 'TL', 'Düğme')");
        k("insert into sss_kr_stokistasyon (stokkod, sirano, istasyonkod, pb, tutar, vfason) values "
          "('M1-SYH-S', 1, 'DIKIM', 'TL', 12, '1')");
        // The code here is a single space, so the row is left out only if blanks count as empty
        // too.
        k("insert into sss_kr_stokistasyon (stokkod, sirano, istasyonkod, pb, tutar, vfason) values "
          "('M1-SYH-S', 2, ' ', 'TL', 1, '0')");
    }

    void listele(TFModelStokAktar& f, const char* cins = "K1")
    {
        f.CbFirma->setCurrentText(s("ŞUBE"));
        f.EdtTarih->setText(QStringLiteral("01.02.2026"));
        f.cbCinsKod->setCurrentText(s(cins));
        // The text is set from code and no list is opened or closed, so the handler that reacts to
        // the closing list is called by hand before the listing starts.
        f.cbCinsKodPropertiesCloseUp();
        f.BtnGetir->click();
    }
    static int satir(const TFModelStokAktar& f, const char* stok)
    {
        // The result goes unchecked into setValue in isaretle, so the code asked for must be one
        // that is listed.
        return f.mt.locate(QStringLiteral("StokKod"), s(stok));
    }
    static void isaretle(TFModelStokAktar& f, std::initializer_list<const char*> stoklar)
    {
        // A listing arrives with some cards already ticked, namely those whose barcode is free
        // here. All ticks are cleared first so that exactly the named cards are chosen; an empty
        // list leaves none.
        for (int r = 0; r < f.mt.rowCount(); ++r)
            f.mt.setValue(r, QStringLiteral("Onay"), false);
        for (const char* st : stoklar)
            f.mt.setValue(satir(f, st), QStringLiteral("Onay"), true);
    }
    QVariant deger(const char* sql, const QVariantMap& b = {}) { return dm.DbBaglanti.scalar(s(sql), b); }
    // A null result also reads as 0, so an expected 0 is only meaningful with a count or a column
    // known to be filled.
    int say(const char* sql) { return deger(sql).toInt(); }
    static QStringList liste(const QListWidget* l)
    {
        QStringList r;
        for (int i = 0; i < l->count(); ++i)
            r << l->item(i)->text();
        return r;
    }

    QTemporaryDir ayar;
    QString ini;
    std::unique_ptr<TempCompanyDb> kaynakDb;
    ConnectionParams kp;
    // Members are destroyed in reverse order, so this connection closes before kaynakDb gives up
    // the database it is connected to. Keep it declared after kaynakDb.
    std::unique_ptr<DbConnection> kaynak;
};

} // namespace

TEST_F(ModelStokAktarTest, TakenBarcodesAreProposedAndOnlyTheTickedCardDrawsOne)
{
    TALVO_REQUIRE_FIREBIRD_SERVER();
    ASSERT_TRUE(kaynakAc());
    kaynakM1();
    // The value offered in the first special code list; the next insert gives K1 one such code and
    // its label. That is why the first label must be visible with "Marka" and the second hidden.
    exec("insert into sss_pr_ozelkod (cinskod, okno, deger) values ('K1', 1, 'Basic')");
    exec("insert into ozel_kod (cinskod, oksayisi, ok1) values ('K1', 1, 'Marka')");

    TFModelStokAktar f;
    f.show();
    DialogScript script;
    listele(f);
    ASSERT_TRUE(script.shown().isEmpty()) << qPrintable(script.shown().join(QLatin1Char('|')));
    // Of the five source cards, M1-BYZ-S goes to this list because its code exists here, and
    // M1-ESKI drops out by its date. Three remain for the table.
    EXPECT_EQ(liste(f.LstOlanlar), QStringList{QStringLiteral("M1-BYZ-S")}) << "a code here is only set aside";
    ASSERT_EQ(f.mt.rowCount(), 3) << "the older card is not listed";
    struct Beklenen {
        const char* stok;
        bool onay;
        const char* barkod;
    };
    // The rows come ordered by stock code. A free barcode keeps the card ticked, a taken one
    // unticks it and brings a proposal: 9, company code 045, separator 12 and a six-digit number.
    // The last number is 7, so the proposals end in 000008 and 000009, given out in listing order.
    const Beklenen beklenen[] = {{"M1-BYZ-M", true, "8690000000014"},
                                 {"M1-SYH-M", false, "904512000008"},
                                 {"M1-SYH-S", false, "904512000009"}};
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(f.mt.value(r, QStringLiteral("StokKod")).toString(), s(beklenen[r].stok));
        EXPECT_EQ(f.mt.value(r, QStringLiteral("Onay")).toBool(), beklenen[r].onay) << beklenen[r].stok;
        EXPECT_EQ(f.mt.value(r, QStringLiteral("BarkodNo")).toString(), s(beklenen[r].barkod)) << beklenen[r].stok;
    }
    EXPECT_EQ(f.mt.value(2, QStringLiteral("Renk")).toString(), QStringLiteral("SIYAH"));
    EXPECT_EQ(say("select sonbarkod from sss_kr_cins where cinskod = 'K1'"), 7) << "a listing draws nothing";
    EXPECT_TRUE(f.LbOk[0]->isVisibleTo(&f));
    EXPECT_EQ(f.LbOk[0]->text(), QStringLiteral("Marka"));
    EXPECT_FALSE(f.LbOk[1]->isVisibleTo(&f));
    f.CbOk[0]->setCurrentText(QStringLiteral("Basic"));

    // M1-SYH-S was shown with the proposal ending in 000009. Ticking it alone shows that a
    // proposal is not a reservation, because the copy draws afresh.
    isaretle(f, {"M1-SYH-S"});
    f.BtnAktar->click();
    EXPECT_EQ(script.shown(), QStringList{s("Aktarım Başarılı!")});
    // The first number drawn after 7 is 8, whatever the listing proposed for this card, and the
    // counter moves on by the one number used.
    EXPECT_EQ(deger("select barkod from sss_kr_stokkart where stokkod = 'M1-SYH-S'").toString(),
              QStringLiteral("904512000008"));
    EXPECT_EQ(say("select sonbarkod from sss_kr_cins where cinskod = 'K1'"), 8);
    EXPECT_EQ(say("select count(*) from sss_kr_stokkart where stokkod in ('M1-BYZ-M', 'M1-SYH-M')"), 0);
    // The screen lists again after a successful copy. The copied card's code now exists here, so
    // it moves to the set-aside list and two rows are left in the table.
    EXPECT_TRUE(liste(f.LstOlanlar).contains(QStringLiteral("M1-SYH-S"))) << "listed again";
    EXPECT_EQ(f.mt.rowCount(), 2);

    // the card: filed under the chosen kind and special code, its own values copied
    SqlQuery q = dm.DbBaglanti.query(QStringLiteral(
        "select cinskod, modelkod, unvan, nitelikveri1, nitelikveri2, ok1, satisfiyat1, aktif, syskullanici, tarih, "
        "tasarimtarihi, tema from sss_kr_stokkart where stokkod = 'M1-SYH-S'"));
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.str(QStringLiteral("cinskod")), QStringLiteral("K1"));
    EXPECT_EQ(q.str(QStringLiteral("modelkod")), QStringLiteral("M1"));
    EXPECT_EQ(q.str(QStringLiteral("unvan")), QStringLiteral("M1-SYH-S unvan"));
    EXPECT_EQ(q.str(QStringLiteral("nitelikveri1")), QStringLiteral("SIYAH"));
    EXPECT_EQ(q.str(QStringLiteral("nitelikveri2")), QStringLiteral("S"));
    EXPECT_EQ(q.str(QStringLiteral("ok1")), QStringLiteral("Basic"));
    EXPECT_DOUBLE_EQ(q.value(QStringLiteral("satisfiyat1")).toDouble(), 99.5);
    EXPECT_EQ(q.value(QStringLiteral("aktif")).toInt(), 1);
    EXPECT_EQ(q.str(QStringLiteral("syskullanici")), QStringLiteral("Talvo"));
    EXPECT_EQ(q.value(QStringLiteral("tarih")).toDate(), QDate::currentDate());
    // The design date is kept on the model, as checked further down, but is left null on the card.
    EXPECT_TRUE(q.value(QStringLiteral("tasarimtarihi")).isNull()) << "the design date is not copied";
    EXPECT_EQ(q.str(QStringLiteral("tema")), QStringLiteral("Yaz"));

    // the model: the source's values, this screen's kind, state and special code
    SqlQuery m = dm.DbBaglanti.query(QStringLiteral(
        "select cinskod, unvan, satisfiyat1, pb1, aktif, dikimtalimati, ok1, tasarimtarihi from sss_kr_modelkart "
        "where modelkod = 'M1'"));
    m.exec();
    ASSERT_TRUE(m.next());
    EXPECT_EQ(m.str(QStringLiteral("cinskod")), QStringLiteral("K1"));
    EXPECT_EQ(m.str(QStringLiteral("unvan")), s("Kaynak Gömlek"));
    EXPECT_DOUBLE_EQ(m.value(QStringLiteral("satisfiyat1")).toDouble(), 150);
    EXPECT_EQ(m.str(QStringLiteral("pb1")), QStringLiteral("USD"));
    // Both values are the reverse of the source's, where the model has state 0 and dikimtalimati
    // 1; the copy sets them itself.
    EXPECT_EQ(m.value(QStringLiteral("aktif")).toInt(), 1);
    EXPECT_EQ(m.value(QStringLiteral("dikimtalimati")).toInt(), 0);
    EXPECT_EQ(m.str(QStringLiteral("ok1")), QStringLiteral("Basic"));
    EXPECT_EQ(m.value(QStringLiteral("tasarimtarihi")).toDate(), QDate(2026, 3, 1));

    // one cost line per element of the kind, raw material first; zeros where the card has none
    const auto maliyet = [this](const char* sql) {
        QStringList l;
        SqlQuery c = dm.DbBaglanti.query(s(sql));
        c.exec();
        while (c.next())
            l << QStringLiteral("%1:%2:%3:%4:%5").arg(c.str(QStringLiteral("unsur")), c.str(QStringLiteral("kod")),
                                                     QString::number(c.value(QStringLiteral("miktar")).toDouble()),
                                                     QString::number(c.value(QStringLiteral("bf")).toDouble()),
                                                     c.str(QStringLiteral("pb")));
        return l;
    };
    // The source has only a KUMAS line for the model and only a DUGME line for the card. K1 has
    // three elements, so both end with three lines, the missing ones filled with zeros. Sorting by
    // name keeps the comparison independent of the order of storage.
    EXPECT_EQ(maliyet("select * from sss_kr_modelmaliyet where modelkod = 'M1' order by unsur"),
              (QStringList{QStringLiteral("DUGME::0:0:"), QStringLiteral("ISCILIK::0:0:"), QStringLiteral("KUMAS:KM-01:1.5:4:EUR")}));
    EXPECT_EQ(maliyet("select * from sss_kr_stokmaliyet where stokkod = 'M1-SYH-S' order by unsur"),
              (QStringList{QStringLiteral("DUGME:KM-02:8:0.25:TL"), QStringLiteral("ISCILIK::0:0:"), QStringLiteral("KUMAS::0:0:")}));
    EXPECT_EQ(say("select count(*) from sss_kr_modelistasyon where modelkod = 'M1'"), 1) << "a row without a station is left";
    EXPECT_EQ(deger("select istasyonkod from sss_kr_stokistasyon where stokkod = 'M1-SYH-S'").toString(), QStringLiteral("DIKIM"));
    // Of the card's two station rows, the one whose code is a single space has been dropped.
    EXPECT_EQ(say("select count(*) from sss_kr_stokistasyon where stokkod = 'M1-SYH-S'"), 1);
}

TEST_F(ModelStokAktarTest, AFailedCopyLeavesNothingAndAModelOfAnotherKindKeepsItsCard)
{
    TALVO_REQUIRE_FIREBIRD_SERVER();
    ASSERT_TRUE(kaynakAc());
    kaynakM1();
    // MX is here under K2 with its own cost line; the source has it too
    exec("insert into sss_kr_modelkart (modelkod, cinskod, unvan) values ('MX', 'K2', 'Yerel MX')");
    exec("insert into sss_kr_modelmaliyet (modelkod, kod, unsur, miktar, bf, pb, unvan) values "
         "('MX', 'YR', 'ISCILIK', 2, 30, 'TL', 'Yerel işçilik')");
    k("insert into sss_kr_modelkart (modelkod, cinskod, unvan, tasarimtarihi) values ('MX', 'K9', 'Kaynak MX', '2026-03-01')");
    kaynakKart("MX-01", "MX", "8690000000050", "LACI", "2026-03-05");
    exec("create exception e_zorla 'zorla'");
    // Makes the database itself refuse one card. M1-BYZ-M stands ahead of M1-SYH-M in the listing,
    // and M1-SYH-M needs a new barcode, so the refusal falls in a copy that has more to undo than
    // the one card.
    exec("create trigger t_zorla for sss_kr_stokkart before insert as begin "
         "if (new.stokkod = 'M1-SYH-M') then exception e_zorla; end");

    TFModelStokAktar f;
    f.show();
    DialogScript script;
    // Clicked before any listing on purpose: the copy must ask for one and not report an empty
    // choice, which is the separate case tested below.
    f.BtnAktar->click();
    EXPECT_EQ(script.shown(), QStringList{s("Önce GETİR ile kartları listeleyiniz!")});
    listele(f);
    // Three cards of M1 and MX-01. M1-BYZ-S is set aside here as well, and M1-ESKI is too old.
    ASSERT_EQ(f.mt.rowCount(), 4);

    script.clearShown();
    isaretle(f, {});
    f.BtnAktar->click();
    EXPECT_EQ(script.shown(), QStringList{s("Aktarılacak kart seçilmedi!")});

    script.clearShown();
    isaretle(f, {"M1-BYZ-M", "M1-SYH-M", "M1-SYH-S"});
    f.BtnAktar->click();
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.lastShown().startsWith(s("İşlem başarısız.\n"))) << qPrintable(script.lastShown());
    EXPECT_TRUE(script.lastShown().contains(QStringLiteral("zorla"))) << qPrintable(script.lastShown());
    EXPECT_EQ(say("select count(*) from sss_kr_modelkart where modelkod = 'M1'"), 0);
    // M1-BYZ-S is excluded because SetUp put it here under M1; it is not a leftover of the failed
    // copy.
    EXPECT_EQ(say("select count(*) from sss_kr_stokkart where modelkod = 'M1' and stokkod <> 'M1-BYZ-S'"), 0);
    EXPECT_EQ(say("select count(*) from sss_kr_modelmaliyet where modelkod = 'M1'"), 0);
    EXPECT_EQ(say("select count(*) from sss_kr_stokmaliyet"), 0);
    // The counter is part of the same transaction, so a failed copy does not use up a number.
    EXPECT_EQ(say("select sonbarkod from sss_kr_cins where cinskod = 'K1'"), 7) << "the drawn number went back";
    EXPECT_EQ(f.mt.rowCount(), 4) << "the listing stays for another try";

    script.clearShown();
    // The trigger is still in place but refuses only M1-SYH-M, so the same listing can be used for
    // a copy that succeeds.
    isaretle(f, {"MX-01"});
    f.BtnAktar->click();
    EXPECT_EQ(script.shown(), QStringList{s("Aktarım Başarılı!")});
    EXPECT_EQ(deger("select cinskod || '|' || unvan from sss_kr_modelkart where modelkod = 'MX'").toString(),
              QStringLiteral("K2|Yerel MX"));
    // Exactly one line means that the elements of K1 were not added to a model already here; the
    // next check shows that the line is the local one, with its own figures.
    EXPECT_EQ(say("select count(*) from sss_kr_modelmaliyet where modelkod = 'MX'"), 1);
    EXPECT_EQ(say("select count(*) from sss_kr_modelmaliyet where modelkod = 'MX' and unsur = 'ISCILIK' and kod = 'YR' "
                  "and miktar = 2 and bf = 30"),
              1);
    // The card takes the kind chosen on the screen although its model stays under K2, so a card
    // and its model may differ in kind.
    EXPECT_EQ(deger("select modelkod || '|' || cinskod from sss_kr_stokkart where stokkod = 'MX-01'").toString(),
              QStringLiteral("MX|K1"));
}

TEST_F(ModelStokAktarTest, EanNumbersMoveTheCompanyCodeOnInsteadOfPassing9999)
{
    TALVO_REQUIRE_FIREBIRD_SERVER();
    ASSERT_TRUE(kaynakAc());
    dm.glbBarkodTipi = QStringLiteral("EAN13");
    dm.glbUlkeKodu = QStringLiteral("868");
    dm.glbFirmaKodu = QStringLiteral("54321");
    // The counter and company code are held both in dm and in sispar2. Both are set alike here,
    // and both are checked again after the copy.
    dm.EanSonBarkod = 9988;
    exec("update sispar2 set veri = '54321' where nitelik = 'COMPANY_CODE'");
    exec("update sispar2 set veri = '9988' where nitelik = 'EANSONBARKOD'");
    k("insert into sss_kr_modelkart (modelkod, unvan) values ('E1', 'Ean modeli')");
    for (int i = 1; i <= 12; ++i) {
        // The two-digit padding matters: the cards are expected to be numbered in code order, and
        // without it E1-10 would sort before E1-2.
        const QString kod = QStringLiteral("E1-%1").arg(i, 2, 10, QLatin1Char('0'));
        const QString b = QStringLiteral("TAKEN%1").arg(i);
        // Each source barcode is given to a local card, so all twelve need a new one. The Y in
        // front keeps the local codes different, as E1-01 itself must not exist here.
        exec("insert into sss_kr_stokkart (stokkod, barkod) values (:s, :b)",
             {{QStringLiteral("s"), QStringLiteral("Y") + kod}, {QStringLiteral("b"), b}});
        k("insert into sss_kr_stokkart (stokkod, modelkod, barkod, tasarimtarihi) values (:s, 'E1', :b, '2026-03-01')",
          {{QStringLiteral("s"), kod}, {QStringLiteral("b"), b}});
    }

    ModelStokAktarService srv(dm);
    RemoteReader kaynakOku;
    MemTable mt;
    QStringList olanlar;
    const auto f = srv.firma(s("ŞUBE"));
    ASSERT_TRUE(f.has_value());
    srv.listele(kaynakOku, *f, QDate(2026, 1, 1), QStringLiteral("K1"), mt, olanlar);
    ASSERT_EQ(mt.rowCount(), 12);
    // Their barcodes are taken, so the cards are not ticked by the listing and must be ticked
    // here.
    for (int r = 0; r < mt.rowCount(); ++r)
        mt.setValue(r, QStringLiteral("Onay"), true);
    const ModelStokAktarService::Sonuc sonuc = srv.aktar(kaynakOku, {QStringLiteral("K1"), {}, QDate(2026, 1, 1)}, mt);
    EXPECT_EQ(sonuc.stok, 12);
    EXPECT_EQ(sonuc.yeniBarkod, 12);

    // the check digit by the GS1 rule: odd positions weigh 1, even ones 3
    const auto ean = [](const QString& govde) {
        int toplam = 0;
        for (int i = 0; i < 12; ++i)
            toplam += (govde.at(i).unicode() - '0') * (i % 2 ? 3 : 1);
        return govde + QString::number((10 - toplam % 10) % 10);
    };
    for (int i = 1; i <= 12; ++i) {
        // From 9988, eleven cards use 9989 to 9999. The twelfth finds no four-digit number left,
        // so the company code goes from 54321 to 54322 and the number starts again at 0001, giving
        // 868 54322 0001.
        const QString govde = i <= 11 ? QStringLiteral("86854321%1").arg(9988 + i) : QStringLiteral("868543220001");
        EXPECT_EQ(deger("select barkod from sss_kr_stokkart where stokkod = :s",
                        {{QStringLiteral("s"), QStringLiteral("E1-%1").arg(i, 2, 10, QLatin1Char('0'))}})
                      .toString(),
                  ean(govde))
            << i;
    }
    // A barcode written out in full, so that an error in the ean helper cannot hide the same error
    // in the service.
    EXPECT_EQ(deger("select barkod from sss_kr_stokkart where stokkod = 'E1-01'").toString(), QStringLiteral("8685432199892"));
    EXPECT_EQ(deger("select veri from sispar2 where nitelik = 'COMPANY_CODE'").toString(), QStringLiteral("54322"));
    EXPECT_EQ(deger("select veri from sispar2 where nitelik = 'EANSONBARKOD'").toString(), QStringLiteral("1"));
    // The values in memory must follow the table, or the next barcode drawn in this session would
    // start from the old code and number.
    EXPECT_EQ(dm.EanSonBarkod, 1);
    EXPECT_EQ(dm.glbFirmaKodu, QStringLiteral("54322"));
}

TEST_F(ModelStokAktarTest, TheListingRefusesWhatItCannotUseAndSaysWhy)
{
    // The company has a path but no server address, so it can be chosen on the screen while
    // opening it fails. No loopback server is needed for this test.
    exec("insert into firmalar (isim, firmaip, firmavtyol) values ('BOS', '', '/veri/SUBE.FDB')");
    TFModelStokAktar f;
    f.show();
    EXPECT_EQ(f.EdtTarih->text(), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    // An empty entry comes first, so that no company is chosen until the user picks one.
    ASSERT_EQ(f.CbFirma->count(), 2);
    EXPECT_TRUE(f.CbFirma->itemText(0).isEmpty());
    DialogScript script;
    // The refusals come one at a time: company, then kind, then the connection. Each click reports
    // only the first thing missing and puts the focus on the field to fill.
    f.BtnGetir->click();
    EXPECT_EQ(script.shown(), QStringList{s("Firma Seçiniz!")});
    EXPECT_EQ(f.focusWidget(), f.CbFirma);

    script.clearShown();
    f.CbFirma->setCurrentText(QStringLiteral("BOS"));
    f.BtnGetir->click();
    EXPECT_EQ(script.shown(), QStringList{s("Cins Seçiniz!")});
    EXPECT_EQ(f.focusWidget(), f.cbCinsKod);

    script.clearShown();
    f.cbCinsKod->setCurrentText(QStringLiteral("K1"));
    f.BtnGetir->click();
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.lastShown().startsWith(s("RO açılırken problem\nEDatabaseError ... "))) << qPrintable(script.lastShown());
    // A failed opening must leave the connection closed, so that the screen does not treat the
    // source as reachable.
    EXPECT_FALSE(f.ConnDb->isOpen());
    script.clearShown();
    f.BtnAktar->click();
    EXPECT_EQ(script.shown(), QStringList{s("Önce GETİR ile kartları listeleyiniz!")}) << "a failed listing leaves nothing to copy";

    // a source added by its dialog is stored as typed
    TFFirmaYukle y;
    y.EdtIsim->setText(QStringLiteral("ANKARA"));
    y.EdtIp->setText(QStringLiteral("10.0.0.5"));
    y.EdtYol->setText(QStringLiteral("/veri/ANK.FDB"));
    y.cxButton1->click();
    // AraOk is how the dialog reports to its caller that the entry was accepted.
    EXPECT_TRUE(dm.AraOk);
    EXPECT_EQ(deger("select firmaip || '|' || firmavtyol from firmalar where isim = 'ANKARA'").toString(),
              QStringLiteral("10.0.0.5|/veri/ANK.FDB"));

    // the attribute definitions need their right
    dm.glbKullaniciAdi = QStringLiteral("ayse");
    script.clearShown();
    f.BtnNitelik->click();
    EXPECT_EQ(script.shown(), QStringList{QStringLiteral("Yetkiniz Yoktur!")});
}

TEST_F(ModelStokAktarTest, TheKindsSpecialCodesShowTheirPairsAndAHiddenListKeepsNoValue)
{
    // K1 has three labels, while K2 gets no row in this table at all, so choosing K2 has to hide
    // all the lists.
    exec("insert into ozel_kod (cinskod, oksayisi, ok1, ok2, ok3) values ('K1', 3, 'Marka', 'Sezon', 'Koleksiyon')");
    exec("insert into sss_pr_ozelkod (cinskod, okno, deger) values ('K1', 2, '2026 Yaz')");
    exec("insert into sss_pr_ozelkod (cinskod, okno, deger) values ('K1', 2, '2026 Kış')");
    exec("insert into sss_pr_ozelkod (cinskod, okno, deger) values ('K2', 2, 'Başka')");
    TFModelStokAktar f;
    f.show();
    f.cbCinsKod->setCurrentText(QStringLiteral("K1"));
    f.cbCinsKodPropertiesCloseUp();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(f.CbOk[size_t(i)]->isVisibleTo(&f), i < 3) << i;
    EXPECT_EQ(f.LbOk[1]->text(), QStringLiteral("Sezon"));
    // Only the two values stored for K1 under number 2 count; the K2 value with the same number
    // must not appear.
    EXPECT_EQ(f.CbOk[1]->count(), 2);
    // A value is chosen first so that the hidden list has something to lose when the kind changes.
    f.CbOk[1]->setCurrentIndex(0);
    f.cbCinsKod->setCurrentText(QStringLiteral("K2"));
    f.cbCinsKodPropertiesCloseUp();
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(f.CbOk[size_t(i)]->isVisibleTo(&f)) << i;
        EXPECT_TRUE(f.CbOk[size_t(i)]->currentText().isEmpty()) << "a special code of K1 would go onto K2's cards";
    }
}
