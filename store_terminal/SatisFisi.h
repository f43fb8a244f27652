#pragma once
// The sales slip of both sales screens without widgets: a new slip's values, the checks of
// the change mode, loading a slip into a staging copy and the moves over the live slips the
// user may see. Nothing here writes: the save is its own step.
#include "store_terminal/SatisHesap.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>
#include <optional>

namespace talvo {
class MemTable;
}

namespace kaspo {

class TDm;

inline constexpr int kSatisFormNo = 230100;
// What both sales screens write into kayit_form; they change only slips that carry it.
inline constexpr int kSatisYazarIsareti = kSatisFormNo + 1000000;
// The sales return: its own number beside the main program's priced return (230500).
inline constexpr int kSatisIadeFormNo = 230500;
inline constexpr int kSatisIadeYazarIsareti = kSatisIadeFormNo + 1000000;

// What the sales slip and the sales return keep apart: tables, counter, writer mark and the
// texts of a refused change.
struct SatisBelgeTablosu {
    const char* bas;
    const char* det;
    const char* sayac;
    int yazarIsareti;
    const char* faturali;     // "Değiştir" on an invoiced document
    const char* yabanci;      // "Değiştir" on a document another screen wrote
    bool satisSutunlari;      // ulke, added VAT, slip discount; the lines' warehouse and order columns
};
const SatisBelgeTablosu& satisBelgeTablosu(SatisEkrani ekran);

struct SatisBasligi {
    qint64 HareketNo = 0;
    QDate Tarih;
    QTime Saat;
    QString CariNo, CariUnvan, DepoKod, MusteriTemsilci, Aciklama, ParaBirimi, Ulke, GuidStr;
    qint64 LinkFaturaSistemNo = 0;
    double IslemKurUsd = 0, IslemKurEur = 0, EklenecekKdv = 0, IndirilenIskonto = 0;
    qint64 EkKdvHareket = 0, EkIskontoHareket = 0;
    int KayitForm = 0;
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

    const SatisBelgeTablosu& tablo() const { return m_tablo; }

private:
    QString depoKosulu();

    TDm& m_dm;
    SatisEkrani m_ekran;
    const SatisBelgeTablosu& m_tablo;
};

} // namespace kaspo
