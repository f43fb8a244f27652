#pragma once
// The invoice list: the invoices (or, with a balance limit, the accounts) that the filters
// select, their amounts converted line by line into the print currency and rounded before
// they are summed. One query per run; it only reads.
#include "accounts/CariEkstreFiltre.h"
#include "core/IleriBildirimler.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace talvo {

struct FaturaListeFiltre {
    bool tarihVar = false;
    QString tarih1, tarih2;      // "dd.mm.yyyy" as typed
    bool tipVar = false;
    QStringList tipler;          // ticked kind codes
    bool modelVar = false;
    QString modelKod;            // one prefix of the line's stock code
    bool stokVar = false;
    QString stokKod;             // "A,B" or "A arasında B"
    bool cariVar = false;
    QString cariNo;              // "A,B" or "A arasında B"
    bool bakiyeVar = false;
    QString bakiye;              // the limit, in the program's number format
    QString dokumPB = QStringLiteral("TL");
    int gruplama = 0;            // 0 nothing, 1 date, 2 account
    QString drm = QStringLiteral("F");
};

class FaturaListeService {
public:
    explicit FaturaListeService(TDm& dm) : m_dm(dm) {}

    // The kinds the list offers, as (description, code), in the dialog's order.
    static const QList<std::pair<QString, QString>>& turler();
    static const QStringList& dokumParaBirimleri();
    static const QStringList& gruplamalar();
    // The template of a run: "FaturaListe", "FaturaListeCari" or "FaturaListeCariBakiye".
    static QString sablon(const FaturaListeFiltre& f);
    // The fields of the result table, in order (RecId last: the record number for templates).
    static void alanlar(MemTable& mt);

    // The filter conditions of a run on alias bf (header) and df (line), bound; the account
    // rights of the user come last. Throws Error for an invalid date.
    SqlKosul kosul(const FaturaListeFiltre& f) const;

    // Runs the list into mt, sorted as the grouping says. Throws Error (invalid date or
    // limit, a line whose rate is missing, a failing query) before mt is touched. With a
    // step callback that answers false the run stops and mt keeps its rows: returns false.
    // Reads it as a FaturaListeAkisi where akabilir(), else listeleBirden().
    bool listele(const FaturaListeFiltre& f, MemTable& mt, const std::function<bool(int, int)>& adim = {}) const;
    // The same list read whole by one grouped statement and sorted here afterwards.
    bool listeleBirden(const FaturaListeFiltre& f, MemTable& mt, const std::function<bool(int, int)>& adim = {}) const;
    // Whether the run can be read in its final order as it comes (FaturaListeAkisi): not with
    // a balance limit, and for the number and account orders only while every invoice's value
    // sorts alike in the database and in the list (the index of odd values finds none).
    bool akabilir(const FaturaListeFiltre& f) const;
    // The list's statement with its parameters, and its rows' source (from ... where ...).
    struct Liste {
        QString sql, kaynak;
        QVariantMap params;
    };
    Liste liste(const FaturaListeFiltre& f) const;

    // The account picker's list: only the accounts the user may see.
    QString cariAramaSql() const;

    // Distinct live invoices of the account with a line above 0 under the run's conditions.
    QString FaturaAdet(const QString& pCariNo, const SqlKosul& pFilter) const;

private:
    friend class FaturaListeAkisi;
    void denetle(const FaturaListeFiltre& f) const;
    [[noreturn]] void kurEksik(const FaturaListeFiltre& f, const Liste& l) const;
    TDm& m_dm;
};

// The list of a run read in its final order while it comes from the database: the invoices
// walked by the index of the order's column (number, date or account) with their lines, each
// line converted and rounded there; neighbours of one value are ordered and merged the way the
// grouped statement does, so the first page is ready long before the last invoice is read and
// nothing is sorted at the end. Only for runs where FaturaListeService::akabilir() holds.
class FaturaListeAkisi {
public:
    // Opens the reading; throws Error for an invalid filter.
    FaturaListeAkisi(TDm& dm, const FaturaListeFiltre& f);
    ~FaturaListeAkisi();
    FaturaListeAkisi(const FaturaListeAkisi&) = delete;
    FaturaListeAkisi& operator=(const FaturaListeAkisi&) = delete;

    // Appends up to n more rows (all that are left for n < 0) to mt, which has the fields of
    // FaturaListeService::alanlar(); RecId numbers on from the rows given before. Throws
    // Error for a line whose rate is missing. The step callback sees the rows given so far
    // (no total is known); an answer of false stops and returns false.
    bool oku(MemTable& mt, int n = -1, const std::function<bool(int, int)>& adim = {});
    bool bitti() const;
    int verilen() const;
    // The plan of its statement (benches).
    QString plan() const;

private:
    struct Ic;
    std::unique_ptr<Ic> d;
};

} // namespace talvo
