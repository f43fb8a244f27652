#pragma once
// The sales return "SATIS IADESI" (form number 230500): goods a customer brings back, with
// their prices in the document currency. Header, lines in `mtSatis`, the four modes,
// loading and navigation within the user's warehouses and stores, the invoiced guards and
// line entry. SatisIadeService reads, SatisIadeKayitService checks, saves and deletes; the
// line arithmetic is iadeSatiriHesapla. The stock pickers fill it through caller code
// "SATIS_IADE".
#include "core/IleriBildirimler.h"
#include "sales/SatisFiyat.h"
#include "sales/SatisFiyatDiyaloglari.h"
#include "sales/SatisIadeKayit.h"
#include "sales/SatisBelgeFormu.h"
#include "sales/SatisIadeService.h"
#include "sales/SatisSatirService.h"
#include "sales/SatirKartBellegi.h"
#include "shell/BaseHareket.h"
#include "stock/movements/StokSatirAlicisi.h"

#include <QHash>
#include <QList>
#include <QPixmap>
#include <memory>

namespace talvo {

struct IadeFoyGirdisi;
namespace report {
class Report;
}

inline constexpr int kSatisIadeFormNo = SatisIadeKayitService::kKayitForm;

// "Fatura" and "İrsaliye" of a return: by button and by whether the invoice or waybill
// exists, the right, the message without it, the form opened, its presets in order ("@cari"
// the account, "@no" the invoice or waybill) and its caption.
struct IadeFaturaDurumu {
    bool irsaliye, kayitli;
    int yetki;
    const char *mesaj, *sinif, *onAyarlar, *baslik;
};
const QList<IadeFaturaDurumu>& iadeFaturaDurumlari();

class TFrmSatisIadesi : public ServisliSatisFormu<SatisIadeService, IadeBelgesi> {
    Q_OBJECT
public:
    explicit TFrmSatisIadesi(QWidget* parent = nullptr);
    ~TFrmSatisIadesi() override;

    // ---- controls ----
    QCheckBox* ChbMail = nullptr;   // "Mail Gönder"
    QLabel* LbCari = nullptr;       // the invoiced picture
    QToolButton *BtnAlisIadeAktar = nullptr, *BtnUrunEkle = nullptr, *BtnFiyatListesi = nullptr, *BtnTFG = nullptr,
                *BtnFatura = nullptr, *BtnIrsaliye = nullptr;
    QMenu *pmUrunEkle = nullptr, *pmGrid = nullptr, *pmResim = nullptr;

    // ---- modes and buttons ----
    void BtnEkleClick() override;
    void BtnDegistirClick() override;
    void BtnSilClick() override;
    void BtnKaydetClick() override;
    // What the save hands to SatisIadeKayitService; ConvertError for an "İrs.No", date or
    // time that does not read.
    IadeKaydi kayitDurumu();
    void EdthareketnoExit();
    void EdthareketnoPropertiesButtonClick();
    bool EdtcariNoExit() override;
    void EdtcariNoPropertiesButtonClick() override;
    void EdtcariNoDblClick() override;
    void chb_ParaBirimiPropertiesCloseUp() override;
    void BtnEvrakEkleClick();
    void btn1Click();   // "Rpr Dzn"
    void chbMailClick();
    // The slip: the application server's when configured, otherwise the local template in
    // the preview; then the mail step.
    void BtnYazdirClick();
    IadeFoyGirdisi foyGirdisi();
    void BtnFaturaClick();
    void BtnIrsaliyeClick();

    // Loads the pictures of the lines (not with a server login).
    void ResimYukle();
    // The picture a line shows (loaded by ResimYukle); null when none.
    QPixmap satirResmi(int row) const;

    // ---- line entry ----
    // The stock card's sales price as lines take it: 0 under the price-list source or when
    // the card has none.
    double StokKodFiyat(const QString& stokKod);
    void mtSatisMiktarValidate(int row) override;
    // False (the cell keeps its old value) when the code names no stock card.
    bool mtSatisBarkodNoValidate(int row) override;
    void mtSatisModelKodValidate(int row) override;
    // "Ürün Ekle", then the lines' pictures
    void BtnUrunEkleClick() override;
    void StokKartndan1Click() override;
    void DepoMevcudundan1Click() override;
    // "Satın Alma İade Aktar": the lines of a purchase return (add mode).
    void BtnAlisIadeAktarClick();
    // "İskonto Yap": the current line or all of them.
    void SeciliUrun1Click();
    void TumUrunler1Click();
    void UrunResmi1Click() { seciliUrunResmi(); }
    // The cascaded-discount dialog: true when confirmed with a first rate (TDm::Iskonto1..4).
    virtual bool iskontoSorgusu();

    // ---- pricing ----
    // "Fiyat Listesi": every line from a chosen list with the account's cascaded rates.
    void BtnFiyatListesiClick() override;
    // "TFG": one row per model in the bulk price entry, written back through DocumentLines.
    void BtnTFGClick();
    // "Eski Fiyatlar": the account's last ten despatch prices of the line's stock code.
    void EskiFiyatlar1Click();
    // The dialogs the pricing opens (tests answer them).
    virtual bool fiyatListesiSec(double oranlar[4], int& listeNo, QString& listePb);
    virtual bool eskiFiyatSec(const QList<EskiFiyat>& fiyatlar);

    // ---- DocumentLines ----
    void postPendingLine() override;

    // ---- StokSatirAlicisi ----
    bool satirBaslat() override;
    bool satirKaydet() override;

protected:
    void FormShow() override;
    void FormClose() override;
    void goster(SatisIadeService& sv, const IadeBelgesi& b, bool yonetim) override;
    void gosterildi() override { ResimYukle(); }
    // the return prices a card line at the default rate
    double kartKdvOrani(const QString&) override { return Dm->DefaultKdvOran; }
    void bosMod() override;
    void modGec(const QString& durum) override;
    // a title written by a program prices the line from the stock card
    void alanYazildi(int row, const QString& alan) override;

private:
    void faturaDugmesi(bool irsaliye);
    bool foyHazirla(report::Report& r, const IadeFoyGirdisi& g);
    // "Mail Gönder": the question, the address, the slip as PDF or workbook to the account.
    void mailAdimi(const IadeFoyGirdisi& g, report::Report* hazir);
    void setCariResmi(bool faturali);
    QString modelResmi(const QString& modelKod);
    QVariantMap yeniSatir() const;
    bool satirOnayla(int row);
    void iskontoUygula(int row);
    void resimYukle(int row);
    QList<QPixmap> m_resimler;
    QHash<QString, QPixmap> m_resimOnbellek;   // by file, for the form's lifetime
};

} // namespace talvo
