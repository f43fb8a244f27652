/*
 * Turns rows of a workbook into a list of numbered account cards and writes that list to the
 * database. Reading takes its starting number from the class's latest card and builds a separate
 * list that is handed over at the end. Saving checks the list for numbers already taken, then
 * inserts a card and its account for each row. Both steps check the class first and report
 * progress through a callback; a false answer from it ends the work with Abort.
 */
#include "accounts/CariExcelAktarimService.h"

#include "accounts/CariKartService.h"
#include "core/Dm.h"
#include "platform/Errors.h"
#include "platform/MemTable.h"
#include "platform/SheetReader.h"

#include <QFileInfo>

namespace talvo {

namespace {

// These names are the keys that oku fills and that cakisma and kaydet read back, so a renamed
// field must change in all of them. Their order is also the order of the form's grid columns.
const char* const kListeAlanlari[] = {"KartNo", "Unvan",        "TelNo",   "CepNo", "FaxNo",
                                      "Adres",  "VergiDairesi", "VergiNo", "OnMhsHesapNo",
                                      "Semt",   "EMail",        "iL",      "Ulke",  "Aciklama", "Yetkili"};

// The import makes customer or supplier cards only.
void sinifDenetle(const QString& kebir)
{
    if (kebir != QLatin1String("120") && kebir != QLatin1String("320"))
        throw Error(QStringLiteral("Cari sınıfı (120 / 320) belirlenmedi."));
}

QString birlestir(const QString& a, const QString& b)
{
    // The blank is added even when one part is empty; the callers trim the result, so a lone first
    // name or surname keeps no stray blank.
    return a + QLatin1Char(' ') + b;
}

} // namespace

int CariExcelAktarimService::satirSayisi(const std::optional<QString>& giris)
{
    if (!giris)
        return 10;
    bool ok = false;
    // Zero and negative numbers count as valid here and are returned as typed; " 25 " gives 25 and
    // "abc" gives 10.
    const int n = giris->trimmed().toInt(&ok);
    return ok ? n : 10;
}

QString CariExcelAktarimService::calismaKitabi() const
{
    const QString xlsx = m_dm.ExeYolu + QStringLiteral("CariExcel.xlsx");
    const QString xls = m_dm.ExeYolu + QStringLiteral("CariExcel.xls");
    if (!QFileInfo::exists(xlsx) && QFileInfo::exists(xls))
        return xls;
    return xlsx;
}

void CariExcelAktarimService::alanlar(MemTable& mt)
{
    // A table that already has fields is left alone, so the form and oku can both call this on the
    // same table.
    if (mt.fieldCount() > 0)
        return;
    for (const char* a : kListeAlanlari)
        mt.addField(QString::fromLatin1(a));
}

// Sorting by length before text makes the text column order like numbers: "1000" comes before
// "999", which plain text order would reverse. This holds for numbers without leading zeros and
// for padded ones of equal length.
qint64 CariExcelAktarimService::numaraTabani(const QString& kebir)
{
    // the cards of one save share their date and time: the highest number among them is the
    // base, or a second import would start inside the first one's numbers
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "select first 1 kartno from om_kr_mskart where kebir=:kebir "
        "order by systarih desc, syssaat desc, char_length(trim(kartno)) desc, trim(kartno) desc"));
    q.bind(QStringLiteral("kebir"), kebir).exec();
    if (!q.next())
        return 0;
    const QString no = q.value(0).toString().trimmed();
    bool ok = false;
    const qint64 n = no.toLongLong(&ok);
    // An empty or non-numeric card number stops the import here; counting from zero instead could
    // run into existing numbers.
    if (!ok)
        throw ConvertError::notInteger(no);
    return n;
}

