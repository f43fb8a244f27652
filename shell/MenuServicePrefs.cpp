/*
 * Moves the user's preferences between an ini file and the session, driven by one table, kKeys. A
 * table row ties a section and key to a pointer to member, in UserPrefs or in TDm, so reading,
 * formatting, setting and writing share the same rows and differ only by kind. readUserPrefs walks
 * the table in order; a caller that works on one key finds its row first and passes it to
 * userPrefText, setUserPref or writeUserPref. Those functions get the stores as arguments, while
 * userPrefs() hands out the one shared instance.
 */
#include "shell/MenuServicePrefs.h"

#include "core/Dm.h"
#include "core/ResimServisi.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/IniFile.h"

namespace talvo {

// Built on the first call and kept until the program ends, so a change made through the reference
// is seen by later callers. The picture folder source below calls it at lookup time and therefore
// follows a changed glbResimYolu.
UserPrefs& userPrefs()
{
    static UserPrefs p;
    return p;
}

namespace {

// The main program's model pictures are in the folder of the user's personal preferences,
// wherever this library is loaded (the program and its tests alike).
[[maybe_unused]] const bool kResimKlasoru =
    (ResimServisi::setModelKlasoruKaynagi([] { return userPrefs().glbResimYolu; }), true);

} // namespace

// With tl, "" gives 1 and " 3 " gives 3; without tl, "" gives 0. "6", "2.5" and "abc" give 0
// either way, so a caller must take 0 as "no column" and not as an index.
int kartFiyatSutunu(const QString& ayar, bool tl)
{
    // Trimming first makes a text of blanks count as unset, not as unreadable.
    const QString t = ayar.trimmed();
    if (t.isEmpty())
        return tl ? 1 : 0;
    bool ok = false;
    const int n = t.toInt(&ok);
    return ok && n >= 1 && n <= 5 ? n : 0;
}

namespace {

using K = PrefKind;
using P = UserPrefs;

// Section and key names are turned into QString as Latin-1, so they must stay within that
// character set.
constexpr const char* kAna = "AnaMenu";
constexpr const char* kKisisel = "KisiselTercihler";
constexpr const char* kSistem = "SistemTalvo";

// The values follow the member order of UserPrefKey. The three nulls after m leave it as the row's
// only target.
UserPrefKey txt(const char* section, const char* key, const char* field, QString P::*m)
{
    return {section, key, K::Text, field, m, nullptr, nullptr, nullptr};
}
// As txt, with the pointer one place later, in the number member.
UserPrefKey num(const char* section, const char* key, const char* field, int P::*m)
{
    return {section, key, K::WholeNumber, field, nullptr, m, nullptr, nullptr};
}

// Row order matters to readUserPrefs with stopAtFirstBad: the text rows stand before the number
// rows, so a bad number cannot cost a text its value. Put a new text row above the first num row.
// The two rows that fill TDm fields are spelled out because txt and num take only UserPrefs
// members.
const UserPrefKey kKeys[] = {
    {kAna, "Tema", K::Text, "cbTema", nullptr, nullptr, &TDm::cbTema, nullptr},
    txt(kAna, "Panel", "cbPanel", &P::cbPanel),
    txt(kKisisel, "ResimYolu", "glbResimYolu", &P::glbResimYolu),
    txt(kKisisel, "CariResimYolu", "glbCariResimYolu", &P::glbCariResimYolu),
    txt(kKisisel, "PersonelResimYolu", "glbPersonelResimYolu", &P::glbPersonelResimYolu),
    txt(kKisisel, "WebResimYolu", "glbWebResimYolu", &P::glbWebResimYolu),
    txt(kKisisel, "EvrakYolu", "glbEvrakYolu", &P::glbEvrakYolu),
    txt(kKisisel, "BarkodYolu", "glbBarkodYolu", &P::glbBarkodYolu),
    txt(kKisisel, "YikamaYolu", "glbYikamaYolu", &P::glbYikamaYolu),
    txt(kKisisel, "FaturaYolu", "glbFaturaYolu", &P::glbFaturaYolu),
    txt(kKisisel, "StokFaturaYolu", "glbStokFaturaYolu", &P::glbStokFaturaYolu),
    txt(kKisisel, "SatisFoyModel", "glbSatisFoyModel", &P::glbSatisFoyModel),
    txt(kKisisel, "SatisFoyStok", "glbSatisFoyStok", &P::glbSatisFoyStok),
    txt(kKisisel, "FaturaKayitYolu", "glbFaturaKayitYolu", &P::glbFaturaKayitYolu),
    txt(kKisisel, "SerbestFisYolu", "glbSerbestFisYolu", &P::glbSerbestFisYolu),
    txt(kKisisel, "SerbestFisMiktarliYolu", "glbSerbestFisMiktarliYolu", &P::glbSerbestFisMiktarliYolu),
    txt(kKisisel, "PerakendePesinFiyat", "PerakendePesinFiyat", &P::PerakendePesinFiyat),
    txt(kKisisel, "PerakendeTaksitFiyat", "PerakendeTaksitFiyat", &P::PerakendeTaksitFiyat),
    txt(kKisisel, "SatisFiyatListe", "SatisFiyatListe", &P::SatisFiyatListe),
    txt(kKisisel, "SatisFiyatListeUSD", "SatisFiyatListeUSD", &P::SatisFiyatListeUSD),
    txt(kKisisel, "SatisFiyatListeEUR", "SatisFiyatListeEUR", &P::SatisFiyatListeEUR),
    txt(kKisisel, "SatinAlmaFiyatListe", "SatinAlmaFiyatListe", &P::SatinAlmaFiyatListe),
    txt(kKisisel, "SatinAlmaFiyatListeUSD", "SatinAlmaFiyatListeUSD", &P::SatinAlmaFiyatListeUSD),
    txt(kKisisel, "SatinAlmaFiyatListeEUR", "SatinAlmaFiyatListeEUR", &P::SatinAlmaFiyatListeEUR),
    txt(kSistem, "VarsayilanYazici", "VarsayilanYazici", &P::VarsayilanYazici),
    txt(kSistem, "FaturaYazici", "FaturaYazici", &P::FaturaYazici),
    txt(kKisisel, "VARSAYILANMUSTERI", "varsayilanmusteri", &P::varsayilanmusteri),
    txt(kKisisel, "VARSAYILANNAKILDEPO", "varsayilannakildepo", &P::varsayilannakildepo),
    txt(kKisisel, "VARSAYILANMODELKOD", "varsayilanmodelkod", &P::varsayilanmodelkod),
    txt(kKisisel, "VARSAYILANULKE", "varsayilanulke", &P::varsayilanulke),
    txt(kKisisel, "FATURAKALEMADET", "FaturaKalemAdet", &P::FaturaKalemAdet),
    num(kKisisel, "PerakendeFiyat", "PerakendeFiyat", &P::PerakendeFiyat),
    num(kKisisel, "SatisFiyat", "SatisFiyat", &P::SatisFiyat),
    num(kKisisel, "SatinAlmaFiyat", "SatinAlmaFiyat", &P::SatinAlmaFiyat),
    num(kKisisel, "UEUrunEkle", "UEUrunEkle", &P::UEUrunEkle),
    num(kKisisel, "UMGUrunEkle", "UMGUrunEkle", &P::UMGUrunEkle),
    num(kKisisel, "MGUrunEkle", "MGUrunEkle", &P::MGUrunEkle),
    num(kKisisel, "SVUrunEkle", "SVUrunEkle", &P::SVUrunEkle),
    num(kKisisel, "NGCUrunEkle", "NGCUrunEkle", &P::NGCUrunEkle),
    num(kKisisel, "SRUrunEkle", "SRUrunEkle", &P::SRUrunEkle),
    num(kKisisel, "SYMUrunEkle", "SYMUrunEkle", &P::SYMUrunEkle),
    num(kKisisel, "PRUrunEkle", "PRUrunEkle", &P::PRUrunEkle),
    num(kKisisel, "UEYazdirma", "UEYazdirma", &P::UEYazdirma),
    num(kKisisel, "UMGYazdirma", "UMGYazdirma", &P::UMGYazdirma),
    num(kKisisel, "MGYazdirma", "MGYazdirma", &P::MGYazdirma),
    num(kKisisel, "SVYazdirma", "SVYazdirma", &P::SVYazdirma),
    num(kKisisel, "NGCYazdirma", "NGCYazdirma", &P::NGCYazdirma),
    num(kKisisel, "SRYazdirma", "SRYazdirma", &P::SRYazdirma),
    num(kKisisel, "SYMYazdirma", "SYMYazdirma", &P::SYMYazdirma),
    num(kKisisel, "PRYazdirma", "PRYazdirma", &P::PRYazdirma),
    num(kKisisel, "MGFoyKalem", "MGFoyKalem", &P::MGFoyKalem),
    num(kKisisel, "SVFoyKalem", "SVFoyKalem", &P::SVFoyKalem),
    num(kKisisel, "NGCFoyKalem", "NGCFoyKalem", &P::NGCFoyKalem),
    num(kKisisel, "VARSAYILANPB", "varsayilanpb", &P::varsayilanpb),
    {kKisisel, "FATURACINSI", K::WholeNumber, "FaturaCinsi", nullptr, nullptr, nullptr, &TDm::FaturaCinsi},
};

} // namespace

// The span views a static table, so it and pointers to its rows stay valid while the program runs.
std::span<const UserPrefKey> userPrefKeys()
{
    return kKeys;
}

void readUserPrefs(const IniFile& ini, UserPrefs& prefs, TDm& dm, bool stopAtFirstBad)
{
    for (const UserPrefKey& k : kKeys) {
        const QString v = ini.readString(QString::fromLatin1(k.section), QString::fromLatin1(k.key));
        // A null k.text means the target is dmText, so a text row needs one of the two set. An
        // empty text is stored too and clears the old value.
        if (k.kind == PrefKind::Text) {
            (k.text ? prefs.*k.text : dm.*k.dmText) = v;
            continue;
        }
        // In the tolerant mode an empty number skips the conversion and this 0 is what the field
        // receives.
        int n = 0;
        // If SatisFiyat is empty, PerakendeFiyat already has its new value, while SatisFiyat and
        // the rows below it keep theirs.
        if (stopAtFirstBad && v.trimmed().isEmpty())
            return;
        if (!v.trimmed().isEmpty()) {
            // strToInt reports a bad number by throwing; catching it inside the loop lets the
            // remaining rows still be read.
            try {
                n = fmt::strToInt(v);
            } catch (const Error&) {
                if (stopAtFirstBad)
                    return;
                continue;   // keeps what the session had
            }
        }
        (k.number ? prefs.*k.number : dm.*k.dmNumber) = n;
    }
}

QString userPrefText(const UserPrefKey& k, const UserPrefs& prefs, const TDm& dm)
{
    if (k.kind == PrefKind::Text)
        return k.text ? prefs.*k.text : dm.*k.dmText;
    return QString::number(k.number ? prefs.*k.number : dm.*k.dmNumber);
}

// Stores what the session holds at this moment, so a new value has to go through setUserPref
// first.
void writeUserPref(IniFile& ini, const UserPrefKey& k, const UserPrefs& prefs, const TDm& dm)
{
    ini.writeString(QString::fromLatin1(k.section), QString::fromLatin1(k.key), userPrefText(k, prefs, dm));
}

// Changes only the session, not the ini file. Unlike readUserPrefs, a bad number here overwrites
// the old value: " 12 " gives 12, "1a" gives 0.
void setUserPref(const UserPrefKey& k, const QString& text, UserPrefs& prefs, TDm& dm)
{
    if (k.kind == PrefKind::Text) {
        (k.text ? prefs.*k.text : dm.*k.dmText) = text;
        return;
    }
    bool ok = false;
    // ok is also false for a number too large for int, which then becomes 0 as well.
    const int n = text.trimmed().toInt(&ok);
    (k.number ? prefs.*k.number : dm.*k.dmNumber) = ok ? n : 0;
}

// The match is exact and case-sensitive: "VARSAYILANPB" is found, "varsayilanpb" is not. The
// result points into the table, so the caller must not free it.
const UserPrefKey* findUserPrefKey(const QString& section, const QString& key)
{
    for (const UserPrefKey& k : kKeys)
        if (section == QLatin1String(k.section) && key == QLatin1String(k.key))
            return &k;
    return nullptr;
}

} // namespace talvo
