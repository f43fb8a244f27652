#pragma once
// The Ba/Bs notification forms and reconciliation letters of the accounting reports: the
// company's identity, the rows of the form, the texts of the template objects and the
// built-in layouts used while Rapor/ holds no template of their own.
#include "core/IleriBildirimler.h"

#include <QDate>
#include <QMap>
#include <QString>

namespace talvo {

struct FirmaKimligi {
    QString adi, unvan, telno, faxno, email, vergino, vergidairesi;
};
// The open company's row of `firma` (the first one when the code has none).
FirmaKimligi firmaKimligi(TDm& dm);

// The form's print table "DstRapor": SiraNo, Unvan, UlkeKodu "052", VergiNo, BelgeSayisi,
// Tutar, one row per listed row in the list's own order.
void babsFormSatirlari(const MemTable& liste, MemTable& mtRapor);
// The form's objects: a company tax number of 11 characters (a person) fills EdtTcNo and
// EdtAd, any other EdtVergiNo and EdtUnvan; EdtAy and EdtYil from the first date.
QMap<QString, QString> babsFormNesneleri(const FirmaKimligi& f, const QDate& ilk);
// The letter's objects for one listed row (CariUnvan, VergiNo, FaturaAdedi, Tutar).
QMap<QString, QString> mutabakatNesneleri(const FirmaKimligi& f, const MemTable& liste, int satir, const QDate& ilk);

QString babsFormSablonu(bool ba);
QString mutabakatSablonu(bool ba);

} // namespace talvo
