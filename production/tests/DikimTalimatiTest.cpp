/*
 * Drives the sewing instruction form TFDikimTalimati against a test database and checks both what
 * the form shows and what reaches the tables. The fixture seeds the definitions of the kind TRIKO,
 * puts a copy of the report into a temporary folder and replaces the page viewer with one that
 * collects the printed texts. A test opens the form through hazirla(), ticks measures with
 * isaretle() and calls the button handlers directly. DialogScript supplies the answers to message
 * boxes and keeps their texts. User preferences and the viewer are shared by the whole process, so
 * TearDown() puts them back.
 */
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "products/BedenGiris.h"
#include "production/DikimTalimati.h"
#include "production/tests/UretimTestOrtami.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Onizleme.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>

using namespace talvo;
using talvo::uretimtest::UretimOrtami;

namespace {

// GoogleTest builds a new fixture object for each test, so the page counter starts at 0, the
// collected texts start empty and the temporary folder is a new one.
class DikimTalimatiTest : public UretimOrtami {
protected:
    void SetUp() override
    {
        UretimOrtami::SetUp();
        // The counter is raised before use, so S gets 1 and XL gets 4. The tests rely on this
        // order when they expect XL in row 3 of the assortment.
        int s = 0;
        for (const char* b : {"S", "M", "L", "XL"})
            exec("insert into sss_pr_bedenolculeri (sirano, cinskod, unvan) values (:s, 'TRIKO', :b)", {{"s", ++s}, {"b", b}});
        // The order of these five matters: a ticked measure is expected to be stored with its
        // place in this list, GÖĞÜS as 1 and PAZU as 5.
        for (const char* o : {"GÖĞÜS", "BOY", "BEL", "KOL BOYU", "PAZU"})
            exec("insert into sss_pr_olcubirimleri (cinskod, unvan) values ('TRIKO', :o)", {{"o", QString::fromUtf8(o)}});
        s = 0;
        for (const char* v : {"RENK", "BASKI"})
            exec("insert into sss_pr_varyantlar (sirano, cinskod, unvan) values (:s, 'TRIKO', :v)", {{"s", ++s}, {"v", v}});
        exec("insert into sss_kr_asortibarkod (kalipkod, unvan) values ('P', 'Standart')");
        s = 0;
        // Pattern P leaves out XL on purpose of the checks: choosing it has to shrink the
        // assortment from four rows to three, with 2 + 4 + 2 = 8 pieces.
        for (const auto& [b, a] : {std::pair{"S", 2}, std::pair{"M", 4}, std::pair{"L", 2}})
            exec("insert into sss_kr_asortibarkodveri (kalipkod, sira, beden, adet) values ('P', :s, :b, :a)",
                 {{"s", ++s}, {"b", b}, {"a", a}});
        exec("insert into urt_kr_kalipyikamatal (kalipkod, cinskod, unvan, simge) values ('Y1', 'TRIKO', 'Yün', 'd *   0')");
        QDir(klasor.path()).mkpath(QStringLiteral("Rapor"));
        // The report is used from a copy because the print test deletes it to see the form's
        // answer to a missing file.
        QFile::copy(QStringLiteral(TALVO_PRODUCTION_DIR "/Rapor/DikimTalimati.trp"),
                    klasor.filePath(QStringLiteral("Rapor/DikimTalimati.trp")));
        // QTemporaryDir::path() ends without a slash, so one is added here.
        dm->ExeYolu = klasor.path() + u'/';
        eskiPrefs = userPrefs();
        // Tests start without a picture folder; the picture test sets its own.
        userPrefs().glbResimYolu.clear();
        eskiGosterici = TFDikimTalimati::sayfaGosterici();
        // The viewer captures this fixture, so it must not stay installed after the test. It
        // counts the calls and keeps the named items of the first page, dropping those of the
        // print before. Names are stored in lower case to let alan() ignore case.
        TFDikimTalimati::sayfaGosterici() = [this](TFOnizleme& o) {
            ++sayfa;
            alanlar.clear();
            for (const report::PageItem& it : o.frxReport1.page(0).items)
                if (!it.name.isEmpty())
                    alanlar.insert(it.name.toLower(), it.text);
        };
    }
    // The replaced viewer and preferences go back before the base class takes down its own
    // environment.
    void TearDown() override
    {
        TFDikimTalimati::sayfaGosterici() = eskiGosterici;
        userPrefs() = eskiPrefs;
        UretimOrtami::TearDown();
    }
    // The form takes its inputs from these fields, so they are set before show(). With no number
    // given it opens on a new instruction in the state Ekle.
    void hazirla(TFDikimTalimati& f, const char* model = "M", const char* no = "")
    {
        f.ModelKod = QLatin1String(model);
        f.CinsKod = QStringLiteral("TRIKO");
        f.TGr = 1234.5;
        f.DefaultHareketNo = QLatin1String(no);
        f.show();
    }
    // Ticks a measure the way a user would in the grid. The name has to be one of the seeded
    // measures, as the row found goes straight into setValue().
    void isaretle(TFDikimTalimati& f, const char* olcu)
    {
        f.mt->setValue(f.mt->locate(QStringLiteral("Olcu"), QString::fromUtf8(olcu)), QStringLiteral("Deger"), true);
    }
    int say(const char* sql, const QVariantMap& b = {}) { return scalar(sql, b).toInt(); }
    // A name that was not on the page gives an empty text, the same as an item printed empty.
    QString alan(const char* ad) const { return alanlar.value(QString::fromLatin1(ad).toLower()); }

