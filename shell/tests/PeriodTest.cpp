// Company periods (list, new period from the template) and the company information form.
#include "shell/tests/LoginTestSupport.h"

#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "shell/DonemEkle.h"
#include "shell/FirmaBilgileri.h"
#include "shell/FirmaBilgileriService.h"
#include "shell/FirmaDonem.h"
#include "shell/PeriodService.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

using namespace talvo;
using namespace talvo::testing;

namespace {

// Works on a demo folder holding the companies database, the template and the period files, with a
// login service connected to the list of companies. The tests add periods through the service and
// the forms, then compare the rows in firmalar with the files on disk, because a period must have
// both or neither. The company information tests open the demo period instead and check the firma
// row, the session values and the window caption.
class PeriodTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Dm = &dm;
        login = std::make_unique<LoginService>(dm);
        // The service has to locate its database before it can connect to it; the tests use its
        // connections straight away.
        login->locate();
        login->connectCompanies(QString());
    }
    void TearDown() override
    {
        // The service was built on dm, so it goes first, while dm and the global pointer are still
        // valid.
        login.reset();
        Dm = nullptr;
    }
    // Counts rows for the exact pair: 0 means not listed, 1 listed, and more would reveal a
    // duplicate.
    int satir(const QString& firma, const QString& donem)
    {
        return login->DbBaglanti
            .scalar(QStringLiteral("select count(*) from firmalar where firma=:f and donem=:d"),
                    {{QStringLiteral("f"), firma}, {QStringLiteral("d"), donem}})
            .toInt();
    }
    // Sorted names only, so two snapshots can be compared directly. A file whose contents changed
    // under the same name does not show here; tests check that separately.
    QStringList dosyalar() const
    {
        return QDir(demo.folder).entryList(QDir::Files, QDir::Name);
    }

    // The folder is declared first and therefore destroyed last, after the service and the session
    // that use files in it.
    DemoKlasoru demo;
    TDm dm;
    std::unique_ptr<LoginService> login;
};

} // namespace

