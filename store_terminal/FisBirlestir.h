#pragma once
// TFS's slip merge: the candidates of a target slip, the refusals found before anything is
// written, and the merge itself in one write transaction (the target claimed, each source's
// header removed only while it is as offered, its lines moved under the target's number and
// id); the dialog TFFisBirlestir ("Fiş Birleştir") that ticks the sources.
#include "core/IleriBildirimler.h"
#include "store_terminal/SecimFormu.h"

#include <QDate>
#include <QList>
#include <QString>
#include <memory>

namespace talvo {
}

namespace kaspo {

class TDm;

// The slip the others are merged into, as the screen loaded it.
struct BirlestirmeHedefi {
    qint64 HareketNo = 0;
    QString Id;
    QDate Tarih;
    QString DepoKod, CariNo, ParaBirimi;
    qint64 DegisiklikNo = 0;
};

struct BirlestirmeAdayi {
    qint64 HareketNo = 0;
    QDate Tarih;
    double Miktar = 0;
};

class FisBirlestirme {
public:
    explicit FisBirlestirme(TDm& dm) : m_dm(dm) {}

    // Live, not invoiced slips of this screen with lines, of the target's account, warehouse
    // and currency, not the target, dated at most seven days before it; by number.
    QList<BirlestirmeAdayi> adaylar(const BirlestirmeHedefi& h);
    // Why a source may not be merged (its slip-wide added VAT or discount, a live receipt);
    // empty when every one may.
    QString red(const QList<qint64>& kaynaklar);
    // The merge in one transaction; SatisRed when the target or a source is no longer as
    // offered, nothing written then. Returns the target's new change number.
    qint64 birlestir(const BirlestirmeHedefi& h, QList<qint64> kaynaklar);

private:
    TDm& m_dm;
};

class TFFisBirlestir : public TFSecimFormu {
    Q_OBJECT
public:
    explicit TFFisBirlestir(QWidget* parent = nullptr);

    BirlestirmeHedefi Hedef;   // HareketNo, DepoKod, CariNo, ParaBirimi, Tarih of the target
    bool okmu = false;

    // The ticked slips by number.
    QList<qint64> secilenler() const;
    void BtnTamamClick() override;

protected:
    void FormShow() override;
};

} // namespace kaspo
