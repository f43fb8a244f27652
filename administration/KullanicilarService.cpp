/*
 * Reads, checks and writes user accounts and their rights per form, and applies the bulk changes
 * to the rights tables. Reads go through DbBaglanti, writes through DbWrite inside
 * writeTransaction, so account and rights are stored together or not at all. The caller owns the
 * seven tables: alanlariKur gives them their fields, yetkileriOku fills them and kaydet writes
 * their rows back. The bulk methods change the tables alone and need a later kaydet to take
 * effect.
 */
#include "administration/KullanicilarService.h"

#include "core/Dm.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/MemTable.h"
#include "platform/Settings.h"
#include "platform/SqlStatement.h"
#include "shell/PasswordService.h"

namespace talvo {

namespace {

// Each entry joins a tab title, a form type as found in v_formlar.tip and a table name. The
// position is the index into YetkiTablolari, so entries and tables must keep the same order.
const std::array<YetkiSekmesi, 7> kSekmeler{{
    {"MENU", "MENU", "mtMenu"},
    {"KARTLAR", "KART", "mtKartlar"},
    {"HAREKETLER", "HAREKET", "mtHareketler"},
    {"TANIMLAR", "TANIM", "mtTanimlar"},
    {"RAPORLAR", "RAPOR", "mtRaporlar"},
    {"SISTEM", "SISTEM", "mtSistem"},
    {"UYARI", "UYARI", "mtUyari"},
}};

// Each entry joins a check box name, its caption and a column of kullanici. The position is the
// index into KullaniciKaydi::bayrak, for reading and for saving.
const std::array<KartBayragi, 10> kBayraklar{{
    {"chbDepoKart", "Depo Tam Yetki", "deporoot"},
    {"chbKasa", "Kasa Tam Yetki", "kasaroot"},
    {"chbBanka", "Banka Tam Yetki", "bankaroot"},
    {"chbCek", "Çek Tam Yetki", "cekroot"},
    {"chbKebir", "Kebir Tam Yetki", "kebirroot"},
    {"chbMusteri", "Müşteri Tam Yetki", "musteriroot"},
    {"chbSatici", "Satıcı Tam Yetki", "saticiroot"},
    {"chbFiyatListesi", "Fiyat Listesi Tam Yetki", "fiyatlistesiroot"},
    {"chbPosCihazi", "Pos Cihazı Tam Yetki", "poscihaziroot"},
    {"chbMesajYetki", "Mesaj Yetki", "mesajroot"},
}};

const QString kFormNo = QStringLiteral("FormNo");
const QString kIzleme = QStringLiteral("Izleme");
// The order carries meaning: yetkiAktar matches it to its select columns, and izlemeDegisti relies
// on Izleme being first.
const QStringList kHaklar{QStringLiteral("Izleme"), QStringLiteral("Ekleme"), QStringLiteral("Silme"),
                          QStringLiteral("Duzeltme")};

QString bir(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// The row of a form number in the first table that holds it.
std::pair<MemTable*, int> bul(const YetkiTablolari& t, int formNo)
{
    for (MemTable* m : t) {
        const int r = m->locate(kFormNo, formNo);
        if (r >= 0)
            return {m, r};
    }
    return {nullptr, -1};
}

} // namespace

const std::array<YetkiSekmesi, 7>& yetkiSekmeleri()
{
    return kSekmeler;
}

const std::array<KartBayragi, 10>& kartBayraklari()
{
    return kBayraklar;
}

KullanicilarService::KullanicilarService(TDm& dm) : m_dm(dm) {}

// The fields are created in the order in which yetkileriOku appends its values: number, title,
// then the four rights. Changing one order means changing the other.
void KullanicilarService::alanlariKur(MemTable& t)
{
    t.clearAll();
    t.addField(kFormNo, QMetaType(QMetaType::Int));
    t.addField(QStringLiteral("FormUnvan"));
    for (const QString& h : kHaklar)
        t.addField(h, QMetaType(QMetaType::Bool));
}

// The left join keeps forms for which the user has no yetkiler row; their rights come back null
// and count as not granted. Grouping with max gives one row per form even if yetkiler holds
// several: for 0 and 1 the right is granted.
void KullanicilarService::yetkileriOku(const QString& kullanici, const YetkiTablolari& t)
{
    for (MemTable* m : t) {
        m->beginUpdate();
        m->clear();
    }
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "select f.formno, f.formunvan, f.tip, max(y.yetki), max(y.ekleme), max(y.silme), max(y.duzeltme) "
        "from v_formlar f left join yetkiler y on y.formno = f.formno and y.kullaniciadi = :kullaniciadi "
        "group by f.formno, f.formunvan, f.tip order by f.formno"));
    q.bind(QStringLiteral("kullaniciadi"), kullanici).exec();
    while (q.next()) {
        const QString tip = q.value(2).toString();
        // Finds the tab by form type; a form whose type matches no entry is left off the tabs.
        for (std::size_t i = 0; i < kSekmeler.size(); ++i) {
            if (tip != QLatin1String(kSekmeler[i].tip))
                continue;
            const auto granted = [&](int c) { return q.value(c).toString() == QLatin1String("1"); };
            t[i]->appendRow(QVariantList{q.value(0).toInt(), q.value(1).toString(), granted(3), granted(4), granted(5),
                                         granted(6)});
            break;
        }
    }
    for (MemTable* m : t)
        m->endUpdate();
}

