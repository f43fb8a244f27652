/*
 * Turns four typed texts into numbers, computes the net weight per piece from them and keeps
 * inputs and result in sss_kr_gramaj, one save replacing the row of a model and element. oku and
 * hesapla touch no database, so a form can use them for a preview; kaydet runs the same two steps
 * before it writes.
 */
#include "production/GramajHesapService.h"

#include "core/Dm.h"
#include "core/Sorgu.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Format.h"

#include <cmath>

namespace talvo {

namespace {

double alan(const QString& metin)
{
    // A blank field is refused rather than taken as 0, which would give a weight of 0 without
    // notice.
    if (metin.trimmed().isEmpty())
        throw ConvertError::notNumber(QString());
    return fmt::parseAmount(metin);
}

} // namespace

GramajDegerleri GramajHesapService::oku(const GramajGirdisi& g)
{
    GramajDegerleri d;
    d.en = alan(g.en);
    d.boy = alan(g.boy);
    d.gr = alan(g.gr);
    d.isAdedi = alan(g.isAdedi);
    return d;
}

double GramajHesapService::hesapla(const GramajDegerleri& d)
{
    // Dividing doubles by zero yields infinity or NaN instead of an exception, so the error is
    // raised by hand. Otherwise, for example, 2 × 3 × 50 over 4 pieces gives 75.
    if (d.isAdedi == 0)
        throw Error(QStringLiteral("Floating point division by zero"), QStringLiteral("EZeroDivide"));
    return d.en * d.boy * d.gr / d.isAdedi;
}

std::optional<GramajGirdisi> GramajHesapService::kayitli(const QString& modelKod, const QString& unsur)
{
    SqlQuery q =
        sorgula(m_dm.DbBaglanti,
                QStringLiteral("Select en, boy, gr, isadedi From sss_kr_gramaj Where modelkod=:m and unsur=:u"),
                {{QStringLiteral("m"), modelKod}, {QStringLiteral("u"), unsur}});
    if (!q.next())
        return std::nullopt;
    const auto metin = [&](int c) { return fmt::floatToStr(q.value(c).toDouble()); };
    return GramajGirdisi{metin(0), metin(1), metin(2), metin(3)};
}

double GramajHesapService::kaydet(const QString& modelKod, const QString& unsur, const GramajGirdisi& g)
{
    // Reading and calculating come before the transaction, so bad input leaves the stored row
    // untouched. A result of 1.23456 becomes 12345.6, rounds to 12346 and is kept as 1.2346.
    const GramajDegerleri d = oku(g);
    // stored as shown: to four decimals
    const double net = std::round(hesapla(d) * 10000.0) / 10000.0;
    m_dm.writeTransaction([&] {
        // Deleting first lets one path serve both a first save and a repeated one.
        m_dm.DbWrite.exec(QStringLiteral("Delete From sss_kr_gramaj Where modelkod=:m and unsur=:u"),
                          {{QStringLiteral("m"), modelKod}, {QStringLiteral("u"), unsur}});
        m_dm.DbWrite.exec(QStringLiteral("Insert Into sss_kr_gramaj (modelkod, unsur, en, boy, gr, isadedi, netgr) "
                                         "Values (:m, :u, :en, :boy, :gr, :adet, :net)"),
                          {{QStringLiteral("m"), modelKod},
                           {QStringLiteral("u"), unsur},
                           {QStringLiteral("en"), d.en},
                           {QStringLiteral("boy"), d.boy},
                           {QStringLiteral("gr"), d.gr},
                           {QStringLiteral("adet"), d.isAdedi},
                           {QStringLiteral("net"), net}});
    });
    return net;
}

} // namespace talvo