    QTemporaryDir klasor;
    UserPrefs eskiPrefs;
    std::function<void(TFOnizleme&)> eskiGosterici;
    int sayfa = 0;
    QHash<QString, QString> alanlar;
};

// Follows one new instruction from the opened form through two refusals to the saved and reloaded
// record. The counter is set to 4, so the form has to offer 5, yet the counter may not move until
// a save succeeds.
TEST_F(DikimTalimatiTest, YeniTalimatKaydedilirVeKontrollerSirayla)
{
    sayac("DikimTalimatiHareketNo", 4);
    DialogScript d;
    TFDikimTalimati f;
    hazirla(f);
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    EXPECT_EQ(f.Edthareketno->text(), QStringLiteral("5"));
    EXPECT_EQ(f.EdtTarih->text(), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_EQ(f.EdtTerTarih->text(), f.EdtTarih->text());
    EXPECT_EQ(f.EdtModelKod->text(), QStringLiteral("M"));
    EXPECT_TRUE(f.EdtModelKod->isReadOnly());
    // The weight 1234.5 is shown with a dot for thousands, a comma for decimals and two places.
    EXPECT_EQ(f.EdtGramaj->text(), QStringLiteral("1.234,50"));
    ASSERT_EQ(f.mt->rowCount(), 5);
    for (int r = 0; r < 5; ++r)
        EXPECT_FALSE(f.mt->value(r, QStringLiteral("Deger")).toBool());
    // A new instruction lists the four sizes of the kind with quantity 0 until a pattern is
    // chosen.
    ASSERT_EQ(f.mtAsorti->rowCount(), 4);
    EXPECT_EQ(f.mtAsorti->value(3, QStringLiteral("Beden")).toString(), QStringLiteral("XL"));
    EXPECT_EQ(f.mtAsorti->value(3, QStringLiteral("Adet")).toDouble(), 0);

    // refusals before anything is written
    f.EdtFasonFiyati->setText(QStringLiteral("12.5"));
    // This field is stored in the column yikamatalimati. The quote and the percent sign must come
    // back from there unchanged, which shows that the text reaches the statement as data.
    f.EdtTedarikci->setText(QStringLiteral("Ege 'İplik' %"));
    f.BtnKaydetClick();
    // "12.5" is refused because the decimal sign is a comma; "1.250,75" further down is accepted
    // and stored as 1250.75. The refused form stays in Ekle with the typed texts intact.
    EXPECT_TRUE(d.lastShown().startsWith(QStringLiteral("Kayıt Tamamlanamadı!\nEConvertError ... "))) << d.lastShown().toStdString();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    EXPECT_EQ(f.EdtTedarikci->text(), QStringLiteral("Ege 'İplik' %"));
    // The offered number is kept and put back afterwards, so that the empty number is the sole
    // reason for the second refusal.
    const QString no = f.Edthareketno->text();
    f.Edthareketno->clear();
    f.BtnKaydetClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("HareketNo Boş Olamaz!"));
    f.Edthareketno->setText(no);
    EXPECT_EQ(say("select count(*) from tek_kr_dikim"), 0);
    // Had a refused save used up a number, this would be 5 and the instruction saved below would
    // get 6.
    EXPECT_EQ(say("select referans from referanslar where tabloadi='DikimTalimatiHareketNo'"), 4);

    f.EdtFasonFiyati->setText(QStringLiteral("1.250,75"));
    isaretle(f, "BOY");
    isaretle(f, "KOL BOYU");
    f.BtnKaydetClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << d.lastShown().toStdString();
    EXPECT_EQ(f.Edthareketno->text(), QStringLiteral("5"));
    EXPECT_EQ(say("select count(*) from tek_kr_dikim"), 1);
    EXPECT_EQ(scalar("select yikamatalimati from tek_kr_dikim").toString(), QStringLiteral("Ege 'İplik' %"));
    EXPECT_EQ(scalar("select fasonfiyati from tek_kr_dikim").toDouble(), 1250.75);
    EXPECT_EQ(scalar("select gogus1 + boy6 + eteucumanset6 + kolmanset3 from tek_kr_dikim").toDouble(), 0);
    // Two ticked rows give two stored rows, numbered by their place in the full measure list and
    // not among the ticked ones: BOY is 2 and KOL BOYU is 4.
    EXPECT_EQ(scalar("select list(olcu || ':' || sirano, ',') from (select olcu, sirano from sss_kr_dikimolcu "
                     "where dikimid=5 order by sirano)")
                  .toString(),
              QStringLiteral("BOY:2,KOL BOYU:4"));
    // Sizes are stored even with quantity 0, so the four rows of the list all arrive. The model
    // card is marked as having an instruction in the same save.
    EXPECT_EQ(say("select count(*) from sss_kr_dikimasorti where dikimid=5 and cinskod='TRIKO' and modelkod='M'"), 4);
    EXPECT_EQ(say("select dikimtalimati from sss_kr_modelkart where modelkod='M'"), 1);
    // loaded back
    EXPECT_EQ(f.EdtFasonFiyati->text(), QStringLiteral("1.250,75"));
    EXPECT_TRUE(f.mt->value(1, QStringLiteral("Deger")).toBool());
    EXPECT_FALSE(f.mt->value(0, QStringLiteral("Deger")).toBool());

    // a model code missing
    TFDikimTalimati bos;
    hazirla(bos, "");
    bos.BtnKaydetClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("ModelKod Boş Olamaz!"));
}

