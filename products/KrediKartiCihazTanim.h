#pragma once
// Card payment devices: a bank's terminal with its branch, portfolio and collection
// accounts and the days until the money falls due.
#include "products/TanimKart.h"

#include <QSpinBox>

namespace talvo {

class TFrmKrediKartiCihazTanim : public TFTanimKart {
    Q_OBJECT
public:
    explicit TFrmKrediKartiCihazTanim(QWidget* parent = nullptr);

    QLineEdit* EdtKartNo = nullptr;
    QLineEdit* EdtUnvan = nullptr;
    QLineEdit *EdtBankaKodu = nullptr, *EdtBankaUnvan = nullptr;
    QLineEdit *EdtSubeKodu = nullptr, *EdtSubeUnvan = nullptr;
    QLineEdit *EdtPortfoyHesapNo = nullptr, *EdtPortfoyHesapUnvan = nullptr;
    QLineEdit *EdtTahsilHesapNo = nullptr, *EdtTahsilHesapUnvan = nullptr;
    QSpinBox* EdtVadeGun = nullptr;

    bool KayitOku(const QString& kartno) override;
    void BtnEkleClick() override;
    void BtnKaydetClick() override;
    void BtnSilClick() override;

    // Exit steps of the four coded fields: the name beside each.
    void EdtBankaKoduExit();
    void EdtSubeKoduExit();
    void EdtPortfoyHesapNoExit();
    void EdtTahsilHesapNoExit();

protected:
    QStringList anahtarListesi() override;
    QString aramaSql() const override;
    QString gosterilenAnahtar() const override { return EdtKartNo->text().trimmed(); }
    bool gezinebilir() const override { return !EdtBankaKodu->text().trimmed().isEmpty(); }
    void anahtarCikisAdimi() override;
    void gecisSonrasi(Durum d) override;

private:
    // A coded field with its lookup button and its name field in one row.
    QWidget* kodluAlan(QLineEdit* kod, QLineEdit* ad, const QString& sonuc, const std::function<QString()>& sql,
                       const std::function<void()>& cikis);
    bool m_yukleniyor = false;
};

} // namespace talvo
