/*
 * Shows a report in a preview window and prints, searches, exports, mails or edits it from there.
 * Showing the form prepares the first pages of frxReport1, and thumbnails are added as the preview
 * lays out more. Tip names the exported files and selects the special handling of the quality
 * certificate. Opening files, showing the form, printing and editing go through replaceable static
 * functions, so a caller can put another action in their place. Actions run through guarded
 * connections, so the methods behind them may throw.
 */
#include "shell/Onizleme.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "platform/Settings.h"
#include "platform/report/ReportEditor.h"
#include "shell/DesktopPrograms.h"
#include "shell/MenuServicePrefs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>
#include <QWheelEvent>
#include <cmath>

namespace talvo {
namespace {

// The quality certificate the form keeps for itself (its dataset "Det" lists one control).
const char* kKaliteKontrolSablon = R"(<report>
  <query name="Det"><sql>select unsur, deger, default_deger, birim, default_min, default_max
    from sss_hr_detkalitekontrol where id = :id</sql></query>
  <page size="A4" margins="10">
    <band type="reportTitle" height="14">
      <text left="0" width="190" height="10" size="14" bold="true" align="center">KALİTE KONTROL SERTİFİKASI</text>
    </band>
    <band type="header" height="7">
      <text left="0" width="60" bold="true" frame="b">Unsur</text>
      <text left="60" width="30" bold="true" frame="b" align="right">Değer</text>
      <text left="90" width="30" bold="true" frame="b" align="right">Standart</text>
      <text left="120" width="20" bold="true" frame="b">Birim</text>
      <text left="140" width="25" bold="true" frame="b" align="right">En Az</text>
      <text left="165" width="25" bold="true" frame="b" align="right">En Çok</text>
    </band>
    <band type="masterData" dataset="Det" height="6">
      <text left="0" width="60">[Det.unsur]</text>
      <text left="60" width="30" align="right">[Det.deger]</text>
      <text left="90" width="30" align="right">[Det.default_deger]</text>
      <text left="120" width="20">[Det.birim]</text>
      <text left="140" width="25" align="right">[Det.default_min]</text>
      <text left="165" width="25" align="right">[Det.default_max]</text>
    </band>
  </page>
</report>
)";

// One shortcut command: the member that receives its action, the object name, the key and the
// caption. The constructor makes the action, button and legend label from it.
struct Kisayol {
    QAction* TFOnizleme::*action;
    const char* name;
    QKeySequence key;
    const char* legend;
};

} // namespace

// Returns a reference to the stored function, so assigning to the result replaces the opener for
// later exports. The other three accessors below work the same way.
TFOnizleme::DosyaAcici& TFOnizleme::dosyaAcici()
{
    static DosyaAcici f = [](const QString& path) { DesktopPrograms::showWritten(path); };
    return f;
}

TFOnizleme::Gosterici& TFOnizleme::gosterici()
{
    static Gosterici f = [](TFOnizleme& o) { o.exec(); };
    return f;
}

TFOnizleme::Yazici& TFOnizleme::yazici()
{
    static Yazici f = [](report::Report& r, const QString& printer, bool withDialog, QWidget* parent) {
        r.print(printer, withDialog, parent);
    };
    return f;
}

// The default blocks until the editor is closed. sablonuDuzenle passes a local report, so a
// replacement must not keep the reference after it returns.
TFOnizleme::Duzenleyici& TFOnizleme::duzenleyici()
{
    static Duzenleyici f = [](report::Report& r, QWidget* parent) {
        report::ReportEditor editor(r, parent);
        editor.exec();
    };
    return f;
}

// An empty result means the user has already seen the message, so callers just return.
QString TFOnizleme::sablonDosyasi(const QString& ad)
{
    const QString dosya = report::templateFile(ad, Dm ? Dm->ExeYolu : QString());
    if (QFile::exists(dosya))
        return dosya;
    Dialogs::showMessage(QStringLiteral("Rapor şablonu bulunamadı: %1").arg(dosya));
    return {};
}

void TFOnizleme::sablonuDuzenle(const QString& ad, QWidget* parent)
{
    const QString dosya = sablonDosyasi(ad);
    if (dosya.isEmpty())
        return;
    report::Report r;
    r.load(dosya);
    duzenleyici()(r, parent);
}

