#pragma once
// The warehouse card: code, name, creation date and time, active flag, employees, district,
// linked account, picture and free property rows; the figures of the warehouse's
// movements; the buttons of its kinds and its two user lists.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "stock/DamgaliKart.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>
#include <functional>

namespace talvo {

class TFrmDepoKart : public TFDamgaliKart {
    Q_OBJECT
public:
    explicit TFrmDepoKart(QWidget* parent = nullptr);

    QLineEdit* EdtDepoNo = nullptr;
    QLineEdit *EdtCalisan = nullptr, *EdtSemtiL = nullptr;
    QLineEdit *EdtCariNo = nullptr, *EdtCariUnvan = nullptr;
    QToolButton* EdtCariNoButton = nullptr;
    QLabel* imgresim = nullptr;
    QLabel *lblSarfDepo = nullptr, *lblModelSayisi = nullptr, *lblToplamUrun = nullptr;   // the figures
    MemTable mt;   // Veri, Unvan
    GridView* dbgOzellik = nullptr;
    QPushButton *BtnCinsler = nullptr, *BtnKritikKullanicilar = nullptr, *BtnNakilKullanicilar = nullptr;

    QString ResimYolu;   // picture file name of the card shown or edited

    // What the card opens; tests replace them.
    std::function<void(const QString& depokod)> cinsSecimiAc;
    std::function<void(const QString& depokod, const QString& tip)> kullaniciListesiAc;
    std::function<QString()> resimSec;   // the file the user picks, empty when none

    bool KayitOku(const QString& depokod) override;
    void BtnEkleClick() override;
    void BtnKaydetClick() override;
    void BtnSilClick() override;
    void BtnDegistirClick() override;
    void EdtCariNoExit();
    void EdtCariNoAra();
    // "Resim Yükle": the picked file's name is taken and the file copied into the folder.
    void ResimYukle(const QString& secilen);
    void BtnCinslerClick();
    void KullanicilarClick(const QString& tip);

protected:
    QStringList anahtarListesi() override;
    QString aramaSql() const override;
    QString gosterilenAnahtar() const override { return EdtDepoNo->text().trimmed(); }
    void gecisSonrasi(Durum d) override;
    void FormClose() override;

private:
    void resmiGoster();
    bool resimMenusu();   // the pop-up of the picture in add and change mode
    void ozellikleriOku(const QList<QPair<QString, QString>>& satirlar);
    QList<QPair<QString, QString>> ozellikler();
};

} // namespace talvo
