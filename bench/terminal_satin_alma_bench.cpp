// Saving a priced purchase of 100 lines on the store terminal (checks, the balance limit, the
// number, the price split and the fifteen columns of each currency, one transaction) against
// the plain prepared inserts of the same header and lines in one transaction. Prints both
// times and the ratio; run: build/bin/bench_terminal_satin_alma [saves] [lines]
#include "bench/TerminalOrtak.h"
#include "platform/Format.h"
#include "store_terminal/BelgeAilesi.h"
#include "store_terminal/Dm.h"
#include "store_terminal/TerminalBelgesi.h"

#include <QApplication>
#include <QDate>

using namespace talvo;

// Two lambdas do the same job on one test company: ours fills a document and hands it to
// TerminalBelgesi, while plain writes the header and its lines with hand-made SQL.
// bench::timeSaves runs both, and their times are divided by the number of saves for the printout.
// The two kinds of rows share the detail table but lie in separate hareketno ranges, which lets
// the closing count look at the rows of ours alone. That count sets the exit code; the ratio does
// not affect it.
int main(int argc, char** argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so this has to come first.
    // With offscreen the run needs no display, and a value already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::initBench();
    // atoi gives 0 for text that is not a number and max lifts it to 1, so the divisions by saves
    // below never meet a zero.
    const int saves = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const int lines = argc > 2 ? std::max(1, std::atoi(argv[2])) : 100;

    bench::TerminalSirketi sirket([](DbConnection& db) {
        db.exec(QStringLiteral("INSERT INTO om_kr_mskart (kebir, kartno, unvan, aktif, bakiyelimiti) VALUES ('320', '0001', 'Tedarik', 1, 0)"));
    });
    kaspo::TDm& dm = sirket.dm;
    // The literal amounts in plain are worked out at these two rates, so a change here means new
    // literals there. The document itself carries 33 and 36.
    dm.KurAlisUsd = 32;
    dm.KurAlisEur = 35;
    const int sonuc = [&] {
        kaspo::TerminalBelgesi alis(dm, *kaspo::terminalBelgeTuru(QStringLiteral("kaspo::TFSatinAlma")));
        const QString tarih = fmt::dateToStr(QDate::currentDate());
        const auto ours = [&] {
            // The document is built anew on each call, so its building counts in the time of ours
            // and nothing carries over from one save to the next.
            StokBelgesi b;
            b.hesapNo = QStringLiteral("S0001");
            b.depoKod = QStringLiteral("W1");
            b.paraBirimi = QStringLiteral("EUR");
            b.kur1 = 33.0;
            b.kur2 = 36.0;
            for (int i = 0; i < lines; ++i) {
                StokSatiri s;
                s.siraNo = i + 1;
                s.stokKod = QStringLiteral("S%1").arg(i);
                s.modelKod = QStringLiteral("M%1").arg(i % 40);
                s.barkodNo = QStringLiteral("2%1").arg(i, 11, 10, QChar('0'));
                s.miktar = 2;
                s.ek = {{QStringLiteral("ListeFiyat"), 20.0}, {QStringLiteral("BCode"), 14.0},
                        {QStringLiteral("BirimFiyat"), 0.0},  {QStringLiteral("KdvOran"), 10.0}};
                b.satirlar << s;
            }
            alis.kaydet(b, true, tarih, QStringLiteral("10:00:00"));
        };
        DbConnection& w = dm.DbWrite;
        const auto plain = [&](int n) {
            // Starting at 1000000 keeps these rows out of the count at the end, which reads only
            // smaller numbers.
            const qint64 no = 1000000 + n;
            const QString id = QStringLiteral("{P%1}").arg(no);
            w.startTransaction();
            w.exec(QStringLiteral("INSERT INTO sss_hr_basmalgiris (id, hareketno, carino, depokod, aciklama, parabirimi, tarih, saat, "
                                  "syskullanici, systarih, syssaat, link_faturasistemno, irsaliyeno, kur1, kur2, kur3, silindi, kayit_form) "
                                  "VALUES (:id, :no, 'S0001', 'W1', '', 'EUR', current_date, current_time, 'bench', current_date, "
                                  "current_time, 0, :no, 33, 36, 0, 0, 1241000)"),
                   {{QStringLiteral("id"), id}, {QStringLiteral("no"), no}});
            // every column bound, as the save binds them
            static const std::pair<const char*, QVariant> sabit[] = {
                {"partino", QString()}, {"siparisno", 0}, {"listefiyat", 20.0}, {"iskonto", 30.0}, {"iskontotutar", 6.0},
                {"birimfiyat", 0.0}, {"bcode", 14.0}, {"parabirimi", QStringLiteral("EUR")}, {"tutar", 28.0},
                {"kdvoran", 10.0}, {"kdvtutar", 0.0}, {"toptutar", 28.0}, {"tl_listefiyat", 700.0},
                {"tl_birimfiyat", 490.0}, {"tl_tutar", 980.0}, {"tl_kdvtutar", 0.0}, {"tl_toptutar", 980.0},
                {"usd_listefiyat", 21.875}, {"usd_birimfiyat", 15.3125}, {"usd_tutar", 30.625}, {"usd_kdvtutar", 0.0},
                {"usd_toptutar", 30.625}, {"eur_listefiyat", 20.0}, {"eur_birimfiyat", 14.0}, {"eur_tutar", 28.0},
                {"eur_kdvtutar", 0.0}, {"eur_toptutar", 28.0}};
            // Each name in sabit serves as both column and placeholder, so a column added there
            // reaches the SQL and the binding together. The seven listed here vary by document or
            // line, or are bound by hand.
            QString kolonlar = QStringLiteral("id, hareketno, sirano, modelkod, barkodno, stokkod, miktar");
            QString degerler = QStringLiteral(":id, :no, :s, :m, :b, :k, :miktar");
            for (const auto& [k, v] : sabit) {
                kolonlar += QStringLiteral(", ") + QLatin1String(k);
                degerler += QStringLiteral(", :") + QLatin1String(k);
            }
            // Prepared once per document; the loop only binds new values and executes again.
            SqlQuery q = w.query(QStringLiteral("INSERT INTO sss_hr_detmalgiris (%1) VALUES (%2)").arg(kolonlar, degerler));
            for (int i = 0; i < lines; ++i) {
                q.bind(QStringLiteral("id"), id)
                    .bind(QStringLiteral("no"), no)
                    .bind(QStringLiteral("s"), i + 1)
                    .bind(QStringLiteral("m"), QStringLiteral("M%1").arg(i % 40))
                    .bind(QStringLiteral("b"), QStringLiteral("2%1").arg(i, 11, 10, QChar('0')))
                    .bind(QStringLiteral("k"), QStringLiteral("S%1").arg(i))
                    .bind(QStringLiteral("miktar"), 2.0);
                for (const auto& [k, v] : sabit)
                    q.bind(QLatin1String(k), v);
                q.exec();
            }
            w.commit();
        };
        const auto [t, p] = bench::timeSaves(saves, ours, plain);
        std::printf("terminal purchase of %d lines saved %d times  ours %8.2f ms  plain inserts %8.2f ms  ratio %.2f\n", lines,
                    saves, t / saves, p / saves, t / p);
        // The expected total allows for one run of ours beyond the requested saves: 20 saves of
        // 100 lines must leave 2100 rows.
        const int kayit = bench::countRows(dm.DbBaglanti, QStringLiteral("SELECT 1 FROM sss_hr_detmalgiris WHERE hareketno < 1000000"));
        return kayit == (saves + 1) * lines ? 0 : 1;
    }();
    return sonuc;
}
