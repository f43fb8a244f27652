#pragma once
// What the warehouse and store screens share: the creation date and time fields of the two
// cards, the save of the list dialogs, their place on the forms' monitor.
#include "core/IleriBildirimler.h"
#include "shell/AdliDenetim.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <functional>

class QTimeEdit;

namespace talvo {

// "DOlusturulmaTarih" and "DOlusturulmaSaat" in one row; key fields (Tag 1), so a change
// never touches them.
QHBoxLayout* olusturmaAlanlari(QWidget* parent, QDateEdit*& tarih, QTimeEdit*& saat);
// Today and the current hour and minute with seconds 00.
void olusturmaSimdi(QDateEdit* tarih, QTimeEdit* saat);
// A stored creation date and time; an empty date shows blank.
void olusturmaYaz(QDateEdit* tarih, QTimeEdit* saat, const QDate& d, const QTime& t);
// What the fields hold: an invalid date for a blank one, the time to the minute.
QDate olusturmaTarihi(const QDateEdit* tarih);
QTime olusturmaSaati(const QTimeEdit* saat);

// "Tamam" of the list dialogs: runs the save; a failure shows "Kayıt Tamamlanamadı!" with
// the error and leaves the dialog open, success shows "Kayıt Tamamlandı!" and closes it.
void listeyiKaydet(QDialog* dialog, const std::function<void()>& kaydet);
// With more than one monitor, the top-left corner of the monitor chosen for forms.
void formMonitorunaYerlestir(QWidget* w);

} // namespace talvo
