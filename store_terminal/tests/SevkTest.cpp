// The despatch on the terminal's document base: rights and modes, the save with its number,
// writer mark and rollback, the change's claim, line entry by scan and barcode, the summed
// stock check, the warehouse rights and the slip.
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "platform/Settings.h"
#include "platform/report/Report.h"
#include "shell/BaseForm.h"
#include "store_terminal/Belgeler.h"
#include "store_terminal/Ekranlar.h"
#include "store_terminal/SatirGirisi.h"
#include "store_terminal/SecimEkranlari.h"
#include "store_terminal/TerminalBelgesi.h"
#include "store_terminal/tests/BelgeTesti.h"
#include "stock/movements/StokKartSecim.h"
#include "stock/movements/StokKartSecimFromKart.h"
#include "stock/movements/StokSatirAlicisi.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>

using namespace kaspo;
using namespace kaspo::testing;

namespace {

class SevkTest : public BelgeTest {};

} // namespace

// The bar follows the stored rights only ("1"); the mode word is exact; in "Degistir" the
// number stays read-only while the date and the grid open.
TEST_F(SevkTest, RightsAndModesOfTheBase)
{
    talvo::StokBelgesi b = sevk({satir(1, "RED", "S", 2)});
    const qint64 no = kaydet(b);
    kurulum->calistir(QStringLiteral("update yetkiler set ekleme='0', duzeltme='1' where kullaniciadi='ayse'"));

    TFSevk f;
    f.show();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Bos);
    EXPECT_FALSE(f.BtnEkle->isEnabled());
    f.KayitOku(no);
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    EXPECT_FALSE(f.BtnEkle->isEnabled());
    EXPECT_TRUE(f.BtnDegistir->isEnabled());
    EXPECT_TRUE(f.BtnYazdir->isEnabled());
    EXPECT_FALSE(f.BtnKaydet->isEnabled());
    EXPECT_FALSE(f.BtnUrunEkle->isEnabled()) << "Tag 1 buttons only while entering";

    f.DurumDegistir(QStringLiteral("degistir"));
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat) << "the word is exact";

    f.BtnDegistirClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Degistir);
    EXPECT_TRUE(f.EdtHareketNo->isReadOnly());
    EXPECT_FALSE(f.EdtTarih->isReadOnly());
    EXPECT_TRUE(f.dbgTVSatis->isEditable());
    EXPECT_TRUE(f.BtnUrunEkle->isEnabled());
    EXPECT_FALSE(dm->DbWrite.inTransaction()) << "changing writes nothing";

    // anything but "1" grants nothing; no user name is special
    for (const char* deger : {" ", "Y", "0"}) {
        kurulum->calistir(QStringLiteral("update yetkiler set duzeltme=:d where kullaniciadi='ayse'"),
                          {{QStringLiteral("d"), QLatin1String(deger)}});
        EXPECT_FALSE(f.DegistirYetki(QStringLiteral("ayse"), 152400)) << deger;
    }
    EXPECT_FALSE(f.EkleYetki(talvo::InstallSettings::instance().administrator(), 152400));
}

