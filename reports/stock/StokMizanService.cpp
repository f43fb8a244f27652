/*
 * Turns the choices made on the stock trial balance screen into the input of a run: the filter
 * memo, the SQL conditions, the quantity limits, the amount kind and the days. hata comes first
 * and returns a message for a number or date that does not read. hazirla then builds the run from
 * the same selection and throws ConvertError where such a value is still there. Nothing is kept
 * between calls, so the result depends on the selection, TDm and the current date alone.
 */
#include "reports/stock/StokMizanService.h"

#include "core/Dm.h"
#include "core/SqlText.h"
#include "platform/Errors.h"
#include "platform/Format.h"

#include <QRegularExpression>

namespace talvo {

namespace {

const QString kCariTipi = QStringLiteral("Cari Tipi");

// A date as the masked box shows it: all of "dd.mm.yyyy" typed and a real day.
std::optional<QDate> tarihOku(const QString& gorunen)
{
    // The pattern turns away a half-filled mask before any conversion; a day that fits it but does
    // not exist is left to strToDate, whose error becomes an empty result.
    static const QRegularExpression tam(QStringLiteral("^\\d{2}\\.\\d{2}\\.\\d{4}$"));
    if (!tam.match(gorunen).hasMatch())
        return std::nullopt;
    try {
        return fmt::strToDate(gorunen);
    } catch (const ConvertError&) {
        return std::nullopt;
    }
}

// Shared by the check and by gerekliTarih, so both report a bad date in the same words.
QString tarihHatasi(const QString& gorunen)
{
    return QStringLiteral("Geçerli bir tarih giriniz (gg.aa.yyyy): \"%1\"").arg(gorunen);
}

// A date the run needs; the message of hata() when it does not read.
QDate gerekliTarih(const QString& gorunen)
{
    const std::optional<QDate> d = tarihOku(gorunen);
    if (!d)
        throw ConvertError(tarihHatasi(gorunen));
    return *d;
}

std::optional<double> sayiOku(const QString& metin)
{
    // An empty box counts as no number, whatever parseAmount would make of it.
    if (metin.trimmed().isEmpty())
        return std::nullopt;
    try {
        return fmt::parseAmount(metin);
    } catch (const ConvertError&) {
        return std::nullopt;
    }
}

// " and (<first> or <second> ...)": the terms "<kolon><quoted code>" joined by " or ".
QString veyaKosulu(const QString& kolon, const QStringList& kodlar)
{
    // kolon brings its own operator, as in "SK.CinsKod = ". The brackets keep the or terms
    // together against the and conditions around them. An empty list would leave empty brackets,
    // which is no valid SQL, so callers test for it first.
    QStringList terimler;
    for (const QString& k : kodlar)
        terimler << kolon + sqlQuote(k);
    return QStringLiteral(" and ( ") + terimler.join(QStringLiteral(" or ")) + QLatin1Char(')');
}

// " and <kolon> in ('a','b') "
QString icindeKosulu(const QString& kolon, const QStringList& degerler)
{
    return QStringLiteral(" and ") + kolon + QStringLiteral(" in (") + sqlListesi(degerler) + QStringLiteral(" ) ");
}

} // namespace

MizanSorguGirdisi StokMizanCalistirma::donem(const QString& periyotString, const QString& periyotFilter) const
{
    // Works on a copy, so one prepared run can serve each of its periods in turn.
    MizanSorguGirdisi g = *this;
    g.PeriyotFilter = periyotFilter;
    g.PeriyotString = periyotString;
    return g;
}

QString StokMizanService::hata(const StokMizanSecimi& s)
{
    // The quantity limits are checked before the dates and only the first problem is reported; an
    // empty text means that the run can go on. Values whose box is off are not looked at.
    if (s.miktar)
        for (const QString& m : {s.miktar1, s.miktar2})
            if (!sayiOku(m))
                return QStringLiteral("Miktar Aralığı geçerli bir sayı değil: \"%1\"").arg(m.trimmed());
    QStringList tarihler;
    if (s.tarih)
        tarihler << s.tarih1 << s.tarih2;
    else if (s.periyot)
        tarihler << s.tarih2;   // the last day of a periodic run
    for (const QString& t : std::as_const(tarihler))
        if (!tarihOku(t))
            return tarihHatasi(t);
    return {};
}

QStringList StokMizanService::filtreSatirlari(const StokMizanSecimi& s)
{
    QStringList l;
    // A filter that is not set adds no line, so the memo lists only what restricts the run.
    const auto satir = [&l](const std::optional<QString>& f, const char* baslik) {
        if (f)
            l << QString::fromUtf8(baslik) + *f;
    };
    satir(s.modelKod, "Model Kodu :");
    satir(s.stokKod, "Stok Kodu :");
    if (s.tarih)
        l << s.tarih1 + QStringLiteral(" - ") + s.tarih2;
    satir(s.cariNo, "Cari No :");
    satir(s.depoKod, "Depo Kodu :");
    if (s.cins)
        l << QStringLiteral("Cins :") + s.cins->metin;
    if (s.hareketTipi)
        l << QStringLiteral("Hareket Tipi :") + s.hareketTipi->metin;
    satir(s.ulke, "Ulke :");
    satir(s.mt, "MT :");
    satir(s.il, "IL :");
    satir(s.bolge, "Bolge :");
    for (const auto& ok : s.ok)
        if (ok)
            l << ok->metin;
    if (s.nitelik)
        l << QString();   // the attribute filter's line; nothing fills it
    return l;
}

QString StokMizanService::kosul(const StokMizanSecimi& s, const TDm& dm)
{
    // Each piece begins with " and ", so the text must follow a condition that is already there.
    // It is never empty, because the warehouse rights are always added.
    QString k;
    const auto kod = [&k](const std::optional<QString>& f, const char* kolon) {
        if (f)
            k += QStringLiteral(" and ") + TDm::GetFilter(QLatin1String(kolon), *f);
    };
    kod(s.modelKod, "D.ModelKod");
    kod(s.stokKod, "D.StokKod");
    // A list filter that is switched on with nothing picked adds no condition, and so lets
    // everything through.
    if (s.cins && !s.cins->kodlar.isEmpty())
        k += veyaKosulu(QStringLiteral("SK.CinsKod = "), s.cins->kodlar);
    const char* okKolonlari[] = {"Sk.OK1", "sk.OK2", "sk.OK3", "sk.OK4", "sk.OK5"};
    for (int i = 0; i < 5; ++i)
        if (s.ok[i] && !s.ok[i]->kodlar.isEmpty())
            k += icindeKosulu(QLatin1String(okKolonlari[i]), s.ok[i]->kodlar);
    const QList<QPair<const std::optional<StokMizanListesi>*, const char*>> listeler{
        {&s.tema, "sk.tema"}, {&s.sezon, "sk.sezon"}, {&s.kategori, "sk.kategori"}};
    for (const auto& [liste, kolon] : listeler)
        if (*liste && !(*liste)->kodlar.isEmpty())
            k += icindeKosulu(QLatin1String(kolon), (*liste)->kodlar);
    if (s.hareketTipi && !s.hareketTipi->kodlar.isEmpty())
        k += veyaKosulu(QStringLiteral("d.TabloAdi = "), s.hareketTipi->kodlar);
    if (s.fiyatli) {
        QStringList pb = s.filtrePB;
        // With "Hepsi" alone the list becomes empty and no currency condition is written; next to
        // other picks it is simply ignored.
        pb.removeAll(QStringLiteral("Hepsi"));   // "Hepsi" never counts
        if (!pb.isEmpty())
            k += veyaKosulu(QStringLiteral("d.ParaBirimi="), pb);
    }
    if (s.tarih)
        k += mizanPeriyotFiltresi(gerekliTarih(s.tarih1), gerekliTarih(s.tarih2));
    kod(s.depoKod, "d.DepoKod");
    // the warehouse rights, in every run
    k += QStringLiteral(" and (") + dm.GetDepoKartFiltre(QStringLiteral("D.DepoKod")) + QStringLiteral(") ");
    kod(s.cariNo, "d.CariNo");
    kod(s.partiNo, "d.PartiNo");
    kod(s.ulke, "d.Ulke");
    kod(s.mt, "d.MusteriTemsilci");
    kod(s.il, "d.il");
    kod(s.bolge, "d.Bolge");
    // The card type restricts the run only when the first level is "Cari Tipi"; under another
    // grouping the choice has no effect.
    if (s.kartTipi && s.grup1 == kCariTipi)
        k += QStringLiteral(" and (") + TDm::GetFilter(QStringLiteral("cari.MsTip"), *s.kartTipi) + QLatin1Char(')');
    return k;
}

QString StokMizanService::aralik(const StokMizanSecimi& s)
{
    if (!s.miktar)
        return {};
    // Written with a decimal point whatever the user's locale, as SQL needs it: an amount read as
    // 1250.5 goes in as 1250.5. Both limits are inclusive.
    const auto sayi = [](const QString& m) { return QString::number(fmt::parseAmount(m), 'g', 15); };
    return QStringLiteral("Having (Sum(D.GirenMiktar-D.CikanMiktar) >= %1 and Sum(D.GirenMiktar-D.CikanMiktar) <= %2)")
        .arg(sayi(s.miktar1), sayi(s.miktar2));
}

MizanTutar StokMizanService::tutar(const StokMizanSecimi& s)
{
    // only the first price part when "Drm" is restricted to 1, 3 or both
    static const QStringList ilkParca{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("1;3")};
    // The codes are compared as one text, so "1;3" matches but "3;1" would not. With the box off
    // the full amount is used.
    return s.drm && ilkParca.contains(s.drmKodlari) ? MizanTutar::T1 : MizanTutar::Tutar;
}

StokMizanCalistirma StokMizanService::hazirla(const StokMizanSecimi& s, const TDm& dm)
{
    StokMizanCalistirma c;
    // An unknown currency text falls back to TL instead of stopping the run.
    c.dokumPB = mizanParaBirimi(s.dokumPB).value_or(MizanParaBirimi::TL);
    c.STFiltre = filtreSatirlari(s);
    c.myFilter = kosul(s, dm);
    c.Aralik = aralik(s);
    c.tutar = tutar(s);
    if (s.periyot) {
        c.periyotGun = s.periyotGun;
        // A periodic run ends on the second date even when the date filter itself is off, which is
        // why hata checks that date in this case too.
        c.sonGun = gerekliTarih(s.tarih2);
    } else {
        // Without periods the length and the last day are fixed; a chosen date range then works
        // through myFilter and ilkGun.
        c.periyotGun = 30000;
        c.sonGun = QDate(2099, 1, 1);
    }
    c.ilkGun = s.tarih ? gerekliTarih(s.tarih1) : QDate(2000, 1, 1);
    c.grup1 = s.grup1;
    c.grup2 = s.grup2;
    c.grup3 = s.grup3;
    c.kurTipi = dm.MetaHareketRaporKurTipi;
    c.bugun = TDm::GetSqlDate();
    return c;
}

} // namespace talvo
