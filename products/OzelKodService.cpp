/*
 * Stores the special codes of a kind in two tables: one row with the count and five headings, and
 * a list of values per code number. Both saves validate first, then delete and insert in one
 * transaction, so a failure keeps the earlier data. The number 5 is fixed by the ok1..ok5 columns,
 * the array size and the range checks, which have to change together.
 */
#include "products/OzelKodService.h"

#include "core/Dm.h"
#include "platform/MemTable.h"
#include "products/NitelikOrtak.h"

#include <QSet>

namespace talvo {

using namespace nitelik;

namespace {

// Guards the write of values: 1 and 5 pass, 0 and 6 throw.
void oknoKontrol(int okno)
{
    if (okno < 1 || okno > 5)
        throw Error(QStringLiteral("Özel kod numarası 1 ile 5 arasında olmalıdır: %1").arg(okno));
}

} // namespace

OzelKodService::Basliklar OzelKodService::oku(const QString& cinskod)
{
    Basliklar b;
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select oksayisi, ok1, ok2, ok3, ok4, ok5 from ozel_kod where cinskod = :cins"));
    q.bind(QStringLiteral("cins"), cinskod).exec();
    // A kind without a row is no error: the caller gets count 0 and five empty headings.
    if (!q.next())
        return b;
    // The stored count is forced into 0..5, so callers can use it as a bound on ok: 7 becomes 5,
    // -2 becomes 0, and a null reads as 0.
    b.oksayisi = std::clamp(q.value(0).toInt(), 0, 5);
    // Column 0 is the count, so heading i sits in column i + 1. All five are read whatever the
    // count says.
    for (int i = 0; i < 5; ++i)
        b.ok[i] = q.value(i + 1).toString();
    return b;
}

// Unlike oku, which clamps, a count outside 0..5 is refused here. The blank test works on a
// trimmed copy; the code itself is stored as passed.
void OzelKodService::kaydet(const QString& cinskod, int oksayisi, const std::array<QString, 5>& basliklar)
{
    if (cinskod.trimmed().isEmpty())
        throw Error(QStringLiteral("Cins Seçiniz!"));
    if (oksayisi < 0 || oksayisi > 5)
        throw Error(QStringLiteral("Özel kod sayısı 0 ile 5 arasında olmalıdır: %1").arg(oksayisi));
    m_dm.writeTransaction([&] {
        m_dm.DbWrite.exec(QStringLiteral("delete from ozel_kod where cinskod = :cins"),
                          {{QStringLiteral("cins"), cinskod}});
        m_dm.DbWrite.exec(QStringLiteral("insert into ozel_kod (cinskod, oksayisi, ok1, ok2, ok3, ok4, ok5) "
                                         "values (:cins, :sayi, :ok1, :ok2, :ok3, :ok4, :ok5)"),
                          {{QStringLiteral("cins"), cinskod},
                           {QStringLiteral("sayi"), oksayisi},
                           {QStringLiteral("ok1"), basliklar[0]},
                           {QStringLiteral("ok2"), basliklar[1]},
                           {QStringLiteral("ok3"), basliklar[2]},
                           {QStringLiteral("ok4"), basliklar[3]},
                           {QStringLiteral("ok5"), basliklar[4]}});
    });
}

void OzelKodService::degerleriOku(const QString& cinskod, int okno, MemTable& mt)
{
    alanlariKur(mt, {{QStringLiteral("Deger"), QMetaType::QString}});
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral("select deger from sss_pr_ozelkod where cinskod = :cins and okno = :okno"));
    q.bind(QStringLiteral("cins"), cinskod).bind(QStringLiteral("okno"), okno).exec();
    satirlariEkle(mt, q);
}

// Returns the message for the first repeated value instead of throwing, so a form can show it and
// stay open; degerleriKaydet turns the same message into an Error. Empty rows are passed over.
QString OzelKodService::degerKontrol(const MemTable& mt)
{
    QSet<QString> goruldu;
    for (int r = 0; r < mt.rowCount(); ++r) {
        const QString d = metin(mt, r, QStringLiteral("Deger"));
        if (d.isEmpty())
            continue;
        if (goruldu.contains(d))
            return QStringLiteral("\"%1\" değeri listede birden fazla!").arg(d);
        goruldu.insert(d);
    }
    return {};
}

void OzelKodService::degerleriKaydet(const QString& cinskod, int okno, const MemTable& mt)
{
    oknoKontrol(okno);
    const QString hata = degerKontrol(mt);
    if (!hata.isEmpty())
        throw Error(hata);
    m_dm.writeTransaction([&] {
        // The key serves the delete as it is; each insert adds its value to a copy, so the key map
        // stays unchanged from row to row.
        const QVariantMap anahtar{{QStringLiteral("cins"), cinskod}, {QStringLiteral("okno"), okno}};
        m_dm.DbWrite.exec(QStringLiteral("delete from sss_pr_ozelkod where cinskod = :cins and okno = :okno"), anahtar);
        for (int r = 0; r < mt.rowCount(); ++r) {
            const QString d = metin(mt, r, QStringLiteral("Deger"));
            if (d.isEmpty())
                continue;
            QVariantMap b = anahtar;
            b.insert(QStringLiteral("deger"), d);
            m_dm.DbWrite.exec(
                QStringLiteral("insert into sss_pr_ozelkod (okno, deger, cinskod) values (:okno, :deger, :cins)"), b);
        }
    });
}

} // namespace talvo
