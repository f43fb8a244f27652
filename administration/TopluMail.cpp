#include "administration/TopluMail.h"

#include "administration/TopluMailService.h"
#include "administration/TopluGonderim.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/Settings.h"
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

using toplu::dugme;
using toplu::kutu;

namespace {
const QString kSinif = QStringLiteral("TFTopluMail");

} // namespace

TFTopluMail::TFTopluMail(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FTopluMail"));
    setWindowTitle(QStringLiteral("Toplu Mail"));
    mt.addField(QStringLiteral("Onay"), QMetaType(QMetaType::Bool));
    mt.addField(QStringLiteral("Unvan"));
    mt.addField(QStringLiteral("EMail"));

    auto* l = new QHBoxLayout(cxGroupBox1);
    const toplu::Bilgiler b = toplu::bilgilerKutusu(cxGroupBox1, l);
    QGroupBox* bilgiler = b.kutu;
    QFormLayout* form = b.form;
    EdtMailAdres = kutu(bilgiler, "EdtMailAdres");
    EdtMailSifre = kutu(bilgiler, "EdtMailSifre");
    EdtMailSifre->setEchoMode(QLineEdit::Password);
    EdtBaslik = kutu(bilgiler, "EdtBaslik");
    EdtEkDosya = kutu(bilgiler, "EdtEkDosya");
    EdtEkDosya->setReadOnly(true);
    BtnEkDosya = dugme(bilgiler, "BtnEkDosya", QStringLiteral("..."));
    auto* ek = new QHBoxLayout;
    ek->addWidget(EdtEkDosya, 1);
    ek->addWidget(BtnEkDosya);
    EdtMesaj = toplu::mesajKutusu(bilgiler, 100);
    form->addRow(QStringLiteral("Mail Adres"), EdtMailAdres);
    form->addRow(QStringLiteral("Mail Şifre"), EdtMailSifre);
    form->addRow(QStringLiteral("Başlık"), EdtBaslik);
    form->addRow(QStringLiteral("Ek Dosya Yolu"), ek);
    form->addRow(QStringLiteral("Mesaj"), EdtMesaj);
    toplu::kaydetTemizle(b, BtnKaydet, BtnTemizle);
    auto* aralik = new QHBoxLayout;
    auto* lbl = new QLabel(QStringLiteral("ARALIK"), bilgiler);
    lbl->setObjectName(QStringLiteral("LblAralik"));
    EdtSaniye = new QSpinBox(bilgiler);
    EdtSaniye->setObjectName(QStringLiteral("EdtSaniye"));
    EdtSaniye->setRange(1, 999999);
    EdtSaniye->setGroupSeparatorShown(true);
    auto* sn = new QLabel(QStringLiteral("saniye"), bilgiler);
    sn->setObjectName(QStringLiteral("LblSaniye"));
    aralik->addWidget(lbl);
    aralik->addWidget(EdtSaniye);
    aralik->addWidget(sn);
    b.satirlar->addLayout(aralik);
    EdtDurum = toplu::durumKutusu(b);

    const toplu::Listeler ls = toplu::listeler(cxGroupBox1, l, &mt, 45, 142);
    dbgTV = ls.onay;
    LbListe = ls.liste;
    QGroupBox* liste = ls.kutu;
    QVBoxLayout* ll = ls.satirlar;
    BtnMusteriListe = dugme(liste, "BtnMusteriListe", QStringLiteral("LİSTELE"));
    BtnYukle = dugme(liste, "BtnYukle", QStringLiteral("YÜKLE"));
    BtnBasla = dugme(liste, "BtnBasla", QStringLiteral("BAŞLAT"));
    BtnDur = dugme(liste, "BtnDur", QStringLiteral("DUR"));
    BtnCikis = dugme(liste, "BtnCikis", QStringLiteral("ÇIKIŞ"));
    for (QPushButton* d : {BtnMusteriListe, BtnYukle, BtnBasla, BtnDur, BtnCikis})
        ll->addWidget(d);
    BtnDur->setEnabled(false);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));

    connectGuarded(BtnKaydet, &QPushButton::clicked, this, [this] { BtnKaydetClick(); });
    connectGuarded(BtnTemizle, &QPushButton::clicked, this, [this] { BtnTemizleClick(); });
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
    dbgTV->setTable(nullptr);
    Screens::releaseInstance(kSinif, this);
}

QString TFTopluMail::logDosyasi()
{
    return Paths::dataFolder() + QStringLiteral("gonderilen.txt");
}

