/*
 * Shows the accounts read from a workbook in a read-only grid and saves them as new cards. Reading
 * fills mt_CariKayit through the import service, the grid displays that same table, and saving
 * passes it back to the service. An empty list is refused, so a reading has to come before a save.
 * The form closes itself only after a complete save.
 */
#include "accounts/CariExcelAktarim.h"

#include "accounts/CariExcelAktarimService.h"
#include "shell/IslemIlerleme.h"
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "shell/MenuService.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvo {

// Kebir is copied from the menu session here, so a later change of the menu's class does not reach
// a form that already exists.
TFCariExcelAktarim::TFCariExcelAktarim(QWidget* parent) : TFBaseForm(parent), Kebir(menuSession().glbKebir)
{
    setObjectName(QStringLiteral("FCariExcelAktarim"));
    setWindowTitle(QStringLiteral("Cari Excel Aktarım"));
    resize(900, 500);
    auto* layout = new QVBoxLayout(cxGroupBox1);
    auto* buttons = new QHBoxLayout;
    BtnExcel = new QPushButton(QStringLiteral("Excel Oku"), cxGroupBox1);
    BtnExcel->setObjectName(QStringLiteral("BtnExcel"));
    BtnKaydet = new QPushButton(QStringLiteral("Kaydet"), cxGroupBox1);
    BtnKaydet->setObjectName(QStringLiteral("BtnKaydet"));
    BtnCikis = new QPushButton(QStringLiteral("Çıkış"), cxGroupBox1);
    BtnCikis->setObjectName(QStringLiteral("BtnCikis"));
    buttons->addWidget(BtnExcel);
    buttons->addWidget(BtnKaydet);
    buttons->addStretch();
    buttons->addWidget(BtnCikis);
    layout->addLayout(buttons);

    // The fields must exist before the loop below, which makes one grid column per field name.
    CariExcelAktarimService::alanlar(mt_CariKayit);
    dbgTV = new GridView(cxGroupBox1, QStringLiteral("dbgTV"));
    for (const QString& alan : mt_CariKayit.fieldNames())
        dbgTV->addColumn(QStringLiteral("dbgTV") + alan, alan, alan, 100);
    dbgTV->setTable(&mt_CariKayit);
    dbgTV->setEditable(false);
    layout->addWidget(dbgTV, 1);

    connectGuarded(BtnExcel, &QPushButton::clicked, this, [this] { BtnExcelClick(); });
    connectGuarded(BtnKaydet, &QPushButton::clicked, this, [this] { BtnKaydetClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
}

void TFCariExcelAktarim::FormShow()
{
    TFBaseForm::FormShow();
    // Rows of an earlier showing are dropped, so "Kaydet" cannot write a list that was not read in
    // this showing.
    mt_CariKayit.clear();
}

void TFCariExcelAktarim::BtnExcelClick()
{
    ExcelImport();
}

void TFCariExcelAktarim::ExcelImport()
{
    // Cancelling this dialog does not stop the import: satirSayisi turns the missing answer into
    // 10.
    const int n = CariExcelAktarimService::satirSayisi(Dialogs::inputQuery(
        QStringLiteral("Lütfen Aktarılacak Satır Sayısını Giriniz"), QStringLiteral("Seçim Onay.")));
    CariExcelAktarimService s(*Dm);
    IslemIlerleme ilerleme(QStringLiteral("Excel okunuyor..."), this);
    try {
        s.oku(s.calismaKitabi(), n, Kebir, mt_CariKayit, [&](int k, int t) { return ilerleme(k, t); });
    } catch (const Abort&) {
        // A cancel is passed on as it is, so it is not reported as a failed reading.
        throw;
    } catch (const Error& e) {
        ilerleme.kapat();
        Dialogs::showError(QStringLiteral("Excel okunamadı."), e);
    }
}

void TFCariExcelAktarim::BtnKaydetClick()
{
    dbgTV->postRow();
    if (mt_CariKayit.rowCount() == 0) {
        Dialogs::showMessage(QStringLiteral("Aktarılacak kayıt yok."));
        return;
    }
    // This early check gives the refusal before the progress window opens; kaydet repeats it
    // inside its transaction.
    const QString ret = CariExcelAktarimService::cakisma(Dm->DbBaglanti, Kebir, mt_CariKayit);
    if (!ret.isEmpty()) {
        Dialogs::showMessage(ret);
        return;
    }
    IslemIlerleme ilerleme(QStringLiteral("Cari kartlar kaydediliyor..."), this);
    try {
        CariExcelAktarimService(*Dm).kaydet(Kebir, mt_CariKayit, [&](int k, int t) { return ilerleme(k, t); });
    } catch (const Abort&) {
        throw;
    } catch (const Error& e) {
        ilerleme.kapat();
        Dialogs::showMessage(failureText(QStringLiteral("İşlem başarısız."), e));
        // The form stays open with its list, so the save can be tried again.
        return;
    }
    ilerleme.kapat();
    Dialogs::showMessage(QString::number(mt_CariKayit.rowCount()) + QStringLiteral(" Adet Cari Kaydı Tamamlandı..."));
    accept();
}

} // namespace talvo