// Three lines: one header and three lines under one braced id, the writer mark, the user's
// store, each line's warehouse, today's rates; a number drawn elsewhere meanwhile gives the
// next free one; a failing line leaves nothing and the counter, and the next save stores once.
TEST_F(SevkTest, ASaveWritesOneDocumentWithItsNumberDrawnInside)
{
    EXPECT_EQ(belge->sonrakiNo(), QStringLiteral("1"));
    // another terminal saved meanwhile
    kurulum->calistir(QStringLiteral("update or insert into referanslar (tabloadi, referans) values ('SevkHareketNo', 5) matching (tabloadi)"));
    talvo::StokBelgesi b = sevk({satir(1, "RED", "S", 2), satir(2, "RED", "M", 1, QStringLiteral("W2")), satir(3, "BLUE", "S", 4)});
    const qint64 no = kaydet(b);
    EXPECT_EQ(no, 6);
    EXPECT_EQ(deger(QStringLiteral("select count(*) from sss_hr_bassevk")).toInt(), 1);
    EXPECT_EQ(deger(QStringLiteral("select count(*) from sss_hr_detsevk where hareketno=6")).toInt(), 3);
    const QString id = deger(QStringLiteral("select id from sss_hr_bassevk where hareketno=6")).toString();
    EXPECT_EQ(id.size(), 38);
    EXPECT_TRUE(id.startsWith(QLatin1Char('{')) && id.endsWith(QLatin1Char('}')));
    EXPECT_EQ(deger(QStringLiteral("select count(distinct id) from sss_hr_detsevk where hareketno=6 and id=(select id from sss_hr_bassevk where hareketno=6)")).toInt(), 1);
    EXPECT_EQ(deger(QStringLiteral("select irsaliyeno || '/' || link_faturasistemno || '/' || kayit_form || '/' || magaza_kod || '/' || trim(musteritemsilci) from sss_hr_bassevk")).toString(),
              QStringLiteral("0/0/1152400/MG1/Ali Temsilci"));
    EXPECT_EQ(deger(QStringLiteral("select list(depokod || ':' || parabirimi, ',') from (select depokod, parabirimi from sss_hr_detsevk order by sirano)")).toString(),
              QStringLiteral("W1:EUR,W2:EUR,W1:EUR"));
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("select kur1 from sss_hr_bassevk")).toDouble(), 42.2);
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("select kur2 from sss_hr_bassevk")).toDouble(), 48.4);
    EXPECT_EQ(belge->sonDepo(), QStringLiteral("W1"));

    // a failure on line 3: no row, the counter as it was; saved again, stored once
    talvo::StokBelgesi ikinci = sevk({satir(1, "RED", "S", 1), satir(2, "RED", "L", 1), satir(3, "BLUE", "M", 1)});
    ikinci.satirlar[2].barkodNo = QString(60, QLatin1Char('9'));
    EXPECT_THROW(kaydet(ikinci), talvo::DbError);
    EXPECT_EQ(deger(QStringLiteral("select count(*) from sss_hr_bassevk")).toInt(), 1);
    EXPECT_EQ(deger(QStringLiteral("select count(*) from sss_hr_detsevk")).toInt(), 3);
    EXPECT_EQ(deger(QStringLiteral("select referans from referanslar where tabloadi='SevkHareketNo'")).toInt(), 6);
    ikinci.satirlar[2].barkodNo = kartBarkodu("BLUE", "M");
    EXPECT_EQ(kaydet(ikinci), 7);
    EXPECT_EQ(deger(QStringLiteral("select count(*) from sss_hr_bassevk where hareketno=7")).toInt(), 1);
    EXPECT_EQ(deger(QStringLiteral("select count(*) from sss_hr_detsevk where hareketno=7")).toInt(), 3);

    // a day without a rate is stored empty
    dm->KurSatisEur = 0;
    talvo::StokBelgesi ucuncu = sevk({satir(1, "RED", "S", 1)});
    const qint64 uc = kaydet(ucuncu);
    EXPECT_TRUE(kurulum->deger(QStringLiteral("select kur2 from sss_hr_bassevk where hareketno=:n"), {{QStringLiteral("n"), uc}}).isNull());
}

// The checks in order, nothing written; an invalid date is the save's failure; the store
// lookup left without a pick stops the save.
TEST_F(SevkTest, TheChecksComeInOrderWithNothingWritten)
{
    struct Durum {
        const char* ne;
        std::function<void(talvo::StokBelgesi&)> bozan;
        QString mesaj;
    };
    const Durum durumlar[] = {
        {"no account", [](talvo::StokBelgesi& b) { b.hesapNo.clear(); b.depoKod.clear(); }, QStringLiteral("CariNo Seçmeden İşleme Devam Edemezsiniz")},
        {"a supplier outside the customers", [](talvo::StokBelgesi& b) { b.hesapNo = QStringLiteral("X0001"); }, QStringLiteral("CariNo Bulunamadı!")},
        {"no warehouse", [](talvo::StokBelgesi& b) { b.depoKod.clear(); b.satirlar.clear(); }, QStringLiteral("DepoKod Seçmeden İşleme Devam Edemezsiniz")},
        {"an unknown warehouse", [](talvo::StokBelgesi& b) { b.depoKod = QStringLiteral("W9"); }, kKodGecersiz},
        {"no line", [](talvo::StokBelgesi& b) { b.satirlar.clear(); }, QStringLiteral("Ürün Eklemeden İşleme Devam Edemezsiniz")},
        {"a quantity of 0", [](talvo::StokBelgesi& b) { b.satirlar[1].miktar = 0; }, QStringLiteral("Miktar Boş Olamaz!")},
        {"a negative quantity", [](talvo::StokBelgesi& b) { b.satirlar[0].miktar = -1; }, QStringLiteral("Miktar Boş Olamaz!")},
    };
    for (const Durum& d : durumlar) {
        talvo::StokBelgesi b = sevk({satir(1, "RED", "S", 2), satir(2, "RED", "M", 1)});
        d.bozan(b);
        EXPECT_EQ(red(b), d.mesaj) << d.ne;
    }
    talvo::StokBelgesi b = sevk({satir(1, "RED", "S", 2)});
    EXPECT_THROW(belge->kaydet(b, true, QStringLiteral("31.02.2026"), QStringLiteral("10:00:00")), talvo::ConvertError);
    // two stores: the lookup closed without a pick
    dm->glbKullaniciAdi = QStringLiteral("mehmet");
    SahteArama arama;   // closed without a pick
    talvo::TDm::onArabulPenceresi = [&](int) -> talvo::TDm::ArabulPencere* { return &arama; };
    talvo::StokBelgesi m = sevk({satir(1, "RED", "S", 2)});
    EXPECT_THROW(kaydet(m), talvo::Abort);
    talvo::TDm::onArabulPenceresi = nullptr;
    EXPECT_EQ(deger(QStringLiteral("select count(*) from sss_hr_bassevk")).toInt(), 0);
    EXPECT_EQ(deger(QStringLiteral("select count(*) from referanslar where tabloadi='SevkHareketNo' and referans > 0")).toInt(), 0);
}

