#pragma once
// Closing production orders model by model, without widgets: the closing list with its
// estimate, the realised cost of an order and model (stations, then the cost sheet's groups)
// in a display currency, the closing and its deletion. A closing marks and stores one model
// only; the order's amount is always the sum of its models' stored closings.
#include "core/IleriBildirimler.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace talvo {

enum class KapatmaSecenegi { Kapanmayan, Kapatilan, Tumu };

struct KapatmaSatiri {
    QString istasyon, fasoncu, modelKod, unvan, paraBirimi, dpb, msTip;
    double miktar = 0, bmiktar = 0, birimFiyat = 0, tutar = 0;
};

struct KapatmaMaliyeti {
    QList<KapatmaSatiri> satirlar;
    QString cinsKod;
    double tutar = 0, bmiktar = 0, ilkAdet = 0, onMalTutar = 0;
    // The started pieces (the order lines' `bmiktar` of the model) the estimate was made for.
    double baslanan = 0;
    bool kayitli = false;                           // a stored closing, shown as stored
    qint64 degisiklikNo = -1;                       // the stored closing's change number; -1: none stored
    std::optional<QPair<double, double>> fire;      // waste quantity and amount
    QString eksikKur;                               // the message when a rate was left undefined

    double ortBf() const { return bmiktar > 0 ? tutar / bmiktar : 0; }
    // The estimated unit cost: the estimate over the pieces it was made for (the started ones;
    // a stored closing keeps its own per finished piece), so that an order not yet finished
    // shows the model card's unit cost and not the estimate spread over fewer pieces.
    double onOrtBf() const
    {
        const double adet = kayitli ? bmiktar : baslanan;
        return adet > 0 ? onMalTutar / adet : 0;
    }
    double zararAdet() const { return ilkAdet - bmiktar; }
    // Priced at the realised unit cost as shown (two decimals).
    double zararTutar() const;
    // A unit-price correction: the row and the total only.
    void birimFiyatDegisti(int satir, double birimFiyat);
};

class UretimKapatmaService {
public:
    explicit UretimKapatmaService(TDm& dm) : m_dm(dm) {}

    static double yuvarla(double v);   // two decimals, a half to the even one
    static QStringList listeAlanlari();

    // The estimated unit cost in TL on the date; nullopt when a needed rate was left undefined.
    std::optional<double> ModelMaliyetList(const QString& modelKod, const QDate& tarih);
    // The closing list, sorted by order number.
    void liste(KapatmaSecenegi secenek, MemTable& mt);
    // The realised cost of the order and model in the display currency.
    KapatmaMaliyeti Getir(qint64 kokuENo, const QString& modelKod, const QString& dpb, double onMalTutar);
    static inline const QString kParaBirimi = QStringLiteral(
        "Bu üretim emrinin diğer modelleri %1 ile kapatılmış; bu model de %1 ile kapatılmalıdır (seçilen %2).");
    // "TAMAMLA", one transaction: the model's lines marked closed, its closing rows replaced,
    // the order's amount the sum of its models' closings. A closing in another display
    // currency than the order's other closings is refused (UretimRed); so is one shown before
    // another workstation closed the model, changed or deleted its closing.
    void kapat(qint64 kokuENo, const QString& modelKod, const KapatmaMaliyeti& m, double onOrtBfGosterilen);
    // "SİL", one transaction: the closing as shown (its change number) claimed, the model's
    // lines open again, its closing rows removed, the order's amount the sum of the closings left.
    void sil(qint64 kokuENo, const QString& modelKod, qint64 degisiklikNo);

private:
    void siparisTutari(qint64 kokuENo);
    // The claim of the stored closing of the order's model (its rows, one change number).
    void sahiplen(qint64 kokuENo, const QString& modelKod, qint64 degisiklikNo);
    double kur(const QString& pb, const QDate& tarih);
    TDm& m_dm;
    QHash<QString, std::optional<std::array<double, 4>>> m_kartlar;   // the model cards' cost totals
    QHash<QString, std::optional<double>> m_kurlar;                   // "<pb>@<date>": empty when declined
};

} // namespace talvo
