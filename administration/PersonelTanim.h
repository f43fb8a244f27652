#pragma once
// The personnel card: the person's fields, the ledger account of the person's own, the
// picture, and the account's movement list with the documents it opens.
#include "administration/PersonelService.h"
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "products/TanimKart.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <functional>

namespace talvo {

class TFPersonelTanim : public TFTanimKart {
    Q_OBJECT
    Q_PROPERTY(int DefaultPersonelId MEMBER DefaultPersonelId)
public:
    explicit TFPersonelTanim(QWidget* parent = nullptr);
    ~TFPersonelTanim() override;

    // -1: start an add; an id: that person in edit mode; 0: empty. Then the person shown.
    int DefaultPersonelId = 0;
    QString ResimYolu;   // picture file name of the card

    QDateEdit *EdtKayitTarih = nullptr, *EdtDogumTarih = nullptr, *EdtEvlilikTarih = nullptr;
    QLineEdit *EdtId = nullptr, *EdtAd = nullptr, *EdtSoyad = nullptr, *EdtCocukSayisi = nullptr;
    QComboBox *cbKartTipi = nullptr, *cbGorev = nullptr, *CbCinsiyet = nullptr, *CbDogumYer = nullptr,
              *CbMedeniHal = nullptr, *cbEvSehir = nullptr, *cbEvSemt = nullptr;
    QToolButton *BtnKartTipi = nullptr, *BtnGorev = nullptr, *EdtHesapNoButton = nullptr;
    QLineEdit *EdtCep1 = nullptr, *EdtCep2 = nullptr, *EdtEvTel = nullptr, *EdtSicilNo = nullptr, *EdtTcNo = nullptr,
              *EdtHesapNo = nullptr;
    QPlainTextEdit *EdtEvAdres = nullptr, *EdtAciklama = nullptr;
    QCheckBox* CbAktif = nullptr;
    QDoubleSpinBox* spMaas = nullptr;
    QLabel* imgresim = nullptr;
    MemTable mtHareket;
    GridView* dbg = nullptr;
    QMenu* pmHareket = nullptr;
    QAction *SerbestFi1 = nullptr, *ahsil1 = nullptr, *ediye2 = nullptr, *ahsil2 = nullptr, *ediye3 = nullptr,
            *Bor1 = nullptr, *Alacak1 = nullptr;

    std::function<QString()> resimSec;   // the file the user picks, empty when none

    bool KayitOku(const QString& id) override;
    void BtnEkleClick() override;
    void BtnKaydetClick() override;
    void BtnSilClick() override;
    void BtnDegistirClick() override;
    void BtnVazgecClick() override;
    void BtnYazdirClick();
    void BtnEvrakEkleClick();
    void EdtHesapNoAra();
    void BtnKartTipiClick();
    void BtnGorevClick();
    void cbEvSehirCloseUp();
    void CbMedeniHalCloseUp();
    void ResimYukle(const QString& secilen);
    // The movement list's menu items and its double click.
    void belgeMenusu(int hangi);   // 0 Serbest Fiş, 1/2 Kasa Tahsil/Tediye, 3/4 Banka Tahsil/Tediye
    void AylikIslem(const QString& tip);
    void dbgTVCellDblClick(int row);

protected:
    QStringList anahtarListesi() override;
    QString aramaSql() const override;
    void gecisSonrasi(Durum d) override;
    void FormShow() override;

private:
    struct Belge {
        const char* sinif;
        int no;
        const char* red;
    };
    void belgeAc(const Belge& b, const QString& hareketNo);
    void listeleriDoldur();
    void secimYap(QComboBox* c, const QString& metin);
    void medeniHalUygula();
    void telefonDuzelt(QLineEdit* e);
    void resmiGoster();
    void hareketleriOku();
    PersonelKaydi kayit() const;
    bool m_yukleniyor = false;
    QString m_oneri;   // the account proposed at "Ekle"
};

} // namespace talvo
