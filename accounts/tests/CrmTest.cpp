// The account card's customer-relations screens: the editable lists, the personal
// details, the offer and order lists, and the tab's buttons with their modes.
#include "accounts/CrmBelgeListesi.h"
#include "accounts/CrmFirmaSahib.h"
#include "accounts/CrmListeEkrani.h"
#include "accounts/CrmService.h"
#include "accounts/tests/CariKartFixture.h"
#include "platform/Format.h"
#include "platform/GridView.h"

using namespace talvo;
using namespace talvo::testing;

namespace {

class CrmTest : public CariKartTest {
protected:
    int magazaSayisi() { return sayi(QStringLiteral("select count(*) from crm_kr_magazadetay where kebir='120' and kartno='000001'")); }
    // Leaves the new row in edit and never posts it, so the caller's click on BtnKaydet has to
    // take it over. A failed ASSERT_GE only returns from this helper, and the test itself goes on.
    static void satir(TFCrmCariListe& l, const QVariantMap& degerler)
    {
        const int row = l.dbgTV->insertRow();
        ASSERT_GE(row, 0);
        for (auto it = degerler.cbegin(); it != degerler.cend(); ++it)
            l.mt.setValue(row, it.key(), it.value());
    }
};

// A complete store row apart from its No, which the list allots when the row is inserted. All five
// fields are needed: with Tarzi alone the list refuses to post the row.
QVariantMap magaza(const char* tarz)
{
    return {{QStringLiteral("MetreKare"), 120}, {QStringLiteral("Tarzi"), QString::fromLatin1(tarz)},
            {QStringLiteral("PersonelSayisi"), 4}, {QStringLiteral("Aciklama"), QStringLiteral("cadde")},
            {QStringLiteral("Marka"), QStringLiteral("TALVO")}};
}

} // namespace

// The stored numbers 1, 2 and 5 have a gap so that renumbering would show: a save that counted
// afresh would give 1, 2, 3, 4 instead of 1, 2, 5, 6.
TEST_F(CrmTest, StoreRowsKeepTheirNumbersAndTheCardCountsThemAfterwards)
{
    DialogScript script;
    kart("120", QStringLiteral("000001"), QStringLiteral("BUTIK"));
    for (int id : {1, 2, 5})
        exec(QStringLiteral("insert into crm_kr_magazadetay (kebir, kartno, id, metrekare, tarzi, personel, aciklama, marka) "
                            "values ('120', '000001', :id, 80, 'klasik', 3, 'avm', 'X')"),
             {{QStringLiteral("id"), id}});
    auto f = form("120");
    ASSERT_TRUE(f->KayitOku(QStringLiteral("000001")));
    EXPECT_EQ(f->EdtMagazaSayisi->text(), QStringLiteral("3"));

    // outside change mode the tab's buttons refuse
    f->BtnMagSay->click();
    // KayitOku only loads the card and does not enter change mode, so the click gives this message
    // and no dialog is recorded.
    EXPECT_EQ(script.lastShown(), u8("Sadece Değiştir Modunda Çalışır!"));
    EXPECT_TRUE(acilanlar.isEmpty());

    f->BtnDegistir->click();
    QList<int> idler;
    int yeniNo = 0;
    // Must be set before the button is called, because the list runs inside that call. An ASSERT
    // in the lambda leaves only the lambda, which is why yeniNo is kept outside and checked again
    // afterwards.
    modalda = [&](QDialog& d) {
        auto* l = qobject_cast<TFCrmCariMagazaTanim*>(&d);
        ASSERT_TRUE(l);
        l->show();
        ASSERT_EQ(l->mt.rowCount(), 3);
        EXPECT_EQ(l->SonSiraNo, 5);
        // a row missing a field is refused and stays in edit
        const int row = l->dbgTV->insertRow();
        // The number is there as soon as the row is inserted, before any save: SonSiraNo 5 is the
        // highest stored number, so the new row gets 6.
        yeniNo = l->mt.value(row, QStringLiteral("No")).toInt();
        l->mt.setValue(row, QStringLiteral("Tarzi"), QStringLiteral("spor"));
        EXPECT_FALSE(l->dbgTV->postRow());
        EXPECT_EQ(script.lastShown(), u8("Boş Alanlar Mevcut!"));
        for (auto [k, v] : magaza("spor").asKeyValueRange())
            l->mt.setValue(row, k, v);
        // The completed row was not posted by hand after its refusal; this click has to post it
        // and write the list.
        l->BtnKaydet->click();
        EXPECT_FALSE(l->isVisible()) << "the list closes after its save";
    };
    f->BtnMagSayClick();
    EXPECT_EQ(yeniNo, 6);
    SqlQuery q = dm->DbBaglanti.query(QStringLiteral("select id from crm_kr_magazadetay where kebir='120' and kartno='000001' order by id"));
    q.exec();
    while (q.next())
        idler << q.value(0).toInt();
    EXPECT_EQ(idler, (QList<int>{1, 2, 5, 6}));
    // The card shows the new count without being loaded again: three stored rows plus the added
    // one.
    EXPECT_EQ(f->EdtMagazaSayisi->text(), QStringLiteral("4"));
}

