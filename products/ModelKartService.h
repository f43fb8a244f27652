#pragma once
// The model card's reads and writes: what a kind prepares on the card (code proposal, cost
// template, stations, special codes, quality templates), the choice lists, the model row,
// the cost lines and stations of the model and of every stock card of the model, and the
// copy of the model's data onto its stock cards. Testable without the form.
#include "core/IleriBildirimler.h"
#include "products/MaliyetSayfasi.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>
#include <array>

namespace talvo {

// One row of sss_kr_modelkart as the card edits it.
struct ModelKartVerisi {
    QString modelkod, cinskod, unvan;
    QDate tasarimtarihi;
    QTime saat;
    QString olcu_birimi, aciklama;
    std::array<QString, 4> resim{};   // resim, resim2, resim3, resim4
    int aktif = 1, dikimtalimati = 0;
    double rafomru = 0;
    QString seriadet = QStringLiteral("1");
    std::array<QString, 5> ok{};
    std::array<double, 10> mal_toptutar{};
    QString asortikalipno, yikamatalimati, mmohammadde, mmohammaddeeng;
    std::array<double, 5> alisfiyat{}, satisfiyat{}, taksitfiyat{};
    std::array<QString, 5> pb{QStringLiteral("TL"), QStringLiteral("TL"), QStringLiteral("TL"), QStringLiteral("TL"),
                              QStringLiteral("TL")};
    // alishesapno, alisiskontohesapno, satishesapno, satisiskontohesapno
    std::array<QString, 4> hesap{};
    QString numunekod, okaynakhareketno;
    QString sezon, kategori, tema, urunaciklamasi, marka;
    double desi = 0, kdv = 0;
    int garantisuresi = 1;
    QString cinsiyet, yasgrubu, tedarikci, onyazi;
    int internetsatis = 0, vitrin = -1;
    QString kalitekalip, epastal1, epastal2, edikim;
};

// One element of a kind's cost template.
struct MaliyetSablonSatiri {
    QString unsur, unsurtip, mcinskod, kod, pb;
    double miktar = 0, bf = 0;
};

// What a kind's special codes show: how many (0 when none or out of 1..5), their captions
// and the allowed values of each.
struct OzelKodlar {
    int sayi = 0;
    std::array<QString, 5> baslik{};
    std::array<QStringList, 5> degerler{};
};

class ModelKartService {
public:
    explicit ModelKartService(TDm& dm);

    // ---- kind choice ---------------------------------------------------------------
    // Every character of the code that is not a digit 1..9 on its own, in order, without
    // the last one taken: AB12 -> "A", T100 -> "T0", T9 -> "".
    static QString kodOneki(const QString& enBuyukKod);
    // The proposed code of a new model of the kind: the prefix of the kind's greatest code
    // and the next number of the kind's counter (nothing is reserved).
    QString kodOner(const QString& cinsKod);
    QList<MaliyetSablonSatiri> maliyetSablonu(const QString& cinsKod);
    QStringList istasyonlar(const QString& cinsKod);   // in istasyonno order
    OzelKodlar ozelKodlar(const QString& cinsKod);
    QStringList kaliteKaliplari(const QString& cinsKod);   // distinct, in kalipkod order
    // Fills the criteria table from the model's own rows of the template, else from the
    // kind's template; false (table unchanged) when neither has rows.
    bool kaliteDoldur(const QString& modelKod, const QString& cinsKod, const QString& kalipKod, MemTable& mtKK);

    // ---- choice lists --------------------------------------------------------------
    // unvan of one of the card's list tables (a fixed set of names; another throws).
    QStringList secimListesi(const QString& tablo);
    QStringList pazarYerleri();   // in unvan order
    // Assortment templates in kalipkod order: code and name.
    QList<std::pair<QString, QString>> asortiKaliplari();

    // ---- lookups (SQL of the shared lookup dialog, literals quoted) --------------------
    // Model cards usable for a cost element: of the kind named for that element.
    QString malzemeAramaSql(const QString& cinsKod, const QString& unsur) const;
    // Active subcontractors allowed at the station for the kind.
    QString fasoncuAramaSql(const QString& istasyon, const QString& cinsKod) const;

    // ---- reads ---------------------------------------------------------------------
    bool modelVarMi(const QString& modelKod);
    // The stored selling rate of a day; 0 when the day has none (nothing is asked).
    double kayitliKur(const QDate& tarih, const QString& pb);
    // The stored card; false when there is none.
    bool modelOku(const QString& modelKod, ModelKartVerisi& v);
    // The cost lines and stations stored for the model, on the card's current rows.
    void KayitOkuMaliyet(const QString& modelKod, const QString& cinsKod, MaliyetSayfasi& m);

    // ---- writes (inside the caller's write transaction) -------------------------------
    void modelEkle(const ModelKartVerisi& v);
    void modelGuncelle(const ModelKartVerisi& v);
    // The model's cost lines and their copies on every stock card of the model.
    void MaliyetTanim(const QString& modelKod, const MaliyetSayfasi& m);
    // The model's stations, their copies on every stock card, and the model's data carried
    // over to every stock card of the model.
    void IstasyonTanim(const ModelKartVerisi& v, const MaliyetSayfasi& m);

    // ---- history snapshots, marketplaces, quality criteria --------------------------------
    QList<QDate> hafizaGunleri(const QString& modelKod);
    // The snapshot of a day: Id, Baslik, Unsur, Kod, Miktar, BF, PB, Tutar, DTutar (TL by
    // the card's rates; empty for another currency), Unvan.
    void hafizaOku(const QString& modelKod, const QDate& tarih, double kurUsd, double kurEur, MemTable& hedef);
    // Replaces the model's snapshot of the day with the cost sheet as loaded.
    void hafizaYaz(const QString& modelKod, const QDate& tarih, const MaliyetSayfasi& m);
    QStringList modelPazarYerleri(const QString& modelKod);   // in pazaryeri order
    void pazarYerleriYaz(const QString& modelKod, const QStringList& pazarYerleri);
    // Replaces the model's criteria with the rows of the table that name an element.
    void kaliteYaz(const QString& modelKod, const QString& kalipKod, const MemTable& mtKK);

    // ---- counter, sample tracking and deletion ------------------------------------------
    // The number a model code carries: the code without as many leading characters as it
    // has non-digits. No digits: nothing (false, no error); digits followed by letters
    // ("A1B2") throw.
    static bool koddakiSayi(const QString& modelKod, qint64* sayi);
    // Closes the sample-tracking line the model came from ("...HHHHHHHHSSSS...").
    void numuneTakipKapat(const QString& okaynakHareketNo);
    // Whether any stock movement names the model.
    bool hareketVarMi(const QString& cinsKod, const QString& modelKod);
    // Deletes the model with what belongs only to it, its price lines and those of its stock
    // codes, and (when asked) its stock cards with their copies; inside the caller's write
    // transaction.
    void modelSil(const QString& cinsKod, const QString& modelKod, bool stoklarDa);

    // Variant text of a stock card's attribute values: "RED-XL", "STD" without a first one.
    static QString varyantMetni(const std::array<QString, 5>& nitelik);

private:
    QStringList stokKodlari(const QString& modelKod);
    TDm& m_dm;
};

} // namespace talvo
