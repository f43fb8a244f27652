#pragma once
// Copying model and stock cards from another company database: the sources of `firmalar`,
// the listing of the source's cards by design date (codes already here set aside, barcodes
// taken here given a proposed new one) and the copy of the ticked cards with their cost and
// station lines, written together with the barcode counter in one transaction.
#include "core/IleriBildirimler.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

namespace talvo {

class RemoteReader;

class ModelStokAktarService {
public:
    explicit ModelStokAktarService(TDm& dm) : m_dm(dm) {}

    using Adim = std::function<bool(int konum, int toplam)>;

    // ---- sources ------------------------------------------------------------------------
    struct Firma {
        QString isim, ip, yol;
    };
    QStringList firmalar();   // `isim` in the order read
    std::optional<Firma> firma(const QString& isim);
    // Stores the row as typed, in one transaction.
    void firmaEkle(const Firma& f);

    // ---- special codes of a kind ----------------------------------------------------------
    // The captions of the pairs in use (none when the kind has no row or an odd count) and,
    // for each, the values of that special code.
    struct OzelKod {
        QString baslik;
        QStringList degerler;
    };
    QList<OzelKod> ozelKodlar(const QString& cinsKod);

    // ---- listing --------------------------------------------------------------------------
    // Onay, CinsKod, ModelKod, StokKod, Renk, BarkodNo, Ok1..Ok5, and the hidden KendiBarkod
    // (the card's own barcode) and YeniBarkod (it needs one drawn here).
    static void alanlar(MemTable& mt);
    // Opens `kaynak` over TCP/IP to the source and lists its cards designed on or after the
    // date, by model and code: a code already here goes to `olanlar`, a card whose barcode is
    // taken here is listed unticked with a proposed barcode (drawn only by the copy), any
    // other ticked with its own. `mt` and `olanlar` are replaced only when the listing worked
    // (Adim false cancels it: Abort).
    void listele(RemoteReader& kaynak, const Firma& f, const QDate& tarih, const QString& cinsKod, MemTable& mt,
                 QStringList& olanlar, const Adim& adim = {});

    // ---- copy -------------------------------------------------------------------------------
    struct Girdi {
        QString cinsKod;
        std::array<QString, 5> ok;   // CbOk1..CbOk5 as chosen
        QDate listeTarihi;           // the date of the listing shown
    };
    struct Sonuc {
        int model = 0;        // model cards inserted
        int stok = 0;         // stock cards inserted
        int yeniBarkod = 0;   // barcodes drawn
    };
    // The ticked rows in model order. Refusals (KartReddi, BarkodHatasi) come before any
    // write; any error rolls the whole copy back. Adim false cancels it (Abort).
    Sonuc aktar(RemoteReader& kaynak, const Girdi& g, const MemTable& mt, const Adim& adim = {});

private:
    TDm& m_dm;
};

} // namespace talvo
