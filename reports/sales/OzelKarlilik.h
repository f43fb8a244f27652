#pragma once
// TFOzelKarlilikEkrani: per model (or stock code) the entries valued at a unit cost, the sales
// of a period with their cost and profit, the remaining stock at cost and at the average sales
// price, and the list's average cost and sales price, within one warehouse and chosen stores.
// The rows are OzelKarlilikService's.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "reports/RaporCercevesi.h"
#include "shell/BaseForm.h"
#include "shell/SutunSecimKutulari.h"

#include <QDate>
#include <functional>
#include <optional>

#include <memory>

namespace talvo {

class FiltreAlanlari;
struct RaporKitabi;

struct KarlilikAyari {
    QDate ilk, son;
    QString dokumPB = QStringLiteral("TL");
    int secenek = 0;            // 0 the card cost, 1 the entries' average price, 2 the purchase price
    bool stok = false;          // "Stok Bazlı"
    bool cikis = false;         // "Sadece Satışı Olanlar"
    bool merkez = false;        // "Merkez Çıkışları"
    bool enSonGiris = false;    // "Son Giriş Fiyatı Baz Alınsın"
    bool depoKod = false;
    QString depoNo;
    bool magaza = false;
    QString magazaNo;
};

class OzelKarlilikService {
public:
    explicit OzelKarlilikService(TDm& dm) : m_dm(dm) {}

    static void alanlar(MemTable& mt);
    struct Sonuc {
        int eksik = 0;                          // figures left empty for want of a rate
        std::optional<double> ortMaliyet, ortBf;   // the list's averages; empty without quantity
    };
    // The rows into mt (emptied first; left empty when the run fails or is cancelled).
    Sonuc listele(const KarlilikAyari& a, MemTable& mt, const std::function<bool(int, int)>& devam = {});
    // The grid as shown: its visible columns and rows, the footers as a totals row.
    static RaporKitabi kitap(const GridView& g);

private:
    TDm& m_dm;
};

class TFOzelKarlilikEkrani : public TFBaseForm, public SutunSecimKutulari {
    Q_OBJECT
public:
    explicit TFOzelKarlilikEkrani(QWidget* parent = nullptr);
    ~TFOzelKarlilikEkrani() override;

    DonemGrubu donem;
    QComboBox* cb_DokumPB = nullptr;
    QComboBox* chb_Secenek = nullptr;
    QCheckBox* chbStok = nullptr;
    QCheckBox* chbCikis = nullptr;
    QCheckBox* chbMerkez = nullptr;
    QCheckBox* chbEnSonGiris = nullptr;
    QCheckBox* chb_DepoKod = nullptr;
    QLineEdit* EdtDepoNo = nullptr;
    QCheckBox* chb_magaza = nullptr;
    QLineEdit* EdtMagaza = nullptr;
    QLineEdit* EdtOrtMaliyet = nullptr;
    QLineEdit* EdtOrtBf = nullptr;
    QPushButton* BtnGoster = nullptr;
    QPushButton* BtnYazdir = nullptr;
    QPushButton* BtnExcel = nullptr;
    QPushButton* BtnDuzenle = nullptr;
    QPushButton* BtnCikis = nullptr;
    GridView* dbgTV = nullptr;
    MemTable mt;
    QLabel* lbKurEksik = nullptr;

    KarlilikAyari ayar() const;
    void BtnGosterClick();
    void BtnYazdirClick();
    void BtnExcelClick();
    void chb_DepoKodClick();
    void EdtDepoNoPropertiesButtonClick();
    void EdtMagazaPropertiesButtonClick();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    std::unique_ptr<FiltreAlanlari> m_filtreler;
};

} // namespace talvo
