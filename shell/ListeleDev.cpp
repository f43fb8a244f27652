/*
 * Lets the user collect values of one field from a grid into a text list and hands them back as
 * filter text. A button from ListeleDevDugmesi calls ListeleDevAlana, which goes through
 * ListeleDevSecim to fill the g fields and run Goster, so those fields must be set before Goster.
 * The outcome travels in Dm->AraOk, while the list itself is read from Memo1 after the dialog has
 * closed.
 */
#include "shell/ListeleDev.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "shell/ArabulDevIzgara.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace talvo {

namespace {

// The list's lines as the user sees them (a final line break adds no line).
QStringList satirlar(const QPlainTextEdit* memo)
{
    QStringList lines = memo->toPlainText().split(QLatin1Char('\n'));
    // Empty text splits into one empty string, so an empty memo ends up as an empty list here.
    // Just one trailing line goes: blank lines before it stay.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

TFListeleDev::TFListeleDev(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FListeleDev"));
    setWindowTitle(QStringLiteral("Listele"));
    resize(706, 557);
    auto* layout = new QHBoxLayout(cxGroupBox1);
    layout->setContentsMargins(4, 4, 4, 4);
    izgara = new ArabulIzgara(12, cxGroupBox1);
    izgara->setMinimumWidth(423);
    // The same grid that izgara holds, kept as a shortcut for the signal, focus and header calls.
    dbg = izgara->dbg;
    dbg->view()->header()->setMinimumSectionSize(60);
    layout->addWidget(izgara, 3);

    auto* sag = new QVBoxLayout;
    Memo1 = new QPlainTextEdit(cxGroupBox1);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setStyleSheet(QStringLiteral("QPlainTextEdit { background: black; color: lime; }"));
    cb_Arasinda = new QCheckBox(QStringLiteral("Arasında"), cxGroupBox1);
    cb_Arasinda->setObjectName(QStringLiteral("cb_Arasinda"));
    BtnTamam = new QPushButton(QStringLiteral("Tamam"), cxGroupBox1);
    BtnTamam->setObjectName(QStringLiteral("BtnTamam"));
    // Push buttons in a dialog are auto-default, so Enter pressed in another field could otherwise
    // trigger one of these two.
    BtnTamam->setAutoDefault(false);
    BtnCikis = new QPushButton(QStringLiteral("Çıkış"), cxGroupBox1);
    BtnCikis->setObjectName(QStringLiteral("BtnCikis"));
    BtnCikis->setAutoDefault(false);
    sag->addWidget(Memo1, 1);
    sag->addWidget(cb_Arasinda);
    sag->addWidget(BtnTamam);
    sag->addWidget(BtnCikis);
    layout->addLayout(sag, 2);

    connectGuarded(dbg, &GridView::rowDoubleClicked, this, [this](int row) { dbgCellDblClick(row); });
    connectGuarded(BtnTamam, &QPushButton::clicked, this, [this] { BtnTamamClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { BtnCikisClick(); });
}

void TFListeleDev::Goster()
{
    if (!Dm)
        throw Error(QStringLiteral("Veritabanı açık değil."));
    Memo1->clear();
    // Starts as false so that closing the window without "Tamam" counts as a cancel.
    Dm->AraOk = false;
    izgara->yukle(Dm->DbBaglanti, gSql, QString(), false);
    izgara->genislikleriUygula(gColumnsWith);
    izgara->icerigeGoreGenislet();
    izgara->aramayiBaslat();
    exec();
}

void TFListeleDev::FormShow()
{
    TFBaseForm::FormShow();
    if (const QScreen* ekran = screen())
        move(ekran->availableGeometry().center() - rect().center());
    dbg->view()->setFocus();
}

void TFListeleDev::FormClose()
{
    TFBaseForm::FormClose();
    // ListeleDevSecim passes this to aramaHazirla the next time the list opens. It is asked of the
    // grid before kapat.
    if (Dm)
        Dm->gitemindex = izgara->siraliKolonKonumu();
    izgara->kapat();
}

QStringList TFListeleDev::Secilenler() const
{
    QStringList out;
    for (const QString& line : satirlar(Memo1))
        if (!line.trimmed().isEmpty())
            out << line;
    return out;
}

void TFListeleDev::dbgCellDblClick(int row)
{
    // Works as a toggle on the exact text: with A1 and B2 listed, a double click on an A1 row
    // leaves B2, and a second one gives B2, A1. Lines typed into the memo take part too, and of
    // duplicates the first is removed.
    const QString deger = izgara->degerMetni(row, gResultField);
    QStringList lines = satirlar(Memo1);
    const qsizetype at = lines.indexOf(deger);
    if (at >= 0)
        lines.removeAt(at);
    else
        lines << deger;
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
}

void TFListeleDev::BtnTamamClick()
{
    // Blank lines do not count towards the two. Returning here keeps the dialog open with the list
    // intact.
    if (cb_Arasinda->isChecked() && Secilenler().size() != 2) {
        Dialogs::showMessage(QStringLiteral("Arasında seçeneği seçili iken iki tane kalem seçilmelidir."));
        return;
    }
    if (Dm)
        Dm->AraOk = true;
    accept();
}

void TFListeleDev::BtnCikisClick()
{
    if (Dm)
        Dm->AraOk = false;
    reject();
}

void ListeleDevSecim(QString& pResult, const QString& pSql, const QString& pResultField,
                     const QString& pColumnsWith, const QString& pFilter)
{
    TFListeleDev* f = FListeleDev();
    if (!f || !Dm)
        throw Error(QStringLiteral("Listeleme penceresi bu programda yok."));
    pResult.clear();
    f->gSql = pSql;
    f->gResultField = pResultField;
    f->gColumnsWith = pColumnsWith;
    f->izgara->aramaHazirla(Dm->gitemindex, pFilter, !pFilter.isEmpty());
    f->Goster();
    // This also runs after a cancel, so value() is used: it yields an empty string where fewer
    // than two lines exist. With 100 and 200 listed, the result is "100 arasında 200" when ticked
    // and "100,200" otherwise.
    const QStringList secilen = f->Secilenler();
    pResult = f->cb_Arasinda->isChecked()
                  ? secilen.value(0) + QStringLiteral(" arasında ") + secilen.value(1)
                  : secilen.join(QLatin1Char(','));
}

QToolButton* ListeleDevDugmesi(QLineEdit* edit, const QString& pSql, const QString& pResultField,
                               const QString& pColumnsWith)
{
    auto* b = new QToolButton(edit->parentWidget());
    b->setObjectName(QStringLiteral("Btn") + edit->objectName().mid(3));
    b->setText(QStringLiteral("..."));
    // The strings are captured by value, so the click still has them after the caller's own are
    // gone.
    connectGuarded(b, &QToolButton::clicked, b,
                   [edit, pSql, pResultField, pColumnsWith] { ListeleDevAlana(edit, pSql, pResultField, pColumnsWith); });
    return b;
}

bool ListeleDevAlana(QLineEdit* edit, const QString& pSql, const QString& pResultField, const QString& pColumnsWith)
{
    QString sonuc;
    ListeleDevSecim(sonuc, pSql, pResultField, pColumnsWith, edit->text());
    // Dm is not null here, since ListeleDevSecim throws without it. The result goes through sonuc
    // because a cancelled dialog fills it as well.
    if (Dm->AraOk)
        edit->setText(sonuc);
    return Dm->AraOk;
}

} // namespace talvo
