/*
 * Stores, reads and soft-deletes personnel cards together with the account each one has in the
 * chart of accounts. A save validates the names, settles which account number applies, then writes
 * the person and, where needed, the account in one write transaction. Plain reads use DbBaglanti;
 * whatever a write depends on is read again through DbWrite inside its transaction. Deleted
 * persons keep their row with silindi=1, and the card queries here leave them out. The class also
 * supplies account movements, record navigation and the choice lists.
 */
#include "administration/PersonelService.h"

#include "core/Dm.h"
#include "platform/Errors.h"
#include "products/HesapPlaniService.h"
#include "products/TanimKartOrtak.h"

#include <algorithm>

namespace talvo {

// Seven characters long; sonrakiHesap relies on that length when it cuts the running number out of
// an account.
const QString PersonelService::kOnek = QStringLiteral("335.01.");
const QString PersonelService::kBosMaske = QStringLiteral("   .  .     ");
const QString PersonelService::kBosTelefon = QStringLiteral("000000000000");
const QString PersonelService::kHesapBos = QStringLiteral("Ön Muhasebe Hesabı boş olamaz");
const QString PersonelService::kHesapSorusu =
    QStringLiteral("Ön Muhasebe Hesaplarında bu hesap numarası mevcut değil. Otomatik açılsın mı?");
const QString PersonelService::kKayitHatasi = QStringLiteral("Kayıt Tamamlanamadı!");

namespace {

// An invalid date is stored as a null of type QDate. Reading that null back gives an invalid QDate
// again, so an empty date survives a round trip.
QVariant tarih(const QDate& d)
{
    return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate));
}

// The insert, the update and the select in oku are all built from this list. The separator must
// stay exactly comma and blank, because kaydet splits and replaces on it. A new column also needs
// an entry in baglar and a line in oku.
const char* const kKolonlar =
    "kayittarihi, ad, soyad, cinsiyet, dogumyer, dogumtarih, medenihal, evliliktarih, evtel, evsemt, evsehir, "
    "evadres, cep1, cep2, resimyolu, aciklama, ssksicilno, tcno, onmhshesapno, cocuksayisi, karttipi, gorev, aktif, "
    "maas";

// The keys have to match the names in kKolonlar, since the generated statements use each column
// name as its parameter name. The first name and surname are trimmed here, so the stored text has
// no outer blanks even if the entry had.
QVariantMap baglar(const PersonelKaydi& k)
{
    return {{QStringLiteral("kayittarihi"), tarih(k.kayittarihi)},
            {QStringLiteral("ad"), k.ad.trimmed()},
            {QStringLiteral("soyad"), k.soyad.trimmed()},
            {QStringLiteral("cinsiyet"), k.cinsiyet},
            {QStringLiteral("dogumyer"), k.dogumyer},
            {QStringLiteral("dogumtarih"), tarih(k.dogumtarih)},
            {QStringLiteral("medenihal"), k.medenihal},
            {QStringLiteral("evliliktarih"), tarih(k.evliliktarih)},
            {QStringLiteral("evtel"), k.evtel},
            {QStringLiteral("evsemt"), k.evsemt},
            {QStringLiteral("evsehir"), k.evsehir},
            {QStringLiteral("evadres"), k.evadres},
            {QStringLiteral("cep1"), k.cep1},
            {QStringLiteral("cep2"), k.cep2},
            {QStringLiteral("resimyolu"), k.resimyolu},
            {QStringLiteral("aciklama"), k.aciklama},
            {QStringLiteral("ssksicilno"), k.ssksicilno},
            {QStringLiteral("tcno"), k.tcno},
            {QStringLiteral("onmhshesapno"), k.onmhshesapno},
            {QStringLiteral("cocuksayisi"), k.cocuksayisi},
            {QStringLiteral("karttipi"), k.karttipi},
            {QStringLiteral("gorev"), k.gorev},
            {QStringLiteral("aktif"), k.aktif ? 1 : 0},
            {QStringLiteral("maas"), k.maas}};
}

// A table name cannot be bound as a parameter, so it is inserted into the SQL text. It comes from
// these two constants and not from input.
QString secenekTablosu(PersonelService::Secenek s)
{
    return s == PersonelService::Secenek::KartTipi ? QStringLiteral("om_kr_personelkarttipi")
                                                   : QStringLiteral("om_kr_personelgorev");
}

QStringList liste(DbConnection& db, const QString& sql, const QVariantMap& b = {})
{
    return anahtarListesiOku(db, sql, b);
}

} // namespace

