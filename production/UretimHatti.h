#pragma once
// The production line: what every production document (order, station movement, waste,
// receipt from production) shares about the lines of the others. A line is named by a
// 15-character reference, kind letter, document number and line number read by position;
// a document that takes goods from another line changes that line's quantities only here, by
// conditional increments inside its own save that never take more than is left nor give back
// more than was taken, and touches the line's header so that two saves on one source take
// turns.
#include "core/DegisiklikDenetimi.h"
#include "core/IleriBildirimler.h"
#include "platform/Errors.h"

#include "platform/Database.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <QTime>
#include <functional>
#include <optional>

namespace talvo {

// A production save or delete refused: the exact message and the control that gets the
// focus (may be empty). Thrown before the transaction by the checks, or inside it by a
// conditional statement that found the rows changed; either way nothing stays written.
class UretimRed : public Error {
public:
    UretimRed(QString message, QString alan = {})
        : Error(std::move(message), QStringLiteral("EUretimRed")), m_alan(std::move(alan))
    {
    }
    const QString& alan() const { return m_alan; }

private:
    QString m_alan;
};

struct HatReferansi {
    QChar tur;   // 'U' production-order line, 'I' station-movement line, 'F' waste line
    qint64 belgeNo = 0;
    int satirNo = 0;
};

class UretimHatti {
public:
    explicit UretimHatti(TDm& dm) : m_dm(dm) {}

    static inline const QString kYetersiz = QStringLiteral("Kaynak satırında yeterli miktar yok: %1 (kalan %2)");
    static inline const QString kTutulan =
        QStringLiteral("Bu satırdan sonraki istasyonlarda işlem görmüş miktar var: %1");
    static inline const QString kGeriVerilemez =
        QStringLiteral("Kaynak satırına geri verilecek miktar yok: %1 (alınmış %2)");
    static inline const QString kBulunamadi = QStringLiteral("%1 Kaynak Satırı Bulunamadı!");

    // Quantities are compared at three decimals: `a` below `b` only by more than half a
    // thousandth, so a take of exactly what is left goes through.
    static constexpr double kPay = 0.0005;
    static bool az(double a, double b) { return a < b - kPay; }
    // A quantity as messages show it ("2,5", "1.250").
    static QString miktarYazi(double miktar);

    // "U-00000012-0003". A number past 99,999,999 or a line past 9,999 is refused, never cut.
    static QString referans(QChar tur, qint64 belgeNo, int satirNo);
    // Characters 3 to 10 and 12 to 15 of a reference; nullopt for a text that is not one.
    static std::optional<HatReferansi> coz(const QString& referans);
    // The order number of a "U" reference as the station forms open it; empty otherwise.
    static QString uretimEmriNo(const QString& referans);

    // A document line's quantity: 0 gives "Miktar Boş Olamaz", below 0 "Miktar Alanı 0 dan
    // Küçük Olamaz!" (the focus on `alan`).
    static void miktarKontrol(double miktar, const QString& alan = QStringLiteral("dbgTV"));
    // The line `referans` of `miktar` of which later documents hold `tutulan` (passed on,
    // wasted, taken by later stations) cannot be cut below it: kTutulan.
    static void tutulanKontrol(const QString& referans, double miktar, double tutulan);

    // Inside the caller's write transaction (the object keeps its prepared statements and the
    // headers it touched for the transaction it runs in), each one conditional update whose
    // row count is checked, then the source header's `aciklama` rewritten with itself:
    // - al: `bmiktar` (of a "U" or "I" line) and `firemiktar` (of an "I" line only) grow, only
    //   while what is left on the live source line covers them; short: kYetersiz;
    // - geriVer: they shrink, never below 0; short: kGeriVerilemez.
    // Both take only amounts of 0 or more; a reference that names no line throws kBulunamadi.
    void al(const QString& kaynak, double bmiktar, double firemiktar = 0);
    void geriVer(const QString& kaynak, double bmiktar, double firemiktar = 0);
    // A change by signed amounts: what shrinks is given back first, then what grows is taken.
    void kaynakArtir(const QString& kaynak, double bmiktar, double firemiktar = 0);

    // What a document's lines take from their sources: the source reference and the quantity.
    struct Alinan {
        QString kaynak;
        double miktar = 0;
    };
    // Per source line, in the order first named, what `yeni` takes beyond `eski` (below 0: what
    // it gives back); sources whose quantity does not change are left out.
    static QList<Alinan> farklar(const QList<Alinan>& eski, const QList<Alinan>& yeni);
    // A save replacing the lines `eski` by `yeni` (either may be empty: a new document, a
    // delete): per source line the difference, every give-back before any take, as passed-on
    // (`bmiktar`) or, with `fire`, as wasted quantity (`firemiktar`). A source whose quantity
    // does not change is not touched, so a line kept as it was never fails. `arada` runs
    // between the give-backs and the takes: lines written there may shrink to what is left
    // held of them and grow before their later lines take more.
    void degistir(const QList<Alinan>& eski, const QList<Alinan>& yeni, bool fire = false,
                  const std::function<void()>& arada = {});

    // The change claim of a production document (core/DegisiklikDenetimi.h) inside the
    // caller's write transaction: its header, still as loaded with `degisiklikNo`, live and
    // meeting the document's own conditions (`t.kosul`, refused by `t.kilitler` first); the
    // refusals are UretimRed.
    void sahiplen(const QString& basTablo, const QString& noKolonu, qint64 no, qint64 degisiklikNo,
                  BelgeTalebi t = {});
    // Soft delete the same way: the claim marks `silindi` 1 with who and when, and one row of
    // the deletion log goes under `logTablo`.
    void yumusakSil(const QString& basTablo, const QString& noKolonu, qint64 no, qint64 degisiklikNo,
                    const QString& logTablo, BelgeTalebi t = {});

    // The counter's next number that no row of `tablolar` (table and number column, names of
    // the program's own) holds, inside the caller's write transaction: a number the seed, an
    // import or a hand-typed document already took moves the counter on to the first free one
    // after it, so a save never fails on its own number.
    struct NumaraKolonu {
        const char* tablo;
        const char* kolon;
    };
    qint64 bosNumaraAl(const QString& sayac, std::initializer_list<NumaraKolonu> tablolar);

    // The integration-day rule: `gun` > 0 and the date that many whole days or more before
    // or after today.
    static bool entegreGecti(const QDate& tarih, int gun, const QDate& bugun);

private:
    void tasi(const QString& kaynak, bool alma, double bmiktar, double firemiktar);
    [[noreturn]] void neden(const QString& kaynak, const HatReferansi& h, bool alma, double bmiktar);

    TDm& m_dm;
    // prepared per transaction: [order line, station line] x [take, give back], the headers
    std::optional<SqlQuery> m_satir[2][2], m_baslik[2];
    QSet<QString> m_dokunulan;   // source headers already touched in this transaction
    quint64 m_islem = 0;         // the transaction those belong to
};

} // namespace talvo
