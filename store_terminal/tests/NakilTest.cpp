// The warehouse transfer on the terminal's document base: source and destination and their
// checks in order, the rights on the source only, the approval flag and its re-check inside
// the save, the stock check on the source, deleted and other screens' transfers, the screen's
// remembered warehouses and the slip with both names.
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "platform/report/Report.h"
#include "shell/BaseForm.h"
#include "store_terminal/Belgeler.h"
#include "store_terminal/DepoMevcut.h"
#include "store_terminal/SatirGirisi.h"
#include "store_terminal/tests/BelgeTesti.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMap>
#include <QTemporaryDir>
#include <QTimer>

using namespace kaspo;
using namespace kaspo::testing;

namespace {

// Runs warehouse transfers by two routes, the document controller called directly and the TFNakil
// screen, then reads the tables back with SQL to see what was really stored. SetUp replaces the
// fixture's controller with one for transfers, so the inherited save helpers and the tests work on
// the same object. The settings on dm, the database and the forms ini are shared by controller and
// screen, so a test can change one of them in the middle and watch both react. Messages gather in
// dialogs, which tests clear just before the click whose messages they check.
class NakilTest : public BelgeTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the lines below already use its database helper and
        // data module.
        BelgeTest::SetUp();
        // W4 exists but has flgaktif 0, so refusing it proves that the active flag is read. W9,
        // which these tests never insert, covers the unknown code.
        kurulum->calistir(QStringLiteral("insert into sss_kr_depo (depokod, unvan, flgaktif) values ('W4', 'Kapalı Depo', 0)"));
        // the saves of the fixture go through this member's controller
        belge = std::make_unique<TerminalBelgesi>(*dm, *terminalBelgeTuru(QStringLiteral("kaspo::TFNakil")));
        nakil = belge.get();
    }
    // Builds a transfer in memory only; nothing is stored until a test passes it to red or kaydet.
    // Without warehouse arguments it goes from W1 to W2.
    static talvo::StokBelgesi transfer(QList<talvo::StokSatiri> satirlar, const QString& kaynak = QStringLiteral("W1"),
                                       const QString& hedef = QStringLiteral("W2"))
    {
        talvo::StokBelgesi b;
        b.depoKod = kaynak;
        // The source uses the document's general warehouse field, while the destination travels as
        // an extra header value keyed by its column name in sss_hr_basnakil.
        b.ekBaslik.insert(QStringLiteral("gittigidepokod"), hedef);
        b.satirlar = std::move(satirlar);
        return b;
    }
    // goods received into a warehouse: the stock the checks read
    void giris(qint64 no, const char* depo, double miktar)
    {
        // Header and line are joined by hareketno, so the same number goes into both inserts.
        // silindi 0 marks the receipt as not deleted.
        kurulum->calistir(QStringLiteral("insert into sss_hr_basmalgiris (hareketno, depokod, tarih, silindi) values (:n, :d, current_date, 0)"),
                          {{QStringLiteral("n"), no}, {QStringLiteral("d"), QLatin1String(depo)}});
        // The line carries the barcode as well as the card code, because the stock check under
        // test balances by barcode.
        kurulum->calistir(QStringLiteral("insert into sss_hr_detmalgiris (hareketno, sirano, stokkod, barkodno, miktar) values (:n, 1, 'KZK-RED-S', :b, :m)"),
                          {{QStringLiteral("n"), no}, {QStringLiteral("b"), kartBarkodu("RED", "S")}, {QStringLiteral("m"), miktar}});
    }

    // Borrowed from belge, which keeps ownership. It has to be set again if belge is ever given
    // another controller, or it dangles.
    TerminalBelgesi* nakil = nullptr;
};

} // namespace

