#pragma once
// The cheque exchange-difference wizard: the open foreign-currency lines of one account,
// valued at a new rate, and the settlement of the ticked differences by one invoice or by
// posting the cheque documents again at the new rates.
#include "cheques/KurFarkiService.h"
#include "core/IleriBildirimler.h"
#include "finance/IslemKurHedefi.h"
#include "shell/BaseForm.h"

#include <functional>
#include <memory>

namespace talvo {

class TFOnizleme;

class TFKurFarkiSihirbazi : public TFBaseForm, public IslemKurHedefi {
    Q_OBJECT
public:
    explicit TFKurFarkiSihirbazi(QWidget* parent = nullptr);
    ~TFKurFarkiSihirbazi() override;

    QLineEdit *Ed_CariNo = nullptr, *EdtCariUnvan = nullptr, *Ed_HesapNo = nullptr, *EdtPortfoyUnvan = nullptr;
    QComboBox* cb_Drm = nullptr;
    QCheckBox* cb_VadesiGelmemisler = nullptr;
    QPushButton *BtnIslemKuru = nullptr, *cxButton1 = nullptr, *BtnTamam = nullptr, *BtnCikis = nullptr;
    QRadioButton *rb_FaturaKaydet = nullptr, *rb_orjHareketiDegistir = nullptr;
    GridView* dbgTV = nullptr;
    MemTable* mt = nullptr;       // the list
    MemTable* mt_kff = nullptr;   // the printout's rows
    QMenu* pm = nullptr;
    QAction *HepsiniSe1 = nullptr, *mneBuKuruAta1 = nullptr;
    bool AutoEdit = false;

    void Ed_CariNoPropertiesButtonClick();
    void Ed_CariNoExit();
    void Ed_HesapNoPropertiesButtonClick();
    void Ed_HesapNoExit();
    void HepsiniSe1Click();
    void mneBuKuruAta1Click();
    void cxButton1Click();
    void BtnIslemKuruClick();
    void BtnTamamClick();
    void Doldur();

    // The re-post of the documents, one step per document; the wizard shows progress and
    // may be cancelled between documents (tests replace it).
    using YenidenIsleyici = std::function<QString(int cekTip, qint64 bordroNo)>;
    inline static YenidenIsleyici yenidenIsleyici;
    // Asked between documents; true stops the rest (the progress dialog's cancel).
    inline static std::function<bool()> iptalEdildi;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    KurFarkiSecim secim() const;
    void satirDegisti(int row, int field);
    void orjinalHareketiDegistir(const KurFarkiSecim& s);
    std::unique_ptr<MemTable> m_mt, m_kff;
};

} // namespace talvo
