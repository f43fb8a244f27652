#pragma once
// Model and stock cards that come from outside (another company database, a spreadsheet,
// the Nebim sheet): the prepared statements one save reuses for every card, and the checks
// of the codes that identify cards, made before the save writes anything.
#include "core/IleriBildirimler.h"
#include "platform/Database.h"
#include "platform/Errors.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariantMap>
#include <functional>
#include <map>

namespace talvo {

// A refusal of the save before anything was written: shown as its plain text.
class KartReddi : public Error {
public:
    explicit KartReddi(QString message) : Error(std::move(message), QStringLiteral("EKartReddi")) {}
};

// Statements of one write transaction, each prepared once (a retried save makes a new one).
class KartYazici {
public:
    explicit KartYazici(DbConnection& db) : m_db(db) {}

    // Inserts a row; the columns are names of our code, never typed ones. An empty text is
    // stored as '', an invalid QVariant as NULL.
    void ekle(const QString& tablo, const QVariantMap& sutunlar);
    // Runs a statement of our code with its values; returns the rows it affected.
    int calistir(const QString& sql, const QVariantMap& degerler = {});
    // The first column of the first row, invalid when none.
    QVariant deger(const QString& sql, const QVariantMap& degerler = {});

    bool modelVar(const QString& modelKod);
    bool stokVar(const QString& stokKod);
    // A model card once per code in this save, and none when the code is here already: the
    // later cards of the code go under the one there is. An empty code makes no model.
    void modelBirKez(const QString& modelKod, const std::function<QVariantMap()>& kart);

private:
    SqlQuery& hazir(const QString& sql);
    DbConnection& m_db;
    std::map<QString, SqlQuery> m_hazir;
    QSet<QString> m_modeller;
};

namespace kartkodu {

// Whether a stock card carries a barcode as its barcode or other barcode, or an assortment
// or a serial row uses it; the question prepared once (inside the transaction that asks it).
class BarkodSorgusu {
public:
    explicit BarkodSorgusu(DbConnection& db);
    bool kullaniliyor(const QString& barkod);

private:
    SqlQuery m_q;
};

// One card to be written: its stock code and the barcodes it brings (empty ones are ignored).
struct Kart {
    QString stokKod;
    QStringList barkodlar;
};
// Throws KartReddi naming the first stock code that is empty, already here or twice in the
// list, or the first barcode already here or twice in the list.
void denetle(DbConnection& db, const QList<Kart>& kartlar);

// The columns a card made here from a sheet starts with: active, "Adet", one per series, no
// shelf life, prices 0, special codes, further attributes, pictures and texts empty. A stock
// card also carries its user and today's date and time; a model card its cost totals 0, its
// currencies "TL", no attribute values, no sewing instruction, designed today.
QVariantMap yeniStokKarti(const QString& kullanici, const QDate& gun, const QTime& saat);
QVariantMap yeniModelKarti(const QDate& gun);
// The stock card of the import sheets' row `r` (StokKod, StokUnvan, ModelKod, Renk, Beden,
// Barkod): a new stock card with the row's columns shared with its model (`ortak`), its
// code, name, model, colour and size as the first two attribute values, and its barcode.
QVariantMap sayfaStokKarti(const QString& kullanici, const QDate& gun, const QTime& saat, const QVariantMap& ortak,
                           const MemTable& mt, int r);

} // namespace kartkodu

} // namespace talvo
