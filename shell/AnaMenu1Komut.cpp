// The second main-menu layout's commands: running a row of its menu bar, the history calls
// of the cheque and note screens, and the personal menu.
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Guard.h"
#include "shell/AnaMenu1.h"
#include "shell/GizliRapor.h"
#include "shell/MenuEntries1.h"
#include "shell/MiniMenu.h"

#include <QPointer>
#include <QTreeWidget>

namespace talvo {

namespace {
constexpr int kMenuIdRole = Qt::UserRole;
constexpr int kFormNoRole = Qt::UserRole + 1;
}

void TFrmAnaMenu1::runEntry(int index)
{
    const auto entries = menuEntries1();
    if (index < 0 || index >= static_cast<int>(entries.size()) || entries[size_t(index)].isSubMenu())
        return;
    m_runner.run(entries[size_t(index)]);
}

bool TFrmAnaMenu1::runFormNo(int formNo)
{
    const int i = firstMenuEntry1Of(formNo);
    if (i < 0)
        return false;
    runEntry(i);
    return true;
}

void TFrmAnaMenu1::kisiselMenuYukle()
{
    DbTrKisisel->clear();
    if (!Dm)
        return;
    for (const MiniMenuTreeRow& r : kisiselMenu(*Dm, Dm->glbKullaniciAdi)) {
        auto* item = new QTreeWidgetItem(DbTrKisisel, QStringList{r.text});
        item->setData(0, kMenuIdRole, r.menuId);
        item->setData(0, kFormNoRole, r.formNo);
    }
}

void TFrmAnaMenu1::DbTrKisiselDblClick()
{
    QTreeWidgetItem* item = DbTrKisisel->currentItem();
    if (item)
        runFormNo(item->data(0, kFormNoRole).toInt());
}

void TFrmAnaMenu1::KisiselEkle()
{
    if (!Dm)
        return;
    QPointer<TFMiniMenu> picker = new TFMiniMenu(nullptr);
    picker->tip = QStringLiteral("Kisisel");
    picker->exec();
    if (!picker)
        return;
    const QString menuId = picker->menu_id, formNo = picker->formid, text = picker->formadi;
    delete picker.data();
    bool ok = false;
    const int id = menuId.toInt(&ok);
    // closed without a choice: nothing to add
    if (!ok)
        return;
    // the table first, so the tree never shows an entry the database does not hold
    kisiselMenuEkle(*Dm, Dm->glbKullaniciAdi, id);
    auto* item = new QTreeWidgetItem(QStringList{text});
    item->setData(0, kMenuIdRole, id);
    item->setData(0, kFormNoRole, formNo.toInt());
    int at = 0;
    while (at < DbTrKisisel->topLevelItemCount() && DbTrKisisel->topLevelItem(at)->data(0, kMenuIdRole).toInt() < id)
        ++at;
    DbTrKisisel->insertTopLevelItem(at, item);
}

void TFrmAnaMenu1::KisiselCikart()
{
    QTreeWidgetItem* item = DbTrKisisel->currentItem();
    if (!Dm || !item)
        return;
    kisiselMenuCikart(*Dm, Dm->glbKullaniciAdi, item->data(0, kMenuIdRole).toInt());
    delete item;
}

} // namespace talvo
