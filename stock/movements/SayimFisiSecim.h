#pragma once
// "Sayım Fişi Seçim": the live, unbuilt count slips of the kept slip's warehouse that have
// lines, to tick for a merge; the running total of the ticked quantities.
#include "core/IleriBildirimler.h"
#include "shell/RaporDialog.h"

#include <memory>

namespace talvo {

class TFSayimFisiSecim : public TFBaseRaporDialog {
    Q_OBJECT
public:
    explicit TFSayimFisiSecim(QWidget* parent = nullptr);
    ~TFSayimFisiSecim() override;

    QString DepoKod, gonderenhareketno;   // preset by the caller
    bool okmu = false;
    double topMiktar = 0;
    bool autoedit = false;
    GridView* grid = nullptr;
    MemTable* mt = nullptr;
    QLabel* lblSecilen = nullptr;

    // The ticked numbers in the list's order.
    QList<qint64> secilenler() const;
    void BtnYazdirClick();
    void BtnCikisClick();

protected:
    void FormShow() override;

private:
    void mtOnayValidate(int row);
};

} // namespace talvo
