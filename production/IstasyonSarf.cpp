/*
 * Edits the material consumption of one model in a grid over the table `mt`. FormShow fills it
 * with the stored rows or, when there are none, with a suggestion; "TAMAM" checks the rows and
 * hands them to IstasyonSarfService, which replaces the stored set. ModelKod, StokCinsi and Kumas
 * must be set before the dialog is shown, since FormShow reads them. A material code is looked up
 * both when its cell changes and when its row is posted, and m_dolduruluyor keeps the dialog's own
 * writes from starting that lookup.
 */
#include "production/IstasyonSarf.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "production/IstasyonSarfService.h"
#include "production/UretimBelgesi.h"
#include "core/SqlText.h"
#include "shell/FormAraclari.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace talvo {

TFIstasyonSarf::TFIstasyonSarf(QWidget* parent) : TFBaseRaporDialog(parent), mt(new MemTable(this))
{
    setObjectName(QStringLiteral("FIstasyonSarf"));
    setWindowTitle(QStringLiteral("İstasyon Sarf"));
    // The base dialog's print button serves as the confirm button here, which is why
    // BtnYazdirClick saves.
    BtnYazdir->setText(QStringLiteral("TAMAM"));
    BtnDuzenle->hide();
    BtnTemizle = adliButon(cxGroupBox3, "BtnTemizle", QStringLiteral("TEMİZLE"));
    if (cxGroupBox3->layout())
        cxGroupBox3->layout()->addWidget(BtnTemizle);
    auto* root = new QVBoxLayout(cxGroupBox2);
    auto* ust = new QHBoxLayout;
    BtnStokKodAra = adliButon(cxGroupBox2, "BtnStokKodAra", QStringLiteral("StokKod..."));
    BtnSarfStokKodAra = adliButon(cxGroupBox2, "BtnSarfStokKodAra", QStringLiteral("SarfStokKod..."));
    ust->addWidget(BtnStokKodAra);
    ust->addWidget(BtnSarfStokKodAra);
    ust->addStretch(1);
    root->addLayout(ust);
    // satirEkle appends its values by position, so the fields added here, with Miktar and Renk
    // after them, must keep the order of its list.
    for (const char* f : {"StokKod", "Istasyon", "SarfModelKod", "SarfStokKod", "StokUnvan"})
        mt->addField(QLatin1String(f));
    // Five decimals, the same precision to which the service rounds when it saves.
    mt->addField(QStringLiteral("Miktar"), QMetaType(QMetaType::Double), QStringLiteral("###,##0.00000"));
    // Renk has no grid column and is not saved; it only travels with the row in the table.
    mt->addField(QStringLiteral("Renk"));
    dbg = new GridView(cxGroupBox2, QStringLiteral("dbg"));
    const QList<std::array<const char*, 2>> kolonlar{{"dbgStokKod", "StokKod"},       {"dbgIstasyon", "Istasyon"},
                                                     {"dbgSarfModelKod", "SarfModelKod"}, {"dbgSarfStokKod", "SarfStokKod"},
                                                     {"dbgStokUnvan", "StokUnvan"},     {"dbgMiktar", "Miktar"}};
    for (const auto& k : kolonlar)
        dbg->addColumn(QLatin1String(k[0]), QLatin1String(k[1]), QLatin1String(k[1]), 120);
    // Model and name follow from the material code and are filled by sarfStokKodDogrula, so they
    // are not typed.
    dbg->columnByName(QStringLiteral("dbgSarfModelKod"))->setReadOnly(true);
    dbg->columnByName(QStringLiteral("dbgStokUnvan"))->setReadOnly(true);
    dbg->setTable(mt);
    dbg->setEditable(true);
    dbg->setInsertAllowed(true);
    dbg->setDeleteAllowed(true);
    dbg->setNewRowDefaults([] { return QVariantMap{{QStringLiteral("Miktar"), 0.0}}; });
    dbg->setRowPoster([this](int row) { return sarfStokKodDogrula(row); });
    root->addWidget(dbg, 1);
    // This also serves the material search, whose handler writes only the code and leaves name and
    // model to this check.
    connect(mt, &MemTable::valueChanged, this, [this](int row, int field) {
        if (!m_dolduruluyor && mt->field(field).name == QLatin1String("SarfStokKod"))
            guarded([&] { sarfStokKodDogrula(row); });
    });
    connectGuarded(BtnYazdir, &QPushButton::clicked, this, [this] { BtnYazdirClick(); });
    connectGuarded(BtnTemizle, &QPushButton::clicked, this, [this] { BtnTemizleClick(); });
    connectGuarded(BtnStokKodAra, &QPushButton::clicked, this, [this] { StokKodPropertiesButtonClick(); });
    connectGuarded(BtnSarfStokKodAra, &QPushButton::clicked, this, [this] { SarfStokKodPropertiesButtonClick(); });
    izgaraDuzeni(dbg, QStringLiteral("IstasyonSarf"));
}

TFIstasyonSarf::~TFIstasyonSarf()
{
    // The table is a child of the dialog and the grid a child of cxGroupBox2. Detaching them first
    // means the grid holds no deleted table, whichever goes first.
    dbg->setTable(nullptr);
}

int TFIstasyonSarf::satirEkle(const IstasyonSarfSatiri& s)
{
    return mt->appendRow(QVariantList{s.stokKod, s.istasyon, s.sarfModelKod, s.sarfStokKod, s.stokUnvan, s.miktar, s.renk});
}

