/*
 * Holds what the document forms share: a button bar, a header box, an area for the lines, and the
 * state glbDurum that governs them. DurumDegistir() sets the state and setBar() derives the
 * buttons from it and from the user's stored rights. Field lookups and new lines are refused
 * unless the state is Ekle or Degistir. FormShow() starts each showing from Bos with cleared
 * editors. User name, rights and lookup results come through the global Dm.
 */
#include "store_terminal/BaseHareket.h"

#include "core/Arabul.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/LookupButton.h"
#include "platform/MemTable.h"
#include "shell/BelgeDurumu.h"
#include "store_terminal/Dm.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace kaspo {

namespace {

QString kullanici()
{
    return Dm ? Dm->glbKullaniciAdi : QString();
}

// Without a data module the answer is no, and the connection is not touched.
bool hak(const char* kolon, const QString& kullaniciAdi, int formNo)
{
    // the terminal gives no user name rights of its own: every right is a stored row
    return Dm && talvo::yetkiSatiriVar(Dm->DbBaglanti, QLatin1String(kolon), kullaniciAdi, formNo);
}

} // namespace

QLineEdit* belgeAlani(QWidget* ust, const char* ad, int tag)
{
    auto* e = new QLineEdit(ust);
    e->setObjectName(QString::fromLatin1(ad));
    talvo::setTag(e, tag);
    return e;
}

// Each entry carries the address of a form's pointer, and the new edit is stored through it; the
// pointers are usable once this returns.
void belgeAlanlari(QWidget* ust, std::initializer_list<BelgeAlani> alanlar)
{
    for (const BelgeAlani& a : alanlar)
        *a.alan = belgeAlani(ust, a.ad);
}

QAction* belgeAraDugmesi(QLineEdit* e, const char* ad)
{
    QAction* a = talvo::addLookupButton(e);
    a->setText(QStringLiteral("..."));
    a->setObjectName(QString::fromLatin1(ad));
    return a;
}

TFBaseHareket::TFBaseHareket(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("BaseHareket"));
    setWindowTitle(QStringLiteral("BaseHareket"));
    resize(265, 227);
    // the plain base's client panel holds the bar, the header and the lines
    QWidget* panel = talvo::TFBaseForm::cxGroupBox1;
    panel->setObjectName(QStringLiteral("pnlBaseHareket"));
    auto* kok = new QVBoxLayout(panel);
    kok->setContentsMargins(0, 0, 0, 0);

    // From here on the unqualified cxGroupBox1 is the bar's box, which lies inside the base's
    // panel.
    cxGroupBox1 = new QGroupBox(panel);
    cxGroupBox1->setObjectName(QStringLiteral("cxGroupBox1"));
    barSatiri = new QVBoxLayout(cxGroupBox1);
    barSatiri->setContentsMargins(2, 2, 2, 2);
    barSatiri->setSpacing(1);
    auto* ust = new QHBoxLayout;
    auto* alt = new QHBoxLayout;
    barSatiri->addLayout(ust);
    barSatiri->addLayout(alt);
    // the document's steps in the upper row, the four moves in the lower
    const struct {
        QToolButton** dugme;
        QHBoxLayout* satir;
        const char* ad;
        const char* yazi;
    } dugmeler[] = {
        {&BtnEkle, ust, "BtnEkle", "Ekle"},       {&BtnDegistir, ust, "BtnDegistir", "Değiştir"},
        {&BtnKaydet, ust, "BtnKaydet", "Kaydet"}, {&BtnYazdir, ust, "BtnYazdir", "Yazdır"},
        {&BtnFirst, alt, "BtnFirst", "<<"},       {&BtnPrior, alt, "BtnPrior", "<"},
        {&BtnNext, alt, "BtnNext", ">"},          {&BtnLast, alt, "BtnLast", ">>"},
    };
    // The table's order is the order from left to right within each row, and each new button is
    // stored through the member address in its entry.
    for (const auto& d : dugmeler) {
        auto* b = new QToolButton(cxGroupBox1);
        b->setObjectName(QLatin1String(d.ad));
        // The captions hold letters outside Latin-1, such as the "ğ" and "ş" of "Değiştir", so
        // they are read as UTF-8, unlike the object names.
        b->setText(QString::fromUtf8(d.yazi));
        b->setMinimumSize(56, 20);
        d.satir->addWidget(b);
        *d.dugme = b;
    }
    ust->addStretch(1);
    alt->addStretch(1);
    kok->addWidget(cxGroupBox1);

    cxGroupBox2 = new QGroupBox(panel);
    cxGroupBox2->setObjectName(QStringLiteral("cxGroupBox2"));
    kok->addWidget(cxGroupBox2);

    dbgAlani = new QWidget(panel);
    dbgAlani->setObjectName(QStringLiteral("dbg"));
    kok->addWidget(dbgAlani, 1);
}

// A word that names no state changes neither the state nor the bar. Going through here rather than
// setting glbDurum directly keeps the buttons in step.
void TFBaseHareket::DurumDegistir(const QString& FormDurum)
{
    const std::optional<int> durum = talvo::belgeDurumuKelimesi(FormDurum);
    if (!durum)
        return;
    glbDurum = *durum;
    setBar();
}

// The three right checks differ only in the column they ask for. setBar() passes the form's Tag as
// the form number, so Tag has to be set before the first change of state.
bool TFBaseHareket::EkleYetki(const QString& Kullanici, int formNo)
{
    return hak("ekleme", Kullanici, formNo);
}

bool TFBaseHareket::SilYetki(const QString& Kullanici, int formNo)
{
    return hak("silme", Kullanici, formNo);
}

