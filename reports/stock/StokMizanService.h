#pragma once
// What a run of the stock trial balance is set up from: the filters as the screen shows them
// become the filter memo, the condition text, the quantity range, the amount columns, the
// print currency and the period span that the grouping statements and the result build take.
// No widgets; the screen reads its controls into StokMizanSecimi.
#include "core/IleriBildirimler.h"
#include "reports/stock/StokMizanSorgu.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace talvo {

// A check list at the moment of a run: its ticked codes and the text its box shows.
struct StokMizanListesi {
    QStringList kodlar;
    QString metin;
};

// The filter and option controls; a filter is set only while its box is ticked.
struct StokMizanSecimi {
    bool fiyatli = false;
    std::optional<QString> modelKod, stokKod, cariNo, partiNo, ulke, mt, il, bolge, kartTipi;
    std::optional<QString> depoKod;   // ticked, or fixed by the warehouse rights
    bool tarih = false;
    QString tarih1, tarih2;           // as the date boxes show them, blanks included
    std::optional<StokMizanListesi> cins, hareketTipi, tema, sezon, kategori;
    std::array<std::optional<StokMizanListesi>, 5> ok;
    bool nitelik = false;
    bool miktar = false;
    QString miktar1, miktar2;
    bool drm = false;
    QString drmKodlari;               // the ticked "Drm" items joined by ";"
    QStringList filtrePB;             // ticked items of the filter currencies ("Hepsi" among them)
    QString dokumPB = QStringLiteral("TL");
    bool periyot = false;
    int periyotGun = 0;
    QString grup1, grup2, grup3;
};

// What a run hands on to the result build and the outputs: the grouping statement's inputs
// but the period, which each period of the run adds.
struct StokMizanCalistirma : MizanSorguGirdisi {
    QStringList STFiltre;    // the filter memo, one line per active filter
    int periyotGun = 30000;  // whole days; 30 means calendar months
    QDate ilkGun, sonGun;
    int tag = 0;             // the pressed button's output (1 print or Excel, 2 chart, 3 map, 4 XML)
    QString hint;            // "yazdir", "grafik", "excel"

    QString fieldGirenTutar() const { return mizanFieldGirenTutar(tutar); }
    QString fieldCikanTutar() const { return mizanFieldCikanTutar(tutar); }
    QString FieldBF() const { return mizanFieldBF(tutar); }
    QString DokumParaBirimi() const { return mizanDokumParaBirimi(dokumPB); }
    // The grouping statement's inputs for one period.
    MizanSorguGirdisi donem(const QString& periyotString, const QString& periyotFilter) const;
};

class StokMizanService {
public:
    // The first typed value that does not read (a quantity bound, a date the run needs) as a
    // short message; empty when every one does.
    static QString hata(const StokMizanSecimi& s);
    // The whole set-up; the typed values must have passed hata().
    static StokMizanCalistirma hazirla(const StokMizanSecimi& s, const TDm& dm);

    static QStringList filtreSatirlari(const StokMizanSecimi& s);
    // With the card type's condition when the first level is "Cari Tipi".
    static QString kosul(const StokMizanSecimi& s, const TDm& dm);
    static QString aralik(const StokMizanSecimi& s);
    static MizanTutar tutar(const StokMizanSecimi& s);
};

} // namespace talvo
