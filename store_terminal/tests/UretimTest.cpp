// The terminal's production documents: the open work-order line picker's list and hand-over,
// the station movement's save and change with their bookings on the source lines, and the
// goods receipt from production.
#include "platform/Database.h"
#include "core/DegisiklikDenetimi.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/IniFile.h"
#include "shell/BaseForm.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "platform/report/Report.h"
#include "stock/movements/StokBelgesi.h"
#include "store_terminal/BelgeAilesi.h"
#include "store_terminal/Istasyon.h"
#include "store_terminal/IstasyonBelgesi.h"
#include "store_terminal/IstasyonSecim.h"
#include "store_terminal/TerminalBelgesi.h"
#include "store_terminal/UretimSecimi.h"
#include "store_terminal/UretimdenMalGiris.h"
#include "store_terminal/tests/BelgeVerisi.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QToolButton>

using namespace kaspo;
using namespace kaspo::testing;

namespace {

const QString kStok = QStringLiteral("URT-S");
// Keys of station lines are "I-", the movement number padded to 8 digits and the line number
// padded to 4. A line stores its own key in kaynakhareketno and the key of the line it took from
// in okaynakhareketno, and the bookings find the source line through the latter.
const QString kKaynak60 = QStringLiteral("I-00000060-0001");
const QString kKaynak61 = QStringLiteral("I-00000061-0001");

// Stock S of kind K on route A (1), B (2), C (3); live order 31 with line 4 of 20, 6 passed
// on; movement 60 at A (F1) with line 1 taken from it, 8 of which 2 passed on and 1 wasted;
// movement 61 at C (F2) with an open line of 3. Warehouse W1 holds kind K, W2 does not.
void uretimVerisiEkle(TerminalKurulumu& k)
{
    // Goes through fromUtf8 because some of the literals hold Turkish letters, such as the İ in
    // "Fason İki".
    const auto yaz = [&](const char* sql) { k.calistir(QString::fromUtf8(sql)); };
    yaz("insert into sss_kr_cins (cinskod, unvan) values ('K', 'Triko')");
    yaz("insert into sss_kr_cins (cinskod, unvan) values ('L', 'Dokuma')");
    yaz("insert into sss_kr_stokkart (stokkod, modelkod, unvan, barkod, cinskod, aktif) values "
        "('URT-S', 'URT', 'Triko S', '2000000000999', 'K', 1)");
    yaz("insert into sss_kr_stokistasyon (stokkod, sirano, istasyonkod) values ('URT-S', 1, 'A')");
    yaz("insert into sss_kr_stokistasyon (stokkod, sirano, istasyonkod) values ('URT-S', 2, 'B')");
    yaz("insert into sss_kr_stokistasyon (stokkod, sirano, istasyonkod) values ('URT-S', 3, 'C')");
    // The stations go in as B, A, C, so the list A, B, C that the station screen test expects
    // cannot simply be the insertion order.
    yaz("insert into tek_pr_istasyon (cinskod, istasyon, istasyonno) values ('K', 'B', 2)");
    yaz("insert into tek_pr_istasyon (cinskod, istasyon, istasyonno) values ('K', 'A', 1)");
    yaz("insert into tek_pr_istasyon (cinskod, istasyon, istasyonno) values ('K', 'C', 3)");
    yaz("insert into om_kr_mskart (kebir, kartno, unvan, aktif) values ('320', '0002', 'Fason İki', 1)");
    yaz("insert into sss_kr_paketci (paketcikod, unvan, carino, aktif) values ('F1', 'Fason Bir', 'S0001', 1)");
    yaz("insert into sss_kr_paketci (paketcikod, unvan, carino, aktif) values ('F2', 'Fason İki', 'S0002', 1)");
    // Links both subcontractors to all three stations for kind K. F9, which the station screen
    // test types, has no such row and is turned away there.
    for (const char* ist : {"A", "B", "C"})
        for (const char* f : {"F1", "F2"})
            k.calistir(QStringLiteral("insert into sss_pr_paketcistasyon (cinskod, paketcikod, istasyonkod) values ('K', "
                                      "'%1', '%2')")
                           .arg(QLatin1String(f), QLatin1String(ist)));
    yaz("insert into sss_pr_depocinsleri (depokod, cinskod) values ('W1', 'K')");
    yaz("insert into sss_pr_depocinsleri (depokod, cinskod) values ('W2', 'L')");
    yaz("insert into tek_hr_basuretimemri (uretimemrino, silindi, aciklama) values (31, 0, 'Emir')");
    // miktar is the ordered quantity and bmiktar what has already been passed on, so the picker
    // offers 20 - 6 = 14. Order lines have keys starting with "U-", station lines with "I-".
    yaz("insert into tek_hr_deturetimemri (uretimemrino, sirano, modelkod, stokkod, miktar, bmiktar, kaynakhareketno) "
        "values (31, 4, 'URT', 'URT-S', 20, 6, 'U-00000031-0004')");
    yaz("insert into tek_hr_basistasyonhareket (id, hareketno, stokcinsi, istasyonno, fasoncukod, tarih, silindi, "
        "aciklama, link_faturasistemno, kayit_form) values ('{60}', 60, 'K', 'A', 'F1', current_date, 0, 'A', 0, 0)");
    // What is left on a station line is miktar - bmiktar - firemiktar, here 8 - 2 - 1 = 5.
    // okaynakhareketno names the order line it was taken from, while kokueno and kokuesirano keep
    // the order and line at the root of the chain (31, 4).
    yaz("insert into tek_hr_detistasyonhareket (id, hareketno, sirano, stokkod, modelkod, miktar, bmiktar, firemiktar, "
        "kaynakhareketno, okaynakhareketno, kokueno, kokuesirano) values ('{60}', 60, 1, 'URT-S', 'URT', 8, 2, 1, "
        "'I-00000060-0001', 'U-00000031-0004', 31, 4)");
    // kayit_form 1132300 is the value the station document writes itself when it saves a new
    // movement. Movement 60 carries 0 instead and can be changed as well.
    yaz("insert into tek_hr_basistasyonhareket (id, hareketno, stokcinsi, istasyonno, fasoncukod, tarih, silindi, "
        "aciklama, link_faturasistemno, kayit_form) values ('{61}', 61, 'K', 'C', 'F2', current_date, 0, 'C', 0, 1132300)");
    // Nothing has been taken or wasted here, so all 3 are open. Its source names movement 99,
    // which this function does not insert.
    yaz("insert into tek_hr_detistasyonhareket (id, hareketno, sirano, stokkod, modelkod, miktar, bmiktar, firemiktar, "
        "kaynakhareketno, okaynakhareketno, kokueno, kokuesirano) values ('{61}', 61, 1, 'URT-S', 'URT', 3, 0, 0, "
        "'I-00000061-0001', 'I-00000099-0001', 31, 4)");
    // The counter row holds the last number used: with 70 stored, HareketNoOku answers 71, and the
    // first movement a test saves gets 71.
    yaz("update referanslar set referans = 70 where tabloadi = 'IstasyonHareketNo'");
}

// Fixture for the production tests. The rows are written through kurulum, so the base SetUp has to
// come first; they are in place before ac() runs, and the user name is set on dm after it. That
// name, "ayse", is what a saved movement must show in syskullanici. The helpers read booked
// quantities straight from the tables, so the tests compare stored values and not what a document
// object holds.
class UretimTest : public TerminalTest {
protected:
    void SetUp() override
    {
        TerminalTest::SetUp();
        belgeVerisiEkle(*kurulum);
        uretimVerisiEkle(*kurulum);
        ac();
        dm->glbKullaniciAdi = QStringLiteral("ayse");
    }
    QVariant deger(const QString& sql) { return kurulum->deger(sql); }
    // The quantity later documents have taken from one station line. A booking test reads it
    // before and after a save: movement 60 starts at 2, so a take of 4 must give 6.
    double bmiktar(qint64 no, int sira = 1)
    {
        return deger(QStringLiteral("select bmiktar from tek_hr_detistasyonhareket where hareketno=%1 and sirano=%2")
                         .arg(no)
                         .arg(sira))
            .toDouble();
    }
    // Order 31 has a single line in the test data, so no line number is needed in the condition.
    double emirBmiktar() { return deger(QStringLiteral("select bmiktar from tek_hr_deturetimemri where uretimemrino=31")).toDouble(); }
    // A movement of kind K by F1, dated today, that passes the header checks as it stands. Its
    // number is left unset, since a save as new draws it from the counter.
    static IstasyonBelgesiVerisi hareket(const QString& istasyon, QList<IstasyonBelgeSatiri> satirlar)
    {
        IstasyonBelgesiVerisi h;
        h.cinsKod = QStringLiteral("K");
        h.istasyonNo = istasyon;
        h.fasoncuKod = QStringLiteral("F1");
        h.tarih = TDm::GetSqlDate();
        h.satirlar = std::move(satirlar);
        return h;
    }
    static IstasyonBelgeSatiri satir(int sira, double miktar, const QString& kaynak, qint64 uId = 31, int uSira = 4)
    {
        IstasyonBelgeSatiri s;
        s.siraNo = sira;
        s.stokKod = kStok;
        s.modelKod = QStringLiteral("URT");
        s.miktar = miktar;
        s.oKaynakHareketNo = kaynak;
        s.uId = uId;
        s.uSiraNo = uSira;
        s.pb = QStringLiteral("TL");
        return s;
    }
};

} // namespace

