#pragma once
// Reading and writing the chart of accounts for its card screen: the account, the
// accounts below it, the cost-centre link, the card right of cash, cheque and bank
// accounts, the guarded delete and the level recomputation.
#include "core/IleriBildirimler.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace talvo {

struct HesapKaydi {
    QString hesapno;   // cleaned (HesapNoNoktala)
    QString unvan;
    bool aktif = true;
    QString masraf;    // cost-centre name, empty for none
};

class HesapPlaniService {
public:
    explicit HesapPlaniService(TDm& dm) : m_dm(dm) {}

    // The masked field's text without blanks at the ends and without trailing dots
    // ("100.  .     " -> "100", "100.01.     " -> "100.01").
    static QString HesapNoNoktala(const QString& text);
    // Level by the number's length: 1-2 -> 0, 3 -> 1, 4-6 -> 2, 7-12 -> 3; none outside.
    static std::optional<int> Duzey(const QString& hesapno);
    // 1 for a posting account (ten or more characters).
    static int FlgAlt(const QString& hesapno);
    // The card-right kind a new or changed account grants its saver: "KASA", "CEK",
    // "BANKA" for the main accounts 100, 101, 102; empty for any other.
    static QString KartYetkiTipi(const QString& hesapno);

    QStringList anahtarlar();
    std::optional<HesapKaydi> oku(const QString& hesapno);
    // The account and every account below it (prefix match) into `mt` (HesapNo, Unvan).
    void altHesaplar(const QString& hesapno, MemTable& mt);
    // Names of the cost centres in name order.
    QStringList masrafMerkezleri();

    // Insert (yeni) or update of name, flag and centre, the missing cost-centre link and
    // the card right, in one write transaction. Refusals (TanimRet) come before it.
    void kaydet(const HesapKaydi& k, bool yeni);
    // True when a voucher line names the account.
    bool hareketVar(const QString& hesapno);
    // Deletes the account; the voucher-line guard is checked again inside the delete.
    void sil(const QString& hesapno);
    // Recomputes duzey of every account from its number in one transaction; numbers
    // outside the level table keep theirs. Returns the rows written.
    int duzeyleriDuzenle();

    static const QString kHareketVar;

private:
    TDm& m_dm;
};

} // namespace talvo
