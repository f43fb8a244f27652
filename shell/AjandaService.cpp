/*
 * Keeps one user's appointments in the agenda database, together with the lanes that group them by
 * location within a day. Nothing works before ac has opened the database: while it is closed the
 * readers return empty results and the writers throw. kaydet and sil do their work inside
 * inTransaction, which may run it more than once, and both keep the lanes in step with the
 * appointments: a save finds or creates the lane, and a lane goes when its last appointment
 * leaves. Lane ids are drawn from the company database through m_dm, not from the agenda database.
 */
#include "shell/AjandaService.h"

#include "core/Dm.h"
#include "platform/Settings.h"
#include "schema/SchemaUpdater.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace talvo {

namespace {

// Counter of the company database that lane ids are drawn from. Another name would draw from
// another series, whose numbers existing lanes may already have.
const QString kSayac = QStringLiteral("ResourceId");

// Blank locations are one place: the lane of the day's appointments without a location.
QString yerAdi(const QString& location)
{
    // seritBul trims the stored name before comparing, so the value compared and stored must be
    // trimmed too: " Depo " and "Depo" then share one lane.
    return location.trimmed();
}

// Reads the row the query stands on, by column name, so the query has to select kAlanlar and
// next() must have succeeded. A null reminder column becomes an invalid date, which means no
// reminder.
Randevu randevuOf(const SqlQuery& q)
{
    Randevu r;
    r.uniqueId = q.value(QStringLiteral("UniqueId")).toInt();
    r.subject = q.str(QStringLiteral("Subject"));
    r.allDay = q.value(QStringLiteral("AllDay")).toInt() != 0;
    r.start = q.value(QStringLiteral("StartDate")).toDateTime();
    r.end = q.value(QStringLiteral("EndDate")).toDateTime();
    r.label = q.value(QStringLiteral("Label")).toInt();
    r.location = q.str(QStringLiteral("Location"));
    r.description = q.str(QStringLiteral("Description"));
    r.reminderDate = q.value(QStringLiteral("ReminderDate")).toDateTime();
    r.resourceId = q.value(QStringLiteral("ResourceId")).toInt();
    return r;
}

// Shared by gunuOku and oku. A field added to randevuOf needs its column here as well.
const QString kAlanlar = QStringLiteral(
    "UniqueId, Subject, AllDay, StartDate, EndDate, Label, Location, Description, ReminderDate, ResourceId");

} // namespace

// Whole minutes, the rest cut off: a reminder at 09:45:30 for a 10:00:00 start is 870 seconds, so
// 14. A reminder after the start gives a negative number. The 0 for a missing date is not stored,
// because kaydet writes null when there is no reminder.
int Randevu::reminderStart() const
{
    if (!reminderDate.isValid() || !start.isValid())
        return 0;
    return int(reminderDate.secsTo(start) / 60);
}

// "sunucu:/veri" gives server "sunucu" and database "/veri/Shaduler.fdb"; a port stays with the
// host, as in "sunucu/3050:/veri". "C:/ajanda" does not match, since a host needs two characters,
// and stays a local path.
ConnectionParams AjandaService::baglanti(const QString& klasor)
{
    ConnectionParams p;
    p.user = InstallSettings::instance().dbUser();
    p.password = InstallSettings::instance().dbPassword();
    // "C:/..." is a drive, "sunucu:/veri/" a server
    static const QRegularExpression server(QStringLiteral(R"(^([A-Za-z0-9_.\-]{2,}(?:/\d+)?):(.+)$)"));
    const QRegularExpressionMatch m = server.match(klasor);
    QString folder = klasor;
    if (m.hasMatch()) {
        p.server = m.captured(1);
        folder = m.captured(2);
    }
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('/');
    p.database = folder + dosyaAdi();
    return p;
}

// Opens nothing yet. Only a reference is kept, so the TDm must outlive the service.
AjandaService::AjandaService(TDm& dm) : m_dm(dm) {}

AjandaService::~AjandaService() = default;

bool AjandaService::acik() const
{
    return m_db && m_db->isOpen();
}

// The agenda opened before is dropped first, even when the new folder is then refused. The new
// connection stays in a local variable until its tables are up to date, so a failure at any step
// leaves the service closed.
void AjandaService::ac(const QString& klasor)
{
    m_db.reset();
    if (klasor.trimmed().isEmpty())
        throw Error(QStringLiteral("Ajanda klasörü tanımlı değil."));
    const ConnectionParams p = baglanti(klasor);
    auto db = std::make_unique<DbConnection>(QStringLiteral("agenda"));
    // Only the local file system can be looked at beforehand. There a missing folder is an error,
    // not something to create; only the file itself is created.
    if (!p.remote()) {
        const QFileInfo file(p.database);
        if (!file.absoluteDir().exists())
            throw Error(QStringLiteral("Ajanda klasörüne ulaşılamıyor: ") + file.absolutePath());
        if (!file.exists())
            createDatabase(p);
        db->open(p);
    } else {
        try {
            db->open(p);
        } catch (const DbError& e) {
            // Only a failed connection leads to creating the database; other errors go up
            // unchanged.
            if (e.kind() != DbErrorKind::ConnectFailed)
                throw;
            // the server answers but has no agenda there yet
            createDatabase(p);
            db->open(p);
        }
    }
    // every program of the folder runs this; the updater lets them take turns
    SchemaUpdater::update(*db, SchemaKind::Agenda);
    m_db = std::move(db);
}