// The checks in order with nothing written: the source and its rights, the destination
// (any active warehouse) and the two compared before any line, then lines and quantities.
TEST_F(NakilTest, TheChecksComeInOrderBeforeAnyLine)
{
    // Once rights are given, only the listed warehouses are valid sources, so W3 becomes the
    // active warehouse outside the user's rights.
    depoYetkisi("ayse", "W1");
    depoYetkisi("ayse", "W2");
    // One refused transfer per entry. ne is printed when the case fails, and miktar has no effect
    // when satirli is false because no line is built.
    struct Durum {
        const char* ne;
        const char* kaynak;
        const char* hedef;
        bool satirli;
        double miktar;
        QString mesaj;
    };
    // Several cases break two rules at once to pin the order. W1 to W1 without a line must report
    // the same warehouse, not the missing line, and an empty source without a line must report the
    // source. The zero quantity breaks nothing else, so it shows the last check.
    const Durum durumlar[] = {
        {"no source", "", "W2", false, 1, QStringLiteral("GeldigiDepoKod Seçmeden İşleme Devam Edemezsiniz")},
        {"a source outside the rights", "W3", "W2", true, 1, kKodGecersiz},
        {"an unknown source", "W9", "W2", true, 1, kKodGecersiz},
        {"no destination, no line", "W1", "", false, 1, QStringLiteral("GittigiDepoKod Seçmeden İşleme Devam Edemezsiniz")},
        {"an inactive destination", "W1", "W4", true, 1, kKodGecersiz},
        {"the same warehouse, no line", "W1", "W1", false, 1, QStringLiteral("Aynı Depoya Nakil Yapamazsınız")},
        {"no line", "W1", "W2", false, 1, QStringLiteral("Ürün Eklemeden İşleme Devam Edemezsiniz")},
        {"a quantity of 0", "W1", "W2", true, 0, QStringLiteral("Miktar Boş Olamaz!")},
    };
    for (const Durum& d : durumlar) {
        talvo::StokBelgesi b = transfer(d.satirli ? QList<talvo::StokSatiri>{satir(1, "RED", "S", d.miktar)} : QList<talvo::StokSatiri>{},
                                        QLatin1String(d.kaynak), QLatin1String(d.hedef));
        // red returns the refusal text, and an empty string when the document was accepted.
        EXPECT_EQ(red(b), d.mesaj) << d.ne;
    }
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_hr_basnakil")), QStringLiteral("0"));
    // A refused transfer must not use up a number either. This is why the first accepted one below
    // gets 1.
    EXPECT_EQ(say(QStringLiteral("select count(*) from referanslar where tabloadi='NakilHareketNo' and referans > 0")), QStringLiteral("0"));

    // a destination outside the user's warehouses is taken
    talvo::StokBelgesi b = transfer({satir(1, "RED", "S", 1), satir(2, "BLUE", "M", 2)}, QStringLiteral("W1"), QStringLiteral("W3"));
    const qint64 no = kaydet(b);
    EXPECT_EQ(no, 1);
    // Packs five header columns into one string: source W1, destination W3, irsaliyeno 0,
    // kayit_form 1152500 and onay 1.
    EXPECT_EQ(kurulum->deger(QStringLiteral("select geldigidepokod || '>' || gittigidepokod || '/' || irsaliyeno || '/' || kayit_form || '/' || onay "
                                            "from sss_hr_basnakil where hareketno=:n"),
                             {{QStringLiteral("n"), no}}).toString(),
              QStringLiteral("W1>W3/0/1152500/1"));
    // Two lines with quantities 1 and 2 give "2/3".
    EXPECT_EQ(say(QStringLiteral("select count(*) || '/' || cast(sum(miktar) as integer) from sss_hr_detnakil where hareketno=1")), QStringLiteral("2/3"));
    // The same code passes the destination check and fails the source check, so the two must not
    // be merged into one.
    EXPECT_TRUE(nakil->hedefGecerli(QStringLiteral("W3")));
    EXPECT_FALSE(nakil->servis().depoGecerli(QStringLiteral("W3")));
}

