/*
 * Exercises the agenda view and its appointment editor against an agenda kept in a temporary
 * folder. The fixture opens the service, then binds the view to it for one user and one day. The
 * tests emit the view's own signals or call its methods, then compare the grid with what the
 * service has stored. A duzenleyici callback takes the place of the edit dialog, and DialogScript
 * answers and records the message boxes.
 */
#include "core/tests/DmFixture.h"
#include "platform/Dialogs.h"
#include "shell/AjandaGorunumu.h"
#include "shell/RandevuDuzenle.h"

#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace talvo;

namespace {

const QDate kGun(2026, 3, 10);   // a Tuesday

class AjandaGorunumuTest : public talvo::testing::DmTest {
protected:
    void SetUp() override
    {
        DmTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be
        // checked here before the database is used.
        if (HasFatalFailure())
            return;
        ajanda.ac(folder.path());
        view.setTarih(kGun);
        view.baglan(&ajanda, QStringLiteral("ayse"));
    }
    // Stores a one-hour appointment through the service, past the view, so a test calls
    // schListeClick or changes the day before it looks at the grid.
    int kaydet(const QString& konu, const QString& yer, const QDateTime& start, const QString& user = QStringLiteral("ayse"))
    {
        Randevu r;
        r.subject = konu;
        r.location = yer;
        r.start = start;
        r.end = start.addSecs(3600);
        return ajanda.kaydet(r, user);
    }
    // The column headers are the lanes' places, so this list shows which lanes the grid has and in
    // what order.
    QStringList basliklar()
    {
        QStringList out;
        for (int c = 0; c < view.tablo()->columnCount(); ++c)
            out << view.tablo()->horizontalHeaderItem(c)->text();
        return out;
    }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // view goes before the service it is bound to, and the service before the folder with its
    // file.
    QTemporaryDir folder;
    AjandaService ajanda{dm};
    AjandaGorunumu view{5};
};

TEST_F(AjandaGorunumuTest, NavigatorDayShowsThatDayOfThisUserOnly)
{
    kaydet(QStringLiteral("Bugünkü"), QStringLiteral("Ofis"), QDateTime(kGun, QTime(9, 0)));
    kaydet(QStringLiteral("Ertesi gün"), QStringLiteral("Depo"), QDateTime(kGun.addDays(1), QTime(10, 30)));
    // Same day as the appointment above but another user: a "Saha" column would mean that the user
    // was ignored.
    kaydet(QStringLiteral("Mehmet'in"), QStringLiteral("Saha"), QDateTime(kGun.addDays(1), QTime(11, 0)), QStringLiteral("mehmet"));

    ASSERT_EQ(view.takvimler().size(), 5);
    view.schListeClick();
    EXPECT_EQ(basliklar(), QStringList{QStringLiteral("Ofis")});
    // The emitted signal stands for the user's click and has to move both the view's date and the
    // grid.
    emit view.takvimler().at(0)->clicked(kGun.addDays(1));
    EXPECT_EQ(view.tarih(), kGun.addDays(1));
    EXPECT_EQ(basliklar(), QStringList{QStringLiteral("Depo")});
    ASSERT_EQ(view.gun().randevular.size(), 1);
    // 10:30 to 11:30: two half-hour rows, the times shown
    const int row = AjandaGorunumu::satirOf(QTime(10, 30));
    QTableWidgetItem* item = view.tablo()->item(row, 0);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("10:30-11:30 Ertesi gün"));
    EXPECT_EQ(view.tablo()->rowSpan(row, 0), 2);
    EXPECT_EQ(view.tablo()->verticalHeaderItem(row)->text(), QStringLiteral("10:30"));
    // working hours only, the last row starting at 19:30
    EXPECT_EQ(view.tablo()->rowCount(), 25);
    // Row 0 is the all-day row and row 1 starts at 08:00, so row 24 starts 23 half hours later, at
    // 19:30.
    EXPECT_EQ(view.tablo()->verticalHeaderItem(24)->text(), QStringLiteral("19:30"));
}

