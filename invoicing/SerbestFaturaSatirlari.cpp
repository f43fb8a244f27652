/*
 * Fills the invoice's lines from lookups and recomputes their amounts as the user types, picks or
 * discounts. The account, model and stock lookups set BtnModelKod and then write HesapNo, whose
 * validation restarts the line. Quantity and list price changes meet in satiriHesapla, while the
 * discount actions go through iskontoUygula, which works out the row itself. The footer adds
 * separate converted columns, governed by m_dokumPb and m_dokumAyri. Rows from the stock picker
 * come in through satirBaslat, alanYaz and satirKaydet, in that order.
 */
#include "invoicing/SerbestFatura.h"

#include "core/Arabul.h"
#include "core/Dm.h"
#include "core/SqlText.h"
#include "invoicing/FormOrtak.h"
#include "invoicing/FaturaListeleri.h"
#include "invoicing/FaturaTeklifFoyu.h"
#include "invoicing/SerbestFaturaBaski.h"
#include "platform/CheckCombo.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "products/EskiFiyatMessageBox.h"
#include "products/IskontoYap.h"
#include "products/NitelikOrtak.h"
#include "shell/MenuService.h"
#include "shell/Onizleme.h"
#include "shell/Screens.h"

#include <QCheckBox>
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTreeView>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>
#include <cmath>


