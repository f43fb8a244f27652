#pragma once
// The tracking of order and offer lines by their status: the four screens said as data (tabs,
// moves, tables, what a double click opens), the lines of one status read into memory with
// their calculated amounts, the move of one line to another status, and the sales orders'
// workbook with the stock and station quantities of its stock codes.
#include "core/IleriBildirimler.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace talvo {

struct RaporKitabi;

struct TakipSekmesi {
    const char* ad;       // the tab's object name
    const char* baslik;   // its caption
    const char* izgara;   // its grid
    const char* liste;    // its list
    const char* menu;     // its context menu; nullptr: none
};

// A status move: the tab it acts on (its status), the item, its handler, the new status.
struct TakipGecisi {
    int sekme;
    const char* oge;
    const char* isleyici;
    int yeni;
    bool alinaniReddet = false;   // refused for an offer line an order line took over
};

struct TakipTuru {
    enum class Kind { SatisSiparis, SatinAlmaSiparis, SatisTeklif, SatinAlmaTeklif };
    Kind kind;
    const char* sinif;
    const char* formAdi;
    const char* baslik;
    int formNo;
    const char* bas;            // header table
    const char* det;            // line table
    const char* sekmeKontrol;   // the tab control's name
    QList<TakipSekmesi> sekmeler;   // the tab at position n lists status n
    QStringList durumAdlari;        // the document form's names of the statuses
    QList<TakipGecisi> gecisler;
    const char* izgaraBolumu;   // grid layouts under <this>1, <this>2, ...
    const char* hedefSinif;     // what a double click opens; nullptr: nothing
    int hedefFormNo;
    const char* hedefAd;        // named in the refusal "<ad> Ekranına Yetkiniz Bulunmamaktadır."
    bool hedefTekOrnek;         // opened only while none is open
    const char* alanSiparis;    // offers: the order line table whose tekhno/teksno take a line over

    bool siparis() const { return kind == Kind::SatisSiparis || kind == Kind::SatinAlmaSiparis; }
};

const TakipTuru& takipTuru(TakipTuru::Kind k);
const TakipTuru* takipTuru(const QString& sinif);

// The columns of one tab's grid: field and caption, in order.
QList<std::pair<QString, QString>> takipSutunlari(const TakipTuru& t, int sekme);

class SiparisTakipService {
public:
    SiparisTakipService(TDm& dm, const TakipTuru& t) : m_dm(dm), m_t(t) {}

    // The row record: the stored fields and the calculated ModelUnvan, Tutar, KdvTutar,
    // TopTutar and KMiktar.
    static void alanlar(MemTable& mt);

    // The filters of a refresh; an empty one does not apply.
    struct Kosul {
        std::optional<std::pair<QDate, QDate>> tarih;    // header date
        std::optional<std::pair<QDate, QDate>> termin;   // header due date (orders)
        std::optional<QString> hareketNo;                // order number (sales orders); empty: none chosen
    };
    // The lines of status `durum` into mt (emptied first).
    void listele(int durum, const Kosul& k, MemTable& mt);

    enum class Sonuc { Tasindi, Degismis, Alinmis };
    // Moves the line (hno, sno) from `eski`, the status it had when its tab was read, to the
    // move's new status, in one write transaction; nothing changes when another user moved
    // it meanwhile (Degismis) or, for a move that refuses it, an order line took it over (Alinmis).
    Sonuc tasi(qint64 hno, int sno, int eski, const TakipGecisi& g);

    // The order lookup: distinct model, status name, product id, account name, date, number
    // and description of the lines of every status.
    QString aramaSql() const;

    // Σ (girenmiktar − cikanmiktar) and Σ (miktar − bmiktar − firemiktar) of live station
    // movements per stock code, each in one grouped read; a code without rows is missing.
    QHash<QString, double> stokBakiyeleri(const QStringList& kodlar);
    QHash<QString, double> istasyonMiktarlari(const QStringList& kodlar);

    // The sheet of a tab's lines as listed, with the balances of their stock codes (each
    // taken only above 0) and the totals row after the last line.
    RaporKitabi kitap(const MemTable& mt, int durum);

private:
    // `sql` with %1 for the condition on `kolon`.
    QHash<QString, double> kodToplami(const QString& sql, const QString& kolon, const QStringList& kodlar);

    TDm& m_dm;
    const TakipTuru& m_t;
};

} // namespace talvo
