// The personnel screens driven by their controls: the card's add with its account question,
// a failed change, the movement list and what it opens, the picture, the choice lists, the
// list's filter, delete and workbook, and the plan entry with the instalment wizard.
#include "administration/PersonelListe.h"
#include "administration/PersonelModal.h"
#include "administration/PersonelSecenek.h"
#include "administration/PersonelTanim.h"
#include "administration/PlanGorevService.h"
#include "administration/PlanlanmisGorevler.h"
#include "administration/tests/AdminFixture.h"
#include "finance/TaksitSihirbazi.h"
#include "platform/GridView.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Onizleme.h"
#include "shell/Screens.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace talvo;
using talvo::testing::AdminTest;

namespace {

// Names and messages contain Turkish letters such as ş and İ, which Latin-1 cannot hold, so they
// go through UTF-8.
QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

// Opens the personnel screens on the company database and replaces their modal loops with
// callbacks. A test sets acilan to say what happens inside the next dialog, clicks a control, and
// then checks the messages, the card's mode and the stored rows.
class PersonelEkranTest : public AdminTest {
protected:
    void SetUp() override
    {
        AdminTest::SetUp();
        // The hook reads acilan at the moment of the call, so a test can swap the action between
        // two clicks without installing the hook again.
        personelModalGoster() = [this](QDialog& d) { acilan(d); };
    }
    void TearDown() override
    {
        // The hooks and the picture folder outlive a single test, and the first hook holds a
        // pointer to this fixture. They are reset before the fixture goes away, or a later dialog
        // would call into a destroyed object.
        personelModalGoster() = nullptr;
        TFrmTaksitSihirbazi::modalGoster = nullptr;
        userPrefs().glbPersonelResimYolu.clear();
        AdminTest::TearDown();
    }
    // Writes the person directly, past the service, so no account is created for hesap; a test
    // that needs the account row inserts it itself. The id is read back as the highest one, which
    // holds as long as nothing else inserts in between.
    int kisiEkle(const char* ad, const char* soyad, const QString& hesap, int aktif = 1)
    {
        yaz(QStringLiteral("insert into om_kr_personel (ad, soyad, onmhshesapno, aktif, silindi) values (:a, :s, :h, :k, 0)"),
            {{QStringLiteral("a"), u8(ad)}, {QStringLiteral("s"), u8(soyad)}, {QStringLiteral("h"), hesap},
             {QStringLiteral("k"), aktif}});
        return scalar(QStringLiteral("select max(id) from om_kr_personel")).toInt();
    }
    // Posts one voucher with a single line on the account. The date moves on by one day with each
    // number, so date order and number order agree and a running balance has one possible
    // sequence.
    void satirEkle(const QString& hesap, double borc, double alacak, const char* tablo = "SERBEST", const char* ttm = "")
    {
        ++m_fis;
        yaz(QStringLiteral("insert into om_hr_basfis (hareketno, tarih, saat, origintablo, originid, ttm) "
                           "values (:n, :t, '10:00', :o, :n, :ttm)"),
            {{QStringLiteral("n"), m_fis}, {QStringLiteral("t"), QDate(2026, 1, 1).addDays(m_fis)},
             {QStringLiteral("o"), QString::fromLatin1(tablo)}, {QStringLiteral("ttm"), QString::fromLatin1(ttm)}});
        yaz(QStringLiteral("insert into om_hr_detfis (hareketno, sirano, hesapno, aciklama, borctutartl, alacaktutartl) "
                           "values (:n, 1, :h, 'satir', :b, :a)"),
            {{QStringLiteral("n"), m_fis}, {QStringLiteral("h"), hesap}, {QStringLiteral("b"), borc},
             {QStringLiteral("a"), alacak}});
    }
    int kisiSayisi() { return scalar(QStringLiteral("select count(*) from om_kr_personel")).toInt(); }
    int hesapSayisi(const QString& onek)
    {
        return scalar(QStringLiteral("select count(*) from om_kr_hesapplani where hesapno starting with :h"),
                      {{QStringLiteral("h"), onek}})
            .toInt();
    }
    // Collects one column as text in table order, so a whole list can be compared in one
    // expectation, row count included.
    static QStringList sutun(const MemTable& t, const char* alan)
    {
        QStringList out;
        for (int i = 0; i < t.rowCount(); ++i)
            out << t.value(i, QString::fromLatin1(alan)).toString();
        return out;
    }