void CariExcelAktarimService::oku(const QString& yol, int n, const QString& kebir, MemTable& mt, const Adim& adim)
{
    sinifDenetle(kebir);
    // The rows are collected apart from `mt`, so an exception during the reading leaves the
    // caller's list as it was.
    MemTable yeni;
    alanlar(yeni);
    // With n of 1 or less the workbook is not opened, and `mt` is replaced by an empty list at the
    // end.
    if (n > 1) {
        const std::unique_ptr<SheetReader> sayfa = SheetReader::open(yol);
        // The loop increments before use: a base of 150 gives 152 here and 153 for the first card.
        qint64 no = numaraTabani(kebir) + 2;   // two numbers are left free after the base
        // rows past the sheet's last row would only make empty cards
        const int son = std::min(n, sayfa->rowCount());
        for (int satir = 2; satir <= son; ++satir) {
            // Progress counts cards, not sheet rows: with son = 4 it reports 1 of 3 up to 3 of 3.
            if (adim && !adim(satir - 1, son - 1))
                throw Abort();
            // Rows and columns are counted from 1 in this method and from 0 in the reader, so row
            // 2, column 1 is cell(1, 0).
            const auto h = [&](int sutun) { return sayfa->cell(satir - 1, sutun - 1).trimmed(); };
            // The number is taken before the row's content is looked at, so a blank row within the
            // range also becomes a card.
            const QString kartNo = TDm::SifirliYasla(QString::number(++no), 6, u'R');
            yeni.appendRow(QVariantMap{
                {QStringLiteral("KartNo"), kartNo},
                {QStringLiteral("Unvan"), h(1)},
                {QStringLiteral("Yetkili"), birlestir(h(2), h(3)).trimmed()},
                {QStringLiteral("Semt"), h(4)},
                {QStringLiteral("iL"), h(5)},
                {QStringLiteral("TelNo"), h(6)},
                {QStringLiteral("CepNo"), h(7)},
                {QStringLiteral("Adres"), birlestir(h(8), h(15)).trimmed()},
                {QStringLiteral("VergiDairesi"), h(9)},
                {QStringLiteral("VergiNo"), h(10)},
                {QStringLiteral("FaxNo"), h(11)},
                {QStringLiteral("Ulke"), h(12)},
                {QStringLiteral("Aciklama"), h(13)},
                {QStringLiteral("EMail"), h(14)},
                {QStringLiteral("OnMhsHesapNo"), CariKartService::altHesapOnerisi(kebir, kartNo)},
            });
        }
    }
    alanlar(mt);
    mt.copyFrom(yeni);
}

// The row number in the text is the position in the list, counted from 1; for a list made by oku
// the sheet row is one higher.
QString CariExcelAktarimService::cakisma(DbConnection& db, const QString& kebir, const MemTable& mt)
{
    for (int r = 0; r < mt.rowCount(); ++r) {
        const QString no = mt.value(r, QStringLiteral("KartNo")).toString();
        const QString hesap = mt.value(r, QStringLiteral("OnMhsHesapNo")).toString();
        if (db.scalar(QStringLiteral("select 1 from om_kr_mskart where kebir=:k and kartno=:n"),
                      {{QStringLiteral("k"), kebir}, {QStringLiteral("n"), no}})
                .isValid())
            return QStringLiteral("%1. satır: %2 numaralı cari kart zaten kayıtlı. Hiçbir kayıt yapılmadı.")
                .arg(r + 1)
                .arg(no);
        // An account counts as taken when it stands in the account plan or when a card of either
        // class is already linked to it.
        if (db.scalar(QStringLiteral("select 1 from om_kr_hesapplani where hesapno=:h union all "
                                     "select 1 from om_kr_mskart where onmhshesapno=:h"),
                      {{QStringLiteral("h"), hesap}})
                .isValid())
            return QStringLiteral("%1. satır: %2 hesabı zaten kayıtlı. Hiçbir kayıt yapılmadı.").arg(r + 1).arg(hesap);
    }
    return {};
}

