#pragma once
// A laid-out workbook of one sheet: cells placed by row and column (from 0) with numbers,
// dates and texts, merged ranges, bold and font sizes over ranges, number formats, column
// widths and row heights, pictures placed in a cell; written as .xlsx (a ".xls" name becomes
// ".xlsx"). What was laid out can be read back before writing (tests).
#include <QDate>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>
#include <array>
#include <functional>

namespace talvo::report {

class XlsxKitap {
public:
    explicit XlsxKitap(QString sayfaAdi = QStringLiteral("Sayfa1")) : m_sayfa(std::move(sayfaAdi)) {}

    void metin(int satir, int sutun, const QString& s);
    // A number; format empty: "#,##0.00".
    void sayi(int satir, int sutun, double v, const QString& bicim = {});
    void tarih(int satir, int sutun, const QDate& d, const QString& bicim = QStringLiteral("dd.mm.yyyy"));
    void birlestir(int satir1, int sutun1, int satir2, int sutun2);
    void kalin(int satir1, int sutun1, int satir2, int sutun2);
    void yaziBoyu(int satir1, int sutun1, int satir2, int sutun2, double boy);
    void ortala(int satir, int sutun);
    void sagaYasla(int satir, int sutun);
    // A number format over a range; cells without a value there stay empty.
    void sayiBicimi(int satir1, int sutun1, int satir2, int sutun2, const QString& bicim);
    void sutunGenisligi(int sutun, double genislik);
    void satirYuksekligi(int satir, double yukseklik);

    // A picture embedded over the cell: its top-left corner `sol` and `ust` points inside the
    // cell, `yukseklik` points high, as wide as its proportions make it.
    void resim(int satir, int sutun, const QImage& img, double sol, double ust, double yukseklik);

    // Writes the file; returns the path written. Throws ReportError on failure.
    QString kaydet(const QString& yol) const;

    struct Hucre {
        QVariant deger;
        QString bicim;
        bool kalin = false;
        double boy = 0;
        bool orta = false;
        bool sag = false;
    };
    struct Resim {
        int satir, sutun;
        QImage img;
        double sol, ust, yukseklik;
    };
    // The cell as laid out; nullptr for a cell nothing touched.
    const Hucre* hucreBilgisi(int satir, int sutun) const;
    double sutunGenisligiOf(int sutun) const { return m_genislik.value(sutun, -1); }
    double satirYuksekligiOf(int satir) const { return m_yukseklik.value(satir, -1); }
    const QList<std::array<int, 4>>& birlesikler() const { return m_birlesik; }
    const QList<Resim>& resimler() const { return m_resimler; }

private:
    Hucre& hucre(int satir, int sutun) { return m_hucreler[{satir, sutun}]; }
    void araliga(int s1, int c1, int s2, int c2, const std::function<void(Hucre&)>& f);

    QString m_sayfa;
    QMap<std::pair<int, int>, Hucre> m_hucreler;
    QList<std::array<int, 4>> m_birlesik;
    QMap<int, double> m_genislik, m_yukseklik;
    QList<Resim> m_resimler;
};

} // namespace talvo::report
