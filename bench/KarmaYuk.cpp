/*
 * Puts a mixed load of closed sales, cash receipts, transfers and station slips on one company
 * from several processes, then checks that the books add up. hazirla writes the cards and a
 * production order per worker, calistir starts the processes and follows their output, and
 * sorunlar compares the tables with the number of saves reported. isciMain is the body of each
 * process; its "ok", "red" and "bitti" lines are what calistir parses. The checks count whole
 * tables, so the three must run in that order, once, on a company without earlier documents.
 */
#include "bench/KarmaYuk.h"

#include "bench/SaveLoad.h"
#include "core/tests/HesapPlaniOrtami.h"
#include "finance/KasaBelgesi.h"
#include "production/IstasyonHareketService.h"
#include "production/UretimHatti.h"
#include "sales/SatisKayit.h"
#include "stock/movements/Nakil.h"
#include "stock/movements/StokBelgesi.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace talvo::karmayuk {

namespace {

// The account number of the customer card that hazirla writes with kartno 00001. The balance check
// in sorunlar reads the same account.
const QString kCari = QStringLiteral("M00001");
// Closed sales and cash receipts both go to this cash account.
const QString kKasa = QStringLiteral("100.01.00001");
constexpr double kTahsil = 100;   // every cash receipt collects this from the customer

// Production order of worker `isci`: its own lines, so that workers never take from the same.
qint64 emirNo(int isci)
{
    // Worker 0 takes from order 100, worker 3 from order 103. hazirla writes the orders for
    // workers 0 to isciler - 1, so it must be given at least as many workers as calistir starts.
    return 100 + isci;
}

// Wraps at ten, so 13 gives S3: hazirla writes only the cards S0 to S9. The index must not be
// negative, as the remainder would be negative too and name no card.
QString stokKodu(int i)
{
    return QStringLiteral("S%1").arg(i % 10);
}

qint64 sayi(DbConnection& db, const QString& sql)
{
    return db.scalar(sql).toLongLong();
}

double tutar(DbConnection& db, const QString& sql)
{
    return db.scalar(sql).toDouble();
}

// Builds one sale whose items begin at a place set by seq, so that consecutive sales do not all
// start with the same item. The amounts of a line agree with each other: 40 and 10 make 50, 20
// percent of that is 10, and the total is 60.
SatisKaydi satis(int seq)
{
    SatisKaydi k;
    k.b.cariNo = kCari;
    k.b.depoKod = QStringLiteral("D01");
    k.b.paraBirimi = QStringLiteral("TL");
    k.b.tarih = QDate::currentDate();
    k.b.saat = QTime(10, 0);
    k.b.kur1 = 32;
    k.b.kur2 = 36;
    k.b.kur3 = 40;
    k.b.magazaKod = QStringLiteral("001");
    for (int i = 0; i < kSatisSatiri; ++i) {
        SatisSatiri s;
        s.siraNo = i + 1;
        s.stokKod = stokKodu(i + seq);
        s.modelKod = QStringLiteral("M%1").arg((i + seq) % 10);
        s.miktar = 1;
        s.birimFiyat = 40;
        s.bcode = 10;
        s.tutar = 50;
        s.kdvOran = 20;
        s.kdvTutar = 10;
        s.topTutar = 60;
        k.b.satirlar << s;
    }
    // The sale is closed against the cash account in the same save. sorunlar relies on this twice:
    // the customer's balance must not move, and each sale must use up one cash document number.
    k.kapat = true;
    k.kasaNo = kKasa;
    k.kasaPb = QStringLiteral("TL");
    k.cariUnvan = QStringLiteral("Müşteri");
    return k;
}

// Writes a one-line receipt that credits the customer with kTahsil. The balance check multiplies
// that amount by the number of receipts, so a second line or another amount here must be followed
// there.
void kasaTahsilKaydet(TDm& dm, int seq)
{
    KasaBelgesi b;
    b.kasaNo = kKasa;
    b.tarih = QDate::currentDate();
    b.saat = QTime(11, 0);
    b.paraBirimi = QStringLiteral("TL");
    b.aciklama = QStringLiteral("tahsil %1").arg(seq);
    b.drm = QStringLiteral("1");
    b.kurUsd = 32;
    b.kurEur = 36;
    b.kurGbp = 40;
    KasaSatiri s;
    s.siraNo = 1;
    s.hesapNo = kCari;
    s.tutar = kTahsil;
    s.cariPb = QStringLiteral("TL");
    s.karsiliksiz = QStringLiteral("Cari");
    s.aciklama = QStringLiteral("tahsil");
    b.satirlar << s;
    KasaBelgesiService(dm, kasaTahsil()).kaydet(b, true);
}

// Moves one piece per line from D01 to D02. The quantity of 1 lets sorunlar compute the stock of
// both depots from the number of lines.
void nakilKaydet(TDm& dm, int seq)
{
    StokBelgesi b;
    b.depoKod = QStringLiteral("D01");
    b.ekBaslik.insert(QStringLiteral("gittigidepokod"), QStringLiteral("D02"));
    b.tarih = QDate::currentDate();
    b.saat = QTime(12, 0);
    for (int i = 0; i < kNakilSatiri; ++i) {
        StokSatiri s;
        s.siraNo = i + 1;
        s.stokKod = stokKodu(i + seq);
        s.modelKod = QStringLiteral("M%1").arg((i + seq) % 10);
        s.miktar = 1;
        b.satirlar << s;
    }
    // The service receives only a pointer to the hook, so the hook has to live until kaydet
    // returns.
    NakilKancasi kanca(nakilTuru());
    StokBelgesiService(dm, nakilTuru(), &kanca).kaydet(b, true);
}

void istasyonKaydet(TDm& dm, int isci, int seq)
{
    IstasyonHareketi h;
    h.cinsKod = QStringLiteral("TRIKO");
    h.istasyon = QStringLiteral("DIKIM");
    h.fasoncu = QStringLiteral("F1");
    h.pb = QStringLiteral("TL");
    h.tarih = h.planlananTarih = QDate::currentDate();
    h.saat = QTime(13, 0);
    for (int i = 0; i < kIstasyonSatiri; ++i) {
        IstasyonSatiri s;
        s.siraNo = i + 1;
        const int satir = (seq * kIstasyonSatiri + i) % 20 + 1;
        s.modelKod = QStringLiteral("M%1").arg(satir % 10);
        s.stokKod = stokKodu(satir);
        s.miktar = 1;
        s.birimFiyat = 2;
        s.pb = QStringLiteral("TL");
        // Built by the same call with the same arguments as kaynakhareketno in hazirla, so the
        // slip line points at the order line it takes from. uId and uSiraNo below name that same
        // line.
        s.oKaynak = UretimHatti::referans(u'U', emirNo(isci), satir);
        s.uId = emirNo(isci);
        s.uSiraNo = satir;
        h.satirlar << s;
    }
    IstasyonHareketService(dm, 132500, true).kaydet(h, true);
}

void kaydet(TDm& dm, Tur t, int isci, int seq)
{
    // There is no default case: a value outside Tur saves nothing and returns normally. The
    // letters given to a worker must therefore all be kinds of Tur.
    switch (t) {
    case Tur::KapaliSatis: SatisKayitService(dm).kaydet(satis(seq)); return;
    case Tur::KasaTahsil: kasaTahsilKaydet(dm, seq); return;
    case Tur::Nakil: nakilKaydet(dm, seq); return;
    case Tur::Istasyon: istasyonKaydet(dm, isci, seq); return;
    }
}

// Every process's threads as gdb sees them, for the report of a stuck run.
QString yigin(qint64 pid)
{
    QProcess gdb;
    gdb.start(QStringLiteral("gdb"), {QStringLiteral("-p"), QString::number(pid), QStringLiteral("-batch"),
                                      QStringLiteral("-ex"), QStringLiteral("thread apply all bt 30")});
    // A gdb that hangs is given 60 s and then killed, so that the report itself cannot block the
    // run for good. Whatever it printed until then is still used.
    if (!gdb.waitForFinished(60000)) {
        gdb.kill();
        gdb.waitForFinished(5000);
    }
    QString out = QString::fromLocal8Bit(gdb.readAllStandardOutput());
    // When gdb gave no output, for instance because it may not attach to the process, its error
    // text takes the place of the stack.
    if (out.trimmed().isEmpty())
        out = QStringLiteral("(gdb yığını okuyamadı: %1)").arg(QString::fromLocal8Bit(gdb.readAllStandardError()));
    return out;
}

} // namespace

