/*
 * Builds the user preferences dialog, loads the stored values into it and saves them again. The
 * constructor registers the controls by preference key in m_controls, m_buttons and m_stock, and
 * later steps walk kOrder and reach the controls through these maps. FormShow loads once, KAYDET
 * passes the values to setUserPref, and done() writes them to the forms ini file at closing. For
 * prices, m_groups links a source combo to its price-list fields and stock-card fields; valueOf
 * lets only the chosen side be stored.
 */
#include "shell/KullaniciTercihleri.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "shell/BaseForm.h"
#include "shell/GirisOrtak.h"
#include "shell/MenuServicePrefs.h"
#include "shell/TercihlerService.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace talvo {

namespace {

// The two ini sections keyOf searches; this one also holds the window position.
const QString kKisisel = QStringLiteral("KisiselTercihler");
const QString kSistem = QStringLiteral("SistemTalvo");

// The order in which the keys are written at close.
const char* const kOrder[] = {
    "ResimYolu", "CariResimYolu", "PersonelResimYolu", "WebResimYolu", "EvrakYolu", "BarkodYolu", "YikamaYolu",
    "FaturaYolu", "StokFaturaYolu", "SatisFoyModel", "SatisFoyStok", "FaturaKayitYolu", "SerbestFisYolu",
    "SerbestFisMiktarliYolu", "PerakendeFiyat", "PerakendePesinFiyat", "PerakendeTaksitFiyat", "SatisFiyat",
    "SatisFiyatListe", "SatisFiyatListeUSD", "SatisFiyatListeEUR", "SatinAlmaFiyat", "SatinAlmaFiyatListe",
    "SatinAlmaFiyatListeUSD", "SatinAlmaFiyatListeEUR", "UEUrunEkle", "UMGUrunEkle", "MGUrunEkle", "SVUrunEkle",
    "NGCUrunEkle", "SRUrunEkle", "SYMUrunEkle", "PRUrunEkle", "UEYazdirma", "UMGYazdirma", "MGYazdirma",
    "SVYazdirma", "NGCYazdirma", "SRYazdirma", "SYMYazdirma", "PRYazdirma", "MGFoyKalem", "SVFoyKalem",
    "NGCFoyKalem", "VARSAYILANPB", "VARSAYILANMUSTERI", "VARSAYILANNAKILDEPO", "VARSAYILANMODELKOD",
    "VARSAYILANULKE", "FATURAKALEMADET", "FATURACINSI"};

// Prefixes from which the keys are built, such as "UE" giving UEUrunEkle and UEYazdirma. A new
// prefix needs both keys in kOrder, or its controls show but are neither loaded nor stored.
const char* const kGroups8[] = {"UE", "UMG", "MG", "SV", "NGC", "SR", "SYM", "PR"};

// Looks in the personal section first, so a key present in both resolves to that one. The name
// must exist in one of the two, since the result is dereferenced.
const UserPrefKey& keyOf(const QString& name)
{
    const UserPrefKey* k = findUserPrefKey(kKisisel, name);
    if (!k)
        k = findUserPrefKey(kSistem, name);
    Q_ASSERT(k);
    return *k;
}

} // namespace

