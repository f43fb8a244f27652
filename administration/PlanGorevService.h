#pragma once
// Planned monthly debits and credits of a person: the running plans of one kind, the lines
// built from the instalment wizard's three values, and the save that draws the plan number
// inside its own transaction.
#include "core/IleriBildirimler.h"
#include "finance/TaksitSihirbazi.h"

#include <QDate>
#include <QList>
#include <QString>
#include <vector>

namespace talvo {

struct PlanGorevOzeti {
    qint64 HareketNo = 0;
    QDate Tarih;
    QString Pb;
    double Tutar = 0;
    int Taksit = 0;
    QString Tip;
    QDate BitisTarih;
};

struct PlanGorevKaydi {
    int personelId = 0;
    QString tip;                  // "Borç" or "Alacak"
    QString paraBirimi = QStringLiteral("TL");
    int adet = 0;                 // the wizard's count and total, kept on the header
    double toplam = 0;
    QDate bitisTarih;
    QList<Taksit> satirlar;       // as the grid holds them, edits included
};

class PlanGorevService {
public:
    explicit PlanGorevService(TDm& dm) : m_dm(dm) {}

    static const QString kSatirYok;

    // Line i falls on the 28th of the i-th month after `tarih`; cents with the remainder on
    // the last line.
    static QList<Taksit> satirlar(const QDate& tarih, int adet, double toplam);

    // Plans of the person and kind whose end date is today or later.
    std::vector<PlanGorevOzeti> planlar(int personelId, const QString& tip);

    // One transaction: the "PlanGorev" number, the lines, the header. A plan without lines is
    // refused before it (TanimRet). Returns the plan number.
    qint64 kaydet(const PlanGorevKaydi& p);

private:
    TDm& m_dm;
};

} // namespace talvo
