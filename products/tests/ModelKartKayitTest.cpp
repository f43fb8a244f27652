// Saving, loading, snapshots and deleting on the model card.
#include "platform/GridView.h"
#include "products/ModelKartService.h"
#include "products/tests/ModelKartFixture.h"
#include "shell/EvrakGirisi.h"

#include <QApplication>
#include <QTimer>

using namespace talvo;
using namespace talvo::testing;

namespace {

// Drives the form through its buttons with dialog answers queued beforehand, then reads the tables
// with plain SQL, so most checks look at what was really stored and not at what the form still
// holds.
class ModelKartKayitTest : public ModelKartTest {
protected:
    // Creates a stored card through the form (answering No to the stock-card question).
    void kaydet(TFModelKart* f)
    {
        // The answer has to be queued first: click() runs the save before it returns, and the
        // stock-card question comes up inside that call.
        script.answer(DlgButton::No);
        // click() does nothing on a disabled button, so without this line the save might silently
        // not run.
        f->BtnKaydet->setEnabled(true);
        f->BtnKaydet->click();
    }
    // Makes every given event on the table fail from now on, by a trigger that raises an
    // exception. With table sss_kr_modelkalite and event insert, the first call creates e_model1
    // and then t_model1, "before insert". The exception comes first because the trigger body
    // refers to it.
    void bozuk(const QString& table, const char* event)
    {
        // The running number keeps the names distinct, so one test can break several tables.
        const QString n = QString::number(++m_bozuk);
        exec(QStringLiteral("create exception e_model%1 'zorla bozuldu'").arg(n));
        exec(QStringLiteral("create trigger t_model%1 for %2 before %3 as begin exception e_model%1; end")
                 .arg(n, table, QString::fromLatin1(event)));
    }
    int m_bozuk = 0;
};

} // namespace

// The counter follows the number in the saved code, but only upwards: KZ210 sets 210, while KZ7
// and the digitless KAZAK leave it there. A1B2, with digits in two places, makes the whole save
// fail.
TEST_F(ModelKartKayitTest, TheSequentialCounterKeepsTheGreatestNumber)
{
    dm.SiraliModelKod = 1;
    cins(QStringLiteral("KAZAK"));
    // Refreshed after the new row and before a form opens, so that findText below can find KAZAK;
    // without a match it returns -1 and the combo box would have no selection.
    dm.FillCinsList();
    // Opens a separate form for each code and hands it back, so that the last case can still look
    // at the state its form was left in.
    const auto yeni = [&](const char* kod) {
        auto f = ac();
        f->BtnEkleClick();
        f->cbCinsKod->setCurrentIndex(f->cbCinsKod->findText(QStringLiteral("KAZAK")));
        // Setting the index from code does not close a popup, so the handler is called by hand.
        // The code is typed after it, so the typed value is the one that gets saved.
        f->cbCinsKodPropertiesCloseUp();
        f->edtModelKod->setText(QString::fromLatin1(kod));
        f->EdtModelUnvan->setText(QStringLiteral("Kazak"));
        // Drops earlier messages, so lastShown() can only come from the save that follows.
        script.clearShown();
        kaydet(f.get());
        return f;
    };
    const auto sayac = [&] { return deger(QStringLiteral("select referans from referanslar where tabloadi = 'KAZAK'")); };
    yeni("KZ210");
    EXPECT_EQ(sayac().toInt(), 210);
    yeni("KZ7");
    EXPECT_EQ(sayac().toInt(), 210) << "never moved back";
    yeni("KAZAK");
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_modelkart where modelkod = 'KAZAK'")), 1)
        << "a code without digits does not fail the save";
    EXPECT_EQ(sayac().toInt(), 210);

    auto f = yeni("A1B2");
    EXPECT_TRUE(script.lastShown().startsWith(u8("İşlem başarısız.\n"))) << qPrintable(script.lastShown());
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Ekle);
    // Neither the card nor its cost lines may remain: a failure over the counter has to undo the
    // rest of the save too.
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_modelkart where modelkod = 'A1B2'")), 0);
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_modelmaliyet where modelkod = 'A1B2'")), 0);
}

