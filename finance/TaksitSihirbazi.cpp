/*
 * Splits a total into instalments with stepped due dates, and asks for the total, the count and
 * the first date in a small dialog. The dialog does not build the plan: on OK it leaves the three
 * answers in its Sihirbaz members, for the caller to read once goster returns true.
 */
#include "finance/TaksitSihirbazi.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/Guard.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace talvo {

QList<Taksit> taksitPlani(const QDate& ilkVade, int adet, double toplam)
{
    QList<Taksit> plan;
    // A count of 0 or below gives an empty plan, which also keeps the division below from dividing
    // by 0.
    if (adet <= 0)
        return plan;
    // Counted in whole hundredths from here on, so the instalments add up to the rounded total
    // exactly.
    const qint64 toplamKurus = std::llround(toplam * 100.0);
    const qint64 pay = toplamKurus / adet;   // truncated toward zero, also for a negative total
    QDate vade = ilkVade;
    for (int i = 1; i <= adet; ++i) {
        // The first instalment keeps ilkVade; each later date is stepped from the one before it,
        // not from ilkVade.
        if (i > 1)
            vade = TDm::BirAyArtir(vade);
        // The last instalment takes what the division left over: 100.00 in 3 is 10000 / 3 = 3333,
        // so 33.33, 33.33 and 33.34.
        const qint64 kurus = i < adet ? pay : toplamKurus - pay * (adet - 1);
        plan.append({i, vade, double(kurus) / 100.0});
    }
    return plan;
}

TFrmTaksitSihirbazi::TFrmTaksitSihirbazi(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FrmTaksitSihirbazi"));
    setWindowTitle(QStringLiteral("Taksit Sihirbazı"));
    resize(302, 169);
    auto* g = new QGridLayout(cxGroupBox1);
    const auto alan = [&](const char* ad, const QString& etiket, int r) {
        auto* e = new QLineEdit(cxGroupBox1);
        e->setObjectName(QLatin1String(ad));
        g->addWidget(new QLabel(etiket, cxGroupBox1), r, 0);
        g->addWidget(e, r, 1);
        return e;
    };
    EdtTutar = alan("EdtTutar", QStringLiteral("Toplam Tutar"), 0);
    EdtTaksitAdet = alan("EdtTaksitAdet", QStringLiteral("Taksit Adedi"), 1);
    DVade = alan("DVade", QStringLiteral("İlk Taksit Tarihi"), 2);
    DVade->setInputMask(QStringLiteral("99.99.9999;_"));
    cxButton1 = new QPushButton(QStringLiteral("TAMAM"), cxGroupBox1);
    cxButton1->setObjectName(QStringLiteral("cxButton1"));
    cxButton2 = new QPushButton(QStringLiteral("ÇIKIŞ"), cxGroupBox1);
    cxButton2->setObjectName(QStringLiteral("cxButton2"));
    g->addWidget(cxButton1, 3, 0);
    g->addWidget(cxButton2, 3, 1);
    connectGuarded(cxButton1, &QPushButton::clicked, this, [this] { cxButton1Click(); });
    connectGuarded(cxButton2, &QPushButton::clicked, this, [this] { cxButton2Click(); });
}

void TFrmTaksitSihirbazi::cxButton1Click()
{
    try {
        // All three texts are converted before any member is set, so one unreadable entry leaves
        // the earlier answers as they were and the dialog open.
        const QDate vade = fmt::strToDate(DVade->text());
        const double adet = fmt::strToFloat(EdtTaksitAdet->text());
        const double tutar = fmt::strToFloat(EdtTutar->text());
        SihirbazVade = vade;
        SihirbazAdet = int(std::nearbyint(adet));   // the default rounding: a half to the even neighbour
        SihirbazTutar = tutar;
    } catch (const ConvertError& e) {
        Dialogs::showMessage(e.message());
        return;
    }
    accept();
}

bool TFrmTaksitSihirbazi::goster()
{
    // A modalGoster that is set replaces exec, so the dialog can be answered without its modal
    // loop; either way only Accepted counts as yes.
    return (modalGoster ? modalGoster(*this) : exec()) == QDialog::Accepted;
}

void TFrmTaksitSihirbazi::cxButton2Click()
{
    reject();
}

} // namespace talvo
