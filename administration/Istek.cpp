/*
 * Lets a user write requests about documents, follow their answers and change or delete those not
 * yet answered. IstekListesi supplies the list, its date range and its table; this form adds the
 * inputs and buttons. Durum decides what the request button does: 0 creates a new request, 1
 * changes the one in secilenId. Clicking a row only enables the edit and delete buttons; pressing
 * edit copies the current row into the inputs and sets Durum to 1. Whether a request is answered
 * is checked first in the loaded list and again when the service writes.
 */
#include "administration/Istek.h"

#include "administration/IstekListesi.h"
#include "administration/IstekService.h"
#include "core/Arabul.h"
#include "core/Dm.h"
#include "core/IstekTurleri.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/LookupButton.h"
#include "platform/MemTable.h"
#include "shell/FormAraclari.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace talvo {

TFIstek::TFIstek(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FIstek"));
    setWindowTitle(QStringLiteral("İstek Oluştur"));
    Tag = 58;
    m_liste = new IstekListesi(this, QStringLiteral("Istek"), false);
    // The form's own pointers refer to the widgets of m_liste, so both names reach the same
    // controls.
    dtTarih1 = m_liste->dtTarih1;
    dtTarih2 = m_liste->dtTarih2;
    BtnGoster = m_liste->BtnGoster;
    dbgTV = m_liste->dbgTV;

    auto* root = new QHBoxLayout(cxGroupBox1);
    auto* sol = new QFormLayout;
    cbTablo = new QComboBox(cxGroupBox1);
    cbTablo->setObjectName(QStringLiteral("cbTablo"));
    cbTablo->addItems(IstekService::tablolar());
    EdtHNo = new QLineEdit(cxGroupBox1);
    EdtHNo->setObjectName(QStringLiteral("EdtHNo"));
    BtnHNo = adliButon(cxGroupBox1, "BtnHNo", QStringLiteral("..."));
    lookupByButton(EdtHNo, BtnHNo);
    auto* hno = new QHBoxLayout;
    hno->addWidget(EdtHNo, 1);
    hno->addWidget(BtnHNo);
    cbIstek = new QComboBox(cxGroupBox1);
    cbIstek->setObjectName(QStringLiteral("cbIstek"));
    cbIstek->addItems(IstekService::islemler());
    EdtAciklama = new QPlainTextEdit(cxGroupBox1);
    EdtAciklama->setObjectName(QStringLiteral("EdtAciklama"));
    BtnIstek = adliButon(cxGroupBox1, "BtnIstek", QStringLiteral("İstek Olustur"));
    sol->addRow(QStringLiteral("Tablo"), cbTablo);
    sol->addRow(QStringLiteral("Hareket No"), hno);
    sol->addRow(QStringLiteral("Islem"), cbIstek);
    sol->addRow(QStringLiteral("Açıklama"), EdtAciklama);
    sol->addRow(QString(), BtnIstek);
    root->addLayout(sol, 1);

    auto* sag = new QVBoxLayout;
    sag->addLayout(m_liste->tarihSatiri);
    dbgTV->addColumn(QStringLiteral("dbgTVTarih"), QStringLiteral("Tarih"), QStringLiteral("Tarih"), 120);
    dbgTV->addColumn(QStringLiteral("dbgTVTabloAdi"), QStringLiteral("TabloAdi"), QStringLiteral("Tablo"), 120);
    dbgTV->addColumn(QStringLiteral("dbgTVHareketNo"), QStringLiteral("HareketNo"), QStringLiteral("Hareket No"), 80);
    dbgTV->addColumn(QStringLiteral("dbgTVAciklama"), QStringLiteral("Aciklama"), QStringLiteral("Açıklama"), 250);
    dbgTV->addColumn(QStringLiteral("dbgTVIslem"), QStringLiteral("Islem"), QStringLiteral("İşlem"), 80);
    dbgTV->addColumn(QStringLiteral("dbgTVOnay"), QStringLiteral("Onay"), QStringLiteral("Onay"), 80);
    sag->addWidget(dbgTV, 1);
    auto* alt = new QHBoxLayout;
    dugmeleriEkle(alt, cxGroupBox1,
                  {{&BtnDuzelt, "BtnDuzelt", "Düzelt"}, {&BtnSil, "BtnSil", "Sil"}, {&BtnYeni, "BtnYeni", "Yeni"}});
    BtnDuzelt->setEnabled(false);
    BtnSil->setEnabled(false);
    alt->addStretch(1);
    sag->addLayout(alt);
    root->addLayout(sag, 2);

    connectGuarded(BtnGoster, &QPushButton::clicked, this, [this] { BtnGosterClick(); });
    connectGuarded(BtnIstek, &QPushButton::clicked, this, [this] { BtnIstekClick(); });
    connectGuarded(BtnDuzelt, &QPushButton::clicked, this, [this] { BtnDuzeltClick(); });
    connectGuarded(BtnSil, &QPushButton::clicked, this, [this] { BtnSilClick(); });
    connectGuarded(BtnYeni, &QPushButton::clicked, this, [this] { BtnYeniClick(); });
    connectGuarded(BtnHNo, &QPushButton::clicked, this, [this] { EdtHNoPropertiesButtonClick(); });
    m_liste->tiklandi = [this](int row) { dbgTVCellClick(row); };
}

