// TFrmSatisIadesi: "Fatura" and "İrsaliye" lead from a stored return to the invoicing from
// movements (nothing made yet) or to the invoice or waybill made from it, then read the
// return again.
#include "sales/SatisIadesi.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "shell/BaseForm.h"
#include "shell/MenuService.h"
#include "shell/Screens.h"

#include <QLineEdit>
#include <QScopedValueRollback>

namespace talvo {

const QList<IadeFaturaDurumu>& iadeFaturaDurumlari()
{
    static const QList<IadeFaturaDurumu> d{
        {false, false, 162400, "Fatura Satış İadesi Ekranına Yetkiniz Bulunmamaktadır.", "TFrmSSSFatura",
         "Fatura_Tip=SevkIade;DefaultCariNo=@cari;TipHesapNo=SatisHesapNo;oc=1", "STOK FATURA"},
        {false, true, 161400, "Fatura Satış İade Ekranına Yetkiniz Bulunmamaktadır.", "TFrmSerbestFatura",
         "Fatura_Tip=SevkIade;Tip=SI;TipHesapNo=SatisHesapNo;DefaultSistemNo=@no;oc=1", ""},
        {true, false, 162400, "Fatura Satış Ekranına Yetkiniz Bulunmamaktadır.", "TFrmSSSFatura",
         "Fatura_Tip=SevkIade;DefaultCariNo=@cari;TipHesapNo=SatisHesapNo;irs=1;Tip=IRS", "STOK FATURA"},
        {true, true, 161510, "Fatura Satış Ekranına Yetkiniz Bulunmamaktadır.", "TFrmSerbestFatura",
         "Fatura_Tip=SevkIade;Tip=IRS;TipHesapNo=SatisHesapNo;DefaultSistemNo=@no", ""},
    };
    return d;
}

void TFrmSatisIadesi::BtnFaturaClick()
{
    faturaDugmesi(false);
}

void TFrmSatisIadesi::BtnIrsaliyeClick()
{
    faturaDugmesi(true);
}

void TFrmSatisIadesi::faturaDugmesi(bool irsaliye)
{
    // the guard first: another user may have made it since the return was loaded
    const QString kayitli = yapilanBelge(*this, irsaliye);
    if (TFBaseHareket::glbDurum != Gozat)
        return;
    const IadeFaturaDurumu* durum = nullptr;
    for (const IadeFaturaDurumu& d : iadeFaturaDurumlari())
        if (d.irsaliye == irsaliye && d.kayitli == !kayitli.isEmpty())
            durum = &d;
    if (!Dm->YetkisiVarmi(Dm->glbKullaniciAdi, durum->yetki)) {
        Dialogs::showMessage(QString::fromUtf8(durum->mesaj));
        return;
    }
    const QString sinif = QLatin1String(durum->sinif);
    // an invoice form already open is not opened a second time
    if (!Screens::instance(sinif)) {
        QVariantMap onAyar;
        for (const QString& ayar : QString::fromLatin1(durum->onAyarlar).split(u';')) {
            const QString ad = ayar.section(u'=', 0, 0);
            QString deger = ayar.section(u'=', 1);
            if (deger == QLatin1String("@cari"))
                deger = cariNo();
            else if (deger == QLatin1String("@no"))
                deger = kayitli;
            if (deger == QLatin1String("1") && (ad == QLatin1String("oc") || ad == QLatin1String("irs")))
                onAyar.insert(ad, true);
            else
                onAyar.insert(ad, deger);
        }
        if (*durum->baslik)
            onAyar.insert(QStringLiteral("windowTitle"), QString::fromUtf8(durum->baslik));
        menuSession().glbFaturaHareketTip = QStringLiteral("SI");
        if (!faturaFormuAc(sinif, durum->yetki, onAyar)) {
            Dialogs::showMessage(Screens::notAvailableText(sinif));
            return;
        }
    }
    // read again also when the invoice form closed without saving
    const qint64 no = hareketNo();
    sessizEkle(AutoEdit);
    KayitOku(no);
}

} // namespace talvo
