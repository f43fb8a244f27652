/*
 * Keeps barcode templates in sss_kr_asortibarkod and their size lines in sss_kr_asortibarkodveri,
 * exchanging both with the caller through in-memory tables. Lists are read through DbBaglanti,
 * while inserts, updates and deletes go through DbWrite inside writeTransaction. Both save methods
 * first walk the whole table and gather checked rows into a list, so a row refused there throws
 * before any transaction starts. The template list is saved by difference against the Eski columns
 * filled at load; the size lines of a template are replaced as a set.
 */
#include "products/AsortiKalipService.h"

#include "core/Dm.h"
#include "platform/MemTable.h"
#include "platform/SqlStatement.h"
#include "products/BarkodNumaralama.h"
#include "products/NitelikOrtak.h"

#include <QSet>

namespace talvo {

using nitelik::metin;

namespace {

const QString kKod = QStringLiteral("KalipKod");
const QString kUnvan = QStringLiteral("Unvan");
// The Eski pair keeps the values as they were loaded. listeKaydet takes an empty EskiKod as the
// mark of a new row and compares EskiUnvan to find renamed ones, so the pair must not follow the
// user's edits.
const QString kEskiKod = QStringLiteral("EskiKod");
const QString kEskiUnvan = QStringLiteral("EskiUnvan");

void uzunlukKontrol(const QString& deger, int en, const QString& alan)
{
    // QString::size counts UTF-16 units. A value of exactly en units passes: with en = 10, ten are
    // accepted and eleven throw.
    if (deger.size() > en)
        throw BarkodHatasi(QStringLiteral("%1 En Fazla %2 Karakter Olabilir! (%3)").arg(alan).arg(en).arg(deger));
}

} // namespace

void AsortiKalipService::listeAlanlari(MemTable& mt)
{
    nitelik::alanlariKur(mt, {{kKod, QMetaType::QString},
                              {kUnvan, QMetaType::QString},
                              {kEskiKod, QMetaType::QString},
                              {kEskiUnvan, QMetaType::QString}});
}

void AsortiKalipService::listeOku(MemTable& mt)
{
    listeAlanlari(mt);
    // Code and name are selected twice so that a freshly loaded row has Eski values equal to its
    // editable ones and counts as unchanged. The column order follows listeAlanlari.
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select kalipkod, unvan, kalipkod, unvan from sss_kr_asortibarkod order by 1"));
    q.exec();
    nitelik::satirlariEkle(mt, q);
}

int AsortiKalipService::listeKaydet(const MemTable& mt)
{
    struct Satir {
        QString kod, unvan, eskiKod;
    };
    QList<Satir> yazilacak;
    QSet<QString> kodlar;
    for (int r = 0; r < mt.rowCount(); ++r) {
        const Satir s{metin(mt, r, kKod), metin(mt, r, kUnvan), metin(mt, r, kEskiKod)};
        if (s.kod.isEmpty() && s.unvan.isEmpty() && s.eskiKod.isEmpty())
            continue;   // an appended row left blank
        // Reached when a name or an old code is present without a code, so clearing the code of a
        // stored row is refused here and does not delete it.
        if (s.kod.isEmpty())
            throw BarkodHatasi(QStringLiteral("Kalıp Kodu Boş Olamaz!"));
        uzunlukKontrol(s.kod, 10, QStringLiteral("Kalıp Kodu"));
        uzunlukKontrol(s.unvan, 50, QStringLiteral("Ünvan"));
        // The code is the key of the update below and of the size lines. A changed one would be
        // written as a second template, leaving the old one and its lines in place.
        if (!s.eskiKod.isEmpty() && s.kod != s.eskiKod)
            throw BarkodHatasi(QStringLiteral("Kayıtlı Kalıbın Kodu Değiştirilemez! (%1)").arg(s.eskiKod));
        // Compared in upper case, so "ab1" and "AB1" clash. Unchanged rows enter the set too,
        // which catches a new row that repeats a loaded one.
        if (kodlar.contains(s.kod.toUpper()))
            throw BarkodHatasi(QStringLiteral("%1 Kalıp Kodu Birden Fazla Satırda Var!").arg(s.kod));
        kodlar.insert(s.kod.toUpper());
        // The code of a stored row is known to be equal by now, so only the name can differ.
        // Untouched rows are left out and keep their stored date, time and user.
        if (s.eskiKod.isEmpty() || s.unvan != metin(mt, r, kEskiUnvan))
            yazilacak << s;
    }
    // Nothing new or renamed means no transaction is opened at all.
    if (yazilacak.isEmpty())
        return 0;
    m_dm.writeTransaction([&] {
        for (const Satir& s : yazilacak) {
            const QVariantMap p{{QStringLiteral("kod"), s.kod},
                                {QStringLiteral("unvan"), s.unvan},
                                {QStringLiteral("tarih"), TDm::GetSqlDate()},
                                {QStringLiteral("saat"), TDm::GetSqlTime()},
                                {QStringLiteral("kullanici"), m_dm.glbKullaniciAdi}};
            // New rows are plainly inserted after a look at the table, because the set above knows
            // only the codes in the grid and not one that was added elsewhere since loading. The
            // check runs on the write connection, in the same transaction as the insert.
            if (s.eskiKod.isEmpty()) {
                // codes are told apart without letter case, as the lists show them
                if (m_dm.DbWrite
                        .scalar(QStringLiteral("select count(*) from sss_kr_asortibarkod where upper(kalipkod) = upper(:kod)"),
                                {{QStringLiteral("kod"), s.kod}})
                        .toInt()
                    > 0)
                    throw BarkodHatasi(QStringLiteral("%1 Kalıp Kodu Zaten Tanımlı!").arg(s.kod));
                m_dm.DbWrite.exec(QStringLiteral("insert into sss_kr_asortibarkod (kalipkod, unvan, systarih, syssaat, "
                                                 "syskullanici) values (:kod, :unvan, :tarih, :saat, :kullanici)"),
                                  p);
            } else {
                // a template deleted elsewhere meanwhile comes back with the name the user typed
                m_dm.DbWrite.exec(QStringLiteral("update or insert into sss_kr_asortibarkod (kalipkod, unvan, systarih, "
                                                 "syssaat, syskullanici) values (:kod, :unvan, :tarih, :saat, :kullanici) "
                                                 "matching (kalipkod)"),
                                  p);
            }
        }
    });
    return static_cast<int>(yazilacak.size());
}

void AsortiKalipService::kalipSil(const QString& kalipKod)
{
    m_dm.writeTransaction([&] {
        const QVariantMap p{{QStringLiteral("kod"), kalipKod}};
        // Lines go first, so at no step do lines remain whose template is already gone.
        m_dm.DbWrite.exec(QStringLiteral("delete from sss_kr_asortibarkodveri where kalipkod = :kod"), p);
        m_dm.DbWrite.exec(QStringLiteral("delete from sss_kr_asortibarkod where kalipkod = :kod"), p);
    });
}

void AsortiKalipService::satirAlanlari(MemTable& mt)
{
    nitelik::alanlariKur(mt, {{kKod, QMetaType::QString},
                              {QStringLiteral("Sira"), QMetaType::Int},
                              {QStringLiteral("Beden"), QMetaType::QString},
                              {QStringLiteral("Adet"), QMetaType::Int}});
}

void AsortiKalipService::satirlariOku(const QString& kalipKod, MemTable& mt)
{
    satirAlanlari(mt);
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select kalipkod, sira, beden, adet from sss_kr_asortibarkodveri where kalipkod = :kod order by sira"));
    q.bindAll({{QStringLiteral("kod"), kalipKod}}).exec();
    nitelik::satirlariEkle(mt, q);
}

bool AsortiKalipService::satirlariKaydet(const QString& kalipKod, const MemTable& mt)
{
    struct Satir {
        int sira;
        QString beden;
        int adet;
    };
    QList<Satir> satirlar;
    for (int r = 0; r < mt.rowCount(); ++r) {
        const QString beden = metin(mt, r, QStringLiteral("Beden"));
        // A row is blank only when all three cells are empty. One with just a count or a position
        // goes on to the size check and is refused.
        const bool bos = beden.isEmpty() && metin(mt, r, QStringLiteral("Adet")).isEmpty()
                         && metin(mt, r, QStringLiteral("Sira")).isEmpty();
        if (bos)
            continue;
        // The number shown is the one-based grid row, with skipped blank rows counted, so the user
        // can find it.
        if (beden.isEmpty())
            throw BarkodHatasi(QStringLiteral("Beden Boş Olamaz! (%1. satır)").arg(r + 1));
        uzunlukKontrol(beden, 10, QStringLiteral("Beden"));
        const int adet = nitelik::tamSayi(mt, r, QStringLiteral("Adet"));
        if (adet < 0)
            throw BarkodHatasi(QStringLiteral("Adet Eksi Olamaz! (%1)").arg(beden));
        // The default position counts the lines kept so far, not the grid rows: for S, a blank row
        // and M without positions, S gets 1 and M gets 2.
        satirlar << Satir{nitelik::tamSayi(mt, r, QStringLiteral("Sira"), static_cast<int>(satirlar.size()) + 1), beden, adet};
    }
    if (satirlar.isEmpty())
        return false;   // an emptied grid keeps the stored lines
    m_dm.writeTransaction([&] {
        // Old lines are removed in the same transaction that writes the new ones, so sizes dropped
        // from the grid disappear from the table as well.
        m_dm.DbWrite.exec(QStringLiteral("delete from sss_kr_asortibarkodveri where kalipkod = :kod"),
                          {{QStringLiteral("kod"), kalipKod}});
        for (const Satir& s : satirlar)
            m_dm.DbWrite.exec(QStringLiteral("insert into sss_kr_asortibarkodveri (kalipkod, sira, beden, adet) "
                                             "values (:kod, :sira, :beden, :adet)"),
                              {{QStringLiteral("kod"), kalipKod},
                               {QStringLiteral("sira"), s.sira},
                               {QStringLiteral("beden"), s.beden},
                               {QStringLiteral("adet"), s.adet}});
    });
    return true;
}

int AsortiKalipService::adetToplami(const QString& kalipKod)
{
    // The coalesce turns the null sum of a template without lines into 0.
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("select coalesce(sum(adet), 0) from sss_kr_asortibarkodveri where kalipkod = :kod"),
                {{QStringLiteral("kod"), kalipKod}})
        .toInt();
}

QStringList AsortiKalipService::kalipKodlari()
{
    return firstColumn(m_dm.DbBaglanti, QStringLiteral("select distinct kalipkod from sss_kr_asortibarkod order by kalipkod"));
}

} // namespace talvo