TFKullaniciTercihleri::TFKullaniciTercihleri(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FKullaniciTercihleri"));
    setWindowTitle(QStringLiteral("Kullanıcı Tercihleri"));
    resize(640, 520);
    auto* outer = new QVBoxLayout(this);
    cxPageControl1 = new QTabWidget(this);
    cxPageControl1->setObjectName(QStringLiteral("cxPageControl1"));
    outer->addWidget(cxPageControl1, 1);

    // The four helpers below create a control with its label and register it under its key. The
    // key must also be in kOrder to be loaded and stored.
    const auto edit = [this](QWidget* parent, QFormLayout* form, const QString& key, const char* caption) {
        auto* e = new QLineEdit(parent);
        e->setObjectName(QStringLiteral("Edt") + key);
        auto* l = new QLabel(QString::fromUtf8(caption), parent);
        l->setObjectName(QStringLiteral("lbl") + key);
        form->addRow(l, e);
        m_controls.insert(key, e);
        return e;
    };
    // `designed` is the entry shown until a stored value is loaded, -1 for none. The preference is
    // stored as the index, so reordering or inserting items changes what existing values mean.
    const auto combo = [this](QWidget* parent, QFormLayout* form, const QString& key, const char* caption,
                              const QStringList& items, int designed) {
        auto* c = new QComboBox(parent);
        c->setObjectName(QStringLiteral("cb") + key);
        c->addItems(items);
        c->setCurrentIndex(designed);
        auto* l = new QLabel(QString::fromUtf8(caption), parent);
        l->setObjectName(QStringLiteral("lbl") + key);
        form->addRow(l, c);
        m_controls.insert(key, c);
        return c;
    };
    // an edit with a lookup button beside it
    const auto lookupEdit = [this](QWidget* parent, QFormLayout* form, const QString& key, const char* caption) {
        auto* row = new QHBoxLayout;
        auto* e = new QLineEdit(parent);
        e->setObjectName(QStringLiteral("Edt") + key);
        auto* b = new QToolButton(parent);
        b->setObjectName(QStringLiteral("Btn") + key);
        b->setText(QStringLiteral("..."));
        row->addWidget(e, 1);
        row->addWidget(b);
        auto* l = new QLabel(QString::fromUtf8(caption), parent);
        l->setObjectName(QStringLiteral("lbl") + key);
        form->addRow(l, row);
        m_controls.insert(key, e);
        // Being in m_buttons also marks the key for the permission check in refused().
        m_buttons.insert(key, b);
        // The key is captured by value because the reference points to a temporary that is gone
        // when the button is clicked.
        connectGuarded(b, &QToolButton::clicked, this, [this, key] { lookup(key); });
        return e;
    };
    // Stock-card fields go into their own map because one key can have two fields:
    // PerakendePesinFiyat has a list field in m_controls and a stock-card field here. That is also
    // why the object name is passed separately.
    const auto stock = [this](QWidget* parent, QFormLayout* form, const QString& key, const char* name,
                              const char* caption) {
        auto* e = new QLineEdit(parent);
        e->setObjectName(QLatin1String(name));
        auto* l = new QLabel(QString::fromUtf8(caption), parent);
        l->setObjectName(QStringLiteral("lbl") + QLatin1String(name));
        form->addRow(l, e);
        m_stock.insert(key, e);
    };

    // Tasarım: folders and templates
    auto* tasarim = new QWidget;
    tasarim->setObjectName(QStringLiteral("tsTasarim"));
    auto* tf = new QFormLayout(tasarim);
    const std::pair<const char*, const char*> folders[] = {
        {"ResimYolu", "Resim"}, {"CariResimYolu", "Cari Resim"}, {"PersonelResimYolu", "Personel Resim"},
        {"WebResimYolu", "Web Resim"}, {"EvrakYolu", "Evrak"}, {"BarkodYolu", "Barkod"},
        {"YikamaYolu", "Yıkama Klasörü"}, {"FaturaYolu", "Fatura"}, {"StokFaturaYolu", "Stok Fatura"},
        {"SatisFoyModel", "Satış Föy Model"}, {"SatisFoyStok", "Satış Föy Stok"},
        {"FaturaKayitYolu", "Fatura Kayıt Dosyası"}, {"SerbestFisYolu", "Serbest Fiş"},
        {"SerbestFisMiktarliYolu", "Serbest Fiş Miktarlı"}};
    for (const auto& [key, caption] : folders)
        edit(tasarim, tf, QLatin1String(key), caption);
    cxPageControl1->addTab(tasarim, QStringLiteral("Tasarım "));

    // Genel: the three price sources
    auto* genel = new QWidget;
    genel->setObjectName(QStringLiteral("tsGenel"));
    auto* gl = new QVBoxLayout(genel);
    // The order is fixed: source 0 means stock card and 1 means price list in SourceCloseUp,
    // valueOf and FormShow.
    const QStringList sources = {QStringLiteral("STOK KARTINDAN "), QStringLiteral("FİYAT LİSTESİNDEN")};
    const auto group = [&](const char* name, const char* caption) {
        auto* g = new QGroupBox(QString::fromUtf8(caption), genel);
        g->setObjectName(QLatin1String(name));
        gl->addWidget(g);
        return g;
    };
    {
        QGroupBox* g = group("gbPerakende", "PERAKENDE");
        auto* f = new QFormLayout(g);
        combo(g, f, QStringLiteral("PerakendeFiyat"), "Perakende Fiyatları Nerden Alınsın", sources, -1);
        lookupEdit(g, f, QStringLiteral("PerakendePesinFiyat"), "Varsayılan Peşin Fiyat Listesi");
        lookupEdit(g, f, QStringLiteral("PerakendeTaksitFiyat"), "Varsayılan Taksit Fiyat Listesi");
        stock(g, f, QStringLiteral("PerakendePesinFiyat"), "EdtPerakendePesinStok", "Peşin Fiyat (Stok Kartı)");
        stock(g, f, QStringLiteral("PerakendeTaksitFiyat"), "EdtPerakendeTaksitStok", "Taksit Fiyat (Stok Kartı)");
        // A price group is the source key, the keys used with a price list and the keys used with
        // the stock card. For retail both sides hold the same two keys.
        m_groups.append({QStringLiteral("PerakendeFiyat"),
                         {QStringLiteral("PerakendePesinFiyat"), QStringLiteral("PerakendeTaksitFiyat")},
                         {QStringLiteral("PerakendePesinFiyat"), QStringLiteral("PerakendeTaksitFiyat")}});
    }
    // Sales and purchase share one layout. With "Satis" the source is SatisFiyat, the list side
    // has SatisFiyatListe alone, and the stock side has SatisFiyatListe for TL plus the keys
    // ending in USD and EUR. So SatisFiyatListe holds a list number or the TL stock-card field,
    // depending on the source.
    for (const auto& [prefix, caption, box] :
         {std::tuple{"Satis", "Satış Fiyatları Nerden Alınsın", "gbSatis"},
          std::tuple{"SatinAlma", "Satın Alma Fiyatları Nerden Alınsın", "gbSatinAlma"}}) {
        const QString p = QLatin1String(prefix);
        QGroupBox* g = group(box, p == QLatin1String("Satis") ? "SATIŞ" : "SATIN ALMA");
        auto* f = new QFormLayout(g);
        combo(g, f, p + QStringLiteral("Fiyat"), caption, sources, -1);
        lookupEdit(g, f, p + QStringLiteral("FiyatListe"), "Varsayılan Fiyat Listesi");
        const QString tl = QStringLiteral("Edt") + p + QStringLiteral("FiyatTL");
        const QString usd = QStringLiteral("Edt") + p + QStringLiteral("FiyatUSD");
        const QString eur = QStringLiteral("Edt") + p + QStringLiteral("FiyatEUR");
        // The bytes from toLatin1 live until the call ends, which is enough because `stock` makes
        // its own string from them.
        stock(g, f, p + QStringLiteral("FiyatListe"), tl.toLatin1().constData(), "TL");
        stock(g, f, p + QStringLiteral("FiyatListeUSD"), usd.toLatin1().constData(), "USD");
        stock(g, f, p + QStringLiteral("FiyatListeEUR"), eur.toLatin1().constData(), "EUR");
        m_groups.append({p + QStringLiteral("Fiyat"),
                         {p + QStringLiteral("FiyatListe")},
                         {p + QStringLiteral("FiyatListe"), p + QStringLiteral("FiyatListeUSD"),
                          p + QStringLiteral("FiyatListeEUR")}});
    }
    cxPageControl1->addTab(genel, QStringLiteral("Genel"));

    // Önizleme: item adding, printing and slip lines of the document groups
    auto* onizleme = new QWidget;
    onizleme->setObjectName(QStringLiteral("tsOnizleme"));
    auto* ol = new QHBoxLayout(onizleme);
    auto* gEkle = new QGroupBox(QStringLiteral("Ürün Ekleme Tercihleri"), onizleme);
    gEkle->setObjectName(QStringLiteral("gbUrunEkleme"));
    auto* gYaz = new QGroupBox(QStringLiteral("Yazdırma Tercihleri"), onizleme);
    gYaz->setObjectName(QStringLiteral("gbYazdirma"));
    auto* gFoy = new QGroupBox(QStringLiteral("Föy Kalemleri"), onizleme);
    gFoy->setObjectName(QStringLiteral("gbFoyKalem"));
    auto* fe = new QFormLayout(gEkle);
    auto* fy = new QFormLayout(gYaz);
    auto* ff = new QFormLayout(gFoy);
    const QStringList printModes = {QStringLiteral("Direk Yazıcıya"), QStringLiteral("Dialog İle Direk Yazıcıya"),
                                    QStringLiteral("Ön İzleme"), QStringLiteral("Dialog ile Ön İzleme")};
    for (const char* g : kGroups8) {
        const QString key = QLatin1String(g) + QStringLiteral("UrunEkle");
        auto* s = new QSpinBox(gEkle);
        s->setObjectName(QStringLiteral("se") + key);
        // The spin box limits loaded values to this range too, so a stored 12 shows as 9.
        s->setRange(-1, 9);
        auto* l = new QLabel(QLatin1String(g), gEkle);
        l->setObjectName(QStringLiteral("lbl") + key);
        fe->addRow(l, s);
        m_controls.insert(key, s);
        // 3 preselects preview with dialog, the last of the four print modes.
        combo(gYaz, fy, QLatin1String(g) + QStringLiteral("Yazdirma"), g, printModes, 3);
    }
    for (const char* g : {"MG", "SV", "NGC"})
        combo(gFoy, ff, QLatin1String(g) + QStringLiteral("FoyKalem"), g,
              {QStringLiteral("ModelKod"), QStringLiteral("StokKod")}, 0);
    ol->addWidget(gEkle);
    ol->addWidget(gYaz);
    ol->addWidget(gFoy);
    cxPageControl1->addTab(onizleme, QStringLiteral("Önizleme"));

    // Varsayılanlar
    auto* vars = new QWidget;
    vars->setObjectName(QStringLiteral("tsVarsayilanlar"));
    auto* vf = new QFormLayout(vars);
    combo(vars, vf, QStringLiteral("VARSAYILANPB"), "Varsayılan ParaBirimi",
          {QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR")}, 0);
    lookupEdit(vars, vf, QStringLiteral("VARSAYILANMUSTERI"), "Varsayılan Satış Müşteri");
    lookupEdit(vars, vf, QStringLiteral("VARSAYILANNAKILDEPO"), "Varsayılan Nakil Depo");
    edit(vars, vf, QStringLiteral("VARSAYILANMODELKOD"), "Varsayılan ModelKod");
    lookupEdit(vars, vf, QStringLiteral("VARSAYILANULKE"), "Varsayılan Ülke");
    edit(vars, vf, QStringLiteral("FATURAKALEMADET"), "Fatura Kalem Adet");
    combo(vars, vf, QStringLiteral("FATURACINSI"), "Fatura Cinsi", {QStringLiteral("Matris"), QStringLiteral("Lazer")}, 0);
    // The printer boxes stay out of m_controls because a printer is kept by name and not by index;
    // FormShow and cxButton1Click handle them separately. Being editable, they can hold a printer
    // that is not installed here.
    cbVarsayilanYazici = new QComboBox(vars);
    cbVarsayilanYazici->setObjectName(QStringLiteral("cbVarsayilanYazici"));
    cbVarsayilanYazici->setEditable(true);
    cbFaturaYazici = new QComboBox(vars);
    cbFaturaYazici->setObjectName(QStringLiteral("cbFaturaYazici"));
    cbFaturaYazici->setEditable(true);
    vf->addRow(new QLabel(QStringLiteral("Varsayılan Yazıcı"), vars), cbVarsayilanYazici);
    vf->addRow(new QLabel(QStringLiteral("Fatura Yazıcı"), vars), cbFaturaYazici);
    cxPageControl1->addTab(vars, QStringLiteral("Varsayılanlar"));

    auto* bar = new QHBoxLayout;
    bar->addStretch(1);
    cxButton1 = new QPushButton(QStringLiteral("KAYDET"), this);
    cxButton1->setObjectName(QStringLiteral("cxButton1"));
    BtnCikis = new QPushButton(QStringLiteral("ÇIKIŞ"), this);
    BtnCikis->setObjectName(QStringLiteral("BtnCikis"));
    // Push buttons in a dialog are auto-default, so without this Enter in a text field could press
    // KAYDET.
    cxButton1->setAutoDefault(false);
    BtnCikis->setAutoDefault(false);
    bar->addWidget(cxButton1);
    bar->addWidget(BtnCikis);
    outer->addLayout(bar);

    // Connected after all the fields exist, because SourceCloseUp goes through every group and
    // reads its controls from the maps.
    for (const PriceGroup& g : std::as_const(m_groups))
        connectGuarded(static_cast<QComboBox*>(m_controls.value(g.sourceKey)), &QComboBox::currentIndexChanged, this,
                       [this] { SourceCloseUp(); });
    connectGuarded(cxButton1, &QPushButton::clicked, this, [this] { cxButton1Click(); },
                   QStringLiteral("Kayıt Tamamlanamadı!"));
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
    // The source combos start at -1, so this first call disables both the list and the stock-card
    // fields until a source is chosen.
    SourceCloseUp();
}

// Loads at the first show the program itself causes. Spontaneous events, such as restoring a
// minimised window, and later shows do not overwrite what the user has typed.
void TFKullaniciTercihleri::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!m_shown && !e->spontaneous()) {
        m_shown = true;
        guarded([this] { FormShow(); });
    }
}

