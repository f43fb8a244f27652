// Every cheque and note kind as its user meets it: the list button's texts in the kind's own
// order, the refusals of a change and a delete once a cheque or note has moved on, and the
// dimension box only where the kind names an account.
#include "SenetFixture.h"
#include "cheques/ChequeScreens.h"
#include "promissory_notes/PromissoryNoteScreens.h"
#include "promissory_notes/SenetTurleri.h"
#include "shell/Screens.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace talvo;
using talvo::testing::SenetFixture;

namespace {

// One expected row per kind. senet and tip select the kind through senetTuru or cekTuru, and an
// empty liste means that the form has no list button at all. The texts are compared whole, so
// letter case, spacing and spelling count.
struct Tur {
    bool senet;
    int tip;
    QList<std::pair<const char*, const char*>> liste;   // the list button: the field it asks for, in order, and its text
    const char* degistir;
    const char* sil;
    bool ck;   // the dimension box
};

// Each text is written out in full because no rule derives it from the kind: cheque kinds 0 and 2
// share the refusal of a change but differ in the refusal of a delete, and kind 7 asks for the
// bank first and writes PortFoyNo with a capital F. The order inside liste is the order in which
// the form must ask.
const Tur kTurler[] = {
    {false, 0, {}, "Hareket Görmüş Çekler Var Değiştirilemez!", "Hareket Görmüş Çekler Var Silinemez!", true},
    {false, 1, {{"EdtPortfoyNo", "PortfoyNo Giriniz!"}, {"EdtCariNo", "CariNo Giriniz!"}},
     "Hareket Görmüş Çekler Var Değiştirilemez!", "Hareket Görmüş Çekler Var Silemez Siniz!", true},
    {false, 2, {{"EdtKaynakPortfoy", "Kaynak PortfoyNo Giriniz!"}, {"EdtHedefPortfoy", "Hedef PortfoyNo Giriniz!"}},
     "Hareket Görmüş Çekler Var Değiştirilemez!", "Hareket Görmüş Çekler Var Değiştirilemez!", false},
    {false, 3, {{"EdtPortfoyNo", "PortfoyNo Giriniz!"}, {"EdtCariNo", "CariNo Giriniz!"}},
     "Hareket Görmüş Çekler Var SilemezSiniz!", "Hareket Görmüş Çekler Var Silinemez!", true},
    {false, 4, {{"EdtPortfoyNo", "PortfoyNo Giriniz!"}, {"EdtKasaNo", "KasaNo Giriniz!"}},
     "Hareket Görmüş Çekler Var Değiştirilemez!", "Hareket Görmüş Çekler Var Değiştirilemez!", false},
    {false, 5, {{"EdtPortfoyNo", "PortfoyNo Giriniz!"}, {"EdtBankaNo", "BankaNo Giriniz!"}},
     "Hareket Görmüş Çekler Var Değiştirilemez!", "Hareket Görmüş Çekler Var Değiştirilemez!", false},
    {false, 6, {{"EdtBekletildigiNo", "BekletildigiNo Giriniz!"}, {"EdtTahsilEdildigiNo", "TahsilEdildigiNo Giriniz!"}},
     "Hareket Görmüş Çekler Var Değiştirilemez!", "Hareket Görmüş Çekler Var Değiştirilemez!", false},
    {false, 7, {{"EdtBankaNo", "BankaNo Giriniz!"}, {"EdtPortfoyNo", "PortFoyNo Giriniz!"}},
     "Hareket Görmüş Çekler Var Değiştirilemez!", "Hareket Görmüş Çekler Var Değiştirilemez!", false},
    {false, 8, {{"EdtPortfoyNo", "PortfoyNo Giriniz!"}, {"EdtCariNo", "CariNo Giriniz!"}},
     "Hareket Görmüş Çekler Var Silinemez!", "Hareket Görmüş Çekler Var Silinemez!", true},
    {false, 9, {}, "Hareket Görmüş Çekler Var Değiştirilemez!", "Hareket Görmüş Çekler Var Silinemez!", true},
    {false, 10,
     {{"EdtPortfoyNo", "PortfoyNo Giriniz!"}, {"EdtBankaNo", "BankaNo Giriniz!"}, {"EdtCariNo", "CariNo Giriniz!"}},
     "Hareket Görmüş Çekler Var Değiştirilemez!", "Hareket Görmüş Çekler Var Değiştirilemez!", true},
    {true, 0, {}, "Hareket Görmüş Senetler Var Değiştirilemez!", "Hareket Görmüş Senetler Var Silinemez!", true},
    {true, 1, {{"EdtPortfoyNo", "PortfoyNo Giriniz!"}, {"EdtCariNo", "CariNo Giriniz!"}},
     "Hareket Görmüş Senetler Var SilemezSiniz!", "Hareket Görmüş Senetler Var SilemezSiniz!", true},
    {true, 2, {{"EdtKaynakPortfoy", "Kaynak PortfoyNo Giriniz!"}, {"EdtHedefPortfoy", "Hedef PortfoyNo Giriniz!"}},
     "Hareket Görmüş Senetler Var Değiştirilemez!", "Hareket Görmüş Senetler Var Değiştirilemez!", false},
    {true, 3, {{"EdtPortfoyNo", "PortfoyNo Giriniz!"}, {"EdtCariNo", "CariNo Giriniz!"}},
     "Hareket Görmüş Senetler Var Değiştirilemez!", "Hareket Görmüş Senetler Var SilimezSiniz!", true},
    {true, 4, {{"EdtPortfoyNo", "PortfoyNo Giriniz!"}, {"EdtKasaNo", "KasaNo Giriniz!"}},
     "Hareket Görmüş Senetler Var Değiştirilemez!", "Hareket Görmüş Senetler Var Değiştirilemez!", false},
    {true, 5, {{"EdtPortfoyNo", "PortfoyNo Giriniz!"}, {"EdtBankaNo", "BankaNo Giriniz!"}},
     "Hareket Görmüş Senetler Var Değiştirilemez!", "Hareket Görmüş Senetler Var Değiştirilemez!", false},
    {true, 6, {{"EdtBekletildigiNo", "BekletildigiNo Giriniz!"}, {"EdtTahsilEdildigiNo", "TahsilEdildigiNo Giriniz!"}},
     "Hareket Görmüş Senetler Var Değiştirilemez!", "Hareket Görmüş Senetler Var Değiştirilemez!", false},
    {true, 7, {{"EdtBankaNo", "BankaNo Giriniz!"}, {"EdtPortfoyNo", "PortFoyNo Giriniz!"}},
     "Hareket Görmüş Senetler Var Değiştirilemez!", "Hareket Görmüş Senetler Var Değiştirilemez!", false},
    {true, 8, {{"EdtPortfoyNo", "PortfoyNo Giriniz!"}, {"EdtCariNo", "CariNo Giriniz!"}},
     "Hareket Görmüş Senetler Var Değiştirilemez!", "Hareket Görmüş Senetler Var Silinemez!", true},
    {true, 9, {}, "Hareket Görmüş Senetler Var Değiştirilemez!", "Hareket Görmüş Senetler Var Silinemez!", true},
    {true, 10,
     {{"EdtPortfoyNo", "PortfoyNo Giriniz!"}, {"EdtOdemeNo", "OdemeNo Giriniz!"}, {"EdtCariNo", "CariNo Giriniz!"}},
     "Hareket Görmüş Senetler Var Değiştirilemez!", "Hareket Görmüş Senetler Var Değiştirilemez!", true},
};

// Adds to the note fixture what both instruments need here: the registered screens, a stored
// bordro that a later movement has touched, and a text snapshot of the tables to compare before
// and after a refusal.
class BordroMetinleriTest : public SenetFixture {
protected:
    void SetUp() override
    {
        SenetFixture::SetUp();
        // The test makes its forms from the class name in the kind row through Screens::create, so
        // the screens of both instruments have to be registered before the loop starts.
        registerChequeScreens();
        registerPromissoryNoteScreens();
    }
    // A stored bordro of the kind whose one cheque or note has moved on since.
    void hareketGormus(const BordroTuru& t, qint64 no)
    {
        // The instrument supplies the table names and the kind and number columns, so one pair of
        // inserts serves cheques and notes alike. These names are spliced into the text, while the
        // values are bound.
        const BordroAraci& a = araciOf(t);
        exec(QStringLiteral("insert into %1 (id, bordrono, %2, geldigikartno, gittigikartno, carino, tarih, dtarih, dsaat, "
                            "parabirimi, karsiliksiz, drm, link_onmhsfisno, kur1, kur2, kur3, silindi) values ('{B}', :no, "
                            ":tip, '101.01.00001', 'M0007', 'S0020', :t, :t, '10:00:00', 'TL', '0', '1', '0', 30, 33, 40, 0)")
                 .arg(QLatin1String(a.basTablo), QLatin1String(a.tipKolon))
                 .toUtf8()
                 .constData(),
             {{"no", no}, {"tip", t.tip}, {"t", TDm::GetSqlDate()}});
        // The line is left as a later movement leaves it: sondurum is 0 and sonbordrono names the
        // next number, so the line of bordro 803 points to 804. No bordro 804 needs to exist for
        // cheque or note kind 3 to be refused.
        exec(QStringLiteral("insert into %1 (id, bordrono, sirano, belgeno, %2, vade, tutar, kesideci, cari_pb, cari_kur, "
                            "sonyerno, sonyerhesapno, sonbordrono, link_carihareketno, sonlink_carihareketno, obordrono, "
                            "sondurum) values ('{B}', :no, 1, 'M900', '77', :v, 100, 'KEŞİDECİ', 'TL', 1, 'IADE', 'M0007', "
                            ":sonraki, '0', '0', 0, 0)")
                 .arg(QLatin1String(a.detTablo), QLatin1String(a.noKolon))
                 .toUtf8()
                 .constData(),
             {{"no", no}, {"v", QDate(2027, 3, 1)}, {"sonraki", no + 1}});
    }
    // Reads the tables of both instruments whatever the kind under test, so a write to the wrong
    // instrument shows as well. The headers show their deleted mark and the lines their sondurum,
    // while the deletion log and the vouchers are only counted; another column takes part only
    // once it is added to these selects.
    QStringList yazilanlar()
    {
        QStringList out;
        for (const char* sql :
             {"select bordrono || ' ' || silindi from om_hr_bascek order by 1", "select bordrono || ' ' || silindi from "
                                                                                "om_hr_bassenet order by 1",
              "select bordrono || belgeno || sondurum from om_hr_detcekgiris order by 1",
              "select bordrono || belgeno || sondurum from om_hr_detsenetgiris order by 1",
              "select count(*) from silinenkayitlar", "select count(*) from om_hr_basfis"})
            out << satirlar(sql);
        return out;
    }
};

} // namespace

