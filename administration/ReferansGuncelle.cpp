/*
 * Lets the user compare the document counters with the highest numbers in use and correct them.
 * ReferansGuncelleService fills mtReferans when the form is shown, the grid edits it in place, and
 * the confirm button gives the same table back to the service. Only the Referans column is
 * editable.
 */
#include "administration/ReferansGuncelle.h"

#include "administration/ReferansGuncelleService.h"
#include "administration/TercihEkrani.h"
#include "administration/TercihOrtak.h"
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace talvo {

TFReferansGuncelle::TFReferansGuncelle(QWidget* parent)
    : TFBaseRaporDialog(parent), mtReferans(std::make_unique<MemTable>())
{
    setObjectName(QStringLiteral("FReferansGuncelle"));
    setWindowTitle(QStringLiteral("Referans Güncelle"));
    BtnYazdir->setText(QStringLiteral("TAMAM"));
    BtnDuzenle->hide();
    // ReferansEski has no grid column: it keeps the value as loaded, and the service finds changed
    // rows by comparing Referans with it.
    for (const char* f : {"TabloAdi", "Referans", "OReferans", "ReferansEski"})
        mtReferans->addField(QLatin1String(f));
    auto* lay = new QVBoxLayout(cxGroupBox2);
    dbgTV = new GridView(cxGroupBox2, QStringLiteral("dbgTV"));
    dbgTV->addColumn(QStringLiteral("dbgTVTabloAdi"), QStringLiteral("TabloAdi"), QStringLiteral("TabloAdi"), 240)
        ->setReadOnly(true);
    dbgTV->addColumn(QStringLiteral("dbgTVReferans"), QStringLiteral("Referans"), QStringLiteral("Referans"), 120);
    dbgTV->addColumn(QStringLiteral("dbgTVOReferans"), QStringLiteral("OReferans"), QStringLiteral("Olması Gereken"), 120)
        ->setReadOnly(true);
    dbgTV->setTable(mtReferans.get());
    dbgTV->setEditable(true);
    lay->addWidget(dbgTV);
    connectGuarded(BtnYazdir, &QPushButton::clicked, this, [this] { BtnYazdirClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { reject(); });
}

// Defined here, where MemTable.h is included, because unique_ptr needs the complete type to delete
// the table.
TFReferansGuncelle::~TFReferansGuncelle() = default;

void TFReferansGuncelle::Listele()
{
    ReferansGuncelleService(*Dm).listele(*mtReferans);
}

void TFReferansGuncelle::FormShow()
{
    TFBaseRaporDialog::FormShow();
    bool listelendi = false;
    // The flag stays false if Listele is left by an exception, and the form is then kept from
    // opening with an empty or partial list.
    guarded([&] {
        Listele();
        listelendi = true;
    });
    if (!listelendi) {
        acilmasin(this);
        return;
    }
    formsIniYerOku(this, QStringLiteral("ReferansGuncelle"));
}

void TFReferansGuncelle::FormClose()
{
    TFBaseRaporDialog::FormClose();
    formsIniYerYaz(this, QStringLiteral("ReferansGuncelle"));
}

void TFReferansGuncelle::BtnYazdirClick()
{
    Dm->ReConn_to_DB();
    bool kaydedildi = false;
    // The form closes only if kaydet returns, which includes the case where nothing was changed.
    // After an error it stays open with the entries, so the user can correct them and try again.
    try {
        ReferansGuncelleService(*Dm).kaydet(*mtReferans);
        kaydedildi = true;
    } catch (const ConvertError& e) {
        // refused before anything is written
        Dialogs::showMessage(e.message());
    } catch (const Abort&) {
        // Abort is passed on without a message, left to the guarded connection that called this
        // method.
        throw;
    } catch (const Error& e) {
        Dialogs::showError(QStringLiteral("İşlem başarısız."), e);
    }
    if (kaydedildi)
        accept();
}

} // namespace talvo
