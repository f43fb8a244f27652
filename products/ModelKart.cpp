#include "products/ModelKart.h"

#include "core/Dm.h"
#include "core/SqlText.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "shell/BaseForm.h"
#include "shell/EvrakGirisi.h"
#include "shell/Screens.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace talvo {

namespace {

constexpr int kFormNo = 151400;
constexpr int kTutarYetki = 271000;   // may see costs and amounts
constexpr int kBFYetki = 273000;      // may see the cost sheet's unit prices

const QString kTL = QStringLiteral("TL");
const QStringList kParaBirimleri{QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR")};
const QStringList kVitrin{QStringLiteral("Fırsatlar"), QStringLiteral("İndirimli Ürünler"),
                          QStringLiteral("Yeni Ürünler")};

template <class W>
W* adli(W* w, const char* ad)
{
    w->setObjectName(QString::fromLatin1(ad));
    return w;
}

QLineEdit* edit(QWidget* p, const char* ad)
{
    return adli(new QLineEdit(p), ad);
}

QComboBox* combo(QWidget* p, const char* ad, const QStringList& items = {}, bool yazilabilir = false)
{
    auto* c = adli(new QComboBox(p), ad);
    c->setEditable(yazilabilir);
    c->addItems(items);
    return c;
}

QToolButton* dugme(QWidget* p, const char* ad, const QString& text, const QString& ipucu = {})
{
    auto* b = adli(new QToolButton(p), ad);
    b->setText(text);
    b->setToolTip(ipucu);
    return b;
}

QWidget* yanyana(QWidget* p, std::initializer_list<QWidget*> ws)
{
    auto* w = new QWidget(p);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(2);
    for (QWidget* x : ws)
        l->addWidget(x, qobject_cast<QToolButton*>(x) ? 0 : 1);
    return w;
}

double sayiOku(const QLineEdit* e)
{
    return fmt::parseAmount(e->text().trimmed());
}

QString sayiYaz(double v)
{
    return v == 0 ? QString() : fmt::floatToStr(v);
}

void secCombo(QComboBox* c, const QString& text)
{
    const int i = c->findText(text);
    if (i >= 0)
        c->setCurrentIndex(i);
    else if (c->isEditable())
        c->setEditText(text);
    else
        c->setCurrentIndex(-1);
}

void listeDoldur(QComboBox* c, const QStringList& items)
{
    const QString simdi = c->currentText();
    c->clear();
    c->addItems(items);
    secCombo(c, simdi);
}

QString isaretliler(const QListWidget* l)
{
    QStringList s;
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->checkState() == Qt::Checked)
            s << l->item(i)->data(Qt::UserRole).toString();
    return s.join(u',');
}

void isaretle(QListWidget* l, const QStringList& kodlar)
{
    for (int i = 0; i < l->count(); ++i)
        l->item(i)->setCheckState(kodlar.contains(l->item(i)->data(Qt::UserRole).toString()) ? Qt::Checked
                                                                                               : Qt::Unchecked);
}

} // namespace

TFModelKart::TFModelKart(QWidget* parent)
    : TFBaseHareket(parent), maliyet(new MaliyetSayfasi(this)), mtKK(new MemTable(this)), qHafiza(new MemTable(this)),
      m_servis(*Dm)
{
    qHafiza->addField(QStringLiteral("Id"), QMetaType(QMetaType::Int));
    for (const char* f : {"Baslik", "Unsur", "Kod"})
        qHafiza->addField(QString::fromLatin1(f));
    qHafiza->addField(QStringLiteral("Miktar"), QMetaType(QMetaType::Double), QStringLiteral("###,##0.00"));
    qHafiza->addField(QStringLiteral("BF"), QMetaType(QMetaType::Double), QStringLiteral("###,##0.00"));
    qHafiza->addField(QStringLiteral("PB"));
    qHafiza->addField(QStringLiteral("Tutar"), QMetaType(QMetaType::Double), QStringLiteral("###,##0.00"));
    qHafiza->addField(QStringLiteral("DTutar"), QMetaType(QMetaType::Double), QStringLiteral("###,##0.00"));
    qHafiza->addField(QStringLiteral("Unvan"));
    setObjectName(QStringLiteral("FModelKart"));
    setWindowTitle(QStringLiteral("MODELKART"));
    Tag = kFormNo;
    resize(1100, 720);
    mtKK->setObjectName(QStringLiteral("mtKK"));
    mtKK->addField(QStringLiteral("UnsurAdi"));
    mtKK->addField(QStringLiteral("Varsayilan"), QMetaType(QMetaType::Int), QStringLiteral("###,##0"));
    mtKK->addField(QStringLiteral("Birim"));
    mtKK->addField(QStringLiteral("Zorunlu"), QMetaType(QMetaType::Bool));
    mtKK->addField(QStringLiteral("Minimum"), QMetaType(QMetaType::Int));
    mtKK->addField(QStringLiteral("Maximum"), QMetaType(QMetaType::Int));

    auto* l = new QVBoxLayout(cxGroupBox2);
    pg = adli(new QTabWidget(cxGroupBox2), "pg");
    pg->addTab(genelSayfasi(), QStringLiteral("Genel"));
    pg->addTab(maliyetSayfasi(), QStringLiteral("Maliyet"));
    pg->addTab(fiyatSayfasi(), QStringLiteral("Fiyatlar"));
    pg->addTab(hareketSayfasi(), QStringLiteral("Hareketler"));
    pg->addTab(yikamaSayfasi(), QStringLiteral("Yıkama"));
    pg->addTab(hafizaSayfasi(), QStringLiteral("Hafıza"));
    pg->addTab(entegrasyonSayfasi(), QStringLiteral("Entegrasyon"));
    pg->addTab(kaliteSayfasi(), QStringLiteral("Kalite Kontrol"));
    l->addWidget(pg);
    izgaralariBagla();

    const QString hata = QStringLiteral("İşlem başarısız.");
    connectGuarded(BtnKaydet, &QToolButton::clicked, this, [this] { BtnKaydetClick(); }, hata);
    connectGuarded(BtnVazgec, &QToolButton::clicked, this, [this] { BtnVazgecClick(); });
    connectGuarded(BtnCikis, &QToolButton::clicked, this, [this] { BtnCikisClick(); });
    connectGuarded(cbCinsKod, &QComboBox::activated, this, [this] { cbCinsKodPropertiesCloseUp(); });
    connectGuarded(cbKalite, &QComboBox::activated, this, [this] { cbKalitePropertiesCloseUp(); });
    connectGuarded(edtModelKod, &QLineEdit::editingFinished, this, [this] { edtModelKodExit(); });
    connectGuarded(EdtTarih, &QLineEdit::editingFinished, this, [this] { EdtTarihExit(); });
    connectGuarded(cbHafizaTarih, &QComboBox::activated, this, [this] { cbHafizaTarihPropertiesCloseUp(); });
    connectGuarded(BtnEvrakEkle, &QToolButton::clicked, this, [this] { BtnEvrakEkleClick(); });
    connectGuarded(BtnModelKodAra, &QToolButton::clicked, this, [this] {
        if (glbDurum != Ekle)
            return;
        Dm->Oku_gitemindex(objectName() + QStringLiteral(".edtModelKod"));
        Dm->ArabulDev(QStringLiteral("select modelkod, unvan from sss_kr_modelkart where cinskod = %1")
                          .arg(sqlQuote(cbCinsKod->currentText())),
                      QStringLiteral("ModelKod"), QStringLiteral("100,120"), edtModelKod->text());
        Dm->Yaz_gitemindex(objectName() + QStringLiteral(".edtModelKod"));
        if (Dm->AraOk)
            edtModelKod->setText(Dm->gvListeleReturn1);
        edtModelKod->setFocus();
    });
    // the screens of later work: the registry says plainly when one is not there yet
    const auto acan = [this](QToolButton* b, const char* sinif, const QString& baslik) {
        connectGuarded(b, &QToolButton::clicked, this,
                       [this, sinif, baslik] { Screens::showModal(QString::fromLatin1(sinif), this, baslik); });
    };
    acan(BtnSarf, "TFIstasyonSarf", QStringLiteral("Sarf Malzemeleri"));
    acan(BtnCopy, "TFModelKartKopya", QStringLiteral("Kopya"));
    acan(BtnDikimTalimati, "TFDikimTalimati", QStringLiteral("Dikim Talimatı"));
    acan(BtnBarkod, "TFBarkodYazdir", QStringLiteral("Barkod Yazdır"));
    acan(BtnPastal1, "TFPastal", QStringLiteral("Pastal"));
    acan(BtnPastal2, "TFPastal", QStringLiteral("Pastal"));
    acan(BtnDikim, "TFDikim", QStringLiteral("Dikim"));
    connectGuarded(cxImage1, &QToolButton::clicked, this, [this] { lb_wizardClick(); });
    acan(BtnStokResim, "TFStokResim", QStringLiteral("Stok Resimleri"));
    acan(BtnKioksResim, "TFModelKioks", QStringLiteral("Kioks Resimler"));
}

TFModelKart::~TFModelKart() = default;

// ---- layout --------------------------------------------------------------------------

