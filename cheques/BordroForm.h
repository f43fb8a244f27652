#pragma once
// The base of every bordro form: the header made from the kind row, the line table and its
// hooks, the start of a new bordro, the read-back, the rates and the per-user memory. The
// documents add only what truly differs (lookups with their own filters, presets). Loading
// and the row writes are BordroService's.
#include "cheques/BordroArayuz.h"
#include "cheques/BordroService.h"
#include "core/IleriBildirimler.h"
#include "shell/BaseHareket.h"

#include <memory>
#include <optional>

namespace talvo {

class TFBordroForm : public TFBaseHareket, public BordroArayuz {
    Q_OBJECT
public:
    TFBordroForm(const BordroTuru& tur, QWidget* parent = nullptr);
    ~TFBordroForm() override;

    const BordroTuru& tur() const { return m_tur; }

    // header
    QLineEdit *EdtBordroNo = nullptr, *EdtAciklama = nullptr, *EdtSatis = nullptr;
    QLineEdit *Tarih = nullptr, *DTarih = nullptr, *DSaat = nullptr;
    QComboBox *CbParaBirimi = nullptr, *CbCk = nullptr, *CbTip = nullptr, *cb_Drm = nullptr, *cbMail = nullptr;
    QCheckBox *ChkDevirCeki = nullptr, *chbMail = nullptr;
    QPushButton* BtnIslemKuru = nullptr;
    QLabel *lbCariBakiye = nullptr, *EdCariBakiye = nullptr, *LbOrtVade = nullptr;
    QList<QLabel*> kalanEtiketleri;   // lbTL/EdTL ... lbGBP/EdGBP
    // the kind's account fields (geldigi, gittigi, cari) and their name boxes
    QLineEdit* alan(const QString& edit) const;
    QLineEdit* unvanAlani(const QString& edit) const;
    // lines
    GridView* dbgTV = nullptr;
    MemTable* mt = nullptr;

    // state (the rates are IslemKurUsd, IslemKurEur, IslemKurGbp)
    QString GuidStr, Link_OnMhsFisNo, OncekiCariHareket, flg_Devir = QStringLiteral("0");
    qint64 DegisiklikNo = 0;   // the change number the shown bordro was loaded with
    int SonSiraNo = 0;
    qint64 SonBelgeNo = 0;
    bool AutoEdit = false;
    BordroOnAyar onAyar;

    void onAyarla(const BordroOnAyar& ayar) override { onAyar = ayar; }

    // handlers
    void BtnEkleClick() override;
    void BtnDegistirClick() override;
    void BtnKaydetClick() override;
    void BtnSilClick() override;
    // "İlk" 0, "Önceki" 1, "Sonraki" 2, "Son" 3 over the kind's live bordros within the rights.
    void Gez(int yon);
    // The number typed (leaving reads only a changed text; Enter reads it again) and its lookup.
    void EdtBordroNoExit(bool zorla = false);
    void EdtBordroNoButtonClick();
    void BtnVazgecClick();
    void BtnCikisClick();
    void BtnIslemKuruClick();
    // The print of a stored bordro: its pre-printed form ("Matbu") or its bordro report ("Serbest").
    void yazdir(bool matbu);
    void BtnEvrakEkleClick();
    void dbgTVCellDblClick();
    // Reads a stored bordro; false (mode Ekle, the number kept) when there is none the user may see.
    bool KayitOku(qint64 no);
    void DTarihExit();
    void CbParaBirimiCloseUp();
    void CbTipChange();
    // An account field left (or Enter): its name; a typed code that does not exist or lies
    // outside the lookup's rights is refused ("Girilen Kod Geçerli Değil!", text and focus kept).
    bool alanCikis(const QString& edit);
    // The lookup of an account field (Ekle and Degistir as the kind row says).
    void alanAra(const QString& edit);
    // Moving kinds: the cheque typed in EdtBelgeNo taken onto a line (false, after the
    // message, when it is not current at the source account with the form's Drm and currency).
    bool EdtBelgeNoExit();
    // Moving kinds: the picker of the cheques at the source account.
    void BtnCekListesiClick();
    QLineEdit* EdtBelgeNo = nullptr;
    QPushButton* BtnCekListesi = nullptr;
    // Bank and branch lookups of the current line.
    // The lookups of the bank and branch cells; the search starts from the typed text (the cell's).
    void dbgTVBKButtonClick(const std::optional<QString>& filtre = std::nullopt);
    void dbgTVSKButtonClick(const std::optional<QString>& filtre = std::nullopt);

    // The bordro as entered.
    Bordro bordro() const;

    // The filter of the cheques the kind may take now.
    CekFiltre cekFiltresi() const;
    // A masked text with no digit or letter in it (an empty date, account or time).
    static bool bosMaske(const QString& text);

protected:
    void FormShow() override;
    // The kind's own steps after an account field was accepted (the receipt's balance and line currencies).
    virtual void alanKabul(const QString& edit) { Q_UNUSED(edit); }
    // The lookup query of an account field, empty when the field has none.
    virtual QString aramaSql(const BaslikAlani& a) const;
    // The new line's currency.
    virtual QString yeniSatirPb() const;
    // Whether an account's default currency goes to the lines (else the header currency does).
    virtual bool hesapPbSatira() const { return true; }
    // The small pre-printed form is chosen.
    virtual bool kucukForm() const { return false; }
    // After a line was posted (also while a bordro is read back).
    virtual void satirKaydedildi(int row) { Q_UNUSED(row); }
    // The line currencies when an account is chosen: every posted line, or the line being entered.
    void satirlaraPb(const QString& pb);
    double kurOf(const QString& pb) const;
    // today's selling rates (a new bordro only; a stored one keeps its own)
    void bugununKurlari();
    const BaslikAlani* alanTanimi(const QString& edit) const;
    void satirlariBosalt();
    QString iniYolu() const;

private:
    void satirDegisti(int row, int field);
    bool satirKaydet(int row);
    // A line without the instrument's number (a moving kind's: without a taken cheque).
    bool numarasiz(int row) const;
    // A line that holds nothing but its defaults: number, serial, currency and rate.
    bool satirBos(int row) const;
    // The grid's line being entered when it is not posted yet and has no number: no line of the bordro.
    bool bekleyenNumarasiz(int row) const;
    void vadeOrtalamasi();
    void iniOku();
    QLineEdit* baslikAlaniKur(const BaslikAlani& a, QGridLayout* g, int satir);

    const BordroTuru& m_tur;
    QString m_okunanNo;   // the number last shown, which leaving the field does not read again
    QList<BordroSatiri> m_okunanSatirlar;   // as loaded: what a change keeps of rows the grid does not show
    QHash<QString, QLineEdit*> m_alanlar, m_unvanlar;
};

} // namespace talvo
