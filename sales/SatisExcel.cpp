/*
 * Builds two Excel workbooks from the despatch form and hands each to the preview's file opener. A
 * click handler has sayfaBasligi collect the header, footer sums, extras, return and balance, adds
 * its own rows, and passes the filled struct to a writer that needs no form access. The first
 * sheet takes its lines from the form's in-memory table; the slip sheet reads its lines back from
 * the database, summed by model or stock code. Both writers share the title and header helpers,
 * keep a running row index, and place totals and summary relative to the row after the last line.
 */
#include "sales/SatisExcel.h"

#include "core/Dm.h"
#include "platform/Format.h"
#include "platform/MemTable.h"
#include "platform/report/XlsxKitap.h"
#include "sales/Satis.h"
#include "shell/Onizleme.h"

#include <QComboBox>
#include <QLineEdit>
#include <span>

namespace talvo {

namespace {

// The title row both sheets open with, over their `sutunSayisi` columns.
void baslikSatiri(report::XlsxKitap& k, const QString& baslik, int sutunSayisi)
{
    k.ortala(0, 3);
    k.ortala(1, 1);
    k.satirYuksekligi(0, 10);
    for (int c = 0; c < sutunSayisi; ++c)
        k.sutunGenisligi(c, 10);
    k.metin(0, 3, baslik);
    // Ranges are inclusive and count from 0, so 9 columns span 0 to 8.
    k.birlestir(0, 0, 0, sutunSayisi - 1);
    k.kalin(0, 0, 0, sutunSayisi - 1);
    k.yaziBoyu(0, 0, 0, sutunSayisi - 1, 10);
}

// A header field of a sheet: its caption at the cell and its value in the next column.
struct BaslikAlani {
    int satir, sutun;
    const char* etiket;
    QString deger;
};

// Writes each caption and puts its value one column to the right, so the column after a caption
// must be free. Only the caption turns bold when `kalin` is set.
void baslikAlanlari(report::XlsxKitap& k, std::span<const BaslikAlani> alanlar, bool kalin)
{
    for (const BaslikAlani& a : alanlar) {
        k.metin(a.satir, a.sutun, QString::fromUtf8(a.etiket));
        if (kalin)
            k.kalin(a.satir, a.sutun, a.satir, a.sutun);
        k.metin(a.satir, a.sutun + 1, a.deger);
    }
}

} // namespace

QString satisSayfasiYaz(const SatisSayfasi& s, const QString& yol)
{
    report::XlsxKitap k;
    const QString adet = QStringLiteral("#,##0"), para = QStringLiteral("#,##0.00");
    baslikSatiri(k, QStringLiteral("TEKLİF FÖYÜ"), 9);
    // Row and column are fixed positions on the sheet; the captions here may be UTF-8 because the
    // helper decodes them as such.
    const BaslikAlani alanlar[] = {{1, 0, "HNo", s.hareketNo},     {1, 7, "Tarih", s.tarih},
                                   {2, 0, "DepoKod", s.depoKod},   {2, 7, "PB", s.paraBirimi},
                                   {3, 0, "CariNo", s.cariNo},     {4, 0, "Açıklama", s.aciklama}};
    baslikAlanlari(k, alanlar, true);
    // The account's title sits beside its number, which the CariNo field has already put in column
    // 1.
    k.metin(3, 2, s.cariUnvan);
    static const char* const basliklar[] = {"Kod",         "Unvan",   "Renk",        "Barkod", "Miktar",
                                            "Liste Fiyat", "İskonto", "Birim Fiyat", "Tutar"};
    for (int c = 0; c < 9; ++c)
        k.metin(6, c, QString::fromUtf8(basliklar[c]));
    k.kalin(6, 0, 6, 8);

    // Lines start right under the caption row 6. After the loop r is the totals row: three lines
    // fill rows 7 to 9, the totals go to row 10 and the summary starts at row 12.
    int r = 7;
    double miktar = 0, tutar = 0;
    for (const SatisSayfasi::Satir& l : s.satirlar) {
        k.metin(r, 0, l.stokKod);
        k.metin(r, 1, l.unvan);
        k.metin(r, 2, l.renk);
        k.metin(r, 3, l.barkodNo);
        k.sayi(r, 4, l.miktar, adet);
        k.sayi(r, 5, l.listeFiyat, para);
        k.sayi(r, 6, l.iskTutar);
        k.sayi(r, 7, l.bcode, para);
        k.sayi(r, 8, l.tutar, para);
        k.yaziBoyu(r, 0, r, 8, 8);
        miktar += l.miktar;
        tutar += l.tutar;
        ++r;
    }
    k.sayi(r, 4, miktar, adet);
    k.sayi(r, 8, tutar, para);
    k.yaziBoyu(r, 0, r, 8, 10);
    k.kalin(r, 0, r, 8);

    // The document's net effect on the account: gross total plus extra VAT, less return and
    // discount. With 118 gross, no extra VAT, 18 returned and 10 discount it is 90.
    const double toplam = s.toplamTop + s.ekKdv - s.iade - s.iskonto;
    // Works back from the ledger balance to the one before this document. Extra VAT, return and
    // discount are undone in either case, the gross total only when invoiced, since only then does
    // the balance hold it. Continuing the example with a balance of 500: invoiced gives 500 + 18 +
    // 10 - 118 = 410 and a new balance of 500; not invoiced gives 528 and 618.
    double eski = s.bakiye - s.ekKdv + s.iade + s.iskonto;
    if (s.faturali)
        eski -= s.toplamTop;
    // The first number is the offset from the totals row; offset 6 is left out, which leaves a
    // blank row between the totals and the balances.
    const std::pair<int, std::pair<const char*, double>> ozet[] = {
        {2, {"Tutar", s.toplamTutar - s.iskonto}}, {3, {"Kdv Tutar", s.toplamKdv + s.ekKdv}},
        {4, {"İade Tutar", s.iade}},               {5, {"Toplam", toplam}},
        {7, {"Eski Bakiye", eski}},                {8, {"Yeni Bakiye", eski + toplam}}};
    for (const auto& [ek, satir] : ozet) {
        k.metin(r + ek, 7, QString::fromUtf8(satir.first));
        k.kalin(r + ek, 7, r + ek, 7);
        k.yaziBoyu(r + ek, 7, r + ek, 7, 10);
        // the summary is text in the house format, as the sheet has always shown it
        k.metin(r + ek, 8, fmt::formatFloat(QStringLiteral("###,###.00"), satir.second));
    }
    return k.kaydet(yol);
}

// Gathers what both sheets share. The caller supplies the rates for the return, because the two
// sheets convert it with different ones. The sums come from the in-memory table, so they follow
// the lines on the form.
SayfaBasligi TFrmSatis::sayfaBasligi(const IslemKurlari& iadeKuru)
{
    SayfaBasligi s;
    s.hareketNo = Edthareketno->text();
    s.tarih = DTarih->text();
    s.depoKod = EdtDepoNo->text();
    s.paraBirimi = paraBirimi();
    s.cariNo = EdtcariNo->text();
    s.cariUnvan = EdtcariUnvan->text();
    s.aciklama = EdtAciklama->text();
    s.toplamMiktar = mtSatis->sum(QStringLiteral("Miktar"));
    s.toplamTutar = mtSatis->sum(QStringLiteral("Tutar"));
    s.toplamKdv = mtSatis->sum(QStringLiteral("KdvTutar"));
    s.toplamTop = mtSatis->sum(QStringLiteral("TopTutar"));
    s.ekKdv = tutarAlani(Ed_EklenecekKdv);
    s.iskonto = tutarAlani(EdtIskonto);
    // Without a return number the amount keeps its initial 0, and the later formulas need no
    // special case.
    if (SatisService::iadeVar(EdtIade->text()))
        s.iade = servis().iadeTutari(fmt::strToInt64(EdtIade->text().trimmed()), s.paraBirimi, iadeKuru, true);
    s.bakiye = Dm->GetCariBakiye(s.cariNo.trimmed(), fmt::strToDate(s.tarih.trimmed()), QStringLiteral("0"), s.paraBirimi,
                                 QStringLiteral("F"));
    // Reads the invoice link again, since another user may have invoiced the document meanwhile;
    // it has to run before Link_FaturaSistemNo is tested.
    FaturaKayitliMi();
    s.faturali = Link_FaturaSistemNo > 0;
    return s;
}

// A blank field counts as 0 and never reaches the parser.
double TFrmSatis::tutarAlani(const QLineEdit* e)
{
    const QString t = e->text().trimmed();
    return t.isEmpty() ? 0.0 : fmt::parseAmount(t);
}

void TFrmSatis::BtnExcelClick()
{
    // The sheet is written only while the form is in browse state.
    if (TFBaseHareket::glbDurum != Gozat)
        return;
    SatisSayfasi s;
    // Assigns the shared base part only; the sheet's own list of lines is filled below.
    static_cast<SayfaBasligi&>(s) = sayfaBasligi(kurlar());
    for (int r = 0; r < mtSatis->rowCount(); ++r) {
        const auto v = [&](const char* a) { return mtSatis->value(r, QLatin1String(a)); };
        SatisSayfasi::Satir l;
        l.stokKod = v("StokKod").toString();
        l.unvan = Dm->GetStokKodUnvanList(l.stokKod);
        // The call hands back several attributes of the stock code; the sheet keeps the first as
        // the colour and drops the rest.
        QString n2, n3, n4, n5;
        Dm->FillStokNitelik(l.stokKod, l.renk, n2, n3, n4, n5);
        l.barkodNo = v("BarkodNo").toString();
        l.miktar = v("Miktar").toDouble();
        l.listeFiyat = v("ListeFiyat").toDouble();
        l.iskTutar = v("IskTutar").toDouble();
        // On the form BCode is the whole net unit price, so it goes under "Birim Fiyat" as it is.
        // The stored lines behind the slip split that price in two.
        l.bcode = v("BCode").toDouble();
        l.tutar = v("Tutar").toDouble();
        s.satirlar << l;
    }
    TFOnizleme::dosyaAcici()(satisSayfasiYaz(s, Dm->VeriYolu + QStringLiteral("Satis.xlsx")));
}

} // namespace talvo

