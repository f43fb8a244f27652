#pragma once
// One terminal stock document without widgets, for every member of the family: its rights
// policy on the stock-document engine, the save (checks, the summed stock check, the store,
// then one transaction with the number drawn inside it), loading, moves, the change checks
// and the slip. The member's row (TerminalBelgeTuru) says what differs.
#include "store_terminal/BelgeAilesi.h"
#include "stock/movements/StokBelgesi.h"

#include <QDate>
#include <array>
#include <memory>
#include <optional>
#include <utility>

namespace talvo::report {
class Report;
}

namespace kaspo {

class TDm;

class TerminalBelgesi {
public:
    TerminalBelgesi(TDm& dm, const TerminalBelgeTuru& tur);
    ~TerminalBelgesi();

    const TerminalBelgeTuru& tur() const { return m_tur; }
    talvo::StokBelgesiService& servis() { return *m_servis; }

    // The user's cards of a kind on a column (no card rows: all).
    QString kartKosulu(const QString& tip, const QString& kolon) const;

    // A document within the user's warehouses (a deleted one with `silindi`).
    std::optional<talvo::StokBelgesi> oku(qint64 no) { return m_servis->oku(no); }
    // Moves over the live documents within the user's warehouses: 0 first ... 3 last.
    // nullopt for "nothing" (previous or next of a number not in the list); `bos` when there
    // is no document at all.
    std::optional<qint64> gezin(int yon, const QString& gosterilen, bool& bos);
    QString sonrakiNo() { return m_servis->sonrakiNo(); }
    // The number lookup's statement (number, date, account and its address, note).
    QString numaraAramaSql() const;
    // The account lookup's and the warehouse lookup's statements.
    QString cariAramaSql() const;
    QString depoAramaSql() const;

    // `link_faturasistemno` of the stored document; above 0 refuses ("Faturalanmış
    // Hareketlerde İşlem Yapılamaz!" as StokRed).
    void faturaKontrol(qint64 no);
    // Why "Değiştir" may not change the loaded document (empty: it may): invoiced, past the
    // integration days, written by another screen, deleted.
    QString degistirmeRed(const talvo::StokBelgesi& yuklu, const QDate& tarih);

    // The save after the screen posted its pending line: the checks in order (StokRed),
    // the date and time (ConvertError), the stock check and the store choice (Abort), then
    // the transaction. Returns the number; `b` holds what was written.
    qint64 kaydet(talvo::StokBelgesi& b, bool yeni, const QString& tarihMetni, const QString& saatMetni);

    // `DepoKod` of the member's section in Forms<user>.ini (a transfer: `GeldigiDepoKod`,
    // and `GittigiDepoKod` its destination).
    QString sonDepo() const;
    QString sonHedef() const;
    // the priced purchase's remembered currency (`ParaBirimi`)
    QString sonParaBirimi() const;
    void sonDepoYaz(const QString& depoKod) const;
    // A transfer's destination: any active warehouse.
    bool hedefGecerli(const QString& depoKod);

    // The slip of a stored document: to the printer (`DefaultPrinter`, one copy), or with
    // `DosyaYolu` set as "<pdf><number>.pdf" there, an older file replaced only once the
    // report is ready. Failures throw and write nothing. Returns the file written (or empty).
    // A transfer's destination names "Memo23".
    QString yazdir(qint64 no, const QString& depoKod, const QString& hedefDepo = {});
    // The slip prepared as yazdir sends it.
    std::unique_ptr<talvo::report::Report> foy(qint64 no, const QString& depoKod, const QString& hedefDepo = {});
    QString sablonYolu() const;
    // The priced transfer's "EdEskiBakiye" and "EdYeniBakiye": the account's balance in the
    // document's currency and that with the document's total (invoiced: the balance holds
    // it already), two decimals half to even. A failing query throws.
    std::pair<QString, QString> bakiyeler(qint64 no);
    // The account's four discount rates (`Kebir` 120, the code without its first letter; 0
    // without a row).
    std::array<double, 4> iskontoOranlari(const QString& hesapNo);

    // ---- the priced purchase and its return ----------------------------------------------
    // The proposed price of a stock code in the document's currency: with `SatisFiyat` 0 the
    // card's column `alisfiyat` + the setting of the currency (the return: `SatisFiyatListe`),
    // with 1 the list `SatisFiyatListe` by the currency; 0 without a row or value. A setting
    // that is no whole number runs nothing and gives 0; a failing query throws.
    double stokKodFiyat(const QString& stokKod, const QString& paraBirimi);
    // The balance limit: the account's limit L (0: none), its balance B in the document's
    // currency up to the date and the total T, B and T in the limit's currency (the account's
    // default one, else TL) at the day's buying rates; L < B + T refuses (StokRed).
    void bakiyeLimiti(const QString& hesapNo, const QDate& tarih, const QString& paraBirimi, double toplam);
    // What the purchase's slip fills in beside its query.
    struct AlisFoyu {
        QString cariUnvan, tutar, kdvTutar, topTutar, eskiBakiye, yeniBakiye;
        bool bakiyeGorunur = true;   // not for "KAPALI", "KAPI" or "PERAKENDE" accounts
        QString tl, usd, eur;        // at the document's rates; empty when a rate is missing
    };
    AlisFoyu alisFoyu(qint64 no);

private:
    qint64 alisKaydet(talvo::StokBelgesi& b, bool yeni, const QString& tarihMetni, const QString& saatMetni);
    void alisFoyunuDoldur(talvo::report::Report& r, qint64 no);
    // a rate above 0: the given one, else the rate lookup's (its "No" is Abort)
    double kurGerekli(double kur, const char* pb);
    // a transfer's source, destination and their difference, in that order (StokRed)
    void nakilKontrol(talvo::StokBelgesi& b);
    QString depoAnahtari() const;

    TDm& m_dm;
    const TerminalBelgeTuru& m_tur;
    std::unique_ptr<talvo::StokBelgeKancasi> m_kanca;
    std::unique_ptr<talvo::StokBelgesiService> m_servis;
};

} // namespace kaspo
