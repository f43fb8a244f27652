/*
 * Keeps a discount and a net amount in step for a given total. The caller fills in pb, Tip and
 * hedef, calls setToplam and shows the dialog. Enter in either editable field recomputes the other
 * one, and TAMAM passes on what the discount field holds.
 */
#include "sales/IndirimYap.h"

#include "core/Bicimler.h"
#include "platform/Format.h"
#include "platform/Guard.h"
#include "sales/SatisArayuz.h"
#include "sales/TusOlaylari.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace talvo {

namespace {


double oku(const QLineEdit* e)
{
    return fmt::parseTypedAmount(e->text().trimmed());
}

} // namespace

TFIndirimYap::TFIndirimYap(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FIndirimYap"));
    setWindowTitle(QStringLiteral("İndirim Yap"));
    auto* g = new QGridLayout(this);
    // The field and label pointers are taken by reference, so each call fills in the class members
    // used later.
    const auto satir = [&](int r, const QString& baslik, QLineEdit*& e, const char* ad, QLabel*& l, const char* lad) {
        g->addWidget(new QLabel(baslik, this), r, 0);
        e = new QLineEdit(this);
        e->setObjectName(QLatin1String(ad));
        g->addWidget(e, r, 1);
        l = new QLabel(this);
        l->setObjectName(QLatin1String(lad));
        g->addWidget(l, r, 2);
    };
    satir(0, QStringLiteral("Toplam"), EdtToplamTutar, "EdtToplamTutar", LbPb1, "LbPb1");
    satir(1, QStringLiteral("İndirim"), EdtIndirimTutar, "EdtIndirimTutar", LbPb2, "LbPb2");
    satir(2, QStringLiteral("Net"), EdtNetTutar, "EdtNetTutar", LbPb3, "LbPb3");
    EdtToplamTutar->setReadOnly(true);
    BtnTamam = new QPushButton(QStringLiteral("TAMAM"), this);
    BtnTamam->setObjectName(QStringLiteral("BtnTamam"));
    BtnCikis = new QPushButton(QStringLiteral("ÇIKIŞ"), this);
    BtnCikis->setObjectName(QStringLiteral("BtnCikis"));
    g->addWidget(BtnTamam, 3, 1);
    g->addWidget(BtnCikis, 3, 2);
    // Setting text from code does not press Enter, so the two handlers cannot set each other off.
    EdtIndirimTutar->installEventFilter(new EnterFiltresi(this, [this] { EdtIndirimTutarEnter(); }));
    EdtNetTutar->installEventFilter(new EnterFiltresi(this, [this] { EdtNetTutarEnter(); }));
    connectGuarded(BtnTamam, &QPushButton::clicked, this, [this] { BtnTamamClick(); });
    // "ÇIKIŞ" cancels: the document keeps its lines
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { reject(); });
}

// Starts with no discount, so the net amount equals the total.
void TFIndirimYap::setToplam(double toplam)
{
    EdtToplamTutar->setText(fmt::formatFloat(bicim::kIkiHane, toplam));
    EdtIndirimTutar->setText(fmt::formatFloat(bicim::kIkiHane, 0));
    EdtNetTutar->setText(fmt::formatFloat(bicim::kIkiHane, toplam));
}

double TFIndirimYap::indirim() const
{
    return oku(EdtIndirimTutar);
}

// pb is set after construction, so the currency labels can be filled no earlier than here.
void TFIndirimYap::showEvent(QShowEvent* e)
{
    for (QLabel* l : {LbPb1, LbPb2, LbPb3})
        l->setText(pb);
    QDialog::showEvent(e);
}

// With a total of 200 and a discount of 15, the net becomes 185; EdtNetTutarEnter does the
// reverse, 185 giving 15.
void TFIndirimYap::EdtIndirimTutarEnter()
{
    EdtNetTutar->setText(fmt::formatFloat(bicim::kIkiHane, oku(EdtToplamTutar) - oku(EdtIndirimTutar)));
}

void TFIndirimYap::EdtNetTutarEnter()
{
    EdtIndirimTutar->setText(fmt::formatFloat(bicim::kIkiHane, oku(EdtToplamTutar) - oku(EdtNetTutar)));
}

// With Tip "PR" or no hedef nothing is written, and the caller reads indirim() after the dialog is
// accepted.
void TFIndirimYap::BtnTamamClick()
{
    if (hedef && Tip != QLatin1String("PR"))
        hedef->dipiskontoYaz(indirim());
    accept();
}

} // namespace talvo
