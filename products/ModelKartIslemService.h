#pragma once
// The reads and writes of the model card's further actions: its selection condition, the
// sewing tables tied to the model's latest sewing instruction, the four counts of the
// "Hareketler" tab, the account lookup and the model codes the navigation walks.
#include "core/IleriBildirimler.h"

#include <QString>
#include <QStringList>
#include <array>

namespace talvo {

class MaliyetSayfasi;

// What a copy takes from a sample card.
struct NumuneKart {
    QString unvan;
    std::array<QString, 4> resim{};
    std::array<double, 3> toptutar{};
};

struct ModelSayilari {
    double uretim = 0, kesim = 0, giris = 0, satis = 0;
};

class ModelKartIslemService {
public:
    explicit ModelKartIslemService(TDm& dm) : m_dm(dm) {}

    // "( ( col like ('A')) or (col like ('B'))  )": exact matches, no wildcard appended.
    static QString GetLikeHazirlama(const QString& pTabloAdi, const QString& pDeger);

    // Greatest sewing-instruction number of the model; 0 when it has none.
    qint64 sonDikimNo(const QString& modelKod);
    // The sewing instruction a card opens: the first one found; 0 when none.
    qint64 ilkDikimNo(const QString& modelKod);
    // The six size and variant tables of the model get dikimid (inside the caller's write
    // transaction).
    void dikimBagla(const QString& modelKod, qint64 dikimId);
    static const QStringList& dikimTablolari();

    // Counts of the model; the cut count is of the station given (none: 0).
    ModelSayilari sayilar(const QString& modelKod, const QString& kesimIstasyon);

    // An attachment's name (epastal1, epastal2 or edikim) on the model and all its stock
    // cards (inside the caller's write transaction).
    void ekYaz(const QString& modelKod, const QString& sutun, const QString& ad);

    // Posting, active accounts under the root accounts (a comma list of beginnings).
    static QString hesapAramaSql(const QString& kokHesaplar);

    // Model codes the navigation walks: of the kind by code, or (kind empty and byDate) all
    // by design date.
    QStringList modelKodlari(const QString& cinsKod, bool tariheGore);

    // ---- copying -----------------------------------------------------------------------
    bool numuneOku(const QString& numuneKod, NumuneKart& n);
    // The sample's lines and stations on the card's rows: raw materials and overheads by
    // element (cleared without a line), auxiliary and packaging lines on the rows in turn;
    // a line fills code, quantity, price, currency, amount and (not overheads) name only.
    void KayitOkuMaliyetNumune(const QString& pKalemKod, const QString& cinsKod, MaliyetSayfasi& m);
    // The totals grid from the loaded lines and stations by currency, at the given buying
    // rates (mal_toptutar is left as copied).
    static void toplamAlisKuruyla(MaliyetSayfasi& m, double alisUsd, double alisEur);

private:
    TDm& m_dm;
};

} // namespace talvo
