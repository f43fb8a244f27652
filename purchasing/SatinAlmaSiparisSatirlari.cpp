// The lines of the purchase order and offer: their rules, the receiver of the stock-card
// picker, the offer take-over and the picker itself.
#include "core/Arabul.h"
#include "core/Dm.h"
#include "core/SqlText.h"
#include "core/TalvoBarcode.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "products/NitelikOrtak.h"
#include "purchasing/SatinAlmaSiparis.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Screens.h"

#include <QLineEdit>
#include <cmath>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QScopedValueRollback>

namespace talvo {

// ---- lines ------------------------------------------------------------------------------

int TFSatinAlmaSiparis::kdvOrani(const QVariant& v)
{
    // a typed fraction goes to the nearest whole rate, a half to the even one
    return int(std::nearbyint(v.toDouble()));
}

// Example: quantity 3, price 12.5 and rate 8 give Tutar 37.5, KdvTutar 3 and TopTutar 40.5.
// AutoEdit is on during the writes so that they do not set off the line rules again, and the
// rollback restores the value it had before, so a caller that had already raised it keeps it
// raised.
void TFSatinAlmaSiparis::satirHesapla(int row)
{
    const QScopedValueRollback sessiz(AutoEdit, true);
    // amounts unrounded, as stored
    const double tutar = mtSatis->value(row, QStringLiteral("Miktar")).toDouble()
                         * mtSatis->value(row, QStringLiteral("BirimFiyat")).toDouble();
    // The rate is made whole before it is used: 17.5 counts as 18, and 18.5 also as 18. The
    // KdvOran cell itself is not changed here.
    const double kdv = kdvOrani(mtSatis->value(row, QStringLiteral("KdvOran"))) * tutar / 100.0;
    mtSatis->setValue(row, QStringLiteral("Tutar"), tutar);
    mtSatis->setValue(row, QStringLiteral("KdvTutar"), kdv);
    mtSatis->setValue(row, QStringLiteral("TopTutar"), tutar + kdv);
}

// A barcode that was read starts the line afresh: quantity goes to 1 and price to 0, so whatever
// was typed there before is lost. Without a result the line stays untouched.
void TFSatinAlmaSiparis::barkodDegisti(int row)
{
    const std::optional<SatirBarkodu> barcode = satirBarkoduOku(*mtSatis, row, AutoEdit);
    if (!barcode)
        return;
    // From here the method's own writes, ModelKod above all, must not start modelDegisti, which
    // would replace the barcode by that of the model's first card.
    const QScopedValueRollback sessiz(AutoEdit, true);
    const auto yaz = [&](const char* f, const QVariant& v) { mtSatis->setValue(row, QLatin1String(f), v); };
    yaz("ModelKod", barcode->modelKod);
    yaz("StokKod", barcode->stokKod);
    yaz("StokUnvan", Dm->GetStokKodUnvanList(barcode->stokKod));
    yaz("Miktar", 1.0);
    yaz("PB", varsayilanPb());
    yaz("KdvOran", 0);
    yaz("BirimFiyat", 0.0);
    yaz("Tutar", 0.0);
    if (!m_tur.teklif) {
        yaz("BMiktar", 0.0);
        yaz("Durum", m_tur.durumlar.first());
        yaz("KdvTutar", 0.0);
        yaz("TopTutar", 0.0);
    }
}

// Takes the first stock card found for the model. If the model has none, barcode, stock code and
// title are emptied, but quantity, currency and the order's defaults are still set, so no values
// of the former product's card remain.
void TFSatinAlmaSiparis::modelDegisti(int row)
{
    SqlQuery q = Dm->DbBaglanti.query(
        QStringLiteral("Select First 1 barkod, stokkod, unvan From sss_kr_stokkart Where modelkod=:modelkod"));
    q.bind(QStringLiteral("modelkod"), mtSatis->value(row, QStringLiteral("ModelKod")).toString().trimmed()).exec();
    const bool var = q.next();
    // BarkodNo is written below; with AutoEdit off, that change would start the barcode rule for
    // the same line.
    const QScopedValueRollback sessiz(AutoEdit, true);
    const auto yaz = [&](const char* f, const QVariant& v) { mtSatis->setValue(row, QLatin1String(f), v); };
    yaz("BarkodNo", var ? q.value(0).toString().trimmed() : QString());
    yaz("StokKod", var ? q.value(1).toString().trimmed() : QString());
    yaz("StokUnvan", var ? q.value(2).toString() : QString());
    yaz("Miktar", 1.0);
    yaz("PB", varsayilanPb());
    // An offer line keeps its state, VAT rate, price and amounts when its model changes; an order
    // line has them reset.
    if (!m_tur.teklif) {
        yaz("Durum", m_tur.durumlar.first());
        yaz("KdvOran", 0);
        for (const char* f : {"BirimFiyat", "Tutar", "KdvTutar", "TopTutar"})
            yaz(f, 0.0);
    }
}

bool TFSatinAlmaSiparis::satirKontrol(int row)
{
    return stokluSatirOnayla(*mtSatis, row, SonSiraNo);
}

// Only answers whether the line may go: true allows it. The check applies in change mode alone, as
// lines of a document still being added have no history.
bool TFSatinAlmaSiparis::satirSil(int row)
{
    if (glbDurum != Degistir)
        return true;
    // An offer line counts as processed once its state has left the first one of the kind's list,
    // an order line once BMiktar is above 0. With Miktar 10 and BMiktar 4, for example, the order
    // line stays.
    const bool islemGormus = m_tur.teklif
                                 ? mtSatis->value(row, QStringLiteral("Durum")).toString() != m_tur.durumlar.first()
                                 : mtSatis->value(row, QStringLiteral("BMiktar")).toDouble() > 0;
    if (islemGormus) {
        Dialogs::showMessage(QStringLiteral("İşlem Görmüş Ürünler Silinemez!"));
        return false;
    }
    return true;
}

// First step for whatever adds lines from outside the grid: satirBaslat, then the cells, then
// posting. It passes on whether the form is in add or change mode.
bool TFSatinAlmaSiparis::satirBaslat()
{
    return gridSatirBaslat(*dbgTV, glbDurum == Ekle || glbDurum == Degistir);
}

void TFSatinAlmaSiparis::hucreAra(const QString& alan, const QString& filtre)
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    QStringList kodlar;
    // The two lists run in parallel by index. value(i) yields an empty text past the end, so a
    // kind without a flag counts as not purchasable.
    for (int i = 0; i < Dm->SLCinsList_Kod.size(); ++i)
        if (Dm->SLCinsList_FlgAlinabilir.value(i).trimmed() == QLatin1String("1"))
            kodlar << sqlQuote(Dm->SLCinsList_Kod.at(i));
    // no purchasable kind: nothing to offer
    const QString cins = kodlar.isEmpty() ? QStringLiteral("1=0") : QStringLiteral("cinskod in (%1)").arg(kodlar.join(u','));
    int row = dbgTV->currentRow();
    QString sql, sonuc = QStringLiteral("Barkod"), genislik;
    if (alan == QLatin1String("BarkodNo")) {
        sql = QStringLiteral("Select barkod as Barkod, stokkod as StokKod, unvan as Unvan From sss_kr_stokkart Where ") + cins;
        genislik = QStringLiteral("20,50,100");
    } else if (alan == QLatin1String("ModelKod")) {
        sql = QStringLiteral("Select modelkod as ModelKod, unvan as Unvan From sss_kr_modelkart Where aktif=1 and ") + cins;
        sonuc = QStringLiteral("ModelKod");
        genislik = QStringLiteral("50,100");
    } else {
        sql = QStringLiteral("Select stokkod as StokKod, unvan as Unvan, barkod as Barkod From sss_kr_stokkart Where aktif=1 "
                             "and ") + cins;
        // A line that already has a model is offered that model's stock cards only; without a row
        // or a model, the whole list is shown.
        const QString model = row >= 0 ? mtSatis->value(row, QStringLiteral("ModelKod")).toString().trimmed() : QString();
        if (!model.isEmpty())
            sql += QStringLiteral(" and modelkod = ") + sqlQuote(model);
        genislik = QStringLiteral("50,100,20");
    }
    // The column is part of the name, so each of the three lookups goes under its own.
    const QString ad = objectName() + QStringLiteral(".dbgTV") + alan;
    if (!arabulKayitli(*Dm, ad, sql, sonuc, genislik, filtre))
        return;
    QString barkod = Dm->gvListeleReturn1.trimmed();
    // The other two lookups already return a barcode, but this one returns a model code, which
    // needs a second query. A model without a card ends with an empty barcode.
    if (alan == QLatin1String("ModelKod"))
        barkod = Dm->DbBaglanti
                     .scalar(QStringLiteral("Select First 1 barkod From sss_kr_stokkart Where modelkod=:m"),
                             {{QStringLiteral("m"), barkod}})
                     .toString()
                     .trimmed();
    // The row is added only after a choice was made, so a cancelled lookup leaves no blank line
    // behind.
    if (row < 0)
        row = dbgTV->insertRow();
    // Written without raising AutoEdit, because here the barcode rule is wanted: it fills the rest
    // of the line.
    if (row >= 0)
        mtSatis->setValue(row, QStringLiteral("BarkodNo"), barkod);
}