// Moves, the number lookup and loading take only transfers from the user's sources, deleted
// ones too; a deleted one is not changed; a main-program transfer loads and is not changed.
TEST_F(NakilTest, LoadsFollowTheSourceRights)
{
    talvo::StokBelgesi a = transfer({satir(1, "RED", "S", 1)}, QStringLiteral("W1"), QStringLiteral("W2"));
    talvo::StokBelgesi c = transfer({satir(1, "RED", "S", 1)}, QStringLiteral("W2"), QStringLiteral("W1"));
    // Both saves come before the right is given below. After it W2 is no longer an allowed source
    // and the second transfer could not be set up this way.
    const qint64 w1 = kaydet(a);
    const qint64 w2 = kaydet(c);
    depoYetkisi("ayse", "W1");
    bool bos = false;
    EXPECT_EQ(nakil->gezin(0, QString(), bos), std::optional<qint64>(w1));
    EXPECT_EQ(nakil->gezin(3, QString(), bos), std::optional<qint64>(w1)) << "the W2 transfer is not reached";
    // A number outside the source rights reads as no document at all, although its row exists and
    // W1 is its destination.
    EXPECT_FALSE(nakil->oku(w2));
    // The lookup filters inside its SQL text and on the source column, so transfers from other
    // sources never reach the list.
    EXPECT_TRUE(nakil->numaraAramaSql().contains(QStringLiteral("b.geldigidepokod ='W1'")));
    EXPECT_TRUE(nakil->numaraAramaSql().startsWith(QStringLiteral("Select b.HareketNo, b.Tarih, b.Aciklama From sss_hr_basnakil")));

    TFNakil f;
    f.show();
    f.BtnEkleClick();
    f.EdtHareketNo->setText(QString::number(w2));
    // Leaving the number field tries to load the typed number. When that fails the form must stay
    // in its new-record state.
    f.EdtHareketNoExit();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    EXPECT_EQ(f.EdtHareketNo->text(), QString::number(w2)) << "a number not reached stays typed";

    // deleted: shown, not changed
    kurulum->calistir(QStringLiteral("update sss_hr_basnakil set silindi=1 where hareketno=:n"), {{QStringLiteral("n"), w1}});
    f.KayitOku(w1);
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(f.EdtGittigiDepoKod->text(), QStringLiteral("W2"));
    EXPECT_EQ(f.mtSatis->rowCount(), 1);
    dialogs->clearShown();
    f.BtnDegistirClick();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    // Only the count is checked: the click must say something once. The list was cleared just
    // before, so earlier messages cannot satisfy it.
    EXPECT_EQ(dialogs->shown().size(), 1);

    // the main program's transfer
    kurulum->calistir(QStringLiteral("insert into sss_hr_basnakil (id, hareketno, geldigidepokod, gittigidepokod, tarih, silindi, kayit_form, onay) "
                                     "values ('{A}', 50, 'W1', 'W3', current_date, 0, 152500, 1)"));
    // The quantity 4 is the marker for the end of the test, where it must still be there after the
    // refused change to 1.
    kurulum->calistir(QStringLiteral("insert into sss_hr_detnakil (id, hareketno, sirano, stokkod, miktar) values ('{A}', 50, 1, 'KZK-RED-M', 4)"));
    f.KayitOku(50);
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    dialogs->clearShown();
    f.BtnDegistirClick();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(dialogs->shown().size(), 1);
    // The button has already refused on the screen. The same change is now given straight to the
    // controller, to show that the save refuses by itself.
    std::optional<talvo::StokBelgesi> ana = nakil->oku(50);
    ASSERT_TRUE(ana);
    ana->satirlar[0].miktar = 1;
    // The false argument has the loaded document handled as a change to a stored transfer, not as
    // a new one.
    EXPECT_FALSE(red(*ana, false).isEmpty());
    EXPECT_EQ(say(QStringLiteral("select cast(miktar as integer) from sss_hr_detnakil where hareketno=50")), QStringLiteral("4"));
}

// The source's barcode balance, summed over the lines, whatever the destination holds; a
// change counts only what it adds.
TEST_F(NakilTest, TheStockCheckTestsTheSourceOnly)
{
    // W1 holds 5 and W2 holds 100. A check that looked at the destination or at both warehouses
    // together would let the 6 pieces below through.
    giris(1, "W1", 5);
    giris(2, "W2", 100);
    dm->FLGBARKODEKSIDEPO = 2;
    const QString mesaj = QStringLiteral("Depo Barkod Miktarı (%1) Eksiye Düşemez!").arg(kartBarkodu("RED", "S"));
    // Each line of 3 fits into 5 alone, but 3 + 3 = 6 does not, so lines with the same barcode
    // have to be added up before the comparison.
    EXPECT_EQ(red(transfer({satir(1, "RED", "S", 3), satir(2, "RED", "S", 3)})), mesaj);
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_hr_basnakil")), QStringLiteral("0"));
    // 3 + 2 = 5 brings the source to exactly 0, which is still allowed.
    talvo::StokBelgesi gecen = transfer({satir(1, "RED", "S", 3), satir(2, "RED", "S", 2)});
    const qint64 no = kaydet(gecen);
    EXPECT_GT(no, 0);
    // changed: its own 5 stay counted as available again
    std::optional<talvo::StokBelgesi> y = nakil->oku(no);
    ASSERT_TRUE(y);
    // The lines now ask for 3 + 1 = 4 while the stored transfer has already taken the balance to 5
    // - 5 = 0. Without giving its own 5 back first, this reduction would be refused.
    y->satirlar[1].miktar = 1;
    EXPECT_EQ(red(*y, false), QString());
    // An accepted call to red also writes the document, so the stored lines add up to the new 4
    // instead of 5.
    EXPECT_EQ(say(QStringLiteral("select cast(sum(miktar) as integer) from sss_hr_detnakil")), QStringLiteral("4"));
}

