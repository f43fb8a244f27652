/*
 * Runs the common life of a preference screen: the constructor builds the empty page frame,
 * FormShow loads the pages through the derived Yukle and then places the window, and FormClose
 * stores that place. A failed load turns the show into a close.
 */
#include "administration/TercihEkrani.h"

#include "administration/TercihOrtak.h"
#include "platform/GridView.h"
#include "platform/Guard.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace talvo {

void acilmasin(QDialog* d)
{
    // Queued, so the reject runs from the event loop after the show has finished, not in the
    // middle of it.
    QMetaObject::invokeMethod(d, &QDialog::reject, Qt::QueuedConnection);
}

TFTercihEkrani::TFTercihEkrani(QWidget* parent, const QString& formsIniBolumu)
    : TFBaseRaporDialog(parent), m_bolum(formsIniBolumu)
{
    BtnYazdir->setText(QStringLiteral("TAMAM"));
    BtnDuzenle->hide();
    auto* lay = new QVBoxLayout(cxGroupBox2);
    pg = new QTabWidget(cxGroupBox2);
    pg->setObjectName(QStringLiteral("pg"));
    lay->addWidget(pg);
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { reject(); });
}

void TFTercihEkrani::FormShow()
{
    TFBaseRaporDialog::FormShow();
    pg->setCurrentIndex(0);
    // Starts false, so an exception out of Yukle counts as a failed load.
    bool yuklendi = false;
    guarded([&] { yuklendi = Yukle(); });
    if (!yuklendi) {
        acilmasin(this);
        return;
    }
    // Read after the base FormShow, so a stored place overrides the one set there.
    formsIniYerOku(this, m_bolum);
}

void TFTercihEkrani::FormClose()
{
    TFBaseRaporDialog::FormClose();
    formsIniYerYaz(this, m_bolum);
}

QComboBox* TFTercihEkrani::liste(QWidget* parent, const QString& name, const QStringList& items)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->addItems(items);
    return c;
}

GridView* TFTercihEkrani::yonlendirmeIzgarasi(QWidget* parent, const QString& name, MemTable* mt)
{
    auto* g = new GridView(parent, name);
    g->addColumn(name + QStringLiteral("Nitelik"), QStringLiteral("Nitelik"), QStringLiteral("Nitelik"), 220)
        ->setReadOnly(true);
    g->addColumn(name + QStringLiteral("Veri"), QStringLiteral("Veri"), QStringLiteral("Veri"), 220);
    g->setTable(mt);
    g->setEditable(true);
    return g;
}

} // namespace talvo