// Returns nullopt for an unknown name. The password is not filled in, so parola stays empty, which
// kaydet takes as "unchanged".
std::optional<KullaniciKaydi> KullanicilarService::oku(const QString& kullanici)
{
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral("select * from kullanici where kullaniciadi = :kullaniciadi"));
    q.bind(QStringLiteral("kullaniciadi"), kullanici).exec();
    if (!q.next())
        return std::nullopt;
    KullaniciKaydi k;
    k.kullaniciadi = q.str(QStringLiteral("kullaniciadi"));
    k.unvan = q.str(QStringLiteral("unvan"));
    for (std::size_t i = 0; i < kBayraklar.size(); ++i)
        k.bayrak[i] = q.value(QString::fromLatin1(kBayraklar[i].kolon)).toString() == QLatin1String("1");
    const QVariant isk = q.value(QStringLiteral("iskontooran"));
    // A null discount reads as "0", the value a new user starts with; the pattern drops trailing
    // zeros.
    k.iskonto = isk.isNull() ? QStringLiteral("0") : fmt::formatFloat(QStringLiteral("0.##"), isk.toDouble());
    return k;
}

// The sort order here is the order in which the screen steps from user to user.
QStringList KullanicilarService::kullanicilar()
{
    return firstColumn(m_dm.DbBaglanti, QStringLiteral("select kullaniciadi from kullanici order by kullaniciadi"));
}

// Stops at the first problem and names the field to focus; an empty mesaj means accepted. An empty
// password is refused when adding, but passes when editing, where it keeps the stored one.
KullanicilarService::Kontrol KullanicilarService::kontrol(const KullaniciKaydi& k, bool ekle)
{
    if (k.kullaniciadi.trimmed().isEmpty())
        return {QStringLiteral("Kullanıcı Adı Boş Olamaz!"), Alan::Kullanici};
    if (ekle && k.parola.isEmpty())
        return {QStringLiteral("Parola Boş Olamaz!"), Alan::Parola};
    if (!k.parola.isEmpty() && !PasswordService::uzunlukUygun(k.parola))
        return {QStringLiteral("Parola min:4 - mak:9 karakter olmalıdır!"), Alan::Parola};
    return {};
}

