#include "invoicing/FaturaNoAktarimi.h"

#include "core/Dm.h"
#include "platform/Errors.h"

#include <QStringList>

namespace talvo {

QString ilkKelimeyiDegistir(const QString& aciklama, const QString& yeni)
{
    if (aciklama.isEmpty())
        return aciklama;
    const qsizetype bosluk = aciklama.indexOf(u' ');
    const QString kelime = bosluk < 0 ? aciklama : aciklama.left(bosluk);
    if (kelime.isEmpty())
        return aciklama;
    QString s = aciklama;
    return s.replace(kelime, yeni, Qt::CaseInsensitive);
}

QList<qint64> numaraListesi(const QString& liste)
{
    QList<qint64> r;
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
    const QList<qint64> hareketler = numaraListesi(cariHareketNolar);
    const QList<qint64> fisler = numaraListesi(mahsupFisNolar);
    dm.writeTransaction([&] {
        // each row keeps its own text; only its first word becomes the number
        const auto yaz = [&](const QString& tablo, const QString& kosul, const QVariantMap& b) {
            SqlQuery q = dm.DbWrite.query(QStringLiteral("select id, aciklama from %1 where %2").arg(tablo, kosul));
            q.bindAll(b).exec();
            QList<std::pair<qint64, QString>> satirlar;
            while (q.next())
                satirlar.append({q.value(0).toLongLong(), q.str(QStringLiteral("aciklama"))});
            for (const auto& [id, aciklama] : satirlar) {
                const QString yeni = ilkKelimeyiDegistir(aciklama, faturaNo);
                if (yeni != aciklama)
                    dm.DbWrite.exec(QStringLiteral("update %1 set aciklama = :a where id = :i").arg(tablo),
                                    {{QStringLiteral("a"), yeni}, {QStringLiteral("i"), id}});
            }
        };
        for (qint64 h : hareketler)
            yaz(QStringLiteral("om_hr_carihareket"), QStringLiteral("carino = :c and hareketno = :h"),
                {{QStringLiteral("c"), cariNo}, {QStringLiteral("h"), h}});
        for (qint64 f : fisler)
            yaz(QStringLiteral("om_hr_detfis"), QStringLiteral("hareketno = :h"), {{QStringLiteral("h"), f}});
    });
}

} // namespace talvo
