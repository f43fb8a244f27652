/*
 * Lets the user pick up to six picture files per colour of a model, then records the paths and
 * uploads the files. Picking only writes a local path into `mt`; `BtnYukleClick` hands the table
 * to `StokResimService` and lists the outcome of each file. `ModelKod` must be set before the form
 * is shown, as reading and uploading both depend on it.
 */
#include "marketplace/StokResim.h"

#include "core/Dm.h"
#include "marketplace/KartEkrani.h"
#include "marketplace/StokResimService.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "shell/IslemIlerleme.h"

#include <QFileDialog>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace talvo {

TFStokResim::TFStokResim(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FStokResim"));
    setWindowTitle(QStringLiteral("Stok Resimleri"));
    resize(1000, 420);
    auto* layout = new QVBoxLayout(cxGroupBox1);
    StokResimService::alanlar(mt);
    dbgTV = new GridView(cxGroupBox1, QStringLiteral("dbgTV"));
    dbgTV->addColumn(QStringLiteral("dbgTVRenk"), QStringLiteral("Renk"), QStringLiteral("Renk"), 100);
    for (int i = 1; i <= 6; ++i)
        dbgTV->addColumn(QStringLiteral("dbgTVResim%1").arg(i), QStringLiteral("Resim%1").arg(i),
                         QStringLiteral("Resim %1").arg(i), 140);
    dbgTV->setTable(&mt);
    dbgTV->setEditable(true);
    layout->addWidget(dbgTV, 1);
    BtnYukle = new QPushButton(QStringLiteral("&YÜKLE"), cxGroupBox1);
    BtnYukle->setObjectName(QStringLiteral("BtnYukle"));
    BtnYukle->setAutoDefault(false);
    BtnYukle->setMinimumHeight(36);
    layout->addWidget(BtnYukle);

    // Derives the slot from the current column's field: "Resim3" gives 3, while "Renk" or no
    // current column gives 0, which the callers take as nothing to do.
    const auto secilenSlot = [this] {
        const GridColumn* c = dbgTV->currentColumn();
        const QString f = c ? c->fieldName() : QString();
        return f.startsWith(QLatin1String("Resim")) ? f.mid(5).toInt() : 0;
    };
    auto* f4 = new QShortcut(QKeySequence(Qt::Key_F4), dbgTV);
    // F4 works only while the grid or one of its children has the focus.
    f4->setContext(Qt::WidgetWithChildrenShortcut);
    connectGuarded(f4, &QShortcut::activated, this, [this, secilenSlot] {
        if (const int n = secilenSlot())
            ResimPropertiesButtonClick(n);
    });
    connectGuarded(dbgTV, &GridView::rowDoubleClicked, this, [this, secilenSlot](int) {
        if (const int n = secilenSlot())
            ResimPropertiesButtonClick(n);
    });
    connectGuarded(BtnYukle, &QPushButton::clicked, this, [this] { BtnYukleClick(); });
}

void TFStokResim::FormShow()
{
    TFBaseForm::FormShow();
    StokResimService(*Dm).oku(ModelKod, mt);
    dbgTV->setFocus();
}

// Ignores a slot outside 1 to 6 and a grid without a current row, so it may be called directly.
void TFStokResim::ResimPropertiesButtonClick(int n)
{
    const int r = dbgTV->currentRow();
    if (r < 0 || n < 1 || n > 6)
        return;
    const QString yol = opd ? opd()
                            : QFileDialog::getOpenFileName(this, QStringLiteral("Resim"), QString(),
                                                           QStringLiteral("Resimler (*.jpg *.jpeg *.png *.gif *.webp);;"
                                                                          "Tüm Dosyalar (*)"));
    // An empty path means the choice was cancelled; the picture already in the cell stays.
    if (yol.isEmpty())
        return;
    mt.setValue(r, QStringLiteral("Resim%1").arg(n), yol);
}

void TFStokResim::BtnYukleClick()
{
    if (!dbgTV->postRow())
        return;
    QList<StokResimService::Yukleme> sonuc;
    IslemIlerleme ilerleme(QStringLiteral("Resimler yükleniyor..."), this);
    // The progress callback's return value goes back to the service, where false stops the
    // remaining uploads. `kapat` is passed to `kartIslemi` and called again after it, so it has to
    // bear a second call.
    const bool tamam = kartIslemi(
        QStringLiteral("Kayıt Tamamlanamadı!"),
        [&] { sonuc = StokResimService(*Dm).yukle(ModelKod, mt, [&](int k, int t) { return ilerleme(k, t); }); },
        [&] { ilerleme.kapat(); });
    ilerleme.kapat();
    // With no pictures in the grid the paths are still recorded, but the result is empty and no
    // message appears.
    if (!tamam || sonuc.isEmpty())
        return;
    QStringList satirlar{QStringLiteral("Resimler kaydedildi.")};
    // An empty `hata` marks a file that was sent. One message can mix both outcomes, because a
    // failed file does not stop the others.
    for (const StokResimService::Yukleme& y : sonuc)
        satirlar << (y.hata.isEmpty() ? QStringLiteral("%1: Yüklendi").arg(y.uzak)
                                      : QStringLiteral("%1: Yüklenemedi (%2)").arg(y.uzak, y.hata));
    Dialogs::showMessage(satirlar.join(QLatin1Char('\n')));
}

} // namespace talvo
