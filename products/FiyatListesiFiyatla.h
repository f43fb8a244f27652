#pragma once
// The list pricing dialog of the general price list form: base (cost or another list),
// percentage or amount, increase and decrease; it rewrites the grid it is handed.
#include "products/FiyatListesiFiyatlaService.h"
#include "shell/BaseForm.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace talvo {

class TFFiyatListesiFiyatla : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFFiyatListesiFiyatla(QWidget* parent = nullptr);

    QString Tip;              // "Genel": the general price list form
    bool ModelStok = false;   // the rows are models
    MemTable* hedef = nullptr;   // the opener's grid rows
    FiyatIlerleme ilerleme;      // the opener's progress bar

    void cbFiyatChange();
    void BtnTamamClick();

    QComboBox* cbFiyat = nullptr;
    QPlainTextEdit *EdtFL = nullptr, *EdtMiktar = nullptr, *EdtMiktarEksi = nullptr;
    QRadioButton *rbYuzde = nullptr, *rbTutar = nullptr;   // rgSecenek
    QPushButton *BtnTamam = nullptr, *BtnCikis = nullptr;

protected:
    void FormShow() override;

private:
    void fiyatla();
};

} // namespace talvo
