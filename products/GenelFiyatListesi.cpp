/*
 * Edits one price list across all products, with its rows held in a MemTable that the grid, the
 * pricing dialog and the save share. ListeYukle fills it: a number with a stored header brings
 * that list's rows, and an unknown number brings candidate rows and stays in mode Ekle. After a
 * load or a save, m_yuklenen and m_ilk keep the list number and a copy of the rows, which the next
 * save hands to the service as its base. Service calls run through calistir, which returns false
 * on refusal. Long runs take their callback from ilerleme() and must end with ilerlemeBitti().
 */
#include "products/GenelFiyatListesi.h"

#include "core/Arabul.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "products/FiyatListesiFiyatla.h"
#include "products/NitelikOrtak.h"
#include "shell/FormAraclari.h"
#include "shell/TercihlerService.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace talvo {

namespace {

// Points to the instance constructed last. Closing or destroying a form resets it only if it still
// points to that form.
TFrmGenelFiyatListesi* s_acik = nullptr;

QLineEdit* maskeli(QWidget* parent, const char* ad, const QString& maske)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(ad));
    e->setInputMask(maske);
    return e;
}

// A date mask with no digit typed is blank; a partly typed one does not convert.
QDate maskeTarih(const QLineEdit* e)
{
    // With an input mask text() drops the blanks but keeps the separators, so an untouched date
    // reads ".." and isEmpty() would not recognise it. Looking for a digit does.
    if (!e->text().contains(QRegularExpression(QStringLiteral("\\d"))))
        return {};
    return fmt::strToDate(e->text());
}

} // namespace

TFrmGenelFiyatListesi* TFrmGenelFiyatListesi::acik()
{
    return s_acik;
}

