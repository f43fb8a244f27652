#pragma once
// The exchange dialog: the goods a customer brings back inside a sale, each scanned item a
// line at today's cash and installment prices. "TAMAM" replaces the sale's exchange lines
// with the dialog's; "ÇIKIŞ" leaves them as they were.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "pos/HizliSatisPenceresi.h"
#include "pos/UrunSatirlari.h"

namespace talvo {

class HizliSatisArayuz;

class TFHizliSatisDegisim : public HizliSatisPenceresi, public UrunBasligi {
    Q_OBJECT
public:
    static constexpr int kFormNo = 268000;
    TFHizliSatisDegisim(HizliSatisArayuz* hedef, QWidget* parent = nullptr);
    ~TFHizliSatisDegisim() override;

    QString DepoKod, BarkodNo;
    int SonSiraNo = 0;
    bool AutoEdit = false;
    MemTable mtSatis;
    // the product header (UrunBasligi) without "Adet"
    QPushButton *BtnTamam = nullptr, *BtnCikis = nullptr;
    GridView* dbgTV = nullptr;

    void EdtBarkodExit();
    void BtnSorgulaClick();
    void BtnTamamClick();

protected:
    void done(int r) override;

private:
    int satirEkle(const QString& stokKod, const QString& modelKod, const QString& barkod, double bcode, double bcode2,
                  double miktar, int siraNo);
    void alanDegisti(int row, int field);
    bool satirPost(int row);
};

} // namespace talvo