TFIstek::~TFIstek() = default;

MemTable* TFIstek::mt() const
{
    return m_liste->mt();
}

void TFIstek::FormShow()
{
    TFBaseForm::FormShow();
    m_liste->ac();
    // An edit begun before the form was last closed must not turn the next request into a change
    // of the old one.
    Durum = 0;
    BtnGosterClick();
}

void TFIstek::FormClose()
{
    m_liste->kapat();
    TFBaseForm::FormClose();
}

void TFIstek::BtnGosterClick()
{
    // Lists by the current user's name; called again after a successful create, change or delete
    // so the grid shows the stored state.
    m_liste->listele(Dm->glbKullaniciAdi);
}

// Puts the cursor in the input a failed check points to; alan carries an IstekService::Alan as a
// number, and Yok moves nothing.
void TFIstek::odakla(int alan)
{
    switch (static_cast<IstekService::Alan>(alan)) {
    case IstekService::Alan::Tablo: cbTablo->setFocus(); break;
    case IstekService::Alan::HareketNo: EdtHNo->setFocus(); break;
    case IstekService::Alan::Islem: cbIstek->setFocus(); break;
    case IstekService::Alan::Yok: break;
    }
}

// Ends an edit and resets the inputs except the description, which callers clear themselves when
// they want it empty.
void TFIstek::girisleriTemizle()
{
    cbTablo->setCurrentIndex(0);
    EdtHNo->clear();
    cbIstek->setCurrentIndex(0);
    Durum = 0;
    BtnDuzelt->setEnabled(false);
    BtnSil->setEnabled(false);
}

void TFIstek::BtnIstekClick()
{
    // No selection (-1) and the first entry both become 0; the third entry gives 2.
    const IstekGirisi g{cbTablo->currentText(), EdtHNo->text(), cbIstek->currentIndex() > 0 ? cbIstek->currentIndex() : 0,
                        EdtAciklama->toPlainText()};
    IstekService s(*Dm);
    IstekService::Kontrol c = IstekService::kontrol(g);
    // The document is checked only when the entries passed the first check, so the message names
    // the first problem found.
    if (c.tamam())
        c = s.belgeKontrol(g);
    if (!c.tamam()) {
        Dialogs::showMessage(c.mesaj);
        odakla(static_cast<int>(c.alan));
        return;
    }
    if (Durum == 0) {
        s.olustur(g);
        BtnGosterClick();
        return;
    }
    // Goes by the id kept when the edit began, so moving to another row in the list meanwhile does
    // not change which request is written.
    const bool yazildi = s.duzelt(secilenId, g);
    if (!yazildi) {
        // answered (or deleted) since it was chosen: the answer stands
        Dialogs::showMessage(QStringLiteral("Cevaplanmış İsteklerde Düzeltme Yapılamaz!"));
        // The inputs and Durum stay as they are, so the typed text is not lost.
        return;
    }
    girisleriTemizle();
    BtnGosterClick();
}

