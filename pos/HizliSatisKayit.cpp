/*
 * Checks a receipt and stores it with everything that belongs to it: lines, card instalments,
 * accounting vouchers, cash receipt, exchange and header. kontrol has to run before kaydet, which
 * does not call it, because it fills in the warehouse, desk and rates the writers take as given.
 * kaydet runs the writers in one transaction; a change first removes what the stored sale had
 * written, then writes it anew under the same number. The header comes last since it holds the
 * numbers the other writers return. HizliSatisTuru selects the tables and the return or exchange
 * variant.
 */
#include "pos/HizliSatisKayit.h"

#include "core/DegisiklikDenetimi.h"
#include "core/Dm.h"
#include "finance/OnMuhasebeFisi.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/IniFile.h"
#include "platform/SqlStatement.h"
#include "pos/HizliSatisDegisimKayit.h"
#include "pos/HizliSatisService.h"
#include "shell/BaseForm.h"
#include "shell/MenuServicePrefs.h"

#include <QHash>
#include <QUuid>
#include <cmath>

namespace talvo {

namespace {

// The user has already seen the message when Abort is thrown, so the exception only has to stop
// the save.
[[noreturn]] void reddet(const QString& mesaj)
{
    Dialogs::showMessage(mesaj);
    throw Abort();
}

bool sifir(double x)
{
    return std::llround(x * 100.0) == 0;
}

double alan(const MemTable& t, int r, const char* f)
{
    return t.value(r, QLatin1String(f)).toDouble();
}

// The lines that carry a product: the empty line of a new receipt is not a sale line.
QList<int> urunSatirlari(const HizliSatisFisi& fis)
{
    // The result holds row indexes in table order, so it is valid only until mtSatis is sorted or
    // loses a row.
    QList<int> out;
    for (int r = 0; r < fis.mtSatis.rowCount(); ++r)
        if (!fis.mtSatis.value(r, QStringLiteral("StokKod")).toString().trimmed().isEmpty())
            out << r;
    return out;
}

} // namespace

// A return gets an empty writer, which is why kaydet tests degisimYazici before calling it. The
// decltype casts give the three branches one common type. The choice reads the parameter and not
// m_tur, so it does not depend on the order in which members are initialised.
HizliSatisKayitService::HizliSatisKayitService(TDm& dm, const HizliSatisTuru& tur)
    : degisimYazici(tur.iade                 ? decltype(degisimYazici)()
                    : tur.perakendeDegisim ? decltype(degisimYazici)(PerakendeDegisimIadesi)
                                           : decltype(degisimYazici)(DegisimKayit)),
      m_dm(dm), m_tur(tur)
{
}

// Only a sale or exchange to the default customer looks the account up again; every other receipt
// uses the account it already carries. The result may be empty, which kontrol rejects.
QString HizliSatisKayitService::musteriHesabi(const HizliSatisFisi& fis)
{
    if (!m_tur.iade && !fis.CariNo.isEmpty() && fis.CariNo == HizliSatisService(m_dm).varsayilanMusteri())
        return m_dm.GetCariOnMhsHesapNoList(fis.CariNo).trimmed();
    return fis.OnMhsHesapNo.trimmed();
}

// Besides checking, this changes fis: a missing warehouse, desk or set of rates is filled in. The
// warehouse is settled first because the search for a desk depends on it. Each failure shows its
// message and ends the check at once, so the user sees one problem at a time.
void HizliSatisKayitService::kontrol(HizliSatisFisi& fis)
{
    const QString kullanici = m_dm.glbKullaniciAdi;
    // the warehouse and desk chosen on the screen, within the user's card rights
    if (fis.DepoKod.trimmed().isEmpty() && !m_dm.SLDepoKartYetki.isEmpty())
        fis.DepoKod = m_dm.SLDepoKartYetki.first();
    if (fis.DepoKod.trimmed().isEmpty())
        reddet(QStringLiteral("Satış yapabileceğiniz bir depo tanımlı değil!"));
    // The right is also checked for a warehouse that came from the user's own list, so both ways
    // of choosing it pass the same test.
    if (m_dm.KartYetkiVarMi(kullanici, QStringLiteral("DEPO"), fis.DepoKod) != 1)
        reddet(QStringLiteral("(") + fis.DepoKod + QStringLiteral(") Depo İle İşlem Yapma Yetkiniz Yoktur!"));
    if (fis.KasaNo.trimmed().isEmpty() && !m_dm.SLKasaKartYetki.isEmpty())
        fis.KasaNo = m_dm.SLKasaKartYetki.first();
    // the screen offers no desk: the store that holds the sale's warehouse names its own
    if (fis.KasaNo.trimmed().isEmpty())
        fis.KasaNo = HizliSatisService(m_dm).magazaKasasi(fis.DepoKod);
    // An empty desk is tolerated at this point; it becomes an error further down only if cash was
    // taken.
    if (!fis.KasaNo.trimmed().isEmpty() && m_dm.KartYetkiVarMi(kullanici, QStringLiteral("KASA"), fis.KasaNo) != 1)
        reddet(QStringLiteral("(") + fis.KasaNo + QStringLiteral(") Kasa İle Yapılan İşlemi Görme Yetkiniz Yoktur!"));

    const QList<int> satirlar = urunSatirlari(fis);
    if (satirlar.isEmpty())
        reddet(QStringLiteral("Ürün Eklemeden İşleme Devam Edemezsiniz"));
    if (!fis.planSecili())
        reddet(QStringLiteral("Ödeme Türünü Seçemediniz!"));
    // One missing rate is enough to read them again, and the same test afterwards rejects the
    // receipt if any is still not positive.
    if (fis.IslemKurUsd <= 0 || fis.IslemKurEur <= 0 || fis.IslemKurGbp <= 0)
        HizliSatisService(m_dm).kurlariOku(fis);
    if (fis.IslemKurUsd <= 0 || fis.IslemKurEur <= 0 || fis.IslemKurGbp <= 0)
        reddet(QStringLiteral("Seçilen tarihteki kur tanımlı değil!"));
    // Either plan's credit counts, even if the chosen plan's own credit is zero.
    const bool degisimVar = !sifir(fis.D_PesinTutar) || !sifir(fis.D_TaksitTutar);
    // A receipt without payment passes only if an exchange covers it to less than 1 unit:
    // SatisTutar 0.60 with an exchange is accepted, 1.00 is not. Without an exchange a payment is
    // required.
    if (sifir(fis.odenen()) && (!degisimVar || fis.SatisTutar >= 1))
        reddet(QStringLiteral("Ödeme bilgileri girilmeli"));
    if (fis.KasaTutar > 0) {
        if (fis.KasaNo.trimmed().isEmpty())
            reddet(QStringLiteral("KasaNo Giriniz!\nKasa seçilemedi: %1 deposunun bağlı olduğu mağazanın kartında "
                                  "kasayı tanımlayınız.")
                       .arg(fis.DepoKod.trimmed()));
        if (fis.KasaPb.trimmed().isEmpty())
            reddet(QStringLiteral("Kasa ParaBirimi Giriniz!"));
    }
    // The vouchers post each product to its sales account, so a product without one has to be
    // caught before anything is written.
    for (int r : satirlar) {
        const QVariant hesap = m_dm.DbBaglanti.scalar(
            QStringLiteral("select satishesapno from sss_kr_stokkart where stokkod = :s"),
            {{QStringLiteral("s"), fis.mtSatis.value(r, QStringLiteral("StokKod"))}});
        if (TDm::BosHesapNo(hesap.toString()))
            reddet(QStringLiteral("HesapNo Olmayan Kalemler Var!"));
    }
    // Returned goods are posted to their sales accounts as well, so they need the same check as
    // the sold ones.
    for (const DegisimSatiri& d : fis.degisim) {
        const QVariant hesap = m_dm.DbBaglanti.scalar(
            QStringLiteral("select satishesapno from sss_kr_stokkart where stokkod = :s"), {{QStringLiteral("s"), d.stokKod}});
        if (TDm::BosHesapNo(hesap.toString()))
            reddet(QStringLiteral("HesapNo Olmayan Kalemler Var!"));
    }
    if (musteriHesabi(fis).isEmpty())
        reddet(HizliSatisService::musteriHesabiYok(fis.CariNo));
    // A slot with an empty islemNo is unused. A used one needs its portfolio account because the
    // collection voucher posts the card amount there.
    for (const KartOdemesi& k : fis.kart)
        if (!k.islemNo.isEmpty() && k.portfoyNo.trimmed().isEmpty())
            reddet(QStringLiteral("(") + k.posNo + QStringLiteral(") POS cihazının portföy hesabı tanımlı değil!"));
}

// The number is drawn in a transaction of its own, apart from the save, so it is used up even if
// the receipt is then never stored.
QString HizliSatisKayitService::kartIslemNoAl()
{
    qint64 no = 0;
    // The lambda assigns and does not add up, so running it again simply replaces the number.
    m_dm.writeTransaction([&] { no = m_dm.HareketNoAl(QStringLiteral("PerakendeKKIslemNo")); });
    return QString::number(no);
}

// Splits a card amount into n monthly parts whose sum is exactly tutar. A count of zero or less
// gives an empty list. The first part falls due on ilkVade itself.
QList<KartTaksiti> HizliSatisKayitService::taksitlendir(const QString& islemNo, double tutar, int n, const QDate& ilkVade)
{
    QList<KartTaksiti> out;
    if (n <= 0)
        return out;
    // Working in whole cents keeps the parts free of fractions that would not add up again.
    const qint64 kurus = std::llround(tutar * 100.0);
    // each rounded to cents (200 / 3: 66.67, 66.67, 66.66), never cut
    const qint64 pay = std::llround(double(kurus) / n);
    QDate vade = ilkVade;
    for (int k = 1; k <= n; ++k) {
        // The last part takes the rounding difference. For 100.00 in 6 parts, pay is 1667 cents;
        // five of them make 8335, so the last is 1665, that is 16.65.
        const qint64 bu = k == n ? kurus - pay * (n - 1) : pay;
        out.append({islemNo, k, vade, double(bu) / 100.0, QString()});
        // Each due date is derived from the one before, not from ilkVade.
        vade = TDm::BirAyArtir(vade);
    }
    return out;
}

// Inserts one row per product line with a single statement that is bound anew for each. On a
// change the old rows must already be gone, because nothing is updated here.
void HizliSatisKayitService::satirlariYaz(const HizliSatisFisi& fis, const QString& guid, qint64 no)
{
    SqlQuery q = m_dm.DbWrite.query(QStringLiteral(
        "insert into %1 (id, hareketno, sirano, modelkod, barkodno, stokkod, miktar, listefiyat, "
        "iskonto, iskontotutar, bcode, parabirimi, tutar, toptutar, bcode2, tutar2, tl_listefiyat, usd_listefiyat, "
        "eur_listefiyat, gbp_listefiyat, tl_birimfiyat, usd_birimfiyat, eur_birimfiyat, gbp_birimfiyat, tl_tutar, "
        "usd_tutar, eur_tutar, gbp_tutar, tl_toptutar, usd_toptutar, eur_toptutar, gbp_toptutar) values (:id, :h, "
        ":s, :mk, :bk, :sk, :m, :lf, :isk, :iskt, :b1, :pb, :t1, :tt, :b2, :t2, :tll, :usl, :eul, :gbl, :tlb, :usb, "
        ":eub, :gbb, :tlt, :ust, :eut, :gbt, :tltt, :ustt, :eutt, :gbtt)").arg(tablo(m_tur.detTablo)));
    const IslemKurlari k = kurlar(fis);
    const bool pesin = fis.Pesin == 1;
    // a currency outside the four (also none) has no converted columns: they stay null
    const bool cevrilir = cevrim::bilinenParaBirimi(fis.ParaBirimi);
    const auto dort = [&](double x) {
        return cevrilir ? cevrim::fisTutarlari(k, x, fis.ParaBirimi) : DortParaTutari{};
    };
    // An invalid QVariant is bound as null; a plain number would look like a real converted
    // amount.
    const auto ya = [&](double x) { return cevrilir ? QVariant(x) : QVariant(); };
    const MemTable& t = fis.mtSatis;
    for (int r : urunSatirlari(fis)) {
        // The plan decides which unit price and amount go into the currency columns and toptutar.
        // Both plans' own prices are still stored in bcode, tutar, bcode2 and tutar2, so either
        // can be restored later.
        const double birim = pesin ? alan(t, r, "BCode") : alan(t, r, "BCode2");
        const double tutar = pesin ? alan(t, r, "Tutar") : alan(t, r, "Tutar2");
        const DortParaTutari l = dort(alan(t, r, "ListeFiyat"));
        const DortParaTutari b = dort(birim);
        // One conversion serves two column groups: the tutar and toptutar columns of each currency
        // receive the same value.
        const DortParaTutari a = dort(tutar);
        q.clearBinds();
        q.bindAll({{QStringLiteral("id"), guid},
                   {QStringLiteral("h"), no},
                   {QStringLiteral("s"), t.value(r, QStringLiteral("SiraNo")).toInt()},
                   {QStringLiteral("mk"), t.value(r, QStringLiteral("ModelKod")).toString()},
                   {QStringLiteral("bk"), t.value(r, QStringLiteral("BarkodNo")).toString()},
                   {QStringLiteral("sk"), t.value(r, QStringLiteral("StokKod")).toString()},
                   {QStringLiteral("m"), alan(t, r, "Miktar")},
                   {QStringLiteral("lf"), birim + alan(t, r, "IskTutar")},
                   {QStringLiteral("isk"), alan(t, r, "Iskonto")},
                   {QStringLiteral("iskt"), alan(t, r, "IskTutar")},
                   {QStringLiteral("b1"), alan(t, r, "BCode")},
                   {QStringLiteral("pb"), fis.ParaBirimi},
                   {QStringLiteral("t1"), alan(t, r, "Tutar")},
                   {QStringLiteral("tt"), tutar},
                   {QStringLiteral("b2"), alan(t, r, "BCode2")},
                   {QStringLiteral("t2"), alan(t, r, "Tutar2")},
                   {QStringLiteral("tll"), ya(l.tl)},
                   {QStringLiteral("usl"), ya(l.usd)},
                   {QStringLiteral("eul"), ya(l.eur)},
                   {QStringLiteral("gbl"), ya(l.gbp)},
                   {QStringLiteral("tlb"), ya(b.tl)},
                   {QStringLiteral("usb"), ya(b.usd)},
                   {QStringLiteral("eub"), ya(b.eur)},
                   {QStringLiteral("gbb"), ya(b.gbp)},
                   {QStringLiteral("tlt"), ya(a.tl)},
                   {QStringLiteral("ust"), ya(a.usd)},
                   {QStringLiteral("eut"), ya(a.eur)},
                   {QStringLiteral("gbt"), ya(a.gbp)},
                   {QStringLiteral("tltt"), ya(a.tl)},
                   {QStringLiteral("ustt"), ya(a.usd)},
                   {QStringLiteral("eutt"), ya(a.eur)},
                   {QStringLiteral("gbtt"), ya(a.gbp)}});
        q.exec();
    }
}

// Only inserts. kaydet has by then deleted the rows of the old and the new card numbers, so saving
// again does not double the instalments.
void HizliSatisKayitService::taksitleriYaz(const HizliSatisFisi& fis)
{
    if (fis.taksitler.isEmpty())
        return;
    SqlQuery q = m_dm.DbWrite.query(QStringLiteral(
        "insert into om_hr_detkkodemeperakende (islemno, taksitno, vade, tutar, link_onmhsfisno) "
        "values (:i, :t, :v, :u, :l)"));
    for (const KartTaksiti& t : fis.taksitler) {
        q.bindAll({{QStringLiteral("i"), t.islemNo},
                   {QStringLiteral("t"), t.taksitNo},
                   {QStringLiteral("v"), t.vade},
                   {QStringLiteral("u"), t.tutar},
                   {QStringLiteral("l"), t.linkOnMhsFisNo}});
        q.exec();
    }
}

// Builds one or two vouchers in memory and hands them to muhasebeYaz together. Example of a sale:
// lines of 450 and 50 credit their sales accounts and debit the customer 500; returned goods of
// 100 debit their account and credit the customer 100; cash of 400 debits the desk and credits the
// customer 400, which brings the customer to zero. Returns the voucher numbers, goods voucher
// first.
QStringList HizliSatisKayitService::fisleriYaz(const HizliSatisFisi& fis, qint64 no, const QString& musteri)
{
    const IslemKurlari k = kurlar(fis);
    const bool pesin = fis.Pesin == 1;
    MuhasebeKaydi posting;
    posting.belge = QStringLiteral("%1 numaralı satış").arg(no);
    // Must run before the lines of that voucher: satir looks for a header with the same number,
    // and a line that finds none would not be added anywhere.
    const auto baslik = [&](qint64 fisNo) {
        posting.fisler << onMuhasebeFisi(m_dm, {fisNo, fis.DTarih, QStringLiteral("2"), QStringLiteral("PERAKENDE"),
                                                tablo(m_tur.originTip), QString::number(no), QStringLiteral("MAHSUP"), k});
    };
    // account names and sales accounts asked once per save
    QHash<QString, QString> adlar, satisHesaplari;
    // Several lines often share an account, and the customer's account comes back in each voucher,
    // so the name is fetched only on first use.
    const auto hesapAdi = [&](const QString& hesap) {
        auto it = adlar.find(hesap);
        if (it == adlar.end())
            it = adlar.insert(hesap, m_dm.GetHesapPlani(hesap));
        return *it;
    };
    const auto satisHesabi = [&](const QString& stok) {
        auto it = satisHesaplari.find(stok);
        if (it == satisHesaplari.end())
            it = satisHesaplari.insert(stok, m_dm.StokSatisHesapNo(stok));
        return *it;
    };
    // one line of amount x in the sale currency: the TL value in the amount and TL columns
    // no document currency: the vouchers post as TL
    const QString pb = fis.ParaBirimi.trimmed().isEmpty() ? QStringLiteral("TL") : fis.ParaBirimi;
    // borc chooses the side: true fills the debit columns, false the credit columns. The other
    // side of the row is left at its default.
    const auto satir = [&](qint64 fisNo, int sira, const QString& hesap, bool borc, double x) {
        const DortParaTutari d = cevrim::fisTutarlari(k, x, pb);
        TDm::DetFisRow r;
        r.HareketNo = fisNo;   // which voucher of the posting the line belongs to
        r.SiraNo = sira;
        r.HesapNo = hesap;
        r.Aciklama = hesapAdi(hesap);
        r.ParaBirimi = r.DParaBirimi = QStringLiteral("TL");
        // The pointers start on the credit side in the order main amount, TL, USD, EUR, GBP. The
        // debit branch has to keep this order, as the assignments after it go by position.
        double* yan[5] = {&r.AlacakTutar, &r.AlacakTutarYTL, &r.AlacakTutarUSD, &r.AlacakTutarEUR, &r.AlacakTutarGBP};
        if (borc) {
            yan[0] = &r.BorcTutar;
            yan[1] = &r.BorcTutarYTL;
            yan[2] = &r.BorcTutarUSD;
            yan[3] = &r.BorcTutarEUR;
            yan[4] = &r.BorcTutarGBP;
        }
        *yan[0] = d.tl;
        *yan[1] = d.tl;
        *yan[2] = d.usd;
        *yan[3] = d.eur;
        *yan[4] = d.gbp;
        // Matches by number because both vouchers are in the same list once the collection voucher
        // has been opened.
        for (MuhasebeFisi& f : posting.fisler)
            if (f.baslik.HareketNo == fisNo)
                f.ekle(r);
    };

    // the goods voucher: each line's sales account against the customer (debits for a return)
    const bool iade = m_tur.iade;
    const qint64 n = m_dm.HareketNoAl(QStringLiteral("OnMhsFis"));
    baslik(n);
    int sira = 0;
    // The customer's amount is summed from the very values posted to the sales accounts and not
    // taken from the receipt's net, so the two sides balance.
    double toplam = 0;
    for (int r : urunSatirlari(fis)) {
        const double x = pesin ? alan(fis.mtSatis, r, "Tutar") : alan(fis.mtSatis, r, "Tutar2");
        toplam += x;
        satir(n, ++sira, satisHesabi(fis.mtSatis.value(r, QStringLiteral("StokKod")).toString()), iade, x);
    }
    // The side is the reverse of the product lines: a sale debits the customer, a return credits
    // them.
    satir(n, ++sira, musteri, !iade, toplam);
    // goods taken back: each on its sales account against the customer's exchange credit
    double kredi = 0;
    for (const DegisimSatiri& d : fis.degisim) {
        // The returned goods are valued by the plan of the new sale, as the sold lines are.
        const double x = pesin ? d.tutar : d.tutar2;
        kredi += x;
        satir(n, ++sira, satisHesabi(d.stokKod), true, x);
    }
    if (!fis.degisim.isEmpty())
        satir(n, ++sira, musteri, false, kredi);
    // kaydet joins this list with commas into the header, and a later change splits it again to
    // find the vouchers to delete.
    QStringList numaralar{QString::number(n)};

    // the collection voucher: what was taken against the customer
    struct Odeme {
        QString hesap;
        double tutar;
    };
    QList<Odeme> odemeler;
    // Cash comes first and is left out when nothing was paid in cash.
    if (fis.KasaTutar > 0)
        odemeler.append({fis.KasaNo, fis.KasaTutar});
    for (const KartOdemesi& kart : fis.kart)
        if (!kart.islemNo.isEmpty())
            odemeler.append({kart.portfoyNo, kart.tutar});
    // A receipt fully covered by an exchange has no payments, so the goods voucher is written
    // alone and no second number is drawn.
    if (odemeler.isEmpty()) {
        muhasebeYaz(m_dm, posting);
        return numaralar;
    }
    const qint64 n2 = m_dm.HareketNoAl(QStringLiteral("OnMhsFis"));
    baslik(n2);
    // Line numbers start again at 1 because the collection is a separate voucher.
    sira = 0;
    double alinan = 0;
    for (const Odeme& o : odemeler) {
        satir(n2, ++sira, o.hesap, !iade, o.tutar);
        alinan += o.tutar;
    }
    // Closes the voucher with the sum of the payments on the opposite side: a sale credits the
    // customer with what was taken, a return debits them with what was paid out.
    satir(n2, ++sira, musteri, iade, alinan);
    numaralar << QString::number(n2);
    muhasebeYaz(m_dm, posting);
    return numaralar;
}

// Writes the cash part as a receipt of its own, a detail and a header row joined by the new number
// c. kaydet calls it only when KasaTutar is above zero and stores the number in the sale's header.
// A change also draws a new number, since the old receipt has been deleted.
qint64 HizliSatisKayitService::kasaTahsilYaz(const HizliSatisFisi& fis, const QString& guid, bool degistir)
{
    const qint64 c = m_dm.HareketNoAl(QStringLiteral("KasaIslemNo"));
    const QList<int> satirlar = urunSatirlari(fis);
    const int sonSira = satirlar.isEmpty() ? 0 : fis.mtSatis.value(satirlar.last(), QStringLiteral("SiraNo")).toInt();
    const QString pb = degistir ? fis.ParaBirimi : fis.KasaPb;
    m_dm.DbWrite.exec(QStringLiteral("insert into %1 (id, hareketno, sirano, hesapno, tutar, "
                                     "detaciklama, karsiliksiz, link_carihareketno, cari_pb) "
                                     "values (:id, :h, :s, :hs, :t, :a, '0', '0', :pb)").arg(tablo(m_tur.kasaDet)),
                      {{QStringLiteral("id"), guid},
                       {QStringLiteral("h"), c},
                       {QStringLiteral("s"), sonSira},
                       {QStringLiteral("hs"), fis.CariNo},
                       {QStringLiteral("t"), fis.KasaTutar},
                       {QStringLiteral("a"), fis.Aciklama},
                       {QStringLiteral("pb"), pb}});
    m_dm.DbWrite.exec(QStringLiteral("insert into %1 (id, hareketno, kasano, tarih, saat, parabirimi, "
                                     "aciklama, link_onmhsfisno, shn, ht, drm, systarih, syssaat, syskullanici, "
                                     "kayit_form) values (:id, :h, :k, :t, :s, :pb, :a, '0', -1, 0, '2', :st, :ss, "
                                     ":su, :f)").arg(tablo(m_tur.kasaBas)),
                      {{QStringLiteral("id"), guid},
                       {QStringLiteral("h"), c},
                       {QStringLiteral("k"), fis.KasaNo},
                       {QStringLiteral("t"), fis.DTarih},
                       {QStringLiteral("s"), fis.DSaat},
                       {QStringLiteral("pb"), pb},
                       {QStringLiteral("a"), fis.Aciklama},
                       {QStringLiteral("st"), TDm::GetSqlDate()},
                       {QStringLiteral("ss"), TDm::GetSqlTime()},
                       {QStringLiteral("su"), m_dm.glbKullaniciAdi},
                       {QStringLiteral("f"), m_tur.formNo}});
    return c;
}

// Updates the header of a changed sale or inserts that of a new one from the same map of values.
// The map's keys are the column names, so an entry added to it is written in both cases. Runs
// after the other writers because fisNo, kasaNo and degisimNo come from them.
void HizliSatisKayitService::basligiYaz(const HizliSatisFisi& fis, bool degistir, qint64 no, const QString& guid,
                                        const QString& fisNo, const QString& kasaNo, qint64 degisimNo,
                                        const QString& musteri)
{
    QVariantMap b{{QStringLiteral("h"), no},
                  {QStringLiteral("depokod"), fis.DepoKod},
                  {QStringLiteral("tarih"), fis.DTarih},
                  {QStringLiteral("saat"), fis.DSaat},
                  {QStringLiteral("aciklama"), fis.Aciklama},
                  {QStringLiteral("parabirimi"), fis.ParaBirimi},
                  {QStringLiteral("nakit_kasano"), fis.KasaNo},
                  {QStringLiteral("nakit_parabirimi"), fis.KasaPb},
                  {QStringLiteral("nakit_tutar"), fis.KasaTutar},
                  {QStringLiteral("carino"), fis.CariUnvan},
                  {QStringLiteral("fb_musterikartno"), fis.CariNo},
                  {QStringLiteral("fb_musteri"), fis.CariUnvan},
                  {QStringLiteral("fb_vergidairesi"), fis.VergiDairesi},
                  {QStringLiteral("fb_vergino"), fis.VergiNo},
                  {QStringLiteral("fb_yetkili"), fis.Yetkili},
                  {QStringLiteral("fb_tel"), fis.Telefon},
                  {QStringLiteral("fb_adres"), fis.Adres},
                  {QStringLiteral("fb_semt"), fis.Semt},
                  {QStringLiteral("fb_il"), fis.iL},
                  {QStringLiteral("fb_ulke"), fis.Ulke},
                  {QStringLiteral("kur1"), fis.IslemKurUsd},
                  {QStringLiteral("kur2"), fis.IslemKurEur},
                  {QStringLiteral("kur3"), fis.IslemKurGbp},
                  {QStringLiteral("onmhsfisno"), fisNo},
                  {QStringLiteral("onmhskasano"), kasaNo},
                  {QStringLiteral("plasiyerid"), fis.Plasiyer},
                  {QStringLiteral("kasiyerid"), fis.Kasiyer},
                  {QStringLiteral("odemeturu"), fis.Pesin == 1 ? 0 : 1}};
    // Only an ordinary sale has this column filled here; kaydet also reads it back for that kind
    // alone.
    if (!m_tur.iade && !m_tur.perakendeDegisim)
        b.insert(QStringLiteral("degisimhareketno"), degisimNo);
    for (int i = 0; i < 3; ++i) {
        const KartOdemesi& k = fis.kart[i];
        // An unused slot is written as empty text and 0, so that a card dropped in a change does
        // not stay in the stored header.
        const bool var = !k.islemNo.isEmpty();
        // The first slot's columns have no suffix, the others carry 2 and 3: kk_islemno,
        // kk_islemno2, kk_islemno3.
        const QString s = i == 0 ? QString() : QString::number(i + 1);
        b.insert(QStringLiteral("kk_islemno") + s, var ? k.islemNo : QString());
        b.insert(QStringLiteral("kk_portfoyno") + s, var ? k.portfoyNo : QString());
        b.insert(QStringLiteral("kk_tahsilhesapno") + s, var ? k.tahsilHesapNo : QString());
        b.insert(QStringLiteral("kk_parabirimi") + s, var ? k.paraBirimi : QString());
        b.insert(QStringLiteral("pos_no") + s, var ? k.posNo : QString());
        b.insert(QStringLiteral("kktutar") + s, var ? k.tutar : 0.0);
    }
    QStringList kolonlar = b.keys();
    // The key h is only the parameter of the where clause, not a column, so it must not become an
    // assignment.
    kolonlar.removeOne(QStringLiteral("h"));
    if (degistir) {
        QStringList atamalar;
        for (const QString& c : kolonlar)
            atamalar << c + QStringLiteral(" = :") + c;
        // These three are added after the column list was taken. They are bound by the fixed part
        // of the statement and would otherwise be set as columns named ut, us and uk.
        b.insert(QStringLiteral("ut"), TDm::GetSqlDate());
        b.insert(QStringLiteral("us"), TDm::GetSqlTime());
        b.insert(QStringLiteral("uk"), m_dm.glbKullaniciAdi);
        // only while the sale is not deleted meanwhile: a deleted sale stops the change
        const int n = m_dm.DbWrite.exec(
            QStringLiteral("update %2 set %1, link_faturasistemno = 0, silindi = 0, sysupdtarih = :ut, "
                           "sysupdsaat = :us, sysupdkullanici = :uk where hareketno = :h and coalesce(silindi, 0) = 0")
                .arg(atamalar.join(QStringLiteral(", ")), tablo(m_tur.basTablo)),
            b);
        // The exception leaves the transaction of kaydet, so the lines and vouchers already
        // rewritten for this change are not kept either.
        if (n != 1)
            throw Error(QStringLiteral("%1 numaralı belge bu arada silinmiş; değişiklik kaydedilmedi.").arg(no));
        return;
    }
    // Identity, creation stamps, customer account and kayit_form are set on insert only; a change
    // leaves them as first stored.
    b.insert(QStringLiteral("id"), guid);
    b.insert(QStringLiteral("hareketno"), no);
    b.insert(QStringLiteral("systarih"), TDm::GetSqlDate());
    b.insert(QStringLiteral("syssaat"), TDm::GetSqlTime());
    b.insert(QStringLiteral("syskullanici"), m_dm.glbKullaniciAdi);
    b.insert(QStringLiteral("onmhshesapno"), musteri);
    b.insert(QStringLiteral("link_faturasistemno"), 0);
    b.insert(QStringLiteral("silindi"), 0);
    b.insert(QStringLiteral("kayit_form"), m_tur.formNo);
    if (m_tur.iade)
        b.insert(QStringLiteral("satishareketno"), 0);
    // On insert hareketno carries the number and each key is used as a column, so h has to go.
    b.remove(QStringLiteral("h"));
    // Fills kur4 to kur9 with 0; only kur1 to kur3 hold rates, for USD, EUR and GBP.
    for (int i = 4; i <= 9; ++i)
        b.insert(QStringLiteral("kur%1").arg(i), 0.0);
    m_dm.DbWrite.exec(insertStatement(tablo(m_tur.basTablo), b), b);
}

// Describes the stored sale for the claim in kaydet: its table, the row by number, and the
// condition that it is not deleted. A null silindi counts as not deleted.
SaklananBelge HizliSatisKayitService::saklanan(const HizliSatisTuru& tur, qint64 hareketNo)
{
    return {QLatin1String(tur.basTablo), QStringLiteral("hareketno = :h"), {{QStringLiteral("h"), hareketNo}},
            QStringLiteral("coalesce(silindi, 0) = 0")};
}

// Saves a new receipt or, with degistir, replaces the stored one, and returns its number. For a
// change fis must carry HareketNo and the DegisiklikNo it was loaded with. The steps in the
// transaction depend on each other: claim, read the old links, delete what they point to, write
// the parts, then the header. fis is updated only after the transaction has ended, so after a
// failure the screen still holds its old numbers and can try again.
qint64 HizliSatisKayitService::kaydet(HizliSatisFisi& fis, bool degistir)
{
    const QString musteri = musteriHesabi(fis);
    qint64 no = 0;
    QString guid, fisNo, kasaNo;
    qint64 degisimNo = 0;
    m_dm.writeTransaction([&] {
        // everything drawn here is local until the commit: a retried or failed save keeps nothing
        qint64 n = degistir ? fis.HareketNo.toLongLong() : m_dm.HareketNoAl(QStringLiteral("PerakendeHareketNo"));
        QString g = degistir ? fis.GuidStr : QUuid::createUuid().toString();
        qint64 eskiDegisim = 0;
        // the instalments of the card numbers the stored sale had, and of those taken now
        QStringList islemler;
        if (degistir) {
            // Comes before any delete, so a change that cannot claim the sale has not touched it
            // yet.
            belgeyiSahiplen(m_dm.DbWrite, saklanan(m_tur, n), fis.DegisiklikNo);
            // what the stored sale wrote, read after the claim
            SqlQuery q = m_dm.DbWrite.query(
                QStringLiteral("select onmhsfisno, onmhskasano, %1, id, kk_islemno, kk_islemno2, kk_islemno3 from %2 "
                               "where hareketno = :h")
                    .arg(m_tur.iade                 ? QStringLiteral("0")
                         : m_tur.perakendeDegisim ? QStringLiteral("hareketno")   // its return has its own number
                                                  : QStringLiteral("degisimhareketno"),
                         tablo(m_tur.basTablo)));
            q.bind(QStringLiteral("h"), n).exec();
            q.next();
            // Splits what an earlier save joined, for example 812,813 into two vouchers. An empty
            // field gives no entries.
            const QStringList eskiFisler = q.value(0).toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
            const QString eskiKasa = q.value(1).toString().trimmed();
            // Stays 0 for a return, as the query selects a constant there.
            eskiDegisim = q.value(2).toLongLong();
            // Falls back to the stored id so that the new lines and cash receipt carry the same id
            // as the header, which is not given a new one.
            if (g.isEmpty())
                g = q.value(3).toString();
            // Columns 4 to 6 of the query are the three card numbers. Unused slots arrive empty
            // and are skipped when deleting.
            for (int i = 4; i < 7; ++i)
                islemler << q.value(i).toString();
            m_dm.DbWrite.exec(QStringLiteral("delete from %1 where hareketno = :h").arg(tablo(m_tur.detTablo)),
                              {{QStringLiteral("h"), n}});
            for (const QString& f : eskiFisler)
                onMuhasebeFisiSil(m_dm, f.trimmed().toLongLong());
            // The cash receipt goes even if the changed sale has no cash any more; the header then
            // gets an empty onmhskasano.
            if (!eskiKasa.isEmpty()) {
                // the exchange logs the cash receipt it replaces
                if (m_tur.perakendeDegisim)
                    m_dm.SilinenKayitlar(QString::fromLatin1(m_tur.kasaBas).toUpper(), m_dm.glbKullaniciAdi,
                                         eskiKasa.toLongLong(), TDm::GetSqlDate(), TDm::GetSqlTime());
                const QVariantMap k{{QStringLiteral("h"), eskiKasa.toLongLong()}};
                m_dm.DbWrite.exec(QStringLiteral("delete from %1 where hareketno = :h").arg(tablo(m_tur.kasaBas)), k);
                m_dm.DbWrite.exec(QStringLiteral("delete from %1 where hareketno = :h").arg(tablo(m_tur.kasaDet)), k);
            }
        }
        // The current numbers join the old ones: if the stored sale had 101 and 102 and the card
        // is now 103, the instalments of all three are deleted and taksitleriYaz inserts only
        // those in fis.taksitler.
        for (const KartOdemesi& k : fis.kart)
            islemler << k.islemNo;
        for (const QString& s : islemler)
            if (!s.trimmed().isEmpty())
                m_dm.DbWrite.exec(QStringLiteral("delete from om_hr_detkkodemeperakende where islemno = :i"),
                                  {{QStringLiteral("i"), s.trimmed()}});
        satirlariYaz(fis, g, n);
        taksitleriYaz(fis);
        const QString fn = fisleriYaz(fis, n, musteri).join(QLatin1Char(','));
        // Without cash no receipt is written and the header gets empty text in place of a number.
        const QString kn = fis.KasaTutar > 0 ? QString::number(kasaTahsilYaz(fis, g, degistir)) : QString();
        qint64 dn = 0;
        // Also called when the exchange list has become empty but the stored sale had an exchange,
        // so that the writer learns of the old number and can deal with it.
        if (degisimYazici && (!fis.degisim.isEmpty() || eskiDegisim > 0))
            dn = degisimYazici(m_dm, fis, n, eskiDegisim, g);
        // An optional hook inside the transaction, so an exception from it stops the sale as well.
        if (musteriKartiYazici)
            musteriKartiYazici(m_dm, fis);
        basligiYaz(fis, degistir, n, g, fn, kn, dn, musteri);
        // The results leave the lambda only after the last write. If it runs again, they are
        // overwritten as a set and do not mix numbers of two attempts.
        no = n;
        guid = g;
        fisNo = fn;
        kasaNo = kn;
        degisimNo = dn;
    });
    fis.HareketNo = QString::number(no);
    fis.GuidStr = guid;
    fis.OnMhsFisNo = fisNo;
    fis.OnMhsKasaNo = kasaNo;
    fis.DegisimHareketNo = degisimNo;
    // Keeps the loaded change number in step, so the same screen can change the sale again without
    // reloading it: a new sale starts at 0 and is 1 after its first change.
    fis.DegisiklikNo = degistir ? fis.DegisiklikNo + 1 : 0;
    return no;
}

// Remembers the receipt's choices as defaults in the forms ini file, in the section of this kind
// of receipt, so sales, returns and exchanges can each keep their own. It is separate from kaydet
// and does not take part in its transaction.
void HizliSatisKayitService::ayarlariYaz(const HizliSatisFisi& fis)
{
    IniFile ini(formsIniPath());
    const QString s = tablo(m_tur.ayarBolumu);
    // The customer is remembered for ordinary sales only; returns and exchanges leave the stored
    // value alone.
    if (!m_tur.iade && !m_tur.perakendeDegisim)
        ini.writeString(s, QStringLiteral("CariNo"), fis.CariNo);
    ini.writeString(s, QStringLiteral("DepoKod"), fis.DepoKod);
    ini.writeString(s, QStringLiteral("ParaBirimi"), fis.ParaBirimi);
    ini.writeString(s, QStringLiteral("KasaNo"), fis.KasaNo);
    ini.writeString(s, QStringLiteral("Plasiyer"), fis.Plasiyer);
    ini.writeString(s, QStringLiteral("Kasiyer"), fis.Kasiyer);
    ini.writeString(s, QStringLiteral("KasaPB"), fis.KasaPb);
}

} // namespace talvo