void KullanicilarService::kaydet(const KullaniciKaydi& k, bool ekle, const YetkiTablolari& t)
{
    // the form asks first; a caller without it gets the same refusal
    if (const Kontrol c = kontrol(k, ekle); !c.mesaj.isEmpty())
        throw Error(c.mesaj);
    // conversions and hashing before the transaction: a bad discount writes nothing
    const double iskonto = k.iskonto.trimmed().isEmpty() ? 0.0 : fmt::parseAmount(k.iskonto);
    // An empty password gives an empty hash, and the parola column is then left out of the
    // statement below, so the stored hash survives the update.
    const QString hash = k.parola.isEmpty() ? QString() : PasswordHash::hash(k.parola);
    QVariantMap v{{QStringLiteral("kullaniciadi"), k.kullaniciadi},
                  {QStringLiteral("unvan"), k.unvan},
                  {QStringLiteral("systarih"), TDm::GetSqlDate()},
                  {QStringLiteral("syssaat"), TDm::GetSqlTime()},
                  {QStringLiteral("syskullanici"), m_dm.glbKullaniciAdi},
                  {QStringLiteral("iskontooran"), iskonto}};
    // The columns to write, without the key kullaniciadi: the insert adds it, the update uses it
    // in its where clause, so a save cannot rename a user. Each name must also be a key in v.
    QStringList kolonlar{QStringLiteral("unvan"), QStringLiteral("systarih"), QStringLiteral("syssaat"),
                         QStringLiteral("syskullanici")};
    for (std::size_t i = 0; i < kBayraklar.size(); ++i) {
        v.insert(QString::fromLatin1(kBayraklar[i].kolon), k.bayrak[i] ? 1 : 0);
        kolonlar << QString::fromLatin1(kBayraklar[i].kolon);
    }
    kolonlar << QStringLiteral("iskontooran");
    if (!hash.isEmpty()) {
        v.insert(QStringLiteral("parola"), hash);
        kolonlar.prepend(QStringLiteral("parola"));
    }

    m_dm.writeTransaction([&] {
        if (ekle) {
            QStringList hepsi = kolonlar;
            hepsi.prepend(QStringLiteral("kullaniciadi"));
            // One list serves both places: kullaniciadi, parola, unvan becomes "(kullaniciadi,
            // parola, unvan) values (:kullaniciadi, :parola, :unvan)". The first colon comes from
            // the pattern, the others from the join text.
            m_dm.DbWrite.exec(QStringLiteral("insert into kullanici (%1) values (:%2)")
                                  .arg(hepsi.join(QStringLiteral(", ")), hepsi.join(QStringLiteral(", :"))),
                              v);
        } else {
            // an update keeps the columns this screen does not own (store code, security answer)
            QStringList set;
            for (const QString& c : kolonlar)
                set << c + QStringLiteral(" = :") + c;
            const int n = m_dm.DbWrite.exec(QStringLiteral("update kullanici set %1 where kullaniciadi = :kullaniciadi")
                                                .arg(set.join(QStringLiteral(", "))),
                                            v);
            // No such user: the exception leaves the transaction before the rights are touched, so
            // no rights are stored for a missing account.
            if (n != 1)
                throw Error(QStringLiteral("Kullanıcı \"%1\" bulunamadı.").arg(k.kullaniciadi));
            // The rights are replaced in full by the rows of the tables, so these must have been
            // filled for this user before an update; empty tables would leave the user without
            // rights.
            m_dm.DbWrite.exec(QStringLiteral("delete from yetkiler where kullaniciadi = :kullaniciadi"),
                              {{QStringLiteral("kullaniciadi"), k.kullaniciadi}});
        }
        // Built once and bound again for each row. Rows without a single tick are written too,
        // with "0" in the four columns.
        SqlQuery ins = m_dm.DbWrite.query(QStringLiteral(
            "insert into yetkiler (kullaniciadi, formno, yetki, ekleme, silme, duzeltme) "
            "values (:kullaniciadi, :formno, :yetki, :ekleme, :silme, :duzeltme)"));
        for (MemTable* m : t) {
            for (int r = 0; r < m->rowCount(); ++r) {
                ins.bind(QStringLiteral("kullaniciadi"), k.kullaniciadi)
                    .bind(QStringLiteral("formno"), m->value(r, kFormNo).toInt())
                    .bind(QStringLiteral("yetki"), bir(m->value(r, kIzleme).toBool()))
                    .bind(QStringLiteral("ekleme"), bir(m->value(r, QStringLiteral("Ekleme")).toBool()))
                    .bind(QStringLiteral("silme"), bir(m->value(r, QStringLiteral("Silme")).toBool()))
                    .bind(QStringLiteral("duzeltme"), bir(m->value(r, QStringLiteral("Duzeltme")).toBool()))
                    .exec();
            }
        }
    });
}

