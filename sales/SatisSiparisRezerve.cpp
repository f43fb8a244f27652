/*
 * Shows the materials a sales order needs in an editable grid and turns the ticked rows into a
 * stock reservation or a purchase order. Showing the form loads the rows: the source object gives
 * the order's lines, the service works out needs and stock, and the result fills a memory table
 * behind the grid. The two actions go the other way: they post the open cell, copy the table into
 * plain rows for the service and reload after a success. The order number has to be set before the
 * form is shown.
 */
#include "sales/SatisSiparisRezerve.h"

#include "core/Bicimler.h"
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "shell/FormAraclari.h"
#include "shell/GridYazdir.h"
#include "stock/movements/StokBelgesi.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace talvo {

// Only a reference to the order source is kept, so that object has to outlive the form. The fields
// are declared before the columns because the column helper looks up the field's type to choose
// the number format.
TFSatisSiparisRezerve::TFSatisSiparisRezerve(const SiparisRezerveKaynagi& siparis, QWidget* parent)
    : TFBaseForm(parent), mt(new MemTable(this)), m_siparis(siparis)
{
    setObjectName(QStringLiteral("FSatisSiparisRezerve"));
    setWindowTitle(QStringLiteral("Satış Sipariş Rezerve"));
    mt->addField(QStringLiteral("Onay"), QMetaType(QMetaType::Bool));
    for (const char* f : {"StokKod", "Unvan", "SarfKod", "SarfUnvan"})
        mt->addField(QLatin1String(f));
    for (const char* f : {"Mevcut", "Rezerv", "Stok", "SatinAlma", "Ihtiyac", "Miktar"})
        mt->addField(QLatin1String(f), QMetaType(QMetaType::Double), bicim::kIkiHane);
    mt->addField(QStringLiteral("Pb"));
    mt->addField(QStringLiteral("Bf"), QMetaType(QMetaType::Double), bicim::kIkiHane);
    mt->addField(QStringLiteral("Kdv"), QMetaType(QMetaType::Bool));
    mt->addField(QStringLiteral("KdvOran"), QMetaType(QMetaType::Double));
    mt->addField(QStringLiteral("Tutar"), QMetaType(QMetaType::Double), bicim::kIkiHane);

    auto* lay = new QVBoxLayout(this);
    dbgTV = new GridView(this, QStringLiteral("dbgTV"));
    const auto sutun = [&](const char* alan, const QString& baslik, int genislik, bool salt) {
        GridColumn* c = dbgTV->addColumn(QStringLiteral("dbgTV") + QLatin1String(alan), QLatin1String(alan), baslik, genislik);
        c->setReadOnly(salt);
        if (mt->field(mt->fieldIndex(QLatin1String(alan))).type == QMetaType(QMetaType::Double))
            c->setDisplayFormat(bicim::kIkiHane);
        return c;
    };
    sutun("Onay", QStringLiteral("Onay"), 40, false);
    sutun("StokKod", QStringLiteral("StokKod"), 100, true);
    sutun("Unvan", QStringLiteral("Unvan"), 150, true);
    sutun("SarfKod", QStringLiteral("SarfKod"), 100, true);
    sutun("SarfUnvan", QStringLiteral("SarfUnvan"), 150, true);
    sutun("Mevcut", QStringLiteral("Mevcut"), 70, true);
    sutun("Rezerv", QStringLiteral("Rezerv"), 70, true);
    sutun("Stok", QStringLiteral("Stok"), 70, true);
    sutun("SatinAlma", QStringLiteral("SatınAlma"), 70, true);
    sutun("Ihtiyac", QStringLiteral("İhtiyaç"), 70, true);
    sutun("Miktar", QStringLiteral("Miktar"), 70, false);
    sutun("Pb", QStringLiteral("Pb"), 50, false)
        ->setPickList({QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR"), QStringLiteral("GBP")});
    sutun("Bf", QStringLiteral("Bf"), 70, false);
    sutun("Kdv", QStringLiteral("Kdv"), 40, false);
    sutun("KdvOran", QStringLiteral("KdvOran"), 50, false)
        ->setPickList({QStringLiteral("1"), QStringLiteral("8"), QStringLiteral("18")});
    sutun("Tutar", QStringLiteral("Tutar"), 80, true);
    dbgTV->setTable(mt);
    lay->addWidget(dbgTV, 1);
    auto* alt = new QHBoxLayout;
    const auto buton = [&](const char* ad, const QString& yazi) {
        auto* b = new QPushButton(yazi, this);
        b->setObjectName(QLatin1String(ad));
        alt->addWidget(b);
        return b;
    };
    BtnRezervEt = buton("BtnRezervEt", QStringLiteral("REZERV ET"));
    BtnSiparisOlustur = buton("BtnSiparisOlustur", QStringLiteral("SİPARİŞ OLUŞTUR"));
    BtnYazdir = buton("BtnYazdir", QStringLiteral("YAZDIR"));
    lay->addLayout(alt);

    // The indexes are taken once all fields exist and are copied into the handler below, which
    // goes on running after the constructor has ended.
    const QList<int> tutarAlanlari{mt->fieldIndex(QStringLiteral("Miktar")), mt->fieldIndex(QStringLiteral("Bf")),
                                   mt->fieldIndex(QStringLiteral("Kdv"))};
    connectGuarded(mt, &MemTable::valueChanged, this, [=, this](int row, int field) {
        if (!m_sessiz && tutarAlanlari.contains(field))
            tutarHesapla(row);
    });
    connectGuarded(BtnRezervEt, &QPushButton::clicked, this, [this] { BtnRezervEtClick(); });
    connectGuarded(BtnSiparisOlustur, &QPushButton::clicked, this, [this] { BtnSiparisOlusturClick(); });
    connectGuarded(BtnYazdir, &QPushButton::clicked, this, [this] { BtnYazdirClick(); }, QStringLiteral("Yazdırılamadı."));
}

TFSatisSiparisRezerve::~TFSatisSiparisRezerve()
{
    // Table and grid are both children of the form and are deleted by Qt after this body.
    // Detaching first keeps the grid from reaching a table that is already gone.
    dbgTV->setTable(nullptr);
}

void TFSatisSiparisRezerve::FormShow()
{
    TFBaseForm::FormShow();
    Yenile();
}

void TFSatisSiparisRezerve::tutarHesapla(int row)
{
    // Setting the amount changes the table as well; the raised flag makes the change handler pass
    // over this write.
    const QScopedValueRollback sessiz(m_sessiz, true);
    const auto d = [&](const char* f) { return mt->value(row, QLatin1String(f)).toDouble(); };
    mt->setValue(row, QStringLiteral("Tutar"),
                 SatisSiparisRezerveService::tutar(d("Miktar"), d("Bf"), mt->value(row, QStringLiteral("Kdv")).toBool(),
                                                   d("KdvOran")));
}

void TFSatisSiparisRezerve::Yenile()
{
    // The service runs before the table is touched, so if it throws, the rows on the screen stay
    // as they were.
    const QList<RezerveSatiri> l = SatisSiparisRezerveService(*Dm, SatisSiparisNo).yenile(m_siparis.rezerveSatirlari());
    const QScopedValueRollback sessiz(m_sessiz, true);
    dbgTV->postRow();
    mt->beginUpdate();
    mt->clear();
    // Tick, quantity, VAT tick and amount start afresh, so a reload drops what the user had
    // entered there. With the flag up, these writes start no amount calculation.
    for (const RezerveSatiri& s : l)
        mt->appendRow({{QStringLiteral("Onay"), false},          {QStringLiteral("StokKod"), s.stokKod},
                       {QStringLiteral("Unvan"), s.unvan},        {QStringLiteral("SarfKod"), s.sarfKod},
                       {QStringLiteral("SarfUnvan"), s.sarfUnvan}, {QStringLiteral("Mevcut"), s.mevcut},
                       {QStringLiteral("Rezerv"), s.rezerv},      {QStringLiteral("Stok"), s.stok},
                       {QStringLiteral("SatinAlma"), s.satinAlma}, {QStringLiteral("Ihtiyac"), s.ihtiyac},
                       {QStringLiteral("Miktar"), 0.0},           {QStringLiteral("Pb"), s.pb},
                       {QStringLiteral("Bf"), s.bf},              {QStringLiteral("Kdv"), false},
                       {QStringLiteral("KdvOran"), s.kdvOran},    {QStringLiteral("Tutar"), 0.0}});
    mt->endUpdate();
}

// Copies the rows whether ticked or not; the service sorts out the ticks itself. A cell still
// being edited may not be in the table yet, which is why the callers post the row first.
QList<RezerveSatiri> TFSatisSiparisRezerve::satirlar() const
{
    QList<RezerveSatiri> l;
    for (int r = 0; r < mt->rowCount(); ++r) {
        const auto v = [&](const char* f) { return mt->value(r, QLatin1String(f)); };
        RezerveSatiri s;
        s.onay = v("Onay").toBool();
        s.stokKod = v("StokKod").toString();
        s.unvan = v("Unvan").toString();
        s.sarfKod = v("SarfKod").toString();
        s.sarfUnvan = v("SarfUnvan").toString();
        s.mevcut = v("Mevcut").toDouble();
        s.rezerv = v("Rezerv").toDouble();
        s.stok = v("Stok").toDouble();
        s.satinAlma = v("SatinAlma").toDouble();
        s.ihtiyac = v("Ihtiyac").toDouble();
        s.miktar = v("Miktar").toDouble();
        s.pb = v("Pb").toString();
        s.bf = v("Bf").toDouble();
        s.kdv = v("Kdv").toBool();
        s.kdvOran = v("KdvOran").toDouble();
        s.tutar = v("Tutar").toDouble();
        l.append(s);
    }
    return l;
}

bool TFSatisSiparisRezerve::calistir(const std::function<void()>& is)
{
    // StokRed is named as the refusal type because the service throws it for a missing tick or
    // quantity.
    return kayitYap<StokRed>(is, {});
}

void TFSatisSiparisRezerve::BtnRezervEtClick()
{
    if (!dbgTV->postRow())
        return;
    qint64 no = 0;
    if (!calistir([&] { no = SatisSiparisRezerveService(*Dm, SatisSiparisNo).rezervEt(satirlar()); }))
        return;
    // The number stays 0 when the service found nothing left to reserve: this order already holds
    // the full need of the ticked materials.
    if (no == 0) {
        Dialogs::showMessage(SatisSiparisRezerveService::kZatenRezerve);
        return;
    }
    Dialogs::showMessage(QStringLiteral("Rezerv Oluşturuldu"));
    Yenile();
}

void TFSatisSiparisRezerve::BtnSiparisOlusturClick()
{
    if (!dbgTV->postRow())
        return;
    // The copy is taken once and used for both the check and the order, so the rows that were
    // checked are the rows that get written.
    const QList<RezerveSatiri> l = satirlar();
    // the ticks and quantities before the dialog, nothing written on a refusal
    if (!calistir([&] { SatisSiparisRezerveService::siparisKontrol(l); }))
        return;
    // An empty answer ends the action here, before anything has been written.
    const std::optional<AraOkCevabi> cevap = TFAraOK::sor(this, QStringLiteral("SatisSiparisRezerve"));
    if (!cevap)
        return;
    // The rates are asked of the order only now, after the dialog has closed, and are stored with
    // the purchase order.
    if (!calistir([&] {
            SatisSiparisRezerveService(*Dm, SatisSiparisNo).siparisOlustur(l, *cevap, m_siparis.islemKurlari());
        }))
        return;
    Dialogs::showMessage(QStringLiteral("Sipariş Oluşturuldu!"));
    Yenile();
}

void TFSatisSiparisRezerve::BtnYazdirClick()
{
    gridYazdir(*dbgTV, windowTitle(), this);
}

} // namespace talvo
