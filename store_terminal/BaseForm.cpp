/*
 * Builds the two plain base forms; the report dialog adds a content box above the shared base's
 * panel and fills that panel with three buttons. Their clicks are not connected here.
 */
#include "store_terminal/BaseForm.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QPushButton>

namespace kaspo {

TFBaseForm::TFBaseForm(QWidget* parent) : talvo::TFBaseForm(parent)
{
    setWindowTitle(QStringLiteral("BaseForm"));
}

TFBaseRaporDialog::TFBaseRaporDialog(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("BaseRaporDialog"));
    setWindowTitle(QStringLiteral("Base Rapor Dialog"));
    // the content above, the panel of the shared base below it with the buttons
    cxGroupBox2 = new QGroupBox(this);
    cxGroupBox2->setObjectName(QStringLiteral("cxGroupBox2"));
    // Relies on the shared base having set a box layout. Index 0 puts the content on top, and
    // stretch 1 against 0 gives it the spare height.
    auto* lay = qobject_cast<QBoxLayout*>(layout());
    lay->insertWidget(0, cxGroupBox2, 1);
    lay->setStretchFactor(cxGroupBox1, 0);
    auto* butonlar = new QHBoxLayout(cxGroupBox1);
    const auto buton = [&](const char* ad, const QString& yazi) {
        auto* b = new QPushButton(yazi, cxGroupBox1);
        b->setObjectName(QString::fromLatin1(ad));
        b->setAutoDefault(false);
        butonlar->addWidget(b);
        return b;
    };
    BtnYazdir = buton("BtnYazdir", QStringLiteral("Yazdır"));
    BtnDuzenle = buton("BtnDuzenle", QStringLiteral("Düzenle"));
    butonlar->addStretch(1);
    BtnCikis = buton("BtnCikis", QStringLiteral("Çıkış"));
}

} // namespace kaspo
