#pragma once
// The journal-voucher screen both kinds share: header, lines, modes, navigation, lookups,
// rates, balancing line, save, delete, copy, print and attachments. A kind's differences are
// its MahsupTuru and the line hooks its class overrides; loading and saving are the service's.
#include "core/IleriBildirimler.h"
#include "invoicing/SerbestFisService.h"
#include "shell/BaseHareket.h"
#include "shell/IslemKurArayuzu.h"

#include <memory>
#include <optional>

namespace talvo {

// What other screens may do with an open journal voucher (found through the registry):
// preset it before it is shown, read and set its transaction rates.
class MahsupFisiArayuz : public IslemKurAlanlari {
public:
    virtual void onAyarla(const QString& hareketNo, const QString& cariNo, const QString& pb) = 0;
};

class TFSerbestFisBase : public TFBaseHareket, public MahsupFisiArayuz {
    Q_OBJECT
    // openers that know only the widget (the account hub) give the presets by name
    Q_PROPERTY(QString DefaultHareketNo MEMBER DefaultHareketNo)
    Q_PROPERTY(QString DefaultCariNo MEMBER DefaultCariNo)
    Q_PROPERTY(QString DefaultPB MEMBER DefaultPB)
public:
    ~TFSerbestFisBase() override;

    const MahsupTuru& tur() const { return m_tur; }

    // header
    QLineEdit *EdtMahsupNo = nullptr, *Tarih = nullptr, *DSaat = nullptr, *EdtAciklama = nullptr;
    QToolButton* EdtMahsupNoButon = nullptr;
    QComboBox *CbPb = nullptr, *cb_Drm = nullptr;
    QPushButton *BtnIslemKur = nullptr, *BtnYeniFis = nullptr, *BtnFarkiEsitle = nullptr;
    // lines
    GridView* dbgTV = nullptr;
    MemTable* mt = nullptr;

    // state
    QString GuidStr, Link_OnMhsFisNo, OncekiCariHareket;
    int SonSiraNo = 0;
    int KayitForm = 0;
    qint64 DegisiklikNo = 0;   // the change number the shown voucher was loaded with
    QString OldAciklama, OldHesapNo;   // OldRecord: last description, last account
    bool AutoEdit = false;
    QString DefaultHareketNo, DefaultCariNo, DefaultPB;

    // MahsupFisiArayuz
    void onAyarla(const QString& hareketNo, const QString& cariNo, const QString& pb) override;

    // handlers
    void BtnEkleClick() override;
    void BtnDegistirClick() override;
    void BtnSilClick() override;
    void BtnKaydetClick() override;
    void BtnVazgecClick();
    void BtnCikisClick();
    void BtnYazdirClick();
    void btn1Click();
    void BtnEvrakEkleClick();
    void BtnYeniFisClick();
    void BtnIslemKurClick();
    void BtnFarkiEsitleClick();
    void TarihExit();
    void CbPbCloseUp();
    void EdtMahsupNoExit();
    void EdtMahsupNoPropertiesButtonClick();
    // The lookups of the line's code cells; the search starts from the typed text (the cell's).
    void dbgTVHesapNoPropertiesButtonClick(const std::optional<QString>& filtre = std::nullopt);
    void dbgTVModelKodPropertiesButtonClick(const std::optional<QString>& filtre = std::nullopt);
    void ilk();
    void onceki();
    void sonraki();
    void son();
    // Loads a voucher (step of the opening, the navigation and the reload).
    void KayitOku(qint64 no);

    // The voucher as entered.
    MahsupFisi fis() const;
    // Appends a line as the screen fills it (loading, copying, planned tasks).
    int satirEkle(const MahsupSatiri& s);

protected:
    TFSerbestFisBase(const MahsupTuru& tur, QWidget* parent);
    void FormShow() override;

    // ---- the kinds' hooks ----------------------------------------------------------
    // A changed account restarts the line (after title, balance, amounts).
    virtual void hesapYenile(int /*row*/) {}
    // A field of a line was typed (not while AutoEdit is set).
    virtual void alanDegisti(int row, const QString& alan);
    // The balancing line's amounts, D and C the other lines' totals.
    virtual void farkTutari(int row, double borc, double alacak);

    void farkYenile(int row);
    const MahsupTuru& m_tur;

private:
    void satirHesapDegisti(int row);
    bool satirKaydet(int row);
    void satirlariBosalt();
    void yeniFis();
    void git(int yon);   // 0 first, 1 previous, 2 next, 3 last
    SerbestFisService servis() const;
    void planGorevleri();
    // The lookup of a line cell: the chosen value goes into the current (or a new) line.
    void hucreArama(const QString& alan, const QString& sql, const QString& sonuc, const std::optional<QString>& filtre);
    void varsayilanHesap();
    bool yazanBizMi();
};

} // namespace talvo
