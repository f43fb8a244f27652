/*
 * Shows a retail customer's card in a dialog opened from the till, either blank for a new customer
 * or filled from the stored card, and saves it through the customer service. KayitId decides the
 * mode throughout: empty means a new card, otherwise it is a one-letter prefix followed by the
 * card number. The constructor builds the widgets and then calls FormShow, which fills the lists
 * before KayitOku selects entries in them. On save, kartiTopla gathers the fields into one card,
 * the service inserts or updates it, and the till, if there is one, is told the card number.
 * ResimYolu carries the picture's file name between loading, choosing and saving.
 */
#include "pos/HizliSatisMusteri.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/Guard.h"
#include "platform/Settings.h"
#include "pos/HizliSatisArayuz.h"
#include "shell/BaseForm.h"
#include "shell/FormAraclari.h"
#include "shell/MenuServicePrefs.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvo {

namespace {

// Adds a labelled line edit to the form; an empty mask leaves the input free.
QLineEdit* alan(QWidget* p, QFormLayout* f, const char* ad, const QString& baslik, const QString& maske = {})
{
    auto* e = new QLineEdit(p);
    e->setObjectName(QLatin1String(ad));
    if (!maske.isEmpty())
        e->setInputMask(maske);
    f->addRow(baslik, e);
    return e;
}

// `serbest` lets the user type a text that is not in the list, as for city and district; the
// country can only be chosen.
QComboBox* liste(QWidget* p, QFormLayout* f, const char* ad, const QString& baslik, bool serbest)
{
    auto* c = new QComboBox(p);
    c->setObjectName(QLatin1String(ad));
    c->setEditable(serbest);
    f->addRow(baslik, c);
    return c;
}

} // namespace

