/*
 * Lists the despatches of a period with what was paid for them, what the goods cost and the
 * profit, in the despatch's own currency at the rates of its day. The service's listele reads the
 * despatches, calls odemeDetay and maliyet for each, and fills a MemTable whose fields alanlar
 * defines. That table is the shared state: the screen's grid shows it, and kitap builds the
 * workbook from it. A figure that cannot be converted stays empty rather than zero, and listele
 * returns how many there are for the status bar.
 */
#include "reports/OzelSatisOdeme.h"

#include "accounts/SutunSecici.h"
#include "core/Bicimler.h"
#include "core/DepoYetkisi.h"
#include "core/Dm.h"
#include "core/KurEksigi.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "reports/FinansRaporTaban.h"
#include "reports/FinansRaporu.h"
#include "shell/GridYazdir.h"
#include "shell/IslemIlerleme.h"
#include "shell/MenuService.h"
#include "shell/Onizleme.h"
#include "shell/RaporKitabi.h"
#include "shell/Screens.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QStatusBar>
#include <QVBoxLayout>
#include <memory>

namespace talvo {

namespace {

// The key under which the screen finds its report frame and registers itself as the open instance;
// the calls below must use the same text.
const QString kSinif = QStringLiteral("TFOzelSatisOdemeEkrani");
// Names the saved grid layout and, with .xlsx added, the exported workbook.
const QString kIzgara = QStringLiteral("OzelSatisOdemeEkrani");

// The payment documents that count for a despatch, in the order their tags are written. A
// payment belongs to a despatch through its header: ht 1 and shn the despatch.
struct OdemeTuru {
    // Written to the payment type column followed by #, so cash and a cheque together give
    // "NAKIT#CEK#".
    const char* etiket;
    const char* bas;
    const char* det;
    // The column that joins header and detail; it has the same name in both tables.
    const char* bag;
    bool silindi;   // the header has a deleted flag
};
// These names are pasted into the SQL text, so they must remain constants and never come from
// input. KK is marked false because a query naming silindi would fail on a header without that
// column.
constexpr OdemeTuru kOdemeler[] = {
    {"NAKIT", "om_hr_baskasatahsil", "om_hr_detkasatahsil", "hareketno", true},
    {"KK", "om_hr_baskkodeme", "om_hr_detkkodeme", "islemno", false},
    {"CEK", "om_hr_bascek", "om_hr_detcekgiris", "bordrono", true},
    {"SENET", "om_hr_bassenet", "om_hr_detsenetgiris", "bordrono", true},
    {"HAVALE", "om_hr_bashavaletahsil", "om_hr_dethavaletahsil", "hareketno", true},
};

} // namespace

// The order of the fields is a contract with listele, which appends its values by position. Tutar
// comes last, and listele takes its presence as the sign that the table is set up.
void OzelSatisOdemeService::alanlar(MemTable& mt)
{
    mt.clearAll();
    const QMetaType metin(QMetaType::QString), ondalik(QMetaType::Double);
    mt.addField(QStringLiteral("Tarih"), QMetaType(QMetaType::QDate), QStringLiteral("dd.mm.yyyy"));
    mt.addField(QStringLiteral("HareketNo"), QMetaType(QMetaType::LongLong));
    for (const char* a : {"DepoKod", "Magaza", "CariNo", "CariUnvan", "ParaBirimi"})
        mt.addField(QLatin1String(a), metin);
    for (const char* a : {"SatisMiktar", "SatisTutar"})
        mt.addField(QLatin1String(a), ondalik, bicim::kIkiHane);
    mt.addField(QStringLiteral("OdemeTuru"), metin);
    for (const char* a : {"OdemeTutar", "MaliyetTutar", "KarTutar", "Isk", "Tutar"})
        mt.addField(QLatin1String(a), ondalik, bicim::kIkiHane);
}

// Remembers the rate per day and currency, since many despatches share a day. A missing rate is
// remembered too and not looked up again until listele empties the cache.
double OzelSatisOdemeService::kur(const QString& pb, const QDate& gun)
{
    const auto k = std::pair{gun, pb};
    auto i = m_kurlar.find(k);
    if (i == m_kurlar.end())
        i = m_kurlar.insert(k, kayitliKur(m_dm, gun, pb));
    return i.value();
}

// With EUR at 40 and USD at 30 on the day, 90 EUR become 90 * 40 / 30 = 120 USD. Equal codes are
// handled first, so an amount already in the target currency needs no rate, even if its code is
// not one of the four.
std::optional<double> OzelSatisOdemeService::cevir(double a, const QString& from, const QString& to, const QDate& gun)
{
    if (from == to)
        return a;
    if (!kDortParaBirimi.contains(from) || !kDortParaBirimi.contains(to))
        return std::nullopt;
    // a past day's rate is never asked: a missing one leaves the figure empty
    const double kf = kur(from, gun), kt = kur(to, gun);
    // Written as a negated comparison so that NaN counts as missing along with 0, and the division
    // below cannot meet a zero.
    if (!(kf > 0) || !(kt > 0))
        return std::nullopt;
    return a * kf / kt;
}

// Adds up the payments of one despatch over the document types. Amounts are converted at the rate
// of tarih, which listele sets to the despatch date, not at the rate of the payment's own day. A
// despatch without payments gets an amount of 0 and an empty tag text.
OzelSatisOdemeService::Odeme OzelSatisOdemeService::odemeDetay(qint64 hno, const QString& pb, const QDate& tarih)
{
    Odeme o;
    double toplam = 0;
    bool eksik = false;
    for (const OdemeTuru& t : kOdemeler) {
        // Each type is summed per currency first, so one conversion per currency is enough. The
        // deleted-flag condition is appended at %4 for the headers that have the column.
        SqlQuery q = m_dm.DbBaglanti.query(
            QStringLiteral("select trim(b.parabirimi), sum(d.tutar) from %1 b join %2 d on d.%3 = b.%3 where b.ht = 1 "
                           "and b.shn = :shn%4 group by 1")
                .arg(QLatin1String(t.bas), QLatin1String(t.det), QLatin1String(t.bag),
                     t.silindi ? QStringLiteral(" and coalesce(b.silindi, 0) = 0") : QString()));
        q.bind(QStringLiteral("shn"), hno).exec();
        bool var = false;
        while (q.next()) {
            // Set before the conversion, so the tag appears even when the amount itself could not
            // be converted.
            var = true;
            const std::optional<double> v = cevir(q.value(1).toDouble(), q.value(0).toString(), pb, tarih);
            if (v)
                toplam += *v;
            else if (kDortParaBirimi.contains(q.value(0).toString()) && kDortParaBirimi.contains(pb))
                eksik = true;   // a rate is missing; a currency outside the system's is not counted
        }
        if (var)
            o.tur += QLatin1String(t.etiket) + u'#';
    }
    // One missing rate empties the whole amount: a partial sum would look like an underpayment.
    // Payments in a foreign code outside the four are left out of the sum without emptying it.
    if (!eksik)
        o.tutar = toplam;
    return o;
}

// Multiplies the despatched quantity per model by the cost figures now on the model card, and
// converts these at the rate of the despatch day. For 3 pieces and a USD part of 20, 60 USD are
// converted. The "first 1" subqueries pick one card per model, so a second card with the same code
// cannot multiply the quantity; a model without a card adds nothing.
std::optional<double> OzelSatisOdemeService::maliyet(qint64 hno, const QString& pb, const QDate& tarih)
{
    // cost parts 0..3 are in TL, USD, EUR and GBP; lines without a stock card do not count
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "select sk.modelkod, sum(ds.miktar), (select first 1 coalesce(m.mal_toptutar_0, 0) from sss_kr_modelkart m "
        "where m.modelkod = sk.modelkod), (select first 1 coalesce(m.mal_toptutar_1, 0) from sss_kr_modelkart m where "
        "m.modelkod = sk.modelkod), (select first 1 coalesce(m.mal_toptutar_2, 0) from sss_kr_modelkart m where "
        "m.modelkod = sk.modelkod), (select first 1 coalesce(m.mal_toptutar_3, 0) from sss_kr_modelkart m where "
        "m.modelkod = sk.modelkod) from sss_hr_detsevk ds join sss_kr_stokkart sk on sk.stokkod = ds.stokkod where "
        "ds.hareketno = :hareketno group by sk.modelkod"));
    q.bind(QStringLiteral("hareketno"), hno).exec();
    double toplam = 0;
    while (q.next()) {
        const double miktar = q.value(1).toDouble();
        for (int k = 0; k < 4; ++k) {
            const double parca = q.value(2 + k).toDouble() * miktar;
            // An unused cost part is skipped before cevir, so a missing rate for its currency does
            // not spoil the cost.
            if (parca == 0)
                continue;
            const std::optional<double> v = cevir(parca, kDortParaBirimi[k], pb, tarih);
            // One part without a rate makes the whole cost unknown, because a cost that is too low
            // would show too much profit.
            if (!v)
                return std::nullopt;
            toplam += *v;
        }
    }
    return toplam;
}

