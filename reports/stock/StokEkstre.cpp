/*
 * Lets the user choose filters and a grouping for the plain stock statement, runs it and sends the
 * rows to a preview. FormShow fills the pick lists and then restores the stored filters, and
 * FormClose stores them again. Printing goes through hazirla, which turns the filter boxes into a
 * selection and has the service fill mt; only a true result goes on to the template. The grouping
 * shapes the run and also picks the template, so printing and editing both read it through grup().
 */
#include "reports/stock/StokEkstre.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Guard.h"
#include "platform/RadioGroup.h"
#include "reports/stock/StokRaporFiltresi.h"
#include "shell/IslemIlerleme.h"
#include "shell/Onizleme.h"
#include "shell/Screens.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QAction>
#include <QToolBar>
#include <QToolButton>

namespace talvo {

namespace {

// FormShow registers the dialog under this key and the destructor releases it, so both must use
// the same string.
const QString kSinif = QStringLiteral("TFrmStokEkstre");

} // namespace

TFrmStokEkstre::TFrmStokEkstre(QWidget* parent) : TFrmMizanRapor(parent)
{
    setObjectName(QStringLiteral("FrmStokEkstre"));
    setWindowTitle(QStringLiteral("STOK EKSTRE"));
    resize(760, 640);
    // the ribbon shows "Yazdır", "Düzenle" and "Çıkış" only; a toolbar hides a button by its action
    for (QAction* a : dxBarManager1Bar1->actions())
        if (QWidget* w = dxBarManager1Bar1->widgetForAction(a); w == BtnGrafik || w == BtnExcel)
            a->setVisible(false);
    auto* govde = new QHBoxLayout(Grup);
    auto* filtreler = new QGroupBox(Grup);
    filtreler->setObjectName(QStringLiteral("cxGroupBox1"));
    govde->addWidget(filtreler, 3);
    // False leaves out the Drm and currency controls; their pointers stay null.
    filtreleriKur(this, filtreler, false);
    GrupSecenek = new RadioGroup(QStringLiteral("Gruplama"),
                                 {QStringLiteral("Grupsuz"), QStringLiteral("ModelKod"), QStringLiteral("StokKod")}, Grup);
    GrupSecenek->setObjectName(QStringLiteral("GrupSecenek"));
    GrupSecenek->setItemIndex(0);
    govde->addWidget(GrupSecenek, 1, Qt::AlignTop);
    connectGuarded(BtnYazdir, &QToolButton::clicked, this, [this] { BtnYazdirClick(); });
    connectGuarded(BtnDuzenle, &QToolButton::clicked, this, [this] { BtnDuzenleClick(); });
    connectGuarded(BtnCikis, &QToolButton::clicked, this, [this] { close(); });
}

TFrmStokEkstre::~TFrmStokEkstre()
{
    Screens::releaseInstance(kSinif, this);
}

void TFrmStokEkstre::FormShow()
{
    TFrmMizanRapor::FormShow();
    Screens::setInstance(kSinif, this);
    // the lists first, so the restore finds their items
    if (Dm)
        listeleriDoldur(*Dm);
    stokRaporFiltreleriniOku(this, stokrapor::kStokEkstre);
    if (GrupSecenek->itemIndex() < 0)
        GrupSecenek->setItemIndex(0);   // a stored position beyond the list
    // A box whose state the restore did not change emits no toggled signal, so the enabling is set
    // here in any case.
    chbTarihClick();
    if (Dm)
        depoYetkisi(*Dm);
}

void TFrmStokEkstre::FormClose()
{
    stokRaporFiltreleriniYaz(this, stokrapor::kStokEkstre);
    TFrmMizanRapor::FormClose();
}

EkstreGrubu TFrmStokEkstre::grup() const
{
    // The item index doubles as the enum value, so the order of the captions must match
    // EkstreGrubu. An index of -1 becomes 0 and one of 5 becomes 2.
    return static_cast<EkstreGrubu>(qBound(0, GrupSecenek->itemIndex(), 2));
}

bool TFrmStokEkstre::hazirla()
{
    if (!Dm)
        throw Error(QStringLiteral("Veritabanı açık değil."));
    const StokEkstreSecimi s = secim();
    // Checked before the progress window opens; a refused range leaves the rows of the previous
    // run in mt.
    if (const QString h = StokEkstreService::tarihHatasi(s); !h.isEmpty()) {
        Dialogs::showMessage(h);
        return false;
    }
    IslemIlerleme ilerleme(QStringLiteral("Stok ekstresi hazırlanıyor..."), this);
    const bool tamam = StokEkstreService(*Dm).hazirla(s, grup(), mt,
                                                      [&ilerleme](int konum, int toplam) { return ilerleme(konum, toplam); });
    ilerleme.kapat();
    return tamam;
}

void TFrmStokEkstre::BtnYazdirClick()
{
    if (!hazirla())
        return;   // nothing of a stopped or cancelled run is printed
    TFOnizleme o(this);
    report::Report& r = o.frxReport1;
    const QString dosya = report::templateFile(StokEkstreService::sablonAdi(grup()), Dm->ExeYolu);
    // An existing template file wins over the built-in text.
    if (QFileInfo::exists(dosya))
        r.load(dosya);
    else
        r.loadFromText(StokEkstreService::yerlesikSablon(), dosya);
    r.setDataset(QStringLiteral("frxDBDataset1"), mt);
    r.prepare();
    o.Tip = QStringLiteral("StokEkstre");
    o.disaAktarimlariGoster(true);
    TFOnizleme::gosterici()(o);
}

void TFrmStokEkstre::BtnDuzenleClick()
{
    // Editing needs no run: the template is opened without a data set and the filters are not
    // checked.
    report::Report r;
    TFOnizleme::tasarimIcinYukle(r, report::templateFile(StokEkstreService::sablonAdi(grup()), Dm->ExeYolu),
                                 StokEkstreService::yerlesikSablon());
    TFOnizleme::duzenleyici()(r, this);
}

} // namespace talvo
