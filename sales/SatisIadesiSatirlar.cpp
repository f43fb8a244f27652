// TFrmSatisIadesi: the lines as they are typed, scanned, picked or copied: the table events,
// the field handlers (barcode, model, stock-card price, the line calculation), the cell
// look-ups, "Ürün Ekle", "Satın Alma İade Aktar", "İskonto Yap" and the line picture.
#include "sales/SatisIadesi.h"

#include "core/Dm.h"
#include "core/TalvoBarcode.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "products/IskontoYap.h"
#include "sales/SatisFiyatDiyaloglari.h"
#include "sales/SatisPara.h"
#include "sales/SatisSatirService.h"
#include "shell/MenuServicePrefs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace talvo {

namespace {

// Field names here are plain Latin-1 literals; one with letters beyond that set would not match
// its column.
QString F(const char* ad)
{
    return QLatin1String(ad);
}

} // namespace

// ---- table events -------------------------------------------------------------------------

QVariantMap TFrmSatisIadesi::yeniSatir() const
{
    // The new line is offered SonSiraNo + 1, but the counter itself does not move here;
    // satirOnayla raises it. With SonSiraNo at 4 the line gets 5, and if it is dropped before
    // approval the next one gets 5 again.
    return QVariantMap{{F("SiraNo"), SonSiraNo + 1}, {F("ParaBirimi"), paraBirimi()}, {F("Miktar"), 0.0},
                       {F("ListeFiyat"), 0.0},       {F("Iskonto"), 0.0},             {F("IskTutar"), 0.0},
                       {F("BCode"), 0.0},            {F("BirimFiyat"), 0.0},          {F("Tutar"), 0.0},
                       {F("KdvTutar"), 0.0},         {F("TopTutar"), 0.0},            {F("SiparisNo"), 0},
                       {F("KdvOran"), 8.0}};
}

bool TFrmSatisIadesi::satirOnayla(int row)
{
    const QString stok = mtSatis->value(row, F("StokKod")).toString().trimmed();
    if (stok.isEmpty() || m_kartlar.kart(*Dm, stok).unvan.isEmpty()) {
        Dialogs::showMessage(QStringLiteral("StokKod Girişi Zorunludur!"));
        return false;
    }
    // numbers grow from the highest one used; a deleted line leaves its gap
    SonSiraNo = qMax(SonSiraNo, mtSatis->value(row, F("SiraNo")).toInt());
    return true;
}

// ---- the line calculation -------------------------------------------------------------------

void TFrmSatisIadesi::mtSatisMiktarValidate(int row)
{
    // Callers may pass the grid's current row, which can be -1, so a row outside the table is
    // ignored.
    if (row < 0 || row >= mtSatis->rowCount())
        return;
    // The line is read into a plain structure, calculated there and written back as a whole, so
    // the calculation does not see half-updated cells.
    SatirFiyati s = satirFiyati(row);
    iadeSatiriHesapla(s, TamKdv);
    satirFiyatiYaz(row, s);
}

// ---- the field handlers ---------------------------------------------------------------------

double TFrmSatisIadesi::StokKodFiyat(const QString& stokKod)
{
    // the price-list source prices the lines itself
    if (userPrefs().SatisFiyat == 1)
        return 0;
    // A negative card price counts as no price. With 0 as the list price, iskontoUygula later
    // takes BCode as its base.
    return qMax(0.0, m_kartlar.kart(*Dm, stokKod).fiyat);
}

// Turns the typed or scanned barcode into a filled line. OncekiBarkod holds the last accepted
// barcode of the line and is what the cell returns to when the new one cannot be used.
bool TFrmSatisIadesi::mtSatisBarkodNoValidate(int row)
{
    const QString kod = mtSatis->value(row, F("BarkodNo")).toString().trimmed();
    TTalvoBarcode b(Dm);
    b.barkodno = kod;
    const auto geriAl = [&] {
        // The rollback object restores the earlier AutoEdit value at the end of the scope, also
        // when a write throws.
        const QScopedValueRollback sessiz(AutoEdit, true);
        mtSatis->setValue(row, F("BarkodNo"), mtSatis->value(row, F("OncekiBarkod")));
    };
    try {
        b.ReadBarcode();
    } catch (const Error&) {
        // The cell gets its old barcode back before the error goes on to the caller.
        geriAl();
        throw;
    }
    // The read worked but led to no stock code. The cell is restored before the message opens, so
    // the refused code is already gone while the box is shown.
    if (b.stokkod.isEmpty()) {
        geriAl();
        Dialogs::showMessage(QStringLiteral("Girilen Kod Geçerli Değil!"));
        return false;
    }
    try {
        const QScopedValueRollback sessiz(AutoEdit, true);
        // From here on the new barcode is the accepted one; a failure further down does not bring
        // the old one back.
        mtSatis->setValue(row, F("OncekiBarkod"), kod);
        mtSatis->setValue(row, F("StokKod"), b.stokkod);
        // A scan over an existing line starts its quantity again at 1, whatever stood there.
        mtSatis->setValue(row, F("Miktar"), 1.0);
        barkodKartiniYaz(row, b.stokkod, b.modelkod);
        mtSatis->setValue(row, F("Resim"), modelResmi(b.modelkod));
    } catch (const Abort&) {
        // An Abort goes on to the caller instead of being absorbed like the errors below.
        throw;
    } catch (const Error&) {
        // the line keeps what was filled
    }
    resimYukle(row);
    // True also after an absorbed error: the barcode was recognised, even if part of the card
    // fields stayed unfilled.
    return true;
}

