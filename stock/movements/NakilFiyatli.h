#pragma once
// "Nakil (Fiyatlı)": a warehouse transfer billed to an account, with a unit price and an
// amount per line, a document currency and a return flag; invoiced through the invoice
// screens and locked from then on.
#include "stock/movements/Nakil.h"
#include "stock/movements/NakilFiyatliHesap.h"

#include <functional>

class QCheckBox;
class QDialog;
class QToolButton;

namespace talvo {

class NakilFiyatliKancasi : public NakilKancasi {
public:
    explicit NakilFiyatliKancasi(const StokBelgeTuru& tur) : NakilKancasi(tur), m_fTur(tur) { m_maliyetli = false; }
    QStringList ekBaslikKolonlari() const override;
    void satirYazildi(TDm& dm, const StokBelgesi& b, const StokSatiri& s) override;
    QString bosHesap() const override { return QStringLiteral("NAKIL"); }

private:
    const StokBelgeTuru& m_fTur;
};

const StokBelgeTuru& nakilFiyatliTuru();

class TFNakilFiyatli : public TFrmNakil {
    Q_OBJECT
public:
    explicit TFNakilFiyatli(QWidget* parent = nullptr);

    QCheckBox* chbIade = nullptr;
    QToolButton *BtnFatura = nullptr, *BtnFiyatListesi = nullptr, *BtnCari = nullptr;

    // How the invoice screens and the price-list picker are shown (tests answer instead).
    static std::function<void(QDialog&)>& modalGoster();

    void BtnEkleClick() override;
    void BtnDegistirClick() override;
    void BtnSilClick() override;
    bool EdtGittigiDepoExit() override;
    void BtnFaturaClick();
    void BtnFiyatListesiClick();
    // The account's four discount rates (card of class 120, the code without its letter).
    std::array<double, 4> iskontoOranlari() const;
    // Prices every line from the list row of its stock code (AutoEdit raised).
    void fiyatlariUygula(const std::function<FiyatListesiSatiri(const QString& stokKod)>& satir,
                         const std::array<double, 4>& oranlar);
    // "EdEskiBakiye" and "EdYeniBakiye" of the slip.
    std::pair<double, double> bakiyeler();

protected:
    StokBelgeKancasi* kanca() override { return &m_fKanca; }
    bool kayitHazirla(StokBelgesi& b) override;
    void yuklendi(const StokBelgesi& b) override;
    void yazdirmaHazirla(report::Report& r) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void resimGoster();
    double toplam() const;
    NakilFiyatliKancasi m_fKanca;
};

} // namespace talvo
