/*
 * Reads, numbers and writes stock cards, together with the model, kiosk and price list rows that
 * depend on them. The plain queries go through DbBaglanti; ekle, guncelle and sil make their
 * deciding checks on DbWrite, inside the same transaction as their writes. One column table and
 * kolonlar keep reading, insert and update in step. Card code and title are built here from the
 * model and the attribute values, and the caller gets them back through its own record. A taken
 * code makes ekle return false, whereas guncelle and sil refuse by throwing Error.
 */
#include "products/StokKartService.h"

#include "core/NitelikSirasi.h"
#include "core/Dm.h"
#include "platform/Errors.h"
#include "platform/SqlStatement.h"
#include "products/BarkodNumaralama.h"

namespace talvo {

namespace {

// Stems of the price columns; a digit from 1 to 5 completes them, as in alisfiyat1. oku and
// kolonlar address them by position, so a new order here would swap purchase, sale and instalment
// prices.
const char* const kFiyatlar[3] = {"alisfiyat", "satisfiyat", "taksitfiyat"};

// The card's text columns, each in the member of its own name; `yazilir`: the change and
// the insert write it as it is (the others each write in their own way).
struct MetinKolonu {
    const char* ad;
    // A pointer to member lets a single loop read or write the matching field with v.*k.alan.
    QString StokKartVerisi::*alan;
    bool yazilir;
};

// A new text column needs a member in StokKartVerisi and a row here, and oku then reads it. With
// yazilir true it is also written; with false some other code has to write it, as kolonlar does
// for seriadet, which it stores as a number.
const MetinKolonu kMetinKolonlari[] = {
    {"stokkod", &StokKartVerisi::stokkod, true},
    {"unvan", &StokKartVerisi::unvan, true},
    {"cinskod", &StokKartVerisi::cinskod, false},
    {"modelkod", &StokKartVerisi::modelkod, false},
    {"barkod", &StokKartVerisi::barkod, true},
    {"alternatifbarkod", &StokKartVerisi::alternatifbarkod, false},
    {"asortibarkod", &StokKartVerisi::asortibarkod, false},
    {"olcu_birimi", &StokKartVerisi::olcu_birimi, true},
    {"seriadet", &StokKartVerisi::seriadet, false},
    {"satishesapno", &StokKartVerisi::satishesapno, true},
    {"satisiskontohesapno", &StokKartVerisi::satisiskontohesapno, true},
    {"alishesapno", &StokKartVerisi::alishesapno, true},
    {"alisiskontohesapno", &StokKartVerisi::alisiskontohesapno, true},
};

// The columns a change writes (the insert adds the key, the kind, the model and the audit).
QVariantMap kolonlar(const StokKartVerisi& v)
{
    // The keys serve twice, as column names in the statement and as parameter names for its
    // values, so a key that is not a column breaks both insert and update. seriadet becomes a
    // number: "12" gives 12, and text that is no number gives 0.
    QVariantMap m{
        {QStringLiteral("resim"), v.resim[0]},
        {QStringLiteral("resim2"), v.resim[1]},
        {QStringLiteral("resim3"), v.resim[2]},
        {QStringLiteral("resim4"), v.resim[3]},
        {QStringLiteral("tarih"), v.tarih},
        {QStringLiteral("saat"), v.saat},
        {QStringLiteral("aktif"), v.aktif},
        {QStringLiteral("seriadet"), v.seriadet.trimmed().toInt()},
    };
    for (const MetinKolonu& k : kMetinKolonlari)
        if (k.yazilir)
            m.insert(QLatin1String(k.ad), v.*k.alan);
    for (int i = 0; i < 5; ++i) {
        // The arrays count from 0 and the columns from 1, so element 0 goes to nitelikveri1, ok1
        // and the first price columns.
        const QString n = QString::number(i + 1);
        m.insert(QStringLiteral("nitelikveri") + n, v.nitelikveri[i]);
        m.insert(QStringLiteral("ok") + n, v.ok[i]);
        m.insert(QLatin1String(kFiyatlar[0]) + n, v.alisfiyat[i]);
        m.insert(QLatin1String(kFiyatlar[1]) + n, v.satisfiyat[i]);
        m.insert(QLatin1String(kFiyatlar[2]) + n, v.taksitfiyat[i]);
    }
    return m;
}

} // namespace

QStringList StokKartService::cinsler()
{
    return firstColumn(m_dm.DbBaglanti, QStringLiteral("select cinskod from sss_kr_cins"));
}

QString StokKartService::kodArttir(const QString& kod)
{
    // Tries the whole code as a number, then the code without its first character, then without
    // its first two: "41" gives "42", "A7" gives "A8" and "AB12" gives "AB13". "ABC5" has too long
    // a prefix and gives an empty string, as does an empty code.
    for (int bas = 0; bas <= 2; ++bas) {
        if (kod.size() <= bas)
            break;
        bool ok = false;
        const qint64 n = kod.mid(bas).toLongLong(&ok);
        // Refusing negative numbers keeps a dash as part of the prefix. "A-5" is read as -5 after
        // one character and would become "A-4"; refused there, it is read as 5 after two and
        // becomes "A-6".
        if (ok && n >= 0)
            return kod.left(bas) + QString::number(n + 1);
    }
    return {};
}

QString StokKartService::modelKodOner(const QString& cinsKod)
{
    const QVariant enBuyuk = m_dm.DbBaglanti.scalar(
        QStringLiteral("select max(modelkod) from sss_kr_modelkart where cinskod = :cins"), {{QStringLiteral("cins"), cinsKod}});
    // max() over no rows is null, so the first model of a kind gets "1". A highest code that
    // kodArttir cannot raise gives an empty proposal.
    if (enBuyuk.isNull())
        return QStringLiteral("1");
    return kodArttir(enBuyuk.toString());
}

QStringList StokKartService::nitelikler(const QString& cinsKod)
{
    // The order matters beyond the display: the first attribute here is row 0 on the form, is
    // stored in nitelikveri1 and comes first in the card code.
    return firstColumn(m_dm.DbBaglanti,
                    QStringLiteral("select nitelikkod from sss_kr_cinsnitelik where cinskod = :cins order by nitelikno"),
                    {{QStringLiteral("cins"), cinsKod}});
}

QStringList StokKartService::nitelikDegerleri(const QString& cinsKod, const QString& nitelikKod)
{
    return firstColumn(m_dm.DbBaglanti,
                    QStringLiteral("select v.verikod from sss_kr_cinsnitelikveri v where v.cinskod = :cins and v.nitelikkod = :nk "
                                   "order by ")
                        + degerSirasi(),
                    {{QStringLiteral("cins"), cinsKod}, {QStringLiteral("nk"), nitelikKod}});
}

bool StokKartService::ozelKodAyari(const QString& cinsKod, OzelKodAyari& a)
{
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select oksayisi, ok1, ok2, ok3, ok4, ok5 from ozel_kod where cinskod = :cins order by oksayisi"));
    q.bind(QStringLiteral("cins"), cinsKod).exec();
    // Without a setting the caller's record is left untouched. If a kind has several rows, the one
    // with the smallest oksayisi is used.
    if (!q.next())
        return false;
    // Keeps the count within the five captions: 0 or null becomes 1, and 7 becomes 5.
    a.sayi = std::clamp(q.value(0).toInt(), 1, 5);
    for (int i = 0; i < 5; ++i)
        a.baslik[i] = q.value(i + 1).toString();
    return true;
}

QStringList StokKartService::ozelKodDegerleri(const QString& cinsKod, int okNo)
{
    return firstColumn(m_dm.DbBaglanti, QStringLiteral("select deger from sss_pr_ozelkod where cinskod = :cins and okno = :no"),
                    {{QStringLiteral("cins"), cinsKod}, {QStringLiteral("no"), okNo}});
}

QString StokKartService::StoktaVar(const QString& StokAdi)
{
    const QVariant n = m_dm.DbBaglanti.scalar(QStringLiteral("select count(*) from sss_kr_stokkart where stokkod = :kod"),
                                              {{QStringLiteral("kod"), StokAdi}});
    // The answer is a text, "Var" or "Yok", so callers have to compare it and not test it as a
    // truth value.
    return n.toInt() > 0 ? QStringLiteral("Var") : QStringLiteral("Yok");
}

bool StokKartService::oku(const QString& stokKod, StokKartVerisi& v)
{
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral("select * from sss_kr_stokkart where stokkod = :kod"));
    q.bind(QStringLiteral("kod"), stokKod).exec();
    // v is reset only once a row is found, so after false the caller's record is as it was.
    if (!q.next())
        return false;
    const auto s = [&q](const char* c) { return q.value(QString::fromLatin1(c)).toString(); };
    v = {};
    for (const MetinKolonu& k : kMetinKolonlari)
        v.*k.alan = s(k.ad);
    // The model's title is looked up through the model code and not read from the card's row, so
    // this has to follow the loop that fills v.modelkod.
    v.modelUnvan = m_dm.ModelUnvan(v.modelkod);
    v.tarih = q.value(QStringLiteral("tarih")).toDate();
    v.saat = q.value(QStringLiteral("saat")).toTime();
    v.aktif = q.value(QStringLiteral("aktif")).toInt();
    v.resim = {s("resim"), s("resim2"), s("resim3"), s("resim4")};
    for (int i = 0; i < 5; ++i) {
        const QString n = QString::number(i + 1);
        v.nitelikveri[i] = q.value(QStringLiteral("nitelikveri") + n).toString();
        v.ok[i] = q.value(QStringLiteral("ok") + n).toString();
        v.alisfiyat[i] = q.value(QLatin1String(kFiyatlar[0]) + n).toDouble();
        v.satisfiyat[i] = q.value(QLatin1String(kFiyatlar[1]) + n).toDouble();
        v.taksitfiyat[i] = q.value(QLatin1String(kFiyatlar[2]) + n).toDouble();
    }
    return true;
}