// The general invoice's lines: account and amount validations, discounts, the cell lookups,
// old prices and the stock picker's receiver.
namespace talvo {

namespace {

const QString kSinif = QStringLiteral("TFrmSerbestFatura");

} // namespace

// ---- lines ---------------------------------------------------------------------------------------

void TFrmSerbestFatura::alanYaz(int row, const char* alan, const QVariant& v)
{
    mt->setValue(row, QLatin1String(alan), v);
}

// An accepted account restarts the line with quantity 1, currency TL, zero amounts and the default
// VAT rate. HesapOnceki holds the last accepted account, which a refused entry falls back to, so
// it is written only after the name was found. Without Dm the name stays empty and the entry is
// refused.
void TFrmSerbestFatura::mtHesapNoValidate(int row)
{
    const QString hesap = mt->value(row, QStringLiteral("HesapNo")).toString().trimmed();
    const QString unvan = Dm ? Dm->GetTumHesapPlani(hesap) : QString();
    // The guard lowers AutoEdit on the early return too. It sets false rather than the former
    // value, so a caller that had raised it finds it down.
    AutoEdit = true;
    const auto geri = qScopeGuard([this] { AutoEdit = false; });
    if (unvan.isEmpty()) {
        // the field keeps what it had and the line is not reset
        alanYaz(row, "HesapNo", mt->value(row, QStringLiteral("HesapOnceki")));
        Dialogs::showMessage(QStringLiteral("Girilen Kod Geçerli Değil!"));
        return;
    }
    alanYaz(row, "HesapOnceki", hesap);
    alanYaz(row, "HesapUnvan", unvan);
    // Both code fields take BtnModelKod, so a lookup has to set or clear it before it writes
    // HesapNo.
    alanYaz(row, "ModelKod", BtnModelKod);
    alanYaz(row, "StokKod", BtnModelKod);
    alanYaz(row, "Miktar", 1.0);
    alanYaz(row, "ParaBirimi", QStringLiteral("TL"));
    for (const char* f : {"BirimFiyat", "BCode", "TCode", "Tutar", "KdvTutar", "TopTutar", "IskontoOran", "IskontoTutar"})
        alanYaz(row, f, 0.0);
    alanYaz(row, "KdvOran", Dm ? Dm->DefaultKdvOran : 0.0);
    alanYaz(row, "IskontoHesapNo", QString());
    alanYaz(row, "IskontoHesapUnvan", QString());
}

// Reads quantity, prices and rate back from the table, so a caller writes those first. With Miktar
// 3, BirimFiyat 100, BCode 10 and KdvOran 20, Tutar is 300, TCode 30, KdvTutar 60 and TopTutar
// 390; when tevkifatli admits a withholding of 5/10, KdvTutar is 30 and TopTutar 360.
void TFrmSerbestFatura::satiriHesapla(int row, bool tevkifatli)
{
    const SatirGirdisi g = satirGirdisi(*mt, row);
    const double tutar = g.miktar * g.birimFiyat;
    const double tcode = g.miktar * g.bcode;
    double kdv = ikiHane(g.kdvOran * tutar / 100);
    // the withholding ratio "n/10" keeps back n tenths of the VAT
    if (tevkifatli && chbTevkifat->isChecked() && tutar > 0 && Dm) {
        const QString t = Dm->varsayilantevkifat.trimmed();
        bool ok = false;
        const int n = t.section(QLatin1Char('/'), 0, 0).toInt(&ok);
        // The trimmed text must be exactly n/10: 10/10 leaves no VAT, while 05/10 or 5/100 yields
        // a number but fails the comparison, and the full VAT stays.
        if (ok && n >= 1 && n <= 10 && t == QString::number(n) + QStringLiteral("/10"))
            kdv -= kdv * n / 10;
    }
    alanYaz(row, "TCode", tcode);
    alanYaz(row, "Tutar", tutar);
    alanYaz(row, "KdvTutar", kdv);
    alanYaz(row, "TopTutar", ikiHane(tutar + tcode + kdv));
}

// Relies on m_dokumPb and m_dokumAyri as dokumTutarlariHepsi last set them, and does nothing while
// the currencies are added apart.
void TFrmSerbestFatura::dokumTutarlari(int row)
{
    if (m_dokumAyri || row < 0 || row >= mt->rowCount())
        return;
    BaskiKurlari k;
    islemKurlari(k.islemUsd, k.islemEur, k.islemGbp);
    const QString satirPb = mt->value(row, QStringLiteral("ParaBirimi")).toString();
    // Results are gathered here and written after the loop, so a rate missing halfway leaves the
    // row's converted columns as they were.
    std::array<double, std::size(kDovizliAlanlar)> tutarlar{};
    try {
        for (size_t i = 0; i < tutarlar.size(); ++i)
            tutarlar[i] = toplamParasina(sayi(mt->value(row, QLatin1String(kDovizliAlanlar[i]))), satirPb,
                                         m_dokumPb, k);
    } catch (const Error&) {
        // A missing rate changes the footer of the whole grid. The two methods don't call each
        // other endlessly: the full pass tries the currencies first and, when one fails, raises
        // m_dokumAyri, which makes the nested calls return at once.
        dokumTutarlariHepsi();
        return;
    }
    for (size_t i = 0; i < tutarlar.size(); ++i)
        mt->setValue(row, QLatin1String(kDovizliAlanlar[i]) + kDokumEki, tutarlar[i]);
}

// Settles the footer's currency and mode before any row is converted, because dokumTutarlari reads
// both. One line without a rate is enough to give up the common total.
void TFrmSerbestFatura::dokumTutarlariHepsi()
{
    if (!mt || !dbgTV)
        return;
    BaskiKurlari k;
    islemKurlari(k.islemUsd, k.islemEur, k.islemGbp);
    QStringList pblar;
    for (int r = 0; r < mt->rowCount(); ++r)
        pblar << mt->value(r, QStringLiteral("ParaBirimi")).toString();
    m_dokumPb = toplamParaBirimi(pblar, chb_ParaBirimi->currentText());
    bool eksikKur = false;
    for (int r = 0; r < mt->rowCount() && !eksikKur; ++r) {
        try {
            toplamParasina(1, pblar.at(r), m_dokumPb, k);
        } catch (const Error&) {
            eksikKur = true;
        }
    }
    // without the rate no line is converted: the footer adds each currency apart
    m_dokumAyri = eksikKur;
    for (const char* f : kDovizliAlanlar) {
        GridColumn* c = dbgTV->columnByField(QLatin1String(f));
        c->setFooterField(eksikKur ? QString() : QLatin1String(f) + kDokumEki);
        c->setFooterSumPer(eksikKur ? QStringLiteral("ParaBirimi") : QString());
    }
    for (int r = 0; r < mt->rowCount(); ++r)
        dokumTutarlari(r);
}

void TFrmSerbestFatura::mtMiktarValidate(int row)
{
    AutoEdit = true;
    const auto geri = qScopeGuard([this] { AutoEdit = false; });
    satiriHesapla(row, true);
}

// The discount is per unit: a list price of 200 with a rate of 15 gives IskontoTutar 30 and
// BirimFiyat 170. A zero or negative rate counts as no discount. BirimFiyat must be written before
// satiriHesapla, which reads it from the table.
void TFrmSerbestFatura::mtListeFiyatValidate(int row)
{
    AutoEdit = true;
    const auto geri = qScopeGuard([this] { AutoEdit = false; });
    const double liste = sayi(mt->value(row, QStringLiteral("ListeFiyat")));
    const double oran = sayi(mt->value(row, QStringLiteral("IskontoOran")));
    const double iskonto = oran > 0 ? oran * liste / 100 : 0.0;
    alanYaz(row, "IskontoTutar", iskonto);
    alanYaz(row, "BirimFiyat", liste - iskonto);
    satiriHesapla(row, false);
}

void TFrmSerbestFatura::mtIskontoOranValidate(int row)
{
    // without a list price a new rate changes nothing else
    if (sayi(mt->value(row, QStringLiteral("ListeFiyat"))) > 0)
        mtListeFiyatValidate(row);
}

// Chains up to four discounts, each on what the one before left: a list price of 100 with 10 and 5
// gives 90, then 85.5, so IskontoTutar and IskontoOran are both 14.5, not 15. The first of i2, i3
// and i4 that isn't positive ends the chain, and rates behind it don't count. Starting from the
// list price makes a repeated discount replace the earlier one instead of adding to it.
void TFrmSerbestFatura::iskontoUygula(int row, double i1, double i2, double i3, double i4)
{
    double liste = sayi(mt->value(row, QStringLiteral("ListeFiyat")));
    double taban = liste;
    AutoEdit = true;
    const auto geri = qScopeGuard([this] { AutoEdit = false; });
    if (liste == 0) {
        // A line without a list price keeps its unit price as one before BirimFiyat is
        // overwritten, so a later discount starts from the same figure.
        liste = taban = sayi(mt->value(row, QStringLiteral("BirimFiyat")));
        alanYaz(row, "ListeFiyat", liste);
    } else if (liste < 0) {
        taban = 0;
    }
    double p = taban - taban * i1 / 100;
    if (i2 > 0) {
        p -= p * i2 / 100;
        if (i3 > 0) {
            p -= p * i3 / 100;
            if (i4 > 0)
                p -= p * i4 / 100;
        }
    }
    alanYaz(row, "BirimFiyat", p);
    alanYaz(row, "IskontoTutar", liste - p);
    // both prices 0: no rate can be told
    alanYaz(row, "IskontoOran", liste != 0 ? (liste - p) * 100 / liste : 0.0);
    const double miktar = sayi(mt->value(row, QStringLiteral("Miktar")));
    // The tax is taken from Tutar after ikiHane, so it follows the stored amount: 2 at 85.5 with
    // KdvOran 20 gives 171 and 34.2, and TopTutar 205.2 when BCode is 0.
    const double tutar = ikiHane(miktar * p);
    const double tcode = ikiHane(miktar * sayi(mt->value(row, QStringLiteral("BCode"))));
    const double kdv = ikiHane(sayi(mt->value(row, QStringLiteral("KdvOran"))) * tutar / 100);
    alanYaz(row, "Tutar", tutar);
    alanYaz(row, "TCode", tcode);
    alanYaz(row, "KdvTutar", kdv);
    alanYaz(row, "TopTutar", ikiHane(tutar + tcode + kdv));
}

namespace {

// The discount dialog's four rates; false when it was left without a first rate.
bool iskontoOranlari(QWidget* parent, double (&oran)[4])
{
    if (!iskontoSor(parent))
        return false;
    oran[0] = Dm->Iskonto1;
    oran[1] = Dm->Iskonto2;
    oran[2] = Dm->Iskonto3;
    oran[3] = Dm->Iskonto4;
    return true;
}

} // namespace

// The mode is tested before postRow, so nothing is posted while browsing, and a row that can't be
// posted stops the action before the dialog opens. Only the current row's price decides whether to
// ask; the rates then go to every line.
void TFrmSerbestFatura::mSatr1Click()
{
    if (!Dm || (glbDurum != Ekle && glbDurum != Degistir) || !dbgTV->postRow() || mt->rowCount() == 0)
        return;
    const int simdiki = std::max(dbgTV->currentRow(), 0);
    if (sayi(mt->value(simdiki, QStringLiteral("BirimFiyat"))) <= 0)
        return;
    double oran[4] = {};
    if (!iskontoOranlari(this, oran))
        return;
    for (int r = 0; r < mt->rowCount(); ++r)
        iskontoUygula(r, oran[0], oran[1], oran[2], oran[3]);
}

void TFrmSerbestFatura::Burn1Click()
{
    if (!Dm || (glbDurum != Ekle && glbDurum != Degistir) || !dbgTV->postRow())
        return;
    const int r = dbgTV->currentRow();
    if (r < 0 || sayi(mt->value(r, QStringLiteral("BirimFiyat"))) <= 0)
        return;
    double oran[4] = {};
    if (iskontoOranlari(this, oran))
        iskontoUygula(r, oran[0], oran[1], oran[2], oran[3]);
}

void TFrmSerbestFatura::dbgTVHesapNoPropertiesButtonClick(const std::optional<QString>& filtre)
{
    const int row = dbgTV->currentRow();
    if (!Dm || row < 0 || (glbDurum != Ekle && glbDurum != Degistir) || !m_tur)
        return;
    // the form's own kind chooses the routing account
    const QString kod = QString::fromLatin1(m_tur->hareketTip);
    QString kok;
    if (kod == QLatin1String("AF") || kod == QLatin1String("FSN"))
        kok = Dm->Alis;
    else if (kod == QLatin1String("AI"))
        kok = Dm->AlisIade;
    else if (kod == QLatin1String("SF") || kod == QLatin1String("FRN") || kod == QLatin1String("NS") ||
             kod == QLatin1String("NI"))
        kok = Dm->Satis;
    else if (kod == QLatin1String("SI"))
        kok = Dm->satisIade;
    else
        return;
    const QString sql = QStringLiteral("select kartno as KartNo, unvan as Unvan from v_tumhesaplar where ") +
                        TDm::GetLikeHazirlama(QStringLiteral("kartno"), kok);
    const QString anahtar = objectName() + QStringLiteral(".dbgTVHesapNo");
    if (!arabulKayitli(*Dm, anahtar, sql, QStringLiteral("KartNo"), QStringLiteral("60,120"),
                       filtre.value_or(mt->value(row, QStringLiteral("HesapNo")).toString())))
        return;
    // An account picked on its own brings no model, so the code left by an earlier pick is cleared
    // before the HesapNo write copies it into the line.
    BtnModelKod.clear();
    mt->setValue(row, QStringLiteral("HesapNo"), Dm->gvListeleReturn1);
}

// Flags and SLCinsList_Kod run in parallel, and the shorter list sets the end. Codes A, B, C with
// flags 1, 0, 1 give (CINSKOD = 'A') or (CINSKOD = 'C'). The terms are joined with or, so a caller
// adding other conditions must put the result in parentheses. Dm has to exist.
QString TFrmSerbestFatura::cinsKosulu(const QStringList& bayraklar)
{
    QStringList terimler;
    for (qsizetype i = 0; i < Dm->SLCinsList_Kod.size() && i < bayraklar.size(); ++i)
        if (bayraklar[i] == QLatin1String("1"))
            terimler << QStringLiteral("(CINSKOD = ") + sqlQuote(Dm->SLCinsList_Kod[i]) + QLatin1Char(')');
    // no admitted kind lists nothing
    return terimler.isEmpty() ? QStringLiteral("1=0") : terimler.join(QStringLiteral(" or "));
}

// Decides which of a card's two accounts the lookups take: the sales account for these kinds, the
// purchase account for any other. Without m_tur, Tip decides.
bool TFrmSerbestFatura::satisHesabi() const
{
    const QString kod = m_tur ? QString::fromLatin1(m_tur->hareketTip) : Tip;
    return kod == QLatin1String("SF") || kod == QLatin1String("SI") || kod == QLatin1String("NS") ||
           kod == QLatin1String("FRN");
}

void TFrmSerbestFatura::dbgTVModelKodPropertiesButtonClick(const std::optional<QString>& filtre)
{
    const int row = dbgTV->currentRow();
    if (!Dm || row < 0 || (glbDurum != Ekle && glbDurum != Degistir))
        return;
    const QString sql = QStringLiteral("Select ModelKod,Unvan from SSS_KR_MODELKART Where 1=1 and (") +
                        cinsKosulu(Dm->SLCinsList_FlgSatilabilir) + QLatin1Char(')');
    const QString anahtar = objectName() + QStringLiteral(".dbgTVModelKod");
    if (!arabulKayitli(*Dm, anahtar, sql, QStringLiteral("ModelKod"), QStringLiteral("50,100"),
                       filtre.value_or(mt->value(row, QStringLiteral("ModelKod")).toString())))
        return;
    const QString model = Dm->gvListeleReturn1;
    // The account comes from the model's first stock card in code order, so the choice is the same
    // each time. Without a stock card hesap stays empty.
    SqlQuery q = Dm->DbBaglanti.query(QStringLiteral(
        "Select first 1 StokKod,SatisHesapNo,AlisHesapNo From SSS_KR_STOKKART Where ModelKod=:ModelKod order by stokkod"));
    q.bind(QStringLiteral("ModelKod"), model).exec();
    const QString hesap = q.next() ? q.str(satisHesabi() ? QStringLiteral("SatisHesapNo") : QStringLiteral("AlisHesapNo"))
                                   : QString();
    BtnModelKod = model;
    mt->setValue(row, QStringLiteral("HesapNo"), hesap.trimmed());
}

void TFrmSerbestFatura::dbgTVStokKodPropertiesButtonClick(const std::optional<QString>& filtre)
{
    const int row = dbgTV->currentRow();
    if (!Dm || row < 0 || (glbDurum != Ekle && glbDurum != Degistir) || !m_tur)
        return;
    // The invoice type picks the flag list that admits goods. A type outside the three groups
    // leaves bayraklar empty, and cinsKosulu then lists nothing.
    const QString k = m_tur->faturaTipi();
    QStringList bayraklar;
    if (k == QLatin1String("Sevk") || k == QLatin1String("SevkIade") || k == QLatin1String("Nakil") ||
        k == QLatin1String("NakilIade"))
        bayraklar = Dm->SLCinsList_FlgSatilabilir;
    else if (k == QLatin1String("MalGiris") || k == QLatin1String("AlisIade"))
        bayraklar = Dm->SLCinsList_FlgAlinabilir;
    else if (k == QLatin1String("Istasyon") || k == QLatin1String("Uretim") || k == QLatin1String("Fire"))
        bayraklar = Dm->SLCinsList_FlgUretilebilir;
    QString kosul = QStringLiteral("(") + cinsKosulu(bayraklar) + QLatin1Char(')');
    const QString model = mt->value(row, QStringLiteral("ModelKod")).toString().trimmed();
    if (!model.isEmpty())
        kosul += QStringLiteral(" and ModelKod=") + sqlQuote(model);
    const bool modeller = chbModelKod->isChecked();
    const QString sql = modeller ? QStringLiteral("select ModelKod,Unvan,SatisHesapNo,AlisHesapNo From sss_kr_modelKart "
                                                  "Where Aktif=1 and ") + kosul
                                 : QStringLiteral("select StokKod,Unvan,SatisHesapNo,AlisHesapNo From sss_kr_StokKart "
                                                  "Where Aktif=1 and ") + kosul;
    const QString anahtar = objectName() + QStringLiteral(".dbgTVStokKod");
    if (!arabulKayitli(*Dm, anahtar, sql,
                       modeller ? QStringLiteral("ModelKod;AlisHesapNo;SatisHesapNo") : QStringLiteral("StokKod;AlisHesapNo;SatisHesapNo"),
                       QStringLiteral("50,100,100"), filtre.value_or(mt->value(row, QStringLiteral("StokKod")).toString())))
        return;
    BtnModelKod = Dm->gvListeleReturn1;
    // The returns follow the field list handed to arabulKayitli, not the select: 2 is AlisHesapNo
    // and 3 is SatisHesapNo. Reordering that list would swap the accounts.
    mt->setValue(row, QStringLiteral("HesapNo"), satisHesabi() ? Dm->gvListeleReturn3 : Dm->gvListeleReturn2);
}

void TFrmSerbestFatura::dbgTVMTPropertiesButtonClick(const std::optional<QString>& filtre)
{
    const int row = dbgTV->currentRow();
    if (!Dm || row < 0 || (glbDurum != Ekle && glbDurum != Degistir))
        return;
    const QString anahtar = objectName() + QStringLiteral(".dbgTVMT");
    if (arabulKayitli(*Dm, anahtar, QStringLiteral("select unvan from om_kr_musteritemsilci order by unvan"),
                      QStringLiteral("unvan"),
                      QStringLiteral("120"), filtre.value_or(mt->value(row, QStringLiteral("MT")).toString())))
        mt->setValue(row, QStringLiteral("MT"), Dm->gvListeleReturn1);
}

void TFrmSerbestFatura::EskiFiyatlat1Click()
{
    const int row = dbgTV->currentRow();
    if (!Dm || row < 0)
        return;
    const QList<SerbestFaturaService::EskiFiyat> fiyatlar = SerbestFaturaService(*Dm).eskiFiyatlar(
        EdtCariNo->text().trimmed(), mt->value(row, QStringLiteral("HesapNo")).toString(),
        mt->value(row, QStringLiteral("ParaBirimi")).toString());
    // Both are reset before the dialog, so closing it without a pick can't apply the price of an
    // earlier one.
    Dm->TFGBF = 0;
    Dm->AraOk = false;
    TFMessageBox kutu(this);
    for (const auto& f : fiyatlar)
        kutu.ekle(f.tarih, f.fiyat, f.pb, f.miktar);
    nitelik::modalGoster(&kutu);
    // the pick is the second price; the line's arithmetic follows
    if (Dm->AraOk)
        mt->setValue(row, QStringLiteral("BCode"), Dm->TFGBF);
}

void TFrmSerbestFatura::cxButton1Click()
{
    if (!Dm)
        return;
    if (EdtCariNo->text().trimmed().isEmpty()) {
        Dialogs::showMessage(QStringLiteral("CariNo Seçiniz!"));
        EdtCariNo->setFocus();
        return;
    }
    turuAl();
    QWidget* w = Screens::create(QStringLiteral("TFrmStokKartSecim_FromKart"), this);
    if (!w) {
        Dialogs::showMessage(Screens::notAvailableText(QStringLiteral("Ürün Ekle")));
        return;
    }
    const auto sil = qScopeGuard([w] { delete w; });
    // the form's own kind, not the menu's session code; the lines come back through the receiver
    if (!Screens::instance(kSinif))
        Screens::setInstance(kSinif, this);
    w->setProperty("iade", QStringLiteral("0"));
    w->setProperty("gDepoKod", m_tur ? QString::fromLatin1(m_tur->hareketTip) : Tip);
    w->setProperty("gHT", QStringLiteral("FATURA"));
    if (auto* d = qobject_cast<QDialog*>(w))
        d->exec();
}

// A new row not yet posted is used again, so no empty row is left behind; otherwise one is
// inserted. Outside add and change mode the row is refused.
bool TFrmSerbestFatura::satirBaslat()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return false;
    if (dbgTV->isNewRow() && dbgTV->currentRow() >= 0)
        return true;
    return dbgTV->insertRow() >= 0;
}