// The approval flag: saved approved without the approval step, waiting with it; an approved
// transfer is not changed, and one approved elsewhere during its change is refused at the
// save with its approval and lines kept.
TEST_F(NakilTest, AnApprovedTransferIsNotChanged)
{
    dm->NakilOnay = 0;
    talvo::StokBelgesi serbest = transfer({satir(1, "RED", "S", 1)});
    const qint64 onayli = kaydet(serbest);
    EXPECT_EQ(say(QStringLiteral("select onay from sss_hr_basnakil where hareketno=1")), QStringLiteral("1"));
    std::optional<talvo::StokBelgesi> y = nakil->oku(onayli);
    ASSERT_TRUE(y);
    EXPECT_EQ(nakil->degistirmeRed(*y, y->tarih), QString()) << "without the approval step the flag locks nothing";

    // The setting is switched while the controller lives on, so it has to be read at each call and
    // not kept from construction.
    dm->NakilOnay = 1;
    talvo::StokBelgesi bekleyen = transfer({satir(1, "RED", "S", 2), satir(2, "RED", "M", 1)});
    const qint64 no = kaydet(bekleyen);
    EXPECT_EQ(kurulum->deger(QStringLiteral("select onay from sss_hr_basnakil where hareketno=:n"), {{QStringLiteral("n"), no}}).toInt(), 0);
    y = nakil->oku(onayli);
    EXPECT_EQ(nakil->degistirmeRed(*y, y->tarih), QStringLiteral("Onaylanan İşlemlerde Değiştirme Yapılamaz!"));

    TFNakil f;
    f.show();
    f.KayitOku(no);
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    // Change mode is entered while the transfer still waits. Had it been approved earlier, the
    // button would refuse and the check inside the save would never be reached.
    f.BtnDegistirClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Degistir);
    // Written directly to the table, behind the open form, as an approval from another workstation
    // would be. The form still holds the state it loaded.
    kurulum->calistir(QStringLiteral("update sss_hr_basnakil set onay=1 where hareketno=:n"), {{QStringLiteral("n"), no}});
    f.mtSatis->setValue(0, QStringLiteral("Miktar"), 7.0);
    dialogs->clearShown();
    f.BtnKaydetClick();
    EXPECT_EQ(dialogs->shown(), QStringList{QStringLiteral("Onaylanan İşlemlerde Değiştirme Yapılamaz!")});
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Degistir);
    // The stored lines stay at 2 + 1 = 3. If the edited 7 had slipped through, the sum would be 8,
    // and a save that reset the flag would show 0 in front.
    EXPECT_EQ(kurulum->deger(QStringLiteral("select onay || '/' || (select count(*) || ':' || cast(sum(miktar) as integer) from sss_hr_detnakil where hareketno=:n) "
                                            "from sss_hr_basnakil where hareketno=:n"),
                             {{QStringLiteral("n"), no}}).toString(),
              QStringLiteral("1/2:3"));
}

