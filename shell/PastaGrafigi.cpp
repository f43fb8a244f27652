/*
 * Turns slices and title lines held as plain data into the chart of the pie window, with helpers
 * that choose the slice colours.
 */
#include "shell/PastaGrafigi.h"

#include "shell/RaporDialog.h"

#include <QChart>
#include <QPieSeries>
#include <QRandomGenerator>

namespace talvo {

QColor bgrRengi(quint32 c)
{
    // Red sits in the low byte: 0x0000FF gives (255, 0, 0).
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

QColor rastgeleRenk()
{
    return bgrRengi(QRandomGenerator::global()->bounded(16000000u));
}

QColor pastaRengi(int sayac)
{
    static constexpr quint32 kRenkler[] = {0x0000FF, 0x00FFFF, 0xFF0000, 0x008000, 0xFFFFFF,
                                           0x000000, 0x000080, 0xFFFF00, 0xFF00FF};
    // Slice 1 takes entry 0; 0 or 10 gets a random colour, different from call to call.
    return sayac >= 1 && sayac <= 9 ? bgrRengi(kRenkler[sayac - 1]) : rastgeleRenk();
}

QString grafikBasligi(const QStringList& satirlar)
{
    QStringList l;
    for (const QString& s : satirlar)
        l << s.toHtmlEscaped();
    return l.join(QStringLiteral("<br>"));
}

void pastayiCiz(TFPasta& f, const PastaGrafigi& g)
{
    f.Series1->clear();
    for (const PastaDilimi& d : g.dilimler) {
        QPieSlice* s = f.Series1->append(d.etiket, d.deger);
        s->setColor(d.renk);
    }
    f.cht1->chart()->setTitle(grafikBasligi(g.baslik));
}

} // namespace talvo
