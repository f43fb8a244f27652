#pragma once
// The print of the invoice from movements: the hidden print dialog's fields and memory
// tables, the grouping of the lines by account, price and code, the header record, the
// fifteen column lists, and the filling of the user's stock-invoice template ("Matris":
// named memos; "Lazer": the datasets "frxDBDataset1"/"frxDBDataset2" and the memos
// "Deger1" ... "Deger15"). No widget of its own: the preview is the shared one.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace talvo {

class TFOnizleme;
namespace report {
class Report;
}

// The user's stock-invoice template, else ours of the user's layout kind.
QString stokFaturaSablonu(TDm& dm);

class TFFaturaRapor {
public:
    explicit TFFaturaRapor(TDm& dm);
    ~TFFaturaRapor();

    // ---- fields the form sets --------------------------------------------------------
    QString CariNo, CariUnvan, lb_Tarih1, lb_Tarih2, Saat;
    QString Adres, Semt, iL, VergiDairesi, VergiNo;
    QString TeslimatAdres, TeslimatSemt, TeslimatiL;
    QString Aciklama;
    QString ParaBirimi = QStringLiteral("TL");
    double ToplamAdet = 0;
    double TTutar = 0, Iskonto = 0, Tutar = 0;
    double KdvTutar1 = 0, KdvTutar8 = 0, KdvTutar18 = 0;
    QMap<double, double> KdvOranlari;   // the VAT of every rate that occurs, by rate
    double TopTutar = 0;
    double IslemKurUsd = 0, IslemKurEur = 0, IslemKurGbp = 0;
    double CariBakiye = 0;
    QString LastTopTutar;
    int SatirSayisi = 0;
    bool Detay = false;
    int FaturaCinsi = 0;                // 0 "Matris", 1 "Lazer"
    QString FaturaKalemAdet;            // lines per page, as the preference holds it
    QString Sablon;                     // the template file
    QStringList SLDeger[15];

    // mt: the form's lines; mtFatura: the grouped lines; mtBaslik: the "Lazer" header
    MemTable mt, mtFatura, mtBaslik;
    void satirEkle(const QString& hesapNo, const QString& kod, double miktar, double birimFiyat);

    // Groups, fills the report and shows the preview.
    void BtnYazdirClick();
    // The grouping, header values, lists and the report's data, without the preview.
    void hazirla(report::Report& r);
    // The page the footer prints on: every line on one page when the preference is not a
    // positive whole number.
    int sonSayfa() const;

    // How the preview is shown (tests take the report instead).
    using Onizleyici = std::function<void(TFOnizleme&)>;
    static Onizleyici& onizleyici();

private:
    void grupla();
    TDm& m_dm;
};

} // namespace talvo
