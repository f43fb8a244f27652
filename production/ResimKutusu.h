#pragma once
// A picture box of the production cards that opens its menu where the user clicks it.
#include "platform/Guard.h"

#include <QLabel>
#include <QMouseEvent>
#include <functional>

namespace talvo {

class ResimKutusu : public QLabel {
public:
    ResimKutusu(QWidget* parent, std::function<void(QPoint)> tik) : QLabel(parent), m_tik(std::move(tik))
    {
        setMinimumSize(120, 120);
        setFrameShape(QFrame::Box);
        setScaledContents(true);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        QLabel::mouseReleaseEvent(e);
        guarded([&] { m_tik(e->globalPosition().toPoint()); });
    }

private:
    std::function<void(QPoint)> m_tik;
};

} // namespace talvo
