#pragma once
// TFOzelSatisOdemeEkrani: the sales despatches of a period, one row per despatch, with its
// quantity, gross, discount and net amount, the payments taken for it (cash, card, cheque, note,
// transfer) in its own currency, the model cost of its goods and the profit. A double click
// opens the despatch in the sales form; "Excel" writes OzelSatisOdemeEkrani.xlsx. The rows are
// OzelSatisOdemeService's.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "reports/RaporCercevesi.h"
#include "shell/RaporDialog.h"

#include <QDate>
#include <QMap>
#include <functional>
#include <optional>

namespace talvo {

struct RaporKitabi;

class OzelSatisOdemeService {
public:
    explicit OzelSatisOdemeService(TDm& dm) : m_dm(dm) {}

    static void alanlar(MemTable& mt);

    // The despatches of [t1, t2] within the user's warehouses and stores into mt (emptied
    // first; left empty when the run fails or is cancelled). `devam` takes the rows done and
    // answers false to stop. Returns the figures left empty for want of a rate.
    int listele(const QDate& t1, const QDate& t2, MemTable& mt, const std::function<bool(int, int)>& devam = {});

    struct Odeme {
        QString tur;                   // "NAKIT#KK#…" in the kinds' order
        std::optional<double> tutar;   // empty: a payment whose rate is missing
    };
    // The payments taken for despatch `hno` in currency pb at the rates of `tarih`.
    Odeme odemeDetay(qint64 hno, const QString& pb, const QDate& tarih);
    // The model cost of the despatch's goods in pb at the rates of `tarih`; empty without a rate.
    std::optional<double> maliyet(qint64 hno, const QString& pb, const QDate& tarih);

    // The sheet of the rows: the despatch's first six model names with their quantities, one
    // totals row per currency.
    RaporKitabi kitap(const MemTable& mt);

private:
    // a × K(from) ÷ K(to) at the day's selling rates (K(TL) = 1); empty when a rate is missing
    // or a currency is none of the system's.
    std::optional<double> cevir(double a, const QString& from, const QString& to, const QDate& gun);
    double kur(const QString& pb, const QDate& gun);

    TDm& m_dm;
    QMap<std::pair<QDate, QString>, double> m_kurlar;   // the run's rates by day
};

class TFOzelSatisOdemeEkrani : public TFBaseRaporDialog {
    Q_OBJECT
public:
    explicit TFOzelSatisOdemeEkrani(QWidget* parent = nullptr);
    ~TFOzelSatisOdemeEkrani() override;

    DonemGrubu donem;                   // cb_tarih, EdtTarih1/2, rb_gun, ed_gun, rb_ay
    QPushButton* BtnGoster = nullptr;   // "Yenile"
    QComboBox* cbGorunen = nullptr;     // the column chooser
    QComboBox* cbGorunmeyen = nullptr;
    QPushButton* cxButton1 = nullptr;   // ">>>"
    QPushButton* cxButton2 = nullptr;   // "<<<"
    GridView* dbgTV = nullptr;
    MemTable mt;
    QLabel* lbKurEksik = nullptr;

    void BtnGosterClick();
    void BtnYazdirClick();
    void BtnDuzenleClick();
    void dbgTVCellDblClick(int row);

protected:
    void FormShow() override;
    void FormClose() override;
};

} // namespace talvo