// Fills the card, saves it, compares the columns, then checks the same form after the reload.
// Loading a second, nearly empty model into that form shows that nothing of the first card
// lingers.
TEST_F(ModelKartKayitTest, StoreAndReloadEveryField)
{
    insert(QStringLiteral("sss_kr_py"), {{QStringLiteral("unvan"), QStringLiteral("N11")}});
    insert(QStringLiteral("sss_kr_py"), {{QStringLiteral("unvan"), QStringLiteral("Trendyol")}});
    insert(QStringLiteral("sss_kr_asortibarkod"), {{QStringLiteral("kalipkod"), QStringLiteral("K1")}, {QStringLiteral("unvan"), QStringLiteral("Seri")}});
    insert(QStringLiteral("sss_kr_asortibarkod"), {{QStringLiteral("kalipkod"), QStringLiteral("K2")}, {QStringLiteral("unvan"), QStringLiteral("Seri 2")}});
    insert(QStringLiteral("sss_pr_marka"), {{QStringLiteral("unvan"), QStringLiteral("Talvo")}});
    dm.DefaultKdvOran = 18;
    auto f = yeniKart(QStringLiteral("GM200"));
    f->EdtAsorti->item(0)->setCheckState(Qt::Checked);
    f->cbPazarYeri->item(1)->setCheckState(Qt::Checked);
    f->CbVitrin->setCurrentIndex(2);
    f->cbMarka->setCurrentIndex(0);
    // Both selections are cleared to test the fallbacks: VAT is then stored as DefaultKdvOran, 18
    // here, and the warranty as 1.
    f->cbKdv->setCurrentIndex(-1);
    f->cbGarantiSuresi->setCurrentIndex(-1);
    // Turkish number format: the dot groups thousands and the comma starts the decimals, so this
    // is stored as 1250.5. The arrays count from 0 and the columns from 1, so index 2 ends up in
    // alisfiyat3 and pb3.
    f->EdtAlisFiyat[2]->setText(QStringLiteral("1.250,50"));
    f->pb[2]->setCurrentIndex(2);
    f->mmo_HamMadde->setPlainText(QStringLiteral("%100 Pamuk"));
    f->mtKK->appendRow(QVariantList{QStringLiteral("Dikiş"), 4, QStringLiteral("Adet"), true, 3, 5});
    // A quality line without a name is not stored, which is why the count below is 1 although the
    // grid has two rows.
    f->mtKK->appendRow(QVariantList{QString(), 1, QStringLiteral("Kg"), false, 0, 0});
    kaydet(f.get());
    EXPECT_EQ(script.shown(), QStringList{u8("Stok Kartı Oluşturmak İster Misiniz?")});
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Gozat);

    // The column name goes in through arg() because an SQL parameter can stand for a value but not
    // for a name.
    const auto kolon = [&](const char* c) {
        return deger(QStringLiteral("select %1 from sss_kr_modelkart where modelkod = 'GM200'").arg(QString::fromLatin1(c)));
    };
    EXPECT_EQ(kolon("cinskod").toString(), QStringLiteral("GOMLEK"));
    EXPECT_EQ(kolon("asortikalipno").toString(), QStringLiteral("K1"));
    EXPECT_EQ(kolon("vitrin").toInt(), 2);
    EXPECT_EQ(kolon("desi").toDouble(), 0);
    EXPECT_EQ(kolon("kdv").toDouble(), 18) << "the company's default VAT rate";
    EXPECT_EQ(kolon("garantisuresi").toInt(), 1);
    EXPECT_EQ(kolon("alisfiyat3").toDouble(), 1250.5);
    EXPECT_EQ(kolon("pb3").toString(), QStringLiteral("EUR"));
    EXPECT_EQ(kolon("alishesapno").toString(), QString()) << "a blank account mask is stored empty";
    EXPECT_EQ(kolon("mal_toptutar_5").toDouble(), 0);
    EXPECT_EQ(deger(QStringLiteral("select pazaryeri from sss_kr_modelpy where modelkod = 'GM200'")).toString(),
              QStringLiteral("Trendyol"));
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_modelkalite where modelkod = 'GM200'")), 1);

    // the reload shows what was stored; another model shows only its own marketplaces
    EXPECT_EQ(f->CbVitrin->currentText(), QStringLiteral("Yeni Ürünler"));
    EXPECT_EQ(f->cbKdv->currentText(), QStringLiteral("18"));
    EXPECT_EQ(f->EdtAsorti->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(f->EdtAsorti->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(f->cbPazarYeri->item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(f->mmo_HamMadde->toPlainText(), QStringLiteral("%100 Pamuk"));
    // Has no marketplaces or quality lines and a vitrin of -1, so the tick, the selection and the
    // grid row of GM200 must all be gone after loading it.
    model(QStringLiteral("GM201"), QStringLiteral("GOMLEK"), {{QStringLiteral("vitrin"), -1}});
    ASSERT_TRUE(f->KayitOku(QStringLiteral("GM201")));
    EXPECT_EQ(f->cbPazarYeri->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(f->CbVitrin->currentIndex(), -1);
    EXPECT_EQ(f->mtKK->rowCount(), 0);

    // typing a stored code while adding shows that model; a new code keeps the new card
    f->BtnEkleClick();
    f->edtModelKod->setText(QStringLiteral("YENI"));
    // setText() does not move the focus, so the exit handler that looks the code up is called by
    // hand.
    f->edtModelKodExit();
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Ekle);
    f->edtModelKod->setText(QStringLiteral("GM200"));
    f->edtModelKodExit();
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(f->EdtModelUnvan->text(), u8("Oxford Gömlek"));
}

// A snapshot holds the costs as loaded, before the change being saved, and a second one on the
// same day takes the place of the first.
TEST_F(ModelKartKayitTest, ChangedCostsGiveOneSnapshotADay)
{
    auto f = yeniKart(QStringLiteral("GM300"));
    kaydet(f.get());
    // Looks the row up on each use, since a save reloads the card and an index kept from before
    // might no longer fit.
    const auto kumas = [&] { return satir(f->maliyet->mtHamMadde, u8("Kumaş")); };

    // a name change asks nothing
    f->BtnDegistirClick();
    f->EdtModelUnvan->setText(QStringLiteral("Yeni Ad"));
    script.clearShown();
    f->BtnKaydetClick();
    EXPECT_TRUE(script.shown().isEmpty()) << qPrintable(script.lastShown());

    // The first round changes the loaded price to 90 and keeps the loaded one. The second changes
    // 90 to 100 and keeps 90, which is the value found below.
    for (double bf : {90.0, 100.0}) {
        f->BtnDegistirClick();
        f->maliyet->mtHamMadde->setValue(kumas(), QStringLiteral("BF"), bf);
        script.clearShown();
        script.answer(DlgButton::Yes);
        f->BtnKaydetClick();
        EXPECT_EQ(script.shown(), QStringList{u8("Maliyet Değişiklikleri Hafızaya Kaydedilsin Mi?")});
    }
    EXPECT_EQ(say(QStringLiteral("select count(distinct tarih) from sss_kr_modelkarthafiza where modelkod = 'GM300'")), 1);
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("select bf from sss_kr_modelkarthafiza where modelkod = 'GM300' and unsur = :u"),
                           {{QStringLiteral("u"), u8("Kumaş")}})
                         .toDouble(),
                     90)
        << "the later snapshot keeps the costs before the later change";
    // Ids from 1 to 2 after two saves also show that the second snapshot starts numbering at 1
    // again and does not go on with 3 and 4.
    EXPECT_EQ(deger(QStringLiteral("select min(id) || '-' || max(id) from sss_kr_modelkarthafiza where modelkod = 'GM300'"))
                  .toString(),
              QStringLiteral("1-2"))
        << "the lines with a quantity as loaded: one raw material, one overhead";

    // the snapshot day is offered and shown with its TL amounts
    ASSERT_EQ(f->cbHafizaTarih->count(), 2);
    // There is one snapshot day but two entries, and the day is the second. As above, the close-up
    // handler has to be called by hand.
    f->cbHafizaTarih->setCurrentIndex(1);
    f->cbHafizaTarihPropertiesCloseUp();
    EXPECT_EQ(f->qHafiza->rowCount(), 2);
    EXPECT_EQ(f->qHafiza->value(0, QStringLiteral("Baslik")).toString(), QStringLiteral("Ham Madde"));
    // Quantity 1.2 times the kept price gives 108; with the card's present price of 100 it would
    // be 120.
    EXPECT_DOUBLE_EQ(f->qHafiza->value(0, QStringLiteral("DTutar")).toDouble(), 1.2 * 90);
}

