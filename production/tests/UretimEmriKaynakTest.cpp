// The line sources of the production order that go through other screens: the "Sip.No"
// lookup with its question and the stock-card picker's receiver.
#include "platform/Dialogs.h"
#include "platform/MemTable.h"
#include "production/ProductionScreens.h"
#include "production/UretimEmri.h"
#include "production/tests/UretimTestOrtami.h"
#include "shell/Screens.h"
#include "stock/movements/StokSatirAktarimi.h"
#include "stock/movements/tests/StokTestOrtami.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScopeGuard>

using namespace talvo;
using talvo::stoktest::SahteArabul;
using talvo::uretimtest::UretimOrtami;

namespace {

class UretimEmriKaynakTest : public UretimOrtami {
protected:
    // Brings the form into add mode with kind TRIKO chosen. The stock-card test goes through these
    // steps by itself, because it first needs the kind left blank.
    void yeni(TFrmUretimEmri& f)
    {
        f.show();
        f.BtnEkleClick();
        f.CbCins->setCurrentIndex(f.CbCins->findText(QStringLiteral("TRIKO")));
    }
};

TEST_F(UretimEmriKaynakTest, SiparisSecimiSoruylaTumunuYaDaTekSatiriAlir)
{
    siparis(50, {{"M", "M-KIR-S", 10, 0}, {"N", "N-KIR-S", 4, 0}});
    exec("insert into sss_hr_bassevk (hareketno, tarih, silindi) values (1, current_date, 0)");
    exec("insert into sss_hr_detsevk (hareketno, sirano, siparisno, stokkod, miktar) values (1, 1, 50, 'M-KIR-S', 7)");
    // A deleted dispatch. If it counted, Giden would be 7 + 100 - 2 = 105.
    exec("insert into sss_hr_bassevk (hareketno, tarih, silindi) values (2, current_date, 1)");
    exec("insert into sss_hr_detsevk (hareketno, sirano, siparisno, stokkod, miktar) values (2, 1, 50, 'M-KIR-S', 100)");
    exec("insert into sss_hr_bassevkiade (hareketno, tarih, silindi) values (1, current_date, 0)");
    exec("insert into sss_hr_detsevkiade (hareketno, sirano, siparisno, stokkod, miktar) values (1, 1, 50, 'M-KIR-S', 2)");

    // Giden and Kalan: live despatches less live returns; empty without either
    SqlQuery q = dm->DbBaglanti.query(UretimEmriService::siparisSecimSql(QStringLiteral("M0007"), TDm::GetSqlDate()) +
                                      QStringLiteral(" Order By d.sirano"));
    q.exec();
    ASSERT_TRUE(q.next());
    // 7 sent less 2 returned is 5, and 10 ordered less 5 leaves 5.
    EXPECT_DOUBLE_EQ(q.value(QStringLiteral("Giden")).toDouble(), 5);
    EXPECT_DOUBLE_EQ(q.value(QStringLiteral("Kalan")).toDouble(), 5);
    ASSERT_TRUE(q.next());
    // The second line was never sent or returned, so Giden has to be null and not 0.
    EXPECT_TRUE(q.value(QStringLiteral("Giden")).isNull());
    EXPECT_FALSE(q.next());
    // an empty account offers nothing; a quote is plain text
    for (const char* c : {"", "M0007' or '1'='1"}) {
        SqlQuery bos = dm->DbBaglanti.query(UretimEmriService::siparisSecimSql(QLatin1String(c), TDm::GetSqlDate()));
        bos.exec();
        EXPECT_FALSE(bos.next()) << c;
    }

    SahteArabul arabul;
    // What a user would pick in the lookup: order number, stock code and model code. The pick is
    // the order's second line, so code that simply took the first would be noticed.
    arabul.degerler = {QStringLiteral("50"), QStringLiteral("N-KIR-S"), QStringLiteral("N")};
    DialogScript d;
    TFrmUretimEmri f;
    yeni(f);
    f.EdtcariNo->setText(QStringLiteral("M0007"));
    f.dbgTV->insertRow();
    // 9 differs from the 4 on the order, so the check below shows that answering No fills in the
    // line but keeps the quantity already entered.
    f.mt->setValue(f.dbgTV->currentRow(), QStringLiteral("Miktar"), 9.0);
    // The answer is set before the click, because the question is asked and answered inside that
    // call.
    d.answer(DlgButton::No);
    f.dbgTVSiparisNoPropertiesButtonClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("Siparişteki Tüm Ürünler Listeye Eklensin Mi?"));
    ASSERT_EQ(f.mt->rowCount(), 1);
    EXPECT_EQ(f.mt->value(0, QStringLiteral("SiparisNo")).toInt(), 50);
    EXPECT_EQ(f.mt->value(0, QStringLiteral("StokKod")).toString(), QStringLiteral("N-KIR-S"));
    EXPECT_DOUBLE_EQ(f.mt->value(0, QStringLiteral("Miktar")).toDouble(), 9);

