#pragma once
// The terminal's information screens on its plain base, maximised, reading only:
// "Bilgi Cari" (a customer's address, balance by month and sales), "Bilgi Model" (a product's
// picture, prices, stock, sales and open production) and "Bilgi Mt" (the
// customers the user represents). Their queries are BilgiService's.
#include "core/IleriBildirimler.h"
#include "store_terminal/BaseForm.h"

#include <memory>

namespace talvo {
}

namespace kaspo {

class BilgiService;

class TFBilgiCari : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFBilgiCari(QWidget* parent = nullptr);
    ~TFBilgiCari() override;

    QLineEdit* EdtCari = nullptr;
    QLabel* LbCariUnvan = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QListWidget* LstAdres = nullptr;
    talvo::GridView *dbgBakiye = nullptr, *dbgSatis = nullptr;
    talvo::MemTable *FDQuery1 = nullptr, *FDQuery2 = nullptr;

    void EdtCariExit();
    void EdtCariPropertiesButtonClick();

protected:
    void FormShow() override;

private:
    std::unique_ptr<BilgiService> m_servis;
    std::unique_ptr<talvo::MemTable> m_bakiye, m_satis;
};

class TFBilgiModel : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFBilgiModel(QWidget* parent = nullptr);
    ~TFBilgiModel() override;

    QLineEdit *EdtBarkod = nullptr, *EdtModelKod = nullptr, *resim = nullptr;
    QLabel *LbModelKod = nullptr, *LbUnvan = nullptr, *ImgResim = nullptr;
    QTabWidget* PageControl1 = nullptr;
    talvo::MemTable *mt_Fiyat = nullptr, *mt_Mevcut = nullptr, *mt_Hareket = nullptr, *mt_Uretim = nullptr;
    talvo::GridView *dbgFiyat = nullptr, *dbgMevcut = nullptr, *dbgHareket = nullptr, *dbgUretim = nullptr;

    void EdtBarkodKeyPress();   // Enter
    void EdtModelKodExit();
    void EdtModelKodPropertiesButtonClick();
    void BtnGosterClick();
    // Shows a model (`model`) or a stock code.
    void Yenile(const QString& kod, bool model);

protected:
    void FormShow() override;
    void FormClose() override;

private:
    // The four grids with the names of their layouts in GridTerminal<user>.ini.
    QList<std::pair<talvo::GridView*, QString>> izgaralar() const;

    std::unique_ptr<BilgiService> m_servis;
    std::unique_ptr<talvo::MemTable> m_fiyat, m_mevcut, m_hareket, m_uretim;
};

class TFBilgiMt : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFBilgiMt(QWidget* parent = nullptr);
    ~TFBilgiMt() override;

    talvo::GridView* dbgTV = nullptr;
    talvo::MemTable* mt = nullptr;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    std::unique_ptr<talvo::MemTable> m_mt;
};

// Registers the information screens.
void bilgiEkranlariniKaydet();

} // namespace kaspo
