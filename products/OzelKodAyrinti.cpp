/*
 * Lets the user edit the values of one special code in a one-column grid and saves them as a
 * whole. The opener sets cinskod and okno before showing the form, because FormShow loads by them.
 * TAMAM checks the grid, saves and closes; ÇIKIŞ rejects without writing.
 */
#include "products/OzelKodAyrinti.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "products/OzelKodService.h"

#include <QVBoxLayout>

namespace talvo {

using namespace nitelik;

TFrmOzelKodAyrinti::TFrmOzelKodAyrinti(QWidget* parent) : SadeForm(parent), mt(new MemTable(this))
{
    setObjectName(QStringLiteral("FrmOzelKodAyrinti"));
    setWindowTitle(QStringLiteral("Özel Kod Ayrıntı"));
    resize(320, 380);
    alanlariKur(*mt, {{QStringLiteral("Deger"), QMetaType::QString}});
    auto* l = new QVBoxLayout(this);
    dbgDeger = girisIzgarasi(this, QStringLiteral("dbgDeger"), mt, true);
    dbgDeger->addColumn(QStringLiteral("dbgDegerDeger"), QStringLiteral("Deger"), QStringLiteral("Deger"), 220);
    l->addWidget(dbgDeger, 1);
    cxButton1 = dugme(this, "cxButton1", QStringLiteral("TAMAM"));
    cxButton7 = dugme(this, "cxButton7", QStringLiteral("ÇIKIŞ"));
    l->addLayout(dugmeSatiri({cxButton1, cxButton7}));
    connectGuarded(cxButton1, &QPushButton::clicked, this, [this] { cxButton1Click(); }, kTamamlanamadi);
    connectGuarded(cxButton7, &QPushButton::clicked, this, [this] { reject(); });
}

void TFrmOzelKodAyrinti::FormShow()
{
    OzelKodService(*Dm).degerleriOku(cinskod, okno, *mt);
}

// okno starts at 0, which degerleriKaydet refuses, so the opener must have set it to 1..5 by now.
void TFrmOzelKodAyrinti::cxButton1Click()
{
    OzelKodService s(*Dm);
    const QString hata = s.degerKontrol(*mt);
    if (!hata.isEmpty()) {
        Dialogs::showMessage(hata);
        // Leaves before the save and accept(), so the form stays open with the rows as typed and
        // the user can correct the repeated value.
        throw Abort();
    }
    s.degerleriKaydet(cinskod, okno, *mt);
    Dialogs::showMessage(QStringLiteral("Kayıt İşlemi Tamamlandı"));
    accept();
}

} // namespace talvo
