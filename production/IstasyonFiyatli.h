/*
 * Declares a form that plays two parts at once: a document window with its own add, change, delete
 * and save handlers, and the receiver that a station selection fills with lines. The receiver half
 * shares the form's state directly: satirTablosu hands out the line table, autoEdit the fill flag
 * and sonSiraNo the line counter. A line goes in through satirBaslat, alanYaz and satirKaydet. The
 * header widgets and mt together hold the movement that hareket() returns as one value.
 */
#pragma once
// "ISTASYON FIYATLI": the priced station movement. Goods of production-order or station lines
// are taken through the station selection dialog; each line passes its quantity on to its
// source. Loading, saving and deleting are IstasyonHareketService's.
#include "production/IstasyonHareketService.h"
#include "production/IstasyonSecimAlicisi.h"
#include "shell/BaseHareket.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QToolButton;

namespace talvo {

class GridView;
class MemTable;

class TFrmIstasyonFiyatli : public TFBaseHareket, public IstasyonSecimAlicisi {
    Q_OBJECT
    Q_PROPERTY(QString DefaultHareketNo MEMBER DefaultHareketNo)
    Q_PROPERTY(bool oc MEMBER oc)
    Q_PROPERTY(int Tag MEMBER Tag)
public:
    explicit TFrmIstasyonFiyatli(QWidget* parent = nullptr);
    // Defined out of line because MemTable is only forward declared here, and the unique_ptr
    // member needs the complete type to destroy its table.
    ~TFrmIstasyonFiyatli() override;

    static inline const QString kSinif = QStringLiteral("TFrmIstasyonFiyatli");
    static constexpr int kFormNo = 132500;

    QLineEdit *Edthareketno = nullptr, *EdtFasoncu = nullptr, *EdtFasoncuUnvan = nullptr, *EdtCari = nullptr,
              *EdtCariUnvan = nullptr, *EdtAciklama = nullptr, *DTarih = nullptr, *DSaat = nullptr,
              *DPlanlananTarih = nullptr;
    QComboBox *CbCins = nullptr, *EdtIstasyon = nullptr, *chb_ParaBirimi = nullptr;
    QCheckBox* ChbNakil = nullptr;
    QToolButton *BtnUrunEkle = nullptr, *BtnOnay = nullptr, *BtnCari = nullptr;
    GridView* dbgTV = nullptr;
    MemTable* mt = nullptr;

    // Also reachable by name through the property system, so renaming it breaks setProperty
    // callers without a compile error.
    QString DefaultHareketNo;
    bool oc = false;
    bool AutoEdit = false;
    qint64 Link_FaturaSistemNo = 0;
    QString GuidStr, BasSarf, FasonCari;
    int SonSiraNo = 0;
    int KayitForm = 0;

    // IstasyonSecimAlicisi ("Fiyatli")
    MemTable* satirTablosu() override { return mt; }
    // Returned by reference, so whoever fills the lines raises and lowers the form's own flag, not
    // a copy.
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
    void KayitOku(qint64 Kart_no);
    void Gezin(int yon);
    void EdthareketnoExit();
    void CbCinsPropertiesCloseUp();
    void EdtIstasyonPropertiesCloseUp();
    bool EdtFasoncuExit();
    void EdtFasoncuPropertiesButtonClick();
    bool EdtCariExit();
    void EdtCariPropertiesButtonClick();
    void chb_ParaBirimiPropertiesCloseUp();
    void BtnUrunEkleClick();
    qint64 FaturaKayitliMi();

    IstasyonHareketi hareket() const;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    IstasyonHareketService servis() const;
    bool satirKontrol(int row);
    void satirlariBosalt();
    void bosMod();
    void goster(qint64 no);
    void durumResimleri(bool onayli, bool faturali);
    bool ara(const QString& kontrol, const QString& sql, const QString& sonuc, const QString& genislik,
             const QString& filtre);
    // Owns its table; the public mt is a plain pointer and frees nothing.
    std::unique_ptr<MemTable> m_mt;
};

} // namespace talvo
