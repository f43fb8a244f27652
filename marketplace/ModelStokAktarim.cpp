/*
 * Lets the user pick a kind, read a workbook into mt through ModelStokAktarimService::oku, correct
 * the rows in the grid and save them with kaydet. The form holds no card rules: both runs go
 * through kartIslemi, with an IslemIlerleme whose answer tells the service to go on or stop. Grid,
 * reading and saving share mt, whose fields are set up before the grid is bound to it. FormShow
 * empties it, so rows last for one showing of the form.
 */
#include "marketplace/ModelStokAktarim.h"

#include "core/Dm.h"
#include "marketplace/KartEkrani.h"
#include "marketplace/ModelStokAktarimService.h"
#include "marketplace/PazarYeriAktarimService.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "shell/IslemIlerleme.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvo {

namespace {

const QString kIzgara = QStringLiteral("ModelStokAktarim");

// Field, caption, width.
struct Sutun {
    const char* alan;
    const char* baslik;
    int en;
};
// Sira is a field of mt but has no column here, so the user neither sees nor edits the order the
// save follows. Two columns carry the caption Unvan; alan, not baslik, tells ModelUnvan from
// StokUnvan.
const Sutun kSutunlar[] = {
    {"CinsKod", "CinsKod", 70},
    {"ModelKod", "ModelKod", 90},
    {"ModelUnvan", "Unvan", 140},
    {"StokKod", "StokKod", 130},
    {"StokUnvan", "Unvan", 180},
    {"Renk", "Renk", 70},
    {"Beden", "Beden", 60},
    {"Barkod", "BarkodNo", 110},
    {"Ok1", "Ok1", 60},
    {"Ok2", "Ok2", 60},
    {"Ok3", "Ok3", 60},
    {"Ok4", "Ok4", 60},
    {"Ok5", "Ok5", 60},
    {"SatisHesapNo", "Satış Hesap No", 100},
    {"SatisIskontoHesapNo", "Satış İskonto Hesap No", 100},
    {"AlisHesapNo", "Alış Hesap No", 100},
    {"AlisIskontoHesapNo", "Alış İskonto Hesap No", 100},
    {"AlternatifBarkod", "Diğer Barkod", 110},
    {"AsortiBarkod", "Asorti Barkod", 110},
    {"Tema", "Tema", 70},
    {"Sezon", "Sezon", 70},
    {"Kategori", "Kategori", 70},
};

} // namespace

