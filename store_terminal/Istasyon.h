#pragma once
// "İstasyon": the terminal's station movement. For one kind and one station, which stock goes
// to which subcontractor; the lines come from the open work-order line picker ("Ürün Ekle",
// receiver "Fiyatsiz") and the save books each on the line it took over (IstasyonBelgesi).
// No warehouse, barcode, currency or print. "Değiştir" opens nothing: the change is made in
// the save's one transaction.
#include "core/IleriBildirimler.h"
#include "stock/movements/StokSatirAlicisi.h"
#include "store_terminal/BaseHareket.h"
#include "store_terminal/IstasyonBelgesi.h"

#include <memory>
#include <optional>

namespace talvo {
}

namespace kaspo {

class TFIstasyon : public TFSatirliHareket {
    Q_OBJECT
public:
    explicit TFIstasyon(QWidget* parent = nullptr);
    ~TFIstasyon() override;

    IstasyonBelgesi& belge() { return *m_belge; }

    QLineEdit *EdtHareketNo = nullptr, *EdtTarih = nullptr, *EdtSaat = nullptr, *EdtPlanlananTarih = nullptr,
              *EdtFasoncu = nullptr, *EdtFasoncuUnvan = nullptr, *EdtCariNo = nullptr, *EdtCariUnvan = nullptr,
              *EdtAciklama = nullptr;
    QComboBox *cbCins = nullptr, *CbIstasyon = nullptr;
    QToolButton* BtnUrunEkle = nullptr;

    QString GuidStr, BasSarf;
    qint64 Link_FaturaSistemNo = 0;

    void BtnEkleClick();
    void BtnDegistirClick();
    void BtnKaydetClick();
    void Gezin(int yon);   // 0 first, 1 prior, 2 next, 3 last
    void KayitOku(qint64 no);
    void EdtHareketNoExit();
    void EdtHareketNoPropertiesButtonClick();
    void cbCinsPropertiesCloseUp();
    void CbIstasyonPropertiesCloseUp();
    void EdtFasoncuPropertiesButtonClick();
    bool EdtFasoncuExit();
    void EdtCariNoPropertiesButtonClick();
    void EdtCariNoExit();
    void BtnUrunEkleClick();

    // the movement as entered
    IstasyonBelgesiVerisi girilen() const;

    // StokSatirAlicisi: the picker's lines ("Fiyatsiz")
    bool satirKaydet() override;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void durum(const QString& kelime);
    void bosalt();
    void istasyonlariDoldur(const QString& cins);
    bool duzenleniyor() const { return glbDurum == Ekle || glbDurum == Degistir; }
    int bekleyenSatir(bool* bos = nullptr) const;

    std::unique_ptr<IstasyonBelgesi> m_belge;
    std::unique_ptr<talvo::MemTable> m_mt;
    std::optional<IstasyonBelgesiVerisi> m_yuklu;
};

} // namespace kaspo
