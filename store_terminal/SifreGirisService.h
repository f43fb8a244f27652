#pragma once
// What the terminal's login does without its window: the login memory of the operating-
// system account ([ŞifreGiriş] of Forms<account>.ini, shared with the main program's login),
// the credential check, today's rates and the user's discount limit.
#include <QString>

namespace kaspo {

class TDm;

struct GirisBellegiKaydi {
    QString Kullanici;
    bool Hatirla = false;
    QString Parola;   // in clear, in memory only; empty when it does not open with this key
};

class SifreGirisService {
public:
    explicit SifreGirisService(TDm& dm) : m_dm(dm) {}

    static GirisBellegiKaydi oku();
    // Kullanici always; Hatirla "1" with the protected password, or "0" with Parola emptied.
    static void yaz(const GirisBellegiKaydi& k);

    // The shared credential check on the user's row (the name bound, never in the text).
    bool kimlikDogru(const QString& kullanici, const QString& parola);
    // Rows of kurlar dated the workstation's today; a failing query reaches the caller.
    int bugunkuKurSayisi();
    // iskontooran of the user: the last of several rows, 0 when empty or none.
    double iskontoOrani(const QString& kullanici);

private:
    TDm& m_dm;
};

} // namespace kaspo