TFModelStokAktarim::TFModelStokAktarim(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FModelStokAktarim"));
    setWindowTitle(QStringLiteral("Model/Stok Aktarım"));
    resize(1100, 560);
    auto* layout = new QVBoxLayout(cxGroupBox1);
    auto* ust = new QHBoxLayout;
    auto* etiket = new QLabel(QStringLiteral("C&İNS"), cxGroupBox1);
    CbCins = new QComboBox(cxGroupBox1);
    CbCins->setObjectName(QStringLiteral("CbCins"));
    CbCins->setMinimumWidth(140);
    etiket->setBuddy(CbCins);
    ust->addWidget(etiket);
    ust->addWidget(CbCins);
    BtnExcel = kartDugmesi(cxGroupBox1, ust, "BtnExcel", QStringLiteral("&Excel Oku"));
    BtnKaydet = kartDugmesi(cxGroupBox1, ust, "BtnKaydet", QStringLiteral("&Kaydet"));
    cxButton1 = kartDugmesi(cxGroupBox1, ust, "cxButton1", QStringLiteral("&Bilgi"));
    ust->addStretch(1);
    BtnCikis = kartDugmesi(cxGroupBox1, ust, "BtnCikis", QStringLiteral("Çıkış"));
    layout->addLayout(ust);

    ModelStokAktarimService::alanlar(mt);
    dbgTV = new GridView(cxGroupBox1, QStringLiteral("dbgTV"));
    // The object name is dbgTV plus the field, such as dbgTVStokKod. Captions go through fromUtf8
    // because some hold Turkish letters; the field names are plain ASCII, so fromLatin1 is enough.
    for (const Sutun& s : kSutunlar)
        dbgTV->addColumn(QStringLiteral("dbgTV") + QString::fromLatin1(s.alan), QString::fromLatin1(s.alan),
                         QString::fromUtf8(s.baslik), s.en);
    dbgTV->setTable(&mt);
    dbgTV->setEditable(true);
    layout->addWidget(dbgTV, 1);

    connectGuarded(BtnExcel, &QPushButton::clicked, this, [this] { BtnExcelClick(); });
    connectGuarded(BtnKaydet, &QPushButton::clicked, this, [this] { BtnKaydetClick(); });
    connectGuarded(cxButton1, &QPushButton::clicked, this, [this] { cxButton1Click(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
    izgaraDuzeni(dbgTV, kIzgara);
}

void TFModelStokAktarim::FormShow()
{
    TFBaseForm::FormShow();
    izgaraDuzenleriniOku();
    CbCins->clear();
    CbCins->addItems(Dm->SLCinsList_Kod);
    // An empty kind list gives index -1 and an empty text, which ExcelImport refuses.
    CbCins->setCurrentIndex(CbCins->count() > 0 ? 0 : -1);
    mt.clear();
    CbCins->setFocus();
}

void TFModelStokAktarim::BtnExcelClick()
{
    ExcelImport();
}

// Asks for kind, workbook and last row, in that order, and leaves mt alone if an answer is
// missing. Reading again adds to the rows already listed, as oku appends.
void TFModelStokAktarim::ExcelImport()
{
    if (CbCins->currentText().isEmpty()) {
        Dialogs::showMessage(QStringLiteral("Cins Seçiniz!"));
        CbCins->setFocus();
        return;
    }
    const QString yol = OpenDialog1 ? OpenDialog1() : QFileDialog::getOpenFileName(this);
    if (yol.isEmpty())
        return;
    // The number is the last sheet row to read, not a count of cards: 10 reads rows 4 to 10, which
    // is seven rows.
    const std::optional<int> n = PazarYeriAktarimService::satirSayisi(Dialogs::inputQuery(
        QStringLiteral("Lütfen Aktarılacak Satır Sayısını Giriniz(Liste.xls)"), QStringLiteral("Seçim Onay.")));
    if (!n)
        return;
    dbgTV->postRow();
    // Declared outside kartIslemi, so it outlives the work done there; the last argument gives
    // kartIslemi the means to close it.
    IslemIlerleme ilerleme(QStringLiteral("Excel okunuyor..."), this);
    kartIslemi(
        QStringLiteral("Excel okunamadı."),
        [&] { ModelStokAktarimService(*Dm).oku(yol, *n, CbCins->currentText(), mt, [&](int k, int t) { return ilerleme(k, t); }); },
        [&] { ilerleme.kapat(); });
}

void TFModelStokAktarim::BtnKaydetClick()
{
    // A row still being edited has to reach mt first; if it cannot be posted, the save stops
    // before the connection is touched.
    if (!dbgTV->postRow())
        return;
    if (mt.rowCount() == 0) {
        Dialogs::showMessage(QStringLiteral("Kaydedilecek satır yok."));
        return;
    }
    Dm->ReConn_to_DB();
    IslemIlerleme ilerleme(QStringLiteral("Kartlar kaydediliyor..."), this);
    kartIslemi(
        QStringLiteral("Kayıt Tamamlanamadı!"),
        [&] { ModelStokAktarimService(*Dm).kaydet(mt, [&](int k, int t) { return ilerleme(k, t); }); },
        [&] { ilerleme.kapat(); });
}

void TFModelStokAktarim::cxButton1Click()
{
    Dialogs::showMessage(QStringLiteral("Liste.xls exenin olduğu yerde olacak. Program 4 nolu satır ile okumaya başlar. "
                                        "Okutulacak satıra exceldeki toplam satır girilir!!!"));
}

} // namespace talvo
