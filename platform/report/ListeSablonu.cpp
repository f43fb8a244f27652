#include "platform/report/ListeSablonu.h"

namespace talvo::report {

ListeSablonu listeSablonu(std::span<const ListeKolonu> kolonlar, const QString& veriKumesi)
{
    ListeSablonu s;
    s.kolonlar = kolonlar;
    s.veriKumesi = veriKumesi;
    double sol = 0;
    for (const ListeKolonu& k : kolonlar) {
        const QString hiza = k.sayi ? QStringLiteral("right") : QStringLiteral("left");
        s.basliklar += QStringLiteral("<text left=\"%1\" top=\"0\" width=\"%2\" height=\"5\" bold=\"true\" align=\"%3\" "
                                      "frame=\"b\">%4</text>")
                           .arg(sol).arg(k.en).arg(hiza, QString::fromUtf8(k.baslik));
        const QString bicim = k.sayi ? QStringLiteral(" format=\"###,##0.00\"")
                              : QLatin1String(k.alan) == QLatin1String("Tarih") ? QStringLiteral(" format=\"dd.mm.yyyy\"")
                                                                                  : QString();
        s.satir += QStringLiteral("<text name=\"%1\" left=\"%2\" top=\"0\" width=\"%3\" height=\"4.5\" align=\"%4\"%5>"
                                  "[%6.%1]</text>")
                       .arg(QLatin1String(k.alan)).arg(sol).arg(k.en).arg(hiza, bicim, veriKumesi);
        sol += k.en;
    }
    return s;
}

QString ListeSablonu::toplamlar(const QString& ad, const QStringList& alanlar, const QString& nitelik) const
{
    QString out;
    double sol = 0;
    for (const ListeKolonu& k : kolonlar) {
        const QString alan = QLatin1String(k.alan);
        if (k.sayi && (alanlar.isEmpty() || alanlar.contains(alan)))
            out += QStringLiteral("<text name=\"%1%2\" left=\"%3\" top=\"0\" width=\"%4\" height=\"5\" align=\"right\" "
                                  "bold=\"true\"%5 format=\"###,##0.00\">[SUM(%6.%2)]</text>")
                       .arg(ad, alan).arg(sol).arg(k.en).arg(nitelik, veriKumesi);
        sol += k.en;
    }
    return out;
}

} // namespace talvo::report
