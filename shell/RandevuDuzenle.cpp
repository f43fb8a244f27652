/*
 * Builds the appointment dialog in code and moves one appointment into its controls and back.
 * yukle() keeps a copy of the appointment and fills the controls; randevu() lays the control
 * values over that copy, so members without a control come back unchanged. The OK button runs
 * tamam(), which checks the result of randevu() and accepts the dialog only when it passes. The
 * label table at the top supplies the names and colours, and its positions are the label numbers.
 */
#include "shell/RandevuDuzenle.h"

#include "platform/Dialogs.h"
#include "platform/Guard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>

namespace talvo {

namespace {

// ad holds UTF-8 bytes and has to be read with QString::fromUtf8, or the Turkish letters break.
struct Etiket {
    const char* ad;
    QRgb renk;
};
// An entry's position is the label number kept in the appointment, so reordering or inserting
// entries changes the label of existing appointments; new ones belong at the end. Entry 0 also
// stands in for numbers outside the table.
const Etiket kEtiketler[] = {
    {"Yok", qRgb(255, 255, 255)},          {"Önemli", qRgb(255, 140, 140)},
    {"İş", qRgb(140, 170, 255)},           {"Kişisel", qRgb(150, 220, 150)},
    {"Tatil", qRgb(255, 230, 140)},        {"Katılım gerekli", qRgb(255, 190, 120)},
    {"Seyahat gerekli", qRgb(140, 220, 220)}, {"Hazırlık gerekli", qRgb(200, 180, 150)},
    {"Doğum günü", qRgb(200, 160, 230)},   {"Yıldönümü", qRgb(160, 220, 200)},
    {"Telefon", qRgb(255, 200, 220)},
};
constexpr int kEtiketSayisi = int(sizeof(kEtiketler) / sizeof(kEtiketler[0]));
const QString kZaman = QStringLiteral("dd.MM.yyyy HH:mm");

QDateTimeEdit* zamanKutusu(QWidget* parent, const char* name)
{
    auto* e = new QDateTimeEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setDisplayFormat(kZaman);
    e->setCalendarPopup(true);
    return e;
}

} // namespace

QStringList TFrmRandevu::etiketAdlari()
{
    QStringList out;
    for (const Etiket& e : kEtiketler)
        out << QString::fromUtf8(e.ad);
    return out;
}

// With 11 entries the valid numbers are 0 to 10; -1 or 11 gives the white of entry 0.
QColor TFrmRandevu::etiketRengi(int label)
{
    return QColor(kEtiketler[label >= 0 && label < kEtiketSayisi ? label : 0].renk);
}

TFrmRandevu::TFrmRandevu(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFrmRandevu"));
    setWindowTitle(QStringLiteral("Randevu"));
    auto* form = new QFormLayout(this);
    EdtKonu = new QLineEdit(this);
    EdtKonu->setObjectName(QStringLiteral("EdtKonu"));
    // The limit also applies to setText(), so a longer loaded text is cut to 100 characters.
    EdtKonu->setMaxLength(100);
    form->addRow(QStringLiteral("Konu"), EdtKonu);
    EdtYer = new QLineEdit(this);
    EdtYer->setObjectName(QStringLiteral("EdtYer"));
    EdtYer->setMaxLength(100);
    form->addRow(QStringLiteral("Yer"), EdtYer);
    CbEtiket = new QComboBox(this);
    CbEtiket->setObjectName(QStringLiteral("CbEtiket"));
    // Items are added in table order, so the combo box index can be used directly as the label
    // number.
    for (int i = 0; i < kEtiketSayisi; ++i) {
        QPixmap p(12, 12);
        p.fill(etiketRengi(i));
        CbEtiket->addItem(QIcon(p), QString::fromUtf8(kEtiketler[i].ad));
    }
    form->addRow(QStringLiteral("Etiket"), CbEtiket);
    EdtBaslangic = zamanKutusu(this, "EdtBaslangic");
    form->addRow(QStringLiteral("Başlangıç"), EdtBaslangic);
    EdtBitis = zamanKutusu(this, "EdtBitis");
    form->addRow(QStringLiteral("Bitiş"), EdtBitis);
    CbTumGun = new QCheckBox(QStringLiteral("Tüm gün"), this);
    CbTumGun->setObjectName(QStringLiteral("CbTumGun"));
    form->addRow(QString(), CbTumGun);
    auto* hatirlat = new QHBoxLayout;
    CbHatirlat = new QCheckBox(QStringLiteral("Hatırlat"), this);
    CbHatirlat->setObjectName(QStringLiteral("CbHatirlat"));
    EdtHatirlatma = zamanKutusu(this, "EdtHatirlatma");
    // Matches the unticked box by hand, because toggled is emitted only when the state changes.
    EdtHatirlatma->setEnabled(false);
    hatirlat->addWidget(CbHatirlat);
    hatirlat->addWidget(EdtHatirlatma, 1);
    form->addRow(QStringLiteral("Hatırlatma"), hatirlat);
    MemAciklama = new QPlainTextEdit(this);
    MemAciklama->setObjectName(QStringLiteral("MemAciklama"));
    form->addRow(QStringLiteral("Açıklama"), MemAciklama);
    auto* buttons = new QHBoxLayout;
    BtnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    BtnTamam->setObjectName(QStringLiteral("BtnTamam"));
    BtnTamam->setDefault(true);
    BtnIptal = new QPushButton(QStringLiteral("İptal"), this);
    BtnIptal->setObjectName(QStringLiteral("BtnIptal"));
    buttons->addStretch(1);
    buttons->addWidget(BtnTamam);
    buttons->addWidget(BtnIptal);
    form->addRow(buttons);

    // toggled also fires on setChecked(), so yukle() need not enable or disable the time edit
    // itself.
    connect(CbHatirlat, &QCheckBox::toggled, EdtHatirlatma, &QWidget::setEnabled);
    connectGuarded(BtnTamam, &QPushButton::clicked, this, [this] { tamam(); });
    connect(BtnIptal, &QPushButton::clicked, this, &QDialog::reject);
}

void TFrmRandevu::yukle(const Randevu& r)
{
    m_randevu = r;
    EdtKonu->setText(r.subject);
    EdtYer->setText(r.location);
    // An unknown label shows as entry 0, and randevu() then returns 0 for it.
    CbEtiket->setCurrentIndex(r.label >= 0 && r.label < kEtiketSayisi ? r.label : 0);
    EdtBaslangic->setDateTime(r.start);
    // Without a valid end the appointment is offered as 1800 seconds long: a start at 10:00 gives
    // 10:30.
    EdtBitis->setDateTime(r.end.isValid() ? r.end : r.start.addSecs(1800));
    CbTumGun->setChecked(r.allDay);
    CbHatirlat->setChecked(r.reminderDate.isValid());
    // Without a reminder the edit is still set to 900 seconds before the start, 09:45 for 10:00,
    // so ticking the box offers a sensible time.
    EdtHatirlatma->setDateTime(r.reminderDate.isValid() ? r.reminderDate : r.start.addSecs(-900));
    MemAciklama->setPlainText(r.description);
}

Randevu TFrmRandevu::randevu() const
{
    Randevu r = m_randevu;
    r.subject = EdtKonu->text().trimmed();
    r.location = EdtYer->text().trimmed();
    r.label = CbEtiket->currentIndex();
    r.allDay = CbTumGun->isChecked();
    r.start = EdtBaslangic->dateTime();
    r.end = EdtBitis->dateTime();
    if (r.allDay) {
        // the whole days from the start's to the end's
        r.start = QDateTime(r.start.date(), QTime(0, 0));
        r.end = QDateTime(std::max(r.end.date(), r.start.date()).addDays(1), QTime(0, 0));
    }
    // An invalid date means no reminder, the same test by which yukle() sets the box.
    r.reminderDate = CbHatirlat->isChecked() ? EdtHatirlatma->dateTime() : QDateTime();
    r.description = MemAciklama->toPlainText();
    return r;
}

// A failed check shows a message, puts the focus on the field concerned and leaves the dialog
// open. The subject is tested after trimming, so blanks alone are refused.
void TFrmRandevu::tamam()
{
    const Randevu r = randevu();
    if (r.subject.isEmpty()) {
        Dialogs::showMessage(QStringLiteral("Konu girilmelidir."));
        EdtKonu->setFocus();
        return;
    }
    // Equal times are accepted. An all-day appointment always passes, because randevu() puts its
    // end at least one day after its start.
    if (r.end < r.start) {
        Dialogs::showMessage(QStringLiteral("Bitiş zamanı başlangıçtan önce olamaz."));
        EdtBitis->setFocus();
        return;
    }
    accept();
}

} // namespace talvo