// If nothing remains after noktasil and trimming, the field counts as no account and an empty
// string is returned. Otherwise the result is the field itself, trimmed, not the text noktasil
// produced.
QString PersonelService::hesapNo(const QString& alan)
{
    return TDm::noktasil(alan).trimmed().isEmpty() ? QString() : alan.trimmed();
}

// Finds the highest account under kOnek and returns the one after it. With `yazma` the search runs
// on the writing connection, as a save needs; without it the result is only a proposal. No number
// is reserved in either case.
QString PersonelService::sonrakiHesap(bool yazma)
{
    DbConnection& db = yazma ? m_dm.DbWrite : m_dm.DbBaglanti;
    const QString enBuyuk =
        db.scalar(QStringLiteral("select max(hesapno) from om_kr_hesapplani where hesapno starting with :onek"),
                  {{QStringLiteral("onek"), kOnek}})
            .toString();
    int sonraki = 1;
    // Characters from index 7 on are the running number: 335.01.00041 gives 00041, then 42, then
    // 335.01.00042. With no account under the prefix the text is empty and numbering starts at
    // 335.01.00001.
    if (enBuyuk.size() >= 8) {
        const QString rakamlar = enBuyuk.mid(7, 5);
        bool ok = false;
        const int n = rakamlar.toInt(&ok);
        // toInt also accepts a sign, so each character is checked as well. An account with other
        // characters in that place raises an error instead of giving a wrong next number.
        if (!ok || std::any_of(rakamlar.begin(), rakamlar.end(), [](QChar c) { return !c.isDigit(); }))
            throw ConvertError::notNumber(rakamlar);
        sonraki = n + 1;
    }
    // The zeros in front matter because max compares text: 00009 sorts before 00010, whereas 9
    // would sort after 10.
    return kOnek + QString::number(sonraki).rightJustified(5, u'0');
}

QString PersonelService::hesapOnerisi()
{
    return sonrakiHesap(false);
}

// True only for an entered account that VarmiAltHesap does not find; an empty field raises no
// question.
bool PersonelService::hesapSorulmali(const PersonelKaydi& k)
{
    const QString no = hesapNo(k.onmhshesapno);
    return !no.isEmpty() && !m_dm.VarmiAltHesap(no);
}

// Creates the account or refreshes the existing one, with the person's full name as its title. It
// writes through DbWrite without opening a transaction, so it belongs inside the caller's. An
// account that was inactive becomes active again.
void PersonelService::hesapYaz(const QString& hesapno, const QString& unvan)
{
    const std::optional<int> duzey = HesapPlaniService::Duzey(hesapno);
    // One map serves both statements, so their parameter names must stay the same. If Duzey finds
    // no level, a null is stored.
    const QVariantMap b{{QStringLiteral("hesapno"), hesapno},
                        {QStringLiteral("unvan"), unvan},
                        {QStringLiteral("duzey"), duzey ? QVariant(*duzey) : QVariant(QMetaType(QMetaType::Int))},
                        {QStringLiteral("flgalt"), HesapPlaniService::FlgAlt(hesapno)},
                        {QStringLiteral("kullanici"), m_dm.glbKullaniciAdi},
                        {QStringLiteral("tarih"), TDm::GetSqlDate()},
                        {QStringLiteral("saat"), TDm::GetSqlTime()}};
    // in place: the chart keeps its cost centre on the row
    const int n = m_dm.DbWrite.exec(
        QStringLiteral("update om_kr_hesapplani set unvan=:unvan, duzey=:duzey, flgalt=:flgalt, aktif=1, "
                       "syskullanici=:kullanici, systarih=:tarih, syssaat=:saat where hesapno=:hesapno"),
        b);
    // No updated row means that the account does not exist yet.
    if (n == 0)
        m_dm.DbWrite.exec(
            QStringLiteral("insert into om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, syskullanici, systarih, "
                           "syssaat) values (:hesapno, :unvan, :duzey, :flgalt, 1, :kullanici, :tarih, :saat)"),
            b);
}

void PersonelService::adKontrol(const PersonelKaydi& k)
{
    // The exception carries the name of the edit box along with the message. The first name is
    // checked first, so with both empty only that one is reported.
    if (k.ad.trimmed().isEmpty())
        throw TanimRet(QStringLiteral("Ad Boş Olamaz!"), QStringLiteral("EdtAd"));
    if (k.soyad.trimmed().isEmpty())
        throw TanimRet(QStringLiteral("Soyad Boş Olamaz!"), QStringLiteral("EdtSoyad"));
}

