#pragma once
// The pie of a report screen worked out as data first (slices, colours, title lines), then
// drawn into the shared pie window TFPasta, so a screen's tests read the pie without a window.
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

namespace talvo {

class TFPasta;

struct PastaDilimi {
    double deger = 0;
    QString etiket;
    QColor renk;
};
struct PastaGrafigi {
    QStringList baslik;   // the title lines
    QList<PastaDilimi> dilimler;
};

// The charts' colours are written blue-green-red, as the platform they come from keeps them.
QColor bgrRengi(quint32 c);
// A colour below 16,000,000 from the shared generator (seeded once per program).
QColor rastgeleRenk();
// The n-th slice from 1: red, yellow, blue, green, white, black, maroon, aqua, fuchsia, then
// random ones.
QColor pastaRengi(int sayac);
// Title lines as one chart title.
QString grafikBasligi(const QStringList& satirlar);

// Into the shared window: its own slices go, the pie's come in.
void pastayiCiz(TFPasta& f, const PastaGrafigi& g);

} // namespace talvo