    d.answer(DlgButton::Yes);
    f.dbgTVSiparisNoPropertiesButtonClick();
    // Two lines, as many as order 50 has; the line filled in after No must not remain as a third.
    ASSERT_EQ(f.mt->rowCount(), 2);
    // 0 means the line does not know which line of the sales order it came from, which is what the
    // save below has to cope with.
    EXPECT_EQ(f.mt->value(0, QStringLiteral("SipSNo")).toInt(), 0);
    EXPECT_TRUE(f.EdtPoNo->text().isEmpty());
    // lines without their sales-order line number are marked through their stock codes
    f.BtnKaydetClick();
    // The form is back in browse mode only if the save went through; otherwise the last message is
    // printed with the failure.
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat) << d.lastShown().toStdString();
    EXPECT_EQ(sipDurum(50, 1), 1);
    EXPECT_EQ(sipDurum(50, 2), 1);
}

// A stand-in for the stock-card picker: hands two cards (one of them below 1) to the receiver.
class SahteStokSecim : public QDialog {
public:
    using QDialog::QDialog;
    // Overrides the virtual exec(), so opening the picker returns at once without an event loop.
    // The rows go over before Accepted is returned, just as if the user had chosen them.
    int exec() override
    {
        MemTable liste;
        liste.addField(QStringLiteral("StokKod"));
        liste.addField(QStringLiteral("Miktar"), QMetaType(QMetaType::Double));
        liste.appendRow(QVariantList{QStringLiteral("M-EKR-S"), 4.0});
        // Below 1, so the receiver has to skip it. It sits between two valid cards to show that
        // the one after it still arrives.
        liste.appendRow(QVariantList{QStringLiteral("M-EKR-M"), 0.5});
        liste.appendRow(QVariantList{QStringLiteral("M-SYH-S"), 2.0});
        // The opener sets both values as dynamic properties after creating the dialog, so they are
        // read here and not in the constructor.
        gHT = property("gHT").toString();
        gCinsKod = property("gCinsKod").toString();
        // The receiver gets the row source as a function of the row index, which turns a row of
        // liste into the form it takes over.
        satirlariAktar(*Dm, gHT, liste, SecimKaynagi::StokKarti, [&](int r) {
            SecilenSatir s;
            s.stokKod = liste.value(r, QStringLiteral("StokKod")).toString();
            s.modelKod = QStringLiteral("M");
            s.unvan = Dm->GetStokKodUnvanList(s.stokKod);
            s.miktar = liste.value(r, QStringLiteral("Miktar")).toDouble();
            return s;
        });
        return Accepted;
    }
    // Static, because the screen creates the dialog itself and the test has no pointer to it; the
    // values stay readable after the dialog is gone.
    static inline QString gHT, gCinsKod;
};

TEST_F(UretimEmriKaynakTest, StokKartlarindanAlicidanGecer)
{
    registerProductionScreens();
    Screens::add(QStringLiteral("TFrmStokKartSecim_FromKart"),
                 [](QWidget* p) -> QWidget* { return new SahteStokSecim(p); });
    const auto geri = qScopeGuard([] { Screens::remove(QStringLiteral("TFrmStokKartSecim_FromKart")); });
    DialogScript d;
    TFrmUretimEmri f;
    f.show();
    f.BtnEkleClick();
    // Entry 0 is the blank kind. The screen has to stop with a message before the picker hands
    // over anything.
    f.CbCins->setCurrentIndex(0);
    f.StokKartndan1Click();
    EXPECT_EQ(d.lastShown(), QStringLiteral("Cins Alanı Boş Olamaz"));
    EXPECT_EQ(f.mt->rowCount(), 1);   // the pending line only

    f.CbCins->setCurrentIndex(f.CbCins->findText(QStringLiteral("TRIKO")));
    f.StokKartndan1Click();
    EXPECT_EQ(SahteStokSecim::gHT, QStringLiteral("Uretim Emri"));
    EXPECT_EQ(SahteStokSecim::gCinsKod, QStringLiteral("TRIKO"));
    // Three cards were offered and a pending line was open, yet two lines remain: the card of 0.5
    // is dropped and the pending line does not stay beside the new ones. SiraNo runs 1, 2 without
    // a gap for the dropped card.
    ASSERT_EQ(f.mt->rowCount(), 2);
    EXPECT_EQ(f.mt->value(0, QStringLiteral("StokKod")).toString(), QStringLiteral("M-EKR-S"));
    EXPECT_EQ(f.mt->value(0, QStringLiteral("SiraNo")).toInt(), 1);
    EXPECT_EQ(f.mt->value(1, QStringLiteral("StokKod")).toString(), QStringLiteral("M-SYH-S"));
    EXPECT_EQ(f.mt->value(1, QStringLiteral("SiraNo")).toInt(), 2);
    EXPECT_DOUBLE_EQ(f.mt->value(1, QStringLiteral("Miktar")).toDouble(), 2);
    // Lines taken from stock cards belong to no sales order, which is kept as 0.
    EXPECT_EQ(f.mt->value(1, QStringLiteral("SiparisNo")).toInt(), 0);

    // outside add and change mode the receiver refuses
    f.BtnVazgecClick();
    f.StokKartndan1Click();
    EXPECT_EQ(f.mt->rowCount(), 0);
}

} // namespace