// Returns the number of empty payment and cost figures, not the number of rows; one despatch can
// add two.
int OzelSatisOdemeService::listele(const QDate& t1, const QDate& t2, MemTable& mt,
                                   const std::function<bool(int, int)>& devam)
{
    if (mt.fieldIndex(QStringLiteral("Tutar")) < 0)
        alanlar(mt);
    // Emptied at the start and filled at the very end, so after an error or a cancel the table is
    // empty and not half filled.
    mt.clear();
    // Rates may have been entered since the last listing, so they are read afresh.
    m_kurlar.clear();
    DbConnection& db = m_dm.DbBaglanti;
    db.startTransaction();
    // The list and the queries made for each despatch share one transaction that writes nothing;
    // the rollback ends it on success, cancel and error alike.
    const auto bitir = qScopeGuard([&db] { db.rollback(); });
    // One row per despatch, with its lines summed. The inner join leaves out a despatch without
    // lines, both end dates are included, and the two inserted conditions limit the result by the
    // user's store and depot rights. The discount is held per piece, so it is multiplied by the
    // quantity.
    SqlQuery q = db.query(
        QStringLiteral("select bs.tarih, bs.hareketno, bs.depokod, bs.carino, bs.parabirimi, bs.magaza_kod, "
                       "sum(ds.miktar) as miktar, sum(ds.miktar * ds.iskontotutar) as iskonto, sum(ds.toptutar) as "
                       "tutar from sss_hr_bassevk bs join sss_hr_detsevk ds on ds.hareketno = bs.hareketno where "
                       "coalesce(bs.silindi, 0) = 0 and %1 and %2 and (bs.tarih between :trh1 and :trh2) group by "
                       "bs.tarih, bs.hareketno, bs.depokod, bs.carino, bs.parabirimi, bs.magaza_kod order by bs.tarih, "
                       "bs.hareketno, bs.depokod, bs.carino, bs.parabirimi, bs.magaza_kod")
            .arg(TDm::MagazaKodLike2(m_dm.KayitMagaza(m_dm.glbKullaniciAdi)),
                 depoYetkisiOku(m_dm, QStringLiteral("bs.depokod"))));
    q.bind(QStringLiteral("trh1"), t1).bind(QStringLiteral("trh2"), t2).exec();
    // The despatches are read completely before the payment and cost queries begin, which also
    // gives the row count that devam needs for its progress.
    struct Satir {
        QDate tarih;
        qint64 hno;
        QString depo, cari, pb, magaza;
        double miktar, iskonto, tutar;
    };
    QList<Satir> satirlar;
    while (q.next())
        satirlar << Satir{q.value(0).toDate(),         q.value(1).toLongLong(),         q.value(2).toString().trimmed(),
                          q.value(3).toString().trimmed(), q.value(4).toString().trimmed(), q.value(5).toString().trimmed(),
                          q.value(6).toDouble(),        q.value(7).toDouble(),           q.value(8).toDouble()};
    int eksik = 0;
    QList<QVariantList> satirDegerleri;
    for (int i = 0; i < satirlar.size(); ++i) {
        const Satir& s = satirlar[i];
        const Odeme o = odemeDetay(s.hno, s.pb, s.tarih);
        const std::optional<double> m = maliyet(s.hno, s.pb, s.tarih);
        // A despatch lacking both figures counts as 2. The empty profit that follows from a
        // missing cost is not counted again.
        eksik += (o.tutar ? 0 : 1) + (m ? 0 : 1);
        const auto ya = [](const std::optional<double>& v) { return v ? QVariant(*v) : QVariant(); };
        // Values follow the field order of alanlar exactly. Profit is the net sale less cost and
        // does not depend on payments. The last value adds the discount back: 900 sold with a
        // discount of 100 gives a Tutar of 1000.
        satirDegerleri << QVariantList{s.tarih,
                                       s.hno,
                                       s.depo,
                                       s.magaza.isEmpty() ? QString() : m_dm.GetMagazaUnvanList(s.magaza),
                                       s.cari,
                                       s.cari.isEmpty() ? QString() : m_dm.GetCariUnvanList(s.cari),
                                       s.pb,
                                       s.miktar,
                                       s.tutar,
                                       o.tur,
                                       ya(o.tutar),
                                       ya(m),
                                       m ? QVariant(s.tutar - *m) : QVariant(),
                                       s.iskonto,
                                       s.tutar + s.iskonto};
        // Leaving here drops the collected rows and, through the guard above, ends the
        // transaction.
        if (devam && !devam(i + 1, int(satirlar.size())))
            throw Abort();
    }
    mt.beginUpdate();
    for (const QVariantList& v : satirDegerleri)
        mt.appendRow(v);
    mt.endUpdate();
    return eksik;
}

