#pragma once
// The station waste forms "FIRE" and "FIRE FIYATLI": one implementation, the differences of
// the priced form (account, prices, invoice state) in a row of their own. Loading, saving and
// deleting are FireHareketService's.
#include "production/FireHareketService.h"
#include "production/IstasyonSecimAlicisi.h"
#include "shell/BaseHareket.h"

#include <memory>

class QComboBox;
class QLineEdit;
class QToolButton;

namespace talvo {

class GridView;
class MemTable;

// What the priced form does differently.
struct FireTuru {
    const char* sinif;
    const char* baslik;
    int formNo;
    bool fiyatli;
    const char* tip;       // the station dialog's Tip and gIstasyonNo
    const char* bolum;     // Forms/Grid ini section
    bool silmeMesaji;      // "Silme İşlemi Başarıyla Tamamlandı!"
};
const FireTuru& fireTuru();
const FireTuru& fireFiyatliTuru();

class TFrmIstasyonFireTaban : public TFBaseHareket, public IstasyonSecimAlicisi {
    Q_OBJECT
    Q_PROPERTY(QString DefaultHareketNo MEMBER DefaultHareketNo)
    Q_PROPERTY(QString UOzelHn MEMBER UOzelHn)
    Q_PROPERTY(QString UOzelTip MEMBER UOzelTip)
    Q_PROPERTY(QString UOzelCins MEMBER UOzelCins)
    Q_PROPERTY(int Tag MEMBER Tag)
public:
    TFrmIstasyonFireTaban(const FireTuru& tur, QWidget* parent = nullptr);
    ~TFrmIstasyonFireTaban() override;

    const FireTuru& tur() const { return m_tur; }

    QLineEdit *Edthareketno = nullptr, *EdtFasoncu = nullptr, *EdtFasoncuUnvan = nullptr, *EdtAciklama = nullptr,
              *DTarih = nullptr, *DSaat = nullptr, *EdtCari = nullptr, *EdtCariUnvan = nullptr;
    QComboBox* CbCins = nullptr;
    QToolButton *BtnUrunEkle = nullptr, *BtnCari = nullptr;
    GridView* dbgTV = nullptr;
    MemTable* mt = nullptr;

    QString DefaultHareketNo, UOzelHn, UOzelTip, UOzelCins, FasonCari, GuidStr;
    qint64 Link_FaturaSistemNo = 0;
    int SonSiraNo = 0;
    int KayitForm = 0;
    bool AutoEdit = false;

    // IstasyonSecimAlicisi ("Fire" / "FireFiyatli")
    MemTable* satirTablosu() override { return mt; }
    bool& autoEdit() override { return AutoEdit; }
    bool satirBaslat() override;
    void alanYaz(const QString& alan, const QVariant& deger) override;
    bool satirKaydet() override;
    int sonSiraNo() const override { return SonSiraNo; }
    void setSonSiraNo(int n) override { SonSiraNo = n; }
    void setFasonCari(const QString& kod) override { FasonCari = kod; }

    void BtnEkleClick() override;
    void BtnDegistirClick() override;
    void BtnSilClick() override;
    void BtnKaydetClick() override;
    void BtnVazgecClick();
    void KayitOku(qint64 no);
    void Gezin(int yon);
    void EdthareketnoExit();
    void EdtFasoncuExit();
    bool EdtCariExit();
    void BtnUrunEkleClick();
    // The overview's preset: the open lines of station movement UOzelHn.
    void UOzelYukle();
    qint64 FaturaKayitliMi();
    FireHareketi belge() const;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    FireHareketService servis() const;
    bool satirKontrol(int row);
    void satirlariBosalt();
    void bosMod();
    void goster(qint64 no);
    const FireTuru& m_tur;
    std::unique_ptr<MemTable> m_mt;
};

class TFrmIstasyonFire : public TFrmIstasyonFireTaban {
    Q_OBJECT
public:
    explicit TFrmIstasyonFire(QWidget* parent = nullptr) : TFrmIstasyonFireTaban(fireTuru(), parent) {}
};

class TFrmIstasyonFireFiyatli : public TFrmIstasyonFireTaban {
    Q_OBJECT
public:
    explicit TFrmIstasyonFireFiyatli(QWidget* parent = nullptr) : TFrmIstasyonFireTaban(fireFiyatliTuru(), parent) {}
};

} // namespace talvo
