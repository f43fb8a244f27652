#pragma once
// The per-kind lists: sizes ("BEDEN ÖLÇÜLERİ"), variant names ("VARYANTLAR") and measurement
// points ("ÖLÇÜ BİRİMLERİ") of every kind in one grid; "TAMAM" replaces the stored list and
// closes, "ÇIKIŞ" closes.
#include "core/IleriBildirimler.h"
#include "products/CinsListesiService.h"
#include "shell/BaseForm.h"

#include <QPushButton>

namespace talvo {

class TFCinsListesi : public TFBaseForm {
    Q_OBJECT
public:
    TFCinsListesi(CinsListesi liste, QWidget* parent);

    void dbgEnter();   // the kind column's choices, refilled each time the grid gets the focus
    void BtnTamamClick();

    GridView* dbgTV = nullptr;
    QPushButton *BtnTamam = nullptr, *BtnExit = nullptr;
    MemTable* mt = nullptr;

protected:
    void FormShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CinsListesi m_liste;
};

class TFBedenOlculeri : public TFCinsListesi {
    Q_OBJECT
public:
    explicit TFBedenOlculeri(QWidget* parent = nullptr);
};

class TFVaryant : public TFCinsListesi {
    Q_OBJECT
public:
    explicit TFVaryant(QWidget* parent = nullptr);
};

class TFOlcuBirimleri : public TFCinsListesi {
    Q_OBJECT
public:
    explicit TFOlcuBirimleri(QWidget* parent = nullptr);
};

} // namespace talvo
