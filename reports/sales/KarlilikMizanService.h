#pragma once
// The profitability trial balance: the sold lines of despatches ("SV") and retail sales ("PR")
// grouped on one or two levels by the grouping table, each row valued at the unit cost of the
// chosen source of the profitability core, the group totals, the per-unit values and the
// markup in mt_AnaSorgu; and what a run puts out besides the report: the workbook of the first
// level and the pie. A failure anywhere ends the run with nothing in mt_AnaSorgu.
#include "core/IleriBildirimler.h"
#include "shell/PastaGrafigi.h"
#include "shell/RaporKitabi.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace talvo {

// The outputs of the one handler, by the Tag of the button pressed.
enum class KarlilikCikti { Yazdir = 0, Grafik = 1, Excel = 2 };

inline const QString kKarlilikHicbirsey = QStringLiteral("Hiçbirşey");

struct KarlilikMizanSecimi {
    // a filter's value while its box is ticked (the depot also while the rights hide its edit)
    std::optional<QString> modelKod, depoKod, cariNo, mt, magaza;
    std::optional<QStringList> cins, ok[5], tema, sezon, kategori;
    QString cinsMetni;       // what the kind list shows, for the summary
    QString depoMetni;       // the depot edit's text: the transfer price's depot
    QStringList filtrePB;    // the ticked currencies; "Hepsi" is none
    bool tarih = false;
    QString tarih1, tarih2;  // as typed, "dd.mm.yyyy"
    QString grup1 = QStringLiteral("Cari No"), grup2 = QStringLiteral("Cari No"), grup3 = QStringLiteral("Cari No");
    int siralama = 0;        // cbSiralama1's index
    QString dokumPB = QStringLiteral("TL");
    int maliyet = 0;         // cb_Maliyet's index: the cost source
};

// One statement of the grouping table.
struct KarlilikGruplama {
    int no;            // 1 to 9; 10 the chart by account, 11 the chart by model
    bool ikiSeviye;    // GrupHeader2 shows
    bool stokKod;      // the row's item is the stock code (else its model)
};
// The statement the boxes choose for an output; nullptr when they name none.
const KarlilikGruplama* karlilikGruplamasi(KarlilikCikti c, const QString& g1, const QString& g2, const QString& g3);

struct KarlilikMizanSonucu {
    enum class Durum { Tamam, SorguYok, Iptal };
    Durum durum = Durum::Tamam;
    int eksik = 0;           // row costs or sales left empty for want of a rate
    bool grupHeader2 = false;
    QStringList STFiltre;
};

class KarlilikMizanService {
public:
    explicit KarlilikMizanService(TDm& dm) : m_dm(dm) {}

    // The 30 fields of mt_AnaSorgu in their order.
    static void alanlar(MemTable& mt);
    // The filter summary lines of a run.
    static QStringList filtreOzeti(const KarlilikMizanSecimi& s);
    // The rows into mt, sorted (emptied first; left empty unless the run ends Tamam). An
    // invalid date or output currency throws Error before any statement; `devam` gets the
    // rows done and answers false to cancel.
    KarlilikMizanSonucu calistir(const KarlilikMizanSecimi& s, KarlilikCikti c, MemTable& mt,
                                 const std::function<bool(int, int)>& devam = {});

    // The workbook: one row per first-level group in mt's order and the totals row.
    static RaporKitabi kitap(const MemTable& mt);
    // One slice per row from the last to the first.
    static PastaGrafigi pasta(const MemTable& mt, const QString& grup1, const QStringList& filtre);

private:
    TDm& m_dm;
};

} // namespace talvo
