/*
 * Builds the carrier page from one table that ties each text box's member pointer to its object
 * name and caption, so creating the edits and laying them out walk the same four rows.
 */
#include "invoicing/TasiyiciAlanlari.h"

#include "shell/FormAraclari.h"

#include <QGridLayout>
#include <QLabel>

namespace talvo {

namespace {

struct TasiyiciAlani {
    QLineEdit* TasiyiciAlanlari::*alan;
    const char* ad;
    const char* yazi;
};

constexpr TasiyiciAlani kAlanlar[] = {
    {&TasiyiciAlanlari::EdtTasiyiciAd, "EdtTasiyiciAd", "Taşıyıcı Ad"},
    {&TasiyiciAlanlari::EdtTasiyiciSoyad, "EdtTasiyiciSoyad", "Taşıyıcı Soyad"},
    {&TasiyiciAlanlari::EdtTasiyiciVkn, "EdtTasiyiciVkn", "Taşıyıcı TC / VKN"},
    {&TasiyiciAlanlari::EdtTasiyiciPlaka, "EdtTasiyiciPlaka", "Plaka"},
};

} // namespace

void TasiyiciAlanlari::tasiyiciSayfasi(QWidget* sayfa, const QString& internetYazisi)
{
    auto* l = new QGridLayout(sayfa);
    // Qt's default tab order follows creation: the four edits, then the two check boxes.
    for (const TasiyiciAlani& a : kAlanlar)
        this->*a.alan = adliEdit(sayfa, a.ad);
    chbKendiAracim = adliOnay(sayfa, "chbKendiAracim", QStringLiteral("Kendi Aracım"));
    chbInternetSatis = adliOnay(sayfa, "chbInternetSatis", internetYazisi);
    // The edits take rows 0 to 3, which leaves rows 4 and 5 of the field column for the check
    // boxes.
    int r = 0;
    for (const TasiyiciAlani& a : kAlanlar) {
        l->addWidget(new QLabel(QString::fromUtf8(a.yazi), sayfa), r, 0);
        l->addWidget(this->*a.alan, r++, 1);
    }
    l->addWidget(chbKendiAracim, r++, 1);
    l->addWidget(chbInternetSatis, r, 1);
}

} // namespace talvo
