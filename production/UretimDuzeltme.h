#pragma once
// "Üretim Hareket Düzeltme": the live station lines of one production order, their quantities
// corrected and the ticked rows written back through the production line's takes and
// give-backs, so a line's source follows it. The subcontract price is only shown.
#include "core/IleriBildirimler.h"
#include "shell/BaseForm.h"

#include <memory>

namespace talvo {

class UretimDuzeltmeService {
public:
    explicit UretimDuzeltmeService(TDm& dm) : m_dm(dm) {}
    static QStringList alanlar();
    // The live station lines of the order into `mt`.
    void goster(qint64 kokuENo, MemTable& mt);
    static inline const QString kFaturali = QStringLiteral("Faturalanmış Hareketler Değiştirilemez! (Hareket No %1)");
    // Writes `miktar` of the ticked rows in one transaction, each line's source giving back or
    // taking the difference; an invoiced movement, a quantity of 0 or below, or one below what
    // later documents hold of the line is refused (UretimRed) with nothing written. The number
    // of rows written.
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
};

} // namespace talvo
