#pragma once
// "İstasyon Seçim" with the terminal's profile: the open production work (UretimSecimi) listed
// once, the quantity to take typed row by row into "Mik.", and "Tamam" appending one line per
// row with a quantity, in list order and hidden rows included, to the caller's receiver of its
// Tip ("Fiyatsiz" the station movement, "UMG" the goods receipt, which also gets the last
// row's subcontractor as "FasonKod"). None of the main program's consumption, task or approval
// checks.
#include "core/IleriBildirimler.h"
#include "store_terminal/BaseForm.h"

#include <memory>

namespace talvo {
}

namespace kaspo {

class TFIstasyonSecimSui : public TFBaseRaporDialog {
    Q_OBJECT
public:
    explicit TFIstasyonSecimSui(QWidget* parent = nullptr);
    ~TFIstasyonSecimSui() override;

    static inline const QString kFiyatsiz = QStringLiteral("Fiyatsiz");
    static inline const QString kUMG = QStringLiteral("UMG");

    QString gCins, gIstasyonNo, depokod, Tip;
    QComboBox* cbTip = nullptr;
    QLineEdit* EdDeger = nullptr;
    talvo::GridView* dbgTV = nullptr;
    talvo::MemTable* mt = nullptr;

    void Yukle();
    void EdDegerPropertiesChange();
    // "Tamam": false when it stopped (nothing appended, the dialog stays open).
    bool BtnYazdirClick();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    std::unique_ptr<talvo::MemTable> m_mt;
};

} // namespace kaspo
