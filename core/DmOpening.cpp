// Company opening, connection refresh and the shared insert statements of the data module.
#include "core/Dm.h"
#include "core/DmOpeningSteps.h"
#include "core/DmShared.h"
#include "core/SatisVadesi.h"

#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/Settings.h"
#include "schema/SchemaUpdater.h"

namespace talvo {

// Sets up the two connections without opening them; Acilis does that later. The read-only options
// go on DbBaglanti alone, so a statement that changes data has to go through DbWrite.
TDm::TDm() : DbBaglanti(QStringLiteral("DbBaglanti")), DbWrite(QStringLiteral("DbWrite"))
{
    // reads never wait for a writer
    DbBaglanti.setTransactionOptions(TransactionOptions{.readOnly = true, .lockTimeoutSec = 0});
    TarihFormati();
}

TDm::~TDm()
{
    // The global pointer is cleared on the condition that it still points at this object. If
    // another TDm has taken its place, destroying this one leaves that pointer intact.
    if (Dm == this)
        Dm = nullptr;
}

// Opens the read connection first, then the write one, and does no cleanup itself. If the second
// open throws, the first may still be open, so the caller has to close both, as Acilis does.
void TDm::openConnections(const ConnectionParams& params)
{
    DbBaglanti.open(params);
    DbWrite.open(params);
}

// Acilis uses this in two situations: before the schema update, so that neither session connection
// is attached while scripts change tables, and after a half-finished open.
void baglantilariKapat(TDm& dm)
{
    dm.DbBaglanti.close();
    dm.DbWrite.close();
}

// Builds a fresh copy from the current paths and the installation's stored login. Acilis takes
// this copy before it puts the server name in front of DbYolu, so the database field holds the
// path as it was at that moment.
ConnectionParams TDm::connectionParams() const
{
    ConnectionParams p;
    p.database = DbYolu;
    p.server = DbServerYolu;
    p.user = InstallSettings::instance().dbUser();
    p.password = InstallSettings::instance().dbPassword();
    return p;
}

// ---- shared inserts ---------------------------------------------------------------------

TDm::SharedInsert::SharedInsert(QString table, QStringList columns, QStringList parameters)
    : params(std::move(parameters))
{
    // The loop reads params, not the constructor argument, because the argument has already been
    // moved from. The two lists must have equal length and the same order: column i takes the
    // value of parameter i. For example, columns CariNo,Tutar with the same parameter names give
    // "(CariNo,Tutar) values (:CariNo,:Tutar)".
    QStringList holders;
    for (const QString& p : params)
        holders << QLatin1Char(':') + p;
    sql = QStringLiteral("insert into %1 (%2) values (%3)").arg(table, columns.join(QLatin1Char(',')),
                                                              holders.join(QLatin1Char(',')));
}

// Hands out the prepared statement for the current transaction, ready for binding. The reference
// stays usable until a later call rebuilds the statement, so callers fetch it, bind and execute at
// once instead of keeping it.
SqlQuery& TDm::SharedInsert::get(DbConnection& conn)
{
    // A save writes in one transaction: a row written outside it could not be taken back.
    if (!conn.inTransaction())
        throw Error(QStringLiteral("Ortak kayıt komutu yalnızca bir yazma işlemi içinde çalışır."));
    // The statement is reused while both the connection generation and the active transaction are
    // the ones it was prepared under. Ten rows saved in one transaction therefore prepare once and
    // clear the binds nine times; the first row of the next transaction prepares again.
    if (!m_query || m_generation != conn.generation() || m_transaction != conn.activeTransaction()) {
        m_query.reset();
        m_query.emplace(conn, sql);
        // The two stamps are taken after the statement has been built. If preparing throws,
        // m_query is left empty and the next call tries again, whatever the stamps say.
        m_generation = conn.generation();
        m_transaction = conn.activeTransaction();
    } else {
        // Without this, a parameter the caller leaves unbound could carry the previous row's value
        // into the new one.
        m_query->clearBinds();
    }
    return *m_query;
}

namespace {

// An invalid QDate becomes a null that still carries the date type. Wrapping the invalid date
// directly would not do: in Qt 6 a QVariant holding an invalid QDate does not report itself as
// null.
QVariant dateValue(const QDate& d)
{
    return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate));
}

// Same rule as dateValue, for times. Midnight is a valid QTime and is stored as 00:00, not as
// null.
QVariant timeValue(const QTime& t)
{
    return t.isValid() ? QVariant(t) : QVariant(QMetaType(QMetaType::QTime));
}

// Gives Kur1 to Kur9, in that order. The row structures hold the same rates in KurN, counted from
// zero, so KurN[0] belongs to Kur1 and KurN[8] to Kur9.
QStringList kurNames()
{
    QStringList n;
    for (int i = 1; i <= 9; ++i)
        n << QStringLiteral("Kur%1").arg(i);
    return n;
}

