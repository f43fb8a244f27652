/*
 * Edits one user's rights on the cards of one kind in a table of check boxes. Choosing a kind in
 * the Ekle state loads its cards and moves on to Gozat; from there Degistir unlocks the ticks and
 * saving returns to Gozat. The ticks live only in `m_mt` until OzelYetkilendirmeService writes the
 * whole table back.
 */
#include "administration/OzelYetkilendirme.h"

#include "administration/CheckTable.h"
#include "administration/OzelYetkilendirmeService.h"
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "shell/FormAraclari.h"

#include <QFormLayout>
#include <QVBoxLayout>

namespace talvo {

TFOzelYetkilendirme::TFOzelYetkilendirme(QWidget* parent) : TFBaseHareket(parent), m_mt(std::make_unique<MemTable>())
{
    setObjectName(QStringLiteral("FOzelYetkilendirme"));
    setWindowTitle(QStringLiteral("ÖZEL YETKİLENDİRME"));
    Tag = 602200;
    OzelYetkilendirmeService::alanlariKur(*m_mt);

    auto* root = new QVBoxLayout(cxGroupBox2);
    auto* form = new QFormLayout;
    EdtKullaniciAdi = new QLineEdit(cxGroupBox2);
    EdtKullaniciAdi->setObjectName(QStringLiteral("EdtKullaniciAdi"));
    setTag(EdtKullaniciAdi, 2);   // display only; filled from `user`
    cbTip = new QComboBox(cxGroupBox2);
    cbTip->setObjectName(QStringLiteral("cbTip"));
    cbTip->addItems(OzelYetkilendirmeService::tipler());
    setTag(cbTip, 1);   // the key: chosen only while adding
    form->addRow(QStringLiteral("KULLANICI"), EdtKullaniciAdi);
    form->addRow(QStringLiteral("TIP"), cbTip);
    cxButton1 = new QPushButton(QStringLiteral("Bütün Yetkileri Ver"), cxGroupBox2);
    cxButton1->setObjectName(QStringLiteral("cxButton1"));
    form->addRow(QString(), cxButton1);
    root->addLayout(form);
    m_model = new CheckTableModel(m_mt.get(),
                                  {{QStringLiteral("KartNo"), QStringLiteral("KartNo"), false},
                                   {QStringLiteral("Unvan"), QStringLiteral("Unvan"), false},
                                   {QStringLiteral("Yetki"), QStringLiteral("Yetki"), true}},
                                  this);
    // Asked through a callback, so the ticks follow the current state without being switched at
    // every change of it.
    m_model->setEditable([this] { return glbDurum == Ekle || glbDurum == Degistir; });
    dbgTV = checkTableView(cxGroupBox2, QStringLiteral("dbgTV"), m_model);
    dbgTV->setColumnWidth(1, 300);
    root->addWidget(dbgTV, 1);

    connectGuarded(BtnVazgec, &QToolButton::clicked, this, [this] { BtnVazgecClick(); });
    connectGuarded(BtnCikis, &QToolButton::clicked, this, [this] { BtnCikisClick(); });
    // Qt sends activated only for a choice made by the user, so filling the list by code loads
    // nothing.
    connectGuarded(cbTip, &QComboBox::activated, this, [this] { cbTipPropertiesCloseUp(); });
    connectGuarded(cxButton1, &QPushButton::clicked, this, [this] { cxButton1Click(); });
}

// Defined here, where MemTable.h is included, because unique_ptr needs the complete type to delete
// `m_mt`.
TFOzelYetkilendirme::~TFOzelYetkilendirme() = default;

void TFOzelYetkilendirme::KayitOku(const QString& pKullanici)
{
    if (cbTip->currentIndex() < 0)
        return;
    if (!OzelYetkilendirmeService(*Dm).listele(cbTip->currentText(), pKullanici, *m_mt))
        return;   // a kind without cards changes nothing
    durumaGec(QStringLiteral("Gozat"));
}

void TFOzelYetkilendirme::BtnEkleClick()
{
    durumaGec(QStringLiteral("Ekle"));
    // From here on the field, not `user`, supplies the name for both the load and the save.
    EdtKullaniciAdi->setText(user);
}

// A successful load leaves the Ekle state, so a further choice does nothing until adding starts
// again. If the kind had no cards the state is still Ekle and another kind can be chosen at once.
void TFOzelYetkilendirme::cbTipPropertiesCloseUp()
{
    if (glbDurum == Ekle)
        KayitOku(EdtKullaniciAdi->text());
}

void TFOzelYetkilendirme::BtnDegistirClick()
{
    durumaGec(QStringLiteral("Degistir"));
}

// Ticks the rows in memory only; the rights are stored by the next save.
void TFOzelYetkilendirme::cxButton1Click()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    m_mt->beginUpdate();
    for (int r = 0; r < m_mt->rowCount(); ++r)
        m_mt->setValue(r, QStringLiteral("Yetki"), true);
    m_mt->endUpdate();
}

void TFOzelYetkilendirme::BtnVazgecClick()
{
    durumaGec(QStringLiteral("Bos"));
    m_mt->clear();
}

void TFOzelYetkilendirme::BtnCikisClick()
{
    close();
}

// Only the Degistir state reaches the write, so a freshly loaded list has to be opened for editing
// first. When islemYap returns false the state stays Degistir and the ticks remain for another
// try.
void TFOzelYetkilendirme::BtnKaydetClick()
{
    if (!kayitYetkisi())
        return;
    TFBaseHareket::BtnKaydetClick();
    Dm->ReConn_to_DB();
    if (glbDurum != Degistir)
        return;
    if (!islemYap([&] { OzelYetkilendirmeService(*Dm).kaydet(cbTip->currentText(), EdtKullaniciAdi->text(), *m_mt); }))
        return;
    durumaGec(QStringLiteral("Gozat"));
}

} // namespace talvo
