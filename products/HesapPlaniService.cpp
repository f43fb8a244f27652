/*
 * Keeps the chart of accounts in om_kr_hesapplani and derives most of its bookkeeping from the
 * account number itself: the length gives the level and the posting flag, the first three
 * characters give the card right. Plain reads go through DbBaglanti, while changes, and the checks
 * that must agree with them, go through DbWrite inside writeTransaction. Rule violations leave as
 * TanimRet, carrying a message and, for a faulty input, the name of the field concerned. Callers
 * are expected to pass numbers already cleaned by HesapNoNoktala, since the other methods measure
 * and compare the text exactly as given.
 */
#include "products/HesapPlaniService.h"

#include "core/Dm.h"
#include "platform/MemTable.h"
#include "products/TanimKartOrtak.h"

namespace talvo {

const QString HesapPlaniService::kHareketVar = QStringLiteral("Bu Hesap İle Yapılmış İşlemler Mevcut.Silinemez!");

namespace {

// A LIKE pattern that matches the text as a prefix: its own % and _ are plain characters.
QString onEkDeseni(const QString& text)
{
    // The backslash has to be doubled first: done last, it would also double the ones just put
    // before % and _. "10_" becomes "10\_%", which needs the matching escape clause in
    // altHesaplar.
    QString s = text;
    s.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    s.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    s.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return s + QLatin1Char('%');
}

} // namespace

// Each pass drops one trailing dot and the blanks it uncovers. "100.  ." becomes "100." and then
// "100", and the remaining passes change nothing. Four passes are the limit, so a fifth trailing
// dot would stay.
QString HesapPlaniService::HesapNoNoktala(const QString& text)
{
    QString s = text.trimmed();
    for (int i = 0; i < 4; ++i)
        if (s.endsWith(QLatin1Char('.')))
            s = s.chopped(1).trimmed();
    return s;
}

// Only the length counts; the characters are not looked at, and dots are included. "100" has 3
// characters and gives 1, "100.01" has 6 and gives 2, "100.01.001" has 10 and gives 3. Empty text
// and anything above 12 characters give no level.
std::optional<int> HesapPlaniService::Duzey(const QString& hesapno)
{
    const qsizetype n = hesapno.size();
    if (n >= 1 && n <= 2)
        return 0;
    if (n == 3)
        return 1;
    if (n >= 4 && n <= 6)
        return 2;
    if (n >= 7 && n <= 12)
        return 3;
    return std::nullopt;
}

// This limit is not the one of the deepest level: 7 to 9 characters already give level 3 in Duzey
// but still 0 here.
int HesapPlaniService::FlgAlt(const QString& hesapno)
{
    return hesapno.size() >= 10 ? 1 : 0;
}

// Text shorter than three characters is compared whole, so "10" matches none of the kinds, while
// "102.01.001" is cut to "102" and gives "BANKA".
QString HesapPlaniService::KartYetkiTipi(const QString& hesapno)
{
    const QString onEk = hesapno.left(3);
    if (onEk == QLatin1String("100"))
        return QStringLiteral("KASA");
    if (onEk == QLatin1String("101"))
        return QStringLiteral("CEK");
    if (onEk == QLatin1String("102"))
        return QStringLiteral("BANKA");
    return {};
}

QStringList HesapPlaniService::anahtarlar()
{
    return anahtarListesiOku(m_dm.DbBaglanti, QStringLiteral("select hesapno from om_kr_hesapplani order by hesapno"));
}

// Returns nothing for an unknown number, which kaydet uses as its duplicate test. A stored aktif
// other than 1, NULL included, reads as inactive.
std::optional<HesapKaydi> HesapPlaniService::oku(const QString& hesapno)
{
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select hesapno, unvan, aktif, masraf from om_kr_hesapplani where hesapno = :hesapno"));
    q.bind(QStringLiteral("hesapno"), hesapno).exec();
    if (!q.next())
        return std::nullopt;
    return HesapKaydi{q.value(0).toString(), q.value(1).toString(), q.value(2).toInt() == 1, q.value(3).toString()};
}

// The comparison is on plain text, not on levels: "100" also brings a number such as "1001", and
// an empty number leaves the bare pattern "%", which brings the whole chart.
void HesapPlaniService::altHesaplar(const QString& hesapno, MemTable& mt)
{
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "select hesapno as HesapNo, unvan as Unvan from om_kr_hesapplani where hesapno like :desen escape '\\'"
        " order by hesapno"));
    q.bind(QStringLiteral("desen"), onEkDeseni(hesapno)).exec();
    mt.loadFrom(q);
}

QStringList HesapPlaniService::masrafMerkezleri()
{
    return anahtarListesiOku(m_dm.DbBaglanti, QStringLiteral("select unvan from sss_kr_masrafmerkezi order by unvan"));
}

