// The despatch return, the goods receipt, the purchase return and the count slip: the shared
// counters across processes, the documents of other screens, the store choice, the supplier
// rights, the typed stock name, the count slip's loads and numbers, and the slips.
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "platform/report/Report.h"
#include "store_terminal/Belgeler.h"
#include "store_terminal/tests/BelgeTesti.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QToolButton>

using namespace kaspo;
using namespace kaspo::testing;

namespace {

class UyelerTest : public BelgeTest {
protected:
    const TerminalBelgeTuru& uye(const char* sinif)
    {
        const TerminalBelgeTuru* t = terminalBelgeTuru(QLatin1String(sinif));
        EXPECT_TRUE(t) << sinif;
        return *t;
    }
    // the template beside the test's program folder
    void sablonKoy(const TerminalBelgesi& b)
    {
        QDir().mkpath(dm->ExeYolu + QStringLiteral("Rapor"));
        const QString ad = QFileInfo(b.sablonYolu()).fileName();
        QFile::remove(b.sablonYolu());
        ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/Rapor/") + ad, b.sablonYolu())) << ad.toStdString();
    }
};

} // namespace

// One counter per pair of screens: a purchase return saved as n makes n + 1 the despatch's
// next number; two terminals in processes of their own saving 50 goods receipts and 50
// despatch returns at once end with every number once, none skipped, the counter 100 higher.
TEST_F(UyelerTest, TheSharedCountersHoldAcrossProcesses)
{
    TerminalBelgesi iade(*dm, uye("kaspo::TFAlisIadesi"));
    talvo::StokBelgesi d = sevk({satir(1, "RED", "S", 1)});
    d.hesapNo = QStringLiteral("S0001");
    const qint64 n = kaydet(iade, d);
    EXPECT_EQ(belge->sonrakiNo(), QString::number(n + 1));
    talvo::StokBelgesi s = sevk({satir(1, "RED", "S", 1)});
    EXPECT_EQ(kaydet(s), n + 1);

    const QString dosya = kurulum->donemYolu(TerminalKurulumu::kOrnek, TerminalKurulumu::yil());
    const qint64 once = deger(QStringLiteral("select coalesce(max(referans), 0) from referanslar where tabloadi='MalGirisHareketNo'")).toLongLong();
    const QStringList siniflar{QStringLiteral("kaspo::TFMalGiris"), QStringLiteral("kaspo::TFSevkIadesi")};
    QProcess terminaller[2];
    for (int i = 0; i < 2; ++i)
        terminaller[i].start(QStringLiteral(KASPO_DB_WORKER),
                             {dosya, QStringLiteral("belge"), siniflar[i], QStringLiteral("ayse"), QStringLiteral("50")});
    QList<qint64> hepsi;
    QList<qint64> yazilan[2];
    for (int i = 0; i < 2; ++i) {
        QProcess& p = terminaller[i];
        ASSERT_TRUE(p.waitForFinished(180000)) << siniflar[i].toStdString();
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        for (const QByteArray& satir : p.readAllStandardOutput().split('\n'))
            if (!satir.trimmed().isEmpty())
                yazilan[i] << satir.trimmed().toLongLong();
        ASSERT_EQ(yazilan[i].size(), 50) << siniflar[i].toStdString();
        hepsi += yazilan[i];
    }
    std::sort(hepsi.begin(), hepsi.end());
    QList<qint64> beklenen;
    for (qint64 i = once + 1; i <= once + 100; ++i)
        beklenen << i;
    EXPECT_EQ(hepsi, beklenen) << "distinct and without a gap";
    EXPECT_EQ(deger(QStringLiteral("select referans from referanslar where tabloadi='MalGirisHareketNo'")).toLongLong(), once + 100);
    // each printed number is its screen's stored document
    const QStringList tablolar{QStringLiteral("sss_hr_basmalgiris"), QStringLiteral("sss_hr_bassevkiade")};
    for (int i = 0; i < 2; ++i) {
        QList<qint64> kayitli;
        kurulum->donem({}, [&](talvo::DbConnection& db) {
            talvo::SqlQuery q = db.query(QStringLiteral("select b.hareketno from %1 b where b.kayit_form=:k and "
                                                        "(select count(*) from %2 d where d.hareketno=b.hareketno)=1 order by 1")
                                             .arg(tablolar[i], QString(tablolar[i]).replace(QStringLiteral("_bas"), QStringLiteral("_det"))));
            q.bind(QStringLiteral("k"), terminalBelgeTuru(siniflar[i])->yazanForm()).exec();
            while (q.next())
                kayitli << q.value(0).toLongLong();
        });
        std::sort(yazilan[i].begin(), yazilan[i].end());
        EXPECT_EQ(kayitli, yazilan[i]) << tablolar[i].toStdString();
    }
}

