#pragma once
// The header of a purchase order about to be made from material needs: the supplier, the
// window, a description and conditions. Its callers get the answers back as a value.
#include "core/IleriBildirimler.h"
#include "shell/BaseForm.h"

#include <optional>

namespace talvo {

struct AraOkCevabi {
    QString CariNo, BasTarih, BitTarih, Aciklama, OzelSartlar;   // dates as dd.MM.yyyy
};

class TFAraOK : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFAraOK(QWidget* parent = nullptr);

    // The caller the answers are for: "SatisSiparisRezerve" or "GorevListesi".
    QString Tip;
    // True only after "ONAYLA".
    bool AraOk = false;

    QLineEdit *EdtCariNo = nullptr, *EdtCariUnvan = nullptr, *EdtBasTarih = nullptr, *EdtBitTarih = nullptr,
              *EdtAciklama = nullptr;
    QPlainTextEdit* EdtOzelSartlar = nullptr;
    QPushButton* BtnOnayla = nullptr;

    // Active supplier accounts within the user's rights.
    void EdtCariNoPropertiesButtonClick();
    // A typed account must be one the lookup offers, else "CariNo Bulunamadı!" and cleared.
    bool EdtCariNoExit();
    // A purchase order needs a supplier: without one the dialog stays open.
    void BtnOnaylaClick();

    // The answers for the caller named by Tip after confirming; nothing otherwise.
    std::optional<AraOkCevabi> cevap() const;

    // Shows the dialog modally for the caller; tests answer it here.
    static std::optional<AraOkCevabi> sor(QWidget* parent, const QString& tip);
    static inline std::function<void(TFAraOK&)> goster;

protected:
    void FormShow() override;
};

} // namespace talvo
