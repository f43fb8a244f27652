#pragma once
// TFOzelFisEkrani: every voucher line of a period in one grid, with its net amount as a debit
// or a credit balance and the footers per currency. The query is OzelFisService's.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "reports/RaporCercevesi.h"
#include "shell/RaporDialog.h"

#include <QDate>

namespace talvo {

class OzelFisService {
public:
    explicit OzelFisService(TDm& dm) : m_dm(dm) {}
    static void alanlar(MemTable& mt);
    // The lines of the period within the user's ledger rights; a line whose account has no
    // card keeps an empty title. BorcBakiye/AlacakBakiye: the net amount on its side.
    void listele(const QDate& ilk, const QDate& son, MemTable& mt);

private:
    TDm& m_dm;
};

class TFOzelFisEkrani : public TFBaseRaporDialog {
    Q_OBJECT
public:
    explicit TFOzelFisEkrani(QWidget* parent = nullptr);
    ~TFOzelFisEkrani() override;

    DonemGrubu donem;                   // cb_tarih, EdtTarih1/2, rb_gun, ed_gun, rb_ay
    QPushButton* BtnGoster = nullptr;   // the only refresh
    GridView* dbgTV = nullptr;
    MemTable FDQuery1;

    void BtnGosterClick();
    void BtnYazdirClick();

protected:
    void FormShow() override;
};

} // namespace talvo