// A change keeps id and the creation stamp, writes the change stamp, and claims the header:
// invoiced meanwhile it is refused with everything kept; documents of other screens load
// and "Değiştir" refuses them.
TEST_F(SevkTest, AChangeClaimsOnlyWhatThisScreenWrote)
{
    talvo::StokBelgesi b = sevk({satir(1, "RED", "S", 2), satir(2, "RED", "M", 1)});
    const qint64 no = kaydet(b);
    const QString id = b.id;
    kurulum->calistir(QStringLiteral("update sss_hr_bassevk set systarih='2020-01-02', syssaat='08:00:00' where hareketno=:n"),
                      {{QStringLiteral("n"), no}});
    std::optional<talvo::StokBelgesi> yuklu = belge->oku(no);
    ASSERT_TRUE(yuklu);
    EXPECT_EQ(belge->degistirmeRed(*yuklu, yuklu->tarih), QString());
    yuklu->satirlar.removeLast();
    yuklu->satirlar[0].miktar = 5;
    kaydet(*yuklu, false);
    EXPECT_EQ(kurulum->deger(QStringLiteral("select id || '/' || syskullanici || '/' || systarih || '/' || sysupdkullanici from sss_hr_bassevk where hareketno=:n"),
                             {{QStringLiteral("n"), no}}).toString(),
              id + QStringLiteral("/ayse/2020-01-02/ayse"));
    EXPECT_FALSE(kurulum->deger(QStringLiteral("select sysupdtarih from sss_hr_bassevk")).isNull());
    EXPECT_EQ(deger(QStringLiteral("select count(*) || '/' || cast(sum(miktar) as integer) from sss_hr_detsevk")).toString(), QStringLiteral("1/5"));

    // invoiced elsewhere while it is being changed
    std::optional<talvo::StokBelgesi> ikinci = belge->oku(no);
    kurulum->calistir(QStringLiteral("update sss_hr_bassevk set link_faturasistemno=9"));
    ikinci->satirlar[0].miktar = 7;
    EXPECT_EQ(red(*ikinci, false), talvo::kFaturaliMesaj);
    EXPECT_EQ(deger(QStringLiteral("select link_faturasistemno from sss_hr_bassevk")).toInt(), 9);
    EXPECT_EQ(deger(QStringLiteral("select count(*) || '/' || cast(sum(miktar) as integer) from sss_hr_detsevk")).toString(), QStringLiteral("1/5"));
    EXPECT_THROW(belge->faturaKontrol(no), talvo::StokRed);

    // a terminal sales slip and a main-program despatch load; Değiştir refuses them
    for (const int isaret : {1230100, 0}) {
        kurulum->calistir(QStringLiteral("insert into sss_hr_bassevk (id, hareketno, carino, depokod, tarih, silindi, kayit_form, link_faturasistemno) "
                                         "values ('{X}', :n, 'M0001', 'W1', current_date, 0, :k, 0)"),
                          {{QStringLiteral("n"), 100 + isaret % 7}, {QStringLiteral("k"), isaret}});
        std::optional<talvo::StokBelgesi> baska = belge->oku(100 + isaret % 7);
        ASSERT_TRUE(baska) << isaret;
        EXPECT_FALSE(belge->degistirmeRed(*baska, baska->tarih).isEmpty()) << isaret;
        EXPECT_FALSE(red(*baska, false).isEmpty()) << isaret;
    }
}

