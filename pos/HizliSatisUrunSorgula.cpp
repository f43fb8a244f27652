/*
 * Looks up a barcode and shows its card, prices, stock balances and notes in one dialog. The
 * service class runs the queries and fills in-memory tables; the dialog binds its grids to those
 * tables once and refills them in place. Enter, a full-length scan, the stock picker and a barcode
 * set before showing all lead to EdtBarkodExit, which does the lookup and updates the whole
 * screen. The warehouse and currency rates are copied from the receipt when the dialog is built.
 */
#include "pos/HizliSatisUrunSorgula.h"

#include "core/Dm.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "pos/HizliSatisArayuz.h"
#include "pos/HizliSatisFisi.h"
#include "pos/HizliSatisService.h"
#include "pos/UrunSatirlari.h"
#include "shell/BaseForm.h"
#include "shell/MenuServicePrefs.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <tuple>

namespace talvo {

// ---- service ----------------------------------------------------------------------------

namespace {

// The balances `sql` lists for a model (":m") against a warehouse (":d"), counted whole.
void adetleriYukle(TDm& dm, const QString& sql, const QString& modelKod, const QString& depo, MemTable& t)
{
    // Both binds are made for every caller, so `sql` has to use :m and :d and return a column
    // named Adet for the format below.
    SqlQuery q = dm.DbBaglanti.query(sql);
    q.bind(QStringLiteral("m"), modelKod).bind(QStringLiteral("d"), depo).exec();
    t.loadFrom(q);
    t.setDisplayFormat(QStringLiteral("Adet"), QStringLiteral("###,##0"));
}

} // namespace

std::optional<HizliSatisUrunSorgulaService::Urun> HizliSatisUrunSorgulaService::urun(const QString& barkod,
                                                                                   const QString& depo)
{
    // The balance is goods in minus goods out, so 10 received and 3 issued give 7. Grouping by
    // card yields one row per card, of which the first is read.
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "select s.stokkod, s.modelkod, s.nitelikveri1, s.nitelikveri2, sum(e.girenmiktar - e.cikanmiktar) "
        "from sss_v_stokmiktar e join sss_kr_stokkart s on s.stokkod = e.stokkod "
        "where s.barkod = :b and e.depokod = :d group by s.stokkod, s.modelkod, s.nitelikveri1, s.nitelikveri2"));
    q.bind(QStringLiteral("b"), barkod).bind(QStringLiteral("d"), depo).exec();
    if (!q.next())
        return std::nullopt;
    Urun u;
    u.barkod = barkod;
    u.stokKod = q.value(0).toString();
    u.modelKod = q.value(1).toString();
    u.renk = q.value(2).toString();
    u.beden = q.value(3).toString();
    u.adet = q.value(4).toDouble();
    // The model card is read separately, so an item whose model has no card is still found; only
    // its name, notes and picture stay empty.
    SqlQuery m = m_dm.DbBaglanti.query(
        QStringLiteral("select unvan, aciklama, resim from sss_kr_modelkart where modelkod = :m"));
    m.bind(QStringLiteral("m"), u.modelKod).exec();
    if (m.next()) {
        u.modelUnvan = m.value(0).toString();
        u.aciklama = m.value(1).toString();
        u.resim = m.value(2).toString();
    }
    return u;
}

void HizliSatisUrunSorgulaService::fiyatlar(const QString& stokKod, double usd, double eur, double gbp, MemTable& t)
{
    // The fields are declared before the query runs, so a stock code without prices still leaves a
    // table with its columns in place.
    t.clearAll();
    t.addField(QStringLiteral("ListeNo"), QMetaType(QMetaType::Int));
    t.addField(QStringLiteral("Aciklama"));
    for (const char* f : {"FytTL", "FytUsd", "FytEur", "FytGbp"})
        t.addField(QLatin1String(f), QMetaType(QMetaType::Double), QStringLiteral("###,##0.00"));
    // Each part is coalesced on its own, because one null would make the whole sum null: tl1 100
    // with tl2 null gives 100. Rows sharing a list number and name are added up.
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "select listeno, unvan, sum(coalesce(tl1, 0) + coalesce(tl2, 0)) from sss_pr_detfiyatliste where kod = :k "
        "group by listeno, unvan order by listeno"));
    q.bind(QStringLiteral("k"), stokKod).exec();
    // a currency without a rate shows nothing rather than dividing by 0
    const auto bol = [](double tl, double kur) { return kur > 0 ? QVariant(tl / kur) : QVariant(); };
    while (q.next()) {
        // The list price is in TL and each rate is TL per unit of currency: 1500 TL at a USD rate
        // of 30 shows 50 in FytUsd.
        const double tl = q.value(2).toDouble();
        t.appendRow(QVariantMap{{QStringLiteral("ListeNo"), q.value(0).toInt()},
                                {QStringLiteral("Aciklama"), q.value(1).toString()},
                                {QStringLiteral("FytTL"), tl},
                                {QStringLiteral("FytUsd"), bol(tl, usd)},
                                {QStringLiteral("FytEur"), bol(tl, eur)},
                                {QStringLiteral("FytGbp"), bol(tl, gbp)}});
    }
}