// The order here is a contract with qInsCariHareketTarvenli, which lists its values by position.
// There are 31 names plus the nine rates, 40 in total. A column added or moved here must be added
// or moved there as well, because nothing checks the match by name.
const QStringList kCariHareketColumns = QStringList{
    QStringLiteral("HareketNo"), QStringLiteral("CariNo"), QStringLiteral("Tarih"), QStringLiteral("Saat"),
    QStringLiteral("Tip"), QStringLiteral("Drm"), QStringLiteral("Aciklama"), QStringLiteral("Urun"),
    QStringLiteral("BirimFiyat"), QStringLiteral("Miktar"), QStringLiteral("Vade"), QStringLiteral("Karsiliksiz"),
    QStringLiteral("ParaBirimi"), QStringLiteral("DParaBirimi"), QStringLiteral("Kur"), QStringLiteral("OriginTablo"),
    QStringLiteral("OriginID"), QStringLiteral("Borc"), QStringLiteral("Alacak"), QStringLiteral("DBORC_TL"),
    QStringLiteral("DBORC_EUR"), QStringLiteral("DBORC_USD"), QStringLiteral("DBORC_GBP"),
    QStringLiteral("DALACAK_TL"), QStringLiteral("DALACAK_EUR"), QStringLiteral("DALACAK_USD"),
    QStringLiteral("DALACAK_GBP"), QStringLiteral("SysTarih"), QStringLiteral("SysSaat"),
    QStringLiteral("SysKullanici"), QStringLiteral("flgKurFarki")} + kurNames();

// Works on its own copy and keeps positions, so the result still lines up with the original list.
// The comparison is exact, including case. It lets a column and its parameter differ in name: the
// column DBORC_TL is filled from :DBORC_YTL.
QStringList renamed(QStringList names, const QString& from, const QString& to)
{
    for (QString& n : names)
        if (n == from)
            n = to;
    return names;
}

// These 15 names pair by position with basFisValues. Both header inserts use them, so a change
// here affects both statements.
const QStringList kBasFisColumns{QStringLiteral("HareketNo"),   QStringLiteral("Tarih"),        QStringLiteral("Saat"),
                                 QStringLiteral("Drm"),         QStringLiteral("OriginTablo"),  QStringLiteral("OriginTip"),
                                 QStringLiteral("OriginID"),    QStringLiteral("TTM"),          QStringLiteral("GunlukFisNo"),
                                 QStringLiteral("SysTarih"),    QStringLiteral("SysSaat"),      QStringLiteral("SysKullanici"),
                                 QStringLiteral("KurUsd"),      QStringLiteral("KurEUR"),       QStringLiteral("KurGBP")};

// These 20 names pair by position with the value list in qInsDetFis. The TL and unit price
// parameters get other spellings when Acilis builds the statement, but their positions stay the
// same.
const QStringList kDetFisColumns{
    QStringLiteral("HareketNo"),      QStringLiteral("SiraNo"),         QStringLiteral("HesapNo"),
    QStringLiteral("BorcTutar"),      QStringLiteral("AlacakTutar"),    QStringLiteral("Aciklama"),
    QStringLiteral("miktar"),         QStringLiteral("birimfiyat"),     QStringLiteral("BorcTutarTL"),
    QStringLiteral("AlacakTutarTL"),  QStringLiteral("BorcTutarUSD"),   QStringLiteral("AlacakTutarUSD"),
    QStringLiteral("BorcTutarEUR"),   QStringLiteral("AlacakTutarEUR"), QStringLiteral("BorcTutarGBP"),
    QStringLiteral("AlacakTutarGBP"), QStringLiteral("ParaBirimi"),     QStringLiteral("FlgKurFarki"),
    QStringLiteral("DParaBirimi"),    QStringLiteral("Masraf")};

} // namespace

// Needs a finished Acilis, which creates m_insCariHareket, and an open transaction on DbWrite, or
// get() throws. The rate values are read as KurN[0] to KurN[8], so the row must provide nine of
// them.
void TDm::qInsCariHareketTarvenli(const CariHareketRow& r)
{
    SqlQuery& q = m_insCariHareket->get(DbWrite);
    const QVariantList v{r.HareketNo,   r.CariNo,      dateValue(r.Tarih), timeValue(r.Saat), r.Tip,
                         r.Drm,         r.Aciklama,    r.Urun,             r.BirimFiyat,      r.Miktar,
                         dateValue(r.Vade), r.Karsiliksiz, r.ParaBirimi,   r.DParaBirimi,     r.Kur,
                         r.OriginTablo, r.OriginID,    r.Borc,             r.Alacak,          r.DBORC_YTL,
                         r.DBORC_EUR,   r.DBORC_USD,   r.DBORC_GBP,        r.DALACAK_YTL,     r.DALACAK_EUR,
                         r.DALACAK_USD, r.DALACAK_GBP, dateValue(r.SysTarih), timeValue(r.SysSaat),
                         r.SysKullanici, r.flgKurFarki, r.KurN[0], r.KurN[1], r.KurN[2], r.KurN[3], r.KurN[4],
                         r.KurN[5], r.KurN[6], r.KurN[7], r.KurN[8]};
    // Binding goes by position: value i is bound under name i. The loop is bounded by the values,
    // so one value too many would read past the end of params, and one too few would leave a
    // placeholder unbound.
    for (int i = 0; i < v.size(); ++i)
        q.bind(m_insCariHareket->params[i], v[i]);
    q.exec();
}

