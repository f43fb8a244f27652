#pragma once
// The bands of a list report's built-in layout, made from its columns: the column heads, the
// row's fields (numbers "###,##0.00", dates "dd.mm.yyyy") and the sums of chosen number
// columns under their columns. Screens put them into their own page, title and groups.
#include <QString>
#include <QStringList>

#include <span>

namespace talvo::report {

struct ListeKolonu {
    const char* baslik;   // column head
    const char* alan;     // field of the dataset
    double en;            // width in millimetres
    bool sayi;            // a number: right-aligned and formatted
};

struct ListeSablonu {
    QString basliklar;   // the heads, for a page-header band
    QString satir;       // the fields, for the data band
    // SUM texts of the given fields (all number columns when empty), each named ad + field,
    // `nitelik` added to every text (a colour, say).
    QString toplamlar(const QString& ad, const QStringList& alanlar = {}, const QString& nitelik = {}) const;

    std::span<const ListeKolonu> kolonlar;
    QString veriKumesi;
};

ListeSablonu listeSablonu(std::span<const ListeKolonu> kolonlar, const QString& veriKumesi = QStringLiteral("frxDBDataset1"));

} // namespace talvo::report
