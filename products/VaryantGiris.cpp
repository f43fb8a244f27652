/*
 * Edits the variants of a sewing instruction in two dialogs that work through VaryantService on
 * the DikimTalimatiArayuzu they are given. TFYeniVaryant handles eight name and value slots at
 * once, TFVaryantGiris the values of a single variant. Both load in FormShow, so the caller has to
 * set the key fields before showing them. Edits stay in the memory tables until a button posts the
 * open grid row and passes the tables to the service. A double-click on a value opens the
 * pieces-per-size form through a shared, replaceable display function.
 */
#include "products/VaryantGiris.h"

#include "core/Dm.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "products/BedenGiris.h"
#include "products/DikimTalimatiArayuzu.h"
#include "products/NitelikOrtak.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace talvo {

namespace {

const QString kDeger = QStringLiteral("Deger");
const QString kVaryant = QStringLiteral("Varyant");

// Builds the grid for both dialogs: a narrow read-only column bound to no field, the number and
// the value. Column names start with the grid's own name, which keeps them distinct among the
// eight grids. The caption comparison only picks the spelling "No" or "NO".
GridView* degerIzgarasi(QWidget* parent, const QString& ad, MemTable* mt, const QString& alan, const QString& baslik)
{
    GridView* g = nitelik::girisIzgarasi(parent, ad, mt, true);
    g->addColumn(ad + QStringLiteral("Bos"), QString(), QString(), 12)->setReadOnly(true);
    g->addColumn(ad + QStringLiteral("No"), QStringLiteral("No"), baslik == kDeger ? QStringLiteral("No") : QStringLiteral("NO"), 40);
    g->addColumn(ad + alan, alan, baslik, 120);
    return g;
}

// The four keys must be set before the form is handed to the display function. The form lives on
// the stack, so that function must not keep the reference after it returns.
void bedenAdetAc(DikimTalimatiArayuzu& t, const QString& cins, const QString& model, const QString& varyant,
                 const QString& renk, QWidget* parent)
{
    TFVaryantBedenAdet f(t, parent);
    f.CinsKod = cins;
    f.ModelKod = model;
    f.Varyant = varyant;
    f.Renk = renk;
    varyantBedenAdetGosterici()(f);
}

} // namespace

// Returns a reference to one static function, so assigning to it changes how both dialogs show the
// form from then on. The default runs it modally.
std::function<void(QDialog&)>& varyantBedenAdetGosterici()
{
    static std::function<void(QDialog&)> f = [](QDialog& d) { d.exec(); };
    return f;
}

TFYeniVaryant::TFYeniVaryant(DikimTalimatiArayuzu& talimat, QWidget* parent) : TFBaseForm(parent), m_talimat(talimat)
{
    setObjectName(QStringLiteral("FYeniVaryant"));
    setWindowTitle(QStringLiteral("Yeni Varyant"));
    resize(900, 620);
    auto* ana = new QVBoxLayout(cxGroupBox1);
    auto* g = new QGridLayout;
    for (int i = 0; i < 8; ++i) {
        const QString n = QString::number(i + 1);
        // The form is the parent and owns the table; all slots share the field name Deger.
        mt[size_t(i)] = new MemTable(this);
        VaryantService::alanlar(*mt[size_t(i)], kDeger);
        LbVaryant[size_t(i)] = new QLineEdit(cxGroupBox1);
        LbVaryant[size_t(i)]->setObjectName(QStringLiteral("LbVaryant") + n);
        LbVaryant[size_t(i)]->setAlignment(Qt::AlignCenter);
        dbgTV[size_t(i)] = degerIzgarasi(cxGroupBox1, QStringLiteral("dbgTV") + n, mt[size_t(i)], kDeger, kDeger);
        auto* kutu = new QVBoxLayout;
        kutu->addWidget(LbVaryant[size_t(i)]);
        kutu->addWidget(dbgTV[size_t(i)], 1);
        // Four slots per row: index 5 lands in row 1, column 1, and its widgets carry the number
        // 6.
        g->addLayout(kutu, i / 4, i % 4);
        // The index is captured by value, so each grid reports its own slot after the loop has
        // ended.
        connectGuarded(dbgTV[size_t(i)], &GridView::rowDoubleClicked, this, [this, i](int row) { dbgTVCellDblClick(i, row); });
    }
    ana->addLayout(g, 1);
    BtnYukle = nitelik::dugme(cxGroupBox1, "BtnYukle", QStringLiteral("YÜKLE"));
    ana->addLayout(nitelik::dugmeSatiri({BtnYukle}));
    connectGuarded(BtnYukle, &QPushButton::clicked, this, [this] { BtnYukleClick(); }, nitelik::kTamamlanamadi);
}

