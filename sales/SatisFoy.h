#pragma once
// The slip of a despatch ("Föy"): its amounts, balances, currency totals and collections
// sentence as texts for the template's named objects, and the server printing that sends
// the same despatch to the application server instead; the templates it is printed with.
#include "core/IleriBildirimler.h"
#include "core/SatisFoyVerisi.h"
#include "sales/SatisBelgesi.h"

#include <functional>
#include <optional>

namespace talvo {

namespace report {
class Report;
}

// A slip template made ready to print: the file and every object the slip fills must be there
// (Error naming the one missing); then the datasets "satis", as `satisVerisi` fills it, and
// "firma".
void foySablonuHazirla(report::Report& r, TDm& dm, const QString& dosya, const QStringList& nesneler,
                       const std::function<void(MemTable&)>& satisVerisi);

struct FoyGirdisi {
    qint64 hareketNo = 0;
    QString cariNo, cariUnvan, paraBirimi;
    QString iadeNo;   // as typed: "0", empty or a blank mean none
    double iskonto = 0, ekKdv = 0;
    double toplamTutar = 0, toplamKdv = 0, toplamTop = 0;   // the grid's footer sums
    IslemKurlari kur;
    QDate tarih;
    bool faturali = false;
    int eskiYeniBakiye = 0;
    bool stokDuzeni = false;   // "Föy(Stok)": no transfers, the discount stays in "tutar"
};

struct FoyDegerleri {
    double iade = 0, net = 0, bakiye = 0;
    // "tutar", "iadetutar", "kdvtutar", "toptutar", "EdEskiBakiye", "EdYeniBakiye"
    QString tutar, iadeTutar, kdvTutar, topTutar, eskiBakiye, yeniBakiye;
    QString tl, usd, eur;   // empty for a currency the despatch cannot convert
    std::optional<bool> bakiyeler;   // show, hide, or leave as the template has them
    QString odeme;                   // the sentence; empty hides "LbOdeme"
};

struct FoySablonu {
    QString dosya;
    FoyKirilim kirilim = FoyKirilim::Model;
};

class SatisFoyService {
public:
    explicit SatisFoyService(TDm& dm) : m_dm(dm) {}
    FoyDegerleri degerler(const FoyGirdisi& g);
    // The collections sentence of the slip; empty without a collection for the sale.
    QString odemeCumlesi(qint64 hareketNo, bool havaleDahil);
    // A walk-in account: no balances on the slip.
    static bool kapaliHesap(const QString& cariNo, const QString& unvan, bool magazaDahil);

    // The template of the layout box `kutu`, the stored layout `svFoyKalem` and the set tick;
    // none for a stored layout that names no template.
    std::optional<FoySablonu> sablonSec(int kutu, int svFoyKalem, bool takim) const;
    // The user's stock or model template; ours in Rapor/ while the user has named none.
    FoySablonu kullaniciSablonu(bool stok) const;
    // Dataset "satis": the header with the lines summed by `k`.
    void satisVerisi(qint64 hareketNo, FoyKirilim k, MemTable& out);
    // Loads the template, checks its named objects and fills them; throws naming a missing
    // template or object, so that nothing is printed.
    void hazirla(report::Report& r, const FoySablonu& s, const FoyGirdisi& g, const FoyDegerleri& d,
                 const QString& listeNo);
    // The objects every slip template must carry.
    static const QStringList& nesneler();

private:
    TDm& m_dm;
};

// An amount on a slip: cents, halves to even, "###,###.00".
QString foyTutarMetni(double v);

// A slip template file in the template editor; one not there yet opens as an empty page
// under its name.
void foySablonuDuzenle(QWidget* parent, const QString& dosya);

} // namespace talvo
