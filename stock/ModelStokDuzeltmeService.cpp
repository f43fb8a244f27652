/*
 * Fills a MemTable with model or stock cards, from a filtered query or from a sheet, and later
 * writes or deletes the rows whose Onay is ticked. alanlar fixes the table's fields, and listele
 * and excelOku build a fresh table that replaces the caller's only at the end. duzenle and sil
 * then work from that table alone, in one write transaction each. The stok flag says whether Kod
 * holds a stock or a model code, so it must match the way the table was filled. A progress
 * callback that returns false stops the work.
 */
#include "stock/ModelStokDuzeltmeService.h"

#include "core/Dm.h"
#include "core/RaporKosulu.h"
#include "core/SqlText.h"
#include "platform/Errors.h"
#include "platform/MemTable.h"
#include "platform/SheetReader.h"
#include "stock/OzelKodlar.h"

namespace talvo {

namespace {

// These two arrays run in parallel: field i of the table belongs to column i of the database. The
// select lists in listele and excelOku give the same eight columns in the same order at positions
// 2 to 9, so a new code has to be added in all these places and in the loops that count to 8.
const char* const kKodAlanlari[] = {"Tema", "Sezon", "Kategori", "Ok1", "Ok2", "Ok3", "Ok4", "Ok5"};
const char* const kKolonlar[] = {"tema", "sezon", "kategori", "ok1", "ok2", "ok3", "ok4", "ok5"};

// The keys are the lower-case column names because setListesi uses the same names as placeholders.
// The tick in Aktif becomes 1 or 0 for the database.
QVariantMap satirDegerleri(const MemTable& mt, int r)
{
    QVariantMap v;
    for (int i = 0; i < 8; ++i)
        v.insert(QLatin1String(kKolonlar[i]), mt.value(r, QLatin1String(kKodAlanlari[i])).toString());
    v.insert(QStringLiteral("aktif"), mt.value(r, QStringLiteral("Aktif")).toBool() ? 1 : 0);
    return v;
}

QString setListesi()
{
    QStringList s;
    // arg replaces both %1 marks, so "tema" gives "tema = :tema". The result is the shared part of
    // the update statements, which satirDegerleri supplies with values.
    for (const char* k : kKolonlar)
        s << QStringLiteral("%1 = :%1").arg(QLatin1String(k));
    s << QStringLiteral("aktif = :aktif");
    return s.join(QStringLiteral(", "));
}

} // namespace

// Clears the table first, so it can be called on one already in use. The field order also decides
// the column order of a grid built from the table.
void ModelStokDuzeltmeService::alanlar(MemTable& mt)
{
    mt.clearAll();
    mt.addField(QStringLiteral("Onay"), QMetaType(QMetaType::Bool));
    mt.addField(QStringLiteral("Kod"));
    mt.addField(QStringLiteral("Unvan"));
    mt.addField(QStringLiteral("Aktif"), QMetaType(QMetaType::Bool));
    for (const char* a : kKodAlanlari)
        mt.addField(QLatin1String(a));
    for (const char* a : {"BarkodNo", "DigerBarkod", "AsortiBarkod"})
        mt.addField(QLatin1String(a));
}

void ModelStokDuzeltmeService::listele(bool stok, const QStringList& cinsler, const QString& modelFiltre,
                                       const QList<QStringList>& okler, MemTable& mt)
{
    RaporKosulu k;
    k.listede(QStringLiteral("cinskod"), cinsler);
    k.secim(QStringLiteral("modelkod"), modelFiltre);
    ozelKodKosulu(k, QString(), okler);
    // The test that is always true keeps the statement valid when no filter is set, and gives
    // further conditions something to follow.
    const QString kosul = QStringLiteral(" Where 1 = 1") + k.kosullar();
    const QVariantMap& b = k.params();
    // Both statements return fourteen columns in the same order, so one loop can read either.
    // Model cards have no barcodes here, hence the three one-blank columns that fill positions 11
    // to 13.
    SqlQuery q = m_dm.DbBaglanti.query(
        stok ? QStringLiteral("Select stokkod, unvan, tema, sezon, kategori, ok1, ok2, ok3, ok4, ok5, aktif, barkod, "
                              "alternatifbarkod, asortibarkod From sss_kr_stokkart") +
                   kosul + QStringLiteral(" Order By cinskod, modelkod")
             : QStringLiteral("Select modelkod, unvan, tema, sezon, kategori, ok1, ok2, ok3, ok4, ok5, aktif, cast(' ' as varchar(1)), cast(' ' as varchar(1)), cast(' ' as varchar(1)) "
                              "From sss_kr_modelkart") +
                   kosul + QStringLiteral(" Order By cinskod, modelkod"));
    q.bindAll(b).exec();
    // Rows are gathered in a separate table, so an error while reading leaves the caller's rows as
    // they were.
    MemTable yeni;
    alanlar(yeni);
    while (q.next()) {
        QVariantMap v{{QStringLiteral("Onay"), false},
                      {QStringLiteral("Kod"), q.value(0).toString()},
                      {QStringLiteral("Unvan"), q.value(1).toString()},
                      {QStringLiteral("Aktif"), q.value(10).toInt() != 0},
                      {QStringLiteral("BarkodNo"), q.value(11).toString()},
                      {QStringLiteral("DigerBarkod"), q.value(12).toString()},
                      {QStringLiteral("AsortiBarkod"), q.value(13).toString()}};
        for (int i = 0; i < 8; ++i)
            v.insert(QLatin1String(kKodAlanlari[i]), q.value(2 + i).toString());
        yeni.appendRow(v);
    }
    mt.copyFrom(yeni);
}

bool ModelStokDuzeltmeService::excelOku(const QString& yol, int n, MemTable& mt, const Adim& adim)
{
    const std::unique_ptr<SheetReader> sayfa = SheetReader::open(yol);
    // The query is built once and run again for each sheet row with new values. Name and barcodes
    // come from the stock card, but the eight codes and the active flag come from its model card.
    // Writing these rows back with duzenle therefore gives each stock card the codes of its model.
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "Select s.stokkod, s.unvan, m.tema, m.sezon, m.kategori, m.ok1, m.ok2, m.ok3, m.ok4, m.ok5, m.aktif, s.barkod, "
        "s.alternatifbarkod, s.asortibarkod From sss_kr_stokkart s Join sss_kr_modelkart m On m.modelkod = s.modelkod "
        "Where s.modelkod = :model and s.nitelikveri1 = :renk and s.nitelikveri2 = :beden"));
    MemTable yeni;
    alanlar(yeni);
    // satir counts rows as the sheet shows them, from 1 with the heading in row 1, while cell
    // counts from 0. With n = 10 the loop reads rows 2 to 10, as r = 1 to 9, and the callback gets
    // 1 of 9 up to 9 of 9. With n below 2 nothing is read and the caller's table ends up empty.
    for (int satir = 2; satir <= n; ++satir) {
        if (adim && !adim(satir - 1, n - 1))
            return false;
        const int r = satir - 1;
        q.clearBinds();
        try {
            // Columns count from 0 as well, so 1, 2 and 3 are B, C and D.
            q.bind(QStringLiteral("model"), sayfa->cell(r, 1))
                .bind(QStringLiteral("renk"), sayfa->cell(r, 2))
                .bind(QStringLiteral("beden"), sayfa->cell(r, 3))
                .exec();
        } catch (const DbError& e) {
            // a text longer than its column names no card
            if (e.kind() != DbErrorKind::TooLong)
                throw;
            continue;
        }
        QVariantMap v;
        while (q.next()) {
            v = QVariantMap{{QStringLiteral("Onay"), true},
                            {QStringLiteral("Kod"), q.value(0).toString()},
                            {QStringLiteral("Unvan"), q.value(1).toString()},
                            {QStringLiteral("Aktif"), q.value(10).toInt() != 0},
                            {QStringLiteral("BarkodNo"), q.value(11).toString()},
                            {QStringLiteral("AsortiBarkod"), q.value(13).toString()}};
            const QString diger = q.value(12).toString().trimmed();
            // A stored alternate barcode wins. Only when it is empty or blank is the one from
            // column E offered, and it reaches the card when duzenle writes the row.
            v.insert(QStringLiteral("DigerBarkod"), diger.isEmpty() ? sayfa->cell(r, 4) : diger);
            for (int i = 0; i < 8; ++i)
                v.insert(QLatin1String(kKodAlanlari[i]), q.value(2 + i).toString());
        }
        // v stays empty when no card matched, and such a sheet row is left out without a message.
        if (!v.isEmpty())
            yeni.appendRow(v);
    }
    mt.copyFrom(yeni);
    return true;
}