QWidget* TFModelKart::genelSayfasi()
{
    auto* page = new QWidget;
    auto* g = new QGridLayout(page);
    auto* sol = new QFormLayout;
    cbCinsKod = combo(page, "cbCinsKod");
    setTag(cbCinsKod, 1);
    edtModelKod = edit(page, "edtModelKod");
    setTag(edtModelKod, 1);
    BtnModelKodAra = dugme(page, "BtnModelKodAra", QStringLiteral("..."));
    EdtModelUnvan = edit(page, "EdtModelUnvan");
    cbOlcuBirimi = combo(page, "cbOlcuBirimi", {QStringLiteral("Adet"), QStringLiteral("Kg"), QStringLiteral("Metre"),
                                                QStringLiteral("Koli")});
    EdtAsorti = adli(new QListWidget(page), "EdtAsorti");
    EdtAsorti->setMaximumHeight(70);
    BtnAsorti = dugme(page, "BtnAsorti", QStringLiteral("..."));
    EdtRafOmru = edit(page, "EdtRafOmru");
    EdtSeri = edit(page, "EdtSeri");
    cbAktif = adli(new QCheckBox(QStringLiteral("Aktif"), page), "cbAktif");
    chbDikim = adli(new QCheckBox(QStringLiteral("Dikim"), page), "chbDikim");
    sol->addRow(QStringLiteral("CinsKod"), cbCinsKod);
    sol->addRow(QStringLiteral("ModelKod"), yanyana(page, {edtModelKod, BtnModelKodAra}));
    sol->addRow(QStringLiteral("ModelUnvan"), EdtModelUnvan);
    sol->addRow(QStringLiteral("Ölçü"), cbOlcuBirimi);
    sol->addRow(QStringLiteral("Asorti"), yanyana(page, {EdtAsorti, BtnAsorti}));
    sol->addRow(QStringLiteral("Raf Ömrü"), EdtRafOmru);
    sol->addRow(QStringLiteral("Seri"), EdtSeri);
    sol->addRow(yanyana(page, {cbAktif, chbDikim}));
    g->addLayout(sol, 0, 0);

    auto* ozel = new QGroupBox(QStringLiteral("Özel Kodlar"), page);
    auto* ol = new QFormLayout(ozel);
    for (int i = 0; i < 5; ++i) {
        LbOk[i] = new QLabel(QStringLiteral("Ok%1").arg(i + 1), ozel);
        LbOk[i]->setObjectName(QStringLiteral("LbOk%1").arg(i + 1));
        CbOk[i] = new QComboBox(ozel);
        CbOk[i]->setObjectName(QStringLiteral("CbOk%1").arg(i + 1));
        CbOk[i]->setEditable(true);
        ol->addRow(LbOk[i], CbOk[i]);
        LbOk[i]->hide();
        CbOk[i]->hide();
    }
    g->addWidget(ozel, 1, 0);

    auto* sag = new QFormLayout;
    EdtNumune = edit(page, "EdtNumune");
    EdtNumune->setReadOnly(true);
    EdtTarih = edit(page, "EdtTarih");
    EdtSaat = edit(page, "EdtSaat");
    EdtTarih->setInputMask(QStringLiteral("99.99.9999;_"));
    EdtSaat->setInputMask(QStringLiteral("99:99:99;_"));
    // set by a new card, kept when a stored card is changed
    setTag(EdtTarih, 1);
    setTag(EdtSaat, 1);
    CbSezon = combo(page, "CbSezon", {}, true);
    CbKategori = combo(page, "CbKategori", {}, true);
    CbTema = combo(page, "CbTema", {}, true);
    BtnSezon = dugme(page, "BtnSezon", QStringLiteral("..."));
    BtnKategori = dugme(page, "BtnKategori", QStringLiteral("..."));
    BtnTema = dugme(page, "BtnTema", QStringLiteral("..."));
    sag->addRow(QStringLiteral("Numune"), EdtNumune);
    sag->addRow(QStringLiteral("Oluş. Tarih"), yanyana(page, {EdtTarih, EdtSaat}));
    sag->addRow(QStringLiteral("Sezon"), yanyana(page, {CbSezon, BtnSezon}));
    sag->addRow(QStringLiteral("Kategori"), yanyana(page, {CbKategori, BtnKategori}));
    sag->addRow(QStringLiteral("Tema"), yanyana(page, {CbTema, BtnTema}));
    BtnDikimTalimati = dugme(page, "BtnDikimTalimati", QStringLiteral("DT"), QStringLiteral("Dikim Talimatı"));
    BtnBarkod = dugme(page, "BtnBarkod", QStringLiteral("Barkod"), QStringLiteral("Barkod YAzdır"));
    BtnNitelik = dugme(page, "BtnNitelik", QStringLiteral("Nitelik"), QStringLiteral("Nitelik Tanımları"));
    BtnPastal1 = dugme(page, "BtnPastal1", QStringLiteral("Pastal 1"), QStringLiteral("Pastal"));
    BtnPastal2 = dugme(page, "BtnPastal2", QStringLiteral("Pastal 2"), QStringLiteral("Pastal"));
    BtnDikim = dugme(page, "BtnDikim", QStringLiteral("Dikim"), QStringLiteral("Dikim"));
    sag->addRow(yanyana(page, {BtnDikimTalimati, BtnBarkod, BtnNitelik, BtnPastal1, BtnPastal2, BtnDikim}));
    EdtResim = edit(page, "EdtResim");
    EdtResim->setReadOnly(true);
    sag->addRow(QStringLiteral("Resim"), EdtResim);
    cxImage1 = dugme(page, "cxImage1", QStringLiteral("Stok Kartı Oluşturma"), QStringLiteral("Stok Kartı Oluşturma"));
    sag->addRow(cxImage1);
    g->addLayout(sag, 0, 1, 2, 1);
    return page;
}

GridView* TFModelKart::maliyetIzgarasi(const char* ad, MemTable* t, const QString& unsurBaslik, bool hm, bool genel)
{
    auto* grid = new GridView(nullptr, QString::fromLatin1(ad));
    grid->setObjectName(QString::fromLatin1(ad));
    grid->setTable(t);
    const QString on = QString::fromLatin1(ad);
    if (hm)
        grid->addColumn(on + QStringLiteral("Oncelik"), QStringLiteral("Oncelik"), QStringLiteral("Öncelik"), 50);
    grid->addColumn(on + QStringLiteral("Unsur"), QStringLiteral("Unsur"), unsurBaslik, 110);
    grid->addColumn(on + QStringLiteral("Kod"), QStringLiteral("Kod"), QStringLiteral("Kod"), 90);
    if (hm)
        grid->addColumn(on + QStringLiteral("Istasyon"), QStringLiteral("Istasyon"), QStringLiteral("İstasyon"), 90);
    grid->addColumn(on + QStringLiteral("Miktar"), QStringLiteral("Miktar"), QStringLiteral("Miktar"), 70)
        ->setDisplayFormat(hm ? QStringLiteral("###,##0.0000") : QStringLiteral("###,##0.000"));
    grid->addColumn(on + QStringLiteral("BF"), QStringLiteral("BF"), QStringLiteral("BF"), 80)
        ->setDisplayFormat(QStringLiteral("###,##0.00000"));
    grid->addColumn(on + QStringLiteral("PB"), QStringLiteral("PB"), QStringLiteral("PB"), 50)->setPickList(kParaBirimleri);
    auto* tutar = grid->addColumn(on + QStringLiteral("Tutar"), QStringLiteral("Tutar"), QStringLiteral("Tutar"), 90);
    tutar->setDisplayFormat(QStringLiteral("###,##0.00000"));
    tutar->setReadOnly(true);
    tutar->setFooterSum(true);
    if (!genel) {
        grid->addColumn(on + QStringLiteral("Unvan"), QStringLiteral("Unvan"), QStringLiteral("Unvan"), 140)->setReadOnly(true);
        if (!hm)
            grid->addColumn(on + QStringLiteral("Istasyon"), QStringLiteral("Istasyon"), QStringLiteral("İstasyon"), 90);
    }
    if (hm || genel)
        grid->columnByField(QStringLiteral("Unsur"))->setReadOnly(true);   // one row per element of the kind
    // overheads take any typed currency
    if (genel)
        grid->columnByField(QStringLiteral("PB"))->setPickList({});
    grid->setNewRowDefaults([] {
        return QVariantMap{{QStringLiteral("PB"), QStringLiteral("TL")}, {QStringLiteral("Miktar"), 0.0},
                           {QStringLiteral("BF"), 0.0}, {QStringLiteral("Tutar"), 0.0}};
    });
    return grid;
}