// The scan row and the barcode rules: assortment, serial, a card assortment code typed into
// the grid, the 12th-digit jump, a quantity in the session format.
TEST_F(SevkTest, LineEntryByScanAndBarcode)
{
    talvo::MemTable mt;
    SatirGirisi::alanlariKur(mt);
    bool autoEdit = false;
    int son = 0;
    SatirGirisi g(*dm, mt, autoEdit, son);
    g.depoKod = [] { return QStringLiteral("W1"); };
    const auto satirlar = [&] {
        QStringList out;
        for (int r = 0; r < mt.rowCount(); ++r)
            out << mt.value(r, QStringLiteral("StokKod")).toString() + QLatin1Char('=') +
                       talvo::fmt::formatFloat(QStringLiteral("0.##"), mt.value(r, QStringLiteral("Miktar")).toDouble());
        return out.join(QLatin1Char(' '));
    };
    const auto hucreye = [&](const QString& kod) {
        const int r = g.satirEkle();
        mt.setValue(r, QStringLiteral("BarkodNo"), kod);
        return g.barkodKurali(r);
    };

    EXPECT_TRUE(hucreye(kAsortiBarkodu));
    EXPECT_EQ(satirlar(), QStringLiteral("KZK-RED-L=1 KZK-RED-S=2")) << "size M has 0 pieces";
    mt.clear();
    EXPECT_TRUE(hucreye(kSeriBarkodu));
    EXPECT_EQ(satirlar(), QStringLiteral("KZK-RED-M=8"));
    mt.clear();
    EXPECT_TRUE(hucreye(kKartAsortisi));
    EXPECT_EQ(satirlar(), QStringLiteral("KZK-BLUE-M=1 KZK-BLUE-S=1"));
    EXPECT_EQ(mt.value(0, QStringLiteral("DepoKod")).toString(), QStringLiteral("W1"));
    mt.clear();
    EXPECT_FALSE(hucreye(QStringLiteral("999")));
    EXPECT_EQ(dialogs->lastShown(), kKodGecersiz);
    EXPECT_EQ(mt.value(0, QStringLiteral("BarkodNo")).toString(), QString());
    mt.clear();
    dialogs->clearShown();
    EXPECT_TRUE(hucreye(QStringLiteral("600000000999")));
    EXPECT_EQ(mt.rowCount(), 0) << "an unmatched assortment adds nothing, silently";
    EXPECT_TRUE(dialogs->shown().isEmpty());

    // the scan row: the 12th digit jumps unless the code begins 868/869; more always does
    struct Tamam {
        const char* kod;
        bool tamam;
    };
    for (const Tamam& t : {Tamam{"20000000110", false}, Tamam{"200000001100", true}, Tamam{"868000000001", false},
                           Tamam{"8680000000017", true}, Tamam{"869000000001", false}})
        EXPECT_EQ(SatirGirisi::barkodTamam(QLatin1String(t.kod)), t.tamam) << t.kod;

    son = 0;
    EXPECT_TRUE(g.tara(kartBarkodu("RED", "S"), QStringLiteral("2,5"), -1, false));
    EXPECT_EQ(satirlar(), QStringLiteral("KZK-RED-S=2,5"));
    EXPECT_EQ(mt.value(0, QStringLiteral("SiraNo")).toInt(), 1);
    EXPECT_EQ(mt.value(0, QStringLiteral("DepoKod")).toString(), QString()) << "the header's warehouse when saved";
    kurulum->calistir(QStringLiteral("update sss_kr_stokkart set seriadet=6 where stokkod='KZK-RED-L'"));
    EXPECT_TRUE(g.tara(kartBarkodu("RED", "L"), QStringLiteral("2"), -1, false));
    EXPECT_EQ(mt.value(1, QStringLiteral("Miktar")).toDouble(), 12);
    EXPECT_FALSE(g.tara(kartBarkodu("RED", "L"), QStringLiteral("iki"), -1, false));
    EXPECT_EQ(dialogs->lastShown(), QStringLiteral("Miktar Geçerli Değil!"));
    EXPECT_FALSE(g.tara(kartBarkodu("RED", "L"), QStringLiteral("0"), -1, false));
    EXPECT_TRUE(g.tara(kKartAsortisi, QStringLiteral("1"), -1, false));
    EXPECT_EQ(mt.rowCount(), 4);
    EXPECT_DOUBLE_EQ(g.MiktarlariGuncelle(), 2.5 + 12 + 2);
    EXPECT_FALSE(autoEdit);
}