// The screen: "Ekle" takes the last source and destination, the exit checks, a scan and the
// save writing both back; the slip names both warehouses.
TEST_F(NakilTest, TheScreenRemembersBothWarehousesAndPrintsTheirNames)
{
    // These values differ from the pair saved later, W1 and W2, so the final ini checks cannot
    // pass on leftovers.
    talvo::IniFile(talvo::formsIniPath()).writeString(QStringLiteral("TerminalNakil"), QStringLiteral("GeldigiDepoKod"), QStringLiteral("W2"));
    talvo::IniFile(talvo::formsIniPath()).writeString(QStringLiteral("TerminalNakil"), QStringLiteral("GittigiDepoKod"), QStringLiteral("W3"));
    TFNakil f;
    f.show();
    // isVisible is false for every child of a window that is not shown, so this proves something
    // only after f.show().
    EXPECT_FALSE(f.EdtCariNo->isVisible());
    EXPECT_FALSE(f.CbParaBirimi->isVisible());
    EXPECT_EQ(f.EdtGeldigiDepoKod->objectName(), QStringLiteral("EdtGeldigiDepoKod"));
    f.BtnEkleClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    EXPECT_EQ(f.EdtGeldigiDepoKod->text(), QStringLiteral("W2"));
    EXPECT_EQ(f.EdtGittigiDepoKod->text(), QStringLiteral("W3"));

    dialogs->clearShown();
    f.EdtGittigiDepoKod->setText(QStringLiteral("W4"));
    EXPECT_FALSE(f.EdtGittigiDepoKodExit());
    EXPECT_EQ(dialogs->shown(), QStringList{kKodGecersiz});
    // The source moves to W1 before W2 becomes the destination; with the remembered W2 still in
    // place both fields would name one warehouse.
    f.EdtGeldigiDepoKod->setText(QStringLiteral("W1"));
    f.EdtGittigiDepoKod->setText(QStringLiteral("W2"));
    EXPECT_TRUE(f.EdtGittigiDepoKodExit());

    // the pickers without a source: the warehouse stock's message ends in "!", the cards' not
    f.EdtGeldigiDepoKod->clear();
    // The messages are UTF-8 literals with Turkish letters, so they are converted with fromUtf8
    // below; a Latin-1 conversion would garble them.
    for (const auto& [oge, mesaj] : {std::pair{f.DepoMevcutundan1, "Depo Seçmeden İşleme Devam Edemezsiniz!"},
                                     std::pair{f.StokKartndan1, "Depo Seçmeden İşleme Devam Edemezsiniz"}}) {
        dialogs->clearShown();
        oge->trigger();
        EXPECT_EQ(dialogs->shown(), QStringList{QString::fromUtf8(mesaj)});
    }
    f.EdtGeldigiDepoKod->setText(QStringLiteral("W1"));

    f.EdtBarkodNo->setText(kartBarkodu("RED", "S"));
    f.EdtMiktar->setText(QStringLiteral("2"));
    // Setting the texts sends no key event, so the handler is called directly. Down in the
    // quantity field is what turns the barcode and quantity into a line.
    f.EdtMiktarKeyDown(Qt::Key_Down, Qt::NoModifier);
    ASSERT_EQ(f.mtSatis->rowCount(), 1);
    dialogs->clearShown();
    f.BtnKaydetClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << dialogs->shown().join(QLatin1Char('|')).toStdString();
    // The number is taken from the form because the save assigns it.
    const qint64 no = f.EdtHareketNo->text().toLongLong();
    const talvo::IniFile ini(talvo::formsIniPath());
    EXPECT_EQ(ini.readString(QStringLiteral("TerminalNakil"), QStringLiteral("GeldigiDepoKod")), QStringLiteral("W1"));
    EXPECT_EQ(ini.readString(QStringLiteral("TerminalNakil"), QStringLiteral("GittigiDepoKod")), QStringLiteral("W2"));
    f.BtnEkleClick();
    EXPECT_EQ(f.EdtGittigiDepoKod->text(), QStringLiteral("W2"));
    f.KayitOku(no);
    EXPECT_EQ(f.EdtGeldigiDepoKod->text(), QStringLiteral("W1"));
    EXPECT_EQ(f.EdtGittigiDepoKod->text(), QStringLiteral("W2"));

    // The folder and the PDF in it are removed when the test ends, so the file has to be checked
    // before that.
    QTemporaryDir klasor;
    dm->DosyaYolu = klasor.path();
    QDir().mkpath(dm->ExeYolu + QStringLiteral("Rapor"));
    // QFile::copy does not overwrite an existing file, so an old template has to go first. The
    // result is ignored because having none is fine.
    QFile::remove(nakil->sablonYolu());
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/Rapor/nakil.trp"), nakil->sablonYolu()));
    // yazdir returns the path of the PDF, whose name is built from the transfer number: 1 gives
    // NakilFoy1.pdf.
    const QString dosya = nakil->yazdir(no, QStringLiteral("W1"), QStringLiteral("W2"));
    EXPECT_EQ(QFileInfo(dosya).fileName(), QStringLiteral("NakilFoy%1.pdf").arg(no));
    EXPECT_TRUE(QFileInfo::exists(dosya));
    // The text is read from the report object that foy builds, which spares the test from parsing
    // the PDF.
    const QString metin = nakil->foy(no, QStringLiteral("W1"), QStringLiteral("W2"))->pageText(0);
    for (const QString& s : {QStringLiteral("Merkez Depo"), QStringLiteral("Mağaza Depo"), QStringLiteral("KZK-RED-S")})
        EXPECT_TRUE(metin.contains(s)) << s.toStdString();
}

