/*
 * Shows three exchange rates in a modal dialog and passes the accepted ones to a single receiver.
 * The static ac fills the edits and sets the kind and target before it runs the dialog; the
 * confirm handler reads all edits, then picks the receiver from the caller table, the target and
 * the registered writers. Writers live in one map shared by all dialogs and keyed by the
 * lower-cased kind.
 */
#include "finance/IslemKuruTanimla.h"

#include "core/Dm.h"
#include "finance/IslemKuruCagiranlar.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/Guard.h"
#include "shell/IslemKurArayuzu.h"
#include "shell/Screens.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvo {

namespace {

// Being local to the function, the map is built on first use, so a writer can be registered even
// during static initialisation.
QHash<QString, TFIslemKuruTanimla::Yazici>& yazicilar()
{
    static QHash<QString, TFIslemKuruTanimla::Yazici> h;
    return h;
}

bool sistemTercihleri(const QString& tip)
{
    return tip.compare(QLatin1String(kSistemTercihleriTip), Qt::CaseInsensitive) == 0;
}

QLineEdit* kurEdit(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(QStringLiteral("0"), parent);
    e->setObjectName(QLatin1String(name));
    e->setAlignment(Qt::AlignRight);
    return e;
}

// A rate of the dialog: a positive amount, else a message naming the field.
double kurOku(const QLineEdit* e, const QString& ad)
{
    double v = 0;
    // Text that does not convert counts as 0 and meets the same refusal as a zero rate.
    try {
        v = fmt::parseAmount(e->text());
    } catch (const ConvertError&) {
        v = 0;
    }
    // Written as a negated comparison so that a NaN is refused along with zero and negative
    // values.
    if (!(v > 0)) {
        Dialogs::showMessage(ad + QStringLiteral(" kuru sıfırdan büyük bir sayı olmalıdır."));
        throw Abort();
    }
    return v;
}

} // namespace

TFIslemKuruTanimla::TFIslemKuruTanimla(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FIslemKuruTanimla"));
    setWindowTitle(QStringLiteral("İşlem Kuru Tanimla"));
    resize(260, 170);
    auto* layout = new QVBoxLayout(cxGroupBox1);
    auto* form = new QFormLayout;
    EdtEuro = kurEdit(cxGroupBox1, "EdtEuro");
    EdtDolar = kurEdit(cxGroupBox1, "EdtDolar");
    EdtPound = kurEdit(cxGroupBox1, "EdtPound");
    form->addRow(QStringLiteral("EURO"), EdtEuro);
    form->addRow(QStringLiteral("DOLAR"), EdtDolar);
    form->addRow(QStringLiteral("STERLİN"), EdtPound);
    layout->addLayout(form);
    auto* buttons = new QHBoxLayout;
    BtnTamam = new QPushButton(QStringLiteral("TAMAM"), cxGroupBox1);
    BtnTamam->setObjectName(QStringLiteral("BtnTamam"));
    BtnCikis = new QPushButton(QStringLiteral("ÇIKIŞ"), cxGroupBox1);
    BtnCikis->setObjectName(QStringLiteral("BtnCikis"));
    buttons->addStretch(1);
    buttons->addWidget(BtnTamam);
    buttons->addWidget(BtnCikis);
    layout->addLayout(buttons);
    connectGuarded(BtnTamam, &QPushButton::clicked, this, [this] { BtnTamamClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { BtnCikisClick(); });
}

void TFIslemKuruTanimla::setKurlar(double usd, double eur, double gbp)
{
    EdtDolar->setText(fmt::floatToStr(usd));
    EdtEuro->setText(fmt::floatToStr(eur));
    EdtPound->setText(fmt::floatToStr(gbp));
}

void TFIslemKuruTanimla::BtnTamamClick()
{
    // All three rates are read before any is written. If the pound is refused, Abort leaves here
    // with the target unchanged and the dialog open.
    const double usd = kurOku(EdtDolar, QStringLiteral("DOLAR"));
    const double eur = kurOku(EdtEuro, QStringLiteral("EURO"));
    const double gbp = kurOku(EdtPound, QStringLiteral("STERLİN"));
    const IslemKuruCagiran* satir = islemKuruCagiranBul(Tip);
    const Yazici yazici = yazicilar().value(Tip.toLower());
    // The order of the cases is the precedence: fixed rates first, then the caller's target, then
    // a registered writer, then the open screen. In that last case satir cannot be null, because a
    // kind with neither row nor writer was taken out at the top.
    if (!satir && !yazici) {
        // a kind of no row writes nothing
    } else if (satir && sistemTercihleri(Tip)) {
        // the preferences screens edit the data module's fixed rates, never a screen's
        if (Dm) {
            Dm->SabitKurUsd = usd;
            Dm->SabitKurEur = eur;
            Dm->SabitKurGbp = gbp;
        }
    } else if (Hedef) {
        Hedef->islemKurlariniYaz(usd, eur, gbp);
    } else if (yazici) {
        yazici(usd, eur, gbp);
    } else if (QWidget* ekran = Screens::instance(QString::fromLatin1(satir->ekran))) {
        // the open screen of the row's class, through the rates interface it offers
        if (auto* k = dynamic_cast<IslemKurArayuzu*>(ekran))
            k->islemKurlariniYaz(usd, eur, gbp);
    }
    // Reached in the cases that wrote nothing as well, so an accepted result does not prove that a
    // receiver got the rates.
    accept();
}

void TFIslemKuruTanimla::BtnCikisClick()
{
    reject();
}

int TFIslemKuruTanimla::ac(const QString& tip, IslemKurHedefi* hedef, QWidget* parent)
{
    TFIslemKuruTanimla d(parent);
    // With neither fixed rates nor a target the edits keep their initial "0", which the confirm
    // handler refuses until the user types rates.
    if (sistemTercihleri(tip) && Dm)
        d.setKurlar(Dm->SabitKurUsd, Dm->SabitKurEur, Dm->SabitKurGbp);
    else if (hedef)
        d.setKurlar(hedef->IslemKurUsd, hedef->IslemKurEur, hedef->IslemKurGbp);
    d.Tip = tip;
    d.Hedef = hedef;
    return d.exec();
}

void TFIslemKuruTanimla::addTip(const QString& tip, Yazici yazici)
{
    // A later writer for the same kind replaces the earlier one.
    yazicilar().insert(tip.toLower(), std::move(yazici));
}

void TFIslemKuruTanimla::removeTip(const QString& tip)
{
    yazicilar().remove(tip.toLower());
}

} // namespace talvo