void TFTopluMail::FormShow()
{
    TFBaseForm::FormShow();
    EdtDurum->clear();
    LbListe->clear();
    EdtSaniye->setValue(5);
    if (!Dm)
        return;
    Dm->LoadGrid(QString(), QStringLiteral("TopluMail"), this, dbgTV);
    guarded([this] {
        const auto h = TopluMailService(*Dm).oku(Dm->glbFirmaadi);
        EdtMailAdres->setText(h.mailadres);
        EdtMailSifre->setText(h.mailsifre);
        EdtBaslik->setText(h.baslik);
        EdtEkDosya->setText(h.ekdosya);
        EdtMesaj->setPlainText(h.mesaj);
    });
    EdtBaslik->setFocus();
}

void TFTopluMail::FormClose()
{
    Timer1->stop();
    TFBaseForm::FormClose();
    if (Dm)
        Dm->SaveGrid(QString(), QStringLiteral("TopluMail"), dbgTV);
}

QStringList TFTopluMail::gonderimListesi() const
{
    return toplu::metinler(LbListe);
}

bool TFTopluMail::kaydet()
{
    const TopluMailService::Hesap h{EdtMailAdres->text(), EdtMailSifre->text(), EdtBaslik->text(), EdtEkDosya->text(),
                                    EdtMesaj->toPlainText()};
    return toplu::hesapKaydet([&] { TopluMailService(*Dm).yaz(Dm->glbFirmaadi, h); });
}

void TFTopluMail::BtnKaydetClick()
{
    kaydet();
}

void TFTopluMail::BtnTemizleClick()
{
    EdtBaslik->clear();
    EdtEkDosya->clear();
    EdtMesaj->clear();
    EdtBaslik->setFocus();
    if (!kaydet())
        return;
    EdtDurum->clear();
    LbListe->clear();
    mt.clear();
}

void TFTopluMail::EdtEkDosyaPropertiesButtonClick()
{
    const QString yol = QFileDialog::getOpenFileName(this, QStringLiteral("Ek Dosya"), EdtEkDosya->text());
    if (!yol.isEmpty())
        EdtEkDosya->setText(yol);
}

void TFTopluMail::BtnMusteriListeClick()
{
    EdtDurum->clear();
    LbListe->clear();
    const auto musteriler = TopluMailService(*Dm).musteriler();
    mt.beginUpdate();
    mt.clear();
    for (const auto& m : musteriler)
        mt.appendRow(QVariantList{false, m.unvan, m.email});
    mt.endUpdate();
}

void TFTopluMail::BtnYukleClick()
{
    dbgTV->postRow();
    EdtDurum->clear();
    LbListe->clear();
    for (int i = 0; i < mt.rowCount(); ++i)
        if (mt.value(i, 0).toBool() && !mt.value(i, 2).toString().trimmed().isEmpty())
            LbListe->addItem(mt.value(i, 2).toString().trimmed());
}

void TFTopluMail::BtnBaslaClick()
{
    Timer1->start(EdtSaniye->value() * 1000);
    BtnBasla->setEnabled(false);
    BtnDur->setEnabled(true);
}

void TFTopluMail::BtnDurClick()
{
    Timer1->stop();
    BtnBasla->setEnabled(true);
    BtnDur->setEnabled(false);
}

void TFTopluMail::Timer1Timer()
{
    if (m_gonderiyor)
        return;
    if (LbListe->count() == 0) {
        BtnDurClick();
        return;
    }
    m_gonderiyor = true;
    const auto bitti = qScopeGuard([this] { m_gonderiyor = false; });
    const QString alici = LbListe->item(0)->text();
    const TopluMailService::Hesap h{EdtMailAdres->text(), EdtMailSifre->text(), EdtBaslik->text(), EdtEkDosya->text(),
                                    EdtMesaj->toPlainText()};
    QString hata;
    if (!TopluMailService::gonder(h, alici, &hata)) {
        EdtDurum->appendPlainText(alici + QStringLiteral(" - iletilmedi!"));
        if (!hata.isEmpty())
            EdtDurum->appendPlainText(QStringLiteral("    ") + hata);
        return;
    }
    EdtDurum->appendPlainText(alici + QStringLiteral(" - iletildi"));
    delete LbListe->takeItem(0);
    if (LbListe->count() > 0)
        return;
    BtnDurClick();
    QSaveFile f(logDosyasi());
    if (!f.open(QIODevice::WriteOnly) || f.write(EdtDurum->toPlainText().toUtf8() + '\n') < 0 || !f.commit())
        throw Error(QStringLiteral("%1 yazılamadı: %2").arg(logDosyasi(), f.errorString()));
}

} // namespace talvo