TEST_F(AjandaGorunumuTest, HolidaysAndWorkingRows)
{
    // 8 March is a Sunday and a holiday, the Saturday before it is not. 23 April and 29 October
    // 2026 both fall on a Thursday, so they can only be recognised by their date.
    struct Case {
        QDate d;
        bool tatil;
    } cases[] = {{QDate(2026, 3, 8), true},   {QDate(2026, 3, 7), false}, {QDate(2026, 4, 23), true},
                 {QDate(2026, 10, 29), true}, {QDate(2026, 3, 9), false}};
    for (const Case& c : cases)
        EXPECT_EQ(AjandaGorunumu::tatilMi(c.d), c.tatil) << c.d.toString().toStdString();
    // Times outside the grid are held to its first and last time rows, 07:00 to row 1 and 21:00 to
    // row 24. Within it a time belongs to the half hour it falls in, so 08:29 is still row 1.
    EXPECT_EQ(AjandaGorunumu::satirOf(QTime(7, 0)), 1);
    EXPECT_EQ(AjandaGorunumu::satirOf(QTime(8, 29)), 1);
    EXPECT_EQ(AjandaGorunumu::satirOf(QTime(8, 30)), 2);
    EXPECT_EQ(AjandaGorunumu::satirOf(QTime(21, 0)), 24);
    EXPECT_EQ(view.takvimler().at(1)->dateTextFormat(QDate(2026, 4, 23)).foreground().color(), QColor(200, 0, 0));
    // the months follow the first one and carry their names
    EXPECT_EQ(view.takvimler().at(4)->monthShown(), 7);
    EXPECT_EQ(view.findChild<QLabel*>(QStringLiteral("lblAy2"))->text(), QStringLiteral("Nisan 2026"));
    // The first calendar shows March, which puts July on the fifth. Paging the first one to April
    // has to carry the others along, to May on the second and August on the fifth.
    view.takvimler().at(0)->showNextMonth();
    EXPECT_EQ(view.takvimler().at(4)->monthShown(), 8);
    EXPECT_EQ(view.findChild<QLabel*>(QStringLiteral("lblAy2"))->text(), QStringLiteral("Mayıs 2026"));
}

TEST_F(AjandaGorunumuTest, CreateEditAndDeleteThroughTheGrid)
{
    // double click on an empty half hour: a new appointment there
    view.duzenleyici = [](Randevu& r) {
        // A uniqueId of 0 marks an appointment that is not stored yet, and the start comes from
        // the row that was clicked.
        EXPECT_EQ(r.uniqueId, 0);
        EXPECT_EQ(r.start.time(), QTime(9, 30));
        r.subject = QStringLiteral("Numune");
        r.location = QStringLiteral("Ofis");
        return true;
    };
    emit view.tablo()->cellDoubleClicked(AjandaGorunumu::satirOf(QTime(9, 30)), 0);
    ASSERT_EQ(view.gun().randevular.size(), 1);
    const int id = view.gun().randevular[0].uniqueId;
    EXPECT_EQ(basliklar(), QStringList{QStringLiteral("Ofis")});

    // a cancelled edit changes nothing and clears the agenda's edit flag
    bool flagDuringEdit = false;
    // The callback changes the subject and then returns false, so the stored record read
    // afterwards shows whether the change was dropped. AutoEdit is copied inside the callback
    // because it is set only while the editor is open.
    view.duzenleyici = [&](Randevu& r) {
        flagDuringEdit = view.AutoEdit;
        r.subject = QStringLiteral("vazgeçildi");
        return false;
    };
    const int row = AjandaGorunumu::satirOf(QTime(9, 30));
    EXPECT_EQ(view.randevuAt(row, 0), id);
    emit view.tablo()->cellDoubleClicked(row, 0);
    EXPECT_TRUE(flagDuringEdit);
    EXPECT_FALSE(view.AutoEdit);
    EXPECT_EQ(ajanda.oku(id).subject, QStringLiteral("Numune"));

    // a double click in the lane's all-day row gives an all-day appointment at the lane's place
    view.duzenleyici = [](Randevu& r) {
        EXPECT_TRUE(r.allDay);
        EXPECT_EQ(r.location, QStringLiteral("Ofis"));
        r.subject = QStringLiteral("Fuar");
        return true;
    };
    emit view.tablo()->cellDoubleClicked(0, 0);
    EXPECT_EQ(view.tablo()->item(0, 0)->text(), QStringLiteral("Fuar"));

    // delete asks first
    DialogScript script;
    // After No the record must still be readable; after Yes, oku gives back an appointment with
    // uniqueId 0, its sign for not found.
    script.answer(DlgButton::No);
    view.sil(id);
    EXPECT_EQ(ajanda.oku(id).uniqueId, id);
    script.answer(DlgButton::Yes);
    view.sil(id);
    EXPECT_EQ(ajanda.oku(id).uniqueId, 0);
    EXPECT_EQ(script.shown().last(), QStringLiteral("Seçili randevu silinsin mi?"));
    // The all-day "Fuar" is the one that remains.
    EXPECT_EQ(view.gun().randevular.size(), 1);
}