// Saves a new or edited person and returns the record as written, with its id and final account
// number. `hesapAcilsin` is the user's consent to open an account, and `onerilen` is the number
// that was proposed, used to tell whether it was left unchanged.
PersonelKaydi PersonelService::kaydet(const PersonelKaydi& giris, bool yeni, bool hesapAcilsin, const QString& onerilen)
{
    adKontrol(giris);
    PersonelKaydi k = giris;
    const QString no = hesapNo(k.onmhshesapno);
    // An untouched proposal is not binding and may be replaced during the save: if 335.01.00042
    // was proposed and has been taken since, the person gets 335.01.00043. A number typed by the
    // user is kept.
    const bool oneri = yeni && !no.isEmpty() && no == onerilen.trimmed();
    // an edit rewrites the entered account without asking; an add asks before (the screen)
    const bool hesapAc = !no.isEmpty() && (!yeni || oneri || hesapSorulmali(k));
    // A new person whose save would open an account stops here without consent, before anything is
    // written. This includes the proposed number.
    if (yeni && hesapAc && !hesapAcilsin)
        throw TanimRet(kHesapBos, QStringLiteral("EdtHesapNo"));
    const QString unvan = k.ad.trimmed() + QLatin1Char(' ') + k.soyad.trimmed();

    m_dm.writeTransaction([&] {
        // Each run starts from the entry as given, so an account number chosen in a failed run
        // does not carry over into the next.
        PersonelKaydi yaz = giris;
        bool ac = hesapAc;   // a retried run decides again
        // The next number is worked out again on the writing connection, because the proposal was
        // read earlier and outside this transaction.
        if (oneri)
            yaz.onmhshesapno = sonrakiHesap(true);
        else if (yeni && ac)
            // accepted before the turn; another save may have opened it meanwhile
            ac = m_dm.DbWrite
                          .scalar(QStringLiteral("select first 1 1 from om_kr_hesapplani where flgalt=1 and aktif=1 "
                                                 "and hesapno=:h"),
                                  {{QStringLiteral("h"), no}})
                          .isNull();
        // The values are bound after the account number is settled; done earlier, the person would
        // be stored with the outdated proposal.
        QVariantMap b = baglar(yaz);
        b.insert(QStringLiteral("kullanici"), m_dm.glbKullaniciAdi);
        b.insert(QStringLiteral("tarih"), TDm::GetSqlDate());
        b.insert(QStringLiteral("saat"), TDm::GetSqlTime());
        if (yeni) {
            // The placeholders come from the column list itself: "ad, soyad" becomes ":ad,
            // :soyad". Columns and values thus stay in the same order.
            const QString kol = QString::fromLatin1(kKolonlar);
            QString degerler = kol;
            degerler.replace(QStringLiteral(", "), QStringLiteral(", :")).prepend(u':');
            // The insert returns the new id, so no second query is needed to find it.
            yaz.id = m_dm.DbWrite
                         .scalar(QStringLiteral("insert into om_kr_personel (%1, sysuser, sysdate, systime) values (%2, "
                                                ":kullanici, :tarih, :saat) returning id")
                                     .arg(kol, degerler),
                                 b)
                         .toInt();
        } else {
            // Each column turns into its own assignment, such as ad=:ad.
            QStringList atamalar;
            for (const QString& c : QString::fromLatin1(kKolonlar).split(QStringLiteral(", ")))
                atamalar << c + QStringLiteral("=:") + c;
            b.insert(QStringLiteral("id"), yaz.id);
            const int n = m_dm.DbWrite.exec(
                QStringLiteral("update om_kr_personel set %1, sysupduser=:kullanici, sysupddate=:tarih, "
                               "sysupdtime=:saat where id=:id and silindi=0")
                    .arg(atamalar.join(QStringLiteral(", "))),
                b);
            // No row matches when the id is unknown or the person was deleted in the meantime.
            // Throwing here comes before hesapYaz, so the account is not rewritten for a person
            // who is gone.
            if (n != 1)
                throw Error(QStringLiteral("Personel kaydı bulunamadı."));
        }
        // When an edit has an account, this also carries a changed name into the account title.
        if (ac)
            hesapYaz(hesapNo(yaz.onmhshesapno), unvan);
        // Copied out last, so the caller receives the values of the run that reached the end.
        k = yaz;
    });
    return k;
}

