/*
 * Lists the goods that need a quality control, finds or prepares the measurements of one of them,
 * and stores a control with its own barcode. An item is known by five values: template code,
 * source or station, movement, order and item code. liste comes first, kalem turns one of its rows
 * into such an item, olcumler gives the stored or default measurements together with the control's
 * id, and kaydet takes that id back to replace the old record. kontrol and detay read a stored
 * control again, header and lines, for printing.
 */
#include "production/KaliteKontrolService.h"

#include "core/Bicimler.h"
#include "core/Dm.h"
#include "core/KolonHaritasi.h"
#include "core/Sorgu.h"
#include "platform/Database.h"
#include "platform/MemTable.h"
#include "products/BarkodNumaralama.h"

#include <QHash>

namespace talvo {

namespace {

using O = KaliteOlcumu;
// A measurement's stored columns: the read and the save go by the same rows.
constexpr Kolon<O> kOlcumKolonlari[] = {
    {"unsur", &O::unsur, KolonBicimi::Ham},
    {"deger", &O::deger},
    {"default_deger", &O::varsayilan},
    {"birim", &O::birim, KolonBicimi::Ham},
    {"zorunlu", &O::zorunlu},
    {"default_min", &O::minimum},
    {"default_max", &O::maksimum},
    {"gecti", &O::gecti},
};

// The item a control belongs to, as :kalip, :tablo, :no, :sip and :kod.
QVariantMap kalemAnahtari(const KaliteKalemi& k)
{
    // The queries in olcumler and the header insert in kaydet bind by these names, and the status
    // subquery of kListe compares the same five columns. A change to what identifies an item has
    // to be made in all of them, or a saved control would not show as done in the list.
    return {{QStringLiteral("kalip"), k.kalipKod},
            {QStringLiteral("tablo"), k.tabloAdi},
            {QStringLiteral("no"), k.hareketNo},
            {QStringLiteral("sip"), k.siparisNo},
            {QStringLiteral("kod"), k.kod}};
}

// Receipts of both kinds; %1 is the item column (model or stock code).
const QString kAlimlar = QStringLiteral(
    "Select h.hareketno, cast('SatınAlma' as varchar(50)) tabloadi, h.tarih, h.carino, m.cinskod, %1 kod, "
    "coalesce(d.siparisno, 0) siparisno, h.depokod, d.miktar, m.olcu_birimi birim, m.kalitekalip "
    "From sss_hr_basmalgiris h Join sss_hr_detmalgiris d On d.hareketno=h.hareketno "
    "Join sss_kr_modelkart m On m.modelkod=d.modelkod "
    "Where coalesce(h.silindi, 0)=0 and h.tarih between :bas and :bit and coalesce(trim(m.kalitekalip), '')<>'' "
    "Union All "
    "Select h.hareketno, cast('Üretim' as varchar(50)), h.tarih, cast('' as varchar(200)), m.cinskod, %1, "
    "coalesce(d.kokuesiparisno, 0), h.depokod, d.miktar, m.olcu_birimi, m.kalitekalip "
    "From sss_hr_basuretimdenmalgiris h Join sss_hr_deturetimdenmalgiris d On d.hareketno=h.hareketno "
    "Join sss_kr_modelkart m On m.modelkod=d.modelkod "
    "Where coalesce(h.silindi, 0)=0 and h.tarih between :bas and :bit and coalesce(trim(m.kalitekalip), '')<>''");

// Station movements at the last station of the model's (%2) or the stock card's route.
const QString kIstasyonlar = QStringLiteral(
    "Select h.hareketno, h.istasyonno tabloadi, h.tarih, h.carino, m.cinskod, %1 kod, "
    "coalesce(d.kokuesiparisno, 0) siparisno, h.fasoncukod depokod, "
    "coalesce(d.miktar, 0) - (coalesce(d.bmiktar, 0) + coalesce(d.firemiktar, 0)) miktar, m.olcu_birimi birim, "
    "m.kalitekalip "
    "From tek_hr_basistasyonhareket h Join tek_hr_detistasyonhareket d On d.hareketno=h.hareketno "
    "Join sss_kr_modelkart m On m.modelkod=d.modelkod "
    "Where coalesce(h.silindi, 0)=0 and h.tarih between :bas and :bit and coalesce(trim(m.kalitekalip), '')<>'' "
    "and h.istasyonno=%2");
const QString kSonModelIstasyonu = QStringLiteral(
    "(Select First 1 r.istasyonkod From sss_kr_modelistasyon r Where r.modelkod=d.modelkod and "
    "coalesce(trim(r.istasyonkod), '')<>'' Order By r.sirano Desc)");
const QString kSonStokIstasyonu = QStringLiteral(
    "(Select First 1 r.istasyonkod From sss_kr_stokistasyon r Where r.stokkod=d.stokkod and "
    "coalesce(trim(r.istasyonkod), '')<>'' Order By r.sirano Desc)");

// Grouped by every column but the quantity, with the control status of each item.
const QString kListe = QStringLiteral(
    "Select g.*, (Select First 1 1 From sss_hr_baskalitekontrol k Where k.kalipkod=g.kalitekalip and "
    "k.tabloadi=g.tabloadi and k.hareketno=g.hareketno and k.siparisno=g.siparisno and k.kod=g.kod) kontrol "
    "From (Select x.hareketno, x.tabloadi, x.tarih, x.carino, x.cinskod, x.kod, x.siparisno, x.depokod, "
    "sum(x.miktar) miktar, x.birim, x.kalitekalip From (%1) x "
    "Group By x.hareketno, x.tabloadi, x.tarih, x.carino, x.cinskod, x.kod, x.siparisno, x.depokod, x.birim, "
    "x.kalitekalip) g Order By g.hareketno, g.kod");

} // namespace

// Puts the chosen source query inside kListe, which groups its rows and adds the status. Lines of
// the same item are summed: two lines of 5 and 3 that differ in nothing but the quantity become
// one row of 8. Models without a template code are left out by the source queries.
void KaliteKontrolService::liste(int tip, const QDate& bas, const QDate& bit, bool model, MemTable& out)
{
    // The kind of code becomes part of what identifies the item: a control saved under a model
    // code is not found by a listing made with stock codes, unless both codes are equal.
    const QString kod = model ? QStringLiteral("d.modelkod") : QStringLiteral("d.stokkod");
    // A tip other than 0 means station movements. Their quantity is miktar less bmiktar and
    // firemiktar, so 10 with 3 and 1 gives 6.
    const QString ic = tip == 0 ? kAlimlar.arg(kod)
                                : kIstasyonlar.arg(kod, model ? kSonModelIstasyonu : kSonStokIstasyonu);
    SqlQuery q = sorgula(m_dm.DbBaglanti, kListe.arg(ic), {{QStringLiteral("bas"), bas}, {QStringLiteral("bit"), bit}});
    out.beginUpdate();
    // The fields are rebuilt along with the rows. appendRow below fills them by position, so the
    // order of the addField calls and of its value list must stay the same.
    out.clearAll();
    out.addField(QStringLiteral("HareketNo"), QMetaType(QMetaType::LongLong));
    out.addField(QStringLiteral("TabloAdi"));
    out.addField(QStringLiteral("Tarih"), QMetaType(QMetaType::QDate), QStringLiteral("dd.mm.yyyy"));
    for (const char* f : {"CariNo", "CariUnvan", "CinsKod", "Kod", "Unvan", "KontrolDurumu"})
        out.addField(QLatin1String(f));
    out.addField(QStringLiteral("SiparisNo"), QMetaType(QMetaType::LongLong));
    out.addField(QStringLiteral("DepoKod"));
    out.addField(QStringLiteral("Miktar"), QMetaType(QMetaType::Double), bicim::kIkiHane);
    out.addField(QStringLiteral("Birim"));
    out.addField(QStringLiteral("KaliteKalip"));
    QHash<QString, QString> cariler, unvanlar;
    while (q.next()) {
        // receipts from production carry no account: their account is production itself
        const QString cari = q.value(1).toString().trimmed() == QStringLiteral("Üretim") ? QStringLiteral("ÜRETİM")
                                                                                          : q.value(3).toString().trimmed();
        const QString k = q.value(5).toString().trimmed();
        // a code the caches do not hold is read once per listing, not once per row
        auto c = cariler.constFind(cari);
        // Production and an empty account number serve as their own title, without a lookup.
        if (c == cariler.constEnd())
            c = cariler.insert(cari, cari == QStringLiteral("ÜRETİM") || cari.isEmpty() ? cari : m_dm.GetCariUnvanList(cari));
        const QString cariUnvan = c.value();
        auto u = unvanlar.constFind(k);
        if (u == unvanlar.constEnd())
            u = unvanlar.insert(k, model ? m_dm.GetModelKodUnvanList(k) : m_dm.GetStokKodUnvanList(k));
        const QString unvan = u.value();
        // value(11) is the status subquery, the last column: null means that no control was found
        // and leaves KontrolDurumu empty, which the form uses to colour rows.
        out.appendRow(QVariantList{q.value(0), q.value(1).toString().trimmed(), q.value(2), cari, cariUnvan,
                                   q.value(4).toString().trimmed(), k, unvan,
                                   q.value(11).isNull() ? QString() : kKontrolEdildi, q.value(6),
                                   q.value(7).toString().trimmed(), q.value(8), q.value(9).toString().trimmed(),
                                   q.value(10).toString().trimmed()});
    }
    out.endUpdate();
}

KaliteKalemi KaliteKontrolService::kalem(const MemTable& l, int row)
{
    KaliteKalemi k;
    k.kalipKod = l.value(row, QStringLiteral("KaliteKalip")).toString();
    k.tabloAdi = l.value(row, QStringLiteral("TabloAdi")).toString();
    k.hareketNo = l.value(row, QStringLiteral("HareketNo")).toLongLong();
    k.siparisNo = l.value(row, QStringLiteral("SiparisNo")).toLongLong();
    k.kod = l.value(row, QStringLiteral("Kod")).toString();
    k.cinsKod = l.value(row, QStringLiteral("CinsKod")).toString();
    k.tarih = l.value(row, QStringLiteral("Tarih")).toDate();
    k.cariNo = l.value(row, QStringLiteral("CariUnvan")).toString();
    k.miktar = l.value(row, QStringLiteral("Miktar")).toDouble();
    return k;
}

// Tries three sources in turn: the lines of the item's stored control, then a control header
// without lines, then the model's quality values. kaliteId tells the caller how it ended: above 0
// for the first two, 0 for the third. In the second case the list comes back empty, so the
// defaults are not offered for an item that already has a control.
QList<KaliteOlcumu> KaliteKontrolService::olcumler(const KaliteKalemi& k, bool model, qint64& kaliteId)
{
    QList<KaliteOlcumu> out;
    kaliteId = 0;
    SqlQuery s = sorgula(
        m_dm.DbBaglanti,
        QStringLiteral("Select b.id, b.barkodno, d.unsur, d.deger, d.default_deger, d.birim, d.zorunlu, d.default_min, "
                       "d.default_max, d.gecti From sss_hr_baskalitekontrol b Join sss_hr_detkalitekontrol d On "
                       "d.id=b.id Where b.kalipkod=:kalip and b.tabloadi=:tablo and b.hareketno=:no and "
                       "b.siparisno=:sip and b.kod=:kod Order By b.id"),
        kalemAnahtari(k));
    // Rows come ordered by id, so kaliteId ends as the highest one: with ids 4, 4 and 9 it is 9,
    // and the filter below keeps the single line of 9.
    while (s.next()) {
        KaliteOlcumu o;
        o.id = s.value(0).toLongLong();
        o.barkod = s.value(1).toString();
        kolonlariOku<O>(s, o, kOlcumKolonlari);
        kaliteId = o.id;
        out << o;
    }
    if (kaliteId > 0) {
        // the last control read is the one shown; older ones of the item are not mixed in
        QList<KaliteOlcumu> son;
        for (const KaliteOlcumu& o : out)
            if (o.id == kaliteId)
                son << o;
        return son;
    }
    // a control stored without lines still counts as the item's control
    const QVariant yalniz = m_dm.DbBaglanti.scalar(
        QStringLiteral("Select Max(id) From sss_hr_baskalitekontrol Where kalipkod=:kalip and tabloadi=:tablo and "
                       "hareketno=:no and siparisno=:sip and kod=:kod"),
        kalemAnahtari(k));
    // Max over no rows yields null, so null here means that the item has no control at all.
    if (!yalniz.isNull()) {
        kaliteId = yalniz.toLongLong();
        return out;
    }
    // Quality values are kept per model, so a stock code is first turned into the model of its
    // card, while a model code is used as it is.
    const QString modelKod =
        model ? k.kod
              : m_dm.DbBaglanti
                    .scalar(QStringLiteral("Select modelkod From sss_kr_stokkart Where stokkod=:s"), {{QStringLiteral("s"), k.kod}})
                    .toString();
    SqlQuery q = sorgula(
        m_dm.DbBaglanti,
        QStringLiteral("Select unsur, default_deger, birim, zorunlu, default_min, default_max From sss_kr_modelkalite "
                       "Where modelkod=:m and kalipkod=:k"),
        {{QStringLiteral("m"), modelKod}, {QStringLiteral("k"), k.kalipKod}});
    // id and barkod are not filled here, as no control exists yet; kaliteId remains 0, and a later
    // save has nothing to delete.
    while (q.next()) {
        KaliteOlcumu o;
        o.unsur = q.value(0).toString();
        o.varsayilan = q.value(1).toInt();
        o.birim = q.value(2).toString();
        o.zorunlu = q.value(3).toInt() == 1;
        o.minimum = q.value(4).toInt();
        o.maksimum = q.value(5).toInt();
        out << o;
    }
    return out;
}

// Draws a number and builds the barcode text from it, so each successful call uses a number up.
// tipKontrol runs before glbBarkodTipi is looked at, because the type picks the numbering: CODE128
// goes through BarkodNumaralama, and any other type is handled as EAN-13.
QString KaliteKontrolService::barkodAl(const QString& cinsKod)
{
    BarkodNumaralama bn(m_dm);
    bn.tipKontrol();
    if (m_dm.glbBarkodTipi == QLatin1String("CODE128")) {
        int ayrac = 0;
        const qint64 no = bn.numaraAyir(barkod::Tur::Kalite, cinsKod, 1, &ayrac);
        return bn.olustur(barkod::Tur::Kalite, ayrac, no);
    }
    // EAN-13 has four digits for the serial: past 9989 the serial starts again at 1 under the
    // next company code, all following from one counter drawn inside the save
    const qint64 n = m_dm.HareketNoAl(kEanSayac);
    // Taking 1 off before the division keeps the serial between 1 and 9989 for counter values from
    // 1 up: n = 9989 gives serial 9989 with tur 0, and n = 9990 gives serial 1 with tur 1, which
    // turns a company code of 100 into 101.
    const qint64 seri = (n - 1) % 9989 + 1;
    bool ok = false;
    const qint64 firma = m_dm.glbFirmaKodu.trimmed().toLongLong(&ok);
    const qint64 tur = (n - 1) / 9989;
    // A company code that is not a number is used as it stands while tur is 0. Once tur has to be
    // added there is no number to add it to, and the check below ends the save with an error.
    const QString firmaKodu = ok ? QString::number(firma + tur) : m_dm.glbFirmaKodu;
    if (!ok && tur > 0)
        throw BarkodHatasi(QStringLiteral("Kalite Barkod Numaraları Tükendi! (COMPANY_CODE: %1)").arg(m_dm.glbFirmaKodu));
    return barkod::Ean13BarkodOlustur(QStringLiteral("269"), firmaKodu, seri);
}

// Checks the input first, then does the rest in one transaction: new id, removal of the old
// record, barcode, lines and header. A control saved again therefore gets a new id and a new
// barcode. Passing is no condition for saving: a value out of its bounds is stored along with its
// gecti flag.
KaliteKaydi KaliteKontrolService::kaydet(const KaliteKalemi& k, const QList<KaliteOlcumu>& olcumler, qint64 kaliteId)
{
    if (k.bos())
        throw UretimRed(QStringLiteral("Kontrol Edilecek Kalemi Listeden Seçiniz! Hiçbir Şey Kaydedilmedi."));
    // A value below 1 counts as not entered, so 0 is refused for a mandatory element even when its
    // bounds would allow it. The form looks for the opening word of this message.
    for (const KaliteOlcumu& o : olcumler)
        if (o.zorunlu && o.deger < 1)
            throw UretimRed(QStringLiteral("Zorunlu Alan Değer Giriniz! ") + o.unsur);
    // Stands before the transaction, so that an error raised here comes before a number is drawn
    // or the old control is deleted.
    BarkodNumaralama(m_dm).tipKontrol();
    KaliteKaydi sonuc;
    m_dm.writeTransaction([&] {
        const qint64 id = m_dm.HareketNoAl(kSayac);
        // Removed before the barcode test, so that the old control's own barcode cannot count as a
        // clash. A kaliteId of 0 means a first control.
        if (kaliteId > 0) {
            m_dm.DbWrite.exec(QStringLiteral("Delete From sss_hr_detkalitekontrol Where id=:id"), {{QStringLiteral("id"), kaliteId}});
            m_dm.DbWrite.exec(QStringLiteral("Delete From sss_hr_baskalitekontrol Where id=:id"), {{QStringLiteral("id"), kaliteId}});
        }
        const QString barkod = barkodAl(k.cinsKod);
        if (m_dm.DbWrite.scalar(QStringLiteral("Select count(*) From sss_hr_baskalitekontrol Where barkodno=:b"),
                                {{QStringLiteral("b"), barkod}})
                .toInt()
            > 0)
            throw BarkodHatasi(QStringLiteral("%1 Barkodu Başka Bir Kalite Kontrolünde Kayıtlı!").arg(barkod));
        SqlQuery ins = m_dm.DbWrite.query(QStringLiteral("Insert Into sss_hr_detkalitekontrol (id, unsur, deger, "
                                                         "default_deger, birim, zorunlu, default_min, default_max, "
                                                         "gecti) Values (:id, :unsur, :deger, :default_deger, :birim, :zorunlu, "
                                                         ":default_min, :default_max, :gecti)"));
        for (const KaliteOlcumu& o : olcumler) {
            // The column table supplies the binds under its own column names, so these must match
            // the :names of the insert; id is the one value added by hand.
            QVariantMap v{{QStringLiteral("id"), id}};
            kolonDegerleri<O>(o, kOlcumKolonlari, v);
            ins.clearBinds();
            ins.bindAll(v).exec();
        }
        QVariantMap v = kalemAnahtari(k);
        v.insert({{QStringLiteral("id"), id},
                  {QStringLiteral("barkod"), barkod},
                  {QStringLiteral("tarih"), k.tarih},
                  {QStringLiteral("cari"), k.cariNo},
                  {QStringLiteral("miktar"), k.miktar},
                  {QStringLiteral("gun"), TDm::GetSqlDate()},
                  {QStringLiteral("user"), m_dm.glbKullaniciAdi}});
        m_dm.DbWrite.exec(
            QStringLiteral("Insert Into sss_hr_baskalitekontrol (id, kalipkod, tabloadi, hareketno, siparisno, kod, "
                           "barkodno, tarih, carino, miktar, systarih, sysuser) Values (:id, :kalip, :tablo, :no, :sip, "
                           ":kod, :barkod, :tarih, :cari, :miktar, :gun, :user)"),
            v);
        // Filled after the last statement: an earlier throw leaves the caller without a result,
        // and the form then keeps its old KaliteId.
        sonuc.id = id;
        sonuc.barkod = barkod;
    });
    return sonuc;
}

// Returns the header keyed by lower-case column names, or an empty map when no record has the id,
// which the preview reports as not found.
QVariantMap KaliteKontrolService::kontrol(qint64 id)
{
    SqlQuery q = sorgula(m_dm.DbBaglanti, QStringLiteral("Select * From sss_hr_baskalitekontrol Where id=:id"),
                         {{QStringLiteral("id"), id}});
    QVariantMap out;
    if (!q.next())
        return out;
    for (const char* c : {"id", "kalipkod", "tabloadi", "hareketno", "siparisno", "kod", "barkodno", "tarih", "carino",
                          "miktar", "systarih", "sysuser"})
        out.insert(QLatin1String(c), q.value(QLatin1String(c)));
    return out;
}

void KaliteKontrolService::detay(qint64 id, MemTable& det)
{
    // gectimetni gives the report the pass flag as a word; a null gecti falls into the else branch
    // just as 0 does.
    SqlQuery q = sorgula(
        m_dm.DbBaglanti,
        QStringLiteral("Select id, unsur, deger, default_deger, birim, zorunlu, default_min, default_max, gecti, "
                       "cast(case when gecti=1 then 'Geçti' else 'Kaldı' end as varchar(10)) gectimetni "
                       "From sss_hr_detkalitekontrol Where id=:id"),
        {{QStringLiteral("id"), id}});
    det.loadFrom(q);
}

} // namespace talvo