// Documents another screen wrote load read-only: a priced purchase of the terminal opens in
// the goods receipt, "Değiştir" and a change's save are refused and its prices stay; a
// main-program despatch return opens in the terminal's.
TEST_F(UyelerTest, OtherScreensDocumentsOpenReadOnly)
{
    kurulum->calistir(QStringLiteral("insert into sss_hr_basmalgiris (id, hareketno, carino, depokod, tarih, silindi, kayit_form, link_faturasistemno, parabirimi) "
                                     "values ('{F}', 40, 'S0001', 'W1', current_date, 0, 1241000, 0, 'EUR')"));
    kurulum->calistir(QStringLiteral("insert into sss_hr_detmalgiris (id, hareketno, sirano, stokkod, barkodno, modelkod, miktar, listefiyat, bcode, tutar) "
                                     "values ('{F}', 40, 1, 'KZK-RED-S', :b, 'KZK', 3, 12.5, 11, 33)"),
                      {{QStringLiteral("b"), kartBarkodu("RED", "S")}});
    kurulum->calistir(QStringLiteral("insert into sss_hr_bassevkiade (id, hareketno, carino, depokod, tarih, silindi, kayit_form, link_faturasistemno) "
                                     "values ('{S}', 41, 'M0001', 'W1', current_date, 0, 152900, 0)"));
    kurulum->calistir(QStringLiteral("insert into sss_hr_detsevkiade (id, hareketno, sirano, stokkod, miktar) values ('{S}', 41, 1, 'KZK-RED-M', 2)"));
    struct Durum {
        std::function<TFTerminalBelgesi*()> ac;
        qint64 no;
        int satir;
    };
    const Durum durumlar[] = {{[] { return new TFMalGiris; }, 40, 1}, {[] { return new TFSevkIadesi; }, 41, 1}};
    for (const Durum& d : durumlar) {
        std::unique_ptr<TFTerminalBelgesi> f(d.ac());
        f->show();
        f->KayitOku(d.no);
        ASSERT_EQ(f->glbDurum, TFBaseHareket::Gozat) << d.no;
        EXPECT_EQ(f->mtSatis->rowCount(), d.satir) << d.no;
        EXPECT_TRUE(f->BtnYazdir->isEnabled()) << d.no;
        dialogs->clearShown();
        f->BtnDegistirClick();
        EXPECT_EQ(f->glbDurum, TFBaseHareket::Gozat) << d.no;
        EXPECT_EQ(dialogs->shown().size(), 1) << d.no;
        // the controller refuses the change's save as well
        std::optional<talvo::StokBelgesi> y = f->belge().oku(d.no);
        ASSERT_TRUE(y);
        y->satirlar[0].miktar = 9;
        EXPECT_FALSE(red(f->belge(), *y, false).isEmpty()) << d.no;
    }
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_hr_detmalgiris where hareketno=40 and miktar=3 and listefiyat=12.5 and bcode=11 and tutar=33")),
              QStringLiteral("1"));
    EXPECT_EQ(say(QStringLiteral("select kayit_form from sss_hr_basmalgiris where hareketno=40")), QStringLiteral("1241000"));
    EXPECT_EQ(say(QStringLiteral("select cast(miktar as integer) from sss_hr_detsevkiade where hareketno=41")), QStringLiteral("2"));
}