void TFSatinAlmaSiparis::alanYaz(const QString& alan, const QVariant& deger)
{
    gridAlanYaz(*dbgTV, *mtSatis, alan, deger);
}

bool TFSatinAlmaSiparis::satirKaydet()
{
    return dbgTV->postRow();
}

// ---- product buttons --------------------------------------------------------------------

void TFSatinAlmaSiparis::TeklifModulunden1Click()
{
    if ((glbDurum != Ekle && glbDurum != Degistir) || m_tur.teklif)
        return;
    // The selection dialog is opened for this account, so it has to be known beforehand.
    if (EdtcariNo->text().trimmed().isEmpty()) {
        Dialogs::showMessage(QStringLiteral("CariNo Seçiniz!"));
        EdtcariNo->setFocus();
        return;
    }
    // Cleared because teklifSecildi sets them only on a choice; a number left from an earlier
    // take-over would otherwise pass for a new one.
    hno = 0;
    sno = 0;
    {
        TFSatinAlmaTeklifSecim d(*Dm, m_tur.satis ? QStringLiteral("SS") : QStringLiteral("SAS"), EdtcariNo->text().trimmed(),
                                 *this, this);
        nitelik::modalGoster(&d);
    }
    if (hno == 0)
        return;
    const auto t = servis().teklifSatiri(hno, sno);
    if (!t)
        return;
    // The offer's contact data, description and special terms replace what the header held, on
    // each take-over, so the last offer taken decides them.
    EdtYetkili->setText(t->yetkili);
    EdtTelefon->setText(t->telefon);
    EdtEPosta->setText(t->eposta);
    EdtAciklama->setText(t->aciklama);
    EdtOzelSartlar->setPlainText(t->ozelSartlar);
    if (!satirBaslat())
        return;
    const int row = dbgTV->currentRow();
    {
        // The map is written in key order, so BarkodNo comes before Miktar and ModelKod after it.
        // With the rules running, the model change would set the quantity back to 1.
        const QScopedValueRollback sessiz(AutoEdit, true);
        const SiparisKalemi& l = t->satir;
        // Tutar is the offer's own amount, not recalculated. An amount of 200 at rate 10 gives 20
        // VAT and a TopTutar of 220.
        const double kdv = l.tutar * l.kdvOran / 100.0;
        // TekHNo and TekSNo record which offer line this order line came from.
        const QVariantMap v{{QStringLiteral("BarkodNo"), l.barkodNo}, {QStringLiteral("StokKod"), l.stokKod},
                            {QStringLiteral("ModelKod"), l.modelKod}, {QStringLiteral("StokUnvan"), l.stokUnvan},
                            {QStringLiteral("Miktar"), l.miktar},     {QStringLiteral("BMiktar"), 0.0},
                            {QStringLiteral("PB"), l.pb},             {QStringLiteral("BirimFiyat"), l.birimFiyat},
                            {QStringLiteral("Tutar"), l.tutar},       {QStringLiteral("KdvOran"), l.kdvOran},
                            {QStringLiteral("KdvTutar"), kdv},        {QStringLiteral("TopTutar"), l.tutar + kdv},
                            {QStringLiteral("Durum"), m_tur.durumlar.first()}, {QStringLiteral("TekHNo"), hno},
                            {QStringLiteral("TekSNo"), sno}};
        for (auto it = v.cbegin(); it != v.cend(); ++it)
            mtSatis->setValue(row, it.key(), it.value());
    }
    // Posted outside the block, when AutoEdit has its former value again.
    dbgTV->postRow();
}

void TFSatinAlmaSiparis::StokKartindan1Click()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    // The picker gets this form as its receiver and adds its lines through satirBaslat, alanYaz
    // and satirKaydet; gHT tells it which kind of document is open.
    stokSecimDialoguAc(this, QStringLiteral("TFrmStokKartSecim_FromKart"),
                       {{QStringLiteral("gHT"), QString::fromLatin1(m_tur.gHT)},
                        {QStringLiteral("gDepoKod"), QString()},
                        {QStringLiteral("iade"), QStringLiteral("0")}});
}

} // namespace talvo
