#pragma once
// Sewing instructions without widgets: the header with its hidden 90-value chart, the chosen
// measurements, variants and assortment of the instruction, saving under the drawn number,
// deleting only the instruction's own rows, the model's instructions in order, and the copy
// of another model's instruction.
#include "core/IleriBildirimler.h"
#include "production/UretimHatti.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariantMap>
#include <optional>

namespace talvo {

// A size with its position and quantity (assortment patterns, the kind's sizes, stored rows).
struct DikimBeden {
    int no = 0;
    QString beden;
    double adet = 0;
};

struct DikimVaryant {
    int no = 0;
    QString varyant;
};

struct DikimBasligi {
    qint64 hareketNo = 0;
    QDate tarih, sipTarih, terTarih;
    QTime saat;
    QString modelKod, cinsKod;
    // the text columns as typed, by column name (yikamatalimati, kumascinsi, ..., yiktal, resimklasoru...)
    QVariantMap metinler;
    QString fasonFiyati;        // as typed; read as a number by the save
    QList<double> grafik;       // the 90 chart values in column order
};

struct DikimKaydi {
    DikimBasligi baslik;
    QList<QPair<int, QString>> olculer;   // ticked measurements (No, name) in list order
    QList<DikimVaryant> varyantlar;
    QList<DikimBeden> asorti;
};

// What the copy fills in the form.
struct DikimKopyasi {
    QVariantMap metinler;
    QString fasonFiyati;
    QStringList isaretliOlculer;
    QList<DikimVaryant> varyantlar;
    bool bulundu = false;
};

class DikimTalimatiService {
public:
    explicit DikimTalimatiService(TDm& dm) : m_dm(dm) {}

    static inline const QString kSayac = QStringLiteral("DikimTalimatiHareketNo");
    // The 90 chart columns: the 15 measurement prefixes by the sizes 1 to 6.
    static const QStringList& grafikKolonlari();
    // The header's text columns the form edits, in column order.
    static const QStringList& metinKolonlari();

    QStringList olcuAdlari(const QString& cins);                 // in the order stored
    QList<DikimBeden> cinsBedenleri(const QString& cins);        // quantity 0
    QList<DikimBeden> desenBedenleri(const QString& kalip);      // by `sira`
    QStringList varyantAdlari(const QString& cins);               // by `sirano`

    std::optional<DikimBasligi> oku(qint64 no);
    QStringList secilenOlculer(qint64 no, const QString& cins, const QString& model);
    QList<DikimVaryant> varyantlar(qint64 no, const QString& cins, const QString& model);
    QList<DikimBeden> asorti(qint64 no, const QString& cins, const QString& model);
    QList<qint64> numaralar(const QString& model);

    // "HareketNo Boş Olamaz!" / "ModelKod Boş Olamaz!" before anything is written; then one
    // transaction: a new instruction draws its number; its choice rows replace the model's,
    // a change replaces only its own. Returns the number saved.
    qint64 kaydet(DikimKaydi& k, bool yeni, const QString& gosterilenNo);
    // One transaction: the header and the instruction's own detail rows; the model's flag is
    // cleared only when no other instruction of the model remains.
    void sil(qint64 no, const QString& cins, const QString& model);
    // One transaction: the source model's first instruction's text fields, its measurement
    // values of the names in `olcuListesi` and its variants with their values and quantities
    // written for this model with an empty instruction number. Nothing found: bulundu false.
    DikimKopyasi kopyala(const QString& kaynakModel, const QString& cins, const QString& model,
                         const QStringList& olcuListesi);

    // The washing template's symbols: the first six characters of the last row's symbol text,
    // without blanks.
    QString FillYikamatal(const QString& kalip);

    // The print dataset "dikim": the header with the model's name and special codes.
    void dikimVerisi(qint64 no, MemTable& out);
    QList<double> bedenDegerleri(qint64 no, const QString& cins, const QString& model, const QString& olcu,
                                 const QString& desen);
    QStringList varyantDegerleri(qint64 no, const QString& cins, const QString& model, const QString& varyant);
    // (value, quantities in size order) of a variant; quantities limited to the pattern's sizes
    // when one is given for the grand total.
    QList<double> bedenAdetleri(qint64 no, const QString& cins, const QString& model, const QString& varyant,
                                const QString& deger);
    double varyantToplami(qint64 no, const QString& cins, const QString& model, const QString& varyant,
                          const QString& desen);
    QStringList webResimleri(const QString& model);

private:
    // The sizes a query lists as (order, size, count).
    QList<DikimBeden> bedenListesi(const QString& sql, const QVariantMap& binds);

    TDm& m_dm;
};

} // namespace talvo
