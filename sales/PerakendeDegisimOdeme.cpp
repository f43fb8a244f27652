// The retail exchange's payment box: the difference by the payment type, cash into the desk,
// card payments on up to three devices with their instalments, and the save once nothing is
// left to take.
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "pos/HizliSatisKayit.h"
#include "sales/PerakendeDegisim.h"
#include "sales/PerakendeDegisimSatirlari.h"
#include "shell/TiklanirResim.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace talvo {

namespace {

// A number as the cashier would type it back.
QString sayi(double v)
{
    return QString::number(std::round(v * 100) / 100, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

double oku(const QLineEdit* e)
{
    const QString t = e->text().trimmed();
    return t.isEmpty() ? 0 : fmt::strToFloat(t);
}

double toplam(const MemTable& t, const char* alan)
{
    double s = 0;
    for (int r = 0; r < t.rowCount(); ++r)
        if (!perakendeDegisim::bosSatir(t, r))
            s += t.value(r, QLatin1String(alan)).toDouble();
    return s;
}

} // namespace

void TFPerakendeDegisim::odemeOlaylari()
{
    for (QRadioButton* rb : {RbPesin, RbTaksit})
        connectGuarded(rb, &QRadioButton::clicked, this, [this] { RbPesinClick(); });
    connectGuarded(qobject_cast<TiklanirResim*>(img7), &TiklanirResim::clicked, this, [this] { img7Click(); });
    for (int i = 0; i < 6; ++i)
        connectGuarded(qobject_cast<TiklanirResim*>(img[i]), &TiklanirResim::clicked, this, [this, i] { imgClick(i); });
}

void TFPerakendeDegisim::RbPesinClick()
{
    if (!duzenleniyor())
        return;
    dbgTV->postRow();
    dbgTVDegisim->postRow();
    const char* alan = RbPesin->isChecked() ? "Tutar" : "Tutar2";
    const double d = toplam(*mtSatis, alan) - toplam(*mtDegisim, alan);
    // a new choice starts the payments over: cash, cards, their devices and instalments
    ed_KasaTutar->setText(QStringLiteral("0"));
    mt_DetKKOdeme->clear();
    for (int i = 0; i < 3; ++i) {
        for (QLineEdit* e : {Ed_KKIslemNo[i], Ed_PosNo[i], Ed_KKPortFoyNo[i], Ed_KKTahsilHesapNo[i], Ed_KKTutar[i]})
            e->clear();
        lb_KKPortFoyUnvan[i]->clear();
        lb_TahsilHesapUnvan[i]->clear();
    }
    EdToplam->setText(QStringLiteral("0"));
    EdTutar->setText(sayi(d));
    EdKalan->setText(sayi(d));
    EdAlinan->setText(sayi(d));
    EdTaksit->setText(QStringLiteral("1"));
    EdAlinan->setFocus();
}

void TFPerakendeDegisim::img7Click()
{
    if (!duzenleniyor())
        return;
    double alinan = 0;
    // an amount that is no number takes nothing here
    if (!fmt::tryStrToFloat(EdAlinan->text().trimmed(), &alinan))
        return;
    if (alinan > 0) {
        ed_KasaTutar->setText(sayi(oku(ed_KasaTutar) + alinan));
        EdKalan->setText(sayi(oku(EdKalan) - alinan));
        EdToplam->setText(sayi(oku(EdToplam) + alinan));
        EdAlinan->setText(QStringLiteral("0"));
        EdAlinan->setFocus();
    }
    if (oku(EdKalan) <= 0)
        BtnKaydetClick();
}

void TFPerakendeDegisim::imgClick(int resim)
{
    if (!duzenleniyor())
        return;
    const double a = fmt::strToFloat(EdAlinan->text().trimmed());   // not a number: the conversion error
    if (!(a > 0))
        return;
    bool tamSayi = false;
    const int n = EdTaksit->text().trimmed().toInt(&tamSayi);
    if (!tamSayi)
        return;
    const QString cihaz = img[resim]->toolTip();
    if (cihaz.isEmpty())
        return;
    int slot = -1;
    for (int i = 0; i < 3 && slot < 0; ++i)
        if (Ed_KKIslemNo[i]->text().trimmed().isEmpty())
            slot = i;
    if (slot < 0) {
        Dialogs::showMessage(QStringLiteral("Üç kredi kartı ödemesi alındı; dördüncü ödeme alınamaz."));
    } else {
        // each card payment its own number, drawn at once: other tills draw from the same counter
        const QString no = HizliSatisKayitService(*Dm).kartIslemNoAl();
        for (const KartTaksiti& t : HizliSatisKayitService::taksitlendir(no, a, n, TDm::GetSqlDate()))
            mt_DetKKOdeme->appendRow(QVariantMap{{QStringLiteral("IslemNo"), t.islemNo},
                                                 {QStringLiteral("TaksitNo"), t.taksitNo},
                                                 {QStringLiteral("Vade"), t.vade},
                                                 {QStringLiteral("Tutar"), t.tutar},
                                                 {QStringLiteral("Link_OnMhsFisNo"), QString()}});
        Ed_KKIslemNo[slot]->setText(no);
        // card slots take the document's currency
        const int pb = ed_KKParaBirimi[slot]->findText(chb_ParaBirimi->currentText());
        ed_KKParaBirimi[slot]->setCurrentIndex(pb < 0 ? 0 : pb);
        Ed_PosNo[slot]->setText(cihaz);
        Ed_PosNoExit(slot);
        Ed_KKTutar[slot]->setText(sayi(a));
        EdKalan->setText(sayi(oku(EdKalan) - a));
        EdToplam->setText(sayi(oku(EdToplam) + a));
        EdAlinan->setText(QStringLiteral("0"));
        EdAlinan->setFocus();
    }
    if (oku(EdKalan) <= 0)
        BtnKaydetClick();
}

} // namespace talvo
