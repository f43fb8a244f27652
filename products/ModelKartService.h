#pragma once
// The model card's reads and writes: what a kind prepares on the card (code proposal, cost
// template, stations, special codes, quality templates), the choice lists, the model row,
// the cost lines and stations of the model and of every stock card of the model, and the
// copy of the model's data onto its stock cards. Testable without the form.
#include "products/MaliyetSayfasi.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>
#include <array>

namespace talvo {

class TDm;
class MemTable;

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

    // Variant text of a stock card's attribute values: "RED-XL", "STD" without a first one.
    static QString varyantMetni(const std::array<QString, 5>& nitelik);

private:
    QStringList stokKodlari(const QString& modelKod);
    TDm& m_dm;
};

} // namespace talvo
