// From a scanned barcode to a priced line on a sales despatch holding 10 and 500 lines,
// against the plain SQL reads of that stock card and its price in the same run; the time of
// a scan must not grow with the lines. Prints both ratios (scan / plain);
// run: build/bin/bench_satis_tarama
#include "bench/BenchOrtak.h"
#include "core/Dm.h"
#include "platform/MemTable.h"
#include "platform/testing/TestDb.h"
#include "sales/Satis.h"
#include "shell/MenuServicePrefs.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <algorithm>

using namespace talvo;

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::initBench();

    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.DbYolu = company.path();
    dm.Acilis();
    dm.glbKullaniciAdi = QStringLiteral("Talvo");
    dm.glbBarkodTipi = QStringLiteral("CODE128");
    Dm = &dm;
    userPrefs().SatisFiyat = 0;
    userPrefs().SatisFiyatListe = QStringLiteral("1");
    bench::numbersTable(dm.DbWrite, 1000);
    dm.DbWrite.startTransaction();
    dm.DbWrite.exec(QStringLiteral("INSERT INTO sss_kr_cins (cinskod, unvan, flg_satilabilir) VALUES ('TRIKO', 'Triko', 1)"));
    dm.DbWrite.exec(QStringLiteral(
        "INSERT INTO sss_kr_stokkart (stokkod, modelkod, unvan, barkod, aktif, cinskod, seriadet, satisfiyat1) SELECT "
        "'S' || b.i, 'M' || MOD(b.i, 40), 'Stok ' || b.i, '869' || LPAD(b.i, 10, '0'), 1, 'TRIKO', 1, 10 + MOD(b.i, 7) "
        "FROM bench_n b"));
    dm.DbWrite.commit();
    bench::refreshStatistics(dm.DbWrite);

    TFrmSatis form;
    form.BtnEkleClick();
    form.chb_ParaBirimi->setCurrentText(QStringLiteral("TL"));
    const auto tara = [&](int i) {
        form.EdtBarkod->setText(QStringLiteral("869%1").arg(i, 10, 10, QChar('0')));
        form.EdtBarkodKeyPress();
    };
    const auto duz = [&](int i) {
        SqlQuery q = dm.DbBaglanti.query(
            QStringLiteral("select stokkod, modelkod, unvan, seriadet, satisfiyat1 from sss_kr_stokkart where barkod=:b"));
        q.bind(QStringLiteral("b"), QStringLiteral("869%1").arg(i, 10, 10, QChar('0'))).exec();
        q.next();
    };
    bench::satirBuyumesi("scan to a priced line on a sales despatch", [&] { return int(form.mtSatis->rowCount()); },
                         tara, duz);
    Dm = nullptr;
    return form.mtSatis->rowCount() == 500 ? 0 : 1;
}