// Ties a debit movement to a credit movement with the amount they share. The same six names serve
// as columns and parameters, in the order of the detCari list in Acilis.
void TDm::qInsDetCariHareket(const DetCariHareketRow& r)
{
    SqlQuery& q = m_insDetCariHareket->get(DbWrite);
    const QVariantList v{r.CariNo, r.Karsiliksiz, r.ParaBirimi, r.BorcHareketNo, r.AlacakHareketNo, r.Tutar};
    for (int i = 0; i < v.size(); ++i)
        q.bind(m_insDetCariHareket->params[i], v[i]);
    q.exec();
}

namespace {

// Shared by the two header inserts so that their first 15 values cannot drift apart. The order
// must follow kBasFisColumns.
QVariantList basFisValues(const TDm::BasFisRow& r)
{
    return {r.HareketNo,      dateValue(r.Tarih), timeValue(r.Saat),     r.Drm,         r.OriginTablo,
            r.OriginTip,      r.OriginID,         r.TTM,                 r.GunlukFisNo, dateValue(r.SysTarih),
            timeValue(r.SysSaat), r.SysKullanici, r.KurUsd,              r.KurEUR,      r.KurGBP};
}

} // namespace

// Writes the header row together with its nine rates. The first 15 values fill positions 0 to 14
// and the rates follow, so KurN[0] lands at position 15, which is Kur1 in the parameter list.
void TDm::qinsBasFisTarvenli(const BasFisRow& r)
{
    SqlQuery& q = m_insBasFisKur->get(DbWrite);
    QVariantList v = basFisValues(r);
    for (double k : r.KurN)
        v << k;
    for (int i = 0; i < v.size(); ++i)
        q.bind(m_insBasFisKur->params[i], v[i]);
    q.exec();
}

// Writes to the same table as qinsBasFisTarvenli but does not name Kur1 to Kur9, so the database
// gives those columns their default, or null where there is none. The row's KurN is ignored here.
void TDm::qInsBasFis(const BasFisRow& r)
{
    SqlQuery& q = m_insBasFis->get(DbWrite);
    const QVariantList v = basFisValues(r);
    for (int i = 0; i < v.size(); ++i)
        q.bind(m_insBasFis->params[i], v[i]);
    q.exec();
}

void TDm::qInsDetFis(const DetFisRow& r)
{
    SqlQuery& q = m_insDetFis->get(DbWrite);
    const QVariantList v{r.HareketNo,      r.SiraNo,         r.HesapNo,        r.BorcTutar,      r.AlacakTutar,
                         r.Aciklama,       r.miktar,         r.birimFiyat,     r.BorcTutarYTL,   r.AlacakTutarYTL,
                         r.BorcTutarUSD,   r.AlacakTutarUSD, r.BorcTutarEUR,   r.AlacakTutarEUR, r.BorcTutarGBP,
                         r.AlacakTutarGBP, r.ParaBirimi,     r.FlgKurFarki,    r.DParaBirimi,    r.Masraf};
    for (int i = 0; i < v.size(); ++i)
        q.bind(m_insDetFis->params[i], v[i]);
    q.exec();
}

// ---- company opening --------------------------------------------------------------------

namespace {

enum class Kind { Text, Int, Real };

// Ties a key in a settings table to the variable that receives it. The pointer is untyped, so the
// compiler cannot check it: Text must point to a QString, Int to an int and Real to a double. A
// wrong pairing would overwrite memory of another type.
struct Pref {
    const char* key;
    Kind kind;
    void* field;
};

// The four texts are filled in by one arg() call, so a stored value that itself contains something
// like %1 is shown as it is and not replaced again. Kind::Int reports an invalid whole number, the
// other kinds an invalid number.
[[noreturn]] void badPreference(const QString& table, const QString& key, const QString& value, Kind kind)
{
    throw ConvertError(QStringLiteral("%1 tablosundaki %2 tercihi okunamadı: '%3' geçerli bir %4 değil.")
                           .arg(table, key, value,
                                kind == Kind::Int ? QStringLiteral("tam sayı") : QStringLiteral("sayı")));
}

// Null is turned into empty text before conversion. The field is assigned after the conversion has
// succeeded, so a bad value leaves it as it was. The converter's own error is replaced by one that
// names the table and key, which tells the user which row to correct.
void store(const Pref& p, const QVariant& raw, const QString& table)
{
    const QString value = raw.isNull() ? QString() : raw.toString();
    try {
        switch (p.kind) {
        case Kind::Text: *static_cast<QString*>(p.field) = value; break;
        case Kind::Int: *static_cast<int*>(p.field) = fmt::strToInt(value); break;
        case Kind::Real: *static_cast<double*>(p.field) = fmt::readStoredNumber(value); break;
        }
    } catch (const ConvertError&) {
        badPreference(table, QString::fromLatin1(p.key), value, p.kind);
    }
}

// Reads key after key with one statement; a missing row reads as empty text.
void readPreferences(DbConnection& db, const QString& sql, const QString& table, const std::vector<Pref>& prefs)
{
    SqlQuery q = db.query(sql);
    for (const Pref& p : prefs) {
        q.clearBinds();
        // The same prepared statement runs once per key, and the first row found is taken. That
        // differs from the company and performance queries further down, where the last row
        // counts.
        q.bind(QStringLiteral("nitelik"), QString::fromLatin1(p.key)).exec();
        QVariant v;
        if (q.next())
            v = q.value(0);
        store(p, v, table);
    }
}

} // namespace

