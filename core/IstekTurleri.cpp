// The kinds of change requests as one table, and the reader the document forms ask whether
// an approved request opens their change or delete button.
#include "core/IstekTurleri.h"

#include "core/Dm.h"
#include "platform/Errors.h"

#include <QLocale>
#include <array>

namespace talvo {

namespace {

using H = IstekTuru::Hak;
using L = IstekTuru::Liste;

// Rows sharing a table are told apart by their fixed condition, such as b.tip = 'SF' against 'SI'.
// The array size must follow the number of rows: too few would still compile and leave null
// pointers that the code below dereferences. The number column and the columns named by a row's
// condition and card right must exist in its table.
const std::array<IstekTuru, 17> kTurler{{
    {"Satış", "sss_hr_bassevk", "hareketno", "", H::Depo, true, L::Stok, "TFrmSatis"},
    {"Satış İade", "sss_hr_bassevkiade", "hareketno", "", H::Depo, true, L::Stok, "TFrmSatisIadesi"},
    {"Alış", "sss_hr_basmalgiris", "hareketno", "", H::Depo, true, L::Stok, "TFrmSatinAlma"},
    {"Alış İade", "sss_hr_basalisiade", "hareketno", "", H::Depo, true, L::Stok, "TFrmSatinAlmaIade"},
    {"Satış Faturası", "om_hr_basfatura", "sistemno", "b.tip = 'SF'", H::Cari, true, L::Fatura, "TFrmSerbestFatura"},
    {"Satış İade Faturası", "om_hr_basfatura", "sistemno", "b.tip = 'SI'", H::Cari, true, L::Fatura, "TFrmSerbestFatura"},
    {"Alış Faturası", "om_hr_basfatura", "sistemno", "b.tip = 'AF'", H::Cari, true, L::Fatura, "TFrmSerbestFatura"},
    {"Alış İade Faturası", "om_hr_basfatura", "sistemno", "b.tip = 'AI'", H::Cari, true, L::Fatura, "TFrmSerbestFatura"},
    {"Kasa Tahsil", "om_hr_baskasatahsil", "hareketno", "", H::Kasa, true, L::Kasa, "TFrmKasaTahsil"},
    {"Kasa Tediye", "om_hr_baskasatediye", "hareketno", "", H::Kasa, true, L::Kasa, "TFrmKasaTediye"},
    {"Çek Alım", "om_hr_bascek", "bordrono", "b.cektip = 0", H::CekGiden, true, L::Cek, "TFrmCekAlimi"},
    {"Çek Kesim", "om_hr_bascek", "bordrono", "b.cektip = 9", H::CekGelen, true, L::Cek, "TFCekKesim"},
    {"Senet Alım", "om_hr_bassenet", "bordrono", "b.senettip = 0", H::Yok, true, L::Cek, "TFrmSenetAlim"},
    {"Senet Kesim", "om_hr_bassenet", "bordrono", "b.senettip = 9", H::Yok, true, L::Cek, "TFSenetKesim"},
    {"Kredi Kartı Çekim", "om_hr_baskkodeme", "islemno", "", H::Cari, false, L::KrediKarti, "TFrmKkCekim"},
    {"Havale Tahsil", "om_hr_bashavaletahsil", "hareketno", "", H::Banka, true, L::Havale, "TFrmBankaEftTahsil"},
    {"Havale Tediye", "om_hr_bashavaletediye", "hareketno", "", H::Banka, true, L::Havale, "TFrmBankaTediye"},
}};

// Turkish rules map "I" to "ı" and "İ" to "i", so "SATIŞ" equals "Satış"; ordinary lowering would
// give "satiş" and miss the row.
QString kucuk(const QString& s)
{
    static const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    return tr.toLower(s.trimmed());
}

} // namespace

// The span views a static constant table, so it stays valid while the program runs.
std::span<const IstekTuru> istekTurleri()
{
    return kTurler;
}

const IstekTuru* istekTuru(const QString& kelime)
{
    // Both sides go through the same lowering and trimming, so blanks around the word do not
    // matter. The returned pointer refers to the static table and is not to be deleted.
    const QString k = kucuk(kelime);
    for (const IstekTuru& t : kTurler)
        if (kucuk(QString::fromUtf8(t.kelime)) == k)
            return &t;
    return nullptr;
}

// Builds the lookup in steps: columns by list type, conditions by kind and card right, then the
// joined statement. Kasa Tahsil gives "select distinct b.hareketno, b.kasano, b.tarih from
// om_hr_baskasatahsil b where b.silindi = 0 and", then the cash card filter and "order by
// b.hareketno".
IstekSecimi istekSecimi(TDm& dm, const IstekTuru& tur, bool numaraKosulu)
{
    const QString no = QStringLiteral("b.") + QLatin1String(tur.numara);
    QString kolonlar, sirala, genislik;
    // Set by the lists that show c.unvan; it decides whether alias c is joined below, so a column
    // list using c. must set it.
    bool cari = false;
    // Each case keeps one width per selected column, in the same order: six for Fatura, three for
    // Kasa. The sort columns also appear in the select list, as "select distinct" requires.
    switch (tur.liste) {
    case L::Stok:
        kolonlar = QStringLiteral("b.hareketno, b.tarih, b.carino, c.unvan, b.aciklama");
        sirala = QStringLiteral("b.hareketno");
        genislik = QStringLiteral("50,50,100,150,150");
        cari = true;
        break;
    case L::Fatura:
        kolonlar = QStringLiteral("b.sistemno, b.faturano, b.tarih, b.carino, c.unvan, b.aciklama");
        sirala = QStringLiteral("b.sistemno, b.faturano");
        genislik = QStringLiteral("50,50,50,100,150,150");
        cari = true;
        break;
    case L::Kasa:
        kolonlar = QStringLiteral("b.hareketno, b.kasano, b.tarih");
        sirala = QStringLiteral("b.hareketno");
        genislik = QStringLiteral("20,50,20");
        break;
    case L::Cek:
        kolonlar = QStringLiteral("b.bordrono, b.geldigikartno, b.gittigikartno, b.tarih, b.parabirimi");
        sirala = QStringLiteral("b.bordrono");
        genislik = QStringLiteral("10,50,50,10,10");
        break;
    case L::KrediKarti:
        kolonlar = QStringLiteral("b.islemno, b.tarih, b.carino, c.unvan, b.aciklama");
        sirala = QStringLiteral("b.islemno");
        genislik = QStringLiteral("50,50,100,150,150");
        cari = true;
        break;
    case L::Havale:
        kolonlar = QStringLiteral("b.hareketno, b.bankano, b.tarih");
        sirala = QStringLiteral("b.hareketno");
        genislik = QStringLiteral("20,50,100");
        break;
    }
    QStringList kosul;
    // Kredi Kartı Çekim is the one kind with canli false, so its lookup carries no silindi
    // condition.
    if (tur.canli)
        kosul << QStringLiteral("b.silindi = 0");
    if (*tur.kosul)
        kosul << QString::fromUtf8(tur.kosul);
    // Each filter is limited to the column that holds the card in that kind's table: Çek Alım
    // checks b.gittigikartno, Çek Kesim b.geldigikartno. The filter text is joined with "and", so
    // it has to be a complete condition.
    switch (tur.hak) {
    case H::Yok: break;
    case H::Depo: kosul << dm.GetDepoKartFiltre(QStringLiteral("b.depokod")); break;
    case H::Cari: kosul << dm.GetCariKartFiltre(QStringLiteral("b.carino")); break;
    case H::Kasa: kosul << dm.GetKasaKartFiltre(QStringLiteral("b.kasano")); break;
    case H::Banka: kosul << dm.GetBankaKartFiltre(QStringLiteral("b.bankano")); break;
    case H::CekGiden: kosul << dm.GetCekKartFiltre(QStringLiteral("b.gittigikartno")); break;
    case H::CekGelen: kosul << dm.GetCekKartFiltre(QStringLiteral("b.geldigikartno")); break;
    }
    // The number stays a placeholder; a caller that asks for this condition must bind :numara
    // before running the SQL.
    if (numaraKosulu)
        kosul << no + QStringLiteral(" = :numara");
    QString sql = QStringLiteral("select distinct ") + kolonlar + QStringLiteral(" from ") + QLatin1String(tur.tablo)
        + QStringLiteral(" b");
    // A left join keeps documents whose account has no row in the view; their c.unvan is then
    // NULL.
    if (cari)
        sql += QStringLiteral(" left join v_carihesaplar c on c.kartno = b.carino");
    if (!kosul.isEmpty())
        sql += QStringLiteral(" where ") + kosul.join(QStringLiteral(" and "));
    sql += QStringLiteral(" order by ") + sirala;
    // The result column is named without "b.", since the alias is not part of a column's name in
    // the result set.
    return {sql, QLatin1String(tur.numara), genislik};
}

// Returns the islem value of the user's latest request for this document if that request is
// approved, else 0.
int TDm::IstekKontrol(const QString& pKullanici, const QString& pTablo, const QString& pHareket)
{
    bool ok = false;
    const qint64 no = pHareket.trimmed().toLongLong(&ok);
    // Empty or non-numeric text raises an error instead of being searched as document 0.
    if (!ok)
        throw ConvertError::notInteger(pHareket);
    const IstekTuru* tur = istekTuru(pTablo);
    // The search uses the table's own spelling, so "satış" finds requests stored as "Satış"; a
    // word outside the table is searched as given.
    const QString kelime = tur ? QString::fromUtf8(tur->kelime) : pTablo;
    // the latest request decides: a newer refusal closes what an older approval opened
    SqlQuery q = DbBaglanti.query(QStringLiteral(
        "select first 1 islem, onay from istek where kullaniciadi = :kullanici and tabloadi = :tablo "
        "and hareketno = :hareketno order by id desc"));
    q.bind(QStringLiteral("kullanici"), pKullanici)
        .bind(QStringLiteral("tablo"), kelime)
        .bind(QStringLiteral("hareketno"), no)
        .exec();
    // No request, a NULL onay and any value other than 1 all mean no permission. If request 5 has
    // onay 1 and request 9 has onay 0, only 9 is read and the answer is 0.
    if (!q.next() || q.value(1).toInt() != 1)
        return 0;
    return q.value(0).toInt();
}

} // namespace talvo