// The summed stock check refuses lines that together take more than the stock; warehouse
// rights bound moves, loading by number and the typed warehouse.
TEST_F(SevkTest, StockCheckAndWarehouseRights)
{
    kurulum->calistir(QStringLiteral("insert into sss_hr_basmalgiris (hareketno, depokod, tarih) values (1, 'W1', current_date)"));
    kurulum->calistir(QStringLiteral("insert into sss_hr_detmalgiris (hareketno, sirano, stokkod, miktar) values (1, 1, 'KZK-RED-S', 7)"));
    dm->FLGSTOKEKSIGENEL = 2;
    EXPECT_EQ(red(sevk({satir(1, "RED", "S", 4), satir(2, "RED", "S", 4)})),
              QStringLiteral("Genel Stok Miktarı (KZK-RED-S) Eksiye Düşemez!"));
    EXPECT_EQ(deger(QStringLiteral("select count(*) from sss_hr_bassevk")).toInt(), 0);
    talvo::StokBelgesi gecen = sevk({satir(1, "RED", "S", 4), satir(2, "RED", "S", 3)});
    const qint64 w1 = kaydet(gecen);
    dm->FLGSTOKEKSIGENEL = 0;
    talvo::StokBelgesi w2belge = sevk({satir(1, "RED", "M", 1)}, QStringLiteral("W2"));
    const qint64 w2 = kaydet(w2belge);

    depoYetkisi("ayse", "W1");
    bool bos = false;
    EXPECT_EQ(belge->gezin(3, QString(), bos), std::optional<qint64>(w1));
    EXPECT_EQ(belge->gezin(2, QString::number(w1), bos), std::optional<qint64>(w1)) << "the last stays";
    EXPECT_FALSE(belge->oku(w2)) << "a W2 number does not load";
    EXPECT_EQ(belge->gezin(2, QString::number(w2), bos), std::nullopt);
    EXPECT_EQ(red(sevk({satir(1, "RED", "M", 1)}, QStringLiteral("W2"))), kKodGecersiz);
    EXPECT_FALSE(belge->servis().depoGecerli(QStringLiteral("W2")));
    EXPECT_TRUE(belge->servis().depoGecerli(QStringLiteral("W1")));
    EXPECT_TRUE(belge->numaraAramaSql().contains(QStringLiteral("b.depokod ='W1'")));
    // quotes and LIKE characters of a card code stay literal
    depoYetkisi("ayse", "W'%_");
    EXPECT_TRUE(belge->kartKosulu(QStringLiteral("DEPO"), QStringLiteral("b.depokod")).contains(QStringLiteral("b.depokod ='W''%_'")));
}

// The slip with a PDF folder: the file with the warehouse's name and the lines, an older
// one replaced; a missing template is named and the older file kept.
TEST_F(SevkTest, TheSlipGoesIntoThePdfFolder)
{
    talvo::StokBelgesi b = sevk({satir(1, "RED", "S", 2), satir(2, "BLUE", "M", 3)});
    const qint64 no = kaydet(b);
    QTemporaryDir klasor;
    dm->DosyaYolu = klasor.path();
    const QString dosya = QDir(klasor.path()).filePath(QStringLiteral("SevkFoy%1.pdf").arg(no));
    {
        QFile eski(dosya);
        ASSERT_TRUE(eski.open(QIODevice::WriteOnly));
        eski.write("eski");
    }
    // no template beside the program: named, the older file kept
    try {
        belge->yazdir(no, QStringLiteral("W1"));
        ADD_FAILURE() << "printed without a template";
    } catch (const talvo::Error& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("sevk"))) << e.message().toStdString();
    }
    EXPECT_EQ(QFileInfo(dosya).size(), 4);

    QDir().mkpath(dm->ExeYolu + QStringLiteral("Rapor"));
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/Rapor/sevk.trp"), belge->sablonYolu()));
    EXPECT_EQ(belge->yazdir(no, QStringLiteral("W1")), dosya);
    QFile pdf(dosya);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
    EXPECT_GT(QFileInfo(dosya).size(), 100);

    talvo::report::Report r;
    r.load(belge->sablonYolu());
    r.setConnection(&dm->DbBaglanti);
    r.setParam(QStringLiteral("sevk"), QStringLiteral("hareketno"), no);
    r.setText(QStringLiteral("Memo21"), dm->GetDepoUnvanList(QStringLiteral("W1")));
    r.prepare();
    const QString metin = r.pageText(0);
    for (const QString& s : {QStringLiteral("Merkez Depo"), QStringLiteral("KZK-RED-S"), QStringLiteral("KZK-BLUE-M")})
        EXPECT_TRUE(metin.contains(s)) << s.toStdString();
}

