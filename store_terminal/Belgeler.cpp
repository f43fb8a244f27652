/*
 * Ties each document class to its family row and registers the terminal's document screens by
 * name. The constructors here add nothing of their own: they pass the row to TFTerminalBelgesi, so
 * the classes differ only in that row. The class name is therefore written in three places, the
 * row, the constructor and the registration, and has to be the same in all of them.
 */
#include "store_terminal/Belgeler.h"

#include "shell/Screens.h"
#include "store_terminal/BelgeAilesi.h"
#include "store_terminal/Istasyon.h"
#include "store_terminal/UretimdenMalGiris.h"

namespace kaspo {

namespace {

// Turns the lookup's pointer into the reference the base constructor takes. A row for `sinif` has
// to exist; the assert checks this in debug builds only.
const TerminalBelgeTuru& uye(const char* sinif)
{
    const TerminalBelgeTuru* t = terminalBelgeTuru(QLatin1String(sinif));
    Q_ASSERT(t);
    return *t;
}

} // namespace

TFSevk::TFSevk(QWidget* parent) : TFTerminalBelgesi(sevkTuru(), parent) {}
TFSevkIadesi::TFSevkIadesi(QWidget* parent) : TFTerminalBelgesi(uye("kaspo::TFSevkIadesi"), parent) {}
TFMalGiris::TFMalGiris(QWidget* parent) : TFTerminalBelgesi(uye("kaspo::TFMalGiris"), parent) {}
TFAlisIadesi::TFAlisIadesi(QWidget* parent) : TFTerminalBelgesi(uye("kaspo::TFAlisIadesi"), parent) {}
TFSayimFisi::TFSayimFisi(QWidget* parent) : TFTerminalBelgesi(uye("kaspo::TFSayimFisi"), parent) {}
TFNakil::TFNakil(QWidget* parent) : TFTerminalBelgesi(uye("kaspo::TFNakil"), parent) {}
TFNakilFiyatli::TFNakilFiyatli(QWidget* parent) : TFTerminalBelgesi(uye("kaspo::TFNakilFiyatli"), parent) {}
TFSatinAlma::TFSatinAlma(QWidget* parent) : TFTerminalBelgesi(uye("kaspo::TFSatinAlma"), parent) {}
TFSatinAlmaIade::TFSatinAlmaIade(QWidget* parent) : TFTerminalBelgesi(uye("kaspo::TFSatinAlmaIade"), parent) {}

// Call this before a screen is opened by name. The last two screens have their own headers but are
// registered here with the family.
void belgeEkranlariniKaydet()
{
    talvo::Screens::add<TFSevk>(QStringLiteral("kaspo::TFSevk"));
    talvo::Screens::add<TFSevkIadesi>(QStringLiteral("kaspo::TFSevkIadesi"));
    talvo::Screens::add<TFMalGiris>(QStringLiteral("kaspo::TFMalGiris"));
    talvo::Screens::add<TFAlisIadesi>(QStringLiteral("kaspo::TFAlisIadesi"));
    talvo::Screens::add<TFSayimFisi>(QStringLiteral("kaspo::TFSayimFisi"));
    talvo::Screens::add<TFNakil>(QStringLiteral("kaspo::TFNakil"));
    talvo::Screens::add<TFNakilFiyatli>(QStringLiteral("kaspo::TFNakilFiyatli"));
    talvo::Screens::add<TFSatinAlma>(QStringLiteral("kaspo::TFSatinAlma"));
    talvo::Screens::add<TFSatinAlmaIade>(QStringLiteral("kaspo::TFSatinAlmaIade"));
    talvo::Screens::add<TFUretimdenMalGiris>(QStringLiteral("kaspo::TFUretimdenMalGiris"));
    talvo::Screens::add<TFIstasyon>(QStringLiteral("kaspo::TFIstasyon"));
}

} // namespace kaspo
