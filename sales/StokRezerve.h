#pragma once
// "Sipariş Stok Rezerve": a sales order's items set aside between a product and a reserve
// warehouse, opened from the order with its lines; saving, changing, deleting and paging
// through StokRezerveService.
#include "core/IleriBildirimler.h"
#include "sales/SatilabilirKartArama.h"
#include "sales/StokRezerveService.h"
#include "shell/BaseHareket.h"
#include "stock/movements/StokSatirAlicisi.h"

#include <memory>

namespace talvo {

class TFStokRezerve : public TFBaseHareket, public IzgaraSatirAlicisi {
    Q_OBJECT
public:
    explicit TFStokRezerve(QWidget* parent = nullptr);
    ~TFStokRezerve() override;

    qint64 DefaultSipNo = 0;
    QString GuidStr;
    qint64 DegisiklikNo = 0;   // the change number the shown reservation was loaded with

    QLineEdit *Edthareketno = nullptr, *EdtTarih = nullptr, *EdtSaat = nullptr, *EdtDepoKod = nullptr,
              *EdtRezervDepoKod = nullptr;
    QPlainTextEdit* EdtAciklama = nullptr;
    QToolButton* BtnUrunEkle = nullptr;
    GridView* dbgTV = nullptr;
    MemTable* mtSatis = nullptr;

    void BtnEkleClick() override;
    void BtnDegistirClick() override;
    void BtnSilClick() override;
    void BtnKaydetClick() override;
    void BtnVazgecClick();
    void BtnEvrakEkleClick();
    void Gezin(int yon);
    bool KayitOku(qint64 no);
    void EdthareketnoPropertiesButtonClick();
    void EdtDepoKodPropertiesButtonClick();
    void EdtRezervDepoKodPropertiesButtonClick();
    // A typed warehouse must be one of the user's.
    bool depoCik(QLineEdit* alan);
    void BtnUrunEkleClick();
    void dbgTVModelKodPropertiesButtonClick();
    void dbgTVStokKodPropertiesButtonClick();
    void dbgTVBarkodNoPropertiesButtonClick();

    StokRezerveBelgesi belge() const;

    // StokSatirAlicisi ("STOKREZERVE")
    MemTable* satirTablosu() override { return mtSatis; }
    GridView* aliciIzgarasi() override { return dbgTV; }
    bool satirGirilir() const override;

protected:
    void FormShow() override;

private:
    void bosMod();
    void barkodDegisti(int row);
    void modelDegisti(int row);
    bool satirKontrol(int row);
    void depoAra(QLineEdit* alan);
    void kodAra(KodSutunu sutun, const QString& filtre);

    std::unique_ptr<MemTable> m_mt;
};

} // namespace talvo
