#pragma once
// The lists behind the financial summary's rows: account balances by kind, stock by category
// and by model within a category, credit-card receivables by month. The opener sets the public
// fields, shows the list modally and frees it; the list is built once, when shown, into memory
// under a read-only grid with footer sums. A failure shows the failure text and leaves it empty.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "shell/BaseForm.h"

#include <QDate>
#include <functional>
#include <optional>

namespace talvo {

class TFOzelIcmalListe : public TFBaseForm {
    Q_OBJECT
public:
    ~TFOzelIcmalListe() override;

    QString PB, gTarih;   // output currency; the summary date as dd.mm.yyyy, the upper bound

    GridView* dbgTV = nullptr;
    MemTable mt;
    QLabel* lbKurEksik = nullptr;   // rows without a rate

    // How openers show a list or a screen it opens modally (tests take it over).
    static std::function<void(QDialog&)>& modalGoster();
    static void modal(QDialog& d);
    // A double click on a row of mt (the lists that open something).
    virtual void dbgTVCellDblClick(int) {}

protected:
    TFOzelIcmalListe(const char* ad, const QString& baslik, QWidget* parent);
    void FormShow() override;
    // Fills mt (empty when called); returns the rows left out for want of a rate.
    virtual int doldur() = 0;
    QDate tarih() const;
    // Amount fields and their columns, read-only, "###,##0.00", summed in the footer when asked.
    void tutarAlani(const char* alan, const QString& baslik, bool toplam);
    void metinAlani(const char* alan, const QString& baslik, int en, bool gorunur = true);
};

class TFOzelIcmalCari : public TFOzelIcmalListe {
    Q_OBJECT
public:
    explicit TFOzelIcmalCari(QWidget* parent = nullptr);
    QString Karsiliksiz, glbM_S;
    bool KapaliHaric = false;   // closed accounts left out (the customers' row)
    void dbgTVCellDblClick(int satir) override;

protected:
    int doldur() override;
};

class TFOzelIcmalStok : public TFOzelIcmalListe {
    Q_OBJECT
public:
    explicit TFOzelIcmalStok(QWidget* parent = nullptr);
    void dbgTVCellDblClick(int satir) override;

protected:
    TFOzelIcmalStok(const char* ad, const QString& baslik, const QString& hesapBasligi, QWidget* parent);
    int doldur() override;
    virtual std::optional<QString> kategori() const { return std::nullopt; }
};

class TFOzelIcmalStokAyrinti : public TFOzelIcmalStok {
    Q_OBJECT
public:
    explicit TFOzelIcmalStokAyrinti(QWidget* parent = nullptr);
    QString cinskod;
    void dbgTVCellDblClick(int) override {}

protected:
    std::optional<QString> kategori() const override { return cinskod; }
};

class TFOzelIcmalKK : public TFOzelIcmalListe {
    Q_OBJECT
public:
    explicit TFOzelIcmalKK(QWidget* parent = nullptr);

protected:
    int doldur() override;
};

} // namespace talvo
