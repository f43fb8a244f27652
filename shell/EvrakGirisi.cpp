/*
 * Shows and edits the attachments of one record, identified by tip and id. The grid is backed by
 * an in-memory table that is filled once when the form is shown; after that, adding and deleting
 * go through EvrakService first and then change the table to match, without reading the database
 * again. Selecting a row loads a picture attachment into the preview, and m_previewFile remembers
 * which file is displayed there. Two free functions open the form modally, one directly and one
 * through the screen registry, and both set the presets before exec because showing the form reads
 * them.
 */
#include "shell/EvrakGirisi.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "shell/EvrakService.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Screens.h"

#include <QDesktopServices>
#include <QDialog>
#include <QScopeGuard>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace talvo {

namespace {

const QString kGrid = QStringLiteral("EvrakGiris");

QPushButton* button(QWidget* parent, QLayout* layout, const char* name, const char* caption)
{
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(QLatin1String(name));
    // Without this, a push button in a dialog becomes an auto-default button and Enter could press
    // it.
    b->setAutoDefault(false);
    layout->addWidget(b);
    return b;
}

// Double click on the preview opens the attachment.
class PreviewLabel : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> onDoubleClick;

protected:
    void mouseDoubleClickEvent(QMouseEvent*) override
    {
        // Qt calls this handler directly, outside connectGuarded, so the callback gets its own
        // guard here.
        if (onDoubleClick)
            guarded(onDoubleClick);
    }
};

} // namespace