// Returns nothing for an unknown id and equally for a deleted person. The fields are fetched by
// name, so the order of kKolonlar does not matter here.
std::optional<PersonelKaydi> PersonelService::oku(int id)
{
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select id, %1 from om_kr_personel where id=:id and silindi=0").arg(QLatin1String(kKolonlar)));
    q.bind(QStringLiteral("id"), id).exec();
    if (!q.next())
        return std::nullopt;
    PersonelKaydi k;
    k.id = q.value(QStringLiteral("id")).toInt();
    k.kayittarihi = q.value(QStringLiteral("kayittarihi")).toDate();
    k.ad = q.str(QStringLiteral("ad"));
    k.soyad = q.str(QStringLiteral("soyad"));
    k.cinsiyet = q.str(QStringLiteral("cinsiyet"));
    k.dogumyer = q.str(QStringLiteral("dogumyer"));
    k.dogumtarih = q.value(QStringLiteral("dogumtarih")).toDate();
    k.medenihal = q.str(QStringLiteral("medenihal"));
    k.evliliktarih = q.value(QStringLiteral("evliliktarih")).toDate();
    k.evtel = q.str(QStringLiteral("evtel"));
    k.evsemt = q.str(QStringLiteral("evsemt"));
    k.evsehir = q.str(QStringLiteral("evsehir"));
    k.evadres = q.str(QStringLiteral("evadres"));
    k.cep1 = q.str(QStringLiteral("cep1"));
    k.cep2 = q.str(QStringLiteral("cep2"));
    k.resimyolu = q.str(QStringLiteral("resimyolu"));
    k.aciklama = q.str(QStringLiteral("aciklama"));
    k.ssksicilno = q.str(QStringLiteral("ssksicilno"));
    k.tcno = q.str(QStringLiteral("tcno"));
    k.onmhshesapno = q.str(QStringLiteral("onmhshesapno"));
    k.cocuksayisi = q.str(QStringLiteral("cocuksayisi"));
    k.karttipi = q.str(QStringLiteral("karttipi"));
    k.gorev = q.str(QStringLiteral("gorev"));
    // Only 1 counts as active; a null is read as inactive.
    k.aktif = q.value(QStringLiteral("aktif")).toInt() == 1;
    k.maas = q.value(QStringLiteral("maas")).toDouble();
    return k;
}

// Marks the person deleted and, with `hesapla`, also removes the account if no voucher line uses
// it. A second call for the same id finds no live row, changes nothing and returns false.
bool PersonelService::sil(int id, bool hesapla)
{
    bool silindi = false;
    m_dm.writeTransaction([&] {
        // The account has to be read before the update, because afterwards the silindi=0 condition
        // no longer finds the person.
        const QString hesap =
            m_dm.DbWrite
                .scalar(QStringLiteral("select onmhshesapno from om_kr_personel where id=:id and silindi=0"),
                        {{QStringLiteral("id"), id}})
                .toString();
        const int n = m_dm.DbWrite.exec(
            QStringLiteral("update om_kr_personel set silindi=1, deluser=:u, deldate=:d, deltime=:t "
                           "where id=:id and silindi=0"),
            {{QStringLiteral("id"), id},
             {QStringLiteral("u"), m_dm.glbKullaniciAdi},
             {QStringLiteral("d"), TDm::GetSqlDate()},
             {QStringLiteral("t"), TDm::GetSqlTime()}});
        // The account is touched only if this call did the deleting, so a repeated delete cannot
        // remove it.
        silindi = n == 1;
        const QString no = hesapNo(hesap);
        // posted lines keep their account; the chart's own delete rule
        if (hesapla && silindi && !no.isEmpty())
            m_dm.DbWrite.exec(QStringLiteral("delete from om_kr_hesapplani where hesapno=:h and not exists "
                                             "(select 1 from om_hr_detfis d where d.hesapno=:h)"),
                              {{QStringLiteral("h"), no}});
    });
    return silindi;
}

std::vector<int> PersonelService::idler()
{
    std::vector<int> out;
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral("select id from om_kr_personel where silindi=0 order by id"));
    q.exec();
    while (q.next())
        out.push_back(q.value(0).toInt());
    return out;
}

// Moves through the live persons in id order and stops at the ends instead of wrapping round. With
// ids 3, 7 and 9, next from 7 gives 9, next from 9 stays at 9 and previous from 3 stays at 3. With
// no persons the result is 0.
int PersonelService::git(Yon yon, int mevcut)
{
    const std::vector<int> ids = idler();
    if (ids.empty())
        return 0;
    if (yon == Yon::Ilk)
        return ids.front();
    if (yon == Yon::Son)
        return ids.back();
    const auto it = std::find(ids.begin(), ids.end(), mevcut);
    // The current id may be missing from the list, for instance after a delete; it is then
    // returned unchanged.
    if (it == ids.end())
        return mevcut;
    if (yon == Yon::Sonraki)
        return std::next(it) == ids.end() ? *it : *std::next(it);
    return it == ids.begin() ? *it : *std::prev(it);
}

