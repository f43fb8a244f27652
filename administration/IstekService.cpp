/*
 * Reads and writes the istek table for the request screens. listele() turns rows into display
 * texts in a MemTable whose fields alanlariKur() has set up. olustur() and duzelt() first pass
 * denetle(), which checks the entry and then looks the document up in the database; sil() and
 * cevapla() write by id and user name without it. The writes go through writeTransaction, and
 * duzelt() and sil() tell from the row count whether the request was still open.
 */
#include "administration/IstekService.h"

#include "core/Dm.h"
#include "core/IstekTurleri.h"
#include "platform/Errors.h"
#include "platform/MemTable.h"

namespace talvo {

namespace {

// The brackets matter because this is appended after "and". Without them, "id = 5 and kullaniciadi
// = 'x' and onay is null or onay = 0" would match every row whose onay is 0, whoever owns it.
const QString kUnanswered = QStringLiteral("(onay is null or onay = 0)");

} // namespace

IstekService::IstekService(TDm& dm) : m_dm(dm) {}

QStringList IstekService::tablolar()
{
    QStringList out{QString()};
    for (const IstekTuru& t : istekTurleri())
        out << QString::fromUtf8(t.kelime);
    return out;
}

QStringList IstekService::islemler()
{
    // Positions match the stored codes, 1 for Değiştirme and 2 for Silme, as in islemMetni().
    return {QString(), QStringLiteral("Değiştirme"), QStringLiteral("Silme")};
}

// shared texts: a long list holds references, not copies
QString IstekService::islemMetni(int islem)
{
    static const QString degistirme = QStringLiteral("Değiştirme"), silme = QStringLiteral("Silme");
    return islem == 1 ? degistirme : islem == 2 ? silme : QString();
}

QString IstekService::onayMetni(const QVariant& onay)
{
    static const QString onaylandi = QStringLiteral("Onaylandı"), reddedildi = QStringLiteral("Reddedildi"),
                         yok = QStringLiteral("Cevap Yok");
    // Null, 0 and codes other than 1 and 2 all come out as Cevap Yok.
    const int o = onay.isNull() ? 0 : onay.toInt();
    return o == 1 ? onaylandi : o == 2 ? reddedildi : yok;
}

void IstekService::alanlariKur(MemTable& mt, bool kullaniciIle)
{
    // listele() appends its values by position, so this order must match its row, with the
    // optional Kullanici last.
    mt.clearAll();
    mt.addField(QStringLiteral("Id"), QMetaType(QMetaType::LongLong));
    mt.addField(QStringLiteral("Tarih"), QMetaType(QMetaType::QDateTime));
    mt.addField(QStringLiteral("TabloAdi"));
    mt.addField(QStringLiteral("HareketNo"), QMetaType(QMetaType::LongLong));
    mt.addField(QStringLiteral("Islem"));
    mt.addField(QStringLiteral("Onay"));
    mt.addField(QStringLiteral("Aciklama"));
    if (kullaniciIle)
        mt.addField(QStringLiteral("Kullanici"));
}

void IstekService::listele(const QDate& t1, const QDate& t2, const QString& kullanici, MemTable& mt)
{
    // With t1 later than t2, between matches nothing and the list comes out empty.
    QString sql = QStringLiteral("select id, tarih, saat, tabloadi, hareketno, islem, onay, aciklama, kullaniciadi "
                                 "from istek where tarih between :t1 and :t2");
    if (!kullanici.isEmpty())
        sql += QStringLiteral(" and kullaniciadi = :kullanici");
    sql += QStringLiteral(" order by id");
    SqlQuery q = m_dm.DbBaglanti.query(sql);
    q.bind(QStringLiteral("t1"), t1).bind(QStringLiteral("t2"), t2);
    // Bound under the same test that added the placeholder, so text and values agree.
    if (!kullanici.isEmpty())
        q.bind(QStringLiteral("kullanici"), kullanici);
    // Runs before the table is cleared, so if it throws, the earlier rows stay.
    q.exec();
    // The table's own fields decide whether the user name is appended, so callers need not say it
    // again.
    const bool kullaniciIle = mt.fieldIndex(QStringLiteral("Kullanici")) >= 0;
    mt.beginUpdate();
    mt.clear();
    while (q.next()) {
        // The separate date and time columns are joined into the one Tarih value.
        QVariantList row{q.value(0).toLongLong(),
                         QDateTime(q.value(1).toDate(), q.value(2).toTime()),
                         q.value(3).toString(),
                         q.value(4).toLongLong(),
                         islemMetni(q.value(5).toInt()),
                         onayMetni(q.value(6)),
                         q.value(7).toString()};
        if (kullaniciIle)
            row << q.value(8).toString();
        mt.appendRow(row);
    }
    mt.endUpdate();
}

IstekService::Kontrol IstekService::kontrol(const IstekGirisi& g)
{
    if (!istekTuru(g.tablo))
        return {QStringLiteral("Tablo Seçiniz!"), Alan::Tablo};
    if (g.hareketNo.trimmed().isEmpty())
        return {QStringLiteral("Hareket No Seçiniz!"), Alan::HareketNo};
    if (g.islem != 1 && g.islem != 2)
        return {QStringLiteral("İşlem Türünü Belirtiniz!"), Alan::Islem};
    return {};
}

IstekService::Kontrol IstekService::belgeKontrol(const IstekGirisi& g)
{
    bool ok = false;
    // "12a", "3.5" and numbers beyond 64 bits leave ok false.
    const qint64 no = g.hareketNo.trimmed().toLongLong(&ok);
    if (!ok)
        return {QStringLiteral("Hareket No bir tam sayı olmalıdır!"), Alan::HareketNo};
    // Looked up again because this method is public and may run without kontrol() before it.
    const IstekTuru* tur = istekTuru(g.tablo);
    if (!tur)
        return {QStringLiteral("Tablo Seçiniz!"), Alan::Tablo};
    // the same lookup the picker shows, so a typed number is held to the user's card rights
    const IstekSecimi s = istekSecimi(m_dm, *tur, true);
    SqlQuery q = m_dm.DbBaglanti.query(s.sql);
    q.bind(QStringLiteral("numara"), no).exec();
    if (!q.next())
        return {QStringLiteral("Bu numarada size açık bir belge yok!"), Alan::HareketNo};
    return {};
}

void IstekService::denetle(const IstekGirisi& g)
{
    // The lookup runs only once the choices are complete, so an unfinished entry costs no query.
    Kontrol c = kontrol(g);
    if (c.tamam())
        c = belgeKontrol(g);
    if (!c.tamam())
        throw Error(c.mesaj);
}

qint64 IstekService::olustur(const IstekGirisi& g)
{
    denetle(g);
    // denetle() throws unless the kind exists and the number parses, so neither is tested again
    // here.
    const IstekTuru* tur = istekTuru(g.tablo);
    const qint64 no = g.hareketNo.trimmed().toLongLong();
    qint64 id = 0;
    m_dm.writeTransaction([&] {
        id = m_dm.HareketNoAl(QStringLiteral("IstekNo"));
        // The user comes from the session, not from the entry, and onay is not set here: a request
        // begins without an answer written.
        m_dm.DbWrite.exec(QStringLiteral("insert into istek (id, kullaniciadi, tarih, saat, tabloadi, hareketno, islem, "
                                         "aciklama) values (:id, :kullanici, :tarih, :saat, :tablo, :hareketno, :islem, "
                                         ":aciklama)"),
                          {{QStringLiteral("id"), id},
                           {QStringLiteral("kullanici"), m_dm.glbKullaniciAdi},
                           {QStringLiteral("tarih"), TDm::GetSqlDate()},
                           {QStringLiteral("saat"), TDm::GetSqlTime()},
                           {QStringLiteral("tablo"), QString::fromUtf8(tur->kelime)},
                           {QStringLiteral("hareketno"), no},
                           {QStringLiteral("islem"), g.islem},
                           {QStringLiteral("aciklama"), g.aciklama}});
    });
    return id;
}

bool IstekService::duzelt(qint64 id, const IstekGirisi& g)
{
    denetle(g);
    const IstekTuru* tur = istekTuru(g.tablo);
    const qint64 no = g.hareketNo.trimmed().toLongLong();
    int n = 0;
    m_dm.writeTransaction([&] {
        // an answer committed meanwhile keeps the request as it was answered
        n = m_dm.DbWrite.exec(QStringLiteral("update istek set tabloadi = :tablo, hareketno = :hareketno, islem = :islem, "
                                             "aciklama = :aciklama where id = :id and kullaniciadi = :kullanici and ")
                                  + kUnanswered,
                              {{QStringLiteral("tablo"), QString::fromUtf8(tur->kelime)},
                               {QStringLiteral("hareketno"), no},
                               {QStringLiteral("islem"), g.islem},
                               {QStringLiteral("aciklama"), g.aciklama},
                               {QStringLiteral("id"), id},
                               {QStringLiteral("kullanici"), m_dm.glbKullaniciAdi}});
    });
    // Zero rows means the id is gone, belongs to another user or has been answered.
    return n == 1;
}

bool IstekService::sil(qint64 id)
{
    int n = 0;
    m_dm.writeTransaction([&] {
        n = m_dm.DbWrite.exec(
            QStringLiteral("delete from istek where id = :id and kullaniciadi = :kullanici and ") + kUnanswered,
            {{QStringLiteral("id"), id}, {QStringLiteral("kullanici"), m_dm.glbKullaniciAdi}});
    });
    return n == 1;
}

void IstekService::cevapla(qint64 id, const QString& kullanici, int onay)
{
    m_dm.writeTransaction([&] {
        // Not tied to kUnanswered, so a later answer replaces an earlier one; onay is written as
        // given, and the caller supplies 1 or 2.
        m_dm.DbWrite.exec(QStringLiteral("update istek set onay = :onay where id = :id and kullaniciadi = :kullanici"),
                          {{QStringLiteral("onay"), onay},
                           {QStringLiteral("id"), id},
                           {QStringLiteral("kullanici"), kullanici}});
    });
}

} // namespace talvo