bool StokKartService::hareketVar(const QString& stokKod)
{
    // The query yields a literal 1 for the first match and no row otherwise. A valid result
    // therefore means "found", whatever its value; the other existence tests here work the same
    // way.
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("select first 1 1 from sss_v_stokmiktar where stokkod = :kod"), {{QStringLiteral("kod"), stokKod}})
        .isValid();
}

QStringList StokKartService::kodlar(const QString& cinsKod)
{
    // Both queries sort alike, so the cards of one model stay together and stepping through them
    // follows the same order with and without a kind.
    if (cinsKod.isEmpty())
        return firstColumn(m_dm.DbBaglanti,
                        QStringLiteral("select stokkod from sss_kr_stokkart order by cinskod, modelkod, stokkod"));
    return firstColumn(m_dm.DbBaglanti,
                    QStringLiteral("select stokkod from sss_kr_stokkart where cinskod = :cins order by cinskod, modelkod, stokkod"),
                    {{QStringLiteral("cins"), cinsKod}});
}

bool StokKartService::digerStokVar(const QString& cinsKod, const QString& modelKod, const QString& haric)
{
    // Leaves out the card named by haric, so the question can be asked before that card is
    // deleted.
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("select first 1 1 from sss_kr_stokkart where cinskod = :cins and modelkod = :model "
                               "and stokkod <> :kod"),
                {{QStringLiteral("cins"), cinsKod}, {QStringLiteral("model"), modelKod}, {QStringLiteral("kod"), haric}})
        .isValid();
}