// Each station is offered the orders whose route starts there and the open lines of the station
// before it; the receipt the last station's lines of the kinds its warehouse holds.
TEST_F(UretimTest, ThePickerListsTheOpenWorkOfTheStationBefore)
{
    // One picker call and what it must return: the first three fields are the filter, the list
    // holds the expected rows in order.
    struct Durum {
        const char* cins;
        const char* istasyon;
        const char* depo;
        QList<std::tuple<const char*, const char*, const char*, double>> satirlar;   // Ist., Fasoncu, key, Mev.Mik.
    };
    const QList<Durum> durumlar{
        {"K", "A", "", {{"Uretim Emri", "YONETIM", "U-00000031-0004", 14}}},
        {"K", "B", "", {{"A", "F1", "I-00000060-0001", 5}}},
        {"K", "C", "", {}},   // B has no movement yet
        {"L", "B", "", {}},
        {"", "UMG", "W1", {{"C", "F2", "I-00000061-0001", 3}}},
        {"", "UMG", "W2", {}},
        {"", "UMG", "", {}},
    };
    for (const Durum& d : durumlar) {
        const QList<UretimSecimSatiri> l = UretimSecimi(*dm).liste(
            {QLatin1String(d.cins), QLatin1String(d.istasyon), QLatin1String(d.depo), QString()});
        const QString ad = QStringLiteral("%1/%2/%3").arg(QLatin1String(d.cins), QLatin1String(d.istasyon), QLatin1String(d.depo));
        // A wrong row count has to end the test here, because the loop below indexes the expected
        // rows by the position in the returned list.
        ASSERT_EQ(l.size(), d.satirlar.size()) << ad.toStdString();
        for (int i = 0; i < l.size(); ++i) {
            const auto& [ist, fason, anahtar, mevcut] = d.satirlar.at(i);
            EXPECT_EQ(l[i].istasyonNo, QLatin1String(ist)) << ad.toStdString();
            EXPECT_EQ(l[i].fasoncuKod, QLatin1String(fason)) << ad.toStdString();
            EXPECT_EQ(l[i].kaynakHareketNo, QLatin1String(anahtar)) << ad.toStdString();
            EXPECT_DOUBLE_EQ(l[i].mevcutMiktar, mevcut) << ad.toStdString();
            // The article, barcode and root order are the same for every expected row, whether it
            // comes from the order or from a station line, so they are not part of the table.
            EXPECT_EQ(l[i].stokKod, kStok);
            EXPECT_EQ(l[i].barkodNo, QStringLiteral("2000000000999"));
            EXPECT_EQ(l[i].kokuENo, 31);
            EXPECT_EQ(l[i].kokuESiraNo, 4);
        }
    }
    // a route naming B twice counts its first step: A stays the station before it
    kurulum->calistir(QStringLiteral("insert into sss_kr_stokistasyon (stokkod, sirano, istasyonkod) values ('URT-S', 4, 'B')"));
    const QList<UretimSecimSatiri> l = UretimSecimi(*dm).liste({QStringLiteral("K"), QStringLiteral("B"), {}, {}});
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].kaynakHareketNo, kKaynak60);
    // ... and the last station is the highest step: 61 at C no longer finishes the route
    EXPECT_TRUE(UretimSecimi(*dm).liste({{}, QStringLiteral("UMG"), QStringLiteral("W1"), {}}).isEmpty());
}