// Saves two instructions for one model, then changes the second: a pattern replaces the sizes, and
// the per-size form adds a measure. BEL was ticked in the first one and must not turn up in the
// second.
TEST_F(DikimTalimatiTest, DegisiklikDesenVeBedenFormu)
{
    DialogScript d;
    TFDikimTalimati f;
    hazirla(f);
    isaretle(f, "BEL");
    f.BtnKaydetClick();
    f.BtnEkleClick();
    isaretle(f, "PAZU");
    f.BtnKaydetClick();
    ASSERT_EQ(f.Edthareketno->text(), QStringLiteral("2"));
    // the second new instruction took over the model's choice rows
    EXPECT_EQ(say("select count(*) from sss_kr_dikimolcu where dikimid=1"), 0);

    f.BtnDegistirClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Degistir);
    f.EdtAsorti->setText(QStringLiteral("P"));
    // Setting the text does not leave the field, so the exit handler that loads the pattern is
    // called by hand.
    f.EdtAsortiExit();
    ASSERT_EQ(f.mtAsorti->rowCount(), 3);
    EXPECT_EQ(f.mtAsorti->value(1, QStringLiteral("Beden")).toString(), QStringLiteral("M"));
    EXPECT_EQ(f.mtAsorti->value(1, QStringLiteral("Adet")).toDouble(), 4);
    EXPECT_TRUE(f.vAsorti());
    EXPECT_EQ(f.AsorKal(), QStringLiteral("P"));

    // the per-size form gets the pattern through the interface; a save there ticks the row
    int bedenSayisi = -1;
    // The double click opens a modal form and does not return until it closes. The callback
    // therefore has to be queued first; it then runs inside that form's event loop, fills in 50,
    // 51 and 52 and confirms. Its captures by reference hold because this scope is still waiting.
    QTimer::singleShot(0, &f, [&] {
        auto* g = qobject_cast<TFOlcuBedenGiris*>(QApplication::activeModalWidget());
        ASSERT_NE(g, nullptr);
        bedenSayisi = g->mt->rowCount();
        for (int r = 0; r < g->mt->rowCount(); ++r)
            g->mt->setValue(r, QStringLiteral("Miktar"), 50.0 + r);
        g->BtnTamamClick();
    });
    const int gogus = f.mt->locate(QStringLiteral("Olcu"), QStringLiteral("GÖĞÜS"));
    f.dbgTVCellDblClick(gogus);
    EXPECT_EQ(bedenSayisi, 3);
    EXPECT_TRUE(f.mt->value(gogus, QStringLiteral("Deger")).toBool());
    // These rows are there before the instruction itself is saved, so the per-size form writes
    // them on its own under number 2.
    EXPECT_EQ(say("select count(*) from sss_kr_dikimbeden where dikimid=2 and olcu=:o", {{"o", QStringLiteral("GÖĞÜS")}}), 3);

    f.BtnKaydetClick();
    // Saving a change keeps the number; a new one would show 3 here.
    EXPECT_EQ(f.Edthareketno->text(), QStringLiteral("2"));
    EXPECT_EQ(scalar("select asorkal from tek_kr_dikim where hareketno=2").toString(), QStringLiteral("P"));
    // PAZU was ticked by hand and GÖĞÜS by the per-size form; both are stored, in list order.
    EXPECT_EQ(scalar("select list(olcu, ',') from (select olcu from sss_kr_dikimolcu where dikimid=2 order by sirano)")
                  .toString(),
              QStringLiteral("GÖĞÜS,PAZU"));
    EXPECT_EQ(say("select count(*) from sss_kr_dikimasorti where dikimid=2"), 3);
    EXPECT_EQ(say("select sum(adet) from sss_kr_dikimasorti where dikimid=2"), 8);
}

