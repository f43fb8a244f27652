/*
 * Pins the fixed tables that describe promissory-note bordros to the cheque code that processes
 * them. One test checks the instrument record and the list of kinds, another the code table, a
 * third the screen registry, and the last walks the movement kinds field by field. A kind is
 * looked up by its tip number, and the expected values are written out here, so a changed text,
 * key or flag in the tables shows up as a named mismatch. The amounts test is separate: it runs
 * the two currency conversions on fixed rates. No test here opens a form or reads a record.
 */
#include "cheques/BordroKayit.h"
#include "cheques/BordroService.h"
#include "finance/ParaCevrim.h"
#include "promissory_notes/PromissoryNoteScreens.h"
#include "promissory_notes/SenetTurleri.h"
#include "shell/Screens.h"

#include <gtest/gtest.h>

using namespace talvo;

TEST(SenetTurleriTest, TheNoteInstrumentNamesItsTablesCountersAndKinds)
{
    // EXPECT_STREQ compares the characters, not the pointers, and treats null and an empty string
    // as different. A field expected as "" therefore has to be a real empty string.
    const BordroAraci& a = senetAraci();
    EXPECT_STREQ(a.basTablo, "om_hr_bassenet");
    EXPECT_STREQ(a.detTablo, "om_hr_detsenetgiris");
    EXPECT_STREQ(a.cikisTablo, "om_hr_detsenetcikis");
    EXPECT_STREQ(a.tipKolon, "senettip");
    EXPECT_STREQ(a.bordroSayac, "SenetBordroNo");
    EXPECT_STREQ(a.mSayac, "M_SenetBelgeNo");
    EXPECT_STREQ(a.kSayac, "K_SenetBelgeNo");
    EXPECT_STREQ(a.yetkiTuru, cekAraci().yetkiTuru);   // the portfolio rights are the cheques'
    EXPECT_STREQ(a.noKolon, "senetno");
    EXPECT_FALSE(a.bankali);

    // One expected kind, keyed by tip. The remaining members are compared one by one with the
    // BordroTuru found for that number.
    struct Satir {
        int tip;
        const char* sinif;
        const char* baslik;
        int formNo;
        const char* ek;
        const char* seri;
        const char* ini;
        const char* grid;
        const char* kur;
    };
    // The three section names are separate because they differ within a kind: tip 4 has SenetKasa
    // as ini but SenetDirekKasaya as grid and kur, and tip 8 shortens only the grid to
    // SenetCariIade. A series letter is set just for tip 0 (M) and tip 9 (K). The order of the
    // rows does not matter, since each one is looked up by number.
    const Satir beklenen[] = {
        {0, "TFrmSenetAlim", "SENET ALIM (SAB)", 172311, " no\"lu SAB", "M", "SenetAlim", "SenetAlim", "SenetAlim"},
        {9, "TFSenetKesim", "SENET KESIM (SKB)", 172312, " no\"lu SKB", "K", "SenetKesim", "SenetKesim", "SenetKesim"},
        {3, "TFrmSenetIade", "SENET IADE (SIB)", 172323, " no\"lu SIB", "", "SenetIade", "SenetIade", "SenetIade"},
        {8, "TFrmSenetCariIade", "SENET CARI IADE (SCIB)", 172351, " no\"lu SCIB", "", "SenetCaridenIade",
         "SenetCariIade", "SenetCaridenIade"},
        {1, "TFrmSenetCiro", "SENET CIRO (SCB)", 172321, " no\"lu SCB", "", "SenetCiro", "SenetCiro", "SenetCiro"},
        {2, "TFrmSenetPortfoyNakil", "SENET PORTFOY NAKIL (SPANB)", 172322, " no\"lu SPANB", "", "SenetPortfoyNakil",
         "SenetPortfoyNakil", "SenetPortfoyNakil"},
        {4, "TFrmDirekKasaya", "SENET KASA (SKB)", 172325, " no\"lu SDKB", "", "SenetKasa", "SenetDirekKasaya",
         "SenetDirekKasaya"},
        {5, "TFrmSenetBankayaVerme", "SENET BANKAYA VERME (SBVB)", 172324, " no\"lu SBVB", "", "SenetBankayaVerme",
         "SenetBankayaVerme", "SenetBankayaVerme"},
        {6, "TFrmBankaTahsil", "BANKA (TAHSIL)", 172332, " no\"lu SBTB", "", "SenetBankaTahsil", "SenetBankaTahsil",
         "SenetBankaTahsil"},
        {7, "TFrmSenetBankaIade", "SENET BANKA IADE (SBIB)", 172333, " no\"lu SBIB", "", "SenetBankaIade",
         "SenetBankadanIade", "SenetBankaIade"},
        {10, "TFSenetOdeme", "SENET ODEME (S0B)", 172334, " no\"lu SOB", "", "SenetOdeme", "SenetOdeme", "SenetOdeme"},
    };
    // Equal sizes, together with the successful lookup of 11 different numbers below, mean that no
    // kind is missing and no extra one has slipped in.
    ASSERT_EQ(senetTurleri().size(), std::size(beklenen));
    for (const Satir& s : beklenen) {
        SCOPED_TRACE(s.sinif);
        const BordroTuru* t = senetTuru(s.tip);
        // An ASSERT, because the lines below dereference t and a missing kind would crash the
        // whole run instead of failing this test.
        ASSERT_NE(t, nullptr);
        // The class lookup is given the name in lower case and must still return the same table
        // entry. The pointers are compared, so an equal copy would not pass.
        EXPECT_EQ(senetTuruSinif(QString::fromLatin1(s.sinif).toLower()), t);
        // The address is compared because the kind must point at the one shared note instrument,
        // which is where its table and counter names come from.
        EXPECT_EQ(&araciOf(*t), &senetAraci());
        EXPECT_STREQ(t->baslik, s.baslik);
        EXPECT_EQ(t->formNo, s.formNo);
        EXPECT_STREQ(t->aciklamaEki, s.ek);
        EXPECT_STREQ(t->seri, s.seri);
        EXPECT_STREQ(t->iniBolum, s.ini);
        EXPECT_STREQ(t->gridBolum, s.grid);
        EXPECT_STREQ(t->kurTipi, s.kur);
        // From here the expected values come from the code table, not from this test. The kind
        // list and senetKodu() must agree on the word and the places, so a change in one needs the
        // same change in the other.
        EXPECT_STREQ(t->originTip, senetKodu(s.tip)->kelime);
        EXPECT_STREQ(t->yeniYer, senetKodu(s.tip)->yeniYer);
        EXPECT_STREQ(t->kaynakYer, senetKodu(s.tip)->kaynakYer);
        EXPECT_STREQ(t->kaynakKolon, senetKodu(s.tip)->kaynakKolon);
    }
    // the cheque rows stay on the cheques
    EXPECT_EQ(&araciOf(*cekTuru(0)), &cekAraci());
    // The description is the bordro number followed directly by the kind's suffix. The suffix
    // brings its own leading space: 301 and ' no"lu SKB' give '301 no"lu SKB'.
    EXPECT_EQ(bordroAciklamasi(*senetTuru(9), 301), QStringLiteral("301 no\"lu SKB"));
}

