/*
 * Resolves a scanned text to stock, batch and model codes by reading the database. ReadBarcode
 * refuses to run without a data module, then follows the mode: Terminal hands over to TerminalOku
 * and ends there, while Talvo splits a 12-character text into numbers, tries the one line table
 * its first character picks, and falls back to the stock cards while stokkod is still empty.
 * Results go straight into the object's fields.
 */
#include "core/TalvoBarcode.h"

#include "core/Dm.h"
#include "platform/Errors.h"

namespace talvo {

namespace {

// Line tables by the barcode's first character; fixed names only reach the SQL.
struct SatirTablosu {
    QChar tur;
    const char* sql;
};
const SatirTablosu kSatirTablolari[] = {
    {u'1', "select modelkod, stokkod, partino from sss_hr_detpaketleme where paketlemeno = :no and sirano = :sira"},
    {u'2', "select modelkod, stokkod, partino from sss_hr_deturetimdenmalgiris where hareketno = :no and sirano = :sira"},
    {u'3', "select modelkod, stokkod, partino from sss_hr_detmalgiris where hareketno = :no and sirano = :sira"},
    {u'4', "select modelkod, stokkod, partino from tek_hr_detistasyonhareket where hareketno = :no and sirano = :sira"},
};

// Accepts the digits 0 to 9 only: toLongLong by itself would also take a sign or surrounding
// spaces. Empty text throws as well.
qint64 tamSayi(const QString& metin)
{
    bool ok = !metin.isEmpty();
    for (const QChar c : metin)
        ok = ok && c >= u'0' && c <= u'9';
    if (!ok)
        throw ConvertError::notInteger(metin);
    return metin.toLongLong();
}

} // namespace

TTalvoBarcode::TTalvoBarcode(TDm* dm, Kip kip) : m_dm(dm ? dm : Dm), m_kip(kip) {}

void TTalvoBarcode::TerminalOku()
{
    stokkod.clear();
    SqlQuery q =
        m_dm->DbBaglanti.query(QStringLiteral(" select stokkod,modelkod from sss_kr_stokkart where barkod=:barkod "));
    q.bind(QStringLiteral("barkod"), barkodno).exec();
    int adet = 0;
    QString sk, mk;
    // A second card raises adet to 2 and ends the loop, so reading stops at two rows and adet is 1
    // only for a single match.
    while (q.next() && ++adet < 2) {
        sk = q.str(QStringLiteral("stokkod"));
        mk = q.str(QStringLiteral("modelkod"));
    }
    // a barcode printed on two cards names none of them
    if (adet != 1)
        return;
    stokkod = sk;
    modelkod = mk;
}

void TTalvoBarcode::ReadBarcode()
{
    if (!m_dm)
        throw Error(QStringLiteral("Barkod okunamadı: açık şirket yok."));
    if (m_kip == Kip::Terminal) {
        TerminalOku();
        return;
    }
    if (barkodno.size() == 12) {
        // both parts convert before the kind is looked at: a malformed text looks up nothing
        const qint64 belgeNo = tamSayi(barkodno.mid(1, 7));
        const qint64 siraNo = tamSayi(barkodno.mid(8, 4));
        for (const SatirTablosu& t : kSatirTablolari) {
            if (t.tur != barkodno.at(0))
                continue;
            SqlQuery q = m_dm->DbBaglanti.query(QString::fromLatin1(t.sql));
            q.bind(QStringLiteral("no"), belgeNo).bind(QStringLiteral("sira"), siraNo).exec();
            if (q.next()) {
                stokkod = q.str(QStringLiteral("stokkod"));
                partino = q.str(QStringLiteral("partino"));
                modelkod = q.str(QStringLiteral("modelkod"));
            }
            break;
        }
    }
    if (!stokkod.isEmpty())
        return;
    // the last card the database returns wins when several carry the barcode
    SqlQuery q =
        m_dm->DbBaglanti.query(QStringLiteral("select stokkod, modelkod from sss_kr_stokkart where barkod = :barkod"));
    q.bind(QStringLiteral("barkod"), barkodno).exec();
    QString sk, mk;
    while (q.next()) {
        sk = q.str(QStringLiteral("stokkod"));
        mk = q.str(QStringLiteral("modelkod"));
    }
    // With no card found, both codes end up empty.
    stokkod = sk;
    modelkod = mk;
}

} // namespace talvo