// The despatch return: the store picked from the user's two before anything is written;
// the lookup left without a pick writes nothing; no representative, no per-line warehouse;
// quantities above the warehouse's stock save without a question, as in every member but
// the despatch.
TEST_F(UyelerTest, TheDespatchReturnTakesTheStoreAndChecksNoStock)
{
    kurulum->calistir(QStringLiteral("insert into sss_kr_magaza (magazakod, unvan) values ('002', 'İki')"));
    kurulum->calistir(QStringLiteral("insert into sss_kr_magaza (magazakod, unvan) values ('005', 'Beş')"));
    kurulum->calistir(QStringLiteral("insert into sss_pr_magazakritik (kullaniciadi, magazakod) values ('o''zel/1', '002')"));
    kurulum->calistir(QStringLiteral("insert into sss_pr_magazakritik (kullaniciadi, magazakod) values ('o''zel/1', '005')"));
    dm->glbKullaniciAdi = QStringLiteral("o'zel/1");
    TerminalBelgesi iade(*dm, uye("kaspo::TFSevkIadesi"));
    SahteArama arama;
    talvo::TDm::onArabulPenceresi = [&](int) -> talvo::TDm::ArabulPencere* { return &arama; };
    const auto birak = qScopeGuard([] { talvo::TDm::onArabulPenceresi = nullptr; });

    talvo::StokBelgesi bos = sevk({satir(1, "RED", "S", 1)});
    EXPECT_THROW(kaydet(iade, bos), talvo::Abort);
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_hr_bassevkiade")), QStringLiteral("0"));
    EXPECT_EQ(say(QStringLiteral("select count(*) from referanslar where tabloadi='MalGirisHareketNo' and referans > 0")), QStringLiteral("0"));

    arama.degerler = {QStringLiteral("005")};
    dm->FLGSTOKEKSIGENEL = 2;
    dm->FLGSTOKEKSIDEPO = 2;
    dm->FLGBARKODEKSIDEPO = 2;
    dialogs->clearShown();
    talvo::StokBelgesi d = sevk({satir(1, "RED", "S", 40, QStringLiteral("W2"))});
    const qint64 no = kaydet(iade, d);
    EXPECT_TRUE(dialogs->shown().isEmpty()) << dialogs->shown().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(kurulum->deger(QStringLiteral("select magaza_kod || '/' || coalesce(musteritemsilci, '') || '/' || depokod from sss_hr_bassevkiade where hareketno=:n"),
                             {{QStringLiteral("n"), no}}).toString(),
              QStringLiteral("005//W1"));

    // no member but the despatch tests stock
    for (const char* sinif : {"kaspo::TFMalGiris", "kaspo::TFAlisIadesi", "kaspo::TFSayimFisi"}) {
        TerminalBelgesi b(*dm, uye(sinif));
        talvo::StokBelgesi fazla = sevk({satir(1, "RED", "S", 40), satir(2, "RED", "S", 40)});
        fazla.hesapNo = *b.tur().hesapTipi ? QStringLiteral("S0001") : QString();
        EXPECT_EQ(red(b, fazla), QString()) << sinif;
    }
    EXPECT_TRUE(dialogs->shown().isEmpty()) << dialogs->shown().join(QLatin1Char('|')).toStdString();
}