TFEvrakGirisi::TFEvrakGirisi(QWidget* parent) : TFBaseForm(parent), mt(new MemTable(this))
{
    setObjectName(QStringLiteral("FEvrakGirisi"));
    setWindowTitle(QStringLiteral("Evrak Girişi"));
    resize(820, 460);
    // The order of these fields is the order in which reload and BtnEvrakEkleClick pass their
    // values to appendRow, so a new field must be added in all three places.
    mt->addField(QStringLiteral("SiraNo"), QMetaType(QMetaType::Int));
    mt->addField(QStringLiteral("EvrakAdi"));
    mt->addField(QStringLiteral("DosyaAdi"));
    mt->addField(QStringLiteral("DosyaBoyutu"), QMetaType(QMetaType::Double));
    mt->addField(QStringLiteral("Tarih"), QMetaType(QMetaType::QDateTime));
    mt->addField(QStringLiteral("Aciklama"));

    auto* outer = new QVBoxLayout(cxGroupBox1);
    lblBaslik = new QLabel(cxGroupBox1);
    lblBaslik->setObjectName(QStringLiteral("lblBaslik"));
    // The label holds the record's own title and key, which are data and must not be run through
    // the caption translation.
    setTag(lblBaslik, kTagNeverTranslate);
    outer->addWidget(lblBaslik);
    auto* middle = new QHBoxLayout;
    dbgTV = new GridView(cxGroupBox1, QStringLiteral("dbgTV"));
    dbgTV->addColumn(QStringLiteral("dbgTVSiraNo"), QStringLiteral("SiraNo"), QStringLiteral("Sıra No"), 50);
    dbgTV->addColumn(QStringLiteral("dbgTVEvrakAdi"), QStringLiteral("EvrakAdi"), QStringLiteral("Evrak Adı"), 160);
    dbgTV->addColumn(QStringLiteral("dbgTVDosyaAdi"), QStringLiteral("DosyaAdi"), QStringLiteral("Dosya Adı"), 170);
    GridColumn* size = dbgTV->addColumn(QStringLiteral("dbgTVDosyaBoyutu"), QStringLiteral("DosyaBoyutu"),
                                        QStringLiteral("Dosya Boyutu"), 90);
    size->setDisplayFormat(QStringLiteral("###,##0.00 KB"));
    dbgTV->addColumn(QStringLiteral("dbgTVTarih"), QStringLiteral("Tarih"), QStringLiteral("Tarih"), 120)
        ->setDisplayFormat(QStringLiteral("dd.mm.yyyy hh:nn"));
    dbgTV->addColumn(QStringLiteral("dbgTVAciklama"), QStringLiteral("Aciklama"), QStringLiteral("Açıklama"), 160);
    for (GridColumn* c : dbgTV->columns())
        c->setReadOnly(true);
    dbgTV->setTable(mt);
    middle->addWidget(dbgTV, 3);
    auto* preview = new PreviewLabel(cxGroupBox1);
    preview->setObjectName(QStringLiteral("Resim"));
    preview->setMinimumSize(200, 200);
    preview->setAlignment(Qt::AlignCenter);
    preview->setScaledContents(false);
    preview->onDoubleClick = [this] {
        if (!m_previewFile.isEmpty() && QFileInfo::exists(service().pathOf(m_previewFile)))
            BtnSecileniAcClick();
    };
    Resim = preview;
    middle->addWidget(Resim, 1);
    outer->addLayout(middle, 1);
    auto* bar = new QHBoxLayout;
    BtnEvrakEkle = button(cxGroupBox1, bar, "BtnEvrakEkle", "EVRAK EKLE");
    BtnSecileniSil = button(cxGroupBox1, bar, "BtnSecileniSil", "SEÇİLENİ SİL");
    BtnSecileniAc = button(cxGroupBox1, bar, "BtnSecileniAc", "SEÇİLENİ AÇ");
    BtnSecileniKopyala = button(cxGroupBox1, bar, "BtnSecileniKopyala", "SEÇİLENİ KOPYALA");
    bar->addStretch(1);
    BtnTamam = button(cxGroupBox1, bar, "BtnTamam", "TAMAM");
    BtnCikis = button(cxGroupBox1, bar, "BtnCikis", "ÇIKIŞ");
    outer->addLayout(bar);

    // Adding and deleting change stored data and report failures with this text; the other buttons
    // use the guard's default.
    const QString failed = QStringLiteral("İşlem başarısız.");
    connectGuarded(BtnEvrakEkle, &QPushButton::clicked, this, [this] { BtnEvrakEkleClick(); }, failed);
    connectGuarded(BtnSecileniSil, &QPushButton::clicked, this, [this] { BtnSecileniSilClick(); }, failed);
    connectGuarded(BtnSecileniAc, &QPushButton::clicked, this, [this] { BtnSecileniAcClick(); });
    connectGuarded(BtnSecileniKopyala, &QPushButton::clicked, this, [this] { BtnSecileniKopyalaClick(); });
    connectGuarded(BtnTamam, &QPushButton::clicked, this, [this] { close(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
    // Reacting to the row change rather than to a click lets the preview follow keyboard movement
    // and setCurrentRow as well.
    connectGuarded(dbgTV, &GridView::currentRowChanged, this, [this] { dbgTVCellClick(); });
    connectGuarded(dbgTV, &GridView::rowDoubleClicked, this, [this] { BtnSecileniAcClick(); });
    izgaraDuzeni(dbgTV, kGrid);
}

TFEvrakGirisi::~TFEvrakGirisi() = default;

// Built anew for each use, so the folder comes from the preferences as they are at that moment. Dm
// is dereferenced here and must not be null.
EvrakService TFEvrakGirisi::service() const
{
    return EvrakService(*Dm, userPrefs().glbEvrakYolu);
}

void TFEvrakGirisi::FormShow()
{
    TFBaseForm::FormShow();
    // A baslik of "Cari" with an id of "120" gives the heading "Cari-120".
    lblBaslik->setText(baslik + QLatin1Char('-') + id);
    reload();
}

void TFEvrakGirisi::FormClose()
{
    TFBaseForm::FormClose();
    if (!Dm)
        return;
    try {
    } catch (const Error&) {
        // a layout that cannot be stored is not worth keeping the window open
    }
}

void TFEvrakGirisi::reload()
{
    // Clearing comes before the Dm check, so without a data module the list ends up empty instead
    // of keeping old rows.
    mt->clear();
    if (!Dm)
        return;
    mt->beginUpdate();
    for (const EvrakRow& r : service().list(tip, id))
        mt->appendRow(QVariantList{r.siraNo, r.evrakAdi, r.dosyaAdi, r.dosyaBoyutu, r.tarih, r.aciklama});
    mt->endUpdate();
    mt->sort(QStringLiteral("SiraNo"));
}

int TFEvrakGirisi::currentRow() const
{
    return dbgTV->currentRow();
}

// Collects the file, the name and the description before anything is stored, so cancelling at one
// of the three steps leaves both folder and database untouched.
void TFEvrakGirisi::BtnEvrakEkleClick()
{
    if (!Dm)
        return;
    const QString source =
        chooseFile ? chooseFile()
                   : QFileDialog::getOpenFileName(
                         this, QStringLiteral("Evrak Seç"), QString(),
                         QStringLiteral("Resim ve PDF (*.gif *.tif *.tiff *.png *.jpg *.jpeg *.bmp *.ico *.emf *.wmf "
                                        "*.pdf);;GIF (*.gif);;TIFF (*.tif *.tiff);;PNG (*.png);;JPEG (*.jpg *.jpeg);;"
                                        "BMP (*.bmp);;ICO (*.ico);;EMF (*.emf);;WMF (*.wmf);;PDF (*.pdf)"));
    if (source.isEmpty())
        return;
    // both questions come before the save
    const std::optional<QString> adi = Dialogs::inputQuery(QStringLiteral("EVRAK ADI GİRİŞİ"), QStringLiteral("Evrak Adı :"));
    // Only a cancelled question ends the action; an empty answer is still a value and is passed on
    // to the service.
    if (!adi)
        return;
    const std::optional<QString> aciklama = Dialogs::inputQuery(QStringLiteral("AÇIKLAMA"), QStringLiteral("Metin :"));
    if (!aciklama)
        return;
    // The number, stored file name, size and time are decided by the service, so the new grid row
    // is built from what it returns rather than from the input.
    const EvrakRow r = service().add(tip, id, source, *adi, *aciklama);
    // the highest number: the list stays in number order
    const int row = mt->appendRow(QVariantList{r.siraNo, r.evrakAdi, r.dosyaAdi, r.dosyaBoyutu, r.tarih, r.aciklama});
    dbgTV->setCurrentRow(row);
    showPreview(r.dosyaAdi);
}

// Deletes the current attachment after a confirmation. Only the number and the stored file name
// are copied into r, as these are the two fields that EvrakService::remove uses.
void TFEvrakGirisi::BtnSecileniSilClick()
{
    const int row = currentRow();
    if (!Dm || row < 0)
        return;
    if (Dialogs::messageDlg(QStringLiteral("Emin misiniz?"), DlgType::Confirmation, {DlgButton::Yes, DlgButton::No}) !=
        DlgButton::Yes)
        return;
    EvrakRow r;
    r.siraNo = mt->value(row, QStringLiteral("SiraNo")).toInt();
    r.dosyaAdi = mt->value(row, QStringLiteral("DosyaAdi")).toString();
    // The service goes first: if it throws, the row stays in the grid, just as it stays in the
    // database.
    service().remove(tip, id, r);
    mt->removeRow(row);
    // The preview may be showing a different attachment from the deleted one, and in that case it
    // is kept.
    if (m_previewFile == r.dosyaAdi) {
        Resim->clear();
        m_previewFile.clear();
    }
}

void TFEvrakGirisi::BtnSecileniAcClick()
{
    const int row = currentRow();
    if (!Dm || row < 0)
        return;
    const QString name = mt->value(row, QStringLiteral("DosyaAdi")).toString();
    const QString path = service().pathOf(name);
    if (!QFileInfo::exists(path))
        return;
    // The decision rests on the extension alone. A name ending in exe, for instance, is not in the
    // service's list, so it gets a message and is not handed to the desktop.
    if (!EvrakService::mayOpen(name)) {
        Dialogs::showMessage(QStringLiteral("Bu tür dosyalar buradan açılmaz: ") + name);
        return;
    }
    if (openWithDesktop)
        openWithDesktop(path);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void TFEvrakGirisi::BtnSecileniKopyalaClick()
{
    const int row = currentRow();
    if (!Dm || row < 0)
        return;
    const QString target =
        chooseTarget ? chooseTarget() : QFileDialog::getSaveFileName(this, QStringLiteral("Kopyala"));
    if (target.isEmpty())
        return;
    const QString name = mt->value(row, QStringLiteral("DosyaAdi")).toString();
    const QString ext = EvrakService::extensionOf(name);
    // The stored file's extension is put back on the chosen name: target "teklif" for a stored
    // "CARI_120_3.pdf" becomes "teklif.pdf". A stored name without an extension leaves the target
    // unchanged, so no trailing dot appears.
    if (service().copyOut(name, ext.isEmpty() ? target : target + QLatin1Char('.') + ext))
        Dialogs::showMessage(QStringLiteral("Kopyalanmıştır!"));
}

void TFEvrakGirisi::dbgTVCellClick()
{
    // The row is -1 when nothing is selected, for example in an empty list; the preview is then
    // left alone.
    const int row = currentRow();
    if (row >= 0)
        showPreview(mt->value(row, QStringLiteral("DosyaAdi")).toString());
}

// Loads a picture attachment into Resim and returns whether it did. The label and m_previewFile
// change together and only after the picture has loaded, so m_previewFile names the file really on
// display; on false both keep their earlier state.
bool TFEvrakGirisi::showPreview(const QString& dosyaAdi)
{
    if (!Dm || !EvrakService::isPicture(EvrakService::extensionOf(dosyaAdi)))
        return false;
    const QPixmap pix(service().pathOf(dosyaAdi));
    if (pix.isNull())
        return false;
    // Scaling fits the picture inside the label without distorting it: 800 x 400 in a 200 x 200
    // label becomes 200 x 100. The label's size is taken now, so a later resize does not rescale
    // the picture.
    Resim->setPixmap(pix.scaled(Resim->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    m_previewFile = dosyaAdi;
    return true;
}

void showAttachments(const QString& tip, const QString& id, const QString& baslik, QWidget* parent)
{
    // The form lives on the stack for the duration of exec, so the caller has nothing to free.
    TFEvrakGirisi f(parent);
    f.tip = tip;
    f.id = id;
    f.baslik = baslik;
    f.exec();
}

// Only a QWidget comes back from the registry, so the presets are passed as Qt properties. Their
// names must match the Q_PROPERTY declarations of TFEvrakGirisi; setProperty with another name
// would merely create a dynamic property that the form does not read.
void evrakGirisiAc(QWidget* parent, const QString& id, const QString& tip, const QString& baslik)
{
    QWidget* w = Screens::create(QStringLiteral("TFEvrakGirisi"), parent);
    if (!w) {
        Dialogs::showMessage(Screens::notAvailableText(QStringLiteral("Evrak Girişi")));
        return;
    }
    // The guard deletes the form on leaving the function, also when exec ends in an exception.
    const auto sil = qScopeGuard([w] { delete w; });
    w->setProperty("id", id);
    w->setProperty("tip", tip);
    w->setProperty("baslik", baslik);
    // exec exists only on QDialog; a registered widget of another kind is deleted without being
    // shown.
    if (auto* d = qobject_cast<QDialog*>(w))
        d->exec();
}

} // namespace talvo
