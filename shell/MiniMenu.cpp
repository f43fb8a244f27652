#include "shell/MiniMenu.h"

#include "core/Dm.h"
#include "platform/Guard.h"
#include "shell/MenuCatalogue.h"
#include "shell/MenuLauncher.h"

#include <QHash>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace talvo {

namespace {
constexpr int kMenuIdRole = Qt::UserRole;
constexpr int kFormNoRole = Qt::UserRole + 1;
} // namespace

TFMiniMenu::TFMiniMenu(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FMiniMenu"));
    setWindowTitle(QStringLiteral("Mini Menü"));
    resize(293, 477);
    auto* layout = kenarsizDuzen(cxGroupBox1);
    DbTrMenu = new QTreeWidget(cxGroupBox1);
    DbTrMenu->setObjectName(QStringLiteral("DbTrMenu"));
    setTag(DbTrMenu, 1);
    DbTrMenu->setColumnCount(1);
    DbTrMenu->header()->hide();
    DbTrMenu->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(DbTrMenu);
    connectGuarded(DbTrMenu, &QTreeWidget::itemDoubleClicked, this,
                   [this](QTreeWidgetItem* item) { DbTrMenuDblClick(item); });
}

void TFMiniMenu::FormShow()
{
    TFBaseForm::FormShow();
    DbTrMenu->clear();
    if (!Dm)
        return;
    const QList<MiniMenuTreeRow> rows = miniMenuRows(*Dm, Dm->glbKullaniciAdi);
    QHash<int, QTreeWidgetItem*> nodes;
    for (const MiniMenuTreeRow& r : rows) {
        // a row whose group the user may not open still shows, at the top
        QTreeWidgetItem* parent = nodes.value(r.parentId);
        auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(DbTrMenu);
        node->setText(0, r.text);
        node->setData(0, kMenuIdRole, r.menuId);
        node->setData(0, kFormNoRole, r.formNo);
        nodes.insert(r.menuId, node);
    }
}

QTreeWidgetItem* TFMiniMenu::nodeOf(int menuId) const
{
    for (QTreeWidgetItemIterator it(DbTrMenu); *it; ++it)
        if ((*it)->data(0, kMenuIdRole).toInt() == menuId)
            return *it;
    return nullptr;
}

void TFMiniMenu::DbTrMenuDblClick(QTreeWidgetItem* item)
{
    // a group opens and closes on the double click; only an entry is chosen
    if (!item || item->childCount() > 0)
        return;
    const int menuId = item->data(0, kMenuIdRole).toInt();
    if (tip == QLatin1String("Kisisel")) {
        formadi = item->text(0);
        formid = QString::number(item->data(0, kFormNoRole).toInt());
        menu_id = QString::number(menuId);
    } else {
        // the entry's own right is asked at this click; a refusal is the entry's message
        const int entry = menuEntryOfRow(menuId);
        if (entry >= 0)
            runMenuEntryAt(entry);
    }
    close();
}

void TFMiniMenu::FormClose()
{
    TFBaseForm::FormClose();
    if (!Dm)
        return;
    // screens opened from here may have added cards
    Dm->FillModelKodList();
    Dm->FillStokKodList();
    Dm->FillDepoList();
}

} // namespace talvo
