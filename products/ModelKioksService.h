#pragma once
// A model's ordered kiosk pictures (`sss_kr_modelkioks`, by file name) and the one picture
// a card or the viewer shows for a model: the first kiosk picture when the picture folder is
// a web address, else the card's own file.
#include "core/IleriBildirimler.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

namespace talvo {

struct KioksSatiri {
    int id = 0;
    QString resimadi;
};

class ModelKioksService {
public:
    explicit ModelKioksService(TDm& dm) : m_dm(dm) {}

    QList<KioksSatiri> satirlar(const QString& modelKod);
    QStringList resimAdlari(const QString& modelKod);
    // Why the list cannot be saved (no model, a name past 50 characters); empty when it can.
    static QString kontrol(const QString& modelKod, const QList<KioksSatiri>& satirlar);
    // Replaces the model's list with `satirlar` in one transaction, after the check above.
    void kaydet(const QString& modelKod, const QList<KioksSatiri>& satirlar);
    // The picture to show: without a folder nothing (nullopt); a web folder gives the first
    // kiosk picture (the placeholder without one, nothing for a name that is not a JPEG or a
    // fetch that is refused); a local folder the file `yerelAd`, else the placeholder. Any
    // error gives the placeholder.
    std::optional<QImage> kartResmi(const QString& modelKod, const QString& yerelAd, const QString& klasor,
                                    const QString& programKlasoru, QSize kontrol);

private:
    TDm& m_dm;
};

} // namespace talvo
