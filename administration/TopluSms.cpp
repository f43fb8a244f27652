#include "administration/TopluSms.h"

#include "administration/TopluSmsService.h"
#include "core/Dm.h"
#include "administration/TopluGonderim.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "shell/Screens.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvo {

using toplu::dugme;
using toplu::kutu;

namespace {
const QString kSinif = QStringLiteral("TFTopluSms");
const QString kIslem = QStringLiteral("İşlem başarısız.");
const QString kGonder = QStringLiteral("/panel/smsgonder1Npost.php");
const QString kRapor = QStringLiteral("/panel/smstakippost.php");

} // namespace

TFTopluSms::TFTopluSms(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FTopluSms"));
    setWindowTitle(QStringLiteral("Toplu Sms"));
    mt.addField(QStringLiteral("Onay"), QMetaType(QMetaType::Bool));
    mt.addField(QStringLiteral("Unvan"));
    mt.addField(QStringLiteral("Cep1"));
    mt.addField(QStringLiteral("Cep2"));

    auto* l = new QHBoxLayout(cxGroupBox1);
    const toplu::Bilgiler b = toplu::bilgilerKutusu(cxGroupBox1, l);
    QGroupBox* bilgiler = b.kutu;
    QFormLayout* form = b.form;
    EdtKNo = kutu(bilgiler, "EdtKNo");
    EdtKAdi = kutu(bilgiler, "EdtKAdi");
    EdtKSifre = kutu(bilgiler, "EdtKSifre");
    EdtKSifre->setEchoMode(QLineEdit::Password);
    EdtBaslik = kutu(bilgiler, "EdtBaslik");
    EdtMesaj = toplu::mesajKutusu(bilgiler, 100);
    form->addRow(QStringLiteral("K. No"), EdtKNo);
    form->addRow(QStringLiteral("K. Adı"), EdtKAdi);
    form->addRow(QStringLiteral("K. Şifre"), EdtKSifre);
    form->addRow(QStringLiteral("Başlık"), EdtBaslik);
    form->addRow(QStringLiteral("Mesaj"), EdtMesaj);
    toplu::kaydetTemizle(b, BtnKaydet, BtnTemizle);
    EdtDurum = toplu::durumKutusu(b);
    EdtDurum->setMaximumBlockCount(500);

    const toplu::Listeler ls = toplu::listeler(cxGroupBox1, l, &mt, 51, 148);
    dbgTV = ls.onay;
    LbListe = ls.liste;
    QGroupBox* liste = ls.kutu;
    QVBoxLayout* ll = ls.satirlar;
    BtnMusteriListe = dugme(liste, "BtnMusteriListe", QStringLiteral("Müşteri Listesi"));
    BtnYukle = dugme(liste, "BtnYukle", QStringLiteral("Gönderim Listesini Yükle"));
    BtnBaslat = dugme(liste, "BtnBaslat", QStringLiteral("Gönderim Başlat"));
    BtnRapor = dugme(liste, "BtnRapor", QStringLiteral("Gönderim Raporları Listesi"));
    BtnRaporGoster = dugme(liste, "BtnRaporGoster", QStringLiteral("Gönderim Raporu Göster"));
    BtnCikis = dugme(liste, "BtnCikis", QStringLiteral("Çıkış"));
    for (QPushButton* d : {BtnMusteriListe, BtnYukle, BtnBaslat, BtnRapor, BtnRaporGoster, BtnCikis})
        ll->addWidget(d);

    connectGuarded(BtnKaydet, &QPushButton::clicked, this, [this] { BtnKaydetClick(); });
    connectGuarded(BtnTemizle, &QPushButton::clicked, this, [this] { BtnTemizleClick(); });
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
    dbgTV->setTable(nullptr);
    Screens::releaseInstance(kSinif, this);
}

void TFTopluSms::FormShow()
{
    TFBaseForm::FormShow();
    EdtDurum->clear();
    LbListe->clear();
    if (!Dm)
        return;
    Dm->LoadGrid(QString(), QStringLiteral("TopluSms"), this, dbgTV);
    guarded([this] {
        const auto h = TopluSmsService(*Dm).oku(Dm->glbFirmaadi);
        EdtKNo->setText(h.kno);
        EdtKAdi->setText(h.kadi);
        EdtKSifre->setText(h.ksifre);
        EdtBaslik->setText(h.baslik);
        EdtMesaj->setPlainText(h.mesaj);
    });
    EdtBaslik->setFocus();
}

void TFTopluSms::FormClose()
{
    TFBaseForm::FormClose();
    if (Dm)
        Dm->SaveGrid(QString(), QStringLiteral("TopluSms"), dbgTV);
}

void TFTopluSms::durum(const QString& satir)
{
    EdtDurum->appendPlainText(satir);
}

QStringList TFTopluSms::gonderimListesi() const
{
    return toplu::metinler(LbListe);
}

bool TFTopluSms::kaydet()
{
    const TopluSmsService::Hesap h{EdtKNo->text(), EdtKAdi->text(), EdtKSifre->text(), EdtBaslik->text(),
                                   EdtMesaj->toPlainText()};
    return toplu::hesapKaydet([&] { TopluSmsService(*Dm).yaz(Dm->glbFirmaadi, h); });
}

void TFTopluSms::BtnKaydetClick()
{
    kaydet();
}

void TFTopluSms::BtnTemizleClick()
{
    EdtBaslik->clear();
    EdtMesaj->clear();
    EdtBaslik->setFocus();
    if (!kaydet())
        return;
    EdtDurum->clear();
    LbListe->clear();
    mt.clear();
}

void TFTopluSms::BtnMusteriListeClick()
{
    EdtDurum->clear();
    LbListe->clear();
    const auto musteriler = TopluSmsService(*Dm).musteriler();
    mt.beginUpdate();
    mt.clear();
    for (const auto& m : musteriler)
        mt.appendRow(QVariantList{false, m.unvan, m.cep1, m.cep2});
    mt.endUpdate();
}

void TFTopluSms::BtnYukleClick()
{
    dbgTV->postRow();
    EdtDurum->clear();
    LbListe->clear();
    for (int i = 0; i < mt.rowCount(); ++i) {
        if (!mt.value(i, 0).toBool())
            continue;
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
    EdtDurum->clear();
    const TopluSmsService::Hesap h{EdtKNo->text(), EdtKAdi->text(), EdtKSifre->text(), EdtBaslik->text(),
                                   EdtMesaj->toPlainText()};
    QString cevap;
    try {
        // no transaction is open while the gateway answers
        cevap = TopluSmsService::post(kGonder, TopluSmsService::gonderXml(h, numaralar));
    } catch (const Error& e) {
        Dialogs::showError(QString(), e);
        return;
    }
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
    LbListe->clear();
}

void TFTopluSms::BtnRaporClick()
{
    EdtDurum->clear();
    LbListe->clear();
    const auto liste = TopluSmsService(*Dm).gonderimler(QDate::currentDate());
    mt.beginUpdate();
    mt.clear();
    for (const auto& g : liste)
        mt.appendRow(QVariantList{false, g.ozelkod + QStringLiteral(" - ") + g.tarih.toString(QStringLiteral("dd.MM.yyyy")),
                                  QString(), QString()});
    mt.endUpdate();
}

void TFTopluSms::BtnRaporGosterClick()
{
    dbgTV->postRow();
    EdtDurum->clear();
    LbListe->clear();
    const TopluSmsService::Hesap h{EdtKNo->text(), EdtKAdi->text(), EdtKSifre->text(), EdtBaslik->text(),
                                   EdtMesaj->toPlainText()};
    TopluSmsService sv(*Dm);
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
