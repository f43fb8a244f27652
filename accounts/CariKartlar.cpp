/*
 * Collects six optional filters and a sort order into a CariKartlarFiltre and turns the chosen
 * cards into one of four outputs. Printing, workbook and quick view go through secimAc, which
 * checks the filter and fills the shared AnaSorgu; the labels make the same check but fill a table
 * of their own. Print and labels end in a TFOnizleme given to onizleyici, the quick view in a
 * dialog given to hizliGosterici, the workbook in a file opener. The form can be built without Dm,
 * but the queries behind the outputs need it.
 */
#include "accounts/CariKartlar.h"

#include "accounts/CariKartlarOnizleme.h"
#include "accounts/IslemIlerleme.h"
#include "accounts/RaporSablonu.h"
#include "core/Dm.h"
#include "platform/CheckCombo.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "shell/FiltreIzgarasi.h"
#include "shell/ListeleDev.h"
#include "shell/Onizleme.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace talvo {

namespace {

QString isaretliler(const CheckCombo* c)
{
    return c->checkedCodes().join(u',');
}

} // namespace

// Returns a reference to one function shared by the whole process, so assigning to it replaces the
// display step for later previews too. The default blocks in exec(); a replacement must not keep
// the window, which its caller destroys on return.
std::function<void(TFOnizleme&)>& TFCariKartlar::onizleyici()
{
    static std::function<void(TFOnizleme&)> f = [](TFOnizleme& o) { o.exec(); };
    return f;
}

std::function<void(QDialog&)>& TFCariKartlar::hizliGosterici()
{
    static std::function<void(QDialog&)> f = [](QDialog& d) { d.exec(); };
    return f;
}

// VeriYolu is joined as it stands, so it must already end with a separator. The name is fixed, so
// repeated exports target the same file.
QString TFCariKartlar::excelDosyasi()
{
    return Dm->VeriYolu + QStringLiteral("CariKartListe.xlsx");
}

TFCariKartlar::TFCariKartlar(QWidget* parent) : TFBaseRaporDialog(parent)
{
    setObjectName(QStringLiteral("FCariKartlar"));
    setWindowTitle(QStringLiteral("Cari Kartlar"));
    Tag = 182100;
    CariKartlarService::alanlar(AnaSorgu);
    FiltreIzgarasi iz(cxGroupBox2, 2);
    QGridLayout* g = iz.izgara;
    // A reference to the row counter inside iz: raising it here moves the row the next iz helper
    // places its controls on.
    int& satir = iz.satir;
    cbCariNo = iz.kutu("cbCariNo", QStringLiteral("CARINO"));
    EdtCariNo = iz.arama("EdtCariNo", [this](QLineEdit*) { EdtCariNoPropertiesButtonClick(); });
    ++satir;
    cbKartTip = iz.kutu("cbKartTip", QStringLiteral("KART TİP"));
    chbKartTip = iz.liste("chbKartTip");
    ++satir;
    cbIL = iz.kutu("cbIL", QStringLiteral("İL"));
    chbIL = iz.liste("chbIL");
    ++satir;
    cbMt = iz.kutu("cbMt", QStringLiteral("MÜŞTERİ TEMSİLCİ"));
    EdtMt = iz.arama("EdtMt", [this](QLineEdit*) { EdtMtPropertiesButtonClick(); });
    ++satir;
    cbUlke = iz.kutu("cbUlke", QStringLiteral("ÜLKE"));
    chbUlke = iz.liste("chbUlke");
    ++satir;
    iz.tarihSatiri(chbTarih, EdtTarih1, EdtTarih2, QStringLiteral("TARİH"));
    iz.kutulariBagla(this, [this] { cbCariNoClick(); });
    g->addWidget(new QLabel(QStringLiteral("SIRALAMALAR"), cxGroupBox2), satir, 0);
    cbSiralama = new QComboBox(cxGroupBox2);
    cbSiralama->setObjectName(QStringLiteral("cbSiralama"));
    // Editable, so filtre() may return an order text that is not in the list.
    cbSiralama->setEditable(true);
    cbSiralama->addItems(CariKartlarService::siralamalar());
    g->addWidget(cbSiralama, satir++, 1, 1, 2);

    auto* dugmeler = new QHBoxLayout;
    const auto dugme = [&](QPushButton*& b, const char* ad, const QString& metin) {
        b = new QPushButton(metin, cxGroupBox2);
        b->setObjectName(QString::fromLatin1(ad));
        dugmeler->addWidget(b);
    };
    dugme(BtnExcel, "BtnExcel", QStringLiteral("EXCEL"));
    dugme(BtnEtiket, "BtnEtiket", QStringLiteral("ETIKET"));
    dugme(BtnOnIzleme, "BtnOnIzleme", QStringLiteral("ÖNİZLEME"));
    g->addLayout(dugmeler, satir++, 0, 1, 3);

    // one handler tells the four outputs apart by their number
    int tag = 0;
    // The position in this list is the number BtnYazdirClick switches on: 0 print, 1 workbook, 2
    // labels, 3 quick view. tag is captured by value, so each button keeps its own number while
    // the counter moves on.
    for (QPushButton* b : {BtnYazdir, BtnExcel, BtnEtiket, BtnOnIzleme}) {
        connectGuarded(b, &QPushButton::clicked, this, [this, tag] { BtnYazdirClick(tag); });
        ++tag;
    }
    connectGuarded(BtnDuzenle, &QPushButton::clicked, this, [this] { BtnDuzenleClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });

    // Without a data module the three check lists stay empty and the form still opens.
    if (Dm) {
        CariKartlarService s(*Dm);
        for (const QString& t : s.kartTipleri())
            chbKartTip->addEntry(t, t);
        for (const QString& t : s.iller())
            chbIL->addEntry(t, t);
        for (const QString& t : s.ulkeler())
            chbUlke->addEntry(t, t);
    }
    // Brings the inputs into line with their boxes before the user has clicked anything.
    cbCariNoClick();
}