TFrmGenelFiyatListesi::TFrmGenelFiyatListesi(QWidget* parent) : TFBaseHareket(parent), m_servis(*Dm)
{
    setObjectName(QStringLiteral("FrmGenelFiyatListesi"));
    setWindowTitle(QStringLiteral("GENEL FIYAT LISTESI"));
    Tag = 230410;
    BtnEvrakEkle->hide();
    s_acik = this;

    mt = new MemTable(this);
    // The table gets its fields before the grid is bound to it below.
    FiyatListesiService::tabloKur(*mt);

    auto* v = new QVBoxLayout(cxGroupBox2);
    auto* ust = new QGridLayout;
    v->addLayout(ust);
    const auto etiket = [this](const char* ad, const QString& text) {
        auto* l = new QLabel(text, cxGroupBox2);
        l->setObjectName(QString::fromLatin1(ad));
        return l;
    };

    EdtListeNo = new QLineEdit(cxGroupBox2);
    EdtListeNo->setObjectName(QStringLiteral("EdtListeNo"));
    setTag(EdtListeNo, 1);
    // The filter turns leaving this field into a load, see eventFilter.
    EdtListeNo->installEventFilter(this);
    EdtListeNoButton = new QToolButton(cxGroupBox2);
    EdtListeNoButton->setObjectName(QStringLiteral("EdtListeNoButton"));
    EdtListeNoButton->setText(QStringLiteral("..."));
    setTag(EdtListeNoButton, 1);
    auto* noSatir = new QHBoxLayout;
    noSatir->addWidget(EdtListeNo, 1);
    noSatir->addWidget(EdtListeNoButton);
    ust->addWidget(etiket("lblListeNo", QStringLiteral("ListeNo")), 0, 0);
    ust->addLayout(noSatir, 0, 1);

    DTarih = maskeli(cxGroupBox2, "DTarih", QStringLiteral("99.99.9999;_"));
    setTag(DTarih, 1);
    DSaat = maskeli(cxGroupBox2, "DSaat", QStringLiteral("99:99:99;_"));
    setTag(DSaat, 1);
    ust->addWidget(etiket("lblTarih", QStringLiteral("Tarih")), 0, 2);
    ust->addWidget(DTarih, 0, 3);
    ust->addWidget(etiket("lblSaat", QStringLiteral("Saat")), 0, 4);
    ust->addWidget(DSaat, 0, 5);

    DBasTarih = maskeli(cxGroupBox2, "DBasTarih", QStringLiteral("99.99.9999;_"));
    DBitTarih = maskeli(cxGroupBox2, "DBitTarih", QStringLiteral("99.99.9999;_"));
    ust->addWidget(etiket("lblBasTarih", QStringLiteral("Baş.Tarih")), 1, 2);
    ust->addWidget(DBasTarih, 1, 3);
    ust->addWidget(etiket("lblBitTarih", QStringLiteral("Bit.Tarih")), 1, 4);
    ust->addWidget(DBitTarih, 1, 5);

    chb_ParaBirimi = new QComboBox(cxGroupBox2);
    chb_ParaBirimi->setObjectName(QStringLiteral("chb_ParaBirimi"));
    chb_ParaBirimi->addItems({QString(), QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR"),
                              QStringLiteral("GBP")});
    ust->addWidget(etiket("lblParaBirimi", QStringLiteral("Para Birimi")), 1, 0);
    ust->addWidget(chb_ParaBirimi, 1, 1);

    EdtAciklama = new QPlainTextEdit(cxGroupBox2);
    EdtAciklama->setObjectName(QStringLiteral("EdtAciklama"));
    EdtAciklama->setMaximumHeight(48);
    ust->addWidget(etiket("lblAciklama", QStringLiteral("Açıklama")), 2, 0);
    ust->addWidget(EdtAciklama, 2, 1, 1, 5);

    chbModelGrup = new QCheckBox(QStringLiteral("Modele Göre Grupla"), cxGroupBox2);
    chbModelGrup->setObjectName(QStringLiteral("chbModelGrup"));
    setTag(chbModelGrup, 2);
    BtnFiyatla = new QToolButton(cxGroupBox2);
    BtnFiyatla->setObjectName(QStringLiteral("BtnFiyatla"));
    BtnFiyatla->setText(QStringLiteral("Fiyatla"));
    pb = new QProgressBar(cxGroupBox2);
    pb->setObjectName(QStringLiteral("pb"));
    pb->setValue(0);
    BtnIptal = new QToolButton(cxGroupBox2);
    BtnIptal->setObjectName(QStringLiteral("BtnIptal"));
    BtnIptal->setText(QStringLiteral("İptal"));
    setTag(BtnIptal, 1);
    // Shown only between ilerleme() and ilerlemeBitti().
    BtnIptal->hide();
    auto* arac = new QHBoxLayout;
    arac->addWidget(chbModelGrup);
    arac->addWidget(BtnFiyatla);
    arac->addWidget(pb, 1);
    arac->addWidget(BtnIptal);
    v->addLayout(arac);

    dbgTV = new GridView(cxGroupBox2, QStringLiteral("dbgTV"));
    dbgTV->setTable(mt);
    // Code and title come from the product, so they are locked. The price and Ok columns added
    // below are not.
    dbgTV->addColumn(QStringLiteral("dbgTVKod"), QStringLiteral("Kod"), QStringLiteral("Kod"), 120)->setReadOnly(true);
    dbgTV->addColumn(QStringLiteral("dbgTVUnvan"), QStringLiteral("Unvan"), QStringLiteral("Ünvan"), 200)->setReadOnly(true);
    for (const QString& a : FiyatListesiService::fiyatAlanlari())
        dbgTV->addColumn(QStringLiteral("dbgTV") + a, a, a, 80);
    for (int i = 1; i <= 5; ++i)
        dbgTV->addColumn(QStringLiteral("dbgTVOk%1").arg(i), QStringLiteral("Ok%1").arg(i),
                         QStringLiteral("Özel Kod %1").arg(i), 80);
    v->addWidget(dbgTV, 1);

    connectGuarded(BtnVazgec, &QToolButton::clicked, this, [this] { BtnVazgecClick(); });
    connectGuarded(BtnCikis, &QToolButton::clicked, this, [this] { BtnCikisClick(); });
    connectGuarded(BtnFiyatla, &QToolButton::clicked, this, [this] { BtnFiyatlaClick(); });
    connectGuarded(BtnIptal, &QToolButton::clicked, this, [this] { iptalEt(); });
    connectGuarded(EdtListeNoButton, &QToolButton::clicked, this, [this] { EdtListeNoButtonClick(); });
    // The navigation hands over a plain int, which must use the numbering of Yon because it is
    // cast without a check.
    gezinmeyiBagla([this](int yon) { Gez(static_cast<Yon>(yon)); });
    izgaraDuzeni(dbgTV, QStringLiteral("GenelFiyatListesi"));
}

TFrmGenelFiyatListesi::~TFrmGenelFiyatListesi()
{
    // A form opened later may already have taken the pointer, and it must keep it.
    if (s_acik == this)
        s_acik = nullptr;
    // The field is a child widget and is destroyed only after this body, by the base classes. Its
    // last events must not reach a form that is already partly gone.
    EdtListeNo->removeEventFilter(this);
}

