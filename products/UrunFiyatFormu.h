#pragma once
// The common body of the per-model and per-stock price entry forms: the key edit with its
// lookup, one grid row per price list, navigation and the save of the changed rows.
#include "core/IleriBildirimler.h"
#include "products/UrunFiyatListesiService.h"
#include "products/FiyatFormOrtak.h"
#include "shell/BaseHareket.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <memory>

namespace talvo {

class UrunFiyatFormu : public TFBaseHareket {
    Q_OBJECT
public:
    using Yon = fiyat::Yon;
    static constexpr Yon Ilk = Yon::Ilk, Onceki = Yon::Onceki, Sonraki = Yon::Sonraki, Son = Yon::Son;

    void BtnEkleClick() override;
    void BtnDegistirClick() override;
    void BtnKaydetClick() override;
    void BtnVazgecClick();
    void BtnCikisClick();
    void Gez(Yon yon);
    // Leaving the key edit in mode Ekle, or Enter in it.
    void AnahtarCikis();
    void AnahtarAra();
    // Loads the product; false when it was refused.
    bool Yukle(const QString& kod);

    QLineEdit* anahtar() const { return m_anahtar; }
    QLabel* unvanEtiketi() const { return m_unvan; }
    GridView* dbgTV = nullptr;
    MemTable* mt = nullptr;

protected:
    // What the model and the stock screen differ in, one row each.
    struct Ayar {
        UrunFiyatListesiService::Tur tur;
        const char* formAdi;
        const char* baslik;
        int tag;
        const char* anahtarAdi;      // EdtModelKod / EdtStokKod
        const char* anahtarEtiket;   // "ModelKod" / "StokKod"
        const char* unvanAdi;        // LbModelUnvan / LbStokUnvan
        const char* izgaraBolumu;    // section in Grid<user>.ini
        const char* gecersiz;        // "ModelKod Geçerli Değil" / "StokKod Geçerli Değil"
        const char* bosAnahtar;      // "ModelKod Giriniz!" / "StokKod Giriniz!"
        const char* aramaSql;
        const char* aramaSonuc;
    };
    UrunFiyatFormu(UrunFiyatListesiService::Tur tur, QWidget* parent);
    static const Ayar& ayarOf(UrunFiyatListesiService::Tur tur);
    ~UrunFiyatFormu() override;

    void FormShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Gecis(Durum d);

    // The model form's additions: its header widgets, what it shows after a load and the
    // cost it saves.
    QWidget* ustAlan = nullptr;   // room beside the key for the descendants' controls
    virtual bool anahtarGecerli(const QString& kod);
    virtual void yuklendi(const QString&) {}
    virtual void temizlendi() {}
    virtual std::optional<double> kaydedilecekMaliyet() const { return std::nullopt; }

    UrunFiyatListesiService m_servis;

private:
    bool calistir(const std::function<void()>& fn, const QString& islem);
    Ayar m_ayar;
    QLineEdit* m_anahtar = nullptr;
    QToolButton* m_anahtarDugme = nullptr;
    QLabel* m_unvan = nullptr;
    std::unique_ptr<MemTable> m_ilk;   // the grid as loaded
    QString m_yuklenen;                // the product the grid shows
};

} // namespace talvo
