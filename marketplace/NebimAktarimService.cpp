/*
 * Turns the stock sheet of the program folder into table rows, and those rows into database
 * records. stokOku and girisOku locate the workbook, walk it through satirlar and shape each row
 * with kartSatiri; the caller's MemTable then carries the rows to stokKaydet or girisKaydet. Both
 * saves check before their first insert and write inside one writeTransaction. The Adim callback
 * is asked before each row, in reading and in writing, and a false from it ends the run with
 * Abort. Since girisKaydet refuses rows without a stock card, new goods have to go through
 * stokKaydet first.
 */
#include "marketplace/NebimAktarimService.h"

#include "core/Dm.h"
#include "marketplace/KartYazici.h"
#include "platform/Format.h"
#include "platform/MemTable.h"
#include "platform/SheetReader.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QUuid>
#include <algorithm>
#include <memory>

namespace talvo {

namespace {

const QString kCins = QStringLiteral("PENYE");
// The same size is written out as "-STD" in kartSatiri, in both the stock code and the stock name,
// so a change here has to be made there too.
const QString kBeden = QStringLiteral("STD");

// The last value of the first column, empty when there is none.
QString sonDeger(DbConnection& db, const QString& sql, const QVariantMap& b)
{
    SqlQuery q = db.query(sql);
    q.bindAll(b).exec();
    QString son;
    // Walks the whole result and keeps overwriting, so the ascending "order by" of the callers
    // decides that the highest value wins.
    while (q.next())
        son = q.value(0).toString();
    return son;
}

// A number of a code written with at least `en` digits, never cut.
QString enAz(qint64 n, int en)
{
    return QStringLiteral("%1").arg(n, en, 10, QLatin1Char('0'));
}

// Reads rows 2..n of the sheet; `satir` gets the 1-based sheet row and its cells' text.
void satirlar(const QString& yol, int n, const NebimAktarimService::Adim& adim,
              const std::function<void(const SheetReader&, int)>& satir)
{
    // Row 1 is not read, so with n at 1 or below there is nothing to do and the workbook is not
    // opened.
    if (n <= 1)
        return;
    const std::unique_ptr<SheetReader> sayfa = SheetReader::open(yol);
    // rows past the sheet's last one would make empty cards
    const int son = std::min(n, sayfa->rowCount());
    for (int r = 2; r <= son; ++r) {
        // Progress counts from 0 against the number of rows to read: with son = 5 the calls are
        // (0, 4) to (3, 4). The question comes before the row is handled, so a cancelled row
        // leaves no trace.
        if (adim && !adim(r - 2, son - 1))
            throw Abort();
        satir(*sayfa, r);
    }
}

// Takes row and column counted from 1 and shifts both for cell(), which counts from 0. Direct
// calls on the reader, as in girisOku, have to subtract for themselves.
QString hucre(const SheetReader& s, int satir, int sutun)
{
    return s.cell(satir - 1, sutun - 1).trimmed();
}

} // namespace

QString NebimAktarimService::calismaKitabi() const
{
    for (const char* ad : {"stok.xls", "stok.xlsx"}) {
        // The file name is joined on without a separator, so ExeYolu has to end with one.
        const QString yol = m_dm.ExeYolu + QString::fromLatin1(ad);
        if (QFileInfo::exists(yol))
            return yol;
    }
    throw Error(QStringLiteral("stok.xls (veya stok.xlsx) program klasöründe bulunamadı: %1").arg(m_dm.ExeYolu));
}

void NebimAktarimService::stokAlanlari(MemTable& mt)
{
    // A table that already has fields is left alone, which lets stokOku append to the same table
    // again and again.
    if (mt.fieldCount() > 0)
        return;
    for (const char* f : {"CinsKod", "ModelKod", "Unvan", "StokKod", "StokUnvan", "Renk", "Beden", "SatisHesapNo",
                          "Barkod", "Marka", "MarkaUnvan"})
        mt.addField(QString::fromLatin1(f));
}

void NebimAktarimService::girisAlanlari(MemTable& mt)
{
    // girisOku calls this for the caller's table and for its temporary one, so both have the same
    // columns before copyFrom.
    if (mt.fieldCount() > 0)
        return;
    mt.addField(QStringLiteral("SiraNo"), QMetaType(QMetaType::Int));
    for (const char* f : {"CinsKod", "ModelKod", "Unvan", "StokKod", "StokUnvan", "Renk", "Beden", "Barkod"})
        mt.addField(QString::fromLatin1(f));
    mt.addField(QStringLiteral("Miktar"), QMetaType(QMetaType::Double), QStringLiteral("###,##0"));
    mt.addField(QStringLiteral("Marka"));
    mt.addField(QStringLiteral("MarkaUnvan"));
}

QString NebimAktarimService::SatisHesapNo(const QString& pHesap)
{
    // an empty text, not NULL: with nothing kept every account qualifies
    QString harfler = QStringLiteral("");
    // For the code "ABK7M01", mid(2, 3) gives "K7M"; the digit drops out and "KM" is searched for
    // in unvan. A code of two characters or fewer leaves harfler empty.
    for (QChar c : pHesap.mid(2, 3))
        if (c < u'0' || c > u'9')
            harfler += c;
    return sonDeger(m_dm.DbBaglanti,
                    QStringLiteral("select hesapno from om_kr_hesapplani where hesapno starting with :k and "
                                   "position(:h in unvan) > 0 order by hesapno"),
                    {{QStringLiteral("k"), QStringLiteral("600")}, {QStringLiteral("h"), harfler}});
}

QString NebimAktarimService::Marka(const QString& pMarka)
{
    // A null brand is bound as an empty text for the same reason as in SatisHesapNo: the search
    // text must not reach the query as NULL.
    return sonDeger(m_dm.DbBaglanti,
                    QStringLiteral("select deger from sss_pr_ozelkod where position(:m in deger) > 0 order by deger"),
                    {{QStringLiteral("m"), pMarka.isNull() ? QStringLiteral("") : pMarka}});
}

// Model "ABK01", name "BLUZ", column 3 "05" and column 4 "MAVI" give StokKod "ABK01-05-STD" and
// StokUnvan "BLUZ-MAVI-STD". Column 4 goes nowhere else, while column 3 is also kept as Renk.
QVariantMap NebimAktarimService::kartSatiri(const SheetReader& s, int r, QHash<QString, QString>& markalar)
{
    const QString model = hucre(s, r, 1), unvan = hucre(s, r, 2), renk = hucre(s, r, 3);
    const QString marka = hucre(s, r, 6);
    // Tested with contains() and not by an empty value, so a brand without a match is remembered
    // too and not queried again for each row.
    if (!markalar.contains(marka))
        markalar.insert(marka, Marka(marka));
    return {{QStringLiteral("CinsKod"), kCins},
            {QStringLiteral("ModelKod"), model},
            {QStringLiteral("Unvan"), unvan},
            {QStringLiteral("StokKod"), model + u'-' + renk + QStringLiteral("-STD")},
            {QStringLiteral("StokUnvan"), unvan + u'-' + hucre(s, r, 4) + QStringLiteral("-STD")},
            {QStringLiteral("Renk"), renk},
            {QStringLiteral("Beden"), kBeden},
            {QStringLiteral("Barkod"), hucre(s, r, 5)},
            {QStringLiteral("Marka"), marka},
            {QStringLiteral("MarkaUnvan"), markalar.value(marka)}};
}

void NebimAktarimService::stokOku(int n, MemTable& mt, const Adim& adim)
{
    stokAlanlari(mt);
    const QString yol = calismaKitabi();
    QHash<QString, QString> hesaplar, markalar;
    // The rows gather here and reach mt only after satirlar has returned. An exception on the way
    // therefore leaves the caller's rows as they were, though the fields may already have been
    // added.
    QList<QVariantMap> yeni;
    satirlar(yol, n, adim, [&](const SheetReader& s, int r) {
        const QString model = hucre(s, r, 1);
        // The colours of a model come as separate rows with the same code, so the account is
        // looked up once per model and shared among them.
        if (!hesaplar.contains(model))
            hesaplar.insert(model, SatisHesapNo(model));
        QVariantMap m = kartSatiri(s, r, markalar);
        m.insert(QStringLiteral("SatisHesapNo"), hesaplar.value(model));
        yeni.append(m);
    });
    mt.beginUpdate();
    for (const QVariantMap& m : yeni)
        mt.appendRow(m);
    mt.endUpdate();
}

void NebimAktarimService::girisOku(int n, MemTable& mt, const Adim& adim)
{
    girisAlanlari(mt);
    const QString yol = calismaKitabi();
    QHash<QString, QString> markalar;
    MemTable yeni;
    girisAlanlari(yeni);
    // Runs after a full reading and also after a ConvertError, where it hands over the rows read
    // so far. Other exceptions skip it, so a cancelled run leaves the old rows in mt.
    const auto bitir = [&] { mt.copyFrom(yeni); };
    try {
        satirlar(yol, n, adim, [&](const SheetReader& s, int r) {
            double miktar = 0;
            // Index 6 counted from 0 is the same cell as column 7 in hucre. An empty cell counts
            // as quantity 0, and a numeric one is taken directly without going through text.
            switch (s.kind(r - 1, 6)) {
            case SheetReader::Kind::Empty: break;
            case SheetReader::Kind::Number: miktar = s.number(r - 1, 6); break;
            default:
                try {
                    miktar = fmt::parseAmount(hucre(s, r, 7));
                } catch (const ConvertError& e) {
                    // Thrown again with the sheet row in front, so the user can find the cell.
                    // This is the row as the sheet counts it, one more than the SiraNo given
                    // below: sheet row 5 has SiraNo 4.
                    throw ConvertError(QStringLiteral("%1. satır, miktar: %2").arg(r).arg(e.message()));
                }
            }
            QVariantMap m = kartSatiri(s, r, markalar);
            m.insert(QStringLiteral("SiraNo"), r - 1);
            m.insert(QStringLiteral("Miktar"), miktar);
            yeni.appendRow(m);
        });
    } catch (const ConvertError&) {
        bitir();
        throw;
    }
    bitir();
}

void NebimAktarimService::stokKaydet(const MemTable& mt, const Adim& adim)
{
    if (mt.rowCount() == 0)
        throw KartReddi(QStringLiteral("Aktarılacak satır yok, hiçbir kart kaydedilmedi."));
    const auto v = [&mt](int r, const char* f) { return mt.value(r, QString::fromLatin1(f)).toString(); };
    QList<kartkodu::Kart> kartlar;
    for (int r = 0; r < mt.rowCount(); ++r)
        kartlar.append({v(r, "StokKod"), {v(r, "Barkod")}});
    // Date and time are taken once, before the loop, so the cards of one save carry the same
    // stamp.
    const QDate gun = TDm::GetSqlDate();
    const QTime saat = TDm::GetSqlTime();
    m_dm.writeTransaction([&] {
        // Gets the codes and barcodes of all rows at once, so that a repetition within the table
        // shows up as well, and runs before the first ekle.
        kartkodu::denetle(m_dm.DbWrite, kartlar);
        KartYazici y(m_dm.DbWrite);
        for (int r = 0; r < mt.rowCount(); ++r) {
            if (adim && !adim(r, mt.rowCount()))
                throw Abort();
            const QString model = v(r, "ModelKod");
            // The values that the model card and the stock card of this row have in common; each
            // card then adds or replaces its own.
            const QVariantMap satir{{QStringLiteral("cinskod"), v(r, "CinsKod")},
                                    {QStringLiteral("ok1"), v(r, "MarkaUnvan")},
                                    {QStringLiteral("satishesapno"), v(r, "SatisHesapNo")},
                                    {QStringLiteral("satisiskontohesapno"), QString()},
                                    {QStringLiteral("alishesapno"), QString()}};
            // two colours of a model are two rows: the model goes in once
            y.modelBirKez(model, [&] {
                QVariantMap m = kartkodu::yeniModelKarti(gun);
                // Inserting a map replaces equal keys, so these values win over the defaults of
                // yeniModelKarti, and the two lines below win over both.
                m.insert(satir);
                m.insert(QStringLiteral("unvan"), v(r, "Unvan"));
                m.insert(QStringLiteral("alisiskontohesapno"), QStringLiteral("2"));
                return m;
            });
            QVariantMap s = kartkodu::sayfaStokKarti(m_dm.glbKullaniciAdi, gun, saat, satir, mt, r);
            // The stock card gets an empty value where the model card has "2". It is set after
            // sayfaStokKarti so that it is the one that counts.
            s.insert(QStringLiteral("alisiskontohesapno"), QString());
            y.ekle(QStringLiteral("sss_kr_stokkart"), s);
        }
    });
}

qint64 NebimAktarimService::girisKaydet(const MemTable& mt, const Adim& adim)
{
    if (mt.rowCount() == 0)
        throw KartReddi(QStringLiteral("Aktarılacak satır yok, fiş kaydedilmedi."));
    const auto v = [&mt](int r, const char* f) { return mt.value(r, QString::fromLatin1(f)); };
    // Every quantity is checked before the transaction opens. Zero is accepted; only a value below
    // 0 refuses the receipt.
    for (int r = 0; r < mt.rowCount(); ++r)
        if (v(r, "Miktar").toDouble() < 0)
            throw KartReddi(QStringLiteral("%1 Satırının Miktarı Sıfırdan Küçük Olamaz! (%2) Fiş kaydedilmedi.")
                                .arg(v(r, "StokKod").toString(), fmt::floatToStr(v(r, "Miktar").toDouble())));
    const QDate gun = TDm::GetSqlDate();
    const QTime saat = TDm::GetSqlTime();
    qint64 no = 0;
    m_dm.writeTransaction([&] {
        DbConnection& db = m_dm.DbWrite;
        KartYazici y(db);
        // A loop of its own: tested inside the writing loop, a missing card in a late row would be
        // found only after the number was drawn and earlier lines were written.
        for (int r = 0; r < mt.rowCount(); ++r)
            if (!y.stokVar(v(r, "StokKod").toString()))
                throw KartReddi(QStringLiteral("%1 Stok Kartı Bulunamadı! Fiş kaydedilmedi.").arg(v(r, "StokKod").toString()));
        no = m_dm.HareketNoAl(QStringLiteral("UretimdenMalGirisHareketNo"));
        // Ties the receipt together: the lines and the header record carry this same id and the
        // same number.
        const QString id = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
        for (int r = 0; r < mt.rowCount(); ++r) {
            if (adim && !adim(r, mt.rowCount()))
                throw Abort();
            // Taken from the row's field and not from r, so the line keeps its number from the
            // sheet even if the table is in another order.
            const int sira = v(r, "SiraNo").toInt();
            y.ekle(QStringLiteral("sss_hr_deturetimdenmalgiris"),
                   {{QStringLiteral("id"), id},
                    {QStringLiteral("hareketno"), no},
                    {QStringLiteral("sirano"), sira},
                    {QStringLiteral("modelkod"), v(r, "ModelKod")},
                    {QStringLiteral("barkodno"), v(r, "Barkod")},
                    {QStringLiteral("stokkod"), v(r, "StokKod")},
                    {QStringLiteral("partino"), QString()},
                    {QStringLiteral("miktar"), v(r, "Miktar").toDouble()},
                    {QStringLiteral("birimfiyat"), 0.0},
                    {QStringLiteral("tutar"), 0.0},
                    {QStringLiteral("kaynakhareketno"), QStringLiteral("M-") + enAz(no, 8) + u'-' + enAz(sira, 4)},
                    {QStringLiteral("kokueno"), 0},
                    {QStringLiteral("kokuesirano"), 0},
                    {QStringLiteral("okaynakhareketno"), QString()}});
        }
        // The single header record follows its lines, in the same transaction. The document date
        // and time and the system ones come from the same two readings.
        y.ekle(QStringLiteral("sss_hr_basuretimdenmalgiris"),
               {{QStringLiteral("id"), id},
                {QStringLiteral("hareketno"), no},
                {QStringLiteral("depokod"), QStringLiteral("TOPTAN")},
                {QStringLiteral("aciklama"), QString()},
                {QStringLiteral("tarih"), gun},
                {QStringLiteral("saat"), saat},
                {QStringLiteral("syskullanici"), m_dm.glbKullaniciAdi},
                {QStringLiteral("systarih"), gun},
                {QStringLiteral("syssaat"), saat},
                {QStringLiteral("carino"), QString()},
                {QStringLiteral("link_faturasistemno"), 0},
                {QStringLiteral("paketcikod"), QString()},
                {QStringLiteral("silindi"), 0},
                {QStringLiteral("kayit_form"), kGirisFormu}});
    });
    return no;
}

} // namespace talvo