// The value of a control in its stored form: an edit's text, a combo's index such as "2", a spin
// box's number. A key without a control in m_controls gives an empty string, which includes keys
// that have only a stock-card field.
QString TFKullaniciTercihleri::text(const QString& key) const
{
    QWidget* w = m_controls.value(key);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* c = qobject_cast<QComboBox*>(w))
        return QString::number(c->currentIndex());
    if (auto* s = qobject_cast<QSpinBox*>(w))
        return QString::number(s->value());
    return QString();
}

// The reverse of text(). A combo index is limited to the existing items, so "7" in a two-item
// combo selects 1; text that is no number counts as 0 and selects the first item.
void TFKullaniciTercihleri::setText(const QString& key, const QString& value)
{
    QWidget* w = m_controls.value(key);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(value);
    else if (auto* c = qobject_cast<QComboBox*>(w))
        c->setCurrentIndex(std::clamp(value.toInt(), -1, c->count() - 1));
    else if (auto* s = qobject_cast<QSpinBox*>(w))
        s->setValue(value.toInt());
}

void TFKullaniciTercihleri::FormShow()
{
    if (Dm) {
        // without a stored place (first use, or a damaged one) the designed values stay
        try {
            const IniFile ini(formsIniPath());
            bool okTop = false, okLeft = false;
            const int top = ini.readString(kKisisel, QStringLiteral("Top")).trimmed().toInt(&okTop);
            const int left = ini.readString(kKisisel, QStringLiteral("Left")).trimmed().toInt(&okLeft);
            // writeFile stores both numbers at closing, so they are there from the next opening
            // on.
            if (okTop && okLeft) {
                move(left, top);
                for (const char* name : kOrder) {
                    const QString key = QLatin1String(name);
                    const QString value = userPrefText(keyOf(key), userPrefs(), *Dm);
                    // Applies to keys such as SatisFiyatListeUSD, which have a stock-card field
                    // and no other control.
                    if (m_stock.contains(key) && !m_controls.contains(key))
                        continue;   // filled with its group below
                    setText(key, value);
                }
                // each group's fields by its source: the list fields or the stock-card ones
                for (const PriceGroup& g : std::as_const(m_groups)) {
                    // The source combos already have their stored index from the loop above. As
                    // both sides can share a key, the value goes into the active side and the
                    // other is emptied: SatisFiyatListe fills the list field with source 1 and the
                    // TL field with source 0.
                    const int source = static_cast<QComboBox*>(m_controls.value(g.sourceKey))->currentIndex();
                    for (const QString& k : g.listKeys)
                        static_cast<QLineEdit*>(m_controls.value(k))->setText(source == 1 ? userPrefText(keyOf(k), userPrefs(), *Dm) : QString());
                    for (const QString& k : g.stockKeys)
                        m_stock.value(k)->setText(source == 0 ? userPrefText(keyOf(k), userPrefs(), *Dm) : QString());
                }
                SourceCloseUp();
                // Opens on the Genel tab; if no place was stored, the dialog stays on the first
                // tab.
                cxPageControl1->setCurrentIndex(1);
            }
        } catch (...) {
        }
    }
    // the printers are offered from the first use on
    const QStringList printers = QPrinterInfo::availablePrinterNames();
    for (QComboBox* c : {cbVarsayilanYazici, cbFaturaYazici}) {
        c->clear();
        c->addItems(printers);
    }
    // Set after the lists are filled, since addItems on an empty combo selects its first printer.
    // The box being editable, a saved name missing from the list is still shown.
    cbVarsayilanYazici->setCurrentText(userPrefs().VarsayilanYazici);
    cbFaturaYazici->setCurrentText(userPrefs().FaturaYazici);
    // The constructor writes the captions in Turkish, so oDil starts at "TR" before DilCevir
    // passes it on.
    oDil = QStringLiteral("TR");
    DilCevir();
    if (Dm)
        monitoreTasi(this, Dm->glbMonitorForm);
}

