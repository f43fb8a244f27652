/*
 * Builds a print button's right-click menu and hands its two actions back through the reference
 * parameters, leaving it to the caller to connect them.
 */
#include "stock/movements/MalGirisYazdir.h"

#include <QMenu>
#include <QWidget>

namespace talvo::malgiris {

QMenu* yazdirMenusu(QWidget* form, QWidget* yazdir, QAction*& foy, QAction*& barkod)
{
    auto* menu = new QMenu(form);
    menu->setObjectName(QStringLiteral("pmYazdir"));
    foy = menu->addAction(QStringLiteral("Föy"));
    foy->setObjectName(QStringLiteral("Fy1"));
    barkod = menu->addAction(QStringLiteral("Barkod"));
    barkod->setObjectName(QStringLiteral("Barkod1"));
    // Without this policy Qt does not emit customContextMenuRequested.
    yazdir->setContextMenuPolicy(Qt::CustomContextMenu);
    // The point arrives in the button's coordinates, while popup wants global ones.
    QObject::connect(yazdir, &QWidget::customContextMenuRequested, menu, [menu, yazdir](const QPoint& p) {
        if (yazdir->isEnabled())
            menu->popup(yazdir->mapToGlobal(p));
    });
    return menu;
}

} // namespace talvo::malgiris
