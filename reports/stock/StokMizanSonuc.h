#pragma once
// The result of a stock trial balance run: the span cut into periods, each period's grouping
// statement read once (its exit total, the group totals and the records all come from that
// one read), the group totals kept over the whole run, and mt_AnaSorgu filled with one record
// per result row: keys, titles, pictures, amounts, group sums, average prices and exit ratios.
// No widgets; the screen hands in its options and a progress callback.
#include "core/IleriBildirimler.h"
#include "reports/stock/StokMizanService.h"

#include <QDate>
#include <QString>
#include <array>
#include <functional>
#include <vector>

namespace talvo {

// One period of a run. The condition runs the period's whole length; the label stops at the
// span's last day.
struct MizanDonemi {
    int no = 0;
    QDate ilk, etiketSonu, kosulSonu;
    // "01 - 10.11.2023 - 30.11.2023"; from period 100 on the number keeps its first two digits
    QString PeriyotString() const;
    QString PeriyotFilter() const;
};
// The periods from `ilk` to `son`, `gun` days each; 30 days are calendar months.
QList<MizanDonemi> mizanDonemleri(const QDate& ilk, const QDate& son, int gun);

// The screen's options that shape the result.
struct StokMizanSecenekleri {
    bool periyot = false;                      // chbPeriyot
    std::array<bool, 3> sifirlariYazdirma{};   // chbSifirlariYazdirma1 .. 3
    std::array<bool, 3> resimli{};             // chbResimli1 .. 3
    QString siralama;                          // cbSiralama1
    bool fiyatli = false;
};

struct StokMizanSonucu {
    enum class Durum { Tamam, Iptal, SorguYok };
    Durum durum = Durum::Tamam;
    MizanSorgusu bantlar;             // the report bands the levels show
    double ToplamCikanMiktar = 0;     // the exit total of the last period read
    // totals of the finished table, priced mode only
    double SumDetGirenMiktar = 0, SumDetGirenTutar = 0, SumDetCikanMiktar = 0, SumDetCikanTutar = 0;
    int kursuz = 0;                   // movements left out of every sum for want of a rate
};

// One row of a period's grouping statement as it is read.
struct MizanSatiri {
    QString g1, g2, det, birim;
    double giren = 0, cikan = 0, sonuc = 0, girenTutar = 0, cikanTutar = 0;
    int model = 0, cari = 0;
};

class StokMizanSonucService {
public:
    explicit StokMizanSonucService(TDm& dm) : m_dm(dm) {}
    // Where a period's rows come from: its statement on the read connection unless replaced
    // (rows no movement can give, in tests). Adds the movements without a rate to `kursuz`.
    using Okuyucu = std::function<std::vector<MizanSatiri>(const QString& sql, int& kursuz)>;
    void setOkuyucu(Okuyucu o) { m_okuyucu = std::move(o); }

    // mt_AnaSorgu's fields in their order, the table emptied of fields and rows first.
    static void alanlariKur(MemTable& mt);
    // The run: mt is emptied and filled. `devam` gets the periods read so far and their
    // number and answers false once the user cancelled: mt is then empty again.
    StokMizanSonucu olustur(const StokMizanCalistirma& c, const StokMizanSecenekleri& s, MemTable& mt,
                            const std::function<bool(int, int)>& devam = {});

    // The exit ratio in per cent of an entry and an exit quantity; `toplamCikan` stands in
    // for a missing entry.
    static double cikisOrani(double giren, double cikan, double toplamCikan);
    // Sorts by the field cbSiralama1 names (keeping each group's records together); another
    // text leaves the order.
    static void siralama(MemTable& mt, const QString& cbSiralama1);

private:
    TDm& m_dm;
    Okuyucu m_okuyucu;
};

} // namespace talvo
