#include "core/KartNumarasi.h"

#include "core/Dm.h"
#include "platform/Errors.h"

namespace talvo {

namespace {

// A counter that far behind its table is a fault to mend, not a gap to walk.
constexpr int kEnCokAtlanan = 10000;

[[noreturn]] void cokDolu(const QString& sayac)
{
    throw Error(QStringLiteral("%1 sayacından sonraki %2 numara kullanılıyor; sayacı kontrol ediniz.")
                    .arg(sayac)
                    .arg(kEnCokAtlanan));
}

} // namespace

qint64 ilkBosNumara(TDm& dm, const QString& sayac, const NumaraDolu& dolu)
{
    qint64 no = dm.HareketNoOku(sayac).toLongLong();
    for (int i = 0; i < kEnCokAtlanan; ++i, ++no)
        if (!dolu(no))
            return no;
    cokDolu(sayac);
}

qint64 bosNumaraAl(TDm& dm, const QString& sayac, const NumaraDolu& dolu)
{
    for (int i = 0; i < kEnCokAtlanan; ++i) {
        const qint64 no = dm.HareketNoAl(sayac);
        if (!dolu(no))
            return no;
    }
    cokDolu(sayac);
}

} // namespace talvo