// A new movement books each line on its source in its own transaction; a change gives the
// stored quantities back and books the new ones; a failed change writes nothing.
TEST_F(UretimTest, TheMovementBooksItsLinesOnTheirSources)
{
    IstasyonBelgesi belge(*dm);
    // a typed line without a source books nothing and keeps its 0
    IstasyonBelgeSatiri elle = satir(2, 0, QString(), 0, 0);
    IstasyonBelgesiVerisi h = hareket(QStringLiteral("B"), {satir(1, 4, kKaynak60), elle});
    // The second argument says whether the movement is new: true draws a number from the counter
    // and inserts, false changes the stored movement with the number the data carries.
    const qint64 no = belge.kaydet(h, true);
    EXPECT_EQ(no, 71);
    EXPECT_EQ(dm->HareketNoOku(IstasyonBelgesi::kSayac), QStringLiteral("72"));
    EXPECT_DOUBLE_EQ(bmiktar(60), 6);
    EXPECT_DOUBLE_EQ(emirBmiktar(), 6) << "the order line is A's source, not B's";
    const auto kayit = [&](const char* kolon, int sira = 1) {
        return deger(QStringLiteral("select %1 from tek_hr_detistasyonhareket where hareketno=%2 and sirano=%3")
                         .arg(QLatin1String(kolon))
                         .arg(no)
                         .arg(sira));
    };
    // The line's own key is built from the new number and its line number, so stations further on
    // can take from it in turn. The typed line gets a key too, although it has no source.
    EXPECT_EQ(kayit("kaynakhareketno").toString(), QStringLiteral("I-00000071-0001"));
    EXPECT_EQ(kayit("okaynakhareketno").toString(), kKaynak60);
    EXPECT_EQ(kayit("kokueno").toLongLong(), 31);
    EXPECT_EQ(kayit("kokuesirano").toInt(), 4);
    EXPECT_DOUBLE_EQ(kayit("bmiktar").toDouble(), 0);
    EXPECT_EQ(kayit("kaynakhareketno", 2).toString(), QStringLiteral("I-00000071-0002"));
    EXPECT_DOUBLE_EQ(kayit("miktar", 2).toDouble(), 0);
    EXPECT_EQ(deger(QStringLiteral("select kayit_form from tek_hr_basistasyonhareket where hareketno=71")).toInt(), 1132300);

    // changed to 3: the source gives back 4 and takes 3; a later station's take stays with the line
    kurulum->calistir(QStringLiteral("update tek_hr_detistasyonhareket set bmiktar=1 where hareketno=71 and sirano=1"));
    std::optional<IstasyonBelgesiVerisi> y = belge.oku(no);
    ASSERT_TRUE(y);
    y->satirlar[0].miktar = 3;
    y->satirlar[0].bMiktar = 0;   // what the form holds never overwrites the stored take
    // The source goes from 6 back to 2 and then takes the new 3, so it ends at 5. Booking only the
    // new quantity would give 9.
    belge.kaydet(*y, false);
    EXPECT_DOUBLE_EQ(bmiktar(60), 5);
    EXPECT_DOUBLE_EQ(bmiktar(71), 1);
    EXPECT_EQ(deger(QStringLiteral("select syskullanici from tek_hr_basistasyonhareket where hareketno=71")).toString(),
              QStringLiteral("ayse"));

    // an error after the give-back (a source that names no line) leaves everything as it was
    y = belge.oku(no);
    const qint64 degisiklik = y->degisiklikNo;
    // The fault sits on the second line while the first has a valid new quantity. Were the work
    // before the error kept, the source would read 5 - 3 = 2 after the give-back, or 3 once the
    // new 1 was booked as well.
    y->satirlar[1].oKaynakHareketNo = QStringLiteral("I-00009999-0001");
    y->satirlar[0].miktar = 1;
    EXPECT_THROW(belge.kaydet(*y, false), talvo::Error);
    EXPECT_DOUBLE_EQ(bmiktar(60), 5);
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("select miktar from tek_hr_detistasyonhareket where hareketno=71 and sirano=1")).toDouble(), 3);
    EXPECT_EQ(belge.oku(no)->degisiklikNo, degisiklik);
    // The failed save must also close its transaction, not only undo its rows, or the next write
    // on this connection would start inside it.
    EXPECT_FALSE(dm->DbWrite.inTransaction());
}

