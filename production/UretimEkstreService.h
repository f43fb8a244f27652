#pragma once
// The production statement without widgets: the rows of the production movement view for
// the chosen filters, by stock card, colour or model, with the remaining quantity, the average
// unit price and the fabric measure of the model's main raw material.
#include "core/IleriBildirimler.h"
#include "production/UretimRaporFiltresi.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace talvo {

enum class EkstreGrubu { Model, Stok, Renk };
enum class EkstreSirasi { KodNo, Tarih, Istasyon, Fasoncu };

// The panel's conditions; the receipts entry of the stations is "UMG" here.
struct UretimEkstreFiltresi : UretimRaporKosulu {
    EkstreGrubu grup = EkstreGrubu::Model;
    EkstreSirasi sira = EkstreSirasi::KodNo;
};

class UretimEkstreService {
public:
    explicit UretimEkstreService(TDm& dm) : m_dm(dm) {}
    // The fields of the statement's table, in order.
    static QStringList alanlar();
    // Step callback of a long run: false once the user cancelled.
    using Ilerleme = std::function<bool(int konum, int toplam)>;
    // Fills `mt` (fields from alanlar()) with the statement, after asking for the missing rates
    // of the foreign lines; false when the user stopped there or cancelled (`mt` unchanged).
    bool hazirla(const UretimEkstreFiltresi& f, MemTable& mt, const Ilerleme& ilerleme = {});
    // The rate question for each day and currency whose amount has no rate; false: stopped.
    bool kurlariSor(const UretimEkstreFiltresi& f);
    // The main raw material of a model: its quantity per piece and "<name> <unit>".
    double ModelBirim(const QString& modelKod);
    QString ModelBirimKod(const QString& modelKod);

private:
    static QString kosullar(const UretimEkstreFiltresi& f, QVariantMap& b);
    static QString kartBaglantisi(EkstreGrubu grup);
    TDm& m_dm;
};

} // namespace talvo
