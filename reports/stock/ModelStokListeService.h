#pragma once
// The model stock list without widgets: the filters become the statement of the grouping
// (model or stock card) with or without a price list, the rows become the entries of `mt`
// (one per model with its largest prices, or one per card) with their picture path and cost
// at the design date's rates; the workbook and the product file of the e-commerce platform.
#include "core/IleriBildirimler.h"
#include "core/KurEksigi.h"
#include "platform/report/XlsxKitap.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <pugixml.hpp>

namespace talvo {

struct ModelStokSecimi {
    bool stok = false;                      // cbGruplama "Stok"
    std::optional<QString> modelKod, stokKod, barkod, listeNo;
    std::optional<QStringList> cins;        // ticked kind codes
    // the ticked values of the special codes, themes, seasons, categories (none: no condition)
    std::array<std::optional<QStringList>, 5> ok;
    std::optional<QStringList> tema, sezon, kategori;
    int maliyetPB = 0;                      // 0 TL, 1 USD, 2 EUR, -1 a typed text
    // the user's sale-price columns (TL, USD, EUR) as the preferences hold them
    QString tlSutun, usdSutun, eurSutun;
};

class ModelStokListeService {
public:
    explicit ModelStokListeService(TDm& dm) : m_dm(dm) {}

    static void alanlar(MemTable& mt);
    // The filter fragment, each condition beginning with " and ".
    QString filtre(const ModelStokSecimi& s) const;
    // A price-column setting as 1 to 5; anything else throws GirdiHatasi with a short message.
    static int fiyatSutunu(const QString& ayar);
    // The statement of the grouping; the price columns must have passed fiyatSutunu.
    QString sorgu(const ModelStokSecimi& s) const;
    // Runs the statement and, once it has read, fills `mt` anew. `resimYolu` and `bosResim`:
    // the picture folder and the placeholder. A cost whose rate is missing stays empty and
    // counts in `eksik`. `ilerleme` false stops (cancel) with the entries made so far.
    bool doldur(const ModelStokSecimi& s, const QString& resimKlasoru, const QString& bosResim, MemTable& mt,
                KurEksigi& eksik, const std::function<bool(int, int)>& ilerleme = {});

    // The cost of one entry in the chosen currency; nothing when a rate it needs is missing.
    static std::optional<double> maliyet(int pb, double mtl, double musd, double meur, double rUsd, double rEur);

    // ModelStokListe.xlsx and ModelStok.xml; `stokAdet` by code and grouping item (0 model,
    // 1 stock card), `modelUnvan` by model code.
    using StokAdedi = std::function<double(const QString& kod, int tip)>;
    using ModelUnvani = std::function<QString(const QString& modelKod)>;
    static report::XlsxKitap kitap(const MemTable& mt, int tip, const StokAdedi& stokAdet,
                                   const ModelUnvani& modelUnvan);
    static const QStringList& kitapBasliklari();
    static void xml(const MemTable& mt, int tip, const StokAdedi& stokAdet, const ModelUnvani& modelUnvan,
                    pugi::xml_document& belge);
    // A number of the product file: the pattern's digits with "." decimal and "," thousands.
    static QString xmlSayi(const QString& bicim, double v);

private:
    TDm& m_dm;
};

} // namespace talvo