// Puts the built-in design on disk when no file exists, so that editing starts from a real file.
// If it cannot be written, the design is loaded from memory under the same file name.
void TFOnizleme::tasarimIcinYukle(report::Report& r, const QString& dosya, const QString& yerlesik)
{
    if (!QFileInfo::exists(dosya)) {
        QDir().mkpath(QFileInfo(dosya).absolutePath());
        // f is closed at the end of this block, which flushes the text before the file is loaded
        // below.
        QFile f(dosya);
        if (f.open(QIODevice::WriteOnly))
            f.write(yerlesik.toUtf8());
    }
    // Checked again to cover both a file that was already there and one just written.
    if (QFileInfo::exists(dosya))
        r.load(dosya);
    else
        r.loadFromText(yerlesik, dosya);
}

TFOnizleme::TFOnizleme(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FOnizleme"));
    setWindowTitle(QStringLiteral("Önizleme"));
    setWindowFlags(Qt::Window | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    resize(1100, 800);
    // The template holds Turkish letters, so it must be decoded as UTF-8; as Latin-1 its headings
    // would be garbled.
    frxReport1.loadFromText(QString::fromUtf8(kKaliteKontrolSablon), QStringLiteral("KaliteKontrol"));

    auto* outer = new QHBoxLayout(cxGroupBox1);
    outer->setContentsMargins(4, 4, 4, 4);

    auto* side = new QVBoxLayout;
    auto* buttons = new QGridLayout;
    side->addLayout(buttons);
    auto* legend = new QGroupBox(QStringLiteral("KISAYOLLAR"), cxGroupBox1);
    legend->setObjectName(QStringLiteral("GrpKisayollar"));
    auto* legendLay = new QVBoxLayout(legend);
    side->addWidget(legend);
    ZtbZoom = new QSlider(Qt::Horizontal, cxGroupBox1);
    ZtbZoom->setObjectName(QStringLiteral("ZtbZoom"));
    // tekerlek divides this value by 10 to get the zoom, so the range stands for factors 0 to 20
    // and the starting value for 1.
    ZtbZoom->setRange(0, 200);
    ZtbZoom->setValue(10);
    side->addWidget(ZtbZoom);
    frxThumbnails = new QListWidget(cxGroupBox1);
    frxThumbnails->setObjectName(QStringLiteral("frxThumbnails"));
    frxThumbnails->setViewMode(QListView::IconMode);
    frxThumbnails->setFlow(QListView::TopToBottom);
    frxThumbnails->setIconSize(QSize(110, 150));
    frxThumbnails->setMovement(QListView::Static);
    side->addWidget(frxThumbnails, 1);
    outer->addLayout(side);

    frxPreview1 = new report::ReportPreview(cxGroupBox1);
    frxPreview1->setObjectName(QStringLiteral("frxPreview1"));
    frxPreview1->setReport(&frxReport1);
    // Wheel events arrive at the viewport and not at the preview itself, so the filter has to sit
    // there; eventFilter compares with the same object.
    frxPreview1->viewport()->installEventFilter(this);
    outer->addWidget(frxPreview1, 1);

    const Kisayol keys[] = {
        {&TFOnizleme::ActYazdir, "ActYazdir", QKeySequence(Qt::CTRL | Qt::Key_P), "DİREK YAZDIR"},
        {&TFOnizleme::ActDlgYazdir, "ActDlgYazdir", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_P), "DİALOG İLE YAZDIR"},
        {&TFOnizleme::ActAra, "ActAra", QKeySequence(Qt::CTRL | Qt::Key_F), "ARAMA"},
        {&TFOnizleme::ActPdf, "ActPdf", QKeySequence(Qt::CTRL | Qt::Key_K), "PDF"},
        {&TFOnizleme::ActMail, "ActMail", QKeySequence(Qt::CTRL | Qt::Key_M), "E-MAİL"},
        {&TFOnizleme::ActDuzenle, "ActDuzenle", QKeySequence(Qt::CTRL | Qt::Key_E), "DÜZENLE"},
        {&TFOnizleme::ActClose, "ActClose", QKeySequence(Qt::CTRL | Qt::Key_C), "ÇIKIŞ"},
    };
    // Counts buttons across both loops to place them in two columns. The seven shortcuts take 0 to
    // 6, so XLS gets 7 and lands in row 3, column 1, beside ÇIKIŞ.
    int i = 0;
    for (const Kisayol& k : keys) {
        auto* a = new QAction(QString::fromUtf8(k.legend), this);
        a->setObjectName(QLatin1String(k.name));
        a->setShortcut(k.key);
        a->setShortcutContext(Qt::WindowShortcut);   // Ctrl+C closes here; it does not copy
        addAction(a);
        // Fills ActYazdir and the others; the connections further down need these pointers, so
        // they must come after the loop.
        this->*(k.action) = a;
        auto* b = new QToolButton(cxGroupBox1);
        // mid(3) drops "Act", so "ActPdf" gives the button "BtnPdf" and the label "LblPdf".
        b->setObjectName(QStringLiteral("Btn") + QLatin1String(k.name).mid(3));
        b->setDefaultAction(a);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        buttons->addWidget(b, i / 2, i % 2);
        auto* l = new QLabel(k.key.toString(QKeySequence::NativeText) + QStringLiteral(" : ") + QString::fromUtf8(k.legend), legend);
        l->setObjectName(QStringLiteral("Lbl") + QLatin1String(k.name).mid(3));
        legendLay->addWidget(l);
        ++i;
    }
    // spreadsheet, web page and XML of the prepared pages: offered by the screens that ask for them
    const QList<std::tuple<QAction* TFOnizleme::*, const char*, const char*, QString>> aktarimlar{
        {&TFOnizleme::ActXls, "ActXls", "XLS", QStringLiteral("xlsx")},
        {&TFOnizleme::ActHtml, "ActHtml", "HTML", QStringLiteral("html")},
        {&TFOnizleme::ActXml, "ActXml", "XML", QStringLiteral("xml")},
        {&TFOnizleme::ActJpg, "ActJpg", "JPEG", QStringLiteral("jpg")}};
    for (const auto& [uye, ad, baslik, uzanti] : aktarimlar) {
        auto* a = new QAction(QString::fromUtf8(baslik), this);
        a->setObjectName(QLatin1String(ad));
        a->setVisible(false);
        addAction(a);
        this->*uye = a;
        auto* b = new QToolButton(cxGroupBox1);
        b->setObjectName(QStringLiteral("Btn") + QLatin1String(ad).mid(3));
        b->setDefaultAction(a);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        buttons->addWidget(b, i / 2, i % 2);
        ++i;
        // The extension is copied into the lambda because the list it comes from is gone when the
        // constructor ends.
        connectGuarded(a, &QAction::triggered, this, [this, u = uzanti] { disaAktar(u); });
    }
    connectGuarded(ActYazdir, &QAction::triggered, this, [this] { yazdir(false); });
    connectGuarded(ActDlgYazdir, &QAction::triggered, this, [this] { yazdir(true); });
    connectGuarded(ActAra, &QAction::triggered, this, [this] { ara(); });
    connectGuarded(ActPdf, &QAction::triggered, this, [this] { pdf(); });
    connectGuarded(ActMail, &QAction::triggered, this, [this] { mail(); });
    connectGuarded(ActDuzenle, &QAction::triggered, this, [this] { duzenle(); });
    connectGuarded(ActClose, &QAction::triggered, this, [this] { reject(); });
    // The row is used as the zero-based page number, so thumbnails must stay in page order. The
    // "…" item has the row of the first page not yet laid out.
    connectGuarded(frxThumbnails, &QListWidget::currentRowChanged, this, [this](int row) { frxPreview1->goToPage(row); });
    // When more pages are laid out, their thumbnails are added.
    connectGuarded(frxPreview1, &report::ReportPreview::pagesCompleted, this, [this](int) { kucukResimler(); });
}

