#pragma once
// The store terminal benches' company: warehouse W1 and 1,000 stock cards S0 .. S999 of 40
// models with the barcodes "2" + eleven digits, and the terminal's data module open on it as
// the program's own (user "bench") for the bench's life.
#include "bench/BenchOrtak.h"
#include "platform/testing/TestDb.h"
#include "store_terminal/Dm.h"

#include <functional>

namespace talvo::bench {

struct TerminalSirketi {
    talvo::testing::TempCompanyDb company;
    kaspo::TDm dm;

    // `ek` adds the bench's own rows in the same transaction
    explicit TerminalSirketi(const std::function<void(DbConnection&)>& ek = {})
    {
        {
            DbConnection db(QStringLiteral("hazirlik"));
            db.open(company.params());
            numbersTable(db, 1000);
            db.startTransaction();
            db.exec(QStringLiteral("INSERT INTO sss_kr_depo (depokod, unvan, flgaktif) VALUES ('W1', 'Merkez', 1)"));
            db.exec(QStringLiteral(
                "INSERT INTO sss_kr_stokkart (stokkod, modelkod, unvan, barkod, aktif, seriadet) SELECT "
                "'S' || b.i, 'M' || MOD(b.i, 40), 'Stok ' || b.i, '2' || LPAD(b.i, 11, '0'), 1, 1 FROM bench_n b"));
            if (ek)
                ek(db);
            db.commit();
            refreshStatistics(db);
        }
        dm.Ac(company.path(), QString());
        dm.glbKullaniciAdi = QStringLiteral("bench");
        kaspo::Dm = &dm;
        talvo::Dm = &dm.core();
    }
    ~TerminalSirketi()
    {
        talvo::Dm = nullptr;
        kaspo::Dm = nullptr;
    }
};

} // namespace talvo::bench
