#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "platform/testing/HttpFake.h"
#include "products/ModelKioks.h"
#include "products/ModelKioksService.h"
#include "products/ModelScreens.h"
#include "products/UrunResmi.h"
#include "products/tests/ModelKartFixture.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Screens.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QTimer>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace talvo;
using namespace talvo::testing;

namespace {

QImage resim(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::red);
    return img;
}

class ModelKioksTest : public ModelKartTest {
protected:
    void SetUp() override
    {
        ModelKartTest::SetUp();
        if (HasFatalFailure())
            return;
        QDir(program.path()).mkpath(QStringLiteral("resimler"));
        ASSERT_TRUE(resim(30, 30).save(program.filePath(QStringLiteral("resimler/bos.jpg")), "JPEG"));
        dm.ExeYolu = program.path() + u'/';
        model(QStringLiteral("K200"), QStringLiteral("GOMLEK"), {{QStringLiteral("resim"), QStringLiteral("k200.jpg")}});
    }
    void TearDown() override
    {
        userPrefs().glbResimYolu.clear();
        ModelKartTest::TearDown();
    }
    void kioks(const QString& model, int id, const QString& ad)
    {
        insert(QStringLiteral("sss_kr_modelkioks"),
               {{QStringLiteral("modelkod"), model}, {QStringLiteral("id"), id}, {QStringLiteral("resimadi"), ad}});
    }
    QString liste(const QString& model)
    {
        return deger(QStringLiteral("select list(id || ':' || resimadi, ',') from (select id, resimadi from "
                                    "sss_kr_modelkioks where modelkod = :m order by id)"),
                     {{QStringLiteral("m"), model}})
            .toString();
    }
    std::unique_ptr<TFModelKioks> kioksEkrani(const QString& model)
    {
        auto f = std::make_unique<TFModelKioks>();
        f->ModelKod = model;
        f->show();
        return f;
    }
    QSize goruntu(const QString& model)
    {
        TFUrunResmi f;
        f.ModelKod = model;
        f.show();
        return f.resim->pixmap().size();
    }
    QTemporaryDir program, klasor;
};

TEST_F(ModelKioksTest, NewRowsNumberOnFromTheLargestIdAndYukleStoresTheListAsAWhole)
{
    kioks(QStringLiteral("K200"), 1, QStringLiteral("a.jpg"));
    kioks(QStringLiteral("K200"), 2, QStringLiteral("b.jpg"));
    kioks(QStringLiteral("K200"), 5, QStringLiteral("c.jpg"));
    kioks(QStringLiteral("K300"), 1, QStringLiteral("x.jpg"));
    auto f = kioksEkrani(QStringLiteral("K200"));
    EXPECT_EQ(f->mt->rowCount(), 3);
    EXPECT_EQ(f->Id, 5);
    const int r = f->mt->appendRow();
    EXPECT_EQ(f->mt->value(r, QStringLiteral("Id")).toInt(), 6);
    f->mt->setValue(r, QStringLiteral("ResimAdi"), QStringLiteral("d.jpg"));
    f->mt->removeRow(0);
    f->BtnYukle->click();
    EXPECT_EQ(liste(QStringLiteral("K200")), QStringLiteral("2:b.jpg,5:c.jpg,6:d.jpg"));
    EXPECT_EQ(liste(QStringLiteral("K300")), QStringLiteral("1:x.jpg"));

    // a failure part way leaves the stored list whole
    const int iki = f->mt->appendRow();
    f->mt->setValue(iki, QStringLiteral("Id"), 2);   // a number already in the list
    f->BtnYukle->click();
    EXPECT_TRUE(script.lastShown().startsWith(QStringLiteral("Kayıt Tamamlanamadı!"))) << qPrintable(script.lastShown());
    EXPECT_EQ(liste(QStringLiteral("K200")), QStringLiteral("2:b.jpg,5:c.jpg,6:d.jpg"));

    // an empty list removes the model's rows; a model without rows starts at 1
    f->mt->clear();
    f->BtnYukle->click();
    EXPECT_EQ(liste(QStringLiteral("K200")), QString());
    auto yeni = kioksEkrani(QStringLiteral("K200"));
    EXPECT_EQ(yeni->mt->value(yeni->mt->appendRow(), QStringLiteral("Id")).toInt(), 1);
}

