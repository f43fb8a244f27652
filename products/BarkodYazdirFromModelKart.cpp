/*
 * Shows the rows of one model in an editable grid and prints barcode or washing labels from them
 * with a template the user picks. The fields set by the caller are gathered into one
 * etiket::Cagiran, which goes to EtiketService when the grid is filled at show and again when
 * label records are made. Printing and designing share the template menus, which are filled on
 * each click with the action wanted at that moment. Two extra texts outlive the form in an ini
 * file, written on exit and read at the next show.
 */
#include "products/BarkodYazdirFromModelKart.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "products/EtiketOnizleme.h"
#include "shell/FormAraclari.h"
#include "shell/MenuServicePrefs.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

namespace talvo {

namespace {

const QString kBarkod = QStringLiteral("Barkod");

} // namespace

TFRBarkodYazdirFromModelKart::TFRBarkodYazdirFromModelKart(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FRBarkodYazdirFromModelKart"));
    setWindowTitle(QStringLiteral("Barkod Yazdırma Sihirbazı"));
    // no close box: "ÇIKIŞ" is the way out and remembers the texts
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint);
    resize(1000, 560);

    auto* v = new QVBoxLayout(cxGroupBox1);
    dbgTV = new GridView(cxGroupBox1, QStringLiteral("dbgTV"));
    etiket::gridAlanlari(dbgTVTable);
    dbgTV->setTable(&dbgTVTable);
    dbgTV->setEditable(true);
    // salt makes a column read-only and gorunur makes it visible. The columns that describe the
    // stock row are locked, while the count, the Ok fields, YikTal and AsortiKod can be edited;
    // Ok1 to Ok3 and YikTal start hidden.
    const struct {
        const char* alan;
        const char* baslik;
        bool salt, gorunur;
    } kolonlar[] = {
        {"ModelKod", "Model Kod", true, true},   {"StokKod", "Stok Kod", true, true},
        {"Unvan", "Ünvan", true, true},          {"NitelikVeri1", "Renk", true, true},
        {"NitelikVeri2", "Beden", true, true},   {"BarkodNo", "Barkod No", true, true},
        {"Miktar", "Miktar", false, true},       {"Ok1", "Ok1", false, false},
        {"Ok2", "Ok2", false, false},            {"Ok3", "Ok3", false, false},
        {"YikTal", "Yıkama Tal.", false, false}, {"Ok4", "Ok4", false, true},
        {"Ok5", "Ok5", false, true},             {"AsortiKod", "Asorti Kod", false, true},
    };
    for (const auto& k : kolonlar) {
        // The field name also builds the column's object name, as in dbgTVMiktar. Field names are
        // plain ASCII, but the headings hold Turkish letters and have to be read as UTF-8.
        GridColumn* c = dbgTV->addColumn(QStringLiteral("dbgTV") + QString::fromLatin1(k.alan), QString::fromLatin1(k.alan),
                                         QString::fromUtf8(k.baslik));
        c->setReadOnly(k.salt);
        c->setVisible(k.gorunur);
    }
    v->addWidget(dbgTV, 1);

    auto* alt = new QHBoxLayout;
    BtnYazdir = adliButon(cxGroupBox1, "BtnYazdir", QStringLiteral("YAZDIR"));
    BtnDuzenle = adliButon(cxGroupBox1, "BtnDuzenle", QStringLiteral("DUZENLE"));
    BtnCikis = adliButon(cxGroupBox1, "BtnCikis", QStringLiteral("ÇIKIŞ"));
    BtnYikama = adliButon(cxGroupBox1, "BtnYikama", QStringLiteral("YIKAMA"));
    EdtEkKarakter = new QLineEdit(cxGroupBox1);
    EdtEkKarakter->setObjectName(QStringLiteral("EdtEkKarakter"));
    EdtKareKod = new QLineEdit(cxGroupBox1);
    EdtKareKod->setObjectName(QStringLiteral("EdtKareKod"));
    // Hidden, but still in use: its text is loaded at show, handed to the label options and saved
    // on exit.
    EdtKareKod->setVisible(false);
    chbTekleme = new QCheckBox(QStringLiteral("Tekleme"), cxGroupBox1);
    chbTekleme->setObjectName(QStringLiteral("chbTekleme"));
    alt->addWidget(BtnYazdir);
    alt->addWidget(BtnDuzenle);
    alt->addWidget(BtnCikis);
    alt->addWidget(new QLabel(QStringLiteral("Ek Karakter"), cxGroupBox1));
    alt->addWidget(EdtEkKarakter);
    alt->addWidget(chbTekleme);
    alt->addWidget(BtnYikama);
    alt->addWidget(EdtKareKod);
    alt->addStretch(1);
    v->addLayout(alt);