// The checks run from the cheapest to the one that queries the database, and the first failure
// decides which message and field the caller gets. All of them come before the transaction, so a
// refused record writes nothing.
void HesapPlaniService::kaydet(const HesapKaydi& k, bool yeni)
{
    if (k.hesapno.isEmpty())
        throw TanimRet(QStringLiteral("Hesap No Boş Olamaz!"), QStringLiteral("EdtHesapNo"));
    if (k.unvan.trimmed().isEmpty())
        throw TanimRet(QStringLiteral("Hesap Unvan Boş Olamaz!"), QStringLiteral("EdtHesapUnvan"));
    // The insert below dereferences Duzey without asking again, so a number without a level must
    // not get past this point.
    if (k.hesapno.size() > 12 || !Duzey(k.hesapno))
        throw TanimRet(QStringLiteral("Hesap No En Fazla 12 Karakter Olabilir!"), QStringLiteral("EdtHesapNo"));
    if (yeni && oku(k.hesapno))
        throw TanimRet(QStringLiteral("Bu Hesap No Zaten Kayıtlı!"), QStringLiteral("EdtHesapNo"));
    const QString yetkiTipi = KartYetkiTipi(k.hesapno);
    m_dm.writeTransaction([&] {
        QVariantMap b{{QStringLiteral("hesapno"), k.hesapno},
                      {QStringLiteral("unvan"), k.unvan},
                      {QStringLiteral("aktif"), k.aktif ? 1 : 0},
                      {QStringLiteral("masraf"), k.masraf}};
        // Level, posting flag, user, date and time are bound for an insert only. The update
        // statement does not name them, so editing an account keeps the values it was created
        // with.
        if (yeni) {
            b.insert({{QStringLiteral("duzey"), *Duzey(k.hesapno)},
                      {QStringLiteral("flgalt"), FlgAlt(k.hesapno)},
                      {QStringLiteral("kullanici"), m_dm.glbKullaniciAdi},
                      {QStringLiteral("tarih"), TDm::GetSqlDate()},
                      {QStringLiteral("saat"), TDm::GetSqlTime()}});
            m_dm.DbWrite.exec(QStringLiteral(
                                  "insert into om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf,"
                                  " syskullanici, systarih, syssaat) values (:hesapno, :unvan, :duzey, :flgalt,"
                                  " :aktif, :masraf, :kullanici, :tarih, :saat)"),
                              b);
        } else {
            m_dm.DbWrite.exec(QStringLiteral("update om_kr_hesapplani set unvan = :unvan, aktif = :aktif,"
                                             " masraf = :masraf where hesapno = :hesapno"),
                              b);
        }
        // rdb$database is Firebird's one-row system table, so the select yields the pair once, or
        // not at all when the link is already stored. Saving an account again therefore adds no
        // second link.
        if (!k.masraf.isEmpty()) {
            // only ever added here: a link to another centre stays
            m_dm.DbWrite.exec(QStringLiteral(
                                  "insert into sss_kr_masrafmerkezidetay (unvan, hesapno) select :unvan, :hesapno"
                                  " from rdb$database where not exists (select 1 from sss_kr_masrafmerkezidetay"
                                  " where unvan = :unvan2 and hesapno = :hesapno2)"),
                              {{QStringLiteral("unvan"), k.masraf},
                               {QStringLiteral("hesapno"), k.hesapno},
                               {QStringLiteral("unvan2"), k.masraf},
                               {QStringLiteral("hesapno2"), k.hesapno}});
        }
        // Runs after an insert and after an update alike, so an edit of a cash, cheque or bank
        // account also passes through the grant.
        if (!yetkiTipi.isEmpty())
            m_dm.KartYetkilendirme(yetkiTipi, k.hesapno);
    });
}

bool HesapPlaniService::hareketVar(const QString& hesapno)
{
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("select first 1 1 from om_hr_detfis where hesapno = :hesapno"),
                {{QStringLiteral("hesapno"), hesapno}})
        .isValid();
}

// The first check refuses early without opening a write transaction. Guard and delete both match
// the exact number, not the prefix that altHesaplar uses.
void HesapPlaniService::sil(const QString& hesapno)
{
    if (hareketVar(hesapno))
        throw TanimRet(kHareketVar);
    m_dm.writeTransaction([&] {
        // a line another workstation posted since the question counts too
        const QVariantMap b{{QStringLiteral("hesapno"), hesapno}};
        // Has to ask through DbWrite and before the delete; throwing here leaves the lambda with
        // the account still in place.
        if (m_dm.DbWrite.scalar(QStringLiteral("select first 1 1 from om_hr_detfis where hesapno = :hesapno"), b)
                .isValid())
            throw TanimRet(kHareketVar);
        m_dm.DbWrite.exec(QStringLiteral("delete from om_kr_hesapplani where hesapno = :hesapno"), b);
    });
}

// The count covers every account that has a level, including those whose stored duzey was already
// right. It is set back to 0 inside the lambda, so it belongs to that run alone.
int HesapPlaniService::duzeyleriDuzenle()
{
    int yazilan = 0;
    m_dm.writeTransaction([&] {
        yazilan = 0;
        // The numbers are gathered completely before the first update, so the select is not still
        // walking the table while its rows change.
        QList<QPair<QString, int>> satirlar;
        SqlQuery q = m_dm.DbWrite.query(QStringLiteral("select hesapno from om_kr_hesapplani"));
        q.exec();
        while (q.next()) {
            const QString no = q.value(0).toString();
            if (const std::optional<int> d = Duzey(no))
                satirlar.append({no, *d});
        }
        if (satirlar.isEmpty())
            return;
        SqlQuery up = m_dm.DbWrite.query(
            QStringLiteral("update om_kr_hesapplani set duzey = :duzey where hesapno = :hesapno"));
        // One statement serves all rows; the binds of the previous row are cleared before the next
        // pair is set.
        for (const auto& [no, d] : satirlar) {
            up.clearBinds();
            up.bind(QStringLiteral("duzey"), d).bind(QStringLiteral("hesapno"), no).exec();
            ++yazilan;
        }
    });
    return yazilan;
}

} // namespace talvo
