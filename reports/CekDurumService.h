#pragma once
// The cheque status report without widgets: the current positions (or, with a source
// account, every row its documents created) with the header that created them, grouped as
// the screen chooses, each amount also in the report currency by the document's own rates
// (no rate: an empty cell, out of the sums, counted). The group figures go onto every row of
// the group; the report's totals and the workbook's rows come from here too.
#include "reports/SenetDurumService.h"
#include "shell/RaporKitabi.h"

namespace talvo {

struct CekDurumFiltresi : SenetDurumFiltresi {
    int gruplama = 0;   // the item of cbGruplama
};

// The nine groupings: "Hiçbirşey", "Son Durum Hesap No", "Alındığı Hesap No", their two
// summaries, "Aylık", its summary, "Son Durum ", its summary.
const QStringList& cekDurumGruplamalari();
// What a grouping prints: the group band and the detail band.
struct CekDurumBantlari {
    bool grup, detay;
};
CekDurumBantlari cekDurumBantlari(int gruplama);

class CekDurumService {
public:
    explicit CekDurumService(TDm& dm) : m_dm(dm) {}

    static void alanlar(MemTable& mt);
    QString sql(const CekDurumFiltresi& f, QVariantMap& params) const;
    // The source-account picker's list: account cards within the account-card rights, the
    // other accounts within the ledger-card rights.
    QString geldigiListesi() const;

    struct Toplam {
        QString tutar, dTutar;   // per currency; the converted total
        QDate ortVade;           // the plain average of the due dates
        int adet = 0;
    };
    // Fills mt (emptied first); false once `devam` answered false (mt empty then).
    bool topla(const CekDurumFiltresi& f, MemTable& mt, KurEksigi& eksik, Toplam& genel,
               const std::function<bool(int)>& devam = {}) const;
    // "ÇEK DURUM" in the thirteenth cell, the thirteen columns, one row per result row.
    static RaporKitabi kitap(const MemTable& mt);

private:
    TDm& m_dm;
};

} // namespace talvo