// YaziciAdi, when set, wins over the user's preference. The result may be empty if neither is set,
// and is then passed to the print function as it is.
QString TFOnizleme::varsayilanYazici() const
{
    if (!YaziciAdi.trimmed().isEmpty())
        return YaziciAdi.trimmed();
    return userPrefs().VarsayilanYazici.trimmed();
}

// Runs on each show, so a form shown again prepares its report again. guarded takes what hazirla
// rethrows.
void TFOnizleme::FormShow()
{
    TFBaseForm::FormShow();
    guarded([this] { hazirla(); });
}

// Prepares the report afresh into the preview; the previous pages go first. Only the first
// pages are laid out before the preview shows; the rest follow when the view reaches them.
void TFOnizleme::hazirla()
{
    frxThumbnails->clear();
    if (Dm)
        frxReport1.setConnection(&Dm->DbBaglanti);   // template queries read; they never write
    // The preview is refreshed on failure too, so that it does not go on showing the state from
    // before; the error then goes on to the caller.
    try {
        frxReport1.prepareFirst(kIlkSayfalar);
    } catch (...) {
        frxPreview1->refresh();
        throw;
    }
    frxPreview1->refresh();
    kucukResimler();
}

// A thumbnail per page laid out; while pages remain, a last item stands for them.
void TFOnizleme::kucukResimler()
{
    // Adding or removing items can change the current row, and the resulting signal would move the
    // preview to another page.
    const QSignalBlocker sessiz(frxThumbnails);
    // Only the "…" item carries the UserRole flag. takeItem gives up ownership, so the item has to
    // be deleted here.
    if (frxThumbnails->count() > 0 && frxThumbnails->item(frxThumbnails->count() - 1)->data(Qt::UserRole).toBool())
        delete frxThumbnails->takeItem(frxThumbnails->count() - 1);
    // Starts after the thumbnails already present, so they are not drawn twice. With 3 present and
    // 8 pages laid out, p runs from 3 to 7 and the labels from 4 to 8.
    for (int p = frxThumbnails->count(); p < frxReport1.pageCount(); ++p) {
        auto* item = new QListWidgetItem(QIcon(QPixmap::fromImage(frxReport1.renderPage(p, 14))), QString::number(p + 1),
                                         frxThumbnails);
        item->setTextAlignment(Qt::AlignHCenter);
    }
    if (frxReport1.isPrepared() && !frxReport1.isComplete()) {
        auto* kalan = new QListWidgetItem(QStringLiteral("…"), frxThumbnails);
        kalan->setData(Qt::UserRole, true);
        kalan->setTextAlignment(Qt::AlignHCenter);
    }
}