// The goods receipt's supplier rights: the lookup lists exactly the user's active suppliers,
// a supplier outside them typed by hand is unknown; a stock name typed into the grid is not
// stored and the reload shows the card's.
TEST_F(UyelerTest, TheGoodsReceiptTakesTheUsersSuppliers)
{
    for (const auto& [no, ad, aktif] : {std::tuple{"0002", "İkinci", 1}, std::tuple{"0003", "Üçüncü", 1}, std::tuple{"0004", "Kapalı", 0}})
        kurulum->calistir(QStringLiteral("insert into om_kr_mskart (kebir, kartno, unvan, aktif) values ('320', :k, :u, :a)"),
                          {{QStringLiteral("k"), QLatin1String(no)}, {QStringLiteral("u"), QString::fromUtf8(ad)}, {QStringLiteral("a"), aktif}});
    for (const char* kart : {"S0001", "S0003", "S0004"})
        kurulum->calistir(QStringLiteral("insert into kartyetkileri (tip, kartno, kullaniciadi, yetki) values ('SATICI', :k, 'ayse', 1)"),
                          {{QStringLiteral("k"), QLatin1String(kart)}});
    dm->FillCariList();
    TFMalGiris f;
    f.show();
    QStringList liste;
    kurulum->donem({}, [&](talvo::DbConnection& db) {
        talvo::SqlQuery q = db.query(f.belge().cariAramaSql() + QStringLiteral(" order by kartno"));
        q.exec();
        while (q.next())
            liste << q.value(0).toString().trimmed();
    });
    EXPECT_EQ(liste, (QStringList{QStringLiteral("S0001"), QStringLiteral("S0003")}));

    f.BtnEkleClick();
    dialogs->clearShown();
    f.EdtCariNo->setText(QStringLiteral("S0002"));
    EXPECT_FALSE(f.EdtCariNoExit());
    EXPECT_EQ(dialogs->shown(), QStringList{QStringLiteral("CariNo Bulunamadı!")});
    EXPECT_TRUE(f.EdtCariNo->text().isEmpty());
    talvo::StokBelgesi d = sevk({satir(1, "RED", "S", 1)});
    d.hesapNo = QStringLiteral("S0002");
    EXPECT_EQ(red(f.belge(), d), QStringLiteral("CariNo Bulunamadı!"));

    f.EdtCariNo->setText(QStringLiteral("S0003"));
    EXPECT_TRUE(f.EdtCariNoExit());
    f.EdtDepoKod->setText(QStringLiteral("W1"));
    const int r = f.mtSatis->rowCount() - 1;
    f.mtSatis->setValue(r, QStringLiteral("BarkodNo"), kartBarkodu("RED", "S"));
    QCoreApplication::processEvents();
    ASSERT_EQ(f.mtSatis->value(r, QStringLiteral("StokKod")).toString(), QStringLiteral("KZK-RED-S"));
    talvo::GridColumn* unvan = f.dbgTVSatis->columnByField(QStringLiteral("Unvan"));
    EXPECT_FALSE(unvan->isReadOnly());
    f.mtSatis->setValue(r, QStringLiteral("Unvan"), QStringLiteral("Elle yazılan ad"));
    dialogs->clearShown();
    f.BtnKaydetClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << dialogs->shown().join(QLatin1Char('|')).toStdString();
    const qint64 no = f.EdtHareketNo->text().toLongLong();
    f.BtnEkleClick();
    f.KayitOku(no);
    ASSERT_EQ(f.mtSatis->rowCount(), 1);
    EXPECT_EQ(f.mtSatis->value(0, QStringLiteral("Unvan")).toString(), QStringLiteral("Kazak RED S"));
    EXPECT_EQ(f.EdtCariUnvan->text(), QStringLiteral("Üçüncü"));
}

// The count slip: a card assortment code of three cards turns the edited line into the
// first card's and adds two lines of 1; an unknown typed number stays shown and the save
// stores the counter's next; with warehouse right W1 only a W2 slip is reached neither by a
// move nor by its number; a slip deleted while it is being changed is refused at the save.
TEST_F(UyelerTest, TheCountSlipsNumbersAndLoads)
{
    kurulum->calistir(QStringLiteral("update sss_kr_stokkart set asortibarkod=:a where stokkod='KZK-BLUE-L'"),
                      {{QStringLiteral("a"), kKartAsortisi}});
    TFSayimFisi f;
    f.show();
    f.BtnEkleClick();
    f.EdtHareketNo->setText(QStringLiteral("77"));
    f.EdtHareketNoExit();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    EXPECT_EQ(f.EdtHareketNo->text(), QStringLiteral("77"));
    f.EdtDepoKod->setText(QStringLiteral("W1"));
    ASSERT_EQ(f.mtSatis->rowCount(), 1);
    f.mtSatis->setValue(0, QStringLiteral("BarkodNo"), kKartAsortisi);
    QCoreApplication::processEvents();
    ASSERT_EQ(f.mtSatis->rowCount(), 3);
    QStringList kartlar;
    for (int r = 0; r < 3; ++r) {
        kartlar << f.mtSatis->value(r, QStringLiteral("StokKod")).toString();
        EXPECT_EQ(f.mtSatis->value(r, QStringLiteral("Miktar")).toDouble(), 1) << r;
        EXPECT_EQ(f.mtSatis->value(r, QStringLiteral("SiraNo")).toInt(), r + 1) << r;
    }
    EXPECT_EQ(QSet<QString>(kartlar.cbegin(), kartlar.cend()),
              (QSet<QString>{QStringLiteral("KZK-BLUE-S"), QStringLiteral("KZK-BLUE-M"), QStringLiteral("KZK-BLUE-L")}));
    dialogs->clearShown();
    f.BtnKaydetClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << dialogs->shown().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(f.EdtHareketNo->text(), QStringLiteral("1")) << "the counter's number, not the typed one";
    EXPECT_EQ(say(QStringLiteral("select hareketno || '/' || (select count(*) from sss_hr_detsayimfisi) from sss_hr_bassayimfisi")),
              QStringLiteral("1/3"));

    // a W2 slip beside it; the user then holds W1 only
    TerminalBelgesi sayim(*dm, uye("kaspo::TFSayimFisi"));
    talvo::StokBelgesi w2 = sevk({satir(1, "RED", "S", 1)}, QStringLiteral("W2"));
    w2.hesapNo.clear();
    const qint64 ikinci = kaydet(sayim, w2);
    depoYetkisi("ayse", "W1");
    bool bos = false;
    EXPECT_EQ(sayim.gezin(3, QString(), bos), std::optional<qint64>(1));
    EXPECT_EQ(sayim.gezin(2, QStringLiteral("1"), bos), std::optional<qint64>(1));
    EXPECT_FALSE(sayim.oku(ikinci));
    f.BtnEkleClick();
    f.EdtHareketNo->setText(QString::number(ikinci));
    f.EdtHareketNoExit();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle) << "not loaded";
    EXPECT_EQ(f.mtSatis->rowCount(), 1) << "the new slip's empty line";

    // deleted on another terminal while this one changes it
    f.KayitOku(1);
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    f.BtnDegistirClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Degistir);
    kurulum->calistir(QStringLiteral("update sss_hr_bassayimfisi set silindi=1 where hareketno=1"));
    f.mtSatis->setValue(0, QStringLiteral("Miktar"), 5.0);
    dialogs->clearShown();
    f.BtnKaydetClick();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Degistir);
    EXPECT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(say(QStringLiteral("select cast(sum(miktar) as integer) from sss_hr_detsayimfisi where hareketno=1")), QStringLiteral("3"));
}

