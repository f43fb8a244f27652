// TFrmSatis: lines taken from other documents: the two stock dialogs ("Ürün Ekle"), a sales
// order's lines, a transfer ("Nakil Aktar") and an earlier despatch ("Kopya").
#include "sales/Satis.h"

#include "core/Arabul.h"
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace talvo {

namespace {

// Reads the name as Latin-1, so only field names within that set may pass through it; texts with
// letters such as ş or ğ use QStringLiteral.
QString F(const char* a)
{
    return QLatin1String(a);
}

// The number asked in an input box; nullopt when cancelled. Not a whole number: the
// conversion error, before anything changes.
std::optional<qint64> numaraSor(const QString& baslik)
{
    // A blank entry asks again and only Cancel leaves with nullopt: " 125 " gives 125, while "12a"
    // leaves through the conversion error.
    for (;;) {
        const std::optional<QString> t = Dialogs::inputQuery(baslik, QStringLiteral("HareketNo : "));
        if (!t)
            return std::nullopt;
        if (!t->trimmed().isEmpty())
            return fmt::strToInt64(t->trimmed());
    }
}

} // namespace

void TFrmSatis::stokSecimAc(const char* sinif)
{
    if (!cariSecili())
        return;
    stokSecimiAc(sinif, QStringLiteral("SATIS"));
    Toplamlar();
}

void TFrmSatis::StokKartndan1Click()
{
    stokSecimAc("TFrmStokKartSecim_FromKart");
    secilenleriFiyatla(false);
}

void TFrmSatis::DepoMevcudundan1Click()
{
    stokSecimAc("TFrmStokKartSecim");
    secilenleriFiyatla(true);
}

// Writing BarkodNo runs the cell validator, which fills the card fields. A StokKod still blank
// afterwards is the sign of refusal, so the order of the first three steps matters.
bool TFrmSatis::barkodlaSatir(const QString& barkod, double miktar)
{
    const int row = mtSatis->appendRow(yeniSatir());
    mtSatis->setValue(row, F("BarkodNo"), barkod);
    if (mtSatis->value(row, F("StokKod")).toString().trimmed().isEmpty()) {
        // the validator refused the code: the line stays for the user, later lines are not taken
        return false;
    }
    mtSatis->setValue(row, F("Miktar"), miktar);
    // The rollback puts AutoEdit back to its earlier value on every way out, an exception
    // included.
    const QScopedValueRollback sessiz(AutoEdit, true);
    satirOnayla(row);
    return true;
}

void TFrmSatis::NakilAktar(bool fiyatli)
{
    if (TFBaseHareket::glbDurum != Ekle)
        return;
    const std::optional<qint64> no = numaraSor(QStringLiteral("Nakil"));
    if (!no)
        return;
    // Two results must be kept apart: nullopt means not found or no right to the warehouse, while
    // an empty list is a transfer that simply adds no lines.
    const auto satirlar = SatisSatirService(*Dm).nakilSatirlari(*no, fiyatli);
    if (!satirlar) {
        Dialogs::showMessage(QStringLiteral("%1 numaralı nakil bulunamadı ya da deposuna yetkiniz yok.").arg(*no));
        return;
    }
    // Closes the row still under entry before new rows are appended.
    dbgTVSatis->postRow();
    // each transfer line becomes one despatch line, priced as a scan
    for (const auto& [barkod, miktar] : *satirlar)
        if (!barkodlaSatir(barkod, miktar))
            break;
    Toplamlar();
}

void TFrmSatis::BtnSatisKopyalaClick()
{
    if (TFBaseHareket::glbDurum != Ekle)
        return;
    const std::optional<qint64> no = numaraSor(QStringLiteral("Satış"));
    if (!no)
        return;
    const auto satirlar = SatisSatirService(*Dm).kopyaSatirlari(*no);
    if (!satirlar) {
        Dialogs::showMessage(QStringLiteral("%1 numaralı satış bulunamadı ya da deposuna yetkiniz yok.").arg(*no));
        return;
    }
    // Set before the lines, because StokKodFiyat below prices in the document currency. A source
    // without lines, or a currency not in the list, leaves the box without a selection (-1).
    chb_ParaBirimi->setCurrentIndex(satirlar->isEmpty() ? -1 : chb_ParaBirimi->findText(satirlar->first().paraBirimi));
    // The copy replaces the present lines. It happens only after the source was found, so a wrong
    // number leaves the document as it was.
    satirlariBosalt();
    for (const KopyaSatiri& k : *satirlar) {
        const int row = mtSatis->appendRow(yeniSatir());
        {
            const QScopedValueRollback sessiz(AutoEdit, true);
            mtSatis->setValue(row, F("BarkodNo"), k.barkodNo);
            // Recorded by hand so that a code refused later in this row can fall back to the
            // copied barcode.
            mtSatis->setValue(row, kOncekiBarkod, k.barkodNo);
            mtSatis->setValue(row, F("StokKod"), k.stokKod);
            // The title comes from the stock card, not from the earlier despatch.
            mtSatis->setValue(row, F("Unvan"), m_kartlar.kart(*Dm, k.stokKod).unvan);
            mtSatisUnvanValidate(row);
            mtSatis->setValue(row, F("ModelKod"), k.modelKod);
            mtSatis->setValue(row, F("PartiNo"), k.partiNo);
            // a copy is a new sale: no order link
            mtSatis->setValue(row, F("SiparisNo"), 0);
            // The source's bcode is added to its unit price: 15 and 85 give a BCode of 100 beside
            // a BirimFiyat of 85. Only a sum of 0 falls back to the present sale price.
            double bcode = k.bcode + k.birimFiyat;
            mtSatis->setValue(row, F("BirimFiyat"), k.birimFiyat);
            if (bcode == 0)
                bcode = StokKodFiyat(k.stokKod);
            mtSatis->setValue(row, F("BCode"), bcode);
            mtSatis->setValue(row, F("KdvOran"), StokKodKdv(k.stokKod));
            mtSatis->setValue(row, F("Miktar"), k.miktar);
        }
        // Called by hand once all fields are in and AutoEdit is restored, so the line is
        // calculated from the complete set.
        mtSatisMiktarValidate(row);
        if (!satirOnayla(row))
            break;   // a card that is gone stops the copy, earlier lines kept
    }
    Toplamlar();
}

bool TFrmSatis::siparisSatiri(qint64 siparisNo, const SiparisSatiri& l, double miktar)
{
    const int row = mtSatis->appendRow(yeniSatir());
    mtSatis->setValue(row, F("BarkodNo"), l.barkodNo);
    if (mtSatis->value(row, F("StokKod")).toString().trimmed().isEmpty())
        return false;   // the validator refused the code: stop at this line
    {
        const QScopedValueRollback sessiz(AutoEdit, true);
        // Only the order number is written under AutoEdit here; the block ends before the quantity
        // and prices follow.
        mtSatis->setValue(row, F("SiparisNo"), siparisNo);
    }
    mtSatis->setValue(row, F("Miktar"), miktar);
    mtSatis->setValue(row, F("KdvOran"), l.kdvOran);
    mtSatis->setValue(row, F("ListeFiyat"), l.birimFiyat);
    // A line without VAT gets no unit price, but keeps the order's price in the other two fields:
    // price 50 at rate 10 gives 50 in all three, at rate 0 it gives ListeFiyat 50, BirimFiyat 0,
    // BCode 50.
    mtSatis->setValue(row, F("BirimFiyat"), l.kdvOran <= 0 ? 0.0 : l.birimFiyat);
    mtSatis->setValue(row, F("BCode"), l.birimFiyat);
    // Lives until the return, so satirOnayla runs under it as well.
    const QScopedValueRollback sessiz(AutoEdit, true);
    mtSatis->setValue(row, F("SipSNo"), l.siraNo);
    mtSatis->setValue(row, F("TekHNo"), l.tekHNo);
    mtSatis->setValue(row, F("TekSNo"), l.tekSNo);
    return satirOnayla(row);
}

void TFrmSatis::dbgTVSatisSiparisNoPropertiesButtonClick(const QString& filtre)
{
    if (!ekleVeyaDegistir())
        return;
    const QString ad = objectName() + QStringLiteral(".dbgTVSatisSiparisNo");
    if (!arabulKayitli(*Dm, ad, SatisSatirService::siparisAramaSql(cariNo(), paraBirimi()),
                       F("HareketNo;SiraNo;BarkodNo;BirimFiyat;KdvOran;TekHNo;TekSNo;Vade"),
                       F("10,10,20,10,10,100,150,10,10,10,10,10,10,10,10"), filtre))
        return;
    // The return fields follow the order of the field list above: the first is HareketNo, the
    // eighth Vade. They are copied to locals before further calls go through Dm.
    const qint64 siparisNo = fmt::strToInt64(Dm->gvListeleReturn1);
    SiparisSatiri secilen;
    secilen.siraNo = fmt::strToInt(Dm->gvListeleReturn2);
    secilen.barkodNo = Dm->gvListeleReturn3;
    const QString fiyat = Dm->gvListeleReturn4, kdv = Dm->gvListeleReturn5, tekH = Dm->gvListeleReturn6,
                  tekS = Dm->gvListeleReturn7, vade = Dm->gvListeleReturn8;
    const auto sor = [](const QString& metin) {
        return Dialogs::messageDlg(metin, DlgType::Confirmation, {DlgButton::Yes, DlgButton::No}) == DlgButton::Yes;
    };
    SatisSatirService sv(*Dm);
    // a row the user was entering is replaced
    if (dbgTVSatis->isNewRow() || dbgTVSatis->isRowModified()) {
        const QScopedValueRollback sessiz(AutoEdit, true);
        dbgTVSatis->deleteCurrentRow();
    }
    // Unset means that only the chosen row is taken; set but empty means the order gave no lines,
    // and the handler ends with totals and SipVade untouched.
    std::optional<QList<SiparisSatiri>> toplu;
    if (sor(QStringLiteral("Siparişte Ki Tüm Rekler Eklensin Mi?")))
        toplu = sv.siparisSatirlari(siparisNo);
    else if (sor(QStringLiteral("Seçili Rengin Tümü Eklensin Mi?")))
        toplu = sv.siparisSatirlari(siparisNo, secilen.barkodNo);
    if (toplu) {
        if (toplu->isEmpty())
            return;
        // Answering No brings each line in with quantity 1: order lines of 12 and 5 both become 1.
        const bool adetli = sor(QStringLiteral("Siparişte ki adetler baz alınsın mı?"));
        for (const SiparisSatiri& l : *toplu)
            if (!siparisSatiri(siparisNo, l, adetli ? l.miktar : 1))
                break;
    } else {
        const double miktar = sor(QStringLiteral("Seçili Ürün Sipariş Adedi Baz Alınsın Mı?"))
                                  ? sv.siparisSatirMiktari(siparisNo, secilen.siraNo)
                                  : 1;
        // an empty price or rate stops with the conversion error
        secilen.birimFiyat = fmt::strToFloat(fiyat);
        secilen.kdvOran = fmt::strToFloat(kdv);
        // The two link numbers may be empty and then count as 0. All conversions come before
        // siparisSatiri, so a failing one leaves no half-filled line behind.
        secilen.tekHNo = tekH.trimmed().isEmpty() ? 0 : fmt::strToInt64(tekH);
        secilen.tekSNo = tekS.trimmed().isEmpty() ? 0 : fmt::strToInt(tekS);
        siparisSatiri(siparisNo, secilen, miktar);
    }
    Toplamlar();
    // Taken from the row picked in the lookup, also when the whole order was added; it replaces
    // the value of an order taken earlier.
    SipVade = fmt::strToInt(vade);
}

} // namespace talvo