TEST(PeriodFileName, CompanyAndFourDigitYear)
{
    struct Case {
        const char* firma;
        int donem;
        const char* dosya;
    };
    // The year is padded to four digits, so 24 becomes 0024. Path parts must not get into the
    // name: "../ACME" gives ACME_2024.FDB and "A/B\C" gives ABC_2024.FDB, while spaces and Turkish
    // letters stay.
    const Case cases[] = {
        {"ACME", 2024, "ACME_2024.FDB"},
        {"ACME", 24, "ACME_0024.FDB"},
        {"YENİ FİRMA", 2027, "YENİ FİRMA_2027.FDB"},
        {"../ACME", 2024, "ACME_2024.FDB"},
        {"A/B\\C", 2024, "ABC_2024.FDB"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PeriodService::dosyaAdi(QString::fromUtf8(c.firma), c.donem), QString::fromUtf8(c.dosya)) << c.firma;
}

TEST_F(PeriodTest, NewPeriodIsMadeFromTheTemplateListedAndOpensRepeatingChangesNothing)
{
    PeriodService s(*login);
    ASSERT_EQ(s.ekle(QStringLiteral("DEMO"), 2027), PeriodService::Sonuc::Eklendi);
    const QString dosya = demo.folder + QStringLiteral("DEMO_2027.FDB");
    ASSERT_TRUE(QFileInfo::exists(dosya));
    // Joining the names lets one search cover the whole folder for a leftover with ".part" in its
    // name.
    EXPECT_FALSE(dosyalar().join(QLatin1Char(',')).contains(QStringLiteral(".part")));

    const QList<PeriodService::Donem> liste = s.liste();
    QStringList gorulen;
    for (const auto& d : liste)
        gorulen << d.firma + QLatin1Char('/') + d.donem + QLatin1Char('/') + d.veritabani;
    // The list holds the bare file name, without the folder; opening the period below must turn it
    // into the full path.
    EXPECT_TRUE(gorulen.contains(QStringLiteral("DEMO/2027/DEMO_2027.FDB"))) << gorulen.join(' ').toStdString();

    login->openPeriod(QStringLiteral("DEMO"), QStringLiteral("2027"));
    EXPECT_TRUE(dm.Acik());
    EXPECT_EQ(dm.DbYolu, dosya);
    // As many applied scripts as there are company scripts means that no schema step is
    // outstanding once the period is open.
    EXPECT_EQ(SchemaUpdater::appliedScripts(dm.DbBaglanti).size(), SchemaUpdater::scripts(SchemaKind::Company).size());
    // Both connections are closed before the file time is read, so later work of this session
    // cannot change it and upset the comparison.
    dm.DbBaglanti.close();
    dm.DbWrite.close();

    const QDateTime once = QFileInfo(dosya).lastModified();
    const QStringList oncekiDosyalar = dosyalar();
    // An existing period is reported as a result and not thrown. The unchanged time rules out a
    // second copy over the file, and the unchanged list rules out leftovers.
    EXPECT_EQ(s.ekle(QStringLiteral("DEMO"), 2027), PeriodService::Sonuc::Mevcut);
    EXPECT_EQ(satir(QStringLiteral("DEMO"), QStringLiteral("2027")), 1);
    EXPECT_EQ(QFileInfo(dosya).lastModified(), once);
    EXPECT_EQ(dosyalar(), oncekiDosyalar);
}

TEST_F(PeriodTest, AFailureLeavesNeitherRowNorFile)
{
    PeriodService s(*login);
    // a file of that name without its row is never overwritten
    QFile yabanci(demo.folder + QStringLiteral("ACME_2030.FDB"));
    ASSERT_TRUE(yabanci.open(QIODevice::WriteOnly));
    yabanci.write("baska bir dosya");
    yabanci.close();
    // The file exists but has no row, so this is an error and not Mevcut, and the contents read
    // back below must be the same.
    EXPECT_THROW(s.ekle(QStringLiteral("ACME"), 2030), Error);
    EXPECT_EQ(satir(QStringLiteral("ACME"), QStringLiteral("2030")), 0);
    ASSERT_TRUE(yabanci.open(QIODevice::ReadOnly));
    EXPECT_EQ(yabanci.readAll(), QByteArray("baska bir dosya"));

    // no template: nothing is made
    const QStringList once = dosyalar();
    // Renaming frees the template's name for the broken one made further down. The snapshot was
    // taken just before, so it still contains TALVO0.FDB and not sakla.FDB.
    QFile::rename(demo.folder + QStringLiteral("TALVO0.FDB"), demo.folder + QStringLiteral("sakla.FDB"));
    EXPECT_THROW(s.ekle(QStringLiteral("ACME"), 2031), Error);
    EXPECT_EQ(satir(QStringLiteral("ACME"), QStringLiteral("2031")), 0);
    EXPECT_FALSE(QFileInfo::exists(demo.folder + QStringLiteral("ACME_2031.FDB")));

    // a template that is not a database: the half-made copy goes too
    QFile bozuk(demo.folder + QStringLiteral("TALVO0.FDB"));
    ASSERT_TRUE(bozuk.open(QIODevice::WriteOnly));
    bozuk.write("not a database");
    bozuk.close();
    EXPECT_THROW(s.ekle(QStringLiteral("ACME"), 2032), Error);
    EXPECT_EQ(satir(QStringLiteral("ACME"), QStringLiteral("2032")), 0);
    // The template names differ between the snapshots only because the test itself moved them, so
    // they are taken out of both lists. What remains must match exactly; a leftover ACME_2032.FDB
    // or a partial copy would show up here.
    QStringList sonra = dosyalar();
    sonra.removeAll(QStringLiteral("sakla.FDB"));
    sonra.removeAll(QStringLiteral("TALVO0.FDB"));
    QStringList beklenen = once;
    beklenen.removeAll(QStringLiteral("TALVO0.FDB"));
    EXPECT_EQ(sonra, beklenen);
}

TEST_F(PeriodTest, ListFormAddsAPeriodThroughThePeriodForm)
{
    // The rows go in unsorted and with ACME twice, so the checks below can show both the order by
    // company and period and a company list without repeats.
    login->DbWrite.exec(QStringLiteral("insert into firmalar (firma, donem, veritabani) values ('ZETA', '2025', 'Z.FDB')"));
    login->DbWrite.exec(QStringLiteral("insert into firmalar (firma, donem, veritabani) values ('ACME', '2026', 'A6.FDB')"));
    login->DbWrite.exec(QStringLiteral("insert into firmalar (firma, donem, veritabani) values ('ACME', '2024', 'A4.FDB')"));
    DialogScript dlg;
    TFFirmaDonem f(nullptr, login.get());
    f.show();
    QStringList sira;
    for (int r = 0; r < f.mtFirma->rowCount(); ++r)
        sira << f.mtFirma->value(r, QStringLiteral("FIRMA")).toString() + QLatin1Char('/') +
                    f.mtFirma->value(r, QStringLiteral("DONEM")).toString();
    EXPECT_EQ(sira, (QStringList{QStringLiteral("ACME/2024"), QStringLiteral("ACME/2026"),
                                 QStringLiteral("DEMO/") + demo.yil, QStringLiteral("ZETA/2025")}));

    // Row 1 is ACME/2026 in the sorted list, so the period form should open with ACME selected.
    f.dbgFirma->setCurrentRow(1);
    QStringList firmalar;
    QString secili;
    int yil = 0;
    // The click on BtnKaydet does not return while the modal form is open, so the form is operated
    // from a timer that fires inside its event loop. If no such form is active the lambda returns,
    // and the empty results fail the checks after the click.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<TFDonemEkle*>(QApplication::activeModalWidget());
        if (!d)
            return;
        for (int i = 0; i < d->cbFirma->count(); ++i)
            firmalar << d->cbFirma->itemText(i);
        secili = d->cbFirma->currentText();
        yil = d->EdtDonem->value();
        // Typed text instead of a list choice: a company that has no period yet must be accepted
        // too.
        d->cbFirma->setEditText(QStringLiteral("YENİ"));
        d->EdtDonem->setValue(2030);
        d->BtnTamam->click();
    });
    f.BtnKaydet->click();
    EXPECT_EQ(firmalar, (QStringList{QStringLiteral("ACME"), QStringLiteral("DEMO"), QStringLiteral("ZETA")}))
        << "no empty item";
    EXPECT_EQ(secili, QStringLiteral("ACME")) << "the current row's company";
    EXPECT_EQ(yil, QDate::currentDate().year());
    EXPECT_TRUE(dlg.shown().isEmpty()) << dlg.shown().join('|').toStdString();
    EXPECT_TRUE(QFileInfo::exists(demo.folder + QStringLiteral("YENİ_2030.FDB")));
    // locate() gives a row index, so 0 or more means the new company was found in the grid.
    EXPECT_GE(f.mtFirma->locate(QStringLiteral("FIRMA"), QStringLiteral("YENİ")), 0) << "the list is reloaded";
}