// Walks between two instructions of one model and deletes them one after the other, checking that
// a deletion takes its own detail rows and leaves those of the other.
TEST_F(DikimTalimatiTest, GezintiVeSilme)
{
    DialogScript d;
    TFDikimTalimati f;
    hazirla(f);
    isaretle(f, "BEL");
    f.BtnKaydetClick();
    f.BtnEkleClick();
    isaretle(f, "BOY");
    f.BtnKaydetClick();
    // the first instruction gets rows of its own again (as the attribute forms would write them)
    exec("insert into sss_kr_dikimolcu (dikimid, cinskod, modelkod, sirano, olcu, deger) values (1, 'TRIKO', 'M', 3, 'BEL', 1)");
    exec("insert into sss_kr_dikimbeden (dikimid, cinskod, modelkod, olcu, sirano, beden, miktar) values (1, 'TRIKO', 'M', 'BEL', 1, 'S', 40)");

    // With 1 and 2 stored, Gezin(3) lands on 2 and Gezin(2) stays there; Gezin(0) lands on 1 and
    // Gezin(1) stays there. A step past either end keeps the current record and the state Gozat.
    f.Gezin(3);
    EXPECT_EQ(f.Edthareketno->text(), QStringLiteral("2"));
    f.Gezin(2);
    EXPECT_EQ(f.Edthareketno->text(), QStringLiteral("2"));
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    f.Gezin(0);
    EXPECT_EQ(f.Edthareketno->text(), QStringLiteral("1"));
    EXPECT_TRUE(f.mt->value(f.mt->locate(QStringLiteral("Olcu"), QStringLiteral("BEL")), QStringLiteral("Deger")).toBool());
    f.Gezin(1);
    EXPECT_EQ(f.Edthareketno->text(), QStringLiteral("1"));

    // The answer has to be queued before the click, because the question is asked and answered
    // inside it. No leaves both instructions in place.
    d.answer(DlgButton::No);
    f.BtnSilClick();
    EXPECT_EQ(say("select count(*) from tek_kr_dikim"), 2);
    d.answer(DlgButton::Yes);
    f.BtnSilClick();
    EXPECT_EQ(d.shown().last(), QStringLiteral("DikimTalimatını Silmek İstediğinize Emin Misiniz?"));
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Bos);
    EXPECT_EQ(say("select count(*) from tek_kr_dikim"), 1);
    EXPECT_EQ(say("select count(*) from sss_kr_dikimolcu where dikimid=1"), 0);
    EXPECT_EQ(say("select count(*) from sss_kr_dikimbeden where dikimid=1"), 0);
    // The other instruction keeps its one ticked measure, BOY, and its four sizes.
    EXPECT_EQ(say("select count(*) from sss_kr_dikimolcu where dikimid=2"), 1);
    EXPECT_EQ(say("select count(*) from sss_kr_dikimasorti where dikimid=2"), 4);
    // The mark on the model card stays while another instruction of the model exists, and falls to
    // 0 with the last one.
    EXPECT_EQ(say("select dikimtalimati from sss_kr_modelkart where modelkod='M'"), 1);
    // The form is empty after a deletion, so the remaining instruction is loaded before it can be
    // deleted.
    f.Gezin(0);
    d.answer(DlgButton::Yes);
    f.BtnSilClick();
    EXPECT_EQ(say("select dikimtalimati from sss_kr_modelkart where modelkod='M'"), 0);

    // a model without instructions empties the form; an unknown number changes nothing
    f.Gezin(3);
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Bos);
    f.BtnEkleClick();
    f.KayitOku(QStringLiteral("99"));
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
}

