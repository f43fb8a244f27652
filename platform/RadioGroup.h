#pragma once
// A titled box of radio buttons chosen by position, as the report screens' option groups are:
// one item or none is chosen, and the chosen position is what the screens read and keep.
#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

namespace talvo {

class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString& title, const QStringList& items, QWidget* parent = nullptr);

    int count() const;
    // -1 when no item is chosen.
    int itemIndex() const;
    // A position outside the items chooses none.
    void setItemIndex(int i);
    QRadioButton* item(int i) const;

signals:
    void itemIndexChanged(int i);

private:
    QButtonGroup* m_group;
};

} // namespace talvo
