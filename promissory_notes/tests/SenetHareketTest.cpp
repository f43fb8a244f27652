/*
 * Drives the note movement forms through add, save, change and delete and compares the stored rows
 * with expected ones. A test puts notes at a source place with bordro, fills the header with
 * baslik, takes the notes with al and saves. The save retires the old note rows, writes new ones
 * at the target and books a voucher; a delete reverses this. Several tests loop over kUyeler,
 * which holds inputs and expected results by kind, and call temizle first because the cases share
 * one database and one settings file.
 */
#include "SenetFixture.h"
#include "core/tests/DegisiklikNo.h"
#include "cheques/BordroKayit.h"
#include "cheques/BordroService.h"
#include "finance/IslemKuruTanimla.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "promissory_notes/SenetHareketleri.h"
#include "promissory_notes/SenetIade.h"
#include "promissory_notes/SenetTurleri.h"
#include "schema/SchemaUpdater.h"

#include <QComboBox>
#include <QLineEdit>

using namespace talvo;
using talvo::testing::SecenPencere;
using talvo::testing::SenetFixture;
using talvo::testing::hareketFormu;

namespace {

// One movement member: where its notes stand, what the form is given, what the save writes.
struct Uye {
    // The number goes to senetTuru and hareketFormu and is also the first word of baslik.
    int tip;
    int kaynakTip;   // the kind of the bordro that put the notes at the source place
    // This word and the account after it say where the source bordro's notes stand; a delete has
    // to bring the notes back to this pair.
    const char* kaynakYer;
    const char* kaynakHesap;
    QList<std::pair<const char*, const char*>> alanlar;   // header fields as typed
    // The columns are joined by single blanks, so an empty carino leaves a blank at the end. The
    // third word is also used as the target account of the note rows.
    const char* baslik;       // senettip geldigikartno gittigikartno carino
    // This is the word for the source place and not an account number; in the table below it
    // equals kaynakYer.
    const char* ilkYer;       // ilkyerhesapno of the new rows
    const char* cikisPb;      // exit rows: "EUR 36" the line's, "TL 1" the document's
    const char* borcHesap;
    // The text begins with the name of the debit account cut to 16 characters: MERKEZ KASA with
    // its 11 stays whole, while the name of 122.01.00001 ends up as TAHSİLDEKİ SENET.
    const char* borcAciklama;
    const char* alacakHesap;
    // For kinds 4 and 6 this text begins with a blank, which belongs to the expected value.
    const char* alacakAciklama;
    // Equal to borcAciklama except for kind 7, whose change save writes a longer text than its
    // first save.
    const char* degisimBorcAciklama;   // the debit description of a change save
};

// Positions count as well as contents, since other tests pick members by index, from 0 for kind 2
// to 5 for kind 10. Kinds 1 and 8 are left out: an endorsement and a return from the account write
// ledger rows, while the test over this table expects none.
const Uye kUyeler[] = {
    {2, 0, "PORTFOY", "121.01.00002",
     {{"EdtKaynakPortfoy", "121.01.00002"}, {"EdtHedefPortfoy", "121.01.00003"}},
     "2 121.01.00002 121.01.00003 ", "PORTFOY", "EUR 36", "121.01.00003", "SENET ŞUBE 301 no\"lu SPANB", "121.01.00002",
     "301 no\"lu SPANB", "SENET ŞUBE 301 no\"lu SPANB"},
    {4, 0, "PORTFOY", "121.01.00002", {{"EdtPortfoyNo", "121.01.00002"}, {"EdtKasaNo", "100.01.00001"}},
     "4 121.01.00002 100.01.00001 ", "PORTFOY", "EUR 36", "100.01.00001", "MERKEZ KASA 301 no\"lu SDKB", "121.01.00002",
     " 301 no\"lu SDKB", "MERKEZ KASA 301 no\"lu SDKB"},
    {5, 0, "PORTFOY", "121.01.00002", {{"EdtPortfoyNo", "121.01.00002"}, {"EdtBankaNo", "122.01.00001"}},
     "5 121.01.00002 122.01.00001 ", "PORTFOY", "EUR 36", "122.01.00001", "TAHSİLDEKİ SENET 301 no\"lu SBVB",
     "121.01.00002", "301 no\"lu SBVB", "TAHSİLDEKİ SENET 301 no\"lu SBVB"},
    {6, 5, "BANKA", "122.01.00001", {{"EdtBekletildigiNo", "122.01.00001"}, {"EdtTahsilEdildigiNo", "102.01.00003"}},
     "6 122.01.00001 102.01.00003 ", "BANKA", "TL 1", "102.01.00003", "ZİRAAT VADESİZ T 301 no\"lu SBTB",
     "122.01.00001", " 301 no\"lu SBTB", "ZİRAAT VADESİZ T 301 no\"lu SBTB"},
    {7, 5, "BANKA", "122.01.00001", {{"EdtBankaNo", "122.01.00001"}, {"EdtPortfoyNo", "121.01.00002"}},
     "7 122.01.00001 121.01.00002 ", "BANKA", "TL 1", "121.01.00002", "SENET PORTFÖYÜ 301 no\"lu SBIB", "122.01.00001",
     "301 no\"lu SBIB", "SENET PORTFÖYÜ 301 no\"lu Senet Banka Iade Hareketi. 301 no\"lu SBIB"},
    {10, 9, "CARI", "S0020",
     {{"EdtOdemeNo", "102.01.00003"}, {"EdtPortfoyNo", "321.01.00001"}, {"EdtCariNo", "S0020"}},
     "10 102.01.00003 321.01.00001 S0020", "CARI", "EUR 36", "321.01.00001", "BORÇ SENETLERİ 301 no\"lu SOB",
     "102.01.00003", "301 no\"lu SOB", "BORÇ SENETLERİ 301 no\"lu SOB"},
};

class SenetHareketTest : public SenetFixture {
protected:
    void baslik(TFBordroForm& f, const Uye& u, const char* pb = "TL")
    {
        // Ekle opens a new bordro and fills in its proposals, so it has to go before the typed
        // values.
        f.BtnEkleClick();
        for (const auto& [edit, deger] : u.alanlar) {
            f.alan(QLatin1String(edit))->setText(QLatin1String(deger));
            // Leaving the field runs its check and name lookup. A failed ASSERT ends this helper
            // alone, and the calling test then goes on with an incomplete header.
            ASSERT_TRUE(f.alanCikis(QLatin1String(edit))) << edit;
        }
        f.cb_Drm->setCurrentText(QStringLiteral("1"));
        f.CbParaBirimi->setCurrentText(QLatin1String(pb));
        // The rates are set by hand after the rest of the header, so the voucher amounts do not
        // hang on the day's rates. Tests that need other rates overwrite them after this call.
        f.IslemKurUsd = 30;
        f.IslemKurEur = 33;
        f.IslemKurGbp = 40;
    }
    // Nothing of an earlier case: no bordro, voucher or log, the counters as set up.
    void temizle()
    {
        // The ledger table and its counter are not reset, because the members in kUyeler write no
        // ledger rows and leave that counter at 900.
        for (const char* tablo : {"om_hr_bassenet", "om_hr_detsenetgiris", "om_hr_detsenetcikis", "om_hr_basfis",
                                  "om_hr_detfis", "silinenkayitlar"})
            exec(QStringLiteral("delete from %1").arg(QLatin1String(tablo)).toUtf8().constData());
        sayac("SenetBordroNo", 300);
        sayac("OnMhsFis", 40);
        // The settings file keeps the places of the last save; if it stayed, the next Ekle would
        // propose the previous member's values.
        QFile::remove(formsIniPath());
    }
    // Reads the voucher lines without asking for a voucher number, so it fits tests in which a
    // single voucher exists. After a change save it thereby also shows whether lines of the
    // replaced voucher were left behind.
    QStringList fisSatirlari()
    {
        // the description unchanged, leading blank included
        return satirlar("select sirano, hesapno, borctutar, alacaktutar, '[' || aciklama || ']' from om_hr_detfis "
                        "order by sirano");
    }
};

} // namespace

