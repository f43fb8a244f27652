#pragma once
// Base of the document and card forms: the button bar with F2..F8, the four modes with
// the user's add, delete and change rights, clearing and locking of the editors, the
// status bar and the save hook.
#include "core/IleriBildirimler.h"
#include "shell/BaseForm.h"

#include <QDialog>
#include <QLabel>
#include <QStatusBar>
#include <QToolButton>
#include <QVariantMap>
#include <functional>
#include <optional>

namespace talvo {
}

namespace talvo {

// The user's right `kolon` ("ekleme", "silme", "duzeltme") on a form number: the
// administrator always, anyone else only with the value "1".
bool formHakki(const QString& kolon, const QString& kullanici, int formNo);

class TFBaseHareket : public AdimliDiyalog {
    Q_OBJECT
    // openers that know only the widget give the form number as the "Tag" property
    Q_PROPERTY(int Tag MEMBER Tag)
public:
    enum Durum { Bos = 0, Ekle = 1, Gozat = 2, Degistir = 3 };

    explicit TFBaseHareket(QWidget* parent = nullptr);

    int glbDurum = Bos;
    QString oDil = QStringLiteral("TR");
    int Tag = 0;   // form number set by the opener; the rights are read for it

    // "Ekle", "Bos", "Gozat" or "Degistir" (exact); any other word changes nothing.
    void DurumDegistir(const QString& FormDurum);
    bool EkleYetki(const QString& kullanici, int formNo);
    // A document may widen these for one record (an approved request).
    virtual bool SilYetki(const QString& kullanici, int formNo);
    virtual bool DegistirYetki(const QString& kullanici, int formNo);

    // The rights of the work itself, asked first by every save and delete handler whatever
    // started it (a button, a key, an opener, another screen, a direct call): false, after
    // "Yetkiniz Yoktur!", without the right. A save while adding needs the add right, while
    // changing the change right; a delete while browsing the delete right. In any other mode
    // there is nothing to write and the handler's own mode check ends it.
    bool kayitYetkisi();
    bool silmeYetkisi();
    // Sil of a shown document: the right (said when missing), then browse mode.
    bool silinebilir() { return silmeYetkisi() && glbDurum == Gozat; }
    // A family member's form: named after its class without the leading "T", its caption and
    // its right's number.
    void uyeKimligi(const char* sinif, const char* baslik, int formNo);
    // A save's start: the right as above, then a form that is adding or changing (silently
    // nothing otherwise).
    bool kaydedilebilir() { return kayitYetkisi() && (glbDurum == Ekle || glbDurum == Degistir); }
    // Starts a new record through BtnEkleClick only with the add right: the Ekle button, its
    // key and every opener whose preset starts adding. Refused, the form stays as it was.
    // True when the form is adding afterwards.
    bool ekleBaslat();
    // An approved change (1) or delete (2) request of the user for the record shown: stands
    // in for the missing right, and opens its button, until the next mode other than
    // changing (another record shown, a new one started, the form emptied).
    void istekOnayi(int cevap);
    // Clears, locks or unlocks every editor of myForm by the mode, then sets the bar.
    void Temizle(QWidget* myForm);
    // The mode switch of the whole form (header, lines and bar): DurumDegistir, then Temizle
    // of the form.
    void durumaGec(const QString& FormDurum);
    void durumaGec(Durum durum);
    // Empties a document's lines: the row being typed is posted first with `sessiz` set (the
    // form's checks stay quiet while its own code moves rows), then every row goes.
    static void satirlariSessizBosalt(GridView* izgara, MemTable* satirlar, bool& sessiz);
    // The form's line grid and table with its quiet flag, for the two steps below.
    void satirIzgarasi(GridView* izgara, MemTable* satirlar, bool& sessiz);
    // Those lines emptied quietly (the grid forgets a line it was entering first).
    void izgarayiBosalt();
    // The lines emptied, then mode `durum`.
    void bosSatirlarlaGec(const QString& durum);
    // The head of a load: no stored document leaves the form adding (what was typed stays), a
    // deleted one is emptied by `bos`. True when `okunan` is to be shown.
    template <class Belge>
    bool gosterilecek(const std::optional<Belge>& okunan, const std::function<void()>& bos)
    {
        if (!okunan) {
            DurumDegistir(QStringLiteral("Ekle"));
            return false;
        }
        if (okunan->silindi) {
            bos();
            return false;
        }
        return true;
    }
    // The end of a load: a stored document's lines into that table, `sonSiraNo` the highest
    // "SiraNo" among them, then browse mode.
    void satirlarlaGozat(const QList<QVariantMap>& satirlar, int& sonSiraNo);
    // The barcode and the model cell of those lines typed by the user (never while the form's
    // quiet flag is set): `barkod` or `model` runs for the row.
    void barkodModelBagla(const std::function<void(int)>& barkod, const std::function<void(int)>& model);
    // A save's start: the right and the mode as kaydedilebilir, then the line being typed posted.
    // Whether the document is new; none: no save.
    std::optional<bool> kaydetmeyeBasla();
    // After a committed save: the base's save step, the add step quietly, then `oku` shows the
    // document again.
    void kayitSonrasiGoster(bool& sessiz, const std::function<void()>& oku);
    virtual void DilCevir();