// Source 1 enables the list fields with their buttons, 0 the stock-card fields, and -1 neither.
// The state of the buttons matters beyond the display: refusals() skips a field whose button is
// disabled.
void TFKullaniciTercihleri::SourceCloseUp()
{
    for (const PriceGroup& g : std::as_const(m_groups)) {
        const int source = static_cast<QComboBox*>(m_controls.value(g.sourceKey))->currentIndex();
        for (const QString& k : g.listKeys) {
            m_controls.value(k)->setEnabled(source == 1);
            m_buttons.value(k)->setEnabled(source == 1);
        }
        for (const QString& k : g.stockKeys)
            m_stock.value(k)->setEnabled(source == 0);
    }
}

// Returns whether the key should be stored; `out` counts only when the result is true. False means
// the key belongs to the inactive side of its price group, no source is chosen, or the user has no
// right to the value.
bool TFKullaniciTercihleri::valueOf(const QString& key, QString* out) const
{
    for (const PriceGroup& g : m_groups) {
        if (!g.listKeys.contains(key) && !g.stockKeys.contains(key))
            continue;
        const int source = static_cast<QComboBox*>(m_controls.value(g.sourceKey))->currentIndex();
        // A list number needs the user's right to that list, while a stock-card field below is
        // accepted without this check.
        if (source == 1 && g.listKeys.contains(key)) {
            *out = static_cast<QLineEdit*>(m_controls.value(key))->text();
            return !refused(key);
        }
        if (source == 0 && g.stockKeys.contains(key)) {
            *out = m_stock.value(key)->text();
            return true;
        }
        // With source 1, SatisFiyatListeUSD ends here, so its stored value is left as it was.
        return false;
    }
    *out = text(key);
    // Reached by keys outside the price fields, including the source combos themselves.
    return !refused(key);
}