// Selects by sysdate, which kaydet fills with the date of the start. An appointment from 22:00 on
// the 3rd to 02:00 on the 4th is therefore listed on the 3rd only.
AjandaGunu AjandaService::gunuOku(const QString& kullanici, const QDate& gun)
{
    AjandaGunu out;
    if (!acik())
        return out;
    const QVariantMap binds{{QStringLiteral("user"), kullanici}, {QStringLiteral("date1"), gun}};
    m_db->startTransaction();
    try {
        SqlQuery res = m_db->query(QStringLiteral("select UniqueId, ResourceName from resources\n"
                                                  "where sysuser=:user and sysdate=:date1 order by UniqueId"));
        res.bindAll(binds).exec();
        while (res.next())
            out.seritler.append({res.value(0).toInt(), res.value(1).toString()});
        // The id as second key keeps appointments with the same start in a fixed order.
        SqlQuery app = m_db->query(QStringLiteral("select %1 from appointments\n"
                                                  "where sysuser=:user and sysdate=:date1 order by StartDate, UniqueId")
                                       .arg(kAlanlar));
        app.bindAll(binds).exec();
        while (app.next())
            out.randevular.append(randevuOf(app));
        m_db->commit();
    } catch (...) {
        m_db->rollback();
        throw;
    }
    return out;
}

// Looks up by id alone, whatever user or day the row carries. A closed agenda and a missing row
// look the same to the caller: uniqueId 0.
Randevu AjandaService::oku(int uniqueId)
{
    Randevu r;
    if (!acik())
        return r;
    m_db->startTransaction();
    try {
        SqlQuery q = m_db->query(QStringLiteral("select %1 from appointments where uniqueid=:id").arg(kAlanlar));
        q.bind(QStringLiteral("id"), uniqueId).exec();
        if (q.next())
            r = randevuOf(q);
        m_db->commit();
    } catch (...) {
        m_db->rollback();
        throw;
    }
    return r;
}

// The work can be run again from its beginning, so it must set every captured variable afresh and
// not build on an earlier attempt.
void AjandaService::inTransaction(const std::function<void()>& work)
{
    if (!acik())
        throw Error(QStringLiteral("Ajanda açık değil."));
    m_db->reattach();
    m_dm.retriedTransaction(*m_db, work);
}

// Of several lanes with the same name the lowest id wins, so repeated saves settle on one lane. A
// null name counts as blank; no match gives 0, because min over no rows is null.
int AjandaService::seritBul(const QString& kullanici, const QDate& gun, const QString& yer)
{
    const QVariant v = m_db->scalar(QStringLiteral("select min(uniqueid) from resources where sysuser=:user and "
                                                   "sysdate=:gun and coalesce(trim(resourcename),'')=:yer"),
                                    {{QStringLiteral("user"), kullanici}, {QStringLiteral("gun"), gun},
                                     {QStringLiteral("yer"), yer}});
    return v.isNull() ? 0 : v.toInt();
}

// The company counter, in a short write transaction of its own: a number drawn is never
// given again, even when the agenda's own transaction fails afterwards.
int AjandaService::yeniSeritNo()
{
    qint64 no = 0;
    // A save that is retried may draw again, so lane ids can have gaps.
    m_dm.writeTransaction([&] { no = m_dm.HareketNoAl(kSayac); });
    return int(no);
}

// Call it only after the appointment has left the lane, otherwise its own row still counts as a
// user of it. An id of 0, meaning no lane, is ignored.
void AjandaService::bosSeridiSil(int seritNo)
{
    if (seritNo <= 0)
        return;
    m_db->exec(QStringLiteral("delete from resources where uniqueid=:id and not exists "
                              "(select 1 from appointments where resourceid=:serit)"),
               {{QStringLiteral("id"), seritNo}, {QStringLiteral("serit"), seritNo}});
}

