#pragma once
// The export exemption codes offered on the import screen.
#include <QList>
#include <QString>

namespace talvo {

struct IstisnaKodu {
    QString kod;
    QString aciklama;
};

const QList<IstisnaKodu>& istisnaKodlari();

} // namespace talvo
