/*
 * Turns a till receipt into a printed retail slip and shows it in the preview. yazdir checks the
 * template, hazirla collects the receipt's lines and header texts, perakendeFisSatirlari merges
 * the lines and computes the totals, and perakendeFisGoster loads the result into the report.
 * PerakendeFisBaskisi carries the data between these steps: a table for the rows and a map from
 * text names to their contents. The last three steps depend on that order.
 */
#include "pos/HizliSatisYazdir.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/report/Report.h"
#include "pos/HizliSatisFisi.h"
#include "shell/Onizleme.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <memory>

namespace talvo {

namespace {

const QString kSablon = QStringLiteral("FaturaPerakende");

QString para(double v)
{
    return fmt::formatFloat(QStringLiteral("###,##0.00"), v);
}

} // namespace

std::function<void(TFOnizleme&)>& HizliSatisYazdirService::onizleyici()
{
    // The function object is shared by the whole process and returned by reference, so assigning
    // to it replaces how every slip is shown. The default runs the preview modally.
    static std::function<void(TFOnizleme&)> f = [](TFOnizleme& o) { o.exec(); };
    return f;
}

bool perakendeSablonVar(TDm& dm)
{
    const QString dosya = report::templateFile(kSablon, dm.ExeYolu);
    if (QFile::exists(dosya))
        return true;
    Dialogs::showMessage(QStringLiteral("Rapor şablonu bulunamadı: %1").arg(dosya));
    return false;
}

void perakendeFisSatirlari(TDm& dm, const QString& hesapKolonu, const QList<PerakendeFisSatiri>& girdi,
                           PerakendeFisBaskisi& baski)
{
    struct Satir {
        QString hesap, unvan;
        double birim = 0, kdv = 0, miktar = 0;
    };
    QList<Satir> satirlar;
    for (const PerakendeFisSatiri& g : girdi) {
        if (g.stokKod.isEmpty())
            continue;
        Satir s;
        // The account comes from the stock card column named by `hesapKolonu`, and its title
        // becomes the text of the printed row.
        s.hesap = dm.StokHesapNo(hesapKolonu, g.stokKod, false);
        s.unvan = dm.GetHesapPlani(s.hesap);
        s.kdv = dm.DbBaglanti
                    .scalar(QStringLiteral("select coalesce(m.kdv, 0) from sss_kr_stokkart s join sss_kr_modelkart m "
                                           "on m.modelkod = s.modelkod where s.stokkod = :s"),
                            {{QStringLiteral("s"), g.stokKod}})
                    .toDouble();
        // The incoming price includes VAT and the slip lists net prices: 120 at 20 percent becomes
        // 100.
        s.birim = g.fiyat / (1 + s.kdv / 100);
        s.miktar = g.miktar;
        satirlar << s;
    }
    // one row per account, unit price and VAT rate (prices compared at cents)
    const auto anahtar = [](const Satir& s) {
        // Rounding to whole hundredths lets prices that differ only by floating-point noise share
        // a row: 10.001 and 10.004 both give 1000.
        return std::tuple(s.hesap, std::llround(s.birim * 100), std::llround(s.kdv * 100));
    };
    // Sorting brings equal keys together, which the loop below relies on because it merges only
    // neighbouring rows.
    std::stable_sort(satirlar.begin(), satirlar.end(), [&](const Satir& a, const Satir& b) { return anahtar(a) < anahtar(b); });
    MemTable& t = baski.mtFatura;
    t.clearAll();
    t.addField(QStringLiteral("HesapUnvan"));
    for (const char* f : {"Miktar", "BirimFiyat", "Tutar"})
        t.addField(QLatin1String(f), QMetaType(QMetaType::Double));
    double net = 0, kdv = 0;
    // `i` marks the start of a run of equal keys and `j` ends just past it; the first row of the
    // run supplies the title, price and rate for all of it.
    for (qsizetype i = 0; i < satirlar.size();) {
        qsizetype j = i;
        double miktar = 0;
        while (j < satirlar.size() && anahtar(satirlar[j]) == anahtar(satirlar[i]))
            miktar += satirlar[j++].miktar;
        const Satir& s = satirlar[i];
        // Quantities are compared in thousandths, so a group such as 2 and -2 cancels out and is
        // not printed.
        if (std::llround(miktar * 1000) != 0) {
            const double tutar = s.birim * miktar;
            t.appendRow(QVariantMap{{QStringLiteral("HesapUnvan"), s.unvan},
                                    {QStringLiteral("Miktar"), miktar},
                                    {QStringLiteral("BirimFiyat"), s.birim},
                                    {QStringLiteral("Tutar"), tutar}});
            // Totals build up from unrounded amounts: 3 at a net 100 with 20 percent VAT adds 300
            // to net and 60 to VAT, for a total of 360.
            net += tutar;
            kdv += tutar * s.kdv / 100;
        }
        i = j;
    }
    const double toplam = net + kdv;
    QMap<QString, QString>& m = baski.metinler;
    m.insert(QStringLiteral("lb_tutar"), para(net));
    m.insert(QStringLiteral("lb_kdvtutar"), para(kdv));
    m.insert(QStringLiteral("lb_toptutar"), para(toplam));
    // The total is rounded to cents first, so the words agree with the printed figure.
    m.insert(QStringLiteral("lb_yaziyla"), TDm::rakyazf(QStringLiteral(","), std::round(toplam * 100) / 100, 0));
}

void perakendeFisGoster(TDm& dm, const PerakendeFisBaskisi& baski, const QString& tip, const QString& cariUnvan,
                        QWidget* parent)
{
    // Checked here as well because this function can be called without going through yazdir.
    if (!perakendeSablonVar(dm))
        return;
    const QString dosya = report::templateFile(kSablon, dm.ExeYolu);
    auto o = std::make_unique<TFOnizleme>(parent);
    o->Tip = tip;
    o->CariUnvan = cariUnvan;
    o->frxReport1.load(dosya);
    o->frxReport1.setDataset(QStringLiteral("frxDBDataset1"), baski.mtFatura);
    for (auto it = baski.metinler.cbegin(); it != baski.metinler.cend(); ++it)
        o->frxReport1.setText(it.key(), it.value());
    // The preview is destroyed when this function returns, so a replacement function must not keep
    // the reference.
    HizliSatisYazdirService::onizleyici()(*o);
}

void HizliSatisYazdirService::hazirla(const HizliSatisFisi& fis, PerakendeFisBaskisi& baski)
{
    QList<PerakendeFisSatiri> satirlar;
    // The installment price in BCode2 is used only when Pesin is not 1 and Taksit is 1; every
    // other combination, both being 0 included, prints BCode.
    const bool pesin = fis.Pesin == 1 || fis.Taksit != 1;
    for (int r = 0; r < fis.mtSatis.rowCount(); ++r)
        satirlar << PerakendeFisSatiri{
            fis.mtSatis.value(r, QStringLiteral("StokKod")).toString(),
            fis.mtSatis.value(r, pesin ? QStringLiteral("BCode") : QStringLiteral("BCode2")).toDouble(),
            fis.mtSatis.value(r, QStringLiteral("Miktar")).toDouble()};
    perakendeFisSatirlari(m_dm, QLatin1String(m_tur.baskiHesabi), satirlar, baski);
    QMap<QString, QString>& m = baski.metinler;
    m.insert(QStringLiteral("cariunvan"), fis.CariUnvan);
    m.insert(QStringLiteral("lb_tarih1"), fmt::dateToStr(fis.DTarih));
    m.insert(QStringLiteral("lb_tarih2"), fmt::dateToStr(fis.DTarih));
    m.insert(QStringLiteral("lb_saat"), fmt::timeToStr(fis.DSaat));
    m.insert(QStringLiteral("lb_adres"), fis.Adres);
    m.insert(QStringLiteral("lb_vergidairesi"), fis.VergiDairesi);
    m.insert(QStringLiteral("lb_vergino"), fis.VergiNo);
    m.insert(QStringLiteral("lb_il"), fis.Semt + QLatin1Char('/') + fis.iL);
    // Each payment text present brings its own leading space, so either one can be missing without
    // leaving a gap between them.
    QString tahsilat;
    if (!fis.NakitOdeme.isEmpty())
        tahsilat += QLatin1Char(' ') + fis.NakitOdeme;
    if (!fis.KKOdeme.isEmpty())
        tahsilat += QLatin1Char(' ') + fis.KKOdeme;
    m.insert(QStringLiteral("lb_tahsilat"), tahsilat);
}

void HizliSatisYazdirService::yazdir(const HizliSatisFisi& fis, QWidget* parent)
{
    // Checking first avoids running the account and VAT queries for a slip that cannot be shown.
    if (!perakendeSablonVar(m_dm))
        return;
    PerakendeFisBaskisi baski;
    hazirla(fis, baski);
    perakendeFisGoster(m_dm, baski, QLatin1String(m_tur.kurTipi), fis.CariUnvan, parent);
}

void HizliSatisYazdirService::sablonDuzenle(QWidget* parent)
{
    TFOnizleme::sablonuDuzenle(kSablon, parent);
}

} // namespace talvo
