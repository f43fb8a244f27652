/*
 * Reads and writes the customer relations data of one account, given by m_kebir and m_kartNo. A
 * static table describes each editable list (screen class, database table, columns), and oku and
 * kaydet build their SQL from it, so a list with plain columns needs a new entry rather than new
 * queries. Persons are handled by kisiOku and kisiKaydet, which choose table and name column by
 * tip. Offers and orders are only read, by belgeler. Reads use DbBaglanti, while writes run on
 * DbWrite inside writeTransaction.
 */
#include "accounts/CrmService.h"

#include "accounts/CariKartService.h"
#include "core/Dm.h"
#include "platform/Errors.h"

namespace talvo {

namespace {

// The single required name column shared by the lists that hold nothing but names.
const CrmSutun kUnvan{"Unvan", "unvan", QMetaType::QString, "Unvan", "", {}, {}, true};

// The first two entries must stay the structure lists in this order, since crmListe picks them by
// index. The table is built once and lives until the program ends, so the references crmListe
// hands out stay valid.
const QList<CrmListe>& aile()
{
    static const QList<CrmListe> l{
        {"TFCrmCariYapiTanim", "Yapı Tanımlama", "crm_kr_ortaklikyapi", false, {kUnvan}, "Değer Girilmedi!", false},
        {"TFCrmCariYapiTanim", "Yapı Tanımlama", "crm_kr_sirketyapi", false, {kUnvan}, "Değer Girilmedi!", false},
        {"TFCrmCariMagazaTanim", "Mağaza Tanım", "crm_kr_magazadetay", true,
         {{"MetreKare", "metrekare", QMetaType::Int, "MetreKare", "", {}, {}, true},
          {"Tarzi", "tarzi", QMetaType::QString, "Tarzi", "", {}, {}, true},
          {"PersonelSayisi", "personel", QMetaType::Int, "PersonelSayisi", "", {}, {}, true},
          {"Aciklama", "aciklama", QMetaType::QString, "Aciklama", "", {}, {}, true},
          {"Marka", "marka", QMetaType::QString, "Marka", "", {}, {}, true}},
         "Boş Alanlar Mevcut!", true},
        {"TFCrmCariCalisilanFirma", "Çalışılan Firmalar", "crm_kr_calisilanfirma", true, {kUnvan}, "Değer Girilmedi!", true},
        {"TFCrmCariDistributor", "Distribütör Firmalar", "crm_kr_distributor", true, {kUnvan}, "Değer Girilmedi!", true},
        {"TFCrmCariVarliklar", "Varlıklar", "crm_kr_varliklar", true,
         {{"Unvan", "unvan", QMetaType::QString, "Bulunduğu Yer", "", {}, {}, true},
          {"Tur", "tur", QMetaType::QString, "Tur", "",
           {QStringLiteral("Ev / Mülk"), QStringLiteral("İşyeri / Ofis"), QStringLiteral("Araç"), QStringLiteral("Arazi")},
           {}, false},
          {"Adet", "adet", QMetaType::Int, "Adet", "###,##0", {}, 0, false},
          {"Deger", "deger", QMetaType::Double, "Değer", "###,##0.00", {}, 0.0, false}},
         "Değer Girilmedi!", true},
    };
    return l;
}

} // namespace

// TFCrmCariYapiTanim is the one class with two entries: tip "Sirket", in any letter case, selects
// crm_kr_sirketyapi and any other tip, also an empty one, crm_kr_ortaklikyapi. For the other
// classes tip is ignored, and an unknown class throws.
const CrmListe& crmListe(const QString& sinif, const QString& tip)
{
    const QList<CrmListe>& l = aile();
    if (sinif == QLatin1String("TFCrmCariYapiTanim"))
        return tip.compare(QLatin1String("Sirket"), Qt::CaseInsensitive) == 0 ? l[1] : l[0];
    for (const CrmListe& m : l)
        if (sinif == QLatin1String(m.sinif))
            return m;
    throw Error(QStringLiteral("Bilinmeyen liste ekranı: %1").arg(sinif));
}

// Each class name once, in table order: the six entries give five names, as the structure screen
// appears twice.
QStringList crmListeSiniflari()
{
    QStringList out;
    for (const CrmListe& m : aile())
        if (!out.contains(QLatin1String(m.sinif)))
            out << QString::fromLatin1(m.sinif);
    return out;
}

// A list with hesabin set is read for this account only; the others are read whole, as their rows
// belong to no account. The table name is put into the text because SQL cannot bind an identifier,
// and it comes from the static table above.
QList<QVariantMap> CrmService::oku(const CrmListe& l)
{
    const QString tablo = QString::fromLatin1(l.tablo);
    SqlQuery q = m_dm.DbBaglanti.query(
        l.hesabin ? QStringLiteral(" select * from %1 where kebir=:kebir and kartno=:kartno order by id ").arg(tablo)
                  : QStringLiteral(" select * from %1 order by id ").arg(tablo));
    if (l.hesabin)
        q.bind(QStringLiteral("kebir"), m_kebir).bind(QStringLiteral("kartno"), m_kartNo);
    q.exec();
    QList<QVariantMap> out;
    while (q.next()) {
        // The id column becomes No on screen, and kaydet writes it back as id. The other values
        // move from column name to field name, for example personel to PersonelSayisi.
        QVariantMap r{{QStringLiteral("No"), q.value(QStringLiteral("id")).toInt()}};
        for (const CrmSutun& s : l.sutunlar)
            r.insert(QString::fromLatin1(s.alan), q.value(QString::fromLatin1(s.kolon)));
        out << r;
    }
    return out;
}

// Replaces the stored rows by the given ones: this account's rows when hesabin is set, otherwise
// the whole table. With no rows given it returns before the delete, so the stored rows remain.
void CrmService::kaydet(const CrmListe& l, const QList<QVariantMap>& satirlar)
{
    if (satirlar.isEmpty())
        return;
    const QString tablo = QString::fromLatin1(l.tablo);
    QStringList kolonlar{QStringLiteral("id")};
    if (l.hesabin)
        kolonlar << QStringLiteral("kebir") << QStringLiteral("kartno");
    for (const CrmSutun& s : l.sutunlar)
        kolonlar << QString::fromLatin1(s.kolon);
    // Each parameter carries its column's name, so the two lists stay in step and values can be
    // bound by column. For crm_kr_varliklar the columns are id,kebir,kartno,unvan,tur,adet,deger
    // and the parameters :id,:kebir and so on.
    QStringList parametreler;
    for (const QString& k : kolonlar)
        parametreler << u':' + k;
    // The delete comes first, because the new rows may carry the same ids as the old ones. Both
    // steps share one transaction, so that the list is not left half written.
    m_dm.writeTransaction([&] {
        const QVariantMap hesap{{QStringLiteral("kebir"), m_kebir}, {QStringLiteral("kartno"), m_kartNo}};
        if (l.hesabin)
            m_dm.DbWrite.exec(QStringLiteral(" delete from %1 where kebir=:kebir and kartno=:kartno ").arg(tablo), hesap);
        else
            m_dm.DbWrite.exec(QStringLiteral(" delete from %1 ").arg(tablo));
        SqlQuery ins = m_dm.DbWrite.query(QStringLiteral(" insert into %1(%2) values(%3) ")
                                              .arg(tablo, kolonlar.join(u','), parametreler.join(u',')));
        // One statement serves all rows; its binds are cleared each time so that no value of the
        // row before is carried over.
        for (const QVariantMap& r : satirlar) {
            ins.clearBinds();
            // For an account's list the ids count within the account, so two accounts can both
            // have a row 1.
            ins.bind(QStringLiteral("id"), r.value(QStringLiteral("No")).toInt());
            if (l.hesabin)
                ins.bindAll(hesap);
            for (const CrmSutun& s : l.sutunlar)
                ins.bind(QString::fromLatin1(s.kolon), r.value(QString::fromLatin1(s.alan)));
            ins.exec();
        }
    });
}

// Tip "Firma", in any letter case, looks in crm_kr_mskart by firmaunvan; any other tip looks in
// crm_kr_msortak by ortakunvan. The name is part of the key, so a person whose name matches no row
// gives nullopt, which the form later saves as a new row.
std::optional<CrmKisi> CrmService::kisiOku(const QString& tip, const QString& unvan)
{
    const bool firma = tip.compare(QLatin1String("Firma"), Qt::CaseInsensitive) == 0;
    SqlQuery q = m_dm.DbBaglanti.query(
        firma ? QStringLiteral(" select * from crm_kr_mskart where kebir=:kebir and kartno=:kartno and firmaunvan=:unvan ")
              : QStringLiteral(" select * from crm_kr_msortak where kebir=:kebir and kartno=:kartno and ortakunvan=:unvan "));
    q.bind(QStringLiteral("kebir"), m_kebir).bind(QStringLiteral("kartno"), m_kartNo).bind(QStringLiteral("unvan"), unvan).exec();
    if (!q.next())
        return std::nullopt;
    CrmKisi k;
    k.dogumTarih = q.value(QStringLiteral("dogumtarih")).toDate();
    // Only a stored 1 means married; a NULL converts to 0 and reads as unmarried.
    k.evli = q.value(QStringLiteral("evlilikdurum")).toInt() == 1;
    k.evlilikTarih = q.value(QStringLiteral("evliliktarih")).toDate();
    k.adres = q.value(QStringLiteral("adres")).toString();
    return k;
}

// The caller must pass in mevcut whether kisiOku found a row for the same tip and unvan, because
// existence is not checked again here: true updates that row, false inserts one.
void CrmService::kisiKaydet(const QString& tip, const QString& unvan, const CrmKisi& k, bool mevcut)
{
    const bool firma = tip.compare(QLatin1String("Firma"), Qt::CaseInsensitive) == 0;
    const QString tablo = firma ? QStringLiteral("crm_kr_mskart") : QStringLiteral("crm_kr_msortak");
    const QString ad = firma ? QStringLiteral("firmaunvan") : QStringLiteral("ortakunvan");
    // Every %2 becomes the name column, so "%2=:%2" turns into "firmaunvan=:firmaunvan" and the
    // value bound below under ad fits both statements.
    const QString sql =
        mevcut ? QStringLiteral(" update %1 set dogumtarih=:dogumtarih,evlilikdurum=:evlilikdurum,evliliktarih=:evliliktarih,"
                                "adres=:adres  where kebir=:kebir and kartno=:kartno and %2=:%2 ")
                     .arg(tablo, ad)
               : QStringLiteral(" insert into %1(kebir,kartno,%2,dogumtarih,evlilikdurum,evliliktarih,adres)  "
                                "values(:kebir,:kartno,:%2,:dogumtarih,:evlilikdurum,:evliliktarih,:adres) ")
                     .arg(tablo, ad);
    // A blank date is sent as a typed null, which kisiOku reads back as an invalid date.
    const auto tarih = [](const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate)); };
    m_dm.writeTransaction([&] {
        m_dm.DbWrite.exec(sql, {{QStringLiteral("kebir"), m_kebir},
                                {QStringLiteral("kartno"), m_kartNo},
                                {ad, unvan},
                                {QStringLiteral("dogumtarih"), tarih(k.dogumTarih)},
                                {QStringLiteral("evlilikdurum"), k.evli ? 1 : 0},
                                {QStringLiteral("evliliktarih"), tarih(k.evlilikTarih)},
                                {QStringLiteral("adres"), k.adres}});
    });
}

