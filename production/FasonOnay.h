#pragma once
// "Fasoncu Onay": the station movements waiting for their subcontractor's approval in a
// period, grouped by movement, currency and unit price; "Kaydet" releases the ticked ones.
#include "core/IleriBildirimler.h"
#include "shell/RaporDialog.h"

#include <QDate>
#include <memory>

namespace talvo {

class FasonOnayService {
public:
    explicit FasonOnayService(TDm& dm) : m_dm(dm) {}
    // Waiting live movements dated from `bas` to `bit`, one row per movement, currency and
    // unit price (Tarih, HareketNo, Istasyon, Fasoncu, ParaBirimi, Miktar, BirimFiyat, Tutar).
    void liste(const QDate& bas, const QDate& bit, MemTable& mt);
    // One transaction: `fasononay` 0 on the movements; nothing written for none.
    void onayla(const QList<qint64>& hareketler);

private:
    TDm& m_dm;
};

class TFFasonOnay : public TFBaseRaporDialog {
    Q_OBJECT
public:
    explicit TFFasonOnay(QWidget* parent = nullptr);
    ~TFFasonOnay() override;

    QRadioButton *cb_tarih = nullptr, *rb_gun = nullptr, *rb_ay = nullptr;
    QLineEdit *EdtTarih1 = nullptr, *EdtTarih2 = nullptr, *ed_gun = nullptr;
    QPushButton *BtnGoster = nullptr, *BtnKaydet = nullptr;
    GridView* dbg = nullptr;
    MemTable* mt = nullptr;

    void DonemSecimi();
    void BtnGosterClick();
    void BtnKaydetClick();
    void dbgDblClick(int row);

protected:
    void FormShow() override;
};

} // namespace talvo
