#pragma once
// "Pazar Yeri Entegre": reads a marketplace order export, a despatch list or an incoming
// e-invoice list into one row table, lets the user match a row's product or account and
// hands the rows to the document writers. Nothing here writes to the database.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "shell/BaseForm.h"

#include <functional>

namespace talvo {

class TFPazarYeriEntegre : public TFBaseForm {
    Q_OBJECT
    Q_PROPERTY(QString Tip MEMBER Tip)
public:
    explicit TFPazarYeriEntegre(QWidget* parent = nullptr);
    ~TFPazarYeriEntegre() override;

    QString Tip;                        // "Trendyol", "Ticimax", "Fatura" or "E-Fatura"
    QString IstisnaKod, IstisnaUnvan;   // the export exemption the invoices carry

    QLineEdit* EdtExcel = nullptr;
    QToolButton* BtnExcel = nullptr;    // EdtExcel's ellipsis
    QComboBox* cbKdv = nullptr;
    QComboBox* cbPb = nullptr;
    QLineEdit* EdtSatisHesap = nullptr;
    QToolButton* BtnSatisHesap = nullptr;
    QLineEdit* EdtVergiNo = nullptr;
    QLineEdit* EdtVergiDairesi = nullptr;
    QCheckBox* chbSatisKaydi = nullptr;
    QLineEdit* EdtDepo = nullptr;
    QToolButton* BtnDepo = nullptr;
    QTabWidget* cxPageControl1 = nullptr;
    QCheckBox* ChbInternetSatis = nullptr;
    QLineEdit* EdtTasiyiciUnvan = nullptr;
    QLineEdit* EdtTasiyiciVKN = nullptr;
    QCheckBox* chbIrsKendiArac = nullptr;
    QLineEdit* EdtIrsAd = nullptr;
    QLineEdit* EdtIrsSoyad = nullptr;
    QLineEdit* EdtIrsTc = nullptr;
    QLineEdit* EdtIrsPlaka = nullptr;
    QCheckBox* chbIhracat = nullptr;
    CheckCombo* chcIhracat = nullptr;
    QPushButton* BtnGoster = nullptr;
    QPushButton* BtnIrsaliye = nullptr;
    QPushButton* BtnOnayla = nullptr;
    QPushButton* BtnCikis = nullptr;
    GridView* dbgTV = nullptr;
    QMenu* PopupMenu1 = nullptr;
    MemTable mt_Kritik;

    // The file dialog; tests answer it.
    static inline std::function<QString()> dosyaSec;

    void EdtExcelPropertiesButtonClick();
    void ExcelImport();
    void EdtDepoPropertiesButtonClick();
    void EdtSatisHesapPropertiesButtonClick();
    void chbIhracatClick();
    void chcIhracatPropertiesCloseUp();
    void BtnOnaylaClick();
    void BtnIrsaliyeClick();
    void StokKodEletir1Click();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    QList<std::pair<const char*, QWidget*>> ayarAlanlari() const;
    void ayarlariOku();
    void ayarlariYaz();
    void izgarayiBagla();
    void arabul(QLineEdit* kutu, const QString& sql, const QString& sonucAlani);
};

} // namespace talvo
