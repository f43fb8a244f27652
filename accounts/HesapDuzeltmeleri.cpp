/*
 * Lets the user pick a kind, load its models, tick some and set four posting accounts on them
 * together. The grid edits mt directly, and BtnAktarClick gathers the ticked model codes from it
 * and passes them with the four field texts to HesapDuzeltmeService. The four account fields are
 * handled by index throughout, in the order the service expects.
 */
#include "accounts/HesapDuzeltmeleri.h"

#include "accounts/HesapDuzeltmeService.h"
#include "core/Arabul.h"
#include "shell/FormAraclari.h"
#include "shell/IslemIlerleme.h"
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/LookupButton.h"
#include "products/CinsNitelikleriService.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace talvo {

TFHesapDuzeltmeleri::TFHesapDuzeltmeleri(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FHesapDuzeltmeleri"));
    setWindowTitle(QStringLiteral("Hesap Düzeltmeleri"));
    resize(620, 520);
    auto* layout = new QVBoxLayout(cxGroupBox1);
    auto* form = new QFormLayout;
    cbCinsKod = new QComboBox(cxGroupBox1);
    cbCinsKod->setObjectName(QStringLiteral("cbCinsKod"));
    form->addRow(QStringLiteral("CinsKod"), cbCinsKod);
    // Names, captions and m_hesap run in parallel, and the index is also the service's account
    // index and the lookup's account type. Index 2, for example, is EdtAlisHesapNo here,
    // HesapAra(2) on lookup and hesap[2] on saving. Reordering one list alone would put accounts
    // in the wrong columns.
    static const char* const adlar[] = {"EdtSatisHesapNo", "EdtSatisIskontoHesapNo", "EdtAlisHesapNo",
                                        "EdtAlisIskontoHesapNo"};
    const QStringList basliklar{QStringLiteral("Satış Hesap No"), QStringLiteral("Satış İskonto Hesap No"),
                                QStringLiteral("Alış Hesap No"), QStringLiteral("Alış İskonto Hesap No")};
    for (int i = 0; i < 4; ++i) {
        auto* e = new QLineEdit(cxGroupBox1);
        e->setObjectName(QString::fromLatin1(adlar[i]));
        e->setInputMask(CinsNitelikleriService::hesapMaskesi());
        QAction* ara = addLookupButton(e);
        ara->setText(QStringLiteral("..."));
        // The index is captured by value, so each button keeps its own field after the loop has
        // moved on.
        connectGuarded(ara, &QAction::triggered, this, [this, i] { HesapAra(i); });
        m_hesap[i] = e;
        form->addRow(basliklar[i], e);
    }
    EdtSatisHesapNo = m_hesap[0];
    EdtSatisIskontoHesapNo = m_hesap[1];
    EdtAlisHesapNo = m_hesap[2];
    EdtAlisIskontoHesapNo = m_hesap[3];
    layout->addLayout(form);

    auto* buttons = new QHBoxLayout;
    BtnYukle = new QPushButton(QStringLiteral("YÜKLE"), cxGroupBox1);
    BtnYukle->setObjectName(QStringLiteral("BtnYukle"));
    BtnAktar = new QPushButton(QStringLiteral("AKTAR"), cxGroupBox1);
    BtnAktar->setObjectName(QStringLiteral("BtnAktar"));
    BtnCikis = new QPushButton(QStringLiteral("Çıkış"), cxGroupBox1);
    BtnCikis->setObjectName(QStringLiteral("BtnCikis"));
    buttons->addWidget(BtnYukle);
    buttons->addWidget(BtnAktar);
    buttons->addStretch();
    buttons->addWidget(BtnCikis);
    layout->addLayout(buttons);

    // The same fields in the same order as modelleriYukle makes them; it finds them present, adds
    // none and fills its rows by position.
    mt.addField(QStringLiteral("Onay"), QMetaType(QMetaType::Bool));
    mt.addField(QStringLiteral("ModelKod"));
    mt.addField(QStringLiteral("ModelUnvan"));
    dbgTV = new GridView(cxGroupBox1, QStringLiteral("dbgTV"));
    dbgTV->addColumn(QStringLiteral("dbgTVOnay"), QStringLiteral("Onay"), QStringLiteral("Onay"), 50);
    // The code is read back from the grid's table as the key of the update, so it must not be
    // edited.
    dbgTV->addColumn(QStringLiteral("dbgTVModelKod"), QStringLiteral("ModelKod"), QStringLiteral("Model Kod"), 140)
        ->setReadOnly(true);
    dbgTV->addColumn(QStringLiteral("dbgTVModelUnvan"), QStringLiteral("ModelUnvan"), QStringLiteral("Model Ünvan"), 260)
        ->setReadOnly(true);
    dbgTV->setTable(&mt);
    dbgTV->setEditable(true);
    layout->addWidget(dbgTV, 1);

    connectGuarded(BtnYukle, &QPushButton::clicked, this, [this] { BtnYukleClick(); });
    connectGuarded(BtnAktar, &QPushButton::clicked, this, [this] { BtnAktarClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
    // the list belongs to the kind it was loaded for
    connectGuarded(cbCinsKod, &QComboBox::currentIndexChanged, this, [this](int) { mt.clear(); });
}

// The kinds are read anew at each showing. Filling the box clears the list through its change
// signal, but no signal comes when the box was empty and stays empty, so the list is also cleared
// at the end.
void TFHesapDuzeltmeleri::FormShow()
{
    TFBaseForm::FormShow();
    Dm->FillCinsList();
    cbCinsKod->clear();
    cbCinsKod->addItems(Dm->SLCinsList_Kod);
    if (cbCinsKod->count() > 0)
        cbCinsKod->setCurrentIndex(0);
    mt.clear();
}

void TFHesapDuzeltmeleri::BtnYukleClick()
{
    HesapDuzeltmeService(*Dm).modelleriYukle(cbCinsKod->currentText(), mt);
}

// The form and field names together, such as "FHesapDuzeltmeleri.EdtAlisHesapNo", give each of the
// four lookups its own name. The chosen account comes back through Dm and is read only when the
// search succeeds; otherwise the field keeps its text.
void TFHesapDuzeltmeleri::HesapAra(int alan)
{
    QLineEdit* e = m_hesap[alan];
    const QString ad = objectName() + QLatin1Char('.') + e->objectName();
    if (arabulKayitli(*Dm, ad,
                      CinsNitelikleriService(*Dm).hesapSorgusu(static_cast<CinsNitelikleriService::Hesap>(alan)),
                      QStringLiteral("hesapno"), QStringLiteral("60,120"), aramaMetni(e)))
        e->setText(Dm->gvListeleReturn1);
}

void TFHesapDuzeltmeleri::BtnAktarClick()
{
    // Brings a tick still being edited into mt before the rows are gathered.
    dbgTV->postRow();
    HesapDuzeltmeService s(*Dm);
    HesapDuzeltmeService::Hesaplar h;
    for (int i = 0; i < 4; ++i)
        h.hesap[i] = m_hesap[i]->text();
    // Checked here as well as in aktar, so a refusal can move the focus and comes before the
    // progress window opens. The field is chosen by comparing the message text, so a change of
    // that text in the service must be made here too. A refused account sends the focus to the
    // first account field, whichever of the four was refused.
    try {
        s.denetle(cbCinsKod->currentText(), h);
    } catch (const Error& e) {
        Dialogs::showMessage(e.message());
        (e.message() == QStringLiteral("Cins Seçiniz!") ? static_cast<QWidget*>(cbCinsKod) : EdtSatisHesapNo)
            ->setFocus();
        return;
    }
    QStringList modeller;
    for (int r = 0; r < mt.rowCount(); ++r)
        if (mt.value(r, QStringLiteral("Onay")).toBool())
            modeller << mt.value(r, QStringLiteral("ModelKod")).toString();
    // With nothing ticked the click ends without a message or a progress window.
    if (modeller.isEmpty())
        return;
    IslemIlerleme ilerleme(QStringLiteral("Hesaplar aktarılıyor..."), this);
    try {
        // The progress window's answer is passed on as the step result, so a false from it cancels
        // the whole run.
        s.aktar(cbCinsKod->currentText(), modeller, h, [&](int k, int n) { return ilerleme(k, n); });
    } catch (const Abort&) {
        // A cancel is passed on to the guard around the click and does not show the failure
        // message below.
        throw;
    } catch (const Error& e) {
        // The progress window is closed first so that it does not stand beside the failure
        // message.
        ilerleme.kapat();
        Dialogs::showMessage(failureText(QStringLiteral("Kayıt Tamamlanamadı!"), e));
    }
}

} // namespace talvo