// The slips: the despatch return and the count slip go into the PDF folder under their own
// names with the warehouse's name and the lines; the goods receipt and the purchase return
// always go to the printer and write no file.
TEST_F(UyelerTest, TheSlipsGoToThePdfFolderOrThePrinter)
{
    struct Durum {
        const char* sinif;
        const char* pdf;   // "" : the printer
    };
    const Durum durumlar[] = {{"kaspo::TFSevkIadesi", "SevkIadeFoy"},
                              {"kaspo::TFSayimFisi", "SayimFisiFoy"},
                              {"kaspo::TFMalGiris", ""},
                              {"kaspo::TFAlisIadesi", ""}};
    QTemporaryDir klasor;
    dm->DosyaYolu = klasor.path();
    dm->DefaultPrinter = QStringLiteral("Deneme Yazıcısı Yok");
    for (const Durum& d : durumlar) {
        TerminalBelgesi b(*dm, uye(d.sinif));
        talvo::StokBelgesi belgeVerisi = sevk({satir(1, "RED", "S", 2), satir(2, "BLUE", "M", 3)});
        belgeVerisi.hesapNo = QLatin1String(b.tur().hesapOnEki).left(1) + QStringLiteral("0001");
        if (!*b.tur().hesapTipi)
            belgeVerisi.hesapNo.clear();
        const qint64 no = kaydet(b, belgeVerisi);
        sablonKoy(b);
        if (!*d.pdf) {
            // the printer was asked for, whatever the folder says
            try {
                b.yazdir(no, QStringLiteral("W1"));
                ADD_FAILURE() << d.sinif << " printed on a printer that does not exist";
            } catch (const talvo::Error& e) {
                EXPECT_TRUE(e.message().contains(dm->DefaultPrinter)) << e.message().toStdString();
            }
            EXPECT_TRUE(QDir(klasor.path()).isEmpty(QDir::Files)) << d.sinif;
            continue;
        }
        const QString dosya = b.yazdir(no, QStringLiteral("W1"));
        EXPECT_EQ(dosya, QDir(klasor.path()).filePath(QStringLiteral("%1%2.pdf").arg(QLatin1String(d.pdf)).arg(no)));
        QFile pdf(dosya);
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << d.sinif;
        EXPECT_TRUE(pdf.read(5).startsWith("%PDF")) << d.sinif;
        pdf.close();
        QFile::remove(dosya);

        const QString metin = b.foy(no, QStringLiteral("W1"))->pageText(0);
        for (const QString& s : {QStringLiteral("Merkez Depo"), QStringLiteral("KZK-RED-S"), QStringLiteral("KZK-BLUE-M")})
            EXPECT_TRUE(metin.contains(s)) << d.sinif << " " << s.toStdString();
    }
}