QString StokKartService::nitelikParcasi(const std::array<QString, 5>& degerler)
{
    // Joins the values up to the first empty one: "Mavi", "42", "", "X" gives "Mavi-42", and what
    // follows the gap is ignored. Without any value the part is "STD".
    QStringList p;
    for (const QString& d : degerler) {
        if (d.isEmpty())
            break;
        p << d;
    }
    return p.isEmpty() ? QStringLiteral("STD") : p.join(u'-');
}

bool StokKartService::ekle(StokKartVerisi& v, int nitelikSayisi)
{
    // Works on a copy, so the caller's record stays as it was if the transaction throws.
    StokKartVerisi yeni = v;
    QString kod = v.modelkod, unvan = v.modelUnvan;
    for (int i = 0; i < 5; ++i) {
        // With two attributes, model "A7" and the values "Mavi" and "42" the code is "A7-Mavi-42".
        // Values beyond the count are cleared, so text left in a hidden combo is not stored.
        if (i < nitelikSayisi) {
            kod += u'-' + v.nitelikveri[i];
            unvan += u'-' + v.nitelikveri[i];
        } else {
            yeni.nitelikveri[i].clear();
        }
    }
    yeni.stokkod = kod;
    yeni.unvan = unvan;
    bool eklendi = false;
    m_dm.writeTransaction([&] {
        eklendi = false;
        // An existing code ends the body before anything is written, and eklendi stays false.
        if (m_dm.DbWrite.scalar(QStringLiteral("select first 1 1 from sss_kr_stokkart where stokkod = :kod"),
                                {{QStringLiteral("kod"), kod}})
                .isValid())
            return;
        // The barcode is drawn after the duplicate test, so a refused card takes none, and it
        // replaces whatever barcode the caller passed in.
        BarkodNumaralama numaralama(m_dm);
        yeni.barkod = numaralama.yeniStokBarkodu(v.cinskod);
        QVariantMap m = kolonlar(yeni);
        m.insert(QStringLiteral("cinskod"), v.cinskod);
        m.insert(QStringLiteral("modelkod"), v.modelkod);
        m.insert(QStringLiteral("syskullanici"), m_dm.glbKullaniciAdi);
        m.insert(QStringLiteral("systarih"), QDate::currentDate());
        m.insert(QStringLiteral("syssaat"), QTime::currentTime());
        // the change writes these two; a new card starts without them
        m.insert(QStringLiteral("alternatifbarkod"), QString());
        m.insert(QStringLiteral("asortibarkod"), QString());
        m_dm.DbWrite.exec(insertStatement(QStringLiteral("sss_kr_stokkart"), m), m);
        // The first card of an unknown model also creates the model, from the card's own values. A
        // model that exists keeps its title, picture and special codes.
        if (!m_dm.DbWrite.scalar(QStringLiteral("select first 1 1 from sss_kr_modelkart where modelkod = :model"),
                                 {{QStringLiteral("model"), v.modelkod}})
                 .isValid())
            m_dm.DbWrite.exec(QStringLiteral("insert into sss_kr_modelkart (modelkod, unvan, resim, cinskod, ok1, ok2, ok3, "
                                             "ok4, ok5, tasarimtarihi, aktif, olcu_birimi) values (:model, :unvan, :resim, "
                                             ":cins, :ok1, :ok2, :ok3, :ok4, :ok5, :tarih, :aktif, :olcu)"),
                              {{QStringLiteral("model"), v.modelkod},
                               {QStringLiteral("unvan"), v.modelUnvan},
                               {QStringLiteral("resim"), v.resim[0]},
                               {QStringLiteral("cins"), v.cinskod},
                               {QStringLiteral("ok1"), v.ok[0]},
                               {QStringLiteral("ok2"), v.ok[1]},
                               {QStringLiteral("ok3"), v.ok[2]},
                               {QStringLiteral("ok4"), v.ok[3]},
                               {QStringLiteral("ok5"), v.ok[4]},
                               {QStringLiteral("tarih"), v.tarih},
                               {QStringLiteral("aktif"), v.aktif},
                               {QStringLiteral("olcu"), v.olcu_birimi}});
        eklendi = true;
    });
    // After a success the caller gets the full stored card. After a refusal it gets just the code
    // and title, enough to name the clash in a message.
    if (eklendi) {
        v = yeni;
    } else {
        v.stokkod = yeni.stokkod;
        v.unvan = yeni.unvan;
    }
    return eklendi;
}

