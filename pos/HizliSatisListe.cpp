// The list-action panel of the fast-sale till: the current line's product, quantity, price
// and discount, the receipt's note and date, the inquiry and the rates.
#include "core/Dm.h"
#include "finance/IslemKuruTanimla.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "pos/HizliSatis.h"
#include "pos/HizliSatisDialoglari.h"
#include "pos/HizliSatisUrunSorgula.h"
#include "products/IskontoYap.h"
#include "shell/Screens.h"

#include <QLineEdit>
#include <QScopeGuard>

namespace talvo {

// Shared by BtnListe2Click and dbgTVStokKodPropertiesButtonClick: opens a search list over `sql`
// and passes the picked barcode to barkodDegistir for the current line. Does nothing outside add
// or change mode or without a current line.
void TFHizliSatis::urunSec(const QString& sql, const QString& genislikler, const QString& ad, bool stokGerekli)
{
    const int row = currentRow();
    if (!eklemeVeyaDegistirme() || row < 0)
        return;
    // With stokGerekli the line must already hold a stock code, so a still empty line opens no
    // list.
    if (stokGerekli && satis.mtSatis.value(row, QStringLiteral("StokKod")).toString().isEmpty())
        return;
    // `ad` is joined to the form's object name, as in "<form>.BtnListe2", so the two callers pass
    // different keys. The result comes back through Dm: AraOk must be tested before
    // gvListeleReturn1 is used.
    Dm->ArabulDev2(sql, QStringLiteral("barkod"), genislikler, QString(), objectName() + QLatin1Char('.') + ad);
    if (Dm->AraOk)
        barkodDegistir(row, Dm->gvListeleReturn1);
}

void TFHizliSatis::BtnListe2Click()
{
    urunSec(HizliSatisService::depoStokSql(satis.DepoKod), QStringLiteral("40,80,40,40"), QStringLiteral("BtnListe2"),
            true);
}

// Unlike BtnListe2Click this passes false for stokGerekli, so a line without a product can be
// filled from here.
void TFHizliSatis::dbgTVStokKodPropertiesButtonClick()
{
    urunSec(m_servis.satilabilirStokSql(), QStringLiteral("50,100,20"), QStringLiteral("dbgTVStokKod"), false);
}

void TFHizliSatis::BtnListe3Click()
{
    const int row = currentRow();
    if (!eklemeVeyaDegistirme() || row < 0)
        return;
    const std::optional<double> miktar =
        TFHizliSatisTutar::sor(satis.mtSatis.value(row, QStringLiteral("Miktar")).toDouble(), this);
    // A cancelled prompt gives no value, which is different from an entered 0: the line is neither
    // written nor posted.
    if (!miktar)
        return;
    satis.miktarYaz(row, *miktar);
    satirPost(row);
}

// Only reads the line, so it needs a current row but not add or change mode.
void TFHizliSatis::BtnListe5Click()
{
    const int row = currentRow();
    if (row < 0)
        return;
    Dialogs::showMessage(satis.mtSatis.value(row, QStringLiteral("StokKod")).toString() + QStringLiteral(" : ")
                         + satis.mtSatis.value(row, QStringLiteral("Unvan")).toString());
}

void TFHizliSatis::BtnListe6Click()
{
    satis.Aciklama = Dialogs::inputQuery(QStringLiteral("Açıklama : "), QString(), QString()).value_or(QString());
}

void TFHizliSatis::BtnListe7Click()
{
    if (!eklemeVeyaDegistirme())
        return;
    TFHizliSatisTarihUpd::sor(this, this);
    // Only a new sale runs the date field's exit handling again; in a change the dialog's result
    // stands without it.
    if (glbDurum == Ekle)
        DTarihExit();
}

void TFHizliSatis::BtnListe8Click()
{
    if (!eklemeVeyaDegistirme())
        return;
    // Emptied first, because after the dialog a non-empty BarkodNo is the sign that a code was
    // handed back.
    BarkodNo.clear();
    {
        TFHizliSatisUrunSorgula sorgu(this, this);
        const int row = currentRow();
        if (row >= 0) {
            sorgu.ModelKod = satis.mtSatis.value(row, QStringLiteral("ModelKod")).toString();
            sorgu.BarkodNo = satis.mtSatis.value(row, QStringLiteral("BarkodNo")).toString();
        }
        // a code handed back is scanned even when the dialog ended with an error
        const auto sonra = qScopeGuard([this] {
            if (BarkodNo.isEmpty())
                return;
            // The code moves to the edit and BarkodNo is cleared before the scan starts, so the
            // scan does not find the old code there.
            EdtBarkodNo->setText(BarkodNo);
            BarkodNo.clear();
            // This runs while the scope is being left, perhaps during an exception, so an error of
            // the scan must be caught here and not escape the guard.
            guarded([this] { BtnGirisClick(); });
        });
        pos::modalGoster(&sorgu);
    }
}

// Asks for the payment type and returns the current row, or -1 when editing is off, no row is
// current or no plan is selected afterwards. Both price actions start here, since the plan decides
// which price column they work on.
int TFHizliSatis::planliSatir()
{
    const int row = currentRow();
    if (!eklemeVeyaDegistirme() || row < 0)
        return -1;
    TFHizliSatisOdemeTuru::sor(this, this);
    return satis.planSecili() ? row : -1;
}

void TFHizliSatis::BtnListe9Click()
{
    const int row = planliSatir();
    if (row < 0)
        return;
    // Pesin == 1 means the cash price in BCode is edited; otherwise it is the instalment price in
    // BCode2.
    const bool pesin = satis.Pesin == 1;
    const std::optional<double> fiyat = TFHizliSatisTutar::sor(
        satis.mtSatis.value(row, pesin ? QStringLiteral("BCode") : QStringLiteral("BCode2")).toDouble(), this);
    if (fiyat) {
        if (pesin)
            satis.pesinFiyatYaz(row, *fiyat);
        else
            satis.taksitFiyatYaz(row, *fiyat);
    }
    // Posted even when the price prompt was cancelled, as the payment type was already asked in
    // planliSatir.
    satirPost(row);
}

void TFHizliSatis::BtnListe10Click()
{
    const int row = planliSatir();
    if (row < 0)
        return;
    const bool pesin = satis.Pesin == 1;
    MemTable& t = satis.mtSatis;
    const double hedef = t.value(row, pesin ? QStringLiteral("BCode") : QStringLiteral("BCode2")).toDouble();
    // Without a positive price there is nothing to discount, so the discount is not even asked
    // for.
    if (hedef <= 0)
        return;
    if (!iskontoSor(this))
        return;
    // The discount is taken from the list price, not from the current price. A line at 100 without
    // a list price gets ListeFiyat 100 first, and that stored 100 is the base of the calculation.
    double taban = t.value(row, QStringLiteral("ListeFiyat")).toDouble();
    if (taban <= 0) {
        taban = hedef;
        t.setValue(row, QStringLiteral("ListeFiyat"), taban);
    }
    bool asildi = false;
    const double p = HizliSatisFisi::iskontoluFiyat(taban, Dm->KullaniciIskonto, &asildi);
    // The message does not stop the action: the price returned by iskontoluFiyat is written below
    // in both cases.
    if (asildi)
        Dialogs::showMessage(QStringLiteral("Yetkinizden Fazla İskonto Yaptınız!"));
    // AutoEdit stays on through the price write and satirPost; the guard turns it off again even
    // if one of them throws.
    AutoEdit = true;
    const auto bitir = qScopeGuard([this] { AutoEdit = false; });
    if (pesin)
        satis.pesinFiyatYaz(row, p);
    else
        satis.taksitFiyatYaz(row, p);
    satirPost(row);
}

void TFHizliSatis::BtnListe11Click()
{
    const int row = currentRow();
    if (!eklemeVeyaDegistirme() || row < 0)
        return;
    satis.satirSil(row);
    // The totals, the picture and the second screen still reflect the deleted line until these
    // three calls refresh them.
    TutarHesapla();
    ResimYukle();
    Ekran2Aktar();
}

void TFHizliSatis::BtnListe13Click()
{
    TFIslemKuruTanimla::ac(QLatin1String(m_tur.kurTipi), &satis, this);
}

} // namespace talvo
