#pragma once
// "Görev Tanımla": the tasks of one production order per element, with the responsible station
// and user; "KAYDET" replaces the order's stored set. Reading and writing are GorevTanimlaService's.
#include "core/IleriBildirimler.h"
#include "production/GorevTanimlaService.h"
#include "shell/BaseForm.h"

#include <functional>
#include <memory>

namespace talvo {

class TFGorevTanimla : public TFBaseForm {
    Q_OBJECT
    Q_PROPERTY(QString Tip MEMBER Tip)
    Q_PROPERTY(QString ModelKod MEMBER ModelKod)
    Q_PROPERTY(qint64 SiparisNo MEMBER SiparisNo)
    Q_PROPERTY(qint64 KokuENo MEMBER KokuENo)
    Q_PROPERTY(double Miktar MEMBER Miktar)
public:
    explicit TFGorevTanimla(QWidget* parent = nullptr);
    ~TFGorevTanimla() override;

    QString Tip, ModelKod;
    qint64 SiparisNo = 0, KokuENo = 0;
    double Miktar = 0;
    int SiraNo = 0;   // the last row number given; never reused while the form is open

    GridView* dbg = nullptr;
    MemTable* mt = nullptr;
    QPushButton *BtnKaydet = nullptr, *BtnCikis = nullptr;

    void BtnKaydetClick();

    // How the order shows the form (tests look at it instead).
    static std::function<void(TFGorevTanimla&)>& gosterici();

protected:
    void FormShow() override;

private:
    GorevAnahtari anahtar() const;
    int satirEkle(const GorevSatiri& s);
    void kayitlilariBirlestir();
    void unsurDegisti(int row);
    bool m_dolduruluyor = false;
};

} // namespace talvo