void TFOnizleme::yazdir(bool withDialog)
{
    yazici()(frxReport1, varsayilanYazici(), withDialog, this);
}

void TFOnizleme::ara()
{
    // No value means the dialog was cancelled; blank text is treated the same way and starts no
    // search.
    const auto text = Dialogs::inputQuery(QStringLiteral("ARAMA"), QStringLiteral("Aranacak Metin"));
    if (!text || text->trimmed().isEmpty())
        return;
    if (!frxPreview1->find(text->trimmed()))
        Dialogs::showMessage(QStringLiteral("Aranan metin bulunamadı."));
}

// The name is appended directly to the folder, so the folder must end with a separator. Reports
// with the same Tip share one file, and a newer PDF replaces the older.
QString TFOnizleme::pdfYolu() const
{
    // the program folder may be read-only and is shared by every user: the data folder
    const QString folder = Dm && !Dm->VeriYolu.isEmpty() ? Dm->VeriYolu : Paths::dataFolder();
    return folder + Paths::safeFileName(Tip) + QStringLiteral(".pdf");
}

// Removes the old file first, so one that cannot be deleted is reported with a likely cause before
// the export starts.
void TFOnizleme::pdfYaz(const QString& path)
{
    if (QFile::exists(path) && !QFile::remove(path))
        throw report::ReportError(QStringLiteral("PDF dosyası yazılamadı: %1 (dosya başka bir programda açık olabilir)").arg(path));
    frxReport1.exportPdf(path);
}

void TFOnizleme::pdf()
{
    const QString path = pdfYolu();
    pdfYaz(path);
    dosyaAcici()(path);
}

void TFOnizleme::disaAktarimlariGoster(bool goster)
{
    for (QAction* a : {ActXls, ActHtml, ActXml, ActJpg})
        a->setVisible(goster);
}

// Writes the prepared report in the format of the extension, opens the file and returns its path.
// An extension other than xlsx, html or jpg is written as XML.
QString TFOnizleme::disaAktar(const QString& uzanti)
{
    const QString folder = Dm && !Dm->VeriYolu.isEmpty() ? Dm->VeriYolu : Paths::dataFolder();
    QString path = folder + Paths::safeFileName(Tip) + QLatin1Char('.') + uzanti;
    // The exporter returns the path to use, and that one is opened and returned below.
    if (uzanti == QLatin1String("xlsx"))
        path = frxReport1.exportXlsx(path);
    else if (uzanti == QLatin1String("html"))
        frxReport1.exportHtml(path);
    else if (uzanti == QLatin1String("jpg")) {
        // the page in view, as a picture
        const int sayfa = std::clamp(frxPreview1 ? frxPreview1->currentPage() : 0, 0, std::max(0, frxReport1.pageCount() - 1));
        // sayfa is kept between 0 and the last page laid out. save reports failure only by its
        // return value, so it is turned into an error here, before the opener is called.
        if (!frxReport1.renderPage(sayfa).save(path, "JPG"))
            throw Error(QStringLiteral("Dosya yazılamadı: %1").arg(path));
    }
    else
        frxReport1.exportXml(path);
    dosyaAcici()(path);
    return path;
}

