#pragma once
// What a stock trial balance run puts out from mt_AnaSorgu besides the report: the workbook
// by one, two or three levels, the XML file of the first level's stock cards, and the line
// and pie charts (their series worked out first, then drawn into the shared chart windows).
#include "core/IleriBildirimler.h"
#include "platform/report/XlsxKitap.h"
#include "shell/PastaGrafigi.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <pugixml.hpp>

namespace talvo {

class TFCizgi;

inline const QString kMizanKitabi = QStringLiteral("MetaMizan.xlsx");
inline const QString kMizanXml = QStringLiteral("ModelStok.xml");

// ---- the workbook ---------------------------------------------------------------------

struct MizanKitabiSecenekleri {
    QString grup2, grup3;      // the second and third box: "Hiçbirşey" is no level
    bool fiyatli = false;      // G to J (prices and amounts) only then
    bool resimli = false;      // one level: rows 100 high with the level's picture at K
};
// The sheet: title, widths and headers, the rows of the levels, the totals. `barkod` gives a
// level-1 code's barcode, `resim` the picture of a file (a null image: none).
report::XlsxKitap stokMizanKitabi(const MemTable& mt, const MizanKitabiSecenekleri& s,
                                  const std::function<QString(const QString&)>& barkod,
                                  const std::function<QImage(const QString&)>& resim);

// ---- the XML file -----------------------------------------------------------------------

// Root "ModelStok", one "Ürün" per record with its stock card's data.
void stokMizanXml(const MemTable& mt, TDm& dm, pugi::xml_document& belge);

// ---- the charts -------------------------------------------------------------------------

struct CizgiNoktasi {
    QDateTime x;
    double y = 0;
    QString etiket;
};
struct CizgiSerisi {
    QString baslik;
    QColor renk;
    int kalinlik = 3;
    QString degerBicimi;        // of the marks
    QList<CizgiNoktasi> noktalar;
};
struct Grafik {
    QStringList baslik;         // the title lines
};
struct CizgiGrafigi : Grafik {
    QList<CizgiSerisi> seriler;
};

inline constexpr int kEnFazlaSeri = 100;
// The line chart of a periodic run by the chart choice (0 totals, 1 the groups, 2 both, -1
// none); mt is sorted on the way. Nothing when more than kEnFazlaSeri series would be needed.
std::optional<CizgiGrafigi> stokMizanCizgisi(MemTable& mt, int secim, bool fiyatli, const QStringList& filtre);
// The pie of the other runs: one slice per record from the last to the first.
PastaGrafigi stokMizanPastasi(const MemTable& mt, const QString& grup1, bool fiyatli, const QStringList& filtre);

// Into the shared window: its own series go, the run's come in (the pie: pastayiCiz).
void cizgiyiCiz(TFCizgi& f, const CizgiGrafigi& g);

} // namespace talvo
