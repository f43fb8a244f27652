/*
 * Lets the user edit, save and delete assortment templates in a grid, and open the lines of one in
 * a modal form. The grid edits the memory table mt, while AsortiKalipService does the reading and
 * writing. A row's EskiKod decides how it is treated: empty means not stored yet, otherwise it is
 * the code that delete and open work with. After a successful save or delete the list is read
 * again, so mt follows the database.
 */
#include "products/AsortiBarkodKaliplari.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "products/AsortiBarkodKaliplariVeri.h"
#include "products/AsortiKalipService.h"
#include "products/BarkodNumaralama.h"
#include "products/NitelikOrtak.h"

#include <QVBoxLayout>

namespace talvo {

namespace {
// Goes with the grid to izgaraDuzeni. The lines form uses a different value, which keeps the two
// apart although both grids are named dbgTV.
const QString kBolum = QStringLiteral("AsortiBarkodKaliplari");
}

TFAsortiBarkodKaliplari::TFAsortiBarkodKaliplari(QWidget* parent) : TFBaseForm(parent), mt(new MemTable(this))
{
    setObjectName(QStringLiteral("FAsortiBarkodKaliplari"));
    setWindowTitle(QStringLiteral("Asorti Barkod Kalıpları"));
    resize(480, 480);
    // The fields are defined before the grid is built on mt, as the columns below refer to them by
    // name.
    AsortiKalipService::listeAlanlari(*mt);
    auto* l = new QVBoxLayout(cxGroupBox1);
    dbgTV = nitelik::girisIzgarasi(cxGroupBox1, QStringLiteral("dbgTV"), mt);
    dbgTV->addColumn(QStringLiteral("dbgTVKalipKod"), QStringLiteral("KalipKod"), QStringLiteral("KalıpKod"), 110);
    dbgTV->addColumn(QStringLiteral("dbgTVUnvan"), QStringLiteral("Unvan"), QStringLiteral("Unvan"), 280);
    l->addWidget(dbgTV, 1);
    BtnKaydet = nitelik::dugme(cxGroupBox1, "BtnKaydet", QStringLiteral("KAYDET"));
    BtnSil = nitelik::dugme(cxGroupBox1, "BtnSil", QStringLiteral("SİL"));
    BtnCikis = nitelik::dugme(cxGroupBox1, "BtnCikis", QStringLiteral("ÇIKIŞ"));
    l->addLayout(nitelik::dugmeSatiri({BtnKaydet, BtnSil, BtnCikis}));
    const QString hata = QStringLiteral("Kayıt Tamamlanamadı!");
    connectGuarded(BtnKaydet, &QPushButton::clicked, this, [this] { BtnKaydetClick(); }, hata);
    connectGuarded(BtnSil, &QPushButton::clicked, this, [this] { BtnSilClick(); }, hata);
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
    connectGuarded(dbgTV, &GridView::rowDoubleClicked, this, [this](int row) { dbgTVDblClick(row); });
    izgaraDuzeni(dbgTV, kBolum);
}

void TFAsortiBarkodKaliplari::FormShow()
{
    TFBaseForm::FormShow();
    izgaraDuzenleriniOku();
    guarded([this] { listele(); });
}

void TFAsortiBarkodKaliplari::listele()
{
    AsortiKalipService(*Dm).listeOku(*mt);
    // An empty list gets -1, which the row check in BtnSilClick turns into no action.
    dbgTV->setCurrentRow(mt->rowCount() > 0 ? 0 : -1);
}

void TFAsortiBarkodKaliplari::BtnKaydetClick()
{
    // With no rows there is nothing to save, so the button just closes the form.
    if (mt->rowCount() == 0) {
        close();
        return;
    }
    int yazilan = 0;
    // When calistir returns false the method stops without reloading, so the user's edits stay in
    // the grid.
    if (!barkod::calistir([&] { yazilan = AsortiKalipService(*Dm).listeKaydet(*mt); }))
        return;
    if (yazilan == 0) {
        Dialogs::showMessage(QStringLiteral("Kaydedilecek Değişiklik Yok!"));
        return;
    }
    Dialogs::showMessage(QStringLiteral("Kayıt Tamamlandı!"));
    listele();
}

void TFAsortiBarkodKaliplari::BtnSilClick()
{
    const int row = dbgTV->currentRow();
    if (row < 0 || row >= mt->rowCount())
        return;
    // EskiKod is used and not KalipKod, because the user can retype the latter. If a row stored as
    // A1 now reads A2, both the question and the delete still name A1.
    const QString kod = nitelik::metin(*mt, row, QStringLiteral("EskiKod"));
    if (kod.isEmpty()) {
        // a row not saved yet goes from the grid only
        mt->removeRow(row);
        return;
    }
    if (!Dialogs::askYesNo(QStringLiteral("%1 Kalıbı ve Satırları Silinecek. Emin misiniz?").arg(kod)))
        return;
    AsortiKalipService(*Dm).kalipSil(kod);
    Dialogs::showMessage(QStringLiteral("Kayıt Tamamlandı!"));
    listele();
}

void TFAsortiBarkodKaliplari::dbgTVDblClick(int row)
{
    // A blank row is ignored silently; one with a code but no EskiKod gets the message to save
    // first, since lines need a stored template.
    if (row < 0 || row >= mt->rowCount() || nitelik::metin(*mt, row, QStringLiteral("KalipKod")).isEmpty())
        return;
    const QString kod = nitelik::metin(*mt, row, QStringLiteral("EskiKod"));
    if (kod.isEmpty()) {
        Dialogs::showMessage(QStringLiteral("Önce Kalıbı Kaydediniz!"));
        return;
    }
    TFAsortiBarkodKaliplariVeri f(this);
    // Must be set before the form is shown: its FormShow reads the lines by this code.
    f.KalipKod = kod;
    nitelik::modalGoster(&f);
}

} // namespace talvo
