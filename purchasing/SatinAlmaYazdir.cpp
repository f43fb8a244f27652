// The slips and labels of the purchase documents.
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/MemTable.h"
#include "platform/report/Report.h"
#include "products/EtiketOnizleme.h"
#include "purchasing/SatinAlma.h"
#include "purchasing/SatinAlmaFoy.h"
#include "shell/BaseForm.h"
#include "shell/FormAraclari.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Onizleme.h"
#include "stock/movements/MalGirisEtiket.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>

namespace talvo {

// The user's stored preference picks the layout, and the document's own rates are used.
void TFrmSatinAlma::BtnYazdirClick()
{
    foyYazdir(userPrefs().MGFoyKalem == 0, false);
}

// Here the combo box decides instead of the preference; index -1, nothing selected, counts like
// the first entry.
void TFrmSatinAlma::Fy1Click()
{
    foyYazdir(CbFoyKalemleri->currentIndex() <= 0, true);
}

// Both print commands end here: header, line totals and rates are gathered from the form into one
// record, from which the report is built and previewed.
void TFrmSatinAlma::foyYazdir(bool modelle, bool gununKurlari)
{
    // In the other states the fields may hold unsaved input, so nothing is printed.
    if (TFBaseHareket::glbDurum != Gozat)
        return;
    FoyBilgisi f;
    f.hareketNo = Edthareketno->text().trimmed().toLongLong();
    f.cariNo = EdtCariNo->text().trimmed();
    f.cariUnvan = EdtcariUnvan->text();
    f.paraBirimi = chb_ParaBirimi->currentText().trimmed();
    f.tarih = QDate::fromString(DTarih->text(), QStringLiteral("dd.MM.yyyy"));
    f.faturali = FaturaKayitliMi() >= 1;
    for (int r = 0; r < mt->rowCount(); ++r) {
        f.tutar += mt->value(r, QStringLiteral("Tutar")).toDouble();
        f.kdvTutar += mt->value(r, QStringLiteral("KdvTutar")).toDouble();
        f.topTutar += mt->value(r, QStringLiteral("TopTutar")).toDouble();
    }
    // The form's own rates come first; a GBP document, or a call without gununKurlari, prints with
    // these.
    f.usd = IslemKurUsd.toDouble();
    f.eur = IslemKurEur.toDouble();
    f.gbp = IslemKurGbp.toDouble();
    // "Föy" converts TL, USD and EUR documents at the day's rates (0 when the day has none)
    if (gununKurlari && f.paraBirimi != QLatin1String("GBP")) {
        f.usd = gunKuru(*Dm, f.tarih, QStringLiteral("USD")).toDouble();
        f.eur = gunKuru(*Dm, f.tarih, QStringLiteral("EUR")).toDouble();
    }
    TFOnizleme o(this);
    // If building or preparing the report fails, the method ends before a preview is opened.
    if (!mesajliYap([&] {
            SatinAlmaFoy(*Dm, satinAlmaTuru()).hazirla(o.frxReport1, f, modelle);
            o.frxReport1.prepare();
        }))
        return;
    o.Tip = QString::fromLatin1(satinAlmaTuru().belge.bolum);
    o.CariUnvan = f.cariUnvan;
    o.HareketNo = int(f.hareketNo);
    // The preview object lives on the stack, so the viewer must be done with it when it returns.
    SatinAlmaFoy::onizleyici()(o);
}

// Chooses the template by the same preference test as BtnYazdirClick.
void TFrmSatinAlma::btn1Click()
{
    const QString ad = SatinAlmaFoy(*Dm, satinAlmaTuru()).sablon(userPrefs().MGFoyKalem == 0);
    TFOnizleme::sablonuDuzenle(ad, this);
}

void TFrmSatinAlma::BtnBarkodYazdirClick()
{
    // Returns get no labels, nor does a document that is being edited.
    if (TFBaseHareket::glbDurum != Gozat || satinAlmaTuru().iade)
        return;
    etiket::menuDoldur(pmBarkod, userPrefs().glbBarkodYolu, this,
                       [this](const QString& dosya) { BarkodMenuClick(dosya); });
}

// The state is checked again, as the form may have left Gozat between the filling of the menu and
// the choice.
void TFrmSatinAlma::BarkodMenuClick(const QString& dosya)
{
    if (TFBaseHareket::glbDurum == Gozat)
        etiketYazdir(dosya, false);
}

void TFrmSatinAlma::Barkod1Click()
{
    if (TFBaseHareket::glbDurum != Gozat || satinAlmaTuru().iade)
        return;
    // the priced labels take their template from the same folder
    etiket::menuDoldur(pmBarkod, userPrefs().glbBarkodYolu, this,
                       [this](const QString& dosya) { etiketYazdir(dosya, true); });
}

void TFrmSatinAlma::etiketYazdir(const QString& dosya, bool fiyatli)
{
    malgiris::etiketYazdir(this, *Dm, *frxReport2, *mtBarkod, *mt, dosya, fiyatli);
}

} // namespace talvo
