#pragma once
// "Ürün Ekle": several colours of one model at once for the sales screen. A scanned barcode
// names the model; its active cards with movements are listed by colour; the ticked colours
// become lines at the typed price, and "OK" hands them to the sales screen's line receiver.
#include "core/IleriBildirimler.h"
#include "stock/movements/StokSatirAlicisi.h"
#include "store_terminal/BaseForm.h"
#include "store_terminal/DepoMevcut.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>

namespace kaspo {

class TDm;

struct UrunEkleRengi {
    QString barkod, renk, stokKod;
    double stok = 0;
};
struct UrunEkleKarti {
    QString modelKod, barkod, stokKod, seriAdet;
};

// The card of a barcode (nullopt: none); the model's active cards with movements by colour;
// the model's card of a colour (the last of several). Throw on a failing query.
std::optional<UrunEkleKarti> urunEkleBarkodKarti(TDm& dm, const QString& barkod);
QList<UrunEkleRengi> urunEkleRenkleri(TDm& dm, const QString& modelKod);
std::optional<UrunEkleKarti> urunEkleRenkKarti(TDm& dm, const QString& modelKod, const QString& renk);

class TFUrunEkle : public TFBaseForm, public DepoMevcutAlicisi {
    Q_OBJECT
public:
    explicit TFUrunEkle(QWidget* parent = nullptr);
    ~TFUrunEkle() override;

    QString Tip, Pb, Seri, Depo;
    QString ModelKod, StokKod, SeriAdet;
    bool DepoMevcutOK = false;
    talvo::StokSatirAlicisi* Alici = nullptr;   // the sales screen's lines

    QLineEdit *EdtBarkod = nullptr, *EdtFiyat = nullptr;
    QPushButton *BtnEkle = nullptr, *BtnOK = nullptr, *BtnCikis = nullptr;
    talvo::GridView *dbgRenk = nullptr, *dbgTV = nullptr;
    talvo::MemTable *mt2 = nullptr, *mt = nullptr;

    void EdtBarkodEnter();
    void BtnEkleClick();
    void dbgRenkDblClick(int row);
    void BtnOKClick();

    void setDepoMevcutOK(bool ok) override { DepoMevcutOK = ok; }

protected:
    void FormShow() override;

private:
    std::unique_ptr<talvo::MemTable> m_mt2, m_mt;
};

} // namespace kaspo
