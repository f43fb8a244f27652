/*
 * Builds, fills and reads the creation date and time fields, and holds the save and placement
 * steps the dialogs share. The date field's minimum date stands for "no date" on the way in and on
 * the way out.
 */
#include "stock/StokOrtak.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "shell/BaseForm.h"
#include "shell/FormAraclari.h"

#include <QDateEdit>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QTimeEdit>

namespace talvo {

QHBoxLayout* olusturmaAlanlari(QWidget* parent, QDateEdit*& tarih, QTimeEdit*& saat)
{
    tarih = adli(new QDateEdit(parent), "DOlusturulmaTarih");
    tarih->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    saat = adli(new QTimeEdit(parent), "DOlusturulmaSaat");
    saat->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    setTag(tarih, 1);
    setTag(saat, 1);
    auto* satir = new QHBoxLayout;
    satir->addWidget(tarih);
    satir->addWidget(saat);
    return satir;
}

void olusturmaSimdi(QDateEdit* tarih, QTimeEdit* saat)
{
    olusturmaYaz(tarih, saat, TDm::GetSqlDate(), TDm::GetSqlTime());
}

void olusturmaYaz(QDateEdit* tarih, QTimeEdit* saat, const QDate& d, const QTime& t)
{
    // The minimum date marks an invalid d; olusturmaTarihi turns it back into an invalid QDate.
    tarih->setDate(d.isValid() ? d : tarih->minimumDate());
    // Seconds are dropped here and again on reading: 14:35:52 becomes 14:35:00.
    saat->setTime(QTime(t.hour(), t.minute()));
}

QDate olusturmaTarihi(const QDateEdit* tarih)
{
    return tarih->date() == tarih->minimumDate() ? QDate() : tarih->date();
}

QTime olusturmaSaati(const QTimeEdit* saat)
{
    return QTime(saat->time().hour(), saat->time().minute());
}

void listeyiKaydet(QDialog* dialog, const std::function<void()>& kaydet)
{
    if (!kayitYap(kaydet))
        return;
    Dialogs::showMessage(QStringLiteral("Kayıt Tamamlandı!"));
    dialog->accept();
}

void formMonitorunaYerlestir(QWidget* w)
{
    const auto ekranlar = QGuiApplication::screens();
    // The index counts from 0, so two monitors accept 0 and 1; otherwise the widget stays where it
    // is.
    if (Dm && ekranlar.size() > 1 && Dm->glbMonitorForm >= 0 && Dm->glbMonitorForm < ekranlar.size())
        w->move(ekranlar.at(Dm->glbMonitorForm)->geometry().topLeft());
}

} // namespace talvo