// Proposes the address found for CariUnvan and lets the user change it. The PDF is written before
// MailGonder, which attaches it by path.
void TFOnizleme::mail()
{
    const QString proposal = Dm ? Dm->CariUnvanMail(CariUnvan, QStringLiteral("Mail")) : QString();
    const auto typed = Dialogs::inputQuery(QStringLiteral("Mail"), QStringLiteral("Mail Giriniz"), proposal);
    const QString address = typed ? *typed : proposal;   // cancelling keeps the proposal
    const QString path = pdfYolu();
    pdfYaz(path);
    MailGonder(Tip, address, ModelKod, path, HareketNo);
}

// Sends pDosya as an attachment and deletes it once the mail has gone; on failure the file stays.
// Pass only a file that can be made again.
void TFOnizleme::MailGonder(const QString& pTip, const QString& pMail, const QString& pKod, const QString& pDosya,
                            int pHareket)
{
    if (!Dm)
        throw Error(QStringLiteral("Veri modülü açık değil."));
    Dm->MesajTokenKaydet();   // a failure has shown its message and stops here
    TDm::MailIleti m;
    m.alici = pMail.trimmed();
    // Code "A1" with movement 7 gives the subject "# A1:7 #".
    m.konu = QStringLiteral("# %1:%2 #").arg(pKod).arg(pHareket);
    // Other report types go out without a body set here. The code is escaped because it is placed
    // inside HTML.
    if (pTip.compare(QLatin1String("KaliteKontrol"), Qt::CaseInsensitive) == 0)
        m.govdeHtml = QStringLiteral("<br><br> # ") + pKod.toHtmlEscaped() + QStringLiteral(" # Kodlu Urunun # ")
                      + QString::number(pHareket) + QStringLiteral(" # Id Ile Olusturulan Kalite Kontrol Sertifikasi Ektedir")
                      + QStringLiteral("<br><br>");
    m.ekler << pDosya;
    QString why;
    if (Dm->MailIletiGonder(m, &why)) {
        Dialogs::showMessage(QStringLiteral("Mail Gönderildi!"));
        QFile::remove(pDosya);
    } else {
        // MailIletiGonder reports failure by its return value and why; wrapping the text in an
        // Error lets failureText format it like other failures.
        Dialogs::showMessage(failureText(QStringLiteral("Mail Gönderme Başarısız!"), Error(why, QStringLiteral("ESmtpError"))));
    }
}

// For the quality certificate the template is first loaded again from its file, so the editor
// starts from that and not from the design built into the form. Other reports are edited as they
// are loaded.
void TFOnizleme::duzenle()
{
    if (Tip.compare(QLatin1String("KaliteKontrol"), Qt::CaseInsensitive) == 0)
        frxReport1.reloadTemplate(report::templateFile(QStringLiteral("KaliteKontrol"), Dm ? Dm->ExeYolu : QString()));
    duzenleyici()(frxReport1, this);
}

// A turn moves the slider by 10 whatever the size of delta; only its sign counts. From 10, one
// turn up gives 20 and factor 2. From 10 down, the slider reaches 0 and the factor 0, so setZoom
// is skipped and the zoom stays as it was.
void TFOnizleme::tekerlek(int delta)
{
    ZtbZoom->setValue(std::clamp(ZtbZoom->value() + (delta < 0 ? -10 : 10), 0, 200));
    // Rounded up for slider values that are not tens: 15 gives factor 2.
    const int factor = int(std::ceil(ZtbZoom->value() / 10.0));
    if (factor >= 1)
        frxPreview1->setZoom(factor);
}

bool TFOnizleme::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel && watched == frxPreview1->viewport()) {
        // A sideways turn has y equal to 0; it changes no zoom but is still consumed below.
        const int d = static_cast<QWheelEvent*>(event)->angleDelta().y();
        if (d != 0)
            guarded([&] { tekerlek(d); });
        return true;   // the wheel zooms; it does not scroll
    }
    return TFBaseForm::eventFilter(watched, event);
}

// Handles wheel turns that reach the form itself, outside the preview's viewport, with the same
// zoom. Accepting the event keeps it from going on to a parent widget.
void TFOnizleme::wheelEvent(QWheelEvent* e)
{
    if (e->angleDelta().y() != 0)
        guarded([&] { tekerlek(e->angleDelta().y()); });
    e->accept();
}

} // namespace talvo
