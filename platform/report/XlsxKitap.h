#pragma once
// A laid-out workbook of one sheet: cells placed by row and column (from 0) with numbers,
// dates and texts, merged ranges, bold and font sizes over ranges, number formats, column
// widths and row heights; written as .xlsx (a ".xls" name becomes ".xlsx").
#include <QDate>
#include <QHash>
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
    void sutunGenisligi(int sutun, double genislik);
    void satirYuksekligi(int satir, double yukseklik);

    // Writes the file; returns the path written. Throws ReportError on failure.
    QString kaydet(const QString& yol) const;

private:
    struct Hucre {
        QVariant deger;
        QString bicim;
        bool kalin = false;
        double boy = 0;
        bool orta = false;
    };
    Hucre& hucre(int satir, int sutun) { return m_hucreler[{satir, sutun}]; }
    void araliga(int s1, int c1, int s2, int c2, const std::function<void(Hucre&)>& f);

    QString m_sayfa;
    QMap<std::pair<int, int>, Hucre> m_hucreler;
    QList<std::array<int, 4>> m_birlesik;
    QMap<int, double> m_genislik, m_yukseklik;
};

} // namespace talvo::report
