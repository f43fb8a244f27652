/*
 * Draws numbers from per-kind counters in sss_kr_cins and turns them into CODE128 or EAN-13
 * barcodes. A request first checks the configured type, then advances the counter by the whole
 * batch, and then builds each barcode and looks it up among the stored ones. Counter and lookups
 * go through the write connection, so the caller's transaction must already be open. A refusal is
 * thrown as BarkodHatasi, which calistir can turn into a message at the screen's edge.
 */
#include "products/BarkodNumaralama.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"

#include <QStringList>

namespace talvo {

namespace barkod {

bool calistir(const std::function<void()>& is)
{
    try {
        is();
        return true;
    } catch (const BarkodHatasi& e) {
        Dialogs::showMessage(e.message());
        return false;
    }
}

QString Code128BarkodOlustur(QChar tur, const QString& firma, int ayrac, qint64 numara)
{
    // With kind 9, company 123, separator 12 and number 123456 this gives 912312123456.
    return QString(tur) + TDm::SifirliYasla(firma, 3, u'R') + TDm::SifirliYasla(QString::number(ayrac), 2, u'R')
           + TDm::SifirliYasla(QString::number(numara), 6, u'R');
}

QString Ean13BarkodOlustur(const QString& onEk, const QString& firma, qint64 numara)
{
    const QString govde = TDm::SifirliYasla(onEk, 3, u'R') + TDm::SifirliYasla(firma, 5, u'R')
                          + TDm::SifirliYasla(QString::number(numara), 4, u'R');
    // The three widths add up to 12, the length EanKontrolHanesi insists on.
    return govde + QString::number(EanKontrolHanesi(govde));
}

// For 869123450001 the odd positions add up to 23 and the even ones to 16, so 16 * 3 + 23 = 71
// leaves 1 and the check digit is 9.
int EanKontrolHanesi(const QString& govde)
{
    if (govde.size() != 12)
        throw ConvertError(QStringLiteral("'%1' 12 haneli bir barkod gövdesi değil.").arg(govde));
    int tek = 0, cift = 0;
    for (int i = 0; i < 12; ++i) {
        const QChar c = govde.at(i);
        if (c < u'0' || c > u'9')
            throw ConvertError::notInteger(c);
        // positions counted from 1: the even ones weigh 3
        (i % 2 == 1 ? cift : tek) += c.unicode() - u'0';
    }
    const int kalan = (cift * 3 + tek) % 10;
    // A remainder of 0 needs its own case, because 10 - 0 would add two digits to the barcode.
    return kalan == 0 ? 0 : 10 - kalan;
}

} // namespace barkod

namespace {

using barkod::Tur;

// The name is spliced into the SQL text, as a column cannot be a bound parameter, so it must come
// from this fixed list.
const char* sayacKolonu(Tur t)
{
    switch (t) {
    case Tur::Stok: return "sonbarkod";
    case Tur::Asorti: return "sonasortibarkod";
    case Tur::Seri: return "sonseribarkod";
    case Tur::Kalite: return "sonkalitebarkod";
    }
    return "";
}

QString turAdi(Tur t)
{
    switch (t) {
    case Tur::Stok: return QStringLiteral("Stok");
    case Tur::Asorti: return QStringLiteral("Asorti");
    case Tur::Seri: return QStringLiteral("Seri");
    case Tur::Kalite: return QStringLiteral("Kalite");
    }
    return {};
}

// rdb$database has a single row, so the count is 1 when at least one of the tables holds the
// barcode and 0 otherwise.
const QString kKullanilan = QStringLiteral("select count(*) from rdb$database where "
                                          "exists (select 1 from sss_kr_stokkart where barkod = :b) "
                                          "or exists (select 1 from sss_kr_stokasorti where asortibarkod = :b) "
                                          "or exists (select 1 from sss_kr_seribarkod where barkod = :b)");

bool code128(const TDm& dm)
{
    return dm.glbBarkodTipi == QLatin1String("CODE128");
}

} // namespace

void BarkodNumaralama::tipKontrol() const
{
    if (m_dm.glbBarkodTipi != QLatin1String("CODE128") && m_dm.glbBarkodTipi != QLatin1String("EAN13"))
        throw BarkodHatasi(QStringLiteral("Barkod Tipi Tanımsız (%1)! Barkod Ayarlarından EAN13 veya CODE128 Seçiniz.")
                               .arg(m_dm.glbBarkodTipi));
}

QString BarkodNumaralama::olustur(Tur tur, int ayrac, qint64 no) const
{
    tipKontrol();
    // The limits are the largest values that fit the 6 and 4 digits the two forms keep for the
    // number.
    const qint64 enBuyuk = code128(m_dm) ? 999999 : 9999;
    if (no < 1 || no > enBuyuk)
        throw BarkodHatasi(QStringLiteral("%1 Barkod Numaraları Tükendi! (%2 > %3)").arg(turAdi(tur)).arg(no).arg(enBuyuk));
    if (code128(m_dm)) {
        // Indexed by the value of Tur, so the digits must stay in the order of the enum: stock 9,
        // assortment 6, serial 5, quality 2.
        static const char kHane[] = {'9', '6', '5', '2'};
        return barkod::Code128BarkodOlustur(QChar::fromLatin1(kHane[int(tur)]), m_dm.glbFirmaKodu, ayrac, no);
    }
    // In EAN-13 the separator is not used. The stock kind takes the country code and the others a
    // fixed prefix, which tells their barcodes apart when the company and number are the same.
    switch (tur) {
    case Tur::Stok: return barkod::Ean13BarkodOlustur(m_dm.glbUlkeKodu, m_dm.glbFirmaKodu, no);
    case Tur::Asorti: return barkod::Ean13BarkodOlustur(QStringLiteral("169"), m_dm.glbFirmaKodu, no);
    case Tur::Seri: return barkod::Ean13BarkodOlustur(QStringLiteral("569"), m_dm.glbFirmaKodu, no);
    case Tur::Kalite: return barkod::Ean13BarkodOlustur(QStringLiteral("269"), m_dm.glbFirmaKodu, no);
    }
    return {};
}

qint64 BarkodNumaralama::numaraAyir(Tur tur, const QString& cinsKod, int adet, int* ayrac)
{
    // the assortment and serial counters hold one past the last number handed out
    const int artis = adet + (tur == Tur::Asorti || tur == Tur::Seri ? 1 : 0);
    const QString kolon = QLatin1String(sayacKolonu(tur));
    // Adding and reading back in one statement leaves no gap in which another session could draw
    // the same numbers; a counter that is still null starts from 0.
    SqlQuery q = m_dm.DbWrite.query(QStringLiteral("update sss_kr_cins set %1 = coalesce(%1, 0) + :artis "
                                                   "where cinskod = :cins returning %1, barkodayrac")
                                        .arg(kolon));
    q.bindAll({{QStringLiteral("artis"), artis}, {QStringLiteral("cins"), cinsKod}}).exec();
    if (!q.next())
        throw BarkodHatasi(QStringLiteral("%1 Cinsi Bulunamadı!").arg(cinsKod));
    if (ayrac)
        *ayrac = q.value(1).toInt();
    // Stock at 10 with 3 wanted goes to 13 and gives 11, so 11 to 13 are used. Assortment at 11
    // with 3 wanted goes to 15 and gives 12, so 12 to 14 are used and 15 stays one past the last.
    return q.value(0).toLongLong() - artis + 1;
}

bool BarkodNumaralama::kullaniliyor(const QString& barkod)
{
    // Asked on the write connection, so rows written earlier in the same transaction count too.
    return m_dm.DbWrite.scalar(kKullanilan, {{QStringLiteral("b"), barkod}}).toInt() > 0;
}

QStringList BarkodNumaralama::yeniBarkodlar(Tur tur, const QString& cinsKod, int adet)
{
    tipKontrol();
    QStringList sonuc;
    // Nothing wanted means an empty list and an untouched counter.
    if (adet <= 0)
        return sonuc;
    int ayrac = 0;
    const qint64 ilk = numaraAyir(tur, cinsKod, adet, &ayrac);
    SqlQuery kullanilan = m_dm.DbWrite.query(kKullanilan);   // prepared once for a long run
    for (int i = 0; i < adet; ++i) {
        const QString b = olustur(tur, ayrac, ilk + i);
        kullanilan.bind(QStringLiteral("b"), b).exec();
        // The barcodes made so far in this run are not stored yet, so the query cannot find them
        // and the list itself is searched as well. One clash refuses the whole batch.
        if ((kullanilan.next() && kullanilan.value(0).toInt() > 0) || sonuc.contains(b))
            throw BarkodHatasi(QStringLiteral("%1 Barkodu Başka Bir Kayıtta Kullanılıyor!").arg(b));
        sonuc << b;
    }
    return sonuc;
}

QString BarkodNumaralama::yeniStokBarkodu(const QString& cinsKod)
{
    // The list cannot be empty here: one barcode was asked for, and a failure throws before the
    // return.
    return yeniBarkodlar(Tur::Stok, cinsKod, 1).constFirst();
}

} // namespace talvo