    // Does nothing by default: a dialog that a test did not prepare for is passed over.
    std::function<void(QDialog&)> acilan = [](QDialog&) {};
    // Raised before use, so the first voucher of a test is 900001.
    qint64 m_fis = 900000;
};

TEST_F(PersonelEkranTest, AddProposesTheAccountAsksBeforeTheSaveAndShowsTheNewPerson)
{
    // Any account left under the prefix would raise the proposal, and the test counts on 00001.
    yaz(QStringLiteral("delete from om_kr_hesapplani where hesapno starting with '335.01.'"));
    TFPersonelTanim f;
    // With -1 the card opens in add mode; with a person's id, as in the tests below, it opens in
    // change mode.
    f.DefaultPersonelId = -1;
    DialogScript script;
    ASSERT_TRUE(ac(f));
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    EXPECT_EQ(f.EdtHesapNo->displayText(), QStringLiteral("335.01.00001"));
    // The empty phone fields show their mask filled with zeros, and that is also the text stored
    // further down.
    for (QLineEdit* e : {f.EdtCep1, f.EdtCep2, f.EdtEvTel})
        EXPECT_EQ(e->displayText(), QStringLiteral("+00(000)000.00.00")) << qPrintable(e->objectName());
    EXPECT_EQ(f.EdtKayitTarih->date(), QDate::currentDate());

    // the name checks come first: no question, nothing written
    f.EdtSoyad->setText(QStringLiteral("Kaya"));
    f.BtnKaydet->click();
    EXPECT_EQ(script.shown(), QStringList{u8("Ad Boş Olamaz!")});
    f.EdtAd->setText(QStringLiteral("Zeynep"));

    script.clearShown();
    // Refusing the account gives two messages in order, the question and then the refusal of an
    // empty account. The card stays in add mode with the typed name, so the user can simply save
    // again.
    script.answer(DlgButton::No);
    f.BtnKaydet->click();
    EXPECT_EQ(script.shown(), (QStringList{PersonelService::kHesapSorusu, PersonelService::kHesapBos}));
    EXPECT_EQ(kisiSayisi(), 0);
    EXPECT_EQ(hesapSayisi(QStringLiteral("335.01.")), 0);
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    EXPECT_EQ(f.EdtAd->text(), QStringLiteral("Zeynep"));

    script.clearShown();
    script.answer(DlgButton::Yes);
    f.BtnKaydet->click();
    EXPECT_EQ(script.shown(), QStringList{PersonelService::kHesapSorusu});
    // Hers is the only person in the table, so the highest id must be the one the card now shows.
    const int id = scalar(QStringLiteral("select max(id) from om_kr_personel")).toInt();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(f.EdtId->text(), QString::number(id));
    EXPECT_EQ(f.DefaultPersonelId, id);
    // The new account takes its title from first name and surname and is an active posting account
    // on level 3, which fits the three parts of 335.01.00001.
    EXPECT_EQ(scalar(QStringLiteral("select unvan || '|' || aktif || '|' || flgalt || '|' || duzey from om_kr_hesapplani "
                                    "where hesapno = '335.01.00001'"))
                  .toString(),
              QStringLiteral("Zeynep Kaya|1|1|3"));
    EXPECT_EQ(scalar(QStringLiteral("select onmhshesapno || '|' || cep1 from om_kr_personel where id = :i"),
                     {{QStringLiteral("i"), id}})
                  .toString(),
              QStringLiteral("335.01.00001|+00(000)000.00.00"));
}

TEST_F(PersonelEkranTest, AFailedChangeKeepsEditModeWithTheTypedValues)
{
    // The person and the account are inserted separately, both with the old name, so a rename of
    // only one of them would show.
    const int id = kisiEkle("Zeynep", "Kaya", QStringLiteral("335.01.00007"));
    yaz(QStringLiteral("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values ('335.01.00007', 'Zeynep Kaya', 1, 1)"));
    TFPersonelTanim f;
    f.DefaultPersonelId = id;
    DialogScript script;
    ASSERT_TRUE(ac(f));
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Degistir);
    EXPECT_EQ(f.EdtAd->text(), QStringLiteral("Zeynep"));
    f.EdtSoyad->setText(QStringLiteral("Kaya Demir"));