// Every movement member writes its rows, voucher and exit rows; a change without edits writes
// them again under a new voucher; a delete puts each note back where it stood.
TEST_F(SenetHareketTest, EachMemberSavesChangesAndDeletesItsMovement)
{
    // Followed through for kind 2: N1 and N2 stand at 121.01.00002 under bordro 310. The save
    // writes bordro 301 with voucher 41 and moves them to 121.01.00003. The change save keeps
    // number 301 but books voucher 42. The delete makes the rows of 310 current again at
    // 121.01.00002.
    for (const Uye& u : kUyeler) {
        SCOPED_TRACE(u.tip);
        temizle();
        const BordroTuru& t = *senetTuru(u.tip);
        // The column of the old note row in which this kind enters its bordro number,
        // nakilbordrono for kind 2. The save sets it to 301 and the delete puts it back to 0.
        const char* kolon = t.kaynakKolon;
        // Number 310 is written past the counter, which stays at 300, so the form's bordro gets
        // 301 and the two do not collide. The line currency EUR at 36 differs from the document's
        // TL, which tells the members that copy it to the exit rows from those that write the
        // document's currency.
        bordro(310, u.kaynakTip, "X", u.kaynakHesap, u.kaynakYer, u.kaynakHesap, {{"N1", 450}, {"N2", 175}}, "TL", "1", 0,
               "EUR", 36);
        DialogScript d;
        auto f = hareketFormu(u.tip);
        f->show();
        baslik(*f, u);
        EXPECT_EQ(f->EdtAciklama->text(), bordroAciklamasi(t, 301));
        ASSERT_TRUE(al(*f, "N1")) << d.lastShown().toStdString();
        ASSERT_TRUE(al(*f, "N2")) << d.lastShown().toStdString();
        // Kinds marked ortalamaVadesiz leave the average due date empty; for the others it must be
        // filled once notes are in the grid.
        EXPECT_EQ(f->LbOrtVade->text().isEmpty(), t.ortalamaVadesiz);
        f->BtnKaydetClick();
        ASSERT_EQ(f->glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();

        const QString gittigi = QString::fromLatin1(u.baslik).section(u' ', 2, 2);
        const QString yeni = QLatin1String(t.yeniYer);
        EXPECT_EQ(satirlar("select senettip, geldigikartno, gittigikartno, coalesce(carino, '') from om_hr_bassenet "
                           "where bordrono = 301"),
                  QStringList{QString::fromLatin1(u.baslik)});
        // A new row is current, names 310 as the bordro it came from and keeps the line's EUR 36,
        // even for the members whose exit rows say TL 1.
        const QStringList yeniSatirlar{QStringLiteral("N1 %1 %2 %3 310 1 EUR 36").arg(yeni, gittigi, QLatin1String(u.ilkYer)),
                                       QStringLiteral("N2 %1 %2 %3 310 1 EUR 36").arg(yeni, gittigi, QLatin1String(u.ilkYer))};
        const QString yeniSql = QStringLiteral("select belgeno, sonyerno, sonyerhesapno, ilkyerhesapno, obordrono, sondurum, "
                                               "cari_pb, cari_kur from om_hr_detsenetgiris where bordrono = 301 order by sirano");
        EXPECT_EQ(satirlar(yeniSql.toUtf8().constData()), yeniSatirlar);
        const QString eskiSql = QStringLiteral("select belgeno, sondurum, sonyerno, sonyerhesapno, sonbordrono, %1 from "
                                               "om_hr_detsenetgiris where bordrono = 310 order by sirano")
                                    .arg(QLatin1String(kolon));
        // The old rows stay in the table but are no longer current. They already show the new
        // place and carry 301 twice, as last bordro and in the kind's own column.
        const QStringList emekli{QStringLiteral("N1 0 %1 %2 301 301").arg(yeni, gittigi),
                                 QStringLiteral("N2 0 %1 %2 301 301").arg(yeni, gittigi)};
        EXPECT_EQ(satirlar(eskiSql.toUtf8().constData()), emekli);
        const QStringList cikis{QStringLiteral("N1 ") + QLatin1String(u.cikisPb), QStringLiteral("N2 ") + QLatin1String(u.cikisPb)};
        EXPECT_EQ(satirlar("select belgeno, cari_pb, cari_kur from om_hr_detsenetcikis where bordrono = 301 order by belgeno"),
                  cikis);
        EXPECT_EQ(satirlar("select origintablo, origintip, originid, ttm from om_hr_basfis"),
                  QStringList{QStringLiteral("SENET %1 301 MAHSUP").arg(QLatin1String(t.originTip))});
        const auto fis = [&](const char* borcAciklama) {
            QStringList out;
            int sira = 0;
            for (double tutar : {450.0, 175.0}) {
                out << QStringLiteral("%1 %2 %3 0 [%4]").arg(++sira).arg(QLatin1String(u.borcHesap)).arg(tutar)
                           .arg(QString::fromUtf8(borcAciklama));
                out << QStringLiteral("%1 %2 0 %3 [%4]").arg(++sira).arg(QLatin1String(u.alacakHesap)).arg(tutar)
                           .arg(QString::fromUtf8(u.alacakAciklama));
            }
            return out;
        };
        EXPECT_EQ(fisSatirlari(), fis(u.borcAciklama));
        EXPECT_EQ(sayacDegeri("CariHareket"), 900);
        EXPECT_EQ(sayacDegeri("SenetBordroNo"), 301);
        EXPECT_EQ(scalar("select count(*) from om_hr_carihareket").toInt(), 0);

        // a change saved as it was: the same rows under a new voucher
        const QStringList bas = satirlar("select id, dtarih, systarih, link_onmhsfisno from om_hr_bassenet where bordrono = 301");
        f->BtnDegistirClick();
        ASSERT_EQ(f->glbDurum, TFBaseHareket::Degistir);
        for (const auto& [edit, deger] : u.alanlar) {
            // Finds the header field behind this edit. The names are compared as text, because
            // comparing the char pointers would compare addresses.
            const BaslikAlani* a = nullptr;
            for (const BaslikAlani* x : {&t.geldigi, &t.gittigi, &t.cari})
                if (QLatin1String(x->edit) == QLatin1String(edit))
                    a = x;
            // the source place stays as loaded
            if (a == (*t.cari.edit ? &t.cari : &t.geldigi)) {
                // The source is the holder field if the kind has one, as kind 10 does, and
                // otherwise the field stored as geldigikartno. Whether the remaining fields are
                // read-only is checked by a later test.
                EXPECT_TRUE(f->alan(QLatin1String(edit))->isReadOnly()) << edit;
            }
        }
        f->BtnKaydetClick();
        ASSERT_EQ(f->glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
        const QStringList sonra = satirlar("select id, dtarih, systarih, link_onmhsfisno from om_hr_bassenet where bordrono = 301");
        ASSERT_EQ(sonra.size(), 1);
        // The voucher link is the last column, and counting from the end splits it off even if a
        // timestamp contains a blank. What stands before it must survive the change, while the
        // link goes from 41 to 42.
        EXPECT_EQ(sonra.first().section(u' ', 0, -2), bas.first().section(u' ', 0, -2));
        EXPECT_EQ(sonra.first().section(u' ', -1), QStringLiteral("42"));
        // A single voucher is left: 41 has been removed and is not kept beside 42.
        EXPECT_EQ(satirlar("select hareketno from om_hr_basfis"), QStringList{"42"});
        EXPECT_EQ(satirlar(yeniSql.toUtf8().constData()), yeniSatirlar);
        EXPECT_EQ(satirlar(eskiSql.toUtf8().constData()), emekli);
        EXPECT_EQ(satirlar("select belgeno, cari_pb, cari_kur from om_hr_detsenetcikis where bordrono = 301 order by belgeno"),
                  cikis);
        EXPECT_EQ(fisSatirlari(), fis(u.degisimBorcAciklama));

        // the delete: every note current again at its source place
        d.answer(DlgButton::Yes);
        // The answer to the confirmation is given to the script before the click, because the
        // question comes up while the click is being handled.
        f->BtnSilClick();
        // The header remains, marked as deleted with the user's name, while the exit rows and the
        // voucher are removed from their tables.
        EXPECT_EQ(satirlar("select silindi, deluser from om_hr_bassenet where bordrono = 301"), QStringList{"1 Talvo"});
        EXPECT_EQ(satirlar(eskiSql.toUtf8().constData()),
                  (QStringList{QStringLiteral("N1 1 %1 %2 310 0").arg(QLatin1String(u.kaynakYer), QLatin1String(u.kaynakHesap)),
                               QStringLiteral("N2 1 %1 %2 310 0").arg(QLatin1String(u.kaynakYer), QLatin1String(u.kaynakHesap))}));
        EXPECT_EQ(scalar("select count(*) from om_hr_detsenetcikis").toInt(), 0);
        EXPECT_EQ(scalar("select count(*) from om_hr_basfis").toInt(), 0);
        EXPECT_EQ(scalar("select count(*) from om_hr_detfis").toInt(), 0);
        EXPECT_EQ(satirlar("select tablo, hareketno from silinenkayitlar"), QStringList{"OM_HR_BASSENET 301"});
    }
}

// The save checks the places in the member's order, the picker in its own and with its own
// words; each stops with the focus on the place and writes nothing.
TEST_F(SenetHareketTest, EachMemberChecksItsPlacesInItsOwnOrderOnSaveAndPicker)
{
    struct Vaka {
        int tip;
        // The fields filled before the attempt. Where a kind has several cases, a later one fills
        // one place more, so the message moves on to the next missing place.
        QList<std::pair<const char*, const char*>> dolu;
        // Text and focus of the save, followed by those of the picker. They can differ in order,
        // as for kind 4, where the save asks for the cash desk and the picker for the portfolio,
        // or just in wording, as in KaynakPortfoyNo against Kaynak PortfoyNo for kind 2.
        const char* kaydet;
        const char* kaydetOdak;
        const char* liste;
        const char* listeOdak;
    };
    const Vaka vakalar[] = {
        {2, {}, "KaynakPortfoyNo Giriniz!", "EdtKaynakPortfoy", "Kaynak PortfoyNo Giriniz!", "EdtKaynakPortfoy"},
        {2, {{"EdtKaynakPortfoy", "121.01.00002"}}, "HedefPortfoyNo Giriniz!", "EdtHedefPortfoy",
         "Hedef PortfoyNo Giriniz!", "EdtHedefPortfoy"},
        {4, {}, "KasaNo Giriniz!", "EdtKasaNo", "PortfoyNo Giriniz!", "EdtPortfoyNo"},
        {5, {}, "BankaNo Giriniz!", "EdtBankaNo", "PortfoyNo Giriniz!", "EdtPortfoyNo"},
        {6, {}, "BekletildigiNo Giriniz!", "EdtBekletildigiNo", "BekletildigiNo Giriniz!", "EdtBekletildigiNo"},
        {6, {{"EdtBekletildigiNo", "122.01.00001"}}, "TahsilEdildigiNo Giriniz!", "EdtTahsilEdildigiNo",
         "TahsilEdildigiNo Giriniz!", "EdtTahsilEdildigiNo"},
        {7, {}, "BankaNo Giriniz!", "EdtBankaNo", "BankaNo Giriniz!", "EdtBankaNo"},
        {7, {{"EdtBankaNo", "122.01.00001"}}, "PortfoyNo Giriniz!", "EdtPortfoyNo", "PortFoyNo Giriniz!", "EdtPortfoyNo"},
        {10, {}, "Portföy Giriniz!", "EdtPortfoyNo", "PortfoyNo Giriniz!", "EdtPortfoyNo"},
        {10, {{"EdtPortfoyNo", "321.01.00001"}}, "OdemeNo Giriniz!", "EdtOdemeNo", "OdemeNo Giriniz!", "EdtOdemeNo"},
        {10, {{"EdtPortfoyNo", "321.01.00001"}, {"EdtOdemeNo", "102.01.00003"}}, "CariNo Giriniz!", "EdtCariNo",
         "CariNo Giriniz!", "EdtCariNo"},
    };
    for (const Vaka& v : vakalar) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(v.tip).arg(v.dolu.size()).toStdString());
        DialogScript d;
        auto f = hareketFormu(v.tip);
        f->show();
        f->BtnEkleClick();
        for (const auto& [edit, deger] : v.dolu)
            f->alan(QLatin1String(edit))->setText(QLatin1String(deger));
        // Drm is filled in, so its absence cannot be what stops the save.
        f->cb_Drm->setCurrentText(QStringLiteral("1"));
        f->BtnKaydetClick();
        EXPECT_EQ(d.lastShown(), QString::fromUtf8(v.kaydet));
        // focusWidget gives the child on which setFocus was last called, even if the window is not
        // active, so the check does not depend on the window system.
        ASSERT_NE(f->focusWidget(), nullptr);
        EXPECT_EQ(f->focusWidget()->objectName(), QLatin1String(v.kaydetOdak));
        // The picker is tried on the same form right after the refused save, which must have left
        // the entry open.
        f->BtnCekListesiClick();
        EXPECT_EQ(d.lastShown(), QString::fromUtf8(v.liste));
        EXPECT_EQ(f->focusWidget()->objectName(), QLatin1String(v.listeOdak));
        EXPECT_EQ(f->glbDurum, TFBaseHareket::Ekle);
    }
    EXPECT_EQ(scalar("select count(*) from om_hr_bassenet").toInt(), 0);
    // Refused saves must not use up numbers, so both counters are compared with their starting
    // values.
    EXPECT_EQ(sayacDegeri("SenetBordroNo"), 300);
    EXPECT_EQ(sayacDegeri("OnMhsFis"), 40);
}