// The screen: "Ekle" presets, "Kaydet" at once refuses the empty line, a scan posts a line
// and the save switches to "Gozat"; moves reach the saved document again.
TEST_F(SevkTest, TheScreenEntersScansAndSaves)
{
    dm->varsayilanmusteri = QStringLiteral("M0001");
    dm->varsayilanpb = 1;
    talvo::IniFile(talvo::formsIniPath()).writeString(QStringLiteral("TerminalSevk"), QStringLiteral("DepoKod"), QStringLiteral("W1"));
    TFSevk f;
    f.show();
    f.BtnEkleClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    EXPECT_EQ(f.EdtHareketNo->text(), QStringLiteral("1"));
    EXPECT_EQ(f.EdtDepoKod->text(), QStringLiteral("W1"));
    EXPECT_EQ(f.EdtCariUnvan->text(), QStringLiteral("Moda Ltd"));
    EXPECT_EQ(f.CbParaBirimi->currentText(), QStringLiteral("EUR")) << "the account's default currency";
    EXPECT_EQ(f.mtSatis->rowCount(), 1) << "one empty line";

    dialogs->clearShown();
    f.BtnKaydetClick();
    EXPECT_EQ(dialogs->shown(), QStringList{kKodGecersiz});
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);

    f.EdtBarkodNo->setText(kartBarkodu("RED", "S").left(11));
    EXPECT_TRUE(f.EdtMiktar->text().isEmpty());
    f.EdtBarkodNo->setText(kartBarkodu("RED", "S"));
    EXPECT_EQ(f.EdtMiktar->text(), QStringLiteral("1")) << "the 12th digit jumps to the quantity";
    f.EdtMiktar->setText(QStringLiteral("3"));
    f.EdtMiktarKeyDown(Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(f.mtSatis->sum(QStringLiteral("Miktar")), 0) << "Alt+Down adds nothing";
    f.EdtMiktarKeyDown(Qt::Key_Down, Qt::NoModifier);
    EXPECT_EQ(f.mtSatis->rowCount(), 1) << "the empty line took the scan";
    EXPECT_EQ(f.GenelMiktar, 3);
    EXPECT_TRUE(f.EdtBarkodNo->text().isEmpty());

    dialogs->clearShown();
    f.BtnKaydetClick();
    EXPECT_TRUE(dialogs->shown().isEmpty()) << dialogs->shown().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(deger(QStringLiteral("select count(*) || '/' || cast(sum(miktar) as integer) from sss_hr_detsevk where hareketno=1")).toString(),
              QStringLiteral("1/3"));
    EXPECT_FALSE(f.BtnKaydet->isEnabled());

    f.Gezin(0);
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(f.EdtHareketNo->text(), QStringLiteral("1"));
    EXPECT_EQ(f.mtSatis->rowCount(), 1);
    EXPECT_EQ(f.EdtCariUnvan->text(), QStringLiteral("Moda Ltd"));
}

// The despatch return, the goods receipt, the purchase return and the count slip on the same
// parts: each its tables, counter (shared ones interleave), writer mark and store code; no
// stock check; the account kind each accepts; documents of other screens load and refuse a change.
TEST_F(SevkTest, TheOtherMembersSaveOnTheSameParts)
{
    struct Uye {
        const char* sinif;
        const char* bas;
        const char* sayac;
        const char* magaza;   // the header's store code ("" none)
        const char* yabanci;  // an account outside the member's kind when the user has card rows
        const char* gecerli;  // an account within them
    };
    const Uye uyeler[] = {
        {"kaspo::TFSevkIadesi", "sss_hr_bassevkiade", "MalGirisHareketNo", "MG1", "M0002", "M0001"},
        {"kaspo::TFMalGiris", "sss_hr_basmalgiris", "MalGirisHareketNo", "", "M0001", "S0001"},
        {"kaspo::TFAlisIadesi", "sss_hr_basalisiade", "SevkHareketNo", "", "M0001", "S0001"},
        {"kaspo::TFSayimFisi", "sss_hr_bassayimfisi", "SayimFisiHareketNo", "", "", ""},
    };
    kurulum->calistir(QStringLiteral("insert into kartyetkileri (tip, kartno, kullaniciadi, yetki) values ('MUSTERI', 'M0001', 'ayse', 1)"));
    kurulum->calistir(QStringLiteral("insert into kartyetkileri (tip, kartno, kullaniciadi, yetki) values ('SATICI', 'S0001', 'ayse', 1)"));
    // the despatch and the purchase return number from one counter
    talvo::StokBelgesi once = sevk({satir(1, "RED", "S", 1)});
    EXPECT_EQ(kaydet(once), 1);
    int malGiris = 0;
    for (const Uye& u : uyeler) {
        const TerminalBelgeTuru* tur = terminalBelgeTuru(QLatin1String(u.sinif));
        ASSERT_TRUE(tur) << u.sinif;
        TerminalBelgesi b(*dm, *tur);
        const QString bas = QLatin1String(u.bas);
        const bool hesapli = *u.gecerli != 0;
        talvo::StokBelgesi d = sevk({satir(1, "RED", "S", 50), satir(2, "BLUE", "S", 1)});
        if (!hesapli) {
            d.hesapNo.clear();
            d.paraBirimi.clear();
        } else {
            d.hesapNo = QLatin1String(u.yabanci);
            EXPECT_THROW(b.kaydet(d, true, talvo::fmt::dateToStr(QDate::currentDate()), QStringLiteral("10:00:00")),
                         talvo::StokRed) << u.sinif;
            d.hesapNo = QLatin1String(u.gecerli);
        }
        const qint64 no = b.kaydet(d, true, talvo::fmt::dateToStr(QDate::currentDate()), QStringLiteral("10:00:00"));
        const QString beklenen = QLatin1String(u.sayac) == QLatin1String("SevkHareketNo") ? QStringLiteral("2")
                                 : QLatin1String(u.sayac) == QLatin1String("MalGirisHareketNo") ? QString::number(++malGiris)
                                                                                                 : QStringLiteral("1");
        EXPECT_EQ(QString::number(no), beklenen) << u.sinif;
        const QVariantMap n{{QStringLiteral("n"), no}};
        EXPECT_EQ(kurulum->deger(QStringLiteral("select kayit_form from %1 where hareketno=:n").arg(bas), n).toInt(),
                  tur->formNo() + 1000000) << u.sinif;
        EXPECT_EQ(kurulum->deger(QStringLiteral("select count(*) from %1 where hareketno=:n")
                                     .arg(QString(bas).replace(QStringLiteral("_bas"), QStringLiteral("_det"))), n).toInt(), 2)
            << u.sinif;
        if (tur->magazaKodu) {
            EXPECT_EQ(kurulum->deger(QStringLiteral("select magaza_kod from %1 where hareketno=:n").arg(bas), n).toString(),
                      QLatin1String(u.magaza)) << u.sinif;
        }
        EXPECT_EQ(b.sonDepo(), QStringLiteral("W1")) << u.sinif;

        // loaded again and changed; another screen's document loads and refuses
        std::optional<talvo::StokBelgesi> y = b.oku(no);
        ASSERT_TRUE(y) << u.sinif;
        EXPECT_EQ(b.degistirmeRed(*y, y->tarih), QString()) << u.sinif;
        y->satirlar.removeLast();
        b.kaydet(*y, false, talvo::fmt::dateToStr(QDate::currentDate()), QStringLiteral("10:00:00"));
        kurulum->calistir(QStringLiteral("insert into %1 (id, hareketno, depokod, tarih, silindi, kayit_form) values ('{Y}', 900, 'W1', current_date, 0, :k)").arg(bas),
                          {{QStringLiteral("k"), tur->formNo()}});
        std::optional<talvo::StokBelgesi> baska = b.oku(900);
        ASSERT_TRUE(baska) << u.sinif;
        EXPECT_FALSE(b.degistirmeRed(*baska, baska->tarih).isEmpty()) << u.sinif;
        EXPECT_TRUE(b.numaraAramaSql().contains(bas)) << u.sinif;
    }

    // the count slip: a deleted slip is shown but not changed
    TFSayimFisi f;
    f.show();
    kurulum->calistir(QStringLiteral("update sss_hr_bassayimfisi set silindi=1 where hareketno=1"));
    f.KayitOku(1);
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(f.mtSatis->rowCount(), 1);
    dialogs->clearShown();
    f.BtnDegistirClick();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(dialogs->shown().size(), 1);
    // a number not found keeps the typed number in "Ekle"
    f.BtnEkleClick();
    f.KayitOku(77);
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    EXPECT_EQ(f.EdtCariNo->isVisible(), false);
}

