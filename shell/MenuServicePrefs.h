#pragma once
// The user's own preferences in "Forms<user>.ini", read when the main menu opens and
// written by the user-preferences dialog: one table of section, key, kind and the session
// field each one fills.
#include "core/IleriBildirimler.h"

#include <QString>
#include <span>

namespace talvo {

class IniFile;

// Session fields of the preferences that the data module does not carry itself.
struct UserPrefs {
    QString cbPanel;
    int cbAnaSayfa = 0;   // home-page colour of the themes dialog, carried through
    // folders and report templates
    QString glbResimYolu, glbCariResimYolu, glbPersonelResimYolu, glbWebResimYolu, glbEvrakYolu;
    QString glbBarkodYolu, glbYikamaYolu, glbFaturaYolu, glbStokFaturaYolu, glbSatisFoyModel;
    QString glbSatisFoyStok, glbFaturaKayitYolu, glbSerbestFisYolu, glbSerbestFisMiktarliYolu;
    // price columns or lists per currency
    QString PerakendePesinFiyat, PerakendeTaksitFiyat, SatisFiyatListe, SatisFiyatListeUSD, SatisFiyatListeEUR;
    QString SatinAlmaFiyatListe, SatinAlmaFiyatListeUSD, SatinAlmaFiyatListeEUR;
    QString VarsayilanYazici, FaturaYazici;
    QString varsayilanmusteri, varsayilannakildepo, varsayilanmodelkod, varsayilanulke, FaturaKalemAdet;
    int PerakendeFiyat = 0, SatisFiyat = 0, SatinAlmaFiyat = 0;
    int UEUrunEkle = 0, UMGUrunEkle = 0, MGUrunEkle = 0, SVUrunEkle = 0, NGCUrunEkle = 0, SRUrunEkle = 0,
        SYMUrunEkle = 0, PRUrunEkle = 0;
    int UEYazdirma = 0, UMGYazdirma = 0, MGYazdirma = 0, SVYazdirma = 0, NGCYazdirma = 0, SRYazdirma = 0,
        SYMYazdirma = 0, PRYazdirma = 0;
    int MGFoyKalem = 0, SVFoyKalem = 0, NGCFoyKalem = 0;
    int varsayilanpb = 0;
};

// The preferences of the logged-in user.
UserPrefs& userPrefs();

// The stock card's price column (1 to 5) a preference names when prices come from the card;
// 0 for a text that names none. An unset TL preference is the first column, where the card and
// the attribute-stock wizard keep the TL price: prices are not lost for a setting never made.
// The card has no column of another currency's price, so there an unset one names none.
int kartFiyatSutunu(const QString& ayar, bool tl = true);

enum class PrefKind { Text, WholeNumber };

struct UserPrefKey {
    const char* section;
    const char* key;
    PrefKind kind;
    const char* field;   // name of the session field
    // exactly one of these is set
    QString UserPrefs::*text = nullptr;
    int UserPrefs::*number = nullptr;
    QString TDm::*dmText = nullptr;
    int TDm::*dmNumber = nullptr;
};

// Every key read when the main menu opens, in reading order.
std::span<const UserPrefKey> userPrefKeys();

// Reads the table's keys: a missing text is empty, a missing or empty whole number is 0;
// a whole number that does not read keeps the field's previous value (the others are
// still read). With stopAtFirstBad (the second main-menu layout) the first whole number that
// is missing or does not read ends the reading: that key and the ones after it keep their
// values.
void readUserPrefs(const IniFile& ini, UserPrefs& prefs, TDm& dm, bool stopAtFirstBad = false);

// The session value of a key as text, and its stored form written back (the dialog).
QString userPrefText(const UserPrefKey& k, const UserPrefs& prefs, const TDm& dm);
void writeUserPref(IniFile& ini, const UserPrefKey& k, const UserPrefs& prefs, const TDm& dm);
// Sets the session value of a key from its text (a whole number that does not read is 0).
void setUserPref(const UserPrefKey& k, const QString& text, UserPrefs& prefs, TDm& dm);
// The key of that section and name, nullptr when the table has none.
const UserPrefKey* findUserPrefKey(const QString& section, const QString& key);

} // namespace talvo
