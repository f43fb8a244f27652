// Lookup services: the data module's side of the shared lookup dialogs (search column and
// layout per lookup name, the picked values) and the filter texts of the list dialog.
#include "core/Arabul.h"
#include "core/Dm.h"
#include "core/SqlText.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/IniFile.h"

namespace talvo {

namespace {

const QString kTumArabul = QStringLiteral("TumArabul");
// The text of an empty date field: a filter that must not hide every row.
const QString kBosTarih = QStringLiteral("   .  .     ");

// At most n names; the last one keeps the rest of the text, separators included.
QStringList alanAdlari(const QString& pResultField, int n)
{
    QStringList parts = pResultField.split(QLatin1Char(';'));
    if (parts.size() > n) {
        const QString rest = parts.mid(n - 1).join(QLatin1Char(';'));
        parts = parts.mid(0, n - 1);
        parts << rest;
    }
    while (parts.size() < n)
        parts << QString();
    return parts;
}

// The picked values into gvListeleReturn1.. in order; the places after them keep their text.
void sonuclariYaz(TDm& dm, const QStringList& degerler)
{
    QString* const hedef[] = {&dm.gvListeleReturn1, &dm.gvListeleReturn2, &dm.gvListeleReturn3,
                              &dm.gvListeleReturn4, &dm.gvListeleReturn5, &dm.gvListeleReturn6,
                              &dm.gvListeleReturn7, &dm.gvListeleReturn8};
    for (qsizetype i = 0; i < degerler.size() && i < qsizetype(std::size(hedef)); ++i)
        *hedef[i] = degerler[i];
}

} // namespace

TDm::ArabulPencere* TDm::arabulPenceresi(int tur) const
{
    ArabulPencere* p = onArabulPenceresi ? onArabulPenceresi(tur) : nullptr;
    if (!p)
        throw Error(QStringLiteral("Arama penceresi bu programda yok."));
    return p;
}

void TDm::okuGitemindex(int tur, const QString& pEditName)
{
    ArabulPencere* p = arabulPenceresi(tur);
    // Only a lookup with a saved layout ignores the caller's widths; a new one shows them
    // rather than whatever the previous lookup left on the shared grid.
    p->Hazirlandi = IniFile(GridIniYolu()).valueExists(pEditName, QStringLiteral("Columns"));
    LoadGrid(QString(), pEditName, p->pencere(), p->aramaIzgarasi());
    const QString kayitli = IniFile(AramaIniYolu()).readString(kTumArabul, pEditName, QStringLiteral("0"));
    try {
        gitemindex = fmt::strToInt(kayitli);
    } catch (const ConvertError&) {
        if (!izgaraDeposu.hosgorulu)
            throw;
        gitemindex = 0;
    }
}

void TDm::yazGitemindex(int tur, const QString& pEditName)
{
    ArabulPencere* p = arabulPenceresi(tur);
    IniFile(AramaIniYolu()).writeString(kTumArabul, pEditName, QString::number(gitemindex));
    SaveGrid(QString(), pEditName, p->aramaIzgarasi());
    p->Hazirlandi = false;
}

void TDm::Oku_gitemindex(const QString& pEditName)
{
    okuGitemindex(1, pEditName);
}

void TDm::Oku_gitemindex2(const QString& pEditName)
{
    okuGitemindex(2, pEditName);
}

void TDm::Yaz_gitemindex(const QString& pEditName)
{
    yazGitemindex(1, pEditName);
}

void TDm::Yaz_gitemindex2(const QString& pEditName)
{
    yazGitemindex(2, pEditName);
}

QStringList TDm::arabul(int tur, const QString& pSql, const QStringList& alanlar, const QString& pColumnsWith,
                        const QString& pFilter, const QString& pName)
{
    ArabulPencere* p = arabulPenceresi(tur);
    p->IlkKolonaDon = izgaraDeposu.hosgorulu;
    if (izgaraDeposu.hosgorulu && (gitemindex < 0 || gitemindex >= p->aramaIzgarasi()->columnCount()))
        gitemindex = 0;
    p->AramaHazirla(gitemindex, pFilter, pFilter != kBosTarih);
    const ArabulSonuc s = p->Goster(pSql, alanlar, pColumnsWith, pName);
    AraOk = s.AraOk;
    gitemindex = s.gitemindex;
    QStringList values = s.degerler;
    while (values.size() < alanlar.size())
        values << QString();
    return values;
}

void TDm::ArabulDev(const QString& pSql, const QString& pResultField, const QString& pColumnsWith,
                    const QString& pFilter)
{
    sonuclariYaz(*this, arabul(1, pSql, alanAdlari(pResultField, 8), pColumnsWith, pFilter, QString()));
}

bool arabulKayitli(TDm& dm, const QString& ad, const QString& sql, const QString& sonuc, const QString& genislik,
                   const QString& filtre)
{
    dm.Oku_gitemindex(ad);
    dm.ArabulDev(sql, sonuc, genislik, filtre);
    dm.Yaz_gitemindex(ad);
    return dm.AraOk;
}

void TDm::ArabulDev2(const QString& pSql, const QString& pResultField, const QString& pColumnsWith,
                     const QString& pFilter, const QString& pName)
{
    sonuclariYaz(*this, arabul(2, pSql, alanAdlari(pResultField, 6), pColumnsWith, pFilter, pName));
}

// ---- filter texts -------------------------------------------------------------------

QString TDm::GetTirnakli(const QString& pString)
{
    QStringList literals;
    for (const QString& part : pString.split(QLatin1Char(','))) {
        if (literals.isEmpty() && part.isEmpty())
            continue;
        literals << sqlQuote(part);
    }
    return literals.isEmpty() ? sqlQuote(QString()) : literals.join(QLatin1Char(','));
}

QString TDm::GetFilter(const QString& pFieldAdi, const QString& pFilter)
{
    static const QString kArasinda = QStringLiteral("arasında");
    const QString column = sqlIdentifier(pFieldAdi);
    const qsizetype at = pFilter.indexOf(kArasinda);
    if (at >= 0) {
        // "<first> arasında <second>": the blank on either side belongs to the word.
        // Each bound is one literal, so a comma inside it cannot split the condition.
        const QString first = pFilter.left(std::max<qsizetype>(0, at - 1));
        const QString second = pFilter.mid(at + kArasinda.size() + 1);
        return QStringLiteral(" (") + column + QStringLiteral(" between ") + sqlQuote(first) +
               QStringLiteral(" and ") + sqlQuote(second) + QLatin1Char(')');
    }
    return QStringLiteral(" (") + column + QStringLiteral(" in (") + GetTirnakli(pFilter) + QStringLiteral("))");
}

QString TDm::GetLikeHazirlama(const QString& pTabloAdi, const QString& pDeger)
{
    const QString column = sqlIdentifier(pTabloAdi);
    const QStringList parts = pDeger.split(QLatin1Char(','));
    QString terms;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        terms += i + 1 < parts.size() ? QStringLiteral("( ") : QStringLiteral("(");
        terms += column + QStringLiteral(" like (") + sqlQuote(parts[i] + QLatin1Char('%')) +
                 QStringLiteral(")) or ");
    }
    terms.chop(3);   // the last "or "
    return QStringLiteral("( ") + terms + QStringLiteral(" )");
}

} // namespace talvo
