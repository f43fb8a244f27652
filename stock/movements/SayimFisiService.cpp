/*
 * Decides when a count slip is locked, lists the slips that may be merged and carries out the
 * merge. A slip is open while its link is null, blank or '0', and this rule exists both as code
 * and as an SQL condition. The list is only an offer: birlestir tests the same conditions again
 * inside its transaction, because slips may have changed since they were listed.
 */
#include "stock/movements/SayimFisiService.h"

#include "core/Dm.h"
#include "platform/Database.h"

namespace talvo {

const StokBelgeTuru& sayimFisiTuru()
{
    // Looked up once, on the first call, and kept for the life of the program.
    static const StokBelgeTuru* t = stokBelgeTuruSinif(QStringLiteral("TFrmSayimFisi"));
    return *t;
}

// "", "0" and " 0 " mean open; any other text, such as "125", means locked.
bool sayimKilitli(const QString& link)
{
    const QString l = link.trimmed();
    return !l.isEmpty() && l != QLatin1String("0");
}

// SQL twin of sayimKilitli; change both together. The column has no table alias, so the joined
// query in birlestirilecekler spells out its own copy with b.
QString sayimAcikKosulu()
{
    return QStringLiteral("coalesce(trim(link_sayimfarkfisno), '') in ('', '0')");
}

QString SayimFisiService::link(qint64 hareketNo)
{
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("Select link_sayimfarkfisno From sss_hr_bassayimfisi Where hareketno=:h"),
                {{QStringLiteral("h"), hareketNo}})
        .toString()
        .trimmed();
}

QList<SayimSecimSatiri> SayimFisiService::birlestirilecekler(const QString& depoKod, qint64 tutulan)
{
    // The inner join leaves out slips that have no lines. The order by number is also the order in
    // which ticked slips are merged.
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("Select b.hareketno, b.depokod, b.aciklama, b.tarih, Sum(d.miktar) From sss_hr_bassayimfisi b "
                       "Join sss_hr_detsayimfisi d On d.hareketno = b.hareketno "
                       "Where b.silindi=0 and b.depokod=:depo and b.hareketno<>:h and %1 "
                       "Group By b.hareketno, b.depokod, b.aciklama, b.tarih Order By b.hareketno")
            .arg(QStringLiteral("coalesce(trim(b.link_sayimfarkfisno), '') in ('', '0')")));
    q.bind(QStringLiteral("depo"), depoKod.trimmed()).bind(QStringLiteral("h"), tutulan).exec();
    QList<SayimSecimSatiri> out;
    while (q.next()) {
        SayimSecimSatiri s;
        s.hareketNo = q.value(0).toLongLong();
        s.depoKod = q.value(1).toString().trimmed();
        s.aciklama = q.value(2).toString();
        s.tarih = q.value(3).toDate();
        s.topMiktar = q.value(4).toDouble();
        out << s;
    }
    return out;
}

void SayimFisiService::birlestir(qint64 tutulan, const QList<qint64>& secilenler)
{
    if (secilenler.isEmpty())
        return;
    m_dm.writeTransaction([&] {
        // Taken once, so all slips removed by one merge are logged with the same date and time.
        const QDate bugun = TDm::GetSqlDate();
        const QTime simdi = TDm::GetSqlTime();
        // claims: a slip built, deleted or merged meanwhile stops the whole merge; the change
        // number moves on, so a copy of the kept or a merged slip opened elsewhere is stale
        const QString claim = QStringLiteral("Update sss_hr_bassayimfisi Set degisiklikno=degisiklikno+1 Where "
                                             "hareketno=:h and silindi=0 and %1%2")
                                  .arg(sayimAcikKosulu());
        // The update returns its row count: anything but 1 means the kept slip is gone, deleted or
        // locked. This call fills the second placeholder with nothing; the merged slips add a
        // warehouse test there.
        if (m_dm.DbWrite.exec(claim.arg(QString()), {{QStringLiteral("h"), tutulan}}) != 1)
            throw StokRed(kSayimKilitMesaji);
        // The warehouse comes from the stored kept slip, not from the caller, and the merged slips
        // must match it.
        const QString depo = m_dm.DbWrite
                                 .scalar(QStringLiteral("Select depokod From sss_hr_bassayimfisi Where hareketno=:h"),
                                         {{QStringLiteral("h"), tutulan}})
                                 .toString();
        const QString enBuyuk = QStringLiteral("Select coalesce(max(sirano), 0) From sss_hr_detsayimfisi Where hareketno=:h");
        qint64 ofset = m_dm.DbWrite.scalar(enBuyuk, {{QStringLiteral("h"), tutulan}}).toLongLong();
        for (const qint64 no : secilenler) {
            // The kept slip itself is refused. A number listed twice fails as well, since its
            // header is already deleted on the second pass.
            if (no == tutulan ||
                m_dm.DbWrite.exec(claim.arg(QStringLiteral(" and depokod=:depo")),
                                  {{QStringLiteral("h"), no}, {QStringLiteral("depo"), depo}}) != 1)
                throw StokRed(kSayimKilitMesaji);
            // Must be read before the lines move; afterwards none are left under this number and
            // the result would be 0.
            const qint64 d = m_dm.DbWrite.scalar(enBuyuk, {{QStringLiteral("h"), no}}).toLongLong();
            m_dm.DbWrite.exec(QStringLiteral("Update sss_hr_detsayimfisi Set hareketno=:hareketno, sirano=sirano+:sirano "
                                             "Where hareketno=:kaynakhareketno"),
                              {{QStringLiteral("hareketno"), tutulan},
                               {QStringLiteral("sirano"), ofset + 1},
                               {QStringLiteral("kaynakhareketno"), no}});
            m_dm.SilinenKayitlar(QStringLiteral("SSS_HR_BASSAYIMFISI"), m_dm.glbKullaniciAdi, no, bugun, simdi);
            // The header goes last, when its lines already belong to the kept slip and the removal
            // is logged.
            m_dm.DbWrite.exec(QStringLiteral("Delete From sss_hr_bassayimfisi Where hareketno=:h"),
                              {{QStringLiteral("h"), no}});
            ofset += d;
        }
    });
}

} // namespace talvo
