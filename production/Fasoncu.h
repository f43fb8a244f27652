#pragma once
// "FASONCU KART": the subcontractor card with its attribute rows, the figures of the current
// year and the door to the stations it serves. Reading and writing are FasoncuService's.
#include "core/IleriBildirimler.h"
#include "production/FasoncuService.h"
#include "shell/BaseHareket.h"

#include <functional>
#include <memory>

namespace talvo {

class TFrmFasoncu : public TFBaseHareket {
    Q_OBJECT
    Q_PROPERTY(QString DefaultKartNo MEMBER DefaultKartNo)
    Q_PROPERTY(bool oc MEMBER oc)
    Q_PROPERTY(int Tag MEMBER Tag)
public:
    explicit TFrmFasoncu(QWidget* parent = nullptr);
    ~TFrmFasoncu() override;

    static inline const QString kSinif = QStringLiteral("TFrmFasoncu");

    QLineEdit *EdtPaketciKodu = nullptr, *EdtUnvan = nullptr, *DTarih = nullptr, *DSaat = nullptr,
              *EdtCariNo = nullptr, *EdtCariUnvan = nullptr, *EdtCalisan = nullptr, *EdtSemtiL = nullptr;
    QCheckBox *CbAktif = nullptr, *chbOnay = nullptr;
    QLabel* imgresim = nullptr;
    QLineEdit *LbFire = nullptr, *EdtCalismaHizi = nullptr, *EdtModelSayisi = nullptr, *EdtToplamUrun = nullptr,
              *EdtFiyatOrt = nullptr;
    QPushButton *cxButton1 = nullptr, *cxButton2 = nullptr;
    GridView* dbg = nullptr;
    MemTable* mt = nullptr;

    QString DefaultKartNo;
    bool oc = false;
    QString ResimYolu;
    // Tests answer the file dialog of "Resim Yükle" here; empty: the desktop's dialog.
    std::function<QString()> dosyaSec;

    void BtnEkleClick() override;
    void BtnDegistirClick() override;
    void BtnSilClick() override;
    void BtnKaydetClick() override;
    void BtnVazgecClick();
    // Reads a card; an unknown code changes nothing.
    void KayitOku(const QString& Kart_no);
    // 0 first, 1 previous, 2 next, 3 last
    void Gezin(int yon);
    void EdtPaketciKoduExit();
    void EdtPaketciKoduPropertiesButtonClick();
    void EdtCariNoExit();
    void EdtCariNoPropertiesButtonClick();
    void cxButton1Click();
    // "Resim Yükle" of the picture's menu (add and change modes).
    void ResimYukle();
    static QString GetFileNameFromPath(const QString& pPath);

protected:
    void FormShow() override;
    void FormClose() override;

private:
    FasoncuService servis() const;
    FasoncuKart kart() const;
    void resimGoster();
};

} // namespace talvo