// Empties the existing lists so that opening a second company does not add to the entries of the
// first. A new cached list has to be added here too. The currency lists are among them, which is
// why Acilis calls this before it fills those.
void TDm::createLists()
{
    for (QStringList* l :
         {&SLDepoList_KartNo, &SLDepoList_Unvan, &SLCariList_KartNo, &SLCariList_Unvan, &SLCariList_VergiNo,
          &SLCariList_SadakatKartNo, &SLCariList_DefaultPB, &SLCariList_OnMhsHesapNo, &SLCariList_CariLimit,
          &SLCariList_KarsiliksizLimit, &SLCariList_CekLimit, &SLCariList_SiparisLimit, &SLCariList_ToplamLimit,
          &SLCinsList_Kod, &SLCinsList_Unvan, &SLCinsList_FlgAlinabilir, &SLCinsList_FlgSatilabilir,
          &SLCinsList_FlgUretilebilir, &SLStokKodList_KartNo, &SLStokKodList_Unvan, &SLStokKodList_SeriAdet,
          &SLStokKodList_Resim, &SLModelList_KartNo, &SLModelList_Unvan, &SLModelList_Resim, &SLBankaList_BankaNo,
          &SLBankalist_Unvan, &SLfasoncuList_FasoncuNo, &SLFasonculist_Unvan, &SLIstasyonList_Unvan,
          &SLIstasyonList_KartNo, &SLSiparisList_Unvan, &SLSiparisList_KartNo, &SLUEList_KartNo, &SLUEList_Unvan,
          &SLNumuneList_KartNo, &SLNumuneList_Unvan, &SLNumuneList_Resim, &SLUrunList_Model, &SLUrunList_BF,
          &SLUrunList_BCode, &SLHesapno_HesapNo, &SLHesapno_Unvan, &SLTumHesap_HesapNo, &SLTumHesap_Unvan,
          &SLYetki_FormKod, &SLYetki_Yetki, &SLYetki_Ekleme, &SLYetki_Silme, &SLYetki_Duzeltme, &SLDepoKartYetki,
          &SLKasaKartYetki, &SLBankaKartYetki, &SLCekKartYetki, &SLMusteriKartYetki, &SLSaticiKartYetki,
          &SLKebirKartYetki, &SLFiyatListesiYetki, &SLPosCihaziYetki, &SLKurList_TarihPB, &SLKurList_Deger,
          &SLModelMaliyetList_kod, &SLModelMaliyetList_Deger, &SLBCariNo, &SLParaBirimleri, &glbSLSabitKur})
        l->clear();
}

