/*
 * Reads and replaces a user's monitor row in the database, and turns on the ini switch once a row
 * is saved.
 */
#include "shell/MonitorService.h"

#include "core/Dm.h"
#include "platform/IniFile.h"
#include "shell/BaseForm.h"

namespace talvo {

MonitorChoice MonitorService::read(const QString& user)
{
    // These zeros are the result when the user has no row.
    MonitorChoice c{0, 0, 0, 0, 0};
    // Values are fetched by position, so the column order must stay that of MonitorChoice.
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select giris, form, hareket, rapor, ekran2 from monitor where kullaniciadi=:kullaniciadi"));
    q.bind(QStringLiteral("kullaniciadi"), user).exec();
    if (q.next())
        for (int i = 0; i < 5; ++i)
            c[size_t(i)] = q.value(i).toInt();
    return c;
}

void MonitorService::save(const QString& user, const MonitorChoice& c)
{
    // Delete and insert together cover both a first save and a change; one transaction keeps the
    // old row if the insert fails.
    m_dm.writeTransaction([&] {
        m_dm.DbWrite.exec(QStringLiteral("delete from monitor where kullaniciadi=:kullaniciadi"),
                          {{QStringLiteral("kullaniciadi"), user}});
        m_dm.DbWrite.exec(QStringLiteral("insert into monitor (kullaniciadi, giris, form, hareket, rapor, ekran2) "
                                         "values (:kullaniciadi, :giris, :form, :hareket, :rapor, :ekran2)"),
                          {{QStringLiteral("kullaniciadi"), user},
                           {QStringLiteral("giris"), c[0]},
                           {QStringLiteral("form"), c[1]},
                           {QStringLiteral("hareket"), c[2]},
                           {QStringLiteral("rapor"), c[3]},
                           {QStringLiteral("ekran2"), c[4]}});
    });
    // Written last: if the transaction throws, this line is not reached.
    IniFile(formsIniPath()).writeString(QStringLiteral("AnaMenu"), QStringLiteral("EkranAyarlari"), QStringLiteral("1"));
}

} // namespace talvo