    // The bar
    QGroupBox* groupmenu = nullptr;
    QToolButton *BtnEkle = nullptr, *BtnSil = nullptr, *BtnDegistir = nullptr, *BtnKaydet = nullptr,
                *BtnYazdir = nullptr, *BtnVazgec = nullptr, *BtnCikis = nullptr;
    QToolButton *dxBarLargeButton1 = nullptr, *dxBarLargeButton4 = nullptr, *dxBarLargeButton3 = nullptr,
                *dxBarLargeButton2 = nullptr;
    QToolButton *BtnEvrakEkle = nullptr, *btn1 = nullptr, *Btn2 = nullptr, *BtnMiniMenu = nullptr,
                *BtnYardim = nullptr;
    QLabel *lbl1 = nullptr, *lbl9 = nullptr, *lblevrak = nullptr;
    QToolButton* btn3 = nullptr;
    QWidget* cxGroupBox2 = nullptr;   // work area of the descendants
    QStatusBar* dxStatusBar1 = nullptr;
    QLabel* statusPanel(int i) const { return m_panels.value(i); }

    // Ekle, Sil and Değiştir of the bar: run only when the user holds the right at the
    // moment of the click (it may have been taken away since the bar was drawn).
    virtual void BtnEkleClick() {}
    virtual void BtnSilClick() {}
    virtual void BtnDegistirClick() {}

    // The base handlers; descendants that replace them call these.
    virtual void BtnKaydetClick();
    virtual void Btn2Click();
    virtual void BtnMiniMenuClick();

    // After a committed save: runs the reload of document `no`; a reload that fails says the
    // document is saved but could not be shown again (the save is not undone).
    static void kayitSonrasiOku(qint64 no, const std::function<void()>& oku);

    // The four navigation buttons of the bar: first, previous, next, last as 0..3.
    void gezinmeyiBagla(const std::function<void(int)>& gezin);
    // One step of those buttons over the document numbers the user may see, ascending, from
    // the number the form shows (`gosterilen`, its number field's text): without numbers
    // `bos` empties the form; otherwise `goster` shows the number reached. Previous and next
    // of a number that is not among them do nothing.
    void belgeGezin(int yon, const QList<qint64>& numaralar, const QString& gosterilen,
                    const std::function<void()>& bos, const std::function<void(qint64)>& goster);
    // BtnEkleClick with `sessiz` (the form's AutoEdit) held: navigation and openers empty the
    // form this way before they load a stored document into it.
    void sessizEkle(bool& sessiz);
    // The change (or delete) button under the user's right; a missing right counts once more
    // through a request of `istekTuru` approved for `belgeNo` since the document was loaded.
    void yetkiyleCalistir(bool degistir, const QString& istekTuru, const QString& belgeNo);
    // The data module's look-up for the control `kontrol` of this form (the look-up keeps its
    // search column under "<form>.<kontrol>"): true when a row was chosen, its values in
    // Dm->gvListeleReturn1...
    bool ara(const QString& kontrol, const QString& sql, const QString& sonuc, const QString& genislik,
             const QString& filtre = {});
    // The same for the field `alan`: the value chosen is written into it.
    bool araYaz(QLineEdit* alan, const QString& sql, const QString& sonuc, const QString& genislik,
                const QString& filtre = {});

    // A document's header: the panel "PnlUst" over the work area's layout `kok` (the lines go
    // below it) and the panel's grid, opening with the number field "Edthareketno" under
    // "HareketNo". The panel is placed by the form.
    struct Baslik {
        QVBoxLayout* kok;
        QWidget* panel;
        QGridLayout* izgara;
    };
    Baslik baslikPaneli(QLineEdit*& numara);

    // The control named `alan` (a refusal's field) focused, when the form has one.
    void odakla(const QString& alan);
    // The F2..F8 key hook: presses the key's bar button when it is enabled.
    bool pressFunctionKey(int key);

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void setBar();
    // Runs `handler` when `right` holds for the session's user; says so otherwise.
    void withRight(bool (TFBaseHareket::*right)(const QString&, int), void (TFBaseHareket::*handler)());
    bool yetkiYoksa(bool var);
    QList<QLabel*> m_panels;
    int m_istek = 0;
    GridView* m_satirIzgarasi = nullptr;
    MemTable* m_satirlar = nullptr;
    bool* m_sessiz = nullptr;
};

} // namespace talvo