void HizliSatisUrunSorgulaService::renkler(const QString& modelKod, const QString& depo, MemTable& t)
{
    // Cards without a barcode are left out because a double-click on a row hands its barcode to
    // the till. Barcode is also part of the grouping, so two barcodes of the same colour and size
    // stay two rows.
    adetleriYukle(m_dm, QStringLiteral(
        "select s.nitelikveri1 as Renk, s.nitelikveri2 as Beden, sum(e.girenmiktar - e.cikanmiktar) as Adet, "
        "s.barkod as Barkod "
        "from sss_v_stokmiktar e join sss_kr_stokkart s on s.stokkod = e.stokkod "
        "where s.modelkod = :m and e.depokod = :d and coalesce(s.barkod, '') <> '' "
        "group by s.nitelikveri1, s.nitelikveri2, s.barkod order by 1, 2"),
        modelKod, depo, t);
}

void HizliSatisUrunSorgulaService::depolar(const QString& modelKod, const QString& depo, MemTable& t)
{
    // Barcode is neither selected nor filtered here, so cards without one count too, and several
    // cards of one colour and size in a warehouse merge into a single balance.
    adetleriYukle(m_dm, QStringLiteral(
        "select e.depokod as Magaza, s.nitelikveri1 as Renk, s.nitelikveri2 as Beden, "
        "sum(e.girenmiktar - e.cikanmiktar) as Adet "
        "from sss_v_stokmiktar e join sss_kr_stokkart s on s.stokkod = e.stokkod "
        "where s.modelkod = :m and e.depokod <> :d group by e.depokod, s.nitelikveri1, s.nitelikveri2 order by 1, 2, 3"),
        modelKod, depo, t);
}

// ---- dialog -------------------------------------------------------------------------------

