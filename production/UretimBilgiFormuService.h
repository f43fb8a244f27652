#pragma once
// The production information sheet of a stored production order: the model's data, the
// cutting matrix of colours and sizes with totals and meterage, the main fabric's TL price, the
// cost sheet's lists and the sewing costs, as the named texts of the sheet.
#include "core/IleriBildirimler.h"

#include <QHash>
#include <QString>

namespace talvo {

struct UretimBilgiFormu {
    QString modelKod, cariUnvan;
    QHash<QString, QString> metinler;   // object name -> text
};

class UretimBilgiFormuService {
public:
    explicit UretimBilgiFormuService(TDm& dm) : m_dm(dm) {}

    // `bedenSayisi` size columns (9 printed, 8 mailed). A foreign-currency fabric price needs
    // today's selling rate: the rate lookup asks for a missing one and stops (Abort) without it.
    UretimBilgiFormu hazirla(qint64 uretimEmriNo, int bedenSayisi);

private:
    TDm& m_dm;
};

} // namespace talvo