// A change cannot remove a line later documents took from, nor touch a movement invoiced or
// deleted since it was loaded; the main program's movements are read only here.
TEST_F(UretimTest, AChangeIsRefusedByWhatHappenedToTheMovement)
{
    IstasyonBelgesi belge(*dm);
    std::optional<IstasyonBelgesiVerisi> h60 = belge.oku(60);
    ASSERT_TRUE(h60);
    // An empty text means the movement may be changed; otherwise the text is the reason for
    // refusing.
    EXPECT_TRUE(belge.degistirmeRed(*h60).isEmpty());
    h60->satirlar.clear();
    h60->satirlar << satir(2, 1, QString(), 0, 0);
    try {
        belge.kaydet(*h60, false);
        ADD_FAILURE() << "a line with a take was removed";
    } catch (const talvo::StokRed& r) {
        EXPECT_EQ(r.message(), QStringLiteral("1 Numaralı Satır Sonraki İstasyonlarda İşlem Görmüş! Silinemez!"));
    }
    EXPECT_DOUBLE_EQ(emirBmiktar(), 6);
    EXPECT_EQ(deger(QStringLiteral("select count(*) from tek_hr_detistasyonhareket where hareketno=60")).toInt(), 1);

    struct Durum {
        const char* baska;   // what another workstation did meanwhile
        QString mesaj;
    };
    // The two states have texts of their own: one for a movement that was invoiced, one for a
    // movement that was deleted after loading.
    const QList<Durum> durumlar{
        {"update tek_hr_basistasyonhareket set link_faturasistemno=9 where hareketno=61", IstasyonBelgesi::kFaturali},
        {"update tek_hr_basistasyonhareket set silindi=1 where hareketno=61", talvo::kBelgeSilindi},
    };
    for (const Durum& d : durumlar) {
        // Clears both marks, since the first case leaves the movement invoiced and would otherwise
        // decide the second one too.
        kurulum->calistir(QStringLiteral("update tek_hr_basistasyonhareket set link_faturasistemno=0, silindi=0 where hareketno=61"));
        std::optional<IstasyonBelgesiVerisi> h = belge.oku(61);
        ASSERT_TRUE(h);
        // Runs after the load, so the record in h still shows a movement that may be changed. The
        // save can only refuse by looking at the stored row again.
        kurulum->calistir(QLatin1String(d.baska));
        h->satirlar[0].miktar = 2;
        // The same record is saved twice: a refused save must not refresh it in a way that lets
        // the next attempt through.
        for (int deneme = 0; deneme < 2; ++deneme) {   // and stays refused
            try {
                belge.kaydet(*h, false);
                ADD_FAILURE() << d.baska;
            } catch (const talvo::StokRed& r) {
                EXPECT_EQ(r.message(), d.mesaj) << d.baska;
            }
        }
        EXPECT_DOUBLE_EQ(deger(QStringLiteral("select miktar from tek_hr_detistasyonhareket where hareketno=61")).toDouble(), 3);
    }
    for (const int yazan : {132500, 132300}) {
        // Only the copy's kayitForm is changed; the stored row of 60 still holds 0. The check
        // therefore goes by the record it is given, and no save is needed to try it.
        IstasyonBelgesiVerisi ana = *h60;
        ana.kayitForm = yazan;
        EXPECT_FALSE(belge.degistirmeRed(ana).isEmpty()) << yazan;
    }
    kurulum->calistir(QStringLiteral("update tek_hr_basistasyonhareket set link_faturasistemno=0, silindi=0 where hareketno=61"));
    // Here the invoice is already linked when the movement is loaded, so degistirmeRed itself
    // refuses, with kFaturaliDegismez. When the link appears after loading, kaydet refuses with
    // kFaturali, as in the cases above.
    kurulum->calistir(QStringLiteral("update tek_hr_basistasyonhareket set link_faturasistemno=4 where hareketno=60"));
    EXPECT_EQ(belge.degistirmeRed(*belge.oku(60)), IstasyonBelgesi::kFaturaliDegismez);
}

