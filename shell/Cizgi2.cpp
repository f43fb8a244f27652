/*
 * Adds two dates and a currency list to the button row of the chart dialog and draws the daily
 * sales between those dates. The inherited BtnDuzenle serves as the "Göster" button: its click
 * reads the three editors, fetches the points and passes them to grafikCiz.
 */
#include "shell/Cizgi2.h"

#include "core/Dm.h"
#include "platform/Guard.h"
#include "shell/AylikGrafik.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace talvo {

TFCizgi2::TFCizgi2(QWidget* parent) : TFCizgi(parent)
{
    setObjectName(QStringLiteral("FCizgi2"));
    setWindowTitle(QStringLiteral("FCizgi2"));
    BtnDuzenle->setText(QStringLiteral("Göster"));
    BtnYazdir->setText(QStringLiteral("Yazdır"));
    BtnCikis->setText(QStringLiteral("Çıkış"));
    auto* top = qobject_cast<QHBoxLayout*>(cxGroupBox3->layout());
    const auto date = [&](const char* name) {
        auto* e = new QDateEdit(cxGroupBox3);
        e->setObjectName(QLatin1String(name));
        e->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        e->setCalendarPopup(true);
        // Inserting before the last two items keeps the order of creation: in a row of four, the
        // first editor goes to index 2 and the next to index 3.
        top->insertWidget(top->count() - 2, e);
        return e;
    };
    EdtTarih1 = date("EdtTarih1");
    EdtTarih2 = date("EdtTarih2");
    cbPB = new QComboBox(cxGroupBox3);
    cbPB->setObjectName(QStringLiteral("cbPB"));
    cbPB->addItems({QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR"), QStringLiteral("GBP")});
    top->insertWidget(top->count() - 2, cbPB);
    connectGuarded(BtnDuzenle, &QPushButton::clicked, this, [this] { BtnDuzenleClick(); });
}

void TFCizgi2::FormShow()
{
    TFCizgi::FormShow();
    // Both dates are reset at every show, so the range begins as a single day.
    const QDate today = TDm::GetSqlDate();
    EdtTarih1->setDate(today);
    EdtTarih2->setDate(today);
}

void TFCizgi2::BtnDuzenleClick()
{
    if (!Dm)
        return;
    // Read once, so that the points and the title name the same currency.
    const QString pb = cbPB->currentText();
    grafikCiz(*this, gunlukNoktalar(Dm->DbBaglanti, pb, EdtTarih1->date(), EdtTarih2->date()),
              QStringLiteral("Satış Raporları(Günlük) - ") + pb, 31);
}

} // namespace talvo
