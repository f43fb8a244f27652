#pragma once
// TFOzelPerakendeKarlilikEkrani: per kind of retail movement, warehouse and stock code what the
// stores sold in a period against its cost (the card cost at today's rates, a price list or the
// card's purchase price), with the profit and markup and what came in up to the period's end;
// under the grid the period's purchase and sales VAT, expenses and what remains of the profit.
// The rows are OzelPerakendeKarlilikService's.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "shell/BaseRaporDialog.h"

#include <QDate>

#include <functional>
#include <optional>

namespace talvo {

struct PerakendeKarlilikAyari {
    QDate ilk, son;
    int secenek = 0;   // 0 the card cost at today's rates, 1 the price list, 2 the card's purchase price
    int listeNo = 0;   // the list of rule 1
};

class OzelPerakendeKarlilikService {
public:
    explicit OzelPerakendeKarlilikService(TDm& dm) : m_dm(dm) {}

    static void alanlar(MemTable& mt);
    struct Sonuc {
        int eksik = 0;                  // rows whose cost wants a declined rate
        double alisKdv = 0, satisKdv = 0, masraf = 0;
        double kar = 0;                 // the listed profit (rows with a cost)
        double kalan() const { return kar - (satisKdv - alisKdv) - masraf; }
    };
    // The rows into mt (emptied first; left empty when the run fails or is cancelled) and the
    // totals under the grid, in one read-only transaction within the user's warehouses.
    Sonuc listele(const PerakendeKarlilikAyari& a, MemTable& mt, const std::function<bool(int, int)>& devam = {});

private:
    TDm& m_dm;
};

class TFOzelPerakendeKarlilikEkrani : public TFBaseRaporDialog {
    Q_OBJECT
public:
    explicit TFOzelPerakendeKarlilikEkrani(QWidget* parent = nullptr);
    ~TFOzelPerakendeKarlilikEkrani() override;

    QPushButton* btnBtnClose = nullptr;   // "ÇIKIŞ"
    QComboBox* cb_DokumPB = nullptr;      // "Döküm PB": shown, read by nothing
    QCheckBox* cb_Tarih = nullptr;
    QLineEdit* EdtTarih1 = nullptr;
    QLineEdit* EdtTarih2 = nullptr;
    QComboBox* chb_secenek = nullptr;
    QLabel* lb_fiyatlistesi = nullptr;
    QComboBox* chb_fiyatlistesi = nullptr;
    QComboBox* cbGorunen = nullptr;
    QComboBox* cbGorunmeyen = nullptr;
    QPushButton* cxButton2 = nullptr;     // ">>>"
    QPushButton* cxButton3 = nullptr;     // "<<<"
    GridView* dbgTV = nullptr;
    QLineEdit* EdAlisKdv = nullptr;
    QLineEdit* EdSatisKdv = nullptr;
    QLineEdit* EdMasraf = nullptr;
    QLineEdit* EdKalan = nullptr;
    QLabel* lbKurEksik = nullptr;
    MemTable AnaSorgu;

    void BtnYazdirClick();
    void chb_secenekClick();
    void cb_TarihClick();

protected:
    void FormShow() override;
    void FormClose() override;
};

} // namespace talvo