QWidget* TFModelKart::maliyetSayfasi()
{
    auto* page = new QWidget;
    auto* g = new QGridLayout(page);
    dbgHamMaddeDBTV = maliyetIzgarasi("dbgHamMaddeDBTV", maliyet->mtHamMadde, QStringLiteral("H.Unsur"), true, false);
    dbgYardimciDBTV = maliyetIzgarasi("dbgYardimciDBTV", maliyet->mtYardimci, QStringLiteral("Y.Unsur"), false, false);
    dbgAmbalajDBTV = maliyetIzgarasi("dbgAmbalajDBTV", maliyet->mtAmbalaj, QStringLiteral("A.Unsur"), false, false);
    dbgGenelGiderDBTV = maliyetIzgarasi("dbgGenelGiderDBTV", maliyet->mtGenelGider, QStringLiteral("G.Unsur"), false, true);
    const auto kutu = [&](const QString& baslik, GridView* grid, const char* kodDugme, const QString& tip) {
        auto* b = new QGroupBox(baslik, page);
        auto* l = new QVBoxLayout(b);
        grid->setParent(b);
        l->addWidget(grid);
        if (kodDugme) {
            auto* d = dugme(b, kodDugme, QStringLiteral("Kod..."), QStringLiteral("Malzeme Seçimi"));
            connectGuarded(d, &QToolButton::clicked, this, [this, tip] { KodAra(tip); });
            l->addWidget(d, 0, Qt::AlignLeft);
        }
        return b;
    };
    g->addWidget(kutu(QStringLiteral("Ham Madde"), dbgHamMaddeDBTV, "BtnHamMaddeKod", QStringLiteral("H")), 0, 0);
    g->addWidget(kutu(QStringLiteral("Yardımcı Malzemeler"), dbgYardimciDBTV, "BtnYardimciKod", QStringLiteral("Y")), 0, 1);
    g->addWidget(kutu(QStringLiteral("Ambalaj"), dbgAmbalajDBTV, "BtnAmbalajKod", QStringLiteral("A")), 1, 0);
    g->addWidget(kutu(QStringLiteral("Genel Gider"), dbgGenelGiderDBTV, nullptr, {}), 1, 1);

    auto* tutarlar = new QGroupBox(QStringLiteral("Tutarlar"), page);
    tutarlar->setObjectName(QStringLiteral("gbTutarlar"));
    auto* tl = new QVBoxLayout(tutarlar);
    dbgTVToplam = new GridView(tutarlar, QStringLiteral("dbgTVToplam"));
    dbgTVToplam->setObjectName(QStringLiteral("dbgTVToplam"));
    dbgTVToplam->setTable(maliyet->mtToplam);
    dbgTVToplam->addColumn(QStringLiteral("dbgTVToplamPB"), QStringLiteral("PB"), QStringLiteral("PB"), 50)->setReadOnly(true);
    dbgTVToplam->addColumn(QStringLiteral("dbgTVToplamTutar"), QStringLiteral("Tutar"), QStringLiteral("Tutar"), 100)
        ->setDisplayFormat(QStringLiteral("###,##0.00000"));
    auto* dt = dbgTVToplam->addColumn(QStringLiteral("dbgTVToplamDTutar"), QStringLiteral("DTutar"), QStringLiteral("DTutar"), 100);
    dt->setReadOnly(true);
    dt->setFooterSum(true);
    dt->setDisplayFormat(QStringLiteral("###,##0.00"));
    tl->addWidget(dbgTVToplam);
    g->addWidget(tutarlar, 0, 2);

    auto* istasyon = new QGroupBox(QStringLiteral("İstasyonlar"), page);
    auto* il = new QVBoxLayout(istasyon);
    dbgTVIstasyon = new GridView(istasyon, QStringLiteral("dbgTVIstasyon"));
    dbgTVIstasyon->setObjectName(QStringLiteral("dbgTVIstasyon"));
    dbgTVIstasyon->setTable(maliyet->mtIstasyon);
    dbgTVIstasyon->addColumn(QStringLiteral("dbgTVIstasyonSiraNo"), QStringLiteral("SiraNo"), QStringLiteral("No"), 40)->setReadOnly(true);
    dbgTVIstasyon->addColumn(QStringLiteral("dbgTVIstasyonIstasyon"), QStringLiteral("Istasyon"), QStringLiteral("İstasyon"), 100);
    dbgTVIstasyon->addColumn(QStringLiteral("dbgTVIstasyonPB"), QStringLiteral("PB"), QStringLiteral("PB"), 50)->setPickList(kParaBirimleri);
    auto* it = dbgTVIstasyon->addColumn(QStringLiteral("dbgTVIstasyonTutar"), QStringLiteral("Tutar"), QStringLiteral("Tutar"), 80);
    it->setDisplayFormat(QStringLiteral("###,##0.00"));
    it->setFooterSum(true);
    dbgTVIstasyon->addColumn(QStringLiteral("dbgTVIstasyonVFason"), QStringLiteral("VFason"), QStringLiteral("Fason"), 80);
    dbgTVIstasyon->setNewRowDefaults([this] {
        return QVariantMap{{QStringLiteral("SiraNo"), maliyet->yeniSiraNo()},
                           {QStringLiteral("PB"), kTL},
                           {QStringLiteral("Tutar"), 0.0}};
    });
    il->addWidget(dbgTVIstasyon);
    auto* fason = dugme(istasyon, "BtnVFason", QStringLiteral("Fason..."), QStringLiteral("Fasoncu Seçimi"));
    connectGuarded(fason, &QToolButton::clicked, this, [this] { dbgTVIstasyonVFasonPropertiesButtonClick(); });
    il->addWidget(fason, 0, Qt::AlignLeft);
    g->addWidget(istasyon, 1, 2);

    EdtAciklama = adli(new QPlainTextEdit(page), "EdtAciklama");
    EdtAciklama->setMaximumHeight(60);
    BtnSarf = dugme(page, "BtnSarf", QStringLiteral("Sarf Malzemeleri"));
    BtnCopy = dugme(page, "BtnCopy", QStringLiteral("Kopya"));
    LbModelKod = adli(new QLabel(page), "LbModelKod");
    g->addWidget(EdtAciklama, 2, 0, 1, 2);
    g->addWidget(yanyana(page, {BtnSarf, BtnCopy, LbModelKod}), 2, 2);
    return page;
}

QWidget* TFModelKart::fiyatSayfasi()
{
    auto* page = new QWidget;
    auto* g = new QGridLayout(page);
    for (int i = 0; i < 5; ++i) {
        const QString n = QString::number(i + 1);
        EdtAlisFiyat[i] = new QLineEdit(page);
        EdtAlisFiyat[i]->setObjectName(QStringLiteral("EdtAlisFiyat") + n);
        EdtSatisFiyat[i] = new QLineEdit(page);
        EdtSatisFiyat[i]->setObjectName(QStringLiteral("EdtSatisFiyat") + n);
        EdtTaksitFiyat[i] = new QLineEdit(page);
        EdtTaksitFiyat[i]->setObjectName(QStringLiteral("EdtTaksitFiyat") + n);
        pb[i] = new QComboBox(page);
        pb[i]->setObjectName(QStringLiteral("pb") + n);
        pb[i]->addItems(kParaBirimleri);
        g->addWidget(new QLabel(QStringLiteral("Alış Fiyat ") + n, page), i, 0);
        g->addWidget(EdtAlisFiyat[i], i, 1);
        g->addWidget(new QLabel(QStringLiteral("Satış Fiyat ") + n, page), i, 2);
        g->addWidget(EdtSatisFiyat[i], i, 3);
        g->addWidget(new QLabel(QStringLiteral("Taksit Fiyat ") + n, page), i, 4);
        g->addWidget(EdtTaksitFiyat[i], i, 5);
        g->addWidget(new QLabel(QStringLiteral("PB ") + n, page), i, 6);
        g->addWidget(pb[i], i, 7);
    }
    const auto hesap = [&](int row, const char* ad, const char* lbAd, const QString& baslik, QLineEdit*& e, QLabel*& lb) {
        e = edit(page, ad);
        e->setInputMask(QStringLiteral("999.99.99999;_"));
        lb = adli(new QLabel(page), lbAd);
        g->addWidget(new QLabel(baslik, page), row, 0);
        g->addWidget(e, row, 1);
        g->addWidget(lb, row, 2, 1, 4);
        connectGuarded(e, &QLineEdit::editingFinished, this, [this] { hesapUnvanlari(); });
    };
    hesap(6, "EdtSatisHesapNo", "LbSatisHesapUnvan", QStringLiteral("Satış Hesap No"), EdtSatisHesapNo, LbSatisHesapUnvan);
    hesap(7, "EdtSatisIskontoHesapNo", "LbSatisIskontoHesapUnvan", QStringLiteral("Satış İskonto Hesap No"),
          EdtSatisIskontoHesapNo, LbSatisIskontoHesapUnvan);
    hesap(8, "EdtAlisHesapNo", "LbAlisHesapUnvan", QStringLiteral("Alış Hesap No"), EdtAlisHesapNo, LbAlisHesapUnvan);
    hesap(9, "EdtAlisIskontoHesapNo", "LbAlisIskontoHesapUnvan", QStringLiteral("Alış İskonto Hesap No"),
          EdtAlisIskontoHesapNo, LbAlisIskontoHesapUnvan);
    g->setRowStretch(10, 1);
    return page;
}

