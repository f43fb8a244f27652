/*
 * Seeds one production order, lets worker processes race for its lines and checks the order
 * afterwards. The parent calls hazirla, then calistir, which leaves the timing to
 * saveload::runRounds, then sorunlar; isciMain is what each worker process runs. The processes
 * share no memory: they meet through the database, the order number kEmir and the reference built
 * by satir. The same turlar has to go to the three parent calls, because round t races for line t.
 */
#include "bench/UretimYaris.h"

#include "bench/SaveLoad.h"
#include "production/IstasyonHareketService.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <QThread>

#include <cmath>
#include <cstdio>

namespace talvo::uretimyaris {

namespace {

constexpr qint64 kEmir = 1;

// The order line stores this reference, the worker's movement carries it and the expected refusal
// text contains it, so the three must come from here.
QString satir(int tur)
{
    return UretimHatti::referans(u'U', kEmir, tur);
}

} // namespace

void hazirla(DbConnection& db, int turlar)
{
    db.startTransaction();
    db.exec(QStringLiteral("insert into sss_kr_cins (cinskod, unvan) values ('K', 'K')"));
    db.exec(QStringLiteral("insert into sss_kr_stokkart (stokkod, modelkod, unvan, cinskod) values ('S1', 'M', 'Stok', "
                           "'K')"));
    db.exec(QStringLiteral("insert into sss_kr_paketci (paketcikod, unvan, onay, aktif) values ('F1', 'Atölye', 0, "
                           "1)"));
    db.exec(QStringLiteral("insert into tek_hr_basuretimemri (uretimemrino, silindi, aciklama) values (:e, 0, '')"),
            {{QStringLiteral("e"), kEmir}});
    // bmiktar starts at 0, which leaves the whole kAcik of the line open.
    SqlQuery q = db.query(QStringLiteral("insert into tek_hr_deturetimemri (uretimemrino, sirano, modelkod, stokkod, "
                                         "miktar, bmiktar, kaynakhareketno) values (:e, :s, 'M', 'S1', :m, 0, :k)"));
    for (int t = 1; t <= turlar; ++t)
        q.bind(QStringLiteral("e"), kEmir)
            .bind(QStringLiteral("s"), t)
            .bind(QStringLiteral("m"), kAcik)
            .bind(QStringLiteral("k"), satir(t))
            .exec();
    db.commit();
}

Sonuc calistir(const QString& isciProgrami, const ConnectionParams& p, int isciler, int turlar, int araMs)
{
    Sonuc r;
    // The order of these words fixes the indexes read below. Index 2, "hata", is not copied
    // because runRounds already puts a worker with such a count into r.hatalar.
    const saveload::RoundsResult n = saveload::runRounds(
        isciProgrami, p, isciler, turlar, araMs,
        {QStringLiteral("alinan"), QStringLiteral("reddedilen"), QStringLiteral("hata"), QStringLiteral("denemeler")},
        QStringLiteral("hata"), r.hatalar);
    r.alinan = int(n.counts.at(0));
    r.reddedilen = int(n.counts.at(1));
    r.denemeler = n.counts.at(3);
    r.duvarMs = n.wallMs;
    return r;
}

QStringList sorunlar(DbConnection& db, int turlar)
{
    QStringList out;
    // Both subqueries find movement lines by the order line's reference and skip deleted
    // movements; a null silindi counts as not deleted.
    SqlQuery q = db.query(QStringLiteral(
        "select d.sirano, d.miktar, coalesce(d.bmiktar, 0), (select coalesce(sum(i.miktar), 0) from "
        "tek_hr_detistasyonhareket i join tek_hr_basistasyonhareket h on h.hareketno=i.hareketno where "
        "coalesce(h.silindi, 0)=0 and i.okaynakhareketno=d.kaynakhareketno), (select count(*) from "
        "tek_hr_detistasyonhareket i join tek_hr_basistasyonhareket h on h.hareketno=i.hareketno where "
        "coalesce(h.silindi, 0)=0 and i.okaynakhareketno=d.kaynakhareketno) from tek_hr_deturetimemri d where "
        "d.uretimemrino=:e order by d.sirano"));
    q.bind(QStringLiteral("e"), kEmir).exec();
    int satirlar = 0;
    while (q.next()) {
        ++satirlar;
        const int sira = q.value(0).toInt();
        const double miktar = q.value(1).toDouble(), bm = q.value(2).toDouble(), alinan = q.value(3).toDouble();
        const int hareketler = q.value(4).toInt();
        if (bm > miktar + UretimHatti::kPay)
            out << QStringLiteral("satır %1: %2 alınmış, satırda %3 var").arg(sira).arg(bm).arg(miktar);
        if (bm < -UretimHatti::kPay)
            out << QStringLiteral("satır %1: alınan %2, sıfırın altında").arg(sira).arg(bm);
        // Finds a lost update: two movements of 20 with bmiktar left at 20 differ by 20, though
        // the limits above hold.
        if (std::abs(bm - alinan) > UretimHatti::kPay)
            out << QStringLiteral("satır %1: bmiktar %2, hareketlerin aldığı %3").arg(sira).arg(bm).arg(alinan);
        // A round nobody won has bmiktar 0 and a sum of 0, so it passes the checks above and shows
        // up here.
        if (hareketler != 1)
            out << QStringLiteral("satır %1: %2 hareket aldı, beklenen 1").arg(sira).arg(hareketler);
    }
    if (satirlar != turlar)
        out << QStringLiteral("%1 satır, beklenen %2").arg(satirlar).arg(turlar);
    return out;
}

int isciMain(const QStringList& args)
{
    if (args.size() < 5) {
        std::fprintf(stderr, "kullanım: <veritabanı> <sunucu veya -> <tur sayısı> <başlangıç ms> <tur ms>\n");
        return 2;
    }
    const QString sunucu = args.at(1) == QLatin1String("-") ? QString() : args.at(1);
    const int turlar = args.at(2).toInt();
    const qint64 baslangic = args.at(3).toLongLong();
    const int ara = args.at(4).toInt();

    // Declared before dm, so it is destroyed after it and the settings file outlives the session.
    QTemporaryDir dir;
    TDm dm;
    int alinan = 0, reddedilen = 0, hata = 0;
    try {
        if (!saveload::openAsWorker(dm, dir, args.at(0), sunucu))
            return 3;
        dm.glbKullaniciAdi = QStringLiteral("yaris");
        IstasyonHareketService sv(dm, 132500, true);
        for (int t = 1; t <= turlar; ++t) {
            // Measured from the common start, so a slow save does not shift later rounds: with 500
            // ms rounds, round 3 begins at baslangic + 1000. A worker that is already late starts
            // at once.
            const qint64 bekle = baslangic + qint64(t - 1) * ara - QDateTime::currentMSecsSinceEpoch();
            if (bekle > 0)
                QThread::msleep(bekle);
            IstasyonHareketi h;
            h.cinsKod = QStringLiteral("K");
            h.istasyon = QStringLiteral("DIKIM");
            h.fasoncu = QStringLiteral("F1");
            h.pb = QStringLiteral("TL");
            h.tarih = h.planlananTarih = QDate::currentDate();
            h.saat = QTime(10, 0);
            IstasyonSatiri s;
            s.siraNo = 1;
            s.modelKod = QStringLiteral("M");
            s.stokKod = QStringLiteral("S1");
            // Takes the whole line, so one winner leaves 0; a smaller quantity could let two
            // workers win the same round.
            s.miktar = kAcik;
            s.birimFiyat = 1;
            s.pb = QStringLiteral("TL");
            s.oKaynak = satir(t);
            s.uId = kEmir;
            s.uSiraNo = t;
            h.satirlar << s;
            try {
                sv.kaydet(h, true);
                ++alinan;
            } catch (const UretimRed& e) {
                // the one refusal a loser may get: the line had nothing left
                if (e.message() == UretimHatti::kYetersiz.arg(satir(t), QStringLiteral("0"))) {
                    // The full text is compared, so a refusal that names another remainder falls
                    // through and counts as hata.
                    ++reddedilen;
                    continue;
                }
                if (++hata <= 3)
                    std::fprintf(stderr, "%s\n", qPrintable(e.message()));
            } catch (const Error& e) {
                if (++hata <= 3)
                    std::fprintf(stderr, "%s\n", qPrintable(failureText(QStringLiteral("Kayıt Tamamlanamadı!"), e)));
            }
        }
    } catch (const Error& e) {
        // Ends the worker without a summary line, which runRounds reports as an error.
        std::fprintf(stderr, "%s\n", qPrintable(e.className() + QStringLiteral(" ... ") + e.message()));
        return 1;
    }
    // The words must match the list in calistir, since runRounds finds the counts by them.
    std::printf("alinan %d reddedilen %d hata %d denemeler %lld\n", alinan, reddedilen, hata, dm.writeRetries());
    return 0;
}

} // namespace talvo::uretimyaris
