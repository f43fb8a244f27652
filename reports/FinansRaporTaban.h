#pragma once
// The two families of finance report screens. A report dialog keeps its filters in
// Rapor<user>.ini, builds its rows under a progress window the user may cancel and shows them
// through a report template (its own default layout when Rapor/ has none); a grid screen fills
// its grid by "GÖSTER" and at opening, keeps its grid layout and output currency, and prints
// or exports the grid. Descendants add their controls with the builders below and say only
// what is their own: the rows, the template, the sheet. See reports/README.md.
#include "core/Dm.h"
#include "core/IleriBildirimler.h"
#include "platform/Errors.h"
#include "platform/MemTable.h"
#include "reports/FinansRaporu.h"
#include "shell/RaporAyarlari.h"
#include "shell/RaporDialog.h"
#include "shell/RaporKitabi.h"
#include "shell/TarihSecimi.h"

#include <QHash>
#include <QList>
#include <functional>

namespace talvo {

class TFOnizleme;

namespace report {
class Report;
}

// What a run may not start with (a typed date or amount that does not convert): shown as a
// plain message, no query runs.
class GirdiHatasi : public Error {
public:
    explicit GirdiHatasi(QString message) : Error(std::move(message), QStringLiteral("EGirdiHatasi")) {}
};
// The typed filter values of a run, checked in the session formats.
QDate girilenTarih(const QString& metin);
double girilenTutar(const QString& metin);
// A filter box's two typed bounds: read only while the box is ticked (left alone otherwise);
// answers whether it is ticked.
bool girilenTarihler(const QCheckBox* kutu, const QLineEdit* ilk, const QLineEdit* son, QDate& bas, QDate& bit);
bool girilenTutarlar(const QCheckBox* kutu, const QLineEdit* ilk, const QLineEdit* son, double& alt, double& ust);
// A box's text field, trimmed, into `metin` (read ticked or not); answers whether it is ticked.
bool girilenMetin(const QCheckBox* kutu, const QLineEdit* alan, QString& metin);

// "Hepsi", the first item of a check list, ticks every other item; unticking it changes nothing.
void hepsiKuraliBagla(CheckCombo* c);
// A status list's items and their ticks, "Hepsi" first, as the status condition takes them.
QList<TDm::CheckItem> durumOgeleri(const CheckCombo* c);

// Builders of a filter panel: every control carries its name. Each filter box enables the
// fields bound to it, all boxes through one handler of the screen.
class FiltreAlanlari {
public:
    // The panel's grid of rows; without one (`izgarali` false) the screen places the controls.
    explicit FiltreAlanlari(QWidget* panel, bool izgarali = true);
    QCheckBox* kutu(const char* ad, const QString& baslik);
    QLineEdit* tarih(const char* ad);                     // mask "99.99.9999"
    QLineEdit* metin(const char* ad);
    // A pick edit, disabled until its box is ticked; `arama` runs on its button.
    QLineEdit* secici(const char* ad, const std::function<void(QLineEdit*)>& arama, bool saltOkunur = false);
    CheckCombo* isaretListesi(const char* ad, const QStringList& ogeler);
    QComboBox* liste(const char* ad, const QStringList& ogeler, int secili = 0);
    // A row: the box (or a caption) and its fields.
    void satir(QWidget* basi, const QList<QWidget*>& alanlar);
    QGridLayout* izgara() const { return m_izgara; }

    // The box enables the fields; every box bound runs `tiklama` on a change (the screen's
    // one enable handler, which calls etkinlestir).
    void bagla(QCheckBox* kutu, const QList<QWidget*>& alanlar, QObject* baglam, const std::function<void()>& tiklama);
    // Every field enabled exactly when its box is ticked.
    void etkinlestir() const;

private:
    QWidget* m_panel;
    QGridLayout* m_izgara;
    int m_satir = 0;
    QList<std::pair<QCheckBox*, QList<QWidget*>>> m_kutular;
};

// ---- report dialogs --------------------------------------------------------------------

class TFFinansRaporDialog : public TFBaseRaporDialog {
    Q_OBJECT
public:
    // bolum: the section of Rapor<user>.ini and the preview's name.
    TFFinansRaporDialog(QString bolum, QWidget* parent);

    MemTable mt;                     // the rows the template reads as "frxDBDataset1"
    KurEksigi kurEksigi;             // rows of the last run without a rate
    QLabel* lbKurEksik = nullptr;    // the count line in the status bar

    // The one enable handler of the filter boxes.
    void cb_TarihClick();
    // "YAZDIR": the rows under the progress window, then the preview; the "EXCEL" button (Tag
    // 1) writes the sheet instead.
    void BtnYazdirClick(int tag = 0);
    // "DÜZENLE": the template editor on the screen's template.
    void BtnDuzenleClick();

protected:
    void FormShow() override;
    void FormClose() override;