// In mode 3 the rates come from glbSLSabitKur by position, 1 for USD and 2 for EUR, so a card
// dated 2020 needs no rate for that day. The total is 2 * 31 + 1 * 34 = 96.
TEST_F(ModelKartKayitTest, FixedRatesConvertWhateverTheDate)
{
    model(QStringLiteral("GM9"), QStringLiteral("GOMLEK"),
          {{QStringLiteral("tasarimtarihi"), QDate(2020, 1, 1)}, {QStringLiteral("mal_toptutar_1"), 2.0},
           {QStringLiteral("mal_toptutar_2"), 1.0}});
    dm.MetaKartKurTipi = 3;
    auto f = ac();
    // Must be filled before KayitOku, after which the form is already expected to hold the
    // converted total.
    dm.glbSLSabitKur = {QStringLiteral("1"), QStringLiteral("31"), QStringLiteral("34")};
    ASSERT_TRUE(f->KayitOku(QStringLiteral("GM9")));
    EXPECT_EQ(f->maliyet->KurSatisUsd, 31);
    EXPECT_EQ(f->maliyet->KurSatisEur, 34);
    EXPECT_DOUBLE_EQ(f->maliyet->toplamTL(), 2 * 31 + 34);

    // a day without a rate asks, never converts with 0 or 1
    dm.MetaKartKurTipi = 1;
    dm.glbKullaniciAdi = QStringLiteral("ayse");
    yetki(173100);
    script.answer(DlgButton::No);
    EXPECT_THROW(f->EdtTarihExit(), Abort);
    EXPECT_TRUE(script.lastShown().contains(QStringLiteral("01.01.2020 Tarihli USD Kuru Tanımlı Değil.")))
        << qPrintable(script.lastShown());
}

