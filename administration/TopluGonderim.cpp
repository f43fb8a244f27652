/*
 * Builds the boxes shared by the bulk send screens and runs the behaviour they have in common. The
 * free functions create widgets and layouts; the base class keeps the pointers and connects the
 * save and clear buttons. A derived constructor has to create the title field, message, progress
 * memo and both lists before the form is shown, because showing and clearing use them unchecked.
 * Account reading and writing go through the virtual hesapOku and hesapYaz, so the save path here
 * knows nothing of the fields.
 */
#include "administration/TopluGonderim.h"

#include "core/Dm.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "shell/FormAraclari.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace talvo::toplu {

Bilgiler bilgilerKutusu(QWidget* govde, QHBoxLayout* satir)
{
    Bilgiler b;
    b.kutu = new QGroupBox(QStringLiteral("Bilgiler"), govde);
    b.kutu->setObjectName(QStringLiteral("GrpBilgiler"));
    b.satirlar = new QVBoxLayout(b.kutu);
    b.form = new QFormLayout;
    b.satirlar->addLayout(b.form);
    satir->addWidget(b.kutu);
    return b;
}

// Both pointers are references to the caller's own members, which are set on return and can be
// connected right after.
void kaydetTemizle(const Bilgiler& b, QPushButton*& kaydet, QPushButton*& temizle)
{
    auto* kd = new QHBoxLayout;
    kaydet = adliButon(b.kutu, "BtnKaydet", QStringLiteral("Kaydet"));
    temizle = adliButon(b.kutu, "BtnTemizle", QStringLiteral("Temizle"));
    kd->addWidget(kaydet);
    kd->addWidget(temizle);
    b.satirlar->addLayout(kd);
}

QPlainTextEdit* durumKutusu(const Bilgiler& b)
{
    auto* d = new QPlainTextEdit(b.kutu);
    d->setObjectName(QStringLiteral("EdtDurum"));
    d->setReadOnly(true);
    // Stretch 1 gives the memo the box's spare height, while the rows above keep their own size.
    b.satirlar->addWidget(d, 1);
    return d;
}

Listeler listeler(QWidget* govde, QHBoxLayout* satir, MemTable* mt, int onayGenislik, int unvanGenislik)
{
    Listeler l;
    auto* onay = new QGroupBox(QStringLiteral("Onay Listesi"), govde);
    onay->setObjectName(QStringLiteral("GrpOnay"));
    auto* ol = new QVBoxLayout(onay);
    l.onay = new GridView(onay, QStringLiteral("dbgTV"));
    l.onay->addColumn(QStringLiteral("dbgTVOnay"), QStringLiteral("Onay"), QStringLiteral("Onay"), onayGenislik);
    // The name is read-only because setEditable below opens the grid for editing, which is meant
    // for the tick.
    l.onay->addColumn(QStringLiteral("dbgTVUnvan"), QStringLiteral("Unvan"), QStringLiteral("Unvan"), unvanGenislik)
        ->setReadOnly(true);
    // The grid works on the caller's table, so the table has to outlive it or be detached first.
    l.onay->setTable(mt);
    l.onay->setEditable(true);
    l.onay->setFilterRowVisible(true);
    ol->addWidget(l.onay);
    satir->addWidget(onay, 1);

    auto* liste = new QGroupBox(QStringLiteral("Gönderim Listesi"), govde);
    liste->setObjectName(QStringLiteral("GrpListe"));
    l.satirlar = new QVBoxLayout(liste);
    l.liste = new QListWidget(liste);
    l.liste->setObjectName(QStringLiteral("LbListe"));
    l.satirlar->addWidget(l.liste, 1);
    l.kutu = liste;
    satir->addWidget(liste);
    return l;
}

} // namespace talvo::toplu