    // another workstation deleted her meanwhile
    yaz(QStringLiteral("update om_kr_personel set silindi = 1 where id = :i"), {{QStringLiteral("i"), id}});
    // The row is now flagged as deleted, so the change finds no live person to update and the save
    // fails as a whole. The account title must not have moved to the new surname either.
    f.BtnKaydet->click();
    ASSERT_EQ(script.shown().size(), 1);
    // Only the start is compared, because the reason for the failure follows after the line break.
    EXPECT_TRUE(script.lastShown().startsWith(u8("Kayıt Tamamlanamadı!\n"))) << qPrintable(script.lastShown());
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Degistir);
    EXPECT_EQ(f.EdtSoyad->text(), QStringLiteral("Kaya Demir"));
    EXPECT_EQ(scalar(QStringLiteral("select unvan from om_kr_hesapplani where hesapno = '335.01.00007'")).toString(),
              QStringLiteral("Zeynep Kaya"));

    // With the person live again the same card saves without retyping, which shows that the failed
    // attempt left the fields and the mode usable.
    yaz(QStringLiteral("update om_kr_personel set silindi = 0 where id = :i"), {{QStringLiteral("i"), id}});
    script.clearShown();
    f.BtnKaydet->click();
    EXPECT_TRUE(script.shown().isEmpty()) << qPrintable(script.lastShown());
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(scalar(QStringLiteral("select unvan from om_kr_hesapplani where hesapno = '335.01.00007'")).toString(),
              QStringLiteral("Zeynep Kaya Demir"));
}

