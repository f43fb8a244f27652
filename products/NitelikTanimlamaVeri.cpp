/*
 * Edits the values of one attribute of a kind in a memory table and writes them back through
 * NitelikVeriService. The opener sets CinsAdi and NitelikAdi, the first show loads the stored rows
 * for that pair, and saving replaces the stored list and closes the form. Deleting a row is the
 * exception: it reaches the store at once. The m_yukleniyor flag is shared by the load and the
 * bulk edits, so that the upper-casing of typed codes leaves their cell changes alone.
 */
#include "products/NitelikTanimlamaVeri.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "products/NitelikVeriService.h"

#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace talvo {

using namespace nitelik;

namespace {
const QString kVeriKod = QStringLiteral("VeriKod");
}

TFrmNitelikTanimlamaVeri::TFrmNitelikTanimlamaVeri(QWidget* parent) : SadeForm(parent), mt(new MemTable(this))
{
    setObjectName(QStringLiteral("FrmNitelikTanimlamaVeri"));
    setWindowTitle(QStringLiteral("Nitelik Tanimlama Veri"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    resize(420, 460);
    NitelikVeriService::degerTablosu(*mt);

    auto* l = new QVBoxLayout(this);
    dbgVeri = girisIzgarasi(this, QStringLiteral("dbgVeri"), mt);
    dbgVeri->addColumn(QStringLiteral("dbgVeriVeriKod"), kVeriKod, QStringLiteral("VeriKod"), 200);
    dbgVeri->addColumn(QStringLiteral("dbgVeriUnvan"), QStringLiteral("Unvan"), QStringLiteral("Unvan"), 150)->setVisible(false);
    dbgVeri->addColumn(QStringLiteral("dbgVeriNumara"), QStringLiteral("Numara"), QStringLiteral("Numara"), 80);
    l->addWidget(dbgVeri, 1);
    BtnStandart = dugme(this, "BtnStandart", QStringLiteral("RENKLER"));
    cxButton1 = dugme(this, "cxButton1", QStringLiteral("NİTELİK VERİ KAYDET"));
    cxButton2 = dugme(this, "cxButton2", QStringLiteral("ÇIKIŞ"));
    // dugmeSatiri keeps its buttons on the right; inserting at index 0 puts BtnStandart ahead of
    // them, at the left end of the row.
    QHBoxLayout* b = dugmeSatiri({cxButton1, cxButton2});
    b->insertWidget(0, BtnStandart);
    l->addLayout(b);

    connectGuarded(BtnStandart, &QPushButton::clicked, this, [this] { BtnStandartClick(); });
    connectGuarded(cxButton1, &QPushButton::clicked, this, [this] { cxButton1Click(); }, kTamamlanamadi);
    connectGuarded(cxButton2, &QPushButton::clicked, this, [this] { reject(); });
    silmeKisayolu(dbgVeri, [this](int row) { VeriSil(row); });
    // typed codes are upper case (Turkish rules: i -> İ, caught by the save)
    connect(mt, &MemTable::valueChanged, this, [this](int row, int field) {
        if (m_yukleniyor || field != mt->fieldIndex(kVeriKod))
            return;
        const QString v = mt->value(row, field).toString();
        const QString buyuk = NitelikVeriService::buyukHarf(v);
        if (v != buyuk) {
            // Writing the upper-case text changes the same cell again; with the flag set, a nested
            // valueChanged returns at once. The rollback restores the flag even if setValue
            // throws.
            const QScopedValueRollback<bool> y(m_yukleniyor, true);
            mt->setValue(row, field, buyuk);
        }
    });
}

// Both names must be set before the form is shown, since they select the rows read here and appear
// in the caption. The flag lets codes arrive as stored, without upper-casing.
void TFrmNitelikTanimlamaVeri::FormShow()
{
    const QScopedValueRollback<bool> y(m_yukleniyor, true);
    NitelikVeriService(*Dm).oku(CinsAdi, NitelikAdi, *mt);
    setWindowTitle(QStringLiteral("Nitelik Tanımlama Veri(") + CinsAdi + QStringLiteral(" - ") + NitelikAdi +
                   QLatin1Char(')'));
}

// The colours are added to the memory table; storing them is left to cxButton1Click.
void TFrmNitelikTanimlamaVeri::BtnStandartClick()
{
    const QScopedValueRollback<bool> y(m_yukleniyor, true);
    NitelikVeriService(*Dm).standartRenkleriEkle(*mt);
}

void TFrmNitelikTanimlamaVeri::cxButton1Click()
{
    // every question before the save's transaction: the save itself asks nothing
    if (NitelikVeriService::turkceKarakterliSatir(*mt) >= 0) {
        Dialogs::showMessage(QStringLiteral("Türkçe Karakter Kullanılamaz!"));
        if (Dialogs::messageDlg(QStringLiteral("Otomatik Düzenlensin Mi?"), DlgType::Confirmation,
                                {DlgButton::Yes, DlgButton::No}, kUyari) == DlgButton::Yes)
            KarakterDuzenle();
        // Yes and No both end here without saving. After Yes the corrected rows stay in the grid,
        // and the next press of the button runs both checks again on them.
        throw Abort();
    }
    const QString tekrar = NitelikVeriService::tekrarKontrol(*mt);
    if (!tekrar.isEmpty()) {
        Dialogs::showMessage(tekrar);
        throw Abort();
    }
    NitelikVeriService(*Dm).kaydet(CinsAdi, NitelikAdi, *mt);
    Dialogs::showMessage(kBasarili);
    accept();
}

void TFrmNitelikTanimlamaVeri::KarakterDuzenle()
{
    const QScopedValueRollback<bool> y(m_yukleniyor, true);
    // a repeat the correction makes leaves the grid only: the stored list is replaced by
    // the next save, nothing is deleted now
    NitelikVeriService::karakterDuzenle(*mt, [](int) { return silinsinMi(); });
}

// The lambda reads the code and Unvan from the row when it runs; that works because satirSil
// removes the grid row after the stored one.
bool TFrmNitelikTanimlamaVeri::VeriSil(int row)
{
    return satirSil(*mt, row, [&] {
        NitelikVeriService(*Dm).sil(CinsAdi, NitelikAdi, mt->value(row, kVeriKod).toString(),
                                    mt->value(row, QStringLiteral("Unvan")).toString());
    });
}

} // namespace talvo
