#pragma once
// Where the store terminal finds its databases and what the connection form reads of the
// companies database: the maker's key of the terminal, else db/db.ini of the program
// folder, and the companies and periods of FIRMALAR.FDB.
#include "platform/Database.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace kaspo {

class BaglantiService {
public:
    // exeYolu: the program folder, ending in a separator.
    explicit BaglantiService(QString exeYolu);

    QString glbDbPath;   // the maker's key DbPath, empty when none
    QString Files;       // db/db.ini [Firma] Files: folder of the period databases
    QString Sunucu;      // db/db.ini [Firma] Sunucu: database server, empty for this machine
    QString DbYolu;      // the companies database
    talvo::DbConnection DbBaglanti;

    // DbPath of the terminal's key ("Orn", "Talvo.v2"): the system scope first, then the user's.
    static QString kayitDefteriDbPath();
    // DbPath, else db/db.ini [Firma] Files, Yol (the companies database, or its folder) and Sunucu.
    void bul();
    // Opens the companies database (over TCP/IP to Sunucu when there is one) with the
    // installation's account; throws talvo::DbError.
    void ac();

    // Company and period of every firmalar row, in the server's order.
    QList<QPair<QString, QString>> firmaDonemleri();
    // The periods of one company (the company bound).
    QStringList donemler(const QString& firma);
    // veritabani of the chosen company and period (both bound); empty without a row.
    QString veritabani(const QString& firma, const QString& donem);
    // The period database: the first folder that is set of DbPath and Files, else "db" of the
    // program folder, followed by the name. Empty when the name is not a plain file name
    // (empty, a path separator, "..", a drive or root prefix).
    QString donemYolu(const QString& veritabani) const;
    static bool duzDosyaAdi(const QString& ad);

private:
    QString m_exeYolu;
};

} // namespace kaspo
