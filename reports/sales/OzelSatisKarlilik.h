#pragma once
// TFOzelSatisKarlilikEkrani: per warehouse, model and the special codes of its stock cards,
// what came into stock, what was sold in a period, what the sold goods cost and the profit
// that leaves, in one output currency. The rows are OzelSatisKarlilikService's.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "reports/RaporCercevesi.h"
#include "shell/RaporDialog.h"
#include "shell/SutunSecimKutulari.h"

#include <QDate>
#include <functional>

#include <memory>

namespace talvo {

class FiltreAlanlari;

struct SatisKarlilikAyari {
    QDate ilk, son;
    QString dokumPB = QStringLiteral("TL");
    int secenek = 0;             // 0 the card cost, 1 the entries' average price, 2 the stock price
    bool girisTarih = false;     // entries of the period only
    bool cikislar = false;       // only pairs that sold in the period
    bool cikis = false;          // the sales-only listing
    bool depoKod = false;
    QString depoNo;              // "A,B" or "A arasında B"
};

class OzelSatisKarlilikService {
public:
    explicit OzelSatisKarlilikService(TDm& dm) : m_dm(dm) {}

    static void alanlar(MemTable& mt);
    // The rows into mt (emptied first; left empty when the run fails or is cancelled).
    // `devam` takes the rows done and answers false to stop. Returns the figures left empty
    // for want of a rate.
    int listele(const SatisKarlilikAyari& a, MemTable& mt, const std::function<bool(int, int)>& devam = {});

private:
    TDm& m_dm;
};

class TFOzelSatisKarlilikEkrani : public TFBaseRaporDialog, public SutunSecimKutulari {
    Q_OBJECT
public:
    explicit TFOzelSatisKarlilikEkrani(QWidget* parent = nullptr);
    ~TFOzelSatisKarlilikEkrani() override;

    DonemGrubu donem;
    QComboBox* cb_DokumPB = nullptr;     // "DPB"
    QComboBox* chb_Secenek = nullptr;
    QCheckBox* chbGirisTarih = nullptr;  // "Girişlerde Tarih Baz Alınsın"
    QCheckBox* chbCikislar = nullptr;    // "Giriş - Çıkış Aktif"
    QCheckBox* chbCikis = nullptr;       // "Giriş Pasif - Çıkış Aktif"
    QCheckBox* chb_DepoKod = nullptr;
    QLineEdit* EdtDepoNo = nullptr;
    QPushButton* BtnGoster = nullptr;
    GridView* dbgTV = nullptr;
    MemTable mt;
    QLabel* lbKurEksik = nullptr;

    SatisKarlilikAyari ayar() const;
    void BtnGosterClick();
    void BtnYazdirClick();
    void chb_DepoKodClick();
    void EdtDepoNoPropertiesButtonClick();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    std::unique_ptr<FiltreAlanlari> m_filtreler;
};

} // namespace talvo
