/*
 * Moves the six settings between the user's ini file, a SistemAyarlari and the data module. One
 * table drives the reading, the writing and the applying, so the three cannot disagree about a
 * key. The server connection stands apart and depends on just the DataSnap switch and the host.
 */
#include "store_terminal/YaziciSecimiService.h"

#include "core/GirisBellegi.h"
#include "platform/IniFile.h"
#include "store_terminal/Dm.h"

#include <QPrinterInfo>

namespace kaspo {

namespace {

const QString kSistem = QStringLiteral("Sistem");

struct Anahtar {
    const char* ad;
    QString SistemAyarlari::*deger;
    // Pointers to members let one loop serve every key; a new setting needs a QString field in
    // both classes and a row in the table.
    QString TDm::*alan;
};

// The keys in the order the screen shows and writes them, with their data-module fields.
const Anahtar kAnahtarlar[] = {
    {"YaziciSecim", &SistemAyarlari::YaziciSecim, &TDm::DefaultPrinter},
    {"DosyaYolu", &SistemAyarlari::DosyaYolu, &TDm::DosyaYolu},
    {"YazdirmaAdedi", &SistemAyarlari::YazdirmaAdedi, &TDm::YazdirmaAdedi},
    {"DataSnap", &SistemAyarlari::DataSnap, &TDm::glbDataSnap},
    {"DataSnapSunucu", &SistemAyarlari::DataSnapSunucu, &TDm::glbDataSnapSunucu},
    {"YeniSatis", &SistemAyarlari::YeniSatis, &TDm::glbYeniSatis},
};

} // namespace

SistemAyarlari YaziciSecimiService::oku() const
{
    const talvo::IniFile ini(talvo::GirisBellegi::userIni(m_dm.glbKullaniciAdi));
    SistemAyarlari a;
    for (const Anahtar& k : kAnahtarlar)
        a.*k.deger = ini.readString(kSistem, QLatin1String(k.ad));
    return a;
}

void YaziciSecimiService::yaz(const SistemAyarlari& a) const
{
    QList<QPair<QString, QString>> degerler;
    for (const Anahtar& k : kAnahtarlar)
        degerler.append({QLatin1String(k.ad), a.*k.deger});
    talvo::IniFile(talvo::GirisBellegi::userIni(m_dm.glbKullaniciAdi)).writeStrings(kSistem, degerler);
}

void YaziciSecimiService::dataModuleYukle() const
{
    SistemAyarlari a = oku();
    // The "1" goes into the local copy alone; the file stays empty, and so does the field on the
    // settings screen.
    if (a.YazdirmaAdedi.isEmpty())
        a.YazdirmaAdedi = QStringLiteral("1");
    dataModuleAktar(a);
}

void YaziciSecimiService::dataModuleAktar(const SistemAyarlari& a) const
{
    for (const Anahtar& k : kAnahtarlar)
        m_dm.*k.alan = a.*k.deger;
}

bool YaziciSecimiService::sunucuyaBaglan(const SistemAyarlari& a) const
{
    // A host alone is enough: "0" with "sunucu1" still connects, while "0" with no host returns
    // here.
    if (a.DataSnap != QLatin1String("1") && a.DataSnapSunucu.isEmpty())
        return false;
    talvo::DsTransport& ds = m_dm.SQLConnection1();
    // Closed first, so that a failed open cannot leave the previous host connected.
    ds.close();
    try {
        ds.open(a.DataSnapSunucu);
    } catch (const talvo::Error&) {
        ds.close();
    }
    return ds.connected();
}

QStringList YaziciSecimiService::yazicilar()
{
    return QPrinterInfo::availablePrinterNames();
}

} // namespace kaspo
