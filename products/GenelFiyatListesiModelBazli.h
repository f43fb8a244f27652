#pragma once
// Price entry per model: one row per price list with the average prices of the model's
// stock cards; the prices go to every stock card of the model. Shows the model's cost,
// picture, theme, season and category; a user with the cost right changes the TL cost.
#include "products/UrunFiyatFormu.h"

namespace talvo {

class TFGenelFiyatListesi_ModelBazli : public UrunFiyatFormu {
    Q_OBJECT
public:
    explicit TFGenelFiyatListesi_ModelBazli(QWidget* parent = nullptr);

    QLineEdit* EdtModelKod = nullptr;
    QLabel* LbModelUnvan = nullptr;
    QLineEdit* EdtMaliyet = nullptr;
    QLabel *ImgResim = nullptr, *LbTema = nullptr, *LbSezon = nullptr, *LbKategori = nullptr;

    // Double-click on the model code: the model card.
    void EdtModelKodDblClick();

protected:
    void FormShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool anahtarGecerli(const QString& kod) override;
    void yuklendi(const QString& kod) override;
    void temizlendi() override;
    std::optional<double> kaydedilecekMaliyet() const override;

private:
    QString m_yuklenenMaliyet;   // the cost as shown when the model was loaded
    QString m_resim;             // the shown picture's file name
};

} // namespace talvo