// Works on the grid's current row, which must not move between satirBaslat and satirKaydet. A
// field the table lacks is passed over silently, so a misspelt name shows no error.
void TFrmSerbestFatura::alanYaz(const QString& alan, const QVariant& deger)
{
    const int r = dbgTV->currentRow();
    if (r >= 0 && mt->fieldIndex(alan) >= 0)
        mt->setValue(r, alan, deger);
}

bool TFrmSerbestFatura::satirKaydet()
{
    const int r = dbgTV->currentRow();
    // The picked account becomes the last accepted one, so an entry refused later falls back to
    // it.
    if (r >= 0)
        mt->setValue(r, QStringLiteral("HesapOnceki"), mt->value(r, QStringLiteral("HesapNo")));
    return dbgTV->postRow();
}

// Tests HesapUnvan rather than HesapNo, because mtHesapNoValidate fills the name only for an
// account it found. SonSiraNo only rises here: posting SiraNo 4 after 7 leaves it at 7.
bool TFrmSerbestFatura::mtBeforePost(int row)
{
    if (mt->value(row, QStringLiteral("HesapUnvan")).toString().isEmpty()) {
        Dialogs::showMessage(QStringLiteral("HesapNo Girişi Zorunludur!"));
        return false;
    }
    SonSiraNo = std::max(SonSiraNo, mt->value(row, QStringLiteral("SiraNo")).toInt());
    return true;
}


} // namespace talvo