TEST_F(AjandaGorunumuTest, FailedSaveShowsTheErrorAndKeepsTheDay)
{
    const int id = kaydet(QStringLiteral("A"), QStringLiteral("Ofis"), QDateTime(kGun, QTime(9, 0)));
    view.schListeClick();
    // The hook throws during the save, after the appointment has been written, so the old place
    // can only come back if that write is undone.
    ajanda.yazimSonrasi = [] { throw DbError(QStringLiteral("lock conflict"), -901, DbErrorKind::Other); };
    view.duzenleyici = [](Randevu& r) {
        r.location = QStringLiteral("Depo");
        return true;
    };
    DialogScript script;
    view.duzenle(id);
    EXPECT_EQ(script.lastShown(), QStringLiteral("Kayıt Tamamlanamadı!\nEDatabaseError ... lock conflict"));
    EXPECT_EQ(basliklar(), QStringList{QStringLiteral("Ofis")});
    EXPECT_EQ(ajanda.oku(id).location, QStringLiteral("Ofis"));
    EXPECT_FALSE(view.AutoEdit);
}

TEST_F(AjandaGorunumuTest, WithoutAnAgendaItStaysEmpty)
{
    AjandaGorunumu bos(3);
    int asked = 0;
    // The comma expression counts the call and then accepts the edit, so the counter shows if the
    // editor was opened at all without an agenda.
    bos.duzenleyici = [&](Randevu&) { return ++asked, true; };
    bos.baglan(nullptr, QStringLiteral("ayse"));
    emit bos.tablo()->cellDoubleClicked(3, 0);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(bos.takvimler().size(), 3);
    EXPECT_EQ(bos.tablo()->columnCount(), 1);
}

// Loads an appointment into the editor and reads it back, then changes the switches, and last
// tries the two refusals before a valid entry is accepted.
TEST(RandevuFormTest, EditorRoundTripAndChecks)
{
    TFrmRandevu f;
    Randevu r;
    r.uniqueId = 7;
    r.resourceId = 42;
    r.subject = QStringLiteral("Toplantı");
    r.location = QStringLiteral("Ofis");
    r.start = QDateTime(kGun, QTime(9, 0));
    r.end = QDateTime(kGun, QTime(10, 0));
    r.label = 2;
    r.description = QStringLiteral("Açıklama");
    r.reminderDate = QDateTime(kGun, QTime(8, 45));
    f.yukle(r);
    Randevu o = f.randevu();
    // The number has to survive the form: with 0 the next save would take the appointment for a
    // new one.
    EXPECT_EQ(o.uniqueId, 7);
    EXPECT_EQ(o.resourceId, 42);
    EXPECT_EQ(o.subject, r.subject);
    EXPECT_EQ(o.start, r.start);
    EXPECT_EQ(o.end, r.end);
    EXPECT_EQ(o.label, 2);
    EXPECT_EQ(o.reminderDate, r.reminderDate);
    // The lead time in minutes is derived from the dates: 08:45 to 09:00 gives 15.
    EXPECT_EQ(o.reminderStart(), 15);
    EXPECT_EQ(o.description, r.description);

    f.findChild<QCheckBox*>(QStringLiteral("CbHatirlat"))->setChecked(false);
    f.findChild<QCheckBox*>(QStringLiteral("CbTumGun"))->setChecked(true);
    o = f.randevu();
    EXPECT_FALSE(o.reminderDate.isValid());
    // All-day widens 09:00 to 10:00 into the whole day, from midnight to the next midnight.
    EXPECT_EQ(o.start, QDateTime(kGun, QTime(0, 0)));
    EXPECT_EQ(o.end, QDateTime(kGun.addDays(1), QTime(0, 0)));

    DialogScript script;
    f.findChild<QLineEdit*>(QStringLiteral("EdtKonu"))->clear();
    f.findChild<QPushButton*>(QStringLiteral("BtnTamam"))->click();
    EXPECT_EQ(script.lastShown(), QStringLiteral("Konu girilmelidir."));
    EXPECT_EQ(f.result(), 0);
    // All-day is switched off again so that the end time counts. An end at 08:00 lies before the
    // start and is refused, 11:00 is accepted.
    f.findChild<QCheckBox*>(QStringLiteral("CbTumGun"))->setChecked(false);
    f.findChild<QLineEdit*>(QStringLiteral("EdtKonu"))->setText(QStringLiteral("X"));
    f.findChild<QDateTimeEdit*>(QStringLiteral("EdtBitis"))->setDateTime(QDateTime(kGun, QTime(8, 0)));
    f.findChild<QPushButton*>(QStringLiteral("BtnTamam"))->click();
    EXPECT_EQ(script.lastShown(), QStringLiteral("Bitiş zamanı başlangıçtan önce olamaz."));
    f.findChild<QDateTimeEdit*>(QStringLiteral("EdtBitis"))->setDateTime(QDateTime(kGun, QTime(11, 0)));
    f.findChild<QPushButton*>(QStringLiteral("BtnTamam"))->click();
    EXPECT_EQ(f.result(), int(QDialog::Accepted));
}

} // namespace
