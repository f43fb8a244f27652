#pragma once
// The slip of a sales return: the balance before and after it, its total in TL, USD and
// EUR, the visibility of the balances, the template by the user's slip layout (per model or
// per stock code) with its dataset "satis" and "firma", and the server printing.
#include "core/IleriBildirimler.h"
#include "finance/ParaCevrim.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace talvo {

namespace report {
class Report;
}

struct IadeFoyGirdisi {
    qint64 hareketNo = 0;
    QString cariNo, cariUnvan, paraBirimi, aciklama, tarihMetni;
    double toplamTutar = 0, toplamKdv = 0, toplamTop = 0;   // Σ Tutar, KdvTutar, TopTutar
    IslemKurlari kur;
    QDate tarih;
    bool faturali = false;
    int eskiYeniBakiye = 0;
    bool stokKodaGore = false;   // SVFoyKalem not 0
};

struct IadeFoyDegerleri {
    QString tutar, kdvTutar, topTutar, eskiBakiye, yeniBakiye;
    std::optional<QString> tl, usd, eur;   // nullopt: the template keeps its text
    std::optional<bool> bakiyeler;         // show, hide, or leave as the template has them
};

class SatisIadeFoyService {
public:
    explicit SatisIadeFoyService(TDm& dm) : m_dm(dm) {}

    // The texts of the slip; the account's balance to the return's date is read here (a
    // failing read throws: the slip never shows a balance it could not read).
    IadeFoyDegerleri degerler(const IadeFoyGirdisi& g);
    // "satisiadefoy" by stock code, "satisiadefoymodel" by model, in Rapor/.
    QString sablon(bool stokKodaGore) const;
    // The objects the template must carry; the model template has four more.
    static QStringList nesneler(bool stokKodaGore);
    // Dataset "satis": the return's lines summed per model (or stock code), lot, order
    // number, VAT rate and net price.
    void satisVerisi(qint64 hareketNo, bool stokKodaGore, MemTable& out);
    // Loads the template, checks its objects and fills it; throws naming a missing template
    // or object, so that nothing is printed or mailed from it.
    void hazirla(report::Report& r, const IadeFoyGirdisi& g, const IadeFoyDegerleri& d);
    // The server's slip when "ds.sunucu" and "ds.aktif" say so; false when the return prints
    // locally. A server that cannot be reached has said so; nothing more is printed.
    bool sunucudaYazdir(const IadeFoyGirdisi& g);

private:
    TDm& m_dm;
};

} // namespace talvo
