/*
 * Works out retail profit per warehouse and stock code for a date range, with each line kind on
 * its own row, and shows it in a grid. The service reads the sale and return sums, adds the stock
 * received up to the end date, prices every row by one of three cost bases and totals three groups
 * of voucher accounts. The screen collects the dates and the cost basis, clears its old results,
 * runs the service and then writes the returned totals into the boxes under the grid. Both sides
 * share one memory table, whose fields must exist before the grid is built on it.
 */
#include "reports/sales/OzelPerakendeKarlilik.h"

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
#include "products/FiyatListesiService.h"
#include "reports/RaporCercevesi.h"
#include "reports/RaporDugmeleri.h"
#include "reports/RaporIzgarasi.h"
#include "reports/sales/AdBellegi.h"
#include "reports/sales/Karlilik.h"
#include "shell/IslemIlerleme.h"
#include "shell/Screens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>
#include <tuple>

namespace talvo {

namespace {

// The key for both the Screens registration and the RaporCercevesi lookup. The constructor and
// FormShow dereference the entry found, so one must exist under exactly this text.
const QString kSinif = QStringLiteral("TFOzelPerakendeKarlilikEkrani");
const QString kBolum = QStringLiteral("OzelPerakendeKarlilikEkrani");

// The entry kinds whose net quantity up to the period's end is what came into a warehouse.
const QStringList kGirisTurleri{QStringLiteral("UMG"), QStringLiteral("NC"),  QStringLiteral("NG"),
                                QStringLiteral("SFG"), QStringLiteral("SFC"), QStringLiteral("MG"),
                                QStringLiteral("AI"),  QStringLiteral("MNG"), QStringLiteral("MNC")};

// The field order is a contract with listele, which builds each row as a plain value list in this
// same sequence. Adding, removing or moving a name here needs the same change there.
const char* const kAlanlar[] = {"TabloAdi",     "DepoKod",        "ModelKod",   "StokKod",        "AlisFiyat",
                                "CikanMiktar",  "CikanTutar",     "Ok1",        "Ok2",            "Ok3",
                                "Ok4",          "Ok5",            "ModelUnvan", "GirenMiktar",    "GirenBirimFiyat",
                                "GirenTutar",   "CikanBirimFiyat", "KalanMiktar", "KalanMaliyetBf", "KalanMaliyetTutar",
                                "KarTutari",    "KarOrani",       "CikanMaliyet"};

// " from ... se join ... sk" of both branches, the period and the warehouse rights
QString kaynak(const QString& yetki)
{
    // The text already ends inside a where clause, so callers extend it with " and ...". The inner
    // join drops movements whose code has no stock card.
    return QStringLiteral(" from sss_kr_stokkart sk join sss_v_stokekstre se on se.stokkod = sk.stokkod where se.tarih "
                          "between :trh1 and :trh2 and ") +
           yetki;
}
// Both branches select these columns unaggregated, so any card column added to the select must be
// added here too.
const QString kGrup = QStringLiteral(" group by se.tabloadi, se.depokod, sk.modelkod, se.stokkod, sk.alisfiyat1, sk.ok1, "
                                     "sk.ok2, sk.ok3, sk.ok4, sk.ok5");

// One grouped row of the union. For kind "PI" both cikan and cikanTutar arrive negated, so sums
// over rows net the returns off without further cases.
struct Satir {
    QString tur, depo, model, stok, ok[5];
    double alis = 0, cikan = 0, cikanTutar = 0;
};

} // namespace

void OzelPerakendeKarlilikService::alanlar(MemTable& mt)
{
    mt.clearAll();
    for (const char* a : kAlanlar) {
        const QLatin1String f(a);
        // The type follows from the name: AlisFiyat and names beginning with Cikan, Giren, Kalan
        // or Kar become two-decimal numbers, the rest text. A new numeric column without such a
        // prefix would be stored as text.
        const bool sayi = f == QLatin1String("AlisFiyat") || f.startsWith(QLatin1String("Cikan")) ||
                          f.startsWith(QLatin1String("Giren")) || f.startsWith(QLatin1String("Kalan")) ||
                          f.startsWith(QLatin1String("Kar"));
        if (sayi)
            mt.addField(f, QMetaType(QMetaType::Double), bicim::kIkiHane);
        else
            mt.addField(f, QMetaType(QMetaType::QString));
    }
}

OzelPerakendeKarlilikService::Sonuc OzelPerakendeKarlilikService::listele(const PerakendeKarlilikAyari& a, MemTable& mt,
                                                                          const std::function<bool(int, int)>& devam)
{
    // CikanMaliyet is the last field alanlar adds, so its presence stands for the whole set. A
    // table already defined, as the screen's is, keeps its fields and only loses its rows.
    if (mt.fieldIndex(QStringLiteral("CikanMaliyet")) < 0)
        alanlar(mt);
    mt.clear();
    if (a.secenek == 1 && a.listeNo > 0)
        FiyatListesiService(m_dm).yetkiKontrol(a.listeNo, QStringLiteral("chb_fiyatlistesi"));
    KarlilikCekirdegi c(m_dm, QStringLiteral("TL"), KarlilikCekirdegi::Taban::Stok);
    // The condition is written for the alias se, so each query that uses it must name the movement
    // view se.
    const QString yetki = c.depoYetkisi(QStringLiteral("se.depokod"));
    DbConnection& db = m_dm.DbBaglanti;
    db.startTransaction();
    // Every exit, whether a normal return, a failed query or a cancel, ends the transaction here.
    // Rolling back loses nothing because this method only reads. The queries are declared later or
    // in inner scopes, so they are destroyed before the rollback runs.
    const auto bitir = qScopeGuard([&db] { db.rollback(); });
    const QVariantMap tarihler{{QStringLiteral("trh1"), a.ilk}, {QStringLiteral("trh2"), a.son}};

    // the rows, each warehouse and code's kinds together in the order "PR", "PD", "PI"
    QList<Satir> satirlar;
    {
        const QString secim =
            QStringLiteral("select se.tabloadi, se.depokod, sk.modelkod, se.stokkod, sk.alisfiyat1 as alisfiyat, %1 as "
                           "cikanmiktar, %2 as cikantutar, sk.ok1, sk.ok2, sk.ok3, sk.ok4, sk.ok5, %3 as sira");
        // Returns sit in the incoming columns, so the second branch reads those and subtracts from
        // 0: 2 pieces returned for 300 become -2 and -300. The order by counts select positions: 2
        // is the warehouse, 4 the stock code, 13 the rank sira. The loop below relies on this
        // order to see a warehouse and code's rows side by side.
        const QString sql =
            secim.arg(QStringLiteral("sum(se.cikanmiktar)"), QStringLiteral("sum(se.cikantutarytl)"),
                      QStringLiteral("iif(se.tabloadi = 'PR', 1, 2)")) +
            kaynak(yetki) + QStringLiteral(" and se.tabloadi in ('PR', 'PD')") + kGrup + QStringLiteral(" union all ") +
            secim.arg(QStringLiteral("0 - sum(se.girenmiktar)"), QStringLiteral("0 - sum(se.girentutarytl)"),
                      QStringLiteral("3")) +
            kaynak(yetki) + QStringLiteral(" and se.tabloadi = 'PI'") + kGrup + QStringLiteral(" order by 2, 4, 13");
        SqlQuery q = db.query(sql);
        q.bindAll(tarihler).exec();
        while (q.next()) {
            Satir s;
            s.tur = q.value(0).toString().trimmed();
            // Warehouse and stock code stay exactly as read, since they are matched against keys
            // taken untrimmed from the same view columns in the next query. Trimming on one side
            // alone could make the lookup miss.
            s.depo = q.value(1).toString();
            s.model = q.value(2).toString();
            s.stok = q.value(3).toString();
            s.alis = q.value(4).toDouble();
            s.cikan = q.value(5).toDouble();
            s.cikanTutar = q.value(6).toDouble();
            for (int i = 0; i < 5; ++i)
                s.ok[i] = q.value(7 + i).toString();
            satirlar << s;
        }
    }

    // what came into each warehouse and code up to the period's end, counted when above 0
    QHash<std::pair<QString, QString>, double> girisler;
    // Only the end date is bound, so receipts from before the period count as well. Codes received
    // but without a sale or return in the period are never looked up and get no row.
    if (!satirlar.isEmpty()) {
        SqlQuery q = db.query(QStringLiteral("select se.depokod, se.stokkod, sum(se.girenmiktar - se.cikanmiktar) from "
                                             "sss_v_stokekstre se where se.tabloadi") +
                              turListesi(kGirisTurleri) + QStringLiteral(" and se.tarih <= :trh2 and ") + yetki +
                              QStringLiteral(" group by se.depokod, se.stokkod"));
        q.bind(QStringLiteral("trh2"), a.son).exec();
        while (q.next())
            if (q.value(2).toDouble() > 0)
                girisler.insert({q.value(0).toString(), q.value(1).toString()}, q.value(2).toDouble());
    }

    AdBellegi<> modeller([this](const QString& k) { return m_dm.GetModelKodUnvanList(k); });
    // Prepared once and bound again for each code. Each price part falls back to 0 on its own, so
    // 120 with an empty second part gives 120.
    SqlQuery liste = db.query(QStringLiteral("select first 1 coalesce(tl1, 0) + coalesce(tl2, 0) from sss_pr_detfiyatliste "
                                             "where listeno = :l and kod = :k"));
    // With the price list, a code that is not on it costs 0.0 rather than being unknown. Its whole
    // sales amount then counts as profit, and it does not raise the missing count.
    AdBellegi<std::optional<double>> maliyetler([&](const QString& kod) -> std::optional<double> {
        if (a.secenek == 0)
            return c.stokMaliyet(kod);
        liste.bind(QStringLiteral("l"), a.listeNo).bind(QStringLiteral("k"), kod).exec();
        return liste.next() ? liste.value(0).toDouble() : 0.0;
    });

    Sonuc sonuc;
    QList<QVariantList> degerler;
    std::pair<QString, QString> onceki;
    bool ilk = true;
    for (qsizetype i = 0; i < satirlar.size(); ++i) {
        const Satir& s = satirlar[i];
        // the entries stand on the first row of the warehouse and code alone
        const std::pair<QString, QString> cift{s.depo, s.stok};
        // Repeating the receipts on each kind's row would inflate the footer sums. With 10
        // received, 4 sold and 1 returned, the rows leave 10 - 4 = 6 and 0 - (-1) = 1, which add
        // up to the true 7. The flag ilk is needed because onceki starts as a pair of empty
        // strings, which a first row with empty codes would equal.
        const double giren = ilk || cift != onceki ? girisler.value(cift) : 0.0;
        ilk = false;
        onceki = cift;
        std::optional<double> bf;
        if (a.secenek == 0 || a.secenek == 1)
            bf = maliyetler(s.stok);
        else
            bf = s.alis;
        // This counts rows, not codes: a code with a sale row and a return row but no cost adds 2.
        // Only option 0 can leave bf empty, as the other two always supply a number.
        if (!bf)
            ++sonuc.eksik;
        std::optional<double> cikanBf, karOrani;
        // A net quantity of 0 leaves the unit price and the margin empty instead of dividing by
        // zero. On a return row both values are negative, so -300 / -2 still gives a price of 150.
        if (s.cikan != 0)
            cikanBf = s.cikanTutar / s.cikan;
        const double kalan = giren - s.cikan;
        const std::optional<double> cikanMaliyet = carpim(bf, s.cikan);
        // With a cost of 80 and 4 pieces sold for 400, the cost of sales is 320, the profit 80 and
        // the margin (100 / 80 - 1) * 100 = 25.
        const std::optional<double> kar = fark(std::optional<double>(s.cikanTutar), cikanMaliyet);
        // A cost of 0 or below has no meaningful ratio, so the margin is set to 0. It stays empty
        // when either the cost or the unit price is unknown.
        if (bf && cikanBf)
            karOrani = *bf <= 0 ? 0.0 : (*cikanBf / *bf - 1) * 100;
        // Rows without a known cost stay out of the total, which therefore covers only the rows
        // that could be priced.
        if (kar)
            sonuc.kar += *kar;
        // The positions must match kAlanlar one for one. The unit cost appears twice on purpose,
        // as GirenBirimFiyat and as KalanMaliyetBf.
        degerler << QVariantList{s.tur,      s.depo,     s.model,  s.stok,     s.alis,
                                 s.cikan,    s.cikanTutar, s.ok[0], s.ok[1],   s.ok[2],
                                 s.ok[3],    s.ok[4],    modeller(s.model), giren, hucre(bf),
                                 hucre(carpim(bf, giren)), hucre(cikanBf), kalan, hucre(bf),
                                 hucre(carpim(bf, kalan)), hucre(kar), hucre(karOrani), hucre(cikanMaliyet)};
        // The callback is asked after every 256th row, at 256, 512 and so on, so a shorter list
        // never asks it. A false answer throws before any row has reached mt.
        if (devam && (i & 255) == 255 && !devam(int(i + 1), int(satirlar.size())))
            throw Abort();
    }

    // the period's VAT and expenses in TL from the vouchers in state 1 or 2
    const auto toplam = [&](const char* kolon, const char* onek) {
        // The column name is spliced in because SQL cannot bind one, so pass only fixed names from
        // code. The account prefix is bound and matches every account number beginning with it.
        // Unlike the rows above, these sums are not narrowed by the warehouse condition.
        return db
            .scalar(QStringLiteral("select coalesce(sum(df.%1), 0) from om_hr_basfis bf join om_hr_detfis df on "
                                   "df.hareketno = bf.hareketno where bf.tarih between :trh1 and :trh2 and bf.drm in "
                                   "('1', '2') and df.hesapno starting with :onek")
                        .arg(QLatin1String(kolon)),
                    {{QStringLiteral("trh1"), a.ilk}, {QStringLiteral("trh2"), a.son},
                     {QStringLiteral("onek"), QLatin1String(onek)}})
            .toDouble();
    };
    sonuc.alisKdv = toplam("borctutartl", "191");
    sonuc.satisKdv = toplam("alacaktutartl", "391");
    sonuc.masraf = toplam("borctutartl", "770");

    // Rows are handed over only after every query has succeeded, so an exception earlier leaves
    // the table empty.
    mt.appendRows(degerler);
    return sonuc;
}

// ---- the screen -----------------------------------------------------------------------------

TFOzelPerakendeKarlilikEkrani::TFOzelPerakendeKarlilikEkrani(QWidget* parent) : TFBaseRaporDialog(parent)
{
    setObjectName(QStringLiteral("FOzelPerakendeKarlilikEkrani"));
    setWindowTitle(QStringLiteral("OZEL PERAKENDE KARLILIK EKRANI"));
    Tag = 265300;
    resize(1200, 700);
    BtnYazdir->setText(QStringLiteral("GÖSTER"));
    BtnDuzenle->hide();
    BtnCikis->hide();
    btnBtnClose = new QPushButton(QStringLiteral("ÇIKIŞ"), cxGroupBox3);
    btnBtnClose->setObjectName(QStringLiteral("btnBtnClose"));
    if (auto* ust = qobject_cast<QHBoxLayout*>(cxGroupBox3->layout()))
        ust->addWidget(btnBtnClose);
    const RaporCercevesi* uye = raporCercevesi(kSinif);

    auto* lay = new QVBoxLayout(cxGroupBox2);
    auto* ust = new QHBoxLayout;
    const auto etiket = [&](const char* ad, const char* metin) {
        auto* l = new QLabel(QString::fromUtf8(metin), cxGroupBox2);
        l->setObjectName(QLatin1String(ad));
        ust->addWidget(l);
        return l;
    };
    etiket("lbDokumPB", "Döküm PB");
    cb_DokumPB = new QComboBox(cxGroupBox2);
    cb_DokumPB->setObjectName(QStringLiteral("cb_DokumPB"));
    cb_DokumPB->addItems({QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR"), QStringLiteral("GBP")});
    ust->addWidget(cb_DokumPB);
    cb_Tarih = new QCheckBox(QStringLiteral("TARİH"), cxGroupBox2);
    cb_Tarih->setObjectName(QStringLiteral("cb_Tarih"));
    ust->addWidget(cb_Tarih);
    // Each pair holds the address of a member pointer, so the loop both creates the edit and
    // stores it in its field. The edits start disabled to agree with the unchecked date box.
    for (auto [alan, ad] : {std::pair{&EdtTarih1, "EdtTarih1"}, {&EdtTarih2, "EdtTarih2"}}) {
        auto* e = new QLineEdit(cxGroupBox2);
        e->setObjectName(QLatin1String(ad));
        e->setInputMask(QStringLiteral("99.99.9999;_"));
        e->setEnabled(false);
        ust->addWidget(e);
        *alan = e;
    }
    chb_secenek = new QComboBox(cxGroupBox2);
    chb_secenek->setObjectName(QStringLiteral("chb_secenek"));
    // The item positions are the values listele tests as secenek: 0 stock cost, 1 price list, 2
    // the card's own price. Reordering them would change the calculation without any error.
    chb_secenek->addItems({QStringLiteral("Stok Maliyetnie Göre"), QStringLiteral("Fiyat Listesine Göre"),
                           QStringLiteral("Stok Fiyatına Göre")});
    ust->addWidget(chb_secenek);
    lb_fiyatlistesi = etiket("lb_fiyatlistesi", "Fiyat Listesi");
    chb_fiyatlistesi = new QComboBox(cxGroupBox2);
    chb_fiyatlistesi->setObjectName(QStringLiteral("chb_fiyatlistesi"));
    ust->addWidget(chb_fiyatlistesi);
    ust->addStretch();
    lay->addLayout(ust);
    lay->addLayout(sutunSeciciSatiri(cxGroupBox2, cbGorunen, cbGorunmeyen, cxButton2, cxButton3));
    cxButton2->setObjectName(QStringLiteral("cxButton2"));
    cxButton3->setObjectName(QStringLiteral("cxButton3"));

    OzelPerakendeKarlilikService::alanlar(AnaSorgu);
    dbgTV = raporIzgarasi(cxGroupBox2, &AnaSorgu);
    // This is the display order only and is independent of kAlanlar, but each name must be one of
    // its fields.
    const char* const sira[] = {"GirenMiktar", "GirenBirimFiyat", "GirenTutar",        "CikanMiktar", "CikanBirimFiyat",
                                "CikanTutar",  "KalanMiktar",     "KalanMaliyetBf",    "KalanMaliyetTutar", "KarOrani",
                                "KarTutari",   "AlisFiyat",       "CikanMaliyet",      "DepoKod",     "ModelKod",
                                "ModelUnvan",  "StokKod",         "Ok1",               "Ok2",         "Ok3",
                                "Ok4",         "Ok5",             "TabloAdi"};
    // Unit prices and the margin are left out because adding them across rows gives a meaningless
    // figure.
    const QStringList toplamli{"GirenMiktar", "GirenTutar",        "CikanMiktar", "CikanTutar",
                               "KalanMiktar", "KalanMaliyetTutar", "KarTutari",   "CikanMaliyet"};
    for (const char* a : sira) {
        const QLatin1String f(a);
        GridColumn* c = dbgTV->addColumn(QStringLiteral("dbgTV") + f, f, f, 80);
        c->setReadOnly(true);
        if (toplamli.contains(f)) {
            c->setFooterSum(true);
            c->setFooterFormat(QStringLiteral("###,###.00"));
        }
    }
    lay->addWidget(dbgTV, 1);

    auto* alt = new QHBoxLayout;
    for (auto [kutu, ad, metin] : {std::tuple{&EdAlisKdv, "EdAlisKdv", "ALIŞ KDV TUTARI (191)"},
                                   {&EdSatisKdv, "EdSatisKdv", "SATIŞ KDV TUTARI (391)"},
                                   {&EdMasraf, "EdMasraf", "MASRAF"},
                                   {&EdKalan, "EdKalan", "KALAN"}}) {
        auto* l = new QLabel(QString::fromUtf8(metin), cxGroupBox2);
        // The label takes its name from the edit's without the leading "Ed": EdAlisKdv gives
        // lbAlisKdv.
        l->setObjectName(QStringLiteral("lb") + QLatin1String(ad).mid(2));
        alt->addWidget(l);
        auto* e = new QLineEdit(fmt::formatFloat(bicim::kIkiHane, 0), cxGroupBox2);
        e->setObjectName(QLatin1String(ad));
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight);
        alt->addWidget(e);
        *kutu = e;
    }
    alt->addStretch();
    lay->addLayout(alt);
    lbKurEksik = kurEksikEtiketi(dxStatusBar1, 1);

    connectGuarded(BtnYazdir, &QPushButton::clicked, this, [this] { BtnYazdirClick(); });
    connectGuarded(btnBtnClose, &QPushButton::clicked, this, [this] { close(); });
    connectGuarded(cb_Tarih, &QCheckBox::toggled, this, [this] { cb_TarihClick(); });
    connectGuarded(chb_secenek, &QComboBox::currentIndexChanged, this, [this] { chb_secenekClick(); });
    sutunSeciciBagla(this, dbgTV, cbGorunen, cbGorunmeyen, cxButton2, cxButton3, *uye);
    // The combo was filled before its signal was connected, so the handler has not run yet. This
    // call hides the price list controls for the initial option.
    chb_secenekClick();
    izgaraDuzeni(dbgTV, kBolum);
}

TFOzelPerakendeKarlilikEkrani::~TFOzelPerakendeKarlilikEkrani()
{
    // AnaSorgu is a member and is destroyed before the base class deletes the child widgets.
    // Without this the grid would for a moment point at a table that no longer exists.
    dbgTV->setTable(nullptr);
    Screens::releaseInstance(kSinif, this);
}

void TFOzelPerakendeKarlilikEkrani::FormShow()
{
    TFBaseRaporDialog::FormShow();
    Screens::setInstance(kSinif, this);
    guarded([this] {
        // Emptied first so that showing the form again does not list the numbers twice.
        chb_fiyatlistesi->clear();
        for (int no : FiyatListesiService(*Dm).yetkiliListeNolari())
            chb_fiyatlistesi->addItem(QString::number(no));
        chb_fiyatlistesi->setCurrentIndex(chb_fiyatlistesi->count() ? 0 : -1);
    });
    chb_secenekClick();
    const RaporCercevesi& uye = *raporCercevesi(kSinif);
    sutunSeciciTohumla(dbgTV, cbGorunen, cbGorunmeyen, QLatin1String(uye.formAdi), QLatin1String(uye.seciciHatasi));
    izgaraDuzenleriniOku();
    // Must come before the listing, because BtnYazdirClick refuses to run while the box is
    // unchecked. Ticking it also enables the two date edits through cb_TarihClick. Both edits then
    // get the current date, so the first listing covers a single day.
    cb_Tarih->setChecked(true);
    EdtTarih1->setText(fmt::dateToStr(TDm::GetSqlDate()));
    EdtTarih2->setText(fmt::dateToStr(TDm::GetSqlDate()));
    BtnYazdirClick();
}

void TFOzelPerakendeKarlilikEkrani::FormClose()
{
    TFBaseRaporDialog::FormClose();
    Screens::releaseInstance(kSinif, this);
}

void TFOzelPerakendeKarlilikEkrani::cb_TarihClick()
{
    EdtTarih1->setEnabled(cb_Tarih->isChecked());
    EdtTarih2->setEnabled(cb_Tarih->isChecked());
}

void TFOzelPerakendeKarlilikEkrani::chb_secenekClick()
{
    // Index 1 is the price list option, the only one for which listele reads the list number.
    const bool liste = chb_secenek->currentIndex() == 1;
    lb_fiyatlistesi->setVisible(liste);
    chb_fiyatlistesi->setVisible(liste);
}

void TFOzelPerakendeKarlilikEkrani::BtnYazdirClick()
{
    if (!cb_Tarih->isChecked()) {
        Dialogs::showMessage(QStringLiteral("Lütfen Tarih Giriniz!"));
        // Ticking the box enables the edit, which has to happen before setFocus since a disabled
        // widget cannot take the focus. The listing itself waits for another click.
        cb_Tarih->setChecked(true);
        EdtTarih1->setFocus();
        return;
    }
    // a failed or cancelled run shows neither rows nor totals
    AnaSorgu.clear();
    lbKurEksik->clear();
    for (QLineEdit* e : {EdAlisKdv, EdSatisKdv, EdMasraf, EdKalan})
        e->clear();
    // Declared outside the lambda because the totals are read after listeyiDoldur returns. When it
    // answers false the method leaves at once and the boxes cleared above stay blank.
    OzelPerakendeKarlilikService::Sonuc s;
    if (!listeyiDoldur(AnaSorgu, QStringLiteral("Perakende Karlılık Listelenemedi!"), [&] {
            PerakendeKarlilikAyari a;
            a.ilk = tarihOku(EdtTarih1, QStringLiteral("Başlangıç tarihi"));
            a.son = tarihOku(EdtTarih2, QStringLiteral("Bitiş tarihi"));
            a.secenek = chb_secenek->currentIndex();
            // The items are plain numbers, so the text converts directly; an empty combo gives 0.
            // The value is passed for every option, but listele uses it only for option 1.
            a.listeNo = chb_fiyatlistesi->currentText().toInt();
            IslemIlerleme ilerleme(QStringLiteral("Perakende karlılık hazırlanıyor..."), this);
            s = OzelPerakendeKarlilikService(*Dm).listele(a, AnaSorgu, [&](int i, int n) { return ilerleme(i, n); });
        }))
        return;
    EdAlisKdv->setText(fmt::formatFloat(bicim::kIkiHane, s.alisKdv));
    EdSatisKdv->setText(fmt::formatFloat(bicim::kIkiHane, s.satisKdv));
    EdMasraf->setText(fmt::formatFloat(bicim::kIkiHane, s.masraf));
    EdKalan->setText(fmt::formatFloat(bicim::kIkiHane, s.kalan()));
    KurEksigi eksik;
    eksik.ekle(s.eksik);
    lbKurEksik->setText(eksik.metin());
}

} // namespace talvo