    FiltreAlanlari& alanlar() { return m_alanlar; }
    // A filter box and the fields it enables (one row of the panel).
    void filtreKutusu(QCheckBox* kutu, const QList<QWidget*>& alanlar);
    // The date box: decides "Tarih" in the memory; its dates are kept only while ticked.
    void tarihKutusu(QCheckBox* kutu, QLineEdit* ilk, QLineEdit* son);
    // A box and its one text field (one row); returns the field.
    QLineEdit* metinSatiri(QCheckBox*& kutu, const char* kutuAdi, const QString& baslik, const char* ad);
    // A box and its two bounds (one row), masked as dates when `tarihli`.
    void aralikSatiri(QCheckBox*& kutu, const char* kutuAdi, const QString& baslik, QLineEdit*& ilk, const char* ilkAdi,
                      QLineEdit*& son, const char* sonAdi, bool tarihli);
    // The row of the date box and its two dates, as tarihKutusu takes them.
    void tarihSatiri(QCheckBox*& kutu, const char* kutuAdi, const QString& baslik, QLineEdit*& ilk, const char* ilkAdi,
                     QLineEdit*& son, const char* sonAdi);
    // The status row: the box and its list "Hepsi", "1", "2", "3".
    void durumSatiri(QCheckBox*& kutu, const char* kutuAdi, const QString& baslik, CheckCombo*& liste,
                     const char* listeAdi);
    // The filter currencies' row: a caption and the check list of "Hepsi" and the four
    // currencies, where "Hepsi" ticks the others when `hepsiTumunu`.
    CheckCombo* filtrePbSatiri(const char* ad, const QString& baslik, bool hepsiTumunu = true);
    // The output currency's row: a caption and the list of `ogeler`, `secili` chosen.
    QComboBox* dokumPbSatiri(const char* ad, const QString& baslik, const QStringList& ogeler, int secili = 0);
    static void hepsiKurali(CheckCombo* c) { hepsiKuraliBagla(c); }
    // The picker of one code, remembered under "<form>.<edit>"; the pick replaces the text.
    bool tekSecim(QLineEdit* e, const QString& sql, const QString& alan, const QString& genislik);
    // The list of several codes or a range ("A,B", "A arasında B").
    bool cokluSecim(QLineEdit* e, const QString& sql, const QString& alan, const QString& genislik);
    RaporHafizasi& hafiza() { return m_hafiza; }
    // The "EXCEL" button (Tag 1) before "ÇIKIŞ": the run into kitap().
    QPushButton* excelDugmesi();
    // Reads the filters now (a screen that callers run unshown); the show then keeps them.
    void ayarlariOku();

    // The run: fills mt (emptied first) and counts rows without a rate in kurEksigi; `devam`
    // takes the rows read so far and answers false once the user cancelled (false then).
    virtual bool topla(const std::function<bool(int)>& devam) = 0;
    // Template base name in Rapor/ and the built-in default layout.
    virtual QString sablonAdi() const = 0;
    virtual QString yerlesikSablon() const = 0;
    // The sheet of "EXCEL" (screens without one keep the default: no sheet).
    virtual std::optional<RaporKitabi> kitap() const { return std::nullopt; }
    // After a preview (the mail step of the screens that mail).
    virtual void onizlemedenSonra(TFOnizleme&) {}
    // After "EXCEL" wrote the workbook at `yol` (the same step after the sheet).
    virtual void kitaptanSonra(const QString& /*yol*/) {}
    // A report variable "KurEksik" carries the count line into the template.
    virtual void raporuHazirla(report::Report& r);
    // The screen's template from Rapor/, else its built-in layout.
    void sablonuYukle(report::Report& r) const;

private:
    QString m_bolum;
    FiltreAlanlari m_alanlar;
    RaporHafizasi m_hafiza;
    bool m_ayarlarOkundu = false;
};

// ---- grid screens ----------------------------------------------------------------------

class TFFinansIzgaraEkrani : public TFBaseForm, public DonemKutulari {
    Q_OBJECT
public:
    // izgaraAdi: the section of Grid<user>.ini and of "DPB" in Forms<user>.ini.
    TFFinansIzgaraEkrani(QString izgaraAdi, QWidget* parent);

    QPushButton* BtnGoster = nullptr;   // "GÖSTER"
    QPushButton* BtnYazdir = nullptr;   // "YAZDIR": the grid's printout
    QPushButton* BtnExcel = nullptr;    // "EXCEL"
    QPushButton* BtnCikis = nullptr;
    QWidget* Panel = nullptr;           // the screen's filters
    QComboBox* cb_DokumPB = nullptr;    // only when the screen keeps an output currency
    GridView* dbgTV = nullptr;
    MemTable mt;
    KurEksigi kurEksigi;
    QLabel* lbKurEksik = nullptr;

    void rb_AralikClick();
    void BtnGosterClick();
    void BtnExcelClick();

protected:
    void FormShow() override;
    void FormClose() override;

    // An output currency combo kept under "DPB".
    void dokumPbEkle(const QStringList& ogeler);
    // "SON" follows each change of the day count (else only a click on "SON" sets the dates).
    bool sonGunDegisinceUygula = false;
    // The date group's range, checked.
    TarihAraligi aralik() const;
    // Hides the columns the user hid (grid_visible of this form); returns their names.
    QSet<QString> gizliSutunlariUygula();

    virtual void goster() = 0;
    virtual std::optional<RaporKitabi> kitap() const { return std::nullopt; }
    // The sheet's file base name in the data folder.
    virtual QString kitapAdi() const { return m_izgaraAdi; }

private:
    QString m_izgaraAdi;
};

// The built-in layout of a portrait list: the A4 page in `yaziBoyu` points, the title band of
// `yukseklik` mm (the centred title, then the band's other texts `baslikEki`), the column heads
// on every page, then `govde`, the screen's own bands.
QString dikeyListeSablonu(int yaziBoyu, int yukseklik, const QString& baslik, const QString& baslikEki,
                          const QString& basliklar, const QString& govde);
// The title band's note of the rates a conversion was missing, under the title on the left.
inline const QString kKurEksikMetni =
    QStringLiteral("<text name=\"KurEksik\" left=\"0\" top=\"8\" width=\"120\" height=\"5\">[KurEksik]</text>");

} // namespace talvo
