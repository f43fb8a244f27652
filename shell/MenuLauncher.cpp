/*
 * Reads the rows behind the form search and the mini menu and sends a chosen entry to the open
 * main window. Both kinds of row carry a form number, which runMenuFormNo turns into an entry.
 * openMainMenu then settles which window runs it, and a bare MenuRunner steps in when there is
 * none.
 */
#include "shell/MenuLauncher.h"

#include "core/Dm.h"
#include "shell/AnaMenu.h"
#include "shell/AnaMenu1.h"
#include "shell/MenuCatalogue.h"
#include "shell/MenuEntries.h"
#include "shell/MenuService.h"

#include <QApplication>

namespace talvo {

QList<SearchRow> formSearchRows(TDm& dm, const QString& user)
{
    QList<SearchRow> out;
    SqlQuery q = dm.DbBaglanti.query(
        QStringLiteral(" Select m.FormNo, m.FormUnvan From MiniMenu m join Yetkiler y on y.FormNo = m.FormNo "
                       "Where y.KullaniciAdi = :KullaniciAdi order by m.FormUnvan "));
    q.bind(QStringLiteral("KullaniciAdi"), user).exec();
    while (q.next())
        out.append({q.value(0).toInt(), q.value(1).toString()});
    return out;
}

QList<MiniMenuTreeRow> miniMenuRows(TDm& dm, const QString& user)
{
    const bool admin = dm.IsAdmin(user);
    SqlQuery q = dm.DbBaglanti.query(
        admin ? QStringLiteral(" Select m.menuid, m.parentid, m.formno, m.imageindex, m.text from Menu m where "
                               "m.menuid not in (select menuid from kisisel_menu where kullaniciadi=:kullaniciadi) "
                               "order by m.menuid ")
              : QStringLiteral(" Select m.menuid, m.parentid, m.formno, m.imageindex, m.text from Menu m, yetkiler y "
                               "where y.kullaniciadi=:kullaniciadi and y.formno=m.formno and y.yetki='1' and "
                               "m.menuid not in (select menuid from kisisel_menu where kullaniciadi=:kullaniciadi1) "
                               "order by m.menuid "));
    q.bind(QStringLiteral("kullaniciadi"), user);
    // The query for ordinary users names the user under two parameter names, the administrator's
    // under one, so this bind must stay conditional.
    if (!admin)
        q.bind(QStringLiteral("kullaniciadi1"), user);
    q.exec();
    QList<MiniMenuTreeRow> out;
    while (q.next())
        out.append({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt(),
                    q.value(4).toString()});
    return out;
}

QWidget* openMainMenu()
{
    // Without a session the default layout is assumed. The window is found by object name, so that
    // name has to match the strings here.
    const bool v2 = Dm && Dm->AnaMenuVersion == QLatin1String("v2");
    const QString name = v2 ? QStringLiteral("FrmAnaMenu1") : QStringLiteral("FrmAnaMenu");
    const QList<QWidget*> tops = QApplication::topLevelWidgets();
    for (QWidget* w : tops)
        if (w->objectName() == name)
            return w;
    return nullptr;
}

void runMenuEntryAt(int index)
{
    // The index counts in the default layout's rows. Positions differ in the second layout, so
    // there it is translated to the row's item number first.
    const auto entries = menuEntries();
    if (index < 0 || index >= int(entries.size()))
        return;
    if (auto* menu = qobject_cast<TFrmAnaMenu*>(openMainMenu())) {
        menu->runEntry(index);
        return;
    }
    // the second layout runs its own first entry of the number
    if (auto* menu1 = qobject_cast<TFrmAnaMenu1*>(openMainMenu())) {
        menu1->runFormNo(entries[size_t(index)].item);
        return;
    }
    MenuRunner().run(entries[size_t(index)]);
}

bool runMenuFormNo(int formNo)
{
    if (auto* menu1 = qobject_cast<TFrmAnaMenu1*>(openMainMenu()))
        return menu1->runFormNo(formNo);
    const int index = firstMenuEntryOf(formNo);
    if (index < 0)
        return false;
    runMenuEntryAt(index);
    // True means an entry was found and handed on; a refused right still ends here.
    return true;
}

} // namespace talvo
