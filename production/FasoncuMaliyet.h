#pragma once
// "FASONCU MALIYET": what the finished quantity of each station line costs at its own unit
// price, by subcontractor and station; every currency totalled on its own.
#include "core/IleriBildirimler.h"
#include "shell/RaporDialog.h"

#include <QDate>
#include <functional>
#include <memory>
#include <optional>

namespace talvo {

struct FasoncuMaliyetFiltresi {
    std::optional<QPair<QDate, QDate>> tarih;
    std::optional<QString> fasoncu, stok, istasyon;   // GetFilter texts
    std::optional<QString> modelOnEk;                 // the model code begins with it
};

class FasoncuMaliyetService {
public:
    explicit FasoncuMaliyetService(TDm& dm) : m_dm(dm) {}
    static QStringList alanlar();
    void hazirla(const FasoncuMaliyetFiltresi& f, MemTable& mt);
    // "50,00 TL  8,00 USD": one sum per currency, never one over all.
    static QString toplamlar(const MemTable& mt);

private:
    TDm& m_dm;
};

class TFrmFasoncuMaliyet : public TFrmMizanRapor {
    Q_OBJECT
public:
    explicit TFrmFasoncuMaliyet(QWidget* parent = nullptr);
    ~TFrmFasoncuMaliyet() override;

    QCheckBox *ChbTarih = nullptr, *ChbFasoncu = nullptr, *ChbModelKod = nullptr, *ChbStokKod = nullptr,
              *ChbIstasyonKod = nullptr;
    QLineEdit *EdtTarih1 = nullptr, *EdtTarih2 = nullptr, *EdtFasoncu = nullptr, *EdtModelKod = nullptr,
              *EdtStokKod = nullptr, *EdtIstasyonKod = nullptr;
    MemTable* mt = nullptr;

    void ChbTarihClick();
    std::optional<FasoncuMaliyetFiltresi> filtre();
    void BtnYazdirClick();
    static QString yerlesikSablon();
    static inline std::function<void(QDialog&)> onizlemeGoster;
};

} // namespace talvo
