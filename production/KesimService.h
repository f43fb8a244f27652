#pragma once
// Cutting documents without widgets: the line and header computations, loading, saving under
// the drawn number, deleting, the garni documents of a main document and the print data.
#include "core/IleriBildirimler.h"
#include "production/UretimHatti.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>
#include <optional>

namespace talvo {

struct KesimSatiri {
    int siraNo = 0;
    QString kumasci, renk;
    double kat = 0, isAdedi = 0, toplamAdet = 0, tekGramaj = 0, toplamGramaj = 0, biyelik = 0,
           toplamKesilenKumas = 0;
};

struct KesimBelgesi {
    qint64 hareketNo = 0;
    QDate tarih;
    QTime saat, basSaat, bitSaat;
    QString modelKod, kumasKod, toplamSure, pastSorumlusu, pastYardimcisi, aciklama;
    double pastalBoyu = 0, pastGramaji = 0, kumasEni = 0, malGramaji = 0, tahminiBiye = 0;
    int pastalBoyuOb = 0, kumasEniOb = 0, durum = 0;
    bool garni = false;
    QString garniHareketNo;   // as typed; read as a whole number by the save
    QList<KesimSatiri> satirlar;
};

struct KesimAgirliklari {
    double malGramaji = 0, pastGramaji = 0;
};

class KesimService {
public:
    explicit KesimService(TDm& dm) : m_dm(dm) {}

    static inline const QString kSayac = QStringLiteral("KesimHareketNo");

    // The line's computed fields from its operands: total pieces, piece weight and fabric cut
    // are 0 when a factor is 0; the bias allowance follows the total pieces when plies or
    // pieces changed and the header's allowance is above 0.
    static void satirHesapla(KesimSatiri& s, double tahminiBiye, bool katVeyaAdetDegisti);
    // Goods weight Σ fabric cut ÷ Σ pieces, marker weight Σ fabric cut ÷ Σ plies; 0 for a sum of 0.
    static KesimAgirliklari agirliklar(const QList<KesimSatiri>& satirlar);
    // End less start as "HH:mm:ss" (past midnight when the end lies before the start).
    static QString sure(const QTime& bas, const QTime& bit);
    // "cm", "mt", "kg" for 0, 1, 2; empty otherwise.
    static QString olcuBirimi(int ob);

    // Colour values: distinct attribute values of the kinds' attribute 1, ascending.
    QStringList renkler();
    std::optional<KesimBelgesi> oku(qint64 no);
    QList<qint64> numaralar();
    // The garni documents that name `no` as their main document, ascending.
    QList<qint64> garniBelgeleri(qint64 no);

    // Refusals in the order the form checks them; throws UretimRed naming the control.
    void kontrol(const KesimBelgesi& b);
    // One transaction: a new document draws its number; a change rewrites header and lines.
    // Returns the number saved.
    qint64 kaydet(KesimBelgesi& b, bool yeni);
    // One transaction: header and lines.
    void sil(qint64 no);

    // The print data: every header column with every line column of the document, by line.
    void yazdirmaVerisi(qint64 no, MemTable& out);

private:
    void satirlariYaz(qint64 no, const QList<KesimSatiri>& satirlar);
    TDm& m_dm;
};

} // namespace talvo
