/*
 * Sets up an editable grid over an in-memory table of card instalments, fills it with names and
 * today's rates, and reads the ticked rows back as instalment records. Setup has to come first,
 * since filling and reading address the table's fields by name. The caller keeps the instalment
 * list next to the table, because each row stores just its position in that list, and the pick-up
 * step uses that position to return the full record.
 */
#include "finance/KkTaksitIzgarasi.h"

#include "core/Dm.h"
#include "finance/BelgeAlanlari.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"

#include <QScopeGuard>

namespace talvo {

// Two parallel lists are kept here: the table's fields and the grid's columns. A column finds its
// data by field name, so a field renamed in one list must be renamed in the other, and in the fill
// and read functions too.
void kkTaksitIzgarasiKur(GridView& grid, MemTable& mt, bool linkli)
{
    mt.addField(QStringLiteral("Onay"), QMetaType(QMetaType::Bool));
    mt.addField(QStringLiteral("Islemno"));
    mt.addField(QStringLiteral("TaksitNo"));
    mt.addField(QStringLiteral("Tarih"), QMetaType(QMetaType::QDate));
    mt.addField(QStringLiteral("Vade"), QMetaType(QMetaType::QDate));
    mt.addField(QStringLiteral("CariNo"));
    mt.addField(QStringLiteral("CariUnvan"));
    mt.addField(QStringLiteral("HesapNo"));
    mt.addField(QStringLiteral("HesapUnvan"));
    mt.addField(QStringLiteral("KKPortFoyNo"));
    mt.addField(QStringLiteral("Tutar"), QMetaType(QMetaType::Double), QStringLiteral("###,##0.00"));
    mt.addField(QStringLiteral("ParaBirimi"));
    mt.addField(QStringLiteral("Kur"), QMetaType(QMetaType::Double), QStringLiteral("###,##0.0000"));
    mt.addField(QStringLiteral("Link_OnMhsFisNo"));
    mt.addField(QStringLiteral("Sira"), QMetaType(QMetaType::Int));   // position in the service's list
    // The column's object name is the field name behind "dbgTV", so Tutar becomes dbgTVTutar. Onay
    // is the one column left writable, which limits the editable grid to ticking.
    const auto kolon = [&](const char* alan, const QString& baslik, int genislik) {
        GridColumn* c = grid.addColumn(QStringLiteral("dbgTV") + QLatin1String(alan), QLatin1String(alan), baslik, genislik);
        c->setReadOnly(QLatin1String(alan) != QLatin1String("Onay"));
        return c;
    };
    kolon("Onay", QStringLiteral("Onay"), 40);
    kolon("Islemno", QStringLiteral("IslemNo"), 70);
    kolon("TaksitNo", QStringLiteral("TaksitNo"), 60);
    kolon("Tarih", QStringLiteral("Tarih"), 80);
    kolon("Vade", QStringLiteral("Vade"), 80);
    kolon("CariNo", QStringLiteral("CariNo"), 80);
    kolon("CariUnvan", QStringLiteral("CariÜnvan"), 160);
    kolon("HesapNo", QStringLiteral("HesapNo"), 90);
    kolon("HesapUnvan", QStringLiteral("HesapÜnvan"), 140);
    kolon("KKPortFoyNo", QStringLiteral("KKPortFoyNo"), 90);
    GridColumn* tutar = tutarSutunu(kolon("Tutar", QStringLiteral("Tutar"), 110));
    tutar->setFooterSumPer(QStringLiteral("ParaBirimi"));   // never adds different currencies
    kolon("ParaBirimi", QStringLiteral("PB"), 45);
    kolon("Kur", QStringLiteral("Kur"), 70)->setDisplayFormat(QStringLiteral("###,##0.0000"));
    // Hiding the column does not empty the field: the link is filled in for both kinds of screen.
    kolon("Link_OnMhsFisNo", QStringLiteral("Link_OnMhsFisNo"), 90)->setVisible(linkli);
    kolon("Sira", QStringLiteral("Sira"), 10)->setVisible(false);
    grid.setEditable(true);
    grid.setInsertAllowed(false);
    grid.setDeleteAllowed(false);
    grid.setTable(&mt);
}

void kkTaksitDoldur(TDm& dm, MemTable& mt, const QList<KkTaksitSatiri>& satirlar)
{
    mt.clear();
    // Taken once before the loop, so a filling that runs past midnight still looks up every rate
    // for the same day.
    const QString bugun = fmt::dateToStr(TDm::GetSqlDate());
    mt.beginUpdate();
    // Ends the update on the throw below as well; otherwise a failed rate lookup would leave the
    // table in its update state.
    const auto bitir = qScopeGuard([&] { mt.endUpdate(); });
    for (qsizetype i = 0; i < satirlar.size(); ++i) {
        const KkTaksitSatiri& s = satirlar.at(i);
        // TL needs no lookup and keeps rate 1. For another currency the lookup key is the day's
        // text, an @ and the currency code.
        double kur = 1;
        try {
            if (s.paraBirimi != QLatin1String("TL"))
                kur = dm.GetKurList(bugun + QLatin1Char('@') + s.paraBirimi);
        } catch (const Error&) {
            // Shows which collection was being filled, then passes the same error on. Rows
            // appended before it stay in the table.
            Dialogs::showMessage(s.islemNo);
            throw;
        }
        // Every row starts unticked. A row for kPerakende gets a blank customer name without a
        // lookup.
        mt.appendRow(QVariantMap{{QStringLiteral("Onay"), false},
                                 {QStringLiteral("Islemno"), s.islemNo},
                                 {QStringLiteral("TaksitNo"), s.taksitMetni()},
                                 {QStringLiteral("Tarih"), s.tarih},
                                 {QStringLiteral("Vade"), s.vade},
                                 {QStringLiteral("CariNo"), s.cariNo},
                                 {QStringLiteral("CariUnvan"), s.cariNo == kPerakende ? QString() : dm.GetCariUnvanList(s.cariNo)},
                                 {QStringLiteral("HesapNo"), s.tahsilHesapNo},
                                 {QStringLiteral("HesapUnvan"), dm.GetHesapPlani(s.tahsilHesapNo)},
                                 {QStringLiteral("KKPortFoyNo"), s.portfoyNo},
                                 {QStringLiteral("Tutar"), s.tutar},
                                 {QStringLiteral("ParaBirimi"), s.paraBirimi},
                                 {QStringLiteral("Kur"), kur},
                                 {QStringLiteral("Link_OnMhsFisNo"), s.link},
                                 {QStringLiteral("Sira"), int(i)}});
    }
}

// Goes by Sira and not by the row number, so the result is right even if the table's order differs
// from the list's. With three instalments and the first and third ticked, it returns list entries
// 0 and 2. The list must be the one the table was filled from; a position outside it would yield a
// default-constructed record.
QList<KkTaksitSatiri> kkSecilenler(const MemTable& mt, const QList<KkTaksitSatiri>& satirlar)
{
    QList<KkTaksitSatiri> out;
    for (int r = 0; r < mt.rowCount(); ++r)
        if (mt.value(r, QStringLiteral("Onay")).toBool())
            out << satirlar.value(mt.value(r, QStringLiteral("Sira")).toInt());
    return out;
}

} // namespace talvo