QWidget* TFModelKart::hareketSayfasi()
{
    auto* page = new QWidget;
    auto* f = new QFormLayout(page);
    EdtUeMiktar = edit(page, "EdtUeMiktar");
    EdtKesimMiktar = edit(page, "EdtKesimMiktar");
    EdtUMGMiktar = edit(page, "EdtUMGMiktar");
    EdtSVMiktar = edit(page, "EdtSVMiktar");
    for (QLineEdit* e : {EdtUeMiktar, EdtKesimMiktar, EdtUMGMiktar, EdtSVMiktar}) {
        e->setReadOnly(true);
        setTag(e, 2);
    }
    f->addRow(QStringLiteral("Üretim Adet"), EdtUeMiktar);
    f->addRow(QStringLiteral("Kesim Adet"), EdtKesimMiktar);
    f->addRow(QStringLiteral("Giriş Adet"), EdtUMGMiktar);
    f->addRow(QStringLiteral("Satış Adet"), EdtSVMiktar);
    BtnTakip = dugme(page, "BtnTakip", QStringLiteral("Takip"));
    BtnGetir = dugme(page, "BtnGetir", QStringLiteral("Getir"));
    f->addRow(yanyana(page, {BtnTakip, BtnGetir}));
    return page;
}

QWidget* TFModelKart::yikamaSayfasi()
{
    auto* page = new QWidget;
    auto* f = new QFormLayout(page);
    EdtYikama = edit(page, "EdtYikama");
    mmo_HamMadde = adli(new QPlainTextEdit(page), "mmo_HamMadde");
    mmo_HamMaddeEng = adli(new QPlainTextEdit(page), "mmo_HamMaddeEng");
    lb_simge = adli(new QLabel(page), "lb_simge");
    f->addRow(QStringLiteral("Yıkama No"), EdtYikama);
    f->addRow(QStringLiteral("Ham Madde"), mmo_HamMadde);
    f->addRow(QStringLiteral("Ham Madde (İng.)"), mmo_HamMaddeEng);
    f->addRow(lb_simge);
    return page;
}

QWidget* TFModelKart::hafizaSayfasi()
{
    auto* page = new QWidget;
    auto* f = new QFormLayout(page);
    cbHafizaTarih = combo(page, "cbHafizaTarih");
    setTag(cbHafizaTarih, 2);
    f->addRow(QStringLiteral("Tarih"), cbHafizaTarih);
    dbgHafiza = new GridView(page, QStringLiteral("dbgHafiza"));
    dbgHafiza->setObjectName(QStringLiteral("dbgHafiza"));
    dbgHafiza->setTable(qHafiza);
    const char* const alanlar[][2] = {{"Id", "Id"},         {"Baslik", "Başlık"}, {"Unsur", "Unsur"},
                                      {"Kod", "Kod"},       {"Miktar", "Miktar"}, {"BF", "BF"},
                                      {"PB", "PB"},         {"Tutar", "Tutar"},   {"DTutar", "DTutar"},
                                      {"Unvan", "Unvan"}};
    for (const auto& a : alanlar)
        dbgHafiza->addColumn(QStringLiteral("dbgHafiza") + QString::fromLatin1(a[0]), QString::fromLatin1(a[0]),
                             QString::fromUtf8(a[1]), 80)
            ->setReadOnly(true);
    f->addRow(dbgHafiza);
    return page;
}

QWidget* TFModelKart::entegrasyonSayfasi()
{
    auto* page = new QWidget;
    auto* f = new QFormLayout(page);
    MemUrunAciklamasi = adli(new QPlainTextEdit(page), "MemUrunAciklamasi");
    cbMarka = combo(page, "cbMarka", {}, true);
    EdtDesi = edit(page, "EdtDesi");
    cbKdv = combo(page, "cbKdv", {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("8"), QStringLiteral("18")});
    QStringList aylar;
    for (int i = 1; i <= 12; ++i)
        aylar << QString::number(i);
    cbGarantiSuresi = combo(page, "cbGarantiSuresi", aylar);
    cbCinsiyet = combo(page, "cbCinsiyet", {QStringLiteral("Erkek"), QStringLiteral("Kadın / Kız"), QStringLiteral("Unisex")});
    cbYasGrubu = combo(page, "cbYasGrubu", {QStringLiteral("Bebek"), QStringLiteral("Çocuk"), QStringLiteral("Genç"),
                                            QStringLiteral("Yetişkin")});
    cbTedarikci = combo(page, "cbTedarikci", {}, true);
    EdtOnYazi = edit(page, "EdtOnYazi");
    chbInternetSatis = adli(new QCheckBox(QStringLiteral("İnternet Satış"), page), "chbInternetSatis");
    CbVitrin = combo(page, "CbVitrin", kVitrin);
    cbPazarYeri = adli(new QListWidget(page), "cbPazarYeri");
    cbPazarYeri->setMaximumHeight(80);
    BtnYeniPazaryeri = dugme(page, "BtnYeniPazaryeri", QStringLiteral("..."));
    BtnStokResim = dugme(page, "BtnStokResim", QStringLiteral("Stok Resimleri"));
    BtnKioksResim = dugme(page, "BtnKioksResim", QStringLiteral("Kioks Resimler"));
    f->addRow(QStringLiteral("Ürün Açıklaması"), MemUrunAciklamasi);
    f->addRow(QStringLiteral("Marka"), cbMarka);
    f->addRow(QStringLiteral("Desi"), EdtDesi);
    f->addRow(QStringLiteral("Kdv"), cbKdv);
    f->addRow(QStringLiteral("Garanti Süresi"), cbGarantiSuresi);
    f->addRow(QStringLiteral("Cinsiyet"), cbCinsiyet);
    f->addRow(QStringLiteral("Yaş Grubu"), cbYasGrubu);
    f->addRow(QStringLiteral("Tedarikçi"), cbTedarikci);
    f->addRow(QStringLiteral("Ön Yazı"), EdtOnYazi);
    f->addRow(chbInternetSatis);
    f->addRow(QStringLiteral("Vitrin"), CbVitrin);
    f->addRow(QStringLiteral("Pazar Yerleri"), yanyana(page, {cbPazarYeri, BtnYeniPazaryeri}));
    f->addRow(yanyana(page, {BtnStokResim, BtnKioksResim}));
    return page;
}

QWidget* TFModelKart::kaliteSayfasi()
{
    auto* page = new QWidget;
    auto* l = new QVBoxLayout(page);
    cbKalite = combo(page, "cbKalite");
    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("Kalite Kalıp No"), cbKalite);
    l->addLayout(f);
    dbgKK = new GridView(page, QStringLiteral("dbgKK"));
    dbgKK->setObjectName(QStringLiteral("dbgKK"));
    dbgKK->setTable(mtKK);
    dbgKK->addColumn(QStringLiteral("dbgKKUnsur"), QStringLiteral("UnsurAdi"), QStringLiteral("Unsur"), 150);
    dbgKK->addColumn(QStringLiteral("dbgKKVarsayilan"), QStringLiteral("Varsayilan"), QStringLiteral("Varsayılan"), 80);
    dbgKK->addColumn(QStringLiteral("dbgKKBirim"), QStringLiteral("Birim"), QStringLiteral("Birim"), 70)
        ->setPickList({QStringLiteral("Kg"), QStringLiteral("Metre"), QStringLiteral("Adet")});
    dbgKK->addColumn(QStringLiteral("dbgKKZorunlu"), QStringLiteral("Zorunlu"), QStringLiteral("Zorunlu"), 60);
    dbgKK->addColumn(QStringLiteral("dbgKKMinimum"), QStringLiteral("Minimum"), QStringLiteral("Minimum"), 70);
    dbgKK->addColumn(QStringLiteral("dbgKKMaximum"), QStringLiteral("Maximum"), QStringLiteral("Maximum"), 70);
    dbgKK->setNewRowDefaults([] {
        return QVariantMap{{QStringLiteral("Varsayilan"), 0}, {QStringLiteral("Minimum"), 0}, {QStringLiteral("Maximum"), 0}};
    });
    l->addWidget(dbgKK);
    return page;
}

// ---- cost sheet events ---------------------------------------------------------------

void TFModelKart::izgaralariBagla()
{
    for (int g = 0; g < 4; ++g) {
        MemTable* t = maliyet->grupAt(g);
        // the currency before the user's change, for the conversion
        if (g < 3)
            t->addField(QStringLiteral("OncekiPB"));
        connect(t, &MemTable::valueChanged, this, [this, t](int row, int field) { satirDegisti(t, row, field); });
    }
    connect(maliyet->mtIstasyon, &MemTable::valueChanged, this,
            [this](int row, int field) { satirDegisti(maliyet->mtIstasyon, row, field); });
    connect(maliyet->mtToplam, &MemTable::valueChanged, this, [this](int, int field) {
        if (m_icDegisim || maliyet->mtToplam->field(field).name != QLatin1String("Tutar"))
            return;
        if (edtModelKod->text().trimmed().isEmpty())
            return;
        m_icDegisim = true;
        guarded([this] { maliyet->ToplamDuzenle(); });
        m_icDegisim = false;
    });
}

