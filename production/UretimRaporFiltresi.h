#pragma once
// The filter panel the production reports share (station tracking, trial balance, the
// statement): check boxes that switch their inputs on, pickers for kinds, subcontractors,
// models and stock cards, the station list with the two production entries first and the
// special-code, theme, season and category lists. What is ticked becomes conditions whose
// every value is a parameter. The settings are the form's (control names, Rapor<user>.ini).
#include "core/IleriBildirimler.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QWidget>
#include <optional>

namespace talvo {

// What the ticked filters ask for; a filter not ticked stays empty.
struct UretimRaporKosulu {
    std::optional<QPair<QDate, QDate>> tarih;
    std::optional<QString> cins, fasoncu, model, stok, uretimEmri;   // texts of the multi-code rule
    std::optional<QStringList> hareketTipi;   // view kinds ("FR", "DMG", ...); never empty
    std::optional<QStringList> istasyonlar;   // ticked station codes; empty matches nothing
    QList<QStringList> ozelKodlar = QList<QStringList>(5);
    QStringList tema, sezon, kategori;
};

namespace uretim {

// The station entries of the production receipts and orders: the codes the movement view
// gives their rows.
inline const QString kUretimGiris = QStringLiteral("URETIM");
inline const QString kUretimEmri = QStringLiteral("URETIM EMRI");

// " and (<kolon> in (:a, :b))" for "a,b", " and (<kolon> between :a and :b)" for "a arasında b";
// the values go into `b` under fresh names. `kolon` is the caller's fixed column.
QString kodKosulu(const QString& kolon, const QString& metin, QVariantMap& b);
// " and <kolon> in (...)" over the values as parameters; an empty list matches nothing.
QString listeKosulu(const QString& kolon, const QStringList& degerler, QVariantMap& b);
// The station condition over view `v`: the receipt entry selects the "UMG" rows, the order
// entry the "UE" rows, the others their station codes; nothing ticked matches nothing.
QString istasyonKosulu(const QString& v, const QStringList& kodlar, QVariantMap& b);

// The conditions of every ticked filter over view `v` and card `k`: the date, subcontractor,
// station, model, stock, order and movement kind on the view, the kind on `cinsKolonu`, the
// special codes, themes, seasons and categories on the card (a list with nothing chosen adds
// nothing).
QString gorunumKosullari(const UretimRaporKosulu& f, const QString& cinsKolonu, QVariantMap& b);

} // namespace uretim

// What a screen's panel holds beyond the common rows, and where it differs.
struct UretimRaporFiltresiSecenekleri {
    bool listeler = false;      // the theme, season and category lists
    bool hareketTipi = false;   // the movement kind list below the kind
    bool uretimEmri = false;    // the production order picker below the stock card
    bool fasoncuOnce = false;   // the subcontractor row above the stations
    bool planTarih = false;     // the planned date row below the date
    bool istasyonAdSirasi = false;              // stations by name rather than by number
    QString girisKodu = uretim::kUretimGiris;   // the code of the receipts entry
    QString adGenisligi = QStringLiteral("200");   // the name column of the kind, subcontractor and model pickers
};

// The panel's controls by their form names; a screen that shows the panel may carry the same
// names for its openers and tests. A row the panel was built without stays null.
struct UretimRaporKontrolleri {
    QCheckBox *chtarih = nullptr, *chbPlanTarih = nullptr, *ChCins = nullptr, *ChHareketTipi = nullptr, *ChIstasyon = nullptr,
              *ChFasoncu = nullptr, *ChModelKod = nullptr, *ChStokKod = nullptr, *ChUretimEmri = nullptr;
    QLineEdit *DTarih1 = nullptr, *Dtarih2 = nullptr, *EdtPlan1 = nullptr, *EdtPlan2 = nullptr, *EdtCins = nullptr, *EdtFasoncu = nullptr,
              *EdtModelKod = nullptr, *EdtStokKod = nullptr, *EdtUretimEmri = nullptr;
    CheckCombo *CHareketTipi = nullptr, *CIstasyonKod = nullptr;
    QCheckBox* chbOk[5] = {};
    CheckCombo* CbOk[5] = {};
    QCheckBox *ChbTema = nullptr, *ChbSezon = nullptr, *Chbkategori = nullptr;
    CheckCombo *CbTema = nullptr, *CbSezon = nullptr, *CbKategori = nullptr;
};

class TUretimRaporFiltresi : public QWidget, public UretimRaporKontrolleri {
    Q_OBJECT
public:
    // `listeler`: the theme, season and category lists as well.
    TUretimRaporFiltresi(QWidget* parent, bool listeler);
    TUretimRaporFiltresi(QWidget* parent, const UretimRaporFiltresiSecenekleri& secenekler);

    QGridLayout* izgara = nullptr;   // the screens add their own controls below

    // The station list (the two production entries, then the stations) and the attribute lists.
    void doldur(TDm& dm);
    void istasyonlariDoldur(TDm& dm);
    void ozellikleriDoldur(TDm& dm);
    // Enables each input exactly while its own box is ticked.
    void chtarihClick();
    // The ticked filters; a date that does not convert throws (the general error display).
    UretimRaporKosulu kosul() const;

private:
    UretimRaporFiltresiSecenekleri m_secenekler;
};

} // namespace talvo
