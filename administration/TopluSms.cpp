/*
 * Drives bulk SMS from one form: customers are loaded into the grid, the ticked ones become
 * numbers in LbListe, and one request sends the message to them all. The lines of the gateway's
 * answer are stored and can later be listed and ticked to ask for a delivery report. Both lists
 * share the table mt, so what a tick means depends on which list was loaded last. TopluSmsService
 * does the database and gateway work; this class moves values between it and the widgets.
 */
#include "administration/TopluSms.h"

#include "administration/TopluSmsService.h"
#include "core/Dm.h"
#include "administration/TopluGonderim.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "shell/Screens.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace talvo {

namespace {
const QString kSinif = QStringLiteral("TFTopluSms");
const QString kIslem = QStringLiteral("İşlem başarısız.");
// TopluSmsService::post appends these paths unchanged to the configured gateway address, so the
// leading slash has to stay.
const QString kGonder = QStringLiteral("/panel/smsgonder1Npost.php");
const QString kRapor = QStringLiteral("/panel/smstakippost.php");

} // namespace

TFTopluSms::TFTopluSms(QWidget* parent) : TFTopluGonderim(parent, QStringLiteral("TopluSms"))
{
    setObjectName(QStringLiteral("FTopluSms"));
    setWindowTitle(QStringLiteral("Toplu Sms"));
    // These become columns 2 and 3, after Onay and Unvan. The handlers read mt by index, so the
    // order here must match theirs and that of the rows given to onayListesi.
    mt.addField(QStringLiteral("Cep1"));
    mt.addField(QStringLiteral("Cep2"));

    EdtKNo = hesapAlani("EdtKNo", QStringLiteral("K. No"));
    EdtKAdi = hesapAlani("EdtKAdi", QStringLiteral("K. Adı"));
    EdtKSifre = hesapAlani("EdtKSifre", QStringLiteral("K. Şifre"));
    EdtKSifre->setEchoMode(QLineEdit::Password);
    EdtBaslik = hesapAlani("EdtBaslik", QStringLiteral("Başlık"));
    mesajKur();
    kaydetTemizleKur();
    EdtDurum = toplu::durumKutusu(bilgiler);
    // The cap drops the oldest lines first. It also bounds what a send can store, because
    // BtnBaslatClick reads the answer back from this box.
    EdtDurum->setMaximumBlockCount(500);

    listelerKur(51, 148,
                {{&BtnMusteriListe, "BtnMusteriListe", "Müşteri Listesi"},
                 {&BtnYukle, "BtnYukle", "Gönderim Listesini Yükle"},
                 {&BtnBaslat, "BtnBaslat", "Gönderim Başlat"},
                 {&BtnRapor, "BtnRapor", "Gönderim Raporları Listesi"},
                 {&BtnRaporGoster, "BtnRaporGoster", "Gönderim Raporu Göster"},
                 {&BtnCikis, "BtnCikis", "Çıkış"}});

    connectGuarded(BtnMusteriListe, &QPushButton::clicked, this, [this] { BtnMusteriListeClick(); });
    connectGuarded(BtnYukle, &QPushButton::clicked, this, [this] { BtnYukleClick(); });
    connectGuarded(BtnBaslat, &QPushButton::clicked, this, [this] { BtnBaslatClick(); });
    connectGuarded(BtnRapor, &QPushButton::clicked, this, [this] { BtnRaporClick(); });
    connectGuarded(BtnRaporGoster, &QPushButton::clicked, this, [this] { BtnRaporGosterClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
    resize(900, 520);
}

TFTopluSms::~TFTopluSms()
{
    // The grid lets go of mt while both still exist; members are destroyed before QWidget deletes
    // its child widgets.
    dbgTV->setTable(nullptr);
    Screens::releaseInstance(kSinif, this);
}

void TFTopluSms::hesapOku()
{
    const auto h = TopluSmsService(*Dm).oku(Dm->glbFirmaadi);
    EdtKNo->setText(h.kno);
    EdtKAdi->setText(h.kadi);
    EdtKSifre->setText(h.ksifre);
    EdtBaslik->setText(h.baslik);
    EdtMesaj->setPlainText(h.mesaj);
}

TopluSmsService::Hesap TFTopluSms::hesap() const
{
    return {EdtKNo->text(), EdtKAdi->text(), EdtKSifre->text(), EdtBaslik->text(), EdtMesaj->toPlainText()};
}

void TFTopluSms::hesapYaz()
{
    TopluSmsService(*Dm).yaz(Dm->glbFirmaadi, hesap());
}

void TFTopluSms::durum(const QString& satir)
{
    EdtDurum->appendPlainText(satir);
}

void TFTopluSms::BtnMusteriListeClick()
{
    listeleriTemizle();
    QList<QVariantList> satirlar;
    // Each row starts unticked, and customers without a number are listed too; BtnYukleClick
    // passes over them.
    for (const auto& m : TopluSmsService(*Dm).musteriler())
        satirlar.append({false, m.unvan, m.cep1, m.cep2});
    onayListesi(satirlar);
}

void TFTopluSms::BtnYukleClick()
{
    // The ticks are read from mt and not from the grid, so the row being edited is posted before
    // the loop.
    dbgTV->postRow();
    listeleriTemizle();
    for (int i = 0; i < mt.rowCount(); ++i) {
        if (!mt.value(i, 0).toBool())
            continue;
        // Rows of the report list have empty number columns, so ticking those and loading adds
        // nothing to LbListe.
        const QString no = TopluSmsService::gonderimNumarasi(
            {mt.value(i, 1).toString(), mt.value(i, 2).toString(), mt.value(i, 3).toString()});
        if (!no.isEmpty())
            LbListe->addItem(no);
    }
}

void TFTopluSms::BtnBaslatClick()
{
    const QStringList numaralar = gonderimListesi();
    if (numaralar.isEmpty())
        return;
    // The box must be empty before the send, because its whole text is taken as this answer
    // further down.
    EdtDurum->clear();
    const TopluSmsService::Hesap h = hesap();
    QString cevap;
    try {
        // no transaction is open while the gateway answers
        cevap = TopluSmsService::post(kGonder, TopluSmsService::gonderXml(h, numaralar));
    } catch (const Error& e) {
        Dialogs::showError(QString(), e);
        return;
    }
    // The answer goes through the box, which splits it into lines; blank ones are removed, and
    // each line left becomes a stored row.
    durum(cevap);
    QStringList satirlar = EdtDurum->toPlainText().split(u'\n');
    satirlar.removeAll(QString());
    if (!satirlar.isEmpty()) {
        try {
            TopluSmsService(*Dm).gonderimKaydet(satirlar, QDate::currentDate());
        } catch (const Error& e) {
            Dialogs::showError(kIslem, e);
            return;
        }
    }
    // Reached only when the post, and the storing if there were lines, succeeded; after an error
    // the numbers stay in the list.
    LbListe->clear();
}

void TFTopluSms::BtnRaporClick()
{
    listeleriTemizle();
    QList<QVariantList> satirlar;
    // Asks for sends from today on, so earlier ones are not offered. The code comes first in the
    // text because BtnRaporGosterClick cuts the key out of it by position.
    for (const auto& g : TopluSmsService(*Dm).gonderimler(QDate::currentDate()))
        satirlar.append({false, g.ozelkod + QStringLiteral(" - ") + g.tarih.toString(QStringLiteral("dd.MM.yyyy")),
                         QString(), QString()});
    onayListesi(satirlar);
}

void TFTopluSms::BtnRaporGosterClick()
{
    dbgTV->postRow();
    listeleriTemizle();
    const TopluSmsService::Hesap h = hesap();
    TopluSmsService sv(*Dm);
    // One request goes out per ticked row. The first failure ends the loop, while the lines of
    // earlier reports stay in the box.
    for (int i = 0; i < mt.rowCount(); ++i) {
        if (!mt.value(i, 0).toBool())
            continue;
        const QString anahtar = TopluSmsService::OzelKodTemizle(mt.value(i, 1).toString());
        QString cevap;
        try {
            cevap = TopluSmsService::post(kRapor, TopluSmsService::raporXml(h, anahtar));
        } catch (const Error& e) {
            Dialogs::showError(QString(), e);
            return;
        }
        for (const QString& satir : sv.MusteriUnvan(cevap))
            durum(satir);
    }
}

} // namespace talvo
