/*
 * Builds a small entry form in code and hands the three typed texts to ModelStokAktarService when
 * Kaydet is clicked. The dialog closes as accepted only if the row was stored; after a failure it
 * stays open with the texts still in place.
 */
#include "marketplace/FirmaYukle.h"

#include "core/Dm.h"
#include "marketplace/KartEkrani.h"
#include "marketplace/ModelStokAktarService.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace talvo {

TFFirmaYukle::TFFirmaYukle(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FFirmaYukle"));
    setWindowTitle(QStringLiteral("Firma Yükle"));
    resize(420, 160);
    auto* f = new QFormLayout(cxGroupBox1);
    const auto alan = [&](const char* ad, const QString& etiket) {
        auto* e = new QLineEdit(cxGroupBox1);
        e->setObjectName(QString::fromLatin1(ad));
        f->addRow(etiket, e);
        return e;
    };
    EdtIsim = alan("EdtIsim", QStringLiteral("İsim"));
    EdtIp = alan("EdtIp", QStringLiteral("İp"));
    EdtYol = alan("EdtYol", QStringLiteral("Yol"));
    cxButton1 = new QPushButton(QStringLiteral("Kaydet"), cxGroupBox1);
    cxButton1->setObjectName(QStringLiteral("cxButton1"));
    cxButton1->setAutoDefault(true);
    f->addRow(cxButton1);
    connectGuarded(cxButton1, &QPushButton::clicked, this, [this] { cxButton1Click(); });
}

void TFFirmaYukle::cxButton1Click()
{
    // Cleared before the attempt: the flag lives in the shared Dm, and a true left by an earlier
    // dialog would tell the opener that a row was stored even when this one fails.
    Dm->AraOk = false;
    if (!kartIslemi(QStringLiteral("İşlem başarısız."),
                    [&] { ModelStokAktarService(*Dm).firmaEkle({EdtIsim->text(), EdtIp->text(), EdtYol->text()}); }))
        return;
    Dm->AraOk = true;
    accept();
}

} // namespace talvo