void TFIstasyonSarf::FormShow()
{
    TFBaseRaporDialog::FormShow();
    IstasyonSarfService sv(*Dm);
    // The empty first entry lets the user take a station off a row again.
    QStringList istasyonlar{QString()};
    istasyonlar << sv.istasyonlar(StokCinsi);
    dbg->columnByName(QStringLiteral("dbgIstasyon"))->setPickList(istasyonlar);
    setWindowTitle(ModelKod + QStringLiteral(" - ") + Dm->GetModelKodUnvanList(ModelKod));
    QList<IstasyonSarfSatiri> satirlar = sv.kayitlilar(ModelKod);
    // The suggestion appears only while nothing is stored for the model, so it also comes back on
    // the next opening after "TEMİZLE".
    if (satirlar.isEmpty())
        satirlar = sv.oneri(ModelKod, Kumas);
    m_dolduruluyor = true;
    // The flag is reset on every way out, exceptions included; left set, it would switch off the
    // check of typed codes.
    const auto son = qScopeGuard([this] { m_dolduruluyor = false; });
    mt->beginUpdate();
    mt->clear();
    for (const IstasyonSarfSatiri& s : satirlar)
        satirEkle(s);
    mt->endUpdate();
}

bool TFIstasyonSarf::sarfStokKodDogrula(int row)
{
    const QString kod = mt->value(row, QStringLiteral("SarfStokKod")).toString().trimmed();
    // An empty code is accepted and leaves the row's model alone: suggested rows without a chosen
    // card rely on this, as the material search needs their SarfModelKod.
    if (kod.isEmpty())
        return true;
    const std::optional<SarfKarti> k = IstasyonSarfService(*Dm).sarfKarti(kod);
    if (!k) {
        Dialogs::showMessage(QStringLiteral("Girilen Kod Geçerli Değil"));
        return false;
    }
    m_dolduruluyor = true;
    const auto son = qScopeGuard([this] { m_dolduruluyor = false; });
    mt->setValue(row, QStringLiteral("StokUnvan"), k->unvan);
    mt->setValue(row, QStringLiteral("SarfModelKod"), k->modelKod);
    return true;
}

void TFIstasyonSarf::BtnYazdirClick()
{
    // Brings a row still being edited into the table first, because the loop below reads only from
    // there.
    if (!dbg->postRow())
        return;
    QList<IstasyonSarfSatiri> satirlar;
    for (int r : dbg->displayedRows()) {
        // Runs before the row is read, since it refreshes the SarfModelKod that is saved with it.
        // One unknown code ends the whole save before anything is written.
        if (!mt->value(r, QStringLiteral("SarfStokKod")).toString().trimmed().isEmpty() && !sarfStokKodDogrula(r))
            return;
        IstasyonSarfSatiri s;
        s.stokKod = mt->value(r, QStringLiteral("StokKod")).toString().trimmed();
        s.istasyon = mt->value(r, QStringLiteral("Istasyon")).toString().trimmed();
        s.sarfModelKod = mt->value(r, QStringLiteral("SarfModelKod")).toString().trimmed();
        s.sarfStokKod = mt->value(r, QStringLiteral("SarfStokKod")).toString().trimmed();
        s.miktar = mt->value(r, QStringLiteral("Miktar")).toDouble();
        satirlar << s;
    }
    // If the save does not come through, the dialog stays open with the entered rows.
    if (!uretim::calistir(this, nullptr, [&] { IstasyonSarfService(*Dm).kaydet(ModelKod, satirlar); }, true))
        return;
    accept();
}

// Deletes the stored rows at once, without waiting for "TAMAM"; closing the dialog afterwards does
// not bring them back. The grid is emptied only after the delete has succeeded.
void TFIstasyonSarf::BtnTemizleClick()
{
    IstasyonSarfService(*Dm).temizle(ModelKod);
    mt->clear();
}

void TFIstasyonSarf::StokKodPropertiesButtonClick()
{
    // Offers only the stock cards of the edited model. The condition is passed as SQL text without
    // binds, hence the quoting.
    uretim::araSatira(*Dm, objectName() + QStringLiteral(".StokKod"),
                      QStringLiteral("Select StokKod, Unvan From sss_kr_stokkart Where ModelKod=%1").arg(sqlQuote(ModelKod)),
                      QStringLiteral("StokKod"), QStringLiteral("100,150"), dbg, QStringLiteral("StokKod"));
}

void TFIstasyonSarf::SarfStokKodPropertiesButtonClick()
{
    const int row = dbg->currentRow();
    if (row < 0)
        return;
    const QString model = mt->value(row, QStringLiteral("SarfModelKod")).toString().trimmed();
    QStringList kosul;
    for (const QString& k : Kumas)
        kosul << sqlQuote(k.trimmed());
    QString sql = QStringLiteral("Select StokKod, Unvan From sss_kr_stokkart Where modelkod=%1").arg(sqlQuote(model));
    // With a material list, the row's model must also be in it: for model A and the list A, B the
    // condition is modelkod='A' and modelkod in ('A','B'). A row whose model is outside the list
    // finds no card.
    if (!kosul.isEmpty())
        sql += QStringLiteral(" and modelkod in (%1)").arg(kosul.join(QLatin1Char(',')));
    if (uretim::ara(*Dm, objectName() + QStringLiteral(".SarfStokKod"), sql, QStringLiteral("StokKod"),
                    QStringLiteral("100,150")))
        mt->setValue(row, QStringLiteral("SarfStokKod"), Dm->gvListeleReturn1);
}

} // namespace talvo
