#pragma once
// "Üretim Hareket Düzeltme": the live station lines of one production order, their quantities
// corrected and the ticked rows written back. The subcontract price is only shown.
#include "shell/BaseForm.h"

#include <memory>

class QLineEdit;
class QPushButton;

namespace talvo {

class GridView;
class MemTable;
class TDm;

class UretimDuzeltmeService {
public:
    explicit UretimDuzeltmeService(TDm& dm) : m_dm(dm) {}
    static QStringList alanlar();
    // The live station lines of the order into `mt`.
    void goster(qint64 kokuENo, MemTable& mt);
    // Writes `miktar` of the ticked rows in one transaction; the number of rows written.
    int guncelle(const MemTable& mt);

private:
    TDm& m_dm;
};

class TFUretimDuzeltme : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFUretimDuzeltme(QWidget* parent = nullptr);
    ~TFUretimDuzeltme() override;

    QLineEdit* EdtUretimEmri = nullptr;
    QPushButton *BtnGoster = nullptr, *BtnGuncelle = nullptr;
    GridView* dbgTV = nullptr;
    MemTable* mt = nullptr;

    void BtnGosterClick();
    void BtnGuncelleClick();
    void mtMiktarValidate(int row);

private:
    bool m_hesapla = true;
    std::unique_ptr<MemTable> m_mt;
};

} // namespace talvo
