#pragma once
// "DEPO MEVCUT": one stock card's balance in every warehouse the user may use (zero and
// negative too), in pieces and in series. "TAMAM" and "ÇIKIŞ" answer the screen that opened
// it through DepoMevcutAlicisi; a sales screen also gets the chosen warehouse.
#include "core/IleriBildirimler.h"
#include "store_terminal/BaseForm.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <memory>

namespace talvo {
} // namespace talvo

namespace kaspo {

class TDm;

struct DepoMevcutSatiri {
    QString depoKod;
    double miktar = 0;
    QVariant seri;   // pieces ÷ pieces per series; null when the card has no pieces per series
};

// The rows of "DEPO MEVCUT" for `stokKod`, limited to the user's "DEPO" cards. Throws on a
// failing query.
QList<DepoMevcutSatiri> depoMevcutSatirlari(TDm& dm, const QString& stokKod, const QString& kullanici);

// What the opener of "DEPO MEVCUT" takes back.
class DepoMevcutAlicisi {
public:
    virtual ~DepoMevcutAlicisi() = default;
    virtual void setDepoMevcutOK(bool ok) = 0;
    // Only the sales screen ("Satis") is given the warehouse.
    virtual void setDepoKod(const QString&) {}
};

class TFDepoMevcut : public TFBaseRaporDialog {
    Q_OBJECT
public:
    explicit TFDepoMevcut(QWidget* parent = nullptr);
    ~TFDepoMevcut() override;

    QString StokKod;
    QString Tip;   // "Satis", "Nakil", "NakilFiyatli", "UrunEkle" (letter case not counted)
    DepoMevcutAlicisi* Cagiran = nullptr;

    talvo::GridView* dbgTV = nullptr;
    talvo::MemTable* mt = nullptr;

    void Yukle();
    void BtnTamamClick();
    void BtnCikisClick();

protected:
    void FormShow() override;

private:
    std::unique_ptr<talvo::MemTable> m_mt;
};

} // namespace kaspo
