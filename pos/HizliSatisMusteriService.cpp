/*
 * Reads the country, city and town lists and the customer cards, and writes new or corrected cards
 * through DbWrite in one transaction each. A new card goes from counter value to six-digit number
 * to account number, and ekle refuses it by throwing MusteriRed before anything is inserted. The
 * lookups run on DbBaglanti, while the checks that decide a save run on DbWrite, inside the
 * transaction that then writes.
 */
#include "pos/HizliSatisMusteriService.h"

#include "core/Dm.h"

namespace talvo {

QStringList HizliSatisMusteriService::ulkeler()
{
    QStringList out;
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral("select adi from sss_kr_ulketanim order by id"));
    q.exec();
    while (q.next())
        out << q.value(0).toString();
    return out;
}

QStringList HizliSatisMusteriService::sehirler()
{
    QStringList out;
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral("select name from city order by id"));
    q.exec();
    while (q.next())
        out << q.value(0).toString();
    return out;
}

QStringList HizliSatisMusteriService::ilceler(int sehirSirasi)
{
    QStringList out;
    if (sehirSirasi <= 0)
        return out;
    // The list position is used directly as city_id, so it only finds the right towns while the
    // city ids run 1, 2, 3 in the order sehirler returns them.
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral("select name from town where city_id = :c order by id"));
    q.bind(QStringLiteral("c"), sehirSirasi).exec();
    while (q.next())
        out << q.value(0).toString();
    return out;
}

std::optional<MusteriKarti> HizliSatisMusteriService::oku(const QString& kartNo)
{
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "select kartno, tarih, ad, soyad, tcno, vergino, vergidairesi, cep1, tel1, mail, adres, il, ilce, ulke, resim "
        "from om_kr_musteri where kartno = :k"));
    q.bind(QStringLiteral("k"), kartNo).exec();
    if (!q.next())
        return std::nullopt;
    MusteriKarti k;
    k.kartNo = q.value(0).toString();
    k.tarih = q.value(1).toDate();
    // The targets stand in the same order as the select's columns from the third on: index 0 takes
    // column 2 (ad) and index 12 takes column 14 (resim). A column added to the select needs its
    // pointer at the same place here, and the loop limit raised with it.
    QString* alanlar[] = {&k.ad, &k.soyad, &k.tcNo, &k.vergiNo, &k.vergiDairesi, &k.cep, &k.tel,
                          &k.mail, &k.adres, &k.il, &k.ilce, &k.ulke, &k.resim};
    for (int i = 0; i < 13; ++i)
        *alanlar[i] = q.value(i + 2).toString();
    return k;
}

// Only a preview: another save may draw this number first, so the number that counts is the one
// ekle returns.
qint64 HizliSatisMusteriService::siradakiNo()
{
    return m_dm.HareketNoOku(QStringLiteral("MusteriKartNo")).toLongLong();
}

QString HizliSatisMusteriService::kartNoYazi(qint64 no)
{
    // The width in arg is a minimum, not a limit: 42 becomes "000042", but 1000000 would come out
    // with seven digits and a negative value with a sign. Both are refused here.
    if (no >= 1000000 || no < 0)
        throw MusteriRed(QStringLiteral("Müşteri numarası altı haneyi aştı (%1); numara kesilerek kullanılamaz.").arg(no));
    return QStringLiteral("%1").arg(no, 6, 10, QLatin1Char('0'));
}

QString HizliSatisMusteriService::hesapNo(const QString& kartNo)
{
    // Only five of the six digits survive, so two cards can lead to one account: "000042" and
    // "100042" both give "125.01.00042". hesapEngeli exists for that case.
    return QStringLiteral("125.01.") + kartNo.right(5).rightJustified(5, QLatin1Char('0'));
}

bool HizliSatisMusteriService::hesapVar(const QString& hesapNo)
{
    return m_dm.VarmiAltHesap(hesapNo);
}

QString HizliSatisMusteriService::hesapEngeli(const QString& kartNo)
{
    const QString hesap = hesapNo(kartNo);
    // Looks for a different card that already holds the account; the card's own number is left out
    // so that it never blocks itself. Asking through DbWrite lets ekle repeat the question within
    // its own transaction.
    const QVariant sahip = m_dm.DbWrite.scalar(
        QStringLiteral("select kartno from om_kr_musteri where onmhshesapno = :h and kartno <> :k"),
        {{QStringLiteral("h"), hesap}, {QStringLiteral("k"), kartNo}});
    if (!sahip.isValid())
        return {};
    return QStringLiteral("%1 hesabı P%2 müşterisine ait; yeni müşteriye verilemez.").arg(hesap, sahip.toString());
}

