/*
 * Collects the choices for the production trial balance and turns them into a previewed report.
 * The constructor adds its own combos and check boxes to the grid of the shared filter panel;
 * FormShow and FormClose read and write them as saved settings. Printing checks the template
 * first, then lets UretimMizanService fill `mt1`, and finally sets the headings, group bands and
 * closing unit cost before the preview opens. The combo positions are passed on as plain indexes,
 * so the lists and the service must agree on their order.
 */
#include "production/UretimMizan.h"

#include "core/Dm.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "platform/report/Report.h"
#include "production/UretimMizanService.h"
#include "production/UretimRaporFiltresi.h"
#include "shell/Onizleme.h"
#include "shell/RaporAyarlari.h"
#include "shell/Screens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace talvo {

namespace {

const QString kBolum = QStringLiteral("Uretim Mizan");
const QString kSinif = QStringLiteral("TFrmUretimMizan");
// Printing and template editing both use this name, so an edit is made to the same template that
// the report loads.
const QString kSablon = QStringLiteral("UretimMizanYeni");

} // namespace

TFrmUretimMizan::TFrmUretimMizan(QWidget* parent) : TFrmMizanRapor(parent), m_mt(std::make_unique<MemTable>())
{
    setObjectName(QStringLiteral("FrmUretimMizan"));
    setWindowTitle(QStringLiteral("URETIM MIZAN"));
    BtnGrafik->hide();
    auto* root = new QVBoxLayout(Grup);
    Filtre = new TUretimRaporFiltresi(Grup, true);
    root->addWidget(Filtre);
    root->addStretch(1);
    QGridLayout* g = Filtre->izgara;
    // New rows start below those the panel has already placed. `secim` puts a label and a combo on
    // row `satir` and moves it on by one, so after three calls the check boxes land on the fourth
    // new row.
    int satir = g->rowCount();
    const auto secim = [&](const char* ad, const QString& etiket, const QStringList& ogeler) {
        auto* c = new QComboBox(Filtre);
        c->setObjectName(QLatin1String(ad));
        c->addItems(ogeler);
        auto* l = new QLabel(etiket, Filtre);
        g->addWidget(l, satir, 0);
        g->addWidget(c, satir++, 1);
        return std::pair{c, l};
    };
    cb_Grup1 = secim("cb_Grup1", QStringLiteral("Grup 1"), UretimMizanService::gruplar()).first;
    cb_Siralama1 = secim("cb_Siralama1", QStringLiteral("Sıralama"), UretimMizanService::siralamalar()).first;
    // This is the one call that keeps the label as well, because it has to be hidden together with
    // its combo.
    const auto [tip, tipEtiketi] = secim("cbTip", QStringLiteral("Görünüm"), {QStringLiteral("Model"), QStringLiteral("Stok")});
    cbTip = tip;
    // kept with the settings only; it takes no part in the report
    cbTip->hide();
    tipEtiketi->hide();
    chb_Detay = new QCheckBox(QStringLiteral("Detay Göster"), Filtre);
    chb_Detay->setObjectName(QStringLiteral("chb_Detay"));
    chbFire = new QCheckBox(QStringLiteral("Fire Adetlerini Göster"), Filtre);
    chbFire->setObjectName(QStringLiteral("chbFire"));
    g->addWidget(chb_Detay, satir, 0);
    g->addWidget(chbFire, satir, 1);
    // `m_mt` owns the table and has no Qt parent; `mt1` is a plain pointer to it and must not be
    // deleted.
    mt1 = m_mt.get();
    for (const QString& f : UretimMizanService::alanlar())
        mt1->addField(f, QMetaType(QMetaType::QVariant));
    connectGuarded(BtnYazdir, &QToolButton::clicked, this, [this] { BtnYazdirClick(); });
    connectGuarded(BtnDuzenle, &QToolButton::clicked, this, [this] { BtnDuzenleClick(); });
    connectGuarded(BtnCikis, &QToolButton::clicked, this, [this] { close(); });
}

TFrmUretimMizan::~TFrmUretimMizan()
{
    // The entry is cleared just when it still points here, so closing this form does not
    // unregister another instance that was shown later.
    if (Screens::instance(kSinif) == this)
        Screens::setInstance(kSinif, nullptr);
}

void TFrmUretimMizan::FormShow()
{
    TFrmMizanRapor::FormShow();
    Screens::setInstance(kSinif, this);
    if (Dm)
        guarded([this] { Filtre->doldur(*Dm); });
    // The settings are read after the panel is filled, and chtarihClick runs last so that it works
    // on the restored state of the controls.
    guarded([this] { raporAyarlariniOku(this, kBolum); });
    Filtre->chtarihClick();
}

void TFrmUretimMizan::FormClose()
{
    guarded([this] { raporAyarlariniYaz(this, kBolum); });
    TFrmMizanRapor::FormClose();
}

void TFrmUretimMizan::BtnYazdirClick()
{
    const UretimRaporKosulu k = Filtre->kosul();
    const UretimMizanSecimi s{cb_Grup1->currentIndex(), chb_Detay->isChecked(), chbFire->isChecked(),
                              cb_Siralama1->currentIndex()};
    TFOnizleme o(this);
    report::Report& r = o.frxReport1;
    const QString dosya = report::templateFile(kSablon, Dm->ExeYolu);
    // The file and the four objects the code relies on are checked before any data is read, so an
    // unsuitable template stops the report with its file name in the message, before the query
    // runs.
    if (!QFile::exists(dosya))
        throw Error(QStringLiteral("Rapor şablonu bulunamadı: %1").arg(dosya));
    r.load(dosya);
    for (const char* ad : {"lbKalemKod", "lbKalemUnvan", "GrupHeader1", "GrupFooter1"})
        if (!r.hasObject(QLatin1String(ad)))
            throw Error(QStringLiteral("Rapor şablonunda %1 nesnesi yok: %2").arg(QLatin1String(ad), dosya));
    UretimMizanService(*Dm).hazirla(k, s, *mt1);
    r.setDataset(QStringLiteral("frxDBDataset1"), *mt1);
    r.setText(QStringLiteral("lbKalemKod"), UretimMizanService::kodBasligi(s.grup));
    r.setText(QStringLiteral("lbKalemUnvan"), UretimMizanService::unvanBasligi(s.grup));
    // The group bands appear when a breakdown is asked for and the grouping allows one. With
    // ModelKod chosen they stay hidden even if the detail box is ticked, which matches how hazirla
    // builds its rows.
    const bool gruplu = s.detay && UretimMizanService::kirilimVar(s.grup);
    r.setVisible(QStringLiteral("GrupHeader1"), gruplu);
    r.setVisible(QStringLiteral("GrupFooter1"), gruplu);
    r.setText(QStringLiteral("EdtKapanisBF"),
              fmt::formatFloat(QStringLiteral("###,##0.00"), UretimMizanService::kapanisBirimFiyati(*mt1)));
    r.prepare();
    o.Tip = QStringLiteral("UretimMizan");
    o.disaAktarimlariGoster(true);
    TFOnizleme::gosterici()(o);
}

void TFrmUretimMizan::BtnDuzenleClick()
{
    TFOnizleme::sablonuDuzenle(kSablon, this);
}

} // namespace talvo
