// TFrmSatis: the pricing handlers: bulk price entry, price list, cascaded discount on one or
// all lines, earlier prices and the total discount spread over the quantities.
#include "sales/Satis.h"

#include "core/AlanAdi.h"
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "products/EskiFiyatMessageBox.h"
#include "products/FiyatListesiSecim.h"
#include "products/IskontoYap.h"
#include "products/TFG.h"
#include "sales/IndirimYap.h"
#include "sales/SatisFiyatDiyaloglari.h"
#include "shell/Screens.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QScopedValueRollback>
#include <QScopeGuard>

namespace talvo {

namespace {

constexpr auto F = alanAdi;

} // namespace

void TFrmSatis::BtnTFGClick()
{
    if (!ekleVeyaDegistir())
        return;
    TFGAc(*this, QStringLiteral("Satis"), this);
    Toplamlar();
}

bool TFrmSatis::fiyatListesiSec(double oranlar[4], int& listeNo, QString& listePb)
{
    return fiyatListesiSor(this, oranlar, listeNo, listePb);
}

// `oranlar` goes both ways: it presets the four boxes and takes their values back, even when no
// list was chosen. A list number of 0 means none.
bool fiyatListesiSor(QWidget* parent, double oranlar[4], int& listeNo, QString& listePb)
{
    TFrmFiyatListesiSecim secim(Dm->DbBaglanti, parent);
    secim.fiyatlisteno = Dm->FiyatListesiYetkim;
    QDoubleSpinBox* const kutular[] = {secim.ed_IskontoOran, secim.ed_IskontoOran2, secim.ed_IskontoOran3,
                                       secim.ed_IskontoOran4};
    for (int i = 0; i < 4; ++i)
        kutular[i]->setValue(oranlar[i]);
    secim.exec();
    listeNo = secim.ListeNo;
    listePb = secim.EdtPb->text();
    for (int i = 0; i < 4; ++i)
        oranlar[i] = kutular[i]->value();
    return listeNo != 0;
}

void TFrmSatis::BtnFiyatListesiClick()
{
    if (!ekleVeyaDegistir())
        return;
    Dm->FillUrunList();
    // The grid's current row is posted before the loop reads the table.
    dbgTVSatis->postRow();
    SatisSatirService sv(*Dm);
    ListeFiyatlama f;
    // The account's own discounts preset the picker; the list must hold at least four values.
    const QList<double> cari = sv.cariIskontolari(cariNo());
    for (int i = 0; i < 4; ++i)
        f.oranlar[i] = cari.at(i);
    int listeNo = 0;
    // Cleared before asking, so a cancelled picker leaves no list number from an earlier run.
    SecilenListeNo.clear();
    if (!fiyatListesiSec(f.oranlar, listeNo, f.listePb))
        return;
    SecilenListeNo = QString::number(listeNo);
    f.belgePb = paraBirimi();
    f.kur = kurlar();
    f.kullaniciIskonto = Dm->KullaniciIskonto;
    f.defaultKdv = Dm->DefaultKdvOran;
    // Both flags stay set through the loop and the final totals and get their former values back
    // on leaving.
    const QScopedValueRollback sessiz(AutoEdit, true);
    const QScopedValueRollback okuma(KayitTayim, true);
    bool mesajGosterildi = false;
    for (int r = 0; r < mtSatis->rowCount(); ++r) {
        const std::optional<QList<double>> l = sv.listeSatiri(listeNo, mtSatis->value(r, F("StokKod")).toString().trimmed());
        // The six values fill ListeSatiri by position. A stock code missing from the list gets an
        // all-zero line and is priced from that.
        const ListeSatiri ls = l ? ListeSatiri{l->at(0), l->at(1), l->at(2), l->at(3), l->at(4), l->at(5)} : ListeSatiri{};
        SatirFiyati s = satirFiyati(r);
        // TamKdv belongs to the form, not to the line, so the last line that could be priced
        // decides it. An unpriced line leaves it alone, yet its zeroed prices are still written
        // back.
        const ListeSonucu sonuc = listedenFiyatla(s, ls, f);
        if (sonuc.fiyatli)
            TamKdv = sonuc.tamKdv;
        satirFiyatiYaz(r, s);
        satirOnayla(r);
        // the limit message at most once per repricing
        if (!sonuc.mesaj.isEmpty() && !mesajGosterildi) {
            Dialogs::showMessage(sonuc.mesaj);
            mesajGosterildi = true;
        }
    }
    Toplamlar();
}

void TFrmSatis::iskontoUygulaSatir(int row, bool& limitSoylendi)
{
    // Once the limit has been announced, the rate is cut silently for the following lines, so the
    // test further down cannot show the message again.
    if (limitSoylendi && Dm->Iskonto1 > Dm->KullaniciIskonto && Dm->KullaniciIskonto > 0)
        Dm->Iskonto1 = Dm->KullaniciIskonto;
    double b = mtSatis->value(row, F("ListeFiyat")).toDouble();
    // Without a list price the net price becomes the base and is stored as the list price, so the
    // discount has something to refer to. The AutoEdit flag covers this write only.
    if (b == 0) {
        const QScopedValueRollback sessiz(AutoEdit, true);
        b = mtSatis->value(row, F("BCode")).toDouble();
        mtSatis->setValue(row, F("ListeFiyat"), b);
    }
    if (Dm->Iskonto1 > Dm->KullaniciIskonto && Dm->KullaniciIskonto > 0) {
        Dialogs::showMessage(QStringLiteral("Yetkinizden Fazla İskonto Yaptınız!"));
        Dm->Iskonto1 = Dm->KullaniciIskonto;
        limitSoylendi = true;
    }
    const double q = kademeliIskonto(b);
    // BirimFiyat is pulled down only when the new net price falls below it: with 60, a net price
    // of 50 lowers it to 50, while 80 leaves it at 60.
    const double bf = mtSatis->value(row, F("BirimFiyat")).toDouble();
    if (bf > 0 && q < bf)
        mtSatis->setValue(row, F("BirimFiyat"), q);
    mtSatis->setValue(row, F("BCode"), q);
    satirOnayla(row);
}

bool TFrmSatis::iskontoSorgusu()
{
    return iskontoSor(this);
}

void TFrmSatis::SeiliModel1Click()
{
    const int row = dbgTVSatis->currentRow();
    if (!ekleVeyaDegistir() || row < 0 || mtSatis->value(row, F("BCode")).toDouble() <= 0)
        return;
    if (!iskontoSorgusu())
        return;
    bool limit = false;
    iskontoUygulaSatir(row, limit);
    Toplamlar();
}

void TFrmSatis::mrnler1Click()
{
    dbgTVSatis->postRow();
    const int row = dbgTVSatis->currentRow();
    if (!ekleVeyaDegistir() || mtSatis->rowCount() == 0 || row < 0 || mtSatis->value(row, F("BCode")).toDouble() <= 0)
        return;
    if (!iskontoSorgusu())
        return;
    // One flag serves the whole run, so the user sees the limit message once and not per line. The
    // price test above looks at the current row alone.
    bool limit = false;
    for (int r = 0; r < mtSatis->rowCount(); ++r)
        iskontoUygulaSatir(r, limit);
    Toplamlar();
}

bool TFrmSatis::eskiFiyatSec(const QList<EskiFiyat>& fiyatlar)
{
    return eskiFiyatSor(this, fiyatlar);
}

bool eskiFiyatSor(QWidget* parent, const QList<EskiFiyat>& fiyatlar)
{
    TFMessageBox kutu(parent);
    // The popup shows the full unit price, the sum of the two stored parts.
    for (const EskiFiyat& e : fiyatlar)
        kutu.ekle(e.tarih, e.bcode + e.birimFiyat, e.paraBirimi, e.miktar);
    kutu.exec();
    return Dm->AraOk;
}

void TFrmSatis::EskiFiyatlar1Click()
{
    const int row = dbgTVSatis->currentRow();
    if (row < 0)
        return;
    const QList<EskiFiyat> f = SatisSatirService(*Dm).eskiFiyatlar(
        mtSatis->value(row, F("StokKod")).toString().trimmed(), cariNo(), paraBirimi());
    // The popup answers through these shared fields, so they are reset first; a leftover true
    // would pass for a choice.
    Dm->TFGBF = 0;
    Dm->AraOk = false;
    if (!eskiFiyatSec(f))
        return;
    mtSatis->setValue(row, F("BCode"), Dm->TFGBF);
    Toplamlar();
}

// Asks for the total discount. The dialog gets this form as its target and the answer is read from
// `dipiskonto`; nullopt means cancelled or no dialog, which differs from an entered 0.
std::optional<double> TFrmSatis::indirimSor(double toplam, const QString& pb)
{
    QWidget* w = Screens::create(F("TFIndirimYap"), this);
    if (!w) {
        henuzYok(QStringLiteral("İndirim Yap"));
        return std::nullopt;
    }
    // Deletes the dialog on every way out, including the cancelled one.
    const auto sil = qScopeGuard([w] { delete w; });
    dipiskonto = 0;
    if (auto* d = qobject_cast<TFIndirimYap*>(w)) {
        d->pb = pb;
        d->hedef = this;
        d->setToplam(toplam);
    }
    auto* d = qobject_cast<QDialog*>(w);
    // "ÇIKIŞ" cancels: no line changes
    if (!d || d->exec() != QDialog::Accepted)
        return std::nullopt;
    return dipiskonto;
}

void TFrmSatis::BtnIndirimYapClick()
{
    if (!ekleVeyaDegistir())
        return;
    dbgTVSatis->postRow();
    // All lines are checked before any is changed, so a refusal leaves the document as it was. One
    // discount amount can only be spread over lines in one currency.
    double n = 0, t = 0;
    QString pb;
    for (int r = 0; r < mtSatis->rowCount(); ++r) {
        if (mtSatis->value(r, F("BCode")).toDouble() == 0) {
            Dialogs::showMessage(kBirimFiyatBos);
            return;
        }
        const QString p = mtSatis->value(r, F("ParaBirimi")).toString();
        if (r == 0)
            pb = p;
        else if (p != pb) {
            Dialogs::showMessage(kPbFarkli);
            return;
        }
        n += mtSatis->value(r, F("Miktar")).toDouble();
        t += mtSatis->value(r, F("TopTutar")).toDouble();
    }
    if (n == 0) {
        // nothing to spread a discount over
        Dialogs::showMessage(QStringLiteral("Miktarı olan kalem yok; indirim dağıtılamaz."));
        return;
    }
    const std::optional<double> indirim = indirimSor(t, pb);
    if (!indirim)
        return;
    // Turns the total into an amount per piece: 30 over 10 pieces takes 3 off each unit price,
    // whatever the line's price.
    indirimUygula(*indirim / n);
}

// Takes `d` off each line's unit price. The strict comparison keeps BCode above 0: with d = 3, a
// BCode of 100 becomes 97, while a BCode of 3 stays and BirimFiyat is reduced instead. Each line
// is confirmed in turn and the totals are refreshed once at the end.
void TFrmSatis::indirimUygula(double d)
{
    for (int r = 0; r < mtSatis->rowCount(); ++r) {
        const double bcode = mtSatis->value(r, F("BCode")).toDouble();
        if (bcode > d)
            mtSatis->setValue(r, F("BCode"), bcode - d);
        else
            mtSatis->setValue(r, F("BirimFiyat"), mtSatis->value(r, F("BirimFiyat")).toDouble() - d);
        satirOnayla(r);
    }
    Toplamlar();
}

} // namespace talvo
