#pragma once
// What the station and waste documents print, without widgets: the slip's data ("IstQ"),
// the models with their pictures, colours and sizes; the barcode and washing label records.
// The data comes from the program: the templates hold no database connection.
#include "core/IleriBildirimler.h"
#include "products/EtiketService.h"

#include <QImage>
#include <QList>
#include <QString>
#include <optional>

namespace talvo {

namespace report {
class Report;
}

class IstasyonCiktiService {
public:
    explicit IstasyonCiktiService(TDm& dm) : m_dm(dm) {}

    // One model of the slip: its code and the picture for its place; a null picture keeps
    // the template's.
    struct ModelResmi {
        QString modelKod;
        QImage resim;
    };

    // The station movement's header with its lines and their stock names, by line number.
    void istasyonVerisi(qint64 no, MemTable& out);
    // The waste document's header with its lines, by line number.
    void fireVerisi(qint64 no, MemTable& out);
    // The first five models of the movement's lines having a model card, each with its picture
    // by the folder rule (a folder, a web address or none) of `resimYolu`.
    QList<ModelResmi> modelResimleri(qint64 no, const QString& resimYolu);
    // The distinct colours of the lines' stock cards, sorted, one per line.
    QString renkler(qint64 no);
    // The kind's sizes in their order, one per line.
    QString bedenler(const QString& cinsKod);
    // "<sum> <pb>" per currency of `tutarAlani`, one per line, in currency order.
    static QString paraToplamlari(const MemTable& t, const QString& tutarAlani, const QString& pbAlani);

    // Loads the template `sablon` from the program's Rapor folder and fills it; throws with
    // the cause (missing template, failing query).
    void istasyonFoyu(report::Report& r, const QString& sablon, qint64 no, const QString& cinsKod,
                      const QString& resimYolu);
    void fireFoyu(report::Report& r, const QString& sablon, qint64 no, const QString& cariNo,
                  const QString& cariUnvan);

    // The extra label count typed by the user: a whole number (blank counts 0), else nullopt.
    static std::optional<int> ekAdet(const QString& metin);
    // Barcode label records of `satirlar` (ModelKod, StokKod, StokUnvan, Miktar): the rounded
    // quantity plus `ek` per line; `satir` -1 takes every line, else that line only, whose
    // record keeps to the stock card's barcode, name and first two attributes. False when
    // cancelled.
    bool barkodKayitlari(const MemTable& satirlar, int satir, int ek, MemTable& kayitlar,
                         const etiket::Ilerleme& ilerleme = {});
    // Washing label records, one per piece, with the model card's material texts and the
    // washing symbols of its template.
    bool yikamaKayitlari(const MemTable& satirlar, int satir, const QString& fasoncu, MemTable& kayitlar,
                         const etiket::Ilerleme& ilerleme = {});

private:
    // The print data of document `tek_hr_bas<tablo>` with its lines; `istasyonlu` adds the
    // station and the lot.
    void belgeVerisi(const QString& tablo, bool istasyonlu, qint64 no, MemTable& out);
    // What both slips share: the template, the lines as "IstQ" and their totals by currency.
    void foyHazirla(report::Report& r, const QString& sablon, const MemTable& ist);

    TDm& m_dm;
};

} // namespace talvo
