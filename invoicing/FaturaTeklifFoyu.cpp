/*
 * Builds the offer sheet in memory and saves it in one step at the end. yaz fetches the account's
 * balance, writes the header block and column titles in fixed rows, then lets a running row index
 * place the lines, the totals and the balances below them. The input is taken as given, so the
 * caller supplies finished prices and amounts.
 */
#include "invoicing/FaturaTeklifFoyu.h"

#include "core/Dm.h"
#include "shell/RaporKitabi.h"
#include "platform/Format.h"
#include "platform/report/XlsxKitap.h"

namespace talvo {

namespace {

const QString kAdet = QStringLiteral("#,##0");
const QString kTutar = QStringLiteral("#,##0.00");

} // namespace

QString FaturaTeklifFoyu::dosyaYolu(const QString& tip) const
{
    return m_dm.VeriYolu + QStringLiteral("Fatura(%1).xlsx").arg(tip);
}

QString FaturaTeklifFoyu::yaz(const TeklifFoyuGirdi& g) const
{
    const QString yol = dosyaYolu(g.tip);
    const double bakiye =
        m_dm.GetCariBakiye(g.cariNo, g.dtarih, QStringLiteral("0"), g.paraBirimi, QStringLiteral("F"));

    report::XlsxKitap k;
    kitapCercevesi(k, QStringLiteral("FATURA TEKLİF FÖYÜ(%1)").arg(g.tip), 3, 7, 6, 30);
    k.yaziBoyu(0, 0, 0, 6, 15);
    const auto etiket = [&](int s, int c, const QString& t) {
        k.metin(s, c, t);
        k.kalin(s, c, s, c);
    };
    etiket(1, 0, QStringLiteral("SistemNo"));
    k.metin(1, 1, g.sistemNo);
    etiket(1, 2, QStringLiteral("FaturaNo"));
    k.metin(1, 3, g.faturaNo);
    etiket(1, 5, QStringLiteral("Tarih"));
    k.metin(1, 6, g.tarih);
    etiket(2, 0, QStringLiteral("CariNo"));
    k.metin(2, 1, g.cariNo);
    k.metin(2, 2, g.cariUnvan);
    etiket(2, 5, QStringLiteral("PB"));
    k.metin(2, 6, g.paraBirimi);
    etiket(3, 0, QStringLiteral("Açıklama"));
    k.metin(3, 1, g.aciklama);
    // The seven titles fill columns 0 to 6 of row 5, in the order the line loop writes its cells.
    const QStringList basliklar{QStringLiteral("Kod"),    QStringLiteral("HesapNo"),     QStringLiteral("Unvan"),
                                QStringLiteral("Açıklama"), QStringLiteral("Miktar"), QStringLiteral("Birim Fiyat"),
                                QStringLiteral("Tutar")};
    for (int c = 0; c < basliklar.size(); ++c)
        k.metin(5, c, basliklar[c]);
    k.kalin(5, 0, 5, 6);

    // prices and amounts with the second price, without VAT
    int r = 6;
    // r is the next free row, counted from 0. Three lines fill rows 6 to 8, so the totals land in
    // 9, the summary in 11 and 12 and the balances in 14 and 15; without lines the totals stand in
    // row 6.
    double miktar = 0, toplam = 0;
    for (const TeklifFoyuSatiri& s : g.satirlar) {
        k.yaziBoyu(r, 0, r, 6, 8);
        k.metin(r, 0, s.modelKod);
        k.metin(r, 1, s.hesapNo);
        k.metin(r, 2, s.hesapUnvan);
        k.metin(r, 3, s.aciklama);
        k.sayi(r, 4, s.miktar, kAdet);
        k.sayi(r, 5, s.birimFiyat + s.bcode, kTutar);
        k.sayi(r, 6, s.tutar + s.tcode, kTutar);
        miktar += s.miktar;
        // Adds the same sum the amount cell shows: 100 with a tcode of 20 counts as 120.
        toplam += s.tutar + s.tcode;
        ++r;
    }
    const auto vurgu = [&](int s) {
        k.yaziBoyu(s, 0, s, 6, 10);
        k.kalin(s, 0, s, 6);
    };
    vurgu(r);
    k.sayi(r, 4, miktar, kAdet);
    k.sayi(r, 6, toplam, kTutar);
    vurgu(r + 2);
    k.metin(r + 2, 5, QStringLiteral("Miktar"));
    k.sayi(r + 2, 6, miktar, QStringLiteral("General"));
    vurgu(r + 3);
    k.metin(r + 3, 5, QStringLiteral("Tutar"));
    k.sayi(r + 3, 6, toplam, kTutar);
    // The stored invoice is taken to be part of the balance already, so 1000 with a total of 300
    // gives 700 before and 1000 after.
    const double eski = bakiye - toplam;
    vurgu(r + 5);
    k.metin(r + 5, 5, QStringLiteral("Eski Bakiye"));
    // Both balances are written as formatted text, unlike the totals, which are number cells.
    k.metin(r + 5, 6, fmt::formatFloat(QStringLiteral("###,###.00"), eski));
    vurgu(r + 6);
    k.metin(r + 6, 5, QStringLiteral("Yeni Bakiye"));
    k.metin(r + 6, 6, fmt::formatFloat(QStringLiteral("###,###.00"), eski + toplam));

    // The name depends on the kind code alone, so a new sheet replaces the last one of that kind.
    kitabiYerineYaz(k, yol);
    return yol;
}

} // namespace talvo
