/*
 * Works out which script rows a target database still needs, runs them there and records how far
 * it came. The target's record and the script come from the open company's database; the
 * statements run on a separate connection that the caller has opened. The expected order is hedef,
 * baglanti, bekleyenler, calistir: the first gives the point, the third filters the script by it,
 * and the last moves the point on to the final row it was given.
 */
#include "administration/GuncellemeService.h"

#include "core/Dm.h"
#include "platform/Errors.h"
#include "platform/MemTable.h"
#include "platform/Settings.h"
#include "platform/SqlStatement.h"

namespace talvo {

void GuncellemeService::bekleyenAlanlari(MemTable& mt)
{
    mt.addField(QStringLiteral("Id"), QMetaType(QMetaType::Int));
    mt.addField(QStringLiteral("Eylem"));
    mt.addField(QStringLiteral("Tarih"), QMetaType(QMetaType::QDateTime), QStringLiteral("dd.mm.yyyy hh:nn:ss"));
    mt.addField(QStringLiteral("Text"));
}

void GuncellemeService::updateAlanlari(MemTable& mt)
{
    mt.addField(QStringLiteral("Eylem"));
    mt.addField(QStringLiteral("Tarih"), QMetaType(QMetaType::QDateTime), QStringLiteral("dd.mm.yyyy hh:nn:ss"));
    mt.addField(QStringLiteral("Text"));
}

QStringList GuncellemeService::firmalar()
{
    return firstColumn(m_dm.DbBaglanti, QStringLiteral("select isim from firmalar order by isim"));
}

GuncellemeHedefi GuncellemeService::hedef(const QString& isim)
{
    // Without a matching row this goes back as it is: bulundu false and no valid date.
    GuncellemeHedefi h;
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "select isim, firmaip, firmavtyol, firmaupdtarih, firmaupdtext from firmalar where isim = :isim"));
    q.bind(QStringLiteral("isim"), isim).exec();
    while (q.next()) {
        h.isim = q.value(0).toString();
        h.ip = q.value(1).toString();
        h.vtYol = q.value(2).toString();
        h.tarih = q.value(3).toDateTime();
        h.text = q.value(4).toString();
        h.bulundu = true;
    }
    return h;
}

ConnectionParams GuncellemeService::baglanti(const GuncellemeHedefi& h)
{
    ConnectionParams p;
    p.server = h.ip.trimmed();
    p.database = h.vtYol.trimmed();
    p.user = InstallSettings::instance().updateTargetUser();
    p.password = InstallSettings::instance().updateTargetPassword();
    return p;
}

void GuncellemeService::bekleyenler(const GuncellemeHedefi& h, MemTable& mt)
{
    if (mt.fieldCount() == 0)
        bekleyenAlanlari(mt);
    // "is distinct from" treats NULL as a value: for a target without a last text it lets through
    // every row that has a text, where "<>" would compare with NULL and return none.
    QString sql = QStringLiteral("select id, eylem, tarih, text from vt_update where text is distinct from :text");
    // a target without a point has received nothing yet
    if (h.tarih.isValid())
        sql += QStringLiteral(" and tarih > :tarih");
    sql += QStringLiteral(" order by id, tarih, eylem");
    mt.beginUpdate();
    mt.clear();
    SqlQuery q = m_dm.DbBaglanti.query(sql);
    // A null QString is bound as a typed NULL, not as an empty text.
    q.bind(QStringLiteral("text"), h.text.isNull() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(h.text));
    if (h.tarih.isValid())
        q.bind(QStringLiteral("tarih"), h.tarih);
    q.exec();
    while (q.next())
        mt.appendRow(QVariantList{q.value(0), q.value(1).toString(), q.value(2).toDateTime(), q.value(3).toString()});
    mt.endUpdate();
}

void GuncellemeService::calistir(DbConnection& hedefDb, const QString& isim, const MemTable& bekleyen, MemTable& mtUpd,
                                 const Ilerleme& ilerleme)
{
    if (!hedefDb.isOpen() || isim.isEmpty())
        throw Error(QStringLiteral("Güncellenecek firma seçilmedi."));
    if (mtUpd.fieldCount() == 0)
        updateAlanlari(mtUpd);
    mtUpd.clear();
    // These follow every row in list order, the "UPDATE" ones included, so the recorded point is
    // the last row of the list and not the last one executed.
    QDateTime sonTarih;
    QString sonText;
    const int toplam = bekleyen.rowCount();
    int yapilan = 0;
    // Reports a statement after it ran; a false answer throws, and the statement is rolled back
    // with its phase. Of 5 rows with 2 "UPDATE" ones, the first loop reports 1 to 3 and the second
    // 4 and 5 of 5.
    auto adim = [&] {
        if (ilerleme && !ilerleme(++yapilan, toplam))
            throw Abort();
    };
    try {
        // every statement but the "UPDATE" ones, in one transaction
        for (int r = 0; r < bekleyen.rowCount(); ++r) {
            const QString eylem = bekleyen.value(r, QStringLiteral("Eylem")).toString();
            const QDateTime tarih = bekleyen.value(r, QStringLiteral("Tarih")).toDateTime();
            const QString text = bekleyen.value(r, QStringLiteral("Text")).toString();
            sonTarih = tarih;
            sonText = text;
            if (eylem == QLatin1String("UPDATE")) {
                mtUpd.appendRow(QVariantList{eylem, tarih, text});
                continue;
            }
            // Opened at the first statement, so a list of "UPDATE" rows alone starts no
            // transaction in this loop.
            if (!hedefDb.inTransaction())
                hedefDb.startTransaction();
            // the script's rows are statements by design: this screen runs them as they are
            hedefDb.exec(text);
            adim();
        }
        if (hedefDb.inTransaction())
            hedefDb.commit();
        // then the "UPDATE" ones, in a second
        for (int r = 0; r < mtUpd.rowCount(); ++r) {
            if (!hedefDb.inTransaction())
                hedefDb.startTransaction();
            hedefDb.exec(mtUpd.value(r, QStringLiteral("Text")).toString());
            adim();
        }
        if (hedefDb.inTransaction())
            hedefDb.commit();
    } catch (...) {
        // Ends the open transaction before the error or the cancel goes on to the caller; the code
        // below that records the point is then not reached.
        hedefDb.rollback();
        throw;
    }
    // An empty list leaves the target's recorded point unchanged.
    if (sonText.isEmpty())
        return;
    // Comes after the target's commits, because the two databases share no transaction and the
    // point must not run ahead of the target.
    m_dm.writeTransaction([&] {
        m_dm.DbWrite.exec(
            QStringLiteral("update firmalar set firmaupdtarih = :tarih, firmaupdtext = :text where isim = :isim"),
            {{QStringLiteral("tarih"), sonTarih}, {QStringLiteral("text"), sonText}, {QStringLiteral("isim"), isim}});
    });
}

void GuncellemeService::firmaEkle(const QString& isim, const QString& ip, const QString& vtYol, const QString& text)
{
    m_dm.writeTransaction([&] {
        m_dm.DbWrite.exec(QStringLiteral("insert into firmalar (isim, firmaip, firmavtyol, firmaupdtarih, firmaupdtext) "
                                         "values (:isim, :ip, :vtyol, :tarih, :text)"),
                          {{QStringLiteral("isim"), isim},
                           {QStringLiteral("ip"), ip},
                           {QStringLiteral("vtyol"), vtYol},
                           {QStringLiteral("tarih"), QDateTime(QDate::currentDate(), QTime(0, 0))},
                           {QStringLiteral("text"), text}});
    });
}

} // namespace talvo
