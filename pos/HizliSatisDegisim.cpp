/*
 * Fills an in-memory table with a sale's exchange lines, lets the user scan, edit or delete lines
 * in a grid, and writes the table back to the sale on confirmation. A typed barcode and one picked
 * through depodanBarkodSec both end in EdtBarkodExit, which shows the product, reads its two
 * prices and appends a line through satirEkle. Cell edits come back through the table's
 * valueChanged signal to alanDegisti, which recomputes totals; AutoEdit mutes that handler while
 * the code itself writes. SonSiraNo holds the highest line number seen, so new lines continue the
 * numbering. The sale's lines stay untouched until BtnTamamClick.
 */
#include "pos/HizliSatisDegisim.h"

#include "core/Dm.h"
#include "core/BarkodOkuma.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "pos/HizliSatisArayuz.h"
#include "pos/HizliSatisFisi.h"
#include "pos/HizliSatisService.h"
#include "pos/UrunSatirlari.h"
#include "shell/BaseForm.h"
#include "shell/MenuServicePrefs.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace talvo {

TFHizliSatisDegisim::TFHizliSatisDegisim(HizliSatisArayuz* hedef, QWidget* parent)
    : HizliSatisPenceresi(hedef, Hazirlik::IlkGosterimde, parent)
{
    setObjectName(QStringLiteral("FHizliSatisDegisim"));
    setWindowTitle(QStringLiteral("Değişim"));
    const QMetaType ondalik(QMetaType::Double);
    mtSatis.addField(QStringLiteral("SiraNo"), QMetaType(QMetaType::Int));
    for (const char* f : {"BarkodNo", "StokKod", "Unvan", "ModelKod", "ParaBirimi"})
        mtSatis.addField(QLatin1String(f));
    mtSatis.addField(QStringLiteral("Miktar"), ondalik, QStringLiteral("###,##0"));
    for (const char* f : {"BCode", "BCode2", "Tutar", "Tutar2"})
        mtSatis.addField(QLatin1String(f), ondalik, QStringLiteral("###,##0.00"));
    mtSatis.addField(QStringLiteral("Resim"));

    auto* kok = new QVBoxLayout(this);
    kok->addLayout(UrunBasligi::kur(this, false));

    dbgTV = new GridView(this, QStringLiteral("dbgTV"));
    dbgTV->setTable(&mtSatis);
    satirSutunlariniKur(dbgTV);
    dbgTV->setEditable(true);
    dbgTV->setDeleteAllowed(true);
    dbgTV->setRowPoster([this](int row) { return satirPost(row); });
    connect(&mtSatis, &MemTable::valueChanged, this, [this](int row, int field) { alanDegisti(row, field); });
    kok->addWidget(dbgTV, 1);
    auto* alt = new QHBoxLayout;
    BtnTamam = new QPushButton(QStringLiteral("TAMAM"), this);
    BtnTamam->setObjectName(QStringLiteral("BtnTamam"));
    BtnCikis = new QPushButton(QStringLiteral("ÇIKIŞ"), this);
    BtnCikis->setObjectName(QStringLiteral("BtnCikis"));
    for (QPushButton* b : {BtnTamam, BtnCikis}) {
        // In a QDialog, Enter can press an auto-default button. With that off, the Enter that ends
        // a barcode in EdtBarkod does not also press TAMAM or ÇIKIŞ.
        b->setAutoDefault(false);
        alt->addWidget(b);
    }
    kok->addLayout(alt);
    connectGuarded(EdtBarkod, &QLineEdit::returnPressed, this, [this] {
        // EdtBarkodExit prefers BarkodNo to the field's text, so the typed code is handed over
        // here and replaces any earlier value.
        BarkodNo = EdtBarkod->text().trimmed();
        EdtBarkodExit();
    });
    connectGuarded(BtnSorgula, &QPushButton::clicked, this, [this] { BtnSorgulaClick(); });
    connectGuarded(BtnTamam, &QPushButton::clicked, this, [this] { BtnTamamClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { reject(); });

    // the sale's current exchange lines
    if (m_hedef) {
        DepoKod = m_hedef->fis().DepoKod;
        // The valueChanged handler is connected by now, so the load runs with AutoEdit raised. The
        // scope guard lowers it again even if satirEkle throws.
        AutoEdit = true;
        const auto bitir = qScopeGuard([this] { AutoEdit = false; });
        for (const DegisimSatiri& d : m_hedef->fis().degisim)
            satirEkle(d.stokKod, d.modelKod, d.barkodNo, d.bcode, d.bcode2, d.miktar, d.siraNo);
    }
    if (Dm)
        Dm->LoadGrid(QString(), QStringLiteral("HizliSatisDegisim"), this, dbgTV);
}

TFHizliSatisDegisim::~TFHizliSatisDegisim() = default;

// Appends one line and returns its row index. Callers raise AutoEdit first, which keeps
// alanDegisti out, so both totals are computed here: 2 pieces at 150 cash and 180 installment give
// Tutar 300 and Tutar2 360.
int TFHizliSatisDegisim::satirEkle(const QString& stokKod, const QString& modelKod, const QString& barkod, double bcode,
                                   double bcode2, double miktar, int siraNo)
{
    HizliSatisService servis(*Dm);
    const int r = mtSatis.appendRow(QVariantMap{{QStringLiteral("SiraNo"), siraNo},
                                                {QStringLiteral("BarkodNo"), barkod},
                                                {QStringLiteral("StokKod"), stokKod},
                                                {QStringLiteral("Unvan"), Dm->GetStokKodUnvanList(stokKod)},
                                                {QStringLiteral("ModelKod"), modelKod},
                                                {QStringLiteral("ParaBirimi"), QStringLiteral("TL")},
                                                {QStringLiteral("Miktar"), miktar},
                                                {QStringLiteral("BCode"), bcode},
                                                {QStringLiteral("BCode2"), bcode2},
                                                {QStringLiteral("Tutar"), bcode * miktar},
                                                {QStringLiteral("Tutar2"), bcode2 * miktar},
                                                {QStringLiteral("Resim"), servis.modelResmi(modelKod)}});
    // The maximum is kept because lines need not arrive in ascending order: after 3 and then 1 the
    // counter stays at 3.
    SonSiraNo = std::max(SonSiraNo, siraNo);
    return r;
}

// Recomputes only the totals that depend on the edited field: Miktar affects both, BCode only
// Tutar, BCode2 only Tutar2. Changing Miktar from 2 to 3 with prices 100 and 120 gives 300 and
// 360.
void TFHizliSatisDegisim::alanDegisti(int row, int field)
{
    if (AutoEdit)
        return;
    const QString alan = mtSatis.field(field).name;
    if (alan != QLatin1String("Miktar") && alan != QLatin1String("BCode") && alan != QLatin1String("BCode2"))
        return;
    // Writing a total can raise valueChanged again; the flag ends that nested call at its first
    // line.
    AutoEdit = true;
    const auto bitir = qScopeGuard([this] { AutoEdit = false; });
    const double m = mtSatis.value(row, QStringLiteral("Miktar")).toDouble();
    if (alan != QLatin1String("BCode2"))
        mtSatis.setValue(row, QStringLiteral("Tutar"), m * mtSatis.value(row, QStringLiteral("BCode")).toDouble());
    if (alan != QLatin1String("BCode"))
        mtSatis.setValue(row, QStringLiteral("Tutar2"), m * mtSatis.value(row, QStringLiteral("BCode2")).toDouble());
}

// Decides whether an edited row may stand. The stock code must have a title in GetStokKodUnvanList
// and the quantity must not be negative, though zero passes this check.
bool TFHizliSatisDegisim::satirPost(int row)
{
    const QString stok = mtSatis.value(row, QStringLiteral("StokKod")).toString();
    if (stok.isEmpty() || Dm->GetStokKodUnvanList(stok).isEmpty()) {
        Dialogs::showMessage(QStringLiteral("StokKod Girişi Zorunludur!"));
        return false;
    }
    if (mtSatis.value(row, QStringLiteral("Miktar")).toDouble() < 0) {
        Dialogs::showMessage(QStringLiteral("Miktar sıfırdan küçük olamaz."));
        return false;
    }
    SonSiraNo = std::max(SonSiraNo, mtSatis.value(row, QStringLiteral("SiraNo")).toInt());
    return true;
}

// Turns one barcode into one new line. The field and BarkodNo are both emptied before the lookup,
// so a code is not used a second time by the next call. Scanning the same barcode again appends
// another line; quantities are not merged.
void TFHizliSatisDegisim::EdtBarkodExit()
{
    const QString barkod = BarkodNo.isEmpty() ? EdtBarkod->text().trimmed() : BarkodNo;
    EdtBarkod->clear();
    BarkodNo.clear();
    if (barkod.isEmpty())
        return;
    // The left join keeps a stock card whose model card is missing; its title label is then blank.
    SqlQuery q = Dm->DbBaglanti.query(QStringLiteral(
        "select s.modelkod, m.unvan, s.nitelikveri1, s.nitelikveri2, m.resim from sss_kr_stokkart s "
        "left join sss_kr_modelkart m on m.modelkod = s.modelkod where s.barkod = :b"));
    q.bind(QStringLiteral("b"), barkod).exec();
    if (!q.next())
        return;   // no card of that barcode: nothing, no message
    LblBarkod->setText(barkod);
    LblModel->setText(q.value(0).toString());
    LblUnvan->setText(q.value(1).toString());
    LblRenk->setText(q.value(2).toString());
    LblBeden->setText(q.value(3).toString());
    HizliSatisService servis(*Dm);
    QPixmap p(servis.modelResmi(q.value(0).toString()));
    imgResim->setPixmap(p);
    // The header above comes from the stock card, while the codes for the line come from
    // barkoduOku. If that yields no stock code, the product stays on display but no line is added.
    const TTalvoBarcode okuyucu = barkoduOku(Dm, barkod);
    if (okuyucu.stokkod.isEmpty()) {
        Dialogs::showMessage(QStringLiteral("Girilen değer geçerli değil."));
        EdtBarkod->setFocus();
        return;
    }
    AutoEdit = true;
    const auto bitir = qScopeGuard([this] { AutoEdit = false; });
    const double pesin = servis.Fiyat(QStringLiteral("Pesin"), okuyucu.stokkod);
    const double taksit = servis.Fiyat(QStringLiteral("Taksit"), okuyucu.stokkod);
    // A scan counts as one piece, with the cash price in BCode and the installment price in
    // BCode2.
    const int r = satirEkle(okuyucu.stokkod, okuyucu.modelkod, barkod, pesin, taksit, 1, SonSiraNo + 1);
    dbgTV->setCurrentRow(r);
    EdtBarkod->setFocus();
}

void TFHizliSatisDegisim::BtnSorgulaClick()
{
    // An empty optional means nothing was picked, and the current state is left alone.
    if (const std::optional<QString> barkod = depodanBarkodSec(this, DepoKod)) {
        BarkodNo = *barkod;
        EdtBarkodExit();
    }
}

void TFHizliSatisDegisim::BtnTamamClick()
{
    // The grid's current row is posted first. If that fails, nothing is written and the dialog
    // stays open.
    if (!dbgTV->postRow())
        return;
    QList<DegisimSatiri> satirlar;
    for (int r = 0; r < mtSatis.rowCount(); ++r) {
        const auto s = [&](const char* f) { return mtSatis.value(r, QLatin1String(f)).toString(); };
        const auto d = [&](const char* f) { return mtSatis.value(r, QLatin1String(f)).toDouble(); };
        // Lines are gathered in a local list and handed over after the loop, so an exception
        // partway through leaves the sale's lines as they were.
        HizliSatisFisi::miktarKontrol(d("Miktar"));
        // The values are positional and must follow the member order of DegisimSatiri; swapping
        // two of the doubles would still compile.
        satirlar.append({mtSatis.value(r, QStringLiteral("SiraNo")).toInt(), s("StokKod"), s("ModelKod"), s("BarkodNo"),
                         QStringLiteral("TL"), d("BCode"), d("BCode2"), d("Tutar"), d("Tutar2"), d("Miktar")});
    }
    // the dialog's lines replace the sale's as a whole; none means no exchange
    if (m_hedef)
        m_hedef->fis().degisimYaz(satirlar);
    accept();
}

// QDialog's accept and reject both end in done, so the grid layout is saved on TAMAM and ÇIKIŞ
// alike. It must use the same layout name as the LoadGrid call in the constructor.
void TFHizliSatisDegisim::done(int r)
{
    try {
        if (Dm)
            Dm->SaveGrid(QString(), QStringLiteral("HizliSatisDegisim"), dbgTV);
    } catch (const Error&) {
        // a layout that cannot be written does not keep the dialog open
    }
    QDialog::done(r);
}

} // namespace talvo
