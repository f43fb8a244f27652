/*
 * Builds the common frame of the report dialogs: a button row on top, a content box for the
 * descendant and a status bar of three labels. Showing and closing each ask programDavranisi which
 * of two ways to go. Either the plain base form does the work, or this class restores the window
 * place, marks the form open in Dm and translates it, then undoes the mark and saves the place on
 * closing. The status labels are filled in both cases.
 */
#include "shell/BaseRaporDialog.h"

#include "core/Dm.h"
#include "shell/AdliDenetim.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace talvo {
namespace {

// A program with a behaviour of its own (the store terminal) gets it here as on the plain
// forms, not the main program's window place and translation.
bool programDavranisi()
{
    // One hook is enough for both events. With just gosterildi set, closing also goes to the base
    // form, so a place this class never restored is not saved either.
    return formDavranisi().gosterildi || formDavranisi().kapandi;
}

} // namespace

// ---- TFBaseRaporDialog -------------------------------------------------------------

TFBaseRaporDialog::TFBaseRaporDialog(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FBaseRaporDialog"));
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    resize(800, 560);
    auto* lay = kenarsizDuzen(cxGroupBox1);
    cxGroupBox3 = new QGroupBox(cxGroupBox1);
    cxGroupBox3->setObjectName(QStringLiteral("cxGroupBox3"));
    auto* top = new QHBoxLayout(cxGroupBox3);
    BtnYazdir = adliEkle<QPushButton>(top, "BtnYazdir", QStringLiteral("YAZDIR"), cxGroupBox3);
    BtnDuzenle = adliEkle<QPushButton>(top, "BtnDuzenle", QStringLiteral("DÜZENLE"), cxGroupBox3);
    top->addStretch();
    BtnCikis = adliEkle<QPushButton>(top, "BtnCikis", QStringLiteral("ÇIKIŞ"), cxGroupBox3);
    lay->addWidget(cxGroupBox3);
    cxGroupBox2 = new QGroupBox(cxGroupBox1);
    cxGroupBox2->setObjectName(QStringLiteral("cxGroupBox2"));
    lay->addWidget(cxGroupBox2, 1);
    dxStatusBar1 = new QStatusBar(cxGroupBox1);
    dxStatusBar1->setObjectName(QStringLiteral("dxStatusBar1"));
    dxStatusBar1->setSizeGripEnabled(false);
    // The addresses of the member pointers let one loop create the labels and store them; i = 0
    // gives the name dxStatusBar1Panel1.
    QLabel** panels[] = {&dxStatusBar1Panel1, &dxStatusBar1Panel2, &dxStatusBar1Panel3};
    for (int i = 0; i < 3; ++i) {
        *panels[i] = new QLabel(dxStatusBar1);
        (*panels[i])->setObjectName(QStringLiteral("dxStatusBar1Panel%1").arg(i + 1));
        setTag(*panels[i], kTagNeverTranslate);   // names, not captions
        dxStatusBar1->addWidget(*panels[i], 1);
    }
    lay->addWidget(dxStatusBar1);
}

void TFBaseRaporDialog::FormShow()
{
    if (programDavranisi()) {
        TFBaseForm::FormShow();
    } else {
        if (Dm)
            Dm->AcikForm = 1;
        // the report monitor first; a saved place wins over it
        restoreWindowPlace(this, Dm ? Dm->glbMonitorRapor : -1);
        oDil = QStringLiteral("TR");
        DilCevir();
    }
    // Comes after the branch so that it runs either way; without a data module the labels stay
    // empty.
    if (Dm) {
        dxStatusBar1Panel1->setText(Dm->glbFirmaadi);
        dxStatusBar1Panel2->setText(Dm->glbKullaniciAdi);
        dxStatusBar1Panel3->setText(Dm->veritabani);
    }
}

void TFBaseRaporDialog::FormClose()
{
    if (programDavranisi()) {
        TFBaseForm::FormClose();
        return;
    }
    saveWindowPlace(this);
    if (Dm)
        Dm->AcikForm = 0;
}

} // namespace talvo
