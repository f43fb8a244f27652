/*
 * Maintains the credit card devices in om_kr_kkcihaztanim, each under a three-digit number. oneri
 * proposes a free number for the form, but the binding one is taken in kaydet, inside the write
 * transaction, so the caller must go on with the number kaydet returns. The SQL builders feed the
 * form's lookups for bank, branch and the two accounts. The bank account filter from Dm is used
 * twice, to limit the lookup and to test a number typed by hand.
 */
#include "products/KrediKartiCihazService.h"

#include "core/Dm.h"
#include "core/KartNumarasi.h"
#include "core/SqlText.h"
#include "platform/Format.h"
#include "products/TanimKartOrtak.h"

namespace talvo {

const QString KrediKartiCihazService::kSayac = QStringLiteral("KKKartNo");

namespace {

// The largest number that fits the three digits UcHane pads to.
constexpr qint64 kEnBuyukNo = 999;

QString metin(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString();
}

// The connection is a parameter because oneri asks through DbBaglanti, while kaydet must ask
// through the write transaction. As 1000 counts as not stored, a search that finds 001 to 999
// taken can end there, and kaydet then refuses it.
bool kayitli(DbConnection& c, const QString& kartno)
{
    // past three digits no device can hold it (and the engine refuses the longer parameter)
    if (kartno.size() > 3)
        return false;
    return c.scalar(QStringLiteral("select 1 from om_kr_kkcihaztanim where kartno = :k"), {{QStringLiteral("k"), kartno}})
        .isValid();
}

} // namespace

// "7" becomes "007" and "42" becomes "042"; three or more characters come back unchanged. The
// padding also makes the text order of anahtarlar the numeric one.
QString KrediKartiCihazService::UcHane(const QString& no)
{
    return no.size() >= 3 ? no : QString(3 - no.size(), QLatin1Char('0')) + no;
}

QStringList KrediKartiCihazService::anahtarlar()
{
    return anahtarListesiOku(m_dm.DbBaglanti, QStringLiteral("select kartno from om_kr_kkcihaztanim order by kartno"));
}

// NULL columns come back as empty text, but a NULL vadegun becomes "0".
std::optional<CihazKaydi> KrediKartiCihazService::oku(const QString& kartno)
{
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select kartno, unvan, bankano, subeno, portfoyno, tahsilhesapno, vadegun"
                       " from om_kr_kkcihaztanim where kartno = :kartno"));
    q.bind(QStringLiteral("kartno"), kartno).exec();
    if (!q.next())
        return std::nullopt;
    return CihazKaydi{metin(q.value(0)), metin(q.value(1)), metin(q.value(2)), metin(q.value(3)),
                      metin(q.value(4)), metin(q.value(5)), QString::number(q.value(6).toInt())};
}

// Only a suggestion: another workstation may take the same number before this record is saved.
QString KrediKartiCihazService::oneri()
{
    return UcHane(QString::number(
        ilkBosNumara(m_dm, kSayac, [this](qint64 no) { return kayitli(m_dm.DbBaglanti, UcHane(QString::number(no))); })));
}

QString KrediKartiCihazService::bankaSql()
{
    return QStringLiteral("select BankaNo, Unvan from om_kr_bankalar");
}

QString KrediKartiCihazService::subeSql(const QString& bankano)
{
    return QStringLiteral("select SubeNo, Unvan from om_kr_subeler where bankano = ") + sqlQuote(bankano);
}

// Limited to active posting accounts under 108.
QString KrediKartiCihazService::portfoySql()
{
    return QStringLiteral("select hesapno, Unvan from om_kr_hesapplani where flgalt=1 and aktif=1 and hesapno like '108%'");
}

// Active posting accounts under 102, further narrowed by the filter Dm supplies.
QString KrediKartiCihazService::tahsilSql() const
{
    return QStringLiteral("select hesapno, Unvan from om_kr_hesapplani where flgalt=1 and aktif=1"
                          " and hesapno like '102%' and ")
        + m_dm.GetBankaKartFiltre(QStringLiteral("hesapno"));
}

// The filter is a condition on a column called hesapno, so the typed number is turned into a
// one-row table with that column. The cast gives the parameter a type, which Firebird cannot work
// out from a bare parameter in a select list. A row coming back means the filter accepts the
// number.
bool KrediKartiCihazService::tahsilYetkili(const QString& hesapno)
{
    // the lookup's own condition, applied to the typed number whether or not it exists
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("select 1 from (select cast(:hesapno as varchar(30)) as hesapno from rdb$database) t"
                               " where ")
                    + m_dm.GetBankaKartFiltre(QStringLiteral("hesapno")),
                {{QStringLiteral("hesapno"), hesapno}})
        .isValid();
}