// Saving replaces the whole stored list of one account, so rows absent from the new list
// disappear, with the empty list as the exception.
TEST_F(CrmTest, ListsAreWrittenWholeAndAnEmptyListWritesNothing)
{
    DialogScript script;
    kart("120", QStringLiteral("000001"));
    CrmService s(*dm, QStringLiteral("120"), QStringLiteral("000001"));
    const CrmListe& firmalar = crmListe(QStringLiteral("TFCrmCariCalisilanFirma"));
    // Numbers 1 and 3 are stored first. The later save of number 2 alone must remove both, which
    // shows that rows are not merged by number.
    s.kaydet(firmalar, {{{QStringLiteral("No"), 1}, {QStringLiteral("Unvan"), QStringLiteral("A")}},
                        {{QStringLiteral("No"), 3}, {QStringLiteral("Unvan"), QStringLiteral("B")}}});
    s.kaydet(firmalar, {});
    EXPECT_EQ(s.oku(firmalar).size(), 2) << "an emptied list keeps the stored rows";
    s.kaydet(firmalar, {{{QStringLiteral("No"), 2}, {QStringLiteral("Unvan"), QStringLiteral("C")}}});
    ASSERT_EQ(s.oku(firmalar).size(), 1);
    EXPECT_EQ(s.oku(firmalar)[0][QStringLiteral("No")].toInt(), 2);
    // other accounts and the other lists are left alone
    CrmService(*dm, QStringLiteral("320"), QStringLiteral("000001")).kaydet(firmalar, {{{QStringLiteral("No"), 1}, {QStringLiteral("Unvan"), QStringLiteral("S")}}});
    // Account 320 has the same card number 000001, so this count would change if the save or the
    // read went by KartNo without Kebir.
    EXPECT_EQ(s.oku(firmalar).size(), 1);

    // the structure lists are global and the screen stays open after its save
    TFCrmCariYapiTanim yapi;
    // Tip decides the table: with "Sirket" the row goes to crm_kr_sirketyapi, and
    // crm_kr_ortaklikyapi stays empty.
    yapi.Tip = QStringLiteral("Sirket");
    yapi.show();
    satir(yapi, {{QStringLiteral("Unvan"), QStringLiteral("Anonim Şirket")}});
    yapi.BtnKaydet->click();
    EXPECT_TRUE(yapi.isVisible());
    // The first row of an empty list is numbered 1, which is why the query can look for id=1.
    EXPECT_EQ(deger(QStringLiteral("select unvan from crm_kr_sirketyapi where id=1")).toString(), u8("Anonim Şirket"));
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from crm_kr_ortaklikyapi")), 0);

    // a failing save says so and leaves the screen open with its rows
    bozuk(QStringLiteral("crm_kr_sirketyapi"), "insert");
    satir(yapi, {{QStringLiteral("Unvan"), QStringLiteral("Limited Şirket")}});
    yapi.BtnKaydet->click();
    EXPECT_TRUE(script.lastShown().startsWith(u8("İşlem başarısız.\n"))) << qPrintable(script.lastShown());
    // The screen still holds both rows, so the user can try again, while the table keeps the one
    // from the first save. A failed save must not cost rows that were stored before it.
    EXPECT_EQ(yapi.mt.rowCount(), 2);
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from crm_kr_sirketyapi")), 1);
}

