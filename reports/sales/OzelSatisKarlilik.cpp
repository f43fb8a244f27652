/*
 * Lists, per warehouse, stock card codes and model, what came in, what was sold, what the sold
 * goods cost and the profit left. The screen gathers its inputs into a SatisKarlilikAyari; listele
 * turns that into one grouped query over the movements, prices each group through
 * KarlilikCekirdegi and appends the finished rows to the MemTable behind the grid. Amounts travel
 * as std::optional, so a missing amount can be told from a zero, and listele returns how many rows
 * lack a figure for the note in the status bar. The fields from alanlar must exist before the grid
 * columns are set up.
 */
#include "reports/sales/OzelSatisKarlilik.h"

#include "accounts/SutunSecici.h"
#include "core/Arabul.h"
#include "core/Bicimler.h"
#include "core/DepoYetkisi.h"
#include "core/Dm.h"
#include "core/KurEksigi.h"
#include "core/RaporKosulu.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "reports/FinansRaporTaban.h"
#include "reports/FinansRaporu.h"
#include "reports/RaporDugmeleri.h"
#include "reports/RaporIzgarasi.h"
#include "reports/sales/Karlilik.h"
#include "reports/sales/KarlilikEkrani.h"
#include "shell/GridYazdir.h"
#include "shell/IslemIlerleme.h"
#include "shell/ListeleDev.h"
#include "shell/Screens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QVBoxLayout>
#include <tuple>

