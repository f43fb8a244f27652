#pragma once
// The open company's identity (table firma of the period database): read, and replaced in
// one transaction together with the session values glbFirma*.
#include <QMap>
#include <QString>
#include <QStringList>

namespace talvo {

class TDm;

class FirmaBilgileriService {
public:
    explicit FirmaBilgileriService(TDm& dm);

    // The 18 columns after firmakodu, in table order.
    static QStringList kolonlar();

    // The last row of the company code by column; empty when there is none.
    QMap<QString, QString> oku(const QString& firmakodu);
    // Deletes every row of the code and inserts one; then the session values follow.
    void kaydet(const QString& firmakodu, const QMap<QString, QString>& degerler);

    // The caption of the main window: "talvo.v4 <name>-<period>" ("talvo.v2 ..." for the
    // second layout).
    static QString anaMenuBasligi(const TDm& dm);

private:
    TDm& m_dm;
};

} // namespace talvo
