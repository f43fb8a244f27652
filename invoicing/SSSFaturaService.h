#pragma once
// What the invoice from movements reads, without widgets: the accounts with uninvoiced
// movements of a kind, one account's movements, the invoice lines built from the ticked
// movements in the three grouping modes, the date, currency and rates of the ticked
// movements, the collections already made for despatches, the despatches' invoice party and
// the unit of a model or stock card. Everything runs on the read connection with bound values.
#include "core/IleriBildirimler.h"
#include "invoicing/FaturaTurleri.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <array>

namespace talvo {

struct CariSecenek {
    QString cariNo, unvan;
};

// One uninvoiced movement; `tablo` is its header table ("Uretim" lists two kinds).
struct BekleyenHareket {
    qint64 hareketNo = 0;
    QString tablo;
};

// The ticked numbers of one header table as a comma list ("12,15").
QString tablonunHareketleri(const QList<BekleyenHareket>& secili, const QString& tablo);

enum class Gruplama { Yok, Model, Renk, Stok };

// One grid line as built from the movements.
struct SSSFaturaSatiri {
    qint64 id = 0;                  // running number, or the movement number in stock mode
    QString stokKod, stokUnvan, modelKod;
    double miktar = 0;
    QString birim, pb;
    double listeFiyat = 0, bcode = 0, birimFiyat = 0;
    double tcode = 0, tutar = 0, kdvOran = 0, kdvTutar = 0, topTutar = 0;
    QString mt, hesapNo;
};

// The date rule's result (HareketTarih).
struct HareketTarihi {
    bool bulundu = false;
    QDate faturaTarihi;
    QString paraBirimi;             // as stored; empty means "TL"
    QString aciklama, magazaKod;
    double kur[3] = {};             // USD, EUR, GBP: the movement's, else the invoice date's
    // despatches only
    bool sevk = false;
    double ekKdv = 0, ekIskonto = 0;
    QDate vadeTarihi;
};

class SSSFaturaService {
public:
    SSSFaturaService(TDm& dm, const FaturaTuru& tur) : m_dm(dm), m_tur(tur) {}

    const FaturaTuru& tur() const { return m_tur; }

    // Doldur: accounts with uninvoiced movements of the kind, within the account rights.
    // "Uretim" reads both receipt kinds and keeps both results (an account may come twice).
    QList<CariSecenek> cariler();
    // The account's uninvoiced movements (the warehouse rights where the kind has them).
    QList<BekleyenHareket> hareketler(const QString& cariNo);
    // The lines of the ticked movements in a mode; nothing for no mode or no movement.
    QList<SSSFaturaSatiri> satirlar(Gruplama mod, const QList<BekleyenHareket>& secili);
    // Date, currency, description, store and rates of the latest ticked movement; for
    // despatches the surcharges of all of them and the longest payment term. A rate the
    // movement lacks is the invoice date's (KurBul; a declined question leaves it 0).
    HareketTarihi hareketTarih(const QList<BekleyenHareket>& secili);
    // "150,00 TL #20,00 USD #0,00 EUR ": what was already collected for the despatches.
    QString faturaTahsilat(const QList<qint64>& sevkler);
    // fb_carino, fb_musteri, fb_yetkili, fb_vergino, fb_vergidairesi, fb_tel, fb_semt, fb_il,
    // fb_ulke, fb_adres of the latest despatch; all empty without one.
    std::array<QString, 10> basSatisMusteri(const QList<qint64>& sevkler);
    // The unit of a model (pTip 0 or 2) or of a stock card's model (1); "Adet" when none.
    QString kodBirim(int pTip, const QString& pKod);

    // The day's selling rate, 0 when the day has none and the user does not define it.
    double kurVeyaSifir(const QDate& tarih, const QString& pb);

private:
    QString cariKosulu() const;
    QString faturalanmamisKosulu(const char* alias) const;
    QString satirSorgusu(Gruplama mod, const char* bas, const char* det, const QString& kosul) const;

    TDm& m_dm;
    const FaturaTuru& m_tur;
};

} // namespace talvo
