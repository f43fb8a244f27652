// The choices of the stock trial balance's three grouping boxes that have a statement, in the
// order of the first box's builders. Herhangi: whatever the third box shows (two levels).
#include "reports/stock/StokMizanSorgu.h"

#include <iterator>

namespace talvo {

namespace {

using enum MizanSeviye;

// The places count. {Depo, OK1, OK2} and {Depo, OK2, OK1} are two rows, while {OK1, OK2, OK3} has
// no partner that begins with OK2 and OK1. Hicbirsey in the third place stands for an empty third
// box only, so ModelKod with StokKod goes with nothing, PartiNo or Depo, each by its own row. A
// first level used alone ends in Herhangi except for CariTipi, which asks for Hicbirsey there too.
// A new row belongs in the block of its first level, so that the table keeps the order of the
// builders.
constexpr MizanKombinasyonu kKombinasyonlar[] = {
    // Periyot
    {Periyot, Hicbirsey, Herhangi}, {Periyot, PartiNo, Hicbirsey}, {Periyot, PartiNo, ModelKod},
    {Periyot, PartiNo, StokKod}, {Periyot, ModelKod, Hicbirsey}, {Periyot, ModelKod, StokKod},
    {Periyot, ModelKod, CariNo}, {Periyot, ModelKod, Depo}, {Periyot, StokKod, Herhangi}, {Periyot, MT, Herhangi},
    {Periyot, OK1, Herhangi}, {Periyot, OK2, Herhangi}, {Periyot, OK3, Herhangi}, {Periyot, Cins, Hicbirsey},
    {Periyot, Cins, ModelKod}, {Periyot, CariNo, Hicbirsey}, {Periyot, CariNo, ModelKod}, {Periyot, Depo, Hicbirsey},
    {Periyot, Depo, ModelKod}, {Periyot, Depo, CariNo}, {Periyot, Ulke, Hicbirsey}, {Periyot, Bolge, Hicbirsey},
    // Cari Tipi
    {CariTipi, Hicbirsey, Hicbirsey}, {CariTipi, CariNo, Hicbirsey}, {CariTipi, CariNo, ModelKod},
    {CariTipi, ModelKod, Hicbirsey},
    // Cari No
    {CariNo, Hicbirsey, Herhangi}, {CariNo, ModelKod, Hicbirsey}, {CariNo, ModelKod, StokKod},
    {CariNo, Cins, Hicbirsey}, {CariNo, Cins, StokKod}, {CariNo, Cins, Depo}, {CariNo, Cins, ModelKod},
    {CariNo, Periyot, Hicbirsey}, {CariNo, Periyot, StokKod}, {CariNo, Periyot, Depo}, {CariNo, StokKod, Herhangi},
    {CariNo, HareketTipi, Hicbirsey}, {CariNo, HareketTipi, ModelKod},
    // Depo
    {Depo, Hicbirsey, Herhangi}, {Depo, Plasiyer, Hicbirsey}, {Depo, Kasiyer, Hicbirsey}, {Depo, ModelKod, Hicbirsey},
    {Depo, ModelKod, StokKod}, {Depo, Cins, Hicbirsey}, {Depo, Cins, StokKod}, {Depo, Cins, CariNo},
    {Depo, Cins, ModelKod}, {Depo, Periyot, Hicbirsey}, {Depo, Periyot, StokKod}, {Depo, Periyot, CariNo},
    {Depo, StokKod, Herhangi}, {Depo, OK1, Hicbirsey}, {Depo, OK1, ModelKod}, {Depo, OK1, OK2}, {Depo, OK1, OK3},
    {Depo, OK1, OK4}, {Depo, OK1, OK5}, {Depo, OK2, Hicbirsey}, {Depo, OK2, ModelKod}, {Depo, OK2, OK1},
    {Depo, OK2, OK3}, {Depo, OK2, OK4}, {Depo, OK2, OK5}, {Depo, OK3, Hicbirsey}, {Depo, OK3, ModelKod},
    {Depo, OK3, OK1}, {Depo, OK3, OK2}, {Depo, OK3, OK4}, {Depo, OK3, OK5}, {Depo, OK4, Hicbirsey},
    {Depo, OK4, ModelKod}, {Depo, OK4, OK1}, {Depo, OK4, OK2}, {Depo, OK4, OK3}, {Depo, OK4, OK5},
    {Depo, OK5, Hicbirsey}, {Depo, OK5, ModelKod}, {Depo, OK5, OK1}, {Depo, OK5, OK2}, {Depo, OK5, OK3},
    {Depo, OK5, OK4},
    // Magaza
    {Magaza, Hicbirsey, Herhangi}, {Magaza, ModelKod, Hicbirsey}, {Magaza, Cins, Hicbirsey}, {Magaza, OK1, Hicbirsey},
    {Magaza, OK2, Hicbirsey}, {Magaza, CariNo, Hicbirsey}, {Magaza, CariNo, ModelKod},
    // Cins
    {Cins, Hicbirsey, Herhangi}, {Cins, ModelKod, Hicbirsey}, {Cins, ModelKod, StokKod}, {Cins, ModelKod, Depo},
    {Cins, ModelKod, Periyot}, {Cins, CariNo, Hicbirsey}, {Cins, CariNo, ModelKod}, {Cins, CariNo, Depo},
    {Cins, CariNo, Periyot}, {Cins, Depo, Hicbirsey}, {Cins, Depo, ModelKod}, {Cins, Depo, CariNo},
    {Cins, Depo, Periyot}, {Cins, Periyot, Hicbirsey}, {Cins, Periyot, StokKod}, {Cins, Periyot, ModelKod},
    {Cins, Periyot, Depo}, {Cins, Periyot, CariNo}, {Cins, StokKod, Herhangi},
    // Parti No
    {PartiNo, Hicbirsey, Herhangi}, {PartiNo, ModelKod, Hicbirsey}, {PartiNo, ModelKod, StokKod},
    {PartiNo, StokKod, Hicbirsey},
    // Model Kod
    {ModelKod, Hicbirsey, Herhangi}, {ModelKod, Renk, Hicbirsey}, {ModelKod, PartiNo, Hicbirsey},
    {ModelKod, CariNo, Hicbirsey}, {ModelKod, CariNo, StokKod}, {ModelKod, CariNo, Depo}, {ModelKod, Depo, Hicbirsey},
    {ModelKod, Depo, StokKod}, {ModelKod, Depo, CariNo}, {ModelKod, Depo, HareketTipi},
    {ModelKod, Periyot, Hicbirsey}, {ModelKod, Periyot, StokKod}, {ModelKod, Periyot, CariNo},
    {ModelKod, Periyot, Depo}, {ModelKod, StokKod, Hicbirsey}, {ModelKod, StokKod, PartiNo},
    {ModelKod, StokKod, Depo}, {ModelKod, Bolge, Hicbirsey}, {ModelKod, Ulke, Hicbirsey}, {ModelKod, MT, Hicbirsey},
    {ModelKod, IL, Hicbirsey}, {ModelKod, HareketTipi, Hicbirsey},
    // Stok Kod
    {StokKod, Hicbirsey, Herhangi}, {StokKod, PartiNo, Hicbirsey}, {StokKod, Bolge, Hicbirsey},
    {StokKod, Ulke, Hicbirsey}, {StokKod, MT, Hicbirsey}, {StokKod, IL, Hicbirsey}, {StokKod, CariNo, Herhangi},
    {StokKod, Depo, Hicbirsey},
    // Ulke
    {Ulke, Hicbirsey, Herhangi}, {Ulke, IL, Herhangi}, {Ulke, CariNo, Hicbirsey}, {Ulke, CariNo, ModelKod},
    {Ulke, ModelKod, Hicbirsey}, {Ulke, ModelKod, StokKod}, {Ulke, StokKod, Hicbirsey}, {Ulke, MT, Hicbirsey},
    // MT
    {MT, Hicbirsey, Herhangi}, {MT, CariNo, Hicbirsey}, {MT, CariNo, ModelKod}, {MT, ModelKod, Hicbirsey},
    {MT, ModelKod, StokKod}, {MT, StokKod, Hicbirsey}, {MT, OK1, Hicbirsey}, {MT, OK2, Hicbirsey},
    {MT, OK3, Hicbirsey}, {MT, OK4, Hicbirsey}, {MT, OK5, Hicbirsey}, {MT, Ulke, Hicbirsey}, {MT, Bolge, Hicbirsey},
    // Bolge
    {Bolge, Hicbirsey, Herhangi}, {Bolge, IL, Herhangi}, {Bolge, CariNo, Hicbirsey}, {Bolge, CariNo, ModelKod},
    {Bolge, ModelKod, Hicbirsey}, {Bolge, ModelKod, StokKod}, {Bolge, StokKod, Hicbirsey},
    // IL
    {IL, Hicbirsey, Herhangi}, {IL, CariNo, Hicbirsey}, {IL, CariNo, ModelKod}, {IL, ModelKod, Hicbirsey},
    {IL, ModelKod, StokKod}, {IL, StokKod, Hicbirsey},
    // OK1
    {OK1, Hicbirsey, Herhangi}, {OK1, OK2, Hicbirsey}, {OK1, OK2, OK3}, {OK1, OK2, OK4}, {OK1, OK2, OK5},
    {OK1, OK3, Hicbirsey}, {OK1, OK3, OK2}, {OK1, OK3, OK4}, {OK1, OK3, OK5}, {OK1, OK4, Hicbirsey}, {OK1, OK4, OK2},
    {OK1, OK4, OK3}, {OK1, OK4, OK5}, {OK1, OK5, Hicbirsey}, {OK1, OK5, OK2}, {OK1, OK5, OK3}, {OK1, OK5, OK4},
    {OK1, ModelKod, Hicbirsey}, {OK1, ModelKod, StokKod}, {OK1, Depo, Hicbirsey}, {OK1, Depo, ModelKod},
    {OK1, CariNo, Hicbirsey}, {OK1, CariNo, ModelKod},
    // OK2
    {OK2, Hicbirsey, Herhangi}, {OK2, ModelKod, Hicbirsey}, {OK2, ModelKod, StokKod}, {OK2, Depo, Hicbirsey},
    {OK2, Depo, ModelKod}, {OK2, CariNo, Hicbirsey}, {OK2, CariNo, ModelKod}, {OK2, OK1, Hicbirsey},
    {OK2, OK3, Hicbirsey}, {OK2, OK4, Hicbirsey}, {OK2, OK5, Hicbirsey},
    // OK3
    {OK3, Hicbirsey, Herhangi}, {OK3, ModelKod, Hicbirsey}, {OK3, ModelKod, StokKod}, {OK3, Depo, Hicbirsey},
    {OK3, Depo, ModelKod}, {OK3, CariNo, Hicbirsey}, {OK3, CariNo, ModelKod}, {OK3, OK1, Hicbirsey},
    {OK3, OK2, Hicbirsey}, {OK3, OK4, Hicbirsey}, {OK3, OK5, Hicbirsey},
    // OK4
    {OK4, Hicbirsey, Herhangi}, {OK4, ModelKod, Hicbirsey}, {OK4, ModelKod, StokKod}, {OK4, Depo, Hicbirsey},
    {OK4, Depo, ModelKod}, {OK4, CariNo, Hicbirsey}, {OK4, CariNo, ModelKod}, {OK4, OK1, Hicbirsey},
    {OK4, OK2, Hicbirsey}, {OK4, OK3, Hicbirsey}, {OK4, OK5, Hicbirsey},
    // OK5
    {OK5, Hicbirsey, Herhangi}, {OK5, ModelKod, Hicbirsey}, {OK5, ModelKod, StokKod}, {OK5, Depo, Hicbirsey},
    {OK5, Depo, ModelKod}, {OK5, CariNo, Hicbirsey}, {OK5, CariNo, ModelKod}, {OK5, OK1, Hicbirsey},
    {OK5, OK2, Hicbirsey}, {OK5, OK3, Hicbirsey}, {OK5, OK4, Hicbirsey},
    // Hareket Tipi
    {HareketTipi, Hicbirsey, Herhangi}, {HareketTipi, OK1, Herhangi}, {HareketTipi, OK2, Herhangi},
    {HareketTipi, OK3, Herhangi}, {HareketTipi, OK4, Herhangi}, {HareketTipi, OK5, Herhangi},
    // Plasiyer
    {Plasiyer, Hicbirsey, Herhangi},
    // Kasiyer
    {Kasiyer, Hicbirsey, Herhangi},
    // Renk
    {Renk, Hicbirsey, Herhangi},
    // Tema
    {Tema, Hicbirsey, Herhangi}, {Tema, ModelKod, Hicbirsey}, {Tema, Cins, Hicbirsey}, {Tema, OK1, Hicbirsey},
    {Tema, OK2, Hicbirsey}, {Tema, CariNo, Hicbirsey}, {Tema, CariNo, ModelKod},
    // Kategori
    {Kategori, Hicbirsey, Herhangi}, {Kategori, ModelKod, Hicbirsey}, {Kategori, Cins, Hicbirsey},
    {Kategori, OK1, Hicbirsey}, {Kategori, OK2, Hicbirsey}, {Kategori, CariNo, Hicbirsey},
    {Kategori, CariNo, ModelKod},
    // Sezon
    {Sezon, Hicbirsey, Herhangi}, {Sezon, ModelKod, Hicbirsey}, {Sezon, Cins, Hicbirsey}, {Sezon, OK1, Hicbirsey},
    {Sezon, OK2, Hicbirsey}, {Sezon, CariNo, Hicbirsey}, {Sezon, CariNo, ModelKod},
};

// The size is taken from the array at compile time, so adding or dropping a row stops the build
// until the number is changed with it: one more Renk row makes 274. Only the count is compared.
// Exchanging one row for another, or writing a level in the wrong place, still leaves 273, so such
// an edit has to be checked against the statement builders by hand.
static_assert(std::size(kKombinasyonlar) == 273);

} // namespace

// The table is local to this unit, and this function is the way to it from outside. It hands out a
// view of pointer and length and copies no row. The array lives as long as the program, so a
// caller may keep the span or a reference to a row. The rows are const: whoever wants them sorted
// or filtered builds a list of their own. They come in table order, and a pick that matches none
// of them has no statement.
std::span<const MizanKombinasyonu> mizanKombinasyonlari()
{
    // The span takes its length from the array's type, so a longer table needs no change here.
    return kKombinasyonlar;
}

} // namespace talvo
