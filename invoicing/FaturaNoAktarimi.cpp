/*
 * Puts an invoice number in place of the first word of stored descriptions. faturaNoAktar parses
 * both number lists, then passes them to aciklamalariYaz with a callback that builds each row's
 * new text from its old one.
 */
#include "invoicing/FaturaNoAktarimi.h"

#include "core/Dm.h"
#include "core/MuhasebeKaydi.h"
#include "platform/Errors.h"

#include <QStringList>

namespace talvo {

QString ilkKelimeyiDegistir(const QString& aciklama, const QString& yeni)
{
    if (aciklama.isEmpty())
        return aciklama;
    const qsizetype bosluk = aciklama.indexOf(u' ');
    const QString kelime = bosluk < 0 ? aciklama : aciklama.left(bosluk);
    // A leading blank makes the first word empty, and replacing an empty text would insert the
    // number around each character.
    if (kelime.isEmpty())
        return aciklama;
    QString s = aciklama;
    return s.replace(kelime, yeni, Qt::CaseInsensitive);
}

QList<qint64> numaraListesi(const QString& liste)
{
    QList<qint64> r;
    // Skipping empty parts lets the trailing comma of "15,16," pass; a part of blanks alone still
    // throws.
    for (const QString& p : liste.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 n = p.trimmed().toLongLong(&ok);
        if (!ok)
            throw ConvertError::notInteger(p.trimmed());
        r << n;
    }
    return r;
}

void faturaNoAktar(TDm& dm, const QString& faturaNo, const QString& cariNo, const QString& cariHareketNolar,
                   const QString& mahsupFisNolar)
{
    // Both lists are parsed before the transaction opens, so a bad element stops the call with no
    // write begun.
    const QList<qint64> hareketler = numaraListesi(cariHareketNolar);
    const QList<qint64> fisler = numaraListesi(mahsupFisNolar);
    // each row keeps its own text; only its first word becomes the number
    dm.writeTransaction([&] {
        aciklamalariYaz(dm, cariNo, hareketler, fisler,
                        [&](const QString& aciklama) { return ilkKelimeyiDegistir(aciklama, faturaNo); });
    });
}

} // namespace talvo
