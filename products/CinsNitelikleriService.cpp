/*
 * Reads, checks and writes the properties of one kind: a row of sss_kr_cins, its cost template and
 * its quality criteria. Two tables of column names drive both the read and the save, so the two
 * stay in step. kontrol returns a message for the first fault it finds, and kaydet runs it again
 * itself before opening the transaction. Accounts are compared and stored without their mask
 * characters, cost types as one letter, and units and currencies in the spelling of the fixed
 * lists here.
 */
#include "products/CinsNitelikleriService.h"

#include "core/Dm.h"
#include "platform/Format.h"
#include "platform/MemTable.h"
#include "platform/SqlStatement.h"
#include "products/CinsService.h"
#include "products/NitelikOrtak.h"

#include <QLocale>
#include <QSet>

namespace talvo {

using namespace nitelik;

namespace {

const QString kUnsurAdi = QStringLiteral("UnsurAdi");

QString bayrak(bool b)
{
    return b ? QStringLiteral("1") : QStringLiteral("0");
}

using Ozellikler = CinsNitelikleriService::Ozellikler;

// The kind's columns that the read and the save share: the accounts in the order of
// `Ozellikler::hesap`, and the yes/no flags stored as "1"/"0".
constexpr const char* kHesapKolonlari[4] = {"defaultsatishesapno", "defaultsatisiskontohesapno",
                                            "defaultalishesapno", "defaultalisiskontohesapno"};
// Each entry pairs a column with the member that holds it, so a flag added here is read and saved
// without further code. The names go into the SQL text as they stand.
constexpr std::pair<const char*, bool Ozellikler::*> kBayraklar[] = {
    {"flg_model", &Ozellikler::model},
    {"flg_partino", &Ozellikler::parti},
    {"flg_uretilebilir", &Ozellikler::uretilebilir},
    {"flg_satilabilir", &Ozellikler::satilabilir},
    {"flg_alinabilir", &Ozellikler::alinabilir},
    {"flg_yikamatalimati", &Ozellikler::yikamaTalimati},
    {"flg_kullanimklavuzu", &Ozellikler::kullanimKilavuzu},
};

// A whole number typed into an edit; an empty edit is no number either.
int editSayisi(const QString& ad, const QString& yazilan)
{
    // Blanks around the number are allowed: " 12 " gives 12, while "12a" and an empty edit throw.
    // The message quotes the text as it was typed.
    const QString t = yazilan.trimmed();
    bool ok = false;
    const int n = t.toInt(&ok);
    if (t.isEmpty() || !ok)
        throw ConvertError(QStringLiteral("%1: \"%2\" geçerli bir tam sayı değil").arg(ad, yazilan));
    return n;
}

// The list's own spelling of a typed entry, empty when it is not in the list.
QString listede(const QStringList& liste, const QString& yazilan)
{
    // The entry is trimmed and compared without regard to case, so " usd" returns USD.
    for (const QString& s : liste)
        if (s.compare(yazilan.trimmed(), Qt::CaseInsensitive) == 0)
            return s;
    return {};
}

} // namespace

// The first letters H, Y, A and G are the stored codes. A further type needs a first letter of its
// own and an entry in the code list of unsurTipKodu.
const QStringList& CinsNitelikleriService::unsurTipleri()
{
    static const QStringList l{QStringLiteral("HamMadde"), QStringLiteral("YardımcıMalzemeler"),
                               QStringLiteral("AmbalajMalzemeleri"), QStringLiteral("GenelGider")};
    return l;
}

const QStringList& CinsNitelikleriService::birimler()
{
    static const QStringList l{QStringLiteral("Kg"), QStringLiteral("Metre"), QStringLiteral("Adet"),
                               QStringLiteral("Mm"), QStringLiteral("Cm")};
    return l;
}

const QStringList& CinsNitelikleriService::paraBirimleri()
{
    static const QStringList l{QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR")};
    return l;
}

// Reduces a typed type to its stored letter. "hammadde" and "h" both give H; "Ham" starts with a
// valid letter but is no listed type, so it gives a question mark, as does any unknown first
// letter. An empty entry gives an empty text, which kontrol lets pass: a cost row may have no
// type.
QString CinsNitelikleriService::unsurTipKodu(const QString& yazilan)
{
    const QString t = yazilan.trimmed();
    if (t.isEmpty())
        return {};
    const QString ilk = QLocale(QLocale::Turkish, QLocale::Turkey).toUpper(t.left(1));
    static const QStringList kodlar{QStringLiteral("H"), QStringLiteral("Y"), QStringLiteral("A"), QStringLiteral("G")};
    if (!kodlar.contains(ilk))
        return QStringLiteral("?");
    // a whole word must be one of the types; a single letter is the stored form itself
    if (t.size() > 1 && listede(unsurTipleri(), t).isEmpty())
        return QStringLiteral("?");
    return ilk;
}

// Strips what the input mask leaves behind an incomplete account. "120.01.  ." loses the last dot,
// the two blanks and the dot before them and becomes "120.01". An account that BosHesapNo counts
// as empty gives an empty text.
QString CinsNitelikleriService::hesapMetni(const QString& maskeli)
{
    if (TDm::BosHesapNo(maskeli))
        return {};
    QString s = maskeli.trimmed();
    while (s.endsWith(u'.') || s.endsWith(u' '))
        s.chop(1);
    return s;
}

// Returns the properties and rebuilds both tables, fields included. A code that is not found gives
// the default properties and whatever rows the two template tables hold under it; it is not
// reported as an error.
CinsNitelikleriService::Ozellikler CinsNitelikleriService::oku(const QString& cinskod, MemTable& maliyet,
                                                               MemTable& kalite)
{
    Ozellikler o;
    // A kind without a row still shows 0 in the number edits, because the save refuses an empty
    // one.
    o.unvanUzunluk = o.barkodAyrac = o.sonBarkod = QStringLiteral("0");
    QStringList kolonlar;
    for (const char* k : kHesapKolonlari)
        kolonlar << QLatin1String(k);
    for (const auto& [k, alan] : kBayraklar)
        kolonlar << QLatin1String(k);
    kolonlar << QStringLiteral("flg_barkod, skfmk_unvanuzunluk, barkodayrac, sonbarkod");
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral("select %1 from sss_kr_cins where cinskod = :cins")
                                           .arg(kolonlar.join(QStringLiteral(", "))));
    q.bind(QStringLiteral("cins"), cinskod).exec();
    if (q.next()) {
        for (int i = 0; i < 4; ++i)
            o.hesap[i] = q.value(QLatin1String(kHesapKolonlari[i])).toString();
        // The value is compared as text after trimming; null and anything other than 1 count as
        // no.
        for (const auto& [k, alan] : kBayraklar)
            o.*alan = q.value(QLatin1String(k)).toString().trimmed() == QLatin1String("1");
        // The form uses this value as a combo box index, so it is kept between 0 and 3: a null
        // becomes 0 and a stored 7 becomes 3.
        o.barkodTakibi = std::clamp(q.value(QStringLiteral("flg_barkod")).toInt(), 0, 3);
        // Going through a number turns a null into "0" instead of an empty edit.
        o.unvanUzunluk = QString::number(q.value(QStringLiteral("skfmk_unvanuzunluk")).toLongLong());
        o.barkodAyrac = QString::number(q.value(QStringLiteral("barkodayrac")).toLongLong());
        o.sonBarkod = QString::number(q.value(QStringLiteral("sonbarkod")).toLongLong());
    }

    // The select below lists its columns in the order of these fields, under different names, so
    // both have to be changed together.
    alanlariKur(maliyet, {{kUnsurAdi, QMetaType::QString},
                          {QStringLiteral("UnsurCins"), QMetaType::QString},
                          {QStringLiteral("UnsurTip"), QMetaType::QString},
                          {QStringLiteral("Default_miktar"), QMetaType::Double},
                          {QStringLiteral("Default_Bf"), QMetaType::Double},
                          {QStringLiteral("Default_PB"), QMetaType::QString}});
    SqlQuery m = m_dm.DbBaglanti.query(QStringLiteral(
        "select unsur, mcinskod, unsurtip, default_miktar, default_bf, default_pb from sss_kr_cinsmaliyet "
        "where cinskod = :cins order by unsur"));
    m.bind(QStringLiteral("cins"), cinskod).exec();
    satirlariEkle(maliyet, m);

    alanlariKur(kalite, {{kUnsurAdi, QMetaType::QString},
                         {QStringLiteral("Varsayilan"), QMetaType::Int},
                         {QStringLiteral("Birim"), QMetaType::QString},
                         {QStringLiteral("Zorunlu"), QMetaType::Bool},
                         {QStringLiteral("Minimum"), QMetaType::Int},
                         {QStringLiteral("Maximum"), QMetaType::Int}});
    SqlQuery k = m_dm.DbBaglanti.query(QStringLiteral(
        "select unsur, default_deger, birim, zorunlu, default_min, default_max from sss_kr_cinskalite "
        "where cinskod = :cins order by unsur"));
    k.bind(QStringLiteral("cins"), cinskod).exec();
    kalite.beginUpdate();
    // The rows are built by hand because zorunlu is stored as a number and the field is a yes/no
    // value; 1 is yes, and null or any other number is no.
    while (k.next())
        kalite.appendRow(QVariantList{k.value(0), k.value(1), k.value(2), k.value(3).toInt() == 1, k.value(4), k.value(5)});
    kalite.endUpdate();
    return o;
}

QString CinsNitelikleriService::kokler(Hesap rol) const
{
    switch (rol) {
    case Satis:
        return m_dm.Satis;
    case SatisIskonto:
        return m_dm.SatisIskonto;
    case Alis:
        return m_dm.Alis;
    case AlisIskonto:
        return m_dm.AlisIskonto;
    }
    return {};
}

// Selects the active accounts with flgalt 1 under the roots of the role. The lookup of the form
// and the check in kontrol share this text, so both apply the same conditions to an account. It
// ends inside the where clause, with no order by, because kontrol appends a further condition.
QString CinsNitelikleriService::hesapSorgusu(Hesap rol) const
{
    return QStringLiteral("select hesapno, unvan from om_kr_hesapplani where ") +
           TDm::GetLikeHazirlama(QStringLiteral("hesapno"), kokler(rol)) +
           QStringLiteral(" and flgalt = 1 and aktif = 1");
}

// Returns the message of the first fault, or an empty text when everything fits. The accounts come
// first, then the cost rows, then the quality rows. Rows without a name are passed over, as kaydet
// does not write them either. The whole numbers are not checked here but in kaydet.
QString CinsNitelikleriService::kontrol(const Ozellikler& o, const MemTable& maliyet, const MemTable& kalite)
{
    static const char* const adlar[] = {"Satış Hesap No", "Satış İskonto Hesap No", "Alış Hesap No",
                                        "Alış İskonto Hesap No"};
    for (int i = 0; i < 4; ++i) {
        // The text may still carry mask characters. An account left empty is allowed and needs no
        // query.
        const QString hesap = hesapMetni(o.hesap[i]);
        if (hesap.isEmpty())
            continue;
        const bool uygun =
            m_dm.DbBaglanti
                .scalar(hesapSorgusu(static_cast<Hesap>(i)) + QStringLiteral(" and hesapno = :hesap"),
                        {{QStringLiteral("hesap"), hesap}})
                .isValid();
        if (!uygun)
            return QStringLiteral("%1: %2 bu alana uygun, aktif bir alt hesap değil!").arg(QString::fromUtf8(adlar[i]), hesap);
    }

    // the stored kinds, not the session's cache: another workstation may have added one
    QStringList cinsler = CinsService(m_dm).cinsKodlari();
    // DIGER is accepted as a cost row's kind in addition to the stored ones.
    cinsler << QStringLiteral("DIGER");
    QSet<QString> goruldu;
    for (int r = 0; r < maliyet.rowCount(); ++r) {
        const QString unsur = metin(maliyet, r, kUnsurAdi);
        if (unsur.isEmpty())
            continue;
        // Names are compared in upper case, so "Boya" and "BOYA" are the same entry and the second
        // one is refused.
        if (goruldu.contains(unsur.toUpper()))
            return QStringLiteral("Maliyet tanımlarında \"%1\" unsuru birden fazla!").arg(unsur);
        goruldu.insert(unsur.toUpper());
        const QString cins = metin(maliyet, r, QStringLiteral("UnsurCins"));
        if (!cins.isEmpty() && listede(cinsler, cins).isEmpty())
            return QStringLiteral("\"%1\" unsurunun cinsi \"%2\" tanımlı değil!").arg(unsur, cins);
        if (unsurTipKodu(metin(maliyet, r, QStringLiteral("UnsurTip"))) == QLatin1String("?"))
            return QStringLiteral("\"%1\" unsurunun tipi %2 olmalıdır!")
                .arg(unsur, unsurTipleri().join(QStringLiteral(", ")));
        const QString pb = metin(maliyet, r, QStringLiteral("Default_PB"));
        if (!pb.isEmpty() && listede(paraBirimleri(), pb).isEmpty())
            return QStringLiteral("\"%1\" unsurunun para birimi %2 olmalıdır!")
                .arg(unsur, paraBirimleri().join(QStringLiteral(", ")));
    }
    // The names are unique within each table only; the same name may stand in the cost template
    // and in the quality criteria.
    goruldu.clear();
    for (int r = 0; r < kalite.rowCount(); ++r) {
        const QString unsur = metin(kalite, r, kUnsurAdi);
        if (unsur.isEmpty())
            continue;
        if (goruldu.contains(unsur.toUpper()))
            return QStringLiteral("Kalite kontrolde \"%1\" unsuru birden fazla!").arg(unsur);
        goruldu.insert(unsur.toUpper());
        const QString birim = metin(kalite, r, QStringLiteral("Birim"));
        if (!birim.isEmpty() && listede(birimler(), birim).isEmpty())
            return QStringLiteral("\"%1\" unsurunun birimi %2 olmalıdır!")
                .arg(unsur, birimler().join(QStringLiteral(", ")));
    }
    return {};
}

// Converts and checks everything, then updates the kind and replaces both template tables in one
// transaction. sonBarkodDegisti tells whether the caller wants the last barcode written; without
// it that text is not even converted.
void CinsNitelikleriService::kaydet(const QString& cinskod, const Ozellikler& o, bool sonBarkodDegisti,
                                    const MemTable& maliyet, const MemTable& kalite)
{
    // every typed number first: a fault leaves the kind as it was
    const int uzunluk = editSayisi(QStringLiteral("StokUnvan uzunluğu"), o.unvanUzunluk);
    const int ayrac = editSayisi(QStringLiteral("BarkodAyrac"), o.barkodAyrac);
    const qint64 sonBarkod = sonBarkodDegisti ? editSayisi(QStringLiteral("SonBarkod"), o.sonBarkod) : 0;
    // The results are dropped; the calls are made for the error that a bad number raises. Rows
    // without a name are included, although they are not written later.
    for (int r = 0; r < kalite.rowCount(); ++r)
        for (const char* f : {"Varsayilan", "Minimum", "Maximum"})
            tamSayi(kalite, r, QString::fromLatin1(f));
    // A caller that has not run the check itself gets the fault as an exception before any write.
    const QString hata = kontrol(o, maliyet, kalite);
    if (!hata.isEmpty())
        throw Error(hata);

    QVariantMap kolonlar;
    for (int i = 0; i < 4; ++i)
        kolonlar.insert(QLatin1String(kHesapKolonlari[i]), hesapMetni(o.hesap[i]));
    for (const auto& [k, alan] : kBayraklar)
        kolonlar.insert(QLatin1String(k), bayrak(o.*alan));
    // The limits are those of the read, so a value outside 0 to 3 does not reach the table.
    kolonlar.insert(QStringLiteral("flg_barkod"), QString::number(std::clamp(o.barkodTakibi, 0, 3)));
    kolonlar.insert(QStringLiteral("barkodayrac"), ayrac);
    kolonlar.insert(QStringLiteral("skfmk_unvanuzunluk"), uzunluk);
    m_dm.writeTransaction([&] {
        const QVariantMap cins{{QStringLiteral("cins"), cinskod}};
        // The set list is built from kolonlar alone. The kind code joins just the bound values,
        // since it serves the where clause and is not a column to be set.
        QVariantMap b = kolonlar;
        b.insert(cins);
        m_dm.DbWrite.exec(QStringLiteral("update sss_kr_cins set %1 where cinskod = :cins").arg(assignments(kolonlar)), b);
        // The last barcode can rise but not fall. With 200 typed and 150 stored, 200 is written;
        // if the stored number has meanwhile reached 250, no row matches and 250 stays. A null
        // counts as 0.
        if (sonBarkodDegisti)
            m_dm.DbWrite.exec(QStringLiteral("update sss_kr_cins set sonbarkod = :son where cinskod = :cins "
                                             "and coalesce(sonbarkod, 0) < :son"),
                              {{QStringLiteral("cins"), cinskod}, {QStringLiteral("son"), sonBarkod}});

        // The stored rows are replaced by those of the grid, so a row deleted there, or one whose
        // name was cleared, disappears from the table.
        m_dm.DbWrite.exec(QStringLiteral("delete from sss_kr_cinsmaliyet where cinskod = :cins"), cins);
        for (int r = 0; r < maliyet.rowCount(); ++r) {
            const QString unsur = metin(maliyet, r, kUnsurAdi);
            if (unsur.isEmpty())
                continue;
            const QString pb = metin(maliyet, r, QStringLiteral("Default_PB"));
            // The type is stored as its letter and the currency in the list's spelling, so "tl" is
            // stored as TL. An empty currency stays empty, and an empty amount or price becomes 0.
            m_dm.DbWrite.exec(
                QStringLiteral("insert into sss_kr_cinsmaliyet (cinskod, unsur, mcinskod, unsurtip, default_kod, "
                               "default_miktar, default_bf, default_pb) values (:cins, :unsur, :mcins, :tip, '', "
                               ":miktar, :bf, :pb)"),
                {{QStringLiteral("cins"), cinskod},
                 {QStringLiteral("unsur"), unsur},
                 {QStringLiteral("mcins"), metin(maliyet, r, QStringLiteral("UnsurCins"))},
                 {QStringLiteral("tip"), unsurTipKodu(metin(maliyet, r, QStringLiteral("UnsurTip")))},
                 {QStringLiteral("miktar"), maliyet.value(r, QStringLiteral("Default_miktar")).toDouble()},
                 {QStringLiteral("bf"), maliyet.value(r, QStringLiteral("Default_Bf")).toDouble()},
                 {QStringLiteral("pb"), pb.isEmpty() ? pb : listede(paraBirimleri(), pb)}});
        }

        // The quality criteria are replaced in the same way, within the same transaction.
        m_dm.DbWrite.exec(QStringLiteral("delete from sss_kr_cinskalite where cinskod = :cins"), cins);
        for (int r = 0; r < kalite.rowCount(); ++r) {
            const QString unsur = metin(kalite, r, kUnsurAdi);
            if (unsur.isEmpty())
                continue;
            const QString birim = metin(kalite, r, QStringLiteral("Birim"));
            m_dm.DbWrite.exec(
                QStringLiteral("insert into sss_kr_cinskalite (cinskod, unsur, default_deger, birim, zorunlu, "
                               "default_min, default_max) values (:cins, :unsur, :deger, :birim, :zorunlu, :min, :max)"),
                {{QStringLiteral("cins"), cinskod},
                 {QStringLiteral("unsur"), unsur},
                 {QStringLiteral("deger"), tamSayi(kalite, r, QStringLiteral("Varsayilan"))},
                 {QStringLiteral("birim"), birim.isEmpty() ? birim : listede(birimler(), birim)},
                 {QStringLiteral("zorunlu"), kalite.value(r, QStringLiteral("Zorunlu")).toBool() ? 1 : 0},
                 {QStringLiteral("min"), tamSayi(kalite, r, QStringLiteral("Minimum"))},
                 {QStringLiteral("max"), tamSayi(kalite, r, QStringLiteral("Maximum"))}});
        }
    });
    // Refills the session's list of kinds once the transaction is over; an exception from the
    // transaction skips this step.
    m_dm.FillCinsList();
}

} // namespace talvo
