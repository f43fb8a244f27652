// The terminal's data module in a process of its own, for the tests of both programs on one
// embedded database: "<period> yaz <text>" commits a row, "<period> oku" prints it,
// "<period> say <counter> <n>" draws n numbers, each in a save of its own, one a line;
// "<period> belge <screen class> <user> <n>" saves n documents of one line in W1 as that
// user, printing each number;
// "<period> istasyon <source> <quantity> <stock> <kind> <station> <subcontractor>" saves a
// station movement of one line taken from that source and prints its number.
#include "platform/Database.h"
#include "platform/Format.h"
#include "platform/Settings.h"
#include "store_terminal/BelgeAilesi.h"
#include "store_terminal/Dm.h"
#include "store_terminal/IstasyonBelgesi.h"
#include "store_terminal/TerminalBelgesi.h"

#include <QDate>

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    talvo::initFirebirdEnvironment(QCoreApplication::applicationDirPath());
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2)
        return 2;
    try {
        kaspo::TDm dm;
        dm.Ac(args[0], QString());
        if (args[1] == QLatin1String("yaz") && args.size() == 3) {
            dm.writeTransaction([&] {
                dm.DbWrite.exec(QStringLiteral("update or insert into referanslar (tabloadi, referans, aciklama) "
                                               "values ('ProgramlarArasi', 1, :a) matching (tabloadi)"),
                                {{QStringLiteral("a"), args[2]}});
            });
            return 0;
        }
        if (args[1] == QLatin1String("say") && args.size() == 4) {
            const int n = args[3].toInt();
            for (int i = 0; i < n; ++i) {
                qint64 no = 0;
                dm.writeTransaction([&] { no = dm.HareketNoAl(args[2]); });
                std::printf("%lld\n", static_cast<long long>(no));
            }
            return 0;
        }
        if (args[1] == QLatin1String("belge") && args.size() == 5) {
            const kaspo::TerminalBelgeTuru* tur = kaspo::terminalBelgeTuru(args[2]);
            if (!tur)
                return 2;
            dm.glbKullaniciAdi = args[3];
            kaspo::TerminalBelgesi belge(dm, *tur);
            const int n = args[4].toInt();
            for (int i = 0; i < n; ++i) {
                talvo::StokBelgesi b;
                b.depoKod = QStringLiteral("W1");
                if (*tur->hesapTipi) {
                    b.hesapNo = QLatin1String(tur->hesapOnEki).left(1) + QStringLiteral("0001");
                    b.paraBirimi = QStringLiteral("EUR");
                }
                talvo::StokSatiri s;
                s.siraNo = 1;
                s.stokKod = QStringLiteral("KZK-RED-S");
                s.barkodNo = QStringLiteral("200000001100");
                s.modelKod = QStringLiteral("KZK");
                s.miktar = 1;
                b.satirlar << s;
                const qint64 no = belge.kaydet(b, true, talvo::fmt::dateToStr(QDate::currentDate()), QStringLiteral("10:00:00"));
                std::printf("%lld\n", static_cast<long long>(no));
                std::fflush(stdout);
            }
            return 0;
        }
        if (args[1] == QLatin1String("istasyon") && args.size() == 8) {
            dm.glbKullaniciAdi = QStringLiteral("ayse");
            kaspo::IstasyonBelgesiVerisi h;
            h.cinsKod = args[5];
            h.istasyonNo = args[6];
            h.fasoncuKod = args[7];
            h.tarih = kaspo::TDm::GetSqlDate();
            kaspo::IstasyonBelgeSatiri s;
            s.siraNo = 1;
            s.stokKod = args[4];
            s.miktar = args[3].toDouble();
            s.oKaynakHareketNo = args[2];
            h.satirlar << s;
            const qint64 no = kaspo::IstasyonBelgesi(dm).kaydet(h, true);
            std::printf("%lld\n", static_cast<long long>(no));
            return 0;
        }
        if (args[1] == QLatin1String("oku")) {
            const QVariant v = dm.DbBaglanti.scalar(
                QStringLiteral("select aciklama from referanslar where tabloadi = 'ProgramlarArasi'"));
            std::printf("%s\n", v.toString().toUtf8().constData());
            return 0;
        }
    } catch (const talvo::Error& e) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(e.className()), qPrintable(e.message()));
        return 1;
    }
    return 2;
}