namespace talvo {

TFTopluGonderim::TFTopluGonderim(QWidget* parent, const QString& gridAdi) : TFBaseForm(parent), m_gridAdi(gridAdi)
{
    // Onay is field 0 and Unvan field 1; fields added by a derived class follow from 2, and row
    // lists must keep that order.
    mt.addField(QStringLiteral("Onay"), QMetaType(QMetaType::Bool));
    mt.addField(QStringLiteral("Unvan"));
    m_satir = new QHBoxLayout(cxGroupBox1);
    bilgiler = toplu::bilgilerKutusu(cxGroupBox1, m_satir);
}

// Rows appear in call order, so the sequence of calls in the derived constructor fixes the form's
// layout.
QLineEdit* TFTopluGonderim::hesapAlani(const char* ad, const QString& etiket)
{
    QLineEdit* e = adliEdit(bilgiler.kutu, ad);
    bilgiler.form->addRow(etiket, e);
    return e;
}

void TFTopluGonderim::mesajKur()
{
    EdtMesaj = toplu::mesajKutusu(bilgiler.kutu, 100);
    bilgiler.form->addRow(QStringLiteral("Mesaj"), EdtMesaj);
}

void TFTopluGonderim::kaydetTemizleKur()
{
    // Has to run before the connects, as it creates the two buttons they use.
    toplu::kaydetTemizle(bilgiler, BtnKaydet, BtnTemizle);
    connectGuarded(BtnKaydet, &QPushButton::clicked, this, [this] { BtnKaydetClick(); });
    connectGuarded(BtnTemizle, &QPushButton::clicked, this, [this] { BtnTemizleClick(); });
}

void TFTopluGonderim::listelerKur(int onayGenislik, int unvanGenislik, std::initializer_list<DugmeSatiri> dugmeler)
{
    const toplu::Listeler ls = toplu::listeler(cxGroupBox1, m_satir, &mt, onayGenislik, unvanGenislik);
    dbgTV = ls.onay;
    LbListe = ls.liste;
    dugmeleriEkle(ls.satirlar, ls.kutu, dugmeler);
}

void TFTopluGonderim::FormShow()
{
    TFBaseForm::FormShow();
    listeleriTemizle();
    // Without a data module the screen still opens with empty lists, but no grid layout or account
    // is loaded.
    if (!Dm)
        return;
    Dm->LoadGrid(QString(), m_gridAdi, this, dbgTV);
    guarded([this] { hesapOku(); });
    EdtBaslik->setFocus();
}

void TFTopluGonderim::FormClose()
{
    TFBaseForm::FormClose();
    // Saved under the same name that FormShow loads, so the layout returns at the next opening.
    if (Dm)
        Dm->SaveGrid(QString(), m_gridAdi, dbgTV);
}

QStringList TFTopluGonderim::gonderimListesi() const
{
    return toplu::metinler(LbListe);
}

bool TFTopluGonderim::kaydet()
{
    // False means that hesapYaz threw an Error and the user has already been told; other exception
    // types pass through.
    return toplu::hesapKaydet([this] { hesapYaz(); });
}

void TFTopluGonderim::BtnKaydetClick()
{
    kaydet();
}

void TFTopluGonderim::mesajiTemizle()
{
    EdtBaslik->clear();
    EdtMesaj->clear();
}

void TFTopluGonderim::BtnTemizleClick()
{
    // Virtual, so a derived screen's extra fields are emptied too. It runs before the save, which
    // therefore stores the blank title and message.
    mesajiTemizle();
    EdtBaslik->setFocus();
    // After a failed save the tick list, send list and progress memo stay as they were, though the
    // message fields are already blank.
    if (!kaydet())
        return;
    listeleriTemizle();
    mt.clear();
}

void TFTopluGonderim::listeleriTemizle()
{
    EdtDurum->clear();
    LbListe->clear();
}

void TFTopluGonderim::onayListesi(const QList<QVariantList>& satirlar)
{
    // Clearing and refilling sit in one update bracket, so the change is handled as a whole and
    // not row by row.
    mt.beginUpdate();
    mt.clear();
    for (const QVariantList& s : satirlar)
        mt.appendRow(s);
    mt.endUpdate();
}

} // namespace talvo
