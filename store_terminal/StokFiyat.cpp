/*
 * Finds the default price and VAT rate of a stock code, with dm.SatisFiyat choosing between the
 * stock card (0) and a price list (1). Both functions turn a query error into a message and the
 * value 0, so a caller cannot tell a failure from a real price of 0 by the result alone.
 */
#include "store_terminal/StokFiyat.h"

#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "store_terminal/Dm.h"

namespace kaspo {

namespace {

// 1-5 only: the value becomes part of a column name
int listeNo(const QString& tercih)
{
    bool ok = false;
    const int n = tercih.trimmed().toInt(&ok);
    return ok && n >= 1 && n <= 5 ? n : 0;
}

} // namespace

double StokKodFiyat(TDm& dm, const QString& stokKod, const QString& pb)
{
    const QString p = pb.trimmed().toUpper();
    // The index serves both modes: it picks the result column in list mode and the preference in
    // card mode. It must therefore follow the order tl, usd, eur of the SELECT below; " usd "
    // becomes 1.
    const int kolon = p == QLatin1String("TL") ? 0 : p == QLatin1String("USD") ? 1 : p == QLatin1String("EUR") ? 2 : -1;
    if (kolon < 0)
        return 0;
    try {
        if (dm.SatisFiyat == 1) {
            bool ok = false;
            const int liste = dm.SatisFiyatListe.trimmed().toInt(&ok);
            // No 1-5 limit applies here, because this list number is bound as a value and never
            // becomes part of a column name.
            if (!ok)
                return 0;
            talvo::SqlQuery q = dm.DbBaglanti.query(QStringLiteral(
                " Select tl1+tl2 as tl,usd,eur from sss_pr_detfiyatliste where listeno=:listeno and kod=:stokkod "));
            q.bind(QStringLiteral("listeno"), liste).bind(QStringLiteral("stokkod"), stokKod).exec();
            double r = 0;
            // the last row when a list holds the code twice
            while (q.next())
                r = q.value(kolon).toDouble();
            return r;
        }
        if (dm.SatisFiyat != 0)
            return 0;
        const QString& tercih = kolon == 0 ? dm.SatisFiyatListe : kolon == 1 ? dm.SatisFiyatListeUSD : dm.SatisFiyatListeEUR;
        // A preference of " 3 " reads satisfiyat3; "7" or "x" gives 0 and no SQL is run.
        const int n = listeNo(tercih);
        if (n == 0)
            return 0;
        return dm.DbBaglanti
            .scalar(QStringLiteral(" Select satisfiyat%1 as bf from sss_kr_stokkart where stokkod=:stokkod ").arg(n),
                    {{QStringLiteral("stokkod"), stokKod}})
            .toDouble();
    } catch (const talvo::Abort&) {
        // An Abort passes on to the caller and is not turned into a message and a price of 0.
        throw;
    } catch (const talvo::Error& e) {
        talvo::Dialogs::showError(QStringLiteral("Stok Fiyat"), e);
        return 0;
    }
}

double StokKodKdv(TDm& dm, const QString& stokKod)
{
    if (dm.SatisFiyat == 0)
        return dm.DefaultKdvOran;
    if (dm.SatisFiyat != 1)
        return 0;
    bool ok = false;
    const int liste = dm.SatisFiyatListe.trimmed().toInt(&ok);
    if (!ok)
        return dm.DefaultKdvOran;
    try {
        talvo::SqlQuery q = dm.DbBaglanti.query(
            QStringLiteral("Select kdvoran from sss_pr_detfiyatliste where listeno=:listeno and kod=:stokkod"));
        q.bind(QStringLiteral("listeno"), liste).bind(QStringLiteral("stokkod"), stokKod).exec();
        double oran = 0;
        while (q.next())
            oran = q.value(0).toDouble();
        // The test looks at the last row only: rates 8 and then 0 give the default rate, not 8.
        return oran > 0 ? oran : dm.DefaultKdvOran;
    } catch (const talvo::Abort&) {
        throw;
    } catch (const talvo::Error& e) {
        talvo::Dialogs::showError(QStringLiteral("Stok Kdv"), e);
        return 0;
    }
}

} // namespace kaspo