QString turAdi(Tur t)
{
    switch (t) {
    case Tur::KapaliSatis: return QStringLiteral("closed sale");
    case Tur::KasaTahsil: return QStringLiteral("cash receipt");
    case Tur::Nakil: return QStringLiteral("transfer");
    case Tur::Istasyon: return QStringLiteral("station slip");
    }
    // Reached only by a value with no case above; its name is empty.
    return {};
}

// The 95th percentile by nearest rank, without interpolation: with 30 times, 28.5 rounds up to 29
// and the 29th smallest is returned; with 10 times it is the largest. No times give 0. The sort
// works on a copy, so sureler keeps the order of the saves.
double TurSonucu::p95() const
{
    if (sureler.isEmpty())
        return 0;
    QList<double> s = sureler;
    std::sort(s.begin(), s.end());
    const int i = std::min<int>(int(s.size()) - 1, int(std::ceil(0.95 * double(s.size()))) - 1);
    return s.at(std::max(0, i));
}

void hazirla(DbConnection& db, int isciler)
{
    db.startTransaction();
    db.exec(QStringLiteral("insert into om_kr_mskart (kebir, kartno, unvan, onmhshesapno, defaultpb) values ('120', "
                           "'00001', 'Müşteri', '120.01.00001', 'TL')"));
    for (const char* d : {"D01", "D02"}) {
        db.exec(QStringLiteral("insert into sss_kr_depo (depokod, unvan, flgaktif) values (:d, :d, 1)"),
                {{QStringLiteral("d"), QLatin1String(d)}});
        db.exec(QStringLiteral("insert into sss_pr_depocinsleri (depokod, cinskod) values (:d, 'TRIKO')"),
                {{QStringLiteral("d"), QLatin1String(d)}});
    }
    db.exec(QStringLiteral("insert into sss_kr_cins (cinskod, unvan, flg_alinabilir, flg_satilabilir, "
                           "flg_uretilebilir) values ('TRIKO', 'Triko', 1, 1, 1)"));
    // Works whether or not the company already has this account, where a plain insert would fail
    // on an existing number.
    db.exec(QStringLiteral("update or insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values (:k, 'KASA', "
                           "1, 1) matching (hesapno)"),
            {{QStringLiteral("k"), kKasa}});
    // Ten cards, the range that stokKodu and the model codes of the saves wrap to.
    for (int i = 0; i < 10; ++i) {
        db.exec(QStringLiteral("insert into sss_kr_modelkart (modelkod, unvan) values (:m, 'Model')"),
                {{QStringLiteral("m"), QStringLiteral("M%1").arg(i)}});
        db.exec(QStringLiteral("insert into sss_kr_stokkart (stokkod, modelkod, unvan, cinskod, satishesapno, aktif) "
                               "values (:k, :m, 'Ürün', 'TRIKO', '600.01.00001', 1)"),
                {{QStringLiteral("k"), stokKodu(i)}, {QStringLiteral("m"), QStringLiteral("M%1").arg(i)}});
    }
    db.exec(QStringLiteral("insert into sss_kr_paketci (paketcikod, unvan, onay, aktif) values ('F1', 'Atölye', 0, 1)"));
    // one production order per worker, its lines holding more than any run takes
    SqlQuery satir = db.query(QStringLiteral("insert into tek_hr_deturetimemri (uretimemrino, sirano, modelkod, stokkod, "
                                             "miktar, bmiktar, kaynakhareketno) values (:e, :s, :m, :k, 100000, 0, :r)"));
    // bmiktar starts at 0 in each line, so its sum after the run is what the station slips took;
    // sorunlar compares it with their number.
    for (int w = 0; w < isciler; ++w) {
        db.exec(QStringLiteral("insert into tek_hr_basuretimemri (uretimemrino, silindi, aciklama) values (:e, 0, '')"),
                {{QStringLiteral("e"), emirNo(w)}});
        // The number of lines must match the remainder by 20 in istasyonKaydet, or slips would
        // name lines that do not exist.
        for (int s = 1; s <= 20; ++s)
            satir.bind(QStringLiteral("e"), emirNo(w))
                .bind(QStringLiteral("s"), s)
                .bind(QStringLiteral("m"), QStringLiteral("M%1").arg(s % 10))
                .bind(QStringLiteral("k"), stokKodu(s))
                .bind(QStringLiteral("r"), UretimHatti::referans(u'U', emirNo(w), s))
                .exec();
    }
    talvo::testing::hesaplariAc(db);
    // The workers are separate processes with connections of their own and see these rows only
    // once they are committed.
    db.commit();
}