// Input is checked first: empty fields, then whole numbers, then the right to the collection
// account. Only after that does the transaction open, and the number shortage is the one refusal
// raised inside it.
QString KrediKartiCihazService::kaydet(const CihazKaydi& k, bool yeni)
{
    // Refers to the strings of k without copying them, which holds because k outlives the call.
    // The messages contain Turkish letters and are read as UTF-8, the field names as Latin-1.
    const struct {
        const QString& deger;
        const char* mesaj;
        const char* alan;
    } bosOlamaz[] = {
        {k.kartno, "KartNo Alanı Boş Olamaz!", "EdtKartNo"},
        {k.unvan, "Unvan Alanı Boş Olamaz!", "EdtUnvan"},
        {k.bankano, "BankaKodu Alanı Boş Olamaz!", "EdtBankaKodu"},
        {k.subeno, "ŞubeKodu Alanı Boş Olamaz!", "EdtSubeKodu"},
        {k.portfoyno, "PortföyHesapNo Alanı Boş Olamaz!", "EdtPortfoyHesapNo"},
        {k.tahsilhesapno, "TahsilHesapNo Alanı Boş Olamaz!", "EdtTahsilHesapNo"},
    };
    // The first blank field in list order is reported, so the order of the entries is the order in
    // which the user is led through them.
    for (const auto& b : bosOlamaz)
        if (b.deger.trimmed().isEmpty())
            throw TanimRet(QString::fromUtf8(b.mesaj), QString::fromLatin1(b.alan));
    // whole numbers or nothing is stored (ConvertError)
    const int bankano = fmt::strToInt(k.bankano);
    const int subeno = fmt::strToInt(k.subeno);
    // vadegun has no entry in the list above; the conversion alone decides whether its text is
    // accepted.
    const int vadegun = fmt::strToInt(k.vadegun);
    if (!tahsilYetkili(k.tahsilhesapno))
        throw TanimRet(QStringLiteral("%1 Tahsil Hesabına Yetkiniz Bulunmamaktadır.").arg(k.tahsilhesapno),
                       QStringLiteral("EdtTahsilHesapNo"));

    // A copy, because a new device may get another number than the one in k.
    QString kartno = k.kartno;
    m_dm.writeTransaction([&] {
        QVariantMap b{{QStringLiteral("unvan"), k.unvan},
                      {QStringLiteral("bankano"), bankano},
                      {QStringLiteral("subeno"), subeno},
                      {QStringLiteral("portfoyno"), k.portfoyno},
                      {QStringLiteral("tahsilhesapno"), k.tahsilhesapno},
                      {QStringLiteral("vadegun"), vadegun}};
        if (yeni) {
            // a device typed in by hand passes its number over
            const qint64 no = bosNumaraAl(m_dm, kSayac, [this](qint64 n) {
                // Asks through DbWrite, so the test sees the state of the transaction that will
                // insert the number.
                return kayitli(m_dm.DbWrite, UcHane(QString::number(n)));
            });
            // Thrown before the insert, so with all numbers taken no device is written.
            if (no > kEnBuyukNo)
                throw TanimRet(QStringLiteral("Kredi Kartı Cihaz Numaraları Tükendi (En Fazla %1)! Kayıt Yapılmadı.")
                                   .arg(kEnBuyukNo));
            // From here on the assigned number replaces the typed one, in the insert, the card
            // right and the return value.
            kartno = UcHane(QString::number(no));
            b.insert(QStringLiteral("kartno"), kartno);
            m_dm.DbWrite.exec(QStringLiteral("insert into om_kr_kkcihaztanim (kartno, unvan, bankano, subeno,"
                                             " portfoyno, tahsilhesapno, vadegun) values (:kartno, :unvan, :bankano,"
                                             " :subeno, :portfoyno, :tahsilhesapno, :vadegun)"),
                              b);
        } else {
            // An existing device keeps its number: it is only the key of the update.
            b.insert(QStringLiteral("kartno"), kartno);
            m_dm.DbWrite.exec(QStringLiteral("update om_kr_kkcihaztanim set unvan = :unvan, bankano = :bankano,"
                                             " subeno = :subeno, portfoyno = :portfoyno,"
                                             " tahsilhesapno = :tahsilhesapno, vadegun = :vadegun"
                                             " where kartno = :kartno"),
                              b);
        }
        // Comes after both branches because a new device's number is known only by then. It runs
        // for changed devices as well.
        m_dm.KartYetkilendirme(QStringLiteral("POSCIHAZI"), kartno);
    });
    return kartno;
}

// Removes the device row only; an unknown number matches nothing.
void KrediKartiCihazService::sil(const QString& kartno)
{
    m_dm.writeTransaction([&] {
        m_dm.DbWrite.exec(QStringLiteral("delete from om_kr_kkcihaztanim where kartno = :kartno"),
                          {{QStringLiteral("kartno"), kartno}});
    });
}

} // namespace talvo
