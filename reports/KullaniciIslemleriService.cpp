/*
 * Reads the two log views as one list, turns it into report rows and a sheet, and maps a logged
 * table name to its document screen. topla builds the same condition twice, once per view, joins
 * the halves in one statement and fills a table laid out by alanlar. kitap later reads that table
 * by field name. foyHedefi and hareketNo serve the opening of a single document and touch no
 * database, and the three list methods only return statement text for the pickers.
 */
#include "reports/KullaniciIslemleriService.h"

#include "core/Bicimler.h"
#include "core/Dm.h"
#include "core/RaporKosulu.h"

namespace talvo {

namespace {


// Both halves of the union select this list and topla reads the result by position, so the order
// is fixed. The sort uses positions too: 4, 5, 3 are ztarih, zsaat and ztip. A column put in
// anywhere but at the end shifts them all.
const char* const kSutunlar =
    "tabloadi, zkullanici, ztip, ztarih, zsaat, zaciklama, hareketno, tarih, carino, depokod, miktar, tutar, parabirimi";

// Builds the condition for one half of the union. onek goes into the names of the bound values;
// the two halves need different ones because topla merges their values into one map, where equal
// names would overwrite each other.
RaporKosulu kosul(const KullaniciIslemleriFiltre& f, const QString& onek)
{
    RaporKosulu k({}, onek);
    // the ticked names as one list of bound values (no table name holds a comma)
    if (f.tabloVar && !f.tablolar.isEmpty())
        k.secimBagli(QStringLiteral("tabloadi"), f.tablolar.join(QLatin1Char(',')));
    if (f.tarihVar)
        k.tarihAraligi(QStringLiteral("ztarih"), f.ilk, f.son);
    if (f.depoVar)
        k.secimBagli(QStringLiteral("depokod"), f.depo);
    if (f.kullaniciVar)
        k.secimBagli(QStringLiteral("zkullanici"), f.kullanici);
    if (f.cariVar)
        k.secimBagli(QStringLiteral("carino"), f.cari);
    if (f.islemVar)
        k.secimBagli(QStringLiteral("ztip"), f.islem);
    return k;
}

} // namespace

void KullaniciIslemleriService::alanlar(MemTable& mt)
{
    mt.clearAll();
    // topla appends its values in exactly this field order, so a field added or moved here needs
    // the same change in its row list.
    mt.addField(QStringLiteral("Id"), QMetaType(QMetaType::Int));
    for (const char* a : {"TabloAdi", "ZKullanici", "ZTip"})
        mt.addField(QLatin1String(a));
    mt.addField(QStringLiteral("ZTarih"), QMetaType(QMetaType::QDate), QStringLiteral("dd.mm.yyyy"));
    mt.addField(QStringLiteral("ZSaat"), QMetaType(QMetaType::QTime), QStringLiteral("hh:nn:ss"));
    mt.addField(QStringLiteral("ZAciklama"));
    mt.addField(QStringLiteral("HareketNo"), QMetaType(QMetaType::LongLong));
    mt.addField(QStringLiteral("Tarih"), QMetaType(QMetaType::QDate), QStringLiteral("dd.mm.yyyy"));
    for (const char* a : {"CariNo", "CariUnvan", "DepoKod"})
        mt.addField(QLatin1String(a));
    mt.addField(QStringLiteral("Miktar"), QMetaType(QMetaType::Double), bicim::kIkiHane);
    mt.addField(QStringLiteral("Tutar"), QMetaType(QMetaType::Double), bicim::kIkiHane);
    mt.addField(QStringLiteral("ParaBirimi"));
}

QStringList KullaniciIslemleriService::tablolar()
{
    QStringList l;
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral("select distinct tabloadi from v_geridonusum order by 1"));
    q.exec();
    while (q.next())
        l << q.value(0).toString();
    return l;
}

bool KullaniciIslemleriService::topla(const KullaniciIslemleriFiltre& f, MemTable& mt, const std::function<bool(int)>& devam)
{
    const RaporKosulu k1 = kosul(f, QStringLiteral("a")), k2 = kosul(f, QStringLiteral("b"));
    // union all keeps rows that are identical in both views, where a plain union would merge them
    // into one.
    const QString sql = QStringLiteral("select %1 from v_geridonusum %2 union all select %1 from v_geridonusumd %3 "
                                       "order by 4, 5, 3")
                            .arg(QLatin1String(kSutunlar), k1.where(), k2.where());
    QVariantMap p = k1.params();
    p.insert(k2.params());
    // Rows are gathered in a local table and copied at the end, so a cancelled run leaves mt with
    // its earlier rows.
    MemTable yeni;
    alanlar(yeni);
    SqlQuery q = m_dm.DbBaglanti.query(sql);
    for (auto it = p.begin(); it != p.end(); ++it)
        q.bind(it.key(), it.value());
    q.exec();
    int id = 0;
    while (q.next()) {
        // A log row without an account keeps an empty title and skips the account plan lookup.
        const QString cari = q.value(8).toString().trimmed();
        yeni.appendRow(QVariantList{++id, q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toDate(),
                                    q.value(4).toTime(), q.value(5).toString().left(100), q.value(6).toLongLong(),
                                    q.value(7).toDate(), cari, cari.isEmpty() ? QString() : m_dm.GetTumHesapPlani(cari),
                                    q.value(9).toString(), q.value(10).toDouble(), q.value(11).toDouble(), q.value(12).toString()});
        // The callback is asked once per hundred rows: a run of 250 rows asks at 100 and at 200,
        // and one of fewer than 100 rows cannot be cancelled.
        if (devam && id % 100 == 0 && !devam(id))
            return false;
    }
    mt.copyFrom(yeni);
    return true;
}

