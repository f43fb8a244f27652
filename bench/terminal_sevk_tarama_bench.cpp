// From a scanned barcode to a posted line on the store terminal's despatch holding 10 and 500
// lines, against the plain SQL read of that stock card in the same run; the time of a scan
// must not grow with the lines. Prints both ratios (scan / plain) and their growth;
// run: build/bin/bench_terminal_sevk_tarama
#include "bench/TerminalOrtak.h"
#include "platform/MemTable.h"
#include "store_terminal/Dm.h"
#include "store_terminal/Belgeler.h"

#include <QApplication>
#include <QLineEdit>

using namespace talvo;

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::initBench();

    bench::TerminalSirketi sirket;
    kaspo::TDm& dm = sirket.dm;
    const int sonuc = [&] {
        kaspo::TFSevk form;
        form.BtnEkleClick();
        form.EdtDepoKod->setText(QStringLiteral("W1"));
        const auto kod = [](int i) { return QStringLiteral("2%1").arg(i, 11, 10, QChar('0')); };
        const auto tara = [&](int i) {
            form.EdtBarkodNo->setText(kod(i));
            form.EdtMiktar->setText(QStringLiteral("1"));
            form.EdtMiktarKeyDown(Qt::Key_Down, Qt::NoModifier);
        };
        const auto duz = [&](int i) {
            SqlQuery q = dm.DbBaglanti.query(
                QStringLiteral("select stokkod, modelkod, unvan, seriadet from sss_kr_stokkart where barkod=:b"));
            q.bind(QStringLiteral("b"), kod(i)).exec();
            q.next();
        };
        bench::satirBuyumesi("scan to a posted line on the terminal despatch",
                             [&] { return int(form.mtSatis->rowCount()); }, tara, duz);
        return form.mtSatis->rowCount() == 500 ? 0 : 1;
    }();
    return sonuc;
}
