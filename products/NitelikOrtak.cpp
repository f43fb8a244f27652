/*
 * Shared building blocks for entry forms: filling memory tables, reading their cells, confirming
 * and running deletes, and laying out grids and buttons. A table gets its fields from alanlariKur
 * before satirlariEkle copies query rows into it by position. SadeForm is the dialog base that
 * runs FormShow once, on the first real show.
 */
#include "products/NitelikOrtak.h"

#include "core/Dm.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "shell/FormAraclari.h"
#include "shell/GirisOrtak.h"

#include <QShortcut>
#include <QShowEvent>

namespace talvo {
namespace nitelik {

void alanlariKur(MemTable& mt, const AlanListesi& alanlar)
{
    // Fields are set up only on the first call; later calls just empty the rows, even if given
    // another list.
    if (mt.fieldCount() == 0)
        for (const auto& [ad, tip] : alanlar)
            mt.addField(ad, QMetaType(tip));
    mt.clear();
}

void satirlariEkle(MemTable& mt, SqlQuery& q)
{
    mt.beginUpdate();
    while (q.next()) {
        QVariantList row;
        // Columns are matched by position, not name, so the select must list them in the order of
        // the table's fields.
        for (int c = 0; c < mt.fieldCount(); ++c)
            row << q.value(c);
        mt.appendRow(row);
    }
    mt.endUpdate();
}

QString metin(const MemTable& mt, int row, const QString& field)
{
    const QVariant v = mt.value(row, field);
    return v.isNull() ? QString() : v.toString().trimmed();
}

int tamSayi(const MemTable& mt, int row, const QString& field, int bos)
{
    const QVariant v = mt.value(row, field);
    // Null or blank gives `bos`. Otherwise " 12 " reads as 12, while "12a", "1.5" or a number too
    // large for int throws with the field name.
    if (v.isNull() || v.toString().trimmed().isEmpty())
        return bos;
    bool ok = false;
    const int n = v.toString().trimmed().toInt(&ok);
    if (!ok)
        throw ConvertError(QStringLiteral("%1: \"%2\" geçerli bir tam sayı değil").arg(field, v.toString()));
    return n;
}

bool silinsinMi()
{
    return Dialogs::messageDlg(kSilinsinMi, DlgType::Confirmation, {DlgButton::Yes, DlgButton::No}, kUyari) ==
           DlgButton::Yes;
}

bool satirSil(MemTable& mt, int row, const std::function<void()>& sil)
{
    if (!silinsinMi())
        return false;
    bool silindi = false;
    guarded(
        [&] {
            sil();
            // Reached only if sil() did not throw, so a failed delete leaves the row in the table.
            silindi = true;
        },
        kTamamlanamadi);
    if (silindi)
        mt.removeRow(row);
    return silindi;
}

GridView* girisIzgarasi(QWidget* parent, const QString& name, MemTable* mt, bool serbestSil)
{
    auto* g = new GridView(parent, name);
    g->setTable(mt);
    g->setEditable(true);
    g->setInsertAllowed(true);
    g->setDeleteAllowed(serbestSil);
    return g;
}

QPushButton* dugme(QWidget* parent, const char* name, const QString& caption)
{
    return adliButon(parent, name, caption);
}

QHBoxLayout* dugmeSatiri(const QList<QPushButton*>& buttons)
{
    auto* l = new QHBoxLayout;
    // The leading stretch takes the spare width and pushes the buttons to the far end.
    l->addStretch(1);
    for (QPushButton* b : buttons)
        l->addWidget(b);
    return l;
}

void silmeKisayolu(GridView* grid, const std::function<void(int row)>& sil)
{
    auto* kisayol = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete), grid);
    // Fires only while the grid or one of its children has focus, so several grids in one window
    // can each have this shortcut.
    kisayol->setContext(Qt::WidgetWithChildrenShortcut);
    connectGuarded(kisayol, &QShortcut::activated, grid, [grid, sil] {
        const int row = grid->currentRow();
        if (row >= 0)
            sil(row);
    });
}

} // namespace nitelik

SadeForm::SadeForm(QWidget* parent) : QDialog(parent)
{
    TDm::TarihFormati();
}

void SadeForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous events come from the window system, for example when a minimised window is
    // restored, and must not run FormShow again.
    if (m_shown || e->spontaneous())
        return;
    // Set before FormShow, so a show event raised during it, or an error in it, does not cause a
    // second run.
    m_shown = true;
    guarded([this] {
        FormShow();
        // Comes after FormShow so that widgets created there are covered too.
        oDil = captionsCevir(this, QStringLiteral("TR"));
        if (Dm)
            monitoreTasi(this, Dm->glbMonitorForm);
    });
}

} // namespace talvo