// Uses three vouchers on her account and one on another person's, then opens documents and plan
// lists from the card, first as a user with few rights and then as Talvo.
TEST_F(PersonelEkranTest, MovementListRunsTheBalanceAndOpensOnlyWhatTheUserMay)
{
    const QString hesap = QStringLiteral("335.01.00011");
    const int id = kisiEkle("Mehmet", "Demir", hesap);
    const int baska = kisiEkle("Elif", "Şahin", QStringLiteral("335.01.00012"));
    satirEkle(hesap, 250, 0, "HAVALE", "TEDIYE");
    satirEkle(hesap, 0, 100);
    satirEkle(hesap, 50, 0);
    satirEkle(QStringLiteral("335.01.00012"), 999, 0);
    const QDate bugun = QDate::currentDate();
    int plan = 0;
    // Of these four plans one qualifies for her Alacak list, the one ending today. The others
    // ended yesterday, are of the Borç kind or belong to the other person.
    for (auto [kisi, tip, bitis] : {std::tuple{id, "Alacak", bugun}, {id, "Alacak", bugun.addDays(-1)},
                                    {id, "Borç", bugun.addDays(30)}, {baska, "Alacak", bugun.addDays(30)}})
        yaz(QStringLiteral("insert into om_hr_basplangorev (hareketno, personelid, tarih, vade, tutar, tip, bitistarih, "
                           "parabirimi) values (:n, :p, :t, 1, 10, :tip, :b, 'TL')"),
            {{QStringLiteral("n"), ++plan}, {QStringLiteral("p"), kisi}, {QStringLiteral("t"), bugun},
             {QStringLiteral("tip"), u8(tip)}, {QStringLiteral("b"), bitis}});
    // This user holds a single right, 141100, and neither of the two payment documents tried below
    // opens with it.
    kullaniciEkle(QStringLiteral("ali"), {{141100, QStringLiteral("1111")}});

    TFPersonelTanim f;
    DialogScript script;
    ASSERT_TRUE(ac(f));
    ASSERT_TRUE(f.KayitOku(QString::number(id)));
    EXPECT_EQ(sutun(f.mtHareket, "RecNo"), (QStringList{"1", "2", "3"}));
    // 250 debit gives 250, 100 credit brings it to 150, and 50 debit to 200. The 999 posted to the
    // other account does not enter.
    EXPECT_EQ(sutun(f.mtHareket, "Bakiye"), (QStringList{"250", "150", "200"}));
    const auto footer = [&f](const char* kolon) { return f.dbg->footerText(f.dbg->columnByName(QString::fromLatin1(kolon))); };
    EXPECT_EQ(footer("dbgTVBorc"), QStringLiteral("300,00"));
    EXPECT_EQ(footer("dbgTVAlacak"), QStringLiteral("100,00"));
    // The balance footer is 300 - 100 = 200, the closing balance. Adding up the column itself
    // would give 250 + 150 + 200 = 600.
    EXPECT_EQ(footer("dbgTVBakiye"), QStringLiteral("200,00"));

    dm->glbKullaniciAdi = QStringLiteral("ali");
    // Row 0 is the voucher written with HAVALE and TEDIYE, and this pair decides which document
    // the double click asks for and therefore which message appears.
    f.dbgTVCellDblClick(0);
    EXPECT_EQ(script.shown(), QStringList{u8("Havale - EFT Tediye Ekranına Yetkiniz Bulunmamaktadır.")});
    script.clearShown();
    f.ediye2->trigger();
    EXPECT_EQ(script.shown(), QStringList{u8("Kasa Tediye Ekranına Yetkiniz Bulunmamaktadır.")});

    // the monthly plans need no right: only hers, of the kind, still running
    QStringList planlar;
    acilan = [&planlar](QDialog& d) {
        auto* p = qobject_cast<TFPlanlanmisGorevler*>(&d);
        ASSERT_NE(p, nullptr);
        // The hook never shows the dialog, so its list is filled by calling Yenile directly.
        p->Yenile();
        for (int i = 0; i < p->mt.rowCount(); ++i)
            planlar << p->mt.value(i, QStringLiteral("Tip")).toString() + u'|'
                           + p->mt.value(i, QStringLiteral("BitisTarih")).toDate().toString(Qt::ISODate);
    };
    script.clearShown();
    f.Alacak1->trigger();
    // A plan that ends today still counts as running; the one that ended yesterday is already
    // gone.
    EXPECT_EQ(planlar, QStringList{QStringLiteral("Alacak|") + bugun.toString(Qt::ISODate)});
    EXPECT_TRUE(script.shown().isEmpty()) << qPrintable(script.lastShown());

    // with the right the document opens with its presets, and the card reloads afterwards
    dm->glbKullaniciAdi = QStringLiteral("Talvo");
    QStringList acilanlar;
    // Plain dialogs are registered under the two class names, so the test needs no finance
    // screens. What counts is the set of properties the card puts on them before they open.
    for (const char* sinif : {"TFrmBankaTediye", "TFrmKasaTahsil"})
        Screens::add(QString::fromLatin1(sinif), [](QWidget* p) {
            auto* d = new QDialog(p);
            d->setObjectName(QStringLiteral("Belge"));
            return d;
        });
    // Runs once for each opened document. It notes the presets and posts a line of 20 while the
    // document is open, so that a card which did not reload would still show three rows.
    acilan = [&](QDialog& d) {
        acilanlar << QStringLiteral("%1|%2|%3|%4|%5")
                         .arg(d.property("Tag").toInt())
                         .arg(d.property("DefaultHareketNo").toString(), d.property("DefaultCariNo").toString(),
                              d.property("DefaultPB").toString(), d.property("oc").toString());
        satirEkle(hesap, 0, 20);   // saved meanwhile
    };
    f.dbgTVCellDblClick(0);
    f.ahsil1->trigger();
    // The registry is shared, so both names are taken out again before later tests ask for them.
    Screens::remove(QStringLiteral("TFrmBankaTediye"));
    Screens::remove(QStringLiteral("TFrmKasaTahsil"));
    // A double click passes the number of the existing voucher and no account. The menu entry
    // starts a new document, so it passes no number but the person's account and the currency.
    EXPECT_EQ(acilanlar, (QStringList{QStringLiteral("172420|900001|||true"), QStringLiteral("172110||335.01.00011|TL|true")}));
    // Three lines at the start plus one posted during each of the two documents.
    EXPECT_EQ(f.mtHareket.rowCount(), 5);
    EXPECT_TRUE(script.shown().isEmpty()) << qPrintable(script.lastShown());

    // the delete keeps the account of posted lines and empties the card
    script.answer(DlgButton::Yes);
    f.BtnSil->click();
    EXPECT_EQ(script.shown(), QStringList{u8("Kayıtı Silmek İstediğinize Emin misiniz?")});
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Bos);
    // The person is only flagged; the row itself stays in the table.
    EXPECT_EQ(scalar(QStringLiteral("select silindi from om_kr_personel where id = :i"), {{QStringLiteral("i"), id}}).toInt(), 1);
}