// Brings the company database up to date, connects to it and loads the settings the rest of the
// program reads from this object. With no path chosen it returns before touching anything, so an
// open company stays open. Connection and update errors are shown to the user and then raised as
// Abort.
void TDm::Acilis()
{
    if (DbYolu.isEmpty())
        return;
    m_acik = false;

    // 0. the period brought up to date before anything reads it, on an attachment of its
    // own (no statement of the session is prepared on tables a script may change)
    const ConnectionParams params = connectionParams();
    baglantilariKapat(*this);
    try {
        // The object lives inside the outer try block, so it is destroyed before the session
        // connections are opened below. The inner try gives a failed open its own message,
        // separate from a failed update.
        DbConnection guncelleme(QStringLiteral("SemaGuncelleme"));
        try {
            guncelleme.open(params);
        } catch (const DbError&) {
            Dialogs::showMessage(QStringLiteral("RO açılırken problem"));
            throw Abort();
        }
        SchemaUpdater::update(guncelleme, SchemaKind::Company);
    } catch (const DbError& e) {
        Dialogs::showMessage(QStringLiteral("Dönem veritabanı güncellenemedi; giriş yapılamaz.\n") + e.message());
        throw Abort();
    }

    // 1. connections
    try {
        openConnections(params);
    } catch (const DbError&) {
        baglantilariKapat(*this);
        Dialogs::showMessage(QStringLiteral("RO açılırken problem"));
        throw Abort();
    }
    // For a remote database the path takes the host:path form, so server "srv" and path "/d/x.fdb"
    // give "srv:/d/x.fdb". This comes after the open because params already carries server and
    // path separately.
    if (params.remote())
        DbYolu = DbServerYolu + QLatin1Char(':') + DbYolu;

    // The order of the steps matters. The system parameters come first because COMPANY_CODE fills
    // glbFirmaKodu, which the company query in step 4 uses as its key, and the lists are emptied
    // in step 7 before step 11 appends to two of them.
    acilisAdimlari(*this, m_acik, [&] {
        // 2. system parameters
        const std::vector<Pref> sispar{
            {"COUNTRY_CODE", Kind::Text, &glbUlkeKodu},
            {"COMPANY_CODE", Kind::Text, &glbFirmaKodu},
            {"BARCODE_TYPE", Kind::Text, &glbBarkodTipi},
            {"DEFAULTKUR", Kind::Text, &DefaultKur},
            {"DEFAULTSATISKDVORAN", Kind::Real, &DefaultKdvOran},
            {"DEFAULTALISKDVORAN", Kind::Real, &DefaultAlisKdvOran},
            {"FinansKurTipi", Kind::Int, &FinansKurTipi},
            {"ESKITARIHEKAYIT", Kind::Int, &EskiTariheKayit},
            {"SIRALIMODELKOD", Kind::Int, &SiraliModelKod},
            {"FATURACINSI", Kind::Int, &FaturaCinsi},
            {"KUMASMALIYET", Kind::Int, &KumasMaliyet},
            {"FLGCEKSADECEMUSTERIDENALINSIN", Kind::Int, &FLGCEKSADECEMUSTERIDENALINSIN},
            {"FLGCEKSADECESATICIYAVERILSIN", Kind::Int, &FLGCEKSADECESATICIYAVERILSIN},
            {"FLGSENETSADECEMUSTERIDENALINSIN", Kind::Int, &FLGSENETSADECEMUSTERIDENALINSIN},
            {"FLGSENETSADECESATICIYAVERILSIN", Kind::Int, &FLGSENETSADECESATICIYAVERILSIN},
            {"FLGFTRSADECEMUSTERIYEVERILSIN", Kind::Int, &FLGFTRSADECEMUSTERIYEVERILSIN},
            {"FLGFTRSADECESATICIDANALINSIN", Kind::Int, &FLGFTRSADECESATICIDANALINSIN},
            {"FATURATARIH", Kind::Int, &FaturaTarih},
            {"DEPOMEVCUT", Kind::Int, &DepoMevcut},
            {"SATISBIRIMFIYAT", Kind::Int, &SatisBirimFiyat},
            {"ESKIYENIBAKIYE", Kind::Int, &EskiYeniBakiye},
            {"ONMHSETKILENMESIN", Kind::Int, &OnMhsEtkilenmesin},
            {"NAKILONAY", Kind::Int, &NakilOnay},
            {"EANSONBARKOD", Kind::Int, &EanSonBarkod},
            {"SATISLISTEFIYAT", Kind::Int, &SatisListeFiyat},
            {"CARIEKSTREDEVIR", Kind::Int, &CariEkstreDevir},
            {"FISCARIHESAP", Kind::Int, &FisCariHesap},
            {"SATISSERI", Kind::Int, &SatisSeri},
            {"FINANSDRM", Kind::Int, &FinansDrm},
            {"VARSAYILANTEVKIFAT", Kind::Text, &varsayilantevkifat},
            {"KRITIKUYARIYUZDESI", Kind::Text, &VarsayilanUyariYuzdesi},
            {"KRITIKYUZDE", Kind::Text, &VarsayilanKritikYuzde},
            {"MTSEC", Kind::Int, &MtSec},
            {"KURYOLU", Kind::Text, &glbKurYolu},
            {"EFATURAGORUNTULEME", Kind::Text, &glbEFaturaGoruntuleme},
            {"KURSIRKET", Kind::Text, &glbKurSirket},
            {"KURSAAT", Kind::Text, &glbKurSaat},
            {"KAREKODDEGER", Kind::Text, &glbKareKodDeger},
            {"KAREKODSECENEK", Kind::Text, &glbKareKodSecenek},
            {"MODELASORTI", Kind::Int, &ModelAsorti},
        };
        readPreferences(DbBaglanti, QStringLiteral("Select veri From sispar2 where nitelik = :nitelik"),
                        QStringLiteral("sispar2"), sispar);

        // 3. stock preferences
        const std::vector<Pref> stok{
            {"FLGALISSIPARIS", Kind::Int, &FLGALISSIPARIS},
            {"FLGOZELICMAL", Kind::Int, &FLGOZELICMAL},
            {"FLGSATISSIPARIS", Kind::Int, &FLGSATISSIPARIS},
            {"FLGSTOKEKSIGENEL", Kind::Int, &FLGSTOKEKSIGENEL},
            {"FLGPARTIEKSIGENEL", Kind::Int, &FLGPARTIEKSIGENEL},
            {"FLGBARKODEKSIGENEL", Kind::Int, &FLGBARKODEKSIGENEL},
            {"FLGSTOKEKSIDEPO", Kind::Int, &FLGSTOKEKSIDEPO},
            {"FLGPARTIEKSIDEPO", Kind::Int, &FLGPARTIEKSIDEPO},
            {"FLGBARKODEKSIDEPO", Kind::Int, &FLGBARKODEKSIDEPO},
            {"SKMKKodStil", Kind::Text, &SKMKKodStil},
            {"MetaKartKurTipi", Kind::Int, &MetaKartKurTipi},
            {"MetaHareketRaporKurTipi", Kind::Int, &MetaHareketRaporKurTipi},
            {"FLGENTEGREGUN", Kind::Int, &FlgEntegreGun},
            {"FLGURETIMSARF", Kind::Int, &FLGURETIMSARF},
        };
        readPreferences(DbBaglanti, QStringLiteral("select veri from sss_pr_tercihler where nitelik=:nitelik"),
                        QStringLiteral("sss_pr_tercihler"), stok);
        {
            // This setting combines a method and a number of days, so it is read as text and then
            // split. Empty days count as 0 without going through the converter. Days that are not
            // a whole number raise the same error as other settings, before DEFAULTSATISVADESI is
            // changed.
            QString vade;
            const std::vector<Pref> vadePref{{"DEFAULTSATISVADESI", Kind::Text, &vade}};
            readPreferences(DbBaglanti, QStringLiteral("select veri from sss_pr_tercihler where nitelik=:nitelik"),
                            QStringLiteral("sss_pr_tercihler"), vadePref);
            const SatisVadesi v = satisVadesiCoz(vade.trimmed());
            DEFAULTSATISUSULU = v.usul;
            int gun = 0;
            if (!v.gun.trimmed().isEmpty())
                store(Pref{"DEFAULTSATISVADESI", Kind::Int, &gun}, v.gun, QStringLiteral("sss_pr_tercihler"));
            DEFAULTSATISVADESI = gun;
        }

        // 4. company identity: the last matching row counts
        {
            SqlQuery q = DbBaglanti.query(QStringLiteral("Select * from firma where firmakodu=:firmakodu"));
            q.bind(QStringLiteral("firmakodu"), glbFirmaKodu).exec();
            // Fields and columns pair by index, 18 of each, so an entry must be added to both
            // arrays at the same place. If no company row matches, the loop does not run and the
            // fields keep their earlier values.
            QString* const fields[] = {&glbFirmaadi,        &glbFirmaunvan,     &glbFirmaunvan2,   &glbFirmadonem,
                                       &glbFirmaadres1,     &glbFirmaadres2,    &glbFirmasemt,     &glbFirmail,
                                       &glbFirmaulke,       &glbFirmatelno,     &glbFirmafaxno,    &glbFirmaemail,
                                       &glbFirmaweb,        &glbFirmavergino,   &glbFirmavergidairesi,
                                       &glbFirmaefaturaid,  &glbFirmaefaturaresim, &glbFirmaefaturaimg};
            static const char* const columns[] = {
                "firmaadi",    "firmaunvan",   "firmaunvan2", "firmadonem",   "firmaadres1",    "firmaadres2",
                "firmasemt",   "firmail",      "firmaulke",   "firmatelno",   "firmafaxno",     "firmaemail",
                "firmaweb",    "firmavergino", "firmavergidairesi", "firmaefaturaid", "firmaefaturaresim",
                "firmaefaturaimg"};
            while (q.next())
                for (size_t i = 0; i < std::size(columns); ++i)
                    *fields[i] = q.str(QString::fromLatin1(columns[i]));
        }

        // 5. model performance limits: the last matching row counts, none gives 0
        {
            // Both baslik and nitelik are needed to find a row: the text "KARLILIK LIMITI (ORAN)"
            // occurs under three headings, each with its own target.
            struct Limit {
                const char* baslik;
                const char* nitelik;
                double* field;
            };
            const Limit limits[] = {
                {"BASARILI", "KARLILIK LIMITI (ORAN)", &BasariliKarli},
                {"BASARILI", "HIZLILIK SURESI (GUN)", &BasariliHizli},
                {"BASARILI", "SATIS LIMITI (RPT)", &BasariliSatis},
                {"STANDART", "KARLILIK LIMITI (ORAN)", &StandartKarli},
                {"BASARISIZ", "KARLILIK LIMITI (ORAN)", &BasarisizKarli},
                {"BASARISIZ", "SATIS LIMITI (ORAN)", &BasarisizSatis},
            };
            SqlQuery q = DbBaglanti.query(
                QStringLiteral("select veri from model_performans where baslik=:baslik and nitelik=:nitelik"));
            for (const Limit& l : limits) {
                q.clearBinds();
                q.bind(QStringLiteral("baslik"), QString::fromLatin1(l.baslik))
                    .bind(QStringLiteral("nitelik"), QString::fromLatin1(l.nitelik))
                    .exec();
                // Declared inside the loop so that a limit without a row cannot take over the
                // value of the one before it. Empty text then becomes 0 directly and does not
                // reach store().
                QString value;
                while (q.next())
                    value = q.value(0).toString();
                const Pref p{l.nitelik, Kind::Real, l.field};
                if (value.isEmpty())
                    *l.field = 0;
                else
                    store(p, value, QStringLiteral("model_performans"));
            }
        }

        // 6. today's rates
        GunlukKurlar();

        // 7. lists, empty
        createLists();

        // 8. ledger root accounts
        const std::vector<Pref> roots{
            {"ALIS", Kind::Text, &Alis},
            {"ALIS IADE", Kind::Text, &AlisIade},
            {"ALIS ISKONTO", Kind::Text, &AlisIskonto},
            {"ALIS KDV", Kind::Text, &AlisKdv},
            {"BANKA", Kind::Text, &Banka},
            {"CEK DUZ PORTFOY", Kind::Text, &CekDuzPortfoy},
            {"CEK CIRO", Kind::Text, &CekCiro},
            {"CEK KARSILIKSIZ", Kind::Text, &CekKarsiliksiz},
            {"CEK KAYNAK", Kind::Text, &CekKaynak},
            {"CEK TEMINAT", Kind::Text, &CekTeminat},
            {"DEMIRBASLAR", Kind::Text, &Demirbaslar},
            {"GENEL KAYNAK", Kind::Text, &GenelKaynak},
            {"KASA", Kind::Text, &Kasa},
            {"KK PORTFOY", Kind::Text, &KKPortfoy},
            {"ORTAKLAR", Kind::Text, &Ortaklar},
            {"PERSONELODEME", Kind::Text, &PersonelOdeme},
            {"SATIS", Kind::Text, &Satis},
            {"SATIS IADE", Kind::Text, &satisIade},
            {"SATIS ISKONTO", Kind::Text, &SatisIskonto},
            {"SATIS KDV", Kind::Text, &SatisKdv},
            {"SENET DUZ PORTFOY", Kind::Text, &SenetDuzPortfoy},
            {"SENET KARSILIKSIZ", Kind::Text, &SenetKarsiliksiz},
            {"SENET KAYNAK", Kind::Text, &SenetKaynak},
            {"SENET TEMINAT", Kind::Text, &SenetTeminat},
            {"KREDILER", Kind::Text, &krediler},
            {"TRANSFER", Kind::Text, &transferler},
        };
        readPreferences(DbBaglanti, QStringLiteral("select veri from OM_PR_ROOTER where nitelik = :nitelik"),
                        QStringLiteral("om_pr_rooter"), roots);

        // 9. shared inserts, bound to this opening's write connection
        const QStringList cariParams =
            renamed(renamed(kCariHareketColumns, QStringLiteral("DBORC_TL"), QStringLiteral("DBORC_YTL")),
                    QStringLiteral("DALACAK_TL"), QStringLiteral("DALACAK_YTL"));
        // Creating the object just builds the SQL text; the statement is prepared at the first
        // get() inside a transaction. Replacing the pointer also discards the statement object of
        // an earlier opening.
        m_insCariHareket =
            std::make_unique<SharedInsert>(QStringLiteral("om_hr_carihareket"), kCariHareketColumns, cariParams);
        const QStringList detCari{QStringLiteral("CariNo"),        QStringLiteral("Karsiliksiz"),
                                  QStringLiteral("ParaBirimi"),    QStringLiteral("BorcHareketNo"),
                                  QStringLiteral("AlacakHareketNo"), QStringLiteral("Tutar")};
        m_insDetCariHareket =
            std::make_unique<SharedInsert>(QStringLiteral("om_hr_detcarihareket"), detCari, detCari);
        // Two statements serve the same table: this one has 24 columns including the nine rates,
        // the next one has the 15 basic columns.
        m_insBasFisKur = std::make_unique<SharedInsert>(QStringLiteral("om_hr_basfis"), kBasFisColumns + kurNames(),
                                                        kBasFisColumns + kurNames());
        m_insBasFis = std::make_unique<SharedInsert>(QStringLiteral("om_hr_basfis"), kBasFisColumns, kBasFisColumns);
        QStringList detFisParams = renamed(kDetFisColumns, QStringLiteral("birimfiyat"), QStringLiteral("birimFiyat"));
        detFisParams = renamed(detFisParams, QStringLiteral("BorcTutarTL"), QStringLiteral("BorcTutarYTL"));
        detFisParams = renamed(detFisParams, QStringLiteral("AlacakTutarTL"), QStringLiteral("AlacakTutarYTL"));
        m_insDetFis = std::make_unique<SharedInsert>(QStringLiteral("om_hr_detfis"), kDetFisColumns, detFisParams);

        // 10. number symbols: the program's own formats hold on every workstation
        PCOndalikSimgesi = QString(fmt::kDecimalSep);
        PCBasamakAyraci = QString(fmt::kThousandSep);

        // 11. currencies
        {
            SqlQuery q = DbBaglanti.query(QStringLiteral("Select SabitDeger From ParaBirimleri Where ParaBirimi=:PB"));
            // These three rates also get variables of their own for direct use. A currency with no
            // row gives 0, so a rate from a previously opened company does not remain.
            const std::pair<const char*, double*> fixed[] = {
                {"USD", &SabitKurUsd}, {"EUR", &SabitKurEur}, {"GBP", &SabitKurGbp}};
            for (const auto& [code, field] : fixed) {
                q.clearBinds();
                q.bind(QStringLiteral("PB"), QString::fromLatin1(code)).exec();
                *field = q.next() ? q.value(0).toDouble() : 0.0;
            }
            SqlQuery all = DbBaglanti.query(QStringLiteral("Select * From ParaBirimleri Order by SiraNo"));
            all.exec();
            // Both lists grow in the same pass, so entry i of glbSLSabitKur is the fixed rate of
            // currency i in SLParaBirimleri. Adding to or sorting one without the other would
            // break that link.
            while (all.next()) {
                SLParaBirimleri << all.str(QStringLiteral("ParaBirimi")).trimmed();
                glbSLSabitKur << fmt::floatToStr(all.value(QStringLiteral("SabitDeger")).toDouble());
            }
        }
        // Runs after the settings are loaded, so this text, and not the DEFAULTKUR value read in
        // step 2, is in effect once the opening is done.
        DefaultKur = QStringLiteral("SatisKur");
    });
}

