/*
 * Lets the user pick an attribute of a kind and opens the value editor for it. The opener sets Tip
 * and CinsKod before showing the window, because FormShow uses them to fill the combo;
 * BtnTamamClick then passes the same kind and the chosen attribute on. With another Tip the list
 * stays empty and the button does nothing.
 */
#include "products/Tanimlar.h"

#include "core/Dm.h"
#include "platform/Guard.h"
#include "products/NitelikOrtak.h"
#include "products/NitelikTanimlamaVeri.h"

#include <QFormLayout>
#include <QVBoxLayout>

namespace talvo {

namespace {

bool nitelikMi(const QString& tip)
{
    return tip.compare(QStringLiteral("Nitelik"), Qt::CaseInsensitive) == 0;
}

} // namespace

TFTanimlar::TFTanimlar(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FTanimlar"));
    setWindowTitle(QStringLiteral("TANIMLAR"));
    resize(340, 120);
    auto* l = new QVBoxLayout(cxGroupBox1);
    auto* form = new QFormLayout;
    cbNitelik = new QComboBox(cxGroupBox1);
    cbNitelik->setObjectName(QStringLiteral("cbNitelik"));
    form->addRow(QStringLiteral("Nitelik"), cbNitelik);
    l->addLayout(form);
    BtnTamam = nitelik::dugme(cxGroupBox1, "BtnTamam", QStringLiteral("TAMAM"));
    BtnCikis = nitelik::dugme(cxGroupBox1, "BtnCikis", QStringLiteral("ÇIKIŞ"));
    l->addLayout(nitelik::dugmeSatiri({BtnTamam, BtnCikis}));
    connectGuarded(BtnTamam, &QPushButton::clicked, this, [this] { BtnTamamClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { reject(); });
}

void TFTanimlar::FormShow()
{
    TFBaseForm::FormShow();
    // Cleared before the test on Tip, so a window shown again does not keep the attributes of an
    // earlier kind.
    cbNitelik->clear();
    if (!nitelikMi(Tip))
        return;
    SqlQuery q = Dm->DbBaglanti.query(QStringLiteral("select nitelikkod from sss_kr_cinsnitelik where cinskod = :cins"));
    q.bind(QStringLiteral("cins"), CinsKod).exec();
    while (q.next())
        cbNitelik->addItem(q.value(0).toString());
    if (cbNitelik->count() > 0)
        cbNitelik->setCurrentIndex(0);
}

void TFTanimlar::BtnTamamClick()
{
    if (!nitelikMi(Tip))
        return;
    // The editor lives on the stack, which suffices because modalGoster runs it modally before the
    // function returns. Its CinsAdi receives the kind's code.
    TFrmNitelikTanimlamaVeri f;
    f.CinsAdi = CinsKod;
    f.NitelikAdi = cbNitelik->currentText();
    nitelik::modalGoster(&f);
}

} // namespace talvo
