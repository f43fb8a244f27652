/*
 * Provides the two screens over KkTahsilService: one lists open instalments for a period and posts
 * or marks the ticked ones, the other lists linked instalments and undoes them. On both,
 * BtnYenileClick fills satirlar from the service and copies it into the grid's table mt; the
 * action button then passes both to kkSecilenler to get the ticked rows. The two must therefore be
 * refilled together. After a successful write the list is loaded again, because the links held in
 * satirlar are out of date by then.
 */
#include "finance/KkTahsilForm.h"

#include "core/Dm.h"
#include "finance/BelgeAlanlari.h"
#include "finance/IslemKuruTanimla.h"
#include "finance/KkTaksitIzgarasi.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "shell/FormAraclari.h"
#include "shell/GridYazdir.h"
#include "shell/Screens.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace talvo {

namespace {

// Used for service errors on both screens, which keep their list and ticks afterwards.
void hataGoster(const Error& e)
{
    Dialogs::showError(QStringLiteral("İşlem başarısız."), e);
}

} // namespace

TFrmKkTahsil::TFrmKkTahsil(QWidget* parent) : TFBaseForm(parent), m_mt(std::make_unique<MemTable>())
{
    setObjectName(QStringLiteral("FrmKkTahsil"));
    setWindowTitle(QStringLiteral("KK TAHSIL"));
    Tag = kKkTahsilFormNo;
    auto* kok = new QVBoxLayout(cxGroupBox1);
    auto* GSecenek = new QGroupBox(QStringLiteral("Seçenekler"), cxGroupBox1);
    GSecenek->setObjectName(QStringLiteral("GSecenek"));
    auto* g = new QGridLayout(GSecenek);
    RTarih = new QRadioButton(QStringLiteral("Tarih Aralıkları"), GSecenek);
    RTarih->setObjectName(QStringLiteral("RTarih"));
    RSonGun = new QRadioButton(QStringLiteral("Son"), GSecenek);
    RSonGun->setObjectName(QStringLiteral("RSonGun"));
    RSonAy = new QRadioButton(QStringLiteral("Son Ay"), GSecenek);
    RSonAy->setObjectName(QStringLiteral("RSonAy"));
    RGun = new QSpinBox(GSecenek);
    RGun->setObjectName(QStringLiteral("RGun"));
    // Starts at 1 because RGunExit counts today as the first day.
    RGun->setRange(1, 31);
    DTarih1 = tarihEdit(GSecenek, "DTarih1");
    DTarih2 = tarihEdit(GSecenek, "DTarih2");
    g->addWidget(RTarih, 0, 0);
    g->addWidget(DTarih1, 0, 1);
    g->addWidget(DTarih2, 0, 2);
    g->addWidget(RSonGun, 1, 0);
    g->addWidget(RGun, 1, 1);
    g->addWidget(RSonAy, 2, 0);
    BtnYenile = adliButon(GSecenek, "BtnYenile", QStringLiteral("Listele"));
    g->addWidget(BtnYenile, 2, 2);
    kok->addWidget(GSecenek);
    auto* alt = new QHBoxLayout();
    EdtTarih = tarihEdit(cxGroupBox1, "EdtTarih");
    EdtSaat = belgeEdit(cxGroupBox1, "EdtSaat");
    EdtSaat->setReadOnly(true);
    chb_drm3 = new QCheckBox(QStringLiteral("Ön Muhasebe Hesaplarını Etkilemesin"), cxGroupBox1);
    chb_drm3->setObjectName(QStringLiteral("chb_drm3"));
    cxButton1 = adliButon(cxGroupBox1, "cxButton1", QStringLiteral("Kaydet"));
    BtnIslemKur = adliButon(cxGroupBox1, "BtnIslemKur", QStringLiteral("İşlem Kuru"));
    BtnYazdir = adliButon(cxGroupBox1, "BtnYazdir", QStringLiteral("YAZDIR"));
    BtnCikis = adliButon(cxGroupBox1, "BtnCikis", QStringLiteral("Çıkış"));
    for (QWidget* w : std::initializer_list<QWidget*>{EdtTarih, EdtSaat, chb_drm3, cxButton1, BtnIslemKur, BtnYazdir, BtnCikis})
        alt->addWidget(w);
    mt = m_mt.get();
    dbgTV = new GridView(cxGroupBox1, QStringLiteral("dbgTV"));
    kkTaksitIzgarasiKur(*dbgTV, *mt, false);
    kok->addWidget(dbgTV, 1);
    kok->addLayout(alt);

    // The clicked signal comes from the user only; setChecked does not send it. Code that selects
    // a button must call RTarihClick itself, as FormShow does.
    for (QRadioButton* r : {RTarih, RSonGun, RSonAy})
        connectGuarded(r, &QRadioButton::clicked, this, [this] { RTarihClick(); });
    connectGuarded(RGun, &QSpinBox::editingFinished, this, [this] { RGunExit(); });
    connectGuarded(DTarih1, &QLineEdit::editingFinished, this, [this] { tarihDenetle(DTarih1); });
    connectGuarded(DTarih2, &QLineEdit::editingFinished, this, [this] { tarihDenetle(DTarih2); });
    connectGuarded(BtnYenile, &QPushButton::clicked, this, [this] { BtnYenileClick(); });
    connectGuarded(cxButton1, &QPushButton::clicked, this, [this] { cxButton1Click(); });
    connectGuarded(BtnIslemKur, &QPushButton::clicked, this, [this] { BtnIslemKurClick(); });
    connectGuarded(BtnYazdir, &QPushButton::clicked, this, [this] { gridYazdir(*dbgTV, windowTitle(), this); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
    izgaraDuzeni(dbgTV, QStringLiteral("KKTahsil"));
}

TFrmKkTahsil::~TFrmKkTahsil()
{
    // The grid is a child widget and is deleted by the base class destructor, after the member
    // m_mt has already gone. Detaching the table first keeps the grid from holding a pointer to a
    // destroyed MemTable.
    dbgTV->setTable(nullptr);
}

// Sets the starting values at each showing but loads no instalments; the list is filled by
// BtnYenileClick. Without Dm it stops after registering the instance, since the rates are read
// from it.
void TFrmKkTahsil::FormShow()
{
    TFBaseForm::FormShow();
    Screens::setInstance(QStringLiteral("TFrmKkTahsil"), this);
    if (!Dm)
        return;
    izgaraDuzenleriniOku();
    EdtTarih->setText(fmt::dateToStr(TDm::GetSqlDate()));
    EdtSaat->setText(TDm::GetSqlTime().toString(QStringLiteral("HH:mm")) + QStringLiteral(":00"));
    RSonGun->setChecked(true);
    // Needed after setChecked, which sends no clicked signal: it enables the matching fields and
    // fills both dates from RGun.
    RTarihClick();
    // The selling rates are the starting values; cxButton1Click passes whatever these fields hold
    // at that moment to the service.
    IslemKurUsd = Dm->KurSatisUsd;
    IslemKurEur = Dm->KurSatisEur;
    IslemKurGbp = Dm->KurSatisGbp;
}

void TFrmKkTahsil::FormClose()
{
    TFBaseForm::FormClose();
    // Takes back the registration made in FormShow, so that the name no longer leads to a closed
    // form.
    Screens::setInstance(QStringLiteral("TFrmKkTahsil"), nullptr);
}

// Only the fields of the chosen option can be edited, but the period is always read from DTarih1
// and DTarih2. The other two options therefore write their result into these fields, while RTarih
// leaves the dates as they stand.
void TFrmKkTahsil::RTarihClick()
{
    DTarih1->setEnabled(RTarih->isChecked());
    DTarih2->setEnabled(RTarih->isChecked());
    RGun->setEnabled(RSonGun->isChecked());
    const QDate bugun = TDm::GetSqlDate();
    if (RSonGun->isChecked())
        RGunExit();
    else if (RSonAy->isChecked()) {
        // Runs from the first of the current month to today, not over 30 days: on 17 March it
        // gives 1 to 17 March.
        DTarih1->setText(fmt::dateToStr(QDate(bugun.year(), bugun.month(), 1)));
        DTarih2->setText(fmt::dateToStr(bugun));
    }
}

void TFrmKkTahsil::RGunExit()
{
    const QDate bugun = TDm::GetSqlDate();
    // Today counts as one of the days, hence 1 - value. With 7 on 17 March the period starts on
    // the 11th and covers seven days; with 1 it is today alone.
    DTarih1->setText(fmt::dateToStr(bugun.addDays(1 - RGun->value())));
    DTarih2->setText(fmt::dateToStr(bugun));
}

// Runs when a date field is left and again before listing, so the query does not depend on the
// earlier message having been heeded. A failed test puts the focus back on the field.
bool TFrmKkTahsil::tarihDenetle(QLineEdit* e)
{
    if (QDate::fromString(e->text(), kBelgeTarihBicimi).isValid())
        return true;
    Dialogs::showMessage(QStringLiteral("Geçerli Bir Tarih Girin !"));
    e->setFocus();
    return false;
}

void TFrmKkTahsil::BtnYenileClick()
{
    if (!tarihDenetle(DTarih1) || !tarihDenetle(DTarih2))
        return;
    mt->clear();
    satirlar = KkTahsilService(*Dm).acikTaksitler(QDate::fromString(DTarih1->text(), kBelgeTarihBicimi),
                                                 QDate::fromString(DTarih2->text(), kBelgeTarihBicimi));
    kkTaksitDoldur(*Dm, *mt, satirlar);
}

void TFrmKkTahsil::cxButton1Click()
{
    // Must stay ahead of kkSecilenler, which reads the ticks from mt.
    dbgTV->postRow();
    Dm->ReConn_to_DB();
    // Stops a missing rate before the service is called. kaydet repeats the test more strictly and
    // refuses negative rates as well.
    if (IslemKurUsd == 0 || IslemKurEur == 0 || IslemKurGbp == 0) {
        Dialogs::showMessage(QStringLiteral("Seçilen tarihteki kur tanımlı değil!"));
        EdtTarih->setFocus();
        return;
    }
    const QDate tarih = QDate::fromString(EdtTarih->text(), kBelgeTarihBicimi);
    if (!tarih.isValid()) {
        Dialogs::showMessage(QStringLiteral("Geçerli Bir Tarih Girin !"));
        EdtTarih->setFocus();
        return;
    }
    try {
        // With nothing ticked kaydet writes nothing, and the list is simply loaded again. The
        // returned voucher number is not used here.
        KkTahsilService(*Dm).kaydet(kkSecilenler(*mt, satirlar), tarih, {IslemKurUsd, IslemKurEur, IslemKurGbp},
                                    chb_drm3->isChecked());
    } catch (const Abort&) {
        // Abort is passed on to the caller instead of being shown as a failure, so its handler has
        // to come before the one for Error.
        throw;
    } catch (const Error& e) {
        hataGoster(e);
        return;
    }
    // Posted and marked instalments no longer have the link "0" and so drop out of the list. The
    // reload uses the dates now in the two fields.
    BtnYenileClick();
}

void TFrmKkTahsil::BtnIslemKurClick()
{
    TFIslemKuruTanimla::ac(QStringLiteral("KKTahsil"), this, this);
}

TFrmKkCozumle::TFrmKkCozumle(QWidget* parent) : TFBaseForm(parent), m_mt(std::make_unique<MemTable>())
{
    setObjectName(QStringLiteral("FrmKkCozumle"));
    setWindowTitle(QStringLiteral("KK COZUM"));
    Tag = kKkCozumleFormNo;
    auto* kok = new QVBoxLayout(cxGroupBox1);
    mt = m_mt.get();
    dbgTV = new GridView(cxGroupBox1, QStringLiteral("dbgTV"));
    kkTaksitIzgarasiKur(*dbgTV, *mt, true);
    kok->addWidget(dbgTV, 1);
    auto* alt = new QHBoxLayout();
    btn1 = adliButon(cxGroupBox1, "btn1", QStringLiteral("Çöz"));
    btn2 = adliButon(cxGroupBox1, "btn2", QStringLiteral("Çıkış"));
    BtnYenile = adliButon(cxGroupBox1, "BtnYenile", QStringLiteral("Yenile"));
    BtnYenile->hide();
    alt->addWidget(btn1);
    alt->addWidget(btn2);
    alt->addWidget(BtnYenile);
    kok->addLayout(alt);
    connectGuarded(btn1, &QPushButton::clicked, this, [this] { btn1Click(); });
    connectGuarded(btn2, &QPushButton::clicked, this, [this] { close(); });
    connectGuarded(BtnYenile, &QPushButton::clicked, this, [this] { BtnYenileClick(); });
}

TFrmKkCozumle::~TFrmKkCozumle()
{
    // Same order of destruction as in TFrmKkTahsil: the table goes before the grid does.
    dbgTV->setTable(nullptr);
}

// Loads at once, since this list has no period to choose first.
void TFrmKkCozumle::FormShow()
{
    TFBaseForm::FormShow();
    if (Dm)
        BtnYenileClick();
}

void TFrmKkCozumle::BtnYenileClick()
{
    mt->clear();
    satirlar = KkTahsilService(*Dm).bagliTaksitler();
    kkTaksitDoldur(*Dm, *mt, satirlar);
}

// Undoes the ticked rows in one call. If coz throws, nothing has been changed and the list stays;
// otherwise the instalments it left alone are named and the list is read again.
void TFrmKkCozumle::btn1Click()
{
    dbgTV->postRow();
    QStringList birakilan;
    try {
        birakilan = KkTahsilService(*Dm).coz(kkSecilenler(*mt, satirlar));
    } catch (const Abort&) {
        throw;
    } catch (const Error& e) {
        hataGoster(e);
        return;
    }
    // By now the undo of the other instalments is complete; the message reports only those that
    // were skipped.
    if (!birakilan.isEmpty())
        Dialogs::showMessage(QStringLiteral("Bu taksitlerin bağlantısı bir toptan KK tahsilat fişini göstermiyor; "
                                            "olduğu gibi bırakıldı:\n")
                             + birakilan.join(u'\n'));
    BtnYenileClick();
}

// Registers factories only, so a form is built when its name is asked for and belongs to the
// parent given then.
void registerKkTahsilScreens()
{
    Screens::add(QStringLiteral("TFrmKkTahsil"), [](QWidget* parent) { return new TFrmKkTahsil(parent); });
    Screens::add(QStringLiteral("TFrmKkCozumle"), [](QWidget* parent) { return new TFrmKkCozumle(parent); });
}

} // namespace talvo
