#pragma once
// The open company's identity (table firma of the period database): read, and replaced in
// one transaction together with the session values glbFirma*.
#include "core/IleriBildirimler.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace talvo {

// The program's caption (the application title).
inline const QString kProgramBasligi = QStringLiteral("talvo v4");

class FirmaBilgileriService {
public:
    explicit FirmaBilgileriService(TDm& dm);

    // The 18 columns after firmakodu, in table order.
    static QStringList kolonlar();

    // The last row of the company code by column; empty when there is none.
    QMap<QString, QString> oku(const QString& firmakodu);
    // The header of the printed slips: name, title, address, phone and fax of the company.
    void raporBasligi(MemTable& out);
    // Deletes every row of the code and inserts one; then the session values follow.
    void kaydet(const QString& firmakodu, const QMap<QString, QString>& degerler);

    // The caption of the main window, one format before and after saving and for both
    // layouts: the program's caption, a blank, the company name, "-" and the period.
    static QString anaMenuBasligi(const TDm& dm);

private:
    TDm& m_dm;
};

} // namespace talvo