void TFIstek::dbgTVCellClick(int row)
{
    // A row without a table name does not enable the buttons.
    if (row < 0 || row >= mt()->rowCount() || mt()->value(row, QStringLiteral("TabloAdi")).toString().isEmpty())
        return;
    BtnDuzelt->setEnabled(true);
    BtnSil->setEnabled(true);
}

void TFIstek::BtnDuzeltClick()
{
    const int row = dbgTV->currentRow();
    if (row < 0 || row >= mt()->rowCount())
        return;
    // onayMetni({}) is the text of a request without an answer, so a different text in the list
    // means it was answered.
    if (mt()->value(row, QStringLiteral("Onay")).toString() != IstekService::onayMetni({})) {
        Dialogs::showMessage(QStringLiteral("Cevaplanmış İsteklerde Düzeltme Yapılamaz!"));
        girisleriTemizle();
        EdtAciklama->clear();
        return;
    }
    Durum = 1;
    secilenId = mt()->value(row, QStringLiteral("Id")).toLongLong();
    // findText gives -1 for a text that is not among the entries, which leaves the box without a
    // selection.
    cbTablo->setCurrentIndex(cbTablo->findText(mt()->value(row, QStringLiteral("TabloAdi")).toString()));
    EdtHNo->setText(mt()->value(row, QStringLiteral("HareketNo")).toString());
    cbIstek->setCurrentIndex(cbIstek->findText(mt()->value(row, QStringLiteral("Islem")).toString()));
    EdtAciklama->setPlainText(mt()->value(row, QStringLiteral("Aciklama")).toString());
}

void TFIstek::BtnSilClick()
{
    const int row = dbgTV->currentRow();
    if (row < 0 || row >= mt()->rowCount())
        return;
    const bool cevapli = mt()->value(row, QStringLiteral("Onay")).toString() != IstekService::onayMetni({});
    // sil is called only if the list shows no answer, and its refusal is reported the same way.
    if (cevapli || !IstekService(*Dm).sil(mt()->value(row, QStringLiteral("Id")).toLongLong())) {
        Dialogs::showMessage(QStringLiteral("Cevaplanmış İstekler Silinemez!"));
        BtnDuzelt->setEnabled(false);
        BtnSil->setEnabled(false);
        Durum = 0;
        return;
    }
    BtnDuzelt->setEnabled(false);
    BtnSil->setEnabled(false);
    // An edit in progress may have pointed at the deleted request, so it is ended with it.
    Durum = 0;
    BtnGosterClick();
}

void TFIstek::BtnYeniClick()
{
    girisleriTemizle();
    EdtAciklama->clear();
}

void TFIstek::EdtHNoPropertiesButtonClick()
{
    // The chosen table decides which search is offered, so the number cannot be looked up before a
    // table is chosen.
    const IstekTuru* tur = istekTuru(cbTablo->currentText());
    if (!tur) {
        Dialogs::showMessage(QStringLiteral("Tablo Seçiniz!"));
        cbTablo->setFocus();
        return;
    }
    const IstekSecimi s = istekSecimi(*Dm, *tur);
    // The search is identified by form and field name, here "FIstek.EdtHNo".
    const QString ad = objectName() + QLatin1Char('.') + EdtHNo->objectName();
    // The chosen value comes back in the data module's gvListeleReturn1, read only after a true
    // result; otherwise the field keeps its text.
    if (arabulKayitli(*Dm, ad, s.sql, s.sonuc, s.genislikler, EdtHNo->text()))
        EdtHNo->setText(Dm->gvListeleReturn1);
    EdtHNo->setFocus();
}

} // namespace talvo