// The common start lies 3 s plus 250 ms per worker ahead, so 4 s for four workers. Each entry of
// isler becomes one process, and its index becomes the worker number, which chooses the production
// order and the first kind to save.
Sonuc calistir(const QString& isciProgrami, const ConnectionParams& p, const QList<Is>& isler, int ilerlemesizMs)
{
    Sonuc r;
    // every worker opens the company first; they all start saving at this moment
    const qint64 baslangic = QDateTime::currentMSecsSinceEpoch() + 3000 + 250 * qint64(isler.size());
    std::vector<std::unique_ptr<QProcess>> isciler;
    // The arguments are read by position in isciMain, so both lists must change together. A
    // process that did not start is left out of isciler, and the others run on without it.
    for (int i = 0; i < isler.size(); ++i)
        if (auto proc = saveload::startProcess(isciProgrami,
                                               {p.database, p.remote() ? p.server : QStringLiteral("-"),
                                                QString::number(i), isler.at(i).turler,
                                                QString::number(isler.at(i).kayit), QString::number(isler.at(i).araMs),
                                                QString::number(baslangic)},
                                               p.password, r.hatalar))
            isciler.push_back(std::move(proc));
    // The output is collected while the workers run. Left unread, a full pipe would block a worker
    // in its own printing and make it look stuck.
    std::vector<QByteArray> cikti(isciler.size());
    QElapsedTimer sonIlerleme;
    // The clock runs from here, not from the common start, so ilerlemesizMs must be longer than
    // the lead time before the first save.
    sonIlerleme.start();
    for (;;) {
        bool calisan = false;
        for (size_t i = 0; i < isciler.size(); ++i) {
            QProcess& w = *isciler[i];
            // A running worker is waited on for up to 20 ms, which also keeps this loop from
            // spinning. A finished one is only asked for what is left.
            w.waitForReadyRead(w.state() == QProcess::Running ? 20 : 0);
            const QByteArray yeni = w.readAllStandardOutput();
            // Only a successful save counts as progress. Refusals leave the clock running, so
            // workers that do nothing but fail for that long are also reported as stuck.
            if (yeni.contains("ok "))
                sonIlerleme.restart();
            cikti[i] += yeni;
            if (w.state() != QProcess::NotRunning)
                calisan = true;
        }
        // Tested before the clock, so that a run whose workers have all ended is not called stuck.
        if (!calisan)
            break;
        if (sonIlerleme.elapsed() > ilerlemesizMs) {
            r.takildi = true;
            std::printf("\n*** %d s ilerleme yok: işlemlerin yığınları ***\n", ilerlemesizMs / 1000);
            // All stacks are taken before the first process is killed, because the end of one
            // could release what the others wait for and hide the cause.
            for (size_t i = 0; i < isciler.size(); ++i)
                if (isciler[i]->state() == QProcess::Running)
                    std::printf("--- işçi %zu (pid %lld) ---\n%s\n", i, isciler[i]->processId(),
                                qPrintable(yigin(isciler[i]->processId())));
            std::fflush(stdout);
            // After the kill the function still goes on to the parsing below, so the saves made
            // before the standstill are in the result.
            for (auto& w : isciler) {
                w->kill();
                w->waitForFinished(5000);
            }
            r.hatalar << QStringLiteral("takıldı: %1 s ilerleme yok").arg(ilerlemesizMs / 1000);
            break;
        }
    }
    // Matches one line per save, such as "ok S 12.3": the letter of the kind and the time in ms.
    // The multiline option lets the anchors match at every line of the collected text.
    static const QRegularExpression okSatiri(QStringLiteral("^ok (\\w) ([0-9.]+)$"),
                                             QRegularExpression::MultilineOption);
    static const QRegularExpression bitti(
        QStringLiteral("bitti kaydedilen (\\d+) reddedilen (\\d+) tekrar (\\d+) bekleme (\\d+) son (\\d+)"));
    // Stays at the common start when no worker prints its final line; the duration then comes out
    // as 1 ms.
    qint64 son = baslangic;
    for (size_t i = 0; i < isciler.size(); ++i) {
        QProcess& w = *isciler[i];
        // Picks up what arrived between the last read in the loop and the end of the process,
        // which can include the final line.
        cikti[i] += w.readAllStandardOutput();
        const QString out = QString::fromUtf8(cikti[i]);
        const QString err = QString::fromUtf8(w.readAllStandardError()).trimmed();
        for (auto it = okSatiri.globalMatch(out); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            TurSonucu& t = r.turler[m.captured(1).at(0)];
            ++t.kaydedilen;
            t.sureler << m.captured(2).toDouble();
        }
        static const QRegularExpression redSatiri(QStringLiteral("^red (\\w)"), QRegularExpression::MultilineOption);
        for (auto it = redSatiri.globalMatch(out); it.hasNext();)
            ++r.turler[it.next().captured(1).at(0)].reddedilen;
        const QRegularExpressionMatch m = bitti.match(out);
        // A single refusal is enough to report the worker, since no save of this load is expected
        // to fail. The output ends in a line break, so its last three sections are the last two
        // lines and an empty one.
        if (!m.hasMatch() || w.exitCode() != 0 || m.captured(2).toInt() > 0)
            r.hatalar << QStringLiteral("işçi %1 çıkış %2: %3 %4")
                             .arg(i)
                             .arg(w.exitCode())
                             .arg(out.section(u'\n', -3).trimmed(), err.right(2000));
        // These totals come from the final line alone. A killed worker has none, so its saves are
        // in the counts by kind but not here.
        if (m.hasMatch()) {
            r.kaydedilen += m.captured(1).toInt();
            r.reddedilen += m.captured(2).toInt();
            r.tekrarlar += m.captured(3).toLongLong();
            r.beklemeler += m.captured(4).toLongLong();
            son = std::max(son, m.captured(5).toLongLong());
        }
    }
    // Runs from the common start to the end of the last worker, and is at least 1 so that a rate
    // can be divided by it.
    r.duvarMs = double(std::max<qint64>(1, son - baslangic));
    return r;
}

