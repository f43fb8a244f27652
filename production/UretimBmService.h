#pragma once
// Rebuilding finished quantities from the documents that took work from a line: production
// order lines from the live station lines with their "U-" origin, station lines from the live
// later station lines, receipts from production and defective-goods receipts with their "I-"
// origin. Set-based, in one transaction; a cancel rolls it back.
#include "core/IleriBildirimler.h"

#include <QChar>
#include <QStringList>
#include <functional>

namespace talvo {

class UretimBmService {
public:
    explicit UretimBmService(TDm& dm) : m_dm(dm) {}
    // Step callback; false once the user cancelled (the run is rolled back).
    using Ilerleme = std::function<bool(int konum, int toplam)>;

    // "HareketNo :00000060 , SiraNo :0001" for each reference updated.
    static QString satirMetni(const QString& referans);
    // "1 - UE BM Güncelle": the lines updated; throws Abort after a cancel.
    QStringList ueGuncelle(const Ilerleme& ilerleme = {});
    // "2 - UMG BM Güncelle"
    QStringList umgGuncelle(const Ilerleme& ilerleme = {});

private:
    // The finished quantities of the lines of `tablo` (numbered by `noKolonu`, referred to with
    // kind `tur`) set to what the documents of `kaynak` took from them.
    QStringList calistir(const QString& tablo, QChar tur, const QString& noKolonu, const QString& kaynak,
                         const Ilerleme& ilerleme);
    TDm& m_dm;
};

} // namespace talvo
