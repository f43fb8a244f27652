/*
 * Keeps a combo box's entries as checkable items in a QStandardItemModel, with the code and an
 * "extra" flag in item data roles of their own. A tick changes through setChecked() and setCodes()
 * or through a click caught in eventFilter(); both end in the item's check state, whose
 * itemChanged signal repaints the box and emits checksChanged(). The combo's current index plays
 * no part in the result: paintEvent() draws the joined ticked texts, and codes() reads the ticks
 * back in row order.
 */
#include "platform/CheckCombo.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QStylePainter>

namespace talvo {

namespace {
constexpr int kCodeRole = Qt::UserRole + 1;
constexpr int kExtraRole = Qt::UserRole + 2;
} // namespace

CheckCombo::CheckCombo(QWidget* parent) : QComboBox(parent), m_model(new QStandardItemModel(this))
{
    setModel(m_model);
    view()->viewport()->installEventFilter(this);
    connect(m_model, &QStandardItemModel::itemChanged, this, [this] {
        update();
        emit checksChanged();
    });
}

void CheckCombo::clearEntries()
{
    m_model->clear();
    update();
}

void CheckCombo::addEntry(const QString& kod, const QString& aciklama)
{
    auto* item = new QStandardItem(aciklama);
    // The item is filled before appendRow(), while it belongs to no model, so adding an entry
    // emits no checksChanged().
    item->setData(kod, kCodeRole);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setData(Qt::Unchecked, Qt::CheckStateRole);
    m_model->appendRow(item);
}

int CheckCombo::entryCount() const
{
    return m_model->rowCount();
}

// i must lie between 0 and entryCount() - 1, because the row's item is used directly.
QString CheckCombo::entryCode(int i) const
{
    return m_model->item(i)->data(kCodeRole).toString();
}

QString CheckCombo::entryText(int i) const
{
    return m_model->item(i)->text();
}

bool CheckCombo::isExtra(int i) const
{
    return m_model->item(i)->data(kExtraRole).toBool();
}

// The first row with the code wins, so of two entries with equal codes setChecked() reaches only
// the upper one.
int CheckCombo::indexOfCode(const QString& kod) const
{
    for (int i = 0; i < m_model->rowCount(); ++i)
        if (entryCode(i) == kod)
            return i;
    return -1;
}

bool CheckCombo::isChecked(const QString& kod) const
{
    const int i = indexOfCode(kod);
    return i >= 0 && m_model->item(i)->checkState() == Qt::Checked;
}

void CheckCombo::setChecked(const QString& kod, bool on)
{
    const int i = indexOfCode(kod);
    if (i >= 0)
        m_model->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

void CheckCombo::uncheckAll()
{
    // Runs from the last row up, so removing an extra row does not shift the rows still to be
    // visited.
    for (int i = m_model->rowCount() - 1; i >= 0; --i) {
        if (isExtra(i))
            m_model->removeRow(i);
        else
            m_model->item(i)->setCheckState(Qt::Unchecked);
    }
    update();
}

void CheckCombo::setCodes(const QString& kodlar)
{
    // With only A offered, "A;;X" ticks A, skips the empty part and appends X as a ticked extra
    // row that shows its code as text. Ticks already set stay.
    for (const QString& kod : kodlar.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (indexOfCode(kod) < 0) {
            addEntry(kod, kod);
            m_model->item(m_model->rowCount() - 1)->setData(true, kExtraRole);
        }
        setChecked(kod, true);
    }
}

QStringList CheckCombo::checkedCodes() const
{
    QStringList out;
    for (int i = 0; i < m_model->rowCount(); ++i)
        if (m_model->item(i)->checkState() == Qt::Checked)
            out << entryCode(i);
    return out;
}

QString CheckCombo::codes() const
{
    return checkedCodes().join(QLatin1Char(';'));
}

QString CheckCombo::displayText() const
{
    QStringList texts;
    for (int i = 0; i < m_model->rowCount(); ++i)
        if (m_model->item(i)->checkState() == Qt::Checked)
            texts << entryText(i);
    return texts.isEmpty() ? bosMetin() : texts.join(m_delimiter);
}

void CheckCombo::setDelimiter(QChar c)
{
    m_delimiter = c;
    update();
}

void CheckCombo::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    opt.currentText = displayText();
    opt.currentIcon = QIcon();
    p.drawComplexControl(QStyle::CC_ComboBox, opt);
    p.drawControl(QStyle::CE_ComboBoxLabel, opt);
}

bool CheckCombo::eventFilter(QObject* watched, QEvent* event)
{
    // a click on an entry ticks it; taking the release keeps the list open for the next one
    if (watched == view()->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const QModelIndex idx = view()->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        if (QStandardItem* item = m_model->itemFromIndex(idx))
            item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        // A release that hits no entry is taken too, so it does not close the list.
        return true;
    }
    return QComboBox::eventFilter(watched, event);
}

void CheckCombo::hidePopup()
{
    QComboBox::hidePopup();
    emit closedUp();
}

} // namespace talvo
