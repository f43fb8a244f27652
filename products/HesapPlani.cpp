/*
 * Maintains the accounts of the chart of accounts, one at a time, with the accounts below the
 * current one listed in a grid. KayitOku is the central path: saving and double-clicking a row
 * both go through it, and it fills the fields and the grid and switches to Gozat. TFTanimKart
 * supplies the common card behaviour and calls the overrides here for keys, lookup and mode rules.
 * Database work is left to HesapPlaniService, created afresh for each operation.
 */
#include "products/HesapPlani.h"

#include "core/Dm.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "products/HesapPlaniService.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace talvo {

TFrmHesapPlani::TFrmHesapPlani(QWidget* parent) : TFTanimKart(parent), m_mt(std::make_unique<MemTable>())
{
    setObjectName(QStringLiteral("FrmHesapPlani"));
    setWindowTitle(QStringLiteral("HESAP PLANI"));
    Tag = 171100;
    // Must name a column of the query in aramaSql.
    ayar.aramaSonuc = QStringLiteral("hesapno");
    ayar.aramaGenislik = QStringLiteral("120,300");
    // leaving the number reloads it in every mode, also the locked number of a change
    ayar.cikisModlari = Mod::Hepsi;

    auto* root = new QVBoxLayout(cxGroupBox2);
    auto* form = new QFormLayout;
    EdtHesapNo = new QLineEdit(cxGroupBox2);
    EdtHesapNo->setObjectName(QStringLiteral("EdtHesapNo"));
    // The mask fixes the form of a number to three, two and five digits, as in 120.01.00005.
    EdtHesapNo->setInputMask(QStringLiteral("999.99.99999"));
    form->addRow(etiket("lblHesapNo", QStringLiteral("Hesap No")), anahtarKur(EdtHesapNo));
    CbAktif = new QCheckBox(QStringLiteral("Aktif"), cxGroupBox2);
    CbAktif->setObjectName(QStringLiteral("CbAktif"));
    form->addRow(QString(), CbAktif);
    EdtHesapUnvan = new QLineEdit(cxGroupBox2);
    EdtHesapUnvan->setObjectName(QStringLiteral("EdtHesapUnvan"));
    buyukHarf(EdtHesapUnvan);
    form->addRow(etiket("lblHesapUnvan", QStringLiteral("Hesap Unvan")), EdtHesapUnvan);
    cbMasraf = new QComboBox(cxGroupBox2);
    cbMasraf->setObjectName(QStringLiteral("cbMasraf"));
    form->addRow(etiket("lblMasraf", QStringLiteral("Masraf Merkezi")), cbMasraf);
    BtnDuzeyDuzen = new QPushButton(QStringLiteral("Düzeyleri Düzenle"), cxGroupBox2);
    BtnDuzeyDuzen->setObjectName(QStringLiteral("BtnDuzeyDuzen"));
    setTag(BtnDuzeyDuzen, 1);   // its own mode rule
    form->addRow(QString(), BtnDuzeyDuzen);
    root->addLayout(form);

    // The field names must match those given to the grid columns below.
    m_mt->addField(QStringLiteral("HesapNo"));
    m_mt->addField(QStringLiteral("Unvan"));
    dbgTV = new GridView(cxGroupBox2, QStringLiteral("dbgTV"));
    dbgTV->addColumn(QStringLiteral("dbgTVHesapNo"), QStringLiteral("HesapNo"), QStringLiteral("Hesap No"), 120);
    dbgTV->addColumn(QStringLiteral("dbgTVUnvan"), QStringLiteral("Unvan"), QStringLiteral("Unvan"), 350);
    dbgTV->setTable(m_mt.get());
    root->addWidget(dbgTV, 1);

    connectGuarded(BtnDuzeyDuzen, &QPushButton::clicked, this, [this] { BtnDuzeyDuzenClick(); });
    connectGuarded(dbgTV, &GridView::rowDoubleClicked, this, [this](int row) { dbgTVCellDblClick(row); });
}

// Defined here because unique_ptr needs the complete MemTable type to delete it, and this file
// includes it.
TFrmHesapPlani::~TFrmHesapPlani() = default;

QString TFrmHesapPlani::HesapNo() const
{
    return HesapPlaniService::HesapNoNoktala(EdtHesapNo->text());
}

