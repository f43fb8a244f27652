#pragma once
// The terminal settings of a user, section [Sistem] of Forms<user>.ini: the slip printer, the
// folder of PDF slips and their number, printing through the application server and its
// host, and which sales screen SATIŞ opens. Read into the data module by the main menu,
// changed by the settings screen; everything that touches a file or a connection is here.
#include <QString>
#include <QStringList>

namespace kaspo {

class TDm;

struct SistemAyarlari {
    QString YaziciSecim, DosyaYolu, YazdirmaAdedi, DataSnap, DataSnapSunucu, YeniSatis;
};

class YaziciSecimiService {
public:
    explicit YaziciSecimiService(TDm& dm) : m_dm(dm) {}

    // The six keys as stored (absent: empty) in the logged-in user's file.
    SistemAyarlari oku() const;
    void yaz(const SistemAyarlari& a) const;
    // The main menu's show: the keys into the data module, YazdirmaAdedi "1" when empty.
    void dataModuleYukle() const;
    // The values in use after OK (as typed, YazdirmaAdedi even empty).
    void dataModuleAktar(const SistemAyarlari& a) const;
    // The application server on `sunucu` when printing goes through it or a host is named;
    // a server that does not answer is not reported and the connection stays closed (the
    // slip prints open it themselves). True when it is open.
    bool sunucuyaBaglan(const SistemAyarlari& a) const;
    // The printers installed on this machine.
    static QStringList yazicilar();

private:
    TDm& m_dm;
};

} // namespace kaspo
