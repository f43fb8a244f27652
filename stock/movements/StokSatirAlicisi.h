#pragma once
// What the two stock-selection dialogs and the barcode gun may do with the document they fill:
// its line table and nothing else. Each caller code ("MG", "SATIS", ...) has one receiver,
// found when a dialog needs it (the open form of that code); a code without one writes nothing.
#include "core/IleriBildirimler.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

namespace talvo {

class StokSatirAlicisi {
public:
    virtual ~StokSatirAlicisi() = default;
    virtual MemTable* satirTablosu() = 0;
    // While raised, the receiver's field validations and insert defaults do nothing.
    virtual bool& autoEdit() = 0;
    // Starts a line unless one is being inserted (the pending line is then used); the
    // receiver's insert defaults run here. False when the receiver refuses (not editing).
    virtual bool satirBaslat() = 0;
    // Sets a field of the line being entered.
    virtual void alanYaz(const QString& alan, const QVariant& deger) = 0;
    // Posts the line; false after the receiver has said why it refuses.
    virtual bool satirKaydet() = 0;
    // The highest line number so far (the gun numbers its lines itself).
    virtual int sonSiraNo() const { return 0; }
    virtual void setSonSiraNo(int) {}
    // Values some codes take from their caller: "StokKodFiyat" of a stock code (the
    // despatch's and the purchase's), "Pesin"/"Taksit" prices of the exchange, header
    // fields ("ModelKod", "KokuENo" of the consumption slip). Null when the caller has none.
    virtual QVariant cagiranDegeri(const QString& ad, const QString& stokKod = {})
    {
        Q_UNUSED(ad);
        Q_UNUSED(stokKod);
        return {};
    }
};

// A document form as receiver: it keeps the quiet flag and the highest line number itself.
class SatirSayanAlici : public StokSatirAlicisi {
public:
    bool AutoEdit = false;
    int SonSiraNo = 0;
    bool& autoEdit() override { return AutoEdit; }
    int sonSiraNo() const override { return SonSiraNo; }
    void setSonSiraNo(int n) override { SonSiraNo = n; }
};

// The receiver of a caller code: a function that finds the open caller (nullptr when none).
using StokSatirAlicisiBul = std::function<StokSatirAlicisi*()>;
// Codes are compared without regard to letter case. The store terminal registers its
// receivers apart (`terminal`): one of its codes never finds a main-program screen.
void stokSatirAlicisiEkle(const QString& gHT, StokSatirAlicisiBul bul, bool terminal = false);
void stokSatirAlicisiKaldir(const QString& gHT, bool terminal = false);
StokSatirAlicisi* stokSatirAlicisi(const QString& gHT, bool terminal = false);

// Opens the stock-selection dialog `sinif` (a registered screen) modally for `sahip`, held as
// the open dialog of its class while it shows, with its presets ("gHT", "gDepoKod" ...);
// says so when the screen is not there.
void stokSecimDialoguAc(QWidget* sahip, const QString& sinif, const QVariantMap& ayarlar);

// The receiver's steps on a plain line grid: a new line unless one is being inserted (false
// while the form is not editing); a field of the current line when the table has it.
bool gridSatirBaslat(GridView& grid, bool duzenleniyor);
void gridAlanYaz(GridView& grid, MemTable& mt, const QString& alan, const QVariant& deger);

// A receiver whose lines are the rows of one grid over its table, with those steps; the line
// is posted as the grid posts it.
class IzgaraSatirAlicisi : public SatirSayanAlici {
public:
    bool satirBaslat() override;
    void alanYaz(const QString& alan, const QVariant& deger) override;
    bool satirKaydet() override;

protected:
    virtual GridView* aliciIzgarasi() = 0;
    virtual bool satirGirilir() const = 0;   // the document is being added or changed
};
// A posted line must name a known stock card, else "StokKod Girişi Zorunludur!" (false); its
// number raises `sonSiraNo` (a removed line leaves its gap).
bool stokluSatirOnayla(MemTable& mt, int row, int& sonSiraNo);
// The card a barcode typed into a line names. An empty cell gives nothing; an unknown code
// empties the cell (under `autoEdit`) and says "Girilen Kod Geçerli Değil!".
struct SatirBarkodu {
    QString stokKod, modelKod;
};
std::optional<SatirBarkodu> satirBarkoduOku(MemTable& mt, int row, bool& autoEdit);

} // namespace talvo