void TFrmGenelFiyatListesi::FormShow()
{
    TFBaseHareket::FormShow();
    izgaraDuzenleriniOku();
    // Trimming first makes this repeatable: "Tarih" becomes "  Tarih", and a second show gives the
    // same text instead of four blanks.
    for (QLabel* l : cxGroupBox2->findChildren<QLabel*>()) {
        l->setText(QStringLiteral("  ") + l->text().trimmed());
        QFont f = l->font();
        f.setBold(false);
        l->setFont(f);
    }
    // Applies the mode the form already has, so that the grid and button rules of Gecis hold from
    // the first display.
    Gecis(Durum(glbDurum));
}

void TFrmGenelFiyatListesi::FormClose()
{
    TFBaseHareket::FormClose();
    if (s_acik == this)
        s_acik = nullptr;
}

bool TFrmGenelFiyatListesi::eventFilter(QObject* watched, QEvent* event)
{
    // Only a real exit from the number field counts. Switching to another window or opening a
    // popup also sends FocusOut, but the user has not finished with the field then, and a hidden
    // form must not load anything. The event is still passed on, so the line edit completes its
    // own focus handling.
    if (watched == EdtListeNo && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason r = static_cast<QFocusEvent*>(event)->reason();
        if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason && isVisible())
            guarded([this] { EdtListeNoExit(); });
    }
    return TFBaseHareket::eventFilter(watched, event);
}

// Switches the mode through durumaGec and then sets again what this form rules differently, so the
// order matters: the check box is read before and restored after. Bos and Ekle also forget the
// loaded list, while Gozat and Degistir keep it, because a change is saved against it.
void TFrmGenelFiyatListesi::Gecis(Durum d)
{
    // the grouping is a way of looking, not part of a list: clearing keeps it
    const bool grup = chbModelGrup->isChecked();
    durumaGec(d);
    chbModelGrup->setChecked(grup);
    chbModelGrup->setEnabled(true);
    // rows come only from the products: cells are edited, never added or removed
    dbgTV->setInsertAllowed(false);
    dbgTV->setDeleteAllowed(false);
    BtnFiyatla->setEnabled(d == Ekle || d == Degistir);
    if (d == Bos || d == Ekle) {
        m_ilk.reset();
        m_yuklenen = 0;
    }
}

// Runs fn with this form as the owner. Callers treat false as refused and leave their follow-up
// steps undone.
bool TFrmGenelFiyatListesi::calistir(const std::function<void()>& fn, const QString& islem)
{
    return fiyat::calistir(this, fn, islem);
}

// Prepares a run and returns the callback that the service or dialog calls with the rows done and
// the total. The callback returns false once the user has cancelled. It captures this form, so it
// must not outlive it.
FiyatIlerleme TFrmGenelFiyatListesi::ilerleme()
{
    // A cancel left over from an earlier run would otherwise stop this one at its first step.
    m_iptal = false;
    BtnIptal->show();
    BtnIptal->setEnabled(true);
    return [this](int bitti, int toplam) {
        // A QProgressBar with the range 0 to 0 shows a busy animation, so an empty run gets the
        // maximum 1.
        if (pb->maximum() != toplam)
            pb->setMaximum(std::max(toplam, 1));
        pb->setValue(bitti);
        // repainting every row would cost more than the rows themselves
        if (bitti % 250 == 0 || bitti == toplam)
            QCoreApplication::processEvents();
        // The click on BtnIptal is delivered by processEvents above. With 1000 rows reported one
        // by one, a cancel therefore takes effect at row 250, 500, 750 or 1000, not at once.
        return !m_iptal;
    };
}

void TFrmGenelFiyatListesi::ilerlemeBitti()
{
    BtnIptal->hide();
    pb->setValue(0);
}

// Common start of a new list and of navigation. The mode changes first because that clears the
// form; the defaults set afterwards would be lost in the other order. Date, start and end all
// begin as the server's current day.
void TFrmGenelFiyatListesi::yeniListeAdimlari()
{
    Gecis(Ekle);
    const QDate bugun = TDm::GetSqlDate();
    DTarih->setText(fmt::dateToStr(bugun));
    DBasTarih->setText(fmt::dateToStr(bugun));
    DBitTarih->setText(fmt::dateToStr(bugun));
    // seconds are always 00
    DSaat->setText(fmt::timeToStr(TDm::GetSqlTime()).left(5) + QStringLiteral(":00"));
    mt->clear();
}

// The grid stays empty until a number is entered. The focus goes there because leaving that field
// loads the rows.
void TFrmGenelFiyatListesi::BtnEkleClick()
{
    yeniListeAdimlari();
    EdtListeNo->setFocus();
}

