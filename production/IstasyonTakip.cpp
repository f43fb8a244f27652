/*
 * Runs the station tracking dialog: the constructor adds the filter, an order choice and a second
 * output button to the panels of the base dialog. Both output buttons end in one handler, which
 * takes the condition from the filter, lets IstasyonTakipService fill the table mt, and then
 * either writes and opens the workbook or hands the same rows to the report preview. The dialog's
 * settings are read when it is shown and written when it closes, both under kBolum.
 */
#include "production/IstasyonTakip.h"

#include "core/Dm.h"
#include "platform/CheckCombo.h"
#include "platform/Errors.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "platform/Settings.h"
#include "platform/report/Report.h"
#include "production/IstasyonTakipService.h"
#include "production/UretimRaporFiltresi.h"
#include "shell/IslemIlerleme.h"
#include "shell/Onizleme.h"
#include "shell/RaporAyarlari.h"
#include "shell/Screens.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvo {

namespace {

const QString kBolum = QStringLiteral("Istasyon Takip");
const QString kSinif = QStringLiteral("TFIstasyonTakip");

} // namespace

TFIstasyonTakip::TFIstasyonTakip(QWidget* parent) : TFBaseRaporDialog(parent), mt(new MemTable(this))
{
    setObjectName(QStringLiteral("FIstasyonTakip"));
    setWindowTitle(QStringLiteral("İstasyon Takip"));
    BtnExcel = new QPushButton(QStringLiteral("Excel"), cxGroupBox3);
    BtnExcel->setObjectName(QStringLiteral("BtnExcel"));
    // BtnYazdirClick receives this Tag: 2 takes the workbook branch, 0 the preview.
    BtnExcel->setProperty("Tag", 2);
    BtnYazdir->setProperty("Tag", 0);
    if (auto* l = qobject_cast<QBoxLayout*>(cxGroupBox3->layout()))
        l->insertWidget(l->indexOf(BtnYazdir) + 1, BtnExcel);
    auto* root = new QVBoxLayout(cxGroupBox2);
    Filtre = new TUretimRaporFiltresi(cxGroupBox2, false);
    root->addWidget(Filtre);
    cbSiralama1 = new QComboBox(Filtre);
    cbSiralama1->setObjectName(QStringLiteral("cbSiralama1"));
    cbSiralama1->addItems(IstasyonTakipService::siralamalar());
    // Read once before adding, so the label and the combo share the first row below the filter's
    // own; asking again after the label would give a later row.
    const int satir = Filtre->izgara->rowCount();
    Filtre->izgara->addWidget(new QLabel(QStringLiteral("Sıralama"), Filtre), satir, 0);
    Filtre->izgara->addWidget(cbSiralama1, satir, 1);
    root->addStretch(1);
    // The fields must exist before hazirla appends rows keyed by these names. They are declared as
    // QVariant because excelYaz chooses the cell format from the type of the value it reads back.
    for (const QString& f : IstasyonTakipService::alanlar())
        mt->addField(f, QMetaType(QMetaType::QVariant));
    for (QPushButton* b : {BtnYazdir, BtnExcel})
        connectGuarded(b, &QPushButton::clicked, this, [this, b] { BtnYazdirClick(b->property("Tag").toInt()); });
    connectGuarded(BtnDuzenle, &QPushButton::clicked, this, [this] { BtnDuzenleClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
}

TFIstasyonTakip::~TFIstasyonTakip()
{
    Screens::releaseInstance(kSinif, this);
}

void TFIstasyonTakip::FormShow()
{
    TFBaseRaporDialog::FormShow();
    Screens::setInstance(kSinif, this);
    // The lists are filled first, then the saved settings are read, and chtarihClick runs last so
    // that it sees the filter's final state.
    if (Dm)
        guarded([this] { Filtre->doldur(*Dm); });
    guarded([this] { raporAyarlariniOku(this, kBolum); });
    Filtre->chtarihClick();
}

void TFIstasyonTakip::FormClose()
{
    guarded([this] { raporAyarlariniYaz(this, kBolum); });
    TFBaseRaporDialog::FormClose();
}

QString TFIstasyonTakip::sablon() const
{
    // Compared by the text of the choice, so the string has to stay equal to the entry in
    // siralamalar().
    return cbSiralama1->currentText() == QLatin1String("Fsn2Unvan") ? QStringLiteral("IstasyonTakipFason")
                                                                     : QStringLiteral("IstasyonTakip");
}

QString TFIstasyonTakip::excelYolu()
{
    // Folder and name are joined without a separator, so the folder must end in one.
    const QString klasor = Dm && !Dm->VeriYolu.isEmpty() ? Dm->VeriYolu : Paths::dataFolder();
    return klasor + QStringLiteral("IstasyonTakip.xlsx");
}

void TFIstasyonTakip::BtnYazdirClick(int tag)
{
    const UretimRaporKosulu k = Filtre->kosul();
    TFOnizleme o(this);
    // the template first: a missing one stops before the long work
    const QString dosya = report::templateFile(sablon(), Dm->ExeYolu);
    if (!QFile::exists(dosya))
        throw Error(QStringLiteral("Rapor şablonu bulunamadı: %1").arg(dosya));
    o.frxReport1.load(dosya);
    {
        // std::ref passes this very progress object; std::function would otherwise hold a copy of
        // it. On false the run was cancelled, mt keeps its earlier rows and neither output is
        // made.
        IslemIlerleme ilerleme(QStringLiteral("Üretim emirleri hesaplanıyor..."), this);
        if (!IstasyonTakipService(*Dm).hazirla(k, cbSiralama1->currentText(), *mt, std::ref(ilerleme)))
            return;
        ilerleme.kapat();
    }
    if (tag == 2) {
        TFOnizleme::dosyaAcici()(IstasyonTakipService::excelYaz(*mt, excelYolu()));
        return;
    }
    o.Tip = QStringLiteral("IstasyonTakip");
    o.frxReport1.setDataset(QStringLiteral("frxDBDataset1"), *mt);
    o.frxReport1.prepare();
    TFOnizleme::gosterici()(o);
}

void TFIstasyonTakip::BtnDuzenleClick()
{
    TFOnizleme::sablonuDuzenle(QStringLiteral("IstasyonTakip"), this);
}

} // namespace talvo