void StokKartService::guncelle(const QString& eskiKod, StokKartVerisi& v)
{
    StokKartVerisi yeni = v;
    // Code and title are rebuilt from the attributes, so changing "42" to "44" turns "A7-Mavi-42"
    // into "A7-Mavi-44". The code that came in with v is not used.
    const QString parca = nitelikParcasi(v.nitelikveri);
    yeni.stokkod = v.modelkod + u'-' + parca;
    yeni.unvan = v.modelUnvan + u'-' + parca;
    m_dm.writeTransaction([&] {
        // Both tests apply to a new code only. A card with stock movements can still change its
        // prices or accounts, and an unchanged code would otherwise clash with its own row.
        if (yeni.stokkod != eskiKod) {
            if (m_dm.DbWrite
                    .scalar(QStringLiteral("select first 1 1 from sss_v_stokmiktar where stokkod = :kod"),
                            {{QStringLiteral("kod"), eskiKod}})
                    .isValid())
                throw Error(QStringLiteral("StokKod ile İşlemler Var! Kod Değiştirilemez!"));
            if (m_dm.DbWrite
                    .scalar(QStringLiteral("select first 1 1 from sss_kr_stokkart where stokkod = :kod"),
                            {{QStringLiteral("kod"), yeni.stokkod}})
                    .isValid())
                throw Error(QStringLiteral("%1 Kodlu Stok Kartı Zaten Var!").arg(yeni.stokkod));
        }
        QVariantMap m = kolonlar(yeni);
        m.insert(QStringLiteral("alternatifbarkod"), v.alternatifbarkod);
        m.insert(QStringLiteral("asortibarkod"), v.asortibarkod);
        // The SET list has to be built before eskikod joins the map; afterwards it would contain
        // an eskikod column. The two names are needed because stokkod is the new code in SET,
        // while the WHERE looks for the old one.
        const QString set = assignments(m);
        m.insert(QStringLiteral("eskikod"), eskiKod);
        const int n = m_dm.DbWrite.exec(QStringLiteral("update sss_kr_stokkart set %1 where stokkod = :eskikod").arg(set), m);
        // No row means that the card has been deleted or given another code since it was loaded.
        if (n != 1)
            throw Error(QStringLiteral("Stok kartı bulunamadı: ") + eskiKod);
    });
    // Handed back only after the transaction, so a failed change leaves the caller's record alone.
    v = yeni;
}

