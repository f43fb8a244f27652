#pragma once
// "ÖZEL YETKİLENDİRME": one user's rights on single cards of one kind, opened modally by
// the users screen for the user it has loaded.
#include "core/IleriBildirimler.h"
#include "shell/BaseHareket.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <memory>

namespace talvo {

class CheckTableModel;

class TFOzelYetkilendirme : public TFBaseHareket {
    Q_OBJECT
public:
    explicit TFOzelYetkilendirme(QWidget* parent = nullptr);
    ~TFOzelYetkilendirme() override;

    QString user;   // set by the opener

    void KayitOku(const QString& pKullanici);
    void BtnEkleClick() override;
    void BtnDegistirClick() override;
    void BtnKaydetClick() override;
    void BtnVazgecClick();
    void BtnCikisClick();
    void cbTipPropertiesCloseUp();
    void cxButton1Click();

    MemTable* mt() const { return m_mt.get(); }
    CheckTableModel* model() const { return m_model; }
    QLineEdit* EdtKullaniciAdi = nullptr;
    QComboBox* cbTip = nullptr;
    QPushButton* cxButton1 = nullptr;
    QTableView* dbgTV = nullptr;

private:
    std::unique_ptr<MemTable> m_mt;
    CheckTableModel* m_model = nullptr;
};

} // namespace talvo