// T1 is the beginning of T10 and T11, so a delete that matched codes by prefix would take rows of
// the other models and show up in the counts.
TEST_F(ModelKartKayitTest, DeletionGuardQuestionsAndWhatGoes)
{
    for (const char* m : {"T1", "T10", "T11"})
        model(QString::fromLatin1(m), QStringLiteral("GOMLEK"));
    for (const char* s : {"T1-RED", "T10-RED", "T11"})
        stokKart(QString::fromLatin1(s), QStringLiteral("GOMLEK"),
                 {{QStringLiteral("modelkod"), QString::fromLatin1(s).section(u'-', 0, 0)}});
    for (const char* k : {"T1", "T1-RED", "T10", "T10-RED", "T11"})
        insert(QStringLiteral("sss_pr_detfiyatliste"), {{QStringLiteral("listeno"), 1}, {QStringLiteral("kod"), QString::fromLatin1(k)}});
    for (const char* t : {"sss_kr_modelmaliyet", "sss_kr_modelkalite", "sss_kr_modelpy"})
        exec(QStringLiteral("insert into %1 (modelkod) values ('T1')").arg(QString::fromLatin1(t)));
    exec(QStringLiteral("insert into sss_kr_modelistasyon (modelkod, sirano) values ('T1', 1)"));
    exec(QStringLiteral("insert into sss_kr_modelkarthafiza (modelkod, tarih, id) values ('T1', current_date, 1)"));
    exec(QStringLiteral("insert into sss_kr_stokmaliyet (stokkod, unsur) values ('T1-RED', 'X')"));

    // Goods received on a stock card of T10 count as a transaction of the model and block its
    // deletion. The refusal is the only message, so no confirmation is asked first.
    malGiris(1, QStringLiteral("MERKEZ"), {{QStringLiteral("T10-RED"), 5}});
    const auto kalan = [&](const char* tablo, const char* kolon, const char* kod) {
        return say(QStringLiteral("select count(*) from %1 where %2 = :k").arg(QString::fromLatin1(tablo), QString::fromLatin1(kolon)),
                   {{QStringLiteral("k"), QString::fromLatin1(kod)}});
    };

    auto f = ac();
    ASSERT_TRUE(f->KayitOku(QStringLiteral("T10")));
    f->BtnSilClick();
    EXPECT_EQ(script.shown(), QStringList{u8("Bu Model İle Yapılmış İşlemler Mevcut.Silinemez!")});
    EXPECT_EQ(kalan("sss_kr_modelkart", "modelkod", "T10"), 1);

    ASSERT_TRUE(f->KayitOku(QStringLiteral("T1")));
    script.clearShown();
    script.answer(DlgButton::No);
    f->BtnSilClick();
    EXPECT_EQ(script.shown(), QStringList{u8("ModelKartı Silmek İstediğinize Emin Misiniz?")});
    EXPECT_EQ(kalan("sss_kr_modelkart", "modelkod", "T1"), 1) << "nothing without a Yes";

    script.clearShown();
    // The answers are used in order: Yes to deleting the model, then No to deleting its stock
    // cards.
    script.answer(DlgButton::Yes);
    script.answer(DlgButton::No);   // keep the stock cards
    f->BtnSilClick();
    EXPECT_EQ(script.shown().size(), 2) << qPrintable(script.lastShown());
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Bos);
    EXPECT_EQ(kalan("sss_kr_modelkart", "modelkod", "T1"), 0);
    for (const char* t : {"sss_kr_modelmaliyet", "sss_kr_modelistasyon", "sss_kr_modelkalite", "sss_kr_modelkarthafiza",
                          "sss_kr_modelpy"})
        EXPECT_EQ(kalan(t, "modelkod", "T1"), 0) << t;
    // Five price rows less T1 and T1-RED leave three. The price of T1-RED goes even though its
    // stock card is kept.
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_pr_detfiyatliste")), 3);
    EXPECT_EQ(kalan("sss_pr_detfiyatliste", "kod", "T1"), 0);
    EXPECT_EQ(kalan("sss_pr_detfiyatliste", "kod", "T1-RED"), 0);
    EXPECT_EQ(kalan("sss_pr_detfiyatliste", "kod", "T11"), 1) << "T11 is another model's code";
    EXPECT_EQ(kalan("sss_kr_stokkart", "stokkod", "T1-RED"), 1) << "kept on No";
    EXPECT_EQ(kalan("sss_kr_stokmaliyet", "stokkod", "T1-RED"), 1);

    // deleting with the stock cards takes their copies too
    ASSERT_TRUE(f->KayitOku(QStringLiteral("T11")));
    script.answer(DlgButton::Yes);
    script.answer(DlgButton::Yes);
    f->BtnSilClick();
    EXPECT_EQ(kalan("sss_kr_stokkart", "stokkod", "T11"), 0);
    EXPECT_EQ(kalan("sss_kr_stokkart", "stokkod", "T10-RED"), 1);
    EXPECT_EQ(kalan("sss_pr_detfiyatliste", "kod", "T10"), 1);
}

