#pragma once
// The reason asked for before a marketplace sale is cancelled: "İade" or "İptal".
#include "core/IleriBildirimler.h"
#include "marketplace/PazarYeriBelgesi.h"

#include <QDialog>
#include <functional>
#include <optional>

namespace talvo {

class TFPazarYeriSilmeNedeni : public QDialog {
    Q_OBJECT
public:
    explicit TFPazarYeriSilmeNedeni(QWidget* parent = nullptr);

    QComboBox* CbNeden = nullptr;
    QPushButton *BtnTamam = nullptr, *BtnCikis = nullptr;

    // The dialog's result: "İade" 2, "İptal" 3, another text 1; 0 after "ÇIKIŞ".
    static int neden(const QString& metin);
    // Shows the dialog modally; nullopt when the user leaves with "ÇIKIŞ".
    static std::optional<PazarYeriNeden> sor(QWidget* parent);
    // How the dialog is run (tests answer it instead): returns the dialog's result.
    using Calistirici = std::function<int(TFPazarYeriSilmeNedeni&)>;
    static Calistirici& calistirici();
};

} // namespace talvo
