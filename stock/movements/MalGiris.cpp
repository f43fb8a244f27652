/*
 * Extends the stock slip form with label printing and the picking of order lines. Both label
 * commands fill the same menu pmBarkod with templates from one folder, and the chosen file goes to
 * etiketYazdir(), where a flag separates priced from plain labels. Printing is offered only in
 * browse mode, order picking only in add or change mode.
 */
#include "stock/movements/MalGiris.h"

#include "core/Dm.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "platform/report/Report.h"
#include "products/EtiketOnizleme.h"
#include "shell/BaseForm.h"
#include "shell/MenuServicePrefs.h"
#include "stock/movements/MalGirisEtiket.h"
#include "stock/movements/MalGirisYazdir.h"

#include <QComboBox>
#include <QBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

namespace talvo {

TFrmMalGiris::TFrmMalGiris(QWidget* parent) : TFrmStokBelgesi(malGirisTuru(), parent)
{
    // The order lookup is attached only if the grid has this column.
    if (GridColumn* c = dbgTV->columnByName(QStringLiteral("dbgTVSiparisNo")))
        c->setLookup([this](const QString& t) { dbgTVSiparisNoPropertiesButtonClick(t); });

    mtBarkod = std::make_unique<MemTable>();
    frxReport2 = std::make_unique<report::Report>();
    BtnBarkodYazdir = new QToolButton(cxGroupBox2);
    BtnBarkodYazdir->setObjectName(QStringLiteral("BtnBarkodYazdir"));
    BtnBarkodYazdir->setText(QStringLiteral("Barkod Yazdır"));
    // both beside the line's other lookups
    satirDugmeleri->insertWidget(satirDugmeleri->count() - 1, BtnBarkodYazdir);
    pmBarkod = new QMenu(this);
    pmBarkod->setObjectName(QStringLiteral("pmBarkod"));
    // Has to run before the connects below, which use Fy1 and Barkod1 as their senders.
    pmYazdir = malgiris::yazdirMenusu(this, BtnYazdir, Fy1, Barkod1);
    const QString hata = QStringLiteral("Etiket yazdırılamadı.");
    connectGuarded(BtnBarkodYazdir, &QToolButton::clicked, this, [this] { BtnBarkodYazdirClick(); }, hata);
    connectGuarded(Fy1, &QAction::triggered, this, [this] { Fy1Click(); });
    connectGuarded(Barkod1, &QAction::triggered, this, [this] { Barkod1Click(); }, hata);
}

// Defined where MemTable and report::Report are complete types, which std::unique_ptr needs to
// delete them.
TFrmMalGiris::~TFrmMalGiris() = default;

void TFrmMalGiris::BtnBarkodYazdirClick()
{
    if (glbDurum != Gozat)
        return;
    etiket::menuDoldur(pmBarkod, userPrefs().glbBarkodYolu, this,
                       [this](const QString& dosya) { BarkodMenuClick(dosya); });
}

void TFrmMalGiris::BarkodMenuClick(const QString& dosya)
{
    // Tested again because the mode may have changed between filling the menu and choosing from
    // it.
    if (glbDurum != Gozat)
        return;
    etiketYazdir(dosya, false);
}

void TFrmMalGiris::Barkod1Click()
{
    if (glbDurum != Gozat)
        return;
    // the priced labels take their template from the same folder
    etiket::menuDoldur(pmBarkod, userPrefs().glbBarkodYolu, this,
                       [this](const QString& dosya) { etiketYazdir(dosya, true); });
}

// Both kinds of label go through the same mtBarkod and frxReport2, which live as long as the form.
void TFrmMalGiris::etiketYazdir(const QString& dosya, bool fiyatli)
{
    malgiris::etiketYazdir(this, *Dm, *frxReport2, *mtBarkod, *mt, dosya, fiyatli);
}

void TFrmMalGiris::Fy1Click()
{
    foyGoster(false);
}

void TFrmMalGiris::dbgTVSiparisNoPropertiesButtonClick(const QString& filtre)
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    // The query takes the account, today's date and the currency as they stand at the click, so a
    // later change of these fields does not alter lines already picked.
    siparisSatiriSec(MalGirisSiparisKancasi::siparisSatirlariSql(EdtCariNo->text().trimmed(), QDate::currentDate(),
                                                                    chb_ParaBirimi->currentText()),
                     MalGirisSiparisKancasi::kSonucAlanlari, MalGirisSiparisKancasi::kGenislikler, filtre);
}

} // namespace talvo
