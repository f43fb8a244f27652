// The invoice list for the last year (DRM "F", print currency "TL") on the demo company
// grown to a year of data: the list against a plain read of the same rows (the same
// grouping with the invoice's own rate inline), the list statement's plan, and its preview:
// the first page shown against every page laid out; the list as it streams against the list
// read whole and sorted (the way before), whole and to the preview's first page. Exits non-zero
// when the list and the plain read differ in rows, the streamed list differs from the sorted
// one in any cell or the preview's pages differ from the whole report's.
// Run: build/bin/bench_yil_fatura_liste [scale = 1] [grown company]
#include "bench/BenchOrtak.h"
#include "bench/FaturaOrtak.h"
#include "bench/YilSirketi.h"
#include "bench/YilVerisi.h"
#include "core/Dm.h"
#include "invoicing/FaturaListeService.h"
#include "platform/MemTable.h"
#include "platform/SqlStatement.h"
#include "platform/report/Report.h"

#include <QCoreApplication>
#include <cmath>

using namespace talvo;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bench::YilSirketi sirket(argc, argv);
    TDm& dm = sirket.dm;
    // the document's own rates; a user who sees every account
    dm.FinansKurTipi = 0;
    dm.MusteriRoot = 1;
    dm.SaticiRoot = 1;

    FaturaListeFiltre f;
    f.dokumPB = QStringLiteral("TL");
    f.drm = QStringLiteral("F");
    f.tarihVar = true;
    const QDate bas = QDate::currentDate().addDays(-364), son = QDate::currentDate();
    f.tarih1 = bas.toString(QStringLiteral("dd.MM.yyyy"));
    f.tarih2 = son.toString(QStringLiteral("dd.MM.yyyy"));
    FaturaListeService servis(dm);
    {
        const FaturaListeService::Liste l = servis.liste(f);
        SqlQuery q = dm.DbBaglanti.query(l.sql);
        std::printf("plan of the list statement: %s\n", qPrintable(statementPlan(q)));
        std::printf("plan of the streamed list: %s\n", qPrintable(FaturaListeAkisi(dm, f).plan()));
    }
    MemTable mt;
    int plainRows = 0;
    const QVariantMap tarih{{QStringLiteral("t1"), bas}, {QStringLiteral("t2"), son}};
    const auto plain = [&] {
        plainRows = bench::readRows(dm.DbBaglanti, bench::faturaListesiDuz(QStringLiteral(" and bf.tarih between :t1 and :t2")),
                                    12, tarih);
    };
    const auto list = [&] { servis.listele(f, mt); };
    plain();
    list();
    const auto [tList, tPlain] = bench::bestOf(3, list, plain);
    std::printf("invoice list of the year, %d invoices: list %9.1f ms  plain %9.1f ms  ratio %.2f\n", mt.rowCount(),
                tList, tPlain, tList / tPlain);

    // the preview as the screen shows it: the template, the list's rows, the first page
    report::Report r;
    r.load(QStringLiteral(TALVO_INVOICING_DIR "/Rapor/FaturaListe.trp"));
    r.setDataset(QStringLiteral("DbFaturaListe"), mt);
    double ilk = 1e300, hepsi = 1e300;
    QString ilkSayfa;
    int sayfa = 0;
    for (int i = 0; i < 3; ++i) {
        ilk = std::min(ilk, bench::timeIt([&] { r.prepareFirst(1); }));
        ilkSayfa = r.pageText(0);
        hepsi = std::min(hepsi, bench::timeIt([&] { r.prepare(); }));
        sayfa = r.pageCount();
    }
    std::printf("preview of %d pages: first page %8.1f ms  every page %8.1f ms  list and first page %8.1f ms\n", sayfa,
                ilk, hepsi, tList + ilk);

    // streamed (the invoice numbers' index walked) against the grouped statement sorted here
    MemTable butun;
    const auto birden = [&] { servis.listeleBirden(f, butun); };
    birden();
    double tBirden = 1e300;
    for (int i = 0; i < 3; ++i)
        tBirden = std::min(tBirden, bench::timeIt(birden));
    bool ayni = butun.rowCount() == mt.rowCount();
    int fark = -1;
    // amounts to far below a cent: the engine adds an invoice's lines in an order of its own
    const auto esit = [](const QVariantList& a, const QVariantList& b) {
        for (qsizetype c = 0; c < a.size(); ++c)
            if (a[c].typeId() == QMetaType::Double ? std::abs(a[c].toDouble() - b[c].toDouble()) > 1e-6 : a[c] != b[c])
                return false;
        return a.size() == b.size();
    };
    for (int i = 0; ayni && i < mt.rowCount(); ++i)
        if (!esit(mt.rowValues(i), butun.rowValues(i))) {
            ayni = false;
            fark = i;
        }
    std::printf("rows: list %d  plain %d  sorted %d  first differing row %d\n", mt.rowCount(), plainRows,
                butun.rowCount(), fark);
    if (fark >= 0)
        for (const MemTable* t : {&mt, &butun}) {
            QStringList h;
            for (const QVariant& v : t->rowValues(fark))
                h << v.toString();
            std::printf("  %s\n", qPrintable(h.join(u'|')));
        }
    std::printf("streamed %s: the whole list %9.1f ms  read whole and sorted %9.1f ms  ratio %.2f\n",
                servis.akabilir(f) ? "yes" : "no", tList, tBirden, tList / tBirden);
    // to the first page: the first rows and the first pages laid out from them, against the
    // whole list and its first pages
    const auto ilkSayfaAkarak = [&] {
        FaturaListeAkisi akis(dm, f);
        MemTable ilkler;
        FaturaListeService::alanlar(ilkler);
        akis.oku(ilkler, 500);
        report::Report on;
        on.load(QStringLiteral(TALVO_INVOICING_DIR "/Rapor/FaturaListe.trp"));
        on.setDataset(QStringLiteral("DbFaturaListe"), ilkler);
        on.prepareFirst(2);
        ayni = ayni && on.pageText(0) == ilkSayfa;
    };
    const auto ilkSayfaBirden = [&] {
        birden();
        r.setDataset(QStringLiteral("DbFaturaListe"), butun);
        r.prepareFirst(2);
    };
    const auto [tIlkAkan, tIlkBirden] = bench::bestOf(3, ilkSayfaAkarak, ilkSayfaBirden);
    std::printf("to the preview's first page: streamed %9.1f ms  read whole and sorted %9.1f ms  ratio %.2f\n", tIlkAkan,
                tIlkBirden, tIlkAkan / tIlkBirden);
    return mt.rowCount() == plainRows && ilkSayfa == r.pageText(0) && ayni ? 0 : 1;
}
