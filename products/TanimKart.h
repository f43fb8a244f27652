#pragma once
// Base of the definition cards (chart of accounts, card types, banks, devices, cost
// centres and the like): a key field, a few fields, navigation over the ordered keys, the
// lookup on the key and the load on leaving it. Each screen fills its table of
// particulars (TanimKartAyar) and supplies the key list and the load; the rest is here.
#include "products/TanimKartOrtak.h"
#include "shell/BaseHareket.h"

#include <QLineEdit>
#include <QToolButton>
#include <functional>

namespace talvo {

// Modes as bits, for the mode lists of the particulars.
namespace Mod {
inline constexpr unsigned Bos = 1u << TFBaseHareket::Bos;
inline constexpr unsigned Ekle = 1u << TFBaseHareket::Ekle;
inline constexpr unsigned Gozat = 1u << TFBaseHareket::Gozat;
inline constexpr unsigned Degistir = 1u << TFBaseHareket::Degistir;
inline constexpr unsigned Hepsi = Bos | Ekle | Gozat | Degistir;
} // namespace Mod

// The particulars of one card screen.
struct TanimKartAyar {
    unsigned aramaModlari = Mod::Ekle | Mod::Degistir;   // key lookup allowed
    QString aramaSonuc;                                   // result column of the lookup
    QString aramaGenislik;                                // column widths "100,200"
    unsigned cikisModlari = Mod::Ekle;                    // leaving the key field loads
    bool cikisBosIseYok = false;                          // ... only on a non-empty field
    bool enterBosIseYok = false;                          // Enter only on a non-empty field
    bool etiketBosluk = true;                             // labels "  Text" in normal type
    bool ekleHerModda = false;                            // Ekle usable in every mode

    // The card of a code typed when adding: the lookup and the load on leaving the code in
    // add mode only, Enter (and, unless told otherwise, leaving) ignored on an empty code.
    static TanimKartAyar kodKarti(const QString& aramaSonuc, const QString& aramaGenislik, bool cikisBosIseYok = true)
    {
        TanimKartAyar a;
        a.aramaModlari = Mod::Ekle;
        a.aramaSonuc = aramaSonuc;
        a.aramaGenislik = aramaGenislik;
        a.cikisModlari = Mod::Ekle;
        a.cikisBosIseYok = cikisBosIseYok;
        a.enterBosIseYok = true;
        return a;
    }
};

// Every captioned label under `kok` as `onek` + its trimmed caption in normal type; labels
// without a caption (pictures) stay as they are.
void etiketleriSadelestir(QWidget* kok, const QString& onek);

class TFTanimKart : public TFBaseHareket {
    Q_OBJECT
public:
    explicit TFTanimKart(QWidget* parent = nullptr);
    ~TFTanimKart() override;

    // Navigation of the bar: "İlk", "Son", "Sonraki", "Önceki".
    enum Yon { Ilk, Son, Sonraki, Onceki };
    void Gez(Yon yon);
    // The ellipsis of the key field: the lookup, then the exit step on the chosen key.
    void AnahtarAra();
    // Leaving the key field (enter = false) or Enter in it (enter = true).
    void AnahtarCikis(bool enter);

    void BtnEkleClick() override;
    void BtnDegistirClick() override;
    virtual void BtnVazgecClick();
    virtual void BtnCikisClick();

    // Mode change: the base's mode and clearing/locking, then the screen's own touches.
    void Gecis(Durum d);
    QLineEdit* anahtarAlani() const { return m_anahtar; }
    QToolButton* anahtarDugmesi() const { return m_anahtarDugme; }

protected:
    // The key field: `edit` with an ellipsis button beside it, both placed in the returned
    // row widget. Call once from the constructor.
    QWidget* anahtarKur(QLineEdit* edit);
    // A coded field, its lookup button "..." (a click runs `ara`) and, when given, its name
    // field in one row widget, the button's parent; returns the button.
    QToolButton* kodDugmesiKur(QLineEdit* kod, QLineEdit* ad, const std::function<void()>& ara);
    // A labelled row of the card's form layout helpers.
    QLabel* etiket(const char* name, const QString& text);
    // Upper case as typed, the Turkish way (i -> İ).
    static void buyukHarf(QLineEdit* edit);

    TanimKartAyar ayar;

    // The screen's ordered key list (navigation).
    virtual QStringList anahtarListesi() = 0;
    // Shows the record with this key; false when there is none.
    virtual bool KayitOku(const QString& anahtar) = 0;
    // The key shown now, as stored (navigation finds it in the list).
    virtual QString gosterilenAnahtar() const { return m_anahtar->text().trimmed(); }
    // The lookup's SQL (read connection).
    virtual QString aramaSql() const = 0;
    // The exit step; by default loads the typed key and browses it when found.
    virtual void anahtarCikisAdimi();
    // After every mode change (the base re-enables and locks by its own rules).
    virtual void gecisSonrasi(Durum) {}
    // Navigation: "Sonraki" and "Önceki" only while this holds.
    virtual bool gezinebilir() const { return true; }

    // Runs a save or delete: a TanimRet shows its text and focuses its field; any other
    // error shows "<islem>\n<class> ... <message>". True when fn finished.
    bool calistir(const std::function<void()>& fn, const QString& islem = QStringLiteral("Kayıt Tamamlanamadı!"));
    // The delete question of the definition screens; true on Yes.
    static bool silmeOnay();

    void FormShow() override;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void etiketleriDuzenle();
    QLineEdit* m_anahtar = nullptr;
    QToolButton* m_anahtarDugme = nullptr;
};

} // namespace talvo
