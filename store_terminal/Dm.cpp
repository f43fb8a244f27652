/*
 * Opens the terminal on a chosen period and keeps the shared core loaded with what that period
 * says. DataModuleCreate fixes the program folder and then Baslat alternates between the
 * connection form and Ac until a period opens or the user leaves. Ac fills the preferences through
 * two tables that pair a stored name with the field it lands in, then reads the company, the rates
 * and finally empties the lookup lists. The remaining methods pass work to the core, adding a
 * transaction check, a default or a rewritten condition. Counter calls need an open write
 * transaction, while the stock check and the reconnection refuse one.
 */
#include "store_terminal/Dm.h"

#include "core/DmOpeningSteps.h"
#include "core/SqlText.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/Settings.h"
#include "store_terminal/Baglanti.h"

#include <QRegularExpression>

namespace kaspo {

// Set from outside this module; the destructor clears it when it still points to the instance
// being destroyed.
TDm* Dm = nullptr;

namespace {

// Says both how the stored text is parsed and which C++ type receives it. TamReel is parsed as a
// whole number but stored in a double.
enum class Tur { Metin, Tam, TamReel, Ondalik };

// One preference row. The compiler cannot check that the kind fits the field, because the field is
// handed over as an untyped pointer: Tam must name an int, Metin a QString, TamReel and Ondalik a
// double, or the write in tercihleriOku corrupts memory.
struct Tercih {
    const char* nitelik;
    Tur tur;
    // A captureless lambda taking the module, so the tables can be constant and still reach the
    // fields of whichever instance is being loaded.
    void* (*alan)(TDm&);
};

// The system preferences in the order they are read.
const Tercih kSispar2[] = {
    {"COMPANY_CODE", Tur::Metin, [](TDm& d) -> void* { return &d.glbFirmaKodu; }},
    {"BARCODE_TYPE", Tur::Metin, [](TDm& d) -> void* { return &d.glbBarkodTipi; }},
    {"VARSAYILANMUSTERI", Tur::Metin, [](TDm& d) -> void* { return &d.varsayilanmusteri; }},
    {"VARSAYILANPB", Tur::Tam, [](TDm& d) -> void* { return &d.varsayilanpb; }},
    {"SERIADET", Tur::TamReel, [](TDm& d) -> void* { return &d.SeriAdet; }},
    {"VARSAYILANULKE", Tur::Metin, [](TDm& d) -> void* { return &d.varsayilanulke; }},
    {"DEPOMEVCUT", Tur::Tam, [](TDm& d) -> void* { return &d.DepoMevcutBilgisi; }},
    {"SATISBIRIMFIYAT", Tur::Tam, [](TDm& d) -> void* { return &d.SatisBirimFiyat; }},
    {"ESKIYENIBAKIYE", Tur::Tam, [](TDm& d) -> void* { return &d.EskiYeniBakiye; }},
    {"NAKILONAY", Tur::Tam, [](TDm& d) -> void* { return &d.NakilOnay; }},
    {"DEFAULTSATISKDVORAN", Tur::Ondalik, [](TDm& d) -> void* { return &d.DefaultKdvOran; }},
    {"SATISLISTEFIYAT", Tur::Tam, [](TDm& d) -> void* { return &d.SatisListeFiyat; }},
    {"SATISSERI", Tur::Tam, [](TDm& d) -> void* { return &d.SatisSeri; }},
    {"MTSEC", Tur::Tam, [](TDm& d) -> void* { return &d.MtSec; }},
};

// The stock preferences, all whole numbers, in the order they are read.
const Tercih kStokTercihleri[] = {
    {"FLGSTOKEKSIGENEL", Tur::Tam, [](TDm& d) -> void* { return &d.FLGSTOKEKSIGENEL; }},
    {"FLGPARTIEKSIGENEL", Tur::Tam, [](TDm& d) -> void* { return &d.FLGPARTIEKSIGENEL; }},
    {"FLGBARKODEKSIGENEL", Tur::Tam, [](TDm& d) -> void* { return &d.FLGBARKODEKSIGENEL; }},
    {"FLGSTOKEKSIDEPO", Tur::Tam, [](TDm& d) -> void* { return &d.FLGSTOKEKSIDEPO; }},
    {"FLGPARTIEKSIDEPO", Tur::Tam, [](TDm& d) -> void* { return &d.FLGPARTIEKSIDEPO; }},
    {"FLGBARKODEKSIDEPO", Tur::Tam, [](TDm& d) -> void* { return &d.FLGBARKODEKSIDEPO; }},
    {"FLGENTEGREGUN", Tur::Tam, [](TDm& d) -> void* { return &d.FlgEntegreGun; }},
};

// A number the installation typed by hand: a missing row, an empty value or one that is
// not a number reads 0, so the start-up always finishes.
int tamSayi(const QString& v)
{
    try {
        return talvo::fmt::strToInt(v);
    } catch (const talvo::ConvertError&) {
        return 0;
    }
}

// The fractional counterpart of tamSayi, with the same fallback to 0, but read in the stored
// number format rather than as a whole number.
double ondalik(const QString& v)
{
    try {
        return talvo::fmt::readStoredNumber(v);
    } catch (const talvo::ConvertError&) {
        return 0;
    }
}

// N is deduced from the table, so a preference is added by adding a row and no count has to be
// kept in step.
template <std::size_t N>
void tercihleriOku(TDm& dm, const QString& sql, const Tercih (&tablo)[N])
{
    // One query object serves the whole table; just the bound name changes between runs, which is
    // why the binds are cleared at the start of each turn.
    talvo::SqlQuery q = dm.DbBaglanti.query(sql);
    for (const Tercih& t : tablo) {
        q.clearBinds();
        q.bind(QStringLiteral("nitelik"), QString::fromLatin1(t.nitelik)).exec();
        // A missing row becomes an empty text, which a Metin field takes as it is and the numeric
        // kinds turn into 0. A value from an earlier period is therefore overwritten and cannot
        // survive a second Ac.
        const QString v = q.next() ? q.value(0).toString() : QString();
        void* alan = t.alan(dm);
        switch (t.tur) {
        case Tur::Metin: *static_cast<QString*>(alan) = v; break;
        case Tur::Tam: *static_cast<int*>(alan) = tamSayi(v); break;
        case Tur::TamReel: *static_cast<double*>(alan) = tamSayi(v); break;
        case Tur::Ondalik: *static_cast<double*>(alan) = ondalik(v); break;
        }
    }
}

} // namespace

// Sets the terminal's policy on the core before anything is opened; no database is touched here.
TDm::TDm()
{
    // rights come only from the rights tables: no user name holds any of its own
    m_kor.YoneticiAyricaligi = false;
    m_kor.PosCihaziKartNoIle = true;
    m_kor.izgaraDeposu = {QStringLiteral("GridTerminal"), false, true};
    // ExeYolu is read when the form is shown, not when this is assigned, so the folder that Yol()
    // sets later is the one used. The function can be replaced before the start-up runs.
    baglantiFormu = [this] { return TFBaglanti::sor(ExeYolu); };
}

TDm::~TDm()
{
    // A second instance, such as one made by a test, must not clear the pointer to the running
    // one.
    if (Dm == this)
        Dm = nullptr;
}

void TDm::Yol()
{
    m_kor.Yol();
}

bool TDm::DataModuleCreate()
{
    // Has to come first, since the default connection form is given ExeYolu.
    Yol();
    return Baslat();
}

// Each failed attempt reports its error and goes back to the form, so the loop ends on an opened
// period or on an empty answer from the form.
bool TDm::Baslat()
{
    for (;;) {
        const std::optional<BaglantiSecimi> secim = baglantiFormu();
        if (!secim)
            return false;
        Sunucu = secim->Sunucu;
        try {
            // a period that names no usable file is refused like one that does not open
            if (secim->DbYolu.isEmpty())
                throw talvo::DbError(QStringLiteral("Dönem veritabanı adı geçersiz."), 0,
                                     talvo::DbErrorKind::ConnectFailed);
            Ac(secim->DbYolu, secim->Sunucu);
            return true;
        } catch (const talvo::DbError& e) {
            // A failed connection gets the plain message; other database errors, for instance from
            // a preference query, are shown with their details.
            if (e.kind() == talvo::DbErrorKind::ConnectFailed)
                talvo::Dialogs::showMessage(QStringLiteral("RO açılırken problem"));
            else
                talvo::Dialogs::showError(QStringLiteral("RO açılırken problem"), e);
        } catch (const talvo::Error& e) {
            talvo::Dialogs::showError(QStringLiteral("RO açılırken problem"), e);
        }
    }
}

void TDm::Ac(const QString& dbYolu, const QString& sunucu)
{
    // Acik() must already answer false while the old connections are being closed.
    m_acik = false;
    talvo::baglantilariKapat(m_kor);
    Sunucu = sunucu;
    // The bare path goes in on each call, so a server prefix left by an earlier opening is not
    // carried over or doubled.
    m_kor.DbYolu = dbYolu;
    m_kor.DbServerYolu = sunucu;
    // Taken while DbYolu is still the bare path. The prefix is added after the connections are
    // open: server "srv" and path "/d/a.fdb" then give "srv:/d/a.fdb".
    const talvo::ConnectionParams params = m_kor.connectionParams();
    // The reads below belong to the opening: an error in one of them fails the whole period, not
    // just that value.
    talvo::acilisAdimlari(m_kor, m_acik, [&] {
        m_kor.openConnections(params);
        // the form in which the report connections name the database
        if (params.remote())
            m_kor.DbYolu = sunucu + QLatin1Char(':') + dbYolu;

        tercihleriOku(*this, QStringLiteral(" Select veri From sispar2 where nitelik = :nitelik  "), kSispar2);
        tercihleriOku(*this, QStringLiteral(" select veri from sss_pr_tercihler where nitelik=:nitelik "),
                      kStokTercihleri);

        // the company row: the last of several counts, none leaves both empty
        glbFirmaAdi.clear();
        glbFirmaDonem.clear();
        talvo::SqlQuery firma =
            DbBaglanti.query(QStringLiteral("select firmaadi, firmadonem from firma where firmakodu=:firmakodu"));
        // Binds the code that the first preference table has just loaded from COMPANY_CODE, so
        // this query cannot move above those reads.
        firma.bind(QStringLiteral("firmakodu"), glbFirmaKodu).exec();
        while (firma.next()) {
            glbFirmaAdi = firma.value(0).toString();
            glbFirmaDonem = firma.value(1).toString();
        }

        GunlukKurlar();

        // Entries of a previously opened period would otherwise keep answering lookups. Codes and
        // the names or attributes that go with them are emptied together, so no list is left
        // longer than its partner.
        for (QStringList* l :
             {&m_kor.SLDepoList_KartNo, &m_kor.SLDepoList_Unvan, &m_kor.SLCariList_KartNo, &m_kor.SLCariList_Unvan,
              &m_kor.SLCariList_DefaultPB, &m_kor.SLCariList_CariLimit, &m_kor.SLCinsList_Kod,
              &m_kor.SLCinsList_Unvan, &m_kor.SLCinsList_FlgAlinabilir, &m_kor.SLCinsList_FlgSatilabilir,
              &m_kor.SLCinsList_FlgUretilebilir, &m_kor.SLStokKodList_KartNo, &m_kor.SLStokKodList_Unvan,
              &m_kor.SLStokKodList_SeriAdet, &m_kor.SLModelList_KartNo, &m_kor.SLModelList_Unvan,
              &m_kor.SLfasoncuList_FasoncuNo, &m_kor.SLFasonculist_Unvan, &m_kor.SLYetki_FormKod,
              &m_kor.SLYetki_Yetki})
            l->clear();
    });
}

void TDm::GunlukKurlar()
{
    m_kor.GunlukKurlar();
}

namespace {

// A counter drawn or stored outside the save's transaction would be visible before, or
// without, the document it numbers.
void kayitIcinde(const TDm& dm, const char* islem)
{
    if (!dm.DbWrite.inTransaction())
        throw talvo::Error(QStringLiteral("%1 yalnızca kaydın yazma işlemi içinde çağrılır.").arg(QLatin1String(islem)));
}

} // namespace

qint64 TDm::HareketNoAl(const QString& pTabloAdi)
{
    kayitIcinde(*this, "HareketNoAl");
    return m_kor.HareketNoAl(pTabloAdi);
}

void TDm::HareketNoGuncelle(const QString& pTabloAdi, qint64 pDeger)
{
    kayitIcinde(*this, "HareketNoGuncelle");
    m_kor.HareketNoGuncelle(pTabloAdi, pDeger);
}

// Belongs after Ac(), which leaves these lists empty, and after the login, because the last loader
// fetches the rights of the current user.
void TDm::OnbellekleriDoldur()
{
    FillDepoList();
    FillFasoncuList();
    FillStokKodList();
    FillModelKodList();
    FillCariList();
    FillCinsList();
    FillYetki();
}

QString TDm::GetStokKodSeriAdetList(const QString& pKartNo)
{
    const QString adet = m_kor.GetStokKodSeriAdetList(pKartNo);
    // A blank answer counts as one piece per series. Trimming serves the test alone: " 12" is
    // returned with its space.
    return adet.trimmed().isEmpty() ? QStringLiteral("1") : adet;
}

QString TDm::KartYetkim(const QString& pKullanici, const QString& pTip, const QString& pKolon)
{
    const QString kosul = m_kor.KartYetkim(pKullanici, pTip);
    if (pKolon.isEmpty())
        return kosul;
    // the condition names the kind's column once per card: "( depokod ='01' or depokod ='02')"
    static const QRegularExpression terim(QStringLiteral("(\\(| or) [A-Za-z_][A-Za-z0-9_.]* ='"));
    // With pKolon "h.depokod", "( depokod ='01' or depokod ='02')" becomes "( h.depokod ='01' or
    // h.depokod ='02')". The pattern needs a space and a name after the bracket, so "(1=1)" passes
    // through unchanged.
    QString k = kosul;
    k.replace(terim, QStringLiteral("\\1 ") + talvo::sqlIdentifier(pKolon) + QStringLiteral(" ='"));
    return k;
}

void TDm::ReConn_to_DB()
{
    // closing the write connection would commit what an open save wrote so far
    if (DbWrite.inTransaction())
        throw talvo::Error(QStringLiteral("ReConn_to_DB bir yazma işlemi açıkken çağrılamaz."));
    m_kor.ReConn_to_DB(QStringLiteral("RO açılırken problem"), QStringLiteral("Writable açılırken problem"));
}

void TDm::BelgeStokKontrol(const QList<talvo::StokCikisi>& satirlar, const QList<talvo::StokCikisi>& kayitli)
{
    // the question comes before the save's transaction, never inside it
    if (DbWrite.inTransaction())
        throw talvo::Error(QStringLiteral("Stok kontrolü kayıt işlemi başlamadan yapılmalıdır."));
    talvo::stokCikisKontrol(m_kor, satirlar, kayitli);
}

// Reads what a document has already issued, so that BelgeStokKontrol can count those quantities as
// available when the document is changed.
QList<talvo::StokCikisi> TDm::KayitliCikislar(const QString& pBaslikTablo, const QString& pDetayTablo,
                                              qint64 pHareketNo, const QString& pDepoKolonu, bool pSatirDeposu)
{
    // a line without a warehouse of its own leaves the header's, as the stock view counts it
    const QString depo = QStringLiteral("h.") + talvo::sqlIdentifier(pDepoKolonu);
    // Table and column names cannot be bound as parameters, so they go through sqlIdentifier into
    // the text. With pSatirDeposu, a line holding '02' under a header holding '01' yields 02 and
    // an empty or null one yields 01. Without it d.depokod is not mentioned, so the detail table
    // need not have that column.
    talvo::SqlQuery q = DbBaglanti.query(
        QStringLiteral("select d.stokkod, d.partino, d.barkodno, d.miktar, %3 "
                       "from %1 d join %2 h on h.hareketno = d.hareketno where d.hareketno = :hareketno")
            .arg(talvo::sqlIdentifier(pDetayTablo), talvo::sqlIdentifier(pBaslikTablo),
                 pSatirDeposu ? QStringLiteral("coalesce(nullif(d.depokod, ''), %1)").arg(depo) : depo));
    q.bind(QStringLiteral("hareketno"), pHareketNo).exec();
    QList<talvo::StokCikisi> satirlar;
    // A document without lines gives an empty list. The stock code alone is trimmed; the other
    // texts stay as stored.
    while (q.next())
        satirlar.append({q.value(0).toString().trimmed(), q.value(1).toString(), q.value(2).toString(),
                         q.value(3).toDouble(), q.value(4).toString()});
    return satirlar;
}

} // namespace kaspo
