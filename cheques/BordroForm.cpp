/*
 * Runs the entry screen of a bordro, a batch of cheques or notes, for several kinds of it: the
 * BordroTuru given at construction decides which header fields, grid columns, counters and print
 * forms there are. The lines live in mt and are edited through dbgTV; a changed cell goes to
 * satirDegisti, which derives names, currency and rates, and a finished row to satirKaydet, which
 * checks it and moves the running numbers. Code that fills lines itself raises AutoEdit, so that
 * these two handlers do not treat its values as typed. The entry actions first test glbDurum for
 * Ekle or Degistir, while printing, documents and history need Gozat. Currency rates are held once
 * for the form in the IslemKur fields, which new lines copy and an edited line rate overwrites.
 */
#include "cheques/BordroForm.h"

#include "cheques/BordroYazdir.h"
#include "cheques/CekSecim.h"

#include "core/Arabul.h"
#include "core/Dm.h"
#include "core/SqlText.h"
#include "finance/BelgeAlanlari.h"
#include "finance/IslemKuruTanimla.h"
#include "finance/ParaCevrim.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "platform/LookupButton.h"
#include "platform/MemTable.h"
#include "shell/BaseForm.h"
#include "shell/EvrakGirisi.h"
#include "shell/FormAraclari.h"
#include "shell/Onizleme.h"
#include "shell/Screens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace talvo {

namespace {

// Shared by a refused header account and a refused bank or branch code.
const QString kGecersizKod = QStringLiteral("Girilen Kod Geçerli Değil!");

// The titles and captions hold Turkish letters, so they are decoded as UTF-8; QLatin1String, used
// for plain field names, would garble them.
QString s(const char* t)
{
    return QString::fromUtf8(t);
}

} // namespace

// A text is blank when it holds no letter or digit. An untouched input mask still returns its
// separators, ".." for 999.99.99999 and "//" for a date, which isEmpty() would take for input.
bool TFBordroForm::bosMaske(const QString& text)
{
    for (QChar c : text)
        if (c.isLetterOrNumber())
            return false;
    return true;
}

