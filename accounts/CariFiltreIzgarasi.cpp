/*
 * Builds a filter panel row by row on a grid layout. A box is placed in the current row without
 * ending it; the code edit or check list that follows takes the columns beside it and moves
 * `satir` on. A row with a box alone therefore needs the caller to advance `satir`, or the next
 * box lands in the same cell.
 */
#include "accounts/CariFiltreIzgarasi.h"

#include "platform/CheckCombo.h"
#include "platform/Guard.h"
#include "platform/LookupButton.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>

namespace talvo {

CariFiltreIzgarasi::CariFiltreIzgarasi(QWidget* panel, int genislik, QObject* ekran, std::function<void()> tiklama)
    : g(new QGridLayout(panel)), m_panel(panel), m_genislik(genislik), m_ekran(ekran), m_tiklama(std::move(tiklama))
{
}

QCheckBox* CariFiltreIzgarasi::kutu(const char* ad, const QString& baslik)
{
    auto* c = new QCheckBox(baslik, m_panel);
    c->setObjectName(QString::fromLatin1(ad));
    g->addWidget(c, satir, 0);
    // The handler is copied into the connection, so the boxes go on working after this helper is
    // gone.
    connectGuarded(c, &QCheckBox::toggled, m_ekran, [t = m_tiklama] { t(); });
    return c;
}

QLineEdit* CariFiltreIzgarasi::arama(const char* ad, std::function<void()> ara)
{
    auto* e = new QLineEdit(m_panel);
    e->setObjectName(QString::fromLatin1(ad));
    QAction* a = addLookupButton(e);
    connectGuarded(a, &QAction::triggered, m_ekran, [ara = std::move(ara)] { ara(); });
    g->addWidget(e, satir++, 1, 1, m_genislik);
    return e;
}

CheckCombo* CariFiltreIzgarasi::liste(const char* ad)
{
    auto* c = new CheckCombo(m_panel);
    c->setObjectName(QString::fromLatin1(ad));
    g->addWidget(c, satir++, 1, 1, m_genislik);
    return c;
}

} // namespace talvo