bool ModelStokDuzeltmeService::IslemVarMi(const QString& kod)
{
    return islemVar(m_dm.DbBaglanti, kod);
}

// The connection is a parameter so that IslemVarMi can ask over the read connection and sil over
// the one that holds its transaction. Matching is by prefix: a movement on "1001" also counts for
// "100".
bool ModelStokDuzeltmeService::islemVar(DbConnection& db, const QString& kod)
{
    const QVariantMap b{{QStringLiteral("kod"), kod}, {QStringLiteral("kod2"), kod}};
    // The view name cannot be bound as a parameter, so it is put into the text from this fixed
    // list. The first view with a hit ends the search.
    for (const char* gorunum : {"sss_v_stokhareket", "tek_v_uretimekstre"})
        if (db.scalar(QStringLiteral("Select First 1 1 From %1 Where modelkod Starting With :kod or stokkod Starting With :kod2")
                            .arg(QLatin1String(gorunum)),
                        b)
                .isValid())
            return true;
    return false;
}

void ModelStokDuzeltmeService::duzenle(bool stok, const MemTable& mt, const Adim& adim)
{
    // barcodes stay unique: checked before anything is written
    if (stok) {
        for (int r = 0; r < mt.rowCount(); ++r) {
            if (!mt.value(r, QStringLiteral("Onay")).toBool())
                continue;
            const QString kod = mt.value(r, QStringLiteral("Kod")).toString();
            // Each barcode is compared with all three barcode columns, since another card may
            // carry it in a different one: "555" entered as BarkodNo is refused if another card
            // has it as asortibarkod. The card's own code is excluded, so unchanged barcodes pass.
            // Empty barcodes are skipped, as many cards may lack one.
            for (const char* alan : {"BarkodNo", "DigerBarkod", "AsortiBarkod"}) {
                const QString barkod = mt.value(r, QLatin1String(alan)).toString().trimmed();
                if (barkod.isEmpty())
                    continue;
                const QVariant baska = m_dm.DbBaglanti.scalar(
                    QStringLiteral("Select First 1 stokkod From sss_kr_stokkart Where stokkod <> :kod and "
                                   "(barkod = :b1 or alternatifbarkod = :b2 or asortibarkod = :b3)"),
                    {{QStringLiteral("kod"), kod}, {QStringLiteral("b1"), barkod}, {QStringLiteral("b2"), barkod},
                     {QStringLiteral("b3"), barkod}});
                if (baska.isValid())
                    throw Error(QStringLiteral("%1 barkodu %2 kartında kullanılıyor; %3 kartına yazılamaz.")
                                    .arg(barkod, baska.toString(), kod),
                                QStringLiteral("EBarkod"));
            }
        }
    }
    m_dm.writeTransaction([&] {
        for (int r = 0; r < mt.rowCount(); ++r) {
            // Unticked rows are reported too, so progress runs over the whole table from 0.
            // Leaving by exception keeps the transaction from completing, so rows already updated
            // are not kept after a cancel.
            if (adim && !adim(r, mt.rowCount()))
                throw Abort();
            if (!mt.value(r, QStringLiteral("Onay")).toBool())
                continue;
            QVariantMap v = satirDegerleri(mt, r);
            v.insert(QStringLiteral("kod"), mt.value(r, QStringLiteral("Kod")).toString());
            if (stok) {
                v.insert(QStringLiteral("unvan"), mt.value(r, QStringLiteral("Unvan")).toString());
                v.insert(QStringLiteral("barkod"), mt.value(r, QStringLiteral("BarkodNo")).toString());
                v.insert(QStringLiteral("alternatifbarkod"), mt.value(r, QStringLiteral("DigerBarkod")).toString());
                v.insert(QStringLiteral("asortibarkod"), mt.value(r, QStringLiteral("AsortiBarkod")).toString());
                m_dm.DbWrite.exec(QStringLiteral("Update sss_kr_stokkart Set unvan = :unvan, %1, barkod = :barkod, "
                                                 "alternatifbarkod = :alternatifbarkod, asortibarkod = :asortibarkod "
                                                 "Where stokkod = :kod")
                                      .arg(setListesi()),
                                  v);
            } else {
                // For a model the codes and the active flag go to its stock cards first, then to
                // the model card. The name is added to the values only afterwards, because the
                // stock cards keep their own names and the first statement has no placeholder for
                // it.
                m_dm.DbWrite.exec(QStringLiteral("Update sss_kr_stokkart Set %1 Where modelkod = :kod").arg(setListesi()), v);
                v.insert(QStringLiteral("unvan"), mt.value(r, QStringLiteral("Unvan")).toString());
                m_dm.DbWrite.exec(
                    QStringLiteral("Update sss_kr_modelkart Set unvan = :unvan, %1 Where modelkod = :kod").arg(setListesi()), v);
            }
        }
    });
}

