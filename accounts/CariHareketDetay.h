#pragma once
// The detailed account statement: ledger rows with the cheques, notes and goods behind
// them, previewed through Rapor/CariEkstreDetay with its named totals, or written as the
// workbook CariHareketDetay.xlsx; mailed as PDF or workbook when asked.
#include "accounts/CariEkstreTaban.h"
#include "accounts/CariHareketDetayService.h"
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"

#include <QMap>
#include <memory>

namespace talvo {

class TFOnizleme;

class TFCariHareketDetay : public TFCariEkstreTaban {
    Q_OBJECT
public:
    explicit TFCariHareketDetay(QWidget* parent = nullptr);
    ~TFCariHareketDetay() override;

    QPushButton* BtnExcel = nullptr;
    MemTable mt;
    CariHareketDetayToplam toplam;
    // The texts of the named objects of the last preview.
    QMap<QString, QString> nesneler;

    static QString yerlesikSablon();
    static QString sablonDosyasi();
    static QString excelDosyasi();

protected:
    bool calistir(int cikti) override;
    void mailAdimi(int cikti) override;
    void onAyarUygula(const CariEkstreOnAyar& o) override;

private:
    void nesneleriDoldur(const CariEkstreFiltre& f);
    // Writes the workbook (to `yol`, else the data folder's file) and returns the path written.
    QString kitapYaz(const CariEkstreFiltre& f, bool ac, const QString& yol = {});
    void onizlemeHazirla();

    int m_sonCikti = -1;
};

} // namespace talvo
