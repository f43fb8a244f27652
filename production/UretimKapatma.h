#pragma once
// "Üretim Kapatma": the production orders per model, open, closed or all, with the estimate and
// the realised total; a double click opens the closing approval. "Üretim Kapatma Onay": the
// realised cost of one order and model, corrected and closed, deleted or printed.
#include "core/IleriBildirimler.h"
#include "production/UretimKapatmaService.h"
#include "shell/BaseForm.h"

#include <memory>

namespace talvo {

class TFUretimKapatmaOnay : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFUretimKapatmaOnay(QWidget* parent = nullptr);
    ~TFUretimKapatmaOnay() override;

    qint64 KokuEno = 0;
    QString ModelKod;
    int Secenek = 0;
    double OnMalTutar = 0;
    KapatmaMaliyeti maliyet;
    bool AutoEdit = false;

    QComboBox* cbPb = nullptr;
    QLineEdit *EdtOnOrtBf = nullptr, *EdtOrtBf = nullptr, *EdtFireAdet = nullptr, *EdtFireTutar = nullptr,
              *EdtZararAdet = nullptr, *EdtZararTutar = nullptr;
    QPushButton *BtnKapat = nullptr, *BtnSil = nullptr, *BtnYazdir = nullptr, *BtnCikis = nullptr;
    GridView* dbgTV = nullptr;
    MemTable* mt = nullptr;

    void Getir();
    void OrtHesapla();
    void mtBirimFiyatValidate(int row);
    void cbPbPropertiesCloseUp();
    // true once the order was closed or its closing deleted (the list drops the row)
    bool degisti = false;
    void BtnKapatClick();
    void BtnSilClick();
    void BtnYazdirClick();
    void Dzenle1Click();
    static QString yerlesikSablon();

protected:
    void FormShow() override;

private:
    void satirlariGoster();
    std::unique_ptr<MemTable> m_mt;
};

class TFUretimKapatma : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFUretimKapatma(QWidget* parent = nullptr);
    ~TFUretimKapatma() override;

    QRadioButton *rbKapanmayan = nullptr, *rbKapatilan = nullptr, *rbTumu = nullptr;
    QPushButton *BtnGetir = nullptr, *BtnCikis = nullptr;
    GridView* dbgTV = nullptr;
    MemTable* mt = nullptr;

    void BtnGetirClick();
    void dbgTVCellDblClick(int row);
    // How the approval is shown (tests drive it).
    static inline std::function<void(TFUretimKapatmaOnay&)> onayGoster;

private:
    std::unique_ptr<MemTable> m_mt;
};

} // namespace talvo