// The form's refusals hold in the service too: no model, or a name past its column.
TEST_F(ModelKioksTest, ANameTooLongOrNoModelStoresNothing)
{
    kioks(QStringLiteral("K200"), 1, QStringLiteral("a.jpg"));
    const QString uzun = QString(51, u'r');
    auto f = kioksEkrani(QStringLiteral("K200"));
    f->mt->setValue(f->mt->appendRow(), QStringLiteral("ResimAdi"), uzun);
    f->BtnYukle->click();
    EXPECT_EQ(script.lastShown(), QStringLiteral("Resim adı en fazla 50 karakter olabilir: ") + uzun);
    for (const auto& [model, mesaj] :
         {std::pair{QStringLiteral("K200"), QStringLiteral("Resim adı en fazla 50 karakter olabilir: ") + uzun},
          std::pair{QStringLiteral(" "), QStringLiteral("ModelKod Alanı Boş Olamaz!")}}) {
        try {
            ModelKioksService(dm).kaydet(model, {{2, uzun}});
            ADD_FAILURE() << "saved";
        } catch (const Error& e) {
            EXPECT_EQ(e.message(), mesaj);
        }
    }
    EXPECT_EQ(liste(QStringLiteral("K200")), QStringLiteral("1:a.jpg"));
}

TEST_F(ModelKioksTest, TheModelCardOpensTheListOfItsModel)
{
    registerModelScreens();
    auto kart = ac();
    ASSERT_TRUE(kart->KayitOku(QStringLiteral("K200")));
    std::unique_ptr<QWidget> w(Screens::create(QStringLiteral("TFModelKioks"), kart.get()));
    auto* f = qobject_cast<TFModelKioks*>(w.get());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->ModelKod, QStringLiteral("K200"));
}

TEST_F(ModelKioksTest, TheViewerShowsTheCardsPictureOrTheFirstKioskPicture)
{
    ASSERT_TRUE(resim(800, 400).save(klasor.filePath(QStringLiteral("k200.jpg")), "JPEG"));
    model(QStringLiteral("BOS"), QStringLiteral("GOMLEK"));
    // no picture folder: the window stays empty
    EXPECT_TRUE(goruntu(QStringLiteral("K200")).isEmpty());
    userPrefs().glbResimYolu = klasor.path();
    EXPECT_EQ(goruntu(QStringLiteral("K200")), QSize(400, 200));   // 800 / 320 = 2.5, halves to even: 2
    EXPECT_EQ(goruntu(QStringLiteral("BOS")), QSize(30, 30));   // no picture: the placeholder

    FakeHttp http([](const FakeHttp::Request&) {
        QByteArray b;
        QBuffer buf(&b);
        buf.open(QIODevice::WriteOnly);
        resim(40, 50).save(&buf, "JPEG");
        return FakeHttp::Response{200, b};
    });
    userPrefs().glbResimYolu = QStringLiteral("http://127.0.0.1:%1/r").arg(http.port());
    EXPECT_EQ(goruntu(QStringLiteral("K200")), QSize(30, 30));   // no kiosk rows
    kioks(QStringLiteral("K200"), 1, QStringLiteral("on.png"));
    kioks(QStringLiteral("K200"), 2, QStringLiteral("arka.jpg"));
    EXPECT_TRUE(goruntu(QStringLiteral("K200")).isEmpty());      // the first is not a JPEG
    exec(QStringLiteral("update sss_kr_modelkioks set resimadi = 'on.jpeg' where id = 1"));
    EXPECT_EQ(goruntu(QStringLiteral("K200")), QSize(40, 50));
    EXPECT_EQ(http.requests().last().path, QByteArray("/r/on.jpeg"));
}

// Opened as its callers open it (modally): a model with nothing to show opens no window, an
// empty untitled one least of all; a picture opens titled with its model.
TEST_F(ModelKioksTest, TheViewerOpensOnlyWithAPictureAndNamesItsModel)
{
    ASSERT_TRUE(resim(800, 400).save(klasor.filePath(QStringLiteral("k200.jpg")), "JPEG"));
    QStringList acilan;
    const auto ac = [&](const QString& model) {
        QTimer::singleShot(0, [&] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                acilan << w->windowTitle();
                w->close();
            }
        });
        TFUrunResmi::goster(model);
        QApplication::processEvents();
    };
    ac(QStringLiteral("K200"));   // no picture folder: nothing to show
    EXPECT_TRUE(acilan.isEmpty()) << qPrintable(acilan.join(u'|'));
    userPrefs().glbResimYolu = klasor.path();
    ac(QStringLiteral("K200"));
    EXPECT_EQ(acilan, QStringList{QStringLiteral("Ürün Resmi - K200")});
    QFile::remove(program.filePath(QStringLiteral("resimler/bos.jpg")));
    model(QStringLiteral("BOS"), QStringLiteral("GOMLEK"));
    acilan.clear();
    ac(QStringLiteral("BOS"));   // neither its picture nor the placeholder
    EXPECT_TRUE(acilan.isEmpty()) << qPrintable(acilan.join(u'|'));
}

} // namespace
