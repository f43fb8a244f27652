#pragma once
// The save engine of every bordro, driven by the kind row: the checks before anything is
// written, then one write transaction that, for a change, takes back what the bordro wrote
// (after checking again that none of its cheques moved on) and writes it anew: header,
// position rows, voucher, ledger and matching rows, counters. The delete is the same
// engine's. No widgets; a refused check is a BordroRed with the control that gets the focus.
#include "cheques/BordroService.h"
#include "core/IleriBildirimler.h"
#include "platform/Errors.h"

#include <QStringList>

namespace talvo {

class BordroRed : public Error {
public:
    BordroRed(QString message, QString alan) : Error(std::move(message), QStringLiteral("EBordroRed")), m_alan(std::move(alan)) {}
    const QString& alan() const { return m_alan; }

private:
    QString m_alan;
};

class BordroKayit {
public:
    BordroKayit(TDm& dm, const BordroTuru& tur) : BordroKayit(dm, tur, araciOf(tur)) {}
    BordroKayit(TDm& dm, const BordroTuru& tur, const BordroAraci& arac) : m_dm(dm), m_tur(tur), m_arac(arac) {}

    // The checks of a save in the kind's order; throws BordroRed. `yeni`: a new bordro.
    void kontrol(Bordro& b, bool yeni);
    // Checks, then writes in one transaction. A new bordro draws its number, GUID and
    // serials (its description follows the drawn number while it was left as proposed).
    // Returns the bordro number; `b` holds what was written.
    qint64 kaydet(Bordro& b, bool yeni);
    // The moved-on test on a loaded bordro's lines: the kind's change or delete text, empty
    // when none of its cheques moved on.
    QString hareketGormus(const Bordro& b, bool silme) const;
    // "Entegre Tarihi Geçmiş Kayıtlarda Değişiklik Yapılamaz!" when the bordro date lies the
    // company's day limit or more from today; empty otherwise.
    QString gunSiniri(const QDate& dtarih) const;
    // Deletes the bordro as loaded in one transaction (log, header mark, exit rows, voucher,
    // ledger rows, restored sources). Returns the line numbers whose ledger row is still live.
    QList<int> sil(qint64 bordroNo, qint64 degisiklikNo);

    // The account a voucher line posts to: an "M"/"S" account's pre-accounting account, else the code.
    QString fisHesabi(const QString& kod) const;
    static bool cariHesap(const QString& kod) { return kod.startsWith(u'M') || kod.startsWith(u'S'); }

private:
    // Inside the transaction: every row of the bordro still current and without a later
    // ledger link (the kind's test), locked against other writers; else BordroRed.
    void hareketsizKilitle(qint64 bordroNo, bool silme);
    // The claim of a change or (with `silme`) a delete with the loaded change number: the
    // transaction's first statement; the day limit and moved-on cheques refuse before a stale copy.
    void sahiplen(qint64 bordroNo, qint64 degisiklikNo, bool silme);
    // A position row no later movement took (the kind's test), as an SQL condition.
    QString serbestKosulu() const;
    QList<qint64> eskiFisler(qint64 bordroNo);
    void yaz(Bordro& b, bool yeni, const Bordro* eski);
    // A serial typed by hand: the kind's letter and digits, on no other live bordro; else BordroRed.
    void elleSeriKontrol(const BordroSatiri& l, qint64 bordroNo, class DbConnection& db) const;
    // Moves a cheque book's last issued number on to `cekNo` (never back).
    void karneIlerlet(const QString& karneNo, const QString& cekNo);
    QString cariAlan() const;
    // The account the kind takes its cheques at.
    QString kaynakHesap(const Bordro& b) const;
    QString hesapOf(const Bordro& b, const BaslikAlani& a) const;

    TDm& m_dm;
    const BordroTuru& m_tur;
    const BordroAraci& m_arac;
};

} // namespace talvo
