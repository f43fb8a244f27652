/*
 * Wraps an exclusive QButtonGroup whose button ids are the item positions, so the checked id
 * serves directly as the index.
 */
#include "platform/RadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

namespace talvo {

RadioGroup::RadioGroup(const QString& title, const QStringList& items, QWidget* parent)
    : QGroupBox(title, parent), m_group(new QButtonGroup(this))
{
    auto* lay = new QVBoxLayout(this);
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items.at(i), this);
        // Ids must run from 0 without gaps: setItemIndex checks its range against count() and then
        // looks the button up by id.
        m_group->addButton(b, i);
        lay->addWidget(b);
    }
    // A change from 0 to 2 toggles both buttons; only the ticked one is passed on, so 2 is emitted
    // once. Clearing the choice emits nothing.
    connect(m_group, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            emit itemIndexChanged(id);
    });
}

int RadioGroup::count() const
{
    return static_cast<int>(m_group->buttons().size());
}

int RadioGroup::itemIndex() const
{
    return m_group->checkedId();
}

void RadioGroup::setItemIndex(int i)
{
    if (i >= 0 && i < count()) {
        m_group->button(i)->setChecked(true);
        return;
    }
    // an exclusive group keeps its choice unless it lets go while unticking
    if (QAbstractButton* b = m_group->checkedButton()) {
        m_group->setExclusive(false);
        b->setChecked(false);
        m_group->setExclusive(true);
    }
}

QRadioButton* RadioGroup::item(int i) const
{
    return qobject_cast<QRadioButton*>(m_group->button(i));
}

} // namespace talvo
