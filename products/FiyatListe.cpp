/*
 * Drives the price list screen: the chosen filter becomes rows in `mt`, which go to the preview or
 * to an Excel file. Printing and exporting both rebuild the rows through satirlariOlustur first,
 * under a progress window with cancel; editing the template uses `mt` as it stands. The filter's
 * choices are loaded when the form is shown and saved when it closes.
 */
#include "products/FiyatListe.h"

#include "core/Dm.h"
#include "platform/Guard.h"
#include "platform/Settings.h"
#include "platform/report/Report.h"
#include "products/FiyatListeFiltre.h"
#include "products/NitelikOrtak.h"
#include "shell/Onizleme.h"
#include "shell/ProgramStart.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QProgressDialog>
#include <QVBoxLayout>

namespace talvo {

namespace {
// Loading and saving the filter use this one section name; changing it would lose the saved
// choices.
const QString kBolum = QStringLiteral("FiyatListe");
} // namespace

// `tutucu` owns the window and the returned callback keeps a bare pointer to it, so `tutucu` must
// outlive the last call of the callback. The timer is shared so that copies of the callback
// measure the same interval.
FiyatIlerleme fiyatIlerlemesi(QWidget* parent, const QString& metin, std::unique_ptr<QObject>& tutucu)
{
    auto* d = new QProgressDialog(metin, QStringLiteral("İptal"), 0, 0, parent);
    d->setObjectName(QStringLiteral("Ilerleme"));
    d->setWindowModality(Qt::WindowModal);
    d->setMinimumDuration(500);
    tutucu.reset(d);
    auto saat = std::make_shared<QElapsedTimer>();
    saat->start();
    // events run a few times a second, not for every row of a long read
    return [d, saat](int yapilan, int toplam) {
        // Calls less than 50 ms after the last update only report the cancel state, which limits
        // updates to about twenty a second.
        if (saat->elapsed() < 50)
            return !d->wasCanceled();
        saat->restart();
        // An unknown total (0) leaves the range at 0 to 0, which Qt shows as a busy bar.
        if (toplam > 0 && d->maximum() != toplam)
            d->setMaximum(toplam);
        d->setValue(toplam > 0 ? yapilan : 0);
        // Lets a click on the cancel button arrive while the run holds the main thread.
        QApplication::processEvents();
        return !d->wasCanceled();
    };
}

TFFiyatListe::TFFiyatListe(QWidget* parent) : TFBaseRaporDialog(parent), bugun(QDate::currentDate())
{
    setObjectName(QStringLiteral("FFiyatListe"));
    setWindowTitle(QStringLiteral("Fiyat Listesi"));
    // The fields exist from the start, so the template editor can be given `mt` before anything
    // was printed.
    FiyatListeService::raporAlanlari(mt);
    auto* v = new QVBoxLayout(cxGroupBox2);
    filtre = new FiyatListeFiltrePaneli(true, cxGroupBox2);
    v->addWidget(filtre);
    cb_sifir = new QCheckBox(QStringLiteral("Sıfırları Yazdırma"), cxGroupBox2);
    cb_sifir->setObjectName(QStringLiteral("cb_sifir"));
    v->addWidget(cb_sifir);
    cbGruplama = new QComboBox(cxGroupBox2);
    cbGruplama->setObjectName(QStringLiteral("cbGruplama"));
    cbGruplama->addItems({QStringLiteral("ListeNo"), QStringLiteral("KalemKod")});
    cbGruplama->hide();
    BtnExcel = new QPushButton(QStringLiteral("EXCEL"), cxGroupBox3);
    BtnExcel->setObjectName(QStringLiteral("BtnExcel"));
    if (cxGroupBox3->layout())
        cxGroupBox3->layout()->addWidget(BtnExcel);
    // the kinds come from the cache at creation and keep their ticks
    filtre->listeleriDoldur(true);

    connectGuarded(BtnYazdir, &QPushButton::clicked, this, [this] { BtnYazdirClick(); });
    connectGuarded(BtnDuzenle, &QPushButton::clicked, this, [this] { BtnDuzenleClick(); });
    connectGuarded(BtnExcel, &QPushButton::clicked, this, [this] { BtnExcelClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
}

void TFFiyatListe::FormShow()
{
    TFBaseRaporDialog::FormShow();
    filtre->yukle(kBolum);
    filtre->listeleriDoldur(false);
}

void TFFiyatListe::FormClose()
{
    filtre->kaydet(kBolum);
    TFBaseRaporDialog::FormClose();
}

void TFFiyatListe::satirlariOlustur()
{
    // Frees the progress window on leaving the method, also when rapor throws.
    std::unique_ptr<QObject> tutucu;
    FiyatListeService(*Dm).rapor(mt, filtre->filtre(), cb_sifir->isChecked(), bugun,
                                 fiyatIlerlemesi(this, QStringLiteral("Fiyat listesi hazırlanıyor..."), tutucu));
}

// Layout used when there is no template file. The columns fill the A4 width inside the margins: 35
// + 55 + 4 x 25 = 190, which is 210 less 10 on each side. "dbds" and "Tarih" must match the names
// set in BtnYazdirClick.
QString TFFiyatListe::kendiYerlesimi()
{
    return QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><report><variable name=\"Tarih\"></variable>"
        "<page size=\"A4\" margins=\"10\"><band type=\"reportTitle\" height=\"16\">"
        "<text left=\"0\" top=\"0\" width=\"140\" height=\"8\" bold=\"true\">FİYAT LİSTESİ</text>"
        "<text left=\"140\" top=\"0\" width=\"50\" height=\"6\" align=\"right\">[Tarih]</text></band>"
        "<band type=\"masterData\" dataset=\"dbds\" height=\"6\">"
        "<text left=\"0\" width=\"35\">[dbds.Grup]</text><text left=\"35\" width=\"55\">[dbds.DetKod]</text>"
        "<text left=\"90\" width=\"25\" align=\"right\" format=\"###,##0.00\">[dbds.TL1]</text>"
        "<text left=\"115\" width=\"25\" align=\"right\" format=\"###,##0.00\">[dbds.EUR]</text>"
        "<text left=\"140\" width=\"25\" align=\"right\" format=\"###,##0.00\">[dbds.USd]</text>"
        "<text left=\"165\" width=\"25\" align=\"right\" format=\"###,##0.00\">[dbds.TL2]</text>"
        "</band></page></report>");
}

void TFFiyatListe::BtnYazdirClick()
{
    satirlariOlustur();
    // The shared preview form is used if there is one; otherwise `kendi` holds a preview that is
    // freed when the handler ends.
    auto* paylasilan = qobject_cast<TFOnizleme*>(sharedForm(QStringLiteral("TFOnizleme")));
    std::unique_ptr<TFOnizleme> kendi;
    TFOnizleme* o = paylasilan;
    if (!o) {
        kendi = std::make_unique<TFOnizleme>(this);
        o = kendi.get();
    }
    // A template file on disk takes precedence over the built-in layout.
    const QString dosya = report::templateFile(QStringLiteral("FiyatListe"), Dm->ExeYolu);
    if (QFileInfo::exists(dosya))
        o->frxReport1.load(dosya);
    else
        o->frxReport1.loadFromText(kendiYerlesimi(), QStringLiteral("FiyatListe"));
    // The shared form may still hold datasets of an earlier report, so they are dropped before
    // this one is set.
    o->frxReport1.clearDatasets();
    o->frxReport1.setDataset(QStringLiteral("dbds"), mt);
    o->frxReport1.setVariable(QStringLiteral("Tarih"), bugun);
    o->Tip = QStringLiteral("FiyatListe");
    nitelik::modalGoster(o);
}

void TFFiyatListe::BtnDuzenleClick()
{
    report::Report r;
    TFOnizleme::tasarimIcinYukle(r, report::templateFile(QStringLiteral("FiyatListe"), Dm->ExeYolu), kendiYerlesimi());
    r.setDataset(QStringLiteral("dbds"), mt);
    TFOnizleme::duzenleyici()(r, this);
}

// The folder is joined without a separator, so dataFolder() has to end with one. The fixed name
// means each export replaces the previous one.
QString TFFiyatListe::excelYolu()
{
    return Paths::dataFolder() + QStringLiteral("FiyatListesi.xlsx");
}

void TFFiyatListe::BtnExcelClick()
{
    // Built anew with the current filter, so the export does not depend on an earlier print.
    satirlariOlustur();
    const QString yol = excelYolu();
    QFile::remove(yol);
    FiyatListeService::excelYaz(mt, yol);
    TFOnizleme::dosyaAcici()(yol);
}

} // namespace talvo
