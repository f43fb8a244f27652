#pragma once
// The exchange dialog: the goods a customer brings back inside a sale, each scanned item a
// line at today's cash and installment prices. "TAMAM" replaces the sale's exchange lines
// with the dialog's; "ÇIKIŞ" leaves them as they were.
#include "platform/MemTable.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace talvo {

class GridView;
class HizliSatisArayuz;

class TFHizliSatisDegisim : public QDialog {
    Q_OBJECT
public:
    static constexpr int kFormNo = 268000;
    TFHizliSatisDegisim(HizliSatisArayuz* hedef, QWidget* parent = nullptr);
    ~TFHizliSatisDegisim() override;

    QString DepoKod, BarkodNo, oDil = QStringLiteral("TR");
    int SonSiraNo = 0;
    bool AutoEdit = false;
    MemTable mtSatis;
    QLineEdit* EdtBarkod = nullptr;
    QPushButton *BtnSorgula = nullptr, *BtnTamam = nullptr, *BtnCikis = nullptr;
    QLabel *LblBarkod = nullptr, *LblModel = nullptr, *LblUnvan = nullptr, *LblRenk = nullptr, *LblBeden = nullptr,
           *imgResim = nullptr;
    GridView* dbgTV = nullptr;

    void EdtBarkodExit();
    void BtnSorgulaClick();
    void BtnTamamClick();
    void DilCevir();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    HizliSatisArayuz* m_hedef;
    bool m_gosterildi = false;
    int satirEkle(const QString& stokKod, const QString& modelKod, const QString& barkod, double bcode, double bcode2,
                  double miktar, int siraNo);
    void alanDegisti(int row, int field);
    bool satirPost(int row);
};

} // namespace talvo