    pm1 = new QMenu(this);
    pm1->setObjectName(QStringLiteral("pm1"));
    Barkod1 = pm1->addAction(QStringLiteral("Barkod"));
    Barkod1->setObjectName(QStringLiteral("Barkod1"));
    Yikama1 = pm1->addAction(QStringLiteral("Yıkama"));
    Yikama1->setObjectName(QStringLiteral("Yikama1"));
    // A button with a menu opens it when pressed, so BtnDuzenle has no click handler; the two
    // actions of pm1 do the work.
    BtnDuzenle->setMenu(pm1);
    pmBarkod = new QMenu(this);
    pmBarkod->setObjectName(QStringLiteral("pmBarkod"));
    pmYikama = new QMenu(this);
    pmYikama->setObjectName(QStringLiteral("pmYikama"));

    const QString hata = QStringLiteral("Etiket yazdırılamadı.");
    // The folder is read from the preferences inside the handler, so a changed path counts at the
    // next click. The chosen file arrives as d.
    connectGuarded(BtnYazdir, &QPushButton::clicked, this,
                   [this] { etiket::menuDoldur(pmBarkod, userPrefs().glbBarkodYolu, this, [this](const QString& d) { BarkodYazdir(d); }); }, hata);
    connectGuarded(BtnYikama, &QPushButton::clicked, this,
                   [this] { etiket::menuDoldur(pmYikama, userPrefs().glbYikamaYolu, this, [this](const QString& d) { YikamaYazdir(d); }); }, hata);
    // Uses the same menu object as printing, but with the design callback, so the menu has to be
    // filled anew for every use and not once in the constructor.
    connectGuarded(Barkod1, &QAction::triggered, this,
                   [this] { etiket::menuDoldur(pmBarkod, userPrefs().glbBarkodYolu, this, [this](const QString& d) { BarkodDuzenle(d); }); }, hata);
    connectGuarded(Yikama1, &QAction::triggered, this,
                   [this] { etiket::menuDoldur(pmYikama, userPrefs().glbYikamaYolu, this, [this](const QString& d) { YikamaDuzenle(d); }); }, hata);
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { BtnCikisClick(); });
}

// Builds a fresh copy on every call, so a field changed between showing and printing is taken into
// account.
etiket::Cagiran TFRBarkodYazdirFromModelKart::cagiran() const
{
    etiket::Cagiran c;
    c.cinskod = cinskod;
    c.modelkod = modelkod;
    c.tip = tip;
    c.asortikalip = asortikalip;
    c.Tema = Tema;
    c.Sezon = Sezon;
    c.Kategori = Kategori;
    c.NumuneKod = NumuneKod;
    c.ok = {ok1, ok2, ok3, ok4, ok5};
    c.kokueno = kokueno;
    // HamMadde is not a declared property, so it exists only when the caller has set it. An
    // invalid variant means it was not given, while an empty text that was given still counts as
    // present; hamMaddeVar keeps the two apart.
    const QVariant h = property("HamMadde");
    c.hamMaddeVar = h.isValid();
    c.hamMadde = h.toString();
    c.hamMaddeEng = property("HamMaddeEng").toString();
    return c;
}

void TFRBarkodYazdirFromModelKart::FormShow()
{
    TFBaseForm::FormShow();
    // The rows depend on the caller's fields, so these must be set before the form is shown.
    guarded([this] { EtiketService(*Dm).gridDoldur(cagiran(), dbgTVTable); },
            QStringLiteral("Barkod satırları okunamadı."));
    dbgTV->setTable(&dbgTVTable);
    const IniFile ini(formsIniPath());
    EdtEkKarakter->setText(ini.readString(kBarkod, QStringLiteral("EkKarakter")));
    EdtKareKod->setText(ini.readString(kBarkod, QStringLiteral("KareKod")));
}

