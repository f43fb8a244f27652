/*
 * Lets the user pick one code for an imported row and keeps it in m_secilen, where secilen() reads
 * it. Tip and Kod must be set before the dialog is shown, because FormShow loads the first
 * candidates from them with a contains search. The ellipsis replaces that list with the exact
 * matches of a code chosen from a second list. A double click on a row stores its code and
 * accepts, while leaving by the exit button clears it and rejects.
 */
#include "marketplace/PazarYeriEslestir.h"

#include "core/Dm.h"
#include "marketplace/PazarYeriEslestirService.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "shell/ListeleDev.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace talvo {

TFPazarYeriEslestir::TFPazarYeriEslestir(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FPazarYeriEslestir"));
    setWindowTitle(QStringLiteral("Stok Eşleştir"));
    resize(360, 420);
    auto* layout = new QVBoxLayout(cxGroupBox1);
    auto* ust = new QHBoxLayout;
    cxLabel1 = new QLabel(QStringLiteral("Model"), cxGroupBox1);
    cxLabel1->setObjectName(QStringLiteral("cxLabel1"));
    EdtModelKod = new QLineEdit(cxGroupBox1);
    EdtModelKod->setObjectName(QStringLiteral("EdtModelKod"));
    BtnModelKod = new QToolButton(cxGroupBox1);
    BtnModelKod->setObjectName(QStringLiteral("BtnModelKod"));
    BtnModelKod->setText(QStringLiteral("..."));
    ust->addWidget(cxLabel1);
    ust->addWidget(EdtModelKod, 1);
    ust->addWidget(BtnModelKod);
    layout->addLayout(ust);

    // The grid reads its rows from mt, so this single field has to exist before setTable.
    // dbgDblClick relies on it being column 0.
    mt.addField(QStringLiteral("StokKod"));
    dbgTV = new GridView(cxGroupBox1, QStringLiteral("dbgTV"));
    dbgTV->addColumn(QStringLiteral("dbgTVStokKod"), QStringLiteral("StokKod"), QStringLiteral("Kod"), 250);
    dbgTV->setTable(&mt);
    layout->addWidget(dbgTV, 1);
    BtnCikis = new QPushButton(QStringLiteral("ÇIKIŞ"), cxGroupBox1);
    BtnCikis->setObjectName(QStringLiteral("BtnCikis"));
    layout->addWidget(BtnCikis, 0, Qt::AlignRight);

    connectGuarded(BtnModelKod, &QToolButton::clicked, this, [this] { EdtModelKodPropertiesButtonClick(); });
    connectGuarded(dbgTV, &GridView::rowDoubleClicked, this, [this](int) { dbgDblClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { BtnCikisClick(); });
}

void TFPazarYeriEslestir::FormShow()
{
    TFBaseForm::FormShow();
    // A pick left from an earlier showing must not come back as this one's result.
    m_secilen.clear();
    cxLabel1->setText(Tip == QLatin1String("Stok") ? QStringLiteral("Model") : QStringLiteral("Hesap"));
    // Without a Kod nothing is searched and the list stays as it was; the ellipsis can still fill
    // it.
    if (!Kod.isEmpty())
        listele(PazarYeriEslestirService::adaylar(*Dm, Tip, Kod, false));
}

void TFPazarYeriEslestir::listele(const QStringList& kodlar)
{
    mt.clear();
    mt.beginUpdate();
    for (const QString& k : kodlar)
        mt.appendRow({k});
    mt.endUpdate();
}

void TFPazarYeriEslestir::EdtModelKodPropertiesButtonClick()
{
    QString sonuc;
    // secimSql names its code column ModelKod for both kinds of Tip, so one result field serves
    // models and accounts.
    ListeleDevSecim(sonuc, PazarYeriEslestirService::secimSql(*Dm, Tip), QStringLiteral("ModelKod"),
                    QStringLiteral("100,200"), EdtModelKod->text());
    // A cancelled selection leaves both the box and the candidates unchanged.
    if (!Dm->AraOk)
        return;
    EdtModelKod->setText(sonuc);
    listele(PazarYeriEslestirService::adaylar(*Dm, Tip, sonuc, true));
}

void TFPazarYeriEslestir::dbgDblClick()
{
    // With no candidates a double click has nothing to pick and counts as leaving.
    if (mt.rowCount() == 0) {
        BtnCikisClick();
        return;
    }
    const int row = dbgTV->currentRow();
    // currentRow may be negative when no row is current; that gives an empty code and the dialog
    // stays open.
    const QString kod = row >= 0 ? mt.value(row, 0).toString() : QString();
    if (kod.isEmpty())
        return;
    m_secilen = kod;
    accept();
}

void TFPazarYeriEslestir::BtnCikisClick()
{
    m_secilen.clear();
    reject();
}

} // namespace talvo