// Most widgets are created for every kind and merely hidden where the kind has no use for them, so
// other methods can read CbTip, CbCk or chbMail without a null test. EdtBelgeNo and BtnCekListesi
// are the exception: they exist only for kinds with a kaynakYer.
TFBordroForm::TFBordroForm(const BordroTuru& tur, QWidget* parent)
    : TFBaseHareket(parent), mt(new MemTable(this)), m_tur(tur)
{
    // The object name is the class name without its first letter. alanAra and the BK and SK
    // lookups build their lookup names from it, so changing it changes those names too.
    setObjectName(s(tur.sinif).mid(1));
    setWindowTitle(s(tur.baslik));
    Tag = tur.formNo;

    auto* root = new QVBoxLayout(cxGroupBox2);
    auto* ust = new QWidget(cxGroupBox2);
    ust->setObjectName(QStringLiteral("PnlUst"));
    auto* g = new QGridLayout(ust);
    const auto etiket = [&](const QString& text, int r, int c) { g->addWidget(new QLabel(text, ust), r, c); };

    EdtBordroNo = belgeEdit(ust, "EdtBordroNo", 1);
    etiket(QStringLiteral("BordroNo"), 0, 0);
    g->addWidget(EdtBordroNo, 0, 1);
    // Rows are counted as fields are added, so a kind that lacks one leaves no gap: with two
    // header fields these take rows 1 and 2, Açıklama row 3 and the check box row 4.
    int satir = 1;
    for (const BaslikAlani* a : {&tur.geldigi, &tur.gittigi, &tur.cari})
        if (*a->edit)
            baslikAlaniKur(*a, g, satir++);
    EdtAciklama = belgeEdit(ust, "EdtAciklama");
    etiket(QStringLiteral("Açıklama"), satir, 0);
    g->addWidget(EdtAciklama, satir, 1, 1, 3);
    ++satir;
    ChkDevirCeki = new QCheckBox(s(araciOf(tur).devirBaslik), ust);
    ChkDevirCeki->setObjectName(QStringLiteral("ChkDevirCeki"));
    ChkDevirCeki->setVisible(tur.ilkYerPortfoy);
    g->addWidget(ChkDevirCeki, satir, 1);

    Tarih = tarihEdit(ust, "Tarih");
    DTarih = belgeEdit(ust, "DTarih");
    DTarih->setInputMask(QStringLiteral("99/99/9999;_"));
    DSaat = saatEdit(ust, "DSaat");
    CbParaBirimi = belgeListe(ust, "CbParaBirimi", paraBirimleri());
    // The positions matter more than the texts here and in CbTip: BtnEkleClick resets both to
    // index 0, and CbTipChange takes index 1 of CbTip as the sale.
    CbCk = belgeListe(ust, "CbCk", {QStringLiteral("Cari"), QStringLiteral("Karşılıksız"), QStringLiteral("Teminat")});
    CbTip = belgeListe(ust, "CbTip", {QStringLiteral("Serbest"), QStringLiteral("Satışa Dair"), QStringLiteral("Kapora")});
    EdtSatis = belgeEdit(ust, "EdtSatis");
    EdtSatis->hide();
    cb_Drm = belgeListe(ust, "cb_Drm", {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    BtnIslemKuru = new QPushButton(QStringLiteral("İşlem Kuru"), ust);
    BtnIslemKuru->setObjectName(QStringLiteral("BtnIslemKuru"));
    setTag(BtnIslemKuru, 1);
    chbMail = new QCheckBox(QStringLiteral("Mail Gönder"), ust);
    chbMail->setObjectName(QStringLiteral("chbMail"));
    cbMail = belgeListe(ust, "cbMail", {QStringLiteral("Pdf"), QStringLiteral("Excel")});
    setTag(chbMail, 2);
    setTag(cbMail, 2);
    chbMail->setVisible(tur.mail);
    cbMail->setVisible(tur.mail);
    etiket(QStringLiteral("Tarih"), 0, 4);
    g->addWidget(Tarih, 0, 5);
    etiket(QStringLiteral("DTarih"), 1, 4);
    g->addWidget(DTarih, 1, 5);
    g->addWidget(DSaat, 1, 6);
    etiket(QStringLiteral("ParaBirimi"), 2, 4);
    g->addWidget(CbParaBirimi, 2, 5);
    auto* lbCk = new QLabel(QStringLiteral("Cari/Karşılıksız"), ust);
    g->addWidget(lbCk, 3, 4);
    g->addWidget(CbCk, 3, 5);
    // only the kinds that name an account card have its dimension
    lbCk->setVisible(cariBoyutlu(tur));
    CbCk->setVisible(cariBoyutlu(tur));
    etiket(QStringLiteral("Tip"), 4, 4);
    g->addWidget(CbTip, 4, 5);
    g->addWidget(EdtSatis, 4, 6);
    etiket(QStringLiteral("Drm"), 0, 7);
    g->addWidget(cb_Drm, 0, 8);
    g->addWidget(BtnIslemKuru, 1, 7);
    g->addWidget(chbMail, 2, 7);
    g->addWidget(cbMail, 2, 8);
    // the entry kinds tell the sale; the others have neither the kind nor its number
    for (QWidget* w : {static_cast<QWidget*>(CbTip), static_cast<QWidget*>(EdtSatis)})
        w->setVisible(tur.ilkYerPortfoy && w == CbTip);

    // Places a caption and its value label in neighbouring columns and returns both, caption
    // first.
    const auto deger = [&](const char* lb, const char* ed, const QString& text, int r, int c) {
        auto* l = new QLabel(text, ust);
        l->setObjectName(QLatin1String(lb));
        auto* v = new QLabel(ust);
        v->setObjectName(QLatin1String(ed));
        // Tag 2 makes FormShow pass the label by; without it a value would get the two leading
        // blanks and the font change meant for captions.
        setTag(v, 2);
        g->addWidget(l, r, c);
        g->addWidget(v, r, c + 1);
        return std::pair{l, v};
    };
    std::tie(lbCariBakiye, EdCariBakiye) = deger("lbCariBakiye", "EdCariBakiye", QStringLiteral("Bakiye"), 3, 7);
    int k = 0;
    for (const auto& [lb, ed, t] : {std::tuple{"lbTL", "EdTL", "Satış TL"}, {"lbUSD", "EdUSD", "Satış USD"},
                                    {"lbEUR", "EdEUR", "Satış EUR"}, {"lbGBP", "EdGBP", "Satış GBP"}}) {
        // The counter moves two columns per currency: captions land in columns 0, 2, 4 and 6,
        // their values in 1, 3, 5 and 7.
        const auto [l, v] = deger(lb, ed, s(t), 5, 2 * k++);
        l->hide();
        v->hide();
        v->setText(QStringLiteral("0,00"));
        // Captions and values alternate, so currency i sits at 2*i and 2*i+1. FormShow relies on
        // this and on the order TL, USD, EUR, GBP, which its own array of amounts repeats.
        kalanEtiketleri << l << v;
    }
    root->addWidget(ust);
    mt->addField(QStringLiteral("SiraNo"), QMetaType(QMetaType::Int));
    mt->addField(QStringLiteral("BelgeNo"));
    mt->addField(QStringLiteral("KarneNo"));
    // The number field is named by the kind's instrument, so code that reads or writes it must go
    // through araciOf(...).noAlan and not a fixed name.
    mt->addField(QLatin1String(araciOf(m_tur).noAlan));
    mt->addField(QStringLiteral("BK"));
    mt->addField(QStringLiteral("Banka"));
    mt->addField(QStringLiteral("SK"));
    mt->addField(QStringLiteral("Sube"));
    mt->addField(QStringLiteral("Vade"), QMetaType(QMetaType::QDate));
    mt->addField(QStringLiteral("Tutar"), QMetaType(QMetaType::Double), QStringLiteral("###,##0.00"));
    mt->addField(QStringLiteral("Kesideci"));
    mt->addField(QStringLiteral("HesapNo"));
    mt->addField(QStringLiteral("CariPB"));
    mt->addField(QStringLiteral("CariKur"), QMetaType(QMetaType::Double), QStringLiteral("###,###.0000"));
    mt->addField(QStringLiteral("Link_CariHareketNo"));
    mt->addField(QStringLiteral("SonLink_CariHareketNo"));
    mt->addField(QStringLiteral("SonDurum"), QMetaType(QMetaType::Int));
    mt->addField(QStringLiteral("OBordroNo"));
    // the last accepted bank and branch, which a refused code falls back to
    mt->addField(QStringLiteral("BkOnceki"));
    mt->addField(QStringLiteral("SkOnceki"));
    // the serial the line was proposed with: another one was typed by hand
    mt->addField(QStringLiteral("BelgeNoOneri"));

    dbgTV = new GridView(cxGroupBox2, QStringLiteral("dbgTV"));
    // Returns the column so that a caller can go on to hide it, format it or give it a pick list.
    // The last argument says whether the user may write in it.
    const auto kolon = [&](const char* alan, const char* baslik, int en, bool yaz) {
        GridColumn* c = dbgTV->addColumn(QStringLiteral("dbgTV") + QLatin1String(alan), QLatin1String(alan), s(baslik), en);
        c->setReadOnly(!yaz);
        return c;
    };
    kolon("SiraNo", "No", 40, false);
    // With the K series the user may overtype the proposed serial; in the other kinds the column
    // is read-only.
    kolon("BelgeNo", "BelgeNo", 70, *tur.seri == 'K');
    kolon("KarneNo", "KarneNo", 60, true)->setVisible(*tur.seri == 'K');
    kolon(araciOf(tur).noAlan, araciOf(tur).noAlan, 80, true);
    kolon("BK", "BK", 50, true);
    kolon("Banka", "Banka", 140, false);
    kolon("SK", "SK", 50, true);
    kolon("Sube", "Şube", 140, false);
    kolon("Vade", "Vade", 80, true);
    tutarSutunu(kolon("Tutar", "Tutar", 100, true));
    kolon("Kesideci", "Keşideci", 140, true);
    kolon("HesapNo", "HesapNo", 100, true);
    kolon("CariPB", "CariPB", 50, true)->setPickList(paraBirimleri());
    kolon("CariKur", "CariKur", 70, true)->setDisplayFormat(QStringLiteral("###,###.0000"));
    if (!araciOf(tur).bankali) {
        // The columns are hidden but their fields stay in mt, so code that handles a line needs no
        // separate path for instruments without a bank.
        for (const char* yok : {"KarneNo", "BK", "Banka", "SK", "Sube", "HesapNo"})
            dbgTV->columnByField(QLatin1String(yok))->setVisible(false);
    } else if (!*tur.kaynakYer) {
        // Bank and branch can be looked up only where lines are typed in; kinds with a kaynakYer
        // take both from the stored cheque.
        dbgTV->columnByField(QStringLiteral("BK"))->setLookup([this](const QString& t) { dbgTVBKButtonClick(t); });
        dbgTV->columnByField(QStringLiteral("SK"))->setLookup([this](const QString& t) { dbgTVSKButtonClick(t); });
    }
    if (*tur.kaynakYer) {
        // taken cheques are as they were stored: only the line's currency and rate change
        for (GridColumn* c : dbgTV->columns())
            if (c->fieldName() != QLatin1String("CariPB") && c->fieldName() != QLatin1String("CariKur"))
                c->setReadOnly(true);
        EdtBelgeNo = belgeEdit(ust, "EdtBelgeNo");
        BtnCekListesi = new QPushButton(s(araciOf(tur).listeBaslik), ust);
        BtnCekListesi->setObjectName(QStringLiteral("BtnCekListesi"));
        g->addWidget(new QLabel(QStringLiteral("BelgeNo"), ust), 6, 0);
        g->addWidget(EdtBelgeNo, 6, 1);
        g->addWidget(BtnCekListesi, 6, 2);
        connectGuarded(EdtBelgeNo, &QLineEdit::editingFinished, this, [this] { EdtBelgeNoExit(); });
        connectGuarded(BtnCekListesi, &QPushButton::clicked, this, [this] { BtnCekListesiClick(); });
    }
    for (const char* gizli : {"Link_CariHareketNo", "SonLink_CariHareketNo", "SonDurum", "OBordroNo"})
        kolon(gizli, gizli, 50, false)->setVisible(false);
    dbgTV->setTable(mt);
    // Fills a fresh line with the next numbers, the header's currency and that currency's rate.
    // The numbers are proposals: SonSiraNo and SonBelgeNo advance when satirKaydet accepts the
    // row, so a line given up uses none. With 3 as the last SiraNo the new line gets 4.
    dbgTV->setNewRowDefaults([this]() -> QVariantMap {
        // While code is loading lines it sets the values itself, and defaults would mix proposed
        // numbers into stored data.
        if (AutoEdit)
            return {};
        QVariantMap v{{QStringLiteral("SiraNo"), SonSiraNo + 1},
                      {QStringLiteral("Tutar"), 0.0},
                      {QStringLiteral("SonDurum"), 1},
                      {QStringLiteral("Link_CariHareketNo"), QStringLiteral("0")}};
        if (*m_tur.seri) {
            const QString belge = QLatin1String(m_tur.seri) + QString::number(SonBelgeNo + 1);
            v.insert(QStringLiteral("BelgeNo"), belge);
            v.insert(QStringLiteral("BelgeNoOneri"), belge);
        }
        const QString pb = yeniSatirPb();
        v.insert(QStringLiteral("CariPB"), pb);
        v.insert(QStringLiteral("CariKur"), kurOf(pb));
        return v;
    });
    dbgTV->setRowPoster([this](int row) { return satirKaydet(row); });
    root->addWidget(dbgTV, 1);
    LbOrtVade = new QLabel(cxGroupBox2);
    LbOrtVade->setObjectName(QStringLiteral("LbOrtVade"));
    setTag(LbOrtVade, 2);
    root->addWidget(LbOrtVade);

    connectGuarded(mt, &MemTable::valueChanged, this, [this](int row, int field) { satirDegisti(row, field); });
    // Removing rows or resetting the table changes no single cell, so satirDegisti would not hear
    // of it; the average has to be recomputed from these signals.
    connectGuarded(mt, &MemTable::rowsRemoved, this, [this] { vadeOrtalamasi(); });
    connectGuarded(mt, &MemTable::tableReset, this, [this] { vadeOrtalamasi(); });
    connectGuarded(dbgTV, &GridView::rowDoubleClicked, this, [this] { dbgTVCellDblClick(); });
    connectGuarded(BtnVazgec, &QToolButton::clicked, this, [this] { BtnVazgecClick(); });
    connectGuarded(BtnCikis, &QToolButton::clicked, this, [this] { BtnCikisClick(); });
    connectGuarded(BtnEvrakEkle, &QToolButton::clicked, this, [this] { BtnEvrakEkleClick(); });
    connectGuarded(BtnIslemKuru, &QPushButton::clicked, this, [this] { BtnIslemKuruClick(); });
    connectGuarded(CbTip, &QComboBox::currentIndexChanged, this, [this] { CbTipChange(); });
    connectGuarded(CbParaBirimi, &QComboBox::activated, this, [this] { CbParaBirimiCloseUp(); });
    // the receipt refreshes its rates on leaving its own date, the others on the posting date
    connectGuarded(*tur.seri == 'M' ? DTarih : Tarih, &QLineEdit::editingFinished, this, [this] { DTarihExit(); });
    connectGuarded(chbMail, &QCheckBox::toggled, this, [this](bool on) { cbMail->setEnabled(on); });
    if (*tur.matbu) {
        // the kinds with a pre-printed form choose it or the bordro report from a menu
        auto* menu = new QMenu(BtnYazdir);
        connectGuarded(menu->addAction(QStringLiteral("Matbu")), &QAction::triggered, this, [this] { yazdir(true); });
        connectGuarded(menu->addAction(QStringLiteral("Serbest")), &QAction::triggered, this, [this] { yazdir(false); });
        BtnYazdir->setMenu(menu);
        BtnYazdir->setPopupMode(QToolButton::InstantPopup);
    } else {
        connectGuarded(BtnYazdir, &QToolButton::clicked, this, [this] { yazdir(false); });
    }
    // The small pre-printed form has a template of its own, named by matbu plus "Kucuk"; otherwise
    // the button opens the template of the bordro report.
    connectGuarded(btn1, &QToolButton::clicked, this, [this] {
        if (*m_tur.matbu && kucukForm())
            TFOnizleme::sablonuDuzenle(QString::fromLatin1(m_tur.matbu) + QStringLiteral("Kucuk"), this);
        else
            bordroSablonDuzenle(*Dm, m_tur, this);
    });
    gezinmeyiBagla([this](int yon) { Gez(yon); });
    // Enter raises returnPressed as well as editingFinished, so a change to EdtBordroNoExit has to
    // expect two calls for one key press. The true argument marks the one made for Enter.
    connectGuarded(EdtBordroNo, &QLineEdit::editingFinished, this, [this] { EdtBordroNoExit(); });
    connectGuarded(EdtBordroNo, &QLineEdit::returnPressed, this, [this] { EdtBordroNoExit(true); });
    auto* ara = addLookupButton(EdtBordroNo);
    connectGuarded(ara, &QAction::triggered, this, [this] { EdtBordroNoButtonClick(); });
    izgaraDuzeni(dbgTV, s(m_tur.gridBolum));
}

TFBordroForm::~TFBordroForm()
{
    // The table and the grid hang under different parents, so nothing here fixes which is deleted
    // first. Detaching them now keeps the grid from holding a table that is already gone.
    dbgTV->setTable(nullptr);
}

// Builds one header field: the code edit, a disabled edit for the account's name and a lookup
// button. Both edits are stored under the edit's name, and the handlers capture that name and find
// the widgets and the descriptor again through it.
QLineEdit* TFBordroForm::baslikAlaniKur(const BaslikAlani& a, QGridLayout* g, int satir)
{
    QWidget* ust = g->parentWidget();
    const QString ad = s(a.edit);
    // Tag 1 marks the fields that must not change on a stored bordro, as it does for EdtBordroNo;
    // alanAra refuses their lookup in that state as well.
    QLineEdit* e = belgeEdit(ust, a.edit, a.degistirKilitli ? 1 : 0);
    // The mask fits chart of accounts codes, grouped 3, 2 and 5 digits. Account card numbers
    // follow no such pattern and stay free text.
    if (!s(a.kokler).isEmpty() && a.yetki != KartYetkisi::Cari)
        e->setInputMask(QStringLiteral("999.99.99999;_"));
    // The name field is derived from the code field, and the label drops the first three letters:
    // EdtCariNo would give EdtCariUnvan and the label CariNo. A new descriptor has to keep to that
    // pattern.
    const QString unvanAdi = QString(ad).replace(QStringLiteral("No"), QStringLiteral("Unvan"));
    QLineEdit* u = belgeEdit(ust, unvanAdi.toLatin1().constData(), 0);
    u->setEnabled(false);
    g->addWidget(new QLabel(ad.mid(3), ust), satir, 0);
    g->addWidget(e, satir, 1);
    g->addWidget(u, satir, 2, 1, 2);
    auto* ara = addLookupButton(e);
    connectGuarded(ara, &QAction::triggered, this, [this, ad] { alanAra(ad); });
    // Leaving the field while code is filling the form must not validate, or a message could
    // appear for something the user never typed.
    connectGuarded(e, &QLineEdit::editingFinished, this, [this, ad] {
        if (!AutoEdit)
            alanCikis(ad);
    });
    m_alanlar.insert(ad, e);
    m_unvanlar.insert(ad, u);
    return e;
}

// Gives null for a field this kind does not have; iniOku relies on that to pass over entries that
// do not apply.
QLineEdit* TFBordroForm::alan(const QString& edit) const
{
    return m_alanlar.value(edit);
}

QLineEdit* TFBordroForm::unvanAlani(const QString& edit) const
{
    return m_unvanlar.value(edit);
}

// Finds the descriptor behind an edit name. Unused descriptors have an empty name and are skipped,
// so an empty argument gives null and does not match one of them.
const BaslikAlani* TFBordroForm::alanTanimi(const QString& edit) const
{
    for (const BaslikAlani* a : {&m_tur.geldigi, &m_tur.gittigi, &m_tur.cari})
        if (*a->edit && edit == s(a->edit))
            return a;
    return nullptr;
}

QString TFBordroForm::iniYolu() const
{
    return formsIniPath();
}

// Rate of a currency as the form now holds it, ignoring case and outer blanks: TL is 1, and " usd"
// gives IslemKurUsd. An unknown currency gives 0, which is no usable rate, so satirlaraPb and the
// CariPB branch of satirDegisti test paraBirimleri() before writing it.
double TFBordroForm::kurOf(const QString& pb) const
{
    const QString p = pb.trimmed().toUpper();
    if (p == QLatin1String("TL"))
        return 1;
    if (p == QLatin1String("USD"))
        return IslemKurUsd;
    if (p == QLatin1String("EUR"))
        return IslemKurEur;
    if (p == QLatin1String("GBP"))
        return IslemKurGbp;
    return 0;
}

QString TFBordroForm::yeniSatirPb() const
{
    return CbParaBirimi->currentText();
}

// Registers the form, gathers the presets and then takes one of three ways: show the stored
// bordro, start a new one for an account, or just load today's rates. A stored number wins over an
// account, and the rates are also the fallback when ekleBaslat() declines.
void TFBordroForm::FormShow()
{
    TFBaseHareket::FormShow();
    Screens::setInstance(s(m_tur.sinif), this);
    izgaraDuzenleriniOku();
    // openers that know no bordro interface (the account hub) set the presets as properties
    BordroOnAyar a = onAyar;
    for (auto [ad, alan] : {std::pair{"DefaultHareketNo", &a.DefaultHareketNo}, {"DefaultCariNo", &a.DefaultCariNo},
                            {"DefaultPB", &a.DefaultPB}, {"SatisHesapNo", &a.SatisHesapNo}, {"DurumTip", &a.DurumTip}})
        if (alan->isEmpty())
            *alan = property(ad).toString();
    a.oc = a.oc || property("oc").toBool();
    onAyar = a;
    if (!a.DefaultHareketNo.isEmpty()) {
        sessizEkle(AutoEdit);
        bool ok = false;
        // A preset that is not a whole number leaves ok false, so no bordro is read and nothing is
        // re-posted.
        const qint64 no = a.DefaultHareketNo.trimmed().toLongLong(&ok);
        if (ok && KayitOku(no) && a.yenidenIsle) {
            // the re-post: change and save at once, each under the user's change right
            if (!Dm || !DegistirYetki(Dm->glbKullaniciAdi, Tag)) {
                Dialogs::showMessage(QStringLiteral("Değiştirme yetkiniz yok; bordro yeniden işlenmedi."));
            } else {
                BtnDegistirClick();
                // BtnDegistirClick may leave the form in its old state, so the save runs only once
                // the change state has really been reached.
                if (glbDurum == Degistir)
                    BtnKaydetClick();
            }
        }
    } else if (!a.DefaultCariNo.isEmpty() && ekleBaslat()) {
        // Set by code, the box does not emit activated, so CbParaBirimiCloseUp does not run from
        // here. A currency missing from the list gives index -1, an empty box.
        CbParaBirimi->setCurrentIndex(CbParaBirimi->findText(a.DefaultPB.trimmed()));
        if (m_tur.ilkYerPortfoy) {
            const bool satis = ayniKelime(a.DurumTip, QStringLiteral("Satis"));
            CbTip->setCurrentIndex(satis ? 1 : 0);
            EdtSatis->setText(satis ? a.SatisHesapNo : QString());
            // Called directly because currentIndexChanged stays silent when the index is already
            // the wanted one, and EdtSatis must be shown or hidden in either case.
            CbTipChange();
        }
        // the account of the kind: the field its lookup checks against the account rights
        for (const BaslikAlani* f : {&m_tur.geldigi, &m_tur.gittigi, &m_tur.cari})
            if (*f->edit && f->yetki == KartYetkisi::Cari) {
                alan(s(f->edit))->setText(a.DefaultCariNo);
                // setText raises no editingFinished, so the check and the name lookup have to be
                // started by hand. The first account field takes the preset and the loop ends
                // there.
                alanCikis(s(f->edit));
                break;
            }
    } else {
        bugununKurlari();
    }
    if (a.bakiyeGoster) {
        lbCariBakiye->show();
        EdCariBakiye->show();
        // The order must match the one in which the constructor filled kalanEtiketleri.
        const double kalan[] = {a.kalanTl, a.kalanUsd, a.kalanEur, a.kalanGbp};
        for (int i = 0; i < 4; ++i) {
            kalanEtiketleri[2 * i]->show();
            kalanEtiketleri[2 * i + 1]->show();
            kalanEtiketleri[2 * i + 1]->setText(fmt::formatFloat(QStringLiteral("###,##0.00"), kalan[i]));
        }
    }
    // labels keep two blanks in front and lose their bold style
    for (QLabel* l : findChildren<QLabel*>()) {
        // Labels that already start with two blanks are passed over, so showing the form again
        // does not push them further in.
        if (l->text().isEmpty() || l->text().startsWith(QLatin1String("  ")) || tagOf(l) == 2)
            continue;
        l->setText(QStringLiteral("  ") + l->text());
        QFont f = l->font();
        f.setBold(false);
        l->setFont(f);
    }
}

// Puts the day's selling rates held by Dm into the form; without Dm the rates stay as they are.
void TFBordroForm::bugununKurlari()
{
    if (!Dm)
        return;
    islemKurlariniYaz(Dm->KurSatisUsd, Dm->KurSatisEur, Dm->KurSatisGbp);
}

// Empties the lines together with the copy of those last read. The open row is posted under
// AutoEdit, since satirKaydet would otherwise demand its required fields and hold up a row that is
// about to be discarded.
void TFBordroForm::satirlariBosalt()
{
    const QScopedValueRollback t(AutoEdit, true);
    dbgTV->postRow();
    mt->clear();
    m_okunanSatirlar.clear();
}

// Starts a new bordro: lines and header are reset, numbers and rates fetched, and finally a first
// line is opened. That order matters, because the defaults of the line read the currency, the
// rates and both running numbers.
void TFBordroForm::BtnEkleClick()
{
    satirlariBosalt();
    // The mail choice belongs to the user and not to the bordro, so it is taken before the change
    // of state and put back after it.
    const bool mail = chbMail->isChecked();
    const int mailTuru = cbMail->currentIndex();
    durumaGec(QStringLiteral("Ekle"));
    chbMail->setChecked(mail);
    // A box with no selection reports -1, which becomes the first entry, Pdf.
    cbMail->setCurrentIndex(qMax(0, mailTuru));
    // toggled is not emitted when the check mark did not change, so the format box is enabled or
    // disabled explicitly.
    cbMail->setEnabled(mail);
    for (QLineEdit* u : std::as_const(m_unvanlar))
        u->clear();
    GuidStr.clear();
    DegisiklikNo = 0;
    Link_OnMhsFisNo = QStringLiteral("0");
    OncekiCariHareket.clear();
    flg_Devir = QStringLiteral("0");

    const QString no = Dm->HareketNoOku(QLatin1String(araciOf(m_tur).bordroSayac));
    EdtBordroNo->setText(no);
    m_okunanNo = no;
    EdtAciklama->setText(no + s(m_tur.aciklamaEki));
    const QDate bugun = TDm::GetSqlDate();
    Tarih->setText(fmt::dateToStr(bugun));
    // The mask of DTarih expects two digits for day and month, hence the fixed pattern with
    // leading zeros; Tarih goes through fmt, because DTarihExit reads it back with fmt::strToDate.
    DTarih->setText(bugun.toString(QStringLiteral("dd/MM/yyyy")));
    DSaat->setText(TDm::GetSqlTime().toString(QStringLiteral("HH:mm")) + QStringLiteral(":00"));
    CbParaBirimi->setCurrentText(QStringLiteral("TL"));
    CbCk->setCurrentIndex(0);
    CbTip->setCurrentIndex(0);
    EdtSatis->hide();
    // Has to precede insertRow below, whose defaults copy the rate into CariKur.
    bugununKurlari();
    iniOku();

    SonSiraNo = 0;
    SonBelgeNo = 0;
    if (*m_tur.seri) {
        const char* sayac = *m_tur.seri == 'K' ? araciOf(m_tur).kSayac : araciOf(m_tur).mSayac;
        // The counter gives the next free number and the defaults add 1 to the last used one, so 1
        // is taken off here: with 152 read from the counter, SonBelgeNo is 151 and the first M
        // line gets M152.
        SonBelgeNo = Dm->HareketNoOku(QLatin1String(sayac)).toLongLong() - 1;
    }
    dbgTV->setFocus();
    dbgTV->insertRow();
}

// Restores remembered header values. The descriptor lists them as edit=key pairs split by commas,
// where edit is the field on the form and key the entry in the kind's section.
void TFBordroForm::iniOku()
{
    const IniFile ini(iniYolu());
    const QString bolum = s(m_tur.iniBolum);
    for (const QString& cift : s(m_tur.iniOku).split(u',', Qt::SkipEmptyParts)) {
        const QString edit = cift.section(u'=', 0, 0), anahtar = cift.section(u'=', 1);
        if (QLineEdit* e = alan(edit)) {
            e->setText(ini.readString(bolum, anahtar));
            // A remembered code takes the same path as a typed one, so an account that is no
            // longer valid is refused here and not at the save.
            if (!bosMaske(e->text()))
                alanCikis(edit);
        }
    }
    if (Dm->FinansDrm == 0)
        cb_Drm->setCurrentIndex(cb_Drm->findText(ini.readString(bolum, QStringLiteral("Drm"))));
}

// Checks the code of a header field and shows its name. False means a refused code; a blank field
// is accepted and just loses its name, since whether it is required is not decided here.
bool TFBordroForm::alanCikis(const QString& edit)
{
    const BaslikAlani* a = alanTanimi(edit);
    QLineEdit* e = alan(edit);
    if (!a || !e || !Dm)
        return true;
    const QString kod = e->text().trimmed();
    QLineEdit* u = unvanAlani(edit);
    if (bosMaske(kod)) {
        u->clear();
        return true;
    }
    const bool yazilabilir = glbDurum == Ekle || glbDurum == Degistir;
    // Validity is tested only for codes the user enters. While browsing or loading, the name is
    // simply looked up, so a stored bordro still shows an account that would be refused today.
    if (yazilabilir && !AutoEdit && !BordroService(*Dm, m_tur).hesapGecerli(*a, kod)) {
        u->clear();
        Dialogs::showMessage(kGecersizKod);
        e->setFocus();
        return false;
    }
    // Account cards have their own source of names; the other fields take theirs from the chart of
    // accounts.
    u->setText(a->yetki == KartYetkisi::Cari ? hesapAdi(*Dm, kod) : Dm->GetHesapPlani(kod));
    alanKabul(edit);
    return true;
}

// Builds the lookup query of a header field so that it offers active records within the user's
// rights. Account cards are filtered by CariYetkim or, when that is blank, by the general card
// filter; other fields search the lowest chart level, narrowed by the descriptor's roots and by
// the filter for cheque, bank or cash accounts.
QString TFBordroForm::aramaSql(const BaslikAlani& a) const
{
    if (a.yetki == KartYetkisi::Cari)
        return QStringLiteral("select kartno, unvan from v_carihesaplar where aktif = 1 and %1")
            .arg(Dm->CariYetkim.trimmed().isEmpty() ? Dm->GetCariKartFiltre(QStringLiteral("kartno")) : Dm->CariYetkim);
    QString sql = QStringLiteral("select hesapno, unvan from om_kr_hesapplani where flgalt = 1 and aktif = 1");
    const QString kokler = kokListesi(*Dm, a.kokler);
    if (!kokler.isEmpty())
        sql += QStringLiteral(" and ") + TDm::GetLikeHazirlama(QStringLiteral("hesapno"), kokler);
    switch (a.yetki) {
    case KartYetkisi::Cek:
        sql += QStringLiteral(" and ") + Dm->GetCekKartFiltre(QStringLiteral("hesapno"));
        break;
    case KartYetkisi::Banka:
        sql += QStringLiteral(" and ") + Dm->GetBankaKartFiltre(QStringLiteral("hesapno"));
        break;
    case KartYetkisi::Kasa:
        sql += QStringLiteral(" and ") + Dm->GetKasaKartFiltre(QStringLiteral("hesapno"));
        break;
    default:
        break;
    }
    return sql;
}

void TFBordroForm::alanAra(const QString& edit)
{
    const BaslikAlani* a = alanTanimi(edit);
    QLineEdit* e = alan(edit);
    if (!a || !e || (glbDurum != Ekle && glbDurum != Degistir))
        return;
    // On a stored bordro some fields are locked altogether, while others can still be typed but
    // offer no lookup.
    if (glbDurum == Degistir && (a->degistirKilitli || a->aramaSadeceEkle))
        return;
    const QString sql = aramaSql(*a);
    if (sql.isEmpty())
        return;
    const QString ad = objectName() + QLatin1Char('.') + edit;
    if (arabulKayitli(*Dm, ad, sql, a->yetki == KartYetkisi::Cari ? QStringLiteral("kartno") : QStringLiteral("hesapno"),
                      QStringLiteral("60,120"), aramaMetni(e))) {
        // The lookup leaves the chosen code in gvListeleReturn1. Setting it by code raises no
        // editingFinished, so alanCikis follows explicitly.
        e->setText(Dm->gvListeleReturn1);
        alanCikis(edit);
    }
    e->setFocus();
}

// Gives the lines one currency together with its current rate. With USD and IslemKurUsd at 32.5, a
// line ends up with CariPB USD and CariKur 32.5. AutoEdit is raised because the rate is written
// here and satirDegisti need not derive it again.
void TFBordroForm::satirlaraPb(const QString& pb)
{
    const QScopedValueRollback t(AutoEdit, true);
    const double kur = kurOf(pb);
    const int aktif = dbgTV->currentRow();
    for (int r = 0; r < mt->rowCount(); ++r) {
        // with no posted line only the line being entered takes it
        if (mt->rowCount() > 1 && r == aktif && dbgTV->isNewRow())
            continue;
        mt->setValue(r, QStringLiteral("CariPB"), pb);
        // For a currency outside the list kurOf would return 0, so the line keeps the rate it had.
        if (paraBirimleri().contains(pb))
            mt->setValue(r, QStringLiteral("CariKur"), kur);
    }
}

// Follows up a changed cell. The due date, amount and drawer branches come before the AutoEdit
// test and so also work for values set by code; bank, branch, currency and rate are followed up
// only when they were typed.
void TFBordroForm::satirDegisti(int row, int field)
{
    const QString ad = mt->field(field).name;
    if (ad == QLatin1String("Vade") || ad == QLatin1String("Tutar")) {
        vadeOrtalamasi();
        return;
    }
    if (ad == QLatin1String("Kesideci")) {
        const QString k = mt->value(row, field).toString();
        if (*m_tur.seri == 'M' && (k == QLatin1String(" ") || k == QLatin1String("0"))) {
            // the drawer shortcut: the account's name
            for (const BaslikAlani* a : {&m_tur.geldigi, &m_tur.gittigi})
                if (a->yetki == KartYetkisi::Cari) {
                    const QScopedValueRollback t(AutoEdit, true);
                    // This write calls the method again for the same cell; it ends there as soon
                    // as the text is no longer a single blank or 0. If both header fields are
                    // accounts, the second one's name remains.
                    mt->setValue(row, field, unvanAlani(s(a->edit))->text());
                }
        }
        return;
    }
    if (AutoEdit)
        return;
    // The writes below touch other cells of the same row; without this guard a new currency would
    // set the rate and the rate would come back as if typed.
    const QScopedValueRollback t(AutoEdit, true);
    if (ad == QLatin1String("BK") || ad == QLatin1String("SK")) {
        const bool banka = ad == QLatin1String("BK");
        const QString kod = mt->value(row, field).toString().trimmed();
        const QString bk = banka ? kod : mt->value(row, QStringLiteral("BK")).toString().trimmed();
        // A branch code has a meaning only within its bank, so it is looked up with the BK of the
        // same line. An empty code is allowed and empties the name.
        const QString isim = kod.isEmpty() ? QString() : banka ? Dm->GetBankaUnvanList(kod) : Dm->GetSubeUnvan(bk, kod);
        const QString onceki = banka ? QStringLiteral("BkOnceki") : QStringLiteral("SkOnceki");
        if (!kod.isEmpty() && isim.isEmpty()) {
            mt->setValue(row, field, mt->value(row, onceki));
            mt->setValue(row, banka ? QStringLiteral("Banka") : QStringLiteral("Sube"), QString());
            Dialogs::showMessage(kGecersizKod);
            return;
        }
        mt->setValue(row, onceki, kod);
        mt->setValue(row, banka ? QStringLiteral("Banka") : QStringLiteral("Sube"), isim);
    } else if (ad == QLatin1String("CariPB")) {
        const QString pb = mt->value(row, field).toString().trimmed().toUpper();
        if (paraBirimleri().contains(pb))
            mt->setValue(row, QStringLiteral("CariKur"), kurOf(pb));
    } else if (ad == QLatin1String("CariKur")) {
        const QString pb = mt->value(row, QStringLiteral("CariPB")).toString().trimmed().toUpper();
        // A rate typed on a line becomes the form's rate for that currency: after 32.5 on a USD
        // line, the next USD line opens with 32.5. Lines already there keep theirs, and TL has no
        // rate to store.
        const double kur = mt->value(row, field).toDouble();
        if (pb == QLatin1String("USD"))
            IslemKurUsd = kur;
        else if (pb == QLatin1String("EUR"))
            IslemKurEur = kur;
        else if (pb == QLatin1String("GBP"))
            IslemKurGbp = kur;
    }
}

// Decides whether a row may be posted; false refuses it after a message. The required fields are
// checked only for typed lines of kinds with a series, because a line taken from a stored cheque
// is filled by EdtBelgeNoExit.
bool TFBordroForm::satirKaydet(int row)
{
    if (!AutoEdit && *m_tur.seri) {
        const QString no = QLatin1String(araciOf(m_tur).noAlan);
        const QStringList zorunlu = araciOf(m_tur).bankali
                                        ? QStringList{no, QStringLiteral("BK"), QStringLiteral("SK"), QStringLiteral("HesapNo")}
                                        : QStringList{no, QStringLiteral("BelgeNo")};
        for (const QString& alan : zorunlu)
            if (mt->value(row, alan).toString().trimmed().isEmpty()) {
                Dialogs::showMessage(alan + QStringLiteral(" Girişi Zorunludur!"));
                return false;
            }
        if (!araciOf(m_tur).bankali) {
            // the note's number after its letter is a whole number
            try {
                // M152 is checked as 152. The conversion throws on anything else, and that is
                // turned into a refused row.
                fmt::strToInt64(mt->value(row, QStringLiteral("BelgeNo")).toString().trimmed().mid(1));
            } catch (const ConvertError& e) {
                Dialogs::showMessage(e.message());
                return false;
            }
        }
    }
    SonSiraNo = qMax<int>(SonSiraNo, mt->value(row, QStringLiteral("SiraNo")).toInt());
    bool ok = false;
    // The digits after the series letter count: M152 raises SonBelgeNo to 152 and the next line is
    // offered M153. A serial with other characters there is left out of the count.
    const qint64 seri = mt->value(row, QStringLiteral("BelgeNo")).toString().mid(1).toLongLong(&ok);
    if (ok)
        SonBelgeNo = qMax(SonBelgeNo, seri);
    vadeOrtalamasi();
    satirKaydedildi(row);
    return true;
}

// Shows the plain mean of the due dates; amounts carry no weight. Days are averaged as Julian day
// numbers and rounded: two lines on days 100 and 103 give 101.5, shown as day 102. Lines without a
// date are not counted, and with none at all the label is emptied, which also avoids a division by
// zero.
void TFBordroForm::vadeOrtalamasi()
{
    if (m_tur.ortalamaVadesiz)
        return;
    qint64 toplam = 0;
    int n = 0;
    for (int r = 0; r < mt->rowCount(); ++r) {
        const QDate v = mt->value(r, QStringLiteral("Vade")).toDate();
        if (v.isValid()) {
            toplam += v.toJulianDay();
            ++n;
        }
    }
    LbOrtVade->setText(n ? QStringLiteral("Ort. Vade: ") + fmt::dateToStr(QDate::fromJulianDay(qRound64(double(toplam) / n)))
                         : QString());
}

// Collects the conditions for a cheque to be taken. The account comes from the cari field if the
// kind has one, otherwise from geldigi, so a kind that takes stored cheques must define one of the
// two.
CekFiltre TFBordroForm::cekFiltresi() const
{
    CekFiltre f;
    const BaslikAlani& kaynak = *m_tur.cari.edit ? m_tur.cari : m_tur.geldigi;
    f.hesap = alan(s(kaynak.edit))->text().trimmed();
    f.drm = cb_Drm->currentText();
    f.paraBirimi = CbParaBirimi->currentText();
    // the payment lists its own cheques only (it takes a typed one of any series)
    f.sadeceSeri = *m_tur.cari.edit && araciOf(m_tur).odemeKendiSerisi;
    for (int r = 0; r < mt->rowCount(); ++r) {
        const QString b = mt->value(r, QStringLiteral("BelgeNo")).toString().trimmed();
        // Serials already on the bordro are listed as excluded, so that the same cheque is not
        // offered for a second line.
        if (!b.isEmpty())
            f.haric << b;
    }
    return f;
}

// Puts the cheque named in EdtBelgeNo on a line. True means a line was filled; the selection
// dialog receives this result for each cheque it hands over.
bool TFBordroForm::EdtBelgeNoExit()
{
    if (!EdtBelgeNo || (glbDurum != Ekle && glbDurum != Degistir))
        return false;
    const QString belge = EdtBelgeNo->text().trimmed();
    if (belge.isEmpty())
        return false;
    const std::optional<BordroSatiri> cek = BordroService(*Dm, m_tur).guncelCek(belge, cekFiltresi());
    if (!cek) {
        Dialogs::showMessage(s(araciOf(m_tur).bulunamadi));
        return false;
    }
    // the empty line a new bordro opens with takes the first cheque
    int row = dbgTV->currentRow();
    if (row < 0 || !mt->value(row, QStringLiteral("BelgeNo")).toString().isEmpty()) {
        // A started line has to be accepted first. If satirKaydet refuses it, the cheque is not
        // added and the box keeps its number.
        if (!dbgTV->postRow())
            return false;
        row = dbgTV->insertRow();
        if (row < 0)
            return false;
    }
    {
        // AutoEdit keeps the stored values as they are: satirDegisti neither looks up names nor
        // changes rates, and satirKaydet skips the required fields. That is why the bank and
        // branch names and the fallback codes are filled in here.
        const QScopedValueRollback t(AutoEdit, true);
        const QVariantMap v{{QStringLiteral("SiraNo"), SonSiraNo + 1},
                            {QStringLiteral("BelgeNo"), cek->belgeNo},
                            {QStringLiteral("BelgeNoOneri"), cek->belgeNo},
                            {QLatin1String(araciOf(m_tur).noAlan), cek->cekNo},
                            {QStringLiteral("BK"), cek->bk},
                            {QStringLiteral("Banka"), Dm->GetBankaUnvanList(cek->bk)},
                            {QStringLiteral("SK"), cek->sk},
                            {QStringLiteral("Sube"), Dm->GetSubeUnvan(cek->bk, cek->sk)},
                            {QStringLiteral("BkOnceki"), cek->bk},
                            {QStringLiteral("SkOnceki"), cek->sk},
                            {QStringLiteral("Vade"), cek->vade},
                            {QStringLiteral("Tutar"), cek->tutar},
                            {QStringLiteral("Kesideci"), cek->kesideci},
                            {QStringLiteral("HesapNo"), cek->hesapNo},
                            {QStringLiteral("CariPB"), cek->cariPb},
                            {QStringLiteral("CariKur"), cek->cariKur},
                            {QStringLiteral("KarneNo"), cek->karneNo},
                            {QStringLiteral("OBordroNo"), QString::number(cek->oBordroNo)},
                            {QStringLiteral("Link_CariHareketNo"), QStringLiteral("0")},
                            {QStringLiteral("SonDurum"), 1}};
        // The map is walked in key order, so CariKur is written before CariPB. Without AutoEdit
        // the currency would then replace the cheque's own rate with the form's current one.
        for (auto it = v.cbegin(); it != v.cend(); ++it)
            mt->setValue(row, it.key(), it.value());
        dbgTV->postRow();
    }
    // Emptying the box makes the next editingFinished stop at the empty test and not look up the
    // same cheque again.
    EdtBelgeNo->clear();
    return true;
}

// Opens the list of available cheques once the header says which ones to show. Accounts, Drm and
// currency are checked first because cekFiltresi reads them.
void TFBordroForm::BtnCekListesiClick()
{
    if (!EdtBelgeNo || (glbDurum != Ekle && glbDurum != Degistir))
        return;
    const BaslikAlani* sira[] = {&m_tur.gittigi, &m_tur.geldigi, &m_tur.cari};
    // The field reported first depends on the kind: gittigi leads only if gittigiOnce is set and
    // secimGeldigiOnce is not; otherwise geldigi does.
    if (!m_tur.gittigiOnce || m_tur.secimGeldigiOnce)
        std::swap(sira[0], sira[1]);
    for (const BaslikAlani* a : sira)
        if (*a->edit && bosMaske(alan(s(a->edit))->text())) {
            // The message made for this selection is preferred, with the general one for a blank
            // field as fallback.
            Dialogs::showMessage(s(*a->secimMesaj ? a->secimMesaj : a->bosMesaj));
            odakla(s(a->edit));
            return;
        }
    if (cb_Drm->currentText().isEmpty()) {
        Dialogs::showMessage(QStringLiteral("Drm Giriniz!"));
        cb_Drm->setFocus();
        return;
    }
    if (CbParaBirimi->currentText().isEmpty()) {
        Dialogs::showMessage(QStringLiteral("ParaBirimi Giriniz!"));
        CbParaBirimi->setFocus();
        return;
    }
    BordroService servis(*Dm, m_tur);
    // A picked cheque goes through EdtBelgeNo like a typed one. The filter passed here is taken
    // when the dialog opens, whereas EdtBelgeNoExit builds a fresh one per pick and so includes
    // the cheques added meanwhile.
    TFCekSecim secim(servis, cekFiltresi(), [this](const QString& belge) {
        EdtBelgeNo->setText(belge);
        return EdtBelgeNoExit();
    }, this);
    secim.exec();
}

// Loads the rates of the posting date. Whichever date field triggers it, Tarih is the one read; if
// it is blank or unreadable, the rates stay as they were.
void TFBordroForm::DTarihExit()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    if (bosMaske(Tarih->text()))
        return;
    QDate tarih;
    try {
        tarih = fmt::strToDate(Tarih->text());
    } catch (const ConvertError& e) {
        Dialogs::showMessage(e.message());
        return;
    }
    // a rate the user declines to define stays 0 and the save refuses the bordro
    const IslemKurlari k = gununKurlari(tarih);
    islemKurlariniYaz(k.usd, k.eur, k.gbp);
}

// Carries a currency chosen by the user to the lines. Where hesapPbSatira() holds, the account's
// default currency goes first: choosing EUR for an account kept in USD writes USD on the lines.
void TFBordroForm::CbParaBirimiCloseUp()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    const QString pb = CbParaBirimi->currentText();
    if (pb.isEmpty())
        return;
    guarded([&] {
        QString hesapPb;
        for (const BaslikAlani* a : {&m_tur.geldigi, &m_tur.gittigi})
            if (hesapPbSatira() && a->yetki == KartYetkisi::Cari && !alan(s(a->edit))->text().trimmed().isEmpty())
                hesapPb = Dm->GetCariDefaultPBList(alan(s(a->edit))->text().trimmed());
        satirlaraPb(hesapPb.isEmpty() ? pb : hesapPb);
    });
}

