/*
 * Sets sales against the money collected, per warehouse and document currency, in a grid and a bar
 * chart. listele reads net quantity, turnover and returns of the TL, USD and EUR documents in
 * three grouped queries, then has tahsilat sum cash, card, cheque and transfer collections for
 * each row through the accounts magazaHesaplari ties to its warehouse. The click handler fills a
 * SatisAnalizFiltresi from visible and hidden inputs, runs the service into mt and draws the chart
 * from that same table. FormShow sets the inputs first and then runs the analysis, so the screen
 * opens with figures.
 */
#include "reports/sales/SatisAnaliz.h"

#include "core/Bicimler.h"
#include "core/Dm.h"
#include "core/RaporKosulu.h"
#include "core/SqlText.h"
#include "platform/CheckCombo.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "reports/CubukGrafik.h"
#include "reports/FinansRaporTaban.h"
#include "reports/FinansRaporu.h"
#include "reports/GunSonuSatis.h"
#include "reports/GunSonuService.h"
#include "reports/sales/AnalizSecici.h"
#include "shell/IslemIlerleme.h"
#include "shell/Screens.h"

#include <QBarSeries>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTreeView>
#include <QVBoxLayout>

namespace talvo {

namespace {

const QString kSinif = QStringLiteral("TFSatisAnaliz");
const QString kBolum = QStringLiteral("SatisAnaliz");

// A ";" list of a store card, its codes in order, blanks left out.
QStringList kodlar(const QString& liste)
{
    // An empty text splits into a single empty part, which the check below removes, so a card
    // without codes gives an empty list. " A; B;;A" gives A and B.
    QStringList l;
    for (const QString& p : liste.split(u';')) {
        const QString k = p.trimmed();
        if (!k.isEmpty() && !l.contains(k))
            l << k;
    }
    return l;
}

// Joins the accounts of stores that share a first warehouse; a code they have in common goes in
// once and keeps its first place.
void ekle(QStringList& hedef, const QStringList& kaynak)
{
    for (const QString& k : kaynak)
        if (!hedef.contains(k))
            hedef << k;
}

} // namespace

QString SatisAnalizService::sutunEki(const QString& dokumPB)
{
    // a fixed list: nothing else can name a column
    if (dokumPB == QLatin1String("USD") || dokumPB == QLatin1String("EUR") || dokumPB == QLatin1String("GBP"))
        return dokumPB;
    return QStringLiteral("YTL");
}

// The ten fields stand in the order in which listele hands its values to insertRow. Tahsilat comes
// last, and listele takes its presence as the sign that the table is laid out.
void SatisAnalizService::alanlar(MemTable& mt)
{
    mt.clearAll();
    mt.addField(QStringLiteral("DepoKod"));
    mt.addField(QStringLiteral("Miktar"), QMetaType(QMetaType::Double), QStringLiteral("###,##0"));
    for (const char* a : {"Ciro", "Iade", "NetCiro", "Nakit", "KK", "Cek", "Havale", "Tahsilat"})
        mt.addField(QLatin1String(a), QMetaType(QMetaType::Double), bicim::kIkiHane);
}

// Maps the first warehouse code of a store to the store's accounts. A card with "D1;D2" is filed
// under D1 alone, so the same accounts are not summed again on the rows of D2; those get
// collections just when another store lists D2 first.
QHash<QString, SatisAnalizService::Hesaplar> SatisAnalizService::magazaHesaplari() const
{
    QHash<QString, Hesaplar> m;
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select depokod, kasa, kredikarti, cek, banka from sss_kr_magaza order by magazakod"));
    q.exec();
    while (q.next()) {
        const QStringList depolar = kodlar(q.value(0).toString());
        if (depolar.isEmpty())
            continue;
        Hesaplar& h = m[depolar.first()];
        ekle(h.kasa, kodlar(q.value(1).toString()));
        ekle(h.kk, kodlar(q.value(2).toString()));
        ekle(h.cek, kodlar(q.value(3).toString()));
        ekle(h.banka, kodlar(q.value(4).toString()));
    }
    return m;
}

// Runs the same sum for four kinds of collection, with the differences held in a table: the joined
// tables, the fixed condition, the account column, the accounts, the user's filter, the amount and
// the field to fill. Another kind needs a line in turler and a member in Tahsilat, not another
// query.
SatisAnalizService::Tahsilat SatisAnalizService::tahsilat(const Hesaplar& h, const QString& pb,
                                                          const SatisAnalizFiltresi& f) const
{
    // hesaplar and filtre are references into h and f, so no lists are copied and the table must
    // not outlive this call. alan is a pointer to member, which lets the loop write its result
    // into a different field of t each time.
    const struct {
        const char* from;
        const char* taban;
        const char* hesap;
        const QStringList& hesaplar;
        bool filtreVar;
        const QString& filtre;
        const char* tutar;
        double Tahsilat::*alan;
    } turler[] = {
        // cash, cheques and transfers count while live; a deleted card collection loses its rows
        {"om_hr_baskasatahsil bs join om_hr_detkasatahsil ds on ds.hareketno = bs.hareketno",
         "bs.silindi = 0 and bs.drm in ('1', '2')", "bs.kasano", h.kasa, f.kasaVar, f.kasa, "round(ds.tutar, 2)",
         &Tahsilat::nakit},
        {"om_hr_baskkodeme bs join om_hr_detkkodeme ds on ds.islemno = bs.islemno", "", "bs.kkportfoyno", h.kk, f.kkVar,
         f.kk, "ds.tutar", &Tahsilat::kk},
        {"om_hr_bascek bs join om_hr_detcekgiris ds on ds.bordrono = bs.bordrono",
         "bs.cektip = 0 and coalesce(bs.silindi, 0) = 0 and bs.drm in ('1', '2')", "bs.gittigikartno", h.cek, f.cekVar,
         f.cek, "round(ds.tutar, 2)", &Tahsilat::cek},
        {"om_hr_bashavaletahsil bs join om_hr_dethavaletahsil ds on ds.hareketno = bs.hareketno",
         "bs.silindi = 0 and bs.drm in ('1', '2')", "bs.bankano", h.banka, f.bankaVar, f.banka, "ds.tutar",
         &Tahsilat::havale},
    };
    Tahsilat t;
    for (const auto& tur : turler) {
        if (tur.hesaplar.isEmpty())
            continue;   // the stores have no account of the kind
        // only documents in the row's currency: their conversion factor is 1, so the cash and
        // cheque lines are just rounded
        RaporKosulu k(QLatin1String(tur.taban));
        k.ekle(QStringLiteral("bs.parabirimi = %1"), pb);
        // Limits the sum to the accounts of the stores behind this warehouse. The user's own
        // account pick comes on top of it, so picking K9 when the stores have K1 and K2 gives 0,
        // not the takings of K9.
        k.listede(QLatin1String(tur.hesap), tur.hesaplar);
        if (f.tarihVar)
            k.tarihAraligi(QStringLiteral("bs.tarih"), f.ilk, f.son);
        if (tur.filtreVar)
            k.secimBagli(QLatin1String(tur.hesap), tur.filtre);
        // coalesce turns a sum over no rows into 0 instead of null, so the four figures can be
        // added up without a check.
        t.*tur.alan = m_dm.DbBaglanti
                          .scalar(QStringLiteral("select coalesce(sum(%1), 0) from %2")
                                          .arg(QLatin1String(tur.tutar), QLatin1String(tur.from)) +
                                      k.where(),
                                  k.params())
                          .toDouble();
    }
    return t;
}

// Works in two passes: the currency queries first collect their rows in okunan, then each row gets
// its collections, so the row count is known at the first progress report. A false answer from
// devam ends the run without an exception and leaves the rows done so far in mt.
void SatisAnalizService::listele(const SatisAnalizFiltresi& f, MemTable& mt, KurEksigi& eksik,
                                 const std::function<bool(int, int)>& devam) const
{
    if (mt.fieldIndex(QStringLiteral("Tahsilat")) < 0)
        alanlar(mt);
    mt.clear();
    DbConnection& db = m_dm.DbBaglanti;
    db.startTransaction();
    const auto bitir = qScopeGuard([&db] { db.rollback(); });
    const QHash<QString, Hesaplar> hesaplar = magazaHesaplari();

    // ciro and iade are QVariant so that an invalid value can stand for an unknown amount, which a
    // double could not tell from 0.
    struct Okunan {
        QString depo, pb, etiket;
        double miktar;
        QVariant ciro, iade;
    };
    QList<Okunan> okunan;
    // The TL documents are read from the columns of the chosen currency, the USD and EUR documents
    // from their own. With dokumPB "USD" the TL group sums cikantutarUSD, while the EUR group
    // still sums cikantutarEUR.
    const struct {
        const char* pb;
        QString ek;
        const char* etiket;
    } gruplar[] = {{"TL", sutunEki(f.dokumPB), " (TL) "}, {"USD", QStringLiteral("USD"), " (USD) "},
                   {"EUR", QStringLiteral("EUR"), " (EUR) "}};
    for (const auto& g : gruplar) {
        RaporKosulu k(QStringLiteral("v.tabloadi in ('SV', 'SI')"));
        k.ekle(QStringLiteral("v.parabirimi = %1"), QLatin1String(g.pb));
        if (f.tarihVar)
            k.tarihAraligi(QStringLiteral("v.tarih"), f.ilk, f.son);
        if (f.depoVar)
            k.secimBagli(QStringLiteral("v.depokod"), f.depo);
        const QString cik = sqlIdentifier(QStringLiteral("v.cikantutar") + g.ek);
        const QString gir = sqlIdentifier(QStringLiteral("v.girentutar") + g.ek);
        // The two counts stand beside the sums because sum passes over nulls and would give a
        // partial total without a sign of it. Turnover and returns stay separate here, while the
        // quantity is already net: 10 out and 3 in give 7.
        SqlQuery q = db.query(QStringLiteral("select v.depokod, coalesce(sum(v.cikanmiktar - v.girenmiktar), 0), "
                                             "coalesce(sum(%1), 0), coalesce(sum(%2), 0), sum(iif(%1 is null, 1, 0)), "
                                             "sum(iif(%2 is null, 1, 0)) from sss_v_stoktutar v")
                                  .arg(cik, gir) +
                              k.where() + QStringLiteral(" group by v.depokod order by v.depokod"));
        q.bindAll(k.params()).exec();
        while (q.next()) {
            // an amount of a movement without its rate leaves the cell empty and is counted
            const int cikEksik = q.value(4).toInt(), girEksik = q.value(5).toInt();
            // Counts missing amounts, not cells: 2 movements without an out amount and 1 without
            // an in amount add 3 and leave both cells empty.
            eksik.ekle(cikEksik + girEksik);
            okunan << Okunan{q.value(0).toString().trimmed(), QLatin1String(g.pb), QLatin1String(g.etiket),
                             q.value(1).toDouble(), cikEksik ? QVariant() : q.value(2).toDouble(),
                             girEksik ? QVariant() : q.value(3).toDouble()};
        }
    }
    const int n = int(okunan.size());
    for (int i = 0; i < n; ++i) {
        if (devam && !devam(i, n))
            return;
        const Okunan& o = okunan[i];
        // constFind leaves the map unchanged when the warehouse heads no store; such a row still
        // shows its sales, with a default Tahsilat for the money. Both sides of the lookup are
        // trimmed codes.
        const auto h = hesaplar.constFind(o.depo);
        const Tahsilat t = h == hesaplar.cend() ? Tahsilat{} : tahsilat(*h, o.pb, f);
        // Net turnover needs both sides: with one of them empty the result is empty too, since 500
        // less an unknown return is not 500.
        const QVariant net = o.ciro.isValid() && o.iade.isValid() ? QVariant(o.ciro.toDouble() - o.iade.toDouble())
                                                                  : QVariant();
        // in front of the record before: the last read comes first
        mt.insertRow(0, {o.depo + o.etiket, o.miktar, o.ciro, o.iade, net, t.nakit, t.kk, t.cek, t.havale,
                         t.nakit + t.kk + t.cek + t.havale});
    }
    if (devam)
        devam(n, n);
}

// ---- the screen -----------------------------------------------------------------------------

TFSatisAnaliz::TFSatisAnaliz(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FSatisAnaliz"));
    setWindowTitle(QStringLiteral("Satış Analiz"));
    Tag = 230750;
    resize(1100, 680);
    SatisAnalizService::alanlar(mt);
    auto* lay = new QVBoxLayout(cxGroupBox1);
    auto* ust = new QHBoxLayout;
    ust->addWidget(new QLabel(QStringLiteral("MağazaKod"), cxGroupBox1));
    chbMagazaKod = new CheckCombo(cxGroupBox1);
    chbMagazaKod->setObjectName(QStringLiteral("chbMagazaKod"));
    ust->addWidget(chbMagazaKod, 1);
    ust->addWidget(new QLabel(QStringLiteral("Döküm PB"), cxGroupBox1));
    cb_DokumPB = new QComboBox(cxGroupBox1);
    cb_DokumPB->setObjectName(QStringLiteral("cb_DokumPB"));
    cb_DokumPB->addItems(kDortParaBirimi);
    ust->addWidget(cb_DokumPB);
    chbTarih = new QCheckBox(QStringLiteral("Tarih"), cxGroupBox1);
    chbTarih->setObjectName(QStringLiteral("chbTarih"));
    ust->addWidget(chbTarih);
    for (auto [alan, ad] : {std::pair{&EdtTarih1, "EdtTarih1"}, {&EdtTarih2, "EdtTarih2"}}) {
        auto* e = new QLineEdit(cxGroupBox1);
        e->setObjectName(QLatin1String(ad));
        e->setInputMask(QStringLiteral("99.99.9999;_"));
        e->setEnabled(false);
        ust->addWidget(e);
        *alan = e;
    }
    BtnGoster = analizDugmesi(cxGroupBox1, ust, "BtnGoster");
    ust->addStretch();
    lay->addLayout(ust);
    // the store pick's filters: never shown, never cleared
    const struct {
        QCheckBox** kutu;
        const char* kutuAdi;
        const char* baslik;
        QLineEdit** alan;
        const char* alanAdi;
    } gizliler[] = {{&ChDepoKod, "ChDepoKod", "DepoKod", &EdtDepoKodu, "EdtDepoKodu"},
                    {&chKasa, "chKasa", "Kasa", &EdtKasaNo, "EdtKasaNo"},
                    {&chKrediKarti, "chKrediKarti", "Kredi Kartı", &EdtKkPortfoyNo, "EdtKkPortfoyNo"},
                    {&chCek, "chCek", "Çek", &EdtCekPortfoy, "EdtCekPortfoy"},
                    {&chBanka, "chBanka", "Banka", &EdtBankaNo, "EdtBankaNo"}};
    // The boxes and fields get object names although they stay hidden: a helper such as
    // magazaSecildi, which receives the form and not these members, can find them by name.
    for (const auto& g : gizliler) {
        *g.kutu = new QCheckBox(QString::fromUtf8(g.baslik), cxGroupBox1);
        (*g.kutu)->setObjectName(QLatin1String(g.kutuAdi));
        (*g.kutu)->hide();
        *g.alan = new QLineEdit(cxGroupBox1);
        (*g.alan)->setObjectName(QLatin1String(g.alanAdi));
        (*g.alan)->hide();
    }

    dbgTV = new GridView(cxGroupBox1, QStringLiteral("dbgTV"));
    QFont yazi(QStringLiteral("Tahoma"));
    yazi.setBold(true);
    dbgTV->view()->setFont(yazi);
    const struct {
        const char *alan, *baslik;
    } kolonlar[] = {{"DepoKod", "ParaBirimi"}, {"Miktar", "Miktar"}, {"Ciro", "Ciro"},
                    {"Iade", "İade"},          {"NetCiro", "NetCiro"}, {"Nakit", "Nakit"},
                    {"KK", "KrediKartı"},      {"Cek", "Çek"},        {"Havale", "Havale"},
                    {"Tahsilat", "Tahsilat"}};
    for (const auto& k : kolonlar)
        dbgTV->addColumn(QStringLiteral("dbgTV") + QLatin1String(k.alan), QLatin1String(k.alan),
                         QString::fromUtf8(k.baslik), 100)
            ->setReadOnly(true);
    dbgTV->setTable(&mt);
    lay->addWidget(dbgTV, 1);
    cht1 = new QChartView(cxGroupBox1);
    cht1->setObjectName(QStringLiteral("cht1"));
    cht1->chart()->setBackgroundBrush(QColor(255, 251, 240));   // cream
    // the value marks in the session's number format
    cht1->chart()->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
    cht1->chart()->setLocalizeNumbers(true);
    lay->addWidget(cht1, 1);
    lbKurEksik = new QLabel(cxGroupBox1);
    lbKurEksik->setObjectName(QStringLiteral("lbKurEksik"));
    lay->addWidget(lbKurEksik);

    connectGuarded(chbTarih, &QCheckBox::toggled, this, [this] { chbTarihClick(); });
    // activated fires on a choice by the user and not on setCurrentIndex, so restoring the saved
    // currency in FormShow does not start a run before the dates are set.
    connectGuarded(cb_DokumPB, &QComboBox::activated, this, [this] { BtnGosterClick(); });
    connectGuarded(BtnGoster, &QPushButton::clicked, this, [this] { BtnGosterClick(); });
    // the pick fills the filters only: the user runs the analysis
    connectGuarded(chbMagazaKod, &CheckCombo::closedUp, this, [this] { magazaSecildi(this, "chbTarih"); });
    izgaraDuzeni(dbgTV, kBolum);
}

TFSatisAnaliz::~TFSatisAnaliz()
{
    // The grid is deleted with the child widgets, after the member mt is gone, so it has to let go
    // of the table first.
    dbgTV->setTable(nullptr);
    Screens::releaseInstance(kSinif, this);
}

void TFSatisAnaliz::FormShow()
{
    TFBaseForm::FormShow();
    Screens::setInstance(kSinif, this);
    chbMagazaKod->clearEntries();
    for (const auto& [kod, unvan] : GunSonuService(*Dm).magazalar())
        chbMagazaKod->addEntry(kod, unvan);
    izgaraDuzenleriniOku();
    cb_DokumPB->setCurrentIndex(dokumPbOku(kBolum, 0, int(kDortParaBirimi.size())));
    chbTarih->setChecked(true);
    // setChecked emits toggled just on a change. When the form is shown again the box may already
    // be ticked, so the handler is called directly to set the date fields.
    chbTarihClick();
    const QString bugun = fmt::dateToStr(TDm::GetSqlDate());
    EdtTarih1->setText(bugun);
    EdtTarih2->setText(bugun);
    // Comes last because it reads the dates, the currency and the date box set above. With both
    // dates on the same day the first list covers that single day.
    BtnGosterClick();
}

void TFSatisAnaliz::FormClose()
{
    TFBaseForm::FormClose();
    guarded([this] { dokumPbYaz(kBolum, cb_DokumPB->currentIndex()); });
    Screens::releaseInstance(kSinif, this);
}

void TFSatisAnaliz::chbTarihClick()
{
    EdtTarih1->setEnabled(chbTarih->isChecked());
    EdtTarih2->setEnabled(chbTarih->isChecked());
}

void TFSatisAnaliz::BtnGosterClick()
{
    SatisAnalizFiltresi f;
    f.dokumPB = cb_DokumPB->currentText();
    f.tarihVar = chbTarih->isChecked();
    // With the box clear the date texts are not parsed, so a half-filled date cannot block the
    // run, and tarihVar makes the service leave out its date conditions.
    if (f.tarihVar) {
        try {
            f.ilk = girilenTarih(EdtTarih1->text());
            f.son = girilenTarih(EdtTarih2->text());
        } catch (const GirdiHatasi& e) {
            Dialogs::showMessage(e.message());
            return;   // the records and the chart as they were
        }
    }
    const auto gizli = [](QCheckBox* k, QLineEdit* e, bool& var, QString& metin) {
        var = k->isChecked();
        metin = e->text().trimmed();
    };
    gizli(ChDepoKod, EdtDepoKodu, f.depoVar, f.depo);
    gizli(chKasa, EdtKasaNo, f.kasaVar, f.kasa);
    gizli(chKrediKarti, EdtKkPortfoyNo, f.kkVar, f.kk);
    gizli(chCek, EdtCekPortfoy, f.cekVar, f.cek);
    gizli(chBanka, EdtBankaNo, f.bankaVar, f.banka);
    // listele adds to this counter and does not reset it, so without this line the note would
    // carry over the counts of earlier runs.
    kurEksigi.sifirla();
    {
        IslemIlerleme ilerleme(QStringLiteral("Satış analizi hazırlanıyor..."), this);
        // std::ref hands over this very progress object; passed plainly it would be copied into
        // the std::function. The block ends it before the label and the chart are updated.
        SatisAnalizService(*Dm).listele(f, mt, kurEksigi, std::ref(ilerleme));
    }
    lbKurEksik->setText(kurEksigi.metin());
    // Runs after a cancelled analysis as well, so the chart shows the same rows as the grid,
    // complete or not.
    grafik();
}

void TFSatisAnaliz::grafik()
{
    QStringList etiketler;
    for (int r = 0; r < mt.rowCount(); ++r)
        etiketler << mt.value(r, QStringLiteral("DepoKod")).toString();
    // Each entry gives the legend text, the field in mt and the colour, so a field renamed in
    // alanlar has to be renamed here too.
    cubukGrafikCiz(cht1, mt,
                   {{"Miktar", "Miktar", QColor(255, 0, 0)},
                    {"Net Ciro", "NetCiro", QColor(0, 0, 255)},
                    {"Nakit", "Nakit", QColor(255, 0, 255)},
                    {"KK", "KK", QColor(0, 128, 0)},
                    {"Çek", "Cek", QColor(255, 255, 0)},
                    {"Havale", "Havale", QColor(128, 128, 128)}},
                   etiketler);
    if (QBarSeries* s = cubukSerileri(cht1))
        s->setLabelsPrecision(15);   // whole figures, not rounded to six digits
}

} // namespace talvo
