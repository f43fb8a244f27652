#pragma once
// The two Nebim screens over the program folder's stock sheet: "Nebim Aktarim (Stok)" makes
// the cards, "Nebim Aktarim  (Giris)" the goods receipt. Both read into a read-only grid and
// save it as a whole.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "shell/BaseForm.h"

namespace talvo {

class NebimAktarimEkrani : public TFBaseForm {
    Q_OBJECT
public:
    GridView* dbgTV = nullptr;
    QPushButton *BtnExcel = nullptr, *BtnKaydet = nullptr, *BtnCikis = nullptr;
    MemTable mt;

    void ExcelImport();
    void BtnKaydetClick();

protected:
    NebimAktarimEkrani(QWidget* parent, const char* ad, const QString& baslik, const QString& izgara);
    void FormShow() override;
    virtual void oku(int n) = 0;
    virtual void kaydet() = 0;
    void sutunlar(const QStringList& alanlar);

private:
    QString m_izgara;
};

class TFNebimAktarimStok : public NebimAktarimEkrani {
    Q_OBJECT
public:
    explicit TFNebimAktarimStok(QWidget* parent = nullptr);

protected:
    void oku(int n) override;
    void kaydet() override;
};

class TFNebimAktarimGiris : public NebimAktarimEkrani {
    Q_OBJECT
public:
    explicit TFNebimAktarimGiris(QWidget* parent = nullptr);

protected:
    void oku(int n) override;
    void kaydet() override;
};

} // namespace talvo
