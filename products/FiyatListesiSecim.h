#pragma once
// The price-list picker of the documents: the lists the caller's rights condition admits,
// optionally only those valid today; reports the chosen list and its currency and lets the
// user adjust the document's four discounts. It reads only the connection it is handed, so
// the store terminal opens it the same way as the main program.
#include "core/IleriBildirimler.h"
#include "platform/Database.h"
#include "shell/BaseForm.h"

#include <QCheckBox>
#include <QDate>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>

namespace talvo {

class TFrmFiyatListesiSecim : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFrmFiyatListesiSecim(DbConnection& db, QWidget* parent = nullptr);

    // In: condition on `listeno` of the lists the user may see; empty: every list.
    QString fiyatlisteno;
    // In: the caller's line query with the parameters ListeNo and StokKod.
    QString slcFiyatListe;
    // Out: the chosen list (0: none) and, after TAMAM, its currency in EdtPb.
    int ListeNo = 0;
    // The day the date filter compares with (the workstation's date).
    QDate bugun;
    // In: the ini file remembering the date filter's box ([FiyatListesiSecimSui]
    // chb_TarihFiltre, "1"/"0"); empty: the box starts unticked and is not remembered.
    QString tarihFiltreIni;

    // The first row of slcFiyatListe for the chosen list and a stock code; empty when none.
    QVariantMap fiyatSatiri(const QString& stokKod);

    void ListeOku();
    void BtnYazdirClick();
    void BtnCikisClick();

    QDoubleSpinBox *ed_IskontoOran = nullptr, *ed_IskontoOran2 = nullptr, *ed_IskontoOran3 = nullptr,
                   *ed_IskontoOran4 = nullptr;
    QLabel* EdtPb = nullptr;
    QCheckBox* chb_TarihFiltre = nullptr;
    QPushButton *BtnYazdir = nullptr, *BtnCikis = nullptr;
    GridView* dbgTV = nullptr;
    MemTable* BasFiyatListe = nullptr;

protected:
    void FormShow() override;
    void done(int r) override;

private:
    void satirDegisti();
    DbConnection& m_db;
    bool m_secildi = false;
};

} // namespace talvo
