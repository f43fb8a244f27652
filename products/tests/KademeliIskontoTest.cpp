#include "products/IskontoYap.h"

#include <gtest/gtest.h>

using namespace talvo;

namespace {

TEST(KademeliIskontoTest, AZeroRateEndsTheChainAndPriceListsRoundEachDeduction)
{
    struct Durum {
        double fiyat;
        std::array<double, 4> oranlar;
        bool yuvarla;
        double beklenen;
    };
    const Durum durumlar[] = {
        {40, {15, 10, 0, 20}, true, 30.6},              // the zero third rate ends it
        {100, {10, 0, 5, 5}, true, 90},                 // r3 and r4 wait for r2
        {100, {10, 10, 10, 10}, false, 65.61},
        {100, {0, 10, 10, 0}, false, 81},               // r1 0 still opens the chain
        {12.345678, {10, 0, 0, 0}, true, 11.111108},    // 1.2345678 rounded to 1.23457
        {12.345678, {10, 0, 0, 0}, false, 11.1111102},  // unrounded
        {0, {10, 10, 0, 0}, false, 0},
    };
    for (const Durum& d : durumlar)
        EXPECT_NEAR(kademeliIskonto(d.fiyat, d.oranlar, d.yuvarla), d.beklenen, 1e-9)
            << d.fiyat << " " << d.oranlar[0] << "/" << d.oranlar[1] << "/" << d.oranlar[2] << "/" << d.oranlar[3];
}

} // namespace
