#pragma once
// Station waste documents without widgets, shared by the plain and the priced waste forms.
// Every waste line is charged to a station-movement line and raises its `firemiktar` by a
// checked increment inside the save, never past what is left on the line; a change takes the
// stored quantities off and puts the new ones on in one transaction. A form changes and
// deletes only the documents its own kind wrote.
#include "core/IleriBildirimler.h"
#include "production/UretimHatti.h"
#include "production/UretimSatiri.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>
#include <optional>

namespace talvo {

struct FireSatiri : UretimSatiri {};

struct FireHareketi : UretimBasligi {
    QList<FireSatiri> satirlar;
};

class FireHareketService : public UretimHareketServisi {
public:
    // `yazanForm`: 132400 plain, 132100 priced.
    FireHareketService(TDm& dm, int yazanForm, bool fiyatli);

    static inline const QString kSayac = QStringLiteral("FireHareketNo");
    static inline const QString kLogTablo = QStringLiteral("TEK_HR_BASFIREHAREKET");

    std::optional<FireHareketi> oku(qint64 no);
    // The lines of station movement `hareketNo` still open (`miktar` − `bmiktar` −
    // `firemiktar` above 0) as waste lines numbered 1, 2, … in "TL".
    QList<FireSatiri> istasyonSatirlari(qint64 hareketNo);

    void kontrol(FireHareketi& h);
    // Checks, then one write transaction; a change claims the stored document with its
    // loaded change number first. Returns the number.
    qint64 kaydet(FireHareketi& h, bool yeni);
    // Soft delete of the document as loaded; the station lines get their waste back.
    void sil(qint64 no, qint64 degisiklikNo);

private:
    QString baskaEkranMesaji(int kayitForm, const QString& islem) const override;
    void satirlariYaz(const FireHareketi& h);
    // The claim's own conditions (uninvoiced, this kind of form's) and their refusals.
    BelgeTalebi talep(qint64 no, const QString& islem);
};

} // namespace talvo
