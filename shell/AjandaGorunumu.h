#pragma once
// The day view of the personal agenda, shared by both main-menu layouts: a date navigator
// of a few months (holidays coloured) beside the chosen day of the user, one lane per
// location, working hours to 20:00 in half-hour rows; appointments are created, edited
// and deleted here and saved through AjandaService.
#include "core/IleriBildirimler.h"
#include "shell/AjandaService.h"

#include <QDate>
#include <QWidget>
#include <functional>
#include <memory>

class QCalendarWidget;

namespace talvo {

class AjandaGorunumu : public QWidget {
    Q_OBJECT
public:
    // months: calendars of the navigator (five in the default menu, three in the second layout).
    explicit AjandaGorunumu(int months, QWidget* parent = nullptr);
    ~AjandaGorunumu() override;

    // The agenda of the session's user; without a service (no right, no agenda) it stays empty.
    void baglan(AjandaService* service, const QString& kullanici);
    // Opens the agenda database of the session's folder for its user when the view is shown
    // (`goster`), else leaves it closed; a failure says so and leaves an empty day. Lets go of
    // an agenda opened before. The view owns the database it opened.
    void veritabaniAc(TDm& dm, bool goster, const QDate& bugun);
    AjandaService* service() const { return m_service; }

    // The navigator's date; changing it shows that day.
    QDate tarih() const { return m_tarih; }
    void setTarih(const QDate& d);
    // Day reload for the navigator's date (also what a click in the agenda does).
    void schListeClick();
    const AjandaGunu& gun() const { return m_gun; }

    // New appointment at a time in a lane (its location), edit and delete of one.
    void yeniRandevu(const QDateTime& start, const QString& yer);
    void duzenle(int uniqueId);
    void sil(int uniqueId);

    // The editor; true when the user saved. Tests put their own.
    std::function<bool(Randevu&)> duzenleyici;
    // The agenda's own edit flag: set while an existing appointment is being edited.
    bool AutoEdit = false;

    // Working day: 08:00 to 20:00, Monday to Saturday.
    static QTime isBaslangici() { return QTime(8, 0); }
    static QTime isBitisi() { return QTime(20, 0); }
    static bool tatilMi(const QDate& d);
    // Row of the day grid that holds a time (row 0 holds the all-day appointments).
    static int satirOf(const QTime& t);
    static QTime saatOf(int row);

    QList<QCalendarWidget*> takvimler() const { return m_takvimler; }
    QTableWidget* tablo() const { return m_tablo; }
    // The appointment in a cell of the grid, 0 for none.
    int randevuAt(int row, int column) const;

private:
    void kaydet(const Randevu& r);
    void yaz(const QString& hataMetni, const std::function<void()>& work);
    void ciz();
    void takvimBoya();
    void sayfaKaydir(int year, int month);
    void ciftTik(int row, int column);
    int seciliRandevu() const;

    AjandaService* m_service = nullptr;
    std::unique_ptr<AjandaService> m_sahip;
    QString m_kullanici;
    QDate m_tarih;
    AjandaGunu m_gun;
    QList<QCalendarWidget*> m_takvimler;
    QList<QLabel*> m_ayAdlari;   // names of the months after the first
    QTableWidget* m_tablo = nullptr;
    QAction *m_yeni = nullptr, *m_duzenle = nullptr, *m_sil = nullptr;
    bool m_kaydiriliyor = false;
};

} // namespace talvo
