#pragma once
// TFOzelPerakendeEkrani: every line of the period's retail sales, exchanges and returns (returns
// negated) with the price that applied, its amount at list price and the discount, the stock
// card's names and the representative and cashier; below, the cash and deposits per cash
// account, the card collections per device and warehouse, and the codes sold. The rows are
// OzelPerakendeService's.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "reports/RaporCercevesi.h"
#include "shell/BaseRaporDialog.h"

#include <QDate>
#include <QVariant>

#include <functional>
#include <optional>

namespace talvo {

// The five amounts of a line by its payment type: 0 or empty the cash price, 1 the instalment
// price, any other none at all.
struct PerakendeTutarlari {
    std::optional<double> birimFiyat, tutar, genelTutar, iskontoTutar, toplamTutar;
};
PerakendeTutarlari perakendeTutarlari(const QVariant& odemeTuru, double miktar, double listeFiyat, double bcode,
                                      double bcode2);

class OzelPerakendeService {
public:
    explicit OzelPerakendeService(TDm& dm) : m_dm(dm) {}

    // The four tables: the lines, the cash ("--->NAKİT", "--->KAPARO"), the cards, the codes sold.
    struct Tablolar {
        MemTable& ana;
        MemTable& nakit;
        MemTable& kk;
        MemTable& model;
    };
    static void alanlar(const Tablolar& t);
    // The lines of the three kinds (sale, exchange, return negated), grouped per document, code,
    // prices and discount, within the warehouse condition `depoKosulu` on bp.depokod.
    static QString sorgu(const QString& depoKosulu);
    // The four tables of [ilk, son] within the user's warehouses (the deposits within his cash
    // desks), in one read-only transaction; emptied first and left empty when the run fails or
    // is cancelled (`devam` answers false).
    void listele(const QDate& ilk, const QDate& son, const Tablolar& t, const std::function<bool(int, int)>& devam = {});

private:
    TDm& m_dm;
};

class TFOzelPerakendeEkrani : public TFBaseRaporDialog {
    Q_OBJECT
public:
    explicit TFOzelPerakendeEkrani(QWidget* parent = nullptr);
    ~TFOzelPerakendeEkrani() override;

    QComboBox* cb_DokumPB = nullptr;   // "DPB": its close-up only runs the listing again
    DonemGrubu donem;
    QComboBox* cbGorunen = nullptr;
    QComboBox* cbGorunmeyen = nullptr;
    QPushButton* cxButton2 = nullptr;  // ">>>"
    QPushButton* cxButton3 = nullptr;  // "<<<"
    GridView* dbgTV = nullptr;
    GridView* dbgNakit = nullptr;
    GridView* dbgKK = nullptr;
    GridView* dbgModel = nullptr;
    MemTable AnaSorgu, mtNakit, mtKK, mtModel;

    void BtnYazdirClick();
    void cb_DokumPBPropertiesCloseUp();

protected:
    void FormShow() override;
    void FormClose() override;
};

} // namespace talvo
