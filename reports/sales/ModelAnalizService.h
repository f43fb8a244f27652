#pragma once
// What the model analyses read about one model: its kind, purchase or card cost and picture
// name, stock per stock code, per movement kind and per day, production, price lists, cost
// sheet, station costs and the figures of the totals block, and the drill-downs of their
// grids. Every typed value (model code, depot text, kinds, grid values) is bound; the depot
// text counts only within the user's warehouse rights. Without widgets, so tests and the
// later analyses use it as it is.
#include "core/IleriBildirimler.h"
#include "core/KurEksigi.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace talvo {

class BugununKurlari;
class SqlQuery;

// The depot and kind part of the screen's queries on sss_v_stokekstre d.
struct ModelAnalizFiltresi {
    QString modelKod;
    QString depoMetni;      // "A,B" or "A arasında B"; empty: all depots
    QStringList cinsler;    // ticked kind codes; none: all kinds
};

class ModelAnalizService {
public:
    explicit ModelAnalizService(TDm& dm) : m_dm(dm) {}

    // The condition on d (model, depot within the rights, kinds ORed), each part led by " and ".
    struct Kosul {
        QString sql;
        QVariantMap params;
    };
    Kosul kosul(const ModelAnalizFiltresi& f) const;
    // Runs q under k and puts its rows of a code and a quantity into mt (emptied first), an
    // empty quantity as 0.
    static void kodMiktarlari(SqlQuery& q, const Kosul& k, MemTable& mt);

    QString GetCinsModel(const QString& modelKod);
    // The stock on hand of a model code (a cost-sheet item); 0 for an empty code.
    double GetStokDurum(const QString& modelKod);

    // The average purchase cost in TL over priced goods receipts (MG) only, each line converted
    // at its own date and rates; a line without a factor stays out and is counted. The picture
    // name is that of the first stock-card picture group, as is the cost.
    struct AlisMaliyeti {
        QString resim;
        double maliyet = 0;
        int kurEksik = 0;
    };
    AlisMaliyeti ortalamaAlisMaliyeti(const QString& modelKod);
    // The reading behind that cost, grouped by the stock card column `grup` over the receipts
    // `kosul` (" and …", its parameters in `params`) leaves, run: grup, girenmiktar (the lines
    // with a factor), girentutar and eksik; `sira` orders the groups.
    SqlQuery alisMaliyetleri(const QString& grup, const QString& kosul = {}, const QVariantMap& params = {},
                             const QString& sira = {});
    // The model card's pre-cost in TL (with `stokKarti` the stock card's, `modelKod` then the
    // stock code): a USD or EUR part of 0 needs no rate; nothing when a needed rate is missing
    // (counted in kurEksik); 0 for a missing card.
    struct KartMaliyeti {
        QString resim;
        std::optional<double> maliyet;
        int kurEksik = 0;
    };
    KartMaliyeti kartMaliyeti(const QString& modelKod, BugununKurlari& kurlar, bool stokKarti = false);
    // The first kiosk picture of the model (web pictures).
    QString kioskResmi(const QString& modelKod);

    // "Stok Adedi": StokKod, Giren (UMG of the stock code, every depot and date), Miktar.
    void stokAdedi(const ModelAnalizFiltresi& f, MemTable& mt);
    // The movement history: Tarih, TabloAdi, CariNo, Miktar, KumMiktar (running sum).
    void hareketler(const ModelAnalizFiltresi& f, MemTable& mt);
    // "Stok Hareketleri": TabloAdi, Miktar.
    void hareketTipleri(const ModelAnalizFiltresi& f, MemTable& mt);
    // Production: the open quantity of the orders ("Üretim Emri", "Yönetim"), then per
    // station and subcontractor. Istasyon, Fasoncu, Miktar.
    void uretim(const QString& modelKod, MemTable& mt);
    // The price-list hint: one line per list, each ending in a carriage return.
    QString fiyatListesiIpucu(const QString& modelKod);
    // One cost-sheet tab (unsurtip "A", "Y", "H", "G"): Unsur, Kod, Miktar, BF, PB, DTutar
    // (TL; USD and EUR at today's selling rate; empty and counted without one or for
    // another currency), Stok (not for "G").
    void maliyetSatirlari(const QString& cinsKod, const QString& modelKod, const QString& unsurTip, MemTable& mt,
                          BugununKurlari& kurlar, KurEksigi& eksik);
    // Station costs: SiraNo, Istasyon, PB ("TL" when empty), Tutar, by SiraNo.
    void istasyonMaliyetleri(const QString& modelKod, MemTable& mt);

    // Figures of the totals block.
    double girenMiktar(const ModelAnalizFiltresi& f);
    double satisMiktar(const ModelAnalizFiltresi& f);
    // The average net sales price in TL: 0 without sales lines, nothing when they net to 0.
    std::optional<double> satisFiyati(const ModelAnalizFiltresi& f);

    // ---- drill-downs (no depot or kind condition) ----
    // DepoKod, Miktar of one movement kind or of one stock code.
    void depoDurumuTabloya(const QString& modelKod, const QString& tabloAdi, MemTable& mt);
    void depoDurumuStoka(const QString& modelKod, const QString& stokKod, MemTable& mt);
    // CariNo, Unvan ("M"/"S" accounts by name, any other number as itself), Mik, PB, BF.
    void hareketCarileri(const QString& modelKod, const QDate& tarih, const QString& tabloAdi, const QString& cariNo,
                         MemTable& mt);
    // DepoKod, StokKod, Mik.
    void hareketDepolari(const QString& modelKod, const QDate& tarih, const QString& tabloAdi, const QString& cariNo,
                         MemTable& mt);
    // The detail popup: sales less returns per depot, day, account, stock code and currency.
    void detay(const QString& modelKod, MemTable& mt);

    // The empty tables the screens bind their grids to.
    static void stokAdediAlanlari(MemTable& mt);
    static void hareketAlanlari(MemTable& mt);
    static void tipAlanlari(MemTable& mt);
    static void uretimAlanlari(MemTable& mt);
    static void maliyetAlanlari(MemTable& mt, bool stokla);
    static void istasyonAlanlari(MemTable& mt);
    static void depoAlanlari(MemTable& mt);
    static void cariAlanlari(MemTable& mt);
    static void altAlanlari(MemTable& mt);
    static void detayAlanlari(MemTable& mt);

private:
    QString depoYetkisi() const;
    TDm& m_dm;
};

} // namespace talvo
