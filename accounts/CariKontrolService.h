#pragma once
// The ledger consistency checks: live ledger rows whose source document is deleted (marked
// deleted here) and live documents whose ledger rows are all deleted (listed only). The
// seven kinds of source document are one table of data.
#include "core/IleriBildirimler.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace talvo {

struct CariKontrolTuru {
    QString silinenMetni;     // item of the deletion side
    QString silinmeyenMetni;  // item of the listing side
    QStringList kelimeler;    // origintablo words of the ledger rows
    QStringList tablolar;     // source headers, searched together
    QString noKolonu;         // their number column
    QString sonucKelimesi;    // "Kasa Fiş " ...
    QString noEtiketi;        // " - KasaHareketNo : " ...
    QString etiketMetni;      // ". Cari - Kasa Kontrolleri Yapılıyor..."
    bool silmeIsaretsiz = false;   // card collections: deleted means gone
    bool sayisalNo = true;         // the number column is an integer
    bool faturaIstisnalari = false;
};

class CariKontrolService {
public:
    explicit CariKontrolService(TDm& dm) : m_dm(dm) {}

    static const QList<CariKontrolTuru>& turler();

    // What a run reports as it goes: the label of the kind, and each scanned row (false
    // from adim cancels the run).
    struct Ilerleme {
        std::function<void(const QString& etiket)> etiket;
        std::function<bool(int konum, int toplam)> adim;
    };

    // Finds the orphaned live ledger rows of the ticked kinds (indexes into turler()) on the
    // read connection, then marks them deleted with user, date and time in one write
    // transaction and returns the result lines. A cancel (Abort) during the scan writes
    // nothing; an error while marking rolls every mark of the run back.
    QStringList cariToFis(const QList<int>& secili, const Ilerleme& ilerleme = {});
    // The live documents of the ticked kinds without a live ledger row; writes nothing.
    QStringList fisToCari(const QList<int>& secili, const Ilerleme& ilerleme = {});

private:
    TDm& m_dm;
};

} // namespace talvo