QStringList sorunlar(DbConnection& db, const Sonuc& s)
{
    QStringList out;
    // Every comparison is made in double with a tolerance of half a hundredth: counts must match
    // exactly, while sums may carry rounding noise.
    const auto bekle = [&](const QString& ne, double bulunan, double beklenen) {
        if (std::abs(bulunan - beklenen) > 0.005)
            out << QStringLiteral("%1: %2, beklenen %3").arg(ne).arg(bulunan, 0, 'f', 2).arg(beklenen, 0, 'f', 2);
    };
    // The last number the counter gave out, or 0 when the counter has no row yet, which fits a
    // kind that was not saved at all.
    const auto sayac = [&](const char* ad) {
        return sayi(db, QStringLiteral("select coalesce(max(referans), 0) from referanslar where tabloadi = '%1'")
                            .arg(QLatin1String(ad)));
    };
    // a header table numbered by one counter: every number from 1 to the counter, once
    const auto belgeler = [&](const char* ne, const char* tablo, const char* kolon, const char* ad, qint64 adet) {
        // The four checks together leave no room for gaps or doubles. Three documents numbered 1,
        // 2 and 4 pass the first two but fail on the largest number, which is 4 and not 3.
        const QString t = QLatin1String(tablo), k = QLatin1String(kolon);
        const QString n = QLatin1String(ne);
        bekle(n, sayi(db, QStringLiteral("select count(*) from %1").arg(t)), adet);
        bekle(n + QStringLiteral(" (farklı numara)"),
              sayi(db, QStringLiteral("select count(distinct %2) from %1").arg(t, k)), adet);
        bekle(n + QStringLiteral(" (en büyük numara)"),
              sayi(db, QStringLiteral("select coalesce(max(%2), 0) from %1").arg(t, k)), adet);
        bekle(n + QStringLiteral(" sayacı"), sayac(ad), adet);
    };
    // A kind that no worker saved has no entry and counts as 0, so its tables are expected to be
    // empty.
    const qint64 S = s.turler.value(u'S').kaydedilen, K = s.turler.value(u'K').kaydedilen;
    const qint64 N = s.turler.value(u'N').kaydedilen, I = s.turler.value(u'I').kaydedilen;

    belgeler("satış irsaliyesi", "sss_hr_bassevk", "hareketno", "SevkHareketNo", S);
    // A closed sale writes a cash receipt too and draws its number from the same counter: 5 sales
    // and 3 receipts must leave 8 documents.
    belgeler("kasa tahsil", "om_hr_baskasatahsil", "hareketno", "KasaIslemNo", S + K);
    belgeler("nakil", "sss_hr_basnakil", "hareketno", "NakilHareketNo", N);
    belgeler("istasyon fişi", "tek_hr_basistasyonhareket", "hareketno", "IstasyonHareketNo", I);
    // The expected number is the counter itself, as the count of vouchers is not derived from the
    // saves here. This shows gaps and doubles, not a wrong total.
    belgeler("ön muhasebe fişi", "om_hr_basfis", "hareketno", "OnMhsFis", sayac("OnMhsFis"));
    bekle(QStringLiteral("fatura"), sayi(db, QStringLiteral("select count(distinct sistemno) from om_hr_basfatura")), S);
    bekle(QStringLiteral("fatura satırı"), sayi(db, QStringLiteral("select count(*) from om_hr_detfatura")),
          S * kSatisSatiri);
    // Only the upper bound is checked: a counter that is ahead of the largest invoice number is
    // accepted.
    if (sayi(db, QStringLiteral("select coalesce(max(sistemno), 0) from om_hr_basfatura")) > sayac("FaturaSistemNo"))
        out << QStringLiteral("fatura numarası sayacın ötesinde");
    // ledger rows: each number once, none past its counter; the customer owes nothing for a
    // closed sale and is credited every cash receipt
    bekle(QStringLiteral("farklı cari hareket numarası"),
          sayi(db, QStringLiteral("select count(distinct hareketno) from om_hr_carihareket")),
          sayi(db, QStringLiteral("select count(*) from om_hr_carihareket")));
    if (sayi(db, QStringLiteral("select coalesce(max(hareketno), 0) from om_hr_carihareket")) > sayac("CariHareket"))
        out << QStringLiteral("cari hareket numarası sayacın ötesinde");
    // Three receipts must leave -300. Rows marked silindi are left out of the sum.
    bekle(QStringLiteral("müşteri bakiyesi"),
          tutar(db, QStringLiteral("select coalesce(sum(borc - alacak), 0) from om_hr_carihareket "
                                   "where carino = '%1' and coalesce(silindi, 0) = 0")
                        .arg(kCari)),
          -kTahsil * double(K));
    // vouchers: each has lines and balances
    bekle(QStringLiteral("satırsız fiş"),
          sayi(db, QStringLiteral("select count(*) from om_hr_basfis b where not exists "
                                  "(select 1 from om_hr_detfis d where d.hareketno = b.hareketno)")),
          0);
    // A voucher without lines forms no group in this query, so only the check before it can find
    // one.
    bekle(QStringLiteral("dengesiz fiş"),
          sayi(db, QStringLiteral("select count(*) from (select hareketno from om_hr_detfis group by hareketno "
                                  "having abs(sum(borctutar) - sum(alacaktutar)) > 0.005)")),
          0);
    // stock: the sales take out of D01, the transfers move from D01 to D02
    const auto net = [&](const char* depo) {
        return tutar(db, QStringLiteral("select coalesce(sum(girenmiktar - cikanmiktar), 0) from sss_v_stokekstre "
                                        "where depokod = '%1'")
                             .arg(QLatin1String(depo)));
    };
    // hazirla books no opening stock, so D01 ends below zero by each piece sold or moved, and D02
    // holds just what was moved.
    bekle(QStringLiteral("D01 stoku"), net("D01"), -double(S * kSatisSatiri + N * kNakilSatiri));
    bekle(QStringLiteral("D02 stoku"), net("D02"), double(N * kNakilSatiri));
    // production: every piece taken from an order line is on a movement line
    bekle(QStringLiteral("emirlerden alınan"),
          tutar(db, QStringLiteral("select coalesce(sum(bmiktar), 0) from tek_hr_deturetimemri")),
          double(I * kIstasyonSatiri));
    // Each slip line takes one piece, so the sum of the quantities equals the number of lines.
    // Compared with the sum above, it shows a piece taken from an order without a slip line, or
    // the reverse.
    bekle(QStringLiteral("istasyon satırı"),
          tutar(db, QStringLiteral("select coalesce(sum(miktar), 0) from tek_hr_detistasyonhareket")),
          double(I * kIstasyonSatiri));
    return out;
}

