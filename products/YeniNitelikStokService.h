#pragma once
// The attribute-stock wizard's reads and writes: a model's snapshot (from the open model card
// or from the stored model), the kind's attributes and values, the run that makes one stock
// card per new combination of ticked values with its code, name and barcode, and the copy of
// the model's price-list lines, cost sheet, cost totals and stations onto every stock card of
// the model. A run and its copy are one transaction. Testable without the form.
#include "core/IleriBildirimler.h"
#include "platform/Errors.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTime>
#include <array>
#include <functional>

namespace talvo {

class TFModelKart;

// A run or a deletion refused by a rule: the form shows the message as it is.
class NitelikStokRet : public Error {
public:
    explicit NitelikStokRet(QString message) : Error(std::move(message), QStringLiteral("ENitelikStok")) {}
};

// What the wizard takes from its opener: the new cards' preset columns and what it copies
// from the model (accounts, prices, cost rows, stations and cost totals).
struct NitelikStokGirdisi {
    enum Hesap { Satis, SatisIskonto, Alis, AlisIskonto };

    QString cinsKod, modelKod, modelUnvan;
    QDate tarih;
    QTime saat;
    std::array<QString, 4> resim{};
    QString seriAdet;
    int aktif = 1;
    std::array<QString, 5> ok{};
    QString olcuBirimi;
    double rafOmru = 0;
    QString asortiKalip, yikamaTalimati, mmoHammadde, mmoHammaddeEng, tema, sezon, kategori;

    std::array<QString, 4> hesap{};   // by Hesap; empty: the kind's default
    std::array<double, 5> alisFiyat{}, satisFiyat{}, taksitFiyat{};

    struct MaliyetSatiri {
        QString unsur, kod;
        double miktar = 0, bf = 0;
        QString pb;
        bool oncelik = false;
    };
    QList<MaliyetSatiri> hamMadde, yardimci, ambalaj, genelGider;
    struct IstasyonSatiri {
        int siraNo = 0;
        QString istasyon, pb;
        double tutar = 0;
        QString vFason;
    };
    QList<IstasyonSatiri> istasyonlar;
    std::array<double, 3> malTopTutar{};   // TL, USD, EUR

    // The open model card: its current edits and in-memory cost and station tables.
    static NitelikStokGirdisi modelKarttan(const TFModelKart& kart);
    // The stored model: its row, its cost lines grouped by the kind's cost template as the
    // model card loads them, its stations, and its own accounts (the bulk barcode screen's
    // Default...HesapNo). An unknown model throws NitelikStokRet.
    static NitelikStokGirdisi kayittan(TDm& dm, const QString& modelKod);
};

class YeniNitelikStokService {
public:
    explicit YeniNitelikStokService(TDm& dm) : m_dm(dm) {}

    struct Nitelik {
        QString kod;
        QStringList degerler;   // in their defined order (the value numbers)
    };
    // The kind's attributes in nitelikno order with their values; none with more than five.
    QList<Nitelik> nitelikler(const QString& cinsKod);
    // Stock codes of this kind and model, in code order.
    QStringList stokKodlari(const QString& cinsKod, const QString& modelKod);
    // The kind's default accounts, by NitelikStokGirdisi::Hesap.
    std::array<QString, 4> varsayilanHesaplar(const QString& cinsKod);
    // "Var" when this kind and model has the stock code, else "Yok".
    QString StoktaVar(const QString& cinsKod, const QString& modelKod, const QString& stokKod);

    struct Kombinasyon {
        QString stokKod, unvan;
        std::array<QString, 5> degerler{};
    };
    // Every combination of the ticked values, list 1 varying slowest.
    static QList<Kombinasyon> kombinasyonlar(const QString& modelKod, const QString& modelUnvan,
                                             const QList<QStringList>& isaretli);

    // Progress of a run: (done, total); false cancels it (Abort, nothing written).
    using Ilerleme = std::function<bool(int, int)>;
    struct Sonuc {
        QStringList yeniStoklar;   // in creation order
        int kopyalanan = 0;        // stock cards the copy reached
    };
    // The run: the new cards of the ticked combinations, the counter, the model's accounts and
    // prices, then the copy onto every stock card of the model, in one transaction. Refusals
    // (barcode settings, numbers used up, a code of another kind or model) throw before
    // anything is written. The session's EAN counter and company code follow the commit.
    Sonuc olustur(const NitelikStokGirdisi& g, const QList<QStringList>& isaretli, const Ilerleme& ilerleme = {});

    // Deletes a stock code of this kind and model with its cost sheet, stations and
    // price-list lines; one with movements is refused (checked again inside the save).
    bool hareketVar(const QString& stokKod);
    void stokSil(const QString& cinsKod, const QString& modelKod, const QString& stokKod);

    static const QString kHareketVar;

private:
    struct Sayac {
        bool ean = false;
        int ayrac = 0;
        qint64 ilk = 0, son = 0;
        QString firma, eskiFirma;
    };
    void ayarKontrol() const;
    Sayac numaraAyir(const QString& cinsKod, int adet);
    QString barkod(const Sayac& s, qint64 no);
    void kartEkle(const NitelikStokGirdisi& g, const Kombinasyon& k, const QString& barkod);
    void modelGuncelle(const NitelikStokGirdisi& g);

    struct FiyatDurumu {
        QList<qint64> listeler;                          // every list, ascending
        QList<std::pair<qint64, std::array<double, 4>>> enYuksek;   // lists the model has lines in
        QSet<QString> mevcut;                             // "listeno|kod"
    };
    FiyatDurumu fiyatDurumu(const QString& modelKod);
    // The copy onto one stock card (price-list lines, cost sheet, cost totals, stations).
    void FiyatListesiTanim(const NitelikStokGirdisi& g, const FiyatDurumu& f, const QString& stokKod);

    TDm& m_dm;
};

} // namespace talvo
