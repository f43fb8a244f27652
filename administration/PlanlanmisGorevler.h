#pragma once
// Planned monthly debits and credits of a person: the running plans of one kind, and the
// entry of a new plan whose lines the instalment wizard builds.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "shell/BaseForm.h"

#include <QDate>

namespace talvo {

// Both screens are opened for one person and one kind of plan.
class TFPersonelPlanEkrani : public TFBaseForm {
    Q_OBJECT
    Q_PROPERTY(int DefaultPersonelId MEMBER DefaultPersonelId)
    Q_PROPERTY(QString DefaultTip MEMBER DefaultTip)
public:
    using TFBaseForm::TFBaseForm;

    int DefaultPersonelId = 0;
    QString DefaultTip;   // "Borç" or "Alacak"
};

class TFPlanlanmisGorevler : public TFPersonelPlanEkrani {
    Q_OBJECT
public:
    explicit TFPlanlanmisGorevler(QWidget* parent = nullptr);
    ~TFPlanlanmisGorevler() override;

    MemTable mt;   // Tarih, Pb, Tutar, Taksit, Tip, BitisTarih
    GridView* dbg = nullptr;
    QPushButton *BtnYeniGorev = nullptr, *BtnCikis = nullptr;

    void Yenile();
    void BtnYeniGorevClick();

protected:
    void FormShow() override;
};

class TFPlanGorevYeni : public TFPersonelPlanEkrani {
    Q_OBJECT
public:
    explicit TFPlanGorevYeni(QWidget* parent = nullptr);
    ~TFPlanGorevYeni() override;

    QComboBox* CbParaBirimi = nullptr;
    MemTable mt;   // TaksitNo, Vade, Tutar, Link_CariHareketNo
    GridView* KKTaksit = nullptr;
    QPushButton *BtnTaksit = nullptr, *BtnKaydet = nullptr, *BtnCikis = nullptr;

    // the wizard's last result: the header keeps its count and total
    int SihirbazAdet = 0;
    double SihirbazTutar = 0;
    QDate BitisTarih;
    qint64 HareketNo = 0;   // the plan number of the save

    void BtnTaksitClick();
    void BtnKaydetClick();
};

} // namespace talvo