TEST_F(BordroMetinleriTest, EachKindsListButtonAndMovedOnRefusalsSayItsOwnTextsAndWriteNothing)
{
    dm->FlgEntegreGun = 0;
    // There are 22 rows, kinds 0 to 10 for each instrument. A kind added to either kind table
    // stops the test here until its texts are entered above.
    ASSERT_EQ(std::size(kTurler), cekTurleri().size() + senetTurleri().size());
    for (const Tur& c : kTurler) {
        // The lookup gives nullptr for an unknown note kind and the result is dereferenced at
        // once, so a row of the table may only name a kind that exists.
        const BordroTuru& t = c.senet ? *senetTuru(c.tip) : *cekTuru(c.tip);
        SCOPED_TRACE(t.sinif);
        DialogScript d;
        // Each kind gets its own form, owned here because it has no parent and destroyed at the
        // end of the round. A class name that yields no bordro form ends in the null check below.
        std::unique_ptr<QWidget> w(Screens::create(QString::fromLatin1(t.sinif), nullptr));
        auto* f = qobject_cast<TFBordroForm*>(w.get());
        ASSERT_NE(f, nullptr);
        f->show();
        EXPECT_EQ(f->CbCk->isVisibleTo(f), c.ck);
        // The visible box and the rule cariBoyutlu must give the same answer, so a change to one
        // of them alone fails here.
        EXPECT_EQ(cariBoyutlu(t), c.ck);

        // the list button: each empty field in the kind's order, then the state and the currency
        f->BtnEkleClick();
        ASSERT_EQ(f->BtnCekListesi != nullptr, !c.liste.isEmpty());
        if (f->BtnCekListesi) {
            EXPECT_EQ(f->BtnCekListesi->text(), c.senet ? QStringLiteral("Senet Listesi") : QStringLiteral("Çek Listesi"));
            // An empty edit name means that the kind lacks that field. The others are cleared
            // because a new bordro may open with values already filled in, which would hide the
            // first question.
            for (const BaslikAlani* a : {&t.geldigi, &t.gittigi, &t.cari})
                if (*a->edit)
                    f->alan(QLatin1String(a->edit))->clear();
            f->cb_Drm->setCurrentIndex(-1);
            f->CbParaBirimi->setCurrentIndex(-1);
            // The state and the currency are asked last for every kind with a list button. Cheque
            // kind 1 therefore takes four clicks: portfolio, account, state, currency.
            QList<std::pair<const char*, const char*>> beklenen = c.liste;
            beklenen << std::pair{"cb_Drm", "Drm Giriniz!"} << std::pair{"CbParaBirimi", "ParaBirimi Giriniz!"};
            for (const auto& [alan, mesaj] : beklenen) {
                // Clearing before each click lets the comparison prove that the click showed
                // exactly one message, not a whole series for all the missing fields.
                d.clearShown();
                f->BtnCekListesi->click();
                EXPECT_EQ(d.shown(), QStringList{QString::fromUtf8(mesaj)});
                ASSERT_NE(f->focusWidget(), nullptr);
                EXPECT_EQ(f->focusWidget()->objectName(), QString::fromLatin1(alan));
                // Filling the field just asked for moves the next click on to the next one. The
                // same code goes into every edit, whether portfolio, bank or account, so the
                // button is expected to look only for an empty field here. The currency stays
                // empty since it ends the list.
                if (QLineEdit* e = f->alan(QLatin1String(alan)))
                    e->setText(QStringLiteral("101.01.00009"));
                else if (alan == std::string_view("cb_Drm"))
                    f->cb_Drm->setCurrentText(QStringLiteral("1"));
            }
        }

        // a stored bordro whose cheque or note moved on is neither changed nor deleted
        const qint64 no = 800 + c.tip;
        // The snapshot must come after this insert and before the form acts, otherwise the seeded
        // rows themselves would count as a difference. Cheque and note kinds share the numbers 800
        // to 810 without a clash, as they lie in separate tables.
        hareketGormus(t, no);
        const QStringList once = yazilanlar();
        ASSERT_TRUE(f->KayitOku(no));
        d.clearShown();
        f->BtnDegistirClick();
        EXPECT_EQ(d.shown(), QStringList{QString::fromUtf8(c.degistir)});
        EXPECT_EQ(f->glbDurum, TFBaseHareket::Gozat);
        d.clearShown();
        // Kinds with silSoruOnce ask for confirmation before they look at the lines, so an answer
        // is queued for those alone. The pending count of 0 below shows that the answer was really
        // used, and lastShown skips the question to reach the refusal.
        if (t.silSoruOnce)
            d.answer(DlgButton::Yes);
        f->BtnSilClick();
        EXPECT_EQ(d.lastShown(), QString::fromUtf8(c.sil));
        EXPECT_EQ(d.pending(), 0);
        EXPECT_EQ(f->glbDurum, TFBaseHareket::Gozat);
        EXPECT_EQ(yazilanlar(), once);
        // A refusal must also end its write transaction; one left open would carry over into the
        // next kind of the loop.
        EXPECT_FALSE(dm->DbWrite.inTransaction());
    }
}
