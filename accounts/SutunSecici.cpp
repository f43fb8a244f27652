/*
 * Keeps two column lists and the grid columns in step with the user's rows in grid_visible, and
 * sets the date boxes of the period choice. Two pairs belong together: sutunSeciciDoldur with
 * sutunTasi, where a missing row means visible, and sutunSeciciTohumla with sutunTasiGuncelle,
 * where the first writes the rows that the second updates. A move stores first and changes lists
 * and grids after that, so a failure leaves the screen alone. Columns are matched by object name,
 * which is also the text in the lists.
 */
#include "accounts/SutunSecici.h"

#include "accounts/OzelMahsupService.h"
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/GridView.h"
#include "shell/SutunListeleri.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSpinBox>

namespace talvo {

void sutunSeciciDoldur(GridView* grid, QComboBox* gorunen, QComboBox* gorunmeyen, const QString& form)
{
    sutunSeciciDoldur(QList<GridView*>{grid}, gorunen, gorunmeyen, form);
}

void sutunSeciciDoldur(const QList<GridView*>& gridler, QComboBox* gorunen, QComboBox* gorunmeyen, const QString& form)
{
    gorunen->clear();
    gorunmeyen->clear();
    const QSet<QString> gizli = OzelMahsupService(*Dm).gizliSutunlar(form, Dm->glbKullaniciAdi);
    // The first grid supplies the names, so the list must hold at least one grid.
    for (GridColumn* c : gridler.value(0)->columns()) {
        if (gizli.contains(c->objectName()))
            gorunmeyen->addItem(c->objectName());
        else
            gorunen->addItem(c->objectName());
    }
    // This loop hides but does not show: a column outside the stored set keeps the visibility it
    // has.
    for (GridView* g : gridler)
        for (GridColumn* c : g->columns())
            if (gizli.contains(c->objectName()))
                c->setVisible(false);
    ilkSutunlariSec(gorunen, gorunmeyen);
}

void sutunTasi(GridView* grid, QComboBox* gorunen, QComboBox* gorunmeyen, const QString& form, bool goster,
               const QString& hataMetni)
{
    sutunTasi(QList<GridView*>{grid}, gorunen, gorunmeyen, form, goster, hataMetni);
}

void sutunTasi(const QList<GridView*>& gridler, QComboBox* gorunen, QComboBox* gorunmeyen, const QString& form,
               bool goster, const QString& hataMetni)
{
    QComboBox* kaynak = goster ? gorunmeyen : gorunen;
    QComboBox* hedef = goster ? gorunen : gorunmeyen;
    if (kaynak->currentIndex() < 0)
        return;
    // Copied before removeItem moves the selection to another name.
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
    // A grid without this column is passed over.
    for (GridView* g : gridler)
        if (GridColumn* c = g->columnByName(sutun))
            c->setVisible(goster);
    ilkSutunlariSec(gorunen, gorunmeyen);
}

void sutunTasiKayitli(GridView* grid, QComboBox* gorunen, QComboBox* gorunmeyen, const QString& form, bool goster)
{
    const QString hata = QStringLiteral("Kayıt Tamamlanamadı!");
    // sutunTasi returns silently when nothing is chosen, so that case is caught here and goes on
    // to the store's error message. The store throws before it opens a transaction.
    if ((goster ? gorunmeyen : gorunen)->currentIndex() >= 0) {
        sutunTasi(grid, gorunen, gorunmeyen, form, goster, hata);
        return;
    }
    // no column chosen: the store refuses the empty name and says so
    try {
        OzelMahsupService(*Dm).sutunGorunurlugu(form, QString(), goster, Dm->glbKullaniciAdi);
    } catch (const Abort&) {
        throw;
    } catch (const Error& e) {
        Dialogs::showMessage(failureText(hata, e));
    }
}

void sutunSeciciTohumla(GridView* grid, QComboBox* gorunen, QComboBox* gorunmeyen, const QString& form,
                        const QString& hataMetni)
{
    OzelMahsupService servis(*Dm);
    const QString kullanici = Dm->glbKullaniciAdi;
    // Seeding sets visible to 1 and would undo the user's hidden columns, so it runs only while
    // this user has no row for the form.
    if (servis.sutunSatirlari(form, kullanici).isEmpty()) {
        QStringList adlar;
        for (GridColumn* c : grid->columns())
            adlar << c->objectName();
        try {
            servis.sutunlariTohumla(form, adlar, kullanici);
        } catch (const Abort&) {
            throw;
        } catch (const Error& e) {
            Dialogs::showMessage(failureText(hataMetni, e));
        }
    }
    gorunen->clear();
    gorunmeyen->clear();
    // Read again after the seeding; if that failed there may be no rows, and both lists then stay
    // empty.
    for (const auto& [ad, gorunur] : servis.sutunSatirlari(form, kullanici)) {
        GridColumn* c = nullptr;
        for (GridColumn* g : grid->columns())
            if (g->objectName() == ad)   // exactly, case and all
                c = g;
        if (!c)
            continue;
        (gorunur ? gorunen : gorunmeyen)->addItem(ad);
        // Set in both directions, unlike in sutunSeciciDoldur, so a column hidden earlier comes
        // back when its row says so.
        c->setVisible(gorunur);
    }
    ilkSutunlariSec(gorunen, gorunmeyen);
}

void sutunTasiGuncelle(GridView* grid, QComboBox* gorunen, QComboBox* gorunmeyen, const QString& form, bool goster,
                       const QString& hataMetni)
{
    QComboBox* kaynak = goster ? gorunmeyen : gorunen;
    QComboBox* hedef = goster ? gorunen : gorunmeyen;
    if (kaynak->count() == 0 || kaynak->currentIndex() < 0)
        return;
    const QString sutun = kaynak->currentText();
    try {
        // Updates the row in place. When sutunSeciciTohumla filled the lists, their names come
        // from stored rows, so there is one to find.
        OzelMahsupService(*Dm).sutunGorunurluguGuncelle(form, sutun, goster, Dm->glbKullaniciAdi);
    } catch (const Abort&) {
        throw;
    } catch (const Error& e) {
        Dialogs::showMessage(failureText(hataMetni, e));
        return;
    }
    hedef->addItem(sutun);
    kaynak->removeItem(kaynak->currentIndex());
    for (GridColumn* c : grid->columns())
        if (c->objectName() == sutun)
            c->setVisible(goster);
    ilkSutunlariSec(gorunen, gorunmeyen);
}

// The widgets belong to parent and come back through the reference parameters. The layout has no
// parent yet, so the caller has to put it into one; connecting the two buttons is left to the
// caller too.
QHBoxLayout* sutunSeciciSatiri(QWidget* parent, QComboBox*& gorunen, QComboBox*& gorunmeyen, QPushButton*& gizle,
                               QPushButton*& goster, bool buyukHarf)
{
    auto* l = new QHBoxLayout;
    gorunen = new QComboBox(parent);
    gorunen->setObjectName(QStringLiteral("cbGorunen"));
    gorunmeyen = new QComboBox(parent);
    gorunmeyen->setObjectName(QStringLiteral("cbGorunmeyen"));
    gizle = new QPushButton(QStringLiteral(">>>"), parent);
    gizle->setObjectName(QStringLiteral("cxButton1"));
    goster = new QPushButton(QStringLiteral("<<<"), parent);
    goster->setObjectName(QStringLiteral("cxButton2"));
    l->addWidget(new QLabel(buyukHarf ? QStringLiteral("GÖRÜNEN ALANLAR") : QStringLiteral("Görünen Alanlar"), parent));
    l->addWidget(gorunen, 1);
    l->addWidget(gizle);
    l->addWidget(goster);
    l->addWidget(
        new QLabel(buyukHarf ? QStringLiteral("GÖRÜNMEYEN ALANLAR") : QStringLiteral("Görünmeyen Alanlar"), parent));
    l->addWidget(gorunmeyen, 1);
    return l;
}

void tarihSecimiUygula(const DonemKutulari& d)
{
    d.EdtTarih1->setEnabled(d.cb_tarih->isChecked());
    d.EdtTarih2->setEnabled(d.cb_tarih->isChecked());
    d.ed_gun->setEnabled(d.rb_gun->isChecked());
    // With neither rb_gun nor rb_ay checked the choice is Tarih, for which tarihAraligi returns
    // nothing and the typed dates stay. With rb_gun and 7 on 15.03.2024 the boxes show 08.03.2024
    // and 15.03.2024.
    const auto secim = d.rb_gun->isChecked()  ? OzelMahsupService::TarihSecimi::SonGun
                       : d.rb_ay->isChecked() ? OzelMahsupService::TarihSecimi::SonAy
                                              : OzelMahsupService::TarihSecimi::Tarih;
    if (const auto aralik = OzelMahsupService::tarihAraligi(secim, d.ed_gun->value(), TDm::GetSqlDate())) {
        d.EdtTarih1->setText(aralik->first);
        d.EdtTarih2->setText(aralik->second);
    }
}

void sonGunleriYaz(const DonemKutulari& d)
{
    const auto aralik =
        OzelMahsupService::tarihAraligi(OzelMahsupService::TarihSecimi::SonGun, d.ed_gun->value(), TDm::GetSqlDate());
    // Read without a check because SonGun gives a range for whatever day count.
    d.EdtTarih1->setText(aralik->first);
    d.EdtTarih2->setText(aralik->second);
}

} // namespace talvo