// Fills the line from the first card of the typed model, then sets the quantity and calculates.
// The calculation comes last because it needs the price, the VAT rate and the quantity in place.
void TFrmSatisIadesi::mtSatisModelKodValidate(int row)
{
    const QString model = mtSatis->value(row, F("ModelKod")).toString().trimmed();
    {
        const QScopedValueRollback sessiz(AutoEdit, true);
        const QStringList kart = modelinIlkKartiniYaz(row, model);
        mtSatisUnvanValidate(row);
        // Lot and order belonged to the product the line held before, so they are cleared with the
        // change of model.
        mtSatis->setValue(row, F("PartiNo"), QString());
        mtSatis->setValue(row, F("SiparisNo"), 0);
        mtSatis->setValue(row, F("ParaBirimi"), paraBirimi());
        // The second entry of the returned list is used as the stock code, so the list must hold
        // at least two entries.
        const double fiyat = StokKodFiyat(kart.at(1));
        mtSatis->setValue(row, F("ListeFiyat"), fiyat);
        // A net price already in the line is kept. With BCode 90 and a card price of 100 the line
        // ends with list price 100 and net price 90; with BCode 0 both become 100.
        if (mtSatis->value(row, F("BCode")).toDouble() == 0)
            mtSatis->setValue(row, F("BCode"), fiyat);
        mtSatis->setValue(row, F("KdvOran"), Dm->DefaultKdvOran);
        mtSatis->setValue(row, F("Resim"), modelResmi(model));
    }
    resimYukle(row);
    mtSatis->setValue(row, F("Miktar"), 1.0);
    mtSatisMiktarValidate(row);
}

// ---- cell look-ups ------------------------------------------------------------------------------

// ---- "Ürün Ekle" and the pickers -------------------------------------------------------------

void TFrmSatisIadesi::BtnUrunEkleClick()
{
    if (!ekleVeyaDegistir())
        return;
    SatisBelgeFormu::BtnUrunEkleClick();
    ResimYukle();
}

// The two pickers differ in the selection form they open and in the flag given to
// secilenleriFiyatla; pricing has to follow the selection because it works on the chosen lines.
void TFrmSatisIadesi::StokKartndan1Click()
{
    if (!ekleVeyaDegistir() || !cariSecili())
        return;
    stokSecimiAc("TFrmStokKartSecim_FromKart", QStringLiteral("SATIS_IADE"));
    secilenleriFiyatla(false);
}

void TFrmSatisIadesi::DepoMevcudundan1Click()
{
    if (!ekleVeyaDegistir() || !cariSecili())
        return;
    stokSecimiAc("TFrmStokKartSecim", QStringLiteral("SATIS_IADE"));
    secilenleriFiyatla(true);
}

bool TFrmSatisIadesi::satirBaslat()
{
    if (!ekleVeyaDegistir())
        return false;
    // A row that is already new is reused, so two starts in a row do not leave an empty line
    // between them. A negative result from insertRow means no row was opened.
    if (!dbgTVSatis->isNewRow())
        return dbgTVSatis->insertRow() >= 0;
    return true;
}

void TFrmSatisIadesi::alanYazildi(int row, const QString& alan)
{
    // The title is the one field with a follow-up here; writes to other fields pass without
    // effect.
    if (alan == QLatin1String("Unvan"))
        mtSatisUnvanValidate(row);
}

bool TFrmSatisIadesi::satirKaydet()
{
    const int row = dbgTVSatis->currentRow();
    // the quantity arrives after the stock-card price: the amounts follow it
    if (row >= 0)
        mtSatisMiktarValidate(row);
    return dbgTVSatis->postRow();
}

// ---- "Satın Alma İade Aktar" ---------------------------------------------------------------------

