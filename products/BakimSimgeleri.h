#pragma once
// The textile-care symbols of the washing-instruction templates, drawn by us: one drawing
// per stored character code (the codes stay as they always were, so stored templates keep
// their meaning). Palettes, labels, the picker and prints draw through these.
#include "core/IleriBildirimler.h"

#include <QLabel>
#include <QStyledItemDelegate>
#include <QString>

class QRectF;

namespace talvo {

// One category of symbols: palette grid, caption, choice label and its codes in order.
struct BakimKategorisi {
    const char* grid;
    const char* baslik;
    const char* etiket;
    const char* simgeler;
};
// The six categories in the order of their positions in a template's `Simge`.
const BakimKategorisi (&bakimKategorileri())[6];
// The Turkish description of a symbol; empty for the symbols without one.
QString bakimSimgesiAciklama(QChar simge);
// Whether the code is one of the six palettes' symbols.
bool bakimSimgesiVar(QChar simge);

// Draws one symbol into `alan` (a blank draws nothing; an unknown code is drawn as itself).
void bakimSimgesiCiz(QPainter& p, const QRectF& alan, QChar simge);
// Draws the symbols of `metin` side by side, `boyut` pixels each, blanks skipped.
void bakimSimgeleriCiz(QPainter& p, const QRectF& alan, const QString& metin, int boyut);

// A label whose text is symbol codes and that shows them as symbols of `boyut` pixels.
class BakimSimgeEtiketi : public QLabel {
    Q_OBJECT
public:
    explicit BakimSimgeEtiketi(QWidget* parent = nullptr, int boyut = 27);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int m_boyut;
};

// A grid cell of symbol codes drawn as symbols.
class BakimSimgeDelegate : public QStyledItemDelegate {
public:
    explicit BakimSimgeDelegate(int boyut, QObject* parent = nullptr) : QStyledItemDelegate(parent), m_boyut(boyut) {}
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override;
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override;

private:
    int m_boyut;
};

} // namespace talvo