// A card assortment code scanned with a quantity: each card gets the model pattern's pieces
// for its size × the quantity, a size the pattern lacks 0.
TEST_F(NakilTest, ACardAssortmentCodeTakesThePatternsPieces)
{
    // The L card is given the same assortment code that the blue S and M cards answer to, so one
    // scan must produce three cards.
    kurulum->calistir(QStringLiteral("update sss_kr_stokkart set asortibarkod=:a where stokkod='KZK-BLUE-L'"),
                      {{QStringLiteral("a"), kKartAsortisi}});
    // The pattern is reached through the model: the cards belong to KZK, and KZK names P3.
    kurulum->calistir(QStringLiteral("insert into sss_kr_modelkart (modelkod, unvan, asortikalipno) values ('KZK', 'Kazak', 'P3')"));
    for (const auto& [beden, adet] : {std::pair{"S", 2}, std::pair{"M", 1}, std::pair{"L", 1}})
        kurulum->calistir(QStringLiteral("insert into sss_kr_asortibarkodveri (kalipkod, beden, adet) values ('P3', :b, :a)"),
                          {{QStringLiteral("b"), QLatin1String(beden)}, {QStringLiteral("a"), adet}});
    TFNakil f;
    f.show();
    f.BtnEkleClick();
    f.EdtGeldigiDepoKod->setText(QStringLiteral("W1"));
    f.EdtGittigiDepoKod->setText(QStringLiteral("W2"));
    const auto tara = [&](const QString& kod, const char* miktar) {
        f.EdtBarkodNo->setText(kod);
        f.EdtMiktar->setText(QLatin1String(miktar));
        f.EdtMiktarKeyDown(Qt::Key_Down, Qt::NoModifier);
    };
    // Adds up quantities per card, so line order and splitting do not matter. A card with a line
    // of 0 still appears in the map, which tells it apart from a card that got no line.
    const auto satirlar = [&] {
        QMap<QString, double> m;
        for (int r = 0; r < f.mtSatis->rowCount(); ++r)
            m[f.mtSatis->value(r, QStringLiteral("StokKod")).toString()] += f.mtSatis->value(r, QStringLiteral("Miktar")).toDouble();
        return m;
    };
    // The pattern has S 2, M 1 and L 1, so a typed 3 gives 6, 3 and 3.
    tara(kKartAsortisi, "3");
    EXPECT_EQ(satirlar(), (QMap<QString, double>{{QStringLiteral("KZK-BLUE-S"), 6}, {QStringLiteral("KZK-BLUE-M"), 3}, {QStringLiteral("KZK-BLUE-L"), 3}}));
    // a size outside the pattern: 0
    kurulum->calistir(QStringLiteral("delete from sss_kr_asortibarkodveri where kalipkod='P3' and beden='L'"));
    // The rows of the previous scan must go, as satirlar would add them to the new ones.
    f.mtSatis->clear();
    // S becomes 2 × 2 = 4 and M 1 × 2 = 2. L has lost its pattern row but keeps its card line,
    // with 0.
    tara(kKartAsortisi, "2");
    EXPECT_EQ(satirlar(), (QMap<QString, double>{{QStringLiteral("KZK-BLUE-S"), 4}, {QStringLiteral("KZK-BLUE-M"), 2}, {QStringLiteral("KZK-BLUE-L"), 0}}));
    // a card's own barcode: its series quantity × the typed one
    kurulum->calistir(QStringLiteral("update sss_kr_stokkart set seriadet=4 where stokkod='KZK-RED-S'"));
    f.mtSatis->clear();
    // The series quantity 4 times the typed 2 gives 8, and the assortment pattern plays no part.
    tara(kartBarkodu("RED", "S"), "2");
    EXPECT_EQ(satirlar(), (QMap<QString, double>{{QStringLiteral("KZK-RED-S"), 8}}));
}

