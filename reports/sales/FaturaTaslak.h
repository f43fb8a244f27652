#pragma once
// The invoice drafts of the special sales screen: the lines not yet invoiced, one sheet row
// each with the account, model, sales account, line description, quantity, unit price,
// amount, VAT and total, and the totals one row per currency (amounts of different currencies
// are never added). Written as "FaturaTaslak.xlsx" in the data folder.
#include "core/IleriBildirimler.h"
#include "shell/RaporKitabi.h"

#include <QList>
#include <QString>

namespace talvo {

namespace report {
class XlsxKitap;
}

// The user's default sale-price source (the main menu's "KisiselTercihler").
struct SatisFiyatTercihi {
    int satisFiyat = 0;   // 0 the stock card's price column, 1 a price list
    QString liste, listeUsd, listeEur;
    static SatisFiyatTercihi kullanicinin();
};

class FaturaTaslakService {
public:
    FaturaTaslakService(TDm& dm, SatisFiyatTercihi tercih) : m_dm(dm), m_tercih(std::move(tercih)) {}

    // The default sale price of a stock code in a currency: 0 without one (no card or list
    // row, an empty value, a currency or column the preference does not name); a failing
    // query is an error.
    double StokKodFiyat(const QString& pStokKod, const QString& pPb);
    // The card's alternative barcode (also an empty one) while the card exists, else the
    // description of a line of a live invoice with that code, else empty.
    QString FaturaDetAciklama(const QString& pStokKod);

    // x × 100 rounded to the nearest integer, a half to the even one, × 0.01.
    static double round2(long double x);

    // The draft of the rows of mt in the given order. The invoiced flag of each is read again
    // from its document; invoiced ones are skipped without a gap. Every sales account is looked
    // up before anything is laid out: a model without one says "HesapNo Olmayan Kalemler Var!"
    // and stops silently. Without the money right the prices, amounts and their sums stay
    // empty (and no price is looked up).
    report::XlsxKitap kitap(const MemTable& mt, const QList<int>& satirlar, bool paraHakki,
                            const KitapAdimi& adim = {});

private:
    TDm& m_dm;
    SatisFiyatTercihi m_tercih;
};

} // namespace talvo
