// The lines of the stock-document form: the post check, the barcode and model validations,
// the line lookups, the line receiver of the stock-selection dialogs and the gun, and the
// opening of those dialogs.
#include "core/BarkodOkuma.h"
#include "core/Dm.h"
#include "core/SqlText.h"
#include "core/TalvoBarcode.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "shell/FormAraclari.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Screens.h"
#include "stock/movements/StokBelgesiForm.h"

#include <QLineEdit>
#include <QScopeGuard>
#include <QScopedValueRollback>

namespace talvo {

// ---- lines ------------------------------------------------------------------------------

bool TFrmStokBelgesi::satirKontrol(int row)
{
    // The post check of one line: the stock code must be filled and have a title in the card list,
    // and the quantity may not be negative. Zero and an empty quantity, which reads as 0, both
    // pass.
    const QString stok = mt->value(row, QStringLiteral("StokKod")).toString().trimmed();
    if (stok.isEmpty() || Dm->GetStokKodUnvanList(stok).isEmpty()) {
        Dialogs::showMessage(QStringLiteral("StokKod Girişi Zorunludur!"));
        return false;
    }
    if (mt->value(row, QStringLiteral("Miktar")).toDouble() < 0) {
        Dialogs::showMessage(QStringLiteral("Miktar Alanı 0 dan Küçük Olamaz!"));
        return false;
    }
    SonSiraNo = qMax(SonSiraNo, mt->value(row, QStringLiteral("SiraNo")).toInt());
    return true;
}

// Turns the barcode in the line into a filled line through barkoduOku. False means the barcode was
// refused and the earlier one put back. An empty barcode is accepted and leaves the other fields
// as they are.
bool TFrmStokBelgesi::mtBarkodNoValidate(int row)
{
    const QString text = mt->value(row, QStringLiteral("BarkodNo")).toString().trimmed();
    if (text.isEmpty())
        return true;
    const TTalvoBarcode barcode = barkoduOku(Dm, text);
    // AutoEdit stays raised for all the writes below and gets its former value back on either
    // return, the refusal included.
    const QScopedValueRollback sessiz(AutoEdit, true);
    if (barcode.stokkod.isEmpty()) {
        // The refused text is replaced before the message shows, so the line again holds the
        // barcode its StokKod, title and quantity came from.
        mt->setValue(row, QStringLiteral("BarkodNo"), mt->value(row, kOncekiBarkod));
        Dialogs::showMessage(barkodHataMesaji());
        return false;
    }
    mt->setValue(row, QStringLiteral("StokKod"), barcode.stokkod);
    mt->setValue(row, QStringLiteral("Unvan"), Dm->GetStokKodUnvanList(barcode.stokkod));
    mt->setValue(row, QStringLiteral("ModelKod"), barcode.modelkod);
    // Every accepted barcode starts the quantity over: typing a new one on a line with quantity 5
    // leaves 1.
    mt->setValue(row, QStringLiteral("Miktar"), 1.0);
    // a batch carried by a line barcode is not taken over
    mt->setValue(row, QStringLiteral("PartiNo"), QString());
    // The document kind's own line columns go back to the values in its map. For a kind with order
    // columns this drops the link to the former order line, which is why siparisSatiriSec writes
    // its link only after the barcode.
    for (auto it = m_tur.satirKolonlari.cbegin(); it != m_tur.satirKolonlari.cend(); ++it)
        mt->setValue(row, satirAlani(it.key()), it.value());
    // Stored only once the barcode is accepted, and trimmed; this is what the next refused entry
    // falls back to.
    mt->setValue(row, kOncekiBarkod, text);
    if (row == dbgTV->currentRow())
        dbgTV->setCurrentCell(row, dbgTV->columnByField(QStringLiteral("Unvan")));
    return true;
}

// Fills the line from a stock card of the typed model, with the same resets as an accepted
// barcode.
void TFrmStokBelgesi::mtModelKodValidate(int row)
{
    const QString model = mt->value(row, QStringLiteral("ModelKod")).toString().trimmed();
    SqlQuery q = Dm->DbBaglanti.query(
        QStringLiteral("Select First 1 barkod, stokkod, unvan From sss_kr_stokkart Where modelkod=:modelkod"));
    q.bind(QStringLiteral("modelkod"), model).exec();
    const QScopedValueRollback sessiz(AutoEdit, true);
    if (!q.next()) {
        // An unknown model empties the stock code, and satirKontrol then refuses the line until a
        // valid code is entered.
        mt->setValue(row, QStringLiteral("StokKod"), QString());
        mt->setValue(row, QStringLiteral("Unvan"), QString());
        return;
    }
    mt->setValue(row, QStringLiteral("BarkodNo"), q.value(0).toString().trimmed());
    // Kept in step with the card's barcode, so a mistyped barcode later returns to this one and
    // not to that of the former article.
    mt->setValue(row, kOncekiBarkod, q.value(0).toString().trimmed());
    mt->setValue(row, QStringLiteral("StokKod"), q.value(1).toString().trimmed());
    mt->setValue(row, QStringLiteral("Unvan"), q.value(2).toString());
    mt->setValue(row, QStringLiteral("Miktar"), 1.0);
    mt->setValue(row, QStringLiteral("PartiNo"), QString());
    for (auto it = m_tur.satirKolonlari.cbegin(); it != m_tur.satirKolonlari.cend(); ++it)
        mt->setValue(row, satirAlani(it.key()), it.value());
    if (row == dbgTV->currentRow())
        dbgTV->setCurrentCell(row, dbgTV->columnByField(QStringLiteral("Unvan")));
}

// Builds the SQL condition for sellable kinds from two lists matched by position. With codes A, B,
// C and flags 1, 0, 1 only A and C are listed; a code with no flag at its position counts as not
// sellable.
QString TFrmStokBelgesi::satilabilirCinsler() const
{
    QStringList kodlar;
    for (int i = 0; i < Dm->SLCinsList_Kod.size(); ++i)
        if (Dm->SLCinsList_FlgSatilabilir.value(i).trimmed() == QLatin1String("1"))
            kodlar << sqlQuote(Dm->SLCinsList_Kod.at(i));
    // An empty "in ()" is not valid SQL, so with no sellable kind the condition becomes one that
    // matches no row.
    return kodlar.isEmpty() ? QStringLiteral("1=0") : QStringLiteral("cinskod in (%1)").arg(kodlar.join(u','));
}

void TFrmStokBelgesi::satirBarkoduYaz(const QString& barkod)
{
    const int row = yazilacakSatir(dbgTV);
    if (row < 0)
        return;
    mt->setValue(row, QStringLiteral("BarkodNo"), barkod);
}

// The lookups show the columns in different orders, but the result field is Barkod for each, so
// the pick comes back in gvListeleReturn1 whichever cell opened it.
void TFrmStokBelgesi::kartAra(const QString& kontrol, const QString& kolonlar, const QString& genislik,
                              const QString& filtre)
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    if (ara(kontrol, QStringLiteral("Select %1 From sss_kr_stokkart Where %2").arg(kolonlar, satilabilirCinsler()),
            QStringLiteral("Barkod"), genislik, filtre))
        satirBarkoduYaz(Dm->gvListeleReturn1);
}

