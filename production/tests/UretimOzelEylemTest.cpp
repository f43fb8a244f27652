/*
 * Tests the special production report and the overview screen that feeds it, on a small set of
 * open work: one order line and two station movements. The fixture writes the rows by SQL; the
 * service tests read results straight from the service, while the screen tests refresh the form,
 * pick a row and call its action. The form passes its level and value lists to the report through
 * `devir`, which says nothing useful until a refresh has run. Messages are read back through
 * DialogScript, and opened screens and previews are replaced by hooks that record what they were
 * given.
 */
#include "platform/CheckCombo.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "production/UretimEkstre.h"
#include "production/UretimOzel.h"
#include "production/UretimOzelRapor.h"
#include "production/UretimOzelRaporService.h"
#include "production/tests/UretimTestOrtami.h"
#include "shell/BaseForm.h"
#include "shell/Onizleme.h"
#include "shell/Screens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTimer>

using namespace talvo;
using talvo::uretimtest::UretimOrtami;

namespace {

// Records the presets a screen of the registry was given and closes at once.
class Yerine : public QDialog {
public:
    // The map belongs to the test and is only pointed at, so it must outlive this dialog.
    explicit Yerine(QVariantMap* kayit) : m_kayit(kayit) {}
    // Presets have to be set before this call, because they are read here and not at construction.
    // No window appears, and the 0 returned is what QDialog calls Rejected, so the caller sees a
    // cancelled screen.
    int exec() override
    {
        // Qt lists here only properties set at run time. A preset named like a property QDialog
        // already declares would not be recorded.
        for (const QByteArray& ad : dynamicPropertyNames())
            m_kayit->insert(QString::fromLatin1(ad), property(ad.constData()));
        return 0;
    }

private:
    QVariantMap* m_kayit;
};

// Shared data: order 5 has 5 pieces open, sewing movement 70 has 20 and packing movement 71 has
// 10. The three quantities differ, so a row can be recognised by its figure, and row counts in the
// tests rest on exactly these three.
class UretimOzelEylemTest : public UretimOrtami {
protected:
    void SetUp() override
    {
        UretimOrtami::SetUp();
        // The service fills a table whose columns must already exist, so they are created from its
        // own field list.
        for (const QString& f : UretimOzelRaporService::alanlar())
            mt.addField(f, QMetaType(QMetaType::QVariant));
        exec("insert into tek_hr_basuretimemri (uretimemrino, tarih, silindi) values (5, '2026-02-03', 0)");
        // 50 ordered less 45 started leaves 5 open, the figure of the order's row.
        exec("insert into tek_hr_deturetimemri (uretimemrino, sirano, stokkod, modelkod, miktar, bmiktar) values "
             "(5, 1, 'M-EKR-M', 'M', 50, 45)");
        // These numbers give the stations their sequence and the prefix shown in names: 3 becomes
        // "03-DIKIM".
        exec("insert into tek_pr_istasyon (cinskod, istasyon, istasyonno) values ('TRIKO', 'DIKIM', 3)");
        exec("insert into tek_pr_istasyon (cinskod, istasyon, istasyonno) values ('TRIKO', 'PAKET', 4)");
        hareket(70, "DIKIM", "F1");
        // 60 received, 35 passed on and 5 wasted leave 20 open, at a unit price of 1.5.
        satir(70, 1, "M-KIR-S", 60, 35, 5, 1.5);
        hareket(71, "PAKET", "F2");
        satir(71, 1, "N-KIR-S", 10, 0, 0, 2);
        // Both station goods get a card entry for both stations. The subquery numbers them per
        // stock code, one above the highest so far, starting at 1 when there is none.
        for (const char* s : {"M-KIR-S", "N-KIR-S"})
            for (const char* i : {"DIKIM", "PAKET"})
                exec("insert into sss_kr_stokistasyon (stokkod, istasyonkod, sirano, tutar, pb) values (:s, :i, "
                     "(select coalesce(max(sirano), 0) + 1 from sss_kr_stokistasyon where stokkod=:s2), 2.5, 'TL')",
                     {{"s", s}, {"i", i}, {"s2", s}});
        // The seasons cut across the stations: both M goods share KIS and N alone has YAZ, so
        // grouping by season gives another order than grouping by station.
        exec("update sss_kr_stokkart set sezon='YAZ' where stokkod='N-KIR-S'");
        exec("update sss_kr_stokkart set sezon='KIS' where stokkod in ('M-KIR-S', 'M-EKR-M')");
    }
    // Header of a movement. The column `istasyonno` takes the station's code here, such as DIKIM,
    // not its sequence number from tek_pr_istasyon.
    void hareket(int no, const char* istasyon, const char* fasoncu)
    {
        exec("insert into tek_hr_basistasyonhareket (hareketno, tarih, istasyonno, fasoncukod, silindi) values (:n, "
             "'2026-02-10', :i, :f, 0)",
             {{"n", no}, {"i", istasyon}, {"f", fasoncu}});
    }
    // One movement line: m is the quantity, b the part passed on, f the waste and bf the unit
    // price. The root order is fixed at 5, which is how a station row finds the order's date.
    void satir(int no, int sira, const char* stok, double m, double b, double f, double bf)
    {
        exec("insert into tek_hr_detistasyonhareket (hareketno, sirano, stokkod, modelkod, miktar, bmiktar, firemiktar, "
             "birimfiyat, parabirimi, kokueno) values (:n, :s, :k, :mo, :m, :b, :f, :bf, 'TL', 5)",
             {{"n", no}, {"s", sira}, {"k", stok}, {"mo", QString::fromLatin1(stok).left(1)}, {"m", m}, {"b", b},
              {"f", f}, {"bf", bf}});
    }
    QVariant v(int row, const char* f) { return mt.value(row, QLatin1String(f)); }
    MemTable mt;
};

// Calls the service directly, without a form. Each `hazirla` replaces the rows of the one before,
// so `mt` can be used again without clearing.
TEST_F(UretimOzelEylemTest, OzelRaporAcikIsVeGruplamalar)
{
    UretimOzelRaporService sv(*dm);
    UretimOzelRaporSecimi s;
    sv.hazirla(1, s, mt);
    ASSERT_EQ(mt.rowCount(), 3);
    // by station: DIKIM, PAKET, then the order
    EXPECT_DOUBLE_EQ(v(0, "Miktar").toDouble(), 20);
    // The amount counts the waste while the quantity does not: 60 - 35 = 25 pieces are priced,
    // though only 20 are open.
    EXPECT_DOUBLE_EQ(v(0, "Tutar").toDouble(), 25 * 1.5);
    EXPECT_EQ(v(0, "Istasyon2").toString(), QStringLiteral("03-DIKIM"));
    // The station row shows the date of its root order, 3 February, not the movement's own 10
    // February.
    EXPECT_EQ(v(0, "UETarih").toString(), QStringLiteral("03.02.2026"));
    EXPECT_EQ(v(2, "IstasyonNo").toString(), QStringLiteral("Uretim Emri"));
    EXPECT_EQ(v(2, "Istasyon2").toString(), QStringLiteral("Uretim Emri"));
    EXPECT_EQ(v(2, "UETarih").toString(), QStringLiteral("03.02.2026"));
    // An order row has no station price, so its amount is 0 although 5 pieces are open.
    EXPECT_DOUBLE_EQ(v(2, "Tutar").toDouble(), 0);

    struct Durum {
        const char* grup;
        bool resimli;
        const char* sablon;
        QStringList sira;
    };
    const QList<Durum> durumlar{
        {"Sezon", false, "UretimOzelSezon", {"Sezon", "ModelKod"}},
        {"Istasyon", true, "UretimOzel", {"IstasyonNo", "FasoncuKod", "ModelKod", "StokKod"}},
        {"Ok3", false, "UretimOzelOk3", {"Ok3", "ModelKod"}},
        {"PlanTarih", false, "UretimOzelPlan", {"PlanlananTarih", "ModelKod"}},
        {"Fasoncu", false, "UretimOzelFasoncu", {"FasoncuKod", "Kategori", "ModelKod"}},
    };
    // Layout and sort order depend on the selection alone, so no rows are prepared here. The
    // picture flag matters too: by station with pictures the layout is UretimOzel, without them
    // UretimOzelIstasyon, as the preview test below shows.
    for (const Durum& d : durumlar) {
        s.grup = QLatin1String(d.grup);
        s.resimli = d.resimli;
        EXPECT_EQ(UretimOzelRaporService::sablon(s), QLatin1String(d.sablon)) << d.grup;
        EXPECT_EQ(UretimOzelRaporService::siralama(s), d.sira) << d.grup;
    }
    // "Sezon": KIS before YAZ
    s = {};
    // The selection was reset first, since the loop left its last group in it.
    s.grup = QStringLiteral("Sezon");
    sv.hazirla(1, s, mt);
    ASSERT_EQ(mt.rowCount(), 3);
    EXPECT_EQ(v(0, "Sezon").toString(), QStringLiteral("KIS"));
    EXPECT_EQ(v(2, "Sezon").toString(), QStringLiteral("YAZ"));
    // "Miktar Aralığı" keeps what lies outside the range: 20 and 10 out, 5 in
    s.miktarAraligi = qMakePair(6.0, 15.0);
    // Of the quantities 20, 10 and 5 just the 10 lies between 6 and 15, so that row goes and two
    // remain.
    sv.hazirla(1, s, mt);
    ASSERT_EQ(mt.rowCount(), 2);
    // a picked subcontractor narrows the station part only; the order stays
    s = {};
    s.fasoncular = QStringList{QStringLiteral("F2")};
    sv.hazirla(3, s, mt);
    ASSERT_EQ(mt.rowCount(), 2);
    EXPECT_EQ(v(0, "FasoncuKod").toString(), QStringLiteral("F2"));
    EXPECT_EQ(v(0, "StokKod").toString(), QString());   // level 3: per model
    EXPECT_EQ(v(1, "FasoncuKod").toString(), QStringLiteral("YONETIM"));
    // a quote in a picked value is plain text
    s.modeller = QStringList{QStringLiteral("M' or '1'='1")};
    // The whole text is compared as one model code and matches none. Were it pasted into the SQL,
    // its second half would be true for every row and rows would come back.
    sv.hazirla(1, s, mt);
    EXPECT_EQ(mt.rowCount(), 0);
    // Level 0 means no refresh has been made, and the service refuses it with an error instead of
    // returning an empty list.
    EXPECT_THROW(sv.hazirla(0, s, mt), Error);
}

// Only the last part of the stored name is used, with backslashes counted as separators too, so
// the path stays under the given folder. A null picture gives a null path.
TEST_F(UretimOzelEylemTest, ResimYoluKlasorIcinde)
{
    const QString k = QStringLiteral("/resim");
    EXPECT_EQ(UretimOzelRaporService::resimYolu(QStringLiteral("m.jpg"), k).toString(), QStringLiteral("/resim/m.jpg"));
    EXPECT_EQ(UretimOzelRaporService::resimYolu(QStringLiteral(""), k).toString(), QStringLiteral("/resim/bos.jpg"));
    EXPECT_EQ(UretimOzelRaporService::resimYolu(QStringLiteral("..\\..\\etc\\passwd"), k).toString(),
              QStringLiteral("/resim/passwd"));
    EXPECT_TRUE(UretimOzelRaporService::resimYolu(QVariant(), k).isNull());
}

// Follows the handover from the screen to the report in three states: before a refresh, after one
// by line (level 1) and after one by model (level 3). Each report form takes `devir` after the
// refresh it is meant to show.
TEST_F(UretimOzelEylemTest, GenelBakisOzelRaporaDegerleriDevreder)
{
    DialogScript d;
    TFUretimOzel f;
    f.show();
    {
        // before any refresh: level 0, the report says so
        TFRUretimOzel r;
        r.devir = f.devir;
        EXPECT_EQ(r.sqlid(), 0);
        EXPECT_FALSE(r.hazirla());
        EXPECT_EQ(d.lastShown(), QStringLiteral("Önce Yenile ile listeyi alınız."));
    }
    // The screen's own filter drops the order row as well, leaving movement 70 alone. That differs
    // from the report's subcontractor pick, which keeps the order.
    f.ChFasoncu->setChecked(true);
    f.EdtFasoncu->setText(QStringLiteral("F1"));
    f.BtnYenileClick();
    ASSERT_EQ(f.mt->rowCount(), 1);
    TFRUretimOzel r;
    r.devir = f.devir;
    EXPECT_EQ(r.sqlid(), 1);
    r.chbIstasyon->setChecked(true);
    ASSERT_EQ(r.cbIstasyon->entryCount(), 1);
    EXPECT_EQ(r.cbIstasyon->entryCode(0), QStringLiteral("DIKIM"));
    r.chbStokKod->setChecked(true);
    EXPECT_EQ(r.cbStokKod->entryCount(), 1);
    // by model the level is 3 and the stock codes stay those of the last refresh by line
    f.chbModelBazli->setChecked(true);
    f.ChFasoncu->setChecked(false);
    f.BtnYenileClick();
    TFRUretimOzel m;
    m.devir = f.devir;
    EXPECT_EQ(m.sqlid(), 3);
    m.chbStokKod->setChecked(true);
    // Still the single code from the filtered refresh by line, though the list now has three rows:
    // rows by model carry no stock code to collect.
    EXPECT_EQ(m.cbStokKod->entryCount(), 1);
    m.chbIstasyon->setChecked(true);
    EXPECT_EQ(m.cbIstasyon->entryCount(), 3);   // DIKIM, PAKET, Uretim Emri
    // the preview prints the level-3 rows over the built-in layout when the file is missing
    int satirlar = -1;
    // Stands in for showing the preview and reads the rows bound to the report. `satirlar` starts
    // at -1, so a hook that was not called cannot pass for an empty report.
    TFRUretimOzel::onizlemeGoster = [&](QDialog& o) {
        satirlar = static_cast<TFOnizleme&>(o).frxReport1.dataset(QStringLiteral("frxDBDataset1"))->rowCount();
    };
    // The ticks are taken off again so that no pick narrows the printed rows.
    m.chbIstasyon->setChecked(false);
    m.chbStokKod->setChecked(false);
    dm->ExeYolu = company.folder() + QLatin1Char('/');
    m.BtnYazdirClick();
    // The hook is static and refers to locals of this test, so it has to be emptied before they go
    // out of scope.
    TFRUretimOzel::onizlemeGoster = nullptr;
    EXPECT_EQ(satirlar, 3);
    EXPECT_TRUE(d.shown().contains(QStringLiteral("Rapor şablonu bulunamadı: %1Rapor/UretimOzelIstasyon.trp").arg(dm->ExeYolu)));
}

// The first form lives in its own block and is closed there, so the second can get its ticks only
// from what was stored. Both ini files are removed before and after, keeping earlier runs out and
// leaving nothing for later tests.
TEST_F(UretimOzelEylemTest, AyarlarKapanistaSaklanir)
{
    dm->glbKullaniciAdi = QStringLiteral("OZELAYAR");
    QFile::remove(raporIniPath());
    QFile::remove(formsIniPath());
    exec("insert into sss_pr_tema (unvan) values ('SPOR')");
    exec("insert into sss_pr_tema (unvan) values ('KLASIK')");
    {
        TFUretimOzel f;
        f.show();
        f.chbModelBazli->setChecked(true);
        f.ChIstasyon->setChecked(true);
        f.CIstasyonKod->setChecked(QStringLiteral("DIKIM"), true);
        f.CIstasyonKod->setChecked(QStringLiteral("PAKET"), true);
        f.ChbTema->setChecked(true);
        f.CbTema->setChecked(QStringLiteral("SPOR"), true);
        f.close();
    }
    TFUretimOzel f;
    f.show();
    EXPECT_TRUE(f.chbModelBazli->isChecked());
    EXPECT_TRUE(f.ChIstasyon->isChecked());
    EXPECT_TRUE(f.CIstasyonKod->isEnabled());
    // the stations in their sequence after the order entry
    EXPECT_EQ(f.CIstasyonKod->entryCode(0), QStringLiteral("Uretim Emri"));
    EXPECT_EQ(f.CIstasyonKod->entryCode(1), QStringLiteral("DIKIM"));
    EXPECT_EQ(f.CIstasyonKod->checkedCodes(), (QStringList{QStringLiteral("DIKIM"), QStringLiteral("PAKET")}));
    EXPECT_EQ(f.CbTema->checkedCodes(), QStringList{QStringLiteral("SPOR")});
    EXPECT_FALSE(f.EdtCins->isEnabled());
    f.close();
    QFile::remove(raporIniPath());
    QFile::remove(formsIniPath());
}

// Row actions depend on the current row, so each step sets it first: row 0 is movement 70, row 2
// is the order.
TEST_F(UretimOzelEylemTest, SatirEylemleri)
{
    QVariantMap fire, kart;
    // The replacements write into local maps, so they are taken out of the registry again once the
    // actions have run.
    Screens::add(QStringLiteral("TFrmIstasyonFire"), [&](QWidget*) { return new Yerine(&fire); });
    Screens::add(QStringLiteral("TFStokKart"), [&](QWidget*) { return new Yerine(&kart); });
    DialogScript d;
    TFUretimOzel f;
    f.show();
    f.BtnYenileClick();
    ASSERT_EQ(f.mt->rowCount(), 3);   // DIKIM, PAKET, Uretim Emri
    // "Fire" on a station row: the waste form with that movement
    f.dbgTW->setCurrentRow(0);
    f.FireClick();
    EXPECT_EQ(fire.value(QStringLiteral("UOzelHn")).toString(), QStringLiteral("70"));
    EXPECT_EQ(fire.value(QStringLiteral("UOzelTip")).toString(), QStringLiteral("F1"));
    EXPECT_EQ(fire.value(QStringLiteral("UOzelCins")).toString(), QStringLiteral("TRIKO"));
    // on an order row nothing happens
    fire.clear();
    f.dbgTW->setCurrentRow(2);
    d.clearShown();
    f.FireClick();
    EXPECT_TRUE(fire.isEmpty());
    EXPECT_TRUE(d.shown().isEmpty());
    f.StokKartAc();
    EXPECT_EQ(kart.value(QStringLiteral("DefaultKartNo")).toString(), QStringLiteral("M-EKR-M"));
    EXPECT_EQ(kart.value(QStringLiteral("Tag")).toInt(), 151500);
    // "Ekstre" → "StokKod": the statement with only StokKod ticked, grouped by stock card
    exec("insert into sss_kr_modelkart (modelkod, unvan) values ('KUMAS1', 'Süprem')");
    int satirlar = -1;
    QString kod;
    TFrmUretimEkstre::onizlemeGoster = [&](QDialog& o) {
        const MemTable* t = static_cast<TFOnizleme&>(o).frxReport1.dataset(QStringLiteral("frxDBDataset1"));
        satirlar = t->rowCount();
        kod = t->value(0, QStringLiteral("ModelKod")).toString();
    };
    f.dbgTW->setCurrentRow(0);
    f.EkstreClick(QStringLiteral("StokKod"));
    TFrmUretimEkstre::onizlemeGoster = nullptr;
    EXPECT_EQ(satirlar, 1);
    // Grouped by stock card, the statement carries the stock code in its ModelKod column.
    EXPECT_EQ(kod, QStringLiteral("M-KIR-S"));
    Screens::remove(QStringLiteral("TFrmIstasyonFire"));
    Screens::remove(QStringLiteral("TFStokKart"));
    // the cutting movement: the lowest of the root order, deleted ones too, 0 without one
    exec("insert into tek_hr_detistasyonhareket (hareketno, sirano, stokkod, modelkod, miktar, kokueno) values "
         "(64, 1, 'M-KIR-S', 'M', 1, 9)");
    exec("insert into tek_hr_detistasyonhareket (hareketno, sirano, stokkod, modelkod, miktar, kokueno) values "
         "(66, 1, 'M-KIR-S', 'M', 1, 9)");
    UretimOzelService sv(*dm);
    // Movements 64 and 66 have lines but no header, so the lookup works from the lines alone; the
    // lower of the two is returned.
    EXPECT_EQ(sv.KesimHareketNo(9), 64);
    // Order 5 has 70 and 71, and gets 70 although that is a sewing movement: the number decides,
    // not the station.
    EXPECT_EQ(sv.KesimHareketNo(5), 70);
    EXPECT_EQ(sv.KesimHareketNo(404), 0);
}

// The user is added without any rights and made current before the form is created. A row is
// selected so that every action has something to open and stops at the rights check, each with its
// own screen's message.
TEST_F(UretimOzelEylemTest, YetkisizKartlarAcilmaz)
{
    exec("insert into kullanici (kullaniciadi) values ('AYSE')");
    dm->glbKullaniciAdi = QStringLiteral("AYSE");
    DialogScript d;
    TFUretimOzel f;
    f.show();
    f.BtnYenileClick();
    f.dbgTW->setCurrentRow(0);
    const QList<QPair<std::function<void()>, QString>> durumlar{
        {[&] { f.UretimEmriAc(); }, QStringLiteral("Üretim Emri Ekranına Yetkiniz Bulunmamaktadır.")},
        {[&] { f.KesimAc(); }, QStringLiteral("İstasyon Fiyatlı Ekranına Yetkiniz Bulunmamaktadır.")},
        {[&] { f.IstasyonAc(); }, QStringLiteral("İstasyon Fiyatlı Ekranına Yetkiniz Bulunmamaktadır.")},
        {[&] { f.ModelKartAc(); }, QStringLiteral("ModelKart Ekranına Yetkiniz Bulunmamaktadır.")},
        {[&] { f.StokKartAc(); }, QStringLiteral("Stok Kart Ekranına Yetkiniz Bulunmamaktadır.")},
        {[&] { f.FasoncuAc(); }, QStringLiteral("Fasoncu Ekranına Yetkiniz Bulunmamaktadır.")},
        {[&] { f.FireClick(); }, QStringLiteral("Yetkiniz Yoktur!")},
        {[&] { f.EkstreClick(QStringLiteral("ModelKod")); }, QStringLiteral("Üretim Ekstre Ekranına Yetkiniz Bulunmamaktadır.")},
    };
    for (const auto& [islem, metin] : durumlar) {
        // Without this, an action that showed nothing could pass on the message of the one before;
        // KesimAc and IstasyonAc expect the same text.
        d.clearShown();
        islem();
        EXPECT_EQ(d.lastShown(), metin);
    }
}

} // namespace
