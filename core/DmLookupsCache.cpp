// Code-name caches: names next to codes from lists in memory, the database only on a miss;
// single-row readers and the session price list.
#include "core/Dm.h"
#include "platform/Format.h"

#include <optional>
#include <vector>

namespace talvo {

namespace {

// Turns codes into names and other card values by searching parallel text lists on TDm, where one
// index stands for one card across the lists of a group. The fill methods load a group from one
// select; the cached lookups search it and query the database on a miss, leaving the lists as they
// were. So a lookup made before its fill still answers, at one query per call, while a filled list
// shows its old values until it is filled again. The single-row readers go straight to the
// database, and the session price list lives in memory alone.
const QString kKod = QStringLiteral("kod");

// First entry equal to key without regard to letter case; -1.
int ilkEsit(const QStringList& keys, const QString& key)
{
    // A linear scan from the front, so when two keys differ only in letter case, or are equal, the
    // entry loaded first wins.
    for (qsizetype i = 0; i < keys.size(); ++i)
        if (keys[i].compare(key, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

// A list entry: numbers in the session format, so they read back the same way.
QString listeMetni(const QVariant& v, bool sayi)
{
    // A null number is stored as the text of 0, so the reader of a numeric list finds a number
    // there and not an empty text.
    if (sayi)
        return fmt::floatToStr(v.isNull() ? 0.0 : v.toDouble());
    return v.isNull() ? QString() : v.toString();
}

// Reads the whole statement, then replaces the lists: a failing query keeps the old ones.
void doldur(DbConnection& db, const QString& sql, const std::vector<QStringList*>& lists,
            const std::vector<bool>& sayilar = {})
{
    // Column c of the select lands in lists[c], so the select and the list order must be changed
    // together. The rows gather in yeni first; an exception from the query or a fetch leaves
    // before any member list is touched.
    std::vector<QStringList> yeni(lists.size());
    SqlQuery q = db.query(sql);
    q.exec();
    // Every row appends one entry to each list, nulls included, which keeps the lists equally long
    // and the indexes aligned. Columns beyond the end of sayilar count as text, so a fill without
    // numbers can leave that argument out.
    while (q.next())
        for (size_t c = 0; c < lists.size(); ++c)
            yeni[c] << listeMetni(q.value(static_cast<int>(c)), c < sayilar.size() && sayilar[c]);
    // The lists of a group are replaced together once the last row is in; an empty result empties
    // them.
    for (size_t c = 0; c < lists.size(); ++c)
        *lists[c] = std::move(yeni[c]);
}

// List first, then the statement, whose single parameter must be named :kod. A value found by the
// statement is returned without being added to the lists, so the same missing code asks the
// database again next time.
QString onbellekMetin(DbConnection& db, const QStringList& keys, const QStringList& values, const QString& key,
                      const QString& sql, const QString& yok = {})
{
    const int i = ilkEsit(keys, key);
    // A hit ends the search even when the stored value is empty; yok is for codes that neither the
    // list nor the database knows. value(i) gives an empty text instead of failing if the value
    // list is shorter than the key list.
    if (i >= 0)
        return values.value(i);
    const QVariant v = TDm::kodDegeri(db, sql, {{kKod, key}});
    return v.isValid() ? v.toString() : yok;
}

// The numeric twin of onbellekMetin. The cached text goes back through readStoredNumber, the
// counterpart of the format listeMetni wrote, while a database value is already a number and is
// taken directly.
double onbellekSayi(DbConnection& db, const QStringList& keys, const QStringList& values, const QString& key,
                    const QString& sql)
{
    const int i = ilkEsit(keys, key);
    if (i >= 0)
        return fmt::readStoredNumber(values.value(i));
    // No row and a null column both end as 0, the same answer the list gives for a null.
    const QVariant v = TDm::kodDegeri(db, sql, {{kKod, key}});
    return v.isValid() && !v.isNull() ? v.toDouble() : 0.0;
}

// The first row of a statement, or nothing (also for a code longer than its column).
std::optional<QVariantList> ilkSatir(DbConnection& db, const QString& sql, const QVariantMap& binds, int columns)
{
    // The query, its binding and the fetch are all inside the try, because the too-long error can
    // come from any of them. Other database errors go on to the caller.
    try {
        SqlQuery q = db.query(sql);
        q.bindAll(binds).exec();
        if (!q.next())
            return std::nullopt;
        // The values are copied out here because the query object ends with this block. The row
        // has exactly the requested number of columns, which the readers rely on when they index
        // it.
        QVariantList row;
        for (int c = 0; c < columns; ++c)
            row << q.value(c);
        return row;
    } catch (const DbError& e) {
        if (e.kind() != DbErrorKind::TooLong)
            throw;
        return std::nullopt;
    }
}

// The outputs take the columns in select order. A missing row or a null column clears its output,
// so no text from an earlier card stays behind.
void metinleri(const std::optional<QVariantList>& row, std::initializer_list<QString*> outs)
{
    // The row must hold at least as many columns as there are outputs, since at() does not accept
    // an index past the end.
    int c = 0;
    for (QString* out : outs) {
        *out = row && !row->at(c).isNull() ? row->at(c).toString() : QString();
        ++c;
    }
}

// Shared by FillSatisUnvan and FillSatisAdet, which put nothing or a name condition in place of
// %1. Grouping is by name and not by code, so two models with the same unvan form one row with
// their quantities summed.
const QString kSatisModelleri = QStringLiteral(
    "select mk.unvan, sum(ds.miktar) from sss_hr_detsevk ds"
    " join sss_hr_bassevk bs on bs.hareketno = ds.hareketno"
    " join sss_kr_modelkart mk on mk.modelkod = ds.modelkod"
    " where bs.hareketno = :hno %1 group by mk.unvan order by mk.unvan");

} // namespace

// The first value of a statement, with an invalid variant for a code too long to exist. Callers
// test isValid() to tell that case from a value, or call toString(), which makes it an empty text.
QVariant TDm::kodDegeri(DbConnection& db, const QString& sql, const QVariantMap& binds)
{
    try {
        return db.scalar(sql, binds);
    } catch (const DbError& e) {
        // a typed code longer than its column names no card
        if (e.kind() != DbErrorKind::TooLong)
            throw;
        return {};
    }
}

// ---- fills --------------------------------------------------------------------------

void TDm::FillDepoList()
{
    // Codes and names come from one select, so a code's index in the first list is its name's
    // index in the second.
    doldur(DbBaglanti, QStringLiteral("select depokod, unvan from sss_kr_depo"), {&SLDepoList_KartNo, &SLDepoList_Unvan});
}

// Replaces both lists on each call; a failing query leaves the former pair usable.
void TDm::FillFasoncuList()
{
    doldur(DbBaglanti, QStringLiteral("select paketcikod, unvan from sss_kr_paketci"),
           {&SLfasoncuList_FasoncuNo, &SLFasonculist_Unvan});
}

// The same two-list fill for banks; GetBankaUnvanList depends on the key list being given first,
// as bankano is selected first.
void TDm::FillBankaList()
{
    doldur(DbBaglanti, QStringLiteral("select bankano, unvan from om_kr_bankalar"),
           {&SLBankaList_BankaNo, &SLBankalist_Unvan});
}

// Nine lists share one index here, and the account lookups below pair one of them as key with
// another as value. A new column has to be added to the select, the list set and the number flags
// at the same position.
void TDm::FillCariList()
{
    // The three true flags match the last three columns, the limits, which are stored as number
    // texts for onbellekSayi. The account and card numbers before them stay text, so leading zeros
    // survive.
    doldur(DbBaglanti,
           QStringLiteral("select kartno, unvan, vergino, sadakatkartno, onmhshesapno, defaultpb, bakiyelimiti,"
                          " ceklimiti, siparislimiti from v_carihesaplar"),
           {&SLCariList_KartNo, &SLCariList_Unvan, &SLCariList_VergiNo, &SLCariList_SadakatKartNo,
            &SLCariList_OnMhsHesapNo, &SLCariList_DefaultPB, &SLCariList_CariLimit, &SLCariList_CekLimit,
            &SLCariList_SiparisLimit},
           {false, false, false, false, false, false, true, true, true});
}

// The three flag columns are kept as the text the database value converts to, not as booleans.
void TDm::FillCinsList()
{
    doldur(DbBaglanti,
           QStringLiteral("select cinskod, unvan, flg_alinabilir, flg_satilabilir, flg_uretilebilir from sss_kr_cins"),
           {&SLCinsList_Kod, &SLCinsList_Unvan, &SLCinsList_FlgAlinabilir, &SLCinsList_FlgSatilabilir,
            &SLCinsList_FlgUretilebilir});
}

// The third list carries the resim column of the same row, so a model's index also finds its
// resim.
void TDm::FillModelKodList()
{
    doldur(DbBaglanti, QStringLiteral("select modelkod, unvan, resim from sss_kr_modelkart"),
           {&SLModelList_KartNo, &SLModelList_Unvan, &SLModelList_Resim});
}

// Sample cards have their own table and lists, though the key column is called modelkod there too.
void TDm::FillNumuneKodList()
{
    doldur(DbBaglanti, QStringLiteral("select modelkod, unvan, resim from sss_kr_numunekart"),
           {&SLNumuneList_KartNo, &SLNumuneList_Unvan, &SLNumuneList_Resim});
}

// Distinct applies to all four columns together: a stokkod whose rows differ in seriadet or resim
// still appears once per combination, and the lookups then use the first of them.
void TDm::FillStokKodList()
{
    doldur(DbBaglanti, QStringLiteral("select distinct stokkod, unvan, seriadet, resim from sss_kr_stokkart"),
           {&SLStokKodList_KartNo, &SLStokKodList_Unvan, &SLStokKodList_SeriAdet, &SLStokKodList_Resim});
}

// ---- cached lookups -------------------------------------------------------------------

QString TDm::GetDepoUnvanList(const QString& pKartNo)
{
    // This lookup answers an unknown code with a visible text, where its siblings give an empty
    // one. Callers cannot test for emptiness to find a missing depot.
    return onbellekMetin(DbBaglanti, SLDepoList_KartNo, SLDepoList_Unvan, pKartNo,
                         QStringLiteral("select unvan from sss_kr_depo where depokod = :kod"),
                         QStringLiteral("Kayıt Yok"));
}

// An unknown code gives an empty text, the same as a card without a name.
QString TDm::GetFasoncuUnvanList(const QString& pKartNo)
{
    return onbellekMetin(DbBaglanti, SLfasoncuList_FasoncuNo, SLFasonculist_Unvan, pKartNo,
                         QStringLiteral("select unvan from sss_kr_paketci where paketcikod = :kod"));
}

QString TDm::GetBankaUnvanList(const QString& pKartNo)
{
    return onbellekMetin(DbBaglanti, SLBankaList_BankaNo, SLBankalist_Unvan, pKartNo,
                         QStringLiteral("select unvan from om_kr_bankalar where bankano = :kod"));
}

QString TDm::GetCariUnvanList(const QString& pKartNo)
{
    return onbellekMetin(DbBaglanti, SLCariList_KartNo, SLCariList_Unvan, pKartNo,
                         QStringLiteral("select unvan from v_carihesaplar where kartno = :kod"));
}

// Reads another value list under the same account key, so it depends on FillCariList like the name
// lookup does.
QString TDm::GetCariVergiNoList(const QString& pKartNo)
{
    return onbellekMetin(DbBaglanti, SLCariList_KartNo, SLCariList_VergiNo, pKartNo,
                         QStringLiteral("select vergino from v_carihesaplar where kartno = :kod"));
}

QString TDm::GetSadakatCariKartNoList(const QString& pKartNo)
{
    // Most accounts have no loyalty card: an empty number must not pick one of them.
    if (pKartNo.isEmpty())
        return {};
    // The search runs the other way round here: the loyalty number is the key and the account
    // number the result.
    return onbellekMetin(DbBaglanti, SLCariList_SadakatKartNo, SLCariList_KartNo, pKartNo,
                         QStringLiteral("select kartno from v_carihesaplar where sadakatkartno = :kod"));
}

QString TDm::GetCariDefaultPBList(const QString& pKartNo)
{
    return onbellekMetin(DbBaglanti, SLCariList_KartNo, SLCariList_DefaultPB, pKartNo,
                         QStringLiteral("select defaultpb from v_carihesaplar where kartno = :kod"));
}

QString TDm::GetCariOnMhsHesapNoList(const QString& pKartNo)
{
    return onbellekMetin(DbBaglanti, SLCariList_KartNo, SLCariList_OnMhsHesapNo, pKartNo,
                         QStringLiteral("select onmhshesapno from v_carihesaplar where kartno = :kod"));
}

// A result of 0 can mean a limit of 0, a null limit or an unknown account; the three cannot be
// told apart here.
double TDm::GetCariBakiyeLimitList(const QString& pKartNo)
{
    return onbellekSayi(DbBaglanti, SLCariList_KartNo, SLCariList_CariLimit, pKartNo,
                        QStringLiteral("select bakiyelimiti from v_carihesaplar where kartno = :kod"));
}

// The cached list and the miss query must name the same column, or the answer would depend on
// whether the list is filled.
double TDm::GetCariCekLimitList(const QString& pKartNo)
{
    return onbellekSayi(DbBaglanti, SLCariList_KartNo, SLCariList_CekLimit, pKartNo,
                        QStringLiteral("select ceklimiti from v_carihesaplar where kartno = :kod"));
}

double TDm::GetCariSiparisLimitList(const QString& pKartNo)
{
    return onbellekSayi(DbBaglanti, SLCariList_KartNo, SLCariList_SiparisLimit, pKartNo,
                        QStringLiteral("select siparislimiti from v_carihesaplar where kartno = :kod"));
}

// Searches the list by cinskod; the flags loaded beside the names play no part here.
QString TDm::GetCinsUnvanList(const QString& pKartNo)
{
    return onbellekMetin(DbBaglanti, SLCinsList_Kod, SLCinsList_Unvan, pKartNo,
                         QStringLiteral("select unvan from sss_kr_cins where cinskod = :kod"));
}

QString TDm::GetModelKodUnvanList(const QString& pKartNo)
{
    return onbellekMetin(DbBaglanti, SLModelList_KartNo, SLModelList_Unvan, pKartNo,
                         QStringLiteral("select unvan from sss_kr_modelkart where modelkod = :kod"));
}

QString TDm::GetNumuneKodUnvanList(const QString& pKartNo)
{
    return onbellekMetin(DbBaglanti, SLNumuneList_KartNo, SLNumuneList_Unvan, pKartNo,
                         QStringLiteral("select unvan from sss_kr_numunekart where modelkod = :kod"));
}

QString TDm::GetStokKodUnvanList(const QString& pKartNo)
{
    return onbellekMetin(DbBaglanti, SLStokKodList_KartNo, SLStokKodList_Unvan, pKartNo,
                         QStringLiteral("select unvan from sss_kr_stokkart where stokkod = :kod"));
}

// Returns the count as text, exactly as it was loaded, so a caller that calculates with it has to
// convert it.
QString TDm::GetStokKodSeriAdetList(const QString& pKartNo)
{
    return onbellekMetin(DbBaglanti, SLStokKodList_KartNo, SLStokKodList_SeriAdet, pKartNo,
                         QStringLiteral("select seriadet from sss_kr_stokkart where stokkod = :kod"));
}

// ---- uncached lookups -----------------------------------------------------------------

QString TDm::GetMagazaUnvanList(const QString& pKartNo)
{
    // Asks the database on each call. Only an invalid value becomes BOS; a store whose name is
    // empty keeps its empty name.
    const QVariant v =
        kodDegeri(DbBaglanti, QStringLiteral("select unvan from sss_kr_magaza where magazakod = :kod"), {{kKod, pKartNo}});
    return v.isValid() ? v.toString() : QStringLiteral("BOS");
}

// Reads the current name past the model list, which may be older than the card. An unknown code
// gives an empty text.
QString TDm::ModelUnvan(const QString& modelkod)
{
    return kodDegeri(DbBaglanti, QStringLiteral("select unvan from sss_kr_modelkart where modelkod = :kod"),
                     {{kKod, modelkod}})
        .toString();
}

// Both codes are bound because a branch is looked up within its bank, not by subeno alone.
QString TDm::GetSubeUnvan(const QString& bankakod, const QString& subekod)
{
    return kodDegeri(DbBaglanti,
                     QStringLiteral("select unvan from om_kr_subeler where bankano = :banka and subeno = :sube"),
                     {{QStringLiteral("banka"), bankakod}, {QStringLiteral("sube"), subekod}})
        .toString();
}

// ---- single-row readers -----------------------------------------------------------------

void TDm::FillStokNitelik(const QString& pStokKod, QString& vpNitelik1, QString& vpNitelik2, QString& vpNitelik3,
                          QString& vpNitelik4, QString& vpNitelik5)
{
    // The number 5 has to match both the columns selected and the outputs listed; metinleri clears
    // all five when the card does not exist.
    metinleri(ilkSatir(DbBaglanti,
                       QStringLiteral("select nitelikveri1, nitelikveri2, nitelikveri3, nitelikveri4, nitelikveri5"
                                      " from sss_kr_stokkart where stokkod = :kod"),
                       {{kKod, pStokKod}}, 5),
              {&vpNitelik1, &vpNitelik2, &vpNitelik3, &vpNitelik4, &vpNitelik5});
}

void TDm::FillStokOK(const QString& pStokKod, QString& vpOK1, QString& vpOK2, QString& vpOK3, QString& vpOK4,
                     QString& vpOK5)
{
    metinleri(ilkSatir(DbBaglanti,
                       QStringLiteral("select ok1, ok2, ok3, ok4, ok5 from sss_kr_stokkart where stokkod = :kod"),
                       {{kKod, pStokKod}}, 5),
              {&vpOK1, &vpOK2, &vpOK3, &vpOK4, &vpOK5});
}

void TDm::FillStokTema(const QString& pStokKod, QString& vpTema, QString& vpSezon, QString& vpKategori)
{
    metinleri(ilkSatir(DbBaglanti,
                       QStringLiteral("select tema, sezon, kategori from sss_kr_stokkart where stokkod = :kod"),
                       {{kKod, pStokKod}}, 3),
              {&vpTema, &vpSezon, &vpKategori});
}

// Despite the parameter's name, the code is compared with modelkod in the model card table.
void TDm::FillModelOK(const QString& pStokKod, QString& vpOK1, QString& vpOK2, QString& vpOK3, QString& vpOK4,
                      QString& vpOK5)
{
    metinleri(ilkSatir(DbBaglanti,
                       QStringLiteral("select ok1, ok2, ok3, ok4, ok5 from sss_kr_modelkart where modelkod = :kod"),
                       {{kKod, pStokKod}}, 5),
              {&vpOK1, &vpOK2, &vpOK3, &vpOK4, &vpOK5});
}

// As in FillModelOK, pStokKod takes a model code here.
void TDm::FillModelTema(const QString& pStokKod, QString& vpTema, QString& vpSezon, QString& vpKategori)
{
    metinleri(ilkSatir(DbBaglanti,
                       QStringLiteral("select tema, sezon, kategori from sss_kr_modelkart where modelkod = :kod"),
                       {{kKod, pStokKod}}, 3),
              {&vpTema, &vpSezon, &vpKategori});
}

// The outputs follow the select order, not a meaning shared with FillStokNitelik: default_deger,
// birim, zorunlu, default_min, default_max. Both the cins and the unsur are needed to pick the
// row.
void TDm::FillKaliteNitelik(const QString& pCins, const QString& pUnsur, int& vpNitelik1, QString& vpNitelik2,
                            int& vpNitelik3, int& vpNitelik4, int& vpNitelik5)
{
    const std::optional<QVariantList> row =
        ilkSatir(DbBaglanti,
                 QStringLiteral("select default_deger, birim, zorunlu, default_min, default_max from sss_kr_cinskalite"
                                " where cinskod = :cins and unsur = :unsur"),
                 {{QStringLiteral("cins"), pCins}, {QStringLiteral("unsur"), pUnsur}}, 5);
    // A missing row gives 0 for each number, so a caller sees the same values as for a row of
    // zeros.
    const auto sayi = [&](int c) { return row ? row->at(c).toInt() : 0; };
    vpNitelik1 = sayi(0);
    vpNitelik2 = row && !row->at(1).isNull() ? row->at(1).toString() : QString();
    vpNitelik3 = sayi(2);
    vpNitelik4 = sayi(3);
    vpNitelik5 = sayi(4);
}

// Puts up to six model names of one sale into the outputs, in name order. A sale without rows
// returns early and leaves the outputs as the caller had them, unlike the other readers, which
// clear theirs.
void TDm::FillSatisUnvan(qint64 pHNo, QString& vpNitelik1, QString& vpNitelik2, QString& vpNitelik3,
                         QString& vpNitelik4, QString& vpNitelik5, QString& vpNitelik6)
{
    SqlQuery q = DbBaglanti.query(kSatisModelleri.arg(QString()));
    q.bind(QStringLiteral("hno"), pHNo).exec();
    QStringList names;
    // The size is tested before next(), so a seventh row is not fetched.
    while (names.size() < 6 && q.next())
        names << q.value(0).toString();
    if (names.isEmpty())
        return;
    QString* outs[] = {&vpNitelik1, &vpNitelik2, &vpNitelik3, &vpNitelik4, &vpNitelik5, &vpNitelik6};
    // Places past the last name become empty: with two names, outputs three to six are cleared.
    for (int i = 0; i < 6; ++i)
        *outs[i] = names.value(i);
}

// The quantity for one name, as FillSatisUnvan delivers it. No matching row gives an empty text; a
// sum of 12 gives "12 Adet " with the trailing blank.
QString TDm::FillSatisAdet(qint64 pHNo, const QString& pUnvan)
{
    SqlQuery q = DbBaglanti.query(kSatisModelleri.arg(QStringLiteral("and mk.unvan = :unvan")));
    q.bind(QStringLiteral("hno"), pHNo).bind(QStringLiteral("unvan"), pUnvan).exec();
    if (!q.next())
        return {};
    return fmt::floatToStr(q.value(1).toDouble()) + QStringLiteral(" Adet ");
}

// ---- session price list -------------------------------------------------------------------

void TDm::FillUrunList()
{
    // Loads nothing: it empties the price list for a new start, all three lists together so that
    // their indexes keep matching.
    SLUrunList_Model.clear();
    SLUrunList_BF.clear();
    SLUrunList_BCode.clear();
}

// Returns 0 for a model that is not in the list, which looks the same as a stored price of 0.
double TDm::GetUrunListBF(const QString& pKartNo) const
{
    const int i = ilkEsit(SLUrunList_Model, pKartNo);
    return i < 0 ? 0.0 : fmt::readStoredNumber(SLUrunList_BF.value(i));
}

double TDm::GetUrunListBCode(const QString& pKartNo) const
{
    const int i = ilkEsit(SLUrunList_Model, pKartNo);
    return i < 0 ? 0.0 : fmt::readStoredNumber(SLUrunList_BCode.value(i));
}

void TDm::DelUrunList(const QString& pKartNo)
{
    const int i = ilkEsit(SLUrunList_Model, pKartNo);
    if (i < 0)
        return;
    // The same index leaves all three lists; removing from just one would shift the later models
    // onto their neighbours' values.
    SLUrunList_Model.removeAt(i);
    SLUrunList_BF.removeAt(i);
    SLUrunList_BCode.removeAt(i);
}

// Deleting first keeps one entry per model, whatever its letter case: adding "ab1" after "AB1"
// replaces it, and the new entry moves to the end.
void TDm::AddUrunList(const QString& pKartNo, double pBF, double pBCode)
{
    DelUrunList(pKartNo);
    SLUrunList_Model << pKartNo;
    // Written with floatToStr because the getters read it back through readStoredNumber.
    SLUrunList_BF << fmt::floatToStr(pBF);
    SLUrunList_BCode << fmt::floatToStr(pBCode);
}

} // namespace talvo