// Two folders hold a file of the same name, red for the person who already owns foto.jpg and blue
// for the picture about to be loaded. The colours tell afterwards which file ended up under which
// name.
TEST_F(PersonelEkranTest, APictureWhoseNameAnotherPersonHoldsIsStoredUnderAFreeName)
{
    QTemporaryDir klasor, kaynak;
    userPrefs().glbPersonelResimYolu = klasor.path();
    QImage kirmizi(8, 8, QImage::Format_RGB32), mavi(8, 8, QImage::Format_RGB32);
    kirmizi.fill(Qt::red);
    mavi.fill(Qt::blue);
    ASSERT_TRUE(kirmizi.save(QDir(klasor.path()).filePath(QStringLiteral("foto.jpg"))));
    ASSERT_TRUE(mavi.save(QDir(kaynak.path()).filePath(QStringLiteral("foto.jpg"))));
    const int digeri = kisiEkle("Elif", "Şahin", QString());
    // Gives the name an owner in the database, so both the file and the record of the other person
    // stand against reusing it.
    yaz(QStringLiteral("update om_kr_personel set resimyolu = 'foto.jpg' where id = :i"), {{QStringLiteral("i"), digeri}});
    const int id = kisiEkle("Zeynep", "Kaya", QString());

    TFPersonelTanim f;
    f.DefaultPersonelId = id;
    DialogScript script;
    ASSERT_TRUE(ac(f));
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Degistir);
    f.ResimYukle(QDir(kaynak.path()).filePath(QStringLiteral("foto.jpg")));
    f.BtnKaydet->click();
    EXPECT_TRUE(script.shown().isEmpty()) << qPrintable(script.lastShown());
    const QString ad = scalar(QStringLiteral("select resimyolu from om_kr_personel where id = :i"), {{QStringLiteral("i"), id}})
                           .toString();
    // The new file gets another name but keeps its extension, so the picture already stored is not
    // overwritten.
    EXPECT_NE(ad, QStringLiteral("foto.jpg"));
    EXPECT_TRUE(ad.endsWith(QStringLiteral(".jpg"))) << qPrintable(ad);
    // each card shows its own picture
    const auto renk = [&](const QString& dosya) {
        return QColor(QImage(QDir(klasor.path()).filePath(dosya)).pixel(4, 4)).blue() > 200;
    };
    EXPECT_FALSE(renk(QStringLiteral("foto.jpg")));
    EXPECT_TRUE(renk(ad));
    EXPECT_EQ(f.ResimYolu, ad);

    // Without a folder there is nowhere to copy the file to. The card has to return to change mode
    // first, then refuses the picture and keeps the name it had.
    userPrefs().glbPersonelResimYolu.clear();
    f.BtnDegistir->click();
    f.ResimYukle(QDir(kaynak.path()).filePath(QStringLiteral("foto.jpg")));
    EXPECT_EQ(script.lastShown(), u8("Resim Klasörü Tanımlı Değil! Kullanıcı Tercihlerinden Resim Yolunu Giriniz."));
    EXPECT_EQ(f.ResimYolu, ad);
}

