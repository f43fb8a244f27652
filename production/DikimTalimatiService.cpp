/*
 * Stores, reads, deletes and copies sewing instructions as one row of tek_kr_dikim plus detail
 * rows in several sss_kr_dikim tables. Writes run inside writeTransaction on DbWrite, while the
 * row-by-row reads use DbBaglanti. The two static column lists drive both oku and kaydet, so a
 * header survives a read and save through the same names and the same order. Detail rows are tied
 * to their header by instruction number, kind and model together, a condition shared by the
 * readers, sil and a save of an existing instruction. kopyala only fills a form and writes value
 * rows; the choices it returns become rows when kaydet is called with them.
 */
#include "production/DikimTalimatiService.h"

#include "core/BelgeGezinti.h"
#include "core/Bicimler.h"
#include "core/Dm.h"
#include "core/Sorgu.h"
#include "platform/Database.h"
#include "platform/Format.h"
#include "platform/MemTable.h"
#include "production/UretimBelgesi.h"

namespace talvo {

namespace {

// This text is spliced into statements through %1, and its three placeholders must match the keys
// built by sahip() below. Renaming one side without the other leaves a placeholder unbound. All
// three columns have to agree, so asking with the right number but another model code finds no
// rows.
const QString kSahip = QStringLiteral("dikimid=:no and cinskod=:cins and modelkod=:model");

QVariantMap sahip(qint64 no, const QString& cins, const QString& model)
{
    return {{QStringLiteral("no"), no}, {QStringLiteral("cins"), cins}, {QStringLiteral("model"), model}};
}

} // namespace

// The list is built once, on the first call, and the returned reference stays valid for the rest
// of the program. The position of a column is its prefix index times 6 plus its size minus 1: Bel
// is prefix 2, so Bel3 sits at 2*6+2 = 14. Values in DikimBasligi::grafik are matched by this
// position alone, so reordering the prefixes would change which column a value belongs to.
const QStringList& DikimTalimatiService::grafikKolonlari()
{
    static const QStringList kolonlar = [] {
        QStringList out;
        for (const char* p : {"Gogus", "Boy", "Bel", "Basen", "EteUcuGenis", "YakaAcik", "YakaDusuk", "ArkaYakaAcik",
                              "ArkaYakaDusuk", "KolAgziGen", "KolBoyu", "KolEvi", "Pazu", "KolManset", "EteUcuManset"})
            for (int i = 1; i <= 6; ++i)
                out << QStringLiteral("%1%2").arg(QLatin1String(p)).arg(i);
        return out;
    }();
    return kolonlar;
}

// Each name serves both as a column of tek_kr_dikim and as a key of DikimBasligi::metinler. Adding
// a name here makes oku read it and kaydet write it, provided the table has that column.
const QStringList& DikimTalimatiService::metinKolonlari()
{
    static const QStringList kolonlar{
        QStringLiteral("yikamatalimati"), QStringLiteral("kumascinsi"), QStringLiteral("dikimorder"),
        QStringLiteral("makno"),          QStringLiteral("gramaj"),     QStringLiteral("dakika"),
        QStringLiteral("sezon"),          QStringLiteral("adet"),       QStringLiteral("numune"),
        QStringLiteral("iplik"),          QStringLiteral("askilik"),    QStringLiteral("dikimtalimati"),
        QStringLiteral("aciklama"),       QStringLiteral("not1"),       QStringLiteral("musteri"),
        QStringLiteral("marka"),          QStringLiteral("asorkal"),    QStringLiteral("yiktal"),
        QStringLiteral("resimklasoru"),   QStringLiteral("resimklasoru2"), QStringLiteral("resimklasoru3"),
        QStringLiteral("resimklasoru4"),  QStringLiteral("dikimresim2"), QStringLiteral("dikimresim3"),
        QStringLiteral("dikimresim4")};
    return kolonlar;
}

QStringList DikimTalimatiService::olcuAdlari(const QString& cins)
{
    return uretim::ilkSutun(m_dm, QStringLiteral("Select unvan From sss_pr_olcubirimleri Where cinskod=:c"),
                            {{QStringLiteral("c"), cins}}, false);
}

// Columns are taken by position, so the statement must select order, size and count in exactly
// that sequence. A null count becomes 0 and a null size an empty string; no rows give an empty
// list.
QList<DikimBeden> DikimTalimatiService::bedenListesi(const QString& sql, const QVariantMap& binds)
{
    QList<DikimBeden> out;
    SqlQuery q = sorgula(m_dm.DbBaglanti, sql, binds);
    while (q.next())
        out << DikimBeden{q.value(0).toInt(), q.value(1).toString(), q.value(2).toDouble()};
    return out;
}

QList<DikimBeden> DikimTalimatiService::cinsBedenleri(const QString& cins)
{
    // The constant 0 fills the count column that bedenListesi expects, since sizes of a kind are
    // read here without a quantity.
    return bedenListesi(
        QStringLiteral("Select sirano, unvan, 0 From sss_pr_bedenolculeri Where cinskod=:c Order By sirano"),
        {{QStringLiteral("c"), cins}});
}

QList<DikimBeden> DikimTalimatiService::desenBedenleri(const QString& kalip)
{
    // The order by sira matters beyond display: the printed sheet assigns these sizes to its
    // columns by list position.
    return bedenListesi(
        QStringLiteral("Select sira, beden, adet From sss_kr_asortibarkodveri Where kalipkod=:k Order By sira"),
        {{QStringLiteral("k"), kalip}});
}

QStringList DikimTalimatiService::varyantAdlari(const QString& cins)
{
    return uretim::ilkSutun(m_dm,
                            QStringLiteral("Select unvan From sss_pr_varyantlar Where cinskod=:c Order By sirano"),
                            {{QStringLiteral("c"), cins}}, false);
}

// The header is looked up by number alone, because kind and model are only known from the row
// itself; callers need them afterwards to read the detail rows. A missing number gives nullopt
// rather than an empty header.
std::optional<DikimBasligi> DikimTalimatiService::oku(qint64 no)
{
    SqlQuery q = sorgula(m_dm.DbBaglanti, QStringLiteral("Select * From tek_kr_dikim Where hareketno=:no"),
                         {{QStringLiteral("no"), no}});
    if (!q.next())
        return std::nullopt;
    DikimBasligi b;
    b.hareketNo = no;
    b.tarih = q.value(QStringLiteral("tarih")).toDate();
    b.saat = q.value(QStringLiteral("saat")).toTime();
    b.sipTarih = q.value(QStringLiteral("siptarih")).toDate();
    b.terTarih = q.value(QStringLiteral("tertarih")).toDate();
    // Both codes lose surrounding blanks because they serve as keys for the detail queries; the
    // text columns below keep theirs.
    b.modelKod = q.str(QStringLiteral("modelkod")).trimmed();
    b.cinsKod = q.str(QStringLiteral("cinskod")).trimmed();
    // Each listed column gets an entry even when the database holds null, so a lookup by column
    // name finds a key and yields an empty text.
    for (const QString& k : metinKolonlari())
        b.metinler.insert(k, q.value(k).isNull() ? QString() : q.str(k));
    // The price leaves as formatted text because the form edits it as text; kaydet turns it back
    // into a number with parseAmount.
    b.fasonFiyati = fmt::formatFloat(bicim::kIkiHane, q.value(QStringLiteral("fasonfiyati")).toDouble());
    // Values are appended in the order of grafikKolonlari, and kaydet writes them back by the same
    // index.
    for (const QString& k : grafikKolonlari())
        b.grafik << q.value(k).toDouble();
    return b;
}

QStringList DikimTalimatiService::secilenOlculer(qint64 no, const QString& cins, const QString& model)
{
    return uretim::ilkSutun(m_dm,
                            QStringLiteral("Select olcu From sss_kr_dikimolcu Where %1 Order By sirano").arg(kSahip),
                            sahip(no, cins, model), false);
}

QList<DikimVaryant> DikimTalimatiService::varyantlar(qint64 no, const QString& cins, const QString& model)
{
    QList<DikimVaryant> out;
    SqlQuery q =
        sorgula(m_dm.DbBaglanti,
                QStringLiteral("Select sirano, varyant From sss_kr_dikimvaryant Where %1 Order By sirano").arg(kSahip),
                sahip(no, cins, model));
    while (q.next())
        out << DikimVaryant{q.value(0).toInt(), q.value(1).toString()};
    return out;
}

// The stored assortment has the same order, size and count shape as the size lists, so it shares
// their reader.
QList<DikimBeden> DikimTalimatiService::asorti(qint64 no, const QString& cins, const QString& model)
{
    return bedenListesi(
        QStringLiteral("Select sirano, beden, adet From sss_kr_dikimasorti Where %1 Order By sirano").arg(kSahip),
        sahip(no, cins, model));
}

QList<qint64> DikimTalimatiService::numaralar(const QString& model)
{
    return belgeNumaralari(m_dm.DbBaglanti,
                           QStringLiteral("Select hareketno From tek_kr_dikim Where modelkod=:m Order By hareketno"),
                           {{QStringLiteral("m"), model}});
}

// An existing instruction is saved by deleting its header and inserting it again under the same
// number, a new one by inserting under a drawn number. The choice rows are then deleted and
// rewritten from the lists in k, so an empty list leaves no rows of that sort. The shown number
// must not be blank even for a new instruction, although its value is used only for a change.
qint64 DikimTalimatiService::kaydet(DikimKaydi& k, bool yeni, const QString& gosterilenNo)
{
    DikimBasligi& b = k.baslik;
    if (gosterilenNo.trimmed().isEmpty())
        throw UretimRed(QStringLiteral("HareketNo Boş Olamaz!"), QStringLiteral("Edthareketno"));
    if (b.modelKod.trimmed().isEmpty())
        throw UretimRed(QStringLiteral("ModelKod Boş Olamaz!"), QStringLiteral("EdtModelKod"));
    qint64 no = 0;
    // Header, model flag and choice rows belong to one transaction because each depends on the
    // others: choice rows carry the number decided at its start.
    m_dm.writeTransaction([&] {
        // A blank price is stored as 0 without being parsed; other text goes through parseAmount.
        const double fason = b.fasonFiyati.trimmed().isEmpty() ? 0 : fmt::parseAmount(b.fasonFiyati);
        if (yeni) {
            // The number is drawn only after the mandatory fields have passed, so a refused save
            // does not reach the counter.
            no = UretimHatti(m_dm).bosNumaraAl(kSayac, {{"tek_kr_dikim", "hareketno"}});
        } else {
            // The whole trimmed text must be an integer: " 125 " is accepted as 125, while "125a"
            // clears ok and throws before the old header is deleted.
            bool ok = false;
            no = gosterilenNo.trimmed().toLongLong(&ok);
            if (!ok)
                throw ConvertError::notInteger(gosterilenNo.trimmed());
            // As the row is replaced and not updated, a column absent from the insert list below
            // does not keep its former value but takes the table's default. A new header column
            // therefore has to be added to that list.
            m_dm.DbWrite.exec(QStringLiteral("Delete From tek_kr_dikim Where hareketno=:no"), {{QStringLiteral("no"), no}});
        }
        // The names here and the keys of v below must stay in step, as the placeholders are
        // generated from this list and filled from the map.
        QStringList kolonlar{QStringLiteral("hareketno"), QStringLiteral("tarih"),    QStringLiteral("saat"),
                             QStringLiteral("modelkod"),  QStringLiteral("cinskod"),  QStringLiteral("fasonfiyati"),
                             QStringLiteral("siptarih"),  QStringLiteral("tertarih"), QStringLiteral("systarih"),
                             QStringLiteral("syssaat"),   QStringLiteral("syskullanici")};
        QVariantMap v{{QStringLiteral("hareketno"), no},
                      {QStringLiteral("tarih"), b.tarih},
                      {QStringLiteral("saat"), b.saat},
                      {QStringLiteral("modelkod"), b.modelKod},
                      {QStringLiteral("cinskod"), b.cinsKod},
                      {QStringLiteral("fasonfiyati"), fason},
                      {QStringLiteral("siptarih"), b.sipTarih},
                      {QStringLiteral("tertarih"), b.terTarih},
                      {QStringLiteral("systarih"), TDm::GetSqlDate()},
                      {QStringLiteral("syssaat"), TDm::GetSqlTime()},
                      {QStringLiteral("syskullanici"), m_dm.glbKullaniciAdi}};
        // A column missing from metinler is written as an empty text, since value() returns an
        // invalid variant for an unknown key.
        for (const QString& c : metinKolonlari()) {
            kolonlar << c;
            v.insert(c, b.metinler.value(c).toString());
        }
        const QStringList& grafik = grafikKolonlari();
        // A chart list shorter than the column list is padded with 0.0, and entries past its end
        // are ignored. With 10 values given, indexes 10 to 89 are written as 0.
        for (int i = 0; i < grafik.size(); ++i) {
            kolonlar << grafik.at(i);
            v.insert(grafik.at(i), i < b.grafik.size() ? b.grafik.at(i) : 0.0);
        }
        // Column list and placeholder list are produced from the same sequence, so "hareketno,
        // tarih" pairs with ":hareketno, :tarih" and the counts cannot drift apart.
        QStringList yerler;
        for (const QString& c : kolonlar)
            yerler << QLatin1Char(':') + c;
        m_dm.DbWrite.exec(QStringLiteral("Insert Into tek_kr_dikim (%1) Values (%2)")
                              .arg(kolonlar.join(QStringLiteral(", ")), yerler.join(QStringLiteral(", "))),
                          v);
        m_dm.DbWrite.exec(QStringLiteral("Update sss_kr_modelkart Set dikimtalimati=1 Where modelkod=:m"),
                          {{QStringLiteral("m"), b.modelKod}});
        // a new instruction takes over the model's choice; a change touches only its own rows
        const QString kosul = yeni ? QStringLiteral("cinskod=:cins and modelkod=:model") : kSahip;
        // s keeps the number for the inserts that follow, whereas ks is for the deletes only. For
        // a new instruction the delete condition has no :no, so that key is removed to keep the
        // binds equal to the placeholders.
        const QVariantMap s = sahip(no, b.cinsKod, b.modelKod);
        QVariantMap ks = s;
        if (yeni)
            ks.remove(QStringLiteral("no"));
        // These deletes must come before the inserts, which would otherwise add to the earlier
        // choices. Only the three tables refilled below are cleared; the measurement values,
        // variant values and quantities per size in the other tables are left as they are.
        for (const char* t : {"sss_kr_dikimolcu", "sss_kr_dikimvaryant", "sss_kr_dikimasorti"})
            m_dm.DbWrite.exec(QStringLiteral("Delete From %1 Where %2").arg(QLatin1String(t), kosul), ks);
        SqlQuery olcu = m_dm.DbWrite.query(QStringLiteral(
            "Insert Into sss_kr_dikimolcu (dikimid, cinskod, modelkod, sirano, olcu, deger) Values (:no, :cins, :model, :s, :o, 1)"));
        // One statement is reused for the whole list. Its binds are cleared on each pass and the
        // shared owner values bound again before the order and name of the row.
        for (const auto& [sira, ad] : k.olculer) {
            olcu.clearBinds();
            olcu.bindAll(s).bind(QStringLiteral("s"), sira).bind(QStringLiteral("o"), ad).exec();
        }
        SqlQuery var = m_dm.DbWrite.query(QStringLiteral("Insert Into sss_kr_dikimvaryant (dikimid, cinskod, modelkod, "
                                                         "sirano, varyant, deger) Values (:no, :cins, :model, :s, :v, 1)"));
        for (const DikimVaryant& d : k.varyantlar) {
            var.clearBinds();
            var.bindAll(s).bind(QStringLiteral("s"), d.no).bind(QStringLiteral("v"), d.varyant).exec();
        }
        SqlQuery aso = m_dm.DbWrite.query(QStringLiteral("Insert Into sss_kr_dikimasorti (dikimid, cinskod, modelkod, "
                                                         "sirano, beden, adet) Values (:no, :cins, :model, :s, :b, :a)"));
        // The order number comes from the entry itself, not from its place in the list, and asorti
        // later sorts by it.
        for (const DikimBeden& d : k.asorti) {
            aso.clearBinds();
            aso.bindAll(s).bind(QStringLiteral("s"), d.no).bind(QStringLiteral("b"), d.beden).bind(QStringLiteral("a"), d.adet).exec();
        }
    });
    // The caller's record gets its number only after the transaction call has returned, so an
    // exception thrown out of it leaves baslik.hareketNo as it was.
    b.hareketNo = no;
    return no;
}

// The header is deleted by number, the detail rows by number, kind and model, so the caller must
// pass the codes stored with the instruction. The model flag comes last because its "not exists"
// test has to run when this header is already gone; tested earlier, it would still find the row
// and keep the flag at 1.
void DikimTalimatiService::sil(qint64 no, const QString& cins, const QString& model)
{
    m_dm.writeTransaction([&] {
        m_dm.DbWrite.exec(QStringLiteral("Delete From tek_kr_dikim Where hareketno=:no"), {{QStringLiteral("no"), no}});
        // This list is longer than the one in kaydet: it also covers the value and quantity tables
        // that a save leaves alone, since no header remains for them.
        for (const char* t : {"sss_kr_dikimolcu", "sss_kr_dikimbeden", "sss_kr_dikimvaryant", "sss_kr_dikimvaryantdeger",
                              "sss_kr_dikimbedenadet", "sss_kr_dikimasorti"})
            m_dm.DbWrite.exec(QStringLiteral("Delete From %1 Where %2").arg(QLatin1String(t), kSahip), sahip(no, cins, model));
        // the flag says the model has an instruction
        m_dm.DbWrite.exec(QStringLiteral("Update sss_kr_modelkart Set dikimtalimati=0 Where modelkod=:m and not exists "
                                         "(Select 1 From tek_kr_dikim d Where d.modelkod=:m)"),
                          {{QStringLiteral("m"), model}});
    });
}

// The source is read completely before the write transaction starts. Texts, price, ticks and
// variants come back for the form, and only the value rows behind them are written to the database
// here.
DikimKopyasi DikimTalimatiService::kopyala(const QString& kaynakModel, const QString& cins, const QString& model,
                                           const QStringList& olcuListesi)
{
    DikimKopyasi out;
    SqlQuery q = sorgula(m_dm.DbBaglanti, QStringLiteral("Select * From tek_kr_dikim Where modelkod=:m"),
                         {{QStringLiteral("m"), kaynakModel}});
    // Returning here leaves bulundu false and writes nothing, so a caller can tell a missing
    // source from one whose fields are empty.
    if (!q.next())
        return out;
    out.bulundu = true;
    // Only these texts are taken over. Columns such as musteri, marka, asorkal, yiktal and the
    // picture names are not in the result, so the form has to keep or fill them itself.
    for (const char* c : {"sezon", "yikamatalimati", "aciklama", "dikimtalimati", "kumascinsi", "makno", "gramaj",
                          "dakika", "dikimorder", "adet", "numune", "iplik", "askilik"})
        out.metinler.insert(QLatin1String(c), q.value(QLatin1String(c)).toString());
    out.fasonFiyati = fmt::formatFloat(bicim::kIkiHane, q.value(QStringLiteral("fasonfiyati")).toDouble());

    QStringList kaynakOlculer;
    SqlQuery o = sorgula(m_dm.DbBaglanti, QStringLiteral("Select olcu From sss_kr_dikimolcu Where modelkod=:m"),
                         {{QStringLiteral("m"), kaynakModel}});
    while (o.next())
        kaynakOlculer << o.value(0).toString();
    SqlQuery v =
        sorgula(m_dm.DbBaglanti,
                QStringLiteral("Select sirano, varyant From sss_kr_dikimvaryant Where modelkod=:m Order By sirano"),
                {{QStringLiteral("m"), kaynakModel}});
    // These variants serve twice: as the list returned to the form and as the driver of the value
    // copies in the transaction.
    while (v.next())
        out.varyantlar << DikimVaryant{v.value(0).toInt(), v.value(1).toString()};

    m_dm.writeTransaction([&] {
        // The shared binds are copied into b for each row, so the name added for one measurement
        // or variant does not carry over to the next.
        const QVariantMap hedef{{QStringLiteral("cins"), cins}, {QStringLiteral("model"), model},
                                {QStringLiteral("kaynak"), kaynakModel}};
        // Starting from an empty list keeps names from doubling if the callback runs more than
        // once.
        out.isaretliOlculer.clear();
        for (const QString& ad : kaynakOlculer) {
            // A measurement outside olcuListesi is skipped entirely: its values are not copied and
            // its name is not ticked. The comparison is exact, including upper and lower case.
            if (!olcuListesi.contains(ad))
                continue;
            QVariantMap b = hedef;
            b.insert(QStringLiteral("olcu"), ad);
            // The rows are copied inside the database, with dikimid set to null. A condition built
            // from kSahip compares dikimid with a number, so it does not select them.
            m_dm.DbWrite.exec(QStringLiteral("Insert Into sss_kr_dikimbeden (dikimid, cinskod, modelkod, olcu, sirano, beden, "
                                             "miktar) Select null, :cins, :model, olcu, sirano, beden, miktar From sss_kr_dikimbeden "
                                             "Where modelkod=:kaynak and olcu=:olcu Order By sirano"),
                              b);
            // The name is ticked even when the source has no value rows for it, because the insert
            // may copy zero rows.
            out.isaretliOlculer << ad;
        }
        for (const DikimVaryant& d : out.varyantlar) {
            QVariantMap b = hedef;
            b.insert(QStringLiteral("varyant"), d.varyant);
            m_dm.DbWrite.exec(QStringLiteral("Insert Into sss_kr_dikimvaryantdeger (dikimid, cinskod, modelkod, varyant, "
                                             "sirano, varyantdeger) Select null, :cins, :model, varyant, sirano, varyantdeger From "
                                             "sss_kr_dikimvaryantdeger Where modelkod=:kaynak and varyant=:varyant"),
                              b);
            // Quantities are copied only when their renk is among the source variant's values, so
            // a quantity without a matching value stays behind. The test looks at the source
            // model's rows, not at those just inserted.
            m_dm.DbWrite.exec(QStringLiteral("Insert Into sss_kr_dikimbedenadet (dikimid, cinskod, modelkod, varyant, renk, "
                                             "sirano, beden, adet) Select null, :cins, :model, a.varyant, a.renk, a.sirano, a.beden, "
                                             "a.adet From sss_kr_dikimbedenadet a Where a.modelkod=:kaynak and "
                                             "a.varyant=:varyant and exists (Select 1 From sss_kr_dikimvaryantdeger d "
                                             "Where d.modelkod=:kaynak and d.varyant=a.varyant and "
                                             "d.varyantdeger=a.renk) Order By a.sirano"),
                              b);
        }
    });
    return out;
}

// Each row overwrites the one before, so the last one returned counts, and no rows give an empty
// text. Cutting comes before removing blanks: "AB CDEFG" is cut to "AB CDE" and becomes "ABCDE",
// five symbols and not six.
QString DikimTalimatiService::FillYikamatal(const QString& kalip)
{
    SqlQuery q = sorgula(m_dm.DbBaglanti, QStringLiteral("Select simge From urt_kr_kalipyikamatal Where kalipkod=:k"),
                         {{QStringLiteral("k"), kalip}});
    QString simge;
    while (q.next())
        simge = q.value(0).toString();
    return simge.left(6).remove(QLatin1Char(' '));
}

// The left join keeps the header even when the model card is missing; the model fields are then
// null. The alias modelunvan keeps the model's name apart from the columns brought in by d.*.
void DikimTalimatiService::dikimVerisi(qint64 no, MemTable& out)
{
    SqlQuery q =
        sorgula(m_dm.DbBaglanti,
                QStringLiteral(
                    "Select d.*, m.unvan modelunvan, m.ok1, m.ok2, m.ok3, m.ok4, m.ok5 From tek_kr_dikim d Left Join "
                    "sss_kr_modelkart m On m.modelkod=d.modelkod Where d.hareketno=:no"),
                {{QStringLiteral("no"), no}});
    out.loadFrom(q);
}

// Returns bare values in size order, without the sizes they belong to. With a pattern given, sizes
// outside it drop out and later values move up: stored S, M, L with a pattern lacking M gives two
// values, the second one for L.
QList<double> DikimTalimatiService::bedenDegerleri(qint64 no, const QString& cins, const QString& model,
                                                   const QString& olcu, const QString& desen)
{
    QList<double> out;
    QString sql = QStringLiteral("Select miktar From sss_kr_dikimbeden b Where %1 and olcu=:olcu").arg(kSahip);
    // An exists test rather than a join keeps one value per stored row even if the pattern lists a
    // size several times. The :desen placeholder is added under the same condition as its bind
    // further down, and the two must change together.
    if (!desen.isEmpty())
        sql += QStringLiteral(" and exists (Select 1 From sss_kr_asortibarkodveri a Where a.kalipkod=:desen and "
                              "a.beden=b.beden)");
    sql += QStringLiteral(" Order By olcu, sirano");
    SqlQuery q = m_dm.DbBaglanti.query(sql);
    QVariantMap b = sahip(no, cins, model);
    b.insert(QStringLiteral("olcu"), olcu);
    if (!desen.isEmpty())
        b.insert(QStringLiteral("desen"), desen);
    q.bindAll(b).exec();
    while (q.next())
        out << q.value(0).toDouble();
    return out;
}

QStringList DikimTalimatiService::varyantDegerleri(qint64 no, const QString& cins, const QString& model,
                                                   const QString& varyant)
{
    QVariantMap b = sahip(no, cins, model);
    b.insert(QStringLiteral("v"), varyant);
    return uretim::ilkSutun(m_dm,
                            QStringLiteral("Select varyantdeger From sss_kr_dikimvaryantdeger Where %1 and varyant=:v "
                                           "Order By varyant, sirano")
                                .arg(kSahip),
                            b, false);
}

// The column renk holds the variant value, so deger is expected to be one of the texts returned by
// varyantDegerleri. No pattern filter applies here, unlike in varyantToplami.
QList<double> DikimTalimatiService::bedenAdetleri(qint64 no, const QString& cins, const QString& model,
                                                  const QString& varyant, const QString& deger)
{
    QList<double> out;
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("Select adet From sss_kr_dikimbedenadet Where %1 and varyant=:v and renk=:r Order By sirano").arg(kSahip));
    q.bindAll(sahip(no, cins, model)).bind(QStringLiteral("v"), varyant).bind(QStringLiteral("r"), deger).exec();
    while (q.next())
        out << q.value(0).toDouble();
    return out;
}

// The sum is limited to the pattern's sizes when desen is not empty. The exists test keeps a
// quantity from being counted twice for a size listed twice in the pattern.
double DikimTalimatiService::varyantToplami(qint64 no, const QString& cins, const QString& model,
                                            const QString& varyant, const QString& desen)
{
    QString sql = QStringLiteral("Select sum(adet) From sss_kr_dikimbedenadet b Where %1 and varyant=:v").arg(kSahip);
    QVariantMap b = sahip(no, cins, model);
    b.insert(QStringLiteral("v"), varyant);
    if (!desen.isEmpty()) {
        sql += QStringLiteral(" and exists (Select 1 From sss_kr_asortibarkodveri a Where a.kalipkod=:desen and "
                              "a.beden=b.beden)");
        b.insert(QStringLiteral("desen"), desen);
    }
    return m_dm.DbBaglanti.scalar(sql, b).toDouble();
}

// The order by id decides the placing on the printed sheet, which takes the names by position.
QStringList DikimTalimatiService::webResimleri(const QString& model)
{
    return uretim::ilkSutun(m_dm,
                            QStringLiteral("Select resimadi From sss_kr_modelkioks Where modelkod=:m Order By id"),
                            {{QStringLiteral("m"), model}});
}

} // namespace talvo