// Builds the workbook from the rows already listed. Headings, widths and row values are three
// separate lists of 20 entries that must stay in step; Isk and Tutar are not exported.
RaporKitabi OzelSatisOdemeService::kitap(const MemTable& mt)
{
    using T = RaporKitabi::Tur;
    RaporKitabi k;
    k.baslik = QStringLiteral("OZEL SATIS ÖDEME EKRANI");
    const struct {
        const char* baslik;
        T tur;
    } sutunlar[] = {
        {"Tarih", T::Metin},      {"HareketNo", T::Metin},    {"DepoKod", T::Metin},     {"Magaza", T::Metin},
        {"CariNo", T::Metin},     {"CariUnvan", T::Metin},    {"ParaBirimi", T::Metin},  {"SatışMiktar", T::Sayi},
        {"SatisTutar", T::Sayi},  {"OdemeTuru", T::Metin},    {"OdemeTutar", T::Sayi},   {" ", T::Metin},
        {"URUN1", T::Metin},      {"URUN2", T::Metin},        {"URUN3", T::Metin},       {"URUN4", T::Metin},
        {"URUN5", T::Metin},      {"URUN6", T::Metin},        {"MaliyetTutar", T::Sayi}, {"KarTutar", T::Sayi},
    };
    for (const auto& s : sutunlar)
        k.sutunlar << RaporKitabi::Sutun{QString::fromUtf8(s.baslik), s.tur};
    k.genislikler = {10, 10, 30, 30, 10, 50, 10, 10, 10, 50, 10, 10, 50, 50, 50, 50, 50, 50, 10, 10};
    k.toplamlar = true;
    // Counted from 0, so 6 is ParaBirimi; moving a column in front of it means changing this
    // number.
    k.paraBirimiSutunu = 6;   // amounts of different currencies are never added
    k.sayiBicimi = QStringLiteral("###,##0.00");
    const auto sayi = [&](int r, const char* a) {
        const QVariant v = mt.value(r, QLatin1String(a));
        return v.isNull() ? QVariant() : QVariant(v.toDouble());
    };
    for (int r = 0; r < mt.rowCount(); ++r) {
        const qint64 hno = mt.value(r, QStringLiteral("HareketNo")).toLongLong();
        QString u[6];
        m_dm.FillSatisUnvan(hno, u[0], u[1], u[2], u[3], u[4], u[5]);
        QVariantList v{fmt::dateToStr(mt.value(r, QStringLiteral("Tarih")).toDate()),
                       QString::number(hno),
                       mt.value(r, QStringLiteral("DepoKod")).toString(),
                       mt.value(r, QStringLiteral("Magaza")).toString(),
                       mt.value(r, QStringLiteral("CariNo")).toString(),
                       mt.value(r, QStringLiteral("CariUnvan")).toString(),
                       mt.value(r, QStringLiteral("ParaBirimi")).toString(),
                       sayi(r, "SatisMiktar"),
                       sayi(r, "SatisTutar"),
                       mt.value(r, QStringLiteral("OdemeTuru")).toString(),
                       sayi(r, "OdemeTutar"),
                       QString()};
        // Six cells are written even when fewer product names are filled, so that cost and profit
        // stay under their headings.
        for (const QString& ad : u)
            v << (ad.isEmpty() ? QString() : ad + u' ' + m_dm.FillSatisAdet(hno, ad));
        v << sayi(r, "MaliyetTutar") << sayi(r, "KarTutar");
        k.satirlar << v;
    }
    return k;
}

