/*
 * Shows the carry-over rows in an editable grid and hands the grid's table to DevirDuzeltmeService
 * for saving or deletion. CariNo and Aciklama have to be set before the form is shown, because
 * FormShow passes them to the first load. The grid and the service share the one table mt, so what
 * the user types or ticks there is what gets written.
 */
#include "accounts/DevirDuzeltmeleri.h"

#include "accounts/DevirDuzeltmeService.h"
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "products/NitelikOrtak.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace talvo {

namespace {
const QString kHata = QStringLiteral("İşlem başarısız.");
const QString kSecimYok = QStringLiteral("İşaretli kayıt yok; hiçbir şey değiştirilmedi.");
} // namespace

TFDevirDuzeltmeleri::TFDevirDuzeltmeleri(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FDevirDuzeltmeleri"));
    setWindowTitle(QStringLiteral("Devir Düzeltmeleri"));
    resize(950, 500);
    // The fields must exist before the grid is given the table and its columns name them.
    DevirDuzeltmeService::alanlar(mt);
    auto* l = new QVBoxLayout(cxGroupBox1);
    dbgTV = new GridView(cxGroupBox1, QStringLiteral("dbgTV"));
    dbgTV->setTable(&mt);
    struct Sutun {
        const char* alan;
        const char* baslik;
        bool yazilir;
    };
    // Only the tick, the amounts and the rates can be typed. CariNo and HareketNo stay read-only
    // because the service finds the ledger row by them, and ParaBirimi because it decides the
    // conversion.
    for (const Sutun& s : {Sutun{"Onay", "Onay", true}, Sutun{"Tarih", "Tarih", false}, Sutun{"HareketNo", "H.No", false},
                           Sutun{"CariNo", "CariNo", false}, Sutun{"CariUnvan", "CariUnvan", false},
                           Sutun{"ParaBirimi", "PB", false}, Sutun{"Borc", "Borc", true}, Sutun{"Alacak", "Alacak", true},
                           Sutun{"KurUsd", "KurUsd", true}, Sutun{"KurEur", "KurEur", true},
                           Sutun{"KurGbp", "KurGbp", true}}) {
        GridColumn* c = dbgTV->addColumn(QStringLiteral("dbgTV") + QString::fromLatin1(s.alan), QString::fromLatin1(s.alan),
                                         QString::fromLatin1(s.baslik), 80);
        c->setReadOnly(!s.yazilir);
    }
    dbgTV->setEditable(true);
    // Rows come only from the ledger; one added by hand would have no row there to correct.
    dbgTV->setInsertAllowed(false);
    dbgTV->setDeleteAllowed(false);
    l->addWidget(dbgTV, 1);
    BtnKaydet = nitelik::dugme(cxGroupBox1, "BtnKaydet", QStringLiteral("KAYDET"));
    BtnSil = nitelik::dugme(cxGroupBox1, "BtnSil", QStringLiteral("SİL"));
    BtnCikis = nitelik::dugme(cxGroupBox1, "BtnCikis", QStringLiteral("ÇIKIŞ"));
    l->addLayout(nitelik::dugmeSatiri({BtnKaydet, BtnSil, BtnCikis}));
    connectGuarded(BtnKaydet, &QPushButton::clicked, this, [this] { BtnKaydetClick(); }, kHata);
    connectGuarded(BtnSil, &QPushButton::clicked, this, [this] { BtnSilClick(); }, kHata);
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
}

void TFDevirDuzeltmeleri::FormShow()
{
    TFBaseForm::FormShow();
    guarded([this] { KayitOku(); });
}

void TFDevirDuzeltmeleri::KayitOku()
{
    DevirDuzeltmeService(*Dm).oku(CariNo, Aciklama, mt);
}

void TFDevirDuzeltmeleri::BtnKaydetClick()
{
    // The edit still open in the grid has to reach mt first, or the service would work with the
    // old value; a refused row ends the click.
    if (!dbgTV->postRow())
        return;
    Dm->ReConn_to_DB();   // a failed reconnect ends the save before anything is written
    if (DevirDuzeltmeService(*Dm).kaydet(mt) == 0) {
        Dialogs::showMessage(kSecimYok);
        return;
    }
    Dialogs::showMessage(QStringLiteral("Güncelleme Tamalandı!"));
}

void TFDevirDuzeltmeleri::BtnSilClick()
{
    if (!dbgTV->postRow())
        return;
    Dm->ReConn_to_DB();
    QStringList hala;
    if (DevirDuzeltmeService(*Dm).sil(mt, &hala) == 0) {
        Dialogs::showMessage(kSecimYok);
        return;
    }
    // One message for each row still valid after the deletion, none when hala is empty.
    for (qsizetype i = 0; i < hala.size(); ++i)
        Dialogs::showMessage(
            QStringLiteral("Cari kayıt silme işleminde bir sorun oluştu.Lütfen sistem yöneticinize başvurunuz!"));
    Dialogs::showMessage(QStringLiteral("Silme Tamalandı!"));
    // The load takes only rows not marked deleted, so deleted ones leave the grid and those still
    // valid come back unticked.
    KayitOku();
}

} // namespace talvo
