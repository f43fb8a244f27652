/*
 * Checks how a user approves the transfers that arrive at the warehouses assigned to them, and how
 * an approval is taken back. Rows are written straight into the transfer tables, read through
 * NakilOnayService::liste(), and passed to kaydet(), which returns how many it had to skip. The
 * last test takes the same path through the form, where ticked lines are saved and the skipped
 * ones reported. Rows have to be in the tables before a list is read, since lists are snapshots
 * that can be out of date by the time they are saved.
 */
#include "platform/Dialogs.h"
#include "platform/MemTable.h"
#include "stock/movements/NakilOnay.h"
#include "stock/movements/NakilOnayDetay.h"
#include "stock/movements/NakilOnayService.h"
#include "stock/movements/tests/StokTestOrtami.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

using namespace talvo;
using talvo::stoktest::StokOrtami;

namespace {

// Makes U the current user and assigns D3 to U. The base SetUp() runs first, because the inserts
// need its database.
class NakilOnayTest : public StokOrtami {
protected:
    void SetUp() override
    {
        StokOrtami::SetUp();
        exec("insert into sss_kr_depo (depokod, unvan, flgaktif) values ('D3', 'Depo D3', 1)");
        exec("insert into sss_pr_deponakil (depokod, kullaniciadi) values ('D3', 'U')");
        dm->glbKullaniciAdi = QStringLiteral("U");
    }
    // Writes one header and one line of 3 pieces of X, past any service. The table's ending is put
    // into the text because a table name can't be a bound parameter; the values are bound.
    void nakil(const char* tablo, qint64 no, const char* kaynak, const char* hedef, int onay, const QDate& tarih,
               int silindi = 0)
    {
        const QString t = QLatin1String(tablo);
        dm->DbWrite.exec(QStringLiteral("insert into sss_hr_bas%1 (hareketno, geldigidepokod, gittigidepokod, tarih, "
                                        "onay, silindi) values (:n, :k, :h, :t, :o, :s)")
                             .arg(t),
                         {{"n", no}, {"k", kaynak}, {"h", hedef}, {"t", tarih}, {"o", onay}, {"s", silindi}});
        dm->DbWrite.exec(
            QStringLiteral("insert into sss_hr_det%1 (hareketno, sirano, stokkod, miktar) values (:n, 1, 'X', 3)").arg(t),
            {{"n", no}});
    }
    static QList<qint64> numaralar(const QList<NakilOnaySatiri>& l)
    {
        QList<qint64> r;
        // Packs type and number into one figure, so that order and type are checked together: a
        // plain transfer 1 becomes 1001, a priced transfer 5 becomes 2005. This works while the
        // numbers stay below 1000.
        for (const NakilOnaySatiri& s : l)
            r << s.tip * 1000 + s.hareketNo;
        return r;
    }
};

TEST_F(NakilOnayTest, YalnizKullanicininDepolarinaCanliNakillerListelenirOnaylanir)
{
    const QDate bugun = QDate::currentDate();
    nakil("nakil", 1, "D1", "D3", 0, bugun.addYears(-1));   // pending of any date
    nakil("nakil", 2, "D3", "D1", 0, bugun);                // out of D3: not U's
    nakil("nakil", 3, "D1", "D3", 0, bugun, 1);             // deleted
    nakil("nakil", 4, "D2", "D3", 1, bugun);                // approved
    nakil("nakilfiyatli", 5, "D1", "D3", 0, bugun);
    nakil("nakil", 6, "D2", "D3", 0, bugun);

    NakilOnayService sv(*dm);
    // Pending transfers ignore the date range, which is why the one from a year ago is listed;
    // approved ones are filtered by it.
    const QList<NakilOnaySatiri> bekleyen = sv.liste(false, bugun, bugun);
    EXPECT_EQ(numaralar(bekleyen), (QList<qint64>{1001, 1006, 2005}));
    EXPECT_DOUBLE_EQ(bekleyen.at(0).miktar, 3);
    EXPECT_EQ(numaralar(sv.liste(true, bugun, bugun)), QList<qint64>{1004});
    EXPECT_TRUE(sv.liste(true, bugun.addDays(1), bugun.addDays(2)).isEmpty());

    // another user deletes 6 after U listed it: U's save skips it and says so
    exec("update sss_hr_basnakil set silindi=1 where hareketno=6");
    // The list still holds 6, so one of three rows is skipped and the other two are approved all
    // the same.
    EXPECT_EQ(sv.kaydet(bekleyen, false), 1);
    EXPECT_EQ(scalar("select onay from sss_hr_basnakil where hareketno=1").toInt(), 1);
    EXPECT_EQ(scalar("select onay from sss_hr_basnakil where hareketno=6").toInt(), 0);
    EXPECT_EQ(scalar("select onay from sss_hr_basnakilfiyatli where hareketno=5").toInt(), 1);
    ASSERT_EQ(sv.satirlar(1, 1).size(), 1);
    EXPECT_EQ(sv.satirlar(1, 1).at(0).stokKod, QStringLiteral("X"));
    EXPECT_DOUBLE_EQ(sv.satirlar(2, 5).at(0).miktar, 3);
    EXPECT_TRUE(sv.liste(false, bugun, bugun).isEmpty());

    // taking approval back; nothing ticked changes nothing
    EXPECT_EQ(sv.kaydet({}, true), 0);
    // Approved and dated today are 4 and 5. Transfer 1 is approved too but a year old, so it isn't
    // in this list, keeps its approval and is missing from the pending ones below.
    EXPECT_EQ(sv.kaydet(sv.liste(true, bugun, bugun), true), 0);
    EXPECT_EQ(numaralar(sv.liste(false, bugun, bugun)), (QList<qint64>{1004, 2005}));
}

TEST_F(NakilOnayTest, TarihSecenekleri)
{
    // A day in January makes the 30-day range cross the year: 20 days back is 31 December, 10 more
    // is the 21st.
    const QDate ocak(2027, 1, 20);
    EXPECT_EQ(NakilOnayService::sonAy(ocak), std::make_pair(QDate(2027, 1, 1), ocak));
    EXPECT_EQ(NakilOnayService::sonGun(0, ocak), std::make_pair(ocak, ocak));
    EXPECT_EQ(NakilOnayService::sonGun(30, ocak).first, QDate(2026, 12, 21));
}

TEST_F(NakilOnayTest, EkranIsaretlenenleriOnaylarAtlananlariSoyler)
{
    const QDate bugun = QDate::currentDate();
    nakil("nakil", 1, "D1", "D3", 0, bugun);
    nakil("nakil", 2, "D2", "D3", 0, bugun);
    DialogScript d;
    TFNakilOnay f;
    f.show();
    ASSERT_EQ(f.mt->rowCount(), 2);
    TFNakilOnayDetay detay;
    // Type and number together name the transfer, and both must be set before show() reads its
    // lines.
    detay.Tip = 1;
    detay.HareketNo = 2;
    detay.show();
    ASSERT_EQ(detay.mt->rowCount(), 1);
    EXPECT_EQ(detay.mt->value(0, QStringLiteral("Unvan")).toString(), QStringLiteral("Kazak Lacivert M"));
    // nothing ticked: nothing changes, the list is filled again
    f.BtnKaydetClick();
    EXPECT_TRUE(d.shown().isEmpty());
    EXPECT_EQ(f.mt->rowCount(), 2);

    exec("update sss_hr_basnakil set silindi=1 where hareketno=2");
    // Both lines are ticked while transfer 2 is already deleted in the table. Its row is reported
    // as skipped, transfer 1 is approved, and the refilled list is empty.
    f.mt->setValue(0, QStringLiteral("Onay"), true);
    f.mt->setValue(1, QStringLiteral("Onay"), true);
    f.BtnKaydetClick();
    EXPECT_EQ(d.shown(), QStringList{QStringLiteral("1 Kayıt Silindiği ya da Değiştiği İçin Güncellenmedi.")});
    EXPECT_EQ(scalar("select onay from sss_hr_basnakil where hareketno=1").toInt(), 1);
    EXPECT_EQ(f.mt->rowCount(), 0);

    // Choosing the option moves the start date to the first of the month at once; ticking the
    // approved box then refills the list without another click, with transfer 1 in it.
    f.rbSonAy->setChecked(true);
    EXPECT_EQ(f.DTarih1->text(), QDate(bugun.year(), bugun.month(), 1).toString(QStringLiteral("dd.MM.yyyy")));
    f.cbOnaylananlar->setChecked(true);
    EXPECT_EQ(f.mt->rowCount(), 1);
}

} // namespace
