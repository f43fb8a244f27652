#include "finance/IslemKuruTanimla.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/Guard.h"
#include "shell/IslemKurlari.h"
#include "shell/Screens.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvo {

namespace {

TFIslemKuruTanimla::Hedef yevmiyeFisine(const QString& sinif)
{
    return [sinif](double usd, double eur, double gbp) {
        if (auto* f = dynamic_cast<IslemKurlari*>(Screens::instance(sinif)))
            f->islemKurlariniYaz(usd, eur, gbp);
    };
}

QHash<QString, TFIslemKuruTanimla::Hedef>& hedefler()
{
    // the preferences screens edit the data module's fixed rates
    static QHash<QString, TFIslemKuruTanimla::Hedef> h{
        {QStringLiteral("sistemtercihleri"), [](double usd, double eur, double gbp) {
             if (!Dm)
                 return;
             Dm->SabitKurUsd = usd;
             Dm->SabitKurEur = eur;
             Dm->SabitKurGbp = gbp;
         }},
        // the journal vouchers: the open form of the kind, through its rates interface
        {QStringLiteral("serbestfis"), yevmiyeFisine(QStringLiteral("TFrmSerbestFis"))},
        {QStringLiteral("serbestfismiktar"), yevmiyeFisine(QStringLiteral("TFrmSerbestFisMiktarli"))}};
    return h;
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
    try {
        v = fmt::parseAmount(e->text());
    } catch (const ConvertError&) {
        v = 0;
    }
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
    const double usd = kurOku(EdtDolar, QStringLiteral("DOLAR"));
    const double eur = kurOku(EdtEuro, QStringLiteral("EURO"));
    const double gbp = kurOku(EdtPound, QStringLiteral("STERLİN"));
    const auto it = hedefler().constFind(Tip.toLower());
    if (it != hedefler().constEnd() && it.value())
        it.value()(usd, eur, gbp);
    accept();
}

void TFIslemKuruTanimla::BtnCikisClick()
{
    reject();
}

void TFIslemKuruTanimla::addTip(const QString& tip, Hedef hedef)
{
    hedefler().insert(tip.toLower(), std::move(hedef));
}

void TFIslemKuruTanimla::removeTip(const QString& tip)
{
    hedefler().remove(tip.toLower());
}

} // namespace talvo
