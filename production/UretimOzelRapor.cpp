/*
 * Builds the filter dialog of the printed production report and runs its preview and template
 * editing. Ticking a box fills its pick list from devir, so the overview has to set that first.
 * Printing turns the controls into a typed selection, lets UretimOzelRaporService fill AnaSorgu
 * with it, loads the template the same selection names and binds the table to the report. Editing
 * uses the same template choice but fetches no rows.
 */
#include "production/UretimOzelRapor.h"

#include "core/Dm.h"
#include "platform/CheckCombo.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "platform/report/Report.h"
#include "shell/FiltreIzgarasi.h"
#include "shell/Onizleme.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <tuple>

namespace talvo {

TFRUretimOzel::TFRUretimOzel(QWidget* parent) : TFBaseRaporDialog(parent), m_mt(std::make_unique<MemTable>())
{
    setObjectName(QStringLiteral("FRUretimOzel"));
    setWindowTitle(QStringLiteral("Üretim Özel Rapor"));
    BtnYazdir->setText(QStringLiteral("YAZDIR"));
    BtnDuzenle->setText(QStringLiteral("DÜZENLE"));
    BtnCikis->setText(QStringLiteral("ÇIKIŞ"));
    auto* g = new QGridLayout(cxGroupBox2);
    FiltreIzgarasi fi(cxGroupBox2, g);
    // the lists fill from the last refresh when their box is ticked
    const std::tuple<QCheckBox**, const char*, const char*, CheckCombo**, const char*> listeler[] = {
        {&chbIstasyon, "chbIstasyon", "İstasyon", &cbIstasyon, "cbIstasyon"},
        {&chbFasoncu, "chbFasoncu", "Fasoncu", &cbFasoncu, "cbFasoncu"},
        {&chbModelKod, "chbModelKod", "ModelKod", &cbModelKod, "cbModelKod"},
        {&chbStokKod, "chbStokKod", "StokKod", &cbStokKod, "cbStokKod"}};
    for (const auto& [kutu, kutuAdi, baslik, liste, listeAdi] : listeler) {
        // The tuples hold addresses of the member pointers, so this assignment sets the member
        // itself. The slot copies k because it runs long after the loop's variables are gone.
        QCheckBox* k = *kutu = fi.kutu(QLatin1String(kutuAdi), QString::fromUtf8(baslik));
        *liste = fi.liste(QLatin1String(listeAdi));
        (*liste)->setEnabled(false);
        connectGuarded(k, &QCheckBox::toggled, this, [this, k] { listeTiklandi(k); });
        ++fi.satir;
    }
    chbMiktar = fi.kutu(QStringLiteral("chbMiktar"), QStringLiteral("Miktar Aralığı"));
    edtMiktar1 = fi.edit(QStringLiteral("edtMiktar1"));
    EdtMiktar2 = fi.edit(QStringLiteral("EdtMiktar2"), 2);
    for (QLineEdit* e : {edtMiktar1, EdtMiktar2})
        e->setEnabled(false);
    connectGuarded(chbMiktar, &QCheckBox::toggled, this, [this](bool on) {
        edtMiktar1->setEnabled(on);
        EdtMiktar2->setEnabled(on);
    });
    int satir = fi.satir + 1;
    chbResim = new QCheckBox(QStringLiteral("Resimli"), cxGroupBox2);
    chbResim->setObjectName(QStringLiteral("chbResim"));
    g->addWidget(chbResim, satir++, 0);
    CbGrup = new QComboBox(cxGroupBox2);
    CbGrup->setObjectName(QStringLiteral("CbGrup"));
    CbGrup->addItems(UretimOzelRaporService::gruplar());
    g->addWidget(new QLabel(QStringLiteral("Gruplama"), cxGroupBox2), satir, 0);
    g->addWidget(CbGrup, satir, 1);

    // AnaSorgu only points at the table; m_mt owns it. The fields follow the order of alanlar()
    // because the service later fills the rows by position.
    AnaSorgu = m_mt.get();
    for (const QString& f : UretimOzelRaporService::alanlar())
        AnaSorgu->addField(f, QMetaType(QMetaType::QVariant));
    connectGuarded(BtnYazdir, &QPushButton::clicked, this, [this] { BtnYazdirClick(); });
    connectGuarded(BtnDuzenle, &QPushButton::clicked, this, [this] { BtnDuzenleClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
}

TFRUretimOzel::~TFRUretimOzel() = default;

// Finds the toggled box in the table, whose third entry is the column name the service's liste()
// matches. Unticking only disables the list: its entries stay, and secim() ignores them because it
// looks at the box first.
void TFRUretimOzel::listeTiklandi(QCheckBox* kutu)
{
    const QList<std::tuple<QCheckBox*, CheckCombo*, const char*>> listeler{{chbIstasyon, cbIstasyon, "istasyonno"},
                                                                            {chbFasoncu, cbFasoncu, "fasoncukod"},
                                                                            {chbModelKod, cbModelKod, "modelkod"},
                                                                            {chbStokKod, cbStokKod, "stokkod"}};
    for (const auto& [k, c, kolon] : listeler) {
        if (k != kutu)
            continue;
        c->setEnabled(k->isChecked());
        if (!k->isChecked())
            return;
        // Cleared before the service call, which throws when there is no usable refresh; the list
        // is then left empty instead of offering older values.
        c->clearEntries();
        for (const QString& d : UretimOzelRaporService(*Dm).liste(devir, QLatin1String(kolon)))
            c->addEntry(d, d);
    }
}

std::optional<UretimOzelRaporSecimi> TFRUretimOzel::secim()
{
    UretimOzelRaporSecimi s;
    // An unticked box gives nullopt, a ticked one its checked codes, possibly an empty list. The
    // service adds no condition for either, so ticking a box without choosing a value does not
    // narrow the report.
    const auto isaretli = [](QCheckBox* k, CheckCombo* c) {
        return k->isChecked() ? std::optional<QStringList>(c->checkedCodes()) : std::nullopt;
    };
    s.istasyonlar = isaretli(chbIstasyon, cbIstasyon);
    s.fasoncular = isaretli(chbFasoncu, cbFasoncu);
    s.modeller = isaretli(chbModelKod, cbModelKod);
    s.stoklar = isaretli(chbStokKod, cbStokKod);
    if (chbMiktar->isChecked()) {
        try {
            s.miktarAraligi = qMakePair(fmt::strToFloat(edtMiktar1->text()), fmt::strToFloat(EdtMiktar2->text()));
        } catch (const ConvertError& e) {
            Dialogs::showMessage(QStringLiteral("Miktar aralığı sayı olmalıdır.\n") + e.message());
            return std::nullopt;
        }
    }
    s.resimli = chbResim->isChecked();
    s.grup = CbGrup->currentText();
    return s;
}

bool TFRUretimOzel::hazirla()
{
    // Tested here so that the user gets a message; the service throws an Error for the same
    // levels. 1 is a refresh by line, 3 by model.
    if (devir.sqlid != 1 && devir.sqlid != 3) {
        Dialogs::showMessage(QStringLiteral("Önce Yenile ile listeyi alınız."));
        return false;
    }
    const std::optional<UretimOzelRaporSecimi> s = secim();
    if (!s)
        return false;
    UretimOzelRaporService(*Dm).hazirla(devir.sqlid, *s, *AnaSorgu);
    return true;
}

void TFRUretimOzel::BtnYazdirClick()
{
    // Needed here for the template name; hazirla() reads the controls again for the rows.
    // Returning at once on a bad quantity keeps its message from showing twice.
    const std::optional<UretimOzelRaporSecimi> s = secim();
    if (!s)
        return;
    if (!hazirla())
        return;
    TFOnizleme onizleme(this);
    // a missing template file is named to the user, and the built-in layout prints
    const QString dosya = report::templateFile(UretimOzelRaporService::sablon(*s), Dm->ExeYolu);
    if (QFileInfo::exists(dosya)) {
        onizleme.frxReport1.load(dosya);
    } else {
        Dialogs::showMessage(QStringLiteral("Rapor şablonu bulunamadı: %1").arg(dosya));
        onizleme.frxReport1.loadFromText(UretimOzelRaporService::yerlesikSablon(*s), dosya);
    }
    // The name has to match the one the template refers to; the built-in layout uses frxDBDataset1
    // in its bands and expressions.
    onizleme.frxReport1.setDataset(QStringLiteral("frxDBDataset1"), *AnaSorgu);
    onizleme.frxReport1.prepare();
    onizleme.Tip = QStringLiteral("UretimOzel");
    // The dialog lives on the stack, so a function set in onizlemeGoster must be done with it
    // before returning.
    if (onizlemeGoster)
        onizlemeGoster(onizleme);
    else
        onizleme.exec();
}

void TFRUretimOzel::BtnDuzenleClick()
{
    // No refresh is required to edit a template, but a ticked quantity range must still parse, or
    // secim() stops the edit.
    const std::optional<UretimOzelRaporSecimi> s = secim();
    if (!s)
        return;
    report::Report r;
    TFOnizleme::tasarimIcinYukle(r, report::templateFile(UretimOzelRaporService::sablon(*s), Dm->ExeYolu),
                                 UretimOzelRaporService::yerlesikSablon(*s));
    TFOnizleme::duzenleyici()(r, this);
}

} // namespace talvo