// Loads the buying and selling rates for the date GetSqlDate gives. A currency without a row for
// that date gets 0 in both fields, so an older rate is not carried over; code that divides by a
// rate has to expect zero.
void TDm::GunlukKurlar()
{
    SqlQuery q = DbBaglanti.query(
        QStringLiteral("Select AlisKur,SatisKur From Kurlar Where Tarih=:Tarih and ParaBirimi=:ParaBirimi"));
    const std::tuple<const char*, double*, double*> rates[] = {{"USD", &KurAlisUsd, &KurSatisUsd},
                                                               {"EUR", &KurAlisEur, &KurSatisEur},
                                                               {"GBP", &KurAlisGbp, &KurSatisGbp}};
    for (const auto& [code, alis, satis] : rates) {
        q.clearBinds();
        q.bind(QStringLiteral("Tarih"), GetSqlDate()).bind(QStringLiteral("ParaBirimi"), QString::fromLatin1(code));
        q.exec();
        if (q.next()) {
            *alis = q.value(0).toDouble();
            *satis = q.value(1).toDouble();
        } else {
            *alis = 0;
            *satis = 0;
        }
    }
}

void TDm::ReConn_to_DB()
{
    ReConn_to_DB(QStringLiteral("RO Açılırken Problem"), QStringLiteral("Writable Açılırken Problem"));
}

