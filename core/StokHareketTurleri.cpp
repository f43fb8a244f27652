/*
 * Keeps one table of stock movement kinds, each with its code, title, direction and table name,
 * and answers queries from it. The look-up by code and the selection list read that table, but the
 * group lists are written out separately, so a new kind must also be added to the groups it
 * belongs in. stokGrupKosulu turns a group into an SQL condition.
 */
#include "core/StokHareketTurleri.h"

#include "core/SqlText.h"
#include "platform/Errors.h"

namespace talvo {

const std::vector<StokHareketTuru>& stokHareketTurleri()
{
    using Y = StokYon;
    auto s = [](const char* t) { return QString::fromUtf8(t); };
    // Built on the first call and then unchanged, so pointers into it stay valid. Row order
    // matters to stokHareketSecimKodlari.
    static const std::vector<StokHareketTuru> kinds{
        {s("UMG"), s("Üretimden Mal giriş"), Y::Giris, s("SSS_HR_BASURETIMDENMALGIRIS")},
        {s("MG"), s("Alış"), Y::Giris, s("SSS_HR_BASMALGIRIS")},
        {s("AI"), s("Alış İade"), Y::Cikis, s("SSS_HR_BASALISIADE")},
        {s("SV"), s("Satış"), Y::Cikis, s("SSS_HR_BASSEVK")},
        {s("SI"), s("Satış İade"), Y::Giris, s("SSS_HR_BASSEVKIADE")},
        {s("SR"), s("Sarf"), Y::Cikis, s("SSS_HR_BASSARF")},
        {s("NG"), s("Nakil Giriş"), Y::Giris, s("SSS_HR_BASNAKIL")},
        {s("NC"), s("Nakil Çıkış"), Y::Cikis, s("SSS_HR_BASNAKIL")},
        {s("NFG"), s("Nakil Giriş Fiyatlı"), Y::Giris, s("SSS_HR_BASNAKILFIYATLI")},
        {s("NFC"), s("Nakil Çıkış Fiyatlı"), Y::Cikis, s("SSS_HR_BASNAKILFIYATLI")},
        {s("SFG"), s("Sayım Fazlası"), Y::Giris, s("SSS_HR_BASSAYIMFARK")},
        {s("SFC"), s("Sayım Eksiği"), Y::Cikis, s("SSS_HR_BASSAYIMFARK")},
        {s("PR"), s("Perakende Satış"), Y::Cikis, s("SSS_HR_BASPERAKENDE")},
        {s("PD"), s("Perakende Değişim"), Y::Cikis, s("SSS_HR_BASPERAKENDEDEGISIM")},
        {s("PI"), s("Perakende Iade"), Y::Giris, s("SSS_HR_BASPERAKENDEIADE")},
        // not offered in the lists
        {s("DMG"), QString(), Y::Giris, s("TEK_HR_BASDEFOLUGIRIS")},
        // read by reports outside the stock reports; no document makes them
        {s("MNG"), QString(), Y::Giris, QString()},
        {s("MNC"), QString(), Y::Cikis, QString()},
    };
    return kinds;
}

const StokHareketTuru* stokHareketTuru(const QString& kod)
{
    // Case is ignored, so "mg" finds MG. Kinds without a title are found too; an unknown code
    // gives null.
    for (const StokHareketTuru& t : stokHareketTurleri())
        if (t.kod.compare(kod, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

QStringList stokHareketSecimKodlari(bool fiyatliEkstre)
{
    QStringList kodlar;
    for (const StokHareketTuru& t : stokHareketTurleri())
        if (!t.baslik.isEmpty())
            kodlar << t.kod;
    // The first twelve titled kinds run from UMG to SFC, which leaves out PR, PD and PI. The cut
    // is by position, so a row inserted among them shifts it.
    return fiyatliEkstre ? kodlar.mid(0, 12) : kodlar;
}

QStringList stokGrupKodlari(StokGrup grup)
{
    switch (grup) {
    case StokGrup::Alislar:
        return {QStringLiteral("UMG"), QStringLiteral("MG"), QStringLiteral("AI")};
    case StokGrup::Girisler:
        return {QStringLiteral("MG"), QStringLiteral("UMG"), QStringLiteral("NG"), QStringLiteral("NFG"),
                QStringLiteral("SFG")};
    case StokGrup::Nakiller:
        return {QStringLiteral("NG"), QStringLiteral("NC"), QStringLiteral("NFG"), QStringLiteral("NFC")};
    case StokGrup::SayimFarklari:
        return {QStringLiteral("SFG"), QStringLiteral("SFC")};
    case StokGrup::Satislar:
        return {QStringLiteral("SV"), QStringLiteral("SI")};
    case StokGrup::AlisMaliyeti:
        return {QStringLiteral("MG")};
    }
    return {};
}

QString stokGrupKosulu(StokGrup grup, const QString& kolon)
{
    QStringList literals;
    for (const QString& kod : stokGrupKodlari(grup))
        literals << sqlQuote(kod);
    // SayimFarklari on column h.tur gives " (h.tur in ('SFG','SFC'))"; the leading space and outer
    // brackets let it follow other conditions.
    return QStringLiteral(" (") + sqlIdentifier(kolon) + QStringLiteral(" in (") + literals.join(QLatin1Char(',')) +
           QStringLiteral("))");
}

QString stokTutarSoneki(const QString& pb)
{
    // TL is the one code whose suffix is not its lower case. The comparison is case-sensitive:
    // "USD" gives "usd", while "usd" itself throws.
    if (pb == QLatin1String("TL"))
        return QStringLiteral("ytl");
    if (pb == QLatin1String("USD") || pb == QLatin1String("EUR") || pb == QLatin1String("GBP"))
        return pb.toLower();
    throw Error(QStringLiteral("Bilinmeyen döküm para birimi: \"%1\"").arg(pb));
}

} // namespace talvo
