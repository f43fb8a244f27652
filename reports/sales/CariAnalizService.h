#pragma once
// What the customer sales analysis reads about one account: its card (picture and display
// currency), its statement with the running balance, what it bought per model and per month
// in the display currency, its ledger rows per origin kind with their mean maturity, and the
// totals block in TL. The display currency chooses columns from a fixed list; every other
// value is bound. Without widgets.
#include "core/IleriBildirimler.h"
#include "reports/sales/ModelToplamBlogu.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace talvo {

class BugununKurlari;
class KurEksigi;

class CariAnalizService {
public:
    explicit CariAnalizService(TDm& dm) : m_dm(dm) {}

    // "TL", "USD", "EUR" or "GBP"; anything else (blank, "YTL") is TL.
    static QString paraBirimi(const QString& defaultPB);

    // The account passes the user's account rights (by number, whether it has a card or not).
    bool yetkili(const QString& cariNo);
    // The customer accounts ('M...') the rights admit, by number: the lookup's statement and
    // the navigation's list.
    QString aramaSorgusu() const;
    QStringList musteriHesaplari();

    struct Kart {
        QString resim;
        QString pb = QStringLiteral("TL");
    };
    // The customer card (ledger '120') of the number without its first letter.
    Kart kart(const QString& cariNo);

    // Tarih, Saat, Drm, Aciklama, Kur, Vade, PB, Borc, Alacak, DBorc, DAlacak, Fark, Bakiye,
    // OriginTablo, OriginId, Kur1, Kur2, OriginTip, Kur3, RecId (order of insertion).
    static void ekstreAlanlari(MemTable& mt);
    void ekstre(const QString& cariNo, const QString& pb, MemTable& mt);
    // The running balance in the given order of rows (DBorc - DAlacak).
    static void kumBakiye(MemTable& mt, const QList<int>& sira);

    // ModelKod, ModelUnvan, SatisMiktar, IadeMiktar, Bf, Tutar, Rpt.
    static void modelAlanlari(MemTable& mt);
    void modeller(const QString& cariNo, const QString& pb, MemTable& mt);

    // Unvan (origin kind), Borc, Alacak, Bakiye, Vade ("dd.mm.yyyy", the mean due date).
    static void ozetAlanlari(MemTable& mt);
    void ozet(const QString& cariNo, const QString& pb, MemTable& mt);

    // Unvan (month), Miktar, Bf, Tutar, SiraNo (month number), by SiraNo.
    static void ayAlanlari(MemTable& mt);
    void aylar(const QString& cariNo, const QString& pb, MemTable& mt);

    // The net TL sales per model for the totals block.
    struct ModelSatisi {
        QString modelKod;
        double miktar = 0, tutar = 0;
    };
    QList<ModelSatisi> tlSatislar(const QString& cariNo);
    // The unit cost of a model in TL by the stock preference: the average purchase cost over
    // priced purchase receipts at their own rates (0), or the card's pre-cost (any other
    // value); nothing when a needed rate is missing.
    std::optional<double> maliyetBF(const QString& modelKod, BugununKurlari& kurlar, KurEksigi& eksik);
    // The nine labels of the totals block from the refresh's reset: a net quantity of 0 stops
    // after the cost quantity; a cost left without a rate leaves the figures built on it empty.
    static ModelToplamBlogu toplamBlogu(const QList<ModelSatisi>& satislar,
                                        const std::function<std::optional<double>(const QString&)>& maliyetBF);
    static ModelToplamBlogu sifir();

private:
    struct ModelSatiri {
        QString modelKod;
        double miktar = 0, satis = 0, iade = 0, tutar = 0;
        int rpt = 0;
    };
    QList<ModelSatiri> modelSatirlari(const QString& cariNo, const QString& pb, bool rpt);
    QString yetki() const;
    struct AlisMaliyeti {
        double maliyet = 0;
        int kurEksik = 0;
    };
    // Every model's average purchase cost by one statement, read once per service.
    const QHash<QString, AlisMaliyeti>& alisMaliyetleri();
    TDm& m_dm;
    std::optional<QHash<QString, AlisMaliyeti>> m_alis;
};

} // namespace talvo
