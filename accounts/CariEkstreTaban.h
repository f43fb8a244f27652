#pragma once
// What the account statement and the detailed statement share: the filter controls with
// their persistence in Rapor<user>.ini, the presets an opener hands over, the filter record
// a run uses and the mail step after a run that produced its output.
#include "accounts/CariEkstreFiltre.h"
#include "core/IleriBildirimler.h"
#include "shell/RaporDialog.h"

#include <functional>
#include <memory>

namespace talvo {

namespace report {
class Report;
}

class CheckCombo;
class TFOnizleme;

// The presets of an opener: the hub ("OzelCari") or the account card ("Cari").
struct CariEkstreOnAyar {
    QString ekstre;                 // "OzelCari", "Cari", empty: nothing preset
    QString bicim;                  // layout of the plain statement ("1" / "2"), empty: keep
    // the hub's filters as its controls show them
    bool tarihli = false;
    QString tarih1, tarih2, cariNo;
    QString drm;                    // "F" or "R"
    QString cariBoyut;              // "Cari", "Karsiliksiz", "Teminat"
    QString filtrePB;               // the ticked texts joined by ";"
    QString dokumPB;
    // the account card
    QString kartNo;                 // without the class letter
    QString kebir;                  // "120" customers, else suppliers
    QString defaultPB;

    // From the dynamic properties a registry opener set on the screen (names as above,
    // "Ekstre", "Bicim", "EdtKartNo", "glbKebir", "cbDefaultPB", ...).
    static CariEkstreOnAyar ozelliklerden(const QObject& o);
};

class TFCariEkstreTaban : public TFBaseRaporDialog {
    Q_OBJECT
public:
    // sablonDosyasi, yerlesikSablon: the screen's template file and its built-in layout.
    TFCariEkstreTaban(const QString& bolum, bool bakiyeFiltresi, QString (*sablonDosyasi)(),
                      QString (*yerlesikSablon)(), QWidget* parent);
    ~TFCariEkstreTaban() override;

    QCheckBox* cb_Tarih = nullptr;
    QLineEdit* EdtTarih1 = nullptr;
    QLineEdit* EdtTarih2 = nullptr;
    QCheckBox* cb_CariNo = nullptr;
    QLineEdit* EdtCariNo = nullptr;
    QToolButton* BtnCariNoListe = nullptr;
    QCheckBox* cb_Drm = nullptr;
    CheckCombo* chb_Drm = nullptr;
    QCheckBox* cb_MS = nullptr;
    CheckCombo* chb_Ms = nullptr;
    QCheckBox* cb_CariBoyut = nullptr;
    CheckCombo* chb_CariBoyut = nullptr;
    QCheckBox* cb_KartTipi = nullptr;
    QLineEdit* EdtKartTipi = nullptr;
    QToolButton* BtnKartTipiListe = nullptr;
    QCheckBox* cb_Bakiye = nullptr;          // detailed statement only
    QLineEdit* edtBakiye1 = nullptr;
    QLineEdit* EdtBakiye2 = nullptr;
    CheckCombo* cb_FiltrePB = nullptr;
    QComboBox* cb_DokumPB = nullptr;
    QCheckBox* cb_Devir = nullptr;
    QCheckBox* chbMail = nullptr;
    QComboBox* cbMail = nullptr;

    QString Ekstre;
    QString Cari;        // "M" / "S" from the hub (detailed statement)
    bool oc = false;
    QString kartyetkim;  // rights condition on carino, built once at creation

    // How modal windows (the preview) are shown; tests take them over.
    static std::function<void(QDialog&)> modalGoster;
    static void modal(QDialog& d);

    // The preset record; FormShow applies it and runs at once when it names an opener.
    void setOnAyar(const CariEkstreOnAyar& o);
    const CariEkstreOnAyar& onAyar() const { return m_onAyar; }

    // The filters as they stand on screen.
    CariEkstreFiltre filtre() const;
    void cb_TarihClick();
    void cb_FiltrePBPropertiesChange();
    void EdtCariNoPropertiesButtonClick();
    void EdtKartTipiPropertiesButtonClick();

    // The user's report settings file.
    static QString raporIniYolu();
    void ayarlariOku();
    void ayarlariYaz() const;

    // The mail step when "Mail Göndermek İstiyorum" is ticked: the shared report mail
    // (proposing the account's address, none for several accounts); `yaz` writes the
    // attachment to the path it gets and returns the path written.
    void mailGonder(const QString& tip, const QString& uzanti, const QString& cari,
                    const std::function<QString(const QString&)>& yaz);
    // "DÜZENLE": the template editor on the screen's template.
    void BtnDuzenleClick();
    // The preview of the last run (kept until the next run or closing).
    TFOnizleme* onizleme() const { return m_onizleme.get(); }

protected:
    void FormShow() override;
    void FormClose() override;
    // Runs the output; false when it produced nothing (no mail question then).
    virtual bool calistir(int cikti) = 0;
    // The mail step after a run that produced its output.
    virtual void mailAdimi(int cikti) = 0;
    // Runs a collection under a progress window with cancel; false when cancelled.
    bool ilerlemeyle(const std::function<bool(const std::function<bool(int)>& devam)>& is);
    // Loads the template file, or the built-in layout when the file is missing.
    static void sablonYukle(report::Report& r, const QString& dosya, const QString& yerlesik, const QString& ad);
    // Shows what stops the run before any query; false then.
    static bool filtreGecerli(const CariEkstreFiltre& f);
    // Applies the presets particular to one screen after the shared ones.
    virtual void onAyarUygula(const CariEkstreOnAyar&) {}
    void BtnYazdirClick(int cikti);

    QString m_bolum;
    std::unique_ptr<TFOnizleme> m_onizleme;

private:
    QString (*m_sablonDosyasi)();
    QString (*m_yerlesikSablon)();
    CariEkstreOnAyar m_onAyar;
    bool m_onAyarVar = false;
};

} // namespace talvo
