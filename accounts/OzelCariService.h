#pragma once
// The account hub's reads: the account check under the card rights, the lookup query, the
// navigation list and the statement with its carry-over row and running balance. The hub
// collects the filters; this service turns them into bound SQL and fills its tables.
#include "core/IleriBildirimler.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace talvo {

class OzelCariService {
public:
    explicit OzelCariService(TDm& dm) : m_dm(dm) {}

    // The filters of the hub as the user set them.
    struct Filtre {
        QString cariNo;
        QString drm = QStringLiteral("F");    // "F" or "R"
        int cariBoyut = 0;                     // 0 Cari, 1 Karsiliksiz, 2 Teminat
        QStringList paraBirimleri;             // ticked currencies; "Hepsi" is ignored
        QString dokumPB = QStringLiteral("TL");
        bool tarihli = false;
        QString tarih1, tarih2;                // "dd.mm.yyyy" as typed
    };

    // One of "TL", "USD", "EUR", "GBP" (any letter case) in upper case, else empty.
    static QString gecerliPB(const QString& pb);
    // Column ending of a display currency's converted pair ("tl", "usd" ...); throws
    // Error for a currency outside the four, so no other text reaches a column name.
    static QString pbSonek(const QString& pb);
    // The typed date, or an invalid date when the text is not a day of "dd.mm.yyyy".
    static QDate tarihOku(const QString& text);
    // The message for the filter's dates, empty when they can be used.
    static QString tarihHatasi(const Filtre& f);

    // The card rights condition on a column.
    QString yetkiKosulu(const QString& kolon) const;
    // 0 unknown account (no card), 1 a card the user may see, 2 a card outside his rights.
    int cariDurumu(const QString& cariNo);
    // Account numbers for navigation: within the rights, "M" / "S" only when asked, ascending.
    QStringList gezinmeListesi(const QString& musteriSatici);
    // The lookup's SQL: every literal in it comes from a fixed list.
    QString aramaSql(const Filtre& f, const QString& musteriSatici) const;

    // " and (parabirimi = 'TL' or ...)" for the ticked currencies, empty for none.
    static QString pbKosulu(const Filtre& f, const QString& alias = {});
    // Movement conditions (currency, state, dimension) on alias a ("" for none), joined
    // with " and " and starting with it; literals only from fixed lists.
    static QString hareketKosulu(const Filtre& f, const QString& alias = {});

    // The statement: carry-over row (with a range) and movements, with Fark and the running
    // Bakiye rounded to 2 decimals at every step. Returns the closing balance.
    double ekstre(const Filtre& f, MemTable& out);
    // Running balance in the table's present row order, without rounding (after a re-sort).
    static void kumulatifBakiye(MemTable& t);
    // Rounding to 2 decimals, a tie going to the even digit.
    static double yuvarla2(double v);
    // Fills the statement's empty fields (the screen binds its grid to them before a load).
    static void ekstreAlanlari(MemTable& t);

private:
    TDm& m_dm;
};

} // namespace talvo