void TFrmStokBelgesi::dbgTVBarkodNoPropertiesButtonClick(const QString& filtre)
{
    kartAra(QStringLiteral("dbgTVBarkodNo"), QStringLiteral("barkod as Barkod, stokkod as StokKod, unvan as Unvan"),
            QStringLiteral("20,50,100"), filtre);
}

void TFrmStokBelgesi::dbgTVStokKodPropertiesButtonClick(const QString& filtre)
{
    kartAra(QStringLiteral("dbgTVStokKod"), QStringLiteral("stokkod as StokKod, unvan as Unvan, barkod as Barkod"),
            QStringLiteral("50,100,20"), filtre);
}

void TFrmStokBelgesi::dbgTVModelKodPropertiesButtonClick(const QString& filtre)
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    if (!ara(QStringLiteral("dbgTVModelKod"),
             QStringLiteral("Select modelkod as ModelKod, unvan as Unvan From sss_kr_modelkart Where %1")
                 .arg(satilabilirCinsler()),
             QStringLiteral("ModelKod"), QStringLiteral("50,100"), filtre))
        return;
    // The pick is a model, not a card, so the barcode for the line takes a second query on the
    // card table.
    const QString barkod = Dm->DbBaglanti
                               .scalar(QStringLiteral("Select First 1 barkod From sss_kr_stokkart Where modelkod=:m"),
                                       {{QStringLiteral("m"), Dm->gvListeleReturn1}})
                               .toString()
                               .trimmed();
    satirBarkoduYaz(barkod);
}

void TFrmStokBelgesi::siparisSatiriSec(const QString& sql, const QString& sonucAlanlari, const QString& genislikler,
                                       const QString& filtre)
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    if (!ara(QStringLiteral("dbgTVSiparisNo"), sql, sonucAlanlari, genislikler, filtre))
        return;
    // Copied out at once, because these return fields are shared on Dm and the next lookup writes
    // its own pick there.
    const QString no = Dm->gvListeleReturn1, sno = Dm->gvListeleReturn2, barkod = Dm->gvListeleReturn3,
                  tekHNo = Dm->gvListeleReturn4, tekSNo = Dm->gvListeleReturn5;
    const int row = yazilacakSatir(dbgTV);
    if (row < 0)
        return;
    // The barcode must go in before the order fields, and with AutoEdit not raised here: filling
    // the line resets the document's own columns and would wipe a link written earlier.
    mt->setValue(row, QStringLiteral("BarkodNo"), barkod.trimmed());
    // No stock code after the barcode means that no article was filled in; the order link is then
    // left out and the line is not posted.
    if (mt->value(row, QStringLiteral("StokKod")).toString().isEmpty())
        return;
    {
        const QScopedValueRollback sessiz(AutoEdit, true);
        // Text that is empty or not a number converts to 0, so a pick without an offer stores 0 in
        // TekHNo and TekSNo.
        mt->setValue(row, QStringLiteral("SiparisNo"), no.trimmed().toLongLong());
        mt->setValue(row, QStringLiteral("SipSNo"), sno.trimmed().toInt());
        mt->setValue(row, QStringLiteral("TekHNo"), tekHNo.trimmed().toLongLong());
        mt->setValue(row, QStringLiteral("TekSNo"), tekSNo.trimmed().toInt());
    }
    // Outside the block above, so AutoEdit has its former value again when the line is posted.
    dbgTV->postRow();
}