void TFModelKart::satirDegisti(MemTable* t, int row, int field)
{
    if (m_icDegisim)
        return;
    const QString alan = t->field(field).name;
    const QString tip = t == maliyet->mtHamMadde ? QStringLiteral("H")
                        : t == maliyet->mtYardimci ? QStringLiteral("Y")
                        : t == maliyet->mtAmbalaj  ? QStringLiteral("A")
                        : t == maliyet->mtGenelGider ? QStringLiteral("G")
                                                     : QString();
    m_icDegisim = true;
    guarded([&] {
        if (alan == QLatin1String("Kod") && tip != QLatin1String("G") && !tip.isEmpty())
            kodDegisti(t, tip, row);
        else if (alan == QLatin1String("PB") && tip != QLatin1String("G") && !tip.isEmpty())
            pbDegisti(t, tip, row);
        else if (alan == QLatin1String("Unsur") && tip == QLatin1String("Y"))
            yardimciUnsurDegisti(row);
        if (!edtModelKod->text().trimmed().isEmpty() && alan != QLatin1String("Unvan") && alan != QLatin1String("OncekiPB"))
            maliyet->Hesapla();
    });
    m_icDegisim = false;
}

void TFModelKart::kodDegisti(MemTable* t, const QString& tip, int row)
{
    const QString kod = t->value(row, QStringLiteral("Kod")).toString();
    t->setValue(row, QStringLiteral("Unvan"), kod.isEmpty() ? QString() : Dm->GetModelKodUnvanList(kod));
    if (AutoEdit || t->value(row, QStringLiteral("BF")).toDouble() > 0 || kod.isEmpty())
        return;
    const double bf = Dm->GetKumasModelMaliyetList(kod, t->value(row, QStringLiteral("PB")).toString());
    if (bf != 0) {
        t->setValue(row, QStringLiteral("BF"), bf);
        return;
    }
    GridView* grid = tip == QLatin1String("H") ? dbgHamMaddeDBTV : tip == QLatin1String("Y") ? dbgYardimciDBTV : dbgAmbalajDBTV;
    grid->setCurrentRow(row);
    ModelMaliyet(tip, kod);
}

void TFModelKart::ModelMaliyet(const QString& pTip, const QString& PKod)
{
    MemTable* t = maliyet->grup(pTip);
    GridView* grid = pTip == QLatin1String("H") ? dbgHamMaddeDBTV : pTip == QLatin1String("Y") ? dbgYardimciDBTV : dbgAmbalajDBTV;
    const int row = grid->currentRow();
    if (!t || row < 0)
        return;
    ModelKartVerisi m;
    if (!m_servis.modelOku(PKod, m))
        return;
    double bf = 0;
    // without the buying rates the model's cost cannot be told in the line's currency:
    // the price stays as it is
    if (MaliyetSayfasi::modeldenBF({m.mal_toptutar[0], m.mal_toptutar[1], m.mal_toptutar[2]},
                                   t->value(row, QStringLiteral("PB")).toString(), Dm->KurAlisUsd, Dm->KurAlisEur, &bf))
        t->setValue(row, QStringLiteral("BF"), bf);
}

void TFModelKart::kurGerekli(const QString& para)
{
    double& kur = para == QLatin1String("USD") ? maliyet->KurSatisUsd : maliyet->KurSatisEur;
    if (kur > 0)
        return;
    // the rate lookup asks to define a missing rate, or stops (Abort)
    kur = kartKuru(para, true);
}

double TFModelKart::kartKuru(const QString& para, bool sor)
{
    QDate tarih = TDm::GetSqlDate();
    switch (Dm->MetaKartKurTipi) {
    case 1:
    case 4:
        try {
            tarih = fmt::strToDate(EdtTarih->text());
        } catch (const ConvertError&) {
        }
        break;
    case 3: {
        // the company's fixed rates; one that is not defined is never taken as 0 or 1
        double r = 0;
        try {
            r = fmt::readStoredNumber(Dm->glbSLSabitKur.value(para == QLatin1String("USD") ? 1 : 2));
        } catch (const ConvertError&) {
        }
        if (!(r > 0) && sor)
            throw Error(para + QStringLiteral(" Sabit Kuru Tanımlı Değil."));
        return r > 0 ? r : 0;
    }
    default: break;
    }
    return sor ? Dm->KurBul(tarih, para) : m_servis.kayitliKur(tarih, para);
}

void TFModelKart::pbDegisti(MemTable* t, const QString& tip, int row)
{
    const QString yeni = t->value(row, QStringLiteral("PB")).toString();
    const QString eski = t->value(row, QStringLiteral("OncekiPB")).toString();
    (tip == QLatin1String("H") ? OncekiHmdPb : tip == QLatin1String("Y") ? OncekiYrdPb : OncekiAmbPb) = eski;
    if (AutoEdit || yeni == eski) {
        t->setValue(row, QStringLiteral("OncekiPB"), yeni);
        return;
    }
    try {
        if (!(t->value(row, QStringLiteral("BF")).toDouble() > 0)) {
            kodDegisti(t, tip, row);
        } else {
            for (QString eksik = MaliyetSayfasi::eksikKur(eski, yeni, maliyet->KurSatisUsd, maliyet->KurSatisEur);
                 !eksik.isEmpty(); eksik = MaliyetSayfasi::eksikKur(eski, yeni, maliyet->KurSatisUsd, maliyet->KurSatisEur))
                kurGerekli(eksik);
            const double bf = MaliyetSayfasi::pbDonustur(t->value(row, QStringLiteral("BF")).toDouble(), eski, yeni,
                                                         maliyet->KurSatisUsd, maliyet->KurSatisEur);
            t->setValue(row, QStringLiteral("BF"), bf);
            t->setValue(row, QStringLiteral("Tutar"), bf * t->value(row, QStringLiteral("Miktar")).toDouble());
        }
    } catch (...) {
        // no rate, no change: the line keeps its currency
        t->setValue(row, QStringLiteral("PB"), eski);
        throw;
    }
    t->setValue(row, QStringLiteral("OncekiPB"), yeni);
}

void TFModelKart::yardimciUnsurDegisti(int row)
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    MemTable* t = maliyet->mtYardimci;
    const QString unsur = t->value(row, QStringLiteral("Unsur")).toString();
    if (unsur.isEmpty())
        return;
    for (const MaliyetSablonSatiri& s : m_sablon) {
        if (s.unsurtip == QLatin1String("Y") && s.unsur == unsur) {
            t->setValue(row, QStringLiteral("Kod"), s.kod);
            t->setValue(row, QStringLiteral("Miktar"), s.miktar);
            t->setValue(row, QStringLiteral("BF"), s.bf);
            t->setValue(row, QStringLiteral("PB"), s.pb);
            t->setValue(row, QStringLiteral("OncekiPB"), s.pb);
            t->setValue(row, QStringLiteral("Tutar"), s.bf * s.miktar);
            t->setValue(row, QStringLiteral("Unvan"), s.kod.isEmpty() ? QString() : Dm->GetModelKodUnvanList(s.kod));
            return;
        }
    }
    t->setValue(row, QStringLiteral("Kod"), QString());
    t->setValue(row, QStringLiteral("Miktar"), 0.0);
    t->setValue(row, QStringLiteral("BF"), 0.0);
    t->setValue(row, QStringLiteral("PB"), kTL);
    t->setValue(row, QStringLiteral("OncekiPB"), kTL);
    t->setValue(row, QStringLiteral("Tutar"), 0.0);
}

void TFModelKart::KodAra(const QString& tip)
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    GridView* grid = tip == QLatin1String("H") ? dbgHamMaddeDBTV : tip == QLatin1String("Y") ? dbgYardimciDBTV : dbgAmbalajDBTV;
    MemTable* t = maliyet->grup(tip);
    const int row = grid->currentRow();
    if (row < 0)
        return;
    const QString anahtar = objectName() + QLatin1Char('.') + grid->objectName() + QStringLiteral("Kod");
    Dm->Oku_gitemindex(anahtar);
    Dm->ArabulDev(m_servis.malzemeAramaSql(CinsKod, t->value(row, QStringLiteral("Unsur")).toString()),
                  QStringLiteral("modelkod;unvan"), QStringLiteral("100,150"), t->value(row, QStringLiteral("Kod")).toString());
    Dm->Yaz_gitemindex(anahtar);
    if (!Dm->AraOk)
        return;
    t->setValue(row, QStringLiteral("Kod"), Dm->gvListeleReturn1);
    if (tip == QLatin1String("H"))
        t->setValue(row, QStringLiteral("Unvan"), Dm->gvListeleReturn2);
}

void TFModelKart::dbgTVIstasyonVFasonPropertiesButtonClick()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    MemTable* t = maliyet->mtIstasyon;
    const int row = dbgTVIstasyon->currentRow();
    if (row < 0)
        return;
    const QString istasyon = t->value(row, QStringLiteral("Istasyon")).toString();
    if (istasyon.trimmed().isEmpty()) {
        Dialogs::showMessage(QStringLiteral("Lütfen İstasyon Seçiniz!"));
        return;
    }
    const QString anahtar = objectName() + QStringLiteral(".dbgTVIstasyonVFason");
    Dm->Oku_gitemindex(anahtar);
    Dm->ArabulDev(m_servis.fasoncuAramaSql(istasyon, CinsKod), QStringLiteral("paketcikod"), QStringLiteral("60,120"),
                  t->value(row, QStringLiteral("VFason")).toString());
    Dm->Yaz_gitemindex(anahtar);
    if (Dm->AraOk)
        t->setValue(row, QStringLiteral("VFason"), Dm->gvListeleReturn1);
}

// ---- kind choice ---------------------------------------------------------------------

