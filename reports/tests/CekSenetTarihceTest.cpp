// The cheque and note histories: every live document that touched a serial once, in document
// order with its kind's title, through the main menus' routine; the source-account rights.
#include "platform/Dialogs.h"
#include "platform/MemTable.h"
#include "reports/CekSenetTarihce.h"
#include "reports/tests/RaporFixture.h"
#include "shell/GizliRapor.h"
#include "shell/Screens.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

using namespace talvo;
using namespace talvo::testing;

namespace {

// Writes cheque documents and position rows by hand and checks which of them a serial's history
// lists, under which titles and in which order. A history needs both parts: bordro() gives the
// document its kind and date, konum() puts the serial on it. The first test asks the service
// directly and then goes through belgeTarihcesi(), which needs the screen registered and ends in
// the inherited preview. The second covers the limits: kind codes past the last title, and a user
// without rights on the source account.
class CekSenetTarihceTest : public RaporFixture {
protected:
    // Takes back the registration made in the first test, before the base class tears down what it
    // set up. It also runs after the second test, which registers nothing.
    void TearDown() override
    {
        Screens::remove(QStringLiteral("TFCekTarihce"));
        RaporFixture::TearDown();
    }
    // The table and the name of its kind column go into the SQL text because identifiers can't be
    // bound as parameters; the values are bound. The date is 1 June 2025 plus the number, so
    // number order and date order agree.
    void bordro(qint64 no, int tip, const char* geldigi, const char* gittigi, int silindi = 0, bool cek = true)
    {
        dm->DbWrite.exec(QStringLiteral("insert into %1 (bordrono, tarih, %2, silindi, drm, parabirimi, karsiliksiz, "
                                        "geldigikartno, gittigikartno) values (:n, :t, :tip, :s, '1', 'TL', '0', :g, :h)")
                             .arg(cek ? QStringLiteral("om_hr_bascek") : QStringLiteral("om_hr_bassenet"),
                                  cek ? QStringLiteral("cektip") : QStringLiteral("senettip")),
                         {{QStringLiteral("n"), no},
                          {QStringLiteral("t"), QDate(2025, 6, 1).addDays(int(no))},
                          {QStringLiteral("tip"), tip},
                          {QStringLiteral("s"), silindi},
                          {QStringLiteral("g"), QLatin1String(geldigi)},
                          {QStringLiteral("h"), QLatin1String(gittigi)}});
    }
    // A position row of bordro `no`; `kolon` names the movement column set to `sonraki`.
    void konum(qint64 no, const char* belge, int sondurum, const char* kolon = nullptr, qint64 sonraki = 0, bool cek = true)
    {
        QVariantMap b{{QStringLiteral("n"), no},
                      {QStringLiteral("b"), QLatin1String(belge)},
                      {QStringLiteral("v"), QDate(2025, 9, 1)},
                      {QStringLiteral("s"), sondurum}};
        // The movement column, its placeholder and its value appear together or not at all, so the
        // statement has no placeholder without a value.
        if (kolon)
            b.insert(QStringLiteral("k"), sonraki);
        dm->DbWrite.exec(QStringLiteral("insert into %1 (bordrono, sirano, belgeno, tutar, vade, sondurum, kesideci%2) "
                                        "values (:n, 1, :b, 250, :v, :s, 'Ayşe Kaya'%3)")
                             .arg(cek ? QStringLiteral("om_hr_detcekgiris") : QStringLiteral("om_hr_detsenetgiris"),
                                  kolon ? QStringLiteral(", ") + QLatin1String(kolon) : QString(),
                                  kolon ? QStringLiteral(", :k") : QString()),
                         b);
    }
};

TEST_F(CekSenetTarihceTest, TheMenuRoutinePrintsEveryLiveDocumentOfTheSerialOnce)
{
    bordro(20, 0, "M010", "101.01.00001");
    // The temporary byte array from toLatin1() lives until the end of this statement, so the
    // pointer stays valid for the whole call.
    bordro(22, 5, "101.01.00001", kBanka1.toLatin1().constData());
    bordro(23, 1, "101.01.00001", "S020", 1);   // deleted
    bordro(25, 6, kBanka1.toLatin1().constData(), kBanka1.toLatin1().constData());
    // M1 travels 20, 22, 25: the receipt points to the document that gave it to the bank, and that
    // one to the collection. Only the last row has sondurum 1. The rows go in out of order, with
    // 23 before 22, so the expected list can't come from insertion order.
    konum(20, "M1", 0, "bankayavermebordrono", 22);
    konum(23, "M1", 0);
    konum(22, "M1", 0, "bankatahsilbordrono", 25);
    konum(25, "M1", 1);
    bordro(30, 0, "M010", "101.01.00001");
    konum(30, "M2", 1);

    TFCekTarihce t;
    t.cb_BelgeNo->setChecked(true);
    t.EdtBelgeNo->setText(QStringLiteral("M1"));
    ASSERT_TRUE(CekSenetTarihceService(*dm, true).topla(t.filtre(), t.mt, {}));
    QStringList satirlar;
    for (int r = 0; r < t.mt.rowCount(); ++r)
        satirlar << t.mt.value(r, QStringLiteral("BordroNo")).toString() + u' ' + t.mt.value(r, QStringLiteral("CekTipUnvan")).toString();
    // Document 23 also carries M1 but is deleted, so it is skipped without breaking the list.
    EXPECT_EQ(satirlar, (QStringList{"20 Çek Alım Bordrosu", "22 Çek Bankaya Verme Bordrosu", "25 Çek Banka Tahsil Bordrosu"}));

    // the routine of the main menus: one serial, straight into the preview
    Screens::add<TFCekTarihce>(QStringLiteral("TFCekTarihce"));
    // Only the kind and the serial are passed, so the routine must set the filter itself. M2
    // belongs to a live document and would reach the page if the serial were ignored.
    belgeTarihcesi(TarihceTuru::Cek, QStringLiteral("M1"));
    ASSERT_EQ(onizleme, 1);
    EXPECT_TRUE(sayfa.contains(QStringLiteral("ÇEK TARİHÇE")));
    EXPECT_TRUE(sayfa.contains(QStringLiteral("Çek Banka Tahsil Bordrosu")));
    // This is the title of kind 1, which only the deleted document 23 has.
    EXPECT_FALSE(sayfa.contains(QStringLiteral("Çek Ciro Bordrosu")));
    EXPECT_FALSE(sayfa.contains(QStringLiteral("M2")));
}

TEST_F(CekSenetTarihceTest, KindTitlesAndTheSourceAccountRights)
{
    // The tables of titles differ in length: cheques end at kind 9 and notes at 8. The next code
    // gives an empty string, not an error.
    EXPECT_EQ(tarihceTipUnvani(true, 9), QStringLiteral("Çek Kesim Bordrosu"));
    EXPECT_EQ(tarihceTipUnvani(true, 10), QString());
    EXPECT_EQ(tarihceTipUnvani(false, 8), QStringLiteral("Senet Cariden İade Bordrosu"));
    EXPECT_EQ(tarihceTipUnvani(false, 9), QString());

    exec("insert into om_kr_mskart (kebir, kartno, unvan) values ('120', '010', 'MODA')");
    bordro(20, 0, "M010", "101.01.00001");
    konum(20, "M1", 1);
    // No account rights are granted in this test, so M010 is out of reach for this user.
    kisitliKullanici({174220});
    DialogScript script;
    TFCekTarihce t;
    t.cb_AlindigiCari->setChecked(true);
    t.EdtAlindigiCari->setText(QStringLiteral("M010"));
    // The refusal comes while the filter is being built, before topla() is called, so a caller of
    // filtre() must be ready for the exception.
    EXPECT_THROW(t.filtre(), GirdiHatasi);
    // unticked, the rows of accounts outside the rights stay out all the same
    t.cb_AlindigiCari->setChecked(false);
    // topla() still returns true: finding nothing is a valid result, not a failure.
    ASSERT_TRUE(CekSenetTarihceService(*dm, true).topla(t.filtre(), t.mt, {}));
    EXPECT_EQ(t.mt.rowCount(), 0);
}

} // namespace
