/*
 * Turns sheet rows into table rows, and table rows into model and stock cards. alanlar and oku
 * share kAlanlar, so a field and its sheet column are set in one place. oku gathers the rows aside
 * and appends them numbered by Sira; kaydet goes through them by Sira, checks the codes, then
 * writes through one KartYazici inside a write transaction. In both loops a false answer from adim
 * throws Abort.
 */
#include "marketplace/ModelStokAktarimService.h"

#include "core/Dm.h"
#include "marketplace/KartYazici.h"
#include "platform/MemTable.h"
#include "platform/SheetReader.h"

#include <QSet>
#include <algorithm>
#include <memory>

namespace talvo {

namespace {

// Field and its sheet column (1 = A); 0: not from the sheet.
struct Alan {
    const char* ad;
    int sutun;
};
// The order here is the order of the fields in the table. Columns count from 1: StokKod 3 is
// column C, cell index 2. Columns A and M to Q are not read.
const Alan kAlanlar[] = {
    {"CinsKod", 0},       {"ModelKod", 2},      {"ModelUnvan", 22}, {"StokKod", 3},
    {"StokUnvan", 4},     {"Renk", 5},          {"Beden", 6},       {"Barkod", 7},
    {"Ok1", 8},           {"Ok2", 9},           {"Ok3", 10},        {"Ok4", 11},
    {"Ok5", 12},          {"SatisHesapNo", 18}, {"SatisIskontoHesapNo", 19},
    {"AlisHesapNo", 20},  {"AlisIskontoHesapNo", 21},
    {"AlternatifBarkod", 23}, {"AsortiBarkod", 24}, {"Tema", 25}, {"Sezon", 26}, {"Kategori", 27},
};

} // namespace

void ModelStokAktarimService::alanlar(MemTable& mt)
{
    // The form's constructor and oku both call this, so a table that has its fields is left alone.
    if (mt.fieldCount() > 0)
        return;
    for (const Alan& a : kAlanlar)
        mt.addField(QString::fromLatin1(a.ad));
    mt.addField(QStringLiteral("Sira"), QMetaType(QMetaType::Int));
}

void ModelStokAktarimService::oku(const QString& yol, int n, const QString& cinsKod, MemTable& mt, const Adim& adim)
{
    alanlar(mt);
    if (n < 4)
        return;
    const std::unique_ptr<SheetReader> sayfa = SheetReader::open(yol);
    // With a 10-row sheet and n = 50, son is 10: rows 4 to 10 are read and adim gets 0 to 6 out of
    // 7.
    const int son = std::min(n, sayfa->rowCount());
    // Numbering goes on from the highest Sira present, so rows of a second workbook are saved
    // after those of the first: after 7 comes 8.
    int sira = 0;
    for (int r = 0; r < mt.rowCount(); ++r)
        sira = std::max(sira, mt.value(r, QStringLiteral("Sira")).toInt());
    // Filled before mt gets any row, so a throw from cell or adim loses just these rows.
    QList<QVariantMap> yeni;
    for (int satir = 4; satir <= son; ++satir) {
        if (adim && !adim(satir - 4, son - 3))
            throw Abort();
        QVariantMap m;
        for (const Alan& a : kAlanlar)
            m.insert(QString::fromLatin1(a.ad), a.sutun ? sayfa->cell(satir - 1, a.sutun - 1) : cinsKod);
        m.insert(QStringLiteral("Sira"), ++sira);
        yeni << m;
    }
    mt.beginUpdate();
    for (const QVariantMap& m : yeni)
        mt.appendRow(m);
    // shown by model; the save goes by Sira
    mt.sort(QStringLiteral("ModelKod"));
    mt.endUpdate();
}

void ModelStokAktarimService::kaydet(const MemTable& mt, const Adim& adim)
{
    // Holds row indexes of mt, not Sira values, as the const table cannot be sorted itself. Rows
    // with Sira 3, 1, 2 give 1, 2, 0.
    QList<int> sira;
    for (int r = 0; r < mt.rowCount(); ++r)
        sira << r;
    std::stable_sort(sira.begin(), sira.end(), [&mt](int a, int b) {
        return mt.value(a, QStringLiteral("Sira")).toInt() < mt.value(b, QStringLiteral("Sira")).toInt();
    });
    const auto v = [&mt](int r, const char* f) { return mt.value(r, QString::fromLatin1(f)).toString(); };
    QList<kartkodu::Kart> kartlar;
    for (int r : sira)
        kartlar.append({v(r, "StokKod"), {v(r, "Barkod"), v(r, "AlternatifBarkod")}});

    const QDate gun = TDm::GetSqlDate();
    const QTime saat = TDm::GetSqlTime();
    m_dm.writeTransaction([&] {
        // Gets the whole list at once and runs ahead of the first ekle, so a code repeated between
        // two rows can be refused too.
        kartkodu::denetle(m_dm.DbWrite, kartlar);
        KartYazici y(m_dm.DbWrite);
        int i = 0;
        for (int r : sira) {
            if (adim && !adim(i++, int(sira.size())))
                throw Abort();
            const QString model = v(r, "ModelKod");
            // what the model and its card take alike from the row
            QVariantMap satir{{QStringLiteral("cinskod"), v(r, "CinsKod")},
                              {QStringLiteral("asortibarkod"), v(r, "AsortiBarkod")},
                              {QStringLiteral("satishesapno"), v(r, "SatisHesapNo")},
                              {QStringLiteral("satisiskontohesapno"), v(r, "SatisIskontoHesapNo")},
                              {QStringLiteral("alishesapno"), v(r, "AlisHesapNo")},
                              {QStringLiteral("alisiskontohesapno"), v(r, "AlisIskontoHesapNo")},
                              {QStringLiteral("tema"), v(r, "Tema")},
                              {QStringLiteral("sezon"), v(r, "Sezon")},
                              {QStringLiteral("kategori"), v(r, "Kategori")}};
            for (int k = 1; k <= 5; ++k)
                satir.insert(QStringLiteral("ok%1").arg(k), mt.value(r, QStringLiteral("Ok%1").arg(k)).toString());
            // a later run of the model's rows, or a model here, adds only cards
            y.modelBirKez(model, [&] {
                // Defaults first, then the row: inserting a map replaces equal keys, so the
                // sheet's values win. Where a model's rows differ, the one with the lowest Sira
                // sets the model card.
                QVariantMap m = kartkodu::yeniModelKarti(gun);
                m.insert(satir);
                m.insert(QStringLiteral("unvan"), v(r, "ModelUnvan"));
                return m;
            });
            QVariantMap s = kartkodu::sayfaStokKarti(m_dm.glbKullaniciAdi, gun, saat, satir, mt, r);
            // Added to the stock card alone, because satir also feeds the model card.
            s.insert(QStringLiteral("alternatifbarkod"), v(r, "AlternatifBarkod"));
            y.ekle(QStringLiteral("sss_kr_stokkart"), s);
        }
    });
}

} // namespace talvo
