#pragma once
// The account statement report: per account an optional carry-over row and its ledger
// rows (layout "1") or its documents (layout "2") with balances, previewed through the
// template Rapor/CariEkstre and mailed as PDF or workbook when asked.
#include "accounts/CariEkstreTaban.h"
#include "platform/MemTable.h"

#include <memory>

namespace talvo {

class TFOnizleme;

class TFCariEkstre : public TFCariEkstreTaban {
    Q_OBJECT
public:
    explicit TFCariEkstre(QWidget* parent = nullptr);
    ~TFCariEkstre() override;

    QString Bicim = QStringLiteral("1");
    MemTable mt;

    // The built-in layout, used when the template file is missing.
    static QString yerlesikSablon();
    static QString sablonDosyasi();

protected:
    bool calistir(int cikti) override;
    void mailAdimi(int cikti) override;
    void onAyarUygula(const CariEkstreOnAyar& o) override;
};

} // namespace talvo
