/*
 * Turns the form's input into stored rows for one invoice or waybill. The public entry checks the
 * input first and throws if a check fails; only then does it open a write transaction and run the
 * private step that does the writing. That step takes its system number first, because the lines,
 * the header, the postings and the movement links all carry it. It converts the lines into the
 * invoice currency once and derives the voucher and the ledger postings from those converted
 * lines, so they share one set of figures. Marking the movements and writing the voucher come last
 * and are left out for a waybill.
 */
#include "invoicing/SSSFaturaKayit.h"

#include "core/Dm.h"
#include "core/FaturaMuhasebesi.h"
#include "invoicing/FaturaDeposu.h"
#include "platform/Errors.h"

namespace talvo {

namespace {

// Joins the invoice number to the rest of a posting's description, with its own blanks on both
// sides: number A1 gives A1 no"lu and then the text.
const QString kNoLu = QStringLiteral(" no\"lu ");


// Compares the text of the kind's name, not the pointer. Despatch kinds get buyer data, the batch
// write-back and a stricter marking condition.
bool sevk(const FaturaTuru& t)
{
    return QLatin1String(t.faturaTip) == QLatin1String("Sevk");
}

} // namespace

// Net amounts plus VAT, added as the lines hold them, without conversion: 100 TL + 18 VAT and 10
// USD + 1.8 VAT give 129.8. With mixed currencies the result only tells whether there is an
// amount; the postings use the converted lines instead.
double SSSFaturaKayit::resmiToplam(const SSSFaturaGirdi& g)
{
    double t = 0;
    for (const SSSKayitSatiri& s : g.satirlar)
        t += s.tutar + s.kdvTutar;
    return t;
}

// The second total is the sum of `tcode` alone: no VAT is added, and line currencies are not
// converted here either.
double SSSFaturaKayit::ikinciToplam(const SSSFaturaGirdi& g)
{
    double t = 0;
    for (const SSSKayitSatiri& s : g.satirlar)
        t += s.tcode;
    return t;
}

// The first check that fails decides the message and the control to focus. Nothing is written
// here, so a caller can run it before the save to learn which control to focus.
std::optional<SSSFaturaRed> SSSFaturaKayit::kontrol(const SSSFaturaGirdi& g) const
{
    // The null test has to stay first: the kind is dereferenced right after it, and again in `yaz`
    // without another test.
    if (!g.tur || !hareketFaturaTuru(*g.tur))
        return SSSFaturaRed{QStringLiteral("Bu fatura türü kaydedilemez!"), QString()};
    if (g.faturaNo.trimmed().isEmpty())
        return SSSFaturaRed{QStringLiteral("Fatura No Boş Olamaz!"), QStringLiteral("EdtFaturaNo")};
    // A rate of exactly 0 means there is none. All three are required even when every line is in
    // TL, because the header stores all three.
    if (g.kurUsd == 0 || g.kurEur == 0 || g.kurGbp == 0)
        return SSSFaturaRed{QStringLiteral("Seçilen tarihteki kur tanımlı değil!"), QStringLiteral("EdtFaturaTarih")};
    // Both totals must be 0 to refuse, so an invoice with amounts only in `tcode` passes. Lines
    // that cancel out, such as 100 and -100, are refused like unpriced ones.
    if (g.satirlar.isEmpty() || (resmiToplam(g) == 0 && ikinciToplam(g) == 0))
        return SSSFaturaRed{QStringLiteral("Fiyat Girilmedi!"), QString()};
    // no posting goes to an empty account: an empty one counts as the blank mask
    for (const SSSKayitSatiri& s : g.satirlar)
        if (TDm::BosHesapNo(s.hesapNo))
            return SSSFaturaRed{
                QStringLiteral("HesapNo Seçili Olmayan Modeller Mevcut!Kayıt Yapılamaz!Model/Stok : ") + s.stokKod,
                QString()};
    return std::nullopt;
}

// Runs the checks again even if the caller already did. The exception carries only the message;
// the control to focus is lost, so it has to be read from `kontrol`.
SSSFaturaSonuc SSSFaturaKayit::kaydet(const SSSFaturaGirdi& g)
{
    if (const auto red = kontrol(g))
        throw Error(red->mesaj);
    SSSFaturaSonuc sonuc;
    // a conflict runs the whole save again: nothing of a failed attempt is kept
    m_dm.writeTransaction([&] { sonuc = yaz(g); });
    return sonuc;
}

// Must run inside the write transaction and may run more than once for one save. It therefore
// keeps its state in locals and leaves the input unchanged.
SSSFaturaSonuc SSSFaturaKayit::yaz(const SSSFaturaGirdi& g)
{
    const FaturaTuru& tur = *g.tur;
    const IslemKurlariUcu kur{g.kurUsd, g.kurEur, g.kurGbp};
    const QString pb = g.paraBirimi.isEmpty() ? QStringLiteral("TL") : g.paraBirimi;
    SSSFaturaSonuc s;

    // the stored counter plus two, which the counter then holds
    m_dm.HareketNoAl(QStringLiteral("FaturaSistemNo"));
    s.sistemNo = m_dm.HareketNoAl(QStringLiteral("FaturaSistemNo"));

    // lines converted into the invoice currency; the postings are taken from them
    QList<FaturaSatiri> satirlar;
    for (const SSSKayitSatiri& k : g.satirlar) {
        // Converts from the line's own currency `k.pb` to the invoice's. Only money goes through
        // it; quantity and VAT rate are copied as they are.
        const auto cevir = [&](double a) { return faturaParasina(a, k.pb, pb, kur); };
        FaturaSatiri f;
        f.musteriTemsilci = k.mt;
        f.stokKod = k.stokKod;
        f.hesapNo = k.hesapNo;
        f.aciklama = k.aciklama;
        f.miktar = k.miktar;
        f.birimFiyat = cevir(k.birimFiyat);
        f.bcode = cevir(k.bcode);
        f.tutar = cevir(k.tutar);
        f.tcode = cevir(k.tcode);
        f.kdvOran = k.kdvOran;
        f.kdvTutar = cevir(k.kdvTutar);
        f.topTutar = cevir(k.topTutar);
        f.paraBirimi = pb;
        f.teslimSarti = k.teslimSarti;
        f.gtipNo = k.gtipNo;
        f.esyaGonderimSekli = k.esyaGonderimSekli;
        f.ulke = k.ulke;
        f.il = k.il;
        f.ilce = k.ilce;
        f.birim = k.birim;
        satirlar << f;
    }

    FaturaDeposu depo(m_dm);
    FaturaBaslik b;
    b.sistemno = s.sistemNo;
    b.id = yeniFaturaGuid();
    b.faturano = g.faturaNo;
    // A waybill replaces both the type and the origin table of the kind, so its header is not
    // stored under the invoice's own type.
    b.tip = g.irs ? QString::fromLatin1(kIrsaliyeTip) : tur.tipKodu();
    b.originTablo = g.irs ? QString::fromLatin1(kIrsaliyeOrigin) : QString::fromLatin1(tur.originTablo);
    b.originIdler = g.originIdler;
    b.tarih = g.tarih;
    b.dtarih = g.vade;
    b.dsaat = g.saat;
    b.carino = g.cariNo;
    b.aciklama = g.aciklama;
    b.sysTarih = TDm::GetSqlDate();
    b.sysSaat = TDm::GetSqlTime();
    b.sysKullanici = m_dm.glbKullaniciAdi;
    // Buyer data comes from the ticked despatches. The indexes follow the column order of the
    // select in `basSatisMusteri`, so a column added or moved there must be changed here too.
    // Other kinds keep these fields at their defaults.
    if (sevk(tur)) {
        QList<qint64> sevkler;
        for (const BekleyenHareket& h : g.secili)
            sevkler << h.hareketNo;
        const auto fb = SSSFaturaService(m_dm, tur).basSatisMusteri(sevkler);
        b.fbCariNo = fb[0];
        b.fbMusteri = fb[1];
        b.fbYetkili = fb[2];
        b.fbVergiNo = fb[3];
        b.fbVergiDairesi = fb[4];
        b.fbTel = fb[5];
        b.fbSemt = fb[6];
        b.fbIl = fb[7];
        b.fbUlke = fb[8];
        b.fbAdres = fb[9];
    }
    b.kur[0] = g.kurUsd;
    b.kur[1] = g.kurEur;
    b.kur[2] = g.kurGbp;
    b.paraBirimi = pb;
    b.ihracat = g.ihracat;
    b.irsKendiArac = g.kendiArac;
    b.tasiyiciAd = g.tasiyiciAd;
    b.tasiyiciSoyad = g.tasiyiciSoyad;
    b.tasiyiciVkn = g.tasiyiciVkn;
    b.tasiyiciPlaka = g.tasiyiciPlaka;
    b.ihrIstisnaKod = g.istisnaKod;
    b.ihrIstisnaUnvan = g.istisnaUnvan;
    b.ettn = g.ettn;
    b.internetSatis = g.internetSatis;

    // the postings, from the lines as they are written
    const MhsFatura mf = muhasebeFaturasi(m_dm, b, satirlar);
    // Postings are only collected here and handed over at the end with the voucher. For a waybill
    // the list stays empty and is not written.
    MuhasebeKaydi posting;
    if (!g.irs) {
        const FaturaCariTutari t = faturaCariTutari(mf, pb);
        CariKayit c;
        c.cariNo = g.cariNo;
        c.pb = pb;
        c.kur = kur;
        c.tarih = g.tarih;
        c.saat = g.saat;
        c.vade = g.vade;
        c.originTablo = tur.faturaTipi();
        c.sistemNo = s.sistemNo;
        // ledger base: the stored counter plus two; the official posting after it
        m_dm.HareketNoAl(QStringLiteral("CariHareket"));
        // With the counter at 50, 51 is dropped, 52 is kept for the second total and 53 goes to
        // the official one. Number 52 is taken even if the second total is zero and no posting
        // uses it.
        qint64 n = m_dm.HareketNoAl(QStringLiteral("CariHareket"));
        const QString ek = tur.faturaTipi();
        const QString tanim = g.aciklama + QLatin1Char(' ') + g.magaza;
        // one posting of `tutar` at number `no` on the account's side (or the given side)
        const auto yaz = [&](qint64 no, bool borc, double tutar, const char* drm, const QString& aciklama,
                             const QString& fisDisi) {
            // `c` is shared by all postings of this invoice. Every field that differs between them
            // must be set here, or the value of the previous posting would carry over.
            c.hareketNo = no;
            c.borc = borc;
            c.tutar = c.eslesmeTutari = tutar;
            c.drm = QLatin1String(drm);
            c.aciklama = aciklama;
            c.fisDisi = fisDisi;
            posting.defter << faturaDefterSatiri(m_dm, c);
        };
        // a total below 0 (negative lines count) posts on the other side, as the vouchers post it
        if (TDm::round2(t.ikinci) != 0) {
            yaz(n, tur.cariBorc, t.ikinci, "2", g.faturaNo + kNoLu + ek + QStringLiteral(" T2 ") + tanim, QString());
            // Each number is followed by a comma, so two postings give "52,53,". The extra VAT and
            // discount postings are not added to this list.
            s.cariListesi += QString::number(n) + QLatin1Char(',');
        }
        // The test is on the rounded total, so a remainder that rounds to zero makes no posting
        // and takes no number.
        if (TDm::round2(t.resmi) != 0) {
            n = m_dm.HareketNoAl(QStringLiteral("CariHareket"));
            yaz(n, tur.cariBorc, t.resmi, "1", g.faturaNo + kNoLu + ek + QStringLiteral(" T1 ") + tanim, QString());
            s.cariListesi += QString::number(n) + QLatin1Char(',');
        }
        // the despatches' extra VAT and discount are posted as they were entered, without a
        // voucher line
        if (g.ekKdv > 0) {
            // Extra VAT is always a debit and the discount below always a credit, whatever side
            // the kind posts on. Their numbers are kept to be written on the despatches; one that
            // is not posted stays 0.
            s.ekKdvHareket = m_dm.HareketNoAl(QStringLiteral("CariHareket"));
            yaz(s.ekKdvHareket, true, g.ekKdv, "2", g.faturaNo + kNoLu + QStringLiteral(" Kdv Eklentisi "),
                QStringLiteral("sevk KDV eklentisi"));
        }
        if (g.ekIskonto > 0) {
            s.ekIskontoHareket = m_dm.HareketNoAl(QStringLiteral("CariHareket"));
            yaz(s.ekIskontoHareket, false, g.ekIskonto, "2", g.faturaNo + kNoLu + QStringLiteral(" Satis İskontosu "),
                QStringLiteral("sevk satış iskontosu"));
        }
    }
    // The list has to be complete before the header is stored, since the header row carries it.
    b.linkCariHareketNolar = s.cariListesi;
    depo.satirlariYaz(s.sistemNo, b.id, satirlar);
    depo.baslikEkle(b);

    faturaSayaciniIlerlet(m_dm, QString::fromLatin1(tur.sayac), g.faturaNo);

    if (sevk(tur)) {
        // a line's description becomes the batch of the despatch lines it came from
        const ListeKosulu k = sayiListesiKosulu(QStringLiteral("hareketno"),
                                                tablonunHareketleri(g.secili, QString::fromLatin1(tur.basTablo)));
        // Grouped by model, a line's `stokKod` holds the model code, so it must be matched against
        // the model column.
        const QString kolon = g.grup == Gruplama::Model ? QStringLiteral("modelkod") : QStringLiteral("stokkod");
        if (!k.bos())
            for (const SSSKayitSatiri& l : g.satirlar) {
                // An empty description leaves the batch already on the despatch lines untouched.
                if (l.aciklama.isEmpty())
                    continue;
                QVariantMap v = k.binds;
                v.insert(QStringLiteral("p"), l.aciklama);
                v.insert(QStringLiteral("kod"), l.stokKod);
                m_dm.DbWrite.exec(QStringLiteral("update sss_hr_detsevk set partino = :p where ") + k.sql +
                                      QStringLiteral(" and ") + kolon + QStringLiteral(" = :kod"),
                                  v);
            }
    }

    if (!g.irs) {
        // each ticked movement only while it is still free: a movement invoiced meanwhile
        // takes the whole save back
        int isaretli = 0;
        for (const char* bas : {tur.basTablo, tur.basTablo2}) {
            if (!*bas)
                continue;
            // Each header table is updated only with the numbers ticked from it; a number of the
            // other table must not mark a row here.
            const ListeKosulu k =
                sayiListesiKosulu(QStringLiteral("h.hareketno"), tablonunHareketleri(g.secili, QString::fromLatin1(bas)));
            if (k.bos())
                continue;
            QVariantMap v = k.binds;
            v.insert(QStringLiteral("s"), s.sistemNo);
            QString set = QStringLiteral("link_faturasistemno = :s");
            QString kosul = k.sql + QStringLiteral(" and h.link_faturasistemno = 0 and h.silindi = 0");
            if (*tur.ekKosul)
                kosul += QStringLiteral(" and h.") + QString::fromLatin1(tur.ekKosul);
            if (sevk(tur)) {
                set += QStringLiteral(", eklenecekkdvhareket = :ek, indirileniskontohareket = :ei");
                v.insert(QStringLiteral("ek"), s.ekKdvHareket);
                v.insert(QStringLiteral("ei"), s.ekIskontoHareket);
                // The header stored above already carries the ticked numbers, so `f.sistemno <>
                // :s` keeps this invoice from blocking its own despatches. The added commas make
                // whole numbers match: 5 is not found in 15,25.
                kosul += QStringLiteral(
                    " and not exists (select 1 from om_hr_basfatura f where f.carino = h.carino and f.silindi = 0 "
                    "and f.origintablo = 'SEVK' and f.sistemno <> :s "
                    "and position(',' || h.hareketno || ',' in ',' || f.originidler || ',') > 0)");
            }
            isaretli += m_dm.DbWrite.exec(QStringLiteral("update ") + QString::fromLatin1(bas) +
                                              QStringLiteral(" h set ") + set + QStringLiteral(" where ") + kosul,
                                          v);
        }
        // Counts over both tables: 3 ticked and 2 rows updated means one was no longer free.
        // Throwing inside the transaction also undoes the lines, header and counters written
        // before.
        if (isaretli < g.secili.size())
            throw HareketFaturalandi(QStringLiteral("Seçilen hareketlerden biri başka bir faturaya bağlanmış ya da "
                                                    "silinmiş. Hareket listesi yenilendi."));
        faturaMuhasebesiYaz(m_dm, posting, mf);
    }
    return s;
}

} // namespace talvo