// Removes the account with its form rights and its rows in kartyetkileri in one transaction, so no
// rights remain for a later user of the same name. Row counts are not checked; a user without
// rights rows is no error.
void KullanicilarService::sil(const QString& kullanici)
{
    const QVariantMap key{{QStringLiteral("kullaniciadi"), kullanici}};
    m_dm.writeTransaction([&] {
        m_dm.DbWrite.exec(QStringLiteral("delete from kullanici where kullaniciadi = :kullaniciadi"), key);
        m_dm.DbWrite.exec(QStringLiteral("delete from yetkiler where kullaniciadi = :kullaniciadi"), key);
        m_dm.DbWrite.exec(QStringLiteral("delete from kartyetkileri where kullaniciadi = :kullaniciadi"), key);
    });
}

// Overlays the source user's rights on the rows already loaded. A form for which the source has no
// row keeps its present ticks, and a form that is on no tab is skipped.
void KullanicilarService::yetkiAktar(const QString& kaynak, const YetkiTablolari& t)
{
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "select formno, yetki, ekleme, silme, duzeltme from yetkiler where kullaniciadi = :kullaniciadi"));
    q.bind(QStringLiteral("kullaniciadi"), kaynak).exec();
    while (q.next()) {
        const auto [m, r] = bul(t, q.value(0).toInt());
        if (!m)
            continue;
        // Right i sits in select column i + 1, after formno: Izleme (0) comes from yetki (1),
        // Duzeltme (3) from duzeltme (4).
        for (int i = 0; i < kHaklar.size(); ++i)
            m->setValue(r, kHaklar[i], q.value(i + 1).toString() == QLatin1String("1"));
    }
}

// Copies the new İzleme value to the other three rights, in both directions: viewing granted ticks
// them, viewing withdrawn clears them. The loop starts at 1 to leave İzleme itself alone.
void KullanicilarService::izlemeDegisti(MemTable& t, int row)
{
    const bool on = t.value(row, kIzleme).toBool();
    for (int i = 1; i < kHaklar.size(); ++i)
        t.setValue(row, kHaklar[i], on);
}

// Ticks the four rights on the rows of the seven tables, not just on the visible tab. Tables
// without rows stay empty.
void KullanicilarService::hepsiniVer(const YetkiTablolari& t)
{
    for (MemTable* m : t) {
        m->beginUpdate();
        for (int r = 0; r < m->rowCount(); ++r)
            for (const QString& h : kHaklar)
                m->setValue(r, h, true);
        m->endUpdate();
    }
}

// Sets one right on the rows that have İzleme, so adding or deleting is not granted on a form the
// user cannot view. With İzleme on, off, on, rows 0 and 2 change and row 1 keeps its value, also
// when on is false.
void KullanicilarService::tumunuAyarla(MemTable& t, const QString& alan, bool on)
{
    t.beginUpdate();
    for (int r = 0; r < t.rowCount(); ++r)
        if (t.value(r, kIzleme).toBool())
            t.setValue(r, alan, on);
    t.endUpdate();
}

} // namespace talvo
