/*
 * Edits one washing-instruction template: code, name, kind and one symbol for each of six
 * categories. The form moves between the modes Bos, Ekle, Gozat and Degistir through durumaGec,
 * and most handlers first check glbDurum. The chosen symbols live in the six labels of etiketler;
 * a double-click in a palette changes one, and ed_Simge only previews them joined. Loading splits
 * the stored string over the labels with konumlar, and saving joins them again with birlestir.
 * Navigation and lookup both rely on ed_KalipKodExit to load a template.
 */
#include "products/YTKalipKart.h"

#include "core/Arabul.h"
#include "core/BelgeGezinti.h"
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Guard.h"
#include "platform/LookupButton.h"
#include "products/BakimSimgeleri.h"
#include "products/YTKalipService.h"
#include "shell/FormAraclari.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTableWidget>

namespace talvo {

TFYTKalipKart::TFYTKalipKart(QWidget* parent) : TFBaseHareket(parent)
{
    setObjectName(QStringLiteral("FYTKalipKart"));
    Tag = kYTKalipFormNo;
    resize(900, 560);
    auto* g = new QGridLayout(cxGroupBox2);
    cbCinsKod = new QComboBox(cxGroupBox2);
    cbCinsKod->setObjectName(QStringLiteral("cbCinsKod"));
    cbCinsKod->setEditable(true);
    setTag(cbCinsKod, 1);
    ed_KalipKod = new QLineEdit(cxGroupBox2);
    ed_KalipKod->setObjectName(QStringLiteral("ed_KalipKod"));
    ed_KalipKod->setMaxLength(25);
    // the code is the key: locked like the kind in change mode
    setTag(ed_KalipKod, 1);
    QAction* ara = addLookupButton(ed_KalipKod);
    ara->setObjectName(QStringLiteral("ed_KalipKodButton"));
    connectGuarded(ara, &QAction::triggered, this, [this] { ed_KalipKodPropertiesButtonClick(); });
    ed_Unvan = new QLineEdit(cxGroupBox2);
    ed_Unvan->setObjectName(QStringLiteral("ed_Unvan"));
    ed_Unvan->setMaxLength(50);
    g->addWidget(new QLabel(QStringLiteral("Cins"), cxGroupBox2), 0, 0);
    g->addWidget(cbCinsKod, 0, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Kalıp Kodu"), cxGroupBox2), 1, 0);
    g->addWidget(ed_KalipKod, 1, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Ünvan"), cxGroupBox2), 2, 0);
    g->addWidget(ed_Unvan, 2, 1, 1, 5);

    // One delegate serves all six palettes. The form is its parent because a view does not take
    // ownership of a delegate.
    auto* delegate = new BakimSimgeDelegate(27, this);
    // The index k ties everything together: palette, label, entry of bakimKategorileri and the
    // symbol's position in the stored string. Reordering one of them would put symbols under the
    // wrong category.
    for (int k = 0; k < 6; ++k) {
        const BakimKategorisi& kat = bakimKategorileri()[k];
        auto* t = new QTableWidget(0, 2, cxGroupBox2);
        t->setObjectName(QLatin1String(kat.grid));
        t->setHorizontalHeaderLabels({QString::fromUtf8(kat.baslik), QStringLiteral("Açıklama")});
        // The description column is hidden; the same text reaches the user as the tooltip of the
        // symbol cell.
        t->setColumnHidden(1, true);
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->setSelectionBehavior(QAbstractItemView::SelectRows);
        t->setSelectionMode(QAbstractItemView::SingleSelection);
        t->verticalHeader()->hide();
        t->verticalHeader()->setDefaultSectionSize(33);
        t->horizontalHeader()->setStretchLastSection(true);
        t->setItemDelegateForColumn(0, delegate);
        paletler[k] = t;
        auto* e = new BakimSimgeEtiketi(cxGroupBox2, 27);
        e->setObjectName(QLatin1String(kat.etiket));
        etiketler[k] = e;
        g->addWidget(t, 3, k);
        g->addWidget(e, 4, k);
        connectGuarded(t, &QTableWidget::cellDoubleClicked, this, [this, k](int r) { PaletCellDblClick(k, r); });
    }
    g->addWidget(new QLabel(QStringLiteral("Simge"), cxGroupBox2), 5, 0);
    ed_Simge = new BakimSimgeEtiketi(cxGroupBox2, 27);
    ed_Simge->setObjectName(QStringLiteral("ed_Simge"));
    g->addWidget(ed_Simge, 5, 1, 1, 5);
    g->setRowStretch(3, 1);

    connectGuarded(BtnVazgec, &QToolButton::clicked, this, [this] { BtnVazgecClick(); });
    connectGuarded(BtnCikis, &QToolButton::clicked, this, [this] { BtnCikisClick(); });
    gezinmeyiBagla([this](int yon) {
        // This table and the one in Gez undo each other, so the direction given by gezinmeyiBagla
        // reaches belgeGezinti unchanged: 1 becomes 3 here and 1 again there. Changing one table
        // requires changing the other.
        static constexpr int yonler[] = {0, 3, 2, 1};
        Gez(yonler[yon]);
    });
    connectGuarded(ed_KalipKod, &QLineEdit::editingFinished, this, [this] { ed_KalipKodExit(); });
}

void TFYTKalipKart::FormShow()
{
    TFBaseHareket::FormShow();
    // The preset kind appears only in the title; the combo box below starts without a selection.
    setWindowTitle(QStringLiteral("Yıkama Talimatı Kalıp Tanımı (") + gCinsKod + u')');
    cbCinsKod->clear();
    if (Dm)
        cbCinsKod->addItems(Dm->SLCinsList_Kod);
    cbCinsKod->setCurrentIndex(-1);
    durumaGec(QStringLiteral("Bos"));
}

void TFYTKalipKart::etiketleriBosalt()
{
    for (BakimSimgeEtiketi* e : etiketler)
        e->clear();
    ed_Simge->clear();
}

void TFYTKalipKart::paletleriDoldur()
{
    for (int k = 0; k < 6; ++k) {
        QTableWidget* t = paletler[k];
        // Each character of the string is one symbol, so its length is the row count and character
        // r belongs in row r.
        const QString simgeler = QString::fromLatin1(bakimKategorileri()[k].simgeler);
        t->setRowCount(int(simgeler.size()));
        for (int r = 0; r < simgeler.size(); ++r) {
            t->setItem(r, 0, new QTableWidgetItem(QString(simgeler.at(r))));
            t->setItem(r, 1, new QTableWidgetItem(bakimSimgesiAciklama(simgeler.at(r))));
            t->item(r, 0)->setToolTip(bakimSimgesiAciklama(simgeler.at(r)));
        }
    }
}

// The preview leaves no gap for an empty category: labels "A", "" and "C" give "AC". Since the
// positions are lost, saving reads the labels and not ed_Simge.
void TFYTKalipKart::simgeGuncelle()
{
    QString s;
    for (BakimSimgeEtiketi* e : etiketler)
        s += e->text();
    ed_Simge->setText(s);
}

void TFYTKalipKart::BtnEkleClick()
{
    durumaGec(QStringLiteral("Ekle"));
    cbCinsKod->setCurrentIndex(-1);
    // a new template starts with no symbols, not with the last one's
    etiketleriBosalt();
    // BtnVazgecClick empties the palettes, so they are filled again here. ed_KalipKodExit needs
    // these rows to find and select the symbols of a loaded template.
    paletleriDoldur();
    ed_KalipKod->setFocus();
}

void TFYTKalipKart::PaletCellDblClick(int kategori, int satir)
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    QTableWidgetItem* it = paletler[kategori]->item(satir, 0);
    if (!it)
        return;
    BakimSimgeEtiketi* e = etiketler[kategori];
    // Picking another symbol replaces the current one, as a category holds at most one. An empty
    // label is stored later as a blank.
    e->setText(e->text() == it->text() ? QString() : it->text());
    simgeGuncelle();
}

void TFYTKalipKart::ed_KalipKodExit()
{
    // Loading happens only in the Ekle mode: typing a code that exists turns the new card into
    // that template. In the other modes leaving the field must not overwrite what is shown.
    if (glbDurum != Ekle || ed_KalipKod->text().trimmed().isEmpty())
        return;
    const std::optional<YTKalip> k = YTKalipService(*Dm).oku(ed_KalipKod->text());
    if (!k)
        return;   // a new code
    cbCinsKod->setCurrentIndex(cbCinsKod->findText(k->cinsKod));
    ed_Unvan->setText(k->unvan);
    // konumlar returns exactly six entries, whatever the length of the stored text, so at(i) stays
    // in range.
    const QStringList konum = YTKalipService::konumlar(k->simge);
    for (int i = 0; i < 6; ++i) {
        etiketler[i]->setText(konum.at(i));
        const QList<QTableWidgetItem*> bul =
            konum.at(i).isEmpty() ? QList<QTableWidgetItem*>{} : paletler[i]->findItems(konum.at(i), Qt::MatchExactly);
        if (!bul.isEmpty())
            paletler[i]->setCurrentItem(bul.first());
    }
    simgeGuncelle();
    // Leaving Ekle comes last and also stops a repeated editingFinished from loading the template
    // again.
    durumaGec(QStringLiteral("Gozat"));
}

void TFYTKalipKart::ed_KalipKodPropertiesButtonClick()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    const QString ad = QStringLiteral("FYTKalipKart.ed_KalipKod");
    if (arabulKayitli(*Dm, ad, YTKalipService::aramaSql(), QStringLiteral("KalipKod"), QStringLiteral("60,120"),
                      ed_KalipKod->text().trimmed()))
        ed_KalipKod->setText(Dm->gvListeleReturn1);
    // setText emits no editingFinished, so the chosen code is not loaded at this point; that is
    // left to ed_KalipKodExit once editing of the field ends.
    ed_KalipKod->setFocus();
}

void TFYTKalipKart::BtnDegistirClick()
{
    if (glbDurum != Gozat)
        return;
    durumaGec(QStringLiteral("Degistir"));
}

void TFYTKalipKart::BtnKaydetClick()
{
    if (!kaydedilebilir())
        return;
    Dm->ReConn_to_DB();
    QStringList alti;
    // Empty labels are collected too, because the place in the list is the category.
    for (BakimSimgeEtiketi* e : etiketler)
        alti << e->text();
    const YTKalip k{ed_KalipKod->text().trimmed(), ed_Unvan->text(), cbCinsKod->currentText(),
                    YTKalipService::birlestir(alti)};
    // kaydet makes the same check, but only here can the focus be put on the field that needs
    // correcting.
    if (const YTKalipService::Kontrol c = YTKalipService::kontrol(k); !c.mesaj.isEmpty()) {
        Dialogs::showMessage(c.mesaj);
        (c.alan == YTKalipService::Alan::KalipKod ? static_cast<QWidget*>(ed_KalipKod) : ed_Simge)->setFocus();
        return;
    }
    // glbDurum still holds the editing mode here and decides between insert and update, so
    // durumaGec must come after the save. On failure the card keeps its mode and contents for
    // another try.
    if (!islemYap([&] { YTKalipService(*Dm).kaydet(k, glbDurum == Ekle); }))
        return;
    durumaGec(QStringLiteral("Gozat"));
    TFBaseHareket::BtnKaydetClick();
}

void TFYTKalipKart::BtnSilClick()
{
    if (!silmeYetkisi())
        return;
    if (glbDurum != Gozat || ed_KalipKod->text().trimmed().isEmpty())
        return;
    if (Dialogs::messageDlg(QStringLiteral("Silmek İstediğinize Emin Misiniz?"), DlgType::Confirmation,
                            {DlgButton::Yes, DlgButton::No}, QStringLiteral("Uyarı Mesajı")) != DlgButton::Yes)
        return;
    if (!islemYap([&] { YTKalipService(*Dm).sil(ed_KalipKod->text()); }))
        return;
    // The deleted template is still on screen; cancelling blanks the card and returns it to Bos.
    BtnVazgecClick();
}

void TFYTKalipKart::BtnVazgecClick()
{
    durumaGec(QStringLiteral("Bos"));
    etiketleriBosalt();
    for (QTableWidget* t : paletler)
        t->setRowCount(0);
}

void TFYTKalipKart::BtnCikisClick()
{
    close();
}

void TFYTKalipKart::Gez(int yon)
{
    // this form numbers its buttons first, last, next, previous
    static const int adim[] = {0, 3, 2, 1};
    // The current code is trimmed because kodlar returns trimmed codes. Without a target the card
    // stays as it is.
    const std::optional<QString> hedef =
        belgeGezinti<QString>(YTKalipService(*Dm).kodlar(), adim[yon], ed_KalipKod->text().trimmed());
    if (!hedef)
        return;
    // The Ekle mode is entered because ed_KalipKodExit loads in no other; a template that is found
    // then switches the card to Gozat.
    BtnEkleClick();
    ed_KalipKod->setText(*hedef);
    ed_KalipKodExit();
}

} // namespace talvo