// ---- the line receiver --------------------------------------------------------------------

bool TFrmStokBelgesi::satirGirilir() const
{
    return glbDurum == Ekle || glbDurum == Degistir;
}

// Writes one field of the current line for a dialog or the gun. The name is tried as given first
// and only then through the aliases: "PB" becomes ParaBirimi unless the table has a PB field
// itself. A name still unknown, or no current line, is skipped without a message.
void TFrmStokBelgesi::alanYaz(const QString& ad, const QVariant& deger)
{
    // several codes name the title and the line currency "StokUnvan" and "PB"
    static const QHash<QString, QString> esler{{QStringLiteral("stokunvan"), QStringLiteral("Unvan")},
                                               {QStringLiteral("pb"), QStringLiteral("ParaBirimi")}};
    const QString alan = mt->fieldIndex(ad) >= 0 ? ad : esler.value(ad.toLower(), ad);
    const int row = dbgTV->currentRow();
    if (row < 0 || mt->fieldIndex(alan) < 0)
        return;
    mt->setValue(row, alan, deger);
    // A barcode written from outside counts as accepted, so a refused one typed afterwards returns
    // to it.
    if (alan.compare(QLatin1String("BarkodNo"), Qt::CaseInsensitive) == 0)
        mt->setValue(row, kOncekiBarkod, deger);
}

// ---- stock-selection dialogs ------------------------------------------------------------------

int TFrmStokBelgesi::urunEkleSecimi() const
{
    return userPrefs().MGUrunEkle;
}

void TFrmStokBelgesi::BtnUrunEkleClick()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    const int secim = urunEkleSecimi();
    if (secim <= 0)
        StokKartndan1Click();
    else if (secim == 1)
        DepoMevcudundan1Click();
}

void TFrmStokBelgesi::secimAc(const char* sinif, bool depoMevcudu)
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    // True means the field is missing; the user has then been told and the cursor put in that
    // field.
    const auto eksik = [](bool bos, const QString& mesaj, QLineEdit* alan) {
        if (!bos)
            return false;
        Dialogs::showMessage(mesaj);
        alan->setFocus();
        return true;
    };
    const auto cariEksik = [&] {
        return eksik(secimCariGerekli() && EdtCariNo->text().trimmed().isEmpty(), QStringLiteral("CariNo Seçiniz!"),
                     EdtCariNo);
    };
    const auto depoEksik = [&] {
        return eksik(EdtDepoNo->text().trimmed().isEmpty(), QStringLiteral("DepoKod Seçiniz!"), EdtDepoNo);
    };
    // The checks stop at the first one that fails, so a single message appears. With both fields
    // empty, secimDepoOnce() decides whether the warehouse or the account is asked for.
    if (!secimOnKontrol() || (secimDepoOnce() ? depoEksik() || cariEksik() : cariEksik() || depoEksik()))
        return;
    const QString depo = secimDeposu(depoMevcudu);
    // gHT is the caller code that belge() in StokHareketScreens.cpp registers with the line
    // receiver; through it the chosen lines find this form.
    QVariantMap ayarlar{{QStringLiteral("gHT"), QString::fromUtf8(m_tur.gHT)}, {QStringLiteral("gDepoKod"), depo}};
    if (depoMevcudu)
        ayarlar.insert(QStringLiteral("pDepokod"), depo);
    else
        ayarlar.insert(QStringLiteral("iade"), QStringLiteral("0"));
    stokSecimDialoguAc(this, QString::fromLatin1(sinif), ayarlar);
}

// By default both dialogs get the warehouse of the header, so the flag is ignored; a member with
// two warehouses can override this and tell them apart.
QString TFrmStokBelgesi::secimDeposu(bool) const
{
    return EdtDepoNo->text().trimmed();
}

void TFrmStokBelgesi::StokKartndan1Click()
{
    // This name, like the one in DepoMevcudundan1Click, must match the one used in
    // registerStokHareketScreens.
    secimAc("TFrmStokKartSecim_FromKart", false);
}

void TFrmStokBelgesi::DepoMevcudundan1Click()
{
    secimAc("TFrmStokKartSecim", true);
}

} // namespace talvo