// Copies the instruction of model N into a new one for model M. Season, texts and price come over;
// customer, note, pattern, washing code and date do not. Detail rows come over where the measure
// exists in the list of this kind.
TEST_F(DikimTalimatiTest, KopyaBaskaModeldenAlinir)
{
    // source model N: an instruction with GÖĞÜS (in this kind's list) and KOL AĞZI (not)
    exec("insert into tek_kr_dikim (hareketno, modelkod, cinskod, sezon, yikamatalimati, dikimtalimati, musteri, marka, "
         "not1, asorkal, yiktal, fasonfiyati, tarih) values (7, 'N', 'TRIKO', 'KIŞ 26', 'Ege İplik', 'Çift dikiş', "
         "'Moda', 'Talvo', 'not', 'P', 'Y1', 3.5, current_date - 30)");
    for (const char* o : {"GÖĞÜS", "KOL AĞZI"})
        exec("insert into sss_kr_dikimolcu (dikimid, cinskod, modelkod, sirano, olcu, deger) values (7, 'TRIKO', 'N', 1, :o, 1)",
             {{"o", QString::fromUtf8(o)}});
    // Both measures get a size row as well, so the single row expected for model M shows that KOL
    // AĞZI was left out there too.
    for (const char* o : {"GÖĞÜS", "KOL AĞZI"})
        exec("insert into sss_kr_dikimbeden (dikimid, cinskod, modelkod, olcu, sirano, beden, miktar) values (7, 'TRIKO', "
             "'N', :o, 1, 'S', 48)",
             {{"o", QString::fromUtf8(o)}});
    exec("insert into sss_kr_dikimvaryant (dikimid, cinskod, modelkod, sirano, varyant, deger) values (7, 'TRIKO', 'N', 1, 'RENK', 1)");
    for (const char* r : {"EKRU", "SIYAH"})
        exec("insert into sss_kr_dikimvaryantdeger (dikimid, cinskod, modelkod, varyant, sirano, varyantdeger) values "
             "(7, 'TRIKO', 'N', 'RENK', 1, :r)",
             {{"r", r}});
    exec("insert into sss_kr_dikimbedenadet (dikimid, cinskod, modelkod, varyant, renk, sirano, beden, adet) values "
         "(7, 'TRIKO', 'N', 'RENK', 'EKRU', 1, 'S', 10)");
    // this model's own stored assortment
    exec("insert into sss_kr_dikimasorti (dikimid, cinskod, modelkod, sirano, beden, adet) values (0, 'TRIKO', 'M', 2, 'M', 6)");

    DialogScript d;
    TFDikimTalimati f;
    hazirla(f);
    // The copy button asks for the source model code, so the text is queued before the click.
    d.answerText(QStringLiteral("N"));
    f.BtnCopyClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("ModelKod : "));
    EXPECT_EQ(f.EdtSezon->text(), QStringLiteral("KIŞ 26"));
    EXPECT_EQ(f.EdtTedarikci->text(), QStringLiteral("Ege İplik"));
    EXPECT_EQ(f.mmDikimTalimati->toPlainText(), QStringLiteral("Çift dikiş"));
    EXPECT_EQ(f.EdtFasonFiyati->text(), QStringLiteral("3,50"));
    // The source has a value in these four fields, so an empty field here means it was skipped and
    // not that there was nothing to copy.
    EXPECT_TRUE(f.EdtMusteri->text().isEmpty());
    EXPECT_TRUE(f.mmNot1->toPlainText().isEmpty());
    EXPECT_TRUE(f.EdtAsorti->text().isEmpty());
    EXPECT_TRUE(f.EdtYikama->text().isEmpty());
    // The source is dated 30 days back; the copy keeps today's date.
    EXPECT_EQ(f.EdtTarih->text(), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_TRUE(f.mt->value(f.mt->locate(QStringLiteral("Olcu"), QStringLiteral("GÖĞÜS")), QStringLiteral("Deger")).toBool());
    // The copied size rows are already in the table although the instruction is not saved yet, so
    // they carry no instruction number.
    EXPECT_EQ(say("select count(*) from sss_kr_dikimbeden where modelkod='M' and dikimid is null and olcu=:o",
                  {{"o", QStringLiteral("GÖĞÜS")}}),
              1);
    EXPECT_EQ(say("select count(*) from sss_kr_dikimbeden where modelkod='M'"), 1);
    ASSERT_EQ(f.mtVaryant->rowCount(), 1);
    EXPECT_EQ(f.mtVaryant->value(0, QStringLiteral("Varyant")).toString(), QStringLiteral("RENK"));
    EXPECT_EQ(say("select count(*) from sss_kr_dikimvaryantdeger where modelkod='M'"), 2);
    // SIYAH has no quantities: none copied
    EXPECT_EQ(say("select count(*) from sss_kr_dikimbedenadet where modelkod='M'"), 1);
    // The quantity 6 comes from the row stored for model M under number 0. Model N has no
    // assortment rows at all.
    EXPECT_EQ(f.mtAsorti->value(f.mtAsorti->locate(QStringLiteral("Beden"), QStringLiteral("M")), QStringLiteral("Adet")).toDouble(), 6);

    // a model without an instruction does nothing
    const int once = say("select count(*) from sss_kr_dikimbeden");
    // The quote must not end the SQL text and the percent sign must not act as a wildcard; the
    // unchanged row count shows that no model was found.
    d.answerText(QStringLiteral("YOK'%"));
    f.BtnCopyClick();
    EXPECT_EQ(say("select count(*) from sss_kr_dikimbeden"), once);
}

