/*
 * Builds and runs the SQL over the ticket table, in which one ticket spans many rows, one for each
 * message or picture. The reads hand back plain structs: cards and counters fold a ticket's rows
 * together with distinct, while the conversation keeps them apart. Sending adds rows in one write
 * transaction and gives back the ticket number, which the caller needs for the next send. The
 * object holds no state besides the data module reference.
 */
#include "administration/TicketService.h"

#include "core/Dm.h"

namespace talvo {

std::vector<TicketService::Kart> TicketService::liste(const QString& kullanici, int durum, const QString& arama)
{
    // Title, subject, cevap and durum repeat on each row, so distinct folds a ticket to one card
    // as long as its rows agree on them.
    QString sql = QStringLiteral("select distinct ticketno, baslik, konu, cevap, durum from ticket where kullanici = :k");
    QVariantMap b{{QStringLiteral("k"), kullanici}};
    // Each optional condition is added together with its bound value, so the SQL text and the
    // binds stay in step. State 0 is a real filter, hence the test for >= 0.
    if (durum >= 0) {
        sql += QStringLiteral(" and durum = :d");
        b.insert(QStringLiteral("d"), durum);
    }
    if (!arama.isEmpty()) {
        sql += QStringLiteral(" and konu containing :a");
        b.insert(QStringLiteral("a"), arama);
    }
    sql += QStringLiteral(" order by ticketno");
    std::vector<Kart> out;
    SqlQuery q(m_dm.DbBaglanti, sql);
    q.bindAll(b).exec();
    while (q.next())
        out.push_back({q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(), q.value(3).toInt() == 1,
                       q.value(4).toInt()});
    return out;
}

TicketService::Sayaclar TicketService::sayaclar(const QString& kullanici)
{
    Sayaclar s;
    // The inner distinct comes first so that tickets are counted, not messages: a ticket with
    // three rows in state 0 adds 1 to bekleyen.
    SqlQuery q(m_dm.DbBaglanti, QStringLiteral("select durum, count(*) from (select distinct ticketno, durum from ticket "
                                               "where kullanici = :k) group by durum"));
    q.bindAll({{QStringLiteral("k"), kullanici}}).exec();
    while (q.next()) {
        const int n = q.value(1).toInt();
        // A state without tickets yields no row and keeps its starting 0; states outside 0 to 2
        // are not counted.
        switch (q.value(0).toInt()) {
        case 0: s.bekleyen = n; break;
        case 1: s.islemde = n; break;
        case 2: s.tamamlandi = n; break;
        default: break;
        }
    }
    return s;
}

std::vector<TicketService::Satir> TicketService::konusma(int ticketno)
{
    std::vector<Satir> out;
    SqlQuery q(m_dm.DbBaglanti, QStringLiteral("select sirano, tarih, gidenmesaj, gelenmesaj, resim from ticket "
                                               "where ticketno = :t order by sirano, tarih"));
    q.bindAll({{QStringLiteral("t"), ticketno}}).exec();
    while (q.next())
        out.push_back({q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                       q.value(4).toString()});
    return out;
}

int TicketService::gonder(int ticketno, const QString& kullanici, const QString& baslik, const QString& konu,
                          const QString& tarih, const std::vector<Satir>& satirlar)
{
    // Leaves before the transaction begins, so an empty send uses up no number; for a new ticket
    // the result is then still 0.
    if (satirlar.empty())
        return ticketno;
    int no = ticketno;
    m_dm.writeTransaction([&] {
        // Assigned through the reference capture, so the number drawn here is also the one
        // returned after the transaction.
        no = ticketno != 0 ? ticketno : int(m_dm.HareketNoAl(QStringLiteral("TicketNo")));
        // Every row gets the one tarih passed in, not the tarih of its Satir, and starts with
        // cevap and durum 0.
        for (const Satir& s : satirlar)
            m_dm.DbWrite.exec(QStringLiteral("insert into ticket (ticketno, kullanici, sirano, tarih, baslik, konu, "
                                             "gidenmesaj, gelenmesaj, resim, cevap, durum) values (:t, :k, :s, "
                                             ":tarih, :b, :konu, :giden, :gelen, :resim, 0, 0)"),
                              {{QStringLiteral("t"), no},
                               {QStringLiteral("k"), kullanici},
                               {QStringLiteral("s"), s.sirano},
                               {QStringLiteral("tarih"), tarih},
                               {QStringLiteral("b"), baslik},
                               {QStringLiteral("konu"), konu},
                               {QStringLiteral("giden"), s.giden},
                               {QStringLiteral("gelen"), s.gelen},
                               {QStringLiteral("resim"), s.resim}});
    });
    return no;
}

std::pair<QString, QString> TicketService::Ayristir(const QString& baslik)
{
    // Drops the first and last character, whatever they are: "#12 Yeni Talep#" becomes "12 Yeni
    // Talep", then the first space splits it into "12" and, with its spaces removed, "YeniTalep".
    // Text under two characters gives two empty parts.
    const QString ic = baslik.size() >= 2 ? baslik.mid(1, baslik.size() - 2) : QString();
    const int bosluk = int(ic.indexOf(u' '));
    if (bosluk < 0)
        return {ic, QString()};
    QString tur = ic.mid(bosluk + 1);
    tur.remove(u' ');
    return {ic.left(bosluk), tur};
}

} // namespace talvo
