/*
 * Reads and replaces a company's row in firma and keeps the session values in TDm in step with it.
 * kAlanlar pairs each column with the TDm member that mirrors it, and the column list, the
 * reading, the insert and the session update all run from that table. A new column therefore needs
 * an entry there, plus a box on the screen.
 */
#include "shell/FirmaBilgileriService.h"

#include "core/Dm.h"
#include "core/SatisFoyVerisi.h"
#include "platform/MemTable.h"

namespace talvo {

namespace {

struct Alan {
    const char* kolon;
    // Pointer to member, so the table can be constant and is applied to m_dm only when saving.
    QString TDm::*deger;
};

const Alan kAlanlar[] = {
    {"firmaadi", &TDm::glbFirmaadi},
    {"firmaunvan", &TDm::glbFirmaunvan},
    {"firmaunvan2", &TDm::glbFirmaunvan2},
    {"firmadonem", &TDm::glbFirmadonem},
    {"firmaadres1", &TDm::glbFirmaadres1},
    {"firmaadres2", &TDm::glbFirmaadres2},
    {"firmasemt", &TDm::glbFirmasemt},
    {"firmail", &TDm::glbFirmail},
    {"firmaulke", &TDm::glbFirmaulke},
    {"firmatelno", &TDm::glbFirmatelno},
    {"firmafaxno", &TDm::glbFirmafaxno},
    {"firmaemail", &TDm::glbFirmaemail},
    {"firmaweb", &TDm::glbFirmaweb},
    {"firmavergino", &TDm::glbFirmavergino},
    {"firmavergidairesi", &TDm::glbFirmavergidairesi},
    {"firmaefaturaid", &TDm::glbFirmaefaturaid},
    {"firmaefaturaresim", &TDm::glbFirmaefaturaresim},
    {"firmaefaturaimg", &TDm::glbFirmaefaturaimg},
};

} // namespace

FirmaBilgileriService::FirmaBilgileriService(TDm& dm) : m_dm(dm) {}

QStringList FirmaBilgileriService::kolonlar()
{
    QStringList out;
    for (const Alan& a : kAlanlar)
        out << QString::fromLatin1(a.kolon);
    return out;
}

QMap<QString, QString> FirmaBilgileriService::oku(const QString& firmakodu)
{
    QMap<QString, QString> out;
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral("Select * from firma where firmakodu=:firmakodu"));
    q.bind(QStringLiteral("firmakodu"), firmakodu).exec();
    // With several rows for one code each overwrites the one before; the next kaydet leaves a
    // single row.
    while (q.next())
        for (const Alan& a : kAlanlar)
            out[QString::fromLatin1(a.kolon)] = q.str(QString::fromLatin1(a.kolon));
    return out;
}

void FirmaBilgileriService::raporBasligi(MemTable& out)
{
    foyFirmaVerisi(m_dm, out);
}

void FirmaBilgileriService::kaydet(const QString& firmakodu, const QMap<QString, QString>& degerler)
{
    const QStringList cols = kolonlar();
    QStringList holders;
    for (const QString& c : cols)
        holders << QLatin1Char(':') + c;
    // Gives "insert into firma (firmakodu,firmaadi,...) values (:firmakodu,:firmaadi,...)"; both
    // lists come from cols, so columns and placeholders stay in the same order.
    const QString insert = QStringLiteral("insert into firma (firmakodu,%1) values (:firmakodu,%2)")
                               .arg(cols.join(QLatin1Char(',')), holders.join(QLatin1Char(',')));
    // Delete and insert share one transaction, so a failed insert does not cost the company its
    // old row.
    m_dm.writeTransaction([&] {
        m_dm.DbWrite.exec(QStringLiteral("delete from firma where firmakodu=:firmakodu"),
                          {{QStringLiteral("firmakodu"), firmakodu}});
        QVariantMap binds{{QStringLiteral("firmakodu"), firmakodu}};
        // A column absent from degerler is bound as a null string and its session value is emptied
        // below, so callers pass the complete map.
        for (const QString& c : cols)
            binds.insert(c, degerler.value(c));
        m_dm.DbWrite.exec(insert, binds);
    });
    for (const Alan& a : kAlanlar)
        m_dm.*(a.deger) = degerler.value(QString::fromLatin1(a.kolon));
}

QString FirmaBilgileriService::anaMenuBasligi(const TDm& dm)
{
    return kProgramBasligi + QLatin1Char(' ') + dm.glbFirmaadi + QLatin1Char('-') + dm.glbFirmadonem;
}

} // namespace talvo