// Exit codes: 1 for an error outside a single save, 2 for bad arguments, 3 when the company does
// not open. Refused saves still end in 0; calistir learns of them from the final line.
int isciMain(const QStringList& args)
{
    if (args.size() < 7) {
        std::fprintf(stderr, "kullanım: <veritabanı> <sunucu veya -> <işçi no> <türler> <kayıt sayısı> <ara ms> "
                             "<başlangıç ms>\n");
        return 2;
    }
    const QString sunucu = args.at(1) == QLatin1String("-") ? QString() : args.at(1);
    const int isci = args.at(2).toInt();
    const QString turler = args.at(3);
    const int kayit = args.at(4).toInt();
    const int ara = args.at(5).toInt();
    const qint64 baslangic = args.at(6).toLongLong();
    // The kind is chosen by a remainder of the length of turler, so an empty text would divide by
    // zero.
    if (turler.isEmpty())
        return 2;

    QTemporaryDir dir;
    TDm dm;
    int kaydedilen = 0, reddedilen = 0;
    try {
        if (!saveload::openAsWorker(dm, dir, args.at(0), sunucu))
            return 3;
        dm.glbKullaniciAdi = QStringLiteral("Talvo");
        Dm = &dm;
        // A worker that took longer than the lead time to open the company starts saving at once.
        const qint64 bekle = baslangic - QDateTime::currentMSecsSinceEpoch();
        if (bekle > 0)
            QThread::msleep(bekle);
        for (int i = 0; i < kayit; ++i) {
            const Tur t = Tur(turler.at((i + isci) % turler.size()).toLatin1());
            QElapsedTimer sure;
            sure.start();
            try {
                // The sequence numbers of the workers do not overlap when all have the same kayit:
                // with 50 saves each, worker 2 counts from 100 to 149.
                kaydet(dm, t, isci, i + isci * kayit);
                ++kaydedilen;
                // The time covers the whole call, building the document included. The format must
                // stay as okSatiri expects it; a refused save prints no time.
                std::printf("ok %c %.1f\n", char(t), double(sure.nsecsElapsed()) / 1e6);
            } catch (const Error& e) {
                ++reddedilen;
                std::printf("red %c\n", char(t));
                if (reddedilen <= 3) {
                    // Only a database error carries a statement; for other errors the cast gives
                    // null and the line stays empty.
                    const auto* db = dynamic_cast<const DbError*>(&e);
                    std::fprintf(stderr, "%s: %s\n%s\n", qPrintable(turAdi(t)),
                                 qPrintable(failureText(QStringLiteral("Kayıt Tamamlanamadı!"), e)),
                                 db ? qPrintable(db->statement().left(300)) : "");
                }
            }
            // Output to a pipe is held back in a buffer. Without the flush calistir would see no
            // progress and could take a working process for a stuck one.
            std::fflush(stdout);
            if (ara > 0)
                QThread::msleep(QRandomGenerator::global()->bounded(ara + 1));
        }
    } catch (const Error& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.className() + QStringLiteral(" ... ") + e.message()));
        return 1;
    }
    Dm = nullptr;
    // calistir takes a worker without this line as failed. The last value is the clock time of the
    // end, comparable with the common start because the processes run on the same machine.
    std::printf("bitti kaydedilen %d reddedilen %d tekrar %lld bekleme %lld son %lld\n", kaydedilen, reddedilen,
                dm.writeRetries(), dm.counterWaits(), QDateTime::currentMSecsSinceEpoch());
    return 0;
}

} // namespace talvo::karmayuk
