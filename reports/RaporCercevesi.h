#pragma once
// The frame the report and list screens share, said once as data: per screen its period form
// (the three choices, a check box, fixed dates), how "Son" counts, whether a change of the day
// count moves the dates, and its column chooser (update or replace form, failure text). A
// screen builds its period group here and reads its dates through one reader.
#include "core/IleriBildirimler.h"
#include "shell/TarihSecimi.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <span>

namespace talvo {

class GridColumn;

struct RaporCercevesi {
    enum class Donem { Tam, Kutu, Sabit, Yok };
    enum class Secici { Yok, Guncelle, Degistir, Tek };   // Tek: one row per press (sales analyses)
    const char* sinif;
    const char* formAdi;        // grid_visible's form_adi; nullptr without a chooser
    Donem donem;
    bool sonBugunDahil;         // "Son" N days counts today in (today − N + 1)
    bool gunDegisince;          // a change of the day count writes the dates at once
    Secici secici;
    const char* seciciHatasi;   // the chooser's failure text
    bool buyukHarf;             // "TARIH"/"SON"/"SON AY"/"GUN" rather than "Tarih"/"Son"/...
};

// The member row of a screen class; nullptr for a screen outside the table.
const RaporCercevesi* raporCercevesi(const QString& sinif);

// The full period form: the three choices in one group with the dates and the day count.
// Its day count takes any integer and starts at 0.
struct DonemGrubu : DonemKutulari {
    QGroupBox* kutu = nullptr;
};
// Builds the group on `parent` with the captions of the member row and binds the date-choice
// handler to the three choices (and the days handler where the row has it).
DonemGrubu donemGrubu(QWidget* parent, const RaporCercevesi& uye);
// The date-choice handler: the dates editable only with "Tarih", the day count only with
// "Son"; "Son" and "Son Ay" write both dates.
void donemSecimi(const DonemGrubu& g, const RaporCercevesi& uye, const QDate& bugun);
// The show's defaults: "Tarih" chosen, today to today.
void donemVarsayilani(const DonemGrubu& g, const RaporCercevesi& uye, const QDate& bugun);

// The top row of a list screen: its period group and the show button "BtnGoster" captioned
// `goster`, added to `lay`.
QPushButton* donemSatiri(QBoxLayout* lay, QWidget* parent, const RaporCercevesi& uye, DonemGrubu& donem,
                         const QString& goster);

// A list screen's grid columns as a table: all read-only, returned in the table's order for
// the screen's own settings.
struct ListeSutunu {
    const char* ad;
    const char* alan;
    const char* baslik;
    int en;
};
QList<GridColumn*> listeSutunlari(GridView* grid, std::span<const ListeSutunu> sutunlar);

// One reader of a typed date ("dd.mm.yyyy"): a text that is no date throws GirdiHatasi
// naming the field, before any query.
QDate tarihOku(const QLineEdit* e, const QString& alanAdi);

// The column chooser's ">>>" and "<<<" of a screen of the member table, in its update or
// replace form.
void sutunSeciciBagla(QWidget* ekran, GridView* grid, QComboBox* gorunen, QComboBox* gorunmeyen, QPushButton* gizle,
                      QPushButton* goster, const RaporCercevesi& uye);

// A screen's run into its list: a typed date that is none shows its message; a cancel empties
// the list, a failure too and shows `hata` with the failure text. True when the list was filled.
bool listeyiDoldur(MemTable& mt, const QString& hata, const std::function<void()>& doldur);

} // namespace talvo
