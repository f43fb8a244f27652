#pragma once
// The sales slip of both sales screens without widgets: a new slip's values, the checks of
// the change mode, loading a slip into a staging copy and the moves over the live slips the
// user may see. Nothing here writes: the save is its own step.
#include "core/IleriBildirimler.h"
#include "store_terminal/SatisHesap.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>
#include <optional>

namespace talvo {
}

namespace kaspo {

class TDm;

inline constexpr int kSatisFormNo = 230100;
// What both sales screens write into kayit_form; they change only slips that carry it.
inline constexpr int kSatisYazarIsareti = kSatisFormNo + 1000000;
// The sales return: its own number beside the main program's priced return (230500).
inline constexpr int kSatisIadeFormNo = 230500;
inline constexpr int kSatisIadeYazarIsareti = kSatisIadeFormNo + 1000000;

// What differs between the slip kinds the sales screens keep: the sales despatch of TFSatis
// and TFS, the sales return of TFSatisIade.
struct SatisKayitTuru {
    const char* basTablo;
    const char* detTablo;
    const char* sayac;        // the number's counter
    int yazarIsareti;         // kayit_form of what is written; a change needs it stored
    int formNo;               // the add and change rights
    bool siparisli;           // order-linked lines book their order lines
    bool stokCikar;           // the goods leave the warehouse: the stock check
    bool bakiyeLimiti;        // the account's balance limit
    bool satisBasligi;        // ulke, the slip's added VAT and discount, IlkMik, IlkTut, iadehareketno
    bool satirDeposu;         // the lines' depokod
    bool erisimKaydi;         // one `whois` row
    bool siraNoKorunur;       // the lines keep their SiraNo as sirano (else numbered 1, 2, ...)
    bool vardiyaSutunlari;    // the lines' vardiya_kod and personel_kods (written empty)
    const char* faturali;     // "Değiştir" on an invoiced document
    const char* baskaEkran;   // a change of a document another screen wrote
    const char* kayitHatasi;  // the first line of a failed save's message
};
// TFSatis and TFS: the sales despatch tables.
extern const SatisKayitTuru kSatisKaydi;
// TFSatisIade: the return tables, numbered with the goods receipts.
extern const SatisKayitTuru kSatisIadeKaydi;
const SatisKayitTuru& satisKayitTuru(SatisEkrani ekran);

struct SatisBasligi {
    qint64 HareketNo = 0;
    QDate Tarih;
    QTime Saat;
    QString CariNo, CariUnvan, DepoKod, MusteriTemsilci, Aciklama, ParaBirimi, Ulke, GuidStr;
    qint64 LinkFaturaSistemNo = 0;
    double IslemKurUsd = 0, IslemKurEur = 0, EklenecekKdv = 0, IndirilenIskonto = 0;
    qint64 EkKdvHareket = 0, EkIskontoHareket = 0;
    int KayitForm = 0;
    qint64 DegisiklikNo = 0;   // the change number loaded with the slip
};

enum class Yon { Ilk, Onceki, Sonraki, Son };

class SatisFisi {
public:
    SatisFisi(TDm& dm, SatisEkrani ekran);

    SatisBasligi Baslik;

    // False after "Kur düzeltmeleri için sistemi yeniden başlatınız!" once the day has
    // changed since the main menu opened: a new slip and a move need today's rates.
    bool gunAyni();

    // A new slip's header: the counter's next number as a preview, today and now, today's
    // selling rates, the default currency, account and country, the warehouse of the
    // settings, no ledger references. nullopt, the header untouched, after the midnight
    // message or "CariNo Bulunamadı!" for a default account that is not a usable customer.
    // `iniParaBirimi` is TFS's last-saved currency (an unusable one keeps the earlier).
    bool yeniFis(const QString& iniDepoKod, const QString& iniParaBirimi);

    // The account title when the card is a customer card within the user's "MUSTERI" cards;
    // empty otherwise.
    QString cariUnvani(const QString& cariNo);
    // A warehouse within the user's "DEPO" cards that exists.
    bool depoGecerli(const QString& depoKod);
    // The account's default currency when it is one of the slip's ("TL", "USD", "EUR").
    QString cariParaBirimi(const QString& cariNo);

    // The sellable stock cards' lookup (stock code, name, barcode; the barcode first with
    // `barkodOnce`): one condition per kind the kind list marks sellable; none lists nothing.
    QString satilabilirStokSql(bool barkodOnce = false) const;

    // TFSatis's order lookup: the account's order lines ready for despatch in the slip's
    // currency, per order, date, model and colour with what remains (`kalan`).
    static QString siparisAramaSql(const QString& cariNo, const QString& paraBirimi);
    // TFS's order-line pick: the lines of the account's open orders valid today, with what
    // live slips delivered less live returns (`Giden`) and what remains (`Kalan`).
    static QString siparisSatiriAramaSql(const QString& cariNo, const QDate& bugun);
    struct SiparisSatiri {
        int SiraNo = 0;
        QString BarkodNo;
        double ListeFiyat = 0, BirimFiyat = 0, BCode = 0;   // BCode: the order's bcode + birimfiyat
    };
    // The lines of an order by line number.
    QList<SiparisSatiri> siparisSatirlari(qint64 siparisNo);

    // The invoice link of the stored slip (0: not invoiced or no slip).
    qint64 FaturaKayitliMi(qint64 hareketNo);
    // Why the loaded slip may not be changed (invoiced, past the integration days in either
    // direction, written by another screen); empty when it may.
    QString degistirilemez();

    // The live slips of the user's warehouses and stores, by number.
    QList<qint64> numaralar();
    // The number a move goes to; nullopt when it goes nowhere (an empty list included).
    std::optional<qint64> gidilecek(Yon yon, const QString& gosterilen);

    enum class Okunan { Yok, Silinmis, CariYok, Tamam };
    // Loads the slip (within the user's "DEPO" cards) into Baslik and `satirlar` (the line
    // model, emptied first), all read before anything is replaced. Yok: the number is not
    // there (Baslik.HareketNo becomes the next number); Silinmis: a deleted slip; CariYok:
    // its account is no usable customer ("CariNo Bulunamadı!" shown, nothing kept).
    Okunan KayitOku(qint64 hareketNo, talvo::MemTable& satirlar, int& sonSiraNo);

    const SatisKayitTuru& tur() const { return m_tur; }

private:
    QString depoKosulu();

    TDm& m_dm;
    SatisEkrani m_ekran;
    const SatisKayitTuru& m_tur;
};

} // namespace kaspo
