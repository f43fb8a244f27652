/*
 * Carries out small steps the invoice forms have in common: opening another screen, refusing a
 * save, reading a query into a grid table, looking up an account's card, rounding, and putting
 * amounts into words. The functions are free and keep no state between calls; the form, table,
 * query or connection they work on is handed in. Several of them turn a failure into a plain
 * value, such as 0, an empty string, an invalid date or nullopt, which the caller has to test
 * before going on.
 */
#include "invoicing/FormOrtak.h"

#include "core/Dm.h"
#include "core/RaporKosulu.h"
#include "core/Sorgu.h"
#include "invoicing/FaturaListeleri.h"
#include "platform/CheckCombo.h"

#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/MemTable.h"
#include "shell/MenuService.h"
#include "shell/Screens.h"

#include <QLabel>
#include <cmath>

namespace talvo {

void ekranAc(const QString& sinif, int formNo, const char* ozellik, const QVariant& deger, const QString& ad,
             QWidget* parent, const QString& baslik)
{
    if (Screens::instance(sinif))
        return;
    Screens::execInstance(sinif, parent, ad, [&](QWidget* w) {
        if (formNo)
            setFormTag(w, formNo);
        if (!baslik.isEmpty())
            w->setWindowTitle(baslik);
        w->setProperty(ozellik, deger);
    });
}

void reddiGoster(QWidget* form, const QString& mesaj, const QString& odak)
{
    Dialogs::showMessage(mesaj);
    if (QWidget* w = odak.isEmpty() ? nullptr : form->findChild<QWidget*>(odak))
        w->setFocus();
}

CheckCombo* istisnaKutusu(QWidget* parent)
{
    auto* c = new CheckCombo(parent);
    c->setObjectName(QStringLiteral("chcIhracat"));
    for (const IstisnaKodu& k : istisnaKodlari())
        c->addEntry(k.kodu(), k.unvani());
    c->setVisible(false);
    return c;
}

// Each call adds two more blanks, so run it once per form, after the captions are set.
void etiketleriDuzle(QWidget* form, const QLabel* haric)
{
    for (QLabel* l : form->findChildren<QLabel*>()) {
        if (l == haric)
            continue;
        l->setText(QStringLiteral("  ") + l->text());
        QFont f = l->font();
        f.setBold(false);
        l->setFont(f);
    }
}

double kurVeyaSifir(TDm& dm, const QDate& tarih, const QString& pb)
{
    // Only Abort becomes 0; any other exception still reaches the caller.
    try {
        return dm.KurBul(tarih, pb);
    } catch (const Abort&) {
        return 0;
    }
}

bool listeyeOku(SqlQuery& q, MemTable& mt, const std::function<bool(int konum, int toplam)>& adim,
                const std::function<QVariantList()>& satir)
{
    // Rows are gathered here first, so a cancel or an exception halfway leaves mt with its old
    // rows.
    QList<QVariantList> satirlar;
    while (q.next()) {
        if (adim && !adim(int(satirlar.size()), 0))
            return false;
        satirlar.append(satir());
    }
    mt.beginUpdate();
    mt.clear();
    for (const QVariantList& s : satirlar)
        mt.appendRow(s);
    mt.endUpdate();
    return true;
}

double sayi(const QVariant& v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}

SatirGirdisi satirGirdisi(const MemTable& mt, int row)
{
    const auto d = [&](const char* alan) { return sayi(mt.value(row, QLatin1String(alan))); };
    // The order follows SatirGirdisi's fields; all four are double, so a swap would compile
    // unnoticed.
    return {d("Miktar"), d("BirimFiyat"), d("BCode"), d("KdvOran")};
}

double ikiHane(double v)
{
    // Relies on the default rounding mode: 0.125 becomes 12.5, then 12, giving 0.12, while 0.375
    // becomes 37.5, then 38, giving 0.38.
    return std::nearbyint(v * 100.0) / 100.0;
}

QString cariKebiri(const QString& cariNo)
{
    return cariNo.startsWith(u'M')   ? QStringLiteral("120")
           : cariNo.startsWith(u'S') ? QStringLiteral("320")
                                     : QString();
}

std::optional<SqlQuery> cariKarti(DbConnection& db, const QString& cariNo, const QString& kolonlar)
{
    const QString kebir = cariKebiri(cariNo);
    if (kebir.isEmpty())
        return std::nullopt;
    // The letter picks kebir and the rest is the card number: "M123" looks up kebir 120 and kartno
    // "123". kolonlar becomes part of the SQL text itself, so pass column names written in code.
    SqlQuery q = sorgula(db,
                         QStringLiteral("select first 1 %1 from om_kr_mskart where kebir = :k and kartno = :n")
                             .arg(kolonlar),
                         {{QStringLiteral("k"), kebir}, {QStringLiteral("n"), cariNo.mid(1)}});
    if (!q.next())
        return std::nullopt;
    return q;
}

QString paraYaziyla(const QString& pb, double tutar)
{
    const QString virgul = QStringLiteral(",");
    if (pb == QLatin1String("TL"))
        return TDm::rakyazf(virgul, tutar, 0);
    if (pb == QLatin1String("USD"))
        return TDm::rakyazfUSD(virgul, tutar, 0);
    if (pb == QLatin1String("EUR"))
        return TDm::rakyazfEUR(virgul, tutar, 0);
    if (pb == QLatin1String("GBP"))
        return TDm::rakyazfGBP(virgul, tutar, 0);
    return QString();
}

QString yaziylaPb(const QString& pb, double tutar)
{
    // A negative amount gets no words; zero does go on to the conversion.
    if (tutar < 0)
        return QString();
    const bool dovizli = pb == QLatin1String("USD") || pb == QLatin1String("EUR") || pb == QLatin1String("GBP");
    return paraYaziyla(dovizli ? pb : QStringLiteral("TL"), tutar);
}

QDate tarihVeyaBos(const QString& metin)
{
    try {
        return fmt::strToDate(metin);
    } catch (const ConvertError&) {
        return {};
    }
}

QDate filtreTarihi(const QString& metin)
{
    return RaporKosulu::tarih(metin);
}

} // namespace talvo
