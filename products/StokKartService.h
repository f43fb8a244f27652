#pragma once
// The stock card's reads and writes: the kind's attributes and special codes, the model-code
// proposal, loading a card, adding one (its code built from the attribute values, its barcode
// from the kind's counter, the model created when missing), changing and deleting one with
// the price-list lines that belong to it. Every write is one transaction.
#include "core/IleriBildirimler.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <array>

namespace talvo {

struct StokKartVerisi {
    QString stokkod, unvan, cinskod, modelkod, modelUnvan;
    QDate tarih;
    QTime saat;
    QString barkod, alternatifbarkod, asortibarkod, olcu_birimi, seriadet;
    int aktif = 1;
    std::array<QString, 4> resim;   // resim, resim2 … resim4
    QString satishesapno, satisiskontohesapno, alishesapno, alisiskontohesapno;
    std::array<QString, 5> nitelikveri, ok;
    std::array<double, 5> alisfiyat{}, satisfiyat{}, taksitfiyat{};
};

struct OzelKodAyari {
    int sayi = 0;              // how many special-code boxes the kind uses (1 to 5)
    std::array<QString, 5> baslik;
};

class StokKartService {
public:
    explicit StokKartService(TDm& dm) : m_dm(dm) {}

    QStringList cinsler();
    // The greatest model code of the kind plus one ("1" without models; empty when no number).
    QString modelKodOner(const QString& cinsKod);
    static QString kodArttir(const QString& kod);
    // The kind's attribute names by number.
    QStringList nitelikler(const QString& cinsKod);
    QStringList nitelikDegerleri(const QString& cinsKod, const QString& nitelikKod);
    // false when the kind has no special-code row.
    bool ozelKodAyari(const QString& cinsKod, OzelKodAyari& a);
    QStringList ozelKodDegerleri(const QString& cinsKod, int okNo);

    // "Var" or "Yok".
    QString StoktaVar(const QString& StokAdi);
    bool oku(const QString& stokKod, StokKartVerisi& v);
    bool hareketVar(const QString& stokKod);
    // The stock codes of the kind (all with an empty kind) in the navigation's order.
    QStringList kodlar(const QString& cinsKod);
    // Whether other cards of the kind and model than `haric` remain.
    bool digerStokVar(const QString& cinsKod, const QString& modelKod, const QString& haric);

    // The attribute part of a code: the values up to the first empty one joined with "-",
    // "STD" when the first is empty.
    static QString nitelikParcasi(const std::array<QString, 5>& degerler);

    // Adds the card of the first `nitelikSayisi` attribute values; false (nothing written)
    // when the combination is already a card. `v` gets the built code and name (and the barcode
    // when stored).
    bool ekle(StokKartVerisi& v, int nitelikSayisi);
    // Changes the card `eskiKod`; the code follows the attribute values. Refuses (Error) a new
    // code for a card with movements and a code another card holds. `v` gets the stored code.
    void guncelle(const QString& eskiKod, StokKartVerisi& v);
    // Deletes the card and its price lines; with no card of the model left, the model's price
    // lines (and the model itself when `modeliSil`).
    void sil(const QString& cinsKod, const QString& modelKod, const QString& stokKod, bool modeliSil);

private:
    TDm& m_dm;
};

} // namespace talvo
