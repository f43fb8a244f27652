#pragma once
// What the invoice save benches share: the voucher of a saved invoice built again alone.
#include "bench/BenchOrtak.h"
#include "core/Dm.h"

namespace talvo::bench {

// `kez` times the vouchers of the first saved invoice, each rebuild in its own write
// transaction: the total time in ms.
inline double fisYenidenKurmaSuresi(TDm& dm, int kez)
{
    const qint64 ilk = dm.DbBaglanti.scalar(QStringLiteral("select min(sistemno) from om_hr_basfatura")).toLongLong();
    return timeIt([&] {
        for (int i = 0; i < kez; ++i)
            dm.writeTransaction([&] { dm.CreateFisFromFatura(ilk); });
    });
}

} // namespace talvo::bench
