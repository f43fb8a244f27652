#pragma once
// A picture or caption that answers a click: the shortcut icons, group titles and warning
// icons of the main menu.
#include <QLabel>
#include <QMouseEvent>

namespace talvo {

class TiklanirResim : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            emit clicked();
        QLabel::mouseReleaseEvent(e);
    }
};

} // namespace talvo
