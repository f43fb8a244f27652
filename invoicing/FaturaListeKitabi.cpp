/*
 * Writes the rows of the invoice list to an Excel file in one of two layouts: the list with its
 * totals, or a wide voucher sheet that splits amounts into debit and credit. Both builders share
 * the frame and the caption row, then walk the visible rows and report each step. The sheet is
 * built in memory and reaches the disk only at the very end, so a cancelled run returns an empty
 * path and leaves an earlier file as it was.
 */
#include "invoicing/FaturaListeKitabi.h"

#include "platform/MemTable.h"
#include "platform/report/XlsxKitap.h"

namespace talvo {

namespace {

const QString kTutar = QStringLiteral("#,##0.00");
const QString kBaslik = QStringLiteral("FATURA LİSTESİ");

// The frame both sheets share: centred cells, row 1 height, widths, the merged bold title.
void cerceve(report::XlsxKitap& k, int sutunSayisi, int baslikSutunu)
{
    kitapCercevesi(k, kBaslik, baslikSutunu, sutunSayisi, sutunSayisi - 1, 10);
}

void basliklar(report::XlsxKitap& k, const QStringList& l)
{
    // Rows and columns count from 0, so the captions stand in the third row and the records start
    // right below, at row index 3.
    for (int c = 0; c < l.size(); ++c)
        k.metin(2, c, l[c]);
}

QString metin(const MemTable& mt, int r, const char* alan)
{
    return mt.value(r, QString::fromLatin1(alan)).toString();
}

double sayi(const MemTable& mt, int r, const char* alan)
{
    return mt.value(r, QString::fromLatin1(alan)).toDouble();
}

} // namespace

QString FaturaListeKitabi::dosyaYolu(const QString& veriYolu)
{
    return veriYolu + QStringLiteral("FaturaListe.xlsx");
}

bool FaturaListeKitabi::borcTuru(const QString& tip)
{
    // These kinds count as debit and any other non-empty kind as credit. Blanks around the kind do
    // not matter: " SF " is debit as well.
    static const QStringList borc{QStringLiteral("SF"), QStringLiteral("AI"), QStringLiteral("NS"), QStringLiteral("FRN")};
    // account rows have no kind and stand on the debit side as well
    return tip.trimmed().isEmpty() || borc.contains(tip.trimmed());
}

QString FaturaListeKitabi::listeYaz(const MemTable& mt, const QString& yol, const KitapAdimi& adim)
{
    report::XlsxKitap k;
    cerceve(k, 9, 3);
    k.kalin(2, 0, 2, 8);
    k.yaziBoyu(0, 0, 0, 8, 10);
    // the captions the list shows, never the column names
    basliklar(k, {QStringLiteral("Tarih"), QStringLiteral("Fatura No"), QStringLiteral("Cari No"), QStringLiteral("Cari Ünvan"),
                  QStringLiteral("Açıklama"), QStringLiteral("Tutar"), QStringLiteral("KDV"), QStringLiteral("Toplam"),
                  QStringLiteral("Adet")});
    // This index moves on with the records and ends on the row after the last one, where the
    // totals go. Two records fill rows 3 and 4 and the totals row 5; an empty list puts zero
    // totals in row 3.
    int s = 3;
    double tutar = 0, kdv = 0, toplam = 0;
    for (int i = 0; i < mt.visibleCount(); ++i, ++s) {
        if (adim && !adim(i, mt.visibleCount()))
            return {};
        // The loop counts visible positions, and this gives the table row behind each. Reading
        // with i itself could pick other records than the list shows.
        const int r = mt.visibleRow(i);
        k.yaziBoyu(s, 0, s, 8, 8);
        const QDate t = mt.value(r, QStringLiteral("Tarih")).toDate();
        // A missing or unreadable date leaves the cell empty, and the record is still written.
        if (t.isValid())
            k.tarih(s, 0, t);
        k.metin(s, 1, metin(mt, r, "FaturaNo"));
        k.metin(s, 2, metin(mt, r, "CariNo"));
        k.metin(s, 3, metin(mt, r, "CariUnvan"));
        k.metin(s, 4, metin(mt, r, "Aciklama"));
        k.sayi(s, 5, sayi(mt, r, "Tutar"), kTutar);
        k.sayi(s, 6, sayi(mt, r, "Kdv"), kTutar);
        k.sayi(s, 7, sayi(mt, r, "TopTutar"), kTutar);
        k.sayi(s, 8, mt.value(r, QStringLiteral("Adet")).toInt(), QStringLiteral("0"));
        tutar += sayi(mt, r, "Tutar");
        kdv += sayi(mt, r, "Kdv");
        toplam += sayi(mt, r, "TopTutar");
    }
    k.yaziBoyu(s, 0, s, 8, 10);
    k.kalin(s, 0, s, 8);
    k.sayi(s, 5, tutar, kTutar);
    k.sayi(s, 6, kdv, kTutar);
    k.sayi(s, 7, toplam, kTutar);
    kitabiYerineYaz(k, yol);
    return yol;
}

QString FaturaListeKitabi::mikroYaz(const MemTable& mt, const QString& yol, const KitapAdimi& adim)
{
    // The order is binding: the enum further down addresses these captions by position. A caption
    // inserted in the middle shifts all later columns, and the enum must be changed along with it.
    static const char* const kBasliklar[] = {
        "TARIH", "FİŞ TİPİ", "FİŞ NO", "HESAP KODU", "BORÇ TUTAR", "ALACAK TUTAR", "SATIR AÇIKLAMASI",
        "BORÇ MİKTAR", "ALACAK MİKTAR", "HESAP ADI", "BELGE TÜRÜ", "BELGE TARİHİ", "BELGE NO", "KDVSİZ TUTAR",
        "CARİ TCK/VKN", "CARİ SOYADI(UNVAN)", "CARİ ADI", "MUHTASAR TÜR KODU", "STOPAJ TUTARI",
        "FİŞ BAŞLIK AÇIKLAMA", "TEVKIFAT ORANI 1", "TEVKIFAT ORANI 2", "KDV ORANI", "BORÇ KDV", "ALACAK KDV",
        "STOK KODU", "STOK ADI", "STOK BİRİMİ", "ŞUBE KODU", "ŞUBE ADI", "MASRAF MERKEZİ KODU",
        "MASRAF MERKEZİ ADI", "TEVKIFAT TÜR KODU", "TEVKIFAT TUTARI", "ÖDEME TÜRÜ", "VADE TARİHİ", "DÖVİZ CİNSİ",
        "DÖVİZ BORÇ", "DÖVİZ ALACAK", "BELGE SAYISI", "YEVMİYE NUMARASI"};
    // The width follows from the array, so frame and formatting adapt when captions are added at
    // the end.
    constexpr int n = int(std::size(kBasliklar));
    report::XlsxKitap k;
    cerceve(k, n, n - 1);
    k.yaziBoyu(0, 0, 0, n - 1, 10);
    QStringList l;
    for (const char* b : kBasliklar)
        l << QString::fromUtf8(b);
    basliklar(k, l);
    // 0-based columns of the headers the records fill
    enum { Tarih = 0, HesapKodu = 3, BorcTutar = 4, AlacakTutar = 5, SatirAciklama = 6, HesapAdi = 9,
           BelgeTarihi = 11, BelgeNo = 12, KdvsizTutar = 13, BorcKdv = 23, AlacakKdv = 24 };
    int s = 3;
    for (int i = 0; i < mt.visibleCount(); ++i, ++s) {
        if (adim && !adim(i, mt.visibleCount()))
            return {};
        const int r = mt.visibleRow(i);
        k.yaziBoyu(s, 0, s, n - 1, 8);
        const QDate t = mt.value(r, QStringLiteral("Tarih")).toDate();
        if (t.isValid()) {
            // The same date serves as voucher date and as document date.
            k.tarih(s, Tarih, t);
            k.tarih(s, BelgeTarihi, t);
        }
        k.metin(s, BelgeNo, metin(mt, r, "FaturaNo"));
        k.metin(s, HesapKodu, metin(mt, r, "CariNo"));
        k.metin(s, HesapAdi, metin(mt, r, "CariUnvan"));
        k.metin(s, SatirAciklama, metin(mt, r, "Aciklama"));
        k.sayi(s, KdvsizTutar, sayi(mt, r, "Tutar"), kTutar);
        // The kind picks one side for both amounts. With a net amount of 100, tax of 20 and a
        // total of 120, an "SF" record puts 20 in column 23 and 120 in column 4, while a credit
        // record uses columns 24 and 5. The net amount stands in column 13 either way, and the
        // cell of the opposite side stays empty.
        const bool borc = borcTuru(metin(mt, r, "Tip"));
        k.sayi(s, borc ? BorcKdv : AlacakKdv, sayi(mt, r, "Kdv"), kTutar);
        k.sayi(s, borc ? BorcTutar : AlacakTutar, sayi(mt, r, "TopTutar"), kTutar);
    }
    k.yaziBoyu(s, 0, s, n - 1, 10);
    k.kalin(s, 0, s, n - 1);
    kitabiYerineYaz(k, yol);
    return yol;
}

} // namespace talvo
