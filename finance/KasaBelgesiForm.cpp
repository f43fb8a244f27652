/*
 * Entry form shared by the cash receipt, cash payment and the two bank-transfer documents; the
 * KasaTuru given to the constructor supplies what differs between them. Header values live in the
 * edit controls and the lines in the memory table mt, which the grid shows; belge() gathers both
 * into a KasaBelgesi, and KasaBelgesiService does the checks, the writing and the deleting.
 * Account codes typed by hand are checked as they are entered, so a refusal shows before a save.
 * AutoEdit marks changes made by code: while it is set, the exit handlers, the line account check
 * and the line posting check stand aside. After a save the form reloads the document by its
 * number, and the desk and status used become defaults for the next new document.
 */
#include "finance/KasaBelgesiForm.h"

#include "core/Dm.h"
#include "finance/BelgeAlanlari.h"
#include "finance/BelgeDamgasi.h"
#include "finance/IslemKuruTanimla.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "platform/report/Report.h"
#include "shell/EvrakGirisi.h"
#include "shell/FormAraclari.h"
#include "shell/Onizleme.h"
#include "shell/Screens.h"
#include "shell/SerbestFaturaDurum.h"

#include <QAction>
#include <QCheckBox>
#include <QScopedValueRollback>
#include <QStyle>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <algorithm>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace talvo {

