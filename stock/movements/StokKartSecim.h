#pragma once
// "Stok Kart Seçim" from warehouse stock: what one warehouse holds above zero per stock code
// and batch (of the kinds the warehouse `pDepokod` may hold); the typed quantities go into
// the caller's lines through the receiver of `gHT` on "TAMAM".
#include "core/IleriBildirimler.h"
#include "shell/BaseForm.h"
#include "stock/movements/StokSatirAktarimi.h"

#include <memory>

namespace talvo {

class TFrmStokKartSecim : public TFBaseForm {
    Q_OBJECT
    Q_PROPERTY(QString gDepoKod MEMBER gDepoKod)
    Q_PROPERTY(QString pDepokod MEMBER pDepokod)
    Q_PROPERTY(QString gHT MEMBER gHT)
public:
    explicit TFrmStokKartSecim(QWidget* parent = nullptr);
    ~TFrmStokKartSecim() override;

    QString gDepoKod, pDepokod, gHT;

    QPushButton *BtnYazdir = nullptr, *BtnCikis = nullptr, *Btn_Yeni = nullptr;
    QMenu* pmYeni = nullptr;
    QAction* MODELKARTI1 = nullptr;
    QComboBox* cbTip = nullptr;
    QLineEdit* EdDeger = nullptr;
    QLabel* ImgResim = nullptr;
    GridView* dbgTV = nullptr;
    MemTable* mt = nullptr;

    // The store terminal's picker: its caller codes and receivers, the search by barcode,
    // code or name with the filter row, its own layout section, no model card, no picture.
    void terminalProfili();
    bool terminal() const { return m_program == SeciciProgram::Terminal; }

    void Refresh();
    QString StokBarkod(const QString& pStokKod);
    // The transfer; closes unless the caller refused a line.
    void BtnYazdirClick();
    void BtnCikisClick();
    void MODELKARTI1Click();
    void EdDegerPropertiesChange();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    QString bolum() const;
    QString aramaYolu() const;
    SeciciProgram m_program = SeciciProgram::Talvo;
};

// The model card from a stock-selection dialog, behind its right; then the list reloads.
void modelKartAc(QWidget* parent);

} // namespace talvo
