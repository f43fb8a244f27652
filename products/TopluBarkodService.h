#pragma once
// Bulk labels without widgets: the filter lists of a kind, one model's label attributes
// (read and written for the model and all its stock cards), the list of active stock cards
// and its barcode and washing-label records.
#include "core/IleriBildirimler.h"
#include "products/EtiketService.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <array>

namespace talvo {

class TopluBarkodService {
public:
    explicit TopluBarkodService(TDm& dm) : m_dm(dm) {}

    // The filter columns in the screen's order: tema, sezon, kategori, ok1 ... ok5.
    static const QStringList& filtreKolonlari();

    // The values each filter list offers for a kind, by filter column.
    QMap<QString, QStringList> filtreDegerleri(const QString& cinsKod);

    struct Model {
        bool var = false;
        QString cinskod, unvan, asorti, yikama, olcubirimi, rafomru, mmohmd, mmohmdeng;
        std::array<QString, 4> resim, hesap;   // hesap: sale, sale discount, purchase, purchase discount
        int aktif = 0;
        QMap<QString, QString> degerler;         // by filter column
    };
    Model modelOku(const QString& modelKod);
    // The pieces of an assortment template.
    int asortiAdet(const QString& kalipKod);

    // The list rows (mtT): active stock cards under the ticked filters (each column's
    // ticked values; an empty list: no condition) and the model text (GetFilter rules).
    static void listeAlanlari(MemTable& t);
    void goster(const QMap<QString, QStringList>& filtreler, const QString& modelFiltre, const QString& asorti,
                const QString& yikama, MemTable& mtT);

    struct Guncelleme {
        QString asorti, yikama;
        std::array<QString, 4> resim;
        QMap<QString, QStringList> degerler;   // ticked values of the ticked filters
    };
    // The refusal of a filter with more than one ticked value; empty when each has one at most.
    static QString tekDegerHatasi(const QMap<QString, QStringList>& degerler);
    // Writes the attributes onto the model and all its stock cards in one transaction. A
    // filter with more than one value is refused before anything is written.
    void guncelle(const QString& modelKod, const Guncelleme& g);

    // Copies a picture into the picture folder and returns the name it is kept under: its own
    // name, or a new one ("a_2.jpg") when a different file already has that name. The same
    // file already there is used as it is; an empty folder copies nothing.
    static QString resimKopyala(const QString& kaynak, const QString& klasor);

    // Records of the ticked rows; false when cancelled.
    bool etiketler(const MemTable& mtT, bool seri, bool tekleme, MemTable& mt, const etiket::Ilerleme& ilerleme = {});
    bool yikamaEtiketleri(const MemTable& mtT, MemTable& mt, const etiket::Ilerleme& ilerleme = {});

private:
    TDm& m_dm;
};

} // namespace talvo
