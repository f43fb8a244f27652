#pragma once
// The two ledger consistency tools: "Caride Olup Fişte Olmayanlar" marks live ledger rows
// whose document is deleted, "Caride Olmayıp Fişte Olanlar" lists live documents without a
// live ledger row. Same layout; each works only on "TAMAM".
#include "core/IleriBildirimler.h"
#include "shell/BaseForm.h"

namespace talvo {

class TFCariKontrolBase : public TFBaseForm {
    Q_OBJECT
public:
    TFCariKontrolBase(QWidget* parent, bool silmeTarafi);

    QListWidget* clb_HavuzFis = nullptr;
    QPlainTextEdit* memo = nullptr;   // memo1 / mmo1
    QProgressBar* pb = nullptr;
    QLabel* lb_kontrolno = nullptr;
    QPushButton* BtnTamam = nullptr;
    QPushButton* BtnIptal = nullptr;   // ends a running check, nothing written
    QPushButton* BtnCikis = nullptr;

    void BtnTamamClick();
    void BtnCikisClick() { close(); }

protected:
    QList<int> secili() const;
    virtual void calistir(const QList<int>& secili) = 0;
    // Label and progress bar of the run; false once "İptal" was pressed.
    bool ilerle(int konum, int toplam);
    void etiket(const QString& t);
    bool m_iptal = false;
};

class TFCariToFis : public TFCariKontrolBase {
    Q_OBJECT
public:
    explicit TFCariToFis(QWidget* parent = nullptr);

protected:
    void calistir(const QList<int>& secili) override;
};

class TFFisToCari : public TFCariKontrolBase {
    Q_OBJECT
public:
    explicit TFFisToCari(QWidget* parent = nullptr);

protected:
    void calistir(const QList<int>& secili) override;
};

} // namespace talvo