void TFModelKart::cbCinsKodPropertiesCloseUp()
{
    const QString cins = cbCinsKod->currentText();
    if (!AutoEdit) {
        CinsKod = cins;
        if (Dm->SiraliModelKod == 1)
            edtModelKod->setText(m_servis.kodOner(cins));
    }
    m_icDegisim = true;
    const auto son = qScopeGuard([this] { m_icDegisim = false; });
    maliyet->temizle();
    m_sablon = m_servis.maliyetSablonu(cins);
    QStringList yardimci{QString()}, ambalaj{QString()};
    for (const MaliyetSablonSatiri& s : m_sablon) {
        const QVariantMap dolu{{QStringLiteral("Unsur"), s.unsur},   {QStringLiteral("Kod"), s.kod},
                               {QStringLiteral("Miktar"), s.miktar}, {QStringLiteral("BF"), s.bf},
                               {QStringLiteral("PB"), s.pb},         {QStringLiteral("Tutar"), s.miktar * s.bf}};
        const QVariantMap bos{{QStringLiteral("PB"), kTL}, {QStringLiteral("OncekiPB"), kTL}, {QStringLiteral("Miktar"), 0.0},
                              {QStringLiteral("BF"), 0.0}, {QStringLiteral("Tutar"), 0.0}};
        if (s.unsurtip == QLatin1String("H")) {
            QVariantMap m = dolu;
            m.insert(QStringLiteral("OncekiPB"), s.pb);
            m.insert(QStringLiteral("Oncelik"), false);
            maliyet->mtHamMadde->appendRow(m);
        } else if (s.unsurtip == QLatin1String("G")) {
            maliyet->mtGenelGider->appendRow(dolu);
        } else if (s.unsurtip == QLatin1String("Y")) {
            yardimci << s.unsur;
            maliyet->mtYardimci->appendRow(bos);
        } else if (s.unsurtip == QLatin1String("A")) {
            ambalaj << s.unsur;
            maliyet->mtAmbalaj->appendRow(bos);
        }
    }
    dbgYardimciDBTV->columnByField(QStringLiteral("Unsur"))->setPickList(yardimci);
    dbgAmbalajDBTV->columnByField(QStringLiteral("Unsur"))->setPickList(ambalaj);

    const QStringList istasyonlar = m_servis.istasyonlar(cins);
    for (int i = 0; i < istasyonlar.size(); ++i)
        maliyet->istasyonEkle();
    const QStringList secim = QStringList{QString()} + istasyonlar;
    dbgTVIstasyon->columnByField(QStringLiteral("Istasyon"))->setPickList(secim);
    for (GridView* g : {dbgHamMaddeDBTV, dbgYardimciDBTV, dbgAmbalajDBTV})
        g->columnByField(QStringLiteral("Istasyon"))->setPickList(secim);

    const OzelKodlar ok = m_servis.ozelKodlar(cins);
    for (int i = 0; i < 5; ++i) {
        const bool goster = i < ok.sayi;
        LbOk[i]->setVisible(goster);
        CbOk[i]->setVisible(goster);
        if (goster) {
            LbOk[i]->setText(QStringLiteral("  ") + ok.baslik[i]);
            listeDoldur(CbOk[i], ok.degerler[i]);
        }
    }

    cbKalite->clear();
    cbKalite->addItems(QStringList{QString()} + m_servis.kaliteKaliplari(cins));
    cbKalite->setCurrentIndex(0);
    maliyet->Hesapla();
}

void TFModelKart::cbKalitePropertiesCloseUp()
{
    if (cbKalite->currentIndex() <= 0)
        return;
    m_servis.kaliteDoldur(edtModelKod->text().trimmed(), CinsKod, cbKalite->currentText(), *mtKK);
}

// ---- show and close ------------------------------------------------------------------

void TFModelKart::secimListeleriniDoldur()
{
    listeDoldur(CbTema, m_servis.secimListesi(QStringLiteral("sss_pr_tema")));
    listeDoldur(CbSezon, m_servis.secimListesi(QStringLiteral("sss_pr_sezon")));
    listeDoldur(CbKategori, m_servis.secimListesi(QStringLiteral("sss_pr_kategori")));
    listeDoldur(cbMarka, m_servis.secimListesi(QStringLiteral("sss_pr_marka")));
    listeDoldur(cbTedarikci, m_servis.secimListesi(QStringLiteral("sss_pr_tedarikci")));
    cbPazarYeri->clear();
    for (const QString& p : m_servis.pazarYerleri()) {
        auto* item = new QListWidgetItem(p, cbPazarYeri);
        item->setData(Qt::UserRole, p);
        item->setCheckState(Qt::Unchecked);
    }
    EdtAsorti->clear();
    for (const auto& [kod, unvan] : m_servis.asortiKaliplari()) {
        auto* item = new QListWidgetItem(kod + QStringLiteral(" : ") + unvan, EdtAsorti);
        item->setData(Qt::UserRole, kod);
        item->setCheckState(Qt::Unchecked);
    }
}

void TFModelKart::FormShow()
{
    TFBaseHareket::FormShow();
    cbCinsKod->clear();
    cbCinsKod->addItems(Dm->SLCinsList_Kod);
    cbCinsKod->setCurrentIndex(-1);
    const bool tutar = Dm->YetkisiVarmi(Dm->glbKullaniciAdi, kTutarYetki);
    const bool bf = Dm->YetkisiVarmi(Dm->glbKullaniciAdi, kBFYetki);
    if (auto* kutu = findChild<QWidget*>(QStringLiteral("gbTutarlar")))
        kutu->setVisible(tutar);
    for (GridView* g : {dbgHamMaddeDBTV, dbgYardimciDBTV, dbgAmbalajDBTV, dbgGenelGiderDBTV, dbgTVIstasyon}) {
        g->columnByField(QStringLiteral("Tutar"))->setVisible(tutar);
        if (g != dbgTVIstasyon)
            g->columnByField(QStringLiteral("BF"))->setVisible(bf);
    }
    for (QLabel* l : findChildren<QLabel*>()) {
        if (!l->text().startsWith(QLatin1String("  ")))
            l->setText(QStringLiteral("  ") + l->text());
        QFont f = l->font();
        f.setBold(false);
        l->setFont(f);
    }
    secimListeleriniDoldur();
    maliyet->KurSatisUsd = Dm->KurSatisUsd;
    maliyet->KurSatisEur = Dm->KurSatisEur;
    if (!DefaultKartNo.isEmpty())
        KayitOku(DefaultKartNo);
    const QString ini = Dm->GridIniYolu();
    Dm->LoadGrid(ini, QStringLiteral("ModelKartIst"), this, dbgTVIstasyon);
    Dm->LoadGrid(ini, QStringLiteral("ModelKartHm"), this, dbgHamMaddeDBTV);
    Dm->LoadGrid(ini, QStringLiteral("ModelKartYm"), this, dbgYardimciDBTV);
    Dm->LoadGrid(ini, QStringLiteral("ModelKartAm"), this, dbgAmbalajDBTV);
    Dm->LoadGrid(ini, QStringLiteral("ModelKartGg"), this, dbgGenelGiderDBTV);
}

void TFModelKart::FormClose()
{
    TFBaseHareket::FormClose();
    const QString ini = Dm->GridIniYolu();
    guarded([&] {
        Dm->SaveGrid(ini, QStringLiteral("ModelKartIst"), dbgTVIstasyon);
        Dm->SaveGrid(ini, QStringLiteral("ModelKartHm"), dbgHamMaddeDBTV);
        Dm->SaveGrid(ini, QStringLiteral("ModelKartYm"), dbgYardimciDBTV);
        Dm->SaveGrid(ini, QStringLiteral("ModelKartAm"), dbgAmbalajDBTV);
        Dm->SaveGrid(ini, QStringLiteral("ModelKartGg"), dbgGenelGiderDBTV);
    });
    // other screens see new and changed cards
    Dm->FillModelKodList();
    Dm->FillStokKodList();
}

// ---- modes ---------------------------------------------------------------------------

void TFModelKart::temizleKart()
{
    Temizle(this);
    // stations are appended only, the totals grid has its three fixed rows
    dbgTVIstasyon->setDeleteAllowed(false);
    dbgTVToplam->setInsertAllowed(false);
    dbgTVToplam->setDeleteAllowed(false);
    maliyet->ToplamDoldur();
    if (glbDurum == Bos || glbDurum == Ekle) {
        isaretle(EdtAsorti, {});
        isaretle(cbPazarYeri, {});
        CbVitrin->setCurrentIndex(-1);
        LbModelKod->clear();
    }
    const bool yazilir = glbDurum == Ekle || glbDurum == Degistir;
    for (QListWidget* l : {EdtAsorti, cbPazarYeri})
        l->setEnabled(yazilir);
}

