/*
 * Edits one model's kiosk picture list in a grid backed by a memory table. Showing the form loads
 * the rows through ModelKioksService, new rows take the next number from Id, and the button hands
 * the whole table back to be checked and stored. ModelKod must be set before the form is shown,
 * since loading and saving are both keyed by it.
 */
#include "products/ModelKioks.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "products/ModelKioksService.h"

#include <QVBoxLayout>

namespace talvo {

TFModelKioks::TFModelKioks(QWidget* parent) : TFBaseForm(parent), mt(new MemTable(this))
{
    setObjectName(QStringLiteral("FModelKioks"));
    setWindowTitle(QStringLiteral("Model Kioks Resimler"));
    resize(420, 420);
    mt->setObjectName(QStringLiteral("mt"));
    mt->addField(QStringLiteral("Id"), QMetaType(QMetaType::Int));
    mt->addField(QStringLiteral("ResimAdi"));
    auto* l = new QVBoxLayout(cxGroupBox1);
    dbgTV = new GridView(cxGroupBox1, QStringLiteral("dbgTV"));
    dbgTV->setTable(mt);
    dbgTV->setEditable(true);
    dbgTV->setInsertAllowed(true);
    dbgTV->setDeleteAllowed(true);
    dbgTV->addColumn(QStringLiteral("dbgTVId"), QStringLiteral("Id"), QStringLiteral("Id"), 60);
    dbgTV->addColumn(QStringLiteral("dbgTVResimAdi"), QStringLiteral("ResimAdi"), QStringLiteral("ResimAdi"), 300);
    l->addWidget(dbgTV, 1);
    BtnYukle = new QPushButton(QStringLiteral("YÜKLE"), cxGroupBox1);
    BtnYukle->setObjectName(QStringLiteral("BtnYukle"));
    l->addWidget(BtnYukle);
    connect(mt, &MemTable::rowsInserted, this, [this](int first, int last) { mtAfterInsert(first, last); });
    connectGuarded(BtnYukle, &QPushButton::clicked, this, [this] { BtnYukleClick(); },
                   QStringLiteral("Kayıt Tamamlanamadı!"));
}

void TFModelKioks::FormShow()
{
    TFBaseForm::FormShow();
    FormActivate();
}

void TFModelKioks::FormActivate()
{
    mt->clear();
    Id = 0;
    // The flag keeps mtAfterInsert from renumbering stored rows while they are appended.
    AutoEdit = true;
    for (const KioksSatiri& s : ModelKioksService(*Dm).satirlar(ModelKod)) {
        mt->appendRow(QVariantList{s.id, s.resimadi});
        // Rows arrive in id order, so the last one leaves the highest: stored ids 1, 2 and 5 make
        // the next new row 6.
        Id = s.id;
    }
    AutoEdit = false;
}

void TFModelKioks::mtAfterInsert(int first, int last)
{
    if (AutoEdit)
        return;
    for (int r = first; r <= last; ++r)
        mt->setValue(r, 0, ++Id);
}

void TFModelKioks::BtnYukleClick()
{
    // A row still being typed must reach the table before the loop below reads it.
    dbgTV->postRow();
    QList<KioksSatiri> satirlar;
    for (int r = 0; r < mt->rowCount(); ++r)
        satirlar.append({mt->value(r, 0).toInt(), mt->value(r, 1).toString().trimmed()});
    // Checking here turns a refusal into a plain message; kaydet would throw the same text.
    if (const QString hata = ModelKioksService::kontrol(ModelKod, satirlar); !hata.isEmpty()) {
        Dialogs::showMessage(hata);
        return;
    }
    ModelKioksService(*Dm).kaydet(ModelKod, satirlar);
}

} // namespace talvo
