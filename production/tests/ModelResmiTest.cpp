#include "production/ModelResmi.h"
#include "production/tests/UretimTestOrtami.h"
#include "platform/testing/HttpFake.h"

#include <QBuffer>
#include <QDir>
#include <QImage>

using namespace talvo;
using talvo::uretimtest::UretimOrtami;

namespace {

QImage kare(int en)
{
    QImage i(en, en + 1, QImage::Format_RGB32);
    i.fill(Qt::blue);
    return i;
}

QByteArray jpeg(int en)
{
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    kare(en).save(&buf, "JPEG");
    return b;
}

// The printed sheets (order sheet, quality control, task list) take the model's picture from
// here: whatever goes wrong, the sheet gets the program's placeholder, never an empty box.
class ModelResmiTest : public UretimOrtami {
protected:
    void SetUp() override
    {
        UretimOrtami::SetUp();
        program = company.folder() + QStringLiteral("/program/");
        resimKlasoru = program + QStringLiteral("resim");
        QDir().mkpath(program + QStringLiteral("resimler"));
        QDir().mkpath(resimKlasoru);
        ASSERT_TRUE(kare(10).save(program + QStringLiteral("resimler/bos.jpg"), "JPEG"));
        ASSERT_TRUE(kare(20).save(resimKlasoru + QStringLiteral("/m.jpg"), "JPEG"));
        // a file that is no picture at all
        QFile bozuk(resimKlasoru + QStringLiteral("/bozuk.jpg"));
        ASSERT_TRUE(bozuk.open(QIODevice::WriteOnly));
        bozuk.write("not a picture");
        bozuk.close();
        dm->ExeYolu = program;
    }

    QString program, resimKlasoru;
};

TEST_F(ModelResmiTest, YerelKlasorVeYedekResim)
{
    struct Durum {
        const char* aciklama;
        const char* kartResmi;   // picture name on M's card
        bool klasorVar;
        int beklenenEn;          // 20: M's own picture, 10: the placeholder
    };
    const Durum durumlar[] = {
        {"own picture", "m.jpg", true, 20},
        {"a path in the name counts by its file name only", "..\\..\\baska\\m.jpg", true, 20},
        {"no picture on the card", "", true, 10},
        {"a name whose file is missing", "yok.jpg", true, 10},
        {"a file that cannot be read", "bozuk.jpg", true, 10},
        {"no picture folder set", "m.jpg", false, 10},
    };
    for (const Durum& d : durumlar) {
        exec("update sss_kr_modelkart set resim=:r where modelkod='M'", {{"r", d.kartResmi}});
        dm->SLModelList_KartNo.clear();
        const QImage r = uretim::modelResmi(*dm, QStringLiteral("M"), d.klasorVar ? resimKlasoru : QString());
        ASSERT_FALSE(r.isNull()) << d.aciklama;
        EXPECT_EQ(r.width(), d.beklenenEn) << d.aciklama;
    }
}

TEST_F(ModelResmiTest, WebKlasoruIlkKioskResmi)
{
    talvo::testing::FakeHttp http([](const talvo::testing::FakeHttp::Request& r) -> talvo::testing::FakeHttp::Response {
        if (r.path.endsWith("/m%201.jpg"))
            return {200, jpeg(30)};
        return {404, {}};
    });
    const QString web = QStringLiteral("http://127.0.0.1:%1/resimler").arg(http.port());
    exec("insert into sss_kr_modelkioks (modelkod, id, resimadi) values ('M', 2, 'm2.jpg')");
    exec("insert into sss_kr_modelkioks (modelkod, id, resimadi) values ('M', 1, 'm 1.jpg')");
    exec("insert into sss_kr_modelkioks (modelkod, id, resimadi) values ('N', 1, 'n1.jpg')");
    exec("insert into sss_kr_modelkioks (modelkod, id, resimadi) values ('M-KIR-S', 1, 'k.png')");

    struct Durum {
        const char* model;
        int beklenenEn;
    };
    // M: its first kiosk picture by id; N: the server answers 404; a model without kiosk
    // pictures and one whose picture is no JPEG name get the placeholder without a fetch.
    for (const Durum d : {Durum{"M", 30}, Durum{"N", 10}, Durum{"YOK", 10}, Durum{"M-KIR-S", 10}})
        EXPECT_EQ(uretim::modelResmi(*dm, QLatin1String(d.model), web).width(), d.beklenenEn) << d.model;
    for (const auto& r : http.requests())
        EXPECT_FALSE(r.path.endsWith(".png")) << r.path.toStdString();

    // a server that does not answer at all: the placeholder, no error
    const QString kapali = QStringLiteral("http://127.0.0.1:1/resimler");
    EXPECT_EQ(uretim::modelResmi(*dm, QStringLiteral("M"), kapali).width(), 10);
}

} // namespace
