#pragma once
// The store terminal's kinds of the bulk price entry ("Toplu Fiyat Girişi") without widgets:
// the rows built from the document's lines, the write-back by the kind's rule, the discount
// on a row and the old prices of a model or a stock code. The dialog (TFTFG) and the
// document screens only call these.
#include "core/IleriBildirimler.h"
#include "products/DocumentLines.h"
#include "products/TFGService.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

namespace talvo {
}

namespace kaspo {

class TDm;
class SatisSatirGirisi;

// "Satis" TFS, "Satis2" TFSatis, "SatisIade", "SatinAlma", "SatinAlmaIade", "NakilFiyatli";
// the kind word in any letter case, Yok for another.
enum class TFGTuru { Yok, Satis, Satis2, SatisIade, SatinAlma, SatinAlmaIade, NakilFiyatli };
TFGTuru tfgTuru(const QString& tip);
inline bool satisTuru(TFGTuru t)
{
    return t == TFGTuru::Satis || t == TFGTuru::Satis2;
}

// One row per model of `lines` (sorted by model code): total quantity and the highest
// ListeFiyat, BirimFiyat and BCode; lines without a model count into the first coded
// model's row; no lines at all give one empty row. NakilFiyatli's LF is the last line's
// BirimFiyat, its BF the highest.
void tfgSatirlari(TDm& dm, TFGTuru t, const talvo::MemTable& lines, talvo::MemTable& mt);

// "OK": every line takes its model's row and the kind's rule, under the document's fill
// guard (released also on an error). A failing model-rate query ends the walk at that line.
void tfgGeriYaz(TDm& dm, TFGTuru t, talvo::DocumentLines& doc, const talvo::MemTable& mt);

// "İskonto Yap" on one row at rate r: the list price (the price when there is none) less r
// percent; the VAT-bearing price lowered with it.
void tfgIskonto(talvo::MemTable& mt, int row, double r);

using EskiFiyat = talvo::TFGService::EskiFiyat;
// The bulk entry's old prices of a model: the last ten dates of the account and currency on
// live documents (sales despatches for the sales kinds and the return, goods receipts for
// the purchase kinds, none for NakilFiyatli), the price the average BirimFiyat plus the
// average BCode of the date, the quantity summed; oldest first.
QList<EskiFiyat> modelEskiFiyatlari(TDm& dm, TFGTuru t, const QString& modelKod, const QString& cariNo,
                                    const QString& paraBirimi);
// A line's old prices (BtnEskiFiyatClick): the last ten distinct date, price and quantity
// combinations of the stock code in the account's live sales despatches of the currency, or
// with `alis` in its live goods receipts (the purchase and its return).
QList<EskiFiyat> stokEskiFiyatlari(TDm& dm, const QString& stokKod, const QString& cariNo,
                                   const QString& paraBirimi, bool alis = false);

// The list dialog over `fiyatlar`; the chosen price, nothing when none was chosen.
std::optional<double> eskiFiyatSec(const QList<EskiFiyat>& fiyatlar, QWidget* parent = nullptr);

// The "TFG" button: only in modes 1 and 3; posts a line under edit; the return and the
// purchases do nothing without lines; the rows built from the lines sorted by model; the
// dialog shown. Afterwards every kind but TFSatis's sorts its lines by SiraNo again.
void tfgAc(TDm& dm, talvo::DocumentLines& doc, const QString& tip, QWidget* parent = nullptr);

// A sales slip as the pricing dialogs see it: the line entry's table, fill guard, VAT flag,
// account and currency; mode "1" while the slip is being added or changed.
class SatisBelgesi : public talvo::DocumentLines {
public:
    explicit SatisBelgesi(SatisSatirGirisi& giris) : m_giris(giris) {}

    talvo::MemTable& lines() override;
    void postPendingLine() override;
    void setAutoEdit(bool on) override;
    bool tamKdv() const override;
    QString cariNo() const override;
    QString paraBirimi() const override;
    QString glbDurum() const override;

private:
    SatisSatirGirisi& m_giris;
};

// "Eski Fiyatlar" on a line (BtnEskiFiyatClick): the chosen price becomes its BCode and the
// line is worked out again; false when nothing was chosen.
bool satirEskiFiyat(TDm& dm, SatisSatirGirisi& giris, int row, QWidget* parent = nullptr);

} // namespace kaspo