// A card barcode typed into the despatch return's grid takes the card's series quantity.
TEST_F(SevkTest, TheDespatchReturnTakesTheSeriesQuantity)
{
    kurulum->calistir(QStringLiteral("update sss_kr_stokkart set seriadet=6 where stokkod='KZK-RED-S'"));
    TFSevkIadesi f;
    f.show();
    f.BtnEkleClick();
    f.EdtDepoKod->setText(QStringLiteral("W1"));
    const int r = f.mtSatis->rowCount() - 1;
    // typed into the cell: the form's rule runs once the cell's commit is done
    f.mtSatis->setValue(r, QStringLiteral("BarkodNo"), kartBarkodu("RED", "S"));
    QCoreApplication::processEvents();
    EXPECT_EQ(f.mtSatis->value(r, QStringLiteral("Miktar")).toDouble(), 6);
    EXPECT_FALSE(f.EdtMT->isVisible()) << "no representative";
}

// The count slip: a card assortment code fills the line being edited with its first card and
// appends the others, each of 1; the line number shows last.
TEST_F(SevkTest, TheCountSlipFillsTheEditedLine)
{
    TFSayimFisi f;
    f.show();
    f.BtnEkleClick();
    f.EdtDepoKod->setText(QStringLiteral("W1"));
    ASSERT_EQ(f.mtSatis->rowCount(), 1);
    f.mtSatis->setValue(0, QStringLiteral("BarkodNo"), kKartAsortisi);
    QCoreApplication::processEvents();
    ASSERT_EQ(f.mtSatis->rowCount(), 2);
    EXPECT_EQ(f.mtSatis->value(0, QStringLiteral("StokKod")).toString(), QStringLiteral("KZK-BLUE-M"));
    EXPECT_EQ(f.mtSatis->value(0, QStringLiteral("SiraNo")).toInt(), 1);
    EXPECT_EQ(f.mtSatis->value(1, QStringLiteral("StokKod")).toString(), QStringLiteral("KZK-BLUE-S"));
    EXPECT_EQ(f.mtSatis->value(1, QStringLiteral("SiraNo")).toInt(), 2);
    EXPECT_DOUBLE_EQ(f.mtSatis->sum(QStringLiteral("Miktar")), 2);
    talvo::GridColumn* sira = f.dbgTVSatis->columnByField(QStringLiteral("SiraNo"));
    EXPECT_TRUE(sira->isVisible());
    EXPECT_EQ(f.dbgTVSatis->columns().last(), sira);
}