// With DEPOMEVCUT 1 a code chosen in the grid opens "DEPO MEVCUT" for its card: "TAMAM" fills
// the line; its close box after that earlier "TAMAM" cancels the next line with "Barkod
// İptal Edildi!", the first kept; a scanned barcode never opens it.
TEST_F(NakilTest, TheStockDialogConfirmsLinesFromTheGrid)
{
    dm->DepoMevcutBilgisi = 1;
    TFNakil f;
    f.show();
    f.BtnEkleClick();
    f.EdtGeldigiDepoKod->setText(QStringLiteral("W1"));
    f.EdtGittigiDepoKod->setText(QStringLiteral("W2"));

    QString cevaplar;   // T "TAMAM", C "ÇIKIŞ", X the close box
    QStringList gosterilen;
    // The stock dialog is modal and holds up the call that opened it, so the test cannot press its
    // buttons in sequence. The timer keeps firing in the dialog's own event loop and answers from
    // there.
    QTimer yanit;
    yanit.setInterval(5);
    QObject::connect(&yanit, &QTimer::timeout, [&] {
        // Most ticks find no dialog, or another modal window, and do nothing. The visibility test
        // keeps one that is not on screen from using up an answer.
        auto* d = qobject_cast<TFDepoMevcut*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible())
            return;
        gosterilen << d->Tip + QLatin1Char(':') + d->StokKod;
        // With no answer left the dialog is closed by "ÇIKIŞ", so an unexpected one shows up in
        // gosterilen instead of blocking the test.
        const QChar c = cevaplar.isEmpty() ? QLatin1Char('C') : cevaplar.front();
        cevaplar.remove(0, 1);
        if (c == QLatin1Char('T'))
            d->BtnTamamClick();
        else if (c == QLatin1Char('C'))
            d->BtnCikisClick();
        else
            d->close();
    });
    yanit.start();

    // The answer must be ready before the cell is set, because that change is what opens the
    // dialog.
    cevaplar = QStringLiteral("T");
    f.mtSatis->setValue(0, QStringLiteral("BarkodNo"), kartBarkodu("RED", "S"));
    // Lets work queued by the cell change finish before the results are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(gosterilen, QStringList{QStringLiteral("Nakil:KZK-RED-S")});
    EXPECT_EQ(f.mtSatis->value(0, QStringLiteral("StokKod")).toString(), QStringLiteral("KZK-RED-S"));

    const int ikinci = f.dbgTVSatis->insertRow();
    ASSERT_GT(ikinci, 0);
    cevaplar = QStringLiteral("X");
    dialogs->clearShown();
    f.mtSatis->setValue(ikinci, QStringLiteral("BarkodNo"), kartBarkodu("RED", "M"));
    QCoreApplication::processEvents();
    // The second entry proves that the dialog did open for the new line, so the empty card code
    // below comes from the cancelling.
    EXPECT_EQ(gosterilen.size(), 2);
    EXPECT_EQ(dialogs->shown(), QStringList{QStringLiteral("Barkod İptal Edildi!")});
    EXPECT_TRUE(f.mtSatis->value(ikinci, QStringLiteral("StokKod")).toString().isEmpty());
    EXPECT_EQ(f.mtSatis->value(0, QStringLiteral("StokKod")).toString(), QStringLiteral("KZK-RED-S"));

    f.EdtBarkodNo->setText(kartBarkodu("BLUE", "S"));
    f.EdtMiktar->setText(QStringLiteral("1"));
    f.EdtMiktarKeyDown(Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::processEvents();
    yanit.stop();
    EXPECT_EQ(gosterilen.size(), 2) << "a scan asks nothing";
    // The confirmed line and the scanned one hold 1 each, and the cancelled line adds nothing.
    EXPECT_DOUBLE_EQ(f.mtSatis->sum(QStringLiteral("Miktar")), 2);
}