TEST(SenetTurleriTest, EveryNoteKindCodeDecodes)
{
    // The number is what selects a kind and the word is its text form, so a pair must not be
    // renumbered on one side alone.
    const std::pair<int, const char*> kodlar[] = {{0, "SENETALIM"},  {1, "SENETCIRO"},        {2, "SENETNAKIL"},
                                                  {3, "SENETIADE"},  {4, "SENETKASA"},        {5, "SENETBANKA"},
                                                  {6, "SENETBANKATAHSIL"}, {7, "SENETBANKAIADE"}, {8, "SENETCARIIADE"},
                                                  {9, "SENETKESIM"}, {10, "SENETODEME"}};
    ASSERT_EQ(senetKodlari().size(), std::size(kodlar));
    for (const auto& [tip, kelime] : kodlar)
        EXPECT_STREQ(senetKodu(tip)->kelime, kelime) << tip;
    EXPECT_STREQ(senetKodu(3)->kaynakKolon, "iadebordrono");
    EXPECT_STREQ(senetKodu(8)->yeniYer, "PORTFOY");
    // 11 is the first number after the last kind. An unknown number gives null, not a default
    // entry, so a caller with an unchecked number has to test the result.
    EXPECT_EQ(senetKodu(11), nullptr);
}

TEST(SenetTurleriTest, EveryNoteFormAndTheOpenerAreRegistered)
{
    // Registration has to run first, because the checks below only ask the registry what it
    // already holds.
    registerPromissoryNoteScreens();
    // The class name in the kind table doubles as the key of the screen. Renaming one without the
    // other would leave a kind that cannot be opened.
    for (const BordroTuru& t : senetTurleri())
        EXPECT_TRUE(Screens::has(QString::fromLatin1(t.sinif))) << t.sinif;
    EXPECT_TRUE(Screens::hasAction(QStringLiteral("SenetBordroAc")));
}