void TFModelKart::BtnEkleClick()
{
    DurumDegistir(QStringLiteral("Ekle"));
    AutoEdit = false;
    temizleKart();
    EdtTarih->setText(fmt::dateToStr(TDm::GetSqlDate()));
    EdtSaat->setText(fmt::shortTimeToStr(TDm::GetSqlTime()) + QStringLiteral(":00"));
    cbAktif->setChecked(true);
    maliyet->mal_toptutar = {};
    maliyet->ToplamDoldur();
    OKaynakHareketNo.clear();
    mtKK->clear();
    pg->setCurrentIndex(0);
    for (QComboBox* c : pb)
        c->setCurrentIndex(0);
    const QString hatirlanan = IniFile(formsIniPath()).readString(QStringLiteral("ModelKart"), QStringLiteral("CinsKod"));
    const int i = cbCinsKod->findText(hatirlanan);
    cbCinsKod->setCurrentIndex(i);
    if (i >= 0)
        cbCinsKodPropertiesCloseUp();
    edtModelKod->setFocus();
    EdtResim->clear();
    eresim2.clear();
    eresim3.clear();
    eresim4.clear();
    EdtSeri->setText(QStringLiteral("1"));
}

void TFModelKart::BtnDegistirClick()
{
    if (glbDurum != Gozat)
        return;
    DurumDegistir(QStringLiteral("Degistir"));
    temizleKart();
}

void TFModelKart::BtnVazgecClick()
{
    DurumDegistir(QStringLiteral("Bos"));
    temizleKart();
}

void TFModelKart::BtnCikisClick()
{
    close();
}

void TFModelKart::edtModelKodExit()
{
    const QString kod = edtModelKod->text().trimmed();
    if (glbDurum != Ekle || kod.isEmpty() || !m_servis.modelVarMi(kod))
        return;
    // a stored code shows that model; a failing load leaves the new card as it is
    try {
        KayitOku(kod);
    } catch (const Error&) {
    }
}

void TFModelKart::hesapUnvanlari()
{
    const std::pair<QLineEdit*, QLabel*> ciftler[] = {{EdtAlisHesapNo, LbAlisHesapUnvan},
                                                      {EdtAlisIskontoHesapNo, LbAlisIskontoHesapUnvan},
                                                      {EdtSatisHesapNo, LbSatisHesapUnvan},
                                                      {EdtSatisIskontoHesapNo, LbSatisIskontoHesapUnvan}};
    for (const auto& [e, lb] : ciftler) {
        const QString no = e->text().trimmed();
        lb->setText(TDm::BosHesapNo(no) ? QString() : Dm->GetTumHesapPlani(no));
    }
}

// ---- load ----------------------------------------------------------------------------

bool TFModelKart::KayitOku(const QString& Kart_no)
{
    ModelKartVerisi v;
    if (!m_servis.modelOku(Kart_no, v)) {
        isaretle(EdtAsorti, {});
        return false;
    }
    AutoEdit = true;
    const auto son = qScopeGuard([this] { AutoEdit = false; });
    DurumDegistir(QStringLiteral("Gozat"));
    temizleKart();
    CinsKod = v.cinskod;
    cbCinsKod->setCurrentIndex(cbCinsKod->findText(v.cinskod));
    if (cbCinsKod->currentIndex() < 0) {
        cbCinsKod->addItem(v.cinskod);
        cbCinsKod->setCurrentIndex(cbCinsKod->count() - 1);
    }
    cbCinsKodPropertiesCloseUp();
    edtModelKod->setText(v.modelkod);
    LbModelKod->setText(v.modelkod);
    EdtModelUnvan->setText(v.unvan);
    EdtTarih->setText(v.tasarimtarihi.isValid() ? fmt::dateToStr(v.tasarimtarihi) : QString());
    EdtSaat->setText(v.saat.isValid() ? fmt::shortTimeToStr(v.saat) + QStringLiteral(":00") : QString());
    secCombo(cbOlcuBirimi, v.olcu_birimi);
    EdtAciklama->setPlainText(v.aciklama);
    EdtResim->setText(v.resim[0]);
    eresim2 = v.resim[1];
    eresim3 = v.resim[2];
    eresim4 = v.resim[3];
    cbAktif->setChecked(v.aktif == 1);
    DikimTalimati = v.dikimtalimati;
    chbDikim->setChecked(v.dikimtalimati == 1);
    EdtRafOmru->setText(sayiYaz(v.rafomru));
    EdtSeri->setText(v.seriadet);
    for (int i = 0; i < 5; ++i) {
        secCombo(CbOk[i], v.ok[i]);
        EdtAlisFiyat[i]->setText(sayiYaz(v.alisfiyat[i]));
        EdtSatisFiyat[i]->setText(sayiYaz(v.satisfiyat[i]));
        EdtTaksitFiyat[i]->setText(sayiYaz(v.taksitfiyat[i]));
        secCombo(pb[i], v.pb[i]);
    }
    isaretle(EdtAsorti, v.asortikalipno.split(u',', Qt::SkipEmptyParts));
    isaretle(cbPazarYeri, m_servis.modelPazarYerleri(v.modelkod));
    EdtYikama->setText(v.yikamatalimati);
    mmo_HamMadde->setPlainText(v.mmohammadde);
    mmo_HamMaddeEng->setPlainText(v.mmohammaddeeng);
    EdtAlisHesapNo->setText(v.hesap[0]);
    EdtAlisIskontoHesapNo->setText(v.hesap[1]);
    EdtSatisHesapNo->setText(v.hesap[2]);
    EdtSatisIskontoHesapNo->setText(v.hesap[3]);
    hesapUnvanlari();
    EdtNumune->setText(v.numunekod);
    OKaynakHareketNo = v.okaynakhareketno;
    secCombo(CbSezon, v.sezon);
    secCombo(CbKategori, v.kategori);
    secCombo(CbTema, v.tema);
    MemUrunAciklamasi->setPlainText(v.urunaciklamasi);
    secCombo(cbMarka, v.marka);
    EdtDesi->setText(sayiYaz(v.desi));
    secCombo(cbKdv, v.kdv == 0 ? QStringLiteral("0") : fmt::floatToStr(v.kdv));
    secCombo(cbGarantiSuresi, QString::number(v.garantisuresi));
    secCombo(cbCinsiyet, v.cinsiyet);
    secCombo(cbYasGrubu, v.yasgrubu);
    secCombo(cbTedarikci, v.tedarikci);
    EdtOnYazi->setText(v.onyazi);
    chbInternetSatis->setChecked(v.internetsatis == 1);
    CbVitrin->setCurrentIndex(v.vitrin >= 0 && v.vitrin < kVitrin.size() ? v.vitrin : -1);
    epastal1 = v.epastal1;
    epastal2 = v.epastal2;
    edikim = v.edikim;

    m_icDegisim = true;
    maliyet->mal_toptutar = {v.mal_toptutar[0], v.mal_toptutar[1], v.mal_toptutar[2]};
    EdtTarihExit();
    m_servis.KayitOkuMaliyet(v.modelkod, v.cinskod, *maliyet);
    for (int g = 0; g < 3; ++g) {
        MemTable* t = maliyet->grupAt(g);
        for (int r = 0; r < t->rowCount(); ++r)
            t->setValue(r, QStringLiteral("OncekiPB"), t->value(r, QStringLiteral("PB")));
    }
    m_icDegisim = false;

    // the criteria of the card shown before are not this model's
    mtKK->clear();
    const int k = cbKalite->findText(v.kalitekalip);
    if (!v.kalitekalip.isEmpty() && k > 0) {
        cbKalite->setCurrentIndex(k);
        cbKalitePropertiesCloseUp();
    }
    cbHafizaTarih->clear();
    cbHafizaTarih->addItem(QString());
    for (const QDate& d : m_servis.hafizaGunleri(v.modelkod))
        cbHafizaTarih->addItem(fmt::dateToStr(d), d);
    qHafiza->clear();
    return true;
}

void TFModelKart::EdtTarihExit()
{
    try {
        fmt::strToDate(EdtTarih->text());
    } catch (const ConvertError&) {
        return;   // no date yet
    }
    if (Dm->MetaKartKurTipi < 0 || Dm->MetaKartKurTipi > 4)
        return;
    // a rate the card's totals need is asked for; one they do not need may stay unknown
    maliyet->KurSatisUsd = kartKuru(QStringLiteral("USD"), maliyet->mal_toptutar[1] != 0);
    maliyet->KurSatisEur = kartKuru(QStringLiteral("EUR"), maliyet->mal_toptutar[2] != 0);
    maliyet->ToplamDoldur();
}

void TFModelKart::cbHafizaTarihPropertiesCloseUp()
{
    if (glbDurum != Gozat || cbHafizaTarih->currentIndex() <= 0)
        return;
    m_servis.hafizaOku(edtModelKod->text().trimmed(), cbHafizaTarih->currentData().toDate(), maliyet->KurSatisUsd,
                       maliyet->KurSatisEur, *qHafiza);
}

// ---- save ----------------------------------------------------------------------------