// Each document screen opens from its registration with its form number, asks nothing and
// closes at once.
TEST_F(SevkTest, TheDocumentScreensOpenAndClose)
{
    for (const char* sinif : {"kaspo::TFSevk", "kaspo::TFSevkIadesi", "kaspo::TFMalGiris", "kaspo::TFAlisIadesi",
                              "kaspo::TFSayimFisi", "kaspo::TFNakil", "kaspo::TFNakilFiyatli",
                              "kaspo::TFSatinAlma", "kaspo::TFSatinAlmaIade", "kaspo::TFUretimdenMalGiris",
                              "kaspo::TFIstasyon"}) {
        const TerminalBelgeTuru* tur = terminalBelgeTuru(QLatin1String(sinif));
        ASSERT_TRUE(tur) << sinif;
        int tag = 0;
        QString baslik;
        acilinca([&](QWidget* w) {
            tag = talvo::tagOf(w);
            baslik = w->windowTitle();
            w->close();
        });
        ekranAc(QLatin1String(sinif), tur->formNo());
        EXPECT_EQ(tag, tur->formNo()) << sinif;
        EXPECT_EQ(baslik, QString::fromUtf8(tur->tur.baslik)) << sinif;
        EXPECT_TRUE(dialogs->shown().isEmpty()) << sinif << dialogs->shown().join(QLatin1Char('|')).toStdString();
    }
}

// The "UE" items open the terminal's pickers with the document's caller code, and the open
// document is their receiver only while they show; without a warehouse nothing opens.
TEST_F(SevkTest, TheMenuItemsOpenTheTerminalPickersWithThisDocumentAsReceiver)
{
    TFSevk f;
    f.show();
    f.BtnEkleClick();
    const QString kod = QLatin1String(sevkTuru().tur.gHT);
    ASSERT_FALSE(kod.isEmpty());
    f.EdtDepoKod->setText(QStringLiteral("W1"));
    for (QAction* oge : {f.DepoMevcutundan1, f.StokKartndan1}) {
        bool terminal = false;
        talvo::StokSatirAlicisi* alici = nullptr;
        acilinca([&](QWidget* w) {
            if (auto* s = qobject_cast<talvo::TFrmStokKartSecim*>(w))
                terminal = s->terminal() && oge == f.DepoMevcutundan1;
            else if (auto* k = qobject_cast<talvo::TFrmStokKartSecim_FromKart*>(w))
                terminal = k->terminal() && oge == f.StokKartndan1;
            alici = talvo::stokSatirAlicisi(kod, true);
            w->close();
        });
        oge->trigger();
        EXPECT_TRUE(terminal) << oge->text().toStdString();
        EXPECT_EQ(alici, static_cast<talvo::StokSatirAlicisi*>(&f));
        EXPECT_EQ(talvo::stokSatirAlicisi(kod, true), nullptr) << "the receiver goes with the picker";
    }
    dialogs->clearShown();
    f.EdtDepoKod->clear();
    f.DepoMevcutundan1->trigger();
    EXPECT_EQ(dialogs->shown(), QStringList{QStringLiteral("Depo Seçmeden İşleme Devam Edemezsiniz")});
}

// The family rows set their switches by position: a row whose values slid by one would give a
// transfer's checks to another document. Each kind switch belongs to its own members only.
TEST(TerminalBelgeTuruTest, EachKindSwitchBelongsToItsOwnMembers)
{
    for (const TerminalBelgeTuru* t : terminalBelgeTurleri()) {
        const QString sinif = QLatin1String(t->tur.sinif);
        SCOPED_TRACE(sinif.toStdString());
        EXPECT_EQ(t->nakil, sinif.startsWith(QLatin1String("kaspo::TFNakil")));
        EXPECT_EQ(t->fiyatli, sinif == QLatin1String("kaspo::TFNakilFiyatli") || sinif.startsWith(QLatin1String("kaspo::TFSatinAlma")));
        EXPECT_EQ(t->alisIadesi(), sinif == QLatin1String("kaspo::TFSatinAlmaIade"));
        EXPECT_EQ(t->uretimden, sinif == QLatin1String("kaspo::TFUretimdenMalGiris"));
    }
}
