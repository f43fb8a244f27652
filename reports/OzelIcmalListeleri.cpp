/*
 * Shows the rows behind a figure of the financial summary in modal lists built on one base form. A
 * derived constructor declares the fields of mt with their grid columns; on showing, FormShow
 * empties mt, lets doldur fill it through OzelIcmalService and puts the missing-rate count it
 * returns into the label. doldur reads the public fields, so the opener must set them before the
 * form is shown. A double click may open a further form through modal.
 */
#include "reports/OzelIcmalListeleri.h"

#include "accounts/CariBakiye.h"
#include "core/Bicimler.h"
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "reports/FinansRaporTaban.h"
#include "reports/OzelIcmalService.h"

#include <QLabel>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace talvo {

namespace {

const QString kListeHatasi = QStringLiteral("Liste Hazırlanamadı!");

double kurSor(const QString& pb)
{
    return bugununKuru(*Dm, pb);
}

} // namespace

// Returns a reference to the one shared function, so assigning to it redirects every later modal
// call. While it is empty, modal uses exec.
std::function<void(QDialog&)>& TFOzelIcmalListe::modalGoster()
{
    static std::function<void(QDialog&)> f;
    return f;
}

void TFOzelIcmalListe::modal(QDialog& d)
{
    if (modalGoster())
        modalGoster()(d);
    else
        d.exec();
}

TFOzelIcmalListe::TFOzelIcmalListe(const char* ad, const QString& baslik, QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QLatin1String(ad));
    setWindowTitle(baslik);
    resize(640, 440);
    auto* lay = new QVBoxLayout(cxGroupBox1);
    dbgTV = new GridView(cxGroupBox1, QStringLiteral("dbgTV"));
    dbgTV->setEditable(false);
    dbgTV->setInsertAllowed(false);
    dbgTV->setDeleteAllowed(false);
    lay->addWidget(dbgTV);
    lbKurEksik = new QLabel(cxGroupBox1);
    lbKurEksik->setObjectName(QStringLiteral("lbKurEksik"));
    lay->addWidget(lbKurEksik);
    // The call is virtual and happens long after construction, so the derived list's own handler
    // answers. A negative row is no data row and is ignored.
    connectGuarded(dbgTV, &GridView::rowDoubleClicked, this, [this](int satir) {
        if (satir >= 0)
            dbgTVCellDblClick(satir);
    });
}

// mt is destroyed as soon as this body ends, but the grid is a child widget and lives until a base
// destructor runs, so it must let go of the table first.
TFOzelIcmalListe::~TFOzelIcmalListe()
{
    dbgTV->setTable(nullptr);
}

// The order of these calls, together with tutarAlani's, fixes the field order, and the value lists
// that doldur appends must follow it.
void TFOzelIcmalListe::metinAlani(const char* alan, const QString& baslik, int en, bool gorunur)
{
    mt.addField(QLatin1String(alan));
    GridColumn* c = dbgTV->addColumn(QStringLiteral("dbgTV") + QLatin1String(alan), QLatin1String(alan), baslik, en);
    c->setReadOnly(true);
    c->setVisible(gorunur);
}

void TFOzelIcmalListe::tutarAlani(const char* alan, const QString& baslik, bool toplam)
{
    mt.addField(QLatin1String(alan), QMetaType(QMetaType::Double), bicim::kIkiHane);
    GridColumn* c = dbgTV->addColumn(QStringLiteral("dbgTV") + QLatin1String(alan), QLatin1String(alan), baslik, 110);
    c->setReadOnly(true);
    c->setDisplayFormat(bicim::kIkiHane);
    if (toplam) {
        c->setFooterSum(true);
        c->setFooterFormat(bicim::kIkiHane);
    }
}

QDate TFOzelIcmalListe::tarih() const
{
    return girilenTarih(gTarih);
}

void TFOzelIcmalListe::FormShow()
{
    TFBaseForm::FormShow();
    // Attached only now, when the derived constructor has added its fields.
    if (dbgTV->table() != &mt)
        dbgTV->setTable(&mt);
    mt.clear();
    lbKurEksik->clear();
    try {
        mt.beginUpdate();
        // Ends the update even when doldur throws, and does so before a catch block runs, so the
        // clear there acts on a table that is no longer in an update.
        const auto bitir = qScopeGuard([this] { mt.endUpdate(); });
        KurEksigi k;
        k.ekle(doldur());
        lbKurEksik->setText(k.metin());
    } catch (const Abort&) {
        // Rows added before the stop are dropped. Abort travels on without a message, while an
        // Error is shown here and goes no further.
        mt.clear();
        throw;
    } catch (const Error& e) {
        mt.clear();
        Dialogs::showError(kListeHatasi, e);
    }
}

// ---- accounts by kind -----------------------------------------------------------------------

