#pragma once
// The customer sales analysis: one customer's statement with a running balance that follows
// the grid's sort, what it bought per model and per month, its ledger rows per origin kind,
// a totals block in TL and its picture. A model opens the model sales analysis.
#include "core/IleriBildirimler.h"
#include "shell/BaseForm.h"

#include <QString>

#include <memory>

namespace talvo {

struct ModelToplamBlogu;

inline const QString kCariAnalizEkraniSatis = QStringLiteral("TFCariAnalizEkraniSatis");
// The registered command that opens the screen for an account: argument "CariNo".
inline const QString kCariSatisAnaliziAc = QStringLiteral("CariSatisAnaliziAc");
// The right 192000 unless the caller tested it ("Yetkiniz Yoktur!"); an open screen only
// raised; else a new one for the account.
void cariSatisAnaliziAc(const QString& cariNo, QWidget* acan = nullptr, bool hakSor = true);

class TFCariAnalizEkraniSatis : public TFBaseForm {
    Q_OBJECT
    // the account an opener presets
    Q_PROPERTY(QString glbModelKod MEMBER glbModelKod)
public:
    explicit TFCariAnalizEkraniSatis(QWidget* parent = nullptr);
    ~TFCariAnalizEkraniSatis() override;

    QString glbModelKod;
    bool AutoEdit = false;
    double SatisMiktar = 0, SatisTutar = 0;
    QString pb = QStringLiteral("TL");   // the display currency of the last refresh

    // ---- controls ----
    QLineEdit* edtModelKod = nullptr;
    QPushButton *btnBarLargeButton1 = nullptr, *btnBarLargeButton4 = nullptr, *btnBarLargeButton3 = nullptr,
                *btnBarLargeButton2 = nullptr;
    QPushButton *BtnYenile = nullptr, *BtnModelKart = nullptr, *btnBtnCikis = nullptr;
    QCheckBox* chbKarlilik = nullptr;
    QGroupBox* gbKarlilik = nullptr;
    QLabel *lb_MaliyetMiktar = nullptr, *lb_MaliyetBF = nullptr, *lb_MaliyetTutar = nullptr;
    QLabel *lb_Cikan = nullptr, *lb_SatisMiktar = nullptr, *lb_SatisBF = nullptr, *lb_SatisTutar = nullptr;
    QLabel *lb_Kar2 = nullptr, *lb_OlusanKarMiktar = nullptr, *lb_OlusanKarBF = nullptr, *lb_OlusanKarTutar = nullptr;
    QLabel* img1 = nullptr;
    QLabel* lbKurEksik = nullptr;
    QLineEdit* EdtModelUnvan = nullptr;
    GridView *dbgDBTV = nullptr, *dbgCariTV = nullptr, *dbgTVOzet = nullptr, *dbgTVAy = nullptr;

    MemTable& mt() { return *m_mt; }
    QString resimYolu;   // the picture shown by the last refresh

    // ---- handlers ----
    void BtnYenileClick();
    void edtModelKodExit();
    void edtModelKodPropertiesButtonClick();
    void btnBarLargeButton1Click() { gez(0); }
    void btnBarLargeButton2Click() { gez(2); }
    void btnBarLargeButton3Click() { gez(1); }
    void btnBarLargeButton4Click() { gez(-1); }
    void chbKarlilikClick();
    void dbgDBTVDataControllerSortingChanged();
    void dbgCariTVCellDblClick();
    void BtnModelKartClick();
    void KumBakiyeTazele();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void gez(int adim);   // 0 first, 2 last, 1 next, -1 previous
    QString cari() const;
    QString odakModel() const;
    void resimYukle(const QString& ad);
    void toplamlariSifirla();
    void toplamlariYaz(const ModelToplamBlogu& b);

    std::unique_ptr<MemTable> m_mt, mtModel, mtOzet, mtAy;
};

} // namespace talvo
