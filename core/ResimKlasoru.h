#pragma once
// Pictures of cards kept by file name in a picture folder (the account-picture folder for
// warehouses): a chosen file is copied in under its own name, never over a file already
// there, and a picture that cannot be shown gives way to the program's "resimler/bos.jpg".
#include <QImage>
#include <QString>

namespace talvo {

class ResimKlasoru {
public:
    // The part of a path after its last "\" or "/".
    static QString dosyaAdi(const QString& yol);
    // Picture types a card may show (by the name's extension).
    static bool resimMi(const QString& ad);
    // Copies `kaynak` into `klasor` under its file name, unless a file of that name is
    // there already (that one stays). Returns the file name, also when nothing was copied;
    // an empty folder copies nothing.
    static QString yukle(const QString& kaynak, const QString& klasor);
    // The picture `ad` of `klasor` (only its file name counts, so it stays inside the
    // folder); "resimler/bos.jpg" of `programKlasoru` when it cannot be shown; a null image
    // when that cannot be read either.
    static QImage goster(const QString& klasor, const QString& ad, const QString& programKlasoru);
    static QString bosResim(const QString& programKlasoru);
};

} // namespace talvo
