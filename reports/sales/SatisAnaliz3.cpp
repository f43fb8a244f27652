/*
 * Builds one record per model from stock movements: receipts, sales, turnover and stock, beside
 * the open work at a station and the days since first production and last sale. listele first
 * reads the dates and stations into hashes keyed by model, then runs five aggregates as one union
 * and spreads their rows over the number columns by part number. The form runs it from the show
 * button with the ticked kinds, where no tick means all kinds. The workbook is made from the
 * table, the printout from the grid.
 */
#include "reports/sales/SatisAnaliz3.h"

#include "core/Bicimler.h"
#include "core/Dm.h"
#include "platform/CheckCombo.h"
#include "platform/Database.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "products/UrunResmi.h"
#include "reports/RaporCercevesi.h"
#include "reports/RaporIzgarasi.h"
#include "reports/sales/AnalizSecici.h"
#include "shell/GridYazdir.h"
#include "shell/IslemIlerleme.h"
#include "shell/Onizleme.h"
#include "shell/RaporKitabi.h"
#include "shell/Screens.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>
#include <cmath>

namespace talvo {

namespace {

const QString kSinif = QStringLiteral("TFSatisAnaliz3");
const QString kBolum = QStringLiteral("SatisAnaliz3");
const QStringList kMetinler{"ModelKod", "Unvan", "Ok1", "Ok2", "Ok3", "Ok4", "Ok5"};
// listele writes to these by offset from Son15Giren and kitap totals them by position, so the
// order is fixed. Son15Giren holds the receipts since 21 days ago.
const QStringList kSayilar{"Son15Giren", "GecenHaftaSatisAdet", "GecenHafta", "StokAdet", "GecenHaftaCiro"};

} // namespace

QList<QDate> SatisAnaliz3Service::tarihler(const QDate& bugun)
{
    const int w = bugun.dayOfWeek() % 7 + 1;   // Sunday 1 ... Saturday 7
    // The last Saturday before today; on a Saturday w is 7, so it is the one a week earlier.
    const QDate s = bugun.addDays(-w);
    // Three from-to pairs, bound as trh1 to trh6. For Wednesday the 25th w is 4 and s is the 21st:
    // receipts run from the 4th to the 25th, the current sales from the 21st to the 25th, the week
    // before from Sunday the 15th to the 21st.
    return {bugun.addDays(-21), bugun, s, bugun, s.addDays(-6), s};
}

void SatisAnaliz3Service::alanlar(MemTable& mt)
{
    // listele appends its rows by position, so a field added or moved here needs the same change
    // in the row built there. Kategori stays last, as listele takes its presence to mean that the
    // fields are set up.
    mt.clearAll();
    for (const QString& a : kMetinler)
        mt.addField(a);
    for (const QString& a : kSayilar)
        mt.addField(a, QMetaType(QMetaType::Double), bicim::kIkiHane);
    mt.addField(QStringLiteral("UretimYerAdet"));
    mt.addField(QStringLiteral("ReyonOmru"), QMetaType(QMetaType::Double), QStringLiteral("###,##0"));
    mt.addField(QStringLiteral("SatmayanGunSayisi"), QMetaType(QMetaType::Double), QStringLiteral("###,##0"));
    mt.addField(QStringLiteral("UretimAdet"), QMetaType(QMetaType::Double), bicim::kIkiHane);
    for (const char* a : {"Tema", "Sezon", "Kategori"})
        mt.addField(QLatin1String(a));
}

void SatisAnaliz3Service::listele(const QStringList& cinsler, const QDate& bugun, MemTable& mt)
{
    if (mt.fieldIndex(QStringLiteral("Kategori")) < 0)
        alanlar(mt);
    mt.clear();
    const QList<QDate> t = tarihler(bugun);
    QVariantMap p;
    for (int i = 0; i < 6; ++i)
        p.insert(QStringLiteral("trh%1").arg(i + 1), t[i]);
    const QString alanlar = QStringLiteral("se.modelkod, mk.unvan, mk.ok1, mk.ok2, mk.ok3, mk.ok4, mk.ok5, mk.tema, "
                                           "mk.sezon, mk.kategori");
    // the five parts, the kinds bound on each
    const struct {
        // toplam is the aggregate and kosul the filter of a part; the position plus 1 becomes its
        // tip. The last part takes all movements, in minus out, for the stock; its 1 = 1 keeps the
        // where clause valid when the kinds follow with "and".
        const char *toplam, *kosul;
    } parcalar[] = {
        {"sum(se.girenmiktar)", "se.tabloadi in ('UMG', 'MG') and se.tarih between :trh1 and :trh2"},
        {"sum(se.cikanmiktar)", "se.tabloadi = 'SV' and se.tarih between :trh3 and :trh4"},
        {"sum(se.cikantutarytl)", "se.tabloadi = 'SV' and se.tarih between :trh3 and :trh4"},
        {"sum(se.cikanmiktar)", "se.tabloadi = 'SV' and se.tarih between :trh5 and :trh6"},
        {"sum(se.girenmiktar - se.cikanmiktar)", "1 = 1"},
    };
    QStringList sorgular;
    for (int i = 0; i < 5; ++i) {
        QString cins;
        // Without kinds the part stays unfiltered. Otherwise each part gets parameter names of its
        // own: two kinds in the second part give "and mk.cinskod in (:c1_0, :c1_1)", so the codes
        // are bound and never become SQL text.
        if (!cinsler.isEmpty()) {
            QStringList adlar;
            for (qsizetype j = 0; j < cinsler.size(); ++j) {
                const QString ad = QStringLiteral("c%1_%2").arg(i).arg(j);
                adlar << u':' + ad;
                p.insert(ad, cinsler[j]);
            }
            cins = QStringLiteral(" and mk.cinskod in (%1)").arg(adlar.join(QStringLiteral(", ")));
        }
        // The first arg call fills %1 with the number, the second fills %2 to %5 in one pass. %2
        // stands twice because the selected model columns must also be the grouped ones.
        sorgular << QStringLiteral("select %1 as tip, %2, %3 as adet from sss_kr_modelkart mk join sss_v_stokekstre se "
                                   "on mk.modelkod = se.modelkod where %4%5 group by %2")
                        .arg(i + 1)
                        .arg(alanlar, QLatin1String(parcalar[i].toplam), QLatin1String(parcalar[i].kosul), cins);
    }
    DbConnection& db = m_dm.DbBaglanti;
    db.startTransaction();
    // One transaction spans the three reads; with nothing to commit, the guard rolls it back on
    // every way out, exceptions included.
    const auto bitir = qScopeGuard([&db] { db.rollback(); });

    // shelf life, days without a sale and the open work of every model, once each
    QHash<QString, QDate> ilkUretim, sonSatis;
    // Station number and open quantity of a model. insert replaces an earlier entry, so the group
    // that sorts last by fasoncukod and istasyonno stays, with its own quantity and not the
    // model's sum: 10 open at one station and then 4 at the next leave the 4.
    QHash<QString, std::pair<QString, double>> yer;
    {
        SqlQuery q = db.query(QStringLiteral("select se2.modelkod, min(case when se2.tabloadi = 'UMG' then se2.tarih end), "
                                             "max(case when se2.tabloadi = 'SV' then se2.tarih end) from "
                                             "sss_v_stokekstre se2 where se2.tabloadi in ('UMG', 'SV') group by "
                                             "se2.modelkod"));
        q.exec();
        while (q.next()) {
            // The codes are trimmed here, for the stations and in the main loop alike; otherwise
            // padded codes would miss their entries in the hashes.
            const QString m = q.value(0).toString().trimmed();
            // The case expressions give null for a model without production or without sales; it
            // then has no entry and its day count falls back to 0.
            if (!q.value(1).isNull())
                ilkUretim.insert(m, q.value(1).toDate());
            if (!q.value(2).isNull())
                sonSatis.insert(m, q.value(2).toDate());
        }
        // the last of the grouped rows of a model, as the location shows one station
        SqlQuery y = db.query(QStringLiteral(
            "select d.modelkod, b.istasyonno, sum(d.miktar - (d.bmiktar + d.firemiktar)) from tek_hr_detistasyonhareket "
            "d join tek_hr_basistasyonhareket b on b.hareketno = d.hareketno where coalesce(b.silindi, 0) = 0 and "
            "((d.miktar - (d.bmiktar + d.firemiktar)) <= -1 or (d.miktar - (d.bmiktar + d.firemiktar)) >= 1) group by "
            "d.modelkod, b.fasoncukod, b.istasyonno order by d.modelkod, b.fasoncukod, b.istasyonno"));
        y.exec();
        while (y.next())
            yer.insert(y.value(0).toString().trimmed(), {y.value(1).toString().trimmed(), y.value(2).toDouble()});
    }

    SqlQuery q = db.query(sorgular.join(QStringLiteral(" union all ")));
    q.bindAll(p).exec();
    // Model code to row number in mt. The union has no order and a model may be absent from some
    // parts, so whichever part names it first creates the row and the others find it here.
    QHash<QString, int> satirlar;
    const int ilkSayi = mt.fieldIndex(QStringLiteral("Son15Giren"));
    mt.beginUpdate();
    while (q.next()) {
        const QString model = q.value(1).toString().trimmed();
        auto it = satirlar.constFind(model);
        if (it == satirlar.cend()) {
            QVariantList v;
            // Column 0 is the part number, 1 to 7 are the fields of kMetinler, 8 to 10 Tema, Sezon
            // and Kategori, 11 the amount.
            for (int c = 1; c <= 7; ++c)
                v << q.value(c).toString().trimmed();
            // Placeholders for the five amounts; a part that has no row for the model leaves its
            // 0.
            v << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
            const auto y = yer.constFind(model);
            v << (y == yer.cend() ? QString() : y->first + QStringLiteral(" - ") + fmt::formatFloat(bicim::kIkiHane, y->second));
            // Days from the first 'UMG' movement to today, and below from the last sale. A 0
            // stands both for today and for no such date.
            v << (ilkUretim.contains(model) ? double(ilkUretim[model].daysTo(bugun)) : 0.0);
            v << (sonSatis.contains(model) ? double(sonSatis[model].daysTo(bugun)) : 0.0);
            v << (y == yer.cend() ? 0.0 : y->second);
            for (int c = 8; c <= 10; ++c)
                v << q.value(c).toString().trimmed();
            it = satirlar.insert(model, mt.appendRow(v));
        }
        const int tip = q.value(0).toInt();
        double adet = q.value(11).toDouble();
        if (tip == 3 || tip == 4)
            adet = std::round(adet);   // whole numbers, halves away from zero
        // The parts do not come in field order: 1 goes to Son15Giren, 2 to GecenHaftaSatisAdet, 3
        // to GecenHaftaCiro, 4 to GecenHafta and 5 to StokAdet. So the turnover of part 3 lands at
        // offset 4, and GecenHafta alone holds the full week up to Saturday.
        if (tip >= 1 && tip <= 5)
            mt.setValue(*it, ilkSayi + (tip == 1 ? 0 : tip == 2 ? 1 : tip == 3 ? 4 : tip == 4 ? 2 : 3), adet);
    }
    mt.endUpdate();
}

RaporKitabi SatisAnaliz3Service::kitap(const MemTable& mt)
{
    using T = RaporKitabi::Tur;
    RaporKitabi k;
    k.baslik = QStringLiteral("SATIS ANALIZ 3");
    const QString ondalik = QStringLiteral("#,##0.00");
    for (const char* b : {"Modelkod", "Unvan", "Ok1", "Ok2", "Ok3", "Ok4", "Ok5"})
        k.sutunlar << RaporKitabi::Sutun{QLatin1String(b), T::Metin, {}};
    for (const char* b : {"Son 21 Gün Giren", "Satış Adet", "Geçen Hafta Adet", "Stok Adet", "Ciro"})
        k.sutunlar << RaporKitabi::Sutun{QString::fromUtf8(b), T::Sayi, ondalik};
    // "Yer" is text on the rows and the open quantity's sum on the closing row
    k.sutunlar << RaporKitabi::Sutun{QStringLiteral("Yer"), T::Sayi, ondalik};
    k.sutunlar << RaporKitabi::Sutun{QStringLiteral("Reyon"), T::Sayi, ondalik};
    k.sutunlar << RaporKitabi::Sutun{QStringLiteral("Satmayan Gün"), T::Sayi, ondalik};
    // Five sums in the order of kSayilar, then the open quantity as the sixth.
    QList<double> toplam(6, 0.0);
    const auto sayi = [&mt](int r, const QString& a) {
        const QVariant v = mt.value(r, a);
        return v.isNull() ? 0.0 : v.toDouble();
    };
    for (int r = 0; r < mt.rowCount(); ++r) {
        QVariantList v;
        for (const QString& a : kMetinler)
            v << mt.value(r, a).toString();
        for (qsizetype i = 0; i < kSayilar.size(); ++i) {
            v << sayi(r, kSayilar[i]);
            toplam[i] += sayi(r, kSayilar[i]);
        }
        v << mt.value(r, QStringLiteral("UretimYerAdet")).toString() << sayi(r, QStringLiteral("ReyonOmru"))
          << sayi(r, QStringLiteral("SatmayanGunSayisi"));
        toplam[5] += sayi(r, QStringLiteral("UretimAdet"));
        k.satirlar << v;
    }
    // Seven empty cells stand under the text columns, so the six sums fall on columns 7 to 12, the
    // last being "Yer". The two day columns after it get no total.
    QVariantList kapanis(7);
    for (double d : toplam)
        kapanis << d;
    k.hazirToplamlar << kapanis;
    return k;
}

// ---- the screen -----------------------------------------------------------------------------

TFSatisAnaliz3::TFSatisAnaliz3(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FSatisAnaliz3"));
    setWindowTitle(QStringLiteral("Satış Analiz 3"));
    Tag = 230770;
    resize(1200, 640);
    auto* lay = new QVBoxLayout(cxGroupBox1);
    auto* ust = new QHBoxLayout;
    cbCins = cinsKutusu(cxGroupBox1, ust);
    ust->addWidget(new QLabel(QStringLiteral("Tarih"), cxGroupBox1));
    for (auto [alan, ad] : {std::pair{&EdtTarih1, "EdtTarih1"}, {&EdtTarih2, "EdtTarih2"}}) {
        auto* e = new QLineEdit(cxGroupBox1);
        e->setObjectName(QLatin1String(ad));
        e->setInputMask(QStringLiteral("99.99.9999;_"));
        ust->addWidget(e);
        *alan = e;
    }
    BtnGoster = analizDugmesi(cxGroupBox1, ust, "BtnGoster");
    BtnExcel = analizDugmesi(cxGroupBox1, ust, "BtnExcel", QStringLiteral("Excel"));
    BtnYazdir = analizDugmesi(cxGroupBox1, ust, "BtnYazdir", QStringLiteral("Yazdır"));
    lay->addLayout(ust);
    lay->addLayout(analizSeciciSatiri(cxGroupBox1, cbGorunen, cbGorunmeyen, cxButton1, cxButton2));

    SatisAnaliz3Service::alanlar(mt);
    dbgTV = raporIzgarasi(cxGroupBox1, &mt);
    // UretimAdet is not among the columns; it only feeds the footer of "Yer", whose own field is
    // text and cannot be summed.
    raporKolonlari(dbgTV,
                   {
                       {"ModelKod", "Model", false},
                       {"Unvan", "Unvan", false},
                       {"Ok1", "Ok1", false},
                       {"Ok2", "Ok2", false},
                       {"Ok3", "Ok3", false},
                       {"Ok4", "Ok4", false},
                       {"Ok5", "Ok5", false},
                       {"Son15Giren", "Son 21 Gün Giren Adet", true},
                       {"GecenHaftaSatisAdet", "Satış Adet", true},
                       {"GecenHafta", "Geçen Hafta", true},
                       {"StokAdet", "Stok", true},
                       {"GecenHaftaCiro", " Ciro", true},
                       {"UretimYerAdet", "Yer", true},
                       {"ReyonOmru", "Reyon Ömrü", false},
                       {"SatmayanGunSayisi", "Satmayan Gün Sayısı", false},
                       {"Tema", "Tema", false},
                       {"Sezon", "Sezon", false},
                       {"Kategori", "Kategori", false},
                   },
                   80, bicim::kIkiHane);
    // the open quantity's sum under the location
    dbgTV->columnByName(QStringLiteral("dbgTVUretimYerAdet"))->setFooterField(QStringLiteral("UretimAdet"));
    dbgTV->view()->header()->setMinimumHeight(40);
    lay->addWidget(dbgTV, 1);
    pmResim = new QMenu(this);
    pmResim->setObjectName(QStringLiteral("pmResim"));
    ResmiGster1 = pmResim->addAction(QStringLiteral("Ürün Resmi"));
    ResmiGster1->setObjectName(QStringLiteral("ResmiGster1"));

    connectGuarded(BtnGoster, &QPushButton::clicked, this, [this] { BtnGosterClick(); });
    connectGuarded(BtnExcel, &QPushButton::clicked, this, [this] { BtnExcelClick(); });
    connectGuarded(BtnYazdir, &QPushButton::clicked, this, [this] { BtnYazdirClick(); });
    connectGuarded(ResmiGster1, &QAction::triggered, this, [this] { ResmiGster1Click(); });
    connectGuarded(dbgTV, &GridView::rowDoubleClicked, this, [this] { pmResim->popup(QCursor::pos()); });
    // kSinif must be a key raporCercevesi knows, since its result is dereferenced here and in
    // FormShow.
    analizSeciciBagla(this, dbgTV, cbGorunen, cbGorunmeyen, cxButton1, cxButton2, *raporCercevesi(kSinif));
    izgaraDuzeni(dbgTV, kBolum);
}

TFSatisAnaliz3::~TFSatisAnaliz3()
{
    // mt is destroyed before the base class deletes the grid, so the grid must drop its pointer
    // first.
    dbgTV->setTable(nullptr);
    Screens::releaseInstance(kSinif, this);
}

void TFSatisAnaliz3::FormShow()
{
    TFBaseForm::FormShow();
    Screens::setInstance(kSinif, this);
    izgaraDuzenleriniOku();
    // Showing the form only fills the choices; the queries wait for the show button.
    cinsKutusunuDoldur(cbCins);
    analizSeciciDoldur(dbgTV, cbGorunen, cbGorunmeyen, *raporCercevesi(kSinif));
    EdtTarih1->setText(fmt::dateToStr(TDm::GetSqlDate()));
    EdtTarih2->setText(fmt::dateToStr(TDm::GetSqlDate()));
}

void TFSatisAnaliz3::FormClose()
{
    TFBaseForm::FormClose();
    Screens::releaseInstance(kSinif, this);
}

void TFSatisAnaliz3::BtnGosterClick()
{
    mt.clear();
    SatisAnaliz3Service(*Dm).listele(cbCins->checkedCodes(), TDm::GetSqlDate(), mt);
}

void TFSatisAnaliz3::BtnExcelClick()
{
    // The workbook has the fixed columns of kitap, whatever the grid shows.
    TFOnizleme::dosyaAcici()(
        raporKitabiYaz(SatisAnaliz3Service::kitap(mt), Dm->VeriYolu + QStringLiteral("SatisAnaliz3.xlsx")));
}

void TFSatisAnaliz3::BtnYazdirClick()
{
    gridYazdir(*dbgTV, windowTitle(), this);
}

void TFSatisAnaliz3::ResmiGster1Click()
{
    const int r = dbgTV->currentRow();
    // Without a current row or a model code nothing opens, which covers a double click on an empty
    // grid.
    const QString model = r < 0 ? QString() : mt.value(r, QStringLiteral("ModelKod")).toString().trimmed();
    if (!model.isEmpty())
        TFUrunResmi::goster(model, this);
}

} // namespace talvo
