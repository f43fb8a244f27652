/*
 * Shows a person's running plans of one kind and lets the user enter a new one. The list form
 * opens the entry form with its own DefaultPersonelId and DefaultTip, then reloads. In the entry
 * form the wizard fills an in-memory table, the user may edit the rows in the grid, and saving
 * turns the rows into a PlanGorevKaydi for PlanGorevService. Both defaults must be set before a
 * form is shown, since the query and the save use them as they stand.
 */
#include "administration/PlanlanmisGorevler.h"

#include "administration/PersonelModal.h"
#include "administration/PlanGorevService.h"
#include "core/Bicimler.h"
#include "core/Dm.h"
#include "finance/TaksitSihirbazi.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "products/TanimKartOrtak.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvo {

namespace {


// The object name is given apart from the caption, so code that finds a button by name does not
// depend on the displayed text. The layout l decides the position, the order of calls the
// sequence.
QPushButton* dugme(QWidget* parent, QHBoxLayout* l, const char* ad, const QString& metin)
{
    auto* b = new QPushButton(metin, parent);
    b->setObjectName(QString::fromLatin1(ad));
    l->addWidget(b);
    return b;
}

} // namespace

// ---- the running plans ----------------------------------------------------------------------

TFPlanlanmisGorevler::TFPlanlanmisGorevler(QWidget* parent) : TFPersonelPlanEkrani(parent)
{
    setObjectName(QStringLiteral("FPlanlanmisGorevler"));
    setWindowTitle(QStringLiteral("Planlanmış Görevler"));
    // The order of these fields is the order in which Yenile appends its values; change both
    // together.
    mt.addField(QStringLiteral("Tarih"), QMetaType(QMetaType::QDate));
    mt.addField(QStringLiteral("Pb"));
    mt.addField(QStringLiteral("Tutar"), QMetaType(QMetaType::Double), bicim::kIkiHane);
    mt.addField(QStringLiteral("Taksit"), QMetaType(QMetaType::Int));
    mt.addField(QStringLiteral("Tip"));
    mt.addField(QStringLiteral("BitisTarih"), QMetaType(QMetaType::QDate));
    auto* l = new QVBoxLayout(cxGroupBox1);
    dbg = new GridView(cxGroupBox1, QStringLiteral("dbg"));
    for (const char* f : {"Tarih", "Pb", "Tutar", "Taksit", "Tip", "BitisTarih"}) {
        GridColumn* c = dbg->addColumn(QStringLiteral("dbgTV") + QString::fromLatin1(f), QString::fromLatin1(f),
                                       QString::fromLatin1(f), 90);
        c->setReadOnly(true);
        // Matches both Tarih and BitisTarih, the two date fields of the list.
        if (c->fieldName().contains(QLatin1String("Tarih")))
            c->setDisplayFormat(bicim::kTarih);
    }
    dbg->setTable(&mt);
    l->addWidget(dbg, 1);
    auto* alt = new QHBoxLayout;
    alt->addStretch(1);
    BtnYeniGorev = dugme(cxGroupBox1, alt, "BtnYeniGorev", QStringLiteral("Yeni Görev"));
    BtnCikis = dugme(cxGroupBox1, alt, "BtnCikis", QStringLiteral("Çıkış"));
    l->addLayout(alt);
    connectGuarded(BtnYeniGorev, &QPushButton::clicked, this, [this] { BtnYeniGorevClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
    resize(620, 360);
}

TFPlanlanmisGorevler::~TFPlanlanmisGorevler()
{
    // Members are destroyed before the QWidget base deletes the child widgets, so mt is gone while
    // the grid still exists. Detaching here keeps the grid from holding a pointer to a dead table.
    dbg->setTable(nullptr);
}

void TFPlanlanmisGorevler::FormShow()
{
    TFBaseForm::FormShow();
    Yenile();
}

void TFPlanlanmisGorevler::Yenile()
{
    // Without a data module there is nothing to query, and the grid keeps what it has.
    if (!Dm)
        return;
    // The table is emptied and refilled between beginUpdate and endUpdate, so a reload replaces
    // the rows instead of adding to them. HareketNo is read by the service but not kept in this
    // table.
    mt.beginUpdate();
    mt.clear();
    for (const PlanGorevOzeti& o : PlanGorevService(*Dm).planlar(DefaultPersonelId, DefaultTip))
        mt.appendRow(QVariantList{o.Tarih, o.Pb, o.Tutar, o.Taksit, o.Tip, o.BitisTarih});
    mt.endUpdate();
}

void TFPlanlanmisGorevler::BtnYeniGorevClick()
{
    // The form lives on the stack and is destroyed when this method returns; being a child of this
    // window, it removes itself from the parent's list then.
    TFPlanGorevYeni f(this);
    f.DefaultPersonelId = DefaultPersonelId;
    f.DefaultTip = DefaultTip;
    personelModal(f);
    // Reloads whether the entry was saved or closed, so no result has to be passed back. A new
    // plan appears if its end date is today or later.
    Yenile();
}

// ---- a new plan ---------------------------------------------------------------------------------

TFPlanGorevYeni::TFPlanGorevYeni(QWidget* parent) : TFPersonelPlanEkrani(parent)
{
    setObjectName(QStringLiteral("FPlanGorevYeni"));
    setWindowTitle(QStringLiteral("Planlanmış Görev Yeni"));
    auto* l = new QVBoxLayout(cxGroupBox1);
    CbParaBirimi = new QComboBox(cxGroupBox1);
    CbParaBirimi->setObjectName(QStringLiteral("CbParaBirimi"));
    CbParaBirimi->addItems({QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR"), QStringLiteral("GBP")});
    CbParaBirimi->setCurrentIndex(0);
    // With the box disabled, currentText stays at index 0, so BtnKaydetClick passes "TL" as the
    // currency.
    CbParaBirimi->setEnabled(false);   // plans are kept in TL
    l->addWidget(CbParaBirimi);

    // BtnKaydetClick reads these fields by position: 0 TaksitNo, 1 Vade, 2 Tutar. A field inserted
    // before them would shift what is saved.
    mt.addField(QStringLiteral("TaksitNo"), QMetaType(QMetaType::Int));
    mt.addField(QStringLiteral("Vade"), QMetaType(QMetaType::QDate));
    mt.addField(QStringLiteral("Tutar"), QMetaType(QMetaType::Double), bicim::kIkiHane);
    mt.addField(QStringLiteral("Link_CariHareketNo"));
    KKTaksit = new GridView(cxGroupBox1, QStringLiteral("KKTaksit"));
    KKTaksit->addColumn(QStringLiteral("KKTaksitTaksitNo"), QStringLiteral("TaksitNo"), QStringLiteral("TaksitNo"), 70)
        ->setReadOnly(true);
    KKTaksit->addColumn(QStringLiteral("KKTaksitVade"), QStringLiteral("Vade"), QStringLiteral("Vade"), 100)
        ->setDisplayFormat(bicim::kTarih);
    KKTaksit->addColumn(QStringLiteral("KKTaksitTutar"), QStringLiteral("Tutar"), QStringLiteral("Tutar"), 110)
        ->setFooterSum(true);
    // Hidden from the user, and neither filled by the wizard nor read by the save.
    KKTaksit->addColumn(QStringLiteral("KKTaksitLink_CariHareketNo"), QStringLiteral("Link_CariHareketNo"),
                        QStringLiteral("Link_CariHareketNo"), 60)
        ->setVisible(false);
    KKTaksit->setTable(&mt);
    KKTaksit->setEditable(true);
    KKTaksit->setInsertAllowed(true);
    KKTaksit->setDeleteAllowed(true);
    // TaksitNo is read-only in the grid, so a row added by hand gets its number here, from the
    // table's row count when the grid asks for the defaults.
    KKTaksit->setNewRowDefaults([this] { return QVariantMap{{QStringLiteral("TaksitNo"), mt.rowCount()}}; });
    l->addWidget(KKTaksit, 1);
    auto* alt = new QHBoxLayout;
    BtnTaksit = dugme(cxGroupBox1, alt, "BtnTaksit", QStringLiteral("Taksitlendirme"));
    alt->addStretch(1);
    BtnKaydet = dugme(cxGroupBox1, alt, "BtnKaydet", QStringLiteral("Kaydet"));
    BtnCikis = dugme(cxGroupBox1, alt, "BtnCikis", QStringLiteral("Çıkış"));
    l->addLayout(alt);
    connectGuarded(BtnTaksit, &QPushButton::clicked, this, [this] { BtnTaksitClick(); });
    connectGuarded(BtnKaydet, &QPushButton::clicked, this, [this] { BtnKaydetClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
    resize(420, 380);
}

TFPlanGorevYeni::~TFPlanGorevYeni()
{
    // Same reason as in the list form: mt is destroyed before the child grid, so the grid must let
    // go of it first.
    KKTaksit->setTable(nullptr);
}

void TFPlanGorevYeni::BtnTaksitClick()
{
    TFrmTaksitSihirbazi w(this);
    // Starting values of the wizard: today as the date and a single instalment.
    w.DVade->setText(QDate::currentDate().toString(bicim::kTarih));
    w.EdtTaksitAdet->setText(QStringLiteral("1"));
    // closed without "TAMAM": the lines stay as they were
    if (!w.goster())
        return;
    // Kept for the header of the plan. Later edits in the grid change the lines but not these two
    // values.
    SihirbazAdet = w.SihirbazAdet;
    SihirbazTutar = w.SihirbazTutar;
    const QList<Taksit> satirlar = PlanGorevService::satirlar(w.SihirbazVade, w.SihirbazAdet, w.SihirbazTutar);
    mt.beginUpdate();
    // A second run of the wizard discards the rows of the first, including edits made by hand.
    mt.clear();
    for (const Taksit& t : satirlar)
        mt.appendRow(QVariantList{t.taksitNo, t.vade, t.tutar});
    mt.endUpdate();
    // The last line has the latest due date. With three lines starting from 15 March the due dates
    // are 28 April, 28 May and 28 June, so the end date becomes 28 June.
    BitisTarih = satirlar.isEmpty() ? QDate() : satirlar.last().vade;
}

void TFPlanGorevYeni::BtnKaydetClick()
{
    // Brings the row still being edited into mt before the rows are read; if the grid does not
    // accept it, nothing is saved and the form stays open.
    if (!KKTaksit->postRow())
        return;
    Dm->ReConn_to_DB();
    PlanGorevKaydi p;
    p.personelId = DefaultPersonelId;
    p.tip = DefaultTip;
    p.paraBirimi = CbParaBirimi->currentText();
    p.adet = SihirbazAdet;
    p.toplam = SihirbazTutar;
    p.bitisTarih = BitisTarih;
    // Collects the rows as they stand now, not as the wizard built them. An empty Vade becomes an
    // invalid QDate, which kaydet rejects with the line's number.
    for (int i = 0; i < mt.rowCount(); ++i)
        p.satirlar.append(Taksit{mt.value(i, 0).toInt(), mt.value(i, 1).toDate(), mt.value(i, 2).toDouble()});
    try {
        HareketNo = PlanGorevService(*Dm).kaydet(p);
    } catch (const TanimRet& r) {
        Dialogs::showMessage(r.message());
        return;
    } catch (const Error& e) {
        // the form stays open with its lines
        Dialogs::showError(QStringLiteral("İşlem başarısız."), e);
        return;
    }
    // Reached only after a successful save, so an accepted form has its plan number in HareketNo.
    accept();
}

} // namespace talvo
