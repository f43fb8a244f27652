#include "accounts/SutunSecici.h"

#include "accounts/OzelMahsupService.h"
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/GridView.h"

#include <QComboBox>
#include <QSet>

namespace talvo {

namespace {

void ilkSecili(QComboBox* a, QComboBox* b)
{
    a->setCurrentIndex(a->count() > 0 ? 0 : -1);
    b->setCurrentIndex(b->count() > 0 ? 0 : -1);
}

} // namespace

void sutunSeciciDoldur(GridView* grid, QComboBox* gorunen, QComboBox* gorunmeyen, const QString& form)
{
    gorunen->clear();
    gorunmeyen->clear();
    const QSet<QString> gizli = OzelMahsupService(*Dm).gizliSutunlar(form, Dm->glbKullaniciAdi);
    for (GridColumn* c : grid->columns()) {
        if (gizli.contains(c->objectName())) {
            gorunmeyen->addItem(c->objectName());
            c->setVisible(false);
        } else {
            gorunen->addItem(c->objectName());
        }
    }
    ilkSecili(gorunen, gorunmeyen);
}

void sutunTasi(GridView* grid, QComboBox* gorunen, QComboBox* gorunmeyen, const QString& form, bool goster,
               const QString& hataMetni)
{
    QComboBox* kaynak = goster ? gorunmeyen : gorunen;
    QComboBox* hedef = goster ? gorunen : gorunmeyen;
    if (kaynak->currentIndex() < 0)
        return;
    const QString sutun = kaynak->currentText();
    try {
        OzelMahsupService(*Dm).sutunGorunurlugu(form, sutun, goster, Dm->glbKullaniciAdi);
    } catch (const Abort&) {
        throw;
    } catch (const Error& e) {
        Dialogs::showMessage(failureText(hataMetni, e));
        return;
    }
    kaynak->removeItem(kaynak->currentIndex());
    hedef->addItem(sutun);
    if (GridColumn* c = grid->columnByName(sutun))
        c->setVisible(goster);
    ilkSecili(gorunen, gorunmeyen);
}

} // namespace talvo
