/*
 * Runs the invoice list dialog: it builds the filter controls, turns them into one filter value
 * and sends the resulting rows to a preview or a workbook. Every output button ends in the same
 * handler, told apart by a tag. A preview that can stream reads a first batch and leaves the rest
 * to the report; the other outputs fill the table mt completely first. Stored choices are checked
 * and restored when the form is shown and written back when it closes, after which the enabled
 * state of the fields has to be brought in line with the boxes.
 */
#include "invoicing/FaturaListe.h"

#include "core/Dm.h"
#include "invoicing/KontrolAdi.h"
#include "invoicing/FaturaListeKitabi.h"
#include "platform/CheckCombo.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "shell/BaseForm.h"
#include "shell/IslemIlerleme.h"
#include "shell/ListeleDev.h"
#include "shell/Onizleme.h"
#include "shell/RaporAyarlari.h"
#include "shell/Skins.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

namespace talvo {

namespace {

const QString kBolum = QStringLiteral("FaturaListe");

// A stored choice or ticked entry that is not a number stops the restore, as any failed
// conversion would; an empty or missing value leaves the default.
void sayilariDenetle(const IniFile& ini)
{
    // Only the form of the number is tested: "abc" throws, while "99" passes even if the combo has
    // no such entry.
    for (const char* ad : {"cbDokumPB", "cbGruplama", "cbDrm"}) {
        const QString v = ini.readString(kBolum, QString::fromLatin1(ad)).trimmed();
        bool ok = true;
        if (!v.isEmpty())
            v.toInt(&ok);
        if (!ok)
            throw ConvertError::notInteger(v);
    }
    // Empty parts are dropped, so "1,,2" counts as two entries. A part of blanks only is not
    // dropped and fails the conversion.
    for (const QString& p : ini.readString(kBolum, QStringLiteral("ChbFaturaTip")).split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        p.trimmed().toInt(&ok);
        if (!ok)
            throw ConvertError::notInteger(p);
    }
}

} // namespace

TFRFaturaListe::TFRFaturaListe(QWidget* parent) : TFBaseRaporDialog(parent)
{
    setObjectName(QStringLiteral("FRFaturaListe"));
    setWindowTitle(QStringLiteral("FATURA LISTE"));
    resize(620, 360);
    FaturaListeService::alanlar(mt);

    auto* g = new QGridLayout(cxGroupBox2);
    // The lambdas below hold this row counter by reference, so every control goes to the current
    // row. Whoever adds a row must advance the counter after its last control, or the next row
    // lands on top of it.
    int satir = 0;
    const auto kutu = [&](QCheckBox*& c, const char* ad, const QString& baslik) {
        c = adli(new QCheckBox(baslik, cxGroupBox2), ad);
        g->addWidget(c, satir, 0);
        // The clicked signal comes from the user and not from setChecked. Boxes set by code
        // therefore do not update their fields, which is why the constructor and FormShow call
        // chtarihClick themselves.
        connectGuarded(c, &QCheckBox::clicked, this, [this] { chtarihClick(); });
    };
    const auto alan = [&](QLineEdit*& e, const char* ad, int sutun) {
        e = adli(new QLineEdit(cxGroupBox2), ad);
        g->addWidget(e, satir, sutun);
    };
    const auto dugme = [&](QLineEdit* e, void (TFRFaturaListe::*f)()) {
        auto* b = new QToolButton(cxGroupBox2);
        // The button's name is derived from its field, "EdtModelKod" giving "BtnModelKod". The
        // field must already have its name, so alan has to run before dugme.
        b->setObjectName(QStringLiteral("Btn") + e->objectName().mid(3));
        b->setText(QStringLiteral("..."));
        g->addWidget(b, satir, 3);
        connectGuarded(b, &QToolButton::clicked, this, [this, f] { (this->*f)(); });
    };

    kutu(chtarih, "chtarih", QStringLiteral("TARİH"));
    alan(EdtTarih1, "EdtTarih1", 1);
    alan(EdtTarih2, "EdtTarih2", 2);
    EdtTarih1->setPlaceholderText(QStringLiteral("gg.aa.yyyy"));
    EdtTarih2->setPlaceholderText(QStringLiteral("gg.aa.yyyy"));
    ++satir;
    kutu(chFaturaTip, "chFaturaTip", QStringLiteral("FATURA TIP"));
    ChbFaturaTip = adli(new CheckCombo(cxGroupBox2), "ChbFaturaTip");
    for (const auto& [ad, kod] : FaturaListeService::turler())
        ChbFaturaTip->addEntry(kod, ad);
    g->addWidget(ChbFaturaTip, satir, 1, 1, 2);
    ++satir;
    // the code filters: the box, the code and its lookup
    const auto kodSatiri = [&](QCheckBox*& c, const char* kutuAdi, const QString& baslik, QLineEdit*& e,
                               const char* alanAdi, void (TFRFaturaListe::*ara)()) {
        kutu(c, kutuAdi, baslik);
        alan(e, alanAdi, 1);
        dugme(e, ara);
        ++satir;
    };
    kodSatiri(ChModelKod, "ChModelKod", QStringLiteral("MODELKOD"), EdtModelKod, "EdtModelKod",
              &TFRFaturaListe::EdtModelKodPropertiesButtonClick);
    kodSatiri(ChStokKod, "ChStokKod", QStringLiteral("STOKKOD"), EdtStokKod, "EdtStokKod",
              &TFRFaturaListe::EdtStokKodPropertiesButtonClick);
    kodSatiri(ChCariNo, "ChCariNo", QStringLiteral("CARINO"), EdtCariNo, "EdtCariNo",
              &TFRFaturaListe::EdtCariNoPropertiesButtonClick);
    kutu(chBakiye, "chBakiye", QStringLiteral("BAKİYE LİMİTİ"));
    alan(edtBakiye1, "edtBakiye1", 1);
    ++satir;
    // The order of the entries matters for the grouping, which filtre hands on as an index; the
    // other two combos are read by their text.
    const auto secim = [&](QComboBox*& c, const char* ad, const QString& etiket, const QStringList& l) {
        g->addWidget(new QLabel(etiket, cxGroupBox2), satir, 0);
        c = adli(new QComboBox(cxGroupBox2), ad);
        c->addItems(l);
        g->addWidget(c, satir, 1);
        ++satir;
    };
    secim(cbDokumPB, "cbDokumPB", QStringLiteral("DPB"), FaturaListeService::dokumParaBirimleri());
    secim(cbGruplama, "cbGruplama", QStringLiteral("GRUPLAMA"), FaturaListeService::gruplamalar());
    secim(cbDrm, "cbDrm", QStringLiteral("DRM"), {QStringLiteral("F"), QStringLiteral("R")});
    g->setRowStretch(satir, 1);

    // the workbook buttons sit beside the print button
    BtnExcel = adli(new QPushButton(QStringLiteral("EXCEL"), cxGroupBox3), "BtnExcel");
    PopupExcel = adli(new QMenu(BtnExcel), "PopupExcel");
    Mikro1 = adli(PopupExcel->addAction(QStringLiteral("Mikro")), "Mikro1");
    // A left click on the button writes the list workbook at once; the context menu offers the
    // second layout.
    BtnExcel->setContextMenuPolicy(Qt::CustomContextMenu);
    if (auto* l = qobject_cast<QHBoxLayout*>(cxGroupBox3->layout()))
        l->insertWidget(1, BtnExcel);
    connectGuarded(BtnExcel, &QWidget::customContextMenuRequested, this,
                   [this](const QPoint& p) { PopupExcel->popup(BtnExcel->mapToGlobal(p)); });
    connectGuarded(BtnYazdir, &QPushButton::clicked, this, [this] { BtnYazdirClick(0); });
    connectGuarded(BtnExcel, &QPushButton::clicked, this, [this] { BtnYazdirClick(1); });
    connectGuarded(Mikro1, &QAction::triggered, this, [this] { BtnYazdirClick(3); });
    connectGuarded(BtnDuzenle, &QPushButton::clicked, this, [this] { BtnDuzenleClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
    // Nothing is ticked yet, so this leaves all filter fields disabled from the start.
    chtarihClick();
}

void TFRFaturaListe::chtarihClick()
{
    // Despite its name this serves all six boxes, and each click brings every field in line.
    // Disabling does not clear a field, so its text is there again when the box is ticked once
    // more.
    EdtTarih1->setEnabled(chtarih->isChecked());
    EdtTarih2->setEnabled(chtarih->isChecked());
    ChbFaturaTip->setEnabled(chFaturaTip->isChecked());
    EdtModelKod->setEnabled(ChModelKod->isChecked());
    EdtStokKod->setEnabled(ChStokKod->isChecked());
    EdtCariNo->setEnabled(ChCariNo->isChecked());
    edtBakiye1->setEnabled(chBakiye->isChecked());
}

FaturaListeFiltre TFRFaturaListe::filtre() const
{
    // The texts are copied even when their box is not ticked, so a reader of the filter must look
    // at the matching flag before using a value.
    FaturaListeFiltre f;
    f.tarihVar = chtarih->isChecked();
    f.tarih1 = EdtTarih1->text();
    f.tarih2 = EdtTarih2->text();
    f.tipVar = chFaturaTip->isChecked();
    f.tipler = ChbFaturaTip->checkedCodes();
    f.modelVar = ChModelKod->isChecked();
    f.modelKod = EdtModelKod->text();
    f.stokVar = ChStokKod->isChecked();
    f.stokKod = EdtStokKod->text();
    f.cariVar = ChCariNo->isChecked();
    f.cariNo = EdtCariNo->text();
    f.bakiyeVar = chBakiye->isChecked();
    f.bakiye = edtBakiye1->text();
    f.dokumPB = cbDokumPB->currentText();
    // An empty selection has index -1 and is treated as the first grouping.
    f.gruplama = std::max(0, cbGruplama->currentIndex());
    f.drm = cbDrm->currentText();
    return f;
}

bool TFRFaturaListe::listele(const FaturaListeFiltre& f)
{
    IslemIlerleme ilerleme(QStringLiteral("Fatura listesi hazırlanıyor..."), this);
    // The progress callback's answer is handed through to the service, and a cancelled run comes
    // back as false.
    return FaturaListeService(*Dm).listele(f, mt, [&](int k, int t) { return ilerleme(k, t); });
}

// The preview of a list that streams shows its first pages from the first rows; the rest are
// read when the preview reaches its end or an output needs them.
void TFRFaturaListe::onizleAkarak(const FaturaListeFiltre& f)
{
    // The template is settled before the database is touched, so a preview without one costs no
    // query.
    const QString dosya = TFOnizleme::sablonDosyasi(FaturaListeService::sablon(f));
    if (dosya.isEmpty())
        return;
    constexpr int kIlkSatirlar = 500;   // more than the first pages the preview lays out
    // Shared ownership is needed because the report's callback may need the stream after the first
    // batch; the captured copy keeps it alive as long as the callback exists.
    auto akis = std::make_shared<FaturaListeAkisi>(*Dm, f);
    // The first batch goes to a table of its own. If the user cancels, mt still holds the rows of
    // the previous list.
    MemTable ilk;
    FaturaListeService::alanlar(ilk);
    {
        // The inner block ends the progress display before the preview opens.
        IslemIlerleme ilerleme(QStringLiteral("Fatura listesi hazırlanıyor..."), this);
        if (!akis->oku(ilk, kIlkSatirlar, [&](int k, int t) { return ilerleme(k, t); }))
            return;
    }
    FaturaListeService::alanlar(mt);
    mt.copyFrom(ilk);
    auto o = std::make_unique<TFOnizleme>(this);
    o->Tip = kBolum;
    o->frxReport1.load(dosya);
    o->frxReport1.setDataset(QStringLiteral("DbFaturaListe"), mt);
    // A stream already at its end needs no callback. Otherwise the callback appends to mt and
    // hands the table over again, so that the report works with the full list and not with the
    // first batch.
    if (!akis->bitti())
        o->frxReport1.setRemainder([this, akis](report::Report& r) {
            akis->oku(mt);
            r.setDataset(QStringLiteral("DbFaturaListe"), mt);
        });
    // The preview object is destroyed when this function returns, so the shower must be finished
    // with it by then.
    TFOnizleme::gosterici()(*o);
}

void TFRFaturaListe::BtnYazdirClick(int tag)
{
    // The controls are read once, so the test for streaming and the run itself see the same
    // filter.
    const FaturaListeFiltre f = filtre();
    if (tag == 0 && FaturaListeService(*Dm).akabilir(f)) {
        onizleAkarak(f);
        return;
    }
    if (!listele(f))
        return;   // cancelled: the previous rows stay, nothing is shown or written
    if (tag == 0) {
        const QString dosya = TFOnizleme::sablonDosyasi(FaturaListeService::sablon(f));
        if (dosya.isEmpty())
            return;
        auto o = std::make_unique<TFOnizleme>(this);
        o->Tip = kBolum;
        o->frxReport1.load(dosya);
        o->frxReport1.setDataset(QStringLiteral("DbFaturaListe"), mt);
        TFOnizleme::gosterici()(*o);
        return;
    }
    if (tag != 1 && tag != 3)
        return;
    // Both layouts are written to this one path, so each export replaces the one before it,
    // whichever button made it.
    const QString yol = FaturaListeKitabi::dosyaYolu(Dm->VeriYolu);
    IslemIlerleme ilerleme(QStringLiteral("Excel dosyası hazırlanıyor..."), this);
    const auto adim = [&](int k, int t) { return ilerleme(k, t); };
    const QString yazilan = tag == 1 ? FaturaListeKitabi::listeYaz(mt, yol, adim) : FaturaListeKitabi::mikroYaz(mt, yol, adim);
    // The progress display is closed before the file is opened. An empty path means the user
    // cancelled the writing, and then there is nothing to open.
    ilerleme.kapat();
    if (!yazilan.isEmpty())
        TFOnizleme::dosyaAcici()(yazilan);
}

void TFRFaturaListe::BtnDuzenleClick()
{
    TFOnizleme::sablonuDuzenle(QStringLiteral("FaturaListe"), this);
}

void TFRFaturaListe::EdtCariNoPropertiesButtonClick()
{
    // The customer search takes its query from the service, while the model and stock searches
    // below carry fixed ones. In each case the named column is the one meant for the field.
    ListeleDevAlana(EdtCariNo, FaturaListeService(*Dm).cariAramaSql(), QStringLiteral("CariNo"),
                    QStringLiteral("100,200"));
}

void TFRFaturaListe::EdtModelKodPropertiesButtonClick()
{
    ListeleDevAlana(EdtModelKod, QStringLiteral("select Distinct(modelkod) as ModelKod,Unvan From sss_kr_modelkart"),
                    QStringLiteral("ModelKod"), QStringLiteral("100,200"));
}

void TFRFaturaListe::EdtStokKodPropertiesButtonClick()
{
    ListeleDevAlana(EdtStokKod, QStringLiteral("select Distinct(stokkod) as StokKod,Unvan From sss_kr_stokkart"),
                    QStringLiteral("StokKod"), QStringLiteral("150,250"));
}

void TFRFaturaListe::FormShow()
{
    guarded([this] {
        // The check comes before the restore, so a bad entry throws while the controls are still
        // untouched, instead of leaving half of them restored.
        sayilariDenetle(IniFile(raporIniPath()));
        raporAyarlariniOku(this, kBolum);
    });
    // The restored boxes have sent no click, so the fields are enabled or disabled here, before
    // the base class goes on.
    chtarihClick();
    TFBaseRaporDialog::FormShow();
    if (Dm && !Dm->cbTema.isEmpty())
        applySkin(this, Dm->cbTema);
}

void TFRFaturaListe::FormClose()
{
    guarded([this] {
        raporAyarlariniYaz(this, kBolum);
        // The date box is also stored explicitly as "1" or "0" under the key "Tarih", after the
        // general save of the controls.
        IniFile(raporIniPath())
            .writeString(kBolum, QStringLiteral("Tarih"), chtarih->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    });
    TFBaseRaporDialog::FormClose();
}

} // namespace talvo
