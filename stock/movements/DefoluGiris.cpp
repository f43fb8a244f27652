/*
 * Adapts the production receipt form to defective goods. The constructor hands the base class its
 * slip type and hooks, then narrows the inherited controls so that the add button leads straight
 * to UretimdenSatirAl(). The warehouse name follows the warehouse code after an edit and after a
 * load, and kayitHazirla() fills the account and the line amounts of the slip it is given.
 */
#include "stock/movements/DefoluGiris.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"

#include <QLayout>
#include <QLineEdit>
#include <QToolButton>

namespace talvo {

UretimGirisKancasi defoluGirisKancasi()
{
    return UretimGirisKancasi(QLatin1Char('D'), false, false, {QStringLiteral("carino"), QStringLiteral("paketcikod")},
                              QStringLiteral("TEK_HR_BASDEFOLUGIRIS"), QStringLiteral("DepoKod Seçiniz!"));
}

const StokBelgeTuru& defoluGirisTuru()
{
    // The result is dereferenced at once, so stokBelgeTuruSinif() must know this class name.
    return *stokBelgeTuruSinif(QStringLiteral("TFrmDefoluGiris"));
}

TFrmDefoluGiris::TFrmDefoluGiris(QWidget* parent) : TFrmUretimGirisi(defoluGirisTuru(), defoluGirisKancasi(), parent)
{
    EdtDepoUnvan = new QLineEdit(cxGroupBox2);
    EdtDepoUnvan->setObjectName(QStringLiteral("EdtDepoUnvan"));
    EdtDepoUnvan->setReadOnly(true);
    if (auto* g = qobject_cast<QGridLayout*>(EdtDepoNo->parentWidget()->layout()))
        g->addWidget(EdtDepoUnvan, 2, 2, 1, 3);
    // lines come only from production: no pickers, no line lookups, no print
    BtnUrunEkle->setMenu(nullptr);
    for (GridColumn* c : dbgTV->columns()) {
        c->setReadOnly(c->fieldName() != QLatin1String("Miktar") && c->fieldName() != QLatin1String("PoNo"));
        c->setLookup(nullptr);
    }
    dbgTV->columnByField(QStringLiteral("Miktar"))->setDisplayFormat(QStringLiteral("###,###"));
    BtnYazdir->setEnabled(false);
    btn1->setEnabled(false);
    // A null receiver and slot drop every clicked connection of the button, so this must come
    // before the connect below or it would remove that one too.
    disconnect(BtnUrunEkle, &QToolButton::clicked, nullptr, nullptr);
    disconnect(BtnYazdir, &QToolButton::clicked, nullptr, nullptr);
    disconnect(btn1, &QToolButton::clicked, nullptr, nullptr);
    connectGuarded(BtnUrunEkle, &QToolButton::clicked, this, [this] { BtnUrunEkleClick(); });
    connectGuarded(EdtDepoNo, &QLineEdit::editingFinished, this, [this] { depoUnvaniGoster(); });
}

void TFrmDefoluGiris::depoUnvaniGoster()
{
    const QString kod = EdtDepoNo->text().trimmed();
    EdtDepoUnvan->setText(kod.isEmpty() ? QString() : Dm->GetDepoUnvanList(kod));
}

void TFrmDefoluGiris::BtnUrunEkleClick()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    if (EdtDepoNo->text().trimmed().isEmpty()) {
        Dialogs::showMessage(QStringLiteral("DepoKod Seçiniz!"));
        EdtDepoNo->setFocus();
        return;
    }
    UretimdenSatirAl();
}

void TFrmDefoluGiris::yuklendi(const StokBelgesi& b)
{
    // Setting a text from code emits no editingFinished, so a loaded slip has to refresh the
    // warehouse name itself.
    TFrmUretimGirisi::yuklendi(b);
    depoUnvaniGoster();
}

bool TFrmDefoluGiris::kayitHazirla(StokBelgesi& b)
{
    // Goes first, so that the account inserted next replaces any value already under the same key.
    fasonYaz(b);
    // always the subcontractor's account, in both modes
    b.ekBaslik.insert(QStringLiteral("carino"), FasonCari);
    // Amount is quantity times unit price: 12 at 2.5 gives 30. A line without a birimfiyat gets 0.
    for (StokSatiri& s : b.satirlar)
        s.ek.insert(QStringLiteral("tutar"), s.miktar * s.ek.value(QStringLiteral("birimfiyat")).toDouble());
    return true;
}

} // namespace talvo