void TFYeniVaryant::FormShow()
{
    TFBaseForm::FormShow();
    guarded([this] {
        VaryantService s(*Dm);
        const VaryantAnahtari a{CinsKod, ModelKod};
        // sira counts from 1 while the arrays count from 0, so variant 1 fills index 0. Slots
        // without a stored variant keep an empty name.
        for (const auto& [sira, ad] : s.varyantlar(m_talimat, a)) {
            LbVaryant[size_t(sira - 1)]->setText(ad);
            s.degerler(m_talimat, a, ad, *mt[size_t(sira - 1)], kDeger);
        }
    });
    LbVaryant[0]->setFocus();
}

// All eight slots are collected before the service is called, so a grid that refuses its open row
// stops the save before anything is written. Empty slots are passed too, which keeps the position
// in the list equal to the slot.
void TFYeniVaryant::BtnYukleClick()
{
    QList<VaryantService::Slot> slotlar;
    for (int i = 0; i < 8; ++i) {
        if (!dbgTV[size_t(i)]->postRow())
            return;
        // The name is read from the edit at this moment, so a renamed variant is saved under its
        // new name.
        slotlar.append({LbVaryant[size_t(i)]->text(), mt[size_t(i)]});
    }
    VaryantService(*Dm).yukle(m_talimat, {CinsKod, ModelKod}, slotlar);
}

void TFYeniVaryant::dbgTVCellDblClick(int slot, int row)
{
    MemTable* t = mt[size_t(slot)];
    // Guards the table access against a row index that does not belong to a record.
    if (row < 0 || row >= t->rowCount())
        return;
    // Uses the name as it now stands in the edit, even if it has not been saved yet.
    bedenAdetAc(m_talimat, CinsKod, ModelKod, LbVaryant[size_t(slot)]->text(), t->value(row, kDeger).toString(), this);
}

TFVaryantGiris::TFVaryantGiris(DikimTalimatiArayuzu& talimat, QWidget* parent)
    : TFBaseForm(parent), mt(new MemTable(this)), m_talimat(talimat)
{
    setObjectName(QStringLiteral("FVaryantGiris"));
    setWindowTitle(QStringLiteral("VARYANT GIRIS"));
    resize(360, 460);
    VaryantService::alanlar(*mt, kVaryant);
    auto* l = new QVBoxLayout(cxGroupBox1);
    dbgTV = degerIzgarasi(cxGroupBox1, QStringLiteral("dbgTV"), mt, kVaryant, QStringLiteral("VARYANT"));
    l->addWidget(dbgTV, 1);
    BtnTamam = nitelik::dugme(cxGroupBox1, "BtnTamam", QStringLiteral("TAMAM"));
    BtnSifirla = nitelik::dugme(cxGroupBox1, "BtnSifirla", QStringLiteral("SIFIRLA"));
    BtnExit = nitelik::dugme(cxGroupBox1, "BtnExit", QStringLiteral("ÇIKIŞ"));
    l->addLayout(nitelik::dugmeSatiri({BtnTamam, BtnSifirla, BtnExit}));
    const QString hata = QStringLiteral("İşlem başarısız.");
    connectGuarded(BtnTamam, &QPushButton::clicked, this, [this] { BtnTamamClick(); }, hata);
    connectGuarded(BtnSifirla, &QPushButton::clicked, this, [this] { BtnSifirlaClick(); }, hata);
    // Leaves through reject without posting the open row or calling the service.
    connectGuarded(BtnExit, &QPushButton::clicked, this, [this] { reject(); });
    connectGuarded(dbgTV, &GridView::rowDoubleClicked, this, [this](int row) { dbgTVCellDblClick(row); });
}

void TFVaryantGiris::FormShow()
{
    TFBaseForm::FormShow();
    guarded([this] {
        VaryantService s(*Dm);
        s.degerler(m_talimat, {CinsKod, ModelKod}, Varyant, *mt, kVaryant);
        // Proposals are made only when the variant has no values, so stored ones are not mixed
        // with colours. They exist only in the table until BtnTamamClick saves them.
        if (mt->rowCount() == 0)   // proposed from the model's colours
            s.renkler(ModelKod, *mt, kVaryant);
    });
}

// The order matters: the open row must reach the table before it is saved, and the instruction is
// marked and the dialog accepted only after the save. If the save throws, neither happens and the
// dialog stays open with the entries.
void TFVaryantGiris::BtnTamamClick()
{
    if (!dbgTV->postRow())
        return;
    VaryantService(*Dm).degerleriKaydet(m_talimat, {CinsKod, ModelKod}, Varyant, *mt, kVaryant);
    m_talimat.setKayitVar(true);
    accept();
}

// Acts on the whole variant through the service and leaves the dialog open.
void TFVaryantGiris::BtnSifirlaClick()
{
    VaryantService(*Dm).sifirla(m_talimat, {CinsKod, ModelKod}, Varyant);
}

// The value in the clicked row is passed on as the colour of the pieces-per-size form.
void TFVaryantGiris::dbgTVCellDblClick(int row)
{
    if (row < 0 || row >= mt->rowCount())
        return;
    bedenAdetAc(m_talimat, CinsKod, ModelKod, Varyant, mt->value(row, kVaryant).toString(), this);
}

} // namespace talvo
