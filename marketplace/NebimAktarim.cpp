/*
 * Gives two import screens one body: NebimAktarimEkrani builds the grid, the buttons and the flow,
 * while TFNebimAktarimStok and TFNebimAktarimGiris supply the fields of mt and the oku and kaydet
 * that call NebimAktarimService. A derived constructor must set up the fields first and then call
 * sutunlar, which makes the columns from them. After that mt carries the rows from reading to
 * saving, and service errors travel up through oku or kaydet to kartIslemi.
 */
#include "marketplace/NebimAktarim.h"

#include "core/Dm.h"
#include "marketplace/KartEkrani.h"
#include "marketplace/NebimAktarimService.h"
#include "marketplace/PazarYeriAktarimService.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "shell/IslemIlerleme.h"

#include <QHash>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvo {

// Leaves the grid without columns, because the fields come from the derived classes, whose
// constructor bodies run after this one.
NebimAktarimEkrani::NebimAktarimEkrani(QWidget* parent, const char* ad, const QString& baslik, const QString& izgara)
    : TFBaseForm(parent), m_izgara(izgara)
{
    setObjectName(QString::fromLatin1(ad));
    setWindowTitle(baslik);
    resize(1240, 520);
    auto* layout = new QVBoxLayout(cxGroupBox1);
    dbgTV = new GridView(cxGroupBox1, QStringLiteral("dbgTV"));
    layout->addWidget(dbgTV, 1);
    auto* alt = new QHBoxLayout;
    BtnExcel = kartDugmesi(cxGroupBox1, alt, "BtnExcel", QStringLiteral("&Excel Oku"));
    BtnKaydet = kartDugmesi(cxGroupBox1, alt, "BtnKaydet", QStringLiteral("&Kaydet"));
    alt->addStretch(1);
    BtnCikis = kartDugmesi(cxGroupBox1, alt, "BtnCikis", QStringLiteral("Çıkış"));
    layout->addLayout(alt);
    // The lambdas reach the derived oku and kaydet at click time, when the whole object has been
    // built.
    connectGuarded(BtnExcel, &QPushButton::clicked, this, [this] { ExcelImport(); });
    connectGuarded(BtnKaydet, &QPushButton::clicked, this, [this] { BtnKaydetClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
    izgaraDuzeni(dbgTV, m_izgara);
}

void NebimAktarimEkrani::sutunlar(const QStringList& alanlar)
{
    // Widths by field name; a field not listed gets 90. Captions are the field names themselves,
    // so a field added by the service gets its column without a change here.
    static const QHash<QString, int> enler{{QStringLiteral("SiraNo"), 50},      {QStringLiteral("CinsKod"), 65},
                                           {QStringLiteral("ModelKod"), 80},    {QStringLiteral("Unvan"), 130},
                                           {QStringLiteral("StokKod"), 130},    {QStringLiteral("StokUnvan"), 180},
                                           {QStringLiteral("Renk"), 50},        {QStringLiteral("Beden"), 50},
                                           {QStringLiteral("SatisHesapNo"), 95}, {QStringLiteral("Barkod"), 115},
                                           {QStringLiteral("Miktar"), 70},      {QStringLiteral("Marka"), 70},
                                           {QStringLiteral("MarkaUnvan"), 120}};
    for (const QString& a : alanlar)
        dbgTV->addColumn(QStringLiteral("dbgTV") + a, a, a, enler.value(a, 90));
    dbgTV->setTable(&mt);
}

void NebimAktarimEkrani::FormShow()
{
    TFBaseForm::FormShow();
    izgaraDuzenleriniOku();
    // Rows from an earlier showing are dropped; the columns were made once, at construction.
    mt.clear();
    BtnExcel->setFocus();
}

void NebimAktarimEkrani::ExcelImport()
{
    const std::optional<int> n = PazarYeriAktarimService::satirSayisi(
        Dialogs::inputQuery(QStringLiteral("Lütfen Aktarılacak Satır Sayısını Giriniz"), QStringLiteral("Seçim Onay.")));
    // Without a number nothing is read and mt keeps its rows.
    if (!n)
        return;
    // No closing function is passed: the progress object is local to oku, so it is destroyed as an
    // error unwinds, before kartIslemi can handle that error. The same holds for kaydet.
    kartIslemi(QStringLiteral("Excel okunamadı."), [&] { oku(*n); });
}

void NebimAktarimEkrani::BtnKaydetClick()
{
    Dm->ReConn_to_DB();
    kartIslemi(QStringLiteral("İşlem başarısız."), [&] { kaydet(); });
}

// ---- cards ------------------------------------------------------------------------------------

TFNebimAktarimStok::TFNebimAktarimStok(QWidget* parent)
    : NebimAktarimEkrani(parent, "FNebimAktarimStok", QStringLiteral("Nebim Aktarim (Stok)"),
                         QStringLiteral("NebimAktarimStok"))
{
    NebimAktarimService::stokAlanlari(mt);
    // The names come from mt, so this has to follow stokAlanlari.
    sutunlar(mt.fieldNames());
}

void TFNebimAktarimStok::oku(int n)
{
    IslemIlerleme ilerleme(QStringLiteral("Excel okunuyor..."), this);
    NebimAktarimService(*Dm).stokOku(n, mt, [&](int k, int t) { return ilerleme(k, t); });
}

void TFNebimAktarimStok::kaydet()
{
    IslemIlerleme ilerleme(QStringLiteral("Kartlar kaydediliyor..."), this);
    // The rows stay listed after this save, unlike those of the receipt.
    NebimAktarimService(*Dm).stokKaydet(mt, [&](int k, int t) { return ilerleme(k, t); });
}

// ---- receipt ----------------------------------------------------------------------------------

TFNebimAktarimGiris::TFNebimAktarimGiris(QWidget* parent)
    : NebimAktarimEkrani(parent, "FNebimAktarimGiris", QStringLiteral("Nebim Aktarim  (Giris)"),
                         QStringLiteral("NebimAktarimGiris"))
{
    NebimAktarimService::girisAlanlari(mt);
    sutunlar(mt.fieldNames());
    // Miktar must stay among the fields girisAlanlari adds, as its column is used right away. The
    // footer total takes the same number format as the cells.
    GridColumn* miktar = dbgTV->columnByField(QStringLiteral("Miktar"));
    miktar->setDisplayFormat(QStringLiteral("###,##0"));
    miktar->setFooterSum(true);
    miktar->setFooterFormat(QStringLiteral("###,##0"));
}

void TFNebimAktarimGiris::oku(int n)
{
    IslemIlerleme ilerleme(QStringLiteral("Excel okunuyor..."), this);
    NebimAktarimService(*Dm).girisOku(n, mt, [&](int k, int t) { return ilerleme(k, t); });
}

void TFNebimAktarimGiris::kaydet()
{
    IslemIlerleme ilerleme(QStringLiteral("Fiş kaydediliyor..."), this);
    // An error here skips the clear below, so after a failed save the rows are still listed for
    // another try.
    NebimAktarimService(*Dm).girisKaydet(mt, [&](int k, int t) { return ilerleme(k, t); });
    // what was received is not received twice by a second press
    mt.clear();
}

} // namespace talvo
