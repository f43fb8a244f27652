/*
 * Adds to the shared stock-document form what a count slip needs: a lock, a merge and a way to the
 * difference slip. Each load keeps the slip's link value, and changing or deleting is refused
 * while that value marks the slip as built. The merge lets the user pick other slips, has the
 * service move their lines into the open one, then reloads it.
 */
#include "stock/movements/SayimFisi.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "shell/FormAraclari.h"
#include "shell/MenuServicePrefs.h"
#include "stock/movements/FarkFisi.h"
#include "stock/movements/SayimFisiSecim.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QToolButton>

namespace talvo {

TFrmSayimFisi::TFrmSayimFisi(QWidget* parent) : TFrmStokBelgesi(sayimFisiTuru(), parent)
{
    // no waybill and no attachments on a count
    EdtIrsaliyeNo->hide();
    BtnEvrakEkle->hide();
    auto* satir = new QHBoxLayout;
    BtnBirlestir = new QToolButton(cxGroupBox2);
    BtnBirlestir->setObjectName(QStringLiteral("BtnBirlestir"));
    BtnBirlestir->setText(QStringLiteral("Fiş Birleştir"));
    cxButton1 = new QToolButton(cxGroupBox2);
    cxButton1->setObjectName(QStringLiteral("cxButton1"));
    cxButton1->setText(QStringLiteral("Fark Fişi"));
    satir->addWidget(BtnBirlestir);
    satir->addWidget(cxButton1);
    satir->addStretch();
    // Index 1 puts the button row right after the first item of the group's layout.
    if (auto* kok = qobject_cast<QBoxLayout*>(cxGroupBox2->layout()))
        kok->insertLayout(1, satir);
    connectGuarded(BtnBirlestir, &QToolButton::clicked, this, [this] { BtnBirlestirClick(); });
    connectGuarded(cxButton1, &QToolButton::clicked, this, [this] { cxButton1Click(); });
}

int TFrmSayimFisi::urunEkleSecimi() const
{
    return userPrefs().SYMUrunEkle;
}

void TFrmSayimFisi::yuklendi(const StokBelgesi& b)
{
    // Read again on each load, so the lock checks below judge the slip now on screen.
    LinkSayimFarkFisNo = SayimFisiService(*Dm).link(b.hareketNo);
}

void TFrmSayimFisi::BtnEkleClick()
{
    TFrmStokBelgesi::BtnEkleClick();
    // Clears the link of the slip shown before, which would otherwise still count as a lock;
    // sayimKilitli takes "0" as open.
    LinkSayimFarkFisNo = QStringLiteral("0");
}

void TFrmSayimFisi::BtnDegistirClick()
{
    // Outside browse mode the click is ignored before the lock is looked at, so no lock message
    // appears.
    if (glbDurum != Gozat)
        return;
    if (sayimKilitli(LinkSayimFarkFisNo)) {
        Dialogs::showMessage(kSayimKilitMesaji);
        return;
    }
    TFrmStokBelgesi::BtnDegistirClick();
}

void TFrmSayimFisi::BtnSilClick()
{
    if (!silinebilir())
        return;
    if (sayimKilitli(LinkSayimFarkFisNo)) {
        Dialogs::showMessage(kSayimKilitMesaji);
        return;
    }
    TFrmStokBelgesi::BtnSilClick();
}

void TFrmSayimFisi::BtnBirlestirClick()
{
    if (glbDurum != Gozat)
        return;
    // Taken before anything else, because the form is put into add mode further down and the
    // number is needed again for the reload.
    const qint64 tutulan = Edthareketno->text().trimmed().toLongLong();
    SayimFisiService sv(*Dm);
    // Asks the database instead of the loaded link, so a slip built since it was opened is noticed
    // before the dialog appears.
    if (sayimKilitli(sv.link(tutulan))) {
        Dialogs::showMessage(kSayimKilitMesaji);
        return;
    }
    TFSayimFisiSecim secim(this);
    secim.DepoKod = EdtDepoNo->text().trimmed();
    secim.gonderenhareketno = QString::number(tutulan);
    secim.exec();
    if (!secim.okmu)
        return;
    // With nothing ticked the service returns at once and the slip is simply reloaded.
    kayitYap<StokRed>([&] { sv.birlestir(tutulan, secim.secilenler()); }, {});
    {
        // Calls the base step directly, so the override's reset of the link is skipped. AutoEdit
        // is raised for this call only and restored before the reload.
        const QScopedValueRollback sessiz(AutoEdit, true);
        TFrmStokBelgesi::BtnEkleClick();
    }
    KayitOku(tutulan);
}

void TFrmSayimFisi::cxButton1Click()
{
    if (glbDurum != Gozat)
        return;
    // The dialog gets the slip's number, date, time, warehouse and description before exec shows
    // it.
    TFrmFarkFisi fark(this);
    fark.SayimHareketNo = Edthareketno->text().trimmed().toLongLong();
    fark.DTarih->setText(DTarih->text());
    fark.DSaat->setText(DSaat->text());
    fark.DepoKod = EdtDepoNo->text().trimmed();
    fark.Aciklama = EdtAciklama->text();
    fark.exec();
}

} // namespace talvo