TFrmKasaBelgesi::TFrmKasaBelgesi(const KasaTuru& tur, QWidget* parent)
    : TFBaseHareket(parent), mt(new MemTable(this)), m_tur(tur)
{
    uyeKimligi(tur.sinif, tur.baslik, tur.formNo);

    auto* root = new QVBoxLayout(cxGroupBox2);
    auto* ust = new QWidget(cxGroupBox2);
    ust->setObjectName(QStringLiteral("PnlUst"));
    auto* g = new QGridLayout(ust);

    const auto elips = [this](QLineEdit* e, void (TFrmKasaBelgesi::*handler)()) { aramaDugmesi(e, [this, handler] { (this->*handler)(); }); };
    EdtKasaIslemNo = belgeEdit(ust, tur.noAlani, 1);
    elips(EdtKasaIslemNo, &TFrmKasaBelgesi::EdtNoButtonClick);
    EdtKasaNo = belgeEdit(ust, tur.kasaAlani, 1);
    // With this mask text() returns the two dots even when nothing is typed, so an emptiness test
    // on this control has to go through BosHesapNo, as EdtKasaNoExit does.
    EdtKasaNo->setInputMask(QStringLiteral("999.99.99999;_"));
    elips(EdtKasaNo, &TFrmKasaBelgesi::EdtKasaNoButtonClick);
    EdtKAsaUnvan = belgeEdit(ust, tur.kasaUnvanAlani, 1);
    EdtAciklama = belgeEdit(ust, "EdtAciklama");
    Tarih = tarihEdit(ust, "Tarih");
    DSaat = saatEdit(ust, "DSaat");
    CbParaBirimi = belgeListe(ust, tur.pbAlani, tur.paraBirimleri);
    CbTip = belgeListe(ust, "CbTip", tur.turler);
    EdtSatis = belgeEdit(ust, "EdtSatis");
    EdtSatis->hide();
    cb_Drm = belgeListe(ust, "cb_Drm", {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    BtnIslemKur = new QPushButton(QStringLiteral("İşlem Kuru"), ust);
    BtnIslemKur->setObjectName(QLatin1String(tur.islemKurButonu));
    setTag(BtnIslemKur, 1);   // usable in every mode
    CbSecenek = belgeListe(ust, "CbSecenek", {QStringLiteral("Standart"), QStringLiteral("Küçük")});
    setTag(CbSecenek, 2);
    CbSecenek->setVisible(tur.sablonKucuk != nullptr);   // the slip size of the cash members
    chbTransfer = new QCheckBox(QStringLiteral("Transfer"), ust);
    chbTransfer->setObjectName(QStringLiteral("chbTransfer"));
    EdtcariNo = belgeEdit(ust, "EdtcariNo");
    elips(EdtcariNo, &TFrmKasaBelgesi::EdtcariNoButtonClick);
    EdtcariUnvan = belgeEdit(ust, "EdtcariUnvan", 1);
    EdtcariNo->hide();
    EdtcariUnvan->hide();

    // The desk's label is built from the member's own word, giving "KasaNo" or "BankaNo", which is
    // why its row in the layout list below carries no label.
    baslikEtiketi(g, ust, QString::fromUtf8(tur.kasaAdi) + QStringLiteral("No"), 1, 0);
    basligiYerlestir(g, ust,
                     {{"HareketNo", EdtKasaIslemNo, 0, 0},
                      {nullptr, EdtKasaNo, 1, 1},
                      {nullptr, EdtKAsaUnvan, 1, 2, 2},
                      {"Açıklama", EdtAciklama, 2, 0, 3},
                      {"Tarih", Tarih, 0, 4},
                      {nullptr, DSaat, 0, 6},
                      {"ParaBirimi", CbParaBirimi, 1, 4},
                      {"Tip", CbTip, 2, 4},
                      {nullptr, EdtSatis, 2, 6},
                      {"Drm", cb_Drm, 0, 7},
                      {nullptr, BtnIslemKur, 1, 7},
                      {nullptr, CbSecenek, 1, 8},
                      {nullptr, chbTransfer, 2, 7},
                      {nullptr, EdtcariNo, 2, 8},
                      {nullptr, EdtcariUnvan, 2, 9}});
    if (tur.bakiyeEtiketleri) {
        // filled and shown by a caller that opens the receipt for a sale
        bakiyeEtiketleri = bakiyeEtiketleriYap(ust, "LbGBP");
        for (int i = 0; i < bakiyeEtiketleri.size(); ++i)
            g->addWidget(bakiyeEtiketleri.at(i), 3, i);
    }
    root->addWidget(ust);
    mt->addField(QStringLiteral("SiraNo"), QMetaType(QMetaType::Int));
    mt->addField(QStringLiteral("HesapNo"));
    mt->addField(QStringLiteral("HesapUnvan"));
    mt->addField(QStringLiteral("Aciklama"));
    mt->addField(QStringLiteral("Tutar"), QMetaType(QMetaType::Double), QStringLiteral("###,##0.00"));
    mt->addField(QStringLiteral("Karsiliksiz"));
    mt->addField(QStringLiteral("CariPB"));
    mt->addField(QStringLiteral("Link_CariHareketNo"));
    dbgTV = new GridView(cxGroupBox2, QStringLiteral("dbgTV"));
    dbgTV->addColumn(QStringLiteral("dbgTVSiraNo"), QStringLiteral("SiraNo"), QStringLiteral("No"), 40)->setReadOnly(true);
    dbgTV->addColumn(QStringLiteral("dbgTVHesapNo"), QStringLiteral("HesapNo"), QStringLiteral("HesapNo"), 120);
    dbgTV->addColumn(QStringLiteral("dbgTVHesapUnvan"), QStringLiteral("HesapUnvan"), QStringLiteral("Unvan"), 220)
        ->setReadOnly(true);
    dbgTV->addColumn(QStringLiteral("dbgTVAciklama"), QStringLiteral("Aciklama"), QStringLiteral("Açıklama"), 220);
    tutarSutunu(dbgTV->addColumn(QStringLiteral("dbgTVTutar"), QStringLiteral("Tutar"), QStringLiteral("Tutar"), 100));
    dbgTV->addColumn(QStringLiteral("dbgTVKarsiliksiz"), QStringLiteral("Karsiliksiz"), QStringLiteral("Tür"), 90)
        ->setPickList(tur.satirTurleri);
    dbgTV->addColumn(QStringLiteral("dbgTVCariPB"), QStringLiteral("CariPB"), QStringLiteral("Cari PB"), 60)
        ->setPickList(paraBirimleri());
    dbgTV->addColumn(QStringLiteral("dbgTVLink_CariHareketNo"), QStringLiteral("Link_CariHareketNo"),
                     QStringLiteral("Link"), 50)
        ->setVisible(false);
    dbgTV->setTable(mt);
    // Values of a fresh line, taken from the header at the moment the line is inserted; a later
    // change of the header text does not pass through here. With SonSiraNo at 3 the new line gets
    // number 4. Under AutoEdit the line starts empty because code fills it.
    dbgTV->setNewRowDefaults([this] {
        if (AutoEdit)
            return QVariantMap{};
        return QVariantMap{{QStringLiteral("SiraNo"), SonSiraNo + 1},
                           {QStringLiteral("Aciklama"), EdtAciklama->text()},
                           {QStringLiteral("Tutar"), 0.0},
                           {QStringLiteral("CariPB"), CbParaBirimi->currentText()},
                           {QStringLiteral("Link_CariHareketNo"), QStringLiteral("0")}};
    });
    dbgTV->setRowPoster([this](int row) { return satirKaydet(row); });
    root->addWidget(dbgTV, 1);

    const int hesapAlani = mt->fieldIndex(QStringLiteral("HesapNo"));
    // Fires for typed codes and for codes set by code, as the account preset in FormShow relies
    // on. The AutoEdit test also stops satirHesapDegisti from calling itself when it clears a
    // refused code.
    connectGuarded(mt, &MemTable::valueChanged, this, [this, hesapAlani](int row, int field) {
        if (field == hesapAlani && !AutoEdit)
            satirHesapDegisti(row);
    });
    connectGuarded(BtnVazgec, &QToolButton::clicked, this, [this] { BtnVazgecClick(); });
    connectGuarded(BtnCikis, &QToolButton::clicked, this, [this] { BtnCikisClick(); });
    connectGuarded(BtnEvrakEkle, &QToolButton::clicked, this, [this] { BtnEvrakEkleClick(); });
    connectGuarded(btn1, &QToolButton::clicked, this, [this] { btn1Click(); });
    if (makbuzTuru(QString::fromLatin1(tur.sinif))) {
        // the cash receipt's entry carries a trailing blank
        pmYazdir = makbuzMenusu(
            this, BtnYazdir, tur.sablonKucuk ? QStringLiteral("Matbu ") : QStringLiteral("Matbu"),
            [this] { BtnYazdirClick(); }, [this] { Matbu1Click(); }, [this] { Serbest1Click(); });
    }
    connectGuarded(BtnIslemKur, &QPushButton::clicked, this, [this] { BtnIslemKurClick(); });
    connectGuarded(chbTransfer, &QCheckBox::toggled, this, [this] { chbTransferClick(); });
    // currentIndexChanged also fires when code sets the kind, so the sale number box follows
    // presets and loaded documents, not just the user's choice.
    connectGuarded(CbTip, &QComboBox::currentIndexChanged, this, [this] { CbTipChange(); });
    connectGuarded(EdtKasaNo, &QLineEdit::editingFinished, this, [this] { EdtKasaNoExit(); });
    connectGuarded(EdtcariNo, &QLineEdit::editingFinished, this, [this] { EdtcariNoExit(); });
    connectGuarded(EdtKasaIslemNo, &QLineEdit::editingFinished, this, [this] { EdtNoExit(); });
    connectGuarded(Tarih, &QLineEdit::editingFinished, this, [this] { TarihExit(); });
    // activated fires for a choice by the user and not for setCurrentIndex or setCurrentText, so
    // the currency set while a document is prepared does not run this handler.
    connectGuarded(CbParaBirimi, &QComboBox::activated, this, [this] { ParaBirimiKapandi(); });
    // A double click opens the account lookup just on the account column; on other columns it does
    // nothing here.
    connectGuarded(dbgTV, &GridView::rowDoubleClicked, this, [this](int) {
        const GridColumn* c = dbgTV->currentColumn();
        if (c && c->fieldName() == QLatin1String("HesapNo"))
            dbgTVHesapNoPropertiesButtonClick();
    });
    gezinmeyiBagla([this](int yon) { Gez(yon); });
    izgaraDuzeni(dbgTV, QString::fromLatin1(m_tur.gridBolumu));
}

TFrmKasaBelgesi::~TFrmKasaBelgesi()
{
    // The table belongs to the form and the grid to the group box, and both are deleted later by
    // their parents. Detaching first means the grid holds no table by then, whichever of the two
    // goes first.
    dbgTV->setTable(nullptr);
}

QString TFrmKasaBelgesi::formsIni() const
{
    return formsIniPath();
}

// Shows the form and applies the presets. A preset document number wins over a preset account: the
// first loads a saved document, the second starts a new one with a single line, and with neither
// the form stays as the base class left it.
void TFrmKasaBelgesi::FormShow()
{
    TFBaseHareket::FormShow();
    Screens::setInstance(QString::fromLatin1(m_tur.sinif), this);
    if (Dm) {
        izgaraDuzenleriniOku();
        const IniFile ini(formsIni());
        const QString secenek = ini.readString(QString::fromLatin1(m_tur.bolum), QStringLiteral("Secenek"));
        // The stored size is forced into the two list positions: a missing or unreadable value
        // gives 0 and a value such as 7 gives 1.
        CbSecenek->setCurrentIndex(secenek.isEmpty() ? 0 : qBound(0, secenek.toInt(), 1));
        islemKurlariniYaz(Dm->KurSatisUsd, Dm->KurSatisEur, Dm->KurSatisGbp);
    }
    onAyar = ozelliklerleTamamla(onAyar, *this);
    const KasaOnAyar a = onAyar;
    if (!a.DefaultHareketNo.isEmpty()) {
        sessizEkle(AutoEdit);
        EdtKasaIslemNo->setText(a.DefaultHareketNo.trimmed());
        EdtNoExit();
    } else if (!a.DefaultCariNo.isEmpty()) {
        // When the add does not start, the presets must not be applied, since they would be
        // written into a form that is not in entry mode.
        if (!ekleBaslat())
            return;
        // the list's own text, blank when it lacks the currency
        CbParaBirimi->setCurrentIndex(CbParaBirimi->findText(a.DefaultPB.trimmed()));
        // The writes below address row 0, so a line must exist; one left by the start of the add
        // is used instead of adding a second.
        if (mt->rowCount() == 0)
            dbgTV->insertRow();
        mt->setValue(0, QStringLiteral("HesapNo"), a.DefaultCariNo);   // the account check runs
        // The name comes from the customer and supplier list first and from the chart of accounts
        // when the list has none.
        QString unvan = Dm->GetCariUnvanList(a.DefaultCariNo);
        if (unvan.isEmpty())
            unvan = Dm->GetTumHesapPlani(a.DefaultCariNo);
        mt->setValue(0, QStringLiteral("HesapUnvan"), unvan);
        // Replaces the currency the account check has just put on the line. With pbSatiraDefault
        // and a preset of "USD" the line gets "USD"; without it the account's own currency counts.
        // Either way an empty result falls back to the header currency.
        QString pb = m_tur.pbSatiraDefault ? a.DefaultPB.trimmed() : hesapPb(a.DefaultCariNo);
        if (pb.isEmpty())
            pb = CbParaBirimi->currentText();
        mt->setValue(0, QStringLiteral("CariPB"), pb);
        satisaBagla(CbTip, EdtSatis, a, m_tur.satisaDair);
        islemKurlariniYaz(Dm->KurSatisUsd, Dm->KurSatisEur, Dm->KurSatisGbp);
    }
}

void TFrmKasaBelgesi::FormClose()
{
    TFBaseHareket::FormClose();
    // Another form of the same class may have registered itself since; its entry must survive the
    // closing of this one.
    if (Screens::instance(QString::fromLatin1(m_tur.sinif)) == this)
        Screens::setInstance(QString::fromLatin1(m_tur.sinif), nullptr);
    if (!Dm)
        return;
    guarded([this] {
        IniFile ini(formsIni());
        // An empty selection has index -1 and is stored as 0, the standard size.
        ini.writeInteger(QString::fromLatin1(m_tur.bolum), QStringLiteral("Secenek"), qMax(0, CbSecenek->currentIndex()));
    });
}

void TFrmKasaBelgesi::satirlariBosalt()
{
    // the grid forgets a line it was entering before its table is emptied under it
    const QScopedValueRollback s(AutoEdit, true);
    // AutoEdit makes satirKaydet accept any line, so a half-entered one without an account raises
    // no message here; it is then cleared with the rest.
    dbgTV->postRow();
    mt->clear();
}

void TFrmKasaBelgesi::BtnEkleClick()
{
    satirlariBosalt();
    // The chosen slip size is carried across the mode change and put back afterwards; an empty
    // selection becomes the first entry.
    const int secenek = CbSecenek->currentIndex();
    durumaGec(QStringLiteral("Ekle"));
    CbSecenek->setCurrentIndex(qMax(0, secenek));
    EdtKAsaUnvan->setReadOnly(true);
    EdtcariUnvan->setReadOnly(true);
    KayitForm = m_tur.formNo;
    // Nothing of the document shown before may reach the new one: a leftover change number, GUID,
    // voucher link or transfer number would tie the new entry to the old record.
    DegisiklikNo = 0;
    GuidStr.clear();
    Link_OnMhsFisNo.clear();
    OncekiCariHareket.clear();
    TransferFis = TransferCari = 0;

    // This number is for display and for the default description; the service assigns the
    // document's number when it is saved.
    const QString no = Dm->HareketNoOku(QString::fromLatin1(m_tur.sayac));
    EdtKasaIslemNo->setText(no);
    EdtAciklama->setText(no + QString::fromUtf8(m_tur.aciklamaEki));
    Tarih->setText(TDm::GetSqlDate().toString(kBelgeTarihBicimi));
    // The seconds are added as ":00" because belge() reads the time with the pattern HH:mm:ss and
    // a text without them would not convert.
    DSaat->setText(TDm::GetSqlTime().toString(QStringLiteral("HH:mm")) + QStringLiteral(":00"));
    CbParaBirimi->setCurrentText(QStringLiteral("TL"));
    cb_Drm->setCurrentIndex(cb_Drm->findText(QString::fromLatin1(m_tur.finansDrm)));
    CbTip->setCurrentIndex(0);
    EdtSatis->hide();
    islemKurlariniYaz(Dm->KurSatisUsd, Dm->KurSatisEur, Dm->KurSatisGbp);
    SonSiraNo = 0;
    chbTransfer->setChecked(false);
    // Called directly because toggled is not emitted when the box was already unticked, and the
    // transfer boxes must be hidden in that case too.
    chbTransferClick();

    dbgTV->setFocus();
    // Must come after the description, the currency and SonSiraNo are set, because the new line
    // copies them: it gets number 1, the default description and "TL".
    dbgTV->insertRow();

    const QString bolum = QString::fromLatin1(m_tur.bolum);
    const IniFile ini(formsIni());
    EdtKasaNo->setText(ini.readString(bolum, QString::fromUtf8(m_tur.kasaAdi) + QStringLiteral("No")));
    // The remembered desk may no longer be open to this user. On a refusal the focus is already
    // back on the desk, and the status keeps the value set above.
    if (!EdtKasaNoExit())
        return;
    // The remembered status is taken just when FinansDrm is 0; otherwise the member's own
    // finansDrm set above stands. A text missing from the list leaves the box blank.
    if (Dm->FinansDrm == 0)
        cb_Drm->setCurrentIndex(cb_Drm->findText(ini.readString(bolum, QStringLiteral("Drm"))));
    // the general invoice form asks for status "3" while its box is ticked
    if (auto* f = dynamic_cast<SerbestFaturaDurum*>(Screens::instance(QStringLiteral("TFrmSerbestFatura"))))
        if (f->drm3Isaretli())
            cb_Drm->setCurrentIndex(2);
}

// Checks the desk when its box is left. True means there is nothing to object to, which includes
// an empty box and changes made by code; false means the desk was refused, its name cleared and
// the focus put back.
bool TFrmKasaBelgesi::EdtKasaNoExit()
{
    if (AutoEdit || !Dm)
        return true;
    const QString kasa = EdtKasaNo->text().trimmed();
    if (TDm::BosHesapNo(kasa))
        return true;
    KasaBelgesiService servis(*Dm, m_tur);
    if (servis.kasaYetkili(kasa)) {
        EdtKAsaUnvan->setText(Dm->GetHesapPlani(kasa));
        return true;
    }
    Dialogs::showMessage(servis.kasaYetkiMesaji(kasa));
    EdtKAsaUnvan->clear();
    EdtKasaNo->setFocus();
    return false;
}

void TFrmKasaBelgesi::chbTransferClick()
{
    const bool on = chbTransfer->isChecked();
    EdtcariNo->setVisible(on);
    EdtcariUnvan->setVisible(on);
}

// Checks the transfer account when its box is left, while the form is in an entry mode. The code
// must exist in the chart and be within the user's rights; both failures give the same message, so
// the user does not learn which one applied.
bool TFrmKasaBelgesi::EdtcariNoExit()
{
    if (AutoEdit || !Dm || !modIcinde())
        return true;
    const QString cari = EdtcariNo->text().trimmed();
    if (cari.isEmpty())
        return true;
    // a code typed by hand is taken only within the user's rights
    if (Dm->GetTumHesapPlani(cari).isEmpty() || !KasaBelgesiService(*Dm, m_tur).hesapYetkili(cari)) {
        EdtcariUnvan->clear();
        Dialogs::showMessage(QStringLiteral("Girilen Kod Geçerli Değil!"));
        EdtcariNo->setFocus();
        return false;
    }
    QString unvan = Dm->GetCariUnvanList(cari);
    if (unvan.isEmpty())
        unvan = Dm->GetTumHesapPlani(cari);
    EdtcariUnvan->setText(unvan);
    return true;
}

void TFrmKasaBelgesi::CbTipChange()
{
    // The sale number belongs to the second kind in the member's list, so its box is shown for
    // position 1 alone.
    EdtSatis->setVisible(CbTip->currentIndex() == 1);
}

// Default currency of a customer or supplier account, that is a code starting with M or S. Other
// accounts, such as "100.01.00001", give an empty text and the callers fall back to the header
// currency.
QString TFrmKasaBelgesi::hesapPb(const QString& hesap) const
{
    return KasaBelgesiService::cariSatiri(hesap) ? Dm->GetCariDefaultPBList(hesap).trimmed() : QString();
}

// Completes a line after its account changed: name, amount, balance kind and currency. An unknown
// code or one outside the user's rights is wiped together with the name, and satirKaydet then
// refuses the line because its name is empty. An emptied account clears the name without a
// message.
void TFrmKasaBelgesi::satirHesapDegisti(int row)
{
    const QScopedValueRollback s(AutoEdit, true);
    const QString hesap = mt->value(row, QStringLiteral("HesapNo")).toString().trimmed();
    QString unvan = hesap.isEmpty() ? QString() : Dm->GetTumHesapPlani(hesap);
    // a code typed by hand is taken only within the user's rights
    if (!unvan.isEmpty() && !KasaBelgesiService(*Dm, m_tur).hesapYetkili(hesap))
        unvan.clear();
    mt->setValue(row, QStringLiteral("HesapUnvan"), unvan);
    if (unvan.isEmpty()) {
        if (!hesap.isEmpty()) {
            mt->setValue(row, QStringLiteral("HesapNo"), QString());
            Dialogs::showMessage(QStringLiteral("Girilen Kod Geçerli Değil!"));
        }
        return;
    }
    // Members with tutarSifirla drop the amount at each change of account; the others keep what
    // was typed and just replace a missing amount with 0.
    if (m_tur.tutarSifirla || mt->value(row, QStringLiteral("Tutar")).isNull())
        mt->setValue(row, QStringLiteral("Tutar"), 0.0);
    mt->setValue(row, QStringLiteral("Karsiliksiz"), m_tur.satirTurleri.first());
    QString pb = m_tur.cariPbHesaptan ? hesapPb(hesap) : QString();
    if (pb.isEmpty())
        pb = CbParaBirimi->currentText();
    mt->setValue(row, QStringLiteral("CariPB"), pb);
}

bool TFrmKasaBelgesi::satirKaydet(int row)
{
    if (AutoEdit)
        return true;
    // The name stands for a checked account: satirHesapDegisti fills it when the code is accepted
    // and clears it when it is not.
    if (mt->value(row, QStringLiteral("HesapUnvan")).toString().isEmpty()) {
        Dialogs::showMessage(QString::fromUtf8(m_tur.satirMesaji));
        return false;
    }
    SonSiraNo = qMax(SonSiraNo, mt->value(row, QStringLiteral("SiraNo")).toInt());
    return true;
}

// Collects the document from the controls and the line table without checking it; a number that
// does not convert becomes 0. A line still being entered in the grid is missing until it is
// posted, so a save has to call postRow first.
KasaBelgesi TFrmKasaBelgesi::belge() const
{
    KasaBelgesi b;
    b.hareketNo = EdtKasaIslemNo->text().trimmed().toLongLong();
    damgayiYaz(*this, b);
    b.kasaNo = EdtKasaNo->text();
    b.tarihMetni = Tarih->text();
    b.saatMetni = DSaat->text();
    // A text that does not match the pattern gives an invalid date or time. The typed texts travel
    // along so that the service can name them in its message.
    b.tarih = QDate::fromString(b.tarihMetni, kBelgeTarihBicimi);
    b.saat = QTime::fromString(b.saatMetni, QStringLiteral("HH:mm:ss"));
    b.paraBirimi = CbParaBirimi->currentText();
    b.aciklama = EdtAciklama->text();
    b.ht = CbTip->currentIndex();
    b.satisNo = EdtSatis->text();
    b.drm = cb_Drm->currentText();
    islemKurlari(b.kurUsd, b.kurEur, b.kurGbp);
    b.transfer = chbTransfer->isChecked();
    b.cariNo = EdtcariNo->text().trimmed();
    b.transferFis = TransferFis;
    b.transferCari = TransferCari;
    for (int r = 0; r < mt->rowCount(); ++r) {
        KasaSatiri s;
        s.siraNo = mt->value(r, QStringLiteral("SiraNo")).toInt();
        s.hesapNo = mt->value(r, QStringLiteral("HesapNo")).toString();
        s.hesapUnvan = mt->value(r, QStringLiteral("HesapUnvan")).toString();
        s.aciklama = mt->value(r, QStringLiteral("Aciklama")).toString();
        s.tutar = mt->value(r, QStringLiteral("Tutar")).toDouble();
        s.karsiliksiz = mt->value(r, QStringLiteral("Karsiliksiz")).toString();
        s.cariPb = mt->value(r, QStringLiteral("CariPB")).toString();
        b.satirlar << s;
    }
    return b;
}

// Starts a change of the shown document. The refusals come before the mode change, so a refused
// document stays in browsing mode with its controls untouched.
void TFrmKasaBelgesi::BtnDegistirClick()
{
    if (glbDurum != Gozat)
        return;
    const QString baska = KasaBelgesiService(*Dm, m_tur).yazanBaskaMesaji(belge(), QStringLiteral("değiştirilemez"));
    if (!baska.isEmpty()) {
        Dialogs::showMessage(baska);
        return;
    }
    const QDate tarih = QDate::fromString(Tarih->text(), kBelgeTarihBicimi);
    // The limit counts days in both directions: with 30, a document dated 29 days ago may be
    // changed and one dated 30 days ago, or 30 days ahead, may not. A limit of 0 turns the check
    // off.
    if (Dm->FlgEntegreGun != 0 && tarih.isValid() && qAbs(tarih.daysTo(TDm::GetSqlDate())) >= Dm->FlgEntegreGun) {
        Dialogs::showMessage(QStringLiteral("Entegre Tarihi Geçmiş Kayıtlarda Değişiklik Yapılamaz!"));
        return;
    }
    const int secenek = CbSecenek->currentIndex();
    durumaGec(QStringLiteral("Degistir"));
    CbSecenek->setCurrentIndex(qMax(0, secenek));
    EdtKasaIslemNo->setReadOnly(true);   // the loaded document is the one changed
    EdtKAsaUnvan->setReadOnly(true);
    EdtcariUnvan->setReadOnly(true);
    Dm->ReConn_to_DB();
    // A changed document takes the current time in place of its stored one, while its date stays.
    DSaat->setText(TDm::GetSqlTime().toString(QStringLiteral("HH:mm")) + QStringLiteral(":00"));
}

void TFrmKasaBelgesi::BtnKaydetClick()
{
    if (!kaydedilebilir())
        return;
    // Remembered before the base handler and the save run, because the service needs to know
    // whether this was an add even if the mode moves on.
    const bool yeni = glbDurum == Ekle;
    TFBaseHareket::BtnKaydetClick();
    if (yeni)
        Dm->ReConn_to_DB();
    // Brings the line being entered into the table, where belge() reads it; a line without an
    // accepted account stops the save here.
    if (!dbgTV->postRow())
        return;
    KasaBelgesi b = belge();
    // On a failure the handler ends with the entries still on screen. kaydet takes b by reference,
    // and the reload below uses the number held in b, not the one first shown in the box.
    if (!kasaKaydi(*this, [&] { KasaBelgesiService(*Dm, m_tur).kaydet(b, yeni); }))
        return;
    // the document is committed: only the reload and the settings are left
    kayitSonrasiOku(b.hareketNo, [&] {
        sessizEkle(AutoEdit);
        KayitOku(b.hareketNo);
    });
    // Written just after a successful save, so a refused desk or status never becomes the default
    // that BtnEkleClick reads back.
    IniFile ini(formsIni());
    const QString bolum = QString::fromLatin1(m_tur.bolum);
    ini.writeString(bolum, QString::fromUtf8(m_tur.kasaAdi) + QStringLiteral("No"), b.kasaNo);
    ini.writeString(bolum, QStringLiteral("Drm"), b.drm);
}

void TFrmKasaBelgesi::BtnVazgecClick()
{
    bosalt();
}

void TFrmKasaBelgesi::BtnSilClick()
{
    if (!silinebilir())
        return;
    KasaBelgesiService servis(*Dm, m_tur);
    const QString baska = servis.yazanBaskaMesaji(belge(), QStringLiteral("silinemez"));
    if (!baska.isEmpty()) {
        Dialogs::showMessage(baska);
        return;
    }
    if (Dialogs::messageDlg(QStringLiteral("Kayıtı Silmek İstediğinize Emin misiniz?"), DlgType::Confirmation,
                            {DlgButton::Yes, DlgButton::No}, QStringLiteral("Uyarı Mesajı")) != DlgButton::Yes)
        return;
    QList<int> kalan;
    // The change number loaded with the document goes along, so the service can refuse the delete
    // when someone else has changed the record meanwhile. A failed delete leaves the document on
    // screen.
    if (!kayitYap([&] { kalan = servis.sil(EdtKasaIslemNo->text().trimmed().toLongLong(), DegisiklikNo); }))
        return;
    // The delete is already committed at this point; the message appears once for each line whose
    // ledger row was still found.
    for (int i = 0; i < kalan.size(); ++i)
        Dialogs::showMessage(QString::fromUtf8(m_tur.silmeMesaji));
    bosalt();
}

void TFrmKasaBelgesi::BtnIslemKurClick()
{
    TFIslemKuruTanimla::ac(QString::fromLatin1(m_tur.kurTipi), this, this);
}

void TFrmKasaBelgesi::BtnEvrakEkleClick()
{
    if (glbDurum != Gozat)
        return;
    evrakGirisiAc(this, EdtKasaIslemNo->text(), QString::fromLatin1(m_tur.evrakTipi), QString::fromLatin1(m_tur.bolum));
}

void TFrmKasaBelgesi::btn1Click()
{
    const bool kucuk = CbSecenek->currentIndex() > 0;
    // Members with a receipt design open that designer; the rest edit a print template by name.
    if (const MakbuzTuru* m = makbuzTuru(QString::fromLatin1(m_tur.sinif))) {
        makbuzTasarimAc(*Dm, *m, kucuk, this);
        return;
    }
    // The small template is used when the small size is chosen and the member has one; a member
    // with a single size gets the standard template in both cases.
    const QString ad = QString::fromLatin1(!kucuk || !m_tur.sablonKucuk ? m_tur.sablon : m_tur.sablonKucuk);
    TFOnizleme::sablonuDuzenle(ad, this);
}

// Gathers the print data from the controls and the line table, not from the database, so what is
// printed is what the screen shows.
MakbuzVerisi TFrmKasaBelgesi::makbuzVerisi() const
{
    MakbuzVerisi v = makbuzBasi(EdtKasaIslemNo, Tarih, CbParaBirimi, cb_Drm, *this);
    v.kasaNo = EdtKasaNo->text().trimmed();
    v.aciklama = EdtAciklama->text();
    v.kucuk = CbSecenek->currentIndex() > 0;
    v.basliklar = {EdtKAsaUnvan->text()};
    // the grid's order: by line number
    QList<int> sira;
    for (int r = 0; r < mt->rowCount(); ++r)
        sira << r;
    // Row positions are sorted, not the table itself, so the grid is left alone. Rows numbered 3,
    // 1, 2 are printed in the positions 1, 2, 0, and rows with equal numbers keep their table
    // order.
    std::stable_sort(sira.begin(), sira.end(), [this](int a, int b) {
        return mt->value(a, QStringLiteral("SiraNo")).toInt() < mt->value(b, QStringLiteral("SiraNo")).toInt();
    });
    for (int r : sira)
        v.satirlar.append({mt->value(r, QStringLiteral("HesapNo")).toString().trimmed(),
                           mt->value(r, QStringLiteral("HesapUnvan")).toString(),
                           mt->value(r, QStringLiteral("CariPB")).toString().trimmed(),
                           mt->value(r, QStringLiteral("Tutar")).toDouble(), QDate()});
    return v;
}

void TFrmKasaBelgesi::BtnYazdirClick()
{
    const MakbuzTuru* m = makbuzTuru(QString::fromLatin1(m_tur.sinif));
    // This print is limited to browsing mode, where a document is shown and not being entered.
    if (!m || glbDurum != Gozat)
        return;
    makbuzYazdir(*Dm, *m, makbuzVerisi(), true, this);
}

void TFrmKasaBelgesi::Matbu1Click()
{
    BtnYazdirClick();
}

void TFrmKasaBelgesi::Serbest1Click()
{
    const MakbuzTuru* m = makbuzTuru(QString::fromLatin1(m_tur.sinif));
    // A receipt kind with serbestHerModda may also be printed during entry; the output then
    // carries values that are not saved yet.
    if (!m || (glbDurum != Gozat && !m->serbestHerModda))
        return;
    makbuzYazdir(*Dm, *m, makbuzVerisi(), false, this);
}

void TFrmKasaBelgesi::BtnCikisClick()
{
    close();
}

void registerKasaScreens()
{
    // The lambda keeps a pointer and runs much later, when a screen is opened, so the four
    // KasaTuru objects must live as long as the registry.
    for (const KasaTuru* t : {&kasaTahsil(), &kasaTediye(), &havaleTahsil(), &havaleTediye()})
        Screens::add(QString::fromLatin1(t->sinif), [t](QWidget* parent) { return new TFrmKasaBelgesi(*t, parent); });
}

} // namespace talvo
