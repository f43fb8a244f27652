#pragma once
// The accounting reports without widgets: Ba and Bs (the invoices of a period by taxpayer,
// each line converted by the GetDokumKur factor and rounded before adding, the groups from
// the company's limit on), and the VAT, balance-sheet and income-statement accounts with their
// 3- and 6-character subtotal rows. One grouped read per run for each of them.
#include "core/Dm.h"
#include "core/IleriBildirimler.h"
#include "core/KurEksigi.h"
#include "shell/RaporKitabi.h"

#include <QDate>
#include <QString>

namespace talvo {

enum class MuhasebeRaporu { Ba, Bs, Kdv, Bilanco, GelirTablosu };
// "Ba", "Bs", "Kdv", "Bilanço", "Gelir Tablosu"
QString muhasebeRaporAdi(MuhasebeRaporu r);

struct MuhasebeFiltresi {
    MuhasebeRaporu rapor = MuhasebeRaporu::Ba;
    QDate ilk, son;
    bool hesapVar = false;
    QString hesap;
    bool drmVar = false;
    QList<TDm::CheckItem> drm;
    QString dokumPB = QStringLiteral("TL");
};

class MuhasebeRaporService {
public:
    explicit MuhasebeRaporService(TDm& dm) : m_dm(dm) {}

    // The fields of the kind, made anew.
    static void alanlar(MemTable& mt, MuhasebeRaporu r);
    // The Ba/Bs limit: sispar2 "BABSLIMIT", 5000 when missing or unreadable.
    double limit() const;
    // Fills mt; lines without a factor are left out and counted.
    void topla(const MuhasebeFiltresi& f, MemTable& mt, KurEksigi& eksik) const;
    // The company title in row 1, the kind and period in row 2, the heads in row 4, the
    // "TOPLAMLAR" row after the rows.
    RaporKitabi kitap(const MemTable& mt, MuhasebeRaporu r, const QDate& ilk, const QDate& son) const;

private:
    TDm& m_dm;
};

} // namespace talvo
