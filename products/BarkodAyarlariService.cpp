/*
 * Loads, checks and stores three barcode settings kept as name and value rows of sispar2. A
 * settings struct carries them between the methods: one fills it from the table, another judges it
 * without touching the database, and saving runs that same check before it writes. The session's
 * copies in the data module are changed last, since barcode numbering reads those and not the
 * table.
 */
#include "products/BarkodAyarlariService.h"

#include "core/Dm.h"
#include "products/BarkodNumaralama.h"

namespace talvo {

namespace {

const QString kTip = QStringLiteral("BARCODE_TYPE");
const QString kUlke = QStringLiteral("COUNTRY_CODE");
const QString kFirma = QStringLiteral("COMPANY_CODE");

bool rakamlar(const QString& s)
{
    for (QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return !s.isEmpty();
}

} // namespace

BarkodAyarlari BarkodAyarlariService::oku()
{
    BarkodAyarlari a;
    // A key without a row leaves its field an empty string, which the length checks of kontrol
    // then refuse.
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral("select nitelik, veri from sispar2 where nitelik in (:t, :u, :f)"));
    q.bindAll({{QStringLiteral("t"), kTip}, {QStringLiteral("u"), kUlke}, {QStringLiteral("f"), kFirma}}).exec();
    while (q.next()) {
        const QString n = q.value(0).toString();
        const QString v = q.value(1).toString();
        if (n == kTip)
            a.tip = v;
        else if (n == kUlke)
            a.ulkeKodu = v;
        else if (n == kFirma)
            a.firmaKodu = v;
    }
    return a;
}

QString BarkodAyarlariService::kontrol(const BarkodAyarlari& a)
{
    if (a.tip != QLatin1String("EAN13") && a.tip != QLatin1String("CODE128"))
        return QStringLiteral("Barkod Tipi Seçiniz!");
    if (a.ulkeKodu.size() != 3)
        return QStringLiteral("Ülke Kodu 3 Hane Olmalıdır.");
    // The company length follows the barcode's form: for EAN13, 3 country, 5 company and 4 number
    // digits make the 12 that the check digit is computed from.
    if (a.tip == QLatin1String("EAN13") && a.firmaKodu.size() != 5)
        return QStringLiteral("Firma Kodu 5 Hane Olmalıdır!");
    if (a.tip == QLatin1String("CODE128") && a.firmaKodu.size() != 3)
        return QStringLiteral("Firma Kodu 3 Hane Olmalıdır!");
    if (!rakamlar(a.ulkeKodu) || !rakamlar(a.firmaKodu))
        return QStringLiteral("Değerler Sayı Olmalıdır!");
    return {};
}

void BarkodAyarlariService::kaydet(const BarkodAyarlari& a)
{
    const QString hata = kontrol(a);
    if (!hata.isEmpty())
        throw BarkodHatasi(hata);
    m_dm.writeTransaction([&] {
        for (const auto& [n, v] : {std::pair{kTip, a.tip}, {kUlke, a.ulkeKodu}, {kFirma, a.firmaKodu}})
            m_dm.DbWrite.exec(QStringLiteral("update or insert into sispar2 (nitelik, veri) values (:n, :v) matching (nitelik)"),
                              {{QStringLiteral("n"), n}, {QStringLiteral("v"), v}});
    });
    // Reached only when the transaction did not throw, so a failed write leaves the session
    // numbering with its old settings.
    m_dm.glbBarkodTipi = a.tip;
    m_dm.glbUlkeKodu = a.ulkeKodu;
    m_dm.glbFirmaKodu = a.firmaKodu;
}

} // namespace talvo