// Opens the card type list twice from the card, once to save and once to leave, and checks both
// the table and the combo box that is filled from it.
TEST_F(PersonelEkranTest, ChoiceListDialogReplacesItsTableAndTheCardListsTheNewTitles)
{
    yaz(QStringLiteral("insert into om_kr_personelkarttipi (id, unvan) values ('1', 'Kadrolu')"));
    TFPersonelTanim f;
    ASSERT_TRUE(ac(f));
    // A failing ASSERT inside this callback ends only the callback, not the test, so the checks on
    // the table below still run.
    acilan = [](QDialog& d) {
        auto* s = qobject_cast<TFPersonelKartTipi*>(&d);
        ASSERT_NE(s, nullptr);
        s->show();
        ASSERT_EQ(s->mt.rowCount(), 1);
        // One existing title is changed and one row added, so the save has to handle both; column
        // 1 is the title.
        s->mt.setValue(0, 1, QStringLiteral("Kadrolu İşçi"));
        s->mt.appendRow(QVariantList{QStringLiteral("2"), u8("Sözleşmeli")});
        s->BtnTamam->click();
    };
    f.BtnKartTipi->click();
    // The inner select sorts by id before the titles are joined, which keeps the expected text in
    // a fixed order.
    EXPECT_EQ(scalar(QStringLiteral("select list(id || ':' || unvan, ',') from (select id, unvan from om_kr_personelkarttipi "
                                    "order by id)"))
                  .toString(),
              u8("1:Kadrolu İşçi,2:Sözleşmeli"));
    QStringList ogeler;
    for (int i = 0; i < f.cbKartTipi->count(); ++i)
        ogeler << f.cbKartTipi->itemText(i);
    EXPECT_EQ(ogeler, (QStringList{u8("Kadrolu İşçi"), u8("Sözleşmeli")}));

    // "ÇIKIŞ" keeps the table as it was
    acilan = [](QDialog& d) {
        auto* s = qobject_cast<TFPersonelSecenek*>(&d);
        s->show();
        // Emptied on purpose before leaving: if this exit saved, the count below would be 0 and
        // not 2.
        s->mt.clear();
        s->BtnExit->click();
    };
    f.BtnKartTipi->click();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from om_kr_personelkarttipi")).toInt(), 2);
}

// Of the five persons three may appear in the list, since Aysel is inactive and Ayten is flagged
// as deleted. Both of their names contain "ay", so the filter would show them if they had been
// loaded.
TEST_F(PersonelEkranTest, ListFiltersOnTheGridDeletesOnlyANilBalanceAndExportsEveryRow)
{
    const int ayse = kisiEkle("Ayşe", "Yılmaz", QStringLiteral("335.01.00021"));
    const int kayra = kisiEkle("KAYRA", "Demir", QStringLiteral("335.01.00022"));
    kisiEkle("Mehmet", "Kaya", QStringLiteral("335.01.00023"));
    kisiEkle("Aysel", "Pasif", QString(), 0);
    const int silinen = kisiEkle("Ayten", "Silinmis", QString());
    yaz(QStringLiteral("update om_kr_personel set silindi = 1 where id = :i"), {{QStringLiteral("i"), silinen}});
    // 0.004 is below half a hundredth and counts as nil, while 12.5 is a real balance that blocks
    // the delete.
    satirEkle(QStringLiteral("335.01.00021"), 0.004, 0);
    satirEkle(QStringLiteral("335.01.00022"), 12.5, 0);

    TFPersonelListe l;
    DialogScript script;
    ASSERT_TRUE(ac(l));
    EXPECT_EQ(sutun(l.mt, "Ad"), (QStringList{u8("Ayşe"), QStringLiteral("KAYRA"), QStringLiteral("Mehmet")}));

    // The text is found anywhere in the name and in either case: at the start of Ayşe and in the
    // middle of KAYRA.
    l.EdtAd->setText(QStringLiteral("ay"));
    QStringList gorunen;
    for (int r : l.dbg->displayedRows())
        gorunen << l.mt.value(r, QStringLiteral("Ad")).toString();
    EXPECT_EQ(gorunen, (QStringList{u8("Ayşe"), QStringLiteral("KAYRA")}));
    // Mehmet has no "ay" in his first name, so he could not appear if both conditions applied
    // together.
    l.EdtSoyad->setText(QStringLiteral("kaya"));
    gorunen.clear();
    for (int r : l.dbg->displayedRows())
        gorunen << l.mt.value(r, QStringLiteral("Ad")).toString();
    EXPECT_EQ(gorunen, QStringList{QStringLiteral("Mehmet")});   // the first-name condition went

    // the workbook holds every loaded row whatever the filter
    QString yazilan;
    // Catches the path that would otherwise be handed to a program for opening, and is taken away
    // right after the click.
    TFOnizleme::dosyaAcici() = [&yazilan](const QString& p) { yazilan = p; };
    l.BtnExcel->click();
    TFOnizleme::dosyaAcici() = nullptr;
    EXPECT_TRUE(yazilan.endsWith(QStringLiteral("PersonelListe.xlsx"))) << qPrintable(yazilan);
    EXPECT_TRUE(QFile::exists(yazilan));

    // The filter has to go first, or the row numbers below would not lead to KAYRA and Ayşe.
    l.EdtSoyad->clear();
    l.dbg->setCurrentRow(1);   // KAYRA, 12,50
    // With a balance the button does nothing at all: no question comes up and the row stays.
    l.BtnSil->click();
    EXPECT_TRUE(script.shown().isEmpty()) << qPrintable(script.lastShown());
    l.dbg->setCurrentRow(0);   // Ayşe, 0,004
    // The answer is queued before the click because the question is asked and answered inside it.
    script.answer(DlgButton::Yes);
    l.BtnSil->click();
    EXPECT_EQ(script.shown(), QStringList{u8("Kayıtı Silmek İstediğinize Emin misiniz?")});
    EXPECT_EQ(scalar(QStringLiteral("select silindi from om_kr_personel where id = :i"), {{QStringLiteral("i"), ayse}}).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("select silindi from om_kr_personel where id = :i"), {{QStringLiteral("i"), kayra}}).toInt(), 0);
    EXPECT_EQ(sutun(l.mt, "Ad"), (QStringList{QStringLiteral("KAYRA"), QStringLiteral("Mehmet")}));

    // without the card's right nothing opens
    kullaniciEkle(QStringLiteral("ali"), {{141200, QStringLiteral("1111")}});
    dm->glbKullaniciAdi = QStringLiteral("ali");
    bool acildi = false;
    acilan = [&acildi](QDialog&) { acildi = true; };
    l.BtnYeni->click();
    EXPECT_FALSE(acildi);
    EXPECT_EQ(script.lastShown(), u8("Personel Tanım Ekranına Yetkiniz Yoktur!"));
}

