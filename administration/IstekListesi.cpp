/*
 * Builds a date row and a grid over a memory table it owns, then lets a form fill that table
 * through IstekService. The form places the row and the grid in its own layout, adds the columns
 * and sets tiklandi. It calls ac() on show, listele() for each listing and kapat() on close.
 */
#include "administration/IstekListesi.h"

#include "administration/IstekService.h"
#include "core/Dm.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"

#include <QLabel>
#include <QScopeGuard>

namespace talvo {

namespace {

QDateEdit* tarih(QWidget* parent, const char* name)
{
    auto* d = new QDateEdit(parent);
    d->setObjectName(QLatin1String(name));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    d->setDate(TDm::GetSqlDate());
    return d;
}

} // namespace

IstekListesi::IstekListesi(QWidget* form, const QString& duzen, bool kullaniciIle)
    : QObject(form), m_form(form), m_duzen(duzen), m_mt(std::make_unique<MemTable>())
{
    IstekService::alanlariKur(*m_mt, kullaniciIle);
    tarihSatiri = new QHBoxLayout;
    dtTarih1 = tarih(form, "dtTarih1");
    dtTarih2 = tarih(form, "dtTarih2");
    BtnGoster = new QPushButton(QStringLiteral("Göster"), form);
    BtnGoster->setObjectName(QStringLiteral("BtnGoster"));
    tarihSatiri->addWidget(new QLabel(QStringLiteral("Tarih"), form));
    tarihSatiri->addWidget(dtTarih1);
    tarihSatiri->addWidget(dtTarih2);
    tarihSatiri->addWidget(BtnGoster);
    tarihSatiri->addStretch(1);
    dbgTV = new GridView(form, QStringLiteral("dbgTV"));
    dbgTV->setTable(m_mt.get());
    // A row change outside listele() is passed on as a click; tiklandi may still be unset, and
    // calling an empty std::function would throw.
    connectGuarded(dbgTV, &GridView::currentRowChanged, this, [this](int row) {
        if (!m_listeleniyor && tiklandi)
            tiklandi(row);
    });
}

// Defaulted here because unique_ptr needs MemTable's full definition to delete it.
IstekListesi::~IstekListesi() = default;

void IstekListesi::ac()
{
    Dm->LoadGrid(QString(), m_duzen, m_form, dbgTV);
    dtTarih1->setDate(TDm::GetSqlDate());
    dtTarih2->setDate(TDm::GetSqlDate());
}

void IstekListesi::kapat()
{
    guarded([this] { Dm->SaveGrid(QString(), m_duzen, dbgTV); });
}

void IstekListesi::listele(const QString& kullanici)
{
    m_listeleniyor = true;
    // Clears the flag even if the query throws; left set, it would mute later row clicks.
    const auto sonra = qScopeGuard([this] { m_listeleniyor = false; });
    IstekService(*Dm).listele(dtTarih1->date(), dtTarih2->date(), kullanici, *m_mt);
}

} // namespace talvo
