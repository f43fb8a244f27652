/*
 * Collects warehouses, a threshold choice and optional filters, lets the service fill mt_AnaSorgu
 * from them and shows the result in a preview built on a report template. Each filter pairs a
 * check box with an input: the box enables the input, and the report leaves out the value of an
 * unticked text filter. FormShow restores the selections from the ini file and FormClose writes
 * them back, both using the widgets' object names as keys, so renaming a widget loses its stored
 * value.
 */
#include "stock/KritikStokRaporlari.h"

#include "core/Arabul.h"
#include "core/Dm.h"
#include "platform/CheckCombo.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "platform/LookupButton.h"
#include "platform/report/Report.h"
#include "shell/BaseForm.h"
#include "shell/FormAraclari.h"
#include "shell/IslemIlerleme.h"
#include "shell/ListeleDev.h"
#include "shell/Onizleme.h"
#include "stock/KritikStokService.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

namespace talvo {

namespace {

// Serves as ini section, as template key and as the preview's Tip, so changing it cuts the form
// off from stored selections and templates alike.
const QString kBolum = QStringLiteral("KritikStok");

// Adds the lookup button to the edit and returns its action, which the constructor connects to the
// matching search.
QAction* dugme(QLineEdit* e, const char* ad)
{
    QAction* a = addLookupButton(e);
    a->setObjectName(QString::fromLatin1(ad));
    a->setText(QStringLiteral("..."));
    return a;
}

} // namespace

TFKritikStokRaporlari::TFKritikStokRaporlari(QWidget* parent) : TFBaseRaporDialog(parent)
{
    setObjectName(QStringLiteral("FKritikStokRaporlari"));
    setWindowTitle(QStringLiteral("Kritik Stok Raporları"));
    resize(560, 420);
    auto* g = new QGridLayout(cxGroupBox2);
    cb_HedefDepo = adliEdit(cxGroupBox2, "cb_HedefDepo");
    cb_KaynakDepo = adliEdit(cxGroupBox2, "cb_KaynakDepo");
    // The position is the value: the index is stored in the ini file and passed to the service as
    // baraj, for example 3 for "Toplam Eksi Olanlar". Reordering the texts would change the
    // meaning of both.
    cb_Baraj = adliSecim(cxGroupBox2, "cb_Baraj",
                         {QStringLiteral("Hepsi Dökülsün"), QStringLiteral("Hedef Depo Eksi Olanlar"),
                          QStringLiteral("Kaynak Depo Eksi Olanlar"), QStringLiteral("Toplam Eksi Olanlar"),
                          QStringLiteral("Herhangi Biri Eksi Olanlar"), QStringLiteral("Uyarı Yüzdesine Gelenler"),
                          QStringLiteral("Kritik Yüzdeye Gelenler")});
    g->addWidget(new QLabel(QStringLiteral("Hedef Depo"), cxGroupBox2), 0, 0);
    g->addWidget(cb_HedefDepo, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Kaynak Depo"), cxGroupBox2), 1, 0);
    g->addWidget(cb_KaynakDepo, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Baraj Seçenekleri"), cxGroupBox2), 2, 0);
    g->addWidget(cb_Baraj, 2, 1);
    chbCins = adliOnay(cxGroupBox2, "chbCins", QStringLiteral("Cins"));
    ccb_Cins = new CheckCombo(cxGroupBox2);
    ccb_Cins->setObjectName(QStringLiteral("ccb_Cins"));
    // Codes and names are parallel lists. value(i) yields an empty name if the second list is
    // shorter, where at(i) would be out of range.
    if (Dm)
        for (int i = 0; i < Dm->SLCinsList_Kod.size(); ++i)
            ccb_Cins->addEntry(Dm->SLCinsList_Kod.at(i), Dm->SLCinsList_Unvan.value(i));
    chbDepoKod = adliOnay(cxGroupBox2, "chbDepoKod", QStringLiteral("DepoKod"));
    ed_DepoKod = adliEdit(cxGroupBox2, "ed_DepoKod");
    chbModelKod = adliOnay(cxGroupBox2, "chbModelKod", QStringLiteral("ModelKod"));
    ed_ModelKod = adliEdit(cxGroupBox2, "ed_ModelKod");
    chbStokKod = adliOnay(cxGroupBox2, "chbStokKod", QStringLiteral("StokKod"));
    ed_StokKod = adliEdit(cxGroupBox2, "ed_StokKod");
    chbPartiNo = adliOnay(cxGroupBox2, "chbPartiNo", QStringLiteral("PartiNo"));
    ed_PartiNo = adliEdit(cxGroupBox2, "ed_PartiNo");
    chbBarkodNo = adliOnay(cxGroupBox2, "chbBarkodNo", QStringLiteral("BarkodNo"));
    ed_barkodno = adliEdit(cxGroupBox2, "ed_barkodno");
    // Rows 0 to 2 are taken, so the filters run from row 3 (chbCins) to row 8 (chbBarkodNo); r
    // advances only after both widgets of a pair are placed.
    int r = 3;
    for (const auto& [c, w] : std::initializer_list<std::pair<QCheckBox*, QWidget*>>{
             {chbCins, ccb_Cins}, {chbDepoKod, ed_DepoKod}, {chbModelKod, ed_ModelKod}, {chbStokKod, ed_StokKod},
             {chbPartiNo, ed_PartiNo}, {chbBarkodNo, ed_barkodno}}) {
        g->addWidget(c, r, 0);
        g->addWidget(w, r++, 1);
        connectGuarded(c, &QCheckBox::clicked, this, [this] { chbStokKodClick(); });
    }
    // Brings the inputs in line with the boxes before the first click.
    chbStokKodClick();
    connectGuarded(dugme(cb_HedefDepo, "cb_HedefDepoButton"), &QAction::triggered, this, [this] { HedefDepoAra(); });
    connectGuarded(dugme(cb_KaynakDepo, "cb_KaynakDepoButton"), &QAction::triggered, this, [this] { KaynakDepoAra(); });
    connectGuarded(dugme(ed_DepoKod, "ed_DepoKodButton"), &QAction::triggered, this, [this] { ed_DepoKodPropertiesButtonClick(); });
    connectGuarded(dugme(ed_ModelKod, "ed_ModelKodButton"), &QAction::triggered, this, [this] { ed_ModelKodPropertiesButtonClick(); });
    connectGuarded(dugme(ed_StokKod, "ed_StokKodButton"), &QAction::triggered, this, [this] { ed_StokKodPropertiesButtonClick(); });
    connectGuarded(BtnYazdir, &QPushButton::clicked, this, [this] { BtnYazdirClick(); });
    connectGuarded(BtnDuzenle, &QPushButton::clicked, this, [this] { BtnDuzenleClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
}

void TFKritikStokRaporlari::chbStokKodClick()
{
    ccb_Cins->setEnabled(chbCins->isChecked());
    ed_DepoKod->setEnabled(chbDepoKod->isChecked());
    ed_ModelKod->setEnabled(chbModelKod->isChecked());
    ed_StokKod->setEnabled(chbStokKod->isChecked());
    ed_PartiNo->setEnabled(chbPartiNo->isChecked());
    ed_barkodno->setEnabled(chbBarkodNo->isChecked());
}

void TFKritikStokRaporlari::FormShow()
{
    TFBaseRaporDialog::FormShow();
    const IniFile ini(raporIniPath());
    for (QLineEdit* e : {cb_HedefDepo, cb_KaynakDepo, ed_DepoKod, ed_ModelKod, ed_StokKod, ed_PartiNo, ed_barkodno})
        e->setText(ini.readString(kBolum, e->objectName()));
    // Text that is not a number becomes 0, and an index outside the list falls back to the first
    // entry: with seven choices 6 is kept, while 7 turns into 0.
    const int baraj = ini.readString(kBolum, cb_Baraj->objectName(), QStringLiteral("0")).trimmed().toInt();
    cb_Baraj->setCurrentIndex(baraj >= 0 && baraj < cb_Baraj->count() ? baraj : 0);
    ccb_Cins->uncheckAll();
    // The stored value is a list of entry positions such as ",0,3"; the empty part before the
    // first comma is skipped. Text that is not a number and positions beyond the present entries
    // are ignored.
    for (const QString& p : ini.readString(kBolum, ccb_Cins->objectName()).split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int i = p.trimmed().toInt(&ok);
        if (ok && i >= 0 && i < ccb_Cins->entryCount())
            ccb_Cins->setChecked(ccb_Cins->entryCode(i), true);
    }
    for (QCheckBox* c : {chbCins, chbDepoKod, chbModelKod, chbStokKod, chbPartiNo, chbBarkodNo})
        c->setChecked(ini.readString(kBolum, c->objectName(), QStringLiteral("0")).trimmed() == QLatin1String("1"));
    // setChecked does not emit clicked, so the inputs have to be enabled or disabled here after
    // the boxes are restored.
    chbStokKodClick();
}

void TFKritikStokRaporlari::FormClose()
{
    // Only the ini writing is guarded; the base class's close step stands after the block.
    guarded([this] {
        IniFile ini(raporIniPath());
        for (QLineEdit* e : {cb_HedefDepo, cb_KaynakDepo, ed_DepoKod, ed_ModelKod, ed_StokKod, ed_PartiNo, ed_barkodno})
            ini.writeString(kBolum, e->objectName(), e->text());
        ini.writeString(kBolum, cb_Baraj->objectName(), QString::number(cb_Baraj->currentIndex()));
        // Each ticked position is added with a leading comma, so ticks on the first and fourth
        // kinds give ",0,3", the form FormShow reads. Since positions are stored, not codes, the
        // ticks depend on the order of the kinds.
        QString isaretli;
        for (int i = 0; i < ccb_Cins->entryCount(); ++i)
            if (ccb_Cins->isChecked(ccb_Cins->entryCode(i)))
                isaretli += QLatin1Char(',') + QString::number(i);
        ini.writeString(kBolum, ccb_Cins->objectName(), isaretli);
        for (QCheckBox* c : {chbCins, chbDepoKod, chbModelKod, chbStokKod, chbPartiNo, chbBarkodNo})
            ini.writeString(kBolum, c->objectName(), c->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    });
    TFBaseRaporDialog::FormClose();
}

// The search gets a name made of form and field, such as "FKritikStokRaporlari.cb_HedefDepo",
// which keeps the two warehouse fields apart. The chosen code arrives in gvListeleReturn1 and is
// read only when the search reports success; otherwise the field keeps its text.
void TFKritikStokRaporlari::depoAra(QLineEdit* alan)
{
    const QString ad = objectName() + QLatin1Char('.') + alan->objectName();
    if (arabulKayitli(*Dm, ad, QStringLiteral("Select depokod, unvan From sss_kr_depo"), QStringLiteral("depokod"),
                      QStringLiteral("60,120"), alan->text()))
        alan->setText(Dm->gvListeleReturn1);
    alan->setFocus();
}

void TFKritikStokRaporlari::HedefDepoAra()
{
    depoAra(cb_HedefDepo);
}

void TFKritikStokRaporlari::KaynakDepoAra()
{
    depoAra(cb_KaynakDepo);
}

// The list is narrowed by the condition that GetDepoKartFiltre builds for depokod.
void TFKritikStokRaporlari::ed_DepoKodPropertiesButtonClick()
{
    ListeleDevAlana(ed_DepoKod,
          QStringLiteral("Select depokod, unvan From sss_kr_depo Where ") + Dm->GetDepoKartFiltre(QStringLiteral("depokod")),
          QStringLiteral("depokod"), QStringLiteral("100,200"));
}

void TFKritikStokRaporlari::ed_ModelKodPropertiesButtonClick()
{
    ListeleDevAlana(ed_ModelKod, QStringLiteral("Select modelkod, unvan From sss_kr_modelkart"), QStringLiteral("modelkod"),
          QStringLiteral("100,200"));
}

void TFKritikStokRaporlari::ed_StokKodPropertiesButtonClick()
{
    ListeleDevAlana(ed_StokKod, QStringLiteral("Select stokkod, unvan From sss_kr_stokkart"), QStringLiteral("stokkod"),
          QStringLiteral("150,250"));
}

void TFKritikStokRaporlari::BtnYazdirClick()
{
    // One of the two warehouses is enough; a field holding only blanks counts as empty.
    if (cb_HedefDepo->text().trimmed().isEmpty() && cb_KaynakDepo->text().trimmed().isEmpty()) {
        Dialogs::showMessage(QStringLiteral("Hedef veya Kaynak Depo Girmek Zorunludur!"));
        return;
    }
    // The template is settled before the data is gathered, so an empty file name ends the method
    // without running the report query.
    const QString dosya = TFOnizleme::sablonDosyasi(kBolum);
    if (dosya.isEmpty())
        return;
    KritikStokService::RaporFiltre f;
    f.hedef = cb_HedefDepo->text().trimmed();
    f.kaynak = cb_KaynakDepo->text().trimmed();
    f.baraj = cb_Baraj->currentIndex();
    // An unticked filter passes an empty string although its field keeps the text: "P12" in
    // ed_PartiNo with chbPartiNo unticked leaves partiNo empty, yet FormClose still stores "P12".
    const auto al = [](QCheckBox* c, QLineEdit* e) { return c->isChecked() ? e->text().trimmed() : QString(); };
    f.stokKod = al(chbStokKod, ed_StokKod);
    f.modelKod = al(chbModelKod, ed_ModelKod);
    f.partiNo = al(chbPartiNo, ed_PartiNo);
    f.barkodNo = al(chbBarkodNo, ed_barkodno);
    f.depoKod = al(chbDepoKod, ed_DepoKod);
    // The kinds are passed whether or not the box is ticked, with the flag beside them, so the
    // service can tell a filter that is off from one that is on with no kind ticked.
    f.cinsFiltresi = chbCins->isChecked();
    f.cinsler = ccb_Cins->checkedCodes();
    {
        // The inner block ends the progress object's life before the preview is created. If rapor
        // returns false, the method ends without a preview.
        IslemIlerleme ilerleme(QStringLiteral("Kritik stok raporu hazırlanıyor..."), this);
        if (!KritikStokService(*Dm).rapor(f, mt_AnaSorgu, [&](int k, int t) { return ilerleme(k, t); }))
            return;
    }
    // The preview is destroyed when this method returns, so gosterici() must be finished with it
    // by then.
    auto o = std::make_unique<TFOnizleme>(this);
    o->Tip = kBolum;
    o->frxReport1.load(dosya);
    // Templates have to refer to the rows as "dbds"; the texts DepoKod1 and DepoKod2 receive the
    // target and the source warehouse, in that order.
    o->frxReport1.setDataset(QStringLiteral("dbds"), mt_AnaSorgu);
    o->frxReport1.setText(QStringLiteral("DepoKod1"), f.hedef);
    o->frxReport1.setText(QStringLiteral("DepoKod2"), f.kaynak);
    TFOnizleme::gosterici()(*o);
}

void TFKritikStokRaporlari::BtnDuzenleClick()
{
    TFOnizleme::sablonuDuzenle(kBolum, this);
}

} // namespace talvo