// Checks the customer, the depot and the price lists against the user's rights; without Dm nothing
// is refused. It reads the field in m_controls, so for a price key that is the list field and not
// the stock-card one.
bool TFKullaniciTercihleri::refused(const QString& key) const
{
    if (!Dm)
        return false;
    TercihlerService s(*Dm);
    const QString v = text(key);
    if (key == QLatin1String("VARSAYILANMUSTERI"))
        return !s.musteriYetkili(v);
    if (key == QLatin1String("VARSAYILANNAKILDEPO"))
        return !s.depoYetkili(v);
    // Catches each remaining key with a lookup button except the country. A new lookup field would
    // be checked as a price list unless it gets its own branch above.
    if (m_buttons.contains(key) && key != QLatin1String("VARSAYILANULKE"))
        return !s.fiyatListesiYetkili(v);
    return false;
}

QString TFKullaniciTercihleri::refusals() const
{
    QStringList out;
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it) {
        // A price list whose source is not chosen is not stored, so it must not block saving
        // either.
        if (!it.value()->isEnabled() || !refused(it.key()))
            continue;
        const QString v = text(it.key());
        if (it.key() == QLatin1String("VARSAYILANMUSTERI"))
            out << QStringLiteral("%1 numaralı cariye yetkiniz yok.").arg(v);
        else if (it.key() == QLatin1String("VARSAYILANNAKILDEPO"))
            out << QStringLiteral("%1 deposuna yetkiniz yok (ya da depo aktif değil).").arg(v);
        else
            out << QStringLiteral("%1 numaralı fiyat listesine yetkiniz yok.").arg(v);
    }
    // Sorting keeps the message independent of the order of the map.
    out.sort();
    return out.join(QLatin1Char('\n'));
}