// The sale number is visible only for the second entry of CbTip, and only in kinds that start in
// the portfolio.
void TFBordroForm::CbTipChange()
{
    EdtSatis->setVisible(m_tur.ilkYerPortfoy && CbTip->currentIndex() == 1);
}

// Looks up a bank for the current line. The grid passes the typed text as the filter; without one
// the search starts from the line's present code.
void TFBordroForm::dbgTVBKButtonClick(const std::optional<QString>& filtre)
{
    const int row = dbgTV->currentRow();
    if ((glbDurum != Ekle && glbDurum != Degistir) || row < 0)
        return;
    const QString ad = objectName() + QStringLiteral(".BK");
    if (arabulKayitli(*Dm, ad, QStringLiteral("select bankano, unvan from om_kr_bankalar"), QStringLiteral("bankano"),
                      QStringLiteral("60,200"), filtre.value_or(mt->value(row, QStringLiteral("BK")).toString())))
        mt->setValue(row, QStringLiteral("BK"), Dm->gvListeleReturn1);
}

// Works like the bank lookup but needs the line's bank first, because branches are listed within
// one bank.
void TFBordroForm::dbgTVSKButtonClick(const std::optional<QString>& filtre)
{
    const int row = dbgTV->currentRow();
    if ((glbDurum != Ekle && glbDurum != Degistir) || row < 0)
        return;
    const QString bk = mt->value(row, QStringLiteral("BK")).toString().trimmed();
    if (bk.isEmpty())
        return;
    // the bank code goes in as a quoted literal: the lookup dialog runs a plain query
    const QString ad = objectName() + QStringLiteral(".SK");
    if (arabulKayitli(*Dm, ad,
                      QStringLiteral("select subeno, unvan from om_kr_subeler where bankano = %1").arg(sqlQuote(bk)),
                      QStringLiteral("subeno"), QStringLiteral("60,200"),
                      filtre.value_or(mt->value(row, QStringLiteral("SK")).toString())))
        mt->setValue(row, QStringLiteral("SK"), Dm->gvListeleReturn1);
}