// Restricted to mode Ekle because in Degistir a new number names the target of a copy, and loading
// would overwrite the edited rows.
void TFrmGenelFiyatListesi::EdtListeNoExit()
{
    if (glbDurum != Ekle || EdtListeNo->text().trimmed().isEmpty())
        return;
    ListeYukle(fmt::strToInt(EdtListeNo->text().trimmed()));
}

// The header decides the path: if it exists, the list right is checked before the rows are read;
// if not, the candidates are filled in. On success a stored list ends in mode Gozat. On refusal
// the table is emptied and the mode is left as it was.
bool TFrmGenelFiyatListesi::ListeYukle(int listeNo)
{
    // Read once, since the box can be toggled while the progress callback processes events. The
    // rows and m_model must describe the same grouping.
    const bool model = chbModelGrup->isChecked();
    std::optional<FiyatListesiBaslik> b;
    const bool ok = calistir(
        [&] {
            b = m_servis.baslik(listeNo);
            if (b)
                m_servis.yetkiKontrol(listeNo);
            // The grid is detached so that it does not follow each row being filled. The scope
            // guard binds it again and hides the progress even when the service throws.
            dbgTV->setTable(nullptr);
            const auto geriBagla = qScopeGuard([this] {
                dbgTV->setTable(mt);
                ilerlemeBitti();
            });
            if (b)
                m_servis.satirlar(*mt, listeNo, model, ilerleme());
            else
                m_servis.adaylar(*mt, model, ilerleme());
        },
        QString());
    if (!ok) {
        // The refusal may come in the middle of filling, so partial rows are removed.
        mt->clear();
        return false;
    }
    // Set only after success. Pricing and saving use this value, not the check box, which may have
    // changed since.
    m_model = model;
    if (!b) {
        // a new number keeps mode Ekle with the candidates
        m_yuklenen = 0;
        m_ilk.reset();
        return true;
    }
    // The mode changes before the fields are filled, as clearing afterwards would wipe them.
    Gecis(Gozat);
    EdtListeNo->setText(QString::number(b->listeNo));
    EdtAciklama->setPlainText(b->aciklama);
    DTarih->setText(fmt::dateToStr(b->tarih));
    // The first five characters are kept: 14:37:52 is shown as 14:37:00. An invalid time leaves
    // the field blank.
    DSaat->setText(b->saat.isValid() ? fmt::timeToStr(b->saat).left(5) + QStringLiteral(":00") : QString());
    DBasTarih->setText(b->basTarih.isValid() ? fmt::dateToStr(b->basTarih) : QString());
    DBitTarih->setText(b->bitTarih.isValid() ? fmt::dateToStr(b->bitTarih) : QString());
    // A currency that is not in the box gives index -1, which shows no selection.
    chb_ParaBirimi->setCurrentIndex(chb_ParaBirimi->findText(b->paraBirimi));
    m_yuklenen = listeNo;
    // A separate table, so edits in mt leave the loaded state untouched for the save.
    m_ilk = std::make_unique<MemTable>();
    m_ilk->copyFrom(*mt);
    return true;
}

void TFrmGenelFiyatListesi::EdtListeNoButtonClick()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    // the same lists the preferences offer: those within the user's list rights
    const QString ad = objectName() + QLatin1Char('.') + EdtListeNo->objectName();
    // False means that nothing was chosen, and the number stays as it is.
    if (!arabulKayitli(*Dm, ad, TercihlerService(*Dm).fiyatListesiSql(), QStringLiteral("ListeNo"),
                       QStringLiteral("100,150"),
                       EdtListeNo->text()))
        return;
    // The lookup leaves its choice in this shared field of Dm, so it is read straight away.
    EdtListeNo->setText(Dm->gvListeleReturn1);
    // in mode Degistir the chosen number is the target of a copy: nothing is loaded
    if (glbDurum == Ekle)
        EdtListeNoExit();
    EdtListeNo->setFocus();
}

// Finds the neighbour in the list of stored numbers and loads it like a typed one. Without any
// list the form goes to Bos; without a neighbour in that direction nothing changes.
void TFrmGenelFiyatListesi::Gez(Yon yon)
{
    QStringList nolar;
    if (!calistir([&] {
            for (int n : m_servis.listeNolari())
                nolar << QString::number(n);
        }, QString()))
        return;
    if (nolar.isEmpty()) {
        Gecis(Bos);
        return;
    }
    bool sayiMi = false;
    // Converting to a number and back makes "007" match "7". Blank or non-numeric text is passed
    // on as no current number.
    const int simdiki = EdtListeNo->text().trimmed().toInt(&sayiMi);
    const std::optional<QString> hedef =
        fiyat::komsu(nolar, sayiMi ? QString::number(simdiki) : QString(), yon);
    if (!hedef)
        return;
    // ListeYukle relies on the mode and base reset here: if it refuses, the form is left in Ekle
    // with no rows and no loaded list.
    yeniListeAdimlari();
    EdtListeNo->setText(*hedef);
    ListeYukle(hedef->toInt());
}

