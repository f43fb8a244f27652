/*
 * Lists the sales despatch and return lines of a period and turns the same rows into a workbook or
 * invoice drafts. The service builds one union query, runs it, adds names and discounts to each
 * row and hands the finished rows over in one go. The screen keeps them in AnaSorgu, which the
 * grid, the workbook and the drafts share. Sorting that table changes row numbers, so each row
 * carries its query position in Sira, from which the export paths rebuild the query's order. The
 * currency box and the period must be set before a refresh, because the refresh reads both from
 * the widgets.
 */
#include "reports/sales/OzelSatisEkrani.h"

#include "core/Bicimler.h"
#include "core/DepoYetkisi.h"
#include "core/Dm.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/report/Report.h"
#include "platform/report/XlsxKitap.h"
#include "reports/FinansRaporu.h"
#include "reports/sales/AdBellegi.h"
#include "reports/sales/AnalizSecici.h"
#include "reports/sales/FaturaTaslak.h"
#include "reports/sales/KitapSatiri.h"
#include "reports/sales/ModelAnalizTaban.h"
#include "reports/sales/ModelAnalizEkrani.h"
#include "shell/GridYazdir.h"
#include "shell/IslemIlerleme.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Onizleme.h"
#include "shell/RaporKitabi.h"
#include "shell/Screens.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>

