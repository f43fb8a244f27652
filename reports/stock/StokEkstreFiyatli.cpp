/*
 * Runs the priced stock statement for the chosen filters and shows it in a preview, or opens its
 * template for editing. hazirla keeps the last run in three members: the rows in mt_AnaSorgu, the
 * filter text in STFiltre, and the totals and missing rates in sonuc. raporuHazirla only reads
 * these, and both printing and editing pass through it, so a template meets the same data set and
 * memo names either way.
 */
#include "reports/stock/StokEkstreFiyatli.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Guard.h"
#include "platform/report/Report.h"
#include "reports/RaporDugmeleri.h"
#include "reports/stock/StokRaporFiltresi.h"
#include "shell/IslemIlerleme.h"
#include "shell/Onizleme.h"
#include "shell/Screens.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvo {

namespace {

const QString kSinif = QStringLiteral("TFStokEkstreFiyatli");
// Names the template file and is also the Tip given to the preview.
const QString kSablon = QStringLiteral("StokEkstreFiyatli");

} // namespace

TFStokEkstreFiyatli::TFStokEkstreFiyatli(QWidget* parent) : TFBaseRaporDialog(parent)
{
    setObjectName(QStringLiteral("FStokEkstreFiyatli"));
    setWindowTitle(QStringLiteral("Stok Ekstre Fiyatlı"));
    resize(560, 680);
    BtnYazdir->setText(QStringLiteral("Yazdır"));
    BtnDuzenle->setText(QStringLiteral("Düzenle"));
    BtnCikis->setText(QStringLiteral("Çıkış"));
    auto* govde = new QVBoxLayout(cxGroupBox2);
    auto* filtreler = new QGroupBox(cxGroupBox2);
    filtreler->setObjectName(QStringLiteral("cxGroupBox1"));
    govde->addWidget(filtreler);
    // True also creates cbDrm, cb_FiltrePB and cb_DokumPB, which FormShow and secim use without a
    // null test.
    filtreleriKur(this, filtreler, true);
    lbKurEksik = kurEksikEtiketi(dxStatusBar1);
    connectGuarded(BtnYazdir, &QPushButton::clicked, this, [this] { BtnYazdirClick(); });
    connectGuarded(BtnDuzenle, &QPushButton::clicked, this, [this] { BtnDuzenleClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
}

TFStokEkstreFiyatli::~TFStokEkstreFiyatli()
{
    Screens::releaseInstance(kSinif, this);
}

void TFStokEkstreFiyatli::FormShow()
{
    TFBaseRaporDialog::FormShow();
    Screens::setInstance(kSinif, this);
    if (Dm)
        listeleriDoldur(*Dm);
    // Comes after the lists are filled, since a stored choice can only be selected among existing
    // items.
    stokRaporFiltreleriniOku(this, stokrapor::kStokEkstreFiyatli);
    if (cb_DokumPB->currentIndex() < 0)
        cb_DokumPB->setCurrentIndex(0);   // a stored position beyond the list: "TL"
    chbTarihClick();
    if (Dm)
        depoYetkisi(*Dm);
}

void TFStokEkstreFiyatli::FormClose()
{
    stokRaporFiltreleriniYaz(this, stokrapor::kStokEkstreFiyatli);
    TFBaseRaporDialog::FormClose();
}

bool TFStokEkstreFiyatli::hazirla()
{
    if (!Dm)
        throw Error(QStringLiteral("Veritabanı açık değil."));
    const StokEkstreSecimi s = secim();
    // Both checks run before the loop starts, but only the first message is shown: with a wrong
    // date range and a broken rate rule, the user sees the date message.
    for (const QString& h : {StokEkstreService::tarihHatasi(s), StokEkstreService::kurKuraliHatasi(*Dm)})
        if (!h.isEmpty()) {
            Dialogs::showMessage(h);
            return false;
        }
    // Cleared only after the checks, so a refused run leaves the label, the filter text and the
    // rows of the previous one together.
    lbKurEksik->clear();
    // Taken from the same selection as the run, so the printed filter text still fits the rows if
    // the boxes are changed later.
    STFiltre = StokEkstreService::filtreSatirlari(s);
    IslemIlerleme ilerleme(QStringLiteral("Fiyatlı stok ekstresi hazırlanıyor..."), this);
    sonuc = StokEkstreService(*Dm).fiyatliHazirla(s, mt_AnaSorgu,
                                                  [&ilerleme](int konum, int toplam) { return ilerleme(konum, toplam); });
    ilerleme.kapat();
    // Set after a cancelled run too, before the result is tested.
    lbKurEksik->setText(sonuc.kursuz.metin());
    return !sonuc.iptal;
}

void TFStokEkstreFiyatli::raporuHazirla(report::Report& r) const
{
    r.setDataset(QStringLiteral("frxDBDataset1"), mt_AnaSorgu);
    // a template without these memos is shown all the same
    if (r.hasObject(QStringLiteral("DipBF")))
        r.setText(QStringLiteral("DipBF"), sonuc.dipBF());
    if (r.hasObject(QStringLiteral("FiltreMemo")))
        r.setText(QStringLiteral("FiltreMemo"), STFiltre.join(u'\n'));
    // This is a report variable, not a memo, hence the different test; it gets the same text as
    // the status bar label.
    if (r.hasVariable(QStringLiteral("KurEksik")))
        r.setVariable(QStringLiteral("KurEksik"), sonuc.kursuz.metin());
}

void TFStokEkstreFiyatli::BtnYazdirClick()
{
    if (!hazirla())
        return;   // nothing of a stopped or cancelled run is printed
    TFOnizleme o(this);
    report::Report& r = o.frxReport1;
    const QString dosya = report::templateFile(kSablon, Dm->ExeYolu);
    if (QFileInfo::exists(dosya))
        r.load(dosya);
    else
        r.loadFromText(StokEkstreService::fiyatliYerlesikSablon(), dosya);
    // Has to follow the load, because it looks up memos in the loaded template, and precede
    // prepare, so that their texts are in place by then.
    raporuHazirla(r);
    r.prepare();
    o.Tip = kSablon;
    o.disaAktarimlariGoster(true);
    TFOnizleme::gosterici()(o);
}

void TFStokEkstreFiyatli::BtnDuzenleClick()
{
    report::Report r;
    TFOnizleme::tasarimIcinYukle(r, report::templateFile(kSablon, Dm->ExeYolu), StokEkstreService::fiyatliYerlesikSablon());
    // No run is made here: the editor gets what the last one left, which is nothing before the
    // first.
    raporuHazirla(r);
    TFOnizleme::duzenleyici()(r, this);
}

} // namespace talvo