RaporKitabi KullaniciIslemleriService::kitap(const MemTable& mt)
{
    using T = RaporKitabi::Tur;
    RaporKitabi k;
    k.baslik = QStringLiteral("KULLANICI İŞLEMLERİ");
    struct S {
        const char* baslik;
        const char* alan;
        T tur;
        double genislik;
    };
    // Each entry gives a column its heading, field, type and width together, so the parts cannot
    // drift apart. The order here is the order on the sheet. Id, ZTip and ZAciklama are in the
    // table but are left out of it.
    static const S sutunlar[] = {
        {"TABLO ADI", "TabloAdi", T::Metin, 20},   {"İŞLEMİ YAPAN", "ZKullanici", T::Metin, 30},
        {"İŞLEM TARİHİ", "ZTarih", T::Tarih, 30},  {"İŞLEM SAATİ", "ZSaat", T::Metin, 30},
        {"HAREKET NO", "HareketNo", T::Sayi, 20},  {"TARİH", "Tarih", T::Tarih, 30},
        {"CARİ NO", "CariNo", T::Metin, 10},       {"CARİ UNVAN", "CariUnvan", T::Metin, 50},
        {"DEPOKOD", "DepoKod", T::Metin, 20},      {"MIKTAR", "Miktar", T::Sayi, 20},
        {"TUTAR", "Tutar", T::Sayi, 20},           {"PARABIRIMI", "ParaBirimi", T::Metin, 20},
    };
    k.sayiBicimi = QStringLiteral("General");   // no number format
    for (const S& s : sutunlar) {
        k.sutunlar << RaporKitabi::Sutun{QString::fromUtf8(s.baslik), s.tur, QStringLiteral("General")};
        k.genislikler << s.genislik;
    }
    for (int r = 0; r < mt.rowCount(); ++r) {
        QVariantList v;
        for (const S& s : sutunlar) {
            const QVariant x = mt.value(r, QLatin1String(s.alan));
            // The declared type decides the cell: an empty number becomes 0, and the time,
            // declared as text, is written in the form 14:05:09.
            if (s.tur == T::Sayi)
                v << x.toDouble();
            else if (s.tur == T::Tarih)
                v << x.toDate();
            else if (x.typeId() == QMetaType::QTime)
                v << x.toTime().toString(QStringLiteral("HH:mm:ss"));
            else
                v << x.toString();
        }
        k.satirlar << v;
    }
    return k;
}

// Removes plain spaces anywhere in the text, not only at the ends: "MAL GIRIS" becomes "MALGIRIS".
// Tabs and other blanks stay.
QString KullaniciIslemleriService::Ayikla(const QString& metin)
{
    QString t = metin;
    t.remove(QLatin1Char(' '));
    return t;
}

std::optional<RaporHedefi> KullaniciIslemleriService::foyHedefi(const QString& tabloAdi)
{
    struct Satir {
        const char* tablo;
        RaporHedefi hedef;
    };
    // The names are held without spaces because foyHedefi compares them after Ayikla. The
    // comparison is exact and case-sensitive, so "sevk" finds nothing.
    static const Satir tablo[] = {
        {"MALGIRIS", {241000, "Alış", "TFrmSatinAlma", "Mal Alış", true, true}},
        {"ALISIADE", {242000, "İade", "TFrmSatinAlmaIade", "Alış İade", true, true}},
        {"SEVK", {230100, "Satış", "TFrmSatis", "Satış", true, true}},
        {"SEVKIADE", {230500, "Satış İadesi", "TFrmSatisIadesi", "Satış İadesi", true, true}},
        {"NAKIL", {152500, "Nakil", "TFrmNakil", "Nakil", false, true}},
        {"NAKILFIYATLI", {152920, "Nakil(Fiyatlı)", "TFNakilFiyatli", "Nakil (Fiyatlı)", false, true}},
        {"HAVALETAHSIL", {172410, "Havale - EFT Tahsil", "TFrmBankaEftTahsil", "Havale - EFT Tahsil", true, true}},
        {"HAVALETEDIYE", {172420, "Havale - EFT Tediye", "TFrmBankaTediye", "Havale - EFT Tediye", true, true}},
        {"KASATAHSIL", {172110, "Kasa Tahsil", "TFrmKasaTahsil", "Kasa Tahsil", true, true}},
        {"KASATEDIYE", {172120, "Kasa Tediye", "TFrmKasaTediye", "Kasa Tediye", true, true}},
    };
    const QString ad = Ayikla(tabloAdi);
    for (const Satir& s : tablo)
        if (ad == QLatin1String(s.tablo))
            return s.hedef;
    return std::nullopt;
}

// Blanks around the number and a sign are accepted: " 42 " gives 42 and "-5" gives -5. "12a",
// "1.5", empty text and a number too large for 64 bits give none.
std::optional<qint64> KullaniciIslemleriService::hareketNo(const QString& metin)
{
    bool ok = false;
    const qint64 n = metin.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return n;
}

// The dialog names the column it takes from each of these lists (CariNo, DepoKod, Unvan), so the
// aliases must stay as they are. distinct works on the pair here: an account found with two titles
// is listed twice.
QString KullaniciIslemleriService::cariListesi() const
{
    return QStringLiteral("select distinct kartno as CariNo, unvan as Unvan from v_carihesaplar");
}

QString KullaniciIslemleriService::depoListesi() const
{
    // The depot rights are appended as SQL text after "and", so DepoYetkim must hold a complete
    // condition even for a user without restrictions.
    return QStringLiteral("select DepoKod from sss_kr_depo where 1=1 and ") + m_dm.DepoYetkim;
}

QString KullaniciIslemleriService::kullaniciListesi() const
{
    return QStringLiteral("select kullaniciadi as Unvan from kullanici");
}

} // namespace talvo
