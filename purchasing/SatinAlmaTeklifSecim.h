#pragma once
// "Teklif Seçim": the accepted offer lines of one account (purchase offers for "SAS", sales
// offers for "SS"); "TAMAM" or a double click hands the chosen line to the caller.
#include "core/IleriBildirimler.h"

#include <QDialog>
#include <memory>

namespace talvo {

class TeklifSecimAlicisi {
public:
    virtual ~TeklifSecimAlicisi() = default;
    virtual void teklifSecildi(qint64 hno, int sno) = 0;
};

class TFSatinAlmaTeklifSecim : public QDialog {
    Q_OBJECT
public:
    TFSatinAlmaTeklifSecim(TDm& dm, const QString& tip, const QString& cariNo, TeklifSecimAlicisi& alici,
                           QWidget* parent = nullptr);
    ~TFSatinAlmaTeklifSecim() override;

    void BtnTamamClick();
    void BtnCikisClick();

    GridView* dbgTV = nullptr;
    MemTable* mt = nullptr;
    QPushButton *BtnTamam = nullptr, *BtnCikis = nullptr;

private:
    TeklifSecimAlicisi& m_alici;
};

} // namespace talvo
