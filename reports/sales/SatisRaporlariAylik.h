#pragma once
// TFSatisRaporlariAylik "Satış Raporları Aylık": the live despatch lines up to today summed per
// model or per account and calendar month, one column a month ("OCAK" .. "ARALIK"; "OCAK 2025"
// .. in date order once the rows span years) and "TOPLAM". A row opens the model analysis or
// the account hub; the grid prints and the table goes to a workbook. The rows are
// SatisRaporlariAylikService's.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "shell/BaseForm.h"
#include "shell/SutunSecimKutulari.h"

#include <QDate>
#include <QStringList>

namespace talvo {

struct RaporKitabi;

class SatisRaporlariAylikService {
public:
    enum class Tip { Model, Cari };

    explicit SatisRaporlariAylikService(TDm& dm) : m_dm(dm) {}

    // The text fields of a kind: 7 of the models, 4 of the accounts (the limit a number).
    static QStringList anahtarAlanlari(Tip tip);
    // The table rebuilt for the kind: its key fields, the month fields, "TOPLAM"; texts cut to 20
    // characters (the code itself whole), a month's value replaced by the summed measure of its year and month. `tutar`
    // sums the line amount of `pb` ("TL", "USD" or "EUR"; anything else is refused), otherwise
    // the quantity. Rows sorted by their first two fields.
    void listele(Tip tip, bool tutar, const QString& pb, const QDate& bugun, MemTable& mt);
    // The sheet "SatisRaporlariAylik": the kind's headers, the rows highest key first, an empty
    // month 0, no totals.
    static RaporKitabi kitap(const MemTable& mt, Tip tip);

private:
    TDm& m_dm;
};

class TFSatisRaporlariAylik : public TFBaseForm, public SutunSecimKutulari {
    Q_OBJECT
public:
    explicit TFSatisRaporlariAylik(QWidget* parent = nullptr);
    ~TFSatisRaporlariAylik() override;

    QComboBox* CbTip = nullptr;       // "ModelKod", "CariNo"
    QComboBox* CbSecenek = nullptr;   // "Miktar", "Tutar"
    QComboBox* CbPb = nullptr;        // "TL", "USD", "EUR"
    QPushButton* BtnGoster = nullptr;
    QPushButton* BtnExcel = nullptr;
    QPushButton* BtnYazdir = nullptr;
    QPushButton* BtnCikis = nullptr;
    GridView* dbgTV = nullptr;        // dbgTVColumn1 .. dbgTVColumn20, more when the months need them
    MemTable mt_Kritik;

    void BtnGosterClick();
    void BtnExcelClick();
    void BtnYazdirClick();
    void dbgTVCellDblClick(int row);
    // The kind of the last listing; none before the first.
    bool listelendi() const { return m_listelendi; }

protected:
    void FormShow() override;
    void FormClose() override;

private:
    bool m_listelendi = false;
    SatisRaporlariAylikService::Tip m_tip = SatisRaporlariAylikService::Tip::Model;
};

} // namespace talvo
