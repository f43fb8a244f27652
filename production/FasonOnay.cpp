/*
 * Lists the station movements whose fasononay flag is 1 within a date range and releases the ones
 * the user ticks. The period radios are turned into two date texts, the service queries between
 * those dates into the memory table mt, and the grid shows and edits that table. Saving reads the
 * ticks back from mt, collects the movement numbers and lets the service clear the flag. The list
 * query takes its period from the two date edits alone, so they must be filled before it runs. A
 * double click leads on to the priced station form for the movement in that row.
 */
#include "production/FasonOnay.h"

#include "core/Bicimler.h"
#include "core/Dm.h"
#include "core/Sorgu.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "production/IstasyonHareketForm.h"
#include "shell/FormAraclari.h"
#include "shell/Screens.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace talvo {

namespace {
const QString kBolum = QStringLiteral("FasonOnay");
} // namespace

void FasonOnayService::liste(const QDate& bas, const QDate& bit, MemTable& mt)
{
    // Rows are summed per movement, currency and unit price: lines of 5 and 3 pieces at 2.00 in
    // one currency become one row of 8, while a line at 2.50 gives a second row for the same
    // movement. The period includes both end dates, and a null silindi counts as not deleted.
    SqlQuery q = sorgula(
        m_dm.DbBaglanti,
        QStringLiteral(
            "Select h.tarih, h.hareketno, h.istasyonno, h.fasoncukod, d.parabirimi, sum(d.miktar), d.birimfiyat, "
            "sum(d.tutar) From tek_hr_basistasyonhareket h Join tek_hr_detistasyonhareket d On d.hareketno=h.hareketno "
            "Where h.fasononay=1 and coalesce(h.silindi, 0)=0 and h.tarih between :b and :e Group By h.tarih, h.hareketno, "
            "h.istasyonno, h.fasoncukod, d.parabirimi, d.birimfiyat Order By h.hareketno, d.parabirimi, d.birimfiyat"),
        {{QStringLiteral("b"), bas}, {QStringLiteral("e"), bit}});
    // The table is cleared only after the query has been opened, so an exception raised there
    // leaves the earlier rows on screen.
    mt.beginUpdate();
    mt.clear();
    // The values follow the order of the addField calls in the dialog's constructor and must
    // change together with them. The leading false is the Onay tick, so each refresh starts with
    // nothing ticked.
    while (q.next())
        mt.appendRow(QVariantList{false, q.value(0).toDate(), q.value(1).toLongLong(), q.value(2).toString().trimmed(),
                                  q.value(3).toString().trimmed(), q.value(4).toString().trimmed(),
                                  q.value(5).toDouble(), q.value(6).toDouble(), q.value(7).toDouble()});
    mt.endUpdate();
}

void FasonOnayService::onayla(const QList<qint64>& hareketler)
{
    if (hareketler.isEmpty())
        return;
    // All updates share one transaction, so a failure on a later movement does not leave the
    // earlier ones released on their own.
    m_dm.writeTransaction([&] {
        SqlQuery u = m_dm.DbWrite.query(
            QStringLiteral("Update tek_hr_basistasyonhareket Set fasononay=0 Where hareketno=:h"));
        for (const qint64 h : hareketler) {
            // The same statement is reused for each number, so the previous binding is dropped
            // before the next one is set.
            u.clearBinds();
            u.bind(QStringLiteral("h"), h).exec();
        }
    });
}

