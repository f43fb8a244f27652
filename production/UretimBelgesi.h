#pragma once
// What the production documents share besides the production line: the live numbers and
// their neighbours, the account look-up within the user's rights, the guards of "Değiştir",
// and the one way a save or a delete reports its refusal or failure.
#include "core/BelgeGezinti.h"
#include "core/IleriBildirimler.h"
#include "production/UretimHatti.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

namespace talvo {

namespace uretim {

// The first column of every row `sql` returns with `binds`, trimmed unless `kirp` is false.
QStringList ilkSutun(TDm& dm, const QString& sql, const QVariantMap& binds = {}, bool kirp = true);

// Numbers of the live headers (`silindi` 0) of a table, ascending.
QList<qint64> canliNumaralar(TDm& dm, const QString& basTablo, const QString& noKolonu);

// The user's account condition on column `kartno`.
QString cariFiltresi(TDm& dm);
// The account's title when it lies within the user's accounts; invalid otherwise.
QVariant cariUnvani(TDm& dm, const QString& cariNo);

// Why "Değiştir" may not start (invoiced, written by another kind of screen, past the
// integration day), or empty.
QString degisiklikEngeli(TDm& dm, qint64 fatura, const QString& baskaEkran, const QDate& tarih);

// Runs a save or a delete: a refusal shows its text and focuses its control, a failure shows
// "Kayıt Tamamlanamadı!", the separator, class, " ... " and message; the lines are sorted by
// `SiraNo` again. True when it went through.
bool calistir(QWidget* form, MemTable* satirlar, const std::function<void()>& is, bool satirBasi = false);
// What a save that lost its number to another record says (the form keeps what was entered).
inline const QString kNumaraAlinmis = QStringLiteral(
    "Kayıt Tamamlanamadı!\nBu belge numarası başka bir kayıtta kullanılıyor. Girilen bilgiler formda duruyor; "
    "Kaydet ile yeniden deneyin.");

// A user's first opening of a list screen: one visible `grid_visible` row per column of
// `form`, in one transaction; later openings insert nothing.
void sutunlariHazirla(TDm& dm, const QString& form, const QStringList& sutunlar, const QString& kullanici);

// The invoice doors of the priced station and waste documents.
struct FaturaKapisi {
    const char* faturaTip;       // "Istasyon" / "Fire"
    const char* hareketTip;      // the invoice kind the invoice forms read: "FSN" / "FRN"
    int serbestForm, sssForm;    // rights of the general invoice and of the invoicing from movements
    const char* baslik;          // caption of the invoicing from movements
    const char *faturaliYok, *faturasizYok;   // texts without the right
};
// An invoiced document opens its invoice in the general invoice; an uninvoiced one the
// invoicing from movements for its account. False when nothing opened.
bool faturaAc(const FaturaKapisi& k, qint64 link, const QString& cariNo);

// Opens card screen `sinif` on `deger` (property `ozellik`) after the right `formNo`; an open
// one is handed to `acikIse` and brought forward instead.
void kartAc(const QString& sinif, int formNo, const QString& yetkisiz, const char* ozellik, const QVariant& deger,
            const std::function<void(QWidget*)>& acikIse = {});
// The lookup dialog under the name "<form>.<control>" (its search column remembered); true when
// the user picked a row (TDm::gvListeleReturn1 holds it).
bool ara(TDm& dm, const QString& ad, const QString& sql, const QString& sonuc, const QString& genislik,
         const QString& filtre = {});
// `ara` for a grid column: the pick goes into `alan` of the current line, or of a new line
// when none is current.
bool araSatira(TDm& dm, const QString& ad, const QString& sql, const QString& sonuc, const QString& genislik,
               GridView* grid, const QString& alan);

// "Resim Yükle" of a production card: the file chosen (by `sec`, else the desktop's dialog) is
// copied into the local picture folder `klasor`, a name another file has getting a new one.
// The stored name; nullopt when nothing was copied (a missing folder says so).
std::optional<QString> resimYukle(QWidget* parent, const QString& klasor, const std::function<QString()>& sec);

// A typed document number; a text that is not whole says so.
std::optional<qint64> numara(const QString& metin);
// The number typed into `alan` of a form adding: nothing typed stays; a text that is not a
// number gives way to the next free one (`sonraki`); a number goes to `goster`.
void numaraGirildi(QLineEdit* alan, const std::function<QString()>& sonraki,
                   const std::function<void(qint64)>& goster);
// A production line's check: its stock code given and known, else "StokKod Girişi Zorunludur!";
// `sonSiraNo` keeps the highest line number.
bool stokSatiriGecerli(TDm& dm, const MemTable& mt, int row, int& sonSiraNo);

} // namespace uretim
} // namespace talvo