TFHizliSatisMusteri::TFHizliSatisMusteri(HizliSatisArayuz* hedef, const QString& kayitId, QWidget* parent)
    : HizliSatisPenceresi(hedef, Hazirlik::IlkGosterimde, parent), KayitId(kayitId), m_servis(*Dm)
{
    setObjectName(QStringLiteral("FHizliSatisMusteri"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // The dialog can be opened without a till; Tip is then empty and BtnKaydetClick reports to
    // nobody.
    Tip = hedef ? hedef->tur() : QString();
    auto* l = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    EdtId = alan(this, f, "EdtId", QStringLiteral("Kayıt No"));
    // Read-only because kartiTopla takes the card number back out of this field.
    EdtId->setReadOnly(true);
    EdtKayitTarih = alan(this, f, "EdtKayitTarih", QStringLiteral("Tarih"), QStringLiteral("99.99.9999;_"));
    EdtKayitTarih->setReadOnly(true);
    EdtAd = alan(this, f, "EdtAd", QStringLiteral("Ad"));
    EdtSoyad = alan(this, f, "EdtSoyad", QStringLiteral("Soyad"));
    EdtTcNo = alan(this, f, "EdtTcNo", QStringLiteral("T.C / Psp No"));
    // In a Qt input mask '#' marks an optional digit or sign, so the field may stay empty or be
    // shorter than ten characters; text() leaves out the blanks.
    EdtVNo = alan(this, f, "EdtVNo", QStringLiteral("Vergi No"), QStringLiteral("##########;_"));
    EdtVergiDairesi = alan(this, f, "EdtVergiDairesi", QStringLiteral("Vergi Dairesi"));
    EdtCep = alan(this, f, "EdtCep", QStringLiteral("Gsm No"), QStringLiteral("##########;_"));
    EdtTel = alan(this, f, "EdtTel", QStringLiteral("Sabit Telefon"), QStringLiteral("##########;_"));
    EdtEMail = alan(this, f, "EdtEMail", QStringLiteral("E-Mail"));
    EdtEvAdres = new QPlainTextEdit(this);
    EdtEvAdres->setObjectName(QStringLiteral("EdtEvAdres"));
    EdtEvAdres->setFixedHeight(60);
    f->addRow(QStringLiteral("Ev Adres"), EdtEvAdres);
    cbEvSehir = liste(this, f, "cbEvSehir", QStringLiteral("Şehir"), true);
    cbEvSemt = liste(this, f, "cbEvSemt", QStringLiteral("Semt"), true);
    cbUlke = liste(this, f, "cbUlke", QStringLiteral("Ülke"), false);
    imgresim = new QLabel(this);
    imgresim->setObjectName(QStringLiteral("imgresim"));
    imgresim->setFixedSize(120, 120);
    imgresim->setScaledContents(true);
    imgresim->setContextMenuPolicy(Qt::ActionsContextMenu);
    f->addRow(QString(), imgresim);
    l->addLayout(f);
    BtnResimYukle = new QPushButton(QStringLiteral("Resim Yükle"), this);
    BtnResimYukle->setObjectName(QStringLiteral("ResimYkle1"));
    BtnKaydet = new QPushButton(QStringLiteral("Kaydet"), this);
    BtnKaydet->setObjectName(QStringLiteral("BtnKaydet"));
    BtnCikis = new QPushButton(QStringLiteral("Çıkış"), this);
    BtnCikis->setObjectName(QStringLiteral("BtnCikis"));
    for (QPushButton* b : {BtnResimYukle, BtnKaydet, BtnCikis}) {
        // In a QDialog a push button is auto-default, so Enter in a line edit could press one of
        // them; this turns that off.
        b->setAutoDefault(false);
        l->addWidget(b);
    }
    setFixedSize(sizeHint());
    connectGuarded(BtnKaydet, &QPushButton::clicked, this, [this] { BtnKaydetClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { reject(); });
    connectGuarded(BtnResimYukle, &QPushButton::clicked, this, [this] { ResimYkle1Click(); });
    // activated fires only when the user chooses an entry, not on changes made by code, which is
    // why KayitOku calls ilceleriDoldur itself.
    connectGuarded(cbEvSehir, &QComboBox::activated, this, [this] { ilceleriDoldur(); });
    // Must come last: it fills the widgets created above.
    FormShow();
}

void TFHizliSatisMusteri::FormShow()
{
    cbUlke->clear();
    // The blank first entry stands for no country; KayitOku falls back to this index 0.
    cbUlke->addItem(QString());
    cbUlke->addItems(m_servis.ulkeler());
    cbUlke->setCurrentIndex(0);
    cbEvSehir->clear();
    cbEvSehir->addItems(m_servis.sehirler());
    cbEvSehir->setCurrentIndex(-1);
    if (!KayitId.isEmpty()) {
        // Drops the prefix letter: "P123" is read as card "123".
        KayitOku(KayitId.mid(1));
        return;
    }
    EdtKayitTarih->setText(fmt::dateToStr(TDm::GetSqlDate()));
    // a preview: the save draws the number that is free then
    try {
        const QString no = HizliSatisMusteriService::kartNoYazi(m_servis.siradakiNo());
        EdtId->setText(QStringLiteral("P") + no);
        // The account number is derived from the card number, so both are previews here and are
        // set again after the insert.
        OnMhsHesapNo = HizliSatisMusteriService::hesapNo(no);
    } catch (const MusteriRed& r) {
        // A refusal to give a number does not close the dialog: it opens with an empty card
        // number, and the save asks for a number again.
        EdtId->setText(QString());
        Dialogs::showMessage(r.message());
    }
    resimGoster(QString());
    EdtAd->setFocus();
}

void TFHizliSatisMusteri::KayitOku(const QString& kartNo)
{
    const std::optional<MusteriKarti> k = m_servis.oku(kartNo);
    if (!k)
        return;
    // Shows KayitId with its prefix, since kartiTopla cuts off the first character again.
    EdtId->setText(KayitId);
    EdtKayitTarih->setText(fmt::dateToStr(k->tarih));
    EdtAd->setText(k->ad);
    EdtSoyad->setText(k->soyad);
    EdtTcNo->setText(k->tcNo);
    EdtVNo->setText(k->vergiNo);
    EdtVergiDairesi->setText(k->vergiDairesi);
    EdtCep->setText(k->cep);
    EdtTel->setText(k->tel);
    EdtEMail->setText(k->mail);
    EdtEvAdres->setPlainText(k->adres);
    cbEvSehir->setEditText(k->il);
    cbEvSehir->setCurrentIndex(cbEvSehir->findText(k->il));
    // The order matters: the districts depend on the city selected above, and ilceleriDoldur
    // empties the district box, so the stored district can only be set after it.
    ilceleriDoldur();
    cbEvSemt->setEditText(k->ilce);
    // findText gives -1 for a country not in the list; max turns that into 0, the blank entry.
    cbUlke->setCurrentIndex(k->ulke.isEmpty() ? 0 : std::max(cbUlke->findText(k->ulke), 0));
    // Kept so that a save without a new picture writes the same file name back.
    ResimYolu = k->resim;
    resimGoster(k->resim);
}

void TFHizliSatisMusteri::ilceleriDoldur()
{
    const QString sehir = cbEvSehir->currentText();
    cbEvSemt->clear();
    // The service is asked by the city's one-based position in the list: the first city, index 0,
    // gives 1. A typed city that is not in the list gives -1 + 1 = 0.
    cbEvSemt->addItems(m_servis.ilceler(int(cbEvSehir->findText(sehir)) + 1));
    cbEvSemt->setCurrentIndex(-1);
}

// Builds the card from the screen, without checking it; refusals come from the service as
// MusteriRed. For a new card the number is still the preview shown by FormShow.
MusteriKarti TFHizliSatisMusteri::kartiTopla() const
{
    MusteriKarti k;
    k.kartNo = EdtId->text().mid(1);
    try {
        k.tarih = fmt::strToDate(EdtKayitTarih->text());
    } catch (const ConvertError&) {
        // An unreadable or empty date field does not block the save; the server's date is taken
        // instead.
        k.tarih = TDm::GetSqlDate();
    }
    k.ad = EdtAd->text().trimmed();
    k.soyad = EdtSoyad->text().trimmed();
    k.tcNo = EdtTcNo->text().trimmed();
    k.vergiNo = EdtVNo->text().trimmed();
    k.vergiDairesi = EdtVergiDairesi->text().trimmed();
    k.cep = EdtCep->text().trimmed();
    k.tel = EdtTel->text().trimmed();
    k.mail = EdtEMail->text().trimmed();
    k.adres = EdtEvAdres->toPlainText();
    k.il = cbEvSehir->currentText();
    k.ilce = cbEvSemt->currentText();
    k.ulke = cbUlke->currentText();
    k.resim = ResimYolu;
    return k;
}

void TFHizliSatisMusteri::BtnKaydetClick()
{
    Dm->ReConn_to_DB();
    MusteriKarti k = kartiTopla();
    // A MusteriRed thrown inside is the way out for a refusal or a "no" from the user. kaydedildi
    // is then false and the dialog stays open with its entries.
    const bool kaydedildi = kayitYap<MusteriRed>([&] {
        if (!KayitId.isEmpty()) {
            m_servis.guncelle(k);
        } else {
            // the question comes before the transaction, on the number the save will most likely draw
            const QString no = HizliSatisMusteriService::kartNoYazi(m_servis.siradakiNo());
            // hesapEngeli returns the reason as text, empty when nothing stands in the way. It is
            // tested before the question, so the user is not asked about an account that would be
            // refused anyway.
            const QString engel = m_servis.hesapEngeli(no);
            if (!engel.isEmpty())
                throw MusteriRed(engel);
            const QString hesap = HizliSatisMusteriService::hesapNo(no);
            bool hesapAc = false;
            // The question appears only when the account is missing; the answer travels to ekle as
            // hesapAc, and the account is not opened here.
            if (!m_servis.hesapVar(hesap)) {
                if (!Dialogs::askYesNo(QStringLiteral(
                        "Ön Muhasebe Hesaplarında bu hesap numarası mevcut değil. Otomatik açılsın mı?")))
                    throw MusteriRed(QStringLiteral("Ön Muhasebe Hesabı boş olamaz"));
                hesapAc = true;
            }
            m_servis.ekle(k, hesapAc);
            // Number and account are taken again from the card after the insert, since the preview
            // may have been used by another till in the meantime.
            EdtId->setText(QStringLiteral("P") + k.kartNo);
            OnMhsHesapNo = HizliSatisMusteriService::hesapNo(k.kartNo);
        }
    }, {});
    if (!kaydedildi)
        return;
    if (m_hedef)
        m_hedef->musteriSecildi(k.kartNo);
    accept();
}

// Shows the picture `ad` from the customer picture folder. If no folder is set, the name is empty
// or the file does not load, the pixmap stays null and the placeholder beside the program is
// loaded instead.
void TFHizliSatisMusteri::resimGoster(const QString& ad)
{
    const QString klasor = userPrefs().glbCariResimYolu;
    QPixmap p;
    if (!klasor.isEmpty() && !ad.isEmpty())
        p.load(QDir(klasor).filePath(ad));
    if (p.isNull())
        p.load(QDir(Dm->ExeYolu).filePath(QStringLiteral("resimler/bos.jpg")));
    imgresim->setPixmap(p);
}

void TFHizliSatisMusteri::ResimYkle1Click()
{
    // resimSec, when set, replaces the file dialog, so a picture can be chosen without opening it.
    const QString secilen = resimSec ? resimSec(this)
                                     : QFileDialog::getOpenFileName(this, QStringLiteral("Resim Yükle"), QString(),
                                                                    QStringLiteral("Resimler (*.jpg *.jpeg *.png *.bmp *.gif)"));
    if (secilen.isEmpty())
        return;
    const QString klasor = userPrefs().glbCariResimYolu;
    if (klasor.isEmpty() || !QFileInfo(klasor).isDir()) {
        Dialogs::showMessage(QStringLiteral("Müşteri resim klasörü tanımlı değil; resim yüklenemez."));
        return;
    }
    // QImageReader finds no format when it cannot recognise the file as an image; this stops such
    // a file before it is copied.
    if (QImageReader(secilen).format().isEmpty()) {
        Dialogs::showMessage(QStringLiteral("Seçilen dosya bir resim değil."));
        return;
    }
    // a file of that name already there belongs to someone else: the copy takes a free name
    const QFileInfo kaynak(secilen);
    const QString taban = Paths::safeFileName(kaynak.completeBaseName());
    const QString uzanti = Paths::safeFileName(kaynak.suffix());
    QString ad = taban + QLatin1Char('.') + uzanti;
    // Numbering starts at 2: if foto.jpg exists, foto_2.jpg is tried, then foto_3.jpg, until a
    // name is free.
    for (int i = 2; QFileInfo::exists(QDir(klasor).filePath(ad)); ++i)
        ad = QStringLiteral("%1_%2.%3").arg(taban).arg(i).arg(uzanti);
    if (!QFile::copy(secilen, QDir(klasor).filePath(ad))) {
        Dialogs::showMessage(QStringLiteral("Resim müşteri resim klasörüne kopyalanamadı."));
        return;
    }
    // Only the bare name is kept, as resimGoster joins it to the folder. The card itself gets it
    // at the next save, through kartiTopla.
    ResimYolu = ad;
    resimGoster(ad);
}

// Centres the dialog on the configured monitor when there is more than one and a monitor is set.
// With the monitor's centre at (2880, 540) and a 400 x 600 dialog, whose rect centre is (199,
// 299), the top left corner goes to (2681, 241).
void TFHizliSatisMusteri::yerlestir()
{
    if (Dm && pos::monitorlar() > 1 && Dm->glbMonitorForm >= 0)
        move(pos::monitorAlani(Dm->glbMonitorForm).center() - rect().center());
}

} // namespace talvo