namespace talvo {

// The order is a contract, not just a display choice. alanlar picks the number type by position (2
// to 14, Miktar to DTopTutar), and listele fills its rows by position, for example 18 for
// CariUnvan and 31 for Resim. A field inserted or moved here needs the same change in both.
const QStringList kOzelSatisAlanlari{
    "HareketNo",   "SiraNo",     "Miktar",     "ListeFiyat",      "Iskonto",    "IskontoTutar", "BirimFiyat",
    "Tutar",       "KdvOran",    "KdvTutar",   "TopTutar",        "DBirimFiyat", "DTutar",      "DKdvTutar",
    "DTopTutar",   "TabloAdi",   "Tarih",      "CariNo",          "CariUnvan",  "StokKod",      "StokUnvan",
    "ParaBirimi",  "ModelKod",   "Kullanici",  "Ok1",             "Ok2",        "Ok3",          "Ok4",
    "Ok5",         "MusteriTemsilci", "ModelUnvan", "Resim",      "DepoKod",    "Aciklama",     "Link_FaturaSistemNo"};

// These are grid column names, so each must equal "dbgTV" plus a name from kOzelSatisAlanlari. The
// VAT rate counts as money here, while Miktar does not. The para flags in kitap make the same
// split for the workbook columns and have to be kept in step.
const QStringList kOzelSatisParaSutunlari{
    "dbgTVListeFiyat", "dbgTVIskonto",     "dbgTVIskontoTutar", "dbgTVBirimFiyat", "dbgTVTutar",  "dbgTVKdvOran",
    "dbgTVKdvTutar",   "dbgTVTopTutar",    "dbgTVDBirimFiyat",  "dbgTVDTutar",     "dbgTVDKdvTutar", "dbgTVDTopTutar"};

namespace {

// The key for the report's frame and for the registered screen instance; setInstance and both
// releaseInstance calls must use the same one.
const QString kSinif = QStringLiteral("TFOzelSatisEkrani");
// The section under which the output currency and the grid layout are kept. FormShow reads with
// the same key that FormClose writes with.
const QString kBolum = QStringLiteral("OzelSatisEkrani");

// The output currencies and the prefix of the lines' stored columns of each.
const QStringList kDokumPB{QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR"), QStringLiteral("GBP")};

// Turns a currency name into a column prefix: " usd " is trimmed and raised to "USD", found at
// index 1, and comes back as "usd_". The result goes straight into the SQL text, so it is taken
// from kDokumPB and not from the argument.
QString onek(const QString& pb)
{
    const qsizetype i = kDokumPB.indexOf(pb.trimmed().toUpper());
    // An unknown currency stops here, before any SQL is built; without this the index -1 would be
    // used on the list below.
    if (i < 0)
        throw Error(QStringLiteral("Geçersiz döküm para birimi: ") + pb);
    return kDokumPB[i].toLower() + u'_';
}

} // namespace

// Rebuilds the table's fields from nothing, so rows already in mt do not survive the call. Secili
// is added last, which lets listele take its presence as the sign that the whole set is there.
void OzelSatisService::alanlar(MemTable& mt)
{
    mt.clearAll();
    const QMetaType metin(QMetaType::QString), ondalik(QMetaType::Double), tam(QMetaType::LongLong);
    for (const QString& a : kOzelSatisAlanlari) {
        // The position in the list decides the type: 2 to 14 become doubles with two decimals. The
        // document, line and invoice link numbers are caught before that as 64-bit integers, and
        // what is left over, apart from the date, is text.
        const int i = int(kOzelSatisAlanlari.indexOf(a));
        if (a == QLatin1String("HareketNo") || a == QLatin1String("SiraNo") || a == QLatin1String("Link_FaturaSistemNo"))
            mt.addField(a, tam);
        else if (i >= 2 && i <= 14)
            mt.addField(a, ondalik, bicim::kIkiHane);
        else if (a == QLatin1String("Tarih"))
            mt.addField(a, QMetaType(QMetaType::QDate), QStringLiteral("dd.mm.yyyy"));
        else
            mt.addField(a, metin);
    }
    // These two sit after the 35 listed fields, at positions 35 and 36. They are not in
    // kOzelSatisAlanlari, so the column loop in the constructor makes no column for them; the tick
    // gets its own.
    mt.addField(QStringLiteral("Sira"), QMetaType(QMetaType::Int));
    mt.addField(QStringLiteral("Secili"), QMetaType(QMetaType::Bool));
}

// Both conditions are pasted unchanged into each half of the union, so they may use only the
// aliases found in both: bs, ds and sk. They are joined with "and", so a condition containing "or"
// has to bring its own parentheses.
QString OzelSatisService::sorgu(const QString& pb, const QString& magazaKosulu, const QString& depoKosulu)
{
    // With "EUR" the prefix is "eur_", so the half reads ds.eur_tutar as dtutar. The output
    // amounts are read from stored columns and no rate is applied here.
    const QString d = onek(pb);
    // one part per kind; a return negates its quantity and amounts in both currencies
    const auto parca = [&](const char* tur, const char* bas, const char* det, bool iade) {
        // "0 - " goes before the quantity and the totals but not before the unit prices or the VAT
        // rate: a return of 3 at 50 gives quantity -3, price 50 and amount -150. A null amount
        // stays null under the subtraction.
        const QString eksi = iade ? QStringLiteral("0 - ") : QString();
        // All eight markers are filled by one arg call, which replaces them in a single pass, so a
        // percent sign inside a pasted condition is not taken for a marker. The return half
        // supplies an empty text as musteritemsilci to keep the columns of both halves aligned.
        // The column order matters as well, since listele reads by number.
        return QStringLiteral(
                   "select '%1' as tabloadi, bs.tarih, bs.syskullanici as kullanici, bs.carino, bs.depokod, "
                   "bs.hareketno, ds.sirano, ds.modelkod, ds.stokkod, %2ds.miktar as miktar, ds.parabirimi, "
                   "ds.listefiyat, (coalesce(ds.birimfiyat, 0) + coalesce(ds.bcode, 0)) as birimfiyat, %2ds.tutar as "
                   "tutar, ds.kdvoran, %2ds.kdvtutar as kdvtutar, %2ds.toptutar as toptutar, ds.%3birimfiyat as "
                   "dbirimfiyat, %2ds.%3tutar as dtutar, %2ds.%3kdvtutar as dkdvtutar, %2ds.%3toptutar as dtoptutar, "
                   "sk.ok1, sk.ok2, sk.ok3, sk.ok4, sk.ok5, %4 as musteritemsilci, bs.aciklama, "
                   "bs.link_faturasistemno from %5 bs, %6 ds, sss_kr_stokkart sk where bs.hareketno = ds.hareketno "
                   "and coalesce(bs.silindi, 0) = 0 and ds.stokkod = sk.stokkod and %7 and (bs.tarih between :trh1 "
                   "and :trh2) and %8")
            .arg(QLatin1String(tur), eksi, d,
                 iade ? QStringLiteral("cast('' as varchar(200))") : QStringLiteral("bs.musteritemsilci"),
                 QLatin1String(bas), QLatin1String(det), magazaKosulu, depoKosulu);
    };
    // The numbers in Order By are column positions: kind, document, line. "SI" sorts before "SV",
    // so returns come first in the query's order although their half is written second.
    return parca("SV", "sss_hr_bassevk", "sss_hr_detsevk", false) + QStringLiteral(" union all ") +
           parca("SI", "sss_hr_bassevkiade", "sss_hr_detsevkiade", true) + QStringLiteral(" Order By 1,6,7 ");
}

// Rows are gathered in a local list and reach mt only at the very end, so an exception or a
// cancelled run leaves mt with its fields but no rows.
void OzelSatisService::listele(const QDate& ilk, const QDate& son, const QString& pb, MemTable& mt,
                               const std::function<bool(int, int)>& devam)
{
    // A table that already has its fields is only emptied, so a grid bound to it keeps its
    // columns' fields through a refresh.
    if (mt.fieldIndex(QStringLiteral("Secili")) < 0)
        alanlar(mt);
    mt.clear();
    // The store condition comes from the current user's store and the warehouse condition is
    // written against bs.depokod, the alias that both halves of sorgu give the document header.
    const QString sql = sorgu(pb, TDm::MagazaKodLike2(m_dm.KayitMagaza(m_dm.glbKullaniciAdi)),
                              depoYetkisiOku(m_dm, QStringLiteral("bs.depokod")));
    DbConnection& db = m_dm.DbBaglanti;
    db.startTransaction();
    // Nothing is written here, so the transaction ends in a rollback on every way out, normal or
    // by exception. The query is declared after the guard and is therefore destroyed before the
    // rollback runs.
    const auto bitir = qScopeGuard([&db] { db.rollback(); });
    SqlQuery q = db.query(sql);
    // Both dates are bound by name because each occurs in both halves of the union. "between"
    // includes both end days.
    q.bind(QStringLiteral("trh1"), ilk).bind(QStringLiteral("trh2"), son).exec();

    // The four lookups are local to this call, so nothing they hold carries over into the next
    // refresh.
    AdBellegi<> cari([this](const QString& k) { return m_dm.GetCariUnvanList(k); });
    AdBellegi<> model([this](const QString& k) { return m_dm.GetModelKodUnvanList(k); });
    AdBellegi<> stok([this](const QString& k) { return m_dm.GetStokKodUnvanList(k); });
    AdBellegi<> resim([this](const QString& k) { return m_dm.GetModelResimList(k); });
    const QString resimYolu = userPrefs().glbResimYolu;
    const auto metin = [&q](int i) { return q.value(i).toString().trimmed(); };
    const auto sayi = [&q](int i) { return q.value(i).isNull() ? QVariant() : QVariant(q.value(i).toDouble()); };

    QList<QVariantList> satirlar;
    while (q.next()) {
        QVariantList v;
        // 35 listed fields plus Sira and Secili.
        v.reserve(37);
        const QVariant liste = sayi(11), bf = sayi(12);
        // Values go in the order of kOzelSatisAlanlari while the arguments are the query's column
        // numbers, so the two run differently: column 9 (miktar) lands at position 2, column 0
        // (tabloadi) at 15. The empty QVariants hold places for the computed fields, and dropping
        // one would shift everything after it.
        v << q.value(5).toLongLong() << q.value(6).toLongLong() << sayi(9) << liste << QVariant() << QVariant() << bf
          << sayi(13) << sayi(14) << sayi(15) << sayi(16) << sayi(17) << sayi(18) << sayi(19) << sayi(20) << metin(0)
          << q.value(1).toDate() << metin(3) << QVariant() << metin(8) << QVariant() << metin(10) << metin(7)
          << metin(2);
        // Query columns 21 to 26, ok1 to ok5 and musteritemsilci, fill positions 24 to 29.
        for (int i = 21; i <= 26; ++i)
            v << metin(i);
        // Sira is the list's size before this row is added, so the rows are numbered 0, 1, 2 and
        // on without gaps. kitap and faturaTaslagi use these numbers as list indexes and depend on
        // that.
        v << QVariant() << QVariant() << metin(4) << metin(27) << q.value(28).toLongLong() << int(satirlar.size())
          << false;
        // the computed fields in their order; a failure leaves the row's later ones empty
        try {
            // If the stock lookup throws, for instance, the row keeps its customer and model names
            // but has no stock name, discount or picture path, and it is still listed. Changing
            // the order of these steps changes what is lost.
            v[18] = cari(metin(3));
            v[30] = model(metin(7));
            v[20] = stok(metin(8));
            // A missing or zero list price leaves both discount fields empty and avoids a division
            // by zero. With list 200 and price 150 the rate is 25 and the amount 50 per unit; a
            // price of 220 gives -10 and -20.
            if (liste.toDouble() > 0) {
                const double l = liste.toDouble(), b = bf.toDouble();
                v[4] = (l - b) * 100 / l;
                v[5] = l - b;
            }
            v[31] = resimYolu + u'/' + resim(metin(7));
        } catch (const Abort&) {
            // A cancellation must end the whole run, so it is passed on and not swallowed like an
            // Error.
            throw;
        } catch (const Error&) {
        }
        satirlar << v;
        // The mask is true at each multiple of 1024, so 2500 rows ask twice, at 1024 and 2048. The
        // second argument is 0 because the total is not known while reading.
        if (devam && (satirlar.size() & 1023) == 0 && !devam(int(satirlar.size()), 0))
            throw Abort();
    }
    mt.appendRows(satirlar);
}

// Builds the workbook's description only; writing it is left to the caller. Column numbers count
// from 0, so 24 is Aciklama, the last of the 25 columns.
RaporKitabi OzelSatisService::kitap(const MemTable& mt, bool paraHakki)
{
    using T = RaporKitabi::Tur;
    RaporKitabi k;
    k.baslik = QStringLiteral("OZEL SATIS EKRANI");
    k.baslikSonSutun = 25;   // A1:Z1 and A3:Z3
    k.genislikSayisi = 25;
    k.satirSonSutun = 24;
    k.toplamSonSutun = 24;
    k.sayiBicimi = QStringLiteral("#,##0.00");
    const struct {
        const char* baslik;
        const char* alan;
        bool sayi, para;
    } sutunlar[] = {
        {"TabloAdı", "TabloAdi", false, false},     {"CariNo", "CariNo", false, false},
        {"CariUnvan", "CariUnvan", false, false},   {"StokKod", "StokKod", false, false},
        {"StokUnvan", "StokUnvan", false, false},   {"Miktar", "Miktar", true, false},
        {"Pb", "ParaBirimi", false, false},         {"Bf", "BirimFiyat", true, true},
        {"Tutar", "Tutar", true, true},             {"K.Oran", "KdvOran", true, true},
        {"K.Tutar", "KdvTutar", true, true},        {"T.Tutar", "TopTutar", true, true},
        {"DBf", "DBirimFiyat", true, true},         {"DTutar", "DTutar", true, true},
        {"DKTutar", "DKdvTutar", true, true},       {"DTTutar", "DTopTutar", true, true},
        {"ModelKod", "ModelKod", false, false},     {"Ok1", "Ok1", false, false},
        {"Ok2", "Ok2", false, false},               {"Ok3", "Ok3", false, false},
        {"Ok4", "Ok4", false, false},               {"Ok5", "Ok5", false, false},
        {"Mt", "MusteriTemsilci", false, false},    {"ModelUnvan", "ModelUnvan", false, false},
        {"Aciklama", "Aciklama", false, false},
    };
    // Filled in the same loop as the book's columns, so index c means the same column in alanlar,
    // sutunlar and a finished row. The money check further down relies on this.
    QList<int> alanlar;
    for (const auto& s : sutunlar) {
        k.sutunlar << RaporKitabi::Sutun{QString::fromUtf8(s.baslik), s.sayi ? T::Sayi : T::Metin, {}};
        alanlar << mt.fieldIndex(QLatin1String(s.alan));
    }
    // the closing row: F, and I, K, L with the money right; one row per line currency
    k.toplamlar = true;
    // Column 6 is Pb, the line's currency. The totals at 5, 8, 10 and 11 are Miktar, Tutar,
    // K.Tutar and T.Tutar; inserting a column before them means renumbering all of these.
    k.paraBirimiSutunu = 6;
    k.toplamSutunlari = paraHakki ? QList<int>{5, 8, 10, 11} : QList<int>{5};
    // the query's order, whatever the grid's sort
    const int sira = mt.fieldIndex(QStringLiteral("Sira"));
    // Inverts the sort: if table row 0 has Sira 2, then satirlar[2] becomes 0, and walking the
    // list visits the rows in query order. Each Sira must be unique and below the row count, or
    // the write would fall outside the list.
    QList<int> satirlar(mt.rowCount());
    for (int r = 0; r < mt.rowCount(); ++r)
        satirlar[mt.value(r, sira).toInt()] = r;
    for (int r : satirlar) {
        QVariantList v = kitapSatiri(k, mt, r, alanlar);
        // without the money right the amounts stay empty
        for (qsizetype c = 0; c < alanlar.size(); ++c)
            if (sutunlar[c].para && !paraHakki)
                v[c] = QVariant();
        k.satirlar << v;
    }
    return k;
}

// ---- the screen -----------------------------------------------------------------------------

TFOzelSatisEkrani::TFOzelSatisEkrani(QWidget* parent) : TFBaseRaporDialog(parent)
{
    setObjectName(QStringLiteral("FOzelSatisEkrani"));
    setWindowTitle(QStringLiteral("Özel Satış Ekranı"));
    Tag = 230710;
    resize(1200, 680);
    BtnYazdir->setText(QStringLiteral("Yazdır"));
    BtnDuzenle->hide();
    BtnCikis->setText(QStringLiteral("Çıkış"));
    BtnExcel = new QPushButton(QStringLiteral("Excel"), cxGroupBox3);
    BtnExcel->setObjectName(QStringLiteral("BtnExcel"));
    if (auto* ust = qobject_cast<QHBoxLayout*>(cxGroupBox3->layout()))
        ust->insertWidget(ust->indexOf(BtnCikis), BtnExcel);
    pmExcel = new QMenu(this);
    pmExcel->setObjectName(QStringLiteral("pmExcel"));
    FaturaTaslak1 = pmExcel->addAction(QStringLiteral("Fatura Taslak (İşaretli Olanlar)"));
    FaturaTaslak1->setObjectName(QStringLiteral("FaturaTaslak1"));
    FaturaTaslakTm1 = pmExcel->addAction(QStringLiteral("Fatura Taslak (Tümü)"));
    FaturaTaslakTm1->setObjectName(QStringLiteral("FaturaTaslakTm1"));
    BtnExcel->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(BtnExcel, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { pmExcel->popup(BtnExcel->mapToGlobal(p)); });

    // The frame is dereferenced unchecked here and in FormShow, so kSinif must have an entry in
    // the report frames.
    const RaporCercevesi* uye = raporCercevesi(kSinif);
    auto* lay = new QVBoxLayout(cxGroupBox2);
    auto* ust = new QHBoxLayout;
    auto* etiket = new QLabel(QStringLiteral("DPB"), cxGroupBox2);
    ust->addWidget(etiket);
    cb_DokumPB = new QComboBox(cxGroupBox2);
    cb_DokumPB->setObjectName(QStringLiteral("cb_DokumPB"));
    // The box's index is what FormClose saves, so reordering kDokumPB would make a saved choice
    // point to another currency.
    cb_DokumPB->addItems(kDokumPB);
    ust->addWidget(cb_DokumPB);
    donem = donemGrubu(cxGroupBox2, *uye);
    ust->addWidget(donem.kutu, 1);
    BtnGoster = new QPushButton(cxGroupBox2);
    BtnGoster->setObjectName(QStringLiteral("BtnGoster"));
    BtnGoster->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    ust->addWidget(BtnGoster);
    lay->addLayout(ust);
    lay->addLayout(analizSeciciSatiri(cxGroupBox2, cbGorunen, cbGorunmeyen, cxButton1, cxButton2));

    // The fields are set up before the grid is bound, and listele then finds them present and
    // keeps them.
    OzelSatisService::alanlar(AnaSorgu);
    dbgTV = new GridView(cxGroupBox2, QStringLiteral("dbgTV"));
    dbgTV->setTable(&AnaSorgu);
    // only the tick of a row is changed in the grid
    dbgTV->setEditable(true);
    dbgTV->setInsertAllowed(false);
    dbgTV->setDeleteAllowed(false);
    dbgTV->setFilterRowVisible(true);
    GridColumn* secim = dbgTV->addColumn(QStringLiteral("dbgTVSecili"), QStringLiteral("Secili"), QString(), 24);
    secim->setCheckBox(true, true, false);
    const QHash<QString, QString> basliklar{
        {"Iskonto", "Isk."},           {"IskontoTutar", "Isk.Tutar"}, {"TabloAdi", "TabloAdı"},
        {"Kullanici", "Kullanıcı"},    {"MusteriTemsilci", "MüşteriTemsilcisi"}, {"Aciklama", "Açıklama"}};
    const QStringList toplamli{"Miktar", "IskontoTutar", "Tutar", "KdvTutar", "TopTutar", "DTutar", "DKdvTutar", "DTopTutar"};
    // amounts of different currencies are never added: one sum per line currency
    const QStringList paraBirimli{"IskontoTutar", "Tutar", "KdvTutar", "TopTutar"};
    // One column per field, named "dbgTV" plus the field, which is the form
    // kOzelSatisParaSutunlari relies on. Each is read-only, which leaves the tick column as the
    // one that can be edited.
    for (const QString& a : kOzelSatisAlanlari) {
        GridColumn* c = dbgTV->addColumn(QStringLiteral("dbgTV") + a, a, basliklar.value(a, a), 80);
        c->setReadOnly(true);
        // The output amounts DTutar, DKdvTutar and DTopTutar are all in the one chosen currency,
        // so a single sum is enough for them, as it is for the quantity.
        if (toplamli.contains(a)) {
            c->setFooterSum(true);
            c->setFooterFormat(QStringLiteral("###,###.00"));
        }
        if (paraBirimli.contains(a))
            c->setFooterSumPer(QStringLiteral("ParaBirimi"));
        // The field holds the path that listele puts together, so its column starts hidden.
        if (a == QLatin1String("Resim"))
            c->setVisible(false);
    }
    QFont kalin = dbgTV->view()->header()->font();
    kalin.setBold(true);
    dbgTV->view()->header()->setFont(kalin);
    lay->addWidget(dbgTV, 1);
    pmGrid = new QMenu(this);
    pmGrid->setObjectName(QStringLiteral("pmGrid"));
    ModelAnalizEkran1 = pmGrid->addAction(QStringLiteral("Model Analiz Ekranı"));
    ModelAnalizEkran1->setObjectName(QStringLiteral("ModelAnalizEkran1"));
    dbgTV->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(dbgTV, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { pmGrid->popup(dbgTV->mapToGlobal(p)); });

    connectGuarded(BtnGoster, &QPushButton::clicked, this, [this] { BtnGosterClick(); });
    // activated fires on a user's choice and not on setCurrentIndex, so restoring the saved
    // currency in FormShow does not start a second read.
    connectGuarded(cb_DokumPB, &QComboBox::activated, this, [this] { cb_DokumPBPropertiesCloseUp(); });
    connectGuarded(BtnYazdir, &QPushButton::clicked, this, [this] { BtnYazdirClick(); });
    connectGuarded(BtnExcel, &QPushButton::clicked, this, [this] { BtnExcelClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
    connectGuarded(FaturaTaslak1, &QAction::triggered, this, [this] { FaturaTaslak1Click(); });
    connectGuarded(FaturaTaslakTm1, &QAction::triggered, this, [this] { FaturaTaslakTm1Click(); });
    connectGuarded(ModelAnalizEkran1, &QAction::triggered, this, [this] { ModelAnalizEkran1Click(); });
    connectGuarded(dbgTV, &GridView::rowDoubleClicked, this, [this](int r) { dbgTVCellDblClick(r); });
    analizSeciciBagla(this, dbgTV, cbGorunen, cbGorunmeyen, cxButton1, cxButton2, *uye);
    izgaraDuzeni(dbgTV, kBolum);
}

TFOzelSatisEkrani::~TFOzelSatisEkrani()
{
    // AnaSorgu is a member and is destroyed right after this body, while the grid is a child
    // widget that lives until the base destructor deletes it. Unbinding first keeps the grid from
    // holding a pointer to a dead table.
    dbgTV->setTable(nullptr);
    // FormClose releases the instance as well; this covers a screen destroyed without being closed
    // that way.
    Screens::releaseInstance(kSinif, this);
}

void TFOzelSatisEkrani::FormShow()
{
    TFBaseRaporDialog::FormShow();
    Screens::setInstance(kSinif, this);
    const RaporCercevesi& uye = *raporCercevesi(kSinif);
    izgaraDuzenleriniOku();
    // The currency and the period have to be in their widgets before the closing BtnGosterClick,
    // which takes its input from there.
    cb_DokumPB->setCurrentIndex(dokumPbOku(kBolum, 0, int(kDokumPB.size())));
    analizSeciciDoldur(dbgTV, cbGorunen, cbGorunmeyen, uye, kOzelSatisParaSutunlari,
                       {QStringLiteral("dbgTVSecili")});
    donemVarsayilani(donem, uye, TDm::GetSqlDate());
    BtnGosterClick();
}

void TFOzelSatisEkrani::FormClose()
{
    TFBaseRaporDialog::FormClose();
    dokumPbYaz(kBolum, cb_DokumPB->currentIndex());
    Screens::releaseInstance(kSinif, this);
}

void TFOzelSatisEkrani::BtnGosterClick()
{
    // Emptied before the dates are even read, so a failed refresh cannot leave the previous
    // period's rows under the new dates.
    AnaSorgu.clear();
    listeyiDoldur(AnaSorgu, QStringLiteral("Liste Alınamadı!"), [this] {
        const QDate ilk = tarihOku(donem.EdtTarih1, QStringLiteral("Başlangıç tarihi"));
        const QDate son = tarihOku(donem.EdtTarih2, QStringLiteral("Bitiş tarihi"));
        IslemIlerleme ilerleme(QStringLiteral("Satışlar okunuyor..."), this);
        OzelSatisService(*Dm).listele(ilk, son, cb_DokumPB->currentText(), AnaSorgu,
                                      [&](int i, int n) { return ilerleme(i, n); });
        // The query puts kind first, whereas the screen goes by document number and then line, so
        // despatches and returns are mixed. Sira still holds the query's place of each row.
        AnaSorgu.sort({{QStringLiteral("HareketNo")}, {QStringLiteral("SiraNo")}});
    });
}

void TFOzelSatisEkrani::cb_DokumPBPropertiesCloseUp()
{
    // The amounts of each currency are stored in columns of their own, so another currency means a
    // new query and not a conversion of the rows on screen.
    BtnGosterClick();
}

void TFOzelSatisEkrani::dbgTVCellDblClick(int row)
{
    // The row indexes AnaSorgu directly, so one outside the table is ignored.
    if (row < 0 || row >= AnaSorgu.rowCount())
        return;
    // The kind is the literal that sorgu writes into tabloadi: "SV" opens the sale and "SI" the
    // return with that document number. Other values open nothing.
    const QString tur = AnaSorgu.value(row, QStringLiteral("TabloAdi")).toString().trimmed().toUpper();
    const QString no = QString::number(AnaSorgu.value(row, QStringLiteral("HareketNo")).toLongLong());
    RaporHedefi h{};
    if (tur == QLatin1String("SV"))
        h = RaporHedefi{230100, "Satış", "TFrmSatis", "Satış", false};
    else if (tur == QLatin1String("SI"))
        h = RaporHedefi{230500, "Satış İadesi", "TFrmSatisIadesi", "Satış İadesi", false};
    else
        return;
    raporHedefiniAc(h, no);
}

void TFOzelSatisEkrani::ModelAnalizEkran1Click()
{
    const int row = dbgTV->currentRow();
    // No current row, or a row without a model code, does nothing.
    if (row < 0)
        return;
    const QString model = AnaSorgu.value(row, QStringLiteral("ModelKod")).toString().trimmed();
    if (model.isEmpty())
        return;
    modelAnaliziAc(model, this);
}

void TFOzelSatisEkrani::BtnYazdirClick()
{
    gridYazdir(*dbgTV, windowTitle(), this);
}

void TFOzelSatisEkrani::BtnExcelClick()
{
    // The money right is asked at each export, and the book is complete before the progress window
    // opens, so the progress shown is that of the writing alone.
    const RaporKitabi k = OzelSatisService::kitap(AnaSorgu, Dm->GetYetkiList(kParaHakki));
    IslemIlerleme ilerleme(QStringLiteral("Excel dosyası yazılıyor..."), this);
    const QString yol = raporKitabiYaz(k, Dm->VeriYolu + QStringLiteral("OzelSatisEkrani.xlsx"),
                                       [&](int i, int n) { return ilerleme(i, n); });
    if (yol.isEmpty())
        return;   // cancelled: the old file stays
    TFOnizleme::dosyaAcici()(yol);
}

void TFOzelSatisEkrani::FaturaTaslak1Click()
{
    faturaTaslagi(true);
}

void TFOzelSatisEkrani::FaturaTaslakTm1Click()
{
    faturaTaslagi(false);
}

void TFOzelSatisEkrani::faturaTaslagi(bool isaretliler)
{
    // the grid by document and line number, as the draft takes the ticked rows
    AnaSorgu.sort({{QStringLiteral("HareketNo")}, {QStringLiteral("SiraNo")}});
    const int sira = AnaSorgu.fieldIndex(QStringLiteral("Sira"));
    QList<int> sorguSirasi(AnaSorgu.rowCount());
    for (int r = 0; r < AnaSorgu.rowCount(); ++r)
        sorguSirasi[AnaSorgu.value(r, sira).toInt()] = r;
    QList<int> satirlar;
    if (!isaretliler) {
        // All rows go in the query's order, returns first, and not in the order just sorted for
        // the grid.
        satirlar = sorguSirasi;
    } else {
        // each ticked row stands for the first row of the query with its kind, document and line
        const auto anahtar = [this](int r) {
            return AnaSorgu.value(r, QStringLiteral("TabloAdi")).toString().trimmed() + u'#' +
                   QString::number(AnaSorgu.value(r, QStringLiteral("HareketNo")).toLongLong()) + u'#' +
                   QString::number(AnaSorgu.value(r, QStringLiteral("SiraNo")).toLongLong());
        };
        QHash<QString, int> ilk;
        // Walking in query order and keeping the first hit makes the earliest row win. If table
        // rows 4 and 7 share a key and 4 comes first in the query, a tick on 7 yields 4, and ticks
        // on both yield 4 twice.
        for (int r : sorguSirasi)
            if (!ilk.contains(anahtar(r)))
                ilk.insert(anahtar(r), r);
        const int secili = AnaSorgu.fieldIndex(QStringLiteral("Secili"));
        // Ticked rows are taken from displayedRows and in its order, so the grid, not the query,
        // decides the sequence here.
        for (int r : dbgTV->displayedRows())
            if (AnaSorgu.value(r, secili).toBool())
                satirlar << ilk.value(anahtar(r), r);
    }
    FaturaTaslakService servis(*Dm, SatisFiyatTercihi::kullanicinin());
    IslemIlerleme ilerleme(QStringLiteral("Fatura taslağı yazılıyor..."), this);
    const report::XlsxKitap k =
        servis.kitap(AnaSorgu, satirlar, Dm->GetYetkiList(kParaHakki), [&](int i, int n) { return ilerleme(i, n); });
    const QString yol = report::xlsxPath(Dm->VeriYolu + QStringLiteral("FaturaTaslak.xlsx"));
    kitabiYerineYaz(k, yol);
    TFOnizleme::dosyaAcici()(yol);
}

} // namespace talvo