// In change mode the source place is fixed; the other place stays typable, its lookup working
// where the member offers it in change mode.
TEST_F(SenetHareketTest, InChangeModeTheSourceIsFixedAndSomeLookupsRestInAddMode)
{
    struct Alan {
        const char* edit;
        bool saltOkunur;
        // Whether the lookup still sends a query in change mode. This does not follow from
        // saltOkunur: the bank field of kind 5 can be typed into while its lookup does nothing.
        bool arar;
    };
    struct Vaka {
        int uye;   // index in kUyeler
        QList<Alan> alanlar;
    };
    // Kind 2 locks its target as well as its source. Kind 10 locks the portfolio and the holder
    // and leaves the payment account open for typing.
    const Vaka vakalar[] = {
        {0, {{"EdtKaynakPortfoy", true, false}, {"EdtHedefPortfoy", true, false}}},
        {1, {{"EdtPortfoyNo", true, false}, {"EdtKasaNo", false, true}}},
        {2, {{"EdtPortfoyNo", true, false}, {"EdtBankaNo", false, false}}},
        {3, {{"EdtBekletildigiNo", true, false}, {"EdtTahsilEdildigiNo", false, true}}},
        {4, {{"EdtBankaNo", true, false}, {"EdtPortfoyNo", false, false}}},
        {5, {{"EdtOdemeNo", false, false}, {"EdtPortfoyNo", true, false}, {"EdtCariNo", true, false}}},
    };
    // p takes the place of the lookup window and records the queries it is given. The hook keeps a
    // reference to p, so p has to outlive the lookups.
    SecenPencere p;
    TDm::onArabulPenceresi = [&](int) -> TDm::ArabulPencere* { return &p; };
    for (const Vaka& v : vakalar) {
        const Uye& u = kUyeler[v.uye];
        SCOPED_TRACE(u.tip);
        temizle();
        bordro(310, u.kaynakTip, "X", u.kaynakHesap, u.kaynakYer, u.kaynakHesap, {{"N1", 100}});
        DialogScript d;
        auto f = hareketFormu(u.tip);
        f->show();
        baslik(*f, u);
        // every lookup works in add mode
        for (const Alan& a : v.alanlar) {
            // Emptied before the lookup, so that the size afterwards counts the queries of this
            // one call.
            p.sorgular.clear();
            f->alanAra(QLatin1String(a.edit));
            EXPECT_EQ(p.sorgular.size(), 1) << a.edit;
        }
        ASSERT_TRUE(al(*f, "N1"));
        f->BtnKaydetClick();
        ASSERT_EQ(f->glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
        f->BtnDegistirClick();
        ASSERT_EQ(f->glbDurum, TFBaseHareket::Degistir);
        for (const Alan& a : v.alanlar) {
            // Emptied again, since the add-mode lookups above have left their queries in the list.
            p.sorgular.clear();
            f->alanAra(QLatin1String(a.edit));
            EXPECT_EQ(f->alan(QLatin1String(a.edit))->isReadOnly(), a.saltOkunur) << a.edit;
            EXPECT_EQ(p.sorgular.size(), a.arar ? 1 : 0) << a.edit;
        }
        // Leaves change mode without writing, before the next member clears the tables.
        f->BtnVazgecClick();
    }
}

// The payment takes every note standing at the holder under its Drm and currency, its own and
// an endorsed customer's; it moves one to "ODEME" on the own-note account and a delete brings
// it back to the holder.
TEST_F(SenetHareketTest, APaymentPaysANoteAtTheHolderAndItsDeleteBringsItBack)
{
    // Three notes stand at S0020: K41 and M90 in EUR, the first an own note and the second
    // endorsed to the supplier, and K42 in TL. A payment in EUR must offer the first two.
    bordro(320, 9, "321.01.00001", "S0020", "CARI", "S0020", {{"K41", 90}}, "EUR");
    bordro(321, 1, "121.01.00002", "S0020", "CARI", "S0020", {{"M90", 50}}, "EUR");
    bordro(322, 9, "321.01.00001", "S0020", "CARI", "S0020", {{"K42", 10}}, "TL");   // another currency
    DialogScript d;
    SecenPencere p;
    TDm::onArabulPenceresi = [&](int) -> TDm::ArabulPencere* { return &p; };
    TFSenetOdeme f;
    f.show();
    baslik(f, kUyeler[5], "EUR");
    // baslik has set 30, 33 and 40; here EUR and GBP are replaced. The voucher then shows 90 * 36
    // = 3240 TL for 90 EUR, 3240 / 30 = 108 USD and 3240 / 45 = 72 GBP.
    f.IslemKurEur = 36;
    f.IslemKurGbp = 45;
    // the holder among the suppliers, the payment account among cash desks and banks
    f.alanAra(QStringLiteral("EdtCariNo"));
    f.alanAra(QStringLiteral("EdtOdemeNo"));
    // The queries are recorded in call order, so index 0 belongs to the holder and index 1 to the
    // payment account.
    ASSERT_EQ(p.sorgular.size(), 2);
    EXPECT_TRUE(p.sorgular[0].contains(QStringLiteral("kartno like 'S%'"))) << p.sorgular[0].toStdString();
    EXPECT_TRUE(p.sorgular[1].contains(QStringLiteral("hesapno like ('102%')")) &&
                p.sorgular[1].contains(QStringLiteral("hesapno like ('100%')")))
        << p.sorgular[1].toStdString();

    BordroService servis(*dm, f.tur());
    // Asks the service again at each call with the filter the header gives at that moment, so the
    // same lambda can show the list before the payment, after it and after the delete.
    const auto liste = [&] {
        QStringList out;
        for (const BordroSatiri& s : servis.guncelCekler(f.cekFiltresi()))
            out << s.belgeNo;
        return out;
    };
    EXPECT_EQ(liste(), (QStringList{"K41", "M90"}));
    ASSERT_TRUE(al(f, "K41"));
    // The choice at index 2 is stored as karsiliksiz 2 and shows as Teminat when the bordro is
    // loaded again.
    f.CbCk->setCurrentIndex(2);
    f.BtnKaydetClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
    EXPECT_EQ(satirlar("select senettip, geldigikartno, gittigikartno, carino, karsiliksiz from om_hr_bassenet "
                       "where bordrono = 301"),
              QStringList{"10 102.01.00003 321.01.00001 S0020 2"});
    EXPECT_EQ(satirlar("select sirano, hesapno, parabirimi, borctutar, borctutartl, borctutarusd, borctutareur, borctutargbp, "
                       "alacaktutar, alacaktutartl, alacaktutarusd, alacaktutareur, alacaktutargbp, aciklama from om_hr_detfis "
                       "order by sirano"),
              (QStringList{QStringLiteral("1 321.01.00001 EUR 90 3240 108 90 72 0 0 0 0 0 BORÇ SENETLERİ 301 no\"lu SOB"),
                           QStringLiteral("2 102.01.00003 EUR 0 0 0 0 0 90 3240 108 90 72 301 no\"lu SOB")}));
    // The paid note stands at the own-note account, the bordro's gittigikartno, and not at the
    // account that paid. Its first place is CARI, where it stood before.
    EXPECT_EQ(satirlar("select belgeno, sonyerno, sonyerhesapno, ilkyerhesapno from om_hr_detsenetgiris where bordrono = 301"),
              QStringList{"K41 ODEME 321.01.00001 CARI"});
    EXPECT_EQ(satirlar("select sondurum, sonyerno, sonyerhesapno, bankaodemebordrono from om_hr_detsenetgiris "
                       "where bordrono = 320"),
              QStringList{"0 ODEME 321.01.00001 301"});
    EXPECT_EQ(liste(), QStringList{"M90"});

    // loaded again the kind of the notes shows
    f.BtnEkleClick();
    // Ekle has just started a new bordro in the form, so the values checked next come from the
    // database and not from the entry above.
    ASSERT_TRUE(f.KayitOku(301));
    EXPECT_EQ(f.CbCk->currentText(), QStringLiteral("Teminat"));
    EXPECT_EQ(f.alan(QStringLiteral("EdtCariNo"))->text(), QStringLiteral("S0020"));
    EXPECT_EQ(f.unvanAlani(QStringLiteral("EdtCariNo"))->text(), QStringLiteral("DOKUMA"));

    d.answer(DlgButton::Yes);
    f.BtnSilClick();
    EXPECT_EQ(satirlar("select sondurum, sonyerno, sonyerhesapno, bankaodemebordrono from om_hr_detsenetgiris "
                       "where bordrono = 320"),
              QStringList{"1 CARI S0020 0"});
    f.BtnEkleClick();
    // The header is filled in again because the filter for the list is taken from its holder, Drm
    // and currency.
    baslik(f, kUyeler[5], "EUR");
    EXPECT_EQ(liste(), (QStringList{"K41", "M90"}));
}

// A bank return keeps the rates it was saved with: opened again on another day's rates and
// saved unchanged it converts as before, under a new voucher with the longer debit text.
TEST_F(SenetHareketTest, ABankReturnChangedOnOtherRatesKeepsItsStoredRates)
{
    bordro(310, 5, "121.01.00002", "122.01.00001", "BANKA", "122.01.00001", {{"N7", 50}}, "USD", "1", 0, "USD", 30);
    DialogScript d;
    {
        // The first form has a block of its own, so the change below starts from a new form that
        // knows the bordro from the database alone.
        TFrmSenetBankaIade f;
        f.show();
        baslik(f, kUyeler[4], "USD");
        // With these rates 50 USD are 50 * 30 = 1500 TL, 1500 / 36 = 41.666667 EUR and 1500 / 45 =
        // 33.333333 GBP.
        f.IslemKurEur = 36;
        f.IslemKurGbp = 45;
        ASSERT_TRUE(al(f, "N7"));
        f.BtnKaydetClick();
        ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
    }
    // A voucher line has zero on one side, so debit plus credit is its amount whichever side it is
    // on. EUR and GBP do not come out even, hence the rounding to 6 places.
    const char* tutarlar = "select sirano, borctutar + alacaktutar, borctutartl + alacaktutartl, "
                           "borctutarusd + alacaktutarusd, round(borctutareur + alacaktutareur, 6), "
                           "round(borctutargbp + alacaktutargbp, 6) from om_hr_detfis order by sirano";
    const QStringList ilk{"1 50 1500 50 41.666667 33.333333", "2 50 1500 50 41.666667 33.333333"};
    EXPECT_EQ(satirlar(tutarlar), ilk);

    // At the new rate of 31 the 50 USD would be 1550 TL, so an unchanged 1500 proves that the
    // stored rates were used.
    dm->KurSatisUsd = 31;
    dm->KurSatisEur = 37;
    dm->KurSatisGbp = 46;
    TFrmSenetBankaIade f;
    f.show();
    f.BtnEkleClick();
    f.EdtBordroNo->setText(QStringLiteral("301"));
    f.EdtBordroNoExit(true);
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    f.BtnDegistirClick();
    f.BtnKaydetClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
    EXPECT_EQ(satirlar(tutarlar), ilk);
    EXPECT_EQ(satirlar("select kur1, kur2, kur3, link_onmhsfisno from om_hr_bassenet where bordrono = 301"),
              QStringList{"30 36 45 42"});
    EXPECT_EQ(satirlar("select aciklama from om_hr_detfis where sirano = 1"),
              QStringList{QStringLiteral("SENET PORTFÖYÜ 301 no\"lu Senet Banka Iade Hareketi. 301 no\"lu SBIB")});
    // The exit row has the document's currency at a rate of 1, although the note's own line was
    // stored with a rate of 30.
    EXPECT_EQ(satirlar("select belgeno, cari_pb, cari_kur from om_hr_detsenetcikis"), QStringList{"N7 USD 1"});

    d.answer(DlgButton::Yes);
    f.BtnSilClick();
    EXPECT_EQ(satirlar("select sondurum, sonyerno, sonyerhesapno, bankaiadebordrono from om_hr_detsenetgiris "
                       "where bordrono = 310"),
              QStringList{"1 BANKA 122.01.00001 0"});
}

// A received note travels through a transfer, a bank and back, an endorsement and a return
// from the account; an own note is paid. After every step each note stands at one place and
// every voucher balances; deleting the steps backwards gives back each earlier state.
TEST_F(SenetHareketTest, NotesTravelThroughEveryMovementAndBackByDeletes)
{
    bordro(310, 0, "M0007", "121.01.00002", "PORTFOY", "121.01.00002", {{"M1", 100}});
    bordro(311, 9, "321.01.00001", "S0020", "CARI", "S0020", {{"K5", 60}});
    exec("update om_kr_mskart set onmhshesapno = '320.01.00020' where kartno = '0020'");
    struct Adim {
        int tip;
        QList<std::pair<const char*, const char*>> alanlar;
        const char* belge;
        const char* yer;   // where the note then stands
    };
    // A step takes the note from where the step before left it: the bank step looks for M1 at
    // 121.01.00003 and not where it began. The bank return puts M1 into 121.01.00002, which need
    // not be the portfolio it left for the bank. The last step pays K5 and does not depend on the
    // others.
    const Adim adimlar[] = {
        {2, {{"EdtKaynakPortfoy", "121.01.00002"}, {"EdtHedefPortfoy", "121.01.00003"}}, "M1", "PORTFOY 121.01.00003"},
        {5, {{"EdtPortfoyNo", "121.01.00003"}, {"EdtBankaNo", "122.01.00001"}}, "M1", "BANKA 122.01.00001"},
        {7, {{"EdtBankaNo", "122.01.00001"}, {"EdtPortfoyNo", "121.01.00002"}}, "M1", "PORTFOY 121.01.00002"},
        {1, {{"EdtPortfoyNo", "121.01.00002"}, {"EdtCariNo", "S0020"}}, "M1", "CARI S0020"},
        {8, {{"EdtCariNo", "S0020"}, {"EdtPortfoyNo", "121.01.00002"}}, "M1", "PORTFOY 121.01.00002"},
        {10, {{"EdtOdemeNo", "102.01.00003"}, {"EdtPortfoyNo", "321.01.00001"}, {"EdtCariNo", "S0020"}}, "K5",
         "ODEME 321.01.00001"},
    };
    // every row of the live bordros and the live ledger rows (a reverted link "0" is no link)
    const auto durum = [&] {
        // The coalesce calls make a link column that was never written equal to one a delete has
        // set back to 0. Without them the state after a delete could differ from the state before
        // the step, although the note stands at the same place.
        return satirlar("select d.belgeno, d.bordrono, d.sondurum, d.sonyerno, d.sonyerhesapno, d.sonbordrono, "
                        "coalesce(d.cirobordrono, 0), coalesce(d.nakilbordrono, 0), coalesce(d.kasabordrono, 0), "
                        "coalesce(d.bankayavermebordrono, 0), coalesce(d.bankatahsilbordrono, 0), "
                        "coalesce(d.bankaiadebordrono, 0), coalesce(d.cariiadebordrono, 0), "
                        "coalesce(d.bankaodemebordrono, 0), coalesce(nullif(trim(d.sonlink_carihareketno), '0'), '') "
                        "from om_hr_detsenetgiris d join om_hr_bassenet b on b.bordrono = d.bordrono "
                        "where b.silindi = 0 order by d.belgeno, d.bordrono") +
               satirlar("select hareketno, carino, borc, alacak from om_hr_carihareket where silindi = 0 order by 1");
    };
    const auto yerler = [&] {
        // A note with two current rows would be listed twice and a lost one not at all, so
        // comparing with one entry for K5 and one for M1 catches both.
        return satirlar("select d.belgeno, d.sonyerno, d.sonyerhesapno from om_hr_detsenetgiris d join om_hr_bassenet b "
                        "on b.bordrono = d.bordrono where b.silindi = 0 and d.sondurum = 1 order by d.belgeno");
    };
    // Lists a voucher whose debit and credit differ by more than 0.001 in TL, USD, EUR or GBP; the
    // tolerance takes up rounding in the conversions. An empty result means the vouchers balance.
    const char* dengesiz = "select hareketno from om_hr_detfis group by hareketno having "
                           "abs(sum(borctutartl) - sum(alacaktutartl)) > 0.001 or abs(sum(borctutarusd) - sum(alacaktutarusd)) > 0.001 "
                           "or abs(sum(borctutareur) - sum(alacaktutareur)) > 0.001 "
                           "or abs(sum(borctutargbp) - sum(alacaktutargbp)) > 0.001";
    DialogScript d;
    // onceki[i] is the state just before step i and numaralar[i] the bordro that step wrote; the
    // delete loop reads both with the same index.
    QList<QStringList> onceki;
    QList<qint64> numaralar;
    QString m1 = QStringLiteral("M1 PORTFOY 121.01.00002"), k5 = QStringLiteral("K5 CARI S0020");
    for (const Adim& a : adimlar) {
        SCOPED_TRACE(a.tip);
        onceki << durum();
        auto f = hareketFormu(a.tip);
        f->show();
        f->BtnEkleClick();
        for (const auto& [edit, deger] : a.alanlar)
            f->alan(QLatin1String(edit))->setText(QLatin1String(deger));
        f->cb_Drm->setCurrentText(QStringLiteral("1"));
        f->CbParaBirimi->setCurrentText(QStringLiteral("TL"));
        ASSERT_TRUE(al(*f, a.belge)) << d.lastShown().toStdString();
        f->BtnKaydetClick();
        ASSERT_EQ(f->glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
        numaralar << f->EdtBordroNo->text().toLongLong();
        (QLatin1String(a.belge) == QLatin1String("M1") ? m1 : k5) =
            QLatin1String(a.belge) + QLatin1Char(' ') + QLatin1String(a.yer);
        // K5 stays in front of M1 whichever note has moved, because the query sorts by document
        // number.
        EXPECT_EQ(yerler(), (QStringList{k5, m1}));
        EXPECT_EQ(satirlar(dengesiz), QStringList{});
    }
    EXPECT_EQ(scalar("select count(*) from om_hr_carihareket where silindi = 0").toInt(), 2);   // endorsement, return
    // The steps are deleted last first, since a bordro whose notes have moved on refuses its
    // delete. The index is signed because the loop ends when it falls below zero.
    for (qsizetype i = std::size(adimlar) - 1; i >= 0; --i) {
        SCOPED_TRACE(adimlar[i].tip);
        auto f = hareketFormu(adimlar[i].tip);
        f->show();
        f->BtnEkleClick();
        f->EdtBordroNo->setText(QString::number(numaralar[i]));
        f->EdtBordroNoExit(true);
        ASSERT_EQ(f->glbDurum, TFBaseHareket::Gozat);
        d.answer(DlgButton::Yes);
        f->BtnSilClick();
        // Deleting step i must give the state recorded before it was saved, ledger rows included.
        EXPECT_EQ(durum(), onceki[i]);
    }
}

// A foreign transfer converts with the rates typed; a line rate of 0 makes its currency's
// rate undefined and the save is refused.
TEST_F(SenetHareketTest, AUsdTransferConvertsWithTheTypedRatesAndAZeroLineRateIsRefused)
{
    // Both notes are for 100 USD and differ in their line currency: M1 has USD at 29, M2 has EUR
    // at 31.9. The line currency decides which of the document's rates a typed line rate changes.
    bordro(310, 0, "M0007", "121.01.00002", "PORTFOY", "121.01.00002", {{"M1", 100}}, "USD", "1", 0, "USD", 29);
    bordro(311, 0, "M0007", "121.01.00002", "PORTFOY", "121.01.00002", {{"M2", 100}}, "USD", "1", 0, "EUR", 31.9);
    DialogScript d;
    TFrmSenetPortfoyNakil f;
    f.show();
    baslik(f, kUyeler[0], "USD");
    f.IslemKurUsd = 29;
    f.IslemKurEur = 31.9;
    f.IslemKurGbp = 36.25;
    ASSERT_TRUE(al(f, "M2"));
    // the EUR line's rate typed as 0
    f.mt->setValue(0, QStringLiteral("CariKur"), 0.0);
    // The rate typed in the line has become the document's EUR rate. Amounts in EUR are found by
    // dividing by it, so 0 cannot be used and the save stops before it takes a number.
    EXPECT_EQ(f.IslemKurEur, 0);
    f.BtnKaydetClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("Seçilen tarihteki kur tanımlı değil!"));
    EXPECT_EQ(scalar("select count(*) from om_hr_bassenet where senettip = 2").toInt(), 0);
    EXPECT_EQ(sayacDegeri("SenetBordroNo"), 300);

    f.BtnVazgecClick();
    // baslik puts the rates back to 30, 33 and 40, so the values checked after the dialog can only
    // have come from the dialog.
    baslik(f, kUyeler[0], "USD");
    // the rate dialog finds the transfer by its word in any letter case; "ÇIKIŞ" writes nothing
    for (bool tamam : {true, false}) {
        // The handlers are called without showing the dialog. The confirmed pass comes first and
        // the cancelled one second with other numbers, so a cancel that wrote would show as 50, 51
        // and 52.
        TFIslemKuruTanimla k;
        k.Tip = QStringLiteral("SenetPortFoyNakil");
        k.EdtDolar->setText(tamam ? QStringLiteral("29") : QStringLiteral("50"));
        // The rate fields take a decimal comma, so 31,9 becomes the rate 31.9.
        k.EdtEuro->setText(tamam ? QStringLiteral("31,9") : QStringLiteral("51"));
        k.EdtPound->setText(tamam ? QStringLiteral("36,25") : QStringLiteral("52"));
        if (tamam)
            k.BtnTamamClick();
        else
            k.BtnCikisClick();
    }
    EXPECT_DOUBLE_EQ(f.IslemKurUsd, 29);
    EXPECT_DOUBLE_EQ(f.IslemKurEur, 31.9);
    EXPECT_DOUBLE_EQ(f.IslemKurGbp, 36.25);
    // The 100 USD of M1 are 100 * 29 = 2900 TL, 2900 / 31.9 = 90.9091 EUR and 2900 / 36.25 = 80
    // GBP, the same on the debit and the credit line.
    ASSERT_TRUE(al(f, "M1"));
    f.BtnKaydetClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
    EXPECT_EQ(satirlar("select sirano, parabirimi, borctutar + alacaktutar, borctutartl + alacaktutartl, "
                       "borctutarusd + alacaktutarusd, round(borctutareur + alacaktutareur, 4), borctutargbp + alacaktutargbp "
                       "from om_hr_detfis order by sirano"),
              (QStringList{"1 USD 100 2900 100 90.9091 80", "2 USD 100 2900 100 90.9091 80"}));
    EXPECT_EQ(satirlar("select kur1, kur2, kur3 from om_hr_bassenet where bordrono = 301"), QStringList{"29 31.9 36.25"});
}

// A change that drops a line gives that note back to the source portfolio and keeps the
// header's creation values; moved notes and the integration limit lock the transfer.
TEST_F(SenetHareketTest, ChangingATransferDropsALineAndMovedNotesLockIt)
{
    bordro(310, 0, "M0007", "121.01.00002", "PORTFOY", "121.01.00002", {{"M1", 120}, {"M2", 80}, {"M3", 300}});
    DialogScript d;
    TFrmSenetPortfoyNakil f;
    f.show();
    baslik(f, kUyeler[0]);
    for (const char* b : {"M1", "M2", "M3"})
        ASSERT_TRUE(al(f, b));
    f.BtnKaydetClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
    const QStringList bas = satirlar("select bordrono, id, dtarih, dsaat, systarih from om_hr_bassenet where bordrono = 301");

    // "Değiştir" then "Vazgeç" writes nothing
    const QStringList once = satirlar("select belgeno, bordrono, sondurum, sonyerhesapno from om_hr_detsenetgiris order by 1, 2");
    f.BtnDegistirClick();
    f.BtnVazgecClick();
    EXPECT_EQ(satirlar("select belgeno, bordrono, sondurum, sonyerhesapno from om_hr_detsenetgiris order by 1, 2"), once);

    ASSERT_TRUE(f.KayitOku(301));
    f.BtnDegistirClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Degistir);
    // Rows count from 0, so this takes out M2 and leaves M1 and M3.
    f.dbgTV->setCurrentRow(1);
    f.mt->removeRow(1);
    f.BtnKaydetClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
    // M2 is current again at its old portfolio with nakilbordrono 0, while M1 and M3 still point
    // at the transfer.
    EXPECT_EQ(satirlar("select belgeno, sondurum, sonyerhesapno, nakilbordrono from om_hr_detsenetgiris where bordrono = 310 "
                       "order by sirano"),
              (QStringList{"M1 0 121.01.00003 301", "M2 1 121.01.00002 0", "M3 0 121.01.00003 301"}));
    EXPECT_EQ(satirlar("select belgeno from om_hr_detsenetgiris where bordrono = 301 order by sirano"),
              (QStringList{"M1", "M3"}));
    EXPECT_EQ(satirlar("select bordrono, id, dtarih, dsaat, systarih from om_hr_bassenet where bordrono = 301"), bas);
    EXPECT_EQ(satirlar("select link_onmhsfisno from om_hr_bassenet where bordrono = 301"), QStringList{"42"});
    // Two notes with two lines each make 4; a line left over from M2 would raise the count.
    EXPECT_EQ(scalar("select count(*) from om_hr_detfis where hareketno = 42").toInt(), 4);

    // a note moved on by a later bordro locks the change and the delete
    exec("update om_hr_detsenetgiris set sondurum = 0, kasabordrono = 399 where bordrono = 301 and belgeno = 'M3'");
    // The row was altered directly in the table and no bordro 399 exists. The form has to load
    // again, because it still holds the rows as they were before.
    ASSERT_TRUE(f.KayitOku(301));
    f.BtnDegistirClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("Hareket Görmüş Senetler Var Değiştirilemez!"));
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    d.answer(DlgButton::Yes);
    // The delete stops with the same text as the change, and silindi must still be 0 afterwards.
    f.BtnSilClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("Hareket Görmüş Senetler Var Değiştirilemez!"));
    EXPECT_EQ(scalar("select silindi from om_hr_bassenet where bordrono = 301").toInt(), 0);
    exec("update om_hr_detsenetgiris set sondurum = 1, kasabordrono = 0 where bordrono = 301 and belgeno = 'M3'");

    dm->FlgEntegreGun = 6;
    // The limit of 6 days works in both directions and excludes the sixth day itself: a bordro 5
    // days old opens, one 6 days old does not, and -6, a date 6 days ahead, does not either.
    for (const auto& [gun, acilir] : {std::pair{5, true}, {6, false}, {-6, false}}) {
        exec("update om_hr_bassenet set dtarih = :t where bordrono = 301", {{"t", TDm::GetSqlDate().addDays(-gun)}});
        ASSERT_TRUE(f.KayitOku(301));
        f.BtnDegistirClick();
        EXPECT_EQ(f.glbDurum == TFBaseHareket::Degistir, acilir) << gun;
        if (!acilir) {
            EXPECT_EQ(d.lastShown(), QStringLiteral("Entegre Tarihi Geçmiş Kayıtlarda Değişiklik Yapılamaz!"));
        }
        // Returns a form that did open to its resting state, so the next date starts from a plain
        // load.
        f.BtnVazgecClick();
    }
}