TFHizliSatisUrunSorgula::TFHizliSatisUrunSorgula(HizliSatisArayuz* hedef, QWidget* parent)
    : HizliSatisPenceresi(hedef, Hazirlik::IlkGosterimde, parent), m_servis(*Dm)
{
    setObjectName(QStringLiteral("FHizliSatisUrunSorgula"));
    setWindowTitle(QStringLiteral("Ürün Sorgula"));
    // Without an opener the warehouse stays empty and the rates stay 0, which leaves the foreign
    // currency prices blank unless the public members are set afterwards.
    if (hedef) {
        Tip = hedef->tur();
        const HizliSatisFisi& f = hedef->fis();
        DepoKod = f.DepoKod;
        IslemKurUsd = f.IslemKurUsd;
        IslemKurEur = f.IslemKurEur;
        IslemKurGbp = f.IslemKurGbp;
    }
    auto* kok = new QHBoxLayout(this);
    auto* sol = new QVBoxLayout;
    // The loop takes the addresses of the button members so that it can fill them in. Auto default
    // is turned off because Enter ends a barcode here and must not press a button as well.
    for (auto [dugme, ad, yazi] : {std::tuple{&BtnFiyat, "BtnFiyat", "Fiyat"}, std::tuple{&BtnRenk, "BtnRenk", "Renkler"},
                                   std::tuple{&BtnDepo, "BtnDepo", "Depo"}, std::tuple{&BtnNot, "BtnNot", "Notlar"}}) {
        *dugme = new QPushButton(QLatin1String(yazi), this);
        (*dugme)->setObjectName(QLatin1String(ad));
        (*dugme)->setAutoDefault(false);
        sol->addWidget(*dugme);
    }
    sol->addStretch(1);
    kok->addLayout(sol);

    auto* sag = new QVBoxLayout;
    // The header has to be built before the connections at the end of the constructor, which use
    // its barcode edit and query button.
    sag->addLayout(UrunBasligi::kur(this, true));

    // Running the three loads with empty keys gives the tables their fields before the grids and
    // columns are bound to them.
    m_servis.fiyatlar(QString(), 0, 0, 0, mtFiyat);
    m_servis.renkler(QString(), QString(), mtRenkler);
    m_servis.depolar(QString(), QString(), mtDepo);
    Sayfalar = new QTabWidget(this);
    Sayfalar->setObjectName(QStringLiteral("Sayfalar"));
    dbgFiyat = new GridView(Sayfalar, QStringLiteral("dbgFiyat"));
    dbgFiyat->setTable(&mtFiyat);
    dbgFiyat->addColumn(QStringLiteral("dbgFiyatListeNo"), QStringLiteral("ListeNo"), QStringLiteral("ListeNo"), 60);
    dbgFiyat->addColumn(QStringLiteral("dbgFiyatAciklama"), QStringLiteral("Aciklama"), QStringLiteral("Aciklama"), 160);
    for (const auto& [alan, baslik] : {std::pair{"FytTL", "TL"}, {"FytUsd", "USD"}, {"FytEur", "EUR"}, {"FytGbp", "GBP"}})
        dbgFiyat->addColumn(QStringLiteral("dbgFiyat") + QLatin1String(alan), QLatin1String(alan), QLatin1String(baslik), 80);
    dbgRenkler = new GridView(Sayfalar, QStringLiteral("dbgRenkler"));
    // The table also carries Barkod, which gets no column here but is read by the double-click
    // handler; dropping it from the query would break the hand-over.
    dbgRenkler->setTable(&mtRenkler);
    auto* renk = dbgRenkler->addColumn(QStringLiteral("dbgRenklerRenk"), QStringLiteral("Renk"), QStringLiteral("Renk"), 100);
    dbgRenkler->addColumn(QStringLiteral("dbgRenklerBeden"), QStringLiteral("Beden"), QStringLiteral("Beden"), 80);
    auto* adet = dbgRenkler->addColumn(QStringLiteral("dbgRenklerAdet"), QStringLiteral("Adet"), QStringLiteral("Adet"), 80);
    adet->setFooterSum(true);
    adet->setDisplayFormat(QStringLiteral("###,##0"));
    dbgRenkler->setGroupColumns({renk});
    dbgDepo = new GridView(Sayfalar, QStringLiteral("dbgDepo"));
    dbgDepo->setTable(&mtDepo);
    auto* magaza = dbgDepo->addColumn(QStringLiteral("dbgDepoMagaza"), QStringLiteral("Magaza"), QStringLiteral("Mağaza"), 100);
    auto* drenk = dbgDepo->addColumn(QStringLiteral("dbgDepoRenk"), QStringLiteral("Renk"), QStringLiteral("Renk"), 100);
    dbgDepo->addColumn(QStringLiteral("dbgDepoBeden"), QStringLiteral("Beden"), QStringLiteral("Beden"), 80);
    auto* dadet = dbgDepo->addColumn(QStringLiteral("dbgDepoAdet"), QStringLiteral("Adet"), QStringLiteral("Adet"), 80);
    dadet->setFooterSum(true);
    dadet->setDisplayFormat(QStringLiteral("###,##0"));
    dbgDepo->setGroupColumns({magaza, drenk});
    mmNotlar = new QPlainTextEdit(Sayfalar);
    mmNotlar->setObjectName(QStringLiteral("mmNotlar"));
    mmNotlar->setReadOnly(true);
    Sayfalar->addTab(dbgFiyat, QStringLiteral("Fiyat"));
    Sayfalar->addTab(dbgRenkler, QStringLiteral("Renkler"));
    Sayfalar->addTab(dbgDepo, QStringLiteral("Depo"));
    Sayfalar->addTab(mmNotlar, QStringLiteral("Notlar"));
    sag->addWidget(Sayfalar, 1);
    kok->addLayout(sag, 1);

    // A button's place in this list is the index of the page it opens, so it must match the order
    // of the addTab calls above: BtnFiyat opens 0 and BtnNot opens 3. The capture copies the
    // index, so each button keeps its own.
    int i = 0;
    for (QPushButton* b : {BtnFiyat, BtnRenk, BtnDepo, BtnNot})
        connect(b, &QPushButton::clicked, this, [this, sayfa = i++] { Sayfalar->setCurrentIndex(sayfa); });
    connectGuarded(EdtBarkod, &QLineEdit::returnPressed, this, [this] {
        BarkodNo = EdtBarkod->text().trimmed();
        EdtBarkodExit();
    });
    connectGuarded(EdtBarkod, &QLineEdit::textChanged, this, [this] { EdtBarkodPropertiesChange(); });
    connectGuarded(BtnSorgula, &QPushButton::clicked, this, [this] { BtnSorgulaClick(); });
    connectGuarded(dbgRenkler, &GridView::rowDoubleClicked, this, [this](int row) { dbgRenklerTVCellDblClick(row); });
}

