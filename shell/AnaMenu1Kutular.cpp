// The module groups of the second main-menu layout: dragging a box, its close picture, the
// shared check-box handler and the shortcut labels.
#include "core/Dm.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "shell/AnaMenu1.h"
#include "shell/AnaMenu1Gruplar.h"
#include "shell/BaseForm.h"
#include "shell/MenuEntries1.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QToolTip>
#include <QTreeView>

#include "platform/GridView.h"
#include "platform/MemTable.h"

namespace talvo {

void TFrmAnaMenu1::cbGirisUretimClick()
{
    if (AutoEdit || !Dm)
        return;
    for (int g = 0; g < kGrupSayisi; ++g)
        m_grupKutulari[g]->setVisible(m_grupKutucuklari[g]->isChecked());
    try {
        IniFile ini(panelsIniPath(Dm->glbKullaniciAdi));
        const auto groups = modulGruplari();
        for (int g = 0; g < kGrupSayisi; ++g)
            ini.writeString(QLatin1String(groups[size_t(g)].word), QStringLiteral("Giris"),
                            m_grupKutucuklari[g]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        for (int g = 0; g < kGrupSayisi; ++g) {
            if (!m_grupKutucuklari[g]->isChecked())
                continue;
            const QString s = QStringLiteral("GirisGrup") + QLatin1String(groups[size_t(g)].word);
            bool okX = false, okY = false;
            const int x = ini.readString(s, QStringLiteral("Left")).trimmed().toInt(&okX);
            const int y = ini.readString(s, QStringLiteral("Top")).trimmed().toInt(&okY);
            // a group ticked for the first time has no place yet and stays where it is
            if (!okX || !okY)
                break;
            m_grupKutulari[g]->move(x, y);
        }
    } catch (...) {
    }
}

void TFrmAnaMenu1::imgClick(int g)
{
    if (g < 0 || g >= kGrupSayisi)
        return;
    m_grupKutucuklari[g]->setChecked(false);   // runs the check-box handler as a click does
    writeGroupPosition(g);
}

void TFrmAnaMenu1::grupTasindi(int g)
{
    if (g >= 0 && g < kGrupSayisi)
        writeGroupPosition(g);
}

void TFrmAnaMenu1::etiketClick(QLabel* label)
{
    if (!label || !label->isEnabled())
        return;
    runFormNo(tagOf(label));
}

void TFrmAnaMenu1::lbGirisPerakendeDegisimClick()
{
    static const MenuEntry degisim{"6 - Perakende", "Değişim", 261000, 261000, MenuWay::A, "TFPerakendeDegisim",
                                   "", "", "", "", 0};
    m_runner.run(degisim);
}

bool TFrmAnaMenu1::eventFilter(QObject* o, QEvent* e)
{
    // the warnings grid: the whole text of the cell under the mouse as its hint
    if (dbgUyari && o == dbgUyari->view()->viewport() && e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        const QModelIndex idx = dbgUyari->view()->indexAt(help->pos());
        if (idx.isValid() && idx.row() < mtUyari->rowCount())
            QToolTip::showText(help->globalPos(), mtUyari->value(idx.row(), QStringLiteral("Metin")).toString(),
                               dbgUyari->view()->viewport());
        else
            QToolTip::hideText();
        return true;
    }
    if (auto* label = qobject_cast<QLabel*>(o)) {
        // a shortcut label under the mouse is larger, in the hot-light colour
        if (e->type() == QEvent::Enter || e->type() == QEvent::Leave) {
            const bool over = e->type() == QEvent::Enter;
            QFont f = label->font();
            f.setPointSize(over ? 11 : 8);
            f.setBold(true);
            label->setFont(f);
            QPalette p = label->palette();
            p.setColor(QPalette::WindowText, over ? palette().color(QPalette::Highlight)
                                                  : palette().color(QPalette::WindowText));
            label->setPalette(p);
        }
        return false;
    }
    auto* box = qobject_cast<QGroupBox*>(o);
    const int g = box ? m_grupKutulari.indexOf(box) : -1;
    if (g < 0)
        return QDialog::eventFilter(o, e);
    // our own drag: press on the box (not on a label), move, release writes its place
    switch (e->type()) {
    case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() != Qt::LeftButton || qobject_cast<QLabel*>(box->childAt(m->position().toPoint())))
            return false;
        m_surukle = g;
        m_surukleFark = m->globalPosition().toPoint() - box->pos();
        return true;
    }
    case QEvent::MouseMove:
        if (m_surukle == g) {
            auto* m = static_cast<QMouseEvent*>(e);
            box->move(m->globalPosition().toPoint() - m_surukleFark);
            return true;
        }
        return false;
    case QEvent::MouseButtonRelease:
        if (m_surukle == g) {
            m_surukle = -1;
            guarded([this, g] { grupTasindi(g); });
            return true;
        }
        return false;
    default:
        return false;
    }
}

} // namespace talvo
