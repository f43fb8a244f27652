/*
 * Lets the user pick a monitor number for each of five window kinds and stores the choice through
 * MonitorService. The constructor builds the boxes, FormShow fills them and selects the stored
 * numbers, and BtnKaydetClick checks and saves them. Labels, boxes and MonitorChoice share one
 * index, so their order must be changed together.
 */
#include "shell/MonitorAyarlari.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "shell/MonitorService.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>

namespace talvo {

namespace {
const char* const kLabels[] = {"Giris - Ana Menu", "Base Form", "Base Hareket", "Base Rapor", "Ekran 2"};
}

TFMonitorAyarlari::TFMonitorAyarlari(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FMonitorAyarlari"));
    setWindowTitle(QStringLiteral("Monitör Ayarları"));
    resize(300, 230);
    auto* form = new QFormLayout(cxGroupBox1);
    const char* names[] = {"cbAnaMenu", "cbBaseForm", "cbBaseHareket", "cbBaseRapor", "cbEkran2"};
    // Addresses of the members, so the loop can fill each one by index.
    QComboBox** fields[] = {&cbAnaMenu, &cbBaseForm, &cbBaseHareket, &cbBaseRapor, &cbEkran2};
    for (int i = 0; i < 5; ++i) {
        auto* c = new QComboBox(cxGroupBox1);
        c->setObjectName(QLatin1String(names[i]));
        *fields[i] = c;
        auto* l = new QLabel(QLatin1String(kLabels[i]), cxGroupBox1);
        l->setObjectName(QStringLiteral("lbl%1").arg(i + 1));
        form->addRow(l, c);
    }
    BtnKaydet = new QPushButton(QStringLiteral("KAYDET"), cxGroupBox1);
    BtnKaydet->setObjectName(QStringLiteral("BtnKaydet"));
    form->addRow(BtnKaydet);
    connectGuarded(BtnKaydet, &QPushButton::clicked, this, [this] { BtnKaydetClick(); },
                   QStringLiteral("Kayıt Tamamlanamadı!"));
}

// Works only after the constructor has filled the members; i must be 0 to 4 and is not checked.
QComboBox* TFMonitorAyarlari::boxes(int i) const
{
    QComboBox* const all[] = {cbAnaMenu, cbBaseForm, cbBaseHareket, cbBaseRapor, cbEkran2};
    return all[i];
}

void TFMonitorAyarlari::FormShow()
{
    TFBaseForm::FormShow();
    // Counted on each show, so a screen added since the last one is offered.
    const int screens = monitorCount ? monitorCount() : int(QGuiApplication::screens().size());
    QStringList items;
    // Two screens give "0" and "1"; a count of 0 still offers "0".
    for (int i = 0; i < std::max(screens, 1); ++i)
        items << QString::number(i);
    const MonitorChoice stored = Dm ? MonitorService(*Dm).read(Dm->glbKullaniciAdi) : MonitorChoice{};
    for (int i = 0; i < 5; ++i) {
        QComboBox* c = boxes(i);
        c->clear();
        c->addItems(items);
        // a monitor this workstation does not have shows no selection
        c->setCurrentIndex(c->findText(QString::number(stored[size_t(i)])));
    }
}

void TFMonitorAyarlari::BtnKaydetClick()
{
    if (!Dm)
        return;
    MonitorChoice choice{};
    for (int i = 0; i < 5; ++i) {
        QComboBox* c = boxes(i);
        // Happens when the stored monitor is not offered, such as 2 on a workstation with two
        // screens. Returning here saves nothing, not even the boxes already read.
        if (c->currentIndex() < 0) {
            Dialogs::showMessage(QStringLiteral("%1 için bir monitör seçiniz.").arg(QLatin1String(kLabels[i])));
            c->setFocus();
            return;
        }
        choice[size_t(i)] = c->currentText().toInt();
    }
    MonitorService(*Dm).save(Dm->glbKullaniciAdi, choice);
}

} // namespace talvo