ModelKartVerisi TFModelKart::kartVerisi() const
{
    ModelKartVerisi v;
    v.modelkod = edtModelKod->text().trimmed();
    v.cinskod = cbCinsKod->currentText();
    v.unvan = EdtModelUnvan->text();
    v.tasarimtarihi = fmt::strToDate(EdtTarih->text());
    try {
        v.saat = fmt::strToTime(EdtSaat->text());
    } catch (const ConvertError&) {
        v.saat = QTime();   // the time is only shown; a blank one stores nothing
    }
    v.olcu_birimi = cbOlcuBirimi->currentText();
    v.aciklama = EdtAciklama->toPlainText();
    v.resim = {EdtResim->text(), eresim2, eresim3, eresim4};
    v.aktif = cbAktif->isChecked() ? 1 : 0;
    v.dikimtalimati = chbDikim->isChecked() ? 1 : 0;
    v.rafomru = sayiOku(EdtRafOmru);
    v.seriadet = EdtSeri->text();
    for (int i = 0; i < 5; ++i) {
        v.ok[i] = CbOk[i]->currentText();
        v.alisfiyat[i] = sayiOku(EdtAlisFiyat[i]);
        v.satisfiyat[i] = sayiOku(EdtSatisFiyat[i]);
        v.taksitfiyat[i] = sayiOku(EdtTaksitFiyat[i]);
        v.pb[i] = pb[i]->currentText();
    }
    for (int i = 0; i < 3; ++i)
        v.mal_toptutar[i] = maliyet->mal_toptutar[i];
    v.asortikalipno = isaretliler(EdtAsorti);
    v.yikamatalimati = EdtYikama->text();
    v.mmohammadde = mmo_HamMadde->toPlainText();
    v.mmohammaddeeng = mmo_HamMaddeEng->toPlainText();
    // a blank account mask is stored empty
    const auto hesap = [](const QLineEdit* e) { return TDm::BosHesapNo(e->text()) ? QString() : e->text().trimmed(); };
    v.hesap = {hesap(EdtAlisHesapNo), hesap(EdtAlisIskontoHesapNo), hesap(EdtSatisHesapNo), hesap(EdtSatisIskontoHesapNo)};
    v.numunekod = EdtNumune->text();
    v.okaynakhareketno = OKaynakHareketNo;
    v.sezon = CbSezon->currentText();
    v.kategori = CbKategori->currentText();
    v.tema = CbTema->currentText();
    v.urunaciklamasi = MemUrunAciklamasi->toPlainText();
    v.marka = cbMarka->currentText();
    v.desi = EdtDesi->text().trimmed().isEmpty() ? 0 : sayiOku(EdtDesi);
    v.kdv = cbKdv->currentText().trimmed().isEmpty() ? Dm->DefaultKdvOran : fmt::parseAmount(cbKdv->currentText());
    v.garantisuresi = cbGarantiSuresi->currentText().trimmed().isEmpty() ? 1 : cbGarantiSuresi->currentText().toInt();
    v.cinsiyet = cbCinsiyet->currentText();
    v.yasgrubu = cbYasGrubu->currentText();
    v.tedarikci = cbTedarikci->currentText();
    v.onyazi = EdtOnYazi->text();
    v.internetsatis = chbInternetSatis->isChecked() ? 1 : 0;
    v.vitrin = CbVitrin->currentIndex();
    v.kalitekalip = cbKalite->currentText();
    v.epastal1 = epastal1;
    v.epastal2 = epastal2;
    v.edikim = edikim;
    return v;
}

bool TFModelKart::kaydetKontrol()
{
    const auto dur = [](const QString& mesaj, QWidget* odak) {
        Dialogs::showMessage(mesaj);
        odak->setFocus();
        return false;
    };
    pg->setCurrentIndex(0);
    if (edtModelKod->text().trimmed().isEmpty())
        return dur(QStringLiteral("ModelKod Giriniz!"), edtModelKod);
    if (EdtModelUnvan->text().trimmed().isEmpty())
        return dur(QStringLiteral("ModelUnvan Giriniz!"), EdtModelUnvan);
    QDate tarih;
    try {
        tarih = fmt::strToDate(EdtTarih->text());
    } catch (const ConvertError&) {
    }
    if (!tarih.isValid())
        return dur(QStringLiteral("Tarih Giriniz!"), EdtTarih);
    if (EdtSeri->text().trimmed().isEmpty())
        return dur(QStringLiteral("Seri Giriniz!"), EdtSeri);
    if (Dm->ModelAsorti == 1 && isaretliler(EdtAsorti).isEmpty())
        return dur(QStringLiteral("Asorti Seçmek Zorunludur!"), EdtAsorti);
    const QString mukerrer = maliyet->mukerrerIstasyon();
    if (!mukerrer.isEmpty())
        return dur(mukerrer + QStringLiteral(" istasyonu mükerrer!"), dbgTVIstasyon);
    // the card is read by its code alone
    if (glbDurum == Ekle && m_servis.modelVarMi(edtModelKod->text().trimmed()))
        return dur(QStringLiteral("Bu ModelKod Daha Önce Kullanılmış!"), edtModelKod);
    return true;
}

void TFModelKart::BtnKaydetClick()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    dbgTVIstasyon->postRow();
    for (GridView* g : {dbgHamMaddeDBTV, dbgYardimciDBTV, dbgAmbalajDBTV, dbgGenelGiderDBTV, dbgKK})
        g->postRow();
    if (!kaydetKontrol())
        return;
    const bool yeni = glbDurum == Ekle;
    const ModelKartVerisi v = kartVerisi();
    // questions come before the transaction
    bool hafiza = false;
    if (!yeni) {
        const double yeniTL = v.mal_toptutar[0] + v.mal_toptutar[1] * maliyet->KurSatisUsd +
                              v.mal_toptutar[2] * maliyet->KurSatisEur;
        if (TDm::Round2(yeniTL) != TDm::Round2(maliyet->hafizatutar))
            hafiza = Dialogs::messageDlg(QStringLiteral("Maliyet Değişiklikleri Hafızaya Kaydedilsin Mi?"),
                                         DlgType::Confirmation, {DlgButton::Yes, DlgButton::No},
                                         QStringLiteral("Uyarı Mesajı")) == DlgButton::Yes;
    }
    QStringList pazarYerleri;
    for (int i = 0; i < cbPazarYeri->count(); ++i)
        if (cbPazarYeri->item(i)->checkState() == Qt::Checked)
            pazarYerleri << cbPazarYeri->item(i)->text();

    Dm->writeTransaction([&] {
        if (yeni) {
            m_servis.modelEkle(v);
            qint64 sayi = 0;
            if (Dm->SiraliModelKod == 1 && ModelKartService::koddakiSayi(v.modelkod, &sayi))
                Dm->HareketNoGuncelle(v.cinskod, sayi);
            m_servis.numuneTakipKapat(v.okaynakhareketno);
        } else {
            m_servis.modelGuncelle(v);
            if (hafiza)
                m_servis.hafizaYaz(v.modelkod, TDm::GetSqlDate(), *maliyet);
        }
        m_servis.MaliyetTanim(v.modelkod, *maliyet);
        m_servis.IstasyonTanim(v, *maliyet);
        m_servis.pazarYerleriYaz(v.modelkod, pazarYerleri);
        // a changed card with no criteria on it keeps the stored ones
        if (yeni || mtKK->rowCount() > 0)
            m_servis.kaliteYaz(v.modelkod, v.kalitekalip, *mtKK);
    });
    IniFile ini(formsIniPath());
    ini.writeString(QStringLiteral("ModelKart"), QStringLiteral("CinsKod"), v.cinskod);
    KayitOku(v.modelkod);
    if (yeni && Dialogs::messageDlg(QStringLiteral("Stok Kartı Oluşturmak İster Misiniz?"), DlgType::Confirmation,
                                    {DlgButton::Yes, DlgButton::No}, QStringLiteral("Uyarı Mesajı")) == DlgButton::Yes)
        lb_wizardClick();
    TFBaseHareket::BtnKaydetClick();
}

void TFModelKart::lb_wizardClick()
{
    if (glbDurum != Gozat)
        return;
    Dm->AraOk = false;
    Screens::showModal(QStringLiteral("TFrmYeniRenkStok"), this, QStringLiteral("Stok Kartı Oluşturma"));
    Dm->AraOk = false;
    KayitOku(edtModelKod->text().trimmed());
}

void TFModelKart::BtnSilClick()
{
    if (glbDurum != Gozat)
        return;
    const QString model = edtModelKod->text().trimmed(), cins = CinsKod;
    if (m_servis.hareketVarMi(cins, model)) {
        Dialogs::showMessage(QStringLiteral("Bu Model İle Yapılmış İşlemler Mevcut.Silinemez!"));
        return;
    }
    const auto sor = [](const QString& soru) {
        return Dialogs::messageDlg(soru, DlgType::Confirmation, {DlgButton::Yes, DlgButton::No},
                                   QStringLiteral("Uyarı Mesajı")) == DlgButton::Yes;
    };
    if (!sor(QStringLiteral("ModelKartı Silmek İstediğinize Emin Misiniz?")))
        return;
    // both questions before the transaction
    const bool stoklarDa = sor(QStringLiteral("Bu Modele Ait Stokları da Silmek İster Misiniz?"));
    try {
        Dm->writeTransaction([&] { m_servis.modelSil(cins, model, stoklarDa); });
    } catch (const Abort&) {
        throw;
    } catch (const Error& e) {
        Dialogs::showError(QStringLiteral("İşlem başarısız."), e);
        return;
    }
    DurumDegistir(QStringLiteral("Bos"));
    temizleKart();
}

void TFModelKart::BtnEvrakEkleClick()
{
    if (glbDurum != Gozat)
        return;
    showAttachments(QStringLiteral("MODELKART"), edtModelKod->text().trimmed(), QStringLiteral("ModelKart"), this);
}

} // namespace talvo
