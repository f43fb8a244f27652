#pragma once
// "Üretim Kesim": the lines of the cutting documents, open or closed, main or garni ones; the
// columns are chosen per user and a double click opens the cutting document.
#include "core/IleriBildirimler.h"
#include "shell/BaseForm.h"

#include <memory>

namespace talvo {

class TFUretimKesim : public TFBaseForm {
    Q_OBJECT
    Q_PROPERTY(int Tag MEMBER Tag)
public:
    explicit TFUretimKesim(QWidget* parent = nullptr);
    ~TFUretimKesim() override;

    static inline const QString kSinif = QStringLiteral("TFUretimKesim");

    QCheckBox *chbAktifPasif = nullptr, *chbGarni = nullptr;
    QPushButton *btnBtnYenile = nullptr, *btnBtnPrint = nullptr, *btnBtnClose = nullptr, *cxButton1 = nullptr,
                *cxButton2 = nullptr;
    QComboBox *cbGorunen = nullptr, *cbGorunmeyen = nullptr;
    GridView* dbgTV = nullptr;
    MemTable* mt = nullptr;

    void btnBtnYenileClick();
    void dbgTVCellDblClick(int row);
    void btnBtnPrintClick();

protected:
    void FormShow() override;
};

} // namespace talvo
