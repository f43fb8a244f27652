/*
 * Asks for up to four discount percentages in a small frameless dialog and applies them to a price
 * one after the other. iskontoSor clears the results held in the shared Dm object and runs the
 * dialog, BtnTamamClick writes the accepted rates there, and the one-argument kademeliIskonto
 * reads them back. The rates stay in Dm until the next iskontoSor, so it has to run before a price
 * is computed from them.
 */
#include "products/IskontoYap.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/Guard.h"
#include "products/NitelikOrtak.h"
#include "shell/BaseForm.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace talvo {

TFIskontoYap::TFIskontoYap(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FIskontoYap"));
    setWindowTitle(QStringLiteral("İskonto"));
    setWindowFlag(Qt::FramelessWindowHint);
    resize(248, 195);
    auto* g = new QGridLayout(this);
    // Addresses of the member pointers, so the loop can fill all four members.
    QLineEdit** alanlar[] = {&EdtIskonto1, &EdtIskonto2, &EdtIskonto3, &EdtIskonto4};
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(QStringLiteral("İskonto %1 %").arg(i + 1), this);
        l->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        auto* e = new QLineEdit(QStringLiteral("0,00"), this);
        e->setObjectName(QStringLiteral("EdtIskonto%1").arg(i + 1));
        *alanlar[i] = e;
        g->addWidget(l, i, 0);
        g->addWidget(e, i, 1);
    }
    BtnTamam = new QPushButton(QStringLiteral("TAMAM"), this);
    BtnTamam->setObjectName(QStringLiteral("BtnTamam"));
    BtnCikis = new QPushButton(QStringLiteral("ÇIKIŞ"), this);
    BtnCikis->setObjectName(QStringLiteral("BtnCikis"));
    g->addWidget(BtnTamam, 4, 0);
    g->addWidget(BtnCikis, 4, 1);

    // Starts at 2 because the first field has none before it to check.
    for (int i = 2; i <= 4; ++i)
        connectGuarded(alan(i), &QLineEdit::textChanged, this, [this, i] { sirayaBak(i); });
    connectGuarded(BtnTamam, &QPushButton::clicked, this, [this] { BtnTamamClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { BtnCikisClick(); });
}

QLineEdit* TFIskontoYap::alan(int i) const
{
    return i == 1 ? EdtIskonto1 : i == 2 ? EdtIskonto2 : i == 3 ? EdtIskonto3 : EdtIskonto4;
}

void TFIskontoYap::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    oDil = QStringLiteral("TR");
    DilCevir();
    // The dialog moves only when several screens exist and the configured index is one of them;
    // otherwise its position is left alone.
    const auto ekranlar = QGuiApplication::screens();
    if (ekranlar.size() > 1 && Dm && Dm->glbMonitorForm >= 0 && Dm->glbMonitorForm < ekranlar.size())
        move(ekranlar.at(Dm->glbMonitorForm)->geometry().topLeft());
}

void TFIskontoYap::DilCevir()
{
    oDil = translateCaptions(this, oDil);
}

// Runs at each text change and only warns: the typed text is not removed here. Typing in field 3
// while field 2 holds "0,00" names Iskonto2 and puts the focus there.
void TFIskontoYap::sirayaBak(int i)
{
    QLineEdit* onceki = alan(i - 1);
    if (fmt::parseAmount(onceki->text()) > 0)
        return;
    Dialogs::showMessage(QStringLiteral("Ilk Once Iskonto%1 Değerini Giriniz!").arg(i - 1));
    onceki->setFocus();
}

void TFIskontoYap::BtnTamamClick()
{
    // every field is read before anything is stored: a bad one stops with nothing kept
    double oran[4];
    for (int i = 0; i < 4; ++i)
        oran[i] = fmt::parseAmount(alan(i + 1)->text());
    // Storing stops at the first rate that is not positive: 10, 0, 5, 0 keeps only the 10. Without
    // a positive first rate the dialog still closes as accepted, but AraOk stays false and
    // iskontoSor reports no discount.
    if (oran[0] > 0) {
        double* hedef[] = {&Dm->Iskonto1, &Dm->Iskonto2, &Dm->Iskonto3, &Dm->Iskonto4};
        for (int i = 0; i < 4 && oran[i] > 0; ++i)
            *hedef[i] = oran[i];
        Dm->AraOk = true;
    }
    accept();
}

void TFIskontoYap::BtnCikisClick()
{
    reject();
}

bool iskontoSor(QWidget* parent)
{
    // Cleared before the dialog opens, so leaving it with ÇIKIŞ cannot pass on rates from an
    // earlier call.
    Dm->AraOk = false;
    Dm->Iskonto1 = Dm->Iskonto2 = Dm->Iskonto3 = Dm->Iskonto4 = 0;
    {
        TFIskontoYap d(parent);
        nitelik::modalGoster(&d);
    }
    return Dm->AraOk && Dm->Iskonto1 > 0;
}

double kademeliIskonto(double p)
{
    // the dialog hands back no rate without a positive first one
    if (!(Dm->Iskonto1 > 0))
        return p;
    return kademeliIskonto(p, {Dm->Iskonto1, Dm->Iskonto2, Dm->Iskonto3, Dm->Iskonto4}, false);
}

// Rates are not added up. 200 with 10, 5, 0, 3 goes to 180 and then 171; the zero ends the chain
// and the 3 is ignored.
double kademeliIskonto(double p, const std::array<double, 4>& oranlar, bool yuvarla)
{
    // Changes p itself, so the next call takes its percentage from what is left. With yuvarla the
    // deduction is rounded, not the remaining price.
    const auto indir = [&](double r) {
        const double d = p * r / 100;
        p -= yuvarla ? TDm::Round5(d) : d;
    };
    indir(oranlar[0]);
    for (int i = 1; i < 4 && oranlar[i] > 0; ++i)
        indir(oranlar[i]);
    return p;
}

} // namespace talvo