void StokKartService::sil(const QString& cinsKod, const QString& modelKod, const QString& stokKod, bool modeliSil)
{
    m_dm.writeTransaction([&] {
        // Tested again here because movements may have been entered while the user was answering
        // the questions.
        if (m_dm.DbWrite
                .scalar(QStringLiteral("select first 1 1 from sss_v_stokmiktar where stokkod = :kod"),
                        {{QStringLiteral("kod"), stokKod}})
                .isValid())
            throw Error(QStringLiteral("StokKod ile İşlemler Var!Silemezsiniz!"));
        m_dm.DbWrite.exec(QStringLiteral("delete from sss_kr_stokkart where cinskod = :cins and modelkod = :model and "
                                         "stokkod = :kod"),
                          {{QStringLiteral("cins"), cinsKod}, {QStringLiteral("model"), modelKod}, {QStringLiteral("kod"), stokKod}});
        // Runs after the delete, so any row found belongs to another card of the model.
        const bool digerleri =
            m_dm.DbWrite
                .scalar(QStringLiteral("select first 1 1 from sss_kr_stokkart where cinskod = :cins and modelkod = :model"),
                        {{QStringLiteral("cins"), cinsKod}, {QStringLiteral("model"), modelKod}})
                .isValid();
        // While other cards remain, the model stays whatever modeliSil says, and just this card's
        // own price rows go.
        if (digerleri) {
            m_dm.DbWrite.exec(QStringLiteral("delete from sss_pr_detfiyatliste where kod = :kod"), {{QStringLiteral("kod"), stokKod}});
            return;
        }
        // This was the model's last card. The model and its kiosk row go if the user agreed; the
        // price rows below go in either case, both for the model code and for codes that begin
        // with it and a dash.
        if (modeliSil) {
            m_dm.DbWrite.exec(QStringLiteral("delete from sss_kr_modelkart where cinskod = :cins and modelkod = :model"),
                              {{QStringLiteral("cins"), cinsKod}, {QStringLiteral("model"), modelKod}});
            m_dm.DbWrite.exec(QStringLiteral("delete from sss_kr_modelkioks where modelkod = :model"),
                              {{QStringLiteral("model"), modelKod}});
        }
        // STARTING WITH takes the code literally: "A7-" never matches A70
        m_dm.DbWrite.exec(QStringLiteral("delete from sss_pr_detfiyatliste where kod = :model or kod starting with :onek"),
                          {{QStringLiteral("model"), modelKod}, {QStringLiteral("onek"), modelKod + u'-'}});
    });
}

} // namespace talvo