void TFRBarkodYazdirFromModelKart::StokKodFiyat(const QString& pStokKod)
{
    // Cleared before the lookup, so if it throws the prices are 0 and not those of the stock code
    // asked before.
    FiyatTL = FiyatUSD = FiyatEUR = 0;
    const EtiketService::Fiyatlar f = EtiketService(*Dm).StokKodFiyat(pStokKod);
    FiyatTL = f.tl;
    FiyatUSD = f.usd;
    FiyatEUR = f.eur;
}

// Read at each print, so the check box and the session's settings count as they are at that
// moment.
EtiketService::Secenek TFRBarkodYazdirFromModelKart::secenek() const
{
    EtiketService::Secenek s;
    s.tekleme = chbTekleme->isChecked();
    s.kareKodSecenek = Dm->glbKareKodSecenek;
    s.kareKodDeger = Dm->glbKareKodDeger;
    s.kareKodMetin = EdtKareKod->text();
    return s;
}

void TFRBarkodYazdirFromModelKart::BarkodYazdir(const QString& dosya)
{
    dbgTV->postRow();   // a count still being typed counts
    // The callbacks below hold c by reference, so they have to run before this method returns and
    // must not be kept for later.
    const etiket::Cagiran c = cagiran();
    etiket::yazdir(
        this, frxReport1, mt, userPrefs().glbBarkodYolu, dosya,
        [&](MemTable& kayitlar, const etiket::Ilerleme& ilerleme) {
            etiket::Ozet ozet;
            const bool tamam = EtiketService(*Dm).etiketler(c, dbgTVTable, secenek(), kayitlar, ozet, ilerleme);
            // The totals go into members because the second callback needs them after ozet is
            // gone. The records must therefore be made before the report texts are asked for.
            bedenmemo = ozet.beden;
            adetmemo = ozet.adet;
            totalmemo = ozet.total;
            return tamam;
        },
        [&] {
            etiket::Metinler metinler;
            // The size, count and total texts go only to stock or assortment labels that have an
            // assortment mould (asortikalip); for other labels the template's own texts are not
            // replaced.
            if ((etiket::tipMi(c.tip, "Stok") || etiket::tipMi(c.tip, "Asorti")) && !c.asortikalip.isEmpty())
                metinler << std::pair{QStringLiteral("MemBeden"), bedenmemo}
                         << std::pair{QStringLiteral("MemAdet"), adetmemo}
                         << std::pair{QStringLiteral("MemTotal"), QString::number(totalmemo)};
            // An empty extra text is left out of the list altogether and not sent as an empty
            // value.
            if (!EdtEkKarakter->text().isEmpty())
                metinler << std::pair{QStringLiteral("MemEkKarakter"), EdtEkKarakter->text()};
            return metinler;
        },
        modelkod);
}

void TFRBarkodYazdirFromModelKart::YikamaYazdir(const QString& dosya)
{
    // Takes over a cell still being edited, because the labels are made from dbgTVTable and not
    // from the editor.
    dbgTV->postRow();
    const etiket::Cagiran c = cagiran();
    etiket::yikamaYazdir(
        this, userPrefs().glbYikamaYolu, dosya,
        [&](MemTable& kayitlar, const etiket::Ilerleme& ilerleme) {
            // Washing labels need no totals or options, so the records are the only result, and
            // the extra text is passed straight to the print call.
            return EtiketService(*Dm).yikamaEtiketleri(c, dbgTVTable, kayitlar, ilerleme);
        },
        EdtEkKarakter->text(), modelkod);
}

void TFRBarkodYazdirFromModelKart::BarkodDuzenle(const QString& dosya)
{
    // Designing works on the same report object as printing, whereas the washing counterpart takes
    // none from this form.
    etiket::sablonDuzenle(this, frxReport1, userPrefs().glbBarkodYolu, dosya);
}

void TFRBarkodYazdirFromModelKart::YikamaDuzenle(const QString& dosya)
{
    etiket::yikamaSablonDuzenle(this, userPrefs().glbYikamaYolu, dosya);
}

void TFRBarkodYazdirFromModelKart::BtnCikisClick()
{
    // The section and key names must match those FormShow reads, or the texts would not come back.
    // They are written before close(), while the form is certainly still there.
    IniFile ini(formsIniPath());
    ini.writeString(kBarkod, QStringLiteral("EkKarakter"), EdtEkKarakter->text());
    ini.writeString(kBarkod, QStringLiteral("KareKod"), EdtKareKod->text());
    close();
}

} // namespace talvo
