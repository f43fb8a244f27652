#pragma once
// Two workstations saving new bordros at once, on the embedded database or through the loopback server.
#include "cheques/BordroKayit.h"
#include "cheques/BordroTurleri.h"
#include "core/Dm.h"
#include "platform/IniFile.h"
#include "platform/Settings.h"
#include "platform/testing/FirebirdServer.h"

#include <QTemporaryDir>
#include <functional>
#include <string>
#include <thread>

namespace talvo::testing {

// Two sessions on `yol` (through `sunucu` when given) each save `adet` new bordros of `tur`, built by
// yap(workstation, k); a workstation's failure text lands in hata[workstation].
inline void ikiIstasyon(const QString& yol, const QString& sunucu, const BordroTuru& tur, int adet,
                        const std::function<Bordro(int, int)>& yap, std::string hata[2])
{
    const auto isci = [&](int i) {
        try {
            TDm oturum;
            oturum.DbYolu = yol;
            oturum.DbServerYolu = sunucu;
            oturum.Acilis();
            oturum.glbKullaniciAdi = QStringLiteral("Talvo");
            BordroKayit motor(oturum, tur);
            for (int k = 0; k < adet; ++k) {
                Bordro b = yap(i, k);
                motor.kaydet(b, true);
            }
        } catch (const Error& e) {
            hata[i] = e.message().toStdString();
        }
    };
    std::thread t1(isci, 0), t2(isci, 1);
    t1.join();
    t2.join();
}

// While it lives the workstations log in to the loopback server with the server's own account and
// the fixture's session keeps its connections closed.
class SunucuGirisi {
public:
    SunucuGirisi(FirebirdServer& server, const QString& yol, TDm& dm) : p(server.paramsFor(yol)), m_dm(dm)
    {
        const QString ini = m_ayar.path() + QStringLiteral("/Kurulum.ini");
        IniFile(ini).writeString(QStringLiteral("Veritabani"), QStringLiteral("Kullanici"), p.user);
        IniFile(ini).writeString(QStringLiteral("Veritabani"), QStringLiteral("Parola"), p.password);
        InstallSettings::setFileForTests(ini);
        m_dm.DbBaglanti.close();
        m_dm.DbWrite.close();
    }
    ~SunucuGirisi()
    {
        InstallSettings::setFileForTests({});
        m_dm.DbBaglanti.open(m_dm.connectionParams());
        m_dm.DbWrite.open(m_dm.connectionParams());
    }
    SunucuGirisi(const SunucuGirisi&) = delete;
    SunucuGirisi& operator=(const SunucuGirisi&) = delete;

    const ConnectionParams p;

private:
    TDm& m_dm;
    QTemporaryDir m_ayar;
};

} // namespace talvo::testing