// Kebir "120" reads the sales tables and any other value the purchase tables; tur "Teklif" takes
// offers and anything else orders. The amount column is tutar, except for sales orders, where it
// is toptutar.
QList<QVariantMap> CrmService::belgeler(const QString& tur)
{
    const bool musteri = m_kebir == QLatin1String("120");
    const bool teklif = tur.compare(QLatin1String("Teklif"), Qt::CaseInsensitive) == 0;
    QString bas, det, tutar = QStringLiteral("tutar");
    if (teklif) {
        bas = musteri ? QStringLiteral("sss_hr_bassatisteklif") : QStringLiteral("sss_hr_bassatinalmateklif");
        det = musteri ? QStringLiteral("sss_hr_detsatisteklif") : QStringLiteral("sss_hr_detsatinalmateklif");
    } else {
        bas = musteri ? QStringLiteral("sss_hr_bassatissiparis") : QStringLiteral("sss_hr_bassatinalmasiparis");
        det = musteri ? QStringLiteral("sss_hr_detsatissiparis") : QStringLiteral("sss_hr_detsatinalmasiparis");
        if (musteri)
            tutar = QStringLiteral("toptutar");
    }
    // The lines are summed per document, so two lines with quantities 2 and 3 give one row with 5.
    // The inner join leaves out a document that has no lines.
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select b.hareketno, b.tarih, b.parabirimi, sum(d.miktar) as miktar, sum(d.%1) as tutar "
                       "from %2 b join %3 d on d.hareketno = b.hareketno where b.carino=:cari "
                       "group by b.hareketno, b.tarih, b.parabirimi order by b.hareketno, b.tarih")
            .arg(tutar, bas, det));
    q.bind(QStringLiteral("cari"), CariKartService::hesapKodu(m_kebir, m_kartNo)).exec();
    QList<QVariantMap> out;
    // Values are read by position, so a change to the select list above must be matched here.
    while (q.next())
        out << QVariantMap{{QStringLiteral("HareketNo"), q.value(0)},
                           {QStringLiteral("Tarih"), q.value(1)},
                           {QStringLiteral("PB"), q.value(2).toString()},
                           {QStringLiteral("Miktar"), q.value(3).toDouble()},
                           {QStringLiteral("Tutar"), q.value(4).toDouble()}};
    return out;
}

} // namespace talvo