TFOzelIcmalCari::TFOzelIcmalCari(QWidget* parent) : TFOzelIcmalListe("FOzelIcmalCari", QStringLiteral("Özel İcmal Cari"), parent)
{
    mt.addField(QStringLiteral("RecId"), QMetaType(QMetaType::Int));
    dbgTV->addColumn(QStringLiteral("dbgTVRecId"), QStringLiteral("RecId"), QStringLiteral("RecId"), 40)->setVisible(false);
    metinAlani("Hesap", QStringLiteral("Hesap"), 240);
    tutarAlani("Borc", QStringLiteral("Borc"), true);
    tutarAlani("Alacak", QStringLiteral("Alacak"), true);
}

// RecId numbers the rows from 1 in the service's order and stays hidden in the grid.
int TFOzelIcmalCari::doldur()
{
    const IcmalListesi<IcmalCariSatiri> l = OzelIcmalService(*Dm).cari(Karsiliksiz, glbM_S, KapaliHaric, tarih(), PB);
    int id = 0;
    for (const IcmalCariSatiri& s : l.satirlar)
        mt.appendRow(QVariantList{++id, s.hesap, s.borc, s.alacak});
    return l.kurEksik;
}

// The right is checked before the balance form is created. That form gets the clicked account with
// this list's own kind, date and currency.
void TFOzelIcmalCari::dbgTVCellDblClick(int satir)
{
    if (!Dm->YetkisiVarmi(Dm->glbKullaniciAdi, 184200)) {
        Dialogs::showMessage(yetkiYokMetni("Özel Cari Bakiye"));
        return;
    }
    TFCariBakiye f(nullptr);
    f.onAyarla(Karsiliksiz, mt.value(satir, QStringLiteral("Hesap")).toString(), tarih(), PB);
    modal(f);
}

// ---- stock ---------------------------------------------------------------------------------

TFOzelIcmalStok::TFOzelIcmalStok(QWidget* parent)
    : TFOzelIcmalStok("FOzelIcmalStok", QStringLiteral("Özel İcmal Stok"), QStringLiteral("CinsKod"), parent)
{
}

// Shared with the detail list, which changes only the names and the caption over Hesap.
TFOzelIcmalStok::TFOzelIcmalStok(const char* ad, const QString& baslik, const QString& hesapBasligi, QWidget* parent)
    : TFOzelIcmalListe(ad, baslik, parent)
{
    metinAlani("Hesap", hesapBasligi, 200);
    tutarAlani("Miktar", QStringLiteral("Miktar"), true);
    tutarAlani("OrtBF", QStringLiteral("OrtBF"), false);
    tutarAlani("Tutar", QStringLiteral("Tutar"), true);
}

// kategori decides the level: no value lists the categories, a value lists the models within it.
// When the service returns nothing, a message is shown and the list stays empty with a count of 0.
int TFOzelIcmalStok::doldur()
{
    BugununKurlari kurlar(*Dm, kurSor);
    const std::optional<IcmalListesi<IcmalStokSatiri>> l = OzelIcmalService(*Dm).stok(kategori(), tarih(), PB, kurlar);
    if (!l) {
        Dialogs::showMessage(stokAyariMetni(Dm->FLGOZELICMAL));
        return 0;
    }
    // A missing ortBF or tutar becomes an empty cell instead of a misleading 0.
    for (const IcmalStokSatiri& s : l->satirlar)
        mt.appendRow(QVariantList{s.hesap, s.miktar, s.ortBF ? QVariant(*s.ortBF) : QVariant(),
                                  s.tutar ? QVariant(*s.tutar) : QVariant()});
    return l->kurEksik;
}

// The detail form inherits doldur and differs by its cinskod, which must be set before modal
// because the list fills on showing. Its own double click does nothing, so the descent ends there.
void TFOzelIcmalStok::dbgTVCellDblClick(int satir)
{
    TFOzelIcmalStokAyrinti f(nullptr);
    f.cinskod = mt.value(satir, QStringLiteral("Hesap")).toString();
    f.PB = PB;
    f.gTarih = gTarih;
    modal(f);
}

TFOzelIcmalStokAyrinti::TFOzelIcmalStokAyrinti(QWidget* parent)
    : TFOzelIcmalStok("FOzelIcmalStokAyrinti", QStringLiteral("Özel İcmal Stok Ayrıntı"), QStringLiteral("ModelKod"), parent)
{
}

// ---- card receivables by month --------------------------------------------------------------

TFOzelIcmalKK::TFOzelIcmalKK(QWidget* parent) : TFOzelIcmalListe("FOzelIcmalKK", QStringLiteral("Özel İcmal KK"), parent)
{
    metinAlani("Yil", QStringLiteral("Yil"), 80);
    metinAlani("Ay", QStringLiteral("Ay"), 80);
    tutarAlani("Tutar", QStringLiteral("Tutar"), true);
    PB.clear();
    gTarih.clear();
}

// Yil and Ay are text fields, so the footer sums only Tutar.
int TFOzelIcmalKK::doldur()
{
    const IcmalListesi<IcmalKKSatiri> l = OzelIcmalService(*Dm).krediKarti(tarih(), PB);
    for (const IcmalKKSatiri& s : l.satirlar)
        mt.appendRow(QVariantList{s.yil, s.ay, s.tutar});
    return l.kurEksik;
}

} // namespace talvo