// Keeps m_yuklenen and m_ilk, which Gecis drops only for Bos and Ekle.
void TFrmGenelFiyatListesi::BtnDegistirClick()
{
    if (glbDurum != Gozat)
        return;
    Gecis(Degistir);
}

void TFrmGenelFiyatListesi::BtnVazgecClick()
{
    Gecis(Bos);
}

void TFrmGenelFiyatListesi::BtnCikisClick()
{
    close();
}

void TFrmGenelFiyatListesi::BtnFiyatlaClick()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    // Brings a cell still being edited into the table first, or the dialog would price the old
    // value.
    if (!dbgTV->postRow())
        return;
    auto* d = new TFFiyatListesiFiyatla(this);
    d->Tip = QStringLiteral("Genel");
    // Takes the grouping the rows were filled with, as the check box may differ by now.
    d->ModelStok = m_model;
    // The dialog works directly on the form's table, without a copy.
    d->hedef = mt;
    d->ilerleme = ilerleme();
    // Ends the progress and frees the dialog on every way out, including an exception.
    const auto bitti = qScopeGuard([this, d] {
        ilerlemeBitti();
        delete d;
    });
    nitelik::modalGoster(d);
}

void TFrmGenelFiyatListesi::BtnKaydetClick()
{
    if (!kaydedilebilir())
        return;
    TFBaseHareket::BtnKaydetClick();
    if (!dbgTV->postRow())
        return;
    FiyatListesiService::Kayit k;
    k.model = m_model;
    k.yuklenenListe = m_yuklenen;
    const bool ok = calistir(
        [&] {
            // The field checks run inside calistir, so a thrown FiyatListesiRet ends as a refusal.
            // Its second argument is the object name of the field concerned.
            k.baslik.listeNo = FiyatListesiService::listeNoOku(EdtListeNo->text());
            if (!DBasTarih->text().contains(QRegularExpression(QStringLiteral("\\d"))))
                throw FiyatListesiRet(QStringLiteral("Başlangıç Tarihi Giriniz!"), QStringLiteral("DBasTarih"));
            if (!DBitTarih->text().contains(QRegularExpression(QStringLiteral("\\d"))))
                throw FiyatListesiRet(QStringLiteral("Bitiş Tarihi Giriniz!"), QStringLiteral("DBitTarih"));
            k.baslik.aciklama = EdtAciklama->toPlainText();
            // The list date may be blank and is then passed as a null date; start and end were
            // checked above.
            k.baslik.tarih = maskeTarih(DTarih);
            k.baslik.saat = fmt::strToTime(DSaat->text());
            k.baslik.basTarih = maskeTarih(DBasTarih);
            k.baslik.bitTarih = maskeTarih(DBitTarih);
            k.baslik.paraBirimi = chb_ParaBirimi->currentText();
            Dm->ReConn_to_DB();
            const auto bitti = qScopeGuard([this] { ilerlemeBitti(); });
            // If list 5 was loaded and the number changed to 12, the service gets 12 as the
            // target, 5 as the loaded list and the rows as loaded. For candidates the base is
            // null.
            m_servis.kaydet(k, *mt, m_yuklenen ? m_ilk.get() : nullptr, ilerleme());
        },
        QStringLiteral("Kayıt Tamamlanamadı!"));
    // The mode, the edits and the old base stay, so the user can correct and save again.
    if (!ok)
        return;
    // what is stored now is the base of the next change
    m_yuklenen = k.baslik.listeNo;
    m_ilk = std::make_unique<MemTable>();
    m_ilk->copyFrom(*mt);
    Gecis(Gozat);
}

void TFrmGenelFiyatListesi::BtnSilClick()
{
    if (!silinebilir())
        return;
    if (!silmeOnaylandi())
        return;
    // The form is cleared only after the service has deleted the list; a refusal leaves it on
    // screen.
    if (calistir([&] { m_servis.sil(fmt::strToInt(EdtListeNo->text().trimmed())); },
                 QStringLiteral("Kayıt Tamamlanamadı!")))
        Gecis(Bos);
}

} // namespace talvo
