#pragma once
// The lines of a marketplace document in add mode: entered by barcode, model or stock code,
// priced from the user's price source, the discount limit and the prices already used on the
// document (the per-model price memory). No widgets: the screen hands its line table and
// state, the rules fill the table and say what the user must read.
#include "core/IleriBildirimler.h"

#include <QString>
#include <QVariantMap>
#include <functional>

namespace talvo {

struct FiyatKaynagi;

class PazarYeriSatirlari {
public:
    // `autoEdit`, `kayitTayim` and `sonSiraNo` are the screen's own state; `paraBirimi` gives
    // the document currency when asked.
    PazarYeriSatirlari(TDm& dm, MemTable& mt, bool& autoEdit, bool& kayitTayim, int& sonSiraNo,
                       std::function<QString()> paraBirimi);

    // A new line's values: the document currency and the next line number.
    QVariantMap yeniSatir() const;
    // Before and after a post: a line needs a stock code with a card ("StokKod Girişi
    // Zorunludur!"); the line number and the model's price memory follow the posted line.
    bool satirOnayla(int row);
    // The rules a change of a field runs (barcode, model, quantity); none while AutoEdit.
    void alanDegisti(int row, const QString& alan);

    // A barcode typed into the line; false (the barcode emptied) when it names no card.
    bool barkodGirildi(int row);
    // A model typed into the line: its first stock card, priced.
    void modelGirildi(int row);
    // The list price of the stock card's sales column when the name is set by the rules.
    void adKurali(int row);
    // The discount against the user's limit and the three amounts.
    void miktarKurali(int row);
    // Every line takes the currency.
    void paraBiriminiYay(const QString& pb);

    // The sale price and VAT rate of a stock code in the document currency.
    double StokKodFiyat(const QString& stokKod) const;
    double StokKodKdv(const QString& stokKod) const;

    // The three product lookups over the sellable kinds (nothing when no kind is sellable);
    // the stock lookup keeps to the line's model when it has one.
    QString barkodAramaSql() const;
    QString modelAramaSql() const;
    QString stokAramaSql(const QString& modelKod) const;

private:
    FiyatKaynagi kaynak() const;
    QVariant deger(int row, const char* alan) const;
    void yaz(int row, const char* alan, const QVariant& v);

    TDm& m_dm;
    MemTable& m_mt;
    bool& m_autoEdit;
    bool& m_kayitTayim;
    int& m_sonSiraNo;
    std::function<QString()> m_paraBirimi;
};

} // namespace talvo
