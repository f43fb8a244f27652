#pragma once
// "Özel Mahsup Ekranı": the free vouchers of a date range, one row per voucher and account
// line; a double click opens the voucher; columns hidden per user.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "shell/BaseForm.h"
#include "shell/SutunSecimKutulari.h"
#include "shell/TarihSecimi.h"

namespace talvo {

class TFOzelMahsupEkrani : public TFBaseForm, public DonemKutulari, public SutunSecimKutulari {
    Q_OBJECT
public:
    explicit TFOzelMahsupEkrani(QWidget* parent = nullptr);
    ~TFOzelMahsupEkrani() override;

    static QString formAdi() { return QStringLiteral("FOzelMahsupEkrani"); }

    QPushButton* BtnGoster = nullptr;
    QPushButton* BtnYazdir = nullptr;
    QPushButton* BtnCikis = nullptr;
    GridView* dbgTV = nullptr;
    MemTable AnaSorgu;

    void BtnGosterClick();
    void dbgTVCellDblClick(int row);
    void cb_tarihClick();
    void ed_gunPropertiesChange();
    void cxButton1Click() { sutunTasi(false); }
    void cxButton2Click() { sutunTasi(true); }
    void BtnYazdirClick();

protected:
    void FormShow() override;

private:
    // Hides (from "GÖRÜNEN ALANLAR") or shows (from "GÖRÜNMEYEN ALANLAR") the chosen column.
    void sutunTasi(bool goster);
};

} // namespace talvo
