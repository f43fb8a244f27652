/*
 * Describes the four tracking screens as rows of one static table and does their database work
 * from that description. A caller looks up a screen's entry by kind or class name and hands it to
 * the service, which takes its table names, status names and special cases from it. The position
 * of a tab in an entry is also the status number stored in sipdurum, so listing, moving, the
 * lookup and the workbook depend on that order. Listing fills a memory table, and the workbook is
 * built from that filled table, reading just the stock and station balances anew. Reads run on
 * DbBaglanti, while status moves go through a write transaction.
 */
#include "reports/orders/SiparisTakipService.h"

#include "core/Bicimler.h"
#include "core/Dm.h"
#include "platform/Database.h"
#include "platform/MemTable.h"
#include "shell/RaporKitabi.h"

#include <QScopeGuard>
#include <QSet>

namespace talvo {

namespace {

using K = TakipTuru::Kind;

// the stored rate counts, 7,5 % as 7,5
const QString kOranBicimi = QStringLiteral("###,##0.##");
// up to this many stock codes are read by a bound list, more in one pass over all codes
constexpr int kKodListesi = 100;

// The index is the stored sipdurum value: 0 is "Onay Bekliyor", 2 is "Kabul Edildi". Inserting or
// reordering a name would relabel existing lines. It must stay defined above kTurler, which copies
// it while the file's statics are initialised in order of definition.
const QStringList kTeklifDurumlari = {QStringLiteral("Onay Bekliyor"), QStringLiteral("Reddedildi"),
                                      QStringLiteral("Kabul Edildi"), QStringLiteral("Pasif Edildi")};

// The position counts, not the digit in the names: the fourth tab carries dbgTV6 and q6 but lists
// status 3. The sales offers take the first three entries from here and write their own fourth
// one.
const QList<TakipSekmesi> kTeklifSekmeleri = {
    {"tbOnayBekleyenler", "Onay Bekleyenler", "dbgTV1", "q1", "pm1"},
    {"tbReddedilenler", "Reddedilenler", "dbgTV2", "q2", "pm2"},
    {"tbKabulEdilenler", "Kabul Edilenler", "dbgTV3", "q3", "pm3"},
    {"tbPasifEdilenler", "Pasif Edilenler", "dbgTV6", "q6", "pm6"},
};

// Values follow the field order of TakipTuru. In a move the first number is the tab, and so the
// old status, and the last one the new status: {1, "Pasif Et", ..., 4} takes a line from 1 to 4.
// Both must be valid positions in the tab and status name lists of the same entry. Moves are
// addressed by their index, so their order matters too.
const TakipTuru kTurler[] = {
    {K::SatisSiparis,
     "TFOzelSatisSiparisEkrani",
     "FOzelSatisSiparisEkrani",
     "OZEL SATIS SIPARIS",
     230640,
     "sss_hr_bassatissiparis",
     "sss_hr_detsatissiparis",
     "pgSiparis",
     {{"tbHazirlaniyor", "Hazırlanıyor", "dbgTV1", "q1", "pm1"},
      {"tbUretimAsamasinda", "Üretim Aşamasında", "dbgTV2", "q2", "pm2"},
      {"tbSevkiyataHazir", "Sevkiyata Hazır", "dbgTV3", "q3", "pm3"},
      {"tbTamamlandi", "Tamamlandı", "dbgTV4", "q4", "pm4"},
      {"tbPasifEdildi", "Pasif Edildi", "dbgTV5", "q5", "pm5"}},
     {QStringLiteral("Hazırlanıyor"), QStringLiteral("Üretimde"), QStringLiteral("Sevkiyata Hazır"),
      QStringLiteral("Tamamlandı"), QStringLiteral("Pasif Edildi")},
     {{0, "Üretime Al", "Pasifeek1Click", 1},
      {0, "Pasif Et", "PasifEt1Click", 4},
      {1, "Hazırlanıyor", "HazrlanyoraAl1Click", 0},
      {1, "Sevkiyata Hazır", "SevkiyataHazr1Click", 2},
      {1, "Pasif Et", "PasifEt2Click", 4},
      {2, "Üretim Aşamasında", "retimAamasnda1Click", 1},
      {2, "Tamamlandı Yap", "amamlandYap1Click", 3},
      {3, "Sevkiyata Hazır Yap", "SevkiyataHazrYap1Click", 2},
      {4, "Hazırlanıyor", "Hazrlanyor1Click", 0},
      {4, "Üretime Al", "retimeAl1Click", 1}},
     "OzelSatisSiparisEkrani",
     "TFSatisSiparis",
     230610,
     "Satış Sipariş",
     true,
     nullptr},
    {K::SatinAlmaSiparis,
     "TFOzelSatinAlmaSiparisEkrani",
     "FOzelSatinAlmaSiparisEkrani",
     "OZEL SATIN ALMA SIPARIS",
     245200,
     "sss_hr_bassatinalmasiparis",
     "sss_hr_detsatinalmasiparis",
     "pgSiparis",
     {{"tbTedarikSurecinde", "Tedarik Sürecinde", "dbgTV1", "q1", "pm1"},
      {"tbReddedilenler", "Reddedilenler", "dbgTV2", "q2", nullptr},
      {"tbTamamlananlar", "Tamamlananlar", "dbgTV3", "q3", nullptr},
      {"tbPasifeCekilenler", "Pasif Edilenler", "dbgTV4", "q4", "pm3"}},
     {QStringLiteral("Tedarik Sürecinde"), QStringLiteral("Reddedildi"), QStringLiteral("Tamamlandı"),
      QStringLiteral("Pasif Edildi")},
     {{0, "Pasife Çek", "Pasifeek1Click", 3}, {3, "Aktif Et", "MenuItem3Click", 0}},
     "OzelSatinAlmaSiparisEkrani",
     "TFSatinAlmaSiparis",
     245100,
     "SatınAlma Sipariş",
     false,
     nullptr},
    {K::SatisTeklif,
     "TFOzelSatisTeklif",
     "FOzelSatisTeklif",
     "ÖZEL SATIŞ TEKLİF EKRANI",
     230660,
     "sss_hr_bassatisteklif",
     "sss_hr_detsatisteklif",
     "pgTeklif",
     // the passive tab offers no menu: bringing a taken line back would let an order take it twice
     {kTeklifSekmeleri[0], kTeklifSekmeleri[1], kTeklifSekmeleri[2],
      {"tbPasifEdilenler", "Pasif Edilenler", "dbgTV6", "q6", nullptr}},
     kTeklifDurumlari,
     {{0, "Kabul Et", "KabulEt1Click", 2},
      {0, "Reddet", "Reddet1Click", 1},
      {1, "Kabul Et", "MenuItem1Click", 2},
      {2, "Reddet", "MenuItem3Click", 1},
      {2, "Pasif Et", "PasifEt1Click", 3}},
     "OzelSatisTeklif",
     nullptr,
     0,
     nullptr,
     true,
     "sss_hr_detsatissiparis"},
    {K::SatinAlmaTeklif,
     "TFOzelSatinAlmaTeklif",
     "FOzelSatinAlmaTeklif",
     "ÖZEL SATIN ALMA TEKLİF EKRANI",
     245400,
     "sss_hr_bassatinalmateklif",
     "sss_hr_detsatinalmateklif",
     "pgTeklif",
     kTeklifSekmeleri,
     kTeklifDurumlari,
     {{0, "Kabul Et", "KabulEt1Click", 2},
      {0, "Reddet", "Reddet1Click", 1},
      {1, "Kabul Et", "MenuItem1Click", 2},
      {2, "Reddet", "MenuItem3Click", 1},
      {3, "Aktif Et", "AktifEt1Click", 2, true}},
     "OzelSatinAlmaTeklif",
     nullptr,
     0,
     nullptr,
     true,
     "sss_hr_detsatinalmasiparis"},
};

// The fields of the grids in the sales order screen's order.
const char* const kSiparisAlanlari[] = {"HareketNo", "SiraNo",     "Tarih",    "CariNo",     "Unvan",     "Yetkili",
                                        "Telefon",   "EPosta",     "Aciklama", "OzelSartlar", "ModelKod",  "StokKod",
                                        "ModelUnvan", "ParaBirimi", "Miktar",   "BirimFiyat", "Tutar",     "KdvOran",
                                        "KdvTutar",  "TopTutar",   "BasTarih", "BitTarih",   "BMiktar",   "KMiktar"};

// The captions of the purchase screens' first grid; the rest are headed by their field names.
QString ilkIzgaraBasligi(const QString& alan)
{
    static const QHash<QString, QString> b = {
        {QStringLiteral("EPosta"), QStringLiteral("E-Posta")},
        {QStringLiteral("Aciklama"), QStringLiteral("Açıklama")},
        {QStringLiteral("OzelSartlar"), QStringLiteral("Özel Şartlar")},
        {QStringLiteral("ModelUnvan"), QStringLiteral("Unvan")},
        {QStringLiteral("ParaBirimi"), QStringLiteral("Pb")},
        {QStringLiteral("BasTarih"), QStringLiteral("Baş.Tarih")},
        {QStringLiteral("BitTarih"), QStringLiteral("Bit.Tarih")},
    };
    // A field without an entry is its own caption, so "Miktar" stays "Miktar" and a new field
    // needs no entry here.
    return b.value(alan, alan);
}

// Puts alan directly behind sonra. The list is taken by value, so the caller's copy changes only
// when the result is assigned. If sonra is not in the list, indexOf gives -1 and alan lands at the
// front.
QStringList yerDegistir(QStringList l, const QString& alan, const QString& sonra)
{
    // Remove first, then look up the position, because the removal shifts what follows. With
    // KdvOran at 17 and TopTutar at 19, TopTutar drops to 18 and KdvOran goes in at 19, right
    // behind it.
    l.removeOne(alan);
    l.insert(l.indexOf(sonra) + 1, alan);
    return l;
}

} // namespace

const TakipTuru& takipTuru(TakipTuru::Kind k)
{
    for (const TakipTuru& t : kTurler)
        if (t.kind == k)
            return t;
    // Each Kind has an entry, so this is reached only by a value outside the enum; the function
    // returns a reference and must yield some entry.
    return kTurler[0];
}

// Matches the class name exactly, including case. The result points into the static table, so it
// stays valid for the life of the program and must not be deleted; nullptr means no tracking
// screen has that name, which callers have to check.
const TakipTuru* takipTuru(const QString& sinif)
{
    for (const TakipTuru& t : kTurler)
        if (sinif == QLatin1String(t.sinif))
            return &t;
    return nullptr;
}

// Starts from the sales order screen's column order and reshapes it by kind and tab. The names
// must be fields created by alanlar(), since they are what ties a grid column to the record.
QList<std::pair<QString, QString>> takipSutunlari(const TakipTuru& t, int sekme)
{
    QStringList alanlar;
    for (const char* a : kSiparisAlanlari)
        alanlar << QLatin1String(a);
    bool basliklar = false;
    switch (t.kind) {
    case K::SatisSiparis:
        break;
    case K::SatinAlmaSiparis:
        if (sekme == 0) {
            // The first purchase order tab shows the rate after the total: KdvTutar, TopTutar,
            // KdvOran, BasTarih. The other purchase order tabs keep the common order and the plain
            // field names.
            alanlar = yerDegistir(alanlar, QStringLiteral("KdvOran"), QStringLiteral("TopTutar"));
            basliklar = true;
        }
        break;
    case K::SatisTeklif:
    case K::SatinAlmaTeklif:
        // Offers end at TopTutar, which leaves 20 of the 24 columns. The dropped ones, BasTarih,
        // BitTarih, BMiktar and KMiktar, are left null by listele() for offers.
        alanlar = alanlar.mid(0, alanlar.indexOf(QStringLiteral("TopTutar")) + 1);
        if (sekme == 3) {
            // listele() reads no line number for this tab, so the column would be blank.
            if (t.kind == K::SatisTeklif)
                alanlar.removeOne(QStringLiteral("SiraNo"));
            // Each pass takes one field out and appends it, so the order of this list is the final
            // order: the grid ends with TopTutar, KdvOran, OzelSartlar.
            for (const QString& son : {QStringLiteral("KdvOran"), QStringLiteral("OzelSartlar")}) {
                alanlar.removeOne(son);
                alanlar << son;
            }
        }
        basliklar = t.kind == K::SatinAlmaTeklif && sekme == 0;
        break;
    }
    QList<std::pair<QString, QString>> l;
    for (const QString& a : alanlar)
        l << std::pair{a, basliklar ? ilkIzgaraBasligi(a) : a};
    return l;
}

// Defines the record from scratch, dropping whatever fields and rows the table had. The order of
// the addField calls is a contract with listele(), which appends its values by position: a field
// added or moved here must be added or moved there as well.
void SiparisTakipService::alanlar(MemTable& mt)
{
    mt.clearAll();
    const QMetaType metin(QMetaType::QString), ondalik(QMetaType::Double), tam(QMetaType::LongLong),
        tarih(QMetaType::QDate);
    const QString gun = QStringLiteral("dd.mm.yyyy");
    mt.addField(QStringLiteral("HareketNo"), tam);
    mt.addField(QStringLiteral("SiraNo"), QMetaType(QMetaType::Int));
    mt.addField(QStringLiteral("Tarih"), tarih, gun);
    for (const char* a : {"CariNo", "Unvan", "Yetkili", "Telefon", "EPosta", "Aciklama", "OzelSartlar", "ModelKod",
                          "StokKod", "ModelUnvan", "ParaBirimi"})
        mt.addField(QLatin1String(a), metin);
    for (const char* a : {"Miktar", "BirimFiyat", "Tutar"})
        mt.addField(QLatin1String(a), ondalik, bicim::kIkiHane);
    mt.addField(QStringLiteral("KdvOran"), ondalik, kOranBicimi);
    for (const char* a : {"KdvTutar", "TopTutar"})
        mt.addField(QLatin1String(a), ondalik, bicim::kIkiHane);
    // TekHNo and TekSNo are part of the record but not of takipSutunlari(), so they are available
    // to code without being a grid column.
    mt.addField(QStringLiteral("TekHNo"), tam);
    mt.addField(QStringLiteral("TekSNo"), QMetaType(QMetaType::Int));
    mt.addField(QStringLiteral("BasTarih"), tarih, gun);
    mt.addField(QStringLiteral("BitTarih"), tarih, gun);
    for (const char* a : {"BMiktar", "KMiktar"})
        mt.addField(QLatin1String(a), ondalik, bicim::kIkiHane);
}

// Builds the query from the screen's tables and the filters that are set, copies the rows out
// inside a short read transaction, then calculates the amounts and fills mt. Filters combine with
// "and".
void SiparisTakipService::listele(int durum, const Kosul& k, MemTable& mt)
{
    // KMiktar is the last field alanlar() adds, so its absence means the record has not been set
    // up yet. Later refreshes keep the fields and replace just the rows.
    if (mt.fieldIndex(QStringLiteral("KMiktar")) < 0)
        alanlar(mt);
    // Must come before the early return below, or a ticked but blank order number would leave the
    // previous rows on screen.
    mt.clear();
    // "Sipariş No" ticked before an order was chosen lists nothing
    if (k.hareketNo && k.hareketNo->trimmed().isEmpty())
        return;
    const bool siparis = m_t.siparis();
    // the sales offers' passive tab is read without its line numbers
    const bool siraNo = !(m_t.kind == K::SatisTeklif && durum == 3);
    // The rows are read by position further down: 0 to 15 are common to all kinds, 16 to 20 exist
    // for orders only. The null cast keeps position 1 occupied when the line number is not read,
    // so nothing behind it shifts. The joins are inner ones, so a line whose account is not in
    // v_carihesaplar is not listed.
    QString sql = QStringLiteral("select bs.hareketno, %1, bs.tarih, bs.carino, vc.unvan, bs.yetkili, bs.telefon, "
                                 "bs.eposta, bs.aciklama, bs.ozelsartlar, ds.modelkod, ds.stokkod, ds.parabirimi, "
                                 "ds.miktar, ds.birimfiyat, ds.kdvoran%2 from %3 bs join %4 ds on bs.hareketno = "
                                 "ds.hareketno join v_carihesaplar vc on bs.carino = vc.kartno where ds.sipdurum = :durum")
                      .arg(siraNo ? QStringLiteral("ds.sirano") : QStringLiteral("cast(null as integer)"),
                           siparis ? QStringLiteral(", ds.tekhno, ds.teksno, bs.bastarih, bs.bittarih, ds.bmiktar")
                                   : QString(),
                           QLatin1String(m_t.bas), QLatin1String(m_t.det));
    // Grows together with the SQL: each condition adds its placeholders and their values in the
    // same block, so no value is bound that the statement does not name.
    QVariantMap b{{QStringLiteral("durum"), durum}};
    // "between" includes both ends, so the same day given twice lists that one day.
    if (k.tarih) {
        sql += QStringLiteral(" and bs.tarih between :trh1 and :trh2");
        b.insert(QStringLiteral("trh1"), k.tarih->first);
        b.insert(QStringLiteral("trh2"), k.tarih->second);
    }
    if (k.termin) {
        sql += QStringLiteral(" and bs.bittarih between :btrh1 and :btrh2");
        b.insert(QStringLiteral("btrh1"), k.termin->first);
        b.insert(QStringLiteral("btrh2"), k.termin->second);
    }
    if (k.hareketNo) {
        sql += QStringLiteral(" and bs.hareketno = :hno");
        b.insert(QStringLiteral("hno"), k.hareketNo->trimmed());
    }
    sql += QStringLiteral(" order by bs.tarih, bs.hareketno, ds.sirano");

    // Rows are collected first and processed after the block, so the transaction has already ended
    // when the model names are looked up.
    QList<QVariantList> satirlar;
    {
        DbConnection& db = m_dm.DbBaglanti;
        db.startTransaction();
        // Ends the transaction on every way out, also when the query throws. A rollback loses
        // nothing, as the block only reads.
        const auto bitir = qScopeGuard([&db] { db.rollback(); });
        SqlQuery q = db.query(sql);
        for (auto it = b.cbegin(); it != b.cend(); ++it)
            q.bind(it.key(), it.value());
        q.exec();
        while (q.next()) {
            QVariantList v;
            for (int i = 0; i < 16; ++i)
                v << q.value(i);
            // Offers select no columns 16 to 20; nulls take their places so that the indexes used
            // below exist for both kinds.
            for (int i = 16; i < 21; ++i)
                v << (siparis ? q.value(i) : QVariant());
            satirlar << v;
        }
    }
    // Trims text but keeps null as null, so a missing value is not turned into an empty string.
    const auto metin = [](const QVariant& v) { return v.isNull() ? QVariant() : QVariant(v.toString().trimmed()); };
    QHash<QString, QString> modelAdlari;
    mt.beginUpdate();
    for (const QVariantList& v : satirlar) {
        const QString model = v[10].toString().trimmed();
        // Each distinct model code is looked up once per refresh and reused for later lines. A
        // blank code gets an empty name without a lookup.
        auto ad = modelAdlari.find(model);
        if (ad == modelAdlari.end())
            ad = modelAdlari.insert(model, model.isEmpty() ? QString() : m_dm.GetModelKodUnvanList(model));
        // A null quantity, price or rate counts as 0 here, and the amounts derived from it follow.
        const double miktar = v[13].toDouble(), fiyat = v[14].toDouble(), oran = v[15].toDouble();
        const double tutar = miktar * fiyat;
        // The rate is a percentage: 10 pieces at 25 give 250, a rate of 7,5 adds 18,75 and
        // TopTutar becomes 268,75. Nothing is rounded; the two decimals come from the display
        // format.
        const double kdv = oran * tutar / 100;
        // For orders a null bmiktar counts as 0, which leaves KMiktar equal to the full quantity.
        // For offers both stay null rather than 0.
        const QVariant bmiktar = siparis ? QVariant(v[20].toDouble()) : QVariant();
        // Values must stand in the order in which alanlar() adds the fields, 26 in all, calculated
        // ones included.
        mt.appendRow(QVariantList{v[0].toLongLong(),
                                  v[1].isNull() ? QVariant() : QVariant(v[1].toInt()),
                                  v[2].toDate(),
                                  metin(v[3]),
                                  metin(v[4]),
                                  metin(v[5]),
                                  metin(v[6]),
                                  metin(v[7]),
                                  metin(v[8]),
                                  metin(v[9]),
                                  model,
                                  metin(v[11]),
                                  ad.value(),
                                  metin(v[12]),
                                  miktar,
                                  fiyat,
                                  tutar,
                                  oran,
                                  kdv,
                                  tutar + kdv,
                                  v[16].isNull() ? QVariant() : QVariant(v[16].toLongLong()),
                                  v[17].isNull() ? QVariant() : QVariant(v[17].toInt()),
                                  v[18].isNull() ? QVariant() : QVariant(v[18].toDate()),
                                  v[19].isNull() ? QVariant() : QVariant(v[19].toDate()),
                                  bmiktar,
                                  siparis ? QVariant(miktar - v[20].toDouble()) : QVariant()});
    }
    mt.endUpdate();
}

// The update itself checks that the line may still move; its row count then tells success from
// refusal, and a second query is needed just to name the reason.
SiparisTakipService::Sonuc SiparisTakipService::tasi(qint64 hno, int sno, int eski, const TakipGecisi& g)
{
    Sonuc s = Sonuc::Tasindi;
    const QVariantMap b{{QStringLiteral("hno"), hno}, {QStringLiteral("sno"), sno}};
    m_dm.writeTransaction([&] {
        // Set again inside the body so that the result belongs to this run, should the transaction
        // execute it more than once.
        s = Sonuc::Tasindi;
        QVariantMap d = b;
        d.insert(QStringLiteral("yeni"), g.yeni);
        d.insert(QStringLiteral("eski"), eski);
        // Requiring the old status is what protects against concurrent moves: if the tab showed 0
        // and another user has since set 1, no row matches and their change stands.
        QString sql = QStringLiteral("update %1 d set sipdurum = :yeni where d.hareketno = :hno and d.sirano = :sno "
                                     "and d.sipdurum = :eski")
                          .arg(QLatin1String(m_t.det));
        // Needs both the flag on the move and an order table on the screen. The condition is part
        // of the update, so the check and the change are one statement.
        const bool alinan = g.alinaniReddet && m_t.alanSiparis;
        if (alinan)
            sql += QStringLiteral(" and not exists (select 1 from %1 o where o.tekhno = d.hareketno and o.teksno = "
                                  "d.sirano)")
                       .arg(QLatin1String(m_t.alanSiparis));
        if (m_dm.DbWrite.exec(sql, d) == 1)
            return;
        // No line was changed. This reason stands unless the count below finds an order line that
        // refers to the offer line, in which case Alinmis takes precedence even if the status has
        // changed too.
        s = Sonuc::Degismis;
        if (alinan) {
            SqlQuery q = m_dm.DbWrite.query(
                QStringLiteral("select count(*) from %1 o where o.tekhno = :hno and o.teksno = :sno")
                    .arg(QLatin1String(m_t.alanSiparis)));
            q.bind(QStringLiteral("hno"), hno).bind(QStringLiteral("sno"), sno).exec();
            if (q.next() && q.value(0).toInt() > 0)
                s = Sonuc::Alinmis;
        }
    });
    return s;
}

// Returns a statement without parameters; the status and table names are put into its text from
// the static table. A name containing an apostrophe would break the SQL literal.
QString SiparisTakipService::aramaSql() const
{
    // trimmed: a CASE of literals pads each name to the longest
    QString durum = QStringLiteral("trim(case ds.sipdurum");
    // The list position becomes the status number, so the sales orders get "when 1 then
    // 'Üretimde'". There is no else branch: a status beyond the list gives null.
    for (int i = 0; i < m_t.durumAdlari.size(); ++i)
        durum += QStringLiteral(" when %1 then '%2'").arg(i).arg(m_t.durumAdlari[i]);
    durum += QStringLiteral(" end)");
    return QStringLiteral("select distinct ds.modelkod as modelkod, %1 as durum, ds.urunid, vc.unvan, bs.Tarih, "
                          "bs.HareketNo, bs.Aciklama from %2 bs join %3 ds on bs.hareketno = ds.hareketno join "
                          "v_carihesaplar vc on bs.carino = vc.kartno")
        .arg(durum, QLatin1String(m_t.bas), QLatin1String(m_t.det));
}

// Runs a grouped query whose first column is the code and second the sum. The result holds only
// requested codes that returned a row, so callers must treat a missing code as 0.
QHash<QString, double> SiparisTakipService::kodToplami(const QString& sql, const QString& kolon,
                                                       const QStringList& kodlar)
{
    QHash<QString, double> h;
    // An empty list would otherwise produce "in ()", which is not valid SQL.
    if (kodlar.isEmpty())
        return h;
    // a few codes by their indexes; many in one grouped pass, which costs less than a long
    // list that every branch of the view compares each row with
    const bool tek = kodlar.size() > kKodListesi;
    // Up to 100 codes become :k0, :k1 and so on, bound below under the same names. From 101 codes
    // on both loops are skipped and the condition is "1 = 1".
    QStringList adlar;
    for (int j = 0; !tek && j < kodlar.size(); ++j)
        adlar << QStringLiteral(":k%1").arg(j);
    SqlQuery q = m_dm.DbBaglanti.query(
        sql.arg(tek ? QStringLiteral("1 = 1") : QStringLiteral("%1 in (%2)").arg(kolon, adlar.join(u','))));
    for (int j = 0; !tek && j < kodlar.size(); ++j)
        q.bind(QStringLiteral("k%1").arg(j), kodlar[j]);
    q.exec();
    // Needed for the pass over all codes, which also returns codes nobody asked for. The database
    // value is trimmed before comparing, so the requested codes must come in trimmed, as listele()
    // stores them.
    const QSet<QString> istenen(kodlar.cbegin(), kodlar.cend());
    while (q.next()) {
        const QString kod = q.value(0).toString().trimmed();
        if (istenen.contains(kod))
            h.insert(kod, q.value(1).toDouble());
    }
    return h;
}

// Null quantities count as 0, since a null on one side would otherwise make the whole difference
// null and drop the row from the sum.
QHash<QString, double> SiparisTakipService::stokBakiyeleri(const QStringList& kodlar)
{
    return kodToplami(QStringLiteral("select e.stokkod, sum(coalesce(e.girenmiktar, 0) - coalesce(e.cikanmiktar, 0)) "
                                     "from sss_v_stokekstre e where %1 group by e.stokkod"),
                      QStringLiteral("e.stokkod"), kodlar);
}

// A movement whose silindi is null counts as live. A line with miktar 10, bmiktar 4 and no
// firemiktar adds 6.
QHash<QString, double> SiparisTakipService::istasyonMiktarlari(const QStringList& kodlar)
{
    return kodToplami(QStringLiteral("select d.stokkod, sum(coalesce(d.miktar, 0) - coalesce(d.bmiktar, 0) - "
                                     "coalesce(d.firemiktar, 0)) from tek_hr_detistasyonhareket d join "
                                     "tek_hr_basistasyonhareket b on b.hareketno = d.hareketno where "
                                     "coalesce(b.silindi, 0) = 0 and %1 group by d.stokkod"),
                      QStringLiteral("d.stokkod"), kodlar);
}

// Works from the rows already in mt, so the sheet shows what the tab listed at its last refresh,
// while the balances are read at the time of the export. Codes are collected first so that each
// balance query runs once for the whole sheet instead of once per line.
RaporKitabi SiparisTakipService::kitap(const MemTable& mt, int durum)
{
    using T = RaporKitabi::Tur;
    RaporKitabi k;
    k.baslik = QStringLiteral("SATIS SIPARIS OZEL");
    const std::pair<const char*, T> sutunlar[] = {
        {"SipDurum", T::Metin},  {"HNo", T::Sayi},        {"Tarih", T::Tarih},   {"BasTarih", T::Tarih},
        {"BitTarih", T::Tarih},  {"ModelKod", T::Metin},  {"StokKod", T::Metin}, {"StokUnvan", T::Metin},
        {"CariNo", T::Metin},    {"CariUnvan", T::Metin}, {"Miktar", T::Sayi},   {"BMiktar", T::Sayi},
        {"KMiktar", T::Sayi},    {"Stok", T::Sayi},       {"İstasyon", T::Sayi},
    };
    for (const auto& [baslik, tur] : sutunlar)
        k.sutunlar << RaporKitabi::Sutun{QString::fromUtf8(baslik), tur};
    // Index 1 is HNo: an order number is an identifier, so it is shown as plain digits without
    // grouping or decimals.
    k.sutunlar[1].bicim = QStringLiteral("0");

    QStringList kodlar;
    QSet<QString> gorulen;
    for (int r = 0; r < mt.rowCount(); ++r) {
        const QString kod = mt.value(r, QStringLiteral("StokKod")).toString();
        if (!gorulen.contains(kod)) {
            gorulen.insert(kod);
            kodlar << kod;
        }
    }
    QHash<QString, double> stok, istasyon;
    // An empty tab opens no transaction; both hashes stay empty and the totals come out as 0.
    if (!kodlar.isEmpty()) {
        DbConnection& db = m_dm.DbBaglanti;
        db.startTransaction();
        const auto bitir = qScopeGuard([&db] { db.rollback(); });
        stok = stokBakiyeleri(kodlar);
        istasyon = istasyonMiktarlari(kodlar);
    }
    const QString ad = m_t.durumAdlari.value(durum);
    double toplam[5] = {0, 0, 0, 0, 0};
    for (int r = 0; r < mt.rowCount(); ++r) {
        const QString kod = mt.value(r, QStringLiteral("StokKod")).toString();
        // The order matches the last five columns, Miktar to İstasyon. A balance of -3 is written
        // as 0, and so is a code missing from the hash, whose default value is 0.
        const double deger[5] = {mt.value(r, QStringLiteral("Miktar")).toDouble(),
                                 mt.value(r, QStringLiteral("BMiktar")).toDouble(),
                                 mt.value(r, QStringLiteral("KMiktar")).toDouble(), std::max(0.0, stok.value(kod)),
                                 std::max(0.0, istasyon.value(kod))};
        // These ten cells and the five quantities appended below must match the fifteen columns
        // declared above in number and order.
        QVariantList v{ad,
                       double(mt.value(r, QStringLiteral("HareketNo")).toLongLong()),
                       mt.value(r, QStringLiteral("Tarih")),
                       mt.value(r, QStringLiteral("BasTarih")),
                       mt.value(r, QStringLiteral("BitTarih")),
                       mt.value(r, QStringLiteral("ModelKod")),
                       kod,
                       mt.value(r, QStringLiteral("ModelUnvan")),
                       mt.value(r, QStringLiteral("CariNo")),
                       mt.value(r, QStringLiteral("Unvan"))};
        for (int i = 0; i < 5; ++i) {
            v << deger[i];
            toplam[i] += deger[i];
        }
        k.satirlar << v;
    }
    // one totals row, also under an empty tab
    QVariantList t;
    // Ten blanks cover SipDurum to CariUnvan, so the five sums fall under their own columns.
    for (int c = 0; c < 10; ++c)
        t << QVariant();
    for (double d : toplam)
        t << d;
    k.hazirToplamlar << t;
    return k;
}

} // namespace talvo
