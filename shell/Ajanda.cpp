#include "shell/Ajanda.h"

#include "core/Dm.h"
#include "shell/AjandaGorunumu.h"
#include "shell/Screens.h"

#include <QAction>
#include <QCalendarWidget>
#include <QVBoxLayout>

namespace talvo {

namespace {
const QString kClass = QStringLiteral("TFAjanda");
}

TFAjanda::TFAjanda(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FAjanda"));
    setWindowTitle(QStringLiteral("Ajanda"));
    resize(900, 600);
    auto* layout = kenarsizDuzen(cxGroupBox1);
    cal1 = new AjandaGorunumu(3, cxGroupBox1);
    cal1->setObjectName(QStringLiteral("cal1"));
    layout->addWidget(cal1);
    // the month calendar's own menu: its note items are placeholders and do nothing
    for (const auto& [ad, metin] : {std::pair{"YeniNot1", "Not Ekle"}, std::pair{"NotDuzenle1", "Not Düzenle"},
                                    std::pair{"NotSil1", "Not Sil"}}) {
        auto* a = new QAction(QString::fromUtf8(metin), this);
        a->setObjectName(QString::fromLatin1(ad));
        notMenusu.append(a);
    }
    for (QCalendarWidget* takvim : cal1->takvimler()) {
        takvim->addActions(notMenusu);
        takvim->setContextMenuPolicy(Qt::ActionsContextMenu);
    }
}

TFAjanda::~TFAjanda()
{
    Screens::releaseInstance(kClass, this);
}

void TFAjanda::FormShow()
{
    TFBaseForm::FormShow();
    // the right to open the form is the right to its agenda: the menu asked it already
    if (Dm)
        cal1->veritabaniAc(*Dm, true, TDm::GetSqlDate());
}

} // namespace talvo