// Negative quantities and a missing header field stop the save before anything is written, in
// the screen's order; an account outside the user's supplier cards too.
TEST_F(UretimTest, TheMovementsChecksComeInOrder)
{
    IstasyonBelgesi belge(*dm);
    struct Durum {
        std::function<void(IstasyonBelgesiVerisi&)> bozan;
        const char* mesaj;
    };
    // The first three cases break two things at once and expect the message of the earlier check,
    // which fixes the order as lines, station, subcontractor, kind. With both station and
    // subcontractor empty, for example, the station is named. The remaining cases break one thing
    // each.
    const QList<Durum> durumlar{
        {[](IstasyonBelgesiVerisi& h) { h.satirlar.clear(); h.istasyonNo.clear(); }, "Ürün Eklemeden İşleme Devam Edemezsiniz"},
        {[](IstasyonBelgesiVerisi& h) { h.istasyonNo.clear(); h.fasoncuKod.clear(); }, "İstasyon Alanı Boş Olamaz"},
        {[](IstasyonBelgesiVerisi& h) { h.fasoncuKod.clear(); h.cinsKod.clear(); }, "Fasoncu Alanı Boş Olamaz"},
        {[](IstasyonBelgesiVerisi& h) { h.cinsKod.clear(); }, "Cins Alanı Boş Olamaz"},
        {[](IstasyonBelgesiVerisi& h) { h.satirlar[0].miktar = -2; }, "Miktar Alanı 0 dan Küçük Olamaz!"},
        {[](IstasyonBelgesiVerisi& h) { h.satirlar[0].stokKod = QStringLiteral("YOK"); }, "StokKod Girişi Zorunludur!"},
        {[](IstasyonBelgesiVerisi& h) { h.cariNo = QStringLiteral("S0001"); }, "CariNo Bulunamadı!"},
    };
    // mehmet's supplier cards: S0002 only
    kurulum->calistir(QStringLiteral(
        "insert into kartyetkileri (kullaniciadi, tip, kartno, yetki) values ('mehmet', 'SATICI', 'S0002', 1)"));
    // Replaces the "ayse" set in SetUp. This user has a supplier card for S0002 only, so the last
    // case's account S0001 is not found for him.
    dm->glbKullaniciAdi = QStringLiteral("mehmet");
    for (const Durum& d : durumlar) {
        // Built afresh for each case, so what one case breaks does not carry over into the next.
        IstasyonBelgesiVerisi h = hareket(QStringLiteral("B"), {satir(1, 4, kKaynak60)});
        d.bozan(h);
        try {
            belge.kaydet(h, true);
            ADD_FAILURE() << d.mesaj;
        } catch (const talvo::StokRed& r) {
            EXPECT_EQ(r.message(), QString::fromUtf8(d.mesaj));
        }
    }
    EXPECT_DOUBLE_EQ(bmiktar(60), 2);
    EXPECT_EQ(dm->HareketNoOku(IstasyonBelgesi::kSayac), QStringLiteral("71"));
}

// The receipt keys its lines "M-...", books each production line on its station line and
// keeps the subcontractor and account it was given; an error after the first booking leaves no
// receipt, no booking and the counter as it was.
TEST_F(UretimTest, TheReceiptBooksItsLinesOnTheLastStation)
{
    // A second movement at the last station, done by F1, whose line below has 5 with 1 taken. It
    // gives the receipt two sources from different subcontractors.
    kurulum->calistir(QStringLiteral(
        "insert into tek_hr_basistasyonhareket (id, hareketno, stokcinsi, istasyonno, fasoncukod, silindi) values "
        "('{62}', 62, 'K', 'C', 'F1', 0)"));
    kurulum->calistir(QStringLiteral(
        "insert into tek_hr_detistasyonhareket (id, hareketno, sirano, stokkod, miktar, bmiktar, firemiktar, "
        "kaynakhareketno) values ('{62}', 62, 1, 'URT-S', 5, 1, 0, 'I-00000062-0001')"));
    const TerminalBelgeTuru* tur = terminalBelgeTuru(QStringLiteral("kaspo::TFUretimdenMalGiris"));
    ASSERT_TRUE(tur);
    TerminalBelgesi belge(*dm, *tur);
    // Hides the fixture's helper of the same name, which builds station lines. A receipt line
    // carries its source and root order in ek, under the names of the columns they are stored in.
    const auto satir = [](int sira, double miktar, const QString& kaynak) {
        talvo::StokSatiri s;
        s.siraNo = sira;
        s.stokKod = kStok;
        s.barkodNo = QStringLiteral("2000000000999");
        s.miktar = miktar;
        s.ek.insert(QStringLiteral("okaynakhareketno"), kaynak);
        s.ek.insert(QStringLiteral("kokueno"), 31);
        s.ek.insert(QStringLiteral("kokuesirano"), 4);
        return s;
    };
    // The header extras name F2 and S0002 although the first line comes from F1's movement 62. The
    // check on the saved header shows that they are stored as given and not worked out from the
    // lines.
    const auto fis = [&](QList<talvo::StokSatiri> satirlar) {
        talvo::StokBelgesi b;
        b.depoKod = QStringLiteral("W1");
        b.ekBaslik.insert(QStringLiteral("carino"), QStringLiteral("S0002"));
        b.ekBaslik.insert(QStringLiteral("paketcikod"), QStringLiteral("F2"));
        b.satirlar = std::move(satirlar);
        return b;
    };
    // Read before any save: the failed receipt must leave it as it is, and the good one must get
    // exactly this number.
    const QString sayac = dm->HareketNoOku(QStringLiteral("UretimdenMalGirisHareketNo"));
    const QString tarih = talvo::fmt::dateToStr(TDm::GetSqlDate());

    // The first line is valid and would raise 62 from 1 to 3; the second names a line that does
    // not exist. The error thus comes after a booking has been made, and that booking has to be
    // undone.
    talvo::StokBelgesi bozuk = fis({satir(1, 2, QStringLiteral("I-00000062-0001")), satir(2, 1, QStringLiteral("I-00000098-0001"))});
    EXPECT_THROW(belge.kaydet(bozuk, true, tarih, QStringLiteral("10:00:00")), talvo::Error);
    EXPECT_DOUBLE_EQ(bmiktar(62), 1);
    EXPECT_EQ(dm->HareketNoOku(QStringLiteral("UretimdenMalGirisHareketNo")), sayac);
    EXPECT_EQ(deger(QStringLiteral("select count(*) from sss_hr_basuretimdenmalgiris")).toInt(), 0);

    talvo::StokBelgesi b = fis({satir(1, 2, QStringLiteral("I-00000062-0001")), satir(2, 3, kKaynak61)});
    const qint64 no = belge.kaydet(b, true, tarih, QStringLiteral("10:00:00"));
    EXPECT_EQ(QString::number(no), sayac);
    // 62 goes from 1 to 1 + 2 = 3, and 61 from 0 to 3, which uses up all it had.
    EXPECT_DOUBLE_EQ(bmiktar(62), 3);
    EXPECT_DOUBLE_EQ(bmiktar(61), 3);
    // The number padded with zeros to 8 digits, as it stands inside the line keys.
    const QString n8 = QStringLiteral("%1").arg(no, 8, 10, QLatin1Char('0'));
    talvo::SqlQuery q = dm->DbBaglanti.query(QStringLiteral(
        "select kaynakhareketno, okaynakhareketno, kokueno, kokuesirano from sss_hr_deturetimdenmalgiris where "
        "hareketno=:no order by sirano"));
    q.bind(QStringLiteral("no"), no).exec();
    QStringList anahtarlar, kaynaklar;
    while (q.next()) {
        anahtarlar << q.value(0).toString();
        kaynaklar << q.value(1).toString();
        EXPECT_EQ(q.value(2).toLongLong(), 31);
        EXPECT_EQ(q.value(3).toInt(), 4);
    }
    EXPECT_EQ(anahtarlar, (QStringList{QStringLiteral("M-%1-0001").arg(n8), QStringLiteral("M-%1-0002").arg(n8)}));
    EXPECT_EQ(kaynaklar, (QStringList{QStringLiteral("I-00000062-0001"), kKaynak61}));
    EXPECT_EQ(deger(QStringLiteral("select paketcikod || '/' || carino || '/' || kayit_form from sss_hr_basuretimdenmalgiris "
                                   "where hareketno=%1").arg(no))
                  .toString(),
              QStringLiteral("F2/S0002/1152200"));

    // the slip: "UMG<number>.pdf" in the PDF folder, the lines with their names and the total
    QTemporaryDir klasor;
    dm->DosyaYolu = klasor.path();
    QDir().mkpath(dm->ExeYolu + QStringLiteral("Rapor"));
    // QFile::copy does not overwrite an existing file, so a template already there would make the
    // copy fail. The folder is created first for the same reason: copy does not create it.
    QFile::remove(belge.sablonYolu());
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/Rapor/uretimdenmalgiris.trp"),
                            belge.sablonYolu()));
    EXPECT_EQ(belge.yazdir(no, QStringLiteral("W1")), QDir(klasor.path()).filePath(QStringLiteral("UMG%1.pdf").arg(no)));
    // yazdir only hands back the path of the PDF, so the same template is prepared a second time
    // here to read the page's text. The connection and the receipt number must be set before
    // prepare().
    talvo::report::Report r;
    r.load(belge.sablonYolu());
    r.setConnection(&dm->DbBaglanti);
    r.setParam(QStringLiteral("Aktarma"), QStringLiteral("hareketno"), no);
    r.prepare();
    const QString metin = r.pageText(0);
    for (const QString& m : {QStringLiteral("Üretimden Mal Giriş Föyü"), QStringLiteral("Triko S"), QStringLiteral("TOPLAM :"),
                             QStringLiteral("W1")})
        EXPECT_TRUE(metin.contains(m)) << m.toStdString();

    // a quantity of 0 is no receipt line
    talvo::StokBelgesi sifir = fis({satir(1, 0, kKaynak61)});
    try {
        belge.kaydet(sifir, true, tarih, QStringLiteral("10:00:00"));
        ADD_FAILURE() << "a line of 0 was saved";
    } catch (const talvo::StokRed& r) {
        EXPECT_EQ(r.message(), QStringLiteral("Miktar Boş Olamaz!"));
    }
}