// Prints an instruction with more sizes than the checked columns and compares the collected texts.
// Most details are written straight into the tables, which lets the expected sums be read off the
// inserts.
TEST_F(DikimTalimatiTest, FoyOnBedenVeVaryantTablosu)
{
    // The subquery numbers the new sizes 5 to 10. With S to XL before them, the eighth of the ten
    // is 5XL.
    for (const char* b : {"XXL", "3XL", "4XL", "5XL", "6XL", "7XL"})
        exec("insert into sss_pr_bedenolculeri (sirano, cinskod, unvan) values ((select count(*) + 1 from "
             "sss_pr_bedenolculeri), 'TRIKO', :b)",
             {{"b", b}});
    DialogScript d;
    TFDikimTalimati f;
    hazirla(f);
    f.SLIstasyon = {QStringLiteral("DIKIM"), QStringLiteral("UTU")};
    f.SLVFason = {QStringLiteral("F1"), QStringLiteral("F2")};
    f.YikTal = QStringLiteral("Y1");
    f.EdtYikama->setText(QStringLiteral("Y1"));
    isaretle(f, "BOY");
    // The order of these rows counts: RENK is appended last, and the quantity table is expected to
    // show the last variant.
    f.mtVaryant->appendRow(QVariantList{1, QStringLiteral("BASKI"), true});
    f.mtVaryant->appendRow(QVariantList{2, QStringLiteral("RENK"), true});
    f.BtnKaydetClick();
    ASSERT_EQ(f.Edthareketno->text(), QStringLiteral("1"));
    // The values run from 60.5 for the first size to 65 for the tenth. The size text is a plain x,
    // so the headings must come from the size list and the values must find their column by
    // sirano.
    for (int i = 1; i <= 10; ++i)
        exec("insert into sss_kr_dikimbeden (dikimid, cinskod, modelkod, olcu, sirano, beden, miktar) values (1, 'TRIKO', "
             "'M', 'BOY', :s, 'x', :m)",
             {{"s", i}, {"m", 60 + i / 2.0}});
    int s = 0;
    for (const char* r : {"EKRU", "SIYAH"})
        exec("insert into sss_kr_dikimvaryantdeger (dikimid, cinskod, modelkod, varyant, sirano, varyantdeger) values "
             "(1, 'TRIKO', 'M', 'RENK', :s, :r)",
             {{"s", ++s}, {"r", r}});
    exec("insert into sss_kr_dikimvaryantdeger (dikimid, cinskod, modelkod, varyant, sirano, varyantdeger) values "
         "(1, 'TRIKO', 'M', 'BASKI', 1, 'LOGO')");
    // EKRU has 5 and 7, SIYAH has 3 in the first size alone. That gives the line totals 12 and 3
    // and the grand total 15.
    for (const auto& [r, b, a] : {std::tuple{"EKRU", 1, 5}, std::tuple{"EKRU", 2, 7}, std::tuple{"SIYAH", 1, 3}})
        exec("insert into sss_kr_dikimbedenadet (dikimid, cinskod, modelkod, varyant, renk, sirano, beden, adet) values "
             "(1, 'TRIKO', 'M', 'RENK', :r, :s, 'x', :a)",
             {{"r", r}, {"s", b}, {"a", a}});
    // The rows above were inserted past the form, so the instruction is read again before it is
    // printed.
    f.KayitOku(QStringLiteral("1"));
    f.BtnYazdirClick();
    ASSERT_EQ(sayfa, 1) << d.lastShown().toStdString();
    EXPECT_EQ(alan("Beden1"), QStringLiteral("S"));
    EXPECT_EQ(alan("Beden8"), QStringLiteral("5XL"));
    EXPECT_EQ(alan("VBeden8"), QStringLiteral("5XL"));
    EXPECT_EQ(alan("ABeden4"), QStringLiteral("XL"));
    EXPECT_EQ(alan("EdtOlcu"), QStringLiteral("BOY"));
    // Measures are printed with a decimal comma and one place, also for whole numbers: 64 becomes
    // "64,0".
    EXPECT_EQ(alan("Deger1"), QStringLiteral("60,5"));
    EXPECT_EQ(alan("Deger8"), QStringLiteral("64,0"));
    EXPECT_EQ(alan("Varyant1"), QStringLiteral("BASKI"));
    EXPECT_EQ(alan("Varyant2"), QStringLiteral("RENK"));
    EXPECT_EQ(alan("VDeger2"), QStringLiteral("EKRU\nSIYAH"));
    EXPECT_EQ(alan("VDeger1"), QStringLiteral("LOGO"));
    // the last variant's quantities: one total line per value
    EXPECT_EQ(alan("VBDeger1"), QStringLiteral("5\n3"));
    // SIYAH has nothing in the second size and leaves an empty line, which keeps the quantities
    // level with the variant values beside them.
    EXPECT_EQ(alan("VBDeger2"), QStringLiteral("7\n"));
    EXPECT_EQ(alan("VBToplam"), QStringLiteral("12\n3"));
    EXPECT_EQ(alan("VBDipToplam"), QStringLiteral("15"));
    EXPECT_EQ(alan("EdtYikTal"), QStringLiteral("d*"));
    EXPECT_EQ(alan("EdtIstasyon"), QStringLiteral("DIKIM\nUTU"));

    QFile::remove(klasor.filePath(QStringLiteral("Rapor/DikimTalimati.trp")));
    f.BtnYazdirClick();
    // Without the report file the viewer is not reached: the count stays at 1 and a message naming
    // the report appears.
    EXPECT_EQ(sayfa, 1);
    EXPECT_TRUE(d.lastShown().contains(QStringLiteral("DikimTalimati"))) << d.lastShown().toStdString();
}

