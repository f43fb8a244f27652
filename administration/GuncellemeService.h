#pragma once
// Carrying the change script (vt_update) of the open company database to other company
// databases listed in its own table firmalar, each up to the point recorded for it.
#include "core/IleriBildirimler.h"
#include "platform/Database.h"

#include <QDateTime>
#include <QStringList>
#include <functional>

namespace talvo {

struct GuncellemeHedefi {
    QString isim, ip, vtYol;
    QDateTime tarih;   // firmaupdtarih: the point reached
    QString text;      // firmaupdtext
    bool bulundu = false;
};

class GuncellemeService {
public:
    explicit GuncellemeService(TDm& dm) : m_dm(dm) {}

    // Target names in name order.
    QStringList firmalar();
    // The last row of that name.
    GuncellemeHedefi hedef(const QString& isim);
    // The target's own connection: its server over TCP/IP with the installation's account for
    // the other company databases.
    static ConnectionParams baglanti(const GuncellemeHedefi& h);
    // The script rows the target has not received (later than its point, not its last
    // statement) by id, date and kind, into mt (Id, Eylem, Tarih, Text).
    void bekleyenler(const GuncellemeHedefi& h, MemTable& mt);

    // Progress: rows run so far and in all; false cancels.
    using Ilerleme = std::function<bool(int yapilan, int toplam)>;
    // Runs the pending rows on the target: every statement that is not an "UPDATE" in one
    // transaction, then the "UPDATE" ones (gathered into mtUpd) in a second; then records the
    // target's new point here. A failure or a cancel rolls back the phase that is open and
    // records no point; a cancel ends with Abort.
    void calistir(DbConnection& hedefDb, const QString& isim, const MemTable& bekleyen, MemTable& mtUpd,
                  const Ilerleme& ilerleme = {});
    // A new target whose point is today at 00:00.
    void firmaEkle(const QString& isim, const QString& ip, const QString& vtYol, const QString& text);

    static void bekleyenAlanlari(MemTable& mt);
    static void updateAlanlari(MemTable& mt);

private:
    TDm& m_dm;
};

} // namespace talvo
