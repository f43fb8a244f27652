/*
 * Shows the filter dialog of the product tracking report and sends its result to a preview or a
 * workbook. The check boxes decide which inputs are enabled and which of them reach the query.
 * hazirla collects the ticked inputs into a filter and has UrunTakipService fill mt, which both
 * outputs then read. The inputs are loaded from the report ini file on show and written back on
 * close, with the object names as keys, so renaming a control loses its stored value.
 */
#include "stock/UrunTakip.h"

#include "core/Dm.h"
#include "platform/CheckCombo.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "platform/LookupButton.h"
#include "platform/Settings.h"
#include "platform/report/Report.h"
#include "shell/BaseForm.h"
#include "shell/FiltreIzgarasi.h"
#include "shell/FormAraclari.h"
#include "shell/IslemIlerleme.h"
#include "shell/ListeleDev.h"
#include "shell/Onizleme.h"
#include "shell/Screens.h"
#include "stock/OzelKodlar.h"
#include "stock/UrunTakipService.h"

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

// Serves as ini section, as template name and as the preview's Tip, so a change here affects
// stored settings and templates alike.
const QString kBolum = QStringLiteral("UrunTakip");

} // namespace

TFUrunTakip::TFUrunTakip(QWidget* parent) : TFBaseRaporDialog(parent)
{
    setObjectName(QStringLiteral("FUrunTakip"));
    setWindowTitle(QStringLiteral("Ürün Takip"));
    resize(620, 520);
    BtnExcel = new QPushButton(QStringLiteral("Excel"), cxGroupBox3);
    BtnExcel->setObjectName(QStringLiteral("BtnExcel"));
    if (cxGroupBox3->layout())
        cxGroupBox3->layout()->addWidget(BtnExcel);
    FiltreIzgarasi fi(cxGroupBox2);
    // The entries have to keep the order of UrunTakipService::Secenek, because hazirla casts the
    // index straight to that enum.
    CbSecenek = adliSecim(cxGroupBox2, "CbSecenek",
                          {QStringLiteral("ÜretimEmri"), QStringLiteral("MalGiriş"), QStringLiteral("Satış")});
    fi.izgara->addWidget(new QLabel(QStringLiteral("Seçenek"), cxGroupBox2), 0, 0);
    fi.izgara->addWidget(CbSecenek, 0, 1, 1, 2);
    // This row was put into the grid directly, so the row counter is moved on by hand; otherwise
    // the date row would land on top of it.
    ++fi.satir;
    fi.tarihSatiri(chbTarih, EdtTarih1, EdtTarih2);
    chbCins = fi.kutu(QStringLiteral("chbCins"), QStringLiteral("Cins"));
    cbCins = fi.liste(QStringLiteral("cbCins"));
    // The two lists run in parallel by index; value(i) gives an empty name where the second one is
    // shorter.
    if (Dm)
        for (int i = 0; i < Dm->SLCinsList_Kod.size(); ++i)
            cbCins->addEntry(Dm->SLCinsList_Kod.at(i), Dm->SLCinsList_Unvan.value(i));
    ++fi.satir;
    struct Alan {
        QCheckBox** kutu;
        QLineEdit** metin;
        const char* kutuAdi;
        const char* metinAdi;
        const char* baslik;
    };
    // Each entry holds the addresses of two member pointers, so the loop below can create the
    // controls and assign the members in one go. A new field also needs a place in kutular,
    // metinler, chbTarihClick and hazirla.
    const Alan alanlar[] = {{&chbDepoKod, &EdtDepoKod, "chbDepoKod", "EdtDepoKod", "DepoKod"},
                            {&chbModelKod, &EdtModelKod, "chbModelKod", "EdtModelKod", "ModelKod"},
                            {&chbStokKod, &EdtStokKod, "chbStokKod", "EdtStokKod", "StokKod"},
                            {&chbCariNo, &EdtCariNo, "chbCariNo", "EdtCariNo", "CariNo"},
                            {&chbPartiNo, &EdtPartiNo, "chbPartiNo", "EdtPartiNo", "PartiNo"},
                            {&chbBarkodNo, &EdtBarkodNo, "chbBarkodNo", "EdtBarkodNo", "BarkodNo"}};
    for (const Alan& a : alanlar) {
        *a.kutu = fi.kutu(QLatin1String(a.kutuAdi), QLatin1String(a.baslik));
        *a.metin = fi.edit(QLatin1String(a.metinAdi), 1, 2);
        ++fi.satir;
    }
    // chbOk and CbOk grow in step, index i holding code i + 1; chbTarihClick and hazirla pair them
    // by index.
    for (int i = 1; i <= 5; ++i, ++fi.satir) {
        chbOk << fi.kutu(QStringLiteral("chbOk%1").arg(i), QStringLiteral("Özel Kod %1").arg(i));
        CbOk << fi.liste(QStringLiteral("CbOk%1").arg(i));
    }
    // clicked comes from the user and not from setChecked, so code that sets the boxes has to call
    // chbTarihClick itself, as FormShow does.
    for (QCheckBox* c : kutular())
        connectGuarded(c, &QCheckBox::clicked, this, [this] { chbTarihClick(); });
    chbTarihClick();

    // the pick buttons: the list dialog, its result into the field
    struct Liste {
        QLineEdit* alan;
        QString sql, sonuc, genislik;
    };
    const QList<Liste> listeler{
        {EdtCariNo, QStringLiteral("Select kartno, unvan From v_carihesaplar"), QStringLiteral("kartno"), QStringLiteral("100,250")},
        {EdtDepoKod, QString(), QStringLiteral("depokod"), QStringLiteral("100")},
        {EdtModelKod, QStringLiteral("Select modelkod, unvan From sss_kr_modelkart"), QStringLiteral("modelkod"), QStringLiteral("100,200")},
        {EdtPartiNo, QStringLiteral("Select Distinct partino From sss_v_stokmiktar"), QStringLiteral("partino"), QStringLiteral("100")},
        {EdtStokKod, QStringLiteral("Select stokkod, unvan From sss_kr_stokkart"), QStringLiteral("stokkod"), QStringLiteral("150,250")}};
    for (const Liste& l : listeler) {
        QAction* a = addLookupButton(l.alan);
        a->setObjectName(l.alan->objectName() + QStringLiteral("Button"));
        // l is captured by value because listeler is gone once the constructor returns, long
        // before a click.
        connectGuarded(a, &QAction::triggered, this, [l] {
            // The warehouse query is put together at click time, so it uses the filter Dm gives at
            // that moment; its sql entry in the table is therefore left empty.
            const QString sql = l.alan->objectName() == QLatin1String("EdtDepoKod")
                                    ? QStringLiteral("Select depokod From sss_kr_depo Where ") +
                                          Dm->GetDepoKartFiltre(QStringLiteral("depokod"))
                                    : l.sql;
            ListeleDevAlana(l.alan, sql, l.sonuc, l.genislik);
        });
    }
    connectGuarded(BtnYazdir, &QPushButton::clicked, this, [this] { BtnYazdirClick(0); });
    connectGuarded(BtnExcel, &QPushButton::clicked, this, [this] { BtnYazdirClick(1); });
    connectGuarded(BtnDuzenle, &QPushButton::clicked, this, [this] { BtnDuzenleClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
}

TFUrunTakip::~TFUrunTakip()
{
    // The entry is cleared only while it points to this object. Left in place it would dangle, and
    // cleared without the test it would drop another instance that has since been registered.
    if (Screens::instance(QStringLiteral("TFUrunTakip")) == this)
        Screens::setInstance(QStringLiteral("TFUrunTakip"), nullptr);
}

// FormShow and FormClose use this list to load and store the ticks, and the constructor to connect
// the clicks; a box left out would be neither remembered nor able to enable its input.
QList<QCheckBox*> TFUrunTakip::kutular() const
{
    return QList<QCheckBox*>{chbTarih,  chbCins,   chbDepoKod, chbModelKod, chbStokKod,
                             chbCariNo, chbPartiNo, chbBarkodNo} +
           chbOk;
}

QList<QLineEdit*> TFUrunTakip::metinler() const
{
    return {EdtTarih1, EdtTarih2, EdtDepoKod, EdtModelKod, EdtStokKod, EdtCariNo, EdtPartiNo, EdtBarkodNo};
}

QList<CheckCombo*> TFUrunTakip::listeler() const
{
    return QList<CheckCombo*>{cbCins} + CbOk;
}

// Disabling an input keeps its content, so ticking the box again brings the earlier value back;
// hazirla ignores it in the meantime.
void TFUrunTakip::chbTarihClick()
{
    EdtTarih1->setEnabled(chbTarih->isChecked());
    EdtTarih2->setEnabled(chbTarih->isChecked());
    cbCins->setEnabled(chbCins->isChecked());
    const QList<std::pair<QCheckBox*, QLineEdit*>> ciftler{{chbDepoKod, EdtDepoKod}, {chbModelKod, EdtModelKod},
                                                           {chbStokKod, EdtStokKod}, {chbCariNo, EdtCariNo},
                                                           {chbPartiNo, EdtPartiNo}, {chbBarkodNo, EdtBarkodNo}};
    for (const auto& [c, e] : ciftler)
        e->setEnabled(c->isChecked());
    for (int i = 0; i < chbOk.size(); ++i)
        CbOk[i]->setEnabled(chbOk[i]->isChecked());
}

void TFUrunTakip::FormShow()
{
    TFBaseRaporDialog::FormShow();
    const IniFile ini(raporIniPath());
    for (QLineEdit* e : metinler())
        e->setText(ini.readString(kBolum, e->objectName()));
    const int secenek = ini.readString(kBolum, CbSecenek->objectName(), QStringLiteral("0")).trimmed().toInt();
    // A missing or non-numeric setting reads as 0, and an index beyond the entries also falls back
    // to the first one.
    CbSecenek->setCurrentIndex(secenek >= 0 && secenek < CbSecenek->count() ? secenek : 0);
    for (QCheckBox* c : kutular())
        c->setChecked(ini.readString(kBolum, c->objectName(), QStringLiteral("0")).trimmed() == QLatin1String("1"));
    cbCins->uncheckAll();
    // FormClose stores list positions, not codes, each with a comma in front: entries 0 and 3 give
    // ",0,3". SkipEmptyParts drops the empty piece before the first comma.
    for (const QString& p : ini.readString(kBolum, cbCins->objectName()).split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int i = p.trimmed().toInt(&ok);
        // Positions past the end are dropped, as happens when the list has become shorter since
        // the save.
        if (ok && i >= 0 && i < cbCins->entryCount())
            cbCins->setChecked(cbCins->entryCode(i), true);
    }
    // the special-code lists are filled after the settings: they come up with nothing ticked
    for (CheckCombo* l : CbOk)
        l->clearEntries();
    // The lists were emptied just before, since a second show would otherwise add the same values
    // again.
    ozelKodListeleri(*Dm, CbOk);
    // The setChecked calls above do not emit clicked, so the enabled states are brought into line
    // here.
    chbTarihClick();
}

void TFUrunTakip::FormClose()
{
    guarded([this] {
        IniFile ini(raporIniPath());
        for (QLineEdit* e : metinler())
            ini.writeString(kBolum, e->objectName(), e->text());
        ini.writeString(kBolum, CbSecenek->objectName(), QString::number(CbSecenek->currentIndex()));
        for (CheckCombo* l : listeler()) {
            QString isaretli;
            for (int i = 0; i < l->entryCount(); ++i)
                if (l->isChecked(l->entryCode(i)))
                    isaretli += QLatin1Char(',') + QString::number(i);
            ini.writeString(kBolum, l->objectName(), isaretli);
        }
        for (QCheckBox* c : kutular())
            ini.writeString(kBolum, c->objectName(), c->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    });
    TFBaseRaporDialog::FormClose();
}

bool TFUrunTakip::hazirla()
{
    UrunTakipService::Filtre f;
    // With nothing selected the index is -1, which the bound turns into 0, UretimEmri.
    f.secenek = static_cast<UrunTakipService::Secenek>(qBound(0, CbSecenek->currentIndex(), 2));
    if (chbTarih->isChecked()) {
        // Both dates have to convert before f.tarih is set; a bad one ends the run before a query
        // is made and leaves mt as it was.
        try {
            f.tarih1 = fmt::strToDate(EdtTarih1->text());
            f.tarih2 = fmt::strToDate(EdtTarih2->text());
        } catch (const ConvertError& e) {
            Dialogs::showError(QStringLiteral("Tarih geçersiz."), e);
            return false;
        }
        f.tarih = true;
    }
    // An unticked box gives an empty string, which the service takes as "no filter", so text left
    // in a disabled field has no effect.
    const auto al = [](QCheckBox* c, QLineEdit* e) { return c->isChecked() ? e->text().trimmed() : QString(); };
    f.modelKod = al(chbModelKod, EdtModelKod);
    f.stokKod = al(chbStokKod, EdtStokKod);
    f.partiNo = al(chbPartiNo, EdtPartiNo);
    f.barkodNo = al(chbBarkodNo, EdtBarkodNo);
    f.depoKod = al(chbDepoKod, EdtDepoKod);
    f.cariNo = al(chbCariNo, EdtCariNo);
    if (chbCins->isChecked())
        f.cinsler = cbCins->checkedCodes();
    // An unticked code still adds an empty list, because position decides the column. With codes 1
    // and 3 ticked the second entry is empty; without it the values of code 3 would be matched
    // against ok2.
    for (int i = 0; i < 5; ++i)
        f.okler << (chbOk[i]->isChecked() ? CbOk[i]->checkedCodes() : QStringList());
    IslemIlerleme ilerleme(QStringLiteral("Ürün takip hazırlanıyor..."), this);
    // The progress object's answer is passed on for each model; false makes calistir cancel, and
    // hazirla then returns false so that nothing is shown or written.
    return UrunTakipService(*Dm).calistir(f, mt, [&](int k, int t) { return ilerleme(k, t); });
}

void TFUrunTakip::BtnYazdirClick(int tag)
{
    if (tag == 0) {
        // The template is settled before hazirla, so giving up at that point costs no queries.
        const QString dosya = TFOnizleme::sablonDosyasi(kBolum);
        if (dosya.isEmpty() || !hazirla())
            return;
        // The preview is deleted when this block ends, so gosterici() has to be done with it by
        // the time it returns.
        auto o = std::make_unique<TFOnizleme>(this);
        o->Tip = kBolum;
        o->frxReport1.load(dosya);
        o->frxReport1.setDataset(QStringLiteral("frxDBDataset1"), mt);
        TFOnizleme::gosterici()(*o);
        return;
    }
    if (!hazirla())
        return;
    // The path that comes back is the one opened, as kitapYaz passes the given name through
    // report::xlsxPath before saving.
    const QString yol = UrunTakipService::kitapYaz(mt, Paths::dataFolder() + QStringLiteral("UrunTakip.xls"));
    TFOnizleme::dosyaAcici()(yol);
}

void TFUrunTakip::BtnDuzenleClick()
{
    TFOnizleme::sablonuDuzenle(kBolum, this);
}

} // namespace talvo