void TFrmSatisIadesi::BtnAlisIadeAktarClick()
{
    // Copying is possible while a new return is being entered, not while a saved one is changed.
    if (TFBaseHareket::glbDurum != Ekle)
        return;
    const std::optional<QString> metin = Dialogs::inputQuery(QStringLiteral("Satın Alma İade"), QStringLiteral("HareketNo : "));
    if (!metin || metin->trimmed().isEmpty())
        return;
    const qint64 no = fmt::strToInt64(metin->trimmed());
    QString alisPb;
    const QList<AlisIadeSatiri> satirlar = servis().alisIadeSatirlari(no, alisPb);
    if (satirlar.isEmpty())
        return;
    // prices are copied as they are: only a purchase return in this return's currency
    for (const AlisIadeSatiri& l : satirlar) {
        // A line without its own currency takes that of the purchase document. The whole list is
        // checked before the first line is added, so a mismatch in the last line still leaves this
        // return untouched.
        const QString pb = l.paraBirimi.isEmpty() ? alisPb : l.paraBirimi;
        if (pb != paraBirimi()) {
            Dialogs::showMessage(
                QStringLiteral("Satın alma iadesinin para birimi (%1) bu iadenin para biriminden (%2) farklı; "
                               "satırlar aktarılmadı.")
                    .arg(pb, paraBirimi()));
            return;
        }
    }
    for (const AlisIadeSatiri& l : satirlar) {
        // Stops the copying when no row can be opened; lines posted before this one stay in the
        // table.
        if (!satirBaslat())
            return;
        const int row = dbgTVSatis->currentRow();
        {
            const QScopedValueRollback sessiz(AutoEdit, true);
            mtSatis->setValue(row, F("BarkodNo"), l.barkodNo);
            // The copied barcode also becomes the fallback, so a failed scan on this line later
            // returns to it.
            mtSatis->setValue(row, F("OncekiBarkod"), l.barkodNo);
            mtSatis->setValue(row, F("StokKod"), l.stokKod);
            mtSatis->setValue(row, F("Miktar"), l.miktar);
            mtSatis->setValue(row, F("Unvan"), l.unvan);
            mtSatisUnvanValidate(row);
            mtSatis->setValue(row, F("ModelKod"), l.modelKod);
            mtSatis->setValue(row, F("PartiNo"), l.partiNo);
            mtSatis->setValue(row, F("SiparisNo"), 0);
            mtSatis->setValue(row, F("ParaBirimi"), paraBirimi());
            mtSatis->setValue(row, F("Resim"), modelResmi(l.modelKod));
        }
        // the purchase line's full net price is its two stored parts
        mtSatis->setValue(row, F("ListeFiyat"), l.listeFiyat);
        // In the table BCode is the full net price. Stored parts of 40 and 60 give 100 here, while
        // BirimFiyat keeps the invoiced 60.
        mtSatis->setValue(row, F("BCode"), l.bcode + l.birimFiyat);
        mtSatis->setValue(row, F("BirimFiyat"), l.birimFiyat);
        if (!dbgTVSatis->postRow())
            return;
    }
    ResimYukle();
}

// ---- "İskonto Yap" ------------------------------------------------------------------------------

bool TFrmSatisIadesi::iskontoSorgusu()
{
    return iskontoSor(this);
}

void TFrmSatisIadesi::iskontoUygula(int row)
{
    // The discount starts from the list price, so running it again replaces the earlier discount
    // instead of adding to it. With list price 0 and BCode 80, the 80 first becomes the list
    // price, and a second run starts from 80 again.
    double taban = mtSatis->value(row, F("ListeFiyat")).toDouble();
    if (taban <= 0) {
        taban = mtSatis->value(row, F("BCode")).toDouble();
        const QScopedValueRollback sessiz(AutoEdit, true);
        mtSatis->setValue(row, F("ListeFiyat"), taban);
    }
    // unrounded: the line calculation shows the total discount against the list price
    mtSatis->setValue(row, F("BCode"), kademeliIskonto(taban));
}

void TFrmSatisIadesi::SeciliUrun1Click()
{
    const int row = dbgTVSatis->currentRow();
    if (!ekleVeyaDegistir() || row < 0 || mtSatis->value(row, F("BCode")).toDouble() <= 0)
        return;
    if (!iskontoSorgusu())
        return;
    iskontoUygula(row);
    dbgTVSatis->postRow();
}

void TFrmSatisIadesi::TumUrunler1Click()
{
    const int row = dbgTVSatis->currentRow();
    if (!ekleVeyaDegistir() || row < 0 || mtSatis->value(row, F("BCode")).toDouble() <= 0)
        return;
    if (!iskontoSorgusu())
        return;
    // The line being edited is posted before the loop; if it is refused, no line receives the
    // discount.
    if (!dbgTVSatis->postRow())
        return;
    for (int r = 0; r < mtSatis->rowCount(); ++r)
        iskontoUygula(r);
}

} // namespace talvo
