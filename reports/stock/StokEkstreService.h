#pragma once
// The two stock statements without widgets: the movement lines of a selection in order with a
// running quantity, and the priced one with every line's amount converted into the print
// currency and a running amount. They only read the movement view.
#include "core/IleriBildirimler.h"
#include "core/KurEksigi.h"
#include "reports/stock/StokMizanService.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <array>
#include <functional>
#include <optional>

namespace talvo {

// The filters of a run; a filter is set only while its box is ticked.
struct StokEkstreSecimi {
    std::optional<QString> modelKod, stokKod, cariNo, partiNo, barkodNo;
    std::optional<QString> depoKod;   // ticked, or fixed by the warehouse rights
    bool tarih = false;
    QString tarih1, tarih2;           // as the date boxes show them
    std::optional<StokMizanListesi> cins, hareketTipi, tema, sezon, kategori;
    std::array<std::optional<StokMizanListesi>, 5> ok;
    // the priced statement's
    bool drm = false;
    QString drmKodlari;               // the ticked "Drm" items joined by ";"
    QStringList filtrePB;             // ticked filter currencies, "Hepsi" among them
    QString dokumPB = QStringLiteral("TL");
};

// The plain statement's grouping: "Grupsuz", "ModelKod", "StokKod".
enum class EkstreGrubu { Grupsuz = 0, ModelKod = 1, StokKod = 2 };

// A statement and its bound values.
struct EkstreSorgusu {
    QString sql;
    QVariantMap params;
};

// The rate that converts a line's currency, by the stock preference's rule; nothing when it is
// missing. `pb` is the currency, `konum` its position in the currency list (never 0).
using EkstreKuru = std::function<std::optional<double>(const QString& pb, int konum)>;

// One converted line; all three empty for a line whose rate is missing, the rate empty for an
// amount of 0, which needs none.
struct DokumDegeri {
    std::optional<double> kur, birimFiyat, tutar;
};
// quantity × price converted from `pb` into `dokumPB` as the data module converts printed lines
// (through the home currency, position 0 of the list).
DokumDegeri dokumDegeri(const TDm& dm, const QString& pb, double birimFiyat, double miktar, const QString& dokumPB,
                        const EkstreKuru& kur);

struct FiyatliEkstreSonucu {
    bool iptal = false;
    double toplamMiktar = 0, toplamTutar = 0;
    KurEksigi kursuz;   // lines left out of the amounts for want of a rate
    // total amount ÷ total quantity, "###,##0.00"; 0,00 without a quantity
    QString dipBF() const;
};

class StokEkstreService {
public:
    explicit StokEkstreService(TDm& dm) : m_dm(dm) {}
    // Step callback of a long run: false once the user cancelled.
    using Ilerleme = std::function<bool(int konum, int toplam)>;

    // The first date of a ticked date filter that does not read as "dd.mm.yyyy"; empty when fine.
    static QString tarihHatasi(const StokEkstreSecimi& s);

    // ---- the plain statement ----
    static QStringList alanlar();
    static QString siralama(EkstreGrubu g);
    static QString sablonAdi(EkstreGrubu g);
    // The form's own layout, used while a template file is missing.
    static QString yerlesikSablon();
    static EkstreSorgusu sorgu(const StokEkstreSecimi& s, EkstreGrubu g, const TDm& dm);
    // Fills `mt` (emptied and given alanlar() first); false when cancelled (`mt` left empty).
    bool hazirla(const StokEkstreSecimi& s, EkstreGrubu g, MemTable& mt, const Ilerleme& ilerleme = {});

    // ---- the priced statement ----
    static QStringList fiyatliAlanlar();
    static QStringList filtreSatirlari(const StokEkstreSecimi& s);
    static QString fiyatliYerlesikSablon();
    static EkstreSorgusu fiyatliSorgu(const StokEkstreSecimi& s, const TDm& dm);
    // The stock preference's conversion rule as a message when it names none; empty when fine.
    static QString kurKuraliHatasi(const TDm& dm);
    // Fills `mt` (emptied and given fiyatliAlanlar() first). The preference must pass
    // kurKuraliHatasi(). Under today's rates a missing rate is asked once per currency before
    // the lines are converted; past days are never asked.
    FiyatliEkstreSonucu fiyatliHazirla(const StokEkstreSecimi& s, MemTable& mt, const Ilerleme& ilerleme = {});

private:
    int kurTipi() const;
    std::optional<double> gunlukKur(const QDate& gun, const QString& pb);
    TDm& m_dm;
    QHash<QString, double> m_gunluk;   // "<pb>@<yyyymmdd>", 0 when the day has none
};

} // namespace talvo
