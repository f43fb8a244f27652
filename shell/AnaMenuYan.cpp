// The side icons of the default main menu, its application-wide keys (F1, F9, F10) and
// the cheque and note history calls other screens make through it.
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "shell/AnaMenu.h"
#include "shell/AnaMenuTuslari.h"
#include "shell/Arama.h"
#include "shell/BaseForm.h"
#include "shell/DesktopPrograms.h"
#include "shell/GizliRapor.h"
#include "shell/MenuEntries.h"
#include "shell/Screens.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace talvo {

namespace {

// One icon of a strip; `name` is the button's object name, the key by which sideIconClicked()
// tells the icons apart and, with "Lbl" added, the caption's object name.
struct YanIkon {
    const char* name;
    const char* label;
    QStyle::StandardPixmap picture;
    bool left;
};
// Rows are placed in this order from top to bottom, each strip taking its own, so moving a row
// moves its icon.
const YanIkon kIkonlar[] = {
    {"cxImage2", "İstatistikler", QStyle::SP_FileDialogInfoView, true},
    {"cxImage3", "İstek", QStyle::SP_FileDialogNewFolder, true},
    {"cxImage4", "Onay", QStyle::SP_DialogApplyButton, true},
    {"cxImage7", "Görev Listesi", QStyle::SP_FileDialogListView, true},
    {"cxImage97", "Kısayol Ekle", QStyle::SP_FileDialogDetailedView, true},
    {"cxImage1", "Uzak Yardım", QStyle::SP_DriveNetIcon, true},
    {"cxImage93", "Hesap", QStyle::SP_ComputerIcon, false},
    {"cxImage94", "Yardım", QStyle::SP_DialogHelpButton, false},
    {"cxImage5", "Ticket", QStyle::SP_MessageBoxInformation, false},
};

// Screens the left icons open once, no Tag, their right checked silently.
struct YanEkran {
    // Must equal a name in kIkonlar; a row that matches none is not reached by a click.
    const char* icon;
    MenuEntry entry;
};
const YanEkran kEkranlar[] = {
    {"cxImage2", {"", "İstatistikler", 196000, 196000, MenuWay::O, "TFIstatistikler", "", "", "", "", MenuFlag::Silent}},
    {"cxImage3", {"", "İstek", 58, 58, MenuWay::O, "TFIstek", "", "", "", "", MenuFlag::Silent}},
    {"cxImage4", {"", "Onay", 59, 59, MenuWay::O, "TFIstekOnay", "", "", "", "", MenuFlag::Silent}},
};

} // namespace

// pnlSol gets its layout here, while gbAjanda must already have a QVBoxLayout with the agenda
// button at index 0, because the right icons are inserted into it by position.
void TFrmAnaMenu::buildSideIcons()
{
    auto* left = new QVBoxLayout(pnlSol);
    left->setContentsMargins(0, 0, 0, 0);
    auto* right = qobject_cast<QVBoxLayout*>(gbAjanda->layout());
    int rightPos = 1;   // under the agenda button
    QFont small = font();
    small.setPointSize(7);
    for (const YanIkon& i : kIkonlar) {
        QWidget* parent = i.left ? pnlSol : gbAjanda;
        auto* b = new QToolButton(parent);
        b->setObjectName(QLatin1String(i.name));
        b->setToolTip(QString::fromUtf8(i.label));
        b->setIcon(style()->standardIcon(i.picture));
        b->setIconSize(QSize(32, 32));
        b->setAutoRaise(true);
        // Shown to everyone; sideIconClicked() itself checks a right on the click, and only for
        // the icons in kEkranlar.
        setTag(b, kTagAlways);
        const QString name = QLatin1String(i.name);
        connectGuarded(b, &QToolButton::clicked, this, [this, name] { sideIconClicked(name); });
        // the caption under the icon, wrapped to the strip's width
        auto* l = new QLabel(QString::fromUtf8(i.label), parent);
        l->setObjectName(QLatin1String(i.name) + QStringLiteral("Lbl"));
        l->setFont(small);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        setTag(l, kTagAlways);
        if (i.left) {
            left->addWidget(b, 0, Qt::AlignHCenter);
            left->addWidget(l);
        } else {
            // Icon, then caption: Hesap takes positions 1 and 2, Yardım 3 and 4, Ticket 5 and 6,
            // which leaves 7 for cxImage6. Inserting instead of appending keeps them above
            // whatever the layout already holds below the button.
            right->insertWidget(rightPos++, b, 0, Qt::AlignHCenter);
            right->insertWidget(rightPos++, l);
        }
    }
    left->addStretch(1);
    cxImage6 = new QLabel(gbAjanda);
    cxImage6->setObjectName(QStringLiteral("cxImage6"));
    cxImage6->setScaledContents(true);
    right->insertWidget(rightPos, cxImage6);
}

// Null when no button has that name; a caption is a QLabel and is not found.
QToolButton* TFrmAnaMenu::sideIcon(const QString& name) const
{
    return findChild<QToolButton*>(name);
}

// The screens of kEkranlar are tried first, then the icons with an action of their own; a name in
// neither does nothing, and without the data module no icon acts, not even the calculator.
void TFrmAnaMenu::sideIconClicked(const QString& name)
{
    if (!Dm)
        return;
    for (const YanEkran& s : kEkranlar) {
        if (name != QLatin1String(s.icon))
            continue;
        if (!Dm->YetkisiVarmi(Dm->glbKullaniciAdi, s.entry.check))
            return;   // refused silently
        const QString cls = QString::fromUtf8(s.entry.screen);
        // Tested after the right, so a user without it sees no message, not even that the screen
        // is not available.
        if (!Screens::has(cls)) {
            Dialogs::showMessage(Screens::notAvailableText(QString::fromUtf8(s.entry.caption)));
            return;
        }
        m_runner.run(s.entry);
        return;
    }
    if (name == QLatin1String("cxImage7"))
        openTaskList();
    else if (name == QLatin1String("cxImage97"))
        openModalScreen(QStringLiteral("TFKisayollar"), QStringLiteral("Kısayollar"));
    else if (name == QLatin1String("cxImage1"))
        DesktopPrograms::runRemoteSupport();
    else if (name == QLatin1String("cxImage93"))
        DesktopPrograms::runCalculator();
    else if (name == QLatin1String("cxImage94"))
        DesktopPrograms::openHelp();
    else if (name == QLatin1String("cxImage5"))
        openModalScreen(QStringLiteral("TFTicket"), QStringLiteral("Ticket"));
}


} // namespace talvo
