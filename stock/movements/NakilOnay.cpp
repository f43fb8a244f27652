/*
 * Lists transfers in a date range for approval and saves the rows the user ticks. Whichever date
 * option is chosen, the range ends up in the two date fields, and Listele reads it only from
 * there. Ticks live in the Onay field of mt until BtnKaydetClick hands the ticked rows to
 * NakilOnayService, together with the state of the check box. Each successful reload rebuilds mt,
 * so ticks not yet saved are lost with it.
 */
#include "stock/movements/NakilOnay.h"

#include "core/Bicimler.h"
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "shell/FormAraclari.h"
#include "stock/movements/NakilOnayDetay.h"
#include "stock/movements/NakilOnayService.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace talvo {

TFNakilOnay::TFNakilOnay(QWidget* parent) : TFBaseRaporDialog(parent), mt(new MemTable(this))
{
    setObjectName(QStringLiteral("FNakilOnay"));
    setWindowTitle(QStringLiteral("Nakil Onay"));
    Tag = 155600;
    // The inherited print button serves as the save button here, which is why BtnYazdir is
    // connected to BtnKaydetClick below.
    BtnYazdir->setText(QStringLiteral("Kaydet"));
    BtnDuzenle->hide();
    mt->addField(QStringLiteral("Onay"), QMetaType(QMetaType::Bool));
    mt->addField(QStringLiteral("Tip"), QMetaType(QMetaType::Int));
    mt->addField(QStringLiteral("Tarih"), QMetaType(QMetaType::QDate));
    mt->addField(QStringLiteral("HareketNo"), QMetaType(QMetaType::LongLong));
    mt->addField(QStringLiteral("GeldigiDepoKod"));
    mt->addField(QStringLiteral("GittigiDepoKod"));
    mt->addField(QStringLiteral("CariUnvan"));
    mt->addField(QStringLiteral("Miktar"), QMetaType(QMetaType::Double), QStringLiteral("###,##0.00"));
    mt->addField(QStringLiteral("Tutar"), QMetaType(QMetaType::Double), QStringLiteral("###,##0.00"));

    auto* lay = new QVBoxLayout(cxGroupBox2);
    auto* ust = new QHBoxLayout;
    rbTarih = new QRadioButton(QStringLiteral("Tarih"), cxGroupBox2);
    rbTarih->setObjectName(QStringLiteral("rbTarih"));
    DTarih1 = tarihEdit(cxGroupBox2, "DTarih1");
    DTarih2 = tarihEdit(cxGroupBox2, "DTarih2");
    rbSon = new QRadioButton(QStringLiteral("Son"), cxGroupBox2);
    rbSon->setObjectName(QStringLiteral("rbSon"));
    EdtGun = new QLineEdit(QStringLiteral("0"), cxGroupBox2);
    EdtGun->setObjectName(QStringLiteral("EdtGun"));
    rbSonAy = new QRadioButton(QStringLiteral("Son Ay"), cxGroupBox2);
    rbSonAy->setObjectName(QStringLiteral("rbSonAy"));
    BtnListele = new QToolButton(cxGroupBox2);
    BtnListele->setObjectName(QStringLiteral("BtnListele"));
    BtnListele->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    cbOnaylananlar = new QCheckBox(QStringLiteral("Onaylananlar"), cxGroupBox2);
    cbOnaylananlar->setObjectName(QStringLiteral("cbOnaylananlar"));
    for (QWidget* w : {static_cast<QWidget*>(rbTarih), static_cast<QWidget*>(DTarih1), static_cast<QWidget*>(DTarih2),
                       static_cast<QWidget*>(rbSon), static_cast<QWidget*>(EdtGun)})
        ust->addWidget(w);
    ust->addWidget(new QLabel(QStringLiteral("Gün"), cxGroupBox2));
    ust->addWidget(rbSonAy);
    ust->addWidget(BtnListele);
    ust->addWidget(cbOnaylananlar);
    ust->addStretch();
    lay->addLayout(ust);

    dbgTV = new GridView(cxGroupBox2, QStringLiteral("dbgTV"));
    struct Kolon {
        const char *alan, *baslik;
        int genislik;
    };
    for (const Kolon& k : {Kolon{"Onay", "Onay", 50}, Kolon{"Tip", "Tip", 40}, Kolon{"Tarih", "Tarih", 90},
                           Kolon{"HareketNo", "HareketNo", 80}, Kolon{"GeldigiDepoKod", "GeldiğiDepoKod", 110},
                           Kolon{"GittigiDepoKod", "GittiğiDepoKod", 110}, Kolon{"CariUnvan", "Unvan", 200},
                           Kolon{"Miktar", "Miktar", 90}, Kolon{"Tutar", "Tutar", 100}}) {
        const QString alan = QLatin1String(k.alan);
        GridColumn* c = dbgTV->addColumn(QStringLiteral("dbgTV") + alan, alan, QString::fromUtf8(k.baslik), k.genislik);
        // Only the tick can be edited; the other columns show stored data.
        c->setReadOnly(alan != QLatin1String("Onay"));
        // Hidden but needed: DetayAc and BtnKaydetClick read Tip from mt, because it identifies a
        // document together with HareketNo.
        if (alan == QLatin1String("Tip"))
            c->setVisible(false);
        if (alan == QLatin1String("Miktar") || alan == QLatin1String("Tutar"))
            c->setFooterSum(true);
    }
    dbgTV->setTable(mt);
    dbgTV->setEditable(true);
    lay->addWidget(dbgTV);

    for (QRadioButton* r : {rbTarih, rbSon, rbSonAy})
        connectGuarded(r, &QRadioButton::toggled, this, [this](bool on) {
            // Switching options fires toggled twice, for the button going off and the one coming
            // on. The test keeps a single run.
            if (on)
                SecenekDegisti();
        });
    // A new day count only moves the dates; the list itself waits for BtnListele.
    connectGuarded(EdtGun, &QLineEdit::editingFinished, this, [this] { SecenekDegisti(); });
    connectGuarded(dbgTV, &GridView::rowDoubleClicked, this, [this](int row) { DetayAc(row); });
    connectGuarded(BtnListele, &QToolButton::clicked, this, [this] { Listele(); });
    // Reloading at once keeps the listed rows in step with the box. BtnKaydetClick passes the box
    // state along with the ticks, so the two must belong together.
    connectGuarded(cbOnaylananlar, &QCheckBox::toggled, this, [this](bool) { Listele(); });
    connectGuarded(BtnYazdir, &QPushButton::clicked, this, [this] { BtnKaydetClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { reject(); });
    izgaraDuzeni(dbgTV, QStringLiteral("NakilOnay"));
}

TFNakilOnay::~TFNakilOnay() = default;

void TFNakilOnay::FormShow()
{
    TFBaseRaporDialog::FormShow();
    izgaraDuzenleriniOku();
    const QString bugun = TDm::GetSqlDate().toString(bicim::kTarih);
    DTarih1->setText(bugun);
    DTarih2->setText(bugun);
    rbTarih->setChecked(true);
    // Called directly as well, because toggled does not fire when rbTarih was already checked.
    SecenekDegisti();
    guarded([this] { Listele(); });
}

// Enables the inputs of the chosen option and writes its range into the date fields. With rbTarih
// it returns early and leaves the typed dates alone.
void TFNakilOnay::SecenekDegisti()
{
    DTarih1->setEnabled(rbTarih->isChecked());
    DTarih2->setEnabled(rbTarih->isChecked());
    EdtGun->setEnabled(rbSon->isChecked());
    const QDate bugun = TDm::GetSqlDate();
    std::pair<QDate, QDate> aralik;
    // Empty or non-numeric text converts to 0 and a negative count is raised to 0, so sonGun gets
    // no negative number.
    if (rbSon->isChecked())
        aralik = NakilOnayService::sonGun(qMax(0, EdtGun->text().trimmed().toInt()), bugun);
    else if (rbSonAy->isChecked())
        aralik = NakilOnayService::sonAy(bugun);
    else
        return;
    DTarih1->setText(aralik.first.toString(bicim::kTarih));
    DTarih2->setText(aralik.second.toString(bicim::kTarih));
}

void TFNakilOnay::DetayAc(int row)
{
    if (row < 0 || row >= mt->rowCount())
        return;
    // The detail dialog lives on the stack and is gone when exec returns; the list is not reloaded
    // afterwards, so ticks stay.
    TFNakilOnayDetay d(this);
    d.Tip = mt->value(row, QStringLiteral("Tip")).toInt();
    d.HareketNo = mt->value(row, QStringLiteral("HareketNo")).toLongLong();
    d.exec();
}

void TFNakilOnay::Listele()
{
    // Fetched before mt is cleared, so the old rows remain if the query throws. Text that is not a
    // date is passed on as an invalid QDate.
    const QList<NakilOnaySatiri> l =
        NakilOnayService(*Dm).liste(cbOnaylananlar->isChecked(), QDate::fromString(DTarih1->text(), bicim::kTarih),
                                    QDate::fromString(DTarih2->text(), bicim::kTarih));
    mt->clear();
    // Onay starts false in either listing, so a tick marks a row to be saved and does not show its
    // stored state. The account title is looked up only for rows that have an account.
    for (const NakilOnaySatiri& s : l)
        mt->appendRow(QVariantMap{{QStringLiteral("Onay"), false},
                                  {QStringLiteral("Tip"), s.tip},
                                  {QStringLiteral("Tarih"), s.tarih},
                                  {QStringLiteral("HareketNo"), s.hareketNo},
                                  {QStringLiteral("GeldigiDepoKod"), s.geldigiDepoKod},
                                  {QStringLiteral("GittigiDepoKod"), s.gittigiDepoKod},
                                  {QStringLiteral("CariUnvan"),
                                   s.cariNo.isEmpty() ? QString() : Dm->GetCariUnvanList(s.cariNo)},
                                  {QStringLiteral("Miktar"), s.miktar},
                                  {QStringLiteral("Tutar"), s.tutar}});
}

void TFNakilOnay::BtnKaydetClick()
{
    // Brings a tick still being edited into mt before the rows are collected.
    dbgTV->postRow();
    QList<NakilOnaySatiri> isaretli;
    for (int r = 0; r < mt->rowCount(); ++r)
        if (mt->value(r, QStringLiteral("Onay")).toBool()) {
            // Only Tip and HareketNo are filled in, so kaydet has just these two to identify a
            // document; the other members keep their defaults.
            NakilOnaySatiri s;
            s.tip = mt->value(r, QStringLiteral("Tip")).toInt();
            s.hareketNo = mt->value(r, QStringLiteral("HareketNo")).toLongLong();
            isaretli << s;
        }
    int atlanan = 0;
    if (!isaretli.isEmpty()) {
        Dm->ReConn_to_DB();
        // If the save does not succeed, the method returns before Listele, so the ticks stay for
        // another try. The lambda passes the count of skipped rows out by reference.
        if (!kayitYap([&] { atlanan = NakilOnayService(*Dm).kaydet(isaretli, cbOnaylananlar->isChecked()); }))
            return;
    }
    Listele();
    // Shown after the reload, so the list behind the message is already the current one.
    if (atlanan > 0)
        Dialogs::showMessage(
            QStringLiteral("%1 Kayıt Silindiği ya da Değiştiği İçin Güncellenmedi.").arg(atlanan));
}

} // namespace talvo