void CariExcelAktarimService::kaydet(const QString& kebir, const MemTable& mt, const Adim& adim)
{
    sinifDenetle(kebir);
    const QString kullanici = m_dm.glbKullaniciAdi;
    // sinifDenetle has already refused other classes, so the second branch can only mean 320.
    const QString mstip = kebir == QLatin1String("120") ? QStringLiteral("STD_MUSTERI_TIPI")
                                                         : QStringLiteral("STD_SATICI_TIPI");
    m_dm.writeTransaction([&] {
        // The check and the inserts use the same write connection, so the check belongs to the
        // transaction that does the writing.
        DbConnection& db = m_dm.DbWrite;
        // checked again inside the save: another workstation may have added a card meanwhile
        const QString ret = cakisma(db, kebir, mt);
        if (!ret.isEmpty())
            throw Error(ret);
        // Date and time are read once for the whole list. numaraTabani depends on this: it looks
        // for the highest number among cards with the same stamp.
        const QDate gun = TDm::GetSqlDate();
        const QTime saat = TDm::GetSqlTime();
        for (int r = 0; r < mt.rowCount(); ++r) {
            if (adim && !adim(r, mt.rowCount()))
                throw Abort();
            const auto v = [&](const char* alan) { return mt.value(r, QString::fromLatin1(alan)).toString(); };
            // Fields the workbook does not supply get fixed starting values: empty texts, zero
            // limits and an active flag of 1. The current user is stored both as the card's
            // representative and as the user who recorded it.
            db.exec(QStringLiteral(
                        "insert into om_kr_mskart (kebir, kartno, unvan, yetkili, telno, faxno, email, adres, semt, il, "
                        "ulke, vergino, vergidaire, onmhshesapno, cep, aciklama, mstip, teslimatadres, teslimatsemt, "
                        "teslimatil, teslimatulke, webadresi, tel2, iskontooran, bakiyelimiti, karsiliksizlimiti, "
                        "ceklimiti, siparislimiti, toplamlimit, satisvadegun, aktif, musteritemsilcisi, systarih, "
                        "syssaat, syskullanici) values (:kebir, :kartno, :unvan, :yetkili, :telno, :faxno, :email, "
                        ":adres, :semt, :il, :ulke, :vergino, :vergidaire, :onmhshesapno, :cep, :aciklama, :mstip, "
                        "'', '', '', '', '', '', 0, 0, 0, 0, 0, 0, 0, 1, :kullanici, :gun, :saat, :kullanici)"),
                    {{QStringLiteral("kebir"), kebir},
                     {QStringLiteral("kartno"), v("KartNo")},
                     {QStringLiteral("unvan"), v("Unvan")},
                     {QStringLiteral("yetkili"), v("Yetkili")},
                     {QStringLiteral("telno"), v("TelNo")},
                     {QStringLiteral("faxno"), v("FaxNo")},
                     {QStringLiteral("email"), v("EMail")},
                     {QStringLiteral("adres"), v("Adres")},
                     {QStringLiteral("semt"), v("Semt")},
                     {QStringLiteral("il"), v("iL")},
                     {QStringLiteral("ulke"), v("Ulke")},
                     {QStringLiteral("vergino"), v("VergiNo")},
                     {QStringLiteral("vergidaire"), v("VergiDairesi")},
                     {QStringLiteral("onmhshesapno"), v("OnMhsHesapNo")},
                     {QStringLiteral("cep"), v("CepNo")},
                     {QStringLiteral("aciklama"), v("Aciklama")},
                     {QStringLiteral("mstip"), mstip},
                     {QStringLiteral("kullanici"), kullanici},
                     {QStringLiteral("gun"), gun},
                     {QStringLiteral("saat"), saat}});
            // The account carries the same number the card holds in onmhshesapno. Both inserts
            // must stay in one transaction, or a card could refer to an account that was not
            // written.
            db.exec(QStringLiteral("insert into om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, systarih, "
                                   "syssaat, syskullanici) values (:hesapno, :unvan, 1, 1, 1, :gun, :saat, :kullanici)"),
                    {{QStringLiteral("hesapno"), v("OnMhsHesapNo")},
                     {QStringLiteral("unvan"), v("Unvan")},
                     {QStringLiteral("gun"), gun},
                     {QStringLiteral("saat"), saat},
                     {QStringLiteral("kullanici"), kullanici}});
        }
    });
}

} // namespace talvo
