// The user's shortcut panels on the default main menu: the three group titles, the six
// columns of icons, their clicks, the renaming of a title and the side picture.
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Guard.h"
#include "platform/Settings.h"
#include "shell/AnaMenu.h"
#include "shell/BaseForm.h"
#include "shell/KisayolService.h"
#include "shell/MenuCatalogue.h"
#include "shell/MenuEntries.h"
#include "shell/TiklanirResim.h"

#include <QAction>
#include <QFileInfo>
#include <QFont>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QVBoxLayout>

namespace talvo {

namespace {

constexpr int kBaslikGenislik = 130;
constexpr int kAraGenislik = 20;

// A picture that cannot be loaded leaves an empty icon area: the icon still opens its
// screen and the rest of the panels are built.
void resimYukle(QLabel* l, const QString& path)
{
    QPixmap p;
    if (p.load(path))
        l->setPixmap(p);
}

} // namespace

void TFrmAnaMenu::Kisayollar()
{
    if (!Dm || Dm->glbKullaniciAdi.isEmpty())
        return;
    const QString user = Dm->glbKullaniciAdi;
    KisayolService service(*Dm);
    const QList<int> ids = service.baslikIdleri(user);
    const QStringList names = service.baslikIsimleri(user);

    // titles at 0, 150 and 300, with the untranslated spacers between them; each title
    // takes the next group id read (the last one read when there are fewer, 0 without any)
    QFont font(QStringLiteral("Tahoma"), 9);
    font.setBold(true);
    int id = 0;
    for (int pos = 0; pos < 3; ++pos) {
        if (pos < ids.size())
            id = ids[pos];
        auto* title = new TiklanirResim(names[pos], pnlBaslik);
        title->setObjectName(QStringLiteral("lblBaslik%1").arg(pos));
        title->setGeometry(pos * (kBaslikGenislik + kAraGenislik), 0, kBaslikGenislik, 20);
        title->setFont(font);
        title->setForegroundRole(QPalette::Dark);
        title->setAlignment(Qt::AlignCenter);
        setTag(title, id);
        title->show();
        connectGuarded(title, &TiklanirResim::clicked, this, [this, title] { BaslikClick(title); });
        if (pos < 2) {
            auto* spacer = new QLabel(pnlBaslik);
            spacer->setObjectName(QStringLiteral("lblBaslikAra%1").arg(pos));
            spacer->setGeometry(kBaslikGenislik + pos * (kBaslikGenislik + kAraGenislik), 0, kAraGenislik, 20);
            setTag(spacer, kTagNeverTranslate);
            spacer->show();
        }
    }
    pnlBaslik->setMinimumHeight(20);

    const QString folder = Dm->ExeYolu.isEmpty() ? Paths::exeFolder() : Dm->ExeYolu;
    QFont small = font;
    small.setBold(false);
    small.setPointSize(7);
    int n = 0;
    for (const KisayolSatiri& r : service.aktifKisayollar(user)) {
        if (!KisayolService::gecerliPanel(r.panel))
            continue;   // "Panel7" and the like are not shown
        QWidget* column = pnlPanels.at(r.panel.right(1).toInt() - 1);
        auto* lay = qobject_cast<QVBoxLayout*>(column->layout());
        if (!lay) {
            lay = new QVBoxLayout(column);
            lay->setContentsMargins(0, 0, 0, 0);
            lay->setSpacing(0);
            lay->addStretch(1);
        }
        // each new control above those already there: icon over caption over gap, the
        // lowest catalogue order at the top
        auto* gap = new QWidget(column);
        gap->setObjectName(QStringLiteral("pnlKisayolAra%1").arg(n));
        gap->setFixedHeight(10);
        lay->insertWidget(0, gap);
        auto* caption = new QLabel(r.baslik, column);
        caption->setObjectName(QStringLiteral("lblKisayol%1").arg(n));
        caption->setFixedHeight(15);
        caption->setFont(small);
        caption->setAlignment(Qt::AlignCenter);
        lay->insertWidget(0, caption);
        auto* icon = new TiklanirResim(column);
        icon->setObjectName(QStringLiteral("imgKisayol%1").arg(n));
        icon->setFixedSize(50, 50);
        icon->setScaledContents(true);
        setTag(icon, r.formno);
        icon->setProperty("menuid", r.menuid);
        icon->setToolTip(r.baslik);
        if (!r.ikon.trimmed().isEmpty())
            resimYukle(icon, folder + QStringLiteral("Images/icons/") + Paths::safeFileName(r.ikon));
        connectGuarded(icon, &TiklanirResim::clicked, this, [this, icon] { KisayolClick(icon); });
        lay->insertWidget(0, icon, 0, Qt::AlignHCenter);
        ++n;
    }
}

void TFrmAnaMenu::KisayolClick(QWidget* icon)
{
    const int formno = tagOf(icon);
    const auto entries = menuEntries();
    int index = menuEntryOfRow(icon->property("menuid").toInt());
    if (index < 0 || entries[size_t(index)].item != formno)
        index = firstMenuEntryOf(formno);
    if (index >= 0)
        runEntry(index);
}

bool TFrmAnaMenu::KisayolClick1(int S)
{
    if (!Dm)
        return false;
    const int group = Dm->KisayolMenuId(S);
    if (group == 0)
        return false;
    QAction* last = nullptr;
    for (QMenu* m : std::as_const(m_groupMenus))
        if (tagOf(m->menuAction()) == group)
            last = m->menuAction();
    for (QAction* a : std::as_const(m_entryActions))
        if (tagOf(a) == group)
            last = a;
    return last && last->isVisible();
}

void TFrmAnaMenu::BaslikClick(QLabel* title)
{
    if (!Dm)
        return;
    // asked before any transaction opens; cancelling is an empty answer
    const QString isim = Dialogs::inputQuery(title->text(), QStringLiteral("Yeni İsim"), QString()).value_or(QString());
    try {
        KisayolService(*Dm).baslikIsmiYaz(Dm->glbKullaniciAdi, tagOf(title), isim);
    } catch (const Error& e) {
        Dialogs::showError(QStringLiteral("İşlem başarısız."), e);
        throw Abort();
    }
    if (!isim.isEmpty())
        title->setText(isim);
}

void TFrmAnaMenu::PanelIsimYukle(const QString& name)
{
    if (!cxImage6)
        return;
    const QString folder = Dm && !Dm->ExeYolu.isEmpty() ? Dm->ExeYolu : Paths::exeFolder();
    const QString path = folder + QStringLiteral("Picture/") + Paths::safeFileName(name) + QStringLiteral(".png");
    if (name.isEmpty() || !QFileInfo(path).isFile())
        return;
    QPixmap p;
    if (p.load(path))
        cxImage6->setPixmap(p);
}

} // namespace talvo
