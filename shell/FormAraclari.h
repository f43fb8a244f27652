#pragma once
// Small builders the document and card forms make their controls with: every control carries
// its name (tests and the saved layouts find it by that), an edit its Tag.
#include "core/IleriBildirimler.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <optional>

class QBoxLayout;
class QTime;

namespace talvo {

QLineEdit* adliEdit(QWidget* parent, const char* name, int tag = 0);
QToolButton* adliDugme(QWidget* parent, const char* name, const QString& text);
// A document's date ("99.99.9999") and time ("99:99:99") fields, masked as typed.
QLineEdit* tarihEdit(QWidget* parent, const char* name, int tag = 0);
QLineEdit* saatEdit(QWidget* parent, const char* name, int tag = 0);
// Named actions of a menu, in order: each into its pointer.
struct MenuEylemi {
    QAction** eylem;
    const char* ad;
    const char* yazi;
};
void eylemleriEkle(QMenu* m, std::initializer_list<MenuEylemi> eylemler);
// A document's "Ürün Ekle" button with its menu "pmUrunEkle" of the ways lines are added.
QToolButton* urunEkleDugmesi(QWidget* parent, QMenu*& menu, std::initializer_list<MenuEylemi> yollar);
QComboBox* adliSecim(QWidget* parent, const char* name, const QStringList& items);
QCheckBox* adliOnay(QWidget* parent, const char* name, const QString& text);
QPushButton* adliButon(QWidget* parent, const char* name, const QString& text);
// A screen's row of named push buttons, in order: each made on `parent`, put into `l` and
// into its pointer.
struct DugmeSatiri {
    QPushButton** dugme;
    const char* ad;
    const char* yazi;
};
void dugmeleriEkle(QBoxLayout* l, QWidget* parent, std::initializer_list<DugmeSatiri> dugmeler);
// A caption of a document header's grid at row `r`, column `c`: two blanks in, never bold.
QLabel* baslikEtiketi(QGridLayout* g, QWidget* parent, const QString& text, int r, int c);
// A field of a document header's grid: its caption (none: the field alone) at (satir, sutun)
// and the field right of it over `genislik` columns.
struct BaslikYeri {
    const char* etiket;
    QWidget* alan;
    int satir, sutun, genislik = 1;
};
void basligiYerlestir(QGridLayout* g, QWidget* parent, std::initializer_list<BaslikYeri> alanlar);
// The lookup button at the right end of an edit (F4 and a double-click too); its lookup
// hangs on triggered().
QAction* aramaDugmesi(QLineEdit* e, const char* name);
// A document time as stored: hours and minutes, the seconds always "00".
QString saatMetni(const QTime& t);
// The text a lookup opened from this field starts filtering with: what the user typed, without
// the input mask's blanks and the mask literals before and after it (an empty masked field
// gives "", so the lookup lists every row); an unmasked field's text without outer blanks.
QString aramaMetni(const QLineEdit* e);
// The same from a masked edit's shown text and its input mask ("999.99.99999;_").
QString maskesizMetin(const QString& shown, const QString& inputMask);
// The account typed into `no`: its name into `unvanAlani` when it was found, else
// "CariNo Bulunamadı!", both fields cleared and the number focused. True when found.
bool cariAdiniYaz(QLineEdit* no, QLineEdit* unvanAlani, bool bulundu, const QString& unvan);
// A save or delete started from a screen. Abort goes on up; any other failure is shown as
// "Kayıt Tamamlanamadı!" with its class and message, after `basarisiz` (the lines sorted back).
// True when `is` ran through.
bool kayitYap(const std::function<void()>& is, const std::function<void()>& basarisiz = {});
// The same for any other step of a screen: a failure is shown as "İşlem başarısız.".
bool islemYap(const std::function<void()>& is);
// The same where the user reads the failure in its own words: its message, no more (Abort
// goes on up).
bool mesajliYap(const std::function<void()>& is);
// The failure half of kayitYap, inside its catch block: the exception in flight is handled
// as said there (and one that is no Error goes on up), shown under `hataMesaji`.
void kayitHatasi(const std::function<void()>& basarisiz,
                 const QString& hataMesaji = QStringLiteral("Kayıt Tamamlanamadı!"));
// The same where the document's rules refuse with `Red` (an Error in the user's words): its
// text is shown as it stands and `reddedildi` gets it (to focus its field). A form may say
// its own `hataMesaji` for the other failures.
template <class Red>
bool kayitYap(const std::function<void()>& is, const std::function<void(const Red&)>& reddedildi,
              const std::function<void()>& basarisiz = {},
              const QString& hataMesaji = QStringLiteral("Kayıt Tamamlanamadı!"))
{
    try {
        is();
        return true;
    } catch (const Red& r) {
        Dialogs::showMessage(r.message());
        if (reddedildi)
            reddedildi(r);
    } catch (...) {
        kayitHatasi(basarisiz, hataMesaji);
    }
    return false;
}
// The same for a document with lines `satirlar` on `form`: a refusal focuses the field it
// names; either failure sorts the lines back by number first.
template <class Red, class Form, class Satirlar>
bool satirliKayit(Form& form, Satirlar& satirlar, const std::function<void()>& is, const QString& hataMesaji)
{
    const auto sirala = [&satirlar] { satirlar.sort(QStringLiteral("SiraNo")); };
    return kayitYap<Red>(
        is,
        [&](const Red& r) {
            sirala();
            form.odakla(r.alan());
        },
        sirala, hataMesaji);
}
// "Excel Dosyası": the workbook picked (by `secici` where a test sets one) into `alan`; true
// when one was picked.
bool excelDosyasiSec(QWidget* parent, QLineEdit* alan, const std::function<QString()>& secici);
// A number typed into a document's number field, read as any typed whole number: nullopt
// when empty, and (after the conversion's own message) when it is none.
std::optional<qint64> cevrilenBelgeNo(const QString& metin);
// The documents' delete question "Kayıtı Silmek İstediğinize Emin misiniz?"; true on Yes.
bool silmeOnaylandi();
// The line a pick from a lookup is written into: the grid's current line, or a new one when
// none is current; -1 when the grid opens none.
int yazilacakSatir(GridView* g);

} // namespace talvo
