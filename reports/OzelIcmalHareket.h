#pragma once
// TFOzelIcmalHareket: the trade and money movements of a date range in four grids (sales,
// purchases, incoming, outgoing), one line per section, converted into one output currency or,
// with "HEPSI", per the movements' own currency in TL. A double click on a sales or purchase
// line opens TFOzelIcmalHareketDetay, the invoices behind it per account. The sections are
// OzelIcmalHareketService's table.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "reports/OzelIcmalHareketService.h"
#include "shell/BaseForm.h"

#include <array>

namespace talvo {

class TFOzelIcmalHareket : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFOzelIcmalHareket(QWidget* parent = nullptr);
    ~TFOzelIcmalHareket() override;

    QPushButton* BtnTazele = nullptr;
    QPushButton* BtnCikis = nullptr;
    QComboBox* cb_DokumParaBirimi = nullptr;   // "HEPSI", "TL", "USD", "EUR", "GBP"
    QLineEdit* Ed_Tarih1 = nullptr;
    QLineEdit* Ed_Tarih2 = nullptr;
    GridView* dbgTVSatis = nullptr;
    GridView* dbgTVAlis = nullptr;
    GridView* dbgTVGelir = nullptr;
    GridView* dbgTVGider = nullptr;
    QLabel* lbKurEksik = nullptr;   // rows left out for want of a rate
    // Baslik, Tutar, Satir (the line's place in the last run) of each grid
    std::array<MemTable, 4> mt;

    void BtnTazeleClick();
    void dbgTVSatisCellDblClick(int row) { detayAc(HareketIzgarasi::Satis, row); }
    void dbgTVAlisCellDblClick(int row) { detayAc(HareketIzgarasi::Alis, row); }
    // the money grids open nothing
    void dbgTVGelirCellDblClick(int) {}
    void dbgTVGiderCellDblClick(int) {}

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void temizle();
    void detayAc(HareketIzgarasi g, int row);
    GridView* izgara(HareketIzgarasi g) const;

    // the lines of the last run with its output currency and range, which a detail follows
    QList<HareketSatiri> m_satirlar;
    QString m_pb;
    QDate m_t1, m_t2;
};

class TFOzelIcmalHareketDetay : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFOzelIcmalHareketDetay(QWidget* parent = nullptr);
    ~TFOzelIcmalHareketDetay() override;

    // set by the opener: the line's caption, the run's output currency and range, the line
    QString Baslik, PB, Tarih1, Tarih2;
    HareketSatiri Satir;

    GridView* dbgTV = nullptr;
    MemTable mt;   // Unvan, PB, Tutar (whole units)

protected:
    void FormShow() override;
};

} // namespace talvo