void TFKullaniciTercihleri::cxButton1Click()
{
    if (!Dm)
        return;
    // All refusals are collected before the first write, so a refused value leaves the preferences
    // unchanged and the dialog open.
    const QString refusal = refusals();
    if (!refusal.isEmpty()) {
        Dialogs::showMessage(refusal);
        return;
    }
    for (const char* name : kOrder) {
        const QString key = QLatin1String(name);
        QString value;
        if (valueOf(key, &value))
            setUserPref(keyOf(key), value, userPrefs(), *Dm);
    }
    // Must come before the two writeUserPref calls, which take the names from userPrefs().
    userPrefs().VarsayilanYazici = cbVarsayilanYazici->currentText();
    userPrefs().FaturaYazici = cbFaturaYazici->currentText();
    // The printers are written to the file here and not in writeFile, so closing without KAYDET
    // does not store a changed printer.
    IniFile ini(formsIniPath());
    writeUserPref(ini, keyOf(QStringLiteral("VarsayilanYazici")), userPrefs(), *Dm);
    writeUserPref(ini, keyOf(QStringLiteral("FaturaYazici")), userPrefs(), *Dm);
    Dialogs::showMessage(QStringLiteral("Kayıt Tamamlandı!"));
    // Closing a visible dialog goes through reject() to done(), which writes the remaining values
    // to the file.
    close();
}