// ---- the screen -----------------------------------------------------------------------------

TFOzelSatisOdemeEkrani::TFOzelSatisOdemeEkrani(QWidget* parent) : TFBaseRaporDialog(parent)
{
    setObjectName(QStringLiteral("FOzelSatisOdemeEkrani"));
    setWindowTitle(QStringLiteral("Özel Satış Ödeme Ekranı"));
    Tag = 230730;
    resize(1100, 640);
    BtnYazdir->setText(QStringLiteral("Yazdır"));
    BtnDuzenle->setText(QStringLiteral("Excel"));
    BtnCikis->setText(QStringLiteral("Çıkış"));
    // Dereferenced below without a test, so a frame must be registered under kSinif before this
    // screen is created.
    const RaporCercevesi* uye = raporCercevesi(kSinif);
    auto* lay = new QVBoxLayout(cxGroupBox2);
    BtnGoster = donemSatiri(lay, cxGroupBox2, *uye, donem, QStringLiteral("Yenile"));
    lay->addLayout(sutunSeciciSatiri(cxGroupBox2, cbGorunen, cbGorunmeyen, cxButton1, cxButton2));

    // The fields have to exist before the grid is given the table and its columns refer to them by
    // name.
    OzelSatisOdemeService::alanlar(mt);
    dbgTV = new GridView(cxGroupBox2, QStringLiteral("dbgTV"));
    dbgTV->setTable(&mt);
    dbgTV->setEditable(false);
    dbgTV->setInsertAllowed(false);
    dbgTV->setDeleteAllowed(false);
    // Each entry holds the column's object name, the field, the caption and the width. The fields
    // must match the names in alanlar.
    static const ListeSutunu kolonlar[] = {
        {"dbgTVTarih", "Tarih", "Tarih", 80},
        {"dbgTVHareketNo", "HareketNo", "HNo", 60},
        {"dbgTVDepoKod", "DepoKod", "DepoKod", 70},
        {"dbgTVMagaza", "Magaza", "Mağaza", 110},
        {"dbgTVCariNo", "CariNo", "CariNo", 80},
        {"dbgTVCariUnvan", "CariUnvan", "CariUnvan", 180},
        {"dbgTVParaBirimi", "ParaBirimi", "PB", 40},
        {"dbgTVSatisMiktar", "SatisMiktar", "SatışMiktar", 80},
        {"dbgTVTutar", "Tutar", "Tutar", 90},
        {"dbgTVIsk", "Isk", "Isk.", 80},
        {"dbgTVSatisTutar", "SatisTutar", "SatışTutar", 90},
        {"dbgTVOdemeTuru", "OdemeTuru", "ÖdemeTürü", 120},
        {"dbgTVOdemeTutar", "OdemeTutar", "ÖdemeTutar", 90},
        {"dbgTVMaliyetTutar", "MaliyetTutar", "MaliyetTutar", 90},
        {"dbgTVKarTutar", "KarTutar", "KarTutar", 90},
    };
    for (GridColumn* c : listeSutunlari(dbgTV, kolonlar)) {
        const QByteArray alan = c->fieldName().toLatin1();
        if (alan == "SatisMiktar" || alan == "SatisTutar" || alan == "OdemeTutar" || alan == "MaliyetTutar" ||
            alan == "KarTutar" || alan == "Isk" || alan == "Tutar") {
            c->setDisplayFormat(bicim::kIkiHane);
            // amounts of different currencies are never added: one sum per currency
            c->setFooterSum(true);
            // Quantity has no currency and gets one plain sum, while the amounts are summed per
            // ParaBirimi.
            if (alan != "SatisMiktar")
                c->setFooterSumPer(QStringLiteral("ParaBirimi"));
        }
    }
    // grouped by currency
    GridColumn* pb = dbgTV->columnByField(QStringLiteral("ParaBirimi"));
    // Hidden as a column because the rows are grouped by it.
    pb->setVisible(false);
    dbgTV->setGroupColumns({pb});
    lay->addWidget(dbgTV, 1);
    lbKurEksik = new QLabel(this);
    lbKurEksik->setObjectName(QStringLiteral("lbKurEksik"));
    dxStatusBar1->addWidget(lbKurEksik, 1);

    connectGuarded(BtnGoster, &QPushButton::clicked, this, [this] { BtnGosterClick(); });
    connectGuarded(BtnYazdir, &QPushButton::clicked, this, [this] { BtnYazdirClick(); });
    connectGuarded(BtnDuzenle, &QPushButton::clicked, this, [this] { BtnDuzenleClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
    connectGuarded(dbgTV, &GridView::rowDoubleClicked, this, [this](int r) { dbgTVCellDblClick(r); });
    // The column selector and the saved layout work on the grid's columns, so they are connected
    // after these have been created.
    sutunSeciciBagla(this, dbgTV, cbGorunen, cbGorunmeyen, cxButton1, cxButton2, *uye);
    izgaraDuzeni(dbgTV, kIzgara);
}

TFOzelSatisOdemeEkrani::~TFOzelSatisOdemeEkrani()
{
    // The grid is a child widget and is destroyed later than mt, so it must let go of the table
    // first.
    dbgTV->setTable(nullptr);
    // Covers a screen that is destroyed without passing through FormClose; normally this is the
    // second release.
    Screens::releaseInstance(kSinif, this);
}

void TFOzelSatisOdemeEkrani::FormShow()
{
    TFBaseRaporDialog::FormShow();
    Screens::setInstance(kSinif, this);
    izgaraDuzenleriniOku();
    guarded([this] { sutunSeciciDoldur(dbgTV, cbGorunen, cbGorunmeyen, QLatin1String(raporCercevesi(kSinif)->formAdi)); });
    // The default period has to be set before the listing below, which reads its dates from these
    // fields.
    donemVarsayilani(donem, *raporCercevesi(kSinif), TDm::GetSqlDate());
    // the screen opens on today's despatches
    guarded([this] { BtnGosterClick(); });
}

void TFOzelSatisOdemeEkrani::FormClose()
{
    TFBaseRaporDialog::FormClose();
    Screens::releaseInstance(kSinif, this);
}

void TFOzelSatisOdemeEkrani::BtnGosterClick()
{
    // Old rows and the old count go first, so a failed refresh does not leave figures that belong
    // to another period.
    mt.clear();
    lbKurEksik->clear();
    KurEksigi eksik;
    // The dates are read inside the callback, so a date that cannot be read is handled the same
    // way as a failed listing. The progress object serves as devam: when it returns false, listele
    // throws Abort.
    if (!listeyiDoldur(mt, QStringLiteral("Satış Ödemeleri Listelenemedi!"), [&] {
            const QDate ilk = tarihOku(donem.EdtTarih1, QStringLiteral("Başlangıç tarihi"));
            const QDate son = tarihOku(donem.EdtTarih2, QStringLiteral("Bitiş tarihi"));
            IslemIlerleme ilerleme(QStringLiteral("Satış ödemeleri hazırlanıyor..."), this);
            eksik.ekle(OzelSatisOdemeService(*Dm).listele(ilk, son, mt, [&](int i, int n) { return ilerleme(i, n); }));
        }))
        return;
    lbKurEksik->setText(eksik.metin());
}

void TFOzelSatisOdemeEkrani::BtnYazdirClick()
{
    gridYazdir(*dbgTV, windowTitle(), this);
}

void TFOzelSatisOdemeEkrani::BtnDuzenleClick()
{
    // Uses the rows on screen and does not list again, so dates changed since the last refresh
    // have no effect on the file. The file name is fixed, so each export goes to the same path.
    const RaporKitabi k = OzelSatisOdemeService(*Dm).kitap(mt);
    TFOnizleme::dosyaAcici()(raporKitabiYaz(k, Dm->VeriYolu + kIzgara + QStringLiteral(".xlsx")));
}

void TFOzelSatisOdemeEkrani::dbgTVCellDblClick(int row)
{
    // The row number is used directly as an index into mt, so it is checked against the table
    // first.
    if (row < 0 || row >= mt.rowCount())
        return;
    if (!Dm->YetkisiVarmi(Dm->glbKullaniciAdi, 230100)) {
        Dialogs::showMessage(QStringLiteral("Satış Ekranına Yetkiniz Bulunmamaktadır."));
        return;
    }
    const QString sinif = QStringLiteral("TFrmSatis");
    if (Screens::instance(sinif))
        return;   // a despatch form is open already
    // Created without a parent, so the unique_ptr owns the form and deletes it once exec returns
    // or one of the early exits is taken.
    std::unique_ptr<QWidget> w(Screens::create(sinif, nullptr));
    auto* d = qobject_cast<QDialog*>(w.get());
    // The cast gives null both when no form was created and when it is not a dialog, so one test
    // covers the two cases.
    if (!d) {
        Dialogs::showMessage(Screens::notAvailableText(QStringLiteral("Satış Ekranı")));
        return;
    }
    // Set before exec, which does not return until the form is closed; afterwards the form could
    // no longer pick up the despatch number.
    w->setProperty("DefaultHareketNo", QString::number(mt.value(row, QStringLiteral("HareketNo")).toLongLong()));
    setFormTag(w.get(), 230100);
    d->exec();
}

} // namespace talvo
