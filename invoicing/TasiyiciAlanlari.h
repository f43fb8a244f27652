#pragma once
// The e-despatch carrier page both invoice forms carry: its fields by their names, laid out
// once, read into a save's input and filled from a stored invoice. The save inputs name the
// values alike (tasiyiciAd … internetSatis); only the own-vehicle flag goes by its own name.
#include <QCheckBox>
#include <QLineEdit>
#include <QString>

namespace talvo {

class TasiyiciAlanlari {
public:
    QLineEdit *EdtTasiyiciAd = nullptr, *EdtTasiyiciSoyad = nullptr, *EdtTasiyiciVkn = nullptr,
              *EdtTasiyiciPlaka = nullptr;
    QCheckBox *chbKendiAracim = nullptr, *chbInternetSatis = nullptr;

protected:
    ~TasiyiciAlanlari() = default;

    // The fields on `sayfa`, each under the one before with its caption left of it; the
    // internet-sale box says `internetYazisi`.
    void tasiyiciSayfasi(QWidget* sayfa, const QString& internetYazisi);

    template <class Girdi>
    void tasiyiciyiOku(Girdi& g, bool& kendiArac) const
    {
        kendiArac = chbKendiAracim->isChecked();
        g.internetSatis = chbInternetSatis->isChecked();
        g.tasiyiciAd = EdtTasiyiciAd->text();
        g.tasiyiciSoyad = EdtTasiyiciSoyad->text();
        g.tasiyiciVkn = EdtTasiyiciVkn->text();
        g.tasiyiciPlaka = EdtTasiyiciPlaka->text();
    }
    template <class Belge>
    void tasiyiciyiGoster(const Belge& b, bool kendiArac)
    {
        chbKendiAracim->setChecked(kendiArac);
        chbInternetSatis->setChecked(b.internetSatis);
        EdtTasiyiciAd->setText(b.tasiyiciAd);
        EdtTasiyiciSoyad->setText(b.tasiyiciSoyad);
        EdtTasiyiciVkn->setText(b.tasiyiciVkn);
        EdtTasiyiciPlaka->setText(b.tasiyiciPlaka);
    }
};

} // namespace talvo