// Reopens the read connection, then the write one, with a separate message for each. If the first
// fails, Abort leaves before the write connection is touched. The shared insert objects are kept,
// and get() compares the connection generation before it reuses a statement.
void TDm::ReConn_to_DB(const QString& roHatasi, const QString& yazmaHatasi)
{
    try {
        DbBaglanti.reopen();
    } catch (const DbError&) {
        Dialogs::showMessage(roHatasi);
        throw Abort();
    }
    try {
        DbWrite.reopen();
    } catch (const DbError&) {
        Dialogs::showMessage(yazmaHatasi);
        throw Abort();
    }
}

// Rows written through the shared inserts but not yet committed are lost with the rollback. A save
// that continues after this must begin a new transaction first, because get() refuses to work
// without one.
void TDm::pDeadLock()
{
    // Meant to drop whatever the write attachment still holds. Firebird 3 ignores a delete of
    // the connection's own MON$ATTACHMENTS row, and that statement cost up to a second a save
    // (a monitoring snapshot of every attachment), so only what it could free is let go here:
    // a transaction left open. The next ReConn_to_DB gives fresh connections either way.
    DbWrite.rollback();
}

void TDm::Yol()
{
    ExeYolu = Paths::exeFolder();
    VeriYolu = Paths::dataFolder();
}

// Returns the login name of the current user, not the name of the machine. USERNAME is the
// variable Windows sets and USER the usual one on Unix systems; if neither is set, the result is
// empty.
QString TDm::GetPcName()
{
    QString name = qEnvironmentVariable("USERNAME");
    if (name.isEmpty())
        name = qEnvironmentVariable("USER");
    return name;
}

} // namespace talvo
