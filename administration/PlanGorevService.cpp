/*
 * Lists, calculates and stores a person's planned debits and credits. planlar reads the headers in
 * om_hr_basplangorev; kaydet writes one header there and its lines to om_hr_detplangorev, joined
 * by the same hareketno. satirlar touches no table: the entry form shows its result for editing
 * and hands the edited lines back to kaydet. Lists are read through DbBaglanti, while inserts go
 * through DbWrite inside writeTransaction.
 */
#include "administration/PlanGorevService.h"

#include "core/Dm.h"
#include "products/TanimKartOrtak.h"

namespace talvo {

const QString PlanGorevService::kSatirYok = QStringLiteral("Taksit satırı olmayan plan kaydedilemez.");

// The date is moved on by BirAyArtir first, and taksitPlani does the split from there. For
// example, 100.00 over 3 lines gives 33.33, 33.33 and 33.34.
QList<Taksit> PlanGorevService::satirlar(const QDate& tarih, int adet, double toplam)
{
    return taksitPlani(TDm::BirAyArtir(tarih), adet, toplam);
}

std::vector<PlanGorevOzeti> PlanGorevService::planlar(int personelId, const QString& tip)
{
    std::vector<PlanGorevOzeti> out;
    // A comparison with null is not true in SQL, so a plan stored without an end date is not
    // listed.
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select hareketno, tarih, parabirimi, tutar, vade, tip, bitistarih from om_hr_basplangorev "
                       "where personelid=:p and tip=:t and bitistarih>=:bugun order by hareketno"));
    q.bind(QStringLiteral("p"), personelId)
        .bind(QStringLiteral("t"), tip)
        .bind(QStringLiteral("bugun"), TDm::GetSqlDate())
        .exec();
    while (q.next()) {
        PlanGorevOzeti o;
        o.HareketNo = q.value(QStringLiteral("hareketno")).toLongLong();
        o.Tarih = q.value(QStringLiteral("tarih")).toDate();
        o.Pb = q.str(QStringLiteral("parabirimi"));
        o.Tutar = q.value(QStringLiteral("tutar")).toDouble();
        o.Taksit = q.value(QStringLiteral("vade")).toInt();
        o.Tip = q.str(QStringLiteral("tip"));
        o.BitisTarih = q.value(QStringLiteral("bitistarih")).toDate();
        out.push_back(o);
    }
    return out;
}

qint64 PlanGorevService::kaydet(const PlanGorevKaydi& p)
{
    // Checked before the transaction, so a refused plan draws no number. The second argument is
    // the object name of the entry form's grid.
    if (p.satirlar.isEmpty())
        throw TanimRet(kSatirYok, QStringLiteral("KKTaksit"));
    qint64 no = 0;
    m_dm.writeTransaction([&] {
        no = m_dm.HareketNoAl(QStringLiteral("PlanGorev"));
        SqlQuery satir = m_dm.DbWrite.query(QStringLiteral(
            "insert into om_hr_detplangorev (hareketno, taksitno, tutar, vade) values (:no, :taksitno, :tutar, :vade)"));
        for (const Taksit& t : p.satirlar) {
            // The check runs line by line inside the transaction, and the message carries taksitNo
            // so the user can find the row.
            if (!t.vade.isValid())
                throw Error(QStringLiteral("Taksit %1: vade geçerli bir tarih değil.").arg(t.taksitNo),
                            QStringLiteral("EConvertError"));
            satir.bind(QStringLiteral("no"), no)
                .bind(QStringLiteral("taksitno"), t.taksitNo)
                .bind(QStringLiteral("tutar"), t.tutar)
                .bind(QStringLiteral("vade"), t.vade)
                .exec();
        }
        // Here vade holds the number of instalments, whereas in om_hr_detplangorev it is a due
        // date. The :tarih parameter fills both tarih and sysdate.
        m_dm.DbWrite.exec(
            QStringLiteral("insert into om_hr_basplangorev (hareketno, personelid, tarih, vade, tutar, sysuser, sysdate, "
                           "systime, tip, bitistarih, parabirimi) values (:no, :p, :tarih, :vade, :tutar, :u, :tarih, "
                           ":saat, :tip, :bitis, :pb)"),
            {{QStringLiteral("no"), no},
             {QStringLiteral("p"), p.personelId},
             {QStringLiteral("tarih"), TDm::GetSqlDate()},
             {QStringLiteral("vade"), p.adet},
             {QStringLiteral("tutar"), p.toplam},
             {QStringLiteral("u"), m_dm.glbKullaniciAdi},
             {QStringLiteral("saat"), TDm::GetSqlTime()},
             {QStringLiteral("tip"), p.tip},
             {QStringLiteral("bitis"), p.bitisTarih.isValid() ? QVariant(p.bitisTarih) : QVariant(QMetaType(QMetaType::QDate))},
             {QStringLiteral("pb"), p.paraBirimi}});
    });
    return no;
}

} // namespace talvo