// Writes the position and the storable values to the file; unlike KAYDET it does not touch
// userPrefs().
void TFKullaniciTercihleri::writeFile()
{
    IniFile ini(formsIniPath());
    // x() and y() include the window frame, as move() in FormShow expects, so the window does not
    // drift between openings.
    ini.writeString(kKisisel, QStringLiteral("Top"), QString::number(y()));
    ini.writeString(kKisisel, QStringLiteral("Left"), QString::number(x()));
    for (const char* name : kOrder) {
        const QString key = QLatin1String(name);
        QString value;
        // a value the user may not have is not stored; the file keeps what it had
        if (valueOf(key, &value)) {
            // The key's own section is used, so personal and system preferences land in their
            // separate places.
            const UserPrefKey& k = keyOf(key);
            ini.writeString(QLatin1String(k.section), QLatin1String(k.key), value);
        }
    }
}

// accept, reject and close all end here, which makes it the one place for saving to the file.
// m_closed limits the writing to the first call, and it happens before QDialog::done hides the
// window.
void TFKullaniciTercihleri::done(int r)
{
    if (!m_closed) {
        m_closed = true;
        // whatever closed the dialog, the file gets the screen's values
        guarded([this] { writeFile(); }, QStringLiteral("Kayıt Tamamlanamadı!"));
    }
    QDialog::done(r);
}

// Opens the search list that belongs to the field and takes over the chosen value. Keys without a
// branch of their own search the price lists, so a new kind of lookup needs one here.
void TFKullaniciTercihleri::lookup(const QString& key)
{
    if (!Dm)
        return;
    auto* field = static_cast<QLineEdit*>(m_controls.value(key));
    TercihlerService s(*Dm);
    // each field remembers its own search column and layout
    const QString name = objectName() + QLatin1Char('.') + field->objectName();
    // Read before the search and written after it under the same name, for example
    // "FKullaniciTercihleri.EdtVARSAYILANULKE".
    Dm->Oku_gitemindex(name);
    if (key == QLatin1String("VARSAYILANMUSTERI"))
        Dm->ArabulDev(s.musteriSql(), QStringLiteral("KartNo"), QStringLiteral("60,120,60"), field->text());
    else if (key == QLatin1String("VARSAYILANNAKILDEPO"))
        Dm->ArabulDev(s.depoSql(), QStringLiteral("depokod"), QStringLiteral("60,60"), field->text());
    else if (key == QLatin1String("VARSAYILANULKE"))
        Dm->ArabulDev(TercihlerService::ulkeSql(), QStringLiteral("adi"), QStringLiteral("60,120"), field->text());
    else
        Dm->ArabulDev(s.fiyatListesiSql(), QStringLiteral("ListeNo"), QStringLiteral("100,150"), field->text());
    Dm->Yaz_gitemindex(name);
    // The result is held in Dm, so it is read before another search can replace it. When AraOk is
    // false the field keeps its text.
    if (Dm->AraOk)
        field->setText(Dm->gvListeleReturn1);
}

void TFKullaniciTercihleri::DilCevir()
{
    oDil = captionsCevir(this, oDil);
}

} // namespace talvo