// Moving appointment 7 from lane 40 "Depo" to "Ofis", which has no lane that day: the row is
// updated, a number such as 41 is drawn and its lane inserted, resourceid becomes 41, and lane 40
// is deleted if no other appointment uses it.
int AjandaService::kaydet(const Randevu& r, const QString& kullanici)
{
    if (!r.start.isValid())
        throw Error(QStringLiteral("Başlangıç zamanı girilmelidir."));
    if (r.end.isValid() && r.end < r.start)
        throw Error(QStringLiteral("Bitiş zamanı başlangıçtan önce olamaz."));
    const QString yer = yerAdi(r.location);
    const QDate gun = r.gun();
    int id = 0;
    inTransaction([&] {
        id = r.uniqueId;   // again on a retry: a new row of a lost attempt is gone
        // One map serves both statements; the id is added for the update only, as the insert has
        // no such parameter. A missing end is stored as the start.
        QVariantMap v{{QStringLiteral("subject"), r.subject},
                      {QStringLiteral("allday"), r.allDay ? 1 : 0},
                      {QStringLiteral("startdate"), r.start},
                      {QStringLiteral("enddate"), r.end.isValid() ? QVariant(r.end) : QVariant(r.start)},
                      {QStringLiteral("label"), r.label},
                      {QStringLiteral("location"), yer},
                      {QStringLiteral("description"), r.description},
                      {QStringLiteral("reminderdate"), r.reminderDate.isValid() ? QVariant(r.reminderDate)
                                                                                : QVariant(QMetaType(QMetaType::QDateTime))},
                      {QStringLiteral("reminderstart"), r.reminderDate.isValid() ? QVariant(r.reminderStart())
                                                                                 : QVariant(QMetaType(QMetaType::Int))},
                      {QStringLiteral("sysuser"), kullanici},
                      {QStringLiteral("sysdate"), gun}};
        int eskiSerit = 0;
        if (id > 0) {
            // coalesce turns a missing lane into 0, so an invalid result can only mean that the
            // row itself is gone.
            const QVariant old = m_db->scalar(QStringLiteral("select coalesce(resourceid,0) from appointments "
                                                             "where uniqueid=:id"),
                                              {{QStringLiteral("id"), id}});
            if (!old.isValid())
                throw Error(QStringLiteral("Randevu bulunamadı; başka bir kullanıcı silmiş olabilir."));
            eskiSerit = old.toInt();
            v.insert(QStringLiteral("id"), id);
            // what the agenda only stores (recurrence, reminder data, options, state) stays as it is
            m_db->exec(QStringLiteral("update appointments set Subject=:subject, AllDay=:allday, StartDate=:startdate, "
                                      "EndDate=:enddate, Label=:label, Location=:location, Description=:description, "
                                      "ReminderDate=:reminderdate, ReminderStart=:reminderstart, sysuser=:sysuser, "
                                      "sysdate=:sysdate where uniqueid=:id"),
                       v);
        } else {
            // The id is left to the database and read back through the returning clause.
            SqlQuery ins = m_db->query(QStringLiteral(
                "insert into appointments (Subject, AllDay, StartDate, EndDate, Label, Location, Description, "
                "ReminderDate, ReminderStart, sysuser, sysdate) values (:subject, :allday, :startdate, :enddate, "
                ":label, :location, :description, :reminderdate, :reminderstart, :sysuser, :sysdate) returning UniqueId"));
            ins.bindAll(v).exec();
            if (!ins.next())
                throw Error(QStringLiteral("Randevu numarası alınamadı."));
            id = ins.value(0).toInt();
        }
        if (yazimSonrasi)
            yazimSonrasi();

        int serit = seritBul(kullanici, gun, yer);
        if (serit <= 0) {
            serit = yeniSeritNo();
            // Both id columns get the same number: appointments refer to it through resourceid,
            // and bosSeridiSil deletes by uniqueid.
            m_db->exec(QStringLiteral("insert into resources(uniqueid,resourceid,resourcename,sysuser,sysdate)  "
                                      "values (:uniqueid,:resourceid,:resourcename,:sysuser,:sysdate)"),
                       {{QStringLiteral("uniqueid"), serit},
                        {QStringLiteral("resourceid"), serit},
                        {QStringLiteral("resourcename"), yer},
                        {QStringLiteral("sysuser"), kullanici},
                        {QStringLiteral("sysdate"), gun}});
        }
        m_db->exec(QStringLiteral("update appointments set resourceid=:rscid where uniqueid=:id"),
                   {{QStringLiteral("rscid"), serit}, {QStringLiteral("id"), id}});
        // When the lane is unchanged there is nothing to clean up. A new appointment comes here
        // with eskiSerit 0.
        if (eskiSerit != serit)
            bosSeridiSil(eskiSerit);
    });
    return id;
}

void AjandaService::sil(int uniqueId)
{
    inTransaction([&] {
        // The lane has to be read before the row is deleted. An id that no longer exists is no
        // error: nothing is deleted and the lanes stay untouched.
        const QVariant serit = m_db->scalar(QStringLiteral("select coalesce(resourceid,0) from appointments "
                                                           "where uniqueid=:id"),
                                            {{QStringLiteral("id"), uniqueId}});
        m_db->exec(QStringLiteral("delete from appointments where uniqueid=:id"), {{QStringLiteral("id"), uniqueId}});
        if (serit.isValid())
            bosSeridiSil(serit.toInt());
    });
}

} // namespace talvo
