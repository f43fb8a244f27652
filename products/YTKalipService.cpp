/*
 * Stores washing-instruction templates and converts their symbol string between its stored,
 * positional and display forms. The conversions are static and need no database; the other methods
 * read through DbBaglanti and write through DbWrite inside writeTransaction. Codes and kinds are
 * trimmed when written, searched and read, so padding in a column does not disturb comparisons.
 */
#include "products/YTKalipService.h"

#include "core/Dm.h"
#include "platform/Errors.h"
#include "platform/SqlStatement.h"

namespace talvo {

QStringList YTKalipService::konumlar(const QString& simge)
{
    // positional: a blank keeps its category empty, it never moves the next symbol up
    QStringList out;
    // The loop runs over the six positions and not over the text, so a short string is filled up
    // with empty entries and the closing "0" is never taken for a symbol. "A C   0" gives "A", "",
    // "C" and three empty entries.
    for (int i = 0; i < 6; ++i) {
        const QChar c = i < simge.size() ? simge.at(i) : QChar(u' ');
        out << (c.isSpace() ? QString() : QString(c));
    }
    return out;
}

QString YTKalipService::birlestir(const QStringList& alti)
{
    QString s;
    // One character is written per category, so the result has seven characters for any input:
    // "A", "" and "C" become "A C   0". Only the first character of a longer entry is kept, and
    // entries after the sixth are ignored.
    for (int i = 0; i < 6; ++i) {
        const QString v = i < alti.size() ? alti.at(i).trimmed() : QString();
        s += v.isEmpty() ? QChar(u' ') : v.at(0);
    }
    return s + u'0';
}

QString YTKalipService::gosterim(const QString& simge)
{
    // Cutting to six characters drops the closing "0"; without that, a template with no symbols
    // would look filled and pass kontrol.
    QString s = simge.left(6);
    s.remove(u' ');
    return s;
}

std::optional<YTKalip> YTKalipService::oku(const QString& kalipKod)
{
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select kalipkod, unvan, cinskod, simge from urt_kr_kalipyikamatal where kalipkod = :k"));
    q.bind(QStringLiteral("k"), kalipKod.trimmed()).exec();
    std::optional<YTKalip> k;
    int n = 0;
    while (q.next()) {
        ++n;
        k = YTKalip{q.str(QStringLiteral("kalipkod")).trimmed(), q.str(QStringLiteral("unvan")),
                    q.str(QStringLiteral("cinskod")).trimmed(), q.str(QStringLiteral("simge"))};
    }
    // Rows are counted so that a code held by several rows gives no template, not simply the last
    // one read.
    return n == 1 ? k : std::nullopt;
}

QStringList YTKalipService::kodlar()
{
    QStringList out = firstColumn(m_dm.DbBaglanti, QStringLiteral("select kalipkod from urt_kr_kalipyikamatal order by kalipkod"));
    for (QString& s : out)
        s = s.trimmed();
    return out;
}

YTKalipService::Kontrol YTKalipService::kontrol(const YTKalip& k)
{
    // The code is checked first, so when both are missing the message is about the code. A default
    // Kontrol, with an empty mesaj, means the template may be saved.
    if (k.kalipKod.trimmed().isEmpty())
        return {QStringLiteral("Kalıp kodu alanına değer girmek mecburidir."), Alan::KalipKod};
    if (gosterim(k.simge).isEmpty())
        return {QStringLiteral("Simge alanına değer girmek mecburidir."), Alan::Simge};
    return {};
}

void YTKalipService::kaydet(const YTKalip& k, bool yeni)
{
    // Checked again here so that the rule also holds for callers that did not run kontrol
    // themselves.
    if (const Kontrol c = kontrol(k); !c.mesaj.isEmpty())
        throw Error(c.mesaj);
    // Insert and update use the same seven placeholders, so one map serves both.
    const QVariantMap v{{QStringLiteral("k"), k.kalipKod.trimmed()},
                        {QStringLiteral("u"), k.unvan},
                        {QStringLiteral("c"), k.cinsKod.trimmed()},
                        {QStringLiteral("s"), k.simge},
                        {QStringLiteral("t"), TDm::GetSqlDate()},
                        {QStringLiteral("z"), TDm::GetSqlTime()},
                        {QStringLiteral("ku"), m_dm.glbKullaniciAdi}};
    m_dm.writeTransaction([&] {
        if (yeni) {
            // codes identify templates: a second one under a code is refused
            if (m_dm.DbWrite.scalar(QStringLiteral("select count(*) from urt_kr_kalipyikamatal where kalipkod = :k"),
                                    {{QStringLiteral("k"), k.kalipKod.trimmed()}})
                    .toInt() > 0)
                throw Error(QStringLiteral("%1 kodlu kalıp zaten kayıtlı.").arg(k.kalipKod.trimmed()));
            m_dm.DbWrite.exec(QStringLiteral("insert into urt_kr_kalipyikamatal (kalipkod, unvan, cinskod, simge, "
                                             "systarih, syssaat, syskullanici) values (:k, :u, :c, :s, :t, :z, :ku)"),
                              v);
        } else {
            // The code stands only in the where clause: an update can change everything but the
            // key.
            m_dm.DbWrite.exec(QStringLiteral("update urt_kr_kalipyikamatal set unvan = :u, cinskod = :c, simge = :s, "
                                             "systarih = :t, syssaat = :z, syskullanici = :ku where kalipkod = :k"),
                              v);
        }
    });
}

void YTKalipService::sil(const QString& kalipKod)
{
    m_dm.writeTransaction([&] {
        m_dm.DbWrite.exec(QStringLiteral("delete from urt_kr_kalipyikamatal where kalipkod = :k"),
                          {{QStringLiteral("k"), kalipKod.trimmed()}});
    });
}

QList<YTKalip> YTKalipService::liste(const QString& cinsKod, const QString& parca)
{
    QString sql = QStringLiteral("select kalipkod, unvan, cinskod, simge from urt_kr_kalipyikamatal where cinskod = :c");
    QVariantMap v{{QStringLiteral("c"), cinsKod.trimmed()}};
    // The filter and its value are added together, so :p is bound only when the statement contains
    // it. The text may stand anywhere in the code: "12" searches for "%12%".
    if (!parca.trimmed().isEmpty()) {
        sql += QStringLiteral(" and kalipkod like :p");
        v.insert(QStringLiteral("p"), u'%' + parca.trimmed() + u'%');
    }
    SqlQuery q = m_dm.DbBaglanti.query(sql + QStringLiteral(" order by kalipkod"));
    q.bindAll(v).exec();
    QList<YTKalip> out;
    while (q.next())
        out << YTKalip{q.str(QStringLiteral("kalipkod")).trimmed(), q.str(QStringLiteral("unvan")),
                       q.str(QStringLiteral("cinskod")).trimmed(), q.str(QStringLiteral("simge"))};
    return out;
}

QString YTKalipService::aramaSql()
{
    // The alias KalipKod is the column name the card passes to its lookup, so the two must stay
    // the same.
    return QStringLiteral("select kalipkod as KalipKod, unvan as Unvan from urt_kr_kalipyikamatal");
}

} // namespace talvo