// Lists the account's voucher lines with a running balance. An empty account gives an empty list
// without a query.
std::vector<PersonelHareketi> PersonelService::hareketler(const QString& hesapno)
{
    std::vector<PersonelHareketi> out;
    const QString no = hesapNo(hesapno);
    if (no.isEmpty())
        return out;
    // The running balance depends on this order. Number and line position decide between vouchers
    // of the same date and time, so repeated reads give the same sequence.
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "select b.origintablo, b.originid, b.ttm, b.tarih, d.aciklama, d.borctutartl, d.alacaktutartl "
        "from om_hr_detfis d join om_hr_basfis b on b.hareketno=d.hareketno where d.hesapno=:h "
        "order by b.tarih, b.saat, d.hareketno, d.sirano"));
    q.bind(QStringLiteral("h"), no).exec();
    double bakiye = 0;
    while (q.next()) {
        PersonelHareketi h;
        h.RecNo = int(out.size()) + 1;
        h.Tarih = q.value(QStringLiteral("tarih")).toDate();
        h.Aciklama = q.str(QStringLiteral("aciklama"));
        h.BorcTutarTL = q.value(QStringLiteral("borctutartl")).toDouble();
        h.AlacakTutarTL = q.value(QStringLiteral("alacaktutartl")).toDouble();
        // Debit adds and credit subtracts: a debit of 100 followed by a credit of 30 gives
        // differences of 100 and -30 and balances of 100 and 70. The last balance matches what
        // PersonelListeService::bakiye sums for the same account, apart from rounding in the
        // doubles.
        h.Fark = h.BorcTutarTL - h.AlacakTutarTL;
        bakiye += h.Fark;
        h.Bakiye = bakiye;
        h.OriginTablo = q.str(QStringLiteral("origintablo"));
        h.OriginId = q.str(QStringLiteral("originid"));
        h.TTM = q.str(QStringLiteral("ttm"));
        out.push_back(h);
    }
    return out;
}

QStringList PersonelService::kartTipleri()
{
    return liste(m_dm.DbBaglanti, QStringLiteral("select unvan from om_kr_personelkarttipi order by unvan"));
}

QStringList PersonelService::gorevler()
{
    return liste(m_dm.DbBaglanti, QStringLiteral("select unvan from om_kr_personelgorev order by unvan"));
}

QStringList PersonelService::sehirler()
{
    return liste(m_dm.DbBaglanti, QStringLiteral("select name from city order by id"));
}

QStringList PersonelService::ilceler(int sehirSirasi)
{
    // The argument is compared directly with city_id, so it must be the city's id value in the
    // table.
    return liste(m_dm.DbBaglanti, QStringLiteral("select name from town where city_id=:c order by id"),
                 {{QStringLiteral("c"), sehirSirasi}});
}

std::vector<PersonelService::SecenekSatiri> PersonelService::secenekler(Secenek s)
{
    std::vector<SecenekSatiri> out;
    // The editing dialog gets the rows by id, whereas kartTipleri and gorevler sort the same
    // tables by title for choosing.
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral("select id, unvan from %1 order by id").arg(secenekTablosu(s)));
    q.exec();
    while (q.next())
        out.emplace_back(q.str(QStringLiteral("id")), q.str(QStringLiteral("unvan")));
    return out;
}

// Replaces the whole table: stored rows that are not in `satirlar` disappear, and an empty list
// leaves the table empty. Delete and inserts share one transaction so that the list is not left
// half written.
void PersonelService::secenekleriYaz(Secenek s, const std::vector<SecenekSatiri>& satirlar)
{
    const QString tablo = secenekTablosu(s);
    m_dm.writeTransaction([&] {
        m_dm.DbWrite.exec(QStringLiteral("delete from %1").arg(tablo));
        for (const auto& [kod, unvan] : satirlar) {
            // Rows with neither code nor title, such as an unused new grid row, are skipped. If
            // only one of the two is filled, the row is still written.
            if (kod.trimmed().isEmpty() && unvan.trimmed().isEmpty())
                continue;
            m_dm.DbWrite.exec(QStringLiteral("insert into %1 (id, unvan) values (:id, :unvan)").arg(tablo),
                              {{QStringLiteral("id"), kod.trimmed()}, {QStringLiteral("unvan"), unvan}});
        }
    });
}

} // namespace talvo