// Loads a picture whose file name is already taken in the picture folder, saves it, removes it
// from the form, and finally tries again with no folder set.
TEST_F(DikimTalimatiTest, ResimYuklemeVeSilme)
{
    QTemporaryDir resimler, kaynak;
    userPrefs().glbResimYolu = resimler.path();
    const auto resim = [](const QString& yol, QColor c) {
        QImage i(8, 8, QImage::Format_RGB32);
        i.fill(c);
        ASSERT_TRUE(i.save(yol, "JPG"));
    };
    // The folder already holds a red on.jpg and the user picks a blue one of the same name, so the
    // form has to store it under another name.
    resim(resimler.filePath(QStringLiteral("on.jpg")), Qt::red);
    resim(kaynak.filePath(QStringLiteral("on.jpg")), Qt::blue);
    DialogScript d;
    TFDikimTalimati f;
    hazirla(f);
    // Takes the place of the file dialog, so the test runs without one.
    f.dosyaSec = [&] { return kaynak.filePath(QStringLiteral("on.jpg")); };
    f.ResimYukle(2);
    EXPECT_NE(f.eresim2, QStringLiteral("on.jpg"));
    EXPECT_TRUE(QFile::exists(QDir(resimler.path()).filePath(f.eresim2)));
    EXPECT_FALSE(f.resim2->pixmap().isNull());
    f.BtnKaydetClick();
    EXPECT_EQ(scalar("select dikimresim2 from tek_kr_dikim").toString(), f.eresim2);
    f.BtnDegistirClick();
    const QString ad = f.eresim2;
    // Removing a picture empties the field of the form, while the file stays in the folder.
    f.ResimSil(2);
    EXPECT_TRUE(f.eresim2.isEmpty());
    EXPECT_TRUE(QFile::exists(QDir(resimler.path()).filePath(ad)));

    // without a picture folder nothing is copied
    userPrefs().glbResimYolu.clear();
    // A file is still offered by dosyaSec, so the refusal comes from the empty folder setting
    // alone.
    f.ResimYukle(3);
    EXPECT_TRUE(d.lastShown().startsWith(QStringLiteral("Resim Klasörü Tanımlı Değil!")));
    EXPECT_TRUE(f.eresim3.isEmpty());
}

} // namespace