// The amounts of one note: voucher columns, ledger amount and equivalents, rate, matching.
TEST(SenetTurleriTest, NoteAmountsFollowTheThreeTables)
{
    // One conversion case: t is an amount in currency d, c the currency it is posted in and k the
    // rate typed on the row. The members starting with a are expected from the conversion that
    // uses the row's rate, those starting with x from the one that does not.
    struct Vaka {
        const char *d, *c;
        double t, k;
        double a, atl, ausd, aeur, agbp;
        double xtl, xusd, xeur, xgbp;
    };
    // TL per USD, EUR and GBP, in that order: 200 USD become 6000 TL, 100 EUR 3300 TL and 10 GBP
    // 400 TL.
    const IslemKurlari kur{30, 33, 40};
    // In the first case 200 USD make 6000 TL. The ledger divides that by the row's rate of 36 and
    // posts 166.67 EUR, while the voucher columns use the day's 33 and show 181.82 EUR. In the
    // third case the row's rate of 41 replaces the 40, so 10 GBP count as 410 TL in the ledger,
    // and its USD and EUR equivalents are taken from 410, not 400.
    const Vaka vakalar[] = {
        {"USD", "EUR", 200, 36, 200.0 * 30 / 36, 6000, 200, 200.0 * 30 / 36, 150, 6000, 200, 200 / (33.0 / 30), 150},
        {"EUR", "TL", 100, 1, 3300, 3300, 110, 100, 82.5, 3300, 110, 100, 82.5},
        {"GBP", "GBP", 10, 41, 10, 410, 410.0 / 30, 410.0 / 33, 10, 400, 40.0 / 3, 400.0 / 33, 10},
        {"TL", "EUR", 3000, 30, 100, 3000, 100.0, 100, 75, 3000, 100, 3000.0 / 33, 75},
    };
    for (const Vaka& v : vakalar) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(QLatin1String(v.d), QLatin1String(v.c)).toStdString());
        // This conversion is given neither the second currency nor the row's rate, so a rate typed
        // on the row cannot move the voucher columns.
        const DortParaTutari x = cevrim::kontrolluFisTutarlari(kur, v.t, QLatin1String(v.d));
        EXPECT_DOUBLE_EQ(x.tutar, v.t);
        EXPECT_DOUBLE_EQ(x.tl, v.xtl);
        EXPECT_DOUBLE_EQ(x.usd, v.xusd);
        EXPECT_DOUBLE_EQ(x.eur, v.xeur);
        EXPECT_DOUBLE_EQ(x.gbp, v.xgbp);
        const DortParaTutari a = cevrim::satirKurluDefterTutarlari(kur, v.t, QLatin1String(v.d), QLatin1String(v.c), v.k);
        EXPECT_DOUBLE_EQ(a.tutar, v.a);
        EXPECT_DOUBLE_EQ(a.tl, v.atl);
        // These equivalents pass through divisions such as 410 / 30, where the order of the steps
        // can change the last bits, hence a tolerance instead of EXPECT_DOUBLE_EQ.
        EXPECT_NEAR(a.usd, v.ausd, 1e-9);
        EXPECT_NEAR(a.eur, v.aeur, 1e-9);
        EXPECT_NEAR(a.gbp, v.agbp, 1e-9);
    }
}

namespace {

// Flattens a header field into one line, so a single comparison covers its edit, lookup roots,
// right, lock, two messages and search mode, and a failure prints them together. An empty message
// leaves two bars side by side, as in 'PortfoyNo Giriniz!||ekle+degistir'.
QString alanMetni(const BaslikAlani& a)
{
    // Indexed by the numeric value of the right, so the words must stay in the order of the enum.
    // A value added to the enum needs a word at the same position here.
    static const char* yetkiler[] = {"Yok", "Cari", "Cek", "Banka", "Kasa"};
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
        .arg(QLatin1String(a.edit), QLatin1String(a.kokler), QLatin1String(yetkiler[int(a.yetki)]))
        .arg(a.degistirKilitli ? "kilitli" : "acik")
        .arg(QString::fromUtf8(a.bosMesaj), QString::fromUtf8(a.secimMesaj))
        .arg(a.aramaSadeceEkle ? "ekle" : "ekle+degistir");
}

} // namespace