// The save writes to several tables, and a failure in one of them has to undo the others as well.
TEST_F(ModelKartKayitTest, AFailingWriteLeavesNothingOfTheModel)
{
    insert(QStringLiteral("sss_kr_py"), {{QStringLiteral("unvan"), QStringLiteral("N11")}});
    bozuk(QStringLiteral("sss_kr_modelkalite"), "insert");
    auto f = yeniKart(QStringLiteral("GM400"));
    // The marketplace, station and quality line give each child table something to write, so a
    // count of 0 means undone and not merely unused. The quality line also needs its name, or no
    // insert would set off the trigger.
    f->cbPazarYeri->item(0)->setCheckState(Qt::Checked);
    f->maliyet->mtIstasyon->setValue(0, QStringLiteral("Istasyon"), QStringLiteral("KESIM"));
    f->mtKK->appendRow(QVariantList{QStringLiteral("Dikiş"), 4, QStringLiteral("Adet"), true, 3, 5});
    f->BtnKaydet->setEnabled(true);
    f->BtnKaydet->click();
    EXPECT_TRUE(script.lastShown().startsWith(u8("İşlem başarısız.\n"))) << qPrintable(script.lastShown());
    // The trigger's own text shows that the save failed for the planted reason and not for another
    // one.
    EXPECT_TRUE(script.lastShown().contains(QStringLiteral("zorla bozuldu")));
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Ekle) << "the card stays for another try";
    // Counts whole tables without a filter, which works because this test stores no other model.
    for (const char* t : {"sss_kr_modelkart", "sss_kr_modelmaliyet", "sss_kr_modelistasyon", "sss_kr_modelkalite", "sss_kr_modelpy"})
        EXPECT_EQ(say(QStringLiteral("select count(*) from %1").arg(QString::fromLatin1(t))), 0) << t;
}

TEST_F(ModelKartKayitTest, EvrakOpensTheModelsAttachmentsOnlyWhenShown)
{
    model(QStringLiteral("GM5"), QStringLiteral("GOMLEK"));
    auto f = ac();
    QStringList acilan;
    // A modal dialog holds up the click that opened it, so a zero timer is started beforehand and
    // fires inside the dialog's event loop. It notes what was opened and rejects the dialog, which
    // lets the click return. One call serves one dialog.
    const auto izle = [&] {
        QTimer::singleShot(0, [&] {
            if (auto* d = qobject_cast<TFEvrakGirisi*>(QApplication::activeModalWidget())) {
                acilan << d->tip + QLatin1Char('/') + d->id + QLatin1Char('/') + d->baslik;
                d->reject();
            }
        });
    };
    // No timer is started here, as the click has to return without opening anything.
    f->BtnEvrakEkleClick();   // no card shown
    EXPECT_TRUE(acilan.isEmpty());
    ASSERT_TRUE(f->KayitOku(QStringLiteral("GM5")));
    izle();
    f->BtnEvrakEkleClick();
    EXPECT_EQ(acilan, QStringList{QStringLiteral("MODELKART/GM5/ModelKart")});
    f->BtnDegistirClick();
    f->BtnEvrakEkleClick();
    EXPECT_EQ(acilan.size(), 1) << "not while changing";
}
