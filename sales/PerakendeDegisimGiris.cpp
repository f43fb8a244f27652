// The retail exchange's line entry: the line events of both sides, the barcode bars, the cell
// lookups, the pickers and their receivers, the document currency, the price list, the bulk
// price dialog and the total discount.
#include "core/Arabul.h"
#include "core/Dm.h"
#include "core/TalvoBarcode.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "pos/HizliSatisService.h"
#include "products/FiyatListesiSecim.h"
#include "products/TFG.h"
#include "sales/IndirimYap.h"
#include "sales/PerakendeDegisim.h"
#include "sales/PerakendeDegisimSatirlari.h"
#include "sales/SatisSatirService.h"
#include "sales/TusOlaylari.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Screens.h"

#include <QComboBox>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QVBoxLayout>

namespace talvo {

namespace {

// QLatin1String turns each byte into one character, so this suits the plain ASCII field names,
// keys and widths used here. Texts with Turkish letters go through QStringLiteral instead.
QString F(const char* s)
{
    return QLatin1String(s);
}

// The blank row at the end of a side that a bar or a picker fills first; -1 when none.
int bosSonSatir(const MemTable& t)
{
    // Looks at the last row alone: a blank row further up is not reused. An empty table gives r =
    // -1 and so returns -1.
    const int r = t.rowCount() - 1;
    return r >= 0 && perakendeDegisim::bosSatir(t, r) ? r : -1;
}

} // namespace

// One side as the pickers' receiver ("PD" the given side, "PDI" the taken-back side).
class TFPerakendeDegisim::Taraf : public StokSatirAlicisi {
public:
    // Keeps a reference to the form, not a copy, so a receiver is usable as long as its form
    // lives. The side number picks the table and the line counter in the methods below.
    Taraf(TFPerakendeDegisim& f, int taraf) : m_f(f), m_taraf(taraf) {}
    MemTable* satirTablosu() override { return &m_f.taraf(m_taraf); }
    bool& autoEdit() override { return m_f.AutoEdit; }
    // Has to succeed before alanYaz or satirKaydet, because both work on m_row, which starts at
    // -1. Outside add or edit mode it returns false and leaves m_row as it was.
    bool satirBaslat() override
    {
        if (!m_f.duzenleniyor())
            return false;
        m_row = bosSonSatir(m_f.taraf(m_taraf));
        if (m_row < 0)
            m_row = m_f.yeniSatir(m_taraf);
        return true;
    }
    // The write raises valueChanged like a typed one. AutoEdit, handed out by reference above,
    // decides what satirDegisti then does: when on, just a Unvan write brings a price; when off, a
    // barcode or model write fills the line.
    void alanYaz(const QString& alan, const QVariant& deger) override
    {
        m_f.taraf(m_taraf).setValue(m_row, alan, deger);
    }
    bool satirKaydet() override { return m_f.satirKaydet(m_taraf, m_row); }
    int sonSiraNo() const override { return m_taraf == 0 ? m_f.SonSiraNo : m_f.DegisimSonSiraNo; }
    void setSonSiraNo(int n) override { (m_taraf == 0 ? m_f.SonSiraNo : m_f.DegisimSonSiraNo) = n; }
    // Answers the two price names through the form's Fiyat; other names get an invalid QVariant.
    QVariant cagiranDegeri(const QString& ad, const QString& stokKod) override
    {
        if (ad == QLatin1String("Pesin") || ad == QLatin1String("Taksit"))
            return m_f.Fiyat(ad, stokKod);
        return {};
    }

private:
    TFPerakendeDegisim& m_f;
    int m_taraf;
    int m_row = -1;
};

// Takes 0 or 1. The pointer is null until satirOlaylari has run and stays owned by the form, so
// callers must not delete it.
StokSatirAlicisi* TFPerakendeDegisim::alici(int t)
{
    return m_taraf[t].get();
}

// Uses both tables, the grids, the bars and the buttons without null checks, so they must exist
// before this runs. Run it once: a second call would connect the handlers again and one change
// would be handled twice.
void TFPerakendeDegisim::satirOlaylari()
{
    for (int t = 0; t < 2; ++t) {
        m_taraf[t] = std::make_shared<Taraf>(*this, t);
        connect(&taraf(t), &MemTable::valueChanged, this,
                [this, t](int row, int field) { guarded([&] { satirDegisti(t, row, field); }); });
        GridView* g = t == 0 ? dbgTV : dbgTVDegisim;
        // Proposes the next line number without raising the counter; satirKaydet raises it when
        // the line is accepted. With SonSiraNo at 3 the new line gets 4, and with DegisimSonSiraNo
        // at its initial 20 the first taken-back line gets 21.
        g->setNewRowDefaults([this, t] {
            return QVariantMap{{F("SiraNo"), (t == 0 ? SonSiraNo : DegisimSonSiraNo) + 1},
                               {F("ParaBirimi"), chb_ParaBirimi->currentText()}};
        });
        g->setRowPoster([this, t](int row) { return satirKaydet(t, row); });
    }
    const std::pair<QLineEdit*, QLineEdit*> cubuklar[] = {{EdtBarkodNo, EdtMiktar}, {EdtDegisimBarkodNo, EdtDegisimMiktar}};
    for (int t = 0; t < 2; ++t) {
        // Both signals end in barkodCikis. When a long code moves the focus to the quantity box,
        // leaving the barcode box can emit editingFinished too; that second run just writes the
        // quantity 1 again.
        connectGuarded(cubuklar[t].first, &QLineEdit::textChanged, this, [this, t] { barkodDegisti(t); });
        connectGuarded(cubuklar[t].first, &QLineEdit::editingFinished, this, [this, t] { barkodCikis(t); });
        cubuklar[t].second->installEventFilter(new EnterFiltresi(this, [this, t] { miktarEnter(t); }));
    }
    // "Ürün Ekle" and its two sources
    pmUrunEkle = new QMenu(this);
    pmUrunEkle->setObjectName(QStringLiteral("pmUrunEkle"));
    pmDegisimUrunEkle = new QMenu(this);
    pmDegisimUrunEkle->setObjectName(QStringLiteral("pmDegisimUrunEkle"));
    QMenu* const menuler[] = {pmUrunEkle, pmDegisimUrunEkle};
    for (int t = 0; t < 2; ++t) {
        QAction* kart = menuler[t]->addAction(QStringLiteral("Stok Kartından"));
        QAction* depo = menuler[t]->addAction(QStringLiteral("Depo Mevcudundan"));
        connectGuarded(kart, &QAction::triggered, this, [this, t] { UrunEkleClick(t, 0); });
        connectGuarded(depo, &QAction::triggered, this, [this, t] { UrunEkleClick(t, 1); });
    }
    // A right click offers both sources, while a left click follows the user's preference in
    // cxButton1Click. The taken-back side's button has no preference and opens its menu on a plain
    // click.
    cxButton1->setContextMenuPolicy(Qt::CustomContextMenu);
    connectGuarded(cxButton1, &QWidget::customContextMenuRequested, this,
                   [this](const QPoint& p) { pmUrunEkle->popup(cxButton1->mapToGlobal(p)); });
    connectGuarded(cxButton1, &QPushButton::clicked, this, [this] { cxButton1Click(); });
    connectGuarded(BtnDegisimUrunEkle, &QPushButton::clicked, this, [this] {
        if (duzenleniyor())
            pmDegisimUrunEkle->popup(QCursor::pos());
    });
    // the cell lookups of both grids
    for (int t = 0; t < 2; ++t) {
        GridView* g = t == 0 ? dbgTV : dbgTVDegisim;
        auto* h = new QHBoxLayout;
        for (const char* alan : {"ModelKod", "BarkodNo", "StokKod"}) {
            auto* b = new QToolButton(g->parentWidget());
            b->setObjectName(g->objectName() + QLatin1String(alan) + QStringLiteral("Button"));
            b->setText(QLatin1String(alan) + QStringLiteral("..."));
            h->addWidget(b);
            connectGuarded(b, &QToolButton::clicked, this, [this, t, a = QString::fromLatin1(alan)] { hucreAra(t, a); });
        }
        h->addStretch(1);
        // Inserting at the grid's own index puts the button row directly above the grid.
        if (auto* l = qobject_cast<QVBoxLayout*>(g->parentWidget()->layout()))
            l->insertLayout(l->indexOf(g), h);
    }
    connectGuarded(cxButton2, &QToolButton::clicked, this, [this] { cxButton2Click(); });
    connectGuarded(cxButton4, &QToolButton::clicked, this, [this] { cxButton4Click(); });
    connectGuarded(cxButton3, &QToolButton::clicked, this, [this] { BtnIndirimYapClick(); });
}

double TFPerakendeDegisim::Fiyat(const QString& pTip, const QString& pStokKod)
{
    return HizliSatisService(*Dm).Fiyat(pTip, pStokKod);
}

// ---- line events --------------------------------------------------------------------------

int TFPerakendeDegisim::yeniSatir(int t)
{
    // The counter is not raised here. The zero writes raise valueChanged as well, so with AutoEdit
    // off, Miktar and BCode already run the line calculation.
    MemTable& m = taraf(t);
    const int row = m.appendRow();
    for (const char* f : {"Miktar", "ListeFiyat", "Iskonto", "IskTutar", "BCode", "Tutar", "BCode2", "Tutar2"})
        m.setValue(row, F(f), 0.0);
    // While code fills lines with AutoEdit on, the number and the currency stay unset, and whoever
    // turned the flag on has to write them.
    if (!AutoEdit) {
        m.setValue(row, F("SiraNo"), (t == 0 ? SonSiraNo : DegisimSonSiraNo) + 1);
        m.setValue(row, F("ParaBirimi"), chb_ParaBirimi->currentText());
    }
    return row;
}

// The last step of a line, shared by the grid, the bars and the pickers. A stock code counts as
// valid when a name is found for it; otherwise the message appears, false is returned, and neither
// the counter nor OncekiBarkod changes.
bool TFPerakendeDegisim::satirKaydet(int t, int row)
{
    MemTable& m = taraf(t);
    if (Dm->GetStokKodUnvanList(m.value(row, F("StokKod")).toString().trimmed()).isEmpty()) {
        Dialogs::showMessage(QStringLiteral("StokKod Girişi Zorunludur!"));
        return false;
    }
    int& son = t == 0 ? SonSiraNo : DegisimSonSiraNo;
    son = std::max(son, m.value(row, F("SiraNo")).toInt());
    // Remembers the accepted barcode, which barkodCoz puts back when a later entry in the cell is
    // not recognised.
    m.setValue(row, F("OncekiBarkod"), m.value(row, F("BarkodNo")));
    return true;
}

// Receives typed and coded changes alike, and AutoEdit tells them apart. Unvan reacts when the
// flag is on, the other fields when it is off. KayitTayim shuts off the Unvan reaction too.
void TFPerakendeDegisim::satirDegisti(int t, int row, int field)
{
    MemTable& m = taraf(t);
    const QString ad = m.field(field).name;
    // a name filled by code (a scan, a picker) brings the stock card's list price
    if (ad == QLatin1String("Unvan")) {
        if (AutoEdit && !KayitTayim)
            stokKartFiyati(t, row);
        return;
    }
    // The handlers below write to the same row and so come back here. Without this stop, the
    // BarkodNo write in satirFiyatla would start resolving the barcode again from inside its own
    // resolve.
    if (AutoEdit)
        return;
    if (ad == QLatin1String("BarkodNo")) {
        barkodCoz(t, row);
    } else if (ad == QLatin1String("ModelKod")) {
        modeldenDoldur(t, row);
    } else if (ad == QLatin1String("Miktar") || ad == QLatin1String("BCode")) {
        // The rollback restores the flag's earlier value on leaving the scope, also after an
        // exception, so nested uses do not switch it off too soon.
        const QScopedValueRollback sessiz(AutoEdit, true);
        perakendeDegisim::satirHesapla(m, row);
    } else if (ad == QLatin1String("BCode2")) {
        const QScopedValueRollback sessiz(AutoEdit, true);
        // The second price has its own amount: BCode2 40 with Miktar 3 gives Tutar2 120.
        m.setValue(row, F("Tutar2"), m.value(row, F("BCode2")).toDouble() * m.value(row, F("Miktar")).toDouble());
    }
}

// Applies when the user's PerakendeFiyat setting is 0; otherwise the row is left alone. The
// instalment box is passed on to the price lookup, and the discount fields are reset to zero.
void TFPerakendeDegisim::stokKartFiyati(int t, int row)
{
    if (KayitTayim || userPrefs().PerakendeFiyat != 0)
        return;
    MemTable& m = taraf(t);
    const DegisimFiyati f = m_servis.fiyatlar(m.value(row, F("StokKod")).toString(), ChbTaksitliSatis->isChecked());
    m.setValue(row, F("ListeFiyat"), f.liste);
    m.setValue(row, F("IskTutar"), 0.0);
    m.setValue(row, F("Iskonto"), 0.0);
    m.setValue(row, F("BCode"), f.liste);
    // Uses the quantity already in the row, so Miktar must be written before the name that
    // triggers this method. A list price of 50 with Miktar 1 gives 50.
    m.setValue(row, F("Tutar"), f.liste * m.value(row, F("Miktar")).toDouble());
}

// Fills a whole line from a known stock card for the cells and the bars. The order matters: the
// Unvan write runs stokKartFiyati, which reads StokKod and Miktar from the row, so both come
// first. AutoEdit must be on, both to let that step run and to keep the BarkodNo and ModelKod
// writes from starting further lookups.
void TFPerakendeDegisim::satirFiyatla(int t, int row, const QString& stokKod, const QString& modelKod,
                                      const QString& barkod)
{
    MemTable& m = taraf(t);
    const QScopedValueRollback sessiz(AutoEdit, true);
    m.setValue(row, F("StokKod"), stokKod);
    m.setValue(row, F("Miktar"), 1.0);
    m.setValue(row, F("Unvan"), Dm->GetStokKodUnvanList(stokKod));   // the list price follows
    m.setValue(row, F("ModelKod"), modelKod);
    m.setValue(row, F("BarkodNo"), barkod);
    m.setValue(row, F("OncekiBarkod"), barkod);
    m.setValue(row, F("ParaBirimi"), chb_ParaBirimi->currentText());
    // Replaces the BCode that stokKartFiyati may just have set, while its ListeFiyat stays. The
    // closing satirHesapla therefore has to come after this write.
    m.setValue(row, F("BCode"), Fiyat(QStringLiteral("Pesin"), stokKod));
    m.setValue(row, F("BCode2"), Fiyat(QStringLiteral("Taksit"), stokKod));
    perakendeDegisim::satirHesapla(m, row);
}

// An empty stokkod after ReadBarcode means the code was not recognised. A recognised one goes into
// the row trimmed, with quantity 1 and fresh prices.
void TFPerakendeDegisim::barkodCoz(int t, int row)
{
    MemTable& m = taraf(t);
    const QString kod = m.value(row, F("BarkodNo")).toString().trimmed();
    TTalvoBarcode b(Dm);
    b.barkodno = kod;
    b.ReadBarcode();
    if (b.stokkod.isEmpty()) {
        // the cell keeps its previous value
        {
            // With AutoEdit off, putting the old barcode back would resolve it again. The inner
            // block ends before the message, so the flag has its former value by then.
            const QScopedValueRollback sessiz(AutoEdit, true);
            m.setValue(row, F("BarkodNo"), m.value(row, F("OncekiBarkod")));
        }
        Dialogs::showMessage(QStringLiteral("Girilen Kod Geçerli Değil!"));
        return;
    }
    satirFiyatla(t, row, b.stokkod, b.modelkod, kod);
}

void TFPerakendeDegisim::modeldenDoldur(int t, int row)
{
    MemTable& m = taraf(t);
    const QString model = m.value(row, F("ModelKod")).toString().trimmed();
    const QStringList ilk = SatisSatirService(*Dm).modelinIlkKarti(model);
    // The list holds the barcode at 0 and the stock code at 1. QStringList::value gives an empty
    // string past the end, so a model without a card writes empty codes instead of reading out of
    // range.
    satirFiyatla(t, row, ilk.value(1), model, ilk.value(0));
}

// ---- the barcode bars ---------------------------------------------------------------------

void TFPerakendeDegisim::barkodDegisti(int t)
{
    const QString s = (t == 0 ? EdtBarkodNo : EdtDegisimBarkodNo)->text();
    // a scanner's code: 12 characters unless it is an EAN-13 of "869", or longer
    if ((s.size() == 12 && !s.startsWith(QLatin1String("869"))) || s.size() > 12)
        barkodCikis(t);
}

// Does not look the code up; it proposes quantity 1 and moves on. The code is checked in
// miktarEnter, once the quantity is confirmed.
void TFPerakendeDegisim::barkodCikis(int t)
{
    QLineEdit* barkod = t == 0 ? EdtBarkodNo : EdtDegisimBarkodNo;
    QLineEdit* miktar = t == 0 ? EdtMiktar : EdtDegisimMiktar;
    if (!duzenleniyor() || barkod->text().trimmed().isEmpty())
        return;
    miktar->setText(QStringLiteral("1"));
    miktar->setFocus();
}

// Turns the bar's code and quantity into a line. An unknown code clears both boxes and returns to
// the barcode for the next scan; the AutoEdit test keeps this from running while code is filling
// lines.
void TFPerakendeDegisim::miktarEnter(int t)
{
    QLineEdit* barkod = t == 0 ? EdtBarkodNo : EdtDegisimBarkodNo;
    QLineEdit* miktar = t == 0 ? EdtMiktar : EdtDegisimMiktar;
    if (AutoEdit || !duzenleniyor() || miktar->text().trimmed().isEmpty())
        return;
    TTalvoBarcode b(Dm);
    b.barkodno = barkod->text();
    b.ReadBarcode();
    if (b.stokkod.isEmpty()) {
        Dialogs::showMessage(QStringLiteral("Girilen değer geçerli değil."));
        barkod->clear();
        miktar->clear();
        barkod->setFocus();
        return;
    }
    // from here on a failure ends the step quietly
    double adet = 0;
    // Parsed before a row is taken, so a quantity that is not a number adds no blank line, and
    // both boxes keep their text.
    if (!fmt::tryStrToFloat(miktar->text().trimmed(), &adet))
        return;
    MemTable& m = taraf(t);
    int row = bosSonSatir(m);
    if (row < 0)
        row = yeniSatir(t);
    int& son = t == 0 ? SonSiraNo : DegisimSonSiraNo;
    satirFiyatla(t, row, b.stokkod, b.modelkod, barkod->text());
    {
        const QScopedValueRollback sessiz(AutoEdit, true);
        // Raises the counter itself. A row fresh from yeniSatir already carries this number
        // (counter 3, row 4, ++son 4), while a reused blank row gets it here.
        m.setValue(row, F("SiraNo"), ++son);
        // satirFiyatla has priced the line for quantity 1, so the real quantity is written
        // afterwards and the amounts are worked out again.
        m.setValue(row, F("Miktar"), adet);
        perakendeDegisim::satirHesapla(m, row);
    }
    satirKaydet(t, row);
    // Clearing the box fires textChanged with an empty text, which is too short for barkodDegisti
    // to act on.
    barkod->clear();
    miktar->clear();
    barkod->setFocus();
}

// ---- lookups and pickers ------------------------------------------------------------------

void TFPerakendeDegisim::hucreAra(int t, const QString& alan)
{
    if (!duzenleniyor())
        return;
    GridView* g = t == 0 ? dbgTV : dbgTVDegisim;
    MemTable& m = taraf(t);
    int row = g->currentRow();
    const QString kosul = SatisSatirService(*Dm).satilabilirKosul();
    QString sql, sonuc, genislik;
    if (alan == QLatin1String("BarkodNo")) {
        sql = QStringLiteral("Select Barkod,StokKod,Unvan from SSS_KR_STOKKART Where 1=1 and (%1)").arg(kosul);
        sonuc = F("Barkod");
        genislik = F("20,50,100");
    } else if (alan == QLatin1String("StokKod")) {
        sql = QStringLiteral("Select StokKod,Unvan,Barkod from SSS_KR_STOKKART Where 1=1 and (%1)").arg(kosul);
        // The stock code lookup returns the barcode as well, because the row is filled through its
        // BarkodNo field.
        sonuc = F("Barkod");
        genislik = F("50,100,20");
    } else {
        sql = QStringLiteral("Select ModelKod,Unvan from SSS_KR_MODELKART Where 1=1 and (%1)").arg(kosul);
        sonuc = F("ModelKod");
        genislik = F("50,100");
    }
    const QString anahtar = objectName() + QLatin1Char('.') + g->objectName() + alan;
    if (!arabulKayitli(*Dm, anahtar, sql, sonuc, genislik, row >= 0 ? m.value(row, alan).toString() : QString()))
        return;
    QString barkod = Dm->gvListeleReturn1;
    // A model is not a barcode, so its first card's barcode stands in and the three lookups end in
    // the same write below.
    if (alan == QLatin1String("ModelKod"))
        barkod = SatisSatirService(*Dm).modelinIlkKarti(barkod).value(0);
    // The row is added after a choice was made, so a cancelled lookup leaves no blank line behind.
    if (row < 0)
        row = yeniSatir(t);
    // Written without turning AutoEdit on: this change has to reach satirDegisti, where barkodCoz
    // fills and prices the line.
    m.setValue(row, F("BarkodNo"), barkod);
    g->setCurrentRow(row);
}

void TFPerakendeDegisim::cxButton1Click()
{
    if (!duzenleniyor())
        return;
    // 0 or less opens the stock card picker and 1 the depot picker. A higher value opens nothing,
    // which leaves the right-click menu.
    const int secim = userPrefs().PRUrunEkle;
    if (secim <= 0)
        UrunEkleClick(0, 0);
    else if (secim == 1)
        UrunEkleClick(0, 1);
}

void TFPerakendeDegisim::UrunEkleClick(int t, int kaynak)
{
    if (!duzenleniyor())
        return;
    const QString depo = EdtDepoNo->text().trimmed();
    if (depo.isEmpty()) {
        Dialogs::showMessage(QStringLiteral("DepoKod Seçiniz!"));
        EdtDepoNo->setFocus();
        return;
    }
    dbgTV->postRow();
    // Sorting by number settles which row comes last, and that is the row bosSonSatir examines
    // when the picker starts a line.
    mtSatis->sort(F("SiraNo"));
    QWidget* w = Screens::create(kaynak == 0 ? F("TFrmStokKartSecim_FromKart") : F("TFrmStokKartSecim"), this);
    if (!w) {
        Dialogs::showMessage(QStringLiteral("Stok Kart Seçim ekranı bu sürümde yok."));
        return;
    }
    // Deletes the picker on each way out, exceptions included. Its parent is this form, so without
    // the guard it would stay in memory until the form closes.
    const auto sil = qScopeGuard([w] { delete w; });
    w->setProperty("iade", QStringLiteral("0"));
    w->setProperty("pDepokod", depo);
    w->setProperty("gDepoKod", depo);
    // Names the side whose receiver the picked lines go to; the values match those of alici.
    w->setProperty("gHT", t == 0 ? QStringLiteral("PD") : QStringLiteral("PDI"));
    if (auto* d = qobject_cast<QDialog*>(w))
        modalGoster(d);
}

// ---- document currency, price list, bulk price, total discount ------------------------------

void TFPerakendeDegisim::chb_ParaBirimiCloseUp()
{
    if (!duzenleniyor())
        return;
    const QString pb = chb_ParaBirimi->currentText();
    bool satirVar = false;
    for (int r = 0; r < mtSatis->rowCount(); ++r)
        satirVar = satirVar || !perakendeDegisim::bosSatir(*mtSatis, r);
    const QScopedValueRollback sessiz(AutoEdit, true);
    // With filled lines and a currency chosen, the whole given side is handed over. Otherwise just
    // the current row takes the currency, if there is one.
    if (satirVar && !pb.isEmpty()) {
        perakendeDegisim::paraBirimiDegisti(*mtSatis, pb);
        return;
    }
    const int row = dbgTV->currentRow();
    if (row >= 0)
        mtSatis->setValue(row, F("ParaBirimi"), pb);
}

void TFPerakendeDegisim::cxButton2Click()
{
    if (!duzenleniyor())
        return;
    dbgTV->postRow();
    TFrmFiyatListesiSecim secim(Dm->DbBaglanti, this);
    secim.fiyatlisteno = Dm->FiyatListesiYetkim;
    secim.slcFiyatListe = QStringLiteral(
        " Select d.tl1,d.tl2,d.usd,d.eur From sss_pr_detfiyatliste d,sss_pr_basfiyatliste b  Where "
        "b.listeno=d.listeno and b.ListeNo=:ListeNo and d.Kod=:StokKod ");
    modalGoster(&secim);
    // A list number of 0 means no list was chosen, and the lines keep their prices.
    if (secim.ListeNo == 0)
        return;
    const std::array<double, 4> oranlar{secim.ed_IskontoOran->value(), secim.ed_IskontoOran2->value(),
                                        secim.ed_IskontoOran3->value(), secim.ed_IskontoOran4->value()};
    fiyatListesiUygula(secim.ListeNo, oranlar);
}

void TFPerakendeDegisim::fiyatListesiUygula(int listeNo, const std::array<double, 4>& oranlar)
{
    const QScopedValueRollback sessiz(AutoEdit, true);
    // AutoEdit alone would still let a Unvan change fetch the stock card's price over the list
    // price; KayitTayim closes that path as well.
    const QScopedValueRollback okuma(KayitTayim, true);
    const QString pb = chb_ParaBirimi->currentText();
    for (int r = 0; r < mtSatis->rowCount(); ++r) {
        if (perakendeDegisim::bosSatir(*mtSatis, r))
            continue;
        const auto satir = m_servis.fiyatListesiSatiri(listeNo, mtSatis->value(r, F("StokKod")).toString().trimmed());
        // A stock code without a row in the list counts as four zero prices, not as a skipped
        // line. A line keeps its price when listeFiyati returns no value for the currency.
        const std::array<double, 4> p = satir.value_or(std::array<double, 4>{});
        const std::optional<double> liste = perakendeDegisim::listeFiyati(pb, p[0], p[1], p[2], p[3]);
        if (liste)
            perakendeDegisim::fiyatListesiUygula(*mtSatis, r, *liste, oranlar);
    }
}

void TFPerakendeDegisim::cxButton4Click()
{
    if (!duzenleniyor())
        return;
    // Posts the line being typed first, so the bulk price dialog finds it in the table. The dialog
    // then works through the DocumentLines methods, whose lines() is the given side.
    dbgTV->postRow();
    TFGAc(*this, QStringLiteral("PD"), this);
}

void TFPerakendeDegisim::postPendingLine()
{
    dbgTV->postRow();
}

void TFPerakendeDegisim::linePosted(int row)
{
    // Side 0, because lines() hands out mtSatis.
    satirKaydet(0, row);
}

QString TFPerakendeDegisim::cariNo() const
{
    return ed_musterii->text().trimmed();
}

QString TFPerakendeDegisim::paraBirimi() const
{
    return chb_ParaBirimi->currentText();
}

void TFPerakendeDegisim::BtnIndirimYapClick()
{
    if (!duzenleniyor())
        return;
    // The line still being typed must be in the table before the totals are taken, or the discount
    // would be worked out without it.
    dbgTV->postRow();
    const perakendeDegisim::IndirimToplami s = perakendeDegisim::indirimToplami(*mtSatis);
    if (!s.hata.isEmpty()) {
        Dialogs::showMessage(s.hata);
        return;
    }
    TFIndirimYap d(this);
    d.pb = s.pb;
    d.Tip = QStringLiteral("PR");
    d.setToplam(s.tutar);
    // "ÇIKIŞ" cancels whatever was typed; only "TAMAM" hands the discount over
    if (modalGoster(&d) != QDialog::Accepted)
        return;
    // Set after the dialog has closed, so the flag is not on while it is open. It keeps the
    // discount's writes from setting off the line events. The quantity total passed on is the one
    // taken before the dialog.
    const QScopedValueRollback sessiz(AutoEdit, true);
    perakendeDegisim::indirimUygula(*mtSatis, d.indirim(), s.miktar);
}

} // namespace talvo