namespace talvo {

namespace {

const QString kSinif = QStringLiteral("TFOzelSatisKarlilikEkrani");
const QString kBolum = QStringLiteral("OzelSatisKarlilikEkrani");

// The movements with their amounts, the stock card's special codes and model.
const QString kKaynak = QStringLiteral("from sss_v_stoktutar se join sss_kr_stokkart sk on se.stokkod = sk.stokkod ");
// Serves as select list, group by and order by at once. oku reads these seven columns by position,
// 0 to 6, and the sums start at 7, so a code added here shifts the later indexes in listele.
const QString kGrup = QStringLiteral("se.depokod, sk.ok1, sk.ok2, sk.ok3, sk.ok4, sk.ok5, sk.modelkod");

struct Satis {
    double miktar = 0;
    std::optional<double> tutar = 0.0;
    double cikis = 0;   // "SV" and "MNC" alone: whether the pair sold
};

} // namespace

// The order of the fields is a contract: listele fills its rows by position, and the screen's
// constructor gives the two-decimal format to the fields from index 8 on, where the numbers begin
// after eight text fields.
void OzelSatisKarlilikService::alanlar(MemTable& mt)
{
    mt.clearAll();
    const QMetaType metin(QMetaType::QString), ondalik(QMetaType::Double);
    for (const char* a : {"DepoKod", "OK1", "OK2", "OK3", "OK4", "OK5", "ModelKod", "ModelUnvan"})
        mt.addField(QLatin1String(a), metin);
    for (const char* a : {"GirenMiktar", "GirenBF", "GirenTutar", "CikanMiktar", "CikanBF", "CikanTutar", "CikanMaliyet",
                          "KarTutar"})
        mt.addField(QLatin1String(a), ondalik, bicim::kIkiHane);
}

// Works in two steps: a query fills satirlar with quantities and amounts, then a second loop looks
// up unit costs by model and derives the money columns. The return value counts rows, not cells,
// so a row with several empty figures adds one.
int OzelSatisKarlilikService::listele(const SatisKarlilikAyari& a, MemTable& mt,
                                      const std::function<bool(int, int)>& devam)
{
    if (mt.fieldIndex(QStringLiteral("KarTutar")) < 0)
        alanlar(mt);
    mt.clear();
    KarlilikCekirdegi c(m_dm, a.dokumPB);
    const QString s = c.sonek();
    // today's rates the card cost needs are asked before anything is read
    if (a.secenek == 0)
        c.kurlariHazirla();
    DbConnection& db = m_dm.DbBaglanti;
    db.startTransaction();
    // The statements below are selects, so rolling back loses nothing. The guard ends the
    // transaction on the normal return and also when Abort or a database error leaves the
    // function.
    const auto bitir = qScopeGuard([&db] { db.rollback(); });

    const QString yetki = c.depoYetkisi(QStringLiteral("se.depokod"));
    const auto kosul = [&](const QString& turler, bool donem, const QString& onek) {
        RaporKosulu k(QStringLiteral("se.tabloadi") + turler, onek);
        if (donem)
            k.tarihAraligi(QStringLiteral("se.tarih"), a.ilk, a.son);
        k.ekle(yetki);
        depoFiltresi(k, a.depoKod, QStringLiteral("se.depokod"), a.depoNo);
        return k;
    };
    // SQL's sum skips nulls, so a group with one missing amount would still give a plausible
    // total. This counts the movements with a null on either side, and the count goes to
    // gorunumTutari together with the sum: amounts of 100, null and 50 give 150 with a count of 1.
    const QString eksik = QStringLiteral("sum(case when se.girentutar%1 is null or se.cikantutar%1 is null then 1 else 0 "
                                         "end)")
                              .arg(s);

    struct Satir {
        QString depo, ok[5], model;
        double giren = 0;
        std::optional<double> girenTutar;
        Satis satis;
    };
    QList<Satir> satirlar;
    const auto oku = [&](SqlQuery& q, Satir& r) {
        r.depo = q.value(0).toString().trimmed();
        for (int i = 0; i < 5; ++i)
            r.ok[i] = q.value(1 + i).toString();
        r.model = q.value(6).toString().trimmed();
    };

    if (a.cikis) {
        // the sales-only listing: what sold in the period, the cost by the basis
        const RaporKosulu k = kosul(turListesi({QStringLiteral("SV"), QStringLiteral("MNC")}), true, QStringLiteral("a"));
        // Goods coming in on these movement types are subtracted: 10 out and 2 in give 8. arg
        // works on the select list alone and the where text is joined afterwards, so a percent
        // sign in a condition cannot be taken for a placeholder.
        SqlQuery q = db.query(QStringLiteral("select %1, sum(se.cikanmiktar - se.girenmiktar), sum(se.cikantutar%2 - "
                                             "se.girentutar%2), %3 ")
                                  .arg(kGrup, s, eksik) +
                              kKaynak + k.where() + QStringLiteral(" group by ") + kGrup + QStringLiteral(" order by ") +
                              kGrup);
        q.bindAll(k.params()).exec();
        while (q.next()) {
            Satir r;
            oku(q, r);
            r.satis.miktar = q.value(7).toDouble();
            r.satis.tutar = gorunumTutari(q.value(8), q.value(9));
            satirlar << r;
        }
    } else {
        // the entries and the period's sales of each warehouse, model and special codes in one
        // pass over the movements: each sale counts once, on the row of its own stock cards;
        // a pair is listed when it has entries (of the period with the date basis)
        QStringList turler = kKarlilikGirisTurleri;
        turler << QStringLiteral("SV") << QStringLiteral("SI");
        // The period is not part of this where clause: without girisTarih entries of any date
        // count, and a date limit here would cut them off. The dates sit inside the case
        // expressions instead.
        RaporKosulu k(QStringLiteral("se.tabloadi") + turListesi(turler), QStringLiteral("a"));
        k.ekle(yetki);
        depoFiltresi(k, a.depoKod, QStringLiteral("se.depokod"), a.depoNo);
        QVariantMap p = k.params();
        p.insert(QStringLiteral("s1"), a.ilk);
        p.insert(QStringLiteral("s2"), a.son);
        QString giris = QStringLiteral("se.tabloadi") + turListesi(kKarlilikGirisTurleri);
        if (a.girisTarih)
            giris += QStringLiteral(" and se.tarih between :s1 and :s2");
        const QString satis = QStringLiteral("se.tabloadi in ('SV', 'SI', 'MNC') and se.tarih between :s1 and :s2");
        // Combined once with the entry condition and once with the sale condition, so a missing
        // sales amount is not counted against the entry amount of the same row.
        const QString bos = QStringLiteral("(se.girentutar%1 is null or se.cikantutar%1 is null)").arg(s);
        // One scan gives both sides, each case letting a movement into the sums its condition
        // fits. Entries count in minus out, sales out minus in: 10 entered and 1 sent back give 9,
        // 5 sold on SV and 2 returned on SI give 3. The last sum leaves SI out and gives 5 for the
        // same sales.
        SqlQuery q = db.query(
            QStringLiteral("select %1, sum(case when %2 then se.girenmiktar - se.cikanmiktar else 0 end), sum(case when %2 "
                           "then se.girentutar%4 - se.cikantutar%4 else 0 end), sum(case when %2 and %5 then 1 else 0 end), "
                           "sum(case when %3 then se.cikanmiktar - se.girenmiktar else 0 end), sum(case when %3 then "
                           "se.cikantutar%4 - se.girentutar%4 else 0 end), sum(case when %3 and %5 then 1 else 0 end), "
                           "sum(case when %3 and se.tabloadi in ('SV', 'MNC') then se.cikanmiktar - se.girenmiktar else 0 "
                           "end) ")
                    .arg(kGrup, giris, satis, s, bos) +
            kKaynak + k.where() + QStringLiteral(" group by ") + kGrup +
            QStringLiteral(" having sum(case when %1 then 1 else 0 end) > 0 order by ").arg(giris) + kGrup);
        q.bindAll(p).exec();
        while (q.next()) {
            Satir r;
            oku(q, r);
            r.giren = q.value(7).toDouble();
            r.girenTutar = gorunumTutari(q.value(8), q.value(9));
            // The having clause has already dropped groups without an entry movement, so a giren
            // of 0 here means entries that cancel out, such as 4 in and 4 sent back. With
            // girisTarih such a row keeps the default Satis, zero quantity and zero amount.
            Satis v;
            v.miktar = q.value(10).toDouble();
            v.tutar = gorunumTutari(q.value(11), q.value(12));
            // Kept apart from miktar, which can be zero for goods that did sell: 5 out on SV and 5
            // back on SI give miktar 0 but cikis 5, so the cikislar filter keeps the row.
            v.cikis = q.value(13).toDouble();
            // "Giriş - Çıkış Aktif": only pairs whose despatches net to something in the period
            if (a.cikislar && v.cikis == 0)
                continue;
            // with the date basis a pair without entries in the period shows no sales
            if (!(a.girisTarih && r.giren == 0))
                r.satis = v;
            satirlar << r;
        }
    }

    int eksikSayisi = 0;
    QList<QVariantList> degerler;
    for (qsizetype i = 0; i < satirlar.size(); ++i) {
        const Satir& r = satirlar[i];
        // Both start at 0.0 and not empty, because a row whose entries net to zero has a known
        // figure and must not be counted as lacking one.
        std::optional<double> bf = 0.0, girenTutar = 0.0;
        if (a.cikis) {
            bf = a.secenek == 0   ? c.stokMaliyet(r.model)
                 : a.secenek == 2 ? c.stokFiyat(r.model, KarlilikCekirdegi::FiyatTercihi::Satis)
                                  : 0.0;
        } else if (r.giren != 0) {
            // secenek 1 goes from amount to unit price, the others from unit price to amount.
            // Entries of 10 booked at 200 give a bf of 20; with a card cost of 18 the same entries
            // show 180, whatever was booked. giren is not 0 in this branch, which the division
            // needs.
            if (a.secenek == 1) {
                girenTutar = r.girenTutar;
                bf = bolum(girenTutar, r.giren);
            } else {
                bf = a.secenek == 0 ? c.stokMaliyet(r.model) : c.stokFiyat(r.model, KarlilikCekirdegi::FiyatTercihi::Satis);
                girenTutar = carpim(bf, r.giren);
            }
        }
        const double q = r.satis.miktar;
        const std::optional<double> t = r.satis.tutar;
        const std::optional<double> cbf = satisFiyati(t, q);
        // The goods sold are costed at the unit cost found above: with bf 20 and 4 sold for 120,
        // cbf is 30, maliyet 80 and kar 40.
        const std::optional<double> maliyet = carpim(bf, q);
        const std::optional<double> kar = fark(t, maliyet);
        // Tests the three figures the others derive from, so cbf, maliyet and kar need no test of
        // their own. The row counts once even when all three are empty.
        if (!bf || !girenTutar || !t)
            ++eksikSayisi;
        degerler << QVariantList{r.depo,
                                 r.ok[0],
                                 r.ok[1],
                                 r.ok[2],
                                 r.ok[3],
                                 r.ok[4],
                                 r.model,
                                 r.model.isEmpty() ? QString() : m_dm.GetModelKodUnvanList(r.model),
                                 a.cikis ? 0.0 : r.giren,
                                 hucre(bf),
                                 hucre(girenTutar),
                                 q,
                                 hucre(cbf),
                                 hucre(t),
                                 hucre(maliyet),
                                 hucre(kar)};
        // Called after the row is computed, so i + 1 is the number done. A false answer throws
        // past appendRows: the rows gathered in degerler are dropped and mt stays empty.
        if (devam && !devam(int(i + 1), int(satirlar.size())))
            throw Abort();
    }
    mt.appendRows(degerler);
    return eksikSayisi;
}

// ---- the screen -----------------------------------------------------------------------------

TFOzelSatisKarlilikEkrani::TFOzelSatisKarlilikEkrani(QWidget* parent) : TFBaseRaporDialog(parent)
{
    setObjectName(QStringLiteral("FOzelSatisKarlilikEkrani"));
    setWindowTitle(QStringLiteral("Özel Satış Karlılık Ekrani"));
    Tag = 230720;
    resize(1100, 640);
    BtnYazdir->setText(QStringLiteral("Yazdır"));
    BtnDuzenle->hide();
    BtnCikis->setText(QStringLiteral("Çıkış"));
    const RaporCercevesi* uye = raporCercevesi(kSinif);
    auto* lay = new QVBoxLayout(cxGroupBox2);
    auto* ust = new QHBoxLayout;
    donem = donemGrubu(cxGroupBox2, *uye);
    ust->addWidget(donem.kutu, 1);
    const KarlilikSecenekleri sec = karlilikSecenekleri(cxGroupBox2, ust);
    cb_DokumPB = sec.dokumPB;
    chb_Secenek = sec.secenek;
    BtnGoster = new QPushButton(cxGroupBox2);
    BtnGoster->setObjectName(QStringLiteral("BtnGoster"));
    BtnGoster->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    ust->addWidget(BtnGoster);
    lay->addLayout(ust);

    auto* secim = new QHBoxLayout;
    m_filtreler = std::make_unique<FiltreAlanlari>(cxGroupBox2, false);
    for (auto [kutu, ad, metin] : {std::tuple{&chbGirisTarih, "chbGirisTarih", "Girişlerde Tarih Baz Alınsın"},
                                   {&chbCikislar, "chbCikislar", "Giriş - Çıkış Aktif"},
                                   {&chbCikis, "chbCikis", "Giriş Pasif - Çıkış Aktif"},
                                   {&chb_DepoKod, "chb_DepoKod", "DepoKod"}}) {
        *kutu = m_filtreler->kutu(ad, QString::fromUtf8(metin));
        secim->addWidget(*kutu);
    }
    EdtDepoNo = m_filtreler->secici("EdtDepoNo", [this](QLineEdit*) { EdtDepoNoPropertiesButtonClick(); }, true);
    secim->addWidget(EdtDepoNo, 1);
    m_filtreler->bagla(chb_DepoKod, {EdtDepoNo}, this, [this] { chb_DepoKodClick(); });
    lay->addLayout(secim);
    lay->addLayout(sutunSeciciSatiri(cxGroupBox2, cbGorunen, cbGorunmeyen, cxButton1, cxButton2));

    OzelSatisKarlilikService::alanlar(mt);
    dbgTV = raporIzgarasi(cxGroupBox2, &mt);
    // the unit prices have no total
    raporKolonlari(dbgTV,
                   {
                       {"DepoKod", "DepoKod"},
                       {"OK1", "OK1"},
                       {"OK2", "OK2"},
                       {"OK3", "OK3"},
                       {"OK4", "OK4"},
                       {"OK5", "OK5"},
                       {"ModelKod", "ModelKod"},
                       {"ModelUnvan", "ModelUnvan"},
                       {"GirenMiktar", "GirenMiktar", true},
                       {"GirenBF", "GirenBF"},
                       {"GirenTutar", "GirenTutar", true},
                       {"CikanMiktar", "ÇıkanMiktar", true},
                       {"CikanBF", "ÇıkanBF"},
                       {"CikanTutar", "ÇıkanTutar", true},
                       {"CikanMaliyet", "ÇıkanMaliyet", true},
                       {"KarTutar", "KarTutar", true},
                   },
                   80);
    for (GridColumn* col : dbgTV->columns())
        if (mt.fieldIndex(col->fieldName()) >= 8)
            col->setDisplayFormat(bicim::kIkiHane);
    lay->addWidget(dbgTV, 1);
    lbKurEksik = kurEksikEtiketi(dxStatusBar1, 1);

    connectGuarded(BtnGoster, &QPushButton::clicked, this, [this] { BtnGosterClick(); });
    connectGuarded(BtnYazdir, &QPushButton::clicked, this, [this] { BtnYazdirClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
    sutunSeciciBagla(this, dbgTV, cbGorunen, cbGorunmeyen, cxButton1, cxButton2, *uye);
}

TFOzelSatisKarlilikEkrani::~TFOzelSatisKarlilikEkrani()
{
    // mt is a member and is destroyed before the base class deletes the child widgets. Without
    // this the grid would for a while point to a table that is gone.
    dbgTV->setTable(nullptr);
    Screens::releaseInstance(kSinif, this);
}

void TFOzelSatisKarlilikEkrani::FormShow()
{
    TFBaseRaporDialog::FormShow();
    Screens::setInstance(kSinif, this);
    karlilikAcilisi(this, kSinif, kBolum, dbgTV, cbGorunen, cbGorunmeyen, donem, cb_DokumPB, chb_Secenek);
}

void TFOzelSatisKarlilikEkrani::FormClose()
{
    TFBaseRaporDialog::FormClose();
    karlilikKapanisi(kBolum, dbgTV, cb_DokumPB, chb_Secenek);
    Screens::releaseInstance(kSinif, this);
}

// Takes the inputs as they stand at the click. The combo index is passed on unchanged as secenek,
// so the order of the items in chb_Secenek has to match the 0, 1 and 2 that listele tests.
SatisKarlilikAyari TFOzelSatisKarlilikEkrani::ayar() const
{
    SatisKarlilikAyari a;
    a.ilk = tarihOku(donem.EdtTarih1, QStringLiteral("Başlangıç tarihi"));
    a.son = tarihOku(donem.EdtTarih2, QStringLiteral("Bitiş tarihi"));
    a.dokumPB = cb_DokumPB->currentText();
    a.secenek = chb_Secenek->currentIndex();
    a.girisTarih = chbGirisTarih->isChecked();
    a.cikislar = chbCikislar->isChecked();
    a.cikis = chbCikis->isChecked();
    a.depoKod = chb_DepoKod->isChecked();
    a.depoNo = EdtDepoNo->text();
    return a;
}

void TFOzelSatisKarlilikEkrani::BtnGosterClick()
{
    mt.clear();
    lbKurEksik->clear();
    KurEksigi eksik;
    // ayar is called inside the callback, so an error in a date passes through listeyiDoldur like
    // one from the query. eksik lives outside because its text is needed after the callback has
    // ended; on failure the label stays empty.
    if (!listeyiDoldur(mt, QStringLiteral("Satış Karlılığı Listelenemedi!"), [&] {
            const SatisKarlilikAyari a = ayar();
            IslemIlerleme ilerleme(QStringLiteral("Satış karlılığı hazırlanıyor..."), this);
            eksik.ekle(OzelSatisKarlilikService(*Dm).listele(a, mt, [&](int i, int n) { return ilerleme(i, n); }));
        }))
        return;
    lbKurEksik->setText(eksik.metin());
}

void TFOzelSatisKarlilikEkrani::BtnYazdirClick()
{
    gridYazdir(*dbgTV, windowTitle(), this);
}

void TFOzelSatisKarlilikEkrani::chb_DepoKodClick()
{
    m_filtreler->etkinlestir();
}

void TFOzelSatisKarlilikEkrani::EdtDepoNoPropertiesButtonClick()
{
    // The pick list opens just while the field is enabled, so a choice cannot land in a filter
    // that is switched off.
    if (!EdtDepoNo->isEnabled())
        return;
    ListeleDevAlana(EdtDepoNo,
                    QStringLiteral("select DepoKod From sss_kr_depo where 1=1 and ") +
                        depoYetkisiOku(*Dm, QStringLiteral("DepoKod")),
                    QStringLiteral("DepoKod"), QStringLiteral("100"));
}

} // namespace talvo
