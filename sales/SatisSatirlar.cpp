// TFrmSatis: the lines as they are typed and scanned: the table events, the field
// validators (barcode, model, name, and the recalculation of the prices), the barcode box
// with its plain, assortment and serial readers, the cell look-ups and the line picture.
#include "sales/Satis.h"

#include "core/AlanAdi.h"
#include "core/Arabul.h"
#include "core/Dm.h"
#include "core/TalvoBarcode.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "sales/SatisFiyat.h"
#include "sales/SatisFiyatDiyaloglari.h"
#include "sales/SatisPara.h"
#include "sales/SatisSatirService.h"
#include "sales/SatirHesabi.h"
#include "shell/MenuService.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Screens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QScopeGuard>

namespace talvo {

namespace {

const QString kGecersiz = QStringLiteral("Girilen Kod Geçerli Değil!");

constexpr auto F = alanAdi;

} // namespace

// Read from the preferences at each call and not kept in the form. The struct is filled by
// position and three of its members are strings, so a swapped order would compile and price lines
// from the wrong list.
FiyatKaynagi TFrmSatis::fiyatKaynagi()
{
    const UserPrefs& p = userPrefs();
    return {p.SatisFiyat, p.SatisFiyatListe, p.SatisFiyatListeUSD, p.SatisFiyatListeEUR};
}

// Prices are given in the document's currency at the moment of the call; 0 stands for both no
// price and a failed read.
double TFrmSatis::StokKodFiyat(const QString& stokKod)
{
    return SatisSatirService(*Dm).stokKodFiyat(stokKod, paraBirimi(), fiyatKaynagi());
}

double TFrmSatis::StokKodKdv(const QString& stokKod)
{
    return SatisSatirService(*Dm).stokKodKdv(stokKod, fiyatKaynagi());
}

// ---- table events ---------------------------------------------------------------------------

QVariantMap TFrmSatis::yeniSatir() const
{
    // The counter itself is not moved here: satirOnayla raises it when the line is posted, so a
    // new row that is dropped uses up no number. With SonSiraNo at 4 the row gets 5 and "Takım5".
    // The VAT rate set below is a starting value that the validators and okunanSatir replace by
    // StokKodKdv.
    const int no = SonSiraNo + 1;
    return QVariantMap{{F("SiraNo"), no},
                       {F("Tkm"), false},
                       {F("TkmNo"), no},
                       {F("TkmAd"), QStringLiteral("Takım%1").arg(no)},
                       {F("ParaBirimi"), chb_ParaBirimi->currentText()},
                       {F("Miktar"), 0.0},
                       {F("ListeFiyat"), 0.0},
                       {F("Iskonto"), 0.0},
                       {F("IskTutar"), 0.0},
                       {F("BCode"), 0.0},
                       {F("BirimFiyat"), 0.0},
                       {F("Tutar"), 0.0},
                       {F("KdvTutar"), 0.0},
                       {F("TopTutar"), 0.0},
                       {F("SiparisNo"), 0},
                       {F("KdvOran"), 8.0}};
}

// False refuses the line. With AutoEdit set the stock code check and its message are skipped,
// which okunanSatir relies on, but the line counter and the price memory are still brought up to
// date.
bool TFrmSatis::satirOnayla(int row)
{
    const QString stok = mtSatis->value(row, F("StokKod")).toString().trimmed();
    if (!AutoEdit && (stok.isEmpty() || m_kartlar.kart(*Dm, stok).unvan.isEmpty())) {
        Dialogs::showMessage(QStringLiteral("StokKod Girişi Zorunludur!"));
        return false;
    }
    SonSiraNo = qMax(SonSiraNo, mtSatis->value(row, F("SiraNo")).toInt());
    // the price memory: the model's latest posted line wins
    const QString model = mtSatis->value(row, F("ModelKod")).toString().trimmed();
    // The remembered prices are read back by the barcode and model validators through
    // GetUrunListBCode and GetUrunListBF, so the next line of the same model starts with them.
    Dm->DelUrunList(model);
    Dm->AddUrunList(model, mtSatis->value(row, F("BirimFiyat")).toDouble(), mtSatis->value(row, F("BCode")).toDouble());
    return true;
}

// ---- the recalculation ------------------------------------------------------------------------

void TFrmSatis::mtSatisMiktarValidate(int row)
{
    // AutoEdit marks fields being filled by the program, and the recalculation waits until that is
    // over. Callers must therefore release the flag before they call this method, or the amounts
    // stay as they were.
    if (AutoEdit || row < 0 || row >= mtSatis->rowCount())
        return;
    // The line is read into s, calculated there and written back as a whole. r is empty when
    // satiriHesapla gives no result, and nothing follows then.
    const std::optional<HesapSonucu> r = satiriHesapla(AutoEdit, [&] {
        SatirFiyati s = satirFiyati(row);
        HesapDurumu d;
        d.tamKdv = TamKdv;
        d.kdvEkle = chkEkKdv->isChecked();
        d.kullaniciIskonto = Dm->KullaniciIskonto;
        d.modelKod = mtSatis->value(row, F("ModelKod")).toString().trimmed();
        // the price lists are asked only when the line will carry a discount
        const double liste = s.listeFiyat == 0 ? s.bcode : s.listeFiyat;
        // A line without a list price uses bcode in its place, so the difference is 0 and no query
        // runs. A list price of 100 with bcode 80 leaves 20, and the lists are asked; a list price
        // of 0 with bcode 80 compares 80 with 80, and they are not.
        if (liste > 0 && s.bcode != 0 && liste - s.bcode > 0)
            d.listeIskontosu =
                SatisSatirService(*Dm).listeIskontosu(mtSatis->value(row, F("StokKod")).toString().trimmed());
        const HesapSonucu sonuc = yenidenHesapla(s, d);
        satirFiyatiYaz(row, s);
        return sonuc;
    });
    // Acted on after the calculation has returned, so the line already holds its new amounts when
    // the click handler runs.
    if (r && r->tfgAc)
        BtnTFGClick();
}

// ---- the field validators --------------------------------------------------------------------

QString TFrmSatis::satirResmi(const QString& modelKod)
{
    return modelResmi(modelKod);
}

// kOncekiBarkod keeps the last accepted barcode of the line. The cell goes back to it when the
// reader throws or finds no stock code, and it takes the new barcode only once a stock code is
// known. An unknown code gives a message and false, a reader error is passed on, and an accepted
// code fills the line and then has it recalculated.
bool TFrmSatis::mtSatisBarkodNoValidate(int row)
{
    const QString kod = mtSatis->value(row, F("BarkodNo")).toString().trimmed();
    TTalvoBarcode b(Dm);
    b.barkodno = kod;
    try {
        b.ReadBarcode();
    } catch (const Error&) {
        // The guard gives AutoEdit its former value back as the exception leaves the handler, so
        // the form is not left ignoring input.
        const QScopedValueRollback sessiz(AutoEdit, true);
        mtSatis->setValue(row, F("BarkodNo"), mtSatis->value(row, kOncekiBarkod));
        throw;
    }
    if (b.stokkod.isEmpty()) {
        // the cell keeps its previous value
        {
            // The block ends before the message is shown, so AutoEdit is not held while the
            // message is open.
            const QScopedValueRollback sessiz(AutoEdit, true);
            mtSatis->setValue(row, F("BarkodNo"), mtSatis->value(row, kOncekiBarkod));
        }
        Dialogs::showMessage(kGecersiz);
        return false;
    }
    try {
        {
            const QScopedValueRollback sessiz(AutoEdit, true);
            mtSatis->setValue(row, kOncekiBarkod, kod);
            mtSatis->setValue(row, F("StokKod"), b.stokkod);
            barkodKartiniYaz(row, b.stokkod, b.modelkod);
            // The price memory comes first, and a bcode of 0 means it has nothing for the model. A
            // remembered 50 goes into both ListeFiyat and BCode; with nothing remembered, a source
            // price of 70 goes into both. Equal values mean that the recalculation sees no
            // discount at the start.
            const double bcode = Dm->GetUrunListBCode(b.modelkod);
            mtSatis->setValue(row, F("ListeFiyat"), bcode);
            mtSatis->setValue(row, F("BCode"), bcode);
            mtSatis->setValue(row, F("BirimFiyat"), Dm->GetUrunListBF(b.modelkod));
            if (bcode == 0) {
                const double f = StokKodFiyat(b.stokkod);
                mtSatis->setValue(row, F("ListeFiyat"), f);
                mtSatis->setValue(row, F("BCode"), f);
            }
            mtSatis->setValue(row, F("KdvOran"), StokKodKdv(b.stokkod));
        }
        // The block above has ended, so AutoEdit is back to its former value; the recalculation
        // would return at once if the flag were still set.
        mtSatis->setValue(row, F("Miktar"), 1.0);
        mtSatisMiktarValidate(row);
        const QScopedValueRollback sessiz(AutoEdit, true);
        mtSatis->setValue(row, F("Resim"), satirResmi(b.modelkod));
    } catch (const Abort&) {
        // Handlers are tried in order, so this one must stay ahead of the Error handler. An Abort
        // goes on to the caller, while other errors end below and the barcode still counts as
        // accepted.
        throw;
    } catch (const Error&) {
        // the line keeps what was filled
    }
    return true;
}

// Puts the model's first stock card on the line, then the prices, and recalculates last. kart
// holds barcode, stock code and name, so at(1) is the stock code that the price and VAT rate are
// asked for.
void TFrmSatis::mtSatisModelKodValidate(int row)
{
    const QString model = mtSatis->value(row, F("ModelKod")).toString().trimmed();
    {
        const QScopedValueRollback sessiz(AutoEdit, true);
        const QStringList kart = modelinIlkKartiniYaz(row, model);
        if (!kart.at(1).isEmpty())
            mtSatisUnvanValidate(row);
        // The lot and the order number belonged to what the line held before, so they do not carry
        // over to the new model.
        mtSatis->setValue(row, F("PartiNo"), QString());
        mtSatis->setValue(row, F("SiparisNo"), 0);
        mtSatis->setValue(row, F("ParaBirimi"), paraBirimi());
        // The list price stays 0 here, unlike in the barcode validator; the recalculation then
        // compares bcode with itself and does not ask the lists for a discount.
        mtSatis->setValue(row, F("ListeFiyat"), 0.0);
        double bcode = Dm->GetUrunListBCode(model);
        mtSatis->setValue(row, F("BirimFiyat"), Dm->GetUrunListBF(model));
        if (bcode == 0)
            bcode = StokKodFiyat(kart.at(1));
        mtSatis->setValue(row, F("BCode"), bcode);
        mtSatis->setValue(row, F("KdvOran"), StokKodKdv(kart.at(1)));
        mtSatis->setValue(row, F("Resim"), satirResmi(model));
    }
    // Must stay outside the block above, because the recalculation does nothing while AutoEdit is
    // set.
    mtSatis->setValue(row, F("Miktar"), 1.0);
    mtSatisMiktarValidate(row);
}

// ---- the barcode box and its readers ----------------------------------------------------------

void TFrmSatis::EdtBarkodKeyPress()
{
    if (!ekleVeyaDegistir())
        return;
    const QString kod = EdtBarkod->text().trimmed();
    const QString tip = Dm->glbBarkodTipi.trimmed().toUpper();
    // These are minimum lengths: 12 characters are read under CODE128 but wait under EAN13, which
    // needs 13. With another barcode type nothing is read from the box.
    const bool al = (tip == QLatin1String("CODE128") && kod.size() >= 12) ||
                    (tip == QLatin1String("EAN13") && kod.size() >= 13);
    if (!al)
        return;   // too short for the barcode type: the text stays for correction
    // The box is cleared after the reading, so a scan that ends in an exception leaves its text
    // there.
    YeniUrun(kod);
    EdtBarkod->clear();
    EdtBarkod->setFocus();
}

// The first character picks the reader: 6 an assortment, 5 a serial, anything else a plain
// barcode. The totals are formed once after the reader is done, however many lines it added.
void TFrmSatis::YeniUrun(const QString& barkod)
{
    if (AutoEdit || barkod.isEmpty())
        return;
    if (barkod.startsWith(u'6'))
        AsortiBarkodOkuma(barkod);
    else if (barkod.startsWith(u'5'))
        SeriBarkodOkuma(barkod);
    else
        BarkodOkuma(barkod);
    Toplamlar();
}

// The readers call this first, so that a row still open in the grid is settled before they append
// their own lines.
void TFrmSatis::okumaBaslat()
{
    // a scan never deletes a line: one being edited is posted with the user's change; only a
    // new row without a stock code is dropped
    if (dbgTVSatis->isNewRow()) {
        const int r = dbgTVSatis->currentRow();
        if (r >= 0 && mtSatis->value(r, F("StokKod")).toString().trimmed().isEmpty()) {
            const QScopedValueRollback sessiz(AutoEdit, true);
            dbgTVSatis->deleteCurrentRow();
            return;
        }
    }
    dbgTVSatis->postRow();
}

// The order of the steps matters: the fields are filled under AutoEdit, the amounts are calculated
// with the flag released, and the line is posted last, so that the price memory receives the
// calculated BirimFiyat. That memory is not consulted here: a scanned line starts from the price
// source, unlike a typed barcode.
void TFrmSatis::okunanSatir(const QString& barkod, const QString& stokKod, const QString& modelKod, double miktar)
{
    // The row takes its number from SonSiraNo, which satirOnayla raises below, so the next scanned
    // line gets the following number.
    const int row = mtSatis->appendRow(yeniSatir());
    {
        const QScopedValueRollback sessiz(AutoEdit, true);
        mtSatis->setValue(row, F("BarkodNo"), barkod);
        mtSatis->setValue(row, kOncekiBarkod, barkod);
        mtSatis->setValue(row, F("StokKod"), stokKod);
        mtSatis->setValue(row, F("Unvan"), m_kartlar.kart(*Dm, stokKod).unvan);
        mtSatisUnvanValidate(row);
        mtSatis->setValue(row, F("ModelKod"), modelKod);
        mtSatis->setValue(row, F("SiparisNo"), 0);
        mtSatis->setValue(row, F("ParaBirimi"), paraBirimi());
        const double fiyat = StokKodFiyat(stokKod);
        mtSatis->setValue(row, F("ListeFiyat"), fiyat);
        mtSatis->setValue(row, F("IskTutar"), 0.0);
        mtSatis->setValue(row, F("Iskonto"), 0.0);
        mtSatis->setValue(row, F("KdvOran"), StokKodKdv(stokKod));
        mtSatis->setValue(row, F("BCode"), fiyat);
        mtSatis->setValue(row, F("BirimFiyat"), 0.0);
        mtSatis->setValue(row, F("Miktar"), miktar);
        mtSatis->setValue(row, F("DepoKod"), EdtDepoNo->text().trimmed());
    }
    // the amounts follow the final quantity
    mtSatisMiktarValidate(row);
    // With the flag set, satirOnayla neither refuses the line nor shows its message, which is why
    // its result is not looked at.
    const QScopedValueRollback sessiz(AutoEdit, true);
    satirOnayla(row);
}

void TFrmSatis::BarkodOkuma(const QString& pBarkod)
{
    // Runs before the barcode is read, so the open row is settled even when the barcode turns out
    // to be unknown and no line is added.
    okumaBaslat();
    TTalvoBarcode b(Dm);
    b.barkodno = pBarkod;
    b.ReadBarcode();
    if (b.stokkod.isEmpty())
        return;
    // a card without a pack quantity stops the scan with the conversion error
    const double miktar = fmt::strToFloat(Dm->GetStokKodSeriAdetList(b.stokkod));
    okunanSatir(pBarkod, b.stokkod, b.modelkod, miktar);
}

// Makes a line for each size that has both a readable barcode and a row in the template. If the
// template gives 1 piece for size 38, 2 for size 39 and has no row for size 40, two lines are
// added, with quantities 1 and 2.
void TFrmSatis::AsortiBarkodOkuma(const QString& pBarkod)
{
    okumaBaslat();
    SatisSatirService sv(*Dm);
    for (const AsortiSatiri& a : sv.asortiSatirlari(pBarkod)) {
        TTalvoBarcode b(Dm);
        b.barkodno = a.barkod;
        b.ReadBarcode();
        if (b.stokkod.isEmpty())
            continue;
        const std::optional<int> adet = sv.kalipAdedi(a.asortiKod, a.beden);
        if (adet)
            okunanSatir(a.barkod, b.stokkod, b.modelkod, *adet);
    }
}

// Unlike an assortment, a series becomes a single line whose quantity is the sum of its template:
// 1, 2, 2 and 1 pieces give 6. The line stores the stock card's barcode and not the scanned one.
void TFrmSatis::SeriBarkodOkuma(const QString& pBarkod)
{
    okumaBaslat();
    SatisSatirService sv(*Dm);
    const std::optional<SeriSatiri> s = sv.seriSatiri(pBarkod);
    if (!s)
        return;
    TTalvoBarcode b(Dm);
    b.barkodno = s->barkod;
    b.ReadBarcode();
    if (b.stokkod.isEmpty())
        return;
    okunanSatir(s->barkod, b.stokkod, b.modelkod, sv.seriToplami(s->seri));
}

// ---- cell look-ups and the picture ---------------------------------------------------------------

void TFrmSatis::hucreSecildi(int row)
{
    const QScopedValueRollback sessiz(AutoEdit, true);
    mtSatis->setValue(row, F("SiparisNo"), 0);
}

// Returns the row that received the barcode, or -1 when the look-up gives nothing or no row can be
// had. A new row is inserted only after the look-up has succeeded, so leaving it without a choice
// does not change the grid. BarkodNo alone is written; filling the rest of the line is left to the
// caller.
int hucreArama(QWidget* form, GridView& grid, MemTable& mt, const char* hucre, const QString& sql,
               const QString& sonuc, const QString& genislik, const QString& filtre)
{
    int row = grid.currentRow();
    const QString ad = form->objectName() + QLatin1Char('.') + QLatin1String(hucre);
    if (!arabulKayitli(*Dm, ad, sql, sonuc, genislik, filtre))
        return -1;
    if (row < 0)
        row = grid.insertRow();
    if (row < 0)
        return -1;
    QString barkod = Dm->gvListeleReturn1;
    // A model look-up returns a model code, which is exchanged for the barcode of the model's
    // first stock card; it is empty when the model has no card.
    if (sonuc == QLatin1String("ModelKod"))
        barkod = SatisSatirService(*Dm).modelinIlkKarti(barkod).at(0);
    mt.setValue(row, F("BarkodNo"), barkod);
    return row;
}

int satirHucresiAra(QWidget* form, GridView& grid, MemTable& mt, SatirHucresi hucre, const QString& filtre)
{
    // Without a current row metin gives an empty text, and the stock code look-up is then not
    // narrowed to a model.
    const int row = grid.currentRow();
    const auto metin = [&](const char* alan) {
        return row >= 0 ? mt.value(row, F(alan)).toString().trimmed() : QString();
    };
    const SatisSatirService sv(*Dm);
    switch (hucre) {
    case SatirHucresi::BarkodNo:
        return hucreArama(form, grid, mt, "dbgTVSatisBarkodNo", sv.barkodAramaSql(), F("Barkod"), F("20,50,100"),
                          filtre);
    // The list is searched by stock code but returns Barkod, since hucreArama writes a barcode.
    // The widths follow the order of the statement's columns, so they must change together with
    // it.
    case SatirHucresi::StokKod:
        return hucreArama(form, grid, mt, "dbgTVSatisStokKod", sv.stokAramaSql(metin("ModelKod")), F("Barkod"),
                          F("50,100,20"), filtre);
    case SatirHucresi::ModelKod:
        return hucreArama(form, grid, mt, "dbgTVSatisModelKod", sv.modelAramaSql(), F("ModelKod"), F("50,100"),
                          filtre);
    }
    return -1;
}

// The presets and the permission tag are set before the dialog runs, so the form has them when it
// opens. True means that the form could be created, not that the user confirmed anything.
bool faturaFormuAc(const QString& sinif, int yetki, const QVariantMap& onAyar)
{
    QWidget* w = Screens::create(sinif, nullptr);
    if (!w)
        return false;
    // The form has no parent that would delete it, so the guard does, also when exec is left by an
    // exception.
    const auto sil = qScopeGuard([w] { delete w; });
    for (auto it = onAyar.cbegin(); it != onAyar.cend(); ++it)
        w->setProperty(it.key().toUtf8().constData(), it.value());
    setFormTag(w, yetki);
    if (auto* d = qobject_cast<QDialog*>(w))
        d->exec();
    return true;
}

void urunResmiAc(QWidget* parent, const QString& modelKod)
{
    if (modelKod.isEmpty())
        return;
    QWidget* w = Screens::create(F("TFUrunResmi"), parent);
    if (!w) {
        Dialogs::showMessage(Screens::notAvailableText(QStringLiteral("Ürün Resmi")));
        return;
    }
    // Deleted on return although it has a parent; otherwise the closed picture forms would pile up
    // until the parent goes.
    const auto sil = qScopeGuard([w] { delete w; });
    w->setProperty("ModelKod", modelKod);
    if (auto* d = qobject_cast<QDialog*>(w))
        d->exec();
}

} // namespace talvo