// Prints by number and not from the screen, so it is limited to browsing, when no unsaved entry is
// open.
void TFBordroForm::yazdir(bool matbu)
{
    if (glbDurum != Gozat)
        return;
    const qint64 no = EdtBordroNo->text().trimmed().toLongLong();
    if (matbu)
        bordroMatbuYazdir(*Dm, m_tur, no, kucukForm(), this, chbMail->isChecked(), cbMail->currentText());
    else
        bordroYazdir(*Dm, m_tur, no, this, chbMail->isChecked(), cbMail->currentText());
}

void TFBordroForm::BtnIslemKuruClick()
{
    TFIslemKuruTanimla::ac(s(m_tur.kurTipi), this, this);
}

void TFBordroForm::BtnEvrakEkleClick()
{
    // Documents are attached under the bordro number, so the bordro must not be in entry or
    // change; kinds without an evrakTipi take none.
    if (glbDurum != Gozat || !*m_tur.evrakTipi)
        return;
    evrakGirisiAc(this, EdtBordroNo->text(), s(m_tur.evrakTipi), s(m_tur.evrakBaslik));
}

// Shows the history of the line's cheque or note. Outside browsing a double click is ignored, so
// it does not get in the way of editing a cell.
void TFBordroForm::dbgTVCellDblClick()
{
    const int row = dbgTV->currentRow();
    if (glbDurum != Gozat || row < 0)
        return;
    araciOf(m_tur).tarihce(mt->value(row, QStringLiteral("BelgeNo")).toString());
}

} // namespace talvo
