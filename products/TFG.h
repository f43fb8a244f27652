#pragma once
// "Toplu Fiyat Girişi": prices an open document model by model. The document hands itself
// over as DocumentLines; only "OK" writes into its lines.
#include "core/IleriBildirimler.h"
#include "products/TFGService.h"
#include "shell/BaseForm.h"

#include <QMenu>
#include <QPushButton>
#include <optional>

namespace talvo {

class DocumentLines;

class TFTFG : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFTFG(DocumentLines& doc, QWidget* parent = nullptr);

    QString Tip, CariNo, ParaBirimi;

    // The kinds of a program: the store terminal's dialog writes back, prices down and
    // offers old prices by its own table.
    virtual void BtnOkClick();
    virtual void BtnSagClick();
    // "Eski Fiyatlar": the price picked from the current row's model's earlier prices into its
    // BCode.
    void EskiFiyatlar1Click();
    virtual void IskontoYap(bool tumu);   // "Seçili Ürün" / "Tüm Ürünler"

    MemTable* mt = nullptr;
    GridView* dbgTV = nullptr;
    QPushButton *BtnSag = nullptr, *BtnOk = nullptr;
    QMenu* pmSag = nullptr;
    QAction *EskiFiyatlar1 = nullptr, *Seilirn1 = nullptr, *mrnler1 = nullptr;

protected:
    void FormShow() override;
    void FormClose() override;
    // The earlier price of `modelKod` the user picked; none when left without one.
    virtual std::optional<double> eskiFiyat(const QString& modelKod);

protected:
    DocumentLines& m_doc;

private:
    void iskontoUygula(int row);
};

// The "TFG" button of the document forms: only in mode Ekle or Degistir; fills the dialog
// from the lines (sorted by model while it is open, by SiraNo again afterwards) and shows it.
void TFGAc(DocumentLines& doc, const QString& tip, QWidget* parent = nullptr);

} // namespace talvo
