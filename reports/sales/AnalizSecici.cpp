/*
 * Lets a user choose which columns of an analysis grid are visible, through one combo of shown and
 * one of hidden columns, and remembers the choice in grid_visible by form, column and user.
 * Filling the combos starts from the grid's columns and then applies the stored rows for that same
 * key. The buttons move a column across: the choice is stored first, and combos and grid follow
 * only if that succeeded. The rest builds the row of controls and fills the Cins box from the
 * lists held in Dm.
 */
#include "reports/sales/AnalizSecici.h"

#include "accounts/OzelMahsupService.h"
#include "accounts/SutunSecici.h"
#include "core/Dm.h"
#include "platform/CheckCombo.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "reports/RaporCercevesi.h"
#include "reports/sales/ModelAnalizTaban.h"
#include "shell/SutunListeleri.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace talvo {

// The matching clause keeps one row for each form, column and user: hiding a column and showing it
// again changes visible from 0 to 1 in the same row. A blank column name throws before a
// transaction is begun.
void sutunSecimiYaz(TDm& dm, const QString& form, const QString& sutun, bool gorunur, const QString& kullanici)
{
    if (sutun.trimmed().isEmpty())
        throw Error(QStringLiteral("Seçili alan yok."));
    dm.writeTransaction([&] {
        dm.DbWrite.exec(QStringLiteral("update or insert into grid_visible (form_adi, sutun_adi, visible, kullanici) "
                                       "values (:form, :sutun, :visible, :kullanici) matching (form_adi, sutun_adi, "
                                       "kullanici)"),
                        {{QStringLiteral("form"), form},
                         {QStringLiteral("sutun"), sutun},
                         {QStringLiteral("visible"), gorunur ? 1 : 0},
                         {QStringLiteral("kullanici"), kullanici}});
    });
}

// Works in two passes: columns go into the shown list first, then those stored as hidden move
// over. The second pass looks names up in the first one's result, so the order can't be swapped.
void analizSeciciDoldur(GridView* grid, QComboBox* gorunen, QComboBox* gorunmeyen, const RaporCercevesi& uye,
                        const QStringList& paraSutunlari, const QStringList& listeDisi)
{
    gorunen->clear();
    gorunmeyen->clear();
    const bool para = Dm->GetYetkiList(kParaHakki);
    for (GridColumn* c : grid->columns()) {
        const QString ad = c->objectName();
        if (listeDisi.contains(ad, Qt::CaseInsensitive))
            continue;
        // Without the money right the column is hidden and enters neither combo, so it can't be
        // brought back from there.
        if (paraSutunlari.contains(ad, Qt::CaseInsensitive)) {
            c->setVisible(para);
            if (!para)
                continue;
        }
        gorunen->addItem(ad);
    }
    const QString form = QLatin1String(uye.formAdi);
    for (const auto& [ad, gorunur] : OzelMahsupService(*Dm).sutunSatirlari(form, Dm->glbKullaniciAdi)) {
        if (gorunur)
            continue;
        // The match ignores case, and the text moved across is the combo's own, so the grid's
        // spelling is kept even if the stored one differs.
        const int i = gorunen->findText(ad, Qt::MatchFixedString);
        GridColumn* c = grid->columnByName(ad);
        // a column the right or the design hid is not matched; one the grid has not is passed over
        if (i < 0 || !c || !c->isVisible())
            continue;
        gorunmeyen->addItem(gorunen->itemText(i));
        gorunen->removeItem(i);
        c->setVisible(false);
    }
    ilkSutunlariSec(gorunen, gorunmeyen);
}

// If storing fails, the message is shown and both combos and the grid stay as they were. With
// nothing selected the name is empty, and the same path reports it.
void analizSutunTasi(GridView* grid, QComboBox* gorunen, QComboBox* gorunmeyen, const RaporCercevesi& uye,
                     bool goster)
{
    QComboBox* kaynak = goster ? gorunmeyen : gorunen;
    QComboBox* hedef = goster ? gorunen : gorunmeyen;
    const QString sutun = kaynak->currentIndex() >= 0 ? kaynak->currentText() : QString();
    try {
        sutunSecimiYaz(*Dm, QLatin1String(uye.formAdi), sutun, goster, Dm->glbKullaniciAdi);
    } catch (const Abort&) {
        throw;
    } catch (const Error& e) {
        Dialogs::showMessage(failureText(QString::fromUtf8(uye.seciciHatasi), e));
        return;
    }
    // The name was copied beforehand, because removing the entry changes the combo's current text.
    kaynak->removeItem(kaynak->currentIndex());
    hedef->addItem(sutun);
    for (GridColumn* c : grid->columns())
        if (c->objectName().compare(sutun, Qt::CaseInsensitive) == 0)
            c->setVisible(goster);
    ilkSutunlariSec(gorunen, gorunmeyen);
}

QHBoxLayout* analizSeciciSatiri(QWidget* parent, QComboBox*& gorunen, QComboBox*& gorunmeyen, QPushButton*& gizle,
                                QPushButton*& goster)
{
    return sutunSeciciSatiri(parent, gorunen, gorunmeyen, gizle, goster, false);
}

CheckCombo* cinsKutusu(QWidget* parent, QBoxLayout* lay)
{
    lay->addWidget(new QLabel(QStringLiteral("Cins"), parent));
    auto* c = new CheckCombo(parent);
    c->setObjectName(QStringLiteral("cbCins"));
    lay->addWidget(c, 1);
    return c;
}

// Clears first, so a second call doesn't double the entries. A code without a matching name gets
// an empty one.
void cinsKutusunuDoldur(CheckCombo* cbCins)
{
    cbCins->clearEntries();
    for (qsizetype i = 0; i < Dm->SLCinsList_Kod.size(); ++i)
        cbCins->addEntry(Dm->SLCinsList_Kod.at(i), Dm->SLCinsList_Unvan.value(i));
}

void analizSeciciBagla(QWidget* ekran, GridView* grid, QComboBox* gorunen, QComboBox* gorunmeyen, QPushButton* gizle,
                       QPushButton* goster, const RaporCercevesi& uye)
{
    // Just the address of uye is kept, so it must live as long as the buttons can be clicked. The
    // combos are captured as pointers and must exist by now.
    const RaporCercevesi* u = &uye;
    for (auto [dugme, gosterilsin] : {std::pair{gizle, false}, {goster, true}})
        connectGuarded(dugme, &QPushButton::clicked, ekran, [=, g = gosterilsin] {
            analizSutunTasi(grid, gorunen, gorunmeyen, *u, g);
        });
}

// An empty caption gives a button with the style's reload icon instead of text.
QPushButton* analizDugmesi(QWidget* parent, QBoxLayout* satir, const char* ad, const QString& yazi)
{
    auto* b = new QPushButton(yazi, parent);
    b->setObjectName(QLatin1String(ad));
    if (yazi.isEmpty())
        b->setIcon(parent->style()->standardIcon(QStyle::SP_BrowserReload));
    satir->addWidget(b);
    return b;
}

} // namespace talvo
