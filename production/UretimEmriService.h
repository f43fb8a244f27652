#pragma once
// Loading, saving and deleting production orders without widgets, and the line sources of
// the order form (open sales orders, cutting documents, the model's stock cards, the
// accessories on hand). A save follows the house's steps: checks before anything is written,
// then the order, the closing of its cutting document and the marking of the sales-order
// lines it covers in one write transaction, the number drawn inside it.
#include "core/IleriBildirimler.h"
#include "production/UretimHatti.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>
#include <optional>

namespace talvo {

struct UretimEmriSatiri {
    int siraNo = 0;
    qint64 siparisNo = 0;
    QString modelKod, stokKod, stokUnvan, urunId;
    double miktar = 0, bMiktar = 0;
    qint64 kesimNo = 0;
    int sipSNo = 0;
};

struct UretimEmri {
    qint64 no = 0;
    QString id;   // braced GUID of 38 characters, made by the first save
    QString cinsKod, aciklama, cariNo, poNo;
    QDate tarih, planlananTarih;
    QTime saat;
    bool silindi = false;
    qint64 degisiklikNo = 0;   // the change number as loaded (core/DegisiklikDenetimi.h)
    QList<UretimEmriSatiri> satirlar;
};

// A row of the open-sales-order list.
struct AcikSiparis {
    QString cariNo, unvan, modelKod;
    qint64 siparisNo = 0;
};

// A row of the accessories dialog.
struct MevcutAksesuar {
    QString modelKod, aKod, aUnvan;
    double oMiktar = 0, mMiktar = 0;
};

class UretimEmriService {
public:
    explicit UretimEmriService(TDm& dm) : m_dm(dm) {}

    static inline const QString kSayac = QStringLiteral("UretimEmriNo");
    static inline const QString kLogTablo = QStringLiteral("TEK_HR_BASURETIMEMRI");
    static inline const QString kBasladi = QStringLiteral("Üretim Başlamış Ürünler Var Silemezsiniz!");

    // The order (deleted ones too, with `silindi` set); its lines in line-number order.
    std::optional<UretimEmri> oku(qint64 no);
    // The same on `db` (the write connection inside a save, after the claim).
    std::optional<UretimEmri> oku(qint64 no, DbConnection& db);
    QList<qint64> numaralar();
    // 0 first, 1 previous, 2 next, 3 last; nullopt without orders or when the shown number
    // is not a live order's.
    std::optional<qint64> gezin(int yon, qint64 gosterilen);
    QString sonrakiNo();

    // The account's title when it lies within the user's accounts; invalid otherwise.
    QVariant cariUnvani(const QString& cariNo);
    // The user's account condition on column `kartno`.
    QString cariFiltresi() const;
    // `Veri` of "FIRMAADI" in sispar2.
    QString firmaAdi();
    // "K-0305004": the company's first letter, the order's first 4 and the line's first 3
    // digits as the production tracking number keeps them.
    static QString takipNo(const QString& firma, qint64 no, int sira);

    // The save's checks in order; throws UretimRed. Fills the line titles.
    void kontrol(UretimEmri& e);
    // Checks, then one write transaction: a new order gets its GUID and its number (drawn
    // now, whatever was shown); a change keeps both and takes each stored line's `bmiktar`
    // as it is in the database. `kesimNo` > 0 closes that cutting document, which must still
    // be open. The covered sales-order lines at 0 go to 1. Returns the number.
    qint64 kaydet(UretimEmri& e, bool yeni, qint64 kesimNo = 0);
    // The delete's guards on the order as loaded: the refusal, or empty when it may go.
    QString silmeEngeli(const UretimEmri& e);
    // Soft delete in one transaction, the guards made again inside it; the covered
    // sales-order lines at 1 go back to 0.
    void sil(const UretimEmri& e);

    // ---- line sources ------------------------------------------------------------
    QList<AcikSiparis> acikSiparisler();
    // Lines of sales order `siparisNo` for one model (every model when empty), with the
    // order's PO number in `poNo`.
    QList<UretimEmriSatiri> siparisSatirlari(qint64 siparisNo, const QString& modelKod, QString* poNo = nullptr);
    // The lookup of the "Sip.No" picker for one account (the account as a literal).
    static QString siparisSecimSql(const QString& cariNo, const QDate& bugun);
    // Open main cutting documents for the picker.
    QString kesimSecimSql() const;
    // Order lines of cutting document `hno`: the model's stock card of each line's colour.
    QList<UretimEmriSatiri> kesimSatirlari(qint64 hno);
    // One line of 1 per stock card of the model in its kind.
    QList<UretimEmriSatiri> modelSatirlari(const QString& cinsKod, const QString& modelKod);
    QList<MevcutAksesuar> aksesuarlar(const QString& modelKod, double miktar);

private:
    void satirlariYaz(const UretimEmri& e, const QString& firma, const QHash<int, double>* bmiktarlar);
    // SatisDurumKontrol (durum 1) and SatisDurumKontrol1 (durum 0): moves only forward from 0
    // to 1, or back from 1 to 0.
    void satisDurumu(const QList<UretimEmriSatiri>& satirlar, int durum);

    TDm& m_dm;
};

} // namespace talvo
