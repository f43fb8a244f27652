/*
 * Shows the shortcut editor as a table and saves it as a whole. FormShow fills one table row per
 * editor row of KisayolService, the user changes cells in place, and BtnKaydetClick reads all rows
 * back and passes them to KisayolService::kaydet. Between loading and saving the table cells are
 * the only copy of the data, so the column order of Kolon has to agree in the header labels, the
 * filling and the reading. Without Dm the table stays empty and saving does nothing.
 */
#include "shell/Kisayollar.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Guard.h"
#include "platform/Settings.h"
#include "shell/KisayolService.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace talvo {

namespace {

// These must stay the names KisayolService::gecerliPanel accepts; a name known only here would be
// stored under group 0.
const QStringList kPaneller{QStringLiteral("Panel1"), QStringLiteral("Panel2"), QStringLiteral("Panel3"),
                            QStringLiteral("Panel4"), QStringLiteral("Panel5"), QStringLiteral("Panel6")};

// The panel column offers the six panels only.
class PanelDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* c = new QComboBox(parent);
        c->addItems(kPaneller);
        return c;
    }
    // The combo is not editable, so a text outside the list leaves it on its first entry: a row
    // with no panel opens showing Panel1.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        static_cast<QComboBox*>(editor)->setCurrentText(index.data().toString());
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        model->setData(index, static_cast<QComboBox*>(editor)->currentText());
    }
};

// A cell the user cannot edit. The form number and text identify the catalogue screen, and
// changing them would tie the shortcut to another one.
QTableWidgetItem* salt(const QString& text)
{
    auto* i = new QTableWidgetItem(text);
    i->setFlags(i->flags() & ~Qt::ItemIsEditable);
    return i;
}

} // namespace

TFKisayollar::TFKisayollar(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FKisayollar"));
    setWindowTitle(QStringLiteral("Kısayollar"));
    resize(760, 520);
    auto* lay = new QVBoxLayout(cxGroupBox1);
    dbgTV = new QTableWidget(0, 6, cxGroupBox1);
    dbgTV->setObjectName(QStringLiteral("dbgTV"));
    // The labels stand in the order of the Kolon enum, which is also used as the column index.
    dbgTV->setHorizontalHeaderLabels({QStringLiteral("Aktif"), QStringLiteral("FormNo"), QStringLiteral("Text"),
                                      QStringLiteral("Baslik"), QStringLiteral("Panel"), QStringLiteral("Ikon")});
    // The table does not take ownership of a delegate; having the table as parent is what frees
    // it.
    dbgTV->setItemDelegateForColumn(Panel, new PanelDelegate(dbgTV));
    dbgTV->horizontalHeader()->setSectionResizeMode(Text, QHeaderView::Stretch);
    dbgTV->verticalHeader()->hide();
    dbgTV->setSelectionBehavior(QAbstractItemView::SelectRows);
    lay->addWidget(dbgTV, 1);
    BtnKaydet = new QPushButton(QStringLiteral("Kaydet"), cxGroupBox1);
    BtnKaydet->setObjectName(QStringLiteral("BtnKaydet"));
    lay->addWidget(BtnKaydet, 0, Qt::AlignRight);
    connectGuarded(BtnKaydet, &QPushButton::clicked, this, [this] { BtnKaydetClick(); });
    connectGuarded(dbgTV, &QTableWidget::cellDoubleClicked, this, [this](int, int column) {
        if (column == Ikon)
            dbgTVIkonPropertiesButtonClick();
    });
}

void TFKisayollar::FormShow()
{
    TFBaseForm::FormShow();
    dbgTV->setRowCount(0);
    if (!Dm)
        return;
    const QList<KisayolEditorSatiri> rows = KisayolService(*Dm).editorSatirlari(Dm->glbKullaniciAdi);
    // The rows must exist before setItem is called, as the table does not take items outside its
    // range.
    dbgTV->setRowCount(int(rows.size()));
    // Each of the six cells gets an item even when its text is empty, because BtnKaydetClick uses
    // the items without a null check.
    for (int i = 0; i < int(rows.size()); ++i) {
        const KisayolEditorSatiri& r = rows[i];
        auto* tick = new QTableWidgetItem;
        // Ticking stays possible while typing text into the tick cell does not.
        tick->setFlags((tick->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable);
        tick->setCheckState(r.aktif ? Qt::Checked : Qt::Unchecked);
        dbgTV->setItem(i, Aktif, tick);
        dbgTV->setItem(i, FormNo, salt(r.formNo));
        dbgTV->setItem(i, Text, salt(r.text));
        dbgTV->setItem(i, Baslik, new QTableWidgetItem(r.baslik));
        dbgTV->setItem(i, Panel, new QTableWidgetItem(r.panel));
        dbgTV->setItem(i, Ikon, new QTableWidgetItem(r.ikon));
    }
}

QString TFKisayollar::GetFileNameFromPath(const QString& path)
{
    // The later of the two separators counts, so mixed paths work: "Images/icons/a.png" has its
    // last one at 12 and gives "a.png". With neither, both searches return -1 and the text comes
    // back whole.
    const qsizetype at = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    return at < 0 ? path : path.mid(at + 1);
}

int TFKisayollar::KisayolMenuId(const QString& formNo)
{
    return Dm ? KisayolService(*Dm).KisayolMenuId(formNo) : 0;
}

void TFKisayollar::dbgTVIkonPropertiesButtonClick()
{
    // The current row is -1 when no cell is current.
    const int row = dbgTV->currentRow();
    if (row < 0)
        return;
    // The subfolder is appended without a separator, so the program folder has to end in one.
    const QString folder = (Dm && !Dm->ExeYolu.isEmpty() ? Dm->ExeYolu : Paths::exeFolder()) + QStringLiteral("Images/icons");
    const QString file = chooseFile ? chooseFile(folder)
                                    : QFileDialog::getOpenFileName(this, QStringLiteral("İkon"), folder,
                                                                   QStringLiteral("Resimler (*.png *.jpg *.bmp *.ico)"));
    // A cancelled dialog returns an empty name and the cell keeps its icon.
    if (!file.isEmpty())
        dbgTV->item(row, Ikon)->setText(GetFileNameFromPath(file));
}

void TFKisayollar::BtnKaydetClick()
{
    if (!Dm)
        return;
    dbgTV->setCurrentCell(-1, -1);   // an open editor hands its text over
    QList<KisayolEditorSatiri> rows;
    for (int i = 0; i < dbgTV->rowCount(); ++i) {
        KisayolEditorSatiri r;
        r.aktif = dbgTV->item(i, Aktif)->checkState() == Qt::Checked;
        r.formNo = dbgTV->item(i, FormNo)->text();
        r.text = dbgTV->item(i, Text)->text();
        // A longer title is cut to 50 characters, not refused. The icon below is cut to 100 after
        // its folder is removed, so the limit applies to the file name alone.
        r.baslik = dbgTV->item(i, Baslik)->text().left(50);
        r.panel = dbgTV->item(i, Panel)->text();
        r.ikon = GetFileNameFromPath(dbgTV->item(i, Ikon)->text()).left(100);
        rows << r;
    }
    // On an Error, Abort leaves before accept(), so the window stays open with the rows as typed.
    try {
        KisayolService(*Dm).kaydet(Dm->glbKullaniciAdi, rows);
    } catch (const Error& e) {
        Dialogs::showError(QStringLiteral("Kayıt Tamamlanamadı!"), e);
        throw Abort();
    }
    accept();
}

} // namespace talvo