// Kebir, KartNo and Unvan stay the same for both screens, so the second one must find and change
// the row written by the first.
TEST_F(CrmTest, PersonalDetailsByNameAndTheMarriageRule)
{
    kart("120", QStringLiteral("000001"));
    // The identifying fields are set before show(), as AutoEdit is expected to tell right after it
    // whether a stored row was found.
    const auto ortak = [](TFCrmCariFirmaSahib& f) {
        f.Kebir = QStringLiteral("120");
        f.KartNo = QStringLiteral("000001");
        f.Unvan = u8("Ayşe Yılmaz");
        f.Tip = QStringLiteral("Ortak");
        f.show();
    };
    {
        // The first screen lives in its own block and is gone before the second one is built, so
        // the values seen later can only come from the database.
        TFCrmCariFirmaSahib f;
        ortak(f);
        EXPECT_FALSE(f.AutoEdit);
        EXPECT_FALSE(f.EdtEvlilikTarih->isEnabled());
        f.EdtDogumTarih->setText(QStringLiteral("12.03.1980"));
        f.EdtAdres->setPlainText(QStringLiteral("Kadıköy"));
        f.BtnKaydet->click();
    }
    EXPECT_EQ(deger(QStringLiteral("select evliliktarih from crm_kr_msortak where ortakunvan=:u"), {{QStringLiteral("u"), u8("Ayşe Yılmaz")}}).toDate(),
              TDm::GetSqlDate())
        << "an unmarried person's marriage date is today";
    TFCrmCariFirmaSahib g;
    ortak(g);
    // The same name now has a row, so the screen opens for editing and shows the stored birth
    // date.
    EXPECT_TRUE(g.AutoEdit);
    EXPECT_EQ(g.EdtDogumTarih->text(), QStringLiteral("12.03.1980"));
    g.CbEvlilikDurum->setChecked(true);
    EXPECT_TRUE(g.EdtEvlilikTarih->isEnabled());
    g.EdtEvlilikTarih->setText(QStringLiteral("01.06.2005"));
    g.BtnKaydet->click();
    // Still one row: the second save updated it instead of adding another. The next query can
    // therefore do without a condition.
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from crm_kr_msortak")), 1);
    EXPECT_EQ(deger(QStringLiteral("select evliliktarih from crm_kr_msortak")).toDate(), QDate(2005, 6, 1));
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from crm_kr_mskart")), 0) << "a partner is not the owner";
}

TEST_F(CrmTest, OfferAndOrderListsSumEveryDocumentOfTheAccount)
{
    exec(QStringLiteral("insert into sss_hr_bassatissiparis (hareketno, carino, tarih, parabirimi) values (7, 'M000001', '2025-02-01', 'TL')"));
    exec(QStringLiteral("insert into sss_hr_bassatissiparis (hareketno, carino, tarih, parabirimi) values (8, 'M000001', '2025-02-02', 'USD')"));
    exec(QStringLiteral("insert into sss_hr_bassatissiparis (hareketno, carino, tarih, parabirimi) values (9, 'M000002', '2025-02-02', 'TL')"));
    // Each tuple is document, line, quantity and total. The insert writes 0 into tutar and the
    // amount into toptutar, so a list that summed tutar would show 0. Document 9 belongs to
    // M000002 and must stay out.
    for (auto [no, sira, miktar, tutar] : {std::tuple{7, 1, 2, 100.0}, std::tuple{7, 2, 3, 50.0}, std::tuple{8, 1, 1, 10.0},
                                           std::tuple{9, 1, 5, 5.0}})
        exec(QStringLiteral("insert into sss_hr_detsatissiparis (hareketno, sirano, miktar, tutar, toptutar) values (:h, :s, :m, 0, :t)"),
             {{QStringLiteral("h"), no}, {QStringLiteral("s"), sira}, {QStringLiteral("m"), miktar}, {QStringLiteral("t"), tutar}});
    TFCrmCariSiparis f;
    f.Kebir = QStringLiteral("120");
    f.KartNo = QStringLiteral("000001");
    f.show();
    // Ledger 120 with card 000001 becomes account number M000001, the form in which the order
    // headers store it.
    EXPECT_EQ(f.Unvan, QStringLiteral("M000001"));
    ASSERT_EQ(f.mt.rowCount(), 2);
    EXPECT_EQ(f.mt.value(0, QStringLiteral("Tutar")).toDouble(), 150.0);
    // 150 from document 7 and 10 from document 8. The second is in USD, and the footer adds the
    // plain numbers without converting.
    EXPECT_EQ(f.dbgTV->footerText(f.dbgTV->columnByField(QStringLiteral("Tutar"))), QStringLiteral("160,00"));
    // Quantities of both documents: 2 + 3 + 1.
    EXPECT_EQ(f.dbgTV->footerText(f.dbgTV->columnByField(QStringLiteral("Miktar"))), QStringLiteral("6"));
}
