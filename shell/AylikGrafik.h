#pragma once
// The sales and purchase line charts of the main menu: the monthly totals of one currency
// (the menu's "TFrmAnaMenu.AylikGrafik" with Kaynak and ParaBirimi) and the daily sales of
// a date range (TFCizgi2). Each chart has an amount line and a quantity line.
#include "core/IleriBildirimler.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace talvo {

class TFCizgi;

// One of the eight monthly charts: source, currency, the tables read and the title.
struct AylikGrafikTanimi {
    const char* kaynak;   // "Satis" despatches, "Alis" goods receipts
    const char* pb;       // "TL", "USD", "EUR", "GBP"
    const char* bas;      // header table
    const char* det;      // line table
    const char* baslik;   // chart title
};
// The chart of a source and currency (case-insensitive); none for anything else.
std::optional<AylikGrafikTanimi> aylikGrafikTanimi(const QString& kaynak, const QString& pb);

struct GrafikNoktasi {
    int x = 0;            // month (monthly) or day of month (daily)
    QString etiket;       // month name or day number
    double tutar = 0, miktar = 0;   // signed sums
};

// Live documents up to `bugun`, summed per year and month, in year and month order.
QList<GrafikNoktasi> aylikNoktalar(DbConnection& db, const AylikGrafikTanimi& t, const QDate& bugun);
// Live despatches from t1 to t2 (both included), summed per day, in date order. The
// currency picks one of the four amount columns; any other text reads TL.
QList<GrafikNoktasi> gunlukNoktalar(DbConnection& db, const QString& pb, const QDate& t1, const QDate& t2);

// Replaces the chart's lines with "Tutar(<total>)" (red, "###,##0.00") and
// "Miktar(<total>)" (blue, "###,##0"), points at their absolute values, and sets the title.
void grafikCiz(TFCizgi& c, const QList<GrafikNoktasi>& noktalar, const QString& baslik, int xEnFazla);

// A chart window with the monthly chart of the source and currency; nullptr (after saying
// so) for an unknown pair.
TFCizgi* aylikGrafik(const QString& kaynak, const QString& pb, const QDate& bugun);

// Registers the action "TFrmAnaMenu.AylikGrafik" and the screen "TFCizgi2".
void registerGrafikler();

} // namespace talvo