TFCariKartlar::~TFCariKartlar() = default;

// One handler serves the six boxes and sets the state of every input afresh, so it does not matter
// which box changed. Disabling an input keeps its content, which returns when the box is ticked
// again.
void TFCariKartlar::cbCariNoClick()
{
    EdtCariNo->setEnabled(cbCariNo->isChecked());
    chbKartTip->setEnabled(cbKartTip->isChecked());
    chbIL->setEnabled(cbIL->isChecked());
    EdtMt->setEnabled(cbMt->isChecked());
    chbUlke->setEnabled(cbUlke->isChecked());
    EdtTarih1->setEnabled(chbTarih->isChecked());
    EdtTarih2->setEnabled(chbTarih->isChecked());
}

void TFCariKartlar::EdtCariNoPropertiesButtonClick()
{
    // the lookup shows only the cards of the user's rights
    QString sql = QStringLiteral("select kartno, Unvan from v_carihesaplar");
    if (const QString yetki = Dm->CariYetkim.trimmed(); !yetki.isEmpty())
        sql += QStringLiteral(" where (") + yetki + u')';
    ListeleDevAlana(EdtCariNo, sql, QStringLiteral("kartno"), QStringLiteral("100,200"));
}

// The representative is picked by title, so EdtMt holds the unvan text and not a code.
void TFCariKartlar::EdtMtPropertiesButtonClick()
{
    ListeleDevAlana(EdtMt, QStringLiteral("select unvan from om_kr_musteritemsilci"), QStringLiteral("unvan"),
                    QStringLiteral("100"));
}

// Values are copied even when their box is not ticked; the ...Var flag beside each one tells
// whether it was chosen. Ticked list entries travel as one comma-joined text, and dates as the
// text typed.
CariKartlarFiltre TFCariKartlar::filtre() const
{
    CariKartlarFiltre f;
    f.cariNoVar = cbCariNo->isChecked();
    f.cariNo = EdtCariNo->text();
    f.kartTipVar = cbKartTip->isChecked();
    f.kartTip = isaretliler(chbKartTip);
    f.ilVar = cbIL->isChecked();
    f.il = isaretliler(chbIL);
    f.mtVar = cbMt->isChecked();
    f.mt = EdtMt->text();
    f.ulkeVar = cbUlke->isChecked();
    f.ulke = isaretliler(chbUlke);
    f.tarihVar = chbTarih->isChecked();
    f.tarih1 = EdtTarih1->text();
    f.tarih2 = EdtTarih2->text();
    f.siralama = cbSiralama->currentText();
    return f;
}

