#pragma once
// The grouping statements of the stock trial balance. For the levels chosen in its three
// grouping boxes one SELECT over the movements sums one period by up to three levels, or no
// statement covers the choice; the levels also decide which report bands show. Everything is
// read from tables: the levels with their columns and joins, the combinations a statement
// exists for, and the combinations whose columns, grouping, order or bands differ from the
// rule. No widgets.
//
// Every statement yields GrupNo1, GrupNo2, DetNo, GirenMiktar, CikanMiktar, SonucMiktar,
// GirenTutar, CikanTutar, Olcu_Birimi (one row per unit of measure of a group), modelsayisi,
// carisayisi, and KursuzSayisi: the movements whose amount needs a rate nobody knows, which
// add nothing to the amounts and are counted instead.
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <span>

namespace talvo {

// The grouping captions in the order of the first box, then Hicbirsey ("no such level" in the
// second and third box). Herhangi stands in the combination table for "whatever the third box
// shows": the third box is then not consulted.
enum class MizanSeviye : int {
    Periyot, Cins, HareketTipi, Depo, Magaza, ModelKod, StokKod, CariNo, CariTipi, PartiNo, IL, Bolge, Ulke, MT,
    Renk, OK1, OK2, OK3, OK4, OK5, Plasiyer, Kasiyer, Tema, Kategori, Sezon, Hicbirsey, Herhangi
};

struct MizanSeviyeTanimi {
    MizanSeviye seviye;
    const char* baslik;   // caption in the boxes (UTF-8)
    const char* kolon;    // column of the level; the period label has none
    const char* tablo;    // table joined for it, with its alias; nullptr when none
    const char* kosul;    // the join's condition
};

// The 25 levels and "Hiçbirşey", in the order of the first box.
std::span<const MizanSeviyeTanimi> mizanSeviyeleri();
// The level of a caption, compared exactly (letter case too).
std::optional<MizanSeviye> mizanSeviyesi(const QString& baslik);
QString mizanSeviyeBasligi(MizanSeviye s);
// Items of the first box (25) and of the second and third (21 and "Hiçbirşey").
QStringList mizanGrup1Ogeleri();
QStringList mizanGrup23Ogeleri();

struct MizanKombinasyonu {
    MizanSeviye grup1, grup2, grup3;
};
// Every choice a statement exists for, 273 in all.
std::span<const MizanKombinasyonu> mizanKombinasyonlari();

// The view's amount stems: GirenTUTAR/CikanTUTAR at the full unit price, GirenT1/CikanT1 at
// its first part.
enum class MizanTutar { Tutar, T1 };
enum class MizanParaBirimi { TL, USD, EUR, GBP };

QString mizanFieldGirenTutar(MizanTutar t);    // "GirenTUTAR", "GirenT1"
QString mizanFieldCikanTutar(MizanTutar t);    // "CikanTUTAR", "CikanT1"
QString mizanFieldBF(MizanTutar t);            // " (BirimFiyat+BirimFiyat2) ", " (BirimFiyat) "
QString mizanDokumParaBirimi(MizanParaBirimi p);   // suffix of the amount columns: "YTL", "USD", ...
QString mizanParaBirimiMetni(MizanParaBirimi p);   // as the print-currency box shows it: "TL", ...
// "TL", "USD", "EUR", "GBP" (as the box shows them); nothing for another text.
std::optional<MizanParaBirimi> mizanParaBirimi(const QString& metin);

// One period of a run. The condition texts arrive complete, their values already quoted,
// and are inserted unchanged; column names come only from the tables here.
struct MizanSorguGirdisi {
    QString grup1, grup2, grup3;        // texts of the three grouping boxes
    MizanTutar tutar = MizanTutar::Tutar;
    MizanParaBirimi dokumPB = MizanParaBirimi::TL;
    QString myFilter;                   // " and ..." conditions, or empty
    QString PeriyotFilter;              // the period's " and (D.Tarih Between ...)"
    QString Aralik;                     // a Having clause on the net quantity, or empty
    QString PeriyotString;              // the period's label
    int kurTipi = 0;                    // the movement reports' rate type (converted amounts)
    QDate bugun;                        // the reference date of the converted amounts
};

struct MizanSorgusu {
    QString sql;
    // the bands of the report templates
    bool GrupHeader1 = false, GrupHeader2 = false, MasterData1 = false;
};

// The statement of the chosen levels, or nothing when no statement covers them.
std::optional<MizanSorgusu> mizanSorgusu(const MizanSorguGirdisi& g);
// The chart's statement: the first level alone, ordered by the net quantity; the second and
// third box and the quantity range play no part. Nothing for a first level without one.
std::optional<MizanSorgusu> mizanGrafikSorgusu(const MizanSorguGirdisi& g);
// The statement of a special-code first level ("OK1" … "OK5"); empty text otherwise.
QString OKSorguSql(const MizanSorguGirdisi& g);
// " and (D.Tarih Between 'dd.mm.yyyy' And 'dd.mm.yyyy')"
QString mizanPeriyotFiltresi(const QDate& ilk, const QDate& son);

} // namespace talvo
