/*
 * Keeps the arithmetic and the state of one receipt. The price and quantity setters store a value
 * and let satirHesapla derive the line's discount and amounts; TutarHesapla then adds up the
 * lines, applies the plan, the customer discount and the exchange credit, and takes off the
 * payments. The line setters, planYaz and degisimYaz do not refresh the totals, so TutarHesapla
 * has to be called after them.
 */
#include "pos/HizliSatisFisi.h"

#include "core/Dm.h"
#include "platform/Errors.h"
#include "products/IskontoYap.h"

#include <algorithm>

namespace talvo {

namespace {

const QString kSiraNo = QStringLiteral("SiraNo");
const QString kStokKod = QStringLiteral("StokKod");
const QString kMiktar = QStringLiteral("Miktar");
const QString kListeFiyat = QStringLiteral("ListeFiyat");
const QString kBCode = QStringLiteral("BCode");
const QString kBCode2 = QStringLiteral("BCode2");

// An empty or non-numeric cell counts as 0, so half-filled lines can be summed.
double sayi(const MemTable& t, int row, const QString& f)
{
    return t.value(row, f).toDouble();
}

} // namespace

HizliSatisFisi::HizliSatisFisi()
{
    const QMetaType tam(QMetaType::Int), ondalik(QMetaType::Double);
    mtSatis.addField(kSiraNo, tam);
    mtSatis.addField(QStringLiteral("BarkodNo"));
    mtSatis.addField(kStokKod);
    mtSatis.addField(QStringLiteral("Unvan"));
    mtSatis.addField(QStringLiteral("ModelKod"));
    mtSatis.addField(kMiktar, ondalik, QStringLiteral("###,###"));
    for (const QString& f : {kListeFiyat, kBCode, kBCode2, QStringLiteral("IskTutar"), QStringLiteral("Iskonto"),
                             QStringLiteral("Tutar"), QStringLiteral("Tutar2")})
        mtSatis.addField(f, ondalik, QStringLiteral("###,###.00"));
    mtSatis.addField(QStringLiteral("ParaBirimi"));
    mtSatis.addField(QStringLiteral("Resim"));
}

// SonSiraNo is read but not raised here. With SonSiraNo 4 the new row gets 5, and a second row
// added before satirKaydedildi would get 5 as well.
int HizliSatisFisi::satirEkle()
{
    QVariantMap v;
    v.insert(kSiraNo, SonSiraNo + 1);
    v.insert(QStringLiteral("ParaBirimi"), QStringLiteral("TL"));
    for (const QString& f : {kMiktar, kListeFiyat, kBCode, kBCode2, QStringLiteral("IskTutar"),
                             QStringLiteral("Iskonto"), QStringLiteral("Tutar"), QStringLiteral("Tutar2")})
        v.insert(f, 0.0);
    return mtSatis.appendRow(v);
}

// Empty means without a StokKod; the first such row is returned even if other fields are filled.
int HizliSatisFisi::bosSatir() const
{
    for (int r = 0; r < mtSatis.rowCount(); ++r)
        if (mtSatis.value(r, kStokKod).toString().isEmpty())
            return r;
    return -1;
}

void HizliSatisFisi::miktarKontrol(double miktar)
{
    if (miktar < 0)
        throw Error(QStringLiteral("Miktar sıfırdan küçük olamaz."));
}

// The check comes before the write, so a rejected quantity leaves the line as it was.
void HizliSatisFisi::miktarYaz(int row, double miktar)
{
    miktarKontrol(miktar);
    mtSatis.setValue(row, kMiktar, miktar);
    satirHesapla(row, kMiktar);
}

void HizliSatisFisi::pesinFiyatYaz(int row, double fiyat)
{
    mtSatis.setValue(row, kBCode, fiyat);
    satirHesapla(row, kBCode);
}

void HizliSatisFisi::taksitFiyatYaz(int row, double fiyat)
{
    mtSatis.setValue(row, kBCode2, fiyat);
    satirHesapla(row, kBCode2);
}

// For list price 200, BCode 150 and quantity 3, this gives IskTutar 50, Iskonto 25 percent and
// Tutar 450. IskTutar is per unit, while Tutar covers the quantity.
void HizliSatisFisi::satirHesapla(int row, const QString& alan)
{
    const double miktar = sayi(mtSatis, row, kMiktar);
    const double bcode = sayi(mtSatis, row, kBCode);
    const double bcode2 = sayi(mtSatis, row, kBCode2);
    // The instalment price affects only its own amount; the discount is measured on the cash
    // price, so it stays untouched.
    if (alan.compare(kBCode2, Qt::CaseInsensitive) == 0) {
        mtSatis.setValue(row, QStringLiteral("Tutar2"), bcode2 * miktar);
        return;
    }
    const double liste = sayi(mtSatis, row, kListeFiyat);
    // A line without a list price takes the cash price as its list price, which also keeps the
    // division below away from zero.
    if (liste == 0) {
        mtSatis.setValue(row, kListeFiyat, bcode);
    } else if (liste > 0) {
        mtSatis.setValue(row, QStringLiteral("IskTutar"), liste - bcode);
        mtSatis.setValue(row, QStringLiteral("Iskonto"), (liste - bcode) * 100 / liste);
    }
    mtSatis.setValue(row, QStringLiteral("Tutar"), bcode * miktar);
    // Quantity enters both amounts, whereas a change of BCode leaves Tutar2 alone.
    if (alan.compare(kMiktar, Qt::CaseInsensitive) == 0)
        mtSatis.setValue(row, QStringLiteral("Tutar2"), bcode2 * miktar);
}

// Taking the maximum means that posting an earlier line again does not lower the counter.
void HizliSatisFisi::satirKaydedildi(int row)
{
    SonSiraNo = std::max(SonSiraNo, mtSatis.value(row, kSiraNo).toInt());
}

void HizliSatisFisi::satirSil(int row)
{
    mtSatis.removeRow(row);
}

// CariNo, CariUnvan and MusteriIskonto are left as they are.
void HizliSatisFisi::musteriDetayTemizle()
{
    for (QString* s : {&Adres, &VergiDairesi, &VergiNo, &Semt, &iL, &Ulke, &Cep, &Telefon, &Yetkili, &Resim,
                       &TcNo, &Ilce, &Mail, &OnMhsHesapNo})
        s->clear();
}

// Sets both flags together so that exactly one plan is chosen.
void HizliSatisFisi::planYaz(bool pesin)
{
    Pesin = pesin ? 1 : 0;
    Taksit = pesin ? 0 : 1;
}

// Example for the cash plan: one line with list price 200, BCode 150 and quantity 3 gives sListe
// 600 and sPesin 450, so toplam is 600. A 10 percent customer discount takes 45 and an exchange
// credit of 100 comes off as well, leaving net 305. With 200 paid, KalanTutar is 105.
void HizliSatisFisi::TutarHesapla()
{
    double sListe = 0, sPesin = 0, sTaksit = 0, q = 0;
    for (int r = 0; r < mtSatis.rowCount(); ++r) {
        const double m = sayi(mtSatis, r, kMiktar);
        sListe += sayi(mtSatis, r, kListeFiyat) * m;
        sPesin += sayi(mtSatis, r, QStringLiteral("Tutar"));
        sTaksit += sayi(mtSatis, r, QStringLiteral("Tutar2"));
        q += m;
    }
    double taban = sListe, degisimTutar = 0;
    if (Pesin == 1) {
        // The larger sum is shown, so a price raised above the list price does not make the gross
        // total smaller than the amount charged.
        toplamlar.toplam = std::max(sListe, sPesin);
        taban = sPesin;
        degisimTutar = D_PesinTutar;
    } else if (Taksit == 1) {
        toplamlar.toplam = std::max(sListe, sTaksit);
        taban = sTaksit;
        degisimTutar = D_TaksitTutar;
    }
    // The percentage is taken from the plan's sum before the exchange credit is deducted.
    const double musteriIsk = MusteriIskonto > 0 ? MusteriIskonto * taban / 100 : 0;
    const double net = taban - musteriIsk - degisimTutar;
    toplamlar.musteriIskonto = musteriIsk;
    toplamlar.degisim = degisimTutar;
    toplamlar.miktar = q;
    toplamlar.net = net;
    SatisTutar = net;
    KalanTutar = net - odenen();
}

double HizliSatisFisi::odenen() const
{
    double t = KasaTutar;
    for (const KartOdemesi& k : kart)
        t += k.tutar;
    return t;
}

// Sums are kept for both plans, so TutarHesapla can switch plan without reading the exchange lines
// again.
void HizliSatisFisi::degisimYaz(const QList<DegisimSatiri>& satirlar)
{
    degisim = satirlar;
    D_PesinTutar = D_TaksitTutar = D_Miktar = 0;
    for (const DegisimSatiri& s : degisim) {
        D_PesinTutar += s.tutar;
        D_TaksitTutar += s.tutar2;
        D_Miktar += s.miktar;
    }
}

// MusteriIskonto is reset here although the other customer fields stay, so it has to be set again
// for a customer who is kept.
void HizliSatisFisi::yeniFis(const QDate& bugun, const QTime& saat)
{
    DTarih = bugun;
    DSaat = saat;
    HareketNo.clear();
    GuidStr.clear();
    Aciklama.clear();
    SonSiraNo = Pesin = Taksit = MusteriIskonto = 0;
    Link_FaturaSistemNo = DegisimHareketNo = DegisiklikNo = 0;
    degisimYaz({});
    KasaPb = ParaBirimi = QStringLiteral("TL");
    Plasiyer = Kasiyer = QStringLiteral("0");
    for (QString& s : old_IslemNo)
        s.clear();
    kart = {};
    NakitOdeme.clear();
    KKOdeme.clear();
    OnMhsFisNo.clear();
    OnMhsKasaNo.clear();
    KayitForm = 0;
    KasaTutar = SatisTutar = KalanTutar = 0;
    KTaksit = 1;
    toplamlar = {};
    mtSatis.clear();
    taksitler.clear();
}

// The card numbers are copied before kart is emptied, since they would be lost otherwise. With no
// payments left, the recalculation sets KalanTutar to the full net amount.
void HizliSatisFisi::degistirmeyeGec(const QTime& saat)
{
    // the payments are taken again; the save removes the old numbers' instalments
    for (int i = 0; i < 3; ++i)
        old_IslemNo[i] = kart[i].islemNo;
    kart = {};
    KasaTutar = 0;
    taksitler.clear();
    DSaat = saat;
    TutarHesapla();
}

// With taban 100, limit 20 and a cascade result of 70, the discount of 30 percent exceeds the
// limit, so the price becomes 80 and asildi is set to true.
double HizliSatisFisi::iskontoluFiyat(double taban, double limit, bool* asildi)
{
    bool uyari = false;
    // This lowers the shared Dm->Iskonto1 itself, so the reduced rate stays in force after the
    // call.
    if (limit > 0 && limit < Dm->Iskonto1) {
        uyari = true;
        Dm->Iskonto1 = limit;
    }
    double p = kademeliIskonto(taban);
    // The first rate may be within the limit while the later steps add up to more, so the combined
    // discount is tested too. The test on taban prevents a division by zero.
    if (limit > 0 && taban > 0 && (taban - p) * 100 / taban > limit) {
        p = taban - taban * limit / 100;
        uyari = true;
    }
    if (asildi)
        *asildi = uyari;
    return p;
}

} // namespace talvo