void TFHizliSatisUrunSorgula::FormShow()
{
    // Each showing starts on the price page, and a barcode the opener put in BarkodNo is looked up
    // at once.
    Sayfalar->setCurrentIndex(0);
    if (!BarkodNo.isEmpty())
        EdtBarkodExit();
}

void TFHizliSatisUrunSorgula::EdtBarkodPropertiesChange()
{
    // Starts the lookup without Enter as soon as the text reaches the full length for the
    // configured type: 13 characters for EAN13, 12 for CODE128. With another type only Enter
    // submits the edit. The length is taken untrimmed, so spaces count.
    const QString tip = Dm->glbBarkodTipi.trimmed().toUpper();
    const qsizetype n = EdtBarkod->text().size();
    if ((tip == QLatin1String("EAN13") && n == 13) || (tip == QLatin1String("CODE128") && n == 12)) {
        BarkodNo = EdtBarkod->text();
        EdtBarkodExit();
    }
}

void TFHizliSatisUrunSorgula::EdtBarkodExit()
{
    // BarkodNo takes precedence over the edit, which lets the picker and the opener submit a code
    // without typing it.
    const QString barkod = BarkodNo.isEmpty() ? EdtBarkod->text().trimmed() : BarkodNo;
    {
        // The edit is emptied so the next scan starts fresh. Signals are blocked meanwhile, since
        // clearing would call EdtBarkodPropertiesChange from inside this lookup.
        const QSignalBlocker b(EdtBarkod);
        EdtBarkod->clear();
    }
    if (barkod.isEmpty())
        return;
    const std::optional<HizliSatisUrunSorgulaService::Urun> u = m_servis.urun(barkod, DepoKod);
    // When nothing is found, the header, tables and notes keep showing the previous product.
    if (!u)
        return;
    LblBarkod->setText(u->barkod);
    LblModel->setText(u->modelKod);
    LblUnvan->setText(u->modelUnvan);
    LblRenk->setText(u->renk);
    LblBeden->setText(u->beden);
    LblAdet->setText(fmt::formatFloat(QStringLiteral("###,##0"), u->adet));
    // The code is used up here; left in place, it would win over the edit's text on a later direct
    // call.
    BarkodNo.clear();
    ModelKod = u->modelKod;
    StokKod = u->stokKod;
    Aciklama = u->aciklama;
    QPixmap p;
    const QString klasor = userPrefs().glbResimYolu;
    if (!u->resim.isEmpty() && !klasor.isEmpty())
        p.load(QDir(klasor).filePath(u->resim));
    // A null pixmap covers every way of having no picture: no file name, no picture folder, or a
    // file that could not be loaded.
    if (p.isNull())
        p.load(HizliSatisService(*Dm).bosResim());
    imgResim->setPixmap(p);
    // StokKod keys the prices while ModelKod keys the balances, so the prices are those of the
    // scanned item and the balances span all colours and sizes of its model.
    m_servis.fiyatlar(StokKod, IslemKurUsd, IslemKurEur, IslemKurGbp, mtFiyat);
    m_servis.renkler(ModelKod, DepoKod, mtRenkler);
    m_servis.depolar(ModelKod, DepoKod, mtDepo);
    mmNotlar->setPlainText(Aciklama);
}

void TFHizliSatisUrunSorgula::BtnSorgulaClick()
{
    // When the picker returns no barcode, the current product stays as it is.
    if (const std::optional<QString> barkod = depodanBarkodSec(this, DepoKod)) {
        BarkodNo = *barkod;
        EdtBarkodExit();
    }
}

void TFHizliSatisUrunSorgula::dbgRenklerTVCellDblClick(int row)
{
    // The row is used directly as an index into mtRenkler, so one outside the table is ignored and
    // the dialog stays open.
    if (row < 0 || row >= mtRenkler.rowCount())
        return;
    if (m_hedef)
        m_hedef->barkodSecildi(mtRenkler.value(row, QStringLiteral("Barkod")).toString());
    // The barcode is handed over before the dialog closes; without an opener the double-click just
    // closes it.
    accept();
}

void TFHizliSatisUrunSorgula::gosterildi()
{
    FormShow();
}

} // namespace talvo