TFFasonOnay::TFFasonOnay(QWidget* parent) : TFBaseRaporDialog(parent), mt(new MemTable(this))
{
    setObjectName(QStringLiteral("FFasonOnay"));
    setWindowTitle(QStringLiteral("Fasoncu Onay"));
    BtnYazdir->hide();
    BtnDuzenle->hide();
    BtnCikis->setText(QStringLiteral("Çıkış"));
    auto* root = new QVBoxLayout(cxGroupBox2);
    auto* g = new QGridLayout;
    root->addLayout(g);
    const auto radyo = [&](const char* ad, const QString& t) {
        auto* r = new QRadioButton(t, cxGroupBox2);
        r->setObjectName(QLatin1String(ad));
        return r;
    };
    cb_tarih = radyo("cb_tarih", QStringLiteral("Tarih"));
    rb_gun = radyo("rb_gun", QStringLiteral("Son"));
    rb_ay = radyo("rb_ay", QStringLiteral("Son Ay"));
    EdtTarih1 = adliEdit(cxGroupBox2, "EdtTarih1");
    EdtTarih2 = adliEdit(cxGroupBox2, "EdtTarih2");
    ed_gun = adliEdit(cxGroupBox2, "ed_gun");
    ed_gun->setText(QStringLiteral("0"));
    BtnGoster = adliButon(cxGroupBox2, "BtnGoster", QStringLiteral("Göster"));
    BtnKaydet = adliButon(cxGroupBox2, "BtnKaydet", QStringLiteral("Kaydet"));
    g->addWidget(cb_tarih, 0, 0);
    g->addWidget(EdtTarih1, 0, 1);
    g->addWidget(EdtTarih2, 0, 2);
    g->addWidget(rb_gun, 1, 0);
    g->addWidget(ed_gun, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Gün"), cxGroupBox2), 1, 2);
    g->addWidget(rb_ay, 2, 0);
    g->addWidget(BtnGoster, 0, 3);
    g->addWidget(BtnKaydet, 1, 3);
    // Field order is the contract with liste(), which appends its values by position.
    mt->addField(QStringLiteral("Onay"), QMetaType(QMetaType::Bool));
    mt->addField(QStringLiteral("Tarih"), QMetaType(QMetaType::QDate), QStringLiteral("dd.mm.yyyy"));
    mt->addField(QStringLiteral("HareketNo"), QMetaType(QMetaType::LongLong));
    mt->addField(QStringLiteral("Istasyon"));
    mt->addField(QStringLiteral("Fasoncu"));
    mt->addField(QStringLiteral("ParaBirimi"));
    for (const char* f : {"Miktar", "BirimFiyat", "Tutar"})
        mt->addField(QLatin1String(f), QMetaType(QMetaType::Double), bicim::kIkiHane);
    dbg = new GridView(cxGroupBox2, QStringLiteral("dbg"));
    const QList<QPair<const char*, const char*>> kolonlar{{"Onay", "Onay"},         {"Tarih", "Tarih"},
                                                          {"HareketNo", "HNo"},     {"Istasyon", "IstasyonKod"},
                                                          {"Fasoncu", "Fasoncu"},   {"ParaBirimi", "Pb"},
                                                          {"Miktar", "Miktar"},     {"BirimFiyat", "Bf"},
                                                          {"Tutar", "Tutar"}};
    // Only the Onay column stays editable; the other columns show query results that are not
    // written back.
    for (const auto& [f, b] : kolonlar) {
        GridColumn* c = dbg->addColumn(QStringLiteral("dbg") + QLatin1String(f), QLatin1String(f), QLatin1String(b), 80);
        c->setReadOnly(qstrcmp(f, "Onay") != 0);
    }
    dbg->columnByField(QStringLiteral("Miktar"))->setFooterSum(true);
    // amounts of different currencies are never added as they stand
    dbg->columnByField(QStringLiteral("Tutar"))->setFooterSum(true);
    dbg->columnByField(QStringLiteral("Tutar"))->setFooterSumPer(QStringLiteral("ParaBirimi"));
    dbg->setInsertAllowed(false);
    dbg->setDeleteAllowed(false);
    dbg->setTable(mt);
    root->addWidget(dbg, 1);

    // The three radios share one parent, so Qt keeps them exclusive. The clicked signal comes from
    // the user and not from setChecked, which is why FormShow has to call DonemSecimi itself.
    for (QRadioButton* r : {cb_tarih, rb_gun, rb_ay})
        connectGuarded(r, &QRadioButton::clicked, this, [this] { DonemSecimi(); });
    connectGuarded(BtnGoster, &QPushButton::clicked, this, [this] { BtnGosterClick(); });
    connectGuarded(BtnKaydet, &QPushButton::clicked, this, [this] { BtnKaydetClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
    connectGuarded(dbg, &GridView::rowDoubleClicked, this, [this](int row) { dbgDblClick(row); });
    izgaraDuzeni(dbg, kBolum);
}

// Detaches the grid while the table still exists, because the child objects are destroyed only
// after this body has run. The registration is dropped only if it still points here, so another
// dialog registered later under the same name keeps its entry.
TFFasonOnay::~TFFasonOnay()
{
    dbg->setTable(nullptr);
    if (Screens::instance(QStringLiteral("TFFasonOnay")) == this)
        Screens::setInstance(QStringLiteral("TFFasonOnay"), nullptr);
}

void TFFasonOnay::FormShow()
{
    TFBaseRaporDialog::FormShow();
    Screens::setInstance(QStringLiteral("TFFasonOnay"), this);
    izgaraDuzenleriniOku();
    // The form opens on the plain date choice with today at both ends, so the first list covers a
    // single day. The dates have to be set before BtnGosterClick reads them.
    cb_tarih->setChecked(true);
    const QString bugun = TDm::GetSqlDate().toString(bicim::kTarih);
    EdtTarih1->setText(bugun);
    EdtTarih2->setText(bugun);
    DonemSecimi();
    BtnGosterClick();
}

// Enables the inputs that belong to the chosen radio and derives the dates for the other two
// choices. With cb_tarih checked the typed dates are left alone.
void TFFasonOnay::DonemSecimi()
{
    EdtTarih1->setEnabled(cb_tarih->isChecked());
    EdtTarih2->setEnabled(cb_tarih->isChecked());
    ed_gun->setEnabled(rb_gun->isChecked());
    const QDate bugun = TDm::GetSqlDate();
    if (rb_gun->isChecked()) {
        bool ok = false;
        // With 7 typed on 15 March the range becomes 8 to 15 March. Text that is not a whole
        // number counts as 0, which gives today only.
        const int gun = ed_gun->text().trimmed().toInt(&ok);
        EdtTarih1->setText(bugun.addDays(ok ? -gun : 0).toString(bicim::kTarih));
        EdtTarih2->setText(bugun.toString(bicim::kTarih));
    } else if (rb_ay->isChecked()) {
        // This choice runs from the first of the current month to today, not a full month back: on
        // 20 March it gives 1 to 20 March.
        EdtTarih1->setText(QDate(bugun.year(), bugun.month(), 1).toString(bicim::kTarih));
        EdtTarih2->setText(bugun.toString(bicim::kTarih));
    }
}

// Both dates are parsed before the service is called, so one unreadable date stops the whole
// refresh. A start later than the end is not refused; it simply matches no rows.
void TFFasonOnay::BtnGosterClick()
{
    QDate bas, bit;
    try {
        bas = fmt::strToDate(EdtTarih1->text());
        bit = fmt::strToDate(EdtTarih2->text());
    } catch (const ConvertError& e) {
        // the list stays as it was
        Dialogs::showMessage(e.message());
        return;
    }
    FasonOnayService(*Dm).liste(bas, bit, *mt);
}

void TFFasonOnay::BtnKaydetClick()
{
    // The row being edited has to reach mt before the ticks are read from it. If it cannot be
    // posted, nothing is saved.
    if (!dbg->postRow())
        return;
    QList<qint64> secilen;
    // A movement can fill several rows, so its number may be collected twice; writing 0 again
    // changes nothing. The update goes by movement number, so ticking one of its rows releases the
    // whole movement.
    for (int r = 0; r < mt->rowCount(); ++r)
        if (mt->value(r, QStringLiteral("Onay")).toBool())
            secilen << mt->value(r, QStringLiteral("HareketNo")).toLongLong();
    if (secilen.isEmpty())
        return;
    Dm->ReConn_to_DB();
    kayitYap([&] { FasonOnayService(*Dm).onayla(secilen); });
}

void TFFasonOnay::dbgDblClick(int row)
{
    if (row < 0 || row >= mt->rowCount())
        return;
    if (!Dm->YetkisiVarmi(Dm->glbKullaniciAdi, TFrmIstasyonFiyatli::kFormNo)) {
        Dialogs::showMessage(QStringLiteral("İstasyon Fiyatlı Ekranına Yetkiniz Bulunmamaktadır."));
        return;
    }
    const QString no = mt->value(row, QStringLiteral("HareketNo")).toString();
    // An instance that is already open is reused: it is put into add mode, given the number, and
    // its exit handler is called by hand because setText does not emit editingFinished.
    if (auto* acik = qobject_cast<TFrmIstasyonFiyatli*>(Screens::instance(TFrmIstasyonFiyatli::kSinif))) {
        acik->BtnEkleClick();
        acik->Edthareketno->setText(no);
        acik->EdthareketnoExit();
        acik->activateWindow();
        return;
    }
    QWidget* w = Screens::create(TFrmIstasyonFiyatli::kSinif);
    if (!w) {
        Dialogs::showMessage(Screens::notAvailableText(QStringLiteral("İstasyon Fiyatlı")));
        return;
    }
    // The form is deleted on every way out of this function, including an exception from exec.
    const auto sil = qScopeGuard([w] { delete w; });
    // The properties are set before exec so that they are in place when the form is shown.
    w->setProperty("DefaultHareketNo", no);
    w->setProperty("Tag", TFrmIstasyonFiyatli::kFormNo);
    if (auto* d = qobject_cast<QDialog*>(w))
        d->exec();
}

} // namespace talvo
