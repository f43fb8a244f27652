/*
 * Runs two reports through gizliRaporCalistir with their filters preset, and finds the invoice row
 * of a warning kind in a fixed table. The presets address the report's controls by object name, so
 * renaming a control there means changing it here.
 */
#include "shell/UyariEylemleri.h"

#include "platform/Format.h"
#include "shell/GizliRapor.h"

#include <QWidget>

namespace talvo {

namespace {

// The kind words are compared as Latin-1 and must stay plain ASCII, while the captions may hold
// Turkish letters in UTF-8.
const FaturaUyarisi kFaturaUyarilari[] = {
    {"Satis", "3 - Satış", "Fatura Sevk Ekranına Yetkiniz Bulunmamaktadır."},
    {"Alis", "1 - Alış", "Fatura Mal Giris Ekranına Yetkiniz Bulunmamaktadır."},
    {"SatisIade", "4 - Satış İade", "Fatura Sevk Iade Ekranına Yetkiniz Bulunmamaktadır."},
    {"AlisIade", "2 - Alış İade", "Fatura Alis Iade Ekranına Yetkiniz Bulunmamaktadır."},
    {"Istasyon", "7 - İstasyon", "Fatura Istasyon Ekranına Yetkiniz Bulunmamaktadır."},
    {"Uretim", "8 - Üretim", "Fatura Uretim Ekranına Yetkiniz Bulunmamaktadır."},
    {"Fire", "9 - Fire", "Fatura Fire Ekranına Yetkiniz Bulunmamaktadır."},
    {"Nakil", "5 - Nakil", ""},
    {"NakilIade", "6 - Nakil İade", ""},
};

} // namespace

// The match is exact, so "satis" gives nullptr and callers must test for it. The result points
// into the static table and is not to be freed.
const FaturaUyarisi* faturaUyarisi(const QString& tip)
{
    for (const FaturaUyarisi& f : kFaturaUyarilari)
        if (tip == QLatin1String(f.tip))
            return &f;
    return nullptr;
}

void uyariCekDurumu(const QDate& bugun)
{
    gizliRaporCalistir(QStringLiteral("TFCekDurum"), QStringLiteral("Çek Durum"), [&](QWidget* f) {
        isaretle(f, "cb_vade", true);
        // On 10 March 2026 this range runs from 23 February to 25 March.
        metinYaz(f, "EdtVadeTarih1", fmt::dateToStr(bugun.addDays(-15)));
        metinYaz(f, "EdtVadeTarih2", fmt::dateToStr(bugun.addDays(15)));
        secimYap(f, "cbGruplama", 1);
        f->setProperty("Sablon", QStringLiteral("CekDurum"));
        if (QObject* b = f->findChild<QObject*>(QStringLiteral("BtnYazdir")))
            b->setProperty("Tag", 1);
    });
}

void uyariKritikStok(const QString& depo)
{
    gizliRaporCalistir(QStringLiteral("TFKritikStokRaporlari"), QStringLiteral("Kritik Stok"), [&](QWidget* f) {
        metinYaz(f, "cb_HedefDepo", depo);
        metinYaz(f, "cb_KaynakDepo", QString());
        secimYap(f, "cb_Baraj", 1);
    });
}

} // namespace talvo