// Takes a plan from an empty grid through the wizard to the saved header and lines. The steps
// build on each other: the lines made by the wizard are edited, and the edited ones are saved.
TEST_F(PersonelEkranTest, WizardLinesFallOnThe28thAndAPlanWithoutLinesIsRefused)
{
    const int id = kisiEkle("Zeynep", "Kaya", QString());
    TFPlanGorevYeni f;
    f.DefaultPersonelId = id;
    f.DefaultTip = QStringLiteral("Alacak");
    DialogScript script;
    ASSERT_TRUE(ac(f));
    EXPECT_EQ(f.CbParaBirimi->currentText(), QStringLiteral("TL"));
    EXPECT_FALSE(f.CbParaBirimi->isEnabled());

    f.BtnKaydet->click();
    // The refusal comes before any write, so the header table stays empty as well.
    EXPECT_EQ(script.shown(), QStringList{PlanGorevService::kSatirYok});
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from om_hr_basplangorev")).toInt(), 0);

    QString onAyar;
    // Notes the values the wizard opens with, fills in its fields and presses its first button by
    // calling the handler. The returned result tells the caller whether to take the lines.
    TFrmTaksitSihirbazi::modalGoster = [&onAyar](TFrmTaksitSihirbazi& w) {
        onAyar = w.DVade->text() + u'|' + w.EdtTaksitAdet->text();
        w.DVade->setText(QStringLiteral("10.11.2025"));
        w.EdtTaksitAdet->setText(QStringLiteral("3"));
        w.EdtTutar->setText(QStringLiteral("100"));
        w.cxButton1Click();
        return w.result();
    };
    f.BtnTaksit->click();
    EXPECT_EQ(onAyar, QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral("|1"));
    QStringList satirlar;
    for (int i = 0; i < f.mt.rowCount(); ++i)
        satirlar << QStringLiteral("%1 %2 %3")
                        .arg(f.mt.value(i, 0).toInt())
                        .arg(f.mt.value(i, 1).toDate().toString(QStringLiteral("dd.MM.yyyy")))
                        .arg(f.mt.value(i, 2).toDouble(), 0, 'f', 2);
    // The first line falls in the month after the date entered, always on day 28. 100 / 3 is cut
    // to 33.33, and the last line takes the rest: 100 - 66.66 = 33.34.
    EXPECT_EQ(satirlar, (QStringList{"1 28.12.2025 33.33", "2 28.01.2026 33.33", "3 28.02.2026 33.34"}));
    EXPECT_EQ(f.KKTaksit->footerText(f.KKTaksit->columnByField(QStringLiteral("Tutar"))), QStringLiteral("100,00"));
    // The end of the plan is the date of its last line; it is saved below as bitistarih.
    EXPECT_EQ(f.BitisTarih, QDate(2026, 2, 28));

    // the wizard left with "ÇIKIŞ" changes nothing
    TFrmTaksitSihirbazi::modalGoster = [](TFrmTaksitSihirbazi& w) {
        w.cxButton2Click();
        return w.result();
    };
    f.BtnTaksit->click();
    EXPECT_EQ(f.mt.rowCount(), 3);

    f.mt.setValue(2, 2, 40.0);   // an edited line is saved as edited
    script.clearShown();
    f.BtnKaydet->click();
    EXPECT_TRUE(script.shown().isEmpty()) << qPrintable(script.lastShown());
    const QVariantMap no{{QStringLiteral("n"), f.HareketNo}};
    // The header's vade column holds the number of instalments, here 3, and not a date.
    EXPECT_EQ(scalar(QStringLiteral("select vade || '|' || tip || '|' || bitistarih || '|' || personelid "
                                    "from om_hr_basplangorev where hareketno = :n"),
                     no)
                  .toString(),
              QStringLiteral("3|Alacak|2026-02-28|%1").arg(id));
    // The header keeps the wizard's total although the lines no longer add up to it: 33.33 + 33.33
    // + 40 = 106.66.
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select tutar from om_hr_basplangorev where hareketno = :n"), no).toDouble(), 100);
    EXPECT_NEAR(scalar(QStringLiteral("select sum(tutar) from om_hr_detplangorev where hareketno = :n"),
                       {{QStringLiteral("n"), f.HareketNo}})
                    .toDouble(),
                106.66, 1e-9);
    EXPECT_FALSE(f.isVisible());
}

