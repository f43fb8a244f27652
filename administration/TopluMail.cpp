/*
 * Sends one mail text to a list of addresses, one address per timer tick. Customers are loaded
 * into the tick list, the ticked ones with an address are copied to the send list, and the timer
 * then works through that list from the top. The account, title, attachment and message are read
 * from the fields at each tick, so an edit during a run applies from the next mail on. Results
 * gather in the progress memo, which is written to a text file once the list is empty.
 */
#include "administration/TopluMail.h"

#include "administration/TopluGonderim.h"
#include "administration/TopluMailService.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/Settings.h"
#include "shell/FormAraclari.h"
#include "shell/Screens.h"

#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace talvo {

namespace {
const QString kSinif = QStringLiteral("TFTopluMail");

} // namespace

TFTopluMail::TFTopluMail(QWidget* parent) : TFTopluGonderim(parent, QStringLiteral("TopluMail"))
{
    setObjectName(QStringLiteral("FTopluMail"));
    setWindowTitle(QStringLiteral("Toplu Mail"));
    // Becomes field 2, after Onay and Unvan from the base class; BtnYukleClick reads the columns
    // by these positions.
    mt.addField(QStringLiteral("EMail"));

    EdtMailAdres = hesapAlani("EdtMailAdres", QStringLiteral("Mail Adres"));
    EdtMailSifre = hesapAlani("EdtMailSifre", QStringLiteral("Mail Şifre"));
    EdtMailSifre->setEchoMode(QLineEdit::Password);
    // Fills the base class's pointer, which its FormShow and mesajiTemizle use without a check.
    EdtBaslik = hesapAlani("EdtBaslik", QStringLiteral("Başlık"));
    QGroupBox* kutusu = bilgiler.kutu;
    EdtEkDosya = adliEdit(kutusu, "EdtEkDosya");
    EdtEkDosya->setReadOnly(true);
    BtnEkDosya = adliButon(kutusu, "BtnEkDosya", QStringLiteral("..."));
    auto* ek = new QHBoxLayout;
    ek->addWidget(EdtEkDosya, 1);
    ek->addWidget(BtnEkDosya);
    bilgiler.form->addRow(QStringLiteral("Ek Dosya Yolu"), ek);
    mesajKur();
    kaydetTemizleKur();
    auto* aralik = new QHBoxLayout;
    auto* lbl = new QLabel(QStringLiteral("ARALIK"), kutusu);
    lbl->setObjectName(QStringLiteral("LblAralik"));
    EdtSaniye = new QSpinBox(kutusu);
    EdtSaniye->setObjectName(QStringLiteral("EdtSaniye"));
    // The minimum of 1 keeps the timer interval above zero, and the maximum gives 999,999,000 ms,
    // which still fits a 32-bit int.
    EdtSaniye->setRange(1, 999999);
    EdtSaniye->setGroupSeparatorShown(true);
    auto* sn = new QLabel(QStringLiteral("saniye"), kutusu);
    sn->setObjectName(QStringLiteral("LblSaniye"));
    aralik->addWidget(lbl);
    aralik->addWidget(EdtSaniye);
    aralik->addWidget(sn);
    bilgiler.satirlar->addLayout(aralik);
    EdtDurum = toplu::durumKutusu(bilgiler);

    // The buttons are created through the addresses of the members, so this has to come before the
    // lines that disable or connect them.
    listelerKur(45, 142,
                {{&BtnMusteriListe, "BtnMusteriListe", "LİSTELE"},
                 {&BtnYukle, "BtnYukle", "YÜKLE"},
                 {&BtnBasla, "BtnBasla", "BAŞLAT"},
                 {&BtnDur, "BtnDur", "DUR"},
                 {&BtnCikis, "BtnCikis", "ÇIKIŞ"}});
    BtnDur->setEnabled(false);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));

    connectGuarded(BtnEkDosya, &QPushButton::clicked, this, [this] { EdtEkDosyaPropertiesButtonClick(); });
    connectGuarded(BtnMusteriListe, &QPushButton::clicked, this, [this] { BtnMusteriListeClick(); });
    connectGuarded(BtnYukle, &QPushButton::clicked, this, [this] { BtnYukleClick(); });
    connectGuarded(BtnBasla, &QPushButton::clicked, this, [this] { BtnBaslaClick(); });
    connectGuarded(BtnDur, &QPushButton::clicked, this, [this] { BtnDurClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
    connectGuarded(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    resize(920, 540);
}

TFTopluMail::~TFTopluMail()
{
    Timer1->stop();
    // The table is a member and is destroyed before QWidget deletes its child widgets, so the grid
    // has to let go of it here.
    dbgTV->setTable(nullptr);
    Screens::releaseInstance(kSinif, this);
}

QString TFTopluMail::logDosyasi()
{
    // No separator is added, so the folder text has to end with one.
    return Paths::dataFolder() + QStringLiteral("gonderilen.txt");
}

void TFTopluMail::FormShow()
{
    // Each showing resets the interval to 5 seconds; the value is not part of the saved account.
    EdtSaniye->setValue(5);
    TFTopluGonderim::FormShow();
}

void TFTopluMail::hesapOku()
{
    // Dm is used unchecked here because the base FormShow returns before this call when there is
    // none.
    const auto h = TopluMailService(*Dm).oku(Dm->glbFirmaadi);
    EdtMailAdres->setText(h.mailadres);
    EdtMailSifre->setText(h.mailsifre);
    EdtBaslik->setText(h.baslik);
    EdtEkDosya->setText(h.ekdosya);
    EdtMesaj->setPlainText(h.mesaj);
}

void TFTopluMail::FormClose()
{
    // Stopped first, so that no further tick sends mail from a closed screen.
    Timer1->stop();
    TFTopluGonderim::FormClose();
}

TopluMailService::Hesap TFTopluMail::hesap() const
{
    // The values are matched by position, so their order has to follow the members of Hesap.
    return {EdtMailAdres->text(), EdtMailSifre->text(), EdtBaslik->text(), EdtEkDosya->text(), EdtMesaj->toPlainText()};
}

void TFTopluMail::hesapYaz()
{
    TopluMailService(*Dm).yaz(Dm->glbFirmaadi, hesap());
}

void TFTopluMail::mesajiTemizle()
{
    TFTopluGonderim::mesajiTemizle();
    // The base class clears title and message only; emptying the path here makes the save that
    // follows store it blank as well.
    EdtEkDosya->clear();
}

void TFTopluMail::EdtEkDosyaPropertiesButtonClick()
{
    const QString yol = QFileDialog::getOpenFileName(this, QStringLiteral("Ek Dosya"), EdtEkDosya->text());
    // A cancelled dialog returns an empty string, and the earlier path is then kept.
    if (!yol.isEmpty())
        EdtEkDosya->setText(yol);
}

void TFTopluMail::BtnMusteriListeClick()
{
    // The send list came from the old ticks, so it is dropped before the tick list is replaced.
    listeleriTemizle();
    QList<QVariantList> satirlar;
    for (const auto& m : TopluMailService(*Dm).musteriler())
        satirlar.append({false, m.unvan, m.email});
    onayListesi(satirlar);
}

void TFTopluMail::BtnYukleClick()
{
    // The loop reads mt and not the grid, so the row being edited is posted first; otherwise its
    // tick could be missed.
    dbgTV->postRow();
    listeleriTemizle();
    for (int i = 0; i < mt.rowCount(); ++i)
        if (mt.value(i, 0).toBool() && !mt.value(i, 2).toString().trimmed().isEmpty())
            LbListe->addItem(mt.value(i, 2).toString().trimmed());
}

void TFTopluMail::BtnBaslaClick()
{
    // The first mail leaves after one full interval: at 5 seconds, three addresses take about 15
    // seconds if none fails. The interval is read here, so a later change counts from the next
    // start.
    Timer1->start(EdtSaniye->value() * 1000);
    BtnBasla->setEnabled(false);
    BtnDur->setEnabled(true);
}

void TFTopluMail::BtnDurClick()
{
    // The send list is left alone, so a new start goes on with the first address still in it.
    Timer1->stop();
    BtnBasla->setEnabled(true);
    BtnDur->setEnabled(false);
}

void TFTopluMail::Timer1Timer()
{
    // A tick that arrives through an event loop running during a send is dropped, so the same
    // first address is not sent twice.
    if (m_gonderiyor)
        return;
    if (LbListe->count() == 0) {
        BtnDurClick();
        return;
    }
    m_gonderiyor = true;
    // Resets the flag on every way out, including the early return and an exception; left set, it
    // would make all later ticks do nothing.
    const auto bitti = qScopeGuard([this] { m_gonderiyor = false; });
    const QString alici = LbListe->item(0)->text();
    const TopluMailService::Hesap h = hesap();
    QString hata;
    // On failure the address stays first and the timer keeps running, so the next tick tries it
    // again.
    if (!TopluMailService::gonder(h, alici, &hata)) {
        EdtDurum->appendPlainText(alici + QStringLiteral(" - iletilmedi!"));
        if (!hata.isEmpty())
            EdtDurum->appendPlainText(QStringLiteral("    ") + hata);
        return;
    }
    EdtDurum->appendPlainText(alici + QStringLiteral(" - iletildi"));
    // takeItem hands ownership of the item to the caller, so it has to be deleted here.
    delete LbListe->takeItem(0);
    if (LbListe->count() > 0)
        return;
    // Stops the timer before the file is written, so a write error leaves the buttons ready for a
    // new start.
    BtnDurClick();
    // QSaveFile replaces the old file only at commit, so a failed write leaves the earlier log
    // intact. The new one holds the memo's whole text, failed attempts included.
    QSaveFile f(logDosyasi());
    if (!f.open(QIODevice::WriteOnly) || f.write(EdtDurum->toPlainText().toUtf8() + '\n') < 0 || !f.commit())
        throw Error(QStringLiteral("%1 yazılamadı: %2").arg(logDosyasi(), f.errorString()));
}

} // namespace talvo