// Two terminals saving movements from one source line at once: both succeed, each counts.
TEST_F(UretimTest, TwoTerminalsTakeFromOneSourceAtOnce)
{
    const QString dosya = kurulum->donemYolu(TerminalKurulumu::kOrnek, TerminalKurulumu::yil());
    QProcess terminaller[2];
    const QStringList miktarlar{QStringLiteral("3"), QStringLiteral("4")};
    // start() returns without waiting for the process, so both workers are running before the loop
    // below waits for the first. Each is given the database file, the source key and its own
    // quantity.
    for (int i = 0; i < 2; ++i)
        terminaller[i].start(QStringLiteral(KASPO_DB_WORKER),
                             {dosya, QStringLiteral("istasyon"), kKaynak60, miktarlar[i], kStok, QStringLiteral("K"),
                              QStringLiteral("B"), QStringLiteral("F1")});
    QSet<qint64> numaralar;
    for (QProcess& p : terminaller) {
        ASSERT_TRUE(p.waitForFinished(120000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        numaralar.insert(p.readAllStandardOutput().trimmed().toLongLong());
    }
    // Compared as a set because either terminal may come first. If both had been given the same
    // number, the set would hold a single entry and the test would fail.
    EXPECT_EQ(numaralar, (QSet<qint64>{71, 72}));
    // 2 + 3 + 4 = 9. If one terminal wrote back a total read before the other's booking, 5 or 6
    // would remain. The 7 taken are more than the 5 the picker would show as left, and both saves
    // are still expected to succeed.
    EXPECT_DOUBLE_EQ(bmiktar(60), 9);
}

// The receipt's "ÜretimModülünden": a negative quantity is refused with nothing appended; rows
// the search hides still give lines, in list order; the last row's subcontractor and its
// account go to the receipt, and "Çıkış" keeps them.
TEST_F(UretimTest, TheReceiptTakesLinesFromThePicker)
{
    // A second open line at C, with 5 - 1 = 4 left, done by F1. The picker lists it before 61, so
    // the last row, whose subcontractor the receipt takes over, is F2's.
    kurulum->calistir(QStringLiteral(
        "insert into tek_hr_basistasyonhareket (id, hareketno, stokcinsi, istasyonno, fasoncukod, silindi) values "
        "('{59}', 59, 'K', 'C', 'F1', 0)"));
    kurulum->calistir(QStringLiteral(
        "insert into tek_hr_detistasyonhareket (id, hareketno, sirano, stokkod, miktar, bmiktar, firemiktar, "
        "kaynakhareketno, kokueno, kokuesirano) values ('{59}', 59, 1, 'URT-S', 5, 1, 0, 'I-00000059-0001', 31, 4)"));
    TFUretimdenMalGiris f;
    f.show();
    f.BtnEkleClick();
    f.EdtDepoKod->setText(QStringLiteral("W1"));
    EXPECT_FALSE(f.BtnDegistir->isVisible());
    const int once = f.mtSatis->rowCount();
    QStringList gosterilen;
    // The handler is set up before the action is triggered, because the picker is opened, used and
    // closed within trigger(). An ASSERT in it leaves only the handler, not the test, so the
    // results are checked again after trigger().
    acilinca([&](QWidget* w) {
        auto* s = qobject_cast<TFIstasyonSecimSui*>(w);
        ASSERT_TRUE(s);
        ASSERT_EQ(s->mt->rowCount(), 2);
        EXPECT_TRUE(s->mt->value(0, QStringLiteral("Miktar")).isNull()) << "nothing typed yet";
        EXPECT_EQ(s->cbTip->currentText(), QStringLiteral("BarkodNo"));
        s->mt->setValue(0, QStringLiteral("Miktar"), -2.0);
        s->BtnYazdir->click();
        // Copied while the picker is still open, so that the check after trigger() sees only the
        // messages up to the refused quantity.
        gosterilen = dialogs->shown();
        EXPECT_TRUE(s->isVisible());
        EXPECT_EQ(f.mtSatis->rowCount(), once);
        s->mt->setValue(0, QStringLiteral("Miktar"), 2.0);
        s->mt->setValue(1, QStringLiteral("Miktar"), 3.0);
        s->cbTip->setCurrentIndex(1);
        s->EdDeger->setText(QStringLiteral("%"));   // literal: no stock code holds it
        EXPECT_EQ(s->mt->visibleCount(), 0);
        // Both rows are hidden now but still carry their quantities. The hand-over goes through
        // all rows of the table and not just the visible ones, so both lines reach the receipt.
        s->BtnYazdir->click();
    });
    f.retimden1->trigger();
    EXPECT_EQ(gosterilen, QStringList{QStringLiteral("Miktar Alanı 0 dan Küçük Olamaz!")});
    QStringList kaynaklar;
    for (int r = 0; r < f.mtSatis->rowCount(); ++r)
        kaynaklar << f.mtSatis->value(r, QStringLiteral("OKaynakHareketNo")).toString();
    // Exactly the two picked lines, 59 before 61, with nothing left over from the refused first
    // attempt.
    EXPECT_EQ(kaynaklar, (QStringList{QStringLiteral("I-00000059-0001"), kKaynak61}));
    EXPECT_EQ(f.mtSatis->value(1, QStringLiteral("BarkodNo")).toString(), QStringLiteral("2000000000999"));
    EXPECT_EQ(f.FasonKod, QStringLiteral("F2"));
    EXPECT_EQ(f.FasonCari, QStringLiteral("S0002"));

    acilinca([&](QWidget* w) {
        auto* s = qobject_cast<TFIstasyonSecimSui*>(w);
        ASSERT_TRUE(s);
        // A quantity is typed before leaving with "Çıkış" to show that it is dropped: the receipt
        // stays at two lines and keeps F2 and S0002 from the first visit.
        s->mt->setValue(0, QStringLiteral("Miktar"), 1.0);
        s->BtnCikis->click();
    });
    f.retimden1->trigger();
    EXPECT_EQ(f.mtSatis->rowCount(), 2);
    EXPECT_EQ(f.FasonKod, QStringLiteral("F2"));
    EXPECT_EQ(f.FasonCari, QStringLiteral("S0002"));

    dialogs->clearShown();
    f.BtnKaydetClick();
    EXPECT_TRUE(dialogs->shown().isEmpty()) << dialogs->shown().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    // The receipt books what the picker handed over: 59 goes from 1 to 1 + 2 = 3, and 61 from 0 to
    // 3.
    EXPECT_DOUBLE_EQ(bmiktar(59), 3);
    EXPECT_DOUBLE_EQ(bmiktar(61), 3);
    EXPECT_EQ(deger(QStringLiteral("select paketcikod || '/' || carino from sss_hr_basuretimdenmalgiris where hareketno=%1")
                        .arg(f.EdtHareketNo->text()))
                  .toString(),
              QStringLiteral("F2/S0002"));
    // a new receipt starts without them
    f.BtnEkleClick();
    EXPECT_TRUE(f.FasonKod.isEmpty());
    EXPECT_TRUE(f.FasonCari.isEmpty());
}

// The station screen: its guards before the picker, the subcontractor check, a new movement
// through the picker with its message, a change without one, and "Değiştir" left by a move
// writing nothing.
TEST_F(UretimTest, TheStationScreenSavesAndChangesThroughThePicker)
{
    TFIstasyon f;
    f.show();
    f.BtnEkleClick();
    EXPECT_EQ(f.EdtPlanlananTarih->text(), talvo::fmt::dateToStr(TDm::GetSqlDate().addDays(1)));
    // The number is shown before anything is saved. It is a reading of the counter, and the save
    // further down is expected to get the same one.
    EXPECT_EQ(f.EdtHareketNo->text(), QStringLiteral("71"));
    // a number with letters loads nothing
    f.EdtHareketNo->setText(QStringLiteral("6O"));
    EXPECT_THROW(f.EdtHareketNoExit(), talvo::ConvertError);
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    EXPECT_EQ(f.mtSatis->rowCount(), 1);
    f.EdtHareketNo->setText(QStringLiteral("71"));
    dialogs->clearShown();
    f.BtnUrunEkleClick();
    // B is added by hand so that a station can be chosen while the kind is still empty. The next
    // click then gets past the station check and reaches the one for the kind.
    f.CbIstasyon->addItem(QStringLiteral("B"));
    f.CbIstasyon->setCurrentText(QStringLiteral("B"));
    f.BtnUrunEkleClick();
    f.CbIstasyonPropertiesCloseUp();
    EXPECT_EQ(dialogs->shown(), (QStringList{QStringLiteral("Önce istasyonu seçiniz"), QStringLiteral("Önce Cins seçiniz"),
                                             QStringLiteral("Lütfen Cins Seçiniz!")}));
    f.cbCins->setCurrentText(QStringLiteral("K"));
    // Called directly, since setting the text in code does not close a drop-down. It fills the
    // station list for the kind anew: the B added by hand is gone, and a blank entry comes first.
    f.cbCinsPropertiesCloseUp();
    QStringList istasyonlar;
    for (int i = 0; i < f.CbIstasyon->count(); ++i)
        istasyonlar << f.CbIstasyon->itemText(i);
    EXPECT_EQ(istasyonlar, (QStringList{QString(), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    f.CbIstasyon->setCurrentText(QStringLiteral("B"));
    f.CbIstasyonPropertiesCloseUp();
    dialogs->clearShown();
    f.BtnUrunEkleClick();
    f.EdtFasoncu->setText(QStringLiteral("F9"));
    // False means the entry was refused, and the field is emptied. The click before it gave the
    // third guard's message, as station and kind were set but no subcontractor.
    EXPECT_FALSE(f.EdtFasoncuExit());
    EXPECT_TRUE(f.EdtFasoncu->text().isEmpty());
    EXPECT_EQ(dialogs->shown(), (QStringList{QStringLiteral("Önce Fasoncu seçiniz"), QStringLiteral("Fasoncu Bu İstasyona Bağlı Değil!")}));
    f.EdtFasoncu->setText(QStringLiteral("F1"));
    EXPECT_TRUE(f.EdtFasoncuExit());
    EXPECT_EQ(f.EdtFasoncuUnvan->text(), QStringLiteral("Fason Bir"));

    acilinca([&](QWidget* w) {
        auto* s = qobject_cast<TFIstasyonSecimSui*>(w);
        ASSERT_TRUE(s);
        ASSERT_EQ(s->mt->rowCount(), 1);
        EXPECT_DOUBLE_EQ(s->mt->value(0, QStringLiteral("MevcutMiktar")).toDouble(), 5);
        s->mt->setValue(0, QStringLiteral("Miktar"), 4.0);
        s->BtnYazdir->click();
    });
    f.BtnUrunEkleClick();
    // The screen had one row after "Ekle" and has one now: the picked line takes the place of the
    // starting row instead of following it.
    ASSERT_EQ(f.mtSatis->rowCount(), 1);
    EXPECT_EQ(f.mtSatis->value(0, QStringLiteral("OKaynakHareketNo")).toString(), kKaynak60);
    EXPECT_EQ(f.mtSatis->value(0, QStringLiteral("SiraNo")).toInt(), 1);
    EXPECT_EQ(f.mtSatis->value(0, QStringLiteral("PB")).toString(), QStringLiteral("TL"));
    dialogs->clearShown();
    f.BtnKaydetClick();
    EXPECT_EQ(dialogs->shown(), QStringList{QStringLiteral("Kayıt İşlemi Başarıyla Tamamlandı!")});
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(f.EdtHareketNo->text(), QStringLiteral("71"));
    EXPECT_DOUBLE_EQ(bmiktar(60), 6);
    // Saving also keeps the chosen kind in the forms' ini file; it is read back through a new
    // IniFile object.
    EXPECT_EQ(talvo::IniFile(talvo::formsIniPath()).readString(QStringLiteral("Istasyon"), QStringLiteral("CinsKod")),
              QStringLiteral("K"));

    f.BtnDegistirClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Degistir);
    // Opening a movement for change must not hold a write transaction while the user edits, or
    // other terminals could be kept waiting. The transaction belongs to the save alone.
    EXPECT_FALSE(dm->DbWrite.inTransaction());
    f.mtSatis->setValue(0, QStringLiteral("Miktar"), 3.0);
    dialogs->clearShown();
    f.BtnKaydetClick();
    EXPECT_TRUE(dialogs->shown().isEmpty()) << dialogs->shown().join(QLatin1Char('|')).toStdString();
    // The 4 booked before are given back and 3 are taken: 6 - 4 + 3 = 5. Unlike the first save, a
    // change shows no message when it succeeds.
    EXPECT_DOUBLE_EQ(bmiktar(60), 5);

    f.BtnDegistirClick();
    f.mtSatis->setValue(0, QStringLiteral("Miktar"), 1.0);
    f.Gezin(0);
    EXPECT_EQ(f.EdtHareketNo->text(), QStringLiteral("60"));
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    EXPECT_DOUBLE_EQ(bmiktar(60), 5);
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("select miktar from tek_hr_detistasyonhareket where hareketno=71")).toDouble(), 3);
    EXPECT_FALSE(dm->DbWrite.inTransaction());

    // the main program's priced movement opens, and stays read only
    kurulum->calistir(QStringLiteral("update tek_hr_basistasyonhareket set kayit_form=132500 where hareketno=60"));
    f.KayitOku(60);
    dialogs->clearShown();
    f.BtnDegistirClick();
    // The refusal comes at "Değiştir", before any editing: the screen stays in browsing and shows
    // a single message.
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(dialogs->shown().size(), 1);
}
