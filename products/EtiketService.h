#pragma once
// Label printing without widgets: the label rows of a model, their expansion into one
// record per label (the report's "frxDBDataset1"), washing-label records, sale prices of a
// stock code and the template folders. Goods-receipt and purchase screens fill the label
// table themselves with etiketAlanlari() and StokKodFiyat().
#include "core/IleriBildirimler.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace talvo {

namespace etiket {

// What the caller of the label screen hands over.
struct Cagiran {
    QString cinskod, modelkod, tip, asortikalip, Tema, Sezon, Kategori, NumuneKod;
    std::array<QString, 5> ok;
    int kokueno = 0;
    // composition texts of the washing labels; `hamMaddeVar` false: read from the stored model
    QString hamMadde, hamMaddeEng;
    bool hamMaddeVar = false;
};

// Label kinds, compared without letter case.
bool tipMi(const QString& tip, const char* tur);

QString BoslukTemizle(const QString& PKelime);

// The files inside a template folder, by name; an empty or missing folder gives none.
QStringList ListFileDir(const QString& path);
// A template file of a folder: the folder joined with the bare name. A name that would leave
// the folder (separators, "..") throws.
QString sablonYolu(const QString& klasor, const QString& dosya);

// The QR text: choice "0" prefix + model, "1" prefix + stock code with "/" and "\" as "-",
// anything else the typed text.
QString kareKod(const QString& secenek, const QString& onEk, const QString& modelKod, const QString& stokKod,
                const QString& metin);

// The grid's fields (ModelKod ... AsortiKod) and the label record's fields.
void gridAlanlari(MemTable& t);
void etiketAlanlari(MemTable& t);
void yikamaAlanlari(MemTable& t);

// Sizes and quantities of an assortment template line by line.
struct KalipSatiri {
    QString beden;
    int adet = 0;
};
struct Ozet {
    QString beden, adet;
    int total = 0;
};
Ozet ozet(const QList<KalipSatiri>& satirlar);

// Called with the rows done and the rows to do; false cancels.
using Ilerleme = std::function<bool(int yapilan, int toplam)>;

// The label count of a row's "Miktar": empty, zero and negative give 0.
int adet(const MemTable& t, int r);
// Calls `satir` with each row that makes labels and its count, in order, reporting progress
// per row; `onayli`: only rows whose "Onay" is ticked. False when cancelled.
bool satirlar(const MemTable& t, bool onayli, const Ilerleme& ilerleme, const std::function<void(int r, int adet)>& satir);

} // namespace etiket

class EtiketService {
public:
    explicit EtiketService(TDm& dm) : m_dm(dm) {}

    struct Fiyatlar {
        double tl = 0, usd = 0, eur = 0;
    };
    // Sale prices by the user's price preferences; a preference naming no column or list
    // gives 0. A database error throws.
    Fiyatlar StokKodFiyat(const QString& pStokKod);
    // pTip 0: the assortment barcode of the colour, 1: its serial barcode; empty for kinds
    // other than "Stok" and "Asorti" and when there is none.
    QString DigerBarkod(const etiket::Cagiran& c, int pTip, const QString& pRenk);
    int UeMiktar(int pNo, const QString& pStok);
    // The symbol text of a washing template: its first six characters without blanks.
    QString FillYikamatal(const QString& pStokkod);
    QList<etiket::KalipSatiri> kalipSatirlari(const QString& kalipKod);

    // The label rows of the caller's kind into a table with gridAlanlari().
    void gridDoldur(const etiket::Cagiran& c, MemTable& grid);

    struct Secenek {
        bool tekleme = false;
        QString kareKodSecenek, kareKodDeger, kareKodMetin;
    };
    // One record per label into `mt` (laid out afresh); `ozet` gets the summary of the label
    // built last. False when cancelled (mt then holds what was built).
    bool etiketler(const etiket::Cagiran& c, const MemTable& grid, const Secenek& s, MemTable& mt,
                   etiket::Ozet& ozet, const etiket::Ilerleme& ilerleme = {});
    // Washing-label records into `mt` (laid out afresh); false when cancelled.
    bool yikamaEtiketleri(const etiket::Cagiran& c, const MemTable& grid, MemTable& mt,
                          const etiket::Ilerleme& ilerleme = {});

private:
    TDm& m_dm;
};

} // namespace talvo
