#pragma once
// TFSatisAnaliz "Satış Analiz": per warehouse and movement currency (TL, USD, EUR) the sales
// and returns of a date range beside the collections of the stores whose card names that
// warehouse first (cash, card, cheque, transfer), as a grid and a bar chart. The store pick
// fills hidden warehouse and account filters. The rows are SatisAnalizService's.
#include "core/IleriBildirimler.h"
#include "core/KurEksigi.h"
#include "platform/MemTable.h"
#include "shell/BaseForm.h"

#include <QDate>
#include <QStringList>

#include <functional>

class QChartView;

namespace talvo {

struct SatisAnalizFiltresi {
    QString dokumPB = QStringLiteral("TL");   // "TL", "USD", "EUR" or "GBP"
    bool tarihVar = false;
    QDate ilk, son;
    // The hidden filters of the store pick, comma lists as GetFilter reads them.
    bool depoVar = false, kasaVar = false, kkVar = false, cekVar = false, bankaVar = false;
    QString depo, kasa, kk, cek, banka;
};

class SatisAnalizService {
public:
    explicit SatisAnalizService(TDm& dm) : m_dm(dm) {}

    // The amount columns' currency suffix of the stock view: "YTL" for "TL".
    static QString sutunEki(const QString& dokumPB);
    static void alanlar(MemTable& mt);

    // The accounts of the stores whose card lists `depo` first among its warehouses (";"
    // lists): a store's collections stand once, on its first warehouse.
    struct Hesaplar {
        QStringList kasa, kk, cek, banka;
    };
    QHash<QString, Hesaplar> magazaHesaplari() const;

    struct Tahsilat {
        double nakit = 0, kk = 0, cek = 0, havale = 0;
    };
    // Live collections in currency `pb` into the given accounts, narrowed by the date range
    // and the ticked hidden account filters.
    Tahsilat tahsilat(const Hesaplar& h, const QString& pb, const SatisAnalizFiltresi& f) const;

    // Empties mt, then adds one record per warehouse and currency group, each in front of the
    // one before (EUR first, codes descending). Amounts without a rate stay empty and are
    // counted in `eksik`. `devam` (row, rows) stops the run when it answers false; what was
    // added stays.
    void listele(const SatisAnalizFiltresi& f, MemTable& mt, KurEksigi& eksik,
                 const std::function<bool(int, int)>& devam = {}) const;

private:
    TDm& m_dm;
};

class TFSatisAnaliz : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFSatisAnaliz(QWidget* parent = nullptr);
    ~TFSatisAnaliz() override;

    CheckCombo* chbMagazaKod = nullptr;
    QComboBox* cb_DokumPB = nullptr;
    QCheckBox* chbTarih = nullptr;
    QLineEdit* EdtTarih1 = nullptr;
    QLineEdit* EdtTarih2 = nullptr;
    QPushButton* BtnGoster = nullptr;
    // hidden: only the store pick fills them
    QCheckBox* ChDepoKod = nullptr;
    QLineEdit* EdtDepoKodu = nullptr;
    QCheckBox* chKasa = nullptr;
    QLineEdit* EdtKasaNo = nullptr;
    QCheckBox* chKrediKarti = nullptr;
    QLineEdit* EdtKkPortfoyNo = nullptr;
    QCheckBox* chCek = nullptr;
    QLineEdit* EdtCekPortfoy = nullptr;
    QCheckBox* chBanka = nullptr;
    QLineEdit* EdtBankaNo = nullptr;
    GridView* dbgTV = nullptr;
    QChartView* cht1 = nullptr;
    QLabel* lbKurEksik = nullptr;
    MemTable mt;
    KurEksigi kurEksigi;

    void chbTarihClick();
    void BtnGosterClick();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void grafik();
};

} // namespace talvo
