#pragma once
// "Bekleyen Faturalar": the documents of one kind still waiting for an invoice; sales
// despatches on three tabs by their state, which the user may change. From a row the invoice
// from movements opens for its account, or the despatch itself.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "shell/BaseForm.h"

namespace talvo {

class TFBekleyenFaturalar : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFBekleyenFaturalar(QWidget* parent = nullptr);
    ~TFBekleyenFaturalar() override;

    static QString formAdi() { return QStringLiteral("FBekleyenFaturalar"); }

    QComboBox* cbTip = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr;
    GridView *dbgTV = nullptr, *dbgTV1 = nullptr, *dbgTV2 = nullptr;
    MemTable AnaSorgu, AnaSorgu1, AnaSorgu2;
    QMenu *PopupMenu1 = nullptr, *PopupMenu2 = nullptr, *PopupMenu3 = nullptr;
    QAction *Gncelle1 = nullptr, *Sat1 = nullptr, *Fatura1 = nullptr;
    QAction *MenuItem1 = nullptr, *Sat2 = nullptr, *Fatura2 = nullptr;
    QAction *MenuItem2 = nullptr, *Sat3 = nullptr, *Fatura3 = nullptr;
    QPushButton *BtnYazdir = nullptr, *BtnDokum = nullptr, *BtnDuzenle = nullptr, *BtnCikis = nullptr;
    QComboBox *cbGorunen = nullptr, *cbGorunmeyen = nullptr;
    QPushButton *cxButton1 = nullptr, *cxButton2 = nullptr;

    void BtnYazdirClick();   // "GÖSTER"
    void GuncelleClick(int sekme);
    void SatClick(int sekme);
    void Fatura1Click(int sekme);
    void dbgTVDblClick(int sekme);
    void cxButton1Click();
    void cxButton2Click();
    void BtnDokumClick();

    GridView* izgara(int sekme) const;
    MemTable& tablo(int sekme);

protected:
    void FormShow() override;

private:
    void faturaAc(int sekme, bool satirGerekli);
    int gecerliSatir(int sekme);
};

} // namespace talvo
