#pragma once
// "Nakil (Fiyatlı)": a warehouse transfer billed to an account, with a unit price and an
// amount per line, a document currency and a return flag; invoiced through the invoice
// screens and locked from then on.
#include "core/IleriBildirimler.h"
#include "products/DocumentLines.h"
#include "stock/movements/Nakil.h"
#include "stock/movements/NakilFiyatliHesap.h"

#include <functional>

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

class TFNakilFiyatli : public TFrmNakil, public DocumentLines {
    Q_OBJECT
public:
    explicit TFNakilFiyatli(QWidget* parent = nullptr);

    QCheckBox* chbIade = nullptr;
    QToolButton *BtnFatura = nullptr, *BtnFiyatListesi = nullptr, *BtnTFG = nullptr, *BtnKopyala = nullptr,
                *BtnCari = nullptr;
    QAction* EskiFiyatlar1 = nullptr;   // the grid's menu

    // How the invoice screens and the price-list picker are shown (tests answer instead).
    static std::function<void(QDialog&)>& modalGoster();

    void BtnEkleClick() override;
    void BtnDegistirClick() override;
    void BtnSilClick() override;
    bool EdtGittigiDepoExit() override;
    void BtnFaturaClick();
    void BtnFiyatListesiClick();
    void BtnTFGClick();
    // The last ten earlier prices of the line's stock code into the same target in the same
    // currency, oldest first; a double click takes one.
    void EskiFiyatlar1Click();
    // The lines of another priced transfer appended (add mode only).
    void BtnKopyalaClick();
    void kopyala(qint64 hareketNo);

    // DocumentLines: the bulk price entry works on the lines.
    MemTable& lines() override { return *mt; }
    void postPendingLine() override;
    void setAutoEdit(bool on) override { AutoEdit = on; }
    bool tamKdv() const override { return false; }
    QString cariNo() const override;
    QString paraBirimi() const override;
    QString glbDurum() const override;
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
    // "NakilFiyatli" or "NakilFiyatliStok" by NGCFoyKalem, for the designer too.
    QString sablonAdi() const override;
    QString tasarimSablonu() const override { return sablonAdi(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void resimGoster();
    double toplam() const;
    NakilFiyatliKancasi m_fKanca;
};

} // namespace talvo