TEST_F(PeriodTest, PeriodFormRefusesAnExistingPeriodAndStaysOpen)
{
    DialogScript dlg;
    TFDonemEkle f(nullptr, login.get());
    // Set before show(), so that the form can preselect the company when it opens.
    f.Firma = QStringLiteral("DEMO");
    f.show();
    EXPECT_EQ(f.cbFirma->currentText(), QStringLiteral("DEMO"));
    EXPECT_EQ(f.DbYolu, demo.folder);
    const QStringList once = dosyalar();
    f.EdtDonem->setValue(demo.yil.toInt());
    f.BtnTamam->click();
    EXPECT_EQ(dlg.shown(), QStringList{QStringLiteral("Bu dönem zaten mevcut")});
    EXPECT_NE(f.result(), int(QDialog::Accepted));
    EXPECT_EQ(dosyalar(), once);
}

TEST_F(PeriodTest, CompanyInformationReplacesTheRowAndTheSessionAndTheCaption)
{
    dm.DbYolu = demo.donemDosyasi();
    dm.Acilis();
    // Without a row the form has to start from defaults, which is why the name is expected empty
    // and the year is proposed from the date.
    dm.DbWrite.exec(QStringLiteral("delete from firma"));
    dm.AnaMenuVersion = QStringLiteral("v4");
    // The form is given no pointer to this window, yet its save must change the title; the object
    // name is what identifies it.
    QMainWindow anaMenu;
    anaMenu.setObjectName(QStringLiteral("FrmAnaMenu"));
    anaMenu.show();

    DialogScript dlg;
    {
        TFrmFirmaBilgileri f;
        // Replaces the file picker, so no dialog opens; the path is only stored as text, and no
        // image has to exist.
        f.opd = [](QWidget*) { return QStringLiteral("/resimler/logo.jpg"); };
        f.show();
        EXPECT_EQ(f.EdtfirmaKodu->text(), dm.glbFirmaKodu);
        EXPECT_FALSE(f.EdtfirmaKodu->isEnabled());
        // The proposed year is that of the date one month ahead: in November it is still the
        // current year, in December already the next.
        EXPECT_EQ(f.kutular.value(QStringLiteral("firmadonem"))->text(),
                  QString::number(QDate::currentDate().addMonths(1).year()));
        EXPECT_TRUE(f.kutular.value(QStringLiteral("firmaadi"))->text().isEmpty());
        f.kutular.value(QStringLiteral("firmaadi"))->setText(QStringLiteral("ACME TEKSTİL"));
        f.kutular.value(QStringLiteral("firmavergino"))->setText(QStringLiteral("1234567890"));
        f.BtnImg->click();
        EXPECT_EQ(f.EdtImg->text(), QStringLiteral("/resimler/logo.jpg"));
        f.cxButton1->click();
        EXPECT_EQ(dlg.shown(), QStringList{QStringLiteral("Kayıt İşlemi Başarıyla Tamamlandı")});
        EXPECT_EQ(f.result(), int(QDialog::Accepted));
    }
    const QString yil = QString::number(QDate::currentDate().addMonths(1).year());
    EXPECT_EQ(anaMenu.windowTitle(), QStringLiteral("talvo v4 ACME TEKSTİL-") + yil);
    EXPECT_EQ(dm.glbFirmaadi, QStringLiteral("ACME TEKSTİL"));
    EXPECT_EQ(dm.glbFirmaefaturaimg, QStringLiteral("/resimler/logo.jpg"));
    EXPECT_EQ(dm.DbBaglanti.scalar(QStringLiteral("select count(*) from firma")).toInt(), 1);

    // a second save replaces the row; shown again, the form reads it back
    dm.DbWrite.exec(QStringLiteral("insert into firma (firmakodu, firmaadi) values ('BASKA', 'B')"));
    {
        TFrmFirmaBilgileri f;
        f.show();
        EXPECT_EQ(f.kutular.value(QStringLiteral("firmaadi"))->text(), QStringLiteral("ACME TEKSTİL"));
        EXPECT_EQ(f.kutular.value(QStringLiteral("firmavergino"))->text(), QStringLiteral("1234567890"));
        f.kutular.value(QStringLiteral("firmaadi"))->setText(QStringLiteral("ACME"));
        f.cxButton1->click();
    }
    EXPECT_EQ(dm.DbBaglanti.scalar(QStringLiteral("select count(*) from firma where firmakodu=:k"),
                                   {{QStringLiteral("k"), dm.glbFirmaKodu}})
                  .toInt(),
              1);
    // The two rows are the session's own company and BASKA. A save that emptied the table first
    // would leave 1, and one that only inserted would leave 3.
    EXPECT_EQ(dm.DbBaglanti.scalar(QStringLiteral("select count(*) from firma")).toInt(), 2) << "other codes stay";
}

TEST_F(PeriodTest, CompanyInformationSaveThatFailsKeepsTheOldRow)
{
    dm.DbYolu = demo.donemDosyasi();
    dm.Acilis();
    const QString once = dm.glbFirmaadi;
    QMap<QString, QString> v;
    v.insert(QStringLiteral("firmaadi"), QStringLiteral("YENİ"));
    // The name is valid and only this value is too long, so the database refuses the save as a
    // whole, and the new name must not get through.
    v.insert(QStringLiteral("firmadonem"), QString(40, QLatin1Char('9')));   // longer than the column
    EXPECT_THROW(FirmaBilgileriService(dm).kaydet(dm.glbFirmaKodu, v), DbError);
    EXPECT_EQ(dm.DbBaglanti.scalar(QStringLiteral("select firmaadi from firma where firmakodu=:k"),
                                   {{QStringLiteral("k"), dm.glbFirmaKodu}})
                  .toString(),
              once);
    // The session value may change only after a successful save; otherwise the program would show
    // a name that the table does not hold.
    EXPECT_EQ(dm.glbFirmaadi, once);
    // A transaction left open after the error would draw later writes on this connection into the
    // failed save.
    EXPECT_FALSE(dm.DbWrite.inTransaction());
}