// On a refused filter AnaSorgu keeps its earlier content, so callers must stop on false and not go
// on to use the table.
bool TFCariKartlar::secimAc()
{
    const CariKartlarFiltre f = filtre();
    if (const QString h = CariKartlarService::hata(f); !h.isEmpty()) {
        Dialogs::showMessage(h);
        return false;
    }
    CariKartlarService(*Dm).secim(f, AnaSorgu);
    return true;
}

void TFCariKartlar::BtnYazdirClick(int tag)
{
    switch (tag) {
    case 0: yazdir(); break;
    case 1: excel(); break;
    case 2: etiket(); break;
    case 3: onIzleme(); break;
    default: break;
    }
}

void TFCariKartlar::yazdir()
{
    if (!secimAc())
        return;
    // The window lives until this function returns and its report is given the member AnaSorgu, so
    // the table must not be refilled while the preview is open.
    auto o = std::make_unique<TFOnizleme>(this);
    o->Tip = QStringLiteral("CariKartlar");
    sablonYukle(o->frxReport1, QStringLiteral("CariKartlar"));
    o->frxReport1.setDataset(QStringLiteral("frxDBDataset1"), AnaSorgu);
    onizleyici()(*o);
}

void TFCariKartlar::excel()
{
    if (!secimAc())
        return;
    IslemIlerleme ilerleme(QStringLiteral("Cari listesi yazılıyor..."), this);
    // The callback passes on the answer of the progress window, which is how a cancel reaches the
    // writer. The file is opened only when excelYaz reports true.
    const bool tamam = CariKartlarService::excelYaz(AnaSorgu, excelDosyasi(), [&](int k, int n) { return ilerleme(k, n); });
    ilerleme.kapat();
    // The rows are dropped after a cancelled or failed export as well; another output fills the
    // table again through secimAc.
    AnaSorgu.clear();
    if (tamam)
        TFOnizleme::dosyaAcici()(excelDosyasi());
}

void TFCariKartlar::etiket()
{
    const CariKartlarFiltre f = filtre();
    if (const QString h = CariKartlarService::hata(f); !h.isEmpty()) {
        Dialogs::showMessage(h);
        return;
    }
    // Declared before the preview window, so it is destroyed after it and the report does not
    // outlive its data.
    MemTable cari;
    CariKartlarService(*Dm).etiketler(f, cari);
    auto o = std::make_unique<TFOnizleme>(this);
    o->Tip = QStringLiteral("CariEtiket");
    sablonYukle(o->frxReport1, QStringLiteral("CariEtiket"));
    o->frxReport1.setDataset(QStringLiteral("cari"), cari);
    {
        // the labels are laid out page by page: a long run can be cancelled
        IslemIlerleme ilerleme(QStringLiteral("Etiketler hazırlanıyor..."), this);
        // Preparation counts as a single step, so a cancel is acted on after prepare() has
        // finished, by the call that follows. The inner block ends the progress window before the
        // preview appears.
        ilerleme(0, 1);
        o->frxReport1.prepare();
        if (!ilerleme(1, 1))
            return;
    }
    onizleyici()(*o);
}

void TFCariKartlar::onIzleme()
{
    if (!secimAc())
        return;
    // A local dialog, so the function in hizliGosterici has to show it and finish with it before
    // returning.
    TFCariKartlarOnizleme q(AnaSorgu, nullptr);
    hizliGosterici()(q);
}

void TFCariKartlar::BtnDuzenleClick()
{
    sablonDuzenle(QStringLiteral("CariKartlar"), this);
}

} // namespace talvo