QString HizliSatisMusteriService::ekle(MusteriKarti& k, bool hesapAc)
{
    QString kartNo;
    // Drawing the number, the checks and the inserts share one transaction, and a throw inside
    // leaves the lambda before the later writes run.
    m_dm.writeTransaction([&] {
        const QString no = kartNoYazi(m_dm.HareketNoAl(QStringLiteral("MusteriKartNo")));
        const QString engel = hesapEngeli(no);
        if (!engel.isEmpty())
            throw MusteriRed(engel);
        const QString hesap = hesapNo(no);
        // Only an active posting account counts as present. An inactive row, or one with flgalt
        // other than 1, gives false here and so needs hesapAc like a missing one.
        const bool var = m_dm.DbWrite
                             .scalar(QStringLiteral("select hesapno from om_kr_hesapplani where flgalt = 1 and aktif = 1 "
                                                    "and hesapno = :h"),
                                     {{QStringLiteral("h"), hesap}})
                             .isValid();
        if (!var && !hesapAc)
            throw MusteriRed(QStringLiteral("Ön Muhasebe Hesabı boş olamaz"));
        const QString unvan = k.ad + QLatin1Char(' ') + k.soyad;
        m_dm.DbWrite.exec(
            QStringLiteral("insert into om_kr_musteri (kebir, kartno, unvan, ad, soyad, tcno, vergino, vergidairesi, semt, "
                           "ilce, il, ulke, adres, tarih, tel1, tel2, cep1, cep2, fax, resim, mail, aktif, sysdate, syssaat, "
                           "onmhshesapno) values ('125', :k, :u, :ad, :soyad, :tc, :vn, :vd, :ilce, :ilce, :il, :ulke, "
                           ":adres, :tarih, :tel, '', :cep, '', '', :resim, :mail, 1, :sd, :ss, :h)"),
            {{QStringLiteral("k"), no},          {QStringLiteral("u"), unvan},        {QStringLiteral("ad"), k.ad},
             {QStringLiteral("soyad"), k.soyad}, {QStringLiteral("tc"), k.tcNo},      {QStringLiteral("vn"), k.vergiNo},
             {QStringLiteral("vd"), k.vergiDairesi}, {QStringLiteral("ilce"), k.ilce}, {QStringLiteral("il"), k.il},
             {QStringLiteral("ulke"), k.ulke},   {QStringLiteral("adres"), k.adres},
             {QStringLiteral("tarih"), k.tarih.isValid() ? k.tarih : TDm::GetSqlDate()},
             {QStringLiteral("tel"), k.tel},     {QStringLiteral("cep"), k.cep},      {QStringLiteral("resim"), k.resim},
             {QStringLiteral("mail"), k.mail},   {QStringLiteral("sd"), TDm::GetSqlDate()},
             {QStringLiteral("ss"), TDm::GetSqlTime()}, {QStringLiteral("h"), hesap}});
        // The row removed first is one the query above passed over as inactive or not a posting
        // account. For "125.01.00042", 12 characters long, the insert sets flgalt to 1 and duzey
        // to 3.
        if (!var && hesapAc) {
            // "Yes" replaces any row of that number by a fresh active posting account
            m_dm.DbWrite.exec(QStringLiteral("delete from om_kr_hesapplani where hesapno = :h"), {{QStringLiteral("h"), hesap}});
            m_dm.DbWrite.exec(QStringLiteral("insert into om_kr_hesapplani (hesapno, unvan, flgalt, duzey, aktif, systarih, "
                                             "syssaat, syskullanici) values (:h, :u, :f, :d, 1, :st, :ss, :sk)"),
                              {{QStringLiteral("h"), hesap},
                               {QStringLiteral("u"), unvan},
                               {QStringLiteral("f"), hesap.size() > 9 ? 1 : 0},
                               {QStringLiteral("d"), hesap.size() <= 2 ? 0 : hesap.size() == 3 ? 1 : hesap.size() <= 6 ? 2 : 3},
                               {QStringLiteral("st"), TDm::GetSqlDate()},
                               {QStringLiteral("ss"), TDm::GetSqlTime()},
                               {QStringLiteral("sk"), m_dm.glbKullaniciAdi}});
        }
        kartNo = no;
    });
    // The caller's card gets its number only after the transaction has returned, so a refused save
    // leaves k without a number that was never stored.
    k.kartNo = kartNo;
    return kartNo;
}

void HizliSatisMusteriService::guncelle(const MusteriKarti& k)
{
    m_dm.writeTransaction([&] {
        // The card is found by kartno alone, and unvan is rebuilt from the first and last name so
        // that it cannot drift from them. The town goes into both semt and ilce, as in ekle.
        const int n = m_dm.DbWrite.exec(
            QStringLiteral("update om_kr_musteri set unvan = :u, ad = :ad, soyad = :soyad, tcno = :tc, vergino = :vn, "
                           "vergidairesi = :vd, semt = :ilce, il = :il, ilce = :ilce, ulke = :ulke, adres = :adres, "
                           "tel1 = :tel, cep1 = :cep, resim = :resim, mail = :mail where kartno = :k"),
            {{QStringLiteral("k"), k.kartNo},   {QStringLiteral("u"), k.ad + QLatin1Char(' ') + k.soyad},
             {QStringLiteral("ad"), k.ad},      {QStringLiteral("soyad"), k.soyad}, {QStringLiteral("tc"), k.tcNo},
             {QStringLiteral("vn"), k.vergiNo}, {QStringLiteral("vd"), k.vergiDairesi}, {QStringLiteral("ilce"), k.ilce},
             {QStringLiteral("il"), k.il},      {QStringLiteral("ulke"), k.ulke},   {QStringLiteral("adres"), k.adres},
             {QStringLiteral("tel"), k.tel},    {QStringLiteral("cep"), k.cep},     {QStringLiteral("resim"), k.resim},
             {QStringLiteral("mail"), k.mail}});
        // Zero rows means that the card no longer exists. Throwing inside the lambda reports this
        // instead of letting the save pass as done.
        if (n != 1)
            throw MusteriRed(QStringLiteral("P%1 numaralı müşteri kartı bulunamadı; kayıt yapılmadı.").arg(k.kartNo));
    });
}

} // namespace talvo