QStringList TFrmHesapPlani::anahtarListesi()
{
    return HesapPlaniService(*Dm).anahtarlar();
}

QString TFrmHesapPlani::aramaSql() const
{
    return QStringLiteral("select hesapno, Unvan from om_kr_hesapplani");
}

// Runs after a mode change, so that the grid is locked again whatever the new mode has allowed.
void TFrmHesapPlani::gecisSonrasi(Durum)
{
    // the grid only shows accounts; nothing typed into it is saved
    dbgTV->setEditable(false);
    dbgTV->setInsertAllowed(false);
    dbgTV->setDeleteAllowed(false);
}

void TFrmHesapPlani::FormShow()
{
    TFTanimKart::FormShow();
    // Cleared first, as showing the form again would otherwise add the cost centres twice. The
    // empty entry at index 0 stands for no cost centre.
    cbMasraf->clear();
    cbMasraf->addItem(QString());
    cbMasraf->addItems(HesapPlaniService(*Dm).masrafMerkezleri());
    cbMasraf->setCurrentIndex(0);
}

void TFrmHesapPlani::FormClose()
{
    TFTanimKart::FormClose();
    // Refills the account lists held by Dm, so that changes made on this form reach their users.
    guarded([] {
        Dm->FillHesapPlani();
        Dm->FillTumHesapPlani();
    });
}

// Returns false for an unknown number and leaves the fields, grid and mode untouched; the caller
// decides what to do then.
bool TFrmHesapPlani::KayitOku(const QString& hesapno)
{
    HesapPlaniService s(*Dm);
    const std::optional<HesapKaydi> k = s.oku(hesapno);
    if (!k)
        return false;
    EdtHesapNo->setText(k->hesapno);
    EdtHesapUnvan->setText(k->unvan);
    CbAktif->setChecked(k->aktif);
    // A cost centre missing from the box gives index -1, so nothing is selected.
    cbMasraf->setCurrentIndex(cbMasraf->findText(k->masraf, Qt::MatchExactly));
    // Refills the same table the grid shows, so row numbers from before this call no longer apply.
    s.altHesaplar(k->hesapno, *m_mt);
    Gecis(Gozat);
    return true;
}

void TFrmHesapPlani::dbgTVCellDblClick(int row)
{
    // The number is copied out first because KayitOku replaces the rows of this table.
    const QVariant no = m_mt->value(row, QStringLiteral("HesapNo"));
    if (no.isNull() || no.toString().isEmpty())
        return;
    // The account may have been deleted since the grid was filled; the form then goes to Bos.
    if (!KayitOku(no.toString()))
        Gecis(Bos);
}

void TFrmHesapPlani::BtnEkleClick()
{
    TFTanimKart::BtnEkleClick();
    // Set after the base has started the new record, so its clearing cannot undo the default.
    CbAktif->setChecked(true);
}

void TFrmHesapPlani::BtnKaydetClick()
{
    if (!kaydedilebilir())
        return;
    // The values are collected before the call, and the record is read again below by the same
    // number.
    const HesapKaydi k{HesapNo(), EdtHesapUnvan->text(), CbAktif->isChecked(), cbMasraf->currentText()};
    // The mode tells the service whether the account is new. It must be read before KayitOku,
    // which switches to Gozat. A refusal leaves the input as it is.
    if (!calistir([&] { HesapPlaniService(*Dm).kaydet(k, glbDurum == Ekle); }))
        return;
    KayitOku(k.hesapno);
    TFTanimKart::BtnKaydetClick();
}

void TFrmHesapPlani::BtnSilClick()
{
    // The tests run from left to right, so the user is asked to confirm only if the mode and the
    // right allow deleting.
    if (glbDurum != Gozat || !silmeYetkisi() || !silmeOnay())
        return;
    if (calistir([&] { HesapPlaniService(*Dm).sil(HesapNo()); }))
        Gecis(Bos);
}

void TFrmHesapPlani::BtnDuzeyDuzenClick()
{
    // Not allowed while an account is being added or changed, as the recomputation works on the
    // stored accounts and not on open input.
    if (glbDurum != Bos && glbDurum != Gozat)
        return;
    calistir([] {
        Dm->ReConn_to_DB();
        HesapPlaniService(*Dm).duzeyleriDuzenle();
    });
}

} // namespace talvo
