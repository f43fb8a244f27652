/*
 * Builds the exchange difference wizard in code and carries the user from choosing an account,
 * through ticking lines and typing rates, to one of two results: a difference invoice, or new
 * rates on the cheque lines. The form does no currency arithmetic of its own; it gathers its
 * controls into a KurFarkiSecim and passes that with the in-memory list to KurFarkiService, which
 * fills, recomputes, checks and saves. The list `mt` is what the grid, the print table and both
 * ways of saving work from. AutoEdit separates the user's edits from the program's writes to it.
 * FormShow has to run before the first fill, because the transaction rates are loaded there.
 */
#include "cheques/KurFarkiSihirbazi.h"

#include "cheques/BordroYazdir.h"
#include "cheques/BordroYenidenIsle.h"
#include "core/Arabul.h"
#include "core/Dm.h"
#include "finance/BelgeAlanlari.h"
#include "finance/IslemKuruTanimla.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "platform/report/Report.h"
#include "shell/MenuService.h"
#include "shell/Onizleme.h"
#include "shell/Screens.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTreeView>
#include <QVBoxLayout>

namespace talvo {

namespace {

// Key of the form in the Screens registry. Showing, closing and destroying the form must use the
// same text, or the entry would outlive the form.
const char* const kSinif = "TFKurFarkiSihirbazi";

// One grid column. An empty format keeps the grid's default display. Captions are decoded as UTF-8
// because they hold Turkish letters, while the names and formats are plain Latin-1.
struct Kolon {
    const char* ad;
    const char* alan;
    const char* baslik;
    int genislik;
    bool duzenlenir;
    bool gorunur;
    const char* format;
    bool toplam;
    // Field whose value splits the footer sum, read when toplam is set. With Tutar split by OrjPb,
    // rows of 500 EUR, 300 EUR and 1,000 TL give two sums, 800 and 1,000.
    const char* toplamPer;
};

// The list's columns in order: ticking and the two rates (and the rates to write) are typed.
constexpr Kolon kKolonlar[] = {
    {"dbgTVOnay", "Onay", "Onay", 40, true, true, "", false, ""},
    {"dbgTVBelgeNo", "BelgeNo", "Belge No", 70, false, true, "", false, ""},
    {"dbgTVBordroNo", "BordroNo", "BordroNo", 60, false, true, "", false, ""},
    {"dbgTVCekNo", "CekNo", "Çek No", 70, false, false, "", false, ""},
    {"dbgTVTutar", "Tutar", "Tutar", 90, false, true, "###,###.00", true, "OrjPb"},
    {"dbgTVOrjPb", "OrjPb", "Orj. PB", 45, false, true, "", false, ""},
    {"dbgTVEskiTarih", "EskiTarih", "Eski Tarih", 75, false, true, "", false, ""},
    {"dbgTVColumn1OrjKur", "EskiKur", "Eski Kur", 70, true, true, "###,###.0000", false, ""},
    {"dbgTVeskiTutar", "EskiTutar", "EskiTutar", 90, false, true, "###,###.00", true, "TakipPB"},
    {"dbgTVTakipPB", "TakipPB", "Takip PB", 50, false, true, "", false, ""},
    {"dbgTVYeniTarih", "YeniTarih", "Yeni Tarih", 75, false, true, "", false, ""},
    {"dbgTVTakipKur", "YeniKur", "Yeni Kur", 70, true, true, "###,###.0000", false, ""},
    {"dbgTVYeniTutar", "YeniTutar", "Yeni Tutar", 90, false, true, "###,###.00", true, "TakipPB"},
    {"dbgTVKurFarki", "KurFarki", "Kur Farkı", 80, false, true, "###,###.00", true, "TakipPB"},
    {"dbgTVFaturaTip", "FaturaTip", "Fatura Tipi", 60, false, true, "", false, ""},
    {"dbgTVGC", "GC", "", 20, false, false, "", false, ""},
};

} // namespace

// The tables get their fields first, then the grid is bound to them, and the signals are connected
// last, so setting up the controls runs none of the handlers.
TFKurFarkiSihirbazi::TFKurFarkiSihirbazi(QWidget* parent)
    : TFBaseForm(parent), m_mt(std::make_unique<MemTable>()), m_kff(std::make_unique<MemTable>())
{
    setObjectName(QStringLiteral("FKurFarkiSihirbazi"));
    setWindowTitle(QStringLiteral("CEK KUR FARKI SIHIRBAZI"));
    Tag = kKurFarkiFormNo;
    resize(1100, 560);
    // Plain pointers to the tables that m_mt and m_kff own; they must not be deleted or used after
    // the form is gone.
    mt = m_mt.get();
    mt_kff = m_kff.get();
    KurFarkiService::listeAlanlari(*mt);
    KurFarkiService::yazdirmaAlanlari(*mt_kff);

    auto* dikey = new QVBoxLayout(cxGroupBox1);
    auto* ust = new QGroupBox(cxGroupBox1);
    auto* g = new QGridLayout(ust);
    dikey->addWidget(ust);

    Ed_CariNo = belgeEdit(ust, "Ed_CariNo");
    Ed_CariNo->setReadOnly(true);
    aramaDugmesi(Ed_CariNo, [this] { Ed_CariNoPropertiesButtonClick(); });
    EdtCariUnvan = belgeEdit(ust, "EdtCariUnvan");
    EdtCariUnvan->setEnabled(false);
    Ed_HesapNo = belgeEdit(ust, "Ed_HesapNo");
    Ed_HesapNo->setReadOnly(true);
    // The mask is shown as a hint and is not part of the text, so an account that was not chosen
    // reads as an empty string.
    Ed_HesapNo->setPlaceholderText(QStringLiteral("   .  .     "));
    aramaDugmesi(Ed_HesapNo, [this] { Ed_HesapNoPropertiesButtonClick(); });
    EdtPortfoyUnvan = belgeEdit(ust, "EdtPortfoyUnvan");
    EdtPortfoyUnvan->setEnabled(false);
    cb_Drm = belgeListe(ust, "cb_Drm", {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    cb_Drm->setCurrentIndex(0);
    cb_VadesiGelmemisler = new QCheckBox(QStringLiteral("Vadesi Gelmemis Cekleri Göster"), ust);
    cb_VadesiGelmemisler->setObjectName(QStringLiteral("cb_VadesiGelmemisler"));
    BtnIslemKuru = new QPushButton(QStringLiteral("İşlem Kuru"), ust);
    BtnIslemKuru->setObjectName(QStringLiteral("BtnIslemKuru"));
    rb_FaturaKaydet = new QRadioButton(QStringLiteral("FaturaKaydet"), ust);
    rb_FaturaKaydet->setObjectName(QStringLiteral("rb_FaturaKaydet"));
    // Both radio buttons have the same parent, so Qt keeps them exclusive. BtnTamamClick relies on
    // this and tests just this one.
    rb_FaturaKaydet->setChecked(true);
    rb_orjHareketiDegistir = new QRadioButton(QStringLiteral("Orjinal Hareketi Değiştir"), ust);
    rb_orjHareketiDegistir->setObjectName(QStringLiteral("rb_orjHareketiDegistir"));
    cxButton1 = new QPushButton(QStringLiteral("Yazdır"), ust);
    cxButton1->setObjectName(QStringLiteral("cxButton1"));

    g->addWidget(new QLabel(QStringLiteral("CariNo"), ust), 0, 0);
    g->addWidget(Ed_CariNo, 0, 1);
    g->addWidget(EdtCariUnvan, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("DRM"), ust), 0, 3);
    g->addWidget(cb_Drm, 0, 4);
    g->addWidget(BtnIslemKuru, 0, 5);
    g->addWidget(rb_FaturaKaydet, 0, 6);
    g->addWidget(new QLabel(QStringLiteral("HesapNo"), ust), 1, 0);
    g->addWidget(Ed_HesapNo, 1, 1);
    g->addWidget(EdtPortfoyUnvan, 1, 2);
    g->addWidget(cb_VadesiGelmemisler, 1, 3, 1, 2);
    g->addWidget(cxButton1, 1, 5);
    g->addWidget(rb_orjHareketiDegistir, 1, 6);

    dbgTV = new GridView(cxGroupBox1, QStringLiteral("dbgTV"));
    dbgTV->setTable(mt);
    dbgTV->setEditable(true);
    for (const Kolon& k : kKolonlar) {
        GridColumn* c = dbgTV->addColumn(QLatin1String(k.ad), QLatin1String(k.alan), QString::fromUtf8(k.baslik), k.genislik);
        c->setReadOnly(!k.duzenlenir);
        c->setVisible(k.gorunur);
        if (*k.format)
            c->setDisplayFormat(QLatin1String(k.format));
        if (k.toplam) {
            c->setFooterSum(true);
            // amounts of different currencies are never added
            c->setFooterSumPer(QLatin1String(k.toplamPer));
        }
    }
    // The bounds must match the Cari_Kur1 to Cari_Kur9 fields made by listeAlanlari. The first two
    // are shown, the other seven start hidden.
    for (int i = 1; i <= 9; ++i) {
        GridColumn* c = dbgTV->addColumn(QStringLiteral("dbgTVCari_Kur%1").arg(i), QStringLiteral("Cari_Kur%1").arg(i),
                                         QStringLiteral("Cari_Kur%1").arg(i), 70);
        c->setDisplayFormat(QStringLiteral("###,###.0000"));
        c->setVisible(i <= 2);
    }
    dikey->addWidget(dbgTV, 1);

    pm = new QMenu(this);
    pm->setObjectName(QStringLiteral("pm"));
    HepsiniSe1 = pm->addAction(QStringLiteral("Hepsini Seç"));
    HepsiniSe1->setObjectName(QStringLiteral("HepsiniSe1"));
    mneBuKuruAta1 = pm->addAction(QStringLiteral("Tümüne Bu Kuru Ata"));
    mneBuKuruAta1->setObjectName(QStringLiteral("mneBuKuruAta1"));
    // For a scroll area Qt reports the menu position in viewport coordinates, which is why the
    // handler maps it through the viewport and not through the view.
    dbgTV->view()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(dbgTV->view(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { pm->popup(dbgTV->view()->viewport()->mapToGlobal(p)); });

    auto* alt = new QGroupBox(cxGroupBox1);
    auto* altDuzen = new QHBoxLayout(alt);
    BtnTamam = new QPushButton(QStringLiteral("TAMAM"), alt);
    BtnTamam->setObjectName(QStringLiteral("BtnTamam"));
    BtnCikis = new QPushButton(QStringLiteral("ÇIKIŞ"), alt);
    BtnCikis->setObjectName(QStringLiteral("BtnCikis"));
    altDuzen->addStretch();
    altDuzen->addWidget(BtnTamam);
    altDuzen->addWidget(BtnCikis);
    dikey->addWidget(alt);

    connectGuarded(Ed_CariNo, &QLineEdit::editingFinished, this, [this] { Ed_CariNoExit(); });
    connectGuarded(Ed_HesapNo, &QLineEdit::editingFinished, this, [this] { Ed_HesapNoExit(); });
    // activated and clicked do not fire when code sets the index or the tick, so code that changes
    // either control must call Doldur itself.
    connectGuarded(cb_Drm, &QComboBox::activated, this, [this] { Doldur(); });
    connectGuarded(cb_VadesiGelmemisler, &QCheckBox::clicked, this, [this] { Doldur(); });
    connectGuarded(BtnIslemKuru, &QPushButton::clicked, this, [this] { BtnIslemKuruClick(); });
    connectGuarded(cxButton1, &QPushButton::clicked, this, [this] { cxButton1Click(); });
    connectGuarded(BtnTamam, &QPushButton::clicked, this, [this] { BtnTamamClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
    connectGuarded(HepsiniSe1, &QAction::triggered, this, [this] { HepsiniSe1Click(); });
    connectGuarded(mneBuKuruAta1, &QAction::triggered, this, [this] { mneBuKuruAta1Click(); });
    connectGuarded(mt, &MemTable::valueChanged, this, [this](int row, int field) { satirDegisti(row, field); });
}

// Members are destroyed before the base class deletes the child widgets. Without detaching the
// table first, the grid would still point to a freed MemTable. The registry entry is cleared only
// if it is this form, since another instance may have taken it over.
TFKurFarkiSihirbazi::~TFKurFarkiSihirbazi()
{
    dbgTV->setTable(nullptr);
    if (Screens::instance(QLatin1String(kSinif)) == this)
        Screens::setInstance(QLatin1String(kSinif), nullptr);
}

void TFKurFarkiSihirbazi::FormShow()
{
    TFBaseForm::FormShow();
    // the rate dialog finds the wizard through the registry
    Screens::setInstance(QLatin1String(kSinif), this);
    // Each showing starts again from the day's rates and overwrites what the three members held.
    // The list is not filled here; that waits for an account or a changed option.
    const IslemKurlari k = gununKurlari(TDm::GetSqlDate());
    IslemKurUsd = k.usd;
    IslemKurEur = k.eur;
    IslemKurGbp = k.gbp;
}

void TFKurFarkiSihirbazi::FormClose()
{
    TFBaseForm::FormClose();
    if (Screens::instance(QLatin1String(kSinif)) == this)
        Screens::setInstance(QLatin1String(kSinif), nullptr);
}

// A snapshot of the controls. BtnTamamClick takes it once, so the check and the save work on the
// same choices. The rates are passed by position and must stay in the order USD, EUR, GBP.
KurFarkiSecim TFKurFarkiSihirbazi::secim() const
{
    KurFarkiSecim s;
    s.cariNo = Ed_CariNo->text().trimmed();
    s.hesapNo = Ed_HesapNo->text().trimmed();
    s.drm = cb_Drm->currentText();
    s.vadesiGelmemis = cb_VadesiGelmemisler->isChecked();
    s.kurlar = IslemKurlari{IslemKurUsd, IslemKurEur, IslemKurGbp};
    return s;
}

// A lookup that returns false leaves the account and the list as they were. The result comes back
// in a member of Dm that the chart lookup also uses, so it is read at once. Setting the text from
// code does not emit editingFinished, hence the direct call of the exit handler.
void TFKurFarkiSihirbazi::Ed_CariNoPropertiesButtonClick()
{
    const QString ad = QStringLiteral("FKurFarkiSihirbazi.Ed_CariNo");
    if (!arabulKayitli(*Dm, ad, KurFarkiService(*Dm).cariAramaSql(TDm::GetSqlDate()), QStringLiteral("KartNo"),
                       QStringLiteral("120,200"), Ed_CariNo->text().trimmed()))
        return;
    Ed_CariNo->setText(Dm->gvListeleReturn1);
    Ed_CariNoExit();
}

void TFKurFarkiSihirbazi::Ed_CariNoExit()
{
    if (Ed_CariNo->text().trimmed().isEmpty())
        return;
    EdtCariUnvan->setText(Dm->GetCariUnvanList(Ed_CariNo->text().trimmed()));
    Doldur();
}

void TFKurFarkiSihirbazi::Ed_HesapNoPropertiesButtonClick()
{
    const QString ad = QStringLiteral("FKurFarkiSihirbazi.Ed_HesapNo");
    if (!arabulKayitli(*Dm, ad, KurFarkiService(*Dm).hesapAramaSql(), QStringLiteral("HesapNo"),
                       QStringLiteral("120,200"),
                       Ed_HesapNo->text().trimmed()))
        return;
    Ed_HesapNo->setText(Dm->gvListeleReturn1);
    Ed_HesapNoExit();
}

// A blank account number leaves the title as it was. Unlike Ed_CariNoExit, this does not refill
// the list.
void TFKurFarkiSihirbazi::Ed_HesapNoExit()
{
    if (!TDm::BosHesapNo(Ed_HesapNo->text()))
        EdtPortfoyUnvan->setText(Dm->GetHesapPlani(Ed_HesapNo->text().trimmed()));
}

// The service writes the rows field by field, and without AutoEdit each write would recompute a
// row that is still incomplete. The guard resets the flag even if the fill throws. The flag is not
// counted: leaving this method sets it to false, so it must not be called from inside another
// AutoEdit section.
void TFKurFarkiSihirbazi::Doldur()
{
    AutoEdit = true;
    const auto bitti = qScopeGuard([this] { AutoEdit = false; });
    mt_kff->clear();
    KurFarkiService(*Dm).doldur(*mt, secim(), TDm::GetSqlDate());
}

// Runs for a change in any column, a tick included. That does no harm to the amounts, because
// satirHesapla derives them afresh from the row's amount and two rates.
void TFKurFarkiSihirbazi::satirDegisti(int row, int field)
{
    if (AutoEdit)
        return;
    // only what the user types recomputes the row; the recomputation's own writes do not
    AutoEdit = true;
    const auto bitti = qScopeGuard([this] { AutoEdit = false; });
    Q_UNUSED(field);
    KurFarkiService::satirHesapla(*mt, row);
}

// Sets every tick and never clears one. AutoEdit stays on because a tick changes no amount, so
// recomputing each row would be wasted work.
void TFKurFarkiSihirbazi::HepsiniSe1Click()
{
    AutoEdit = true;
    const auto bitti = qScopeGuard([this] { AutoEdit = false; });
    mt->beginUpdate();
    for (int r = 0; r < mt->rowCount(); ++r)
        mt->setValue(r, QStringLiteral("Onay"), true);
    mt->endUpdate();
}

void TFKurFarkiSihirbazi::mneBuKuruAta1Click()
{
    // A rate still being typed must reach the table before it is copied to the other rows. This
    // comes before AutoEdit is set, so that the typed value still recomputes its own row.
    dbgTV->postRow();
    AutoEdit = true;
    const auto bitti = qScopeGuard([this] { AutoEdit = false; });
    KurFarkiService::kuruHepsineAta(*mt, dbgTV->currentRow());
}

void TFKurFarkiSihirbazi::BtnIslemKuruClick()
{
    TFIslemKuruTanimla::ac(QStringLiteral("KurFarkiSihirbazi"), this, this);
}

void TFKurFarkiSihirbazi::cxButton1Click()
{
    dbgTV->postRow();
    const QString dosya = report::templateFile(QStringLiteral("KurFarki"), Dm->ExeYolu);
    // Checked before the print table is filled, so a missing template ends the action with a
    // message and changes nothing.
    if (!QFile::exists(dosya)) {
        Dialogs::showMessage(QStringLiteral("Rapor şablonu bulunamadı: %1").arg(dosya));
        return;
    }
    const KurFarkiSecim s = secim();
    KurFarkiService::yazdirmaDoldur(*mt, *mt_kff, s, EdtCariUnvan->text(), EdtPortfoyUnvan->text());
    // The preview lives until this method returns. Whatever bordroOnizleyici() supplies receives a
    // reference and must not keep it.
    auto o = std::make_unique<TFOnizleme>(this);
    o->Tip = QStringLiteral("KurFarki");
    o->CariUnvan = EdtCariUnvan->text();
    o->frxReport1.load(dosya);
    o->frxReport1.setDataset(QStringLiteral("frxDBDataset1"), *mt_kff);
    o->frxReport1.setVariable(QStringLiteral("CariNo"), s.cariNo);
    o->frxReport1.setVariable(QStringLiteral("CariUnvan"), EdtCariUnvan->text());
    // one total per currency: the amount per cheque currency, the rest per account currency
    o->frxReport1.setVariable(QStringLiteral("ToplamTutar"),
                              KurFarkiService::paraBirimiToplami(*mt_kff, QStringLiteral("Tutar"), QStringLiteral("Org_Pb")));
    for (const char* alan : {"EskiTutar", "YeniTutar", "KurFarki"})
        o->frxReport1.setVariable(QStringLiteral("Toplam") + QLatin1String(alan),
                                  KurFarkiService::paraBirimiToplami(*mt_kff, QLatin1String(alan),
                                                                     QStringLiteral("Takip_Pb")));
    bordroOnizleyici()(*o);
}

void TFKurFarkiSihirbazi::BtnTamamClick()
{
    Dm->ReConn_to_DB();
    // The check and the save read the table, not the cell editor, so an open edit has to be posted
    // first.
    dbgTV->postRow();
    const KurFarkiSecim s = secim();
    const bool fatura = rb_FaturaKaydet->isChecked();
    try {
        KurFarkiService::kontrol(*mt, s, fatura);
    } catch (const KurFarkiRed& r) {
        Dialogs::showMessage(r.message());
        // Given a null name, findChild returns some child of the type. A refusal that names no
        // control must therefore not move the focus, which is what the second test ensures.
        if (QWidget* w = findChild<QWidget*>(r.alan()); w && !r.alan().isEmpty())
            w->setFocus();
        return;
    }
    if (fatura) {
        // Taken before the save, as Doldur replaces the rows afterwards. The last ticked row
        // decides: an unticked AF row followed by a ticked SF row gives SF. The session receives
        // the value only once the invoice is saved.
        QString tipi;
        for (int r = 0; r < mt->rowCount(); ++r)
            if (mt->value(r, QStringLiteral("Onay")).toBool())
                tipi = mt->value(r, QStringLiteral("FaturaTip")).toString();
        try {
            KurFarkiService(*Dm).faturaKaydet(*mt, s, TDm::GetSqlDate(), TDm::GetSqlTime());
        } catch (const Abort&) {
            // Abort goes on to the caller without the error message. Other errors are shown here
            // and return before Doldur, so the ticks and typed rates remain for another try.
            throw;
        } catch (const Error& e) {
            Dialogs::showError(QStringLiteral("İşlem başarısız."), e);
            return;
        }
        menuSession().glbFaturaHareketTip = tipi;
    } else {
        orjinalHareketiDegistir(s);
    }
    // Reached after a saved invoice and after every normal return of orjinalHareketiDegistir, even
    // one that reported a failure, so the list is then read again from the database.
    Doldur();
}

// Works in two stages. The new rates are written in one transaction, then each document is posted
// again separately. A failure or cancellation in the second stage does not take the rates back, so
// the documents left over are collected and shown to the user.
void TFKurFarkiSihirbazi::orjinalHareketiDegistir(const KurFarkiSecim& s)
{
    QList<KurFarkiBordro> bordrolar;
    try {
        bordrolar = KurFarkiService(*Dm).hareketleriGuncelle(*mt, s.vadesiGelmemis);
    } catch (const KurFarkiRed& r) {
        Dialogs::showMessage(r.message());
        return;
    } catch (const Abort&) {
        throw;
    } catch (const Error& e) {
        Dialogs::showError(QStringLiteral("İşlem başarısız."), e);
        return;
    }
    // the lines hold the new rates now; each document is posted again in its own save
    QList<KurFarkiBordro> islenecek;
    // Documents of other types keep their new rates but are not posted again, and they are not
    // reported as left over. For example, types 0, 2 and 9 leave the first and third to process.
    for (const KurFarkiBordro& b : bordrolar)
        if (b.cekTip == 0 || b.cekTip == 1 || b.cekTip == 9)
            islenecek << b;
    if (islenecek.isEmpty())
        return;
    QProgressDialog ilerleme(QStringLiteral("Çek bordroları yeniden işleniyor..."), QStringLiteral("İptal"), 0,
                             int(islenecek.size()), this);
    // With a modal progress dialog setValue also processes events, which lets a click on the
    // cancel button be noticed between documents.
    ilerleme.setWindowModality(Qt::WindowModal);
    ilerleme.setMinimumDuration(500);
    QStringList kalanlar;
    bool iptal = false;
    for (qsizetype i = 0; i < islenecek.size(); ++i) {
        const KurFarkiBordro& b = islenecek.at(i);
        // Once set, the flag stays set, and it is tested before a document starts, never during
        // one. With five documents and a cancel during the second, the second is finished and the
        // third to fifth are listed as canceled.
        iptal = iptal || ilerleme.wasCanceled() || (iptalEdildi && iptalEdildi());
        if (iptal) {
            kalanlar << QStringLiteral("%1 (iptal edildi)").arg(b.bordroNo);
            continue;
        }
        // An installed yenidenIsleyici replaces the standard reposting. An empty result means
        // success; an error text is noted and the loop goes on, so one failing document does not
        // hold up the rest.
        const QString hata =
            yenidenIsleyici ? yenidenIsleyici(b.cekTip, b.bordroNo) : bordroYenidenIsle(*Dm, b.cekTip, b.bordroNo);
        if (!hata.isEmpty())
            kalanlar << QStringLiteral("%1 (%2)").arg(b.bordroNo).arg(hata);
        ilerleme.setValue(int(i + 1));
    }
    ilerleme.setValue(int(islenecek.size()));
    if (!kalanlar.isEmpty())
        Dialogs::showMessage(QStringLiteral("Çeklerin kurları değiştirildi; şu bordrolar yeniden işlenemedi:\n") +
                             kalanlar.join(u'\n'));
}

} // namespace talvo
