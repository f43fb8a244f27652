#pragma once
// The invoice screen by kind: invoices of a date range summed per invoice, line currency and
// VAT rate (or further per stock code and line account), within the user's account rights.
#include "core/IleriBildirimler.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

namespace talvo {

struct OzelFaturaFiltre {
    QString tarih1, tarih2;   // "dd.mm.yyyy" as typed
    QStringList tipler;       // ticked codes; "HEPSI" stands for all kinds
    QStringList pbler;        // ticked line currencies; "Hepsi" takes no part
    QStringList drm;          // ticked "Hepsi", "1", "2", "3"
    bool tutarVar = false;
    QString tutar1, tutar2;   // the amount range, in the program's number format
    bool stokVar = false;     // the breakdown by stock code and line account
    QString modelKod;         // comma-separated prefixes of the line's stock code
};

class OzelFaturaEkraniService {
public:
    explicit OzelFaturaEkraniService(TDm& dm) : m_dm(dm) {}

    // (text, code) of the kinds and the currencies the screen offers.
    static const QList<std::pair<QString, QString>>& turler();
    static const QStringList& paraBirimleri();
    static const QStringList& drmler();
    static void alanlar(MemTable& mt);

    using Adim = std::function<bool(int konum, int toplam)>;   // false: cancelled

    // Fills mt; false when adim cancelled. An invalid date or amount, a failing query or a
    // cancel leaves mt untouched (the previous rows stay); errors throw Error.
    bool listele(const OzelFaturaFiltre& f, MemTable& mt, const Adim& adim = {}) const;

    // "<data folder>OzelFaturaEkrani.xlsx".
    static QString excelYolu(const QString& veriYolu);
    // The workbook of the rows: title, headers in row 3, rows from 4, the totals row. False
    // when adim cancelled: nothing written, the old file stays.
    static bool excelYaz(const MemTable& mt, const QString& yol, const Adim& adim = {});

private:
    TDm& m_dm;
};

} // namespace talvo