namespace talvo {

// Returns the stored lines of one document, grouped. Lines of the same code merge only when price,
// discount, VAT rate, currency, order and lot agree; the same code at two prices gives two rows.
// The joins are inner ones, so a line shows up only if its cards and the document's user exist.
QList<FoySatiri> SatisService::foySatirlari(qint64 hareketNo, bool modelBazli)
{
    // the unit price is the two stored components; the grouping keeps what sets a line apart
    const QString sql =
        modelBazli
            ? QStringLiteral(
                  "select ds.modelkod, mk.unvan, sum(ds.miktar), ds.listefiyat, ds.iskonto, ds.bcode + ds.birimfiyat, "
                  "ds.iskontotutar * sum(ds.miktar), sum(ds.miktar) * (ds.bcode + ds.birimfiyat) from sss_hr_bassevk bs "
                  "join sss_hr_detsevk ds on ds.hareketno = bs.hareketno join sss_kr_stokkart sk on sk.stokkod = "
                  "ds.stokkod join sss_kr_modelkart mk on mk.modelkod = ds.modelkod join kullanici k on k.kullaniciadi = "
                  "bs.syskullanici where bs.hareketno = :h group by bs.tarih, bs.hareketno, ds.modelkod, mk.unvan, "
                  "ds.siparisno, ds.partino, ds.birimfiyat, ds.bcode, ds.kdvoran, ds.listefiyat, ds.parabirimi, "
                  "ds.iskonto, ds.iskontotutar order by bs.tarih, bs.hareketno, ds.modelkod")
            : QStringLiteral(
                  "select ds.stokkod, sk.unvan, sum(ds.miktar), ds.listefiyat, ds.iskonto, ds.bcode + ds.birimfiyat, "
                  "(ds.listefiyat - (ds.bcode + ds.birimfiyat)) * sum(ds.miktar), sum(ds.tutar) from sss_hr_bassevk bs "
                  "join sss_hr_detsevk ds on ds.hareketno = bs.hareketno join sss_kr_stokkart sk on sk.stokkod = "
                  "ds.stokkod join kullanici k on k.kullaniciadi = bs.syskullanici where bs.hareketno = :h group by "
                  "bs.tarih, bs.hareketno, ds.stokkod, sk.unvan, ds.siparisno, ds.partino, ds.birimfiyat, ds.bcode, "
                  "ds.kdvoran, ds.listefiyat, ds.parabirimi, ds.iskonto, ds.iskontotutar order by bs.tarih, "
                  "bs.hareketno, ds.stokkod");
    SqlQuery q = m_dm.DbBaglanti.query(sql);
    q.bind(QStringLiteral("h"), hareketNo).exec();
    QList<FoySatiri> l;
    // The columns are read by position in the order of FoySatiri's fields. Both queries must keep
    // that order, with the discount amount before the line amount.
    while (q.next())
        l.append({q.value(0).toString().trimmed(), q.value(1).toString().trimmed(), q.value(2).toDouble(),
                  q.value(3).toDouble(), q.value(4).toDouble(), q.value(5).toDouble(), q.value(6).toDouble(),
                  q.value(7).toDouble()});
    return l;
}

QString foySayfasiYaz(const FoySayfasi& s, const QString& yol)
{
    report::XlsxKitap k;
    const QString para = QStringLiteral("#,##0.00");
    baslikSatiri(k, QStringLiteral("TEKLIF FOYU"), 8);
    const auto yaz = [&](int r, int c, const QString& t) { k.metin(r, c, t); };
    const BaslikAlani alanlar[] = {{1, 0, "HareketNo", s.hareketNo}, {1, 3, "Tarih", s.tarih},
                                   {1, 5, "TL", s.tl},               {2, 0, "CariNo", s.cariNo},
                                   {2, 3, "PB", s.paraBirimi},       {2, 5, "USD", s.usd},
                                   {3, 0, "Depo", s.depoKod},        {3, 5, "EUR", s.eur},
                                   {4, 0, "Aciklama", s.aciklama},   {4, 5, "GBP", s.gbp}};
    baslikAlanlari(k, alanlar, false);
    // Column 2 is free between the account number in column 1 and the "PB" caption in column 3.
    yaz(2, 2, s.cariUnvan);
    // the note's merge stops before "GBP" so that neither is lost
    k.birlestir(4, 1, 4, 4);
    yaz(5, 0, s.modelBazli ? QStringLiteral("ModelKod") : QStringLiteral("StokKod"));
    yaz(5, 1, s.modelBazli ? QStringLiteral("ModelUnvan") : QStringLiteral("StokUnvan"));
    // The numbers start in column 3 and the title stands in column 1, so its caption may spread
    // over column 2.
    k.birlestir(5, 1, 5, 2);
    const char* const basliklar[] = {"Miktar", "ListeFiyat", "Isk%", "BirimFiyat", "Tutar"};
    for (int c = 0; c < 5; ++c)
        yaz(5, 3 + c, QString::fromLatin1(basliklar[c]));

    int r = 6;
    double listeToplami = 0, iskontoToplami = 0;
    for (const FoySatiri& l : s.satirlar) {
        yaz(r, 0, l.kod);
        yaz(r, 1, l.unvan);
        // The order matches the five captions above. The line's discount amount has no column and
        // only feeds the summary.
        const double d[] = {l.miktar, l.listeFiyat, l.iskonto, l.bcode, l.tutar};
        for (int c = 0; c < 5; ++c)
            k.sayi(r, 3 + c, d[c], para);
        k.yaziBoyu(r, 0, r, 7, 8);
        // Quantity times list price gives the total before discount: 4 pieces at a list price of
        // 50 add 200, whatever their net price.
        listeToplami += l.listeFiyat * l.miktar;
        iskontoToplami += l.iskontoTutar;
        ++r;
    }
    // These totals come from the form's footer sums, not from the rows written above.
    k.sayi(r, 3, s.toplamMiktar, para);
    k.sayi(r, 7, s.toplamTutar, para);
    k.yaziBoyu(r, 0, r, 7, 10);
    k.kalin(r, 0, r, 7);

    const char* const ozet[] = {"İskontosuzTutar", "İskontoTutar", "Tutar",     "KdvTutar",
                                "GenelTutar",      "İadeTutar",    "EskiBakiye", "YeniBakiye"};
    double eski = s.bakiye - s.ekKdv + s.iskonto;
    if (s.faturali)
        eski -= s.toplamTop;
    // Values pair with the captions in `ozet` by index, so both arrays must change together. The
    // discount shown is the lines' own plus the document's: 40 on the lines and 10 on the document
    // give 50.
    const double degerler[] = {listeToplami,
                               iskontoToplami + s.iskonto,
                               s.toplamTutar - s.iskonto,
                               s.toplamKdv + s.ekKdv,
                               s.toplamTop + s.ekKdv - s.iskonto,
                               s.iade,
                               eski,
                               s.bakiye + s.ekKdv - s.iade - s.iskonto + s.toplamTop};
    for (int c = 0; c < 8; ++c) {
        yaz(r + 2, c, QString::fromUtf8(ozet[c]));
        k.sayi(r + 3, c, degerler[c], para);
    }
    k.yaziBoyu(r + 2, 0, r + 2, 7, 10);
    k.kalin(r + 2, 0, r + 2, 7);
    return k.kaydet(yol);
}

void TFrmSatis::FyExcel1Click()
{
    FoySayfasi s;
    // the slip converts its return with the day's selling rates (GBP too)
    static_cast<SayfaBasligi&>(s) = sayfaBasligi({Dm->KurSatisUsd, Dm->KurSatisEur, Dm->KurSatisGbp});
    // The first entry of the layout box means by model; any other choice groups by stock code.
    s.modelBazli = CbFoyKalemleri->currentIndex() == 0;
    s.tl = lb_TL->text();
    s.usd = lb_USD->text();
    s.eur = lb_EUR->text();
    s.gbp = Lb_GBP->text();
    // Reads the lines by document number from the database, so what is listed is what has been
    // stored.
    s.satirlar = servis().foySatirlari(hareketNo(), s.modelBazli);
    TFOnizleme::dosyaAcici()(foySayfasiYaz(s, Dm->VeriYolu + QStringLiteral("SatisFoy.xlsx")));
}

} // namespace talvo