// Checks fields of the card that depend on each other: the district list on the city, and the
// marriage fields on the marital status.
TEST_F(PersonelEkranTest, TheDistrictListFollowsTheCityChosenByItsPlateOrder)
{
    TFPersonelTanim f;
    f.DefaultPersonelId = -1;
    DialogScript script;
    ASSERT_TRUE(ac(f));
    ASSERT_EQ(f.cbEvSehir->count(), 81);
    EXPECT_EQ(f.CbDogumYer->itemText(33), u8("İstanbul"));
    // The list is in plate order and counts from 0, so İstanbul with plate 34 stands at index 33.
    f.cbEvSehir->setCurrentIndex(33);
    // Setting the index in code opens no popup, so the handler for its closing is called by hand;
    // the same goes for the marital status below.
    f.cbEvSehirCloseUp();
    EXPECT_EQ(f.cbEvSemt->count(), 39);
    EXPECT_EQ(f.cbEvSemt->itemText(0), QStringLiteral("Adalar"));
    EXPECT_GE(f.cbEvSemt->findText(u8("Kadıköy")), 0);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from town")).toInt(), 973);
    // Bekar closes the marriage date and the children
    f.CbMedeniHal->setCurrentIndex(0);
    f.CbMedeniHalCloseUp();
    EXPECT_FALSE(f.EdtEvlilikTarih->isEnabled());
    EXPECT_FALSE(f.EdtCocukSayisi->isEnabled());
    // The fields must open again when the status changes back, so closing them is not final.
    f.CbMedeniHal->setCurrentIndex(1);
    f.CbMedeniHalCloseUp();
    EXPECT_TRUE(f.EdtEvlilikTarih->isEnabled());
}

} // namespace
