#pragma once
// The customer display: a borderless window on the monitor that faces the customer,
// mirroring the lines of the receipt being rung up. One hidden instance lives from its first
// use to the end of the program; the tills fill it.
#include "core/IleriBildirimler.h"

#include <QDialog>
#include <QString>

namespace talvo {

class HizliSatisFisi;

class TFHizliSatisEkran2 : public QDialog {
    Q_OBJECT
public:
    explicit TFHizliSatisEkran2(QWidget* parent = nullptr);
    ~TFHizliSatisEkran2() override;

    MemTable* mtSatis = nullptr;   // SiraNo, Unvan, Miktar, Tutar, Tutar2
    MemTable* mtResim = nullptr;   // ResimYolu, SiraNo
    GridView* dbgTV = nullptr;
    QListWidget* dbgTV2 = nullptr;   // the picture strip
    QString oDil = QStringLiteral("TR");

    // The pictures of the strip: a missing file leaves its cell empty.
    void ResimYukle();
    void DilCevir();
    // The full copy of a till's lines and pictures (Ekran2Aktar).
    void aktar(const HizliSatisFisi& fis);
    void bosalt();

    // The one instance, made on first use.
    static TFHizliSatisEkran2* ornek();
    static bool varMi();
    // Shown on monitor glbMonitorEkran2 when the workstation has two or more monitors and
    // one is assigned; true when it was shown.
    static bool gosterGerekirse();

protected:
    void showEvent(QShowEvent* e) override;
};

} // namespace talvo