// The movement members: their places with lookups, rights and texts, the check orders, the
// exit-row currency, the voucher descriptions, attachments, picker word and settings keys.
TEST(SenetTurleriTest, TheMovementKindsCarryTheirPlacesTextsAndPostings)
{
    // The first three texts are the flattened header fields. cari is shorter, with just edit,
    // column and lock, and is empty for a kind without that field.
    struct Satir {
        int tip;
        const char* geldigi;
        const char* gittigi;
        const char* cari;
        bool gittigiOnce, secimGeldigiOnce;
        CikisKuru cikis;
        FisAciklama borc, alacak;
        const char *evrak, *evrakBaslik, *secim, *iniOku, *iniYaz, *liste;
        bool defter;
    };
    // Tip 10 stands apart: it is the one row with an account field, it checks gittigi first but
    // picks by geldigi second, and it lists its notes by carino. Tips 6 and 7 take the exit-row
    // currency from the bordro, the others from the row. The settings keys are compared with their
    // case, so PortFoyNo and PortfoyNo count as different texts.
    const Satir beklenen[] = {
        {1, "EdtPortfoyNo|SenetDuzPortfoy|Cek|kilitli|PortfoyNo Giriniz!||ekle+degistir",
         "EdtCariNo|CekCiro|Cari|acik|CariNo Giriniz!||ekle+degistir", "", false, false, CikisKuru::Satir,
         FisAciklama::KendiAdi, FisAciklama::Sade, "SENETCIRO", "SenetCiro", "Ciro", "EdtPortfoyNo=PortFoyNo",
         "EdtPortfoyNo=PortfoyNo", "geldigikartno", true},
        {2, "EdtKaynakPortfoy|SenetDuzPortfoy|Cek|kilitli|KaynakPortfoyNo Giriniz!|Kaynak PortfoyNo Giriniz!|ekle+degistir",
         "EdtHedefPortfoy|SenetDuzPortfoy|Yok|kilitli|HedefPortfoyNo Giriniz!|Hedef PortfoyNo Giriniz!|ekle+degistir", "",
         false, false, CikisKuru::Satir, FisAciklama::KendiAdi, FisAciklama::Sade, "SENETNAKIL", "SenetNakil", "Nakil",
         "EdtKaynakPortfoy=KaynakPortFoyNo,EdtHedefPortfoy=HedefPortFoyNo",
         "EdtKaynakPortfoy=KaynakPortfoyNo,EdtHedefPortfoy=HedefPortfoyNo", "geldigikartno", false},
        {4, "EdtPortfoyNo|SenetDuzPortfoy|Cek|kilitli|PortfoyNo Giriniz!||ekle+degistir",
         "EdtKasaNo|Kasa|Kasa|acik|KasaNo Giriniz!||ekle+degistir", "", true, true, CikisKuru::Satir, FisAciklama::KendiAdi,
         FisAciklama::Bosluk, "SENETKASA", "SenetKasa", "Kasa", "EdtPortfoyNo=PortFoyNo,EdtKasaNo=KasaNo",
         "EdtPortfoyNo=PortfoyNo,EdtKasaNo=KasaNo", "geldigikartno", false},
        {5, "EdtPortfoyNo|SenetDuzPortfoy|Cek|kilitli|PortfoyNo Giriniz!||ekle+degistir",
         "EdtBankaNo|SenetTeminat|Banka|acik|BankaNo Giriniz!||ekle", "", true, true, CikisKuru::Satir,
         FisAciklama::KendiAdi, FisAciklama::Sade, "SENETBANKA", "SenetBanka", "Banka",
         "EdtPortfoyNo=PortFoyNo,EdtBankaNo=BankaNo", "EdtPortfoyNo=PortfoyNo,EdtBankaNo=BankaNo", "geldigikartno", false},
        {6, "EdtBekletildigiNo|SenetTeminat|Banka|kilitli|BekletildigiNo Giriniz!||ekle+degistir",
         "EdtTahsilEdildigiNo|Banka|Yok|acik|TahsilEdildigiNo Giriniz!||ekle+degistir", "", false, false,
         CikisKuru::BordroPb, FisAciklama::KendiAdi, FisAciklama::Bosluk, "", "", "Tahsil",
         "EdtBekletildigiNo=BekletildigiNo,EdtTahsilEdildigiNo=TahsilEdildigiNo",
         "EdtBekletildigiNo=BekletildigiNo,EdtTahsilEdildigiNo=TahsilEdildigiNo", "geldigikartno", false},
        {7, "EdtBankaNo|SenetTeminat|Banka|kilitli|BankaNo Giriniz!||ekle+degistir",
         "EdtPortfoyNo|SenetDuzPortfoy|Cek|acik|PortfoyNo Giriniz!|PortFoyNo Giriniz!|ekle", "", false, false,
         CikisKuru::BordroPb, FisAciklama::KendiAdi, FisAciklama::Sade, "", "", "Banka_Iade",
         "EdtBankaNo=BankaNo,EdtPortfoyNo=PortfoyNo", "EdtBankaNo=BankaNo,EdtPortfoyNo=PortfoyNo", "geldigikartno", false},
        {10, "EdtOdemeNo|102,100|Yok|acik|OdemeNo Giriniz!||ekle",
         "EdtPortfoyNo|SenetKaynak,SenetTeminat|Cek|kilitli|Portföy Giriniz!|PortfoyNo Giriniz!|ekle+degistir",
         "EdtCariNo|carino|kilitli", true, false, CikisKuru::Satir, FisAciklama::KendiAdi, FisAciklama::Sade, "", "",
         "Odeme", "EdtOdemeNo=OdemeNo,EdtPortfoyNo=PortFoyNo", "EdtPortfoyNo=PortfoyNo,EdtOdemeNo=OdemeNo", "carino",
         false},
    };
    for (const Satir& s : beklenen) {
        SCOPED_TRACE(s.tip);
        const BordroTuru& t = *senetTuru(s.tip);
        // Read as UTF-8 because one of the messages holds a Turkish letter, 'Portföy Giriniz!',
        // which Latin-1 would garble.
        EXPECT_EQ(alanMetni(t.geldigi), QString::fromUtf8(s.geldigi));
        EXPECT_EQ(alanMetni(t.gittigi), QString::fromUtf8(s.gittigi));
        // An edit name that starts with the terminator means the kind has no account field, and
        // the text stays empty. The name is dereferenced here, so it must be "" and never null in
        // the table.
        EXPECT_EQ(*t.cari.edit ? QStringLiteral("%1|%2|%3").arg(QLatin1String(t.cari.edit), QLatin1String(t.cari.kolon),
                                                                 t.cari.degistirKilitli ? "kilitli" : "acik")
                               : QString(),
                  QLatin1String(s.cari));
        EXPECT_EQ(t.gittigiOnce, s.gittigiOnce);
        EXPECT_EQ(t.secimGeldigiOnce, s.secimGeldigiOnce);
        EXPECT_EQ(t.cikisKuru, s.cikis);
        EXPECT_EQ(t.fisBorc, s.borc);
        EXPECT_EQ(t.fisAlacak, s.alacak);
        EXPECT_STREQ(t.evrakTipi, s.evrak);
        EXPECT_STREQ(t.evrakBaslik, s.evrakBaslik);
        EXPECT_STREQ(t.secimTipi, s.secim);
        EXPECT_STREQ(t.iniOku, s.iniOku);
        EXPECT_STREQ(t.iniYaz, s.iniYaz);
        EXPECT_STREQ(t.listeKolon, s.liste);
        EXPECT_EQ(t.defter, s.defter);
        EXPECT_FALSE(t.mail);   // the notes have no mail step of their own
        EXPECT_TRUE(t.silinmisBos);   // a deleted bordro's number empties the form
    }
    EXPECT_STREQ(senetTuru(7)->degisimFisEki, " no\"lu Senet Banka Iade Hareketi.");
    EXPECT_FALSE(senetTuru(2)->degistirSaatTazele);
    for (int tip : {6, 7})
        EXPECT_TRUE(senetTuru(tip)->ortalamaVadesiz) << tip;   // their footers sum only
    // The counter-case to tips 6 and 7: the flag must not simply be on for every movement.
    EXPECT_FALSE(senetTuru(4)->ortalamaVadesiz);
    EXPECT_FALSE(senetAraci().odemeKendiSerisi);
}