// Typed numbers: a transfer's own number loads it, another kind's keeps add mode; a target
// that names no account is refused, an inactive one passes; a note taken by two transfers
// is saved by the first only.
TEST_F(SenetHareketTest, ATransferLoadsByNumberChecksTypedPlacesAndTakesANoteOnce)
{
    bordro(310, 0, "M0007", "121.01.00002", "PORTFOY", "121.01.00002", {{"M1", 120}, {"M2", 80}});
    bordro(320, 4, "121.01.00002", "100.01.00001", "KASA", "100.01.00001", {{"M9", 10}});
    exec("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values ('121.01.00009', 'ESKİ PORTFÖY', 1, 0)");
    DialogScript d;
    TFrmSenetPortfoyNakil a, b;
    a.show();
    b.show();
    baslik(a, kUyeler[0]);
    baslik(b, kUyeler[0]);
    QLineEdit* hedef = b.alan(QStringLiteral("EdtHedefPortfoy"));
    hedef->setText(QStringLiteral("121.01.00077"));
    // 121.01.00077 is not in the chart of accounts, while 121.01.00009 below is there with aktif
    // 0. The check asks whether the account exists and not whether it is active.
    EXPECT_FALSE(b.alanCikis(QStringLiteral("EdtHedefPortfoy")));
    EXPECT_EQ(d.lastShown(), QStringLiteral("Girilen Kod Geçerli Değil!"));
    // The refused code stays in the field and is not cleared.
    EXPECT_EQ(hedef->text(), QStringLiteral("121.01.00077"));
    hedef->setText(QStringLiteral("121.01.00009"));
    EXPECT_TRUE(b.alanCikis(QStringLiteral("EdtHedefPortfoy")));

    ASSERT_TRUE(al(a, "M1"));
    // Taking a note into a form does not reserve it, so both forms can hold M1. The conflict comes
    // out when b saves after a, and the message names the note.
    ASSERT_TRUE(al(b, "M1"));
    a.BtnKaydetClick();
    ASSERT_EQ(a.glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
    b.BtnKaydetClick();
    EXPECT_EQ(b.glbDurum, TFBaseHareket::Ekle);
    EXPECT_TRUE(d.lastShown().contains(QStringLiteral("M1"))) << d.lastShown().toStdString();
    EXPECT_EQ(scalar("select count(*) from om_hr_bassenet where senettip = 2").toInt(), 1);

    // loading by number
    b.BtnVazgecClick();
    b.BtnEkleClick();
    b.EdtBordroNo->setText(QStringLiteral("301"));
    b.EdtBordroNoExit(true);
    EXPECT_EQ(b.glbDurum, TFBaseHareket::Gozat);
    // The target comes from the stored bordro 301 and not from the 121.01.00009 typed into this
    // form earlier.
    EXPECT_EQ(b.alan(QStringLiteral("EdtHedefPortfoy"))->text(), QStringLiteral("121.01.00003"));
    EXPECT_EQ(b.mt->rowCount(), 1);
    b.BtnEkleClick();
    b.EdtBordroNo->setText(QStringLiteral("320"));
    b.EdtBordroNoExit(true);
    // Bordro 320 is live but of kind 4, so the transfer form does not load it and goes on adding.
    EXPECT_EQ(b.glbDurum, TFBaseHareket::Ekle);

    // a deleted transfer's number empties the form
    exec("update om_hr_bassenet set silindi = 1 where bordrono = 301");
    b.BtnEkleClick();
    b.EdtBordroNo->setText(QStringLiteral("301"));
    b.EdtBordroNoExit(true);
    EXPECT_EQ(b.glbDurum, TFBaseHareket::Bos);
    // The note rows of 301 are still in their table; the mark on the header is enough to leave the
    // grid empty.
    EXPECT_EQ(b.mt->rowCount(), 0);
}

// "Ekle" proposes the places and Drm of the last save, each with its name; a first "Ekle"
// leaves them empty. The payment does not remember its holder.
TEST_F(SenetHareketTest, EkleProposesThePlacesOfTheLastSave)
{
    for (const Uye& u : kUyeler) {
        SCOPED_TRACE(u.tip);
        // This also removes the settings file, without which the first Ekle has nothing to
        // propose.
        temizle();
        bordro(310, u.kaynakTip, "X", u.kaynakHesap, u.kaynakYer, u.kaynakHesap, {{"N1", 100}});
        DialogScript d;
        auto f = hareketFormu(u.tip);
        f->show();
        f->BtnEkleClick();
        // The text of an untouched field can consist of its mask, so bosMaske decides what counts
        // as empty.
        for (const auto& [edit, deger] : u.alanlar)
            EXPECT_TRUE(TFBordroForm::bosMaske(f->alan(QLatin1String(edit))->text())) << edit;
        EXPECT_TRUE(f->cb_Drm->currentText().isEmpty());
        baslik(*f, u);
        ASSERT_TRUE(al(*f, "N1"));
        f->BtnKaydetClick();
        ASSERT_EQ(f->glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
        // A second form object is used, so its proposals cannot be values left in the first one.
        auto g = hareketFormu(u.tip);
        g->show();
        g->BtnEkleClick();
        for (const auto& [edit, deger] : u.alanlar) {
            // The holder of kind 10 is the exception: its number and its name must both stay
            // empty, while the other fields show the saved number together with its name.
            const bool hatirlanir = QLatin1String(edit) != QLatin1String("EdtCariNo");
            EXPECT_EQ(g->alan(QLatin1String(edit))->text().trimmed(), hatirlanir ? QLatin1String(deger) : QLatin1String(""))
                << edit;
            EXPECT_EQ(g->unvanAlani(QLatin1String(edit))->text().isEmpty(), !hatirlanir) << edit;
        }
        EXPECT_EQ(g->cb_Drm->currentText(), QStringLiteral("1"));
    }
}

// The demo company's transfer is what the save writes: it loads, its voucher balances, its
// note stands once at the target portfolio, the counters lie past its numbers, and it can be
// saved again and deleted.
TEST(SenetHareketDemoTest, TheDemoTransferIsConsistentWithTheSave)
{
    // company is declared before dm and is therefore destroyed after it, so the database outlives
    // the connection to it.
    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.DbYolu = company.path();
    dm.Acilis();
    dm.glbKullaniciAdi = QStringLiteral("Talvo");
    // The global Dm has to point at this dm for code that reaches the company through it. It is
    // set back to null at the end, before dm goes out of scope.
    Dm = &dm;
    SchemaUpdater::update(dm.DbWrite, SchemaKind::Demo);
    const BordroTuru& t = *senetTuru(2);
    std::optional<Bordro> b = BordroService(dm, t).oku(9303);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->geldigi, QStringLiteral("121.01.00001"));
    EXPECT_EQ(b->gittigi, QStringLiteral("121.01.00002"));
    ASSERT_EQ(b->satirlar.size(), 1);
    // The note came from bordro 9301, and that is where the delete at the end has to bring it back
    // to.
    EXPECT_EQ(b->satirlar.first().oBordroNo, 9301);
    // Gives 1 if the voucher has lines and balances in the four currencies, and 0 if it is absent
    // or out of balance. b is captured by reference, so the voucher number is read anew at each
    // call and follows a change made to b.
    const auto denge = [&] {
        return dm.DbBaglanti
            .scalar(QStringLiteral("select count(*) from (select hareketno from om_hr_detfis where hareketno = :h group by "
                                   "hareketno having abs(sum(borctutartl - alacaktutartl)) < 0.001 and "
                                   "abs(sum(borctutarusd - alacaktutarusd)) < 0.001 and abs(sum(borctutareur - alacaktutareur)) "
                                   "< 0.001 and abs(sum(borctutargbp - alacaktutargbp)) < 0.001)"),
                    {{QStringLiteral("h"), b->linkOnMhsFisNo.toLongLong()}})
            .toInt();
    };
    EXPECT_EQ(denge(), 1);
    // list joins the current rows of note M9102 into one string, so a second current row would
    // show up as a further entry and fail the comparison.
    const auto guncel = [&] {
        return dm.DbBaglanti
            .scalar(QStringLiteral("select list(d.bordrono || ' ' || trim(d.sonyerhesapno)) from om_hr_detsenetgiris d join "
                                   "om_hr_bassenet b on b.bordrono = d.bordrono where b.silindi = 0 and d.sondurum = 1 and "
                                   "d.belgeno = 'M9102'"))
            .toString();
    };
    EXPECT_EQ(guncel(), QStringLiteral("9303 121.01.00002"));
    // A counter below the highest stored number would hand out a number already in use at a later
    // save.
    for (const auto& [sayac, sql] : {std::pair{"OnMhsFis", "select max(hareketno) from om_hr_basfis"},
                                     {"SenetBordroNo", "select max(bordrono) from om_hr_bassenet"}})
        EXPECT_GE(dm.DbBaglanti.scalar(QStringLiteral("select referans from referanslar where tabloadi = :t"),
                                       {{QStringLiteral("t"), QLatin1String(sayac)}})
                      .toLongLong(),
                  dm.DbBaglanti.scalar(QLatin1String(sql)).toLongLong())
            << sayac;

    BordroKayit(dm, t).kaydet(*b, false);
    EXPECT_EQ(denge(), 1);
    EXPECT_EQ(guncel(), QStringLiteral("9303 121.01.00002"));
    // The change number is read after the save and not kept from the first load, because the save
    // has written to the same header in between.
    BordroKayit(dm, t).sil(9303, talvo::testing::degisiklikNo(dm.DbBaglanti, "om_hr_bassenet", 9303, "bordrono"));
    EXPECT_EQ(guncel(), QStringLiteral("9301 121.01.00001"));
    Dm = nullptr;
}

// Notes handed to a bank are offered to that bank's collection and return only, under the
// same Drm and currency; a collected note leaves the return's list until the collection is
// deleted.
TEST_F(SenetHareketTest, NotesAtABankAreOfferedToThatBanksCollectionAndReturnOnly)
{
    bordro(310, 0, "M0007", "121.01.00002", "PORTFOY", "121.01.00002", {{"N1", 240}, {"N2", 60}});
    DialogScript d;
    // Opens a new form for each call, fills its header and asks which notes it would offer. The
    // form is not saved, so asking changes nothing. Drm is a parameter so that a value the notes
    // do not have can be tried.
    const auto liste = [&](int tip, const QList<std::pair<const char*, const char*>>& alanlar, const char* drm = "1") {
        auto f = hareketFormu(tip);
        f->show();
        f->BtnEkleClick();
        for (const auto& [edit, deger] : alanlar)
            f->alan(QLatin1String(edit))->setText(QLatin1String(deger));
        f->cb_Drm->setCurrentText(QLatin1String(drm));
        f->CbParaBirimi->setCurrentText(QStringLiteral("TL"));
        QStringList out;
        for (const BordroSatiri& s : BordroService(*dm, f->tur()).guncelCekler(f->cekFiltresi()))
            out << s.belgeNo;
        return out;
    };
    const QList<std::pair<const char*, const char*>> bankaK{{"EdtPortfoyNo", "121.01.00002"}, {"EdtBankaNo", "122.01.00001"}};
    const QList<std::pair<const char*, const char*>> tahsilK{{"EdtBekletildigiNo", "122.01.00001"},
                                                             {"EdtTahsilEdildigiNo", "102.01.00003"}};
    // The second bank account, to which no note is handed, so its list must stay empty while the
    // first one's has both notes.
    const QList<std::pair<const char*, const char*>> tahsilZ{{"EdtBekletildigiNo", "122.01.00002"},
                                                             {"EdtTahsilEdildigiNo", "102.01.00003"}};
    const QList<std::pair<const char*, const char*>> iadeK{{"EdtBankaNo", "122.01.00001"}, {"EdtPortfoyNo", "121.01.00002"}};
    EXPECT_EQ(liste(5, bankaK), (QStringList{"N1", "N2"}));

    auto f = hareketFormu(5);
    f->show();
    baslik(*f, kUyeler[2]);
    ASSERT_TRUE(al(*f, "N1"));
    ASSERT_TRUE(al(*f, "N2"));
    f->BtnKaydetClick();
    ASSERT_EQ(f->glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
    // The notes have left the portfolio, so another bordro to the bank finds nothing, while the
    // collection and the return at 122.01.00001 now offer both.
    EXPECT_EQ(liste(5, bankaK), QStringList{});
    EXPECT_EQ(liste(6, tahsilK), (QStringList{"N1", "N2"}));
    EXPECT_EQ(liste(7, iadeK), (QStringList{"N1", "N2"}));
    EXPECT_EQ(liste(6, tahsilZ), QStringList{});
    // The bank is the right one, but its notes are stored under Drm 1, so asking under 2 finds
    // none.
    EXPECT_EQ(liste(7, iadeK, "2"), QStringList{});

    // in change mode the bank's number can still be typed while its lookup rests
    f->BtnDegistirClick();
    EXPECT_FALSE(f->alan(QStringLiteral("EdtBankaNo"))->isReadOnly());
    EXPECT_TRUE(f->alan(QStringLiteral("EdtPortfoyNo"))->isReadOnly());
    // Cancelling leaves the bordro as it was saved, so its notes are still at the bank for the
    // collection that follows.
    f->BtnVazgecClick();

    auto t = hareketFormu(6);
    t->show();
    baslik(*t, kUyeler[3]);
    ASSERT_TRUE(al(*t, "N1"));
    t->BtnKaydetClick();
    ASSERT_EQ(t->glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
    // The collection took N1 alone, so N2 is what the bank can still return. Deleting the
    // collection makes N1 current at the bank again, and the return offers both.
    EXPECT_EQ(liste(7, iadeK), QStringList{"N2"});
    d.answer(DlgButton::Yes);
    t->BtnSilClick();
    EXPECT_EQ(liste(7, iadeK), (QStringList{"N1", "N2"}));
}