// Expects to run inside the transaction sil opens, and does not test for movements itself. A model
// takes all its stock cards with it.
void ModelStokDuzeltmeService::kartSil(bool stok, const QString& kod)
{
    DbConnection& db = m_dm.DbWrite;
    // The table of customer prices may be absent, and a delete on it would then fail, so the
    // system catalogue is asked first. Firebird stores unquoted names in upper case, hence the
    // spelling.
    const bool cariListe = db.scalar(QStringLiteral("Select 1 From rdb$relations Where rdb$relation_name = 'SSS_PR_CARIDETFIYATLISTE'"))
                               .isValid();
    // a card's own rows, then its rows in the price lists
    const auto sil = [&](const QStringList& tablolar, const QString& k) {
        const QVariantMap v{{QStringLiteral("kod"), k}};
        for (const QString& sql : tablolar)
            db.exec(sql, v);
        db.exec(QStringLiteral("Delete From sss_pr_detfiyatliste Where kod = :kod"), v);
        if (cariListe)
            db.exec(QStringLiteral("Delete From sss_pr_caridetfiyatliste Where stokkod = :kod"), v);
    };
    QStringList stoklar;
    if (stok) {
        stoklar << kod;
    } else {
        // The stock codes are read completely before the first delete starts.
        SqlQuery q = db.query(QStringLiteral("Select stokkod From sss_kr_stokkart Where modelkod = :kod"));
        q.bind(QStringLiteral("kod"), kod).exec();
        while (q.next())
            stoklar << q.value(0).toString();
        sil({QStringLiteral("Delete From sss_kr_modelkart Where modelkod = :kod"),
             QStringLiteral("Delete From sss_kr_modelistasyon Where modelkod = :kod"),
             QStringLiteral("Delete From sss_kr_modelmaliyet Where modelkod = :kod")},
            kod);
    }
    for (const QString& s : stoklar)
        sil({QStringLiteral("Delete From sss_kr_stokkart Where stokkod = :kod"),
             QStringLiteral("Delete From sss_kr_stokistasyon Where stokkod = :kod"),
             QStringLiteral("Delete From sss_kr_stokmaliyet Where stokkod = :kod")},
            s);
}

int ModelStokDuzeltmeService::sil(bool stok, MemTable& mt, const Adim& adim)
{
    // the guard reads inside the transaction; the rows of deleted cards go after the commit
    QList<int> silinecek;
    m_dm.writeTransaction([&] {
        // The list is filled inside the transaction body, so clearing it here keeps it right
        // should the body run more than once.
        silinecek.clear();
        for (int r = 0; r < mt.rowCount(); ++r) {
            if (adim && !adim(r, mt.rowCount()))
                throw Abort();
            const QString kod = mt.value(r, QStringLiteral("Kod")).toString();
            // The tick is tested first, so unticked rows cost no query. A ticked card with
            // movements is passed over without an error, and the returned count is the only sign
            // of it.
            if (!mt.value(r, QStringLiteral("Onay")).toBool() || islemVar(m_dm.DbWrite, kod))
                continue;
            kartSil(stok, kod);
            silinecek << r;
        }
    });
    // Goes from the highest row down so that the remaining indexes stay valid. With rows 2 and 5,
    // removing 2 first would move 5 to 4 and the wrong row would go.
    for (auto it = silinecek.crbegin(); it != silinecek.crend(); ++it)
        mt.removeRow(*it);
    return int(silinecek.size());
}

} // namespace talvo