bool TFBaseHareket::DegistirYetki(const QString& Kullanici, int formNo)
{
    return hak("duzeltme", Kullanici, formNo);
}

// In Bos only Ekle can be enabled, in Gozat Ekle, Degistir and Yazdir, and while editing only
// Kaydet. The state is tested before the right, which saves the query when the button would be off
// anyway. The four move buttons are left as they are.
void TFBaseHareket::setBar()
{
    const bool bosVeyaGozat = glbDurum == Bos || glbDurum == Gozat;
    BtnEkle->setEnabled(bosVeyaGozat && EkleYetki(kullanici(), Tag));
    BtnDegistir->setEnabled(glbDurum == Gozat && DegistirYetki(kullanici(), Tag));
    BtnKaydet->setEnabled(glbDurum == Ekle || glbDurum == Degistir);
    BtnYazdir->setEnabled(glbDurum == Gozat);
}

// Hands over the current state, so a change of state belongs before the clearing, as in
// FormShow().
void TFBaseHareket::Temizle(QWidget* myForm)
{
    talvo::TemizlemeAyari ayar;
    ayar.yalnizEtiketliDugmeler = true;
    talvo::editorleriTemizle(myForm, glbDurum, ayar);
}

// The lookup is keyed by form and field, for example "BaseHareket.CariNo", so changing an object
// name changes the key too. Dm must exist here.
bool TFBaseHareket::ara(const QString& kontrol, const QString& sql, const QString& sonuc, const QString& genislik,
                        const QString& filtre)
{
    return talvo::arabulKayitli(Dm->core(), objectName() + QLatin1Char('.') + kontrol, sql, sonuc, genislik, filtre);
}

bool TFBaseHareket::alanAra(QLineEdit* e, const QString& sql, const QString& sonuc, const QString& genislik)
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return false;
    // The text typed so far goes in as the filter. The result is taken from the data module only
    // after a choice, so a cancelled lookup leaves the field unchanged.
    const bool secildi = ara(e->objectName(), sql, sonuc, genislik, e->text());
    if (secildi)
        e->setText(Dm->gvListeleReturn1);
    // Focus returns in both cases; for a field bound by koduBagla() the check then runs when the
    // user leaves it.
    e->setFocus();
    return secildi;
}

// editingFinished comes on Enter and on loss of focus, even with unchanged text, so cik must stand
// being run repeatedly. The edit needs its object name beforehand, because the button's name is
// built from it: "CariNo" gives "CariNoButton".
void TFBaseHareket::koduBagla(QLineEdit* e, const std::function<void()>& cik, const std::function<void()>& ara)
{
    talvo::connectGuarded(e, &QLineEdit::editingFinished, this, cik);
    const QByteArray dugme = e->objectName().toLatin1() + "Button";
    talvo::connectGuarded(belgeAraDugmesi(e, dugme.constData()), &QAction::triggered, this, ara);
}

// Empty means either that the document is not being edited or that nothing was entered, so a leave
// handler can stop on one test.
QString TFBaseHareket::girilenKod(const QLineEdit* e) const
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return {};
    return e->text().trimmed();
}

// The result is always false, so a check can report the error and return in one statement.
bool TFBaseHareket::kodGecersiz(QLineEdit* e)
{
    talvo::Dialogs::showMessage(QStringLiteral("Girilen Kod Geçerli Değil!"));
    e->setFocus();
    return false;
}

void TFBaseHareket::cariBulunamadi(QLineEdit* no, QLineEdit* unvan)
{
    talvo::Dialogs::showMessage(QStringLiteral("CariNo Bulunamadı!"));
    no->clear();
    unvan->clear();
    no->setFocus();
}

void TFBaseHareket::temsilciAra(QLineEdit* e)
{
    alanAra(e, QStringLiteral("Select Unvan From om_kr_musteritemsilci order by unvan"), QStringLiteral("unvan"),
            QStringLiteral("100"));
}

void TFBaseHareket::FormShow()
{
    // The state comes first because Temizle() works with it.
    DurumDegistir(QStringLiteral("Bos"));
    Temizle(this);
    // the theme: the terminal's form behaviour
    TFBaseForm::FormShow();
    // today's selling rates; a day without one leaves 0 (the documents store it empty)
    if (Dm)
        Dm->GunlukKurlar();
}

// Returns the current row only while it is new or changed, else -1. bos is true only for a new row
// without a stock code: a blank new row 3 gives 3 and true, a changed existing row 3 gives 3 and
// false, an untouched one -1 and false.
int TFBaseHareket::bekleyenSatir(const talvo::GridView& g, const talvo::MemTable& mt, bool* bos)
{
    const int row = g.currentRow();
    const bool bekliyor = row >= 0 && (g.isNewRow() || g.isRowModified());
    if (bos)
        *bos = bekliyor && g.isNewRow() && mt.value(row, QStringLiteral("StokKod")).toString().trimmed().isEmpty();
    return bekliyor ? row : -1;
}

bool TFBaseHareket::satiraBasla(talvo::GridView& g, const talvo::MemTable& mt)
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return false;
    bool bos = false;
    // A blank new row is used again, so repeated starts do not pile up empty lines.
    if (bekleyenSatir(g, mt, &bos) >= 0 && bos)
        return true;
    return g.insertRow() >= 0;
}

// Grid and table are dereferenced without a test, so both must exist before the first line entry.
bool TFSatirliHareket::satirBaslat()
{
    return satiraBasla(*dbgTVSatis, *mtSatis);
}

void TFSatirliHareket::alanYaz(const QString& alan, const QVariant& deger)
{
    talvo::gridAlanYaz(*dbgTVSatis, *mtSatis, alan, deger);
}

} // namespace kaspo
