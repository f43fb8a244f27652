#pragma once
// The production statement without widgets: the rows of the production movement view for
// the chosen filters, by stock card, colour or model, with the remaining quantity, the average
// unit price and the fabric measure of the model's main raw material.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace talvo {

class MemTable;
class TDm;

enum class EkstreGrubu { Model, Stok, Renk };
enum class EkstreSirasi { KodNo, Tarih, Istasyon, Fasoncu };

struct UretimEkstreFiltresi {
    std::optional<QPair<QDate, QDate>> tarih;
    std::optional<QString> cins, fasoncu, model, stok, uretimEmri;   // texts of the GetFilter rule
    std::optional<QStringList> hareketTipi;   // view kinds ("FR", "DMG", ...)
    // ticked station codes: "UMG" for receipts, "URETIM EMRI" for orders; empty: none matches
    std::optional<QStringList> istasyonlar;
    QList<QStringList> ozelKodlar = QList<QStringList>(5);
    QStringList tema, sezon, kategori;
    EkstreGrubu grup = EkstreGrubu::Model;
    EkstreSirasi sira = EkstreSirasi::KodNo;
};

class UretimEkstreService {
public:
    explicit UretimEkstreService(TDm& dm) : m_dm(dm) {}
    // The fields of the statement's table, in order.
    static QStringList alanlar();
    // Fills `mt` (fields from alanlar()) with the statement.
    void hazirla(const UretimEkstreFiltresi& f, MemTable& mt);
    // The main raw material of a model: its quantity per piece and "<name> <unit>".
    double ModelBirim(const QString& modelKod);
    QString ModelBirimKod(const QString& modelKod);

private:
    TDm& m_dm;
};

} // namespace talvo
